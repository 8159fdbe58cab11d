// Runs a test under a chosen time zone (TZ), restoring the previous one afterwards.
#pragma once

#include <cstdlib>
#include <ctime>
#include <string>

namespace sondex::testing {

class FusoHorario {
public:
  explicit FusoHorario(const char* zona) {
    const char* atual = std::getenv("TZ");
    tinha_ = atual != nullptr;
    anterior_ = tinha_ ? atual : "";
    setenv("TZ", zona, 1);
    tzset();
  }
  ~FusoHorario() {
    if (tinha_) {
      setenv("TZ", anterior_.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  FusoHorario(const FusoHorario&) = delete;
  FusoHorario& operator=(const FusoHorario&) = delete;

private:
  bool tinha_ = false;
  std::string anterior_;
};

} // namespace sondex::testing
