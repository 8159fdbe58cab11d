// What an asynchronous request disabled on a window, so that exactly that is enabled again.
#include "backoffice/ComponentesDesabilitados.h"

#include "platform/Tela.h"

namespace sondex {

TComponentesDesabilitados DesabilitarComponentes(TTela* Componente) {
  TComponentesDesabilitados desabilitados;
  if (Componente == nullptr) {
    return desabilitados;
  }
  // Every kind goes, buttons included: a second request must not start while one is under way.
  for (TControle* controle : Componente->Controles()) {
    if (controle == nullptr || !controle->Habilitado()) {
      continue;
    }
    controle->Habilitar(false);
    if (controle->Tipo() == TTipoControle::LayoutItem) {
      desabilitados.ComponentesLayoutControl.push_back(controle);
    } else {
      desabilitados.Componentes.push_back(controle);
    }
  }
  return desabilitados;
}

void HabilitarComponentes(const TComponentesDesabilitados& desabilitados) {
  for (const auto* lista : {&desabilitados.Componentes, &desabilitados.ComponentesLayoutControl}) {
    for (TControle* controle : *lista) {
      try {
        controle->Habilitar(true);
      } catch (...) { // NOLINT(bugprone-empty-catch): one control must not keep the rest disabled
      }
    }
  }
}

} // namespace sondex
