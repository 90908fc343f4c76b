#!/usr/bin/env python3
"""Draws the scissors that follow the pointer while a beam alignment is divided.

    python3 dibuja_tijeras.py [carpeta]

Writes, into the folder given (this one by default), tijeras.bmp, 22 x 43,
listed in TIJERAS.lst: two blades crossing at a pivot above two finger rings,
in white on black.  The picture is drawn in exclusive-or over the plan, so
its black stands for "leave the screen as it is" and the white inverts it.

Colours are indices of the palette of the other pictures of this folder
(dibuja_momentos.py); the 4-bit writer is dibuja_igualacion.py's.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from dibuja_igualacion import graba  # noqa: E402  the 4-bit writer of this folder
from dibuja_momentos import NEGRO  # noqa: E402  the palette of this folder

ANCHO, ALTO = 22, 43
BLANCO = 15


def linea(px, x0, y0, x1, y1, grueso=1.0):
    pasos = int(max(abs(x1 - x0), abs(y1 - y0)) * 4) + 1
    for k in range(pasos + 1):
        t = k / pasos
        cx, cy = x0 + t * (x1 - x0), y0 + t * (y1 - y0)
        for y in range(ALTO):
            for x in range(ANCHO):
                if (x - cx) ** 2 + (y - cy) ** 2 <= grueso * grueso:
                    px[y][x] = BLANCO


def anillo(px, cx, cy, rx, ry):
    for y in range(ALTO):
        for x in range(ANCHO):
            d = math.hypot((x - cx) / rx, (y - cy) / ry)
            if 0.72 <= d <= 1.0:
                px[y][x] = BLANCO


def tijeras():
    px = [[NEGRO] * ANCHO for _ in range(ALTO)]
    linea(px, 7.0, 29.0, 15.0, 1.0, 1.1)    # the blade from the left ring to the top right
    linea(px, 14.0, 29.0, 6.0, 1.0, 1.1)    # the other one, crossing it
    anillo(px, 6.0, 35.0, 5.2, 6.8)         # the finger rings
    anillo(px, 15.0, 35.0, 5.2, 6.8)
    px[17][10] = px[17][11] = NEGRO         # the pivot
    return px


if __name__ == "__main__":
    carpeta = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    graba(os.path.join(carpeta, "tijeras.bmp"), tijeras())
