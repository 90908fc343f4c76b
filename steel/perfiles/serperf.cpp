// serperf.cpp - the series record, its checks and its binary form.
#define MODULO_FUENTE "serperf (PERFIL2)"

#include "serperf.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "arrayfich.h"
#include "convers.h"
#include "defperf.h"
#include "errperf.h"
#include "perdefec.h"
#include "veassert.h"
#include "velkio.h"
#include "velklist.h"
#include "velkmsg.h"
#include "velkbin.h"
#include "velkspy.h"
#include "velkstr.h"

// Keeps a series of profiles of one type in three arrays: one name per profile, and one number and
// one default flag per datum, stored profile after profile. Datum j of profile i is element i * n
// + j, where n depends on the type. Insertion and deletion change the three arrays together, and
// serperf_comprueba tests that they still agree. A series is written by serperf_graba and rebuilt
// by serperf_lee, which ends the read on bad data, while serperf_forma_valida applies matching
// rules to bytes in memory and just answers yes or no. The last functions print series as tables.
#define SERPERF_VERSION_NOMBRE 1
// Version 1 is what gets written. The readers also accept version 0, whose type numbers above 32
// are shifted down by one.
#define SERPERF_VERSION_TIPO 1

// NULL and "" count as blank. Spaces and tabs are skipped, so a string holding just a newline is
// not blank.
static BOOL en_blanco(const char *s)
{
    for (; s != NULL && *s != '\0'; s++)
        if (*s != ' ' && *s != '\t') return FALSO;
    return CIERTO;
}

// This is the stride of datos_reales and definidos_por_defecto. Changing tipo_perfil in a series
// that has profiles would make every index computed from it point at the wrong datum.
static uint16_t num_datos(const serie_t *s) { return defperf_num_datos_reales_perfil(s->tipo_perfil); }

/* ---------------------------------------------------------------- life */

serie_t *serperf_crea(const char *nombre, const char *descripcion, uint16_t tipo_perfil)
{
    ASERTO_PUNTERO(nombre);
    ASERTO_PUNTERO(descripcion);
    ASERTO(tipo_perfil < DEFPERF_NUM_TIPOS_PERFIL);
    serie_t *s = (serie_t *)mem_calloc(1, sizeof(serie_t));
    // NULL texts become "", so the record always gets a string of its own for later comparisons
    // and for serperf_libera.
    s->nombre = cad_duplica(nombre != NULL ? nombre : "");
    s->descripcion = cad_duplica(descripcion != NULL ? descripcion : "");
    // An out-of-range type falls back to type 0, because the type is used from here on to look up
    // the number and kinds of data.
    s->tipo_perfil = tipo_perfil < DEFPERF_NUM_TIPOS_PERFIL ? tipo_perfil : 0;
    s->nombres_perfiles = arr_Crear(0, elem_CADENA, 0);
    s->datos_reales = arr_Crear(0, elem_DOUBLE, 0);
    s->definidos_por_defecto = arr_Crear(0, elem_BOOL, 0);
    return s;
}

// Takes copies, so the caller keeps its three arrays. They must already agree with the type:
// serperf_comprueba looks at counts and names, not at the dimensions or at the values of flagged
// data.
serie_t *serperf_crea_con_datos(const char *nombre, const char *descripcion, uint16_t tipo_perfil,
                                const array_t *nombres_perfiles, const array_t *datos_reales,
                                const array_t *definidos_por_defecto)
{
    serie_t *s = serperf_crea(nombre, descripcion, tipo_perfil);
    // serperf_crea has just made three empty arrays; they are released before their pointers are
    // overwritten, or they would leak.
    arr_Destruir(s->nombres_perfiles);
    arr_Destruir(s->datos_reales);
    arr_Destruir(s->definidos_por_defecto);
    s->nombres_perfiles = arr_Copiar(nombres_perfiles);
    s->datos_reales = arr_Copiar(datos_reales);
    s->definidos_por_defecto = arr_Copiar(definidos_por_defecto);
    serperf_comprueba(s);
    return s;
}

serie_t *serperf_copia(const serie_t *serie)
{
    ASERTO_PUNTERO(serie);
    return serperf_crea_con_datos(serie->nombre, serie->descripcion, serie->tipo_perfil, serie->nombres_perfiles,
                                  serie->datos_reales, serie->definidos_por_defecto);
}

// The void pointer lets this function serve directly as the element destructor of
// arr_DestruirPunteros. It checks the record before releasing it, so a series abandoned halfway
// through a read goes through libera_a_medio instead.
void serperf_libera(void *serie)
{
    serie_t *s = (serie_t *)serie;
    if (s == NULL) return;
    serperf_comprueba(s);
    cad_libera(s->nombre);
    cad_libera(s->descripcion);
    arr_Destruir(s->nombres_perfiles);
    arr_Destruir(s->datos_reales);
    arr_Destruir(s->definidos_por_defecto);
    mem_free(s);
}

serie_t *serperf_copia_con_nombre(const serie_t *serie, const char *nuevo_nombre)
{
    ASERTO_PUNTERO(serie);
    ASERTO_PUNTERO(nuevo_nombre);
    // The copy needs a different name because serperf_comprueba_series does not accept two series
    // of the same name in one list.
    ASERTO(serie == NULL || nuevo_nombre == NULL || strcmp(serie->nombre, nuevo_nombre) != 0);
    serie_t *s = serperf_copia(serie);
    cad_libera(s->nombre);
    s->nombre = cad_duplica(nuevo_nombre != NULL ? nuevo_nombre : "");
    return s;
}

void *serperf_copia_puntero(void *serie) { return serperf_copia((const serie_t *)serie); }
void serperf_libera_puntero(void *serie) { serperf_libera(serie); }

// Leaves the caller's pointer NULL, so a second call does nothing.
void serperf_libera_series(array_t **series_perfiles)
{
    if (*series_perfiles != NULL) arr_DestruirPunteros(*series_perfiles, serperf_libera);
    *series_perfiles = NULL;
}

/* ---------------------------------------------------------------- queries */

uint16_t serperf_num_perfiles(const serie_t *serie)
{
    const uint32_t n = arr_GetNumElementos(serie->nombres_perfiles);
    ASERTO(n < SERPERF_MAX_PERFILES);
    // Counts stay strictly below SERPERF_MAX_PERFILES. A larger array is reported as
    // SERPERF_MAX_PERFILES - 1, the highest count insertion can reach.
    return (uint16_t)(n < SERPERF_MAX_PERFILES ? n : SERPERF_MAX_PERFILES - 1);
}

const char *serperf_nombre_perfil(const serie_t *serie, uint16_t indice)
{
    ASERTO(indice < serperf_num_perfiles(serie));
    if (indice >= arr_GetNumElementos(serie->nombres_perfiles)) return "";
    return arr_GetCADENA(serie->nombres_perfiles, indice);
}

double serperf_dato_real(const serie_t *serie, uint16_t indice_perfil, uint16_t indice_dato)
{
    const uint32_t n = num_datos(serie);
    ASERTO(indice_dato < n);
    // With n = 5, datum 3 of profile 2 is element 2 * 5 + 3 = 13.
    const uint32_t i = indice_perfil * n + indice_dato;
    ASERTO(indice_dato < n && i < arr_GetNumElementos(serie->datos_reales));
    // indice_dato is tested on its own as well: with n = 5, datum 6 of profile 0 would give
    // element 6, which may exist but belongs to profile 1.
    if (indice_dato >= n || i >= arr_GetNumElementos(serie->datos_reales)) return 0.0;
    return arr_GetDouble(serie->datos_reales, i);
}

void serperf_perfil(const serie_t *serie, uint16_t indice, char **nombre, array_t **datos, array_t **def_defecto)
{
    // The flags can be asked for only together with the data, since the function returns early
    // when datos is NULL and would leave def_defecto unset. The caller owns whatever it receives
    // and must release it, as serperf_duplica_perfil does.
    ASERTO(def_defecto == NULL || datos != NULL);
    ASERTO(indice < serperf_num_perfiles(serie));
    if (nombre != NULL) *nombre = cad_duplica(serperf_nombre_perfil(serie, indice));
    if (datos == NULL) return;
    const uint16_t n = num_datos(serie);
    *datos = arr_Crear(0, elem_DOUBLE, 0);
    if (def_defecto != NULL) *def_defecto = arr_Crear(0, elem_BOOL, 0);
    for (uint16_t j = 0; j < n; j++) {
        const uint32_t i = (uint32_t)indice * n + j;
        arr_AnyadirDouble(*datos, i < arr_GetNumElementos(serie->datos_reales) ? arr_GetDouble(serie->datos_reales, i) : 0.0);
        if (def_defecto != NULL)
            arr_AnyadirBOOL(*def_defecto, i < arr_GetNumElementos(serie->definidos_por_defecto)
                                              ? arr_GetBOOL(serie->definidos_por_defecto, i)
                                              : FALSO);
    }
    // what is handed out passes the type's checks and holds its computed defaults
    array_t *f = def_defecto != NULL ? *def_defecto : NULL;
    // The check below needs flags even when the caller did not ask for them, so a temporary array
    // is filled from the series.
    if (f == NULL) {
        // This array is created with n elements and filled by position, unlike the ones above,
        // which start empty and grow by appending.
        f = arr_Crear(n, elem_BOOL, 0);
        for (uint16_t j = 0; j < n; j++) {
            const uint32_t i = (uint32_t)indice * n + j;
            if (i < arr_GetNumElementos(serie->definidos_por_defecto))
                arr_SetBOOL(f, j, arr_GetBOOL(serie->definidos_por_defecto, i));
        }
    }
    errperf_verifica_valores_por_defecto(serie->tipo_perfil, *datos, f);
    // Releases just the temporary array; when def_defecto was given, f is the caller's own array.
    if (def_defecto == NULL) arr_Destruir(f);
}

/* ---------------------------------------------------------------- changes */

BOOL serperf_inserta_perfil(serie_t *serie, const char *nombre, const array_t *datos, const array_t *def_defecto,
                            uint16_t posicion)
{
    ASERTO_PUNTERO(serie);
    ASERTO_PUNTERO(nombre);
    if (serie == NULL || nombre == NULL) return FALSO;
    const uint16_t n = num_datos(serie), p = serperf_num_perfiles(serie);
    ASERTO(posicion <= p);
    ASERTO(datos != NULL && arr_GetNumElementos(datos) == n);
    ASERTO(def_defecto != NULL && arr_GetNumElementos(def_defecto) == n);
    // These refusals come before the first change, so a refused insertion leaves the three arrays
    // in step. A position equal to p is accepted and appends. The limit is tested on p + 1, the
    // count after insertion.
    if (posicion > p || datos == NULL || def_defecto == NULL || arr_GetNumElementos(datos) != n ||
        arr_GetNumElementos(def_defecto) != n || p + 1 >= SERPERF_MAX_PERFILES)
        return FALSO;
    // The callers name profiles uniquely first: a name the series already
    // has is an internal error, and the series is left as it was.
    if (arr_BuscarCADENA(serie->nombres_perfiles, nombre) >= 0) {
        ERROR_INTERNO();
        return FALSO;
    }
    ASERTO(errperf_cod_error_revision_cotas(serie->tipo_perfil, datos) == ERRPERF_NO_HAY_ERROR);
    for (uint16_t j = 0; j < n; j++)
        ASERTO(!arr_GetBOOL(def_defecto, j) || defperf_admite_valor_real_por_defecto_indice(serie->tipo_perfil, j));
    ASERTO(errperf_cod_error_datos_reales_admiten_por_defecto(serie->tipo_perfil, datos, def_defecto) ==
           ERRPERF_NO_HAY_ERROR);
    arr_InsertarCADENA(serie->nombres_perfiles, posicion, nombre);
    // Later profiles move up by n elements. With n = 4 and posicion = 2 the new data take elements
    // 8 to 11, and the old profile 2 then starts at 12.
    const uint32_t base = (uint32_t)posicion * n;
    for (uint16_t j = 0; j < n; j++) {
        // A flag on a datum whose kind does not admit a default is stored as FALSO, and the number
        // given is kept.
        const BOOL d = arr_GetBOOL(def_defecto, j) && defperf_admite_valor_real_por_defecto_indice(serie->tipo_perfil, j);
        // For a flagged datum the stored number is computed from datos; the number the caller put
        // in that place is not the one stored.
        const double v = d ? perdefec_valor_por_defecto(serie->tipo_perfil, defperf_tipo_dato_real_indice(serie->tipo_perfil, j), datos)
                           : arr_GetDouble(datos, j);
        arr_InsertarBOOL(serie->definidos_por_defecto, base + j, d);
        arr_InsertarDouble(serie->datos_reales, base + j, v);
    }
    return CIERTO;
}

BOOL serperf_anyade_perfil(serie_t *serie, const char *nombre, const array_t *datos, const array_t *def_defecto)
{
    return serperf_inserta_perfil(serie, nombre, datos, def_defecto, serperf_num_perfiles(serie));
}

BOOL serperf_anyade_perfil_por_defecto(serie_t *serie, const char *nombre, const array_t *datos)
{
    ASERTO(defperf_tiene_datos_definibles_por_defecto(serie->tipo_perfil));
    const uint16_t n = num_datos(serie);
    array_t *f = arr_Crear(n, elem_BOOL, 0);
    // Flags all the data the type lets be computed, so the caller's numbers are stored just for
    // the rest. datos must still have n elements, because insertion checks its length.
    for (uint16_t j = 0; j < n; j++) arr_SetBOOL(f, j, defperf_admite_valor_real_por_defecto_indice(serie->tipo_perfil, j));
    const BOOL hecho = serperf_anyade_perfil(serie, nombre, datos, f);
    arr_Destruir(f);
    return hecho;
}

void serperf_borra_perfil(serie_t *serie, uint16_t indice)
{
    ASERTO(indice < serperf_num_perfiles(serie));
    if (indice >= arr_GetNumElementos(serie->nombres_perfiles)) return;
    const uint16_t n = num_datos(serie);
    arr_BorrarCADENA(serie->nombres_perfiles, indice);
    for (uint16_t j = 0; j < n; j++) {
        // The index stays fixed because each deletion moves the following elements down. With n =
        // 3 and indice = 1, deleting element 3 three times removes the original elements 3, 4 and
        // 5.
        arr_BorrarDouble(serie->datos_reales, (uint32_t)indice * n);
        arr_BorrarBOOL(serie->definidos_por_defecto, (uint32_t)indice * n);
    }
}

BOOL serperf_duplica_perfil(serie_t *serie, uint16_t indice_origen, uint16_t posicion, const char *nombre)
{
    array_t *datos = NULL, *def = NULL;
    // The source profile is copied out first, so the shifting done by the insertion cannot disturb
    // it. posicion refers to the series before insertion, and nombre must be new to the series or
    // the insertion is refused.
    serperf_perfil(serie, indice_origen, NULL, &datos, &def);
    const BOOL hecho = serperf_inserta_perfil(serie, nombre, datos, def, posicion);
    arr_Destruir(datos);
    arr_Destruir(def);
    return hecho;
}

// Returns a new array of positions in series, not of series pointers. A NULL list gives an empty
// array; NULL elements are skipped but still count in the numbering.
array_t *serperf_indices_series_familia(const array_t *series, int familia)
{
    array_t *r = arr_Crear(0, elem_U_LONG, 0);
    const uint32_t n = series != NULL ? arr_GetNumElementos(series) : 0;
    for (uint32_t i = 0; i < n; i++) {
        const serie_t *s = (const serie_t *)arr_GetPuntero(series, i);
        if (s != NULL && defperf_familia_tipo_perfil(s->tipo_perfil) == familia) arr_AnyadirULong(r, i);
    }
    return r;
}

/* ---------------------------------------------------------------- checks */

BOOL serperf_comprueba(const serie_t *serie)
{
    BOOL bien = CIERTO;
// Asserts and also records the failure, so the remaining tests still run where ASERTO returns. The
// condition is written twice in the expansion and must have no side effects.
#define COMPRUEBA(c)     \
    if (!(c)) {          \
        ASERTO(c);       \
        bien = FALSO;    \
    }
    COMPRUEBA(serie != NULL);
    if (serie == NULL) return FALSO;
    COMPRUEBA(serie->nombre != NULL && !en_blanco(serie->nombre));
    COMPRUEBA(serie->descripcion != NULL);
    const uint32_t p = arr_GetNumElementos(serie->nombres_perfiles);
    // A series with no profiles passes with total 0, which lets a new series be checked while it
    // is being filled. Lists are stricter: serperf_comprueba_series wants at least one profile in
    // each series.
    const uint32_t total = p * num_datos(serie);
    COMPRUEBA(arr_GetNumElementos(serie->datos_reales) == total);
    COMPRUEBA(arr_GetNumElementos(serie->definidos_por_defecto) == total);
    BOOL unicos = CIERTO;
    // Compares pairs with strcmp, so names differing only in case are distinct, and stops at the
    // first repeat.
    for (uint32_t i = 0; i < p && unicos; i++)
        for (uint32_t k = i + 1; k < p && unicos; k++) {
            const char *a = arr_GetCADENA(serie->nombres_perfiles, i), *b = arr_GetCADENA(serie->nombres_perfiles, k);
            if (a != NULL && b != NULL && strcmp(a, b) == 0) unicos = FALSO;
        }
    COMPRUEBA(unicos);
#undef COMPRUEBA
    return bien;
}

BOOL serperf_comprueba_series(const array_t *series_perfiles)
{
    ASERTO_PUNTERO(series_perfiles);
    if (series_perfiles == NULL) return FALSO;
    BOOL bien = CIERTO;
    const uint32_t n = arr_GetNumElementos(series_perfiles);
    for (uint32_t i = 0; i < n; i++) {
        const serie_t *s = (const serie_t *)arr_GetPuntero(series_perfiles, i);
        if (!serperf_comprueba(s)) {
            bien = FALSO;
            // A series that failed its own check is not used for the comparisons below, which read
            // its fields.
            continue;
        }
        if (arr_GetNumElementos(s->nombres_perfiles) == 0) {
            ASERTO(arr_GetNumElementos(s->nombres_perfiles) > 0);
            bien = FALSO;
        }
        // Looking only at later series compares each pair once.
        for (uint32_t k = i + 1; k < n; k++) {
            const serie_t *t = (const serie_t *)arr_GetPuntero(series_perfiles, k);
            if (t != NULL && t->nombre != NULL && s->nombre != NULL && strcmp(s->nombre, t->nombre) == 0) {
                ASERTO(strcmp(s->nombre, t->nombre) != 0);
                bien = FALSO;
            }
        }
    }
    return bien;
}

/* ---------------------------------------------------------------- files */

void serperf_graba(const serie_t *serie, FILE *fichero)
{
    serperf_comprueba(serie);
    bin_graba_ushort(SERPERF_VERSION_NOMBRE, fichero);
    bin_graba_cadena(serie->nombre, fichero);
    bin_graba_cadena(serie->descripcion, fichero);
    bin_graba_ushort(SERPERF_VERSION_TIPO, fichero);
    bin_graba_ushort(serie->tipo_perfil, fichero);
    const uint16_t n = num_datos(serie);
    // The kinds of data are written in the type's order, so a reader whose table for that type
    // differs refuses the file instead of assigning numbers to the wrong data.
    for (uint16_t j = 0; j < n; j++) bin_graba_ushort((uint16_t)defperf_tipo_dato_real_indice(serie->tipo_perfil, j), fichero);
    // The order names, numbers, flags is part of the format: serperf_lee and serperf_forma_valida
    // read in the same order and check the two later counts against the number of names.
    arr_GrabarCADENA(serie->nombres_perfiles, fichero);
    arr_GrabarDouble(serie->datos_reales, fichero);
    arr_GrabarBOOL(serie->definidos_por_defecto, fichero);
}

// Element 0 of a string array read from the file (a new string; "" when none).
static char *primera_cadena(FILE *fichero)
{
    array_t *a = arr_Crear(0, elem_CADENA, 0);
    arr_LeerCADENA(a, fichero);
    // A copy is taken because the array holding the original is destroyed next.
    char *s = arr_GetNumElementos(a) > 0 ? arr_GetCopiaCADENA(a, 0) : NULL;
    arr_Destruir(a);
    return s != NULL ? s : cad_duplica("");
}

// What a refused read had made.
static void libera_a_medio(char *nombre, char *descripcion, serie_t *s)
{
    if (nombre != NULL) cad_libera(nombre);
    if (descripcion != NULL) cad_libera(descripcion);
    // The fields are released one by one instead of through serperf_libera, whose check would
    // assert on a series with arrays still unread or in disagreement.
    if (s != NULL) {
        cad_libera(s->nombre);
        cad_libera(s->descripcion);
        arr_Destruir(s->nombres_perfiles);
        arr_Destruir(s->datos_reales);
        arr_Destruir(s->definidos_por_defecto);
        mem_free(s);
    }
}

// A series of another version, type or data layout, or whose arrays do not
// agree, is a damaged file: the read stops with the file's read error.
static void rechaza(FILE *fichero, char *nombre, char *descripcion, serie_t *s)
{
    // Memory goes first because vio_error_lectura ends the read. The callers have no return after
    // rechaza and count on it not coming back.
    libera_a_medio(nombre, descripcion, s);
    vio_error_lectura(fichero);
}

// Whether a profile's n data and flags pass what serperf_perfil checks of
// what it hands out (errperf_verifica_valores_por_defecto): its
// dimensions, the entered properties beside the computed ones, and every
// flagged datum holding the value its dimensions give.
static BOOL perfil_sano(uint16_t tipo, const double *valores, const BOOL *marcas)
{
    const uint16_t n = defperf_num_datos_reales_perfil(tipo);
    array_t *d = arr_Crear(0, elem_DOUBLE, 0), *f = arr_Crear(0, elem_BOOL, 0);
    for (uint16_t j = 0; j < n; j++) {
        arr_AnyadirDouble(d, valores[j]);
        arr_AnyadirBOOL(f, marcas[j]);
    }
    // The defaults are computed below only once the dimensions and flags have passed, since they
    // are derived from those same dimensions.
    BOOL bien = errperf_cod_error_revision_cotas(tipo, d) == ERRPERF_NO_HAY_ERROR &&
                errperf_cod_error_datos_reales_admiten_por_defecto(tipo, d, f) == ERRPERF_NO_HAY_ERROR;
    for (uint16_t j = 0; j < n && bien; j++) {
        if (!marcas[j]) continue;
        const double v = perdefec_valor_por_defecto(tipo, defperf_tipo_dato_real_indice(tipo, j), d);
        // If the dimensions give 12.5, a stored 12.5000005 passes and 12.50001 does not.
        bien = std::fabs(valores[j] - v) <= 0.000001;   // false for a NaN
    }
    arr_Destruir(d);
    arr_Destruir(f);
    return bien;
}

// The same for profile i of a series read.
static BOOL perfil_sano(const serie_t *s, uint32_t i)
{
    const uint16_t n = num_datos(s);
    std::vector<double> v(n);
    // data() is available here because BOOL is a type other than bool; std::vector<bool> packs its
    // elements and has no such pointer.
    std::vector<BOOL> f(n);
    for (uint16_t j = 0; j < n; j++) {
        v[j] = arr_GetDouble(s->datos_reales, i * n + j);
        f[j] = arr_GetBOOL(s->definidos_por_defecto, i * n + j);
    }
    return perfil_sano(s->tipo_perfil, v.data(), f.data());
}

// A profile the hand-out would stop on: the file's read error, naming the
// series and the profile.
[[noreturn]] static void rechaza_perfil(FILE *fichero, serie_t *s, uint32_t i)
{
    const char *nombre = vio_nombre_fichero(fichero, NULL);
    // The message is composed before the series is released, because it takes the profile and
    // series names from it.
    const std::string texto = cad_formato_texto("Error leyendo fichero %s: el perfil %s de la serie %s no pasa las "
                                                "comprobaciones de su tipo",
                                                nombre != NULL ? nombre : "", arr_GetCADENA(s->nombres_perfiles, i),
                                                s->nombre);
    libera_a_medio(NULL, NULL, s);
    // The log entry must come before the next call, which ends the program.
    error_graba_log(texto.c_str(), MODULO_FUENTE, __LINE__);
    aviso_interno_y_salir(4, "%s", FALSO, texto.c_str());
}

serie_t *serperf_lee(FILE *fichero)
{
    // Until serperf_crea has run, the two strings belong to this function, so a refusal passes
    // them to rechaza; afterwards it passes the series instead.
    char *nombre = NULL, *descripcion = NULL;
    const uint16_t vnombre = bin_lee_ushort(fichero);
    if (vnombre == 1) {
        nombre = bin_lee_cadena(fichero);
        descripcion = bin_lee_cadena(fichero);
    } else if (vnombre == 0) {
        // Version 0 kept the name and the description as two string arrays, of which the first
        // element counts.
        nombre = primera_cadena(fichero);
        descripcion = primera_cadena(fichero);
    } else {
        rechaza(fichero, nombre, descripcion, NULL);
    }

    const uint16_t vtipo = bin_lee_ushort(fichero);
    uint16_t tipo = bin_lee_ushort(fichero);
    if (vtipo == 0) {
        // Version 0 had a type 32 that is no longer accepted, and the types after it moved down by
        // one: 33 becomes 32 and 40 becomes 39. The range test comes after this shift because it
        // applies to the current numbering.
        if (tipo == 32) rechaza(fichero, nombre, descripcion, NULL);
        if (tipo > 32) tipo--;
    } else if (vtipo != 1) {
        rechaza(fichero, nombre, descripcion, NULL);
    }
    if (tipo >= DEFPERF_NUM_TIPOS_PERFIL) rechaza(fichero, nombre, descripcion, NULL);
    const uint16_t n = defperf_num_datos_reales_perfil(tipo);
    for (uint16_t j = 0; j < n; j++)
        if (bin_lee_ushort(fichero) != defperf_tipo_dato_real_indice(tipo, j)) rechaza(fichero, nombre, descripcion, NULL);
    if (en_blanco(nombre)) rechaza(fichero, nombre, descripcion, NULL);

    serie_t *s = serperf_crea(nombre, descripcion, tipo);
    // serperf_crea made its own copies, so the strings read are released here.
    cad_libera(nombre);
    cad_libera(descripcion);
    arr_LeerCADENA(s->nombres_perfiles, fichero);
    const uint32_t p = arr_GetNumElementos(s->nombres_perfiles);
    if (p >= SERPERF_MAX_PERFILES) rechaza(fichero, NULL, NULL, s);
    // A name must be found first at its own position. In A, B, A the search for the third name
    // finds 0 instead of 2, and the file is refused.
    for (uint32_t i = 0; i < p; i++)
        if (arr_GetCADENA(s->nombres_perfiles, i) == NULL || arr_BuscarCADENA(s->nombres_perfiles, arr_GetCADENA(s->nombres_perfiles, i)) != (int32_t)i)
            rechaza(fichero, NULL, NULL, s);
    arr_LeerDouble(s->datos_reales, fichero);
    if (arr_GetNumElementos(s->datos_reales) != p * n) rechaza(fichero, NULL, NULL, s);
    arr_LeerBOOL(s->definidos_por_defecto, fichero);
    if (arr_GetNumElementos(s->definidos_por_defecto) != p * n) rechaza(fichero, NULL, NULL, s);
    // i % n recovers the datum within its profile: with n = 4, flag 10 belongs to datum 2 of
    // profile 2.
    for (uint32_t i = 0; i < p * n; i++)
        if (arr_GetBOOL(s->definidos_por_defecto, i) && !defperf_admite_valor_real_por_defecto_indice(tipo, (uint16_t)(i % n)))
            rechaza(fichero, NULL, NULL, s);
    // This comes last because it indexes both arrays by profile and needs their lengths already
    // confirmed.
    for (uint32_t i = 0; i < p; i++)
        if (!perfil_sano(s, i)) rechaza_perfil(fichero, s, i);
    serperf_comprueba(s);
    return s;
}

// These two adapt the typed functions to the void pointer signatures that arr_GrabarPunteros and
// arr_LeerPunteros call for each element.
void serperf_graba_puntero(FILE *fichero, void *serie) { serperf_graba((const serie_t *)serie, fichero); }
void *serperf_lee_puntero(FILE *fichero) { return serperf_lee(fichero); }

void serperf_graba_series(const array_t *series_perfiles, FILE *fichero)
{
    // The leading flag tells an absent list from an empty one: serperf_lee_series returns NULL for
    // the first and an array with no elements for the second.
    bin_graba_bool(series_perfiles != NULL ? CIERTO : FALSO, fichero);
    if (series_perfiles == NULL) return;
    serperf_comprueba_series(series_perfiles);
    arr_GrabarPunteros((array_t *)series_perfiles, fichero, serperf_graba_puntero);
}

array_t *serperf_lee_series(FILE *fichero)
{
    if (!bin_lee_bool(fichero)) return NULL;
    array_t *series = arr_Crear(0, elem_PUNTERO, 0);
    arr_LeerPunteros(series, fichero, serperf_lee_puntero);
    // every series with profiles and no name twice, else the file is damaged
    const uint32_t n = arr_GetNumElementos(series);
    // A single series without profiles gets through serperf_lee, so the test for at least one
    // profile is made here.
    for (uint32_t i = 0; i < n; i++) {
        const serie_t *a = (const serie_t *)arr_GetPuntero(series, i);
        BOOL bien = a != NULL && arr_GetNumElementos(a->nombres_perfiles) > 0;
        for (uint32_t k = i + 1; k < n && bien; k++) {
            const serie_t *b = (const serie_t *)arr_GetPuntero(series, k);
            bien = b != NULL && strcmp(a->nombre, b->nombre) != 0;
        }
        if (!bien) {
            // The whole list is released before the error, which does not come back.
            arr_DestruirPunteros(series, serperf_libera);
            vio_error_lectura(fichero);
        }
    }
    serperf_comprueba_series(series);
    return series;
}

/* ---------------------------------------------------------------- checking a stored form in memory */

namespace {

// A cursor over bytes that only moves while they last.
struct cursor_t {
    const uint8_t *b;
    // i must never exceed n: both are unsigned, and n - i would wrap to a huge number. The
    // starting position given by the caller has to respect this too.
    size_t n, i;
    // Once FALSO it stays so, and later reads return 0 or do nothing. A run of reads can therefore
    // be checked once at its end.
    BOOL bien;
    BOOL quedan(size_t k)
    {
        // Comparing k with the bytes left, instead of i + k with n, avoids overflow when a damaged
        // length is very large.
        if (bien && n - i >= k) return CIERTO;
        bien = FALSO;
        return FALSO;
    }
    // Reads k bytes, lowest first, with k at most 4 to fit the result: bytes 0x2C 0x01 give 300.
    uint32_t entero(size_t k)
    {
        if (!quedan(k)) return 0;
        uint32_t v = 0;
        for (size_t j = 0; j < k; j++) v |= (uint32_t)b[i + j] << (8 * j);
        i += k;
        return v;
    }
    // A string; its text when asked (not terminated: the caller copies).
    void cadena(std::string *texto)
    {
        // A string is a two-byte length followed by its characters. If the length itself cannot be
        // read, l is 0 but quedan still answers FALSO because bien is already down.
        const uint32_t l = entero(2);
        if (!quedan(l)) return;
        if (texto != NULL) texto->assign((const char *)b + i, l);
        i += l;
    }
};

}  // namespace

BOOL serperf_forma_valida(const uint8_t *bytes, size_t num_bytes, size_t *posicion)
{
    // Works on a cursor of its own; *posicion moves past the series only on success and keeps its
    // value on a refusal.
    cursor_t c{bytes, num_bytes, *posicion, CIERTO};
    std::string nombre;
    const uint32_t vnombre = c.entero(2);
    if (vnombre == 1) {
        c.cadena(&nombre);
        c.cadena(NULL);
    } else if (vnombre == 0) {
        for (int k = 0; k < 2 && c.bien; k++) {   // two string arrays, element 0 of each
            const uint32_t m = c.entero(4);
            // Each element takes at least its presence byte, so a count above the bytes left is
            // refused before looping.
            if (!c.quedan(m)) break;
            for (uint32_t j = 0; j < m && c.bien; j++) {
                const uint32_t presente = c.entero(1);
                if (presente > 1) c.bien = FALSO;
                // Just the first name is kept. If it is absent, nombre stays empty and the blank
                // test below refuses it, as happens in serperf_lee.
                if (presente == 1) c.cadena(k == 0 && j == 0 ? &nombre : NULL);
            }
        }
    } else {
        return FALSO;
    }
    const uint32_t vtipo = c.entero(2);
    uint32_t tipo = c.entero(2);
    // c.bien is tested here because a failed read returns 0, which would pass for a valid version
    // and type.
    if (!c.bien || vtipo > 1) return FALSO;
    if (vtipo == 0) {
        if (tipo == 32) return FALSO;
        if (tipo > 32) tipo--;
    }
    if (tipo >= DEFPERF_NUM_TIPOS_PERFIL || en_blanco(nombre.c_str())) return FALSO;
    const uint16_t n = defperf_num_datos_reales_perfil((uint16_t)tipo);
    for (uint16_t j = 0; j < n; j++)
        if (c.entero(2) != (uint32_t)defperf_tipo_dato_real_indice((uint16_t)tipo, j)) return FALSO;
    const uint32_t p = c.entero(4);
    // Checking p against the limit and the bytes left comes before creating p strings, so a
    // damaged count cannot cause a large allocation.
    if (!c.bien || p >= SERPERF_MAX_PERFILES || !c.quedan(p)) return FALSO;
    std::vector<std::string> nombres(p);
    for (uint32_t i = 0; i < p && c.bien; i++) {
        if (c.entero(1) != 1) return FALSO;
        c.cadena(&nombres[i]);
    }
    if (!c.bien) return FALSO;
    std::vector<std::string> orden(nombres);
    // Sorting a copy puts equal names side by side, so comparing neighbours is enough to find a
    // repeat.
    std::sort(orden.begin(), orden.end());
    if (std::adjacent_find(orden.begin(), orden.end()) != orden.end()) return FALSO;
    const size_t total = (size_t)p * n;
    // The room for all the numbers is checked once, which is why the loop below reads c.b directly
    // without asking again.
    if (c.entero(4) != total || !c.quedan(8 * total)) return FALSO;
    std::vector<double> valores(total);
    for (size_t k = 0; k < total; k++) {
        uint64_t b = 0;
        // The eight bytes are joined lowest first into an integer and its bits copied to the
        // double, so neither the alignment of the buffer nor the byte order of the machine
        // matters.
        for (int j = 0; j < 8; j++) b |= (uint64_t)c.b[c.i + j] << (8 * j);
        memcpy(&valores[k], &b, 8);
        c.i += 8;
    }
    // Flags take two bytes each here, unlike the one-byte presence marks before strings.
    if (c.entero(4) != total || !c.quedan(2 * total)) return FALSO;
    std::vector<BOOL> marcas(total);
    for (size_t k = 0; k < total; k++) {
        const uint32_t f = c.entero(2);
        if (f > 1 || (f == 1 && !defperf_admite_valor_real_por_defecto_indice((uint16_t)tipo, (uint16_t)(k % n))))
            return FALSO;
        marcas[k] = f == 1 ? CIERTO : FALSO;
    }
    if (!c.bien) return FALSO;
    for (uint32_t i = 0; i < p; i++)   // as serperf_lee checks each profile
        if (!perfil_sano((uint16_t)tipo, valores.data() + (size_t)i * n, marcas.data() + (size_t)i * n)) return FALSO;
    *posicion = c.i;
    return CIERTO;
}

/* ---------------------------------------------------------------- listings */

static const char *txt(uint16_t n) { return msg_texto(PERFIL2_CATALOGO, n); }

void serperf_lista_serie(listado_t *listado, const serie_t *serie)
{
    serperf_comprueba(serie);
    vlist_printf(listado, "%s: %s", txt(72), serie->nombre);
    vlist_printf(listado, "(%s)", serie->descripcion);
    vlist_printf(listado, "%s: %s", txt(73), defperf_nombre_tipo_perfil(serie->tipo_perfil));
    const uint16_t n = num_datos(serie), p = serperf_num_perfiles(serie);
    vlist_inicia_tabla(listado, VELKLIST_DERECHA, 1, 0, 1, 0);
    // Row 0 holds the headings and column 0 the names, so profile i goes to row i + 1 and datum j
    // to column j + 1.
    vlist_celda_texto(listado, VELKLIST_IZQUIERDA, 0, 0, 0, txt(104));
    for (uint16_t j = 0; j < n; j++) {
        const int k = defperf_tipo_dato_real_indice(serie->tipo_perfil, j);
        vlist_celda_printf(listado, 2, 0, (uint16_t)(j + 1), 0, "%s (%s)", datperf_simbolo_dato_real(k),
                           conv_texto_unidad((unsigned short)datperf_conversion_dato_real(k)));
    }
    uint32_t celdas = 0;
    for (uint16_t i = 0; i < p; i++) {
        vlist_celda_texto(listado, VELKLIST_IZQUIERDA, (uint16_t)(i + 1), 0, 0, serperf_nombre_perfil(serie, i));
        for (uint16_t j = 0; j < n; j++, celdas++) {
            const uint32_t x = (uint32_t)i * n + j;
            datperf_celda_valor_dato_real(listado, (uint16_t)(i + 1), (uint16_t)(j + 1),
                                          defperf_tipo_dato_real_indice(serie->tipo_perfil, j),
                                          arr_GetDouble(serie->datos_reales, x), arr_GetBOOL(serie->definidos_por_defecto, x));
        }
    }
    // Confirms that the table showed the whole series: 3 profiles of 4 data must give 12 cells and
    // 12 elements in both arrays.
    ASERTO(celdas == arr_GetNumElementos(serie->datos_reales) && celdas == arr_GetNumElementos(serie->definidos_por_defecto));
    vlist_linea_horizontal_completa(listado, 0);
    vlist_termina_tabla(listado);
}

void serperf_lista_series(listado_t *listado, const array_t *series, int con_leyenda)
{
    // The elements of the list must not be NULL, because the loop below reads their type directly.
    ASERTO(series != NULL && arr_GetNumElementos(series) > 0);
    if (series == NULL) return;
    const uint32_t ns = arr_GetNumElementos(series);
    // the kinds in order of first appearance, and whether any admits a default
    BOOL vista[DEFPERF_NUM_TIPOS_DATO] = {};
    // vista lets each kind in once, so num cannot pass DEFPERF_NUM_TIPOS_DATO and the array cannot
    // overflow.
    int orden[DEFPERF_NUM_TIPOS_DATO];
    int num = 0;
    BOOL con_defecto = FALSO;
    for (uint32_t i = 0; i < ns; i++) {
        const serie_t *s = (const serie_t *)arr_GetPuntero(series, i);
        if (defperf_tiene_datos_definibles_por_defecto(s->tipo_perfil)) con_defecto = CIERTO;
        for (uint16_t j = 0; j < num_datos(s); j++) {
            const int k = defperf_tipo_dato_real_indice(s->tipo_perfil, j);
            if (!vista[k]) {
                vista[k] = CIERTO;
                orden[num++] = k;
            }
        }
    }
    // Any value other than 0 prints the table of symbols; the value 1 also allows the closing note
    // on the asterisk.
    if (con_leyenda != 0) {
        vlist_printf(listado, "%s", txt(219));
        vlist_inicia_tabla(listado, VELKLIST_IZQUIERDA, 1, 0, 0, 0);
        vlist_celda_texto(listado, VELKLIST_IZQUIERDA, 0, 0, 0, txt(110));
        vlist_celda_texto(listado, VELKLIST_IZQUIERDA, 0, 1, 0, txt(100));
        for (int i = 0; i < num; i++) {
            vlist_celda_texto(listado, VELKLIST_IZQUIERDA, (uint16_t)(i + 1), 0, 0, datperf_simbolo_dato_real(orden[i]));
            vlist_celda_texto(listado, VELKLIST_IZQUIERDA, (uint16_t)(i + 1), 1, 0, datperf_nombre_dato_real(orden[i]));
        }
        vlist_termina_tabla(listado);
        vlist_escribe_linea(listado, " ");
    }
    for (uint32_t i = 0; i < ns; i++) serperf_lista_serie(listado, (const serie_t *)arr_GetPuntero(series, i));
    // The note depends on whether some type in the list admits defaults, not on whether any
    // printed value is flagged as one.
    if (con_leyenda == 1 && con_defecto) vlist_printf(listado, "* = %s", txt(135));
}
