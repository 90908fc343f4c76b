// dibalzmu.cpp - the vertical section of a basement wall (see dibalzmu.h).
#define MODULO_FUENTE "dibalzmu (ARMADO2D)"
#include "dibalzmu.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "array.h"
#include "convers.h"
#include "datmater.h"
#include "defmath.h"
#include "opcdib.h"
#include "vcota.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "vfont.h"
#include "vobjdib.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

// Draws the wall's vertical section floor by floor, from the bottom up, in two separate passes:
// one for the concrete outline and one for the bars, the latter seen either in section or in
// elevation. Both passes clip a floor to the window and carry the faces or bars of the previous
// floor into the next turn, because a joint needs both floors. Lines are placed in scaled units
// (model length times 1 / divEscala), while the dimension calls take model coordinates and the
// divisor. Helpers that change the layer put back the one their pass draws on, since the lines
// that follow rely on it.
#define CATALOGO_MUROSOT "/usr/VELK/BRALDEN/MUROSOT"
#define TAM_ROTULO 100

// ---------------------------------------------------------------------------
// Reading the record with bounds
// ---------------------------------------------------------------------------

static double dbl(const array_t *a, uint32_t i)
{
    // A missing or short list reads as 0, so callers can ask for the floor above the last one, or
    // for a list the record lacks, without testing first.
    return a != NULL && i < arr_GetNumElementos(a) ? arr_GetDouble(a, i) : 0.;
}

static uint16_t ush(const array_t *a, uint32_t i)
{
    return a != NULL && i < arr_GetNumElementos(a) ? arr_GetUShort(a, i) : 0;
}

static BOOL bol(const array_t *a, uint32_t i)
{
    return a != NULL && i < arr_GetNumElementos(a) ? arr_GetBOOL(a, i) : FALSO;
}

static void cotas_forjado(const array_t *a, uint32_t i, double *inf, double *sup)
{
    *inf = *sup = 0.;
    // Both levels stay 0 when the slab has no entry, so the caller never works with unset values.
    if (a != NULL && i < arr_GetNumElementos(a)) arr_GetPunto2D(a, i, inf, sup);
}

static const muroplan_seccion *sec(const array_t *s, uint32_t i)
{
    // Unlike the readers above there is no bounds test here: i must be below the count of
    // sections. The record stays the property of the array.
    return static_cast<const muroplan_seccion *>(arr_GetPuntero(s, i));
}

// The visible part of a section in the window; CIERTO when it is whole.
static BOOL visible(const muroplan_seccion *s, const limites_t *w, double *ymin, double *ymax)
{
    // A vertical segment on the window's centre line stands for the section, so the clip can
    // shorten it in height but not reject it for its x.
    double xm = (w->xmin + w->xmax) / 2., x1 = xm, x2 = xm, y1 = s->y1, y2 = s->y2;
    // When the clip gives no segment, the overlap of the two height ranges is taken directly. With
    // a section from 0 to 3 and a window from 1 to 5 the visible part is 1 to 3; its height 2
    // differs from 3, so the section counts as cut.
    if (!muroplan_recorta_segmento(&x1, &y1, &x2, &y2, w)) {
        y1 = std::max(s->y1, w->ymin);
        y2 = std::min(s->y2, w->ymax);
    }
    *ymin = std::min(y1, y2);
    *ymax = std::max(y1, y2);
    ASERTO(*ymax > *ymin);
    ASERTO(ES_MENOR_IGUAL(*ymax - *ymin, s->y2 - s->y1));
    return SON_IGUALES(*ymax - *ymin, s->y2 - s->y1);
}

static void capa(vplan_salida_t *salida, opcCapa_t *c, BYTE pluma)
{
    // The pen is set after the layer, so the pen asked for here is the last one set.
    dcpcapa_activa_capa(salida, c);
    vplan_pon_pluma(salida, pluma);
}

// ---------------------------------------------------------------------------
// Outline
// ---------------------------------------------------------------------------

// The joint line at y from face to face with its key.
static void llave(vplan_salida_t *salida, double aI, double aD, double y, double s)
{
    // c is the middle between the faces -aI and aD. The key is 2 l wide, the smaller of half the
    // wall's thickness and 0.1 m, so it cannot outgrow a thin wall. With aI = aD = 0.15, l is
    // 0.05: 0.10 m wide at the joint, 0.08 m at its bottom and 0.06 m deep.
    const double c = (aD - aI) / 2., l = std::min((aI + aD) / 2., 0.1 * s) / 2., p = 0.06 * s;
    vplan_linea(salida, -aI, y, c - l, y);
    vplan_linea(salida, c + l, y, aD, y);
    vplan_linea(salida, c - l, y, c - 0.8 * l, y - p);
    vplan_linea(salida, c - 0.8 * l, y - p, c + 0.8 * l, y - p);
    vplan_linea(salida, c + 0.8 * l, y - p, c + l, y);
}

// The junction between the previous widths (bI, bD, top yP) and the current
// ones (aI, aD, bottom yC); all scaled.  arriba: the closing line at the
// window's top instead of a joint key.
static void junta(vplan_salida_t *salida, const datos_muros *d, uint32_t j, double bI, double bD, double aI,
                  double aD, double yP, double yC, double s, BOOL arriba)
{
    // Entry j is the slab under section j; entry n, one past the last section, is the slab on top
    // of the wall.
    const uint16_t k = ush(d->tipos_forjado, j);
    for (int lado = 0; lado < 2; lado++) {   // 0 right, 1 left
        const double sg = lado == 0 ? 1. : -1.;
        // Working with positive widths and the sign sg lets one body draw both sides; otro is the
        // previous width on the opposite side.
        const double b = lado == 0 ? bD : bI, a = lado == 0 ? aD : aI, otro = lado == 0 ? bI : bD;
        const BOOL forjado = lado == 0 ? (k == FORJADO_DERECHA || k == FORJADO_AMBOS)
                                       : (k == FORJADO_IZQUIERDA || k == FORJADO_AMBOS);
        if (forjado) {
            double yb, yt;
            cotas_forjado(lado == 0 ? d->cotas_forjado_der : d->cotas_forjado_izq, j, &yb, &yt);
            yb *= s;
            yt *= s;
            // The slab stub reaches one wall thickness beyond the previous face: with b = otro =
            // 0.15 it runs from 0.15 to 0.45.
            const double xf = sg * (2. * b + otro);
            vplan_rayado_rectangulo(salida, std::min(sg * b, xf), std::max(sg * b, xf), yb, yt, 0.002);
            // The slab's lower edge starts at the face of the floor below and its upper edge at
            // the face of the floor above, so a change of width is hidden inside the slab. The two
            // wall lines that follow close the gaps up to the slab's levels.
            vplan_linea(salida, sg * b, yb, xf, yb);
            vplan_linea(salida, sg * a, yt, xf, yt);
            vplan_linea(salida, sg * b, yP, sg * b, yb);
            vplan_linea(salida, sg * a, yt, sg * a, yC);
        } else {
            vplan_linea(salida, sg * b, yP, sg * b, yC);
            // Without a slab the lower face runs up to the joint, and a change of width shows
            // there as a horizontal step.
            if (!SON_IGUALES(b, a)) vplan_linea(salida, sg * b, yC, sg * a, yC);
        }
    }
    if (arriba)
        vplan_linea(salida, -aI, yC, aD, yC);
    else
        llave(salida, aI, aD, yC, s);
}

static void cimentacion(vplan_salida_t *salida, datos_muros *d, double aI, double aD, double ymin, double s,
                        double divEscala)
{
    // Elements 0 and 1 are the projections beyond the right and left faces, element 2 the depth;
    // the footing hangs down from ymin.
    const double tD = d->cimentacion[0] * s, tI = d->cimentacion[1] * s, h = d->cimentacion[2] * s;
    const double xl = -(aI + tI), xr = aD + tD, yb = ymin - h;
    if (d->con_cimentacion && d->con_zapata) {
        // The top edge is drawn in two pieces, one on either side of the wall. Between the faces
        // the joint line with its key takes its place.
        vplan_linea(salida, -aI, ymin, xl, ymin);
        vplan_linea(salida, aD, ymin, xr, ymin);
        vplan_linea(salida, xl, ymin, xl, yb);
        llave(salida, aI, aD, ymin, s);
        vplan_linea(salida, xl, yb, xr, yb);
        vplan_linea(salida, xr, yb, xr, ymin);
        // dimensions in model metres
        capa(salida, d->capa_textos, 1);
        const double alto = 0.7 * d->altura_texto, ancho = alto / 2.;
        const int32_t esc = (int32_t)std::lround(divEscala);
        // The dimension calls scale by themselves, so the scaled positions are taken back to model
        // lengths first; passing xl or yb directly would scale them twice.
        const double Xl = xl * divEscala, Xr = xr * divEscala, Yb = yb * divEscala, Ym = ymin * divEscala;
        const double XI = -aI * divEscala, XD = aD * divEscala;
        // A projection of practically zero gets no dimension of its own. The wall's thickness and
        // the total width are dimensioned in either case.
        if (d->cimentacion[1] > DEFMATH_TOLERANCIA)
            vplan_acota_segmento_simple(salida, Xl, Yb, XI, Yb, 1, 0.004, alto, ancho, 1, 0, alto / 2., alto / 3.,
                                        esc, POS_CENTRO);
        vplan_acota_segmento_simple(salida, XI, Yb, XD, Yb, 1, 0.004, alto, ancho, 1, 0, alto / 2., alto / 3., esc,
                                    POS_CENTRO);
        if (d->cimentacion[0] > DEFMATH_TOLERANCIA)
            vplan_acota_segmento_simple(salida, XD, Yb, Xr, Yb, 1, 0.004, alto, ancho, 1, 0, alto / 2., alto / 3.,
                                        esc, POS_CENTRO);
        vplan_acota_segmento_simple(salida, Xl, Yb, Xr, Yb, 1, 0.008, alto, ancho, 1, 0, alto / 2., alto / 3., esc,
                                    POS_CENTRO);
        vplan_acota_segmento_simple(salida, Xr, Yb, Xr, Ym, 1, 0.004, alto, ancho, 1, 0, alto / 2., alto / 3., esc,
                                    POS_CENTRO);
        // The caller goes on drawing outline lines, so the contour layer has to be active again
        // here.
        capa(salida, d->capa_contorno, d->pluma_contorno);
    } else if (d->con_cimentacion) {
        // A foundation without a footing is shown as a hatched block with a catalog text under it,
        // and without dimensions.
        vplan_rayado_rectangulo(salida, xl, xr, yb, ymin, 0.002);
        vplan_rectangulo(salida, xl, yb, xr, ymin);
        vplan_texto(salida, msg_texto(CATALOGO_MUROSOT, 20), (xl + xr) / 2., yb, 8, d->altura_texto,
                    d->altura_texto / 2., 1., 0., 0);
    } else {
        // the ground line
        vplan_linea_con_trazos(salida, -1.6 * aI, ymin, 1.6 * aD, ymin, 0.002, 0.002);
    }
}

void dibalzmu_contorno_secciones(const array_t *secciones, datos_muros *d, vplan_salida_t *salida, double divEscala,
                                 const limites_t *w)
{
    ASERTO_PUNTERO(secciones);
    ASERTO_PUNTERO(d);
    ASERTO(divEscala);
    if (secciones == NULL || d == NULL || divEscala == 0. || w == NULL) return;
    ASERTO(d->mostrar_contorno == CIERTO);
    // Multiplying a model length by s gives the drawn length: at a divisor of 50, 3 m become 0.06.
    const double s = 1. / divEscala;
    const uint32_t n = arr_GetNumElementos(secciones);
    double bI = 0., bD = 0., yP = 0.;
    BOOL ultima_completa = FALSO;
    for (uint32_t i = 0; i < n; i++) {
        double ymin, ymax;
        const BOOL completa = visible(sec(secciones, i), w, &ymin, &ymax);
        // Sections follow one another in height, so the window can cut just the first and the
        // last; a cut one in between means that the list and the window disagree.
        ASERTO(completa || i == 0 || i == n - 1);
        const double aI = dbl(d->anchos_izq, i) * s, aD = dbl(d->anchos_der, i) * s;
        if (completa) {
            capa(salida, d->capa_textos, 1);
            // The thickness is dimensioned at 0.6 of the height, in model coordinates. This must
            // come before ymin and ymax are scaled below.
            vplan_cota_exterior(salida, 0., ymin + 0.6 * (ymax - ymin), dbl(d->anchos_izq, i), dbl(d->anchos_der, i),
                                (int32_t)std::lround(divEscala), 0.008, 1., 0., d->altura_texto,
                                d->altura_texto / 2., 0, MUROPLAN_TIPO_LONGITUD);
            capa(salida, d->capa_contorno, d->pluma_contorno);
        }
        ymin *= s;
        ymax *= s;
        vplan_linea_vertical(salida, -aI, ymin, ymax);
        vplan_linea_vertical(salida, aD, ymin, ymax);
        // The joint is drawn from the upper section's turn, since it needs the widths on both
        // sides of it. yP to ymin is the gap the slab fills.
        if (i > 0) junta(salida, d, i, bI, bD, aI, aD, yP, ymin, s, FALSO);
        // The foundation appears only if the lowest section is whole; if the window cuts it, a
        // break line takes its place.
        if (i == 0 && completa) cimentacion(salida, d, aI, aD, ymin, s, divEscala);
        const double z = (aI + aD) / 4.;
        if (!completa && i == 0) vplan_linea_de_rotura(salida, -aI, ymin, aD, ymin, 0., 0.5, z, z);
        if (!completa && i == n - 1 && n > 0) vplan_linea_de_rotura(salida, -aI, ymax, aD, ymax, 0., 0.5, z, z);
        bI = aI;
        bD = aD;
        yP = ymax;
        ultima_completa = completa;
    }
    // Above a whole last section there may be height left in the window, such as 3.0 to 3.3 with a
    // roof slab. It is drawn as a joint with equal widths on both sides and a plain closing line.
    // With no height left the closing line is enough, and a cut section already has its break
    // line.
    if (n > 0 && ultima_completa && yP < w->ymax * s)
        junta(salida, d, n, bI, bD, bI, bD, yP, w->ymax * s, s, CIERTO);
    else if (n > 0 && ultima_completa)
        vplan_linea(salida, -bI, yP, bD, yP);
}

// ---------------------------------------------------------------------------
// Reinforcement
// ---------------------------------------------------------------------------

typedef struct {
    // The values shared by the bar helpers during one pass. The record is filled by position in
    // dibalzmu_armado, so the order of the fields matters.
    datos_muros *d;
    vplan_salida_t *salida;
    // s is the scale, t the scaled radius of a bar dot (0.013 m), x0 the drawn position of the
    // wall's axis, c0 the scaled cover and H the text height. t also serves as the unit for
    // keeping neighbouring bars apart.
    double s, t, x0, c0, H;
    BOOL seccion;
} dibujo_t;

// The label of a bar kind of section i, with one or two leader points.
static void rotulo(const dibujo_t *g, uint16_t tipo, uint32_t i, double x, double y, uint32_t n, const double *px,
                   const double *py, BOOL izquierda)
{
    // the crown's bars are measured over the last floor's window
    const uint32_t nl = g->d->longitudes != NULL ? arr_GetNumElementos(g->d->longitudes) : 0;
    const double L = dbl(g->d->longitudes, tipo == BARRA_MURO_CORONACION && nl > 0 ? nl - 1 : i);
    barra_muro b;
    // A bar kind for which the record gives no data gets no label, and the active layer is left as
    // it was.
    if (!muroplan_datos_barra(g->d, tipo, i, L, &b)) return;
    ASERTO(n == 1 || n == 2);
    // px and py must hold n points. The clamp keeps the loop below within one or two of them even
    // where the assertion does not stop the program.
    n = std::clamp<uint32_t>(n, 1, 2);
    // USHRT_MAX means that no position number is known; it stays so when numbering is off or the
    // bar is not in the position list.
    uint16_t numero = USHRT_MAX;
    if (g->d->con_posiciones) {
        const BOOL encontrado = muroplan_busca_posicion(g->d->posiciones, b.diametro, b.acero, b.longitud, &numero,
                                                        b.patilla1, b.patilla2, b.horizontal);
        ASERTO(encontrado == CIERTO);
        if (!encontrado) numero = USHRT_MAX;
    }
    const serie_diametros_t *serie = b.acero >= 0 ? dmater_serie_diametros_acero((uint16_t)b.acero) : NULL;
    const char *nombre = serie != NULL && b.diametro >= 0 ? dmater_nombre_diametro(serie, (uint16_t)b.diametro) : "";
    char texto[TAM_ROTULO];
    // The count is capped at 65534, which keeps the cast from wrapping and stays clear of
    // USHRT_MAX. The length given is the developed one: 3.00 m with hooks of 0.20 and 0.15 is
    // labelled 3.35. A lap of practically zero is passed as DBL_MAX instead of as a length.
    opcdib_rotulo(texto, TAM_ROTULO, NULL, USHRT_MAX, (uint16_t)std::min<uint32_t>(b.cantidad, USHRT_MAX - 1),
                  nombre, numero, CIERTO, b.longitud + b.patilla1 + b.patilla2,
                  b.solape < DEFMATH_TOLERANCIA ? DBL_MAX : b.solape, 1, 0, DBL_MAX, 0, 0);
    if (b.horizontal) {
        const size_t usado = strlen(texto);
        // The suffix for horizontal bars is added while there is room for at least one more
        // character; a longer one is cut at the end of the buffer.
        if (usado + 1 < sizeof texto) snprintf(texto + usado, sizeof texto - usado, " %s", msg_texto(CATALOGO_MUROSOT, 22));
    }
    capa(g->salida, g->d->capa_cotas, 1);
    array_t *puntos = arr_Crear(0, elem_PUNTO2D, 0);
    for (uint32_t j = 0; j < n; j++) arr_AnyadirPunto2D(puntos, px[j], py[j]);
    const double alto = g->H, ancho = g->H / 2.;
    double l = 0.;
    // The text starts at xt and runs to the right, so a label on the left needs its own width to
    // end 0.01 short of x. With l = 0.05 it starts at x - 0.06.
    vfont_longitud_texto(texto, alto, ancho, 0, &l);
    const double xt = izquierda ? x - 0.01 - l : x + 0.01;
    vplan_texto_con_guias(g->salida, xt, y, n, puntos, texto, alto, ancho, 0, !izquierda, CIERTO);
    arr_Destruir(puntos);
    capa(g->salida, g->d->capa_armado, g->d->pluma_armado);
}

// The horizontal bars of one face as dots; the height of the vertical label.
static double puntos_horizontales(const dibujo_t *g, uint32_t i, BOOL izquierda, double xbarra, double ybot,
                                  double ytop, double alto_visible, double alto_cuenta, BOOL completa,
                                  double ysolape)
{
    const datos_muros *d = g->d;
    const uint16_t diam = ush(izquierda ? d->arr_diametro_horiz_izq : d->arr_diametro_horiz_der, i);
    const double sep = dbl(izquierda ? d->arr_separacion_horiz_izq : d->arr_separacion_horiz_der, i);
    // The count comes from alto_cuenta, the model height of the whole section, not from the
    // visible part, so cutting the view does not change the label or the spacing.
    const uint16_t n = muroplan_numero_barras(diam, d->acero_horizontal, alto_cuenta, sep);
    ASERTO(n > 1);
    const double t = g->t;
    // The first dot is t above the bottom and the last t below the top of the counted height.
    // Unscaled, 3 m with 16 bars gives (3 - 0.026) / 15 = 0.198 m.
    double paso = (alto_cuenta * g->s - 2. * t) / (double)(n - 1);
    uint32_t n_rotulo = n;
    // With fewer than three bars the spacing above is unusable (one bar divides by zero), so nine
    // dots over eight equal spaces are drawn instead.
    if (n < 3) {
        paso = (alto_cuenta * g->s - 2. * t) / 8.;
        n_rotulo = 9;
    }
    // Written as a negation so that a spacing that is not a number also ends here.
    if (!(paso > 0.)) return ybot;
    const double x = izquierda ? xbarra + t : xbarra - t;
    // Rounding up counts the dots whose centres fall inside the visible height. In the 3 m example
    // all 16 are drawn; if 1.5 m is visible, 1.487 / 0.198 = 7.5 gives 8, the last one at 1.40 m.
    const int dibujo = std::clamp(redondea_arriba_int((alto_visible - t) / paso), 0, (int)n_rotulo);
    for (int j = 0; j < dibujo; j++) vplan_circulo(g->salida, x, ybot + t + j * paso, t);
    if (completa && dibujo > 0) {
        // The label goes midway between the top of the laps and the point at 0.6 of the height
        // where the outline puts the thickness. For 0 to 3 m and laps up to 0.5 that is 1.15 m,
        // nearest to dot 6.
        const double medio = (ybot + 0.6 * (ytop - ybot) + ysolape) / 2.;
        int j = std::clamp((int)std::lround((medio - ybot - t) / paso), 0, dibujo - 1);
        // Dot 0 is passed over when there is another one, so that a lower neighbour exists for the
        // second leader; dot 6 is paired with dot 5.
        if (dibujo > 1 && ybot + t + j * paso < ybot + t + paso) j = 1;
        double px[2] = {x, x}, py[2] = {ybot + t + j * paso, ybot + t + (j > 0 ? j - 1 : j) * paso};
        const uint32_t np = n >= 3 && j > 0 ? 2 : 1;
        rotulo(g, izquierda ? BARRA_MURO_HORIZ_IZQ : BARRA_MURO_HORIZ_DER, i, x, py[0], np, px, py, izquierda);
    }
    // Returns a height half a spacing below the dot at 7/8 of the count, so the vertical bar's
    // leader lands between two dots. The division is whole: 16 dots give 14, hence halfway between
    // dots 13 and 14, about 2.69 m in the example.
    return ybot + t + (double)(7 * n_rotulo / 8) * paso - paso / 2.;
}

static void solape_texto(const dibujo_t *g, double x1, double x2, double y, double longitud)
{
    // x1, x2 and y are drawn positions, but longitud is a model length. The text made from it
    // belongs to this function and is freed below.
    char *t = vcota_texto_longitud(longitud, MUROPLAN_TIPO_LONGITUD);
    const double alto = 0.7 * g->H;
    capa(g->salida, g->d->capa_cotas, 1);
    vplan_texto(g->salida, t, (x1 + x2) / 2., y - 0.2 * alto, 8, alto, alto / 2., 1., 0., 0);
    cad_libera(t);
    capa(g->salida, g->d->capa_armado, g->d->pluma_armado);
}

// A bar segment with its dimension beside it (lado 0 right of the way from
// the first point, 1 left), the real length as text.
static void segmento_acotado(const dibujo_t *g, double x1, double y1, double x2, double y2, int16_t lado,
                             double divEscala)
{
    vplan_linea(g->salida, x1, y1, x2, y2);
    // A segment of no length gets no dimension. The return comes before the layer is changed, so
    // there is nothing to put back.
    if (std::fabs(x2 - x1) + std::fabs(y2 - y1) <= 0.) return;
    const double alto = 0.7 * g->H;
    capa(g->salida, g->d->capa_cotas, 1);
    // The ends go back to model coordinates because the dimension call applies the divisor itself.
    vplan_acota_segmento_simple(g->salida, x1 * divEscala, y1 * divEscala, x2 * divEscala, y2 * divEscala, lado,
                                alto, alto, alto / 2., 1, 0, alto / 2., alto / 3., (int32_t)std::lround(divEscala),
                                POS_CENTRO);
    capa(g->salida, g->d->capa_armado, g->d->pluma_armado);
}

void dibalzmu_armado(const array_t *secciones, datos_muros *d, vplan_salida_t *salida, double divEscala,
                     const limites_t *w, BOOL modo_seccion)
{
    ASERTO_PUNTERO(secciones);
    ASERTO_PUNTERO(d);
    ASERTO(divEscala);
    if (secciones == NULL || d == NULL || divEscala == 0. || w == NULL) return;
    if (modo_seccion)
        ASERTO(d->mostrar_armados == CIERTO);
    else
        ASERTO(d->mostrar_alzado_armados == CIERTO);
    const uint32_t n = arr_GetNumElementos(secciones);
    ASERTO(n);
    if (n == 0) return;
    dibujo_t g = {d, salida, 1. / divEscala, 0.013 / divEscala, 0., d->recubrimiento[0] / divEscala,
                  d->altura_texto_armado, modo_seccion};
    // In section the wall's axis is at 0; in elevation the bars are drawn at the place along the
    // wall where the cut is taken.
    g.x0 = modo_seccion ? 0. : d->x_corte * g.s;
    const double s = g.s, t = g.t, c0 = g.c0;
    // The crown is drawn only when the view's last floor is also the wall's last one.
    const BOOL hasta_arriba = d->planta_fin == d->planta_fin_muro;
    capa(salida, d->capa_armado, d->pluma_armado);
    double pI = 0., pD = 0., yP = 0.;
    for (uint32_t i = 0; i < n; i++) {
        const muroplan_seccion *sc = sec(secciones, i);
        double ymin, ymax;
        const BOOL completa = visible(sc, w, &ymin, &ymax);
        ymin *= s;
        ymax *= s;
        const double aI = dbl(d->anchos_izq, i) * s, aD = dbl(d->anchos_der, i) * s;
        // Index i + 1 is the slab above this section, the counterpart of index i used for the
        // joint under it.
        const uint16_t k = ush(d->tipos_forjado, i + 1);
        const BOOL ultima = i + 1 == n;
        // Below another floor the bars stop 1.5 t short of the joint, and the next turn draws the
        // link across it. At the top of a wall without a slab they stop one wall thickness short,
        // which leaves the height for the crown drawn at the end.
        double ytop = ultima ? ymax - (hasta_arriba && k == FORJADO_NINGUNO ? aI + aD : 0.) : ymax - 1.5 * t;
        const double alto_cuenta = (sc->y2 - sc->y1) - (ultima ? 0. : 1.5 * 0.013);
        double xL = g.x0 - aI + c0, xR = g.x0 + aD - c0;
        const BOOL marca_abajo = i > 0 && bol(d->marcas_planta, i - 1);
        if (marca_abajo) {
            // lapped from below: the bars stand inside those they lap, never past the middle
            const double medio = (xL + xR) / 2.;
            // medio is taken before either bar moves. With faces at 0.15 and a cover of 0.03 the
            // bars go from 0.12 to 0.081 off the axis; in a wall with faces at 0.05 both would
            // cross the axis and are held on it.
            xL = std::min(xL + 3. * t, medio);
            xR = std::max(xR - 3. * t, medio);
        }
        double ysolape = ymin;
        // bottom end
        if (i > 0) {
            const BOOL marca = bol(d->marcas_planta, i - 1);
            double ysol = 0.;
            for (int lado = 0; lado < 2; lado++) {
                const BOOL izq = lado == 1;
                const double xp = izq ? pI : pD, xc = izq ? xL : xR;
                // Continuous bars are joined by one line from the previous top to the current
                // bottom, slanted when the wall changes width.
                if (muroplan_barras_continuas(d, i - 1, izq)) {
                    vplan_linea(salida, xp, yP, xc, ymin);
                } else if (marca) {
                    barra_muro b;
                    muroplan_datos_barra(d, izq ? BARRA_MURO_SOLAPE_IZQ : BARRA_MURO_SOLAPE_DER, i - 1,
                                         dbl(d->longitudes, i - 1), &b);
                    const double sol = b.solape * s, dentro = izq ? 1. : -1.;
                    // The lower floor's bar goes on up to one cover below the joint and turns
                    // inwards there.
                    vplan_linea(salida, xp, yP, xp, ymin - c0);
                    // The bend stops one cover short of the opposite bar. The text under it is
                    // therefore worked out from the length drawn, which can be less than the lap
                    // in the record.
                    const double xfin = izq ? std::min(xp + sol, xR - c0) : std::max(xp - sol, xL + c0);
                    vplan_linea(salida, xp, ymin - c0, xfin, ymin - c0);
                    solape_texto(&g, xp, xfin, ymin - c0, std::fabs(xfin - xp) * divEscala);
                    // The separate lap bar is drawn below the joint with half of its length and a
                    // foot turned inwards; its part above the joint is added after both sides are
                    // done.
                    const double ybaja = ymin - b.longitud * s / 2.;
                    vplan_linea(salida, xc, ymin, xc, ybaja);
                    const double xcruz = xc + dentro * b.patilla1 * s;
                    vplan_linea(salida, xc, ybaja, xcruz, ybaja);
                    solape_texto(&g, xc, xcruz, ybaja, b.patilla1);
                    if (modo_seccion) {
                        double px[1] = {xc}, py[1] = {ymin - (ymin - ybaja) * 2. / 3.};
                        rotulo(&g, izq ? BARRA_MURO_SOLAPE_IZQ : BARRA_MURO_SOLAPE_DER, i - 1, xc, py[0], 1, px,
                               py, izq);
                    }
                    ysol = std::max(ysol, b.solape * s);
                } else {
                    // Bars neither continuous nor marked are linked by the same straight line, so
                    // the drawing shows no gap at the joint.
                    vplan_linea(salida, xp, yP, xc, ymin);
                }
            }
            if (marca) {
                // the current bars' laps over the lower floor's bars, in this floor's concrete
                double l[2] = {0., 0.};
                for (int lado = 0; lado < 2; lado++) {
                    const uint16_t diam = ush(lado == 0 ? d->arr_diametro_vert_der : d->arr_diametro_vert_izq, i - 1);
                    // The lap length comes in centimetres, hence the division by 100 before
                    // scaling. It combines the concrete of this floor with the bar diameter of the
                    // floor below.
                    l[lado] = dmater_long_solape(d->acero_vertical, ush(d->hormigones, i), diam, d->con_sismo != 0) /
                              100. * s;
                }
                segmento_acotado(&g, xL, ymin, xL, ymin + l[1], 1, divEscala);
                segmento_acotado(&g, xR, ymin, xR, ymin + l[0], 0, divEscala);
                // This replaces the value gathered in the loop above: what matters from here on is
                // how far the laps reach into the current floor. Labels higher up use ysolape to
                // stay clear of them.
                ysol = std::max(l[0], l[1]);
            }
            ysolape = ymin + ysol;
        } else if (completa && d->con_cimentacion) {
            const double tD = d->cimentacion[0] * s, tI = d->cimentacion[1] * s, h = d->cimentacion[2] * s;
            const double rb = d->recubrimiento_cimentacion[2] * s, rf = d->recubrimiento_cimentacion[0] * s;
            // yb is the underside of the footing raised by its bottom cover; the footing's bars
            // are measured from it. xl and xr are its edges about the axis x0.
            const double yb = ymin - h + rb, xl = g.x0 - (aI + tI), xr = g.x0 + aD + tD;
            if (d->con_zapata && d->con_armado_zapata) {
                if (modo_seccion) {
                    vplan_linea(salida, xl + rf, yb, xr - rf, yb);
                    segmento_acotado(&g, xl + rf, yb, xl + rf, yb + d->patilla1_zapata * s, 1, divEscala);
                    segmento_acotado(&g, xr - rf, yb, xr - rf, yb + d->patilla2_zapata * s, 0, divEscala);
                    barra_muro b;
                    muroplan_datos_barra(d, BARRA_MURO_ZAPATA_LONG, 0, dbl(d->longitudes, 0), &b);
                    const uint32_t nb = b.cantidad;
                    for (uint32_t j = 0; j < nb; j++) {
                        // The dots are spread between the side covers with their edges inside
                        // them. A 1.2 m footing with 0.05 cover and 5 bars has them from -0.537 to
                        // 0.537, every 0.2685 m; a single bar goes to the middle and avoids the
                        // division by zero.
                        const double x = nb > 1 ? xl + rf + t + j * (xr - xl - 2. * rf - 2. * t) / (double)(nb - 1)
                                                : (xl + xr) / 2.;
                        vplan_circulo(salida, x, yb + t, t);
                    }
                    if (nb > 0) {
                        double px[2] = {xl + rf + t, xr - rf - t}, py[2] = {yb + t, yb + t};
                        rotulo(&g, BARRA_MURO_ZAPATA_LONG, 0, xr, yb + h / 2., nb > 1 ? 2 : 1, px, py, FALSO);
                    }
                    double px[1] = {(xl + xr) / 2.}, py[1] = {yb};
                    rotulo(&g, BARRA_MURO_ZAPATA_TRANS, 0, xr, yb - h / 4., 1, px, py, FALSO);
                } else {
                    // In elevation the longitudinal bar is seen along its length, so it spans the
                    // window instead of the footing's width, with ends of 0.2 m turned up.
                    const double xa = w->xmin * s + rf, xb = w->xmax * s - rf;
                    vplan_linea(salida, xa, yb, xb, yb);
                    vplan_linea(salida, xa, yb, xa, yb + 0.2 * s);
                    vplan_linea(salida, xb, yb, xb, yb + 0.2 * s);
                    double px[1] = {xa + 0.1 * (xb - xa)}, py[1] = {yb};
                    rotulo(&g, BARRA_MURO_ZAPATA_LONG, 0, px[0], yb - h / 4., 1, px, py, FALSO);
                }
            } else if (d->con_zapata) {
                vplan_texto(salida, msg_texto(CATALOGO_MUROSOT, 21), (xl + xr) / 2.,
                            ymin - h - (modo_seccion ? 0.01 : 0.), 8, d->altura_texto_armado,
                            d->altura_texto_armado / 2., 1., 0., 0);
            }
            // starter bars
            double sol = 0.;
            for (int lado = 0; lado < 2; lado++) {
                const BOOL izq = lado == 1;
                const uint16_t tipo = izq ? BARRA_MURO_ESPERA_IZQ : BARRA_MURO_ESPERA_DER;
                barra_muro b;
                muroplan_datos_barra(d, tipo, 0, dbl(d->longitudes, 0), &b);
                // The starter bars stand 2 t inside the face bars, so the two show as separate
                // lines along the lap.
                const double x = izq ? xL + 2. * t : xR - 2. * t;
                const BOOL corto_izq = !ES_MAYOR_IGUAL(d->cimentacion[1], 0.2);
                const BOOL corto_der = !ES_MAYOR_IGUAL(d->cimentacion[0], 0.2);
                double ypie = yb + 3. * t;
                // When a foot turns inwards the two feet cross, so one bar is raised by t: the
                // right one if the left projection is short, the left one if just the right is.
                // With both projections of 0.2 m or more the feet point apart and stay level.
                if ((!izq && corto_izq) || (izq && !corto_izq && corto_der)) ypie += t;
                const BOOL fuera = !ES_MAYOR_IGUAL(izq ? d->cimentacion[1] : d->cimentacion[0], 0.2) ? FALSO : CIERTO;
                // A foot points outwards where the footing projects at least 0.2 m on its side,
                // and inwards otherwise. With no projection on the left, the left foot points
                // right.
                const double sentido = (izq ? -1. : 1.) * (fuera ? 1. : -1.);
                vplan_linea(salida, x, ymin, x, ypie);
                segmento_acotado(&g, x, ymin, x, ymin + b.solape * s, izq ? 1 : 0, divEscala);
                vplan_linea(salida, x, ypie, x + sentido * 0.2 * s, ypie);
                sol = std::max(sol, b.solape * s);
                // In section the right label is raised by h / 3: for a depth of 0.6 m it sits 0.05
                // m above the top of the footing, while the left one stays 0.15 m below it.
                double px[1] = {x}, py[1] = {ymin - h / 4. + (!izq && modo_seccion ? h / 3. : 0.)};
                rotulo(&g, tipo, 0, x, py[0], 1, px, py, izq);
            }
            ysolape = ymin + sol;
        }
        // face bars
        vplan_linea(salida, xL, ymin, xL, ytop);
        vplan_linea(salida, xR, ymin, xR, ytop);
        double yrI = (ymin + ytop) / 2., yrD = yrI;
        if (modo_seccion) {
            // The dots come before the vertical bars' labels because the heights returned here
            // place those labels between two dots; in elevation the middle of the bar is used.
            yrI = puntos_horizontales(&g, i, CIERTO, xL, ymin, ytop, ymax - ymin, alto_cuenta, completa, ysolape);
            yrD = puntos_horizontales(&g, i, FALSO, xR, ymin, ytop, ymax - ymin, alto_cuenta, completa, ysolape);
        }
        if (completa) {
            double px[1] = {xL}, py[1] = {yrI};
            rotulo(&g, BARRA_MURO_VERT_IZQ, i, xL, yrI, 1, px, py, CIERTO);
            px[0] = xR;
            py[0] = yrD;
            rotulo(&g, BARRA_MURO_VERT_DER, i, xR, yrD, 1, px, py, FALSO);
            if (d->marcar_recubrimientos && d->mostrar_contorno && modo_seccion) {
                capa(salida, d->capa_cotas, 1);
                const double y6 = ymin + 0.6 * (ymax - ymin);
                for (int j = 2; j <= 3; j++) {
                    // Two rows of cover dimensions go 2/5 and 3/5 of the way from the thickness
                    // dimension to the label of the left bar. With those at 1.8 and 2.69 m, the
                    // rows are at 2.16 and 2.33 m.
                    const double y = y6 - (y6 - yrI) * j / 5.;
                    // The dimension is centred half a cover inside the face and extends half a
                    // cover to either side, so it measures exactly from the face to the bar line.
                    vplan_cota_exterior(salida, (-aI + c0 / 2.) * divEscala, y * divEscala, d->recubrimiento[0] / 2.,
                                        d->recubrimiento[0] / 2., (int32_t)std::lround(divEscala), 0.004, 1., 0.,
                                        0.7 * g.H, 0.35 * g.H, 1, MUROPLAN_TIPO_LONGITUD);
                    vplan_cota_exterior(salida, (aD - c0 / 2.) * divEscala, y * divEscala, d->recubrimiento[0] / 2.,
                                        d->recubrimiento[0] / 2., (int32_t)std::lround(divEscala), 0.004, 1., 0.,
                                        0.7 * g.H, 0.35 * g.H, 0, MUROPLAN_TIPO_LONGITUD);
                }
                capa(salida, d->capa_armado, d->pluma_armado);
            }
        }
        if (modo_seccion && completa) {
            // the tie sketch and its block
            const double xs = aD + 0.05, ys = ytop - (ytop - ymin) / 4.;
            vplan_linea(salida, xs, ys, xs, ys - 0.3 * s);
            vplan_linea(salida, xs + 0.4 * s, ys, xs + 0.4 * s, ys - 0.3 * s);
            vplan_circulo(salida, xs + 0.03 * s, ys - 0.15 * s, 0.03 * s);
            vplan_circulo(salida, xs + 0.37 * s, ys - 0.15 * s, 0.03 * s);
            vplan_rectangulo(salida, xs, ys - 0.3 * s, xs + 0.4 * s, ys);
            const uint16_t ramas = ush(d->arr_num_ramas_trans, i);
            array_t *lineas = arr_Crear(0, elem_CADENA, 0);
            char l[256];
            uint16_t numero = 0;
            BOOL con_numero = FALSO;
            // A floor without tie legs has no tie bar to look up; its heading is then written
            // without a position number.
            if (d->con_posiciones && ramas != 0) {
                barra_muro b;
                muroplan_datos_barra(d, BARRA_MURO_TRANSVERSAL, i, dbl(d->longitudes, i), &b);
                con_numero = muroplan_busca_posicion(d->posiciones, b.diametro, b.acero, b.longitud, &numero,
                                                     b.patilla1, b.patilla2, b.horizontal);
                ASERTO(con_numero);
            }
            const char *ref = d->referencia != NULL ? d->referencia : "";
            if (con_numero)
                snprintf(l, sizeof l, "P(%d) %s %s %s %lu", (int)numero, msg_texto(CATALOGO_MUROSOT, 9), ref,
                         msg_texto(CATALOGO_MUROSOT, 10), (unsigned long)(i + 1));
            else
                snprintf(l, sizeof l, "%s %s %s %lu", msg_texto(CATALOGO_MUROSOT, 9), ref,
                         msg_texto(CATALOGO_MUROSOT, 10), (unsigned long)(i + 1));
            arr_AnyadirCADENA(lineas, l);
            arr_AnyadirCADENA(lineas, msg_texto(CATALOGO_MUROSOT, 11));
            snprintf(l, sizeof l, " - %s: %d", msg_texto(CATALOGO_MUROSOT, 12), (int)ramas);
            arr_AnyadirCADENA(lineas, l);
            // With no legs the block ends at the line giving their number, because a diameter or
            // spacing would have no meaning.
            if (ramas != 0) {
                const uint16_t diam = ush(d->arr_diametro_trans, i);
                const serie_diametros_t *serie = dmater_serie_diametros_acero(d->acero_horizontal);
                snprintf(l, sizeof l, " - %s: %s", msg_texto(CATALOGO_MUROSOT, 13),
                         serie != NULL ? dmater_nombre_diametro(serie, diam) : "");
                arr_AnyadirCADENA(lineas, l);
                const char *u = conv_texto_unidad(MUROPLAN_TIPO_LONGITUD);
                // Spacings are stored in metres and printed times 100: 0.25 appears as 25.
                snprintf(l, sizeof l, " - %s: %g %s", msg_texto(CATALOGO_MUROSOT, 14),
                         dbl(d->arr_separacion_vert_trans, i) * 100., u);
                arr_AnyadirCADENA(lineas, l);
                snprintf(l, sizeof l, " - %s: %g %s", msg_texto(CATALOGO_MUROSOT, 15),
                         dbl(d->arr_separacion_horiz_trans, i) * 100., u);
                arr_AnyadirCADENA(lineas, l);
            }
            capa(salida, d->capa_cotas, 1);
            // The block starts 0.002 to the right of the sketch's edge, level with its top.
            vplan_bloque_textos(salida, lineas, aD + 0.052 + 0.4 * s, ys, g.H, g.H / 2., 1., 0., 0, 0, FALSO);
            arr_Destruir(lineas);
            capa(salida, d->capa_armado, d->pluma_armado);
        }
        if (!modo_seccion && completa) {
            // the horizontal bars over the elevation
            const double xa = w->xmin * s + 2. * c0, xb = w->xmax * s - 2. * c0, alto = ytop - ymin;
            const double ys = ytop - 0.05 * alto;
            // The lower bar is placed 4.5 text heights under the upper one, or higher if the laps
            // reach above that, but at least 3 text heights under it so that both labels fit. With
            // ys = 0.055 and H = 0.003 it lies between 0.0415 and 0.046.
            const double yi = std::min(std::max(ysolape + 0.05 * alto, ys - 4.5 * g.H), ys - 3. * g.H);
            vplan_linea(salida, xa, ys, xb, ys);
            vplan_linea(salida, xa, ys, xa, ys - 0.15 * s);
            vplan_linea(salida, xb, ys, xb, ys - 0.15 * s);
            vplan_linea(salida, xa, yi, xb, yi);
            vplan_linea(salida, xa, yi, xa, yi + 0.15 * s);
            vplan_linea(salida, xb, yi, xb, yi + 0.15 * s);
            const double largo = xb - xa, medio = (xa + xb) / 2., xc = d->x_corte * s;
            // The labels go to the side of the cut where more of the window is left, beyond the
            // vertical bars drawn there.
            const BOOL derecha = medio > xc;
            const double xr = derecha ? xc + 0.05 * largo + aD : xc - 0.05 * largo - aI;
            double px[1] = {xr}, py[1] = {ys};
            // This label hangs 3/8 of the gap below the upper bar and the next one stands 1/8
            // above the lower bar. They are half the gap apart, so at least 1.5 text heights.
            rotulo(&g, BARRA_MURO_HORIZ_DER, i, xr, ys - 3. / 8. * (ys - yi), 1, px, py, !derecha);
            py[0] = yi;
            rotulo(&g, BARRA_MURO_HORIZ_IZQ, i, xr, yi + (ys - yi) / 8., 1, px, py, !derecha);
        }
        // Kept for the next floor, whose turn draws the link from these tops to its own bars.
        pI = xL;
        pD = xR;
        yP = ytop;
        if (ultima && hasta_arriba) {
            // the crown
            const double ct = d->recubrimiento[1] * s, yT = w->ymax * s;
            const BOOL sin_derecha = k != FORJADO_DERECHA;
            // The two top bends lie one cover apart in height so that they do not merge into one
            // line. The right bar is the higher one, except when the slab is on the right side
            // alone; then the left one is.
            const double yl = sin_derecha ? yT - 2. * ct : yT - ct, yr = sin_derecha ? yT - ct : yT - 2. * ct;
            barra_muro bl, br;
            muroplan_datos_barra(d, BARRA_MURO_VERT_IZQ, i, dbl(d->longitudes, i), &bl);
            muroplan_datos_barra(d, BARRA_MURO_VERT_DER, i, dbl(d->longitudes, i), &br);
            vplan_linea(salida, xL, ytop, xL, yl);
            vplan_linea(salida, xR, ytop, xR, yr);
            const double ybaja = std::min(yl, yr), yalta = std::max(yl, yr);
            const BOOL izq_baja = yl <= yr;
            // The lower bend is drawn across the whole width between the bars and carries the
            // dimension.
            segmento_acotado(&g, xL, ybaja, xR, ybaja, 1, divEscala);
            const double xsup = izq_baja ? xR : xL, gancho = (izq_baja ? br.patilla1 : bl.patilla1) * s;
            // The higher bar's bend has its own hook length, but is cut off at the opposite bar.
            const double xfin = izq_baja ? std::max(xsup - gancho, xL) : std::min(xsup + gancho, xR);
            vplan_linea(salida, xsup, yalta, xfin, yalta);
            // The upper bend gets a text just when its hook differs from the other one.
            if (!SON_IGUALES(bl.patilla1, br.patilla1))
                solape_texto(&g, xsup, xfin, yalta, std::fabs(xfin - xsup) * divEscala);
            if (modo_seccion) {
                // The crown has two pairs of dots: one 2 t below the lower bend, the other near
                // the top of the face bars, raised by 2 t more when there is a slab. The minimum
                // keeps the second pair from rising above the first when there is little height.
                const double ya = ybaja - 2. * t, yb = std::min(ya, ytop + c0 + (k != FORJADO_NINGUNO ? 2. * t : 0.));
                const double px[4] = {xL + t, xR - t, xL + t, xR - t}, py[4] = {ya, ya, yb, yb};
                for (int j = 0; j < 4; j++) vplan_circulo(salida, px[j], py[j], t);
                // The label has leaders to the upper pair, the first two points of px and py. The
                // index 0 does not choose the length, since rotulo takes the last floor's for this
                // kind of bar.
                rotulo(&g, BARRA_MURO_CORONACION, 0, xR, ya, 2, px, py, FALSO);
            }
        }
    }
}
