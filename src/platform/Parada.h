// The service's stop request as every wait of the process sees it: a wait for nothing in
// particular (the reading loop's pauses, the wait before a restart) ends at once, and a wait on a
// peer (a device's answer, an HTTP reply, a protocol's pause) still pending a few seconds after
// the request gives up with EEsperaAbandonada.
#pragma once

#include "platform/Exception.h"

#include <chrono>

namespace sondex {

SONDEX_EXCEPTION(EEsperaAbandonada, Exception);

// How long a wait on a peer may still go on once a stop was asked: a healthy exchange ends well
// within it, so a stop in the middle of a cycle lets the cycle finish.
inline constexpr std::chrono::milliseconds kToleranciaParada{5000};

// Asks the stop (once: a later call keeps the first instant) and wakes every pause.
void PedirParada(std::chrono::milliseconds tolerancia = kToleranciaParada);
bool ParadaPedida();
// True once the tolerance after the stop request is over.
bool EsperaAbandonada();
// Throws EEsperaAbandonada when the tolerance is over.
void VerificarAbandono();
// Real waits for the real clock. A pause ends at once when a stop is asked and says so; a wait
// on a peer throws EEsperaAbandonada when the tolerance runs out before its time does.
bool PausarAteParada(std::chrono::milliseconds duracao);
void EsperarSalvoAbandono(std::chrono::milliseconds duracao);
// Forgets the request (a process that goes on after its stop: tests).
void EsquecerParada();

} // namespace sondex
