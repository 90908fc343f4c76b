// The slab results reader at size: one solid mesh of 150 x 134 cells
// (20,100 calculated nodes in two slabs) in a group of 3 floors, with 12
// static hypotheses.  Times a node query (the nearest node found through
// the grid, its displacements, forces and quantities per real hypothesis
// and floor), aim under 10 ms; the quantity law along an alignment; and the
// node of largest displacement of a slab of some 10,000 nodes.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "banco_unidad.h"
#include "ldib.h"
#include "prueba_ldib.h"

namespace {

const char *const OBRA = "\\OBRAS\\GRANDE";

prueba_ldib_t obra_grande()
{
    prueba_ldib_t d;
    d.hipotesis = 12;
    d.plantas = {3};
    prueba_ldib_malla_t m;
    m.nx = 151, m.ny = 135, m.corte = 75, m.delta = 0.25;
    d.mallas = {{m}};
    return d;
}

struct Obra {
    BancoUnidad unidad;
    prueba_ldib_t d = obra_grande();
    Obra()
    {
        prueba_ldib_graba(OBRA, d);
        if (ldib_abre_ficheros(OBRA, CIERTO, NULL) != 1) std::abort();
    }
    ~Obra() { ldib_cierra_ficheros(); }
};

Obra &obra()
{
    static Obra o;
    return o;
}

int nada(int, double, double, double, double) { return 1; }

void BM_ValoresNudo(benchmark::State &st)
{
    const prueba_ldib_malla_t &m = obra().d.mallas[0][0];
    unsigned i = 0;
    for (auto _ : st) {
        double x, y, xn, yn, *de, *es, *cu;
        uint16_t np, nv;
        prueba_ldib_punto(m, 1.3 + (i * 37) % (m.nx - 3), 1.2 + (i * 53) % (m.ny - 3), &x, &y);
        i++;
        if (!ldib_valores_nudo(NULL, 0, x, y, &xn, &yn, &np, &nv, &de, &es, &cu)) std::abort();
        ldib_libera_valores_nudo(de, es, cu);
    }
}
BENCHMARK(BM_ValoresNudo)->Unit(benchmark::kMillisecond);

void BM_LeyDeCuantias(benchmark::State &st)
{
    const prueba_ldib_malla_t &m = obra().d.mallas[0][0];
    double x, y;
    prueba_ldib_punto(m, 40.2, 60.1, &x, &y);
    for (auto _ : st) benchmark::DoNotOptimize(ldib_dibuja_ley(0, x, y, 0.1, 'H', 'A', nada));
}
BENCHMARK(BM_LeyDeCuantias)->Unit(benchmark::kMillisecond);

void BM_DesplazamientoMaximo(benchmark::State &st)
{
    const prueba_ldib_malla_t &m = obra().d.mallas[0][0];
    double x, y;
    prueba_ldib_punto(m, 30.1, 40.2, &x, &y);
    for (auto _ : st) {
        double xn, yn, *de;
        uint16_t np, nv;
        if (!ldib_nudo_desplazamiento_maximo(NULL, 0, x, y, &xn, &yn, &np, &nv, &de)) std::abort();
        ldib_libera_valores_nudo(de, NULL, NULL);
    }
}
BENCHMARK(BM_DesplazamientoMaximo)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
