// A scripted link for reader tests: each request must be the next one of the script, and its
// reply becomes readable; plus the reader of recorded gauge traces.
#include "support/EnlaceRoteirizado.h"

#include "platform/Exception.h"
#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace sondex::testing {

std::string Desescapar(std::string_view texto) {
  std::string bytes;
  for (std::size_t i = 0; i < texto.size(); ++i) {
    // A doubled backslash becomes one backslash byte; a lone backslash that does not start "\xNN"
    // is kept as it is.
    if (texto[i] == '\\' && i + 1 < texto.size() && texto[i + 1] == '\\') {
      bytes += '\\';
      ++i;
    } else if (texto[i] == '\\' && i + 3 < texto.size() && texto[i + 1] == 'x') {
      // The two characters after "\x" are read as hex, and i += 3 plus the loop's ++i skips all
      // four, so "\x41" becomes the single byte 0x41.
      bytes += static_cast<char>(std::stoi(std::string(texto.substr(i + 2, 2)), nullptr, 16));
      i += 3;
    } else {
      bytes += texto[i];
    }
  }
  return bytes;
}

std::string Escapar(std::string_view bytes) {
  std::string texto;
  for (const char c : bytes) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '\\') {
      texto += "\\\\";
    } else if (u < 0x20 || u > 0x7E) {
      static constexpr char kHex[] = "0123456789ABCDEF";
      texto += "\\x";
      // High nibble then low nibble, so byte 0xC3 is written "\xC3", which Desescapar turns back
      // into the same byte.
      texto += kHex[u >> 4];
      texto += kHex[u & 0xF];
    } else {
      texto += c;
    }
  }
  return texto;
}

Roteiro LerRoteiro(const std::filesystem::path& arquivo) {
  Roteiro roteiro;
  std::ifstream entrada(arquivo);
  // The check is not fatal: a missing file fails the test and yields an empty trace.
  EXPECT_TRUE(entrada.good()) << "trace not found: " << arquivo;
  std::string linha;
  while (std::getline(entrada, linha)) {
    if (!linha.empty() && linha.back() == '\r') {
      linha.pop_back();
    }
    if (linha.empty()) {
      continue;
    }
    if (linha[0] == '#') {
      const auto doisPontos = linha.find(':');
      if (doisPontos != std::string::npos) {
        std::string valor = linha.substr(doisPontos + 1);
        valor.erase(0, std::min(valor.find_first_not_of(' '), valor.size()));
        // The name runs from after the "# " prefix up to the colon. Leading spaces are dropped
        // from the value, and the std::min makes an all-space value empty.
        roteiro.Cabecalho[linha.substr(2, doisPontos - 2)] = valor;
      }
    } else if (linha.rfind("> ", 0) == 0) {
      roteiro.Passos.push_back({Desescapar(linha.substr(2)), {}});
    } else if (linha == "<|" && !roteiro.Passos.empty()) {
      roteiro.Passos.back().Depois.emplace_back();
    } else if (linha.rfind("< ", 0) == 0 && !roteiro.Passos.empty()) {
      // Reply lines go to the reply until a "<|" line opens a part, then to the newest part: "<
      // A", "<|", "< B" give reply "A" and Depois {"B"}.
      PassoRoteiro& passo = roteiro.Passos.back();
      (passo.Depois.empty() ? passo.Resposta : passo.Depois.back()) += Desescapar(linha.substr(2));
    } else {
      ADD_FAILURE() << arquivo << ": malformed trace line: " << linha;
    }
  }
  return roteiro;
}

void EnlaceRoteirizado::Enviar(std::string_view bytes) {
  if (FalharEnvio) {
    throw EInOutError("write failed");
  }
  // Recorded even when the request is wrong, so a test can see what was sent; a failed write
  // records nothing.
  enviados_.emplace_back(bytes);
  if (proximo_ >= passos_.size()) {
    ADD_FAILURE() << "unexpected request " << Escapar(bytes) << " after the script ended";
    return;
  }
  const PassoRoteiro& passo = passos_[proximo_];
  if (passo.Pedido != bytes) {
    ADD_FAILURE() << "request " << Escapar(bytes) << " where the script has "
                  << Escapar(passo.Pedido);
    return;
  }
  // The script advances only on a match, so after a wrong request the same step is still expected.
  ++proximo_;
  // The reply joins whatever is still unread; each later part is a read of its own.
  if (!pendente_.empty()) {
    pendente_.back() += passo.Resposta;
  } else if (!passo.Resposta.empty() || !passo.Depois.empty()) {
    // An empty reply followed by parts is queued as an empty part, so the first read finds
    // nothing. With neither reply nor parts, nothing is queued.
    pendente_.push_back(passo.Resposta);
  }
  pendente_.insert(pendente_.end(), passo.Depois.begin(), passo.Depois.end());
}

std::string EnlaceRoteirizado::Receber(std::size_t maximo) {
  if (FalharLeitura) {
    throw EInOutError("read failed");
  }
  if (pendente_.empty()) {
    return {};
  }
  std::string& primeira = pendente_.front();
  std::string parte = primeira.substr(0, maximo);
  // A read never crosses into the next part: with front "ABCDE" and maximo 3 it gets "ABC", and
  // the next read gets only "DE".
  primeira.erase(0, parte.size());
  if (primeira.empty()) {
    pendente_.pop_front();
  }
  return parte;
}

void EnlaceRoteirizado::LimparBuffers() {
  ++limpezas_;
  pendente_.clear();
}

void EnlaceEmprestado::Open() {
  enlace_.Port = Port;
  enlace_.BaudRate = BaudRate;
  enlace_.CustomBaudRate = CustomBaudRate;
  enlace_.DataBits = DataBits;
  enlace_.StopBits = StopBits;
  enlace_.Parity = Parity;
  enlace_.FlowControl = FlowControl;
  // The settings given to this wrapper are copied first, so the borrowed link opens with them.
  enlace_.Open();
}

} // namespace sondex::testing
