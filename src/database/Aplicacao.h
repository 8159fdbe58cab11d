// TAplicacao: the process-wide application record (version data and the current start row), and
// the program's command line.
#pragma once

#include <string>
#include <vector>

namespace sondex {

// The executable's version data.
struct TEXEVersionData {
  std::string CompanyName;
  std::string FileDescription;
  std::string FileVersion;
  std::string InternalName;
  std::string LegalCopyright;
  std::string LegalTrademarks;
  std::string OriginalFileName;
  std::string ProductName;
  std::string ProductVersion;
  std::string Comments;
  std::string PrivateBuild;
  std::string SpecialBuild;
};

// How message boxes are shown; this program uses tpWindows.
enum class TipoControleMensagem { tpWindows, tpSistema, tpTouch, tpTimeTouch };

// The version of this program, whatever the version data says.
inline constexpr const char* kVersaoSistema = "25.02.1.2";

// The version data built into the executable (the build's constants).
TEXEVersionData GetEXEVersionData();

// GetEXEVersionData() with FileVersion := "25.02.1.2" and InternalName := the executable's file
// name with every ".exe" removed.
TEXEVersionData VersaoAplicacao();

class TAplicacao {
public:
  int CodigoRegistroSistema = 0; // key of the current sistema_registro row, 0 while none
  TEXEVersionData AppDef;
  TipoControleMensagem ControleMensagem = TipoControleMensagem::tpWindows;
};

// The process-wide record; nullptr until InicializarSistema (or CriarAplicacao) made it.
TAplicacao* Aplicacao();
// Creates the record when there is none and returns it.
TAplicacao& CriarAplicacao();
// Frees the record (process end, tests).
void LiberarAplicacao();

// The program's command-line arguments after the program name (set by main).
void DefinirArgumentosLinhaComando(std::vector<std::string> argumentos);
std::vector<std::string> ArgumentosLinhaComando();

} // namespace sondex
