#!/usr/bin/python3
"""Independent reference of the static results, by numpy and scipy.

Runs the solver's reference test program with PRUEBA_REFERENCIA_ESTATICA
naming a fresh folder, so that each model lands there as a JSON description
(numbers, elements, sections, materials, loads, fixed freedoms) beside the
displacement (DES) and force (EHP) files the solver wrote for it.  For each
model this script builds the stiffness again from textbook elements:

  - columns: the 3D frame element (axial, torsion, two Timoshenko bending
    planes) on the column's principal axes, tied to the rigid floors by the
    master-slave transform u = U - y Rz, v = V + x Rz about the vertical
    through the origin;
  - 3D bars: the same frame element on the axes of the bar and its third
    point, its ends' freedoms the nodes' own;
  - horizontal bars: the grillage element (Timoshenko bending with
    rotational springs k/(1 - k) Km at semi-rigid ends, condensed, and
    St Venant torsion), turned by the bar's direction in plan;
  - horizontal bars on elastic soil (rigid ends, the strip centred): the
    Timoshenko beam on a Winkler bed k b solved as a first-order system by
    its transfer matrix (scipy.linalg.expm), and the twist on the bed's
    rotational stiffness k b^3/12 in hyperbolic functions;
  - six-node triangles: the flat shell of the plane-stress triangle and the
    thick plate with the assumed transverse shear tied along the sides;

assembles, removes the fixed freedoms with their imposed values, solves
with scipy.linalg.solve and compares, for every hypothesis:

  every displacement of DES, and every value of every force point of EHP,
  to 1e-8 relative: |a - b| <= 1e-8 * the largest magnitude of the block
  (DES: the hypothesis; EHP: one value of one element kind over the
  hypothesis, so that deflections are not judged by moments).

The values at the force points are recovered here by statics from the end
actions K u - f of each element:
  column (6): N (compression +), Qy, -Qx, T, Mx, My: the action of the part
      above the cut on the part below, about the cut's centre, Mx the
      moment about Y (bending across the section's x, here X), My minus
      the moment about X (the models' columns are not turned);
  horizontal bar (5): shear and bending moment from the forces left of the
      point (sagging +), torsion, the deflection of the Timoshenko beam
      between the bar's ends and its slope dw/dx; on soil the same five
      values of the exact field, the soil's reaction among the forces;
  3D bar (8): N (tension +), Vy, Vz, T, My, Mz in the bar's axes: the
      action of the part beyond the cut on the part before it; the
      deflections along local y and z of the Timoshenko beam;
  triangle (8 per corner): Nx, Ny, Nxy, Mx, My, Mxy, Qx, Qy of the
      element's own fields at its three vertices, in its local axes.

Values the solver might recover another way (CONOCIDAS below, empty: every
value is judged) would be checked against that other way to the same
tolerance, and their difference from the reference printed without failing.

    referencia_estatica.py PROGRAMA CARPETA

Exit code 0 all good, 1 a failure; an interpreter without scipy is a
failure too (python3-scipy is one of the set-up packages).
"""
import glob
import json
import os
import shutil
import subprocess
import sys

import numpy as np
import scipy.linalg

TOL = 1e-8


# ---- sections

def torsion_rectangulo(a, c):
    """St Venant constant beta l s^3 of a rectangle, beta by the table."""
    l, s = max(a, c), min(a, c)
    r = l / s
    if r <= 1.25:
        beta = 0.14 + (r - 1) * 0.031 / 0.25
    elif r <= 1.5:
        beta = 0.171 + (r - 1.25) * (0.196 - 0.171) / 0.25
    elif r <= 2:
        beta = 0.196 + (r - 1.5) * 0.033 / 0.5
    elif r <= 3:
        beta = 0.229 + (r - 2) * 0.034
    elif r <= 4:
        beta = 0.263 + (r - 3) * (0.281 - 0.263)
    elif r <= 6:
        beta = 0.281 + (r - 4) * (0.299 - 0.281) / 2
    elif r <= 10:
        beta = 0.299 + (r - 6) * (0.313 - 0.299) / 4
    else:
        beta = 0.333
    return beta * l * s ** 3


# ---- the Timoshenko beam of one plane
#
# Textbook unknowns: deflection w and section slope phi, from the energy
# EI phi'^2/2 + GAs (w' - phi)^2/2 - q w: with V = GAs (w' - phi),
# V' = -q and EI phi'' = -V (q along +w).  A plane whose element
# rotation is dv/dx (x-y plane) has theta = phi; one whose rotation is
# -dw/dx (x-z plane, horizontal bars) has theta = -phi.

def timoshenko_rigida(EI, GAs, L):
    """4 x 4 stiffness on (w1, phi1, w2, phi2), both ends rigid."""
    f = 12 * EI / (GAs * L * L)
    D = 1 + f
    k = EI / (L ** 3 * D)
    return k * np.array([[12, 6 * L, -12, 6 * L],
                         [6 * L, (4 + f) * L * L, -6 * L, (2 - f) * L * L],
                         [-12, -6 * L, 12, -6 * L],
                         [6 * L, (2 - f) * L * L, -6 * L, (4 + f) * L * L]])


def timoshenko_semirrigida(EI, GAs, L, k1, k2):
    """Stiffness on (w1, phi1, w2, phi2) of the nodes, each end joined to
    its node by a rotational spring k/(1 - k) Km, Km = EI (4 + f)/(L (1 + f));
    the matrix that gives the member's end slopes from the node values; the
    nodal shares of a uniform q = 1 along +w, and the member's end slopes
    it adds with the nodes held."""
    Kb = timoshenko_rigida(EI, GAs, L)
    fr = np.array([L / 2, L * L / 12, L / 2, -L * L / 12])   # rigid ends, with or without shear
    if abs(k1 - 1) < 1e-4 and abs(k2 - 1) < 1e-4:
        return Kb, np.array([[0, 1, 0, 0], [0, 0, 0, 1.0]]), fr, np.zeros(2)
    f = 12 * EI / (GAs * L * L)
    Km = EI * (4 + f) / (L * (1 + f))
    # freedoms: 0 w1, 1 phi1 node, 2 w2, 3 phi2 node, 4 phi1 member, 5 phi2 member
    K = np.zeros((6, 6))
    m = [0, 4, 2, 5]
    K[np.ix_(m, m)] += Kb
    for nodo, miembro, k in ((1, 4, k1), (3, 5, k2)):
        if k > 1e-12:
            ks = k / (1 - k) * Km if k < 1 - 1e-12 else 1e16 * Km
            K[np.ix_([nodo, miembro], [nodo, miembro])] += ks * np.array([[1, -1], [-1, 1]])
    e, i = [4, 5], [0, 1, 2, 3]
    f6 = np.zeros(6)
    f6[m] = fr                  # the member's shares; its end moments on its own ends
    Kei = np.linalg.solve(K[np.ix_(e, e)], K[np.ix_(e, i)])
    fe = np.linalg.solve(K[np.ix_(e, e)], f6[e])
    return K[np.ix_(i, i)] - K[np.ix_(i, e)] @ Kei, -Kei, f6[i] - K[np.ix_(i, e)] @ fe, fe


def timoshenko_campo(EI, GAs, L, w1, p1, w2, p2, q, x):
    """Deflection and slope at x of the beam with those end values and a
    uniform q: phi = a0 + a1 x + a2 x^2 + q x^3/(6 EI),
    w = b0 + a0 x + a1 x^2/2 + a2 x^3/3 + q x^4/(24 EI) - (EI/GAs)(2 a2 x + q x^2/(2 EI))."""
    c = EI / GAs

    def filas(x):
        fw = [x, x * x / 2, x ** 3 / 3 - 2 * c * x, 1.0]
        fp = [1.0, x, x * x, 0.0]
        pw = q * x ** 4 / (24 * EI) - c * q * x * x / (2 * EI)
        pp = q * x ** 3 / (6 * EI)
        return fw, fp, pw, pp

    A, b = [], []
    for xx, w, p in ((0.0, w1, p1), (L, w2, p2)):
        fw, fp, pw, pp = filas(xx)
        A += [fw, fp]
        b += [w - pw, p - pp]
    a = np.linalg.solve(np.array(A), np.array(b))
    fw, fp, pw, pp = filas(x)
    dw = np.dot([1.0, x, x * x - 2 * c, 0.0], a) + q * x ** 3 / (6 * EI) - c * q * x / EI
    return float(np.dot(fw, a) + pw), float(np.dot(fp, a) + pp), float(dw)


# ---- the 3D frame element in local axes (x along the bar)

def barra3d_local(E, G, A, Iy, Iz, J, Avy, Avz, L, k1=1.0, k2=1.0):
    """Fixities k1, k2 at the origin and the extremity, the same in both planes."""
    K = np.zeros((12, 12))
    for i, j, k in ((0, 6, E * A / L), (3, 9, G * J / L)):
        K[np.ix_([i, j], [i, j])] += k * np.array([[1, -1], [-1, 1]])
    # x-y plane: v and theta_z = dv/dx
    K[np.ix_([1, 5, 7, 11], [1, 5, 7, 11])] += timoshenko_semirrigida(E * Iz, G * Avy, L, k1, k2)[0]
    # x-z plane: w and theta_y = -dw/dx
    S = np.diag([1.0, -1.0, 1.0, -1.0])
    K[np.ix_([2, 4, 8, 10], [2, 4, 8, 10])] += S @ timoshenko_semirrigida(E * Iy, G * Avz, L, k1, k2)[0] @ S
    return K


def esclavo_de_planta(x, y):
    """Node freedoms (ux, uy, uz, rx, ry, rz) from the element's (U, V of the
    floor, uz, rx, ry of the node, Rz of the floor): the rigid floor."""
    T = np.eye(6)
    T[0, 5] = -y
    T[1, 5] = x
    return T


# ---- elements

def pilar(e):
    E, nu, b, h = e["E"], e["nu"], e["b"], e["h"]
    G = E / (2 * (1 + nu))
    L = e["z1"] - e["z0"]
    A = e["factAxil"] * b * h
    Ix, Iy = b ** 3 * h / 12, b * h ** 3 / 12
    J = torsion_rectangulo(b, h)
    Av = 5.0 / 6.0 * b * h
    # local x up, y along X, z along Y: bending in the x-y plane deflects
    # along X (inertia b^3 h/12), in the x-z plane along Y (b h^3/12)
    Kl = barra3d_local(E, G, A, Iy, Ix, J, Av, Av, L, e["emp"][0], e["emp"][1])
    R = np.array([[0, 0, 1.0], [1, 0, 0], [0, 1, 0]])
    Tr = scipy.linalg.block_diag(R, R, R, R)
    D = scipy.linalg.block_diag(esclavo_de_planta(e["x"], e["y"]), esclavo_de_planta(e["x"], e["y"]))
    Kn = Tr.T @ Kl @ Tr        # on the physical nodes' freedoms
    e["_Kn"], e["_D"] = Kn, D
    e["_fn"] = {}
    for c in e["cargas"]:
        f = np.zeros(12)
        if c["codigo"] == 0x203:       # a vertical force on the head
            f[8] += c["P"]
        else:
            raise ValueError("carga de pilar %x" % c["codigo"])
        e["_fn"][c["hip"]] = e["_fn"].get(c["hip"], np.zeros(12)) + f
    return D.T @ Kn @ D, {h: D.T @ f for h, f in e["_fn"].items()}


def pilar_puntos(e, u, hip):
    """N, Qy, -Qx, T, Mx, My at each point, foot to head."""
    un = e["_D"] @ u
    s = e["_Kn"] @ un - e["_fn"].get(hip, np.zeros(12))     # actions of the nodes on the column
    f0, m0 = s[0:3], s[3:6]
    n = e["puntos"]
    L = e["z1"] - e["z0"]
    out = []
    for p in range(n):
        z = L * p / (n - 1)
        R = -f0                                              # from above on the part below
        M = -(m0 + np.cross(np.array([0, 0, -z]), f0))
        # Mx bends the section across its x (here X) dimension: the moment
        # about Y; My across y: minus the moment about X
        out.append([-R[2], R[1], -R[0], M[2], M[1], -M[0]])
    return out


def barra(e):
    E, nu, b, h = e["E"], e["nu"], e["b"], e["h"]
    G = E / (2 * (1 + nu))
    o, x = np.array(e["o"]), np.array(e["e"])
    L = float(np.hypot(x[0] - o[0], x[1] - o[1]))
    c, s = (x[0] - o[0]) / L, (x[1] - o[1]) / L
    EI, GAs, GJ = E * b * h ** 3 / 12, G * 5.0 / 6.0 * b * h, G * torsion_rectangulo(b, h)
    Kb, Pm, fq, pq = timoshenko_semirrigida(EI, GAs, L, e["emp"][0], e["emp"][1])
    # local (w1, twist1, theta1, w2, twist2, theta2), theta = -phi
    S = np.diag([1.0, -1.0, 1.0, -1.0])
    Kl = np.zeros((6, 6))
    Kl[np.ix_([0, 2, 3, 5], [0, 2, 3, 5])] = S @ Kb @ S
    Kl[np.ix_([1, 4], [1, 4])] = GJ / L * np.array([[1, -1], [-1, 1]])
    # twist = c rx + s ry, bending rotation = -s rx + c ry
    t = np.array([[1, 0, 0], [0, c, s], [0, -s, c]])
    T = scipy.linalg.block_diag(t, t)
    e["_Kl"], e["_T"], e["_L"], e["_cs"] = Kl, T, L, (c, s)
    e["_EI"], e["_GAs"], e["_Pm"], e["_pq"] = EI, GAs, Pm, pq
    e["_fl"], e["_q"] = {}, {}
    for cg in e["cargas"]:
        if cg["codigo"] != 0x101:
            raise ValueError("carga de barra %x" % cg["codigo"])
        q = cg["q"]
        # the nodal shares of a uniform q along +w, local order, theta = -phi
        f = np.zeros(6)
        f[[0, 2, 3, 5]] = q * (S @ fq)
        e["_fl"][cg["hip"]] = e["_fl"].get(cg["hip"], np.zeros(6)) + f
        e["_q"][cg["hip"]] = e["_q"].get(cg["hip"], 0.0) + q
    K = np.zeros((9, 9))
    K[:6, :6] = T.T @ Kl @ T
    cargas = {}
    for hh, f in e["_fl"].items():
        g = np.zeros(9)
        g[:6] = T.T @ f
        cargas[hh] = g
    return K, cargas


def barra_puntos(e, u, hip):
    """Shear, bending moment (sagging +), torsion, deflection and its slope
    dw/dx."""
    ul = e["_T"] @ u[:6]
    s = e["_Kl"] @ ul - e["_fl"].get(hip, np.zeros(6))
    q = e["_q"].get(hip, 0.0)
    L, n = e["_L"], e["puntos"]
    # the member's end slopes (behind the springs) and the field between
    S = np.diag([1.0, -1.0, 1.0, -1.0])
    nod = S @ ul[[0, 2, 3, 5]]                  # (w1, phi1, w2, phi2) of the nodes
    phi1, phi2 = e["_Pm"] @ nod + q * e["_pq"]
    out = []
    for p in range(n):
        x = L * p / (n - 1)
        V = s[0] + q * x
        M = s[2] + s[0] * x + q * x * x / 2
        w, phi, dw = timoshenko_campo(e["_EI"], e["_GAs"], L, nod[0], phi1, nod[2], phi2, q, x)
        out.append([V, M, s[1], w, dw])
    return out



# ---- the horizontal bar on a Winkler bed
#
# Up the deflection w, phi the section's slope, M sagging, V the sum of the
# upward forces left of the cut: w' = phi - V/GAs, phi' = M/EI, M' = V,
# V' = q - Kb w (q upward per metre, Kb = k b the bed).  The state at x is
# expm(A x) applied to (w, phi, M, V, 1) at the origin.  The twist t on the
# bed's k b^3/12: GJ t'' = Kt t, the torque carried across the cut -GJ t'.

def suelo_transferencia(Kf, Kc, Kb, q, x):
    A = np.zeros((5, 5))
    A[0, 1], A[0, 3] = 1.0, -1.0 / Kc
    A[1, 2] = 1.0 / Kf
    A[2, 3] = 1.0
    A[3, 0], A[3, 4] = -Kb, q
    return scipy.linalg.expm(A * x)


def suelo_estado(e, w1, p1, w2, p2, q, x):
    """The state (w, phi, M, V) at x with those end deflections and slopes."""
    Kf, Kc, Kb, L = e["_EI"], e["_GAs"], e["_Kb"], e["_L"]
    P = suelo_transferencia(Kf, Kc, Kb, q, L)
    # unknown M and V at the origin from w and phi at the extremity
    y0 = np.array([w1, p1, 0.0, 0.0, 1.0])
    r = np.array([w2, p2]) - P[0:2] @ y0
    y0[2:4] = np.linalg.solve(P[0:2, 2:4], r)
    return (suelo_transferencia(Kf, Kc, Kb, q, x) @ y0)[:4]


def suelo_acciones(e, w1, p1, w2, p2, q):
    """The nodes' actions on the beam on (w1, g1, w2, g2), g = -phi."""
    L = e["_L"]
    a, b = suelo_estado(e, w1, p1, w2, p2, q, 0.0), suelo_estado(e, w1, p1, w2, p2, q, L)
    return np.array([a[3], a[2], -b[3], -b[2]])


def torsion_suelo(GJ, Kt, L, t1, t2, x):
    """Twist and its derivative at x with end twists t1, t2."""
    l = np.sqrt(Kt / GJ)
    sh = np.sinh(l * L)
    t = (t1 * np.sinh(l * (L - x)) + t2 * np.sinh(l * x)) / sh
    dt = l * (-t1 * np.cosh(l * (L - x)) + t2 * np.cosh(l * x)) / sh
    return t, dt


def barra_suelo(e):
    E, nu, b, h, k = e["E"], e["nu"], e["b"], e["h"], e["balasto"]
    if e["emp"] != [1, 1]:
        raise ValueError("barra sobre suelo con extremos semirrigidos")
    G = E / (2 * (1 + nu))
    o, x = np.array(e["o"]), np.array(e["e"])
    L = float(np.hypot(x[0] - o[0], x[1] - o[1]))
    c, s = (x[0] - o[0]) / L, (x[1] - o[1]) / L
    e["_EI"], e["_GAs"], e["_Kb"], e["_L"] = E * b * h ** 3 / 12, G * 5.0 / 6.0 * b * h, k * b, L
    e["_GJ"], e["_Kt"] = G * torsion_rectangulo(b, h), k * b ** 3 / 12
    Kl = np.zeros((6, 6))
    flex = [0, 2, 3, 5]
    for j in range(4):
        u = np.zeros(4)
        u[j] = 1.0
        # g = -phi
        Kl[np.ix_(flex, [flex[j]])] = suelo_acciones(e, u[0], -u[1], u[2], -u[3], 0.0).reshape(4, 1)
    GJ, Kt = e["_GJ"], e["_Kt"]
    for j, (t1, t2) in enumerate(((1.0, 0.0), (0.0, 1.0))):
        d0, dL = torsion_suelo(GJ, Kt, L, t1, t2, 0.0)[1], torsion_suelo(GJ, Kt, L, t1, t2, L)[1]
        Kl[1, [1, 4][j]], Kl[4, [1, 4][j]] = -GJ * d0, GJ * dL
    if not np.allclose(Kl, Kl.T, rtol=1e-9, atol=1e-9 * np.max(np.abs(Kl))):
        raise ValueError("rigidez de la barra sobre suelo no simetrica")
    t = np.array([[1, 0, 0], [0, c, s], [0, -s, c]])
    T = scipy.linalg.block_diag(t, t)
    e["_Kl"], e["_T"] = Kl, T
    e["_fl"], e["_q"] = {}, {}
    for cg in e["cargas"]:
        if cg["codigo"] != 0x101:
            raise ValueError("carga de barra %x" % cg["codigo"])
        f = np.zeros(6)
        f[flex] = -suelo_acciones(e, 0.0, 0.0, 0.0, 0.0, cg["q"])   # held ends: minus their reactions
        e["_fl"][cg["hip"]] = e["_fl"].get(cg["hip"], np.zeros(6)) + f
        e["_q"][cg["hip"]] = e["_q"].get(cg["hip"], 0.0) + cg["q"]
    K = np.zeros((9, 9))
    K[:6, :6] = T.T @ Kl @ T
    cargas = {}
    for hh, f in e["_fl"].items():
        g = np.zeros(9)
        g[:6] = T.T @ f
        cargas[hh] = g
    return K, cargas


def barra_suelo_puntos(e, u, hip):
    ul = e["_T"] @ u[:6]
    q = e["_q"].get(hip, 0.0)
    L, n = e["_L"], e["puntos"]
    out = []
    for p in range(n):
        x = L * p / (n - 1)
        w, phi, M, V = suelo_estado(e, ul[0], -ul[2], ul[3], -ul[5], q, x)
        _, dt = torsion_suelo(e["_GJ"], e["_Kt"], L, ul[1], ul[4], x)
        out.append([V, M, -e["_GJ"] * dt, w, phi - V / e["_GAs"]])
    return out


def es_barra_suelo(e):
    return e.get("balasto", 0) > 0


def barra_o_suelo(e):
    return barra_suelo(e) if es_barra_suelo(e) else barra(e)


def barra_o_suelo_puntos(e, u, hip):
    return barra_suelo_puntos(e, u, hip) if es_barra_suelo(e) else barra_puntos(e, u, hip)

def barra3d(e):
    E, nu, b = e["E"], e["nu"], e["b"]
    G = E / (2 * (1 + nu))
    o, x, t = np.array(e["o"]), np.array(e["e"]), np.array(e["tercero"])
    L = float(np.linalg.norm(x - o))
    u = (x - o) / L
    w = np.cross(u, t - o)
    w /= np.linalg.norm(w)
    v = np.cross(w, u)
    A, I, J, Av = b * b, b ** 4 / 12, torsion_rectangulo(b, b), 5.0 / 6.0 * b * b
    Kl = barra3d_local(E, G, A, I, I, J, Av, Av, L)
    R = np.array([u, v, w])
    T = scipy.linalg.block_diag(R, R, R, R)
    e["_Kl"], e["_T"], e["_L"], e["_EI"], e["_GAs"] = Kl, T, L, E * I, G * Av
    cargas = {}
    for c in e["cargas"]:
        if c["codigo"] != 0x50C:       # a force on the extremity node
            raise ValueError("carga de barra 3D %x" % c["codigo"])
        f = np.zeros(12)
        f[6:9] = c["F"]
        cargas[c["hip"]] = cargas.get(c["hip"], np.zeros(12)) + f
    e["_fg"] = cargas
    return T.T @ Kl @ T, cargas


def barra3d_puntos(e, u, hip):
    """N (tension +), Vy, Vz, T, My, Mz: the action of the part beyond the
    cut on the part before it, in the bar's axes; the deflections along
    local y and z of the Timoshenko beam between the ends."""
    ul = e["_T"] @ u
    s = e["_Kl"] @ ul - e["_T"] @ e["_fg"].get(hip, np.zeros(12))
    f0, m0 = s[0:3], s[3:6]
    L, n = e["_L"], e["puntos"]
    out = []
    for p in range(n):
        x = L * p / (n - 1)
        R = -f0
        M = -(m0 + np.cross(np.array([-x, 0, 0]), f0))
        dy, _, _ = timoshenko_campo(e["_EI"], e["_GAs"], L, ul[1], ul[5], ul[7], ul[11], 0.0, x)
        dz, _, _ = timoshenko_campo(e["_EI"], e["_GAs"], L, ul[2], -ul[4], ul[8], -ul[10], 0.0, x)
        out.append([R[0], R[1], R[2], M[0], M[1], M[2], dy, dz])
    return out


def parte(e):
    cargas = {}
    for c in e["cargas"]:
        f = np.zeros(3)
        if c["codigo"] == 0x0401:      # along X, the floor's point on the vertical through the origin
            f[0], f[2] = c["F"], -c["F"] * c["d"]
        elif c["codigo"] == 0x0402:
            f[1], f[2] = c["F"], c["F"] * c["d"]
        else:
            raise ValueError("carga de parte %x" % c["codigo"])
        cargas[c["hip"]] = cargas.get(c["hip"], np.zeros(3)) + f
    return np.zeros((3, 3)), cargas


# ---- the six-node triangle

W3 = 0.16666666666666
GAUSS3 = [(0.5, 0.0), (0.5, 0.5), (0.0, 0.5)]
R1, R2 = 0.2113248655, 0.7886751345
ATADURA = [(R1, 0), (R2, 0), (R2, R1), (R1, R2), (0, R2), (0, R1)]
S2 = 0.707106781
PROY = np.zeros((6, 12))
for (i, j, v) in ((0, 0, 1), (1, 2, 1), (2, 4, -S2), (2, 5, S2), (3, 6, -S2), (3, 7, S2), (4, 9, 1), (5, 11, 1)):
    PROY[i, j] = v
# the linear field's coefficients from the six tangential strains: the
# inverse of the map from (c0 .. c5) to them, taken exactly (its table to
# six figures is 1.36603, -0.366025, 0.517638, -1.93185, 1.73205, ...)
_MAPA = np.zeros((6, 6))
for k, (a, b) in enumerate(ATADURA):
    ga, gb = np.array([1, a, b, 0, 0, 0.0]), np.array([0, 0, 0, 1, a, b])
    _MAPA[k] = ga if k < 2 else gb if k > 3 else S2 * (gb - ga)
ACOEF = np.linalg.inv(_MAPA)


def forma6(a, b):
    return np.array([1 - 3 * (a + b) + 2 * (a * a + b * b + 2 * a * b), a * (2 * a - 1), b * (2 * b - 1),
                     4 * a * (1 - a - b), 4 * a * b, 4 * b * (1 - a - b)])


def deriv6(a, b):
    return np.array([[4 * (a + b) - 3, 4 * a - 1, 0, 4 * (1 - 2 * a - b), 4 * b, -4 * b],
                     [4 * (a + b) - 3, 0, 4 * b - 1, -4 * a, 4 * a, 4 * (1 - a - 2 * b)]])


def jacobiano(xy, a, b):
    dn = deriv6(a, b)
    J = dn @ xy
    return J, np.linalg.det(J), np.linalg.solve(J, dn)


def b_membrana(dc):
    B = np.zeros((3, 12))
    B[0, 0::2], B[1, 1::2] = dc[0], dc[1]
    B[2, 0::2], B[2, 1::2] = dc[1], dc[0]
    return B


def b_flexion(dc):
    B = np.zeros((3, 18))
    B[0, 1::3] = -dc[0]
    B[1, 2::3] = -dc[1]
    B[2, 1::3], B[2, 2::3] = -dc[1], -dc[0]
    return B


def b_cortante(N, dc):
    B = np.zeros((2, 18))
    B[0, 0::3], B[0, 1::3] = dc[0], -N
    B[1, 0::3], B[1, 2::3] = dc[1], -N
    return B


def triangulo(e):
    E, nu, t = e["E"], e["nu"], e["t"]
    G = E / (2 * (1 + nu))
    P = np.array(e["nudos"]).reshape(6, 3)
    e3 = np.cross(P[1] - P[0], P[2] - P[0])
    e3 /= np.linalg.norm(e3)
    if abs(e3[2]) < 1e-10:
        e1 = np.array([0, 0, 1.0])
    else:
        cc = np.sqrt(1 / (1 + e3[0] ** 2 / e3[2] ** 2))
        e1 = np.array([cc, 0, -e3[0] * cc / e3[2]])
    e2 = np.cross(e3, e1)
    e2 /= np.linalg.norm(e2)
    xy = np.array([[np.dot(e1, p - P[0]), np.dot(e2, p - P[0])] for p in P])
    Dm = E * t / (1 - nu * nu) * np.array([[1, nu, 0], [nu, 1, 0], [0, 0, (1 - nu) / 2]])
    f = t ** 3 / (12 * (1 - nu * nu))
    Db = np.array([[E * f, E * nu * f, 0], [E * nu * f, E * f, 0], [0, 0, (1 - nu * nu) * f * G]])
    Ds = np.eye(2) * t * 5 * G / 6
    # the assumed shear: covariant strains at the tying points, their
    # tangential parts, the linear field's coefficients
    C = np.zeros((12, 18))
    for k, (a, b) in enumerate(ATADURA):
        J, _, dc = jacobiano(xy, a, b)
        C[2 * k:2 * k + 2] = J @ b_cortante(forma6(a, b), dc)
    Mc = ACOEF @ PROY @ C

    def b_supuesto(a, b):
        J, det, _ = jacobiano(xy, a, b)
        Pi = np.array([[1, a, b, 0, 0, 0], [0, 0, 0, 1, a, b]])
        return np.linalg.solve(J, Pi @ Mc), det

    Km, Kp = np.zeros((12, 12)), np.zeros((18, 18))
    for a, b in GAUSS3:
        _, det, dc = jacobiano(xy, a, b)
        Bm, Bb = b_membrana(dc), b_flexion(dc)
        Km += W3 * det * Bm.T @ Dm @ Bm
        Kp += W3 * det * Bb.T @ Db @ Bb
        Bs, det = b_supuesto(a, b)
        Kp += W3 * det * Bs.T @ Ds @ Bs
    # local order per node: u, v, w, beta_x, beta_y, rz
    im = [6 * i + k for i in range(6) for k in (0, 1)]
    ip = [6 * i + k for i in range(6) for k in (2, 3, 4)]
    Kl = np.zeros((36, 36))
    Kl[np.ix_(im, im)] = Km
    Kl[np.ix_(ip, ip)] = Kp
    Lam = np.array([e1, e2, e3])
    Lam2 = np.array([-e2, e1, e3])
    R = np.zeros((36, 36))
    for i in range(6):
        x, y = P[i, 0], P[i, 1]
        S = np.array([[0, 0, -y], [0, 0, x], [0, 0, 0]])
        R[6 * i:6 * i + 3, 6 * i:6 * i + 3] = Lam
        R[6 * i:6 * i + 3, 6 * i + 3:6 * i + 6] = Lam @ S
        R[6 * i + 3:6 * i + 6, 6 * i + 3:6 * i + 6] = Lam2
    e["_R"], e["_im"], e["_ip"], e["_xy"] = R, im, ip, xy
    e["_D"] = (Dm, Db, Ds)
    e["_bs"] = b_supuesto
    return R.T @ Kl @ R, {}


def triangulo_puntos(e, u, hip):
    """Qx, Qy from the tied shear field the stiffness is made of."""
    ul = e["_R"] @ u
    um, up = ul[e["_im"]], ul[e["_ip"]]
    Dm, Db, Ds = e["_D"]
    out = []
    for a, b in ((0, 0), (1, 0), (0, 1)):
        _, _, dc = jacobiano(e["_xy"], a, b)
        Bs = e["_bs"](a, b)[0]
        out.append(list(Dm @ b_membrana(dc) @ um) + list(Db @ b_flexion(dc) @ up) + list(Ds @ Bs @ up))
    return out


# Values the solver recovers another way, (kind, value) -> that recovery,
# checked to the same tolerance, their difference from the reference
# printed, not failed.  None now: every value is judged.
CONOCIDAS = {}


TIPOS = {"pilar": (pilar, pilar_puntos, 6), "barra": (barra_o_suelo, barra_o_suelo_puntos, 5),
         "barra3d": (barra3d, barra3d_puntos, 8),
         "parte": (parte, None, 0), "triangulo": (triangulo, triangulo_puntos, 8)}


# ---- the model

def resuelve(modelo):
    n, F = modelo["numVar"], modelo["F"]
    K = np.zeros((n, n))
    f = np.zeros((n, F))
    for e in modelo["elementos"]:
        Ke, cargas = TIPOS[e["tipo"]][0](e)
        g = np.abs(np.array(e["locel"], dtype=int)) - 1
        np.add.at(K, np.ix_(g, g), Ke)   # an element may reach one freedom twice (a floor part)
        for h, fe in cargas.items():
            np.add.at(f[:, h], g, fe)
    fijo = np.zeros(n, dtype=bool)
    u = np.zeros((n, F))
    for i, g in enumerate(modelo["fijos"]):
        fijo[g - 1] = True
        u[g - 1] = modelo["coacc"][F * i:F * i + F]
    # a freedom no element reaches stays at 0
    fijo |= ~np.any(K != 0, axis=1)
    lib = ~fijo
    Kff = K[np.ix_(lib, lib)]
    u[lib] = scipy.linalg.solve(Kff, f[lib] - K[np.ix_(lib, fijo)] @ u[fijo], assume_a="sym")
    return u


def lee_doubles(ruta, cuantos, fallos, nombre):
    datos = open(ruta, "rb").read()
    if len(datos) != 8 * cuantos:
        fallos.append("%s: %s tiene %d bytes, se esperaban %d" % (nombre, os.path.basename(ruta), len(datos), 8 * cuantos))
        return None
    return np.frombuffer(datos, dtype="<f8")


def compara_bloque(fallos, donde, nuestro, ref):
    nuestro, ref = np.asarray(nuestro), np.asarray(ref)
    escala = max(np.max(np.abs(ref)), np.max(np.abs(nuestro)))
    if escala == 0:
        return
    d = np.abs(nuestro - ref)
    i = int(np.argmax(d))
    if d[i] > TOL * escala:
        fallos.append("%s: %d valores fuera; el peor, el %d: %.15g, la referencia %.15g (escala %.3g)"
                      % (donde, int(np.sum(d > TOL * escala)), i, nuestro.flat[i], ref.flat[i], escala))


def compara(base):
    fallos = []
    modelo = json.load(open(base + ".json"))
    nombre, n, F, numEsf = modelo["nombre"], modelo["numVar"], modelo["F"], modelo["numEsf"]
    u = resuelve(modelo)
    des = lee_doubles(base + ".des", n * F, fallos, nombre)
    if des is not None:
        for h in range(F):
            compara_bloque(fallos, "%s DES hip %d" % (nombre, h), des[n * h:n * (h + 1)], u[:, h])
    ehp = lee_doubles(base + ".ehp", numEsf * F, fallos, nombre)
    if ehp is None:
        return fallos
    bloques = {}   # (kind, value, hypothesis) -> (ours, reference, the known other recovery)
    for e in modelo["elementos"]:
        _, puntos, nv = TIPOS[e["tipo"]]
        if puntos is None or e.get("puntos", 0) == 0:
            continue
        g = np.abs(np.array(e["locel"], dtype=int)) - 1
        for h in range(F):
            ref = puntos(e, u[g, h], h)
            otra = {k: f(e, u[g, h], h) for (t, k), f in CONOCIDAS.items() if t == e["tipo"]}
            for p, vals in enumerate(ref):
                base_p = F * (e["pos"] + nv * p) + nv * h
                for k, v in enumerate(vals):
                    b = bloques.setdefault((e["tipo"], k, h), ([], [], []))
                    b[0].append(ehp[base_p + k])
                    b[1].append(v)
                    if k in otra:
                        b[2].append(otra[k][p][k])
    for (tipo, k, h), (nuestro, ref, otra) in sorted(bloques.items()):
        donde = "%s EHP %s valor %d hip %d" % (nombre, tipo, k, h)
        if not otra:
            compara_bloque(fallos, donde, nuestro, ref)
            continue
        compara_bloque(fallos, donde + " (su otra forma)", nuestro, otra)
        aviso = []
        compara_bloque(aviso, donde, nuestro, ref)
        for a in aviso:
            print("diferencia conocida, pendiente: " + a)
    return fallos


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 1
    programa, carpeta = sys.argv[1], sys.argv[2]
    shutil.rmtree(carpeta, ignore_errors=True)
    os.makedirs(carpeta)
    entorno = dict(os.environ, PRUEBA_REFERENCIA_ESTATICA=carpeta)
    r = subprocess.run([programa, "--gtest_filter=Referencia.*"], env=entorno)
    if r.returncode != 0:
        print("el programa de pruebas ha fallado (%d)" % r.returncode)
        return 1
    bases = sorted(f[:-5] for f in glob.glob(os.path.join(carpeta, "*.json")))
    if len(bases) < 3:
        print("faltan modelos en %s" % carpeta)
        return 1
    fallos = []
    for base in bases:
        fallos += compara(base)
    for f in fallos:
        print(f)
    print("%d modelos, %d fallos" % (len(bases), len(fallos)))
    return 1 if fallos else 0


if __name__ == "__main__":
    sys.exit(main())
