// sismo_bench - the seismic records of a job of 2,000 floors and 300
// groups with a 500-point user spectrum, written to and read from a file
// (under 20 ms each way is the aim); the seismic section of the job listing
// with 2,000 floors whose coefficients all differ, so that every floor is a
// group of its own (under 100 ms); and each spectrum generator (under 1 ms).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "banco_unidad.h"
#include "datsismo.h"
#include "lstsismo.h"
#include "obragen.h"
#include "sismocal.h"
#include "velkconf.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

const uint32_t PLANTAS = 2000, GRUPOS = 300;
const char *const TABLA = "0\n1\n1 Provincia\n0.14 1.0 Localidad\n";

BancoUnidad &unidad()
{
    // The unit is prepared once and shared by the benchmarks, whichever of them runs first.
    static bool hecho = false;
    BancoUnidad &u = banco_unidad();
    if (!hecho) {
        hecho = true;
        std::error_code ec;
        // The error code form keeps a failed copy from throwing; ec isn't looked at.
        std::filesystem::copy(std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C", u.raiz / "C",
                              std::filesystem::copy_options::recursive, ec);
        std::filesystem::create_directories(u.en("usr/VELK/CONFIG"));
        // Written after the copy, so this one-locality table replaces any installed one of that
        // name.
        FILE *f = fopen(u.en("usr/VELK/CONFIG/NCSE94.LCS").c_str(), "wb");
        fputs(TABLA, f);
        fclose(f);
        std::filesystem::create_directories(u.en("BENCH"));
        conf_lee_internacional(NULL);
    }
    return u;
}

// The job is built once by obra() and lasts until the process ends; the benchmarks borrow its
// records and don't free them.
struct Obra {
    datsismo_t *sismo;
    std::vector<datsismo_grupo_t *> grupos;
    std::vector<datsismo_planta_t *> plantas;
};

Obra &obra()
{
    static Obra o;
    // A static object starts zeroed, so a null sismo marks a job not built yet.
    if (o.sismo == NULL) {
        unidad();
        o.sismo = datsismo_crea();
        o.sismo->sismo = SIS_COEF_PL;
        o.sismo->sismo_dinamico.nombre_espectro = cad_duplica("BANCO");
        o.sismo->sismo_dinamico.puntos_espectro = arr_Crear(0, elem_PUNTO2D, 0);
        // The abscissa runs from 0 to 4.99 and the ordinate falls from 2.5 to 2.001.
        for (int i = 0; i < 500; i++) arr_AnyadirPunto2D(o.sismo->sismo_dinamico.puntos_espectro, 0.01 * i, 2.5 - 0.001 * i);
        for (uint32_t g = 0; g < GRUPOS; g++) o.grupos.push_back(datsismo_crea_grupo(o.sismo));
        for (uint32_t p = 0; p < PLANTAS; p++) {
            datsismo_planta_t *r = datsismo_crea_planta(o.sismo);
            // The step of 0.001 per floor keeps the coefficients distinct: coef_x goes from 0.05
            // to 2.049 and coef_y from 0.04 to 2.039.
            r->coef_x = 0.05 + 0.001 * p;
            r->coef_y = 0.04 + 0.001 * p;
            o.plantas.push_back(r);
        }
    }
    return o;
}

void graba(const Obra &o)
{
    FILE *f = lc_fopen("\\BENCH\\SISMO.BIN", "wb", "banco", __LINE__);
    // The order is the general record, the groups, then the floors. This function writes no
    // counts, so BM_Leer must read in the same order with the same constants.
    datsismo_graba(o.sismo, f);
    for (auto *g : o.grupos) datsismo_graba_grupo(g, f);
    for (auto *p : o.plantas) datsismo_graba_planta(p, f);
    lc_fclose(f);
}

void BM_Grabar(benchmark::State &estado)
{
    const Obra &o = obra();
    for (auto _ : estado) graba(o);
}
BENCHMARK(BM_Grabar)->Unit(benchmark::kMillisecond);

void BM_Leer(benchmark::State &estado)
{
    // Writes its own file first, so that the reading doesn't depend on BM_Grabar having run. This
    // happens outside the timed loop.
    graba(obra());
    for (auto _ : estado) {
        FILE *f = lc_fopen("\\BENCH\\SISMO.BIN", "rb", "banco", __LINE__);
        datsismo_t *s = datsismo_lee(NULL, f);
        for (uint32_t g = 0; g < GRUPOS; g++) {
            datsismo_grupo_t *r = datsismo_lee_grupo(NULL, f);
            // Each record is freed as soon as it is read, which keeps memory flat but puts the
            // frees into the measured time.
            datsismo_libera_grupo(&r);
        }
        for (uint32_t p = 0; p < PLANTAS; p++) {
            datsismo_planta_t *r = datsismo_lee_planta(NULL, f);
            datsismo_libera_planta(&r);
        }
        lc_fclose(f);
        datsismo_libera(&s);
    }
}
BENCHMARK(BM_Leer)->Unit(benchmark::kMillisecond);

uint32_t num_plantas(const obraGen *) { return PLANTAS; }
uint32_t num_grupos(const obraGen *) { return GRUPOS; }
// The callbacks cast obra back to Obra, so the table must be created with the address of one, as
// BM_Listado does.
datsismo_t *sismo(const obraGen *g) { return ((Obra *)g->obra)->sismo; }
datsismo_planta_t *planta(const obraGen *g, uint32_t i) { return ((Obra *)g->obra)->plantas[i]; }
datsismo_grupo_t *grupo(const obraGen *g, uint32_t i) { return ((Obra *)g->obra)->grupos[i]; }
char *nombre_planta(const obraGen *, uint32_t i) { return cad_formato("Planta %u", i + 1); }
char *nombre_grupo(const obraGen *, uint32_t i) { return cad_formato("Grupo %u", i + 1); }

void BM_Listado(benchmark::State &estado)
{
    Obra &o = obra();
    obraGen *g = obraGen_crea(&o, num_plantas, num_grupos, sismo, planta, grupo, NULL, NULL, nombre_planta,
                              nombre_grupo, NULL);
    for (auto _ : estado) {
        listado_t *l = vlist_abre_listado("\\BENCH\\SISMO.LST", 0);
        lstsismo_lista(l, "DATOS SISMICOS", g, 1, 0, 1);
        vlist_cierra_listado(l);
    }
    // Only the table of callbacks is freed; the job behind it is static and shared.
    mem_free(g);
}
BENCHMARK(BM_Listado)->Unit(benchmark::kMillisecond);

void BM_Espectros(benchmark::State &estado)
{
    // One iteration runs all five generators and destroys their arrays, so the reported time is
    // the sum of the five and not that of one.
    for (auto _ : estado) {
        arr_Destruir(sismocal_espectro_ncse(1.4, 1.0, 5, 0, CIERTO));
        arr_Destruir(sismocal_espectro_cirsoc(4, 2, 2));
        arr_Destruir(sismocal_espectro_nch(1));
        arr_Destruir(sismocal_espectro_cfe(2, 1));
        arr_Destruir(sismocal_espectro_nsr(2, CIERTO));
    }
}
BENCHMARK(BM_Espectros)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
