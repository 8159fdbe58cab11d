// Fixture of the EZ tests: a station whose EZ client library is the stand-in, installed on one of
// the two paths, scripted by a file and recording the calls it receives; the back office runs in
// this process.
#pragma once

#include "unit/reading/CicloVeeder.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sondex::testing {

// The stand-in's builds.
inline constexpr const char* kEzCompleto = EZCLIENT_SIM_COMPLETO;
inline constexpr const char* kEzSemDescarga = EZCLIENT_SIM_SEM_DESCARGA;
inline constexpr const char* kEzSemContagemEventos = EZCLIENT_SIM_SEM_CONTAGEM_EVENTOS;
inline constexpr const char* kEzSemStatusEx = EZCLIENT_SIM_SEM_STATUS_EX;

// Sets an environment variable for the life of the object.
class VariavelAmbiente {
public:
  VariavelAmbiente(const char* nome, const std::string& valor);
  ~VariavelAmbiente();
  VariavelAmbiente(const VariavelAmbiente&) = delete;
  VariavelAmbiente& operator=(const VariavelAmbiente&) = delete;

private:
  const char* nome_;
  std::optional<std::string> anterior_;
};

class EstacaoEzTest : public CicloVeederTest {
protected:
  void SetUp() override;
  void TearDown() override;

  // The drive root of path 1 (TALVORA_DRIVE_ROOT; empty until a library is put there).
  static std::filesystem::path RaizUnidade();
  // Copies a build of the stand-in to path 1 (<drive root>/EZForecourt) or path 2
  // (<root>/Interface) as EZClient.so.
  void InstalarBiblioteca(const std::filesystem::path& build, int caminho = 2);
  // Writes the stand-in's script.
  void Roteiro(const std::string& texto);
  // The calls the stand-in received, one line each ("GetTankByOrdinal 1"), and forgetting them.
  std::vector<std::string> Chamadas() const;
  void EsquecerChamadas();
  // Gauge configuration of an EZ station: protocol, log, business unit, host and delivery switch.
  void ConfigurarEz(const std::string& lerDescarga = "NO", const std::string& ip = "127.0.0.1");

private:
  std::optional<VariavelAmbiente> unidade_;
  std::optional<VariavelAmbiente> roteiro_;
  std::optional<VariavelAmbiente> registro_;
};

} // namespace sondex::testing
