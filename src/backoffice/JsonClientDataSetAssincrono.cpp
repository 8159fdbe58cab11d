// TJsonClientDataSet: opening and deleting on the connection's thread while the window's controls
// are disabled, with the completion on the main thread.
#include "backoffice/ComponentesDesabilitados.h"
#include "backoffice/JsonClientDataSet.h"
#include "backoffice/JsonConnection.h"
#include "backoffice/RestRequest.h"
#include "platform/Log.h"
#include "platform/MainThread.h"

#include <atomic>
#include <thread>

namespace sondex {
namespace {

constexpr const char* kTipoJson = "application/json";

// One asynchronous request of a dataset. The connection drops the completion of a request that
// failed in transport (or that it gave up); the cleanup then runs when the last copy of the
// completion goes: at once when that happens on the thread that started the request (the main
// thread), else handed to the main thread. So the controls never stay disabled and the counter
// comes down.
class TPedidoAssincrono {
public:
  TPedidoAssincrono(std::weak_ptr<char> vivo, std::atomic<int>& contador,
                    TComponentesDesabilitados desabilitados)
      : vivo_(std::move(vivo)), contador_(&contador), desabilitados_(std::move(desabilitados)) {
    ++*contador_;
  }
  ~TPedidoAssincrono() {
    if (concluido_.load()) {
      return;
    }
    try {
      if (std::this_thread::get_id() == criador_) {
        Restaurar(vivo_, contador_, desabilitados_);
      } else {
        TMainThread::Instancia().Queue(
            [vivo = vivo_, contador = contador_, desabilitados = desabilitados_] {
              Restaurar(vivo, contador, desabilitados);
            });
      }
    } catch (...) { // NOLINT(bugprone-empty-catch): a destructor never throws
    }
  }
  TPedidoAssincrono(const TPedidoAssincrono&) = delete;
  TPedidoAssincrono& operator=(const TPedidoAssincrono&) = delete;

  // On the main thread: lowers the counter and enables the controls again; false when the
  // dataset is gone (then nothing of it, nor of its window, may be touched).
  bool Concluir() {
    concluido_ = true;
    return Restaurar(vivo_, contador_, desabilitados_);
  }

private:
  static bool Restaurar(const std::weak_ptr<char>& vivo, std::atomic<int>* contador,
                        const TComponentesDesabilitados& desabilitados) {
    if (vivo.expired()) {
      return false;
    }
    --*contador;
    HabilitarComponentes(desabilitados);
    return true;
  }

  std::weak_ptr<char> vivo_;
  std::atomic<int>* contador_;
  TComponentesDesabilitados desabilitados_;
  std::atomic<bool> concluido_{false};
  std::thread::id criador_ = std::this_thread::get_id();
};

// An error of a completion ends there, logged: the main thread's loop must go on.
template <typename F>
void ExecutarConclusao(F&& f) {
  try {
    f();
  } catch (const Exception& e) {
    GravarLog(e.ClassName() + " Erro: " + e.Message());
  }
}

// Sends; when the request cannot even start (no addresses), the controls come back at once.
void EnviarAssincrono(TJsonConnection& conexao, const std::shared_ptr<TRESTRequest>& request,
                      TPedidoAssincrono& pedido, std::function<void()> conclusao) {
  try {
    conexao.RequisitarAsync(request, std::move(conclusao));
  } catch (...) {
    pedido.Concluir();
    throw;
  }
}

std::string TextoResposta(const TRESTRequest& request) {
  return request.Response ? request.Response->Content : std::string();
}

} // namespace

void TJsonClientDataSet::OpenAsync(std::function<void()> AoCompletar, TTela* Componente) {
  PrepararAbertura();
  if (!RESTful && ChavePrimaria == nullptr) {
    throw GeneralError("Apenas RESTful suportado.");
  }
  auto request = std::make_shared<TRESTRequest>();
  MontarRequisicaoRestful(*request, false);
  auto pedido = std::make_shared<TPedidoAssincrono>(FVivo, RequisicoesEmAndamento,
                                                    DesabilitarComponentes(Componente));
  EnviarAssincrono(*JsonConnection, request, *pedido,
                   [this, request, pedido, aoCompletar = std::move(AoCompletar)] {
                     if (!pedido->Concluir()) {
                       return;
                     }
                     ExecutarConclusao([&] {
                       Retorno = TextoResposta(*request);
                       if (!Retorno.empty()) {
                         EmptyDataSet();
                         CarregarRetorno(Retorno, true);
                         if (aoCompletar) {
                           aoCompletar();
                         }
                       }
                     });
                   });
}

void TJsonClientDataSet::RemoveAsync(bool Refresh, std::function<void()> AposExcluir,
                                     TTela* Componente, std::function<void()> AposConsultar) {
  if (!RESTful && ChavePrimaria == nullptr) {
    throw GeneralError("Apenas RESTful suportado.");
  }
  VerificarEnvio();
  // The id is the key column's; without one (or without its value) the delete names no record.
  if (IsEmpty() || ChaveVazia()) {
    return;
  }
  auto request = std::make_shared<TRESTRequest>();
  request->Method = TRESTRequestMethod::rmDELETE;
  request->Resource = "{rotina}/{id}";
  request->Accept = kTipoJson;
  request->AddUrlSegment("rotina", Rotina);
  request->AddUrlSegment("id", ChavePrimaria->AsString());
  auto pedido = std::make_shared<TPedidoAssincrono>(FVivo, RequisicoesEmAndamento,
                                                    DesabilitarComponentes(Componente));
  EnviarAssincrono(*JsonConnection, request, *pedido,
                   [this, request, pedido, Refresh, Componente,
                    aposExcluir = std::move(AposExcluir),
                    aposConsultar = std::move(AposConsultar)] {
                     if (!pedido->Concluir()) {
                       return;
                     }
                     ExecutarConclusao([&] {
                       Retorno = TextoResposta(*request);
                       if (aposExcluir) {
                         aposExcluir();
                       }
                       const int status = request->Response ? request->Response->StatusCode : 0;
                       if (status >= 200 && status <= 299 && Refresh) {
                         OpenAsync(aposConsultar, Componente);
                       }
                     });
                   });
}

} // namespace sondex
