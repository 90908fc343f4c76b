#!/usr/bin/env python3
"""Draws the pictures of the bar kinds of the frame editor's bar dialogs.

    python3 dibuja_barras_portico.py [carpeta]

Writes, into the folder given (this one by default), ba_arm1_0.bmp to
ba_arm1_7.bmp (96 x 48, screens below 1024 x 768) and ba_arm2_0.bmp to
ba_arm2_7.bmp (144 x 72): the side of a beam in grey and the bar in blue,
    0 a top bar with both hooks       4 a bottom bar with its origin hook
    1 a top bar with its origin hook  5 a bottom bar with its end hook
    2 a top bar with its end hook     6 a straight bar
    3 a bottom bar with both hooks    7 a clip: a U open towards the span
A top bar's hooks go down, a bottom bar's up.  BA_ARM1.lst and BA_ARM2.lst
list them as levels 0 to 7.

Colours are indices of the palette of the other pictures of this folder
(dibuja_momentos.py).  Plain uncompressed 4-bit BMPs, written by the writer
of dibuja_igualacion.py.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from dibuja_igualacion import graba  # noqa: E402  the 4-bit writer of this folder
from dibuja_momentos import AZUL, FONDO, GRIS  # noqa: E402  the palette of this folder

# (top bar, origin hook, end hook) of pictures 0 to 6
BARRAS = [(True, True, True), (True, True, False), (True, False, True), (False, True, True),
          (False, True, False), (False, False, True), (True, False, False)]


def viga(ancho, alto):
    px = [[FONDO] * ancho for _ in range(alto)]
    m = alto // 8
    for x in range(ancho):   # the beam's faces
        px[m][x] = px[alto - 1 - m][x] = GRIS
    return px, m


def barra(ancho, alto, arriba, org, ext):
    px, m = viga(ancho, alto)
    g = max(2, alto // 24)   # the bar's thickness
    y = m + 2 * m if arriba else alto - 1 - 3 * m
    x0, x1 = ancho // 8, ancho - 1 - ancho // 8
    pata = alto // 3
    for t in range(g):
        for x in range(x0, x1 + 1):
            px[y + t if arriba else y - t][x] = AZUL
        for (hay, x) in ((org, x0 + t), (ext, x1 - t)):
            if not hay:
                continue
            for k in range(pata):
                px[y + k if arriba else y - k][x] = AZUL
    return px


def grampo(ancho, alto):
    px, m = viga(ancho, alto)
    g = max(2, alto // 24)
    x0, x1 = ancho // 6, ancho // 2
    y0, y1 = 3 * m, alto - 1 - 3 * m
    for t in range(g):
        for x in range(x0, x1 + 1):
            px[y0 + t][x] = px[y1 - t][x] = AZUL
        for y in range(y0, y1 + 1):
            px[y][x0 + t] = AZUL
    return px


def dibujos(ancho, alto):
    return [barra(ancho, alto, *b) for b in BARRAS] + [grampo(ancho, alto)]


if __name__ == "__main__":
    carpeta = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    for nombre, (ancho, alto) in (("ba_arm1", (96, 48)), ("ba_arm2", (144, 72))):
        for n, px in enumerate(dibujos(ancho, alto)):
            graba(os.path.join(carpeta, "%s_%d.bmp" % (nombre, n)), px)
