// The openers of the gauge links: the serial port and the client socket.
#pragma once

#include "platform/Clock.h"
#include "platform/IniFile.h"
#include "reading/ClientSocket.h"
#include "reading/ComPort.h"

namespace sondex {

// Reads "PORTA", "BITSPORSEGUNDO" (default velocidade), "BITSDADOS", "BITSPARADA" and "PARIDADE"
// of CONFIGURACAO, closes the port and applies the settings through the name tables with parity
// checking on. Returns the port name.
std::string ConfigurarPortaSerial(const TIniFile& ini, TEnlaceSerial& porta,
                                  std::string_view velocidade);

// "POSICAO" of CONFIGURACAO: the offset a serial reply's fields are shifted by (1 when the reply
// keeps its leading SOH).
int PosicaoCampos(const TIniFile& ini);

// Veeder-Root, MEDLIQ, Nexxo (speed default "1200"): configures and opens the port. One attempt:
// a failure writes "Erro ao Abrir Porta serial:" + port name and restarts the process.
void AbrePortaComVeeder(const TIniFile& ini, TEnlaceSerial& porta);

// Logs "IP" and "PORTA_SOCKET", points the socket at them and activates it. A refused or
// unreachable connection raises ESocketError to the caller. A socket still inactive after
// SocketOpen writes its address + "Erro ao Abrir Comunicação Ip:" + address and restarts;
// otherwise "Comunicação ok Ip:" + address is written.
void AbreSocket(const TIniFile& ini, TRelogio& relogio, TEnlaceRede& socket);

// Sets the socket's active state to the wanted one, at most 101 attempts 1 ms apart; true when it
// holds at the end.
bool SocketOpen(TRelogio& relogio, TEnlaceRede& socket, bool desejado);

// Every restart above is ReiniciaProcesso; should it come back, the failure is raised
// (EInOutError, or ESocketError for the socket) so the cycle's error path takes over.

} // namespace sondex
