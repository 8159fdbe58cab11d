// UtilsDS: in-memory table helpers: column lookup, column types by name, adding columns from a
// field-list text, and the XML data packet of a table, both ways.
#pragma once

#include "backoffice/ClientDataSet.h"

#include <string>
#include <string_view>

namespace sondex {

// The column types a field-list text can name.
enum class TTipoCampoDS {
  ftUnknown,
  ftString,
  ftSmallint,
  ftInteger,
  ftWord,
  ftBoolean,
  ftFloat,
  ftCurrency,
  ftBCD,
  ftDate,
  ftTime,
  ftDateTime,
  ftBytes,
  ftVarBytes,
  ftAutoInc,
  ftBlob,
  ftMemo,
  ftGraphic,
  ftVariant,
  ftArray
};

class UtilsDS {
public:
  UtilsDS() = delete;

  // Whether the table has a column named psNm_Campo (upper-cased; lookup not case-sensitive).
  static bool Campo_Existe(const TClientDataSet* cds, std::string_view psNm_Campo);
  // Adds the columns of "name,type[,size];..." after the existing ones; the rows are kept and the
  // new columns are empty. A string column without size is 10 wide. Throws EConvertError
  // "Tipo de campo desconhecido: <entry>" for a type the table cannot hold.
  static void Campo_AdicionaLista(std::string_view campos, TClientDataSet& destino);
  // "FTSTRING", "FTINTEGER"... (not case-sensitive); ftUnknown for any other name.
  static TTipoCampoDS Retorna_Tipo_Dados_Campo(std::string_view psNome_Tipo);

  // The table as an XML data packet (<DATAPACKET Version="2.0">, METADATA/FIELDS/FIELD,
  // ROWDATA/ROW).
  static std::string CdsToXml(TClientDataSet& cds);
  // Defines the packet's columns on an empty table without columns, creates it and appends the
  // packet's rows. Throws EDatabaseError "Pacote XML inválido: <reason>".
  static void XmlToCds(std::string_view xml, TClientDataSet& cds);
};

} // namespace sondex
