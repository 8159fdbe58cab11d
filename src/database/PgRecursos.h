// Owning handles for the PostgreSQL client library's connection and result objects.
#pragma once

#include <libpq-fe.h>

#include <memory>

namespace sondex {

using PGconnPtr = std::unique_ptr<PGconn, decltype(&PQfinish)>;
using PGresultPtr = std::unique_ptr<PGresult, decltype(&PQclear)>;

} // namespace sondex
