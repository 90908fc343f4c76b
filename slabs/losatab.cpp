// losatab.cpp - choice of a mesh's reinforcement table by face and kind.
#define MODULO_FUENTE "losatab (LOSAS)"

#include "losatab.h"

#include <cstdio>

#include "datmater.h"
#include "lclista.h"
#include "tablosas.h"
#include "tabrec.h"
#include "velkspy.h"
#include "velkstr.h"

// Chooses among the eight reinforcement tables of a mesh and fills them from the mesh list. The
// choosing functions go through lc_tablas_cara, which lays out the tables of one face as solid,
// foundation and waffle, and they hand back pointers into the caller's record or into DatMater.
// The reader walks s_lecturas and hueco in step, checking each steel and its series against
// DatMater before lee_tabla builds the table. DatMater must therefore be loaded before the list is
// read. A failure at any table frees those already placed.
BOOL lc_tablas_cara(const tablaArm_t *tablas, char IoS, tabla_armado_t *tres[3])
{
    tres[0] = tres[1] = tres[2] = NULL;
    if (IoS == 'I') {
        tres[0] = tablas->losasInf, tres[1] = tablas->losasInfCim, tres[2] = tablas->retiInf;
        return CIERTO;
    }
    if (IoS == 'S') {
        tres[0] = tablas->losasSup, tres[1] = tablas->losasSupCim, tres[2] = tablas->retiSup;
        return CIERTO;
    }
    return FALSO;
}

// NULL stands both for an unknown face and for an empty slot; the waffle table never comes out of
// here.
tabla_armado_t *lc_tabla_armado(const tablaArm_t *tablas, char IoS, BOOL cimentacion)
{
    tabla_armado_t *tres[3];
    if (!lc_tablas_cara(tablas, IoS, tres)) return NULL;
    return cimentacion ? tres[1] : tres[0];
}

const serie_diametros_t *lc_diametros_tabla(const tablaArm_t *tablas, char tipoLosa, char IoS, BOOL cimentacion)
{
    tabla_armado_t *tres[3];
    if (!lc_tablas_cara(tablas, IoS, tres)) return NULL;
    const tabla_armado_t *t;
    // The foundation flag matters for solid slabs only; a waffle slab takes the same table with or
    // without it.
    if (tipoLosa == 'L') t = cimentacion ? tres[1] : tres[0];
    else if (tipoLosa == 'R') t = tres[2];
    else return NULL;
    if (t == NULL) return NULL;
    const uint16_t serie = tab_serie(t);
    // The result points into DatMater.serie and is not a copy, so it lasts only as long as that
    // array.
    if (DatMater.serie == NULL || serie >= DatMater.numSeries) return NULL;
    return &DatMater.serie[serie];
}

/* ---------------------------------------------------------------- the tables of the mesh list */

namespace {
// One row for each table, in the order of the list. The class decides which entry layout is read,
// or that none is.
struct lectura_tabla_t {
    const char *nombre;   // in the reasons
    int clase;
    char tipo;
    int opciones;
};
}  // namespace

static const lectura_tabla_t s_lecturas[8] = {
    {"top slab table", TABLA_LOSAS, 'S', 0},
    {"bottom slab table", TABLA_LOSAS, 'I', 0},
    {"top foundation slab table", TABLA_LOSAS, 'S', TAB_CIMENTACION},
    {"bottom foundation slab table", TABLA_LOSAS, 'I', TAB_CIMENTACION},
    {"top waffle table", TABLA_RETI, 'S', 0},
    {"bottom waffle table", TABLA_RETI, 'I', 0},
    {"punching table", TABLA_PUNZ, 0, 0},
    {"foundation punching table", TABLA_PUNZ, 0, TAB_CIMENTACION},
};

// Gives the address of slot k, so the caller can read it or set it. The order must match
// s_lecturas row by row, for example k = 2 is the top foundation slab table in both. k must lie in
// 0 to 7.
static tabla_armado_t **hueco(tablaArm_t *t, int k)
{
    tabla_armado_t **huecos[8] = {&t->losasSup, &t->losasInf, &t->losasSupCim, &t->losasInfCim,
                                  &t->retiSup,  &t->retiInf,  &t->punz,        &t->punzCim};
    return huecos[k];
}

// Takes tables that were only partly read: lee_tabla starts from zeroed memory, so whatever was
// not reached is still NULL and is skipped.
static void libera_tabla(tabla_armado_t *t)
{
    if (t == NULL) return;
    if (t->nombre != NULL) cad_libera(t->nombre);
    if (t->diametros.indDiam != NULL) mem_free(t->diametros.indDiam);
    if (t->lista.v != NULL) mem_free(t->lista.v);
    mem_free(t);
}

// Compares with the stored series indices, not with positions in the table: with indices 2 and 4
// stored, 4 is found and 1 is not.
static BOOL en_tabla(const tabla_armado_t *t, unsigned ind)
{
    for (uint16_t i = 0; i < t->diametros.numDiams; i++)
        if (t->diametros.indDiam[i] == ind) return CIERTO;
    return FALSO;
}

// A bar index of an entry, a byte.
static BOOL lee_byte(FILE *f, const char *item, uint8_t *v)
{
    // Read as 16 bits first so that a value such as 300 is refused instead of being cut to 44.
    uint16_t u = 0;
    if (!lc_lista_ushort(f, item, &u)) return FALSO;
    if (u > 255) return lc_rechaza_lista(f, item, "%u is not a byte", (unsigned)u);
    *v = (uint8_t)u;
    return CIERTO;
}

// A depth in whole mm (above 9.999 m read as 9.999 m).
static BOOL lee_canto(FILE *f, const char *item, BOOL ln, double *v)
{
    // 250 gives 0.25 m. The cap comes before lee_entrada compares the two limits, so 12000 to
    // 15000 becomes 9.999 to 9.999 and passes.
    int mm = 0;
    if (!(ln ? lc_lista_int_ln(f, item, &mm) : lc_lista_int(f, item, &mm))) return FALSO;
    if (mm < 0) return lc_rechaza_lista(f, item, "a depth of %d mm", mm);
    *v = mm > 9999 ? 9.999 : mm / 1000.0;
    return CIERTO;
}

// A spaced bar (slab tables): spacing 0 is no bar and holds diameter 0
// (255, the tables' own "none", is taken as 0); any other spacing names
// one of the table's diameters.
static BOOL comprueba_cada(FILE *f, const tabla_armado_t *t, const char *item, tab_cada_t *g)
{
    // May change the entry, turning the 255 into 0, which is why g is not const here.
    if (g->cada == 0) {
        if (g->indDiam == 255) g->indDiam = 0;
        if (g->indDiam != 0)
            return lc_rechaza_lista(f, item, "spacing 0 with diameter %u", (unsigned)g->indDiam);
        return CIERTO;
    }
    if (!en_tabla(t, g->indDiam))
        return lc_rechaza_lista(f, item, "diameter %u is not one of the table's", (unsigned)g->indDiam);
    return CIERTO;
}

// A number of bars (waffle tables): 0 bars hold diameter 0.
static BOOL comprueba_barras(FILE *f, const tabla_armado_t *t, const char *item, const tab_barras_t *g)
{
    // No 255 is converted here, unlike in comprueba_cada: 0 bars with diameter 255 is refused.
    if (g->numBarras == 0) {
        if (g->indDiam != 0) return lc_rechaza_lista(f, item, "0 bars with diameter %u", (unsigned)g->indDiam);
        return CIERTO;
    }
    if (!en_tabla(t, g->indDiam))
        return lc_rechaza_lista(f, item, "diameter %u is not one of the table's", (unsigned)g->indDiam);
    return CIERTO;
}

// Reads all the values of the entry before judging the bars. The diameters of t must already be in
// place, since the checks look them up.
static BOOL lee_entrada(FILE *f, tabla_armado_t *t, uint16_t i, const char *item)
{
    if (t->clase == TABLA_LOSAS) {
        tab_ent_losas_t *e = &t->lista.losas[i];
        if (!lee_byte(f, item, &e->base.indDiam) || !lc_lista_ushort(f, item, &e->base.cada) ||
            !lee_byte(f, item, &e->ref.indDiam) || !lc_lista_ushort(f, item, &e->ref.cada) ||
            !lee_canto(f, item, FALSO, &e->cantoMin) || !lee_canto(f, item, CIERTO, &e->cantoMax))
            return FALSO;
        if (!comprueba_cada(f, t, item, &e->base) || !comprueba_cada(f, t, item, &e->ref)) return FALSO;
        // Only slab entries must hold a bar; a waffle entry with 0 bars in all three groups
        // passes.
        if (e->base.cada == 0 && e->ref.cada == 0) return lc_rechaza_lista(f, item, "an entry with no bar");
    } else {
        tab_ent_reti_t *e = &t->lista.reti[i];
        // In waffle entries the number of bars comes before the diameter, the reverse of the
        // diameter and spacing order in slab entries.
        tab_barras_t *g[3] = {&e->base, &e->ref1, &e->ref2};
        for (tab_barras_t *b : g)
            if (!lee_byte(f, item, &b->numBarras) || !lee_byte(f, item, &b->indDiam)) return FALSO;
        if (!lee_canto(f, item, FALSO, &e->cantoMin) || !lee_canto(f, item, CIERTO, &e->cantoMax)) return FALSO;
        for (tab_barras_t *b : g)
            if (!comprueba_barras(f, t, item, b)) return FALSO;
    }
    // cantos[1] is taken as cantoMax, so both entry types must keep cantoMax right after cantoMin.
    // Equal limits are accepted.
    double *cantos = t->clase == TABLA_LOSAS ? &t->lista.losas[i].cantoMin : &t->lista.reti[i].cantoMin;
    if (cantos[0] > cantos[1]) return lc_rechaza_lista(f, item, "depths %g to %g m", cantos[0], cantos[1]);
    return CIERTO;
}

// One table of the list: title, diameters, entries (none for punching).
static tabla_armado_t *lee_tabla(FILE *f, const lectura_tabla_t *l, uint16_t serie, const serie_diametros_t *s)
{
    char item[96];
    // Zeroed so that libera_tabla can run from any of the returns below. On success the table
    // belongs to the caller.
    tabla_armado_t *t = (tabla_armado_t *)mem_calloc(1, sizeof(tabla_armado_t));
    t->clase = l->clase;
    t->tipo = l->tipo;
    t->opciones = l->opciones;
    t->numTabla = TAB_SIN_NUMERO;
    t->diametros.serie = serie;
    char titulo[2048];
    snprintf(item, sizeof item, "title of the %s", l->nombre);
    if (!lc_lista_linea(f, item, titulo, sizeof titulo)) return libera_tabla(t), nullptr;
    t->nombre = cad_duplica(titulo);
    uint16_t n = 0;
    snprintf(item, sizeof item, "number of diameters of the %s", l->nombre);
    if (!lc_lista_ushort_ln(f, item, &n)) return libera_tabla(t), nullptr;
    if (n == 0 || n > s->numDiams) {
        lc_rechaza_lista(f, item, "%u diameters in a series of %u", (unsigned)n, (unsigned)s->numDiams);
        return libera_tabla(t), nullptr;
    }
    t->diametros.indDiam = (uint16_t *)mem_calloc(n, sizeof(uint16_t));
    for (uint16_t i = 0; i < n; i++) {
        snprintf(item, sizeof item, "diameter %u of the %s", (unsigned)(i + 1), l->nombre);
        uint16_t d = 0;
        if (!lc_lista_ushort_ln(f, item, &d)) return libera_tabla(t), nullptr;
        // A diameter is an index into the series, so a series of 8 allows 0 to 7.
        if (d >= s->numDiams) {
            lc_rechaza_lista(f, item, "%u is not one of the %u diameters of the series", (unsigned)d,
                             (unsigned)s->numDiams);
            return libera_tabla(t), nullptr;
        }
        t->diametros.indDiam[i] = d;
        // The count grows with each value stored, so it never covers one that was not read.
        t->diametros.numDiams = (uint16_t)(i + 1);
    }
    // A punching table ends with its diameters and keeps 0 entries and a NULL list.
    if (l->clase == TABLA_PUNZ) return t;
    snprintf(item, sizeof item, "number of entries of the %s", l->nombre);
    if (!lc_lista_ushort_ln(f, item, &n)) return libera_tabla(t), nullptr;
    if (n == 0) {
        lc_rechaza_lista(f, item, "a table without entries");
        return libera_tabla(t), nullptr;
    }
    t->lista.v = mem_calloc(n, l->clase == TABLA_LOSAS ? sizeof(tab_ent_losas_t) : sizeof(tab_ent_reti_t));
    for (uint16_t i = 0; i < n; i++) {
        snprintf(item, sizeof item, "entry %u of the %s", (unsigned)(i + 1), l->nombre);
        if (!lee_entrada(f, t, i, item)) return libera_tabla(t), nullptr;
        t->numEntradas = (uint16_t)(i + 1);
    }
    // Sorted only once every entry has been read and checked.
    if (l->clase == TABLA_LOSAS) tablosas_ordena_losas(t, s);
    else tablosas_ordena_reti(t, s);
    return t;
}

BOOL lc_lee_tablas_armado(FILE *fichero, tablaArm_t *tablas)
{
    lc_limpia_motivo_lista();
    for (int k = 0; k < 8; k++) *hueco(tablas, k) = NULL;
    tablas->aceroPunz = tablas->aceroPunzCim = 0;
    for (int k = 0; k < 8; k++) {
        const lectura_tabla_t *l = &s_lecturas[k];
        char item[96];
        snprintf(item, sizeof item, "steel of the %s", l->nombre);
        uint16_t acero = 0;
        // Each later check runs only while bien holds. This keeps the first reason and prevents an
        // index out of range from being used on DatMater.
        BOOL bien = lc_lista_ushort_ln(fichero, item, &acero);
        if (bien && (DatMater.acero == NULL || acero >= DatMater.numAceros))
            bien = lc_rechaza_lista(fichero, item, "steel %u is not one of the %u steels", (unsigned)acero,
                                    (unsigned)DatMater.numAceros);
        // The 0 after a failure is only a filler, as lee_tabla is then not called.
        const uint16_t serie = bien ? DatMater.acero[acero].serie : 0;
        if (bien && (DatMater.serie == NULL || serie >= DatMater.numSeries))
            bien = lc_rechaza_lista(fichero, item, "steel %u has series %u of %u", (unsigned)acero, (unsigned)serie,
                                    (unsigned)DatMater.numSeries);
        tabla_armado_t *t = bien ? lee_tabla(fichero, l, serie, &DatMater.serie[serie]) : NULL;
        if (t == NULL) {
            // Slots below k are the only filled ones here; lee_tabla has already freed the table
            // that failed.
            for (int j = 0; j < k; j++) {
                libera_tabla(*hueco(tablas, j));
                *hueco(tablas, j) = NULL;
            }
            tablas->aceroPunz = tablas->aceroPunzCim = 0;
            return FALSO;
        }
        *hueco(tablas, k) = t;
        // Only the two punching tables keep their steel. For the other six it serves to find the
        // series and is then dropped.
        if (k == 6) tablas->aceroPunz = acero;
        if (k == 7) tablas->aceroPunzCim = acero;
    }
    return CIERTO;
}
