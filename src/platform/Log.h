// The diagnostic and system logs and the process restart routines the engine shares.
#pragma once

#include "platform/DateTime.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace sondex {

// The diagnostic log switch: off until a reading thread sets it.
void DefinirLogAtivo(bool ativo);
bool LogAtivo();

// Appends "yyyy-mm-dd hh:nn:ss.zzz message" + CR LF to the hour's diagnostic log when the switch is
// on. Throws EInOutError when the folder or the file cannot be written.
void GravarLog(std::string_view mensagem);

// Bytes from a device as they go into a log line: CR, LF and NUL written as the visible escapes
// "\r", "\n" and "\0", every other byte as it is, so a device cannot break or forge log lines.
std::string TextoDispositivo(std::string_view bytes);

// Appends the message, accents folded, to the hour's system log of the running executable.
// Blank messages are skipped; never fails.
void GravarLogSistema(std::string_view mensagem);

// GravarLogSistema("ERRO->" + message).
void GravarErroSistema(std::string_view mensagem);

// Logs "Reinicia Processo!" to the diagnostic log and ends every process named "SondexWeb",
// this one included: with exit status 1 after a failure, 0 when the foreground run ends as it
// should. Failures to end one process are logged and the walk goes on.
void ReiniciaProcesso(bool falha = true);

// The same after a failure, for the given executable (or the running one), logging to the system
// log and swallowing every failure. The name is the file-name part of a Windows or local path,
// without
// ".exe" ("C:\\...\\SondexWeb.exe" ends the processes named "SondexWeb").
void ReiniciaProcessoSistema(std::string_view nomeExecutavel = {});

// The running executable's file name up to its first ".".
std::string NomeExecutavel();
// A file name up to its first "." ("SondexWeb.exe" gives "SondexWeb", "a.b.c" gives "a").
std::string NomeAtePrimeiroPonto(std::string_view nomeArquivo);

// The current hour's system log file of the executable "SondexWeb".
std::filesystem::path ArquivoLogSistema();

// Folds the accented letters of the system log to plain letters.
std::string DobrarAcentos(std::string_view texto);

// Names of the log files for a given instant (used by the writers and by tests).
std::filesystem::path ArquivoLogDiagnostico(TDateTime quando);
std::filesystem::path ArquivoLogSistemaDe(std::string_view executavel, TDateTime quando);
// "yyyy-mm-dd hh:nn:ss.zzz message" + CR LF.
std::string LinhaDeLog(TDateTime quando, std::string_view mensagem);
std::string LinhaDeLog(const TDateParts& quando, std::string_view mensagem);

// The executable name the restart routine ends (the product's own).
inline constexpr std::string_view kNomeProcessoSondex = "SondexWeb";

} // namespace sondex
