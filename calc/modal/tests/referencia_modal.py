#!/usr/bin/python3
"""Independent reference of the modes, by numpy and scipy.

Runs the modal test program with PRUEBA_REFERENCIA_MODAL naming a fresh
folder, so that its reference models land there as JSON (the free system's
stiffness, the dynamic freedoms, the mass blocks, and the periods, shapes,
participations and correlations the library gave), then for each model
condenses the stiffness onto the dynamic freedoms, solves
scipy.linalg.eigh(K, M) and compares:
  periods to 1e-9 (relative), shapes to 1e-7 (up to their sign),
  Lx, Ly, Lgz, Mx, My to 1e-9, and the CQC correlations, by the formula
  written out here, to 1e-9.

    referencia_modal.py PROGRAMA CARPETA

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


def cqc(wa, wb, zeta):
    r = min(wa, wb) / max(wa, wb)
    return 8 * zeta**2 * (1 + r) * r**1.5 / ((1 - r * r) ** 2 + 4 * zeta**2 * r * (1 + r) ** 2)


def compara(modelo):
    fallos = []
    nombre = modelo["nombre"]
    K = np.array(modelo["K"])
    d = np.array(modelo["gdl"])
    otros = np.array([i for i in range(K.shape[0]) if i not in set(d)], dtype=int)
    Kc = K[np.ix_(d, d)]
    if otros.size:
        Kc = Kc - K[np.ix_(d, otros)] @ np.linalg.solve(K[np.ix_(otros, otros)], K[np.ix_(otros, d)])
    nd = d.size
    M = np.zeros((nd, nd))
    for k, b in enumerate(modelo["masa"]):
        M[3 * k:3 * k + 3, 3 * k:3 * k + 3] = np.array(b).reshape(3, 3)
    w2, phi = scipy.linalg.eigh(Kc, M)
    n = modelo["modos"]
    rx = np.tile([1.0, 0.0, 0.0], nd // 3)
    ry = np.tile([0.0, 1.0, 0.0], nd // 3)
    rt = np.tile([0.0, 0.0, 1.0], nd // 3)
    for m in range(n):
        T = 2 * np.pi / np.sqrt(w2[m])
        if abs(T - modelo["periodo"][m]) > 1e-9 * T:
            fallos.append("%s modo %d: periodo %.15g, la referencia %.15g" % (nombre, m, modelo["periodo"][m], T))
        f = phi[:, m]
        nuestro = np.array(modelo["phi"][m])
        signo = 1.0 if np.dot(f, nuestro) >= 0 else -1.0
        if np.max(np.abs(signo * f - nuestro)) > 1e-7:
            fallos.append("%s modo %d: forma distinta en %.3g" % (nombre, m, np.max(np.abs(signo * f - nuestro))))
        L = {"Lx": signo * f @ M @ rx, "Ly": signo * f @ M @ ry, "Lgz": signo * f @ M @ rt}
        L["Mx"] = L["Lx"] ** 2 / (rx @ M @ rx)
        L["My"] = L["Ly"] ** 2 / (ry @ M @ ry)
        for clave, v in L.items():
            if abs(v - modelo[clave][m]) > 1e-9 * max(1.0, abs(v)):
                fallos.append("%s modo %d: %s %.15g, la referencia %.15g" % (nombre, m, clave, modelo[clave][m], v))
        for k in range(m + 1):
            rho = 1.0 if k == m else cqc(np.sqrt(w2[k]), np.sqrt(w2[m]), modelo["zeta"][0])
            if abs(rho - modelo["rho"][m][k]) > 1e-9:
                fallos.append("%s rho(%d,%d) %.15g, la referencia %.15g" % (nombre, m, k, modelo["rho"][m][k], rho))
    return fallos


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 1
    programa, carpeta = sys.argv[1], sys.argv[2]
    shutil.rmtree(carpeta, ignore_errors=True)
    os.makedirs(carpeta)
    entorno = dict(os.environ, PRUEBA_REFERENCIA_MODAL=carpeta)
    r = subprocess.run([programa, "--gtest_filter=Modos.ModelosDeLaReferenciaExterna"], env=entorno)
    if r.returncode != 0:
        print("el programa de pruebas ha fallado (%d)" % r.returncode)
        return 1
    ficheros = sorted(glob.glob(os.path.join(carpeta, "*.json")))
    if len(ficheros) < 3:
        print("faltan modelos en %s" % carpeta)
        return 1
    fallos = []
    for fichero in ficheros:
        with open(fichero) as f:
            fallos += compara(json.load(f))
    for f in fallos:
        print(f)
    print("%d modelos, %d fallos" % (len(ficheros), len(fallos)))
    return 1 if fallos else 0


if __name__ == "__main__":
    sys.exit(main())
