// p_objeto.cpp - the set of frame objects of an elevation (see p_objeto.h).
#include "p_objeto.h"

#include <cfloat>
#include <cmath>
#include <vector>

#include "defmath.h"
#include "nudbro.h"
#include "nudpil.h"
#include "p_armado.h"
#include "p_viga.h"
#include "portdef.h"
#include "portico.h"
#include "rectng.h"
#include "tramo.h"
#include "veassert.h"
#include "vigtramo.h"
#include "vplan_primitivas.h"

// Builds, rebuilds, queries and draws the beams, columns and trimmers of one elevation. obj_Crear
// puts a plain outline for each normal span into zona, then makes the node objects from the
// extents of those outlines; obj_CreaTramos later swaps the outlines for span objects. vigas and
// tramos are both indexed by span, while pilares and brochales hold only the nodes that got an
// object. Changes to the set end in obj_CalculaLimites, because the lookup by abscissa, the free
// interval and the drawing all test against limites first.
#define MODULO_FUENTE "p_objeto (PORTICO)"

// Stored in vigas in place of a slot, so that entry i still belongs to span i when that span has
// no outline.
#define OBJ_SIN_VIGA UINT32_MAX   // a span that got no beam object

/* ---------------------------------------------------------------- life cycle */

// Nodes: column and trimmer objects between the beams' top and bottom (the
// zone holds the beams' outlines only when this runs).
static void crea_nudos(objetos_portico_t *o)
{
    const struct portico *portico = o->portico;
    double ox = 0., oy = 0., ex = 0., ey = 0.;
    // oy and ey come out as the bottom and top of all the beams together, so every column gets the
    // same vertical range, whatever the depth of the spans beside it.
    rec_GetLimites(Zona2D_GetLimites(o->zona), &ox, &oy, &ex, &ey);
    for (uint16_t k = 0; k < portico->numNudos; k++) {
        const int32_t tipo = portico->nudo[k].tipoNudo;
        if (tipo == NUD_PILAR) {
            nudo_pilar_t *p = nudpil_Crea(o, k, ey, oy);
            // A node whose object could not be made is left out, so a position in pilares or
            // brochales is not a node index; nudpil_GetIndNudo and nudbro_GetIndNudo give that.
            if (p != NULL) arr_AnyadirPuntero(o->pilares, p);
        } else if (tipo == NUD_BROCHAL) {
            nudo_brochal_t *b = nudbro_Crea(o, k);
            if (b != NULL) arr_AnyadirPuntero(o->brochales, b);
        } else {
            ERROR_INTERNO();
        }
    }
}

// Frees the node objects with their polygons in the zones.
static void libera_nudos(objetos_portico_t *o, BOOL de_las_zonas)
{
    for (uint32_t i = 0; i < arr_GetNumElementos(o->pilares); i++) {
        nudo_pilar_t *n = static_cast<nudo_pilar_t *>(arr_GetPuntero(o->pilares, i));
        if (n == NULL) continue;
        // The polygon slots are read from the node object, so they must be cleared from the zone
        // before the object is freed.
        if (de_las_zonas && n->ind_poligono != NUDPIL_SIN_POLIGONO) Zona2D_BorraPoligono(o->zona, n->ind_poligono);
        // A column that changes section has a second polygon for its upper part, with a slot of
        // its own.
        if (de_las_zonas && n->cambia_seccion && n->ind_poligono_sup != NUDPIL_SIN_POLIGONO)
            Zona2D_BorraPoligono(o->zona, n->ind_poligono_sup);
        nudpil_Libera(n);
    }
    for (uint32_t i = 0; i < arr_GetNumElementos(o->brochales); i++) {
        nudo_brochal_t *b = static_cast<nudo_brochal_t *>(arr_GetPuntero(o->brochales, i));
        if (b == NULL) continue;
        // A trimmer with only an axis has no polygons to remove; the others have one in zona and
        // one in zona_brochales.
        if (de_las_zonas && !b->es_fantasma) {
            Zona2D_BorraPoligono(o->zona, b->ind_poligono);
            Zona2D_BorraPoligono(o->zona_brochales, b->ind_poligono_brochal);
        }
        nudbro_Libera(b);
    }
    // The arrays are emptied but kept, so crea_nudos can fill them again in obj_RehaceNudos.
    arr_ReducirPunteros(o->pilares, 0, NULL);
    arr_ReducirPunteros(o->brochales, 0, NULL);
}

objetos_portico_t *obj_Crear(const struct portico *portico, const array_t *vertices, int32_t div_escala,
                             const opc_portico_t *opciones)
{
    ASERTO_PUNTERO(portico);
    if (portico == NULL) return NULL;
    objetos_portico_t *o = new objetos_portico_t{};
    o->portico = portico;
    o->opciones = opciones;
    // obj_ReferenciaNudo divides by this value, so a zero or negative scale becomes 1.
    o->div_escala = div_escala > 0 ? div_escala : 1;
    o->vertices = vertices != NULL ? arr_Copiar(vertices) : arr_Crear(0, elem_PUNTO2D, 0);
    o->limites = lim_crea();
    o->vigas = arr_Crear(0, elem_U_LONG, 0);
    o->pilares = arr_Crear(0, elem_PUNTERO, 0);
    o->brochales = arr_Crear(0, elem_PUNTERO, 0);
    o->zona = Zona2D_Crea(0);
    o->zona_brochales = Zona2D_Crea(0);
    o->zona_cotas = Zona2D_Crea(0);
    o->tramos = arr_Crear(0, elem_PUNTERO, 0);

    // Beams: the outline between the top and the bottom face of each span.
    tablavigas_t *tabla = vertices != NULL ? arm_CreaTablaVigas(portico, vertices, div_escala) : NULL;
    uint32_t num_vigas = 0;
    for (uint16_t i = 0; tabla != NULL && i < vig_num_tramos_portico(portico); i++) {
        const struct tramo *t = vig_tramo_portico(portico, i);
        if (t == NULL || t->tipoViga != VIG_TNORMAL) {
            ERROR_INTERNO();
            // The placeholder keeps the later entries lined up with their spans.
            arr_AnyadirULong(o->vigas, OBJ_SIN_VIGA);
            continue;
        }
        const tablavigas_t &e = tabla[i];
        // The corners run top left, bottom left, bottom right, top right. The depth is measured
        // down from the top face at each end, so y0 = 300 with alto0 = 50 puts the left bottom
        // corner at 250, and a span may have different depths at its two ends.
        Plg2D *plg = Plg2D_Crea();
        Plg2D_AnyadePunto(plg, e.x0, e.y0);
        Plg2D_AnyadePunto(plg, e.x0, e.y0 - e.alto0);
        Plg2D_AnyadePunto(plg, e.x1, e.y1 - e.alto1);
        Plg2D_AnyadePunto(plg, e.x1, e.y1);
        arr_AnyadirULong(o->vigas, Zona2D_AnyadePoligono(o->zona, plg));
        num_vigas++;
    }
    arm_LiberaTablaVigas(tabla);
    ASERTO(num_vigas > 0);

    // The nodes take their top and bottom from the extents of zona, which mean nothing until at
    // least one beam outline is in it.
    if (num_vigas > 0) crea_nudos(o);
    obj_CalculaLimites(o);
    return o;
}

void obj_Destruir(objetos_portico_t *o)
{
    ASERTO_PUNTERO(o);
    if (o == NULL) return;
    for (uint32_t i = 0; i < arr_GetNumElementos(o->tramos); i++) {
        tramo_dib_t *t = static_cast<tramo_dib_t *>(arr_GetPuntero(o->tramos, i));
        if (t != NULL) trn_Destruir(t);
    }
    arr_DestruirPunteros(o->tramos, NULL);
    // FALSO, because the zones are freed whole further down and there is no need to take the node
    // polygons out one by one.
    libera_nudos(o, FALSO);
    arr_DestruirPunteros(o->pilares, NULL);
    arr_DestruirPunteros(o->brochales, NULL);
    arr_Destruir(o->vigas);
    arr_Destruir(o->vertices);
    Zona2D_Libera(o->zona);
    Zona2D_Libera(o->zona_brochales);
    Zona2D_Libera(o->zona_cotas);
    lim_libera(o->limites);
    delete o;
}

// Takes an untyped array element, so that obj_CalculaLimites and bordes_pilar can pass what
// arr_GetPuntero returns; limites_brochal does the same for trimmers.
static const struct limites_t *limites_pilar(const void *p)
{
    return nudpil_GetLimites(static_cast<const nudo_pilar_t *>(p));
}

static const struct limites_t *limites_brochal(const void *b)
{
    return nudbro_GetLimites(static_cast<const nudo_brochal_t *>(b));
}

// x and y are written only when the answer is CIERTO and must not be NULL; tramo may be.
BOOL obj_ReferenciaNudo(const objetos_portico_t *o, uint16_t ind_nudo, double *x, double *y, uint16_t *tramo)
{
    ASERTO_PUNTERO(o);
    if (o == NULL || o->portico == NULL || ind_nudo >= o->portico->numNudos) return FALSO;
    const uint16_t n = vig_num_tramos_portico(o->portico), v = o->portico->nudo[ind_nudo].vertice;
    ASERTO(n > 0 && v <= n && arr_GetNumElementos(o->vertices) > n);
    // n spans need n + 1 points, and a node's vertex may be n itself, the end of the last span.
    if (n == 0 || v > n || arr_GetNumElementos(o->vertices) <= n) return FALSO;
    // With 3 spans, vertex 1 gives span 1 and its origin offset, while vertex 3 gives span 2 and
    // its end offset, since no span starts there.
    const uint16_t t = v < n ? v : (uint16_t)(n - 1);
    const struct tramo *tr = vig_tramo_portico(o->portico, t);
    if (tr == NULL) return FALSO;
    const struct despl_t &desp = v < n ? tr->despOrigen : tr->despExtremo;
    double xv, yv;
    arr_GetPunto2D(o->vertices, v, &xv, &yv);
    *x = xv + desp.dl / o->div_escala;
    *y = yv + desp.dz / o->div_escala;
    if (tramo != NULL) *tramo = t;
    return CIERTO;
}

void obj_CalculaLimites(objetos_portico_t *o)
{
    ASERTO_PUNTERO(o);
    if (o == NULL) return;
    // Starting from empty lets the extents shrink as well as grow when an object has been replaced
    // or removed.
    rec_Vacia(o->limites);
    for (Zona2D *z : {o->zona, o->zona_cotas, o->zona_brochales})
        if (Zona2D_GetNumPoligonos(z) > 0) rec_AmpliaConRectangulo(o->limites, Zona2D_GetLimites(z));
    // The node objects keep their own outlines; they widen the set too.
    for (uint32_t i = 0; i < arr_GetNumElementos(o->pilares); i++) {
        const struct limites_t *l = limites_pilar(arr_GetPuntero(o->pilares, i));
        if (l != NULL && rec_Inicializado(l)) rec_AmpliaConRectangulo(o->limites, l);
    }
    for (uint32_t i = 0; i < arr_GetNumElementos(o->brochales); i++) {
        const struct limites_t *l = limites_brochal(arr_GetPuntero(o->brochales, i));
        if (l != NULL && rec_Inicializado(l)) rec_AmpliaConRectangulo(o->limites, l);
    }
}

void obj_CreaTramos(objetos_portico_t *o, const struct dib_bandas_t *bandas)
{
    ASERTO_PUNTERO(o);
    ASERTO_PUNTERO(bandas);
    if (o == NULL || bandas == NULL) return;
    ASERTO(arr_GetNumElementos(o->tramos) == 0);
    // Runs once for a set: a second pass would append a second series of entries and break the
    // match between tramos and vigas. Later changes to one span go through obj_RehaceViga.
    if (arr_GetNumElementos(o->tramos) > 0) return;
    for (uint32_t i = 0; i < arr_GetNumElementos(o->vigas); i++) {
        const uint32_t slot = arr_GetULong(o->vigas, i);
        if (slot == OBJ_SIN_VIGA) {
            // The NULL keeps tramos in step with vigas; obj_GetTramo hands it on to the caller.
            arr_AnyadirPuntero(o->tramos, NULL);
            continue;
        }
        // The plain outline goes first, so that zona does not hold both it and the outline of the
        // span object for the same beam.
        Zona2D_BorraPoligono(o->zona, slot);
        tramo_dib_t *t = trn_Crear(o, bandas, static_cast<uint16_t>(i));
        // The slot just cleared is overwritten even when trn_Crear fails, so obj_GetViga cannot go
        // on to use a slot whose polygon is gone.
        arr_SetULong(o->vigas, i, t != NULL ? t->ind_poligono : OBJ_SIN_VIGA);
        arr_AnyadirPuntero(o->tramos, t);
    }
    obj_CalculaLimites(o);
}

// Node objects are left as they were. If the new section moves the top or bottom of the beams, the
// columns keep the old range until obj_RehaceNudos is called.
BOOL obj_RehaceViga(objetos_portico_t *o, const struct dib_bandas_t *bandas, uint32_t i)
{
    ASERTO(o != NULL && bandas != NULL && i < arr_GetNumElementos(o->tramos));
    // Before obj_CreaTramos the tramos array is empty, so any i is refused here.
    if (o == NULL || bandas == NULL || i >= arr_GetNumElementos(o->tramos)) return FALSO;
    tramo_dib_t *viejo = static_cast<tramo_dib_t *>(arr_GetPuntero(o->tramos, i));
    if (viejo != NULL) trn_Destruir(viejo);
    tramo_dib_t *t = trn_Crear(o, bandas, static_cast<uint16_t>(i));
    // A failed rebuild stores NULL over the freed object, so no entry is left pointing at it.
    arr_SetPuntero(o->tramos, i, t);
    arr_SetULong(o->vigas, i, t != NULL ? t->ind_poligono : OBJ_SIN_VIGA);
    obj_CalculaLimites(o);
    return t != NULL;
}

void obj_RehaceNudos(objetos_portico_t *o)
{
    ASERTO_PUNTERO(o);
    if (o == NULL) return;
    // CIERTO matters here: crea_nudos reads the extents of zona as the beams' top and bottom, and
    // old node outlines still in the zone would be counted in that range.
    libera_nudos(o, CIERTO);
    if (arr_GetNumElementos(o->vigas) > 0) crea_nudos(o);
    obj_CalculaLimites(o);
}

/* ---------------------------------------------------------------- access */

struct tramo_dib_t *obj_GetTramo(const objetos_portico_t *o, uint32_t i)
{
    // Stays silent on a bad index or before obj_CreaTramos, because obj_Dibuja uses a NULL answer
    // to fall back to the plain outline.
    if (o == NULL || i >= arr_GetNumElementos(o->tramos)) return NULL;
    return static_cast<tramo_dib_t *>(arr_GetPuntero(o->tramos, i));
}

// The zone still belongs to the set and lives until obj_Destruir; the same holds for the other two
// zones.
Zona2D *obj_GetZona(const objetos_portico_t *o)
{
    ASERTO_PUNTERO(o);
    return o != NULL ? o->zona : NULL;
}

// Searches by the index each span object reports, not by its position in tramos, and skips the
// NULL entries. Before obj_CreaTramos it finds nothing and the assertion fires.
struct tramo_dib_t *obj_BuscaViga(const objetos_portico_t *o, uint16_t ind_tramo)
{
    ASERTO_PUNTERO(o);
    tramo_dib_t *encontrado = NULL;
    for (uint32_t i = 0; o != NULL && i < arr_GetNumElementos(o->tramos) && encontrado == NULL; i++) {
        tramo_dib_t *t = static_cast<tramo_dib_t *>(arr_GetPuntero(o->tramos, i));
        if (t != NULL && trn_GetIndPort(t) == ind_tramo) encontrado = t;
    }
    const BOOL existe_viga = encontrado != NULL;
    ASERTO(existe_viga);
    return encontrado;
}

Zona2D *obj_GetZonaBrochales(const objetos_portico_t *o)
{
    ASERTO_PUNTERO(o);
    return o != NULL ? o->zona_brochales : NULL;
}

const struct portico *obj_GetPortico(const objetos_portico_t *o)
{
    ASERTO_PUNTERO(o);
    return o != NULL ? o->portico : NULL;
}

Zona2D *obj_GetZonaCotas(const objetos_portico_t *o)
{
    ASERTO_PUNTERO(o);
    return o != NULL ? o->zona_cotas : NULL;
}

// Counts spans, including those marked OBJ_SIN_VIGA, so a loop up to this number must expect NULL
// from obj_GetViga.
uint32_t obj_GetNumVigas(const objetos_portico_t *o)
{
    ASERTO_PUNTERO(o);
    return o != NULL ? arr_GetNumElementos(o->vigas) : 0;
}

// This is the set's own record, which obj_CalculaLimites rewrites in place, so a pointer kept by
// the caller shows later changes.
const struct limites_t *obj_GetLimites(const objetos_portico_t *o)
{
    ASERTO_PUNTERO(o);
    return o != NULL ? o->limites : NULL;
}

Plg2D *obj_GetViga(const objetos_portico_t *o, uint32_t i)
{
    if (o == NULL || i >= arr_GetNumElementos(o->vigas)) return NULL;
    const uint32_t slot = arr_GetULong(o->vigas, i);
    return slot != OBJ_SIN_VIGA ? Zona2D_GetPoligono(o->zona, slot) : NULL;
}

/* ---------------------------------------------------------------- queries */

int32_t obj_VigaEnX(objetos_portico_t *o, double x)
{
    ASERTO_PUNTERO(o);
    if (o == NULL || !rec_Inicializado(o->limites) || !rec_ClipX(o->limites, x)) return -1;
    // The largest value stands for having no beam on the left, so an x before the first beam, as
    // on an end column, picks that first beam.
    double dist_izq = DBL_MAX;
    int32_t anterior = -1;
    for (uint32_t i = 0; i < obj_GetNumVigas(o); i++) {
        Plg2D *plg = obj_GetViga(o, i);
        if (plg == NULL) continue;
        double ox, oy, ex, ey;
        rec_GetLimites(Plg2D_GetLimites(plg), &ox, &oy, &ex, &ey);
        if (ES_MAYOR_IGUAL(x, ox) && ES_MENOR_IGUAL(x, ex)) return static_cast<int32_t>(i);
        if (ES_MENOR(x, ox)) {   // in the gap before this beam: the nearer one, the left one half-way
            // With beams at 0..100 and 120..200, x = 115 is 5 from the right one and 15 from the
            // left one, giving beam 1; x = 110 is 10 from both, and the strict comparison gives
            // beam 0.
            if (ox - x < dist_izq) return static_cast<int32_t>(i);
            ASERTO(anterior >= 0);
            return anterior;
        }
        dist_izq = x - ex;
        ASERTO(dist_izq > 0.0);
        anterior = static_cast<int32_t>(i);
    }
    // Right of the last beam but inside the set (on the end column's outer
    // part): the last beam is the nearest.
    if (anterior >= 0) return anterior;
    ERROR_INTERNO();
    return -1;
}

// Adds to whatever nudos already holds; the caller empties it if needed.
void obj_PilaresApeados(const objetos_portico_t *o, array_t *nudos)
{
    ASERTO_PUNTERO(o);
    ASERTO_PUNTERO(nudos);
    if (o == NULL || nudos == NULL) return;
    for (uint32_t i = 0; i < arr_GetNumElementos(o->pilares); i++) {
        const auto *p = static_cast<const nudo_pilar_t *>(arr_GetPuntero(o->pilares, i));
        if (nudpil_EsApeado(p)) arr_AnyadirUShort(nudos, nudpil_GetIndNudo(p));
    }
}

// A trimmer's edges: its axis on both sides when it has one.
static BOOL bordes_brochal(const void *b, double *xmin, double *xmax)
{
    const auto *br = static_cast<const nudo_brochal_t *>(b);
    // Both edges equal the axis, so obj_CoordenadaApoyo gives the same abscissa in every mode.
    if (nudbro_EsFantasma(br)) {
        *xmin = *xmax = nudbro_XFantasma(br);
        return CIERTO;
    }
    const struct limites_t *l = limites_brochal(b);
    if (l == NULL || !rec_Inicializado(l)) return FALSO;
    double oy, ey;
    rec_GetLimites(l, xmin, &oy, xmax, &ey);
    return CIERTO;
}

// FALSO means the column has no extents; xmin and xmax are then left unset and the callers skip
// it.
static BOOL bordes_pilar(const void *p, double *xmin, double *xmax)
{
    const struct limites_t *l = limites_pilar(p);
    if (l == NULL || !rec_Inicializado(l)) return FALSO;
    double oy, ey;
    rec_GetLimites(l, xmin, &oy, xmax, &ey);
    return CIERTO;
}

void obj_ExtremosApoyos(const array_t *pilares, const array_t *brochales, int32_t *pil_izq, int32_t *pil_der,
                        int32_t *bro_izq, int32_t *bro_der)
{
    ASERTO_PUNTERO(pil_izq);
    ASERTO_PUNTERO(pil_der);
    ASERTO_PUNTERO(bro_izq);
    ASERTO_PUNTERO(bro_der);
    if (pil_izq == NULL || pil_der == NULL || bro_izq == NULL || bro_der == NULL) return;
    *pil_izq = *pil_der = *bro_izq = *bro_der = -1;
    const uint32_t np = pilares != NULL ? arr_GetNumElementos(pilares) : 0;
    const uint32_t nb = brochales != NULL ? arr_GetNumElementos(brochales) : 0;
    double a, b;
    // Only the first and last element of each array are looked at, which relies on both being in
    // node order from left to right.
    BOOL hay_p = np > 0 && bordes_pilar(arr_GetPuntero(pilares, 0), &a, &b);
    double ref_p = hay_p ? a : 0.;
    BOOL hay_b = nb > 0 && bordes_brochal(arr_GetPuntero(brochales, 0), &a, &b);
    double ref_b = hay_b ? a : 0.;
    // At one abscissa the trimmer closes the frame on the left.
    if (hay_b && (!hay_p || ES_MAYOR_IGUAL(ref_p, ref_b))) *bro_izq = 0;
    else if (hay_p) *pil_izq = 0;

    hay_p = np > 0 && bordes_pilar(arr_GetPuntero(pilares, np - 1), &a, &b);
    ref_p = hay_p ? b : 0.;
    hay_b = nb > 0 && bordes_brochal(arr_GetPuntero(brochales, nb - 1), &a, &b);
    ref_b = hay_b ? b : 0.;
    // The column must reach strictly further right to win, so at equal abscissas the trimmer
    // closes this side too. Column edge 530 against trimmer edge 530 sets bro_der and leaves
    // pil_der at -1.
    if (hay_p && (!hay_b || ES_MAYOR(ref_p, ref_b))) *pil_der = static_cast<int32_t>(np - 1);
    else if (hay_b) *bro_der = static_cast<int32_t>(nb - 1);
}

// izquierda says that the support lies left of the point. For a support at 100..130 the face is
// 130 on the left and 100 on the right, and the axis is 115; the end mode gives 100 at the frame's
// left end, 130 at its right end and 115 elsewhere.
double obj_CoordenadaApoyo(double xmin, double xmax, BOOL es_extremo, BOOL izquierda, int16_t modo)
{
    switch (modo) {
    case OBJ_APOYO_CARA: return izquierda ? xmax : xmin;
    case OBJ_APOYO_EJE: return (xmin + xmax) / 2.;
    case OBJ_APOYO_EXTREMO:
        if (es_extremo) return izquierda ? xmin : xmax;
        return (xmin + xmax) / 2.;
    default: ERROR_INTERNO(); return 0.;
    }
}

// Whether node k of the frame is the origin or end node of a span.
static BOOL es_nudo_extremo_tramo(const struct portico *portico, uint16_t k)
{
    if (portico == NULL || k >= portico->numNudos) return FALSO;
    const struct nudo &n = portico->nudo[k];
    // A node displaced along the frame from its vertex (dl not zero) lies within a span and does
    // not count as one of its ends.
    return (BOOL)(n.vertice <= vig_num_tramos_portico(portico) && ES_CERO(n.dl));
}

// Lets limites_apoyos serve columns and trimmers alike; on FALSO the two edges are not to be read.
typedef BOOL (*bordes_t)(const void *apoyo, double *xmin, double *xmax);

// The two scans over one kind of support: the faces left of x raise xizq,
// those right of it lower xder; x inside a support gives FALSO.
static BOOL limites_apoyos(const array_t *apoyos, const BOOL *es_apoyo, bordes_t bordes, double x, double *xizq,
                           double *xder, int16_t modo, int32_t ind_izq, int32_t ind_der)
{
    *xizq = -DBL_MAX;
    *xder = DBL_MAX;
    const uint32_t n = arr_GetNumElementos(apoyos);
    // First support for the second scan: those before it have been passed on the left or skipped.
    uint32_t inicio = 0;
    for (uint32_t i = 0; i < n; i++) {
        double a, b;
        if (!es_apoyo[i] || !bordes(arr_GetPuntero(apoyos, i), &a, &b)) {
            inicio = i;
            continue;
        }
        // The frame's end support is recognised by its index; -1, for an end closed by the other
        // kind, matches no i.
        const double c = obj_CoordenadaApoyo(a, b, (BOOL)(static_cast<int32_t>(i) == ind_izq), CIERTO, modo);
        // In face mode with supports at 0..30 and 500..530, x = 200 passes the first (xizq = 30)
        // and stops at the second, which then gives xder = 500.
        if (ES_MAYOR_IGUAL(x, c)) {
            if (c > *xizq) *xizq = c;
            inicio = i + 1;
        } else if (ES_MENOR(a, x)) {
            // With the same supports, x = 510 is short of the face at 530 but beyond the edge at
            // 500. In axis mode only the near half is refused: in 0..30, x = 10 fails, while x =
            // 20 is past the axis and gets xizq = 15.
            return FALSO;   // inside the support
        } else {
            inicio = i;
            break;
        }
    }
    for (uint32_t i = inicio; i < n; i++) {
        double a, b;
        if (!es_apoyo[i] || !bordes(arr_GetPuntero(apoyos, i), &a, &b)) continue;
        // Here the support lies right of x, hence izquierda is FALSO and the face is its left
        // edge.
        const double c = obj_CoordenadaApoyo(a, b, (BOOL)(static_cast<int32_t>(i) == ind_der), FALSO, modo);
        if (ES_MAYOR_IGUAL(c, x)) {
            if (c < *xder) *xder = c;
        } else if (ES_MAYOR(b, x)) {
            return FALSO;
        }
    }
    ASERTO(*xizq < *xder);
    return CIERTO;
}

BOOL obj_LimitesPilares(const objetos_portico_t *o, double x, double *xizq, double *xder, int16_t modo,
                        int32_t ind_izq, int32_t ind_der)
{
    ASERTO_PUNTERO(o);
    ASERTO_PUNTERO(xizq);
    ASERTO_PUNTERO(xder);
    if (o == NULL || xizq == NULL || xder == NULL) return FALSO;
    const uint32_t n = arr_GetNumElementos(o->pilares);
    std::vector<BOOL> es_apoyo(n, FALSO);
    for (uint32_t i = 0; i < n; i++) {
        const auto *p = static_cast<const nudo_pilar_t *>(arr_GetPuntero(o->pilares, i));
        // Only columns at span ends bound the interval. One within a span is expected to stand on
        // the beam, which the assertion checks, and is passed over.
        if (es_nudo_extremo_tramo(o->portico, nudpil_GetIndNudo(p))) es_apoyo[i] = CIERTO;
        else ASERTO(nudpil_EsApeado(p));
    }
    return limites_apoyos(o->pilares, es_apoyo.data(), bordes_pilar, x, xizq, xder, modo, ind_izq, ind_der);
}

BOOL obj_LimitesBrochales(const objetos_portico_t *o, double x, double *xizq, double *xder, int16_t modo,
                          int32_t ind_izq, int32_t ind_der)
{
    ASERTO_PUNTERO(o);
    ASERTO_PUNTERO(xizq);
    ASERTO_PUNTERO(xder);
    if (o == NULL || xizq == NULL || xder == NULL) return FALSO;
    const uint32_t n = arr_GetNumElementos(o->brochales);
    std::vector<BOOL> es_apoyo(n, FALSO);
    for (uint32_t i = 0; i < n; i++) {
        const auto *b = static_cast<const nudo_brochal_t *>(arr_GetPuntero(o->brochales, i));
        // Trimmers within a span are passed over too, with no check on them.
        es_apoyo[i] = es_nudo_extremo_tramo(o->portico, nudbro_GetIndNudo(b));
    }
    return limites_apoyos(o->brochales, es_apoyo.data(), bordes_brochal, x, xizq, xder, modo, ind_izq, ind_der);
}

BOOL obj_LimitesApoyos(objetos_portico_t *o, double x, double *xizq, double *xder, int16_t modo_pilares,
                       int16_t modo_brochales)
{
    ASERTO_PUNTERO(o);
    ASERTO_PUNTERO(xizq);
    ASERTO_PUNTERO(xder);
    if (o == NULL || xizq == NULL || xder == NULL) return FALSO;
    *xizq = -DBL_MAX;
    *xder = DBL_MAX;
    // Fewer than two supports (no nodes, a cantilever) leave one side or both open.
    if (arr_GetNumElementos(o->pilares) + arr_GetNumElementos(o->brochales) == 0) return CIERTO;
    // Outside the set there is nothing to bound x, so the answer is CIERTO with the interval still
    // open on both sides.
    if (!rec_Inicializado(o->limites) || !rec_ClipX(o->limites, x)) return CIERTO;
    int32_t pi, pd, bi, bd;
    obj_ExtremosApoyos(o->pilares, o->brochales, &pi, &pd, &bi, &bd);
    double pizq, pder, bizq, bder;
    // If x is inside a column or a trimmer, the caller's xizq and xder stay at the open values set
    // above.
    if (!obj_LimitesPilares(o, x, &pizq, &pder, modo_pilares, pi, pd)) return FALSO;
    // Each kind gives its own interval and the tighter bound wins on each side: columns at 30..500
    // with a trimmer face at 200 on the left give 200..500. A kind with no supports answers the
    // open interval and so changes nothing.
    if (!obj_LimitesBrochales(o, x, &bizq, &bder, modo_brochales, bi, bd)) return FALSO;
    *xizq = std::fmax(pizq, bizq);
    *xder = std::fmin(pder, bder);
    return CIERTO;
}

/* ---------------------------------------------------------------- drawing */

static void linea_salida(void *s, double x1, double y1, double x2, double y2)
{
    vplan_linea(static_cast<vplan_salida_t *>(s), x1, y1, x2, y2);
}

void obj_Dibuja(objetos_portico_t *o, const struct limites_t *clip, vplan_salida_t *salida)
{
    ASERTO_PUNTERO(o);
    if (o == NULL || salida == NULL || !rec_Inicializado(o->limites)) return;
    // A NULL clip means draw everything; otherwise the whole set is dropped at once when it lies
    // outside.
    if (clip != NULL && !rec_SeSolapan(clip, o->limites)) return;
    // The layer is set before any object is drawn, as the plain outlines do not choose one
    // themselves.
    if (o->opciones != NULL) dcpcapa_activa_capa(salida, const_cast<opcCapa_t *>(&o->opciones->capas[3]));
    for (uint32_t i = 0; i < arr_GetNumElementos(o->vigas); i++) {
        // A span has either its drawing object or, before obj_CreaTramos, its plain outline. Spans
        // with neither draw nothing.
        tramo_dib_t *t = obj_GetTramo(o, i);
        if (t != NULL) {
            trn_Dibujar(t, clip, salida);
            continue;
        }
        Plg2D *plg = obj_GetViga(o, i);
        if (plg != NULL && (clip == NULL || rec_SeSolapan(clip, Plg2D_GetLimites(plg))))
            Plg2D_Dibuja(salida, plg, linea_salida);
    }
    for (uint32_t i = 0; i < arr_GetNumElementos(o->pilares); i++)
        nudpil_Dibuja(static_cast<const nudo_pilar_t *>(arr_GetPuntero(o->pilares, i)), clip, salida);
    for (uint32_t i = 0; i < arr_GetNumElementos(o->brochales); i++)
        nudbro_Dibuja(static_cast<const nudo_brochal_t *>(arr_GetPuntero(o->brochales, i)), clip, salida);
}
