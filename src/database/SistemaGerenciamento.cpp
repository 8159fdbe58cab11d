// TSistemaGerenciamento: the system manager and its run trail in the local database.
#include "database/SistemaGerenciamento.h"

#include "database/UtilsDB.h"
#include "platform/Clock.h"
#include "platform/Exception.h"
#include "platform/Files.h"
#include "platform/HostLookup.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Processes.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace sondex {
namespace {

// Serializes creation and release of the singleton below.
std::mutex mutexInstancia;
std::unique_ptr<TSistemaGerenciamento> instancia;

std::string Timestamp() {
  // Local clock time to the second, already quoted for direct use in SQL text.
  return QuotedStr(FormatDateTime("yyyy-mm-dd hh:nn:ss", Now()));
}

// The first n characters (not bytes) of a UTF-8 text.
std::string Primeiros(std::string_view texto, std::size_t n) {
  // Counts only bytes that are not UTF-8 continuation bytes (10xxxxxx) and cuts at the start byte
  // of character n+1, so a character is never split: "ação" with n 2 gives "aç", 3 bytes.
  std::size_t caracteres = 0;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    if ((static_cast<unsigned char>(texto[i]) & 0xC0) != 0x80) {
      if (caracteres == n) {
        return std::string(texto.substr(0, i));
      }
      ++caracteres;
    }
  }
  return std::string(texto);
}

std::string SemQuebrasCrLf(std::string_view texto) {
  std::string saida;
  saida.reserve(texto.size());
  for (std::size_t i = 0; i < texto.size(); ++i) {
    // Only a CR LF pair becomes one space; a lone '\n' or '\r' passes through unchanged.
    if (texto[i] == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') {
      saida += ' ';
      ++i;
    } else {
      saida += texto[i];
    }
  }
  return saida;
}

bool EhArquivoLogRegSis(const std::string& nome) {
  constexpr std::string_view kPrefixo = "LogRegSis_";
  constexpr std::string_view kSufixo = ".log";
  // The length check keeps the suffix compare in range; the prefix must start at position 0, and
  // "LogRegSis_.log" itself matches.
  return nome.size() >= kPrefixo.size() + kSufixo.size() && nome.rfind(kPrefixo, 0) == 0 &&
         nome.compare(nome.size() - kSufixo.size(), kSufixo.size(), kSufixo) == 0;
}

} // namespace

std::filesystem::path PastaLogRegSis() {
  return CaminhoTalvora("C:\\TALVORA\\LOG\\PDV\\");
}

// The non-owning form: dono_ stays null and the caller must keep the connection alive while this
// object lives.
TSistemaGerenciamento::TSistemaGerenciamento(TConexaoBanco& conexao) : FConexao(conexao) {}

// dono_ is declared before FConexao, so it is already initialized when the reference binds to
// *dono_.
TSistemaGerenciamento::TSistemaGerenciamento(std::unique_ptr<TConexaoBanco> conexao)
    : dono_(std::move(conexao)), FConexao(*dono_) {}

void TSistemaGerenciamento::InicializarSistema() {
  // GerarRegistroSistema later reads InternalName and FileVersion from this record's AppDef.
  CriarAplicacao().AppDef = VersaoAplicacao();
}

bool TSistemaGerenciamento::ServicoIniciar() {
  GravarLogSistema("SistemaGerenciamento - ServicoIniciar");
  // Resetting the count makes the first ServicoProcessar after a start run without waiting.
  iProcessamentos = 0;
  // The schema update comes before the start row; if it throws, no start row is written and the
  // queued records are not replayed.
  UtilsDB::AcertaBanco(FConexao);
  GerarRegistroSistema(false);
  return true;
}

bool TSistemaGerenciamento::ServicoProcessar(int segundosEspera) {
  // The first cycle runs at once; later ones sleep, e.g. 30 seconds gives Sleep(30000); zero or
  // negative seconds never wait.
  if (iProcessamentos > 0 && segundosEspera > 0) {
    GravarLogSistema("SistemaGerenciamento - Servico aguardar " + std::to_string(segundosEspera) +
                     " segundos");
    Sleep(static_cast<std::int64_t>(segundosEspera) * 1000);
  }
  ++iProcessamentos;
  GravarLogSistema("SistemaGerenciamento - ServicoProcessar - " + std::to_string(iProcessamentos));
  return true;
}

bool TSistemaGerenciamento::ServicoFinalizar() {
  GravarLogSistema("SistemaGerenciamento - ServicoFinalizar");
  GravaEmcerramentoAplicacao();
  return true;
}

void TSistemaGerenciamento::ServicoGerouException(const std::exception& erro) {
  // Errors outside the Exception family are logged and recorded with class "Exception".
  const auto* daFamilia = dynamic_cast<const Exception*>(&erro);
  const std::string classe = daFamilia != nullptr ? daFamilia->ClassName() : "Exception";
  GravarLogSistema(classe + " Erro: " + erro.what());
  // The record is queued before the restart, so the next start row replays it from its file
  // through GravarExceptionLOGs.
  RegistrarExceptionLOG("Erro", erro.what(), classe, "", "", "");
  ReiniciaProcessoSistema();
}

int TSistemaGerenciamento::ExecutaSql(std::string_view sql, bool log) {
  UtilsDB::ExecutarSqlDireto(sql, FConexao, log);
  // Always returns 0; a failure reaches the caller only as an exception.
  return 0;
}

void TSistemaGerenciamento::GravaEmcerramentoAplicacao() {
  GravarLogSistema("SistemaGerenciamento - sistema_registro - encerrar lançamento");
  const TAplicacao* aplicacao = Aplicacao();
  // Code 0 means no start row was written, so there is nothing to close.
  if (aplicacao == nullptr || aplicacao->CodigoRegistroSistema == 0) {
    return;
  }
  const std::string sql =
      "update sistema_registro set sre_ts_fim = " + Timestamp() +
      " where sre_cd_registro = " + std::to_string(aplicacao->CodigoRegistroSistema);
  // A failed update is only logged, so closing the row does not stop ServicoFinalizar.
  try {
    ExecutaSql(sql, false);
    GravarLogSistema(sql + " - ok");
  } catch (const std::exception&) {
    GravarLogSistema(sql + " - falha");
  }
}

void TSistemaGerenciamento::GerarRegistroSistema(bool aplicacao) {
  GravarLogSistema("SistemaGerenciamento - sistema_registro - gerar lançamento");
  TAplicacao& registro = CriarAplicacao();
  // Reset first, so a run whose insert fails keeps no code from a previous run and
  // RegistrarExceptionLOG refuses records.
  registro.CodigoRegistroSistema = 0;
  try {
    std::string nomeApp = registro.AppDef.InternalName;
    nomeApp.erase(0, nomeApp.find_first_not_of(" \t"));
    // A name of only blanks is erased whole, since find_first_not_of returns npos, and then falls
    // to the executable's file name.
    nomeApp.erase(nomeApp.find_last_not_of(" \t") + 1);
    if (nomeApp.empty()) {
      const std::string arquivo = NomeArquivoExecutavel();
      nomeApp = arquivo.substr(0, arquivo.find('.'));
    }
    const std::string versao =
        registro.AppDef.FileVersion == "1.0.0.0" ? kVersaoSistema : registro.AppDef.FileVersion;
    const std::string ip = EnderecoIpComputador();
    const std::string computador = NomeComputador();
    // After 5 failed inserts the code stays 0, and no error record is queued for this run.
    for (int tentativa = 0; tentativa < 5; ++tentativa) {
      // The key is the current maximum plus one, e.g. maximum 41 gives 42, read again on every
      // attempt.
      const int chave = UtilsDB::ExecutarSqlConteudoCampo(
                            "select max(sre_cd_registro) sre_cd_registro from sistema_registro",
                            FConexao, false) +
                        1;
      const std::string sql =
          "insert into sistema_registro (sre_cd_registro, sre_ts_inicio, sre_ds_ip, "
          "sre_ds_nomeip, sre_ds_app, sre_bl_aplicacao, sre_ds_versao) values (" +
          std::to_string(chave) + ", " + Timestamp() + ", " + QuotedStr(ip) + ", " +
          QuotedStr(computador) + ", " + QuotedStr(nomeApp) + ", " +
          (aplicacao ? "True" : "False") + ", " + QuotedStr(versao) + ")";
      try {
        ExecutaSql(sql, false);
        registro.CodigoRegistroSistema = chave;
        break;
      } catch (const Exception&) {
        // A key taken meanwhile: the next attempt reads the maximum again.
      }
    }
    // GravarExceptionLOGs recomputes this flag the same way after the replay.
    FRegistraException = registro.CodigoRegistroSistema > 0;
    // Records queued by earlier runs keep the sie_cd_registro they were written with, not this
    // run's code.
    GravarExceptionLOGs();
  } catch (const std::exception&) {
  }
}

bool TSistemaGerenciamento::RegistrarExceptionLOG(std::string_view tipo, std::string_view descricao,
                                                  std::string_view classe, std::string_view unidade,
                                                  std::string_view formulario,
                                                  std::string_view componente) {
  const TAplicacao* aplicacao = Aplicacao();
  // Nothing is queued without a start row, because the insert needs its code.
  if (!FRegistraException || aplicacao == nullptr || aplicacao->CodigoRegistroSistema == 0) {
    return false;
  }
  try {
    const std::filesystem::path pasta = PastaLogRegSis();
    CriarPastas(pasta);
    const TDateTime agora = Now();
    // Names carry the time to the millisecond in year-first order, so sorting them by name puts
    // them oldest first.
    const std::string base = "LogRegSis_" + FormatDateTime("yyyymmdd_hhnnsszzz", agora);
    std::filesystem::path arquivo = pasta / (base + ".log");
    // Two records of the same millisecond keep apart.
    for (int n = 1; std::filesystem::exists(arquivo); ++n) {
      arquivo = pasta / (base + "_" + std::to_string(n) + ".log");
    }
    const std::string sql =
        "insert into sistema_exception (sie_cd_registro, sie_ts_evento, sie_ds_tipo, "
        "sie_ds_classe, sie_ds_unit, sie_ds_formulario, sie_ds_componente, sie_ds_descricao) "
        "values (" +
        std::to_string(aplicacao->CodigoRegistroSistema) + ", " +
        QuotedStr(FormatDateTime("yyyy-mm-dd hh:nn:ss", agora)) + ", " + QuotedStr(tipo) + ", " +
        QuotedStr(Primeiros(classe, 200)) + ", " + QuotedStr(Primeiros(unidade, 200)) + ", " +
        QuotedStr(Primeiros(formulario, 200)) + ", " + QuotedStr(Primeiros(componente, 200)) +
        ", " + QuotedStr(SemQuebrasCrLf(descricao)) + ")";
    GravarArquivoAtomico(arquivo, sql + "\r\n");
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void TSistemaGerenciamento::GravarExceptionLOGs() {
  std::vector<std::filesystem::path> arquivos;
  std::error_code erro;
  // With the error_code form a missing folder yields no entries instead of throwing.
  for (const auto& entrada : std::filesystem::directory_iterator(PastaLogRegSis(), erro)) {
    if (EhArquivoLogRegSis(entrada.path().filename().string())) {
      arquivos.push_back(entrada.path());
    }
  }
  // All paths share one folder, so this orders by name; a "_1" suffix sorts after its base name
  // because '.' comes before '_'.
  std::sort(arquivos.begin(), arquivos.end());
  for (const auto& arquivo : arquivos) {
    try {
      const std::optional<std::string> texto = LerArquivo(arquivo);
      // The file is removed before its insert runs, so a record whose insert fails is dropped, not
      // replayed on every start.
      std::filesystem::remove(arquivo, erro);
      if (texto) {
        ExecutaSql(*texto, false);
      }
    } catch (const std::exception&) {
      // The file is already gone; the next one still runs.
    }
  }
  const TAplicacao* aplicacao = Aplicacao();
  FRegistraException = aplicacao != nullptr && aplicacao->CodigoRegistroSistema > 0;
}

TSistemaGerenciamento& InstanciaSistemaGerenciamento(TConexaoBanco* conexao) {
  std::lock_guard lock(mutexInstancia);
  // Only the first call's argument counts; later calls return the existing manager and ignore
  // conexao.
  if (!instancia) {
    if (conexao != nullptr) {
      instancia = std::make_unique<TSistemaGerenciamento>(*conexao);
    } else {
      instancia = std::make_unique<TSistemaGerenciamento>(UtilsDB::getConexao(false));
    }
  }
  return *instancia;
}

void LiberarSistemaGerenciamento() {
  std::lock_guard lock(mutexInstancia);
  // Destroys the manager and any connection it owns; references returned earlier must not be used
  // afterwards.
  instancia.reset();
}

} // namespace sondex
