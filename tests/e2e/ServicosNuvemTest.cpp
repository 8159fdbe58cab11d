// The foreground run (SondexWeb EXECUTA) reading tanks from the web services, each served by the
// gauge simulator over HTTPS with a certificate the station trusts through CA_ARQUIVO: the
// measures reach the back office and no password or token reaches any log.
#include "EstacaoE2E.h"
#include "SimuladorMedidor.h"
#include "modulos/Nuvem.h"
#include "platform/IniFile.h"
#include "support/BackOfficeSupport.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace sondex::testing {
namespace {

namespace nuvem = gauge_sim::nuvem;
using Textos = std::vector<std::string>;

// Bound in milliseconds for the whole EXECUTA run. If the program has not ended within 60 s,
// Executar gives no Status and the test fails with the program's output.
constexpr int kEsperaCicloMs = 60000;

// One web service's parameters. nome names the test instance, criar builds the simulator's module,
// protocolo goes into PROTOCOLO of veeder.ini, and chaveEndereco is the key under ENDERECOS in
// SondexWeb.ini that receives the simulator's URL.
struct CasoServico {
  const char* nome;
  std::unique_ptr<nuvem::ModuloServico> (*criar)();
  const char* protocolo;
  const char* chaveEndereco;
  // Where the account goes in veeder.ini: section, user key, password key.
  const char* secaoConta;
  const char* chaveUsuario;
  // The lines of the cycle the diagnostic log shows, in order.
  Textos linhas;
};

// gtest calls this to print a parameter, so failure messages show only the service's name.
void PrintTo(const CasoServico& c, std::ostream* os) {
  *os << c.nome;
}

// Given both to the simulated service and to veeder.ini, then searched for in every log. A
// distinctive text keeps a chance match from hiding or faking a leak.
const std::string kSenha = "Pw-e2e-9Zq";
// The one body the back office must receive: the volumes 8502.5 and 12033 of the two points set on
// the service, as tanks 11 and 12.
const std::string kMedidas =
    R"([{"TAM_CD_TANQUE":11,"TAM_VL_VOLUME":8502.5,"TAM_BL_CALCULAR_DESCARGA":true},)"
    R"({"TAM_CD_TANQUE":12,"TAM_VL_VOLUME":12033,"TAM_BL_CALCULAR_DESCARGA":true}])";

// The simulator is a member so TearDown can stop it even when an assertion ends the test early.
class ServicosNuvemE2E : public EstacaoE2E, public ::testing::WithParamInterface<CasoServico> {
protected:
  // simulador_ is still null when the test failed before creating it, hence the check. The
  // simulator is stopped before the base tear-down.
  void TearDown() override {
    if (simulador_) {
      simulador_->Parar();
    }
    EstacaoE2E::TearDown();
  }

  // Concatenates every regular file under LOG, at any depth. Files are read in binary so no byte
  // is translated. The order of files does not matter because the result is only searched.
  std::string TodosOsLogs() const {
    std::string tudo;
    for (const auto& e : std::filesystem::recursive_directory_iterator(Raiz() / "LOG")) {
      if (e.is_regular_file()) {
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        tudo += ss.str();
      }
    }
    return tudo;
  }

  // Owns the service module moved into it, so Recebidos stays readable through the reference taken
  // in the test.
  std::unique_ptr<gauge_sim::SimuladorMedidor> simulador_;
};

TEST_P(ServicosNuvemE2E, OneCycleUploadsTheMeasuresAndLogsNoSecret) {
  const CasoServico& caso = GetParam();
  // The same certificate serves HTTPS and is written as CA_ARQUIVO, so the station trusts exactly
  // this server.
  const TCertificadoTeste certificado = GerarCertificadoTeste(Raiz());
  // The module is moved into the simulator below, so a reference is kept first. It sets the
  // account and points now and reads the received requests after the run.
  auto modulo = caso.criar();
  nuvem::ModuloServico& servico = *modulo;
  servico.DefinirConta("posto@rede", kSenha);
  servico.DefinirPontos({{"01", "POSTO", 8502.5}, {"02", "POSTO", 12033}});
  simulador_ =
      std::make_unique<gauge_sim::SimuladorMedidor>(std::move(modulo), gauge_sim::FalhasComuns{});
  // Port 0 lets the simulator take a free port, and the one it returns goes into the URL.
  const int porta =
      simulador_->OuvirHttp(0, certificado.Certificado.string(), certificado.Chave.string());
  simulador_->Iniciar();

  TIniFile enderecos(Raiz() / "Conf" / "SondexWeb.ini");
  enderecos.WriteString("ENDERECOS", caso.chaveEndereco,
                        "https://127.0.0.1:" + std::to_string(porta));
  enderecos.WriteString("ENDERECOS", "CA_ARQUIVO", certificado.Certificado.string());
  // No REDE, IP or port keys: the service is reached only through the address in SondexWeb.ini.
  EscreverVeeder(std::string("[CONFIGURACAO]\r\nPROTOCOLO=") + caso.protocolo +
                 "\r\nlog=YES\r\nUNIDADE_NEGOCIO=1\r\n");
  // The account's section and user key vary per service (AUTENTIFICACAO/LOGIN or
  // CONFIGURACAO/USUARIO); the password key is SENHA for all three.
  Veeder().WriteString(caso.secaoConta, caso.chaveUsuario, "posto@rede");
  Veeder().WriteString(caso.secaoConta, "SENHA", kSenha);

  const ExecucaoPrograma r = Executar({"EXECUTA"}, kEsperaCicloMs);
  ASSERT_TRUE(r.Status.has_value()) << "SondexWeb EXECUTA did not end:\n" << r.Saida;
  EXPECT_EQ(*r.Status, 0) << r.Saida;

  // Exactly one upload, with both tanks in one body.
  EXPECT_EQ(Corpos("/TANQUE_MEDIDA/ATUALIZAR"), Textos{kMedidas});
  // Expected sequence: the common start lines, then the service's own lines, then the foreground
  // run's end lines, ending with "Reinicia Processo!".
  Textos esperadas = {"Entrou Na Thead", "Atualiza", "Inicia Leitura"};
  esperadas.insert(esperadas.end(), caso.linhas.begin(), caso.linhas.end());
  esperadas.insert(esperadas.end(), {"Voltou para a Thread", "Reinicia Processo!"});
  EXPECT_TRUE(EmOrdem(MensagensDiagnostico(), esperadas));

  // The password, the Basic credential and every token the service issued stay out of the logs.
  Textos segredos = {kSenha, nuvem::Base64("posto@rede:" + kSenha)};
  // Every Bearer token the service was sent is added. substr(7) drops the 7-character "Bearer "
  // prefix. The size check skips an empty token, which find would report at position 0 in any log.
  for (const auto& pedido : servico.Recebidos()) {
    const std::string autorizacao = nuvem::Cabecalho(pedido, "Authorization");
    if (autorizacao.starts_with("Bearer ") && autorizacao.size() > 7) {
      segredos.push_back(autorizacao.substr(7));
    }
  }
  const std::string logs = TodosOsLogs();
  // Without this, an empty log set would pass every secret check below.
  ASSERT_FALSE(logs.empty());
  for (const auto& segredo : segredos) {
    EXPECT_EQ(logs.find(segredo), std::string::npos) << "a log holds " << segredo;
  }
}

// The name generator uses nome, so each instance ends in /NKL, /TecNivel or /ExcelBr. ExcelBr's
// expected lines differ from the others: they use a decimal point and show the "Posto" lines.
INSTANTIATE_TEST_SUITE_P(
    Servicos, ServicosNuvemE2E,
    ::testing::Values(CasoServico{"NKL",
                                  &nuvem::CriarServicoNKL,
                                  "NKL",
                                  "NKL",
                                  "AUTENTIFICACAO",
                                  "LOGIN",
                                  {"Leitura de Tanques NKL", "[Envio]01", "Medida8502,5",
                                   "TANQUE 01 VOLUME: 8502,5", "[Envio]02", "Medida12033",
                                   "TANQUE 02 VOLUME: 12033"}},
                      CasoServico{"TecNivel",
                                  &nuvem::CriarServicoTecNivel,
                                  "TECNIVEL",
                                  "TECNIVEL",
                                  "AUTENTIFICACAO",
                                  "LOGIN",
                                  {"Leitura de Tanques TecNivel", "[Envio]01", "Medida8502,5",
                                   "TANQUE 01 VOLUME: 8502,5", "[Envio]02", "Medida12033",
                                   "TANQUE 02 VOLUME: 12033"}},
                      CasoServico{"ExcelBr",
                                  &nuvem::CriarServicoExcelBr,
                                  "EXCELBR",
                                  "EXCELBR",
                                  "CONFIGURACAO",
                                  "USUARIO",
                                  {"Leitura de Tanques ExcelBr", "Ler Tanques", "Posto Ini",
                                   "Posto:POSTO", "Tanque:01", "VolAtual:8502.5", "Posto:POSTO",
                                   "Tanque:02", "VolAtual:12033.0"}}),
    [](const ::testing::TestParamInfo<CasoServico>& caso) { return std::string(caso.param.nome); });

} // namespace
} // namespace sondex::testing
