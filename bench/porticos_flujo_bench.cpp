// porticos_flujo_bench.cpp - the frame stream: a frame file's worth of
// frames (2,000 frames of 8 spans, each with 60 bars, 40 stirrup sets of
// two shapes and 10 lattice pieces) written and read back; the bar builder
// (200,000 bars anchored in a column, their hooks laid and their lengths
// rounded); the reinforcement records of those frames' 16,000 spans.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "armtramo.h"
#include "array.h"
#include "barra.h"
#include "idxdatos.h"
#include "infbarra.h"
#include "pilport.h"
#include "portico.h"
#include "tramo.h"
#include "velknomb.h"
#include "velkspy.h"
#include "vigdatos.h"

namespace {

// Times three workloads on synthetic data whose sizes are fixed in code. The stream benchmark
// builds one frame, writes it to kPorticos separate streams, then rewinds, reads and releases them
// one by one. The other two each build their own Modelo before the timed loop: one computes and
// rounds the same bar over and over, the other builds and destroys the span reinforcement list
// kPorticos times. Inputs are built once and reused by all passes, so a pass must leave them
// unchanged.
const int kPorticos = 2000;

// Allocates the n points and hands them to b, overwriting b.punto without freeing it, so b must be
// fresh. With n = 4 and dl0 = 0.2 the points are (0.2, 0, 0), (0.3, 0.05, -0.05), (0.4, 0.10,
// -0.10) and (0.5, 0, -0.15).
void polilinea(struct datos_barra &b, uint16_t viga, uint16_t n, double dl0)
{
    b.numPuntos = n;
    b.punto = (struct punto *)mem_calloc(n, sizeof(struct punto));
    for (uint16_t i = 0; i < n; i++) b.punto[i] = {viga, {dl0 + 0.1 * i, 0.05 * (i % 3), -0.05 * i}, 0};
    // Two points make a single segment, index 0; index 1 exists only from three points up.
    b.indSegLong = n > 2 ? 1 : 0;
    b.indDiam = 3;
}

struct portico *portico_grande()
{
    struct portico *p = (struct portico *)mem_calloc(1, sizeof *p);
    p->posFicheroFlechas = 0;
    p->numVigas = 8;
    // Eight spans laid end to end need nine vertices, here at x = 0, 5, ... 40 and height 3.
    p->vertices = (struct punto3d_t *)mem_calloc(9, sizeof(struct punto3d_t));
    for (int i = 0; i <= 8; i++) p->vertices[i] = {5.0 * i, 0, 3};
    p->tramo = (struct tramo *)mem_calloc(8, sizeof(struct tramo));
    for (int i = 0; i < 8; i++) {
        struct tramo &t = p->tramo[i];
        t.tipoViga = VIG_TNORMAL;
        t.indNudoOrg = t.indNudoExt = USHRT_MAX;
        t.datosTNormal.origen.ancho = t.datosTNormal.extremo.ancho = 0.3;
        t.datosTNormal.origen.alto = t.datosTNormal.extremo.alto = 0.6;
    }
    p->barras = arr_Crear(0, elem_PUNTERO, 0);
    for (int i = 0; i < 60; i++) {
        struct barra *b = (struct barra *)mem_calloc(1, sizeof *b);
        b->numBarrasIguales = 1;
        b->tipo = 1 + i % 3;
        // Sixty bars dealt over eight spans give spans 0 to 3 eight bars and spans 4 to 7 seven.
        polilinea(b->barra, (uint16_t)(i % 8), 4, 0.2);
        arr_AnyadirPuntero(p->barras, b);
    }
    p->estribos = arr_Crear(0, elem_PUNTERO, 0);
    for (int i = 0; i < 40; i++) {
        struct estribo *e = (struct estribo *)mem_calloc(1, sizeof *e);
        e->numEstribosIguales = 10;
        e->tipo = 4;
        e->viga = (uint16_t)(i % 8);
        e->dl_ext = 1.0;
        e->numBarras = 2;
        // The length allocated here must agree with numBarras above; each of the two shapes then
        // gets a point array of its own.
        e->barra = (struct datos_barra *)mem_calloc(2, sizeof(struct datos_barra));
        polilinea(e->barra[0], e->viga, 8, 0);
        polilinea(e->barra[1], e->viga, 8, 0);
        arr_AnyadirPuntero(p->estribos, e);
    }
    p->celosias = arr_Crear(0, elem_PUNTERO, 0);
    for (int i = 0; i < 10; i++) {
        struct celosia *c = (struct celosia *)mem_calloc(1, sizeof *c);
        c->numCelosiasIguales = 1;
        polilinea(c->barra, (uint16_t)(i % 8), 2, 0.5);
        arr_AnyadirPuntero(p->celosias, c);
    }
    return p;
}

void BM_GrabaYLeePorticos(benchmark::State &state)
{
    struct portico *p = portico_grande();
    for (auto _ : state) {
        // Every stream of a pass is alive before the first one is read, so peak memory grows with
        // kPorticos.
        std::vector<idx_datos_t *> flujos;
        flujos.reserve(kPorticos);
        for (int i = 0; i < kPorticos; i++) {
            idx_datos_t *d = idx_crea_datos(4096);
            vig_graba_datos_portico(p, d);
            flujos.push_back(d);
        }
        for (idx_datos_t *d : flujos) {
            // The object just written is the one read, so its position must go back to the start
            // first.
            d->offset = 0;
            struct portico *q = (struct portico *)mem_calloc(1, sizeof *q);
            // After a good read vig_libera_portico releases q together with its contents; after a
            // failed one only the outer block is freed here.
            if (vig_lee_datos_portico(q, d))
                vig_libera_portico(q);
            else
                mem_free(q);
            idx_libera_datos(d);
        }
    }
    vig_libera_portico(p);
}

// Eight working spans of 5 m, 0.30 x 0.60, with a column at every vertex.
struct Modelo {
    // brochales stays empty and is passed on as an empty list, which is why the destructor uses
    // plain arr_Destruir for it.
    array_t *tramos = arr_CrearPunteros(), *pilares = arr_CrearPunteros(), *brochales = arr_CrearPunteros();
    array_t *vertices = arr_Crear(0, elem_PUNTO3D, 0);
    Modelo()
    {
        const struct area a[3] = {};
        for (uint16_t i = 0; i < 8; i++)
            arr_AnyadirPuntero(tramos, tr_crea_tramo(i, vig_TRAMO_0, NULL, 5.0 * i, 0, 3, 5.0 * (i + 1), 0, 3, 0.3, 0.6, 0,
                                                     0, 0, 0, 0, 0, USHRT_MAX, USHRT_MAX, 0, 0, 0, 0, 0.03, 0.03, 0.03,
                                                     5, 5, 0, 0, a, a, a, FALSO));
        // Column i stands at vertex i and idx lists the spans meeting there: {0} for column 0, {2,
        // 3} for column 3, {7} for column 8. idx lives for one pass of the loop only.
        for (uint16_t i = 0; i <= 8; i++) {
            array_t *idx = arr_Crear(0, elem_U_LONG, 0);
            if (i > 0) arr_AnyadirULong(idx, i - 1u);
            if (i < 8) arr_AnyadirULong(idx, i);
            // The span that starts at the column comes before the one that ends there, with
            // USHRT_MAX for none: column 0 gets 0 and USHRT_MAX, column 8 gets USHRT_MAX and 7.
            arr_AnyadirPuntero(pilares, pil_crea((int16_t)i, (int16_t)i, i < 8 ? i : USHRT_MAX, i > 0 ? (uint16_t)(i - 1) : USHRT_MAX,
                                                 idx, pil_CONTINUA, FALSO, NULL, 2.4, 0, 6, 5.0 * i - 0.15, 5.0 * i + 0.15,
                                                 -0.15, 0.15, 5.0 * i - 0.15, 5.0 * i + 0.15, -0.15, 0.15));
            arr_Destruir(idx);
            arr_AnyadirPunto3D(vertices, 5.0 * i, 0, 3);
        }
    }
    ~Modelo()
    {
        arr_DestruirPunteros(tramos, [](void *t) { tr_libera_tramo((struct tr_tramo_t *)t); });
        arr_DestruirPunteros(pilares, pil_libera);
        arr_Destruir(brochales);
        arr_Destruir(vertices);
    }
};

void BM_InformacionDeBarras(benchmark::State &state)
{
    Modelo m;
    // A top bar over the column at 10 m, hooked at both ends.
    struct barra_t *b = bar_crea(0, BARRA_NEG, 1, 1, 2, 2, 8.2, 12.1, 0.016, 3, 0, 1, 1e50, 0.3, 0.3, 0.1, 0);
    const struct ib_parametros_t par = {0.03, 0.03, 0.03, 0.03, 0.05, 0, IB_PATA_HASTA_HOLGURA, 0.5, FALSO, CIERTO,
                                        CIERTO};
    // The bar runs from 8.2 to 12.1, so it starts in span 1 (5 to 10 m) and ends in span 2 (10 to
    // 15 m).
    const struct tr_tramo_t *t1 = (const struct tr_tramo_t *)arr_GetPuntero(m.tramos, 1);
    const struct tr_tramo_t *t2 = (const struct tr_tramo_t *)arr_GetPuntero(m.tramos, 2);
    // One list serves all the calls, so anything they add stays in it until the loop is over.
    array_t *errores = arr_CrearPunteros();
    for (auto _ : state) {
        for (int i = 0; i < 200000; i++) {
            struct info_barra *info = ib_calcula_info_barra(b, 0.1, -0.05, t1, t1, t2, m.tramos, m.pilares, m.brochales,
                                                            0, 0, CIERTO, CIERTO, &par, errores);
            ib_ajusta_longitud(info, m.vertices, m.tramos, CIERTO);
            ib_libera_info_barra(info);
        }
    }
    arr_DestruirPunteros(errores, err_libera);
    bar_libera(b);
}

void BM_ArmadosDeTramos(benchmark::State &state)
{
    Modelo m;
    array_t *pos = arr_CrearPunteros(), *neg = arr_CrearPunteros();
    for (int16_t i = 0; i < 30; i++) {
        const uint16_t v = (uint16_t)(i % 8);
        arr_AnyadirPuntero(pos, bar_crea(i, BARRA_POS, v, v, v, 2, 5.0 * v + 0.5, 5.0 * v + 4.5, 0.016, 3, 0, 1, 1e50, 0, 0,
                                         0.1, 0));
        // A top bar reaches 1 m to each side of vertex v: for v = 3 it goes from 14 to 16 m, spans
        // 2 to 3. At v = 0 there is no previous span, so span 0 is given for both.
        arr_AnyadirPuntero(neg, bar_crea(i, BARRA_NEG, v, v > 0 ? (uint16_t)(v - 1) : v, v, 2, 5.0 * v - 1.0, 5.0 * v + 1.0,
                                         0.020, 4, 0, 1, 1e50, 0, 0, 0.1, 0));
    }
    for (auto _ : state) {
        for (int f = 0; f < kPorticos; f++) {
            array_t *a = arm_crea_armados_tramos(m.tramos, NULL, NULL, NULL, NULL, pos, NULL, NULL, neg, FALSO, 0.03, 0.03,
                                                 0.03, 0.025, 0.025);
            // The bars in pos and neg serve the next pass too and are released after the loop, so
            // releasing the result must leave them alone.
            arr_DestruirPunteros(a, arm_libera_tramo);
        }
    }
    arr_DestruirPunteros(pos, bar_libera);
    arr_DestruirPunteros(neg, bar_libera);
}

}  // namespace

BENCHMARK(BM_GrabaYLeePorticos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InformacionDeBarras)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArmadosDeTramos)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
