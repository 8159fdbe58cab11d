// What the configuration window keeps of the gauge configuration file.
#include "config/janelas/ConfiguracoesJanela.h"

#include "platform/ConfiguracaoVeeder.h"
#include "platform/Exception.h"
#include "platform/IniFile.h"

#include <array>

namespace sondex {
namespace {

namespace ini = veeder_ini;

// One section and key of the configuration file, both views of compile-time texts.
struct TChave {
  std::string_view Secao;
  std::string_view Chave;
};

// Every key Ler reads; Valor finds only keys listed here, so a new setting must be added to this
// table to be cached.
constexpr std::array<TChave, 19> kChaves = {{
    {ini::kConfiguracao, ini::kRede},
    {ini::kConfiguracao, ini::kProtocolo},
    {ini::kConfiguracao, ini::kLerDescarga},
    {ini::kConfiguracao, ini::kIp},
    {ini::kConfiguracao, ini::kPortaSocket},
    {ini::kConfiguracao, ini::kPorta},
    {ini::kConfiguracao, ini::kBitsPorSegundo},
    {ini::kConfiguracao, ini::kParidade},
    {ini::kConfiguracao, ini::kBitsDados},
    {ini::kConfiguracao, ini::kBitsParada},
    {ini::kConfiguracao, "NOME_BASE"},
    {ini::kConfiguracao, "USUARIO"},
    {ini::kConfiguracao, "SENHA"},
    {ini::kConfiguracao, ini::kTempo},
    {ini::kConfiguracao, ini::kPosicao},
    {ini::kConfiguracao, ini::kUnidadeNegocio},
    {ini::kConfiguracao, "LOG"},
    {kSecaoAutentificacao, "LOGIN"},
    {kSecaoAutentificacao, "SENHA"},
}};

// Returned by reference for unknown keys, so Valor's result stays valid after the call.
const std::string kVazio;

// The map key; sections and keys are compared exactly, case included.
std::pair<std::string, std::string> Nome(std::string_view secao, std::string_view chave) {
  return {std::string(secao), std::string(chave)};
}

} // namespace

std::string EscolhaDoValor(std::string_view valor) {
  // Only an exact match shows the yes choice; any other text, empty included, shows the no choice.
  return valor == ini::kSim ? kEscolhaSim : kEscolhaNao;
}

std::optional<std::string> ValorDaEscolha(std::string_view escolha) {
  if (escolha == kEscolhaSim) {
    return std::string(ini::kSim);
  }
  if (escolha == kEscolhaNao) {
    return std::string(ini::kNao);
  }
  // kNaoEnviar and any unknown text give no value, so the caller leaves that key as it is.
  return std::nullopt;
}

TCacheConfiguracoes::TCacheConfiguracoes(std::filesystem::path arquivo)
    : arquivo_(std::move(arquivo)) {}

void TCacheConfiguracoes::Ler() {
  // The file is opened anew on each call, so every read sees its current contents.
  const TIniFile arquivo(arquivo_);
  for (const TChave& c : kChaves) {
    // operator[] creates an empty entry on the first read; the held value then serves as the
    // default, so a key missing from the file keeps what an earlier read found.
    std::string& valor = valores_[Nome(c.Secao, c.Chave)];
    valor = arquivo.ReadString(c.Secao, c.Chave, valor);
  }
}

const std::string& TCacheConfiguracoes::Valor(std::string_view secao,
                                              std::string_view chave) const {
  const auto it = valores_.find(Nome(secao, chave));
  // An absent pair gives the shared empty text instead of inserting into the map.
  return it == valores_.end() ? kVazio : it->second;
}

void CriarJCDSIni(TJsonClientDataSet& dataset) {
  dataset.AddField("med_cd_unidade_negocio", TFieldType::ftInteger);
  // Eighteen text columns of 255 characters follow the single integer column; CreateDataSet runs
  // only after all are added.
  for (const char* nome :
       {"med_ds_rede", "med_ds_ip", "med_ds_porta_socket", "med_ds_porta_com",
        "med_ds_bits_segundo", "med_ds_paridade", "med_ds_bitsdados", "med_ds_log", "med_ds_tempo",
        "med_ds_posicao", "med_ds_protocolo", "med_ds_lerdescarga", "med_ds_usuario",
        "med_ds_senha", "med_ds_nome_base", "med_ds_bitsparada", "med_ds_senha_aut",
        "med_ds_login_aut"}) {
    dataset.AddField(nome, TFieldType::ftString, 255);
  }
  dataset.CreateDataSet();
}

void PreencherJCDSIni(TJsonClientDataSet& dataset, TCacheConfiguracoes& cache) {
  // The file is reread on every fill, so the row reflects the file now, not the window's first
  // read.
  cache.Ler();
  const auto valor = [&cache](std::string_view chave) -> const std::string& {
    return cache.Valor(ini::kConfiguracao, chave);
  };
  // The row is appended before the try, so the Cancel below can discard it on any failure.
  dataset.Append();
  try {
    const auto texto = [&dataset](const char* campo, const std::string& v) {
      dataset.FieldByName(campo).SetAsString(v);
    };
    texto("med_ds_rede", valor(ini::kRede));
    texto("med_ds_protocolo", valor(ini::kProtocolo));
    texto("med_ds_lerdescarga", valor(ini::kLerDescarga));
    texto("med_ds_tempo", valor(ini::kTempo));
    texto("med_ds_posicao", valor(ini::kPosicao));
    texto("med_ds_log", valor("LOG"));
    texto("med_ds_usuario", valor("USUARIO"));
    texto("med_ds_senha", valor("SENHA"));
    texto("med_ds_nome_base", valor("NOME_BASE"));
    int porta = 0;
    if (!TryStrToInt(valor(ini::kPortaSocket), porta)) {
      throw EConvertError("'" + valor(ini::kPortaSocket) + "' is not a valid integer value");
    }
    // The parsed number is written back rather than the raw text.
    texto("med_ds_porta_socket", std::to_string(porta));
    texto("med_ds_ip", valor(ini::kIp));
    // An empty business unit is no value; any other text must be a whole number.
    TField& campoUnidade = dataset.FieldByName("med_cd_unidade_negocio");
    int unidade = 0;
    if (valor(ini::kUnidadeNegocio).empty()) {
      campoUnidade.Clear();
    } else if (TryStrToInt(valor(ini::kUnidadeNegocio), unidade)) {
      campoUnidade.SetAsInteger(unidade);
    } else {
      throw EConvertError("'" + valor(ini::kUnidadeNegocio) + "' is not a valid integer value");
    }
    texto("med_ds_porta_com", valor(ini::kPorta));
    texto("med_ds_bits_segundo", valor(ini::kBitsPorSegundo));
    texto("med_ds_bitsdados", valor(ini::kBitsDados));
    texto("med_ds_paridade", valor(ini::kParidade));
    texto("med_ds_bitsparada", valor(ini::kBitsParada));
    // Login and password come from the authentication section, not CONFIGURACAO, hence the direct
    // cache calls.
    texto("med_ds_login_aut", cache.Valor(kSecaoAutentificacao, "LOGIN"));
    texto("med_ds_senha_aut", cache.Valor(kSecaoAutentificacao, "SENHA"));
    dataset.Post();
  } catch (const std::exception&) {
    // Any std::exception, the two conversions above included, drops the appended row and is
    // replaced by one fixed message.
    dataset.Cancel();
    throw GeneralError("Não foi possível realizar a leitura do Arquivo Veeder.INI!\n"
                       "Favor realizar a configuração do arquivo!");
  }
}

} // namespace sondex
