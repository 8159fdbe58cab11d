// Message boxes asked outside any window: a settable provider, answered Cancel when nobody can
// answer.
#include "platform/Dialogs.h"

#include "platform/Log.h"

#include <atomic>
#include <exception>

namespace sondex {
namespace {

// Only errors derived from std::exception are swallowed here; anything else thrown by GravarLog
// still reaches the caller of the question.
void RegistrarSemUsuario(const std::string& linha) {
  try {
    GravarLog(linha);
  } catch (const std::exception&) {
    // A log that cannot be written must not turn an unanswered box into a failure.
  }
}

// The fallback provider overrides only the Yes/No/Cancel question; messages and text input fall
// through to the base-class versions, which likewise only log.
class TProvedorSemUsuario final : public TProvedorDialogos {
public:
  TRespostaDialogo PerguntaSimNaoCancelar(const std::string& texto,
                                          const std::string& titulo) override {
    RegistrarSemUsuario("Pergunta sem usuário para responder (" + titulo +
                        "), respondida Cancelar: " + texto);
    return TRespostaDialogo::Cancelar;
  }
};

// Used whenever no provider is installed; as a namespace-scope object it lives for the whole run.
TProvedorSemUsuario provedorPadrao;
// Atomic so a provider installed on one thread is seen whole by questions asked on another; the
// pointed-to object is not owned and must outlive every call made through it.
std::atomic<TProvedorDialogos*> provedorInstalado{nullptr};

// The pointer is read once per call, so a question already under way finishes with the provider it
// started with.
TProvedorDialogos& Provedor() {
  TProvedorDialogos* provedor = provedorInstalado.load();
  return provedor != nullptr ? *provedor : provedorPadrao;
}

} // namespace

void TProvedorDialogos::Mensagem(const std::string& texto, const std::string& titulo,
                                 TTipoMensagem /*tipo*/) {
  RegistrarSemUsuario("Mensagem sem usuário para ler (" + titulo + "): " + texto);
}

bool TProvedorDialogos::EntradaTexto(const std::string& titulo, const std::string& rotulo,
                                     std::string& /*valor*/) {
  RegistrarSemUsuario("Pergunta sem usuário para responder (" + titulo +
                      "), respondida Cancelar: " + rotulo);
  return false;
}

void InstalarProvedorDialogos(TProvedorDialogos* provedor) {
  provedorInstalado.store(provedor);
}

TRespostaDialogo PerguntaSimNaoCancelar(const std::string& texto, const std::string& titulo) {
  return Provedor().PerguntaSimNaoCancelar(texto, titulo);
}

void MostrarMensagem(const std::string& texto, const std::string& titulo, TTipoMensagem tipo) {
  Provedor().Mensagem(texto, titulo, tipo);
}

bool EntradaTexto(const std::string& titulo, const std::string& rotulo, std::string& valor) {
  return Provedor().EntradaTexto(titulo, rotulo, valor);
}

} // namespace sondex
