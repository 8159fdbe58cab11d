// Message boxes asked outside any window: a settable provider, answered Cancel when nobody can
// answer.
#pragma once

#include <string>

namespace sondex {

enum class TRespostaDialogo { Sim, Nao, Cancelar };

// Who answers the questions of the process. The configuration window installs one that shows a
// real box; the service and the foreground run keep the default, which cannot ask anybody.
class TProvedorDialogos {
public:
  virtual ~TProvedorDialogos() = default;
  // A modal Yes/No/Cancel question with the question icon.
  virtual TRespostaDialogo PerguntaSimNaoCancelar(const std::string& texto,
                                                  const std::string& titulo) = 0;
};

// Installs a provider (not owned); nullptr restores the default one.
void InstalarProvedorDialogos(TProvedorDialogos* provedor);

// Asks through the installed provider. The default provider answers Cancelar and writes one line
// to the diagnostic log saying the question went unanswered.
TRespostaDialogo PerguntaSimNaoCancelar(const std::string& texto, const std::string& titulo);

} // namespace sondex
