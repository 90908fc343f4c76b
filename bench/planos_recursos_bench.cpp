// The installation's plan resources: the layer table of every plan kind
// read with an override file of 100 renames, the layer descriptors of the
// floor sheets of a job of 20 storeys and 500 columns a floor made current
// on plot channels (10,000 activations), a detail library of 2,000 details
// in 40 folders listed with the folders' descriptions, and the formats and
// devices files read (the devices' read lists the installed printers, a
// device context opened for each).  Aims: a kind's table under 1 ms; the activations
// under 5 ms; the library listing under 100 ms.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "banco_unidad.h"
#include "biblio.h"
#include "descapa.h"
#include "planos.h"
#include "velkcapa.h"
#include "velkconf.h"
#include "velkdir_lista.h"
#include "velkperi.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vplan.h"
#include "vplan_primitivas.h"

namespace {

const int16_t TIPOS[] = {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, CAPAS_COMUNES};

void prepara_unidad()
{
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    const std::filesystem::path planos = banco_unidad_de_planos(VELK_UNIDAD_CONSTRUIDA);
    Internacional.idioma = 1;
    // 100 renames of the floor plans' layers (the table's first 100 components)
    capas_t c;
    capa_capas_por_defecto(PLANO_PLANTA, &c);
    int n = 0;
    for (uint16_t g = 0; g < c.numGrupos && n < 100; g++)
        for (uint16_t k = 0; k < c.grupos[g].numComponentes && n < 100; k++, n++)
            capa_cambia_nombre_capa(&c.grupos[g].componentes[k], ("CAPA_USUARIO_" + std::to_string(n)).c_str());
    capa_graba_capas_usuario(PLANO_PLANTA, &c);
    capa_libera_capas(&c);
    // the library: 40 folders of 50 details each, every folder described
    char raiz[VELK_MAX_PATH];
    bib_directorio("", raiz, sizeof raiz, CIERTO);
    for (int d = 0; d < 40; d++) {
        char carpeta[32];
        snprintf(carpeta, sizeof carpeta, "/CARP%03d", d);
        std::filesystem::create_directories(banco_unidad().en(std::string("usr/VELK/PLANOS/DETAL001") + carpeta));
        char b[VELK_MAX_PATH];
        bib_directorio(carpeta, b, sizeof b, CIERTO);
        for (int i = 0; i < 50; i++) {
            char nombre[16];
            snprintf(nombre, sizeof nombre, "/D%05d.fpl", d * 50 + i);
            const std::string r = std::string(b) + nombre;
            vplan_salida_t *s = vplan_crea_salida_fpl(r.c_str());
            vplan_rectangulo(s, 0, 0, 0.1, 0.1);
            vplan_cierra_salida(s);
        }
    }
    // formats, a printers profile of two printers and three devices
    perif_formatos_defecto();
    std::ofstream(banco_unidad().en("impresoras.ini")) << "[devices]\nLaser=VIRTUAL,LPT1:\nTrazador=HPGL,COM1:\n";
    setenv("VELK_IMPRESORAS", banco_unidad().en("impresoras.ini").c_str(), 1);
    std::ofstream(planos / "perifwin.cfg", std::ios::binary)
        << "4\r\n3\r\n2\r\nLaser A3\r\nImpresora\r\n1\r\ncon_marco\r\nsin_limites\r\n0\r\n0\r\nLaser\r\nVIRTUAL\r\nLPT1:\r\n"
           "Plotter\r\nImpresora\r\n1\r\ncon_marco\r\nsin_limites\r\n1\r\n1\r\nTrazador\r\nHPGL\r\nCOM1:\r\n"
           "DXF\r\nDXF\r\n3\r\nsin_marco\r\ncon_limites\r\n\\CAD\r\n%%c\r\n100\r\nmonotxt\r\ncompatible_autocad\r\n1\r\n";
}

void BM_TablaDeCadaTipo(benchmark::State &estado)
{
    prepara_unidad();
    for (auto _ : estado)
        for (int16_t t : TIPOS) {
            capas_t c;
            capa_lee_capas_usuario(t, &c);
            benchmark::DoNotOptimize(c.numGrupos);
            capa_libera_capas(&c);
        }
    // seconds per table (the time of one kind's table)
    estado.counters["s_por_tabla"] = benchmark::Counter(double(estado.iterations()) * (sizeof TIPOS / sizeof TIPOS[0]),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TablaDeCadaTipo)->Unit(benchmark::kMillisecond);

// 20 sheets, each on a channel of its own with the floor plans' descriptors
// re-armed, and 500 columns a sheet: each of the 10,000 columns makes its
// outline's and its axes' layers current in turn.
void BM_Activaciones(benchmark::State &estado)
{
    prepara_unidad();
    capas_t c;
    capa_lee_capas_usuario(PLANO_PLANTA, &c);
    const int16_t codigos[] = {349, 347};
    opcCapa_t d[2];
    for (int i = 0; i < 2; i++) dcpcapa_inicializa(&d[i], codigos[i], &c);
    capa_libera_capas(&c);
    for (auto _ : estado) {
        for (int hoja = 0; hoja < 20; hoja++) {
            estado.PauseTiming();
            vplan_salida_t *s = vplan_crea_salida_fpl("/usr/VELK/PLANOS/HOJA.FPL");
            for (opcCapa_t &o : d) dcpcapa_reinicia(&o);
            estado.ResumeTiming();
            for (int p = 0; p < 500; p++)
                for (opcCapa_t &o : d) dcpcapa_activa_capa_canal(s, &o);
            estado.PauseTiming();
            vplan_cierra_salida(s);
            estado.ResumeTiming();
        }
    }
    for (opcCapa_t &o : d) dcpcapa_libera(&o);
}
BENCHMARK(BM_Activaciones)->Unit(benchmark::kMillisecond);

void BM_ListadoDeLaBiblioteca(benchmark::State &estado)
{
    prepara_unidad();
    char raiz[VELK_MAX_PATH];
    bib_directorio("", raiz, sizeof raiz, FALSO);
    for (auto _ : estado) {
        int32_t n = 0;
        vdir_lista_ficheros_t *listas = NULL;
        vdir_lista_recursiva(raiz, "fpl", &n, &listas);
        for (int32_t i = 0; i < n; i++) {
            char *d = bib_lee_descripcion(listas[i].directorio);
            if (d != NULL) cad_libera(d);
        }
        if (n != 40) estado.SkipWithError("la biblioteca no tiene 40 carpetas");
        vdir_libera_listas(n, listas);
    }
}
BENCHMARK(BM_ListadoDeLaBiblioteca)->Unit(benchmark::kMillisecond);

void BM_FormatosYPerifericos(benchmark::State &estado)
{
    prepara_unidad();
    for (auto _ : estado) {
        lista_formatos_t f = {};
        perif_lee_formatos(&f);
        lista_perifericos_t p = {};
        perif_lee_perifericos(&p);
        if (p.numero != 3) estado.SkipWithError("no son tres perifericos");
        perif_libera_perifericos(&p);
        perif_libera_formatos(&f);
    }
}
BENCHMARK(BM_FormatosYPerifericos)->Unit(benchmark::kMillisecond);

}   // namespace

BENCHMARK_MAIN();
