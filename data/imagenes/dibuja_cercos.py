#!/usr/bin/env python3
"""Draws the pictures of the column tie editor, the column kinds and the
beam stirrup table editor.

    python3 dibuja_cercos.py [carpeta]

Writes, into the folder given (this one by default):
    dgtestr0.bmp .. dgtestr4.bmp   24 x 24, the mode buttons of the column tie
                                   editor: 0 add a hoop, 1 add a straight tie,
                                   2 add a rotated hoop, 3 delete, 4 add the
                                   hoop round the whole circular section
    tpilar0.bmp .. tpilar7.bmp     32 x 32, column kinds: 0 circular, 1
                                   rectangular, 2 steel, 3 steel turned a
                                   quarter; 4 to 7 the same in two colours
    dgtvestb.bmp, dgtvestb_m.bmp   120 x 90, a beam stirrup explained: the
                                   section with its closed stirrup and inner
                                   leg, beside the beam's side with the
                                   stirrups at their spacing; in colour and
                                   in two colours.  The picture holds no
                                   words: DGTVESTB.lst lists it once a
                                   language (levels 0 to 6), then the two
                                   colour one as many times (7 to 13)
    dgtvesta.bmp, dgtvesta_m.bmp   180 x 136, the same for larger screens

Colours are indices of the palette of the other pictures of this folder
(dibuja_momentos.py).  Plain uncompressed 4-bit BMPs, written by the writer
of dibuja_igualacion.py.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from dibuja_igualacion import graba  # noqa: E402  the 4-bit writer of this folder
from dibuja_momentos import AZUL, FONDO, GRIS, NEGRO  # noqa: E402  the palette of this folder

BLANCO, ROJO = 15, 9


class Lienzo:
    def __init__(self, ancho, alto, fondo):
        self.ancho, self.alto = ancho, alto
        self.px = [[fondo] * ancho for _ in range(alto)]

    def punto(self, x, y, c):
        if 0 <= x < self.ancho and 0 <= y < self.alto:
            self.px[y][x] = c

    def linea(self, x0, y0, x1, y1, c):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        e = dx + dy
        while True:
            self.punto(x0, y0, c)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * e
            if e2 >= dy:
                e += dy
                x0 += sx
            if e2 <= dx:
                e += dx
                y0 += sy

    def rectangulo(self, x0, y0, x1, y1, c, relleno=None):
        if relleno is not None:
            for y in range(y0, y1 + 1):
                for x in range(x0, x1 + 1):
                    self.punto(x, y, relleno)
        self.linea(x0, y0, x1, y0, c)
        self.linea(x1, y0, x1, y1, c)
        self.linea(x1, y1, x0, y1, c)
        self.linea(x0, y1, x0, y0, c)

    def circulo(self, xc, yc, r, c, relleno=None):
        for y in range(yc - r, yc + r + 1):
            for x in range(xc - r, xc + r + 1):
                d2 = (x - xc) ** 2 + (y - yc) ** 2
                if relleno is not None and d2 <= r * r:
                    self.punto(x, y, relleno)
                if (r - 0.5) ** 2 <= d2 <= (r + 0.5) ** 2:
                    self.punto(x, y, c)

    def barra(self, x, y, c):
        for dy in (0, 1):
            for dx in (0, 1):
                self.punto(x + dx, y + dy, c)


# ---------------------------------------------------------------- tie editor

def modo(n):
    """A square section with its eight bars (circular for mode 4) and the tie
    the mode adds; delete crosses a hoop out."""
    l = Lienzo(24, 24, FONDO)
    if n == 4:
        l.circulo(12, 12, 10, GRIS)
        for (x, y) in ((18, 11), (16, 6), (11, 4), (6, 6), (4, 11), (6, 16), (11, 18), (16, 16)):
            l.barra(x, y, NEGRO)
        l.circulo(12, 12, 8, AZUL)
        return l.px
    l.rectangulo(2, 2, 21, 21, GRIS)
    barras = [(5, 5), (11, 5), (17, 5), (17, 11), (17, 17), (11, 17), (5, 17), (5, 11)]
    for (x, y) in barras:
        l.barra(x, y, NEGRO)
    if n == 0 or n == 3:
        l.rectangulo(4, 4, 19, 19, AZUL)
        l.linea(4, 4, 7, 7, AZUL)   # the hook
    elif n == 1:
        l.linea(12, 4, 12, 19, AZUL)
        l.linea(12, 4, 14, 6, AZUL)
        l.linea(12, 19, 14, 17, AZUL)
    elif n == 2:
        l.linea(11, 4, 19, 12, AZUL)
        l.linea(19, 12, 12, 19, AZUL)
        l.linea(12, 19, 4, 11, AZUL)
        l.linea(4, 11, 11, 4, AZUL)
    if n == 3:
        for k in range(-1, 1):
            l.linea(3 + k, 3, 20 + k, 20, ROJO)
            l.linea(20 + k, 3, 3 + k, 20, ROJO)
    return l.px


# ---------------------------------------------------------------- column kinds

def tipo_pilar(n, dos_colores):
    fondo = BLANCO if dos_colores else FONDO
    tinta = NEGRO
    relleno = BLANCO if dos_colores else GRIS
    l = Lienzo(32, 32, fondo)
    if n == 0:
        l.circulo(16, 16, 12, tinta, relleno)
    elif n == 1:
        l.rectangulo(6, 4, 25, 27, tinta, relleno)
    else:   # a rolled I shape: flanges along X (2) or along Y (3)
        acero = NEGRO if dos_colores else AZUL
        for y in range(4, 28):
            for x in range(4, 28):
                ala = y < 8 or y > 23
                alma = 14 <= x <= 17
                dentro = ala or alma
                if n == 3:
                    dentro = (x < 8 or x > 23) or (14 <= y <= 17)
                if dentro:
                    l.punto(x, y, acero)
    return l.px


# ---------------------------------------------------------------- stirrups

def estribo(ancho, alto, dos_colores):
    fondo = BLANCO if dos_colores else FONDO
    hormigon = BLANCO
    linea = NEGRO if dos_colores else GRIS
    acero = NEGRO if dos_colores else AZUL
    l = Lienzo(ancho, alto, fondo)
    k = ancho / 120.0
    # The section: the concrete, a closed stirrup with its hook, an inner
    # leg, and the bars in its corners.
    x0, y0, x1, y1 = int(8 * k), int(8 * k), int(44 * k), int(80 * k)
    l.rectangulo(x0, y0, x1, y1, linea, hormigon)
    r = int(4 * k)
    l.rectangulo(x0 + r, y0 + r, x1 - r, y1 - r, acero)
    l.linea(x0 + r, y0 + r, x0 + r + int(5 * k), y0 + r + int(5 * k), acero)
    xm = (x0 + x1) // 2
    l.linea(xm, y0 + r, xm, y1 - r, acero)
    for (x, y) in ((x0 + r + 1, y0 + r + 1), (x1 - r - 2, y0 + r + 1), (x0 + r + 1, y1 - r - 2),
                   (x1 - r - 2, y1 - r - 2), (xm - 1, y0 + r + 1), (xm - 1, y1 - r - 2)):
        l.barra(x, y, NEGRO)
    # The side of the beam with its stirrups at one spacing, and that
    # spacing marked between two of them.
    b0, b1 = int(54 * k), ancho - int(6 * k)
    l.rectangulo(b0, y0, b1, y1, linea, hormigon)
    paso = int(12 * k)
    xs = list(range(b0 + paso // 2, b1 - 1, paso))
    for x in xs:
        l.linea(x, y0 + r, x, y1 - r, acero)
    l.linea(b0, y0 + r, b1, y0 + r, NEGRO)
    l.linea(b0, y1 - r, b1, y1 - r, NEGRO)
    if len(xs) >= 3:
        a, b, yc = xs[1], xs[2], y1 + int(5 * k)
        l.linea(a, yc, b, yc, NEGRO)
        for x in (a, b):
            l.linea(x, yc - 2, x, yc + 2, NEGRO)
    return l.px


if __name__ == "__main__":
    carpeta = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    for n in range(5):
        graba(os.path.join(carpeta, "dgtestr%d.bmp" % n), modo(n))
    for n in range(8):
        graba(os.path.join(carpeta, "tpilar%d.bmp" % n), tipo_pilar(n % 4, n >= 4))
    for nombre, ancho, alto in (("dgtvestb", 120, 90), ("dgtvesta", 180, 136)):
        graba(os.path.join(carpeta, nombre + ".bmp"), estribo(ancho, alto, False))
        graba(os.path.join(carpeta, nombre + "_m.bmp"), estribo(ancho, alto, True))
