// descperf.cpp - profile descriptions: construction, checks, comparison and
// the binary form.
#define MODULO_FUENTE "descperf (PERFIL2)"

#include "descperf.h"

#include <cmath>
#include <climits>
#include <cstring>

#include "arrayfich.h"
#include "defperf.h"
#include "errperf.h"
#include "velkio.h"
#include "velkmsg.h"
#include "serperf.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkspy.h"
#include "velkstr.h"

// The series a series-form description names, or NULL when it is not there.
static const serie_t *serie_de(const descr_perfil_t *perfil, const array_t *series_perfiles)
{
    // The index is tested before the access because a description with its own data carries
    // USHRT_MAX here, and because the series array may have changed since the description was
    // made.
    if (series_perfiles == NULL || perfil->indice_serie >= arr_GetNumElementos(series_perfiles)) return NULL;
    return (const serie_t *)arr_GetPuntero(series_perfiles, perfil->indice_serie);
}

// A type whose properties can be computed by default has to come from a series: types 0, 7, 8, 11
// and 12 give FALSO.
BOOL descperf_tipo_perfil_admite_independiente(uint16_t tipo_perfil)
{
    return defperf_tiene_datos_definibles_por_defecto(tipo_perfil) ? FALSO : CIERTO;
}

// Each rule is asserted and also counted in the result. The order matters: the type is checked
// before any table lookup, the series before its profiles are counted, and the profile index
// before its name is read. A series description has a name and no data; an independent one has
// data and no name.
BOOL descperf_comprueba(const descr_perfil_t *perfil, const array_t *series_perfiles)
{
    ASERTO_PUNTERO(perfil);
    if (perfil == NULL) return FALSO;
    if (perfil->tipo_perfil >= DEFPERF_NUM_TIPOS_PERFIL) {
        ASERTO(perfil->tipo_perfil < DEFPERF_NUM_TIPOS_PERFIL);
        return FALSO;
    }
    if (perfil->tipo_datos_perfil == DESCPERF_DE_SERIES) {
        ASERTO(perfil->nombre_perfil_debug != NULL);
        ASERTO(perfil->datos_perfil == NULL);
        ASERTO_PUNTERO(series_perfiles);
        const serie_t *serie = serie_de(perfil, series_perfiles);
        ASERTO(serie != NULL);
        if (serie == NULL || perfil->nombre_perfil_debug == NULL || perfil->datos_perfil != NULL) return FALSO;
        ASERTO(perfil->indice_perfil < serperf_num_perfiles(serie));
        if (perfil->indice_perfil >= serperf_num_perfiles(serie)) return FALSO;
        // The stored name repeats what the indices already say. It shows when the series were
        // reordered or edited, since the same indices then lead to another name.
        const BOOL mismo = strcmp(serperf_nombre_perfil(serie, perfil->indice_perfil), perfil->nombre_perfil_debug) == 0;
        ASERTO(mismo);
        ASERTO(perfil->tipo_perfil == serie->tipo_perfil);
        return mismo && perfil->tipo_perfil == serie->tipo_perfil ? CIERTO : FALSO;
    }
    if (perfil->tipo_datos_perfil != DESCPERF_INDEPENDIENTE) {
        ERROR_INTERNO();
        return FALSO;
    }
    const BOOL admite = descperf_tipo_perfil_admite_independiente(perfil->tipo_perfil);
    ASERTO(admite);
    ASERTO(perfil->nombre_perfil_debug == NULL);
    // The length is tested first, so the dimension check below is not run on a missing or short
    // vector. In that case cotas is FALSO too, and both assertions fail.
    const BOOL datos = perfil->datos_perfil != NULL &&
                       arr_GetNumElementos(perfil->datos_perfil) == defperf_num_datos_reales_perfil(perfil->tipo_perfil);
    ASERTO(datos);
    const BOOL cotas = datos && errperf_cod_error_revision_cotas(perfil->tipo_perfil, perfil->datos_perfil) ==
                                    ERRPERF_NO_HAY_ERROR;
    ASERTO_TEXTO(cotas, "errperf_cod_error_revision_cotas(perfil->tipo_perfil, perfil->datos_perfil) == ERRPERF_NO_HAY_ERROR");
    return admite && datos && cotas && perfil->nombre_perfil_debug == NULL ? CIERTO : FALSO;
}

/* ---------------------------------------------------------------- life */

descr_perfil_t *descperf_crea(uint16_t tipo_perfil, int32_t tipo_datos_perfil, uint16_t indice_serie, uint16_t indice_perfil,
                        const char *nombre, const array_t *datos, const array_t *series_perfiles)
{
    // The name and the vector are duplicated, so the caller keeps its own and may release them
    // straight away, as descperf_lee does. Release the result with descperf_libera.
    descr_perfil_t *p = (descr_perfil_t *)mem_calloc(1, sizeof(descr_perfil_t));
    p->tipo_perfil = tipo_perfil;
    p->tipo_datos_perfil = tipo_datos_perfil;
    p->indice_serie = indice_serie;
    p->indice_perfil = indice_perfil;
    p->nombre_perfil_debug = nombre != NULL ? cad_duplica(nombre) : NULL;
    p->datos_perfil = datos != NULL ? arr_Copiar(datos) : NULL;
    // The result of the check is not used: the description is returned either way. A caller that
    // must reject bad input has to test it beforehand, as descperf_lee does with valida_leida.
    descperf_comprueba(p, series_perfiles);
    return p;
}

// The type and the name are taken from the series itself, so they agree with the indices by
// construction.
descr_perfil_t *descperf_crea_de_serie(uint16_t indice_serie, uint16_t indice_perfil, const array_t *series_perfiles)
{
    ASERTO(series_perfiles != NULL && indice_serie < arr_GetNumElementos(series_perfiles));
    const serie_t *s = series_perfiles != NULL && indice_serie < arr_GetNumElementos(series_perfiles)
                           ? (const serie_t *)arr_GetPuntero(series_perfiles, indice_serie)
                           : NULL;
    // A missing series or profile gives an empty name and, without a series, type 0; the check
    // inside descperf_crea then finds the mismatch.
    const char *nombre = s != NULL && indice_perfil < serperf_num_perfiles(s) ? serperf_nombre_perfil(s, indice_perfil) : "";
    return descperf_crea(s != NULL ? s->tipo_perfil : 0, DESCPERF_DE_SERIES, indice_serie, indice_perfil, nombre, NULL,
                         series_perfiles);
}

// Goes through descperf_crea, so the copy has its own name and vector and is checked again.
// series_perfiles must be the array that the indices of the original refer to.
descr_perfil_t *descperf_copia(const descr_perfil_t *perfil, const array_t *series_perfiles)
{
    ASERTO_PUNTERO(perfil);
    return descperf_crea(perfil->tipo_perfil, perfil->tipo_datos_perfil, perfil->indice_serie, perfil->indice_perfil,
                         perfil->nombre_perfil_debug, perfil->datos_perfil, series_perfiles);
}

// Takes the address of the pointer to set it to NULL, so a second call on the same variable does
// nothing. Which members are set depends on the form, hence the separate tests; they are released
// before the structure that holds them.
void descperf_libera(descr_perfil_t **perfil)
{
    if (*perfil == NULL) return;
    if ((*perfil)->nombre_perfil_debug != NULL) cad_libera((*perfil)->nombre_perfil_debug);
    if ((*perfil)->datos_perfil != NULL) arr_Destruir((*perfil)->datos_perfil);
    mem_free(*perfil);
    *perfil = NULL;
}

/* ---------------------------------------------------------------- queries */

BOOL descperf_tipo_perfil_igual(const descr_perfil_t *perfil1, const descr_perfil_t *perfil2)
{
    return perfil1->tipo_perfil == perfil2->tipo_perfil ? CIERTO : FALSO;
}

// Series descriptions are compared by their two indices, so both must refer to the same series
// array. Independent ones are compared value by value.
BOOL descperf_iguales(const descr_perfil_t *perfil1, const descr_perfil_t *perfil2)
{
    ASERTO(perfil1 != NULL && perfil2 != NULL);
    if (perfil1 == NULL || perfil2 == NULL) return perfil1 == perfil2 ? CIERTO : FALSO;
    if (perfil1->tipo_datos_perfil != perfil2->tipo_datos_perfil) return FALSO;
    if (perfil1->tipo_datos_perfil == DESCPERF_DE_SERIES) {
        if (perfil1->indice_serie != perfil2->indice_serie || perfil1->indice_perfil != perfil2->indice_perfil)
            return FALSO;
        // Equal indices with different names would mean that the two descriptions were made
        // against different series, so the names are asserted and do not affect the answer.
        ASERTO(perfil1->nombre_perfil_debug != NULL && perfil2->nombre_perfil_debug != NULL &&
               strcmp(perfil1->nombre_perfil_debug, perfil2->nombre_perfil_debug) == 0);
        return CIERTO;
    }
    const array_t *a = perfil1->datos_perfil, *b = perfil2->datos_perfil;
    if (a == NULL || b == NULL) return a == b ? CIERTO : FALSO;
    // The loop below takes its limit from a alone, so the lengths must agree before it reads b.
    if (arr_GetNumElementos(a) != arr_GetNumElementos(b)) return FALSO;
    // The tolerance is absolute, in internal units: thicknesses of 0.005 and 0.0050005 m count as
    // equal, 0.005 and 0.00501 m do not.
    for (uint32_t i = 0; i < arr_GetNumElementos(a); i++)
        if (std::fabs(arr_GetDouble(a, i) - arr_GetDouble(b, i)) > 1e-6) return FALSO;
    return CIERTO;
}

// indice_dato is a position in the type's list, not a kind: for type 6, kind 9 is at position 3.
// defperf_indice_tipo_dato_real turns a kind into its position.
double descperf_valor_dato(const descr_perfil_t *perfil, const array_t *series_perfiles, uint16_t indice_dato)
{
    if (perfil->tipo_datos_perfil == DESCPERF_DE_SERIES) {
        const serie_t *s = serie_de(perfil, series_perfiles);
        ASERTO(s != NULL);
        return s != NULL ? serperf_dato_real(s, perfil->indice_perfil, indice_dato) : 0.0;
    }
    ASERTO(perfil->datos_perfil != NULL && indice_dato < arr_GetNumElementos(perfil->datos_perfil));
    if (perfil->datos_perfil == NULL || indice_dato >= arr_GetNumElementos(perfil->datos_perfil)) return 0.0;
    return arr_GetDouble(perfil->datos_perfil, indice_dato);
}

// An independent profile has no name, so one is built from its type code: type 6 gives "edt_CC",
// and two such profiles of one type share it. The caller gets a new string to release.
char *descperf_nombre(const descr_perfil_t *perfil, const array_t *series_perfiles)
{
    if (perfil->tipo_datos_perfil == DESCPERF_INDEPENDIENTE)
        return cad_formato("edt_%s", defperf_codigo_tipo_perfil(perfil->tipo_perfil));
    const serie_t *s = serie_de(perfil, series_perfiles);
    ASERTO(s != NULL && s->tipo_perfil == perfil->tipo_perfil);
    // The stored name is the fallback when the series cannot be reached, and an empty string when
    // that is missing too.
    if (s == NULL || perfil->indice_perfil >= serperf_num_perfiles(s))
        return cad_duplica(perfil->nombre_perfil_debug != NULL ? perfil->nombre_perfil_debug : "");
    const char *nombre = serperf_nombre_perfil(s, perfil->indice_perfil);
    ASERTO(perfil->nombre_perfil_debug != NULL && strcmp(nombre, perfil->nombre_perfil_debug) == 0);
    return cad_duplica(nombre);
}

// Both forms give an array that belongs to the caller, who must destroy it, with the values in the
// order of the type's datum list.
array_t *descperf_datos(const descr_perfil_t *perfil, const array_t *series_perfiles)
{
    descperf_comprueba(perfil, series_perfiles);
    if (perfil->tipo_datos_perfil == DESCPERF_INDEPENDIENTE) return arr_Copiar(perfil->datos_perfil);
    const serie_t *s = serie_de(perfil, series_perfiles);
    // It stays NULL unless serperf_perfil is reached and fills it. The last line then supplies an
    // array of the type's length, so callers can index it by datum position in any case.
    array_t *datos = NULL;
    if (s != NULL && perfil->indice_perfil < serperf_num_perfiles(s)) serperf_perfil(s, perfil->indice_perfil, NULL, &datos, NULL);
    return datos != NULL ? datos : arr_Crear(defperf_num_datos_reales_perfil(perfil->tipo_perfil), elem_DOUBLE, 0);
}

const char *descperf_texto_tipo_datos(int32_t tipo_datos_perfil)
{
    ASERTO(tipo_datos_perfil == DESCPERF_DE_SERIES || tipo_datos_perfil == DESCPERF_INDEPENDIENTE);
    // Any value other than DESCPERF_INDEPENDIENTE gets text 90, the one for series.
    return msg_texto(PERFIL2_CATALOGO, tipo_datos_perfil == DESCPERF_INDEPENDIENTE ? 91 : 90);
}

// Moves the description to another profile of the same series. The type needs no change, since it
// belongs to the series and not to the profile.
void descperf_cambia_indice_perfil(descr_perfil_t *perfil, const array_t *series_perfiles, uint16_t indice_perfil)
{
    ASERTO_PUNTERO(perfil);
    if (perfil == NULL) return;
    ASERTO(perfil->tipo_datos_perfil == DESCPERF_DE_SERIES);
    if (perfil->tipo_datos_perfil != DESCPERF_DE_SERIES || indice_perfil == perfil->indice_perfil) return;
    const serie_t *s = serie_de(perfil, series_perfiles);
    ASERTO(s != NULL && indice_perfil < serperf_num_perfiles(s));
    // Everything is checked before the first change, so a refused index leaves the description as
    // it was.
    if (s == NULL || indice_perfil >= serperf_num_perfiles(s)) return;
    perfil->indice_perfil = indice_perfil;
    cad_libera(perfil->nombre_perfil_debug);
    // Index and name must change together, or the next descperf_comprueba would find a name that
    // does not match the index.
    perfil->nombre_perfil_debug = cad_duplica(serperf_nombre_perfil(s, indice_perfil));
}

/* ---------------------------------------------------------------- files */

void descperf_graba(const descr_perfil_t *perfil, FILE *fichero, const array_t *series_perfiles)
{
    // The order of the writes is the file format, and descperf_lee reads in the same order; a
    // change here needs the same change there and a new version number.
    descperf_comprueba(perfil, series_perfiles);
    // The version must not be 0: the reader takes 0 for the old form, which has no type after the
    // version.
    bin_graba_byte(DESCPERF_VERSION_FICHERO, fichero);
    bin_graba_ushort(perfil->tipo_perfil, fichero);
    bin_graba_ushort((uint16_t)perfil->tipo_datos_perfil, fichero);
    if (perfil->tipo_datos_perfil == DESCPERF_DE_SERIES) {
        bin_graba_ushort(perfil->indice_serie, fichero);
        bin_graba_ushort(perfil->indice_perfil, fichero);
        // The name goes to the file with the indices so that the reader can tell whether they
        // still lead to the same profile.
        bin_graba_cadena(perfil->nombre_perfil_debug != NULL ? perfil->nombre_perfil_debug : "", fichero);
    } else {
        arr_GrabarDouble(perfil->datos_perfil, fichero);
    }
}

// What a file holds must make a valid description against the series read
// with it; anything else is a damaged file and its read error.
static BOOL valida_leida(uint16_t tipo, uint16_t forma, uint16_t serie, uint16_t indice, const char *nombre,
                         const array_t *datos, const array_t *series_perfiles)
{
    // Applies the rules of descperf_comprueba without assertions, because bad data in a file is a
    // read error and not an internal one; the two must be kept in step. The type goes first, as
    // the defperf lookups would report a number out of range as an internal error.
    if (tipo >= DEFPERF_NUM_TIPOS_PERFIL) return FALSO;
    if (forma == DESCPERF_DE_SERIES) {
        if (series_perfiles == NULL || serie >= arr_GetNumElementos(series_perfiles)) return FALSO;
        const serie_t *s = (const serie_t *)arr_GetPuntero(series_perfiles, serie);
        return s != NULL && s->tipo_perfil == tipo && indice < serperf_num_perfiles(s) &&
                       strcmp(serperf_nombre_perfil(s, indice), nombre) == 0
                   ? CIERTO
                   : FALSO;
    }
    // The length is tested before the dimensions, so a vector of the wrong size does not reach
    // errperf_cod_error_revision_cotas.
    return descperf_tipo_perfil_admite_independiente(tipo) &&
                   arr_GetNumElementos(datos) == defperf_num_datos_reales_perfil(tipo) &&
                   errperf_cod_error_revision_cotas(tipo, datos) == ERRPERF_NO_HAY_ERROR
               ? CIERTO
               : FALSO;
}

// Everything read is validated before descperf_crea is called, so a damaged file does not set off
// its assertions. tipo_perfil_version_antigua is used for version 0 alone and may be NULL for
// files of the current version.
descr_perfil_t *descperf_lee(FILE *fichero, const array_t *series_perfiles, const uint16_t *tipo_perfil_version_antigua)
{
    const BYTE version = bin_lee_byte(fichero);
    uint16_t tipo = 0;
    if (version == 0) {
        ASERTO_PUNTERO(tipo_perfil_version_antigua);
        if (tipo_perfil_version_antigua == NULL) vio_error_lectura(fichero);
        tipo = *tipo_perfil_version_antigua;
    } else {
        if (version != DESCPERF_VERSION_FICHERO) vio_error_lectura(fichero);
        tipo = bin_lee_ushort(fichero);
    }
    const uint16_t forma = bin_lee_ushort(fichero);
    if (forma == DESCPERF_DE_SERIES) {
        const uint16_t serie = bin_lee_ushort(fichero);
        const uint16_t indice = bin_lee_ushort(fichero);
        char *nombre = bin_lee_cadena(fichero);
        if (!valida_leida(tipo, forma, serie, indice, nombre, NULL, series_perfiles)) {
            // The name is released before the read error is raised, because no later line on that
            // path would do it.
            cad_libera(nombre);
            vio_error_lectura(fichero);
        }
        descr_perfil_t *p = descperf_crea(tipo, DESCPERF_DE_SERIES, serie, indice, nombre, NULL, series_perfiles);
        cad_libera(nombre);
        return p;
    }
    if (forma != DESCPERF_INDEPENDIENTE) vio_error_lectura(fichero);
    // Starts empty: the length comes from the file, which is why valida_leida compares it with the
    // type's number of data.
    array_t *datos = arr_Crear(0, elem_DOUBLE, 0);
    arr_LeerDouble(datos, fichero);
    if (!valida_leida(tipo, forma, USHRT_MAX, USHRT_MAX, NULL, datos, series_perfiles)) {
        arr_Destruir(datos);
        vio_error_lectura(fichero);
    }
    // An independent description belongs to no series, so both indices are set to USHRT_MAX,
    // 65535, rather than 0, which would point to a real series and profile.
    descr_perfil_t *p = descperf_crea(tipo, DESCPERF_INDEPENDIENTE, USHRT_MAX, USHRT_MAX, NULL, datos, series_perfiles);
    arr_Destruir(datos);
    return p;
}

