// dibicon.cpp - icon handles: images drawn as movable markers on the drawing.
#define MODULO_FUENTE "dibicon (DIALOGOS)"

#include "dibicon.h"

#include <climits>

#include "defmath.h"
#include "escalas.h"
#include "primitiv.h"
#include "veassert.h"
#include "velkspy.h"
#include "zonas.h"

// Creates, places, draws, erases and frees icon handles. Drawing turns a world point into a
// top-left pixel, saves the screen area about to be covered and then paints the image over it;
// erasing puts that saved area back. The two are linked only by handle_icono, so an icon must be
// erased through the handle that drew it. When the image cannot be read, creation stops before any
// handle is allocated.
icono_mmn_t *dic_CreaIcono(const char *fichMMN)
{
    mmn_t *m = NULL;
    if (!bmc_CreaMMN(fichMMN, &m)) return NULL;
    icono_mmn_t *h = static_cast<icono_mmn_t *>(mem_calloc(1, sizeof(icono_mmn_t)));
    h->lpmmn = m;
    h->handle_icono = INT_MAX;
    return h;
}

int16_t dic_PosicionIcono(double *xp, double *yp, double x, double y, uint16_t ancho, uint16_t alto)
{
    ASERTO_PUNTERO(xp);
    ASERTO_PUNTERO(yp);
    if (xp == NULL || yp == NULL) return 0;
    // The local x and y go in as world coordinates and come out as pixels counted from the bottom,
    // which is why the row is then subtracted from d_YSIZE(). The halves are integer divisions: a
    // side of 15 moves the corner by 7.
    esc_PuntoAPixels(&x, &y);
    *xp = x - ancho / 2;
    *yp = d_YSIZE() - y - alto / 2;
    ASERTO_TEXTO(ES_MENOR_IGUAL(*xp, SHRT_MAX) && ES_MENOR_IGUAL(*yp, SHRT_MAX),
                 "ES_MENOR_IGUAL(*x_pantalla, SHRT_MAX) && ES_MENOR_IGUAL(*y_pantalla, SHRT_MAX)");
    return *xp >= 0 && *yp >= 0;
}

int16_t dic_DibujaIcono(double x, double y, uint16_t ancho, uint16_t alto, icono_mmn_t *h)
{
    ASERTO_TEXTO(h != NULL, "(manejador_icono) != NULL");
    if (h == NULL) return 0;
    ASERTO_TEXTO(h->lpmmn != NULL, "(manejador_icono->lpmmn) != NULL");
    if (h->lpmmn == NULL) return 0;
    double xp, yp;
    // Off the screen the old slot is dropped without being restored. Storing 0 rather than INT_MAX
    // lets a later erase pass its assertion and restore nothing.
    if (!dic_PosicionIcono(&xp, &yp, x, y, ancho, alto)) {
        if (h->handle_icono > 0 && h->handle_icono != INT_MAX) d_LiberaFondo(static_cast<int16_t>(h->handle_icono));
        h->handle_icono = 0;
        return 0;
    }
    BOOL dentro = ES_MAYOR_IGUAL_CERO(xp) && ES_MENOR_IGUAL(xp, SHRT_MAX) && ES_MAYOR_IGUAL_CERO(yp) &&
                  ES_MENOR_IGUAL(yp, SHRT_MAX);
    ASERTO_TEXTO(dentro, "ES_MAYOR_IGUAL_CERO(x_pantalla) && ES_MENOR_IGUAL(x_pantalla, SHRT_MAX) && "
                         "ES_MAYOR_IGUAL_CERO(y_pantalla) && ES_MENOR_IGUAL(y_pantalla, SHRT_MAX)");
    if (!dentro) return 0;
    if (h->handle_icono > 0 && h->handle_icono != INT_MAX) d_LiberaFondo(static_cast<int16_t>(h->handle_icono));
    int16_t xi = static_cast<int16_t>(xp), yi = static_cast<int16_t>(yp);
    // The background has to be saved before the image is painted, or the slot would hold the icon
    // itself.
    h->handle_icono = d_GuardaFondo(xi, yi, static_cast<int16_t>(ancho), static_cast<int16_t>(alto));
    bmc_Dibuja(h->lpmmn, xi, yi);
    return 1;
}

icono_mmn_t *dic_BorraIcono(icono_mmn_t *h)
{
    ASERTO_TEXTO(h != NULL, "(manejador_icono) != NULL");
    if (h == NULL) return NULL;
    ASERTO_TEXTO(h->handle_icono != INT_MAX, "manejador_icono->handle_icono != INT_MAX");
    if (h->handle_icono > 0 && h->handle_icono != INT_MAX) d_RestauraFondo(static_cast<int16_t>(h->handle_icono));
    h->handle_icono = INT_MAX;
    return h;
}

void dic_LiberaIcono(icono_mmn_t *h)
{
    ASERTO_TEXTO(h != NULL, "(manejador_icono) != NULL");
    if (h == NULL) return;
    ASERTO_TEXTO(h->lpmmn != NULL, "(manejador_icono->lpmmn) != NULL");
    if (h->lpmmn != NULL) bmc_LiberaMMN(h->lpmmn);
    mem_free(h);
}
