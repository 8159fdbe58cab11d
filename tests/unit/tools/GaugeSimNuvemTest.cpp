// The gauge simulator's web-service modules (NKL, TecNivel, ExcelBr): their configuration lines and
// what each service checks before it answers.
#include "Configuracao.h"
#include "modulos/Nuvem.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

namespace sondex {
namespace {

using namespace gauge_sim;
using namespace gauge_sim::nuvem;

// Drives the web-service simulator modules by calling their HTTP handler directly with built
// requests, with no socket involved. Configurar passes each line of a configuration text to the
// module's own line reader, and mistakes come out as runtime_error. The tests cover the first
// module's point and account lines and its Basic authorization. They also cover a second module's
// login, where a POST with the right e-mail and password returns a token that a later Bearer
// request must carry. Finally, they cover the SOAP module's checks of the action header and the
// request namespace, and a configured fault text.
void Configurar(ModuloServico& modulo, std::string_view texto) {
  LerTextoConfiguracao(texto, [&](const LinhaConfiguracao& l) { return modulo.LerLinha(l); });
}

// Builds a request from a method, a path, optional header pairs and an optional body; by default
// there are no headers and the body is empty.
PedidoHttp Pedido(std::string metodo, std::string caminho,
                  std::vector<std::pair<std::string, std::string>> cabecalhos = {},
                  std::string corpo = {}) {
  PedidoHttp p;
  p.Metodo = std::move(metodo);
  p.Caminho = std::move(caminho);
  p.Cabecalhos = std::move(cabecalhos);
  p.Corpo = std::move(corpo);
  return p;
}

TEST(GaugeSimNuvem, ConfigurationLinesAndTheirMistakes) {
  auto nkl = CriarServicoNKL();
  Configurar(*nkl, "account user=posto password=segredo\n"
                   "point 007 value=8502.5 group=Matriz\n"
                   "point 3 value=10 group=Filial\n"
                   "fault string-values\n");
  // A lowercase header name is accepted here.
  const RespostaHttp r = nkl->AtenderHttp(Pedido(
      "GET", "/api/external/plantas", {{"authorization", "Basic " + Base64("posto:segredo")}}));
  EXPECT_EQ(r.Status, 200);
  const auto plantas = nlohmann::json::parse(r.Corpo);
  // The two points have different groups, so they come back as two plants. The plant of the first
  // point comes first, and with string-values its point keeps the serial 007 with its zeros and
  // gives the value as the string "8502.5".
  ASSERT_EQ(plantas.size(), 2u);
  EXPECT_EQ(plantas[0]["name"], "Matriz");
  EXPECT_EQ(plantas[0]["indicators"][0]["deviceSerialNumber"], "007");
  EXPECT_EQ(plantas[0]["indicators"][0]["deviceValue"], "8502.5");

  // Each line breaks one rule: an unknown point key, a non-numeric value, an unknown account key,
  // an unknown fault, or an unknown keyword. Each line is tried on a new module.
  for (const char* errado : {"point 1 volume=3\n", "point 1 value=abc\n", "account name=x\n",
                             "fault overheat\n", "tank 01\n"}) {
    auto modulo = CriarServicoNKL();
    EXPECT_THROW(Configurar(*modulo, errado), std::runtime_error) << errado;
  }
  // Checks the encoder used for the Basic credentials against a known pair of input and output.
  EXPECT_EQ(Base64("Aladdin:open sesame"), "QWxhZGRpbjpvcGVuIHNlc2FtZQ==");
}

TEST(GaugeSimNuvem, EachServiceChecksItsCredentials) {
  auto nkl = CriarServicoNKL();
  nkl->DefinirConta("posto", "segredo");
  // A wrong password gives 401.
  EXPECT_EQ(nkl->AtenderHttp(Pedido("GET", "/api/external/plantas",
                                    {{"Authorization", "Basic " + Base64("posto:outro")}}))
                .Status,
            401);

  auto tecnivel = CriarServicoTecNivel();
  tecnivel->DefinirConta("a@b.c", "segredo");
  tecnivel->DefinirPontos({{"01", "", 5}});
  const std::string dispositivo = "/api-v2/public/device/01/payloads";
  // A bearer value that was never issued is refused with 401, and so is a login with the wrong
  // password.
  EXPECT_EQ(
      tecnivel->AtenderHttp(Pedido("GET", dispositivo, {{"Authorization", "Bearer x"}})).Status,
      401);
  EXPECT_EQ(tecnivel
                ->AtenderHttp(Pedido("POST", "/api-v2/public/auth", {},
                                     R"({"email":"a@b.c","password":"errada"})"))
                .Status,
            401);
  // The login answers with a JSON token, which the device request must then carry after "Bearer ".
  const RespostaHttp token = tecnivel->AtenderHttp(
      Pedido("POST", "/api-v2/public/auth", {}, R"({"email":"a@b.c","password":"segredo"})"));
  ASSERT_EQ(token.Status, 200);
  const std::string bearer = nlohmann::json::parse(token.Corpo)["token"];
  const RespostaHttp valor =
      tecnivel->AtenderHttp(Pedido("GET", dispositivo, {{"Authorization", "Bearer " + bearer}}));
  EXPECT_EQ(valor.Status, 200);
  EXPECT_EQ(nlohmann::json::parse(valor.Corpo)["payload"]["value"], 5);
  // All four requests are recorded, including the two that were refused.
  EXPECT_EQ(tecnivel->Recebidos().size(), 4u);
}

TEST(GaugeSimNuvem, TheSoapServiceChecksActionAndEnvelope) {
  auto excelbr = CriarServicoExcelBr();
  const std::string caminho = "/CevIntegracao.svc/ICevIntegracao";
  const std::string envelope =
      R"(<?xml version="1.0"?><soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/">)"
      R"(<soap:Body><BuscarTanquesCevJsonAuth xmlns="http://tempuri.org/"><usuario></usuario>)"
      R"(<senha></senha></BuscarTanquesCevJsonAuth></soap:Body></soap:Envelope>)";
  // The action value keeps its surrounding double quotes, as the header is sent.
  const std::string acao = "\"http://tempuri.org/ICevIntegracao/BuscarTanquesCevJsonAuth\"";
  const std::pair<std::string, std::string> xml = {"Content-Type", "text/xml; charset=utf-8"};

  const RespostaHttp certa =
      excelbr->AtenderHttp(Pedido("POST", caminho, {xml, {"SOAPAction", acao}}, envelope));
  EXPECT_EQ(certa.Status, 200);
  // No tanks are configured, so the result holds an empty JSON list.
  EXPECT_NE(certa.Corpo.find("<BuscarTanquesCevJsonAuthResult>[]</"), std::string::npos)
      << certa.Corpo;

  // Without the action header the answer is 500, with ActionNotSupported in the body.
  const RespostaHttp semAcao = excelbr->AtenderHttp(Pedido("POST", caminho, {xml}, envelope));
  EXPECT_EQ(semAcao.Status, 500);
  EXPECT_NE(semAcao.Corpo.find("ActionNotSupported"), std::string::npos);

  std::string outroNamespace = envelope;
  // Nineteen is the length of the namespace being replaced, and the replacement has the same
  // length. A request in the other namespace gets a SOAP fault.
  outroNamespace.replace(outroNamespace.find("http://tempuri.org/"), 19, "http://exemplo.org/");
  const RespostaHttp errado =
      excelbr->AtenderHttp(Pedido("POST", caminho, {xml, {"SOAPAction", acao}}, outroNamespace));
  EXPECT_EQ(errado.Status, 500);
  EXPECT_NE(errado.Corpo.find("<faultstring>"), std::string::npos);

  // A configured fault text makes the otherwise correct request fail with 500, and the text is
  // returned as the fault string.
  excelbr->DefinirFalhas({.falhaSoap = "Serviço parado"});
  const RespostaHttp falha =
      excelbr->AtenderHttp(Pedido("POST", caminho, {xml, {"SOAPAction", acao}}, envelope));
  EXPECT_EQ(falha.Status, 500);
  EXPECT_NE(falha.Corpo.find("<faultstring>Serviço parado</faultstring>"), std::string::npos);
}

} // namespace
} // namespace sondex
