// An entity with one property of every kind the entity model handles, for the tests.
#include "ProdutoTeste.h"

namespace sondex::testing {

// Built once, as a function-local static, on the first call. Each property pairs a lower-case name
// with its member and setter. PRO_CD_PRODUTO carries the key attribute that
// GetValueReferenceFieldTable reads. The "Real", "TDate" and "TTime" tags separate a double and
// two TDateTime members from the untagged ones, and pro_js_extra, having no FieldName, maps to no
// column.
const TClasseEntidade& TProdutoTeste::ClasseEntidade() {
  using T = TProdutoTeste;
  static const TClasseEntidade classe = DeclararEntidade<T>(
      "TProdutoTeste", {TableName("PRODUTO_TESTE")},
      {Propriedade("pro_cd_produto", &T::pro_cd_produto, &T::Setpro_cd_produto,
                   {FieldName("PRO_CD_PRODUTO"), KeyField("PRO_CD_PRODUTO")}),
       Propriedade("pro_ds_nome", &T::pro_ds_nome, &T::Setpro_ds_nome, {FieldName("PRO_DS_NOME")}),
       Propriedade("pro_vl_preco", &T::pro_vl_preco, &T::Setpro_vl_preco,
                   {FieldName("PRO_VL_PRECO")}),
       Propriedade("pro_vl_real", &T::pro_vl_real, &T::Setpro_vl_real, {FieldName("PRO_VL_REAL")},
                   "Real"),
       Propriedade("pro_qt_estoque", &T::pro_qt_estoque, &T::Setpro_qt_estoque,
                   {FieldName("PRO_QT_ESTOQUE")}),
       Propriedade("pro_bl_ativo", &T::pro_bl_ativo, &T::Setpro_bl_ativo,
                   {FieldName("PRO_BL_ATIVO")}),
       Propriedade("pro_ts_cadastro", &T::pro_ts_cadastro, &T::Setpro_ts_cadastro,
                   {FieldName("PRO_TS_CADASTRO")}),
       Propriedade("pro_dt_validade", &T::pro_dt_validade, &T::Setpro_dt_validade,
                   {FieldName("PRO_DT_VALIDADE")}, "TDate"),
       Propriedade("pro_hr_entrega", &T::pro_hr_entrega, &T::Setpro_hr_entrega,
                   {FieldName("PRO_HR_ENTREGA")}, "TTime"),
       Propriedade("pro_js_extra", &T::pro_js_extra, &T::Setpro_js_extra)});
  return classe;
}

namespace {
// A namespace-scope initializer registers the class during static initialization, so name lookups
// find TProdutoTeste whenever this file is linked in; the flag itself is never read.
[[maybe_unused]] const bool registrada = RegistrarClasseEntidade(TProdutoTeste::ClasseEntidade());
} // namespace

} // namespace sondex::testing
