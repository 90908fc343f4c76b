// vis3d_ocultacion.cpp - the hidden-surface preparation of the 3D view.
#include "vis3d_ocultacion.h"

#include <algorithm>
#include <cfloat>
#include <cstdarg>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "array.h"
#include "calcpoli.h"
#include "defmath.h"
#include "frbahinc.h"
#include "frbarr3d.h"
#include "frcable.h"
#include "frcongas.h"
#include "frpilar.h"
#include "frtipos.h"
#include "frtrian6.h"
#include "frtubo.h"
#include "getelem.h"
#include "plano3d.h"
#include "poliar3d.h"
#include "polig_c.h"
#include "veassert.h"
#include "vista_3d.h"
#include "volumen.h"

// Turns a list of selected element numbers into projected volumes with their hidden parts removed.
// vis3d_prepara_ocultacion drives it: elements are read and grouped, merging those that continue
// each other; the groups are compacted and merged once more; each entry left becomes a volume.
// VolProyArray then projects the volumes, cuts them into strips, sorts the pieces into zones,
// hides them pair by pair and joins the strips again. The order is fixed, since compacting drops
// the index that grouping needs and zones hold positions that cutting and joining change. The
// notices object passes through the long stages, and a stop makes them return FALSO.
#define MODULO_FUENTE "vis3d_ocultacion (VISTA3D)"

namespace {

bool iguales(const Punto3D &a, const Punto3D &b)
{
    return SON_IGUALES(a.x, b.x) && SON_IGUALES(a.y, b.y) && SON_IGUALES(a.z, b.z);
}

// Without a callback the work cannot be stopped: a NULL parar answers FALSO at each check.
BOOL parar(const vis3d_avisos_t &av) { return av.parar != NULL && av.parar(av.dato) ? CIERTO : FALSO; }

void texto(const vis3d_avisos_t &av, const char *formato, ...) __attribute__((format(printf, 2, 3)));
void texto(const vis3d_avisos_t &av, const char *formato, ...)
{
    if (av.texto == NULL) return;
    // A longer message is cut to 255 characters by vsnprintf.
    char linea[256];
    va_list args;
    va_start(args, formato);
    std::vsnprintf(linea, sizeof linea, formato, args);
    va_end(args);
    av.texto(av.dato, linea);
}

// The key of a point: its millimetres (descriptions come rounded to them).
struct Clave {
    // Two points meet in the index only when all three coordinates round to the same millimetre:
    // 2.0004 and 2.0 both give 2000, while 2.0006 gives 2001. The key only finds candidates; the
    // exact comparison is made afterwards by the merge tests.
    long long x, y, z;
    bool operator==(const Clave &o) const { return x == o.x && y == o.y && z == o.z; }
};
struct HashClave {
    // Different keys may share a hash value; operator== tells them apart.
    size_t operator()(const Clave &c) const
    {
        return (size_t)(c.x * 73856093LL) ^ (size_t)(c.y * 19349663LL) ^ (size_t)(c.z * 83492791LL);
    }
};
Clave clave(const Punto3D &p) { return {std::llround(p.x * 1000.0), std::llround(p.y * 1000.0), std::llround(p.z * 1000.0)}; }

// One element, or several merged into one. It owns e.datos, which libera_entrada gives back, and
// merging writes into that data, so the description grows in place.
struct Entrada {
    elemento_t e{0, 0, NULL};
    std::vector<Punto3D> contorno;   // triangles: the merged outline
    // The number of bars merged side by side into this one. une_lado_a_lado uses it to keep the
    // axis at the mean of the axes of all of them.
    double peso = 1.0;
    // Cleared when another entry of the list has absorbed this one. The entry keeps its place
    // until compacta, because the index refers to entries by position.
    bool viva = true;
};

// One list of entries, with the positions of the entries that touch each
// point (stale positions are checked again, so they may stay).
struct Lista {
    std::vector<Entrada *> entradas;
    std::unordered_map<Clave, std::vector<uint32_t>, HashClave> indice;
    // A position may be entered twice under one key, for instance when an entry is indexed again
    // after growing; tocan removes the repeats.
    void indexa(uint32_t pos, const Punto3D &p) { indice[clave(p)].push_back(pos); }
    void candidatos(const Punto3D &p, std::vector<uint32_t> *pos) const
    {
        auto it = indice.find(clave(p));
        if (it != indice.end()) pos->insert(pos->end(), it->second.begin(), it->second.end());
    }
};

struct GrupoCota {
    double cota;
    Lista lista;
};
struct GrupoPlano {
    plano3d_t plano;
    Lista lista;
};
// The groups of one kind. cotas and por_cota hold the same pointers: the vector keeps the order of
// arrival and is what the destructor walks, the map only finds a level quickly and must not be
// used to free anything.
struct GrupoTipo {
    uint32_t tipo;
    // Triangles without a plane also end here, put in by vis3d_agrupa_elemento without being
    // indexed.
    Lista lista;                     // every kind but level bars and triangles
    std::vector<GrupoCota *> cotas;  // FR_BAHORZINC
    std::unordered_map<double, GrupoCota *> por_cota;
    std::vector<GrupoPlano *> planos;   // FR_TRIANG6
};


// The two ends the continuation test compares, and whether the kind merges
// at all.
bool extremos(const elemento_t &e, Punto3D *a1, Punto3D *a2)
{
    switch (e.tipo) {
    case FR_BAHORZINC: {
        const bahorzinc_t *d = (const bahorzinc_t *)e.datos;
        if (d->tipo == 'L') {
            *a1 = Punto3D(d->xorg + d->dxorg, d->yorg + d->dyorg, d->zorg + d->dzorg);
            *a2 = Punto3D(d->xext + d->dxext, d->yext + d->dyext, d->zext + d->dzext);
        } else {
            *a1 = Punto3D(d->xorg, d->yorg, d->zorg);
            *a2 = Punto3D(d->xext, d->yext, d->zext);
        }
        return true;
    }
    case FR_PILAR: {
        const frpilar_t *d = (const frpilar_t *)e.datos;
        *a1 = Punto3D(d->xorg + d->dxorg, d->yorg + d->dyorg, d->zorg + d->dzorg);
        *a2 = Punto3D(d->xext + d->dxext, d->yext + d->dyext, d->zext + d->dzext);
        return true;
    }
    case FR_BARRA3D: {
        const frbarr3d_t *d = (const frbarr3d_t *)e.datos;
        *a1 = Punto3D(d->xorg, d->yorg, d->zorg);
        *a2 = Punto3D(d->xext, d->yext, d->zext);
        return true;
    }
    case FR_TUBO:
    case FR_CABLE:
    case FR_CONGAS: {
        const double *o = e.tipo == FR_TUBO    ? ((const frtubo_t *)e.datos)->origen
                          : e.tipo == FR_CABLE ? ((const frcable_t *)e.datos)->origen
                                               : ((const frcongas_t *)e.datos)->origen;
        const double *x = e.tipo == FR_TUBO    ? ((const frtubo_t *)e.datos)->extremo
                          : e.tipo == FR_CABLE ? ((const frcable_t *)e.datos)->extremo
                                               : ((const frcongas_t *)e.datos)->extremo;
        *a1 = Punto3D(o[0], o[1], o[2]);
        *a2 = Punto3D(x[0], x[1], x[2]);
        return true;
    }
    default: return false;
    }
}

template <class T> bool misma_seccion_barra(const T *a, const T *b)
{
    // Type 'G' refuses even two equal descriptions, so such bars stay separate entries here as
    // well as in lado_a_lado.
    if (a->tipo != b->tipo || a->tipo == 'G') return false;
    if (a->tipo == 'L' || a->tipo == 'R') return SON_IGUALES(a->b, b->b) && SON_IGUALES(a->h, b->h);
    ERROR_INTERNO();
    return false;
}

bool misma_seccion(const elemento_t &a, const elemento_t &b)
{
    switch (a.tipo) {
    case FR_BAHORZINC: return misma_seccion_barra((const bahorzinc_t *)a.datos, (const bahorzinc_t *)b.datos);
    case FR_BARRA3D: return misma_seccion_barra((const frbarr3d_t *)a.datos, (const frbarr3d_t *)b.datos);
    case FR_PILAR: {
        const frpilar_t *p = (const frpilar_t *)a.datos, *q = (const frpilar_t *)b.datos;
        // Columns follow the same rule, with one more type: 'C' compares b alone, where 'R' needs
        // both b and h to agree.
        if (p->tipo != q->tipo || p->tipo == 'G') return false;
        if (p->tipo == 'C') return SON_IGUALES(p->b, q->b);
        if (p->tipo == 'R') return SON_IGUALES(p->b, q->b) && SON_IGUALES(p->h, q->h);
        ERROR_INTERNO();
        return false;
    }
    case FR_TUBO: return SON_IGUALES(((const frtubo_t *)a.datos)->diametro, ((const frtubo_t *)b.datos)->diametro);
    case FR_CONGAS:
        return SON_IGUALES(((const frcongas_t *)a.datos)->diametro, ((const frcongas_t *)b.datos)->diametro);
    case FR_CABLE: return SON_IGUALES(((const frcable_t *)a.datos)->seccion, ((const frcable_t *)b.datos)->seccion);
    default: return false;
    }
}

std::vector<Punto3D> triangulo(const elemento_t &e)
{
    const triang6_t *d = (const triang6_t *)e.datos;
    std::vector<Punto3D> t;
    for (int k = 0; k < 3; k++)
        t.push_back(Punto3D(d->nudo[k].x + d->nudo[k].dx, d->nudo[k].y + d->nudo[k].dy, d->nudo[k].z + d->nudo[k].dz));
    return t;
}

// volumen_de extrudes an outline by the single value t1, so an outline may grow only from
// triangles whose three thicknesses are equal. Both places that merge triangles ask this first.
bool espesor_uniforme(const triang6_t *d) { return SON_IGUALES(d->t1, d->t2) && SON_IGUALES(d->t1, d->t3); }

// The merge test of an entry and an element: 0 none, 1 or 2 as the
// continuation test, 10000 triangles with a shared side.
int se_pueden_unir(const Entrada &entrada, const elemento_t &e)
{
    if (entrada.e.tipo != e.tipo || entrada.e.datos == NULL || e.datos == NULL) return 0;
    if (e.tipo == FR_TRIANG6) {
        const triang6_t *a = (const triang6_t *)entrada.e.datos, *b = (const triang6_t *)e.datos;
        if (!espesor_uniforme(a) || !espesor_uniforme(b) || !SON_IGUALES(a->t1, b->t1)) return 0;
        // 10000 lies apart from the 1 and 2 of the bars, because coloca_en_lista chooses by it
        // between joining outlines and moving an end.
        return vis3d_lado_comun(entrada.contorno, triangulo(e)) ? 10000 : 0;
    }
    Punto3D a1, a2, b1, b2;
    if (!extremos(entrada.e, &a1, &a2) || !extremos(e, &b1, &b2)) return 0;
    if (!misma_seccion(entrada.e, e)) return 0;
    return vis3d_union_extremos(a1, a2, b1, b2);
}

// The entry takes the element's far end (1) or near end (2).
void une_elementos(Entrada *entrada, const elemento_t &e, int union_de_elementos)
{
    ASERTO_TEXTO(union_de_elementos == 1 || union_de_elementos == 2, "union_de_elementos == 2");
    const bool fin = union_de_elementos == 1;
    switch (e.tipo) {
    case FR_BAHORZINC: {
        bahorzinc_t *a = (bahorzinc_t *)entrada->e.datos;
        const bahorzinc_t *b = (const bahorzinc_t *)e.datos;
        if (fin) a->xext = b->xext, a->yext = b->yext, a->zext = b->zext, a->dxext = b->dxext, a->dyext = b->dyext, a->dzext = b->dzext;
        else a->xorg = b->xorg, a->yorg = b->yorg, a->zorg = b->zorg, a->dxorg = b->dxorg, a->dyorg = b->dyorg, a->dzorg = b->dzorg;
        break;
    }
    case FR_PILAR: {
        frpilar_t *a = (frpilar_t *)entrada->e.datos;
        const frpilar_t *b = (const frpilar_t *)e.datos;
        if (fin) a->xext = b->xext, a->yext = b->yext, a->zext = b->zext, a->dxext = b->dxext, a->dyext = b->dyext, a->dzext = b->dzext;
        else a->xorg = b->xorg, a->yorg = b->yorg, a->zorg = b->zorg, a->dxorg = b->dxorg, a->dyorg = b->dyorg, a->dzorg = b->dzorg;
        break;
    }
    case FR_BARRA3D: {
        frbarr3d_t *a = (frbarr3d_t *)entrada->e.datos;
        const frbarr3d_t *b = (const frbarr3d_t *)e.datos;
        if (fin) a->xext = b->xext, a->yext = b->yext, a->zext = b->zext, a->dxext = b->dxext, a->dyext = b->dyext, a->dzext = b->dzext;
        else a->xorg = b->xorg, a->yorg = b->yorg, a->zorg = b->zorg, a->dxorg = b->dxorg, a->dyorg = b->dyorg, a->dzorg = b->dzorg;
        break;
    }
    case FR_TUBO:
    case FR_CABLE:
    case FR_CONGAS: {
        double *ao, *ax;
        const double *bo, *bx;
        if (e.tipo == FR_TUBO) {
            ao = ((frtubo_t *)entrada->e.datos)->origen, ax = ((frtubo_t *)entrada->e.datos)->extremo;
            bo = ((const frtubo_t *)e.datos)->origen, bx = ((const frtubo_t *)e.datos)->extremo;
        } else if (e.tipo == FR_CABLE) {
            ao = ((frcable_t *)entrada->e.datos)->origen, ax = ((frcable_t *)entrada->e.datos)->extremo;
            bo = ((const frcable_t *)e.datos)->origen, bx = ((const frcable_t *)e.datos)->extremo;
        } else {
            ao = ((frcongas_t *)entrada->e.datos)->origen, ax = ((frcongas_t *)entrada->e.datos)->extremo;
            bo = ((const frcongas_t *)e.datos)->origen, bx = ((const frcongas_t *)e.datos)->extremo;
        }
        for (int k = 0; k < 3; k++) {
            if (fin) ax[k] = bx[k];
            else ao[k] = bo[k];
        }
        break;
    }
    default: ERROR_INTERNO(); break;
    }
}

// Called again after each merge, since the entry then touches new points. The points it has left
// stay in the index and cost only a failed merge test later.
void indexa_entrada(Lista *l, uint32_t pos)
{
    const Entrada &en = *l->entradas[pos];
    if (en.e.tipo == FR_TRIANG6) {
        for (const Punto3D &p : en.contorno) l->indexa(pos, p);
        return;
    }
    Punto3D a1, a2;
    if (extremos(en.e, &a1, &a2)) {
        l->indexa(pos, a1);
        l->indexa(pos, a2);
    }
}

// The entries of the list that touch the points, alive, past desde, in
// list order.
std::vector<uint32_t> tocan(const Lista &l, const std::vector<Punto3D> &puntos, uint32_t desde, uint32_t excepto)
{
    std::vector<uint32_t> pos;
    for (const Punto3D &p : puntos) l.candidatos(p, &pos);
    // An entry reached through both of its points, or indexed twice, comes up more than once.
    // Sorting and removing repeats leaves each position once and in list order, so which entry
    // gets the element does not depend on the order inside the hash table.
    std::sort(pos.begin(), pos.end());
    pos.erase(std::unique(pos.begin(), pos.end()), pos.end());
    std::vector<uint32_t> r;
    for (uint32_t q : pos)
        if (q >= desde && q != excepto && l.entradas[q]->viva) r.push_back(q);
    return r;
}

void libera_entrada(Entrada *en)
{
    if (en == NULL) return;
    elemento_libera(&en->e);
    delete en;
}

// Places the element in the list; CIERTO when it was merged.
BOOL coloca_en_lista(Lista *l, Entrada *nueva, bool une_siguientes)
{
    std::vector<Punto3D> puntos;
    if (nueva->e.tipo == FR_TRIANG6) {
        puntos = nueva->contorno;
    } else {
        Punto3D b1, b2;
        if (extremos(nueva->e, &b1, &b2)) puntos = {b1, b2};
    }
    // The whole list is searched: the start is 0, and UINT32_MAX stands for no position to leave
    // out.
    for (uint32_t q : tocan(*l, puntos, 0, UINT32_MAX)) {
        Entrada *en = l->entradas[q];
        const int u = se_pueden_unir(*en, nueva->e);
        if (u == 0) continue;
        if (u == 10000) {
            std::vector<Punto3D> c;
            if (!vis3d_une_contornos(en->contorno, nueva->contorno, &c)) continue;
            en->contorno = std::move(c);
        } else {
            une_elementos(en, nueva->e, u);
        }
        libera_entrada(nueva);
        indexa_entrada(l, q);
        // The new end may touch an entry that was already waiting. With 0 to 2 and 4 to 6 in the
        // list, a new bar from 2 to 4 first makes the first entry 0 to 4, and this loop then takes
        // the second one, giving 0 to 6 and one dead entry.
        if (une_siguientes) {
            // The grown bar takes every later entry it can, in list order.
            uint32_t ultimo = q;
            for (;;) {
                Punto3D a1, a2;
                extremos(en->e, &a1, &a2);
                bool unido = false;
                // The search starts past the last entry taken, so positions only rise and the loop
                // must end. Entries that were passed over before that one are not tried again
                // here.
                for (uint32_t r : tocan(*l, {a1, a2}, ultimo + 1, q)) {
                    Entrada *otra = l->entradas[r];
                    const int v = se_pueden_unir(*en, otra->e);
                    if (v != 1 && v != 2) continue;
                    une_elementos(en, otra->e, v);
                    otra->viva = false;
                    indexa_entrada(l, q);
                    ultimo = r;
                    unido = true;
                    // After a merge the ends and the list of candidates are out of date, so both
                    // are worked out afresh in the next turn.
                    break;
                }
                if (!unido) break;
            }
        }
        return CIERTO;
    }
    l->entradas.push_back(nueva);
    indexa_entrada(l, (uint32_t)l->entradas.size() - 1);
    return FALSO;
}

// Frees the absorbed entries and closes the gaps, keeping the order of the rest. The positions
// shift, so the index is emptied, and coloca_en_lista can no longer find anything in this list:
// grouping has to be finished before.
void compacta(Lista *l)
{
    std::vector<Entrada *> vivas;
    for (Entrada *en : l->entradas) {
        if (en->viva)
            vivas.push_back(en);
        else
            libera_entrada(en);
    }
    l->entradas.swap(vivas);
    l->indice.clear();
}

double distancia(const Punto3D &a, const Punto3D &b) { return a.distancia(b); }

void extremos_movidos(const bahorzinc_t *d, Punto3D *a, Punto3D *c)
{
    *a = Punto3D(d->xorg + d->dxorg, d->yorg + d->dyorg, d->zorg + d->dzorg);
    *c = Punto3D(d->xext + d->dxext, d->yext + d->dyext, d->zext + d->dzext);
}

// Level bars j and i side by side, touching, of one depth.
bool lado_a_lado(const bahorzinc_t *j, const bahorzinc_t *i)
{
    if (j->tipo != i->tipo || j->tipo == 'G') return false;
    Punto3D A, C, B, D;
    extremos_movidos(j, &A, &C);
    extremos_movidos(i, &B, &D);
    // This also keeps the division below from having a zero length in plan.
    if (SON_IGUALES(A.x, C.x) && SON_IGUALES(A.y, C.y)) return false;   // vertical in plan
    const double ux = C.x - A.x, uy = C.y - A.y;
    // t is the place of the foot of B on the line A-C in plan, 0 at A and 1 at C. When the foot is
    // B itself, both bars lie on one line and the test for continuing bars is the one that
    // applies.
    const double t = ((B.x - A.x) * ux + (B.y - A.y) * uy) / (ux * ux + uy * uy);
    const double fx = A.x + t * ux, fy = A.y + t * uy;
    if (SON_IGUALES(fx, B.x) && SON_IGUALES(fy, B.y)) return false;   // on one line
    const double ab = distancia(A, B), cd = distancia(C, D);
    if (std::fabs(ab - cd) > 0.001) return false;
    if (std::fabs(ab - 0.5 * (j->b + i->b)) > 0.001) return false;
    return SON_IGUALES(j->h, i->h);
}

void une_lado_a_lado(Entrada *ej, const Entrada &ei)
{
    bahorzinc_t *j = (bahorzinc_t *)ej->e.datos;
    const bahorzinc_t *i = (const bahorzinc_t *)ei.e.datos;
    Punto3D A, C, B, D;
    extremos_movidos(j, &A, &C);
    extremos_movidos(i, &B, &D);
    const double wj = ej->peso, wi = ei.peso, w = wj + wi;
    j->xorg = (A.x * wj + B.x * wi) / w, j->yorg = (A.y * wj + B.y * wi) / w, j->zorg = (A.z * wj + B.z * wi) / w;
    j->xext = (C.x * wj + D.x * wi) / w, j->yext = (C.y * wj + D.y * wi) / w, j->zext = (C.z * wj + D.z * wi) / w;
    // The offsets are already contained in the ends just written; left in place they would be
    // added a second time by extremos_movidos.
    j->dxorg = j->dyorg = j->dzorg = j->dxext = j->dyext = j->dzext = 0.0;
    j->b += i->b;
    ej->peso = w;
}

// Takes over caras and frees them on each path, also when no volume comes out. The volume returned
// belongs to the caller; NULL means no faces, or faces that gave no volume.
Volumen *volumen_de_caras(array_t *caras)
{
    if (caras == NULL) return NULL;
    Volumen *v = NULL;
    if (arr_GetNumElementos(caras) > 0) {
        v = new Volumen();
        if (!v->desde_caras(caras) || v->num_caras() == 0) {
            delete v;
            v = NULL;
        }
    }
    getelem_libera_caras(caras);
    return v;
}

// Builds the volume from the merged description, so a chain of bars gives one solid without inner
// end faces. The entry is not changed. The caller owns the result and must expect NULL.
Volumen *volumen_de(const Entrada &en)
{
    const elemento_t &e = en.e;
    switch (e.tipo) {
    case FR_BAHORZINC: {
        const bahorzinc_t *d = (const bahorzinc_t *)e.datos;
        Punto3D a, c;
        extremos_movidos(d, &a, &c);
        const double p1[3] = {a.x, a.y, a.z}, p2[3] = {c.x, c.y, c.z};
        return volumen_de_caras(getelem_volumen_viga(d, p1, p2));
    }
    case FR_PILAR: {
        const frpilar_t *d = (const frpilar_t *)e.datos;
        const double p1[3] = {d->xorg + d->dxorg, d->yorg + d->dyorg, d->zorg + d->dzorg};
        const double p2[3] = {d->xext + d->dxext, d->yext + d->dyext, d->zext + d->dzext};
        return volumen_de_caras(getelem_volumen_pilar(d, p1, p2));
    }
    case FR_BARRA3D: {
        const frbarr3d_t *d = (const frbarr3d_t *)e.datos;
        const double p1[3] = {d->xorg + d->dxorg, d->yorg + d->dyorg, d->zorg + d->dzorg};
        const double p2[3] = {d->xext + d->dxext, d->yext + d->dyext, d->zext + d->dzext};
        return volumen_de_caras(getelem_volumen_barra3D(d, p1, p2, &d->x3));
    }
    case FR_TUBO: {
        const frtubo_t *d = (const frtubo_t *)e.datos;
        return volumen_de_caras(getelem_volumen_tubo(d, d->origen, d->extremo));
    }
    case FR_CABLE: {
        const frcable_t *d = (const frcable_t *)e.datos;
        return volumen_de_caras(getelem_volumen_cable(d, d->origen, d->extremo));
    }
    case FR_CONGAS: {
        const frcongas_t *d = (const frcongas_t *)e.datos;
        return volumen_de_caras(getelem_volumen_conducto(d, d->origen, d->extremo));
    }
    case FR_TRIANG6: {
        // A copy, because the cleaning removes points and the entry is constant here. Merged
        // outlines often carry points in the middle of a straight side, which would each split a
        // side face of the extrusion.
        std::vector<Punto3D> c = en.contorno;
        vis3d_depura_contorno(&c);
        if (c.size() < 3) return NULL;
        array_t *pts = arr_Crear(0, elem_PUNTO3D, 0);
        for (const Punto3D &p : c) arr_AnyadirPunto3D(pts, p.x, p.y, p.z);
        Volumen *v = new Volumen();
        if (!v->extrusion(pts, ((const triang6_t *)e.datos)->t1) || v->num_caras() == 0) {
            delete v;
            v = NULL;
        }
        // The point array is ours whether or not the extrusion succeeded, so it is destroyed after
        // both outcomes.
        arr_Destruir(pts);
        return v;
    }
    default: return NULL;
    }
}

const char *siglas(uint32_t tipo)
{
    switch (tipo) {
    case FR_BAHORZINC: return "BH";
    case FR_PILAR: return "PI";
    case FR_TRIANG6: return "T6";
    case FR_BARRA3D: return "B3";
    case FR_TUBO: return "TU";
    case FR_CABLE: return "CA";
    case FR_CONGAS: return "CO";
    default: return NULL;
    }
}

}   // namespace

// ------------------------------------------------------------ outlines

int vis3d_union_extremos(const Punto3D &a1, const Punto3D &a2, const Punto3D &b1, const Punto3D &b2)
{
    // An axis without length has no direction to continue, so it joins nothing.
    if (iguales(a1, a2) || iguales(b1, b2)) return 0;
    // Only an end meeting a start counts; two bars that share their starts, or their ends, give 0.
    // Being between the outer points demands that the second goes on in the same line: 0 to 4
    // followed by 4 to 7 passes, while a corner or a bar folding back over the first does not.
    if (iguales(a2, b1)) return a2.esta_entre(a1, b2) ? 1 : 0;
    if (iguales(a1, b2)) return a1.esta_entre(a2, b1) ? 2 : 0;
    return 0;
}

namespace {

// The shared run: s1..e1 forwards in c1, s2..e2 forwards in c2, with
// c1[s1] = c2[s2] and c1[e1] = c2[e2].
bool run_comun(const std::vector<Punto3D> &c1, const std::vector<Punto3D> &c2, size_t *s1, size_t *e1, size_t *s2,
               size_t *e2)
{
    // Outlines that turn the same way run a shared side in opposite directions, so the walk goes
    // forwards in one and backwards in the other. For P Q R and R Q S the first common point is Q,
    // the step to R also agrees, and the run is Q-R. Outlines turning opposite ways, such as P Q R
    // and Q R S, give a run of one point and are refused.
    const size_t n1 = c1.size(), n2 = c2.size();
    if (n1 < 3 || n2 < 3) return false;
    size_t i = n1, j = n2;
    for (size_t a = 0; a < n1 && i == n1; a++)
        for (size_t b = 0; b < n2; b++)
            if (iguales(c1[a], c2[b])) {
                i = a;
                j = b;
                break;
            }
    if (i == n1) return false;
    // forwards in c1, backwards in c2
    size_t fi = i, bj = j, largo = 1;
    // The bound keeps equal outlines from being walked round more than once.
    while (largo < std::min(n1, n2)) {
        const size_t ni = (fi + 1) % n1, nj = (bj + n2 - 1) % n2;
        if (!iguales(c1[ni], c2[nj])) break;
        fi = ni, bj = nj, largo++;
    }
    // backwards in c1, forwards in c2
    size_t bi = i, fj = j;
    // The first match found may lie in the middle of the run, so the search also extends from it
    // in the other direction.
    while (largo < std::min(n1, n2)) {
        const size_t ni = (bi + n1 - 1) % n1, nj = (fj + 1) % n2;
        if (!iguales(c1[ni], c2[nj])) break;
        bi = ni, fj = nj, largo++;
    }
    // One common point is only a touching corner; a side needs two.
    if (largo < 2) return false;
    *s1 = bi, *e1 = fi, *s2 = fj, *e2 = bj;
    // No point of c2 off the run may lie on c1.
    std::vector<bool> en_run(n2, false);
    // The run goes from e2 forwards to s2 in c2, and its points are marked. If another corner of
    // c2 then falls on a corner of c1, the outlines meet in a second place, and the union would
    // pinch or close around a hole, which a single ring cannot hold.
    for (size_t k = *e2, m = 0; m < largo; k = (k + 1) % n2, m++) en_run[k] = true;
    for (size_t k = 0; k < n2; k++) {
        if (en_run[k]) continue;
        for (size_t a = 0; a < n1; a++)
            if (iguales(c2[k], c1[a])) return false;
    }
    return true;
}

}   // namespace

BOOL vis3d_lado_comun(const std::vector<Punto3D> &c1, const std::vector<Punto3D> &c2)
{
    size_t s1, e1, s2, e2;
    return run_comun(c1, c2, &s1, &e1, &s2, &e2) ? CIERTO : FALSO;
}

// Goes round c1 from the end of the run to its start, then round c2 from its start to the end, so
// each end of the run appears once and the points inside it vanish. P Q R with R Q S gives R P Q
// S. The result is built apart and moved at the end, so u may be one of the inputs; on FALSO it is
// untouched.
BOOL vis3d_une_contornos(const std::vector<Punto3D> &c1, const std::vector<Punto3D> &c2, std::vector<Punto3D> *u)
{
    size_t s1, e1, s2, e2;
    if (u == NULL || !run_comun(c1, c2, &s1, &e1, &s2, &e2)) return FALSO;
    std::vector<Punto3D> r;
    for (size_t k = e1; k != s1; k = (k + 1) % c1.size()) r.push_back(c1[k]);
    for (size_t k = s2; k != e2; k = (k + 1) % c2.size()) r.push_back(c2[k]);
    *u = std::move(r);
    return CIERTO;
}

// Takes out points lying on the line between their neighbours: (0,0) (1,0) (2,0) (2,2) loses
// (1,0). It stops at three points, the least an outline can have. The rounds repeat until one
// removes nothing, since each removal gives the neighbours new neighbours of their own.
void vis3d_depura_contorno(std::vector<Punto3D> *c)
{
    ASERTO_TEXTO(c != NULL && c->size() >= 3, "arr_GetNumElementos(puntos) >= 3");
    if (c == NULL || c->size() <= 3) return;
    bool cambio = true;
    while (cambio && c->size() > 3) {
        cambio = false;
        for (size_t i = 0; i < c->size() && c->size() > 3;) {
            const size_t n = c->size();
            const Punto3D &p = (*c)[(i + n - 1) % n], &s = (*c)[(i + 1) % n];
            if ((*c)[i].esta_entre(p, s)) {
                c->erase(c->begin() + (long)i);
                cambio = true;
                if (i > 0) i--;   // the walk steps back one point
            } else {
                i++;
            }
        }
    }
}

// ------------------------------------------------------------ grouping

class vis3d_agrupacion_t {
public:
    std::vector<GrupoTipo *> tipos;
    ~vis3d_agrupacion_t()
    {
        for (GrupoTipo *g : tipos) {
            for (Entrada *en : g->lista.entradas) libera_entrada(en);
            for (GrupoCota *c : g->cotas) {
                for (Entrada *en : c->lista.entradas) libera_entrada(en);
                delete c;
            }
            for (GrupoPlano *p : g->planos) {
                for (Entrada *en : p->lista.entradas) libera_entrada(en);
                delete p;
            }
            delete g;
        }
    }
    // Visits the lists by kind in order of first arrival, then by level or plane in the same way.
    // This order becomes the numbering of the volumes and so decides in which order pairs are
    // hidden. The general list is skipped when empty, which is the usual case for level bars.
    template <class F> void cada_lista(F &&f)
    {
        for (GrupoTipo *g : tipos) {
            if (!g->lista.entradas.empty()) f(g->tipo, &g->lista);
            for (GrupoCota *c : g->cotas) f(g->tipo, &c->lista);
            for (GrupoPlano *p : g->planos) f(g->tipo, &p->lista);
        }
    }
};

vis3d_agrupacion_t *vis3d_agrupacion_crea(void) { return new vis3d_agrupacion_t(); }

void vis3d_agrupacion_destruye(vis3d_agrupacion_t **a)
{
    if (a == NULL) return;
    delete *a;
    *a = NULL;
}

uint32_t vis3d_num_entradas(const vis3d_agrupacion_t *a)
{
    uint32_t n = 0;
    // cada_lista is not const, but the function given to it here only reads.
    const_cast<vis3d_agrupacion_t *>(a)->cada_lista([&](uint32_t, Lista *l) {
        for (const Entrada *en : l->entradas)
            if (en->viva) n++;
    });
    return n;
}

// Whatever the answer, the data of d has been taken over or freed when d and a are not NULL. FALSO
// is no failure: it says that the element was not merged with an earlier one, and the caller
// counts it that way.
BOOL vis3d_agrupa_elemento(vis3d_agrupacion_t *a, elemento_t *d)
{
    ASERTO_PUNTERO(a);
    ASERTO_PUNTERO(d);
    if (a == NULL || d == NULL) return FALSO;
    const uint32_t tipo = d->tipo;
    if (tipo < 1 || tipo > FR_NUM_TIPOS) {
        ERROR_INTERNO();
        elemento_libera(d);
        return FALSO;
    }
    // Floor parts, pumps and 3D nodes never merge and give no volume.
    if (tipo == FR_PARTE || tipo == FR_BOMBA || tipo == FR_NUDO3D || d->datos == NULL) {
        elemento_libera(d);
        return FALSO;
    }
    GrupoTipo *g = NULL;
    for (GrupoTipo *t : a->tipos)
        if (t->tipo == tipo) g = t;
    if (g == NULL) {
        g = new GrupoTipo();
        g->tipo = tipo;
        a->tipos.push_back(g);
    }
    Entrada *nueva = new Entrada();
    nueva->e = *d;
    // The data now belongs to the entry; a pointer left in d would allow it to be freed twice.
    d->datos = NULL;
    Lista *l = &g->lista;
    if (tipo == FR_BAHORZINC) {
        const bahorzinc_t *b = (const bahorzinc_t *)nueva->e.datos;
        // The height of the moved start is the key, compared exactly, without tolerance. Bars
        // whose heights differ in the last digit go to separate groups and are not compared with
        // each other.
        const double cota = b->zorg + b->dzorg;
        auto it = g->por_cota.find(cota);
        if (it == g->por_cota.end()) {
            GrupoCota *c = new GrupoCota();
            c->cota = cota;
            g->cotas.push_back(c);
            g->por_cota[cota] = c;
            c->lista.entradas.push_back(nueva);
            indexa_entrada(&c->lista, 0);
            return FALSO;
        }
        l = &it->second->lista;
    } else if (tipo == FR_TRIANG6) {
        nueva->contorno = triangulo(nueva->e);
        Poligono3D tri(new Punto3D[3]{nueva->contorno[0], nueva->contorno[1], nueva->contorno[2]}, 3);
        plano3d_t pl;
        if (!tri.plano(&pl)) {
            // A degenerate triangle: an entry of its own, which gives no volume.
            g->lista.entradas.push_back(nueva);
            return FALSO;
        }
        // The planes of the groups are kept in normal form, so the new one is brought to it before
        // being compared.
        plano3d_normaliza(&pl);
        GrupoPlano *p = NULL;
        for (GrupoPlano *q : g->planos)
            if (plano3d_coincidentes(&q->plano, &pl)) {
                p = q;
                break;
            }
        if (p == NULL) {
            p = new GrupoPlano();
            p->plano = pl;
            g->planos.push_back(p);
            p->lista.entradas.push_back(nueva);
            indexa_entrada(&p->lista, 0);
            return FALSO;
        }
        l = &p->lista;
    }
    // Only level bars look for later entries after growing. Triangles get their second chance in
    // vis3d_une_vigas_paralelas; the other kinds stay as this single placement leaves them.
    return coloca_en_lista(l, nueva, tipo == FR_BAHORZINC);
}

// Runs once all elements are in, and ends the grouping, since it compacts the lists. A stop leaves
// some lists merged and others not, but all of them whole, so the grouping can still be destroyed.
BOOL vis3d_une_vigas_paralelas(vis3d_agrupacion_t *a, const vis3d_avisos_t &av)
{
    if (a == NULL) return FALSO;
    for (GrupoTipo *g : a->tipos) {
        if (g->tipo == FR_BAHORZINC) {
            for (GrupoCota *c : g->cotas) {
                compacta(&c->lista);
                std::vector<Entrada *> &v = c->lista.entradas;
                ASERTO_TEXTO(!v.empty(), "arr_GetNumElementos(lista) > 0");
                // Rounds go on until one merges nothing: a bar that has grown wider may now touch
                // the side of one that was refused before.
                for (bool unido = true; unido;) {
                    unido = false;
                    for (size_t i = 1; i < v.size();) {
                        texto(av, "%zu %s %zu.", i, av.de, v.size());
                        if (parar(av)) return FALSO;
                        bool quitado = false;
                        for (size_t j = 0; j < i; j++) {
                            if (!lado_a_lado((const bahorzinc_t *)v[j]->e.datos, (const bahorzinc_t *)v[i]->e.datos))
                                continue;
                            une_lado_a_lado(v[j], *v[i]);
                            libera_entrada(v[i]);
                            // The next bar moves into position i, so i does not advance after a
                            // removal.
                            v.erase(v.begin() + (long)i);
                            quitado = unido = true;
                            break;
                        }
                        if (!quitado) i++;
                    }
                }
            }
        } else if (g->tipo == FR_TRIANG6) {
            for (GrupoPlano *p : g->planos) {
                compacta(&p->lista);
                std::vector<Entrada *> &v = p->lista.entradas;
                // On arrival a triangle joins only the first outline that takes it, so two patches
                // which it connects remain apart. These rounds join them. An outline that grows at
                // x is compared with the ones after it at once, and the ones before it meet it
                // again in the next round.
                for (bool unido = true; unido;) {
                    unido = false;
                    if (parar(av)) return FALSO;
                    for (size_t x = 0; x < v.size(); x++)
                        for (size_t y = x + 1; y < v.size();) {
                            std::vector<Punto3D> u;
                            const triang6_t *tx = (const triang6_t *)v[x]->e.datos;
                            const triang6_t *ty = (const triang6_t *)v[y]->e.datos;
                            if (espesor_uniforme(tx) && espesor_uniforme(ty) && SON_IGUALES(tx->t1, ty->t1) &&
                                vis3d_une_contornos(v[x]->contorno, v[y]->contorno, &u)) {
                                v[x]->contorno = std::move(u);
                                libera_entrada(v[y]);
                                v.erase(v.begin() + (long)y);
                                unido = true;
                            } else {
                                y++;
                            }
                        }
                }
            }
        } else {
            compacta(&g->lista);
        }
    }
    return CIERTO;
}

// The volumes are appended to vols and belong to the caller, also after a stop, when the list
// holds those made so far.
BOOL vis3d_crea_volumenes(vis3d_agrupacion_t *a, std::vector<Volumen *> *vols, const vis3d_avisos_t &av,
                          vis3d_cuentas_t *cuentas)
{
    if (a == NULL || vols == NULL) return FALSO;
    bool parado = false;
    a->cada_lista([&](uint32_t tipo, Lista *l) {
        // cada_lista cannot be broken off, so after a stop the remaining lists are passed over
        // here.
        if (parado) return;
        const char *s = siglas(tipo);
        uint32_t k = 0;
        for (const Entrada *en : l->entradas) {
            k++;
            if (!en->viva) continue;
            if (s != NULL) texto(av, "%s: %u %s %zu.", s, k, av.de, l->entradas.size());
            if (parar(av)) {
                parado = true;
                return;
            }
            Volumen *v = volumen_de(*en);
            if (v != NULL) {
                vols->push_back(v);
                if (cuentas != NULL) cuentas->volumenes++;
            } else if (cuentas != NULL) {
                cuentas->sin_volumen++;
            }
        }
    });
    return parado ? FALSO : CIERTO;
}

// ------------------------------------------------------------ projected volumes

VolProyArray::VolProyArray()
    : m_xmin(DBL_MAX), m_xmax(-DBL_MAX), m_ymin(DBL_MAX), m_ymax(-DBL_MAX), ancho_zona(0.0), en_x(1), num_zonas(0),
      ocultados(0)
{
}

VolProyArray::~VolProyArray() { vacia(); }

void VolProyArray::vacia()
{
    // Pieces left by a stopped cut are freed here, not in vacia_estado, which the stop itself
    // calls and which has to return quickly.
    desechos.clear();
    desechos.shrink_to_fit();
    vacia_estado();
}

void VolProyArray::vacia_estado()
{
    objeto3D.clear();
    objeto3D.shrink_to_fit();
    for (auto &z : zonas) {
        z.clear();
        z.shrink_to_fit();
    }
    zona_min.clear();
    zona_max.clear();
    origen.clear();
    num_originales = 0;
    // The extents start inverted, so that the first contour sets all four of them.
    m_xmin = m_ymin = DBL_MAX;
    m_xmax = m_ymax = -DBL_MAX;
    ancho_zona = 0.0;
    en_x = 1;
    num_zonas = 0;
    ocultados = 0;
}

void VolProyArray::crea_objetos(uint32_t dim)
{
    // Makes room for all volumes before any is projected; proyecta_volumen refuses an index beyond
    // it.
    vacia();
    objeto3D.resize(dim);
}

VolProy &VolProyArray::objeto(uint32_t i)
{
    ASERTO_TEXTO(i < objeto3D.size(), "i<num_de_objetos");
    if (i >= objeto3D.size()) {
        // An index out of range gets one shared empty object. It is emptied at each such call, so
        // nothing written to it by an earlier caller is seen by the next.
        static VolProy vacio;
        vacio.vacia();
        return vacio;
    }
    return objeto3D[i];
}

void VolProyArray::proyecta_volumen(uint32_t i, const Volumen &vol, const Vista3D &vista)
{
    ASERTO_TEXTO(i < objeto3D.size(), "i<num_de_objetos");
    if (i >= objeto3D.size()) return;
    VolProy &v = objeto3D[i];
    v.proyecta(vol, vista, 0);
    // A volume first hides its own rear faces, so the extents gathered below come from the
    // contours that are left.
    v.oculta_propias(0);
    // the depth along the view (the turned y) of the volume's points
    double pmin = INFINITY, pmax = -INFINITY;
    // The depth has to come from the points of the volume in space, as the projected contours are
    // flat. oculta_pares compares these ranges to see whether one volume lies wholly in front of
    // another.
    for (uint32_t c = 0; c < vol.num_caras(); c++) {
        const PoliArray3D *cara = vol.cara(c);
        for (uint32_t k = 0; cara != NULL && k < cara->num_poligonos(); k++) {
            const Poligono3D *pol = cara->poligono((int)k);
            for (uint32_t q = 0; pol != NULL && q < pol->num_puntos(); q++) {
                const Punto3D &p = pol->punto(q);
                double u, w, xg, yg, zg;
                vista.transforma(p.x, p.y, p.z, &u, &w, &xg, &yg, &zg, 0);
                pmin = std::min(pmin, yg);
                pmax = std::max(pmax, yg);
            }
        }
    }
    // A volume without points leaves both values infinite, and the range is then not stored.
    if (std::isfinite(pmin) && std::isfinite(pmax)) {
        v.pmin = pmin;
        v.pmax = pmax;
    }
    for (uint32_t s = 0; s < v.num_superficies(); s++) {
        double a, b, cc, d;
        v.superficie(s).limites_contorno(&a, &b, &cc, &d);
        if (!(a <= cc)) continue;   // no contour
        m_xmin = std::min(m_xmin, a);
        m_ymin = std::min(m_ymin, b);
        m_xmax = std::max(m_xmax, cc);
        m_ymax = std::max(m_ymax, d);
    }
}

void VolProyArray::prepara_zonas()
{
    for (auto &z : zonas) z.clear();
    const uint32_t n = num_de_objetos();
    zona_min.assign(n, -1);
    zona_max.assign(n, -1);
    const double ex = m_xmax - m_xmin, ey = m_ymax - m_ymin;
    // The zones divide the longer side of the picture, which spreads the volumes over them best;
    // en_x tells the sweep in oculta_pares which axis is left.
    en_x = ey < ex ? 1 : 0;
    const double extension = en_x ? ex : ey, inicio = en_x ? m_xmin : m_ymin;
    // With no contour at all the inverted extents give an extension that is not finite. Then, as
    // with a picture of no size, everything goes to zone 0 and no width is divided.
    const bool una_zona = !(std::isfinite(extension) && extension > 0.0);
    num_zonas = una_zona ? 1 : NUM_ZONAS_METROS;
    ancho_zona = una_zona ? 0.0 : extension / NUM_ZONAS_METROS;
    // The highest zone that does not start beyond v. With a start of 0 and a width of 2, v = 5
    // gives zone 2, and so does v = 4, which lies on its line. A value before the start falls into
    // zone 0, one past the end into the last.
    auto zona_de = [&](double v) {
        for (int k = NUM_ZONAS_METROS - 1; k >= 0; k--)
            if (!(inicio + k * ancho_zona > v)) return k;
        return 0;
    };
    for (uint32_t i = 0; i < n; i++) {
        const VolProy &v = objeto3D[i];
        if (v.num_superficies() == 0) continue;
        int zmin = NUM_ZONAS_METROS, zmax = -1;
        for (uint32_t s = 0; s < v.num_superficies(); s++) {
            // the contour's kept extents: a surface the hiding rebuilt
            // makes no point arrays for this
            double a, b, cc, d;
            v.superficie(s).limites_contorno(&a, &b, &cc, &d);
            if (!(a <= cc)) continue;   // no contour
            if (una_zona) {
                zmin = zmax = 0;
                continue;
            }
            zmin = std::min(zmin, zona_de(en_x ? a : b));
            zmax = std::max(zmax, zona_de(en_x ? cc : d));
        }
        if (zmax < 0) continue;
        ASERTO_TEXTO(zmin < NUM_ZONAS_METROS, "zona_min < NUM_ZONAS_METROS");
        ASERTO_TEXTO(zmax < NUM_ZONAS_METROS, "zona_max < NUM_ZONAS_METROS");
        zona_min[i] = zmin;
        zona_max[i] = zmax;
        // A volume is listed in each zone it spans, so two long ones may meet in several;
        // oculta_par lets one of these meetings count.
        for (int k = zmin; k <= zmax; k++) zonas[k].push_back(i);
    }
}

BOOL VolProyArray::parte_en_franjas(uint32_t num_franjas, const vis3d_avisos_t &av)
{
    origen.clear();
    num_originales = 0;
    const double ex = m_xmax - m_xmin, ey = m_ymax - m_ymin;
    const bool por_x = ey < ex;
    const double extension = por_x ? ex : ey, inicio = por_x ? m_xmin : m_ymin;
    // Nothing to cut is a success. origen stays empty, and une_franjas then leaves the objects as
    // they are.
    if (num_franjas < 2 || !(std::isfinite(extension) && extension > 0.0)) return CIERTO;
    const double ancho = extension / num_franjas;
    // A volume reaching the far edge of the picture would get one strip too many: start 0, width 2
    // and 5 strips give 5 for v = 10, which is brought back to 4.
    auto franja = [&](double v) {
        const double k = std::floor((v - inicio) / ancho);
        return (uint32_t)std::clamp(k, 0.0, (double)(num_franjas - 1));
    };
    const uint32_t n = num_de_objetos();
    std::vector<VolProy> piezas;
    piezas.reserve(n);
    std::vector<uint32_t> de;
    de.reserve(n);
    for (uint32_t i = 0; i < n; i++) {
        if (parar(av)) {
            // freed later: a stop should not wait for some hundred thousand frees
            desechos.reserve(desechos.size() + objeto3D.size() + piezas.size());
            for (VolProy &v : objeto3D) desechos.push_back(std::move(v));
            for (VolProy &p : piezas) desechos.push_back(std::move(p));
            vacia_estado();
            return FALSO;
        }
        VolProy &v = objeto3D[i];
        if (v.num_superficies() == 0) continue;
        const uint32_t ka = franja(por_x ? v.xmin : v.ymin), kb = franja(por_x ? v.xmax : v.ymax);
        // A volume inside one strip is moved over whole, without any cutting.
        if (ka == kb) {
            piezas.push_back(std::move(v));
            de.push_back(i);
            continue;
        }
        // Strip k runs from its line to the next; the first and last take
        // all the volume has beyond them.
        const double o0 = (por_x ? v.ymin : v.xmin) - 1.0, o1 = (por_x ? v.ymax : v.xmax) + 1.0;
        // With strips 2 wide from 0, a volume from 1 to 5 falls into strips 0 to 2 and is cut by 0
        // to 2, 2 to 4 and 4 to 6. The outer bounds lie 1 beyond the volume, so no edge of the
        // cutting ring runs along an outer edge of it; the inner bounds are shared by neighbouring
        // pieces.
        for (uint32_t k = ka; k <= kb; k++) {
            const double a = k == ka ? (por_x ? v.xmin : v.ymin) - 1.0 : inicio + k * ancho;
            const double b = k == kb ? (por_x ? v.xmax : v.ymax) + 1.0 : inicio + (k + 1) * ancho;
            const cpl_anillo_t tira = por_x ? cpl_anillo_t{{a, o0}, {b, o0}, {b, o1}, {a, o1}}
                                            : cpl_anillo_t{{o0, a}, {o1, a}, {o1, b}, {o0, b}};
            VolProy pieza;
            // Each piece keeps the depth range of the whole volume. It may be wider than the piece
            // needs, which can cost some work but cannot make two pieces seem apart in depth when
            // they are not.
            pieza.pmin = v.pmin;
            pieza.pmax = v.pmax;
            for (uint32_t s = 0; s < v.num_superficies(); s++) {
                const std::vector<cpl_anillo_t> &anillos = v.superficie(s).anillos();
                if (anillos.empty()) continue;
                std::vector<cpl_region_t> partes;
                // A single convex ring takes the short way; rings with holes or notches need the
                // general intersection, which may give several regions.
                if (anillos.size() == 1 && cpl_es_convexo(anillos[0])) {
                    cpl_anillo_t parte = cpl_interseca_convexos(anillos[0], tira);
                    if (!parte.empty()) partes.push_back(cpl_region_t{std::move(parte)});
                } else {
                    partes = cpl_opera(anillos, {tira}, CPL_INTERSECA);
                }
                for (const cpl_region_t &r : partes) {
                    SupProy sp(NULL, v.plano_de(s));
                    sp.pon_region(r);
                    pieza.anyade(sp);
                }
            }
            if (pieza.num_superficies() == 0) continue;
            pieza.calcula_limites();
            piezas.push_back(std::move(pieza));
            de.push_back(i);
        }
    }
    // From here the positions in objeto3D are those of pieces, and origen gives the volume of
    // each. Zones made earlier no longer fit, so prepara_zonas has to run before the hiding.
    num_originales = n;
    objeto3D.swap(piezas);
    origen.swap(de);
    return CIERTO;
}

// Gives the objects their numbering by volume back. A volume with one piece gets it moved back
// unchanged; the surfaces of several pieces are gathered and their coplanar parts joined, so that
// the lines of the strips do not show. Volumes without pieces become empty objects at their old
// position.
void VolProyArray::une_franjas()
{
    if (num_originales == 0 && origen.empty()) return;
    std::vector<VolProy> unidos(num_originales);
    std::vector<uint32_t> piezas(num_originales, 0);
    for (uint32_t p = 0; p < objeto3D.size() && p < origen.size(); p++) piezas[origen[p]]++;
    for (uint32_t p = 0; p < objeto3D.size() && p < origen.size(); p++) {
        VolProy &u = unidos[origen[p]];
        if (piezas[origen[p]] == 1) {
            u = std::move(objeto3D[p]);
            continue;
        }
        const VolProy &v = objeto3D[p];
        for (uint32_t s = 0; s < v.num_superficies(); s++) u.anyade(v.superficie(s));
        u.pmin = v.pmin;
        u.pmax = v.pmax;
    }
    for (uint32_t i = 0; i < num_originales; i++) {
        if (piezas[i] < 2) continue;
        unidos[i].une_coplanarias();
        unidos[i].calcula_limites();
    }
    objeto3D.swap(unidos);
    origen.clear();
    num_originales = 0;
    // The zones still held positions of pieces, which have just been replaced.
    prepara_zonas();
}

BOOL VolProyArray::oculta_pares(const vis3d_avisos_t &av)
{
    ocultados = 0;
    uint64_t total = 0, hechos = 0;
    for (uint32_t k = 0; k < num_zonas; k++) {
        const uint64_t m = zonas[k].size();
        // A zone of 4 volumes has 6 pairs. Two volumes sharing several zones are counted in each,
        // so this measures the progress and not the number of hidings.
        total += m * (m > 0 ? m - 1 : 0) / 2;
    }
    const char *titulo = av.titulo != NULL ? av.titulo : "";
    if (!av.traza) texto(av, "%s: %llu (0.000 %%)", titulo, (unsigned long long)total);
    auto ultimo = std::chrono::steady_clock::now(), control = ultimo;
    // One pair: hidden once, in the lowest zone both share.  False when
    // there was nothing to do.
    auto oculta_par = [&](uint32_t k, uint32_t i, uint32_t j) {
        // A volume in zones 2 to 5 and one in 4 to 7 share 4 and 5; the larger of the two first
        // zones is 4, so they are handled there and passed over in 5. Without this the pair would
        // be worked twice.
        if (std::max(zona_min[i], zona_min[j]) != (int)k) return false;
        VolProy &vi = objeto3D[i], &vj = objeto3D[j];
        // Looked at when the pair's turn comes, because earlier pairs may have taken surface from
        // either volume, down to none.
        if (vi.num_superficies() == 0 || vj.num_superficies() == 0 || !vi.se_solapan(vj)) return false;
        // One wholly in front of the other: no plane of one can cut
        // through the other where both are seen.
        const BOOL cortar = vi.pmax < vj.pmin || vj.pmax < vi.pmin ? FALSO : CIERTO;
        vi.oculta(vj, 0, cortar);
        ocultados++;
        return true;
    };
    if (av.traza) {
        for (uint32_t k = 0; k < num_zonas; k++) {
            const std::vector<uint32_t> &z = zonas[k];
            for (size_t a = 0; a + 1 < z.size(); a++)
                for (size_t b = a + 1; b < z.size(); b++) {
                    hechos++;
                    // hechos already counts this pair, hence the 1: the first line shows the full
                    // total and the last shows 1.
                    texto(av, "Faltan %llu", (unsigned long long)(total - hechos + 1));
                    if (parar(av)) return FALSO;
                    oculta_par(k, z[a], z[b]);
                }
        }
        return CIERTO;
    }
    // The pairs of a zone whose extents across the zones overlap, found by
    // a sweep, then taken in the order of the zone's list (first position,
    // then second): pairs apart across the zones do nothing.  Nor do pairs
    // apart along the zones, or pairs whose lowest shared zone is another
    // one: these are left out before the sort.  The extents are read when
    // the zone's pairs are gathered; the hiding only takes surface away, so
    // a pair apart then is apart when its turn comes (as the sweep takes).
    std::vector<uint32_t> orden;
    std::vector<std::pair<uint32_t, uint32_t>> pares;
    std::vector<size_t> cuenta;
    std::vector<std::pair<uint32_t, uint32_t>> por_segundo;
    for (uint32_t k = 0; k < num_zonas; k++) {
        const std::vector<uint32_t> &z = zonas[k];
        const uint32_t m = (uint32_t)z.size();
        auto desde = [&](uint32_t a) { const VolProy &v = objeto3D[z[a]]; return en_x ? v.ymin : v.xmin; };
        auto hasta = [&](uint32_t a) { const VolProy &v = objeto3D[z[a]]; return en_x ? v.ymax : v.xmax; };
        auto aparte = [&](uint32_t a, uint32_t b) {   // along the zones, or first met in another zone
            const VolProy &u = objeto3D[z[a]], &v = objeto3D[z[b]];
            if (std::max(zona_min[z[a]], zona_min[z[b]]) != (int)k) return true;
            return en_x ? !(u.xmax >= v.xmin && v.xmax >= u.xmin) : !(u.ymax >= v.ymin && v.ymax >= u.ymin);
        };
        orden.resize(m);
        for (uint32_t a = 0; a < m; a++) orden[a] = a;
        // Volumes with equal starts may come in any order, as the pairs are put back in list order
        // afterwards.
        std::sort(orden.begin(), orden.end(), [&](uint32_t a, uint32_t b) { return desde(a) < desde(b); });
        pares.clear();
        for (uint32_t q = 0; q < m; q++) {
            const uint32_t a = orden[q];
            const double fin = hasta(a);
            // The starts rise, so the first one beyond the end of this volume ends its search.
            // Extents 0 to 3, 1 to 2 and 4 to 6 give one pair, the first two.
            for (uint32_t r = q + 1; r < m && desde(orden[r]) <= fin; r++) {
                const uint32_t b = orden[r];
                if (aparte(a, b)) continue;
                // The sweep meets the volumes by extent; the smaller list position is put first
                // again, so that a pair is always hidden in the same direction.
                pares.emplace_back(std::min(a, b), std::max(a, b));
            }
        }
        // In the order of first then second position: two counting sorts
        // (the pairs of a large zone run to millions), by the second, then
        // by the first, which keeps the order of the second within each first.
        cuenta.assign(m + 1, 0);
        // Counting one place higher makes the sums below the starting places. Pairs (0,2) (0,1)
        // (1,2) have one second of 1 and two of 2, so those start at 0 and 1, giving (0,1) (0,2)
        // (1,2). The second sort, by the first, then keeps this order within equal firsts.
        for (const auto &pr : pares) cuenta[pr.second + 1]++;
        for (uint32_t a = 0; a < m; a++) cuenta[a + 1] += cuenta[a];
        por_segundo.resize(pares.size());
        for (const auto &pr : pares) por_segundo[cuenta[pr.second]++] = pr;
        cuenta.assign(m + 1, 0);
        for (const auto &pr : por_segundo) cuenta[pr.first + 1]++;
        for (uint32_t a = 0; a < m; a++) cuenta[a + 1] += cuenta[a];
        for (const auto &pr : por_segundo) pares[cuenta[pr.first]++] = pr;
        uint32_t anterior = UINT32_MAX;
        for (const auto &[a, b] : pares) {
            if (a != anterior) {
                // before each first position, as the loop over every pair did
                for (uint32_t x = anterior == UINT32_MAX ? 0 : anterior; x < a; x++) hechos += m - x - 1;
                // The pairs that the sweep left out count as done too. In a zone of 5, going
                // straight to first position 2 adds 4 + 3, and going on to 4 adds 2 + 1, which
                // makes the full 10.
                anterior = a;
                if (parar(av)) return FALSO;
                control = std::chrono::steady_clock::now();
                // Two clocks run: ultimo spaces the progress lines by ten seconds, control spaces
                // the stop checks within one first position by 20 ms.
                if (control - ultimo >= std::chrono::seconds(10)) {
                    ultimo = control;
                    texto(av, "%s: %llu (%.3lf %%)", titulo, (unsigned long long)(total - hechos),
                          total > 0 ? (double)hechos * 100.0 / (double)total : 100.0);
                }
            }
            // a zone of many volumes is long work for one first position
            // (the clock is read only after a pair that did something)
            if (oculta_par(k, z[a], z[b]) &&
                std::chrono::steady_clock::now() - control >= std::chrono::milliseconds(20)) {
                if (parar(av)) return FALSO;
                control = std::chrono::steady_clock::now();
            }
        }
        // Adds the first positions after the last pair, or all of them when the zone had no pair,
        // so that the count reaches the total.
        for (uint32_t x = anterior == UINT32_MAX ? 0 : anterior; x + 1 < m; x++) hechos += m - x - 1;
    }
    return CIERTO;
}

// ------------------------------------------------------------ the preparation

uint32_t vis3d_num_franjas(uint32_t num_volumenes)
{
    // Twice the zones: finer strips cut more than they save.
    return num_volumenes > 2 * NUM_ZONAS_METROS ? 2 * NUM_ZONAS_METROS : 1;
}

// The result is complete only on CIERTO. After a stop proyectados may be empty, uncut or half
// hidden, and must not be drawn as a finished picture; the groups and volumes made on the way are
// freed on every path.
BOOL vis3d_prepara_ocultacion(const std::vector<uint32_t> &seleccionados, uint32_t num, const Vista3D &vista,
                              VolProyArray *proyectados, const vis3d_avisos_t &av, vis3d_cuentas_t *cuentas)
{
    ASERTO_PUNTERO(proyectados);
    if (proyectados == NULL) return FALSO;
    vis3d_cuentas_t propias;
    if (cuentas == NULL) cuentas = &propias;
    *cuentas = vis3d_cuentas_t();
    // A count larger than the list is cut to it, so the loop below cannot read past the end.
    if (num > seleccionados.size()) num = (uint32_t)seleccionados.size();
    vis3d_agrupacion_t *grupos = vis3d_agrupacion_crea();
    std::vector<Volumen *> volumenes;
    auto libera_volumenes = [&]() {
        for (Volumen *v : volumenes) delete v;
        volumenes.clear();
    };
    bool bien = true;
    uint32_t sin_unir = 0;
    for (uint32_t s = 0; s < num && bien; s++) {
        elemento_t e{};
        // An element that cannot be read is counted and passed over; the preparation goes on with
        // the others.
        if (!getelem_lee_elemento(seleccionados[s], &e)) {
            cuentas->ilegibles++;
        } else {
            cuentas->elementos++;
            if (!vis3d_agrupa_elemento(grupos, &e)) sin_unir++;
        }
        texto(av, "%u %s %u. %s = %u", s + 1, av.de, num, av.sin_unir, sin_unir);
        if (parar(av)) bien = false;
    }
    if (bien) bien = vis3d_une_vigas_paralelas(grupos, av) != FALSO;
    if (bien) cuentas->no_unidos = vis3d_num_entradas(grupos);
    if (bien) bien = vis3d_crea_volumenes(grupos, &volumenes, av, cuentas) != FALSO;
    if (av.traza) texto(av, "Destruyendo elementos");
    // The groups go as soon as the volumes exist, and also after a stop, so their memory is not
    // held during the projection and the hiding.
    vis3d_agrupacion_destruye(&grupos);
    if (!bien) {
        libera_volumenes();
        return FALSO;
    }
    const uint32_t n = (uint32_t)volumenes.size();
    proyectados->crea_objetos(n);
    for (uint32_t i = 0; i < n; i++) {
        texto(av, "%u %s %u", i, av.de, n);
        if (parar(av)) {
            libera_volumenes();
            return FALSO;
        }
        proyectados->proyecta_volumen(i, *volumenes[i], vista);
    }
    // From here the projected objects are all that the work needs, so the volumes in space are
    // freed before its longest part.
    libera_volumenes();
    if (!proyectados->parte_en_franjas(vis3d_num_franjas(n), av)) return FALSO;
    // Zones are made after the cut, so that they list pieces, and the strips are joined after all
    // pairs are done; joined earlier, the hiding would work on whole volumes again.
    proyectados->prepara_zonas();
    if (!proyectados->oculta_pares(av)) return FALSO;
    proyectados->une_franjas();
    return CIERTO;
}
