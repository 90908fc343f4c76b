// viggeo.cpp - offset lists and absolute bars (viggeo.h).
#include "viggeo.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "brochal.h"
#include "defmath.h"
#include "pilport.h"
#include "polig_c.h"
#include "tramo.h"
#include "trgeo.h"
#include "veassert.h"
#include "velkmath.h"
#include "velkspy.h"

#define MODULO_FUENTE "viggeo.cpp (PORTICO)"

// --- offset lists ------------------------------------------------------------------

struct desplaz *vig_despl_de_posiciones(const array_t *pos)
{
    ASERTO_PUNTERO(pos);
    if (pos == NULL) return NULL;
    const uint32_t n = arr_GetNumElementos(pos);
    ASERTO(n > 1 && n < USHRT_MAX);
    // One position has no displacement to the next. The upper limit keeps n - 1 within the 16 bits
    // of numDespl.
    if (n < 2 || n >= USHRT_MAX) return NULL;
    struct desplaz *d = (struct desplaz *)mem_calloc(1, sizeof *d);
    d->numDespl = (uint16_t)(n - 1);
    d->despl = (struct despl_t *)mem_calloc(n - 1, sizeof *d->despl);
    double t0 = 0, z0 = 0;
    arr_GetPunto2D(pos, 0, &t0, &z0);
    for (uint32_t i = 1; i < n; i++) {
        double t = 0, z = 0;
        arr_GetPunto2D(pos, i, &t, &z);
        // dl stays 0 because the positions lie in the plane of the section. Positions (0, 0), (2,
        // 0), (2, -0.3) give the offsets (2, 0) and (0, -0.3) in dt and dz. The first position
        // itself is not kept, so the list does not tell where it starts.
        d->despl[i - 1] = {0, t - t0, z - z0};
        t0 = t;
        z0 = z;
    }
    return d;
}

void vig_libera_despl(struct desplaz *d)
{
    ASERTO_PUNTERO(d);
    if (d == NULL) return;
    ASERTO(d->numDespl > 0 || d->despl == NULL);
    // Only the array is freed; the struct, even one made by vig_despl_de_posiciones, stays with
    // the caller. Resetting both members lets the same struct be passed again without freeing
    // twice.
    if (d->despl != NULL) mem_free(d->despl);
    d->despl = NULL;
    d->numDespl = 0;
}

BOOL vig_son_iguales_despl(const struct desplaz *a, const struct desplaz *b)
{
    ASERTO(a != NULL && b != NULL);
    if (a == NULL || b == NULL || a->numDespl != b->numDespl) return FALSO;
    // Each offset is compared on its own within the tolerance, not the positions they add up to.
    // Two empty lists are equal.
    for (uint16_t i = 0; i < a->numDespl; i++) {
        const struct despl_t &x = a->despl[i], &y = b->despl[i];
        if (!PORT_IGUALES(x.dl, y.dl) || !PORT_IGUALES(x.dt, y.dt) || !PORT_IGUALES(x.dz, y.dz)) return FALSO;
    }
    return CIERTO;
}

void vig_copia_despl(struct desplaz *dest, const struct desplaz *org)
{
    ASERTO(dest != NULL && org != NULL && org->numDespl > 0);
    if (dest == NULL || org == NULL || org->numDespl == 0 || org->despl == NULL) return;
    // dest is overwritten without freeing what it held, so it must come in empty. With an empty
    // org the function has already returned and dest is unchanged.
    dest->despl = (struct despl_t *)mem_calloc(org->numDespl, sizeof *dest->despl);
    std::memcpy(dest->despl, org->despl, org->numDespl * sizeof *dest->despl);
    dest->numDespl = org->numDespl;
}

// --- absolute bars -----------------------------------------------------------------

struct barra_absoluta *vig_barra_absoluta(const struct datos_barra *b, const struct punto3d_t *origenes,
                                          uint16_t num_origenes, uint16_t numero)
{
    ASERTO(b != NULL && origenes != NULL);
    if (b == NULL || origenes == NULL) return NULL;
    // All the span indices are checked before anything is allocated, so a refusal leaves nothing
    // to free.
    for (uint16_t i = 0; i < b->numPuntos; i++) {
        ASERTO(b->punto[i].viga < num_origenes);
        if (b->punto[i].viga >= num_origenes) return NULL;
    }
    struct barra_absoluta *a = (struct barra_absoluta *)mem_calloc(1, sizeof *a);
    a->numero = numero;
    a->indDiam = b->indDiam;
    a->indAcero = b->indAcero;
    a->indSegLong = b->indSegLong;
    a->numPuntos = b->numPuntos;
    if (b->numPuntos > 0) {
        a->punto = (struct punto3d_t *)mem_calloc(b->numPuntos, sizeof *a->punto);
        for (uint16_t i = 0; i < b->numPuntos; i++) {
            // Each point is measured from the origin of its own span, which lets one bar run
            // through several. Origin (5, 0, 3) and offset (1.2, 0.1, -0.05) give the point (6.2,
            // 0.1, 2.95).
            const struct punto3d_t &o = origenes[b->punto[i].viga];
            const struct despl_t &d = b->punto[i].despl;
            a->punto[i] = {o.x + d.dl, o.y + d.dt, o.z + d.dz};
        }
    }
    return a;
}

// Unlike vig_libera_despl, this frees the struct as well as its points, so the pointer is dead
// afterwards.
void vig_libera_barra_absoluta(struct barra_absoluta *b)
{
    ASERTO_PUNTERO(b);
    if (b == NULL) return;
    ASERTO(b->numPuntos > 0 || b->punto == NULL);
    if (b->punto != NULL) mem_free(b->punto);
    mem_free(b);
}

namespace {

// Relates three consecutive points of a bar to each other with no absolute coordinates in it, so
// that bars drawn in different places can be compared.
struct descriptor_t {
    double parametro, distancia, longitud;
};

// The parameter and distance of r from the line p-q, and the length p-q.
descriptor_t descriptor(const struct punto3d_t &p, const struct punto3d_t &q, const struct punto3d_t &r)
{
    const double a[3] = {p.x, p.y, p.z}, b[3] = {q.x, q.y, q.z}, c[3] = {r.x, r.y, r.z};
    descriptor_t d = {0, 0, mt_distancia_3D(p.x, p.y, p.z, q.x, q.y, q.z)};
    mt_proyecta_pto_recta_3D(a, b, c, &d.parametro, &d.distancia, NULL, NULL, NULL);
    return d;
}

BOOL iguales(const descriptor_t &a, const descriptor_t &b)
{
    return PORT_IGUALES(a.parametro, b.parametro) && PORT_IGUALES(a.distancia, b.distancia) &&
           PORT_IGUALES(a.longitud, b.longitud);
}

}  // namespace

// Compares what the bar is, not where it is: numero and indSegLong are left out, while diameter,
// steel and number of points must match exactly. From three points on the shape is compared by
// descriptors, which do not change when the bar is moved.
BOOL vig_barras_absolutas_iguales(const struct barra_absoluta *a, const struct barra_absoluta *b)
{
    ASERTO(a != NULL && b != NULL);
    if (a == NULL || b == NULL) return FALSO;
    if (a->indDiam != b->indDiam || a->indAcero != b->indAcero || a->numPuntos != b->numPuntos) return FALSO;
    const uint16_t n = a->numPuntos;
    ASERTO(n >= 2);
    if (n < 2) return FALSO;
    // Two points give no third one for a descriptor, so the vector between them is compared.
    // Either sense counts: (3, 0, 0) and (-3, 0, 0) are equal.
    if (n == 2) {
        const double ax = a->punto[1].x - a->punto[0].x, ay = a->punto[1].y - a->punto[0].y,
                     az = a->punto[1].z - a->punto[0].z;
        const double bx = b->punto[1].x - b->punto[0].x, by = b->punto[1].y - b->punto[0].y,
                     bz = b->punto[1].z - b->punto[0].z;
        return (PORT_IGUALES(ax, bx) && PORT_IGUALES(ay, by) && PORT_IGUALES(az, bz)) ||
               (PORT_IGUALES(ax, -bx) && PORT_IGUALES(ay, -by) && PORT_IGUALES(az, -bz));
    }
    BOOL adelante = CIERTO, atras = CIERTO;
    // The window of three points advances one at a time; a bar of 4 points has two windows,
    // starting at 0 and 1.
    for (uint16_t i = 0; i + 2 < n && adelante; i++)
        adelante = iguales(descriptor(a->punto[i], a->punto[i + 1], a->punto[i + 2]),
                           descriptor(b->punto[i], b->punto[i + 1], b->punto[i + 2]));
    if (adelante) return CIERTO;
    // A bar may have been listed from its other end, so b is now read backwards. With n = 4,
    // points 0, 1, 2 of a meet points 3, 2, 1 of b, then 1, 2, 3 meet 2, 1, 0.
    for (uint16_t i = 0; i + 2 < n && atras; i++)
        atras = iguales(descriptor(a->punto[i], a->punto[i + 1], a->punto[i + 2]),
                        descriptor(b->punto[n - 1 - i], b->punto[n - 2 - i], b->punto[n - 3 - i]));
    return atras;
}

// The answer is 0 for equal and 1 for different, with no sign, so it can serve to look for an
// equal bar but not to sort.
int vig_compara_barras_absolutas(void *a, void *b)
{
    return vig_barras_absolutas_iguales((const struct barra_absoluta *)a, (const struct barra_absoluta *)b) ? 0 : 1;
}

// --- geometry of the detailing model -----------------------------------------------

namespace {

// The presence of the variable is what counts, not its value. Like en_prueba, it only switches
// warnings on and does not alter any result.
BOOL avisos_barras(void) { return getenv("AVISOS_BARRAS") != NULL; }
BOOL en_prueba(void) { return getenv("ENPRUEBA") != NULL; }

const struct tr_tramo_t *tramo_de(const array_t *tramos, uint32_t i)
{
    // A missing list or an index past its end gives NULL instead of a read outside the list; the
    // two accessors below do the same.
    if (tramos == NULL || i >= arr_GetNumElementos(tramos)) return NULL;
    return (const struct tr_tramo_t *)arr_GetPuntero(tramos, i);
}

const struct pilar_portico *pilar_de(const array_t *pilares, uint32_t i)
{
    if (pilares == NULL || i >= arr_GetNumElementos(pilares)) return NULL;
    return (const struct pilar_portico *)arr_GetPuntero(pilares, i);
}

const struct brochal *brochal_de(const array_t *brochales, uint32_t i)
{
    if (brochales == NULL || i >= arr_GetNumElementos(brochales)) return NULL;
    return (const struct brochal *)arr_GetPuntero(brochales, i);
}

// A NULL list counts as empty, so a caller without pillars or brochales can pass NULL.
uint32_t num(const array_t *lista) { return lista == NULL ? 0 : arr_GetNumElementos(lista); }

void caras_pilar(const struct pilar_portico *p, double *xizq, double *xder)
{
    pil_envolvente(p, xizq, xder, NULL, NULL);
}

void caras_brochal(const struct brochal *b, double *xizq, double *xder)
{
    br_limites(b, xizq, NULL, NULL, xder, NULL, NULL);
}

// The bottom face (with the heel) and the top face of a level span.
double cara_inferior(const struct tr_tramo_t *t)
{
    double lo = 0, hi = 0;
    // The three zeros stand where vig_limites_verticales passes covers and diameter, so the range
    // is that of the concrete itself. It is an offset from the axis, and adding it to zorg is
    // right only for a level span; the callers assert that.
    tr_rango_dz_alma(t, CIERTO, 0, 0, 0, &lo, &hi);
    return t->zorg + lo;
}

// The element of a kind holding the point, from index desde on.
BOOL busca_desde(const array_t *tramos, const array_t *pilares, const array_t *brochales, int tipo, uint32_t desde,
                 double x, double y, double z, uint32_t *ind)
{
    // The pillar and brochal searches answer a signed index, so it goes through i, and a negative
    // one becomes FALSO at the end. The span search writes ind directly.
    int32_t i = -1;
    switch (tipo) {
    case VIG_ELEM_TRAMO:
        return desde <= num(tramos) && tr_busca_tramo_pto3D_desde(tramos, desde, x, y, z, ind);
    case VIG_ELEM_PILAR:
        if (desde > num(pilares) || !pil_busca_pto3D_desde(pilares, desde, x, y, z, &i)) return FALSO;
        break;
    default:
        if (desde > num(brochales) || !br_busca_pto3D_desde(brochales, desde, x, y, z, &i)) return FALSO;
        break;
    }
    *ind = (uint32_t)i;
    return i >= 0;
}

}  // namespace

int vig_compara_puntos(double x1, double y1, double x2, double y2) { return polig_compara_puntos(x1, y1, x2, y2); }

BOOL vig_elemento_pto3D(const array_t *tramos, const array_t *pilares, const array_t *brochales, double x, double y,
                        double z, int *tipo, uint32_t *indice)
{
    // The order sets the priority: a point held by both a span and a pillar is answered as the
    // span. When nothing holds the point the outputs are left untouched.
    for (int k : {VIG_ELEM_TRAMO, VIG_ELEM_PILAR, VIG_ELEM_BROCHAL}) {
        uint32_t i = 0;
        if (busca_desde(tramos, pilares, brochales, k, 0, x, y, z, &i)) {
            if (tipo != NULL) *tipo = k;
            if (indice != NULL) *indice = i;
            return CIERTO;
        }
    }
    return FALSO;
}

// Walks from the first point to the second: it leaves each element at its exit towards the end
// point and looks for another element holding that exit. The segment is covered when the walk
// reaches the element of the end point.
BOOL vig_segmento_en_apoyos(const array_t *tramos, const array_t *pilares, const array_t *brochales, double x1,
                            double y1, double z1, double x2, double y2, double z2)
{
    ASERTO(x1 <= x2);
    int k1 = 0, k2 = 0;
    uint32_t i1 = 0, i2 = 0;
    if (!vig_elemento_pto3D(tramos, pilares, brochales, x1, y1, z1, &k1, &i1) ||
        !vig_elemento_pto3D(tramos, pilares, brochales, x2, y2, z2, &k2, &i2))
        return FALSO;
    uint32_t desde[3] = {0, 0, 0};
    // The kind is used as an index, so the VIG_ELEM_ values must stay within 0 to 2. Each entry is
    // the first element of its kind still open to the search.
    desde[k1] = i1;
    int k = k1;
    uint32_t i = i1;
    double x = x1, y = y1, z = z1;
    // Each step moves one search index past the element it leaves.
    const uint32_t pasos = num(tramos) + num(pilares) + num(brochales) + 1;
    for (uint32_t paso = 0; paso < pasos && !(k == k2 && i == i2); paso++) {
        double xc = x, yc = y, zc = z;
        if (k == VIG_ELEM_TRAMO)
            tr_salida_tramo(tramo_de(tramos, i), x, y, z, x2, y2, z2, 0, 0, 0, 0, &xc, &yc, &zc);
        else if (k == VIG_ELEM_PILAR)
            pil_salida_pilar(pilar_de(pilares, i), x, y, z, x2, y2, z2, &xc, &yc, &zc);
        else
            br_salida_brochal(brochal_de(brochales, i), x, y, z, x2, y2, z2, &xc, &yc, &zc);
        x = xc;
        y = yc;
        z = zc;
        // The exit point lies on the face of the element just left, which would be found again
        // without the + 1. The maximum keeps the index from going back.
        desde[k] = std::max(desde[k], i + 1);
        BOOL hay = FALSO;
        for (int kk : {VIG_ELEM_TRAMO, VIG_ELEM_PILAR, VIG_ELEM_BROCHAL})
            if (busca_desde(tramos, pilares, brochales, kk, desde[kk], x, y, z, &i)) {
                k = kk;
                hay = CIERTO;
                break;
            }
        // No element holds the exit point, so the segment comes out of the concrete there.
        if (!hay) return FALSO;
    }
    // The loop can also end by its step limit, so arrival is checked again.
    return k == k2 && i == i2;
}

double vig_z_inferior_tramos(const array_t *tramos, const array_t *indices)
{
    // The infinite start gives way to the first span and is what an empty list answers.
    double z = PORT_INFINITO;
    for (uint32_t k = 0; k < num(indices); k++) {
        const struct tr_tramo_t *t = tramo_de(tramos, arr_GetULong(indices, k));
        ASERTO_PUNTERO(t);
        if (t == NULL) continue;
        ASERTO(SON_IGUALES(t->zorg, t->zext));
        z = std::min(z, cara_inferior(t));
    }
    return z;
}

double vig_z_superior_tramos(const array_t *tramos, const array_t *indices)
{
    double z = -PORT_INFINITO;
    for (uint32_t k = 0; k < num(indices); k++) {
        const struct tr_tramo_t *t = tramo_de(tramos, arr_GetULong(indices, k));
        ASERTO_PUNTERO(t);
        if (t == NULL) continue;
        ASERTO(SON_IGUALES(t->zorg, t->zext));
        // The axis height is taken as the top face, so no section is needed here, unlike at the
        // bottom.
        z = std::max(z, t->zorg);
    }
    return z;
}

void vig_y_limites_tramos(const array_t *tramos, const array_t *indices, double *yizq, double *yder)
{
    *yizq = PORT_INFINITO;
    *yder = -PORT_INFINITO;
    for (uint32_t k = 0; k < num(indices); k++) {
        const struct tr_tramo_t *t = tramo_de(tramos, arr_GetULong(indices, k));
        ASERTO_PUNTERO(t);
        if (t == NULL) continue;
        ASERTO(SON_IGUALES(t->yorg, t->yext));
        // The wing widths count only for a section with wings. A web of 0.30 centred on y = 0 with
        // wings of 0.20 on the left and 0.40 on the right gives -0.35 and 0.55.
        const BOOL alas = tr_tramo_con_alas(t);
        *yizq = std::min(*yizq, t->yorg - t->ancho_alma / 2 - (alas ? t->ancho_ala_izqda : 0));
        *yder = std::max(*yder, t->yorg + t->ancho_alma / 2 + (alas ? t->ancho_ala_dcha : 0));
    }
}

void vig_z_cambio_seccion(const array_t *tramos, const array_t *indices, int32_t tipo, double ladoInf,
                          double ladoSup, double *zc, double *zinf, double *zsup)
{
    *zsup = vig_z_superior_tramos(tramos, indices);
    *zinf = vig_z_inferior_tramos(tramos, indices);
    // The change is placed at the bottom face for a pillar that starts and at the top face for one
    // that ends. A continuous one changes at the bottom only when the lower side is the smaller:
    // 0.30 below and 0.40 above give zinf, while equal sides give zsup.
    switch (tipo) {
    case pil_NACE:
        ASERTO(ladoSup > 0 && ladoInf == 0);
        *zc = *zinf;
        break;
    case pil_MUERE:
        ASERTO(ladoInf > 0 && ladoSup == 0);
        *zc = *zsup;
        break;
    case pil_CONTINUA:
        ASERTO((ladoInf > 0 && ladoSup > 0) || (ladoInf == 0 && ladoSup == 0));
        *zc = ladoInf < ladoSup ? *zinf : *zsup;
        break;
    default: ERROR_INTERNO(); *zc = *zsup; break;
    }
    // This needs at least one span in indices, because an empty list leaves zinf and zsup at
    // opposite infinities.
    ASERTO(*zinf <= *zc && *zc <= *zsup);
}

void vig_caras_apoyos_x(const array_t *pilares, const array_t *brochales, double x, double *xizq, double *xder)
{
    // Supports that overlap are joined into one. With a pillar from 0 to 0.4, a brochal from 0.3
    // to 0.7 and x = 0.2, the right face moves from 0.4 to 0.7 and the answer is 0 and 0.7.
    double izq = x, der = x;
    int32_t ip = -1, ib = -1;
    uint32_t sig_p = 0, sig_b = 0, ant_p = 0, ant_b = 0;
    if (num(pilares) > 0 && pil_existe_x(pilares, x, &ip) && ip >= 0) {
        caras_pilar(pilar_de(pilares, (uint32_t)ip), &izq, &der);
        // The sig_ indices are the first element still to try going right, and the ant_ ones lie
        // one past the first to try going left. The element found is thus excluded on both sides.
        sig_p = ant_p = (uint32_t)ip;
        sig_p++;
        // The other kind has had no element used yet, so its backward search starts from the end
        // of the list.
        ant_b = num(brochales);
    } else if (num(brochales) > 0 && br_existe_x(brochales, x, &ib) && ib >= 0) {
        caras_brochal(brochal_de(brochales, (uint32_t)ib), &izq, &der);
        sig_b = ant_b = (uint32_t)ib;
        sig_b++;
        ant_p = num(pilares);
    } else {
        // Without a support at x both faces are x itself, an interval of no width that callers can
        // use without a special case.
        if (xizq != NULL) *xizq = x;
        if (xder != NULL) *xder = x;
        return;
    }
    // Rightwards: the next support holding the current right face.
    for (;;) {
        int32_t i = -1;
        double a = 0, b = 0;
        if (sig_p < num(pilares) && pil_busca_x_desde(pilares, sig_p, der, &i) && i >= 0) {
            caras_pilar(pilar_de(pilares, (uint32_t)i), &a, &b);
            sig_p = (uint32_t)i + 1;
        } else if (sig_b < num(brochales) && br_busca_x_desde(brochales, sig_b, der, &i) && i >= 0) {
            caras_brochal(brochal_de(brochales, (uint32_t)i), &a, &b);
            sig_b = (uint32_t)i + 1;
        } else
            break;
        // A support lying within the width already covered must not pull the face back. The loop
        // ends because each hit raises one of the search indices.
        der = std::max(der, b);
    }
    // Leftwards: the previous support holding the current left face.
    for (;;) {
        int32_t i = -1;
        double a = 0, b = 0;
        if (ant_p > 0 && pil_busca_x_hacia_atras(pilares, ant_p, izq, &i) && i >= 0) {
            caras_pilar(pilar_de(pilares, (uint32_t)i), &a, &b);
            ant_p = (uint32_t)i;
        } else if (ant_b > 0 && br_busca_x_hacia_atras(brochales, ant_b, izq, &i) && i >= 0) {
            caras_brochal(brochal_de(brochales, (uint32_t)i), &a, &b);
            ant_b = (uint32_t)i;
        } else
            break;
        // The minimum plays the same part on this side, and each hit lowers an ant_ index, so this
        // loop ends too.
        izq = std::min(izq, a);
    }
    if (xizq != NULL) *xizq = izq;
    if (xder != NULL) *xder = der;
}

void vig_limites_apoyos(const array_t *tramos, const array_t *pilares, const array_t *brochales, double *xmin,
                        double *xmax)
{
    ASERTO(num(tramos) > 0);
    double lo = PORT_INFINITO, hi = -PORT_INFINITO;
    if (num(tramos) > 0) {
        // Only the first and last elements of each list are read, so the lists must be in order of
        // x. With all three empty the results stay at plus and minus infinity.
        lo = tramo_de(tramos, 0)->xorg;
        hi = tramo_de(tramos, num(tramos) - 1)->xext;
    }
    double a = 0, b = 0;
    if (num(pilares) > 0) {
        caras_pilar(pilar_de(pilares, 0), &a, &b);
        lo = std::min(lo, a);
        caras_pilar(pilar_de(pilares, num(pilares) - 1), &a, &b);
        hi = std::max(hi, b);
    }
    if (num(brochales) > 0) {
        caras_brochal(brochal_de(brochales, 0), &a, &b);
        lo = std::min(lo, a);
        caras_brochal(brochal_de(brochales, num(brochales) - 1), &a, &b);
        hi = std::max(hi, b);
    }
    if (xmin != NULL) *xmin = lo;
    if (xmax != NULL) *xmax = hi;
}

// Answers x when some element holding the point has its left face at least m before it; otherwise
// the bar start is moved to m from the leftmost face found. With a face at 0 and m = 0.05, x =
// 0.08 stays with a slack of 0.03, and x = 0.02 becomes 0.05 if no other element reaches further
// left.
double vig_anclaje_origen(double x, double y, double z, const array_t *tramos, const array_t *pilares,
                          const array_t *brochales, double m, double *holgura)
{
    double mejor = PORT_INFINITO;
    BOOL hallado = FALSO;
    if (holgura != NULL) *holgura = 0;
    int32_t i = -1;
    uint32_t u = 0;
    // Supports are tried before spans. The first element that suffices ends the search, so the
    // slack is measured from it even if a later one reaches further.
    for (int k : {VIG_ELEM_PILAR, VIG_ELEM_BROCHAL, VIG_ELEM_TRAMO}) {
        double cara = 0;
        if (k == VIG_ELEM_PILAR) {
            if (num(pilares) == 0 || !pil_existe_pto3D(pilares, x, y, z, &i) || i < 0) continue;
            pil_caras_en_z(pilar_de(pilares, (uint32_t)i), z, &cara, NULL);
        } else if (k == VIG_ELEM_BROCHAL) {
            if (num(brochales) == 0 || !br_existe_pto3D(brochales, x, y, z, &i) || i < 0) continue;
            br_limites(brochal_de(brochales, (uint32_t)i), &cara, NULL, NULL, NULL, NULL, NULL);
        } else {
            if (num(tramos) == 0 || !tr_busca_tramo_pto3D(tramos, x, y, z, &u)) continue;
            cara = tramo_de(tramos, u)->xorg;
        }
        hallado = CIERTO;
        mejor = std::min(mejor, cara);
        // The comparison is tolerant, so the difference may come out slightly negative; the
        // maximum with 0 keeps the slack from showing it.
        if (ES_MENOR_IGUAL(cara + m, x)) {
            if (holgura != NULL) *holgura = std::max(x - (cara + m), 0.0);
            return x;
        }
    }
    // Here no face was far enough, so the start is corrected and the slack stays 0.
    if (hallado) return mejor + m;
    // A point outside every element has no face to measure from, so x goes back unchanged, with a
    // warning only when asked for.
    if (avisos_barras())
        aviso_interno("Origen de barra fuera del portico x = %.2f, y = %.2f, z = %.2f", FALSO, x, y, z);
    return x;
}

double vig_anclaje_extremo(double x, double y, double z, const array_t *tramos, const array_t *pilares,
                           const array_t *brochales, double m, double *holgura)
{
    double mejor = -PORT_INFINITO;
    BOOL hallado = FALSO;
    if (holgura != NULL) *holgura = 0;
    // Notes the face as the furthest so far and tells whether the bar can end at x with m to
    // spare. Both uses, supports and spans, share hallado and mejor.
    auto prueba = [&](double cara) {
        hallado = CIERTO;
        mejor = std::max(mejor, cara);
        if (ES_MAYOR_IGUAL(cara - m, x)) {
            if (holgura != NULL) *holgura = std::max((cara - m) - x, 0.0);
            return true;
        }
        return false;
    };
    int32_t i = -1;
    double cara = 0;
    if (num(pilares) > 0 && pil_existe_pto3D(pilares, x, y, z, &i) && i >= 0) {
        pil_caras_en_z(pilar_de(pilares, (uint32_t)i), z, NULL, &cara);
        if (prueba(cara)) return x;
    }
    if (num(brochales) > 0 && br_existe_pto3D(brochales, x, y, z, &i) && i >= 0) {
        br_limites(brochal_de(brochales, (uint32_t)i), NULL, NULL, NULL, &cara, NULL, NULL);
        if (prueba(cara)) return x;
    }
    uint32_t u = 0;
    if (num(tramos) > 0 && tr_busca_tramo_pto3D(tramos, x, y, z, &u)) {
        // The spans that follow and still hold the point reach further.
        for (;;) {
            const double xe = tramo_de(tramos, u)->xext;
            // A span that reaches no further than a face already tried would fail in the same way,
            // so it is skipped. With x = 4.97 and m = 0.05, a span ending at 5 is not enough, but
            // the next one ending at 9 keeps x with a slack of 3.98.
            if (xe > mejor || !hallado) {
                if (prueba(xe)) return x;
            }
            // Searching from u + 1 makes each pass advance, so the loop ends at the last span that
            // holds the point.
            if (u + 1 >= num(tramos) || !tr_busca_tramo_pto3D_desde(tramos, u + 1, x, y, z, &u)) break;
        }
    }
    if (hallado) return mejor - m;
    if (avisos_barras())
        aviso_interno("Extremo de barra fuera del portico x = %.2f, y = %.2f, z = %.2f", FALSO, x, y, z);
    return x;
}

void vig_limites_verticales(double x, double y, double z, double ancho, const struct tr_tramo_t *t,
                            const array_t *pilares, const array_t *brochales, double fi, double recLat,
                            double recSup, double recInf, BOOL arriba, BOOL sin_apoyos, double *z_abajo,
                            double *z_arriba)
{
    ASERTO_PUNTERO(t);
    *z_abajo = PORT_INFINITO;
    *z_arriba = -PORT_INFINITO;
    // The limits are left inverted, the lower at plus infinity and the upper at minus infinity.
    // vig_long_vertical_disponible turns that into a length of 0 either way. The same happens
    // below when the section gives no depth.
    if (t == NULL) return;
    const double mitad = ancho / 2;
    int32_t ip = -1, ib = -1;
    const BOOL en_pilar = num(pilares) > 0 && pil_existe_pto3D(pilares, x, y, z, &ip) && ip >= 0;
    // The pillar takes precedence when both hold the point, so at most one of ip and ib is used.
    const BOOL en_brochal = !en_pilar && num(brochales) > 0 && br_existe_pto3D(brochales, x, y, z, &ib) && ib >= 0;
    if (!en_pilar && !en_brochal) {
        const BOOL dentro_viga = tr_pto3D_en_tramo(t, x, y, z, 0, 0, 0, 0);
        ASERTO_TEXTO(dentro_viga, "dentro_viga");
        double ye = 0;
        double ze0 = 0;
        tr_punto_eje(t, x, &ye, &ze0, FALSO);
        const double dl = x - t->xorg, dt = y - ye;
        double arr = 0, aba = 0;
        const BOOL hay_canto =
            tr_corte_dz(t, dl - mitad, dl + mitad, dt - mitad, dt + mitad, fi, recLat, recSup, recInf, CIERTO, &arr, &aba);
        ASERTO_TEXTO(hay_canto, "hay_canto");
        if (!hay_canto) return;
        *z_arriba = t->zorg + arr;
        *z_abajo = t->zorg + aba;
        return;
    }
    double ze = 0, lo = 0, hi = 0;
    double ye0 = 0;
    tr_punto_eje(t, x, &ye0, &ze, FALSO);
    // Inside a support the start is the depth of the web, less covers and diameter, measured from
    // the axis height at x. The support can only widen it afterwards.
    tr_rango_dz_alma(t, CIERTO, recInf, recSup, fi, &lo, &hi);
    *z_arriba = ze + hi;
    *z_abajo = ze + lo;
    if (!sin_apoyos) {
        double sup = 0, inf = 0;
        if (en_brochal) {
            br_limites(brochal_de(brochales, (uint32_t)ib), NULL, NULL, &inf, NULL, NULL, &sup);
        } else {
            const struct pilar_portico *p = pilar_de(pilares, (uint32_t)ip);
            double zc = 0;
            pil_niveles(p, &sup, &inf, &zc);
            // A bar going the way the pillar continues has no limit: upwards in one that starts,
            // downwards in one that ends, and the side asked for by arriba in a continuous one.
            // The other side keeps the level of the pillar.
            switch (pil_tipo(p)) {
            case pil_NACE:
                ASERTO_TEXTO(sup < PORT_INFINITO, "z_sup < PORT_INFINITO");
                if (arriba) sup = PORT_INFINITO;
                break;
            case pil_MUERE:
                ASERTO_TEXTO(inf > -PORT_INFINITO, "z_inf > -PORT_INFINITO");
                if (!arriba) inf = -PORT_INFINITO;
                break;
            case pil_CONTINUA:
                ASERTO(sup < PORT_INFINITO && inf > -PORT_INFINITO);
                if (arriba)
                    sup = PORT_INFINITO;
                else
                    inf = -PORT_INFINITO;
                break;
            default: ERROR_INTERNO(); break;
            }
        }
        // The cover is taken only from a real face: 3.00 with recSup 0.03 becomes 2.97, while an
        // infinite level must stay exactly infinite because vig_long_vertical_disponible tests for
        // it.
        if (sup < PORT_INFINITO) sup -= recSup;
        if (inf > -PORT_INFINITO) inf += recInf;
        ASERTO_TEXTO(inf < sup, "z_inf < z_sup");
        *z_arriba = std::max(*z_arriba, sup);
        *z_abajo = std::min(*z_abajo, inf);
    }
    ASERTO_TEXTO(*z_abajo < *z_arriba, "*z_abajo < *z_arriba");
}

double vig_long_vertical_disponible(double x, double y, double z, double ancho, const struct tr_tramo_t *t,
                                    const array_t *pilares, const array_t *brochales, double fi, double recLat,
                                    double recSup, double recInf, BOOL arriba, BOOL sin_apoyos)
{
    double abajo = 0, encima = 0;
    vig_limites_verticales(x, y, z, ancho, t, pilares, brochales, fi, recLat, recSup, recInf, arriba, sin_apoyos,
                           &abajo, &encima);
    // PORT_INFINITO means no limit on that side. Otherwise the length is counted from z: with the
    // upper limit at 2.97, z = 2.70 leaves 0.27, and a z above the limit leaves 0 rather than a
    // negative length.
    if (arriba) return encima >= PORT_INFINITO ? PORT_INFINITO : std::max(encima - z, 0.0);
    return abajo <= -PORT_INFINITO ? PORT_INFINITO : std::max(z - abajo, 0.0);
}

double vig_long_pata_horizontal(double long_requerida)
{
    if (long_requerida > 0) ERROR_INTERNO();
    return 0.0;
}

// Looks for the span whose face restricts the bar most: the lowest top face for an upper bar, the
// highest bottom face for a lower one. Tops at 3.00 and 2.90 give the second span for an upper
// bar.
uint16_t vig_tramo_principal_barra(const array_t *tramos, const array_t *pilares, const array_t *brochales,
                                   BOOL superior, double xorg, double xext, uint16_t tramo_org, uint16_t tramo_ext,
                                   uint16_t tramo_prin, double paso, BOOL desempate)
{
    ASERTO(xorg < xext);
    ASERTO(tramo_org <= tramo_ext && (tramo_prin == USHRT_MAX || (tramo_org <= tramo_prin && tramo_prin <= tramo_ext)));
    // With a single span there is nothing to choose. An end past the list also returns here,
    // before any span is read.
    if (tramo_org >= tramo_ext || tramo_ext >= num(tramos)) return tramo_org;
    uint16_t elegido = tramo_org;
    // The starting level is the least restrictive possible, so the first candidate wins unless
    // tramo_prin sets a real one.
    double nivel = superior ? PORT_INFINITO : -PORT_INFINITO, largo = 0;
    auto mide = [&](uint32_t i, double *z, double *l) {
        const struct tr_tramo_t *t = tramo_de(tramos, i);
        ASERTO(tr_indice_tramo(t) == i);
        ASERTO(SON_IGUALES(t->zorg, t->zext));
        double lo = 0, hi = 0;
        tr_rango_dz_alma(t, CIERTO, 0, 0, 0, &lo, &hi);
        *z = t->zorg + (superior ? hi : lo);
        *l = tr_longitud_en_intervalo(t, xorg, xext);
    };
    auto candidato = [&](uint32_t i) {
        // The spans joined to a support may lie outside the bar's range, so they are dropped here.
        if (i < tramo_org || i > tramo_ext) return;
        double z = 0, l = 0;
        mide(i, &z, &l);
        const BOOL gana = superior ? ES_MENOR(z, nivel) : ES_MAYOR(z, nivel);
        // At equal levels the span with more length inside [xorg, xext] wins, but only with
        // desempate; without it the one found first stays.
        if (gana || (SON_IGUALES(z, nivel) && desempate && ES_MAYOR(l, largo))) {
            elegido = (uint16_t)i;
            nivel = z;
            largo = l;
        }
    };
    // A given principal span is only the value to beat: a more restrictive span along the bar
    // still replaces it.
    if (tramo_prin != USHRT_MAX) {
        elegido = tramo_prin;
        mide(tramo_prin, &nivel, &largo);
    }
    auto candidatos = [&](const array_t *lista) {
        for (uint32_t k = 0; k < num(lista); k++) candidato(arr_GetULong(lista, k));
    };
    ASERTO(paso > 0);
    // The step must be positive, or the advance at a place without elements would not move x.
    const double avance = paso > 0 ? paso : 0.01;
    double x = xorg;
    uint32_t desde_p = 0, desde_b = 0, desde_t = 0;
    // Travels along the bar from face to face: a support at x offers its spans, otherwise the span
    // at x offers itself, and x jumps to the right end of what was found. The turn count is a
    // second guard against a walk that does not end.
    for (uint32_t vueltas = 0; ES_MENOR(x, xext) && vueltas < 100000; vueltas++) {
        int32_t i = -1;
        double a = 0, b = 0;
        BOOL hay = FALSO;
        while (!hay && desde_p < num(pilares) && pil_busca_x_desde(pilares, desde_p, x, &i) && i >= 0) {
            // The index advances even when the support is then passed over for ending at or before
            // x, so no support is examined twice.
            desde_p = (uint32_t)i + 1;
            caras_pilar(pilar_de(pilares, (uint32_t)i), &a, &b);
            if (ES_MAYOR(b, x)) {
                candidatos(pil_tramos(pilar_de(pilares, (uint32_t)i)));
                x = b;
                hay = CIERTO;
            }
        }
        while (!hay && desde_b < num(brochales) && br_busca_x_desde(brochales, desde_b, x, &i) && i >= 0) {
            desde_b = (uint32_t)i + 1;
            caras_brochal(brochal_de(brochales, (uint32_t)i), &a, &b);
            if (ES_MAYOR(b, x)) {
                candidatos(br_tramos(brochal_de(brochales, (uint32_t)i)));
                x = b;
                hay = CIERTO;
            }
        }
        uint32_t u = 0;
        while (!hay && desde_t < num(tramos) && tr_busca_tramo_x_desde(tramos, desde_t, x, 0, 0, &u)) {
            desde_t = u + 1;
            const struct tr_tramo_t *t = tramo_de(tramos, u);
            // A span that ends at x adds nothing to the bar beyond it and would leave x where it
            // is, so the next one is tried.
            if (ES_MAYOR(t->xext, x)) {
                candidato(u);
                x = t->xext;
                hay = CIERTO;
            }
        }
        // Nothing covers x, which is reported. Moving on by a small step lets the walk find the
        // next element instead of stopping there.
        if (!hay) {
            ERROR_INTERNO();
            x += avance;
        }
    }
    return elegido;
}

void vig_tramos_extremos_barra(const array_t *tramos, const array_t *pilares, const array_t *brochales,
                               BOOL superior, double xorg, double xext, uint16_t org_dado, uint16_t ext_dado,
                               uint16_t prin_dado, double paso, BOOL desempate, uint16_t *tramo_org,
                               uint16_t *tramo_ext, uint16_t *tramo_barra)
{
    // USHRT_MAX means that a span is not given; the order is checked only between those that are.
    ASERTO((org_dado == USHRT_MAX || prin_dado == USHRT_MAX || org_dado <= prin_dado) &&
           (ext_dado == USHRT_MAX || prin_dado == USHRT_MAX || prin_dado <= ext_dado));
    uint16_t prin = org_dado == ext_dado ? org_dado : prin_dado;
    uint32_t org = USHRT_MAX, ext = USHRT_MAX, u = 0;
    double izq = 0, der = 0;
    // The bar usually starts inside a support, so its first span is looked for at the far face of
    // that support, and its last span at the near face of the support at the other end. A bar from
    // 0.1 to 5.2 between supports 0 to 0.4 and 5.0 to 5.4 is looked up at 0.4 and 5.0.
    vig_caras_apoyos_x(pilares, brochales, xorg, NULL, &der);
    // The minimum keeps the point within the bar when one support covers all of it; the maximum
    // does the same at the other end.
    if (tr_busca_tramo_x_desde(tramos, 0, std::min(xext, der), 0, 0, &u)) {
        org = u;
        if (ext_dado != USHRT_MAX) org = std::min<uint32_t>(org, ext_dado);
    }
    vig_caras_apoyos_x(pilares, brochales, xext, &izq, NULL);
    // The last span is looked for from the first one on, so that the search does not answer one
    // before it.
    const uint32_t desde = org != USHRT_MAX ? org : 0;
    if (desde <= num(tramos) && tr_busca_tramo_x_desde(tramos, desde, std::max(xorg, izq), 0, 0, &u)) {
        ext = u;
        if (org_dado != USHRT_MAX) ext = std::max<uint32_t>(ext, org_dado);
    }
    const uint32_t n = num(tramos);
    if (org == USHRT_MAX) {
        // Fallback when no span was found at the face: counting down takes the last span that ends
        // after the start of the bar.
        for (uint32_t i = n; i-- > 0;)
            if (ES_MAYOR(tramo_de(tramos, i)->xext, xorg)) {
                org = i;
                break;
            }
        if (org == USHRT_MAX && en_prueba())
            aviso_interno("No he encontrado el tramo origen de la barra, (%d, %d)", FALSO, (int)org_dado,
                          (int)ext_dado);
    }
    if (ext == USHRT_MAX) {
        for (uint32_t i = 0; i < n; i++)
            if (ES_MENOR(tramo_de(tramos, i)->xorg, xext)) {
                ext = i;
                break;
            }
        if (ext == USHRT_MAX && en_prueba())
            aviso_interno("No he encontrado el tramo extremo de la barra, (%d, %d)", FALSO, (int)org_dado,
                          (int)ext_dado);
    }
    // One end found serves for both, and with neither the answer is span 0. This also covers an
    // empty span list, where the principal span is not searched for at all.
    if (org == USHRT_MAX) org = ext == USHRT_MAX ? 0 : ext;
    if (ext == USHRT_MAX) ext = org;
    // The given ends and the fallbacks can leave the two crossed. They are exchanged because
    // vig_tramo_principal_barra needs the first not to exceed the last.
    if (ext < org) {
        if (en_prueba())
            aviso_interno("struct tr_tramo_t origen (%d) mayor tramo extremo (%d) barra", FALSO, (int)org, (int)ext);
        std::swap(org, ext);
    }
    // The principal span is brought into the range just found, as the next call asserts: 1 with a
    // range of 2 to 4 becomes 2. USHRT_MAX is left alone because it still means not given.
    if (prin != USHRT_MAX) prin = (uint16_t)std::min<uint32_t>(std::max<uint32_t>(prin, org), ext);
    *tramo_org = (uint16_t)org;
    *tramo_ext = (uint16_t)ext;
    *tramo_barra = n == 0 ? (uint16_t)org
                          : vig_tramo_principal_barra(tramos, pilares, brochales, superior, xorg, xext, (uint16_t)org,
                                                      (uint16_t)ext, prin, paso, desempate);
}
