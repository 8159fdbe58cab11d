// The Telemed gauge families: the first generation's short text requests, the second generation's
// framed requests on the serial line, and the second generation's HTTP interface.
#pragma once

#include "Falhas.h"
#include "ModuloMedidor.h"
#include "SimuladorMedidor.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sondex::gauge_sim::telemed {

struct TanqueTelemed {
  int Numero = 0; // as the gauge numbers it: 1..99 (first generation), 1..999 (second)
  double Volume = 0;
  bool Longa = false; // second generation: the long answer layout (46 characters from "LM")
};

// The family's own fault switches; the shared ones (silence, noise, delay, cut) come along.
struct FalhasTelemed : FalhasComuns {
  std::vector<int> TanquesMudos; // these tanks never answer (over HTTP: status 500)
  bool OutroTanque = false;      // every answer carries the next tank's number
  bool SemId = false;            // the handshake's answer has no "ID"
  bool RecusaSenha = false;      // "/OP/" answers {"Erro": ...} whatever the password
  bool RecusaLeitura = false;    // "/MT/" answers {"Erro": ...}
};

struct ConfiguracaoTelemed {
  std::vector<TanqueTelemed> Tanques;
  std::string Senha = "582947";
  bool VolumeTexto = false; // HTTP: "VolumeMedido" as a text with a decimal comma
  FalhasTelemed Falhas;
};

// XOR of the codes of every character of the text.
char ChecksumTelemed(std::string_view texto);
// STX + body + ETX + the checksum of body + ETX.
std::string QuadroTelemed(std::string_view corpo);

// First generation: the answer to tank n ("<n> VOLUME<volume, 6 digits>" CR); empty for an
// unknown or silent tank.
std::string RespostaTelemed_V1(const ConfiguracaoTelemed& config, std::string_view tanque);
// Second generation: the answer to one frame's body ("ID01", "LM" + tank); empty when there is
// none (an unknown or silent tank, an unknown request).
std::string RespostaTelemed_V2(const ConfiguracaoTelemed& config, std::string_view corpo);
// The HTTP interface's answer to "/CL/", "/OP/" and "/MT/".
RespostaHttp RespostaTelemedHttp(const ConfiguracaoTelemed& config, const PedidoHttp& pedido);

// Parses the configuration text (format in README.md). Throws std::runtime_error naming the line.
ConfiguracaoTelemed LerConfiguracao(std::string_view texto);

// The modules of the gauge simulator's table: "telemed_v1" (serial) and "telemed_v2" (serial and
// HTTP).
std::unique_ptr<ModuloMedidor> CriarModuloTelemed_V1();
std::unique_ptr<ModuloMedidor> CriarModuloTelemed_V2();

// The simulator serving one gauge of either generation, for tests that run it in-process.
class SimuladorTelemed : public SimuladorMedidor {
public:
  SimuladorTelemed(bool segundaGeracao, const ConfiguracaoTelemed& config);
};

} // namespace sondex::gauge_sim::telemed
