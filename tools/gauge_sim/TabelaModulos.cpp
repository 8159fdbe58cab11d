// The gauge families the simulator serves: one module per family, one row each in kModulos.
#include "TabelaModulos.h"

#include "modulos/MedLiq.h"
#include "modulos/MedTest.h"
#include "modulos/Nexxo.h"
#include "modulos/Nuvem.h"
#include "modulos/Rsp.h"
#include "modulos/Telemed.h"
#include "modulos/Veeder.h"

#include <array>

namespace sondex::gauge_sim {
namespace {

using CriadorModulo = std::unique_ptr<ModuloMedidor> (*)();

// One row per family: the factory of its module, defined in its file under modulos/. --family
// picks the row whose module has that name; the first row is the default.
constexpr std::array kModulos = {
    &veeder::CriarModuloVeeder,
    &nuvem::CriarModuloNKL,
    &nuvem::CriarModuloTecNivel,
    &nuvem::CriarModuloExcelBr,
    &rsp::CriarModuloRsp,
    &nexxo::CriarModuloNexxo,
    &veeder::CriarModuloVeeder,
    &telemed::CriarModuloTelemed_V1,
    &telemed::CriarModuloTelemed_V2,
    &medtest::CriarModuloMedTest,
    &medliq::CriarModuloMedLiq,
};

} // namespace

std::unique_ptr<ModuloMedidor> CriarModulo(std::string_view familia) {
  for (const CriadorModulo criar : kModulos) {
    auto modulo = criar();
    if (familia.empty() || modulo->Nome() == familia) {
      return modulo;
    }
  }
  return nullptr;
}

std::vector<std::string> NomesFamilias() {
  std::vector<std::string> nomes;
  nomes.reserve(std::size(kModulos));
  for (const CriadorModulo criar : kModulos) {
    nomes.emplace_back(criar()->Nome());
  }
  return nomes;
}

} // namespace sondex::gauge_sim
