// porticos_despiece_bench.cpp - the reinforcement object of a long frame:
// 30 spans of 5 m with 600 bars (20 a span: bottom, top, assembly and skin
// bars, 100 of them with two hooks and 40 clips), sorted into the three bar
// schedules and laid out by arm_Crear; then one schedule laid out again
// after one of its bars changed, and the whole drawn on a recording channel.
// The dimension objects are not registered: the schedules go without axis
// dimensions.
// Aims: arm_Crear under 200 ms; desp_Coloca of one schedule under 50 ms.
// Measured here: 12.4 ms for arm_Crear (600 bars), 2.5 ms for the layout
// of the bottom-face schedule (170 bars), 0.11 ms for the drawing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "array.h"
#include "banco_unidad.h"
#include "barra.h"
#include "datmater.h"
#include "p_armado.h"
#include "p_barra.h"
#include "p_despba.h"
#include "p_portico.h"
#include "portdef.h"
#include "portico.h"
#include "prueba_portico.h"
#include "vigbarra.h"
#include "velkconf.h"
#include "vigdatos.h"
#include "vplan.h"
#include "vplgen.h"

namespace {

const uint16_t kTramos = 30;
const double kLuz = 5.0;

char s_nombre[] = "d16";
diametro_t s_diams[1] = {};
serie_diametros_t s_serie = {1, s_diams};
acero_t s_acero = {};

struct Marco {
    struct portico *p = nullptr;
    array_t *vertices = nullptr;
    opc_portico_t opc = {};
};

void anyade(struct portico *p, int32_t tipo, int32_t ext, uint16_t viga, const std::vector<despl_t> &pts,
            uint16_t numero = 1)
{
    std::vector<struct punto> ps;
    for (const despl_t &d : pts) ps.push_back({viga, d, 0});
    std::vector<const struct punto *> ptrs;
    for (const struct punto &q : ps) ptrs.push_back(&q);
    std::vector<despl_t> pasos(numero - 1u, despl_t{0., -0.2, 0.});
    struct desplaz copias = {(uint16_t)pasos.size(), pasos.empty() ? nullptr : pasos.data()};
    uint16_t larga = 0;
    for (size_t i = 0; i + 1 < pts.size(); i++)
        if (pts[i + 1].dl - pts[i].dl > pts[larga + 1].dl - pts[larga].dl) larga = (uint16_t)i;
    struct barra *b = vig_crea_barra(tipo, ext, numero, &copias, 0, 0, 0, FALSO, FALSO, 1, pts.front().dl,
                                     pts.back().dl, 0., 0., larga, (uint16_t)ps.size(), ptrs.data(), FALSO, FALSO,
                                     FALSO);
    if (p->barras == nullptr) p->barras = arr_Crear(0, elem_PUNTERO, 0);
    arr_AnyadirPuntero(p->barras, b);
}

// The drive: the build's catalogs, and a plot font whose characters are
// all half as wide as high.
void prepara_unidad()
{
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    banco_unidad_de_planos(VELK_UNIDAD_CONSTRUIDA);
    Internacional.idioma = 1;   // the Spanish catalogs the build compiled
}

Marco *crea_marco()
{
    prepara_unidad();
    s_diams[0] = diametro_t{};
    s_diams[0].nombre = s_nombre;
    s_diams[0].diametro_mm = 16.;
    s_diams[0].area_m2 = 2.01e-4;
    DatMater.numAceros = 1;
    DatMater.acero = &s_acero;
    DatMater.serie = &s_serie;
    Marco *m = new Marco;
    m->p = prueba_portico_crea(kTramos, kLuz, 0., "P1");
    port_entrada_opciones_t e = {};
    e.lado_acotar = 'A';
    e.modo_despiece = 2;
    e.dibujar_barras_en_viga = 1;
    e.opcion_general_a = e.opcion_general_b = 1;
    for (int i = 0; i < 5; i++) e.grosor[i] = (int16_t)i;
    for (int i = 0; i < 11; i++) e.tamanyo[i] = (int16_t)(i % 5);
    for (auto &f : e.formato_cota) f = {1, 0};
    e.div_escala = e.div_escala_secciones = 50;
    port_inicia_opciones_plano(&m->opc, &e);
    m->vertices = arr_Crear(0, elem_PUNTO2D, 0);
    for (uint16_t i = 0; i <= kTramos; i++) arr_AnyadirPunto2D(m->vertices, i * kLuz / 50., 0.);
    int ganchos = 0, grampos = 0;
    for (uint16_t v = 0; v < kTramos; v++) {
        for (int k = 0; k < 5; k++) {   // bottom bars, some with two hooks
            const double a = 0.1 + 0.2 * k, z = kLuz - 0.1 - 0.15 * k;
            if (ganchos < 100 && k < 4 && (v + k) % 8 != 0) {
                anyade(m->p, BARRA_POS, 0, v, {{a, 0., -0.25}, {a, 0., -0.55}, {z, 0., -0.55}, {z, 0., -0.25}});
                ganchos++;
            } else {
                anyade(m->p, BARRA_POS, 0, v, {{a, 0., -0.55}, {z, 0., -0.55}});
            }
        }
        for (int k = 0; k < 6; k++) {   // top bars over the supports
            const double a = k < 3 ? -1.0 - 0.3 * k : kLuz - 1.5 + 0.3 * (k - 3);
            anyade(m->p, BARRA_NEG, 0, v, {{a, 0., -0.05}, {a + 2.5, 0., -0.05}});
        }
        for (int k = 0; k < 4; k++)   // assembly bars
            anyade(m->p, BARRA_MONTAJE, 1, v, {{1.0 + 0.4 * k, 0., -0.05}, {kLuz - 1.0 - 0.3 * k, 0., -0.05}});
        for (int k = 0; k < 3; k++)   // skin bars
            anyade(m->p, BARRA_ALMA, vig_PIEL_NORMAL, v, {{0.2 + 0.1 * k, 0.1, -0.2 - 0.1 * k}, {kLuz - 0.2, 0.1, -0.2 - 0.1 * k}}, 2);
        const int nclip = grampos < 40 ? 2 : 0;   // clips in the first 20 spans
        for (int k = 0; k < nclip; k++) {
            anyade(m->p, BARRA_ALMA, vig_PIEL_GRAMPO, v, {{0.5 + 3.5 * k, -0.1, -0.3}, {0.5 + 3.5 * k, 0.1, -0.3}});
            grampos++;
        }
        for (int k = nclip; k < 2; k++)   // the rest of the 20: more bottom bars
            anyade(m->p, BARRA_POS, 0, v, {{1.2 + 0.2 * k, 0., -0.5}, {kLuz - 1.2, 0., -0.5}});
    }
    return m;
}

void libera_marco(Marco *m)
{
    port_libera_opciones(&m->opc);
    arr_Destruir(m->vertices);
    vig_libera_portico(m->p);
    delete m;
}

void BM_ArmadoCrear(benchmark::State &state)
{
    Marco *m = crea_marco();
    for (auto _ : state) {
        armado_portico_t *arm = arm_Crear(m->p, m->vertices, &m->opc, nullptr, -0.02, 0.);
        benchmark::DoNotOptimize(arm);
        arm_Destruir(arm);
    }
    state.counters["barras"] = (double)arr_GetNumElementos(m->p->barras);
    libera_marco(m);
}
BENCHMARK(BM_ArmadoCrear)->Unit(benchmark::kMillisecond);

void BM_DespieceColoca(benchmark::State &state)
{
    Marco *m = crea_marco();
    armado_portico_t *arm = arm_Crear(m->p, m->vertices, &m->opc, nullptr, -0.02, 0.);
    despiece_t *d = arm_GetDespiece(arm, ARM_POS_INFERIOR);
    barra_dib_t *b = desp_GetBarra(d, desp_GetNumBarras(d) / 2);
    for (auto _ : state) {
        ba_Desplaza(b, 0., 0.01, CIERTO);   // one bar changed
        desp_Coloca(d);
    }
    state.counters["barras"] = (double)desp_GetNumBarras(d);
    arm_Destruir(arm);
    libera_marco(m);
}
BENCHMARK(BM_DespieceColoca)->Unit(benchmark::kMillisecond);

void BM_ArmadoDibujar(benchmark::State &state)
{
    Marco *m = crea_marco();
    armado_portico_t *arm = arm_Crear(m->p, m->vertices, &m->opc, nullptr, -0.02, 0.);
    vplgen_funciones_t f = {};   // a channel that draws nothing
    vplan_salida_t *s = vplan_crea_salida_generica(SALIDA_PANTALLA, nullptr, nullptr, &f, nullptr);
    for (auto _ : state) arm_Dibujar(arm, NULL, s);
    vplan_cierra_salida(s);
    arm_Destruir(arm);
    libera_marco(m);
}
BENCHMARK(BM_ArmadoDibujar)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
