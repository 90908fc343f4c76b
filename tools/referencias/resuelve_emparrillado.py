#!/usr/bin/env python3
"""Direct solve of a job's slab grillage, beside the solver's displacements.

Reads the slab patches the slab model wrote for the solver (FRONT/: the
patches' parameter records, their bars in ELEMENTO.SST, their restraints in
NODFIJOS.SST, their uses in ELEMENTO.PRV, the building's restraints in
NODFIJOS.PRV; NELEM.V3D and POS.V3D to find the records), builds every bar's
stiffness from beam theory itself and assembles the slabs' grillage whole,
every use of every patch in the building's numbering, with no condensation.
It then solves it for every static hypothesis (scipy) and compares every
displacement with what the solver wrote: the patches' variables in DSS and
the building's variables in DES.

The bar (a plane-grid member, 3 DOF a node: w, rotation about X, rotation
about Y) is a plate strip 'L' of width b and depth h,
  I = b h^3 / 12 (1 - nu^2), J = b h^3 / 6,
or a rectangular beam 'R', I = b h^3 / 12, J = beta L S^3 (Saint-Venant's
table); Av = 5 b h / 6, G = E / 2 (1 + nu); each times the bar's stiffness
factor (J also times its torsion factor).
  - Bending: the Timoshenko beam (the Euler beam when the bar asks for no
    shear strain), each end held to its node through a rotational spring of
    its fixity k, k / (1 - k) Km (Km the end's stiffness with both ends
    rigid; k = 0 a pinned end).  On a subgrade K (rigid ends, a centred
    strip of width bs, half the width for a plate strip): the same beam on
    a Winkler foundation K bs, solved exactly from its field equations.
  - Twisting: G J / L; on a subgrade the twist resisted by K bs^3 / 12 per
    length, Kt phi'' = Kb phi, solved exactly.
  - Along the bar, at an end offset (dx, dy) from its node, the deflection
    is w + dy rx - dx ry, the slope dw/ds is s rx - c ry and the twist
    c rx + s ry (c, s the bar's direction).  The bar's third node (its
    floor's plan freedoms) gets no stiffness from it.
  - Loads keep the sign of w (gravity negative): nodal loads (0x106, 0x107)
    go to the node's (w, rx, ry) as they stand; a uniform load q over a
    bar with rigid ends and no subgrade (0x101) by its fixed-end forces.

A variable of the building that another building element also reaches
(a column, a wall) cannot be solved from the slabs alone: it takes the
solver's own value from DES, and the count of such variables is printed.

    resuelve_emparrillado.py FRONT DSS DES [--tol 1e-8]

Exit 0 when every displacement agrees within --tol relative to the largest
of its kind (displacements, rotations) in its hypothesis; 1 when one does
not (naming the sub-structure, use, local node and value); 2 when a file
cannot be read or holds what this reference does not model (another span
load, a span load on a pinned bar or on a subgrade, a bar on a subgrade with
pinned ends or an eccentric strip), 3 on a fault of the reference itself.
"""
import argparse
import math
import os
import sys
import traceback

import numpy as np
import scipy.sparse as sp
import scipy.sparse.linalg as spla
from scipy.linalg import expm

sys.dont_write_bytecode = True          # the source tree stays as it is
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import solver_ficheros as sf  # noqa: E402

SST_LOSA = 1


class FueraDeAlcance(ValueError):
    pass


def lee_barra(lec, numhip, masas):
    """One 0xFE01 body and its loads: the bar's values and its nodal loads [(hyp, end, P, mx, my)]."""
    puntos = lec.uno("<H")
    if puntos:
        primero = lec.uno("<i")
        if primero == 0x7FFFFFFF:
            lec.toma("<%ddi" % puntos)
        lec.toma("<HH")
    tipo = lec.uno("<c")
    lec.uno("<B")                                    # fictitious
    org = lec.toma("<6d")
    ext = lec.toma("<6d")
    E, nu, factor, factTor = lec.toma("<4d")
    cortante = lec.uno("<c")
    emp_org, emp_ext = lec.toma("<2d")
    aplicar = lec.uno("<c")
    if tipo not in (b"L", b"R"):
        raise FueraDeAlcance("barra de seccion %r (solo 'L' y 'R')" % tipo)
    b, h = lec.toma("<2d")
    balasto, izq, der = lec.toma("<3d")
    cargas = []
    for _ in range(lec.uno("<H")):
        hip = lec.uno("<H")
        if hip >= numhip:
            raise ValueError("%s: carga de la hipotesis %d de %d" % (lec.nombre, hip, numhip))
        if masas:
            lec.uno("<B")
        codigo = lec.uno("<H")
        if codigo == 0x101:
            P, mx, my = lec.uno("<d"), 0.0, 0.0      # q along the whole bar
        elif codigo in (0x106, 0x107):
            P, mx, my = lec.toma("<3d")
        else:
            raise FueraDeAlcance("carga de codigo %#x (solo repartidas en toda la barra y en nudos)" % codigo)
        if lec.uno("<d") != 0 and codigo == 0x101:   # redistribution of the end moments
            raise FueraDeAlcance("carga repartida con redistribucion")
        for _grupo in range(2):                      # seismic X, Y
            h1 = lec.uno("<H")
            if h1 != 0xFFFF:
                h2 = lec.uno("<H")
                if h2 != 0xFFFF:
                    lec.toma("<2d")
                lec.uno("<d")
        cargas.append((hip, {0x101: "q", 0x106: 0, 0x107: 1}[codigo], P, mx, my))
    if balasto > 1e-6 and (emp_org != 1 or emp_ext != 1 or abs(izq - der) > 1e-8):
        raise FueraDeAlcance("barra sobre terreno con empotramientos %g, %g o excentrica" % (emp_org, emp_ext))
    if any(c[1] == "q" for c in cargas) and (emp_org != 1 or emp_ext != 1 or cortante == b"T" or balasto > 1e-7):
        raise FueraDeAlcance("carga repartida en una barra articulada, isostatica o sobre terreno")
    k1 = 1.0 if aplicar == b"N" else emp_org
    k2 = 1.0 if aplicar == b"N" else emp_ext
    if not (0 <= k1 <= 1 and 0 <= k2 <= 1):
        raise ValueError("%s: barra con empotramientos %g, %g" % (lec.nombre, k1, k2))
    return dict(tipo=tipo, org=org, ext=ext, E=E, nu=nu, factor=factor, factTor=factTor, cortante=cortante, b=b, h=h,
                k1=k1, k2=k2, balasto=balasto, apoyo=izq + der), cargas


def flexion_semirrigida(Kb, k1, k2, EI, phi, L):
    """The beam's bending stiffness with each end held to its node by a rotational spring.

    A fixity k in [0, 1] is a spring of stiffness k / (1 - k) Km between the
    member's end rotation and the node's, Km = EI (4 + phi) / L (1 + phi) the
    end's rotational stiffness with both ends rigid (k = 0: a pinned end)."""
    if k1 == 1 and k2 == 1:
        return Kb
    casi = lambda k, v: abs(k - v) < 0.00001 if v == 0 else k > 0.9999   # noqa: E731
    extremos = (casi(k1, 0) or casi(k1, 1)) and (casi(k2, 0) or casi(k2, 1))
    Km = 1.0 if extremos else EI * (4 + phi) / (L * (1 + phi))
    # variables: node (w1, r1, w2, r2), then the member's end rotations a1, a2 where springs stand
    libres = [i for i, k in ((1, k1), (3, k2)) if k < 1]
    n = 4 + len(libres)
    A = np.zeros((n, n))
    donde = {0: 0, 1: 1, 2: 2, 3: 3}
    for j, i in enumerate(libres):
        donde[i] = 4 + j
    m = [donde[i] for i in range(4)]
    A[np.ix_(m, m)] += Kb
    for j, i in enumerate(libres):
        k = k1 if i == 1 else k2
        S = k / (1 - k) * Km
        a = 4 + j
        A[np.ix_([i, a], [i, a])] += S * np.array([[1.0, -1.0], [-1.0, 1.0]])
    Kii = A[4:, 4:]
    return A[:4, :4] - A[:4, 4:] @ np.linalg.solve(Kii, A[4:, :4])


def torsion_rectangulo(a, c):
    """Saint-Venant's torsion constant of a solid a x c rectangle, beta L S^3 (beta by its table)."""
    L, S = max(a, c), min(a, c)
    r = L / S
    tabla = ((1.0, 0.14), (1.25, 0.171), (1.5, 0.196), (2.0, 0.229), (3.0, 0.263), (4.0, 0.281), (6.0, 0.299),
             (10.0, 0.313))
    if r > 10:
        beta = 0.333
    else:
        beta = float(np.interp(r, [x for x, _ in tabla], [y for _, y in tabla]))
    return beta * L * S ** 3


def rigidez_barra(r):
    """The bar's 6 x 6 stiffness over (w, rx, ry) of its origin node, then of its end node."""
    xo, yo, _zo, dxo, dyo, _ = r["org"]
    xe, ye, _ze, dxe, dye, _ = r["ext"]
    ax, ay = xe + dxe - (xo + dxo), ye + dye - (yo + dyo)
    L = max(math.hypot(ax, ay), 0.001)
    c, s = ax / L, ay / L
    E, nu, f, b, h = r["E"], r["nu"], r["factor"], r["b"], r["h"]
    G = E / (2 * (1 + nu))
    if r["tipo"] == b"L":                        # a strip of plate
        I = f * b * h ** 3 / (12 * (1 - nu * nu))
        J = f * b * h ** 3 / 6 * max(r["factTor"], 0.001)
    else:                                        # a rectangular beam
        I = f * b * h ** 3 / 12
        J = f * torsion_rectangulo(b, h) * max(r["factTor"], 0.001)
    Av = f * 5.0 / 6.0 * b * h
    phi = 0.0 if r["cortante"] == b"N" else 12 * E * I / (G * Av * L * L)
    if r["balasto"] > 1e-6:                       # on a Winkler strip: the beam's own field, solved exactly
        Kc = math.inf if r["cortante"] == b"N" else G * Av
        Ktor = r["balasto"] * (1e5 if r["cortante"] == b"T" else 1.0)
        return montaje(flexion_sobre_terreno(E * I, Kc, r["balasto"] * r["apoyo"], L),
                       torsion_sobre_terreno(G * J, Ktor * r["apoyo"] ** 3 / 12, L), r, c, s, L)
    k = E * I / ((1 + phi) * L ** 3)
    Kb = k * np.array([[12, 6 * L, -12, 6 * L],
                       [6 * L, (4 + phi) * L * L, -6 * L, (2 - phi) * L * L],
                       [-12, -6 * L, 12, -6 * L],
                       [6 * L, (2 - phi) * L * L, -6 * L, (4 + phi) * L * L]])   # over (w, dw/ds) at each end
    Kb = flexion_semirrigida(Kb, r["k1"], r["k2"], E * I, phi, L)
    return montaje(Kb, G * J / L * np.array([[1.0, -1.0], [-1.0, 1.0]]), r, c, s, L)


def flexion_sobre_terreno(Kf, Kc, Kb, L):
    """Bending stiffness over (w, rotation) at each end of a beam on a Winkler foundation of Kb per length.

    The beam's field y = (w, rotation, M, Q), with the shear strain
    w' - rotation = -Q / Kc: rotation' = M / Kf, M' = Q, Q' = -Kb w (the
    soil pushes back on a deflected beam).  y(L) = expm(A L) y(0) gives the
    end field of any end displacements, and the nodes' actions on the beam
    are (Q, -M) at its start and (-Q, M) at its end."""
    A = np.zeros((4, 4))
    A[0, 1], A[0, 3] = 1.0, (0.0 if math.isinf(Kc) else -1.0 / Kc)
    A[1, 2], A[2, 3], A[3, 0] = 1.0 / Kf, 1.0, -Kb
    P = expm(A * L)
    P11, P12, P21, P22 = P[:2, :2], P[:2, 2:], P[2:, :2], P[2:, 2:]
    X = np.linalg.solve(P12, np.hstack([-P11, np.eye(2)]))            # (M, Q) at 0 over (d0, dL)
    Y = np.hstack([P21, np.zeros((2, 2))]) + P22 @ X                 # (M, Q) at L over (d0, dL)
    K = np.array([X[1], -X[0], -Y[1], Y[0]])
    return (K + K.T) / 2


def torsion_sobre_terreno(Kt, Kb, L):
    """Twisting stiffness of a bar whose support resists its twist with Kb per length: Kt phi'' = Kb phi."""
    lam = math.sqrt(Kb / Kt)
    x = lam * L
    return Kt * lam / math.sinh(x) * np.array([[math.cosh(x), -1.0], [-1.0, math.cosh(x)]])


def montaje(Kb, Kt, r, c, s, L):
    """The bar's 6 x 6 stiffness from its bending (over w, dw/ds) and twisting blocks; B turns (w, rx, ry)
    at the nodes into the bar's end deflection and slope."""
    dxo, dyo = r["org"][3], r["org"][4]
    dxe, dye = r["ext"][3], r["ext"][4]
    B = np.zeros((4, 6))
    B[0, :3] = (1, dyo, -dxo)
    B[1, :3] = (0, s, -c)
    B[2, 3:] = (1, dye, -dxe)
    B[3, 3:] = (0, s, -c)
    T = np.zeros((2, 6))
    T[0, 1:3] = (c, s)
    T[1, 4:6] = (c, s)
    return B.T @ Kb @ B + T.T @ Kt @ T, B, L


def carga_repartida(q, B, L):
    """The nodal loads of q over the whole bar, rigid ends: the fixed-end forces turned.

    Loads keep the sign of w, as the nodal loads do (gravity negative): a
    bar under q takes q L / 2 at each end and q L^2 / 12 against the slope."""
    local = q * np.array([L / 2, L * L / 12, L / 2, -L * L / 12])   # over (w, dw/ds) at each end
    return B.T @ local


def patch(datos, posiciones, p, numhip, masas, nombre):
    """A slab patch's stiffness and static loads over its own variables."""
    n = p["NumVar"]
    filas, cols, vals = [], [], []
    F = np.zeros((n, numhip))
    for pos, largo in posiciones:
        lec = sf.Lector(datos[:pos + largo], nombre, pos)
        locel = sf.lee_locel(lec)
        tipo = lec.uno("<H")
        if tipo != 0xFE01:
            raise FueraDeAlcance("elemento de tipo %#x en un retal (byte %d)" % (tipo, pos))
        if len(locel) != 9 or max(locel) > n:
            raise ValueError("%s: grados %s fuera de los %d del retal (byte %d)" % (nombre, locel, n, pos))
        barra, cargas = lee_barra(lec, numhip, masas)
        if lec.pos != pos + largo:
            raise ValueError("%s: el elemento del byte %d ocupa %d bytes, no %d" % (nombre, pos, lec.pos - pos, largo))
        K, B, L = rigidez_barra(barra)
        g = np.array(locel[:6]) - 1
        filas.append(np.repeat(g, 6))
        cols.append(np.tile(g, 6))
        vals.append(K.ravel())
        for hip, extremo, P, mx, my in cargas:
            if extremo == "q":
                F[g, hip] += carga_repartida(P, B, L)
            else:
                F[g[3 * extremo:3 * extremo + 3], hip] += (P, mx, my)
    K = sp.coo_matrix((np.concatenate(vals), (np.concatenate(filas), np.concatenate(cols))), shape=(n, n)).tocsr()
    return K, F


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("front")
    ap.add_argument("dss")
    ap.add_argument("des")
    ap.add_argument("--tol", type=float, default=1e-8)
    o = ap.parse_args()
    fr = lambda n: os.path.join(o.front, n)   # noqa: E731
    try:
        params = sf.parametros_sst(fr("PARAMETR.SST"))
        if not params:
            raise ValueError("PARAMETR.SST sin subestructuras")
        NH = params[0]["NumHip"]
        if any(p["NumHip"] != NH for p in params):
            raise ValueError("PARAMETR.SST: las subestructuras no tienen las mismas hipotesis")
        pos_sst, generales = sf.indice_elementos(fr("NELEM.V3D"), fr("POS.V3D"), len(params))
        dss, NHT = sf.desplazamientos_sst(o.dss, params)
        masas = NHT > NH                          # a job with modes: the loads carry their permanence byte
        des = np.fromfile(o.des, dtype="<f8")
        if des.size % NHT:
            raise ValueError("%s: %d valores no son %d hipotesis enteras" % (o.des, des.size, NHT))
        NV = des.size // NHT
        des = des.reshape(NHT, NV)
        usos = None
        for nh in (NH, NHT):                      # the uses' factors: one a static or a front hypothesis
            try:
                usos = sf.usos(fr("ELEMENTO.PRV"), generales, nh)
                break
            except ValueError as e:
                error = e
        if usos is None:
            raise error
        prv = sf.lee(fr("ELEMENTO.PRV"))
        alcanzados = set()                        # building variables other elements reach
        for pos, largo in generales:
            alcanzados.update(sf.lee_locel(sf.Lector(prv[:pos + largo], "ELEMENTO.PRV", pos)))
        fijos_prv = set(sf.fijos(fr("NODFIJOS.PRV")).tolist())
        fijos_sst, o_fijo = sf.fijos(fr("NODFIJOS.SST")), 0
        sst_datos = sf.lee(fr("ELEMENTO.SST"))
        retales = {}
        for s, p in enumerate(params):
            propios = set(fijos_sst[o_fijo:o_fijo + p["fijos"]].tolist())
            o_fijo += p["fijos"]
            if any(u["sst"] == s + 1 and u["clase"] == SST_LOSA for u in usos):
                K, F = patch(sst_datos, pos_sst[s], p, NH, masas, fr("ELEMENTO.SST"))
                retales[s] = (K, F, propios)
    except FueraDeAlcance as e:
        print("resuelve_emparrillado: fuera del alcance de la referencia: %s" % e, file=sys.stderr)
        return 2
    except (OSError, ValueError) as e:
        print("resuelve_emparrillado: %s" % e, file=sys.stderr)
        return 2
    if not retales:
        print("resuelve_emparrillado: ningun retal de losa", file=sys.stderr)
        return 2

    for u in usos:                                # the wall panels' uses reach the building too
        if u["sst"] - 1 not in retales:
            alcanzados.update(u["locel"])
    # the unknowns: the building's variables the slabs reach, then every use's inner variables
    incognita, prescritos = {}, {}
    piezas = []
    for u in usos:
        s = u["sst"] - 1
        if s not in retales:
            continue
        K, F, propios = retales[s]
        p = params[s]
        ext = p["externos"]
        if len(u["locel"]) != ext or u["NumVar"] != p["NumVar"]:
            print("resuelve_emparrillado: el uso %d de la subestructura %d no es de sus %d externos" %
                  (u["uso"], u["sst"], ext), file=sys.stderr)
            return 2
        con_rigidez = K.diagonal() != 0
        destino = []
        for i in range(p["NumVar"]):
            if not con_rigidez[i]:
                destino.append(None)             # a plan freedom of the floor: no bar reaches it
                continue
            if (i + 1) in propios:
                destino.append(("f",))           # a patch restraint: held at 0
                continue
            if i < ext:
                g = u["locel"][i]
                if g in fijos_prv:
                    destino.append(("f",))       # a restraint of the building model
                    continue
                if g in alcanzados:
                    prescritos[g] = des[:NH, g - 1]
                    destino.append(("p", g))
                    continue
                clave = ("g", g)
            else:
                clave = ("i", s, u["uso"], i)
            if clave not in incognita:
                incognita[clave] = len(incognita)
            destino.append(("x", incognita[clave]))
        piezas.append((u, s, destino))
    n = len(incognita)
    filas, cols, vals = [], [], []
    R = np.zeros((n, NH))
    for u, s, destino in piezas:
        K, F, _ = retales[s]
        coef = np.array(u["coef"][:NH])
        Kc = K.tocoo()
        for i, j, v in zip(Kc.row, Kc.col, Kc.data):
            di, dj = destino[i], destino[j]
            if di is None or di[0] != "x" or dj is None:
                continue
            if dj[0] == "x":
                filas.append(di[1]), cols.append(dj[1]), vals.append(v)
            elif dj[0] == "p":
                R[di[1]] -= v * prescritos[dj[1]]
        for i, d in enumerate(destino):
            if d is not None and d[0] == "x":
                R[d[1]] += F[i] * coef
    A = sp.csc_matrix((vals, (filas, cols)), shape=(n, n))
    X = spla.splu(A).solve(R)

    # beside the solver's values: every use's variables in DSS, the building's in DES
    peor, comparados = (0.0, None), 0
    for u, s, destino in piezas:
        b = dss[s][u["uso"]]
        nodos = params[s]["NumVar"] // 3
        for h in range(NH):
            mio = np.zeros(params[s]["NumVar"])
            for i, d in enumerate(destino):
                if d is not None and d[0] != "f":
                    mio[i] = X[d[1], h] if d[0] == "x" else prescritos[d[1]][h]
            for clase in (0, 1):                  # deflections, rotations
                sel = [i for i, d in enumerate(destino) if d is not None and (i % 3 == 0) == (clase == 0)]
                if not sel:
                    continue
                escala = max(np.abs(mio[sel]).max(), np.abs(b[h, sel]).max(), 1e-300)
                dif = np.abs(mio[sel] - b[h, sel]) / escala
                comparados += len(sel)
                k = int(np.argmax(dif))
                if dif[k] > peor[0]:
                    i = sel[k]
                    peor = (dif[k], "subestructura %d, uso %d, nudo local %d de %d, valor %d, hipotesis %d: "
                            "DSS %.12g, la referencia %.12g" % (s + 1, u["uso"], i // 3 + 1, nodos, i % 3, h,
                                                                 b[h, i], mio[i]))
            for i, d in enumerate(destino[:params[s]["externos"]]):
                if d is not None and d[0] == "x" and abs(des[h, u["locel"][i] - 1] - b[h, i]) > 1e-12 * max(
                        abs(b[h, i]), 1e-300) and abs(des[h, u["locel"][i] - 1] - b[h, i]) > o.tol * escala:
                    print("resuelve_emparrillado: DES %.12g y DSS %.12g del grado %d (subestructura %d, uso %d)" %
                          (des[h, u["locel"][i] - 1], b[h, i], u["locel"][i], s + 1, u["uso"]), file=sys.stderr)
                    return 1
    print("resuelve_emparrillado: %d retales, %d usos, %d incognitas, %d grados del edificio tomados del "
          "calculo, %d valores comparados, diferencia mayor %.3g (relativa)" %
          (len(retales), len(piezas), n, len(prescritos), comparados, peor[0]))
    if peor[0] > o.tol:
        print("resuelve_emparrillado: %s" % peor[1], file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Exception:                             # a fault of the reference itself, never a mismatch
        traceback.print_exc()
        sys.exit(3)
