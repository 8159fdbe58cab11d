// The EZ forecourt controller family: logon, tank volumes and delivery log events through the
// client library binding.
#include "ez/EzTech.h"

#include "backoffice/Field.h"
#include "backoffice/udm_veeder.h"
#include "gauges/Familias.h"
#include "platform/ConfiguracaoVeeder.h"
#include "platform/DateTime.h"
#include "platform/Log.h"

#include <array>
#include <cmath>
#include <utility>

namespace sondex {
namespace {

namespace ini = veeder_ini;

// One entry of kResultados: a library result code and the text GoodResult logs with it.
struct TResultadoEz {
  std::int32_t codigo;
  std::string_view texto;
};

// Every error code the library answers, with the text logged for it.
constexpr std::array<TResultadoEz, 85> kResultados = {{
    {-23, "INTERNAL_SERVER_ERROR: Ocorreu um erro interno no servidor."},
    {-22, "INVALID_CLIENT_TYPE: O tipo de cliente informado não é válido."},
    {-21, "OCX_NOT_CONNECTED: O componente cliente não está conectado ao servidor."},
    {-20, "CLIENT_NOT_CONNECTED: O cliente não está atualmente conectado / logado no servidor."},
    {-19, "SOCKET_NOT_CONNECTED: O soquete de comunicação com o servidor não está conectado."},
    {-18, "SERVER_NONASYNC_CALL: O servidor recebeu uma chamada não assíncrona inesperada."},
    {-17, "SOCKET_WRITE_ERROR: Ocorreu um erro ao escrever no soquete de comunicação."},
    {-16, "NO_MSG_ERROR: Não há eventos / mensagens em espera."},
    {-15, "SOCKET_READ_ERROR: Ocorreu um erro ao ler do soquete de comunicação."},
    {-14, "CONNECTION_BROKEN: A conexão com o servidor foi interrompida."},
    {-13, "SERVER_TIMEOUT: A chamada para o servidor expirou, embora um soquete de chamadas tenha "
          "sido aberto com sucesso."},
    {-12, "PARAMETER_COUNT_MISMATCH: O número de parâmetros da chamada não confere."},
    {-11, "PARAMETER_TYPE_MISMATCH: O tipo de um parâmetro da chamada não confere."},
    {-10, "MSG_OUT_BUFFER_OVERFLOW: A mensagem enviada excedeu o tamanho do buffer de saída."},
    {-9, "MSG_IN_BUFFER_OVERFLOW: A mensagem recebida excedeu o tamanho do buffer de entrada."},
    {-8, "INVALID_SEQUENCE_NO: O número de sequência da mensagem não é válido."},
    {-7, "INVALID_OBJECT_ID: O identificador do objeto não é válido."},
    {-6, "INVALID_DESTINATION_ID: O identificador de destino da mensagem não é válido."},
    {-5, "INVALID_SOURCE_ID: O identificador de origem da mensagem não é válido."},
    {-4, "INVALID_FUNCTION_ID: O identificador da função chamada não é válido."},
    {-3, "INVLAID_INTERFACE_ID: O identificador da interface não é válido."},
    {-2, "INVALID_INTERFACE_VERSION: A versão da interface não é suportada pelo servidor."},
    {-1, "INVALID_HEADER_VERSION: Ocorreu um erro interno entre em contato com o suporte técnico "
         "da EZTech para obter assistência."},
    {1, "OBJECT_EXISTS_RESULT: O objeto já existe."},
    {2, "OBJECT_DOES_NOT_EXIST_RESULT: O objeto referenciado não existe."},
    {3, "OBJECT_HAS_DEPENDANCIES_RESULT: O objeto possui dependências e não pode ser removido."},
    {4, "INVALID_INTERFACE_RESULT: A interface solicitada não é válida."},
    {5, "INVALID_EVENTS_SOCKET_RESULT: O soquete de eventos não é válido."},
    {6, "INVALID_OBJECT_LINK_RESULT: A ligação entre os objetos não é válida."},
    {7, "INVALID_OBJECT_PARAMETER_RESULT: Um parâmetro do objeto não é válido."},
    {8, "NOT_LOGGED_ON_RESULT: O cliente não está conectado no momento."},
    {9, "ALREADY_LOGGED_ON_RESULT: Um cliente com este ID de cliente já está conectado."},
    {10, "INVALID_LOGON_RESULT: Os dados de logon não são válidos."},
    {11, "INVALID_CLIENT_TYPE_RESULT: O tipo de cliente não é válido para esta operação."},
    {12, "PUMP_NOT_RESPONDING_RESULT: A bomba não está respondendo."},
    {13, "PUMP_IN_USE_RESULT: A bomba está em uso."},
    {14, "PUMP_ALREADY_RESERVED_RESULT: A bomba já está reservada."},
    {15, "PUMP_NOT_AVAILABLE_RESULT: A bomba não está disponível."},
    {16, "PUMP_NOT_RESERVED_RESULT: A bomba não está reservada."},
    {17, "PUMP_NOT_RESERVED_FOR_PREPAY_RESULT: A bomba não está reservada para pré-pagamento."},
    {18, "PUMP_NOT_RESERVED_BY_YOU_RESULT: A bomba foi reservada por outro cliente."},
    {19, "INVALID_PRESET_TYPE_RESULT: O tipo de predeterminação não é válido."},
    {20, "INVALID_HOSE_MASK_RESULT: A máscara de bicos não é válida."},
    {21, "PUMP_NOT_RESERVED_FOR_PREAUTH_RESULT: A bomba não está reservada para pré-autorização."},
    {22, "PREPAYS_NOT_PREMITTED_RESULT: Pré-pagamentos não são permitidos."},
    {23, "PREAUTHS_NOT_PREMITTED_RESULT: Pré-autorizações não são permitidas."},
    {24, "PUMP_CANNOT_BE_AUTHED_RESULT: A bomba não pode ser autorizada."},
    {25, "PUMP_NOT_AUTHED_RESULT: A bomba não está autorizada."},
    {26, "NO_DELIVERY_AVAILABLE_RESULT: A entrega solicitada não existe."},
    {27, "STACK_IS_DISABLED_RESULT: O empilhamento de entregas está desativado."},
    {28, "NO_CURRENT_DELIVERY_RESULT: Não há entrega em andamento."},
    {29, "STACK_FULL_RESULT: A pilha de entregas está cheia."},
    {30, "PUMP_NOT_STOPPED_RESULT: A bomba não está parada."},
    {31, "PUMP_NOT_DELIVERING_RESULT: A bomba não está abastecendo."},
    {32, "INVALID_PRESET_AMOUNT_RESULT: O valor predeterminado não é válido."},
    {33, "PUMP_IS_STOPPED_RESULT: A bomba está parada."},
    {34, "DELIVERY_ALREADY_LOCKED_RESULT: A entrega já está bloqueada."},
    {35, "DELIVERY_IS_RESERVED_RESULT: A entrega está reservada."},
    {36, "DELIVERY_NOT_LOCKED_RESULT: A entrega não está bloqueada."},
    {37, "DELIVERY_NOT_LOCKED_BY_YOU_RESULT: A entrega foi bloqueada por outro cliente."},
    {38, "DELIVERY_TYPE_CANNOT_BE_STACKED_RESULT: Este tipo de entrega não pode ser empilhado."},
    {39, "DELIVERY_CANNOT_BE_CLEARED_AS_THIS_TYP: E_RESULT O tipo original da entrega não permite "
         "que seja apagado como este tipo."},
    {40, "DELIVERY_NOT_CURRENT_RESULT: A entrega não é a entrega atual."},
    {41, "INVALID_CLIENT_ID_RESULT: O ID de cliente não é válido."},
    {42, "DELIVERY_TERMINATED_RESULT: A entrega foi encerrada."},
    {43, "HAS_CURRENT_DELIVERY_RESULT: A bomba tem uma entrega em andamento."},
    {44, "ATTENDANT_NOT_LOGGED_ON_RESULT: O frentista não está conectado."},
    {45, "ATTENDANT_ALREADY_LOGGED_ON_RESULT: O frentista já está conectado."},
    {46, "PUMP_IN_WRONG_AUTH_MODE_RESULT: A bomba está no modo de autorização errado."},
    {47, "PUMP_HAS_DELIVERIES_RESULT: A bomba possui entregas pendentes."},
    {48, "SERVER_NOT_LICENSED_RESULT: O servidor não está licenciado."},
    {49, "NO_EZMOD_RESULT: O módulo EZMod não está presente."},
    {50, "LICENSE_EXPIRED_RESULT: A licença do servidor expirou."},
    {51, "CTF_NOT_PREMITTED_RESULT: Abastecimento com cartão (CTF) não é permitido."},
    {52, "PUMP_NOT_RESERVED_FOR_CTF_RESULT: A bomba não está reservada para cartão (CTF)."},
    {53, "ZIGBEE_MODULE_TYPE_ERROR_RESULT: O tipo do módulo ZigBee não é válido."},
    {54, "DELAY_LOGON_RESULT: O logon deve ser repetido mais tarde."},
    {55, "STANDALONE_AUTHMODE_ERROR_RESULT: Operação não permitida no modo de autorização "
         "autônomo."},
    {56, "SERVER_CLIENT_INCOMPATIBLE_ERROR_RESULT: A versão do EZClient.DLL é incompatível com a "
         "versão do EZServer."},
    {57, "TAG_ALREADY_IN_USE_ERROR_RESULT: A etiqueta já está em uso."},
    {58, "LOG_EVENT_ALREADY_ACKED_RESULT: O evento de log já foi limpo ou marcado."},
    {59, "BAD_SESSION_ID_RESULT: O identificador da sessão não é válido."},
    {60, "SOCKETS_INUSE_RESULT: Os soquetes solicitados já estão em uso."},
    {61, "SOCKET_UNCHANGED_RESULT: O soquete não foi alterado."},
    {62, "INVALID_SOCKET_RESULT: O soquete não é válido."},
}};

// Log-event filter of the delivery queries: any device, any level, type 117, cleared and acked
// by anyone.
constexpr std::int16_t kTipoDispositivo = -1;
constexpr std::int32_t kDispositivo = -1;
constexpr std::int16_t kNivelEvento = -1;
constexpr std::int16_t kTipoEvento = 117;
constexpr std::int32_t kLimpoPor = -2;
constexpr std::int32_t kReconhecidoPor = -2;

// Logon values of this client.
constexpr std::int32_t kClientId = 26;
constexpr std::int16_t kClientType = 1;
constexpr std::uint16_t kCallPortNo = 5123;
constexpr std::uint16_t kEventsPortNo = 5124;
constexpr std::int32_t kCallTimeout = 10000;

// The context's binding, or nullptr when none was made.
TEZClient* Cliente(TContextoLeitura& contexto) {
  // dynamic_cast yields nullptr when the context holds no connection or one of another family, so
  // callers treat both like a missing binding.
  auto* conexao = dynamic_cast<TConexaoEzTech*>(contexto.conexao.get());
  return conexao != nullptr ? conexao->EZInterface.get() : nullptr;
}

// The controller's address from the gauge settings, or ini::kIpPadrao when the key is missing.
std::string Host(const TIniFile& arquivo) {
  return arquivo.ReadString(ini::kConfiguracao, ini::kIp, ini::kIpPadrao);
}

// Out texts are the library's to fill and ours to free.
std::string TomarTexto(BSTR& texto) {
  // std::exchange nulls the caller's BSTR before TBstr takes ownership, so the out variable no
  // longer refers to the text. Callers take it even after a failed call, so any text the library
  // filled is released.
  const TBstr dono(std::exchange(texto, nullptr));
  return Utf8DeBstr(dono.get());
}

// The tank of the back office's list whose gauge number is that text; moves the list there.
bool LocalizarTanque(Tdm_veeder& dm, std::int32_t numero) {
  // Searches jcdsTanque's tan_ds_veeder_root for the number as a 64-bit value. On a match, the
  // dataset's current record is that tank, which CodigoTanque then reads.
  return dm.jcdsTanque.Locate("tan_ds_veeder_root", {TValor(std::int64_t{numero})});
}

// Reads the current record, so it is only meaningful right after a successful LocalizarTanque.
int CodigoTanque(Tdm_veeder& dm) {
  return dm.jcdsTanque.FieldByName("tan_cd_tanque").AsInteger();
}

// Logs off a binding that logged on (an incomplete one never did).
void Desconectar(TEZClient* cliente) {
  // DllLoaded means LoadDll resolved every export it tried, ClientLogoff included, so the call has
  // a target. A null or unloaded binding is left alone.
  if (cliente != nullptr && cliente->DllLoaded) {
    cliente->ClientLogoff();
  }
}

// The tank count refused (or the binding unusable): log off and connect again; nothing is
// uploaded in this cycle.
void Reconectar(TContextoLeitura& contexto, TEZClient* cliente) {
  // Logs off through the old pointer first, because ConectaNoEzTech replaces contexto.conexao,
  // which owns the binding; cliente must not be used after that call.
  GravarLog("Nenhum tanque configurado");
  Desconectar(cliente);
  ConectaNoEzTech(contexto, Host(contexto.ini));
}

// Receives GetTankProperties' out values in its parameter order; volume is the gauge volume that
// becomes the measure.
struct TTanqueEz {
  std::int32_t numero = 0;
  std::string nome;
  std::int32_t produto = 0;
  std::int16_t tipo = 0;
  double capacidade = 0, diametro = 0, volumeTeorico = 0, volume = 0, volumeTc = 0, espaco = 0,
         temperatura = 0, nivel = 0, volumeAgua = 0, nivelAgua = 0;
  std::int32_t medidor = 0;
  std::int16_t sonda = 0;
};

// GaugeAlarmsMask is written as a constant 0; no such value is read from the library.
std::string LinhaTanque(const TTanqueEz& t) {
  return "     Tanque: " + std::to_string(t.numero) + ", Nome: " + t.nome +
         ", Produto: " + std::to_string(t.produto) + ", Tipo: " + std::to_string(t.tipo) +
         ", Capacidade: " + FloatToStr(t.capacidade) + ", Diametro: " + FloatToStr(t.diametro) +
         ", TheoVolume: " + FloatToStr(t.volumeTeorico) + ", GaugeVolume: " + FloatToStr(t.volume) +
         ", GaugeTCVolume: " + FloatToStr(t.volumeTc) + ", GaugeUllage: " + FloatToStr(t.espaco) +
         ", GaugeTemperature: " + FloatToStr(t.temperatura) +
         ", GaugeLevel: " + FloatToStr(t.nivel) +
         ", GaugeWaterVolume: " + FloatToStr(t.volumeAgua) +
         ", GaugeWaterLevel: " + FloatToStr(t.nivelAgua) +
         ", GaugeID: " + std::to_string(t.medidor) + ", ProbeNo: " + std::to_string(t.sonda) +
         ", GaugeAlarmsMask: 0";
}

// OLE dates of the years 1 to 9999.
bool DataOleValida(double data) {
  // Rejects NaN, infinities and values outside -693593 to 2958466 before any TDateTime conversion.
  return std::isfinite(data) && data >= -693593.0 && data < 2958466.0;
}

// Receives GetLogEventProperties' out values in parameter order; limpo keeps the cleared time as
// the integer the library gives.
struct TEventoEz {
  std::int32_t id = 0;
  std::int16_t tipoDispositivo = 0;
  std::int32_t dispositivo = 0;
  std::int32_t numeroDispositivo = 0;
  std::string nomeDispositivo;
  std::int16_t nivel = 0;
  std::int16_t tipo = 0;
  std::string descricao;
  double gerado = 0;
  std::int32_t limpo = 0, limpoPor = 0, reconhecidoPor = 0;
  double volume = 0, valor = 0, volumeProduto = 0, nivelProduto = 0, nivelAgua = 0, temperatura = 0;
};

// Called only after DataOleValida accepted gerado, so DateTimeToStr always gets a calendar date
// here.
std::string LinhaEvento(const TEventoEz& e) {
  return "     Id: " + std::to_string(e.id) + ", DeviceType: " + std::to_string(e.tipoDispositivo) +
         ", DeviceId: " + std::to_string(e.dispositivo) +
         ", DeviceNumber: " + std::to_string(e.numeroDispositivo) +
         ", DeviceName: " + e.nomeDispositivo + ", EventLevel: " + std::to_string(e.nivel) +
         ", EventType: " + std::to_string(e.tipo) + ", EventDesc: " + e.descricao +
         ", GeneratedDt: " + DateTimeToStr(TDateTime(e.gerado)) +
         ", ClearedDt: " + std::to_string(e.limpo) + ", ClearedBy: " + std::to_string(e.limpoPor) +
         ", AckedBy: " + std::to_string(e.reconhecidoPor) + ", Volume: " + FloatToStr(e.volume) +
         ", Value: " + FloatToStr(e.valor) + ", ProductVolume: " + FloatToStr(e.volumeProduto) +
         ", ProductLevel: " + FloatToStr(e.nivelProduto) +
         ", WaterLevel: " + FloatToStr(e.nivelAgua) + ", Temperature: " + FloatToStr(e.temperatura);
}

// One measure per EZ tank the back office reads by gauge. False when a tank's ordinal was refused:
// the reading then ends without uploading anything.
bool LerTanques(TContextoLeitura& contexto, TEZClient& ez, std::int32_t total,
                bool calcularDescarga) {
  Tdm_veeder& dm = contexto.dm;
  // Ordinals run from 1 to total as the library numbers them, e.g. total 3 asks for 1, 2 and 3.
  for (std::int32_t i = 1; i <= total; ++i) {
    GravarLog("Idx:" + std::to_string(i));
    std::int32_t id = 0;
    // A refused ordinal aborts the whole reading. The caller then skips EnviarMedidas, so measures
    // already added for earlier tanks are not sent in this cycle.
    if (!GoodResult(ez.GetTankByOrdinal(i, &id))) {
      return false;
    }
    TTanqueEz t;
    BSTR nome = nullptr;
    const std::int32_t resultado =
        ez.GetTankProperties(id, &t.numero, &nome, &t.produto, &t.tipo, &t.capacidade, &t.diametro,
                             &t.volumeTeorico, &t.volume, &t.volumeTc, &t.espaco, &t.temperatura,
                             &t.nivel, &t.volumeAgua, &t.nivelAgua, &t.medidor, &t.sonda);
    // Taken before the result check so the name is released on failure too.
    t.nome = TomarTexto(nome);
    if (!GoodResult(resultado)) {
      GravarLog("Erro no GetTankProperties");
      // A refused property read skips only this tank; the loop goes on with the next ordinal.
      continue;
    }
    GravarLog(LinhaTanque(t));
    // Skips tanks unknown to the back office and volumes not above 0; the negated comparison also
    // skips NaN.
    if (!LocalizarTanque(dm, t.numero) || !(t.volume > 0)) {
      continue;
    }
    // calcularDescarga is true only when delivery events are not read, as LeituraTanquesEzTech
    // passes it.
    dm.AdicionarMedida(CodigoTanque(dm), t.volume, calcularDescarga);
  }
  return true;
}

// One delivery log event: its tank entry, when it has a tank and a volume, goes out alone, and
// ULTIMO_ID records it once the back office settled it (accepted or refused). False when the
// upload got no reply or a server error: that event and the later ones wait for the next cycle.
bool TratarEvento(TContextoLeitura& contexto, TEZClient& ez, std::int32_t id) {
  TIniFile& arquivo = contexto.ini;
  Tdm_veeder& dm = contexto.dm;
  // ULTIMO_ID is the highest id already settled, so ids at or below it count as done. With
  // ULTIMO_ID 40, event 39 is skipped and 41 is handled.
  if (arquivo.ReadInteger(ini::kLeituraEntrada, ez_ini::kUltimoId, ez_ini::kUltimoIdPadrao) >= id) {
    return true;
  }
  TEventoEz e;
  e.id = id;
  BSTR nome = nullptr;
  BSTR descricao = nullptr;
  const std::int32_t resultado = ez.GetLogEventProperties(
      id, &e.tipoDispositivo, &e.dispositivo, &e.numeroDispositivo, &nome, &e.nivel, &e.tipo,
      &descricao, &e.gerado, &e.limpo, &e.limpoPor, &e.reconhecidoPor, &e.volume, &e.valor,
      &e.volumeProduto, &e.nivelProduto, &e.nivelAgua, &e.temperatura);
  // Both texts are taken before the result check so they are released whatever the outcome.
  e.nomeDispositivo = TomarTexto(nome);
  e.descricao = TomarTexto(descricao);
  // A generation time off the calendar cannot be written or sent: the event goes as one whose
  // properties were refused, and a later event moves ULTIMO_ID past it.
  if (!GoodResult(resultado) || !DataOleValida(e.gerado)) {
    return true;
  }
  GravarLog(LinhaEvento(e));
  if (LocalizarTanque(dm, e.numeroDispositivo) && e.volume > 0) {
    const TDateTime gerado(e.gerado);
    // Built with the tank code, gerado twice, then volumeProduto − volume, volumeProduto and
    // volume. For example, a product volume of 15000 after a 5000 delivery gives 10000, 15000 and
    // 5000.
    const TEntradaTanque entrada{CodigoTanque(dm),           gerado,          gerado,
                                 e.volumeProduto - e.volume, e.volumeProduto, e.volume};
    // Pendente returns false with ULTIMO_ID unchanged, so this event is offered again next cycle.
    if (dm.EnviarEntrada(entrada) == TEnvioEntrada::Pendente) {
      GravarLog(kEntregaPendente);
      return false;
    }
  }
  // Also written for events without a known tank or a positive volume, so later cycles skip them
  // at the ULTIMO_ID test.
  arquivo.WriteInteger(ini::kLeituraEntrada, ez_ini::kUltimoId, id);
  return true;
}

void LerEventos(TContextoLeitura& contexto, TEZClient& ez) {
  // A binding made while deliveries were off lacks the event exports: no events this time.
  if (ez.GetLogEventCount == nullptr || ez.GetLogEventByOrdinal == nullptr ||
      ez.GetLogEventProperties == nullptr) {
    GravarLog("Sem novso logs");
    return;
  }
  std::int32_t total = 0;
  // The count and the ordinal queries use the same filter, so the ordinals index exactly the
  // counted events.
  if (!GoodResult(ez.GetLogEventCount(&total, kTipoDispositivo, kDispositivo, kNivelEvento,
                                      kTipoEvento, kLimpoPor, kReconhecidoPor))) {
    GravarLog("Sem novso logs");
    return;
  }
  GravarLog("Novos Registros " + std::to_string(total));
  // Ordinals run from 1 to total. A refused ordinal only skips that position.
  for (std::int32_t i = 1; i <= total; ++i) {
    std::int32_t id = 0;
    if (!GoodResult(ez.GetLogEventByOrdinal(i, &id, kTipoDispositivo, kDispositivo, kNivelEvento,
                                            kTipoEvento, kLimpoPor, kReconhecidoPor))) {
      GravarLog("Sem novso logs");
      continue;
    }
    GravarLog("Proximo ID" + std::to_string(id));
    // Stops at the first pending upload. Handling a later, higher id would move ULTIMO_ID past the
    // pending event, which would then be skipped for good.
    if (!TratarEvento(contexto, ez, id)) {
      return;
    }
  }
}

} // namespace

// Does nothing unless encerrarAoLiberar_ is set. Otherwise it logs off, frees the binding and
// swallows any exception so destruction cannot throw.
TConexaoEzTech::~TConexaoEzTech() {
  if (!encerrarAoLiberar_) {
    return;
  }
  try {
    Desconectar(EZInterface.get());
    // Reset only after the logoff, so the library call goes through a live binding.
    EZInterface.reset();
    GravarLog("Logoff");
  } catch (...) { // NOLINT(bugprone-empty-catch): teardown never throws
  }
}

// Linear search of kResultados. A code not in the table gives an empty text, so GoodResult's log
// line ends after the code.
std::string TextoResultadoEz(std::int32_t codigo) {
  for (const TResultadoEz& r : kResultados) {
    if (r.codigo == codigo) {
      return std::string(r.texto);
    }
  }
  return {};
}

// Success is exactly 0. Any other code is logged with its text and returns false, e.g. 12 logs
// "*** Error: (12) PUMP_NOT_RESPONDING_RESULT: ...".
bool GoodResult(std::int32_t codigo) {
  if (codigo == 0) {
    return true;
  }
  GravarLog("        *** Error: (" + std::to_string(codigo) + ") " + TextoResultadoEz(codigo));
  return false;
}

void ConectaNoEzTech(TContextoLeitura& contexto, const std::string& host) {
  // Builds the new binding first and installs it even when the library did not load. The next
  // reading then sees DllLoaded false and goes to Reconectar, which tries again.
  auto conexao = std::make_unique<TConexaoEzTech>(TEZClient::Create(contexto.ini));
  TEZClient& ez = *conexao->EZInterface;
  // The previous connection is marked through Substituida before the assignment below destroys it.
  if (auto* anterior = dynamic_cast<TConexaoEzTech*>(contexto.conexao.get())) {
    anterior->Substituida();
  }
  contexto.conexao = std::move(conexao);
  if (!ez.DllLoaded) {
    return;
  }
  BSTR versao = nullptr;
  // The version is only requested and freed; neither the result nor the text is used.
  ez.DllVersion(&versao);
  TomarTexto(versao);
  const TBstr servidor(BstrDeUtf8(host));
  // The logon result is only logged. The pump count below is the actual test, reported as
  // "Conectado" or "Não conectado".
  GoodResult(ez.ClientLogonEx(kClientId, kClientType, servidor.get(), kCallPortNo, kEventsPortNo,
                              kCallTimeout, 0, 0, 0));
  std::int32_t bombas = 0;
  GravarLog(GoodResult(ez.GetPumpsCount(&bombas)) ? "Conectado" : "Não conectado");
}

void LeituraTanquesEzTech(TContextoLeitura& contexto) {
  // Read anew on each reading. The binding's event exports depend on the value when the binding
  // was loaded, which is why LerEventos tests the pointers.
  const bool lerDescarga = ini::Ligado(contexto.ini, ini::kConfiguracao, ini::kLerDescarga);
  Tdm_veeder& dm = contexto.dm;
  GravarLog("Leitura de Tanques EzTech");
  dm.ConsultarTanques();
  // With no tanks in the back office nothing is measured, and IniciarMedidas is not even called.
  if (dm.jcdsTanque.IsEmpty()) {
    return;
  }
  dm.IniciarMedidas();
  GravarLog("Ler Tanques");
  TEZClient* ez = Cliente(contexto);
  // An incomplete binding never logged on and may lack what follows: it goes as a refused count.
  if (ez == nullptr || !ez->DllLoaded) {
    Reconectar(contexto, ez);
    return;
  }
  std::int32_t total = 0;
  if (!GoodResult(ez->GetTanksCount(&total))) {
    Reconectar(contexto, ez);
    return;
  }
  // A false from LerTanques returns without EnviarMedidas and without reading events.
  if (!LerTanques(contexto, *ez, total, !lerDescarga)) {
    return;
  }
  // Measures are sent before delivery events are read.
  dm.EnviarMedidas();
  if (lerDescarga) {
    LerEventos(contexto, *ez);
  }
}

// Family "EZTECH". Its connect step reads the address from the settings and calls ConectaNoEzTech;
// its reading step is LeituraTanquesEzTech.
const TFamiliaMedidor kFamiliaEzTech{
    "EZTECH", [](TContextoLeitura& contexto) { ConectaNoEzTech(contexto, Host(contexto.ini)); },
    LeituraTanquesEzTech};

} // namespace sondex
