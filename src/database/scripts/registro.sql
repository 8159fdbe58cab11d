-- Lista do registro: 45 entradas, uma linha de sistema_script (scr_cd_id = índice) por entrada.
-- É também a última parte da lista do PDV. As entradas 0 a 5 são instruções deste programa; as
-- demais pertencem ao proprietário do banco.

-- Formato: cada entrada começa por uma linha "--@ <índice>" (0, 1, 2... em ordem) e vai até a
-- próxima; o texto da entrada vai ao servidor como está. Entradas "reservado" são só comentário:
-- o servidor as executa sem efeito, para que os contadores mantenham o significado que têm nos
-- bancos já atualizados pelos outros programas da família. Veja README.md.

--@ 0
ALTER TABLE IF EXISTS sistema_script ADD COLUMN IF NOT EXISTS scr_ds_falha text
--@ 1
ALTER TABLE IF EXISTS sistema_script ADD COLUMN IF NOT EXISTS scr_ds_md5 varchar(32)
--@ 2
ALTER TABLE IF EXISTS sistema_script ADD COLUMN IF NOT EXISTS scr_cd_execucoes integer DEFAULT 0
--@ 3
ALTER TABLE IF EXISTS sistema_script ADD COLUMN IF NOT EXISTS scr_ts_atualizacao timestamp
--@ 4
CREATE TABLE IF NOT EXISTS sistema_script_historico (
  sch_cd_registro serial NOT NULL,
  sch_cd_id integer NOT NULL,
  sch_ts_cadastro timestamp DEFAULT now(),
  sch_ds_app varchar(50),
  sch_ds_versao varchar(50),
  sch_ds_script text,
  sch_ds_falha text,
  CONSTRAINT pk_sistema_script_historico PRIMARY KEY (sch_cd_registro)
)
--@ 5
ALTER TABLE IF EXISTS medidor_tanque ADD COLUMN IF NOT EXISTS med_fl_integracaoweb char(1) DEFAULT 'N'
--@ 6
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 7
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 8
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 9
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 10
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 11
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 12
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 13
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 14
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 15
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 16
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 17
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 18
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 19
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 20
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 21
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 22
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 23
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 24
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 25
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 26
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 27
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 28
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 29
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 30
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 31
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 32
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 33
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 34
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 35
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 36
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 37
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 38
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 39
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 40
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 41
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 42
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 43
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 44
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
