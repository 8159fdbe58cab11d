// Pictures of the windows for the documentation.
#pragma once

#include <filesystem>

namespace sondex::testing {

// Draws every page of the windows offscreen into PNG files in the folder; 0 when all were
// written.
int GerarCapturas(const std::filesystem::path& pasta);

} // namespace sondex::testing
