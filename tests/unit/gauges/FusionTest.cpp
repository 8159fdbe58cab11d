// The Fusion family through the real loader and the stand-in interop server: the volume text,
// the one-time connection, whole cycles (valid and invalid tank data, an empty list, failures
// that end the cycle), the calls the server saw and its objects released.
#include "gauges/FusionProtocolo.h"
#include "platform/FormatSettings.h"
#include "platform/Paths.h"
#include "reading/LoteTanques.h"
#include "unit/gauges/CicloControlador.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace sondex {
namespace {

using testing::CicloControladorTest;
using testing::EmSequencia;
using Textos = std::vector<std::string>;

// This is the library path that SetUp links into the class's library location. It comes from the
// SONDEX_FUSION_SIM macro.
const char* const kServidorFusion = SONDEX_FUSION_SIM;

TEST(VolumeFusion, ReadsADecimalWithAPointWhateverTheRegionalSeparator) {
  // The regional settings are saved here and restored after both separators have been tried.
  const TFormatSettings anteriores = FormatSettings();
  for (const char separador : {',', '.'}) {
    FormatSettings().DecimalSeparator = separador;
    // The thousands separator is always the other symbol, so the two never match.
    FormatSettings().ThousandSeparator = separador == ',' ? '.' : ',';
    const struct {
      const char* texto;
      double volume;
    } validos[] = {
        {"12345.67", 12345.67}, {"0", 0},     {"-3.5", -3.5}, {"+8", 8}, {".5", 0.5}, {"7.", 7},
        {"1.5E3", 1500},        {"2e-1", 0.2}};
    for (const auto& c : validos) {
      EXPECT_DOUBLE_EQ(VolumeFusion(c.texto), c.volume) << c.texto << " with " << separador;
    }
    // Rejected inputs include the empty text, surrounding spaces, a comma decimal, grouping,
    // words, hex, a bare sign or point, an overflowing exponent and trailing bytes.
    for (const char* texto : {"", " 1", "1 ", "12345,67", "1.234.567", "1,234.5", "abc", "1e", ".",
                              "-", "inf", "nan", "0x10", "1e999", "12\xC2\xA0"}) {
      try {
        VolumeFusion(texto);
        ADD_FAILURE() << "'" << texto << "' was read with " << separador;
      } catch (const EConvertError& e) {
        // The message quotes the input exactly, and the empty input included.
        EXPECT_EQ(e.Message(), "'" + std::string(texto) + "' is not a valid floating point value");
      }
    }
  }
  FormatSettings() = anteriores;
}

TEST(NumeroTanqueFusion, IsTheReferenceAsAnInteger) {
  EXPECT_EQ(NumeroTanqueFusion("1"), 1);
  EXPECT_EQ(NumeroTanqueFusion("07"), 7);
  EXPECT_EQ(NumeroTanqueFusion("-2"), -2);
  // "99999999999" does not fit in an int, so it fails along with the non-numeric texts.
  for (const char* texto : {"", "T1", "1.5", "99999999999"}) {
    EXPECT_THROW(NumeroTanqueFusion(texto), EConvertError) << texto;
  }
}

// A station with the stand-in server in its Interface folder, scripted by a file, its calls
// recorded in another.
class FusionTest : public CicloControladorTest {
protected:
  void SetUp() override {
    CicloControladorTest::SetUp();
    // The library is linked at the path where the class's library is looked up. The script and
    // call-log paths under the station root are passed through the environment.
    std::filesystem::create_directories(BibliotecaDaClasse(CLSID_FusionInterop).parent_path());
    std::filesystem::create_symlink(kServidorFusion, BibliotecaDaClasse(CLSID_FusionInterop));
    roteiro_ = Raiz() / "fusion.conf";
    registro_ = Raiz() / "fusion.log";
    setenv("FUSION_SIM_CONFIG", roteiro_.c_str(), 1);
    setenv("FUSION_SIM_LOG", registro_.c_str(), 1);
    Configurar("FUSION");
  }
  void TearDown() override {
    CicloControladorTest::TearDown();
    // The environment variables are removed only after the base teardown has released the thread.
    unsetenv("FUSION_SIM_CONFIG");
    unsetenv("FUSION_SIM_LOG");
  }

  void Roteiro(const std::string& texto) { Escrever(roteiro_, texto); }
  // The calls the server recorded, one a line.
  Textos Chamadas() const {
    Textos linhas;
    // The file is read again on every call, so the result reflects the calls made so far.
    std::istringstream texto(Ler(registro_));
    for (std::string linha; std::getline(texto, linha);) {
      linhas.push_back(linha);
    }
    return linhas;
  }
  // The error line of a tank, dated by the test's clock.
  std::string ErroNaLeitura(const std::string& mensagem, const std::string& referencia) {
    // The date comes from the test clock. The test builds this line before the cycle, so both must
    // agree.
    return "ERRO NA LEITURA " + mensagem + " TANQUE " + referencia + " " + DataHoraAtual(Clock());
  }

  std::filesystem::path roteiro_;
  std::filesystem::path registro_;
};

TEST_F(FusionTest, ConnectingCreatesTheObjectConnectsItAndLogsItsState) {
  const struct {
    const char* estado;
    const char* linha;
  } casos[] = {{"0", "Conectado"}, {"0xFE", "Não conectado"}, {"0xFF", "Conectado"}};
  for (const auto& c : casos) {
    Roteiro(std::string("state ") + c.estado + "\n");
    Ini().WriteString("CONFIGURACAO", "IP", "10.0.0.7");
    // Removing the call log leaves only this connection's calls in Chamadas.
    std::filesystem::remove(registro_);
    // After LiberarThread at the end of an iteration, this builds a new thread and module.
    TServicoThread& thread = Thread();
    // Only the lines added by this connection are compared.
    const auto antes = Linhas().size();

    thread.ConectarNoMedidor();

    const Textos linhas = Linhas();
    EXPECT_EQ(
        Textos(linhas.begin() + static_cast<std::ptrdiff_t>(antes), linhas.end()),
        (Textos{"Conceta DLL Fusion", "Conectado DLL Fusion", "Conectado FusionConnect", c.linha}))
        << c.estado;
    // These are the five calls: get the factory, create the instance, release the factory, connect
    // with the configured IP, then read the state.
    EXPECT_EQ(Chamadas(), (Textos{"DllGetClassObject", "CreateInstance", "release factory",
                                  "connect 10.0.0.7", "state"}));
    LiberarThread();
    EXPECT_EQ(Chamadas().back(), "release interop");
  }
}

TEST_F(FusionTest, WithoutAnAddressTheControllerIsOnTheLoopback) {
  Thread().ConectarNoMedidor();
  // With no IP configured, the fourth call connects to 127.0.0.1.
  EXPECT_EQ(Chamadas().at(3), "connect 127.0.0.1");
}

TEST_F(FusionTest, ConnectionFailuresReachTheThreadWithTheirHresult) {
  const struct {
    const char* roteiro;
    bool semBiblioteca;
    const char* mensagem;
    Textos linhas;
  } casos[] = {
      {"", true, "Class not registered (0x80040154)", {"Conceta DLL Fusion"}},
      {"fail create 0x80004005\n", false, "Unspecified error (0x80004005)", {"Conceta DLL Fusion"}},
      {"fail connect 0x80070057\n",
       false,
       "The parameter is incorrect (0x80070057)",
       {"Conceta DLL Fusion", "Conectado DLL Fusion"}},
      {"fail state 0x8000FFFF\n",
       false,
       "Catastrophic failure (0x8000FFFF)",
       {"Conceta DLL Fusion", "Conectado DLL Fusion", "Conectado FusionConnect"}},
  };
  for (const auto& c : casos) {
    Roteiro(c.roteiro);
    if (c.semBiblioteca) {
      // Without the linked library, loading fails with "Class not registered".
      std::filesystem::remove(BibliotecaDaClasse(CLSID_FusionInterop));
    }
    TServicoThread& thread = Thread();
    // The log folder is cleared so that Linhas holds only this attempt's lines.
    std::filesystem::remove_all(Raiz() / "LOG");
    try {
      thread.ConectarNoMedidor();
      ADD_FAILURE() << c.mensagem << ": no error";
    } catch (const EOleSysError& e) {
      // Only the prefix is compared, because the message may continue past the hresult text.
      EXPECT_EQ(e.Message().substr(0, std::string(c.mensagem).size()), c.mensagem);
    }
    EXPECT_EQ(Linhas(), c.linhas) << c.mensagem;
    LiberarThread();
    if (c.semBiblioteca) {
      // The link is restored for the next case.
      std::filesystem::create_symlink(kServidorFusion, BibliotecaDaClasse(CLSID_FusionInterop));
    } else {
      // The object made before the failure is released with the thread.
      EXPECT_EQ(Chamadas().back(), c.linhas.size() > 1 ? "release interop" : "release factory");
    }
  }
}

class FusionCicloPorSeparador : public FusionTest, public ::testing::WithParamInterface<char> {
protected:
  void SetUp() override {
    FusionTest::SetUp();
    anteriores_ = FormatSettings();
    FormatSettings().DecimalSeparator = GetParam();
    FormatSettings().ThousandSeparator = GetParam() == ',' ? '.' : ',';
  }
  void TearDown() override {
    FormatSettings() = anteriores_;
    FusionTest::TearDown();
  }
  TFormatSettings anteriores_;
};

TEST_P(FusionCicloPorSeparador, OnlyTanksWithValidDataGetAMeasure) {
  Roteiro("tank 1 status=0 volume=999\n"
          "tank 2 status=1 volume=12345.67 value=3 s2=GASOLINA\n"
          "tank 3 status=1 volume=800\n");
  // The arguments are code, gauge number and reference. The reference "03" appears in the log,
  // while the server is asked for tank 3.
  DefinirTanques({Tanque(11, "01", "1"), Tanque(12, "02", "2"), Tanque(13, "03", "03")});
  Thread().ConectarNoMedidor();

  Thread().Executa();

  // The log writes the decimal with the regional separator, whichever one it is.
  const std::string decimal = std::string("12345") + GetParam() + "67";
  EXPECT_TRUE(EmSequencia(Linhas(), {"Inicia Leitura", "Leitura de Tanques Fusion", "Ler Tanques",
                                     "TANQUE 2 VOLUME: " + decimal, "TANQUE 03 VOLUME: 800",
                                     "Voltou para a Thread"}));
  EXPECT_EQ(Corpos("/TANQUE/CONSULTAR"), Textos{R"({"TAN_FL_VEEDER_ROOT":"S"})"});
  // The upload's JSON always uses a point, whatever the regional separator.
  EXPECT_EQ(Corpos("/TANQUE_MEDIDA/ATUALIZAR"),
            Textos{R"([{"TAM_CD_TANQUE":12,"TAM_VL_VOLUME":12345.67,"TAM_BL_CALCULAR_DESCARGA":)"
                   R"(true},{"TAM_CD_TANQUE":13,"TAM_VL_VOLUME":800,)"
                   R"("TAM_BL_CALCULAR_DESCARGA":true}])"});
  const Textos chamadas = Chamadas();
  // After the five connection calls there is one call per listed tank, including the tank with
  // status 0.
  EXPECT_EQ(Textos(chamadas.begin() + 5, chamadas.end()), (Textos{"tank 1", "tank 2", "tank 3"}));
}

INSTANTIATE_TEST_SUITE_P(Separadores, FusionCicloPorSeparador, ::testing::Values(',', '.'),
                         [](const ::testing::TestParamInfo<char>& p) {
                           // This names the instances Virgula and Ponto.
                           return p.param == ',' ? std::string("Virgula") : std::string("Ponto");
                         });

TEST_F(FusionTest, AnEmptyTankListReadsNothingAndSendsNothing) {
  DefinirTanques({});
  Thread().ConectarNoMedidor();

  Thread().Executa();

  const Textos linhas = Linhas();
  EXPECT_TRUE(EmSequencia(linhas, {"Leitura de Tanques Fusion", "Voltou para a Thread"}));
  EXPECT_EQ(std::count(linhas.begin(), linhas.end(), "Ler Tanques"), 0);
  // Even with an empty list, the tank list is still queried once.
  EXPECT_EQ(Corpos("/TANQUE/CONSULTAR").size(), 1U);
  EXPECT_TRUE(Corpos("/TANQUE_MEDIDA/ATUALIZAR").empty());
  // No tank call follows the connection's "state" call.
  EXPECT_EQ(Chamadas().back(), "state");
}

TEST_F(FusionTest, ATankThatFailsEndsTheCycleWithNoUpload) {
  const struct {
    const char* tanque2;
    const char* referencia2;
    const char* mensagem;
    const char* classe;
  } casos[] = {
      {"tank 2 hresult=0x80004005", "2", "Unspecified error (0x80004005)", "EOleSysError"},
      {"tank 2 status=1 volume=", "2", "'' is not a valid floating point value", "EConvertError"},
      {"tank 2 status=1 volume=@null", "2", "'' is not a valid floating point value",
       "EConvertError"},
      {"tank 2 status=1 strings=@null", "2", "'' is not a valid floating point value",
       "EConvertError"},
      {"tank 2 status=1 volume=12345,67", "2", "'12345,67' is not a valid floating point value",
       "EConvertError"},
      {"tank 2 status=1 volume=800", "T2", "'T2' is not a valid integer value", "EConvertError"},
  };
  for (const auto& c : casos) {
    // Tank 2 fails in the middle, so tank 1 has already been read and tank 3 is never asked.
    Roteiro(std::string("tank 1 status=1 volume=100\n") + c.tanque2 +
            "\ntank 3 status=1 volume=1\n");
    DefinirTanques({Tanque(11, "01", "1"), Tanque(12, "02", c.referencia2), Tanque(13, "03", "3")});
    std::filesystem::remove_all(Raiz() / "LOG");
    // After LiberarThread at the end of the loop, Thread() builds a new thread and connection for
    // each case.
    Thread().ConectarNoMedidor();
    const std::string linhaErro = ErroNaLeitura(c.mensagem, c.referencia2);

    EXPECT_THROW(Thread().Executa(), ProcessRestartRequested) << c.tanque2;

    // The failing tank's error line comes first, then the exception class with its message, then
    // the wait before restarting.
    EXPECT_TRUE(EmSequencia(Linhas(), {"Ler Tanques", "TANQUE 1 VOLUME: 100", linhaErro,
                                       std::string(c.classe) + " Erro: " + c.mensagem,
                                       "Aguarda 60s para reiniciar"}))
        << c.tanque2;
    // Tank 1 was read, yet nothing is uploaded.
    EXPECT_TRUE(Corpos("/TANQUE_MEDIDA/ATUALIZAR").empty()) << c.tanque2;
    const Textos chamadas = Chamadas();
    EXPECT_EQ(std::count(chamadas.begin(), chamadas.end(), "tank 3"), 0) << c.tanque2;
    LiberarThread();
  }
}

TEST_F(FusionTest, TheServerSeesOnlyTheThreeCallsAndEveryObjectIsReleased) {
  Roteiro("tank 1 status=1 volume=10.5 s1=1 s2=DIESEL s3=x s4=y s6=a s7=b s8=c s9=d s10=e s11=f\n");
  DefinirTanques({Tanque(11, "01", "1")});
  Thread().ConectarNoMedidor();
  Thread().Executa();
  // Two cycles run on one connection. Each asks for tank 1 once and uploads once.
  Thread().Executa();
  LiberarThread();

  // There is one connect sequence, one "tank 1" per cycle, and "release interop" when the thread
  // is freed.
  EXPECT_EQ(Chamadas(),
            (Textos{"DllGetClassObject", "CreateInstance", "release factory", "connect 127.0.0.1",
                    "state", "tank 1", "tank 1", "release interop"}));
  EXPECT_EQ(Corpos("/TANQUE_MEDIDA/ATUALIZAR").size(), 2U);
}

} // namespace
} // namespace sondex
