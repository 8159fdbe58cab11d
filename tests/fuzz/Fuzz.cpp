// The set-up and input split every fuzz target shares.
#include "Fuzz.h"

#include "platform/Exception.h"
#include "platform/Log.h"
#include "platform/Processes.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

namespace sondex::fuzz {

namespace {

// Only an unset TALVORA_ROOT is replaced. The random_device suffix keeps concurrent fuzz runs in
// separate folders, and setenv is asked to overwrite.
void PrepararAlvo() {
  if (std::getenv("TALVORA_ROOT") == nullptr) {
    const auto raiz = std::filesystem::temp_directory_path() /
                      ("sondex-fuzz-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(raiz);
    setenv("TALVORA_ROOT", raiz.c_str(), 1);
  }
  DefinirLogAtivo(false);
  // Aborting makes the fuzzer record the input that reached a restart.
  DefinirGanchoTerminacao([](const std::string& nome) {
    std::fprintf(stderr, "restart of \"%s\" asked for by a decoder\n", nome.c_str());
    std::abort();
  });
}

} // namespace

// Example: bytes 03 '0' '1' '\n' 'x' give seletor 3, parametro "01", dados "x" and resto "01\nx".
// Empty input keeps every default. The views point into the caller's buffer and live only as long
// as it.
TEntradaFuzz LerEntrada(const std::uint8_t* dados, std::size_t tamanho) {
  TEntradaFuzz e;
  if (tamanho == 0) {
    return e;
  }
  e.seletor = dados[0];
  e.resto = std::string_view(reinterpret_cast<const char*>(dados) + 1, tamanho - 1);
  const std::size_t quebra = e.resto.find('\n');
  if (quebra == std::string_view::npos) {
    e.dados = e.resto;
  } else {
    e.parametro = e.resto.substr(0, quebra);
    e.dados = e.resto.substr(quebra + 1);
  }
  return e;
}

void Decodificar(const std::uint8_t* dados, std::size_t tamanho,
                 std::initializer_list<TDecodificador> decodificadores) {
  const TEntradaFuzz e = LerEntrada(dados, tamanho);
  // With seven decoders, selector 9 picks index 9 % 7 = 2.
  decodificadores.begin()[e.seletor % decodificadores.size()](e);
}

} // namespace sondex::fuzz

// Called once by libFuzzer before the first input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  sondex::fuzz::PrepararAlvo();
  return 0;
}
