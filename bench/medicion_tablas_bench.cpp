// medicion_tablas_bench - the steel quantity tables of the anchor job (20
// storeys, 500 columns a floor): one storey's quantity table, 500 blocks of
// 12 bar entries each written into the composition list with their plot
// files, and a steel summary of the whole job over 60 000 entries.  Aims:
// the blocks of a storey under 150 ms, the summary under 50 ms (optimised).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "banco_unidad.h"
#include "datmater.h"
#include "descapa.h"
#include "medacero.h"
#include "medfilas.h"
#include "medv.h"
#include "velkconf.h"
#include "velkspy.h"
#include "vplan.h"

namespace {

// One steel B 500 S, one series of 8 to 32 mm.
void materiales(void)
{
    // DatMater keeps the addresses of these tables, so they are static: they must outlive this
    // call and stay valid while the benchmarks run.
    static diametro_t diam[8];
    static char nombres[8][8];
    static diam_abs_t abs[8];
    static serie_diametros_t serie;
    static uint16_t dif[8];
    static acero_t acero;
    static acero_dif_t grado;
    const double fis[8] = {8, 10, 12, 14, 16, 20, 25, 32};
    for (int i = 0; i < 8; i++) {
        snprintf(nombres[i], sizeof nombres[i], "%.0f", fis[i]);
        // The third value comes to the bar's section in m2: for 10 mm, 0.617 / 7850 = 7.86e-5,
        // against pi/4 x 0.01^2 = 7.85e-5.
        diam[i] = {nombres[i], fis[i], 0.00617 * fis[i] * fis[i] / 7850.0, (uint16_t)i, 0, 0, nullptr};
        // Series position and absolute diameter share the same index here, and each diameter
        // points to the single grade, 0.
        abs[i] = {0, (uint16_t)i};
        dif[i] = 0;
    }
    serie = {8, diam};
    acero = {};
    acero.serie = 0;
    acero.indAceroDif = dif;
    grado = {};
    grado.nombre = (char *)"B 500 S";
    DatMater.numAceros = 1;
    DatMater.acero = &acero;
    DatMater.numSeries = 1;
    DatMater.serie = &serie;
    DatMater.numAcerosDif = 1;
    DatMater.aceroDif = &grado;
    DatMater.numDiamsAbs = 8;
    DatMater.diamAbs = abs;
}

// The 12 bars of column k: ties and verticals of several diameters and lengths.
std::vector<entrada_barra_t> barras_de_pilar(int k)
{
    std::vector<entrada_barra_t> b;
    for (int j = 0; j < 12; j++) {
        entrada_barra_t e = {};
        // Everything derives from k and j, so each run gets the same bars. For k = 3, j = 5: 2 + 8
        // % 6 = 4 bars, diameter index 8 % 8 = 0 (8 mm), straight length 250 + 10 * (26 % 30) =
        // 510, ends 20 and 15. The lists repeat every 120 columns, the least common multiple of 6,
        // 8 and 30.
        e.numBarras = (uint16_t)(2 + (k + j) % 6);
        e.indDiam = (uint16_t)((k + j) % 8);
        e.lrecta = (uint16_t)(250 + 10 * ((k * 7 + j) % 30));
        // Bars 0, 3, 6 and 9 take the MEDV_SIN_PATILLA mark and a zero second end; the rest get
        // two different lengths.
        e.p1 = j % 3 == 0 ? (uint16_t)MEDV_SIN_PATILLA : (uint16_t)(15 + j);
        e.p2 = j % 3 == 0 ? 0 : (uint16_t)(10 + j);
        b.push_back(e);
    }
    return b;
}

void preparar(void)
{
    // Both benchmarks call this, and the library may enter a benchmark function more than once;
    // the drive and the tables are set up only the first time.
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    banco_unidad_de_planos(VELK_UNIDAD_CONSTRUIDA);
    std::filesystem::create_directories(banco_unidad().en("usr/VELK/PLANOS/OBRA"));
    Internacional.idioma = 1;
    materiales();
}

void BloquesDeUnaPlanta(benchmark::State &estado)
{
    preparar();
    opcTabla_t *o = tabla_crea_opciones();
    columnas_tabla_t t = {};
    medv_columnas_iniciales(&t, FALSO);
    medv_marca_aceros(&t, 0);
    medv_coloca_columnas(&t, 0.02, o);
    // The bars are built before the loop so that their allocation is not timed.
    std::vector<std::vector<entrada_barra_t>> pilares;
    for (int k = 0; k < 500; k++) pilares.push_back(barras_de_pilar(k));
    const std::string lista = banco_unidad().en("usr/VELK/PLANOS/OBRA/LISTA.TXT").string();
    for (auto _ : estado) {
        // Opening with "wb" empties the list, so every iteration writes the same 500 blocks
        // instead of lengthening the last one's file.
        FILE *f = fopen(lista.c_str(), "wb");
        for (int k = 0; k < 500; k++) {
            char nombre[16], ref[16];
            snprintf(nombre, sizeof nombre, "P%07d", k);
            snprintf(ref, sizeof ref, "P%d", k + 1);
            // The count 12 must match what barras_de_pilar returns, since the entries go in as a
            // bare pointer.
            if (!contgrup_tabla_barras(nullptr, "OBRA", nullptr, nombre, ref, f, &t, 0, 0, 12, pilares[k].data(), 10.,
                                       nullptr, nullptr))
                estado.SkipWithError("a block was not drawn");
        }
        fclose(f);
    }
    estado.SetItemsProcessed(estado.iterations() * 500);
    medv_libera_columnas(&t);
    tabla_libera_opciones(o);
}
BENCHMARK(BloquesDeUnaPlanta)->Unit(benchmark::kMillisecond)->Iterations(5);

// Has the signature medacero_dibuja_tabla takes for its path callback; the job argument is not
// used.
void ruta_de(const char *dirBase, const char *nombreObra, const char *base, obra_t *, char *ruta)
{
    vplan_nombre_fichero_plano(dirBase, nombreObra, base, ruta);
}

void ResumenDeLaObra(benchmark::State &estado)
{
    preparar();
    std::vector<entrada_barra_t> todas;
    // 20 x 250 columns x 12 bars = 60,000 entries, with column numbers running on from 0 to 4999.
    for (int planta = 0; planta < 20; planta++)
        for (int k = 0; k < 250; k++)
            for (const entrada_barra_t &e : barras_de_pilar(planta * 250 + k)) todas.push_back(e);
    for (auto _ : estado) {
        // Filling, options, drawing and release are all inside the timed loop; each iteration
        // starts from an empty summary.
        medicion_aceros_t m = {};
        contgrup_llena_medicion(&m, "Obra", nullptr, (int32_t)todas.size(), todas.data());
        opcResumen_t *o = medacero_crea_opciones(10);
        double ancho = 0, alto = 0;
        if (!medacero_dibuja_tabla(nullptr, "OBRA", nullptr, "RESMED01", o, &m, &ancho, &alto, ruta_de))
            estado.SkipWithError("the summary was not drawn");
        medacero_libera(&m);
        medacero_libera_opciones(o);
    }
    estado.SetItemsProcessed(estado.iterations() * (int64_t)todas.size());
}
BENCHMARK(ResumenDeLaObra)->Unit(benchmark::kMillisecond)->Iterations(10);

}   // namespace

BENCHMARK_MAIN();
