// Time to triangulate polygons by ear clipping, beside Mapbox's earcut (the
// C++ library that Debian ships inside its python3-mapbox-earcut module) on
// the same polygons in the same run.
//   - a star (spikes all round, every other vertex reflex) and a comb (long
//     slots on one base), which keep most vertices reflex or close to the
//     diagonals tried: 10, 100, 1,000, 5,000 and 10,000 vertices;
//   - a random simple polygon: vertices at random angles about a centre, in
//     angle order, each at a random radius (star-shaped, so simple), of
//     1,000 and 10,000 vertices.
// Earcut is reached through the Python interpreter embedded in the program:
// each benchmark hands it the vertices as a numpy array once, and times only
// the call of triangulate_float64 (and the release of the array it returns).
// That time includes the binding's small cost per call (argument checks and
// the result array), which matters only at 10 vertices; nothing is
// subtracted.  Where the build found no Python with the module, the earcut
// rows are left out.
// After the library's own report the time per triangulation of each size is
// printed with the exponent of a least-squares line through log(time)
// against log(vertices), for each shape, and each of our times is set beside
// earcut's of the same polygon.
#include <benchmark/benchmark.h>

#include "crecimiento.h"

#ifdef VELK_CON_EARCUT
#define PY_SSIZE_T_CLEAN
#include <Python.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "array.h"
#include "polig_c.h"

namespace {

const double PI = 3.14159265358979323846;

typedef std::vector<std::pair<double, double>> Puntos;

// n vertices alternating between two radii.
Puntos estrella(int n)
{
    Puntos p;
    for (int i = 0; i < n; i++) {
        const double r = (i % 2 == 0) ? 10.0 : 5.0;
        p.push_back({r * std::cos(2 * PI * i / n), r * std::sin(2 * PI * i / n)});
    }
    return p;
}

// About n vertices: teeth of width 1 and height 5 on a base of height 1.
Puntos peine(int n)
{
    const int dientes = n / 4 > 0 ? n / 4 : 1;
    Puntos p = {{0, 0}, {2.0 * dientes - 1, 0}};
    for (int t = dientes - 1; t >= 0; t--) {
        p.push_back({2.0 * t + 1, 6});
        p.push_back({2.0 * t, 6});
        if (t > 0) {
            p.push_back({2.0 * t, 1});
            p.push_back({2.0 * t - 1, 1});
        }
    }
    return p;
}

// n vertices at random angles in increasing order, at random radii between
// 20 and 100: a star-shaped, hence simple, outline, counter-clockwise.
Puntos aleatorio(int n)
{
    std::mt19937 gen(20261219u + (unsigned)n);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    std::vector<double> angulos((size_t)n);
    for (double &a : angulos)
        a = 2.0 * PI * u(gen);
    std::sort(angulos.begin(), angulos.end());
    Puntos p;
    for (const double a : angulos) {
        const double r = 20.0 + 80.0 * u(gen);
        p.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return p;
}

typedef Puntos (*forma_t)(int);

void triangula(benchmark::State &state, forma_t forma)
{
    const Puntos puntos = forma((int)state.range(0));
    array_t *poli = arr_Crear(0, elem_PUNTO2D, 0);
    for (const auto &q : puntos)
        arr_AnyadirPunto2D(poli, q.first, q.second);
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
    state.SetComplexityN((int64_t)puntos.size());
    arr_Destruir(poli);
}

void BM_triangula_estrella(benchmark::State &state) { triangula(state, estrella); }
void BM_triangula_peine(benchmark::State &state) { triangula(state, peine); }
void BM_triangula_aleatorio(benchmark::State &state) { triangula(state, aleatorio); }

BENCHMARK(BM_triangula_estrella)->Arg(10)->Arg(100)->Arg(1000)->Arg(5000)->Arg(10000)
    ->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BM_triangula_peine)->Arg(10)->Arg(100)->Arg(1000)->Arg(5000)->Arg(10000)
    ->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BM_triangula_aleatorio)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();

#ifdef VELK_CON_EARCUT
// --- earcut through the embedded interpreter ---

PyObject *s_earcut = NULL;   // mapbox_earcut.triangulate_float64
PyObject *s_numpy = NULL;

// Starts the interpreter and finds the function; false (with the reason
// printed) when the module cannot be imported.
bool earcut_inicia()
{
    Py_InitializeEx(0);
    PyObject *modulo = PyImport_ImportModule("mapbox_earcut");
    s_numpy = PyImport_ImportModule("numpy");
    if (modulo != NULL)
        s_earcut = PyObject_GetAttrString(modulo, "triangulate_float64");
    Py_XDECREF(modulo);
    if (s_earcut == NULL || s_numpy == NULL) {
        PyErr_Print();
        std::fprintf(stderr, "earcut not available: its rows are left out\n");
        return false;
    }
    return true;
}

// numpy.frombuffer(datos, dtype).reshape(forma...) as a new reference.
PyObject *numpy_de(const void *datos, size_t bytes, const char *tipo, Py_ssize_t filas, Py_ssize_t columnas)
{
    PyObject *b = PyBytes_FromStringAndSize((const char *)datos, (Py_ssize_t)bytes);
    PyObject *plano = PyObject_CallMethod(s_numpy, "frombuffer", "Os", b, tipo);
    Py_XDECREF(b);
    if (plano == NULL)
        return NULL;
    PyObject *r = columnas > 0 ? PyObject_CallMethod(plano, "reshape", "nn", filas, columnas)
                               : PyObject_CallMethod(plano, "copy", NULL);
    Py_DECREF(plano);
    return r;
}

void triangula_earcut(benchmark::State &state, forma_t forma)
{
    const Puntos puntos = forma((int)state.range(0));
    std::vector<double> xy;
    for (const auto &q : puntos) {
        xy.push_back(q.first);
        xy.push_back(q.second);
    }
    const uint32_t anillo = (uint32_t)puntos.size();   // one ring: its end index
    PyObject *vertices = numpy_de(xy.data(), xy.size() * sizeof(double), "float64",
                                  (Py_ssize_t)puntos.size(), 2);
    PyObject *anillos = numpy_de(&anillo, sizeof anillo, "uint32", 1, 0);
    if (vertices == NULL || anillos == NULL) {
        PyErr_Print();
        Py_XDECREF(vertices);
        Py_XDECREF(anillos);
        state.SkipWithError("no numpy arrays for earcut");
        return;
    }
    Py_ssize_t indices = 0;
    for (auto _ : state) {
        PyObject *r = PyObject_CallFunctionObjArgs(s_earcut, vertices, anillos, NULL);
        if (r == NULL) {
            PyErr_Print();
            state.SkipWithError("earcut failed");
            break;
        }
        indices = PyObject_Length(r);
        Py_DECREF(r);
    }
    // A triangulation of the whole polygon, as ours, or the comparison is void.
    if (indices != 3 * ((Py_ssize_t)puntos.size() - 2))
        state.SkipWithError("earcut did not give n - 2 triangles");
    Py_DECREF(vertices);
    Py_DECREF(anillos);
    state.SetComplexityN((int64_t)puntos.size());
}

void BM_triangula_estrella_earcut(benchmark::State &state) { triangula_earcut(state, estrella); }
void BM_triangula_peine_earcut(benchmark::State &state) { triangula_earcut(state, peine); }
void BM_triangula_aleatorio_earcut(benchmark::State &state) { triangula_earcut(state, aleatorio); }
#endif


}   // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
#ifdef VELK_CON_EARCUT
    if (earcut_inicia()) {
        benchmark::RegisterBenchmark("BM_triangula_estrella_earcut", BM_triangula_estrella_earcut)
            ->Arg(10)->Arg(100)->Arg(1000)->Arg(5000)->Arg(10000)
            ->Unit(benchmark::kMicrosecond)->Complexity();
        benchmark::RegisterBenchmark("BM_triangula_peine_earcut", BM_triangula_peine_earcut)
            ->Arg(10)->Arg(100)->Arg(1000)->Arg(5000)->Arg(10000)
            ->Unit(benchmark::kMicrosecond)->Complexity();
        benchmark::RegisterBenchmark("BM_triangula_aleatorio_earcut", BM_triangula_aleatorio_earcut)
            ->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();
    }
#endif
    crec_razones_t informe("time per triangulation against vertices",
                           {"BM_triangula_estrella", "BM_triangula_peine", "BM_triangula_aleatorio"},
                           "_earcut", "earcut");
    // Within 6 times earcut below 100 vertices, within 3 times from 100 on.
    for (const char *nombre : {"BM_triangula_estrella", "BM_triangula_peine", "BM_triangula_aleatorio"}) {
        informe.objetivo(nombre, 1, 6.0);
        informe.objetivo(nombre, 100, 3.0);
    }
    benchmark::RunSpecifiedBenchmarks(&informe);
    informe.imprime_ajuste();
    informe.imprime_razones();
    benchmark::Shutdown();
    return 0;
}
