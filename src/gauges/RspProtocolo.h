// The RSP gauge's text protocol over TCP: the product-volume request, the angle-bracketed answer
// fields and the volume number form, and the exchange over the socket.
#pragma once

#include "platform/Clock.h"
#include "platform/IniFile.h"
#include "reading/ContextoLeitura.h"
#include "reading/Enlace.h"

#include <optional>
#include <string>
#include <string_view>

namespace sondex {

// "[" + request number + "]<get><product_volume><probe><" + probe number + ">(end)", both in
// decimal; no terminator.
std::string PedidoRSP(int numeroPedido, int sonda);

// Field n of an answer (counting from 1): one pass over the text, where "<" starts a field and
// clears it, ">" ends one and counts it, and characters outside the brackets are ignored. The
// field is the text gathered when the n-th ">" is seen; empty when the answer has fewer.
std::string getValoresRetornoRSP(std::string_view resposta, int campo);

// The answer is for that request: field 1 is exactly "ok" and field 4, read as an integer (-1
// when it is not one), equals the request number.
bool RespostaRSPConfere(std::string_view resposta, int numeroPedido);

// The volume of a field in the gauge's number form: characters 2-9 an 8-digit decimal mantissa,
// character 11 the exponent's sign, characters 12-13 a 2-digit decimal exponent (positions from
// 1). Only "-" divides: mantissa / 10^exponent, else mantissa * 10^exponent. Nothing when the
// field is shorter than 13 characters or a digit is missing.
std::optional<double> ValorMedidaRSP(std::string_view campo);

// ValorMedidaRSP; a field it cannot convert writes "[Erro ao calcular medida]" + the field to the
// diagnostic log and gives nothing (that tank gets no measure).
std::optional<double> formataMedidaRSP(std::string_view campo);

// Drops what an earlier exchange left unread, sends the request, sleeps "TEMPO" ms and returns
// what has arrived. Socket errors are raised (ESocketError).
std::string getDadosRSPSocket(const TIniFile& ini, TRelogio& relogio, TEnlace& socket,
                              std::string_view pedido);

// The reader: opens the socket, asks for each gauged tank's volume in list order and uploads the
// measures. The socket is left open for the cycle to deactivate.
void LeituraTanquesRSP(TContextoLeitura& contexto);

} // namespace sondex
