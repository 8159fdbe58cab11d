// Ending processes by executable name, with a seam through which tests observe a restart instead.
#pragma once

#include <functional>
#include <string>

namespace sondex {

// File name of the running executable (e.g. "SondexWeb").
std::string NomeArquivoExecutavel();

// Full path of the running executable.
std::string CaminhoExecutavel();

// Ends every running process whose executable file name equals nome: the others first, then,
// when it matches, the calling process (exit code 0; this call does not return then). A failure
// to end one process is reported to aoFalhar and the walk goes on.
//
// When a test hook is installed, nothing is ended: the hook is called with the name instead
// (it normally throws ProcessRestartRequested to unwind the caller).
void TerminarProcessosPorNome(const std::string& nome,
                              const std::function<void(const std::string&)>& aoFalhar);

using GanchoTerminacao = std::function<void(const std::string& nome)>;
// Installs the test hook; an empty function restores the real behaviour.
void DefinirGanchoTerminacao(GanchoTerminacao gancho);

} // namespace sondex
