// The access token: the station's token text, the bootstrap of its codes, the access-token
// exchange and its renewal.
#include "backoffice/JsonToken.h"

#include "backoffice/udm_veeder.h"
#include "platform/Paths.h"
#include "support/BackOfficeSupport.h"
#include "support/FusoHorario.h"

#include <gtest/gtest.h>

namespace sondex {
namespace {

// The empty token already writes TOK_FL_LOG as "N". The text follows a fixed member order, not the
// order of assignment. The zero unidade_negocio is left out, and servidor_perfil, db and
// nome_usuario do not appear even when they are set.
TEST(TJsonToken, TextHoldsOnlyTheMembersThatAreSetInTheirOrder) {
  TJsonToken t;
  EXPECT_EQ(t.ToString(), R"({"TOK_FL_LOG":"N"})");
  t.usuario = 5;
  t.unidade_negocio = 0;
  t.timezone_offset = "+0000";
  t.rede = 2;
  t.perfil = 3;
  // depuracao turns TOK_FL_LOG from "N" into "S".
  t.depuracao = true;
  t.maquina = 4;
  t.origemAuditoria = "L";
  t.refresh_token = "r";
  t.servidor_perfil = 8;
  t.db = 9;
  t.nome_usuario = "fulano";
  EXPECT_EQ(t.ToString(), R"({"TOK_CD_USUARIO":5,"TOK_DS_TIMEZONE_OFFSET":"+0000","TOK_CD_REDE":2,)"
                          R"("TOK_CD_PERFIL":3,"TOK_FL_LOG":"S","TOK_CD_MAQUINA":4,)"
                          R"("ORIGEM_AUDITORIA":"L","TOK_DS_REFRESH_TOKEN":"r"})");
  // TextoDeslocamento takes minutes east of UTC and writes a sign, two-digit hours and two-digit
  // minutes. For example, -180 gives "-0300" and 330 gives "+0530". Zero carries a plus sign, and
  // an offset under an hour keeps its minus: -30 gives "-0030".
  EXPECT_EQ(TextoDeslocamento(-180), "-0300");
  EXPECT_EQ(TextoDeslocamento(330), "+0530");
  EXPECT_EQ(TextoDeslocamento(0), "+0000");
  EXPECT_EQ(TextoDeslocamento(-30), "-0030");
}

class AccessTokenTest : public testing::BackOfficeTest {};

TEST_F(AccessTokenTest, TokenTextBeforeAndAfterTheBootstrap) {
  // This zone is what fills TOK_DS_TIMEZONE_OFFSET with "-0300" in both token texts checked below.
  testing::FusoHorario fuso("America/Sao_Paulo"); // the station's zone: UTC-3
  IniciarSimulador();
  auto dm = CriarModulo();
  // Before the bootstrap: a 401 still asks for an access token, with the bare token text.
  std::string retorno;
  // With no refresh token, the simulator refuses the exchange that follows the 401, so Requisitar
  // raises instead of returning false.
  try {
    dm->JsonConnection1.Requisitar("{}", "TANQUE", "CONSULTAR", retorno);
    FAIL() << "the simulator refuses a token without refresh token";
  } catch (const GeneralError& e) {
    EXPECT_EQ(e.Message(), "Token de atualização inválido.");
  }
  // Before montaToken, only the offset and the log flag are set.
  const std::string antes = R"({"TOK_DS_TIMEZONE_OFFSET":"-0300","TOK_FL_LOG":"N"})";
  EXPECT_EQ(dm->JsonConnection1.Token()->ToString(), antes);
  const auto pedidos = sim_->RequisicoesPara("/access_token");
  ASSERT_EQ(pedidos.size(), 1u);
  // The exchange sends the whole token text as its code parameter.
  EXPECT_EQ(pedidos[0].Parametro("code"), antes);
  // The first query goes out without Authorization, because no access token has been obtained yet.
  EXPECT_FALSE(sim_->RequisicoesPara("/TANQUE/CONSULTAR")[0].TemCabecalho("Authorization"));

  TIniFile veeder(ArquivoConfiguracaoVeeder());
  veeder.WriteString("CONFIGURACAO", "UNIDADE_NEGOCIO", "42");
  // montaToken posts the business unit from the Veeder file to TALVORA_PDV/TOKEN_PDV and copies
  // the returned codes into the connection's token.
  montaToken(veeder, *dm);
  EXPECT_EQ(dm->JsonConnection1.Token()->ToString(),
            R"({"TOK_CD_USUARIO":501,"TOK_CD_UNIDADE_NEGOCIO":42,"TOK_DS_TIMEZONE_OFFSET":"-0300",)"
            R"("TOK_CD_REDE":11,"TOK_CD_PERFIL":3,"TOK_FL_LOG":"N","ORIGEM_AUDITORIA":"L",)"
            R"("TOK_DS_REFRESH_TOKEN":"refresh-7f3a"})");
  const TRequisicaoRecebida bootstrap = sim_->RequisicoesPara("/TALVORA_PDV/TOKEN_PDV").at(0);
  EXPECT_EQ(bootstrap.Corpo, R"({"UNIDADE_NEGOCIO":42})");
  // The bootstrap is sent with servidorPerfil 0 and no db header. After it, servidor_perfil is 2
  // and db is 9, yet neither shows in the token text.
  EXPECT_EQ(bootstrap.Cabecalho("servidorPerfil"), "0");
  EXPECT_FALSE(bootstrap.TemCabecalho("db"));
  EXPECT_FALSE(bootstrap.TemCabecalho("Authorization"));
  EXPECT_EQ(dm->JsonConnection1.Token()->servidor_perfil, 2);
  EXPECT_EQ(dm->JsonConnection1.Token()->db, 9);
}

TEST_F(AccessTokenTest, BootstrapFailuresRaiseAndResetTheBusinessUnit) {
  IniciarSimulador();
  TIniFile veeder(ArquivoConfiguracaoVeeder());
  // A business unit that is not a number is sent as 0, and the 77 set on the token is reset to 0
  // by the rejected bootstrap.
  veeder.WriteString("CONFIGURACAO", "UNIDADE_NEGOCIO", "não é número");
  auto dm = CriarModulo();
  dm->JsonConnection1.Token()->unidade_negocio = 77;
  // A reply with RET 5 makes montaToken raise with the raw reply body as the message.
  sim_->Programar("/TALVORA_PDV/TOKEN_PDV", {200, R"({"RET":5,"MEN":"Recusado"})"});
  try {
    montaToken(veeder, *dm);
    FAIL();
  } catch (const GeneralError& e) {
    EXPECT_EQ(e.Message(), R"({"RET":5,"MEN":"Recusado"})");
  }
  EXPECT_EQ(dm->JsonConnection1.Token()->unidade_negocio, 0);
  EXPECT_EQ(sim_->RequisicoesPara("/TALVORA_PDV/TOKEN_PDV").at(0).Corpo,
            R"({"UNIDADE_NEGOCIO":0})");

  // A reported rejection goes through the module's error handler: log and restart.
  EXPECT_THROW(montaToken(veeder, *dm), ProcessRestartRequested);
  // The restart is requested after this message reaches the log.
  EXPECT_NE(TodosOsLogs().find("Unidade de negócio não encontrada."), std::string::npos);

  // A reply without one of the codes stops the copying there.
  veeder.WriteInteger("CONFIGURACAO", "UNIDADE_NEGOCIO", 42);
  // The reply lacks TOK_CD_USUARIO, so rede and unidade_negocio are copied before the lookup
  // fails, and refresh_token stays empty.
  sim_->Programar("/TALVORA_PDV/TOKEN_PDV",
                  {200, R"({"RET":0,"TOK_CD_REDE":4,"TOK_CD_UNIDADE_NEGOCIO":42})"});
  try {
    montaToken(veeder, *dm);
    FAIL();
  } catch (const EJSONException& e) {
    EXPECT_EQ(e.Message(), "Value 'TOK_CD_USUARIO' not found");
  }
  EXPECT_EQ(dm->JsonConnection1.Token()->rede, 4);
  EXPECT_EQ(dm->JsonConnection1.Token()->unidade_negocio, 42);
  EXPECT_TRUE(dm->JsonConnection1.Token()->refresh_token.empty());

  // With no global module, the one-argument montaToken raises GeneralError.
  dm_veeder = nullptr;
  EXPECT_THROW(montaToken(veeder), GeneralError);
}

// Clock().Avancar takes milliseconds. At 3570 s the first token is still reused, and one
// millisecond later a second exchange happens: the token is dropped 30 seconds before its lifetime
// ends.
TEST_F(AccessTokenTest, AccessTokenIsUsedUntilThirtySecondsBeforeItExpires) {
  IniciarSimulador();
  auto dm = CriarModuloComToken();
  dm->ConsultarTanques();
  EXPECT_EQ(sim_->RequisicoesPara("/access_token").size(), 1u);
  Clock().Avancar(3570 * 1000);
  dm->ConsultarTanques();
  EXPECT_EQ(sim_->RequisicoesPara("/access_token").size(), 1u);
  Clock().Avancar(1);
  dm->ConsultarTanques();
  EXPECT_EQ(sim_->RequisicoesPara("/access_token").size(), 2u);
  const auto consultas = sim_->RequisicoesPara("/TANQUE/CONSULTAR");
  // The query after the renewal carries the newest token as Bearer.
  EXPECT_EQ(consultas.back().Cabecalho("Authorization"), "Bearer " + sim_->UltimoToken());
}

TEST_F(AccessTokenTest, WithoutExpiresInEveryRequestAsksForANewToken) {
  TOpcoesSimulador opcoes;
  // An ExpiresIn of -1 leaves expires_in out of the reply. The stored lifetime is then 0, so every
  // request exchanges again.
  opcoes.ExpiresIn = -1;
  IniciarSimulador(opcoes);
  auto dm = CriarModuloComToken();
  dm->ConsultarTanques();
  dm->ConsultarTanques();
  EXPECT_EQ(sim_->RequisicoesPara("/access_token").size(), 2u);
  EXPECT_EQ(dm->JsonConnection1.Token()->access_token.FExpiresIn, 0);
}

TEST_F(AccessTokenTest, LifetimesOutOfRangeAreKeptWithinZeroAndAYear) {
  struct Caso {
    const char* expiresIn;
    std::int32_t guardado;
  };
  // Lifetimes are clamped to between 0 and one year (31536000 s), and a quoted number is read as a
  // number. INT32_MIN and -5 give 0, "600" gives 600, and INT32_MAX gives the year.
  const Caso casos[] = {
      {"-2147483648", 0}, {"-5", 0}, {"\"600\"", 600}, {"2147483647", 365 * 24 * 3600}};
  IniciarSimulador();
  auto dm = CriarModuloComToken();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.expiresIn);
    sim_->Programar("/access_token",
                    {200, std::string(R"({"access_token":"x","expires_in":)") + c.expiresIn + "}"});
    const TAccessToken token = dm->JsonConnection1.ObterAccessToken();
    EXPECT_EQ(token.FExpiresIn, c.guardado);
    // FValidoAte is now plus the lifetime minus 30 s, counted in 64 bits. A lifetime of 0 gives
    // now minus 30 s, which is already expired.
    EXPECT_EQ(token.FValidoAte, Now().IncSecond(std::int64_t{c.guardado} - 30));
  }
}

TEST_F(AccessTokenTest, TokenReplyWithoutATokenIsAskedAgainABoundedNumberOfTimes) {
  IniciarSimulador();
  auto dm = CriarModuloComToken();
  // Ten replies without access_token are queued, but only four are asked for. The exchange then
  // raises with the last body, and the tank query is never sent.
  for (int i = 0; i < 10; ++i) {
    sim_->Programar("/access_token", {200, R"({"token_type":"bearer"})"});
  }
  try {
    dm->ConsultarTanques();
    FAIL();
  } catch (const GeneralError& e) {
    EXPECT_EQ(e.Message(), R"({"token_type":"bearer"})");
  }
  EXPECT_EQ(sim_->RequisicoesPara("/access_token").size(), 4u);
  EXPECT_TRUE(sim_->RequisicoesPara("/TANQUE/CONSULTAR").empty());
}

TEST_F(AccessTokenTest, TransportErrorsDuringTheExchangeAreRetriedThenRaisedPlain) {
  IniciarSimulador();
  auto dm = CriarModuloComToken();
  TRespostaProgramada queda{200, R"({"access_token":"x","expires_in":3600})"};
  queda.Derrubar = true;
  // One dropped exchange is retried after a single 1000 ms sleep, and the query then goes through.
  sim_->Programar("/access_token", queda);
  dm->ConsultarTanques();
  EXPECT_EQ(Clock().Sonos(), (std::vector<std::int64_t>{1000}));
  EXPECT_EQ(sim_->RequisicoesPara("/TANQUE/CONSULTAR").size(), 1u);

  // After the tokens are invalidated, four queued drops make the exchange fail. It surfaces as a
  // plain Exception, not as the REST client's error class.
  sim_->InvalidarTokens();
  for (int i = 0; i < 4; ++i) {
    sim_->Programar("/access_token", queda);
  }
  try {
    dm->ConsultarTanques();
    FAIL();
  } catch (const ERESTClientError&) {
    FAIL() << "the exchange must raise a plain exception";
  } catch (const GeneralError& e) {
    EXPECT_EQ(e.ClassName(), "Exception");
  }
}

} // namespace
} // namespace sondex
