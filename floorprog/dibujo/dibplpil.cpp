// dibplpil.cpp - steel columns on the floor drawings (see dibplpil.h).
#define MODULO_FUENTE "dibplpil (UNIDIR)"
#include "dibplpil.h"

#include <cmath>

#include "array.h"
#include "bigpilar.h"
#include "cont2d.h"
#include "dibplant.h"
#include "escalas.h"
#include "glpilar.h"
#include "obra.h"
#include "obramat.h"
#include "obrapil.h"
#include "piezas.h"
#include "placas.h"
#include "planunip.h"
#include "primitiv.h"
#include "punto.h"
#include "vikpixel.h"

namespace {

// The section's outline (centred on its envelope) at (x, y) turned by a.
void contorno(const Cnt2D *c, double x, double y, double a, BOOL traspuesta, void *ctx, dibplpil_linea_t linea)
{
    // A transposed section is turned a quarter more than the column: with a = 0, the outline point
    // (0.1, 0) lands at (x, y + 0.1).
    const double g = a + (traspuesta ? M_PI / 2 : 0.0), co = std::cos(g), si = std::sin(g);
    for (uint32_t k = 0; k < Cnt2D_GetNumPoligonos(c); k++) {
        const uint32_t n = Cnt2D_Plg2D_GetNumPuntos(c, k);
        for (uint32_t i = 0; i < n; i++) {
            double u1, v1, u2, v2;
            Cnt2D_Plg2D_GetPunto(c, k, i, &u1, &v1);
            // The remainder closes each polygon: with 4 points, the segment from point 3 ends at
            // point 0.
            Cnt2D_Plg2D_GetPunto(c, k, (i + 1) % n, &u2, &v2);
            linea(ctx, x + u1 * co - v1 * si, y + u1 * si + v1 * co, x + u2 * co - v2 * si, y + u2 * si + v2 * co);
        }
    }
}

// The screen: metres to pixels through the floor's scale.
void linea_pantalla(void *, double x1, double y1, double x2, double y2)
{
    const punto_t a = {x1, y1}, b = {x2, y2};
    d_DibujaEnPantalla(vikp_linea, &a, &b);
}
void circulo_pantalla(void *, double x, double y, double r)
{
    double px = x, py = y;
    // Lines go to d_DibujaEnPantalla in metres, but the circle is drawn straight in pixels, so its
    // centre and radius are converted here. The radius is made positive in case the conversion
    // gives it a sign.
    esc_PuntoAPixels(&px, &py);
    punto_t c = {px, py};
    d_ClipPantalla();
    dp_circulo_punto(&c, std::fabs((double)esc_MetrosAPixels(r)));
}
void pilar_en_pantalla(bigpilar_t *bp, BOOL dibujar_placa)
{
    // The screen callbacks ignore their context, hence the NULL.
    dibplpil_trazos(bp, dibujar_placa, NULL, linea_pantalla, circulo_pantalla);
}

// The plans: the sheet's segment and circle lists.
struct plano_t {
    // Carries the sheet's two callbacks, which take no context, through the context pointer of
    // dibplpil_trazos. It lives on the stack of pilar_en_plano, for the length of that call.
    pu_segmento_cb_t segmento;
    pu_circulo_cb_t circulo;
};
void linea_plano(void *c, double x1, double y1, double x2, double y2)
{
    static_cast<plano_t *>(c)->segmento(x1, y1, x2, y2);
}
void circulo_plano(void *c, double x, double y, double r) { static_cast<plano_t *>(c)->circulo(x, y, r); }
void pilar_en_plano(bigpilar_t *bp, pu_segmento_cb_t segmento, pu_circulo_cb_t circulo)
{
    if (segmento == NULL || circulo == NULL) return;
    plano_t p{segmento, circulo};
    dibplpil_trazos(bp, CIERTO, &p, linea_plano, circulo_plano);
}

}  // namespace

BOOL dibplpil_trazos(bigpilar_t *bp, BOOL con_placa, void *ctx, dibplpil_linea_t linea, dibplpil_circulo_t circulo)
{
    // Rejected columns return FALSO before anything is drawn, so the caller can tell that no line
    // was sent.
    if (bp == NULL || linea == NULL || bp_es_de_pantalla(bp) || !bp_es_metalico(bp)) return FALSO;
    const pilar_t *pilar = gl_pilar(bp_glpilar(bp));
    const planta_pilar_t *pl = bp_pilar_planta(bp);
    if (pilar == NULL || pl == NULL || pl->pieza == NULL || descpiez_tipo(pl->pieza) != DESCPIEZ_METALICA) return FALSO;
    array_t *series = obra_datos_acero(&vdefObra);
    const double a = bp_angulo(bp);
    // The plate is drawn just where the column starts and has plate data. A column starting
    // without that data falls through to the plain outline below.
    if (con_placa && bp_dib(bp) == NACE && pilar->dat_placa_anclaje != NULL) {
        double x = 0., y = 0.;
        const uint16_t planta = pilar->primeraPlanta;
        // bp_glpilar counts from 1 and this call takes the index from 0, so column 1 is passed as
        // 0. The plate is centred on the column's point at its first floor, not on bp_centro as
        // the outline is.
        obra_centro_pilar_planta(&vdefObra, (uint16_t)(bp_glpilar(bp) - 1), planta, &x, &y);
        // r stays NULL while the column has no results; the plate is drawn from its data all the
        // same.
        const resancl_t *r = pilar->result != NULL ? pilar->result->res_placa_anclaje : NULL;
        dibancl_dibuja_anclaje(ctx, pl->pieza, NULL, series, CIERTO, pilar->dat_placa_anclaje, r, 1.0, a, x, y, linea,
                               circulo);
        return CIERTO;
    }
    // The outline belongs to this function and is released once its lines have been sent.
    Cnt2D *c = dibancl_contorno_seccion(pl->pieza, NULL, series, CIERTO);
    if (c == NULL) return FALSO;
    const punto_t *centro = bp_centro(bp);
    contorno(c, centro->x, centro->y, a, descpiez_traspuesta(pl->pieza), ctx, linea);
    Cnt2D_Libera(c);
    return CIERTO;
}

void dibplpil_registra(void)
{
    // The current table is copied and one slot replaced, so the slots filled by other modules
    // survive the registration.
    dp_capas_t c = *dp_capas();
    c.pilar_metalico = pilar_en_pantalla;
    dp_registra_capas(&c);
    pu_etiquetas_t et = *pu_etiquetas();
    et.pilar_metalico = pilar_en_plano;
    pu_registra_etiquetas(&et);
}
