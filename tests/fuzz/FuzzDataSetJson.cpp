// Fuzz target: the client dataset's JSON loaders in every row form ("OBJ" object or array,
// "CAM"/"DAD", "MES"/"DET" with a detail dataset, a bare row set, a package under a tag, row
// appends and edits) and the rows written back as JSON.
#include "Fuzz.h"
#include "backoffice/JsonClientDataSet.h"
#include "backoffice/JsonDataSource.h"
#include "config/UtilsDS.h"
#include "platform/Exception.h"

#include <string>

namespace {

using namespace sondex;

// Columns of each kind a reply's member can be stored into, for the loads onto a defined table.
constexpr std::string_view kColunas = "CODIGO,ftInteger;NOME,ftString,20;VALOR,ftFloat;"
                                      "PRECO,ftCurrency;DATA,ftDate;HORA,ftTime;"
                                      "MOMENTO,ftDateTime;ATIVO,ftBoolean;OBS,ftMemo";

void Carregar(TJsonClientDataSet& mestre, unsigned forma, const fuzz::TEntradaFuzz& e) {
  const std::string dados(e.dados);
  switch (forma) {
  case 0:
    mestre.CarregarRetorno(dados, true);
    break;
  case 1:
    mestre.LoadFromJson(dados, true);
    break;
  case 2:
    mestre.LoadFromDataJson(dados, true);
    break;
  case 3:
    mestre.LoadFromJSONByTag(dados, std::string(e.parametro), true);
    break;
  case 4:
    mestre.Append(dados);
    break;
  default:
    mestre.CarregarRetorno(std::string(e.parametro), true);
    mestre.Edit(dados);
    break;
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  const auto e = sondex::fuzz::LerEntrada(dados, tamanho);
  TJsonClientDataSet mestre("jcdsMestre");
  TJsonClientDataSet detalhe("jcdsDetalhe");
  TJsonDataSource fonte;
  fonte.DataSet = &detalhe;
  mestre.DetailSource = &fonte;
  // Bit 3 of the selector: onto a table whose columns are already defined.
  if ((e.seletor & 0x08) != 0) {
    UtilsDS::Campo_AdicionaLista(kColunas, mestre);
    UtilsDS::Campo_AdicionaLista(kColunas, detalhe);
  }
  try {
    Carregar(mestre, (e.seletor & 0x07) % 6, e);
  } catch (const Exception&) {
    return 0;
  }
  (void)mestre.getJSON(true);
  (void)mestre.getJSON(false);
  (void)mestre.getDataJSON(true);
  (void)mestre.GetRetorno();
  (void)detalhe.getJSON(false);
  return 0;
}
