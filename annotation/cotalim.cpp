// cotalim.cpp - the extents of a dimension point set in the current view
// and the window they make (cotavist.h).
#define MODULO_FUENTE "cotalim (COTAS)"

#include <algorithm>
#include <cfloat>

#include "cotavist.h"
#include "veassert.h"
#include "velkmath.h"

// Works out the window that holds a point set in the current view. The limits start crossed
// (minimum at DBL_MAX, maximum at -DBL_MAX), so the first value met becomes both, and an axis
// still crossed at the end counts as empty. egeo_limites drives the pass: it starts the limits,
// sends each point's coordinates, turned if asked, through the rule of the current view, which
// widens them, and has the result made into window corners. The corners are preset to -5..5, so a
// pass that finds nothing and answers 0 still leaves a window.
void egeo_inicia_limites(double *xmin, double *ymin, double *xmax, double *ymax, double *x0, double *y0, double *x1,
                         double *y1)
{
    *xmin = *ymin = DBL_MAX;
    *xmax = *ymax = -DBL_MAX;
    *x0 = *y0 = -5;
    *x1 = *y1 = 5;
}

void egeo_amplia_limites(double x, double y, double *xmin, double *ymin, double *xmax, double *ymax)
{
    // A null coordinate leaves its axis alone, so a point that carries one coordinate widens one
    // axis.
    const bool hay_x = x != COTA_COORD_NULA;
    bool hay_y = y != COTA_COORD_NULA;
    if (!hay_x && !hay_y) {
        ASERTO(y != COTA_COORD_NULA);
        hay_y = true;
    }
    if (hay_x) {
        if (x < *xmin) *xmin = x;
        if (x > *xmax) *xmax = x;
    }
    if (hay_y) {
        if (y < *ymin) *ymin = y;
        if (y > *ymax) *ymax = y;
    }
}

void egeo_limites_punto(double x, double y, BOOL de_base, uint16_t asoc, const BOOL *asocArray, const geo_t *geo,
                        double *xmin, double *ymin, double *xmax, double *ymax)
{
    switch (cvis_vista()) {
    case VISTA_GRUPO:
        // Flags given as NULL mean no filter, which is how the origin gets through; a base point
        // not flagged in the shown group is left out.
        if (asocArray != NULL && !asocArray[cvis_grupo()]) return;
        egeo_amplia_limites(x, y, xmin, ymin, xmax, ymax);
        return;
    case VISTA_3D: {
        double zb = 0, za = 0;
        if (!de_base) {
            ASERTO(asoc < geo->numAsoc);
            if (asoc >= geo->numAsoc || geo->z == NULL) return;
            zb = geo->z[geo->PunAsoc[asoc].primerNivel];
            za = geo->z[geo->PunAsoc[asoc].ultimoNivel];
        } else if (geo->numAsoc > 0) {
            ASERTO(geo->nivelesCalculados);
            ASERTO(asocArray != NULL);
            if (asocArray == NULL || geo->z == NULL) return;
            // A base point runs from the bottom of the first flagged set to the top of the last:
            // flags {0, 1, 0, 1} give k1 = 1 and k2 = 3, the gap at 2 included. With no flag set
            // it adds nothing.
            uint16_t k1 = USHRT_MAX, k2 = USHRT_MAX;
            for (uint16_t k = 0; k < geo->numAsoc; k++)
                if (asocArray[k] == 1) {
                    if (k1 == USHRT_MAX) k1 = k;
                    k2 = k;
                }
            if (k1 == USHRT_MAX) return;
            zb = geo->z[geo->PunAsoc[k1].primerNivel];
            za = geo->z[geo->PunAsoc[k2].ultimoNivel];
        }
        double u = 0, v = 0;
        if (za != zb) {
            mt_proyeccion_3D_a_2D(0, x, y, za, &u, &v);
            egeo_amplia_limites(u, v, xmin, ymin, xmax, ymax);
        }
        mt_proyeccion_3D_a_2D(0, x, y, zb, &u, &v);
        egeo_amplia_limites(u, v, xmin, ymin, xmax, ymax);
        return;
    }
    default: egeo_amplia_limites(x, y, xmin, ymin, xmax, ymax); return;
    }
}

int16_t egeo_ventana_limites(double xmin, double ymin, double xmax, double ymax, double *x0, double *y0, double *x1,
                             double *y1, BOOL margen)
{
    const bool vacio_x = xmin == DBL_MAX, vacio_y = ymin == DBL_MAX;
    if (vacio_x) ASERTO(xmax == -DBL_MAX);
    if (vacio_y) ASERTO(ymax == -DBL_MAX);
    if (vacio_x && vacio_y) return 0;
    auto eje = [&](bool vacio, double mn, double mx, double *a, double *b) {
        if (vacio) {
            *a = -1;
            *b = 1;
            return;
        }
        // A tenth of the extent on each side, at least 1: 0..30 becomes -3..33, and 0..4 becomes
        // -1..5.
        const double m = margen ? std::max(0.1 * (mx - mn), 1.0) : 0.0;
        *a = mn - m;
        *b = mx + m;
    };
    eje(vacio_x, xmin, xmax, x0, x1);
    eje(vacio_y, ymin, ymax, y0, y1);
    return 1;
}

int16_t egeo_limites(BOOL de_base, uint16_t asoc, const geo_t *geo, const double *coseno, const double *seno,
                     const double *dx, const double *dy, double *x0, double *y0, double *x1, double *y1, BOOL margen,
                     BOOL origen)
{
    double xmin, ymin, xmax, ymax;
    egeo_inicia_limites(&xmin, &ymin, &xmax, &ymax, x0, y0, x1, y1);
    const cota_puntos_t *puntos = de_base ? &geo->PunBase : (asoc < geo->numAsoc ? &geo->PunAsoc[asoc] : NULL);
    ASERTO(puntos != NULL);
    if (puntos == NULL || puntos->numero == 0) return 0;
    const bool gira = coseno != NULL && seno != NULL && dx != NULL && dy != NULL;
    if (origen && (cvis_vista() == VISTA_GENERAL || cvis_vista() == VISTA_GRUPO)) {
        double x = 0, y = 0;
        if (gira) mt_gira_traslada(&x, &y, *dx, *dy, *coseno, *seno);
        egeo_limites_punto(x, y, CIERTO, asoc, NULL, geo, &xmin, &ymin, &xmax, &ymax);
    }
    // The set must not change until the matching call with FALSO, and no return may come between
    // the two.
    cota_recuerda_xy(CIERTO);
    for (uint16_t i = 0; i < puntos->numero; i++) {
        double x, y;
        egeo_xy_dibujo(i, puntos, &x, &y);
        // A turn mixes x and y, so a point with one of them null is left unturned.
        if (gira && x != COTA_COORD_NULA && y != COTA_COORD_NULA) mt_gira_traslada(&x, &y, *dx, *dy, *coseno, *seno);
        egeo_limites_punto(x, y, de_base, asoc, puntos->lista[i].asoc, geo, &xmin, &ymin, &xmax, &ymax);
    }
    cota_recuerda_xy(FALSO);
    return egeo_ventana_limites(xmin, ymin, xmax, ymax, x0, y0, x1, y1, margen);
}
