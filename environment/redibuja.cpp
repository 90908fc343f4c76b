// redibuja.cpp - redraw and refresh.
#define MODULO_FUENTE "redibuja (ENTORNO)"
#include "redibuja.h"

#include <cfloat>
#include <cmath>

#include "entestad.h"
#include "escalas.h"
#include "mmzoom.h"
#include "vplpanta.h"
#include "veassert.h"

// Sends redraws to the plan view when one is active and to the screen channel otherwise, and
// chooses between a plain redraw and a change of window by comparing the model's extents with the
// window on view. On the main screen the output channel is set before the zone is drawn, since the
// drawing goes to whichever channel is current. Merging extents works on the caller's boxes alone
// and shares no state with the redraws.
void ls_redibuja(void)
{
    if (ente_hay_ventana_plano()) {
        e0_SetSalida(NULL, e0_USERITEM);   // the plan item sets its own channel
        ente_redibuja_plano();
    } else {
        e0_SetSalida(vplpanta_pantalla_entorno(), e0_PANTALLA);
        ente_dibuja_zona();
    }
}

void ls_ventana_mitad(void)
{
    if (ente_hay_ventana_plano()) {
        ente_plano_a_limites();
        return;
    }
    e0_SetSalida(vplpanta_pantalla_entorno(), e0_PANTALLA);
    punto_t pmin, pmax;
    if (!ente_limites_totales(&pmin, &pmax, CIERTO))
        return;
    mm_ventana_mitad(&pmin, &pmax);
    ente_dibuja_zona();
}

// The main view's window (origin and far corner).
static void ventana(punto_t *o, punto_t *e)
{
    double a = 0.0, h = 0.0;
    esc_DatosPantalla(o, &a, &h, NULL);
    *e = punto_t{o->x + a, o->y + h};
}

// A plain redraw needs the model inside the window on all four sides, edges included: with a
// window from 0 to 100, a model reaching x = 101 gets the total view instead.
void ls_ajusta_vista(void)
{
    punto_t pmin, pmax, o, e;
    if (mm_vista_ampliada() == 1 || !ente_limites_totales(&pmin, &pmax, FALSO)) {
        ls_redibuja();
        return;
    }
    ventana(&o, &e);
    if (pmin.x >= o.x && pmin.y >= o.y && pmax.x <= e.x && pmax.y <= e.y)
        ls_redibuja();
    else
        ente_ventana_total();
}

void ls_ajusta_vista_margen(void)
{
    punto_t pmin, pmax, o, e;
    if (mm_vista_ampliada() == 1 || !ente_limites_totales(&pmin, &pmax, CIERTO)) {
        ls_redibuja();
        return;
    }
    ventana(&o, &e);
    if (0.95 * (pmax.x - pmin.x) > e.x - o.x && 0.95 * (pmax.y - pmin.y) > e.y - o.y)
        ente_ventana_total();
    else
        ls_redibuja();
}

void ls_suma_limites(punto_t *pmin, punto_t *pmax, BOOL *hay, double ox, double oy, double ex, double ey)
{
    ASERTO_TEXTO(hay != NULL, "maximizar != NULL");
    ASERTO_PUNTERO(pmin);
    ASERTO_PUNTERO(pmax);
    if (hay == NULL || pmin == NULL || pmax == NULL)
        return;
    // A box that is empty in a direction needs no test here, because fmin with DBL_MAX and fmax
    // with -DBL_MAX leave the old limits as they were.
    if (*hay) {
        pmin->x = std::fmin(ox, pmin->x);
        pmin->y = std::fmin(oy, pmin->y);
        pmax->x = std::fmax(ex, pmax->x);
        pmax->y = std::fmax(ey, pmax->y);
        return;
    }
    if (ox == DBL_MAX) {
        ASERTO_TEXTO(ex == -DBL_MAX, "ex == -DBL_MAX");
        ox = ex = 0.0;
    }
    if (oy == DBL_MAX) {
        ASERTO_TEXTO(ey == -DBL_MAX, "ey == -DBL_MAX");
        oy = ey = 0.0;
    }
    *hay = CIERTO;
    *pmin = punto_t{ox, oy};
    *pmax = punto_t{ex, ey};
}
