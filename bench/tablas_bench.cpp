// The reinforcement tables at size.  Every kind with 2,000 entries is
// written as an installed file, loaded back (read, checked and sorted), and
// copied into a job file and read from it; the job copy also carries the
// nine tables of 40 beam series (aim for the whole: under 100 ms).  Then
// the growth of a sort with the size of the table, 500 to 8,000 entries
// (aim: n log n).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "banco_unidad.h"
#include "crecimiento.h"
#include "datmater.h"
#include "tablas.h"
#include "velkconf.h"
#include "velkio.h"
#include "velkspy.h"

namespace {

using reloj = std::chrono::steady_clock;
double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

const uint16_t ENTRADAS = 2000;
const int SERIES = 40;
// Null until main has read the materials. clases() and BM_ordena_vigas use it, so both must run
// after that.
const serie_diametros_t *s_d = nullptr;

// Returns the i-th diameter of the table, wrapping round its list, so any i will do but the list
// must not be empty. Assembly tables (TABLA_MONTAJE) keep their diameters in a list of their own.
uint8_t diam(const tabla_armado_t *t, unsigned i)
{
    if (t->clase == TABLA_MONTAJE) return (uint8_t)t->diamPil.diam[i % t->diamPil.numDiams].indDiam;
    return (uint8_t)t->diametros.indDiam[i % t->diametros.numDiams];
}

// Puts n entries of the table's own diameters, in no order, in place of its list.
void llena(tabla_armado_t *t, uint16_t n, unsigned semilla = 0)
{
    size_t tam = 0;
    switch (t->clase) {
    case TABLA_LOSAS:
    case TABLA_PANTALLA: tam = sizeof(tab_ent_losas_t); break;
    case TABLA_RETI:
    case TABLA_UNIDIR: tam = sizeof(tab_ent_reti_t); break;
    case TABLA_ABACOS: tam = sizeof(tab_ent_abacos_t); break;
    case TABLA_VIGAS_INF:
    case TABLA_VIGAS_SUP: tam = sizeof(tab_ent_vigas_t); break;
    case TABLA_VIGAS_ESTR: tam = sizeof(tab_ent_estr_t); break;
    case TABLA_MONTAJE: tam = sizeof(tab_ent_mon_t); break;
    // Leaves before the old list is freed, so tables of these kinds stay exactly as they were
    // loaded.
    default: return;   // skin and punching: no entries
    }
    if (t->lista.v != NULL) mem_free(t->lista.v);
    t->lista.v = mem_calloc(n, tam);
    t->numEntradas = n;
    for (unsigned k = 0; k < n; k++) {
        // 65521 is prime, so i doesn't repeat for k below it, and the multiplier scatters
        // neighbours: k = 0, 1, 8 and 9 give 0, 7919, 63352 and 5750 with seed 0. Another seed
        // shifts the whole sequence.
        const unsigned i = (k * 7919u + semilla) % 65521u;
        const double c = (i % 50) * 0.01;
        // d2 steps on i / 3, so the second diameter doesn't simply follow the first.
        const uint8_t d = diam(t, i), d2 = diam(t, i / 3);
        switch (t->clase) {
        case TABLA_LOSAS:
        case TABLA_PANTALLA:
            t->lista.losas[k] = {{(uint16_t)(100 + (i % 20) * 10), d}, {(uint16_t)(100 + (i % 2) * 100), d2}, c, c + 0.5};
            break;
        // A group with no bars also gets diameter 0: even i gives {0, 0} and odd i gives {1, d2}.
        // The beam entries below do the same with i % 3.
        case TABLA_RETI: t->lista.reti[k] = {{0, 0}, {(uint8_t)(1 + i % 4), d}, {(uint8_t)(i % 2), (uint8_t)(i % 2 ? d2 : 0)}, c, c + 0.3}; break;
        // Shares the entry type of the waffle tables but fills only the first pair, where those
        // leave the first pair at zero.
        case TABLA_UNIDIR: t->lista.reti[k] = {{(uint8_t)(1 + i % 4), d}, {0, 0}, {0, 0}, c, c + 0.3}; break;
        case TABLA_ABACOS: t->lista.abacos[k] = {{(uint8_t)(1 + i % 6), d}, c, c + 0.6}; break;
        case TABLA_VIGAS_INF:
        case TABLA_VIGAS_SUP:
            t->lista.vigas[k] = {{(uint8_t)(2 + i % 6), d}, {(uint8_t)(i % 3), (uint8_t)(i % 3 ? d2 : 0)}, {0, 0}, 0.2 + c, 0.6 + c, 0.3 + c, 0.9 + c};
            break;
        case TABLA_VIGAS_ESTR:
            t->lista.estr[k] = {{1, (uint8_t)(1 + i % 3)}, {(uint8_t)(i % 2), 1}, d, 0.1 + (i % 20) * 0.01, 0.2, 0.6 + c, 0.3, 0.9 + c};
            break;
        case TABLA_MONTAJE: t->lista.mon[k] = {{(uint8_t)(2 + i % 4), d}, 0.2 + c, 0.6 + c}; break;
        default: break;
        }
    }
}

// One kind: its installed table, its loader and writer under a number, its
// free and its job-file writer and reader.
struct clase_t {
    const char *nombre;
    std::function<tabla_armado_t *(uint16_t)> carga;
    std::function<BOOL(uint16_t, const tabla_armado_t *)> guarda;
    std::function<void(FILE *, const tabla_armado_t *)> graba_obra;
    std::function<tabla_armado_t *(FILE *)> lee_obra;
    // A plain pointer is enough here, as freeing needs no captured series, unlike the other
    // members.
    void (*libera)(tabla_armado_t *);
};

std::vector<clase_t> clases()
{
    // A [=] lambda doesn't capture a namespace variable, so the pointer is copied to a local
    // first. The lambdas keep the value it has at this moment.
    const serie_diametros_t *d = s_d;
    return {
        {"losas", [=](uint16_t n) { return tablosas_carga_losas(n, 1, 0, d, 'I', FALSO); },
         [=](uint16_t n, const tabla_armado_t *t) { return tablosas_guarda_losas(n, 1, t, d, 'I', FALSO); },
         [=](FILE *f, const tabla_armado_t *t) { tabla_graba_losas(f, t, d, 'I', 0); },
         [=](FILE *f) { return tabla_lee_losas(f, d, 'I', 0); }, tablosas_libera_losas},
        {"reticulares", [=](uint16_t n) { return tablosas_carga_reti(n, 1, 0, d, 'S'); },
         [=](uint16_t n, const tabla_armado_t *t) { return tablosas_guarda_reti(n, 1, t, d, 'S'); },
         [=](FILE *f, const tabla_armado_t *t) { tabla_graba_reti(f, t, d, 'S', 0); },
         [=](FILE *f) { return tabla_lee_reti(f, d, 'S', 0); }, tablosas_libera_reti},
        {"unidireccionales", [=](uint16_t n) { return tablosas_carga_uni(n, 1, 0, d, 'S'); },
         [=](uint16_t n, const tabla_armado_t *t) { return tablosas_guarda_uni(n, 1, t, d, 'S'); },
         [=](FILE *f, const tabla_armado_t *t) { tabla_graba_reti(f, t, d, 'S', 1); },
         [=](FILE *f) { return tabla_lee_reti(f, d, 'S', 1); }, tablosas_libera_uni},
        {"abacos", [=](uint16_t n) { return tablosas_carga_abacos(n, 1, 0, d, 'I'); },
         [=](uint16_t n, const tabla_armado_t *t) { return tablosas_guarda_abacos(n, 1, t, d, 'I'); },
         [=](FILE *f, const tabla_armado_t *t) { tabla_graba_abacos(f, t, d, 'I'); },
         [=](FILE *f) { return tabla_lee_abacos(f, d, 'I'); }, tablosas_libera_abacos},
        {"pantallas", [=](uint16_t n) { return tabpant_carga(n, 1, 0, d, 'V', TABPANT_PANTALLAS); },
         [=](uint16_t n, const tabla_armado_t *t) { return tabpant_guarda(n, 1, t, d, 'V', TABPANT_PANTALLAS); },
         [=](FILE *f, const tabla_armado_t *t) { tabla_graba_pantalla(f, t, d, 'V', TABPANT_PANTALLAS); },
         [=](FILE *f) { return tabla_lee_pantalla(f, d, 'V', TABPANT_PANTALLAS); }, tabpant_libera},
        {"vigas", [=](uint16_t n) { return tablosas_carga_vigas_sup(n, 1, 0, d, CIERTO, CIERTO, FALSO); },
         [=](uint16_t n, const tabla_armado_t *t) { return tablosas_guarda_vigas_sup(n, 1, t, d, CIERTO, CIERTO, FALSO); },
         [=](FILE *f, const tabla_armado_t *t) { tabla_graba_vigas(f, t, d, 'S', 1, 1, FALSO); },
         [=](FILE *f) { return tabla_lee_vigas(f, d, 'S', 1, 1, FALSO); }, tablosas_libera_vigas},
        {"estribos", [=](uint16_t n) { return tablosas_carga_estribos(n, 1, 0, d, FALSO); },
         [=](uint16_t n, const tabla_armado_t *t) { return tablosas_guarda_estribos(n, 1, t, d, FALSO); },
         [=](FILE *f, const tabla_armado_t *t) { tabla_graba_estribos_vigas(f, t, d, FALSO); },
         [=](FILE *f) { return tabla_lee_estribos_vigas(f, d, FALSO); }, tablosas_libera_estribos},
        {"piel", [=](uint16_t n) { return tablosas_carga_piel(n, 1, 0, d, FALSO); },
         [=](uint16_t n, const tabla_armado_t *t) { return tablosas_guarda_piel(n, 1, t, d, FALSO); },
         [=](FILE *f, const tabla_armado_t *t) { tabla_graba_diametros(f, t, d); },
         [=](FILE *f) { return tabla_lee_diametros(f, d); }, tablosas_libera_diam},
        {"montaje", [=](uint16_t n) { return tablamon_carga(n, 1, 0, d, 0, d, FALSO, FALSO, FALSO); },
         [=](uint16_t n, const tabla_armado_t *t) { return tablamon_guarda(n, 1, t, d, d, FALSO, FALSO, FALSO); },
         [=](FILE *f, const tabla_armado_t *t) { tabla_graba_montaje(f, t, d, d, FALSO, FALSO); },
         [=](FILE *f) { return tabla_lee_montaje(f, d, d, FALSO, FALSO); }, tablamon_libera},
    };
}

// Every kind through its file and the job copy; the beam kinds 40 times
// over in the job copy.  Adds the milliseconds of each to *fichero and
// *obra.
void todo(const std::vector<tabla_armado_t *> &grandes, const std::vector<clase_t> &c, double *fichero, double *obra)
{
    for (size_t k = 0; k < c.size(); k++) {
        const auto a = reloj::now();
        // Number 60 is written and then loaded back, so the file half covers both directions. A
        // failed write stops the run, since the figures would mean nothing.
        if (!c[k].guarda(60, grandes[k])) std::abort();
        tabla_armado_t *t = c[k].carga(60);
        const auto b = reloj::now();
        FILE *f = lc_fopen("/OBRA.BIN", "w+b", "tablas_bench", __LINE__);
        // The four beam kinds are copied 40 times and the other five once, 165 tables in all for
        // one pass.
        const int veces = k >= 5 ? SERIES : 1;
        // What goes into the job file is the table just reloaded from disk, not the one built in
        // memory.
        for (int v = 0; v < veces; v++) c[k].graba_obra(f, t);
        // Besides going back to the start, a stream opened for update needs repositioning between
        // writing and reading.
        rewind(f);
        // Each copy is freed as soon as it is read, so the frees count towards the job copy time.
        for (int v = 0; v < veces; v++) c[k].libera(c[k].lee_obra(f));
        lc_fclose(f);
        *fichero += ms(a, b);
        *obra += ms(b, reloj::now());
        // Freed after the last clock reading, so this one is in neither figure.
        c[k].libera(t);
    }
}

void BM_ordena_vigas(benchmark::State &st)
{
    tabla_armado_t *t = tablosas_carga_primera_vigas_inf(1, 0, s_d, FALSO);
    // Entry counts are 16 bits wide, so an argument above 65535 would be cut; the largest used is
    // 8,000.
    const uint16_t n = (uint16_t)st.range(0);
    unsigned semilla = 0;
    for (auto _ : st) {
        // Filling stays out of the measured time. Without a refill on each pass, the sort would
        // get an already sorted table from the second iteration on.
        st.PauseTiming();
        llena(t, n, semilla++);
        st.ResumeTiming();
        tablosas_ordena_vigas(t, s_d);
    }
    // Gives the library the size of this run, which it needs to relate time to the number of
    // entries.
    st.SetComplexityN(n);
    tablosas_libera_vigas(t);
}
BENCHMARK(BM_ordena_vigas)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv)
{
    // Lives until main returns, so the unit is still there when crec_main runs the sort benchmark
    // at the end.
    BancoUnidad unidad;
    unidad.copia_de_la_construida(VELK_UNIDAD_CONSTRUIDA, {"CONFIG", "Q8W", "BRALDEN"});   // materials, tables, catalogs
    conf_lee_internacional(NULL);
    Internacional.idioma = 1;
    dmater_lee_datmater(1, 1);
    s_d = &DatMater.serie[0];

    const std::vector<clase_t> c = clases();
    std::vector<tabla_armado_t *> grandes;
    for (const clase_t &k : c) {
        tabla_armado_t *t = k.carga(0);
        llena(t, ENTRADAS);
        grandes.push_back(t);
    }
    double fichero = 0, obra = 0;
    // The sums of this first pass are thrown away, as the loop below zeroes both before each
    // measured pass.
    todo(grandes, c, &fichero, &obra);   // warm
    double mejor = 1e30, mf = 0, mo = 0;
    for (int i = 0; i < 5; i++) {
        fichero = obra = 0;
        todo(grandes, c, &fichero, &obra);
        // The two parts are taken from the pass with the best total, so they add up to the printed
        // figure; they aren't separate minima.
        if (fichero + obra < mejor) mejor = fichero + obra, mf = fichero, mo = obra;
    }
    std::printf("Every kind with %u entries through its file and the job copy, %d beam series: %.1f ms "
                "(files %.1f ms, job copy %.1f ms; aim: under 100 ms)\n",
                (unsigned)ENTRADAS, SERIES, mejor, mf, mo);
    for (size_t k = 0; k < c.size(); k++) c[k].libera(grandes[k]);
    // The exit status is whatever crec_main returns; the table times printed above don't affect
    // it.
    return crec_main(argc, argv, "sort of a beam table by its order");
}
