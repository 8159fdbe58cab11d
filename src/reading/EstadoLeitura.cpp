// The process-wide reading state the readers share: the field offset, the last reply text and the
// last decoded values.
#include "reading/EstadoLeitura.h"

#include <atomic>
#include <mutex>
#include <utility>

namespace sondex {
namespace {

std::atomic<int> posicaoCampos{0};
std::mutex mutexEstado;
std::string ultimaResposta;
ValoresVeeder valores{};

} // namespace

int PosicaoCamposVeeder() {
  return posicaoCampos.load();
}

void DefinirPosicaoCamposVeeder(int posicao) {
  posicaoCampos.store(posicao);
}

std::string UltimaRespostaVeeder() {
  std::lock_guard lock(mutexEstado);
  return ultimaResposta;
}

void DefinirUltimaRespostaVeeder(std::string resposta) {
  std::lock_guard lock(mutexEstado);
  ultimaResposta = std::move(resposta);
}

ValoresVeeder UltimosValoresVeeder() {
  std::lock_guard lock(mutexEstado);
  return valores;
}

void DefinirValoresVeeder(const ValoresVeeder& novos) {
  std::lock_guard lock(mutexEstado);
  valores = novos;
}

} // namespace sondex
