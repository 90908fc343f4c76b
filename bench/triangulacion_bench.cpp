// Time to triangulate polygons of 10, 100, 1,000 and 5,000 vertices by ear
// clipping, for two shapes that keep most vertices reflex or close to the
// diagonals tried: a star (spikes all round) and a comb (long slots on one
// base).  After the library's own report the time per triangulation of each
// size is printed with the exponent of a least-squares line through log(time)
// against log(vertices), for each shape; it must stay at 2 or below.
#include <benchmark/benchmark.h>

#include "crecimiento.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "array.h"
#include "polig_c.h"

namespace {

const double PI = 3.14159265358979323846;

// n vertices alternating between two radii.
array_t *estrella(int n)
{
    array_t *p = arr_Crear(0, elem_PUNTO2D, 0);
    for (int i = 0; i < n; i++) {
        const double r = (i % 2 == 0) ? 10.0 : 5.0;
        arr_AnyadirPunto2D(p, r * std::cos(2 * PI * i / n), r * std::sin(2 * PI * i / n));
    }
    return p;
}

// About n vertices: teeth of width 1 and height 5 on a base of height 1.
array_t *peine(int n)
{
    const int dientes = n / 4 > 0 ? n / 4 : 1;
    array_t *p = arr_Crear(0, elem_PUNTO2D, 0);
    arr_AnyadirPunto2D(p, 0, 0);
    arr_AnyadirPunto2D(p, 2.0 * dientes - 1, 0);
    for (int t = dientes - 1; t >= 0; t--) {
        arr_AnyadirPunto2D(p, 2.0 * t + 1, 6);
        arr_AnyadirPunto2D(p, 2.0 * t, 6);
        if (t > 0) {
            arr_AnyadirPunto2D(p, 2.0 * t, 1);
            arr_AnyadirPunto2D(p, 2.0 * t - 1, 1);
        }
    }
    return p;
}

void triangula(benchmark::State &state, array_t *poli)
{
    for (auto _ : state) {
        array_t *p1 = arr_Crear(0, elem_U_LONG, 0);
        array_t *p2 = arr_Crear(0, elem_U_LONG, 0);
        array_t *p3 = arr_Crear(0, elem_U_LONG, 0);
        polig_triangula(poli, p1, p2, p3);
        benchmark::DoNotOptimize(arr_GetNumElementos(p1));
        arr_Destruir(p1);
        arr_Destruir(p2);
        arr_Destruir(p3);
    }
    state.SetComplexityN(arr_GetNumElementos(poli));
    arr_Destruir(poli);
}

void BM_triangula_estrella(benchmark::State &state)
{
    triangula(state, estrella((int)state.range(0)));
}
void BM_triangula_peine(benchmark::State &state)
{
    triangula(state, peine((int)state.range(0)));
}
BENCHMARK(BM_triangula_estrella)->Arg(10)->Arg(100)->Arg(1000)->Arg(5000)
    ->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BM_triangula_peine)->Arg(10)->Arg(100)->Arg(1000)->Arg(5000)
    ->Unit(benchmark::kMicrosecond)->Complexity();

}   // namespace

int main(int argc, char **argv)
{
    return crec_main(argc, argv, "time per triangulation against vertices");
}
