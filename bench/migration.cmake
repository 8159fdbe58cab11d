# The schema update benchmark; it needs a server (scripts/bench-migration.sh starts one).
add_executable(migration_bench migration_bench.cpp ${CMAKE_SOURCE_DIR}/tests/support/PostgresServidor.cpp)
target_include_directories(migration_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_compile_definitions(migration_bench PRIVATE SONDEX_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
target_link_libraries(migration_bench PRIVATE sondex_core benchmark::benchmark)
