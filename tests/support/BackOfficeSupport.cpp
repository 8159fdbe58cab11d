// Test support for the back-office uplink: the simulator on loopback, a station configured to
// reach it, a test certificate authority, and scripted dialog answers.
#include "support/BackOfficeSupport.h"

#include "platform/IniFile.h"
#include "platform/Paths.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace sondex::testing {

TCertificadoTeste GerarCertificadoTeste(const std::filesystem::path& pasta) {
  TCertificadoTeste c{pasta / "teste-cert.pem", pasta / "teste-chave.pem"};
  const std::string comando =
      "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 "
      "-addext subjectAltName=IP:127.0.0.1 -keyout '" +
      c.Chave.string() + "' -out '" + c.Certificado.string() + "' >/dev/null 2>&1";
  // Output is discarded, so the return code is the only sign of failure; EXPECT lets the test go
  // on, and the returned paths may then name files that do not exist.
  const int rc = std::system(comando.c_str());
  EXPECT_EQ(rc, 0) << "openssl could not make the test certificate";
  return c;
}

TRespostaDialogo TDialogosRoteirizados::PerguntaSimNaoCancelar(const std::string& texto,
                                                               const std::string& titulo) {
  // Every question is recorded, including those answered after the script ran out.
  Perguntas.emplace_back(texto, titulo);
  // An empty script answers Cancelar; otherwise answers are taken front first, one per question.
  if (respostas_.empty()) {
    return TRespostaDialogo::Cancelar;
  }
  const TRespostaDialogo r = respostas_.front();
  respostas_.pop_front();
  return r;
}

void BackOfficeTest::SetUp() {
  StationTest::SetUp();
  // The Conf folder is created up front so EscreverEnderecos can write its ini file.
  std::filesystem::create_directories(PastaConf());
}

void BackOfficeTest::TearDown() {
  // sim_ is null when IniciarSimulador never ran; the simulator is stopped before the station is
  // torn down.
  if (sim_) {
    sim_->Parar();
  }
  StationTest::TearDown();
}

void BackOfficeTest::IniciarSimulador(TOpcoesSimulador opcoes, bool tls) {
  // The same certificate serves as the simulator's identity and is written as CA_ARQUIVO, so the
  // client trusts exactly this self-signed certificate.
  if (tls) {
    certificado_ = GerarCertificadoTeste(Raiz());
    opcoes.Certificado = certificado_.Certificado.string();
    opcoes.Chave = certificado_.Chave.string();
  }
  sim_ = std::make_unique<BackOfficeSimulator>(opcoes);
  sim_->Iniciar(0);
  // Runs after Iniciar because the address written comes from sim_->Base().
  EscreverEnderecos(sim_->Base(), "", tls ? certificado_.Certificado.string() : "");
}

void BackOfficeTest::EscreverEnderecos(const std::string& remoto, const std::string& fallback,
                                       const std::string& ca) {
  TIniFile ini(PastaConf() / "SondexWeb.ini");
  // All three keys are written every time, with empty values for those not given, so earlier
  // values in the file are overwritten.
  ini.WriteString("ENDERECOS", "BACKOFFICE_REMOTO", remoto);
  ini.WriteString("ENDERECOS", "BACKOFFICE_FALLBACK", fallback);
  ini.WriteString("ENDERECOS", "CA_ARQUIVO", ca);
}

std::unique_ptr<Tdm_veeder> BackOfficeTest::CriarModulo() {
  auto dm = std::make_unique<Tdm_veeder>();
  dm->JsonConnection1.SetReadTimeout(5);
  return dm;
}

std::unique_ptr<Tdm_veeder> BackOfficeTest::CriarModuloComToken(int unidade) {
  // UNIDADE_NEGOCIO is written before the module is built and before montaToken receives this same
  // ini.
  TIniFile veeder(ArquivoConfiguracaoVeeder());
  veeder.WriteInteger("CONFIGURACAO", "UNIDADE_NEGOCIO", unidade);
  auto dm = CriarModulo();
  montaToken(veeder, *dm);
  return dm;
}

std::string BackOfficeTest::TodosOsLogs() const {
  std::string tudo;
  // Collects every .txt file below the LOG folder, recursively, in iteration order; the result is
  // empty while the folder does not exist.
  const auto pasta = CaminhoTalvora("C:\\Talvora\\LOG\\");
  if (!std::filesystem::exists(pasta)) {
    return tudo;
  }
  for (const auto& e : std::filesystem::recursive_directory_iterator(pasta)) {
    if (e.is_regular_file() && e.path().extension() == ".txt") {
      tudo += Ler(e.path());
    }
  }
  return tudo;
}

nlohmann::ordered_json BackOfficeTest::Tanque(int codigo, const std::string& veeder,
                                              const std::string& referencia) {
  // ordered_json keeps insertion order, so a serialized row lists code, veeder and reference in
  // that order.
  nlohmann::ordered_json t = nlohmann::ordered_json::object();
  t["tan_cd_tanque"] = codigo;
  t["tan_ds_veeder_root"] = veeder;
  t["tan_ds_referencia"] = referencia;
  return t;
}

} // namespace sondex::testing
