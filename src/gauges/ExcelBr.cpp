// The ExcelBr family: the monitored tanks of the account, matched to the back office's tanks by
// their gauge address, from one service call per cycle.
#include "backoffice/Field.h"
#include "gauges/ExcelBrProtocolo.h"
#include "gauges/Familias.h"
#include "gauges/ServicosWeb.h"
#include "platform/ConfiguracaoVeeder.h"
#include "platform/Log.h"
#include "platform/Paths.h"

#include <optional>

namespace sondex {
namespace {

constexpr std::string_view kUsuario = "USUARIO";
constexpr std::string_view kSenhaExcelBr = "SENHA";
constexpr std::string_view kNomePosto = "NOME_POSTO";

// Reads one required member as text. A missing key and a JSON null are both treated as absent, so
// "Posto": null throws the same EJSONException as a missing "Posto".
std::string TextoObrigatorio(const TJson& entrada, const char* nome) {
  const auto it = entrada.find(nome);
  if (it == entrada.end() || it->is_null()) {
    throw EJSONException(std::string("Value '") + nome + "' not found");
  }
  return TextoJson(*it);
}

// Returns the ExcelBr client held in the context's connection. If the connection is of another
// kind, or there is none, CriaWsdlExcelBr replaces it, so the static_cast that follows sees an
// ICevIntegracao.
ICevIntegracao& ClienteExcelBr(TContextoLeitura& contexto) {
  auto* cliente = dynamic_cast<ICevIntegracao*>(contexto.conexao.get());
  if (cliente == nullptr) {
    // The protocol was changed to EXCELBR while the thread ran: make the client now.
    CriaWsdlExcelBr(contexto);
    cliente = static_cast<ICevIntegracao*>(contexto.conexao.get());
  }
  // An empty address, which CriaWsdlExcelBr leaves when SondexWeb.ini has no entry, falls back to
  // EnderecoServico for the same key. An address that is already set is never overwritten here.
  if (cliente->Endereco().empty()) {
    cliente->DefinirEndereco(EnderecoServico(kEnderecoExcelBr));
  }
  return *cliente;
}

// The code of the tank whose gauge address is exactly the text, if any.
std::optional<int> TanqueDoEndereco(TJsonClientDataSet& tanques, const std::string& endereco) {
  // Scans from the first record and moves the dataset's cursor, leaving it on the match or at the
  // end. The comparison is exact text, so "01" does not match "1", and the first of duplicate
  // addresses wins.
  for (tanques.First(); !tanques.GetEof(); tanques.Next()) {
    if (tanques.FieldByName("tan_ds_veeder_root").AsString() == endereco) {
      return tanques.FieldByName("tan_cd_tanque").AsInteger();
    }
  }
  return std::nullopt;
}

} // namespace

// Text that does not parse and valid JSON that is not an array, such as an object, throw the same
// exception. An empty array passes and yields no entries.
TJson ResultadoExcelBr(std::string_view resultado) {
  std::optional<TJson> json = ParseJson(resultado);
  if (!json || !json->is_array()) {
    throw EJSONException("Retorno da ExcelBr não é uma lista de tanques");
  }
  return std::move(*json);
}

TEntradaExcelBr EntradaExcelBr(const TJson& entrada) {
  if (!entrada.is_object()) {
    throw EJSONException("Tanque da ExcelBr não é um objeto: " + DumpJson(entrada));
  }
  TEntradaExcelBr e;
  e.posto = TextoObrigatorio(entrada, "Posto");
  e.endereco = TextoObrigatorio(entrada, "Endereco");
  e.volAtual = TextoObrigatorio(entrada, "VolAtual");
  // The key is known to exist at this point. The raw value is kept so VolumeExcelBr can tell a
  // JSON number from a text.
  e.volume = entrada.at("VolAtual");
  return e;
}

// A JSON number is returned as it is, and a string goes through NumeroDeTexto. Any other kind
// (bool, object, array), or a text NumeroDeTexto rejects, throws EConvertError quoting the
// VolAtual text.
double VolumeExcelBr(const TEntradaExcelBr& entrada) {
  if (entrada.volume.is_number()) {
    return entrada.volume.get<double>();
  }
  double valor = 0;
  if (entrada.volume.is_string() && NumeroDeTexto(entrada.volAtual, valor)) {
    return valor;
  }
  throw EConvertError("'" + entrada.volAtual + "' is not a valid floating point value");
}

// The address comes from the ENDERECOS section of SondexWeb.ini in the configuration folder, or is
// empty. Assigning to contexto.conexao releases whatever connection the context held before.
void CriaWsdlExcelBr(TContextoLeitura& contexto) {
  const TIniFile enderecos(PastaConf() / "SondexWeb.ini");
  contexto.conexao =
      std::make_unique<ICevIntegracao>(enderecos.ReadString("ENDERECOS", kEnderecoExcelBr, ""),
                                       contexto.dm.JsonConnection1.CAArquivo());
}

std::string getDadosExcelBr(TContextoLeitura& contexto) {
  const std::string usuario = contexto.ini.ReadString(veeder_ini::kConfiguracao, kUsuario, "");
  const std::string senha = contexto.ini.ReadString(veeder_ini::kConfiguracao, kSenhaExcelBr, "");
  std::string resultado = ClienteExcelBr(contexto).BuscarTanquesCevJsonAuth(usuario, senha);
  // The password is masked before the result text reaches the log.
  GravarLog(MascararSegredos(resultado, {senha}));
  return resultado;
}

void LeituraTanquesExcelBr(TContextoLeitura& contexto) {
  GravarLog("Leitura de Tanques ExcelBr");
  Tdm_veeder& dm = contexto.dm;
  dm.ConsultarTanques();
  // When there are no tanks, the method returns before IniciarMedidas and before any service call.
  if (dm.jcdsTanque.IsEmpty()) {
    return;
  }
  dm.IniciarMedidas();
  GravarLog("Ler Tanques");
  // Service, parse and entry errors propagate out of the reading. In that case the measures
  // started by IniciarMedidas are not sent.
  const TJson tanques = ResultadoExcelBr(getDadosExcelBr(contexto));
  const std::string nomePosto = contexto.ini.ReadString(veeder_ini::kConfiguracao, kNomePosto, "");
  GravarLog("Posto Ini" + nomePosto);
  int medidas = 0;
  for (const TJson& item : tanques) {
    const TEntradaExcelBr entrada = EntradaExcelBr(item);
    GravarLog("Posto:" + entrada.posto);
    GravarLog("Tanque:" + entrada.endereco);
    GravarLog("VolAtual:" + entrada.volAtual);
    // An empty NOME_POSTO accepts every entry. Otherwise only an exactly equal Posto is looked up,
    // so "Centro" skips "CENTRO"; skipped entries are still logged above.
    if (!nomePosto.empty() && nomePosto != entrada.posto) {
      continue;
    }
    const std::optional<int> codigo = TanqueDoEndereco(dm.jcdsTanque, entrada.endereco);
    // A tank that is not found and a volume of zero or less share one log message. A volume that
    // cannot be converted throws here and ends the whole reading.
    if (!codigo || VolumeExcelBr(entrada) <= 0) {
      GravarLog("Tanque não localizado " + entrada.endereco);
      continue;
    }
    dm.AdicionarMedida(*codigo, VolumeExcelBr(entrada), true);
    ++medidas;
  }
  // EnviarMedidas runs only when at least one measure was added. If every entry was skipped,
  // nothing is sent.
  if (medidas > 0) {
    dm.EnviarMedidas();
  }
}

// Registers the family under the protocol "EXCELBR", with CriaWsdlExcelBr as its connection step
// and LeituraTanquesExcelBr as its reading.
const TFamiliaMedidor kFamiliaExcelBr{"EXCELBR", &CriaWsdlExcelBr, &LeituraTanquesExcelBr};

} // namespace sondex
