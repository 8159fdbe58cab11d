#!/usr/bin/env python3
"""Seeds of the fuzz targets, taken from the recorded gauge exchanges (tests/traces) and their
goldens, plus a few packages of each form: writes <saida>/<target>/<n> files, each the selector
byte of the target's decoder, an optional parameter line and the data."""
import hashlib
import json
import re
import sys
from pathlib import Path

raiz = Path(__file__).resolve().parents[2]
saida = Path(sys.argv[1])
sementes = {}


def semente(alvo, seletor, dados, parametro=None):
    corpo = dados if parametro is None else parametro + b"\n" + dados
    bruto = bytes([seletor]) + corpo
    nome = hashlib.sha1(bruto).hexdigest()[:16]
    sementes.setdefault(alvo, {})[nome] = bruto


def bytes_trace(texto):
    """A trace line's text with its \\xNN escapes as bytes."""
    return re.sub(rb"\\x([0-9A-Fa-f]{2})", lambda m: bytes([int(m.group(1), 16)]),
                  texto.encode("utf-8"))


def corpo_http(linha):
    """The body of a web-service reply line ("200 {...}")."""
    partes = linha.split(b" ", 1)
    return partes[1] if len(partes) > 1 and partes[0].isdigit() else linha


def json_valido(texto):
    try:
        json.loads(texto)
        return True
    except ValueError:
        return False


def digitos(texto):
    achados = re.findall(rb"\d+", texto)
    return achados[-1] if achados else b"1"


for trace in sorted((raiz / "tests/traces").glob("*/*.trace")):
    protocolo = b""
    config = []
    pedido = b""
    for linha in trace.read_text(encoding="utf-8").splitlines():
        if linha.startswith("# Protocol:"):
            protocolo = linha.split(":", 1)[1].strip().encode()
        elif linha.startswith("# Config:"):
            config = [c.strip() for c in linha.split(":", 1)[1].split(";") if "=" in c]
        elif linha.startswith("> "):
            pedido = bytes_trace(linha[2:])
        elif linha.startswith("< "):
            resposta = bytes_trace(linha[2:])
            if protocolo == b"VEDEER_ROOT":
                semente("fuzz_veeder_root", 0, resposta)
                semente("fuzz_veeder_root", 1, resposta)
                if b"i202" in pedido:
                    semente("fuzz_veeder_root", 2, resposta, pedido)
            elif protocolo == b"TELEMED_V1":
                semente("fuzz_medidores_serie", 0, resposta, digitos(pedido)[-2:])
            elif protocolo in (b"TELEMED_V2", b"TELEMED"):
                if pedido.startswith(b"POST") or pedido.startswith(b"GET"):
                    semente("fuzz_servicos_web", 2, corpo_http(resposta))
                else:
                    semente("fuzz_medidores_serie", 1, resposta, digitos(pedido)[-3:])
            elif protocolo == b"RSP":
                semente("fuzz_medidores_serie", 2, resposta, digitos(pedido[:pedido.find(b"]")]))
            elif protocolo == b"NEXXO":
                semente("fuzz_medidores_serie", 3, resposta)
            elif protocolo == b"MEDLIQ":
                semente("fuzz_medidores_serie", 4, resposta, b"1")
            elif protocolo == b"MEDTEST":
                semente("fuzz_medidores_serie", 5, resposta)
            elif protocolo == b"NKL":
                semente("fuzz_servicos_web", 0, corpo_http(resposta), b"7")
            elif protocolo == b"TECNIVEL":
                semente("fuzz_servicos_web", 1, corpo_http(resposta))
            elif protocolo == b"EXCELBR":
                semente("fuzz_soap_excelbr", 0, corpo_http(resposta))
    # The trace's settings as the gauge file the reader would have.
    if config:
        secoes = {}
        for item in config:
            chave, valor = item.split("=", 1)
            secao, _, nome = chave.rpartition("/")
            secoes.setdefault(secao or "CONFIGURACAO", []).append(f"{nome}={valor}")
        ini = "".join(f"[{s}]\r\n" + "".join(l + "\r\n" for l in ls) for s, ls in secoes.items())
        primeira = next(iter(secoes))
        nome = secoes[primeira][0].split("=")[0]
        for seletor in (0, 1):
            semente("fuzz_ini", seletor, ini.encode(), f"{primeira};{nome}".encode())

# The goldens log what the readers were given: the back office's packages among them.
for golden in sorted((raiz / "tests/traces").glob("*/*.chk")):
    for linha in golden.read_text(encoding="utf-8").splitlines():
        texto = bytes_trace(linha.split(": ", 1)[-1])
        if texto[:1] in (b"{", b"[") and json_valido(texto):
            for seletor in range(4):
                semente("fuzz_resposta_backoffice", seletor, texto, b"200;application/json")
            for seletor in (0, 1, 2, 8, 9, 10):
                semente("fuzz_dataset_json", seletor, texto, b"OBJ")
            semente("fuzz_servicos_web", 3, texto)

pacotes = [
    b'{"RET":0,"OBJ":{"TAN_CD_TANQUE":11,"TAN_DS_VEEDER_ROOT":"01","TAN_VL_VOLUME":"1.234,5"}}',
    b'{"RET":0,"CAM":["CODIGO","NOME","VALOR","DATA","ATIVO"],'
    b'"DAD":[[1,"A","1,5","07/03/2025 09:05:01",true],[2,null,2.5,"2025-03-07T09:05:03.042-03:00","S"]]}',
    b'{"RET":0,"MES":{"CODIGO":1,"NOME":"X"},"DET":[{"CODIGO":1,"VALOR":3},{"CODIGO":2}]}',
    b'{"RET":1,"MEN":"Falha","DET":"detalhe"}',
    b'{"RET":0,"LIS":[{"ID":1,"DESCRICAO":"a"}]}',
    b'{"RET":0,"TAG":"tag","MEN":"?"}',
]
for pacote in pacotes:
    for seletor in range(4):
        semente("fuzz_resposta_backoffice", seletor, pacote, b"200;application/json")
    semente("fuzz_resposta_backoffice", 0, pacote, b"500;text/plain; charset=ISO-8859-1")
    for seletor in range(16):
        semente("fuzz_dataset_json", seletor, pacote, b"OBJ")
semente("fuzz_resposta_backoffice", 0, "Ação inválida".encode("cp1252"),
        b"400;application/json; charset=utf-8")

xml = (b'<?xml version="1.0" standalone="yes"?><DATAPACKET Version="2.0"><METADATA><FIELDS>'
       b'<FIELD attrname="MED_CD_MEDIDOR" fieldtype="i4"/>'
       b'<FIELD attrname="MED_DS_PROTOCOLO" fieldtype="string" WIDTH="20"/>'
       b'<FIELD attrname="VALOR" fieldtype="r8" SUBTYPE="Money"/>'
       b'<FIELD attrname="OBS" fieldtype="bin.hex" SUBTYPE="Text"/>'
       b'<FIELD attrname="ATIVO" fieldtype="boolean"/>'
       b'<FIELD attrname="QUANDO" fieldtype="dateTime"/>'
       b'</FIELDS><PARAMS/></METADATA><ROWDATA>'
       b'<ROW MED_CD_MEDIDOR="1" MED_DS_PROTOCOLO="VEDEER_ROOT" VALOR="1.5" ATIVO="TRUE"'
       b' QUANDO="20250307T09:05:01000"/><ROW MED_CD_MEDIDOR="2"/></ROWDATA></DATAPACKET>')
for seletor in range(3):
    semente("fuzz_pacote_xml", seletor, xml, b"OBJ")
semente("fuzz_pacote_xml", 3, b"NOME,ftString,20;QTD,ftInteger;PRECO,ftFloat;ATIVO,ftBoolean")

for texto in [b"07/03/2025 09:05:01", b"7/3/25", b"08 : 00", b"2:15 PM", b"12:30:45,250",
              b"2025-03-07T09:05:03.042-03:00", b"2025-03-07Z", b"1.234,56", b"-12,5E3",
              b"$FFFFFFFF", b"0x7fffffff", b" -2147483648"]:
    semente("fuzz_texto_numeros", 0, texto)
    semente("fuzz_texto_numeros", 1, texto)
semente("fuzz_texto_numeros", 2, b"dd/mm/yyyy hh:nn:ss.zzz ddddd t tt am/pm 'lit' \"x\" c",
        b"07/03/2025 09:05:01")
semente("fuzz_texto_numeros", 3, b'0017,2,3,15230,8400,950, "a b",', b",")
semente("fuzz_texto_numeros", 3, b"11;12;;13 14;", b";")

for alvo, arquivos in sementes.items():
    pasta = saida / alvo
    pasta.mkdir(parents=True, exist_ok=True)
    for nome, bruto in arquivos.items():
        (pasta / nome).write_bytes(bruto)
print(" ".join(f"{a}:{len(s)}" for a, s in sorted(sementes.items())))
