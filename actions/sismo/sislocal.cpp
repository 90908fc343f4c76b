// sislocal.cpp - reading the seismic locality tables and the two cached
// look-ups (see sislocal.h).
#define MODULO_FUENTE "sislocal (SISMO)"
#include "sislocal.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "datsismo.h"
#include "veassert.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"
#include "velktxt.h"

static const char *ruta_tabla(int32_t norma)
{
    switch (norma) {
    case SIS_NCSE94: return "\\usr\\VELK\\CONFIG\\NCSE94.LCS";
    case SIS_CIRSOC: return "\\usr\\VELK\\CONFIG\\CIRSOC.LCS";
    case SIS_NCH433: return "\\usr\\VELK\\CONFIG\\NCH433.LCS";
    default: return NULL;
    }
}

// The rest of the line, trimmed at both ends: a new string.
static char *resto_linea(FILE *f)
{
    char *linea = txt_lee_linea_copia(f);
    cad_quita_blancos_iniciales(linea);
    cad_quita_blancos_finales(linea);
    size_t n = strlen(linea);
    while (n > 0 && (linea[n - 1] == '\t' || linea[n - 1] == '\r')) linea[--n] = '\0';
    size_t i = 0;
    while (linea[i] == '\t') i++;
    if (i > 0) memmove(linea, linea + i, n - i + 1);
    return linea;
}

static void libera_termino(void *t)
{
    sislocal_termino_t *termino = (sislocal_termino_t *)t;
    if (termino == NULL) return;
    cad_libera(termino->nombre);
    mem_free(termino);
}

sislocal_pais_t *sislocal_lee_pais(int32_t norma)
{
    const char *ruta = ruta_tabla(norma);
    if (ruta == NULL) {
        ERROR_INTERNO();
        return NULL;
    }
    FILE *f = lc_fopen(ruta, "rt", MODULO_FUENTE, __LINE__);
    uint16_t version = txt_lee_ushort_ln(f);
    ASERTO(version == 0);
    sislocal_pais_t *pais = (sislocal_pais_t *)mem_calloc(1, sizeof(sislocal_pais_t));
    pais->norma = norma;
    pais->numProvincias = txt_lee_ushort_ln(f);
    ASERTO(pais->numProvincias > 0);
    if (pais->numProvincias > 0)
        pais->provincia = (sislocal_provincia_t *)mem_calloc(pais->numProvincias, sizeof(sislocal_provincia_t));
    for (uint16_t p = 0; p < pais->numProvincias; p++) {
        uint16_t num_terminos = txt_lee_ushort(f);
        ASERTO(num_terminos > 0);
        pais->provincia[p].nombre = resto_linea(f);
        pais->provincia[p].terminos = arr_Crear(0, elem_PUNTERO, 0);
        for (uint16_t t = 0; t < num_terminos; t++) {
            sislocal_termino_t *termino = (sislocal_termino_t *)mem_calloc(1, sizeof(sislocal_termino_t));
            if (norma == SIS_NCSE94) {
                termino->ab = txt_lee_double(f);
                termino->K = txt_lee_double(f);
            } else {
                termino->zona_sismica = txt_lee_ushort(f);
                ASERTO(termino->zona_sismica <= 4);
            }
            termino->nombre = resto_linea(f);
            arr_AnyadirPuntero(pais->provincia[p].terminos, termino);
        }
    }
    lc_fclose(f);
    return pais;
}

void sislocal_libera_pais(sislocal_pais_t *pais)
{
    ASERTO(pais != NULL);
    if (pais == NULL) return;
    for (uint16_t p = 0; p < pais->numProvincias && pais->provincia != NULL; p++) {
        cad_libera(pais->provincia[p].nombre);
        arr_DestruirPunteros(pais->provincia[p].terminos, libera_termino);
    }
    if (pais->provincia != NULL) mem_free(pais->provincia);
    mem_free(pais);
}

// The locality of a table, or NULL (after the check) when out of range.
static const sislocal_termino_t *termino_de(const sislocal_pais_t *pais, uint16_t provincia, uint16_t termino)
{
    ASERTO(provincia < pais->numProvincias);
    if (provincia >= pais->numProvincias) return NULL;
    const array_t *t = pais->provincia[provincia].terminos;
    ASERTO(termino < arr_GetNumElementos(t));
    if (termino >= arr_GetNumElementos(t)) return NULL;
    return (const sislocal_termino_t *)arr_GetPuntero(t, termino);
}

static uint16_t s_prov_ncse = USHRT_MAX, s_term_ncse = USHRT_MAX;
static double s_ab = 0.0, s_K = 0.0;

void sislocal_ab_K(uint16_t provincia, uint16_t termino, double *ab, double *K)
{
    ASERTO(provincia != USHRT_MAX);
    if (provincia != s_prov_ncse || termino != s_term_ncse) {
        sislocal_pais_t *pais = sislocal_lee_pais(SIS_NCSE94);
        const sislocal_termino_t *t = termino_de(pais, provincia, termino);
        s_ab = t != NULL ? t->ab : 0.0;
        s_K = t != NULL ? t->K : 0.0;
        s_prov_ncse = provincia;
        s_term_ncse = termino;
        sislocal_libera_pais(pais);
    }
    if (ab != NULL) *ab = s_ab;
    if (K != NULL) *K = s_K;
}

static uint16_t s_prov_cirsoc = USHRT_MAX, s_term_cirsoc = USHRT_MAX, s_zona = 0;

uint16_t sislocal_zona_cirsoc(uint16_t provincia, uint16_t termino)
{
    ASERTO(provincia != USHRT_MAX);
    if (provincia != s_prov_cirsoc || termino != s_term_cirsoc) {
        sislocal_pais_t *pais = sislocal_lee_pais(SIS_CIRSOC);
        const sislocal_termino_t *t = termino_de(pais, provincia, termino);
        s_zona = t != NULL ? t->zona_sismica : 0;
        s_prov_cirsoc = provincia;
        s_term_cirsoc = termino;
        sislocal_libera_pais(pais);
    }
    ASERTO(s_zona < 5);
    return s_zona;
}
