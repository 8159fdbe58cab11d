// Ending processes by executable name, with a seam through which tests observe a restart instead.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace sondex {

// File name of the running executable (e.g. "SondexWeb").
std::string NomeArquivoExecutavel();

// Full path of the running executable.
std::string CaminhoExecutavel();

// The name a process of this executable runs under, from a path in Windows or local spelling:
// the part after the last "\\" or "/", without a Windows ".exe" (programs have no suffix here).
// "C:\\Talvora\\SondexWeb.exe" and "/opt/talvora/SondexWeb" both give "SondexWeb".
std::string NomeProcesso(std::string_view executavel);

// Ends every running process whose executable file name equals nome: the others first, then,
// when it matches, the calling process (with the exit status given; this call does not return
// then). A process
// whose executable cannot be inspected (another user's) is matched by its short name instead, so
// a failure to end it is not silent. A failure to end one process is reported to aoFalhar and
// the walk goes on.
//
// When a test hook is installed, nothing is ended: the hook is called with the name instead
// (it normally throws ProcessRestartRequested to unwind the caller).
void TerminarProcessosPorNome(const std::string& nome,
                              const std::function<void(const std::string&)>& aoFalhar,
                              int statusProprio = 1);

using GanchoTerminacao = std::function<void(const std::string& nome)>;
// Installs the test hook; an empty function restores the real behaviour.
void DefinirGanchoTerminacao(GanchoTerminacao gancho);

} // namespace sondex
