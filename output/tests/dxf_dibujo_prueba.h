// dxf_dibujo_prueba.h - a drawing of many entities of every 2D kind, drawn
// on the current channel by the DXF tests and by the DXF benchmark, so that
// the file the benchmark measures is the one the tests audit.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "vplan.h"
#include "vplan_primitivas.h"

// Entities by their DXF name, as a reader counts them.
typedef std::map<std::string, int32_t> cuentas_dxf_t;

// n entities on a grid of cells 10 wide: lines, circles, arcs, filled
// circles, solids, texts and closed polylines in turn.
inline cuentas_dxf_t dibuja_entidades_dxf(vplan_salida_t *s, int32_t n)
{
    cuentas_dxf_t c;
    for (int32_t i = 0; i < n; i++) {
        double x = 10. * (i % 300), y = 10. * (i / 300);
        switch (i % 7) {
        case 0: vplan_linea(s, x, y, x + 5., y + 3.); c["LINE"]++; break;
        case 1: vplan_circulo(s, x + 2., y + 2., 1.5); c["CIRCLE"]++; break;
        case 2: vplan_arco(s, x, y, x + 2., y, x, y + 2.); c["ARC"]++; break;
        case 3: vplan_circulo_relleno(s, x + 1., y + 1., 0.5); c["POLYLINE"]++; break;
        case 4: vplan_solido(s, x, y, x + 1., y, x, y + 1., x + 1., y + 1., CIERTO); c["SOLID"]++; break;
        case 5: vplan_texto(s, "P-12 30x30", x, y, 1, 0.3, 0.2, 1., 0., 0); c["TEXT"]++; break;
        default:
            vplan_comienza_polilinea(s);
            vplan_vertice(s, x, y);
            vplan_vertice(s, x + 4., y);
            vplan_vertice(s, x + 4., y + 4.);
            vplan_vertice(s, x, y);
            vplan_termina_polilinea(s);
            c["POLYLINE"]++;
            break;
        }
    }
    return c;
}
