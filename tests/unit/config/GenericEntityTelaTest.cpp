// The entity model reading its properties from a window's named controls.
#include "ProdutoTeste.h"
#include "config/GenericEntity.h"
#include "config/MedidorTanque.h"
#include "platform/Exception.h"
#include "platform/Tela.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace sondex {
namespace {

using testing::Momento;
using testing::TProdutoTeste;

// Window-control double for the tests: name and kind are fixed at construction, the control starts
// enabled, and each read override returns the matching public field below as it was last set.
class ControleTeste : public TControle {
public:
  ControleTeste(std::string nome, TTipoControle tipo) : nome_(std::move(nome)), tipo_(tipo) {}
  TTipoControle Tipo() const override { return tipo_; }
  std::string Nome() const override { return nome_; }
  bool Habilitado() const override { return habilitado_; }
  void Habilitar(bool habilitado) override { habilitado_ = habilitado; }
  std::string Texto() const override { return texto; }
  double Valor() const override { return valor; }
  int CasasDecimais() const override { return casas; }
  std::optional<TDateTime> Data() const override { return data; }
  bool ValorNulo() const override { return nulo; }

  // The tests fill these directly; by default there is empty text, zero value and decimals, no
  // date and no null flag, so a control shows only what a test sets on it.
  std::string texto;
  double valor = 0;
  int casas = 0;
  std::optional<TDateTime> data;
  bool nulo = false;

private:
  std::string nome_;
  TTipoControle tipo_;
  bool habilitado_ = true;
};

// Window double that owns its controls in a std::map keyed by name, so Controles lists them in
// ascending byte order of name and a "cmp_" control comes before an "edt_" one for the same
// column.
class TelaTeste : public TTela {
public:
  // Adding under a name already present replaces and destroys the earlier control; the second test
  // relies on this to swap the validity text on the same window. The returned reference stays
  // valid until that name is replaced.
  ControleTeste& Adicionar(const std::string& nome, TTipoControle tipo) {
    auto& c = controles_[nome];
    c = std::make_unique<ControleTeste>(nome, tipo);
    return *c;
  }
  // Exact, case-sensitive match on the stored name; nullptr when no control has it.
  TControle* Localizar(std::string_view nome) override {
    const auto achado = controles_.find(std::string(nome));
    return achado != controles_.end() ? achado->second.get() : nullptr;
  }
  // The pointers stay owned by the map and follow its name order.
  std::vector<TControle*> Controles() override {
    std::vector<TControle*> todos;
    for (auto& [nome, c] : controles_) {
      todos.push_back(c.get());
    }
    return todos;
  }

private:
  std::map<std::string, std::unique_ptr<ControleTeste>> controles_;
};

TEST(EntidadeTela, ReadsTheGaugeRecordFromItsControls) {
  TelaTeste tela;
  tela.Adicionar("edt_MED_DS_IP", TTipoControle::Edit).texto = "10.0.0.1";
  tela.Adicionar("edtMED_DS_REDE", TTipoControle::MaskEdit).texto = "YES";
  // "cmp_" comes before "edt_".
  tela.Adicionar("cmp_MED_DS_PROTOCOLO", TTipoControle::LookupComboBox).texto = "EZTECH";
  tela.Adicionar("edt_MED_DS_PROTOCOLO", TTipoControle::Edit).texto = "errado";
  // The null flag wins over the text: the field is expected to be emptied, not set to "YES" and
  // not left as "NO".
  auto& lerDescarga = tela.Adicionar("cmp_MED_DS_LERDESCARGA", TTipoControle::LookupComboBox);
  lerDescarga.texto = "YES";
  lerDescarga.nulo = true;
  tela.Adicionar("edt_MED_CD_UNIDADE_NEGOCIO", TTipoControle::SpinEdit).valor = 12;
  // A currency edit with zero decimals gives its value as text without the fraction: 3000.4 is
  // expected as "3000".
  tela.Adicionar("fra_MED_DS_TEMPO", TTipoControle::CurrencyEdit).valor = 3000.4;
  auto& log = tela.Adicionar("edt_MED_DS_LOG", TTipoControle::CurrencyEdit);
  log.valor = 1.5;
  log.casas = 2; // with decimals a currency edit gives no text
  // A radio group's "abc" does not yield a number, and the key is still expected to become 0, so
  // the preset 5 does not survive.
  tela.Adicionar("edt_MED_CD_MEDIDOR", TTipoControle::RadioGroup).texto = "abc";
  // A lower-case control name still fills med_ds_porta_com, and "edtMED_DS_REDE" above fills
  // med_ds_rede without the underscore, so neither the case nor that separator blocks the match.
  tela.Adicionar("edt_med_ds_porta_com", TTipoControle::Edit).texto = "COM3";
  // A control of kind Outro is skipped, so the password keeps "antiga".
  tela.Adicionar("edt_MED_DS_SENHA", TTipoControle::Outro).texto = "ignorado";

  TMedidorTanque m;
  m.med_cd_medidor = 5;
  m.med_ds_log = "YES";
  m.med_ds_senha = "antiga";
  m.med_ds_lerdescarga = "NO";
  m.CarregarConteudoDaTela(tela);
  EXPECT_EQ(m.med_ds_ip, "10.0.0.1");
  EXPECT_EQ(m.med_ds_rede, "YES");
  EXPECT_EQ(m.med_ds_protocolo, "EZTECH");
  EXPECT_EQ(m.med_ds_lerdescarga, "");
  EXPECT_EQ(m.med_cd_unidade_negocio, 12);
  EXPECT_EQ(m.med_ds_tempo, "3000");
  EXPECT_EQ(m.med_ds_log, "YES");
  EXPECT_EQ(m.med_cd_medidor, 0);
  EXPECT_EQ(m.med_ds_porta_com, "COM3");
  EXPECT_EQ(m.med_ds_senha, "antiga");
}

TEST(EntidadeTela, DatesNumbersAndBooleans) {
  TelaTeste tela;
  tela.Adicionar("edt_PRO_TS_CADASTRO", TTipoControle::DateEdit).data = Momento(2025, 3, 7, 9, 5);
  // A plain edit's text is parsed into a date at midnight, while the date edit above hands over
  // its full date and time.
  tela.Adicionar("edt_PRO_DT_VALIDADE", TTipoControle::Edit).texto = "31/12/2025";
  // The decimal comma is accepted: "12,5" is read as 12.5.
  tela.Adicionar("edt_PRO_VL_PRECO", TTipoControle::Edit).texto = "12,5";
  // An unreadable number does not fail: the preset 3 is replaced by 0.
  tela.Adicionar("edt_PRO_VL_REAL", TTipoControle::Edit).texto = "x";
  tela.Adicionar("edt_PRO_QT_ESTOQUE", TTipoControle::CurrencyEdit).valor = 77;
  tela.Adicionar("edt_PRO_BL_ATIVO", TTipoControle::Edit).texto = "True";

  TProdutoTeste p;
  p.pro_vl_real = 3;
  p.CarregarConteudoDaTela(tela);
  EXPECT_EQ(p.pro_ts_cadastro, Momento(2025, 3, 7, 9, 5));
  EXPECT_EQ(p.pro_dt_validade, Momento(2025, 12, 31));
  EXPECT_DOUBLE_EQ(p.pro_vl_preco, 12.5);
  EXPECT_DOUBLE_EQ(p.pro_vl_real, 0);
  EXPECT_EQ(p.pro_qt_estoque, 77);
  EXPECT_FALSE(p.pro_bl_ativo); // Booleans are not read from the window

  // Replacing the control on the same window leaves the other controls in place, and a date text
  // that cannot be parsed raises EConvertError instead of being zeroed like the number above.
  tela.Adicionar("edt_PRO_DT_VALIDADE", TTipoControle::Edit).texto = "não é data";
  EXPECT_THROW(p.CarregarConteudoDaTela(tela), EConvertError);
}

} // namespace
} // namespace sondex
