// vigageo.cpp - beam geometry and searches (see vigageo.h).
#define MODULO_FUENTE "vigageo (ceGEN)"

#include "vigageo.h"
#include "indplan.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <unordered_map>

#include "apoyo.h"
#include "bigpilar.h"
#include "defmath.h"
#include "obra.h"
#include "panyo.h"
#include "recintos.h"
#include "trozovig.h"
#include "veassert.h"
#include "velkspy.h"
#include "vigmuro.h"

/* ---------------------------------------------------------------- outline */

#define VI_VALIDA(vi, r)                                                                                              \
    do {                                                                                                              \
        ASERTO_TEXTO((vi) != NULL, "vi != NULL");                                                                     \
        if ((vi) == NULL) return r;                                                                                   \
    } while (0)

// Returns the beam's own array, not a copy: writing through it changes the beam. After
// vi_asigna_puntos_org swaps the array, a pointer kept from here no longer belongs to the beam.
punto_t *vi_puntos_org(const viga_t *vi)
{
    VI_VALIDA(vi, NULL);
    return vi->puntos_org;
}
punto_t *vi_puntos_ext(const viga_t *vi)
{
    VI_VALIDA(vi, NULL);
    return vi->puntos_ext;
}
punto_t *vi_punto_org(const viga_t *vi, uint16_t i)
{
    // An index past the end raises the assert and then yields NULL, so callers that step up to a
    // fixed number of points must still test the result.
    VI_VALIDA(vi, NULL);
    ASERTO(i < vi->num_puntos_org);
    return i < vi->num_puntos_org ? &vi->puntos_org[i] : NULL;
}
punto_t *vi_punto_ext(const viga_t *vi, uint16_t i)
{
    VI_VALIDA(vi, NULL);
    ASERTO(i < vi->num_puntos_ext);
    return i < vi->num_puntos_ext ? &vi->puntos_ext[i] : NULL;
}
segViga_t *vi_segs_org(const viga_t *vi)
{
    VI_VALIDA(vi, NULL);
    return vi->segs_org;
}
segViga_t *vi_segs_ext(const viga_t *vi)
{
    VI_VALIDA(vi, NULL);
    return vi->segs_ext;
}
// Common bounds check of the four index accessors below. They turn its NULL into 0, which is also
// a valid corner index, so the caller has to bound i by the counts of vi_num_puntos and not by the
// value it gets back.
static const segViga_t *seg(const viga_t *vi, uint16_t i, BOOL org)
{
    VI_VALIDA(vi, NULL);
    if (org) {
        ASERTO(i < vi->num_seg_org);
        return i < vi->num_seg_org ? &vi->segs_org[i] : NULL;
    }
    ASERTO(i < vi->num_seg_ext);
    return i < vi->num_seg_ext ? &vi->segs_ext[i] : NULL;
}
uint8_t vi_seg_org_ini(const viga_t *vi, uint16_t i)
{
    const segViga_t *s = seg(vi, i, CIERTO);
    return s != NULL ? s->org : 0;
}
uint8_t vi_seg_org_fin(const viga_t *vi, uint16_t i)
{
    const segViga_t *s = seg(vi, i, CIERTO);
    return s != NULL ? s->ext : 0;
}
uint8_t vi_seg_ext_ini(const viga_t *vi, uint16_t i)
{
    const segViga_t *s = seg(vi, i, FALSO);
    return s != NULL ? s->org : 0;
}
uint8_t vi_seg_ext_fin(const viga_t *vi, uint16_t i)
{
    const segViga_t *s = seg(vi, i, FALSO);
    return s != NULL ? s->ext : 0;
}
punto_t *vi_puntos_esp(const viga_t *vi)
{
    VI_VALIDA(vi, NULL);
    return vi->puntos_esp;
}
int16_t vi_num_puntos_esp(const viga_t *vi)
{
    VI_VALIDA(vi, 0);
    ASERTO(vi->num_puntos_esp == 0 || vi->num_puntos_esp == 4);
    return vi->num_puntos_esp;
}
// The four points go in pairs by side, as vi_extremos_lados_op reads them: 0 and 1 are origin and
// far end on the left, 2 and 3 the same on the right.
punto_t *vi_punto_esp(const viga_t *vi, uint16_t i)
{
    VI_VALIDA(vi, NULL);
    const BOOL bien = vi->puntos_esp != NULL && vi->num_puntos_esp == 4 && i < 4;
    ASERTO(vi->puntos_esp != NULL && vi->num_puntos_esp == 4 && i < 4);
    return bien ? &vi->puntos_esp[i] : NULL;
}
void vi_num_puntos(const viga_t *vi, uint16_t *no, uint16_t *ne, uint16_t *nso, uint16_t *nse)
{
    // The empty second argument makes the macro's return a plain one. With a NULL beam the outputs
    // stay untouched, so callers should set them beforehand.
    VI_VALIDA(vi, );
    ASERTO((vi->num_puntos_org > 0) == (vi->puntos_org != NULL));
    ASERTO((vi->num_puntos_ext > 0) == (vi->puntos_ext != NULL));
    ASERTO((vi->num_seg_org > 0) == (vi->segs_org != NULL));
    ASERTO((vi->num_seg_ext > 0) == (vi->segs_ext != NULL));
    if (no != NULL) *no = vi->num_puntos_org;
    if (ne != NULL) *ne = vi->num_puntos_ext;
    if (nso != NULL) *nso = vi->num_seg_org;
    if (nse != NULL) *nse = vi->num_seg_ext;
}

// Swaps an array and its count together and frees nothing; the old array goes back to the caller.
// Pointer and count are cross-checked to keep "NULL exactly when 0": an array with num 0 stores
// NULL and 0, and so does a NULL array with num 5.
template <typename T> static T *asigna(T *nuevo, uint16_t num, T **campo, uint16_t *cuenta)
{
    T *viejo = *campo;
    *campo = num > 0 ? nuevo : NULL;
    *cuenta = nuevo != NULL ? num : 0;
    return viejo;
}
// The caller becomes responsible for the array it gets back: the beam's former one or, if the beam
// is NULL, the very array it passed in.
punto_t *vi_asigna_puntos_org(punto_t *puntos, uint16_t num, viga_t *vi)
{
    VI_VALIDA(vi, puntos);
    return asigna(puntos, num, &vi->puntos_org, &vi->num_puntos_org);
}
punto_t *vi_asigna_puntos_ext(punto_t *puntos, uint16_t num, viga_t *vi)
{
    VI_VALIDA(vi, puntos);
    return asigna(puntos, num, &vi->puntos_ext, &vi->num_puntos_ext);
}
segViga_t *vi_asigna_segs_org(segViga_t *segs, uint16_t num, viga_t *vi)
{
    VI_VALIDA(vi, segs);
    return asigna(segs, num, &vi->segs_org, &vi->num_seg_org);
}
segViga_t *vi_asigna_segs_ext(segViga_t *segs, uint16_t num, viga_t *vi)
{
    VI_VALIDA(vi, segs);
    return asigna(segs, num, &vi->segs_ext, &vi->num_seg_ext);
}
punto_t *vi_asigna_puntos_esp(punto_t *puntos, uint16_t num, viga_t *vi)
{
    VI_VALIDA(vi, puntos);
    // Readers index the special points as a fixed group of four, so a partial set is refused
    // before anything in the beam changes.
    ASERTO(num == 0 || num == 4);
    if (num != 0 && num != 4) return puntos;   // refused: the caller keeps its array
    punto_t *viejo = vi->puntos_esp;
    vi->puntos_esp = num > 0 ? puntos : NULL;
    // The count follows the pointer just stored, not num, so a NULL array passed with num 4 still
    // leaves the pair consistent as NULL and 0.
    vi->num_puntos_esp = vi->puntos_esp != NULL ? (int16_t)num : 0;
    return viejo;
}
punto_t *vi_copia_puntos(const punto_t *puntos, uint16_t num)
{
    // An empty outline is copied as NULL, which keeps the pairing of arrays and counts in the
    // copy. The new block belongs to the caller.
    if (puntos == NULL) {
        ASERTO(num == 0);
        return NULL;
    }
    ASERTO(num > 0);
    if (num == 0) return NULL;
    punto_t *c = (punto_t *)mem_malloc(num * sizeof(punto_t));
    memcpy(c, puntos, num * sizeof(punto_t));
    return c;
}
// The copied indices refer to positions in the point array, so they fit a copied beam only if its
// points keep the same order, as vi_copia_puntos leaves them.
segViga_t *vi_copia_segmentos(const segViga_t *segs, uint16_t num)
{
    if (segs == NULL) {
        ASERTO(num == 0);
        return NULL;
    }
    ASERTO(num > 0);
    if (num == 0) return NULL;
    segViga_t *c = (segViga_t *)mem_malloc(num * sizeof(segViga_t));
    memcpy(c, segs, num * sizeof(segViga_t));
    return c;
}

/* ---------------------------------------------------------------- ends and direction */

apoyo_t *vi_apoyo_origen(const viga_t *vi)
{
    VI_VALIDA(vi, NULL);
    // Both ends come from the piece chain, not from fields of the beam: the origin is the first
    // piece's origin support. A beam without pieces simply has no ends.
    if (vi->trozos_viga == NULL || vi->num_trozos_viga == 0 || vi->trozos_viga[0] == NULL) return NULL;
    return vi->trozos_viga[0]->apOrg;
}
apoyo_t *vi_apoyo_extremo(const viga_t *vi)
{
    VI_VALIDA(vi, NULL);
    // The count is tested before the subtraction below, since 0 - 1 would index in front of the
    // array.
    if (vi->trozos_viga == NULL || vi->num_trozos_viga == 0) return NULL;
    const trozo_viga_t *t = vi->trozos_viga[vi->num_trozos_viga - 1];
    return t != NULL ? t->apExt : NULL;
}
punto_t *vi_punto_origen(const viga_t *vi)
{
    // A beam still without pieces is a normal case and gives NULL quietly; pieces without an
    // origin support raise the assert. The point returned is the support's, so moving it moves the
    // support.
    if (vi == NULL || vi->trozos_viga == NULL) return NULL;
    apoyo_t *ap = vi_apoyo_origen(vi);
    ASERTO_TEXTO(ap != NULL, "ap != NULL");
    return ap != NULL ? ap_punto(ap) : NULL;
}
punto_t *vi_punto_extremo(const viga_t *vi)
{
    if (vi == NULL || vi->trozos_viga == NULL) return NULL;
    apoyo_t *ap = vi_apoyo_extremo(vi);
    ASERTO_TEXTO(ap != NULL, "ap != NULL");
    return ap != NULL ? ap_punto(ap) : NULL;
}

// Direction from origin to far end, in radians, as the sin and cos in vi_eje need. A missing end
// also gives 0.0, which can't be told from a real angle of 0.
double vi_angulo(const viga_t *vi)
{
    const punto_t *o = vi_punto_origen(vi), *e = vi_punto_extremo(vi);
    if (o == NULL || e == NULL) return 0.0;
    return p_angulo(o, e);
}

// Answers 1 on the side where vi_semiancho_lado takes the right-hand width, otherwise 2. A NULL
// point or a beam without ends also gives 2.
int vi_lado_punto(const punto_t *p, const viga_t *vi)
{
    const punto_t *o = vi_punto_origen(vi), *e = vi_punto_extremo(vi);
    if (p == NULL || o == NULL || e == NULL) return 2;
    return p_lado_recta(p, o, e) ? 1 : 2;
}

// Width between the axis and the edge on the point's side. With izq 0.20 and der 0.10, a point on
// the right gives 0.10, any other 0.20. Without a point or ends the left width is the answer; with
// equal widths the side isn't worked out at all.
double vi_semiancho_lado(const punto_t *p, const viga_t *vi)
{
    double izq = 0, der = 0;
    vi_anchos(vi, &izq, &der);
    const punto_t *o = vi_punto_origen(vi), *e = vi_punto_extremo(vi);
    if (!SON_IGUALES(izq, der) && p != NULL && o != NULL && e != NULL && p_lado_recta(p, o, e)) return der;
    return izq;
}

// Gives the line midway between the beam's two edges, which differs from the line between supports
// when the widths left and right of it differ. The caller passes both end points or neither; if
// either is missing, both are taken from the beam.
void vi_eje(const viga_t *vi, const punto_t *org, const punto_t *ext, punto_t *ejeOrg, punto_t *ejeExt)
{
    ASERTO_PUNTERO(ejeOrg);
    ASERTO_PUNTERO(ejeExt);
    ASERTO_TEXTO((org == NULL) == (ext == NULL), "org == NULL && ext == NULL");
    if (vi == NULL || ejeOrg == NULL || ejeExt == NULL) return;
    if (org == NULL || ext == NULL) {
        org = vi_punto_origen(vi);
        ext = vi_punto_extremo(vi);
    }
    // Leaves the outputs as they were when the beam has no ends.
    if (org == NULL || ext == NULL) return;
    *ejeOrg = *org;
    *ejeExt = *ext;
    double izq = 0, der = 0;
    vi_anchos(vi, &izq, &der);
    if (SON_IGUALES(izq, der)) return;
    // Half the difference, measured along the left normal (-sin a, cos a). With izq 0.30, der 0.10
    // and angle 0 the shift is 0.10 in y: the edges at +0.30 and -0.10 are then both 0.20 from the
    // new line. The angle is the beam's own even when the caller supplied the points.
    const double a = vi_angulo(vi), v = (izq - der) / 2.0;
    const double dx = -sin(a) * v, dy = cos(a) * v;
    ejeOrg->x += dx;
    ejeOrg->y += dy;
    ejeExt->x += dx;
    ejeExt->y += dy;
}

// Moves two points in place from the middle of the total width, as vi_eje gives it, to the middle
// of the web. Calling it twice on the same points shifts them twice.
void vi_eje_alma(const viga_t *vi, punto_t *org, punto_t *ext)
{
    ASERTO(vi && org && ext);
    if (vi == NULL || org == NULL || ext == NULL) return;
    if (!vi_tipo_con_canto(vi->secViga.tipoViga)) return;
    const double ai = vi->secViga.alaIzq, ad = vi->secViga.alaDer;
    if (fabs(ad - ai) <= 0.00005) return;
    // The web lies off centre towards the smaller flange. With alaIzq 0.10, web 0.20 and alaDer
    // 0.30 the total is 0.60, the web runs from 0 to 0.20 left of the middle, and v is 0.10 to the
    // left.
    const double a = vi_angulo(vi), v = (ad - ai) / 2.0;
    const double dx = -sin(a) * v, dy = cos(a) * v;
    org->x += dx;
    org->y += dy;
    ext->x += dx;
    ext->y += dy;
}

// Bounding box of the outline points at both ends; izq and der are here the smallest and largest
// x, not the sides of the beam. With no outline the starting values remain, so *alto is below
// *bajo, which tells the caller the box is empty.
void vi_limites(double *alto, double *bajo, double *izq, double *der, const viga_t *vi)
{
    ASERTO(alto && bajo && izq && der && vi);
    if (!(alto && bajo && izq && der && vi)) return;
    *alto = -DBL_MAX;
    *bajo = DBL_MAX;
    *izq = DBL_MAX;
    *der = -DBL_MAX;
    for (int k = 0; k < 2; k++) {
        const punto_t *p = k == 0 ? vi->puntos_org : vi->puntos_ext;
        const uint16_t n = k == 0 ? vi->num_puntos_org : vi->num_puntos_ext;
        for (uint16_t i = 0; p != NULL && i < n; i++) {
            if (p[i].y > *alto) *alto = p[i].y;
            if (p[i].y < *bajo) *bajo = p[i].y;
            if (p[i].x < *izq) *izq = p[i].x;
            if (p[i].x > *der) *der = p[i].x;
        }
    }
}

// Finds the outline point joined to a side corner by following the first segment that starts
// there: with segments {0,2} and {1,3}, lado 1 gives point 3. The result points into the beam's
// array and must not be freed; NULL means that no segment starts at that corner.
punto_t *vi_puntos_lado(const viga_t *vi, BOOL enOrigen, int lado)
{
    ASERTO(vi && (lado == 0 || lado == 1));
    if (vi == NULL || (lado != 0 && lado != 1)) return NULL;
    const segViga_t *s = enOrigen ? vi->segs_org : vi->segs_ext;
    const uint16_t ns = enOrigen ? vi->num_seg_org : vi->num_seg_ext;
    punto_t *p = enOrigen ? vi->puntos_org : vi->puntos_ext;
    const uint16_t np = enOrigen ? vi->num_puntos_org : vi->num_puntos_ext;
    for (uint16_t i = 0; s != NULL && i < ns; i++) {
        if (s[i].org != lado) continue;
        ASERTO(s[i].ext < np);
        return s[i].ext < np ? &p[s[i].ext] : NULL;
    }
    return NULL;
}

// A special point that isn't used holds -DBL_MAX in both coordinates, as a beam stores four or
// none and can't leave one out.
static BOOL punto_en_uso(const punto_t *p) { return !(p->x == -DBL_MAX && p->y == -DBL_MAX); }

void vi_extremos_lados(const viga_t *vi, punto_t *org[4], punto_t *ext[4])
{
    vi_extremos_lados_op(vi, org, ext, FALSO, FALSO, FALSO);
}

// Fills org and ext with pointers into the beam's arrays: slot 0 left, slot 1 right, slots 2 and 3
// further outline points. The outline is the starting answer; special points then replace corners
// depending on the type. Slots may stay NULL, so callers test them before use.
void vi_extremos_lados_op(const viga_t *vi, punto_t *org[4], punto_t *ext[4], BOOL incluirDescolgadas,
                          BOOL alasMuro, BOOL segundaLinea)
{
    ASERTO_PUNTERO(org);
    ASERTO_PUNTERO(ext);
    if (org == NULL || ext == NULL) return;
    // Cleared before the beam is checked, so that a NULL beam still leaves the caller with eight
    // NULLs and not with old pointers.
    for (int i = 0; i < 4; i++) org[i] = ext[i] = NULL;
    VI_VALIDA(vi, );
    for (uint16_t i = 0; i < vi->num_puntos_org && i < 4; i++) org[i] = &vi->puntos_org[i];
    for (uint16_t i = 0; i < vi->num_puntos_ext && i < 4; i++) ext[i] = &vi->puntos_ext[i];
    if (vi->puntos_esp == NULL || vi->num_puntos_esp != 4) return;
    punto_t *esp = vi->puntos_esp;
    int tipo = vi->secViga.tipoViga;

    if (alasMuro) {
        ASERTO_TEXTO(tipo == VMURO_OBRA, "tipo == VMURO_OBRA");
        if (tipo == VMURO_OBRA) {
            double alaIzq = 0, alaDer = 0;
            int16_t vi_ = 0, bI = 0, vd = 0, bD = 0;
            vsec_geometria_muro(&vi->secViga, &alaIzq, &vi_, &bI, &alaDer, &vd, &bD, NULL, NULL, NULL, NULL);
            if (bI) ASERTO(alaIzq > 0.);
            if (bD) ASERTO(alaDer > 0.);
            // One call replaces a single slot, so both lines of a wall with two flanges take two
            // calls: the second line puts the left pair in slot 1, the first puts the right pair
            // in slot 0. If just one side has its flag set, both calls use that side's pair.
            if (segundaLinea) {
                if (bI) {
                    org[1] = &esp[0];
                    ext[1] = &esp[1];
                } else if (bD) {
                    org[1] = &esp[2];
                    ext[1] = &esp[3];
                }
            } else {
                if (bD) {
                    org[0] = &esp[2];
                    ext[0] = &esp[3];
                } else if (bI) {
                    org[0] = &esp[0];
                    ext[0] = &esp[1];
                }
            }
        }
    }
    // Changes the local type only, not the beam. It has to come before the VMURO_OBRA test: a wall
    // beam that matches either condition is then handled as the new type and doesn't leave at that
    // test.
    if (vi_es_viga_cimentacion(vi, &vdefObra)) tipo = VCIMENTACION;
    else if (vi_es_viga_sin_vinculacion_exterior(vi, &vdefObra)) tipo = VT_CANTOF;
    if (tipo == VMURO_OBRA) return;
    if ((tipo == VCIMENTACION || tipo == VT_CANTOF || tipo == VT_INV_CANTOF) && !incluirDescolgadas) return;

    const BOOL conCanto = vi_tipo_con_canto(tipo);
    BOOL alasOrg = FALSO, alasExt = FALSO;
    // A type without its own depth has no flanges of its own; its special points matter only at an
    // end whose support carries a beam with flanges. If neither end does, the outline stands as it
    // is.
    if (!conCanto) {
        const apoyo_t *ao = vi_apoyo_origen(vi), *ae = vi_apoyo_extremo(vi);
        alasOrg = ao != NULL && ap_hay_viga_con_alas(ao);
        alasExt = ae != NULL && ap_hay_viga_con_alas(ae);
        if (!alasOrg && !alasExt) return;
    }
    for (int lado = 0; lado < 2; lado++) {
        punto_t *pIni = &esp[2 * lado], *pFin = &esp[2 * lado + 1];
        if (conCanto) {
            // The two ends are replaced independently, so one side may join a special point at the
            // origin to an outline point at the far end.
            if (punto_en_uso(pIni)) org[lado] = pIni;
            if (punto_en_uso(pFin)) ext[lado] = pFin;
            continue;
        }
        const BOOL hayLinea = org[lado] != NULL && ext[lado] != NULL;
        // The original corners are kept in a and b because org[lado] may be replaced first; the
        // far-end test must still measure against the old line.
        punto_t *a = org[lado], *b = ext[lado];
        if (alasOrg && punto_en_uso(pIni) && hayLinea && p_contenido_recta(pIni, a, b)) org[lado] = pIni;
        if (alasExt && punto_en_uso(pFin) && hayLinea && p_contenido_recta(pFin, a, b)) ext[lado] = pFin;
    }
    if (!conCanto) return;
    // On a side with a flange the corner has moved to a special point, so the outline point joined
    // to the old corner is dropped. The sum test spares the segment between the two corners: {0,2}
    // adds up to 2 and clears slot 2, {0,1} adds up to 1 and clears nothing.
    const BOOL ala[2] = {vi->secViga.alaIzq != 0., vi->secViga.alaDer != 0.};
    for (uint16_t i = 0; vi->segs_org != NULL && i < vi->num_seg_org; i++) {
        const segViga_t s = vi->segs_org[i];
        if (s.org < 2 && ala[s.org] && s.org + s.ext >= 2 && s.ext < 4) org[s.ext] = NULL;
    }
    for (uint16_t i = 0; vi->segs_ext != NULL && i < vi->num_seg_ext; i++) {
        const segViga_t s = vi->segs_ext[i];
        if (s.org < 2 && ala[s.org] && s.org + s.ext >= 2 && s.ext < 4) ext[s.ext] = NULL;
    }
}

/* ---------------------------------------------------------------- searches */

static BOOL pasa_filtro(int tipo, int8_t filtro)
{
    // A code outside 0 to 4 lets no beam through, so vi_viga_mas_cercana then answers NULL.
    switch (filtro) {
    case 0: return tipo != BABACO && tipo != VPIL_PANTALLA;
    case 1: return tipo != VPIL_PANTALLA;
    case 2: return tipo == BABACO;
    case 3: return tipo != BABACO;
    case 4: return tipo == VMURO_OBRA;
    default: return FALSO;
    }
}

// Measures to the straight segment between the end supports, ignoring the beam's width. On equal
// distances the earlier beam in the list wins, because the comparison is strict.
viga_t *vi_viga_mas_cercana(const punto_t *punto, const lista_t *vigas, int8_t filtro)
{
    ASERTO_PUNTERO(punto);
    if (punto == NULL || vigas == NULL) return NULL;
    double mejor = DBL_MAX;
    viga_t *res = NULL;
    for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas)) {
        viga_t *vi = (viga_t *)l_dato(n);
        if (!pasa_filtro(vi->secViga.tipoViga, filtro)) continue;
        const punto_t *o = vi_punto_origen(vi), *e = vi_punto_extremo(vi);
        // A beam without both ends has no segment to measure and can't be chosen.
        if (o == NULL || e == NULL) continue;
        const double d = r_distancia_punto_segmento(punto, o, e);
        if (d < mejor) {
            mejor = d;
            res = vi;
        }
    }
    return res;
}

static BOOL en_lista(const void *dato, const lista_t *l)
{
    for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l))
        if (l_dato(n) == dato) return CIERTO;
    return FALSO;
}

// The same answer from the tail: the beams a command has just made are the
// last ones of the floor's list.
static BOOL en_lista_desde_cola(const void *dato, const lista_t *l)
{
    for (nodo_lista_t *n = l != NULL ? l_ultimo(l) : NULL; n != NULL; n = l_anterior(n, l))
        if (l_dato(n) == dato) return CIERTO;
    return FALSO;
}

// Columns are compared by the address of their element, so two different support records on one
// column match. The support type is checked first because the element means a column only for
// APO_PILAR.
static BOOL mismo_pilar(const apoyo_t *a, const void *pilar)
{
    return a != NULL && ap_tipo(a) == APO_PILAR && ap_elemento(a) == pilar;
}

// Collects the listed beams that meet at a support: at a column by their end supports, at the
// other handled types through the pieces attached to the support. The result is a new list, empty
// rather than NULL when nothing is found, and the caller disposes of it.
lista_t *ap_vigas_del_apoyo(const apoyo_t *ap, const lista_t *vigas)
{
    ASERTO_TEXTO(ap != NULL, "ap != NULL");
    lista_t *res = l_crear();
    if (ap == NULL || vigas == NULL) return res;
    const int8_t tipo = ap_tipo(ap);
    if (tipo == APO_PILAR) {
        const void *pilar = ap_elemento(ap);
        if (const std::vector<viga_t *> *en = ipl_vigas_en_pilar(pilar, vigas)) {
            for (viga_t *vi : *en) l_insertar_cola(vi, res);
            return res;
        }
        // Full walk for when the index has no answer for this column and list. Both ends are
        // tested in one condition, so a beam that starts and ends at the column goes in once.
        for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas)) {
            viga_t *vi = (viga_t *)l_dato(n);
            if (mismo_pilar(vi_apoyo_origen(vi), pilar) || mismo_pilar(vi_apoyo_extremo(vi), pilar))
                l_insertar_cola(vi, res);
        }
    } else if (tipo == APO_VIGA || tipo == APO_NADA || tipo == APO_VIGA_D1) {
        const lista_t *trozos = ap_trozos(ap);
        for (nodo_lista_t *n = trozos != NULL ? l_primero(trozos) : NULL; n != NULL; n = l_siguiente(n, trozos)) {
            viga_t *vi = trv_viga((trozo_viga_t *)l_dato(n));
            // Several pieces of one beam may meet at the support; the beam is still listed once.
            if (vi == NULL || en_lista(vi, res)) continue;
            const int indexada = ipl_viga_en_lista(vi, vigas);
            // A positive answer from the index means the beam is in the list, 0 that it isn't, and
            // a negative one that the index can't tell; only then is the list itself searched.
            if (indexada > 0 || (indexada < 0 && en_lista_desde_cola(vi, vigas))) l_insertar_cola(vi, res);
        }
    }
    return res;
}

lista_t *vi_vigas_en_pilar(const apoyo_t *ap, const lista_t *vigas)
{
    ASERTO(ap_tipo(ap) == APO_PILAR);
    if (ap == NULL || vigas == NULL || ap_tipo(ap) != APO_PILAR) return NULL;
    const void *pilar = ap_elemento(ap);
    lista_t *res = NULL;
    for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas)) {
        viga_t *vi = (viga_t *)l_dato(n);
        if (vi->trozos_viga == NULL || vi->num_trozos_viga == 0) continue;
        trozo_viga_t *t = NULL;
        // Returns end pieces, not beams. The origin is tested first, so a beam with both ends at
        // the column contributes its first piece alone.
        if (mismo_pilar(vi->trozos_viga[0]->apOrg, pilar)) t = vi->trozos_viga[0];
        else if (mismo_pilar(vi->trozos_viga[vi->num_trozos_viga - 1]->apExt, pilar))
            t = vi->trozos_viga[vi->num_trozos_viga - 1];
        if (t == NULL) continue;
        // The list is created at the first hit, so a column without beams gives NULL, unlike
        // ap_vigas_del_apoyo.
        if (res == NULL) res = l_crear();
        l_insertar_cola(t, res);
    }
    return res;
}

lista_t *vi_vigas_de_pilar(bigpilar_t *bp, const lista_t *vigas)
{
    ASERTO_PUNTERO(bp);
    if (bp == NULL) return NULL;
    // A temporary support that serves only to reuse the search by support. It can be released
    // straight away because the result holds beam pieces and not the support.
    apoyo_t *ap = ap_crea(APO_PILAR, NULL, bp);
    lista_t *res = vi_vigas_en_pilar(ap, vigas);
    ap_libera(ap);
    return res;
}

// Does the work of vi_vigas_de_pilar for many columns in one pass over the beams, using a map from
// column to position. Entry i of the result belongs to column i of pilares; the caller owns the
// array and its lists.
lista_t **vi_vigas_de_pilares(const lista_t *pilares, const lista_t *vigas)
{
    const int32_t n = pilares != NULL ? l_longitud(pilares) : 0;
    if (n == 0) return NULL;
    // Zeroed memory matters here: a column that no beam reaches keeps NULL, and the loop below
    // uses NULL to know that a list is still to be created.
    lista_t **res = (lista_t **)mem_calloc((size_t)n, sizeof(lista_t *));
    std::unordered_map<const void *, int32_t> indice;
    int32_t i = 0;
    // A column listed twice keeps its first position, since emplace doesn't overwrite; the later
    // entry stays NULL. The counter still advances, so the following positions remain right.
    for (nodo_lista_t *m = l_primero(pilares); m != NULL; m = l_siguiente(m, pilares)) indice.emplace(l_dato(m), i++);
    auto pilar_de = [&](const apoyo_t *a) -> int32_t {
        if (a == NULL || ap_tipo(a) != APO_PILAR) return -1;
        auto it = indice.find(ap_elemento(a));
        return it != indice.end() ? it->second : -1;
    };
    for (nodo_lista_t *m = vigas != NULL ? l_primero(vigas) : NULL; m != NULL; m = l_siguiente(m, vigas)) {
        viga_t *vi = (viga_t *)l_dato(m);
        if (vi->trozos_viga == NULL || vi->num_trozos_viga == 0) continue;
        trozo_viga_t *t0 = vi->trozos_viga[0], *tn = vi->trozos_viga[vi->num_trozos_viga - 1];
        const int32_t po = pilar_de(t0->apOrg), pe = pilar_de(tn->apExt);
        // As vi_vigas_en_pilar: the first piece when the origin is at the column, else the last.
        if (po >= 0) {
            if (res[po] == NULL) res[po] = l_crear();
            l_insertar_cola(t0, res[po]);
        }
        // Skips the far end when both ends are at the same column, so that the beam isn't entered
        // twice.
        if (pe >= 0 && pe != po) {
            if (res[pe] == NULL) res[pe] = l_crear();
            l_insertar_cola(tn, res[pe]);
        }
    }
    return res;
}

// Gathers the panels on both sides of the pieces without repeats, in piece order. NULL means there
// are none. The list is the caller's; the panels in it are not copies.
lista_t *vi_panyos(const viga_t *vi)
{
    VI_VALIDA(vi, NULL);
    lista_t *res = NULL;
    for (uint16_t k = 0; vi->trozos_viga != NULL && k < vi->num_trozos_viga; k++) {
        const trozo_viga_t *t = vi->trozos_viga[k];
        for (panyo_t *pa : {t->panyo1, t->panyo2}) {
            if (pa == NULL) continue;
            if (res == NULL) res = l_crear();
            if (!en_lista(pa, res)) l_insertar_cola(pa, res);
        }
    }
    return res;
}

// Whether a beam outside the list meets at the support.
static BOOL viga_ajena(const apoyo_t *ap, const lista_t *vigas)
{
    if (ap == NULL) return FALSO;
    // A column counts as outside the list without looking at its beams.
    if (ap_tipo(ap) == APO_PILAR) return CIERTO;
    lista_t *l = ap_vigas(ap);
    BOOL ajena = FALSO;
    for (nodo_lista_t *n = l != NULL ? l_primero(l) : NULL; n != NULL && !ajena; n = l_siguiente(n, l))
        if (!en_lista(l_dato(n), vigas)) ajena = CIERTO;
    if (l != NULL) l_destruir(l);
    return ajena;
}

// Returns the greatest subgrade modulus of the ground slabs beside the beams. *distintos tells
// whether the pieces disagree; *sostenidas whether a piece borders a panel that isn't a hole or
// ends at a column or at a beam outside the list.
double vi_balasto_losas(const lista_t *vigas, BOOL *distintos, BOOL *sostenidas)
{
    ASERTO_PUNTERO(distintos);
    ASERTO_PUNTERO(sostenidas);
    // Local substitutes for outputs the caller left NULL, so the loop can read and write the flags
    // without testing.
    BOOL d0, s0;
    if (distintos == NULL) distintos = &d0;
    if (sostenidas == NULL) sostenidas = &s0;
    *distintos = FALSO;
    *sostenidas = FALSO;
    double mayor = 0.0;
    BOOL primero = CIERTO;
    for (nodo_lista_t *n = vigas != NULL ? l_primero(vigas) : NULL; n != NULL; n = l_siguiente(n, vigas)) {
        const viga_t *vi = (const viga_t *)l_dato(n);
        for (uint16_t k = 0; vi->trozos_viga != NULL && k < vi->num_trozos_viga; k++) {
            const trozo_viga_t *t = vi->trozos_viga[k];
            double valor = 0.0;
            for (panyo_t *pa : {t->panyo1, t->panyo2}) {
                if (pa == NULL) continue;
                if (!pa_hueco(pa)) *sostenidas = CIERTO;
                if (!pa_losa_sobre_terreno(pa)) continue;
                double b = pa_balasto(pa, NULL);
                // Negative moduli count as 0. A piece with no ground slab also has 0, so one such
                // piece next to another with 5000 sets *distintos.
                if (b < 0.) b = 0.0;
                if (b > valor) valor = b;
            }
            // The flag is tested first because viga_ajena builds and searches a list for each
            // support; once it is set there is nothing more to learn.
            if (!*sostenidas && (viga_ajena(t->apOrg, vigas) || viga_ajena(t->apExt, vigas))) *sostenidas = CIERTO;
            // Must come before mayor is updated. While the pieces agree, mayor is their common
            // value, so comparing with it is enough: 1000, 1000, 5000 sets the flag at the third
            // piece and returns 5000. The first piece has nothing to compare with.
            if (!primero && !SON_IGUALES(valor, mayor)) *distintos = CIERTO;
            if (primero || valor > mayor) mayor = valor;
            primero = FALSO;
        }
    }
    return mayor;
}

// Reduces the cuts of the line p-q with the column outline to one point: a single cut is copied,
// several give the midpoint of the first and last, none gives NULL. The result is a new point that
// outlives the list of cuts and belongs to the caller.
punto_t *vi_punto_en_pilar(const punto_t *p, const punto_t *q, const bigpilar_t *bp)
{
    lista_t *cortes = bp_contorno(p, q, 1, bp);
    punto_t *res = NULL;
    const int32_t n = cortes != NULL ? l_longitud(cortes) : 0;
    if (n == 1) {
        const punto_t *c = (const punto_t *)l_dato(l_primero(cortes));
        res = p_crea(c->x, c->y);
    } else if (n > 1) {
        res = p_medio((const punto_t *)l_dato(l_primero(cortes)), (const punto_t *)l_dato(l_ultimo(cortes)));
    }
    if (cortes != NULL) l_liberar(cortes);
    return res;
}

/* ---------------------------------------------------------------- small tests */

BOOL vi_punto_fuera_de_rango(const punto_t *p)
{
    ASERTO_TEXTO(p != NULL, "p");
    if (p == NULL) return FALSO;
    // The limits themselves are in range: 300.0 passes, 300.01 doesn't.
    return p->x > 300.0 || p->x < -300.0 || p->y > 300.0 || p->y < -300.0;
}

// Tells whether c-d runs in the positive sense, with a-b as the reference line: rightwards when
// a-b is horizontal, upwards otherwise. A missing point gives FALSO.
BOOL vi_sentido_positivo(const punto_t *a, const punto_t *b, const punto_t *c, const punto_t *d)
{
    if (a == NULL || b == NULL || c == NULL || d == NULL) return FALSO;
    const double dx = b->x - a->x, dy = b->y - a->y;
    if (fabs(dy) < 0.00005) return c->x < d->x;
    if (fabs(d->y - c->y) >= 0.00005) return d->y - c->y > 0.;
    // Here a-b slopes but c-d is level, so x decides according to the slope of a-b. With a (0,0)
    // and b (4,2), rising to the right, c (1,1) to d (3,1) is positive; with b (-4,2) the same c-d
    // is not.
    if (dy > 0.) return dx > 0. ? c->x < d->x : c->x > d->x;
    return dx > 0. ? c->x > d->x : c->x < d->x;
}

// Takes either a beam or two points; if a beam is given, its end supports replace the points
// passed.
void vi_texto_coordenadas(const viga_t *vi, const punto_t *org, const punto_t *ext, size_t nchars, char *buf)
{
    if (buf == NULL || nchars == 0) return;
    // Set before the checks that follow, so a beam or pair of points without both ends leaves an
    // empty string and not old contents.
    buf[0] = '\0';
    if (vi != NULL) {
        ASERTO_TEXTO(org == NULL && ext == NULL, "org == NULL && ext == NULL");
        org = vi_punto_origen(vi);
        ext = vi_punto_extremo(vi);
    } else {
        ASERTO_TEXTO(org != NULL && ext != NULL, "org != NULL && ext != NULL");
    }
    if (org == NULL || ext == NULL) return;
    // snprintf returns the full length without the terminator, so n equal to nchars already means
    // a cut. "(0.00, 1.50) - (4.00, 1.50)" has 27 characters and needs a buffer of 28.
    const int n = snprintf(buf, nchars, "(%.2f, %.2f) - (%.2f, %.2f)", org->x, org->y, ext->x, ext->y);
    ASERTO_TEXTO(n >= 0 && (size_t)n < nchars, "strlen(buf) < nchars");   // cut to fit when it did not
}
