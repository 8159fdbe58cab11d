// TIniFile: INI files with the Windows private-profile rules, read at every call and rewritten
// whole on every write.
#pragma once

#include "platform/DateTime.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sondex {

// Section and key names are not case-sensitive; the first occurrence of a section or key wins;
// values are trimmed and one pair of enclosing quotes is removed. Nothing is cached: every read
// goes to the file, so edits by other processes take effect at the next read.
class TIniFile {
public:
  explicit TIniFile(std::filesystem::path arquivo);

  const std::filesystem::path& FileName() const { return arquivo_; }

  // The value, or padrao when the file, the section or the key is missing.
  std::string ReadString(std::string_view secao, std::string_view chave,
                         std::string_view padrao) const;
  // A value that is not an integer (decimal, or hexadecimal after "$" or "0x") gives padrao.
  int ReadInteger(std::string_view secao, std::string_view chave, int padrao) const;
  // Regional formats. A missing or empty value gives padrao; a malformed one throws EConvertError.
  TDateTime ReadDate(std::string_view secao, std::string_view chave, TDateTime padrao) const;
  TDateTime ReadTime(std::string_view secao, std::string_view chave, TDateTime padrao) const;
  TDateTime ReadDateTime(std::string_view secao, std::string_view chave, TDateTime padrao) const;

  bool SectionExists(std::string_view secao) const;
  bool ValueExists(std::string_view secao, std::string_view chave) const;

  // Writes keep every other line of the file; the file is replaced atomically and keeps its
  // permissions. Writers in this and other processes take turns (a lock on "<file>.lock"). Line
  // breaks in a value are dropped. Throw EInOutError, also when the file exists but cannot be
  // read: then it is left as it was (a missing file is created).
  void WriteString(std::string_view secao, std::string_view chave, std::string_view valor);
  void WriteInteger(std::string_view secao, std::string_view chave, int valor);
  void WriteDate(std::string_view secao, std::string_view chave, TDateTime valor);
  void WriteTime(std::string_view secao, std::string_view chave, TDateTime valor);
  void WriteDateTime(std::string_view secao, std::string_view chave, TDateTime valor);
  void DeleteKey(std::string_view secao, std::string_view chave);

private:
  std::filesystem::path arquivo_;
};

// The platform's StrToIntDef: decimal, or hexadecimal after "$" or "0x", 32 bits; else padrao.
int StrToIntDef(std::string_view texto, int padrao);
bool TryStrToInt(std::string_view texto, int& valor);

} // namespace sondex
