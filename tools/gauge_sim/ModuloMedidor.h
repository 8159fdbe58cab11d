// What a gauge family module gives the simulator: its name, its lines of the configuration, and
// its replies on a byte stream (TCP, serial) or over HTTP.
#pragma once

#include "Configuracao.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sondex::gauge_sim {

// What the module makes of the bytes received so far on one stream.
struct Troca {
  // Bytes of the input used up: a whole request, or bytes dropped. 0: wait for more bytes.
  std::size_t Consumidos = 0;
  // The request as the record keeps it ("i20101"); empty when the bytes were dropped.
  std::string Pedido;
  // The family's reply, before the shared fault switches; none: the request gets no reply.
  std::optional<std::string> Resposta;
  // What the gauge sends later on its own, each part after its wait in milliseconds from the
  // request (a gauge that acknowledges at once and answers once it has measured). Sent as is,
  // after the shared delay and at the shared pace; nothing when the request is silenced.
  std::vector<std::pair<std::string, int>> Depois = {};
};

struct PedidoHttp {
  std::string Metodo;
  std::string Caminho;
  std::string Consulta;                                        // the query as sent, without "?"
  std::vector<std::pair<std::string, std::string>> Parametros; // query and form, decoded
  std::vector<std::pair<std::string, std::string>> Cabecalhos;
  std::string Corpo;
};

struct RespostaHttp {
  int Status = 200;
  std::string TipoConteudo = "text/plain";
  std::string Corpo;
  std::vector<std::pair<std::string, std::string>> Cabecalhos;
};

// One gauge family. The transports call AtenderFluxo and AtenderHttp from their own threads, at
// the same time when several are open: a module whose state changes while serving guards it.
class ModuloMedidor {
public:
  virtual ~ModuloMedidor() = default;

  // The family's name as --family takes it ("veeder").
  virtual std::string_view Nome() const = 0;

  // One line of the configuration that is not a shared fault switch. Returns false when the line
  // (or, for a "fault" line, the switch) is not the family's; throws std::runtime_error naming
  // the line (ErroNaLinha) when it is the family's but malformed.
  virtual bool LerLinha(const LinhaConfiguracao& linha) = 0;

  // Byte streams: the bytes received on one stream and not used up yet (never empty). Called
  // again with what is left as long as it uses some up.
  virtual bool AtendeFluxo() const { return false; }
  virtual Troca AtenderFluxo(std::string_view recebidos) { return {recebidos.size(), {}, {}}; }

  // HTTP: the reply to one request, before the shared fault switches.
  virtual bool AtendeHttp() const { return false; }
  virtual RespostaHttp AtenderHttp(const PedidoHttp& pedido) {
    (void)pedido;
    return {404, "text/plain", "", {}};
  }
};

} // namespace sondex::gauge_sim
