// alzado_portico_bench.cpp - the pieces of a frame elevation at size: a
// frame of 20 spans of 5 m with 21 column nodes and 10 trimmer nodes, 40
// section cuts with stirrups and bars, and 10 groups of 20 dimension lines
// (200 lines of 6 marks) built; all of it drawn to a screen channel; and
// 10,000 overlap tests between the groups and the cuts' outlines.
// Aims: building under 20 ms; drawing under 30 ms; the 10,000 overlap tests
// under 10 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "array.h"
#include "banco_dialogo.h"
#include "corte.h"
#include "lincota.h"
#include "nudbro.h"
#include "nudpil.h"
#include "p_objeto.h"
#include "portdef.h"
#include "portico.h"
#include "prueba_portico.h"
#include "velkspy.h"
#include "vplan.h"

namespace {

// Each span takes two cuts, so CORTES must not pass 2 * VANOS, or the span index worked out in
// datos() would run past the last span. Ten groups spaced 10 m apart span the 100 m of the 20
// spans.
const int VANOS = 20, CORTES = 40, GRUPOS = 10, LINEAS = 20;

// Starts from a zeroed struct, so an option not set below stays at zero.
opc_portico_t opciones()
{
    opc_portico_t opc = {};
    opc.editando = 1;
    opc.div_escala = 1;
    opc.div_escala_secciones = 1;
    opc.formato1_secciones = {1, 0};
    opc.texto_s9 = {0.1, 0.08};
    opc.texto_s10 = {0.15, 0.12};
    opc.dist_secc_a = 0.05;
    opc.dist_secc_b = 0.05;
    opc.dist_a[0] = 0.075;
    opc.dist_a[1] = 0.03;
    opc.marca_hueco = 0.025;
    opc.sep_secciones = 0.1;
    opc.prolongacion_pilares = 0.2;
    opc.rotura_prolongacion = 0.1;
    opc.rotura_proporcion = 0.4;
    opc.rotura_alto = 0.15;
    opc.rotura_ancho = 0.05;
    opc.sep_rayado_brochal = 0.1;
    return opc;
}

// Nodes go on vertices 0 to VANOS, one more than the spans; the trimmers go on the even spans 0 to
// 18, which needs VANOS to be at least 19.
struct portico *portico_grande()
{
    struct portico *p = prueba_portico_crea(VANOS, 5.0, 3.0, "B");
    for (uint16_t v = 0; v <= VANOS; v++) prueba_portico_pilar(p, v, 0.0, 0.4, "P");
    for (uint16_t v = 0; v < 10; v++) prueba_portico_brochal(p, (uint16_t)(2 * v), 2.5, 0.25, 0.45, "B");
    for (uint16_t v = 0; v < VANOS; v++) prueba_portico_barra(p, BARRA_POS, 0.2, 4.8, 1);
    return p;
}

// Holds plain pointers with no destructor: a copy shares the same pieces, and libera() must be
// called once for each construye().
struct alzado_t {
    objetos_portico_t *objetos = nullptr;
    Zona2D *zona = nullptr;
    std::vector<corte_t *> cortes;
    std::vector<grupo_lineas_cota_t *> grupos;
};

// Builds a full set of pieces from the shared frame data. secciones must hold at least CORTES
// elements, since it is indexed without a check.
alzado_t construye(const struct portico *p, const array_t *v, const opc_portico_t *opc,
                   std::vector<struct seccion_portico> &secciones)
{
    alzado_t a;
    a.objetos = obj_Crear(p, v, 1, opc);
    a.zona = Zona2D_Crea(0);
    for (int i = 0; i < CORTES; i++)
        a.cortes.push_back(corte_Crea(&secciones[(size_t)i], a.zona, 2.5 * i, -4.0, -2.0, p, nullptr, opc, 1, 0));
    array_t *marcas = arr_Crear(0, elem_DOUBLE, 0);
    for (int g = 0; g < GRUPOS; g++) {
        grupo_lineas_cota_t *gr = lcota_CreaGrupo(a.zona, 0.05, 0.025, 1, 0, 0.1, 0.08, 1, NULL, NULL);
        for (int l = 0; l < LINEAS; l++) {
            // One array serves all 200 lines, so it is emptied before each one; otherwise the
            // marks of earlier lines would pile up. Group 3, for example, gets 30.0, 31.7, 33.4
            // and so on up to 38.5.
            arr_Reducir(marcas, 0);
            for (int k = 0; k < 6; k++) arr_AnyadirDouble(marcas, 10.0 * g + 1.7 * k);
            lcota_AnyadeLinea(gr, l % 2, LCOTA_HORIZONTAL, 4.0 + 0.3 * l, marcas, 0.0);
        }
        a.grupos.push_back(gr);
    }
    arr_Destruir(marcas);
    return a;
}

// The cuts and groups were created on the zone, so they go before it. The vectors keep their old
// pointers, so the struct must not be used afterwards.
void libera(alzado_t &a)
{
    for (corte_t *c : a.cortes) corte_Libera(c);
    for (grupo_lineas_cota_t *g : a.grupos) lcota_LiberaGrupo(g);
    Zona2D_Libera(a.zona);
    obj_Destruir(a.objetos);
}

struct datos_t {
    struct portico *p;
    array_t *v;
    opc_portico_t opc;
    std::vector<struct seccion_portico> secciones;
};

// Built on the first call and kept until the process ends, so the setup cost is paid once and
// stays outside the timed loops.
datos_t &datos()
{
    static datos_t *s = nullptr;
    if (s != nullptr) return *s;
    banco_bralden();   // the cuts and nodes name their texts in the build's catalogs
    Internacional.idioma = 1;
    banco_fuente_trazado(banco_unidad().en("usr/VELK/PLANOS"));   // and measure them in a plot font
    s = new datos_t{portico_grande(), arr_Crear(0, elem_PUNTO2D, 0), opciones(), {}};
    vig_eje_desarrollado(s->p, s->v);
    // Cuts go in pairs along the frame: i = 6 gives span 3 at 1.0 m and i = 7 gives span 3 at 3.5
    // m, both inside the 5 m span.
    for (int i = 0; i < CORTES; i++) {
        const uint16_t t = (uint16_t)(i / 2);
        const double dl = i % 2 == 0 ? 1.0 : 3.5;
        s->secciones.push_back({t, t, dl, dl, nullptr, (char *)"A-A"});
    }
    return *s;
}

void BM_ConstruyeLasPiezas(benchmark::State &state)
{
    datos_t &d = datos();
    for (auto _ : state) {
        alzado_t a = construye(d.p, d.v, &d.opc, d.secciones);
        // The count check and the release run with the clock stopped, so that only construye() is
        // measured. A wrong count marks the run as an error, but the pieces are still released.
        state.PauseTiming();
        if (arr_GetNumElementos(a.objetos->pilares) != VANOS + 1 || arr_GetNumElementos(a.objetos->brochales) != 10)
            state.SkipWithError("wrong node count");
        libera(a);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ConstruyeLasPiezas)->Unit(benchmark::kMillisecond);

void BM_DibujaEnPantalla(benchmark::State &state)
{
    datos_t &d = datos();
    // Static because the library may call this function several times while it settles the
    // iteration count; the channel is opened once and reused.
    static vplan_salida_t *s = banco_abre_pantalla();
    // Built before the loop, so the timing covers the drawing alone.
    alzado_t a = construye(d.p, d.v, &d.opc, d.secciones);
    for (auto _ : state) {
        for (uint32_t i = 0; i < arr_GetNumElementos(a.objetos->pilares); i++)
            nudpil_Dibuja((const nudo_pilar_t *)arr_GetPuntero(a.objetos->pilares, i), NULL, s);
        for (uint32_t i = 0; i < arr_GetNumElementos(a.objetos->brochales); i++)
            nudbro_Dibuja((const nudo_brochal_t *)arr_GetPuntero(a.objetos->brochales, i), NULL, s);
        for (corte_t *c : a.cortes) corte_Dibuja(c, NULL, s);
        for (grupo_lineas_cota_t *g : a.grupos) lcota_DibujaGrupo(g, NULL, s);
    }
    libera(a);
}
BENCHMARK(BM_DibujaEnPantalla)->Unit(benchmark::kMillisecond);

void BM_DiezMilSolapes(benchmark::State &state)
{
    datos_t &d = datos();
    alzado_t a = construye(d.p, d.v, &d.opc, d.secciones);
    for (auto _ : state) {
        int n = 0;
        // As 10 divides 40, the indices give 40 distinct pairs, each tested 250 times: group 7
        // meets cuts 7, 17, 27 and 37.
        for (int i = 0; i < 10000; i++)
            n += lcota_GrupoSolapaPoligono(a.grupos[(size_t)(i % GRUPOS)],
                                           a.cortes[(size_t)(i % CORTES)]->contorno_viga);
        // Using the sum keeps the compiler from dropping the tests as dead code.
        benchmark::DoNotOptimize(n);
    }
    libera(a);
}
BENCHMARK(BM_DiezMilSolapes)->Unit(benchmark::kMillisecond);

}   // namespace

BENCHMARK_MAIN();
