// Tform_configuracao_sondex: the window's layout, creation, pages, log view and saving.
#include "config/janelas/FormConfiguracaoSondex.h"

#include "config/janelas/GravacaoIni.h"
#include "database/ConfiguracaoBanco.h"
#include "platform/ConfiguracaoVeeder.h"
#include "platform/Dialogs.h"
#include "platform/Exception.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "reading/ServicoThread.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

namespace sondex {
namespace {

namespace ini = veeder_ini;

// Converts UTF-8 bytes to a QString using the view's explicit length, so the text need not end in
// a null character. Every literal on screen passes through here, including those with accented
// letters.
QString Q(std::string_view texto) {
  return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

// Turns a QString back into UTF-8 bytes, the reverse of Q. Edit-box text goes through it before
// being checked or written to the settings file.
std::string S(const QString& texto) {
  return texto.toStdString();
}

// The widget gets pai as its parent, so Qt deletes it together with that parent. Its object name
// is the same name the member and the handler use.
template <typename T>
T* Criar(QWidget* pai, const char* nome) {
  auto* w = new T(pai);
  w->setObjectName(nome);
  return w;
}

QPushButton* Botao(QWidget* pai, const char* nome, const char* texto) {
  auto* b = Criar<QPushButton>(pai, nome);
  b->setText(Q(texto));
  return b;
}

// The three choices are always added in this order. PreencherEdicao selects one by its text
// through EscolhaDoValor, and GravarConfiguracoes maps the selected text back through
// ValorDaEscolha.
QComboBox* Escolha(QWidget* pai, const char* nome) {
  auto* c = Criar<QComboBox>(pai, nome);
  c->addItems({Q(kNaoEnviar), Q(kEscolhaSim), Q(kEscolhaNao)});
  return c;
}

// Makes the label bold and two points larger than its current font.
void Negrito(QLabel* rotulo) {
  QFont fonte = rotulo->font();
  fonte.setBold(true);
  fonte.setPointSize(fonte.pointSize() + 2);
  rotulo->setFont(fonte);
}

} // namespace

// The widgets are built before the FormCreate steps, because PreencherEdicao writes into the edit
// boxes and AtualizarGrade fills grdIni_. The settings file path is fixed when cache_ is
// constructed.
Tform_configuracao_sondex::Tform_configuracao_sondex(TDependenciasConfigurador dependencias,
                                                     QWidget* parent)
    : QMainWindow(parent), dependencias_(std::move(dependencias)),
      cache_(CaminhoTalvora("C:\\Talvora\\conf\\veeder.ini")) {
  setObjectName("form_configuracao_sondex");
  setWindowTitle(Q("Configurador SondexWeb"));
  pgcPrincipal_ = Criar<QStackedWidget>(this, "pgcPrincipal");
  tsServico_ = Criar<QWidget>(pgcPrincipal_, "tsServico");
  tsGrade_ = Criar<QWidget>(pgcPrincipal_, "tsGrade");
  tsEdicao_ = Criar<QWidget>(pgcPrincipal_, "tsEdicao");
  pgcPrincipal_->addWidget(tsServico_);
  pgcPrincipal_->addWidget(tsGrade_);
  pgcPrincipal_->addWidget(tsEdicao_);
  setCentralWidget(pgcPrincipal_);
  MontarPaginaServico(tsServico_);
  MontarPaginaGrade(tsGrade_);
  MontarPaginaEdicao(tsEdicao_);
  MontarAcoes();
  statusBar()->setObjectName("stbStatus");
  statusBar()->setSizeGripEnabled(false);
  // Ticks once a second. tmrLogTimer returns at once unless the service page is the current page
  // and Atualizar Log is checked.
  tmrLog_ = new QTimer(this);
  tmrLog_->setObjectName("tmrLog");
  tmrLog_->setInterval(1000);
  connect(tmrLog_, &QTimer::timeout, this, [this] { tmrLogTimer(); });
  tmrLog_->start();
  resize(760, 560);

  // FormCreate.
  CriarJCDSIni(jcdsIni_);
  // Each fill runs under its own Tratar. An error in the edit page shows its message and still
  // lets the settings row and grid be filled.
  Tratar([this] { PreencherEdicao(); });
  Tratar([this] { PreencherDataset(); });
}

// Ends any simulated readings even when the window is destroyed without a close event. If
// closeEvent already ended them, the empty list makes this call return at once.
Tform_configuracao_sondex::~Tform_configuracao_sondex() {
  EncerrarSimulacoes();
}

void Tform_configuracao_sondex::MontarPaginaServico(QWidget* pagina) {
  auto* layout = new QVBoxLayout(pagina);
  auto* topo = new QHBoxLayout;
  auto* titulo = Criar<QLabel>(pagina, "lblTitulo");
  titulo->setText(Q("Configurações Serviço"));
  Negrito(titulo);
  lblVersao_ = Criar<QLabel>(pagina, "lblVersao");
  topo->addWidget(titulo);
  topo->addStretch();
  topo->addWidget(lblVersao_);
  layout->addLayout(topo);

  auto* botoes = new QHBoxLayout;
  btnInstalar_ = Botao(pagina, "btnInstalar", "Instalar Serviço");
  btnDesinstalar_ = Botao(pagina, "btnDesinstalar", "Desinstalar Serviço");
  btnStart_ = Botao(pagina, "btnStart", "Iniciar Serviço");
  btnStop_ = Botao(pagina, "btnStop", "Parar Serviço");
  btnConexao_ = Botao(pagina, "btnConexao", "Configura Conexão");
  btnProcessoLeitura_ = Botao(pagina, "btnProcessoLeitura", "Simular Leitura");
  // The five service buttons start disabled. FormShow's VerificarServico and AtualizarBotoes
  // enable them from the service's state. Simular Leitura is never disabled here.
  for (QPushButton* b : {btnInstalar_, btnDesinstalar_, btnStart_, btnStop_, btnConexao_}) {
    b->setEnabled(false);
  }
  for (QPushButton* b :
       {btnInstalar_, btnDesinstalar_, btnStart_, btnStop_, btnConexao_, btnProcessoLeitura_}) {
    botoes->addWidget(b);
  }
  layout->addLayout(botoes);
  // Every click goes through Tratar, so an exception from a handler becomes an error message
  // instead of leaving the Qt signal call.
  connect(btnInstalar_, &QPushButton::clicked, this,
          [this] { Tratar([this] { btnInstalarClick(); }); });
  connect(btnDesinstalar_, &QPushButton::clicked, this,
          [this] { Tratar([this] { btnDesinstalarClick(); }); });
  connect(btnStart_, &QPushButton::clicked, this, [this] { Tratar([this] { btnStartClick(); }); });
  connect(btnStop_, &QPushButton::clicked, this, [this] { Tratar([this] { btnStopClick(); }); });
  connect(btnConexao_, &QPushButton::clicked, this,
          [this] { Tratar([this] { btnConexaoClick(); }); });
  connect(btnProcessoLeitura_, &QPushButton::clicked, this,
          [this] { Tratar([this] { btnProcessoLeituraClick(); }); });

  // FormShow checks this box. Unchecking it stops tmrLogTimer from reloading the log.
  chkAtualizarLog_ = Criar<QCheckBox>(pagina, "chkAtualizarLog");
  chkAtualizarLog_->setText(Q("Atualizar Log"));
  layout->addWidget(chkAtualizarLog_);
  mmoLog_ = Criar<QPlainTextEdit>(pagina, "mmoLog");
  mmoLog_->setReadOnly(true);
  mmoLog_->setLineWrapMode(QPlainTextEdit::NoWrap);
  layout->addWidget(mmoLog_, 1);
}

void Tform_configuracao_sondex::MontarPaginaGrade(QWidget* pagina) {
  auto* layout = new QVBoxLayout(pagina);
  auto* cabecalho = Criar<QLabel>(pagina, "pnlCabecalho");
  cabecalho->setText(Q("Conexões (C:\\Talvora\\Conf\\Veeder.ini)"));
  cabecalho->setAlignment(Qt::AlignCenter);
  cabecalho->setFrameShape(QFrame::StyledPanel);
  Negrito(cabecalho);
  layout->addWidget(cabecalho);
  grdIni_ = Criar<QTableWidget>(pagina, "grdIni");
  // Six columns. AtualizarGrade writes five dataset fields into columns 0 to 4, in the same order
  // as these headers, and an empty item into column 5.
  grdIni_->setColumnCount(6);
  grdIni_->setHorizontalHeaderLabels({Q("REDE"), Q("PROTOCOLO"), Q("LER DESCARGA"),
                                      Q("HABILITA LOG"), Q("IDT"), Q("STATUS CONEXÃO")});
  // The grid cannot be edited. Changes are made on the edit page.
  grdIni_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdIni_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdIni_->horizontalHeader()->setStretchLastSection(true);
  layout->addWidget(grdIni_, 1);
  auto* botoes = new QHBoxLayout;
  auto* btn2 = Botao(pagina, "btn2", "Configurar");
  btnAdicionar_ = Botao(pagina, "btnAdicionar", "Adicionar");
  botoes->addWidget(btn2);
  botoes->addStretch();
  botoes->addWidget(btnAdicionar_);
  layout->addLayout(botoes);
  // Configurar only returns to the service page.
  connect(btn2, &QPushButton::clicked, this, [this] { Tratar([this] { btn2Click(); }); });
  connect(btnAdicionar_, &QPushButton::clicked, this,
          [this] { Tratar([this] { btnAdicionarClick(); }); });
}

void Tform_configuracao_sondex::MontarPaginaEdicao(QWidget* pagina) {
  auto* layout = new QVBoxLayout(pagina);
  // An edit box named nome, on a row of forma under its label.
  const auto campo = [](QFormLayout* forma, QWidget* pai, const char* nome, const char* rotulo) {
    auto* edicao = Criar<QLineEdit>(pai, nome);
    forma->addRow(Q(rotulo), edicao);
    return edicao;
  };
  auto* geral = new QFormLayout;
  edtProtocolo_ = campo(geral, pagina, "edtProtocolo", "Protocolo");
  edtUnidadeNegocio_ = campo(geral, pagina, "edtUnidadeNegocio", "Unidade de Negócio - IDT");
  edtPosicao_ = campo(geral, pagina, "edtPosicao", "Posicão");
  edtTempo_ = campo(geral, pagina, "edtTempo", "Tempo");
  layout->addLayout(geral);

  auto* grupos = new QHBoxLayout;
  // A titled group of rows, placed beside the others.
  const auto grupo = [pagina, grupos](const char* nome, const char* titulo) {
    auto* caixa = Criar<QGroupBox>(pagina, nome);
    caixa->setTitle(Q(titulo));
    grupos->addWidget(caixa);
    return std::pair{caixa, new QFormLayout(caixa)};
  };
  const auto [grpCom, com] = grupo("grpPortaCom", "Configuração Porta COM");
  edtPorta_ = campo(com, grpCom, "edtPorta", "Porta");
  edtBitsPorSegundo_ = campo(com, grpCom, "edtBitsPorSegundo", "Bits por Segundo");
  edtParidade_ = campo(com, grpCom, "edtParidade", "Paridade");
  edtBitsDados_ = campo(com, grpCom, "edtBitsDados", "Bits Dados");
  edtBitsParada_ = campo(com, grpCom, "edtBitsParada", "Bits Parada");

  const auto [grpRede, rede] = grupo("grpRede", "Configuração de Rede");
  edtIp_ = campo(rede, grpRede, "edtIp", "IP");
  edtPortaSocket_ = campo(rede, grpRede, "edtPortaSocket", "Porta Socket");
  edtNomeBanco_ = campo(rede, grpRede, "edtNomeBanco", "Nome do Banco");
  edtUsuario_ = campo(rede, grpRede, "edtUsuario", "Usuário");
  edtSenha_ = campo(rede, grpRede, "edtSenha", "Senha");
  // Password echo mode only masks the text on screen.
  edtSenha_->setEchoMode(QLineEdit::Password);

  const auto [grpAut, aut] = grupo("grpAutentificacao", "Autentificação");
  edtLoginAut_ = campo(aut, grpAut, "edtLoginAut", "Usuário");
  edtSenhaAut_ = campo(aut, grpAut, "edtSenhaAut", "Senha");
  edtSenhaAut_->setEchoMode(QLineEdit::Password);
  layout->addLayout(grupos);

  auto* escolhas = new QFormLayout;
  cbxRede_ = Escolha(pagina, "cbxRede");
  cbxLerDescarga_ = Escolha(pagina, "cbxLerDescarga");
  cbxLog_ = Escolha(pagina, "cbxLog");
  escolhas->addRow(Q("Rede"), cbxRede_);
  escolhas->addRow(Q("Ler Descarga"), cbxLerDescarga_);
  escolhas->addRow(Q("Habilita LOG"), cbxLog_);
  layout->addLayout(escolhas);
  layout->addStretch();

  auto* salvar = new QHBoxLayout;
  // This button and the F10 action both run actSalvarExecute.
  auto* btnSalvar = Botao(pagina, "btnSalvar", "F10 - Salvar");
  salvar->addStretch();
  salvar->addWidget(btnSalvar);
  layout->addLayout(salvar);
  connect(btnSalvar, &QPushButton::clicked, this,
          [this] { Tratar([this] { actSalvarExecute(); }); });
}

void Tform_configuracao_sondex::MontarAcoes() {
  // With a window shortcut context and addAction, the key works anywhere in this window without
  // any menu holding the action.
  const auto acao = [this](const char* nome, const char* texto, Qt::Key tecla) {
    auto* a = new QAction(Q(texto), this);
    a->setObjectName(nome);
    a->setShortcut(QKeySequence(tecla));
    a->setShortcutContext(Qt::WindowShortcut);
    addAction(a);
    return a;
  };
  QAction* salvar = acao("actSalvar", "F10 - Salvar", Qt::Key_F10);
  connect(salvar, &QAction::triggered, this, [this] { Tratar([this] { actSalvarExecute(); }); });
  // Declared for the keyboard, without any effect.
  acao("actIncluir", "F1 - Incluir", Qt::Key_F1);
  acao("actAlterar", "F2 - Alterar", Qt::Key_F2);
  acao("actConfigurarServico", "F3 - Configurar Serviço", Qt::Key_F3);
  acao("actSair", "Esc - Sair", Qt::Key_Escape);
}

// Only std::exception and its subclasses are caught. The message shown is e.what() under the
// application title.
void Tform_configuracao_sondex::Tratar(const std::function<void()>& manipulador) {
  try {
    manipulador();
  } catch (const std::exception& e) {
    MostrarMensagem(e.what(), TituloAplicacao(), TTipoMensagem::Erro);
  }
}

void Tform_configuracao_sondex::Status(const QString& texto) {
  statusBar()->showMessage(texto);
}

// The file is re-read on each call. The stored values of the three choice keys are turned into the
// displayed choice text.
void Tform_configuracao_sondex::PreencherEdicao() {
  cache_.Ler();
  const auto valor = [this](std::string_view chave) {
    return Q(cache_.Valor(ini::kConfiguracao, chave));
  };
  cbxRede_->setCurrentText(Q(EscolhaDoValor(cache_.Valor(ini::kConfiguracao, ini::kRede))));
  cbxLerDescarga_->setCurrentText(
      Q(EscolhaDoValor(cache_.Valor(ini::kConfiguracao, ini::kLerDescarga))));
  cbxLog_->setCurrentText(Q(EscolhaDoValor(cache_.Valor(ini::kConfiguracao, "LOG"))));
  edtProtocolo_->setText(valor(ini::kProtocolo));
  edtIp_->setText(valor(ini::kIp));
  edtPortaSocket_->setText(valor(ini::kPortaSocket));
  edtPorta_->setText(valor(ini::kPorta));
  edtBitsPorSegundo_->setText(valor(ini::kBitsPorSegundo));
  edtParidade_->setText(valor(ini::kParidade));
  edtBitsDados_->setText(valor(ini::kBitsDados));
  edtBitsParada_->setText(valor(ini::kBitsParada));
  edtNomeBanco_->setText(valor("NOME_BASE"));
  edtUsuario_->setText(valor("USUARIO"));
  edtSenha_->setText(valor("SENHA"));
  edtTempo_->setText(valor(ini::kTempo));
  edtPosicao_->setText(valor(ini::kPosicao));
  edtUnidadeNegocio_->setText(valor(ini::kUnidadeNegocio));
  // The login and password come from the authentication section, not from kConfiguracao.
  edtLoginAut_->setText(Q(cache_.Valor(kSecaoAutentificacao, "LOGIN")));
  edtSenhaAut_->setText(Q(cache_.Valor(kSecaoAutentificacao, "SENHA")));
}

// Rebuilds the settings row from the cache, then redraws the grid from it.
void Tform_configuracao_sondex::PreencherDataset() {
  PreencherJCDSIni(jcdsIni_, cache_);
  AtualizarGrade();
}

// Clears all rows first, so repeated calls (construction, Configura Conexão, Salvar) never add
// rows twice. An empty dataset leaves the grid empty and skips the bookmark.
void Tform_configuracao_sondex::AtualizarGrade() {
  grdIni_->setRowCount(0);
  if (jcdsIni_.IsEmpty()) {
    return;
  }
  // The walk over the records moves the dataset's cursor. The bookmark puts the current record
  // back afterwards.
  const TBookmark atual = jcdsIni_.GetBookmark();
  int linha = 0;
  for (jcdsIni_.First(); !jcdsIni_.Eof(); jcdsIni_.Next()) {
    // One grid row per record: two records give rows 0 and 1.
    grdIni_->insertRow(linha);
    int coluna = 0;
    for (const char* campo : {"med_ds_rede", "med_ds_protocolo", "med_ds_lerdescarga", "med_ds_log",
                              "med_cd_unidade_negocio"}) {
      grdIni_->setItem(linha, coluna++,
                       new QTableWidgetItem(Q(jcdsIni_.FieldByName(campo).AsString())));
    }
    // STATUS CONEXÃO is bound to a column the dataset does not have: always empty.
    grdIni_->setItem(linha, coluna, new QTableWidgetItem());
    ++linha;
  }
  jcdsIni_.GotoBookmark(atual);
}

// showEvent fires on every show, for example when the window is restored. mostrada_ limits
// FormShow to the first one.
void Tform_configuracao_sondex::showEvent(QShowEvent* evento) {
  QMainWindow::showEvent(evento);
  if (!mostrada_) {
    mostrada_ = true;
    FormShow();
  }
}

// The service page is shown and the log is set to refresh. AtualizarBotoes runs outside Tratar so
// the buttons follow the flags even when the query failed. With both flags false, only Instalar
// and Configura Conexão are enabled.
void Tform_configuracao_sondex::FormShow() {
  lblVersao_->setText(Q(kVersao));
  pgcPrincipal_->setCurrentWidget(tsServico_);
  chkAtualizarLog_->setChecked(true);
  Tratar([this] { VerificarServico(); });
  AtualizarBotoes();
  Tratar([this] {
    // The callback may be empty and is tested before it is called. Only the button's text changes
    // to Editar; its click still just opens the edit page.
    if (dependencias_.LerRegistroMedidor && dependencias_.LerRegistroMedidor()) {
      btnAdicionar_->setText(Q("Editar"));
    }
  });
}

// The grid is redrawn from the dataset before its page is shown.
void Tform_configuracao_sondex::btnConexaoClick() {
  AtualizarGrade();
  pgcPrincipal_->setCurrentWidget(tsGrade_);
}

void Tform_configuracao_sondex::btn2Click() {
  pgcPrincipal_->setCurrentWidget(tsServico_);
}

void Tform_configuracao_sondex::btnAdicionarClick() {
  pgcPrincipal_->setCurrentWidget(tsEdicao_);
}

// The whole log file is read on each tick. A file that cannot be read yields nothing, and the view
// is left as it was.
void Tform_configuracao_sondex::tmrLogTimer() {
  if (pgcPrincipal_->currentWidget() != tsServico_ || !chkAtualizarLog_->isChecked()) {
    return;
  }
  try {
    const std::optional<std::string> texto = LerArquivo(ArquivoLogSistema());
    if (!texto) {
      return;
    }
    const QString novo = QString::fromStdString(*texto);
    // The text is replaced only when the file changed, so an unchanged log is not reloaded every
    // second.
    if (novo != mmoLog_->toPlainText()) {
      mmoLog_->setPlainText(novo);
    }
    // The cursor moves to the end on every tick, even when the text is unchanged, so the view
    // keeps returning to the newest lines.
    mmoLog_->moveCursor(QTextCursor::End);
    mmoLog_->ensureCursorVisible();
  } catch (const std::exception&) {
    // The log view is a courtesy: a file being rewritten is read again on the next tick.
  }
}

void Tform_configuracao_sondex::GravarConfiguracoes() {
  // The readers take a malformed number for their default without a word: refuse it here, before
  // anything is written. (An empty one is written; PORTA_SOCKET then fails the settings row.)
  for (const auto& [edit, rotulo] :
       {std::pair{edtTempo_, "Tempo"}, std::pair{edtPosicao_, "Posicão"},
        std::pair{edtPortaSocket_, "Porta Socket"},
        std::pair{edtUnidadeNegocio_, "Unidade de Negócio - IDT"}}) {
    // For example, Tempo set to 12a fails TryStrToInt. Focus moves to that box, and the exception
    // reaches Tratar through actSalvarExecute, which shows it. Nothing is written and the window
    // stays open.
    int numero = 0;
    const std::string texto = S(edit->text());
    if (!texto.empty() && !TryStrToInt(texto, numero)) {
      edit->setFocus();
      throw EConvertError(std::string(rotulo) + ": '" + texto + "' não é um número inteiro.");
    }
  }
  // All values are gathered first and written in a single GravarValoresIni call, only after every
  // number has passed the check.
  std::vector<TValorIni> valores;
  const auto conf = [&valores](std::string_view chave, const QString& valor) {
    valores.push_back({std::string(ini::kConfiguracao), std::string(chave), S(valor)});
  };
  // When ValorDaEscolha yields nothing for the selected text, no entry is added for that key.
  const auto escolha = [&valores](std::string_view chave, const QComboBox* lista) {
    if (const auto valor = ValorDaEscolha(S(lista->currentText()))) {
      valores.push_back({std::string(ini::kConfiguracao), std::string(chave), *valor});
    }
  };
  escolha(ini::kRede, cbxRede_);
  conf(ini::kProtocolo, edtProtocolo_->text());
  escolha(ini::kLerDescarga, cbxLerDescarga_);
  conf(ini::kTempo, edtTempo_->text());
  conf(ini::kPosicao, edtPosicao_->text());
  conf(ini::kUnidadeNegocio, edtUnidadeNegocio_->text());
  escolha("LOG", cbxLog_);
  conf("USUARIO", edtUsuario_->text());
  conf("SENHA", edtSenha_->text());
  conf("NOME_BASE", edtNomeBanco_->text());
  conf(ini::kIp, edtIp_->text());
  conf(ini::kPortaSocket, edtPortaSocket_->text());
  conf(ini::kPorta, edtPorta_->text());
  conf(ini::kBitsPorSegundo, edtBitsPorSegundo_->text());
  conf(ini::kParidade, edtParidade_->text());
  conf(ini::kBitsDados, edtBitsDados_->text());
  conf(ini::kBitsParada, edtBitsParada_->text());
  valores.push_back({std::string(kSecaoAutentificacao), "LOGIN", S(edtLoginAut_->text())});
  valores.push_back({std::string(kSecaoAutentificacao), "SENHA", S(edtSenhaAut_->text())});
  GravarValoresIni(cache_.Arquivo(), valores);
}

// Order matters: write the file, rebuild the settings row, store its JSON in the gauge record if a
// callback is set, then close. If any step throws, Tratar shows the error and close is skipped.
void Tform_configuracao_sondex::actSalvarExecute() {
  GravarConfiguracoes();
  PreencherDataset();
  if (dependencias_.GravarRegistroMedidor) {
    dependencias_.GravarRegistroMedidor(jcdsIni_.getDataJSON(false));
  }
  close();
}

// While a start or stop is being waited for, the close is refused and remembered. btnStartClick
// and btnStopClick call close again once their wait ends.
void Tform_configuracao_sondex::closeEvent(QCloseEvent* evento) {
  if (aguardandoServico_) {
    // A start or stop is being waited for; the window closes once it ends.
    fecharAposEspera_ = true;
    evento->ignore();
    return;
  }
  // The simulated readings are ended before the window closes normally.
  EncerrarSimulacoes();
  QMainWindow::closeEvent(evento);
}

} // namespace sondex
