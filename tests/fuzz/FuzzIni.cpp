// Fuzz target: the INI reader over a file of any content: every read form, then a write, which
// must give back the value written.
#include "Fuzz.h"
#include "platform/DateTime.h"
#include "platform/Exception.h"
#include "platform/IniFile.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

using namespace sondex;

// The file every input is written to, in a temporary folder of the run's own, made at the first
// input (the folder goes at exit, before the path itself is destroyed).
std::filesystem::path arquivo;

const std::filesystem::path& Arquivo() {
  if (arquivo.empty()) {
    const auto pasta = std::filesystem::temp_directory_path() /
                       ("sondex-fuzz-ini-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(pasta);
    arquivo = pasta / "veeder.ini";
    std::atexit([] { std::filesystem::remove_all(arquivo.parent_path()); });
  }
  return arquivo;
}

// Names the file can hold as they are: not blank-edged, no bracket, "=", comment mark or line
// break.
bool NomeSimples(std::string_view nome) {
  if (nome.empty() || nome.front() == ' ' || nome.back() == ' ') {
    return false;
  }
  for (char c : nome) {
    const bool letra = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (!letra && c != '_' && c != ' ' && c != '.' && c != '-') {
      return false;
    }
  }
  return true;
}

void Falha(const char* oque) {
  std::fprintf(stderr, "%s\n", oque);
  std::abort();
}

} // namespace

// The parameter line names the section and the key ("CONFIGURACAO;PORTA"); the rest is the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  const auto e = fuzz::LerEntrada(dados, tamanho);
  const std::size_t separador = e.parametro.find(';');
  const std::string_view secao = e.parametro.substr(0, separador);
  const std::string_view chave =
      separador == std::string_view::npos ? std::string_view() : e.parametro.substr(separador + 1);
  {
    std::ofstream saida(Arquivo(), std::ios::binary | std::ios::trunc);
    saida.write(e.dados.data(), static_cast<std::streamsize>(e.dados.size()));
  }
  TIniFile ini(Arquivo());
  (void)ini.ReadString(secao, chave, "padrao");
  (void)ini.ReadInteger(secao, chave, 0);
  (void)ini.SectionExists(secao);
  (void)ini.ValueExists(secao, chave);
  try {
    (void)ini.ReadDate(secao, chave, TDateTime());
  } catch (const EConvertError&) {
  }
  try {
    (void)ini.ReadTime(secao, chave, TDateTime());
  } catch (const EConvertError&) {
  }
  try {
    (void)ini.ReadDateTime(secao, chave, TDateTime());
  } catch (const EConvertError&) {
  }
  if ((e.seletor & 1) == 0 || !NomeSimples(secao) || !NomeSimples(chave)) {
    return 0;
  }
  ini.WriteString(secao, chave, "valor escrito");
  if (ini.ReadString(secao, chave, "") != "valor escrito") {
    Falha("a value written is not read back");
  }
  return 0;
}
