// A run of plans at the anchor job's size (20 storeys, 500 columns a
// floor): a plan list of one floor plan, one setting-out plan and one column
// detail per storey on one device, produced on a callback table whose
// slots draw 500 rectangles (the columns) and a block of 12 bars into each
// drawing's plot file and write its entry into the composition list; the
// composition is a slot that returns at once.  The run's own work (title
// texts, the list, the deletion of the plot files) is the run's time less
// the time spent in the slots, reported as the counter "propio_ms".  Also
// PLANTA.PLT of 200 definitions read.  Aims: the run's own work under
// 300 ms beyond the slots' drawing; PLANTA.PLT of 200 definitions read under
// 20 ms.
//
// Not measured: the quantity tables (the slots give no quantities, so the
// run builds none).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "banco_unidad.h"
#include "defplano.h"
#include "fncplano.h"
#include "imprplan.h"
#include "lineasrep.h"
#include "planos.h"
#include "tipopl.h"
#include "tpllista.h"
#include "velkconf.h"
#include "velkperi.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vplan.h"
#include "vplan_primitivas.h"

namespace {

// Times the production of a plan list and the reading of a definitions file. Ejecucion builds the
// callback table, the definitions, one device and sixty plans, and corre hands them to the
// producer, which calls back into the slots defined here. The three drawing slots add their time
// to s_en_ranuras, which the benchmark clears before each run and subtracts from the total
// afterwards. The definitions benchmark uses none of this: it writes its file once and times only
// the reads and their release.
const int16_t PISOS = 20;
// A global because the slots are plain functions with no parameter to carry it. Left uncleared
// between runs, it would subtract one run's drawing from the next.
double s_en_ranuras = 0;   // seconds spent in the drawing slots

// Counts from construction to the end of the scope, so a slot is timed whichever way it returns.
// Two alive at once would count the same time twice, so dibujo, called inside a timed slot, has
// none.
struct Reloj {
    std::chrono::steady_clock::time_point t0 = std::chrono::steady_clock::now();
    ~Reloj() { s_en_ranuras += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(); }
};

// Draws one plot file and appends its entry to lista. The entry is written piece by piece to the
// same stream, so the order of these calls is its layout.
void dibujo(FILE *lista, const char *base, int numPlano, int grupo)
{
    char nombre[16], ruta[VELK_MAX_PATH];
    // Plan 7, group 3 of base "PL" gives PL0703. The remainders keep two digits for each number,
    // so numbers a hundred apart share a name.
    snprintf(nombre, sizeof nombre, "%s%02d%02d", base, numPlano % 100, grupo % 100);
    vplan_nombre_fichero_plano("VELK3D", "ANCLA", nombre, ruta);
    vplan_salida_t *s = vplan_crea_salida_fpl(ruta);
    for (int c = 0; c < 500; c++) {
        // Rows of 25 at 0.3 spacing, with integer division giving the row: c = 137 falls at x = 12
        // * 0.3 = 3.6, y = 5 * 0.3 = 1.5. The last rectangle ends at (7.21, 5.71), within the 7.5
        // by 6.0 written to the list.
        const double x = (c % 25) * 0.3, y = (c / 25) * 0.3;
        vplan_rectangulo(s, x, y, x + 0.01, y + 0.01);
    }
    for (int b = 0; b < 12; b++) vplan_linea(s, 0, -0.1 - 0.01 * b, 7.5, -0.1 - 0.01 * b);
    vplan_cierra_salida(s);
    tpl_graba_familia(lista, 1, NULL, NULL, NULL);
    tpl_graba_dibujo(lista, 0, 1, nombre, FALSO);
    fputs("1\r\n", lista);
    tpl_graba_datos_dibujo(lista, 0, 0, 0, 0, NULL, NULL);
    tpl_graba_rectangulo(lista, 7.5, 6.0);
    tpl_graba_linea(lista, nombre, TPL_MAX_NOMBRE_PARTE);
    tpl_graba_linea(lista, ruta, TPL_MAX_RUTA_PLANO);
    fputs("0\r\n", lista);
}

char *clave_obra(const char *, obra_t *) { return cad_duplica("ANCLA"); }
void inicio() {}
void fin() {}
// One file for each group from g0 to g1, both included; a range with g1 below g0 draws nothing and
// still returns 1.
int16_t planta(const char *, const char *, obra_t *, int16_t, int16_t, const int16_t *, int16_t numPlano, FILE *lista,
               int32_t, int16_t g0, int16_t g1, defplano_planta_t *, char *const *, char *const *, double, int16_t,
               int16_t, int16_t, int16_t, const void *, const void *, void *, void *, int16_t *, int16_t *, int16_t,
               int16_t, array_t *, int16_t, pln_plano_de_planta_t)
{
    Reloj r;
    for (int g = g0; g <= g1; g++) dibujo(lista, "PL", numPlano, g);
    return 1;
}
// The range comes through datos, which must point to a replanteo_t; the cast is unchecked. The
// plans built here give the same first and last group, hence one file each.
int16_t replanteo(const char *, const char *, obra_t *, int16_t, int16_t, const int16_t *, int16_t numPlano,
                  FILE *lista, int32_t, void *datos, defplano_planta_t *, char *const *, char *const *, int16_t,
                  int16_t, const void *, const void *, lineasReplanteo_t *, int16_t, int16_t, array_t *,
                  pln_plano_de_planta_t)
{
    Reloj r;
    const replanteo_t *o = static_cast<const replanteo_t *>(datos);
    for (int g = o->primero; g <= o->ultimo; g++) dibujo(lista, "RE", numPlano, g);
    return 1;
}
int16_t despiece(const char *, const char *, obra_t *, int16_t numPlano, FILE *lista, int32_t, void *datos,
                 const void *, const void *, void *, void *, int16_t *, int16_t *, int16_t, int16_t, int16_t, array_t *)
{
    Reloj r;
    const desp_pil_t *d = static_cast<const desp_pil_t *>(datos);
    for (int p = d->inicial; p <= d->final; p++) dibujo(lista, "DP", numPlano, p);
    return 1;
}
// Each call returns a new block that nothing here keeps or frees, so it belongs to the caller.
lineasReplanteo_t *lineas_de_cota(const char *, obra_t *, int16_t)
{
    return static_cast<lineasReplanteo_t *>(mem_calloc(1, sizeof(lineasReplanteo_t)));
}
void borra_planos(obra_t *) {}
int16_t cambio_nombre(obra_t *, const char *, double, double) { return 1; }
// The quantities' slots: no quantities, so no table is built.
void *medicion_vigas(obra_t *, int16_t) { return NULL; }
const void *diametro(obra_t *, const void *) { return NULL; }
void aceros(void *, obra_t *, int16_t, int16_t, int16_t, pln_aceros_de_armaduras_predeterminadas_t) {}
// It holds no Reloj, so its tiny cost counts as the run's own work.
int16_t composicion(const char *, const texto_var_t *, int16_t, imprplan_mueve_texto_t, const char *, void *, BOOL)
{
    return 1;
}

// Owns all that a run borrows, so corre can be repeated on the same data. nombreGrupo and
// nombrePlanta point into the strings of nombres: changing that vector, or copying the struct,
// would leave pointers to the wrong strings.
struct Ejecucion {
    fncPlanos *fnc = NULL;
    lista_planos_planta_t tipos = {};
    lista_perifericos_t perifericos = {};
    std::vector<plano_t> planos;
    // The parentheses matter: this is PISOS elements of value 1, whereas braces would give a list
    // of two elements, 20 and 1.
    std::vector<int16_t> plantasGrupo = std::vector<int16_t>(PISOS, 1);
    std::vector<std::string> nombres;
    std::vector<char *> nombreGrupo, nombrePlanta;
    cajetin_plano_t cajetin = {0, CAJ_NINGUNO, 0, 0, ""};
    char falsa[16] = {};   // the job record, handed through and never read

    Ejecucion()
    {
        imprplan_registra_composicion(composicion);
        fncPlantas_t *pl = fncplano_crea_fnc_plantas(inicio, fin, planta, NULL, NULL, NULL, replanteo, NULL, NULL,
                                                     NULL, cambio_nombre, borra_planos, NULL, NULL, NULL);
        fncPilares_t *pi = fncplano_crea_fnc_pilares(clave_obra, NULL, NULL, NULL, NULL, NULL, NULL, NULL, despiece,
                                                     NULL, NULL, NULL, NULL, NULL, lineas_de_cota, NULL, NULL);
        // The partial tables go into the main one, and the destructor releases fnc alone.
        fnc = fncplano_crea_principal(CIERTO, FALSO, pl, pi, fncplano_crea_fnc_aire_acondicionado(NULL, NULL),
                                      fncplano_crea_tabla4(NULL, NULL, NULL, NULL),
                                      fncplano_crea_fnc_mediciones(medicion_vigas, diametro, aceros));
        defplano_lista_defecto(&tipos);
        perifericos.numero = 1;
        perifericos.lista = static_cast<periferico_t *>(mem_calloc(1, sizeof(periferico_t)));
        strcpy(perifericos.lista[0].nombre, "Trazador");
        // Three plans a storey, sixty in all. p is cleared, not released, after each push_back:
        // whatever its options refer to now belongs to the copy in planos, which the destructor
        // releases.
        for (int16_t s = 0; s < PISOS; s++) {
            plano_t p = {};
            p.dibujar = CIERTO;
            p.tipo = PLANO_PLANTA;
            // The type is set before the defaults are asked for, and the range after them, so that
            // the defaults cannot overwrite it.
            tpl_plano_por_defecto(&p, 1);
            p.u.pl_planta.inicial = p.u.pl_planta.final = (uint16_t)s;
            planos.push_back(p);
            p = {};
            p.dibujar = CIERTO;
            p.tipo = PLANO_REPLANTEO;
            tpl_plano_por_defecto(&p, 1);
            p.u.pl_replanteo.por_grupo = CIERTO;
            p.u.pl_replanteo.primero = p.u.pl_replanteo.ultimo = (uint16_t)s;
            planos.push_back(p);
            p = {};
            p.dibujar = CIERTO;
            p.tipo = DESPIECE_PILARES;
            tpl_plano_por_defecto(&p, 1);
            // Column details count from 1 while the two floor ranges count from 0: storey 0 gives
            // 1, storey 19 gives 20.
            p.u.desp_pil.inicial = p.u.desp_pil.final = (uint16_t)(s + 1);
            planos.push_back(p);
        }
        for (int16_t s = 0; s <= PISOS; s++) nombres.push_back("Planta " + std::to_string(s));
        // Pointers are taken only when nombres has stopped growing; a later push_back could move
        // the strings and leave them dangling. Both tables share the same buffers.
        for (auto &n : nombres) nombreGrupo.push_back(n.data()), nombrePlanta.push_back(n.data());
    }
    ~Ejecucion()
    {
        imprplan_registra_composicion(NULL);
        fncplano_libera(fnc);
        defplano_libera_planta(&tipos);
        mem_free(perifericos.lista);
        for (plano_t &p : planos) tpl_libera_opciones(p.tipo, &p.u);
    }
    // t is rebuilt for each run but only points at planos and cajetin, so any change made to them
    // during a run carries over to the next. The caller takes 0 as success.
    int32_t corre(imprplan_resultado_t *r)
    {
        tipo_plano_t t = {};
        t.numero = (int32_t)planos.size();
        t.lista = planos.data();
        t.numCajetines = 1;
        t.listaCaj = &cajetin;
        return imprplan_produce_planos(NULL, "ANCLA", reinterpret_cast<obra_t *>(falsa), PISOS, PISOS,
                                       plantasGrupo.data(), "Edificio de veinte plantas", nombreGrupo.data(),
                                       nombrePlanta.data(), &tipos, &t, &perifericos, PRG_TRABEX, 1, NULL, NULL,
                                       IMPRPLAN_TODOS, NULL, fnc, r);
    }
};

void BM_ProduccionDePlanos(benchmark::State &estado)
{
    banco_unidad_de_planos(VELK_UNIDAD_CONSTRUIDA);
    Internacional.idioma = 1;
    std::filesystem::create_directories(banco_unidad().en("usr/VELK/TEMPORAL"));
    Ejecucion e;
    double total = 0, ranuras = 0;
    int32_t dibujados = 0;
    for (auto _ : estado) {
        s_en_ranuras = 0;
        const auto t0 = std::chrono::steady_clock::now();
        imprplan_resultado_t r = {};
        // A run that stopped early would look fast, so an error code, an unwritten list or a
        // composition not launched fails the benchmark. SkipWithError does not leave the body: the
        // rest of this pass still executes.
        if (e.corre(&r) != 0 || !r.listaEscrita || !r.lanzada) estado.SkipWithError("la ejecucion no se completo");
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ranuras += s_en_ranuras;
        dibujados = r.dibujados;
    }
    const double n = (double)estado.iterations();
    // Both sums are in seconds over all the runs. A total of 2.0 s with 1.5 s in the slots over 5
    // runs gives 1000 * 0.5 / 5 = 100 ms.
    estado.counters["propio_ms"] = 1000. * (total - ranuras) / n;
    estado.counters["ranuras_ms"] = 1000. * ranuras / n;
    estado.counters["planos"] = dibujados;
}

void BM_PlantaPltDe200Definiciones(benchmark::State &estado)
{
    banco_unidad_de_planos(VELK_UNIDAD_CONSTRUIDA);
    Internacional.idioma = 1;
    lista_planos_planta_t l = {};
    l.numero = 200;
    l.plano = static_cast<defplano_planta_t *>(mem_calloc(200, sizeof(defplano_planta_t)));
    for (int32_t i = 0; i < 200; i++) {
        if (i % 2 == 0) defplano_plano_completo(&l.plano[i], 1);
        else defplano_plano_cargas(&l.plano[i], 1);
        // The name left by the default definition is freed before the pointer is replaced; the new
        // one goes with the list in defplano_libera_planta.
        cad_libera(l.plano[i].nombre);
        l.plano[i].nombre = cad_formato("Definicion %d", (int)i);
    }
    // An error raised before the loop makes it run no passes, so a failed write yields no timing.
    if (!defplano_graba_planta(&l)) estado.SkipWithError("PLANTA.PLT no grabado");
    defplano_libera_planta(&l);
    for (auto _ : estado) {
        // Each pass reads into an empty list and releases it, so the figure includes the release.
        lista_planos_planta_t leida = {};
        if (!defplano_lee_planta(&leida) || leida.numero != 200) estado.SkipWithError("PLANTA.PLT no leido entero");
        defplano_libera_planta(&leida);
    }
}

}  // namespace

// Five runs are fixed here; the reading benchmark below leaves the number of passes to the
// library.
BENCHMARK(BM_ProduccionDePlanos)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PlantaPltDe200Definiciones)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
