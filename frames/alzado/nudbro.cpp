// nudbro.cpp - the trimmer nodes of a frame elevation.  See nudbro.h.
#define MODULO_FUENTE "nudbro (PORTICOS)"

#include "nudbro.h"

#include <cfloat>
#include <cmath>

#include "defmath.h"
#include "p_objeto.h"
#include "portdef.h"
#include "portico.h"
#include "rectng.h"
#include "tramo.h"
#include "veassert.h"
#include "vplan_primitivas.h"
#include "zona2d.h"

// Two points of a line in drawing units. The order of the points gives it a direction, but
// nudbro_AnguloEntreRectas folds that away, so a face or the line A -> B may be given either way
// round.
typedef struct recta_t {
    double x1, y1, x2, y2;
} recta_t;

/* --- geometry --- */

// The point of the trimmer at a face of the frame's beam: dl along from xt,
// on the line through the node at the face's slope, then dt across it.
static void nudbro_PuntoEnCara(double xt, double yv, const struct despl_t &despl, const recta_t &cara, double d,
                               double *xc, double *yc)
{
    // The displacements come in metres and are divided by d. The face lends only its slope and its
    // x1: the height is yv at cara.x1 and follows the slope from there. With a face from (0, 0.2)
    // to (4, 0.6), yv = 0 and X = 1, Y is 0.1.
    const double X = xt + despl.dl / d;
    // A face with both points at one x (a span of no length) has no slope.
    const double Y = SON_IGUALES(cara.x2, cara.x1) ? yv
                                                   : yv + (X - cara.x1) * (cara.y2 - cara.y1) / (cara.x2 - cara.x1);
    const double L = std::hypot(cara.x2 - cara.x1, cara.y2 - cara.y1);
    // (c, s) is the unit direction of the face and (-s, c) its normal, along which dt moves the
    // point. A face from (0, 0) to (4, 3) gives c = 0.8, s = 0.6, so a dt/d of 1 moves it by
    // (-0.6, 0.8). A face of no length counts as horizontal, which also avoids dividing by 0.
    const double c = L > 0.0 ? (cara.x2 - cara.x1) / L : 1.0, s = L > 0.0 ? (cara.y2 - cara.y1) / L : 0.0;
    *xc = X - s * despl.dt / d;
    *yc = Y + c * despl.dt / d;
}

static double angulo_recta(double x1, double y1, double x2, double y2)
{
    double a = std::atan2(y2 - y1, x2 - x1);
    // atan2 gives -pi to pi; negative angles move up a turn, so two results differ by less than 2
    // pi, which nudbro_AnguloEntreRectas relies on.
    if (a < 0.0) a += 2.0 * M_PI;
    return a;
}

// The angle between two lines, in [0, pi/2].
static double nudbro_AnguloEntreRectas(const recta_t &r1, const recta_t &r2)
{
    double delta = std::fabs(angulo_recta(r1.x1, r1.y1, r1.x2, r1.y2) - angulo_recta(r2.x1, r2.y1, r2.x2, r2.y2));
    // The first fold drops the direction of the lines, the second takes the acute angle.
    // Directions of 10 and 350 degrees give 340, then 160, then 20.
    if (delta >= M_PI) delta -= M_PI;
    if (delta > M_PI / 2.0) delta = M_PI - delta;
    return delta;
}

// The skew of the trimmer's line A -> B against a face; FALSO when they run
// together (the skew a right angle).
static BOOL sesgo(const recta_t &ab, const recta_t &cara, double *s)
{
    const double angulo = nudbro_AnguloEntreRectas(ab, cara);
    ASERTO_TEXTO(ES_MAYOR_CERO(angulo) && ES_MENOR_IGUAL(angulo, M_PI / 2.0), "ES_MAYOR_CERO(angulo) && ES_MENOR_IGUAL(angulo, PI / 2.0)");
    *s = M_PI / 2.0 - angulo;
    // The cosine is tested with the tolerance because the section widths are divided by it. A
    // crossing at 30 degrees has a skew of 60 and a cosine of 0.5, so widths double; a square
    // crossing has skew 0 and keeps them.
    return ES_MAYOR_CERO(angulo) && !ES_CERO(std::cos(*s));
}

static double nudbro_DivideCoseno(double v, double cose)
{
    ASERTO(cose != 0.0);
    // Guards only against an exact 0; cosines close to 0 have to be turned away by sesgo
    // beforehand.
    return cose != 0.0 ? v / cose : v;
}

// The polygon of a section with its axis at x and its top at yt; the vertex
// of each of the 12 corners goes to indices.
static Plg2D *nudbro_PoligonoSeccion(const struct seccion &sec, double x, double yt, double s, double d,
                                     int16_t *indices)
{
    const double cs = std::cos(s);
    // Half the web width as it shows along the frame. A width of 0.3 with d = 50 and a skew of 60
    // degrees gives 0.15 / 50 / 0.5 = 0.006.
    const double r = nudbro_DivideCoseno(sec.ancho / 2.0 / d, cs);
    const double xl = x - nudbro_DivideCoseno((sec.ancho / 2.0 + sec.ala_izq.ancho) / d, cs);
    const double xr = x + nudbro_DivideCoseno((sec.ancho / 2.0 + sec.ala_der.ancho) / d, cs);
    const double H = sec.alto / d;
    const double e = sec.ala_izq.enrase_arriba / d, i = sec.ala_izq.incr_alto_arriba / d, h = sec.ala_izq.alto / d,
                 j = sec.ala_izq.incr_alto_abajo / d;
    const double E = sec.ala_der.enrase_arriba / d, I = sec.ala_der.incr_alto_arriba / d, K = sec.ala_der.alto / d,
                 J = sec.ala_der.incr_alto_abajo / d;
    // The corners go down the left side and up the right one, each height measured down from yt.
    // nudbro_Dibuja joins corner k of one section to corner k of the other, so this order has to
    // be the same for both.
    const double esquinas[NUDBRO_NUM_ESQUINAS][2] = {
        {x - r, yt},         {x - r, yt - e},         {xl, yt - e - i},         {xl, yt - e - i - h},
        {x - r, yt - e - i - h - j}, {x - r, yt - H}, {x + r, yt - H},          {x + r, yt - E - I - K - J},
        {xr, yt - E - I - K}, {xr, yt - E - I},       {x + r, yt - E},          {x + r, yt},
    };
    Plg2D *p = Plg2D_Crea();
    for (int k = 0; k < NUDBRO_NUM_ESQUINAS; k++) {
        const uint32_t n = Plg2D_GetNumPuntos(p);
        if (n > 0) {
            double px, py;
            Plg2D_GetPunto(p, n - 1, &px, &py);
            if (SON_IGUALES(px, esquinas[k][0]) && SON_IGUALES(py, esquinas[k][1])) {
                // Every corner gets an index even when it adds no vertex. A plain rectangle, with
                // all flange values 0, ends with 4 vertices and the indices 0 0 0 0 0 1 2 3 3 3 3
                // 3.
                indices[k] = (int16_t)(n - 1);
                continue;
            }
        }
        Plg2D_AnyadePunto(p, esquinas[k][0], esquinas[k][1]);
        indices[k] = (int16_t)n;
    }
    return p;
}

/* --- life cycle --- */

// Builds both polygons; FALSO (nothing built) when the trimmer runs along
// the frame.
static BOOL nudbro_Poligonos(nudo_brochal_t *b, const struct nudo *nudo, uint16_t ind_tramo, double xt, Plg2D **org,
                             Plg2D **ext)
{
    const objetos_portico_t *o = b->objetos;
    const struct tramo *t = &o->portico->tramo[ind_tramo];
    const double d = (double)o->div_escala;
    double xv, yv, xv1, yv1;
    arr_GetPunto2D(o->vertices, ind_tramo, &xv, &yv);
    arr_GetPunto2D(o->vertices, ind_tramo + 1u, &xv1, &yv1);
    const double xo = xv + t->despOrigen.dl / d, xe = xv1 + t->despExtremo.dl / d;
    const double wo = t->datosTNormal.origen.ancho / d, we = t->datosTNormal.extremo.ancho / d;
    // Here y carries the width of the beam, half to each side of its axis, not a height. The y of
    // A and B serves only to find the skews; the heights of the sections come from ytop.
    const recta_t mas = {xo, yv + wo / 2, xe, yv1 + we / 2}, menos = {xo, yv - wo / 2, xe, yv1 - we / 2};
    const struct tramo &br = nudo->datosBrochal;
    double ax, ay, bx, by;
    nudbro_PuntoEnCara(xt, yv, br.despExtremo, mas, d, &ax, &ay);
    nudbro_PuntoEnCara(xt, yv, br.despOrigen, menos, d, &bx, &by);
    const recta_t ab = {ax, ay, bx, by};
    double s1 = 0.0, s2 = 0.0;
    // Both skews are checked before any polygon is created, so a FALSO return leaves nothing to
    // free and org and ext untouched.
    if (!sesgo(ab, menos, &s1) || !sesgo(ab, mas, &s2)) return FALSO;
    // Both sections hang from the top of the beam at its origin, each lowered or raised by its own
    // dz.
    const double ytop = yv + t->despOrigen.dz / d;
    *org = nudbro_PoligonoSeccion(br.datosTNormal.origen, bx, ytop + br.despOrigen.dz / d, s1, d, b->indices_org);
    *ext = nudbro_PoligonoSeccion(br.datosTNormal.extremo, ax, ytop + br.despExtremo.dz / d, s2, d, b->indices_ext);
    return CIERTO;
}

// Returns NULL when there is no usable trimmer node, and a ghost when there is one without a
// section to show. A ghost has empty limits, no polygon slots and a null polig_brochal.
nudo_brochal_t *nudbro_Crea(struct objetos_portico_t *objetos, uint16_t ind_nudo)
{
    ASERTO_PUNTERO(objetos);
    if (objetos == NULL || objetos->portico == NULL) return NULL;
    const struct portico *portico = objetos->portico;
    // An index out of range becomes a null node, so one check covers both cases.
    const struct nudo *nudo = ind_nudo < portico->numNudos ? &portico->nudo[ind_nudo] : NULL;
    ASERTO_PUNTERO(nudo);
    if (nudo == NULL) return NULL;
    ASERTO(nudo->tipoNudo == NUD_BROCHAL);
    if (nudo->tipoNudo != NUD_BROCHAL) return NULL;
    double xr, yr;
    uint16_t ind_tramo;
    if (!obj_ReferenciaNudo(objetos, ind_nudo, &xr, &yr, &ind_tramo)) return NULL;
    const struct seccion &so = nudo->datosBrochal.datosTNormal.origen, &se = nudo->datosBrochal.datosTNormal.extremo;
    ASERTO_TEXTO(ES_MAYOR_CERO(so.alto), "ES_MAYOR_CERO(nudo->datosBrochal.datosTNormal.origen.alto)");
    ASERTO_TEXTO(ES_MAYOR_CERO(se.alto), "ES_MAYOR_CERO(nudo->datosBrochal.datosTNormal.extremo.alto)");

    nudo_brochal_t *b = new nudo_brochal_t{};
    b->objetos = objetos;
    b->ind_nudo = ind_nudo;
    b->ind_poligono = b->ind_poligono_brochal = NUDBRO_SIN_POLIGONO;
    b->limites = lim_crea();
    // Set for every node, not just ghosts, because it is also the x from which the two sections
    // are placed.
    b->x_fantasma = xr + nudo->dl / objetos->div_escala;
    // The width at the origin alone decides; a differing width at the end is reported but does not
    // change the result.
    if (ES_CERO(so.ancho)) {
        ASERTO_TEXTO(ES_CERO(se.ancho), "ES_CERO(nudo->datosBrochal.datosTNormal.extremo.ancho)");
        b->es_fantasma = CIERTO;
        return b;
    }
    ASERTO_TEXTO(ES_MAYOR_CERO(se.ancho), "ES_MAYOR_CERO(nudo->datosBrochal.datosTNormal.extremo.ancho)");
    Plg2D *org = NULL, *ext = NULL;
    if (!nudbro_Poligonos(b, nudo, ind_tramo, b->x_fantasma, &org, &ext)) {
        b->es_fantasma = CIERTO;   // along the frame: no section to show
        return b;
    }
    rec_AmpliaConRectangulo(b->limites, Plg2D_GetLimites(org));
    rec_AmpliaConRectangulo(b->limites, Plg2D_GetLimites(ext));
    // From here the zones own the polygons. The origin one is kept by its slot and looked up when
    // drawing, the end one also by pointer, so the record must not be drawn once its zones are
    // gone.
    b->ind_poligono = Zona2D_AnyadePoligono(objetos->zona, org);
    b->polig_brochal = ext;
    b->ind_poligono_brochal = Zona2D_AnyadePoligono(objetos->zona_brochales, ext);
    return b;
}

void nudbro_Libera(nudo_brochal_t *nudo)
{
    ASERTO_PUNTERO(nudo);
    if (nudo == NULL) return;
    rec_Libera(nudo->limites);
    delete nudo;
}

/* --- queries --- */

BOOL nudbro_EsFantasma(const nudo_brochal_t *nudo)
{
    ASERTO_PUNTERO(nudo);
    return nudo != NULL ? nudo->es_fantasma : FALSO;
}

double nudbro_XFantasma(const nudo_brochal_t *nudo)
{
    ASERTO_PUNTERO(nudo);
    if (nudo == NULL) return 0.0;
    // A node that is not a ghost is reported, yet its x is still returned.
    ASERTO_TEXTO(nudo->es_fantasma, "nudbro->es_fantasma");
    return nudo->x_fantasma;
}

const struct limites_t *nudbro_GetLimites(const nudo_brochal_t *nudo)
{
    // Minima above maxima mark limits that hold nothing. The object is static and shared, so
    // callers must not free it.
    static const struct limites_t s_vacios = {DBL_MAX, DBL_MAX, -DBL_MAX, -DBL_MAX, 0};
    ASERTO_PUNTERO(nudo);
    return nudo != NULL ? nudo->limites : &s_vacios;
}

uint16_t nudbro_GetIndNudo(const nudo_brochal_t *nudo)
{
    ASERTO_PUNTERO(nudo);
    // The 0 for a null node is also a valid node index, so callers cannot tell the two apart.
    return nudo != NULL ? nudo->ind_nudo : 0;
}

/* --- drawing --- */

static void dibuja_tramo(void *salida, double x1, double y1, double x2, double y2)
{
    // The drawing routines hand the output back as an untyped pointer; the cast holds because
    // nudbro_Dibuja passes them a vplan_salida_t.
    vplan_linea((vplan_salida_t *)salida, x1, y1, x2, y2);
}

void nudbro_Dibuja(const nudo_brochal_t *nudo, const struct limites_t *ventana, vplan_salida_t *salida)
{
    ASERTO_PUNTERO(nudo);
    if (nudo == NULL || salida == NULL || nudo->es_fantasma || nudo->objetos == NULL) return;
    // With a window, a node whose limits are still empty counts as outside it.
    if (ventana != NULL && (!rec_Inicializado(nudo->limites) || !rec_SeSolapan(nudo->limites, ventana))) return;
    Zona2D *zona = nudo->objetos->zona;
    Plg2D *org = Zona2D_GetPoligono(zona, nudo->ind_poligono);
    ASERTO_PUNTERO(nudo->polig_brochal);
    if (org == NULL || nudo->polig_brochal == NULL) return;
    // The origin section is drawn whole, without asking the zone what covers it, unlike the end
    // section and the joining edges below.
    Plg2D_Dibuja(salida, org, dibuja_tramo);
    if (nudo->objetos->opciones != NULL && nudo->objetos->opciones->sep_rayado_brochal > 0.0)
        Plg2D_Rayado(salida, org, nudo->objetos->opciones->sep_rayado_brochal, dibuja_tramo);
    // What lies behind the origin-side section (or a beam or a column) is hidden.
    Zona2D_DibujaPoligono(zona, nudo->polig_brochal, CIERTO, salida, dibuja_tramo);
    for (int k = 0; k < NUDBRO_NUM_ESQUINAS; k++) {
        double x1, y1, x2, y2;
        Plg2D_GetPunto(org, (uint32_t)nudo->indices_org[k], &x1, &y1);
        Plg2D_GetPunto(nudo->polig_brochal, (uint32_t)nudo->indices_ext[k], &x2, &y2);
        // A corner that falls on the same point in both sections has no edge to draw. A corner
        // merged in only one section still has an index in both, so its edge is kept.
        if (!SON_IGUALES(x1, x2) || !SON_IGUALES(y1, y2))
            Zona2D_DibujaSegmento(zona, x1, y1, x2, y2, CIERTO, salida, dibuja_tramo);
    }
}
