// alzado_bandas_bench.cpp - the label rows and the stirrup band of a frame
// elevation at size: a row of 500 two-word labels built and placed again
// (ref_Crear, ref_Coloca), and on a frame of 30 spans of 5 m with 40
// stirrup zones, one stirrup edit (a spacing change) with its chain rebuilt
// and the band placed again.
// Aims: ref_Coloca of the 500 labels under 50 ms; one stirrup edit under
// 20 ms.  Measured here: 0.26 ms for the placement, 0.017 ms for the edit.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "array.h"
#include "banco_unidad.h"
#include "datmater.h"
#include "obra.h"
#include "p_estrib.h"
#include "p_refere.h"
#include "portico.h"
#include "tramo.h"
#include "velkconf.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vigdatos.h"
#include "vigestr.h"

namespace {

// The catalogs of the build's drive, and a plot font whose characters are
// all half the height long.
void prepara_unidad()
{
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    banco_unidad().copia_de_la_construida(VELK_UNIDAD_CONSTRUIDA, {"BRALDEN"});
    Internacional.idioma = 1;   // the language of the built catalogs
    std::filesystem::path planos = banco_unidad().en("usr/VELK/PLANOS");
    std::filesystem::create_directories(planos);
    banco_fuente_trazado(planos);
}

opc_portico_t opciones()
{
    opc_portico_t opc = {};
    opc.editando = 1;
    opc.div_escala = 1;
    opc.texto_s2 = {0.2, 0.16};
    opc.separa_ref = 0.02;
    opc.texto_s7 = {0.1, 0.08};
    opc.dist_f = 0.01;
    opc.formato3 = {1, 0};
    opc.acotar_intervalo_estribos = 1;
    return opc;
}

void BM_FilaDeQuinientas(benchmark::State &state)
{
    prepara_unidad();
    opc_portico_t opc = opciones();
    dib_bandas_t bandas = {NULL, NULL, &opc, NULL};
    std::mt19937 g(7);
    std::uniform_real_distribution<double> px(0.0, 400.0);
    array_t *pet = arr_Crear(0, elem_PUNTERO, 0);
    for (int i = 0; i < 500; i++) {
        const std::string a = "P" + std::to_string(i), b = "T" + std::to_string(i % 40);
        const char *t[2] = {a.c_str(), b.c_str()};
        arr_AnyadirPuntero(pet, ref_CreaPeticion(px(g), NULL, 2, t, 0, 0));
    }
    referencias_t *r = ref_Crear(&bandas, pet, 0.0);
    for (auto _ : state) {
        ref_Desplaza(r, 0.0, 0.0);
        ref_Coloca(r);
        benchmark::DoNotOptimize(ref_GetNumNiveles(r));
    }
    ref_Destruir(r);
    for (uint32_t i = 0; i < arr_GetNumElementos(pet); i++) {
        ref_DestruirPeticion((conjunto_referencias *)arr_GetPuntero(pet, i));
        arr_SetPuntero(pet, i, NULL);
    }
    arr_Destruir(pet);
}
BENCHMARK(BM_FilaDeQuinientas)->Unit(benchmark::kMillisecond);

// A frame of n spans of 5 m at level 3 with stirrup zones of 1.05 m.
struct portico *portico_de(uint16_t n, int zonas)
{
    struct portico *p = (struct portico *)mem_calloc(1, sizeof *p);
    p->posFicheroFlechas = -1;
    p->numVigas = n;
    p->vertices = (struct punto3d_t *)mem_calloc((size_t)n + 1, sizeof *p->vertices);
    for (uint16_t i = 0; i <= n; i++) p->vertices[i] = {i * 5.0, 0, 3.0};
    p->tramo = (struct tramo *)mem_calloc(n, sizeof *p->tramo);
    for (uint16_t i = 0; i < n; i++) {
        p->tramo[i].tipoViga = VIG_TNORMAL;
        p->tramo[i].indNudoOrg = p->tramo[i].indNudoExt = USHRT_MAX;
        p->tramo[i].datosTNormal.origen = p->tramo[i].datosTNormal.extremo = {0.3, 0.6, {}, {}};
    }
    p->estribos = arr_Crear(0, elem_PUNTERO, 0);
    for (int k = 0; k < zonas; k++) {
        struct estribo *e = (struct estribo *)mem_calloc(1, sizeof *e);
        e->tipo = BARRA_ESTR;
        e->viga = (uint16_t)(k % n);
        e->dl_org = 0.2 + 1.2 * (k / n);
        e->dl_ext = e->dl_org + 1.05;
        e->desplEstribosIguales.dl = 0.15;
        e->numEstribosIguales = 8;
        e->num_cercos = e->cant_cercos = e->num_ramas = e->cant_ramas = 1;
        arr_AnyadirPuntero(p->estribos, e);
    }
    return p;
}

void BM_EdicionDeEstribos(benchmark::State &state)
{
    prepara_unidad();
    opc_portico_t opc = opciones();
    struct portico *p = portico_de(30, 40);
    array_t *v = arr_Crear(0, elem_PUNTO2D, 0);
    vig_eje_desarrollado(p, v);
    diametro_t diam[1] = {};
    diam[0].nombre = (char *)"8";
    serie_diametros_t serie = {1, diam};
    serie_vigas_t serie_vigas = {};
    obra_t obra = {};
    obra.normaHorm = 1;
    obra.datosRes.numSeries = 1;
    obra.datosRes.serie = &serie;
    obra.datosRes.VigasNormales = {1, &serie_vigas};
    dib_bandas_t bandas = {p, &obra, &opc, v};
    estribos_t *e = est_Crear(&bandas, 1.0, 1, 1, NULL);
    const uint32_t id = be_GetId(est_GetEstribo(e, 20));
    int k = 0;
    for (auto _ : state) {
        const double sep = (k++ % 2) ? 0.15 : 0.175;
        est_CambiaSeparacion(e, id, sep, 1, 1, 1, 1, 0);
    }
    est_Destruir(e);
    arr_Destruir(v);
    vig_libera_portico(p);
}
BENCHMARK(BM_EdicionDeEstribos)->Unit(benchmark::kMillisecond);

}   // namespace

BENCHMARK_MAIN();
