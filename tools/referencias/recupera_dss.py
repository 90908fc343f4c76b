#!/usr/bin/env python3
"""The slab results of a job's meshes from the solver's patch displacements, read here.

Reads the patch records the slab model left for the slab results step
(RETAL.TMP), the patches' parameter records (PARAMETR.SST) and the solver's
sub-structure displacements (DSS), and works out the displacements of every
slab node of every mesh:
  - each patch is a sub-structure (the earlier ones, then the patches in
    RETAL.TMP order, mesh after mesh); on floor p (its use p) and front
    hypothesis h its block holds 3 values (w, rx, ry) a local node: the
    connected nodes, the floor's node, then the disconnected ones;
  - a contour node takes its connected node's values, an interior node its
    disconnected node's, moved rigidly by the node's offset (a, b):
    (w - a ry + b rx, rx, ry);
  - node n of a mesh (its number less the mesh's first; the mesh's nodes
    run on without a gap) on floor p is block BD + p + NP n of LS.des, NP
    the patches' uses, BD the blocks of the meshes before; record
    (block, h) at byte (block NH + h) 24, NH the front hypotheses.
Every value must equal LS.des's within --tol-des relative to the largest of
its kind in the mesh.

With --barrlosa (and --parametros-prv, whose u32 at byte 18 is S) the bar
node displacements for the beams inside the slab: NH blocks of S doubles,
bar node b (of a mesh with NB a floor, its patch heads' third value) on
floor p at double (NB p + b - 1) 3, the model node's values unmoved (an
interior node's disconnected node, a beam node's connected one), and 0
everywhere else.

With --barras (one a mesh, in order, each with its mesh's --E) and --esf it
then recovers the shears and moments per unit width from the mesh's bars
(BARRAS, as recupera_losa.py reads it), from those displacements and not
from LS.des:
  - every plain bar's end forces by the beam of its plate strip, with its
    ends' fixities, or on its subgrade the beam on a Winkler strip of half
    its width;
  - an end the bar's record moves onto its axis by (dx, dy) deflects
    w + dy rx - dx ry;
  - at every node one bar alone reaches in its direction (but the nodes
    that stand for one model node with others, where the slab results
    smooth the values of the stretches that meet, and a coarse cell's side
    nodes, smoothed over the cell), with (V1, M1, V2,
    M2) the bar's end forces: shear -V1 / b and moment -M1 / b at its
    start, V2 / b and M2 / b at its end, which must equal LS.esf's within
    --tol-esf.

    recupera_dss.py RETAL.TMP PARAMETR.SST DSS LS.des
                    [--barras BARRAS.000 --E E0 [--barras BARRAS.001 --E E1 ...] --esf LS.esf [--sin-cortante]]
                    [--agrupaciones AGRUPACI.000 ...] [--barrlosa BARRLOSA.RES --parametros-prv PARAMETR.PRV]

Exit 0 when every value agrees, 1 when one does not (naming the mesh, node,
floor, hypothesis and value), 2 when a file cannot be read, 3 on a fault of
the reference itself.
"""
import argparse
import math
import os
import sys
import traceback

import numpy as np

sys.dont_write_bytecode = True          # the source tree stays as it is
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import recupera_losa  # noqa: E402
import resuelve_emparrillado  # noqa: E402
import solver_ficheros as sf  # noqa: E402

NOMBRES_DES = ("w", "giro x", "giro y")
NOMBRES_ESF = ("cortante x", "cortante y", "momento x", "momento y", "momento xy")


def lee_retales(ruta):
    """The sub-structures before the slabs, and each mesh's patch records in order."""
    lec = sf.Lector(sf.lee(ruta), ruta)
    previas = lec.uno("<H")
    mallas, retales = [], []
    while lec.pos < len(lec.datos):
        rx = lec.uno("<H")
        if rx == 0xFFFF:
            mallas.append(retales)
            retales = []
            continue
        ry, NB, ni, nd, nc, ncx, nv = lec.toma("<7H")
        interiores = [lec.toma("<IHdd") for _ in range(ni)]
        desconectados = lec.toma("<%di" % nd)
        contorno = [lec.toma("<IHdd") for _ in range(nc)]
        conectados = lec.toma("<%di" % ncx)
        vigas = [lec.toma("<IBBidd") for _ in range(nv)]
        for nudo, ng, _a, _b in interiores:
            if ng >= nd:
                raise ValueError("%s: nudo interior %d del retal %d, %d en el desconectado %d de %d" %
                                 (ruta, nudo, rx, ry, ng, nd))
        for nudo, ng, _a, _b in contorno:
            if ng >= ncx:
                raise ValueError("%s: nudo de contorno %d del retal %d, %d en el conectado %d de %d" %
                                 (ruta, nudo, rx, ry, ng, ncx))
        retales.append(dict(retal=(rx, ry), interiores=interiores, contorno=contorno, nd=len(desconectados),
                            ncx=len(conectados), conectados=conectados, desconectados=desconectados, NB=NB,
                            vigas=vigas))
    if retales:
        raise ValueError("%s: la ultima malla no acaba en 0xFFFF" % ruta)
    return previas, mallas


def desplazamientos_nudos(retales, previas, params, dss):
    """{slab node: [floor, front hypothesis, (w, rx, ry)]} from the patches' blocks, and the slab nodes that
    stand for one model node with others (where stretches of an alignment meet)."""
    nudos, modelo = {}, {}
    for j, r in enumerate(retales):
        s = previas + j
        if s >= len(params):
            raise ValueError("el retal %d, %d es la subestructura %d de %d" % (r["retal"] + (s + 1, len(params))))
        p = params[s]
        if p["NumVar"] != 3 * (r["ncx"] + r["nd"] + 1) or p["externos"] != 3 * (r["ncx"] + 1):
            raise ValueError("la subestructura %d no es el retal %d, %d (%d variables, %d externas)" %
                             ((s + 1,) + r["retal"] + (p["NumVar"], p["externos"])))
        bloque = dss[s].reshape(p["usos"], dss[s].shape[1], -1, 3)      # use, hypothesis, local node, value
        for tabla, primero in ((r["contorno"], 0), (r["interiores"], r["ncx"] + 1)):
            for nudo, ng, a, b in tabla:
                v = bloque[:, :, primero + ng, :]
                w = v[..., 0] - a * v[..., 2] + b * v[..., 1]
                nudos[nudo] = np.stack([w, v[..., 1], v[..., 2]], axis=-1)
                clave = ("edificio", r["conectados"][ng]) if primero == 0 else ("retal", s, ng)
                modelo.setdefault(clave, set()).add(nudo)
    compartidos = set()
    for juntos in modelo.values():
        if len(juntos) > 1:
            compartidos |= juntos
    return nudos, compartidos


def lee_agrupaciones(ruta):
    """The coarse cells of a mesh (AGRUPACI): 16 node numbers a cell, relative to the mesh's first node."""
    datos = sf.lee(ruta)
    if len(datos) % 64:
        raise ValueError("%s: %d bytes no son registros de 64" % (ruta, len(datos)))
    celdas = np.frombuffer(datos, dtype="<i4").reshape(-1, 16).astype(np.int64)
    if celdas.size and celdas.min() < 0:
        raise ValueError("%s: nudo %d antes del primero de la malla" % (ruta, celdas.min()))
    return celdas


# A cell's nodes: corners 0 (row 1, column 1), 1 (1, 4), 2 (4, 1), 3 (4, 4); the
# outer rows' inner nodes 4, 5 (row 1) and 6, 7 (row 4); the outer columns'
# 8, 9 (column 1) and 10, 11 (column 4); the inner nodes 12 (2, 2), 13 (2, 3),
# 14 (3, 2), 15 (3, 3).  An inner node lies at the corner of the parallelogram
# a corner and its two neighbours along the sides span.
PLANOS = ((12, 4, 8, 0), (13, 5, 10, 1), (14, 6, 9, 2), (15, 7, 11, 3))


def interiores_de_celdas(celdas, des):
    """(largest relative difference, its place) of the inner nodes' LS.des against the plane of their neighbours."""
    escala = np.maximum(np.abs(des).reshape(-1, 3).max(axis=0), 1e-300)
    peor, texto = 0.0, ""
    for k, c in enumerate(celdas):
        for i, a, b, e in PLANOS:
            d = np.abs(des[c[i]] - (des[c[a]] + des[c[b]] - des[c[e]])) / escala
            j = np.unravel_index(np.argmax(d), d.shape)
            if d[j] > peor:
                peor = d[j]
                texto = "celda %d, nudo n %d, planta %d, hipotesis %d, %s: el fichero %.9g, el plano %.9g" % (
                    k, c[i], j[0], j[1], NOMBRES_DES[j[2]], des[c[i]][j],
                    (des[c[a]] + des[c[b]] - des[c[e]])[j])
    return peor, texto


def nudos_de_barra(retales, previas, params, dss):
    """{(floor, bar node): [front hypothesis, (w, rx, ry)]} and NB: the values the beams inside the slab take,
    unmoved: an interior node's disconnected node when it has a bar node, a beam node's own model node."""
    valores, NB = {}, None
    for j, r in enumerate(retales):
        s = previas + j
        bloque = dss[s].reshape(params[s]["usos"], dss[s].shape[1], -1, 3)
        if NB is None:
            NB = r["NB"]
        elif NB != r["NB"]:
            raise ValueError("el retal %d, %d dice %d nudos de barra por planta, otro %d" % (r["retal"] + (r["NB"], NB)))
        interiores = {nudo: ng for nudo, ng, _a, _b in r["interiores"]}
        contorno = {nudo: ng for nudo, ng, _a, _b in r["contorno"]}
        propios = []
        for ng, b in enumerate(r["desconectados"]):
            if b != 0:
                propios.append((b, r["ncx"] + 1 + ng))
        for nudo, _coaccion, _reservado, b, _dx, _dy in r["vigas"]:
            if nudo in interiores:
                if r["desconectados"][interiores[nudo]] != b:
                    raise ValueError("retal %d, %d: el nudo de viga %d no es el de su nudo interior" % (r["retal"] + (b,)))
            elif nudo in contorno:
                propios.append((b, contorno[nudo]))
            else:
                raise ValueError("retal %d, %d: el nudo de viga %d no es del retal" % (r["retal"] + (b,)))
        for b, local in propios:
            if b <= 0:
                raise ValueError("retal %d, %d: nudo de barra %d" % (r["retal"] + (b,)))
            for p in range(bloque.shape[0]):
                valores[(p, b)] = bloque[p, :, local, :]
    return valores, NB or 0


def compara_barrlosa(ruta, S, posiciones, NHT):
    """BARRLOSA.RES: NHT blocks of S doubles; bar node b on floor p of a mesh with NB a floor at double
    (NB p + b - 1) 3 of each; every other value 0.  posiciones: (NB, p, b, values); answers (largest relative
    difference, its place, values compared, the non-zero ones among them)."""
    res = np.fromfile(ruta, dtype="<f8")
    if res.size != NHT * S:
        raise ValueError("%s: %d valores, no %d hipotesis de %d" % (ruta, res.size, NHT, S))
    res = res.reshape(NHT, S)
    esperado = np.zeros_like(res)
    donde = {}
    for NB, p, b, v in posiciones:
        o = (NB * p + b - 1) * 3
        if o + 3 > S:
            raise ValueError("el nudo de barra %d de la planta %d pasa de los %d valores" % (b, p, S))
        if o in donde:
            raise ValueError("el nudo de barra %d de la planta %d cae donde el %d de la planta %d" %
                             ((b, p) + donde[o]))
        donde[o] = (b, p)
        esperado[:, o:o + 3] = v
    escala = max(np.abs(esperado).max(), np.abs(res).max(), 1e-300)
    dif = np.abs(res - esperado) / escala
    h, i = np.unravel_index(np.argmax(dif), dif.shape)
    return dif[h, i], "BARRLOSA.RES hipotesis %d, valor %d (%s, %s): el fichero %.9g, la referencia %.9g" % (
        h, i, "nudo de barra %d de la planta %d" % donde[i - i % 3] if i - i % 3 in donde else "sin nudo de barra",
        NOMBRES_DES[i % 3], res[h, i], esperado[h, i]), res.size, int(np.count_nonzero(esperado))


def peor_diferencia(mio, leido, nombres, donde):
    """(largest relative difference, text naming it) over arrays [..., value]."""
    escala = np.maximum(np.abs(mio).reshape(-1, mio.shape[-1]).max(axis=0), 1e-300)
    dif = np.abs(mio - leido) / escala
    i = np.unravel_index(np.argmax(dif), dif.shape)
    return dif[i], "%s, %s: el fichero %.9g, la referencia %.9g" % (donde(i), nombres[i[-1]], leido[i], mio[i])


def recupera(mio, esf, barras, o, E, juntas):
    """The bars' end forces at the nodes one bar alone reaches in its direction, beside LS.esf's.

    mio and esf over [node, floor, hypothesis, value]; the nodes of juntas
    (those that stand for one model node with others: the slab results
    smooth their values where stretches meet) and the bars' third-point
    nodes (a coarse cell's sides, smoothed over the cell) are left out.  Answers (largest
    difference, the text naming it, values compared, nodes) or None when no
    such node exists."""
    N = mio.shape[0]
    juntas = set(juntas)
    for barra in barras:          # a coarse cell's side nodes take the cell's smoothed moments
        juntas.update(barra[12])
    lados = {}
    for k, (hov, a, b, *_r) in enumerate(barras):
        if not (0 <= a < N and 0 <= b < N):
            raise ValueError("la barra %d - %d sale de los %d nudos" % (a, b, N))
        lados.setdefault((hov, a), [[], []])[1].append(k)
        lados.setdefault((hov, b), [[], []])[0].append(k)
    esperado, leido, donde = [], [], []
    for (hov, n), (antes, despues) in sorted(lados.items()):
        if len(antes) + len(despues) != 1 or n in juntas:
            continue
        k = (antes + despues)[0]
        _hov, a, b, llano, ancho, canto, L, factor, emp_o, emp_e, cambios, balasto, _t = barras[k]
        if np.isnan(mio[a, 0, 0, 0]) or np.isnan(mio[b, 0, 0, 0]) or not llano or (balasto > 1e-6 and (emp_o != 1 or emp_e != 1)):
            continue
        I = factor * ancho * canto ** 3 / (12 * (1 - o.nu ** 2))
        G, Av = E / (2 * (1 + o.nu)), factor * 5.0 / 6.0 * ancho * canto
        phi = 0.0 if o.sin_cortante else 12 * E * I / (G * Av * L * L)
        if balasto > 1e-6:       # a strip of slab on ground bears on half its width
            K = resuelve_emparrillado.flexion_sobre_terreno(E * I, math.inf if o.sin_cortante else G * Av,
                                                            balasto * ancho / 2, L)
        else:
            K = recupera_losa.rigidez(E, o.nu, ancho, canto, L, factor, o.sin_cortante)
            K = resuelve_emparrillado.flexion_semirrigida(K, emp_o, emp_e, E * I, phi, L)
        pendiente = (lambda v: -v[..., 2]) if hov == "H" else (lambda v: v[..., 1])   # dw/ds along the bar
        wa, wb = mio[a, ..., 0], mio[b, ..., 0]
        if cambios is not None:   # the ends moved onto the bar's axis, (E - A, F - B) and (G - C, H - D) away
            A_, B_, C_, D_, E_, F_, G_, H_ = cambios
            wa = wa - mio[a, ..., 1] * (B_ - F_) + (A_ - E_) * mio[a, ..., 2]
            wb = wb - mio[b, ..., 1] * (D_ - H_) + (C_ - G_) * mio[b, ..., 2]
        u = np.stack([wa, pendiente(mio[a]), wb, pendiente(mio[b])], axis=-1)
        f = u @ K.T                                               # floor, hypothesis, (V1, M1, V2, M2)
        q, m = (0, 2) if hov == "H" else (1, 3)
        if n == a:   # the section just inside the bar at each end (on a subgrade the shear varies along it)
            esperado.append(np.stack([-f[..., 0], -f[..., 1]], axis=-1) / ancho)
        else:
            esperado.append(np.stack([f[..., 2], f[..., 3]], axis=-1) / ancho)
        leido.append(esf[n][..., [q, m]])
        donde.append((n, hov, q, m))
    if not esperado:
        return None
    X, Y = np.stack(esperado), np.stack(leido)                   # entry, floor, hypothesis, (shear, moment)
    escala = np.maximum(np.abs(X), np.abs(X).reshape(-1, 2).max(axis=0))
    dif = np.abs(Y - X) / escala
    i = np.unravel_index(np.argmax(dif), dif.shape)
    n, hov, q, m = donde[i[0]]
    texto = "LS.esf nudo n %d (barra %s), planta %d, hipotesis %d, %s: el fichero %.9g, la referencia %.9g" % (
        n, hov, i[1], i[2], NOMBRES_ESF[(q, m)[i[3]]], Y[i], X[i])
    return dif[i], texto, X.size, len(donde)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("retal")
    ap.add_argument("parametros")
    ap.add_argument("dss")
    ap.add_argument("des")
    ap.add_argument("--barras", action="append", default=[], help="BARRAS of mesh 0, 1, ... in order")
    ap.add_argument("--esf")
    ap.add_argument("--E", type=float, action="append", default=[], help="the modulus of each mesh given --barras")
    ap.add_argument("--agrupaciones", action="append", default=[], help="AGRUPACI of mesh 0, 1, ... in order")
    ap.add_argument("--barrlosa", help="BARRLOSA.RES, with --parametros-prv for its S")
    ap.add_argument("--parametros-prv")
    ap.add_argument("--nu", type=float, default=0.2)
    ap.add_argument("--sin-cortante", action="store_true")
    ap.add_argument("--tol-des", type=float, default=1e-9)
    ap.add_argument("--tol-esf", type=float, default=1e-6)
    o = ap.parse_args()
    try:
        if o.barras and (o.esf is None or len(o.E) != len(o.barras)):
            raise ValueError("--barras pide --esf y un --E por malla")
        params = sf.parametros_sst(o.parametros)
        previas, mallas = lee_retales(o.retal)
        if not mallas:
            raise ValueError("%s: ninguna malla" % o.retal)
        dss, NHT = sf.desplazamientos_sst(o.dss, params)
        des = np.fromfile(o.des, dtype="<f8")
        esf = np.fromfile(o.esf, dtype="<f4").astype(np.float64) if o.barras else None
        fallo, s, base = False, previas, 0
        for m, retales in enumerate(mallas):
            nudos, compartidos = desplazamientos_nudos(retales, s, params, dss)
            NP = params[s]["usos"]
            s += len(retales)
            celdas = lee_agrupaciones(o.agrupaciones[m]) if m < len(o.agrupaciones) else np.zeros((0, 16), int)
            primero = min(nudos)
            N = max(max(nudos) - primero + 1, int(celdas.max()) + 1 if celdas.size else 0)
            fin = base + N * NP                                 # block BD + p + NP n, BD the earlier meshes'
            if des.size < fin * NHT * 3:
                raise ValueError("%s: %d valores, menos que los %d de las mallas hasta la %d" %
                                 (o.des, des.size, fin * NHT * 3, m))
            leido = des[base * NHT * 3:fin * NHT * 3].reshape(N, NP, NHT, 3)
            # node, floor, hypothesis, value; a node no patch holds (inside a coarse cell) is not the solver's
            mio = np.full(leido.shape, np.nan)
            for n, v in nudos.items():
                mio[n - primero] = v
            hay = ~np.isnan(mio[:, 0, 0, 0])
            dif, texto = peor_diferencia(mio[hay], leido[hay], NOMBRES_DES,
                                         lambda i: "malla %d: LS.des nudo %d (n %d), planta %d, hipotesis %d" %
                                         (m, primero + np.flatnonzero(hay)[i[0]], np.flatnonzero(hay)[i[0]],
                                          i[1], i[2]))
            fuera = int(N - hay.sum())
            print("recupera_dss: malla %d: %d nudos, %d plantas, %d hipotesis: %d desplazamientos comparados, "
                  "diferencia mayor %.3g; %d nudos dentro de celdas gruesas" % (m, N, NP, NHT, mio[hay].size, dif, fuera))
            if dif > o.tol_des:
                print("recupera_dss: %s" % texto, file=sys.stderr)
                fallo = True
            if celdas.size:
                # the four inner nodes of a coarse cell: planar from a corner and the two side nodes beside it
                dif, texto = interiores_de_celdas(celdas, leido)
                print("recupera_dss: malla %d: %d celdas gruesas, diferencia mayor %.3g" % (m, len(celdas), dif))
                if dif > o.tol_des:
                    print("recupera_dss: malla %d: %s" % (m, texto), file=sys.stderr)
                    fallo = True
            elif fuera:
                print("recupera_dss: malla %d: %d nudos que ningun retal tiene, sin su AGRUPACI" % (m, fuera),
                      file=sys.stderr)
                fallo = True
            if m < len(o.barras):
                if esf.size < fin * NHT * 5:
                    raise ValueError("%s: %d valores, menos que los de las mallas hasta la %d" % (o.esf, esf.size, m))
                barras = recupera_losa.lee_barras(sf.lee(o.barras[m]), params[0]["NumHip"], con_empotramientos=True)
                lados_de_celdas = set(celdas[:, 4:12].ravel().tolist())   # smoothed over their cell
                r = recupera(mio, esf[base * NHT * 5:fin * NHT * 5].reshape(N, NP, NHT, 5), barras, o, o.E[m],
                             {n - primero for n in compartidos} | lados_de_celdas)
                if r is None:
                    print("recupera_dss: malla %d: ningun nudo alcanzado por una sola barra llana" % m,
                          file=sys.stderr)
                    fallo = True
                else:
                    dif, texto, valores, cuantos = r
                    print("recupera_dss: malla %d: %d esfuerzos comparados en %d nudos, diferencia mayor %.3g "
                          "(relativa)" % (m, valores, cuantos, dif))
                    if dif > o.tol_esf:
                        print("recupera_dss: malla %d: %s" % (m, texto), file=sys.stderr)
                        fallo = True
            base = fin
        if o.barrlosa:
            if not o.parametros_prv:
                raise ValueError("--barrlosa pide --parametros-prv")
            prv = sf.Lector(sf.lee(o.parametros_prv), o.parametros_prv, 18)
            S = prv.uno("<I")                                   # the bar-node block, after the byte set to 8
            posiciones, s = [], previas
            for retales in mallas:        # each mesh with its own bar nodes a floor
                v, nb = nudos_de_barra(retales, s, params, dss)
                s += len(retales)
                posiciones += [(nb, p, b, valor) for (p, b), valor in v.items()]
            dif, texto, cuantos, no_nulos = compara_barrlosa(o.barrlosa, S, posiciones, NHT)
            print("recupera_dss: BARRLOSA.RES: %d nudos de barra y plantas, %d valores comparados, %d no nulos, "
                  "diferencia mayor %.3g" % (len(posiciones), cuantos, no_nulos, dif))
            if dif > o.tol_des:
                print("recupera_dss: %s" % texto, file=sys.stderr)
                fallo = True
    except (OSError, ValueError) as e:
        print("recupera_dss: %s" % e, file=sys.stderr)
        return 2
    return 1 if fallo else 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Exception:                             # a fault of the reference itself, never a mismatch
        traceback.print_exc()
        sys.exit(3)
