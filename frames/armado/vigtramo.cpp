// vigtramo.cpp - the spans of a stored frame (vigtramo.h).
#include "vigtramo.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "datmater.h"
#include "flecha.h"
#include "flj.h"
#include "portico.h"
#include "obra.h"
#include "defmath.h"
#include "vigbarra.h"
#include "vigdatos.h"
#include "vigpasos.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkstr.h"

#define MODULO_FUENTE "vigtramo.cpp (PORTICO)"

// Answers a pointer into the frame's array, so writing through it changes the frame. The other
// methods use it as their index check and give up on NULL.
struct tramo *vig_tramo_portico(const struct portico *portico, uint16_t ind)
{
    ASERTO_PUNTERO(portico);
    if (portico == NULL) return NULL;
    ASERTO(ind < portico->numVigas);
    if (ind >= portico->numVigas || portico->tramo == NULL) return NULL;
    return &portico->tramo[ind];
}

uint16_t vig_num_tramos_portico(const struct portico *portico)
{
    ASERTO_PUNTERO(portico);
    return portico != NULL ? portico->numVigas : 0;
}

// Span ind runs from vertices[ind] to vertices[ind + 1], each shifted by the span's own
// displacement, so the physical end can differ from the vertex: a vertex at x = 5 with
// despOrigen.dl = 0.15 gives 5.15. Coordinates passed as NULL are skipped. After a failed index
// nothing is written, which is why callers set their variables to 0 first.
void vig_origen_tramo(const struct portico *portico, uint16_t ind, double *x, double *y, double *z)
{
    const struct tramo *t = vig_tramo_portico(portico, ind);
    if (t == NULL) return;
    const struct punto3d_t &v = portico->vertices[ind];
    if (x != NULL) *x = v.x + t->despOrigen.dl;
    if (y != NULL) *y = v.y + t->despOrigen.dt;
    if (z != NULL) *z = v.z + t->despOrigen.dz;
}

void vig_extremo_tramo(const struct portico *portico, uint16_t ind, double *x, double *y, double *z)
{
    const struct tramo *t = vig_tramo_portico(portico, ind);
    if (t == NULL) return;
    const struct punto3d_t &v = portico->vertices[ind + 1];
    if (x != NULL) *x = v.x + t->despExtremo.dl;
    if (y != NULL) *y = v.y + t->despExtremo.dt;
    if (z != NULL) *z = v.z + t->despExtremo.dz;
}

// Straight distance in three dimensions between the displaced ends, not between the node axes;
// vig_luz_ejes_tramo gives the latter. An invalid index leaves both points at 0 and so answers 0,
// after the assertion.
double vig_longitud_tramo(const struct portico *portico, uint16_t ind)
{
    double xo = 0, yo = 0, zo = 0, xe = 0, ye = 0, ze = 0;
    vig_origen_tramo(portico, ind, &xo, &yo, &zo);
    vig_extremo_tramo(portico, ind, &xe, &ye, &ze);
    const double l = std::sqrt((xe - xo) * (xe - xo) + (ye - yo) * (ye - yo) + (ze - zo) * (ze - zo));
    ASERTO(l > 0);
    return l;
}

static struct nudo *nudo_de(const struct portico *portico, uint16_t ind_nudo)
{
    // USHRT_MAX marks an end without a node, as at the free end of a cantilever. It is filtered
    // here so that it never reaches vig_nudo as an index.
    if (ind_nudo == USHRT_MAX) return NULL;
    return vig_nudo(portico, ind_nudo);
}

void vig_nudos_tramo(const struct portico *portico, uint16_t ind, struct nudo **nudo_org, struct nudo **nudo_ext)
{
    const struct tramo *t = vig_tramo_portico(portico, ind);
    struct nudo *o = t != NULL ? nudo_de(portico, t->indNudoOrg) : NULL;
    struct nudo *e = t != NULL ? nudo_de(portico, t->indNudoExt) : NULL;
    // An end without a node is a normal state, so it is reported only when the AVISOS_BARRAS
    // environment variable exists; the caller receives NULL in either case.
    if (t != NULL && getenv("AVISOS_BARRAS") != NULL) {
        if (o == NULL) aviso_interno("Tramo sin nudo Origen", FALSO);
        if (e == NULL) aviso_interno("Tramo sin nudo Extremo", FALSO);
    }
    if (nudo_org != NULL) *nudo_org = o;
    if (nudo_ext != NULL) *nudo_ext = e;
}

// The abscissa of a node's axis: its span's origin plus dl.
static double x_nudo(const struct portico *portico, const struct nudo *n)
{
    double x = 0;
    vig_origen_tramo(portico, n->vertice, &x, NULL, NULL);
    return x + n->dl;
}

// An end without a node falls back to its plain vertex, without the span's displacement. On a bad
// index the outputs keep the caller's values.
void vig_ejes_tramo(const struct portico *portico, uint16_t ind, double *xEjeO, double *xEjeE)
{
    ASERTO(xEjeO != NULL && xEjeE != NULL);
    const struct tramo *t = vig_tramo_portico(portico, ind);
    if (t == NULL || xEjeO == NULL || xEjeE == NULL) return;
    const struct nudo *o = nudo_de(portico, t->indNudoOrg);
    const struct nudo *e = nudo_de(portico, t->indNudoExt);
    *xEjeO = o != NULL ? x_nudo(portico, o) : portico->vertices[ind].x;
    *xEjeE = e != NULL ? x_nudo(portico, e) : portico->vertices[ind + 1].x;
}

double vig_luz_ejes_tramo(const struct portico *portico, uint16_t ind)
{
    double o = 0, e = 0;
    vig_ejes_tramo(portico, ind, &o, &e);
    ASERTO(o < e);
    return e - o;
}

// This is the same length that curvatura_tramo passes to the deflection calculation.
double vig_primera_longitud_tramo(const struct tramo *tramo)
{
    ASERTO_PUNTERO(tramo);
    return tramo != NULL ? tramo->longitudes[0] : 0;
}

BOOL vig_nudo_en_portico(const struct portico *portico, uint16_t ind_nudo)
{
    ASERTO_PUNTERO(portico);
    ASERTO(ind_nudo != USHRT_MAX);
    if (portico == NULL || ind_nudo == USHRT_MAX) return FALSO;
    // A node belongs to the frame when some span names it at either end; the node list itself is
    // not consulted.
    for (uint16_t i = 0; i < portico->numVigas; i++)
        if (portico->tramo[i].indNudoOrg == ind_nudo || portico->tramo[i].indNudoExt == ind_nudo) return CIERTO;
    return FALSO;
}

BOOL vig_tramo_en_dl(const struct portico *portico, double dl, uint16_t *ind, double *dl_tramo)
{
    ASERTO_PUNTERO(portico);
    if (portico == NULL) return FALSO;
    // Spans are tried in order and the first match wins, so a shared end belongs to the span on
    // its left: with spans 0 to 5 and 5 to 9, dl = 5 gives span 0 and dl_tramo = 5. Because of the
    // tolerance dl_tramo can be slightly negative or slightly beyond the length. A point in a gap
    // between displaced ends matches no span and leaves the outputs untouched.
    for (uint16_t i = 0; i < portico->numVigas; i++) {
        double xo = 0, xe = 0;
        vig_origen_tramo(portico, i, &xo, NULL, NULL);
        vig_extremo_tramo(portico, i, &xe, NULL, NULL);
        if (xo - PORT_TOL <= dl && dl <= xe + PORT_TOL) {
            if (ind != NULL) *ind = i;
            if (dl_tramo != NULL) *dl_tramo = dl - xo;
            return CIERTO;
        }
    }
    return FALSO;
}

// --- sections and solid ends -------------------------------------------------

BOOL vig_son_iguales_alas(const struct ala *a, const struct ala *b)
{
    return PORT_IGUALES(a->ancho, b->ancho) && PORT_IGUALES(a->alto, b->alto) &&
           PORT_IGUALES(a->enrase_arriba, b->enrase_arriba) &&
           PORT_IGUALES(a->incr_alto_arriba, b->incr_alto_arriba) &&
           PORT_IGUALES(a->incr_alto_abajo, b->incr_alto_abajo);
}

BOOL vig_son_iguales_secciones_tnormal(const struct seccion *a, const struct seccion *b)
{
    return PORT_IGUALES(a->ancho, b->ancho) && PORT_IGUALES(a->alto, b->alto) &&
           vig_son_iguales_alas(&a->ala_izq, &b->ala_izq) && vig_son_iguales_alas(&a->ala_der, &b->ala_der);
}

// A span has variable section when its two end sections differ beyond the tolerance. datosTNormal
// is read only for VIG_TNORMAL; another kind is reported and answered as constant.
BOOL vig_es_tramo_seccion_variable(const struct tramo *tramo)
{
    ASERTO_PUNTERO(tramo);
    if (tramo == NULL) return FALSO;
    if (tramo->tipoViga != VIG_TNORMAL) {
        ERROR_INTERNO();
        return FALSO;
    }
    return !vig_son_iguales_secciones_tnormal(&tramo->datosTNormal.origen, &tramo->datosTNormal.extremo);
}

// Gives one depth and one top offset for both flanges, so it relies on the flanges agreeing and on
// neither having a depth increment. A flange exists when its width is above 0. The left one
// supplies the values if present, otherwise the right one; with neither, both values are 0.
void vig_datos_seccion(const struct seccion *s, double *ancho, double *alto, double *ancho_ala_izq,
                       double *ancho_ala_der, double *alto_alas, double *enrase_arriba_alas)
{
    ASERTO_PUNTERO(s);
    if (s == NULL) return;
    double alto_a = 0, enrase = 0;
    BOOL tomada = FALSO;
    if (s->ala_izq.ancho > 0) {
        ASERTO(PORT_IGUALES(s->ala_izq.incr_alto_arriba, 0) && PORT_IGUALES(s->ala_izq.incr_alto_abajo, 0));
        alto_a = s->ala_izq.alto;
        enrase = s->ala_izq.enrase_arriba;
        tomada = CIERTO;
    }
    if (s->ala_der.ancho > 0) {
        ASERTO(PORT_IGUALES(s->ala_der.incr_alto_arriba, 0) && PORT_IGUALES(s->ala_der.incr_alto_abajo, 0));
        // With two flanges the right one is only compared: after a mismatch is reported, the left
        // one's values still stand.
        if (tomada) {
            ASERTO(PORT_IGUALES(s->ala_der.alto, alto_a) && PORT_IGUALES(s->ala_der.enrase_arriba, enrase));
        } else {
            alto_a = s->ala_der.alto;
            enrase = s->ala_der.enrase_arriba;
        }
    }
    if (ancho != NULL) *ancho = s->ancho;
    if (alto != NULL) *alto = s->alto;
    if (ancho_ala_izq != NULL) *ancho_ala_izq = s->ala_izq.ancho;
    if (ancho_ala_der != NULL) *ancho_ala_der = s->ala_der.ancho;
    if (alto_alas != NULL) *alto_alas = alto_a;
    if (enrase_arriba_alas != NULL) *enrase_arriba_alas = enrase;
}

void vig_datos_seccion_tramo(const struct tramo *tramo, double *ancho, double *alto, double *ancho_ala_izq,
                             double *ancho_ala_der, double *alto_alas, double *enrase_arriba_alas)
{
    ASERTO_PUNTERO(tramo);
    if (tramo == NULL) return;
    // Only the origin section is read below, which describes the whole span just when both ends
    // are equal.
    ASERTO(!vig_es_tramo_seccion_variable(tramo));
    vig_datos_seccion(&tramo->datosTNormal.origen, ancho, alto, ancho_ala_izq, ancho_ala_der, alto_alas,
                      enrase_arriba_alas);
}

// The kind is tested before the section because vig_es_tramo_seccion_variable reports an internal
// error for anything but VIG_TNORMAL. An unlisted tipoVigaEx is reported and refused, so a new
// kind needs its own case here.
BOOL vig_se_puede_macizar_tramo(const struct tramo *tramo)
{
    ASERTO_PUNTERO(tramo);
    if (tramo == NULL || tramo->tipoViga != VIG_TNORMAL) return FALSO;
    switch (tramo->tipoVigaEx) {
    case vig_TRAMO_0:
    case vig_CAB_COLABORANTE:
    case vig_TRAMO_3: return FALSO;
    case vig_TRAMO_2:
    case vig_CELOSIA:
    case vig_PRETENSADA: break;
    default: ERROR_INTERNO(); return FALSO;
    }
    if (vig_es_tramo_seccion_variable(tramo)) return FALSO;
    double izq = 0, der = 0, alto_alas = 0, enrase = 0;
    vig_datos_seccion(&tramo->datosTNormal.origen, NULL, NULL, &izq, &der, &alto_alas, &enrase);
    // Solid ends need flanges to fill: level with the top of the beam, with some depth, and
    // present on at least one side.
    return std::fabs(enrase) <= PORT_TOL && alto_alas > PORT_TOL && (izq > PORT_TOL || der > PORT_TOL);
}

void vig_macizados_tramo(const struct tramo *tramo, double *org, double *ext)
{
    ASERTO_PUNTERO(tramo);
    if (tramo == NULL) return;
    if (org != NULL) *org = tramo->macizadoOrigen;
    if (ext != NULL) *ext = tramo->macizadoExtremo;
}

void vig_pon_macizados_tramo(struct portico *portico, uint16_t ind, double long_macizado_org,
                             double long_macizado_ext)
{
    struct tramo *t = vig_tramo_portico(portico, ind);
    if (t == NULL) return;
    // These assertions only report; the lengths are stored either way, so callers should ask
    // vig_se_puede_macizar_tramo first. The two lengths may together fill the span but not exceed
    // it: on a 5 m span 2 + 3 passes and 3 + 2.5 is reported.
    ASERTO(vig_se_puede_macizar_tramo(t));
    ASERTO(long_macizado_org + long_macizado_ext <= vig_longitud_tramo(portico, ind) + PORT_TOL);
    t->macizadoOrigen = long_macizado_org;
    t->macizadoExtremo = long_macizado_ext;
}

// --- names, areas, deflections, comparison, freeing --------------------------

static void libera_nombres(uint16_t *num, char ***nombres)
{
    // The count is 0 exactly when the array is NULL. Both are reset together below to keep that
    // rule for the next assignment or release.
    ASERTO((*num == 0) == (*nombres == NULL));
    if (*nombres != NULL) {
        for (uint16_t i = 0; i < *num; i++) cad_libera((*nombres)[i]);
        mem_free(*nombres);
    }
    *num = 0;
    *nombres = NULL;
}

// Replaces the whole list of names by a single one, held as a copy that the span owns. The old
// names are freed before the copy is made, so nombre must not point to one of them.
void vig_pon_nombre_tramo(struct tramo *tramo, const char *nombre)
{
    ASERTO_PUNTERO(tramo);
    ASERTO_PUNTERO(nombre);
    if (tramo == NULL || nombre == NULL) return;
    libera_nombres(&tramo->numNombres, &tramo->nombre);
    tramo->nombre = (char **)mem_calloc(1, sizeof(char *));
    tramo->nombre[0] = cad_duplica(nombre);
    tramo->numNombres = 1;
}

// Copies one area record out, so the caller's copy outlives a recalculation. tipo_area 0 is the
// top face and 1 the bottom face, each with indices 0 to 2; 2 is the stirrup list, ordered by
// abscissa. An invalid kind or index is reported and leaves *area as it was.
void vig_area_tramo(const struct tramo *tramo, int tipo_area, uint16_t ind_area, struct area *area)
{
    ASERTO_PUNTERO(tramo);
    ASERTO_PUNTERO(area);
    if (tramo == NULL || area == NULL) return;
    // Provided areas and stirrup records are up to date only after vig_calcula_tramo; a change of
    // prestressed type clears the mark.
    ASERTO(tramo->calculado);
    switch (tipo_area) {
    case 0:
    case 1:
        ASERTO(ind_area < 3);
        if (ind_area < 3) *area = tipo_area == 0 ? tramo->area_sup[ind_area] : tramo->area_inf[ind_area];
        break;
    case 2: {
        const struct area *a = tramo->areasEstribos != NULL && ind_area < arr_GetNumElementos(tramo->areasEstribos)
                                   ? (const struct area *)arr_GetPuntero(tramo->areasEstribos, ind_area)
                                   : NULL;
        ASERTO_PUNTERO(a);
        if (a != NULL) *area = *a;
        break;
    }
    default: ERROR_INTERNO(); break;
    }
}

// Both values are stored by vig_calcula_tramo already divided by 100, that is, in metres when the
// calculation works in centimetres.
double vig_flechas_tramo(const struct tramo *tramo, double *flechaSCU)
{
    ASERTO_PUNTERO(tramo);
    if (tramo == NULL) return 0;
    ASERTO(tramo->calculado);
    if (flechaSCU != NULL) *flechaSCU = tramo->flechaSCU;
    return tramo->flecha;
}

static BOOL despl_iguales(const struct despl_t &a, const struct despl_t &b)
{
    return PORT_IGUALES(a.dl, b.dl) && PORT_IGUALES(a.dt, b.dt) && PORT_IGUALES(a.dz, b.dz);
}

BOOL vig_son_iguales_tacones(const struct tacon_pretensado *a, const struct tacon_pretensado *b)
{
    return despl_iguales(a->despOrigen, b->despOrigen) && despl_iguales(a->despExtremo, b->despExtremo) &&
           a->familia == b->familia && a->tipo == b->tipo;
}

// Compares the definition of two spans: displacements, kind, solid ends, prestressed heels,
// series, sections and nodes. Names, areas, deflections and the calculado mark do not count. Nodes
// are compared by index, so two spans of the same shape between different nodes are not equal.
BOOL vig_son_iguales_tramos(const struct tramo *a, const struct tramo *b)
{
    ASERTO(a != NULL && b != NULL);
    if (a == NULL || b == NULL) return FALSO;
    if (!despl_iguales(a->despOrigen, b->despOrigen) || !despl_iguales(a->despExtremo, b->despExtremo))
        return FALSO;
    if (a->tipoViga != b->tipoViga || a->tipoVigaEx != b->tipoVigaEx) return FALSO;
    if (!PORT_IGUALES(a->macizadoOrigen, b->macizadoOrigen) || !PORT_IGUALES(a->macizadoExtremo, b->macizadoExtremo))
        return FALSO;
    // Equal counts are established first because the loop indexes both arrays by the count of a.
    if (a->numTaconesPretensados != b->numTaconesPretensados) return FALSO;
    for (uint16_t i = 0; i < a->numTaconesPretensados; i++)
        if (!vig_son_iguales_tacones(&a->taconPretensado[i], &b->taconPretensado[i])) return FALSO;
    if (a->indSerieViga != b->indSerieViga) return FALSO;
    if (a->tipoViga != VIG_TNORMAL) {
        ERROR_INTERNO();
        return FALSO;
    }
    if (!vig_son_iguales_secciones_tnormal(&a->datosTNormal.origen, &b->datosTNormal.origen) ||
        !vig_son_iguales_secciones_tnormal(&a->datosTNormal.extremo, &b->datosTNormal.extremo))
        return FALSO;
    return a->indNudoOrg == b->indNudoOrg && a->indNudoExt == b->indNudoExt && a->es_vuelo == b->es_vuelo;
}

// The caller owns the new record. A NULL area is reported and yields a record filled with zeros
// instead of NULL.
struct area *vig_copia_area(const struct area *area)
{
    ASERTO_PUNTERO(area);
    struct area *c = (struct area *)mem_calloc(1, sizeof *c);
    if (area != NULL) *c = *area;
    return c;
}

// Releases what the span owns, not the span record, which lives in the frame's array. Pointers and
// counts are reset, so a second call finds nothing left to free.
void vig_libera_tramo(struct tramo *tramo)
{
    ASERTO_PUNTERO(tramo);
    if (tramo == NULL) return;
    libera_nombres(&tramo->numNombres, &tramo->nombre);
    ASERTO((tramo->numTaconesPretensados == 0) == (tramo->taconPretensado == NULL));
    if (tramo->taconPretensado != NULL) mem_free(tramo->taconPretensado);
    tramo->taconPretensado = NULL;
    tramo->numTaconesPretensados = 0;
    // The stirrup areas are separate heap records made by anyade_area, so the list is destroyed
    // together with its elements.
    if (tramo->areasEstribos != NULL) arr_DestruirPunteros(tramo->areasEstribos, mem_free);
    tramo->areasEstribos = NULL;
}

// --- levels -------------------------------------------------------------------------

void vig_niveles_tramo(const struct portico *portico, uint16_t ind, double *z_sup, double *z_inf)
{
    const struct tramo *t = vig_tramo_portico(portico, ind);
    if (t == NULL) return;
    double zo = 0, ze = 0;
    vig_origen_tramo(portico, ind, NULL, NULL, &zo);
    vig_extremo_tramo(portico, ind, NULL, NULL, &ze);
    // One pair of levels can describe the span only if it is horizontal and of constant section.
    // The top is the origin's z and the bottom hangs from it by the depth: z = 3.00 with alto =
    // 0.50 gives 2.50.
    ASERTO(PORT_IGUALES(zo, ze));
    ASERTO(!vig_es_tramo_seccion_variable(t));
    if (z_sup != NULL) *z_sup = zo;
    if (z_inf != NULL) *z_inf = zo - t->datosTNormal.origen.alto;
}

static double nivel(const struct portico *portico, uint16_t ind, BOOL arriba)
{
    double s = 0, i = 0;
    vig_niveles_tramo(portico, ind, &s, &i);
    return arriba ? s : i;
}

BOOL vig_mismo_nivel_tramos(const struct portico *portico, uint16_t ind_org, uint16_t ind_ext, BOOL arriba)
{
    ASERTO(ind_org <= ind_ext);
    if (vig_tramo_portico(portico, ind_org) == NULL || vig_tramo_portico(portico, ind_ext) == NULL) return FALSO;
    const double z = nivel(portico, ind_org, arriba);
    // Each span is compared with the first one and not with its neighbour, so small steps within
    // the tolerance cannot add up along the stretch.
    for (uint16_t i = ind_org; i <= ind_ext; i++)
        if (!PORT_IGUALES(nivel(portico, i, arriba), z)) return FALSO;
    return CIERTO;
}

// Finds the most restrictive level of the stretch: the lowest top when arriba, otherwise the
// highest bottom. A span replaces defecto only if it goes beyond it by more than the tolerance, so
// ties keep defecto: tops 3.00, 2.90 and 3.00 with defecto 0 answer span 1, while three equal tops
// answer 0.
uint16_t vig_tramo_nivel_extremo(const struct portico *portico, uint16_t ind_org, uint16_t ind_ext, uint16_t defecto,
                                 BOOL arriba)
{
    ASERTO(ind_org <= defecto && defecto <= ind_ext);
    if (vig_tramo_portico(portico, ind_org) == NULL || vig_tramo_portico(portico, ind_ext) == NULL ||
        defecto < ind_org || defecto > ind_ext)
        return defecto;
    uint16_t r = defecto;
    double z = nivel(portico, defecto, arriba);
    for (uint16_t i = ind_org; i <= ind_ext; i++) {
        const double zi = nivel(portico, i, arriba);
        if (arriba ? zi < z - PORT_TOL : zi > z + PORT_TOL) {
            r = i;
            z = zi;
        }
    }
    return r;
}

// Extends the stretch to both sides of ind while the neighbours reach at least its levels;
// equality is not required. With ind from 2.50 to 3.00 and both faces asked for, a neighbour from
// 2.40 to 3.00 joins and one from 2.60 to 3.00 stops the search. With neither face asked for, the
// stretch is the whole frame.
void vig_tramos_mismo_nivel(const struct portico *portico, uint16_t ind, BOOL arriba, BOOL abajo, uint16_t *ind_org,
                            uint16_t *ind_ext)
{
    if (vig_tramo_portico(portico, ind) == NULL) return;
    const double zs = nivel(portico, ind, CIERTO), zi = nivel(portico, ind, FALSO);
    // The comparison is with the levels of ind itself, not with the last span added, so every span
    // in the result covers the depth of ind on the requested faces.
    auto sigue = [&](uint16_t j) {
        return (!arriba || nivel(portico, j, CIERTO) >= zs - PORT_TOL) &&
               (!abajo || nivel(portico, j, FALSO) <= zi + PORT_TOL);
    };
    uint16_t o = ind, e = ind;
    while (o > 0 && sigue((uint16_t)(o - 1))) o--;
    while (e + 1 < portico->numVigas && sigue((uint16_t)(e + 1))) e++;
    if (ind_org != NULL) *ind_org = o;
    if (ind_ext != NULL) *ind_ext = e;
}

// --- prestressed change ------------------------------------------------------------

// The job's prestressed family n (from 1), read from the job record
// (velk_frames links below the job); NULL, reported, when there is none.
static const familia_pretensada_t *familia_de(uint16_t n, const struct obra_t *obra)
{
    // opcVigas may be absent from the job, so it is tested before the address of its member is
    // taken. Family numbers start at 1, hence the n - 1 on return.
    const pretensadas_t *pr =
        obra != NULL && obra->datosRes.opcVigas != NULL ? &obra->datosRes.opcVigas->pretensadas : NULL;
    const BOOL hay = pr != NULL && n >= 1 && n <= pr->num_familias && pr->familia != NULL;
    ASERTO_TEXTO(hay, "familia de pretensada de la obra");
    return hay ? &pr->familia[n - 1] : NULL;
}

// Web, heel depth, downstand and block spacing in whole millimetres; the
// family's number of types (0 without the family).
static uint16_t dimensiones_familia(uint16_t n, const struct obra_t *obra, uint16_t d[4])
{
    d[0] = d[1] = d[2] = d[3] = 0;
    const familia_pretensada_t *f = familia_de(n, obra);
    if (f == NULL) return 0;
    const double v[4] = {f->alma, f->canto_tacon, f->descuelgue, f->sep_bovedillas};
    // Rounding to whole millimetres lets families be compared with plain integer equality: 0.12 m
    // becomes 120 whatever the last binary digits of the product. The result must fit in 16 bits,
    // up to 65535 mm.
    for (int i = 0; i < 4; i++) d[i] = (uint16_t)redondea_int(v[i] * 1000.0);
    return f->num_tipos;
}

static BOOL tipo_valido(uint16_t familia, uint16_t tipo, const struct obra_t *obra)
{
    uint16_t d[4];
    // Only the number of types matters here. A missing family gives 0, so no type is valid for it.
    const uint16_t num = dimensiones_familia(familia, obra, d);
    ASERTO(tipo >= 1 && tipo <= num);
    return tipo >= 1 && tipo <= num;
}

// Answers CIERTO when the heel's family or type was changed, and tells through cambio_seccion
// whether the concrete section was altered as well. It accepts only prestressed spans with exactly
// one heel. Asking for the family and type already in place returns FALSO and leaves calculado as
// it was.
BOOL vig_cambia_pretensado_tramo(struct tramo *tramo, uint16_t familia, uint16_t tipo, int32_t ajuste,
                                 const struct obra_t *obra, BOOL *cambio_seccion)
{
    ASERTO_PUNTERO(tramo);
    ASERTO_PUNTERO(cambio_seccion);
    if (cambio_seccion != NULL) *cambio_seccion = FALSO;
    if (tramo == NULL || cambio_seccion == NULL) return FALSO;
    ASERTO(ajuste == vig_AJUSTE_CENTRO);
    ASERTO(tramo->tipoVigaEx == vig_PRETENSADA && tramo->numTaconesPretensados == 1);
    if (tramo->tipoVigaEx != vig_PRETENSADA || tramo->numTaconesPretensados != 1 || tramo->taconPretensado == NULL)
        return FALSO;
    struct tacon_pretensado &tc = tramo->taconPretensado[0];
    if (familia == tc.familia) {
        if (tipo == tc.tipo) return FALSO;
        // Type 99 is accepted without looking it up in the family; seccion_flecha likewise reads
        // no type record for it. Other types must lie between 1 and the family's count.
        if (tipo != 99 && !tipo_valido(familia, tipo, obra)) return FALSO;
    } else {
        uint16_t v[4], n[4];
        dimensiones_familia(tc.familia, obra, v);
        dimensiones_familia(familia, obra, n);
        // Web, heel depth and downstand decide whether the section changes; the fourth dimension
        // is not compared.
        if (v[0] != n[0] || v[1] != n[1] || v[2] != n[2]) {
            // The width is replaced by the new web, but the depth is only shifted by the
            // difference in downstand, which keeps the rest of the span's depth: going from 40 to
            // 60 mm adds 0.02 m to alto.
            const double incr = ((double)n[2] - (double)v[2]) / 1000.0;
            // Both end sections receive the same change, so a span of constant section stays
            // constant, as vig_datos_seccion_tramo requires.
            for (struct seccion *s : {&tramo->datosTNormal.origen, &tramo->datosTNormal.extremo}) {
                s->ancho = n[0] / 1000.0;
                s->alto += incr;
            }
            *cambio_seccion = CIERTO;
        }
        if (tipo != 99 && !tipo_valido(familia, tipo, obra)) return FALSO;
        tc.familia = familia;
    }
    tc.tipo = tipo;
    // Clearing the mark makes the next vig_calcula_tramo work on this span again; otherwise it
    // would return at once with the old results.
    tramo->calculado = FALSO;
    return CIERTO;
}

// --- recalculation -----------------------------------------------------------------

// Frees a list that only points at the frame's records.
static void suelta(array_t *l)
{
    arr_ReducirPunteros(l, 0, NULL);
    arr_Destruir(l);
}

// cm2 per metre of a stirrup set's legs: (legs + 2 x hoop sides) x bar area
// over the spacing; 0 for a spacing of PORT_PREC or less or an unknown bar.
static double cuantia_estribo(const struct estribo *e)
{
    const double sep = e->desplEstribosIguales.dl;
    // Written as a negated comparison so that a spacing that is not a number is rejected too,
    // before it is used as divisor.
    if (!(sep > PORT_PREC) || e->ind_acero >= DatMater.numAceros || DatMater.serie == NULL) return 0;
    const serie_diametros_t *s = dmater_serie_diametros_acero(e->ind_acero);
    if (s == NULL || e->ind_diam >= s->numDiams) return 0;
    // A hoop adds two legs. With 2 legs and 1 hoop, each taken once, there are 4; at 0.503 cm2 per
    // bar and a spacing of 0.20 m the result is 4 x 0.503 / 0.20 = 10.06 cm2 per metre.
    const double ramas = (double)e->num_ramas * e->cant_ramas + 2.0 * e->num_cercos * e->cant_cercos;
    return ramas * s->diam[e->ind_diam].area_m2 * 10000.0 / sep;
}

static int compara_areas(void *a, void *b)
{
    const struct area *x = (const struct area *)a, *y = (const struct area *)b;
    // Starts within the tolerance count as equal and are then ordered by their ends.
    if (x->dl_org < y->dl_org - PORT_TOL) return -1;
    if (x->dl_org > y->dl_org + PORT_TOL) return 1;
    return x->dl_ext < y->dl_ext ? -1 : x->dl_ext > y->dl_ext ? 1 : 0;
}

// Each record is allocated on its own and belongs to the list, which is why the list is emptied
// and destroyed with mem_free.
static void anyade_area(array_t *lista, double org, double ext, double nec, double real)
{
    struct area *a = (struct area *)mem_calloc(1, sizeof *a);
    *a = {org, ext, nec, real};
    arr_AnyadirPuntero(lista, a);
}

// Rebuilds the span's stirrup areas in two passes: one record per stirrup set with its required
// and provided values, then one record with provided value 0 for each stretch of a required zone
// that no set covers. The old records are freed here, so pointers to them must not be kept across
// a call.
void vig_calcula_areas_estribos(struct portico *portico, uint16_t ind)
{
    struct tramo *t = vig_tramo_portico(portico, ind);
    if (t == NULL) return;
    if (t->areasEstribos != NULL)
        arr_ReducirPunteros(t->areasEstribos, 0, mem_free);
    else
        t->areasEstribos = arr_Crear(0, elem_PUNTERO, 0);
    array_t *lista = t->areasEstribos;
    array_t *sets = arr_Crear(0, elem_PUNTERO, 0);
    vig_estribos_viga(portico, ind, sets);
    for (uint32_t i = 0; i < arr_GetNumElementos(sets); i++) {
        const struct estribo *e = (const struct estribo *)arr_GetPuntero(sets, i);
        // The set must meet the largest requirement among the zones it really overlaps; a zone
        // that only touches its end does not count. A set from 1 to 3 beside a zone 0 to 1 needing
        // 8 and over a zone 1 to 2 needing 5 gets 5.
        double nec = 0;
        for (const struct area &z : t->area_est)
            if (z.val_nec > 0 && z.dl_ext > e->dl_org + PORT_TOL && z.dl_org < e->dl_ext - PORT_TOL)
                nec = std::max(nec, z.val_nec);
        anyade_area(lista, e->dl_org, e->dl_ext, nec, cuantia_estribo(e));
    }
    // The stirrup sets belong to the frame; only the list pointing at them is released.
    suelta(sets);
    arr_OrdenarPuntero(lista, compara_areas);
    // Sets must follow one another without overlap; the walk below relies on this order.
    for (uint32_t i = 1; i < arr_GetNumElementos(lista); i++)
        ASERTO(((const struct area *)arr_GetPuntero(lista, i - 1))->dl_ext <=
               ((const struct area *)arr_GetPuntero(lista, i))->dl_org + PORT_TOL);
    // the stretches of every required zone no set covers
    const uint32_t n = arr_GetNumElementos(lista);
    // The cursor is not reset between zones, so the required zones must also come in increasing
    // order. The number of sets was taken beforehand, so the records added during the walk are not
    // visited.
    uint32_t cursor = 0;
    BOOL anyadidas = FALSO;
    for (const struct area &z : t->area_est) {
        if (!(z.val_nec > 0)) continue;
        // pos is the point up to which the zone is already dealt with. For a zone 0 to 5 and sets
        // 1 to 2 and 2 to 4, the first set leaves the gap 0 to 1 and moves pos to 2, the second
        // moves it to 4, and the rest, 4 to 5, is added after the loop.
        double pos = z.dl_org;
        while (cursor < n && pos < z.dl_ext - PORT_TOL) {
            const struct area *a = (const struct area *)arr_GetPuntero(lista, cursor);
            if (a->dl_ext > pos + PORT_TOL) {
                if (a->dl_org > pos + PORT_TOL) {
                    // The next set may start beyond the zone, so the gap is cut at the zone's end.
                    const double fin = std::min(a->dl_org, z.dl_ext);
                    anyade_area(lista, pos, fin, z.val_nec, 0);
                    anyadidas = CIERTO;
                }
                pos = std::max(pos, a->dl_ext);
            }
            // The cursor advances only while the zone is unfinished: a set that reaches the zone's
            // end may also cover the start of the next zone and has to be looked at again.
            if (pos < z.dl_ext - PORT_TOL) cursor++;
        }
        if (pos < z.dl_ext - PORT_TOL) {
            anyade_area(lista, pos, z.dl_ext, z.val_nec, 0);
            anyadidas = CIERTO;
        }
    }
    // The gaps were added after the sets, so the list is sorted again to restore the order by
    // abscissa.
    if (anyadidas) arr_OrdenarPuntero(lista, compara_areas);
}

// The provided area (cm2) at abscissa x of the bars acting on the face.
static double area_cara(const struct portico *portico, double x, BOOL superior)
{
    // The list holds the bars that cross x, is then narrowed to one face, and only points at them,
    // so suelta releases it without touching the bars.
    array_t *l = arr_Crear(0, elem_PUNTERO, 0);
    vig_barras_en_x(portico, x, l);
    // a foundation frame's positive bars act on top: the filter is asked for
    // the other face there
    vig_filtra_barras_cara(l, portico->esCimentacion ? !superior : superior, FALSO);
    const double a = vig_area_barras(l);
    suelta(l);
    return a;
}

// Adapts flj_valor to the callback handed to fle_flecha_tramo; the first argument is not used.
static double valor_flj(void *, int tipo, int indice) { return flj_valor(tipo, indice); }

// The deflection inputs of the span's section (cm), as the calculation takes them.
struct seccion_flecha_t {
    // b is the overall width and bw the web's. h2 is the depth below the flanges and h1 the
    // remaining depth, so the two add up to the full depth.
    double b, bw, h1, h2;
    BOOL pretensado;
    // Stays 0 for spans that are not prestressed and for type 99.
    double area_activa;
};

// Converts the span's section from metres to centimetres, with one way for ordinary beams and
// another for prestressed ones, whose web and flanges come from the family. FALSO means the heel,
// its family, its type or the modulus in op[5] is missing; *s must not be used then.
static BOOL seccion_flecha(const struct tramo *t, const double *op, const struct obra_t *obra,
                           struct seccion_flecha_t *s)
{
    double ancho = 0, alto = 0, izq = 0, der = 0, alto_alas = 0;
    vig_datos_seccion_tramo(t, &ancho, &alto, &izq, &der, &alto_alas, NULL);
    const double canto = alto * 100;
    double inf = 0;
    *s = {};
    if (t->tipoVigaEx != vig_PRETENSADA) {
        s->b = (ancho + izq + der) * 100;
        s->bw = ancho * 100;
        // With ancho = 0.30, flanges of 0.20 on each side, alto = 0.50 and alto_alas = 0.15, b is
        // 70, bw is 30 and inf is 35. Without flange depth inf is 0, which asks for the even split
        // of the depth at the end.
        inf = PORT_IGUALES(alto - alto_alas, alto) ? 0 : (alto - alto_alas) * 100;
    } else {
        ASERTO(t->numTaconesPretensados == 1 && t->taconPretensado != NULL);
        if (t->numTaconesPretensados != 1 || t->taconPretensado == NULL || obra == NULL) return FALSO;
        const struct tacon_pretensado &tc = t->taconPretensado[0];
        const familia_pretensada_t *f = familia_de(tc.familia, obra);
        if (f == NULL) return FALSO;
        uint16_t d[4];
        dimensiones_familia(tc.familia, obra, d);
        // Number of flanges, 0 to 2; flanges without depth do not count even if they have width.
        const uint16_t nalas = alto_alas <= PORT_TOL ? 0 : (uint16_t)((izq > PORT_TOL) + (der > PORT_TOL));
        // the heel's web made equivalent in the span's concrete: web x Ec(family) x 10 / Ec + flanges
        const double Ec = f->indHorm < DatMater.numHorms ? DatMater.hormigon[f->indHorm].Ec : 0;
        ASERTO(op[5] != 0);
        if (op[5] == 0) return FALSO;
        // The terms are in millimetres and the final division gives centimetres. If the ratio Ec x
        // 10 / op[5] is 1.2, a 120 mm web counts as 144, and one flange with d[3] = 40 brings bw
        // to 18.4.
        s->bw = (d[0] * Ec * 10.0 / op[5] + nalas * (double)d[3]) / 10;
        inf = nalas > 0 ? op[8] * 100 + d[2] / 10.0 : 0;
        // The depth below the flanges is never less than the heel's own: op[8] = 0.20 and a
        // downstand of 40 mm give 24 cm, which stands against a heel of 110 mm. Without flanges
        // the heel depth is what remains.
        inf = std::max(inf, d[1] / 10.0);
        double v = 0;
        uint16_t k = 0;
        if (tc.tipo <= 98) {
            ASERTO(tc.tipo >= 1 && tc.tipo <= f->num_tipos && f->tipo != NULL);
            if (tc.tipo < 1 || tc.tipo > f->num_tipos || f->tipo == NULL) return FALSO;
            v = f->tipo[tc.tipo - 1].area_activa_mm2;
            k = f->tipo[tc.tipo - 1].num_min_bovedillas;
        }
        // The flange width uses the larger of the real number of flanges and the type's minimum.
        // With a 120 mm web, one flange, a minimum of 1, op[9] = 0.60 and d[3] = 40, b is 12 + 60
        // + 4 = 76.
        s->b = d[0] / 10.0 + std::max<double>(nalas, k) * op[9] * 100 + nalas * d[3] / 10.0;
        s->pretensado = CIERTO;
        s->area_activa = v;
    }
    if (inf != 0) {
        s->h2 = inf;
        s->h1 = canto - inf;
    } else {
        // With no flange to divide the section, the depth is split in halves, so h1 + h2 still
        // equals the full depth.
        s->h1 = s->h2 = canto / 2;
    }
    return CIERTO;
}

// The curvature of span ind from its deflection record (flecha.h keeps it
// for the slopes and the cantilever's tip): its deflections as simply
// supported on its axes; FALSO, after its report, without data.
static BOOL curvatura_tramo(struct portico *portico, uint16_t ind, const double *op, const struct obra_t *obra,
                            BOOL avisar, double *f, double *scu)
{
    struct tramo *t = vig_tramo_portico(portico, ind);
    *f = *scu = 0;
    if (t == NULL) return FALSO;
    int16_t n = 0;
    float ini = 0, fin = 0;
    BYTE buffer[2];
    double v1 = 0, v2 = 0;
    const BOOL abierto = flj_abierto();
    struct seccion_flecha_t s;
    // The order of the tests matters: nothing is read unless the options are present and the
    // deflection file is open. Records number the spans from 1, hence ind + 1.
    if (op == NULL || !abierto ||
        !flj_lee_viga((uint16_t)(ind + 1), portico->posFicheroFlechas, &n, &ini, &fin, buffer, &v1, &v2)) {
        // a damaged record was reported by the reader
        if (avisar && (!abierto || op == NULL))
            aviso_interno("Tramo %d: sin datos de flecha; el tramo queda sin flecha", FALSO, (int)ind + 1);
        return FALSO;
    }
    if (!seccion_flecha(t, op, obra, &s)) {
        if (avisar)
            aviso_interno("Tramo %d: sin datos de la vigueta pretensada; el tramo queda sin flecha", FALSO,
                          (int)ind + 1);
        return FALSO;
    }
    *f = fle_flecha_tramo(1, n, ini, fin, s.b, s.bw, s.h1, s.h2, 0, 0, s.pretensado, s.area_activa, t->longitudes[0],
                          portico->esCimentacion, NULL, op[1], op[2], op[3], op[4], op[5], op[6], op[7], FALSO,
                          valor_flj, NULL, NULL, NULL, portico, scu);
    return CIERTO;
}

// The tip deflection of cantilever ind: its own curvature integrated from
// the support axis, plus the support's slope from the span it hangs from
// (the next span for the frame's first one, the previous for the last).
static BOOL flecha_vuelo(struct portico *portico, uint16_t ind, const double *op, const struct obra_t *obra, double *f,
                         double *scu)
{
    const uint16_t num = vig_num_tramos_portico(portico);
    const struct tramo *t = vig_tramo_portico(portico, ind);
    // the free end is the one without a node; failing that, the frame's end
    BOOL libre_en_origen = ind == 0 && num > 1;
    // If exactly one end lacks a node, that end is the free one; when both or neither have a node
    // the position in the frame decides.
    if (t != NULL && (t->indNudoOrg == USHRT_MAX) != (t->indNudoExt == USHRT_MAX))
        libre_en_origen = t->indNudoOrg == USHRT_MAX;
    double giro_t = 0, giro_s = 0, ft = 0, fs = 0;
    if (num > 1) {
        // Computed as a signed int so that the span before span 0 becomes -1 and fails the range
        // test below, instead of wrapping round to a large index.
        const int otro = libre_en_origen ? ind + 1 : ind - 1;   // the span it hangs from
        const struct tramo *o = otro >= 0 && otro < num ? vig_tramo_portico(portico, (uint16_t)otro) : NULL;
        // The neighbour's slope must be taken here, straight after its curvature, because the
        // cantilever's own curvatura_tramo call replaces the kept one. If the neighbour is
        // missing, is a cantilever itself or has no data, the slopes stay 0 and the tip deflection
        // comes from the cantilever alone. Its lack of data is not reported at this point.
        if (o != NULL && !o->es_vuelo && curvatura_tramo(portico, (uint16_t)otro, op, obra, FALSO, &ft, &fs))
            giro_t = fle_giro_apoyo(libre_en_origen, &giro_s);
    }
    if (!curvatura_tramo(portico, ind, op, obra, CIERTO, f, scu)) return FALSO;
    *f = fle_flecha_vuelo(libre_en_origen, giro_t, giro_s, scu);
    return CIERTO;
}

// Fills in the span's provided areas, its stirrup areas and, on request, its deflections. A span
// already marked as calculated is skipped, so whoever changes its bars, stirrups or section must
// clear calculado first.
void vig_calcula_tramo(struct portico *portico, uint16_t ind, const double *opciones_flecha, BOOL calcular_flechas,
                       BOOL comparar_flechas, const struct obra_t *obra)
{
    struct tramo *t = vig_tramo_portico(portico, ind);
    if (t == NULL || t->calculado) return;
    double xo = 0;
    vig_origen_tramo(portico, ind, &xo, NULL, NULL);
    for (int cara = 0; cara < 2; cara++) {
        struct area *areas = cara == 0 ? t->area_sup : t->area_inf;
        for (int k = 0; k < 3; k++) {
            struct area &a = areas[k];
            // Where nothing is required the provided area is set to 0 without looking at the bars,
            // so a 0 here does not mean that there are none.
            if (!(a.val_nec > 0)) {
                a.val_real = 0;
                continue;
            }
            ASERTO(PORT_IGUALES(a.dl_org, a.dl_ext));
            // Areas are kept at distances from the span's origin while bars are looked up by frame
            // abscissa: with the origin at 5.15, an area at 2.00 is checked at 7.15.
            a.val_real = area_cara(portico, xo + a.dl_org, cara == 0);
        }
    }
    vig_calcula_areas_estribos(portico, ind);
    // A position of -1 means the frame has no deflection records; the stored deflections are then
    // left as they were. If records exist but the data cannot be used, both are set to 0.
    if (calcular_flechas && portico->posFicheroFlechas != -1) {
        ASERTO_PUNTERO(opciones_flecha);
        double f = 0, scu = 0;
        const BOOL hay = t->es_vuelo ? flecha_vuelo(portico, ind, opciones_flecha, obra, &f, &scu)
                                     : curvatura_tramo(portico, ind, opciones_flecha, obra, CIERTO, &f, &scu);
        if (!hay) {
            t->flecha = t->flechaSCU = 0;
        } else {
            // A cantilever's deflection is stored without sign; other spans keep theirs.
            if (t->es_vuelo) {
                f = std::fabs(f);
                scu = std::fabs(scu);
            }
            // This has to come before the assignment, since it compares the stored values with the
            // new ones. It only reports: a stored 0.012 against f = 2.5, that is 0.025, differs by
            // 0.013 and gives a warning, and the new value is stored all the same.
            if (comparar_flechas) {
                if (std::fabs(t->flecha - f / 100) > 0.01)
                    aviso_interno("ERROR: Tramo %d, Flechas distintas, flecha1->%.5f, flecha2->%.5f", FALSO, (int)ind,
                                  t->flecha, f / 100);
                if (std::fabs(t->flechaSCU - scu / 100) > 0.01)
                    aviso_interno("ERROR: Tramo %d, Flechas SCU distintas, flecha1SCU->%.5f, flecha2SCU->%.5f", FALSO,
                                  (int)ind, t->flechaSCU, scu / 100);
            }
            t->flecha = f / 100;
            t->flechaSCU = scu / 100;
        }
    }
    // The mark is set even when deflections were not requested or had no data. A later call that
    // asks for them does nothing until calculado is cleared.
    t->calculado = CIERTO;
}
