// The TRAVIA family: each tank's volume estimated in the station's own database from the newest
// typed measure and the sales since.
#include "backoffice/Field.h"
#include "database/UtilsDB.h"
#include "gauges/Familias.h"
#include "gauges/TraviaProtocolo.h"
#include "platform/Exception.h"
#include "platform/IniFile.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "reading/LoteTanques.h"

#include <charconv>
#include <memory>

namespace sondex {
namespace {

// Section of the settings file that holds every connection key ParametrosTravia reads.
constexpr std::string_view kSecao = "BANCO DE DADOS";

// What the reading thread keeps for this family: the station database connection.
class TConexaoTravia final : public TConexaoMedidor {
public:
  // Takes ownership of a connection that is already open, so each reading cycle of the thread
  // reuses it.
  explicit TConexaoTravia(std::unique_ptr<TConexaoBanco> conexao)
      : FConPostgres(std::move(conexao)) {}
  std::unique_ptr<TConexaoBanco> FConPostgres;
};

// The dynamic_cast yields null when ConectaNoTravia has not run or the context holds another
// family's connection; either case throws instead of dereferencing.
TConexaoBanco& ConexaoDoContexto(TContextoLeitura& contexto) {
  auto* conexao = dynamic_cast<TConexaoTravia*>(contexto.conexao.get());
  if (conexao == nullptr) {
    throw GeneralError("Conexão com o banco de dados não está aberta");
  }
  return *conexao->FConPostgres;
}

// A number as the server writes it ("1234.500", "-3").
double NumeroDoServidor(const std::string& texto) {
  double valor = 0;
  // from_chars ignores the locale and must consume the whole text: "1234.500" gives 1234.5, while
  // "12,5" stops at the comma and "" parses nothing, so both throw EConvertError.
  const auto [fim, falha] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
  if (falha != std::errc() || fim != texto.data() + texto.size()) {
    throw EConvertError("'" + texto + "' is not a valid floating point value");
  }
  return valor;
}

} // namespace

TParametrosConexao ParametrosTravia(const std::filesystem::path& arquivo) {
  const TIniFile ini(arquivo);
  TParametrosConexao parametros;
  // Each key falls back to its default when the file lacks it, e.g. no "PORTA" gives "5432".
  parametros.Server = ini.ReadString(kSecao, "IP", "localhost");
  parametros.DataBase = ini.ReadString(kSecao, "NOME_BASE", "posto");
  parametros.Password = ini.ReadString(kSecao, "SENHA", "907218");
  parametros.UserName = ini.ReadString(kSecao, "USUARIO", "postgres");
  parametros.Port = ini.ReadString(kSecao, "PORTA", "5432");
  return parametros;
}

std::string SqlTravia(std::string_view referencia) {
  const std::string literal = QuotedStr(referencia);
  std::string sql;
  // Room for the fixed text plus the two copies of the quoted reference.
  sql.reserve(900 + 2 * literal.size());
  // The outer select subtracts the litres of the same tank's sales at or after the measure's
  // timestamp, counting only those with imprimiu null or 'S'. Coalesce makes no sales subtract 0:
  // a measure of 5000 followed by sales of 300 and 200 gives 4500.
  sql += "select     t.tanque,t.data_hora,t.medida - (select coalesce(sum(litros),0) from "
         "abastecimentos a where cast(a.data + a.hora as timestamp) >= t.data_hora and a.tanque = "
         "t.tanque and (a.imprimiu is null or a.imprimiu = 'S')) as medida from     (     select  "
         "       ctm.ctm_ts_medida as data_hora, ctm.ctm_vl_digitada as medida, "
         "ctm.ctm_ds_tanque_referencia as tanque     from         caixa_tanque_medida ctm     "
         "where         ctm.ctm_ds_tanque_referencia = ";
  sql += literal;
  sql += "        and ctm.ctm_vl_digitada > 0 ";
  // Both sources are merged, and ordering by the timestamp descending with limit 1 keeps only the
  // newest positive measure.
  sql += "union ";
  sql += "    select ";
  sql += "        tmm.tmm_ts_medida, tmm.tmm_vl_digitada, tmm.tmm_ds_tanque_referencia ";
  sql += "    from ";
  sql += "        tanque_medida_manual tmm ";
  sql += "    where ";
  sql += "        tmm_ds_tanque_referencia = ";
  sql += literal;
  sql += "        and tmm_vl_digitada > 0 ";
  sql += "    order by ";
  sql += "        1 desc ";
  sql += "    limit 1) as t ";
  return sql;
}

double getDadosTravia(TConexaoBanco& conexao, std::string_view referencia) {
  const TResultadoConsulta resultado = conexao.Consultar(SqlTravia(referencia));
  // Row 0, column 2 is the computed "medida"; no row or a null yields no value.
  const std::optional<std::string> medida = resultado.Valor(0, 2);
  return medida ? NumeroDoServidor(*medida) : 0.0;
}

void ConectaNoTravia(TContextoLeitura& contexto) {
  auto conexao = std::make_unique<TConexaoBanco>(
      ParametrosTravia(CaminhoTalvora("C:\\Talvora\\Conf\\PDVService.ini")));
  // A failure either to connect or to set the option becomes GeneralError, and contexto.conexao
  // keeps its previous value.
  try {
    conexao->Conectar();
    // The reference goes into the query as a literal with its quotes doubled; a backslash must
    // stay an ordinary character whatever the server's default says.
    conexao->Executar("set standard_conforming_strings = on");
  } catch (const Exception& e) {
    throw GeneralError("Erro ao conectar no banco de dados: " + e.Message());
  }
  contexto.conexao = std::make_unique<TConexaoTravia>(std::move(conexao));
}

void LeituraTanquesTravia(TContextoLeitura& contexto) {
  GravarLog("Leitura de Tanques Travia");
  TConexaoBanco& banco = ConexaoDoContexto(contexto);
  TLoteTanques lote(contexto);
  lote.LerTanques(
      [&](const TTanqueMedidor& tanque) {
        GravarLog("Tamque" + tanque.referencia);
        const double medida = getDadosTravia(banco, tanque.referencia);
        GravarLog("Medida" + FloatToStr(medida));
        // Sales exceeding the measure make it negative, e.g. 1000 less 1200 gives -200, so it is
        // discarded along with a missing measure.
        if (medida <= 0) {
          GravarLog("Medida não encontrada");
          return TLeituraTanque::Descartada();
        }
        return TLeituraTanque::Medida(medida);
      },
      false);
  lote.Enviar(false);
}

// Registers the "TRAVIA" family with its one-time connection and its reader.
const TFamiliaMedidor kFamiliaTravia{"TRAVIA", &ConectaNoTravia, &LeituraTanquesTravia};

} // namespace sondex
