// raf.cpp - floor reinforcement zones: the record, the laying of its bars
// over the slab, its stored form, the panels a segment crosses and the
// bars corrected by the slab reinforcement's results.  The laying's
// messages go through the basic library's warning box, which a test run
// logs, with the zone's text as their argument.
//
// Departures from the plain reading of the zone's rules, one line each:
//   - a stored kind other than REF_ARM_BARRAS was an internal fault and the
//     reading went on; raf_lee answers NULL, without a fault box, and the
//     floor reader refuses the file naming it.
//   - a stored spacing of 0 and a bar count beyond what the file still
//     holds answer NULL too, before any bar is allocated.
//   - a result for a bar the zone does not have, or of another diameter,
//     is asserted and then left unapplied (raf_actualiza_barra answers -1)
//     instead of writing past the bars or into another zone's.

#define MODULO_FUENTE "raf (LOSAS)"

#include "raf.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>

#include "arrayfich.h"
#include "bpl.h"
#include "vdefobra.h"
#include "panyo.h"
#include "planta.h"
#include "recintos.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkspy.h"

// Builds, stores and updates zones of parallel bars laid over a floor slab. A new zone and a
// relaid one take the same path: coloca_barras spaces the bars from org-ext towards limite,
// recorta_barra cuts each one to the slab edges and gathers the panels it crosses through
// raf_panyos_cortados, and those panels get their calculate mark once the whole set is laid. The
// zone keeps its defining points as given beside the cut bars, which lets raf_rehacer_refuerzos
// lay it again over other edges. raf_graba and raf_lee must keep one field order.
static uint16_t s_rafNumero = 0;   // live zone records

uint16_t raf_numero(void) { return s_rafNumero; }

/* ---------------------------------------------------------------- life */

refuerzo_arm_forjado_t *raf_crea(int32_t tipo, void *refuerzo)
{
    ASERTO_TEXTO(tipo == REF_ARM_BARRAS && refuerzo != NULL, "tipo == REF_ARM_BARRAS && refuerzo");
    ASERTO_TEXTO(s_rafNumero < USHRT_MAX, "rafNumero < USHRT_MAX");
    refuerzo_arm_forjado_t *r = (refuerzo_arm_forjado_t *)mem_calloc(1, sizeof(refuerzo_arm_forjado_t));
    r->tipo = tipo;
    r->refuerzo = refuerzo;
    // The count stops at 65535 instead of wrapping to 0; the record is returned all the same.
    if (s_rafNumero < USHRT_MAX) s_rafNumero++;
    return r;
}

ref_barras_t *rb_crea(const datos_ref_barras_t *datos, const punto_t *org, const punto_t *ext, const punto_t *limite)
{
    ASERTO_TEXTO(org && ext && limite && datos, "org && ext && limite && datosRef");
    ref_barras_t *rb = (ref_barras_t *)mem_calloc(1, sizeof(ref_barras_t));
    if (datos != NULL) rb->datos = *datos;
    if (org != NULL) rb->org = *org;
    if (ext != NULL) rb->ext = *ext;
    if (limite != NULL) rb->limite = *limite;
    // The mesh array exists from the start, empty, because raf_marca_mallas asserts on a NULL one
    // and raf_lee reads into it. The zeroed block already gives nBarras 0 and barras NULL.
    rb->mallas = arr_Crear(0, elem_U_SHORT, 0);
    return rb;
}

static void libera_barras(ref_barras_t *rb)
{
    if (rb == NULL) return;
    if (rb->barras != NULL) mem_free(rb->barras);
    if (rb->mallas != NULL) arr_Destruir(rb->mallas);
    mem_free(rb);
}

// Takes void * so that it can be the element destructor raf_libera_refuerzos hands to
// arr_DestruirPunteros. It frees the kind data with the record and lowers the live count.
void raf_libera(void *raf)
{
    refuerzo_arm_forjado_t *r = (refuerzo_arm_forjado_t *)raf;
    ASERTO_TEXTO(r != NULL && s_rafNumero > 0, "raf && rafNumero > 0");
    if (r == NULL) return;
    if (r->tipo == REF_ARM_BARRAS) libera_barras((ref_barras_t *)r->refuerzo);
    else ERROR_INTERNO();
    mem_free(r);
    if (s_rafNumero > 0) s_rafNumero--;
}

// Deep copy: bars and mesh numbers are duplicated, so either zone can be changed or freed without
// touching the other. The copy goes through raf_crea and so counts as one more live zone.
refuerzo_arm_forjado_t *raf_copia(const refuerzo_arm_forjado_t *raf)
{
    ASERTO_TEXTO(raf != NULL, "(raf) != NULL");
    if (raf == NULL || raf->tipo != REF_ARM_BARRAS || raf->refuerzo == NULL) return NULL;
    const ref_barras_t *rb = (const ref_barras_t *)raf->refuerzo;
    ref_barras_t *c = rb_crea(&rb->datos, &rb->org, &rb->ext, &rb->limite);
    c->nBarras = rb->nBarras;
    // A count without a bar array is copied as 0 bars, so that nBarras in the copy never promises
    // bars that barras does not hold.
    if (rb->nBarras > 0 && rb->barras != NULL) {
        c->barras = (barra_ref_t *)mem_malloc(rb->nBarras * sizeof(barra_ref_t));
        memcpy(c->barras, rb->barras, rb->nBarras * sizeof(barra_ref_t));
    } else
        c->nBarras = 0;
    for (uint32_t i = 0; rb->mallas != NULL && i < arr_GetNumElementos(rb->mallas); i++)
        arr_AnyadirUShort(c->mallas, arr_GetUShort(rb->mallas, i));
    return raf_crea(REF_ARM_BARRAS, c);
}

void raf_libera_refuerzos(array_t *array)
{
    if (array == NULL) return;
    arr_DestruirPunteros(array, raf_libera);
}

int32_t raf_tipo(const refuerzo_arm_forjado_t *raf, void **refuerzo)
{
    ASERTO_TEXTO(raf != NULL, "(raf) != NULL");
    // The kind data is lent: the zone still owns and frees it. A NULL record gives a NULL pointer
    // here.
    if (refuerzo != NULL) *refuerzo = raf != NULL ? raf->refuerzo : NULL;
    return raf != NULL ? raf->tipo : REF_ARM_BARRAS;
}

/* ---------------------------------------------------------------- fields */

void rb_datos(const ref_barras_t *rb, datos_ref_barras_t *datos, uint16_t *nBarras, const barra_ref_t **barras)
{
    ASERTO_TEXTO(rb != NULL, "refBarras");
    if (rb == NULL) return;
    if (datos != NULL) *datos = rb->datos;
    if (nBarras != NULL) *nBarras = rb->nBarras;
    // This points into the zone's own array, which raf_libera and raf_rehacer_refuerzos free, so
    // it must not be kept across a call to either.
    if (barras != NULL) *barras = rb->barras;
}

void rb_barra(const barra_ref_t *barra, punto_t *org, punto_t *ext, uint8_t patas[2])
{
    ASERTO_TEXTO(barra && (org || ext || patas), "barra && (org || ext || patas)");
    if (barra == NULL) return;
    if (org != NULL) *org = barra->org;
    if (ext != NULL) *ext = barra->ext;
    if (patas != NULL) patas[0] = barra->patas[0], patas[1] = barra->patas[1];
}

// Common way from a zone to its bar data. Another kind gives NULL after the assertion, and callers
// test for that before they use the result.
static const ref_barras_t *barras_de(const refuerzo_arm_forjado_t *raf)
{
    ASERTO_TEXTO(raf && raf->tipo == REF_ARM_BARRAS, "raf && raf->tipo == REF_ARM_BARRAS");
    return raf != NULL && raf->tipo == REF_ARM_BARRAS ? (const ref_barras_t *)raf->refuerzo : NULL;
}

/* ---------------------------------------------------------------- results of the slab reinforcement */

int16_t raf_actualiza_barra(refuerzo_arm_forjado_t *raf, uint16_t nBarra, const punto_t *org, const punto_t *ext,
                            uint8_t pataOrg, uint8_t pataExt, uint8_t indDiam)
{
    ref_barras_t *rb = (ref_barras_t *)barras_de(raf);
    ASERTO_TEXTO(rb != NULL && org != NULL && ext != NULL, "p && refBarras");
    if (rb == NULL || org == NULL || ext == NULL) return -1;
    ASERTO_TEXTO(nBarra > 0 && nBarra <= rb->nBarras, "nBarra > 0 && nBarra <= refBarras->nBarras");
    if (nBarra == 0 || nBarra > rb->nBarras || rb->barras == NULL) return -1;
    ASERTO_TEXTO(rb->datos.indDiam == indDiam, "refBarras->datos.indDiam == indDiam");
    if (rb->datos.indDiam != indDiam) return -1;   // another zone's bar: left as it is
    // Bars are numbered from 1 in the results: nBarra 1 is barras[0], and the test above has
    // already ruled out 0.
    barra_ref_t *b = &rb->barras[nBarra - 1];
    int16_t cambiada = 0;
    // An end that p_igual takes as equal keeps its stored coordinates and does not count as a
    // change, so applying the same results twice returns 0 the second time.
    if (!p_igual(&b->org, org)) b->org = *org, cambiada = 1;
    if (!p_igual(&b->ext, ext)) b->ext = *ext, cambiada = 1;
    if (b->patas[0] != pataOrg) b->patas[0] = pataOrg, cambiada = 1;
    if (b->patas[1] != pataExt) b->patas[1] = pataExt, cambiada = 1;
    return cambiada;
}

// The offset from the line org-ext to the line through limite, across it.
static punto_t desplazamiento(const ref_barras_t *rb)
{
    const double dx = rb->ext.x - rb->org.x, dy = rb->ext.y - rb->org.y, l = std::hypot(dx, dy);
    if (l <= 0.0) return punto_t{0.0, 0.0};
    const double nx = -dy / l, ny = dx / l;
    // Signed distance from the org-ext line to limite along the unit normal. With org (0, 0), ext
    // (4, 0) and limite (1, 3) the normal is (0, 1), d is 3 and the offset (0, 3); limite at (1,
    // -3) gives (0, -3). Where limite lies along the bars makes no difference.
    const double d = (rb->limite.x - rb->org.x) * nx + (rb->limite.y - rb->org.y) * ny;
    return punto_t{d * nx, d * ny};
}

void raf_contorno(const refuerzo_arm_forjado_t *raf, punto_t *p1, punto_t *p2, punto_t *p3, punto_t *p4)
{
    ASERTO_PUNTERO(raf);
    ASERTO_PUNTERO(p1);
    ASERTO_PUNTERO(p2);
    ASERTO_PUNTERO(p3);
    ASERTO_PUNTERO(p4);
    const ref_barras_t *rb = barras_de(raf);
    if (rb == NULL || p1 == NULL || p2 == NULL || p3 == NULL || p4 == NULL) return;
    // The same offset is added to both ends, so p3 lies across from p1 and p4 across from p2. The
    // corners are therefore not in order round the outline: p1-p4 is a diagonal, which
    // raf_distancia2 relies on for the centre.
    const punto_t w = desplazamiento(rb);
    *p1 = rb->org;
    *p2 = rb->ext;
    *p3 = punto_t{rb->org.x + w.x, rb->org.y + w.y};
    *p4 = punto_t{rb->ext.x + w.x, rb->ext.y + w.y};
}

double raf_distancia2(const punto_t *p, const refuerzo_arm_forjado_t *raf)
{
    const ref_barras_t *rb = barras_de(raf);
    ASERTO_TEXTO(p && rb, "p && refBarras");
    if (p == NULL || rb == NULL) return DBL_MAX;
    const double ux = rb->ext.x - rb->org.x, uy = rb->ext.y - rb->org.y, l2 = ux * ux + uy * uy;
    // A zone with fewer than two bars is tested as a segment, not as a rectangle, which may have
    // no width at all.
    if (rb->nBarras < 2) {
        double t = l2 > 0.0 ? ((p->x - rb->org.x) * ux + (p->y - rb->org.y) * uy) / l2 : 0.0;
        // Clamped to the segment, so beyond an end the distance is measured to that end. If org
        // and ext coincide, t is 0 and the distance is to org.
        t = t < 0.0 ? 0.0 : t > 1.0 ? 1.0 : t;
        const double dx = p->x - (rb->org.x + t * ux), dy = p->y - (rb->org.y + t * uy);
        const double d2 = dx * dx + dy * dy;
        // The segment is selected within 0.1 of it: a point 0.05 away returns 0.0025, one 0.2 away
        // returns DBL_MAX.
        return d2 <= 0.1 * 0.1 ? d2 : DBL_MAX;
    }
    punto_t p1, p2, p3, p4;
    raf_contorno(raf, &p1, &p2, &p3, &p4);
    const double wx = p3.x - p1.x, wy = p3.y - p1.y, w2 = wx * wx + wy * wy;
    // Without length or width the fractions below would divide by zero.
    if (l2 <= 0.0 || w2 <= 0.0) return DBL_MAX;
    // a and b are the position of p as fractions of the length and of the width, each 0 to 1
    // inside the rectangle.
    const double a = ((p->x - p1.x) * ux + (p->y - p1.y) * uy) / l2;
    const double b = ((p->x - p1.x) * wx + (p->y - p1.y) * wy) / w2;
    // A slack of 0.00005 in length, turned into a fraction of the shorter side. With sides 4 and 2
    // it is 0.000025.
    const double e = 0.00005 / std::sqrt(l2 < w2 ? l2 : w2);
    if (a < -e || a > 1 + e || b < -e || b > 1 + e) return DBL_MAX;
    // Inside the rectangle the result is the squared distance to its centre, not to the nearest
    // bar. With org (0, 0), ext (4, 0), limite (0, 2) and p (1, 1), a is 0.25, b is 0.5, the
    // centre is (2, 1) and the result 1.
    const double cx = (p1.x + p4.x) / 2, cy = (p1.y + p4.y) / 2;
    return (p->x - cx) * (p->x - cx) + (p->y - cy) * (p->y - cy);
}

/* ---------------------------------------------------------------- the floor */

void raf_marca_mallas(const refuerzo_arm_forjado_t *raf, planta_uni_t *pl)
{
    const ref_barras_t *rb = barras_de(raf);
    if (rb == NULL || pl == NULL) return;
    ASERTO_TEXTO(rb->mallas != NULL, "refBarras->mallas");
    if (rb->mallas == NULL) return;
    for (nodo_lista_t *n = l_primero(pl->panyos); n != NULL; n = l_siguiente(n, pl->panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        const uint8_t malla = pa_lo_malla(pa);
        // Mesh 0 is skipped before the search, so a 0 stored among the zone's meshes marks no
        // panel.
        if (malla == 0) continue;
        for (uint32_t i = 0; i < arr_GetNumElementos(rb->mallas); i++)
            if (arr_GetUShort(rb->mallas, i) == malla) {
                pa_lo_marca_calcular(pa);
                break;
            }
    }
}

static int cortes_contornos(const punto_t *p, const punto_t *q, panyo_t *pa)
{
    int n = 0;
    // Cuts are added up over the outlines in rec_panyo, so a segment can reach the two cuts asked
    // for below on different outlines of one panel.
    for (uint16_t i = 0; i < pa->num_recs; i++) {
        if (pa->rec_panyo == NULL || pa->rec_panyo[i] == NULL) continue;
        lista_t *c = r_cortes_segmento(p, q, pa->rec_panyo[i]);
        if (c == NULL) continue;
        n += (int)l_longitud(c);
        l_liberar(c);
    }
    return n;
}

lista_t *raf_panyos_cortados(const punto_t *p, const punto_t *q, BOOL primerPuntoDentro, BOOL ultimoPuntoDentro,
                             BOOL permitirHuecos, planta_uni_t *pl)
{
    ASERTO_TEXTO(p && q, "p && q");
    lista_t *res = l_crear();
    if (p == NULL || q == NULL || pl == NULL) return res;
    // An end is looked up by position only when the caller says it lies inside. A segment that
    // ends within a panel may cut its outline just once, and the cut count below would miss it.
    panyo_t *pa1 = primerPuntoDentro ? pa_busca_panyo_en_punto(p, pl->panyos) : NULL;
    panyo_t *pa2 = ultimoPuntoDentro ? pa_busca_panyo_en_punto(q, pl->panyos) : NULL;
    if (pa1 != NULL) {
        ASERTO_TEXTO(permitirHuecos || !pa_hueco(pa1), "permitirHuecos || !pa_hueco(pa1)");
        l_insertar_cola(pa1, res);
    }
    // Both ends are often in one panel, which must enter the list once.
    if (pa2 != NULL && pa2 != pa1) {
        ASERTO_TEXTO(permitirHuecos || !pa_hueco(pa2), "permitirHuecos || !pa_hueco(pa2)");
        l_insertar_cola(pa2, res);
    }
    // The segment's box gives a cheap rejection before the outlines are intersected.
    const punto_t mn{std::fmin(p->x, q->x), std::fmin(p->y, q->y)}, mx{std::fmax(p->x, q->x), std::fmax(p->y, q->y)};
    for (nodo_lista_t *n = l_primero(pl->panyos); n != NULL; n = l_siguiente(n, pl->panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        if (pa == pa1 || pa == pa2 || pa_contorno_exterior(pa) == NULL) continue;
        punto_t cmn, cmx;
        pa_caja(pa, &cmn, &cmx);
        if (!p_cajas_se_solapan(&mn, &mx, &cmn, &cmx)) continue;
        // Passing through takes one cut to enter and one to leave; a single cut does not count as
        // crossing.
        if (cortes_contornos(p, q, pa) < 2) continue;
        ASERTO_TEXTO(permitirHuecos || !pa_hueco(pa), "permitirHuecos || !pa_hueco(pa)");
        l_insertar_cola(pa, res);
    }
    return res;
}

/* ---------------------------------------------------------------- laying the bars */

// The laying's message in an error box: the catalog keys given, the zone's
// text as argument.
static void error_colocacion(const char *claves, const char *texto)
{
    aviso_interno(claves, FALSO, texto != NULL ? texto : "");
}

static BOOL contiene(const lista_t *l, const void *dato)
{
    // Compares addresses, not contents: a panel is the same one only if it is the same record.
    for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l))
        if (l_dato(n) == dato) return CIERTO;
    return FALSO;
}

// Whether the panels all have the face of the bars at one level.
static BOOL misma_cota(const lista_t *panyos, int32_t sup_inf, planta_uni_t *pl)
{
    ASERTO_TEXTO(sup_inf == ARM_SUPERIOR || sup_inf == ARM_INFERIOR, "sup_inf == ARM_SUPERIOR || sup_inf == ARM_INFERIOR");
    BOOL primero = CIERTO;
    double cota = 0.0;
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
        double sup = 0.0, inf = 0.0;
        pa_cotas_caras(pl, (const panyo_t *)l_dato(n), &sup, &inf);
        const double c = sup_inf == ARM_SUPERIOR ? sup : inf;
        // The first panel sets the reference and the rest are compared with it, not with their
        // neighbour, so small steps cannot add up: levels 3, 3.00004 and 3.00008 fail at the
        // third. An empty list or a single panel passes.
        if (primero) cota = c, primero = FALSO;
        else if (std::fabs(c - cota) > 0.00005) return FALSO;
    }
    return CIERTO;
}

// Bar p-q cut to the slab: one piece, its ends pulled back by w where they
// stop at a slab edge and hooked there; the panels it crosses joined to
// panyos.  FALSO (after its message) when the bar cannot be laid.
static BOOL recorta_barra(barra_ref_t *barra, const punto_t *p, const punto_t *q, const punto_t *w, uint8_t pata,
                          int32_t sup_inf, const array_t *bordes, lista_t *panyos, planta_uni_t *pl, const char *texto)
{
    BOOL dentro1 = FALSO, dentro2 = FALSO;
    // The cuts come in pairs, the start and end of each stretch inside the slab, so 2 points mean
    // one unbroken piece and 4 a bar interrupted by a gap.
    array_t *cortes = bpl_tramos_dentro(p, q, bordes, &dentro1, &dentro2);
    const uint32_t ncortes = cortes != NULL ? arr_GetNumElementos(cortes) : 0;
    ASERTO_TEXTO(ncortes % 2 == 0, "ncortes % 2 == 0");
    BOOL bien = FALSO;
    if (ncortes < 2) {
        error_colocacion("#1199# #1203#", texto);   // outside the slab
    } else if (ncortes > 2) {
        error_colocacion("#1199# #1200# #1202#", texto);   // interrupted
    } else {
        // Copied out, because the points are released at the end while the bar keeps its ends.
        const punto_t a = *(const punto_t *)arr_GetPuntero(cortes, 0), b = *(const punto_t *)arr_GetPuntero(cortes, 1);
        lista_t *cruzados = raf_panyos_cortados(&a, &b, dentro1, dentro2, FALSO, pl);
        // The panels join panyos only after this test, so a refused bar adds none.
        if (l_longitud(cruzados) > 1 && !misma_cota(cruzados, sup_inf, pl)) {
            error_colocacion("#1199# #1201# #1202#", texto);   // panels at different levels
        } else {
            // panyos is shared by the bars of the zone, and neighbouring bars mostly cross the
            // same panels; each is added once.
            for (nodo_lista_t *n = l_primero(cruzados); n != NULL; n = l_siguiente(n, cruzados))
                if (!contiene(panyos, l_dato(n))) l_insertar_cola(l_dato(n), panyos);
            barra->org = a;
            barra->ext = b;
            barra->patas[0] = barra->patas[1] = 0;
            // w points from org to ext, so adding it at the start and subtracting it at the end
            // moves both ends inwards. Along x, a bar from -1 to 5 over a slab from 0 to 4 with
            // 0.03 of cover ends up from 0.03 to 3.97, hooked at both ends. An end inside the slab
            // keeps its place and has no hook.
            if (!dentro1) barra->org = punto_t{a.x + w->x, a.y + w->y}, barra->patas[0] = pata;
            if (!dentro2) barra->ext = punto_t{b.x - w->x, b.y - w->y}, barra->patas[1] = pata;
            bien = CIERTO;
        }
        // Drops the list; its panels belong to the floor and stay in use through panyos.
        l_destruir(cruzados);
    }
    if (cortes != NULL) bpl_libera_puntos(cortes);
    return bien;
}

// The bars of the zone laid over the slab; FALSO (message shown, no bars
// given) when a bar cannot be laid or the zone crosses no panel.
static BOOL coloca_barras(const datos_ref_barras_t *datos, const punto_t *org, const punto_t *ext,
                          const punto_t *limite, const array_t *bordes, planta_uni_t *pl, const char *texto,
                          uint16_t *nBarras, barra_ref_t **barras)
{
    *nBarras = 0;
    *barras = NULL;
    // Centimetres to metres: 20 becomes 0.2.
    const double s = datos->separacion / 100.0;
    ASERTO_TEXTO(s > 0.0, "separacion > 0. && nBarras && barras && mallas");
    if (!(s > 0.0)) return FALSO;
    // across: from the foot of the perpendicular from limite towards it
    const double dx = ext->x - org->x, dy = ext->y - org->y, l = std::hypot(dx, dy);
    if (l <= 0.0) return FALSO;
    const double ux = dx / l, uy = dy / l;
    // Bars are spaced by the perpendicular distance d, measured from the foot pie, so limite need
    // not lie opposite org.
    const double t = (limite->x - org->x) * ux + (limite->y - org->y) * uy;
    const punto_t pie{org->x + t * ux, org->y + t * uy};
    const double d = std::hypot(limite->x - pie.x, limite->y - pie.y);
    // One bar on org-ext plus one for each spacing begun. With s 0.2, d 1.0 gives 5 + 1 = 6 bars,
    // the last on limite; d 1.1 gives 6 + 1 = 7, the last at 1.2, past it. The 0.00005 keeps
    // rounding in d / s from adding a bar, and d 0 gives one.
    const double nd = std::ceil(d / s - 0.00005) + 1.0;
    // Tested while still a double, since nBarras is 16 bits wide and the cast could not hold more.
    if (nd > 65535.0) return FALSO;
    const uint16_t n = static_cast<uint16_t>(nd);
    // With a single bar the direction is multiplied by i = 0, so this placeholder has no effect
    // and the division by a zero d is avoided.
    punto_t a{1.0, 0.0};
    if (n >= 2 && d > 0.0) a = punto_t{(limite->x - pie.x) / d, (limite->y - pie.y) / d};
    const BOOL cimentacion = pl != NULL && pl->nGrupo == 0;
    const double cover = vdef_recubrimiento(0, cimentacion, pl != NULL ? pl->obra : NULL) / 100.0;
    // The cover is applied along the bar, as a vector that recorta_barra adds or subtracts at the
    // ends.
    const punto_t w{ux * cover, uy * cover};
    barra_ref_t *b = (barra_ref_t *)mem_calloc(n, sizeof(barra_ref_t));
    lista_t *panyos = l_crear();
    BOOL bien = CIERTO;
    // Stops at the first bar refused, so one message is shown and the zone is dropped whole, not
    // laid in part.
    for (uint16_t i = 0; i < n && bien; i++) {
        const punto_t p{org->x + i * s * a.x, org->y + i * s * a.y}, q{ext->x + i * s * a.x, ext->y + i * s * a.y};
        bien = recorta_barra(&b[i], &p, &q, &w, datos->pata, datos->sup_inf, bordes, panyos, pl, texto);
    }
    // Also reached when pl is NULL, since raf_panyos_cortados then returns an empty list.
    if (bien && l_vacia(panyos)) {
        error_colocacion("#1205# #1206#", texto);
        bien = FALSO;
    }
    // Panels are marked only now, after the last bar has passed, so a refused zone leaves their
    // marks alone.
    if (bien) {
        BOOL unidireccional = FALSO, alveoplaca = FALSO;
        for (nodo_lista_t *m = l_primero(panyos); m != NULL; m = l_siguiente(m, panyos)) {
            panyo_t *pa = (panyo_t *)l_dato(m);
            if (pa_tipo_panyo(pa) == PANYO_UNIDIR) unidireccional = CIERTO;
            if (pa_tipo_panyo(pa) == PANYO_ALVEOPLACA) alveoplaca = CIERTO;
            pa_lo_marca_calcular(pa);
        }
        // These two messages warn but do not refuse: the bars are still handed over. The flags
        // keep each to one box however many panels are of that type.
        if (unidireccional) error_colocacion("#1199# #1204# #1206#", texto);
        if (alveoplaca) error_colocacion("#1199# #1774# #1206#", texto);
        *nBarras = n;
        *barras = b;
    } else {
        // On failure the array is freed here; on success it has passed to the caller.
        mem_free(b);
    }
    l_destruir(panyos);
    return bien;
}

refuerzo_arm_forjado_t *raf_crea_barras(const punto_t *org, const punto_t *ext, const punto_t *limite,
                                        const datos_ref_barras_t *datosRef, const array_t *bordes, planta_uni_t *pl,
                                        const char *texto)
{
    ASERTO_TEXTO(org && ext && limite && datosRef, "org && ext && limite && datosRef");
    // A zone without length is refused silently, before the laying and its messages.
    if (org == NULL || ext == NULL || limite == NULL || datosRef == NULL || p_igual(org, ext)) return NULL;
    uint16_t n = 0;
    barra_ref_t *barras = NULL;
    // Laid before any record exists, so a refusal leaves nothing to free and the live count
    // unchanged.
    if (!coloca_barras(datosRef, org, ext, limite, bordes, pl, texto, &n, &barras)) return NULL;
    // Stores the points as the caller gave them, not the cut ends. The new zone is returned
    // without being added to the floor's refuerzosArmForjado.
    ref_barras_t *rb = rb_crea(datosRef, org, ext, limite);
    rb->nBarras = n;
    rb->barras = barras;
    return raf_crea(REF_ARM_BARRAS, rb);
}

BOOL raf_rehacer_refuerzos(const array_t *bordes, planta_uni_t *pl)
{
    array_t *zonas = pl != NULL ? pl->refuerzosArmForjado : NULL;
    BOOL todas = CIERTO;
    for (uint32_t i = 0; zonas != NULL && i < arr_GetNumElementos(zonas); i++) {
        refuerzo_arm_forjado_t *raf = (refuerzo_arm_forjado_t *)arr_GetPuntero(zonas, i);
        ref_barras_t *rb = (ref_barras_t *)barras_de(raf);
        if (rb == NULL) continue;
        char texto[160];
        snprintf(texto, sizeof texto, "(%.2f, %.2f) - (%.2f, %.2f) - (%.2f, %.2f)", rb->org.x, rb->org.y, rb->ext.x,
                 rb->ext.y, rb->limite.x, rb->limite.y);
        uint16_t n = 0;
        barra_ref_t *barras = NULL;
        // The new bars go into locals, so the zone is untouched until the laying has succeeded.
        if (!coloca_barras(&rb->datos, &rb->org, &rb->ext, &rb->limite, bordes, pl, texto, &n, &barras)) {
            todas = FALSO;   // the zone keeps its bars
            continue;
        }
        // Must come before the mesh array is destroyed: it reads the old mesh numbers to find the
        // panels the former bars affected. coloca_barras has already marked those under the new
        // ones.
        raf_marca_mallas(raf, pl);
        if (rb->barras != NULL) mem_free(rb->barras);
        if (rb->mallas != NULL) arr_Destruir(rb->mallas);
        rb->nBarras = n;
        rb->barras = barras;
        rb->mallas = arr_Crear(0, elem_U_SHORT, 0);
    }
    return todas;
}

/* ---------------------------------------------------------------- stored form */

// x then y, two doubles without type letters.
static void punto_raw(punto_t *p, FILE *f, BOOL grabar)
{
    if (grabar) bin_graba_bytes(&p->x, 8, f), bin_graba_bytes(&p->y, 8, f);
    else bin_lee_bytes(&p->x, 8, f), bin_lee_bytes(&p->y, 8, f);
}

// Writes the fields in exactly the order raf_lee reads them. pata goes before separacion, unlike
// in the struct, so a change of order has to be made in both functions.
void raf_graba(const refuerzo_arm_forjado_t *raf, FILE *fichero, int16_t formato_raf)
{
    ASERTO_TEXTO(fichero != NULL, "file");
    ASERTO_TEXTO(formato_raf < 2, "formato_raf < 2");
    const ref_barras_t *rb = barras_de(raf);
    if (rb == NULL || fichero == NULL) return;
    bin_graba_ushort(REF_ARM_BARRAS, fichero);
    bin_graba_ushort((uint16_t)rb->datos.sup_inf, fichero);
    bin_graba_byte(rb->datos.tipoAcero, fichero);
    bin_graba_byte(rb->datos.nRedondos, fichero);
    bin_graba_byte(rb->datos.indDiam, fichero);
    bin_graba_byte(rb->datos.pata, fichero);
    bin_graba_byte(rb->datos.separacion, fichero);
    punto_t o = rb->org, e = rb->ext, l = rb->limite;
    punto_raw(&o, fichero, CIERTO), punto_raw(&e, fichero, CIERTO), punto_raw(&l, fichero, CIERTO);
    // A missing bar array is stored as a count of 0, so the reader does not expect bars that were
    // never written.
    const uint16_t n = rb->barras != NULL ? rb->nBarras : 0;
    bin_graba_ushort(n, fichero);
    for (uint16_t i = 0; i < n; i++) {
        barra_ref_t b = rb->barras[i];
        punto_raw(&b.org, fichero, CIERTO);
        bin_graba_byte(b.patas[0], fichero);
        punto_raw(&b.ext, fichero, CIERTO);
        bin_graba_byte(b.patas[1], fichero);
    }
    if (formato_raf >= 1) {
        // Format 1 needs an array even when the zone has none, so a temporary empty one is written
        // in its place.
        array_t *vacio = rb->mallas == NULL ? arr_Crear(0, elem_U_SHORT, 0) : NULL;
        arr_GrabarUShort(rb->mallas != NULL ? rb->mallas : vacio, fichero);
        if (vacio != NULL) arr_Destruir(vacio);
    }
}

// Bytes from here to the end of the file.
static long quedan(FILE *f)
{
    const long aqui = ftell(f);
    // A failure counts as nothing left, which makes raf_lee refuse a record that claims bars.
    if (aqui < 0 || fseek(f, 0, SEEK_END) != 0) return 0;
    const long fin = ftell(f);
    // Puts the position back, so that reading goes on where it was.
    fseek(f, aqui, SEEK_SET);
    return fin > aqui ? fin - aqui : 0;
}

refuerzo_arm_forjado_t *raf_lee(FILE *fichero, int16_t formato_raf)
{
    ASERTO_TEXTO(fichero != NULL, "file");
    ASERTO_TEXTO(formato_raf < 2, "formato_raf < 2");
    if (fichero == NULL || formato_raf < 0 || formato_raf > 1) return NULL;
    const uint16_t tipo = bin_lee_ushort(fichero);
    if (tipo != REF_ARM_BARRAS) return NULL;   // the reader refuses the file, naming it
    datos_ref_barras_t d{};
    d.sup_inf = bin_lee_ushort(fichero);
    d.tipoAcero = bin_lee_byte(fichero);
    d.nRedondos = bin_lee_byte(fichero);
    d.indDiam = bin_lee_byte(fichero);
    d.pata = bin_lee_byte(fichero);
    d.separacion = bin_lee_byte(fichero);
    punto_t o, e, l;
    punto_raw(&o, fichero, FALSO), punto_raw(&e, fichero, FALSO), punto_raw(&l, fichero, FALSO);
    const uint16_t n = bin_lee_ushort(fichero);
    // Each bar takes at least 34 bytes: two points of 16 and two hooks. A count of 3 needs 102
    // bytes left in the file. Testing before rb_crea means there is nothing to free on refusal.
    if (d.separacion == 0 || (long)n * (2 * 16 + 2) > quedan(fichero)) return NULL;
    ref_barras_t *rb = rb_crea(&d, &o, &e, &l);
    rb->nBarras = n;
    if (n > 0) rb->barras = (barra_ref_t *)mem_calloc(n, sizeof(barra_ref_t));
    for (uint16_t i = 0; i < n; i++) {
        barra_ref_t *b = &rb->barras[i];
        punto_raw(&b->org, fichero, FALSO);
        b->patas[0] = bin_lee_byte(fichero);
        punto_raw(&b->ext, fichero, FALSO);
        b->patas[1] = bin_lee_byte(fichero);
    }
    // Format 0 ends with the bars, and the zone keeps the empty array made by rb_crea.
    if (formato_raf >= 1) arr_LeerUShort(rb->mallas, fichero);
    return raf_crea(REF_ARM_BARRAS, rb);
}
