// cotaport.cpp - frame dimension objects.  See cotaport.h.
#define MODULO_FUENTE "cotaport (PORTICOS)"

#include "cotaport.h"

#include <cfloat>
#include <cmath>

#include "p_comun.h"
#include "rectng.h"
#include "vcota.h"
#include "veassert.h"
#include "velkmath.h"
#include "velkstr.h"

// In drawing lengths. A segment of this length or shorter counts as having no direction: at 1:50
// that is 0.00005 x 50 = 0.0025 m, or 2.5 mm of the real frame.
#define TOLERANCIA 0.00005

static BOOL lim_lleno(const struct limites_t *l) { return l != NULL && rec_Inicializado(l); }

static const struct limites_t *limites_vacios(void)
{
    // Reversed extremes, each minimum above its maximum, so the box holds no point. Static storage
    // keeps the pointer valid after the return, and nobody has to free it.
    static const struct limites_t s_vacios = {DBL_MAX, DBL_MAX, -DBL_MAX, -DBL_MAX, 0};
    return &s_vacios;
}

static void amplia(struct limites_t *lim, Plg2D *p)
{
    // An empty box is skipped, because its reversed extremes must not be joined to lim.
    const struct limites_t *l = Plg2D_GetLimites(p);
    if (lim_lleno(l)) rec_AmpliaConRectangulo(lim, l);
}

// Takes the two boxes out of the zone when they live there.
static void saca_de_zona(cota_portico_t *cota, Zona2D *zona)
{
    // The flag recorded when the object was set decides, not the argument: a zone passed for an
    // object that keeps no boxes there is reported, and so is a missing one. The indices go back
    // to COTA_SIN_INDICE in either case, so a second call finds nothing to take out.
    if (cota->poligonos_guardados_en_zona) {
        ASERTO((zona) != NULL);
        if (zona != NULL) {
            if (cota->ind_texto != COTA_SIN_INDICE) Zona2D_BorraPoligono(zona, (uint32_t)cota->ind_texto);
            if (cota->ind_caja != COTA_SIN_INDICE) Zona2D_BorraPoligono(zona, (uint32_t)cota->ind_caja);
        }
    } else {
        ASERTO(zona == NULL);
    }
    cota->ind_texto = COTA_SIN_INDICE;
    cota->ind_caja = COTA_SIN_INDICE;
}

/* --- life cycle --- */

cota_portico_t *cota_Crea(void)
{
    // The braces zero every field, so existe starts false and the first cota_Inicializa takes the
    // branch that chooses where the boxes live.
    cota_portico_t *c = new cota_portico_t{};
    c->ind_caja = COTA_SIN_INDICE;
    c->ind_texto = COTA_SIN_INDICE;
    c->poligono_enlace = Plg2D_Crea();
    c->limites = lim_crea();
    rec_Vacia(c->limites);
    c->dato = 1;
    return c;
}

void cota_Libera(cota_portico_t *cota)
{
    ASERTO((cota) != NULL);
    if (cota == NULL) return;
    rec_Libera(cota->limites);
    Plg2D_Libera(cota->poligono_enlace);
    delete cota;
}

// The foot of (x, y) on the line through corners a and b of p.
static void pie(const Plg2D *p, uint32_t a, uint32_t b, double x, double y, double *xp, double *yp)
{
    double xa, ya, xb, yb;
    Plg2D_GetPunto(p, a, &xa, &ya);
    Plg2D_GetPunto(p, b, &xb, &yb);
    // The distance that the routine returns is dropped; only the foot it writes to xp, yp is
    // wanted.
    mt_distancia_punto_recta(x, y, xa, ya, xb, yb, xp, yp);
}

void cota_Inicializa(cota_portico_t *cota, Zona2D *zona, double x1, double y1, double x2, double y2, double margen,
                     double ancho_caja, double alto_texto, double ancho_texto, int16_t unidad, int16_t decimales,
                     int16_t opcion, int16_t centrado, int16_t lado, int32_t div_escala, int16_t dato)
{
    ASERTO((cota) != NULL);
    ASERTO(div_escala > 0);
    if (cota == NULL || div_escala <= 0) return;
    Plg2D_Vacia(cota->poligono_enlace);
    rec_Vacia(cota->limites);
    // An object that is not set takes its storage from this call's zone. That covers the first
    // set, and also a set after cota_Borra or after a refused segment. An object already set keeps
    // its earlier choice and takes its old boxes out first, or they would stay in the zone with
    // nobody holding their indices.
    if (!cota->existe) {
        cota->poligonos_guardados_en_zona = zona != NULL;
    } else {
        saca_de_zona(cota, zona);
        cota->existe = FALSO;
    }

    // A segment without length has no direction: the object stays not set.
    const double longitud = mt_distancia(x1, y1, x2, y2);
    // Tested after the old state was cleared, so a refused segment leaves even an object that was
    // set before as not set. It also keeps the division below away from zero.
    if (longitud <= TOLERANCIA) {
        ASERTO_TEXTO(longitud > TOLERANCIA, "longitud > 0.00005");
        return;
    }
    const double c = (x2 - x1) / longitud, s = (y2 - y1) / longitud;
    cota->x1 = x1, cota->y1 = y1, cota->x2 = x2, cota->y2 = y2;
    cota->lado = lado ? 1 : 0;
    const double xm = (x1 + x2) / 2.0, ym = (y1 + y2) / 2.0;
    const BOOL en_zona = cota->poligonos_guardados_en_zona && zona != NULL;

    // The margin is shared by both ends: a segment 4.0 long with margen 0.2 gets a box 4.2 long
    // that stands out 0.1 at each end.
    Plg2D *caja = com_PoligonoRectangulo(xm, ym, longitud + margen, ancho_caja, c, s);
    amplia(cota->limites, caja);

    // Where the output channel's segment dimension puts the text.
    const double e = (double)div_escala;
    double l_real = 0.0, cr = 1.0, sr = 0.0, largo = 0.0, a = 0.0, b = 0.0;
    char *texto = NULL;
    // The routine works on real coordinates, hence the products by the scale. What is used of its
    // results is the text's length and the shift a, b along and across the segment; the text
    // itself is released at once, since drawing composes it again.
    vplan_posicion_texto_cota_aislada(x1 * e, y1 * e, x2 * e, y2 * e, alto_texto, ancho_texto, unidad, decimales,
                                      margen, ancho_caja, div_escala, 0, NULL, &l_real, &cr, &sr, &texto, &largo,
                                      opcion, &a, &b, FALSO);
    cad_libera(texto);
    // The routine gives the shift of a text pushed away from the line; a
    // text always stands beside the line box, half a box and half a text
    // away from the segment.
    b += ancho_caja / 2.0 + alto_texto / 2.0;
    // Turns the shift from the segment's own directions to the drawing's. With ancho_caja 0.4,
    // alto_texto 0.2 and no shift from the routine, b is 0.2 + 0.1 = 0.3; on a horizontal segment
    // running to the right the text centre goes to (0, 0.3), and to (0, -0.3) when lado is 0.
    double ox = c * a - s * b, oy = s * a + c * b;
    if (cota->lado == 0) ox = -ox, oy = -oy;
    if (largo <= 0.0) largo = alto_texto;   // a text the font cannot measure still takes room
    Plg2D *caja_texto = com_PoligonoTexto(xm + ox, ym + oy, centrado ? 14 : 5, alto_texto, largo, c, s);
    amplia(cota->limites, caja_texto);

    // The link polygon between the two boxes.
    double tx, ty, px, py;
    // The sides that face each other are joined: for a text on the left, its right corners 1 and 2
    // with the box's left side 0-3; for one on the right, its left corners 0 and 3 with the side
    // 1-2. The four points are added in order round the figure (corner, foot, foot, corner),
    // otherwise its sides would cross.
    Plg2D *enl = cota->poligono_enlace;
    if (cota->lado) {
        Plg2D_GetPunto(caja_texto, 1, &tx, &ty);
        Plg2D_AnyadePunto(enl, tx, ty);
        pie(caja, 0, 3, tx, ty, &px, &py);
        Plg2D_AnyadePunto(enl, px, py);
        Plg2D_GetPunto(caja_texto, 2, &tx, &ty);
        pie(caja, 0, 3, tx, ty, &px, &py);
        Plg2D_AnyadePunto(enl, px, py);
        Plg2D_AnyadePunto(enl, tx, ty);
    } else {
        Plg2D_GetPunto(caja_texto, 0, &tx, &ty);
        pie(caja, 1, 2, tx, ty, &px, &py);
        Plg2D_AnyadePunto(enl, px, py);
        Plg2D_AnyadePunto(enl, tx, ty);
        Plg2D_GetPunto(caja_texto, 3, &tx, &ty);
        Plg2D_AnyadePunto(enl, tx, ty);
        pie(caja, 1, 2, tx, ty, &px, &py);
        Plg2D_AnyadePunto(enl, px, py);
    }

    // From here the zone owns both polygons and the object knows them by index. Without a zone
    // they have served their purpose, the limits and the link, and are freed here.
    if (en_zona) {
        cota->ind_caja = (int32_t)Zona2D_AnyadePoligono(zona, caja);
        cota->ind_texto = (int32_t)Zona2D_AnyadePoligono(zona, caja_texto);
    } else {
        Plg2D_Libera(caja);
        Plg2D_Libera(caja_texto);
        cota->ind_caja = cota->ind_texto = COTA_SIN_INDICE;
    }
    cota->dato = dato;
    // Set last, once points, boxes, link and limits agree, because the accessors trust this flag
    // alone.
    cota->existe = CIERTO;
}

void cota_Borra(cota_portico_t *cota, Zona2D *zona)
{
    ASERTO((cota) != NULL);
    // An object that is not set is left alone, so erasing twice does nothing the second time. The
    // segment's points stay in the record, but cota_GetPuntos does not give them out while existe
    // is false.
    if (cota == NULL || !cota->existe) return;
    cota->existe = FALSO;
    Plg2D_Vacia(cota->poligono_enlace);
    rec_Vacia(cota->limites);
    saca_de_zona(cota, zona);
    cota->lado = 0;
}

/* --- accessors --- */

// A set object (reported otherwise).
static BOOL puesta(const cota_portico_t *cota)
{
    ASERTO((cota) != NULL);
    if (cota == NULL) return FALSO;
    ASERTO(cota->existe);
    return cota->existe != 0;
}

// Unlike the other queries it does not report an object that is not set, so it is the one to ask
// before calling them.
BOOL cota_EstaInicializada(const cota_portico_t *cota)
{
    ASERTO((cota) != NULL);
    return cota != NULL && cota->existe;
}

void cota_GetPuntos(const cota_portico_t *cota, double *x1, double *y1, double *x2, double *y2)
{
    if (!puesta(cota)) return;
    if (x1 != NULL) *x1 = cota->x1;
    if (y1 != NULL) *y1 = cota->y1;
    if (x2 != NULL) *x2 = cota->x2;
    if (y2 != NULL) *y2 = cota->y2;
}

int16_t cota_GetDato(const cota_portico_t *cota) { return puesta(cota) ? cota->dato : 0; }

int32_t cota_GetIndCaja(const cota_portico_t *cota)
{
    if (!puesta(cota)) return COTA_SIN_INDICE;
    // An index has a meaning only inside a zone, so asking for it on an object that keeps its
    // boxes outside is reported as well.
    ASERTO(cota->poligonos_guardados_en_zona);
    return cota->poligonos_guardados_en_zona ? cota->ind_caja : COTA_SIN_INDICE;
}

int32_t cota_GetIndTexto(const cota_portico_t *cota)
{
    if (!puesta(cota)) return COTA_SIN_INDICE;
    ASERTO(cota->poligonos_guardados_en_zona);
    return cota->poligonos_guardados_en_zona ? cota->ind_texto : COTA_SIN_INDICE;
}

const Plg2D *cota_GetEnlace(const cota_portico_t *cota) { return puesta(cota) ? cota->poligono_enlace : NULL; }

const struct limites_t *cota_GetLimites(const cota_portico_t *cota)
{
    // An object that is not set gives the empty box and not NULL, so a caller can read the result
    // without a null test.
    return puesta(cota) ? cota->limites : limites_vacios();
}

/* --- overlap, moves, drawing --- */

BOOL cota_SeSolapan(const cota_portico_t *cota1, const cota_portico_t *cota2, Zona2D *zona)
{
    ASERTO((cota1) != NULL);
    ASERTO((cota2) != NULL);
    ASERTO((zona) != NULL);
    if (cota1 == NULL || cota2 == NULL || zona == NULL) return FALSO;
    if (!cota1->existe || !cota2->existe) return FALSO;
    ASERTO(cota1->poligonos_guardados_en_zona && cota2->poligonos_guardados_en_zona);
    if (!cota1->poligonos_guardados_en_zona || !cota2->poligonos_guardados_en_zona) return FALSO;
    // The limits are compared first because that is cheap. Then up to nine pairs of polygons are
    // tried, line box, text box and link of each object; the link counts so that nothing slips
    // into the gap between a line and its text.
    if (!rec_SeSolapan(cota1->limites, cota2->limites)) return FALSO;
    Plg2D *p1[3] = {Zona2D_GetPoligono(zona, (uint32_t)cota1->ind_caja),
                    Zona2D_GetPoligono(zona, (uint32_t)cota1->ind_texto), cota1->poligono_enlace};
    Plg2D *p2[3] = {Zona2D_GetPoligono(zona, (uint32_t)cota2->ind_caja),
                    Zona2D_GetPoligono(zona, (uint32_t)cota2->ind_texto), cota2->poligono_enlace};
    for (Plg2D *a : p1) {
        if (a == NULL || Plg2D_GetNumPuntos(a) == 0) continue;
        for (Plg2D *b : p2)
            if (b != NULL && Plg2D_GetNumPuntos(b) > 0 && Plg2D_SeCortan(a, b)) return CIERTO;
    }
    return FALSO;
}

void cota_Desplaza(cota_portico_t *cota, Zona2D *zona, double dx, double dy)
{
    if (!puesta(cota) || (dx == 0.0 && dy == 0.0)) return;
    // All parts move by the same amount, so the text's place is not worked out again. The segment,
    // limits and link belong to the object; the two boxes have to be moved inside the zone that
    // owns them.
    cota->x1 += dx, cota->y1 += dy, cota->x2 += dx, cota->y2 += dy;
    rec_Desplaza(cota->limites, dx, dy);
    Plg2D_Traslada(cota->poligono_enlace, dx, dy);
    if (cota->poligonos_guardados_en_zona) {
        ASERTO((zona) != NULL);
        if (zona == NULL) return;
        for (int32_t i : {cota->ind_caja, cota->ind_texto}) {
            Plg2D *p = i != COTA_SIN_INDICE ? Zona2D_ModificaPoligono(zona, (uint32_t)i) : NULL;
            if (p != NULL) Plg2D_Traslada(p, dx, dy);
        }
    } else {
        ASERTO(zona == NULL);
    }
}

void cota_Dibuja(const cota_portico_t *cota, vplan_salida_t *salida, int16_t estilo, double alto_texto,
                 double ancho_texto, int16_t unidad, int16_t decimales, double tam1, double tam2, int16_t opcion,
                 int32_t div_escala)
{
    if (!puesta(cota) || salida == NULL || div_escala <= 0) return;
    const double e = (double)div_escala;
    // The channel lays out the text again from the segment and does not read the stored boxes. The
    // caller therefore passes the same text sizes, unit, decimals, opcion and scale as to
    // cota_Inicializa, or the text falls outside the box that the overlap tests used.
    vplan_acota_segmento(salida, cota->x1 * e, cota->y1 * e, cota->x2 * e, cota->y2 * e, cota->lado, 0.0, 0,
                         alto_texto, ancho_texto, unidad, decimales, tam1, tam2, div_escala, estilo, NULL, opcion,
                         0, CIERTO);
}
