// porticos_alzado_bench.cpp - whole frame elevations at size: one frame of
// 30 spans of 5 m (20 bars and 2 stirrup zones a span) built with every
// band and drawn on a channel that draws nothing; and a floor group of 200
// frames of 8 spans (60 bars and 40 stirrup zones each, frames 2k equal to
// frame 2k - 1) written by port_dibuja_porticos_grupo, one plot file a
// drawn frame.  The dimension objects are the library's own.
// Aims: the 30-span frame built and drawn under 300 ms; the group under
// 20 s.  (The stirrup edit and the 500-label row are alzado_bandas_bench.)
// Measured here: 39 ms for the 30-span frame, 0.15 s for the group (100
// plot files).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "array.h"
#include "banco_unidad.h"
#include "barra.h"
#include "datmater.h"
#include "dibport.h"
#include "obra.h"
#include "p_dibuja.h"
#include "p_portico.h"
#include "portdef.h"
#include "portico.h"
#include "prueba_portico.h"
#include "velkconf.h"
#include "vigbarra.h"
#include "vigdatos.h"
#include "vigestr.h"
#include "velkstr.h"
#include "vigfich.h"
#include "vplan.h"
#include "vplgen.h"

namespace {

const double kLuz = 5.0;

char s_nombre[] = "16";
diametro_t s_diams[1] = {};
serie_diametros_t s_serie = {1, s_diams};
acero_t s_acero = {};
serie_vigas_t s_serie_vigas = {};
obra_t s_obra = {};

void prepara_unidad()
{
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    const std::filesystem::path planos = banco_unidad_de_planos(VELK_UNIDAD_CONSTRUIDA);
    Internacional.idioma = 1;   // the Spanish catalogs the build compiled
    std::filesystem::create_directories(planos / "OBRA");
    std::filesystem::create_directories(banco_unidad().en("OBRAS/EDIF.RES"));
    s_diams[0].nombre = s_nombre;
    s_diams[0].diametro_mm = 16.;
    s_diams[0].area_m2 = 2.01e-4;
    DatMater.numAceros = 1;
    DatMater.acero = &s_acero;
    DatMater.serie = &s_serie;
    s_obra.normaHorm = 1;
    s_obra.datosRes.numSeries = 1;
    s_obra.datosRes.serie = &s_serie;
    s_obra.datosRes.VigasNormales = {1, &s_serie_vigas};
}

void anyade(struct portico *p, int32_t tipo, uint16_t viga, double a, double b, double dz)
{
    struct punto ps[2] = {{viga, {a, 0., dz}, 0}, {viga, {b, 0., dz}, 0}};
    const struct punto *ptrs[2] = {&ps[0], &ps[1]};
    struct desplaz copias = {0, nullptr};
    struct barra *b1 = vig_crea_barra(tipo, 0, 1, &copias, 0, 0, 0, FALSO, FALSO, 1, a, b, 0., 0., 0, 2, ptrs, FALSO,
                                      FALSO, FALSO);
    if (p->barras == nullptr) p->barras = arr_Crear(0, elem_PUNTERO, 0);
    arr_AnyadirPuntero(p->barras, b1);
}

// n spans, bars_tramo bars and zonas_tramo stirrup zones a span.
struct portico *crea_portico(uint16_t n, int bars_tramo, int zonas_tramo, const char *nombre)
{
    struct portico *p = prueba_portico_crea(n, kLuz, 0., nombre);
    for (uint16_t v = 0; v < n; v++) {
        for (int k = 0; k < bars_tramo; k++) {
            if (k % 2 == 0)
                anyade(p, BARRA_POS, v, 0.1 + 0.05 * k, kLuz - 0.1 - 0.05 * k, -0.55);
            else
                anyade(p, BARRA_NEG, v, k < bars_tramo / 2 ? -0.8 : kLuz - 1.2, k < bars_tramo / 2 ? 1.2 : kLuz + 0.8,
                       -0.05);
        }
        const double paso = (kLuz - 0.4) / zonas_tramo;
        for (int k = 0; k < zonas_tramo; k++) {
            const double a = 0.2 + paso * k, b = a + paso - 0.02;
            prueba_portico_estribo(p, v, a, b);
            auto *s = (struct estribo *)arr_GetPuntero(p->estribos, arr_GetNumElementos(p->estribos) - 1);
            s->desplEstribosIguales.dl = 0.1;
            s->numEstribosIguales = (uint16_t)vig_num_estribos_intervalo(s, a, b);
            s->num_cercos = 1;
            s->cant_cercos = 2;
            s->num_ramas = 1;
            s->cant_ramas = 1;
        }
    }
    return p;
}

void opciones(opc_portico_t *opc)
{
    port_entrada_opciones_t e = {};
    e.lado_acotar = 'A';
    e.modo_despiece = 2;
    e.dibujar_barras_en_viga = 1;
    e.dibujar_estribos_en_viga = 1;
    e.rotular_SUPERIOR_INFERIOR_ESTRIBOS = 1;
    e.rotular_escala_en_portico_y_secciones = 1;
    for (int i = 0; i < 5; i++) e.grosor[i] = (int16_t)i;
    for (int i = 0; i < 11; i++) e.tamanyo[i] = (int16_t)(i % 5);
    for (auto &f : e.formato_cota) f = {1, 0};
    e.div_escala = e.div_escala_secciones = 50;
    port_inicia_opciones_plano(opc, &e);
}

void BM_AlzadoTreintaVanos(benchmark::State &state)
{
    prepara_unidad();
    struct portico *p = crea_portico(30, 20, 2, "P1");
    opc_portico_t opc = {};
    opciones(&opc);
    vplgen_funciones_t f = {};   // a channel that draws nothing
    vplan_salida_t *s = vplan_crea_salida_generica(SALIDA_PANTALLA, nullptr, nullptr, &f, nullptr);
    array_t *mensajes = arr_Crear(0, elem_CADENA, 0);
    for (auto _ : state) {
        dib_portico_t *d = dibp_crea(&s_obra, p, &opc, 1, 1, mensajes);
        dibp_dibuja(d, NULL, s);
        dibp_libera(d);
    }
    vplan_cierra_salida(s);
    arr_Destruir(mensajes);
    port_libera_opciones(&opc);
    vig_libera_portico(p);
}
BENCHMARK(BM_AlzadoTreintaVanos)->Unit(benchmark::kMillisecond);

int s_planos = 0;   // plot paths asked for

char *ruta_plano(const char *, const char *, const char *nombre, const struct obra_t *)
{
    s_planos++;
    char ruta[VELK_MAX_PATH];
    std::snprintf(ruta, sizeof ruta, "/usr/VELK/PLANOS/OBRA/%s.FPL", nombre);
    return cad_duplica(ruta);
}

void BM_GrupoDeDoscientos(benchmark::State &state)
{
    prepara_unidad();
    const uint16_t n = 200;
    vig_borra_fichero_porticos("\\OBRAS\\EDIF");
    if (!vig_abre_fichero_porticos("\\OBRAS\\EDIF")) {
        state.SkipWithError("the frame file cannot be made");
        return;
    }
    vig_graba_num_grupos(2);
    vig_graba_num_porticos_grupo(1, n);
    array_t *agrupados = arr_Crear(0, elem_U_SHORT, 0);
    for (uint16_t j = 1; j <= n; j++) {
        char nombre[16];
        std::snprintf(nombre, sizeof nombre, "P%u", (unsigned)j);
        struct portico *p = crea_portico(8, 60 / 8, 40 / 8, nombre);
        vig_graba_portico(p, 1, j);
        vig_libera_portico(p);
        arr_AnyadirUShort(agrupados, j % 2 == 0 ? (uint16_t)(j - 1) : j);
    }
    opc_portico_t opc = {};
    opciones(&opc);
    array_t *errores = arr_Crear(0, elem_CADENA, 0);
    s_planos = 0;
    for (auto _ : state)
        port_dibuja_porticos_grupo("VIGAS", "EDIF", &s_obra, 1, 1, &opc, agrupados, errores, ruta_plano);
    state.counters["planos"] = s_planos;
    state.counters["bytes_primero"] = (double)std::filesystem::file_size(banco_unidad().en("usr/VELK/PLANOS/OBRA/N0101001.FPL"));
    vig_cierra_fichero_porticos();
    arr_Destruir(errores);
    arr_Destruir(agrupados);
    port_libera_opciones(&opc);
}
BENCHMARK(BM_GrupoDeDoscientos)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
