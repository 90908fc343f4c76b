// lineas.cpp - negative-reinforcement and section lines of a floor.
#include "lineas.h"

#include <cstring>

#include "array.h"
#include "velkspy.h"
#include "planta.h"
#include "refbroch.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkio.h"
#include "velknomb.h"
#include "velkrest.h"

// Builds, copies, frees, writes and reads the two kinds of line that a floor keeps in pointer
// arrays. Each writer and its reader go through the same fields in the same order, so a change to
// one side needs the same change in the other. The readers build a new array, or NULL for a count
// of 0, and hand it to the floor at the end through pl_asigna_lineasNeg or pl_asigna_lineasSec.
#define MODULO_FUENTE "lineas"

/* ---------------------------------------------------------------- negative-reinforcement lines */

linea_neg_t *lneg_crea(BYTE numPuntos, const punto_t *puntos)
{
    linea_neg_t *l = (linea_neg_t *)mem_calloc(1, sizeof(linea_neg_t));
    l->numPuntos = numPuntos;
    if (numPuntos > 0) {
        l->puntos = (punto_t *)mem_calloc(numPuntos, sizeof(punto_t));
        // Without source points the new ones stay zeroed; lneg_lee relies on this to get room that
        // it then fills from the file.
        if (puntos != NULL) memcpy(l->puntos, puntos, numPuntos * sizeof(punto_t));
    }
    return l;
}

linea_neg_t *lneg_copia(const linea_neg_t *linea)
{
    ASERTO_TEXTO(linea != NULL, "linneg != NULL");
    if (linea == NULL) return NULL;
    // A deep copy: lneg_crea allocates new points, so either line can be freed without touching
    // the other.
    return lneg_crea(linea->numPuntos, linea->puntos);
}

void lneg_libera_linea(linea_neg_t *linea)
{
    if (linea == NULL) return;
    if (linea->puntos != NULL) mem_free(linea->puntos);
    mem_free(linea);
}

void lneg_libera(planta_uni_t *pl)
{
    ASERTO_PUNTERO(pl);
    if (pl == NULL || pl->lineasNeg == NULL) return;
    // The points are a second allocation of each line, so mem_free alone as the destructor would
    // leak them.
    arr_DestruirPunteros(pl->lineasNeg, [](void *l) { lneg_libera_linea((linea_neg_t *)l); });
    pl->lineasNeg = NULL;
}

void lneg_graba(FILE *fichero, uint16_t formato, const planta_uni_t *pl)
{
    (void)formato;
    ASERTO_PUNTERO(pl);
    // A floor without an array is written as a count of 0, which lneg_lee turns back into NULL.
    array_t *lineas = pl != NULL ? pl->lineasNeg : NULL;
    uint32_t n = lineas != NULL ? arr_GetNumElementos(lineas) : 0;
    bin_graba_ulong(n, fichero);
    for (uint32_t i = 0; i < n; i++) {
        const linea_neg_t *l = (const linea_neg_t *)arr_GetPuntero(lineas, i);
        bin_graba_byte(l->numPuntos, fichero);
        for (BYTE j = 0; j < l->numPuntos; j++) p_graba(&l->puntos[j], fichero);
    }
}

int lneg_lee(FILE *fichero, uint16_t formato, planta_uni_t *pl)
{
    (void)formato;
    ASERTO_PUNTERO(pl);
    uint32_t n = bin_lee_ulong(fichero);
    rest_exige(fichero, n);   // each line holds at least its count byte
    array_t *lineas = n > 0 ? arr_CrearPunteros() : NULL;
    for (uint32_t i = 0; i < n; i++) {
        BYTE np = bin_lee_byte(fichero);
        // A point takes 16 bytes, so np = 3 needs 48 left in the file before its points are
        // allocated.
        rest_exige(fichero, 16u * np);
        linea_neg_t *l = lneg_crea(np, NULL);
        for (BYTE j = 0; j < np; j++) p_lee(&l->puntos[j], fichero);
        arr_AnyadirPuntero(lineas, l);
    }
    if (pl != NULL) pl_asigna_lineasNeg(lineas, pl);
    return 1;
}

/* ---------------------------------------------------------------- section lines */

linea_sec_t *lsec_copia(const linea_sec_t *linea)
{
    ASERTO_TEXTO(linea != NULL, "linsec != NULL");
    if (linea == NULL) return NULL;
    // The record holds no pointers and ref lies inside it, so plain assignment copies everything.
    linea_sec_t *c = (linea_sec_t *)mem_malloc(sizeof(linea_sec_t));
    *c = *linea;
    return c;
}

void lsec_libera(planta_uni_t *pl)
{
    ASERTO_PUNTERO(pl);
    if (pl == NULL || pl->lineasSec == NULL) return;
    arr_DestruirPunteros(pl->lineasSec, mem_free);
    pl->lineasSec = NULL;
}

void lsec_graba(FILE *fichero, uint16_t formato, const planta_uni_t *pl)
{
    ASERTO_PUNTERO(pl);
    array_t *lineas = pl != NULL ? pl->lineasSec : NULL;
    uint32_t n = lineas != NULL ? arr_GetNumElementos(lineas) : 0;
    ASERTO(n <= USHRT_MAX);
    // The stored count has 16 bits; cutting n itself also limits the loop, so the count and the
    // records written agree.
    if (n > USHRT_MAX) n = USHRT_MAX;
    bin_graba_ushort((uint16_t)n, fichero);
    for (uint32_t i = 0; i < n; i++) {
        const linea_sec_t *l = (const linea_sec_t *)arr_GetPuntero(lineas, i);
        p_graba(&l->org, fichero);
        p_graba(&l->ext, fichero);
        if (formato > 27) p_graba(&l->pos, fichero);
        bin_graba_char((char)l->tipo, fichero);
        bin_graba_char((char)l->estilo, fichero);
        bin_graba_byte(l->orientacion, fichero);
        bin_graba_bytes(l->ref, 4, fichero);
        if (formato > 41) bin_graba_byte(l->conViguetas, fichero);
    }
}

void lsec_lee(FILE *fichero, uint16_t formato, planta_uni_t *pl)
{
    ASERTO_PUNTERO(pl);
    uint16_t n = bin_lee_ushort(fichero);
    // Bytes per line: 39 up to format 27, 55 for formats 28 to 41 and 56 from 42 on. The terms
    // must follow the reads below.
    uint64_t tam = 32 + (formato > 27 ? 16 : 0) + 3 + 4 + (formato > 41 ? 1 : 0);
    rest_exige(fichero, tam * n);
    array_t *lineas = n > 0 ? arr_CrearPunteros() : NULL;
    int fuera = 0;
    for (uint16_t i = 0; i < n; i++) {
        linea_sec_t *l = (linea_sec_t *)mem_calloc(1, sizeof(linea_sec_t));
        p_lee(&l->org, fichero);
        p_lee(&l->ext, fichero);
        if (formato > 27) p_lee(&l->pos, fichero);   // older files: (0, 0)
        l->tipo = (int8_t)bin_lee_char(fichero);
        l->estilo = (int8_t)bin_lee_char(fichero);
        l->orientacion = bin_lee_byte(fichero);
        bin_lee_bytes(l->ref, 4, fichero);
        // The comparisons and the name increment below need a terminated string of at most 3
        // characters.
        l->ref[3] = '\0';
        l->conViguetas = formato > 41 ? bin_lee_byte(fichero) : 0;
        // A line counts once in fuera however many of its fields are out of range.
        if (l->tipo < LS_COTA || l->tipo > LS_SECCION_ABATIDA || l->estilo < -1 || l->estilo > 2 ||
            l->orientacion > 2) {
            fuera++;
            l->tipo = (int8_t)(l->tipo < LS_COTA ? (int)LS_COTA : l->tipo > LS_SECCION_ABATIDA ? (int)LS_SECCION_ABATIDA : (int)l->tipo);
            if (l->estilo < -1 || l->estilo > 2) l->estilo = 0;
            if (l->orientacion > 2) l->orientacion = 2;
        }
        // The cut ends are not stored, so they start as the whole line.
        l->iniCorte = l->org;
        l->finCorte = l->ext;
        arr_AnyadirPuntero(lineas, l);
    }
    if (fuera > 0)
        aviso_interno("Lineas de seccion: %d con tipo, estilo u orientacion fuera de sus valores", FALSO, fuera);
    // A placed section under a name that an earlier line has takes the first
    // name after it that no line has, or none when the names give out.
    auto usado = [&](const char *ref, uint16_t hasta) {
        // Looks at the first hasta lines whatever their tipo, so names of dimension lines and
        // folded sections count as taken too.
        for (uint16_t j = 0; j < hasta; j++)
            if (strncmp(((const linea_sec_t *)arr_GetPuntero(lineas, j))->ref, ref, 4) == 0) return true;
        return false;
    };
    int repetidos = 0;
    for (uint16_t i = 0; i < n; i++) {
        linea_sec_t *l = (linea_sec_t *)arr_GetPuntero(lineas, i);
        // Only earlier lines are searched, so the first holder keeps its name and a line never
        // clashes with itself. Renames made in earlier turns are seen.
        if (l->tipo != LS_SECCION_SITUADA || l->ref[0] == '\0' || !usado(l->ref, i)) continue;
        repetidos++;
        char r[4];
        // The search steps a copy, so the line keeps its old name until a free one is found.
        memcpy(r, l->ref, 4);
        bool libre = false;
        while (!libre && rb_incrementa_referencia(r, 3)) libre = !usado(r, n);
        // Candidates were tested against all n lines, so the new name cannot take one that a later
        // line holds. When none is free the name is emptied, and empty names are exempt from the
        // test above.
        if (libre) memcpy(l->ref, r, 4);
        else memset(l->ref, 0, 4);
    }
    if (repetidos > 0) aviso_interno("Lineas de seccion: %d secciones con un nombre ya usado", FALSO, repetidos);
    if (pl != NULL) pl_asigna_lineasSec(lineas, pl);
}
