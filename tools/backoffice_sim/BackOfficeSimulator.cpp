// A back-office service on loopback for tests and demos: token exchange, tank list, uploads,
// a record of every request, and scripted faults.
#include "BackOfficeSimulator.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>
#include <stdexcept>

namespace sondex {
namespace {

using Json = nlohmann::ordered_json;

// ASCII case-insensitive comparison, used for header names. The cast to unsigned char keeps
// tolower away from negative char values.
bool MesmoNome(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// Drops each underscore, uppercases the letter after it and lowercases the rest: "TAN_CD_TANQUE"
// becomes "tanCdTanque". A leading underscore capitalises the first letter, and repeated
// underscores collapse.
std::string Camel(const std::string& nome) {
  std::string r;
  bool proxima = false;
  for (const char c : nome) {
    if (c == '_') {
      proxima = true;
      continue;
    }
    const auto u = static_cast<unsigned char>(c);
    r += static_cast<char>(proxima ? std::toupper(u) : std::tolower(u));
    proxima = false;
  }
  return r;
}

// The {"RET", "MEN"} envelope; ordered_json keeps RET first in the output.
Json Pacote(int ret, const std::string& men) {
  Json j = Json::object();
  j["RET"] = ret;
  j["MEN"] = men;
  return j;
}

// Compact output; invalid UTF-8 is replaced instead of making dump throw.
std::string Texto(const Json& j) {
  return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace

// Returns the first header whose name matches regardless of case, or an empty string, so an empty
// value and a missing header look alike; TemCabecalho tells them apart.
std::string TRequisicaoRecebida::Cabecalho(std::string_view nome) const {
  for (const auto& [n, v] : Cabecalhos) {
    if (MesmoNome(n, nome)) {
      return v;
    }
  }
  return {};
}

// Unlike headers, parameter names must match exactly; the first match wins.
std::string TRequisicaoRecebida::Parametro(std::string_view nome) const {
  for (const auto& [n, v] : Parametros) {
    if (n == nome) {
      return v;
    }
  }
  return {};
}

bool TRequisicaoRecebida::TemCabecalho(std::string_view nome) const {
  return std::any_of(Cabecalhos.begin(), Cabecalhos.end(),
                     [&](const auto& c) { return MesmoNome(c.first, nome); });
}

BackOfficeSimulator::BackOfficeSimulator(TOpcoesSimulador opcoes) : opcoes_(std::move(opcoes)) {}

BackOfficeSimulator::~BackOfficeSimulator() {
  Parar();
}

std::string BackOfficeSimulator::Base() const {
  return std::string(opcoes_.Certificado.empty() ? "http" : "https") +
         "://127.0.0.1:" + std::to_string(porta_) + "/";
}

// With a certificate set, the server is built over TLS from the certificate and key files, and
// is_valid reports whether they loaded.
int BackOfficeSimulator::Iniciar(int porta) {
  if (opcoes_.Certificado.empty()) {
    servidor_ = std::make_unique<httplib::Server>();
  } else {
    servidor_ =
        std::make_unique<httplib::SSLServer>(opcoes_.Certificado.c_str(), opcoes_.Chave.c_str());
  }
  if (!servidor_->is_valid()) {
    throw std::runtime_error("backoffice_sim: invalid certificate or key");
  }
  // Every request is recorded before any scripted or built-in reply is chosen, so faulted requests
  // still appear in the record.
  const auto tratar = [this](const httplib::Request& req, httplib::Response& res) {
    TRequisicaoRecebida r;
    r.Metodo = req.method;
    r.Caminho = req.path;
    // Consulta keeps the raw query text from the target, while Parametros takes the pairs httplib
    // parsed.
    const auto interrogacao = req.target.find('?');
    if (interrogacao != std::string::npos) {
      r.Consulta = req.target.substr(interrogacao + 1);
    }
    for (const auto& [n, v] : req.headers) {
      r.Cabecalhos.emplace_back(n, v);
    }
    r.Corpo = req.body;
    for (const auto& [n, v] : req.params) {
      r.Parametros.emplace_back(n, v);
    }
    Registrar(r);

    // Scripted replies are queued per exact path, without the query, and each request takes at
    // most one from the front under the mutex. Once the queue is empty, Atender answers instead.
    std::optional<TRespostaProgramada> programada;
    {
      std::lock_guard lock(mutex_);
      auto it = programadas_.find(r.Caminho);
      if (it != programadas_.end() && !it->second.empty()) {
        programada = std::move(it->second.front());
        it->second.pop_front();
      }
    }
    if (programada) {
      // The delay is slept in 20 ms steps that check parando_, so Parar does not wait out a long
      // delay; the wait rounds up to a multiple of 20 ms.
      for (int esperado = 0; esperado < programada->AtrasoMs && !parando_; esperado += 20) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
      res.status = programada->Status;
      for (const auto& [n, v] : programada->Cabecalhos) {
        res.set_header(n, v);
      }
      // The reply declares the body length plus 100 but writes only the first half, then returns
      // false to drop the connection: a 10-byte body declares 110 and sends 5. A one-byte body
      // sends nothing.
      if (programada->Derrubar) {
        const std::string parte = programada->Corpo.substr(0, programada->Corpo.size() / 2);
        res.set_content_provider(programada->Corpo.size() + 100, programada->TipoConteudo,
                                 [parte](size_t deslocamento, size_t, httplib::DataSink& sink) {
                                   if (deslocamento == 0 && !parte.empty()) {
                                     sink.write(parte.data(), parte.size());
                                     return true;
                                   }
                                   return false; // cut the connection mid-reply
                                 });
        return;
      }
      res.set_content(programada->Corpo, programada->TipoConteudo);
      return;
    }
    const TResposta resposta = Atender(r);
    res.status = resposta.Status;
    res.set_content(resposta.Corpo, resposta.TipoConteudo);
  };
  // A catch-all pattern sends all four methods to the same handler, so routing happens in Atender.
  servidor_->Get(R"(/.*)", tratar);
  servidor_->Post(R"(/.*)", tratar);
  servidor_->Put(R"(/.*)", tratar);
  servidor_->Delete(R"(/.*)", tratar);
  // Port 0 takes any free port; for a given port, a failed bind becomes -1 and then the exception
  // below.
  if (porta == 0) {
    porta_ = servidor_->bind_to_any_port("127.0.0.1");
  } else {
    porta_ = servidor_->bind_to_port("127.0.0.1", porta) ? porta : -1;
  }
  if (porta_ <= 0) {
    throw std::runtime_error("backoffice_sim: cannot listen on 127.0.0.1");
  }
  thread_ = std::thread([this] { servidor_->listen_after_bind(); });
  // A stop issued before the loop runs would be lost, so only return once it runs.
  while (!servidor_->is_running()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return porta_;
}

// parando_ is set first so handlers in a delay stop waiting, then the loop is stopped and joined.
// Resetting the server means a second call, as from the destructor, finds no server and no
// joinable thread.
void BackOfficeSimulator::Parar() {
  parando_ = true;
  if (servidor_) {
    servidor_->stop();
  }
  if (thread_.joinable()) {
    thread_.join();
  }
  servidor_.reset();
}

void BackOfficeSimulator::DefinirTanques(nlohmann::ordered_json tanques) {
  std::lock_guard lock(mutex_);
  tanques_ = std::move(tanques);
}

void BackOfficeSimulator::DefinirForma(TFormaLinhas forma, bool camel) {
  std::lock_guard lock(mutex_);
  forma_ = forma;
  camel_ = camel;
}

// Appended, so replies scripted for one path are served in the order they were given.
void BackOfficeSimulator::Programar(const std::string& caminho, TRespostaProgramada resposta) {
  std::lock_guard lock(mutex_);
  programadas_[caminho].push_back(std::move(resposta));
}

// Tokens issued before this get 401 until a new token is requested.
void BackOfficeSimulator::InvalidarTokens() {
  std::lock_guard lock(mutex_);
  tokensValidos_.clear();
}

std::vector<TRequisicaoRecebida> BackOfficeSimulator::Requisicoes() const {
  std::lock_guard lock(mutex_);
  return requisicoes_;
}

std::vector<TRequisicaoRecebida>
BackOfficeSimulator::RequisicoesPara(const std::string& caminho) const {
  std::lock_guard lock(mutex_);
  std::vector<TRequisicaoRecebida> r;
  std::copy_if(requisicoes_.begin(), requisicoes_.end(), std::back_inserter(r),
               [&](const TRequisicaoRecebida& x) { return x.Caminho == caminho; });
  return r;
}

void BackOfficeSimulator::LimparRegistro() {
  std::lock_guard lock(mutex_);
  requisicoes_.clear();
}

// The most recently issued token that is still valid, or empty when none is.
std::string BackOfficeSimulator::UltimoToken() const {
  std::lock_guard lock(mutex_);
  return tokensValidos_.empty() ? std::string() : tokensValidos_.back();
}

// The in-memory record always grows. With a Registro path, each request is also appended as one
// JSON line. Repeated header names keep every value in memory but only the last in the file.
void BackOfficeSimulator::Registrar(const TRequisicaoRecebida& r) {
  std::lock_guard lock(mutex_);
  requisicoes_.push_back(r);
  if (opcoes_.Registro.empty()) {
    return;
  }
  Json linha = Json::object();
  linha["method"] = r.Metodo;
  linha["path"] = r.Caminho;
  linha["query"] = r.Consulta;
  Json cabecalhos = Json::object();
  for (const auto& [n, v] : r.Cabecalhos) {
    cabecalhos[n] = v;
  }
  linha["headers"] = cabecalhos;
  linha["body"] = r.Corpo;
  Json parametros = Json::object();
  for (const auto& [n, v] : r.Parametros) {
    parametros[n] = v;
  }
  linha["params"] = parametros;
  std::ofstream arquivo(opcoes_.Registro, std::ios::app | std::ios::binary);
  arquivo << Texto(linha) << '\n';
}

// Checks run in this order: the two token routes need no authorisation, then the bearer token,
// then servidorPerfil, then db, then the routes. tokensValidos_ is read under the mutex because
// handler threads share it.
BackOfficeSimulator::TResposta BackOfficeSimulator::Atender(const TRequisicaoRecebida& r) {
  if (r.Metodo == "POST" && r.Caminho == "/access_token") {
    return AtenderToken(r);
  }
  if (r.Metodo == "POST" && r.Caminho == "/TALVORA_PDV/TOKEN_PDV") {
    return AtenderTokenPdv(r);
  }
  {
    std::lock_guard lock(mutex_);
    const std::string autorizacao = r.Cabecalho("Authorization");
    const bool valido = autorizacao.starts_with("Bearer ") &&
                        std::find(tokensValidos_.begin(), tokensValidos_.end(),
                                  autorizacao.substr(7)) != tokensValidos_.end();
    if (!valido) {
      return {401, "Token de acesso ausente ou expirado.", "text/plain"};
    }
  }
  // The header must equal PerfilServidor written in decimal.
  if (!r.TemCabecalho("servidorPerfil") ||
      r.Cabecalho("servidorPerfil") != std::to_string(opcoes_.PerfilServidor)) {
    return {400, Texto(Pacote(3, "Cabeçalho servidorPerfil ausente ou errado.")),
            "application/json"};
  }
  // "db" goes only with a database code other than 0.
  if (opcoes_.BancoDados != 0 ? r.Cabecalho("db") != std::to_string(opcoes_.BancoDados)
                              : r.TemCabecalho("db")) {
    return {400, Texto(Pacote(3, "Cabeçalho db ausente ou errado.")), "application/json"};
  }
  if (r.Metodo == "POST" && r.Caminho == "/TANQUE/CONSULTAR") {
    return AtenderTanques();
  }
  if (r.Metodo == "POST" && (r.Caminho == "/TANQUE_MEDIDA/ATUALIZAR" ||
                             r.Caminho == "/TANQUE_MEDIDA/INCLUIR_TANQUE_ENTRADA")) {
    // Parsed without exceptions. A malformed, non-array or empty body is reported with status 200
    // and RET 1, not as an HTTP error.
    const Json corpo = Json::parse(r.Corpo, nullptr, false);
    if (corpo.is_discarded() || !corpo.is_array() || corpo.empty()) {
      Json erro = Json::object();
      erro["RET"] = 1;
      erro["DET"] = Json::array({"O corpo deve ser uma lista de registros."});
      return {200, Texto(erro), "application/json"};
    }
    Json ok = Json::object();
    ok["RET"] = 0;
    return {200, Texto(ok), "application/json"};
  }
  return {404, Texto(Pacote(3, "Rotina não encontrada: " + r.Caminho)), "application/json"};
}

// The "code" parameter must hold a JSON object whose TOK_DS_REFRESH_TOKEN matches the configured
// one. Each success issues "acesso-N" with N counting up, and earlier tokens stay valid; a
// negative ExpiresIn leaves expires_in out.
BackOfficeSimulator::TResposta BackOfficeSimulator::AtenderToken(const TRequisicaoRecebida& r) {
  const Json code = Json::parse(r.Parametro("code"), nullptr, false);
  if (code.is_discarded() || !code.is_object()) {
    return {400, "Parâmetro code inválido.", "text/plain"};
  }
  const auto refresh = code.find("TOK_DS_REFRESH_TOKEN");
  if (refresh == code.end() || *refresh != opcoes_.RefreshToken) {
    return {400, "Token de atualização inválido.", "text/plain"};
  }
  std::lock_guard lock(mutex_);
  const std::string token = "acesso-" + std::to_string(proximoToken_++);
  tokensValidos_.push_back(token);
  Json resposta = Json::object();
  resposta["access_token"] = token;
  if (opcoes_.ExpiresIn >= 0) {
    resposta["expires_in"] = opcoes_.ExpiresIn;
  }
  return {200, Texto(resposta), "application/json"};
}

// A missing, non-integer or zero UNIDADE_NEGOCIO is refused in the same way, with status 200 and
// RET 3.
BackOfficeSimulator::TResposta BackOfficeSimulator::AtenderTokenPdv(const TRequisicaoRecebida& r) {
  const Json corpo = Json::parse(r.Corpo, nullptr, false);
  const int unidade = corpo.is_object() && corpo.contains("UNIDADE_NEGOCIO") &&
                              corpo["UNIDADE_NEGOCIO"].is_number_integer()
                          ? corpo["UNIDADE_NEGOCIO"].get<int>()
                          : 0;
  if (unidade == 0) {
    return {200, Texto(Pacote(3, "Unidade de negócio não encontrada.")), "application/json"};
  }
  Json resposta = Json::object();
  resposta["RET"] = 0;
  resposta["TOK_CD_REDE"] = opcoes_.Rede;
  resposta["TOK_CD_UNIDADE_NEGOCIO"] = unidade;
  resposta["TOK_CD_USUARIO"] = opcoes_.Usuario;
  resposta["TOK_CD_PERFIL"] = opcoes_.Perfil;
  resposta["TOK_CD_PERFIL_SERVIDOR"] = opcoes_.PerfilServidor;
  resposta["TOK_CD_BANCO_DADOS"] = opcoes_.BancoDados;
  resposta["TOK_TX_REFRESH_TOKEN"] = opcoes_.RefreshToken;
  return {200, Texto(resposta), "application/json"};
}

// The tank list goes out in one of three shapes. OBJ is an array of objects. CAMDAD gives the
// column names from the first tank and, for each tank, its values in its own key order. MESDET
// puts the first tank in MES and the rest in DET.
BackOfficeSimulator::TResposta BackOfficeSimulator::AtenderTanques() {
  std::lock_guard lock(mutex_);
  // Camel case, when chosen, changes only key names; values pass through unchanged.
  const auto nome = [this](const std::string& n) { return camel_ ? Camel(n) : n; };
  const auto linha = [&](const Json& tanque) {
    Json o = Json::object();
    for (const auto& [n, v] : tanque.items()) {
      o[nome(n)] = v;
    }
    return o;
  };
  Json resposta = Json::object();
  resposta["RET"] = 0;
  switch (forma_) {
  case TFormaLinhas::OBJ: {
    Json obj = Json::array();
    for (const auto& t : tanques_) {
      obj.push_back(linha(t));
    }
    resposta["OBJ"] = obj;
    break;
  }
  case TFormaLinhas::CAMDAD: {
    Json cam = Json::array();
    Json dad = Json::array();
    if (!tanques_.empty()) {
      for (const auto& [n, v] : tanques_.front().items()) {
        (void)v;
        cam.push_back(nome(n));
      }
    }
    for (const auto& t : tanques_) {
      Json valores = Json::array();
      for (const auto& [n, v] : t.items()) {
        (void)n;
        valores.push_back(v);
      }
      dad.push_back(valores);
    }
    resposta["CAM"] = cam;
    resposta["DAD"] = dad;
    break;
  }
  case TFormaLinhas::MESDET: {
    // With no tanks, MESDET sends only RET 0, with neither MES nor DET.
    if (!tanques_.empty()) {
      resposta["MES"] = linha(tanques_.front());
      Json det = Json::array();
      for (std::size_t i = 1; i < tanques_.size(); ++i) {
        det.push_back(linha(tanques_[i]));
      }
      resposta["DET"] = det;
    }
    break;
  }
  }
  return {200, Texto(resposta), "application/json"};
}

} // namespace sondex
