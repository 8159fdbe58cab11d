// senha_banco: prints the password of the station database's "postgres" account, built as the
// program builds it, for the scripts that set up a database server.
#include "database/UtilsDB.h"

#include <iostream>

int main(int argc, char** /*argv*/) {
  if (argc != 1) {
    std::cerr << "uso: senha_banco\n"
                 "  imprime a senha da conta \"postgres\" do banco do posto\n";
    return 2;
  }
  std::cout << sondex::UtilsDB::SenhaBanco() << '\n';
  return 0;
}
