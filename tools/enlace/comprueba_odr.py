#!/usr/bin/env python3
"""Checks that a program holds one definition of each type name.

Two libraries of one program that each define a record of the same name
with different fields break the one-definition rule, and no compiler sees
it: each library is compiled alone.  This check reads the debug
information of a program and of every library of the build it loads (the
libraries ldd finds inside the build folder), takes each named structure,
class, union and enumeration defined at file scope, and compares their
sizes and fields (name and offset of each).  A name with two different
layouts is reported with the compile units that hold each, and the check
fails: a public record (a header of the source folder defines the name)
and a record private to a source file alike.  Two files that each define a
record of one name at file scope share its inline code (its constructors,
the vectors of it) whichever layout the linker keeps; a record private to
its file goes in an anonymous namespace, where this check does not look.

    comprueba_odr.py <source folder> <build folder> <program>...
"""

import multiprocessing
import os
import re
import subprocess
import sys
from collections import defaultdict

DIE = re.compile(r"^ <(\d+)><[0-9a-f]+>: Abbrev Number: \d+ \((DW_TAG_\w+)\)")
ATRIBUTO = re.compile(r"^\s+<[0-9a-f]+>\s+(DW_AT_\w+)\s*: (.*)$")
TIPOS = {"DW_TAG_structure_type", "DW_TAG_class_type", "DW_TAG_union_type", "DW_TAG_enumeration_type"}


def valor(texto):
    # "(indirect string, offset: 0x9b2c): armado_t" -> "armado_t"
    if texto.startswith("("):
        cierre = texto.find("): ")
        if cierre >= 0:
            return texto[cierre + 3:].strip()
    return texto.strip()


def bibliotecas(carpeta, programa):
    """The program and the libraries of the build folder it loads."""
    ficheros = [programa]
    salida = subprocess.run(["ldd", programa], capture_output=True, text=True).stdout
    raiz = os.path.realpath(carpeta) + os.sep
    for linea in salida.splitlines():
        m = re.search(r"=> (\S+)", linea)
        if m and os.path.realpath(m.group(1)).startswith(raiz):
            ficheros.append(m.group(1))
    return ficheros


def tipos_de(fichero):
    """tipos[name][layout]: the compile units of one file that define it
    (None when readelf fails on the file)."""
    tipos = defaultdict(lambda: defaultdict(set))
    proc = subprocess.Popen(["readelf", "--debug-dump=info", "--dwarf-depth=3", fichero],
                            stdout=subprocess.PIPE, text=True, errors="replace")
    unidad = "?"
    actual = None          # [tag, name, size, declaration, members]
    miembro = None         # [tag, name, location, bit offset, static]

    def cierra_miembro():
        nonlocal miembro
        if actual is not None and miembro is not None:
            etiqueta, nombre, lugar, bits, estatico = miembro
            if etiqueta == "DW_TAG_enumerator":
                actual[4].append((nombre, lugar))
            elif etiqueta == "DW_TAG_member" and not estatico:
                actual[4].append((nombre, lugar or "0", bits))
        miembro = None

    def cierra_tipo():
        nonlocal actual
        cierra_miembro()
        if actual is not None:
            etiqueta, nombre, tam, declaracion, campos = actual
            if nombre and not declaracion and "<" not in nombre:
                tipos[nombre][(etiqueta, tam, tuple(campos))].add(f"{os.path.basename(fichero)}: {unidad}")
        actual = None

    leyendo_unidad = False
    for linea in proc.stdout:
        m = DIE.match(linea)
        if m:
            nivel, etiqueta = int(m.group(1)), m.group(2)
            if nivel <= 1:
                cierra_tipo()
            else:
                cierra_miembro()
            leyendo_unidad = nivel == 0
            if nivel == 1 and etiqueta in TIPOS:
                actual = [etiqueta, None, None, False, []]
            elif nivel == 2 and actual is not None:
                miembro = [etiqueta, None, None, None, False]
            continue
        m = ATRIBUTO.match(linea)
        if not m:
            continue
        atributo, texto = m.group(1), m.group(2)
        if leyendo_unidad and atributo == "DW_AT_name":
            unidad = valor(texto)
        elif miembro is not None:
            if atributo == "DW_AT_name":
                miembro[1] = valor(texto)
            elif atributo in ("DW_AT_data_member_location", "DW_AT_const_value"):
                miembro[2] = valor(texto)
            elif atributo == "DW_AT_data_bit_offset":
                miembro[3] = valor(texto)
            elif atributo in ("DW_AT_external", "DW_AT_declaration"):
                miembro[4] = True
        elif actual is not None and miembro is None:
            if atributo == "DW_AT_name":
                actual[1] = valor(texto)
            elif atributo == "DW_AT_byte_size":
                actual[2] = valor(texto)
            elif atributo == "DW_AT_declaration":
                actual[3] = True
    cierra_tipo()
    if proc.wait() != 0:
        return None
    return {n: dict(d) for n, d in tipos.items()}


def publicos(fuente):
    """The record names the headers of the source folder define."""
    nombres = set()
    patron = re.compile(r"^(?:typedef\s+)?(?:struct|class|union|enum)\s+(\w+)\s*(?::[^{;]*)?\{|^\}\s*(\w+)\s*;")
    for raiz, carpetas, ficheros in os.walk(fuente):
        carpetas[:] = [c for c in carpetas if c not in ("build", ".git")]
        for f in ficheros:
            if f.endswith(".h"):
                with open(os.path.join(raiz, f), encoding="latin-1") as h:
                    for linea in h:
                        m = patron.match(linea)
                        if m:
                            nombres.add(m.group(1) or m.group(2))
    return nombres


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    cabeceras = publicos(sys.argv[1])
    carpeta = sys.argv[2]
    fallos = 0
    # Each file read once, however many of the programs load it, the files
    # read side by side.
    por_programa = {p: bibliotecas(carpeta, p) for p in sys.argv[3:]}
    todos = sorted({f for fs in por_programa.values() for f in fs})
    with multiprocessing.Pool(min(8, os.cpu_count() or 1)) as grupo:
        leidos = dict(zip(todos, grupo.map(tipos_de, todos, chunksize=1)))
    for f, t in leidos.items():
        if t is None:
            sys.exit(f"readelf failed on {f}")
    for programa in sys.argv[3:]:
        tipos = defaultdict(lambda: defaultdict(set))
        ficheros = por_programa[programa]
        for f in ficheros:
            for nombre, disposiciones in leidos[f].items():
                for disposicion, donde in disposiciones.items():
                    tipos[nombre][disposicion] |= donde
        dobles = {n: d for n, d in tipos.items() if len(d) > 1}
        graves = 0
        for nombre in sorted(dobles):
            graves += 1
            clase = "" if nombre in cabeceras else " (private to its files: put each in an anonymous namespace)"
            print(f"{os.path.basename(programa)}: {nombre} has {len(dobles[nombre])} definitions{clase}")
            for (etiqueta, tam, campos), donde in sorted(dobles[nombre].items(), key=lambda x: str(x[0])):
                nombres = ", ".join(c[0] or "?" for c in campos)
                print(f"  size {tam}: {nombres}")
                for d in sorted(donde)[:3]:
                    print(f"    in {d}")
        fallos += graves
        print(f"{os.path.basename(programa)}: {len(ficheros)} files, {len(tipos)} type names, "
              f"{graves} with more than one definition")
    return 1 if fallos else 0


if __name__ == "__main__":
    sys.exit(main())
