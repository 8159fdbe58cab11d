// TLoteTanques: the steps every gauge family repeats around its own "read one tank": the tank
// query, the measure batch, the "REFERENCIA" filter, the per-tank log lines and the upload.
#pragma once

#include "reading/ContextoLeitura.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace sondex {

// One tank of the back office's list.
struct TTanqueMedidor {
  int codigo = 0;         // tan_cd_tanque
  std::string medidor;    // tan_ds_veeder_root: the tank's number on its gauge
  std::string referencia; // tan_ds_referencia
  int posicao = 0;        // its place in the list, from 1
};

// What reading one tank gave: a volume in litres; "inexistente" (no usable answer: the batch logs
// the "STRING INEXISTENTE TANQUE " line); or "descartada" (the reader already logged why).
struct TLeituraTanque {
  enum class Tipo { Volume, Inexistente, Descartada };
  Tipo tipo = Tipo::Inexistente;
  double volume = 0;

  static TLeituraTanque Medida(double litros) { return {Tipo::Volume, litros}; }
  static TLeituraTanque Inexistente() { return {Tipo::Inexistente, 0}; }
  static TLeituraTanque Descartada() { return {Tipo::Descartada, 0}; }
};

// The "REFERENCIA" filter of TANQUES: with a filter, a tank is read when its reference occurs in
// it; a tank without a reference never matches a filter.
bool ForaDoFiltro(std::string_view filtro, std::string_view referencia);

// The current date and time in the short formats, as the per-tank lines end.
std::string DataHoraAtual(TRelogio& relogio);

class TLoteTanques {
public:
  // Whether the tank query's reply text goes to the diagnostic log.
  enum class Resposta { Registrar, NaoRegistrar };

  // Asks the back office for the tanks read by gauge (POST TANQUE/CONSULTAR with
  // {"TAN_FL_VEEDER_ROOT":"S"}), empties the measure batch and logs the reply text (unless told
  // not to).
  explicit TLoteTanques(TContextoLeitura& contexto, Resposta resposta = Resposta::Registrar);

  // What a measure says of deliveries (tam_bl_calcular_descarga); true unless the reader says.
  bool calcularDescarga = true;

  // Reads each tank in list order through ler (with filtrar, tanks outside "REFERENCIA" are
  // skipped): a volume becomes a measure of the batch and the line "TANQUE " + reference +
  // " VOLUME: " + volume; "inexistente" writes "STRING INEXISTENTE TANQUE " + reference + " " +
  // date and time. With a reference in unica, the walk stops at that tank's volume and returns it.
  std::optional<double> LerTanques(const std::function<TLeituraTanque(const TTanqueMedidor&)>& ler,
                                   bool filtrar, std::string_view unica = {});

  // The measures appended so far.
  int Medidas() const { return medidas_; }

  // When at least one measure was appended: with logarJson, writes the batch's JSON text to the
  // diagnostic log; then sends it with "ATUALIZAR". False when nothing was sent or it was refused.
  bool Enviar(bool logarJson);

private:
  TContextoLeitura& contexto_;
  int medidas_ = 0;
};

} // namespace sondex
