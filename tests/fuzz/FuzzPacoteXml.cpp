// Fuzz target: the XML data packet of an in-memory table: the loader, the packet written back and
// read again, its rows as JSON and as an entity, and the field-list text that adds columns.
#include "Fuzz.h"
#include "backoffice/ClientDataSet.h"
#include "config/MedidorTanque.h"
#include "config/UtilsDS.h"
#include "config/UtilsXE.h"
#include "platform/Exception.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace sondex;

// A packet the loader took is written back; the written packet must load again with the same rows.
void CarregarEReescrever(std::string_view xml) {
  TClientDataSet tabela("CdsFuzz");
  try {
    UtilsDS::XmlToCds(xml, tabela);
  } catch (const EDatabaseError&) {
    return;
  }
  const std::string reescrito = UtilsDS::CdsToXml(tabela);
  TClientDataSet copia("CdsFuzzCopia");
  try {
    UtilsDS::XmlToCds(reescrito, copia);
  } catch (const EDatabaseError& erro) {
    std::fprintf(stderr, "a written packet does not load again: %s\n", erro.what());
    std::abort();
  }
  if (copia.RecordCount() != tabela.RecordCount()) {
    std::fprintf(stderr, "a written packet loads %zu rows instead of %zu\n", copia.RecordCount(),
                 tabela.RecordCount());
    std::abort();
  }
}

void Json(const fuzz::TEntradaFuzz& e) {
  const std::string xml(e.dados);
  const std::string propriedade(e.parametro);
  try {
    (void)UtilsXE::CdsXmlToJson(xml, propriedade);
  } catch (const EDatabaseError&) {
  }
  try {
    (void)UtilsXE::getCampoJsonString(xml, propriedade, "");
  } catch (const Exception&) {
  }
}

void Entidade(const fuzz::TEntradaFuzz& e) {
  TMedidorTanque medidor;
  try {
    UtilsXE::CdsXmlToObjeto(std::string(e.resto), medidor);
  } catch (const Exception&) {
  }
}

void Colunas(const fuzz::TEntradaFuzz& e) {
  TClientDataSet tabela("CdsFuzz");
  try {
    UtilsDS::Campo_AdicionaLista(e.resto, tabela);
  } catch (const EConvertError&) {
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  sondex::fuzz::Decodificar(
      dados, tamanho,
      {[](const sondex::fuzz::TEntradaFuzz& e) { CarregarEReescrever(e.resto); }, Json, Entidade,
       Colunas});
  return 0;
}
