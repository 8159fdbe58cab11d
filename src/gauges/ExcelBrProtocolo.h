// The ExcelBr family: the result document of the tank list and the reader's steps.
#pragma once

#include "backoffice/UtilsJson.h"
#include "gauges/ExcelBrIntegracao.h"

#include <string>
#include <string_view>

namespace sondex {

// One monitored tank of the result: its three members as text (numbers as their JSON text) and
// the volume as it came. (The JSON library's value may allocate while it is destroyed; the check
// reads that as an exception escaping the record's implicit members.)
struct TEntradaExcelBr { // NOLINT(bugprone-exception-escape)
  std::string posto;     // "Posto"
  std::string endereco;  // "Endereco"
  std::string volAtual;  // "VolAtual"
  TJson volume;
};

// The result text as a JSON array. Throws EJSONException for anything else.
TJson ResultadoExcelBr(std::string_view resultado);
// One entry of the array. Throws EJSONException when it is not an object or lacks "Posto",
// "Endereco" or "VolAtual".
TEntradaExcelBr EntradaExcelBr(const TJson& entrada);
// "VolAtual" as a number, from a JSON number or a numeric text. Throws EConvertError.
double VolumeExcelBr(const TEntradaExcelBr& entrada);

// One-time connection: creates the SOAP client on the address under EXCELBR (the thread's
// wsdlExcelBr) in contexto.conexao.
void CriaWsdlExcelBr(TContextoLeitura& contexto);
// Calls BuscarTanquesCevJsonAuth with USUARIO and SENHA of CONFIGURACAO and logs the result text.
std::string getDadosExcelBr(TContextoLeitura& contexto);
void LeituraTanquesExcelBr(TContextoLeitura& contexto);

} // namespace sondex
