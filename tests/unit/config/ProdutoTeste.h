// An entity with one property of every kind the entity model handles, for the tests.
#pragma once

#include "config/GenericEntity.h"

#include <cstdint>
#include <string>

namespace sondex::testing {

// Mapped to the table produto_teste; its key is a property attribute (no class key column).
class TProdutoTeste : public TGenericEntity {
  SONDEX_ENTIDADE()

public:
  std::int32_t pro_cd_produto = 0;
  std::string pro_ds_nome;
  double pro_vl_preco = 0;
  double pro_vl_real = 0;
  std::int64_t pro_qt_estoque = 0;
  bool pro_bl_ativo = false;
  TDateTime pro_ts_cadastro;
  TDateTime pro_dt_validade;
  TDateTime pro_hr_entrega;
  std::string pro_js_extra; // not mapped to a column

  void Setpro_cd_produto(std::int32_t v) { pro_cd_produto = v; }
  void Setpro_ds_nome(std::string v) { pro_ds_nome = std::move(v); }
  void Setpro_vl_preco(double v) { pro_vl_preco = v; }
  void Setpro_vl_real(double v) { pro_vl_real = v; }
  void Setpro_qt_estoque(std::int64_t v) { pro_qt_estoque = v; }
  void Setpro_bl_ativo(bool v) { pro_bl_ativo = v; }
  void Setpro_ts_cadastro(TDateTime v) { pro_ts_cadastro = v; }
  void Setpro_dt_validade(TDateTime v) { pro_dt_validade = v; }
  void Setpro_hr_entrega(TDateTime v) { pro_hr_entrega = v; }
  void Setpro_js_extra(std::string v) { pro_js_extra = std::move(v); }
};

// The columns of produto_teste, as a CREATE TABLE statement.
inline constexpr const char* kCriarProdutoTeste =
    "CREATE TABLE produto_teste (pro_cd_produto integer, pro_ds_nome varchar(100), "
    "pro_vl_preco numeric(12,3), pro_vl_real double precision, pro_qt_estoque bigint, "
    "pro_bl_ativo boolean, pro_ts_cadastro timestamp, pro_dt_validade date, "
    "pro_hr_entrega time)";

} // namespace sondex::testing
