// Time to intersect and to unite pairs of polygons, beside Clipper (the
// polygon clipping library of the libpolyclipping-dev package) on the same
// inputs in the same run, and the intersection of the wavy stars beside
// GEOS too (libgeos-dev, through its C interface).
//   - intersection of two star-shaped polygons with random radii about two
//     nearby centres, whose outlines cross a few dozen times and whose
//     intersection is one large piece: 10, 100, 1,000, 3,000 and 10,000
//     vertices each (the piece has about as many vertices as each polygon);
//   - intersection of two spiky stars (radii drawn between 0.3 and 1) whose
//     centres lie 1.2 apart, so that the long spikes of one run across many
//     of the other: the crossings grow as the square of the vertices and the
//     intersection is hundreds of small pieces; 10, 100, 300, 1,000, 3,000
//     and 10,000 vertices (the last a single run of most of a minute);
//   - intersection of two wavy bands of width 0.5 along x, one on a sine and
//     the other on the sine turned upside down, which cross each other every
//     two units: a few crossings and a small piece every two units, the
//     number of crossings growing as the vertices do; 10 to 10,000 vertices
//     each;
//   - union of the upper and lower halves of a star, which share the
//     diameter as one chain of edges run in opposite senses, each half of
//     about n vertices: 10, 100, 1,000 and 10,000, beside Clipper's union
//     of the same halves;
//   - the self-crossings of one fine outline (a figure eight of 10,000 to
//     40,000 short edges) put in as vertices.
// The candidate edge pairs of the cut tables come from a sweep over x, so
// their search grows as n log n plus the pairs that come near each other.  After
// the library's own report, the time per operation of each size is printed
// with the fitted exponent of its growth, each operation's time is set
// beside Clipper's (and GEOS's) of the same size, and each ratio beside its
// aim (every intersection within 5 times Clipper at every size, the wavy
// stars' within 2 times Clipper and 2 times GEOS from 1,000 vertices on, the
// union within 5 times from 1,000 vertices on) with the growth of both times
// from the size before.
#include <benchmark/benchmark.h>

#include "crecimiento.h"

#include <clipper.hpp>
#include <geos_c.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "array.h"
#include "poliar_c.h"
#include "polig_c.h"

namespace {

const double PI = 3.14159265358979323846;
const double ESCALA_CLIPPER = 1e9;   // Clipper works on integers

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

typedef std::vector<std::pair<double, double>> Puntos;

array_t *crea(const Puntos &p)
{
    array_t *a = arr_Crear(0, elem_PUNTO2D, 0);
    for (const auto &q : p)
        arr_AnyadirPunto2D(a, q.first, q.second);
    return a;
}

// n vertices at equal angle steps, the first at giro.
Puntos estrella(int n, double xc, double yc, double giro, unsigned semilla)
{
    const Contorno c(n, semilla);
    Puntos p;
    for (int i = 0; i < n; i++) {
        const double ang = giro + 2.0 * PI * i / n, r = c.radio(i, ang);
        p.push_back({xc + r * std::cos(ang), yc + r * std::sin(ang)});
    }
    return p;
}

// n vertices at equal angle steps, each at a radius drawn between 0.3 and 1.
Puntos estrella_de_pinchos(int n, double xc, double yc, unsigned semilla)
{
    std::mt19937 gen(semilla);
    std::uniform_real_distribution<double> radio(0.3, 1.0);
    Puntos p;
    for (int i = 0; i < n; i++) {
        const double ang = 2.0 * PI * i / n, r = radio(gen);
        p.push_back({xc + r * std::cos(ang), yc + r * std::sin(ang)});
    }
    return p;
}

// n vertices: a band of width 0.5 about y = signo * sin(pi x / 2) for x
// from x0 to x0 + n / 10, counter-clockwise: its lower side left to right,
// then its upper side back.
Puntos banda(int n, double signo, double x0)
{
    const int lado = n / 2;
    const double largo = n / 10.0;
    Puntos p;
    for (int k = 0; k < lado; k++) {
        const double x = x0 + largo * k / (lado - 1);
        p.push_back({x, signo * std::sin(PI * x / 2.0) - 0.25});
    }
    for (int k = lado - 1; k >= 0; k--) {
        const double x = x0 + largo * k / (lado - 1);
        p.push_back({x, signo * std::sin(PI * x / 2.0) + 0.25});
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

ClipperLib::Path camino(const Puntos &p)
{
    ClipperLib::Path c;
    for (const auto &q : p)
        c.push_back(ClipperLib::IntPoint((ClipperLib::cInt)std::llround(q.first * ESCALA_CLIPPER),
                                         (ClipperLib::cInt)std::llround(q.second * ESCALA_CLIPPER)));
    return c;
}

// The suite's intersection of a and b, timed; counts the pieces.
void interseca(benchmark::State &state, const Puntos &pa, const Puntos &pb)
{
    array_t *a = crea(pa), *b = crea(pb);
    uint32_t piezas = 0;
    for (auto _ : state) {
        array_t *r = arr_Crear(0, elem_PUNTERO, 0);
        poliar_interseca(r, a, b);
        piezas = arr_GetNumElementos(r);
        benchmark::DoNotOptimize(piezas);
        libera(r);
    }
    state.counters["piezas"] = piezas;
    state.SetComplexityN(state.range(0));
    arr_Destruir(a);
    arr_Destruir(b);
}

// Clipper's intersection of the same polygons (converted once, outside the
// timing), the pieces counted as the paths of the solution.
void interseca_clipper(benchmark::State &state, const Puntos &pa, const Puntos &pb)
{
    const ClipperLib::Path a = camino(pa), b = camino(pb);
    size_t piezas = 0;
    for (auto _ : state) {
        ClipperLib::Clipper c;
        c.AddPath(a, ClipperLib::ptSubject, true);
        c.AddPath(b, ClipperLib::ptClip, true);
        ClipperLib::Paths solucion;
        c.Execute(ClipperLib::ctIntersection, solucion, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
        piezas = solucion.size();
        benchmark::DoNotOptimize(piezas);
    }
    state.counters["piezas"] = (double)piezas;
    state.SetComplexityN(state.range(0));
}

// GEOS's intersection of the same polygons (made once, outside the timing),
// the pieces counted as the parts of the result.
void interseca_geos(benchmark::State &state, const Puntos &pa, const Puntos &pb)
{
    GEOSContextHandle_t geos = GEOS_init_r();
    const auto poligono = [geos](const Puntos &p) {
        GEOSCoordSequence *s = GEOSCoordSeq_create_r(geos, (unsigned)p.size() + 1, 2);
        for (unsigned i = 0; i <= p.size(); i++) {
            const auto &q = p[i % p.size()];
            GEOSCoordSeq_setXY_r(geos, s, i, q.first, q.second);
        }
        return GEOSGeom_createPolygon_r(geos, GEOSGeom_createLinearRing_r(geos, s), NULL, 0);
    };
    GEOSGeometry *a = poligono(pa), *b = poligono(pb);
    int piezas = 0;
    for (auto _ : state) {
        GEOSGeometry *r = GEOSIntersection_r(geos, a, b);
        if (r == NULL) {
            state.SkipWithError("GEOS: no intersection");
            break;
        }
        piezas = GEOSGetNumGeometries_r(geos, r);
        benchmark::DoNotOptimize(piezas);
        GEOSGeom_destroy_r(geos, r);
    }
    state.counters["piezas"] = piezas;
    state.SetComplexityN(state.range(0));
    GEOSGeom_destroy_r(geos, a);
    GEOSGeom_destroy_r(geos, b);
    GEOS_finish_r(geos);
}

void BM_interseca(benchmark::State &state)
{
    const int n = (int)state.range(0);
    interseca(state, estrella(n, 0.0, 0.0, 0.0, 1), estrella(n, 0.3, 0.2, PI / n, 2));
}
void BM_interseca_clipper(benchmark::State &state)
{
    const int n = (int)state.range(0);
    interseca_clipper(state, estrella(n, 0.0, 0.0, 0.0, 1), estrella(n, 0.3, 0.2, PI / n, 2));
}
void BM_interseca_geos(benchmark::State &state)
{
    const int n = (int)state.range(0);
    interseca_geos(state, estrella(n, 0.0, 0.0, 0.0, 1), estrella(n, 0.3, 0.2, PI / n, 2));
}

void BM_interseca_pinchos(benchmark::State &state)
{
    const int n = (int)state.range(0);
    interseca(state, estrella_de_pinchos(n, 0.0, 0.0, 5), estrella_de_pinchos(n, 1.2, 0.0, 6));
}
void BM_interseca_pinchos_clipper(benchmark::State &state)
{
    const int n = (int)state.range(0);
    interseca_clipper(state, estrella_de_pinchos(n, 0.0, 0.0, 5), estrella_de_pinchos(n, 1.2, 0.0, 6));
}

void BM_interseca_bandas(benchmark::State &state)
{
    const int n = (int)state.range(0);
    interseca(state, banda(n, 1.0, 0.0), banda(n, -1.0, 0.7));
}
void BM_interseca_bandas_clipper(benchmark::State &state)
{
    const int n = (int)state.range(0);
    interseca_clipper(state, banda(n, 1.0, 0.0), banda(n, -1.0, 0.7));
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

// n vertices of a figure eight, x = sin t, y = sin t cos t: one outline of
// short edges that crosses itself once, at the origin.
array_t *ocho(int n)
{
    array_t *p = arr_Crear(0, elem_PUNTO2D, 0);
    for (int i = 0; i < n; i++) {
        const double t = 2.0 * PI * (i + 0.5) / n;
        arr_AnyadirPunto2D(p, std::sin(t), std::sin(t) * std::cos(t));
    }
    return p;
}

// The self-crossings of one fine outline put in as vertices (the
// intersection does this to every piece it traces).
void BM_autocortes(benchmark::State &state)
{
    const int n = (int)state.range(0);
    array_t *original = ocho(n);
    uint32_t vertices = 0;
    for (auto _ : state) {
        state.PauseTiming();
        array_t *p = arr_Copiar(original);
        state.ResumeTiming();
        polig_inserta_autocortes_sin_limite(p);
        vertices = arr_GetNumElementos(p);
        benchmark::DoNotOptimize(vertices);
        arr_Destruir(p);
    }
    state.counters["vertices"] = vertices;
    state.SetComplexityN(n);
    arr_Destruir(original);
}

// Clipper's union of the same two halves (converted once, outside the
// timing), the vertices counted on the outline it gives.
void BM_une_clipper(benchmark::State &state)
{
    const int n = (int)state.range(0);
    const auto puntos = [](array_t *a) {
        Puntos p;
        for (uint32_t i = 0; i < arr_GetNumElementos(a); i++) {
            double x, y;
            arr_GetPunto2D(a, i, &x, &y);
            p.push_back({x, y});
        }
        arr_Destruir(a);
        return p;
    };
    const ClipperLib::Path arriba = camino(puntos(media_estrella(n, 1.0, 3)));
    const ClipperLib::Path abajo = camino(puntos(media_estrella(n, -1.0, 4)));
    size_t vertices = 0;
    for (auto _ : state) {
        ClipperLib::Clipper c;
        c.AddPath(arriba, ClipperLib::ptSubject, true);
        c.AddPath(abajo, ClipperLib::ptClip, true);
        ClipperLib::Paths solucion;
        c.Execute(ClipperLib::ctUnion, solucion, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
        vertices = solucion.size() == 1 ? solucion[0].size() : 0;
        benchmark::DoNotOptimize(vertices);
    }
    state.counters["vertices"] = (double)vertices;
    state.SetComplexityN(n);
}

BENCHMARK(BM_interseca)->Arg(10)->Arg(100)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BM_interseca_clipper)->Arg(10)->Arg(100)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BM_interseca_geos)->Arg(10)->Arg(100)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BM_interseca_pinchos)->Arg(10)->Arg(100)->Arg(300)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BM_interseca_pinchos_clipper)->Arg(10)->Arg(100)->Arg(300)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BM_interseca_bandas)->Arg(10)->Arg(100)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BM_interseca_bandas_clipper)->Arg(10)->Arg(100)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BM_une)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BM_une_clipper)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BM_autocortes)->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMicrosecond)->Complexity();

}   // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    crec_razones_t informe("time per operation against vertices of each polygon",
                           {"BM_interseca", "BM_interseca_pinchos", "BM_interseca_bandas", "BM_une"},
                           "_clipper", "Clipper");
    // Every intersection within 5 times Clipper's at every size; a union of
    // edge-sharing outlines within 5 times from 1,000 vertices on.
    informe.otra_referencia("_geos", "GEOS");
    informe.objetivo("BM_interseca", 10, 5.0);
    // The wavy stars within 2 times Clipper's and GEOS's from 1,000 vertices on.
    informe.objetivo("BM_interseca", 1000, 2.0);
    informe.objetivo("BM_interseca", 10, 5.0, "_geos");
    informe.objetivo("BM_interseca", 1000, 2.0, "_geos");
    informe.objetivo("BM_interseca_pinchos", 10, 5.0);
    informe.objetivo("BM_interseca_bandas", 10, 5.0);
    informe.objetivo("BM_une", 1000, 5.0);
    benchmark::RunSpecifiedBenchmarks(&informe);
    informe.imprime_ajuste();
    informe.imprime_razones();
    benchmark::Shutdown();
    return 0;
}
