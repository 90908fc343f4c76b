#!/usr/bin/python3
# genera.py - writes the DXF drawings of the import's tests with ezdxf
# (python3-ezdxf), one in the R12 form (no CLASSES section) and one in the
# R2000 form (CLASSES, handles, subclass markers, OBJECTS):
#   ezdxf_r12.dxf, ezdxf_r2000.dxf
# Run from this folder: /usr/bin/python3 genera.py
#
# Both hold the same drawing (drawing units; its extents (0, 0)-(100, 50)):
#   layer MUROS colour 3: LINE (0, 0)-(100, 50)
#   layer 0: CIRCLE (50, 25) r 5; ARC (50, 40) r 5 from 0 to 90 degrees;
#     SOLID (0, 0) (5, 0) (0, 5) (5, 5); TEXT "%%c12" at (10, 40) height 2;
#     a closed polyline (60, 10) (70, 10) (70, 20) (LWPOLYLINE in R2000,
#     POLYLINE in R12); a closed POLYLINE (80, 10) (90, 10) both of bulge 1
#   block B (base (1, 1)): CIRCLE (3, 1) r 2, LINE (1, 1)-(2, 1); inserted at
#     (20, 20) with scale 3 and rotation 90
#   block OUTER (base (0, 0)): B inserted at (1, 1); OUTER inserted at (30, 5)
import ezdxf


def dibujo(version, nombre):
    doc = ezdxf.new(version)
    doc.layers.add("MUROS", color=3)
    b = doc.blocks.new("B", base_point=(1, 1))
    b.add_circle((3, 1), 2)
    b.add_line((1, 1), (2, 1))
    o = doc.blocks.new("OUTER", base_point=(0, 0))
    o.add_blockref("B", (1, 1))
    m = doc.modelspace()
    m.add_line((0, 0), (100, 50), dxfattribs={"layer": "MUROS"})
    m.add_circle((50, 25), 5)
    m.add_arc((50, 40), 5, 0, 90)
    m.add_solid([(0, 0), (5, 0), (0, 5), (5, 5)])
    m.add_text("%%c12", dxfattribs={"height": 2, "insert": (10, 40)})
    puntos = [(60, 10), (70, 10), (70, 20)]
    if version == "R12":
        m.add_polyline2d(puntos, close=True)
    else:
        m.add_lwpolyline(puntos, close=True)
    p = m.add_polyline2d([(80, 10), (90, 10)], close=True)
    for v in p.vertices:
        v.dxf.bulge = 1
    m.add_blockref("B", (20, 20), dxfattribs={"xscale": 3, "yscale": 3, "rotation": 90})
    m.add_blockref("OUTER", (30, 5))
    doc.saveas(nombre)


dibujo("R12", "ezdxf_r12.dxf")
dibujo("R2000", "ezdxf_r2000.dxf")
