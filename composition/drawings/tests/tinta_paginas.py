#!/usr/bin/python3
"""Ink on printed page images, read as a person looks at them.

    tinta_paginas.py PAGE.png [X0 Y0 X1 Y1]...

One line: the page's dark pixels (grey level below 128), then the dark
pixels of each box given (pixel columns X0..X1 and rows Y0..Y1, both ends
included, clipped to the page; an empty box counts 0)."""
import sys

from PIL import Image


def oscuros(imagen):
    return sum(imagen.histogram()[:128])


def main(args):
    imagen = Image.open(args[0]).convert("L")
    ancho, alto = imagen.size
    cuentas = [oscuros(imagen)]
    nums = [int(v) for v in args[1:]]
    for k in range(0, len(nums) - 3, 4):
        x0, y0, x1, y1 = nums[k:k + 4]
        x0, y0 = max(0, x0), max(0, y0)
        x1, y1 = min(ancho - 1, x1), min(alto - 1, y1)
        cuentas.append(oscuros(imagen.crop((x0, y0, x1 + 1, y1 + 1))) if x0 <= x1 and y0 <= y1 else 0)
    print(" ".join(str(v) for v in cuentas))


if __name__ == "__main__":
    main(sys.argv[1:])
