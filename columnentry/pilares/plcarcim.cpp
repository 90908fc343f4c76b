// plcarcim.cpp - foundation elements, label boxes and overlaps of the
// foundation-load plans (plcarcim.h).
#define MODULO_FUENTE "plcarcim (VU2DAV)"
#include "plcarcim.h"

#include <cmath>
#include <cstdio>

#include "geoobra.h"
#include "obrapil.h"
#include "piezas.h"
#include "veassert.h"
#include "velkcont.h"
#include "velkspy.h"

BOOL plcarcim_es_pilar_de_cimentacion(const obra_t *obra, uint16_t pil)
{
    ASERTO_TEXTO(pil < obra->numPilares, "pil < obra->numPilares");
    if (pil >= obra->numPilares) return FALSO;
    const pilar_t &p = obra->pilar[pil];
    return p.primeraPlanta == 0 || p.cimentacion_o_apeo == 'C';
}

BOOL plcarcim_es_pantalla_de_cimentacion(const obra_t *obra, uint16_t pantusada)
{
    const uint16_t n = obra->pantallas != NULL ? obra->pantallas->numGeoUsadas : 0;
    ASERTO_TEXTO(pantusada < n, "pantusada < obra->pantallas->numGeoUsadas");
    if (pantusada >= n) return FALSO;
    const pantalla_t *geo = geo_pantalla_usada(obra->pantallas, pantusada);
    return (geo != NULL && geo->gpi == 0) || obra->pantallas->geoUsada[pantusada].pantUsada.cimentacion_o_apeo == 'C';
}

static BOOL de_cimentacion(const obra_t *obra, uint16_t i, BOOL es_pilar)
{
    return es_pilar ? plcarcim_es_pilar_de_cimentacion(obra, i) : plcarcim_es_pantalla_de_cimentacion(obra, i);
}

static uint16_t num_elementos(const obra_t *obra, BOOL es_pilar)
{
    return es_pilar ? obra->numPilares : obra->pantallas != NULL ? obra->pantallas->numGeoUsadas : 0;
}

uint16_t plcarcim_indice_de_cimentacion(const obra_t *obra, uint16_t pil_o_pant, BOOL es_pilar)
{
    if (es_pilar) ASERTO_TEXTO(plcarcim_es_pilar_de_cimentacion(obra, pil_o_pant), "plcarcim_es_pilar_de_cimentacion(obra, pil_o_pant)");
    else ASERTO_TEXTO(plcarcim_es_pantalla_de_cimentacion(obra, pil_o_pant), "plcarcim_es_pantalla_de_cimentacion(obra, pil_o_pant)");
    uint16_t k = 0;
    for (uint16_t i = 0; i < pil_o_pant && i < num_elementos(obra, es_pilar); i++)
        if (de_cimentacion(obra, i, es_pilar)) k++;
    return k;
}

uint16_t plcarcim_num_de_cimentacion(const obra_t *obra, BOOL es_pilar)
{
    uint16_t k = 0;
    for (uint16_t i = 0; i < num_elementos(obra, es_pilar); i++)
        if (de_cimentacion(obra, i, es_pilar)) k++;
    return k;
}

void plcarcim_crea_dimensiones(const obra_t *obra, dim_rotulos_t **dim_pil, dim_rotulos_t **dim_pant)
{
    const uint16_t np = plcarcim_num_de_cimentacion(obra, CIERTO), nt = plcarcim_num_de_cimentacion(obra, FALSO);
    *dim_pil = np > 0 ? (dim_rotulos_t *)mem_calloc(np, sizeof(dim_rotulos_t)) : NULL;
    *dim_pant = nt > 0 ? (dim_rotulos_t *)mem_calloc(nt, sizeof(dim_rotulos_t)) : NULL;
    for (uint16_t i = 0; i < nt; i++) {
        (*dim_pant)[i].ancho_arranques = (*dim_pant)[i].alto_arranques = 0.0001;
        (*dim_pant)[i].lineas_arranques = 1;
    }
}

void plcarcim_libera_dimensiones(dim_rotulos_t **dim_pil, dim_rotulos_t **dim_pant)
{
    if (*dim_pil != NULL) mem_free(*dim_pil);
    if (*dim_pant != NULL) mem_free(*dim_pant);
    *dim_pil = *dim_pant = NULL;
}

void plcarcim_rectangulo_rotulo(const obra_t *obra, uint16_t pil_o_pant, const dim_rotulos_t *dim_pil,
                                const dim_rotulos_t *dim_pant, BOOL es_pilar, int tipo, BOOL con_cotas,
                                const dgcarcim_opc_dibujo_t *opcDib, double *x1, double *y1, double *x2, double *y2)
{
    *x1 = *y1 = *x2 = *y2 = 0.0;
    ASERTO_TEXTO(tipo >= 0 && tipo < DGCARCIM_NUM_ROTULOS, "tipo < NUM_ROTULOS");
    const dim_rotulos_t *dims = es_pilar ? dim_pil : dim_pant;
    ASERTO_PUNTERO(dims);
    if (dims == NULL || tipo < 0 || tipo >= DGCARCIM_NUM_ROTULOS) return;
    const dim_rotulos_t &d = dims[plcarcim_indice_de_cimentacion(obra, pil_o_pant, es_pilar)];
    const double w[3] = {d.ancho_referencia, d.ancho_cuadro, d.ancho_arranques};
    const double h[3] = {d.alto_referencia, d.alto_cuadro, d.alto_arranques};
    dgcarcim_rectangulo_rotulo(obra, pil_o_pant, tipo, es_pilar, w[tipo], h[tipo], con_cotas, opcDib, x1, y1, x2, y2);
    ASERTO_TEXTO(*x1 != *x2, "*x1 != *x2");
    ASERTO_TEXTO(*y1 != *y2, "*y1 != *y2");
}

// Two four-vertex outlines related as contours: anything but apart overlaps.
static BOOL se_tocan(const double ax[4], const double ay[4], const double bx[4], const double by[4])
{
    lc_contorno_t c[2] = {};
    const double *xs[2] = {ax, bx}, *ys[2] = {ay, by};
    for (int k = 0; k < 2; k++) {
        c[k].numPuntos = 4;
        c[k].punto = (lc_punto_t *)mem_calloc(4, sizeof(lc_punto_t));
        for (int i = 0; i < 4; i++) c[k].punto[i].x = xs[k][i], c[k].punto[i].y = ys[k][i];
        lc_calcula_limites(&c[k]);
    }
    ASERTO_TEXTO(c[0].xmax > c[0].xmin, "cont1.xmax > cont1.xmin");
    ASERTO_TEXTO(c[0].ymax > c[0].ymin, "cont1.ymax > cont1.ymin");
    ASERTO_TEXTO(c[1].xmax > c[1].xmin, "cont2.xmax > cont2.xmin");
    ASERTO_TEXTO(c[1].ymax > c[1].ymin, "cont2.ymax > cont2.ymin");
    BOOL r = FALSO;
    // apart boxes cannot touch: only close ones go to the contour relation
    if (c[0].xmin <= c[1].xmax && c[1].xmin <= c[0].xmax && c[0].ymin <= c[1].ymax && c[1].ymin <= c[0].ymax) {
        lc_inserta_cortes(&c[0], &c[1]);
        r = lc_relaciona_contornos(&c[0], &c[1], CIERTO) != 0;
    }
    mem_free(c[0].punto);
    mem_free(c[1].punto);
    return r;
}

static void caja(double x1, double y1, double x2, double y2, double x[4], double y[4])
{
    x[0] = x1, y[0] = y1, x[1] = x2, y[1] = y1, x[2] = x2, y[2] = y2, x[3] = x1, y[3] = y2;
}

// The section of column c at its first floor, with the margin on its
// negative-x and positive-y sides (in its own axes) when it carries
// dimension lines.
static void seccion(const obra_t *obra, uint16_t c, double margen, double x[4], double y[4])
{
    const pilar_t &p = obra->pilar[c];
    obra_esquinas_pilar_planta(obra, c, p.primeraPlanta, x, y);
    if (margen <= 0) return;
    // corners (-L,-B), (R,-B), (R,T), (-L,T) in the column's axes
    const double cx = std::cos(p.giro), sx = std::sin(p.giro);
    const double mx[4] = {-margen, 0, 0, -margen}, my[4] = {0, 0, margen, margen};
    for (int i = 0; i < 4; i++) x[i] += mx[i] * cx - my[i] * sx, y[i] += mx[i] * sx + my[i] * cx;
}

BOOL plcarcim_rotulo_solapa(const obra_t *obra, uint16_t pil_o_pant, const dim_rotulos_t *dim_pil,
                            const dim_rotulos_t *dim_pant, BOOL es_pilar, const plcarcim_opciones_t *pl,
                            const dgcarcim_opc_dibujo_t *opcDib, int tipo)
{
    double bx[4], by[4], x1, y1, x2, y2;
    plcarcim_rectangulo_rotulo(obra, pil_o_pant, dim_pil, dim_pant, es_pilar, tipo, pl->con_cotas, opcDib, &x1, &y1,
                               &x2, &y2);
    caja(x1, y1, x2, y2, bx, by);
    for (uint16_t c = 0; c < obra->numPilares; c++) {
        if (!plcarcim_es_pilar_de_cimentacion(obra, c)) continue;
        const BOOL propio = es_pilar && c == pil_o_pant;
        const BOOL tipos[3] = {pl->con_ref && !(propio && tipo == 0), !(propio && tipo == 1),
                               pl->con_arranques && !(propio && tipo == 2)};
        for (int k = 0; k < 3; k++) {
            if (!tipos[k]) continue;
            double ox[4], oy[4];
            plcarcim_rectangulo_rotulo(obra, c, dim_pil, dim_pant, CIERTO, k, pl->con_cotas, opcDib, &x1, &y1, &x2,
                                       &y2);
            caja(x1, y1, x2, y2, ox, oy);
            if (se_tocan(bx, by, ox, oy)) return CIERTO;
        }
        double sx[4], sy[4];
        seccion(obra, c, pl->con_cotas ? dgcarcim_margen_pilar(opcDib, obra, CIERTO, c) : 0.0, sx, sy);
        if (se_tocan(bx, by, sx, sy)) return CIERTO;
    }
    return FALSO;
}

BOOL plcarcim_comprueba_solape(const obra_t *obra, BOOL es_pilar, uint16_t pil_o_pant, const dim_rotulos_t *dim_pil,
                               const dim_rotulos_t *dim_pant, int tipo, const plcarcim_opciones_t *pl,
                               const dgcarcim_opc_dibujo_t *opcDib, BOOL se_solapan)
{
    if (se_solapan) return CIERTO;
    switch (tipo) {
    case ROTULO_REFERENCIA:
    case ROTULO_CUADRO: return plcarcim_rotulo_solapa(obra, pil_o_pant, dim_pil, dim_pant, es_pilar, pl, opcDib, tipo);
    case ROTULO_ARRANQUES:
        return es_pilar ? plcarcim_rotulo_solapa(obra, pil_o_pant, dim_pil, dim_pant, es_pilar, pl, opcDib, tipo)
                        : FALSO;
    case DGCARCIM_NUM_ROTULOS: return FALSO;
    default: ERROR_INTERNO(); return FALSO;
    }
}

static const char *nombre(const char *formato, uint16_t n)
{
    static char s[16];
    ASERTO_TEXTO(n < 100, "numPlanoCargCim < 100");
    if (n >= 100) return NULL;
    snprintf(s, sizeof s, formato, (int)n);
    return s;
}

const char *plcarcim_nombre_plano(uint16_t n) { return nombre("CARCIM%02d", n); }
const char *plcarcim_nombre_unidades(uint16_t n) { return nombre("UDSCIM%02d", n); }
