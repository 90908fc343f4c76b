// porticos_flujo_bench.cpp - the frame stream: a frame file's worth of
// frames (2,000 frames of 8 spans, each with 60 bars, 40 stirrup sets of
// two shapes and 10 lattice pieces) written and read back.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "array.h"
#include "idxdatos.h"
#include "portico.h"
#include "velkspy.h"
#include "vigdatos.h"

namespace {

const int kPorticos = 2000;

void polilinea(struct datos_barra &b, uint16_t viga, uint16_t n, double dl0)
{
    b.numPuntos = n;
    b.punto = (struct punto *)mem_calloc(n, sizeof(struct punto));
    for (uint16_t i = 0; i < n; i++) b.punto[i] = {viga, {dl0 + 0.1 * i, 0.05 * (i % 3), -0.05 * i}, 0};
    b.indSegLong = n > 2 ? 1 : 0;
    b.indDiam = 3;
}

struct portico *portico_grande()
{
    struct portico *p = (struct portico *)mem_calloc(1, sizeof *p);
    p->posFicheroFlechas = 0;
    p->numVigas = 8;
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
        std::vector<idx_datos_t *> flujos;
        flujos.reserve(kPorticos);
        for (int i = 0; i < kPorticos; i++) {
            idx_datos_t *d = idx_crea_datos(4096);
            vig_graba_datos_portico(p, d);
            flujos.push_back(d);
        }
        for (idx_datos_t *d : flujos) {
            d->offset = 0;
            struct portico *q = (struct portico *)mem_calloc(1, sizeof *q);
            if (vig_lee_datos_portico(q, d))
                vig_libera_portico(q);
            else
                mem_free(q);
            idx_libera_datos(d);
        }
    }
    vig_libera_portico(p);
}

}  // namespace

BENCHMARK(BM_GrabaYLeePorticos)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
