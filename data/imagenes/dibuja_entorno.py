#!/usr/bin/env python3
"""Draws the environment's small pictures as 16-colour BMP files.

    python3 dibuja_entorno.py [carpeta]

Writes, into the folder given (this one by default):
    disquete.bmp               the job file dialog's disk
    ejes0.bmp .. ejes2.bmp     axis choice: plain axes, axes turned a quarter
                               turn, axes given by two points
    csm0.bmp .. csm9.bmp       annotation kinds (dimension, line, text,
                               detail, arc), then the same five greyed out

Colours are indices of the palette below (the one of the other pictures of
this folder): 0 grey background, 7 black, 8 dark grey, 15 white, 9 blue,
12 red, 2 dark green.  The files are plain uncompressed 4-bit BMPs, rows
bottom-up, each row padded to four bytes.
"""
import os
import struct
import sys

PALETA = [(192, 192, 192), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
          (0, 128, 128), (0, 0, 0), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
          (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]   # stored B, G, R

FONDO, NEGRO, GRIS, BLANCO, AZUL, ROJO, VERDE = 0, 7, 8, 15, 9, 12, 2


class Lienzo:
    def __init__(self, ancho, alto):
        self.ancho, self.alto = ancho, alto
        self.px = [[FONDO] * ancho for _ in range(alto)]   # rows from the top

    def punto(self, x, y, c):
        if 0 <= x < self.ancho and 0 <= y < self.alto:
            self.px[y][x] = c

    def linea(self, x0, y0, x1, y1, c):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.punto(x0, y0, c)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def rect(self, x0, y0, x1, y1, c, relleno=None):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                borde = x in (x0, x1) or y in (y0, y1)
                if borde:
                    self.punto(x, y, c)
                elif relleno is not None:
                    self.punto(x, y, relleno)

    def arco(self, cx, cy, r, c, desde, hasta):
        import math
        pasos = 8 * r
        for i in range(pasos + 1):
            a = math.radians(desde + (hasta - desde) * i / pasos)
            self.punto(round(cx + r * math.cos(a)), round(cy - r * math.sin(a)), c)

    def gris(self):
        """The disabled look: every drawn pixel becomes dark grey."""
        copia = Lienzo(self.ancho, self.alto)
        copia.px = [[GRIS if v != FONDO else FONDO for v in fila] for fila in self.px]
        return copia

    def graba(self, ruta):
        fila = ((self.ancho * 4 + 31) // 32) * 4
        datos = bytearray()
        for y in range(self.alto - 1, -1, -1):
            b = bytearray(fila)
            for x in range(self.ancho):
                v = self.px[y][x] & 15
                b[x // 2] |= v << 4 if x % 2 == 0 else v
            datos += b
        paleta = b''.join(bytes((b, g, r, 0)) for (b, g, r) in PALETA)
        desplaz = 14 + 40 + len(paleta)
        cab = struct.pack('<2sIHHI', b'BM', desplaz + len(datos), 0, 0, desplaz)
        info = struct.pack('<IiiHHIIiiII', 40, self.ancho, self.alto, 1, 4, 0, len(datos), 2835, 2835, 16, 0)
        with open(ruta, 'wb') as f:
            f.write(cab + info + paleta + datos)


def flecha(l, x, y, dx, dy, c):
    """A small arrow head at (x, y) pointing along (dx, dy) (unit steps)."""
    for k in range(1, 4):
        l.punto(x - dx * k - dy * k, y - dy * k - dx * k, c)
        l.punto(x - dx * k + dy * k, y - dy * k + dx * k, c)


def disquete():
    l = Lienzo(32, 32)
    l.rect(3, 3, 28, 28, NEGRO, AZUL)
    l.rect(9, 3, 22, 11, NEGRO, GRIS)        # the shutter
    l.rect(17, 5, 19, 9, NEGRO, FONDO)       # its window
    l.rect(7, 16, 24, 28, NEGRO, BLANCO)     # the label
    for y in (19, 22, 25):
        l.linea(9, y, 22, y, GRIS)
    return l


def ejes(kind):
    l = Lienzo(32, 32)
    if kind == 0:       # x to the right, y up
        l.linea(5, 26, 27, 26, NEGRO)
        flecha(l, 27, 26, 1, 0, NEGRO)
        l.linea(5, 26, 5, 4, NEGRO)
        flecha(l, 5, 4, 0, -1, NEGRO)
        l.linea(22, 20, 26, 24, ROJO)   # "x"
        l.linea(26, 20, 22, 24, ROJO)
        l.linea(9, 4, 11, 6, ROJO)      # "y"
        l.linea(13, 4, 9, 8, ROJO)
    elif kind == 1:     # the same turned a quarter turn: x up, y to the left
        l.linea(27, 26, 27, 4, NEGRO)
        flecha(l, 27, 4, 0, -1, NEGRO)
        l.linea(27, 26, 5, 26, NEGRO)
        flecha(l, 5, 26, -1, 0, NEGRO)
        l.linea(20, 4, 24, 8, ROJO)
        l.linea(24, 4, 20, 8, ROJO)
        l.linea(5, 18, 7, 20, ROJO)
        l.linea(9, 18, 5, 22, ROJO)
    else:               # axes through two points
        l.linea(4, 24, 27, 9, NEGRO)
        l.linea(11, 3, 19, 29, GRIS)
        for (x, y) in ((8, 21), (23, 11)):
            l.rect(x - 2, y - 2, x + 2, y + 2, ROJO, ROJO)
    return l


def anotacion(kind):
    l = Lienzo(24, 24)
    if kind == 0:       # dimension: a line with ticks and its value
        l.linea(2, 16, 21, 16, NEGRO)
        l.linea(2, 12, 2, 20, NEGRO)
        l.linea(21, 12, 21, 20, NEGRO)
        l.linea(1, 18, 4, 14, NEGRO)
        l.linea(20, 18, 23, 14, NEGRO)
        l.rect(8, 6, 15, 12, AZUL)
    elif kind == 1:     # line
        l.linea(3, 20, 20, 3, NEGRO)
        l.linea(4, 20, 21, 3, NEGRO)
    elif kind == 2:     # text at a point: a letter T and its point
        l.rect(5, 3, 18, 5, NEGRO, NEGRO)
        l.rect(10, 5, 13, 18, NEGRO, NEGRO)
        l.rect(3, 19, 5, 21, ROJO, ROJO)
    elif kind == 3:     # detail: a framed small drawing
        l.rect(2, 2, 21, 21, NEGRO, BLANCO)
        l.rect(6, 8, 17, 15, VERDE)
        l.linea(6, 8, 17, 15, VERDE)
        l.linea(6, 15, 17, 8, VERDE)
    else:               # arc
        l.arco(12, 18, 9, NEGRO, 0, 180)
        l.arco(12, 18, 8, NEGRO, 0, 180)
    return l


def main():
    carpeta = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    disquete().graba(os.path.join(carpeta, 'disquete.bmp'))
    for k in range(3):
        ejes(k).graba(os.path.join(carpeta, 'ejes%d.bmp' % k))
    for k in range(5):
        anotacion(k).graba(os.path.join(carpeta, 'csm%d.bmp' % k))
        anotacion(k).gris().graba(os.path.join(carpeta, 'csm%d.bmp' % (k + 5)))


if __name__ == '__main__':
    main()
