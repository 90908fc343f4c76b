#!/usr/bin/env python3
"""Draws the buttons of the series manager and of the series import.

    python3 dibuja_series.py [carpeta]

Writes, into the folder given (this one by default), 20 x 20 pictures in
colour (0) and in two colours (1):
    listar0.bmp, listar1.bmp       a sheet with lines of text (list)
    export20.bmp, export21.bmp     a box with an arrow leaving it (export)
    import20.bmp, import21.bmp     a box with an arrow entering it (import)
    importar0.bmp, importar1.bmp   an arrow to the left (import the choice)

Colours are indices of the palette of the other pictures of this folder
(dibuja_momentos.py).  Plain uncompressed 4-bit BMPs, written by the writer
of dibuja_igualacion.py.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from dibuja_igualacion import graba  # noqa: E402  the 4-bit writer of this folder
from dibuja_momentos import FONDO, GRIS, NEGRO  # noqa: E402  the palette of this folder

BLANCO, VERDE, AZUL = 15, 2, 12


def lienzo(dos_colores):
    return [[BLANCO if dos_colores else FONDO] * 20 for _ in range(20)]


def hoja(px, dos_colores, x0=3, x1=14):
    for y in range(2, 18):
        for x in range(x0, x1):
            px[y][x] = NEGRO if y in (2, 17) or x in (x0, x1 - 1) else BLANCO


def listar(dos_colores):
    px = lienzo(dos_colores)
    hoja(px, dos_colores, 4, 16)
    for y in (5, 8, 11, 14):
        for x in range(6, 14):
            px[y][x] = NEGRO if dos_colores else GRIS
    return px


def flecha(px, y, x0, x1, color):
    """A horizontal arrow from x0 to its head at x1."""
    paso = 1 if x1 > x0 else -1
    for x in range(x0, x1, paso):
        px[y][x] = px[y + 1][x] = color
    for k in range(4):
        for d in range(-k, k + 2):
            px[y + d][x1 - paso * (3 - k)] = color


def caja_con_flecha(dos_colores, sale):
    px = lienzo(dos_colores)
    for y in range(3, 17):
        for x in range(2, 11):
            px[y][x] = NEGRO if y in (3, 16) or x in (2, 10) else BLANCO
    color = NEGRO if dos_colores else (VERDE if sale else AZUL)
    if sale:
        flecha(px, 9, 6, 18, color)
    else:
        flecha(px, 9, 18, 6, color)
    return px


def importar(dos_colores):
    px = lienzo(dos_colores)
    flecha(px, 9, 17, 2, NEGRO if dos_colores else AZUL)
    return px


if __name__ == "__main__":
    carpeta = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    for n, dos in ((0, False), (1, True)):
        graba(os.path.join(carpeta, "listar%d.bmp" % n), listar(dos))
        graba(os.path.join(carpeta, "export2%d.bmp" % n), caja_con_flecha(dos, True))
        graba(os.path.join(carpeta, "import2%d.bmp" % n), caja_con_flecha(dos, False))
        graba(os.path.join(carpeta, "importar%d.bmp" % n), importar(dos))
