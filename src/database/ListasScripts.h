// The three statement lists of the schema update run, read from data files so that a station can
// supply its own.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sondex {

// Folders searched for a list file, first match wins: the station's "Conf/scripts" folder, the
// "scripts" folder beside the executable, the lists of the source tree.
std::vector<std::filesystem::path> PastasScriptsBanco();

// Parses one list file: every entry starts with a line "--@ <index>" (indexes 0, 1, 2... in
// order) and runs to the next such line; lines before the first entry are the file's comments.
// Throws EInOutError when the file is missing or the indexes are out of order.
std::vector<std::string> LerListaScripts(const std::filesystem::path& arquivo);
// The same for a list file found in PastasScriptsBanco().
std::vector<std::string> CarregarListaScripts(std::string_view nomeArquivo);

// The service list (servicos.sql).
std::vector<std::string> ListaScriptsServicos();
// The point-of-sale list: pdv.sql, pdv_historico.sql and the registry list, in this order.
std::vector<std::string> ListaScriptsPDV();
// The registry list (registro.sql).
std::vector<std::string> ListaScriptsRegistro();

} // namespace sondex
