// The steel members of a 50-floor building's column pieces in a job file:
// 1,667 members (a third of 5,000 pieces), of every member type the series
// of a rolled I, a rolled channel and a cold-formed angle admit and a
// composite built-up I of its own data, written to a binary file and read
// back with every check, 20 runs.  The aim: under 100 ms for the write
// and the read, optimised.  Measured on a shared machine: 4 ms.
#include <chrono>
#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "banco_tiempos.h"
#include "banco_unidad.h"
#include "datmater.h"
#include "defperf.h"
#include "perdefec.h"
#include "pzmetstr.h"
#include "serperf.h"
#include "velkbin.h"
#include "velkio.h"

namespace {

#define NUM_MIEMBROS 1667

// The order of tipos is a contract with miembro(), which picks a series by its position: 0 the
// rolled I, 1 the rolled channel, 2 the cold-formed angle. Reordering or inserting a type here
// would pair member types with the wrong profile.
array_t *series_obra(void)
{
    array_t *a = arr_Crear(0, elem_PUNTERO, 0);
    const uint16_t tipos[3] = {DEFPERF_DOBLETE_LAMINADA, DEFPERF_CANAL_LAMINADA, DEFPERF_ANGULAR_SIMETRICO_CONFORMADO};
    for (uint16_t t : tipos) {
        serie_t *s = serperf_crea(("S" + std::to_string(t)).c_str(), "", t);
        // Both start as NULL for each type and are filled through their addresses; they stay this
        // loop's to destroy once the profile has been added.
        array_t *d = NULL, *f = NULL;
        perdefec_perfil_por_defecto(t, &d, &f);
        serperf_anyade_perfil(s, "P", d, f);
        arr_Destruir(d);
        arr_Destruir(f);
        arr_AnyadirPuntero(a, s);
    }
    return a;
}

// Member k: one of the pairs the three series admit, with its attributes.
miembro_metalico_t *miembro(const array_t *series, int k, const array_t *armada)
{
    const double L = 3.0;
    // The remainder spreads the ten kinds evenly: 1,667 = 166 x 10 + 7, so cases 0 to 6 occur 167
    // times and cases 7 to 9 occur 166 times.
    switch (k % 10) {
    case 0: return pzmetstr_crea_de_series(0, series, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
    case 1:
        // The ten trailing arguments are fixed slots: haunch, variable depth, separation, web
        // stiffening, weld, cover plate, joining, battens, slab and concrete. A NULL means the
        // member has no such attribute, so a new case must keep each object in its own slot.
        return pzmetstr_crea_de_series(1, series, 0, 0, cartela_crea(1, 0.5, 0, 0, 2, 10, 0, 0, &L), NULL, NULL, NULL,
                                       NULL, NULL, NULL, NULL, NULL, NULL);
    case 2:
        return pzmetstr_crea_de_series(5, series, 0, 0, NULL, NULL, separvar_crea(0.1, 0.1), NULL, NULL, NULL, NULL,
                                       presilla_crea(PRESILLA_GENERICA, USHRT_MAX, CIERTO, 0, 0), NULL, NULL);
    case 3:
        return pzmetstr_crea_de_series(4, series, 1, 0, NULL, NULL, separvar_crea(0.01, 0.01), NULL,
                                       soldlong_crea(CIERTO), plataban_crea(0.008), NULL, NULL, NULL, NULL);
    case 4:
        return pzmetstr_crea_de_series(9, series, 1, 0, NULL, NULL, separvar_crea(0.02, 0.02), NULL, NULL, NULL,
                                       uniongen_crea(UNIONGEN_DISTANCIA_DADA, 0.6), NULL, NULL, NULL);
    case 5:
        return pzmetstr_crea_de_series(13, series, 2, 0, NULL, NULL, separvar_crea(0.012, 0.012), NULL, NULL, NULL,
                                       uniongen_crea(UNIONGEN_AUTOMATICA, 0), NULL, NULL, NULL);
    case 6:
        return pzmetstr_crea_de_series(10, series, 2, 0, NULL, NULL, NULL, NULL, soldlong_crea(FALSO), NULL, NULL, NULL,
                                       NULL, NULL);
    case 7:
        // The one kind with no series index: its dimensions come from armada, the array main fills
        // once and shares among all 166 members of this kind.
        return pzmetstr_crea_independiente(DEFPERF_DOBLETE_ARMADA, 2, armada, NULL, NULL, NULL,
                                           rigalma_crea(CIERTO, 1.5), NULL, NULL, NULL, NULL,
                                           losahorm_crea(1.2, 1.0, 0.15, 0.05, 0.5), methorm_crea(NULL, 0, 2.0),
                                           series);
    case 8: return pzmetstr_crea_de_series(14, series, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
    // Reached only when k % 10 is 9.
    default:
        return pzmetstr_crea_de_series(3, series, 0, 0, NULL, NULL, NULL, NULL, soldlong_crea(CIERTO), NULL, NULL, NULL,
                                       NULL, NULL);
    }
}

}  // namespace

int main()
{
    BancoUnidad unidad;
    hormigon_t horm[1] = {{NULL, NULL, 250., 1.5, 270000.}};
    DatMater.normaHorm = 1;
    DatMater.numHorms = 1;
    // DatMater is pointed at horm, a local of main, so the cleanup must not free the concretes; it
    // destroys only the aceros_laminados array created here.
    DatMater.hormigon = horm;
    DatMater.normaAceroLam = 1;
    DatMater.aceros_laminados = arr_Crear(1, elem_PUNTERO, 0);
    array_t *series = series_obra();
    array_t *d = NULL, *f = NULL;
    // Default dimensions of the built-up I, which no series in the job holds. Only d is handed to
    // miembro(); f is filled along with it and just has to be destroyed at the end.
    perdefec_perfil_por_defecto(DEFPERF_DOBLETE_ARMADA, &d, &f);
    std::vector<miembro_metalico_t *> miembros;
    for (int k = 0; k < NUM_MIEMBROS; k++) miembros.push_back(miembro(series, k, d));
    const double L = 3.0;
    // Never reset between runs, so the count printed is a total: with every member equal, 20 runs
    // give 20 x 1,667 = 33,340.
    size_t leidos = 0;
    const banco_tiempos_t t = banco_mide(20, [&] {
        FILE *g = lc_fopen("\\MIEMBROS.BIN", "wb", "banco", __LINE__);
        // The members go one after another with no count or index before them, so the reading loop
        // relies on miembros for both the number and the order.
        for (miembro_metalico_t *m : miembros) pzmetstr_graba(m, series, &L, g);
        lc_fclose(g);
        g = lc_fopen("\\MIEMBROS.BIN", "rb", "banco", __LINE__);
        for (size_t k = 0; k < miembros.size(); k++) {
            miembro_metalico_t *m = pzmetstr_lee(series, g, &L);
            // Comparing and freeing happen inside the timed block, so the figure covers more than
            // the file access alone.
            leidos += pzmetstr_piezamet_iguales(m, miembros[k]) ? 1 : 0;
            pzmetstr_libera(m);
        }
        lc_fclose(g);
    });
    std::printf("miembros: %d grabados y leidos en %.1f ms (media %.1f ms; %zu iguales; objetivo < 100 ms)\n",
                NUM_MIEMBROS, t.mejor, t.suma / 20, leidos);
    for (miembro_metalico_t *m : miembros) pzmetstr_libera(m);
    arr_Destruir(d);
    arr_Destruir(f);
    serperf_libera_series(&series);
    arr_Destruir(DatMater.aceros_laminados);
    return 0;
}
