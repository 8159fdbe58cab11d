// The foreground run (SondexWeb EXECUTA) as a whole process: one reading cycle over TCP and over
// a serial line, deliveries sent once across runs, a station without its gauge file, and one
// whose back office cannot be reached.
#include "EstacaoE2E.h"
#include "platform/DateTime.h"

#include <algorithm>

namespace sondex::testing {
namespace {

using Textos = std::vector<std::string>;

// What the console of kConsolePadrao reports, as the back office must receive it.
const std::string kMedidas =
    R"([{"TAM_CD_TANQUE":11,"TAM_VL_VOLUME":8502,"TAM_BL_CALCULAR_DESCARGA":false},)"
    R"({"TAM_CD_TANQUE":12,"TAM_VL_VOLUME":12033,"TAM_BL_CALCULAR_DESCARGA":false}])";
const std::string kEntrada1 = R"([{"TAE_CD_TANQUE":11,"TAE_TS_INICIO":"06/03/2025 08:00:00",)"
                              R"("TAE_TS_FIM":"06/03/2025 08:30:00","TAE_VL_VOLUME_INICIO":1000,)"
                              R"("TAE_VL_VOLUME_FIM":5000,"TAE_VL_ENTRADA":4000}])";
const std::string kEntrada2 = R"([{"TAE_CD_TANQUE":11,"TAE_TS_INICIO":"07/03/2025 06:00:00",)"
                              R"("TAE_TS_FIM":"07/03/2025 06:45:00","TAE_VL_VOLUME_INICIO":4400,)"
                              R"("TAE_VL_VOLUME_FIM":8502,"TAE_VL_ENTRADA":4102}])";

constexpr int kEsperaCicloMs = 60000;

class ExecutaE2E : public EstacaoE2E {
protected:
  // Runs one foreground cycle and checks that it ended through the restart routine.
  void ExecutarUmCiclo() {
    const ExecucaoPrograma r = Executar({"EXECUTA"}, kEsperaCicloMs);
    ASSERT_TRUE(r.Status.has_value()) << "SondexWeb EXECUTA did not end:\n" << r.Saida;
    EXPECT_EQ(*r.Status, 0) << r.Saida;
  }

  // The trail and the bookkeeping every successful cycle leaves.
  void ConferirCicloCompleto() {
    EXPECT_TRUE(
        EmOrdem(MensagensDiagnostico(), {"Entrou Na Thead", "Atualiza", "Inicia Leitura",
                                         "TANQUE 01 VOLUME: 8502", "TANQUE 02 VOLUME: 12033",
                                         kMedidas, "Voltou para a Thread", "Reinicia Processo!"}));

    // One start row, not closed: the foreground run ends through the restart routine.
    const auto registros =
        Linhas("select sre_cd_registro, sre_ds_app, sre_bl_aplicacao, sre_ds_versao, "
               "sre_ts_inicio is not null, sre_ts_fim is null from sistema_registro");
    EXPECT_EQ(registros, (std::vector<Textos>{{"1", "SondexWeb", "f", "25.02.1.2", "t", "t"}}));
    EXPECT_EQ(Valor("select count(*) from sistema_exception"), "0");

    const TIniFile ini = Veeder();
    TDateTime hora;
    EXPECT_TRUE(TryStrToTime(ini.ReadString("LEITURA", "HORA_ULTIMA_LEITURA", ""), hora))
        << ini.ReadString("LEITURA", "HORA_ULTIMA_LEITURA", "");
    // Two tanks, the first one's deliveries read: the next cycle reads the second's.
    EXPECT_EQ(ini.ReadString("LEITURA_ENTRADA", "POSICAO", ""), "2");
    EXPECT_EQ(ini.ReadString("LEITURA_ENTRADA", "ULTIMA_ENTRADA_TANQUE_01", ""),
              "07/03/2025 06:45:00");
  }
};

TEST_F(ExecutaE2E, OneCycleOverTcpUploadsTheMeasuresAndEnds) {
  EscreverVeederTcp(IniciarConsoleTcp(kConsolePadrao));

  ExecutarUmCiclo();

  EXPECT_EQ(Corpos("/TANQUE/CONSULTAR"), Textos{R"({"TAN_FL_VEEDER_ROOT":"S"})"});
  EXPECT_EQ(Corpos("/TANQUE_MEDIDA/ATUALIZAR"), Textos{kMedidas});
  EXPECT_EQ(Corpos("/TANQUE_MEDIDA/INCLUIR_TANQUE_ENTRADA"), (Textos{kEntrada1, kEntrada2}));
  for (const TRequisicaoRecebida& r : BackOffice().RequisicoesPara("/TANQUE_MEDIDA/ATUALIZAR")) {
    EXPECT_EQ(r.Cabecalho("Authorization"), "Bearer " + BackOffice().UltimoToken());
  }
  EXPECT_EQ(Console().ComandosRecebidos(), (Textos{"i20101", "i20102", "i20201"}));
  ConferirCicloCompleto();
}

TEST_F(ExecutaE2E, OneCycleOverASerialLineUploadsTheMeasuresAndEnds) {
  const std::string porta = IniciarConsolePty(kConsolePadrao);
  EscreverVeeder("[CONFIGURACAO]\r\nPROTOCOLO=VEDEER_ROOT\r\nlog=YES\r\nPORTA=" + porta +
                 "\r\nBITSPORSEGUNDO=9600\r\nPOSICAO=1\r\nTEMPO=100\r\nLER_DESCARGA=YES\r\n"
                 "UNIDADE_NEGOCIO=1\r\n");

  ExecutarUmCiclo();

  EXPECT_EQ(Corpos("/TANQUE_MEDIDA/ATUALIZAR"), Textos{kMedidas});
  EXPECT_EQ(Corpos("/TANQUE_MEDIDA/INCLUIR_TANQUE_ENTRADA"), (Textos{kEntrada1, kEntrada2}));
  EXPECT_EQ(Console().ComandosRecebidos(), (Textos{"i20101", "i20102", "i20201"}));
  ConferirCicloCompleto();
}

TEST_F(ExecutaE2E, ADeliveryIsUploadedOnceAcrossRuns) {
  // One tank, so both runs read its delivery report.
  BackOffice().DefinirTanques(nlohmann::ordered_json::parse(
      R"([{"tan_cd_tanque": 11, "tan_ds_veeder_root": "01", "tan_ds_referencia": "01"}])"));
  EscreverVeederTcp(IniciarConsoleTcp(kConsolePadrao));

  ExecutarUmCiclo();
  ASSERT_EQ(Corpos("/TANQUE_MEDIDA/INCLUIR_TANQUE_ENTRADA"), (Textos{kEntrada1, kEntrada2}));
  ExecutarUmCiclo();

  const Textos comandos = Console().ComandosRecebidos();
  EXPECT_EQ(std::count(comandos.begin(), comandos.end(), "i20201"), 2);
  EXPECT_EQ(Corpos("/TANQUE_MEDIDA/ATUALIZAR").size(), 2U);
  EXPECT_EQ(Corpos("/TANQUE_MEDIDA/INCLUIR_TANQUE_ENTRADA"), (Textos{kEntrada1, kEntrada2}));
  EXPECT_EQ(Veeder().ReadString("LEITURA_ENTRADA", "ULTIMA_ENTRADA_TANQUE_01", ""),
            "07/03/2025 06:45:00");
  // Each run left its own start row.
  EXPECT_EQ(Valor("select string_agg(sre_cd_registro::text, ',' order by sre_cd_registro) "
                  "from sistema_registro"),
            "1,2");
}

TEST_F(ExecutaE2E, WithoutTheGaugeFileTheRunLogsItAndFails) {
  const ExecucaoPrograma r = Executar({"EXECUTA"}, kEsperaCicloMs);

  ASSERT_TRUE(r.Status.has_value()) << r.Saida;
  // A script or a technician must see that the run failed.
  EXPECT_EQ(*r.Status, 1) << r.Saida;
  EXPECT_TRUE(EmOrdem(
      MensagensDiagnostico(),
      {"Atenção!\rArquivo de configuração do Veeder Root não encontrado", "Reinicia Processo!"}));
  EXPECT_TRUE(BackOffice().Requisicoes().empty());
  EXPECT_FALSE(std::filesystem::exists(ArquivoVeeder()));
}

TEST_F(ExecutaE2E, WithoutTheBackOfficeTheRunEndsWithTheTokenError) {
  EscreverVeederTcp(IniciarConsoleTcp(kConsolePadrao));
  BackOffice().Parar();

  // The mode is chosen without regard to case.
  const ExecucaoPrograma r = ExecutarSeparando({"executa"}, kEsperaCicloMs);
  ASSERT_TRUE(r.Status.has_value()) << r.Saida << r.Erros;
  EXPECT_NE(*r.Status, 0);
  EXPECT_EQ(r.Erros.rfind("Exception Erro: Erro de comunicação com http://127.0.0.1:", 0), 0u)
      << r.Erros;
  // No reading started.
  const Textos mensagens = MensagensDiagnostico();
  EXPECT_EQ(std::find(mensagens.begin(), mensagens.end(), "Inicia Leitura"), mensagens.end());
}

} // namespace
} // namespace sondex::testing
