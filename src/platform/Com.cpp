// COM-like in-process servers: identifiers, HRESULT errors, and object creation through the
// server library's class factory.
#include "platform/Com.h"

#include "platform/Paths.h"

#include <fmt/format.h>

#include <cctype>
#include <cstring>
#include <utility>

namespace sondex {
namespace {

// The texts the system gives the HRESULTs a server or this loader is likely to return.
std::string_view Descricao(HRESULT codigo) {
  // Any other code gets the generic text; EOleSysError appends the hexadecimal code in every case.
  switch (codigo) {
  case E_NOTIMPL:
    return "Not implemented";
  case E_NOINTERFACE:
    return "No such interface supported";
  case E_POINTER:
    return "Invalid pointer";
  case E_FAIL:
    return "Unspecified error";
  case E_UNEXPECTED:
    return "Catastrophic failure";
  case E_OUTOFMEMORY:
    return "Not enough memory resources are available to complete this operation";
  case E_INVALIDARG:
    return "The parameter is incorrect";
  case CLASS_E_CLASSNOTAVAILABLE:
    return "ClassFactory cannot supply requested class";
  case REGDB_E_CLASSNOTREG:
    return "Class not registered";
  case CO_E_ERRORINDLL:
    return "Error in the DLL";
  default:
    return "OLE error";
  }
}

// Accepts either case; -1 marks a non-hexadecimal character.
int ValorHex(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  const char m = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return m >= 'A' && m <= 'F' ? m - 'A' + 10 : -1;
}

// Reads digitos hexadecimal digits at pos (advanced past them); false on anything else.
bool LerHex(std::string_view texto, std::size_t& pos, int digitos, std::uint64_t& valor) {
  // The bounds check comes first, so no digit is read past the end.
  if (pos + static_cast<std::size_t>(digitos) > texto.size()) {
    return false;
  }
  valor = 0;
  for (int i = 0; i < digitos; ++i) {
    const int d = ValorHex(texto[pos++]);
    if (d < 0) {
      return false;
    }
    valor = valor * 16 + static_cast<std::uint64_t>(d);
  }
  return true;
}

// Consumes the character even when it is not '-', but every false result ends in a throw.
bool Separador(std::string_view texto, std::size_t& pos) {
  return pos < texto.size() && texto[pos++] == '-';
}

// IUnknown::Release and IClassFactory::CreateInstance.
using FuncaoRelease = std::uint32_t (*)(void*);
using FuncaoCreateInstance = HRESULT (*)(void*, void*, const GUID*, void**);
using FuncaoDllGetClassObject = HRESULT (*)(const GUID*, const GUID*, void**);

// Vtable slots: IUnknown's Release is third (after QueryInterface and AddRef), and IClassFactory's
// CreateInstance follows it.
constexpr int kSlotRelease = 2;
constexpr int kSlotCreateInstance = 3;

} // namespace

bool operator==(const GUID& a, const GUID& b) noexcept {
  // Data4 is compared as bytes, so any padding in the struct plays no part.
  return a.Data1 == b.Data1 && a.Data2 == b.Data2 && a.Data3 == b.Data3 &&
         std::memcmp(a.Data4, b.Data4, sizeof a.Data4) == 0;
}

// Takes the 36-character form with or without braces; "{01234567-89AB-CDEF-0123-456789ABCDEF}"
// gives Data1 0x01234567, Data2 0x89AB, Data3 0xCDEF and Data4 01 23 45 67 89 AB CD EF. A closing
// brace without an opening one fails the length check.
GUID StringToGUID(std::string_view texto) {
  const auto erro = [&] {
    return EConvertError("'" + std::string(texto) + "' is not a valid GUID value");
  };
  std::string_view corpo = texto;
  if (!corpo.empty() && corpo.front() == '{') {
    if (corpo.back() != '}') {
      throw erro();
    }
    corpo = corpo.substr(1, corpo.size() - 2);
  }
  if (corpo.size() != 36) {
    throw erro();
  }
  GUID guid;
  std::size_t pos = 0;
  std::uint64_t valor = 0;
  if (!LerHex(corpo, pos, 8, valor)) {
    throw erro();
  }
  guid.Data1 = static_cast<std::uint32_t>(valor);
  if (!Separador(corpo, pos) || !LerHex(corpo, pos, 4, valor)) {
    throw erro();
  }
  guid.Data2 = static_cast<std::uint16_t>(valor);
  if (!Separador(corpo, pos) || !LerHex(corpo, pos, 4, valor)) {
    throw erro();
  }
  guid.Data3 = static_cast<std::uint16_t>(valor);
  if (!Separador(corpo, pos)) {
    throw erro();
  }
  // The last 16 digits fill Data4, with the only dash after its second byte; the length check plus
  // these separators make the parse consume exactly 36 characters.
  for (int i = 0; i < 8; ++i) {
    if (i == 2 && !Separador(corpo, pos)) {
      throw erro();
    }
    if (!LerHex(corpo, pos, 2, valor)) {
      throw erro();
    }
    guid.Data4[i] = static_cast<std::uint8_t>(valor);
  }
  return guid;
}

std::string GUIDToString(const GUID& g) {
  // Doubled braces are literal braces in fmt, giving the same braced upper-case form that
  // StringToGUID accepts.
  return fmt::format("{{{:08X}-{:04X}-{:04X}-{:02X}{:02X}-{:02X}{:02X}{:02X}{:02X}{:02X}{:02X}}}",
                     g.Data1, g.Data2, g.Data3, g.Data4[0], g.Data4[1], g.Data4[2], g.Data4[3],
                     g.Data4[4], g.Data4[5], g.Data4[6], g.Data4[7]);
}

std::string HResultHex(HRESULT codigo) {
  // The unsigned cast prints failure codes as eight hex digits instead of a negative number.
  return fmt::format("0x{:08X}", static_cast<std::uint32_t>(codigo));
}

EOleSysError::EOleSysError(HRESULT codigo, const std::string& detalhe)
    : Exception(std::string(Descricao(codigo)) + " (" + HResultHex(codigo) + ")" +
                (detalhe.empty() ? "" : ": " + detalhe)),
      codigo_(codigo) {}

HRESULT OleCheck(HRESULT resultado) {
  // Any code that Failed accepts, including positive success codes, is returned unchanged.
  if (Failed(resultado)) {
    throw EOleSysError(resultado);
  }
  return resultado;
}

std::filesystem::path BibliotecaDaClasse(const GUID& clsid) {
  const std::string texto = GUIDToString(clsid);
  // The braces are stripped; a class maps to
  // RaizTalvora()/Interface/01234567-89AB-CDEF-0123-456789ABCDEF.so.
  return RaizTalvora() / "Interface" / (texto.substr(1, texto.size() - 2) + ".so");
}

TObjetoCom::TObjetoCom(TObjetoCom&& outro) noexcept
    : objeto_(std::exchange(outro.objeto_, nullptr)), biblioteca_(std::move(outro.biblioteca_)) {}

TObjetoCom& TObjetoCom::operator=(TObjetoCom&& outro) noexcept {
  if (this != &outro) {
    // Releases what this held before taking over the other's; the self-move check keeps the object
    // from being released.
    Reset();
    objeto_ = std::exchange(outro.objeto_, nullptr);
    biblioteca_ = std::move(outro.biblioteca_);
  }
  return *this;
}

TObjetoCom::~TObjetoCom() {
  Reset();
}

void TObjetoCom::Reset() noexcept {
  if (objeto_ != nullptr) {
    Metodo<FuncaoRelease>(kSlotRelease)(objeto_);
    objeto_ = nullptr;
  }
  // The object's code lives in the library: it goes only after the release.
  biblioteca_.reset();
}

TObjetoCom CriarObjetoCom(const std::filesystem::path& arquivo, const GUID& clsid,
                          const GUID& iid) {
  std::error_code erro;
  // The error_code overload makes an unreadable path count as missing instead of throwing.
  if (!std::filesystem::exists(arquivo, erro)) {
    throw EOleSysError(REGDB_E_CLASSNOTREG, GUIDToString(clsid) + " (" + arquivo.string() + ")");
  }
  std::shared_ptr<const TDynamicLibrary> biblioteca;
  // A load failure is reported as an error in the library, with the loader's message.
  try {
    biblioteca = std::make_shared<const TDynamicLibrary>(arquivo);
  } catch (const EOSError& e) {
    throw EOleSysError(CO_E_ERRORINDLL, e.Message());
  }
  auto dllGetClassObject =
      reinterpret_cast<FuncaoDllGetClassObject>(biblioteca->Simbolo("DllGetClassObject"));
  if (dllGetClassObject == nullptr) {
    throw EOleSysError(CO_E_ERRORINDLL, arquivo.string() + " exports no DllGetClassObject");
  }
  void* fabrica = nullptr;
  const HRESULT resultadoFabrica = dllGetClassObject(&clsid, &IID_IClassFactory, &fabrica);
  // Owned from here, whatever the result, so a factory handed out with a failure is released.
  TObjetoCom dono(fabrica, biblioteca);
  OleCheck(resultadoFabrica);
  if (!dono) {
    throw EOleSysError(E_POINTER, "DllGetClassObject gave no class factory");
  }
  void* objeto = nullptr;
  const HRESULT resultado =
      dono.Metodo<FuncaoCreateInstance>(kSlotCreateInstance)(dono.Get(), nullptr, &iid, &objeto);
  // Owned before the check for the same reason as the factory; it keeps its own library reference,
  // which is what keeps the library loaded after the factory is released at the end of this scope.
  TObjetoCom criado(objeto, biblioteca);
  OleCheck(resultado);
  if (!criado) {
    throw EOleSysError(E_POINTER, "CreateInstance gave no object");
  }
  return criado;
}

TObjetoCom CoCreateInstance(const GUID& clsid, const GUID& iid) {
  return CriarObjetoCom(BibliotecaDaClasse(clsid), clsid, iid);
}

} // namespace sondex
