// TClientSocket: the data module's blocking TCP client socket component and its event log lines.
#include "reading/ClientSocket.h"

#include "platform/Log.h"

namespace sondex {
namespace {

// The event lines must never turn a teardown into a failure.
void LogarEvento(std::string_view linha) noexcept {
  // Every exception is swallowed, so the noexcept Close and the destructor cannot end in
  // std::terminate because of a log failure.
  try {
    GravarLog(linha);
  } catch (...) {
  }
}

} // namespace

TClientSocket::~TClientSocket() {
  // Destroying the object closes an open connection and writes its "Socket  Disconnect" line.
  Close();
}

void TClientSocket::SetActive(bool ativo) {
  // Setting the current state returns before any log line, so an open socket is never reconnected.
  if (ativo == Active()) {
    return;
  }
  if (!ativo) {
    Close();
    return;
  }
  LogarEvento("Socket  Connecting");
  // When Conectar throws, "Socket  Connect" is never written and the failed attempt leaves only
  // "Socket  Connecting".
  cliente_.Conectar(Host.empty() ? Address : Host, Port, ConnectTimeoutMs);
  LogarEvento("Socket  Connect");
}

void TClientSocket::Close() noexcept {
  if (Active()) {
    cliente_.Fechar();
    LogarEvento("Socket  Disconnect");
  }
}

void TClientSocket::SendText(std::string_view texto) {
  // The state is taken before the send because a failed send closes the connection. Comparing
  // before and after logs the disconnect only when this call ended an open link, and then the
  // error is rethrown.
  const bool estavaAtivo = Active();
  try {
    cliente_.Enviar(texto);
  } catch (...) {
    if (estavaAtivo && !Active()) {
      LogarEvento("Socket  Disconnect");
    }
    throw;
  }
}

std::string TClientSocket::ReceiveText(std::size_t maximo) {
  return ReceiveText(maximo, ReadTimeoutMs);
}

std::string TClientSocket::ReceberAte(std::size_t maximo, int esperaMs) {
  return ReceiveText(maximo, esperaMs);
}

std::string TClientSocket::ReceiveText(std::size_t maximo, int esperaMs) {
  const bool estavaAtivo = Active();
  try {
    // A peer close returns the earlier bytes without throwing but leaves the link inactive, so the
    // same check runs on both the normal path and the error path.
    std::string texto = cliente_.Receber(maximo, esperaMs, ReadIntervalMs);
    if (estavaAtivo && !Active()) {
      LogarEvento("Socket  Disconnect");
    }
    return texto;
  } catch (...) {
    if (estavaAtivo && !Active()) {
      LogarEvento("Socket  Disconnect");
    }
    throw;
  }
}

void TClientSocket::LimparBuffers() {
  const bool estavaAtivo = Active();
  // The same before and after check as the reads, so a link that is found closed gets its
  // disconnect line.
  cliente_.Descartar();
  if (estavaAtivo && !Active()) {
    LogarEvento("Socket  Disconnect");
  }
}

} // namespace sondex
