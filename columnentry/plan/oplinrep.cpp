// oplinrep.cpp - the nearest setting-out line (see oplinrep.h).
#define MODULO_FUENTE "oplinrep (ENTPIL2)"
#include "oplinrep.h"

#include <climits>
#include <cmath>

#include "cotas.h"
#include "obra.h"
#include "odib.h"
#include "veassert.h"

BOOL oplinrep_linea_mas_proxima(const obra_t *obra, double x, double y, double distancia_max, double *distancia,
                                uint16_t *linea)
{
    const cota_lista_puntos_t *pb = &obra->puntos->PunBase;
    const uint16_t g = odib_vista() != 0 ? odib_grupo_vista() : USHRT_MAX;
    *linea = USHRT_MAX;
    double mejor = 0.0;
    for (uint16_t i = 0; i < obra->numLineasRepl; i++) {
        const lineaRepl_t *l = &obra->lineaRepl[i];
        if (g <= obra->numGrupos && l->visible_en_grupos != NULL && !l->visible_en_grupos[g]) continue;
        ASERTO(l->punto < pb->numero && pb->lista[l->punto].tipo == COTA_HORVER);
        if (l->punto >= pb->numero || pb->lista[l->punto].tipo != COTA_HORVER) continue;
        double px = 0.0, py = 0.0, d;
        if (pb->lista[l->punto].horver.HoV == 'H') {
            cota_xy_punto(l->punto, pb, NULL, &py);
            d = fabs(y - py);
        } else {
            cota_xy_punto(l->punto, pb, &px, NULL);
            d = fabs(x - px);
        }
        if (distancia_max != 0.0 && d > distancia_max) continue;
        if (*linea != USHRT_MAX && !(d < mejor)) continue;
        *linea = i;
        mejor = d;
    }
    if (*linea == USHRT_MAX) return FALSO;
    if (distancia != NULL) *distancia = mejor;
    return CIERTO;
}
