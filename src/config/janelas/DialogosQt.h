// Message and input boxes shown as Qt dialogs, on the windows' thread.
#pragma once

#include "platform/Dialogs.h"

namespace sondex {

// The provider the configuration mode installs: every box is modal and is shown on the thread of
// the windows (a call from another thread waits there for the answer).
class TDialogosQt final : public TProvedorDialogos {
public:
  TRespostaDialogo PerguntaSimNaoCancelar(const std::string& texto,
                                          const std::string& titulo) override;
  void Mensagem(const std::string& texto, const std::string& titulo, TTipoMensagem tipo) override;
  bool EntradaTexto(const std::string& titulo, const std::string& rotulo,
                    std::string& valor) override;
};

} // namespace sondex
