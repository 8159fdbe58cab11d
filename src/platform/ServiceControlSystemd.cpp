// The systemd backend of ServiceControl: a unit file plus systemctl.
#include "platform/Command.h"
#include "platform/Exception.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/ServiceControl.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace sondex {
namespace {

std::string DoAmbiente(const char* variavel, const char* padrao) {
  const char* valor = std::getenv(variavel);
  return valor != nullptr && *valor != '\0' ? valor : padrao;
}

// A value systemd takes as one word whatever it holds: quoted, with backslashes and quotes escaped
// and "%" doubled so it is not read as a specifier.
std::string Citar(std::string_view valor) {
  std::string citado = "\"";
  for (char c : valor) {
    if (c == '\\' || c == '"') {
      citado += '\\';
    } else if (c == '%') {
      citado += '%';
    }
    citado += c;
  }
  return citado + "\"";
}

class ControleSystemd final : public ServiceControl {
public:
  ControleSystemd()
      : pasta_(DoAmbiente("SONDEX_SYSTEMD_UNIT_DIR", "/etc/systemd/system")),
        systemctl_(DoAmbiente("SONDEX_SYSTEMCTL", "systemctl")) {}

  void Instalar(const DefinicaoServico& s) override {
    std::string texto;
    texto += "# " + s.nomeExibicao + "\n";
    texto += "[Unit]\n";
    texto += "Description=" + s.descricao + "\n";
    texto += "After=network-online.target postgresql.service\n";
    texto += "Wants=network-online.target\n";
    // The service must come back after every end, however often it ends in a row.
    texto += "StartLimitIntervalSec=0\n\n";
    texto += "[Service]\n";
    texto += "Type=notify\n";
    texto += "NotifyAccess=main\n";
    texto += "ExecStart=" + Citar(s.executavel) + "\n";
    if (const char* raiz = std::getenv("TALVORA_ROOT"); raiz != nullptr && *raiz != '\0') {
      texto += "Environment=" + Citar(std::string("TALVORA_ROOT=") + raiz) + "\n";
    }
    texto += "Restart=always\n";
    texto += fmt::format("RestartSec={}ms\n", s.atrasoReinicioMs);
    // A stop waits for the reading cycle in progress: the longest gauge hold (5 min), the error
    // path's minute and the idle pass fit well within this.
    texto += "TimeoutStopSec=10min\n\n";
    texto += "[Install]\n";
    texto += "WantedBy=multi-user.target\n";
    CriarPastas(pasta_);
    GravarArquivoAtomico(Unidade(s.nome), texto);
    Systemctl({"daemon-reload"});
    Systemctl({"enable", Nome(s.nome)});
  }

  void Desinstalar(const std::string& nome) override {
    if (!std::filesystem::exists(Unidade(nome))) {
      throw EOSError(fmt::format("O serviço {} não está instalado.", nome));
    }
    Systemctl({"disable", "--now", Nome(nome)});
    std::error_code erro;
    std::filesystem::remove(Unidade(nome), erro);
    if (erro) {
      throw EOSError(erro.message());
    }
    Systemctl({"daemon-reload"});
  }

  // Without --no-block systemctl would wait for the whole start (until the service says it is
  // ready) or stop; the caller polls Consultar instead.
  void Iniciar(const std::string& nome) override { Systemctl({"start", "--no-block", Nome(nome)}); }

  void Parar(const std::string& nome) override { Systemctl({"stop", "--no-block", Nome(nome)}); }

  EstadoServico Consultar(const std::string& nome) override {
    if (!std::filesystem::exists(Unidade(nome))) {
      return EstadoServico::NaoInstalado;
    }
    const ResultadoComando r =
        ExecutarComando({systemctl_, "show", "-p", "ActiveState", "--value", Nome(nome)});
    std::string estado = r.saida.substr(0, r.saida.find_first_of("\r\n"));
    if (estado == "active" || estado == "reloading") {
      return EstadoServico::Executando;
    }
    if (estado == "activating") {
      return EstadoServico::Iniciando;
    }
    if (estado == "deactivating") {
      return EstadoServico::Parando;
    }
    return EstadoServico::Parado;
  }

  void DefinirAcoesFalha(const std::string& nome, int atrasoMs) override {
    TIniFile unidade(UnidadeExistente(nome));
    unidade.WriteString("Unit", "StartLimitIntervalSec", "0");
    unidade.WriteString("Service", "Restart", "always");
    unidade.WriteString("Service", "RestartSec", fmt::format("{}ms", atrasoMs));
    Systemctl({"daemon-reload"});
  }

  void DefinirDescricao(const std::string& nome, const std::string& descricao) override {
    TIniFile unidade(UnidadeExistente(nome));
    unidade.WriteString("Unit", "Description", descricao);
    Systemctl({"daemon-reload"});
  }

private:
  static std::string Nome(const std::string& nome) { return nome + ".service"; }
  std::filesystem::path Unidade(const std::string& nome) const { return pasta_ / Nome(nome); }

  std::filesystem::path UnidadeExistente(const std::string& nome) const {
    auto arquivo = Unidade(nome);
    if (!std::filesystem::exists(arquivo)) {
      throw EOSError(fmt::format("O serviço {} não está instalado.", nome));
    }
    return arquivo;
  }

  void Systemctl(std::initializer_list<std::string> parametros) const {
    std::vector<std::string> argumentos;
    argumentos.reserve(parametros.size() + 1);
    argumentos.push_back(systemctl_);
    argumentos.insert(argumentos.end(), parametros.begin(), parametros.end());
    const ResultadoComando r = ExecutarComando(argumentos);
    if (r.codigoSaida != 0) {
      throw EOSError(
          fmt::format("{} ({}): {}", fmt::join(argumentos, " "), r.codigoSaida, r.saida));
    }
  }

  std::filesystem::path pasta_;
  std::string systemctl_;
};

} // namespace

std::unique_ptr<ServiceControl> CriarControleSystemd() {
  return std::make_unique<ControleSystemd>();
}

} // namespace sondex
