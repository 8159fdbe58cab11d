// Message and input boxes for the window tests: recorded, answered from a list, never blocking.
#pragma once

#include "platform/Dialogs.h"

#include <deque>
#include <string>
#include <vector>

namespace sondex::testing {

class TDialogosGravados final : public TProvedorDialogos {
public:
  struct TMensagem {
    std::string Texto;
    std::string Titulo;
    TTipoMensagem Tipo;
  };

  // Installs itself for its lifetime.
  TDialogosGravados();
  ~TDialogosGravados() override;
  TDialogosGravados(const TDialogosGravados&) = delete;
  TDialogosGravados& operator=(const TDialogosGravados&) = delete;

  TRespostaDialogo PerguntaSimNaoCancelar(const std::string& texto,
                                          const std::string& titulo) override;
  void Mensagem(const std::string& texto, const std::string& titulo, TTipoMensagem tipo) override;
  // Answers with the next entry of Respostas (cancelled when the list is empty).
  bool EntradaTexto(const std::string& titulo, const std::string& rotulo,
                    std::string& valor) override;

  std::vector<TMensagem> Mensagens;
  std::vector<std::string> Entradas; // the labels asked, in order
  std::deque<std::string> Respostas;
  // The texts of the messages shown so far.
  std::vector<std::string> Textos() const;
};

} // namespace sondex::testing
