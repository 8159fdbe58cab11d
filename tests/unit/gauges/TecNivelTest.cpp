// The TecNivel family: token and payload answers decoded, whole cycles against the service
// simulator over HTTPS (a fresh token before every device), and the failures that end the cycle.
#include "ServicoNuvemTeste.h"
#include "gauges/ServicosWeb.h"
#include "gauges/TecNivelProtocolo.h"
#include "platform/Exception.h"
#include "platform/Paths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace sondex {
namespace {

using gauge_sim::nuvem::Cabecalho;
using gauge_sim::nuvem::CriarServicoTecNivel;
using gauge_sim::nuvem::FalhasServico;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// TokenTecNivel gives the token member, or an empty string when the member is missing or null. It
// throws EJSONException when the body is not a JSON object.
TEST(TecNivelRespostas, TokenAndPayloadValue) {
  EXPECT_EQ(TokenTecNivel(R"({"token":"abc.def","type":"bearer"})"), "abc.def");
  EXPECT_EQ(TokenTecNivel(R"({"message":"Invalid credentials"})"), "");
  EXPECT_EQ(TokenTecNivel(R"({"token":null})"), "");
  EXPECT_THROW(TokenTecNivel("<html>502</html>"), EJSONException);
  EXPECT_THROW(TokenTecNivel(R"(["token"])"), EJSONException);

  // ValorTecNivel reads payload.value as a number or as numeric text, so "87.25" gives 87.25. Any
  // other value, a missing payload or a non-JSON body gives 0. A top level that is an array or a
  // bare number throws.
  struct Caso {
    const char* corpo;
    double valor;
  } casos[] = {
      {R"({"payload":{"value":1234.5}})", 1234.5},
      {R"({"payload":{"value":-3}})", -3},
      {R"({"payload":{"value":"87.25"}})", 87.25},
      {R"({"payload":{"value":"cheio"}})", 0},
      {R"({"payload":{"value":null}})", 0},
      {R"({"payload":{}})", 0},
      {R"({"payload":7})", 0},
      {R"({"message":"Device not found"})", 0},
      {"<html>Bad Gateway</html>", 0},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(ValorTecNivel(c.corpo), c.valor) << c.corpo;
  }
  EXPECT_THROW(ValorTecNivel(R"([{"payload":{"value":1}}])"), EJSONException);
  EXPECT_THROW(ValorTecNivel("12"), EJSONException);
}

class TecNivelTest : public testing::ServicoNuvemTest {
protected:
  // Starts the TecNivel simulator and gives it the account. The same login and password are
  // written to the configuration file so that authentication succeeds.
  void IniciarTecNivel(const std::vector<std::string>& medidores,
                       std::vector<gauge_sim::nuvem::PontoMedido> pontos) {
    Iniciar(CriarServicoTecNivel(), kEnderecoTecNivel, medidores);
    Servico().DefinirConta("posto@rede.com", "s3nha-TN");
    Servico().DefinirPontos(std::move(pontos));
    Ini().WriteString("AUTENTIFICACAO", "LOGIN", "posto@rede.com");
    Ini().WriteString("AUTENTIFICACAO", "SENHA", "s3nha-TN");
  }

  // The tokens the simulator saw on the device requests.
  std::vector<std::string> TokensUsados() {
    std::vector<std::string> tokens;
    for (const auto& r : Servico().Recebidos()) {
      if (r.Metodo == "GET") {
        tokens.push_back(Cabecalho(r, "Authorization").substr(7));
      }
    }
    return tokens;
  }
};

// Each device gets its own auth POST and then a payload GET. Device 01 reads 1500.5 and is
// uploaded. Device 02 is unknown, so it reads 0 and is not found. Device 03 reads -4, which is
// logged but still treated as not found.
TEST_F(TecNivelTest, OneTokenPerDeviceAndTheMeasuresSent) {
  IniciarTecNivel({"01", "02", "03"}, {{"01", "", 1500.5}, {"03", "", -4}});
  LeituraTanquesTecNivel(Contexto());

  const auto recebidos = Servico().Recebidos();
  std::vector<std::string> pedidos;
  for (const auto& r : recebidos) {
    pedidos.push_back(r.Metodo + " " + r.Caminho);
    EXPECT_EQ(Cabecalho(r, "Accept"), "application/json");
  }
  EXPECT_THAT(pedidos,
              ElementsAre("POST /api-v2/public/auth", "GET /api-v2/public/device/01/payloads",
                          "POST /api-v2/public/auth", "GET /api-v2/public/device/02/payloads",
                          "POST /api-v2/public/auth", "GET /api-v2/public/device/03/payloads"));
  // The auth body is a JSON object with email and password, sent as JSON.
  EXPECT_EQ(recebidos[0].Corpo, R"({"email":"posto@rede.com","password":"s3nha-TN"})");
  EXPECT_THAT(Cabecalho(recebidos[0], "Content-Type"), HasSubstr("application/json"));
  const auto tokens = TokensUsados();
  ASSERT_EQ(tokens.size(), 3u);
  // Different tokens for the first two devices show that a new token is fetched for each device
  // rather than reused.
  EXPECT_NE(tokens[0], tokens[1]);

  const std::string base = EnderecoServico();
  const auto linhas = LinhasNovas();
  ASSERT_GT(linhas.size(), 2u);
  // From the third new line on, token answers are logged with the token masked as "****".
  EXPECT_THAT(
      std::vector<std::string>(linhas.begin() + 2, linhas.end()),
      ElementsAre(
          "[Envio]01", R"(Retorno TecNível - GetToken - {"token":"****","type":"bearer"})",
          "TecNivel - Pacote Envio: " + base + "/api-v2/public/device/01/payloads",
          R"(Retorno TecNivel - {"device":"01","payload":{"value":1500.5,"unit":"L","createdAt":"2026-12-12T10:00:00Z"}})",
          "Medida1500,5", "TANQUE 01 VOLUME: 1500,5", "[Envio]02",
          R"(Retorno TecNível - GetToken - {"token":"****","type":"bearer"})",
          "TecNivel - Pacote Envio: " + base + "/api-v2/public/device/02/payloads",
          R"(Retorno TecNivel - {"message":"Device not found"})", "Medida0",
          "Medida não encontrada", "[Envio]03",
          R"(Retorno TecNível - GetToken - {"token":"****","type":"bearer"})",
          "TecNivel - Pacote Envio: " + base + "/api-v2/public/device/03/payloads",
          R"(Retorno TecNivel - {"device":"03","payload":{"value":-4.0,"unit":"L","createdAt":"2026-12-12T10:00:00Z"}})",
          "Medida-4", "Medida não encontrada"));
  EXPECT_THAT(
      Medidas(),
      ElementsAre(
          R"([{"TAM_CD_TANQUE":11,"TAM_VL_VOLUME":1500.5,"TAM_BL_CALCULAR_DESCARGA":true}])"));
  // Neither any token used nor the password may appear in any log.
  const std::string logs = TodosOsLogs();
  for (const auto& token : tokens) {
    EXPECT_EQ(logs.find(token), std::string::npos) << "token in a log";
  }
  EXPECT_EQ(logs.find("s3nha-TN"), std::string::npos);
}

// Deleting LOGIN makes the reader write it back empty and log the message once per device, so
// twice for two devices. Each auth request then sends an empty email.
TEST_F(TecNivelTest, MissingLoginIsWrittenAndTheMessageComesBeforeEveryToken) {
  IniciarTecNivel({"01", "02"}, {{"01", "", 10}, {"02", "", 20}});
  Ini().DeleteKey("AUTENTIFICACAO", "LOGIN");
  LeituraTanquesTecNivel(Contexto());

  EXPECT_TRUE(Ini().ValueExists("AUTENTIFICACAO", "LOGIN"));
  EXPECT_EQ(Ini().ReadString("AUTENTIFICACAO", "SENHA", ""), "s3nha-TN");
  int mensagens = 0;
  for (const auto& l : LinhasNovas()) {
    mensagens += l == "Login ou senha não preenchidos no Service.Ini!" ? 1 : 0;
  }
  EXPECT_EQ(mensagens, 2);
  // The rejected login is not noticed: the device answers 401 and nothing is found.
  const auto recebidos = Servico().Recebidos();
  // There are two devices with one auth and one payload request each. The failed login does not
  // stop the device request.
  ASSERT_EQ(recebidos.size(), 4u);
  EXPECT_EQ(recebidos[0].Corpo, R"({"email":"","password":"s3nha-TN"})");
  // "Bearer " and the empty token (the server drops the trailing blank).
  EXPECT_EQ(Cabecalho(recebidos[1], "Authorization"), "Bearer");
  EXPECT_TRUE(Medidas().empty());
}

// The three failures end with different messages: a 500 gives the spelling without an accent, a
// slow token gives the one with an accent, and a token that is not JSON gives a message about the
// JSON object.
TEST_F(TecNivelTest, FailuresEndTheCycleWithTheirOwnSpelling) {
  struct Caso {
    const char* nome;
    void (*falhas)(FalhasServico&);
    int atrasoMs;
    const char* mensagem;
  } casos[] = {
      {"500", [](FalhasServico& f) { f.status = 500; }, 0,
       "Nao foi possivel capturar os dados da TecNivel."},
      {"token not JSON", [](FalhasServico& f) { f.naoJson = true; }, 0, "objeto JSON"},
      {"slow token", [](FalhasServico&) {}, 4000,
       "Nao foi possivel capturar os dados da TecNível."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TearDown();
    SetUp();
    IniciarTecNivel({"01"}, {{"01", "", 10}});
    FalhasServico falhas;
    c.falhas(falhas);
    Servico().DefinirFalhas(falhas);
    gauge_sim::FalhasComuns atraso;
    atraso.AtrasoMs = c.atrasoMs;
    Simulador().DefinirFalhasComuns(atraso);
    try {
      LeituraTanquesTecNivel(Contexto());
      ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message().find(c.mensagem) != std::string::npos, true) << e.Message();
    }
    EXPECT_TRUE(Medidas().empty());
  }
}

// Without payload.value each device reads 0, which counts as not found. Both auth and payload
// pairs are still sent, and nothing is uploaded.
TEST_F(TecNivelTest, APayloadWithoutValueReadsAsNothingAndTheCycleGoesOn) {
  IniciarTecNivel({"01", "02"}, {{"01", "", 10}, {"02", "", 20}});
  FalhasServico falhas;
  falhas.semMembros = true;
  Servico().DefinirFalhas(falhas);
  LeituraTanquesTecNivel(Contexto());
  EXPECT_EQ(LinhasNovas().back(), "Medida não encontrada");
  EXPECT_EQ(Servico().Recebidos().size(), 4u);
  EXPECT_TRUE(Medidas().empty());
}

} // namespace
} // namespace sondex
