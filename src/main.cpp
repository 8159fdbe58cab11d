// Entry of the SondexWeb executable: picks the run mode from the first argument.
#include <cstdio>

int main(int argc, char** argv) {
  (void)argc;
  (void)argv;
  std::fputs("SondexWeb: the run modes are not part of this build yet.\n", stderr);
  return 1;
}
