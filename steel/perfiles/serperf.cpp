// serperf.cpp - the series record, its checks and its binary form.
#define MODULO_FUENTE "serperf (PERFIL2)"

#include "serperf.h"

#include <cstring>

#include "arrayfich.h"
#include "defperf.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkspy.h"
#include "velkstr.h"

#define SERPERF_VERSION_NOMBRE 1
#define SERPERF_VERSION_TIPO 1

static BOOL en_blanco(const char *s)
{
    for (; s != NULL && *s != '\0'; s++)
        if (*s != ' ' && *s != '\t') return FALSO;
    return CIERTO;
}

static uint16_t num_datos(const serie_t *s) { return defperf_num_datos_reales_perfil(s->tipo_perfil); }

/* ---------------------------------------------------------------- life */

serie_t *serperf_crea(const char *nombre, const char *descripcion, uint16_t tipo_perfil)
{
    ASERTO_PUNTERO(nombre);
    ASERTO_PUNTERO(descripcion);
    ASERTO(tipo_perfil < DEFPERF_NUM_TIPOS_PERFIL);
    serie_t *s = (serie_t *)mem_calloc(1, sizeof(serie_t));
    s->nombre = cad_duplica(nombre != NULL ? nombre : "");
    s->descripcion = cad_duplica(descripcion != NULL ? descripcion : "");
    s->tipo_perfil = tipo_perfil < DEFPERF_NUM_TIPOS_PERFIL ? tipo_perfil : 0;
    s->nombres_perfiles = arr_Crear(0, elem_CADENA, 0);
    s->datos_reales = arr_Crear(0, elem_DOUBLE, 0);
    s->definidos_por_defecto = arr_Crear(0, elem_BOOL, 0);
    return s;
}

serie_t *serperf_crea_con_datos(const char *nombre, const char *descripcion, uint16_t tipo_perfil,
                                const array_t *nombres_perfiles, const array_t *datos_reales,
                                const array_t *definidos_por_defecto)
{
    serie_t *s = serperf_crea(nombre, descripcion, tipo_perfil);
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

void *serperf_copia_puntero(void *serie) { return serperf_copia((const serie_t *)serie); }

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
    const uint32_t i = indice_perfil * n + indice_dato;
    ASERTO(indice_dato < n && i < arr_GetNumElementos(serie->datos_reales));
    if (indice_dato >= n || i >= arr_GetNumElementos(serie->datos_reales)) return 0.0;
    return arr_GetDouble(serie->datos_reales, i);
}

void serperf_perfil(const serie_t *serie, uint16_t indice, char **nombre, array_t **datos, array_t **def_defecto)
{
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
}

void serperf_anyade_perfil(serie_t *serie, const char *nombre, const array_t *datos, const array_t *def_defecto)
{
    const uint16_t n = num_datos(serie);
    ASERTO(datos != NULL && arr_GetNumElementos(datos) == n);
    ASERTO(def_defecto != NULL && arr_GetNumElementos(def_defecto) == n);
    if (arr_BuscarCADENA(serie->nombres_perfiles, nombre) >= 0)
        aviso_interno_y_salir(0, "Se ha encontrado dos veces el perfil %s en la serie %s", FALSO, nombre, serie->nombre);
    arr_AnyadirCADENA(serie->nombres_perfiles, nombre);
    for (uint16_t j = 0; j < n; j++) {
        const BOOL d = def_defecto != NULL && j < arr_GetNumElementos(def_defecto) ? arr_GetBOOL(def_defecto, j) : FALSO;
        ASERTO(!d || defperf_admite_valor_real_por_defecto_indice(serie->tipo_perfil, j));
        arr_AnyadirDouble(serie->datos_reales, datos != NULL && j < arr_GetNumElementos(datos) ? arr_GetDouble(datos, j) : 0.0);
        arr_AnyadirBOOL(serie->definidos_por_defecto, d);
    }
}

/* ---------------------------------------------------------------- checks */

BOOL serperf_comprueba(const serie_t *serie)
{
    BOOL bien = CIERTO;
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
    const uint32_t total = p * num_datos(serie);
    COMPRUEBA(arr_GetNumElementos(serie->datos_reales) == total);
    COMPRUEBA(arr_GetNumElementos(serie->definidos_por_defecto) == total);
    BOOL unicos = CIERTO;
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
            continue;
        }
        if (arr_GetNumElementos(s->nombres_perfiles) == 0) {
            ASERTO(arr_GetNumElementos(s->nombres_perfiles) > 0);
            bien = FALSO;
        }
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
    for (uint16_t j = 0; j < n; j++) bin_graba_ushort((uint16_t)defperf_tipo_dato_real_indice(serie->tipo_perfil, j), fichero);
    arr_GrabarCADENA(serie->nombres_perfiles, fichero);
    arr_GrabarDouble(serie->datos_reales, fichero);
    arr_GrabarBOOL(serie->definidos_por_defecto, fichero);
}

// Element 0 of a string array read from the file (a new string; "" when none).
static char *primera_cadena(FILE *fichero)
{
    array_t *a = arr_Crear(0, elem_CADENA, 0);
    arr_LeerCADENA(a, fichero);
    char *s = arr_GetNumElementos(a) > 0 ? arr_GetCopiaCADENA(a, 0) : NULL;
    arr_Destruir(a);
    return s != NULL ? s : cad_duplica("");
}

serie_t *serperf_lee(FILE *fichero)
{
    char *nombre = NULL, *descripcion = NULL;
    const uint16_t vnombre = bin_lee_ushort(fichero);
    if (vnombre == 1) {
        nombre = bin_lee_cadena(fichero);
        descripcion = bin_lee_cadena(fichero);
    } else {
        if (vnombre != 0) ERROR_INTERNO();
        nombre = primera_cadena(fichero);
        descripcion = primera_cadena(fichero);
    }

    const uint16_t vtipo = bin_lee_ushort(fichero);
    uint16_t tipo = bin_lee_ushort(fichero);
    if (vtipo == 0) {
        if (tipo == 32) ERROR_INTERNO();
        if (tipo > 32) tipo--;
    } else if (vtipo != 1) {
        ERROR_INTERNO();
    }
    if (tipo >= DEFPERF_NUM_TIPOS_PERFIL) {
        ERROR_INTERNO();
        tipo = 0;
    }
    const uint16_t n = defperf_num_datos_reales_perfil(tipo);
    for (uint16_t j = 0; j < n; j++) {
        const uint16_t clase = bin_lee_ushort(fichero);
        ASERTO(clase == defperf_tipo_dato_real_indice(tipo, j));
    }

    serie_t *s = serperf_crea(nombre, descripcion, tipo);
    cad_libera(nombre);
    cad_libera(descripcion);
    arr_LeerCADENA(s->nombres_perfiles, fichero);
    arr_LeerDouble(s->datos_reales, fichero);
    arr_LeerBOOL(s->definidos_por_defecto, fichero);
    serperf_comprueba(s);
    return s;
}

static void graba_puntero(FILE *fichero, void *serie) { serperf_graba((const serie_t *)serie, fichero); }
static void *lee_puntero(FILE *fichero) { return serperf_lee(fichero); }

void serperf_graba_series(const array_t *series_perfiles, FILE *fichero)
{
    bin_graba_bool(series_perfiles != NULL ? CIERTO : FALSO, fichero);
    if (series_perfiles == NULL) return;
    serperf_comprueba_series(series_perfiles);
    arr_GrabarPunteros((array_t *)series_perfiles, fichero, graba_puntero);
}

array_t *serperf_lee_series(FILE *fichero)
{
    if (!bin_lee_bool(fichero)) return NULL;
    array_t *series = arr_Crear(0, elem_PUNTERO, 0);
    arr_LeerPunteros(series, fichero, lee_puntero);
    serperf_comprueba_series(series);
    return series;
}
