// What the configuration window keeps of the gauge configuration file: the settings cache, the
// choice lists' vocabulary and the settings dataset.
#pragma once

#include "backoffice/JsonClientDataSet.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace sondex {

inline constexpr std::string_view kSecaoAutentificacao = "AUTENTIFICACAO";

// The choices offered for REDE, LER_DESCARGA and LOG, in this order.
inline constexpr const char* kNaoEnviar = "Não Enviar";
inline constexpr const char* kEscolhaSim = "Sim";
inline constexpr const char* kEscolhaNao = "Não";

// The readers switch a feature on only for "YES": the window shows "Sim" exactly then.
std::string EscolhaDoValor(std::string_view valor);
// "YES" for "Sim", "NO" for "Não"; nothing (the key is left as it is) for anything else.
std::optional<std::string> ValorDaEscolha(std::string_view escolha);

// One text per key of the gauge configuration file the window edits, kept while the window
// lives. Each read takes every key from the file with the value already held as its default.
class TCacheConfiguracoes {
public:
  explicit TCacheConfiguracoes(std::filesystem::path arquivo);
  const std::filesystem::path& Arquivo() const { return arquivo_; }
  void Ler();
  // The value of a key of CONFIGURACAO or AUTENTIFICACAO (empty before the first read).
  const std::string& Valor(std::string_view secao, std::string_view chave) const;

private:
  std::filesystem::path arquivo_;
  std::map<std::pair<std::string, std::string>, std::string> valores_;
};

// The settings dataset JCDSIni, created empty with its columns.
void CriarJCDSIni(TJsonClientDataSet& dataset);

// Reads the settings and appends them to the dataset as a new (current) row. Throws
// GeneralError "Não foi possível realizar a leitura do Arquivo Veeder.INI!" + LF + "Favor
// realizar a configuração do arquivo!" when a value does not fit (PORTA_SOCKET not an integer,
// an empty one included; UNIDADE_NEGOCIO neither empty nor an integer); the row is then dropped.
void PreencherJCDSIni(TJsonClientDataSet& dataset, TCacheConfiguracoes& cache);

} // namespace sondex
