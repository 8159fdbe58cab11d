// The MEDTEST family: the reading thread's own device, the measurement order, the block polling
// and the reader.
#include "gauges/Familias.h"
#include "gauges/MedTestProtocolo.h"
#include "gauges/NumeroTanque.h"
#include "platform/ConfiguracaoVeeder.h"
#include "platform/Exception.h"
#include "platform/Log.h"
#include "reading/LoteTanques.h"

#include <algorithm>

namespace sondex {
namespace {

// The gauge measures every tank before it has data to give.
constexpr std::int64_t kEsperaMedidaMs = 180000;
constexpr std::int64_t kEsperaBlocoMs = 2000;

std::string_view Bytes(const TBlocoMedTest& bloco) {
  return {reinterpret_cast<const char*>(bloco.data()), bloco.size()};
}

// Switches the device off however the cycle ends.
class DesativarAoSair {
public:
  explicit DesativarAoSair(TConexaoMedTest& medidor) : medidor_(medidor) {}
  ~DesativarAoSair() { medidor_.Desativar(); }
  DesativarAoSair(const DesativarAoSair&) = delete;
  DesativarAoSair& operator=(const DesativarAoSair&) = delete;

private:
  TConexaoMedTest& medidor_;
};

} // namespace

TConexaoMedTest::TConexaoMedTest(std::unique_ptr<TEnlaceSerial> dispositivo)
    : vComPort_(std::move(dispositivo)) {}

void TConexaoMedTest::AbrePortaComMedTest(const TIniFile& ini) {
  const std::string nome =
      ini.ReadString(veeder_ini::kConfiguracao, veeder_ini::kPorta, veeder_ini::kPortaPadrao);
  TEnlaceSerial& porta = *vComPort_;
  porta.Fechar();
  porta.Port = nome;
  porta.BaudRate = TBaudRate::br9600;
  porta.DataBits = TDataBits::dbEight;
  porta.StopBits = TStopBits::sbOneStopBit;
  porta.Parity = TComParity{};
  porta.FlowControl = TComFlowControl{};
  try {
    porta.Open();
  } catch (const Exception&) {
    const std::string linha = "Erro ao Abrir Porta serial:" + nome;
    GravarLog(linha);
    ReiniciaProcesso();
    throw EInOutError(linha);
  }
}

void TConexaoMedTest::EnviarSendBuf(std::uint8_t comando) {
  Send_Buf = PedidoMedTest(comando);
  vComPort_->Enviar(Bytes(Send_Buf));
}

std::size_t TConexaoMedTest::ReceberRecBuf() {
  Rec_Buf.fill(0);
  std::size_t recebidos = 0;
  // A block may come in more than one read; a read that brings nothing ends it.
  while (recebidos < Rec_Buf.size()) {
    const std::string parte = vComPort_->Receber(Rec_Buf.size() - recebidos);
    if (parte.empty()) {
      break;
    }
    const std::size_t n = std::min(parte.size(), Rec_Buf.size() - recebidos);
    std::copy_n(parte.begin(), n, Rec_Buf.begin() + static_cast<std::ptrdiff_t>(recebidos));
    recebidos += n;
  }
  return recebidos;
}

void TConexaoMedTest::SolicitaMedidaMedTeste(TRelogio& relogio) {
  try {
    EnviarSendBuf(kPedidoMedidaMedTest);
    GravarLog("Medida solicitada, aguarde 3 min");
    relogio.Dormir(kEsperaMedidaMs);
    // Whatever the gauge says to the order is not used.
    ReceberRecBuf();
  } catch (const Exception& erro) {
    GravarLog(erro.Message());
  }
}

std::optional<TBlocoMedTest> TConexaoMedTest::getDadosMEDTEST(TRelogio& relogio,
                                                              int& pedidosRestantes) {
  std::optional<TBlocoMedTest> resultado;
  try {
    while (pedidosRestantes > 0) {
      --pedidosRestantes;
      EnviarSendBuf(kPedidoBlocoMedTest);
      relogio.Dormir(kEsperaBlocoMs);
      if (ReceberRecBuf() < Rec_Buf.size()) {
        break;
      }
      GravarLog(TextoBlocoMedTest(Rec_Buf));
      if (BlocoMedTestAceito(Rec_Buf)) {
        resultado = Rec_Buf;
        break;
      }
    }
  } catch (const Exception& erro) {
    GravarLog(erro.Message());
    resultado.reset();
  }
  GravarLog(resultado ? TextoBlocoMedTest(*resultado) : std::string());
  return resultado;
}

TConexaoMedTest& ConexaoMedTest(std::unique_ptr<TConexaoMedidor>& conexao) {
  if (auto* medidor = dynamic_cast<TConexaoMedTest*>(conexao.get())) {
    return *medidor;
  }
  auto novo = std::make_unique<TConexaoMedTest>(std::make_unique<TComPort>());
  TConexaoMedTest& medidor = *novo;
  conexao = std::move(novo);
  return medidor;
}

void LeituraTanquesMEDTEST(TContextoLeitura& contexto) {
  GravarLog("Leitura de Tanques MEDTEST");
  TConexaoMedTest& medidor = ConexaoMedTest(contexto.conexao);
  medidor.AbrePortaComMedTest(contexto.ini);
  const DesativarAoSair desativar(medidor);
  medidor.SolicitaMedidaMedTeste(contexto.relogio);

  TLoteTanques lote(contexto);
  // The first block of each type counts; later ones of a type already kept are ignored.
  TBlocosMedTest blocos;
  int pedidosRestantes = kMaximoPedidosBlocoMedTest;
  while (const std::optional<TBlocoMedTest> bloco =
             medidor.getDadosMEDTEST(contexto.relogio, pedidosRestantes)) {
    blocos.Guardar(*bloco);
  }
  lote.LerTanques(
      [&](const TTanqueMedidor& tanque) {
        const std::optional<std::int32_t> valor = blocos.Valor(StrToInt(tanque.medidor));
        // A tank outside the table, one whose block never came and a value below 1 alike.
        if (!valor || *valor < 1) {
          return TLeituraTanque::Inexistente();
        }
        return TLeituraTanque::Medida(*valor);
      },
      false);
  lote.Enviar(false);
}

const TFamiliaMedidor kFamiliaMedTest{"MEDTEST", nullptr, &LeituraTanquesMEDTEST};

} // namespace sondex
