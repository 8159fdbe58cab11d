// Entry of the window tests: one application object on the offscreen platform for every test.
#include "config/janelas/LacoQt.h"
#include "platform/MainThread.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

int main(int argc, char** argv) {
  // No display is needed: the windows draw into memory.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication aplicacao(argc, argv);
  sondex::TLacoPrincipalQt laco;
  return RUN_ALL_TESTS();
}
