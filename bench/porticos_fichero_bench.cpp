// porticos_fichero_bench.cpp - the frame file of a job: a file of 50 groups
// of 200 frames of 10 spans; whether the job has frames, the walk over its
// groups and the reading of every frame; the grouping of the equal frames
// of a job's group of 200 frames with 40 bars each (20 distinct frames,
// each stored 10 times), measured and written back; and 10,000 beam records of the deflection file read
// with their curves.
// Aims: the file walk under 1 s, the grouping under 0.5 s, the deflection
// records under 100 ms.  Measured here: 56 ms, 203 ms (139 ms of CPU, the
// rest the index saved after each frame written back), 23 ms.  The
// grouping has a job of its own: every write saves the whole index, so in
// the 10,000-frame file each frame written back costs a save of all keys.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "array.h"
#include "banco_unidad.h"
#include "flj.h"
#include "idxdatos.h"
#include "obra.h"
#include "obrapath.h"
#include "portico.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkidx.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vigdatos.h"
#include "vigfich.h"
#include "vigmed.h"

namespace {

#define OBRA "C:\\usr\\VELK\\Q8W\\DATOS\\CASA.q8e"
#define OBRA_IGUALES "C:\\usr\\VELK\\Q8W\\DATOS\\NAVE.q8e"   // the job of the grouping
const uint16_t kGrupos = 50, kPorticos = 200, kTramos = 10;
const uint16_t kGrupoIguales = 1;   // the group of the grouping, in its own job
const int kVigasFlj = 10000, kPuntosFlj = 21;

struct portico *portico(uint16_t tramos, double luz, uint16_t barras, uint16_t variante)
{
    struct portico *p = (struct portico *)mem_calloc(1, sizeof *p);
    p->posFicheroFlechas = -1;
    p->numNombres = 1;
    p->nombre = (char **)mem_calloc(1, sizeof(char *));
    p->nombre[0] = cad_duplica("P");
    p->numVigas = tramos;
    p->vertices = (struct punto3d_t *)mem_calloc(tramos + 1u, sizeof(struct punto3d_t));
    for (uint16_t i = 0; i <= tramos; i++) p->vertices[i] = {luz * i, 0, 3};
    p->tramo = (struct tramo *)mem_calloc(tramos, sizeof(struct tramo));
    for (uint16_t i = 0; i < tramos; i++) {
        struct tramo &t = p->tramo[i];
        t.tipoViga = VIG_TNORMAL;
        t.indNudoOrg = t.indNudoExt = USHRT_MAX;
        t.datosTNormal.origen.ancho = t.datosTNormal.extremo.ancho = 0.3;
        t.datosTNormal.origen.alto = t.datosTNormal.extremo.alto = 0.6;
    }
    if (barras > 0) p->barras = arr_Crear(0, elem_PUNTERO, 0);
    for (uint16_t i = 0; i < barras; i++) {
        struct barra *b = (struct barra *)mem_calloc(1, sizeof *b);
        b->numBarrasIguales = 2;
        b->desplBarrasIguales = (struct desplaz *)mem_calloc(1, sizeof(struct desplaz));
        b->desplBarrasIguales->numDespl = 1;
        b->desplBarrasIguales->despl = (struct despl_t *)mem_calloc(1, sizeof(struct despl_t));
        b->desplBarrasIguales->despl[0] = {0, 0.1, 0};
        b->tipo = 1 + i % 3;
        b->barra.numPuntos = 4;
        b->barra.punto = (struct punto *)mem_calloc(4, sizeof(struct punto));
        const uint16_t viga = (uint16_t)(i % tramos);
        const double dl[4] = {0.1, 0.1, luz - 0.1, luz - 0.1};
        const double dz[4] = {0.3, 0, 0, 0.3};
        for (int k = 0; k < 4; k++) b->barra.punto[k] = {viga, {dl[k], 0.05 * (i % 3), dz[k]}, 0};
        b->barra.indSegLong = 1;
        b->barra.indDiam = (uint16_t)(3 + (i == barras - 1 ? variante : 0));
        arr_AnyadirPuntero(p->barras, b);
    }
    return p;
}

// The drive with the suite's catalogs, and the job's results folder.
void prepara_unidad()
{
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    banco_unidad().copia_de_la_construida(VELK_UNIDAD_CONSTRUIDA, {"CONFIG", "BRALDEN"});
    conf_lee_internacional(NULL);
    Internacional.idioma = 1;
    std::filesystem::create_directories(banco_unidad().en("usr/VELK/Q8W/DATOS"));
    opath_crea_carpeta(OBRA, "RES");
}

// Appends the u16 or the frame stream under the key to the open file.
void graba(idx_fichero_t *f, const char *texto, idx_datos_t *d)
{
    char *clave = idx_clave_rellena(f, texto);
    idx_graba_datos(f, clave, d);   // consumes d
    cad_libera(clave);
}

void graba_ushort(idx_fichero_t *f, const char *texto, uint16_t v)
{
    idx_datos_t *d = idx_crea_datos(8);
    idx_graba_ushort(v, d);
    graba(f, texto, d);
}

void graba_portico(idx_fichero_t *f, uint16_t g, uint16_t k, const struct portico *p)
{
    char texto[16];
    snprintf(texto, sizeof texto, "V%03u%04u", (unsigned)g, (unsigned)k);
    idx_datos_t *d = idx_crea_datos(100);
    vig_graba_datos_portico(p, d);
    graba(f, texto, d);
}

// The job's frame file, written once in one session of the indexed file
// (vig_graba_portico saves the index after every frame, which the walk
// measured here does not need).
void prepara_fichero()
{
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    prepara_unidad();
    char *n = vig_nombre_fichero_porticos(OBRA);
    idx_crea_fichero(n, 8);
    idx_fichero_t *f = idx_abre(n, IDX_FICH_ESCRITURA, FALSO);
    cad_libera(n);
    graba_ushort(f, "NUMGRPOS", kGrupos - 1);   // groups 0 (the foundation) to 49
    char texto[16];
    for (uint16_t g = 0; g < kGrupos; g++) {
        snprintf(texto, sizeof texto, "GRUPO%03u", (unsigned)g);
        graba_ushort(f, texto, kPorticos);
    }
    struct portico *p = portico(kTramos, 5.0, 0, 0);
    for (uint16_t g = 0; g < kGrupos; g++)
        for (uint16_t k = 1; k <= kPorticos; k++) graba_portico(f, g, k, p);
    vig_libera_portico(p);
    idx_cierra_abierto(f);
    // the job of the grouping: 20 distinct frames, 5 span lengths times 4
    // variants of the last bar, each stored 10 times
    opath_crea_carpeta(OBRA_IGUALES, "RES");
    n = vig_nombre_fichero_porticos(OBRA_IGUALES);
    idx_crea_fichero(n, 8);
    f = idx_abre(n, IDX_FICH_ESCRITURA, FALSO);
    cad_libera(n);
    graba_ushort(f, "NUMGRPOS", 1);
    graba_ushort(f, "GRUPO001", kPorticos);
    for (uint16_t k = 1; k <= kPorticos; k++) {
        const uint16_t d = (uint16_t)((k - 1) % 20);
        struct portico *q = portico(kTramos, 4.0 + 0.25 * (d % 5), 40, (uint16_t)(d / 5));
        graba_portico(f, kGrupoIguales, k, q);
        vig_libera_portico(q);
    }
    idx_cierra_abierto(f);
}

void BM_RecorreYLeeElFichero(benchmark::State &state)
{
    prepara_fichero();
    obra_t o = {};
    o.nombre = cad_duplica(OBRA);
    o.numGrupos = kGrupos;
    for (auto _ : state) {
        benchmark::DoNotOptimize(vig_hay_porticos_obra(&o));
        vig_abre_fichero_porticos(OBRA);
        uint16_t g = 0, ult = 0, leidos = 0;
        vig_primer_ultimo_grupo(&g, &ult);
        for (BOOL hay = CIERTO; hay; hay = vig_grupo_siguiente(g, &g)) {
            const uint16_t n = vig_num_porticos_grupo(g);
            for (uint16_t k = 1; k <= n; k++) {
                struct portico *p = vig_lee_portico(g, k);
                if (p != NULL) {
                    leidos++;
                    vig_libera_portico(p);
                }
            }
        }
        vig_cierra_fichero_porticos();
        state.counters["porticos"] = leidos;
    }
    cad_libera(o.nombre);
}

void BM_AgrupaPorticosIguales(benchmark::State &state)
{
    prepara_fichero();
    vig_abre_fichero_porticos(OBRA_IGUALES);
    for (auto _ : state) {
        array_t *iguales = arr_Crear(0, elem_U_SHORT, 0);
        array_t *mediciones = arr_Crear(0, elem_PUNTERO, 0);
        vig_porticos_iguales_grupo(kGrupoIguales, kPorticos, 0, 0, NULL, iguales, mediciones, NULL);
        state.counters["distintos"] = arr_GetNumElementos(mediciones);
        arr_DestruirPunteros(mediciones, [](void *m) { vig_libera_medicion_portico((struct medicion_portico *)m); });
        arr_Destruir(iguales);
    }
    vig_cierra_fichero_porticos();
}

// The deflection file: a table of kVigasFlj beams of base 0, each record of
// kPuntosFlj points in one run.
void prepara_flj()
{
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    prepara_unidad();
    std::vector<unsigned char> r;
    auto pon = [&r](const void *p, size_t t) { r.insert(r.end(), (const unsigned char *)p, (const unsigned char *)p + t); };
    const float ini = 0, fin = 5, x0 = 0, dx = 0.25f;
    const int16_t n = kPuntosFlj, runs = 1;
    const int8_t nrun = kPuntosFlj;
    const double escala = 100;
    pon(&ini, 4);
    pon(&fin, 4);
    pon(&n, 2);
    pon(&x0, 4);
    pon(&runs, 2);
    pon(&nrun, 1);
    pon(&dx, 4);
    pon(&escala, 8);
    for (int i = 0; i < n; i++) {
        const int16_t a = (int16_t)(10 * i), b = (int16_t)(-5 * i);
        pon(&a, 2);
        pon(&b, 2);
    }
    r.push_back(0);
    r.push_back(0);
    std::vector<unsigned char> f = {1, 0};
    const uint32_t base = 2 + 4u * kVigasFlj;
    for (int k = 0; k < kVigasFlj; k++) {
        const uint32_t o = base + (uint32_t)(k * r.size());
        for (int i = 0; i < 4; i++) f.push_back((unsigned char)(o >> (8 * i)));
    }
    for (int k = 0; k < kVigasFlj; k++) f.insert(f.end(), r.begin(), r.end());
    char *nombre = opath_fichero_obra_res(OBRA, ".FLJ");
    char sis[VELK_MAX_PATH];
    vdir_ruta_sistema(nombre, sis);
    cad_libera(nombre);
    FILE *fp = fopen(sis, "wb");
    if (fp == NULL) return;
    fwrite(f.data(), 1, f.size(), fp);
    fclose(fp);
}

void BM_LeeRegistrosDeFlechas(benchmark::State &state)
{
    prepara_flj();
    flj_abre(OBRA);
    for (auto _ : state) {
        double suma = 0;
        for (int k = 1; k <= kVigasFlj; k++) {
            int16_t n = 0;
            float ini = 0, fin = 0;
            unsigned char buffer[2];
            double v1 = 0, v2 = 0;
            if (flj_lee_viga((uint16_t)k, 0, &n, &ini, &fin, buffer, &v1, &v2)) suma += flj_valor(12, n);
        }
        benchmark::DoNotOptimize(suma);
    }
    flj_libera();
    flj_cierra();
}

}  // namespace

BENCHMARK(BM_RecorreYLeeElFichero)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AgrupaPorticosIguales)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeeRegistrosDeFlechas)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
