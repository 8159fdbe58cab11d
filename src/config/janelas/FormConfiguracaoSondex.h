// Tform_configuracao_sondex: the configurator window: the station service (install, start, stop,
// its log, a simulated reading) and the gauge settings with their copy in the database.
#pragma once

#include "backoffice/JsonClientDataSet.h"
#include "config/janelas/ConfiguracoesJanela.h"
#include "platform/ServiceControl.h"

#include <QMainWindow>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QTimer;

namespace sondex {

class TServicoThread;

// What the window works on: the service manager, and the gauge record of the local database.
struct TDependenciasConfigurador {
  ServiceControl& Controle;
  // Reads the gauge record; true when the read yields one.
  std::function<bool()> LerRegistroMedidor;
  // Stores the settings row (a JSON object, upper-case names) in the gauge record.
  std::function<void(const std::string& linhaJson)> GravarRegistroMedidor;
};

class Tform_configuracao_sondex final : public QMainWindow {
public:
  // The window's creation (FormCreate): the settings dataset, the edit page and the settings
  // row; a settings row that fails shows its message and the window stays usable.
  explicit Tform_configuracao_sondex(TDependenciasConfigurador dependencias,
                                     QWidget* parent = nullptr);
  ~Tform_configuracao_sondex() override;

  // The handlers, named after the controls that raise them.
  void FormShow();
  void btnInstalarClick();
  void btnDesinstalarClick();
  void btnStartClick();
  void btnStopClick();
  void btnProcessoLeituraClick();
  void btnConexaoClick();
  void btn2Click();
  void btnAdicionarClick();
  void actSalvarExecute();
  void tmrLogTimer();

  bool FservicoInstalado() const { return servicoInstalado_; }
  bool FservicoStartado() const { return servicoStartado_; }
  TJsonClientDataSet& JCDSIni() { return jcdsIni_; }

  // The longest a start or a stop is waited for while the service stays pending.
  static constexpr std::int64_t kLimiteEsperaServicoMs = 120000;
  // The version the window shows.
  static constexpr const char* kVersao = "25.02.5.2";

protected:
  void showEvent(QShowEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;

private:
  void MontarPaginaServico(QWidget* pagina);
  void MontarPaginaGrade(QWidget* pagina);
  void MontarPaginaEdicao(QWidget* pagina);
  void MontarAcoes();
  // Runs a handler; an error is shown as the application shows unhandled errors.
  void Tratar(const std::function<void()>& manipulador);

  void SetFservicoInstalado(bool valor);
  void SetFservicoStartado(bool valor);
  void AtualizarBotoes();
  void VerificarServico();
  void PreencherEdicao();
  void PreencherDataset();
  void AtualizarGrade();
  void GravarConfiguracoes();
  // Waits while the service stays in the pending state, at most kLimiteEsperaServicoMs; the
  // state it ended in, or nothing when it could not be read.
  std::optional<EstadoServico> AguardarEstadoPendente(EstadoServico pendente);
  void EncerrarSimulacoes();
  void Status(const QString& texto);

  TDependenciasConfigurador dependencias_;
  TCacheConfiguracoes cache_;
  TJsonClientDataSet jcdsIni_{"JCDSIni"};
  bool servicoInstalado_ = false;
  bool servicoStartado_ = false;
  bool mostrada_ = false;
  bool aguardandoServico_ = false;
  bool fecharAposEspera_ = false;
  std::vector<std::unique_ptr<TServicoThread>> simulacoes_;

  QStackedWidget* pgcPrincipal_ = nullptr;
  QWidget* tsServico_ = nullptr;
  QWidget* tsGrade_ = nullptr;
  QWidget* tsEdicao_ = nullptr;
  QLabel* lblVersao_ = nullptr;
  QPushButton* btnInstalar_ = nullptr;
  QPushButton* btnDesinstalar_ = nullptr;
  QPushButton* btnStart_ = nullptr;
  QPushButton* btnStop_ = nullptr;
  QPushButton* btnConexao_ = nullptr;
  QPushButton* btnProcessoLeitura_ = nullptr;
  QPushButton* btnAdicionar_ = nullptr;
  QCheckBox* chkAtualizarLog_ = nullptr;
  QPlainTextEdit* mmoLog_ = nullptr;
  QTableWidget* grdIni_ = nullptr;
  QTimer* tmrLog_ = nullptr;
  QLineEdit* edtProtocolo_ = nullptr;
  QLineEdit* edtUnidadeNegocio_ = nullptr;
  QLineEdit* edtPosicao_ = nullptr;
  QLineEdit* edtTempo_ = nullptr;
  QLineEdit* edtPorta_ = nullptr;
  QLineEdit* edtBitsPorSegundo_ = nullptr;
  QLineEdit* edtParidade_ = nullptr;
  QLineEdit* edtBitsDados_ = nullptr;
  QLineEdit* edtBitsParada_ = nullptr;
  QLineEdit* edtIp_ = nullptr;
  QLineEdit* edtPortaSocket_ = nullptr;
  QLineEdit* edtNomeBanco_ = nullptr;
  QLineEdit* edtUsuario_ = nullptr;
  QLineEdit* edtSenha_ = nullptr;
  QLineEdit* edtLoginAut_ = nullptr;
  QLineEdit* edtSenhaAut_ = nullptr;
  QComboBox* cbxRede_ = nullptr;
  QComboBox* cbxLerDescarga_ = nullptr;
  QComboBox* cbxLog_ = nullptr;
};

} // namespace sondex
