// The NKL family: the plant list decoded, whole cycles against the service simulator over HTTPS,
// the account keys, and every failure ending the cycle with nothing sent.
#include "ServicoNuvemTeste.h"
#include "gauges/NKLProtocolo.h"
#include "gauges/ServicosWeb.h"
#include "platform/Exception.h"
#include "platform/Paths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace sondex {
namespace {

using gauge_sim::nuvem::CriarServicoNKL;
using gauge_sim::nuvem::FalhasServico;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// ValorNKL scans every plant's indicators, and the last indicator whose serial equals the tank
// wins. With 100 and then 200 for serial 7, the result is 200. Serials compare as integers, so the
// text "007" and the number 3 both match. No match, or an empty array, gives 0.
TEST(ValorNKL, PicksTheLastMatchingIndicatorOfTheWholeList) {
  struct Caso {
    const char* nome;
    const char* corpo;
    int tanque;
    double esperado;
  } casos[] = {
      {"later plant wins",
       R"([{"indicators":[{"deviceSerialNumber":"7","deviceValue":100}]},
           {"indicators":[{"deviceSerialNumber":"7","deviceValue":200}]}])",
       7, 200},
      {"007 is 7", R"([{"indicators":[{"deviceSerialNumber":"007","deviceValue":1.5}]}])", 7, 1.5},
      {"numeric serial", R"([{"indicators":[{"deviceSerialNumber":3,"deviceValue":9}]}])", 3, 9},
      {"no match", R"([{"indicators":[{"deviceSerialNumber":"8","deviceValue":9}]}])", 7, 0},
      {"empty list", "[]", 7, 0},
      {"value of a non-matching indicator is not read",
       R"([{"indicators":[{"deviceSerialNumber":"8"},{"deviceSerialNumber":"7","deviceValue":-2}]}])",
       7, -2},
  };
  // In the last case the serial-8 indicator has no deviceValue and still causes no error, so the
  // value is only required on the indicator that matches.
  for (const Caso& c : casos) {
    EXPECT_EQ(ValorNKL(c.corpo, c.tanque), c.esperado) << c.nome;
  }
}

// Each body must raise Exception for tank 7. The cases are a top level that is not an array, a
// plant whose indicators are missing or not an array, and an indicator whose serial is missing,
// null or not an integer. A matching indicator whose deviceValue is missing, text or null also
// raises. The serial check runs on every indicator, so "A7" fails even though it could never
// match.
TEST(ValorNKL, RejectsBodiesItCannotRead) {
  const char* corpos[] = {
      "<html>Service Unavailable</html>",
      R"({"indicators":[]})",
      R"([{"name":"no indicators"}])",
      R"([{"indicators":{"deviceSerialNumber":"7"}}])",
      R"([{"indicators":[{"deviceValue":1}]}])",
      R"([{"indicators":[{"deviceSerialNumber":"A7","deviceValue":1}]}])", // never matches, still
      R"([{"indicators":[{"deviceSerialNumber":"7.5","deviceValue":1}]}])",
      R"([{"indicators":[{"deviceSerialNumber":null,"deviceValue":1}]}])",
      R"([{"indicators":[{"deviceSerialNumber":"7"}]}])",
      R"([{"indicators":[{"deviceSerialNumber":"7","deviceValue":"12.5"}]}])",
      R"([{"indicators":[{"deviceSerialNumber":"7","deviceValue":null}]}])",
      R"([[{"deviceSerialNumber":"7","deviceValue":1}]])",
  };
  for (const char* corpo : corpos) {
    EXPECT_THROW(ValorNKL(corpo, 7), Exception) << corpo;
  }
}

class NKLTest : public testing::ServicoNuvemTest {
protected:
  // Sets the same account on the simulated service and under AUTENTIFICACAO in the configuration
  // file, so the credentials the reader sends are the ones the service accepts. Gauges become
  // tanks 11, 12 and so on, in the order given.
  void IniciarNKL(const std::vector<std::string>& medidores,
                  std::vector<gauge_sim::nuvem::PontoMedido> pontos) {
    Iniciar(CriarServicoNKL(), kEnderecoNKL, medidores);
    Servico().DefinirConta("posto@rede", "s3nha-NKL");
    Servico().DefinirPontos(std::move(pontos));
    Ini().WriteString("AUTENTIFICACAO", "LOGIN", "posto@rede");
    Ini().WriteString("AUTENTIFICACAO", "SENHA", "s3nha-NKL");
  }
};

// Gauge "01" has points in two plants, so the later Filial value of 4100,25 is used rather than
// 4000. "007" matches gauge 7. Gauge 3 reads 0 and gauge 9 has no point; both are logged as not
// found and left out of the upload.
TEST_F(NKLTest, ReadsEveryTankWithItsOwnRequestAndSendsTheMeasures) {
  IniciarNKL({"01", "7", "3", "9"}, {{"01", "Matriz", 4000},
                                     {"007", "Matriz", 8502.5},
                                     {"01", "Filial", 4100.25},
                                     {"3", "Filial", 0}});
  LeituraTanquesNKL(Contexto());

  const auto recebidos = Servico().Recebidos();
  // There is one GET per tank, four in all, even though every request asks for the same plant
  // list.
  ASSERT_EQ(recebidos.size(), 4u);
  for (const auto& r : recebidos) {
    EXPECT_EQ(r.Metodo + " " + r.Caminho, "GET /api/external/plantas");
    // Basic authorization carries base64 of login, a colon and the password.
    EXPECT_EQ(gauge_sim::nuvem::Cabecalho(r, "Authorization"),
              "Basic " + gauge_sim::nuvem::Base64("posto@rede:s3nha-NKL"));
  }
  const auto linhas = LinhasNovas();
  ASSERT_GE(linhas.size(), 2u);
  // The title comes first. The second line is not compared, and the "Retorno NKL - " echoes are
  // filtered out so that only the per-tank decisions remain.
  EXPECT_EQ(linhas[0], "Leitura de Tanques NKL");
  std::vector<std::string> semRetornos;
  for (std::size_t i = 2; i < linhas.size(); ++i) {
    if (!linhas[i].starts_with("Retorno NKL - ")) {
      semRetornos.push_back(linhas[i]);
    }
  }
  EXPECT_THAT(semRetornos,
              ElementsAre("[Envio]01", "Medida4100,25", "TANQUE 01 VOLUME: 4100,25", "[Envio]7",
                          "Medida8502,5", "TANQUE 7 VOLUME: 8502,5", "[Envio]3", "Medida0",
                          "Medida não encontrada", "[Envio]9", "Medida0", "Medida não encontrada"));
  // The found tanks go in a single upload. Tank 7 gets code 12 because it is the second gauge in
  // the list. The log uses a decimal comma, while the JSON uses a point.
  EXPECT_THAT(
      Medidas(),
      ElementsAre(
          R"([{"TAM_CD_TANQUE":11,"TAM_VL_VOLUME":4100.25,"TAM_BL_CALCULAR_DESCARGA":true},)"
          R"({"TAM_CD_TANQUE":12,"TAM_VL_VOLUME":8502.5,"TAM_BL_CALCULAR_DESCARGA":true}])"));
}

// The only point belongs to gauge 02, so gauge 01 finds nothing and no upload is made at all.
TEST_F(NKLTest, NothingFoundSendsNothing) {
  IniciarNKL({"01"}, {{"02", "Matriz", 10}});
  LeituraTanquesNKL(Contexto());
  EXPECT_TRUE(Medidas().empty());
  EXPECT_THAT(LinhasNovas().back(), "Medida não encontrada");
}

// A missing key is written back as an empty string, and the request still goes out with that empty
// part. With only the login present, the Basic credential is the login followed by a colon and
// nothing after it.
TEST_F(NKLTest, MissingAccountKeysAreWrittenBackAndTheRequestStillGoesOut) {
  struct Caso {
    const char* login; // nullptr: key missing
    const char* senha;
    const char* contaEnviada;
  } casos[] = {
      {"posto@rede", nullptr, "posto@rede:"},
      {nullptr, "s3nha-NKL", ":s3nha-NKL"},
      {nullptr, nullptr, ":"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.contaEnviada);
    // A full TearDown and SetUp gives each case a fresh back office and simulator. Iniciar is
    // called directly, rather than IniciarNKL, so the keys can be left unwritten.
    TearDown();
    SetUp();
    Iniciar(CriarServicoNKL(), kEnderecoNKL, {"01"});
    // The service account takes the same possibly empty values, so the request is accepted. Point
    // "1" then matches gauge 01, and exactly one upload follows.
    Servico().DefinirConta(c.login ? c.login : "", c.senha ? c.senha : "");
    Servico().DefinirPontos({{"1", "Matriz", 50}});
    if (c.login != nullptr) {
      Ini().WriteString("AUTENTIFICACAO", "LOGIN", c.login);
    }
    if (c.senha != nullptr) {
      Ini().WriteString("AUTENTIFICACAO", "SENHA", c.senha);
    }
    LeituraTanquesNKL(Contexto());

    // The message is expected as the fourth new log line; at() fails the test if there are fewer
    // lines.
    EXPECT_EQ(LinhasNovas().at(3), "Login ou senha não preenchidos no Service.Ini!");
    EXPECT_TRUE(Ini().ValueExists("AUTENTIFICACAO", "LOGIN"));
    EXPECT_TRUE(Ini().ValueExists("AUTENTIFICACAO", "SENHA"));
    EXPECT_EQ(Ini().ReadString("AUTENTIFICACAO", "LOGIN", "?"), c.login ? c.login : "");
    EXPECT_EQ(Ini().ReadString("AUTENTIFICACAO", "SENHA", "?"), c.senha ? c.senha : "");
    ASSERT_EQ(Servico().Recebidos().size(), 1u);
    EXPECT_EQ(gauge_sim::nuvem::Cabecalho(Servico().Recebidos()[0], "Authorization"),
              "Basic " + gauge_sim::nuvem::Base64(c.contaEnviada));
    EXPECT_EQ(Medidas().size(), 1u);
  }
}

// Each case injects one fault into a two-tank cycle. The whole call must throw, with the listed
// text in its message, and nothing may be uploaded. The 4000 ms delay is longer than the 1500 ms
// timeout that the fixture's SetUp sets.
TEST_F(NKLTest, EveryFailureEndsTheCycleWithNothingSent) {
  struct Caso {
    const char* nome;
    // Capture-less lambdas convert to this plain function pointer.
    void (*falhas)(FalhasServico&);
    int atrasoMs;
    const char* mensagem; // a part of the error's message
  } casos[] = {
      {"401", [](FalhasServico& f) { f.status = 401; }, 0, "lista de plantas"},
      {"500", [](FalhasServico& f) { f.status = 500; }, 0, "lista de plantas"},
      {"not JSON", [](FalhasServico& f) { f.naoJson = true; }, 0, "lista de plantas"},
      {"no deviceValue", [](FalhasServico& f) { f.semMembros = true; }, 0, "deviceValue"},
      {"value as text", [](FalhasServico& f) { f.valoresTexto = true; }, 0, "deviceValue"},
      {"slow answer", [](FalhasServico&) {}, 4000, "Nao foi possivel capturar os dados da NKL."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TearDown();
    SetUp();
    IniciarNKL({"01", "02"}, {{"01", "Matriz", 10}, {"02", "Matriz", 20}});
    FalhasServico falhas;
    c.falhas(falhas);
    Servico().DefinirFalhas(falhas);
    gauge_sim::FalhasComuns atraso;
    atraso.AtrasoMs = c.atrasoMs;
    Simulador().DefinirFalhasComuns(atraso);
    try {
      LeituraTanquesNKL(Contexto());
      // This is reached only if the reading returned instead of throwing.
      ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
      EXPECT_THAT(e.Message(), HasSubstr(c.mensagem));
    }
    EXPECT_TRUE(Medidas().empty());
  }
}

TEST_F(NKLTest, TransportFailuresAndAMissingAddressAreErrors) {
  IniciarNKL({"01"}, {{"01", "Matriz", 10}});
  TIniFile enderecos(PastaConf() / "SondexWeb.ini");
  // The CA path is kept so it can be restored for the refusal step.
  const std::string ca = enderecos.ReadString("ENDERECOS", "CA_ARQUIVO", "");

  // A certificate the station does not trust: the data module without the test CA.
  enderecos.WriteString("ENDERECOS", "CA_ARQUIVO", "");
  // Both the configuration key and the live connection's CA are cleared. The request then fails at
  // the TLS handshake, which is why the service records nothing.
  Contexto().dm.JsonConnection1.SetCAArquivo("");
  EXPECT_THROW(
      {
        try {
          getDadosNKL(Contexto(), 1);
        } catch (const Exception& e) {
          EXPECT_EQ(e.Message(), "Nao foi possivel capturar os dados da NKL.");
          throw;
        }
      },
      Exception);
  EXPECT_TRUE(Servico().Recebidos().empty());

  // The CA is restored first, so the next failure comes only from the stopped listener.
  Contexto().dm.JsonConnection1.SetCAArquivo(ca);
  Simulador().Parar(); // refused
  EXPECT_THROW(getDadosNKL(Contexto(), 1), Exception);

  // With an empty NKL address the cycle fails, and the message names the missing key.
  enderecos.WriteString("ENDERECOS", "NKL", "");
  try {
    LeituraTanquesNKL(Contexto());
    ADD_FAILURE() << "no error";
  } catch (const Exception& e) {
    EXPECT_THAT(e.Message(), HasSubstr("chave NKL da seção ENDERECOS"));
  }
}

// A gauge number that is not an integer raises EConvertError before any upload.
TEST_F(NKLTest, AnIntegerTankNumberIsRequired) {
  IniciarNKL({"A1"}, {{"01", "Matriz", 10}});
  EXPECT_THROW(LeituraTanquesNKL(Contexto()), EConvertError);
  EXPECT_TRUE(Medidas().empty());
}

} // namespace
} // namespace sondex
