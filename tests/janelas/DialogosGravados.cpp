// Message and input boxes for the window tests.
#include "DialogosGravados.h"

namespace sondex::testing {

// Installs this object as the dialog provider, so every question, message and input box raised
// while it lives is recorded here and never shown.
TDialogosGravados::TDialogosGravados() {
  InstalarProvedorDialogos(this);
}

TDialogosGravados::~TDialogosGravados() {
  InstalarProvedorDialogos(nullptr);
}

TRespostaDialogo TDialogosGravados::PerguntaSimNaoCancelar(const std::string& texto,
                                                           const std::string& titulo) {
  // The question is stored among the messages as Informacao and always answered Cancelar, so tests
  // can find its text in Textos() but never get a yes or no.
  Mensagens.push_back({texto, titulo, TTipoMensagem::Informacao});
  return TRespostaDialogo::Cancelar;
}

void TDialogosGravados::Mensagem(const std::string& texto, const std::string& titulo,
                                 TTipoMensagem tipo) {
  Mensagens.push_back({texto, titulo, tipo});
}

bool TDialogosGravados::EntradaTexto(const std::string& /*titulo*/, const std::string& rotulo,
                                     std::string& valor) {
  // The label is stored before checking for an answer, so Entradas also counts requests that found
  // Respostas empty.
  Entradas.push_back(rotulo);
  if (Respostas.empty()) {
    return false;
  }
  // Answers are used front first: with Respostas {"a","b"}, calls give "a", then "b", then false
  // with valor untouched.
  valor = Respostas.front();
  Respostas.pop_front();
  return true;
}

std::vector<std::string> TDialogosGravados::Textos() const {
  std::vector<std::string> textos;
  for (const TMensagem& m : Mensagens) {
    textos.push_back(m.Texto);
  }
  return textos;
}

} // namespace sondex::testing
