// Tform_configura_conexao: the database connection dialog.
#include "config/janelas/FormConfiguraConexao.h"

#include "config/janelas/GravacaoIni.h"
#include "config/janelas/LacoQt.h"
#include "database/ConfiguracaoBanco.h"
#include "database/UtilsDB.h"
#include "platform/Dialogs.h"
#include "platform/Log.h"
#include "platform/Paths.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace sondex {
namespace {

constexpr std::string_view kSecao = "BANCO DE DADOS";
// Lists the names of non-template databases other than postgres, sorted by name.
constexpr std::string_view kConsultaBancos =
    "SELECT datname         FROM pg_database where datistemplate = false   and datname != "
    "'postgres' order by 1";

QString Q(std::string_view texto) {
  // Passes the explicit length, so the view need not be null-terminated.
  return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

std::string S(const QString& texto) {
  return texto.toStdString();
}

// Runs a step; an error is shown as the application shows unhandled errors and ends the step.
template <typename F>
void Tratar(F&& passo) {
  // Only std::exception is caught; other exception types leave the step uncaught.
  try {
    passo();
  } catch (const std::exception& e) {
    MostrarMensagem(e.what(), TituloAplicacao(), TTipoMensagem::Erro);
  }
}

} // namespace

// Doubles each embedded double quote and wraps the whole: a"b becomes "a""b", so the name cannot
// end the identifier early.
std::string IdentificadorSql(std::string_view nome) {
  std::string saida = "\"";
  for (char c : nome) {
    if (c == '"') {
      saida += '"';
    }
    saida += c;
  }
  return saida + "\"";
}

Tform_configura_conexao::Tform_configura_conexao(QWidget* owner,
                                                 const std::filesystem::path& arquivoIni,
                                                 bool /*flag*/)
    : QDialog(owner), ini_(std::make_unique<TIniFile>(arquivoIni)),
      cdsBancos_(std::make_unique<TClientDataSet>("cdsBancos")) {
  setObjectName("form_configura_conexao");
  setWindowTitle(Q(TituloAplicacao()));
  // No title-bar buttons.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  // The single column holds the names last listed; ExisteNaLista searches it.
  cdsBancos_->AddField("datname", TFieldType::ftString, 60);
  cdsBancos_->CreateTable();

  auto* layout = new QVBoxLayout(this);
  auto* titulo = new QLabel(Q("Configurações Conexão Banco de Dados"), this);
  titulo->setObjectName("lblTitulo");
  QFont fonte = titulo->font();
  fonte.setBold(true);
  fonte.setPointSize(fonte.pointSize() + 2);
  titulo->setFont(fonte);
  layout->addWidget(titulo);
  auto* campos = new QFormLayout;
  edtIp_ = new QLineEdit(this);
  edtIp_->setObjectName("edtIp");
  edtPorta_ = new QLineEdit(this);
  edtPorta_->setObjectName("edtPorta");
  campos->addRow(Q("Ip"), edtIp_);
  campos->addRow(Q("Porta"), edtPorta_);
  layout->addLayout(campos);
  btnConectar_ = new QPushButton(Q("Conectar"), this);
  btnConectar_->setObjectName("btnConectar");
  layout->addWidget(btnConectar_);
  lblNomeBanco_ = new QLabel(Q("Nome Banco"), this);
  lblNomeBanco_->setObjectName("lblNomeBanco");
  cbxNomeBanco_ = new QComboBox(this);
  cbxNomeBanco_->setObjectName("cbxNomeBanco");
  cbxNomeBanco_->setEditable(true);
  layout->addWidget(lblNomeBanco_);
  layout->addWidget(cbxNomeBanco_);
  auto* botoes = new QHBoxLayout;
  btnNovoBanco_ = new QPushButton(Q("Novo banco"), this);
  btnNovoBanco_->setObjectName("btnNovoBanco");
  btnGravar_ = new QPushButton(Q("Salvar"), this);
  btnGravar_->setObjectName("btnGravar");
  botoes->addWidget(btnNovoBanco_);
  botoes->addStretch();
  botoes->addWidget(btnGravar_);
  layout->addLayout(botoes);
  // Starts disconnected: only address, port and Conectar are usable until a listing succeeds.
  AtualizarVisiveis(false);
  resize(420, 260);

  // Each button runs through Tratar, so an exception becomes an error box instead of leaving the
  // Qt slot.
  connect(btnConectar_, &QPushButton::clicked, this,
          [this] { Tratar([this] { btnConectarClick(); }); });
  connect(btnNovoBanco_, &QPushButton::clicked, this,
          [this] { Tratar([this] { btnNovoBancoClick(); }); });
  connect(btnGravar_, &QPushButton::clicked, this,
          [this] { Tratar([this] { btnGravarClick(); }); });
}

Tform_configura_conexao::~Tform_configura_conexao() = default;

void Tform_configura_conexao::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // Runs after the base show handling, so every showing reloads IP and port from the file.
  FormShow();
}

void Tform_configura_conexao::FormShow() {
  // localhost and 5432 apply when the section lacks these keys.
  edtIp_->setText(Q(ini_->ReadString(kSecao, "IP", "localhost")));
  edtPorta_->setText(Q(ini_->ReadString(kSecao, "PORTA", "5432")));
}

void Tform_configura_conexao::AtualizarVisiveis(bool conectado) {
  lblNomeBanco_->setVisible(conectado);
  cbxNomeBanco_->setVisible(conectado);
  btnGravar_->setVisible(conectado);
  btnNovoBanco_->setVisible(conectado);
  edtIp_->setEnabled(!conectado);
  edtPorta_->setEnabled(!conectado);
  btnConectar_->setEnabled(!conectado);
}

bool Tform_configura_conexao::ListarBancos() {
  bool conectado = false;
  std::unique_ptr<TConexaoBanco> conexao =
      UtilsDB::getConexao(conectado, S(edtIp_->text()), "", S(edtPorta_->text()));
  if (conectado) {
    const TResultadoConsulta bancos = conexao->Consultar(kConsultaBancos);
    // Table and combo are cleared together and refilled in the same order, so both hold the same
    // names.
    cdsBancos_->EmptyTable();
    cbxNomeBanco_->clear();
    for (std::size_t i = 0; i < bancos.Linhas.size(); ++i) {
      // A null name becomes an empty entry.
      const std::string nome = bancos.Valor(i, 0).value_or("");
      cdsBancos_->AppendRow();
      cdsBancos_->FieldByName("datname").SetAsString(nome);
      cdsBancos_->Post();
      cbxNomeBanco_->addItem(Q(nome));
    }
    // The saved name is shown even when the server does not list it.
    cbxNomeBanco_->setEditText(Q(ini_->ReadString(kSecao, "NOME_BASE", "")));
  }
  // When the connection fails, the previous list and combo are left as they were.
  return conectado;
}

void Tform_configura_conexao::btnConectarClick() {
  bool conectado = false;
  try {
    conectado = ListarBancos();
  } catch (...) {
    // On an exception the connected layout is shown before the error is passed on to the caller.
    AtualizarVisiveis(true);
    throw;
  }
  AtualizarVisiveis(conectado);
}

bool Tform_configura_conexao::ExisteNaLista(const std::string& nome) {
  // Exact, case-sensitive comparison; the walk moves the table cursor and stops at the first
  // match.
  for (cdsBancos_->FirstRow(); !cdsBancos_->Eof(); cdsBancos_->Next()) {
    if (cdsBancos_->FieldByName("datname").AsString() == nome) {
      return true;
    }
  }
  return false;
}

void Tform_configura_conexao::btnNovoBancoClick() {
  for (;;) {
    std::string nome;
    // Cancelling or giving an empty name ends the command with nothing changed.
    if (!EntradaTexto(TituloAplicacao(), "Digite o nome do banco :", nome) || nome.empty()) {
      return;
    }
    if (ExisteNaLista(nome)) {
      MostrarMensagem("O banco " + nome + " já existe, favor inserir outro.", TituloAplicacao(),
                      TTipoMensagem::Informacao);
      // A listed name shows a notice and the prompt is asked again.
      continue;
    }
    {
      bool conectado = false;
      std::unique_ptr<TConexaoBanco> conexao =
          UtilsDB::getConexao(conectado, S(edtIp_->text()), "", S(edtPorta_->text()));
      // Without a connection no database is created here, but the script below still runs.
      if (conectado) {
        // The name goes to the server as an identifier, whatever it holds.
        conexao->Executar("create database " + IdentificadorSql(nome));
      }
    }
    const std::filesystem::path script = CaminhoTalvora("C:\\Talvora\\instala\\criabanco.bat");
    const std::optional<int> resultado = ExecutarProgramaAguardando(
        script.string(), {UtilsDB::SenhaBanco(), S(edtPorta_->text()), nome}, kLimiteScriptMs);
    // An empty optional, meaning the script did not run, never equals 0, so only a run ending with
    // code 0 counts as success.
    if (resultado == 0) {
      // Reconnects so the new database appears in the list.
      btnConectarClick();
      MostrarMensagem("Banco de Dados criado com sucesso!", TituloAplicacao(),
                      TTipoMensagem::Informacao);
    } else {
      GravarLogSistema(script.string() +
                       (resultado ? " terminou com o código " + std::to_string(*resultado)
                                  : std::string(" não pôde ser executado")));
      MostrarMensagem("Ocorreu algo inesperado. Favor verificar os arquivos para configuração.",
                      TituloAplicacao(), TTipoMensagem::Erro);
    }
    return;
  }
}

void Tform_configura_conexao::btnGravarClick() {
  const std::string nome = S(cbxNomeBanco_->currentText());
  {
    bool conectado = false;
    // The chosen database is tried first; the temporary connection ends with this statement, and a
    // failure returns with nothing written and the dialog still open.
    UtilsDB::getConexao(conectado, S(edtIp_->text()), nome, S(edtPorta_->text()));
    if (!conectado) {
      return;
    }
  }
  GravarValoresIni(ini_->FileName(), {{std::string(kSecao), "IP", S(edtIp_->text())},
                                      {std::string(kSecao), "PORTA", S(edtPorta_->text())},
                                      {std::string(kSecao), "NOME_BASE", nome}});
  // Set before accept so Gravou() reports the save to whoever opened the dialog.
  gravou_ = true;
  accept();
  // The notice follows accept, so it appears after the dialog has been hidden.
  MostrarMensagem("O configurador será fechado.\r\nFavor abrir novamente.", TituloAplicacao(),
                  TTipoMensagem::Informacao);
}

} // namespace sondex
