// vistaesc.cpp - the view under which the world is drawn.
//
// The rotation and the oblique projection are both linear maps, applied in
// that order from world to view and undone in the opposite order.  The
// oblique step is the oblique kind of the space-to-plan projection with the
// height at zero, so that a plan drawn here lies exactly under the same
// plan drawn in space by the projection code.
//
// After an ignored report for a missing view, the mappings treat it as the
// new view (every point maps to itself), so their outputs are always set.
#define MODULO_FUENTE "vistaesc (GEOM2D)"

#include "vistaesc.h"

#include "veassert.h"
#include "velkmath.h"
#include "velkspy.h"

// ---------------------------------------------------------------------------
// Creation and release
// ---------------------------------------------------------------------------

vista_t *vista_crea(void)
{
    vista_t *vista = (vista_t *)mem_malloc(sizeof(vista_t));
    if (vista == NULL)
        return NULL;
    vista->oblicua = 0;
    vista->giro = VISTA_SIN_GIRO;
    vista->coseno = 1.0;
    vista->seno = 0.0;
    return vista;
}

void vista_libera(vista_t *vista)
{
    ASERTO_PUNTERO(vista);
    if (vista != NULL)
        mem_free(vista);
}

// ---------------------------------------------------------------------------
// Fields
// ---------------------------------------------------------------------------

int16_t vista_oblicua(const vista_t *vista)
{
    ASERTO_PUNTERO(vista);
    return vista != NULL ? vista->oblicua : 0;
}

void vista_pon_oblicua(vista_t *vista, int16_t valor)
{
    ASERTO_PUNTERO(vista);
    if (vista != NULL)
        vista->oblicua = valor;
}

void vista_giro(const vista_t *vista, int32_t *giro, double *coseno, double *seno)
{
    ASERTO_PUNTERO(vista);
    if (vista == NULL)
        return;
    if (giro != NULL)
        *giro = vista->giro;
    if (coseno != NULL)
        *coseno = vista->coseno;
    if (seno != NULL)
        *seno = vista->seno;
}

void vista_pon_giro(vista_t *vista, int32_t giro, double coseno, double seno)
{
    ASERTO_PUNTERO(vista);
    if (vista == NULL)
        return;
    vista->giro = giro;
    vista->coseno = coseno;
    vista->seno = seno;
}

// ---------------------------------------------------------------------------
// Mappings
// ---------------------------------------------------------------------------

// Rotation into view axes (directo) or back; FALSO for an unknown kind,
// the outputs then untouched.
static BOOL s_gira(const vista_t *vista, BOOL directo, double x, double y, double *rx, double *ry)
{
    const int32_t giro = vista != NULL ? vista->giro : VISTA_SIN_GIRO;
    double u, v;
    switch (giro) {
    case VISTA_SIN_GIRO:
        u = x;
        v = y;
        break;
    case VISTA_GIRO_CUARTO:
        u = directo ? y : -y;
        v = directo ? -x : x;
        break;
    case VISTA_GIRO_ANGULO: {
        const double c = vista->coseno, s = vista->seno;
        u = directo ? x * c + y * s : x * c - y * s;
        v = directo ? y * c - x * s : y * c + x * s;
        break;
    }
    default:
        ERROR_INTERNO();
        return FALSO;
    }
    *rx = u;
    *ry = v;
    return CIERTO;
}

void vista_gira_vector(const vista_t *vista, double x, double y, double *cc, double *sc)
{
    ASERTO_PUNTERO(vista);
    ASERTO_PUNTERO(cc);
    ASERTO_PUNTERO(sc);
    if (cc == NULL || sc == NULL)
        return;
    s_gira(vista, CIERTO, x, y, cc, sc);
}

void vista_desgira_vector(const vista_t *vista, double x, double y, double *cr, double *sr)
{
    ASERTO_PUNTERO(vista);
    ASERTO_PUNTERO(cr);
    ASERTO_PUNTERO(sr);
    if (cr == NULL || sr == NULL)
        return;
    s_gira(vista, FALSO, x, y, cr, sr);
}

void vista_real_a_vista(const vista_t *vista, double x, double y, double *xc, double *yc)
{
    ASERTO_PUNTERO(vista);
    ASERTO_PUNTERO(xc);
    ASERTO_PUNTERO(yc);
    if (xc == NULL || yc == NULL)
        return;
    double u = x, v = y;   // an unknown rotation, once reported, leaves the plan as it is
    s_gira(vista, CIERTO, x, y, &u, &v);
    if (vista != NULL && vista->oblicua != 0)
        mt_proyeccion_3D_a_2D(0, u, v, 0., &u, &v);
    *xc = u;
    *yc = v;
}

void vista_vista_a_real(const vista_t *vista, double x, double y, double *xr, double *yr)
{
    ASERTO_PUNTERO(vista);
    ASERTO_PUNTERO(xr);
    ASERTO_PUNTERO(yr);
    if (xr == NULL || yr == NULL)
        return;
    double u = x, v = y;
    if (vista != NULL && vista->oblicua != 0) {
        u = x - 2. * y;
        v = 2. * y;
    }
    double rx = u, ry = v;
    s_gira(vista, FALSO, u, v, &rx, &ry);
    *xr = rx;
    *yr = ry;
}
