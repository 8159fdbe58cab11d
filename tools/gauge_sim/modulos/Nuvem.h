// The gauge families read from a vendor's web service: NKL (plant list with Basic authentication),
// TecNivel (bearer token, then the device's payload) and ExcelBr (a SOAP service). Each module
// checks what a real service would check and records every request it received.
#pragma once

#include "ModuloMedidor.h"

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace sondex::gauge_sim::nuvem {

// One measured point: an NKL indicator (numero = device serial number as the service writes it,
// grupo = plant), a TecNivel device (numero = identifier) or an ExcelBr tank (numero = gauge
// address, grupo = station name).
struct PontoMedido {
  std::string numero;
  std::string grupo;
  double valor = 0;
};

// The services' own fault switches (the shared ones, delay included, are the transport's).
struct FalhasServico {
  int status = 0;            // answer every request with this HTTP status (0: none)
  bool naoJson = false;      // a body (ExcelBr: a result text) that is not JSON
  bool semMembros = false;   // the members the readers need left out
  bool valoresTexto = false; // values written as JSON strings ("8502.5")
  bool naoXml = false;       // ExcelBr: an answer that is not XML
  bool semResultado = false; // ExcelBr: an envelope without the result element
  std::string falhaSoap;     // ExcelBr: answer with a SOAP fault with this text
};

struct ConfiguracaoServico {
  std::string usuario; // the account the service accepts; both empty: any account
  std::string senha;
  std::vector<PontoMedido> pontos;
  FalhasServico falhas;
};

// A web-service module: its configuration, its fault switches and the requests it received.
class ModuloServico : public ModuloMedidor {
public:
  bool AtendeHttp() const override { return true; }
  bool LerLinha(const LinhaConfiguracao& linha) override;
  RespostaHttp AtenderHttp(const PedidoHttp& pedido) final;

  // Every request received, in order, whole (headers and body).
  std::vector<PedidoHttp> Recebidos() const;
  void DefinirFalhas(const FalhasServico& falhas);
  void DefinirPontos(std::vector<PontoMedido> pontos);
  void DefinirConta(std::string usuario, std::string senha);

protected:
  // The reply, with the configuration as it is now.
  virtual RespostaHttp Responder(const PedidoHttp& pedido, const ConfiguracaoServico& config) = 0;

private:
  mutable std::mutex mutex_;
  ConfiguracaoServico config_;
  std::vector<PedidoHttp> recebidos_;
};

std::unique_ptr<ModuloServico> CriarServicoNKL();
std::unique_ptr<ModuloServico> CriarServicoTecNivel();
std::unique_ptr<ModuloServico> CriarServicoExcelBr();

// The factories of the simulator's table.
std::unique_ptr<ModuloMedidor> CriarModuloNKL();
std::unique_ptr<ModuloMedidor> CriarModuloTecNivel();
std::unique_ptr<ModuloMedidor> CriarModuloExcelBr();

// Helpers the modules and their tests share.
std::string Base64(std::string_view texto);
// A header's value (name not case-sensitive), empty when absent.
std::string Cabecalho(const PedidoHttp& pedido, std::string_view nome);

} // namespace sondex::gauge_sim::nuvem
