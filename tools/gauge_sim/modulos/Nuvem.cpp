// The gauge families read from a vendor's web service: NKL, TecNivel and ExcelBr.
#include "modulos/Nuvem.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <functional>
#include <random>
#include <set>
#include <sstream>

namespace sondex::gauge_sim::nuvem {
namespace {

using Json = nlohmann::ordered_json;

// Every JSON answer goes through here: the body is the compact dump of the JSON value, and the
// last member of the reply is left empty.
RespostaHttp RespostaJson(int status, const Json& corpo) {
  return {status, "application/json; charset=utf-8", corpo.dump(), {}};
}

// A point's value as the service writes it: a number, or a text with the value_texto switch.
Json Valor(double valor, bool comoTexto) {
  // With the switch on, fmt's shortest form is sent as a JSON string, so 8502.5 becomes "8502.5"
  // instead of the number 8502.5.
  if (comoTexto) {
    return fmt::format("{}", valor);
  }
  return valor;
}

// NKL: GET /api/external/plantas with HTTP Basic authentication; the list of plants, each with its
// indicators.
class ServicoNKL final : public ModuloServico {
public:
  std::string_view Nome() const override { return "nkl"; }

protected:
  RespostaHttp Responder(const PedidoHttp& pedido, const ConfiguracaoServico& config) override {
    // The checks run in a fixed order (route 404, then credentials 401, then the not-JSON switch),
    // so a wrong path is reported even without authentication, and the not-JSON body only reaches
    // callers that authenticated.
    if (pedido.Metodo != "GET" || pedido.Caminho != "/api/external/plantas") {
      return RespostaJson(404, {{"message", "Not Found"}});
    }
    if (Cabecalho(pedido, "Authorization") !=
        "Basic " + Base64(config.usuario + ":" + config.senha)) {
      return RespostaJson(401, {{"message", "Unauthorized"}});
    }
    if (config.falhas.naoJson) {
      return {200, "text/html", "<html><body>Service Unavailable</body></html>", {}};
    }
    // Points are grouped into plants by grupo in the order each grupo first appears. Plant ids
    // count from 1 by that order, and indicator ids restart at 1 in each plant: points A(P1),
    // B(P2), C(P1) give plant 1 P1 with indicators 1=A and 2=C, and plant 2 P2 with indicator 1=B.
    Json plantas = Json::array();
    for (const PontoMedido& ponto : config.pontos) {
      auto planta = std::find_if(plantas.begin(), plantas.end(),
                                 [&](const Json& p) { return p.at("name") == ponto.grupo; });
      if (planta == plantas.end()) {
        plantas.push_back(
            {{"id", plantas.size() + 1}, {"name", ponto.grupo}, {"indicators", Json::array()}});
        // Recomputed from end() because push_back may reallocate the array and leave the find_if
        // iterator dangling.
        planta = plantas.end() - 1;
      }
      Json indicador = {{"id", (*planta)["indicators"].size() + 1},
                        {"deviceSerialNumber", ponto.numero},
                        {"deviceType", "LEVEL"}};
      if (!config.falhas.semMembros) {
        indicador["deviceValue"] = Valor(ponto.valor, config.falhas.valoresTexto);
      }
      (*planta)["indicators"].push_back(indicador);
    }
    return RespostaJson(200, plantas);
  }
};

// TecNivel: POST /api-v2/public/auth gives a token for the account; GET
// /api-v2/public/device/<id>/payloads answers the device's latest payload to a bearer of a token
// it gave.
class ServicoTecNivel final : public ModuloServico {
public:
  std::string_view Nome() const override { return "tecnivel"; }

protected:
  RespostaHttp Responder(const PedidoHttp& pedido, const ConfiguracaoServico& config) override {
    if (pedido.Metodo == "POST" && pedido.Caminho == "/api-v2/public/auth") {
      return Autenticar(pedido, config);
    }
    constexpr std::string_view kPrefixo = "/api-v2/public/device/";
    constexpr std::string_view kSufixo = "/payloads";
    const std::string_view caminho = pedido.Caminho;
    // The size test rejects a path with an empty device id between prefix and suffix, such as
    // "/api-v2/public/device//payloads". "/api-v2/public/device/ABC/payloads" gives "ABC".
    if (pedido.Metodo != "GET" || !caminho.starts_with(kPrefixo) || !caminho.ends_with(kSufixo) ||
        caminho.size() <= kPrefixo.size() + kSufixo.size()) {
      return RespostaJson(404, {{"message", "Not Found"}});
    }
    const std::string dispositivo(
        caminho.substr(kPrefixo.size(), caminho.size() - kPrefixo.size() - kSufixo.size()));
    const std::string autorizacao = Cabecalho(pedido, "Authorization");
    {
      const std::lock_guard trava(mutex_);
      // The token is checked before the device lookup, so an unknown device with a bad token gets
      // 401, not 404. The set is read under the lock because Autenticar may insert into it from
      // another request.
      if (!autorizacao.starts_with("Bearer ") || !tokens_.count(autorizacao.substr(7))) {
        return RespostaJson(401, {{"message", "Unauthenticated."}});
      }
    }
    // The first point whose numero matches the id answers.
    const auto ponto = std::find_if(config.pontos.begin(), config.pontos.end(),
                                    [&](const PontoMedido& p) { return p.numero == dispositivo; });
    if (ponto == config.pontos.end()) {
      return RespostaJson(404, {{"message", "Device not found"}});
    }
    Json resposta = {{"device", dispositivo}};
    if (!config.falhas.semMembros) {
      resposta["payload"] = {{"value", Valor(ponto->valor, config.falhas.valoresTexto)},
                             {"unit", "L"},
                             {"createdAt", "2026-12-12T10:00:00Z"}};
    }
    return RespostaJson(200, resposta);
  }

private:
  RespostaHttp Autenticar(const PedidoHttp& pedido, const ConfiguracaoServico& config) {
    // Parsing without exceptions gives a discarded value for malformed JSON; it is not an object,
    // so bad JSON and missing fields both get 422.
    const Json corpo = Json::parse(pedido.Corpo, nullptr, false);
    if (!corpo.is_object() || !corpo.contains("email") || !corpo.contains("password")) {
      return RespostaJson(422, {{"message", "The email and password fields are required."}});
    }
    // A JSON value that is not a string, such as a number, never equals the configured text and
    // gets 401.
    if (corpo["email"] != config.usuario || corpo["password"] != config.senha) {
      return RespostaJson(401, {{"message", "Invalid credentials"}});
    }
    if (config.falhas.naoJson) {
      return {200, "text/html", "<html><body>Bad Gateway</body></html>", {}};
    }
    // Token = "tk" + two random 8-hex-digit words + a 4-hex-digit issue counter. The third token
    // ends in "0003", so two tokens differ even if the random words repeat. The atomic counter
    // needs no lock; only the set insertion does.
    std::random_device aleatorio;
    const std::string token =
        fmt::format("tk{:08x}{:08x}{:04x}", aleatorio(), aleatorio(), ++emitidos_);
    {
      const std::lock_guard trava(mutex_);
      tokens_.insert(token);
    }
    return RespostaJson(200, {{"token", token}, {"type", "bearer"}});
  }

  std::mutex mutex_;
  // Tokens are only ever added here, never removed, so a token stays valid for the module's
  // lifetime, even after DefinirConta changes the account.
  std::set<std::string> tokens_;
  std::atomic<unsigned> emitidos_{0};
};

std::string_view NomeLocal(const pugi::xml_node& no) {
  // Strips any prefix, so "s:Envelope" and "soap:Envelope" both give "Envelope".
  const std::string_view nome = no.name();
  const auto doisPontos = nome.find(':');
  return doisPontos == std::string_view::npos ? nome : nome.substr(doisPontos + 1);
}

pugi::xml_node FilhoLocal(const pugi::xml_node& pai, std::string_view nome) {
  // Matches only element children, by local name, whatever their prefix. When nothing matches it
  // returns a null node, and a null parent has no children, so calls can be chained safely.
  for (const pugi::xml_node filho : pai.children()) {
    if (filho.type() == pugi::node_element && NomeLocal(filho) == nome) {
      return filho;
    }
  }
  return {};
}

// The namespace URI in scope for an element's prefix (or the default one).
std::string NamespaceDe(pugi::xml_node no) {
  const std::string_view nome = no.name();
  const auto doisPontos = nome.find(':');
  // An element named "soap:Envelope" looks for "xmlns:soap"; an unprefixed one looks for "xmlns".
  // The search climbs ancestors until a declaration is found, and a null node or an undeclared
  // prefix gives an empty text.
  const std::string atributo = doisPontos == std::string_view::npos
                                   ? std::string("xmlns")
                                   : "xmlns:" + std::string(nome.substr(0, doisPontos));
  for (; no; no = no.parent()) {
    if (const pugi::xml_attribute a = no.attribute(atributo.c_str())) {
      return a.value();
    }
  }
  return {};
}

std::string EnvelopeResposta(const std::function<void(pugi::xml_node)>& preencher) {
  pugi::xml_document doc;
  pugi::xml_node declaracao = doc.append_child(pugi::node_declaration);
  declaracao.append_attribute("version") = "1.0";
  declaracao.append_attribute("encoding") = "utf-8";
  // The envelope prefix is always "s", and the caller fills the Body. format_raw writes no
  // indentation or line breaks, giving one line with the declaration followed by
  // s:Envelope/s:Body.
  pugi::xml_node envelope = doc.append_child("s:Envelope");
  envelope.append_attribute("xmlns:s") = "http://schemas.xmlsoap.org/soap/envelope/";
  preencher(envelope.append_child("s:Body"));
  std::ostringstream texto;
  doc.save(texto, "", pugi::format_raw, pugi::encoding_utf8);
  return texto.str();
}

RespostaHttp FalhaSoap(const std::string& codigo, const std::string& texto) {
  return {500,
          "text/xml; charset=utf-8",
          EnvelopeResposta([&](pugi::xml_node corpo) {
            // faultcode and faultstring are unprefixed children of s:Fault, and the reply status
            // is 500.
            pugi::xml_node falha = corpo.append_child("s:Fault");
            falha.append_child("faultcode").text().set(codigo.c_str());
            falha.append_child("faultstring").text().set(texto.c_str());
          }),
          {}};
}

// ExcelBr: the CevIntegracao SOAP service, operation BuscarTanquesCevJsonAuth(usuario, senha),
// whose result is the account's monitored tanks as JSON text.
class ServicoExcelBr final : public ModuloServico {
public:
  std::string_view Nome() const override { return "excelbr"; }

protected:
  RespostaHttp Responder(const PedidoHttp& pedido, const ConfiguracaoServico& config) override {
    if (pedido.Metodo != "POST" || pedido.Caminho != "/CevIntegracao.svc/ICevIntegracao") {
      return {404, "text/html", "<html><body>Endpoint not found.</body></html>", {}};
    }
    std::string acao = Cabecalho(pedido, "SOAPAction");
    // The header may come with or without surrounding quotes, and both forms are accepted. The
    // size test keeps a lone '"' from being stripped.
    if (acao.size() >= 2 && acao.front() == '"' && acao.back() == '"') {
      acao = acao.substr(1, acao.size() - 2);
    }
    if (acao != "http://tempuri.org/ICevIntegracao/BuscarTanquesCevJsonAuth") {
      // An unknown action is rejected before the Content-Type is looked at, so a wrong action with
      // a wrong content type still gets this SOAP fault.
      return FalhaSoap("a:ActionNotSupported", "The message with Action '" + acao +
                                                   "' cannot be processed at the receiver.");
    }
    if (!Cabecalho(pedido, "Content-Type").starts_with("text/xml")) {
      return {415,
              "text/plain",
              "Cannot process the message because the content type was not "
              "the expected type 'text/xml; charset=utf-8'.",
              {}};
    }
    pugi::xml_document doc;
    if (!doc.load_buffer(pedido.Corpo.data(), pedido.Corpo.size())) {
      return FalhaSoap("s:Client", "The request envelope is not well-formed XML.");
    }
    const pugi::xml_node envelope = doc.document_element();
    const pugi::xml_node chamada =
        FilhoLocal(FilhoLocal(envelope, "Body"), "BuscarTanquesCevJsonAuth");
    // The envelope must be named Envelope in the SOAP 1.1 namespace, and its Body must hold the
    // operation in the tempuri namespace. Prefixes are free, since only the local names and the
    // namespaces in scope are compared.
    if (NomeLocal(envelope) != "Envelope" ||
        NamespaceDe(envelope) != "http://schemas.xmlsoap.org/soap/envelope/" || !chamada ||
        NamespaceDe(chamada) != "http://tempuri.org/") {
      return FalhaSoap("s:Client", "The request envelope has no BuscarTanquesCevJsonAuth in "
                                   "namespace http://tempuri.org/.");
    }
    // These two switches apply only after the request has passed every structural check, and
    // before the credentials are checked, so they answer even with a wrong account.
    if (config.falhas.naoXml) {
      return {200, "text/html", "<html><body>Runtime Error</body></html", {}};
    }
    if (!config.falhas.falhaSoap.empty()) {
      return FalhaSoap("s:Server", config.falhas.falhaSoap);
    }
    // A missing usuario or senha element reads as empty text.
    if (FilhoLocal(chamada, "usuario").child_value() != config.usuario ||
        FilhoLocal(chamada, "senha").child_value() != config.senha) {
      return FalhaSoap("s:Server", "Usuário ou senha inválidos.");
    }
    std::string resultado;
    if (config.falhas.naoJson) {
      resultado = "Erro ao consultar tanques";
    } else {
      Json tanques = Json::array();
      for (const PontoMedido& ponto : config.pontos) {
        // Each point becomes one tank; product and capacity are the same fixed values for every
        // tank.
        Json tanque = {{"Posto", ponto.grupo},
                       {"Endereco", ponto.numero},
                       {"Produto", "GASOLINA COMUM"},
                       {"Capacidade", 30000}};
        if (!config.falhas.semMembros) {
          tanque["VolAtual"] = Valor(ponto.valor, config.falhas.valoresTexto);
        }
        tanques.push_back(tanque);
      }
      resultado = tanques.dump();
    }
    const bool semResultado = config.falhas.semResultado;
    return {
        200,
        "text/xml; charset=utf-8",
        EnvelopeResposta([&](pugi::xml_node corpo) {
          pugi::xml_node resposta = corpo.append_child("BuscarTanquesCevJsonAuthResponse");
          resposta.append_attribute("xmlns") = "http://tempuri.org/";
          if (!semResultado) {
            // The JSON goes in as element text, and pugixml escapes it on save.
            resposta.append_child("BuscarTanquesCevJsonAuthResult").text().set(resultado.c_str());
          }
        }),
        {}};
  }
};

} // namespace

bool ModuloServico::LerLinha(const LinhaConfiguracao& linha) {
  const std::lock_guard trava(mutex_);
  // An account line may set just one of user or password; each key overwrites what an earlier line
  // set.
  if (linha.Tipo == "account") {
    for (const auto& [chave, valor] : linha.Pares) {
      if (chave == "user") {
        config_.usuario = valor;
      } else if (chave == "password") {
        config_.senha = valor;
      } else {
        throw ChaveDesconhecida(linha, chave);
      }
    }
    return true;
  }
  if (linha.Tipo == "point") {
    if (linha.Primeiro.empty()) {
      throw ErroNaLinha(linha, "ponto sem número");
    }
    // A point starts with an empty grupo and a value of 0 until its keys set them; points keep the
    // order of their lines.
    PontoMedido ponto{linha.Primeiro, "", 0};
    for (const auto& [chave, valor] : linha.Pares) {
      if (chave == "value") {
        ponto.valor = NumeroNaLinha(linha, valor);
      } else if (chave == "group") {
        ponto.grupo = valor;
      } else {
        throw ChaveDesconhecida(linha, chave);
      }
    }
    config_.pontos.push_back(ponto);
    return true;
  }
  if (linha.Tipo != "fault") {
    return false;
  }
  const std::string chave = linha.Chave();
  FalhasServico& f = config_.falhas;
  if (chave == "status") {
    // The number is cast to int, so 404.9 becomes 404; 0 leaves the switch off.
    f.status = static_cast<int>(NumeroNaLinha(linha, linha.Valor()));
  } else if (chave == "not-json") {
    f.naoJson = true;
  } else if (chave == "missing-members") {
    f.semMembros = true;
  } else if (chave == "string-values") {
    f.valoresTexto = true;
  } else if (chave == "not-xml") {
    f.naoXml = true;
  } else if (chave == "no-result") {
    f.semResultado = true;
  } else if (chave == "soap-fault") {
    // A soap-fault line without a value still turns the switch on, using a default text, because
    // the responder treats an empty text as off.
    f.falhaSoap = linha.Valor().empty() ? "Erro interno do serviço" : linha.Valor();
  } else {
    // Fault keys not handled here return false, leaving them to the caller (the shared switches).
    return false;
  }
  return true;
}

RespostaHttp ModuloServico::AtenderHttp(const PedidoHttp& pedido) {
  // Both the recording and the configuration copy happen under one lock. The reply is then built
  // from the copy outside the lock, so a switch changed by DefinirFalhas mid-request never mixes
  // into a reply already being made.
  ConfiguracaoServico config;
  {
    const std::lock_guard trava(mutex_);
    recebidos_.push_back(pedido);
    config = config_;
  }
  // The status switch overrides routing and authentication for every family, ExcelBr included,
  // which then gets a JSON body; the request is still recorded.
  if (config.falhas.status != 0) {
    return RespostaJson(config.falhas.status, {{"message", "Simulated failure"}});
  }
  return Responder(pedido, config);
}

std::vector<PedidoHttp> ModuloServico::Recebidos() const {
  const std::lock_guard trava(mutex_);
  // Returns a copy taken under the lock, so callers may read it while requests keep arriving.
  return recebidos_;
}

// These setters replace the whole part they cover and take effect from the next request.
void ModuloServico::DefinirFalhas(const FalhasServico& falhas) {
  const std::lock_guard trava(mutex_);
  config_.falhas = falhas;
}

void ModuloServico::DefinirPontos(std::vector<PontoMedido> pontos) {
  const std::lock_guard trava(mutex_);
  config_.pontos = std::move(pontos);
}

void ModuloServico::DefinirConta(std::string usuario, std::string senha) {
  const std::lock_guard trava(mutex_);
  config_.usuario = std::move(usuario);
  config_.senha = std::move(senha);
}

std::unique_ptr<ModuloServico> CriarServicoNKL() {
  return std::make_unique<ServicoNKL>();
}
std::unique_ptr<ModuloServico> CriarServicoTecNivel() {
  return std::make_unique<ServicoTecNivel>();
}
std::unique_ptr<ModuloServico> CriarServicoExcelBr() {
  return std::make_unique<ServicoExcelBr>();
}
std::unique_ptr<ModuloMedidor> CriarModuloNKL() {
  // The same objects as the CriarServico factories, converted to the base pointer the simulator's
  // table holds.
  return CriarServicoNKL();
}
std::unique_ptr<ModuloMedidor> CriarModuloTecNivel() {
  return CriarServicoTecNivel();
}
std::unique_ptr<ModuloMedidor> CriarModuloExcelBr() {
  return CriarServicoExcelBr();
}

std::string Base64(std::string_view texto) {
  static constexpr char kAlfabeto[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string r;
  // Standard Base64 with '=' padding: each 3 bytes give 4 characters. For "ab", resto is 2 and
  // bloco is 0x616200, so the groups 24, 22 and 8 give "YWI", and padding completes it as "YWI=".
  // ":" alone gives "Og==".
  for (std::size_t i = 0; i < texto.size(); i += 3) {
    const std::size_t resto = texto.size() - i;
    unsigned bloco = static_cast<unsigned char>(texto[i]) << 16;
    bloco |= resto > 1 ? static_cast<unsigned char>(texto[i + 1]) << 8 : 0;
    bloco |= resto > 2 ? static_cast<unsigned char>(texto[i + 2]) : 0;
    r += kAlfabeto[(bloco >> 18) & 63];
    r += kAlfabeto[(bloco >> 12) & 63];
    r += resto > 1 ? kAlfabeto[(bloco >> 6) & 63] : '=';
    r += resto > 2 ? kAlfabeto[bloco & 63] : '=';
  }
  return r;
}

std::string Cabecalho(const PedidoHttp& pedido, std::string_view nome) {
  for (const auto& [chave, valor] : pedido.Cabecalhos) {
    // The four-iterator std::equal also requires equal lengths, so "Auth" does not match
    // "Authorization". The first matching header in the container's order wins, and a header
    // present with an empty value looks the same as an absent one.
    if (std::equal(chave.begin(), chave.end(), nome.begin(), nome.end(), [](char a, char b) {
          return std::tolower(static_cast<unsigned char>(a)) ==
                 std::tolower(static_cast<unsigned char>(b));
        })) {
      return valor;
    }
  }
  return {};
}

} // namespace sondex::gauge_sim::nuvem
