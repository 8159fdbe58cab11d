// COM-like in-process servers: class identifiers, HRESULTs, the server library a class lives in,
// object creation through the library's class factory, and an owner that releases the object.
#pragma once

#include "platform/DynamicLibrary.h"
#include "platform/Exception.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace sondex {

// A class or interface identifier, in COM's memory layout.
struct GUID {
  std::uint32_t Data1 = 0;
  std::uint16_t Data2 = 0;
  std::uint16_t Data3 = 0;
  std::uint8_t Data4[8] = {};
};

bool operator==(const GUID& a, const GUID& b) noexcept;

// "{86E69455-7FDD-3A4F-9002-7473CDBBEA81}" (the braces may be left out; any case). Throws
// EConvertError for any other text.
GUID StringToGUID(std::string_view texto);
// The identifier in upper case between braces.
std::string GUIDToString(const GUID& guid);

using HRESULT = std::int32_t;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001);
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002);
inline constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003);
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005);
inline constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFF);
inline constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000E);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057);
inline constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = static_cast<HRESULT>(0x80040111);
inline constexpr HRESULT REGDB_E_CLASSNOTREG = static_cast<HRESULT>(0x80040154);
inline constexpr HRESULT CO_E_ERRORINDLL = static_cast<HRESULT>(0x800401F9);

inline constexpr bool Failed(HRESULT resultado) noexcept {
  return resultado < 0;
}

// IUnknown and IClassFactory.
inline constexpr GUID IID_IUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr GUID IID_IClassFactory = {
    0x00000001, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

// A failed COM call. The message is the HRESULT's description with the code in hexadecimal,
// "Unspecified error (0x80004005)", plus the detail when there is one.
class EOleSysError : public Exception {
public:
  explicit EOleSysError(HRESULT codigo, const std::string& detalhe = "");
  std::string ClassName() const override { return "EOleSysError"; }
  HRESULT ErrorCode() const noexcept { return codigo_; }

private:
  HRESULT codigo_;
};

// "0x80004005".
std::string HResultHex(HRESULT codigo);
// Raises EOleSysError for a failure; passes a success through.
HRESULT OleCheck(HRESULT resultado);

// Where the server library of a class lives: Interface/<identifier without braces>.so under the
// station root.
std::filesystem::path BibliotecaDaClasse(const GUID& clsid);

// Owns one reference to an object of a server library and keeps the library loaded while it
// lives. The object's first member points at its table of functions; each function takes the
// object first.
class TObjetoCom {
public:
  TObjetoCom() = default;
  TObjetoCom(void* objeto, std::shared_ptr<const TDynamicLibrary> biblioteca) noexcept
      : objeto_(objeto), biblioteca_(std::move(biblioteca)) {}
  TObjetoCom(TObjetoCom&& outro) noexcept;
  TObjetoCom& operator=(TObjetoCom&& outro) noexcept;
  TObjetoCom(const TObjetoCom&) = delete;
  TObjetoCom& operator=(const TObjetoCom&) = delete;
  // Release (slot 2), then the library may go.
  ~TObjetoCom();

  void* Get() const noexcept { return objeto_; }
  explicit operator bool() const noexcept { return objeto_ != nullptr; }
  void Reset() noexcept;

  // The function at that slot of the object's table, as the given pointer type.
  template <typename Funcao>
  Funcao Metodo(int slot) const noexcept {
    void* const* tabela = *static_cast<void* const* const*>(objeto_);
    return reinterpret_cast<Funcao>(tabela[slot]);
  }

private:
  void* objeto_ = nullptr;
  std::shared_ptr<const TDynamicLibrary> biblioteca_;
};

// Creates an object of the class through its server library (BibliotecaDaClasse): loads the
// library, asks its DllGetClassObject for the class factory and the factory for the interface.
// Throws EOleSysError: "Class not registered" when the library is missing, "Error in the DLL"
// with the loader's reason when it cannot be loaded or exports no DllGetClassObject, and the
// server's own HRESULT when it refuses the class or the interface.
TObjetoCom CoCreateInstance(const GUID& clsid, const GUID& iid);
// The same with an explicit library file.
TObjetoCom CriarObjetoCom(const std::filesystem::path& biblioteca, const GUID& clsid,
                          const GUID& iid);

} // namespace sondex
