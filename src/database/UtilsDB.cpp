// UtilsDB: the local database connection, single statements and transactions.
#include "database/UtilsDB.h"

#include "database/ConfiguracaoBanco.h"
#include "database/SenhaBanco.h"
#include "platform/Exception.h"
#include "platform/IniFile.h"
#include "platform/Log.h"
#include "platform/Processes.h"

#include <fmt/format.h>

#include <mutex>

namespace sondex {
namespace {

constexpr std::string_view kErroConexao = "Erro ao conectar no banco de dados";

std::mutex mutexDialogo;
DialogoConexaoBanco dialogoConexao;

// Copies the installed dialog while holding the lock, then calls the copy after releasing it. A
// modal dialog therefore does not keep the mutex held, and a dialog that calls
// DefinirDialogoConexao cannot deadlock on the non-recursive std::mutex. An empty function shows
// nothing.
void MostrarDialogo(const std::filesystem::path& arquivo) {
  DialogoConexaoBanco dialogo;
  {
    std::lock_guard lock(mutexDialogo);
    dialogo = dialogoConexao;
  }
  if (dialogo) {
    dialogo(arquivo);
  }
}

// A numeric column read as an integer: whole numbers as they are, decimals truncated.
int TextoParaInteiro(const std::string& valor) {
  int numero = 0;
  if (TryStrToInt(valor, numero)) {
    return numero;
  }
  // Not a plain integer, so the text is parsed as a double. It is accepted only when stod consumed
  // the whole text and the value fits an int; the cast truncates toward zero. "12.7" gives 12 and
  // "-3.9" gives -3. "12abc" (2 of 5 characters used) or "3e10" (out of range) fall through to
  // EConvertError, and stod's own exceptions are swallowed to reach that same throw.
  try {
    std::size_t usados = 0;
    const double real = std::stod(valor, &usados);
    if (usados == valor.size() && real > -2147483649.0 && real < 2147483648.0) {
      return static_cast<int>(real);
    }
  } catch (const std::exception&) {
  }
  throw EConvertError(fmt::format("'{}' is not a valid integer value", valor));
}

} // namespace

// Each single quote is written twice, so it's becomes 'it''s'. The reserve covers only the
// enclosing pair; doubled quotes grow the string as needed.
std::string QuotedStr(std::string_view texto) {
  std::string saida;
  saida.reserve(texto.size() + 2);
  saida += '\'';
  for (char c : texto) {
    if (c == '\'') {
      saida += '\'';
    }
    saida += c;
  }
  saida += '\'';
  return saida;
}

// Writes two hex digits per input byte, so the result is twice as long as texto, and the key
// repeats cyclically. For example, texto "a" (0x61) with chave "b" (0x62) gives 0x03, written
// "03"; with an empty key "a" gives "61".
std::string UtilsDB::GerarSenhaBanco(std::string_view texto, std::string_view chave) {
  std::string senha;
  senha.reserve(texto.size() * 2);
  for (std::size_t i = 0; i < texto.size(); ++i) {
    auto byte = static_cast<unsigned char>(texto[i]);
    if (!chave.empty()) {
      byte ^= static_cast<unsigned char>(chave[i % chave.size()]);
    }
    senha += fmt::format("{:02x}", byte);
  }
  return senha;
}

std::string UtilsDB::GerarSenhaBanco(std::string_view texto) {
  return GerarSenhaBanco(texto, kChaveSenhaBanco);
}

std::string UtilsDB::SenhaBanco() {
  return GerarSenhaBanco(kTextoSenhaBanco);
}

void UtilsDB::DefinirDialogoConexao(DialogoConexaoBanco dialogo) {
  std::lock_guard lock(mutexDialogo);
  dialogoConexao = std::move(dialogo);
}

// The connection object is returned even when Conectar throws or reports not connected, so callers
// must test conectado, not the pointer.
std::unique_ptr<TConexaoBanco> UtilsDB::getConexao(bool& conectado, const std::string& servidor,
                                                   const std::string& base,
                                                   const std::string& porta) {
  auto conexao = std::make_unique<TConexaoBanco>(
      TParametrosConexao{servidor, porta, base, "postgres", SenhaBanco(), NomeArquivoExecutavel()});
  try {
    conexao->Conectar();
    conectado = conexao->Conectado();
  } catch (const std::exception& erro) {
    conectado = false;
    GravarLogSistema(std::string(kErroConexao) + ": " + erro.what());
  }
  return conexao;
}

std::unique_ptr<TConexaoBanco> UtilsDB::getConexao(bool abrirDialogo) {
  const std::filesystem::path arquivo = ArquivoConfiguracaoBanco();
  // The settings are read outside the try, so an error reading them reaches the caller even with
  // abrirDialogo.
  const TConfiguracaoBanco configuracao = LerConfiguracaoBanco(arquivo);
  bool conectado = false;
  std::unique_ptr<TConexaoBanco> conexao;
  try {
    // In the dialog case the unconnected connection is returned after the dialog closes; changes
    // the dialog makes to the settings file are not reread here.
    conexao = getConexao(conectado, configuracao.IP, configuracao.NomeBase, configuracao.Porta);
    if (!conectado) {
      GravarLogSistema(kErroConexao);
      if (!abrirDialogo) {
        throw GeneralError(std::string(kErroConexao));
      }
      MostrarDialogo(arquivo);
    }
  } catch (const Exception& erro) {
    if (!abrirDialogo) {
      // Without the dialog, the caught message is wrapped into a new GeneralError with the fixed
      // prefix.
      throw GeneralError(std::string(kErroConexao) + ": " + erro.Message());
    }
    GravarLogSistema(std::string(kErroConexao) + ":" + erro.Message());
    MostrarDialogo(arquivo);
  }
  return conexao;
}

std::int64_t UtilsDB::ExecutarSqlDireto(std::string_view sql, TConexaoBanco& conexao, bool log) {
  if (log) {
    GravarLogSistema(sql);
  }
  return conexao.Executar(sql);
}

// A real 0 or false and any failure all answer 0, so callers cannot tell them apart from the
// result.
int UtilsDB::ExecutarSqlConteudoCampo(std::string_view sql, TConexaoBanco& conexao, bool log) {
  try {
    if (log) {
      GravarLogSistema(sql);
    }
    const TResultadoConsulta resultado = conexao.Consultar(sql);
    // No row or a null reads as 0, as an empty field does.
    const std::optional<std::string> valor = resultado.Valor(0, 0);
    // "f" and "t" are PostgreSQL's text for booleans. Any other text goes through
    // TextoParaInteiro, e.g. "42" gives 42 and "7.9" gives 7.
    if (!valor || *valor == "f") {
      return 0;
    }
    if (*valor == "t") {
      return 1;
    }
    return TextoParaInteiro(*valor);
  } catch (const std::exception& erro) {
    GravarErroSistema(fmt::format("SqlErro1 {} - {}", sql, erro.what()));
    return 0;
  }
}

// Plain statements on the given connection. The caller pairs beginTransacao with commit or
// RollBack on that same connection, and errors from Executar reach the caller.
void UtilsDB::beginTransacao(TConexaoBanco& conexao) {
  conexao.Executar("BEGIN");
}

void UtilsDB::commit(TConexaoBanco& conexao) {
  conexao.Executar("COMMIT");
}

void UtilsDB::RollBack(TConexaoBanco& conexao) {
  conexao.Executar("ROLLBACK");
}

} // namespace sondex
