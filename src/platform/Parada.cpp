// The service's stop request: one instant, a condition variable that wakes every real wait on it.
#include "platform/Parada.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>

namespace sondex {
namespace {

using Instante = std::chrono::steady_clock::time_point;

struct EstadoParada {
  std::mutex mutex;
  std::condition_variable mudou;
  std::optional<Instante> abandono; // when waits on peers give up; none while no stop was asked
};

EstadoParada& Estado() {
  static EstadoParada estado;
  return estado;
}

bool Abandonada(const EstadoParada& e, Instante agora) {
  return e.abandono && agora >= *e.abandono;
}

} // namespace

void PedirParada(std::chrono::milliseconds tolerancia) {
  EstadoParada& e = Estado();
  {
    std::lock_guard lock(e.mutex);
    if (!e.abandono) {
      e.abandono = std::chrono::steady_clock::now() + tolerancia;
    }
  }
  e.mudou.notify_all();
}

bool ParadaPedida() {
  EstadoParada& e = Estado();
  std::lock_guard lock(e.mutex);
  return e.abandono.has_value();
}

bool EsperaAbandonada() {
  EstadoParada& e = Estado();
  std::lock_guard lock(e.mutex);
  return Abandonada(e, std::chrono::steady_clock::now());
}

void VerificarAbandono() {
  if (EsperaAbandonada()) {
    throw EEsperaAbandonada("Espera abandonada: o serviço está parando.");
  }
}

bool PausarAteParada(std::chrono::milliseconds duracao) {
  EstadoParada& e = Estado();
  std::unique_lock lock(e.mutex);
  return e.mudou.wait_for(lock, duracao, [&e] { return e.abandono.has_value(); });
}

void EsperarSalvoAbandono(std::chrono::milliseconds duracao) {
  EstadoParada& e = Estado();
  const Instante fim = std::chrono::steady_clock::now() + duracao;
  std::unique_lock lock(e.mutex);
  for (;;) {
    const Instante agora = std::chrono::steady_clock::now();
    if (Abandonada(e, agora)) {
      throw EEsperaAbandonada("Espera abandonada: o serviço está parando.");
    }
    if (agora >= fim) {
      return;
    }
    // Wakes at the end, at a stop request, or when the tolerance after it runs out.
    const Instante ate = e.abandono ? std::min(fim, *e.abandono) : fim;
    e.mudou.wait_until(lock, ate);
  }
}

void EsquecerParada() {
  EstadoParada& e = Estado();
  std::lock_guard lock(e.mutex);
  e.abandono.reset();
}

} // namespace sondex
