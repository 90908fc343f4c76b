#!/usr/bin/env python3
"""Checks that every library of the suite links what it calls.

For each library listed in the build's link list (enlace/bibliotecas.txt,
written by the configure: one line a library, "name<TAB>file<TAB>deps" with
the velk_* libraries it links directly, ',' between them), it takes the
symbols the library's objects use and do not define (nm), and looks for each
in the libraries the library reaches through its links.  A symbol that
another library of the list defines, but that the library does not reach, is
an unresolved call: it is reported with the library that defines it, and the
check fails.  Symbols that no library of the list defines (the C and C++
runtimes, the sanitizers, X11) are left to the linker.  A function or
variable that two libraries of the list both define (not as weak or inline
symbols) is reported too: a program that loads both takes one of them.

    comprueba_enlace.py <build folder> [--todas]

--todas lists the defining library of every missing symbol, one a line;
without it each caller shows its missing callees grouped by library.
"""

import os
import subprocess
import sys
from collections import defaultdict


def lee_lista(carpeta):
    ruta = os.path.join(carpeta, "enlace", "bibliotecas.txt")
    libs = {}
    with open(ruta, encoding="utf-8") as f:
        for linea in f:
            linea = linea.rstrip("\n")
            if not linea:
                continue
            partes = linea.split("\t")
            if len(partes) != 3:
                sys.exit(f"{ruta}: line not understood: {linea!r}")
            nombre, fichero, deps = partes
            libs[nombre] = (fichero, [d for d in deps.split(",") if d])
    return libs


# What the linker itself puts in every shared object.
DEL_ENLAZADOR = {"_end", "_edata", "__bss_start", "_init", "_fini"}


def simbolos(fichero, fuertes=None):
    """(defined, undefined) global symbols of an archive or shared object;
    the strong definitions are added to fuertes when it is given."""
    args = ["nm", "-g", "--no-sort"]
    if fichero.endswith(".so") or ".so." in fichero:
        args.append("-D")
    salida = subprocess.run(args + [fichero], capture_output=True, text=True, check=True).stdout
    definidos, usados = set(), set()
    for linea in salida.splitlines():
        campos = linea.split()
        if len(campos) == 2 and campos[0] == "U":
            usados.add(campos[1])
        elif len(campos) == 3 and campos[1] not in ("U", "w", "v"):
            definidos.add(campos[2])
            if fuertes is not None and campos[1] in "TDBRGS" and campos[2] not in DEL_ENLAZADOR:
                fuertes.add(campos[2])
    return definidos, usados - definidos


def cierre(nombre, libs):
    vistos, pendientes = set(), list(libs[nombre][1])
    while pendientes:
        d = pendientes.pop()
        if d in vistos or d not in libs:
            continue
        vistos.add(d)
        pendientes.extend(libs[d][1])
    return vistos


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    carpeta = sys.argv[1]
    todas = "--todas" in sys.argv[2:]
    libs = lee_lista(carpeta)
    definidos, usados, fuertes = {}, {}, {}
    for nombre, (fichero, _) in libs.items():
        if not os.path.exists(fichero):
            sys.exit(f"{nombre}: {fichero} not built")
        fuertes[nombre] = set()
        definidos[nombre], usados[nombre] = simbolos(fichero, fuertes[nombre])
    quien = defaultdict(list)
    for nombre, defs in definidos.items():
        for s in defs:
            quien[s].append(nombre)

    fallos = 0
    for nombre in sorted(libs):
        alcanza = cierre(nombre, libs)
        alcanzados = set().union(*(definidos[d] for d in alcanza)) if alcanza else set()
        faltan = defaultdict(list)
        for s in sorted(usados[nombre]):
            if s in alcanzados or s not in quien:
                continue
            faltan[",".join(sorted(quien[s]))].append(s)
        if not faltan:
            continue
        fallos += 1
        total = sum(len(v) for v in faltan.values())
        print(f"{nombre}: {total} symbols it does not link")
        for donde, lista in sorted(faltan.items()):
            print(f"  from {donde}: {len(lista)}")
            for s in lista if todas else lista[:8]:
                print(f"    {s}")
            if not todas and len(lista) > 8:
                print(f"    ... ({len(lista) - 8} more)")
    dueños = defaultdict(list)
    for nombre, defs in fuertes.items():
        for s in defs:
            dueños[s].append(nombre)
    dobles = sorted((s, sorted(l)) for s, l in dueños.items() if len(l) > 1)
    for s, l in dobles:
        print(f"{s}: defined by {', '.join(l)}")
    if fallos or dobles:
        print(f"{fallos} libraries call what they do not link, {len(dobles)} symbols defined twice")
        return 1
    print(f"{len(libs)} libraries: each links what it calls")
    return 0


if __name__ == "__main__":
    sys.exit(main())
