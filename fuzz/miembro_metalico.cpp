// miembro_metalico.cpp - fuzz target of a steel member record (every
// version the reader takes) read against the series of a rolled I, a
// rolled channel and a cold-formed angle, each with its type's default
// profile, with materials enough for batten plates and composite concrete.
#include <climits>
#include <cstdint>

#include "datmater.h"
#include "fz_gancho.h"
#include "perdefec.h"
#include "pzmetlst.h"
#include "pzmetstr.h"
#include "serperf.h"
#include "velkio.h"
#include "velkstr.h"

#define RUTA "/usr/VELK/FUZZ/PIEZAMET.BIN"

static array_t *series_fijas(void)
{
    array_t *a = arr_Crear(0, elem_PUNTERO, 0);
    const uint16_t tipos[3] = {0, 7, 21};
    const char *nombres[3] = {"IPE100", "UPN100", "L50"};
    for (int i = 0; i < 3; i++) {
        serie_t *s = serperf_crea(nombres[i], "", tipos[i]);
        array_t *d = NULL, *f = NULL;
        perdefec_perfil_por_defecto(tipos[i], &d, &f);
        serperf_anyade_perfil(s, nombres[i], d, f);
        arr_Destruir(d);
        arr_Destruir(f);
        arr_AnyadirPuntero(a, s);
    }
    return a;
}

static void materiales(void)
{
    static hormigon_t horm[2] = {{NULL, NULL, 250., 1.5, 270000.}, {NULL, NULL, 300., 1.5, 300000.}};
    DatMater.normaHorm = 1;
    DatMater.numHorms = 2;
    DatMater.hormDefecto = 1;
    DatMater.hormigon = horm;
    DatMater.normaAceroLam = 1;
    DatMater.aceros_laminados = arr_Crear(3, elem_PUNTERO, 0);
    DatMater.acero_laminado_defecto = 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    if (!fz_escribe("usr/VELK/FUZZ/PIEZAMET.BIN", datos, tam)) return 0;
    static array_t *series = [] {
        materiales();
        return series_fijas();
    }();
    fz_lee(
        [] {
            const double longitud = 4.0;
            FILE *f = lc_fopen(RUTA, "rb", "fuzz", __LINE__);
            miembro_metalico_t *m = pzmetstr_lee(series, f, &longitud);
            lc_fclose(f);
            char *nombre = pzmetlst_nombre(m, series, 0);
            cad_libera(nombre);
            miembro_metalico_t *copia = pzmetstr_copia(m, series);
            FILE *g = tmpfile();
            pzmetstr_graba(copia, series, &longitud, g);
            fclose(g);
            pzmetstr_libera(copia);
            pzmetstr_libera(m);
        },
        [] {});
    return 0;
}
