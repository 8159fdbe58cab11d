// The serial transport: a pseudo-terminal whose slave side a client opens as its serial port; its
// master side is a byte stream the family module answers.
#pragma once

#include "Atendente.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnull-dereference"
#include <asio/io_context.hpp>
#include <asio/posix/stream_descriptor.hpp>
#pragma GCC diagnostic pop

#include <memory>
#include <string>

namespace sondex::gauge_sim {

class TransporteSerial {
public:
  TransporteSerial(asio::io_context& contexto, Atendente& atendente)
      : contexto_(contexto), atendente_(atendente) {}
  ~TransporteSerial() { Fechar(); }
  TransporteSerial(const TransporteSerial&) = delete;
  TransporteSerial& operator=(const TransporteSerial&) = delete;

  // Creates the pseudo-terminal and returns the device path a client opens as its serial port.
  // Throws std::system_error.
  std::string Abrir();
  bool Aberto() const { return mestre_ != nullptr; }
  // Starts serving the line on the context's thread.
  void Iniciar();
  // Closes both sides; once the context no longer runs.
  void Fechar();

private:
  asio::io_context& contexto_;
  Atendente& atendente_;
  std::unique_ptr<asio::posix::stream_descriptor> mestre_;
  int escravo_ = -1;
};

} // namespace sondex::gauge_sim
