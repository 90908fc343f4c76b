// porticos_detalle_bench.cpp - the detailing of frames: 1,000 frames of 8
// spans of 5 m (two of them T-spans, the first a cantilever), each with 120
// required bars (bottom, top and assembly bars, skin bars), 40 stirrup sets
// and a hairpin at each end of every span, detailed by the driver: the
// stirrups, the zones, the bar placement, the joining in mode 5, the
// sections and the span calculation; no two bars may overlap at mid-span
// of any span (counted outside the timing).  Then the passes that finish a
// detailed frame on their own: 1,000 frames of 120 stored bars joined and
// their sections made, and the deflection of every span from 40 result
// points with the steel of the frame.
// Aims: the whole set under 5 s; the 8,000 deflections under 0.5 s.
// Measured here: 1.44 s to 1.51 s for the 1,000 frames detailed (148,000
// frame bars, no error, no overlap); 104 ms for the joining and sections
// alone (120,000 bars joined into 84,000); 110 ms for the deflections.
#include <benchmark/benchmark.h>

#include <climits>
#include <vector>

#include "array.h"
#include "barra.h"
#include "datmater.h"
#include "estribo.h"
#include "flecha.h"
#include "obra.h"
#include "portico.h"
#include "solapes.h"
#include "tramo.h"
#include "velknomb.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vigcrea.h"
#include "vigdatos.h"
#include "vigsecc.h"
#include "viguni.h"

namespace {

const int kPorticos = 1000;
const uint16_t kTramos = 8;
const double kLuz = 5.0;

diametro_t s_diams[3] = {};
serie_diametros_t s_serie = {3, s_diams};
acero_t s_acero = {};

void materiales()
{
    for (int i = 0; i < 3; i++) {
        s_diams[i].diametro_mm = 12 + 4 * i;
        s_diams[i].area_m2 = 1.13e-4 * (i + 1);
    }
    DatMater.numAceros = 1;
    DatMater.acero = &s_acero;
    DatMater.serie = &s_serie;
}

struct barra *barra(uint16_t viga, int32_t tipo, int32_t ext, double dl0, double dl1, double dz, uint16_t diam)
{
    struct barra *b = (struct barra *)mem_calloc(1, sizeof *b);
    b->numBarrasIguales = 2;
    b->desplBarrasIguales = (struct desplaz *)mem_calloc(1, sizeof(struct desplaz));
    b->desplBarrasIguales->numDespl = 1;
    b->desplBarrasIguales->despl = (struct despl_t *)mem_calloc(1, sizeof(struct despl_t));
    b->desplBarrasIguales->despl[0] = {0, 0.2, 0};
    b->tipo = tipo;
    b->tipo_extendido = ext;
    b->barra.numPuntos = 2;
    b->barra.punto = (struct punto *)mem_calloc(2, sizeof(struct punto));
    b->barra.punto[0] = {viga, {dl0, -0.1, dz}, 0};
    b->barra.punto[1] = {viga, {dl1, -0.1, dz}, 0};
    b->barra.indDiam = diam;
    b->calculada = CIERTO;
    return b;
}

struct portico *portico()
{
    struct portico *p = (struct portico *)mem_calloc(1, sizeof *p);
    p->posFicheroFlechas = -1;
    p->numNombres = 1;
    p->nombre = (char **)mem_calloc(1, sizeof(char *));
    p->nombre[0] = cad_duplica("P1");
    p->numVigas = kTramos;
    p->vertices = (struct punto3d_t *)mem_calloc(kTramos + 1u, sizeof(struct punto3d_t));
    for (uint16_t i = 0; i <= kTramos; i++) p->vertices[i] = {kLuz * i, 0, 3};
    p->tramo = (struct tramo *)mem_calloc(kTramos, sizeof(struct tramo));
    p->barras = arr_Crear(0, elem_PUNTERO, 0);
    p->estribos = arr_Crear(0, elem_PUNTERO, 0);
    for (uint16_t i = 0; i < kTramos; i++) {
        struct tramo &t = p->tramo[i];
        t.tipoViga = VIG_TNORMAL;
        t.indNudoOrg = t.indNudoExt = USHRT_MAX;
        t.longitudes[0] = kLuz;
        t.es_vuelo = i == 0;
        t.datosTNormal.origen.ancho = t.datosTNormal.extremo.ancho = 0.3;
        t.datosTNormal.origen.alto = t.datosTNormal.extremo.alto = 0.6;
        if (i == 3 || i == 4) {
            t.datosTNormal.origen.ala_izq = t.datosTNormal.origen.ala_der = {0.5, 0.1, 0, 0, 0};
            t.datosTNormal.extremo = t.datosTNormal.origen;
        }
        for (int k = 0; k < 5; k++) {
            struct estribo *e = (struct estribo *)mem_calloc(1, sizeof *e);
            e->numEstribosIguales = 5;
            e->desplEstribosIguales = {0.2, 0, 0};
            e->tipo = BARRA_ESTR;
            e->viga = i;
            e->dl_org = k * 1.0;
            e->dl_ext = k * 1.0 + 1.0;
            e->num_cercos = e->cant_cercos = 1;
            arr_AnyadirPuntero(p->estribos, e);
        }
        // 15 bars a span: bottom and assembly bars running on end to end,
        // top bars over the supports, one skin bar
        for (int k = 0; k < 6; k++) arr_AnyadirPuntero(p->barras, barra(i, BARRA_POS, 0, 0, kLuz, -0.55 + 0.03 * k, 1));
        for (int k = 0; k < 3; k++)
            arr_AnyadirPuntero(p->barras, barra(i, BARRA_MONTAJE, 1, 0, kLuz, -0.05 - 0.03 * k, 0));
        for (int k = 0; k < 5; k++)
            arr_AnyadirPuntero(p->barras, barra(i, BARRA_NEG, 0, k < 3 ? -1.2 : kLuz - 1.2, k < 3 ? 1.2 : kLuz + 1.2,
                                                -0.05 - 0.03 * (k % 3), 2));
        arr_AnyadirPuntero(p->barras, barra(i, BARRA_ALMA, 1, 0.1, kLuz - 0.1, -0.3, 0));
    }
    return p;
}

std::vector<struct portico *> porticos()
{
    std::vector<struct portico *> v;
    for (int i = 0; i < kPorticos; i++) v.push_back(portico());
    return v;
}

// The working records of one frame of the set, kept for every frame:
// spans (two T-spans, the first a cantilever), 40 stirrup sets, 120
// required bars (a span: 6 bottom bars, 3 assembly bars, 5 top bars at its
// ends, one skin record of 2 a face) and a hairpin at each end of a span.
struct entradas_t {
    array_t *vertices = arr_Crear(0, elem_PUNTO3D, 0), *tramos = arr_Crear(0, elem_PUNTERO, 0);
    array_t *vacia = arr_Crear(0, elem_PUNTERO, 0), *estribos = arr_Crear(0, elem_PUNTERO, 0);
    array_t *positivos = arr_Crear(0, elem_PUNTERO, 0), *montaje = arr_Crear(0, elem_PUNTERO, 0);
    array_t *negativos = arr_Crear(0, elem_PUNTERO, 0), *piel = arr_Crear(0, elem_PUNTERO, 0);
    array_t *grampos = arr_Crear(0, elem_PUNTERO, 0);
    obra_t obra = {};
    struct vig_entradas_portico_t e = {};
    entradas_t()
    {
        const struct area a[3] = {};
        for (uint16_t i = 0; i <= kTramos; i++) arr_AnyadirPunto3D(vertices, kLuz * i, 0, 3);
        int16_t orden = 0;
        for (uint16_t i = 0; i < kTramos; i++) {
            const bool t = i == 3 || i == 4;
            const double x0 = kLuz * i, x1 = x0 + kLuz;
            arr_AnyadirPuntero(tramos, tr_crea_tramo(i, t ? vig_TRAMO_2 : vig_TRAMO_0, NULL, x0, 0, 3, x1, 0, 3, 0.30,
                                                     0.60, t ? 0.5 : 0, t ? 0.5 : 0, t ? 0.1 : 0, 0, 0, 0, USHRT_MAX,
                                                     USHRT_MAX, 0, 0, 0, 0, 0.03, 0.03, 0.03, kLuz, kLuz, 0, 0, a, a,
                                                     a, i == 0 ? CIERTO : FALSO));
            for (int k = 0; k < 5; k++)
                arr_AnyadirPuntero(estribos, est_crea((int16_t)i, 0.2, x0 + k + 0.05, x0 + k + 0.95, x0 + k + 0.05,
                                                      x0 + k + 0.95, 1, 1, 0, 0, 0.012, 0, 0, FALSO, FALSO));
            for (int k = 0; k < 6; k++)
                arr_AnyadirPuntero(positivos, bar_crea(orden++, BARRA_POS, i, i, i, 2, x0 + 0.1 + 0.1 * k, x1 - 0.1,
                                                       0.016, 1, 0, 1, PORT_INFINITO, 0, 0, 0.1, 0));
            for (int k = 0; k < 3; k++)
                arr_AnyadirPuntero(montaje, bar_crea(orden++, BARRA_MONTAJE, i, i, i, 2, x0 + 0.05 * k, x1, 0.012, 0, 0,
                                                     1, PORT_INFINITO, 0, 0, 0.1, 0));
            for (int k = 0; k < 5; k++)
                arr_AnyadirPuntero(negativos, bar_crea(orden++, BARRA_NEG, i, i, i, 2, k < 3 ? x0 : x1 - 1.2 - 0.1 * k,
                                                       k < 3 ? x0 + 1.2 + 0.1 * k : x1, 0.016, 1, 0, 1, PORT_INFINITO,
                                                       0, 0, 0.1, 0));
            arr_AnyadirPuntero(piel, bar_crea(orden++, BARRA_ALMA, i, i, i, 2, x0 + 0.2, x1 - 0.2, 0.012, 0, 0, 2, 0.30,
                                              0, 0, 0.1, 0));
            for (int16_t org = 0; org < 2; org++)
                arr_AnyadirPuntero(grampos, gra_crea(org, (int16_t)i, org, 2, 0.10, 0.10, 0.188, 0.012, -0.45, 0, 0));
        }
        e.obra = &obra;
        e.vertices = vertices;
        e.tramos = tramos;
        e.brochales = e.pilares = e.celosias_previas = vacia;
        e.estribos_previos = estribos;
        e.positivos = positivos;
        e.montaje = montaje;
        e.montaje_alas = vacia;
        e.negativos = negativos;
        e.piel = piel;
        e.grampos = grampos;
        e.DiamMaxVib = 0.05;
        e.valor_colocacion = 0.06;
        e.recLat = e.recSup = e.recInf = 0.03;
        e.sepHorMin = e.sepVerMin = 0.02;
        e.diams_anclaje = 10;
        e.valores_obra[0] = e.valores_obra[3] = 1;
        e.LongMaxBarras = 12;
        e.posFicheroFlechas = -1;
        e.valor_union = 5;
    }
    ~entradas_t()
    {
        arr_Destruir(vertices);
        arr_DestruirPunteros(tramos, [](void *t) { tr_libera_tramo((struct tr_tramo_t *)t); });
        arr_Destruir(vacia);
        arr_DestruirPunteros(estribos, est_libera);
        for (array_t *l : {positivos, montaje, negativos, piel}) arr_DestruirPunteros(l, bar_libera);
        arr_DestruirPunteros(grampos, gra_libera);
    }
};

void BM_DetallePorticos(benchmark::State &state)
{
    materiales();
    entradas_t in;
    for (auto _ : state) {
        uint64_t barras = 0, errores = 0, solapes = 0;
        std::vector<struct portico *> v;
        for (int i = 0; i < kPorticos; i++) {
            in.e.errores = arr_Crear(0, elem_PUNTERO, 0);
            struct portico *p = vig_crea_portico(&in.e);
            errores += arr_GetNumElementos(in.e.errores);
            arr_DestruirPunteros(in.e.errores, err_libera);
            if (p == NULL) continue;
            barras += arr_GetNumElementos(p->barras);
            v.push_back(p);
        }
        state.PauseTiming();
        for (struct portico *p : v) {
            solapes += solapes_a_media_luz(p, "P1").size();
            vig_libera_portico(p);
        }
        state.ResumeTiming();
        state.counters["barras"] = (double)barras;
        state.counters["errores"] = (double)errores;
        state.counters["solapes"] = (double)solapes;
    }
}

void BM_UnionYSecciones(benchmark::State &state)
{
    materiales();
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<struct portico *> v = porticos();
        state.ResumeTiming();
        uint64_t barras = 0, secciones = 0;
        for (struct portico *p : v) {
            vig_une_barras_portico(p, 12.0, 0.03, 5);
            vig_secciones_defecto(p, 0.03);
            vig_secciones_derecha(p, 0.03);
            barras += arr_GetNumElementos(p->barras);
            secciones += p->numSeccionesDerecha;
        }
        state.counters["barras"] = (double)barras;
        state.counters["secciones"] = (double)secciones;
        state.PauseTiming();
        for (struct portico *p : v) vig_libera_portico(p);
        state.ResumeTiming();
    }
}

// 40 result points of a span under a uniform load, faces 0.15 from the axes.
struct puntos_t {
    double x0;
};

double resultado(void *r, int tipo, int i)
{
    const double x0 = static_cast<const puntos_t *>(r)->x0;
    const double x = x0 + 0.15 + (kLuz - 0.3) * (i - 1) / 39.0;
    if (tipo == FLE_ABSCISA) return x;
    const double m = 30 * (x - x0) * (kLuz - (x - x0)) / 2 - 40;
    return tipo == FLE_PESO_PROPIO ? m : m / 3;
}

void BM_Flechas(benchmark::State &state)
{
    materiales();
    std::vector<struct portico *> v = porticos();
    for (auto _ : state) {
        double suma = 0;
        for (struct portico *p : v)
            for (uint16_t i = 0; i < kTramos; i++) {
                puntos_t r = {kLuz * i};
                double scu = 0;
                suma += fle_flecha_tramo(1, 40, kLuz * i, kLuz * (i + 1), 30, 30, 30, 30, 0, 0, FALSO, 0, kLuz, FALSO,
                                         &r, 1.5, 1.0, 2.0, 25, 270000, 4, 4, FALSO, resultado, NULL, NULL, NULL, p,
                                         &scu);
            }
        benchmark::DoNotOptimize(suma);
    }
    for (struct portico *p : v) vig_libera_portico(p);
}

}  // namespace

BENCHMARK(BM_DetallePorticos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnionYSecciones)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Flechas)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
