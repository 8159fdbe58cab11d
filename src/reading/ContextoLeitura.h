// TContextoLeitura: what every gauge reader gets (configuration file, gauge links, back-office data
// module, clock), and TFamiliaMedidor, the row of the dispatch table that names a family's reader.
#pragma once

#include "backoffice/udm_veeder.h"
#include "platform/Clock.h"
#include "platform/IniFile.h"
#include "reading/ClientSocket.h"
#include "reading/ComPort.h"

#include <memory>
#include <span>
#include <string_view>

namespace sondex {

// What a family keeps open between cycles (a controller binding, a service client), made by its
// one-time connection and freed when the reading thread ends.
class TConexaoMedidor {
public:
  virtual ~TConexaoMedidor() = default;
};

struct TContextoLeitura {
  TIniFile& ini;
  // The gauge links, closed by the cycle after every reader: a reader opens the one it talks
  // through.
  TEnlaceSerial& serial;
  TEnlaceRede& rede;
  Tdm_veeder& dm;
  TRelogio& relogio;
  // The family's connection of the reading thread (empty until its one-time connection made one).
  std::unique_ptr<TConexaoMedidor>& conexao;
};

// One row of the dispatch table: the "PROTOCOLO" value, the family's one-time connection at the
// start of the reading loop (nullptr when it keeps nothing open) and its reader.
struct TFamiliaMedidor {
  std::string_view protocolo;
  void (*conectar)(TContextoLeitura& contexto);
  void (*ler)(TContextoLeitura& contexto);
};

// The dispatch table: the families in order, each row the record its family's file exports.
using TTabelaFamilias = std::span<const TFamiliaMedidor* const>;

// The first row whose "PROTOCOLO" equals the text exactly (case-sensitive), or nullptr.
const TFamiliaMedidor* FamiliaDoProtocolo(TTabelaFamilias tabela, std::string_view protocolo);

// The links of the reading cycles: the serial port and the TCP client socket the station's data
// module calls ComPort1 and ClientSocket1.
struct TEnlacesMedidor {
  TComPort ComPort1;
  TClientSocket ClientSocket1;

  // End of a reading cycle: closes the serial port and deactivates the socket.
  void FecharEnlaces() noexcept {
    ComPort1.Close();
    ClientSocket1.Close();
  }
};

} // namespace sondex
