// TConexaoBanco: one connection to the station's PostgreSQL database.
#include "database/ConexaoBanco.h"

#include "platform/Exception.h"

#include <array>

namespace sondex {
namespace {

// Notices ("relation already exists, skipping") are not errors; they are not printed.
void IgnorarAviso(void*, const char*) {}

} // namespace

std::string MensagemPostgres(const char* mensagem) {
  // A null message gives "". Trailing newlines, carriage returns and spaces are dropped, so
  // "fatal\n" becomes "fatal".
  std::string texto = mensagem != nullptr ? mensagem : "";
  while (!texto.empty() && (texto.back() == '\n' || texto.back() == '\r' || texto.back() == ' ')) {
    texto.pop_back();
  }
  return texto;
}

std::optional<std::string> TResultadoConsulta::Valor(std::size_t linha, std::size_t coluna) const {
  // An out-of-range cell gives nullopt, the same as SQL NULL, so value_or covers both cases.
  if (linha >= Linhas.size() || coluna >= Linhas[linha].size()) {
    return std::nullopt;
  }
  return Linhas[linha][coluna];
}

TConexaoBanco::TConexaoBanco(TParametrosConexao parametros) : parametros_(std::move(parametros)) {}

void TConexaoBanco::Conectar() {
  // Dropping the old connection first means a failed attempt leaves the object disconnected, not
  // on the previous connection.
  Desconectar();
  // expand_dbname = 0: the database name is a name, never a connection string.
  const std::array<const char*, 9> chaves = {"host",
                                             "port",
                                             "dbname",
                                             "user",
                                             "password",
                                             "application_name",
                                             "connect_timeout",
                                             "client_encoding",
                                             nullptr};
  // These point into parametros_ and are read only during PQconnectdbParams.
  const std::array<const char*, 9> valores = {parametros_.Server.c_str(),
                                              parametros_.Port.c_str(),
                                              parametros_.DataBase.c_str(),
                                              parametros_.UserName.c_str(),
                                              parametros_.Password.c_str(),
                                              parametros_.ApplicationName.c_str(),
                                              "15",
                                              "UTF8",
                                              nullptr};
  // PQfinish is the deleter, so a connection that failed its status check is freed when the throw
  // destroys nova.
  PGconnPtr nova(PQconnectdbParams(chaves.data(), valores.data(), 0), &PQfinish);
  if (!nova) {
    throw EDatabaseError("out of memory");
  }
  if (PQstatus(nova.get()) != CONNECTION_OK) {
    throw EDatabaseError(MensagemPostgres(PQerrorMessage(nova.get())));
  }
  // The notice handler is set only on a connection that succeeded.
  PQsetNoticeProcessor(nova.get(), &IgnorarAviso, nullptr);
  conexao_ = std::move(nova);
}

void TConexaoBanco::Desconectar() {
  conexao_.reset();
}

bool TConexaoBanco::Conectado() const {
  return conexao_ && PQstatus(conexao_.get()) == CONNECTION_OK;
}

bool TConexaoBanco::EmTransacao() const {
  // A running command, an open transaction or one in error all count. Idle and unknown do not.
  return conexao_ && PQtransactionStatus(conexao_.get()) != PQTRANS_IDLE &&
         PQtransactionStatus(conexao_.get()) != PQTRANS_UNKNOWN;
}

PGresultPtr TConexaoBanco::Enviar(std::string_view sql) {
  if (!conexao_) {
    throw EDatabaseError("Conexão com o banco de dados não está aberta");
  }
  const std::string texto(sql);
  // PQexec takes the whole text, so several statements separated by semicolons run. The result
  // describes the last of them.
  PGresultPtr resultado(PQexec(conexao_.get(), texto.c_str()), &PQclear);
  if (!resultado) {
    throw EDatabaseError(MensagemPostgres(PQerrorMessage(conexao_.get())));
  }
  switch (PQresultStatus(resultado.get())) {
  case PGRES_COMMAND_OK:
  case PGRES_TUPLES_OK:
  // Empty text is not an error and returns its result.
  case PGRES_EMPTY_QUERY:
    return resultado;
  default: {
    // The first line: the position context libpq adds below it belongs to no log line.
    std::string mensagem = MensagemPostgres(PQresultErrorMessage(resultado.get()));
    // For "ERROR: x\nLINE 1: ..." only "ERROR: x" is kept.
    mensagem = mensagem.substr(0, mensagem.find('\n'));
    if (mensagem.empty()) {
      // When the result carries no message, the connection's own message is used.
      mensagem = MensagemPostgres(PQerrorMessage(conexao_.get()));
    }
    throw EDatabaseError(mensagem);
  }
  }
}

std::int64_t TConexaoBanco::Executar(std::string_view sql) {
  PGresultPtr resultado = Enviar(sql);
  const char* linhas = PQcmdTuples(resultado.get());
  // PQcmdTuples is "" for commands without a row count, such as CREATE, and these return 0.
  // "UPDATE 3" gives 3.
  if (linhas == nullptr || *linhas == '\0') {
    return 0;
  }
  return std::stoll(linhas);
}

TResultadoConsulta TConexaoBanco::Consultar(std::string_view sql) {
  PGresultPtr resultado = Enviar(sql);
  TResultadoConsulta saida;
  const int colunas = PQnfields(resultado.get());
  const int linhas = PQntuples(resultado.get());
  for (int c = 0; c < colunas; ++c) {
    saida.Colunas.emplace_back(PQfname(resultado.get(), c));
    // The type OID of each column, in the same order as the names.
    saida.Tipos.push_back(PQftype(resultado.get(), c));
  }
  saida.Linhas.reserve(static_cast<std::size_t>(linhas));
  for (int l = 0; l < linhas; ++l) {
    std::vector<std::optional<std::string>> linha;
    linha.reserve(static_cast<std::size_t>(colunas));
    for (int c = 0; c < colunas; ++c) {
      // NULL becomes nullopt, kept apart from an empty string.
      if (PQgetisnull(resultado.get(), l, c) != 0) {
        linha.emplace_back(std::nullopt);
      } else {
        // Built with the reported length rather than by scanning for a terminator.
        linha.emplace_back(
            std::string(PQgetvalue(resultado.get(), l, c),
                        static_cast<std::size_t>(PQgetlength(resultado.get(), l, c))));
      }
    }
    saida.Linhas.push_back(std::move(linha));
  }
  return saida;
}

} // namespace sondex
