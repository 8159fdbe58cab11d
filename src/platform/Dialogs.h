// Message boxes asked outside any window: a settable provider, answered Cancel when nobody can
// answer.
#pragma once

#include <string>

namespace sondex {

enum class TRespostaDialogo { Sim, Nao, Cancelar };

// The icon of a message box.
enum class TTipoMensagem { Informacao, Erro };

// Who answers the questions of the process. The configuration window installs one that shows a
// real box; the service and the foreground run keep the default, which cannot ask anybody.
class TProvedorDialogos {
public:
  virtual ~TProvedorDialogos() = default;
  // A modal Yes/No/Cancel question with the question icon.
  virtual TRespostaDialogo PerguntaSimNaoCancelar(const std::string& texto,
                                                  const std::string& titulo) = 0;
  // A modal message box with an OK button. Nobody to see it: one line in the diagnostic log.
  virtual void Mensagem(const std::string& texto, const std::string& titulo, TTipoMensagem tipo);
  // A modal input box; true with the text typed when confirmed, false when cancelled. Nobody to
  // answer: cancelled, with one line in the diagnostic log.
  virtual bool EntradaTexto(const std::string& titulo, const std::string& rotulo,
                            std::string& valor);
};

// Installs a provider (not owned); nullptr restores the default one.
void InstalarProvedorDialogos(TProvedorDialogos* provedor);

// Asks through the installed provider. The default provider answers Cancelar and writes one line
// to the diagnostic log saying the question went unanswered.
TRespostaDialogo PerguntaSimNaoCancelar(const std::string& texto, const std::string& titulo);
void MostrarMensagem(const std::string& texto, const std::string& titulo, TTipoMensagem tipo);
bool EntradaTexto(const std::string& titulo, const std::string& rotulo, std::string& valor);

} // namespace sondex
