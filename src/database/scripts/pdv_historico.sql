-- Lista do PDV, segunda parte: 1283 entradas (histórico do banco do PDV).

-- Formato: cada entrada começa por uma linha "--@ <índice>" (0, 1, 2... em ordem) e vai até a
-- próxima; o texto da entrada vai ao servidor como está. Entradas "reservado" são só comentário:
-- o servidor as executa sem efeito, para que os contadores mantenham o significado que têm nos
-- bancos já atualizados pelos outros programas da família. Veja README.md.

--@ 0
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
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
--@ 472
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 473
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 474
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 475
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 476
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 477
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 478
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 479
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 480
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 481
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 482
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 483
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 484
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 485
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 486
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 487
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 488
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 489
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 490
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 491
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 492
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 493
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 494
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 495
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 496
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 497
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 498
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 499
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 500
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 501
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 502
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 503
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 504
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 505
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 506
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 507
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 508
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 509
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 510
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 511
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 512
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 513
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 514
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 515
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 516
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 517
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 518
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 519
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 520
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 521
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 522
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 523
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 524
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 525
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 526
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 527
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 528
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 529
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 530
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 531
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 532
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 533
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 534
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 535
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 536
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 537
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 538
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 539
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 540
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 541
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 542
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 543
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 544
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 545
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 546
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 547
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 548
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 549
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 550
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 551
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 552
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 553
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 554
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 555
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 556
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 557
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 558
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 559
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 560
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 561
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 562
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 563
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 564
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 565
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 566
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 567
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 568
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 569
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 570
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 571
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 572
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 573
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 574
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 575
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 576
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 577
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 578
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 579
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 580
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 581
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 582
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 583
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 584
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 585
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 586
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 587
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 588
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 589
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 590
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 591
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 592
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 593
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 594
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 595
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 596
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 597
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 598
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 599
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 600
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 601
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 602
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 603
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 604
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 605
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 606
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 607
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 608
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 609
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 610
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 611
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 612
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 613
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 614
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 615
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 616
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 617
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 618
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 619
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 620
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 621
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 622
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 623
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 624
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 625
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 626
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 627
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 628
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 629
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 630
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 631
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 632
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 633
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 634
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 635
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 636
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 637
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 638
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 639
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 640
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 641
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 642
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 643
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 644
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 645
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 646
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 647
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 648
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 649
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 650
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 651
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 652
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 653
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 654
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 655
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 656
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 657
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 658
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 659
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 660
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 661
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 662
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 663
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 664
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 665
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 666
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 667
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 668
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 669
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 670
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 671
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 672
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 673
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 674
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 675
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 676
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 677
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 678
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 679
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 680
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 681
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 682
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 683
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 684
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 685
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 686
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 687
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 688
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 689
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 690
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 691
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 692
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 693
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 694
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 695
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 696
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 697
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 698
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 699
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 700
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 701
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 702
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 703
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 704
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 705
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 706
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 707
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 708
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 709
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 710
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 711
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 712
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 713
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 714
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 715
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 716
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 717
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 718
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 719
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 720
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 721
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 722
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 723
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 724
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 725
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 726
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 727
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 728
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 729
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 730
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 731
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 732
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 733
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 734
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 735
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 736
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 737
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 738
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 739
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 740
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 741
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 742
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 743
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 744
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 745
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 746
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 747
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 748
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 749
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 750
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 751
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 752
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 753
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 754
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 755
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 756
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 757
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 758
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 759
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 760
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 761
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 762
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 763
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 764
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 765
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 766
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 767
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 768
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 769
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 770
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 771
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 772
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 773
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 774
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 775
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 776
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 777
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 778
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 779
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 780
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 781
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 782
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 783
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 784
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 785
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 786
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 787
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 788
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 789
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 790
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 791
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 792
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 793
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 794
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 795
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 796
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 797
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 798
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 799
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 800
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 801
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 802
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 803
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 804
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 805
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 806
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 807
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 808
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 809
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 810
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 811
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 812
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 813
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 814
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 815
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 816
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 817
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 818
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 819
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 820
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 821
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 822
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 823
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 824
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 825
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 826
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 827
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 828
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 829
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 830
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 831
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 832
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 833
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 834
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 835
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 836
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 837
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 838
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 839
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 840
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 841
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 842
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 843
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 844
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 845
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 846
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 847
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 848
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 849
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 850
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 851
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 852
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 853
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 854
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 855
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 856
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 857
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 858
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 859
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 860
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 861
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 862
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 863
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 864
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 865
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 866
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 867
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 868
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 869
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 870
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 871
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 872
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 873
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 874
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 875
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 876
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 877
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 878
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 879
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 880
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 881
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 882
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 883
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 884
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 885
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 886
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 887
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 888
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 889
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 890
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 891
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 892
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 893
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 894
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 895
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 896
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 897
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 898
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 899
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 900
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 901
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 902
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 903
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 904
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 905
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 906
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 907
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 908
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 909
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 910
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 911
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 912
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 913
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 914
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 915
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 916
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 917
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 918
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 919
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 920
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 921
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 922
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 923
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 924
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 925
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 926
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 927
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 928
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 929
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 930
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 931
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 932
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 933
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 934
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 935
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 936
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 937
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 938
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 939
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 940
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 941
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 942
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 943
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 944
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 945
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 946
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 947
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 948
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 949
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 950
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 951
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 952
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 953
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 954
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 955
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 956
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 957
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 958
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 959
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 960
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 961
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 962
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 963
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 964
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 965
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 966
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 967
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 968
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 969
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 970
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 971
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 972
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 973
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 974
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 975
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 976
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 977
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 978
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 979
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 980
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 981
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 982
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 983
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 984
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 985
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 986
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 987
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 988
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 989
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 990
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 991
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 992
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 993
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 994
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 995
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 996
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 997
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 998
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 999
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1000
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1001
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1002
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1003
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1004
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1005
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1006
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1007
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1008
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1009
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1010
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1011
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1012
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1013
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1014
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1015
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1016
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1017
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1018
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1019
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1020
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1021
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1022
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1023
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1024
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1025
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1026
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1027
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1028
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1029
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1030
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1031
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1032
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1033
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1034
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1035
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1036
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1037
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1038
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1039
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1040
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1041
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1042
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1043
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1044
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1045
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1046
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1047
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1048
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1049
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1050
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1051
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1052
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1053
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1054
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1055
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1056
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1057
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1058
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1059
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1060
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1061
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1062
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1063
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1064
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1065
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1066
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1067
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1068
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1069
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1070
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1071
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1072
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1073
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1074
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1075
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1076
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1077
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1078
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1079
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1080
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1081
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1082
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1083
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1084
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1085
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1086
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1087
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1088
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1089
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1090
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1091
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1092
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1093
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1094
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1095
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1096
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1097
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1098
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1099
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1100
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1101
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1102
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1103
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1104
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1105
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1106
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1107
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1108
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1109
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1110
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1111
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1112
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1113
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1114
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1115
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1116
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1117
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1118
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1119
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1120
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1121
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1122
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1123
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1124
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1125
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1126
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1127
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1128
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1129
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1130
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1131
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1132
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1133
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1134
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1135
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1136
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1137
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1138
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1139
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1140
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1141
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1142
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1143
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1144
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1145
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1146
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1147
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1148
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1149
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1150
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1151
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1152
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1153
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1154
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1155
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1156
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1157
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1158
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1159
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1160
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1161
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1162
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1163
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1164
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1165
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1166
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1167
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1168
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1169
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1170
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1171
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1172
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1173
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1174
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1175
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1176
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1177
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1178
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1179
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1180
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1181
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1182
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1183
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1184
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1185
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1186
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1187
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1188
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1189
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1190
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1191
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1192
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1193
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1194
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1195
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1196
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1197
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1198
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1199
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1200
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1201
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1202
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1203
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1204
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1205
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1206
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1207
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1208
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1209
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1210
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1211
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1212
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1213
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1214
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1215
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1216
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1217
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1218
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1219
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1220
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1221
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1222
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1223
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1224
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1225
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1226
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1227
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1228
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1229
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1230
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1231
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1232
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1233
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1234
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1235
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1236
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1237
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1238
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1239
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1240
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1241
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1242
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1243
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1244
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1245
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1246
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1247
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1248
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1249
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1250
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1251
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1252
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1253
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1254
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1255
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1256
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1257
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1258
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1259
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1260
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1261
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1262
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1263
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1264
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1265
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1266
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1267
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1268
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1269
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1270
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1271
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1272
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1273
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1274
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1275
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1276
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1277
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1278
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1279
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1280
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1281
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
--@ 1282
/* reservado: instrução do histórico do banco do PDV; o conteúdo pertence ao proprietário do banco e a estação pode fornecê-lo (Conf/scripts) */
