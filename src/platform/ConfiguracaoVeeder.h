// Sections, keys and defaults of the gauge configuration file, and its typed reads with the "YES"
// rule.
#pragma once

#include "platform/DateTime.h"
#include "platform/IniFile.h"

#include <memory>
#include <string>
#include <string_view>

namespace sondex::veeder_ini {

// Sections.
inline constexpr std::string_view kConfiguracao = "CONFIGURACAO";
inline constexpr std::string_view kLeitura = "LEITURA";
inline constexpr std::string_view kTanques = "TANQUES";
inline constexpr std::string_view kLeituraEntrada = "LEITURA_ENTRADA";

// Keys of CONFIGURACAO.
inline constexpr std::string_view kProtocolo = "PROTOCOLO";
inline constexpr std::string_view kLog = "log";
inline constexpr std::string_view kIntervalo = "INVERVALO_ENTRE_LEITURAS";
inline constexpr std::string_view kRede = "REDE";
inline constexpr std::string_view kLerDescarga = "LER_DESCARGA";
inline constexpr std::string_view kIp = "IP";
inline constexpr std::string_view kPortaSocket = "PORTA_SOCKET";
inline constexpr std::string_view kPorta = "PORTA";
inline constexpr std::string_view kBitsPorSegundo = "BITSPORSEGUNDO";
inline constexpr std::string_view kBitsDados = "BITSDADOS";
inline constexpr std::string_view kBitsParada = "BITSPARADA";
inline constexpr std::string_view kParidade = "PARIDADE";
inline constexpr std::string_view kPosicao = "POSICAO";
inline constexpr std::string_view kTempo = "TEMPO";
inline constexpr std::string_view kUnidadeNegocio = "UNIDADE_NEGOCIO";

// Keys of LEITURA.
inline constexpr std::string_view kHorarios = "HORARIOS";
inline constexpr std::string_view kDataUltimaLeitura = "DATA_ULTIMA_LEITURA";
inline constexpr std::string_view kHoraUltimaLeitura = "HORA_ULTIMA_LEITURA";

// Key of TANQUES.
inline constexpr std::string_view kReferencia = "REFERENCIA";

// Key of LEITURA_ENTRADA (with kPosicao, shared with CONFIGURACAO).
inline constexpr std::string_view kUltimaEntradaTanque = "ULTIMA_ENTRADA_TANQUE_";

// Defaults of the readers.
inline constexpr std::string_view kProtocoloPadrao = "VEDEER_ROOT";
inline constexpr std::string_view kSim = "YES";
inline constexpr std::string_view kNao = "NO";
inline constexpr std::string_view kIntervaloPadrao = "1";
inline constexpr std::string_view kIpPadrao = "127.0.0.1";
inline constexpr int kPortaSocketPadrao = 10001;
inline constexpr std::string_view kPortaPadrao = "Com3";
inline constexpr std::string_view kBitsPorSegundoPadrao = "1200";
inline constexpr std::string_view kBitsDadosPadrao = "8";
inline constexpr std::string_view kBitsParadaPadrao = "1";
inline constexpr std::string_view kParidadePadrao = "n";
inline constexpr int kPosicaoPadrao = 0;
inline constexpr int kTempoPadrao = 3000;
inline constexpr int kUnidadeNegocioPadrao = 0;
inline constexpr int kPosicaoEntradaPadrao = 1;

// Sentinel of DATA_ULTIMA_LEITURA (01/01/1988) and the reset time of HORA_ULTIMA_LEITURA.
TDateTime DataSentinela();
TDateTime HoraInicialDoDia();

// Exactly "YES" (case-sensitive) is on; anything else, a missing key included, is off unless the
// default is "YES".
bool Ligado(const TIniFile& ini, std::string_view secao, std::string_view chave,
            std::string_view padrao = kNao);

} // namespace sondex::veeder_ini
