#!/usr/bin/python3
"""Independent audit of the DXF files the writer's tests write.

Runs the test program with PRUEBA_AUDITORIA_DXF naming a fresh folder, so that
every DXF a test writes lands there beside a .json of what a reader must
find in it, then reads each file with ezdxf: readfile must raise no
structure error, the auditor must report no error, the entity counts, the
layers and the sampled values must match (reals within 1e-6).  Where the
.json gives them, the header variables ("cabecera": name -> value) must hold
those values, and the header's extents must cover the box "cubre" and lie
inside the box "dentro" ([xmin, ymin, xmax, ymax] each), with every entity
inside them.

    audita_dxf.py PROGRAMA CARPETA      run the tests, then audit
    audita_dxf.py --ficheros CARPETA    audit what the folder holds

Exit code 0 all good, 1 a failure; an interpreter without ezdxf is a failure
too (python3-ezdxf is one of the set-up packages).
"""
import json
import os
import shutil
import subprocess
import sys

TOLERANCIA = 1e-6


def valor_de(entidad, ruta):
    """The value named by a dotted path: dxf.start, vertices.3.dxf.location, len.vertices."""
    partes = ruta.split(".")
    if partes[0] == "len":
        objeto = entidad
        for p in partes[1:]:
            objeto = getattr(objeto, p)
        return len(list(objeto))
    objeto = entidad
    for p in partes:
        if p.isdigit():
            objeto = list(objeto)[int(p)]
        else:
            objeto = getattr(objeto, p)
    return objeto


def como_lista(v):
    if isinstance(v, (int, float)):
        return [float(v)]
    return [float(c) for c in v]


def cara_mal_formada(n, malla):
    """A polyface mesh whose counts or indices do not fit its vertices."""
    vertices = list(malla.vertices)
    puntos = [v for v in vertices if v.is_poly_face_mesh_vertex]
    caras = [v for v in vertices if v.is_face_record]
    fallos = []
    if malla.dxf.m_count != len(puntos) or malla.dxf.n_count != len(caras):
        fallos.append("malla %d: 71/72 = %d/%d para %d puntos y %d caras"
                      % (n, malla.dxf.m_count, malla.dxf.n_count, len(puntos), len(caras)))
    for c in caras:
        indices = [c.dxf.get(a, 0) for a in ("vtx0", "vtx1", "vtx2")]
        if any(i == 0 or abs(i) > len(puntos) for i in indices):
            fallos.append("malla %d: cara %s fuera de sus %d puntos" % (n, indices, len(puntos)))
    return fallos


def audita(dxf, esperado, ezdxf):
    fallos = []
    with open(dxf, "rb") as f:
        crudo = f.read()
    # ezdxf quietly makes up for a missing end: look for it first.
    if not crudo.endswith(b"  0\r\nEOF\r\n"):
        fallos.append("el fichero no termina en el grupo (0, EOF) con CR LF")
    if b"\n" in crudo.replace(b"\r\n", b""):
        fallos.append("hay lineas que no terminan en CR LF")
    try:
        doc = ezdxf.readfile(dxf)
    except ezdxf.DXFStructureError as e:
        return ["error de estructura: %s" % e]
    auditor = doc.audit()
    for e in auditor.errors:
        fallos.append("auditor: %s" % (e.message,))
    if doc.dxfversion != "AC1009":
        fallos.append("version %s en lugar de AC1009" % doc.dxfversion)
    msp = list(doc.modelspace())
    for n, e in enumerate(msp):
        if e.dxftype() == "POLYLINE" and e.is_poly_face_mesh:
            fallos += cara_mal_formada(n, e)
    cuentas = {}
    for e in msp:
        cuentas[e.dxftype()] = cuentas.get(e.dxftype(), 0) + 1
    if cuentas != esperado["cuentas"]:
        fallos.append("entidades %s en lugar de %s" % (cuentas, esperado["cuentas"]))
    capas = set(l.dxf.name for l in doc.layers)
    for c in esperado["capas"]:
        if c not in capas:
            fallos.append("falta la capa %r" % c)
    for m in esperado["muestras"]:
        i = m["i"]
        if i >= len(msp) or msp[i].dxftype() != m["tipo"]:
            fallos.append("la entidad %d no es %s" % (i, m["tipo"]))
            continue
        try:
            v = valor_de(msp[i], m["atributo"])
        except (AttributeError, IndexError, TypeError) as e:
            fallos.append("entidad %d: %s ilegible (%s)" % (i, m["atributo"], e))
            continue
        if "texto" in m:
            if v != m["texto"]:
                fallos.append("entidad %d: %s %r en lugar de %r" % (i, m["atributo"], v, m["texto"]))
            continue
        leido, quiere = como_lista(v), m["valor"]
        n = min(len(leido), len(quiere))
        if n != len(quiere) or any(abs(leido[k] - quiere[k]) > TOLERANCIA for k in range(n)):
            fallos.append("entidad %d: %s %s en lugar de %s" % (i, m["atributo"], leido, quiere))
    for nombre, quiere in esperado.get("cabecera", {}).items():
        v = doc.header.get(nombre)
        if v != quiere:
            fallos.append("cabecera %s = %r en lugar de %r" % (nombre, v, quiere))
    if "cubre" in esperado or "dentro" in esperado:
        fallos += limites_mal(doc, esperado, ezdxf)
    return fallos


def limites_mal(doc, esperado, ezdxf):
    """The header's extents against the boxes asked for and the entities drawn."""
    from ezdxf import bbox
    fallos = []
    emin, emax = doc.header.get("$EXTMIN"), doc.header.get("$EXTMAX")
    if emin is None or emax is None:
        return ["la cabecera no tiene $EXTMIN y $EXTMAX"]
    caja = [emin[0], emin[1], emax[0], emax[1]]
    c = esperado.get("cubre")
    if c and not (caja[0] <= c[0] and caja[1] <= c[1] and caja[2] >= c[2] and caja[3] >= c[3]):
        fallos.append("la extension %s no cubre %s" % (caja, c))
    d = esperado.get("dentro")
    if d and not (caja[0] >= d[0] and caja[1] >= d[1] and caja[2] <= d[2] and caja[3] <= d[3]):
        fallos.append("la extension %s se sale de %s" % (caja, d))
    dibujo = bbox.extents(doc.modelspace())
    if dibujo.has_data:
        t = 0.05   # text boxes are measured by each reader its own way
        if (dibujo.extmin.x < caja[0] - t or dibujo.extmin.y < caja[1] - t
                or dibujo.extmax.x > caja[2] + t or dibujo.extmax.y > caja[3] + t):
            fallos.append("las entidades (%s, %s) se salen de la extension %s"
                          % (tuple(dibujo.extmin), tuple(dibujo.extmax), caja))
    return fallos


def main(args):
    try:
        import ezdxf
    except ImportError:
        print("FALLO: %s no tiene ezdxf (instale python3-ezdxf)" % sys.executable)
        return 1
    if len(args) != 2:
        print(__doc__)
        return 1
    if args[0] == "--ficheros":
        carpeta = args[1]
    else:
        programa, carpeta = args
        shutil.rmtree(carpeta, ignore_errors=True)
        os.makedirs(carpeta)
        entorno = dict(os.environ, PRUEBA_AUDITORIA_DXF=carpeta)
        r = subprocess.run([programa], env=entorno, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        if r.returncode != 0:
            print(r.stdout.decode(errors="replace")[-4000:])
            print("FALLO: las pruebas que escriben los DXF fallaron (%d)" % r.returncode)
            return 1
    ficheros = sorted(f for f in os.listdir(carpeta) if f.endswith(".dxf"))
    if not ficheros:
        print("FALLO: ninguna prueba dejo un DXF en %s" % carpeta)
        return 1
    fallidos = 0
    for f in ficheros:
        ruta = os.path.join(carpeta, f)
        with open(ruta[:-4] + ".json", encoding="cp1252") as j:   # the texts as the DXF has them
            esperado = json.load(j)
        fallos = audita(ruta, esperado, ezdxf)
        print("%s %s" % ("FALLO" if fallos else "bien ", f))
        for x in fallos:
            print("    " + x)
        fallidos += bool(fallos)
    print("%d ficheros, %d con fallos (ezdxf %s)" % (len(ficheros), fallidos, ezdxf.__version__))
    return 1 if fallidos else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
