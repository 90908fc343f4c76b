// cotaarch.cpp - a dimension geometry in a binary data file.
//
// The block has no version of its own: the enclosing file's version is
// handed to the data hooks; a write hook answering 0 fails the write.
// Typed values of velkbin.h; a reference is u16
// ind then a bool byte base.
//
//   u16 numAsoc N
//   set block of SegBase / PunBase
//   N times: u16 levels of set i, set block of SegAsoc[i] / PunAsoc[i]
//   the geometry's data (its table's graba; nothing without a table)
//
//   set block:
//     u16 S, S segments: origen, extremo, data (when it has data and the
//         table can write), u16 k (N with flags, 0 without), k bools
//     u16 P; when P > 0: u16 P again, P points:
//         u16 kind; COTA_COORD: puntox puntoy f64 incrx f64 incry;
//         COTA_ALIN: punto1 punto2 f64 incr; COTA_HORVER: punto f64 incr
//         char HoV; then data (when it has data and the table can write),
//         u16 k, k bools
//
// Levels' elevations, nivelesCalculados, the kind, the tables and the
// owner's values are not stored; a geometry read with associated sets has
// nivelesCalculados FALSO until its owner fills z.
//
// Departure: a point kind other than the three is held as an internal error
// that keeps the record; read from a file it is a damaged file, and stops
// the read with the read error naming the file.  Likewise counts are
// checked against what the file holds, a flag count
// other than N on a base element or other than 0 on an element of an
// associated set, a zero level count, a repeated point count that differs
// from the first, or a reference to no point of the file, stop the read
// with the read error naming the file; the model would otherwise be
// handed references it cannot evaluate.  Segments stored in a set whose
// owner keeps no segment data (no hook table) were an internal error that
// ended the program on a damaged file: they stop the read the same way.
// So does a horizontal/vertical point whose letter is neither 'H' nor 'V',
// which its evaluation asserts.
#define MODULO_FUENTE "cotaarch.cpp (COTAS)"

#include <cstring>

#include "cotas.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkrest.h"
#include "velkspy.h"

#define BYTES_MIN_SEGMENTO 8   // two references and the flag count
#define BYTES_MIN_PUNTO 4      // the kind and the flag count

/* ---------------------------------------------------------------- writing */

static void graba_ref(cota_ref_t r, FILE *f)
{
    bin_graba_ushort(r.ind, f);
    bin_graba_bool(r.base ? CIERTO : FALSO, f);
}

static void graba_flags(const BOOL *asoc, uint16_t n, FILE *f)
{
    if (asoc == NULL) {
        bin_graba_ushort(0, f);
        return;
    }
    bin_graba_ushort(n, f);
    for (uint16_t i = 0; i < n; i++) bin_graba_bool(asoc[i] ? CIERTO : FALSO, f);
}

static void graba_datos(const cota_ganchos_t *g, const void *datos, FILE *f)
{
    if (datos == NULL) return;
    ASERTO(g != NULL && g->graba_datos != NULL);
    if (g != NULL && g->graba_datos != NULL && cfunc_graba_datos(g, datos, f) == 0) vio_error_escritura(f);
}

static void graba_conjunto(const cota_segs_t *s, const cota_puntos_t *p, uint16_t N, FILE *f)
{
    bin_graba_ushort(s->numero, f);
    for (uint16_t i = 0; i < s->numero; i++) {
        const cota_seg_t *sg = &s->lista[i];
        graba_ref(sg->origen, f);
        graba_ref(sg->extremo, f);
        graba_datos(s->pfunc, sg->datos, f);
        graba_flags(sg->asoc, N, f);
    }
    bin_graba_ushort(p->numero, f);
    if (p->numero == 0) return;
    bin_graba_ushort(p->numero, f);
    for (uint16_t i = 0; i < p->numero; i++) {
        const cota_punto_t *q = &p->lista[i];
        bin_graba_ushort((uint16_t)q->tipo, f);
        switch (q->tipo) {
        case COTA_COORD:
            graba_ref(q->coord.puntox, f);
            graba_ref(q->coord.puntoy, f);
            bin_graba_double(q->coord.incrx, f);
            bin_graba_double(q->coord.incry, f);
            break;
        case COTA_ALIN:
            graba_ref(q->alin.punto1, f);
            graba_ref(q->alin.punto2, f);
            bin_graba_double(q->alin.incr, f);
            break;
        case COTA_HORVER:
            graba_ref(q->horver.punto, f);
            bin_graba_double(q->horver.incr, f);
            bin_graba_char(q->horver.HoV, f);
            break;
        default: ERROR_INTERNO(); break;
        }
        graba_datos(p->pfunc, q->datos, f);
        graba_flags(q->asoc, N, f);
    }
}

// The reader reads data for every record of a set whose table reads: each
// of them must have some, or every later value would shift.
static BOOL lee_datos_de_todos(const cota_ganchos_t *t) { return t != NULL && t->lee_datos != NULL ? CIERTO : FALSO; }

static BOOL conjunto_completo(const cota_segs_t *s, const cota_puntos_t *p, const char *que)
{
    char texto[96];
    if (lee_datos_de_todos(s->pfunc))
        for (uint16_t i = 0; i < s->numero; i++)
            if (s->lista[i].datos == NULL) {
                snprintf(texto, sizeof texto, "segmento %u de %s sin datos", (unsigned)i, que);
                ASERTO_TEXTO(FALSO, texto);
                return FALSO;
            }
    if (lee_datos_de_todos(p->pfunc))
        for (uint16_t i = 0; i < p->numero; i++)
            if (p->lista[i].datos == NULL) {
                snprintf(texto, sizeof texto, "punto %u de %s sin datos", (unsigned)i, que);
                ASERTO_TEXTO(FALSO, texto);
                return FALSO;
            }
    return CIERTO;
}

static BOOL geometria_completa(const geo_t *g)
{
    if (lee_datos_de_todos(g->pfunc) && g->pdatos == NULL) {
        ASERTO_TEXTO(FALSO, "geometr\xA1" "a sin datos");
        return FALSO;
    }
    if (!conjunto_completo(&g->SegBase, &g->PunBase, "la base")) return FALSO;
    for (uint16_t i = 0; i < g->numAsoc; i++) {
        char que[32];
        snprintf(que, sizeof que, "el conjunto %u", (unsigned)i);
        if (!conjunto_completo(&g->SegAsoc[i], &g->PunAsoc[i], que)) return FALSO;
    }
    return CIERTO;
}

void cota_graba_geo(const geo_t *g, FILE *f)
{
    if (!geometria_completa(g)) vio_error_escritura(f);   // nothing written
    const uint16_t N = g->numAsoc;
    bin_graba_ushort(N, f);
    graba_conjunto(&g->SegBase, &g->PunBase, N, f);
    for (uint16_t i = 0; i < N; i++) {
        const cota_puntos_t *p = &g->PunAsoc[i];
        bin_graba_ushort((uint16_t)(p->ultimoNivel - p->primerNivel + 1), f);
        graba_conjunto(&g->SegAsoc[i], p, N, f);
    }
    if (g->pfunc == NULL) ASERTO(g->pdatos == NULL);
    graba_datos(g->pfunc, g->pdatos, f);
}

/* ---------------------------------------------------------------- reading */

static cota_ref_t lee_ref(FILE *f)
{
    cota_ref_t r;
    r.ind = bin_lee_ushort(f);
    r.base = bin_lee_bool(f);
    return r;
}

// Flags of an element: N of them on a base element, none elsewhere.
static BOOL *lee_flags(BOOL de_base, uint16_t N, FILE *f)
{
    const uint16_t k = bin_lee_ushort(f);
    if (k != (de_base ? N : 0)) vio_error_lectura(f);
    if (k == 0) return NULL;
    rest_exige(f, k);
    BOOL *v = (BOOL *)mem_calloc(k, sizeof(BOOL));
    for (uint16_t i = 0; i < k; i++) v[i] = bin_lee_bool(f);
    return v;
}

static void *lee_datos(const cota_ganchos_t *g, FILE *f, uint16_t version)
{
    void *d = NULL;
    if (g != NULL && g->lee_datos != NULL) cfunc_lee_datos(g, &d, f, version);
    return d;
}

// A reference read in set s names a point of the file: the null one where
// allowed, else a point of s or, from an associated set, of the base set.
static BOOL ref_valida(cota_ref_t r, BOOL nula, const cota_puntos_t *s, uint16_t numero)
{
    if (r.ind == USHRT_MAX) return nula && r.base ? CIERTO : FALSO;
    if (s->PunBase == NULL) return r.base && r.ind < numero ? CIERTO : FALSO;
    return r.base ? (r.ind < s->PunBase->numero ? CIERTO : FALSO) : (r.ind < numero ? CIERTO : FALSO);
}

static void lee_lista(cota_puntos_t *p, uint16_t P, BOOL de_base, uint16_t N, FILE *f, uint16_t version);

static void lee_conjunto(cota_segs_t *s, cota_puntos_t *p, uint16_t N, FILE *f, uint16_t version)
{
    const BOOL de_base = p->PunBase == NULL ? CIERTO : FALSO;
    const uint16_t S = bin_lee_ushort(f);
    if (S > 0) {
        ASERTO(s->lista == NULL);
        if (s->pfunc == NULL) vio_error_lectura(f);   // segments where the owner keeps none: damaged
        rest_exige(f, (uint64_t)S * BYTES_MIN_SEGMENTO);
        s->lista = (cota_seg_t *)mem_calloc(S, sizeof(cota_seg_t));
        for (uint16_t i = 0; i < S; i++) {
            cota_seg_t *sg = &s->lista[i];
            sg->origen = lee_ref(f);
            sg->extremo = lee_ref(f);
            s->numero = (uint16_t)(i + 1);   // owned by the set before anything else is read
            sg->datos = lee_datos(s->pfunc, f, version);
            sg->asoc = lee_flags(de_base, N, f);
        }
    }
    s->puntos = p;

    const uint16_t P = bin_lee_ushort(f);
    if (P > 0) lee_lista(p, P, de_base, N, f, version);
    for (uint16_t i = 0; i < s->numero; i++) {
        const cota_seg_t *sg = &s->lista[i];
        if (!ref_valida(sg->origen, FALSO, p, P) || !ref_valida(sg->extremo, FALSO, p, P) ||
            cota_mismo_punto(sg->origen, sg->extremo))
            vio_error_lectura(f);
    }
}

static void lee_lista(cota_puntos_t *p, uint16_t P, BOOL de_base, uint16_t N, FILE *f, uint16_t version)
{
    if (bin_lee_ushort(f) != P) vio_error_lectura(f);
    rest_exige(f, (uint64_t)P * BYTES_MIN_PUNTO);
    p->lista = (cota_punto_t *)mem_calloc(P, sizeof(cota_punto_t));
    for (uint16_t i = 0; i < P; i++) {
        cota_punto_t *q = &p->lista[i];
        q->tipo = bin_lee_ushort(f);
        p->numero = (uint16_t)(i + 1);
        BOOL bien = CIERTO;
        switch (q->tipo) {
        case COTA_COORD:
            q->coord.puntox = lee_ref(f);
            q->coord.puntoy = lee_ref(f);
            q->coord.incrx = bin_lee_double(f);
            q->coord.incry = bin_lee_double(f);
            bien = ref_valida(q->coord.puntox, CIERTO, p, P) && ref_valida(q->coord.puntoy, CIERTO, p, P);
            break;
        case COTA_ALIN:
            q->alin.punto1 = lee_ref(f);
            q->alin.punto2 = lee_ref(f);
            q->alin.incr = bin_lee_double(f);
            bien = ref_valida(q->alin.punto1, FALSO, p, P) && ref_valida(q->alin.punto2, FALSO, p, P) &&
                   !cota_mismo_punto(q->alin.punto1, q->alin.punto2);
            break;
        case COTA_HORVER:
            q->horver.punto = lee_ref(f);
            q->horver.incr = bin_lee_double(f);
            q->horver.HoV = bin_lee_char(f);
            bien = ref_valida(q->horver.punto, CIERTO, p, P) && (q->horver.HoV == 'H' || q->horver.HoV == 'V');
            break;
        default: bien = FALSO; break;
        }
        if (!bien) vio_error_lectura(f);
        q->datos = lee_datos(p->pfunc, f, version);
        q->asoc = lee_flags(de_base, N, f);
    }
}

void cota_lee_geo(geo_t *g, FILE *f, uint16_t version)
{
    ASERTO(g->PunAsoc == NULL);
    ASERTO(g->SegAsoc == NULL);
    const uint16_t N = bin_lee_ushort(f);
    lee_conjunto(&g->SegBase, &g->PunBase, N, f, version);
    for (uint16_t i = 0; i < N; i++) {
        const uint16_t niveles = bin_lee_ushort(f);
        if (niveles == 0 || (uint32_t)g->numNiveles + niveles > 0xFFFF) vio_error_lectura(f);
        cota_inserta_asoc(i, niveles, g, 0);
        lee_conjunto(&g->SegAsoc[i], &g->PunAsoc[i], N, f, version);
    }
    // References may not come back to where they started.
    if (!cota_refs_sin_ciclo(&g->PunBase)) vio_error_lectura(f);
    for (uint16_t i = 0; i < N; i++)
        if (!cota_refs_sin_ciclo(&g->PunAsoc[i])) vio_error_lectura(f);
    // The geometry's data are made at its creation and read into.
    if (g->pfunc != NULL && g->pfunc->lee_datos != NULL) cfunc_lee_datos(g->pfunc, &g->pdatos, f, version);
}
