// Test fixture with a fresh database on the throwaway PostgreSQL server.
#include "support/PostgresTeste.h"

#include "database/Aplicacao.h"
#include "database/SistemaGerenciamento.h"
#include "database/UtilsDB.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Paths.h"

#include <cstdlib>

namespace sondex::testing {

void BancoTest::SetUp() {
  StationTest::SetUp();
  servidor_ = ServidorDoAmbiente();
  // On skip or failure the macro returns from SetUp with nomeBanco_ still empty, so TearDown drops
  // nothing.
  SONDEX_EXIGIR_POSTGRES(servidor_);
  nomeBanco_ = CriarBanco(*servidor_, ComEstacao());
  // Written before getConexao, so that connection goes to the new database.
  EscreverConfiguracao(servidor_->Porta, nomeBanco_);
  conexao_ = UtilsDB::getConexao(false);
  ASSERT_TRUE(conexao_ && conexao_->Conectado());
}

void BancoTest::TearDown() {
  // The shared objects are released and the connection reset before the database is dropped.
  LiberarSistemaGerenciamento();
  LiberarAplicacao();
  conexao_.reset();
  if (servidor_ && !nomeBanco_.empty()) {
    RemoverBanco(*servidor_, nomeBanco_);
  }
  StationTest::TearDown();
}

void BancoTest::EscreverConfiguracao(const std::string& porta, const std::string& base) {
  // Without a server the host falls back to 127.0.0.1.
  Escrever(CaminhoTalvora("C:\\Talvora\\Conf\\PDVService.ini"),
           "[BANCO DE DADOS]\r\nIP=" + (servidor_ ? servidor_->Host : std::string("127.0.0.1")) +
               "\r\nPORTA=" + porta + "\r\nNOME_BASE=" + base + "\r\n");
}

std::string BancoTest::Valor(const std::string& sql) {
  return conexao_->Consultar(sql).Valor(0, 0).value_or("");
}

std::string BancoTest::LogSistema() const {
  // Uses the current time, so it reads the log of the hour in which the call runs.
  return Ler(ArquivoLogSistemaDe(NomeExecutavel(), Now()));
}

} // namespace sondex::testing
