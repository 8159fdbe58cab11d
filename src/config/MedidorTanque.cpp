// TMedidorTanque: the gauge record's mapping to medidor_tanque.
#include "config/MedidorTanque.h"

namespace sondex {

// NOLINTBEGIN(bugprone-macro-parentheses): member names cannot be put in parentheses.
#define PROPRIEDADE(nome, coluna)                                                                  \
  Propriedade(#nome, &TMedidorTanque::nome, &TMedidorTanque::Set##nome, {FieldName(coluna)})
// NOLINTEND(bugprone-macro-parentheses)

const TClasseEntidade& TMedidorTanque::ClasseEntidade() {
  // Declaration order is the column order of every statement.
  static const TClasseEntidade classe = DeclararEntidade<TMedidorTanque>(
      "TMedidorTanque",
      {TableName("MEDIDOR_TANQUE"), KeyField("MED_CD_MEDIDOR"),
       GeneratedQry("select nextval('medidor_tanque_med_cd_medidor_seq' )")},
      {PROPRIEDADE(med_cd_medidor, "MED_CD_MEDIDOR"),
       PROPRIEDADE(med_cd_unidade_negocio, "MED_CD_UNIDADE_NEGOCIO"),
       PROPRIEDADE(med_ds_rede, "MED_DS_REDE"), PROPRIEDADE(med_ds_ip, "MED_DS_IP"),
       PROPRIEDADE(med_ds_porta_socket, "MED_DS_PORTA_SOCKET"),
       PROPRIEDADE(med_ds_porta_com, "MED_DS_PORTA_COM"),
       PROPRIEDADE(med_ds_bits_segundo, "MED_DS_BITS_SEGUNDO"),
       PROPRIEDADE(med_ds_paridade, "MED_DS_PARIDADE"),
       PROPRIEDADE(med_ds_bitsdados, "MED_DS_BITSDADOS"), PROPRIEDADE(med_ds_log, "MED_DS_LOG"),
       PROPRIEDADE(med_ds_tempo, "MED_DS_TEMPO"), PROPRIEDADE(med_ds_posicao, "MED_DS_POSICAO"),
       PROPRIEDADE(med_ds_protocolo, "MED_DS_PROTOCOLO"),
       PROPRIEDADE(med_ds_lerdescarga, "MED_DS_LERDESCARGA"),
       PROPRIEDADE(med_ds_usuario, "MED_DS_USUARIO"), PROPRIEDADE(med_ds_senha, "MED_DS_SENHA"),
       PROPRIEDADE(med_ds_nome_base, "MED_DS_NOME_BASE"),
       PROPRIEDADE(med_ds_bitsparada, "MED_DS_BITSPARADA"),
       PROPRIEDADE(med_fl_integracaoweb, "MED_FL_INTEGRACAOWEB")});
  // The description is a function-local static, built once on the first call (C++11 makes that
  // initialization thread-safe) and returned as the same object afterwards. Each PROPRIEDADE entry
  // binds a column name to a member pointer and to the setter named Set plus the member, so a
  // member left out of the list is never read, written or stored.
  return classe;
}

#undef PROPRIEDADE

namespace {
// Initialized while this translation unit's namespace-scope objects are set up, so the class is
// registered without any code having to call ClasseEntidade first; the stored result itself is
// never read.
[[maybe_unused]] const bool kRegistrada = RegistrarClasseEntidade(TMedidorTanque::ClasseEntidade());
} // namespace

} // namespace sondex
