"""Small readers of the solver files under FRONT/ and of the solver's results.

Written from the files' stored layouts (little-endian, no padding), for the
independent references beside them; every reader checks what it reads
against what the file still holds and raises ValueError naming the file and
the byte where it stops.

  PARAMETR.SST  28-byte records, one a sub-structure (from 1):
                u16 -, u32 NumVar, u32 NumElem, u16 NumHip, u16 fixed DOFs,
                u16 largest nevab, u16 external DOFs, u16 uses, u32 force
                positions, u16 largest force count, u16 NumVarLigadas
  NELEM.V3D     i32 element count a sub-structure, i32 general elements,
                i32 uses
  POS.V3D       [i32 0x7FFFFFFF, u16 version 1] then per element
                (i32 number, i32 byte position, i32 length): every
                sub-structure's elements, then the general ones
  ELEMENTO.*    per element: u16 nevab, nevab x i32 location numbers,
                u16 modified count (+ that many i32), u16 type, body
  use record    type 0xFFFD / 0xFFFE: u16 sub-structure, i32 its NumVar,
                u16 use, u16 kind (0 wall panel, 1 slab patch), one double
                a hypothesis, [0xFFFD: x, y, z of the use's offset]
  NODFIJOS.*    i32 fixed DOF numbers (from 1); the .SST one sub-structure
                after sub-structure, each its PARAMETR.SST count
  DSS           per sub-structure in PARAMETR.SST order, per use, per front
                hypothesis (static, then the modes): its NumVar doubles
  DES           per front hypothesis: the building's NumVar doubles
"""
import struct

import numpy as np


class Lector:
    """A cursor over a file's bytes that refuses to read past its end."""

    def __init__(self, datos, nombre, pos=0):
        self.datos, self.nombre, self.pos = datos, nombre, pos

    def toma(self, fmt):
        n = struct.calcsize(fmt)
        if self.pos + n > len(self.datos):
            raise ValueError("%s acaba dentro de un registro (byte %d de %d)" % (self.nombre, self.pos, len(self.datos)))
        v = struct.unpack_from(fmt, self.datos, self.pos)
        self.pos += n
        return v

    def uno(self, fmt):
        return self.toma(fmt)[0]


def lee(ruta):
    with open(ruta, "rb") as f:
        return f.read()


def parametros_sst(ruta):
    datos = lee(ruta)
    if len(datos) % 28:
        raise ValueError("%s: %d bytes no son registros de 28" % (ruta, len(datos)))
    campos = ("primero", "NumVar", "NumElem", "NumHip", "fijos", "nevab", "externos", "usos", "posEsf", "maxEsf",
              "ligadas")
    return [dict(zip(campos, struct.unpack_from("<HIIHHHHHIHH", datos, 28 * i))) for i in range(len(datos) // 28)]


def indice_elementos(ruta_nelem, ruta_pos, num_sst):
    """(positions of each sub-structure's elements, positions of the general ones): (byte, length) pairs."""
    n = Lector(lee(ruta_nelem), ruta_nelem)
    por_sst = [n.uno("<i") for _ in range(num_sst)]
    generales = n.uno("<i")
    p = Lector(lee(ruta_pos), ruta_pos)
    version = 0
    if len(p.datos) >= 4 and struct.unpack_from("<i", p.datos, 0)[0] == 0x7FFFFFFF:
        p.toma("<i")
        version = p.uno("<H")
        if version != 1:
            raise ValueError("%s: version %d" % (ruta_pos, version))

    def registro():
        if version == 1:
            p.toma("<i")
        return p.toma("<ii")

    sst = [[registro() for _ in range(k)] for k in por_sst]
    return sst, [registro() for _ in range(generales)]


def lee_locel(lec):
    nevab = lec.uno("<H")
    locel = list(lec.toma("<%di" % nevab))
    modificado = lec.uno("<H")
    if modificado:
        lec.toma("<%di" % modificado)
    if any(v == 0 for v in locel):
        raise ValueError("%s: numero de grado 0 en el byte %d" % (lec.nombre, lec.pos))
    return [abs(v) for v in locel]


def usos(ruta_prv, generales, numhip):
    """The sub-structure uses of ELEMENTO.PRV: the records between and after its general elements."""
    datos = lee(ruta_prv)
    ocupado = sorted(generales)
    huecos, fin = [], 0
    for pos, largo in ocupado:
        if pos > fin:
            huecos.append((fin, pos))
        fin = max(fin, pos + largo)
    if fin < len(datos):
        huecos.append((fin, len(datos)))
    resultado = []
    for desde, hasta in huecos:
        lec = Lector(datos[:hasta], ruta_prv, desde)
        while lec.pos < hasta:
            locel = lee_locel(lec)
            tipo = lec.uno("<H")
            if tipo not in (0xFFFD, 0xFFFE):
                raise ValueError("%s: elemento de tipo %#x fuera del indice (byte %d)" % (ruta_prv, tipo, lec.pos - 2))
            sst, numvar, uso, clase = lec.toma("<HiHH")
            coef = lec.toma("<%dd" % numhip)
            desplazado = lec.toma("<3d") if tipo == 0xFFFD else (0.0, 0.0, 0.0)
            resultado.append(dict(locel=locel, sst=sst, NumVar=numvar, uso=uso, clase=clase, coef=coef,
                                  offset=desplazado))
    return resultado


def fijos(ruta):
    try:
        datos = lee(ruta)
    except FileNotFoundError:
        return np.zeros(0, dtype=np.int64)
    if len(datos) % 4:
        raise ValueError("%s: %d bytes no son enteros de 4" % (ruta, len(datos)))
    return np.frombuffer(datos, dtype="<i4").astype(np.int64)


def desplazamientos_sst(ruta_dss, parametros):
    """DSS as one array a sub-structure: [use, front hypothesis, variable]; and the count of front hypotheses."""
    dss = np.fromfile(ruta_dss, dtype="<f8")
    por_hip = sum(p["NumVar"] * p["usos"] for p in parametros)
    if por_hip == 0 or dss.size % por_hip:
        raise ValueError("%s: %d valores no son hipotesis enteras de los %d de las subestructuras" %
                         (ruta_dss, dss.size, por_hip))
    nht = dss.size // por_hip
    bloques, o = [], 0
    for p in parametros:
        n = p["NumVar"] * p["usos"] * nht
        bloques.append(dss[o:o + n].reshape(p["usos"], nht, p["NumVar"]))
        o += n
    return bloques, nht
