#!/usr/bin/env python3
"""Draws the two buckling pictures of the steel member editor.

    python3 dibuja_pandeo.py [carpeta]

Writes, into the folder given (this one by default), 96 x 40 pictures in
colour (0) and in two colours (1):
    pand_lat0.bmp, pand_lat1.bmp   lateral buckling: a beam seen from above
                                   between its two supports, the tension
                                   flange straight and the compressed flange
                                   bowed sideways
    pand_i_f0.bmp, pand_i_f1.bmp   flexural buckling: a member pressed at
                                   both ends by its axial load, its straight
                                   axis and the bowed one

Colours are indices of the palette of the other pictures of this folder
(dibuja_momentos.py).  Plain uncompressed 4-bit BMPs, written by the writer
of dibuja_igualacion.py.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from dibuja_igualacion import graba  # noqa: E402  the 4-bit writer of this folder
from dibuja_momentos import AZUL, FONDO, GRIS, NEGRO  # noqa: E402  the palette of this folder

BLANCO = 15
ANCHO, ALTO = 96, 40


def lienzo(dos_colores):
    return [[BLANCO if dos_colores else FONDO] * ANCHO for _ in range(ALTO)]


def punto(px, x, y, color):
    if 0 <= x < ANCHO and 0 <= y < ALTO:
        px[y][x] = color


def horizontal(px, y, x0, x1, color, trazos=False):
    for x in range(x0, x1 + 1):
        if not trazos or x % 4 != 3:
            punto(px, x, y, color)


def onda(px, y0, x0, x1, flecha, color, grueso=2):
    """Half a sine from x0 to x1 about row y0, its crest `flecha` rows up."""
    for x in range(x0, x1 + 1):
        y = y0 - round(flecha * math.sin(math.pi * (x - x0) / (x1 - x0)))
        for g in range(grueso):
            punto(px, x, y + g, color)


def apoyo(px, x, y, color):
    """A triangle under (x, y), its tip at the point."""
    for k in range(6):
        for d in range(-k, k + 1):
            punto(px, x + d, y + 1 + k, color)


def flecha(px, y, x0, x1, color):
    """A horizontal arrow from x0 to its head at x1."""
    paso = 1 if x1 > x0 else -1
    for x in range(x0, x1, paso):
        punto(px, x, y, color)
        punto(px, x, y + 1, color)
    for k in range(4):
        for d in range(-k, k + 2):
            punto(px, x1 - paso * (3 - k), y + d, color)


def pandeo_lateral(dos_colores):
    px = lienzo(dos_colores)
    negro = NEGRO
    tension = NEGRO if dos_colores else GRIS
    compresion = NEGRO if dos_colores else AZUL
    horizontal(px, 30, 10, 86, tension)                 # the tension flange, straight
    horizontal(px, 24, 10, 86, tension, trazos=True)    # where the other flange was
    onda(px, 24, 10, 86, 16, compresion)                # the compressed flange, bowed
    apoyo(px, 10, 31, negro)
    apoyo(px, 86, 31, negro)
    return px


def pandeo_flexion(dos_colores):
    px = lienzo(dos_colores)
    negro = NEGRO
    eje = NEGRO if dos_colores else GRIS
    deformada = NEGRO if dos_colores else AZUL
    horizontal(px, 28, 16, 80, eje, trazos=True)        # the straight axis
    onda(px, 28, 16, 80, 14, deformada)                 # the bowed one
    flecha(px, 28, 2, 14, negro)                        # the axial load at each end
    flecha(px, 28, 94, 82, negro)
    apoyo(px, 16, 30, negro)
    apoyo(px, 80, 30, negro)
    return px


if __name__ == "__main__":
    carpeta = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    for n, dos in ((0, False), (1, True)):
        graba(os.path.join(carpeta, "pand_lat%d.bmp" % n), pandeo_lateral(dos))
        graba(os.path.join(carpeta, "pand_i_f%d.bmp" % n), pandeo_flexion(dos))
