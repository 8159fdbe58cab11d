// A stand-in for the Fusion forecourt controller's interop server: an in-process server library
// with the class factory and the interop object, answering from a script file.
//
// FUSION_SIM_CONFIG names the script, read each time an object is created; FUSION_SIM_LOG names a
// file where every call is appended as one line. See README.md beside this file.
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

namespace {

struct Guid {
  std::uint32_t Data1;
  std::uint16_t Data2;
  std::uint16_t Data3;
  std::uint8_t Data4[8];
};

using Hresult = std::int32_t;
using Bstr = char16_t*;

constexpr Hresult kOk = 0;
constexpr Hresult kNaoImplementado = static_cast<Hresult>(0x80004001);
constexpr Hresult kSemInterface = static_cast<Hresult>(0x80004002);
constexpr Hresult kPonteiroInvalido = static_cast<Hresult>(0x80004003);
constexpr Hresult kArgumentoInvalido = static_cast<Hresult>(0x80070057);
constexpr Hresult kClasseIndisponivel = static_cast<Hresult>(0x80040111);
constexpr Hresult kSemAgregacao = static_cast<Hresult>(0x80040110);

constexpr Guid kClsid = {
    0x86E69455, 0x7FDD, 0x3A4F, {0x90, 0x02, 0x74, 0x73, 0xCD, 0xBB, 0xEA, 0x81}};
constexpr Guid kIidInterop = {
    0x02295F4A, 0x966D, 0x35ED, {0x8B, 0x2E, 0xE9, 0x43, 0x1F, 0xB9, 0xC2, 0xE1}};
constexpr Guid kIidUnknown = {0, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
constexpr Guid kIidClassFactory = {1, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

// Returns false for a null pointer, otherwise compares all sizeof(Guid) bytes, so two GUIDs match
// only when each of the four fields is equal.
bool Igual(const Guid* a, const Guid& b) {
  return a != nullptr && std::memcmp(a, &b, sizeof b) == 0;
}

// ---- the call record -------------------------------------------------------------------------

std::mutex mutexRegistro;

// The variable is read on every call, so logging starts or stops as soon as FUSION_SIM_LOG
// changes; the file is opened and closed per line, so each line reaches the file before the call
// returns.
void Registrar(const std::string& linha) {
  const char* arquivo = std::getenv("FUSION_SIM_LOG");
  if (arquivo == nullptr || *arquivo == '\0') {
    return;
  }
  // Serializes the appends so lines written from different threads never interleave.
  std::lock_guard lock(mutexRegistro);
  // Binary mode writes '\n' as is, so the log has the same line endings on every platform.
  std::ofstream saida(arquivo, std::ios::app | std::ios::binary);
  saida << linha << '\n';
}

// ---- BSTRs, as COM lays them out -------------------------------------------------------------

Bstr NovoBstr(const std::u16string& texto) {
  // Example: "ABC" is 3 UTF-16 units, so bytes is 6 and the block is 4 + 6 + 2 = 12.
  const auto bytes = static_cast<std::uint32_t>(texto.size() * sizeof(char16_t));
  auto* bloco = static_cast<unsigned char*>(std::malloc(4 + bytes + sizeof(char16_t)));
  if (bloco == nullptr) {
    return nullptr;
  }
  // The first 4 bytes hold the byte count, without the terminator, as a BSTR's length prefix.
  std::memcpy(bloco, &bytes, 4);
  // The terminator follows the characters: the copy copies the characters only.
  std::memcpy(bloco + 4, texto.data(), bytes); // NOLINT(bugprone-not-null-terminated-result)
  std::memset(bloco + 4 + bytes, 0, sizeof(char16_t));
  // The caller gets a pointer to the first character, 4 bytes into the malloc block, not the block
  // itself.
  return reinterpret_cast<Bstr>(bloco + 4);
}

// ASCII and Latin-1 text is all the script holds; anything else is passed as is per byte.
std::u16string Utf16(const std::string& texto) {
  std::u16string saida;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const auto b = static_cast<unsigned char>(texto[i]);
    // A 0xC3 lead byte with a following byte becomes one unit in U+00C0..U+00FF: "é" as C3 A9
    // gives 0xC0 | 0x29 = 0xE9. A 0xC3 at the very end of the text is copied as the unit 0xC3.
    if (b == 0xC3 && i + 1 < texto.size()) {
      saida += static_cast<char16_t>(0xC0 | (static_cast<unsigned char>(texto[++i]) & 0x3F));
    } else {
      saida += static_cast<char16_t>(b);
    }
  }
  return saida;
}

// A caller's BSTR as text, checking its length prefix against its terminator.
std::optional<std::string> Texto(const char16_t* bstr) {
  // A null BSTR is read as the empty string, not as malformed.
  if (bstr == nullptr) {
    return std::string();
  }
  std::uint32_t bytes = 0;
  // The length prefix sits in the 4 bytes just before the first character.
  std::memcpy(&bytes, reinterpret_cast<const unsigned char*>(bstr) - 4, 4);
  std::size_t unidades = 0;
  while (bstr[unidades] != 0) {
    ++unidades;
  }
  // Example: "AB" with prefix 4 passes (2 units * 2 bytes); a prefix that disagrees with where the
  // terminator is found is rejected, and the caller reports a malformed string.
  if (bytes != unidades * sizeof(char16_t)) {
    return std::nullopt;
  }
  std::string saida;
  for (std::size_t i = 0; i < unidades; ++i) {
    // Units from 0x80 up are logged as '?', since the result is only used for log lines.
    saida += bstr[i] < 0x80 ? static_cast<char>(bstr[i]) : '?';
  }
  return saida;
}

// ---- the script ------------------------------------------------------------------------------

struct Tanque {
  // Returned as DadosTanque's valor; set by the script key "value".
  std::int32_t valor = 0;
  // A tank missing from the script reports status 0 instead, in DadosTanque.
  std::int32_t status = 1;
  // When not kOk, DadosTanque returns this code and fills neither valor nor status.
  Hresult resultado = kOk;
  // One slot per string output, s1..s11 in order; an empty optional makes DadosTanque leave that
  // output null.
  std::array<std::optional<std::string>, 11> textos;
};

struct Roteiro {
  // Returned by EstadoConexao; "state N" stores N truncated to one byte.
  std::uint8_t estado = 0;
  Hresult falhaCriar = kOk;
  Hresult falhaConectar = kOk;
  // Set by any "fail" line whose call is neither "create" nor "connect".
  Hresult falhaEstado = kOk;
  std::map<std::int32_t, Tanque> tanques;
};

Hresult Codigo(const std::string& texto) {
  // Base 0 takes "0x80004005" as hex and plain digits as decimal; stoul throws on text that is not
  // a number, and LerRoteiro catches that.
  return static_cast<Hresult>(std::stoul(texto, nullptr, 0));
}

// "state 254", "fail connect 0x80004005", "tank 1 status=1 volume=12345.67 s2=GASOLINA",
// "tank 2 hresult=0x80004005", "tank 3 volume=@null", "tank 4 strings=@null".
Roteiro LerRoteiro() {
  Roteiro roteiro;
  const char* arquivo = std::getenv("FUSION_SIM_CONFIG");
  if (arquivo == nullptr || *arquivo == '\0') {
    // Without FUSION_SIM_CONFIG every setting keeps its default; an unreadable file also gives the
    // defaults, as getline fails at once.
    return roteiro;
  }
  std::ifstream entrada(arquivo);
  std::string linha;
  int numero = 0;
  while (std::getline(entrada, linha)) {
    ++numero;
    // Everything from '#' on is a comment, so "state 254 # idle" reads as "state 254".
    if (const auto comentario = linha.find('#'); comentario != std::string::npos) {
      linha.erase(comentario);
    }
    std::istringstream palavras(linha);
    std::string item;
    if (!(palavras >> item)) {
      continue;
    }
    try {
      if (item == "state") {
        std::string valor;
        palavras >> valor;
        roteiro.estado = static_cast<std::uint8_t>(std::stoul(valor, nullptr, 0));
      } else if (item == "fail") {
        std::string chamada;
        std::string codigo;
        palavras >> chamada >> codigo;
        // Any call name other than "create" or "connect" selects falhaEstado, so "fail state
        // 0x80004005" sets the EstadoConexao failure.
        Hresult& alvo = chamada == "create"    ? roteiro.falhaCriar
                        : chamada == "connect" ? roteiro.falhaConectar
                                               : roteiro.falhaEstado;
        alvo = Codigo(codigo);
      } else if (item == "tank") {
        std::string numeroTanque;
        palavras >> numeroTanque;
        Tanque tanque;
        // Strings start empty rather than absent, so a tank line with no sN key still returns 11
        // empty BSTRs.
        for (auto& t : tanque.textos) {
          t = std::string();
        }
        // s1 is the tank number exactly as written: "tank 01" gives "01", while the map key is 1.
        tanque.textos[0] = numeroTanque;
        std::string campo;
        while (palavras >> campo) {
          const auto igual = campo.find('=');
          const std::string chave = campo.substr(0, igual);
          const std::string valor = igual == std::string::npos ? "" : campo.substr(igual + 1);
          // "@null" makes the output a null BSTR instead of a string.
          const std::optional<std::string> texto =
              valor == "@null" ? std::nullopt : std::optional<std::string>(valor);
          if (chave == "status") {
            tanque.status = static_cast<std::int32_t>(std::stol(valor, nullptr, 0));
          } else if (chave == "value") {
            tanque.valor = static_cast<std::int32_t>(std::stol(valor, nullptr, 0));
          } else if (chave == "hresult") {
            tanque.resultado = Codigo(valor);
          } else if (chave == "volume") {
            // volume is shorthand for s5 (index 4).
            tanque.textos[4] = texto;
          } else if (chave == "strings") {
            // Fills all 11 slots, s1 included; fields are applied left to right, so "strings=X
            // s3=Y" leaves s3 as Y while the reverse order overwrites Y.
            tanque.textos.fill(texto);
          } else if (chave.size() >= 2 && chave[0] == 's') {
            // stoi throws on a key like "sx", which drops the whole line; numbers outside 1..11
            // are ignored, as are unknown keys.
            const int indice = std::stoi(chave.substr(1));
            if (indice >= 1 && indice <= 11) {
              tanque.textos[static_cast<std::size_t>(indice - 1)] = texto;
            }
          }
        }
        // Stored only after every field parsed, so a line that throws stores nothing; a second
        // line for the same number replaces the first.
        roteiro.tanques[static_cast<std::int32_t>(std::stol(numeroTanque, nullptr, 0))] = tanque;
      }
    } catch (const std::exception&) {
      // The line is logged after the comment has been stripped; reading goes on with the next
      // line.
      Registrar("script line " + std::to_string(numero) + " ignored: " + linha);
    }
  }
  return roteiro;
}

// ---- objects ---------------------------------------------------------------------------------

using Funcao = void (*)();

struct Objeto {
  // Must stay the first member: callers reach the methods through the pointer at the start of the
  // object. QueryInterface also tells the two kinds of object apart by this pointer.
  const Funcao* tabela;
  // Starts at 1 for the reference handed to the creator, so neither creation path calls AddRef.
  std::atomic<std::uint32_t> referencias{1};
  const char* nome;
  // Each object gets its own copy of the script, read when it was created; later edits to the file
  // affect only new objects.
  Roteiro roteiro;
};

Objeto* Eu(void* self) {
  return static_cast<Objeto*>(self);
}

// A slot the reader is not meant to call: recorded, and it fails.
template <int Slot>
Hresult Inesperado(void*) {
  // Each slot instantiates its own function, so the log names the slot index that was called.
  Registrar("unexpected slot " + std::to_string(Slot));
  return kNaoImplementado;
}

Hresult QueryInterface(void* self, const Guid* iid, void** saida);

std::uint32_t AddRef(void* self) {
  return ++Eu(self)->referencias;
}

std::uint32_t Release(void* self) {
  // Atomic decrement: only the call that brings the count to 0 deletes the object.
  const std::uint32_t restantes = --Eu(self)->referencias;
  if (restantes == 0) {
    // Logged before delete because nome is read through the object.
    Registrar(std::string("release ") + Eu(self)->nome);
    delete Eu(self);
  }
  return restantes;
}

Hresult Conectar(void* self, Bstr endereco) {
  const std::optional<std::string> texto = Texto(endereco);
  if (!texto) {
    Registrar("connect with a malformed string");
    return kArgumentoInvalido;
  }
  Registrar("connect " + *texto);
  // The address is only logged; the result is the script's "fail connect" code, kOk by default.
  return Eu(self)->roteiro.falhaConectar;
}

Hresult EstadoConexao(void* self, std::uint8_t* estado) {
  // Logged before the pointer check, so calls with a null out pointer are recorded too.
  Registrar("state");
  if (estado == nullptr) {
    return kPonteiroInvalido;
  }
  // A scripted failure returns before *estado is written, leaving the caller's byte as it was.
  if (Eu(self)->roteiro.falhaEstado != kOk) {
    return Eu(self)->roteiro.falhaEstado;
  }
  *estado = Eu(self)->roteiro.estado;
  return kOk;
}

Hresult DadosTanque(void* self, std::int32_t numero, std::int32_t* valor, Bstr* s1, Bstr* s2,
                    Bstr* s3, Bstr* s4, Bstr* s5, Bstr* s6, Bstr* s7, Bstr* s8, Bstr* s9, Bstr* s10,
                    Bstr* s11, std::int32_t* status) {
  Registrar("tank " + std::to_string(numero));
  // Collected so all 11 string outputs share one null check, one clearing loop and one filling
  // loop.
  std::array<Bstr*, 11> saidas = {s1, s2, s3, s4, s5, s6, s7, s8, s9, s10, s11};
  if (valor == nullptr || status == nullptr) {
    return kPonteiroInvalido;
  }
  // Every output is nulled before any result is known, so each early return below leaves no stale
  // pointers; a null output found midway leaves the earlier ones nulled.
  for (Bstr* s : saidas) {
    if (s == nullptr) {
      return kPonteiroInvalido;
    }
    *s = nullptr;
  }
  const auto& tanques = Eu(self)->roteiro.tanques;
  const auto it = tanques.find(numero);
  // An unknown tank still returns kOk, with 0 in valor and status and all strings null.
  if (it == tanques.end()) {
    // A tank the controller does not know: no valid data.
    *valor = 0;
    *status = 0;
    return kOk;
  }
  const Tanque& tanque = it->second;
  // A scripted failure leaves valor and status unwritten and all strings null.
  if (tanque.resultado != kOk) {
    return tanque.resultado;
  }
  *valor = tanque.valor;
  *status = tanque.status;
  for (std::size_t i = 0; i < saidas.size(); ++i) {
    if (tanque.textos[i]) {
      *saidas[i] = NovoBstr(Utf16(*tanque.textos[i]));
    }
  }
  return kOk;
}

// The interop object's table: IUnknown, IDispatch (3-6) and the interface's 83 methods.
constexpr std::size_t kSlotsInterop = 90;

template <std::size_t... Slots>
std::array<Funcao, sizeof...(Slots)> TabelaInesperada(std::index_sequence<Slots...>) {
  // The pack expansion gives entry N the function Inesperado<N>, so every slot starts as a logging
  // failure.
  return {reinterpret_cast<Funcao>(&Inesperado<static_cast<int>(Slots)>)...};
}

std::array<Funcao, kSlotsInterop> MontarTabelaInterop() {
  // Only slots 0-2, 12, 49 and 54 are replaced below; the other 84 keep Inesperado.
  auto tabela = TabelaInesperada(std::make_index_sequence<kSlotsInterop>());
  tabela[0] = reinterpret_cast<Funcao>(&QueryInterface);
  tabela[1] = reinterpret_cast<Funcao>(&AddRef);
  tabela[2] = reinterpret_cast<Funcao>(&Release);
  tabela[12] = reinterpret_cast<Funcao>(&Conectar);
  tabela[49] = reinterpret_cast<Funcao>(&EstadoConexao);
  tabela[54] = reinterpret_cast<Funcao>(&DadosTanque);
  return tabela;
}

// Built once at load time; its data() address is the table pointer of every interop object and
// what QueryInterface compares against.
const std::array<Funcao, kSlotsInterop> kTabelaInterop = MontarTabelaInterop();

Hresult QueryInterface(void* self, const Guid* iid, void** saida) {
  if (saida == nullptr) {
    return kPonteiroInvalido;
  }
  *saida = nullptr;
  // Both tables share this function, so the table pointer decides which interface IID is accepted
  // besides kIidUnknown.
  const bool interop = Eu(self)->tabela == kTabelaInterop.data();
  if (Igual(iid, kIidUnknown) || (interop && Igual(iid, kIidInterop)) ||
      (!interop && Igual(iid, kIidClassFactory))) {
    // Success returns the same object with one more reference, which the caller must release.
    AddRef(self);
    *saida = self;
    return kOk;
  }
  return kSemInterface;
}

Hresult CreateInstance(void* /*self*/, void* externo, const Guid* iid, void** saida) {
  Registrar("CreateInstance");
  if (saida == nullptr) {
    return kPonteiroInvalido;
  }
  *saida = nullptr;
  if (externo != nullptr) {
    return kSemAgregacao;
  }
  // The script is read before the IID is checked, so a scripted "fail create" is returned even for
  // an IID that would be refused.
  Roteiro roteiro = LerRoteiro();
  if (roteiro.falhaCriar != kOk) {
    return roteiro.falhaCriar;
  }
  if (!Igual(iid, kIidInterop) && !Igual(iid, kIidUnknown)) {
    return kSemInterface;
  }
  // Returned with its initial count of 1 and no AddRef.
  auto* objeto = new Objeto{kTabelaInterop.data(), {1}, "interop", std::move(roteiro)};
  *saida = objeto;
  return kOk;
}

Hresult LockServer(void* /*self*/, std::int32_t /*travar*/) {
  // Does nothing and always succeeds; factory lifetime depends only on its reference count.
  return kOk;
}

// Slot order: QueryInterface, AddRef, Release, CreateInstance, LockServer.
const std::array<Funcao, 5> kTabelaFabrica = {
    reinterpret_cast<Funcao>(&QueryInterface), reinterpret_cast<Funcao>(&AddRef),
    reinterpret_cast<Funcao>(&Release), reinterpret_cast<Funcao>(&CreateInstance),
    reinterpret_cast<Funcao>(&LockServer)};

} // namespace

// C linkage and default visibility keep the name unmangled and exported, so the loader can look it
// up by name.
extern "C" __attribute__((visibility("default"))) Hresult
DllGetClassObject(const Guid* clsid, const Guid* iid, void** saida) {
  Registrar("DllGetClassObject");
  if (saida == nullptr) {
    return kPonteiroInvalido;
  }
  *saida = nullptr;
  // The CLSID is checked before the IID, so an unknown class gets kClasseIndisponivel whatever
  // interface was asked for.
  if (!Igual(clsid, kClsid)) {
    return kClasseIndisponivel;
  }
  if (!Igual(iid, kIidClassFactory) && !Igual(iid, kIidUnknown)) {
    return kSemInterface;
  }
  *saida = new Objeto{kTabelaFabrica.data(), {1}, "factory", {}};
  return kOk;
}
