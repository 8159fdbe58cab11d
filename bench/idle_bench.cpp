// Resident memory and CPU time of a running process over a window: the figures of the service
// while it waits between scheduled readings. Usage: idle_bench <pid> [seconds]
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// Linux reports process times in USER_HZ, 100 per second on every architecture's ABI.
constexpr double kTicksPorSegundo = 100.0;
constexpr long kLimiteResidenteKb = 10 * 1024;
constexpr double kLimiteCpuPercentual = 0.1;

struct Amostra {
  bool Valida = false;
  long ResidenteKb = 0;
  long PicoKb = 0;
  long AnonimoKb = 0;  // private memory of the process
  long ArquivosKb = 0; // pages of mapped files, shared with other processes using the same files
  double CpuSegundos = 0;
};

long CampoKb(const std::string& status, const std::string& nome) {
  const auto p = status.find(nome + ":");
  if (p == std::string::npos) {
    return -1;
  }
  return std::stol(status.substr(p + nome.size() + 1));
}

Amostra Ler(const std::string& pid) {
  Amostra a;
  std::ifstream status("/proc/" + pid + "/status");
  std::ifstream stat("/proc/" + pid + "/stat");
  if (!status || !stat) {
    return a;
  }
  std::stringstream ss;
  ss << status.rdbuf();
  a.ResidenteKb = CampoKb(ss.str(), "VmRSS");
  a.PicoKb = CampoKb(ss.str(), "VmHWM");
  a.AnonimoKb = CampoKb(ss.str(), "RssAnon");
  a.ArquivosKb = CampoKb(ss.str(), "RssFile");
  std::string linha;
  std::getline(stat, linha);
  // Fields after the command name, which is in parentheses and may hold blanks: state is the
  // first, utime the 12th and stime the 13th.
  std::istringstream campos(linha.substr(linha.rfind(')') + 2));
  std::vector<std::string> c;
  for (std::string t; campos >> t;) {
    c.push_back(t);
  }
  if (c.size() < 13) {
    return a;
  }
  a.CpuSegundos = (std::stod(c[11]) + std::stod(c[12])) / kTicksPorSegundo;
  a.Valida = true;
  return a;
}

// Proportional set size: each shared page counted as its share among the processes using it.
long PssKb(const std::string& pid) {
  std::ifstream rollup("/proc/" + pid + "/smaps_rollup");
  for (std::string linha; std::getline(rollup, linha);) {
    if (linha.rfind("Pss:", 0) == 0) {
      return std::stol(linha.substr(4));
    }
  }
  return -1;
}

// Resident kB by mapped file (anonymous memory under its own label), largest first.
std::vector<std::pair<long, std::string>> ResidentePorMapeamento(const std::string& pid) {
  std::ifstream smaps("/proc/" + pid + "/smaps");
  std::map<std::string, long> soma;
  std::string atual;
  for (std::string linha; std::getline(smaps, linha);) {
    if (!linha.empty() && std::isxdigit(static_cast<unsigned char>(linha[0])) &&
        linha.find('-') < linha.find(' ')) {
      std::istringstream in(linha);
      std::string campo;
      for (int i = 0; i < 5; ++i) {
        in >> campo;
      }
      std::getline(in >> std::ws, atual);
      if (atual.empty()) {
        atual = "[anonymous]";
      }
    } else if (linha.rfind("Rss:", 0) == 0) {
      soma[atual] += std::stol(linha.substr(4));
    }
  }
  std::vector<std::pair<long, std::string>> lista;
  for (const auto& [nome, kb] : soma) {
    lista.emplace_back(kb, nome);
  }
  std::sort(lista.rbegin(), lista.rend());
  return lista;
}

} // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <pid> [seconds]\n", argv[0]);
    return 2;
  }
  const std::string pid = argv[1];
  const int segundos = argc > 2 ? std::stoi(argv[2]) : 60;

  const Amostra inicio = Ler(pid);
  const auto t0 = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(std::chrono::seconds(segundos));
  const Amostra fim = Ler(pid);
  const double decorridos =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  if (!inicio.Valida || !fim.Valida) {
    std::fprintf(stderr, "process %s is gone\n", pid.c_str());
    return 1;
  }

  const double cpu = fim.CpuSegundos - inicio.CpuSegundos;
  const double percentual = 100.0 * cpu / decorridos;
  std::printf("window:           %.1f s\n", decorridos);
  std::printf("resident (VmRSS): %ld kB (%.2f MB)\n", fim.ResidenteKb, fim.ResidenteKb / 1024.0);
  std::printf("peak (VmHWM):     %ld kB (%.2f MB)\n", fim.PicoKb, fim.PicoKb / 1024.0);
  std::printf("  of which private (RssAnon): %ld kB, mapped files (RssFile): %ld kB\n",
              fim.AnonimoKb, fim.ArquivosKb);
  std::printf("proportional (Pss): %ld kB\n", PssKb(pid));
  std::printf("CPU in window:    %.2f s = %.3f %% of one core (%.2f s since start)\n", cpu,
              percentual, fim.CpuSegundos);
  const bool memoriaOk = fim.ResidenteKb < kLimiteResidenteKb;
  const bool cpuOk = percentual < kLimiteCpuPercentual;
  std::printf("target resident < 10 MB: %s\n", memoriaOk ? "met" : "MISSED");
  std::printf("target CPU < 0.1 %% of one core: %s\n", cpuOk ? "met" : "MISSED");
  std::printf("largest resident mappings:\n");
  const auto mapeamentos = ResidentePorMapeamento(pid);
  for (std::size_t i = 0; i < mapeamentos.size() && i < 12; ++i) {
    std::printf("  %7ld kB  %s\n", mapeamentos[i].first, mapeamentos[i].second.c_str());
  }
  return 0;
}
