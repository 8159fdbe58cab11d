-- Lista do PDV, primeira parte: 472 entradas. A lista do PDV é esta parte, pdv_historico.sql
-- e registro.sql, nesta ordem (1800 entradas); EMPRESA.IDSCRIPTPDV conta as já aplicadas.
-- Só a entrada 0 é uma instrução deste programa; as demais pertencem ao proprietário do banco.

-- Formato: cada entrada começa por uma linha "--@ <índice>" (0, 1, 2... em ordem) e vai até a
-- próxima; o texto da entrada vai ao servidor como está. Entradas "reservado" são só comentário:
-- o servidor as executa sem efeito, para que os contadores mantenham o significado que têm nos
-- bancos já atualizados pelos outros programas da família. Veja README.md.

--@ 0
ALTER TABLE empresa ADD COLUMN IF NOT EXISTS idscriptpdv integer
--@ 1
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 2
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 3
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 4
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 5
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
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
--@ 45
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 46
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 47
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 48
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 49
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 50
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 51
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 52
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 53
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 54
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 55
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 56
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 57
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 58
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 59
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 60
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 61
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 62
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 63
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 64
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 65
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 66
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 67
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 68
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 69
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 70
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 71
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 72
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 73
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 74
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 75
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 76
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 77
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 78
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 79
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 80
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 81
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 82
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 83
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 84
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 85
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 86
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 87
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 88
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 89
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 90
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 91
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 92
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 93
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 94
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 95
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 96
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 97
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 98
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 99
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 100
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 101
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 102
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 103
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 104
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 105
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 106
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 107
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 108
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 109
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 110
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 111
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 112
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 113
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 114
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 115
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 116
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 117
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 118
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 119
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 120
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 121
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 122
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 123
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 124
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 125
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 126
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 127
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 128
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 129
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 130
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 131
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 132
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 133
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 134
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 135
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 136
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 137
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 138
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 139
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 140
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 141
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 142
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 143
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 144
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 145
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 146
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 147
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 148
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 149
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 150
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 151
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 152
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 153
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 154
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 155
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 156
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 157
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 158
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 159
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 160
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 161
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 162
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 163
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 164
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 165
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 166
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 167
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 168
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 169
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 170
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 171
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 172
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 173
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 174
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 175
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 176
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 177
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 178
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 179
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 180
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 181
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 182
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 183
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 184
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 185
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 186
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 187
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 188
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 189
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 190
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 191
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 192
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 193
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 194
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 195
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 196
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 197
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 198
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 199
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 200
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 201
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 202
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 203
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 204
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 205
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 206
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 207
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 208
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 209
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 210
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 211
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 212
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 213
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 214
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 215
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 216
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 217
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 218
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 219
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 220
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 221
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 222
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 223
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 224
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 225
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 226
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 227
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 228
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 229
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 230
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 231
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 232
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 233
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 234
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 235
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 236
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 237
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 238
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 239
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 240
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 241
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 242
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 243
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 244
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 245
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 246
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 247
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 248
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 249
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 250
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 251
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 252
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 253
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 254
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 255
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 256
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 257
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 258
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 259
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 260
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 261
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 262
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 263
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 264
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 265
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 266
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 267
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 268
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 269
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 270
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 271
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 272
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 273
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 274
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 275
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 276
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 277
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 278
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 279
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 280
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 281
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 282
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 283
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 284
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 285
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 286
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 287
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 288
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 289
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 290
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 291
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 292
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 293
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 294
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 295
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 296
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 297
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 298
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 299
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 300
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 301
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 302
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 303
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 304
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 305
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 306
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 307
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 308
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 309
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 310
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 311
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 312
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 313
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 314
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 315
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 316
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 317
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 318
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 319
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 320
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 321
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 322
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 323
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 324
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 325
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 326
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 327
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 328
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 329
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 330
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 331
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 332
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 333
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 334
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 335
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 336
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 337
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 338
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 339
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 340
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 341
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 342
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 343
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 344
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 345
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 346
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 347
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 348
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 349
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 350
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 351
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 352
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 353
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 354
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 355
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 356
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 357
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 358
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 359
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 360
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 361
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 362
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 363
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 364
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 365
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 366
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 367
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 368
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 369
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 370
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 371
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 372
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 373
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 374
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 375
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 376
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 377
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 378
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 379
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 380
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 381
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 382
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 383
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 384
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 385
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 386
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 387
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 388
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 389
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 390
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 391
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 392
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 393
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 394
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 395
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 396
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 397
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 398
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 399
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 400
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 401
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 402
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 403
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 404
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 405
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 406
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 407
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 408
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 409
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 410
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 411
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 412
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 413
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 414
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 415
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 416
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 417
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 418
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 419
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 420
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 421
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 422
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 423
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 424
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 425
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 426
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 427
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 428
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 429
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 430
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 431
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 432
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 433
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 434
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 435
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 436
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 437
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 438
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 439
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 440
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 441
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 442
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 443
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 444
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 445
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 446
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 447
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 448
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 449
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 450
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 451
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 452
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 453
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 454
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 455
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 456
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 457
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 458
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 459
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 460
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 461
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 462
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 463
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 464
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 465
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 466
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 467
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 468
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 469
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 470
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 471
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
