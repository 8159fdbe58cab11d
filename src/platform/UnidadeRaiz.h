// The root of the station's system drive, where vendor software installs itself ("C:\").
#pragma once

#include <filesystem>

namespace sondex {

// Env TALVORA_DRIVE_ROOT, default "/": what a path written from the drive's root ("\EZForecourt\")
// is relative to.
std::filesystem::path RaizUnidade();

} // namespace sondex
