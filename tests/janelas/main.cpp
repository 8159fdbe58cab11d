// Entry of the window tests: one application object on the offscreen platform for every test.
// "--capturas <folder>" draws the windows' pages into PNG files instead (docs/).
#include "Capturas.h"
#include "config/janelas/LacoQt.h"
#include "platform/MainThread.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  // No display is needed: the windows draw into memory.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication aplicacao(argc, argv);
  sondex::TLacoPrincipalQt laco;
  if (argc == 3 && std::string(argv[1]) == "--capturas") {
    return sondex::testing::GerarCapturas(argv[2]);
  }
  return RUN_ALL_TESTS();
}
