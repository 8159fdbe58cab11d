// A back-office service on loopback for tests and demos: token exchange, tank list, uploads,
// a record of every request, and scripted faults.
#pragma once

#include <nlohmann/json.hpp>

#include <atomic>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

namespace sondex {

// One request as the simulator received it.
struct TRequisicaoRecebida {
  std::string Metodo;
  std::string Caminho;
  std::string Consulta; // query parameters, "a=1&b=2" (decoded values)
  std::vector<std::pair<std::string, std::string>> Cabecalhos;
  std::string Corpo;
  // Query and form parameters, decoded.
  std::vector<std::pair<std::string, std::string>> Parametros;
  std::string Parametro(std::string_view nome) const;
  // Value of a header (name not case-sensitive); empty when absent.
  std::string Cabecalho(std::string_view nome) const;
  bool TemCabecalho(std::string_view nome) const;
};

// A reply served instead of the normal one, once.
struct TRespostaProgramada {
  TRespostaProgramada() = default;
  TRespostaProgramada(int status, std::string corpo, std::string tipo = "application/json",
                      std::vector<std::pair<std::string, std::string>> cabecalhos = {})
      : Status(status), Corpo(std::move(corpo)), TipoConteudo(std::move(tipo)),
        Cabecalhos(std::move(cabecalhos)) {}
  int Status = 200;
  std::string Corpo;
  std::string TipoConteudo = "application/json";
  std::vector<std::pair<std::string, std::string>> Cabecalhos;
  int AtrasoMs = 0;      // wait before answering
  bool Derrubar = false; // send part of the reply, then close the connection
};

enum class TFormaLinhas { OBJ, CAMDAD, MESDET };

struct TOpcoesSimulador {
  std::string Certificado; // PEM certificate and key: serve HTTPS
  std::string Chave;
  std::string RefreshToken = "refresh-7f3a";
  int ExpiresIn = 3600; // < 0: the member is left out
  int Rede = 11;
  int Usuario = 501;
  int Perfil = 3;
  int PerfilServidor = 2;
  int BancoDados = 9;
  std::filesystem::path Registro; // JSON lines of the requests, when set
};

class BackOfficeSimulator {
public:
  explicit BackOfficeSimulator(TOpcoesSimulador opcoes = {});
  ~BackOfficeSimulator();
  BackOfficeSimulator(const BackOfficeSimulator&) = delete;
  BackOfficeSimulator& operator=(const BackOfficeSimulator&) = delete;

  // Listens on 127.0.0.1 (port 0: any free port) and answers on a thread; returns the port.
  int Iniciar(int porta = 0);
  void Parar();
  int Porta() const { return porta_; }
  // "http://127.0.0.1:<port>/" or "https://...".
  std::string Base() const;

  // The tank list: objects with snake-case member names; served in the chosen form.
  void DefinirTanques(nlohmann::ordered_json tanques);
  void DefinirForma(TFormaLinhas forma, bool camel);
  // Queues a reply for the next request to that path ("/TANQUE/CONSULTAR").
  void Programar(const std::string& caminho, TRespostaProgramada resposta);
  // Makes the access tokens issued so far invalid (the next request gets 401).
  void InvalidarTokens();

  std::vector<TRequisicaoRecebida> Requisicoes() const;
  std::vector<TRequisicaoRecebida> RequisicoesPara(const std::string& caminho) const;
  void LimparRegistro();
  std::string UltimoToken() const;

private:
  struct TResposta {
    int Status = 200;
    std::string Corpo;
    std::string TipoConteudo = "application/json";
  };
  TResposta Atender(const TRequisicaoRecebida& r);
  TResposta AtenderToken(const TRequisicaoRecebida& r);
  TResposta AtenderTokenPdv(const TRequisicaoRecebida& r);
  TResposta AtenderTanques();
  void Registrar(const TRequisicaoRecebida& r);

  TOpcoesSimulador opcoes_;
  std::unique_ptr<httplib::Server> servidor_;
  std::thread thread_;
  int porta_ = 0;
  std::atomic<bool> parando_{false};

  mutable std::mutex mutex_;
  nlohmann::ordered_json tanques_ = nlohmann::ordered_json::array();
  TFormaLinhas forma_ = TFormaLinhas::OBJ;
  bool camel_ = false;
  std::map<std::string, std::deque<TRespostaProgramada>> programadas_;
  std::vector<TRequisicaoRecebida> requisicoes_;
  std::vector<std::string> tokensValidos_;
  int proximoToken_ = 1;
};

} // namespace sondex
