// intcont.cpp - the floor program's contour queries (see intcont.h).
#define MODULO_FUENTE "intcont (ENTPIL2)"
#include "intcont.h"

#include <climits>

#include "obra.h"
#include "obrapunt.h"
#include "opcont.h"
#include "opcont2.h"
#include "veassert.h"

int intcont_visibilidad_contornos(obra_t *obra, BOOL *hay_visibles)
{
    // the point key: the list opens at once, without its editing buttons
    const int res = opcont_opcion('1', obra, FALSO);
    ASERTO_TEXTO(res == OPCONT_FINALIZAR, "res == FINALIZAR");
    if (hay_visibles != NULL) *hay_visibles = opcont_hay_visibles(obra) ? CIERTO : FALSO;
    return OPCONT_FINALIZAR;
}

BOOL intcont_hay_contornos_visibles(const obra_t *obra) { return opcont_hay_visibles(obra); }

BOOL intcont_lado_contorno(const obra_t *obra, double x, double y, double tolerancia, double *x1, double *y1,
                           double *x2, double *y2)
{
    uint16_t c, l;
    double d, xp, yp;
    // the nearest side at any distance, then the tolerance (0 is not "any")
    if (!opcont2_lado_mas_proximo(obra, x, y, 0.0, &c, &l, &d, &xp, &yp) || d > tolerancia) return FALSO;
    obra_xy_vertice_contorno(obra, c, l, x1, y1);
    obra_xy_vertice_contorno(obra, c, opcont2_vertice_siguiente(obra, c, l), x2, y2);
    return CIERTO;
}
