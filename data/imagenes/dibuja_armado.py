#!/usr/bin/env python3
"""Draws the marks and the lap button of the column reinforcement rows.

    python3 dibuja_armado.py [carpeta]

Writes, into the folder given (this one by default), each picture in two
sizes (the smaller for screens up to 1024 x 768, the larger "a" one for
bigger screens):
    marca0.bmp, marcaa0.bmp       a red cross: the span does not comply
    marca1.bmp, marcaa1.bmp       a yellow triangle with "!": the span has
                                  no valid reinforcement
    longanc0.bmp, longanca0.bmp   two overlapping bars: the laps of a span
    longanc1.bmp, longanca1.bmp   a bar hooked into the foundation: the
                                  anchorage of the start

Colours are indices of the palette of the other pictures of this folder
(dibuja_momentos.py).  Plain uncompressed 4-bit BMPs, written by the writer
of dibuja_igualacion.py.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from dibuja_igualacion import graba  # noqa: E402  the 4-bit writer of this folder
from dibuja_momentos import FONDO, GRIS, NEGRO  # noqa: E402  the palette of this folder

ROJO, AMARILLO = 12, 14


def cruz(n):
    px = [[FONDO] * n for _ in range(n)]
    g = max(1, n // 8)
    for k in range(2, n - 2):
        for d in range(g):
            if k + d < n - 2:
                px[k][k + d] = px[k][n - 1 - k - d] = ROJO
    return px


def aviso(n):
    px = [[FONDO] * n for _ in range(n)]
    for y in range(1, n - 1):   # a triangle, point up
        media = (y - 1) * (n - 2) // (2 * (n - 3))
        for x in range(n // 2 - media - 1, n // 2 + media + 1):
            if 0 <= x < n:
                borde = y == n - 2 or x in (n // 2 - media - 1, n // 2 + media)
                px[y][x] = NEGRO if borde else AMARILLO
    for y in range(n // 3, n - 5):   # the "!"
        px[y][n // 2 - 1] = px[y][n // 2] = NEGRO
    px[n - 4][n // 2 - 1] = px[n - 4][n // 2] = NEGRO
    return px


def solape(n):
    px = [[FONDO] * n for _ in range(n)]
    for y in range(1, n * 2 // 3):   # the lower bar's end
        px[y][n // 2 - 2] = NEGRO
    for y in range(n // 3, n - 1):   # the upper bar's, beside it
        px[y][n // 2 + 1] = NEGRO
    for y in (n // 3, n * 2 // 3 - 1):   # the lap marked in grey
        for x in range(n // 2 - 4, n // 2 + 4):
            if px[y][x] == FONDO:
                px[y][x] = GRIS
    return px


def anclaje(n):
    px = [[FONDO] * n for _ in range(n)]
    for x in range(n):   # the foundation's top
        px[n // 3][x] = GRIS
    for y in range(1, n - 3):   # the bar down into it
        px[y][n // 2] = NEGRO
    for x in range(n // 2, n - 2):   # and its hook
        px[n - 3][x] = NEGRO
    return px


if __name__ == "__main__":
    carpeta = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    for sufijo, n in (("", 12), ("a", 16)):
        graba(os.path.join(carpeta, "marca%s0.bmp" % sufijo), cruz(n))
        graba(os.path.join(carpeta, "marca%s1.bmp" % sufijo), aviso(n))
        graba(os.path.join(carpeta, "longanc%s0.bmp" % sufijo), solape(n))
        graba(os.path.join(carpeta, "longanc%s1.bmp" % sufijo), anclaje(n))
