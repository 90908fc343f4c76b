// corte.cpp - section cuts of the frame elevation.  See corte.h.
#define MODULO_FUENTE "corte (PORTICOS)"

#include "corte.h"

#include <cfloat>
#include <cmath>
#include <cstdio>

#include "dcpcapa.h"
#include "defmath.h"
#include "portdef.h"
#include "portico.h"
#include "rectng.h"
#include "tramo.h"
#include "veassert.h"
#include "velkmsg.h"
#include "vigbarra.h"
#include "vigcel.h"
#include "vigdatos.h"
#include "vigestr.h"
#include "vigpasos.h"
#include "vigsecc.h"
#include "vigdib.h"
#include "opcdib.h"
#include "velkspy.h"
#include "vigtramo.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"
#include "vplbarra.h"
#include "vcota.h"
#include "velkstr.h"

#define CORTE_CATALOGO "/USR/VELK/BRALDEN/PORTICO"
#define CORTE_CATALOGO_ENTORNO "/usr/VELK/BRALDEN/ENTORNO"
#define CORTE_TEXTO_SECCION 97
#define CORTE_TEXTO_ESCALA 79

// Layers of the options used here.
#define CAPA_SECCIONES 16
#define CAPA_COTAS_SECCIONES 17
#define CAPA_TITULOS 18

// An empty box holds reversed extremes, as in limites_vacios, so its corners must not be used to
// grow, move or place anything. A null box counts as empty.
static BOOL lim_lleno(const struct limites_t *l) { return l != NULL && rec_Inicializado(l); }

static void amplia_lim(struct limites_t *lim, const struct limites_t *l)
{
    if (lim_lleno(l)) rec_AmpliaConRectangulo(lim, l);
}

static void amplia_plg(struct limites_t *lim, Plg2D *p)
{
    if (p != NULL) amplia_lim(lim, Plg2D_GetLimites(p));
}

// Adapter with the signature that Plg2D_Dibuja and Plg2D_Rayado are given as callback; salida has
// to be a vplan_salida_t.
static void dibuja_tramo(void *salida, double x1, double y1, double x2, double y2)
{
    vplan_linea((vplan_salida_t *)salida, x1, y1, x2, y2);
}

// Layers are picked by their index in the options. The cast is there because the options are const
// in this file, while the layer call is handed a plain pointer.
static opcCapa_t *capa(const opc_portico_t *opc, int i) { return const_cast<opcCapa_t *>(&opc->capas[i]); }

static const char *texto_catalogo(const char *catalogo, uint16_t n)
{
    // A text that the catalogue lacks becomes an empty string, since the result goes straight into
    // a "%s".
    const char *t = msg_texto(catalogo, n);
    return t != NULL ? t : "";
}

static void desplaza_puntos(array_t *a, double dx, double dy)
{
    for (uint32_t i = 0; i < arr_GetNumElementos(a); i++) {
        double x, y;
        arr_GetPunto2D(a, i, &x, &y);
        arr_SetPunto2D(a, i, x + dx, y + dy);
    }
}

/* --- stirrups --- */

static BOOL estribos_iguales(const array_t *a, const array_t *b)
{
    // Compares point by point in the stored order, within the tolerance of SON_IGUALES. The same
    // outline begun at another corner therefore counts as different.
    if (arr_GetNumElementos(a) != arr_GetNumElementos(b)) return FALSO;
    for (uint32_t i = 0; i < arr_GetNumElementos(a); i++) {
        double xa, ya, xb, yb;
        arr_GetPunto2D(a, i, &xa, &ya);
        arr_GetPunto2D(b, i, &xb, &yb);
        if (!SON_IGUALES(xa, xb) || !SON_IGUALES(ya, yb)) return FALSO;
    }
    return CIERTO;
}

// Takes a void pointer so that arr_DestruirPunteros can call it for each element of an array of
// polylines.
void corte_libera_polilinea(void *polilinea) { arr_Destruir((array_t *)polilinea); }

static void libera_polilineas(array_t *a)
{
    if (a != NULL) arr_DestruirPunteros(a, corte_libera_polilinea);
}

array_t *corte_Estribos(double x, double y, const struct portico *portico, uint16_t viga_sup, double dl_sup,
                        uint16_t viga_inf, double dl_inf, int32_t div_escala, struct limites_t *limites)
{
    ASERTO((portico) != NULL);
    ASERTO(div_escala > 0);
    array_t *r = arr_Crear(0, elem_PUNTERO, 0);
    if (portico == NULL || div_escala <= 0) return r;
    // Takes the shapes of the set nearest to the upper cut point and draws them across the
    // section: dt goes to the right and dz upwards. At a scale of 20, a point with dt = 0.15 and
    // dz = -0.30 lies 0.0075 right of x and 0.015 below y.
    const double d = (double)div_escala;
    uint32_t ind = 0, ind_inf = 0;
    const BOOL hay = vig_estribo_mas_proximo(portico, viga_sup, dl_sup, &ind);
    const struct estribo *sup = hay ? (const struct estribo *)arr_GetPuntero(portico->estribos, ind) : NULL;
    if (sup != NULL) {
        for (uint16_t k = 0; k < sup->numBarras; k++) {
            const struct datos_barra *b = &sup->barra[k];
            array_t *pl = arr_Crear(0, elem_PUNTO2D, 0);
            for (uint16_t i = 0; i < b->numPuntos; i++)
                arr_AnyadirPunto2D(pl, x + b->punto[i].despl.dt / d, y + b->punto[i].despl.dz / d);
            BOOL repetida = FALSO;
            // Bars of one set often share the same outline, and one line is enough for them. The
            // new polyline is compared with those already kept and freed if it adds nothing.
            // Repeated points inside an outline are kept, which corte_EsCerco relies on when it
            // counts them.
            for (uint32_t j = 0; j < arr_GetNumElementos(r) && !repetida; j++)
                repetida = estribos_iguales((const array_t *)arr_GetPuntero(r, j), pl);
            if (repetida) {
                arr_Destruir(pl);
                continue;
            }
            if (limites != NULL)
                for (uint32_t i = 0; i < arr_GetNumElementos(pl); i++) {
                    double px, py;
                    arr_GetPunto2D(pl, i, &px, &py);
                    rec_AmpliaConPunto(limites, px, py);
                }
            arr_AnyadirPuntero(r, pl);
        }
    }
    // The lower cut point adds no stroke. It is only checked: both points should have a set nearby
    // or neither, and the layouts should agree, because the drawing shows the upper one for the
    // whole section.
    if (viga_inf != viga_sup || !SON_IGUALES(dl_inf, dl_sup)) {
        const BOOL hay_inf = vig_estribo_mas_proximo(portico, viga_inf, dl_inf, &ind_inf);
        if (sup != NULL) {
            ASERTO_TEXTO(hay_inf, "vig_estribo_mas_proximo(vport, viga_inf, dl_inf, &ind_est)");
            if (hay_inf) {
                const struct estribo *inf = (const struct estribo *)arr_GetPuntero(portico->estribos, ind_inf);
                ASERTO(sup->cant_cercos == inf->cant_cercos && sup->cant_ramas == inf->cant_ramas);
            }
        } else {
            ASERTO_TEXTO(!hay_inf, "!vig_estribo_mas_proximo(vport, viga_inf, dl_inf, &ind_est)");
        }
    }
    return r;
}

/* --- bars --- */

#define CORTE_SUPERIOR 0
// These kinds say which part of the depth a pass may take bars from, measured against the
// mid-height zc.
#define CORTE_INFERIOR 1
#define CORTE_AMBOS 2

static BOOL corte_SegmentoCortado(double l1, double z1, double l2, double z2, int tipo, double l0, double zc)
{
    // First the cut's abscissa must lie within the segment, ends included. For the upper or lower
    // half one end on the right side of zc is enough here; a sloping segment may still cross the
    // cut in the other half, which corte_PuntoBarra finds out.
    if (!ES_MENOR_IGUAL(fmin(l1, l2), l0) || !ES_MAYOR_IGUAL(fmax(l1, l2), l0)) return FALSO;
    switch (tipo) {
    case CORTE_SUPERIOR: return ES_MAYOR_IGUAL(z1, zc) || ES_MAYOR_IGUAL(z2, zc);
    case CORTE_INFERIOR: return ES_MENOR_IGUAL(z1, zc) || ES_MENOR_IGUAL(z2, zc);
    case CORTE_AMBOS: return CIERTO;
    default: ERROR_INTERNO(); return FALSO;
    }
}

// A point of a bar in the frame's axes: abscissa and height from the
// origins of its span of reference.
static void punto_absoluto(const struct portico *portico, const struct punto *p, double *l, double *t, double *z)
{
    // Spans may start at different places, so points can be compared only after their span's
    // origin is added. Only the abscissa and the height get it; the transverse value stays as the
    // bar gives it.
    double xo, yo, zo;
    vig_origen_tramo(portico, p->viga, &xo, &yo, &zo);
    *l = xo + p->despl.dl;
    *t = p->despl.dt;
    *z = zo + p->despl.dz;
}

static void corte_PuntoBarra(array_t *r, double x, double y, double d, double l1, double t1, double z1, double l2,
                             double t2, double z2, int tipo, double l0, double zref, double zc, double fi)
{
    barra_corte_t b = {};
    b.diametro = fi;
    // A segment that lies wholly in the cut plane is seen along its length, so both its ends are
    // kept as a stroke. No height test follows for it.
    if (SON_IGUALES(l1, l0) && SON_IGUALES(l2, l0)) {
        b = {x + t1 / d, y + (z1 - zref) / d, x + t2 / d, y + (z2 - zref) / d, fi};
    } else {
        // The ends are put in rising order, each with its own t and z, so that L is not negative
        // and s is counted from the left end.
        if (!(l2 >= l1)) std::swap(l1, l2), std::swap(t1, t2), std::swap(z1, z2);
        const double L = l2 - l1, s = l0 - l1;
        const double t = com_Interpola(t1, t2, L, s), z = com_Interpola(z1, z2, L, s);
        // The height at the cut decides. For z1 = -0.1 at l1 = 2, z2 = -0.5 at l2 = 4 and a cut at
        // 3, z is -0.3. With zc = -0.25 the upper half refuses this point, although one end of the
        // segment lies above zc.
        const BOOL vale = tipo == CORTE_AMBOS || (tipo == CORTE_SUPERIOR && ES_MAYOR_IGUAL(z, zc)) ||
                          (tipo == CORTE_INFERIOR && ES_MENOR_IGUAL(z, zc));
        if (!vale) return;
        b = {x + t / d, y + (z - zref) / d, x + t / d, y + (z - zref) / d, fi};
    }
    // The array owns the copy made with new; corte_libera_barra_sec deletes it.
    arr_AnyadirPuntero(r, new barra_corte_t(b));
}

static void corte_BarrasDeBarra(array_t *r, const struct portico *portico, const struct barra *barra, double x,
                                double y, double d, double X, double zref, double zc, int tipo)
{
    ASERTO(barra->barra.numPuntos > 1);
    if (barra->barra.numPuntos < 2) return;
    const double fi = vig_diametro_barra(barra) / d;
    double dt = 0.0, dz = 0.0;
    // Walks the group of equal bars. Offsets add up from bar to bar, so each entry is the step
    // from the one before. A count of zero is treated as a single bar.
    for (uint16_t k = 0; k < (barra->numBarrasIguales > 0 ? barra->numBarrasIguales : 1); k++) {
        if (k > 0) {
            const struct desplaz *ds = barra->desplBarrasIguales;
            if (ds == NULL || ds->despl == NULL || ds->numDespl == 0) break;
            // When there are fewer offsets than steps, the last one is repeated. Four bars with a
            // single dt of 0.05 stand at 0, 0.05, 0.10 and 0.15. With entries 0.05 and 0.10 they
            // stand at 0, 0.05, 0.15 and 0.25.
            const struct despl_t *dk = &ds->despl[(k - 1) < ds->numDespl ? k - 1 : ds->numDespl - 1];
            ASERTO_TEXTO(ES_CERO(dk->dl), "ES_CERO(barra->desplBarrasIguales->despl[j - 1].dl)");
            dt += dk->dt;
            dz += dk->dz;
        }
        for (uint16_t i = 0; i + 1 < barra->barra.numPuntos; i++) {
            double l1, t1, z1, l2, t2, z2;
            punto_absoluto(portico, &barra->barra.punto[i], &l1, &t1, &z1);
            punto_absoluto(portico, &barra->barra.punto[i + 1], &l2, &t2, &z2);
            t1 += dt, t2 += dt, z1 += dz, z2 += dz;
            // Each segment is judged by itself, so a bar that passes the cut more than once leaves
            // a mark for each crossing.
            if (corte_SegmentoCortado(l1, z1, l2, z2, tipo, X, zc))
                corte_PuntoBarra(r, x, y, d, l1, t1, z1, l2, t2, z2, tipo, X, zref, zc, fi);
        }
    }
}

// The bars met at one point of the cut; zref is the height of the cut's top.
static void barras_en(array_t *r, double x, double y, const struct portico *portico, uint16_t viga, double dl,
                      double d, BOOL mismo, BOOL inferior, double zref)
{
    const struct tramo *t = vig_tramo_portico(portico, viga);
    if (t == NULL || portico->barras == NULL) return;
    double xo, yo, zo;
    vig_origen_tramo(portico, viga, &xo, &yo, &zo);
    // X is the cut's abscissa in the frame's axes, and zc lies half the section's depth below the
    // span's origin. For zo = 3 and a depth of 0.50, zc is 2.75.
    const double X = xo + dl, zc = zo - t->datosTNormal.origen.alto / 2.0;
    for (uint32_t i = 0; i < arr_GetNumElementos(portico->barras); i++) {
        const struct barra *b = (const struct barra *)arr_GetPuntero(portico->barras, i);
        if (b == NULL) continue;
        // Skin bars run down the sides and belong to neither half. The upper pass takes them at
        // any height and the lower pass leaves them out, so they are not drawn twice.
        const BOOL piel = b->tipo == BARRA_ALMA && b->tipo_extendido == vig_PIEL_NORMAL;
        if (inferior && piel) continue;
        // When both cut points are the same, one pass takes the bars of the whole depth. Otherwise
        // the upper pass is limited to the upper half and a second pass brings the lower one.
        const int tipo = inferior ? CORTE_INFERIOR : ((piel || mismo) ? CORTE_AMBOS : CORTE_SUPERIOR);
        corte_BarrasDeBarra(r, portico, b, x, y, d, X, zref, zc, tipo);
    }
}

array_t *corte_Barras(double x, double y, const struct portico *portico, uint16_t viga_sup, double dl_sup,
                      uint16_t viga_inf, double dl_inf, int32_t div_escala)
{
    ASERTO((portico) != NULL);
    ASERTO(div_escala > 0);
    array_t *r = arr_Crear(0, elem_PUNTERO, 0);
    if (portico == NULL || div_escala <= 0) return r;
    const BOOL mismo = viga_sup == viga_inf && SON_IGUALES(dl_sup, dl_inf);
    double xo, yo, zo;
    vig_origen_tramo(portico, viga_sup, &xo, &yo, &zo);
    // Both passes get the height of the upper span's origin as reference. The lower bars may come
    // from another span, yet they are placed from the same top as the upper ones.
    barras_en(r, x, y, portico, viga_sup, dl_sup, div_escala, mismo, FALSO, zo);
    if (!mismo) barras_en(r, x, y, portico, viga_inf, dl_inf, div_escala, mismo, CIERTO, zo);
    return r;
}

void corte_DibujaBarraSec(const barra_corte_t *b, vplan_salida_t *salida)
{
    ASERTO((b) != NULL);
    if (b == NULL || salida == NULL) return;
    // One point means that the bar crosses the cut and is drawn as a round section. Two different
    // points come from a bar lying in the cut plane and are drawn as a filled strip; for a
    // vertical one it is as wide as the bar's diameter.
    if (SON_IGUALES(b->x1, b->x2) && SON_IGUALES(b->y1, b->y2)) {
        vplan_seccion_barra(salida, b->x1, b->y1, b->diametro);
    } else {
        const double r = b->diametro / 2.0;
        vplan_solido(salida, b->x2 - r, b->y2, b->x1 - r, b->y1, b->x2 + r, b->y2, b->x1 + r, b->y1, CIERTO);
    }
}

// The cast back to barra_corte_t is needed because the elements were made with new of that type
// and delete must see the same type.
void corte_libera_barra_sec(void *barra_sec) { delete (barra_corte_t *)barra_sec; }

static void libera_barras(array_t *a)
{
    if (a != NULL) arr_DestruirPunteros(a, corte_libera_barra_sec);
}

/* --- lattice girders --- */

static void amplia_con_puntos(struct limites_t *limites, const array_t *pl)
{
    if (limites == NULL) return;
    for (uint32_t i = 0; i < arr_GetNumElementos(pl); i++) {
        double px, py;
        arr_GetPunto2D(pl, i, &px, &py);
        rec_AmpliaConPunto(limites, px, py);
    }
}

static void anyade_punto_distinto(array_t *pl, double x, double y)
{
    // Compares with the last point only. For a girder of zero width both base points coincide, so
    // its triangle is left with two points, and corte_Dibuja then draws a single line without
    // closing it.
    const uint32_t n = arr_GetNumElementos(pl);
    if (n > 0) {
        double px, py;
        arr_GetPunto2D(pl, n - 1, &px, &py);
        if (SON_IGUALES(px, x) && SON_IGUALES(py, y)) return;
    }
    arr_AnyadirPunto2D(pl, x, y);
}

// The triangle of one lattice girder (apex at its bar's first point) and the
// copies of its equal girders, each moved across by the accumulated offsets.
static void corte_CelosiasDeGrupo(array_t *r, double x, double y, const struct portico *portico,
                                  const struct celosia *cel, double X, double d, struct limites_t *limites)
{
    ASERTO(cel->numCelosiasIguales > 0);
    // Without girders in the group or without a first point there is no apex to start from, and
    // the group adds nothing.
    if (cel->numCelosiasIguales == 0 || cel->barra.numPuntos < 1 || cel->barra.punto == NULL) return;
    double lmin, lmax, xo, yo, zo;
    vig_intervalo_celosia(cel, &lmin, &lmax);
    vig_origen_tramo(portico, vig_viga_celosia(cel), &xo, &yo, &zo);
    ASERTO_TEXTO(ES_MENOR_IGUAL(xo + lmin, X) && ES_MAYOR_IGUAL(xo + lmax, X),
                 "ES_MENOR_IGUAL(dl_org_cel, dl_corte_abs) && ES_MAYOR_IGUAL(dl_ext_cel, dl_corte_abs)");
    // The apex comes from the first point of the girder's bar, and the base lies h below it, a to
    // each side. With a width of 0.10, a height of 0.20 and a scale of 10, a is 0.005 and h is
    // 0.02.
    const double ax = x + cel->barra.punto[0].despl.dt / d, ay = y + cel->barra.punto[0].despl.dz / d;
    const double a = cel->ancho / 2.0 / d, h = cel->alto / d;
    double dt = 0.0;
    for (uint16_t k = 0; k < cel->numCelosiasIguales; k++) {
        if (k > 0) {
            const struct desplaz *ds = cel->desplCelosiasIguales;
            ASERTO((ds) != NULL);
            if (ds == NULL || ds->despl == NULL || ds->numDespl == 0) break;
            // Offsets are used as for the equal bars, with the last entry repeated when they run
            // out. Here the sum is kept in drawing units, so each step is divided by d as it is
            // added.
            const struct despl_t &p = ds->despl[ds->numDespl == 1 ? 0 : (k - 1 < ds->numDespl ? k - 1 : ds->numDespl - 1)];
            ASERTO_TEXTO(p.dl == 0.0 && p.dz == 0.0, "vigcel->desplCelosiasIguales->despl[0].dl == 0.0");
            dt += p.dt / d;
        }
        array_t *t = arr_Crear(0, elem_PUNTO2D, 0);
        anyade_punto_distinto(t, ax + dt, ay);
        anyade_punto_distinto(t, ax + dt - a, ay - h);
        anyade_punto_distinto(t, ax + dt + a, ay - h);
        // The box grows with each copy, so the cut's limits include the whole row of girders
        // before the detail is placed around it.
        amplia_con_puntos(limites, t);
        arr_AnyadirPuntero(r, t);
    }
}

array_t *corte_Celosias(double x, double y, const struct portico *portico, uint16_t viga_sup, double dl_sup,
                        int32_t div_escala, struct limites_t *limites)
{
    ASERTO((portico) != NULL);
    ASERTO(div_escala > 0);
    array_t *r = arr_Crear(0, elem_PUNTERO, 0);
    if (portico == NULL || div_escala <= 0 || portico->celosias == NULL) return r;
    double xo, yo, zo;
    vig_origen_tramo(portico, viga_sup, &xo, &yo, &zo);
    // The cut is compared with each girder in the frame's axes. A girder's interval is measured
    // from its own span, which may differ from the cut's, so each side gets its own origin.
    const double X = xo + dl_sup;
    for (uint32_t i = 0; i < arr_GetNumElementos(portico->celosias); i++) {
        const struct celosia *c = (const struct celosia *)arr_GetPuntero(portico->celosias, i);
        if (c == NULL) continue;
        double lmin, lmax, cx, cy, cz;
        vig_intervalo_celosia(c, &lmin, &lmax);
        vig_origen_tramo(portico, vig_viga_celosia(c), &cx, &cy, &cz);
        if (ES_MENOR_IGUAL(cx + lmin, X) && ES_MAYOR_IGUAL(cx + lmax, X))
            corte_CelosiasDeGrupo(r, x, y, portico, c, X, (double)div_escala, limites);
    }
    return r;
}

/* --- stirrup detail --- */

static void corte_libera_cota_det(void *cota_det)
{
    cota_det_t *c = (cota_det_t *)cota_det;
    if (c == NULL) return;
    // The box was made by corte_CreaCotaDetalle together with the dimension, so it is freed with
    // it.
    rec_Libera(c->limites);
    delete c;
}

// The words of the detail are created without a zone, so none is given when they are freed.
static void libera_palabra(void *palabra) { pal_Destruir((palabra_t *)palabra, NULL); }

// A hoop is closed: 9 points; a leg has 8.
static BOOL corte_EsCerco(const array_t *polilinea)
{
    // Any other count is reported by the assertion and then handled as a leg. The test works
    // because corte_Estribos keeps each point of a shape, even repeated ones.
    const uint32_t n = arr_GetNumElementos(polilinea);
    if (n == 9) return CIERTO;
    ASERTO_TEXTO(n == 8, "num_ptos == 8");
    return FALSO;
}

static void limites_puntos(const array_t *pl, struct limites_t *l)
{
    // Emptied first, so one box can serve for hoop after hoop without keeping the size of the one
    // before.
    rec_Vacia(l);
    amplia_con_puntos(l, pl);
}

// A dimension of the detail with the box of its text where the channel's
// segment dimension puts it.
static cota_det_t *corte_CreaCotaDetalle(double x1, double y1, double x2, double y2, int16_t lado,
                                         const opc_portico_t *opc)
{
    // The box starts empty and stays so for a dimension of zero length; amplia_lim then passes
    // over it.
    cota_det_t *c = new cota_det_t{x1, y1, x2, y2, lado, lim_crea()};
    const double L = std::hypot(x2 - x1, y2 - y1);
    if (!(L > 0.0)) return c;   // a point: no text
    const double co = (x2 - x1) / L, se = (y2 - y1) / L, e = (double)opc->div_escala_secciones;
    const double alto = opc->texto_s9.alto, ancho = opc->texto_s9.alto_08;
    double l_real = 0.0, cr = 1.0, sr = 0.0, largo = 0.0, a = 0.0, b = 0.0;
    char *texto = NULL;
    // Coordinates go in at real size, multiplied by the section scale, with the scale as a
    // separate argument. corte_DibujaDetalle passes the same values when it draws, so this box
    // matches the text that appears.
    vplan_posicion_texto_cota_aislada(x1 * e, y1 * e, x2 * e, y2 * e, alto, ancho,
                                      (int16_t)opc->formato1_secciones.unidad,
                                      (int16_t)opc->formato1_secciones.decimales, opc->dist_a[0], opc->dist_a[1],
                                      opc->div_escala_secciones, 0, NULL, &l_real, &cr, &sr, &texto, &largo, 0, &a,
                                      &b, CIERTO);
    // The text string is handed over by the call above and isn't needed, as only its place and
    // length matter here.
    cad_libera(texto);
    b += opc->dist_secc_a;
    // a and b are the text's offsets along and across the dimension, turned into drawing axes. For
    // an upward dimension co = 0 and se = 1, so a = 0 and b = 0.02 give ox = -0.02, to the left.
    // Side 0 reverses this and puts the text on the right.
    double ox = co * a - se * b, oy = se * a + co * b;
    if (lado == 0) ox = -ox, oy = -oy;
    // A text without a length still gets a box one text height wide, so that it takes up some
    // room.
    if (largo <= 0.0) largo = alto;
    Plg2D *caja = com_PoligonoTexto((x1 + x2) / 2 + ox, (y1 + y2) / 2 + oy, 5, alto, largo, co, se);
    rec_AmpliaConRectangulo(c->limites, Plg2D_GetLimites(caja));
    Plg2D_Libera(caja);
    return c;
}

static void anyade_cota(detalle_estribos_t *det, double x1, double y1, double x2, double y2, int16_t lado,
                        const opc_portico_t *opc)
{
    cota_det_t *c = corte_CreaCotaDetalle(x1, y1, x2, y2, lado, opc);
    // The detail's box grows with each dimension and its text. The leg is later set to the right
    // of this box, so it clears the dimensions as well as the hoops.
    amplia_lim(det->limites, c->limites);
    arr_AnyadirPuntero(det->cotas_det, c);
}

static array_t *copia_movida(const array_t *pl, double dx, double dy)
{
    // The detail works on copies, so its shifts do not disturb the stirrups drawn in the cut
    // itself. The caller owns the result.
    array_t *r = arr_Crear(0, elem_PUNTO2D, 0);
    for (uint32_t i = 0; i < arr_GetNumElementos(pl); i++) {
        double x, y;
        arr_GetPunto2D(pl, i, &x, &y);
        arr_AnyadirPunto2D(r, x + dx, y + dy);
    }
    return r;
}

// One line a stirrup shape of the section under the detail, from (x, y)
// down: count, diameter, position and developed length.
static void corte_TextosEstribos(detalle_estribos_t *det, double x, double y, const struct portico *portico,
                                 const struct seccion_portico *seccion, const struct obra_t *obra,
                                 const opc_portico_t *opc)
{
    if (portico == NULL || seccion == NULL) return;
    array_t *lista = arr_Crear(0, elem_PUNTERO, 0);
    vig_estribos_seccion(portico, seccion, opc->acumulado_estribos_en_detalle_corte ? CIERTO : FALSO, lista);
    const double alto = opc->texto_s9.alto, ancho = opc->texto_s9.alto_08;
    for (uint32_t i = 0; i < arr_GetNumElementos(lista); i++) {
        struct est_secc *e = (struct est_secc *)arr_GetPuntero(lista, i);
        ASERTO(e->numero > 0 && e->numero < USHRT_MAX);
        // The label takes the count as 16 bits, so values it could not hold are passed over. A
        // shape passed over does not lower y and leaves no blank line.
        if (e->numero == 0 || e->numero >= USHRT_MAX) continue;
        const char *diam = vig_nombre_diametro(obra, e->indSerieVigas, portico->esCimentacion, BARRA_ESTR, e->indAcero,
                                               e->indDiam);
        char texto[CORTE_MAX_TITULO];
        vplan_rotulo_estribo(texto, sizeof texto, (uint16_t)e->numero, diam != NULL ? diam : "",
                             opc->escribir_posicion ? (int32_t)e->posicion : -1, (BOOL)(opc->marca_llamador == 0),
                             e->longitud, (int16_t)opc->formato2.unidad, (int16_t)opc->formato2.decimales);
        palabra_t *w = pal_Crear(texto, x, y, 8, alto, ancho, FALSO, NULL);
        Plg2D *caja = com_PoligonoTexto(w->x, w->y, w->justi, w->alto, w->longitud > 0.0 ? w->longitud : w->alto, 1.0, 0.0);
        amplia_plg(det->limites, caja);
        Plg2D_Libera(caja);
        arr_AnyadirPuntero(det->textos, w);
        y -= alto;
    }
    // The elements of the list are freed one by one with mem_free, and then the array alone, which
    // is why the last call gets no function.
    for (uint32_t i = 0; i < arr_GetNumElementos(lista); i++) mem_free(arr_GetPuntero(lista, i));
    arr_DestruirPunteros(lista, NULL);
}

detalle_estribos_t *corte_CreaDetalle(const struct portico *portico, const struct seccion_portico *seccion,
                                      const array_t *estribos, double y0, double ynivel_min, double x0,
                                      Zona2D *zona, const struct obra_t *obra, const opc_portico_t *opc)
{
    ASERTO((opc) != NULL);
    if (opc == NULL) return NULL;
    (void)zona;   // the detail keeps nothing in the zone
    detalle_estribos_t *det = new detalle_estribos_t{};
    det->polilineas = arr_Crear(0, elem_PUNTERO, 0);
    det->cotas_det = arr_Crear(0, elem_PUNTERO, 0);
    det->textos = arr_Crear(0, elem_PUNTERO, 0);
    det->limites = lim_crea();
    // Without stirrups the detail is still returned, with empty lists and an empty box. Only
    // missing options give NULL.
    if (estribos == NULL || arr_GetNumElementos(estribos) == 0) return det;
    const double s = opc->sep_secciones, g = opc->desfase_cercos;
    struct limites_t *l = lim_crea();

    // Hoops: the even ones lower by g; dimensions left and below for the
    // even ones, right and above for the odd ones.
    uint32_t num_cercos = 0;
    const array_t *rama = NULL;
    for (uint32_t k = 0; k < arr_GetNumElementos(estribos); k++) {
        const array_t *pl = (const array_t *)arr_GetPuntero(estribos, k);
        if (!corte_EsCerco(pl)) {
            if (rama == NULL) rama = pl;
            continue;
        }
        // The parity counts hoops, not positions in the array, so legs in between do not upset it.
        // Of three hoops the first and third are lowered by g and the second stays, which keeps
        // overlapping outlines apart.
        const BOOL par = num_cercos % 2 == 0;
        array_t *c = copia_movida(pl, 0.0, par ? -g : 0.0);
        limites_puntos(c, l);
        // The dimensions are placed from this hoop's own box, at distance s. Even and odd hoops
        // use opposite sides so that two hoops do not write over each other.
        if (par) {
            anyade_cota(det, l->xmin - s, l->ymin, l->xmin - s, l->ymax, 1, opc);
            anyade_cota(det, l->xmin, l->ymin - s, l->xmax, l->ymin - s, 0, opc);
        } else {
            anyade_cota(det, l->xmax + s, l->ymin, l->xmax + s, l->ymax, 0, opc);
            anyade_cota(det, l->xmin, l->ymax + s, l->xmax, l->ymax + s, 1, opc);
        }
        amplia_lim(det->limites, l);
        arr_AnyadirPuntero(det->polilineas, c);
        num_cercos++;
    }
    // The first leg, lower by g and, after hoops, g right of them.
    if (rama != NULL) {
        array_t *c = copia_movida(rama, 0.0, -g);
        limites_puntos(c, l);
        if (num_cercos > 0) {
            // Moves the leg so that its left side stands g right of all drawn so far. If the
            // detail ends at 5.0, g is 0.1 and the leg starts at 4.2, dx is 0.9. Its box moves
            // too, because the dimension below is placed from it.
            const double dx = det->limites->xmax + g - l->xmin;
            desplaza_puntos(c, dx, 0.0);
            rec_Desplaza(l, dx, 0.0);
        }
        anyade_cota(det, l->xmax + s, l->ymin, l->xmax + s, l->ymax, 0, opc);
        amplia_lim(det->limites, l);
        arr_AnyadirPuntero(det->polilineas, c);
    }
    rec_Libera(l);
    // If no shape was added, the box is empty and its edges can't be used for placing, so the
    // detail is returned as it is.
    if (arr_GetNumElementos(det->polilineas) == 0) return det;
    // The drawing is built at the cut's own place and then moved as a whole until its top is at
    // y0. The texts come after this, since they hang from the bottom of the moved box.
    corte_DesplazaDetalle(det, 0.0, y0 - det->limites->ymax);
    corte_TextosEstribos(det, (det->limites->xmin + det->limites->xmax) / 2.0, det->limites->ymin - g, portico,
                         seccion, obra, opc);
    // The test needs the final height with the text lines included. When the detail would reach
    // below the lowest level, its left side goes to x0 and its bottom to that level: with ymin =
    // 1.2 and a level of 1.5 it rises by 0.3.
    if (ES_MENOR(det->limites->ymin, ynivel_min))   // beside the cut instead of under it
        corte_DesplazaDetalle(det, x0 - det->limites->xmin, ynivel_min - det->limites->ymin);
    return det;
}

void corte_DesplazaDetalle(detalle_estribos_t *det, double dx, double dy)
{
    ASERTO((det) != NULL);
    // A detail without shapes has nothing to move. Otherwise the box, dimensions, their text
    // boxes, shapes and words all hold absolute positions and must move together.
    if (det == NULL || (dx == 0.0 && dy == 0.0) || arr_GetNumElementos(det->polilineas) == 0) return;
    if (lim_lleno(det->limites)) rec_Desplaza(det->limites, dx, dy);
    for (uint32_t i = 0; i < arr_GetNumElementos(det->cotas_det); i++) {
        cota_det_t *c = (cota_det_t *)arr_GetPuntero(det->cotas_det, i);
        c->x1 += dx, c->y1 += dy, c->x2 += dx, c->y2 += dy;
        if (lim_lleno(c->limites)) rec_Desplaza(c->limites, dx, dy);
    }
    for (uint32_t i = 0; i < arr_GetNumElementos(det->polilineas); i++)
        desplaza_puntos((array_t *)arr_GetPuntero(det->polilineas, i), dx, dy);
    for (uint32_t i = 0; i < arr_GetNumElementos(det->textos); i++)
        pal_Desplaza((palabra_t *)arr_GetPuntero(det->textos, i), NULL, dx, dy);
}

void corte_DibujaDetalle(vplan_salida_t *salida, const detalle_estribos_t *det, const struct limites_t *ventana,
                         const opc_portico_t *opc)
{
    ASERTO((det) != NULL);
    ASERTO((opc) != NULL);
    if (det == NULL || opc == NULL || salida == NULL || arr_GetNumElementos(det->polilineas) == 0) return;
    // With a window, a detail that is empty or lies outside it is left out. Without one it is
    // drawn whole.
    if (ventana != NULL && (!lim_lleno(det->limites) || !rec_SeSolapan(det->limites, ventana))) return;
    dcpcapa_activa_capa(salida, capa(opc, CAPA_SECCIONES));
    for (uint32_t i = 0; i < arr_GetNumElementos(det->polilineas); i++)
        vplan_polilinea(salida, (const array_t *)arr_GetPuntero(det->polilineas, i));
    dcpcapa_activa_capa(salida, capa(opc, CAPA_COTAS_SECCIONES));
    // The plot fonts have one style: the dimensions take it.
    const double e = (double)opc->div_escala_secciones;
    for (uint32_t i = 0; i < arr_GetNumElementos(det->cotas_det); i++) {
        const cota_det_t *c = (const cota_det_t *)arr_GetPuntero(det->cotas_det, i);
        // The dimension is given at real size with the scale apart, with the same options as in
        // corte_CreaCotaDetalle. A change to one of the two calls must be made in the other, or
        // the reserved boxes no longer fit the drawn texts.
        vplan_acota_segmento(salida, c->x1 * e, c->y1 * e, c->x2 * e, c->y2 * e, c->lado, opc->dist_secc_a, 0,
                             opc->texto_s9.alto, opc->texto_s9.alto_08, (int16_t)opc->formato1_secciones.unidad,
                             (int16_t)opc->formato1_secciones.decimales, opc->dist_a[0], opc->dist_a[1],
                             opc->div_escala_secciones, 0, NULL, 0, 0, CIERTO);
    }
    dcpcapa_activa_capa(salida, capa(opc, CAPA_SECCIONES));
    for (uint32_t i = 0; i < arr_GetNumElementos(det->textos); i++) {
        const palabra_t *t = (const palabra_t *)arr_GetPuntero(det->textos, i);
        vplan_texto_con_campo(salida, t->texto, t->x, t->y, t->justi, opc->texto_s9.alto, opc->texto_s9.alto_08, 1.0,
                              0.0, 0);
    }
}

void corte_LiberaDetalle(detalle_estribos_t *det)
{
    ASERTO((det) != NULL);
    if (det == NULL) return;
    // The detail owns its shapes, dimensions, words and box. Nothing of it lies in the zone, so
    // the zone isn't needed here.
    libera_polilineas(det->polilineas);
    arr_DestruirPunteros(det->cotas_det, corte_libera_cota_det);
    arr_DestruirPunteros(det->textos, libera_palabra);
    rec_Libera(det->limites);
    delete det;
}

/* --- cuts --- */

static palabra_t *texto_titulo(const char *texto, double x, double y, const opc_portico_t *opc, Zona2D *zona)
{
    // The zone is passed on, so the word can have its rectangle registered there. corte_Titulo and
    // caja_palabra reach that rectangle through the word's index.
    return pal_Crear(texto, x, y, 8, opc->texto_s10.alto, opc->texto_s10.alto_08, FALSO, zona);
}

// The title "<section> <name>" and, when asked, the scale "<scale> 1:<d>",
// hanging from (x, y); texts longer than their buffers are cut.
static void corte_Titulo(corte_t *corte, double x, double y, const char *nombre, const opc_portico_t *opc)
{
    // A section without a name (a blank one reads back as none) is titled
    // by the word alone.
    char buf[CORTE_MAX_TITULO];
    if (nombre != NULL && *nombre != '\0')
        snprintf(buf, sizeof buf, "%s %s", texto_catalogo(CORTE_CATALOGO, CORTE_TEXTO_SECCION), nombre);
    else
        snprintf(buf, sizeof buf, "%s", texto_catalogo(CORTE_CATALOGO, CORTE_TEXTO_SECCION));
    corte->titulo = texto_titulo(buf, x, y, opc, corte->zona);
    // The limits grow by the rectangle in the zone. corte_Crea reads the bottom of these limits to
    // hang the section under the title, so the titles have to come first.
    if (corte->titulo != NULL && corte->titulo->indice != PAL_SIN_INDICE)
        amplia_plg(corte->limites, Zona2D_GetPoligono(corte->zona, corte->titulo->indice));
    if (opc->rotular_escala_en_portico_y_secciones) {
        snprintf(buf, sizeof buf, "%s 1:%d", texto_catalogo(CORTE_CATALOGO_ENTORNO, CORTE_TEXTO_ESCALA),
                 (int)opc->div_escala_secciones);
        // The scale stands one text height under the title, so for a height of 0.3 its y is y -
        // 0.3.
        corte->escala = texto_titulo(buf, x, y - opc->texto_s10.alto, opc, corte->zona);
        if (corte->escala != NULL && corte->escala->indice != PAL_SIN_INDICE)
            amplia_plg(corte->limites, Zona2D_GetPoligono(corte->zona, corte->escala->indice));
    }
}

corte_t *corte_Crea(const struct seccion_portico *seccion, Zona2D *zona, double x, double ynivel_min,
                    double ynivel_max, const struct portico *portico, const struct obra_t *obra,
                    const opc_portico_t *opciones, int16_t con_titulo, int16_t con_detalle)
{
    ASERTO((seccion) != NULL);
    ASERTO((zona) != NULL);
    ASERTO((opciones) != NULL);
    ASERTO((portico) != NULL);
    if (seccion == NULL || zona == NULL || opciones == NULL || portico == NULL) return NULL;
    ASERTO(ynivel_min <= ynivel_max);
    const int32_t d = opciones->div_escala_secciones;
    sec_tramo_t *sec = sec_Crea(portico, seccion->viga_sup, seccion->dl_sup, d, obra);
    // Nothing else has been allocated at this point, so a section that can't be made ends the call
    // without anything to free.
    if (sec == NULL) return NULL;

    corte_t *c = new corte_t{};
    // The zone and the options are kept as pointers. Both must live as long as the cut, because
    // drawing reads the options and freeing the titles goes back to the zone.
    c->zona = zona;
    c->opciones = opciones;
    c->sec_tramo = sec;
    c->limites = lim_crea();
    double y = ynivel_min;
    if (con_titulo) {
        corte_Titulo(c, x, ynivel_max, seccion->texto, opciones);
        // With a title, the section starts dist_secc_b under the lowest title line: a bottom at
        // 8.0 and a distance of 0.5 give y = 7.5. Without one it starts at ynivel_min.
        y = (lim_lleno(c->limites) ? c->limites->ymin : ynivel_max) - opciones->dist_secc_b;
    }
    const BOOL mismo = seccion->viga_inf == seccion->viga_sup && SON_IGUALES(seccion->dl_inf, seccion->dl_sup);
    if (!mismo) {
        sec_tramo_t *aux = sec_Crea(portico, seccion->viga_inf, seccion->dl_inf, d, obra);
        if (aux != NULL) {
            // The second section is made only for this check and freed at once. The outline is
            // drawn from the upper cut alone, so the two sections are expected to be equal.
            ASERTO(sec_SonIguales(c->sec_tramo, aux));
            sec_Libera(aux);
        }
    }
    const struct tramo *ts = vig_tramo_portico(portico, seccion->viga_sup);
    const struct tramo *ti = vig_tramo_portico(portico, seccion->viga_inf);
    // Both spans of the cut must be of this type. Only then are the wings separate polygons, and
    // the outline and the dimensions are asked for with the matching flag.
    const BOOL cabeza = ts != NULL && ti != NULL && ts->tipoVigaEx == vig_CAB_COLABORANTE &&
                        ti->tipoVigaEx == vig_CAB_COLABORANTE;
    c->contorno_viga = sec_PoligonoContorno(sec, x, y, cabeza ? 1 : 0);
    if (cabeza) {
        sec_PoligonosAlas(sec, x, y, &c->polig_ala_izq, &c->polig_ala_der);
        amplia_plg(c->limites, c->polig_ala_izq);
        amplia_plg(c->limites, c->polig_ala_der);
    }
    c->tacon = sec_PoligonoTacon(sec, x, y);
    amplia_plg(c->limites, c->tacon);
    amplia_plg(c->limites, c->contorno_viga);
    c->grupo_cotas = sec_GrupoCotas(sec, zona, x, y, opciones, cabeza ? 0 : 1);
    if (c->grupo_cotas != NULL) amplia_lim(c->limites, lcota_GetLimitesGrupo(c->grupo_cotas));
    // Stirrups and girders enlarge the cut's box as they are made; the bars are collected without
    // changing it.
    c->estribos = corte_Estribos(x, y, portico, seccion->viga_sup, seccion->dl_sup, seccion->viga_inf,
                                 seccion->dl_inf, d, c->limites);
    c->barras = corte_Barras(x, y, portico, seccion->viga_sup, seccion->dl_sup, seccion->viga_inf, seccion->dl_inf, d);
    c->celosias = corte_Celosias(x, y, portico, seccion->viga_sup, seccion->dl_sup, d, c->limites);
    if (con_detalle && lim_lleno(c->limites)) {
        // Comes last because it is placed from the finished box: under it by sep_detalle, or to
        // its right by the same distance when there is no room below. Its own box is then joined
        // to the cut's.
        c->detalle = corte_CreaDetalle(portico, seccion, c->estribos, c->limites->ymin - opciones->sep_detalle,
                                       ynivel_min, c->limites->xmax + opciones->sep_detalle, zona, obra, opciones);
        if (c->detalle != NULL) amplia_lim(c->limites, c->detalle->limites);
    }
    return c;
}

void corte_Libera(corte_t *corte)
{
    ASERTO((corte) != NULL);
    if (corte == NULL) return;
    sec_Libera(corte->sec_tramo);
    ASERTO((corte->contorno_viga) != NULL);
    if (corte->contorno_viga != NULL) Plg2D_Libera(corte->contorno_viga);
    if (corte->tacon != NULL) Plg2D_Libera(corte->tacon);
    if (corte->polig_ala_izq != NULL) Plg2D_Libera(corte->polig_ala_izq);
    if (corte->polig_ala_der != NULL) Plg2D_Libera(corte->polig_ala_der);
    ASERTO((corte->grupo_cotas) != NULL);
    if (corte->grupo_cotas != NULL) lcota_LiberaGrupo(corte->grupo_cotas);
    libera_barras(corte->barras);
    libera_polilineas(corte->estribos);
    libera_polilineas(corte->celosias);
    rec_Libera(corte->limites);
    // The words are destroyed with the zone so that their rectangles can leave it, which means the
    // zone has to outlive the cut. A scale exists only beside a title, as corte_Titulo makes both.
    if (corte->titulo != NULL) pal_Destruir(corte->titulo, corte->zona);
    else ASERTO(corte->escala == NULL);
    if (corte->escala != NULL) pal_Destruir(corte->escala, corte->zona);
    if (corte->detalle != NULL) corte_LiberaDetalle(corte->detalle);
    delete corte;
}

static const struct limites_t *limites_vacios(void)
{
    // The minima are above the maxima, so the first point added to such a box sets all four sides.
    // It is static, so the pointer stays valid after the call.
    static const struct limites_t s_vacios = {DBL_MAX, DBL_MAX, -DBL_MAX, -DBL_MAX, 0};
    return &s_vacios;
}

const struct limites_t *corte_GetLimites(const corte_t *corte)
{
    ASERTO((corte) != NULL);
    // Gives the cut's own box, which changes as the cut moves. A null cut gets the shared empty
    // box, so the result can be read without a test for NULL.
    return corte != NULL ? corte->limites : limites_vacios();
}

void corte_Desplaza(corte_t *corte, double dx, double dy)
{
    ASERTO((corte) != NULL);
    if (corte == NULL || (dx == 0.0 && dy == 0.0)) return;
    // Each part keeps absolute coordinates, so each must be moved here, and a part added to
    // corte_t later needs its own step. An empty box stays as it is, because shifting its extremes
    // would mean nothing.
    if (lim_lleno(corte->limites)) rec_Desplaza(corte->limites, dx, dy);
    if (corte->detalle != NULL) corte_DesplazaDetalle(corte->detalle, dx, dy);
    if (corte->titulo != NULL) pal_Desplaza(corte->titulo, corte->zona, dx, dy);
    if (corte->escala != NULL) pal_Desplaza(corte->escala, corte->zona, dx, dy);
    for (Plg2D *p : {corte->contorno_viga, corte->tacon, corte->polig_ala_izq, corte->polig_ala_der})
        if (p != NULL) Plg2D_Traslada(p, dx, dy);
    if (corte->grupo_cotas != NULL) lcota_DesplazaGrupo(corte->grupo_cotas, dx, dy);
    for (uint32_t i = 0; i < arr_GetNumElementos(corte->barras); i++) {
        barra_corte_t *b = (barra_corte_t *)arr_GetPuntero(corte->barras, i);
        b->x1 += dx, b->y1 += dy, b->x2 += dx, b->y2 += dy;
    }
    for (array_t *a : {corte->estribos, corte->celosias})
        for (uint32_t i = 0; i < arr_GetNumElementos(a); i++) desplaza_puntos((array_t *)arr_GetPuntero(a, i), dx, dy);
}

static void dibuja_abierto(vplan_salida_t *salida, const Plg2D *p)
{
    // Joins each point with the next one only, so the side from the last point back to the first
    // isn't drawn.
    for (uint32_t i = 0; i + 1 < Plg2D_GetNumPuntos(p); i++) {
        double x1, y1, x2, y2;
        Plg2D_GetPunto(p, i, &x1, &y1);
        Plg2D_GetPunto(p, i + 1, &x2, &y2);
        vplan_linea(salida, x1, y1, x2, y2);
    }
}

static void dibuja_texto(vplan_salida_t *salida, const palabra_t *p, const opc_portico_t *opc)
{
    vplan_texto(salida, p->texto, p->x, p->y, p->justi, opc->texto_s10.alto, opc->texto_s10.alto_08, 1.0, 0.0, 0);
}

void corte_Dibuja(const corte_t *corte, const struct limites_t *ventana, vplan_salida_t *salida)
{
    ASERTO((corte) != NULL);
    if (corte == NULL || salida == NULL) return;
    // The detail is part of the cut's box, so this test covers it too. A cut with an empty box is
    // drawn only when no window is given.
    if (ventana != NULL && (!lim_lleno(corte->limites) || !rec_SeSolapan(corte->limites, ventana))) return;
    const opc_portico_t *opc = corte->opciones;
    if (corte->detalle != NULL) corte_DibujaDetalle(salida, corte->detalle, ventana, opc);
    if (corte->titulo != NULL) {
        dcpcapa_activa_capa(salida, capa(opc, CAPA_TITULOS));
        dibuja_texto(salida, corte->titulo, opc);
        if (corte->escala != NULL) dibuja_texto(salida, corte->escala, opc);
    }
    dcpcapa_activa_capa(salida, capa(opc, CAPA_SECCIONES));
    // The outline is open at the top: its first and last points are the top corners.
    dibuja_abierto(salida, corte->contorno_viga);
    if (corte->tacon != NULL) {
        Plg2D_Dibuja(salida, corte->tacon, dibuja_tramo);
        // The hatching uses marca_hueco as its spacing, so a value of zero or less leaves the
        // shape unfilled.
        if (opc->marca_hueco > 0.0) Plg2D_Rayado(salida, corte->tacon, opc->marca_hueco, dibuja_tramo);
    }
    for (Plg2D *p : {corte->polig_ala_izq, corte->polig_ala_der}) {
        if (p == NULL) continue;
        vplan_pon_tipo_linea(salida, 5);
        Plg2D_Dibuja(salida, p, dibuja_tramo);
        // The line type stays set on the output, so it goes back to 0 after each wing; otherwise
        // the dimensions and bars that follow would take the wings' type.
        vplan_pon_tipo_linea(salida, 0);
    }
    lcota_DibujaGrupo(corte->grupo_cotas, ventana, salida);
    // Chosen again because the dimension group has been drawn in between, and the bars and
    // stirrups must not depend on the layer it leaves active.
    dcpcapa_activa_capa(salida, capa(opc, CAPA_SECCIONES));
    for (uint32_t i = 0; i < arr_GetNumElementos(corte->barras); i++)
        corte_DibujaBarraSec((const barra_corte_t *)arr_GetPuntero(corte->barras, i), salida);
    for (uint32_t i = 0; i < arr_GetNumElementos(corte->estribos); i++)
        vplan_polilinea(salida, (const array_t *)arr_GetPuntero(corte->estribos, i));
    for (uint32_t i = 0; i < arr_GetNumElementos(corte->celosias); i++) {
        const array_t *t = (const array_t *)arr_GetPuntero(corte->celosias, i);
        vplan_polilinea(salida, t);
        const uint32_t n = arr_GetNumElementos(t);
        // The array holds each corner once, so the side back to the first point is added here.
        // With three corners this is the third side; two points are already complete as one line.
        if (n > 2) {   // closed
            double x1, y1, x2, y2;
            arr_GetPunto2D(t, n - 1, &x1, &y1);
            arr_GetPunto2D(t, 0, &x2, &y2);
            vplan_linea(salida, x1, y1, x2, y2);
        }
    }
}

static Plg2D *caja_palabra(const corte_t *c, const palabra_t *p)
{
    // The polygon belongs to the zone and is not to be freed. A missing word and one without a
    // rectangle both give NULL, which the overlap tests skip.
    return p != NULL && p->indice != PAL_SIN_INDICE ? Zona2D_GetPoligono(c->zona, p->indice) : NULL;
}

BOOL corte_SolapaPoligono(const corte_t *corte, Plg2D *poligono)
{
    ASERTO((corte) != NULL);
    ASERTO((poligono) != NULL);
    if (corte == NULL || poligono == NULL) return FALSO;
    const struct limites_t *lp = Plg2D_GetLimites(poligono);
    // The boxes are compared first, because the exact tests cost more. What follows tests titles,
    // dimensions, outline and wings. The tacon, bars, girders and detail enter only through the
    // box and do not make an overlap by themselves.
    if (!lim_lleno(corte->limites) || !lim_lleno(lp) || !rec_SeSolapan(corte->limites, lp)) return FALSO;
    for (Plg2D *p : {caja_palabra(corte, corte->titulo), caja_palabra(corte, corte->escala)})
        if (p != NULL && Plg2D_SeCortan(p, poligono)) return CIERTO;
    if (corte->grupo_cotas != NULL && lcota_GrupoSolapaPoligono(corte->grupo_cotas, poligono)) return CIERTO;
    for (Plg2D *p : {corte->contorno_viga, corte->polig_ala_izq, corte->polig_ala_der})
        if (p != NULL && Plg2D_SeCortan(p, poligono)) return CIERTO;
    return FALSO;
}

BOOL corte_SeSolapan(const corte_t *corte1, const corte_t *corte2)
{
    ASERTO((corte1) != NULL);
    ASERTO((corte2) != NULL);
    if (corte1 == NULL || corte2 == NULL) return FALSO;
    ASERTO(corte1->zona == corte2->zona);
    // Cuts of different zones are never compared; they answer FALSO after the assertion.
    if (corte1->zona != corte2->zona) return FALSO;
    if (!lim_lleno(corte1->limites) || !lim_lleno(corte2->limites) || !rec_SeSolapan(corte1->limites, corte2->limites))
        return FALSO;
    // The three steps cover all pairs once: dimensions with dimensions, dimensions of the first
    // with polygons of the second, and polygons of the first with both dimensions and polygons of
    // the second through corte_SolapaPoligono.
    if (lcota_GruposSeSolapan(corte1->grupo_cotas, corte2->grupo_cotas)) return CIERTO;
    Plg2D *de2[] = {caja_palabra(corte2, corte2->titulo), caja_palabra(corte2, corte2->escala), corte2->contorno_viga,
                    corte2->polig_ala_izq, corte2->polig_ala_der};
    for (Plg2D *p : de2)
        if (p != NULL && lcota_GrupoSolapaPoligono(corte1->grupo_cotas, p)) return CIERTO;
    Plg2D *de1[] = {caja_palabra(corte1, corte1->titulo), caja_palabra(corte1, corte1->escala), corte1->contorno_viga,
                    corte1->polig_ala_izq, corte1->polig_ala_der};
    for (Plg2D *p : de1)
        if (p != NULL && corte_SolapaPoligono(corte2, p)) return CIERTO;
    return FALSO;
}

int corte_compara_x(const corte_t *corte1, const corte_t *corte2)
{
    ASERTO((corte1) != NULL);
    ASERTO((corte2) != NULL);
    if (corte1 == NULL || corte2 == NULL) return 0;
    // Orders cuts from left to right by the left side of their boxes. Sides equal within the
    // tolerance give 0, so the order between such cuts is left open.
    const double a = corte1->limites->xmin, b = corte2->limites->xmin;
    if (ES_MENOR(a, b)) return -1;
    if (ES_MAYOR(a, b)) return 1;
    return 0;
}
