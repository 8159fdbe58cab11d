// The estimate from the station's own database: its connection settings, the query of one tank's
// volume, and the family's connection and reader.
#pragma once

#include "database/ConexaoBanco.h"
#include "reading/ContextoLeitura.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace sondex {

// The connection settings of the station database, from its settings file (section
// "BANCO DE DADOS"; every key has its default).
TParametrosConexao ParametrosTravia(const std::filesystem::path& arquivo);

// The query of one tank's estimate: its newest positive typed measure (cash register or manual)
// less the sales from that tank since then. The reference is an SQL string literal in it.
std::string SqlTravia(std::string_view referencia);

// The estimated volume of the tank: the third column of the query's first row; 0 for no row or a
// null. Database errors (EDatabaseError) reach the caller.
double getDadosTravia(TConexaoBanco& conexao, std::string_view referencia);

// One-time connection to the station database of C:\Talvora\Conf\PDVService.ini; kept in
// contexto.conexao for the thread's life. Throws GeneralError
// "Erro ao conectar no banco de dados: " + the driver's message when it fails.
void ConectaNoTravia(TContextoLeitura& contexto);
// One reading cycle through the connection ConectaNoTravia opened.
void LeituraTanquesTravia(TContextoLeitura& contexto);

} // namespace sondex
