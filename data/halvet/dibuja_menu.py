#!/usr/bin/env python3
"""Draws the pictures of the suite's menu.

    python3 dibuja_menu.py [carpeta]

Writes, into the folder given (this one by default), the levels that the
lists of this folder pack:
    btoprinc00.bmp .. btoprinc14.bmp   64 x 48, the buttons of the main menu
                                       and of the main-programs submenu
    btosalir0.bmp                      64 x 48, the door of every exit button
    btoeleme0.bmp .. btoeleme5.bmp     64 x 48, the elements submenu
    ingeni0.bmp .. ingeni3.bmp         160 x 96, the program under the pointer
    ingport0.bmp, ingport1.bmp         160 x 96, the cover of the main menu
                                       (in colour and in two colours)

Plain uncompressed 4-bit BMPs on the palette of the folder data/imagenes
(written by its writer).  Every picture is a pictogram of its own, so that
two buttons never look alike; the names go beside them in the dialogs.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "imagenes"))
from dibuja_igualacion import graba  # noqa: E402  the 4-bit writer of the images folder

# palette indices (the palette is stored B, G, R)
FONDO, AZUL_OSC, VERDE_OSC, TURQUESA, GRANATE, MORADO, OLIVA, NEGRO, GRIS = 0, 1, 2, 3, 4, 5, 6, 7, 8
AZUL, VERDE, CIAN, ROJO, MAGENTA, AMARILLO, BLANCO = 9, 10, 11, 12, 13, 14, 15


class Lienzo:
    def __init__(self, ancho, alto, fondo=BLANCO, marco=GRIS):
        self.ancho, self.alto = ancho, alto
        self.px = [[fondo] * ancho for _ in range(alto)]
        if marco is not None:
            self.rect(0, 0, ancho - 1, alto - 1, marco)

    def pon(self, x, y, c):
        if 0 <= x < self.ancho and 0 <= y < self.alto:
            self.px[y][x] = c

    def relleno(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.pon(x, y, c)

    def rect(self, x0, y0, x1, y1, c):
        for x in range(x0, x1 + 1):
            self.pon(x, y0, c)
            self.pon(x, y1, c)
        for y in range(y0, y1 + 1):
            self.pon(x0, y, c)
            self.pon(x1, y, c)

    def linea(self, x0, y0, x1, y1, c, grueso=1):
        n = max(abs(x1 - x0), abs(y1 - y0), 1)
        for k in range(n + 1):
            x = x0 + (x1 - x0) * k // n
            y = y0 + (y1 - y0) * k // n
            for d in range(grueso):
                self.pon(x + d, y, c)
                self.pon(x, y + d, c)

    def circulo(self, cx, cy, r, c, lleno=False):
        for y in range(cy - r, cy + r + 1):
            for x in range(cx - r, cx + r + 1):
                d2 = (x - cx) ** 2 + (y - cy) ** 2
                if (lleno and d2 <= r * r) or (not lleno and abs(d2 - r * r) <= r):
                    self.pon(x, y, c)


B_ANCHO, B_ALTO = 64, 48


def edificio(l, c=AZUL_OSC):
    """Floors and columns: the main programs."""
    for k, y in enumerate((40, 30, 20, 10)):
        l.relleno(12, y, 51, y + 1, c)
    for x in (12, 25, 38, 50):
        l.relleno(x, 10, x + 1, 41, c)
    l.relleno(8, 42, 55, 43, NEGRO)


def elementos(l):
    """A column and a beam: the elements."""
    l.relleno(14, 10, 21, 42, ROJO)
    l.relleno(22, 14, 52, 20, AZUL)
    for x in range(24, 52, 4):
        l.linea(x, 21, x, 24, GRIS)


def hoja(l, c=VERDE_OSC):
    """A sheet with lines: the document programs."""
    l.rect(18, 6, 45, 42, NEGRO)
    l.relleno(19, 7, 44, 41, BLANCO)
    for y in range(12, 40, 5):
        l.relleno(22, y, 41, y, c)


def escalera(l):
    l.linea(10, 42, 10, 34, NEGRO)
    x, y = 10, 34
    while x < 52:
        l.relleno(x, y, x + 8, y + 1, OLIVA)
        l.relleno(x + 8, y - 8, x + 9, y + 1, OLIVA)
        x, y = x + 8, y - 8


def globo(l):
    l.circulo(32, 24, 16, AZUL, lleno=True)
    l.circulo(32, 24, 16, NEGRO)
    l.linea(16, 24, 48, 24, BLANCO)
    l.linea(32, 8, 32, 40, BLANCO)
    for y in (16, 32):
        l.linea(19, y, 45, y, CIAN)


def planta(l):
    """A floor plan: the floor program."""
    l.rect(10, 8, 53, 40, AZUL_OSC)
    for x in (10, 24, 38, 53):
        for y in (8, 24, 40):
            l.relleno(x - 2, y - 2, x + 2, y + 2, ROJO)
    l.linea(10, 24, 53, 24, AZUL_OSC)
    for x in range(12, 52, 3):
        l.linea(x, 9, x, 23, GRIS)


def zapata(l):
    """A footing under a column: the foundations."""
    l.relleno(28, 6, 35, 26, ROJO)
    l.relleno(14, 27, 49, 36, GRIS)
    for x in range(6, 58, 4):
        l.linea(x, 40, x + 3, 37, OLIVA)


def muro(l):
    for fila, y in enumerate(range(10, 42, 6)):
        d = 0 if fila % 2 == 0 else 6
        for x in range(8 + d, 56, 12):
            l.rect(x, y, min(x + 11, 56), y + 5, GRANATE)


def puente(l):
    l.relleno(6, 14, 57, 17, AZUL_OSC)
    for x in (16, 46):
        l.relleno(x, 18, x + 3, 42, GRIS)
    l.circulo(32, 40, 14, AZUL)
    l.relleno(4, 43, 59, 44, CIAN)


def marca(l, n, c):
    """n small squares in the lower right corner: the options of one program."""
    for k in range(n):
        l.relleno(50 - 6 * k, 38, 54 - 6 * k, 42, c)


def meldra(l, opcion):
    hoja(l, MORADO)
    marca(l, opcion, MAGENTA)


def vacia(l):
    l.linea(20, 24, 44, 24, GRIS)


BTOPRINC = [
    edificio,                       # 0 main programs
    elementos,                      # 1 elements
    vacia, vacia,                   # 2, 3 unused
    lambda l: hoja(l, MORADO),      # 4 the document submenu
    planta,                         # 5 the floor program
    zapata,                         # 6 foundations
    muro,                           # 7 walls
    puente,                         # 8 bridges
    escalera,                       # 9 stairs
    lambda l: meldra(l, 1),         # 10 /E
    lambda l: meldra(l, 3),         # 11 /G
    lambda l: meldra(l, 2),         # 12 /A
    globo,                          # 13 international settings
    lambda l: meldra(l, 4),         # 14 /S
]


def salir(l):
    """An open door with an arrow."""
    l.rect(14, 6, 34, 42, NEGRO)
    l.relleno(15, 7, 33, 41, OLIVA)
    l.relleno(28, 24, 30, 26, AMARILLO)
    l.linea(38, 24, 56, 24, ROJO, 2)
    l.linea(50, 18, 56, 24, ROJO, 2)
    l.linea(50, 30, 56, 24, ROJO, 2)


def pilar(l):
    l.relleno(26, 6, 37, 42, ROJO)
    for y in range(10, 40, 6):
        l.rect(27, y, 36, y + 1, NEGRO)


def viga(l):
    l.relleno(6, 18, 57, 28, AZUL)
    for x in range(8, 56, 5):
        l.rect(x, 19, x + 1, 27, BLANCO)


def losa(l):
    for k in range(4):
        l.linea(8 + 4 * k, 30 - 4 * k, 40 + 4 * k, 30 - 4 * k, VERDE_OSC)
    l.relleno(8, 30, 56, 34, VERDE)


def cercha(l):
    l.linea(6, 36, 57, 36, NEGRO, 2)
    l.linea(6, 36, 32, 10, NEGRO, 2)
    l.linea(32, 10, 57, 36, NEGRO, 2)
    for x in (19, 32, 45):
        l.linea(x, 36, 32 if x != 32 else 32, 10 if x == 32 else 23, GRIS)


def escalera_eleme(l):
    escalera(l)


def deposito(l):
    l.rect(14, 8, 49, 40, AZUL_OSC)
    l.relleno(15, 22, 48, 39, CIAN)


BTOELEME = [
    deposito,         # 0 FARSEL
    viga,             # 1 BOLTRA
    pilar,            # 2 KRAVEN
    losa,             # 3 DELVIN
    cercha,           # 4 STELMO
    escalera_eleme,   # 5 TORVIK
]


def ingeni(l, n):
    """The picture beside the main programs: one scene a program."""
    l.relleno(1, 80, 158, 94, VERDE)
    if n == 0:      # a building of four floors
        for y in (76, 58, 40, 22):
            l.relleno(30, y, 129, y + 3, AZUL_OSC)
        for x in (30, 63, 96, 126):
            l.relleno(x, 22, x + 3, 79, ROJO)
    elif n == 1:    # footings
        for x in (30, 110):
            l.relleno(x + 8, 40, x + 19, 70, ROJO)
            l.relleno(x - 4, 71, x + 31, 82, GRIS)
    elif n == 2:    # a retaining wall
        l.relleno(60, 16, 75, 82, GRIS)
        for y in range(30, 80, 8):
            l.linea(76, y, 150, y - 10, OLIVA)
    else:           # a bridge
        l.relleno(6, 30, 153, 36, AZUL_OSC)
        for x in (50, 106):
            l.relleno(x, 37, x + 5, 79, GRIS)
    l.rect(0, 0, 159, 95, GRIS)


def ingport(l, dos_colores):
    c1 = NEGRO if dos_colores else AZUL_OSC
    c2 = NEGRO if dos_colores else ROJO
    for y in (70, 52, 34, 16):
        l.relleno(24, y, 135, y + 3, c1)
    for x in (24, 61, 98, 132):
        l.relleno(x, 16, x + 3, 73, c2)
    l.relleno(10, 74, 149, 77, NEGRO)


def dibuja(funcion, ancho=B_ANCHO, alto=B_ALTO, *args):
    l = Lienzo(ancho, alto)
    funcion(l, *args)
    return l.px


if __name__ == "__main__":
    carpeta = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    for n, f in enumerate(BTOPRINC):
        graba(os.path.join(carpeta, "btoprinc%02d.bmp" % n), dibuja(f))
    graba(os.path.join(carpeta, "btosalir0.bmp"), dibuja(salir))
    for n, f in enumerate(BTOELEME):
        graba(os.path.join(carpeta, "btoeleme%d.bmp" % n), dibuja(f))
    for n in range(4):
        graba(os.path.join(carpeta, "ingeni%d.bmp" % n), dibuja(ingeni, 160, 96, n))
    for n in range(2):
        graba(os.path.join(carpeta, "ingport%d.bmp" % n), dibuja(ingport, 160, 96, n == 1))
