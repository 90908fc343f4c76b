// miembro_metalico.cpp - fuzz target of a steel member record (every
// version the reader takes) read against the series of a rolled I, a
// rolled channel and a cold-formed angle, each with its type's default
// profile, with materials enough for batten plates and composite concrete.
// A member read is named and copied as the program does, the copy
// written, read back and written again: both writes must be the same bytes
// (fz_vuelta.h).
#include <climits>
#include <cstdint>

#include "datmater.h"
#include "fz_gancho.h"
#include "fz_vuelta.h"
#include "perdefec.h"
#include "pzmetlst.h"
#include "pzmetstr.h"
#include "serperf.h"
#include "velkio.h"
#include "velkstr.h"

#define RUTA "/usr/VELK/FUZZ/PIEZAMET.BIN"
#define SALIDA "/usr/VELK/FUZZ/PIEZAMET.OUT"
#define SALIDA2 "/usr/VELK/FUZZ/PIEZAMET.OU2"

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

static miembro_metalico_t *s_miembro;
static bool s_leido;   // the read accepted: a stop after it is a fault

static void libera(void)
{
    if (s_miembro != NULL) pzmetstr_libera(s_miembro);
    s_miembro = NULL;
}

// Reads the member from `de`, uses it as the listings and the editor do
// (its name, a copy) and writes the copy into `a`; the bytes written.
static std::string vuelta(array_t *series, const char *de, const char *a)
{
    const double longitud = 4.0;
    FILE *f = lc_fopen(de, "rb", "fuzz", __LINE__);
    s_miembro = pzmetstr_lee(series, f, &longitud);
    lc_fclose(f);
    s_leido = true;
    char *nombre = pzmetlst_nombre(s_miembro, series, 0);
    cad_libera(nombre);
    miembro_metalico_t *copia = pzmetstr_copia(s_miembro, series);
    FILE *g = lc_fopen(a, "wb", "fuzz", __LINE__);
    pzmetstr_graba(copia, series, &longitud, g);
    lc_fclose(g);
    pzmetstr_libera(copia);
    libera();
    return fz_bytes(a + 1);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    if (!fz_escribe(RUTA + 1, datos, tam)) return 0;
    static array_t *series = [] {
        materiales();
        return series_fijas();
    }();
    s_leido = false;
    static std::string primera, segunda;
    const bool leido = fz_lee([] { primera = vuelta(series, RUTA, SALIDA); }, [] { libera(); });
    fz_exige(leido || !s_leido, "miembro", "the member read stops its use or its writing");
    if (!leido) return 0;
    const bool releido = fz_lee([] { segunda = vuelta(series, SALIDA, SALIDA2); }, [] { libera(); });
    fz_exige(releido, "miembro", "the member written is refused");
    fz_exige(segunda == primera, "miembro", "the member read back writes other bytes");
    return 0;
}
