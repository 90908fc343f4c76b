// cercos_bench - the candidate ties of a large column tie entry: a
// rectangular entry of 164 bars (40 bars a face, 2.00 x 2.00 m) holding 20
// ties, to which 20 more are added one by one, the candidates rebuilt after
// each addition (as the tie editor does).  Keyed: miraestr's search, which
// looks up each candidate segment among the entry's segments by their end
// points; plain: every candidate segment compared with every segment of the
// entry (the reference of the tests).  Before the runs both are checked to
// give the same candidates at every step, and a summary prints their times
// side by side (aim: keyed under 20 ms in all, at least 10 times faster).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "banco_tiempos.h"
#include "cercos_referencia.h"
#include "miraestr.h"

namespace {

const int TIES_INICIALES = 20;
const int ADICIONES = 20;

struct Entrada {
    tab_estr_pil_r_t e = {};
    std::vector<std::vector<uint8_t>> barras;
    std::vector<tab_cerco_t> cercos;

    Entrada()
    {
        e.numBarrasEsq = 4;
        e.numBarrasX = 80;
        e.numBarrasY = 80;
        e.dimXMax = e.dimYMax = 2.0;
        barras.reserve(TIES_INICIALES + ADICIONES);
    }
    void anyade(const std::vector<int> &b)
    {
        barras.emplace_back(b.begin(), b.end());
        cercos.clear();
        for (auto &v : barras) cercos.push_back(tab_cerco_t{(uint8_t)v.size(), v.data()});
        e.disp_cercos.numCercos = (uint8_t)cercos.size();
        e.disp_cercos.cerco = cercos.data();
    }
};

using Lista = std::vector<std::vector<int>>;

referencia_posibles_t clave(const tab_estr_pil_r_t *e)
{
    tab_cerco_t *a = NULL, *r = NULL, *g = NULL;
    uint16_t na = 0, nr = 0, ng = 0;
    mest_PosiblesCercosR(e, &a, &na, &r, &nr, &g, &ng);
    referencia_posibles_t p;
    for (uint16_t i = 0; i < na; i++) p.aros.emplace_back(a[i].barra, a[i].barra + a[i].numBarras);
    for (uint16_t i = 0; i < nr; i++) p.rectos.emplace_back(r[i].barra, r[i].barra + r[i].numBarras);
    for (uint16_t i = 0; i < ng; i++) p.girados.emplace_back(g[i].barra, g[i].barra + g[i].numBarras);
    mest_LiberaPosibles(&a, &na);
    mest_LiberaPosibles(&r, &nr);
    mest_LiberaPosibles(&g, &ng);
    return p;
}

// The next tie: a hoop and a straight tie in turn, from the middle of the list.
const std::vector<int> &elige(const referencia_posibles_t &p, int paso)
{
    const Lista &l = (paso % 2 == 0 || p.rectos.empty()) ? p.aros : p.rectos;
    if (l.empty()) {
        fprintf(stderr, "cercos_bench: no quedan candidatos en el paso %d\n", paso);
        exit(1);
    }
    return l[l.size() / 2];
}

// The entry with its first 20 ties, chosen once (not timed).
Entrada inicial()
{
    static Lista primeros;
    if (primeros.empty()) {
        Entrada en;
        for (int k = 0; k < TIES_INICIALES; k++) {
            primeros.push_back(elige(clave(&en.e), k));
            en.anyade(primeros.back());
        }
    }
    Entrada en;
    for (const std::vector<int> &b : primeros) en.anyade(b);
    return en;
}

// The 20 additions, each followed by the rebuild of the candidates.
template <class F>
size_t escenario(F posibles)
{
    Entrada en = inicial();
    size_t total = 0;
    referencia_posibles_t p = posibles(&en.e);
    for (int k = 0; k < ADICIONES; k++) {
        en.anyade(elige(p, k));
        p = posibles(&en.e);
        total += p.aros.size() + p.rectos.size() + p.girados.size();
    }
    return total;
}

referencia_posibles_t llana(const tab_estr_pil_r_t *e) { return referencia_posibles(e); }

void BM_CandidatosPorClave(benchmark::State &st)
{
    for (auto _ : st) benchmark::DoNotOptimize(escenario(clave));
}

void BM_CandidatosComparacionLlana(benchmark::State &st)
{
    for (auto _ : st) benchmark::DoNotOptimize(escenario(llana));
}

// Both searches give the same candidates at every step.
void comprueba()
{
    Entrada en = inicial();
    for (int k = 0; k <= ADICIONES; k++) {
        referencia_posibles_t a = clave(&en.e), b = llana(&en.e);
        if (a.aros != b.aros || a.rectos != b.rectos || a.girados != b.girados) {
            fprintf(stderr, "cercos_bench: los candidatos difieren en el paso %d\n", k);
            exit(1);
        }
        if (k < ADICIONES) en.anyade(elige(a, k));
    }
}

}  // namespace

BENCHMARK(BM_CandidatosPorClave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CandidatosComparacionLlana)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    comprueba();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const banco_tiempos_t c = banco_mide(5, [] { escenario(clave); });
    const banco_tiempos_t l = banco_mide(3, [] { escenario(llana); });
    printf("\n%-34s %10s\n", "20 adiciones en 164 barras", "mejor (ms)");
    printf("%-34s %10.2f\n", "busqueda por clave", c.mejor);
    printf("%-34s %10.2f\n", "comparacion llana", l.mejor);
    printf("%-34s %10.1f\n", "razon", l.mejor / c.mejor);
    return 0;
}
