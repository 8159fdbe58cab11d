// UtilsDS: in-memory table helpers and the table's XML data packet.
#include "config/UtilsDS.h"

#include "platform/Exception.h"
#include "platform/Text.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <array>
#include <charconv>
#include <cmath>
#include <sstream>
#include <utility>

namespace sondex {
namespace {

// Empty pieces are kept: "a;;b" gives "a", "", "b", "" gives one empty piece and a trailing
// separator a trailing empty piece. When no separator is left, fim is npos and substr takes the
// rest of the text.
std::vector<std::string> Separar(std::string_view texto, char separador) {
  std::vector<std::string> partes;
  std::size_t inicio = 0;
  while (true) {
    const auto fim = texto.find(separador, inicio);
    partes.emplace_back(texto.substr(inicio, fim - inicio));
    if (fim == std::string_view::npos) {
      return partes;
    }
    inicio = fim + 1;
  }
}

// The table column type a field-list type stands for; nothing for one the table cannot hold.
std::optional<TFieldType> TipoDaTabela(TTipoCampoDS tipo) {
  // Bytes become strings, BCD a float and blobs and graphics a memo; ftVariant, ftArray and
  // ftUnknown give nothing, which Campo_AdicionaLista turns into an error.
  switch (tipo) {
  case TTipoCampoDS::ftString:
  case TTipoCampoDS::ftBytes:
  case TTipoCampoDS::ftVarBytes:
    return TFieldType::ftString;
  case TTipoCampoDS::ftSmallint:
  case TTipoCampoDS::ftInteger:
  case TTipoCampoDS::ftWord:
  case TTipoCampoDS::ftAutoInc:
    return TFieldType::ftInteger;
  case TTipoCampoDS::ftBoolean:
    return TFieldType::ftBoolean;
  case TTipoCampoDS::ftFloat:
  case TTipoCampoDS::ftBCD:
    return TFieldType::ftFloat;
  case TTipoCampoDS::ftCurrency:
    return TFieldType::ftCurrency;
  case TTipoCampoDS::ftDate:
    return TFieldType::ftDate;
  case TTipoCampoDS::ftTime:
    return TFieldType::ftTime;
  case TTipoCampoDS::ftDateTime:
    return TFieldType::ftDateTime;
  case TTipoCampoDS::ftBlob:
  case TTipoCampoDS::ftMemo:
  case TTipoCampoDS::ftGraphic:
    return TFieldType::ftMemo;
  default:
    return std::nullopt;
  }
}

// Field types of the data packet.
struct TipoPacote {
  const char* Nome;
  TFieldType Tipo;
};
// CdsToXml looks a column type up here and stops at the first match, so ftFloat is written "r8"
// and never "fixed"; XmlToCds looks a name up, and both "r8" and "fixed" read back as ftFloat.
// ftCurrency has no entry and is handled by its own checks in both directions.
constexpr std::array<TipoPacote, 10> kTiposPacote = {{{"string", TFieldType::ftString},
                                                      {"bin.hex", TFieldType::ftMemo},
                                                      {"i4", TFieldType::ftInteger},
                                                      {"i8", TFieldType::ftLargeint},
                                                      {"r8", TFieldType::ftFloat},
                                                      {"boolean", TFieldType::ftBoolean},
                                                      {"date", TFieldType::ftDate},
                                                      {"time", TFieldType::ftTime},
                                                      {"dateTime", TFieldType::ftDateTime},
                                                      {"fixed", TFieldType::ftFloat}}};

// The time separator is fixed to ':' so the packet's times have the layout DataPacote reads, with
// hour, minute and second at offsets 0, 3 and 6.
TFormatSettings FormatoPacote() {
  TFormatSettings f = FormatSettings();
  f.TimeSeparator = ':';
  return f;
}

// The packet's text of a value: numbers with ".", dates yyyymmdd, times hh:nn:sszzz.
std::string TextoPacote(const TField& campo) {
  switch (campo.DataType()) {
  case TFieldType::ftInteger:
  case TFieldType::ftLargeint:
    return std::to_string(campo.AsLargeInt());
  case TFieldType::ftFloat:
  case TFieldType::ftCurrency:
    // At most 15 significant digits with "." as the decimal point, e.g. 0.1 gives "0.1" and 1e20
    // gives "1e+20"; GravarPacote reads both forms back with from_chars.
    return fmt::format("{:.15g}", campo.AsFloat());
  case TFieldType::ftBoolean:
    // Written in upper case; GravarPacote compares with "TRUE" ignoring case, so any other text
    // reads back as false.
    return campo.AsBoolean() ? "TRUE" : "FALSE";
  case TFieldType::ftDate:
    return FormatDateTime("yyyymmdd", campo.AsDateTime(), FormatoPacote());
  case TFieldType::ftTime:
    return FormatDateTime("hh:nn:sszzz", campo.AsDateTime(), FormatoPacote());
  case TFieldType::ftDateTime:
    // A date and time is 8 date digits, "T", hh:nn:ss and three millisecond digits with no
    // separator before them: 20 characters, the layout DataPacote expects.
    return FormatDateTime("yyyymmdd\"T\"hh:nn:sszzz", campo.AsDateTime(), FormatoPacote());
  default:
    return campo.AsString();
  }
}

// Exactly n digits starting at pos must be present and all consumed: Digitos("1230", 0, 2) gives
// 12, while a text shorter than pos + n or a non-digit inside the span throws.
int Digitos(std::string_view t, std::size_t pos, std::size_t n) {
  int v = 0;
  if (pos + n > t.size() ||
      std::from_chars(t.data() + pos, t.data() + pos + n, v).ptr != t.data() + pos + n) {
    throw EDatabaseError("Pacote XML inválido: data '" + std::string(t) + "'");
  }
  return v;
}

// A time value is read from position 0; a date or date and time reads yyyymmdd from the first 8
// characters and looks for the time only after a "T" at index 8.
TDateTime DataPacote(std::string_view t, TFieldType tipo) {
  TDateParts partes;
  std::size_t pos = 0;
  if (tipo != TFieldType::ftTime) {
    partes.Year = Digitos(t, 0, 4);
    partes.Month = Digitos(t, 4, 2);
    partes.Day = Digitos(t, 6, 2);
    // For the 20-character form t[8] is 'T', so pos is 9: hour at 9, minute at 12, second at 15
    // and milliseconds at 17, read because 20 >= 9 + 11. Without the 'T', pos becomes the size and
    // no time part is read.
    pos = t.size() > 8 && t[8] == 'T' ? 9 : t.size();
  }
  if (pos < t.size()) {
    partes.Hour = Digitos(t, pos, 2);
    partes.Minute = Digitos(t, pos + 3, 2);
    partes.Second = Digitos(t, pos + 6, 2);
    if (t.size() >= pos + 11) {
      partes.MilliSecond = Digitos(t, pos + 8, 3);
    }
  }
  TDateTime data;
  // Digits that parse but make no valid date, such as month 13, are rejected here with the same
  // message.
  if (!TDateTime::TryEncode(partes, data)) {
    throw EDatabaseError("Pacote XML inválido: data '" + std::string(t) + "'");
  }
  return data;
}

// Each value is written with the conversion of the column's own type, so the attribute text must
// fit that type's packet form.
void GravarPacote(TField& campo, std::string_view texto) {
  switch (campo.DataType()) {
  case TFieldType::ftInteger:
  case TFieldType::ftLargeint: {
    std::int64_t v = 0;
    const auto r = std::from_chars(texto.data(), texto.data() + texto.size(), v);
    // The whole text must be the number: "" and "12a" both throw, while "-12" is accepted.
    if (texto.empty() || r.ptr != texto.data() + texto.size()) {
      throw EDatabaseError("Pacote XML inválido: número '" + std::string(texto) + "'");
    }
    campo.SetAsInteger(v);
    return;
  }
  case TFieldType::ftFloat:
  case TFieldType::ftCurrency: {
    double v = 0;
    const auto r = std::from_chars(texto.data(), texto.data() + texto.size(), v);
    if (texto.empty() || r.ptr != texto.data() + texto.size()) {
      throw EDatabaseError("Pacote XML inválido: número '" + std::string(texto) + "'");
    }
    campo.SetAsFloat(v);
    return;
  }
  case TFieldType::ftBoolean:
    // Only "TRUE" in any case gives true; "1" or "yes" store false.
    campo.SetAsBoolean(IguaisSemCaixa(texto, "TRUE"));
    return;
  case TFieldType::ftDate:
  case TFieldType::ftTime:
  case TFieldType::ftDateTime:
    campo.SetAsDateTime(DataPacote(texto, campo.DataType()));
    return;
  default:
    // Strings, memos and every type not listed above take the attribute text unchanged.
    campo.SetValue(std::string(texto));
  }
}

} // namespace

// A null table has no columns and gives false.
bool UtilsDS::Campo_Existe(const TClientDataSet* cds, std::string_view psNm_Campo) {
  if (cds == nullptr) {
    return false;
  }
  const std::string nome = Maiusculas(psNm_Campo);
  for (std::size_t i = 0; i < cds->FieldCount(); ++i) {
    if (IguaisSemCaixa(cds->FieldDef(i).Name, nome)) {
      return true;
    }
  }
  return false;
}

TTipoCampoDS UtilsDS::Retorna_Tipo_Dados_Campo(std::string_view psNome_Tipo) {
  // ftVariant and ftArray are recognized here, but TipoDaTabela maps them to no column type, so a
  // field list naming them throws.
  static constexpr std::array<std::pair<const char*, TTipoCampoDS>, 19> kNomes = {{
      {"FTSTRING", TTipoCampoDS::ftString},     {"FTSMALLINT", TTipoCampoDS::ftSmallint},
      {"FTINTEGER", TTipoCampoDS::ftInteger},   {"FTWORD", TTipoCampoDS::ftWord},
      {"FTBOOLEAN", TTipoCampoDS::ftBoolean},   {"FTFLOAT", TTipoCampoDS::ftFloat},
      {"FTCURRENCY", TTipoCampoDS::ftCurrency}, {"FTBCD", TTipoCampoDS::ftBCD},
      {"FTDATE", TTipoCampoDS::ftDate},         {"FTTIME", TTipoCampoDS::ftTime},
      {"FTDATETIME", TTipoCampoDS::ftDateTime}, {"FTBYTES", TTipoCampoDS::ftBytes},
      {"FTVARBYTES", TTipoCampoDS::ftVarBytes}, {"FTAUTOINC", TTipoCampoDS::ftAutoInc},
      {"FTBLOB", TTipoCampoDS::ftBlob},         {"FTMEMO", TTipoCampoDS::ftMemo},
      {"FTGRAPHIC", TTipoCampoDS::ftGraphic},   {"FTVARIANT", TTipoCampoDS::ftVariant},
      {"FTARRAY", TTipoCampoDS::ftArray},
  }};
  for (const auto& [nome, tipo] : kNomes) {
    // The argument is trimmed before each comparison, so " ftInteger " matches FTINTEGER.
    if (IguaisSemCaixa(nome, Aparar(psNome_Tipo))) {
      return tipo;
    }
  }
  return TTipoCampoDS::ftUnknown;
}

// Example: "CODIGO,ftInteger; NOME,ftString,40;OBS,ftString" adds CODIGO as integer with size 0,
// NOME as a 40-wide string and OBS as a 10-wide string. Empty entries such as ";;" or a trailing
// ";" are skipped.
void UtilsDS::Campo_AdicionaLista(std::string_view campos, TClientDataSet& destino) {
  if (Aparar(campos).empty()) {
    return;
  }
  for (const std::string& entrada : Separar(campos, ';')) {
    if (Aparar(entrada).empty()) {
      continue;
    }
    const std::vector<std::string> partes = Separar(entrada, ',');
    // partes always has at least one piece, because Separar returns one even for a text without
    // commas.
    const std::string nome(Aparar(partes[0]));
    const TTipoCampoDS tipo =
        Retorna_Tipo_Dados_Campo(partes.size() > 1 ? partes[1] : std::string());
    int tamanho = 0;
    if (partes.size() > 2) {
      const std::string_view t = Aparar(partes[2]);
      // A size that is not entirely digits, such as "4x", becomes 0.
      if (std::from_chars(t.data(), t.data() + t.size(), tamanho).ptr != t.data() + t.size()) {
        tamanho = 0;
      }
    }
    const std::optional<TFieldType> tipoTabela = TipoDaTabela(tipo);
    if (nome.empty() || !tipoTabela) {
      throw EConvertError("Tipo de campo desconhecido: " + entrada);
    }
    // Only ftString gets the default width; ftBytes and ftVarBytes also become string columns but
    // keep size 0.
    if (tipo == TTipoCampoDS::ftString && tamanho == 0) {
      tamanho = 10;
    }
    // Existing rows keep their values; the new column is empty in each of them.
    destino.AddField(nome, *tipoTabela, tamanho);
  }
}

std::string UtilsDS::CdsToXml(TClientDataSet& cds) {
  pugi::xml_document documento;
  auto declaracao = documento.append_child(pugi::node_declaration);
  declaracao.append_attribute("version") = "1.0";
  declaracao.append_attribute("standalone") = "yes";
  auto pacote = documento.append_child("DATAPACKET");
  pacote.append_attribute("Version") = "2.0";
  auto campos = pacote.append_child("METADATA").append_child("FIELDS");
  for (std::size_t i = 0; i < cds.FieldCount(); ++i) {
    const TFieldDef& def = cds.FieldDef(i);
    auto campo = campos.append_child("FIELD");
    campo.append_attribute("attrname") = def.Name.c_str();
    const char* tipo = "string";
    for (const TipoPacote& t : kTiposPacote) {
      if (t.Tipo == def.DataType) {
        tipo = t.Nome;
        break;
      }
    }
    // Currency is written as "r8" with SUBTYPE Money, the pair XmlToCds maps back to ftCurrency; a
    // column type not found in kTiposPacote is written as "string".
    campo.append_attribute("fieldtype") = def.DataType == TFieldType::ftCurrency ? "r8" : tipo;
    if (def.DataType == TFieldType::ftCurrency) {
      campo.append_attribute("SUBTYPE") = "Money";
    } else if (def.DataType == TFieldType::ftMemo) {
      campo.append_attribute("SUBTYPE") = "Text";
    } else if (def.DataType == TFieldType::ftString) {
      campo.append_attribute("WIDTH") = def.Size;
    }
  }
  // PARAMS is added empty, as a sibling of FIELDS inside METADATA.
  campos.parent().append_child("PARAMS");
  auto linhas = pacote.append_child("ROWDATA");
  // An inactive or empty table gives an empty ROWDATA. The bookmark puts the caller's current row
  // back after the walk.
  if (cds.Active() && !cds.IsEmpty()) {
    const TBookmark marca = cds.GetBookmark();
    for (cds.FirstRow(); !cds.Eof(); cds.Next()) {
      auto linha = linhas.append_child("ROW");
      for (std::size_t i = 0; i < cds.FieldCount(); ++i) {
        const TField& campo = cds.Fields(i);
        // A null value writes no attribute; XmlToCds sets only the attributes present, so the
        // value is not set on reading either.
        if (!campo.IsNull()) {
          linha.append_attribute(campo.FieldName().c_str()) = TextoPacote(campo).c_str();
        }
      }
    }
    cds.GotoBookmark(marca);
  }
  std::ostringstream saida;
  // Raw format writes no indentation or line breaks, and the text begins with the "<?xml"
  // declaration that loadXMLData checks for.
  documento.save(saida, "", pugi::format_raw);
  return saida.str();
}

void UtilsDS::XmlToCds(std::string_view xml, TClientDataSet& cds) {
  pugi::xml_document documento;
  const pugi::xml_parse_result lido = documento.load_buffer(xml.data(), xml.size());
  if (!lido) {
    throw EDatabaseError(std::string("Pacote XML inválido: ") + lido.description());
  }
  const pugi::xml_node pacote = documento.child("DATAPACKET");
  if (!pacote) {
    throw EDatabaseError("Pacote XML inválido: DATAPACKET ausente");
  }
  // Columns come from the packet only when the table has none; otherwise the table's own columns
  // are used and METADATA is ignored.
  if (cds.FieldCount() == 0) {
    for (const pugi::xml_node campo : pacote.child("METADATA").child("FIELDS").children("FIELD")) {
      const std::string nome = campo.attribute("attrname").as_string();
      const std::string tipoTexto = campo.attribute("fieldtype").as_string();
      std::optional<TFieldType> tipo;
      for (const TipoPacote& t : kTiposPacote) {
        if (tipoTexto == t.Nome) {
          tipo = t.Tipo;
        }
      }
      if (tipoTexto == "r8" && std::string(campo.attribute("SUBTYPE").as_string()) == "Money") {
        tipo = TFieldType::ftCurrency;
      }
      if (nome.empty() || !tipo) {
        throw EDatabaseError(
            fmt::format("Pacote XML inválido: campo '{}' do tipo '{}'", nome, tipoTexto));
      }
      // A missing WIDTH reads as 0.
      cds.AddField(nome, *tipo, campo.attribute("WIDTH").as_int());
    }
  }
  cds.OpenTable();
  for (const pugi::xml_node linha : pacote.child("ROWDATA").children("ROW")) {
    // Each row is appended, filled and posted in turn. On any error the half-filled row is
    // cancelled and the rows posted before it stay; EConvertError becomes EDatabaseError, and
    // every other exception, including EDatabaseError from GravarPacote, passes through unchanged.
    cds.AppendRow();
    try {
      for (const pugi::xml_attribute atributo : linha.attributes()) {
        // An attribute naming no column of the table is skipped.
        if (TField* campo = cds.FindField(atributo.name())) {
          GravarPacote(*campo, atributo.value());
        }
      }
    } catch (const EConvertError& erro) {
      // A value its column cannot hold (a number past the column's range, a date that is none)
      // makes the packet invalid, as a broken structure does.
      cds.Cancel();
      throw EDatabaseError(std::string("Pacote XML inválido: ") + erro.what());
    } catch (...) {
      cds.Cancel();
      throw;
    }
    cds.Post();
  }
  // Leaves the table on its first row.
  cds.FirstRow();
}

} // namespace sondex
