// Test fixtures shared by the suites: a throwaway station root, a fake clock and the restart
// observer.
#pragma once

#include "platform/Clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace sondex::testing {

// A clock that only moves when told to or when something sleeps on it.
class FakeClock final : public TRelogio {
public:
  explicit FakeClock(TDateTime inicio) : agora_(inicio) {}
  TDateTime Agora() override;
  void Dormir(std::int64_t milissegundos) override;
  // A short real wait (at most kEsperaRealMs); the clock then moves by the real time it took when
  // what was awaited came, and by the whole time when it did not.
  bool Aguardar(std::int64_t milissegundos,
                const std::function<bool(std::int64_t)>& esperar) override;
  static constexpr std::int64_t kEsperaRealMs = 300;
  void Ajustar(TDateTime quando);
  void Avancar(std::int64_t milissegundos);
  std::vector<std::int64_t> Sonos() const;
  // Called after every sleep (outside the clock's lock), e.g. to stop a loop after some passes.
  std::function<void(std::int64_t)> AoDormir;

private:
  mutable std::mutex mutex_;
  TDateTime agora_;
  std::vector<std::int64_t> sonos_;
};

// Gives each test a fresh TALVORA_ROOT, installs a fake clock, and turns every restart into a
// thrown ProcessRestartRequested. Everything is restored on teardown.
class StationTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  const std::filesystem::path& Raiz() const { return raiz_; }
  FakeClock& Clock() { return *clock_; }
  // Text of a file, empty when missing.
  static std::string Ler(const std::filesystem::path& arquivo);
  static void Escrever(const std::filesystem::path& arquivo, const std::string& conteudo);

private:
  std::filesystem::path raiz_;
  std::string raizAnterior_;
  bool tinhaRaiz_ = false;
  std::unique_ptr<FakeClock> clock_;
};

// Limits the size of files this process writes while it lives (writes past it fail).
class LimiteTamanhoArquivo {
public:
  explicit LimiteTamanhoArquivo(std::uint64_t bytes);
  LimiteTamanhoArquivo(const LimiteTamanhoArquivo&) = delete;
  LimiteTamanhoArquivo& operator=(const LimiteTamanhoArquivo&) = delete;
  ~LimiteTamanhoArquivo();

private:
  std::uint64_t anterior_;
};

// A date-time from its parts.
TDateTime Momento(int ano, int mes, int dia, int hora = 0, int minuto = 0, int segundo = 0,
                  int ms = 0);

} // namespace sondex::testing
