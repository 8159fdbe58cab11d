// Test support for the back-office uplink: the simulator on loopback, a station configured to
// reach it, a test certificate authority, and scripted dialog answers.
#pragma once

#include "BackOfficeSimulator.h"
#include "backoffice/udm_veeder.h"
#include "platform/Dialogs.h"
#include "support/TestEnvironment.h"

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace sondex::testing {

// A self-signed certificate for 127.0.0.1 made with the openssl command.
struct TCertificadoTeste {
  std::filesystem::path Certificado;
  std::filesystem::path Chave;
};
// Fails the test (ASSERT) when openssl is missing or fails.
TCertificadoTeste GerarCertificadoTeste(const std::filesystem::path& pasta);

// Answers questions from a list and remembers what was asked.
class TDialogosRoteirizados final : public TProvedorDialogos {
public:
  explicit TDialogosRoteirizados(std::deque<TRespostaDialogo> respostas)
      : respostas_(std::move(respostas)) {}
  TRespostaDialogo PerguntaSimNaoCancelar(const std::string& texto,
                                          const std::string& titulo) override;
  std::vector<std::pair<std::string, std::string>> Perguntas; // text, caption

private:
  std::deque<TRespostaDialogo> respostas_;
};

// Installs a dialog provider for the life of the object.
class TDialogosInstalados {
public:
  explicit TDialogosInstalados(TProvedorDialogos& p) { InstalarProvedorDialogos(&p); }
  ~TDialogosInstalados() { InstalarProvedorDialogos(nullptr); }
  TDialogosInstalados(const TDialogosInstalados&) = delete;
  TDialogosInstalados& operator=(const TDialogosInstalados&) = delete;
};

// A station whose Conf/SondexWeb.ini points at a simulator running in this process.
class BackOfficeTest : public StationTest {
protected:
  void SetUp() override;
  void TearDown() override;

  // Starts the simulator (HTTPS when tls) and writes the addresses file.
  void IniciarSimulador(TOpcoesSimulador opcoes = {}, bool tls = false);
  // Writes Conf/SondexWeb.ini section ENDERECOS.
  void EscreverEnderecos(const std::string& remoto, const std::string& fallback = "",
                         const std::string& ca = "");
  // A data module built from the addresses file, with short time-outs for tests.
  std::unique_ptr<Tdm_veeder> CriarModulo();
  // Gauge configuration with a business unit, and a module whose token is bootstrapped.
  std::unique_ptr<Tdm_veeder> CriarModuloComToken(int unidade = 42);

  // Every diagnostic and system log line written so far.
  std::string TodosOsLogs() const;
  // A tank row of the simulator's list.
  static nlohmann::ordered_json Tanque(int codigo, const std::string& veeder,
                                       const std::string& referencia);

  std::unique_ptr<BackOfficeSimulator> sim_;
  TCertificadoTeste certificado_;
};

} // namespace sondex::testing
