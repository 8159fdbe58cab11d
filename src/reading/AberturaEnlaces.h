// The openers of the gauge links: the serial port families and the client socket.
#pragma once

#include "platform/IniFile.h"
#include "reading/ClientSocket.h"
#include "reading/ComPort.h"

namespace sondex {

// Each serial opener reads "PORTA", "BITSPORSEGUNDO", "BITSDADOS", "BITSPARADA", "PARIDADE" and
// "POSICAO" of CONFIGURACAO (the field offset becomes "POSICAO"), closes the port, applies the
// settings through the name tables and switches parity checking on.

// Veeder-Root, MEDLIQ, Nexxo (speed default "1200"). One attempt: a failure writes
// "Erro ao Abrir Porta serial:" + port name and restarts the process.
void AbrePortaComVeeder(const TIniFile& ini, TComPort& porta);

// Telemed first generation (speed default "9600", RTS and DTR on). Retries at once until the port
// opens, logging each failure; the 22nd failure restarts the process.
void AbrePortaComTelemed_V1(const TIniFile& ini, TComPort& porta);

// Telemed second generation (speed default "9600", modem lines as they are). Opens as V1, then
// sends the "ID01" frame ("Envio->"), sleeps "TEMPO" ms and reads up to 200 bytes ("Retorno->");
// an answer without "ID" writes "Não foi possivel comunica com o equipamento" and restarts.
void AbrePortaComTelemed_V2(const TIniFile& ini, TComPort& porta);

// The MEDTEST device: only "PORTA" (and "POSICAO") apply; the line stays 9600 bit/s, 8 data bits,
// no parity, 1 stop bit. A failure writes "Erro ao Abrir Porta serial:" + port name and restarts.
void AbrePortaComMedTest(const TIniFile& ini, TComPort& dispositivo);

// Logs "IP" and "PORTA_SOCKET", points the socket at them and activates it. A refused or
// unreachable connection raises ESocketError to the caller. A socket still inactive after
// SocketOpen writes its address + "Erro ao Abrir Comunicação Ip:" + address and restarts;
// otherwise "Comunicação ok Ip:" + address is written.
void AbreSocket(const TIniFile& ini, TClientSocket& socket);

// Sets the socket's active state to the wanted one, at most 101 attempts 1 ms apart; true when it
// holds at the end.
bool SocketOpen(TClientSocket& socket, bool desejado);

// Every restart above is ReiniciaProcesso; should it come back, the failure is raised
// (EInOutError, or ESocketError for the socket) so the cycle's error path takes over.

} // namespace sondex
