// Tdm_veeder: the data module the readers use to talk to the back office (connection, package
// component and the tank, measure and delivery datasets), and the token bootstrap.
#pragma once

#include "backoffice/JsonClientDataSet.h"
#include "backoffice/JsonConnection.h"
#include "platform/DateTime.h"
#include "platform/IniFile.h"

#include <string>

namespace sondex {

// One delivery as the readers have it.
struct TEntradaTanque {
  int CodigoTanque = 0;
  TDateTime Inicio;
  TDateTime Fim;
  double VolumeInicio = 0;
  double VolumeFim = 0;
  double Entrada = 0;
};

// What became of a delivery upload. Pendente: no reply, or a server error (5xx) whatever its body:
// nothing was settled, so the delivery is offered again later.
enum class TEnvioEntrada { Aceita, Recusada, Pendente };
// The readers' log line for a pending delivery.
inline constexpr const char* kEntregaPendente =
    "Entrada de tanque sem resposta do servidor; sera enviada novamente";

class Tdm_veeder {
public:
  // Reads the addresses from Conf/SondexWeb.ini, section ENDERECOS: BACKOFFICE_REMOTO,
  // BACKOFFICE_LOCAL (default http://127.0.0.1:8080/), BACKOFFICE_FALLBACK, CA_ARQUIVO.
  Tdm_veeder();
  Tdm_veeder(const Tdm_veeder&) = delete;
  Tdm_veeder& operator=(const Tdm_veeder&) = delete;

  TJsonConnection JsonConnection1{"JsonConnection1"};
  TPacoteJson PacoteJson1{"PacoteJson1"};
  TJsonClientDataSet jcdsTanque{"jcdsTanque"};
  TJsonClientDataSet jcdsTanqueMedida{"jcdsTanqueMedida"};
  TJsonClientDataSet jcdsTanqueEntrada{"jcdsTanqueEntrada"};
  // Error event of the connection: logs the message, then restarts the process.
  void JsonConnection1SetErro(const std::string& Mensagem, int Retorno);

  // Tank query: POST TANQUE/CONSULTAR {"TAN_FL_VEEDER_ROOT":"S"}; jcdsTanque holds the tanks
  // (empty on a rejected reply) on its first row, its Retorno the reply text.
  void ConsultarTanques();
  // Measure upload, step by step: empty, one row per tank read, then one request.
  void IniciarMedidas();
  void AdicionarMedida(int codigoTanque, double volume, bool calcularDescarga);
  // ApplyUpdatesAll("ATUALIZAR") when at least one row was posted; false otherwise.
  bool EnviarMedidas();
  // Delivery upload: one row, ApplyUpdatesAll("INCLUIR_TANQUE_ENTRADA").
  TEnvioEntrada EnviarEntrada(const TEntradaTanque& entrada);
};

// The process-wide instance, set by main when it creates the module.
extern Tdm_veeder* dm_veeder;

// Bootstrap of the station's codes: posts the business unit of the gauge configuration file to
// TALVORA_PDV/TOKEN_PDV and fills the token of the module's connection. Throws a member of the
// exception family on any failure (the reading thread's constructor fails with it).
void montaToken(TIniFile& iniFile, Tdm_veeder& dm);
// The same on dm_veeder (GeneralError when it does not exist).
void montaToken(TIniFile& iniFile);

} // namespace sondex
