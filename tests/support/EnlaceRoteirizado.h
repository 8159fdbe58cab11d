// A scripted link for reader tests: each request must be the next one of the script, and its
// reply becomes readable; plus the reader of recorded gauge traces.
#pragma once

#include "reading/ClientSocket.h"
#include "reading/ComPort.h"
#include "support/LogTeste.h"

#include <cstddef>
#include <deque>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sondex::testing {

struct PassoRoteiro {
  PassoRoteiro(std::string pedido = {}, std::string resposta = {},
               std::vector<std::string> depois = {})
      : Pedido(std::move(pedido)), Resposta(std::move(resposta)), Depois(std::move(depois)) {}

  std::string Pedido;
  // What the request makes readable at once.
  std::string Resposta;
  // What comes later, one part per read after the reply has been read: a read takes at most the
  // part it reaches, and an empty part is a read that finds nothing.
  std::vector<std::string> Depois;
};

// A trace: the header lines ("# Gauge: ...") by name, and the exchanges in order.
struct Roteiro {
  std::map<std::string, std::string> Cabecalho;
  std::vector<PassoRoteiro> Passos;
};

// "\xNN" escapes (and "\\") to bytes.
std::string Desescapar(std::string_view texto);
// Bytes below 0x20, above 0x7E and "\" as escapes.
std::string Escapar(std::string_view bytes);

// Reads a trace file: "# Name: value" header lines, then ">" request and "<" reply lines (the
// reply lines of one request are joined). A "<|" line ends what one read gets: the reply lines
// after it are the next read's (none: that read finds nothing). Fails the test on a malformed
// line.
Roteiro LerRoteiro(const std::filesystem::path& arquivo);

// Replays the script. A request that is not the next expected one fails the test (and gets no
// reply). Switches make the link closed or its writes and reads fail. As a serial link, Open
// keeps the settings it was given and opens it.
class EnlaceRoteirizado final : public TEnlaceSerial {
public:
  explicit EnlaceRoteirizado(std::vector<PassoRoteiro> passos) : passos_(std::move(passos)) {}
  EnlaceRoteirizado(std::initializer_list<PassoRoteiro> passos) : passos_(passos) {}

  bool Aberto = true;
  bool FalharEnvio = false;
  bool FalharLeitura = false;

  void Open() override { Aberto = true; }
  bool Conectado() const override { return Aberto; }
  void Enviar(std::string_view bytes) override;
  std::string Receber(std::size_t maximo) override;
  // What the script has ready: a scripted reply is there at once or never.
  std::string ReceberAte(std::size_t maximo, int /*esperaMs*/) override { return Receber(maximo); }
  void LimparBuffers() override;
  void Fechar() override { Aberto = false; }

  const std::vector<std::string>& Enviados() const { return enviados_; }
  std::size_t Limpezas() const { return limpezas_; }
  // Every scripted request was made.
  bool Concluido() const { return proximo_ == passos_.size(); }

private:
  std::vector<PassoRoteiro> passos_;
  std::size_t proximo_ = 0;
  // What is readable, in the parts the script gave it.
  std::deque<std::string> pendente_;
  std::vector<std::string> enviados_;
  std::size_t limpezas_ = 0;
};

// Lends a link to code that wants to own its device (a family's own serial device): every call
// goes to the borrowed link, which must outlive this one; Open hands it the line settings first.
class EnlaceEmprestado final : public TEnlaceSerial {
public:
  explicit EnlaceEmprestado(TEnlaceSerial& enlace) : enlace_(enlace) {}

  void Open() override;
  bool Conectado() const override { return enlace_.Conectado(); }
  void Enviar(std::string_view bytes) override { enlace_.Enviar(bytes); }
  std::string Receber(std::size_t maximo) override { return enlace_.Receber(maximo); }
  std::string ReceberAte(std::size_t maximo, int esperaMs) override {
    return enlace_.ReceberAte(maximo, esperaMs);
  }
  void LimparBuffers() override { enlace_.LimparBuffers(); }
  void Fechar() override { enlace_.Fechar(); }

private:
  TEnlaceSerial& enlace_;
};

// The same script as a TCP link: activation opens it.
class RedeRoteirizada final : public TEnlaceRede {
public:
  explicit RedeRoteirizada(EnlaceRoteirizado& enlace) : enlace_(enlace) {}

  bool Active() const override { return enlace_.Aberto; }
  void SetActive(bool ativo) override { enlace_.Aberto = ativo; }
  bool Conectado() const override { return enlace_.Conectado(); }
  void Enviar(std::string_view bytes) override { enlace_.Enviar(bytes); }
  std::string Receber(std::size_t maximo) override { return enlace_.Receber(maximo); }
  std::string ReceberAte(std::size_t maximo, int esperaMs) override {
    return enlace_.ReceberAte(maximo, esperaMs);
  }
  void LimparBuffers() override { enlace_.LimparBuffers(); }
  void Fechar() override { enlace_.Fechar(); }

private:
  EnlaceRoteirizado& enlace_;
};

} // namespace sondex::testing
