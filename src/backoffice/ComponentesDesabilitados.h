// What an asynchronous request disabled on a window, so that exactly that is enabled again.
#pragma once

#include <vector>

namespace sondex {

class TControle;
class TTela;

// The controls and the layout items a request disabled, in the window's order.
struct TComponentesDesabilitados {
  std::vector<TControle*> Componentes;
  std::vector<TControle*> ComponentesLayoutControl;
};

// Disables every enabled control and layout item of the window and remembers them. Controls
// already disabled are left out, so they stay disabled afterwards. The window itself is not a
// control and stays enabled. No window: nothing.
TComponentesDesabilitados DesabilitarComponentes(TTela* Componente);
// Enables again what was disabled; a control that fails is skipped and the others still go.
void HabilitarComponentes(const TComponentesDesabilitados& desabilitados);

} // namespace sondex
