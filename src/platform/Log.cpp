// The diagnostic and system logs and the process restart routines the engine shares.
#include "platform/Log.h"

#include "platform/Clock.h"
#include "platform/Exception.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Processes.h"

#include <fmt/format.h>

#include <atomic>
#include <cerrno>
#include <mutex>

namespace sondex {
namespace {

// Readers and writers on any thread see the switch without taking a lock.
std::atomic<bool> logAtivo{false};

// Serialises the writers of this process; each line is also one append call.
std::mutex mutexLog;

// Zero-padded folders: Month 3 gives "03", so the folders sort by date.
std::filesystem::path PastaDoDia(std::filesystem::path base, const TDateParts& p) {
  base /= fmt::format("{:04d}", p.Year);
  base /= fmt::format("{:02d}", p.Month);
  base /= fmt::format("{:02d}", p.Day);
  return base;
}

// No padding here: Hour 9 gives "9", not "09".
std::string SufixoHora(const TDateParts& p) {
  return fmt::format("{}{}{}{}", p.Year, p.Month, p.Day, p.Hour);
}

// Appends one line, creating the folder only when the file cannot be opened in it.
void Acrescentar(const std::filesystem::path& arquivo, std::string_view linha) {
  std::lock_guard lock(mutexLog);
  try {
    AcrescentarArquivo(arquivo, linha);
  } catch (const EInOutError&) {
    std::error_code erro;
    // When the folder already exists, a missing folder is not the cause, so the original error is
    // rethrown. Otherwise the folders are created and the append is tried once more; a second
    // failure propagates.
    if (std::filesystem::is_directory(arquivo.parent_path(), erro)) {
      throw;
    }
    CriarPastas(arquivo.parent_path());
    AcrescentarArquivo(arquivo, linha);
  }
}

// Writes value as exactly `digitos` decimal digits.
char* Digitos(char* destino, int valor, int digitos) {
  // Fills from the rightmost digit: valor 7 with 3 digits gives "007". Digits above the width are
  // dropped, which is why MontarLinha sends years outside 1000..9999 down the fmt path.
  for (int i = digitos - 1; i >= 0; --i) {
    destino[i] = static_cast<char>('0' + valor % 10);
    valor /= 10;
  }
  return destino + digitos;
}

// "yyyy-mm-dd hh:nn:ss.zzz message" + CR LF. The timestamp is written digit by digit: this runs
// for every line of the diagnostic log.
void MontarLinha(fmt::memory_buffer& linha, const TDateParts& p, std::string_view mensagem) {
  if (p.Year < 1000 || p.Year > 9999) {
    fmt::format_to(std::back_inserter(linha), "{}-{:02d}-{:02d} {:02d}:{:02d}:{:02d}.{:03d} {}\r\n",
                   p.Year, p.Month, p.Day, p.Hour, p.Minute, p.Second, p.MilliSecond, mensagem);
    return;
  }
  // 23 timestamp characters plus the trailing space. Every byte gets written, so no terminator is
  // needed.
  char carimbo[24];
  char* c = Digitos(carimbo, p.Year, 4);
  *c++ = '-';
  c = Digitos(c, p.Month, 2);
  *c++ = '-';
  c = Digitos(c, p.Day, 2);
  *c++ = ' ';
  c = Digitos(c, p.Hour, 2);
  *c++ = ':';
  c = Digitos(c, p.Minute, 2);
  *c++ = ':';
  c = Digitos(c, p.Second, 2);
  *c++ = '.';
  c = Digitos(c, p.MilliSecond, 3);
  *c = ' ';
  // All 24 bytes are copied, including the space set through c.
  linha.append(carimbo, carimbo + sizeof carimbo);
  linha.append(mensagem.data(), mensagem.data() + mensagem.size());
  linha.append(std::string_view("\r\n"));
}

// Accented letters and their plain forms, by position.
constexpr std::string_view kAcentuadas[] = {"à", "â", "ê", "ô", "û", "ã", "õ", "á", "é", "í", "ó",
                                            "ú", "ç", "ü", "ñ", "ý", "À", "Â", "Ê", "Ô", "Û", "Ã",
                                            "Õ", "Á", "É", "Í", "Ó", "Ú", "Ç", "Ü", "Ñ", "Ý"};
// kSimples[k] is the plain letter for kAcentuadas[k]. Both hold 32 entries, and each accented
// entry is a multi-byte UTF-8 sequence.
constexpr std::string_view kSimples = "aaeouaoaeioucunyAAEOUAOAEIOUCUNY";

} // namespace

void DefinirLogAtivo(bool ativo) {
  logAtivo.store(ativo);
}

bool LogAtivo() {
  return logAtivo.load();
}

std::string LinhaDeLog(TDateTime quando, std::string_view mensagem) {
  return LinhaDeLog(quando.Decode(), mensagem);
}

std::string LinhaDeLog(const TDateParts& p, std::string_view mensagem) {
  fmt::memory_buffer linha;
  MontarLinha(linha, p, mensagem);
  return fmt::to_string(linha);
}

std::filesystem::path ArquivoLogDiagnostico(TDateTime quando) {
  const TDateParts p = quando.Decode();
  // CaminhoTalvora drops the drive and the Talvora folder and maps LOG onto its canonical
  // spelling. The result is <root>/LOG/TraviaSondex/<yyyy>/<mm>/<dd>/TraviaSondex<suffix>.txt.
  return PastaDoDia(CaminhoTalvora("C:\\TALVORA\\LOG\\TraviaSondex\\"), p) /
         ("TraviaSondex" + SufixoHora(p) + ".txt");
}

std::filesystem::path ArquivoLogSistemaDe(std::string_view executavel, TDateTime quando) {
  const TDateParts p = quando.Decode();
  const std::string nome(executavel);
  // Each executable gets its own folder and file prefix, for example
  // <root>/LOG/<name>/<yyyy>/<mm>/<dd>/<name>_<suffix>.txt.
  return PastaDoDia(CaminhoTalvora("C:\\Talvora\\LOG\\" + nome + "\\"), p) /
         (nome + "_" + SufixoHora(p) + ".txt");
}

std::filesystem::path ArquivoLogSistema() {
  return ArquivoLogSistemaDe(kNomeProcessoSondex, Now());
}

void GravarLog(std::string_view mensagem) {
  // Returns before reading the clock, so a disabled log costs only one atomic load.
  if (!LogAtivo()) {
    return;
  }
  const TDateTime agora = Now();
  const TDateParts p = agora.Decode();
  // The file name changes once an hour: keep the last one instead of rebuilding it per line.
  struct Ultimo {
    std::string raiz;
    int hora = -1;
    int dia = 0;
    int mes = 0;
    int ano = 0;
    std::filesystem::path arquivo;
  };
  // One cache per thread, rebuilt whenever the hour, the day, the month, the year or the root text
  // differs from the last line's.
  static thread_local Ultimo ultimo;
  const std::string_view raiz = TextoRaizTalvora();
  if (p.Hour != ultimo.hora || p.Day != ultimo.dia || p.Month != ultimo.mes ||
      p.Year != ultimo.ano || raiz != ultimo.raiz) {
    ultimo =
        Ultimo{std::string(raiz), p.Hour, p.Day, p.Month, p.Year, ArquivoLogDiagnostico(agora)};
  }
  // The line is built on the stack: no allocation per line.
  fmt::memory_buffer linha;
  MontarLinha(linha, p, mensagem);
  // An EInOutError from here reaches the caller, unlike in the system log.
  Acrescentar(ultimo.arquivo, std::string_view(linha.data(), linha.size()));
}

std::string TextoDispositivo(std::string_view bytes) {
  std::string texto;
  // Each CR, LF or NUL grows to two characters, so the reserved size is only a lower bound.
  texto.reserve(bytes.size());
  for (const char c : bytes) {
    switch (c) {
    case '\r':
      texto += "\\r";
      break;
    case '\n':
      texto += "\\n";
      break;
    case '\0':
      texto += "\\0";
      break;
    default:
      texto += c;
    }
  }
  return texto;
}

std::string DobrarAcentos(std::string_view texto) {
  std::string r;
  r.reserve(texto.size());
  std::size_t i = 0;
  while (i < texto.size()) {
    bool dobrou = false;
    // Only a byte of 0x80 or above can start an entry of the table, so ASCII skips the scan. A
    // non-ASCII byte that matches nothing is copied on its own.
    if (static_cast<unsigned char>(texto[i]) >= 0x80) {
      for (std::size_t k = 0; k < std::size(kAcentuadas); ++k) {
        // substr stops at the end of the text, so a sequence cut short there matches nothing.
        if (texto.substr(i, kAcentuadas[k].size()) == kAcentuadas[k]) {
          r += kSimples[k];
          i += kAcentuadas[k].size();
          dobrou = true;
          break;
        }
      }
    }
    if (!dobrou) {
      r += texto[i++];
    }
  }
  return r;
}

void GravarLogSistema(std::string_view mensagem) {
  // An empty or all-space message gives npos and is skipped. Tabs or other whitespace count as
  // content.
  if (mensagem.find_first_not_of(' ') == std::string_view::npos) {
    return;
  }
  try {
    const TDateTime agora = Now();
    // The path and the timestamp come from the same agora, so each line lands in the file of its
    // own hour.
    Acrescentar(ArquivoLogSistemaDe(NomeExecutavel(), agora),
                LinhaDeLog(agora, DobrarAcentos(mensagem)));
  } catch (...) {
    // The system log never reports a failure.
  }
}

void GravarErroSistema(std::string_view mensagem) {
  GravarLogSistema("ERRO->" + std::string(mensagem));
}

void ReiniciaProcesso(bool falha) {
  GravarLog("Reinicia Processo!");
  // Exit status 1 after a failure and 0 otherwise. Each process that cannot be ended is reported
  // through GravarLog, and the walk continues.
  TerminarProcessosPorNome(
      std::string(kNomeProcessoSondex), [](const std::string& erro) { GravarLog(erro); },
      falha ? 1 : 0);
}

void ReiniciaProcessoSistema(std::string_view nomeExecutavel) {
  GravarLogSistema("Reinicia Processo!");
  const std::string nome =
      nomeExecutavel.empty() ? NomeArquivoExecutavel() : NomeProcesso(nomeExecutavel);
  // Failures are passed to a handler that discards them.
  TerminarProcessosPorNome(nome, [](const std::string&) {});
}

std::string NomeAtePrimeiroPonto(std::string_view nomeArquivo) {
  // Without a ".", find gives npos and the whole name is returned.
  return std::string(nomeArquivo.substr(0, nomeArquivo.find('.')));
}

std::string NomeExecutavel() {
  return NomeAtePrimeiroPonto(NomeArquivoExecutavel());
}

} // namespace sondex
