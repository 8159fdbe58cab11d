// Entry point of the window module: the application object, the message boxes, the connection
// dialog and the main thread's hand-over on the Qt event loop, and the configurator window.
#include "config/janelas/DialogosQt.h"
#include "config/janelas/FormConfiguraConexao.h"
#include "config/janelas/FormConfiguracaoSondex.h"
#include "config/janelas/FormExibeErro.h"
#include "config/janelas/LacoQt.h"
#include "config/janelas/RegistroMedidor.h"
#include "database/ConfiguracaoBanco.h"
#include "database/SistemaGerenciamento.h"
#include "database/UtilsDB.h"
#include "service/ModuloJanelas.h"

#include <QApplication>
#include <QPointer>
#include <memory>

namespace sondex {
namespace {

class TJanelasQt final : public TJanelas {
public:
  TJanelasQt() : aplicacao_(argc_, argv_) {
    QApplication::setApplicationName(QString::fromUtf8("SondexWeb"));
    laco_ = std::make_unique<TLacoPrincipalQt>();
    InstalarProvedorDialogos(&dialogos_);
    UtilsDB::DefinirDialogoConexao([this](const std::filesystem::path& arquivo) {
      Tform_configura_conexao dialogo(nullptr, arquivo, false);
      dialogo.exec();
      conexaoGravada_ = conexaoGravada_ || dialogo.Gravou();
    });
  }

  ~TJanelasQt() override {
    UtilsDB::DefinirDialogoConexao({});
    InstalarProvedorDialogos(nullptr);
    delete avisos_.data();
    conexao_.reset();
    laco_.reset();
  }

  TJanelasQt(const TJanelasQt&) = delete;
  TJanelasQt& operator=(const TJanelasQt&) = delete;

  void CriarJanelasProcesso() override {
    avisos_ = new Tform_exibe_erro();
    conexao_ =
        std::make_unique<Tform_configura_conexao>(nullptr, ArquivoConfiguracaoBanco(), false);
  }

  bool ConexaoGravada() const override { return conexaoGravada_; }

  int ExecutarConfigurador(ServiceControl& controle) override {
    TDependenciasConfigurador dependencias{
        controle, [] { return LerRegistroMedidor(InstanciaSistemaGerenciamento().Conexao()); },
        [](const std::string& linha) {
          GravarRegistroMedidor(InstanciaSistemaGerenciamento().Conexao(), linha);
        }};
    Tform_configuracao_sondex janela(std::move(dependencias));
    // A stop request that came while the window was being created or shown (in a message box's
    // own loop, before this one runs) leaves nothing to wait for.
    if (!encerrar_) {
      janela.show();
    }
    if (!encerrar_) {
      QApplication::exec();
    }
    return 0;
  }

  void Encerrar() override {
    encerrar_ = true;
    QApplication::closeAllWindows();
  }

private:
  int argc_ = 1;
  char nome_[10] = "SondexWeb";
  char* argv_[2] = {nome_, nullptr};
  QApplication aplicacao_;
  std::unique_ptr<TLacoPrincipalQt> laco_;
  TDialogosQt dialogos_;
  QPointer<Tform_exibe_erro> avisos_;
  std::unique_ptr<Tform_configura_conexao> conexao_;
  bool conexaoGravada_ = false;
  bool encerrar_ = false;
};

} // namespace
} // namespace sondex

extern "C" __attribute__((visibility("default"))) sondex::TJanelas* SondexWebCriarJanelas() {
  return new sondex::TJanelasQt();
}
