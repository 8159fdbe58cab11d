// The database connection dialog against the throwaway PostgreSQL server: the database list,
// a new database through the station's script, and saving the choice.
#include "DialogosGravados.h"
#include "config/janelas/FormConfiguraConexao.h"
#include "database/UtilsDB.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "support/PostgresTeste.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <memory>

namespace sondex::testing {
namespace {

namespace fs = std::filesystem;

// Each test's settings file points the dialog at the test server with the database posto. Every
// database a test names in criados_ is dropped in TearDown.
class ConexaoTest : public BancoTest {
protected:
  void SetUp() override {
    BancoTest::SetUp();
    // When the base setup skipped the test or failed fatally, there is no server to use, so no
    // file is written.
    if (IsSkipped() || HasFatalFailure()) {
      return;
    }
    arquivoIni_ = Raiz() / "Conf" / "dialogo.ini";
    Escrever(arquivoIni_, "[BANCO DE DADOS]\r\nIP=" + Servidor().Host +
                              "\r\nPORTA=" + Servidor().Porta + "\r\nNOME_BASE=posto\r\n");
  }

  void TearDown() override {
    // The dialog is destroyed first. Each created database is then dropped as the postgres user:
    // IF EXISTS covers a creation that never happened, and WITH (FORCE) ends sessions still
    // attached to it.
    dialogo_.reset();
    if (!criados_.empty()) {
      auto admin = ConectarComo(Servidor(), "postgres");
      for (const std::string& nome : criados_) {
        // Names such as the one with a quote and a blank in the creation test go through
        // IdentificadorSql, because they cannot be pasted into the statement as they are.
        admin->Executar("DROP DATABASE IF EXISTS " + IdentificadorSql(nome) + " WITH (FORCE)");
      }
    }
    BancoTest::TearDown();
  }

  Tform_configura_conexao& Abrir() {
    // Each call replaces the dialog opened before it, so a test that opens twice works on the
    // newest dialog.
    dialogo_ = std::make_unique<Tform_configura_conexao>(nullptr, arquivoIni_, false);
    dialogo_->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dialogo_.get()));
    return *dialogo_;
  }

  template <typename T>
  T* Controle(const char* nome) {
    // A missing child is recorded as a non-fatal failure that carries its name, and the null
    // pointer is still returned to the caller.
    T* controle = dialogo_->findChild<T*>(nome);
    EXPECT_NE(controle, nullptr) << nome;
    return controle;
  }
  void Clicar(const char* nome) { QTest::mouseClick(Controle<QPushButton>(nome), Qt::LeftButton); }
  std::vector<std::string> Lista() {
    std::vector<std::string> nomes;
    auto* lista = Controle<QComboBox>("cbxNomeBanco");
    for (int i = 0; i < lista->count(); ++i) {
      nomes.push_back(lista->itemText(i).toStdString());
    }
    return nomes;
  }
  bool Existe(const std::string& nome) {
    // Asks pg_database directly, so it checks the server and not the dialog's list. QuotedStr
    // turns the name into an SQL literal.
    return Valor("select count(*) from pg_database where datname = " + QuotedStr(nome)) == "1";
  }
  // The station's script: records its arguments, one per line, and exits with the status given.
  fs::path EscreverScript(int status) {
    // The script goes where the dialog looks for it: the Windows path, mapped by the path helper.
    // It writes parametros.txt under the test root, and owner_all makes it executable.
    const fs::path script = CaminhoTalvora("C:\\Talvora\\instala\\criabanco.bat");
    Escrever(script, "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '" +
                         (Raiz() / "parametros.txt").string() + "'\nexit " +
                         std::to_string(status) + "\n");
    fs::permissions(script, fs::perms::owner_all);
    return script;
  }

  TDialogosGravados dialogos_;
  fs::path arquivoIni_;
  std::vector<std::string> criados_;
  std::unique_ptr<Tform_configura_conexao> dialogo_;
};

// Before the connection only the host and the port are visible. Afterwards the list holds the
// server's own database without the system ones, sorted, and as many entries as cdsBancos has
// records, while the connection inputs are locked.
TEST_F(ConexaoTest, ConnectingListsTheServersOwnDatabases) {
  Abrir();
  EXPECT_EQ(Controle<QLineEdit>("edtIp")->text().toStdString(), Servidor().Host);
  EXPECT_EQ(Controle<QLineEdit>("edtPorta")->text().toStdString(), Servidor().Porta);
  EXPECT_FALSE(Controle<QComboBox>("cbxNomeBanco")->isVisible());
  EXPECT_FALSE(Controle<QPushButton>("btnGravar")->isVisible());

  Clicar("btnConectar");
  const std::vector<std::string> lista = Lista();
  EXPECT_NE(std::find(lista.begin(), lista.end(), NomeBanco()), lista.end());
  for (const char* excluido : {"postgres", "template0", "template1"}) {
    EXPECT_EQ(std::find(lista.begin(), lista.end(), excluido), lista.end()) << excluido;
  }
  EXPECT_TRUE(std::is_sorted(lista.begin(), lista.end()));
  EXPECT_EQ(dialogo_->cdsBancos().RecordCount(), lista.size());
  // The list's text is the file's database.
  EXPECT_EQ(Controle<QComboBox>("cbxNomeBanco")->currentText(), "posto");
  EXPECT_TRUE(Controle<QComboBox>("cbxNomeBanco")->isVisible());
  EXPECT_TRUE(Controle<QPushButton>("btnNovoBanco")->isVisible());
  EXPECT_FALSE(Controle<QLineEdit>("edtIp")->isEnabled());
  EXPECT_FALSE(Controle<QPushButton>("btnConectar")->isEnabled());
}

TEST_F(ConexaoTest, AServerThatDoesNotAnswerLeavesTheInputsOpen) {
  Abrir();
  // Port 1 gets no answer, so the list stays hidden and Conectar stays usable. No message is shown
  // for the failure.
  Controle<QLineEdit>("edtPorta")->setText("1");
  Clicar("btnConectar");
  EXPECT_FALSE(Controle<QComboBox>("cbxNomeBanco")->isVisible());
  EXPECT_TRUE(Controle<QPushButton>("btnConectar")->isEnabled());
  EXPECT_TRUE(dialogos_.Mensagens.empty());
}

TEST_F(ConexaoTest, ANewDatabaseRefusesAnExistingNameAndRunsTheStationScript) {
  EscreverScript(0);
  Abrir();
  Clicar("btnConectar");
  // A name with a quote and a blank is created exactly as typed.
  const std::string novo = NomeBanco() + " nova\"base";
  // The name is recorded before the creation, so TearDown drops it even if an assertion below
  // fails.
  criados_.push_back(novo);
  // The input dialog is answered twice. First comes an existing name, which is refused; then the
  // new one, which the script receives after the password and the port, one per line.
  dialogos_.Respostas = {NomeBanco(), novo};
  Clicar("btnNovoBanco");

  EXPECT_EQ(dialogos_.Entradas,
            (std::vector<std::string>{"Digite o nome do banco :", "Digite o nome do banco :"}));
  ASSERT_EQ(dialogos_.Textos(),
            (std::vector<std::string>{"O banco " + NomeBanco() + " já existe, favor inserir outro.",
                                      "Banco de Dados criado com sucesso!"}));
  EXPECT_TRUE(Existe(novo));
  EXPECT_EQ(Ler(Raiz() / "parametros.txt"),
            UtilsDB::SenhaBanco() + "\n" + Servidor().Porta + "\n" + novo + "\n");
  // The list was read again.
  const std::vector<std::string> lista = Lista();
  EXPECT_NE(std::find(lista.begin(), lista.end(), novo), lista.end());
}

TEST_F(ConexaoTest, AScriptThatFailsOrIsMissingIsReported) {
  Abrir();
  Clicar("btnConectar");
  // On the first pass no script file has been written yet. On the second, the script exits with
  // status 3. Both passes must show the same error message.
  for (const bool presente : {false, true}) {
    SCOPED_TRACE(presente ? "fails" : "missing");
    if (presente) {
      EscreverScript(3);
    }
    const std::string novo = NomeBanco() + (presente ? "_b" : "_a");
    criados_.push_back(novo);
    // Messages are cleared on each pass, so Textos holds only this click's answer.
    dialogos_.Mensagens.clear();
    dialogos_.Respostas = {novo};
    Clicar("btnNovoBanco");
    ASSERT_EQ(dialogos_.Textos(),
              std::vector<std::string>{
                  "Ocorreu algo inesperado. Favor verificar os arquivos para configuração."});
    EXPECT_EQ(dialogos_.Mensagens[0].Tipo, TTipoMensagem::Erro);
  }
}

// A name that does not connect leaves the file, Gravou and the dialog as they were. The server's
// own database is written with the host and the port, and the dialog closes after a single notice.
TEST_F(ConexaoTest, SaveWritesTheSettingsOnlyForADatabaseThatConnects) {
  Abrir();
  Clicar("btnConectar");
  auto* lista = Controle<QComboBox>("cbxNomeBanco");
  lista->setEditText("nao_existe_base");
  Clicar("btnGravar");
  EXPECT_FALSE(dialogo_->Gravou());
  EXPECT_TRUE(dialogo_->isVisible());
  EXPECT_EQ(TIniFile(arquivoIni_).ReadString("BANCO DE DADOS", "NOME_BASE", ""), "posto");

  lista->setEditText(QString::fromStdString(NomeBanco()));
  Clicar("btnGravar");
  EXPECT_TRUE(dialogo_->Gravou());
  EXPECT_FALSE(dialogo_->isVisible());
  const TIniFile ini(arquivoIni_);
  EXPECT_EQ(ini.ReadString("BANCO DE DADOS", "NOME_BASE", ""), NomeBanco());
  EXPECT_EQ(ini.ReadString("BANCO DE DADOS", "IP", ""), Servidor().Host);
  EXPECT_EQ(ini.ReadString("BANCO DE DADOS", "PORTA", ""), Servidor().Porta);
  EXPECT_EQ(dialogos_.Textos(),
            std::vector<std::string>{"O configurador será fechado.\r\nFavor abrir novamente."});
}

} // namespace
} // namespace sondex::testing
