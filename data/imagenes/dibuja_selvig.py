#!/usr/bin/env python3
"""Draws the pictures of the beam type dialog's group and kind buttons.

    python3 dibuja_selvig.py [carpeta]

Writes, into the folder given (this one by default), selvig00.bmp to
selvig30.bmp, 32 x 24 each, listed in SELVIG.lst:
    0 .. 29   the section of each kind of the catalogue of beam kinds, in
              its order: flat (0 to 3), downstand (4 to 10), lattice (11 to
              15), prestressed (16 to 19), on line (20 to 22), two circles
              (23, 24) and foundation (25 to 29); the flanges each kind has
              drawn beside the web, at the top or at the bottom
    30        the on-line group's own button: a beam drawn along its axis

Colours are indices of the palette of the other pictures of this folder
(dibuja_momentos.py).  Plain uncompressed 4-bit BMPs, written by the writer
of dibuja_igualacion.py.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from dibuja_igualacion import graba  # noqa: E402  the 4-bit writer of this folder
from dibuja_momentos import FONDO, GRIS, NEGRO, AZUL  # noqa: E402  the palette of this folder

ANCHO, ALTO = 32, 24
ROJO, MARRON = 9, 3

# Each kind: group, left flange, right flange, flanges at the top.
KINDS = [
    (0, 0, 0, 1), (0, 1, 0, 1), (0, 0, 1, 1), (0, 1, 1, 1),
    (1, 0, 0, 1), (1, 0, 0, 0), (1, 1, 1, 1), (1, 1, 1, 0), (1, 1, 1, 1), (1, 1, 1, 0), (1, 1, 1, 1),
    (2, 0, 0, 1), (2, 1, 0, 1), (2, 0, 1, 1), (2, 1, 1, 1), (2, 0, 0, 1),
    (3, 0, 0, 1), (3, 1, 0, 1), (3, 0, 1, 1), (3, 1, 1, 1),
    (4, 0, 0, 1), (4, 0, 0, 1), (4, 0, 0, 1),
    (5, 0, 0, 1), (5, 0, 0, 1),
    (6, 0, 0, 0), (6, 1, 0, 0), (6, 0, 1, 0), (6, 1, 1, 0), (6, 0, 0, 0),
]


def lienzo():
    return [[FONDO] * ANCHO for _ in range(ALTO)]


def caja(px, x0, y0, x1, y1, c=NEGRO):
    for x in range(x0, x1 + 1):
        px[y0][x] = px[y1][x] = c
    for y in range(y0, y1 + 1):
        px[y][x0] = px[y][x1] = c


def rellena(px, x0, y0, x1, y1, c):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            px[y][x] = c


def seccion(n):
    grupo, izq, der, arriba = KINDS[n]
    px = lienzo()
    alto = 8 if grupo == 0 else 14            # flat beams are as deep as the floor
    y0 = 4 if grupo != 6 else 2
    y1 = y0 + alto
    ancho = 10
    x0 = (ANCHO - ancho) // 2
    x1 = x0 + ancho - 1
    rellena(px, x0 + 1, y0 + 1, x1 - 1, y1 - 1, GRIS)
    caja(px, x0, y0, x1, y1)
    ala = 4                                   # flange depth
    fy0, fy1 = (y0, y0 + ala) if arriba else (y1 - ala, y1)
    if izq:
        rellena(px, 2, fy0 + 1, x0 - 1, fy1 - 1, GRIS)
        caja(px, 1, fy0, x0, fy1)
    if der:
        rellena(px, x1 + 1, fy0 + 1, ANCHO - 3, fy1 - 1, GRIS)
        caja(px, x1, fy0, ANCHO - 2, fy1)
    if grupo == 1 and not izq and not der:    # the floor's level: at the top, or at the bottom when upturned
        y = y0 if arriba else y1
        for x in list(range(1, x0 - 1, 2)) + list(range(x1 + 2, ANCHO - 1, 2)):
            px[y][x] = NEGRO
    if grupo == 2:                            # the lattice: two triangles
        for k in range(5):
            for cx in (x0 + 3, x1 - 3):
                px[y1 - 2 - k][cx - k // 2] = px[y1 - 2 - k][cx + k // 2] = AZUL
    if grupo == 3:                            # the tendons
        for cx in (x0 + 3, x1 - 3):
            rellena(px, cx - 1, y1 - 3, cx, y1 - 2, ROJO)
    if grupo == 5:                            # two circles
        for cy in (y0 + 4, y1 - 4):
            for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1)):
                px[cy + dy][ANCHO // 2 + dx] = AZUL
    if grupo == 4:                            # an axis through the section
        for y in range(1, ALTO - 1, 2):
            px[y][ANCHO // 2] = ROJO
    if grupo == 6:                            # the ground under the footing
        for x in range(0, ANCHO, 3):
            px[min(y1 + 3, ALTO - 1)][x] = MARRON
        for x in range(ANCHO):
            px[min(y1 + 2, ALTO - 1)][x] = MARRON
    if n in (15, 24, 29):                     # the last of its group: a variant
        px[1][1] = px[1][2] = px[2][1] = ROJO
    return px


def en_linea():
    px = lienzo()
    caja(px, 2, 9, ANCHO - 3, 14)             # the beam in plan
    rellena(px, 3, 10, ANCHO - 4, 13, GRIS)
    for x in range(0, ANCHO, 2):              # on its axis
        px[ALTO // 2 - 1][x] = ROJO
    return px


if __name__ == "__main__":
    carpeta = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    for n in range(len(KINDS)):
        graba(os.path.join(carpeta, "selvig%02d.bmp" % n), seccion(n))
    graba(os.path.join(carpeta, "selvig30.bmp"), en_linea())
