#!/usr/bin/env python3
"""Kills the start-up's upgrade of an older movements table at random moments and tells what
each kill left in the file: the old layout, the whole layout, or anything else.

    tests/campanha_atualizacao.py build/ajudante_banco [KILLS]

Each round copies a file with the twelve-field MOVIMENTOS table and some rows, runs the helper
("atualiza") on it, waits for its "começando" line, sleeps a random time within the upgrade's
usual length and sends SIGKILL. A round whose helper had already ended is not counted as a kill.
The file is then read by the standard sqlcipher shell (which rolls back a hot journal, as the
program does at the next open) and classified; its rows and integrity are checked too.
"""
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SENHA = "xTwb274eeu"  # the default key: the helper runs with an empty settings folder
LINHAS = 2000
CAMPOS_ANTIGOS = 12
CAMPOS_INTEIROS = 20


def sqlcipher(arquivo, script):
    entrada = f"PRAGMA key = '{SENHA}';\n{script}\n"
    return subprocess.run(["sqlcipher", arquivo], input=entrada, capture_output=True, text=True,
                          check=True).stdout


def cria_antigo(arquivo):
    linhas = ",".join(f"({i}, 3, -1, 7, 'mov {i}', {i}.5, '2024-01-02', '2024-01-10', 5, 1, 0, 0)"
                      for i in range(1, LINHAS + 1))
    sqlcipher(arquivo,
              "CREATE TABLE CLIENTES (numero INTEGER, nome VARCHAR(100), tipo SMALLINT, situacao VARCHAR(1));\n"
              "CREATE TABLE MOVIMENTOS (numero INTEGER, numero_conta SMALLINT, tipo_conta SMALLINT, "
              "numero_cliente SMALLINT, observacao VARCHAR(100), valor REAL, data_cad DATE, data_venc DATE, "
              "tipo_pagamento SMALLINT, situacao SMALLINT, criar_automatico SMALLINT, usuario SMALLINT);\n"
              f"INSERT INTO MOVIMENTOS VALUES {linhas};")


def roda(ajudante, arquivo, ambiente, espera):
    """Runs the upgrade; kills it `espera` seconds after it starts (None: lets it end). Gives
    whether it was killed and how long it ran."""
    p = subprocess.Popen([ajudante, "atualiza", arquivo], stdout=subprocess.PIPE, env=ambiente)
    linha = p.stdout.readline().decode().strip()
    if linha != "começando":
        p.kill()
        p.wait()
        raise SystemExit(f"o ajudante disse {linha!r}")
    inicio = time.monotonic()
    if espera is not None:
        time.sleep(espera)
        if p.poll() is None:
            p.send_signal(signal.SIGKILL)
    p.wait()
    return p.returncode == -signal.SIGKILL, time.monotonic() - inicio


def classifica(arquivo, linhas_esperadas):
    saida = sqlcipher(arquivo, "PRAGMA integrity_check;\nselect count(*) || '|' || sum(valor) from MOVIMENTOS;")
    integridade, linhas = saida.split()[-2:]
    campos = len(sqlcipher(arquivo, "PRAGMA table_info(MOVIMENTOS);").split())
    if integridade != "ok" or linhas != linhas_esperadas:
        return "outro"
    return {CAMPOS_ANTIGOS: "antigo", CAMPOS_INTEIROS: "inteiro"}.get(campos, "outro")


def main():
    ajudante = os.path.abspath(sys.argv[1])
    mortes = int(sys.argv[2]) if len(sys.argv) > 2 else 100
    with tempfile.TemporaryDirectory() as pasta:
        ambiente = dict(os.environ, XDG_CONFIG_HOME=os.path.join(pasta, "config"))
        modelo = os.path.join(pasta, "modelo.dbk")
        cria_antigo(modelo)
        linhas_esperadas = sqlcipher(modelo, "select count(*) || '|' || sum(valor) from MOVIMENTOS;").split()[-1]

        # The upgrade's usual length, from a few whole runs.
        duracoes = []
        for i in range(5):
            arquivo = os.path.join(pasta, f"medida{i}.dbk")
            shutil.copy(modelo, arquivo)
            duracoes.append(roda(ajudante, arquivo, ambiente, None)[1])
            assert classifica(arquivo, linhas_esperadas) == "inteiro"
        limite = sorted(duracoes)[len(duracoes) // 2] * 1.3

        contagem = {"antigo": 0, "inteiro": 0, "outro": 0}
        tardias = 0
        rodada = 0
        while sum(contagem.values()) < mortes:
            rodada += 1
            arquivo = os.path.join(pasta, f"r{rodada}.dbk")
            shutil.copy(modelo, arquivo)
            morto, _ = roda(ajudante, arquivo, ambiente, random.uniform(0, limite))
            if not morto:
                tardias += 1
                continue
            estado = classifica(arquivo, linhas_esperadas)
            contagem[estado] += 1
            if estado == "outro":
                guardado = shutil.copy(arquivo, os.path.join(tempfile.gettempdir(), f"atualizacao_r{rodada}.dbk"))
                print(f"rodada {rodada}: estado inesperado; o arquivo ficou em {guardado}")
        print(f"duração da atualização: {min(duracoes) * 1000:.1f} a {max(duracoes) * 1000:.1f} ms")
        print(f"mortes: {sum(contagem.values())} (e {tardias} rodadas em que o ajudante já tinha terminado)")
        print(f"layout antigo: {contagem['antigo']}, layout inteiro: {contagem['inteiro']}, "
              f"outro: {contagem['outro']}")
        return 1 if contagem["outro"] else 0


if __name__ == "__main__":
    sys.exit(main())
