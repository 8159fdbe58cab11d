-- Lista de serviços: 263 entradas; EMPRESA.IDSCRIPTSERVICOS conta as já aplicadas.
-- As entradas 0 a 16 são as tabelas e colunas que este programa usa (e as que os reparos de
-- sequência consultam); as demais pertencem ao proprietário do banco do PDV.

-- Formato: cada entrada começa por uma linha "--@ <índice>" (0, 1, 2... em ordem) e vai até a
-- próxima; o texto da entrada vai ao servidor como está. Entradas "reservado" são só comentário:
-- o servidor as executa sem efeito, para que os contadores mantenham o significado que têm nos
-- bancos já atualizados pelos outros programas da família. Veja README.md.

--@ 0
ALTER TABLE empresa ADD COLUMN IF NOT EXISTS idscriptservicos integer
--@ 1
ALTER TABLE empresa ADD COLUMN IF NOT EXISTS idscriptpdv integer
--@ 2
CREATE TABLE IF NOT EXISTS sistema_registro (
  sre_cd_registro integer NOT NULL,
  sre_ts_inicio timestamp,
  sre_ts_fim timestamp,
  sre_ds_ip varchar(50),
  sre_ds_nomeip varchar(100),
  sre_ds_app varchar(100),
  sre_bl_aplicacao boolean,
  sre_ds_versao varchar(50),
  CONSTRAINT pk_sistema_registro PRIMARY KEY (sre_cd_registro)
)
--@ 3
CREATE TABLE IF NOT EXISTS sistema_exception (
  sie_cd_exception serial NOT NULL,
  sie_cd_registro integer,
  sie_ts_evento timestamp,
  sie_ds_tipo varchar(50),
  sie_ds_classe varchar(200),
  sie_ds_unit varchar(200),
  sie_ds_formulario varchar(200),
  sie_ds_componente varchar(200),
  sie_ds_descricao text,
  CONSTRAINT pk_sistema_exception PRIMARY KEY (sie_cd_exception)
)
--@ 4
CREATE SEQUENCE IF NOT EXISTS medidor_tanque_med_cd_medidor_seq
--@ 5
CREATE TABLE IF NOT EXISTS medidor_tanque (
  med_cd_medidor integer NOT NULL DEFAULT nextval('medidor_tanque_med_cd_medidor_seq'),
  med_cd_unidade_negocio integer,
  med_ds_rede varchar(100),
  med_ds_ip varchar(100),
  med_ds_porta_socket varchar(20),
  med_ds_porta_com varchar(20),
  med_ds_bits_segundo varchar(20),
  med_ds_paridade varchar(20),
  med_ds_bitsdados varchar(20),
  med_ds_log varchar(20),
  med_ds_tempo varchar(20),
  med_ds_posicao varchar(20),
  med_ds_protocolo varchar(50),
  med_ds_lerdescarga varchar(20),
  med_ds_usuario varchar(100),
  med_ds_senha varchar(100),
  med_ds_nome_base varchar(100),
  med_ds_bitsparada varchar(20),
  med_fl_integracaoweb char(1) DEFAULT 'N',
  CONSTRAINT pk_medidor_tanque PRIMARY KEY (med_cd_medidor)
)
--@ 6
ALTER SEQUENCE medidor_tanque_med_cd_medidor_seq OWNED BY medidor_tanque.med_cd_medidor
--@ 7
ALTER TABLE empresa ADD COLUMN IF NOT EXISTS unn_cd_pre_venda_dias_aberta integer DEFAULT 0
--@ 8
CREATE TABLE IF NOT EXISTS descontinuidade_encerrante (
  id_descontinuidade serial NOT NULL,
  bico integer,
  encerrante_anterior numeric(15,3),
  encerrante_atual numeric(15,3),
  data timestamp,
  CONSTRAINT pk_descontinuidade_encerrante PRIMARY KEY (id_descontinuidade)
)
--@ 9
CREATE SEQUENCE IF NOT EXISTS pedido_codi_seq
--@ 10
CREATE TABLE IF NOT EXISTS pedido (
  codi varchar(20) NOT NULL DEFAULT cast(nextval('pedido_codi_seq') as varchar),
  data timestamp,
  valor numeric(15,2),
  CONSTRAINT pk_pedido PRIMARY KEY (codi)
)
--@ 11
CREATE TABLE IF NOT EXISTS venda_motorista (
  vmo_cd_venda_motorista serial NOT NULL,
  vmo_ts_venda timestamp,
  vmo_vl_total numeric(15,2),
  CONSTRAINT pk_venda_motorista PRIMARY KEY (vmo_cd_venda_motorista)
)
--@ 12
CREATE TABLE IF NOT EXISTS sat_equipamento (
  sae_cd_sat_equipamento serial NOT NULL,
  sae_ds_numero_serie varchar(50),
  CONSTRAINT pk_sat_equipamento PRIMARY KEY (sae_cd_sat_equipamento)
)
--@ 13
CREATE SCHEMA IF NOT EXISTS movimento
--@ 14
CREATE TABLE IF NOT EXISTS movimento.prevenda (
  prv_cd_prevenda serial NOT NULL,
  prv_dt_prevenda date,
  prv_vl_total numeric(15,2),
  prv_fl_status char(1),
  CONSTRAINT pk_prevenda PRIMARY KEY (prv_cd_prevenda)
)
--@ 15
CREATE TABLE IF NOT EXISTS movimento.prevenda_item (
  pvi_cd_prevenda_item serial NOT NULL,
  prv_cd_prevenda integer NOT NULL,
  pvi_ds_produto varchar(100),
  pvi_vl_quantidade numeric(15,3),
  pvi_fl_status char(1),
  CONSTRAINT pk_prevenda_item PRIMARY KEY (pvi_cd_prevenda_item)
)
--@ 16
CREATE INDEX IF NOT EXISTS idx_sistema_exception_registro ON sistema_exception (sie_cd_registro)
--@ 17
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 18
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 19
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 20
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 21
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 22
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 23
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 24
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 25
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 26
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 27
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 28
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 29
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 30
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 31
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 32
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 33
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 34
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 35
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 36
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 37
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 38
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 39
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 40
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 41
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 42
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 43
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 44
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 45
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 46
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 47
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 48
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 49
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 50
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 51
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 52
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 53
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 54
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 55
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 56
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 57
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 58
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 59
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 60
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 61
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 62
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 63
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 64
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 65
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 66
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 67
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 68
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 69
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 70
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 71
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 72
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 73
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 74
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 75
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 76
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 77
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 78
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 79
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 80
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 81
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 82
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 83
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 84
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 85
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 86
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 87
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 88
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 89
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 90
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 91
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 92
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 93
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 94
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 95
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 96
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 97
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 98
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 99
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 100
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 101
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 102
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 103
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 104
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 105
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 106
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 107
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 108
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 109
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 110
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 111
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 112
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 113
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 114
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 115
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 116
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 117
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 118
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 119
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 120
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 121
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 122
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 123
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 124
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 125
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 126
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 127
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 128
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 129
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 130
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 131
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 132
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 133
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 134
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 135
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 136
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 137
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 138
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 139
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 140
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 141
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 142
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 143
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 144
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 145
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 146
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 147
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 148
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 149
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 150
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 151
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 152
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 153
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 154
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 155
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 156
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 157
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 158
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 159
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 160
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 161
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 162
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 163
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 164
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 165
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 166
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 167
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 168
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 169
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 170
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 171
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 172
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 173
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 174
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 175
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 176
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 177
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 178
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 179
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 180
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 181
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 182
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 183
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 184
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 185
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 186
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 187
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 188
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 189
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 190
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 191
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 192
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 193
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 194
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 195
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 196
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 197
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 198
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 199
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 200
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 201
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 202
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 203
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 204
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 205
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 206
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 207
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 208
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 209
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 210
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 211
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 212
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 213
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 214
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 215
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 216
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 217
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 218
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 219
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 220
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 221
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 222
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 223
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 224
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 225
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 226
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 227
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 228
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 229
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 230
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 231
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 232
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 233
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 234
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 235
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 236
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 237
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 238
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 239
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 240
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 241
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 242
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 243
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 244
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 245
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 246
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 247
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 248
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 249
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 250
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 251
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 252
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 253
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 254
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 255
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 256
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 257
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 258
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 259
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 260
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 261
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 262
/* reservado: instrução da lista de serviços do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
