// viggeo.cpp - offset lists and absolute bars (viggeo.h).
#include "viggeo.h"

#include <climits>
#include <cmath>
#include <cstring>

#include "veassert.h"
#include "velkspy.h"

#define MODULO_FUENTE "viggeo.cpp (PORTICO)"

// --- offset lists ------------------------------------------------------------------

struct desplaz *vig_despl_de_posiciones(const array_t *pos)
{
    ASERTO_PUNTERO(pos);
    if (pos == NULL) return NULL;
    const uint32_t n = arr_GetNumElementos(pos);
    ASERTO(n > 1 && n < USHRT_MAX);
    if (n < 2 || n >= USHRT_MAX) return NULL;
    struct desplaz *d = (struct desplaz *)mem_calloc(1, sizeof *d);
    d->numDespl = (uint16_t)(n - 1);
    d->despl = (struct despl_t *)mem_calloc(n - 1, sizeof *d->despl);
    double t0 = 0, z0 = 0;
    arr_GetPunto2D(pos, 0, &t0, &z0);
    for (uint32_t i = 1; i < n; i++) {
        double t = 0, z = 0;
        arr_GetPunto2D(pos, i, &t, &z);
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
    if (d->despl != NULL) mem_free(d->despl);
    d->despl = NULL;
    d->numDespl = 0;
}

BOOL vig_son_iguales_despl(const struct desplaz *a, const struct desplaz *b)
{
    ASERTO(a != NULL && b != NULL);
    if (a == NULL || b == NULL || a->numDespl != b->numDespl) return FALSO;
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
            const struct punto3d_t &o = origenes[b->punto[i].viga];
            const struct despl_t &d = b->punto[i].despl;
            a->punto[i] = {o.x + d.dl, o.y + d.dt, o.z + d.dz};
        }
    }
    return a;
}

void vig_libera_barra_absoluta(struct barra_absoluta *b)
{
    ASERTO_PUNTERO(b);
    if (b == NULL) return;
    ASERTO(b->numPuntos > 0 || b->punto == NULL);
    if (b->punto != NULL) mem_free(b->punto);
    mem_free(b);
}

namespace {

struct descriptor_t {
    double parametro, distancia, longitud;
};

// The parameter and distance of r from the line p-q, and the length p-q.
descriptor_t descriptor(const struct punto3d_t &p, const struct punto3d_t &q, const struct punto3d_t &r)
{
    const double ux = q.x - p.x, uy = q.y - p.y, uz = q.z - p.z;
    const double l2 = ux * ux + uy * uy + uz * uz;
    const double t = l2 > 0 ? ((r.x - p.x) * ux + (r.y - p.y) * uy + (r.z - p.z) * uz) / l2 : 0;
    const double dx = r.x - (p.x + t * ux), dy = r.y - (p.y + t * uy), dz = r.z - (p.z + t * uz);
    return {t, std::sqrt(dx * dx + dy * dy + dz * dz), std::sqrt(l2)};
}

BOOL iguales(const descriptor_t &a, const descriptor_t &b)
{
    return PORT_IGUALES(a.parametro, b.parametro) && PORT_IGUALES(a.distancia, b.distancia) &&
           PORT_IGUALES(a.longitud, b.longitud);
}

}  // namespace

BOOL vig_barras_absolutas_iguales(const struct barra_absoluta *a, const struct barra_absoluta *b)
{
    ASERTO(a != NULL && b != NULL);
    if (a == NULL || b == NULL) return FALSO;
    if (a->indDiam != b->indDiam || a->indAcero != b->indAcero || a->numPuntos != b->numPuntos) return FALSO;
    const uint16_t n = a->numPuntos;
    ASERTO(n >= 2);
    if (n < 2) return FALSO;
    if (n == 2) {
        const double ax = a->punto[1].x - a->punto[0].x, ay = a->punto[1].y - a->punto[0].y,
                     az = a->punto[1].z - a->punto[0].z;
        const double bx = b->punto[1].x - b->punto[0].x, by = b->punto[1].y - b->punto[0].y,
                     bz = b->punto[1].z - b->punto[0].z;
        return (PORT_IGUALES(ax, bx) && PORT_IGUALES(ay, by) && PORT_IGUALES(az, bz)) ||
               (PORT_IGUALES(ax, -bx) && PORT_IGUALES(ay, -by) && PORT_IGUALES(az, -bz));
    }
    BOOL adelante = CIERTO, atras = CIERTO;
    for (uint16_t i = 0; i + 2 < n && adelante; i++)
        adelante = iguales(descriptor(a->punto[i], a->punto[i + 1], a->punto[i + 2]),
                           descriptor(b->punto[i], b->punto[i + 1], b->punto[i + 2]));
    if (adelante) return CIERTO;
    for (uint16_t i = 0; i + 2 < n && atras; i++)
        atras = iguales(descriptor(a->punto[i], a->punto[i + 1], a->punto[i + 2]),
                        descriptor(b->punto[n - 1 - i], b->punto[n - 2 - i], b->punto[n - 3 - i]));
    return atras;
}

int vig_compara_barras_absolutas(void *a, void *b)
{
    return vig_barras_absolutas_iguales((const struct barra_absoluta *)a, (const struct barra_absoluta *)b) ? 0 : 1;
}
