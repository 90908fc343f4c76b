// secctram.cpp - the section of a span.  See secctram.h.
#define MODULO_FUENTE "secctram (PORTICOS)"

#include "secctram.h"

#include <cmath>

#include "defmath.h"
#include "obra.h"
#include "p_comun.h"
#include "portdef.h"
#include "portico.h"
#include "pretobra.h"
#include "rectng.h"
#include "tramo.h"
#include "veassert.h"
#include "vigtramo.h"

// It holds one address, which is compared and never read through. Only the last frame is
// remembered, so warnings for frames A, B and A again come three times.
static const struct portico *s_portico_avisado = NULL;   // the frame last warned about flanges

/* --- records --- */

// The heel of a prestressed span at dl, NULL when dl is outside its stretch.
static sec_tacon_t *tacon_en(const struct tramo *t, double dl, double L, double canto, int32_t div,
                             const struct obra_t *obra)
{
    if (t->tipoVigaEx != vig_PRETENSADA || t->taconPretensado == NULL || t->numTaconesPretensados == 0) return NULL;
    ASERTO(t->numTaconesPretensados == 1);
    const struct tacon_pretensado *tp = &t->taconPretensado[0];
    // The end offset counts from the far end of the span: with L = 6.00, an origin dl of 0.10 and
    // an end dl of -0.10, the heel runs from 0.10 to 5.90.
    const double fin = L + tp->despExtremo.dl;
    // The comparisons carry a tolerance, so a cut right at either end of the stretch still shows
    // the heel.
    if (!ES_MAYOR_IGUAL(dl, tp->despOrigen.dl) || !ES_MENOR_IGUAL(dl, fin)) return NULL;
    const double D = fin - tp->despOrigen.dl, s = dl - tp->despOrigen.dl;
    // Equal end values return at once, so a stretch of no length does not divide by zero.
    // Otherwise the value is linear along the stretch: from 0.00 to 0.04 with s = 1.45 and D =
    // 5.80 it gives 0.01.
    auto interpola = [&](double a, double b) {
        if (SON_IGUALES(a, b)) return a;
        ASERTO_TEXTO(D > 0.0, "distancia_total > 0.0");
        return D > 0.0 ? a + (b - a) * s / D : a;
    };
    // Without a job record the sizes stay 0, and the heel is still returned with its offsets. Of
    // the four values only the first two are used.
    uint16_t alma = 0, canto_tacon = 0, descuelgue = 0, sep = 0;
    if (obra != NULL) pretobra_dimensiones_familia(tp->familia, &alma, &canto_tacon, &descuelgue, &sep, (const obra_t *)obra);
    sec_tacon_t *tc = new sec_tacon_t;
    tc->despl_x = interpola(tp->despOrigen.dt, tp->despExtremo.dt) / div;
    // dz is taken from the bottom of the section, while despl_y is measured from its top face,
    // hence the depth subtracted. A dz of 0 in a section 0.50 deep at scale 20 gives -0.025.
    tc->despl_y = (interpola(tp->despOrigen.dz, tp->despExtremo.dz) - canto) / div;
    // Family sizes come in thousandths of a metre: 120 at scale 20 becomes 0.006.
    tc->ancho = alma / 1000.0 / div;
    tc->alto = canto_tacon / 1000.0 / div;
    return tc;
}

// The record belongs to the caller, who frees it with sec_Libera. Its lengths are already divided
// by the scale, so the polygon and dimension functions take them as drawing units.
sec_tramo_t *sec_Crea(const struct portico *portico, uint16_t viga, double dl, int32_t div_escala_secciones,
                      const struct obra_t *obra)
{
    ASERTO((portico) != NULL);
    ASERTO(div_escala_secciones > 0);
    if (portico == NULL || div_escala_secciones <= 0) return NULL;
    const struct tramo *t = vig_tramo_portico(portico, viga);
    ASERTO((t) != NULL);
    if (t == NULL) return NULL;
    const double L = vig_longitud_tramo(portico, viga);
    ASERTO_TEXTO(ES_MAYOR_IGUAL_CERO(dl) && ES_MENOR_IGUAL(dl, L), "ES_MAYOR_IGUAL_CERO(dl) && ES_MENOR_IGUAL(dl, long_tramo)");

    // The section is the one at the span's origin whatever dl is; dl decides only the presence and
    // position of the heel.
    const struct seccion *s = &t->datosTNormal.origen;
    const double e = (double)div_escala_secciones;
    // One depth and one top offset serve both flanges. They come from the left flange if it has
    // any width, otherwise from the right one.
    const struct ala *ala = ES_MAYOR_CERO(s->ala_izq.ancho) ? &s->ala_izq : &s->ala_der;
    sec_tramo_t *sec = new sec_tramo_t{};
    sec->ancho = s->ancho / e;
    sec->canto = s->alto / e;
    sec->anchoAlaIzq = s->ala_izq.ancho / e;
    sec->anchoAlaDer = s->ala_der.ancho / e;
    sec->altoAlas = ala->alto / e;
    sec->enraseArribaAlas = ala->enrase_arriba / e;
    sec->tacon = tacon_en(t, dl, L, s->alto, div_escala_secciones, obra);

    // A negative rest means the flanges reach below the section: depth 0.50, offset 0.25 and
    // flange 0.30 leave -0.05. The record keeps the values as they are, and the warning is not
    // repeated while the same frame is being cut.
    const double b = sec->canto - sec->altoAlas - sec->enraseArribaAlas;
    if (!ES_MAYOR_IGUAL_CERO(b) && portico != s_portico_avisado) {
        s_portico_avisado = portico;
        ASERTO_TEXTO(ES_MAYOR_IGUAL_CERO(b), "ES_MAYOR_IGUAL_CERO(enrase_abajo_alas)");
    }
    return sec;
}

void sec_Libera(sec_tramo_t *sec)
{
    ASERTO((sec) != NULL);
    if (sec == NULL) return;
    delete sec->tacon;
    delete sec;
}

// The lengths compared are already scaled, so the same section made at two scales counts as
// different. Position along the span plays no part except through the heel.
BOOL sec_SonIguales(const sec_tramo_t *sec1, const sec_tramo_t *sec2)
{
    ASERTO((sec1) != NULL);
    ASERTO((sec2) != NULL);
    if (sec1 == NULL || sec2 == NULL) return FALSO;
    if (!SON_IGUALES(sec1->ancho, sec2->ancho) || !SON_IGUALES(sec1->canto, sec2->canto) ||
        !SON_IGUALES(sec1->anchoAlaIzq, sec2->anchoAlaIzq) || !SON_IGUALES(sec1->anchoAlaDer, sec2->anchoAlaDer) ||
        !SON_IGUALES(sec1->altoAlas, sec2->altoAlas) || !SON_IGUALES(sec1->enraseArribaAlas, sec2->enraseArribaAlas))
        return FALSO;
    // A heel in only one of the two makes them different; past this test both have one or neither
    // has.
    if ((sec1->tacon == NULL) != (sec2->tacon == NULL)) return FALSO;
    if (sec1->tacon == NULL) return CIERTO;
    const sec_tacon_t *a = sec1->tacon, *b = sec2->tacon;
    return SON_IGUALES(a->despl_x, b->despl_x) && SON_IGUALES(a->despl_y, b->despl_y) &&
           SON_IGUALES(a->ancho, b->ancho) && SON_IGUALES(a->alto, b->alto);
}

// The depth left under the flanges, never below 0; the outline and the vertical marks drop their
// lowest step when it is 0.
double sec_EnraseAbajoAlas(const sec_tramo_t *sec)
{
    if (sec == NULL) return 0.0;
    const double b = sec->canto - sec->altoAlas - sec->enraseArribaAlas;
    return b > 0.0 ? b : 0.0;
}

// The flange depth the outline and the dimensions use: cut at the bottom.
static double alto_alas_util(const sec_tramo_t *sec)
{
    // With a depth of 10, an offset of 4 and flanges of 8, only 6 fit and 6 is returned. With an
    // offset of 12 nothing fits and the result is 0.
    const double t = sec->canto - sec->enraseArribaAlas;
    return sec->altoAlas < t ? sec->altoAlas : (t > 0.0 ? t : 0.0);
}

/* --- polygons --- */

static Plg2D *cuatro(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4)
{
    Plg2D *p = Plg2D_Crea();
    Plg2D_AnyadePunto(p, x1, y1);
    Plg2D_AnyadePunto(p, x2, y2);
    Plg2D_AnyadePunto(p, x3, y3);
    Plg2D_AnyadePunto(p, x4, y4);
    return p;
}

Plg2D *sec_PoligonoTacon(const sec_tramo_t *sec, double x, double y)
{
    ASERTO((sec) != NULL);
    if (sec == NULL || sec->tacon == NULL) return NULL;
    const sec_tacon_t *t = sec->tacon;
    // x is the section's axis and y its top face. despl_x leads to the middle of the heel and
    // despl_y to its bottom edge, so a is the left side and b the top.
    const double a = x + t->despl_x - t->ancho / 2, b = y + t->despl_y + t->alto;
    return cuatro(a, b, a, b - t->alto, a + t->ancho, b - t->alto, a + t->ancho, b);
}

void sec_PoligonosAlas(const sec_tramo_t *sec, double x, double y, Plg2D **alaIzq, Plg2D **alaDer)
{
    ASERTO((sec) != NULL);
    ASERTO((alaIzq) != NULL);
    ASERTO((alaDer) != NULL);
    // Both results are cleared first, so a side without a flange answers NULL.
    if (alaIzq != NULL) *alaIzq = NULL;
    if (alaDer != NULL) *alaDer = NULL;
    if (sec == NULL || alaIzq == NULL || alaDer == NULL) return;
    // The full flange depth is used here, not the one cut at the section's bottom that the outline
    // takes.
    const double w = sec->ancho, e = sec->enraseArribaAlas, t = sec->altoAlas;
    if (ES_MAYOR_CERO(sec->anchoAlaIzq)) {
        ASERTO(ES_MAYOR_CERO(sec->altoAlas));
        // a is the web's face and f the flange tip: with x = 0, a web of 4 and a flange of 3 they
        // are -2 and -5.
        const double a = x - w / 2, f = a - sec->anchoAlaIzq;
        *alaIzq = cuatro(a, y - e, f, y - e, f, y - e - t, a, y - e - t);
    }
    if (ES_MAYOR_CERO(sec->anchoAlaDer)) {
        ASERTO(ES_MAYOR_CERO(sec->altoAlas));
        const double a = x + w / 2, f = a + sec->anchoAlaDer;
        *alaDer = cuatro(a, y - e, f, y - e, f, y - e - t, a, y - e - t);
    }
}

Plg2D *sec_PoligonoContorno(const sec_tramo_t *sec, double x, double y, int16_t sin_alas)
{
    ASERTO((sec) != NULL);
    if (sec == NULL) return NULL;
    const double w = sec->ancho, h = sec->canto, e = sec->enraseArribaAlas, t = alto_alas_util(sec);
    const double b = sec_EnraseAbajoAlas(sec);
    const double xi = x - w / 2, xd = x + w / 2;
    // The outline goes down the left side, along the bottom and up the right side. With x = y = 0,
    // web 4, depth 10, offset 2, flange depth 3 and a left flange of 3, the left side is (-2,0),
    // (-2,-2), (-5,-2), (-5,-5), (-2,-5), (-2,-10).
    Plg2D *p = Plg2D_Crea();
    Plg2D_AnyadePunto(p, xi, y);
    if (!sin_alas && ES_MAYOR_CERO(sec->anchoAlaIzq)) {
        const double f = xi - sec->anchoAlaIzq;
        // With no offset this point would repeat the top corner.
        if (ES_MAYOR_CERO(e)) Plg2D_AnyadePunto(p, xi, y - e);
        Plg2D_AnyadePunto(p, f, y - e);
        Plg2D_AnyadePunto(p, f, y - e - t);
        Plg2D_AnyadePunto(p, xi, y - e - t);
        // When nothing is left under the flange, its underside already ends at the bottom corner.
        if (ES_MAYOR_CERO(b)) Plg2D_AnyadePunto(p, xi, y - h);
    } else {
        Plg2D_AnyadePunto(p, xi, y - h);
    }
    if (!sin_alas && ES_MAYOR_CERO(sec->anchoAlaDer)) {
        const double f = xd + sec->anchoAlaDer;
        // The right side is walked upwards, so the bottom corner comes before the flange's
        // underside; with nothing left below, the two are one point.
        if (ES_MAYOR_CERO(b)) {
            Plg2D_AnyadePunto(p, xd, y - h);
            Plg2D_AnyadePunto(p, xd, y - e - t);
        } else {
            Plg2D_AnyadePunto(p, xd, y - e - t);
        }
        Plg2D_AnyadePunto(p, f, y - e - t);
        Plg2D_AnyadePunto(p, f, y - e);
        Plg2D_AnyadePunto(p, xd, y - e);
        // With no offset the previous point is already the top right corner.
        if (ES_MAYOR_CERO(e)) Plg2D_AnyadePunto(p, xd, y);
    } else {
        Plg2D_AnyadePunto(p, xd, y - h);
        Plg2D_AnyadePunto(p, xd, y);
    }
    return p;
}

/* --- dimensions --- */

// The marks of a vertical line beside a flange of width ala.
static array_t *marcas_verticales(const sec_tramo_t *sec, double y, double ala, int16_t con_alas)
{
    // The depths are the ones the outline uses, so the marks fall on its corners. With y = 0,
    // depth 10, offset 2 and flange depth 3 they are 0, -2, -5 and -10; steps of zero are left out
    // so that no empty dimension appears. The caller destroys the array.
    const double h = sec->canto, e = sec->enraseArribaAlas, t = alto_alas_util(sec), b = sec_EnraseAbajoAlas(sec);
    array_t *m = arr_Crear(0, elem_DOUBLE, 0);
    arr_AnyadirDouble(m, y);
    if (con_alas && ES_MAYOR_CERO(ala)) {
        if (ES_MAYOR_CERO(e)) arr_AnyadirDouble(m, y - e);
        arr_AnyadirDouble(m, y - e - t);
        if (ES_MAYOR_CERO(b)) arr_AnyadirDouble(m, y - h);
    } else {
        arr_AnyadirDouble(m, y - h);
    }
    return m;
}

// Moves the bottom line down clear of a vertical line whose limits it meets.
static void aparta(grupo_lineas_cota_t *g, uint32_t vertical, uint32_t inferior)
{
    const limites_t *lv = lcota_GetLimitesLinea(g, vertical), *li = lcota_GetLimitesLinea(g, inferior);
    if (!rec_Inicializado(lv) || !rec_Inicializado(li) || !rec_SeSolapan(lv, li)) return;
    // The drop brings the lower line's top to the vertical line's bottom: with -11 and -12 it
    // moves by -1.
    const double dy = lv->ymin - li->ymax;
    ASERTO(ES_MENOR_IGUAL_CERO(dy));
    if (dy < 0.0) lcota_DesplazaLineaGrupo(g, inferior, 0.0, dy);
}

grupo_lineas_cota_t *sec_GrupoCotas(const sec_tramo_t *sec, Zona2D *zona, double x, double y,
                                    const opc_portico_t *opc, int16_t con_alas)
{
    ASERTO((sec) != NULL);
    ASERTO((opc) != NULL);
    if (sec == NULL || opc == NULL) return NULL;
    grupo_lineas_cota_t *g = lcota_CreaGrupo(zona, opc->dist_secc_a, opc->marca_hueco,
                                             (int16_t)opc->formato1_secciones.unidad,
                                             (int16_t)opc->formato1_secciones.decimales, opc->texto_s9.alto,
                                             opc->texto_s9.alto_08, opc->div_escala_secciones,
                                             const_cast<opcCapa_t *>(&opc->capas[16]),
                                             const_cast<opcCapa_t *>(&opc->capas[17]));
    if (g == NULL) return NULL;
    const double s = opc->sep_secciones, w = sec->ancho;

    array_t *m = marcas_verticales(sec, y, sec->anchoAlaIzq, con_alas);
    // The line stands clear of the flange tip even when con_alas is off and the flange is not
    // dimensioned.
    const uint32_t izq = lcota_AnyadeLinea(g, CIERTO, LCOTA_VERTICAL, x - w / 2 - sec->anchoAlaIzq - s, m, 0.0);
    arr_Destruir(m);
    uint32_t der = LCOTA_SIN_LINEA;
    // Both flanges share depth and offset, so with equal widths a right line would only repeat the
    // left one. With widths 0 and 3 the left line gives the whole depth and the right one its
    // steps.
    if (con_alas && !SON_IGUALES(sec->anchoAlaIzq, sec->anchoAlaDer)) {
        m = marcas_verticales(sec, y, sec->anchoAlaDer, con_alas);
        der = lcota_AnyadeLinea(g, FALSO, LCOTA_VERTICAL, x + w / 2 + sec->anchoAlaDer + s, m, 0.0);
        arr_Destruir(m);
    }
    m = arr_Crear(0, elem_DOUBLE, 0);
    // The marks go from left to right: with x = 0, a web of 4 and only a left flange of 3 they are
    // -5, -2 and 2.
    if (con_alas && ES_MAYOR_CERO(sec->anchoAlaIzq)) arr_AnyadirDouble(m, x - w / 2 - sec->anchoAlaIzq);
    arr_AnyadirDouble(m, x - w / 2);
    arr_AnyadirDouble(m, x + w / 2);
    if (con_alas && ES_MAYOR_CERO(sec->anchoAlaDer)) arr_AnyadirDouble(m, x + w / 2 + sec->anchoAlaDer);
    const uint32_t inf = lcota_AnyadeLinea(g, FALSO, LCOTA_HORIZONTAL, y - sec->canto - s, m, 0.0);
    arr_Destruir(m);

    // The bottom line is checked against the left line and then the right one, the second time
    // from wherever the first left it. It only ever moves down, so the second move cannot undo the
    // first.
    if (izq != LCOTA_SIN_LINEA && inf != LCOTA_SIN_LINEA) aparta(g, izq, inf);
    if (der != LCOTA_SIN_LINEA && inf != LCOTA_SIN_LINEA) aparta(g, der, inf);
    return g;
}
