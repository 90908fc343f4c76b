// coloca_poligonos_bench.cpp - placing the drawing outlines of a large job on
// A1 sheets: about 300 outlines of 4 to 40 vertices (floor plans, column
// details, legends, tables) laid one after another on the free zones of the
// sheets, a new sheet when none holds the next one; one placement in a sheet
// already cut into many zones; and the contour text form of 300 drawings
// written and read back.
//
// The outlines are staircases of 1 to 19 steps (4 to 40 vertices), the
// sizes of the four kinds of drawing in turn, so that the zones left on a
// sheet are cut into steps of every width.
//
// Aims: one placement in a sheet of 30 zones under 20 ms; the whole set
// under 5 s; writing and reading the contours of 300 drawings under 100 ms.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "array.h"
#include "comptxt.h"
#include "poliar_c.h"
#include "poliarray.h"
#include "polig.h"
#include "polig_c.h"
#include "velkstr.h"

namespace {

// A staircase outline of n = 2 + 2s vertices (s steps), first vertex at the
// origin: (0, 0), (W, 0), then down the steps to (W - (s-1)W/s, H), (0, H).
array_t *escalera(int n, double ancho, double alto)
{
    array_t *p = arr_Crear(0, elem_PUNTO2D, 0);
    int s = (n - 2) / 2;
    double dw = ancho / s, dh = alto / s;
    arr_AnyadirPunto2D(p, 0, 0);
    arr_AnyadirPunto2D(p, ancho, 0);
    for (int k = 1; k < s; k++) {
        arr_AnyadirPunto2D(p, ancho - (k - 1) * dw, k * dh);
        arr_AnyadirPunto2D(p, ancho - k * dw, k * dh);
    }
    arr_AnyadirPunto2D(p, ancho - (s - 1) * dw, alto);
    arr_AnyadirPunto2D(p, 0, alto);
    return p;
}

std::vector<array_t *> dibujos_de_la_obra()
{
    // floor plans, column details, legends and tables: four outlines in turn
    const double medidas[4][2] = {{30, 20}, {8, 8}, {15, 12}, {21, 9}};
    // 4, 8, 12, ... 40 vertices in turn, and the odd step counts between
    std::vector<array_t *> v;
    for (int i = 0; i < 300; i++) {
        const double *m = medidas[i % 4];
        const int vertices = 4 + 2 * ((i * 7) % 19);
        v.push_back(escalera(vertices, m[0], m[1]));
    }
    return v;
}

struct hoja_t {
    array_t *zonas, *claves;
};

hoja_t hoja_a1()
{
    hoja_t h{arr_Crear(0, elem_PUNTERO, 0), arr_Crear(0, elem_CADENA, 0)};
    array_t *z = arr_Crear(0, elem_PUNTO2D, 0);
    for (auto q : std::vector<std::pair<double, double>>{{2.5, 0.5}, {65.5, 0.5}, {65.5, 6.5}, {83.5, 6.5}, {83.5, 58.9}, {2.5, 58.9}})
        arr_AnyadirPunto2D(z, q.first, q.second);
    arr_AnyadirPuntero(h.zonas, z);
    arr_AnyadirCADENA(h.claves, POLIARRAY_ZONA_DIBUJO);
    return h;
}

void libera_hoja(hoja_t *h)
{
    poliarray_destruye(&h->zonas);
    arr_Destruir(h->claves);
}

// Places a copy of d on the sheet; CIERTO when it fitted.
BOOL coloca(hoja_t *h, const array_t *d)
{
    array_t *region = arr_Crear(0, elem_PUNTERO, 0);
    array_t *copia = arr_Copiar(d);
    BOOL ok = FALSO;
    double x, y;
    if (poliarray_busca_zona(region, copia, h->zonas, h->claves) >= 0 &&
        poliarray_coloca(h->zonas, copia, region, &x, &y, NULL, NULL)) {
        array_t *zonas = arr_Crear(0, elem_PUNTERO, 0), *claves = arr_Crear(0, elem_CADENA, 0);
        for (uint32_t k = 0; k < arr_GetNumElementos(h->zonas); k++) {
            array_t *c = arr_Copiar((const array_t *)arr_GetPuntero(h->zonas, k));
            polig_limpia(c);
            poliarray_separa(zonas, claves, c, arr_GetCADENA(h->claves, k));
            arr_Destruir(c);
        }
        libera_hoja(h);
        h->zonas = zonas;
        h->claves = claves;
        ok = CIERTO;
    }
    poliarray_destruye(&region);
    arr_Destruir(copia);
    return ok;
}

void BM_ColocaLaObraEnHojasA1(benchmark::State &state)
{
    std::vector<array_t *> dibujos = dibujos_de_la_obra();
    size_t hojas = 0;
    for (auto _ : state) {
        std::vector<hoja_t> h;
        for (array_t *d : dibujos) {
            BOOL puesto = FALSO;
            for (auto &s : h)
                if ((puesto = coloca(&s, d))) break;
            if (!puesto) {
                h.push_back(hoja_a1());
                coloca(&h.back(), d);
            }
        }
        hojas = h.size();
        for (auto &s : h) libera_hoja(&s);
    }
    state.counters["hojas"] = (double)hojas;
    state.SetLabel("objetivo: < 5 s el conjunto");
    for (array_t *d : dibujos) arr_Destruir(d);
}
BENCHMARK(BM_ColocaLaObraEnHojasA1)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_UnaColocacionEnHojaDeMuchasZonas(benchmark::State &state)
{
    // a sheet whose free area is 30 zones: a grid of 6 x 5 cells of the frame,
    // each a little smaller than its cell, the last ones the largest
    hoja_t h{arr_Crear(0, elem_PUNTERO, 0), arr_Crear(0, elem_CADENA, 0)};
    for (int k = 0; k < 30; k++) {
        double x = 2.5 + 13.5 * (k % 6), y = 0.5 + 11.6 * (k / 6);
        double w = 4.0 + 9.0 * k / 29.0, hh = 3.0 + 8.0 * k / 29.0;
        array_t *z = arr_Crear(0, elem_PUNTO2D, 0);
        arr_AnyadirPunto2D(z, x, y);
        arr_AnyadirPunto2D(z, x + w, y);
        arr_AnyadirPunto2D(z, x + w, y + hh);
        arr_AnyadirPunto2D(z, x, y + hh);
        arr_AnyadirPuntero(h.zonas, z);
        arr_AnyadirCADENA(h.claves, POLIARRAY_ZONA_DIBUJO);
    }
    array_t *d = escalera(6, 10, 8);   // fits only the last zones
    for (auto _ : state) {
        hoja_t c{arr_Crear(0, elem_PUNTERO, 0), arr_Crear(0, elem_CADENA, 0)};
        for (uint32_t k = 0; k < arr_GetNumElementos(h.zonas); k++) {
            arr_AnyadirPuntero(c.zonas, arr_Copiar((const array_t *)arr_GetPuntero(h.zonas, k)));
            arr_AnyadirCADENA(c.claves, arr_GetCADENA(h.claves, k));
        }
        benchmark::DoNotOptimize(coloca(&c, d));
        libera_hoja(&c);
    }
    state.counters["zonas"] = (double)arr_GetNumElementos(h.zonas);
    state.SetLabel("objetivo: < 20 ms");
    arr_Destruir(d);
    libera_hoja(&h);
}
BENCHMARK(BM_UnaColocacionEnHojaDeMuchasZonas)->Unit(benchmark::kMillisecond);

void BM_ContornosDe300Dibujos(benchmark::State &state)
{
    std::vector<array_t *> dibujos = dibujos_de_la_obra();
    for (auto _ : state) {
        FILE *f = tmpfile();
        for (array_t *d : dibujos) polig_graba(d, "DIBUJO", f);
        rewind(f);
        ctxt_t t;
        ctxt_abre(&t, f, "CONTORNOS");
        for (size_t i = 0; i < dibujos.size(); i++) {
            array_t *p = NULL;
            char *nombre = NULL;
            if (!polig_lee(&p, &nombre, &t)) break;
            arr_Destruir(p);
            cad_libera(nombre);
        }
        ctxt_cierra(&t);
        fclose(f);
    }
    state.SetLabel("objetivo: < 100 ms");
    for (array_t *d : dibujos) arr_Destruir(d);
}
BENCHMARK(BM_ContornosDe300Dibujos)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
