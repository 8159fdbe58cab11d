// Ending processes by name for real (no test hook), and the process name of an executable path.
#include "platform/Processes.h"

#include "support/ChildProcess.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace sondex {
namespace {

// A copy of /bin/sleep under a name no other process has, in a folder removed afterwards.
class AlvoUnico {
public:
  // The folder is named after the target name plus "-pasta", and the program is copied in under
  // the bare name, so processes started from it carry that name.
  explicit AlvoUnico(const std::string& nome)
      : pasta_(std::filesystem::temp_directory_path() / (nome + "-pasta")), nome_(nome) {
    std::filesystem::create_directories(pasta_);
    // overwrite_existing lets a copy already in the folder under the same name be replaced instead
    // of failing.
    std::filesystem::copy_file("/bin/sleep", Programa(),
                               std::filesystem::copy_options::overwrite_existing);
  }
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  ~AlvoUnico() {
    std::error_code erro;
    std::filesystem::remove_all(pasta_, erro);
  }
  const std::string& Nome() const { return nome_; }
  std::filesystem::path Programa() const { return pasta_ / nome_; }
  // Each call starts the copy sleeping for 300 seconds with an empty environment map, writing its
  // output to the given file in the folder; it keeps running until something ends it.
  std::unique_ptr<testing::ChildProcess> Iniciar(const char* saida) const {
    return std::make_unique<testing::ChildProcess>(
        std::vector<std::string>{Programa().string(), "300"}, std::map<std::string, std::string>{},
        pasta_ / saida);
  }

private:
  std::filesystem::path pasta_;
  std::string nome_;
};

TEST(TerminarProcessosPorNome, EndsEveryProcessOfTheNameAndReturnsWhenTheCallerIsNotOne) {
  // Clearing the termination hook makes TerminarProcessosPorNome send real signals.
  DefinirGanchoTerminacao({});
  // The test's own pid is in the name, so two runs at once look for different targets.
  const AlvoUnico alvo("sondex-alvo-" + std::to_string(getpid()));
  auto primeiro = alvo.Iniciar("a.txt");
  auto segundo = alvo.Iniciar("b.txt");
  std::vector<std::string> falhas;
  TerminarProcessosPorNome(alvo.Nome(), [&](const std::string& m) { falhas.push_back(m); });
  // Both targets are expected to have died of SIGKILL within 10 seconds.
  EXPECT_EQ(primeiro->Aguardar(10000), -SIGKILL);
  EXPECT_EQ(segundo->Aguardar(10000), -SIGKILL);
  // The streamed message is evaluated only when the expectation fails, so front() is reached only
  // when falhas is not empty.
  EXPECT_TRUE(falhas.empty()) << falhas.front();
}

TEST(TerminarProcessosPorNome, AProcessOfAnotherUserIsFoundAndItsFailureReported) {
  // Only root can switch the forked child to another user.
  if (geteuid() != 0) {
    GTEST_SKIP() << "the walk must run as another user than the targets' owner (root)";
  }
  DefinirGanchoTerminacao({});
  // Short enough for the name anyone can read (15 characters).
  const AlvoUnico alvo("sdx-e-" + std::to_string(getpid()));
  auto primeiro = alvo.Iniciar("a.txt");
  auto segundo = alvo.Iniciar("b.txt");
  // The child reports its failure messages through this pipe, because its own expectations would
  // not reach the parent's test.
  int canal[2];
  ASSERT_EQ(pipe(canal), 0);
  const pid_t filho = fork();
  ASSERT_GE(filho, 0);
  if (filho == 0) {
    // As nobody: the targets' executable links cannot be read and they cannot be signalled.
    close(canal[0]);
    // The group is dropped before the user, since once setuid has given up root the process can no
    // longer change its group.
    if (setgid(65534) != 0 || setuid(65534) != 0) {
      // Exit codes 100 (could not change user) and 101 (short write) tell the parent's status
      // check why the child failed; _exit skips the test framework's exit handlers in the forked
      // copy.
      _exit(100);
    }
    std::string falhas;
    TerminarProcessosPorNome(alvo.Nome(), [&](const std::string& m) { falhas += m + "\n"; });
    const ssize_t escrito = write(canal[1], falhas.data(), falhas.size());
    _exit(escrito == static_cast<ssize_t>(falhas.size()) ? 0 : 101);
  }
  // Closing the parent's write end lets read return 0 once the child has exited.
  close(canal[1]);
  std::string falhas;
  char bloco[512];
  // The pipe is drained before waitpid, so a child with many reports never blocks on a full pipe
  // while the parent waits for it.
  for (ssize_t n; (n = read(canal[0], bloco, sizeof bloco)) > 0;) {
    falhas.append(bloco, static_cast<std::size_t>(n));
  }
  close(canal[0]);
  int status = 0;
  // Every stage must have succeeded, or the report check below would pass vacuously.
  ASSERT_EQ(waitpid(filho, &status, 0), filho);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);
  // One report per process, and the walk went on to the second one.
  for (const auto* processo : {primeiro.get(), segundo.get()}) {
    // Each report has the form "Erro ao finalizar o processo <pid>: " followed by the text for
    // EPERM.
    EXPECT_NE(falhas.find("Erro ao finalizar o processo " + std::to_string(processo->Pid()) + ": " +
                          std::strerror(EPERM)),
              std::string::npos)
        << falhas;
  }
  // Aguardar(0) returning nothing means the process is still alive: the refused signals left both
  // targets running.
  EXPECT_EQ(primeiro->Aguardar(0), std::nullopt);
  EXPECT_EQ(segundo->Aguardar(0), std::nullopt);
}

// Either separator ends a folder, and only a trailing ".exe" in any letter case is dropped, so
// "SondexWeb.v2.exe" keeps ".v2" and "script.sh" keeps its suffix.
TEST(NomeProcesso, TakesTheFileNameOfEitherSpellingWithoutExe) {
  struct Caso {
    const char* executavel;
    const char* nome;
  } casos[] = {
      {"C:\\TALVORA\\Services\\traviaSondexWeb\\SondexWeb.exe", "SondexWeb"},
      {"C:\\Talvora\\Services\\Outro", "Outro"},
      {"/opt/talvora/Services/traviaSondexWeb/SondexWeb", "SondexWeb"},
      {"SondexWeb.EXE", "SondexWeb"},
      {"SondexWeb", "SondexWeb"},
      {"c:/misturado\\pasta/Outro.exe", "Outro"},
      {"SondexWeb.v2.exe", "SondexWeb.v2"},
      {"script.sh", "script.sh"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(NomeProcesso(c.executavel), c.nome) << c.executavel;
  }
}

} // namespace
} // namespace sondex
