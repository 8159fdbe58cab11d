// Class-based SQL rewritten with table and column names.
#include "config/UtilsSQL.h"

#include "ProdutoTeste.h"
#include "config/MedidorTanque.h"

#include <gtest/gtest.h>

#include <vector>

namespace sondex {
namespace {

TEST(UtilsSQL, TranslatesClassesAndPropertiesByteForByte) {
  // Both entity classes must be linked in for the registry to find them.
  ASSERT_EQ(TMedidorTanque::ClasseEntidade().TableName(), "medidor_tanque");
  ASSERT_EQ(testing::TProdutoTeste::ClasseEntidade().TableName(), "produto_teste");
  struct Caso {
    const char* sql;
    const char* esperado;
  };
  const std::vector<Caso> casos = {
      {"SELECT * FROM MEDIDOR_TANQUE", "SELECT * FROM MEDIDOR_TANQUE "},
      {"SELECT TMedidorTanque.med_ds_ip, TMedidorTanque.med_ds_rede FROM TMedidorTanque",
       "SELECT medidor_tanque.med_ds_ip, medidor_tanque.med_ds_rede  FROM medidor_tanque  "},
      {"UPDATE TMedidorTanque SET TMedidorTanque.med_ds_ip = 'x' WHERE "
       "TMedidorTanque.med_cd_medidor = 1",
       "UPDATE medidor_tanque  SET med_ds_ip  = 'x' WHERE medidor_tanque.med_cd_medidor  = 1 "},
      {"SELECT TMedidorTanque.* FROM TMedidorTanque, TProdutoTeste",
       "SELECT medidor_tanque.*  FROM medidor_tanque, produto_teste  "},
      {"SELECT TRUE FROM TDesconhecida", "SELECT TRUE FROM TDesconhecida "},
      {"select  TMedidorTanque.nada from x", "select  medidor_tanque  from x "},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(UtilsSQL::ConverteClasseToSQL(c.sql), c.esperado) << c.sql;
  }
}

TEST(UtilsSQL, OneWord) {
  struct Caso {
    const char* palavra;
    bool atualizacao;
    const char* esperado;
  };
  const std::vector<Caso> casos = {
      {"TMedidorTanque ", false, "medidor_tanque  "},
      {"TMedidorTanque ", true, "  "},
      {"TMedidorTanque, ", false, "medidor_tanque, "},
      {"TMedidorTanque.* ", true, "medidor_tanque.*  "},
      {"TMedidorTanque.MED_DS_IP, ", false, "medidor_tanque.med_ds_ip, "},
      {"TMedidorTanque.med_ds_ip ", true, "med_ds_ip  "},
      {"TMedidorTanque.pro_js_extra ", false, "medidor_tanque  "},
      {"TNada.x, ", false, "TNada.x, "},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(UtilsSQL::BuscaCampoBD(c.palavra, c.atualizacao), c.esperado) << c.palavra;
  }
  // A property without a column leaves the table.
  EXPECT_EQ(UtilsSQL::BuscaCampoBD("TProdutoTeste.pro_js_extra ", false), "produto_teste  ");
}

TEST(UtilsSQL, SecondVariant) {
  // Without "FROM" every word takes the update form.
  EXPECT_EQ(UtilsSQL::ConverteClasseToSQL_2("UPDATE TMedidorTanque SET TMedidorTanque.med_ds_ip"),
            "UPDATE   SET med_ds_ip  ");
  EXPECT_EQ(UtilsSQL::ConverteClasseToSQL_2("SELECT TMedidorTanque.med_ds_ip FROM TMedidorTanque"),
            "SELECT medidor_tanque.med_ds_ip  FROM medidor_tanque  ");
  // With an object name: a text without it is returned as it is; only words holding it change.
  EXPECT_EQ(UtilsSQL::ConverteClasseToSQL_2("SELECT 1", "TMedidorTanque"), "SELECT 1");
  EXPECT_EQ(
      UtilsSQL::ConverteClasseToSQL_2(
          "SELECT TMedidorTanque.med_ds_ip FROM TProdutoTeste, TMedidorTanque", "TMedidorTanque"),
      "SELECT medidor_tanque.med_ds_ip  FROM TProdutoTeste, medidor_tanque  ");
}

} // namespace
} // namespace sondex
