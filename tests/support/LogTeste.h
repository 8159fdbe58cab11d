// Reading the logs back in tests: the messages of the diagnostic log, timestamps stripped.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sondex::testing {

// The messages of a log text: each "yyyy-mm-dd hh:nn:ss.zzz message" CR LF line without its
// timestamp and line end.
std::vector<std::string> MensagensDeLog(std::string_view texto);

// Every file under the folder, recursively, in name order (hour files sort by time); none when the
// folder does not exist.
std::vector<std::filesystem::path> ArquivosDeLog(const std::filesystem::path& pasta);

// The messages of every diagnostic log line under the folder (default: the current TALVORA_ROOT's
// LOG/TraviaSondex), in order.
std::vector<std::string> MensagensDiagnostico(const std::filesystem::path& pasta = {});

} // namespace sondex::testing
