// What the OS service manager needs from a running service: stop requests, readiness, thread
// priority.
#pragma once

#include <string_view>

namespace sondex {

// Routes SIGTERM and SIGINT to AguardarPedidoParada. Call on the main thread before any other
// thread is created, so every thread inherits the blocked signals.
void PrepararSinaisServico();

// Blocks until a stop request (SIGTERM or SIGINT) arrives.
void AguardarPedidoParada();

// Tells the service manager the service's state ("READY=1", "STOPPING=1"); nothing when the
// process was not started by it.
void NotificarGerenciador(std::string_view estado);

// Priority of the calling thread by index: 0 idle, 1 lowest, 2 lower, 3 normal, 4 higher,
// 5 highest; any other index leaves it. Failures (no right to raise it) are ignored.
void DefinirPrioridadeThreadAtual(int indice);

} // namespace sondex
