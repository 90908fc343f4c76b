// fgeom.cpp - shear-wall types and used walls of the main job file.
#define MODULO_FUENTE "fgeom (ENTPIL2)"

#include "fgeom.h"

#include <algorithm>

#include "armado2d.h"
#include "cpant.h"
#include "cotpant.h"
#include "entpil.h"
#include "fobrain.h"
#include "geoobra.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkspy.h"
#include "velkstr.h"

// Smallest stored used wall: type, name, point, two chars, three doubles,
// label count.
#define BYTES_MIN_USADA 34u

// ---------------------------------------------------------------- writing

static void graba_calc(FILE *f, const calc_pantalla_t *c, uint16_t n)
{
    // The order and width of these writes are the file format, and lee_calc mirrors them one for
    // one; a change here needs the same change there and a way to tell old files apart.
    bin_graba_ushort(c->valor, f);
    bin_graba_ushort(c->numVertices, f);
    for (uint16_t v = 0; v < c->numVertices; v++) {
        const vertice_pant_t *vp = &c->verticePant[v];
        bin_graba_double(vp->x, f);
        bin_graba_double(vp->y, f);
        bin_graba_ulong(vp->valor, f);
        bin_graba_s_n(vp->comun, f);
        bin_graba_s_n(vp->marca, f);
    }
    bin_graba_ushort(c->numSegmentos, f);
    for (uint16_t s = 0; s < c->numSegmentos; s++) {
        const segmento_pant_t *sp = &c->segmentoPant[s];
        bin_graba_ushort(sp->valor_1, f);
        bin_graba_ushort(sp->valor_2, f);
        bin_graba_ushort(sp->numNudoInter, f);
        for (uint16_t k = 0; k < sp->numNudoInter; k++) bin_graba_ulong(sp->nudoInter[k], f);
    }
    // There is one pair more than there are floors: a wall of 3 floors writes 4 pairs, k from 0 to
    // 3.
    for (uint16_t k = 0; k <= n; k++) {
        bin_graba_ulong(c->parteDePlanta[k], f);
        bin_graba_ulong(c->primerNudoDePlanta[k], f);
    }
    for (uint16_t k = 0; k < n; k++) {
        const aristas_planta_t *ap = &c->aristasDePlanta[k];
        bin_graba_ushort(ap->valor, f);
        for (uint16_t v = 0; v < c->numVertices; v++) {
            const arista_pant_t *a = &ap->arista[v];
            // The count is written for every vertex, but the pairs follow only for an 'S' vertex.
            // The reader decides by the same comun, so the vertices must come before the floors in
            // the file.
            bin_graba_ushort(a->num, f);
            if (c->verticePant[v].comun != 'S') {
                ASERTO(a->nudoInter == NULL && a->parteInter == NULL);
                continue;
            }
            for (uint16_t i = 0; i < a->num; i++) {
                bin_graba_ulong(a->nudoInter[i], f);
                bin_graba_ulong(a->parteInter[i], f);
            }
        }
    }
}

void fgeo_graba(FILE *f, obra_t *obra)
{
    // Saving goes through the same steps as fgeo_lee: the types first, then the used walls, which
    // refer to the types by index.
    geoObra_t *go = obra->pantallas;
    ASERTO(go->numGeoTipo > 0 || go->numGeoUsadas == 0);
    bin_graba_ushort(go->numGeoTipo, f);
    for (uint16_t t = 0; t < go->numGeoTipo; t++) cotpant_graba_cotas(&go->geoTipo[t], f);
    bin_graba_ushort(go->numGeoUsadas, f);
    for (uint16_t i = 0; i < go->numGeoUsadas; i++) {
        geoUsada_t *g = &go->geoUsada[i];
        pantUsada_t *u = &g->pantUsada;
        const pantalla_t *pt = geo_pantalla_usada(go, i);
        const geo_t *tipo = g->geoTipo < go->numGeoTipo ? &go->geoTipo[g->geoTipo] : NULL;
        // The floor count is not stored with the used wall. The reader takes it from the wall's
        // type, so what is written per floor has to agree with that type's numPlantas.
        uint16_t n = pt != NULL ? pt->numPlantas : 0;
        // Saving clears this mark in the job in memory; it is not part of the file.
        g->marca = 0;
        bin_graba_ushort(g->geoTipo, f);
        bin_graba_cadena(u->ref != NULL ? u->ref : "", f);
        bin_graba_ushort(u->punto, f);
        bin_graba_char(u->cimentacion_o_apeo, f);
        bin_graba_char(u->caracter_2, f);
        bin_graba_double(u->giro, f);
        bin_graba_double(u->desplazamiento_x, f);
        bin_graba_double(u->desplazamiento_y, f);
        ASERTO((u->calc != NULL) == (obra->calculada != 0));
        if (obra->calculada && u->calc != NULL) graba_calc(f, u->calc, n);
        ASERTO((u->result != NULL) == (obra->con_resultados != 0));
        if (obra->con_resultados && u->result != NULL && tipo != NULL) {
            for (uint16_t k = 0; k < n; k++)
                for (uint16_t s = 0; s < tipo->SegBase.numero; s++) {
                    // Position s of a floor's list belongs to leg s of the type. A leg without a
                    // record gets an empty one, made and freed on the spot, because the reader
                    // expects exactly floors times legs records: 3 floors and 2 legs make 6.
                    array_t *a = u->result->planta[k];
                    const armado2d_t *ar = a != NULL && s < arr_GetNumElementos(a) ? (const armado2d_t *)arr_GetPuntero(a, s) : NULL;
                    ASERTO_PUNTERO(ar);
                    armado2d_t *vacio = ar == NULL ? armado2d_Crea() : NULL;
                    armado2d_Graba(f, ar != NULL ? ar : vacio);
                    if (vacio != NULL) armado2d_Libera(vacio);
                }
        }
        ASERTO((u->desplRotulos != NULL) == (u->numDesplRotulos != 0));
        // The count written is 0 when the array is missing, so it agrees with the number of
        // sextets that follow.
        uint16_t nd = u->desplRotulos != NULL ? u->numDesplRotulos : 0;
        bin_graba_ushort(nd, f);
        for (uint16_t k = 0; k < nd; k++)
            for (double d : u->desplRotulos[k]) bin_graba_double(d, f);
    }
}

// ---------------------------------------------------------------- reading

// A count read from the file is checked against the bytes the file still
// holds before its list is allocated.  Counts up to this many elements
// cannot ask for much memory and skip that look at the file (two system
// calls each, and there is one count a floor of every wall): a file cut
// short is refused by the reads themselves.
#define POCOS 16u

// Used before an allocation that does not go through lista. The product is taken in 64 bits, so a
// large count cannot wrap round to a small number of bytes.
static void exige(FILE *f, uint32_t n, uint32_t bytes)
{
    if (n > POCOS) fobr_exige(f, (uint64_t)n * bytes);
}

// size is the element in memory and bytes_min the least it occupies in the file; the two differ
// through padding, pointers and lists of variable length. 16 elements are allocated directly,
// while 17 go through fobr_lista. On the direct path a count of 0 gives NULL.
static void *lista(FILE *f, uint32_t n, size_t size, uint32_t bytes_min)
{
    if (n > POCOS) return fobr_lista(f, n, size, bytes_min);
    return n > 0 ? mem_calloc(n, size) : NULL;
}

static calc_pantalla_t *lee_calc(FILE *f, uint16_t n)
{
    // Zeroed memory matters here: lists not yet read are NULL and their counts 0.
    calc_pantalla_t *c = (calc_pantalla_t *)mem_calloc(1, sizeof(calc_pantalla_t));
    c->valor = bin_lee_ushort(f);
    uint16_t nv = bin_lee_ushort(f);
    if (nv == 0) fobr_rechaza(f);
    // 22 is the vertex in the file: two doubles, a 4-byte number and two S/N characters.
    c->verticePant = (vertice_pant_t *)lista(f, nv, sizeof(vertice_pant_t), 22);
    // The count is set after its list exists, so the record does not claim vertices it has no
    // memory for.
    c->numVertices = nv;
    for (uint16_t v = 0; v < nv; v++) {
        vertice_pant_t *vp = &c->verticePant[v];
        vp->x = bin_lee_double(f);
        vp->y = bin_lee_double(f);
        vp->valor = bin_lee_ulong(f);
        vp->comun = bin_lee_s_n(f);
        vp->marca = bin_lee_s_n(f);
    }
    uint16_t ns = bin_lee_ushort(f);
    if (ns == 0) fobr_rechaza(f);
    // 6 is a leg with no intermediate nodes, its three 16-bit numbers alone.
    c->segmentoPant = (segmento_pant_t *)lista(f, ns, sizeof(segmento_pant_t), 6);
    c->numSegmentos = ns;
    for (uint16_t s = 0; s < ns; s++) {
        segmento_pant_t *sp = &c->segmentoPant[s];
        sp->valor_1 = bin_lee_ushort(f);
        sp->valor_2 = bin_lee_ushort(f);
        sp->numNudoInter = bin_lee_ushort(f);
        exige(f, sp->numNudoInter, 4);
        // At least one element is allocated, so the pointer does not depend on what the allocator
        // returns for a size of zero.
        sp->nudoInter = (uint32_t *)mem_calloc(std::max<uint16_t>(sp->numNudoInter, 1), sizeof(uint32_t));
        for (uint16_t k = 0; k < sp->numNudoInter; k++) sp->nudoInter[k] = bin_lee_ulong(f);
    }
    // Each of the n + 1 entries is a pair of 4-byte numbers, hence 8 bytes. The two arrays are
    // filled from alternating values, not one after the other.
    exige(f, n + 1u, 8);
    c->parteDePlanta = (uint32_t *)mem_calloc(n + 1u, sizeof(uint32_t));
    c->primerNudoDePlanta = (uint32_t *)mem_calloc(n + 1u, sizeof(uint32_t));
    for (uint16_t k = 0; k <= n; k++) {
        c->parteDePlanta[k] = bin_lee_ulong(f);
        c->primerNudoDePlanta[k] = bin_lee_ulong(f);
    }
    // The least a floor takes is its own number and one count per vertex, 2 bytes each: with 4
    // vertices, 10 bytes.
    c->aristasDePlanta = (aristas_planta_t *)lista(f, n, sizeof(aristas_planta_t), 2u + 2u * nv);
    for (uint16_t k = 0; k < n; k++) {
        aristas_planta_t *ap = &c->aristasDePlanta[k];
        ap->valor = bin_lee_ushort(f);
        ap->arista = (arista_pant_t *)mem_calloc(nv, sizeof(arista_pant_t));
        for (uint16_t v = 0; v < nv; v++) {
            arista_pant_t *a = &ap->arista[v];
            a->num = bin_lee_ushort(f);
            // A vertex that is not 'S' keeps its count but has no pairs in the file. Its two lists
            // stay NULL, which is what graba_calc asserts when the job is saved again.
            if (c->verticePant[v].comun != 'S') continue;
            exige(f, a->num, 8);
            a->nudoInter = (uint32_t *)mem_calloc(std::max<uint16_t>(a->num, 1), sizeof(uint32_t));
            a->parteInter = (uint32_t *)mem_calloc(std::max<uint16_t>(a->num, 1), sizeof(uint32_t));
            for (uint16_t i = 0; i < a->num; i++) {
                a->nudoInter[i] = bin_lee_ulong(f);
                a->parteInter[i] = bin_lee_ulong(f);
            }
        }
    }
    return c;
}

static result_pantalla_t *lee_result(FILE *f, uint16_t version, uint16_t n, uint16_t tramos)
{
    result_pantalla_t *r = (result_pantalla_t *)mem_calloc(1, sizeof(result_pantalla_t));
    r->planta = (array_t **)mem_calloc(std::max<uint16_t>(n, 1), sizeof(array_t *));
    for (uint16_t k = 0; k < n; k++) {
        // Each floor gets a list even when the version has no records to read, so code that walks
        // the floors finds an empty list and not NULL.
        r->planta[k] = arr_Crear(0, elem_PUNTERO, 0);
        if (version < 6) continue;
        // Appending in file order makes the position in the list the leg number, which fgeo_graba
        // relies on.
        for (uint16_t s = 0; s < tramos; s++) arr_AnyadirPuntero(r->planta[k], armado2d_Lee(f, version >= 59 ? CIERTO : FALSO));
    }
    return r;
}

void fgeo_lee(FILE *f, uint16_t version, obra_t *obra, uint16_t numGeoTipo)
{
    // The groups, the points and the flags calculada and con_resultados must already be in obra:
    // the checks and the optional blocks below depend on them.
    geoObra_t *go = obra->pantallas;
    ASERTO(go->numGeoTipo == 0 && go->numGeoUsadas == 0);
    if (bin_lee_ushort(f) != numGeoTipo) fobr_rechaza(f);
    go->geoTipo = (geo_t *)fobr_lista(f, numGeoTipo, sizeof(geo_t), 8);
    for (uint16_t t = 0; t < numGeoTipo; t++) {
        geo_t *g = &go->geoTipo[t];
        // The type is counted before it is read, so if the read breaks off, the type in progress
        // is within numGeoTipo.
        go->numGeoTipo = t + 1;
        cotpant_lee_cotas(g, TG_PANTALLA, &cpant_ganchos_pantalla, &cpant_ganchos_anchos, obra, f, version);
        // The wall's range must fit the groups already read, and every leg
        // must carry one width pair a wall floor.
        const pantalla_t *p = (const pantalla_t *)g->pdatos;
        // The range is half open and may not be empty: with 5 groups, 0 to 5 is accepted, while 3
        // to 3 and 2 to 6 are refused. The loop below uses p at once, so it depends on
        // fobr_rechaza not returning.
        if (p == NULL || !(p->gpi < p->gpf && p->gpf <= obra->numGrupos)) fobr_rechaza(f);
        for (uint16_t s = 0; s < g->SegBase.numero; s++) {
            const anchos_t *a = (const anchos_t *)g->SegBase.lista[s].datos;
            // A leg without width data is accepted; one with data must match the wall's floors.
            if (a != NULL && a->numPlantas != p->numPlantas) fobr_rechaza(f);
        }
    }
    uint16_t nu = bin_lee_ushort(f);
    // The minimum of 34 bytes is 2 each for type, point and label count, 2 for the characters, 24
    // for the doubles, and 2 for the name.
    go->geoUsada = (geoUsada_t *)fobr_lista(f, nu, sizeof(geoUsada_t), BYTES_MIN_USADA);
    uint16_t numPuntos = obra->puntos != NULL ? obra->puntos->PunBase.numero : 0;
    for (uint16_t i = 0; i < nu; i++) {
        geoUsada_t *g = &go->geoUsada[i];
        pantUsada_t *u = &g->pantUsada;
        g->geoTipo = bin_lee_ushort(f);
        // Checked before the wall is counted, so each counted wall has a type index that can be
        // followed.
        if (g->geoTipo >= numGeoTipo) fobr_rechaza(f);
        go->numGeoUsadas = i + 1;
        const geo_t *tipo = &go->geoTipo[g->geoTipo];
        uint16_t n = ((const pantalla_t *)tipo->pdatos)->numPlantas;
        u->ref = bin_lee_cadena(f);
        u->punto = bin_lee_ushort(f);
        // USHRT_MAX is let through as a value that refers to no entry of the point list; other
        // values must be an index into it.
        if (u->punto != USHRT_MAX && u->punto >= numPuntos) fobr_rechaza(f);
        u->cimentacion_o_apeo = bin_lee_char(f);
        u->caracter_2 = bin_lee_char(f);
        u->giro = bin_lee_double(f);
        u->desplazamiento_x = bin_lee_double(f);
        u->desplazamiento_y = bin_lee_double(f);
        // Neither block has a marker in the file. The job's flags alone tell whether it is there,
        // and a wrong flag would shift every later read.
        if (obra->calculada) u->calc = lee_calc(f, n);
        if (obra->con_resultados) u->result = lee_result(f, version, n, tipo->SegBase.numero);
        uint16_t nd = bin_lee_ushort(f);
        // 48 is one label displacement in the file, six doubles.
        u->desplRotulos = (double (*)[6])lista(f, nd, sizeof(double[6]), 48);
        u->numDesplRotulos = nd;
        for (uint16_t k = 0; k < nd; k++)
            for (double &d : u->desplRotulos[k]) d = bin_lee_double(f);
    }
}
