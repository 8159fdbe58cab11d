// TMedidorTanque: the gauge record, one row of the table medidor_tanque.
#pragma once

#include "config/GenericEntity.h"

#include <cstdint>
#include <string>

namespace sondex {

// A field is a column only through its PROPRIEDADE entry in MedidorTanque.cpp, which takes
// &TMedidorTanque::field and &TMedidorTanque::Setfield; renaming a field means renaming its setter
// to match, or that entry no longer compiles.
class TMedidorTanque : public TGenericEntity {
  SONDEX_ENTIDADE()

public:
  // The two code columns are the only integer fields; they start at 0, the same value Clear gives
  // them.
  std::int32_t med_cd_medidor = 0;
  std::int32_t med_cd_unidade_negocio = 0;
  // Every remaining column is held as text, ports, bit rates and the flag included, so a number
  // given to one of them goes through the model's conversion to text.
  std::string med_ds_rede;
  std::string med_ds_ip;
  std::string med_ds_porta_socket;
  std::string med_ds_porta_com;
  std::string med_ds_bits_segundo;
  std::string med_ds_paridade;
  std::string med_ds_bitsdados;
  std::string med_ds_log;
  std::string med_ds_tempo;
  std::string med_ds_posicao;
  std::string med_ds_protocolo;
  std::string med_ds_lerdescarga;
  std::string med_ds_usuario;
  std::string med_ds_senha;
  std::string med_ds_nome_base;
  std::string med_ds_bitsparada;
  std::string med_fl_integracaoweb;

  // Text setters take their argument by value and move it into the field, so a temporary passed in
  // is not copied a second time.
  void Setmed_cd_medidor(std::int32_t valor) { med_cd_medidor = valor; }
  void Setmed_cd_unidade_negocio(std::int32_t valor) { med_cd_unidade_negocio = valor; }
  void Setmed_ds_rede(std::string valor) { med_ds_rede = std::move(valor); }
  void Setmed_ds_ip(std::string valor) { med_ds_ip = std::move(valor); }
  void Setmed_ds_porta_socket(std::string valor) { med_ds_porta_socket = std::move(valor); }
  void Setmed_ds_porta_com(std::string valor) { med_ds_porta_com = std::move(valor); }
  void Setmed_ds_bits_segundo(std::string valor) { med_ds_bits_segundo = std::move(valor); }
  void Setmed_ds_paridade(std::string valor) { med_ds_paridade = std::move(valor); }
  void Setmed_ds_bitsdados(std::string valor) { med_ds_bitsdados = std::move(valor); }
  void Setmed_ds_log(std::string valor) { med_ds_log = std::move(valor); }
  void Setmed_ds_tempo(std::string valor) { med_ds_tempo = std::move(valor); }
  void Setmed_ds_posicao(std::string valor) { med_ds_posicao = std::move(valor); }
  void Setmed_ds_protocolo(std::string valor) { med_ds_protocolo = std::move(valor); }
  void Setmed_ds_lerdescarga(std::string valor) { med_ds_lerdescarga = std::move(valor); }
  void Setmed_ds_usuario(std::string valor) { med_ds_usuario = std::move(valor); }
  void Setmed_ds_senha(std::string valor) { med_ds_senha = std::move(valor); }
  void Setmed_ds_nome_base(std::string valor) { med_ds_nome_base = std::move(valor); }
  void Setmed_ds_bitsparada(std::string valor) { med_ds_bitsparada = std::move(valor); }
  void Setmed_fl_integracaoweb(std::string valor) { med_fl_integracaoweb = std::move(valor); }
};

} // namespace sondex
