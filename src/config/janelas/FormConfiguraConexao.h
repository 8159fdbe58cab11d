// Tform_configura_conexao: the database connection dialog: the server's address and port, its
// databases, a new database with the station's script, and the choice saved to the settings file.
#pragma once

#include "backoffice/ClientDataSet.h"
#include "platform/IniFile.h"

#include <QDialog>
#include <filesystem>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace sondex {

class Tform_configura_conexao final : public QDialog {
public:
  // Opens the settings file (section "BANCO DE DADOS") and creates the database list empty. The
  // flag is kept as the program's callers pass it (always false).
  Tform_configura_conexao(QWidget* owner, const std::filesystem::path& arquivoIni, bool flag);
  ~Tform_configura_conexao() override;

  void FormShow();
  void btnConectarClick();
  void btnNovoBancoClick();
  void btnGravarClick();

  // True once Salvar wrote the settings (the application then ends).
  bool Gravou() const { return gravou_; }
  TClientDataSet& cdsBancos() { return *cdsBancos_; }

  // How long the station's database script may run.
  static constexpr std::int64_t kLimiteScriptMs = 600000;

protected:
  void showEvent(QShowEvent* evento) override;

private:
  // Connects without a database name and lists the server's databases; false when it did not
  // connect.
  bool ListarBancos();
  void AtualizarVisiveis(bool conectado);
  bool ExisteNaLista(const std::string& nome);

  std::unique_ptr<TIniFile> ini_;
  std::unique_ptr<TClientDataSet> cdsBancos_;
  bool gravou_ = false;
  QLineEdit* edtIp_ = nullptr;
  QLineEdit* edtPorta_ = nullptr;
  QPushButton* btnConectar_ = nullptr;
  QLabel* lblNomeBanco_ = nullptr;
  QComboBox* cbxNomeBanco_ = nullptr;
  QPushButton* btnNovoBanco_ = nullptr;
  QPushButton* btnGravar_ = nullptr;
};

// The name as an SQL identifier: in double quotes, inner double quotes doubled.
std::string IdentificadorSql(std::string_view nome);

} // namespace sondex
