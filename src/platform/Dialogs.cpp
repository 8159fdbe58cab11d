// Message boxes asked outside any window: a settable provider, answered Cancel when nobody can
// answer.
#include "platform/Dialogs.h"

#include "platform/Log.h"

#include <atomic>
#include <exception>

namespace sondex {
namespace {

class TProvedorSemUsuario final : public TProvedorDialogos {
public:
  TRespostaDialogo PerguntaSimNaoCancelar(const std::string& texto,
                                          const std::string& titulo) override {
    try {
      GravarLog("Pergunta sem usuário para responder (" + titulo +
                "), respondida Cancelar: " + texto);
    } catch (const std::exception&) {
      // A log that cannot be written must not turn an unanswered question into a failure.
    }
    return TRespostaDialogo::Cancelar;
  }
};

TProvedorSemUsuario provedorPadrao;
std::atomic<TProvedorDialogos*> provedorInstalado{nullptr};

} // namespace

void InstalarProvedorDialogos(TProvedorDialogos* provedor) {
  provedorInstalado.store(provedor);
}

TRespostaDialogo PerguntaSimNaoCancelar(const std::string& texto, const std::string& titulo) {
  TProvedorDialogos* provedor = provedorInstalado.load();
  if (provedor == nullptr) {
    provedor = &provedorPadrao;
  }
  return provedor->PerguntaSimNaoCancelar(texto, titulo);
}

} // namespace sondex
