// The two stored texts from which the local database password is built at run time.
//
// The password itself is never stored: UtilsDB::GerarSenhaBanco(kTextoSenhaBanco) builds it (60
// lower-case hexadecimal digits). The "postgres" account of every station database server must
// have been given that resulting password: the database creation of the connection dialog and
// scripts/throwaway-postgres.sh (through the tools/senha_banco program) both use it.
#pragma once

#include <string_view>

namespace sondex {

// 30 letters and digits.
inline constexpr std::string_view kTextoSenhaBanco = "JKy13BR6OHPrUnCAcmJ09YfSvdBxic";

// 99 letters.
inline constexpr std::string_view kChaveSenhaBanco =
    "dCfYwAlQhozVLZPonZKdONchKzlawnRIWZxWsAXUtYRLGitwFduFjqApfdhkunjfYGrZZDQHvkBbMHHhvyPHNMXmkXNtlO"
    "sxICv";

} // namespace sondex
