// sislocal.cpp - reading the seismic locality tables and the two cached
// look-ups (see sislocal.h).
//
// Mended fault: a version other than 0, a count of 0, a zone out of range
// or a count beyond the lines the file still holds were assertions that
// read on (and allocated for the count); here they refuse the file, naming
// it and the line.  NCh433 zones are 1..3, the only ones with an effective
// acceleration and a text.
//
// Mended fault: the look-ups checked the province index only and took any
// locality index within it, reading past the province's localities.  A
// pair beyond the installed table (the file changed since the job was
// saved) is reported once and the look-up leaves the caller's values (the
// record's own) as they were.
#define MODULO_FUENTE "sislocal (SISMO)"
#include "sislocal.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "datsismo.h"
#include "veassert.h"
#include "velkio.h"
#include "velkmsg.h"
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
    // The separators between the last value and the name.
    size_t i = 0;
    while (linea[i] == '\t' || linea[i] == ' ' || linea[i] == ',') i++;
    if (i > 0) memmove(linea, linea + i, n - i + 1);
    return linea;
}

// Lines from the position to the end of the file (a last line without its
// line end counts); the position is kept.
static uint32_t lineas_restantes(FILE *f)
{
    long pos = ftell(f);
    uint32_t n = 0;
    int c, ultimo = '\n';
    while ((c = fgetc(f)) != EOF) {
        if (c == '\n') n++;
        ultimo = c;
    }
    if (ultimo != '\n') n++;
    clearerr(f);
    fseek(f, pos, SEEK_SET);
    return n;
}

[[noreturn]] static void rechaza(FILE *f, uint32_t linea)
{
    aviso_interno("%s: linea %u", FALSO, vio_nombre_fichero(f, NULL), (unsigned)linea);
    vio_error_lectura(f);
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
    uint32_t linea = 1;
    if (txt_lee_ushort_ln(f) != 0) rechaza(f, linea);
    linea++;
    const uint16_t num_provincias = txt_lee_ushort_ln(f);
    // Each province takes its own line and one of a locality at least.
    const uint32_t ultima = linea + lineas_restantes(f);
    if (num_provincias == 0 || 2u * num_provincias > ultima - linea) rechaza(f, linea);
    sislocal_pais_t *pais = (sislocal_pais_t *)mem_calloc(1, sizeof(sislocal_pais_t));
    pais->norma = norma;
    pais->numProvincias = num_provincias;
    pais->provincia = (sislocal_provincia_t *)mem_calloc(pais->numProvincias, sizeof(sislocal_provincia_t));
    for (uint16_t p = 0; p < pais->numProvincias; p++) {
        linea++;
        uint16_t num_terminos = txt_lee_ushort(f);
        if (num_terminos == 0 || num_terminos > ultima - linea) rechaza(f, linea);
        pais->provincia[p].nombre = resto_linea(f);
        pais->provincia[p].terminos = arr_Crear(0, elem_PUNTERO, 0);
        for (uint16_t t = 0; t < num_terminos; t++) {
            linea++;
            sislocal_termino_t *termino = (sislocal_termino_t *)mem_calloc(1, sizeof(sislocal_termino_t));
            if (norma == SIS_NCSE94) {
                termino->ab = txt_lee_double(f);
                termino->K = txt_lee_double(f);
                if (!(termino->ab > 0.) || !(termino->K > 0.)) rechaza(f, linea);
            } else {
                termino->zona_sismica = txt_lee_ushort(f);
                if (norma == SIS_CIRSOC ? termino->zona_sismica > 4
                                        : termino->zona_sismica < 1 || termino->zona_sismica > 3)
                    rechaza(f, linea);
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

// The locality of a table, or NULL when the pair is beyond it (reported).
const sislocal_termino_t *sislocal_busca(const sislocal_pais_t *pais, uint16_t provincia, uint16_t termino)
{
    if (provincia < pais->numProvincias) {
        const array_t *t = pais->provincia[provincia].terminos;
        if (termino < arr_GetNumElementos(t)) return (const sislocal_termino_t *)arr_GetPuntero(t, termino);
    }
    char *formato = msg_expande_catalogo(SISMO_CATALOGO, "#240#");
    aviso_interno(formato != NULL ? formato : "%u %u", FALSO, (unsigned)termino + 1, (unsigned)provincia + 1);
    if (formato != NULL) cad_libera(formato);
    return NULL;
}

BOOL sislocal_existe(int32_t norma, uint16_t provincia, uint16_t termino)
{
    sislocal_pais_t *pais = sislocal_lee_pais(norma);
    if (pais == NULL) return FALSO;
    BOOL existe = provincia < pais->numProvincias &&
                          termino < arr_GetNumElementos(pais->provincia[provincia].terminos)
                      ? CIERTO
                      : FALSO;
    sislocal_libera_pais(pais);
    return existe;
}

static uint16_t s_prov_ncse = USHRT_MAX, s_term_ncse = USHRT_MAX;
static BOOL s_valido_ncse = FALSO;
static double s_ab = 0.0, s_K = 0.0;

void sislocal_ab_K(uint16_t provincia, uint16_t termino, double *ab, double *K)
{
    ASERTO(provincia != USHRT_MAX);
    if (provincia != s_prov_ncse || termino != s_term_ncse) {
        sislocal_pais_t *pais = sislocal_lee_pais(SIS_NCSE94);
        const sislocal_termino_t *t = sislocal_busca(pais, provincia, termino);
        s_valido_ncse = t != NULL ? CIERTO : FALSO;
        s_ab = t != NULL ? t->ab : 0.0;
        s_K = t != NULL ? t->K : 0.0;
        s_prov_ncse = provincia;
        s_term_ncse = termino;
        sislocal_libera_pais(pais);
    }
    if (!s_valido_ncse) return;
    if (ab != NULL) *ab = s_ab;
    if (K != NULL) *K = s_K;
}

static uint16_t s_prov_cirsoc = USHRT_MAX, s_term_cirsoc = USHRT_MAX, s_zona = 0;

uint16_t sislocal_zona_cirsoc(uint16_t provincia, uint16_t termino)
{
    ASERTO(provincia != USHRT_MAX);
    if (provincia != s_prov_cirsoc || termino != s_term_cirsoc) {
        sislocal_pais_t *pais = sislocal_lee_pais(SIS_CIRSOC);
        const sislocal_termino_t *t = sislocal_busca(pais, provincia, termino);
        s_zona = t != NULL ? t->zona_sismica : 0;
        s_prov_cirsoc = provincia;
        s_term_cirsoc = termino;
        sislocal_libera_pais(pais);
    }
    ASERTO(s_zona < 5);
    return s_zona;
}
