// The configurator window on the offscreen platform: service buttons and waits on an in-memory
// service manager, the choice lists' vocabulary, saving, and the log view.
#include "DialogosGravados.h"
#include "config/janelas/FormConfiguracaoSondex.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "service/Principal.h"
#include "support/ControleServicoFalso.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTest>
#include <deque>
#include <filesystem>
#include <memory>

namespace sondex::testing {
namespace {

namespace fs = std::filesystem;

// Holds every key the window reads, plus an authentication section and INVERVALO_ENTRE_LEITURAS, a
// key the window does not edit and a save must keep. Tests that refuse a save compare the file
// byte for byte against this text.
constexpr const char* kVeederCompleto = "[CONFIGURACAO]\r\n"
                                        "PROTOCOLO=VEDEER_ROOT\r\n"
                                        "REDE=SIM\r\n"
                                        "LER_DESCARGA=YES\r\n"
                                        "LOG=NO\r\n"
                                        "IP=10.0.0.5\r\n"
                                        "PORTA_SOCKET=10001\r\n"
                                        "PORTA=Com1\r\n"
                                        "TEMPO=3000\r\n"
                                        "POSICAO=1\r\n"
                                        "UNIDADE_NEGOCIO=7\r\n"
                                        "INVERVALO_ENTRE_LEITURAS=5\r\n"
                                        "[AUTENTIFICACAO]\r\n"
                                        "LOGIN=tecnico\r\n"
                                        "SENHA=s3gredo\r\n";

// A service manager whose state answers come from a script: after a start or a stop, Consultar
// answers the listed states in turn, then keeps answering the last one.
class ControleRoteirizado final : public ServiceControl {
public:
  void Instalar(const DefinicaoServico& s) override { falso.Instalar(s); }
  void Desinstalar(const std::string& nome) override { falso.Desinstalar(nome); }
  void Iniciar(const std::string& nome) override { falso.Iniciar(nome); }
  void Parar(const std::string& nome) override { falso.Parar(nome); }
  // The underlying manager is queried first even when a scripted state is returned, so whatever it
  // does on a query, such as a refusal, still happens. With an empty script its real state is the
  // answer.
  EstadoServico Consultar(const std::string& nome) override {
    const EstadoServico real = falso.Consultar(nome);
    if (estados.empty()) {
      return real;
    }
    const EstadoServico proximo = estados.front();
    // The last state is never popped. A wait that keeps polling therefore keeps seeing it, and a
    // one-state script models a service that never leaves that state.
    if (estados.size() > 1) {
      estados.pop_front();
    }
    return proximo;
  }
  void DefinirAcoesFalha(const std::string& nome, int atrasoMs) override {
    falso.DefinirAcoesFalha(nome, atrasoMs);
  }
  void DefinirDescricao(const std::string& nome, const std::string& descricao) override {
    falso.DefinirDescricao(nome, descricao);
  }

  // Public so tests can install services, force their states and set refusals directly. Every
  // other override forwards to it unchanged.
  ControleServicoFalso falso;
  std::deque<EstadoServico> estados;
};

class ConfiguradorTest : public StationTest {
protected:
  void SetUp() override {
    StationTest::SetUp();
    // Every test starts from the full settings file.
    EscreverVeeder(kVeederCompleto);
  }

  void TearDown() override {
    // The window is destroyed before the base class's teardown runs.
    janela_.reset();
    StationTest::TearDown();
  }

  void EscreverVeeder(const std::string& texto) { Escrever(ArquivoConfiguracaoVeeder(), texto); }
  TIniFile Veeder() const { return TIniFile(ArquivoConfiguracaoVeeder()); }

  // Installs the service and then forces its state, so a test can start from stopped or running
  // without calling Iniciar.
  void InstalarServico(EstadoServico estado) {
    controle_.falso.Instalar({kNomeServico, kNomeExibicaoServico, kDescricaoServico, "x", 500});
    controle_.falso.servicos[kNomeServico].estado = estado;
  }

  // The record reader counts its calls and answers registroExiste_, and the writer keeps each line
  // it receives. Tests can then check reads and writes without a database.
  Tform_configuracao_sondex& Abrir() {
    TDependenciasConfigurador dependencias{
        controle_,
        [this] {
          ++leiturasRegistro_;
          return registroExiste_;
        },
        [this](const std::string& linha) { registrosGravados_.push_back(linha); }};
    janela_ = std::make_unique<Tform_configuracao_sondex>(std::move(dependencias));
    janela_->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(janela_.get()));
    return *janela_;
  }

  template <typename T>
  T* Controle(const char* nome) {
    T* controle = janela_->findChild<T*>(nome);
    EXPECT_NE(controle, nullptr) << nome;
    return controle;
  }
  QPushButton* Botao(const char* nome) { return Controle<QPushButton>(nome); }
  QString Status() { return janela_->statusBar()->currentMessage(); }
  void Clicar(const char* nome) { QTest::mouseClick(Botao(nome), Qt::LeftButton); }

  TDialogosGravados dialogos_;
  ControleRoteirizado controle_;
  bool registroExiste_ = true;
  int leiturasRegistro_ = 0;
  std::vector<std::string> registrosGravados_;
  std::unique_ptr<Tform_configuracao_sondex> janela_;
};

// On opening, the window shows the version label and the service page with the log box ticked. The
// gauge record is read exactly once, and an existing record makes the add button read "Editar".
TEST_F(ConfiguradorTest, ShowsTheServicePageWithTheVersionAndReadsTheGaugeRecord) {
  Abrir();
  EXPECT_EQ(janela_->windowTitle(), QString::fromUtf8("Configurador SondexWeb"));
  EXPECT_EQ(Controle<QLabel>("lblVersao")->text(), "25.02.5.2");
  EXPECT_EQ(Controle<QStackedWidget>("pgcPrincipal")->currentWidget()->objectName(), "tsServico");
  EXPECT_TRUE(Controle<QCheckBox>("chkAtualizarLog")->isChecked());
  EXPECT_EQ(leiturasRegistro_, 1);
  EXPECT_EQ(Botao("btnAdicionar")->text(), "Editar");
  EXPECT_TRUE(dialogos_.Mensagens.empty()) << dialogos_.Textos().front();

  // The pages follow their buttons.
  Clicar("btnConexao");
  EXPECT_EQ(Controle<QStackedWidget>("pgcPrincipal")->currentWidget()->objectName(), "tsGrade");
  Clicar("btnAdicionar");
  EXPECT_EQ(Controle<QStackedWidget>("pgcPrincipal")->currentWidget()->objectName(), "tsEdicao");
}

TEST_F(ConfiguradorTest, ButtonsFollowTheServiceState) {
  struct Caso {
    const char* nome;
    std::optional<EstadoServico> estado; // none: not installed
    bool instalar, desinstalar, iniciar, parar, conexao;
    const char* status;
  };
  // Only Conexao is disabled while the service runs, and the reading simulation is enabled in
  // every state. A service that is not installed leaves the status empty.
  const Caso casos[] = {
      {"not installed", std::nullopt, true, false, false, false, true, ""},
      {"installed, stopped", EstadoServico::Parado, false, true, true, false, true,
       "Serviço Parado"},
      {"installed, running", EstadoServico::Executando, false, false, false, true, false,
       "Serviço em Execução"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // The services are cleared for each case, so an earlier case's installation does not carry
    // over; Abrir replaces the window.
    controle_.falso.servicos.clear();
    if (c.estado) {
      InstalarServico(*c.estado);
    }
    Abrir();
    EXPECT_EQ(Botao("btnInstalar")->isEnabled(), c.instalar);
    EXPECT_EQ(Botao("btnDesinstalar")->isEnabled(), c.desinstalar);
    EXPECT_EQ(Botao("btnStart")->isEnabled(), c.iniciar);
    EXPECT_EQ(Botao("btnStop")->isEnabled(), c.parar);
    EXPECT_EQ(Botao("btnConexao")->isEnabled(), c.conexao);
    EXPECT_TRUE(Botao("btnProcessoLeitura")->isEnabled());
    EXPECT_EQ(Status(), QString::fromUtf8(c.status));
  }
}

TEST_F(ConfiguradorTest, AServiceManagerThatRefusesLeavesTheWindowUsable) {
  // A refused query gives one message, while Install stays enabled and the gauge record is still
  // read.
  controle_.falso.recusar = {"Consultar"};
  Abrir();
  EXPECT_EQ(dialogos_.Textos(),
            std::vector<std::string>{"Não foi possível verificar o Status do Serviço!"});
  EXPECT_TRUE(Botao("btnInstalar")->isEnabled());
  EXPECT_EQ(Botao("btnAdicionar")->text(), "Editar");
}

TEST_F(ConfiguradorTest, StartAndStopWaitWhilePendingAndReportTheOutcome) {
  using E = EstadoServico;
  struct Caso {
    const char* nome;
    bool parar;   // the stop button instead of the start button
    bool recusar; // the service manager refuses the request
    std::deque<E> estados;
    const char* status;
    bool executando; // FservicoStartado afterwards
  };
  const Caso casos[] = {
      {"start comes up",
       false,
       false,
       {E::Iniciando, E::Iniciando, E::Executando},
       "Serviço em Execução",
       true},
      {"start fails during start",
       false,
       false,
       {E::Iniciando, E::Iniciando, E::Parado},
       "Falha ao iniciar serviço",
       false},
      {"start never leaves pending",
       false,
       false,
       {E::Iniciando},
       "Falha ao iniciar serviço",
       false},
      {"start refused", false, true, {}, "Falha ao iniciar serviço", false},
      {"stop goes down", true, false, {E::Parando, E::Parado}, "Serviço Parado", false},
      {"stop never leaves pending", true, false, {E::Parando}, "Erro ao parar serviço", true},
      {"stop refused", true, true, {}, "Falha ao parar serviço", true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    controle_.falso.servicos.clear();
    controle_.falso.recusar.clear();
    controle_.estados.clear();
    // A stop starts from a running service, a start from a stopped one.
    InstalarServico(c.parar ? E::Executando : E::Parado);
    Abrir();
    // The refusal and the scripted states are set only after Abrir, so the window's opening query
    // sees the real installed state.
    if (c.recusar) {
      controle_.falso.recusar = {c.parar ? "Parar" : "Iniciar"};
    }
    controle_.estados = c.estados;
    // Clock().Sonos() lists the test clock's sleeps. Counting from this point keeps only the waits
    // of this click.
    const std::size_t sonosAntes = Clock().Sonos().size();
    Clicar(c.parar ? "btnStop" : "btnStart");
    EXPECT_EQ(Status(), QString::fromUtf8(c.status));
    EXPECT_EQ(janela_->FservicoStartado(), c.executando);
    // The buttons follow the state the wait ended in.
    EXPECT_EQ(Botao("btnStop")->isEnabled(), c.executando);
    EXPECT_EQ(Botao("btnStart")->isEnabled(), !c.executando);
    // Single-state scripts are the cases that never leave a pending state. Their summed sleeps
    // must reach the limit and pass it by at most 2000 ms.
    if (c.estados.size() == 1) {
      // A service that stays pending is waited for at most two minutes of the clock.
      std::int64_t esperado = 0;
      const auto sonos = Clock().Sonos();
      for (std::size_t i = sonosAntes; i < sonos.size(); ++i) {
        esperado += sonos[i];
      }
      EXPECT_GE(esperado, Tform_configuracao_sondex::kLimiteEsperaServicoMs);
      EXPECT_LE(esperado, Tform_configuracao_sondex::kLimiteEsperaServicoMs + 2000);
    }
  }
}

TEST_F(ConfiguradorTest, ChoicesShowWhatTheServiceDoesAndWriteItsVocabulary) {
  Abrir();
  // REDE=SIM (an older configurator's text) is off for the readers, and shows so.
  EXPECT_EQ(Controle<QComboBox>("cbxRede")->currentText(), QString::fromUtf8("Não"));
  EXPECT_EQ(Controle<QComboBox>("cbxLerDescarga")->currentText(), "Sim");
  EXPECT_EQ(Controle<QComboBox>("cbxLog")->currentText(), QString::fromUtf8("Não"));
  EXPECT_EQ(Controle<QLineEdit>("edtIp")->text(), "10.0.0.5");
  EXPECT_EQ(Controle<QLineEdit>("edtLoginAut")->text(), "tecnico");

  // "Não Enviar" leaves REDE as the file had it, as the check of the written value shows.
  Controle<QComboBox>("cbxRede")->setCurrentText(QString::fromUtf8("Não Enviar"));
  Controle<QComboBox>("cbxLerDescarga")->setCurrentText(QString::fromUtf8("Não"));
  Controle<QComboBox>("cbxLog")->setCurrentText("Sim");
  Controle<QLineEdit>("edtTempo")->setText("1500");
  Controle<QLineEdit>("edtSenhaAut")->setText("nova");
  // Adicionar opens the edit page. F10 then saves, which both the written file and the closed
  // window confirm.
  Clicar("btnAdicionar");
  QTest::keyClick(janela_.get(), Qt::Key_F10);

  EXPECT_TRUE(dialogos_.Mensagens.empty()) << dialogos_.Textos().front();
  const TIniFile ini = Veeder();
  EXPECT_EQ(ini.ReadString("CONFIGURACAO", "REDE", "?"), "SIM"); // "Não Enviar": untouched
  EXPECT_EQ(ini.ReadString("CONFIGURACAO", "LER_DESCARGA", "?"), "NO");
  EXPECT_EQ(ini.ReadString("CONFIGURACAO", "LOG", "?"), "YES");
  EXPECT_EQ(ini.ReadString("CONFIGURACAO", "TEMPO", "?"), "1500");
  EXPECT_EQ(ini.ReadString("CONFIGURACAO", "PORTA_SOCKET", "?"), "10001");
  EXPECT_EQ(ini.ReadString("CONFIGURACAO", "USUARIO", "?"), ""); // written, empty
  EXPECT_EQ(ini.ReadString("AUTENTIFICACAO", "SENHA", "?"), "nova");
  EXPECT_EQ(ini.ReadString("AUTENTIFICACAO", "LOGIN", "?"), "tecnico");
  // Keys the window does not edit stay.
  EXPECT_EQ(ini.ReadString("CONFIGURACAO", "INVERVALO_ENTRE_LEITURAS", "?"), "5");
  // The gauge record receives the settings row as the file now holds it, and the window closes.
  ASSERT_EQ(registrosGravados_.size(), 1U);
  // The row is matched by substrings, so only the MED_DS_TEMPO and MED_DS_LERDESCARGA pairs with
  // their new values are checked, not the rest of the row.
  EXPECT_NE(registrosGravados_[0].find("\"MED_DS_TEMPO\":\"1500\""), std::string::npos)
      << registrosGravados_[0];
  EXPECT_NE(registrosGravados_[0].find("\"MED_DS_LERDESCARGA\":\"NO\""), std::string::npos)
      << registrosGravados_[0];
  EXPECT_FALSE(janela_->isVisible());
}

TEST_F(ConfiguradorTest, AFileWithoutPortaSocketShowsTheMessageAndNoSaveReachesTheDatabase) {
  // Without PORTA_SOCKET, reading the file fails when the window opens: the message is shown and
  // JCDSIni holds no record.
  EscreverVeeder("[CONFIGURACAO]\r\nPROTOCOLO=RSP\r\nIP=10.0.0.9\r\n");
  const std::string mensagem = "Não foi possível realizar a leitura do Arquivo Veeder.INI!\n"
                               "Favor realizar a configuração do arquivo!";
  Abrir();
  EXPECT_EQ(dialogos_.Textos(), std::vector<std::string>{mensagem});
  EXPECT_EQ(dialogos_.Mensagens[0].Tipo, TTipoMensagem::Erro);
  EXPECT_EQ(janela_->JCDSIni().RecordCount(), 0U);

  // Each of the two saves writes the file and then shows the same message again, giving three
  // messages in all. No gauge record is written, and the window stays open.
  for (int vez = 0; vez < 2; ++vez) {
    janela_->findChild<QAction*>("actSalvar")->trigger();
  }
  EXPECT_EQ(dialogos_.Textos(), (std::vector<std::string>{mensagem, mensagem, mensagem}));
  EXPECT_TRUE(registrosGravados_.empty());
  EXPECT_TRUE(janela_->isVisible());
  // Step one went through: the file holds the window's values.
  EXPECT_EQ(Veeder().ReadString("CONFIGURACAO", "PROTOCOLO", "?"), "RSP");

  // With a port the save goes on.
  Controle<QLineEdit>("edtPortaSocket")->setText("4001");
  janela_->findChild<QAction*>("actSalvar")->trigger();
  EXPECT_EQ(registrosGravados_.size(), 1U);
}

TEST_F(ConfiguradorTest, ANumberThatIsNotOneIsRefusedBeforeAnythingIsWritten) {
  Abrir();
  for (const char* edit : {"edtTempo", "edtPosicao", "edtPortaSocket", "edtUnidadeNegocio"}) {
    SCOPED_TRACE(edit);
    dialogos_.Mensagens.clear();
    auto* campo = Controle<QLineEdit>(edit);
    const QString antes = campo->text();
    // A non-integer in any one numeric field stops the save with one conversion message. The file
    // stays byte for byte kVeederCompleto, nothing is recorded, and the field is restored so the
    // next pass tests only its own field.
    campo->setText("12a");
    janela_->findChild<QAction*>("actSalvar")->trigger();
    ASSERT_EQ(dialogos_.Mensagens.size(), 1U);
    EXPECT_NE(dialogos_.Mensagens[0].Texto.find("'12a' não é um número inteiro."),
              std::string::npos)
        << dialogos_.Mensagens[0].Texto;
    EXPECT_EQ(Ler(ArquivoConfiguracaoVeeder()), kVeederCompleto);
    EXPECT_TRUE(registrosGravados_.empty());
    EXPECT_TRUE(janela_->isVisible());
    campo->setText(antes);
  }
}

TEST_F(ConfiguradorTest, ASettingsFileThatCannotBeWrittenStaysWhole) {
  Abrir();
  // A folder where the file's new copy should go.
  const fs::path arquivo = ArquivoConfiguracaoVeeder();
  // A folder that is not empty sits at the name the new copy would be written under. The save must
  // report one message and leave the original file unchanged.
  fs::create_directories(arquivo.string() + ".gravando");
  fs::create_directories(arquivo.string() + ".gravando/x");
  Controle<QLineEdit>("edtTempo")->setText("10");
  janela_->findChild<QAction*>("actSalvar")->trigger();
  ASSERT_EQ(dialogos_.Mensagens.size(), 1U);
  EXPECT_EQ(Ler(arquivo), kVeederCompleto);
  EXPECT_TRUE(registrosGravados_.empty());
  EXPECT_TRUE(janela_->isVisible());
}

TEST_F(ConfiguradorTest, TheLogMemoFollowsTheCurrentSystemLog) {
  // What the service writes to its system log.
  const auto GravarLogSistema = [this](const std::string& mensagem) {
    CriarPastas(ArquivoLogSistema().parent_path());
    AcrescentarArquivo(ArquivoLogSistema(), LinhaDeLog(Clock().Agora(), mensagem));
  };
  Abrir();
  auto* memo = Controle<QPlainTextEdit>("mmoLog");
  GravarLogSistema("primeira linha");
  // The timer handler is called directly instead of waiting for a tick. Afterwards the cursor must
  // sit at the end of the text.
  janela_->tmrLogTimer();
  EXPECT_TRUE(memo->toPlainText().contains("primeira linha"));
  EXPECT_EQ(memo->textCursor().position(), memo->toPlainText().size());

  // Not on the service page, or not ticked: the memo stays.
  GravarLogSistema("segunda linha");
  Clicar("btnConexao");
  janela_->tmrLogTimer();
  EXPECT_FALSE(memo->toPlainText().contains("segunda linha"));
  // btn2 brings back the service page, so only the unticked box is left holding the memo. Ticking
  // it again lets the next tick load the new line.
  Clicar("btn2");
  Controle<QCheckBox>("chkAtualizarLog")->setChecked(false);
  janela_->tmrLogTimer();
  EXPECT_FALSE(memo->toPlainText().contains("segunda linha"));
  Controle<QCheckBox>("chkAtualizarLog")->setChecked(true);
  janela_->tmrLogTimer();
  EXPECT_TRUE(memo->toPlainText().contains("segunda linha"));

  // The next hour has a file of its own.
  Clock().Avancar(3600 * 1000);
  GravarLogSistema("outra hora");
  janela_->tmrLogTimer();
  EXPECT_TRUE(memo->toPlainText().contains("outra hora"));
  EXPECT_FALSE(memo->toPlainText().contains("primeira linha"));
}

TEST_F(ConfiguradorTest, InstallRunsTheInstalledProgramAndSetsTheRecoveryActions) {
  Abrir();
  // With no program at the expected path, the click only reports that path.
  Clicar("btnInstalar");
  const fs::path executavel =
      CaminhoTalvora("C:\\TALVORA\\Services\\traviaSondexWeb\\SondexWeb.exe");
  EXPECT_EQ(dialogos_.Textos(),
            std::vector<std::string>{"Executavel não esta no caminho/nome padrão.\r\n" +
                                     executavel.string()});

  // A stand-in program that records its arguments; the service stays unknown to the manager,
  // which then refuses the recovery actions.
  const fs::path registro = Raiz() / "argumentos.txt";
  Escrever(executavel, "#!/bin/sh\necho \"$@\" >> '" + registro.string() + "'\n");
  fs::permissions(executavel, fs::perms::owner_all);
  dialogos_.Mensagens.clear();
  // The program now runs with /INSTALL. The manager does not know the service, so setting the
  // recovery actions fails with an error message.
  Clicar("btnInstalar");
  EXPECT_EQ(Ler(registro), "/INSTALL\n");
  EXPECT_EQ(dialogos_.Textos(),
            std::vector<std::string>{"Não foi possivel colocar as configurações de "
                                     "Recuperação.\r\nFavor fazer manualmente."});
  EXPECT_EQ(dialogos_.Mensagens[0].Tipo, TTipoMensagem::Erro);

  // Once the service is known, its failure actions are set and the buttons follow it.
  InstalarServico(EstadoServico::Parado);
  controle_.falso.servicos[kNomeServico].atrasoReinicioMs = 0;
  dialogos_.Mensagens.clear();
  // The handler is called directly, so the call does not depend on whether the button is enabled
  // at this point. With the service known, the restart delay set to 0 above becomes 500 and no
  // message is shown.
  janela_->btnInstalarClick();
  EXPECT_TRUE(dialogos_.Mensagens.empty());
  EXPECT_EQ(controle_.falso.servicos[kNomeServico].atrasoReinicioMs, 500);
  EXPECT_TRUE(Botao("btnStart")->isEnabled());
  EXPECT_FALSE(Botao("btnInstalar")->isEnabled());

  // A removal the manager did not carry out leaves the service installed; a done one, not.
  Clicar("btnDesinstalar");
  // /INSTALL appears twice, once from the click and once from the direct handler call, before
  // /UNINSTALL. The service is still in the manager, so the window still sees it as installed.
  EXPECT_EQ(Ler(registro), "/INSTALL\n/INSTALL\n/UNINSTALL\n");
  EXPECT_TRUE(janela_->FservicoInstalado());
  controle_.falso.servicos.clear();
  // With the manager's services cleared, the removal counts as done and Install is enabled again.
  janela_->btnDesinstalarClick();
  EXPECT_FALSE(janela_->FservicoInstalado());
  EXPECT_TRUE(Botao("btnInstalar")->isEnabled());
}

TEST_F(ConfiguradorTest, SimulatingAReadingWithoutTheSettingsFileSaysSo) {
  Abrir();
  // The file is removed after opening, so only the reading simulation meets the missing settings.
  fs::remove(ArquivoConfiguracaoVeeder());
  Clicar("btnProcessoLeitura");
  EXPECT_EQ(dialogos_.Textos(),
            std::vector<std::string>{"Arquivo de configuração do Veeder Root não encontrado"});
}

} // namespace
} // namespace sondex::testing
