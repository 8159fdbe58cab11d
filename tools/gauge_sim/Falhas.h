// The fault switches every gauge family shares: the transports apply them to whatever the family
// module replies.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sondex::gauge_sim {

struct FalhasComuns {
  bool Silencio = false;      // never answer
  std::string Ruido;          // bytes sent before the reply
  int AtrasoMs = 0;           // wait this long before answering
  int RitmoMs = 0;            // on a byte stream, send the reply one byte every this many ms
  bool Corte = false;         // send only the start of the reply
  std::size_t CorteBytes = 0; // how much of it is sent; 0: its first half
};

// The bytes that go out for one reply: the noise, then the reply or the start of it that the cut
// leaves. Silence and delay are for the transport to honour.
std::string AplicarFalhas(const FalhasComuns& falhas, std::string_view resposta);

} // namespace sondex::gauge_sim
