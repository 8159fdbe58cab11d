// The ExcelBr family: the SOAP envelope and answer, whole cycles against the SOAP service simulator
// over HTTPS (station filter, exact address match, volumes as numbers or text), and the failures.
#include "ServicoNuvemTeste.h"
#include "gauges/ExcelBrProtocolo.h"
#include "gauges/Familias.h"
#include "gauges/ServicosWeb.h"
#include "platform/Exception.h"
#include "platform/Paths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace sondex {
namespace {

using gauge_sim::nuvem::Cabecalho;
using gauge_sim::nuvem::CriarServicoExcelBr;
using gauge_sim::nuvem::FalhasServico;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The account name and password contain &, < and >. In the request body they must appear as &amp;,
// &lt; and &gt;.
constexpr const char* kEnvelopeEsperado =
    R"(<?xml version="1.0" encoding="utf-8"?>)"
    R"(<soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/"><soap:Body>)"
    R"(<BuscarTanquesCevJsonAuth xmlns="http://tempuri.org/">)"
    R"(<usuario>posto&amp;1</usuario><senha>&lt;s3nha-EX&gt;</senha>)"
    R"(</BuscarTanquesCevJsonAuth></soap:Body></soap:Envelope>)";

TEST(ExcelBrSoap, AnswerEnvelopes) {
  const std::string ok =
      R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body>)"
      R"(<BuscarTanquesCevJsonAuthResponse xmlns="http://tempuri.org/">)"
      R"(<BuscarTanquesCevJsonAuthResult>[{"Posto":"A &amp; B"}]</BuscarTanquesCevJsonAuthResult>)"
      R"(</BuscarTanquesCevJsonAuthResponse></s:Body></s:Envelope>)";
  // The result element's text is extracted and its entities are unescaped, so "A &amp; B" becomes
  // "A & B".
  EXPECT_EQ(ResultadoSoapCevIntegracao(ok, "BuscarTanquesCevJsonAuth"), R"([{"Posto":"A & B"}])");

  const std::string falha =
      R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body><s:Fault>)"
      R"(<faultcode>s:Server</faultcode><faultstring>Usuário inválido</faultstring>)"
      R"(</s:Fault></s:Body></s:Envelope>)";
  // A SOAP fault arrives as ERemotableException, whose message is the faultstring.
  try {
    ResultadoSoapCevIntegracao(falha, "BuscarTanquesCevJsonAuth");
    ADD_FAILURE() << "no error";
  } catch (const ERemotableException& e) {
    EXPECT_EQ(e.Message(), "Usuário inválido");
  }
  // These are, in order: unterminated HTML, bare JSON, a response element with no result, and a
  // result element outside any envelope. Each must raise ESOAPHTTPException.
  const char* invalidas[] = {
      "<html><body>Runtime Error</body></html",
      R"({"Posto":"A"})",
      R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body>)"
      R"(<BuscarTanquesCevJsonAuthResponse xmlns="http://tempuri.org/"/></s:Body></s:Envelope>)",
      R"(<html><body><BuscarTanquesCevJsonAuthResult>[]</BuscarTanquesCevJsonAuthResult></body></html>)",
  };
  for (const char* resposta : invalidas) {
    EXPECT_THROW(ResultadoSoapCevIntegracao(resposta, "BuscarTanquesCevJsonAuth"),
                 ESOAPHTTPException)
        << resposta;
  }
}

TEST(ExcelBrEntradas, VolumeAsNumberOrText) {
  // Endereco can be a number or text, and so can VolAtual.
  const TJson tanques = ResultadoExcelBr(
      R"([{"Posto":"A","Endereco":1,"VolAtual":"1500.5"},{"Posto":"A","Endereco":"2","VolAtual":20},)"
      R"({"Posto":"A","Endereco":"3","VolAtual":"1.500,5"},{"Posto":"A","Endereco":"4","VolAtual":"cheio"}])");
  ASSERT_EQ(tanques.size(), 4u);
  const TEntradaExcelBr primeira = EntradaExcelBr(tanques[0]);
  // The numeric Endereco 1 comes back as the text "1". volAtual keeps the raw text "1500.5".
  EXPECT_EQ(primeira.endereco, "1");
  EXPECT_EQ(primeira.volAtual, "1500.5");
  EXPECT_EQ(VolumeExcelBr(primeira), 1500.5);
  EXPECT_EQ(VolumeExcelBr(EntradaExcelBr(tanques[1])), 20);
  // "1.500,5", which uses a comma as the decimal mark, is rejected just like the word "cheio".
  EXPECT_THROW(VolumeExcelBr(EntradaExcelBr(tanques[2])), EConvertError);
  EXPECT_THROW(VolumeExcelBr(EntradaExcelBr(tanques[3])), EConvertError);

  // A result that is not an array fails. So does an entry with no VolAtual, a null Posto, or an
  // entry that is an array rather than an object.
  EXPECT_THROW(ResultadoExcelBr(R"({"Posto":"A"})"), EJSONException);
  EXPECT_THROW(ResultadoExcelBr("Erro"), EJSONException);
  EXPECT_THROW(EntradaExcelBr(TJson::parse(R"({"Posto":"A","Endereco":"1"})")), EJSONException);
  EXPECT_THROW(EntradaExcelBr(TJson::parse(R"({"Posto":null,"Endereco":"1","VolAtual":1})")),
               EJSONException);
  EXPECT_THROW(EntradaExcelBr(TJson::parse(R"(["A","1",1])")), EJSONException);
}

class ExcelBrTest : public testing::ServicoNuvemTest {
protected:
  // The service account and the configuration get the same credentials. The family is looked up
  // under "EXCELBR" and connected once, and each Ler then reuses that same Contexto().
  void IniciarExcelBr(const std::vector<std::string>& medidores,
                      std::vector<gauge_sim::nuvem::PontoMedido> pontos,
                      const std::string& nomePosto) {
    Iniciar(CriarServicoExcelBr(), kEnderecoExcelBr, medidores);
    Servico().DefinirConta("posto&1", "<s3nha-EX>");
    Servico().DefinirPontos(std::move(pontos));
    Ini().WriteString("CONFIGURACAO", "USUARIO", "posto&1");
    Ini().WriteString("CONFIGURACAO", "SENHA", "<s3nha-EX>");
    Ini().WriteString("CONFIGURACAO", "NOME_POSTO", nomePosto);
    familia_ = FamiliaDoProtocolo(TabelaFamilias(), "EXCELBR");
    ASSERT_NE(familia_, nullptr);
    familia_->conectar(Contexto());
  }
  void Ler() { familia_->ler(Contexto()); }

  const TFamiliaMedidor* familia_ = nullptr;
};

TEST_F(ExcelBrTest, FiltersTheStationAndMatchesTheAddressExactly) {
  // The gauges "1", "02" and "03" get codes 11, 12 and 13. Only "02" of "POSTO A" is uploaded.
  IniciarExcelBr({"1", "02", "03"},
                 {{"01", "POSTO A", 100},
                  {"02", "POSTO A", 2000.5},
                  {"03", "POSTO B", 300},
                  {"1", "POSTO A", 0}},
                 "POSTO A");
  Ler();

  const auto recebidos = Servico().Recebidos();
  // One cycle makes exactly one POST, to the service path.
  ASSERT_EQ(recebidos.size(), 1u);
  EXPECT_EQ(recebidos[0].Metodo + " " + recebidos[0].Caminho,
            "POST /CevIntegracao.svc/ICevIntegracao");
  EXPECT_EQ(recebidos[0].Corpo, kEnvelopeEsperado);
  EXPECT_EQ(Cabecalho(recebidos[0], "SOAPAction"),
            "\"http://tempuri.org/ICevIntegracao/BuscarTanquesCevJsonAuth\"");
  EXPECT_EQ(Cabecalho(recebidos[0], "Content-Type"), "text/xml; charset=utf-8");

  const auto linhas = LinhasNovas();
  // The first two log lines are fixed. The third carries the raw JSON. After that, each entry logs
  // its station, tank and volume.
  ASSERT_GE(linhas.size(), 3u);
  EXPECT_THAT(std::vector<std::string>(linhas.begin(), linhas.begin() + 2),
              ElementsAre("Leitura de Tanques ExcelBr", "Ler Tanques"));
  EXPECT_THAT(linhas[2], HasSubstr(R"({"Posto":"POSTO A","Endereco":"01",)"));
  // "01" and "1" are logged as not located. "03" of "POSTO B" gets neither that line nor an
  // upload.
  EXPECT_THAT(std::vector<std::string>(linhas.begin() + 3, linhas.end()),
              ElementsAre("Posto IniPOSTO A", "Posto:POSTO A", "Tanque:01", "VolAtual:100.0",
                          "Tanque não localizado 01", "Posto:POSTO A", "Tanque:02",
                          "VolAtual:2000.5", "Posto:POSTO B", "Tanque:03", "VolAtual:300.0",
                          "Posto:POSTO A", "Tanque:1", "VolAtual:0.0", "Tanque não localizado 1"));
  EXPECT_THAT(
      Medidas(),
      ElementsAre(
          R"([{"TAM_CD_TANQUE":12,"TAM_VL_VOLUME":2000.5,"TAM_BL_CALCULAR_DESCARGA":true}])"));
}

TEST_F(ExcelBrTest, WithoutAStationNameEveryStationCountsAndTextVolumesAreRead) {
  IniciarExcelBr({"01"}, {{"01", "POSTO A", 100}, {"01", "POSTO B", 250.5}}, "");
  FalhasServico falhas;
  // valoresTexto makes the service send volumes as text, so "250.5" has to be parsed.
  falhas.valoresTexto = true;
  Servico().DefinirFalhas(falhas);
  Ler();
  EXPECT_THAT(LinhasNovas(), ::testing::Contains("VolAtual:250.5"));
  // With no station name, both entries for "01" upload under code 11, in the order the service
  // lists them.
  EXPECT_THAT(
      Medidas(),
      ElementsAre(
          R"([{"TAM_CD_TANQUE":11,"TAM_VL_VOLUME":100,"TAM_BL_CALCULAR_DESCARGA":true},)"
          R"({"TAM_CD_TANQUE":11,"TAM_VL_VOLUME":250.5,"TAM_BL_CALCULAR_DESCARGA":true}])"));
  // The client made at the thread's start serves every cycle.
  const TConexaoMedidor* cliente = Contexto().conexao.get();
  Ler();
  // The second Ler finds the same client object in the context.
  EXPECT_EQ(Contexto().conexao.get(), cliente);
  // Each cycle adds one upload, so two cycles give two bodies.
  EXPECT_EQ(Medidas().size(), 2u);
  // The password must not appear anywhere in the logs.
  EXPECT_EQ(TodosOsLogs().find("s3nha-EX"), std::string::npos);
}

// No gauges are listed, so the only log line is the opening one and nothing is posted.
TEST_F(ExcelBrTest, AnEmptyTankListEndsTheCycleBeforeTheCall) {
  IniciarExcelBr({}, {{"01", "POSTO A", 100}}, "");
  Ler();
  EXPECT_TRUE(Servico().Recebidos().empty());
  EXPECT_THAT(LinhasNovas(), ElementsAre("Leitura de Tanques ExcelBr"));
}

TEST_F(ExcelBrTest, FailuresEndTheCycleWithNothingSent) {
  struct Caso {
    const char* nome;
    void (*falhas)(FalhasServico&);
    int atrasoMs;
    std::string senhaServico;
    const char* mensagem;
  } casos[] = {
      {"SOAP fault", [](FalhasServico& f) { f.falhaSoap = "Serviço em manutenção"; }, 0,
       "<s3nha-EX>", "Serviço em manutenção"},
      {"wrong password", [](FalhasServico&) {}, 0, "outra", "Usuário ou senha inválidos."},
      {"not XML", [](FalhasServico& f) { f.naoXml = true; }, 0, "<s3nha-EX>", "não é XML"},
      {"no result", [](FalhasServico& f) { f.semResultado = true; }, 0, "<s3nha-EX>",
       "BuscarTanquesCevJsonAuthResult"},
      {"HTTP 500 JSON", [](FalhasServico& f) { f.status = 500; }, 0, "<s3nha-EX>", "HTTP 500"},
      {"result not JSON", [](FalhasServico& f) { f.naoJson = true; }, 0, "<s3nha-EX>",
       "lista de tanques"},
      {"no VolAtual", [](FalhasServico& f) { f.semMembros = true; }, 0, "<s3nha-EX>", "VolAtual"},
      {"slow", [](FalhasServico&) {}, 4000, "<s3nha-EX>", "Erro de comunicação"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // TearDown and SetUp run for every case, so each one starts with a new service, configuration
    // and log.
    TearDown();
    SetUp();
    IniciarExcelBr({"01"}, {{"01", "POSTO A", 100}}, "");
    // In the wrong-password case the service expects "outra", while the configuration still sends
    // the original password.
    Servico().DefinirConta("posto&1", c.senhaServico);
    FalhasServico falhas;
    c.falhas(falhas);
    Servico().DefinirFalhas(falhas);
    // Only the slow case sets a delay: 4000 ms, which is expected to surface as "Erro de
    // comunicação".
    gauge_sim::FalhasComuns atraso;
    atraso.AtrasoMs = c.atrasoMs;
    Simulador().DefinirFalhasComuns(atraso);
    try {
      Ler();
      ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
      EXPECT_THAT(e.Message(), HasSubstr(c.mensagem));
    }
    // Every failure leaves the back office with no upload.
    EXPECT_TRUE(Medidas().empty());
  }
}

TEST_F(ExcelBrTest, AnEmptyAddressKeyIsNamedInTheError) {
  IniciarExcelBr({"01"}, {{"01", "POSTO A", 100}}, "");
  // The EXCELBR address key in SondexWeb.ini is set to an empty value. With the cached client
  // dropped, the next Ler has to build a new one, and the error names the empty key.
  TIniFile(PastaConf() / "SondexWeb.ini").WriteString("ENDERECOS", "EXCELBR", "");
  Contexto().conexao.reset();
  try {
    Ler();
    ADD_FAILURE() << "no error";
  } catch (const Exception& e) {
    EXPECT_THAT(e.Message(), HasSubstr("chave EXCELBR da seção ENDERECOS"));
  }
}

} // namespace
} // namespace sondex
