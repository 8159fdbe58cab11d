// The three statement lists of the schema update run: shipped inside the executable, replaceable
// file by file by a station's own lists.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sondex {

// The station's folder of its own list files ("Conf/scripts" under the station root). A file
// there replaces the shipped list of the same name.
std::filesystem::path PastaScriptsEstacao();

// Parses the text of one list file: every entry starts with a line "--@ <index>" (indexes 0, 1,
// 2... in order) and runs to the next such line; lines before the first entry are the file's
// comments. Throws EInOutError naming the origem when the indexes are out of order.
std::vector<std::string> LerTextoListaScripts(std::string_view texto, std::string_view origem);
// The same for a file; throws EInOutError also when it cannot be read.
std::vector<std::string> LerListaScripts(const std::filesystem::path& arquivo);
// A list by file name: the station's file when there is one, else the shipped list. Throws
// EInOutError when the station's file is unusable or no such list is shipped.
std::vector<std::string> CarregarListaScripts(std::string_view nomeArquivo);

// The service list (servicos.sql).
std::vector<std::string> ListaScriptsServicos();
// The point-of-sale list: pdv.sql, pdv_historico.sql and the registry list, in this order.
std::vector<std::string> ListaScriptsPDV();
// The registry list (registro.sql).
std::vector<std::string> ListaScriptsRegistro();

} // namespace sondex
