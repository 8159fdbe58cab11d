// Pictures of the windows for the documentation: each page drawn offscreen into a PNG file.
#include "Capturas.h"

#include "config/janelas/FormConfiguraConexao.h"
#include "config/janelas/FormConfiguracaoSondex.h"
#include "config/janelas/FormExibeErro.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "service/Principal.h"
#include "support/ControleServicoFalso.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace sondex::testing {
namespace {

namespace fs = std::filesystem;

// The parent folders are created first, so a path inside a freshly emptied temporary root can be
// written. The stream is binary, so the CRLF line ends in the texts are written as given.
void EscreverTexto(const fs::path& arquivo, const std::string& texto) {
  fs::create_directories(arquivo.parent_path());
  std::ofstream(arquivo, std::ios::binary) << texto;
}

// The grab is attempted only after the window is exposed, and pending events are processed first
// so the window is drawn as shown. One line is printed per file, and false is returned if either
// the exposure or the save failed.
bool Salvar(QWidget& janela, const fs::path& arquivo) {
  janela.show();
  const bool exposta = QTest::qWaitForWindowExposed(&janela);
  QApplication::processEvents();
  const bool ok = exposta && janela.grab().save(QString::fromStdString(arquivo.string()), "PNG");
  std::printf("%s %s\n", ok ? "wrote" : "FAILED", arquivo.string().c_str());
  return ok;
}

} // namespace

int GerarCapturas(const fs::path& pasta) {
  // A station of its own, with settings and a service log worth showing.
  const fs::path raiz = fs::temp_directory_path() / "sondex-capturas";
  // Any earlier run's root is removed first, so no old setting or log line ends up in a picture.
  // The last argument of setenv, 1, replaces a value the variable already has.
  fs::remove_all(raiz);
  setenv("TALVORA_ROOT", raiz.c_str(), 1);
  EscreverTexto(ArquivoConfiguracaoVeeder(),
                "[CONFIGURACAO]\r\nPROTOCOLO=VEDEER_ROOT\r\nREDE=YES\r\nLER_DESCARGA=YES\r\n"
                "LOG=YES\r\nIP=192.168.0.50\r\nPORTA_SOCKET=10001\r\nPORTA=Com1\r\n"
                "BITSPORSEGUNDO=9600\r\nPARIDADE=None\r\nBITSDADOS=8\r\nBITSPARADA=1\r\n"
                "TEMPO=3000\r\nPOSICAO=0\r\nUNIDADE_NEGOCIO=12\r\n");
  CriarPastas(ArquivoLogSistema().parent_path());
  // Four lines stamped with the current time give the service page's log view something to show.
  for (const char* linha :
       {"SistemaGerenciamento - ServicoIniciar", "AcertaBanco: banco atualizado",
        "SistemaGerenciamento - ServicoProcessar", "Leitura enviada: 4 tanques"}) {
    AcrescentarArquivo(ArquivoLogSistema(), LinhaDeLog(Now(), linha));
  }
  fs::create_directories(pasta);

  ControleServicoFalso controle;
  // The service is installed and started in the test's service manager, so the pictures show the
  // running state.
  controle.Instalar({kNomeServico, kNomeExibicaoServico, kDescricaoServico, "", 500});
  controle.Iniciar(kNomeServico);
  bool ok = true;
  {
    // The window gets a record reader that always reports a record and no writer. tmrLogTimer is
    // called by hand, so the log lines appear without waiting for the timer.
    Tform_configuracao_sondex janela(TDependenciasConfigurador{controle, [] { return true; }, {}});
    janela.show();
    ok = QTest::qWaitForWindowExposed(&janela);
    janela.tmrLogTimer();
    // Salvar comes first in each &&, so every picture is still attempted after one fails, and ok
    // keeps any earlier failure.
    ok = Salvar(janela, pasta / "configurador-servico.png") && ok;
    janela.btnConexaoClick();
    ok = Salvar(janela, pasta / "configurador-conexoes.png") && ok;
    janela.btnAdicionarClick();
    ok = Salvar(janela, pasta / "configurador-edicao.png") && ok;
  }
  {
    EscreverTexto(raiz / "Conf" / "PDVService.ini",
                  "[BANCO DE DADOS]\r\nIP=localhost\r\nPORTA=5432\r\nNOME_BASE=posto\r\n");
    Tform_configura_conexao dialogo(nullptr, raiz / "Conf" / "PDVService.ini", false);
    ok = Salvar(dialogo, pasta / "conexao-banco.png") && ok;
  }
  {
    auto* avisos = new Tform_exibe_erro();
    // One expanded top-level item is added, so the picture shows a tree that is not empty.
    auto* item = new QTreeWidgetItem(avisos->tvErros(), {QString::fromUtf8("Advertências")});
    item->setExpanded(true);
    ok = Salvar(*avisos, pasta / "advertencias.png") && ok;
    avisos->close();
  }
  // The temporary root is removed again. The result is 0 only when every window was exposed and
  // saved.
  fs::remove_all(raiz);
  return ok ? 0 : 1;
}

} // namespace sondex::testing
