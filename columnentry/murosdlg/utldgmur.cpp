// utldgmur.cpp - the wall orientation symbol and the short and long forms of a piece's criteria errors.
#define MODULO_FUENTE "utldgmur (ARMADO2D)"

#include "utldgmur.h"

#include <cmath>
#include <cstring>

#include "compcrit.h"
#include "defmath.h"
#include "dlginfo.h"
#include "velkmath.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "veassert.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"
#include "vplrect.h"

#define CATALOGO_ARMADO2D "/usr/VELK/BRALDEN/ARMADO2D"
#define TEXTO_CARA_IZQUIERDA 47
#define TEXTO_CARA_DERECHA 48
#define ALTO_TEXTO 0.7
#define MAX_CORTO 7      // longer short forms are cut
#define CORTE_CORTO 5    // to this many characters and ">"

// Justification of the left-face and right-face labels by orientation, so
// that each label stays clear of the bar on its own side; the second row is
// the first shifted by four orientations.
static const BYTE s_just_izquierda[8] = {2, 12, 6, 9, 8, 7, 4, 10};
static const BYTE s_just_derecha[8] = {8, 7, 4, 10, 2, 12, 6, 9};

// ---------------------------------------------------------------------------
// The face arrow
// ---------------------------------------------------------------------------

// Octant pseudo-angle of (dx, dy) counted from +x, in [0, 8).
static double pseudoangulo_desde_x(double dx, double dy)
{
    double lpDist = mt_lpdist(0., 0., dx, dy) - mt_lpdist(0., 0., 1., 0.);
    mt_normaliza_lpdist(&lpDist);
    if (lpDist >= 8.) lpDist = 0.;
    ASERTO_TEXTO(lpDist > -.00001 && lpDist < 8.00001, "lpDist > -.00001 && lpDist < 8.00001");
    if (!(lpDist >= 0.) || lpDist >= 8.) lpDist = 0.;
    return lpDist;
}

unsigned int utldgmur_orientacion(double dx, double dy)
{
    if (dx == 0. && dy == 0.) return 0;
    unsigned int orientacion = redondea_uint(pseudoangulo_desde_x(dx, dy));
    if (orientacion == 8) orientacion = 0;
    ASERTO_TEXTO(orientacion < 8, "orientacion < 8");
    return orientacion < 8 ? orientacion : 0;
}

static void texto_catalogo(vplan_salida_t *salida, uint16_t n, double x, double y, BYTE justificacion)
{
    char *t = msg_copia_texto(CATALOGO_ARMADO2D, n, 0);
    if (t == NULL) return;
    vplan_texto(salida, t, x, y, justificacion, ALTO_TEXTO, ALTO_TEXTO, 1., 0., 0);
    msg_libera_copia(t);
}

void utldgmur_dibuja_flecha_caras(vplan_salida_t *salida, double dx, double dy)
{
    if (salida == NULL || (dx == 0. && dy == 0.)) return;   // nothing to orient
    const unsigned int o = utldgmur_orientacion(dx, dy);
    const double nx = -dy / 5., ny = dx / 5.;   // d a quarter turn counter-clockwise, a fifth as long

    vplan_pon_color(salida, 7);   // the bar, in the crossed corner order of the solids
    vplan_solido(salida, -dx + nx, -dy + ny, dx + nx, dy + ny, -dx - nx, -dy - ny, dx - nx, dy - ny, FALSO);

    vplan_pon_color(salida, 1);   // the arrow along the wall's x
    vplan_linea(salida, -dx, -dy, 1.5 * dx, 1.5 * dy);
    vplan_linea(salida, 1.5 * dx, 1.5 * dy, 1.1 * dx + nx, 1.1 * dy + ny);
    vplan_linea(salida, 1.5 * dx, 1.5 * dy, 1.1 * dx - nx, 1.1 * dy - ny);

    vplan_pon_color(salida, 7);
    texto_catalogo(salida, TEXTO_CARA_IZQUIERDA, 1.7 * nx, 1.7 * ny, s_just_izquierda[o]);
    texto_catalogo(salida, TEXTO_CARA_DERECHA, -1.7 * nx, -1.7 * ny, s_just_derecha[o]);
}

// ---------------------------------------------------------------------------
// The whole symbol
// ---------------------------------------------------------------------------

static void texto_eje(vplan_salida_t *salida, const char *t, double x, double y, BYTE justificacion)
{
    vplan_texto(salida, t, x, y, justificacion, ALTO_TEXTO, ALTO_TEXTO, 1., 0., 0);
}

void utldgmur_dibuja_simbolo_ejes(vplan_salida_t *salida, double dx, double dy)
{
    const double radio = std::sqrt(dx * dx + dy * dy);
    ASERTO_TEXTO(radio > .00001, "radio > .00001");
    if (!(radio > .00001) || salida == NULL) return;
    const double ux = dx / radio, uy = dy / radio;

    // The arrow's extents place the axes sign around it.
    double xmin = 0., ymin = 0., xmax = 0., ymax = 0.;
    vplan_salida_t *limites = vplan_crea_salida_limites();
    utldgmur_dibuja_flecha_caras(limites, ux, uy);
    vplan_limites_salida(limites, &xmin, &ymin, &xmax, &ymax);
    vplan_cierra_salida(limites);
    utldgmur_dibuja_flecha_caras(salida, ux, uy);

    const double x0 = xmin - 0.4, y0 = ymin - 0.4;
    double x1 = xmax - 0.8, y1 = ymax - 0.8;
    if (x1 < x0) x1 = x0 + 1.;
    if (y1 < y0) y1 = y0 + 1.;

    vplan_pon_color(salida, 1);
    texto_eje(salida, "X", x1 + 0.2, y0, 13);
    texto_eje(salida, "Y", x0, y1 + 0.2, 11);
    vplan_linea(salida, x0, y0, x1, y0);
    vplan_linea(salida, x1, y0, x1 - 0.3, y0 - 0.15);
    vplan_linea(salida, x1, y0, x1 - 0.3, y0 + 0.15);
    vplan_linea(salida, x0, y0, x0, y1);
    vplan_linea(salida, x0, y1, x0 - 0.15, y1 - 0.3);
    vplan_linea(salida, x0, y1, x0 + 0.15, y1 - 0.3);
}

// ---------------------------------------------------------------------------
// Criteria errors
// ---------------------------------------------------------------------------

char *utldgmur_texto_corto_errores(const array_t *errores)
{
    char *txt = compcrit_texto_errores(errores, CIERTO);
    if (txt != NULL && strlen(txt) > MAX_CORTO) {
        txt[CORTE_CORTO] = '>';
        txt[CORTE_CORTO + 1] = '\0';
    }
    return txt;
}

void utldgmur_errores_en_item(qdlog dlg, int16_t idItem, const array_t *errores)
{
    if (dlg == NULL) return;
    qitem item = dlg_GetItem(dlg, idItem);
    if (item == NULL) return;
    char *txt = utldgmur_texto_corto_errores(errores);
    if (txt == NULL) {
        dlg_OcultaItem(dlg, item);
        return;
    }
    dlg_SetTextoItem(dlg, item, txt);
    dlg_MuestraItem(dlg, item);
    cad_libera(txt);
}

void utldgmur_info_errores(const array_t *errores)
{
    char *txt = compcrit_texto_errores(errores, FALSO);
    ASERTO_PUNTERO(txt);
    if (txt == NULL) return;
    di_DlogInfo("%s", txt);
    cad_libera(txt);
}
