// plcarcim_bench.cpp - the overlap test of every label of a foundation-load
// plan of 2,000 founded columns on a 3 m grid (three labels a column, the
// default pairs), with the grid index of the plan's labels and sections and,
// for a reference, without it on a quarter of the columns; and the whole
// plan of 2,000 columns and 300 shear walls drawn into its plot file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "banco_unidad.h"
#include "cotas.h"
#include "cpant.h"
#include "geoobra.h"
#include "vplan_primitivas.h"
#include "descpiez.h"
#include "obra.h"
#include "plcarcim.h"
#include "velkconf.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

// Builds a synthetic foundation plan in memory and times two things on it: the label overlap test
// alone and the complete drawing run. The constructor fills the works record, registers the label
// offsets and creates the size tables; the destructor undoes this, so a Plano stays in place for a
// whole benchmark and is not copied. The overlap index and the registered offsets are state of the
// library, not of the Plano, so they are set up before the work that needs them and taken down
// after it. The full plan adds walls, catalogs and drawing services that draw plain boxes.
struct Plano {
    obra_t o{};
    std::vector<double> despl;
    dim_rotulos_t *dp = NULL, *dt = NULL;
    plcarcim_opciones_t pl = {CIERTO, CIERTO, CIERTO};
    dgcarcim_opc_dibujo_t opc = {0.15, 0.10};

    explicit Plano(int n)
    {
        o.puntos = (geo_t *)mem_calloc(1, sizeof(geo_t));
        cota_inic_geo(o.puntos, 0, NULL, NULL, NULL, NULL, NULL, NULL);
        const cota_ref_t nulo = cota_punto_nulo();
        o.numPilares = (uint16_t)n;
        o.pilar = (pilar_t *)mem_calloc((size_t)n, sizeof(pilar_t));
        for (int i = 0; i < n; i++) {
            pilar_t *p = &o.pilar[i];
            p->ref = cad_formato("P%d", i + 1);
            p->cimentacion_o_apeo = 'C';
            p->numPlantas = 1;
            // Columns fill rows of 50: i = 57 falls at x = 21, y = 3. The points go into the point
            // base of o.puntos, which the destructor releases as a whole.
            p->punto = cota_anyade_coord(&nulo, 3.0 * (i % 50), &nulo, 3.0 * (i / 50), NULL, NULL, &o.puntos->PunBase, 0);
            p->planta = (planta_pilar_t *)mem_calloc(1, sizeof(planta_pilar_t));
            p->planta[0].pieza = descpiez_crea_hormigon_rectangular(0.30, 0.30);
        }
        const double defecto[6] = {1.01, 1.01, -1.01, -1.01, -1.01, 1.01};
        // Six doubles a column, so column i starts at despl[6 * i]. All are inserted before the
        // address is handed over, because a growing vector moves its storage.
        for (int i = 0; i < n; i++) despl.insert(despl.end(), defecto, defecto + 6);
        dgcarcim_pon_despl_rotulos(reinterpret_cast<const double(*)[6]>(despl.data()), NULL);
        // The loop below overwrites the sizes in dp with the same figures that the dim_ functions
        // give the full plan, so both benchmarks work on equal labels.
        plcarcim_crea_dimensiones(&o, &dp, &dt);
        // a tenth of the columns with a wide table that reaches the next one
        for (int i = 0; i < n; i++) dp[i] = {0.6, 0.25, i % 10 == 0 ? 3.2 : 1.2, 0.9, 1.0, 0.4, 2};
    }
    ~Plano()
    {
        // The registered offsets live in despl, which is destroyed right after this body, so the
        // registration is dropped first.
        dgcarcim_pon_despl_rotulos(NULL, NULL);
        plcarcim_libera_dimensiones(&dp, &dt);
        for (uint16_t i = 0; i < o.numPilares; i++) {
            descpiez_libera(o.pilar[i].planta[0].pieza, NULL);
            mem_free(o.pilar[i].planta);
            cad_libera(o.pilar[i].ref);
        }
        mem_free(o.pilar);
        cota_libera_geo(o.puntos, NULL, NULL);
        mem_free(o.puntos);
    }
    // Counts labels that overlap something, not pairs, so 2,000 columns give at most 6,000. The
    // index is no parameter: the same call runs with or without it, depending on whether
    // plcarcim_crea_indice came before.
    int prueba_todos()
    {
        int solapes = 0;
        for (uint16_t c = 0; c < o.numPilares; c++)
            for (int k = 0; k < 3; k++) solapes += plcarcim_rotulo_solapa(&o, c, dp, dt, CIERTO, &pl, &opc, k) ? 1 : 0;
        return solapes;
    }
};

void BM_SolapesConIndice(benchmark::State &state)
{
    Plano plano((int)state.range(0));
    int solapes = 0;
    for (auto _ : state) {
        // Building and releasing the index are timed together with the tests, and no index is left
        // behind for the benchmark that must run without one.
        plcarcim_crea_indice(&plano.o, plano.dp, plano.dt, &plano.pl, &plano.opc);
        solapes = plano.prueba_todos();
        plcarcim_libera_indice();
    }
    state.counters["rotulos"] = 3.0 * (double)state.range(0);
    state.counters["solapes"] = solapes;
    state.counters["objetivo_s"] = 2.0;
}
BENCHMARK(BM_SolapesConIndice)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_SolapesSinIndice(benchmark::State &state)
{
    Plano plano((int)state.range(0));
    int solapes = 0;
    for (auto _ : state) solapes = plano.prueba_todos();
    state.counters["rotulos"] = 3.0 * (double)state.range(0);
    state.counters["solapes"] = solapes;
}
BENCHMARK(BM_SolapesSinIndice)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(1);

// The whole plan: 2,000 founded columns and 300 shear walls (4 m, one type
// placed 300 times on a row below the columns), sizes, the overlap test of
// every label, the plot file and the composition list, the label and
// section drawings standing in for the construction drawings' (a box each).
namespace plano {
void dim_ref(obra_t *, BOOL, uint16_t, const plcarcim_plano_t *, const defplano_cargcim_t *, double *w, double *h)
{
    *w = 0.6, *h = 0.25;
}
void dim_cuadro(obra_t *, BOOL, uint16_t e, const plcarcim_plano_t *, const defplano_cargcim_t *, FILE *, double *w,
                double *h)
{
    *w = e % 10 == 0 ? 3.2 : 1.2, *h = 0.9;
}
void dim_arr(obra_t *, uint16_t, const plcarcim_plano_t *, const defplano_cargcim_t *, double *w, double *h,
             uint16_t *n)
{
    *w = 1.0, *h = 0.4, *n = 2;
}
void rotulo(vplan_salida_t *s, obra_t *, BOOL, uint16_t, int, double x1, double y1, double x2, double y2,
            const plcarcim_plano_t *, const defplano_cargcim_t *, FILE *)
{
    vplan_rectangulo(s, x1, y1, x2, y2);
}
// The box has sides of 0.006 centred on the origin: a 0.30 m column at the scale divisor of 50
// that the plan uses.
void seccion(vplan_salida_t *s, obra_t *, uint16_t, BOOL, const dgcarcim_opc_dibujo_t *)
{
    vplan_rectangulo(s, -0.003, -0.003, 0.003, 0.003);
}
char *fpl(const obra_t *, const char *corto) { return cad_formato("/%s.FPL", corto); }
BOOL config(defplano_cargcim_t *c)
{
    c->con_unidades_y_signos = FALSO;
    return CIERTO;
}
// These write nothing, so the time measured leaves out the contents that such services would add
// to the list.
void nada(FILE *, const void *) {}
void nada_lista(FILE *) {}
void dibujo(FILE *, uint16_t, const char *, int) {}
void contorno(FILE *, const double *, const double *, uint16_t) {}
void rectangulo(FILE *, double, double) {}
}  // namespace plano

void BM_PlanoCompleto(benchmark::State &state)
{
    Plano p((int)state.range(0));
    // The full plan takes the offsets from the columns themselves: the shared registration is
    // dropped and each column gets its own copy of its six values, which is freed at the end of
    // this function.
    dgcarcim_pon_despl_rotulos(NULL, NULL);
    for (uint16_t i = 0; i < p.o.numPilares; i++) {
        p.o.pilar[i].desplRotulos = (double(*)[6])mem_calloc(1, sizeof(double[6]));
        memcpy(p.o.pilar[i].desplRotulos[0], &p.despl[6 * i], sizeof(double[6]));
    }
    datosPlanosEstr_t planos{1, 0};
    p.o.datosPlanosEstr = &planos;
    // the plot file goes to the benchmark's own drive, with the
    // installation's catalogs (the plan's title)
    std::error_code ec;
    std::filesystem::create_directories(banco_unidad().en("usr/VELK"), ec);
    // The library may call this function several times while it settles the iteration count, so
    // the copy has to accept files that an earlier call left there.
    std::filesystem::copy(std::filesystem::path(VELK_UNIDAD_BUILD_DIR) / "C" / "usr" / "VELK",
                          banco_unidad().en("usr/VELK"),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing, ec);
    Internacional.idioma = 1;   // the catalogs the build compiled
    p.o.nombre = cad_duplica("/OBRAS/PLANO.Q8E");
    // the shear walls: one type, 300 used walls below the columns
    geoObra_t pantallas{};
    geo_inicializa(&pantallas);
    p.o.pantallas = &pantallas;
    p.o.numPlantas = 1;
    p.o.planta = (planta_t *)mem_calloc(1, sizeof(planta_t));
    p.o.numGrupos = 1;
    p.o.grupo = (grupo_t *)mem_calloc(1, sizeof(grupo_t));
    p.o.grupo[0].numPlantas = 1;
    void *d = NULL;
    cpant_crea_pantalla(&d, &p.o);
    pantalla_t *pt = (pantalla_t *)d;
    pt->gpi = 0, pt->gpf = 1, pt->primeraPlanta = 0, pt->numPlantas = 1;
    // The wall type is a 4 m line: points 0 and 1 go in first, because the segment refers to them
    // by index. The data and functions of the wall are attached before geo_pon_tipo places g as
    // type 0.
    geo_t g;
    cota_inic_geo(&g, TG_PANTALLA, NULL, NULL, &cpant_ganchos_anchos, NULL, NULL, NULL);
    g.pfunc = &cpant_ganchos_pantalla;
    g.pdatos = pt;
    const cota_ref_t nulo = cota_punto_nulo();
    cota_anyade_coord(&nulo, 0.0, &nulo, 0.0, NULL, NULL, &g.PunBase, 0);
    cota_anyade_coord(&nulo, 4.0, &nulo, 0.0, NULL, NULL, &g.PunBase, 0);
    cota_anyade_seg(cota_ref(0, CIERTO), cota_ref(1, CIERTO), cpant_crea_anchos(1, 150, 150), CIERTO, NULL, &g.SegBase);
    geo_pon_tipo(&pantallas, 0, &g, &p.o);
    const int nt = (int)state.range(1);
    pantallas.geoUsada = (geoUsada_t *)mem_calloc((size_t)nt, sizeof(geoUsada_t));
    pantallas.numGeoUsadas = (uint16_t)nt;
    // A wall has two labels, so just the first two pairs carry an offset and the third stays at
    // zero.
    const double par[6] = {1.01, 1.01, -1.01, -1.01, 0, 0};
    for (int i = 0; i < nt; i++) {
        pantUsada_t &u = pantallas.geoUsada[i].pantUsada;
        u.ref = cad_formato("M%d", i + 1);
        u.cimentacion_o_apeo = 'C';
        // Rows of 25 walls go downwards from y = -6, clear of the columns, which start at y = 0: i
        // = 27 falls at x = 12, y = -12. The points share the columns' point base and are released
        // with it by the Plano destructor.
        u.punto = cota_anyade_coord(&nulo, 6.0 * (i % 25), &nulo, -6.0 * (1 + i / 25), NULL, NULL, &p.o.puntos->PunBase, 0);
        u.numDesplRotulos = 1;
        u.desplRotulos = (double(*)[6])mem_calloc(1, sizeof(double[6]));
        memcpy(u.desplRotulos[0], par, sizeof par);
    }
    plcarcim_servicios_t s{};
    s.dim_referencia = plano::dim_ref;
    s.dim_cuadro = plano::dim_cuadro;
    s.dim_arranques = plano::dim_arr;
    s.dibuja_rotulo = plano::rotulo;
    s.dibuja_seccion = plano::seccion;
    s.nombre_fichero_fpl = plano::fpl;
    s.lee_configuracion = plano::config;
    s.graba_cajetin = plano::nada;
    s.graba_tablas = plano::nada_lista;
    s.graba_dibujo = plano::dibujo;
    s.graba_datos_dibujo = plano::nada_lista;
    s.graba_contorno = plano::contorno;
    s.graba_rectangulo = plano::rectangulo;
    // The services must be registered before the loop draws the plan, and they are withdrawn after
    // it, while s still exists.
    plcarcim_registra_servicios(&s);
    plcarcim_plano_t pl{};
    pl.divEscala = 50, pl.con_ref = CIERTO, pl.con_arranques = CIERTO, pl.con_cotas = CIERTO;
    pl.opcDib = p.opc;
    // The composition list is written to the null device, so its text is produced but not kept.
    FILE *lista = fopen("/dev/null", "w");
    BOOL dibujado = FALSO;
    for (auto _ : state)
        dibujado = plcarcim_plano_cargas_cimentacion(&p.o, 1, lista, 0, &pl, NULL, NULL, NULL, 0, CIERTO, NULL);
    fclose(lista);
    plcarcim_registra_servicios(NULL);
    // 3 x 2,000 + 2 x 300 = 6,600 labels. The counter dibujado shows the result of the last pass.
    state.counters["rotulos"] = 3.0 * (double)state.range(0) + 2.0 * nt;
    state.counters["dibujado"] = dibujado;
    state.counters["objetivo_s"] = 2.0;
    geo_libera(&pantallas);
    // pantallas and planos are declared after p and so are destroyed before it; both pointers are
    // cleared so that the Plano destructor does not run with dangling ones.
    p.o.pantallas = NULL;
    for (uint16_t i = 0; i < p.o.numPilares; i++) mem_free(p.o.pilar[i].desplRotulos), p.o.pilar[i].desplRotulos = NULL;
    mem_free(p.o.planta);
    mem_free(p.o.grupo);
    cad_libera(p.o.nombre);
    p.o.datosPlanosEstr = NULL;
}
BENCHMARK(BM_PlanoCompleto)->Args({2000, 300})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
