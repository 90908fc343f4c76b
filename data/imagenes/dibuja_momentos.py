#!/usr/bin/env python3
"""Draws the pictures of the joist moment label styles as 16-colour BMPs.

    python3 dibuja_momentos.py [carpeta]

Writes, into the folder given (this one by default), mvts00.bmp to
mvts06.bmp, 48 x 24 pixels each, three joists of a zone under its label:
    00 the zone's line with the text over its middle
    01 the same line with ticks at both ends
    02 the text alone (no line, no frame)
    03 the line with the text at the zone's start
    04 the line with the text at its end
    05 the text written across the joists
    06 the text in a frame

Colours are indices of the palette of the other pictures of this folder:
0 grey background, 7 black, 8 dark grey, 12 blue.  Plain uncompressed 4-bit
BMPs, rows bottom-up, each row padded to four bytes.
"""
import os
import struct
import sys

PALETA = [(192, 192, 192), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
          (0, 128, 128), (0, 0, 0), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
          (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]   # stored B, G, R
FONDO, NEGRO, GRIS, AZUL = 0, 7, 8, 12
ANCHO, ALTO = 48, 24


def lienzo():
    px = [[FONDO] * ANCHO for _ in range(ALTO)]
    for x in (8, 24, 40):   # the joists
        for y in range(14, 23):
            px[y][x] = GRIS
    return px


def horizontal(px, y, x0, x1, c=NEGRO):
    for x in range(x0, x1 + 1):
        px[y][x] = c


def vertical(px, x, y0, y1, c=NEGRO):
    for y in range(y0, y1 + 1):
        px[y][x] = c


def texto(px, y, x0, x1, c=AZUL):   # a text as a thick bar
    horizontal(px, y, x0, x1, c)
    horizontal(px, y + 1, x0, x1, c)


def graba(nombre, px):
    filas = b""
    for fila in reversed(px):
        filas += bytes((fila[x] << 4) | fila[x + 1] for x in range(0, ANCHO, 2))
    desplazamiento = 14 + 40 + 4 * len(PALETA)
    cabecera = b"BM" + struct.pack("<IHHI", desplazamiento + len(filas), 0, 0, desplazamiento)
    info = struct.pack("<IiiHHIIiiII", 40, ANCHO, ALTO, 1, 4, 0, len(filas), 2835, 2835, 16, 0)
    paleta = b"".join(struct.pack("<BBBB", r, g, b, 0) for (r, g, b) in PALETA)
    with open(nombre, "wb") as f:
        f.write(cabecera + info + paleta + filas)


def dibujos():
    d = {}
    p = lienzo(); horizontal(p, 12, 8, 40); texto(p, 6, 16, 32); d["00"] = p
    p = lienzo(); horizontal(p, 12, 8, 40); vertical(p, 8, 10, 14); vertical(p, 40, 10, 14); texto(p, 6, 16, 32); d["01"] = p
    p = lienzo(); texto(p, 10, 16, 32); d["02"] = p
    p = lienzo(); horizontal(p, 12, 8, 40); texto(p, 6, 4, 20); d["03"] = p
    p = lienzo(); horizontal(p, 12, 8, 40); texto(p, 6, 28, 44); d["04"] = p
    p = lienzo(); vertical(p, 23, 4, 20, AZUL); vertical(p, 25, 4, 20, AZUL); d["05"] = p
    p = lienzo(); texto(p, 10, 16, 32)
    horizontal(p, 7, 13, 35); horizontal(p, 14, 13, 35); vertical(p, 13, 7, 14); vertical(p, 35, 7, 14); d["06"] = p
    return d


if __name__ == "__main__":
    carpeta = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    for n, px in dibujos().items():
        graba(os.path.join(carpeta, "mvts%s.bmp" % n), px)
