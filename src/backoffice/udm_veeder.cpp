// Tdm_veeder: the data module the readers use to talk to the back office (connection, package
// component and the tank, measure and delivery datasets), and the token bootstrap.
#include "backoffice/udm_veeder.h"

#include "platform/ConfiguracaoVeeder.h"
#include "platform/Log.h"
#include "platform/Paths.h"

namespace sondex {

// Null until the module is created; the one-argument montaToken checks it before use.
Tdm_veeder* dm_veeder = nullptr;

namespace {

constexpr const char* kSecaoEnderecos = "ENDERECOS";

} // namespace

Tdm_veeder::Tdm_veeder() {
  // The path is the configuration folder joined with SondexWeb.ini; every key read below falls
  // back to its default when it is absent.
  const TIniFile enderecos(PastaConf() / "SondexWeb.ini");
  JsonConnection1.SetServidor(enderecos.ReadString(kSecaoEnderecos, "BACKOFFICE_REMOTO", ""));
  JsonConnection1.SetLocal(
      enderecos.ReadString(kSecaoEnderecos, "BACKOFFICE_LOCAL", "http://127.0.0.1:8080/"));
  JsonConnection1.SetFallback(enderecos.ReadString(kSecaoEnderecos, "BACKOFFICE_FALLBACK", ""));
  JsonConnection1.SetCAArquivo(enderecos.ReadString(kSecaoEnderecos, "CA_ARQUIVO", ""));
  JsonConnection1.SetServico(servicoRemoto);
  // Every connection error is routed through JsonConnection1SetErro, which logs the message and
  // restarts the process, so callers never see these errors come back.
  JsonConnection1.OnSetErro = [this](const std::string& Mensagem, int Retorno) {
    JsonConnection1SetErro(Mensagem, Retorno);
  };
  // The package component sends through the same connection, so it shares its addresses and token.
  PacoteJson1.JsonConnection = &JsonConnection1;

  jcdsTanque.Rotina = "TANQUE";
  jcdsTanque.Funcao = "CONSULTAR";
  jcdsTanque.JsonConnection = &JsonConnection1;
  jcdsTanque.AddField("tan_cd_tanque", TFieldType::ftInteger);
  jcdsTanque.AddField("tan_ds_veeder_root", TFieldType::ftString, 3);
  jcdsTanque.AddField("tan_ds_referencia", TFieldType::ftString, 3);

  jcdsTanqueMedida.Rotina = "TANQUE_MEDIDA";
  jcdsTanqueMedida.Funcao = "CONSULTAR";
  jcdsTanqueMedida.JsonConnection = &JsonConnection1;
  jcdsTanqueMedida.AddField("tam_cd_tanque", TFieldType::ftInteger);
  jcdsTanqueMedida.AddField("tam_vl_volume", TFieldType::ftFloat);
  jcdsTanqueMedida.AddField("tam_bl_calcular_descarga", TFieldType::ftBoolean);

  // This dataset is posted under the TANQUE_MEDIDA routine, like the measures; only the function
  // passed to ApplyUpdatesAll in EnviarEntrada tells the two requests apart.
  jcdsTanqueEntrada.Rotina = "TANQUE_MEDIDA";
  jcdsTanqueEntrada.Funcao = "CONSULTAR";
  jcdsTanqueEntrada.JsonConnection = &JsonConnection1;
  jcdsTanqueEntrada.AddField("tae_cd_tanque", TFieldType::ftInteger);
  jcdsTanqueEntrada.AddField("tae_ts_inicio", TFieldType::ftDateTime);
  jcdsTanqueEntrada.AddField("tae_ts_fim", TFieldType::ftDateTime);
  jcdsTanqueEntrada.AddField("tae_vl_volume_inicio", TFieldType::ftFloat);
  jcdsTanqueEntrada.AddField("tae_vl_volume_fim", TFieldType::ftFloat);
  jcdsTanqueEntrada.AddField("tae_vl_entrada", TFieldType::ftFloat);
}

void Tdm_veeder::JsonConnection1SetErro(const std::string& Mensagem, int /*Retorno*/) {
  GravarLog(Mensagem);
  ReiniciaProcesso();
}

void Tdm_veeder::ConsultarTanques() {
  // Closing first makes Open run a fresh query with the filter set below instead of keeping the
  // rows of the previous call.
  jcdsTanque.Close();
  jcdsTanque.Pacote = R"({"TAN_FL_VEEDER_ROOT":"S"})";
  jcdsTanque.Open(true);
}

void Tdm_veeder::IniciarMedidas() {
  // Emptying drops the rows of the previous cycle, so each upload carries only the tanks read
  // since this call.
  jcdsTanqueMedida.CreateDataSet();
  jcdsTanqueMedida.EmptyDataSet();
}

void Tdm_veeder::AdicionarMedida(int codigoTanque, double volume, bool calcularDescarga) {
  jcdsTanqueMedida.Append();
  jcdsTanqueMedida.FieldByName("tam_cd_tanque").SetAsInteger(codigoTanque);
  jcdsTanqueMedida.FieldByName("tam_vl_volume").SetAsFloat(volume);
  jcdsTanqueMedida.FieldByName("tam_bl_calcular_descarga").SetAsBoolean(calcularDescarga);
  jcdsTanqueMedida.Post();
}

bool Tdm_veeder::EnviarMedidas() {
  // With no rows posted, no request is made at all.
  if (jcdsTanqueMedida.IsEmpty()) {
    return false;
  }
  return jcdsTanqueMedida.ApplyUpdatesAll("ATUALIZAR");
}

TEnvioEntrada Tdm_veeder::EnviarEntrada(const TEntradaTanque& entrada) {
  jcdsTanqueEntrada.CreateDataSet();
  jcdsTanqueEntrada.EmptyDataSet();
  jcdsTanqueEntrada.Append();
  jcdsTanqueEntrada.FieldByName("tae_cd_tanque").SetAsInteger(entrada.CodigoTanque);
  jcdsTanqueEntrada.FieldByName("tae_ts_inicio").SetAsDateTime(entrada.Inicio);
  jcdsTanqueEntrada.FieldByName("tae_ts_fim").SetAsDateTime(entrada.Fim);
  jcdsTanqueEntrada.FieldByName("tae_vl_volume_inicio").SetAsFloat(entrada.VolumeInicio);
  jcdsTanqueEntrada.FieldByName("tae_vl_volume_fim").SetAsFloat(entrada.VolumeFim);
  jcdsTanqueEntrada.FieldByName("tae_vl_entrada").SetAsFloat(entrada.Entrada);
  jcdsTanqueEntrada.Post();
  const bool aceita = jcdsTanqueEntrada.ApplyUpdatesAll("INCLUIR_TANQUE_ENTRADA");
  // The status is read after ApplyUpdatesAll, so it belongs to this upload's request.
  const int status = JsonConnection1.UltimoStatusHttp();
  // Status 0 means no reply came back; 5xx overrides the body, so a 503 gives Pendente even when
  // aceita is true, while a 400 with aceita false gives Recusada.
  if (status == 0 || status >= 500) {
    return TEnvioEntrada::Pendente;
  }
  return aceita ? TEnvioEntrada::Aceita : TEnvioEntrada::Recusada;
}

namespace {

// Accepts an integer JSON number as is and otherwise parses the value's text, so
// {"TOK_CD_REDE":"7"} yields 7; an absent or null member throws EJSONException naming it.
int InteiroObrigatorio(const TJson& objeto, const char* nome) {
  const auto it = objeto.find(nome);
  if (it == objeto.end() || it->is_null()) {
    throw EJSONException(std::string("Value '") + nome + "' not found");
  }
  if (it->is_number_integer()) {
    return it->get<int>();
  }
  int valor = 0;
  if (!TryStrToInt(TextoJson(*it), valor)) {
    throw EJSONException(std::string("Value '") + nome + "' is not an integer");
  }
  return valor;
}

} // namespace

void montaToken(TIniFile& iniFile, Tdm_veeder& dm) {
  TJson pacote = TJson::object();
  try {
    // Any exception from reading the business unit is replaced by the GeneralError below, so
    // callers see one message for a bad or unreadable configuration.
    pacote["UNIDADE_NEGOCIO"] = iniFile.ReadInteger(
        veeder_ini::kConfiguracao, veeder_ini::kUnidadeNegocio, veeder_ini::kUnidadeNegocioPadrao);
  } catch (const std::exception&) {
    throw GeneralError("Código da Filial não Preenchida no arquivo .INI");
  }
  // The token is taken before sending, so a failed send can clear its business unit.
  TJsonToken& token = *dm.JsonConnection1.Token();
  try {
    dm.PacoteJson1.Rotina = "TALVORA_PDV";
    dm.PacoteJson1.Funcao = "TOKEN_PDV";
    dm.PacoteJson1.Pacote = DumpJson(pacote);
    // On a rejected send, retorno holds the reply text, which becomes the exception message.
    if (!dm.PacoteJson1.Enviar(true)) {
      throw GeneralError(dm.PacoteJson1.retorno);
    }
  } catch (const std::exception& e) {
    token.unidade_negocio = 0;
    // Every failure of the send, whatever its type, is rethrown as GeneralError with the same
    // text.
    throw GeneralError(e.what());
  }
  // The reply must be a JSON object; text that is not JSON, or an array or scalar, throws.
  const auto resposta = ParseJson(dm.PacoteJson1.retorno);
  if (!resposta || !resposta->is_object()) {
    throw EJSONException("O pacote JSON é inválido.");
  }
  const TJson& r = *resposta;
  // Members are read one at a time into the token, so a missing member throws after the earlier
  // ones have already been stored.
  token.rede = InteiroObrigatorio(r, "TOK_CD_REDE");
  token.unidade_negocio = InteiroObrigatorio(r, "TOK_CD_UNIDADE_NEGOCIO");
  token.usuario = InteiroObrigatorio(r, "TOK_CD_USUARIO");
  token.perfil = InteiroObrigatorio(r, "TOK_CD_PERFIL");
  token.origemAuditoria = "L";
  token.servidor_perfil = InteiroObrigatorio(r, "TOK_CD_PERFIL_SERVIDOR");
  token.db = InteiroObrigatorio(r, "TOK_CD_BANCO_DADOS");
  // The refresh token is required but may be of any JSON kind; TextoJson turns a string into its
  // content and anything else into its JSON text.
  const auto refresh = r.find("TOK_TX_REFRESH_TOKEN");
  if (refresh == r.end() || refresh->is_null()) {
    throw EJSONException("Value 'TOK_TX_REFRESH_TOKEN' not found");
  }
  token.refresh_token = TextoJson(*refresh);
}

// Uses the process-wide module, which main sets when it creates it.
void montaToken(TIniFile& iniFile) {
  if (dm_veeder == nullptr) {
    throw GeneralError("O módulo de dados não foi criado.");
  }
  montaToken(iniFile, *dm_veeder);
}

} // namespace sondex
