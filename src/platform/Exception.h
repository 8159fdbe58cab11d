// The exception family every error of the system belongs to, and the restart signal used by tests.
#pragma once

#include <stdexcept>
#include <string>

namespace sondex {

// Base of the family. Catchers log ClassName() + " Erro: " + Message().
class Exception : public std::runtime_error {
public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
  virtual std::string ClassName() const = 0;
};

// Declares a member of the family whose class name is its own name.
// NOLINTBEGIN(bugprone-macro-parentheses): class names cannot be put in parentheses.
#define SONDEX_EXCEPTION(Name, Base)                                                               \
  class Name : public Base {                                                                       \
  public:                                                                                          \
    using Base::Base;                                                                              \
    std::string ClassName() const override { return #Name; }                                       \
  }
// NOLINTEND(bugprone-macro-parentheses)

class GeneralError : public Exception {
public:
  using Exception::Exception;
  std::string ClassName() const override { return "Exception"; }
};

SONDEX_EXCEPTION(EConvertError, Exception);
SONDEX_EXCEPTION(EInOutError, Exception);
SONDEX_EXCEPTION(ESocketError, Exception);
SONDEX_EXCEPTION(EDatabaseError, Exception);
SONDEX_EXCEPTION(EJSONException, Exception);
SONDEX_EXCEPTION(EOSError, Exception);

// The class name a log line shows for any error: the family's own, or "Exception" for errors
// raised by libraries outside the family.
inline std::string NomeClasse(const std::exception& erro) {
  if (const auto* e = dynamic_cast<const Exception*>(&erro)) {
    return e->ClassName();
  }
  return "Exception";
}

// Thrown by the restart routines when a test has asked to observe restarts instead of
// ending processes. It is deliberately outside the family so no handler of the system
// swallows it.
class ProcessRestartRequested {
public:
  explicit ProcessRestartRequested(std::string name) : executable_(std::move(name)) {}
  const std::string& Executable() const { return executable_; }

private:
  std::string executable_;
};

} // namespace sondex
