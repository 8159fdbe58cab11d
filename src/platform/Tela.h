// The window as the core library sees it: named controls whose values it reads and that it
// disables and re-enables; the Qt windows implement it, tests implement it in memory.
#pragma once

#include "platform/DateTime.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sondex {

// The kinds of control the core library tells apart when it reads a value.
enum class TTipoControle {
  Edit,           // plain text edit
  MaskEdit,       // text edit with an input mask
  DateEdit,       // date (and time) picker
  CurrencyEdit,   // number edit with a fixed number of decimals
  SpinEdit,       // integer spin box
  RadioGroup,     // a group of choices whose current value is a text
  LookupComboBox, // a list bound to a dataset: an edit value, possibly none
  LayoutItem,     // an item of a layout: only enabled or not
  Outro           // anything else (labels, buttons, panels)
};

class TControle {
public:
  virtual ~TControle() = default;

  virtual TTipoControle Tipo() const = 0;
  virtual std::string Nome() const = 0;
  virtual bool Habilitado() const = 0;
  virtual void Habilitar(bool habilitado) = 0;

  // Edit, MaskEdit: the text; RadioGroup: the current value; LookupComboBox: the edit value.
  virtual std::string Texto() const { return {}; }
  // CurrencyEdit, SpinEdit: the value.
  virtual double Valor() const { return 0; }
  // CurrencyEdit: the decimal places shown.
  virtual int CasasDecimais() const { return 0; }
  // DateEdit: the date, none when empty.
  virtual std::optional<TDateTime> Data() const { return std::nullopt; }
  // LookupComboBox: true when no value is chosen.
  virtual bool ValorNulo() const { return false; }
};

class TTela {
public:
  virtual ~TTela() = default;

  // The control of that exact name, or nullptr.
  virtual TControle* Localizar(std::string_view nome) = 0;
  // Every control the window owns, layout items included, in creation order.
  virtual std::vector<TControle*> Controles() = 0;
};

} // namespace sondex
