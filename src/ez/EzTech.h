// The EZ forecourt controller family: logon through the client library, tank volumes and the
// delivery log events turned into tank entries.
#pragma once

#include "ez/EZClient.h"
#include "reading/ContextoLeitura.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace sondex {

// The thread's binding of the EZ library (its EZInterface). Released at the thread's end, it logs
// off and writes "Logoff"; replaced by a reconnection, it is released without logging off.
class TConexaoEzTech final : public TConexaoMedidor {
public:
  explicit TConexaoEzTech(std::unique_ptr<TEZClient> cliente) : EZInterface(std::move(cliente)) {}
  ~TConexaoEzTech() override;
  TConexaoEzTech(const TConexaoEzTech&) = delete;
  TConexaoEzTech& operator=(const TConexaoEzTech&) = delete;

  // A reconnection takes over: this one goes without logging off.
  void Substituida() { encerrarAoLiberar_ = false; }

  std::unique_ptr<TEZClient> EZInterface;

private:
  bool encerrarAoLiberar_ = true;
};

// Text of a library result code: the identifier, ": " and a description; empty outside -23..62
// and for 0.
std::string TextoResultadoEz(std::int32_t codigo);

// True for 0; any other code logs "        *** Error: (" code ") " and its text.
bool GoodResult(std::int32_t codigo);

// A new binding becomes the context's connection (the one before is released); when the library is
// complete, logs on to the server at host and logs "Conectado" or "Não conectado".
void ConectaNoEzTech(TContextoLeitura& contexto, const std::string& host);

// The reading: tank volumes of the back office's gauge tanks, then (LER_DESCARGA "YES") each
// delivery log event above LEITURA_ENTRADA/ULTIMO_ID as one tank entry.
void LeituraTanquesEzTech(TContextoLeitura& contexto);

// Settings of this family in the gauge configuration file.
namespace ez_ini {
inline constexpr std::string_view kUltimoId = "ULTIMO_ID";
inline constexpr int kUltimoIdPadrao = 1;
} // namespace ez_ini

} // namespace sondex
