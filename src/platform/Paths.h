// Maps the station's Windows-style paths onto one canonical folder tree under TALVORA_ROOT.
#pragma once

#include <filesystem>
#include <string_view>

namespace sondex {

// Root of the station tree: env TALVORA_ROOT, default /opt/talvora.
std::filesystem::path RaizTalvora();
// The same as text, without building a path (for callers that only compare it).
std::string_view TextoRaizTalvora();

// Maps a station path in any spelling ("C:\TALVORA\LOG\PDV\", "c:/talvora/conf/Veeder.ini",
// "Conf\veeder.ini") onto <root>/<canonical relative path>. Known folder and file names get
// their canonical spelling, also when written with their Windows suffix: "SondexWeb.exe" is
// "SondexWeb", "criabanco.bat" is "criabanco.sh", "EZClient.dll" is "EZClient.so". Other
// components are kept as written. "." components are dropped and ".." removes the component
// before it, never more than the path holds: the result is always inside the root.
std::filesystem::path CaminhoTalvora(std::string_view caminho);

// Frequently used places.
std::filesystem::path ArquivoConfiguracaoVeeder(); // Conf/veeder.ini
std::filesystem::path PastaConf();                 // Conf

} // namespace sondex
