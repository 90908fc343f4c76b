// htablas.cpp - file names, titles and diameter lists shared by every kind
// of reinforcement table.
#define MODULO_FUENTE "htablas (ENTPIL2)"

#include "htablas.h"

#include <cstdio>
#include <cstring>

#include "tabfich.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkspy.h"
#include "velkstr.h"

// Builds the names of the table files, probes the disk with them for the first table present, and
// copies and releases diameter lists. The variants with a letter add it to the prefix and end in
// the general builder. Its modulo operations keep the series and table numbers to two digits:
// prefix ABC, table 7, norm 3 and series 0 give ABC0107.N03.
char *htablas_nombre_fichero(const char *prefijo, uint16_t numTabla, int32_t norma, uint16_t serie)
{
    ASERTO_PUNTERO(prefijo);
    ASERTO(prefijo == NULL || strlen(prefijo) <= 4);
    ASERTO(norma > 0 && norma < 100 && numTabla < TAB_MAX_TABLAS);
    char nombre[80];
    snprintf(nombre, sizeof nombre, "/usr/VELK/CONFIG/%.4s%02u%02u.N%02d", prefijo != NULL ? prefijo : "",
             (serie + 1u) % 100u, numTabla % 100u, (int)(norma % 100));
    return cad_duplica(nombre);
}

static char *con_letra(const char *prefijo, char letra, uint16_t numTabla, int32_t norma, uint16_t serie)
{
    ASERTO(prefijo != NULL && strlen(prefijo) <= 3);
    // Room for three letters, the added one and the terminator.
    char p[5];
    snprintf(p, sizeof p, "%.3s%c", prefijo != NULL ? prefijo : "", letra);
    return htablas_nombre_fichero(p, numTabla, norma, serie);
}

char *htablas_nombre_fichero_IoS(const char *prefijo, char IoS, uint16_t numTabla, int32_t norma, uint16_t serie)
{
    ASERTO(IoS == 'I' || IoS == 'S');
    // A letter other than 'S' asserts and then counts as 'I'.
    return con_letra(prefijo, IoS == 'S' ? 'S' : 'I', numTabla, norma, serie);
}

char *htablas_nombre_fichero_HoV(const char *prefijo, char HoV, uint16_t numTabla, int32_t norma, uint16_t serie)
{
    ASERTO(HoV == 'H' || HoV == 'V');
    return con_letra(prefijo, HoV == 'V' ? 'V' : 'H', numTabla, norma, serie);
}

BOOL htablas_primera_tabla_HoV(const char *prefijo, int32_t norma, uint16_t serie, char HoV, uint16_t *numTabla)
{
    for (uint16_t n = 0; n < TAB_MAX_TABLAS; n++) {
        char *nombre = htablas_nombre_fichero_HoV(prefijo, HoV, n, norma, serie);
        const BOOL existe = vdir_existe_fichero(nombre);
        cad_libera(nombre);
        if (existe) {
            if (numTabla != NULL) *numTabla = n;
            return CIERTO;
        }
    }
    // 100 is outside the valid table numbers, so the caller can tell it from a table found.
    if (numTabla != NULL) *numTabla = TAB_MAX_TABLAS;
    return FALSO;
}

char *htablas_nombre_tabla(char *fichero)
{
    // The title has to be read before the name is freed on the next line.
    char *t = tabf_titulo(fichero);
    if (fichero != NULL) cad_libera(fichero);
    return t;
}

void htablas_copia_diametros(tab_diametros_t *d, const tab_diametros_t *o)
{
    d->serie = o->serie;
    d->numDiams = o->numDiams;
    // Cleared before the early return, so that an empty source does not leave the old pointer in
    // place.
    d->indDiam = NULL;
    if (o->numDiams == 0 || o->indDiam == NULL) return;
    d->indDiam = (uint16_t *)mem_calloc(o->numDiams, sizeof(uint16_t));
    memcpy(d->indDiam, o->indDiam, o->numDiams * sizeof(uint16_t));
}

void htablas_libera_diametros(tab_diametros_t *d)
{
    if (d == NULL) return;
    ASERTO((d->indDiam != NULL) == (d->numDiams != 0));
    if (d->indDiam != NULL) mem_free(d->indDiam);
    // With pointer and count reset, a second release finds nothing to free.
    d->indDiam = NULL;
    d->numDiams = 0;
}
