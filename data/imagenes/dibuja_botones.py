#!/usr/bin/env python3
"""Draws the edit button and the marks of the minimum-moment lists.

    python3 dibuja_botones.py [carpeta]

Writes, into the folder given (this one by default):
    editar0.bmp, editar1.bmp   20 x 20, a pencil over a sheet: in colour,
                               and in two colours (black on white)
    descrip00.bmp ..           12 x 12, the pictures of the lists of span
    descrip13.bmp              kinds: 12 a tick (the kind applies), 13 a
                               cross (it does not); 0 to 11 are left as
                               background, no list shows them

Colours are indices of the palette of the other pictures of this folder
(dibuja_momentos.py).  Plain uncompressed 4-bit BMPs, written by the writer
of dibuja_igualacion.py.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from dibuja_igualacion import graba  # noqa: E402  the 4-bit writer of this folder
from dibuja_momentos import FONDO, GRIS, NEGRO  # noqa: E402  the palette of this folder

BLANCO, AMARILLO, VERDE = 15, 11, 2


def editar(dos_colores):
    fondo = BLANCO if dos_colores else FONDO
    px = [[fondo] * 20 for _ in range(20)]
    for y in range(2, 18):   # the sheet, with three lines of text
        for x in range(3, 14):
            borde = y in (2, 17) or x in (3, 13)
            px[y][x] = NEGRO if borde else BLANCO
    for y in (6, 9, 12):
        for x in range(5, 12):
            px[y][x] = NEGRO if dos_colores else GRIS
    for k in range(10):   # the pencil, from the top right down to its point
        x, y = 17 - k, 3 + k
        for d in (-1, 0, 1):
            if 0 <= x + d < 20:
                px[y][x + d] = NEGRO if (dos_colores or d != 0) else AMARILLO
    px[13][7] = px[14][6] = NEGRO   # the point
    return px


def marca(aplica):
    px = [[FONDO] * 12 for _ in range(12)]
    if aplica:   # a tick
        for k in range(3):
            px[6 + k][2 + k] = px[7 + k][2 + k] = VERDE
        for k in range(6):
            px[8 - k][5 + k] = px[9 - k][5 + k] = VERDE
    else:        # a cross
        for k in range(8):
            px[2 + k][2 + k] = px[2 + k][9 - k] = NEGRO
    return px


if __name__ == "__main__":
    carpeta = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    graba(os.path.join(carpeta, "editar0.bmp"), editar(False))
    graba(os.path.join(carpeta, "editar1.bmp"), editar(True))
    for n in range(14):
        px = marca(True) if n == 12 else marca(False) if n == 13 else [[FONDO] * 12 for _ in range(12)]
        graba(os.path.join(carpeta, "descrip%02d.bmp" % n), px)
