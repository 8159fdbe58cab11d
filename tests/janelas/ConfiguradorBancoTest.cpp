// The configurator window and the gauge record in a real database: read when the window shows,
// inserted by the first save with the sequence's key, updated by the later ones.
#include "DialogosGravados.h"
#include "config/janelas/FormConfiguracaoSondex.h"
#include "config/janelas/RegistroMedidor.h"
#include "database/UtilsDB.h"
#include "platform/Paths.h"
#include "support/ControleServicoFalso.h"
#include "support/PostgresTeste.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace sondex::testing {
namespace {

class ConfiguradorBancoTest : public BancoTest {
protected:
  void SetUp() override {
    BancoTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) {
      return;
    }
    // The table and its sequence come with the schema update.
    UtilsDB::AcertaBanco(Banco());
    Escrever(ArquivoConfiguracaoVeeder(), "[CONFIGURACAO]\r\nPROTOCOLO=RSP\r\nREDE=YES\r\n"
                                          "IP=10.1.1.1\r\nPORTA_SOCKET=4001\r\nTEMPO=200\r\n"
                                          "UNIDADE_NEGOCIO=12\r\nLOG=\r\n");
  }

  std::unique_ptr<Tform_configuracao_sondex> Abrir() {
    TDependenciasConfigurador dependencias{
        controle_, [this] { return LerRegistroMedidor(Banco()); },
        [this](const std::string& linha) { GravarRegistroMedidor(Banco(), linha); }};
    auto janela = std::make_unique<Tform_configuracao_sondex>(std::move(dependencias));
    janela->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(janela.get()));
    return janela;
  }

  void Salvar(Tform_configuracao_sondex& janela, const char* tempo) {
    janela.findChild<QLineEdit*>("edtTempo")->setText(tempo);
    janela.findChild<QAction*>("actSalvar")->trigger();
    EXPECT_TRUE(dialogos_.Mensagens.empty()) << dialogos_.Textos().front();
    EXPECT_FALSE(janela.isVisible());
  }

  TDialogosGravados dialogos_;
  ControleServicoFalso controle_;
};

TEST_F(ConfiguradorBancoTest, TheFirstSaveInsertsWithTheSequencesKeyAndLaterSavesUpdate) {
  // The sequence has moved on: the record's key is its next value, not anything the row held.
  Valor("select nextval('medidor_tanque_med_cd_medidor_seq')");
  const std::string proxima = std::to_string(
      std::stoi(Valor("select last_value from medidor_tanque_med_cd_medidor_seq")) + 1);

  auto janela = Abrir();
  // The read of an empty table still yields a record.
  EXPECT_EQ(janela->findChild<QPushButton*>("btnAdicionar")->text(), "Editar");
  Salvar(*janela, "250");
  EXPECT_EQ(Valor("select count(*) from medidor_tanque"), "1");
  EXPECT_EQ(Valor("select med_cd_medidor from medidor_tanque"), proxima);
  EXPECT_EQ(Valor("select med_ds_tempo || '|' || med_ds_protocolo || '|' || med_ds_ip || '|' || "
                  "med_ds_porta_socket || '|' || med_cd_unidade_negocio || '|' || med_ds_rede "
                  "from medidor_tanque"),
            "250|RSP|10.1.1.1|4001|12|YES");
  // The log choice showed "Não" for an empty key and wrote its value; an empty setting is null.
  EXPECT_EQ(Valor("select med_ds_log from medidor_tanque"), "NO");
  EXPECT_EQ(Valor("select med_ds_usuario is null from medidor_tanque"), "t");

  janela = Abrir();
  Salvar(*janela, "300");
  EXPECT_EQ(Valor("select count(*) from medidor_tanque"), "1");
  EXPECT_EQ(Valor("select med_cd_medidor || '|' || med_ds_tempo from medidor_tanque"),
            proxima + "|300");
  EXPECT_NE(LogSistema().find("SQL-UPDATE: "), std::string::npos);
}

TEST_F(ConfiguradorBancoTest, ADatabaseThatWentAwayIsReportedAndTheWindowStays) {
  auto janela = Abrir();
  Banco().Desconectar();
  janela->findChild<QAction*>("actSalvar")->trigger();
  ASSERT_EQ(dialogos_.Mensagens.size(), 1U);
  EXPECT_EQ(dialogos_.Mensagens[0].Tipo, TTipoMensagem::Erro);
  EXPECT_TRUE(janela->isVisible());
}

} // namespace
} // namespace sondex::testing
