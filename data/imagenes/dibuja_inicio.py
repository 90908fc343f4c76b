#!/usr/bin/env python3
"""Draws the two pictures that frame the floor program's start notices.

    python3 dibuja_inicio.py [carpeta]

Writes, into the folder given (this one by default), the levels of
inicio.MMN:
    inicio0.bmp, inicio1.bmp   left and right picture for small screens
    inicio2.bmp, inicio3.bmp   the same for medium and large screens
Left: a frame of columns and beams seen in elevation; right: a one-way floor
seen in plan, its joists between two beams.  Same palette and file form as
dibuja_entorno.py.
"""
import os
import sys

from dibuja_entorno import Lienzo, NEGRO, GRIS, AZUL, ROJO, BLANCO


def porticos(ancho, alto):
    l = Lienzo(ancho, alto)
    l.rect(1, 1, ancho - 2, alto - 2, NEGRO, BLANCO)
    plantas = 4
    for k in range(plantas + 1):   # floor beams, bottom to top
        y = alto - 6 - k * (alto - 12) // plantas
        l.rect(4, y - 1, ancho - 5, y, AZUL, AZUL)
    for x in (6, ancho // 2, ancho - 7):   # three columns
        l.rect(x - 1, 6, x + 1, alto - 6, NEGRO, GRIS)
    return l


def forjado(ancho, alto):
    l = Lienzo(ancho, alto)
    l.rect(1, 1, ancho - 2, alto - 2, NEGRO, BLANCO)
    l.rect(4, 4, ancho - 5, 6, ROJO, ROJO)              # the two beams
    l.rect(4, alto - 7, ancho - 5, alto - 5, ROJO, ROJO)
    for x in range(8, ancho - 6, 6):                      # joists
        l.linea(x, 7, x, alto - 8, AZUL)
    return l


def main():
    carpeta = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    for k, (ancho, alto) in enumerate([(40, 80), (56, 112)]):
        porticos(ancho, alto).graba(os.path.join(carpeta, 'inicio%d.bmp' % (2 * k)))
        forjado(ancho, alto).graba(os.path.join(carpeta, 'inicio%d.bmp' % (2 * k + 1)))


if __name__ == '__main__':
    main()
