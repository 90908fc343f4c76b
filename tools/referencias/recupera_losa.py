#!/usr/bin/env python3
"""Independent recovery of a slab mesh's shears and moments from its grillage bars.

Reads a mesh's bar file (BARRAS.<mesh>, as the slab model writes it and the
slab results step keeps it in the job's debug folder), the slab node
displacements (LS.des) and the slab results (LS.esf), and works every plain
bar's end forces from the Timoshenko beam of the plate strip the bar stands
for (I = b h^3 / 12 (1 - nu^2), Av = 5 b h / 6, both times the bar's stiffness
factor, G = E / 2 (1 + nu); without shear strain, the Euler beam).  At every
node reached in one direction by one bar alone (on one side, none on the
other), the shear and moment across that direction per unit width must be
the bar's own: on the bar's start -V / b and -M1 / b, on its end -V / b and
M2 / b, V = (M1 + M2) / L the bar's end force.

A plain bar: no joint, no third-point nodes, no offsets, no subgrade, both
fixity coefficients 1.  The mesh lies along the plan axes ('H' bars along X,
'V' bars along Y); one floor; node r's records are block r of LS.des and
LS.esf (the job's first mesh).

    recupera_losa.py BARRAS LS.des LS.esf --E E --nh NH --nhs NHS [--sin-cortante]

Exit 0 when every value agrees within --tol relative (1e-6 by default, of the
value or of the largest value of its kind), 1 when one does not, 2 when a
file cannot be read.  Prints the count of values compared and the largest
difference.
"""
import argparse
import struct
import sys

import numpy as np


def lee_barras(datos, nhs, con_empotramientos=False):
    """The bars of a BARRAS file: (HoV, a, b, plain, width, depth, L, factor).

    With con_empotramientos a bar of any fixities, end changes and subgrade
    is plain, and its tuple ends with its two fixity coefficients, its end
    changes (the eight doubles A..H, or None), its subgrade modulus and its
    third-point nodes (none, or the nodes at one and two thirds)."""
    barras, p = [], 0

    def toma(fmt):
        nonlocal p
        n = struct.calcsize(fmt)
        if p + n > len(datos):
            raise ValueError("BARRAS acaba dentro de un registro (byte %d)" % p)
        v = struct.unpack_from(fmt, datos, p)
        p += n
        return v

    while p < len(datos):
        (c,) = toma("<c")
        if c == b"S":            # end of a patch
            continue
        if c not in (b"H", b"V"):
            raise ValueError("BARRAS: registro de tipo %r en el byte %d" % (c, p - 1))
        (grupos,) = toma("<H")
        if grupos > 2:
            raise ValueError("BARRAS: %d grupos de junta" % grupos)
        llano = grupos == 0
        if grupos:
            toma("<id")
            for _ in range(grupos):
                toma("<iidd")
        a, b = toma("<ii")
        toma("<%dd" % (2 * nhs))            # the end nodes' loads
        (tercio,) = toma("<i")
        tercios = ()
        if tercio != 0:
            tercios = (tercio, toma("<i%dd" % (2 * nhs))[0])
            llano = False
        ancho, canto, balasto, _desnivel, L, factor, emp_o, emp_e = toma("<8d")
        (cambiar,) = toma("<c")
        cambios = toma("<8d") if cambiar == b"S" else None
        llano = llano and L > 0 and ancho > 0
        if not con_empotramientos:
            llano = llano and balasto == 0 and emp_o == 1 and emp_e == 1 and cambios is None
        barra = (c.decode(), a, b, llano, ancho, canto, L, factor)
        barras.append(barra + (emp_o, emp_e, cambios, balasto, tercios) if con_empotramientos else barra)
    return barras


def rigidez(E, nu, ancho, canto, L, factor, sin_cortante):
    """The beam's stiffness for (w1, t1, w2, t2), t = dw/ds along the bar."""
    I = factor * ancho * canto ** 3 / (12 * (1 - nu * nu))
    G, Av = E / (2 * (1 + nu)), factor * 5.0 / 6.0 * ancho * canto
    phi = 0.0 if sin_cortante else 12 * E * I / (G * Av * L * L)
    c = E * I / ((1 + phi) * L ** 3)
    return c * np.array([[12, 6 * L, -12, 6 * L],
                         [6 * L, (4 + phi) * L * L, -6 * L, (2 - phi) * L * L],
                         [-12, -6 * L, 12, -6 * L],
                         [6 * L, (2 - phi) * L * L, -6 * L, (4 + phi) * L * L]])


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("barras")
    ap.add_argument("des")
    ap.add_argument("esf")
    ap.add_argument("--E", type=float, required=True)
    ap.add_argument("--nu", type=float, default=0.2)
    ap.add_argument("--nh", type=int, required=True)
    ap.add_argument("--nhs", type=int, required=True)
    ap.add_argument("--sin-cortante", action="store_true")
    ap.add_argument("--tol", type=float, default=1e-6)
    o = ap.parse_args()
    try:
        with open(o.barras, "rb") as f:
            barras = lee_barras(f.read(), o.nhs)
        des = np.fromfile(o.des, dtype="<f8")
        esf = np.fromfile(o.esf, dtype="<f4").astype(np.float64)
    except (OSError, ValueError) as e:
        print("recupera_losa: %s" % e, file=sys.stderr)
        return 2
    if des.size % (3 * o.nh) or esf.size % (5 * o.nh) or des.size // 3 != esf.size // 5:
        print("recupera_losa: LS.des y LS.esf no son de los mismos nudos", file=sys.stderr)
        return 2
    des = des.reshape(-1, o.nh, 3)          # node, hypothesis: w, rx, ry
    esf = esf.reshape(-1, o.nh, 5)          # node, hypothesis: Qx, Qy, Mx, My, Mxy
    nudos = des.shape[0]
    # the bars on each side of every node, per direction
    lados = {}
    for k, (hov, a, b, *_r) in enumerate(barras):
        if not (0 <= a < nudos and 0 <= b < nudos):
            print("recupera_losa: la barra %d - %d sale de los %d nudos" % (a, b, nudos), file=sys.stderr)
            return 2
        lados.setdefault((hov, a), [[], []])[1].append(k)   # the bar starts at a: it lies after it
        lados.setdefault((hov, b), [[], []])[0].append(k)   # and ends at b: before it
    esperado, leido = [], []
    for (hov, n), (antes, despues) in lados.items():
        if len(antes) + len(despues) != 1:
            continue
        k = (antes + despues)[0]
        _hov, a, b, llano, ancho, canto, L, factor = barras[k]
        if not llano:
            continue
        K = rigidez(o.E, o.nu, ancho, canto, L, factor, o.sin_cortante)
        # the bending rotation along the bar: -ry along X, rx along Y
        t = (lambda v: -v[..., 2]) if hov == "H" else (lambda v: v[..., 1])
        u = np.stack([des[a, :, 0], t(des[a]), des[b, :, 0], t(des[b])], axis=1)   # hypothesis x 4
        f = u @ K.T
        V, M1, M2 = f[:, 0], f[:, 1], f[:, 3]
        q, m = (0, 2) if hov == "H" else (1, 3)
        esperado.append(np.stack([-V / ancho, (-M1 if n == a else M2) / ancho], axis=1))
        leido.append(esf[n][:, [q, m]])
    if not esperado:
        print("recupera_losa: ningun nudo alcanzado por una sola barra llana", file=sys.stderr)
        return 1
    esperado, leido = np.concatenate(esperado), np.concatenate(leido)
    escala = np.maximum(np.abs(esperado), np.abs(esperado).max(axis=0))
    diferencia = np.abs(leido - esperado) / escala
    print("recupera_losa: %d valores comparados, diferencia mayor %.3g (relativa)" % (esperado.size, diferencia.max()))
    if diferencia.max() > o.tol:
        i = np.unravel_index(np.argmax(diferencia), diferencia.shape)
        print("recupera_losa: LS.esf %.9g, las barras %.9g" % (leido[i], esperado[i]), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
