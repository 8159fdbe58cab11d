// The system manager's run trail on the throwaway server: start rows, orderly stop, queued error
// records and their replay at the next start.
#include "database/SistemaGerenciamento.h"

#include "database/Aplicacao.h"
#include "database/UtilsDB.h"
#include "platform/Exception.h"
#include "platform/HostLookup.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "support/PostgresTeste.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace sondex {
namespace {

// Fixture for the system manager on the test database. It has helpers to list the queued error
// files and to simulate a process restart.
class SistemaGerenciamentoTest : public testing::BancoTest {
protected:
  // The error_code overload gives an empty list when the queue folder is missing. The names are
  // sorted because directory iteration order is unspecified.
  std::vector<std::string> ArquivosFila() const {
    std::vector<std::string> nomes;
    std::error_code erro;
    for (const auto& e : std::filesystem::directory_iterator(PastaLogRegSis(), erro)) {
      nomes.push_back(e.path().filename().string());
    }
    std::sort(nomes.begin(), nomes.end());
    return nomes;
  }
  // A new process: a fresh application record and manager.
  std::unique_ptr<TSistemaGerenciamento> NovoProcesso() {
    // Releasing the application record first makes InicializarSistema fill a new one, as a
    // restarted process would.
    LiberarAplicacao();
    auto sistema = std::make_unique<TSistemaGerenciamento>(Banco());
    sistema->InicializarSistema();
    return sistema;
  }
};

// The start row gets key 1. The finish after a 60000 ms advance writes an end time one minute
// after the start. Processing with 0 seconds never sleeps.
TEST_F(SistemaGerenciamentoTest, StartAndOrderlyStopLeaveTheRunTrail) {
  auto sistema = NovoProcesso();
  ASSERT_TRUE(sistema->ServicoIniciar());
  EXPECT_EQ(Aplicacao()->CodigoRegistroSistema, 1); // empty sistema_registro gives key 1
  EXPECT_TRUE(sistema->RegistraException());
  EXPECT_TRUE(sistema->ServicoProcessar(0));
  EXPECT_TRUE(sistema->ServicoProcessar(0));
  EXPECT_TRUE(Clock().Sonos().empty());
  Clock().Avancar(60000);
  EXPECT_TRUE(sistema->ServicoFinalizar());

  EXPECT_EQ(Valor("select sre_cd_registro || '|' || sre_ts_inicio || '|' || sre_ts_fim || '|' || "
                  "sre_ds_ip || '|' || sre_ds_nomeip || '|' || sre_ds_app || '|' || "
                  "sre_bl_aplicacao || '|' || sre_ds_versao from sistema_registro"),
            "1|2025-03-07 09:05:03|2025-03-07 09:06:03|" + EnderecoIpComputador() + "|" +
                NomeComputador() + "|" SONDEX_PROGRAMA_TESTE "|false|25.02.1.2");
  const std::string log = LogSistema();
  std::size_t posicao = 0;
  // Each search starts where the previous line was found, so the lines must appear in this order.
  for (const std::string linha :
       {"SistemaGerenciamento - ServicoIniciar\r\n",
        "SistemaGerenciamento - sistema_registro - gerar lancamento\r\n",
        "SistemaGerenciamento - ServicoProcessar - 1\r\n",
        "SistemaGerenciamento - ServicoProcessar - 2\r\n",
        "SistemaGerenciamento - ServicoFinalizar\r\n",
        "SistemaGerenciamento - sistema_registro - encerrar lancamento\r\n",
        "update sistema_registro set sre_ts_fim = '2025-03-07 09:06:03' where sre_cd_registro = 1 "
        "- ok\r\n"}) {
    posicao = log.find(" " + linha, posicao);
    ASSERT_NE(posicao, std::string::npos) << linha << "\n" << log;
  }

  // The next start gets the next key.
  auto seguinte = NovoProcesso();
  // The row from the previous start is still there, so this start gets key 2.
  seguinte->ServicoIniciar();
  EXPECT_EQ(Aplicacao()->CodigoRegistroSistema, 2);
}

// The first ServicoProcessar call does not wait. Later calls sleep the given seconds times 1000 on
// the test clock, so 5 seconds records one 5000 ms sleep. Processamentos counts both calls.
TEST_F(SistemaGerenciamentoTest, ProcessingWaitsOnlyAfterTheFirstCycle) {
  TSistemaGerenciamento sistema(Banco());
  sistema.ServicoProcessar(5);
  EXPECT_TRUE(Clock().Sonos().empty());
  sistema.ServicoProcessar(5);
  EXPECT_EQ(Clock().Sonos(), std::vector<std::int64_t>{5000});
  EXPECT_EQ(sistema.Processamentos(), 2);
  EXPECT_NE(LogSistema().find(" SistemaGerenciamento - Servico aguardar 5 segundos\r\n"),
            std::string::npos);
}

// ServicoGerouException queues an insert into sistema_exception in a file named by the clock time
// to the millisecond. It then throws ProcessRestartRequested. In the queued text, quotes are
// doubled and the CRLF becomes a space.
TEST_F(SistemaGerenciamentoTest, QueuedErrorWithAQuoteReplaysIntactAtTheNextStart) {
  auto sistema = NovoProcesso();
  sistema->ServicoIniciar();
  ASSERT_EQ(Aplicacao()->CodigoRegistroSistema, 1);
  EXPECT_THROW(sistema->ServicoGerouException(
                   EDatabaseError("coluna 'tan_x' inválida\r\n'; drop table empresa; --")),
               ProcessRestartRequested);
  EXPECT_EQ(ArquivosFila(), std::vector<std::string>{"LogRegSis_20250307_090503042.log"});
  EXPECT_EQ(Ler(PastaLogRegSis() / "LogRegSis_20250307_090503042.log"),
            "insert into sistema_exception (sie_cd_registro, sie_ts_evento, sie_ds_tipo, "
            "sie_ds_classe, sie_ds_unit, sie_ds_formulario, sie_ds_componente, sie_ds_descricao) "
            "values (1, '2025-03-07 09:05:03', 'Erro', 'EDatabaseError', '', '', '', 'coluna "
            "''tan_x'' inválida ''; drop table empresa; --')\r\n");
  // The log line shows the message with the accent removed, "invalida".
  EXPECT_NE(LogSistema().find(" EDatabaseError Erro: coluna 'tan_x' invalida"), std::string::npos);

  // The next start replays the queued file and deletes it. The injected text stays inside the
  // string literal, so empresa keeps its single row.
  auto seguinte = NovoProcesso();
  seguinte->ServicoIniciar();
  EXPECT_TRUE(ArquivosFila().empty());
  EXPECT_EQ(Valor("select sie_cd_registro || '|' || sie_ts_evento || '|' || sie_ds_tipo || '|' "
                  "|| sie_ds_classe || '|' || sie_ds_descricao from sistema_exception"),
            "1|2025-03-07 09:05:03|Erro|EDatabaseError|coluna 'tan_x' inválida '; drop table "
            "empresa; --");
  EXPECT_EQ(Valor("select count(*) from empresa"), "1");
}

// A second file in the same millisecond gets the suffix "_1", so both errors are kept.
TEST_F(SistemaGerenciamentoTest, SameMillisecondErrorsKeepBothAndAFailingReplayIsDropped) {
  auto sistema = NovoProcesso();
  sistema->ServicoIniciar();
  EXPECT_TRUE(sistema->RegistrarExceptionLOG("Erro", "primeiro", "EInOutError", "", "", ""));
  EXPECT_TRUE(sistema->RegistrarExceptionLOG("Erro", "segundo", std::string(300, 'c'), "", "", ""));
  // An older queued file whose statement fails: it is removed and the others still run.
  Escrever(PastaLogRegSis() / "LogRegSis_20250101_000000000.log", "insert into nada values (1)");
  EXPECT_EQ(ArquivosFila(), (std::vector<std::string>{"LogRegSis_20250101_000000000.log",
                                                      "LogRegSis_20250307_090503042.log",
                                                      "LogRegSis_20250307_090503042_1.log"}));

  // The older file's insert fails, and the file is still removed. The other two files are
  // replayed.
  auto seguinte = NovoProcesso();
  seguinte->ServicoIniciar();
  EXPECT_TRUE(ArquivosFila().empty());
  // The class name is stored at up to 200 characters: "EInOutError" keeps its 11, and the 300 c's
  // are cut to 200.
  EXPECT_EQ(Valor("select string_agg(sie_ds_descricao || length(sie_ds_classe), ',' order by "
                  "sie_ds_descricao) from sistema_exception"),
            "primeiro11,segundo200");
}

// The trigger refuses inserts while the sequence value is at or below the number in limite.
TEST_F(SistemaGerenciamentoTest, StartRowIsTriedFiveTimes) {
  UtilsDB::AcertaBanco(Banco());
  // Every insert fails until the sequence passes the number of refusals.
  Banco().Executar("create sequence recusas;"
                   "create function recusar() returns trigger as $$ begin if nextval('recusas') "
                   "<= (select n from limite) then raise exception 'recusado'; end if; return new; "
                   "end $$ language plpgsql;"
                   "create table limite (n integer);"
                   "create trigger recusar before insert on sistema_registro for each row "
                   "execute function recusar()");
  struct Caso {
    int recusas;
    int chave;
  };
  // With 4 refusals, the fifth try succeeds and gets key 1. With 5 refusals, every try fails and
  // the key stays 0.
  for (const Caso caso : {Caso{4, 1}, Caso{5, 0}}) {
    // setval with false makes the next nextval return 1, so each case counts its refusals from the
    // start.
    Banco().Executar("delete from sistema_registro; delete from limite; insert into limite "
                     "values (" +
                     std::to_string(caso.recusas) + "); select setval('recusas', 1, false)");
    auto sistema = NovoProcesso();
    sistema->GerarRegistroSistema(true);
    EXPECT_EQ(Aplicacao()->CodigoRegistroSistema, caso.chave) << caso.recusas;
    // RegistraException and RegistrarExceptionLOG return true only when a start row exists.
    EXPECT_EQ(sistema->RegistraException(), caso.chave > 0);
    EXPECT_EQ(Valor("select coalesce(string_agg(sre_bl_aplicacao::text, ','), '') from "
                    "sistema_registro"),
              caso.chave > 0 ? "true" : "");
    // Without a start row no error record is queued and no end time is written.
    EXPECT_EQ(sistema->RegistrarExceptionLOG("Erro", "x", "E", "", "", ""), caso.chave > 0);
    std::error_code erro;
    // Clearing the queue folder keeps each case's file from reaching the next case.
    std::filesystem::remove_all(PastaLogRegSis(), erro);
  }
}

// Before any start, the record holds the program's version and name and key 0, and message control
// is tpWindows.
TEST_F(SistemaGerenciamentoTest, InitialisationFillsTheApplicationRecord) {
  NovoProcesso();
  const TAplicacao* aplicacao = Aplicacao();
  ASSERT_NE(aplicacao, nullptr);
  EXPECT_EQ(aplicacao->AppDef.FileVersion, "25.02.1.2");
  EXPECT_EQ(aplicacao->AppDef.InternalName, SONDEX_PROGRAMA_TESTE);
  EXPECT_FALSE(aplicacao->AppDef.ProductName.empty());
  EXPECT_EQ(aplicacao->CodigoRegistroSistema, 0);
  EXPECT_EQ(aplicacao->ControleMensagem, TipoControleMensagem::tpWindows);
}

// The singleton opens its own connection, separate from the fixture's. Later calls return the same
// instance.
TEST_F(SistemaGerenciamentoTest, SingletonOpensTheStationConnectionOnce) {
  TSistemaGerenciamento& sistema = InstanciaSistemaGerenciamento();
  EXPECT_TRUE(sistema.Conexao().Conectado());
  EXPECT_NE(&sistema.Conexao(), &Banco());
  EXPECT_EQ(&InstanciaSistemaGerenciamento(), &sistema);
}

class SistemaSemBancoTest : public testing::StationTest {};

// The INI file points at port 1, so the connection fails. Both attempts throw the same message, so
// the failed creation is not kept as an instance. LiberarSistemaGerenciamento then resets the
// singleton.
TEST_F(SistemaSemBancoTest, UnreachableDatabaseStopsTheSingletonsCreation) {
  Escrever(CaminhoTalvora("C:\\Talvora\\Conf\\PDVService.ini"),
           "[BANCO DE DADOS]\r\nIP=127.0.0.1\r\nPORTA=1\r\n");
  for (int vez = 0; vez < 2; ++vez) {
    try {
      InstanciaSistemaGerenciamento();
      ADD_FAILURE() << "created without a database";
    } catch (const Exception& erro) {
      EXPECT_EQ(erro.Message(),
                "Erro ao conectar no banco de dados: Erro ao conectar no banco de dados");
    }
  }
  LiberarSistemaGerenciamento();
}

} // namespace
} // namespace sondex
