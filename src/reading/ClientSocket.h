// TClientSocket: the blocking TCP client socket of the gauge links component and its event log
// lines.
#pragma once

#include "platform/TcpClient.h"
#include "reading/Enlace.h"

#include <string>
#include <string_view>

namespace sondex {

// A TCP link a reader opens: address and port, then SetActive(true). The socket component below in
// production, a scripted link in tests.
class TEnlaceRede : public TEnlace {
public:
  std::string Address;
  std::string Host;
  int Port = 10001;

  virtual bool Active() const = 0;
  // true connects (Host when set, else Address; throws ESocketError when refused, unreachable or
  // timed out); false disconnects. Setting the current state does nothing.
  virtual void SetActive(bool ativo) = 0;
};

// Design-time settings: port 10001, inactive. Activation connects at once; its events write
// "Socket  Connecting", "Socket  Connect" and "Socket  Disconnect" to the diagnostic log.
class TClientSocket final : public TEnlaceRede {
public:
  // A connection that neither succeeds nor fails within this time is given up as failed.
  int ConnectTimeoutMs = 5000;
  // Bounded read: how long a read waits for the first byte, and for each next one. Once the first
  // bytes are in, the read takes what has arrived and does not wait for more: the readers already
  // waited "TEMPO" for the whole reply.
  int ReadTimeoutMs = 100;
  int ReadIntervalMs = 0;

  ~TClientSocket() override;

  bool Active() const override { return cliente_.Conectado(); }
  void SetActive(bool ativo) override;
  void Open() { SetActive(true); }
  void Close() noexcept;

  // Sends the text byte for byte. Throws ESocketError.
  void SendText(std::string_view texto);
  // The text that has arrived (at most maximo bytes) within the bounded read time. A peer that
  // closed the connection leaves the socket inactive ("Socket  Disconnect").
  std::string ReceiveText(std::size_t maximo = kMaximoRecepcao);
  // The same, waiting at most esperaMs for the first byte.
  std::string ReceiveText(std::size_t maximo, int esperaMs);

  bool Conectado() const override { return Active(); }
  void Enviar(std::string_view bytes) override { SendText(bytes); }
  std::string Receber(std::size_t maximo) override { return ReceiveText(maximo); }
  std::string ReceberAte(std::size_t maximo, int esperaMs) override;
  void LimparBuffers() override;
  void Fechar() override { Close(); }

  static constexpr std::size_t kMaximoRecepcao = std::size_t{64} * 1024;

private:
  TcpClient cliente_;
};

} // namespace sondex
