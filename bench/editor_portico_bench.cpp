// editor_portico_bench.cpp - the frame editor's selection commons, bar edit
// restrictions and bar records at size: a frame of 12 spans whose drawing
// holds 300 bar drawing objects in three breakdowns and 60 stirrup objects
// (reached through the commons' accessor table, as the frame dialog fills
// it); 10,000 cursor moves through the bar and the stirrup captures; the
// restrictions over every bar of the frame; the equal reinforcement record
// and the default table built.
// Aims: the 10,000 moves under 50 ms; the restrictions under 5 ms; each
// record under 1 ms.
#include <benchmark/benchmark.h>

#include <climits>
#include <memory>
#include <vector>

#include "banco_unidad.h"
#include "barra.h"
#include "datmater.h"
#include "dgarmdef.h"
#include "dgarmigu.h"
#include "obra.h"
#include "opcomarm.h"
#include "opcomest.h"
#include "p_restri.h"
#include "pilport.h"
#include "portdef.h"
#include "portico.h"
#include "prueba_portico.h"
#include "rectng.h"
#include "tramo.h"
#include "velkdgen.h"
#include "vigbarra.h"
#include "vigdatos.h"

namespace {

// BARRAS is shared out in thirds among the breakdowns and dealt over VANOS spans, so keep it a
// multiple of both 3 and 12: 300 gives 100 objects per breakdown and 25 bars per span.
const int VANOS = 12, BARRAS = 300, ESTRIBOS = 60;
const double LUZ = 5.0;

// The drawing: every object is its rectangles (all it draws, its labels).
struct Objeto {
    // Index 0 is the whole object and index 1 its label; the bar accessor picks one by number,
    // while the stirrup accessor reads only index 0.
    struct limites_t *lim[2];
    Objeto(double ox, double oy, double ex, double ey, double ry)
    {
        lim[0] = rec_Crea(ox, oy, ex, ey);
        // The label starts a fifth of the way along and is 0.4 of the length: a bar from x = 0 to
        // 2.0 gets a label from 0.4 to 1.2.
        lim[1] = rec_Crea(ox + 0.2 * (ex - ox), ry, ox + 0.6 * (ex - ox), ry + 0.15);
    }
    // Both rectangles are owned here, so a copied Objeto would release them twice; the drawing
    // holds its objects through unique_ptr and never copies them.
    ~Objeto() { rec_Libera(lim[0]), rec_Libera(lim[1]); }
};
// One type serves three levels: the stirrup group fills only hijos, the reinforcement group only
// grupos, and each breakdown inside it only hijos. The unique_ptr elements keep their addresses
// when the vectors grow, which matters because the accessors hand out raw pointers to them.
struct Grupo {
    struct limites_t *lim;
    std::vector<std::unique_ptr<Objeto>> hijos;
    std::vector<std::unique_ptr<Grupo>> grupos;
    Grupo(double ox, double oy, double ex, double ey) : lim(rec_Crea(ox, oy, ex, ey)) {}
    ~Grupo() { rec_Libera(lim); }
};
struct Dibujo {
    Grupo estribos{0, 0, LUZ * VANOS, 1};
    Grupo armado{0, 1.5, LUZ * VANOS, 6};
    Dibujo()
    {
        // With 60 stirrups over 60 m, one starts at every metre and is 0.9 wide, leaving gaps of
        // 0.1 where a cursor is over no stirrup.
        for (int i = 0; i < ESTRIBOS; i++) {
            const double x = LUZ * VANOS * i / ESTRIBOS;
            estribos.hijos.push_back(std::make_unique<Objeto>(x, 0.1, x + 0.9, 0.9, 0.5));
        }
        // The breakdowns are stacked bands 1.5 high: 1.5 to 3, 3 to 4.5 and 4.5 to 6. Bars start
        // every 0.6 m and are 2.0 long, so neighbours overlap and a cursor inside a band is
        // usually over three or four of them.
        for (int k = 0; k < 3; k++) {
            armado.grupos.push_back(std::make_unique<Grupo>(0, 1.5 + 1.5 * k, LUZ * VANOS, 3 + 1.5 * k));
            for (int i = 0; i < BARRAS / 3; i++) {
                const double x = LUZ * VANOS * i / (BARRAS / 3), y = 1.6 + 1.5 * k;
                armado.grupos.back()->hijos.push_back(std::make_unique<Objeto>(x, y, x + 2.0, y + 1.2, y + 1.0));
            }
        }
    }
};

// Disguises the bench's own objects as the program's drawing types. Nothing checks the cast, so
// each accessor must turn a handle back into the very type it was made from: a despiece_t is a
// Grupo, a barra_dib_t an Objeto.
template <class T> T *como(const void *p) { return reinterpret_cast<T *>(const_cast<void *>(p)); }

// The lambdas capture nothing, as plain function pointers require, so everything they know comes
// through the handle they receive. Entries not set here stay null.
opcom_arbol_t arbol()
{
    opcom_arbol_t a = {};
    a.portico = [](const struct dlg_portico_t *d) { return como<struct dib_portico_t>(d); };
    a.estribos = [](const struct dib_portico_t *p) { return como<estribos_t>(&como<Dibujo>(p)->estribos); };
    a.armado = [](const struct dib_portico_t *p) { return como<armado_portico_t>(&como<Dibujo>(p)->armado); };
    a.limites_estribos = [](const estribos_t *e) { return (const struct limites_t *)como<Grupo>(e)->lim; };
    a.num_estribos = [](const estribos_t *e) { return (uint32_t)como<Grupo>(e)->hijos.size(); };
    a.estribo = [](const estribos_t *e, uint32_t i) { return como<barraest_t>(como<Grupo>(e)->hijos[i].get()); };
    a.limites_estribo = [](const barraest_t *b) { return (const struct limites_t *)como<Objeto>(b)->lim[0]; };
    a.limites_armado = [](const armado_portico_t *g) { return (const struct limites_t *)como<Grupo>(g)->lim; };
    a.despiece = [](const armado_portico_t *g, int32_t k) { return como<despiece_t>(como<Grupo>(g)->grupos[(size_t)k].get()); };
    a.limites_despiece = [](const despiece_t *p) { return (const struct limites_t *)como<Grupo>(p)->lim; };
    a.num_barras = [](const despiece_t *p) { return (uint32_t)como<Grupo>(p)->hijos.size(); };
    a.barra = [](const despiece_t *p, uint32_t i) { return como<barra_dib_t>(como<Grupo>(p)->hijos[i].get()); };
    // The index is not checked; only 0 (whole bar) and 1 (label) exist.
    a.limites_barra = [](barra_dib_t *b, int16_t k) { return (const struct limites_t *)como<Objeto>(b)->lim[k]; };
    return a;
}

void BM_DiezMilMovimientos(benchmark::State &state)
{
    // Static, because the library may call this function several times while it settles the
    // iteration count; the drawing is built once, outside the timed loop.
    static Dibujo dibujo;
    const opcom_arbol_t a = arbol();
    opcom_registra_arbol(&a);
    opcoma_datos_t arm = {};
    opcome_datos_t est = {};
    arm.portico = est.portico = como<struct dib_portico_t>(&dibujo);
    dgen_t *ga = dgen_crea(&arm, OPCOMA_TIPO), *ge = dgen_crea(&est, OPCOME_TIPO);
    for (auto _ : state) {
        // 997 and 13 share no factor, so a position would repeat only after 12,961 moves and all
        // 10,000 differ. The height runs from 0.05 to about 5.59.
        for (int i = 0; i < 10000; i++) {
            // a sweep along the frame, across the stirrups and the three breakdowns
            punto_t p = {LUZ * VANOS * (i % 997) / 997.0, 0.05 + 6.0 * (i % 13) / 13.0};
            // Odd moves go to the bars and even ones to the stirrups, 5,000 each. The result is
            // read without a null test and then freed here, so the time includes the release of
            // each point.
            punto_t *q = i % 2 ? opcoma_captura(nullptr, ga, &p, 0) : opcome_captura(nullptr, ge, &p, 0);
            benchmark::DoNotOptimize(q->x);
            p_libera(q);
        }
    }
    dgen_libera(&ga);
    dgen_libera(&ge);
    // The registered table is a local of this function, so it is withdrawn before returning.
    opcom_registra_arbol(nullptr);
}
// One iteration is the whole 10,000 moves, so the time reported compares directly with the aim.
BENCHMARK(BM_DiezMilMovimientos)->Unit(benchmark::kMillisecond);

// The frame: 12 spans with columns at every vertex, 300 bars of the four kinds.
struct Portico {
    struct portico *p = prueba_portico_crea(VANOS, LUZ, 3.0, "P");
    array_t *tramos = arr_Crear(0, elem_PUNTERO, 0), *pilares = arr_Crear(0, elem_PUNTERO, 0),
            *brochales = arr_Crear(0, elem_PUNTERO, 0);
    Portico()
    {
        const struct area a[3] = {};
        // Spans 1, 4, 7 and 10 get 0.70 and the others 0.60, so the restrictions meet changes of
        // section along the frame.
        for (uint16_t i = 0; i < VANOS; i++)
            arr_AnyadirPuntero(tramos, tr_crea_tramo(i, vig_TRAMO_0, NULL, LUZ * i, 0, 3.0, LUZ * (i + 1), 0, 3.0, 0.30,
                                                     i % 3 == 1 ? 0.70 : 0.60, 0, 0, 0, 0, 0, 0, USHRT_MAX, USHRT_MAX, 0,
                                                     0, 0, 0, 0.03, 0.03, 0.03, LUZ, LUZ, 0, 0, a, a, a, FALSO));
        // Columns go on the inner vertices, 1 to 11, each 0.4 wide about its vertex and tied to
        // the spans on both sides: vertex 3 lists spans 2 and 3.
        for (uint16_t v = 1; v < VANOS; v++) {
            array_t *idx = arr_Crear(0, elem_U_LONG, 0);
            arr_AnyadirULong(idx, v - 1u);
            arr_AnyadirULong(idx, v);
            const double x = LUZ * v;
            arr_AnyadirPuntero(pilares, pil_crea((int16_t)(v - 1), (int16_t)v, v, (uint16_t)(v - 1), idx, pil_CONTINUA,
                                                 FALSO, NULL, 3.0, 0.0, 6.0, x - 0.2, x + 0.2, -0.2, 0.2, x - 0.2,
                                                 x + 0.2, -0.2, 0.2));
            arr_Destruir(idx);
        }
        static const int32_t tipos[4] = {BARRA_POS, BARRA_NEG, BARRA_MONTAJE, BARRA_ALMA};
        for (int i = 0; i < BARRAS; i++) {
            // As 12 is a multiple of 4, span and kind go together: all 25 bars of a span are of
            // one kind, spans 0, 4 and 8 holding the BARRA_POS ones.
            const uint16_t viga = (uint16_t)(i % VANOS);
            prueba_portico_barra(p, (uint16_t)tipos[i % 4], 0.5, LUZ - 0.5, 0);
            // The bar just added is fetched as the last of the array, then given its extended kind
            // and its span. Both end points get the same span, so no bar crosses a column.
            struct barra *b = (struct barra *)arr_GetPuntero(p->barras, arr_GetNumElementos(p->barras) - 1);
            b->tipo_extendido = tipos[i % 4] == BARRA_ALMA ? vig_PIEL_NORMAL : 0;
            for (int k = 0; k < 2; k++) b->barra.punto[k].viga = viga;
        }
    }
    ~Portico()
    {
        arr_DestruirPunteros(tramos, [](void *t) { tr_libera_tramo((struct tr_tramo_t *)t); });
        arr_DestruirPunteros(pilares, pil_libera);
        // No trimmer is ever added, so the array has no elements to release.
        arr_Destruir(brochales);
        vig_libera_portico(p);
    }
};

void BM_RestriccionesDeTodasLasBarras(benchmark::State &state)
{
    static Portico f;
    for (auto _ : state) {
        double suma = 0;
        for (uint32_t i = 0; i < arr_GetNumElementos(f.p->barras); i++) {
            const struct barra *b = (const struct barra *)arr_GetPuntero(f.p->barras, i);
            double lo = 0, hi = 0;
            // Both ends of the bar are limited in turn, and the widths are summed so that the
            // results are used.
            for (BOOL origen : {CIERTO, FALSO}) {
                rst_LimitesBarra(f.p, b, origen, f.tramos, f.pilares, f.brochales, 0.001, 0.03, &lo, &hi);
                suma += hi - lo;
            }
            // The new bar is placed 1 m into the span: bar 13 falls in span 1, at 6.0.
            rst_LimitesBarraNueva(LUZ * (i % VANOS) + 1.0, b->tipo, FALSO, f.tramos, f.pilares, f.brochales, 0.001, 0.03,
                                  &lo, &hi);
            suma += rst_NumeroMinimo(f.p, b->barra.punto[0].viga, b->tipo, b->tipo_extendido, NULL);
            suma += rst_LongMaxPata(b->tipo, b->tipo_extendido, 400, 20, 20, 100, 15, 1200, CIERTO);
            // Only the BARRA_ALMA bars, 75 of the 300, reach this check.
            if (b->tipo == BARRA_ALMA) suma += rst_PielLibre(f.p, b->barra.punto[0].viga, vig_PIEL_GRAMPO, CIERTO, 0.03);
        }
        benchmark::DoNotOptimize(suma);
    }
}
BENCHMARK(BM_RestriccionesDeTodasLasBarras)->Unit(benchmark::kMillisecond);

void BM_RegistroDeArmadoIgual(benchmark::State &state)
{
    static Portico f;
    // Bar 0 is a BARRA_POS bar of span 0; making and releasing its record are both timed.
    const struct barra *b = (const struct barra *)arr_GetPuntero(f.p->barras, 0);
    for (auto _ : state) {
        armado_igual_t *a = armigu_crea(f.p, b);
        benchmark::DoNotOptimize(a->numero);
        armigu_libera(&a);
    }
}
BENCHMARK(BM_RegistroDeArmadoIgual)->Unit(benchmark::kMillisecond);

// The job's beam series name steel 0 for every bar kind (the build's materials).
void BM_TablaPorDefecto(benchmark::State &state)
{
    banco_unidad().copia_de_la_construida(VELK_UNIDAD_BUILD_DIR, {"CONFIG", "BRALDEN"});
    // Materials already loaded are dropped before reading them again, and this must come before
    // the job below takes its pointers from DatMater.
    dmater_libera();
    dmater_lee_datmater(1, 1);
    static obra_t obra = {};
    static serie_vigas_t serie = {};
    obra.datosRes.numSeries = DatMater.numSeries;
    // The job borrows the series from DatMater instead of owning them, so the materials are
    // released only after the loop. The static job is filled again on every call for the same
    // reason.
    obra.datosRes.serie = DatMater.serie;
    for (material_t *m : {&serie.acero_pos_vigas, &serie.acero_neg_vigas, &serie.acero_montaje_vigas,
                          &serie.acero_alma_vigas, &serie.acero_estr_vigas})
        *m = {MAT_ACERO, 0, NULL, DatMater.acero[0].serie};
    obra.datosRes.VigasNormales = {1, &serie};
    for (auto _ : state) {
        array_t *t = armdef_crea(&obra, 0, FALSO, 0, 0, FALSO, 1200, 5);
        armdef_ajusta(t, &obra, 0, FALSO, 0, 0, FALSO, 1200, 5, 20);
        benchmark::DoNotOptimize(t);
        armdef_libera(t);
    }
    dmater_libera();
}
BENCHMARK(BM_TablaPorDefecto)->Unit(benchmark::kMillisecond);

}   // namespace

BENCHMARK_MAIN();
