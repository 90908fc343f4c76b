#!/usr/bin/env python3
"""Draws the pictures of the schemes of equalization lines through columns.

    python3 dibuja_igualacion.py [carpeta]

Writes, into the folder given (this one by default), igupi0.bmp to
igupi5.bmp (32 x 32 pixels, the scheme buttons) and igupigr0.bmp to
igupigr5.bmp (96 x 96, the picture of the scheme chosen): a column in the
middle of a slab whose direction runs left to right, and the lines of the
scheme through it:
    0 the line across, with its band      3 the line along
    1 the line across                     4 both lines, with their bands
    2 the line along, with its band       5 both lines

Colours are indices of the palette of the other pictures of this folder
(dibuja_momentos.py): grey background, black, dark grey, blue.  Plain uncompressed 4-bit
BMPs, rows bottom-up, each row padded to four bytes.
"""
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from dibuja_momentos import AZUL, FONDO, GRIS, NEGRO, PALETA  # noqa: E402  the palette of this folder

#        along  across  band along  band across
ESQUEMAS = [(0, 1, 0, 1), (0, 1, 0, 0), (1, 0, 1, 0), (1, 0, 0, 0), (1, 1, 1, 1), (1, 1, 0, 0)]


def dibujo(lado, esquema):
    px = [[FONDO] * lado for _ in range(lado)]
    c, m, b = lado // 2, lado // 8, lado // 5   # centre, margin, band
    hor, ver, banda_hor, banda_ver = esquema
    for y in range(c - lado // 12, c + lado // 12 + 1):   # the column
        for x in range(c - lado // 12, c + lado // 12 + 1):
            px[y][x] = NEGRO
    if hor:
        for x in range(m, lado - m):
            px[c][x] = AZUL
            if banda_hor and x % 3 != 2:
                px[c - b][x] = px[c + b][x] = GRIS
    if ver:
        for y in range(m, lado - m):
            px[y][c] = AZUL
            if banda_ver and y % 3 != 2:
                px[y][c - b] = px[y][c + b] = GRIS
    return px


def graba(nombre, px):
    """px as rows of palette indices, top row first; any even width."""
    alto, ancho = len(px), len(px[0])
    relleno = b"\0" * (-(ancho // 2) % 4)   # rows padded to four bytes
    filas = b""
    for fila in reversed(px):
        filas += bytes((fila[x] << 4) | fila[x + 1] for x in range(0, ancho, 2)) + relleno
    desplazamiento = 14 + 40 + 4 * len(PALETA)
    cabecera = b"BM" + struct.pack("<IHHI", desplazamiento + len(filas), 0, 0, desplazamiento)
    info = struct.pack("<IiiHHIIiiII", 40, ancho, alto, 1, 4, 0, len(filas), 2835, 2835, 16, 0)
    paleta = b"".join(struct.pack("<BBBB", r, g, b, 0) for (r, g, b) in PALETA)
    with open(nombre, "wb") as f:
        f.write(cabecera + info + paleta + filas)


if __name__ == "__main__":
    carpeta = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    for n, e in enumerate(ESQUEMAS):
        graba(os.path.join(carpeta, "igupi%d.bmp" % n), dibujo(32, e))
        graba(os.path.join(carpeta, "igupigr%d.bmp" % n), dibujo(96, e))
