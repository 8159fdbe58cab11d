// TGenericEntity: reading the properties from the controls of a window.
#include "backoffice/Field.h"
#include "config/GenericEntity.h"
#include "platform/Exception.h"
#include "platform/IniFile.h"
#include "platform/Tela.h"
#include "platform/Text.h"

#include <array>
#include <cmath>

namespace sondex {
namespace {

// "cmp_", "edt_", "fra_", "edt" + the property's name: upper case first (the windows' naming),
// then as the property is declared.
TControle* LocalizarControle(TTela& tela, const std::string& nome) {
  // The upper-case form is tried with all four prefixes before the declared form, and "edt_" comes
  // before "edt", so for a property Rede the order is cmp_REDE, edt_REDE, fra_REDE, edtREDE, then
  // cmp_Rede and so on; the first control found wins.
  static constexpr std::array<const char*, 4> kPrefixos = {"cmp_", "edt_", "fra_", "edt"};
  for (const std::string& forma : {Maiusculas(nome), nome}) {
    for (const char* prefixo : kPrefixos) {
      if (TControle* c = tela.Localizar(prefixo + forma)) {
        return c;
      }
    }
  }
  return nullptr;
}

std::int64_t InteiroOuZero(const std::string& texto) {
  int v = 0;
  // A text TryStrToInt rejects, such as "" or "12a", gives 0 instead of an error, so a blank edit
  // stores 0.
  return TryStrToInt(texto, v) ? v : 0;
}

} // namespace

void TGenericEntity::CarregarConteudoDaTela(TTela& tela) {
  for (const TPropriedade& p : Classe().Propriedades) {
    getValueDaTela(p, tela);
  }
}

void TGenericEntity::getValueDaTela(const TPropriedade& p, TTela& tela) {
  TControle* c = LocalizarControle(tela, p.Nome);
  if (c == nullptr) {
    return;
  }
  // What is stored depends on both the property's kind and the control's kind; any pair not
  // handled below returns and leaves the property as it was.
  const TTipoControle tipo = c->Tipo();
  if (p.EhData()) {
    if (tipo == TTipoControle::DateEdit) {
      // A date edit holding no date stores the zero date rather than leaving the property
      // untouched.
      p.Gravar(*this, c->Data().value_or(TDateTime()).Value());
    } else if (tipo == TTipoControle::Edit) {
      p.Gravar(*this, StrToDateTime(c->Texto()).Value());
    }
    return;
  }
  // Boolean properties are read from no control at all and keep whatever value they had.
  if (p.NomeTipo == "Boolean") {
    return;
  }
  switch (p.Tipo) {
  case TTipoPropriedade::tkInteger:
  case TTipoPropriedade::tkInt64: {
    std::int64_t v = 0;
    if (tipo == TTipoControle::CurrencyEdit || tipo == TTipoControle::SpinEdit) {
      // llround rounds halves away from zero, so 2.5 in a spin or currency edit stores 3.
      v = static_cast<std::int64_t>(std::llround(c->Valor()));
    } else if (tipo == TTipoControle::RadioGroup || tipo == TTipoControle::Edit) {
      v = InteiroOuZero(c->Texto());
    } else {
      return;
    }
    p.Gravar(*this, v);
    return;
  }
  case TTipoPropriedade::tkString:
  case TTipoPropriedade::tkChar:
    if (tipo == TTipoControle::Edit || tipo == TTipoControle::MaskEdit) {
      p.Gravar(*this, c->Texto());
    } else if (tipo == TTipoControle::LookupComboBox) {
      // A lookup with no selection stores an empty text, not whatever the control shows.
      p.Gravar(*this, c->ValorNulo() ? std::string() : c->Texto());
    } else if (tipo == TTipoControle::CurrencyEdit && c->CasasDecimais() == 0) {
      // Only a currency edit with no decimals fills a text property: a value of 12 stores "12".
      p.Gravar(*this, std::to_string(std::llround(c->Valor())));
    }
    return;
  case TTipoPropriedade::tkFloat:
    if (tipo == TTipoControle::CurrencyEdit) {
      p.Gravar(*this, c->Valor());
    } else if (tipo == TTipoControle::Edit) {
      double v = 0;
      p.Gravar(*this, TryStrToFloat(c->Texto(), v) ? v : 0.0);
    }
    return;
  case TTipoPropriedade::tkClass:
    return;
  default:
    throw GeneralError("Tipo não suportado");
  }
}

} // namespace sondex
