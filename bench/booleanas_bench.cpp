// Time to intersect and to unite pairs of polygons of 10, 100 and 1,000
// vertices each.
//   - intersection: two star-shaped polygons with random radii about two
//     nearby centres, so that their outlines cross a few dozen times;
//   - union: the upper and lower halves of such a star, which share the
//     diameter as one chain of edges run in opposite senses.
// The cut tables compare every edge of one polygon with every edge of the
// other, so the growth is expected to be about quadratic; the boxes of the
// edges are compared first, so most pairs cost little.  After the library's
// own report the time per operation of each size is printed with the
// exponent of a least-squares line through log(time) against log(vertices).
#include <benchmark/benchmark.h>

#include "crecimiento.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "array.h"
#include "poliar_c.h"

namespace {

const double PI = 3.14159265358979323846;

// Radius of a random star-shaped outline at angle ang: two waves of random
// phase and a jitter of each vertex below a tenth of the vertex spacing, so
// that the meeting points of two such outlines stay far apart compared with
// the point tolerance at every size.
struct Contorno {
    double f1, f2;            // phases of the waves
    std::vector<double> ruido;

    Contorno(int n, unsigned semilla)
    {
        std::mt19937 gen(semilla);
        std::uniform_real_distribution<double> u(-1.0, 1.0);
        f1 = PI * u(gen);
        f2 = PI * u(gen);
        for (int i = 0; i <= n; i++)
            ruido.push_back(0.1 * (2.0 * PI / n) * u(gen));
    }
    double radio(int i, double ang) const
    {
        return 1.0 + 0.2 * std::sin(5.0 * ang + f1) + 0.1 * std::sin(11.0 * ang + f2) + ruido[i];
    }
};

// n vertices at equal angle steps, the first at giro.
array_t *estrella(int n, double xc, double yc, double giro, unsigned semilla)
{
    const Contorno c(n, semilla);
    array_t *p = arr_Crear(0, elem_PUNTO2D, 0);
    for (int i = 0; i < n; i++) {
        const double ang = giro + 2.0 * PI * i / n, r = c.radio(i, ang);
        arr_AnyadirPunto2D(p, xc + r * std::cos(ang), yc + r * std::sin(ang));
    }
    return p;
}

// About n vertices: half a star (upper when signo is 1, lower when -1) from
// (1, 0) round to (-1, 0), closed along the diameter through points spaced
// evenly, the same for both halves.
array_t *media_estrella(int n, double signo, unsigned semilla)
{
    const int arco = n / 2 > 2 ? n / 2 : 2, diametro = n - arco > 2 ? n - arco : 2;
    const Contorno c(arco, semilla);
    array_t *p = arr_Crear(0, elem_PUNTO2D, 0);
    for (int i = 0; i <= arco; i++) {
        const double ang = PI * i / arco;
        const double r = (i == 0 || i == arco) ? 1.0 : 0.2 + 0.7 * c.radio(i, ang);
        arr_AnyadirPunto2D(p, signo * r * std::cos(ang), signo * r * std::sin(ang));
    }
    for (int k = 1; k < diametro; k++)
        arr_AnyadirPunto2D(p, signo * (-1.0 + 2.0 * k / diametro), 0.0);
    return p;
}

void libera(array_t *poliarray)
{
    arr_DestruirPunteros(poliarray, [](void *p) { arr_Destruir((array_t *)p); });
}

void BM_interseca(benchmark::State &state)
{
    const int n = (int)state.range(0);
    array_t *a = estrella(n, 0.0, 0.0, 0.0, 1);
    array_t *b = estrella(n, 0.3, 0.2, PI / n, 2);
    uint32_t piezas = 0;
    for (auto _ : state) {
        array_t *r = arr_Crear(0, elem_PUNTERO, 0);
        poliar_interseca(r, a, b);
        piezas = arr_GetNumElementos(r);
        benchmark::DoNotOptimize(piezas);
        libera(r);
    }
    state.counters["piezas"] = piezas;
    state.SetComplexityN(n);
    arr_Destruir(a);
    arr_Destruir(b);
}

void BM_une(benchmark::State &state)
{
    const int n = (int)state.range(0);
    array_t *arriba = media_estrella(n, 1.0, 3);
    array_t *abajo = media_estrella(n, -1.0, 4);
    uint32_t vertices = 0;
    for (auto _ : state) {
        array_t *r = arr_Crear(0, elem_PUNTERO, 0);
        arr_AnyadirPuntero(r, arr_Copiar(arriba));
        BOOL anyadido = FALSO;
        poliar_une(r, NULL, abajo, FALSO, &anyadido);
        if (anyadido && arr_GetNumElementos(r) == 1)
            vertices = arr_GetNumElementos((const array_t *)arr_GetPuntero(r, 0));
        benchmark::DoNotOptimize(vertices);
        libera(r);
    }
    state.counters["vertices"] = vertices;
    state.SetComplexityN(n);
    arr_Destruir(arriba);
    arr_Destruir(abajo);
}

BENCHMARK(BM_interseca)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BM_une)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->Complexity();

}   // namespace

int main(int argc, char **argv)
{
    return crec_main(argc, argv, "time per operation against vertices of each polygon");
}
