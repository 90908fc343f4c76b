// The profile catalogue at size: a library of 60 series and 2,400 profiles
// (rolled I sections with computed properties, cold-formed channels, tubes
// and flat bars) read with its whole-file check, copied into a job and the
// job's array written; then calperf_area_y_cdg and calperf_inercias over
// every profile, 1,000 rounds (2.4 million calls each).  The aims: under
// 50 ms for the library, under 1 s for each round of calls, optimised.
// Measured on a shared machine: 3 ms, 587 ms and 636 ms.  The cold-formed
// types' thin-walled entries still build their midline on every call.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "banco_unidad.h"
#include "bibperf.h"
#include "calperf.h"
#include "creaperf.h"
#include "defperf.h"
#include "serperf.h"
#include "velkio.h"

namespace {

using reloj = std::chrono::steady_clock;
double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

// Profile k of a series of type t, its dimensions varied with k.
void perfil(uint16_t t, int k, array_t **d, array_t **f)
{
    const double x = 1. + 0.01 * k;
    switch (t) {
    case DEFPERF_DOBLETE_LAMINADA:
        creaperf_crea_doblete_laminada(0.15 * x, 0.006, 0.1, 0.01, NULL, NULL, NULL, NULL, NULL, NULL, NULL, d, f);
        break;
    case DEFPERF_CANAL_SIMPLE_CONFORMADO: creaperf_crea_canal_simple_conformado(0.1 * x, 0.05, 0.002, 0.002, d, f); break;
    case DEFPERF_TUBO_CIRCULAR_CONFORMADO: creaperf_crea_tubo_circular_conformado(0.1 * x, 0.004, d, f); break;
    default: creaperf_crea_pletina_laminada(0.1 * x, 0.01, d, f); break;
    }
    creaperf_completa_valores_por_defecto(t, *d, *f);
}

}  // namespace

int main()
{
    BancoUnidad unidad;
    const uint16_t tipos[4] = {DEFPERF_DOBLETE_LAMINADA, DEFPERF_CANAL_SIMPLE_CONFORMADO, DEFPERF_TUBO_CIRCULAR_CONFORMADO,
                               DEFPERF_PLETINA_LAMINADA};
    array_t *series = arr_Crear(0, elem_PUNTERO, 0);
    for (int s = 0; s < 60; s++) {
        const uint16_t t = tipos[s % 4];
        serie_t *serie = serperf_crea(("S" + std::to_string(s)).c_str(), "", t);
        for (int k = 0; k < 40; k++) {
            array_t *d, *f;
            perfil(t, k, &d, &f);
            serperf_anyade_perfil(serie, ("P" + std::to_string(k)).c_str(), d, f);
            arr_Destruir(d);
            arr_Destruir(f);
        }
        arr_AnyadirPuntero(series, serie);
    }
    biblioteca_t *b = bibperf_crea("Banco", "", series);
    bibperf_graba(b, "banco");
    bibperf_libera(b);

    // 1. read with its check, copied into a job, the job's array written
    reloj::time_point t0 = reloj::now();
    biblioteca_t *leida = bibperf_lee("banco");
    array_t *obra = arr_Crear(0, elem_PUNTERO, 0);
    for (uint32_t i = 0; i < arr_GetNumElementos(leida->series); i++)
        arr_AnyadirPuntero(obra, serperf_copia((const serie_t *)arr_GetPuntero(leida->series, i)));
    FILE *f = lc_fopen("\\SERIES.BIN", "wb", "banco", __LINE__);
    serperf_graba_series(obra, f);
    lc_fclose(f);
    reloj::time_point t1 = reloj::now();
    std::printf("biblioteca: 60 series, 2400 perfiles leidos, copiados y grabados en %.1f ms (objetivo < 50 ms)\n",
                ms(t0, t1));

    // 2. the properties of every profile, 1,000 rounds
    std::vector<std::pair<uint16_t, array_t *>> perfiles;
    for (uint32_t i = 0; i < arr_GetNumElementos(obra); i++) {
        const serie_t *s = (const serie_t *)arr_GetPuntero(obra, i);
        for (uint16_t k = 0; k < serperf_num_perfiles(s); k++) {
            array_t *d = NULL;
            serperf_perfil(s, k, NULL, &d, NULL);
            perfiles.emplace_back(s->tipo_perfil, d);
        }
    }
    double suma = 0.;
    t0 = reloj::now();
    for (int r = 0; r < 1000; r++)
        for (const auto &p : perfiles) {
            double A, dy;
            calperf_area_y_cdg(p.first, p.second, &A, &dy, NULL, NULL, NULL);
            suma += A + dy;
        }
    t1 = reloj::now();
    std::printf("calperf_area_y_cdg: %zu llamadas en %.1f ms (suma %.6g; objetivo < 1000 ms)\n", 1000 * perfiles.size(),
                ms(t0, t1), suma);
    t0 = reloj::now();
    for (int r = 0; r < 1000; r++)
        for (const auto &p : perfiles) {
            double Iy, Iz;
            calperf_inercias(p.first, p.second, &Iy, &Iz, NULL, NULL, NULL, NULL, NULL);
            suma += Iy + Iz;
        }
    t1 = reloj::now();
    std::printf("calperf_inercias: %zu llamadas en %.1f ms (suma %.6g; objetivo < 1000 ms)\n", 1000 * perfiles.size(),
                ms(t0, t1), suma);
    for (auto &p : perfiles) arr_Destruir(p.second);
    serperf_libera_series(&obra);
    bibperf_libera(leida);
    serperf_libera_series(&series);
    return 0;
}
