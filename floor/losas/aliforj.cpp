// aliforj.cpp - floor alignments and joist alignments (aliforj.h).
#define MODULO_FUENTE "aliforj (LOSAS)"

#include "aliforj.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

#include "defmath.h"
#include "escalas.h"
#include "fila.h"
#include "nudos.h"
#include "recintos.h"
#include "redondo.h"
#include "veassert.h"
#include "velkrest.h"
#include "velkbin.h"
#include "velkmath.h"
#include "velkspy.h"
#include "vobjdib.h"

// The text is fixed, so the message is the same whatever the argument is called.
#define COMPRUEBA(a) ASERTO_TEXTO((a) != NULL, "(ali_forj) != NULL")
#define COMPRUEBA_EL(a, nel) ASERTO_TEXTO((nel) < (a)->num_elementos, "nel < ali_forj->num_elementos")
// An alignment of n elements has n + 1 nodes, so a node position may equal num_elementos where an
// element position may not.
#define COMPRUEBA_NUDO(a, neb) ASERTO_TEXTO((neb) < (a)->num_elementos + 1, "neb < ali_forj->num_elementos + 1")

// Bytes of the stored forms, for the checks against what the file holds.
#define BYTES_ELEMENTO 17      // uint32, bool, uint32, double
#define BYTES_NUDO 16
#define BYTES_BARRA 43

// The zero fill matters: alivta_crea relies on it for its NULL pointers, and crea_arrays for
// elements that hold 0 until they are given a value.
static void *nuevo_bloque(size_t n, size_t tam)
{
    void *p = mem_malloc(n * tam);
    memset(p, 0, n * tam);
    return p;
}

// Halves go away from zero on both sides: 2.5 gives 3 and -2.5 gives -3, where floor(v + 0.5)
// alone would give -2.
static long redondea(double v) { return v >= 0.0 ? (long)std::floor(v + 0.5) : -(long)std::floor(-v + 0.5); }

// A computed length in whole centimetres narrowed to its field.
static uint16_t longitud_campo(long cm)
{
    // A plain cast would wrap: 70000 cm would be stored as 4464. Out-of-range values go to the
    // nearest limit instead, after a notice.
    if (cm < 0 || cm > USHRT_MAX) {
        aviso_interno("Longitud de barra %ld cm fuera de 0..65535: se limita", FALSO, cm);
        return cm < 0 ? 0 : (uint16_t)USHRT_MAX;
    }
    return (uint16_t)cm;
}

static BOOL lee_izquierda_a_derecha(const ali_forj_t *a)
{
    // The answer is all that is wanted; the direction returned in c and s is dropped. Callers use
    // it to decide whether the stored start of a bar is its left or its right end.
    double c, s;
    return vplan_orientacion_correcta_para_texto(a->cose, a->seno, &c, &s) != 0;
}

/* ---------------------------------------------------------------- life cycle */

void aliforj_inicia(ali_forj_t *a)
{
    COMPRUEBA(a);
    // Nothing is freed, so this is for fresh memory; a record in use goes through aliforj_libera
    // first.
    memset(a, 0, sizeof *a);
    // DBL_MAX marks points not yet given, since 0,0 is a valid place on the plan.
    a->origen = a->extremo = a->borde_origen = a->borde_extremo = punto_t{DBL_MAX, DBL_MAX};
}

// Sets the geometry and derives the direction from it; elements and bars are left as they are.
void aliforj_asigna(int32_t tipo, const punto_t *o, const punto_t *e, const punto_t *bo, const punto_t *be, double v1,
                    double v2, ali_forj_t *a)
{
    COMPRUEBA(a);
    a->tipo_elementos = tipo;
    a->origen = *o, a->extremo = *e, a->borde_origen = *bo, a->borde_extremo = *be;
    a->valor1_m = v1, a->valor2_m = v2;
    double l = 0.0;
    // The length l is not kept. The direction runs from origen to extremo, so exchanging the two
    // points turns the signs of cose and seno.
    mt_parametros_segmento(o->x, o->y, e->x, e->y, &l, &a->cose, &a->seno, MODULO_FUENTE, __LINE__);
    double c, s;
    // An alignment is expected to run in the direction in which text reads; nothing here turns one
    // that does not.
    ASERTO_TEXTO(vplan_orientacion_correcta_para_texto(a->cose, a->seno, &c, &s),
                 "vplan_orientacion_correcta_para_texto(cose, seno, &cose, &seno)");
}

static bool sin_arrays(const ali_forj_t *a)
{
    // All seven blocks are created and freed together. This test guards the places that would
    // otherwise overwrite a pointer still holding memory.
    return a->indices_elementos_calculo == NULL && a->sentido_correcto == NULL &&
           a->indices_elementos_calculo_globales == NULL && a->longitud_elementos_m == NULL &&
           a->longitud_entrebarras_m == NULL && a->eje_entrebarras_m == NULL && a->indices_panyos == NULL;
}

static void crea_arrays(uint16_t n, ali_forj_t *a)
{
    a->num_elementos = n;
    a->indices_elementos_calculo = (uint32_t *)nuevo_bloque(n, sizeof(uint32_t));
    a->sentido_correcto = (BOOL *)nuevo_bloque(n, sizeof(BOOL));
    a->indices_elementos_calculo_globales = (uint32_t *)nuevo_bloque(n, sizeof(uint32_t));
    a->longitud_elementos_m = (double *)nuevo_bloque(n, sizeof(double));
    // The spaces between elements belong to nodes, so these two blocks have one entry more: 3
    // elements have 4 nodes. Entry 0 is before the first element and entry n after the last.
    a->longitud_entrebarras_m = (double *)nuevo_bloque(n + 1u, sizeof(double));
    a->eje_entrebarras_m = (double *)nuevo_bloque(n + 1u, sizeof(double));
    a->indices_panyos = (int16_t *)nuevo_bloque(n, sizeof(int16_t));
}

array_t *aliforj_crea_elementos(uint16_t num, ali_forj_t *a)
{
    COMPRUEBA(a);
    ASERTO_TEXTO(a->num_elementos == 0, "ali_forj->num_elementos == 0");
    ASERTO(sin_arrays(a) && a->armado_negativos == NULL);
    // An alignment that already has elements or a row of bars is left alone and its present row,
    // possibly NULL, is returned. A caller that needs new blocks must clear both first.
    if (a->num_elementos != 0 || !sin_arrays(a) || a->armado_negativos != NULL) return a->armado_negativos;
    crea_arrays(num, a);
    a->armado_negativos = arr_Crear(0, elem_PUNTERO, 0);
    return a->armado_negativos;
}

static void libera_barras(array_t *barras)
{
    // The row owns its bars, so each one is freed along with it; NULL is accepted.
    if (barras != NULL) arr_DestruirPunteros(barras, [](void *b) { bararmfo_libera((barra_arm_t *)b); });
}

// Gives bararmfo_copia the signature arr_CopiarPunteros calls.
static void *copia_barra(void *b) { return bararmfo_copia((const barra_arm_t *)b); }

// Deep copy: afterwards the two records share no memory. The destination must have been
// initialised and must hold no elements; bars it holds are freed.
void aliforj_copia(ali_forj_t *d, const ali_forj_t *o)
{
    ASERTO_TEXTO(o != NULL, "(ali_forj_origen) != NULL");
    ASERTO_TEXTO(d != NULL, "(ali_forj_destino) != NULL");
    if (o == NULL || d == NULL) return;
    aliforj_asigna(o->tipo_elementos, &o->origen, &o->extremo, &o->borde_origen, &o->borde_extremo, o->valor1_m,
                   o->valor2_m, d);
    ASERTO_TEXTO(SON_IGUALES(o->cose, d->cose), "SON_IGUALES(ali_forj_origen->cose, ali_forj_destino->cose)");
    ASERTO_TEXTO(SON_IGUALES(o->seno, d->seno), "SON_IGUALES(ali_forj_origen->seno, ali_forj_destino->seno)");
    // aliforj_asigna has just worked these out again from the points. The source's own values
    // replace them, so that the copy matches to the last bit.
    d->cose = o->cose, d->seno = o->seno;
    ASERTO_TEXTO(d->num_elementos == 0, "ali_forj_destino->num_elementos == 0");
    // At this point the geometry is already the source's; only elements, first node and bars stay
    // as they were.
    if (d->num_elementos != 0) return;
    const uint16_t n = o->num_elementos;
    if (n > 0) {
        // Needed before aliforj_crea_elementos, which creates nothing while a row of bars exists:
        // the blocks would stay NULL and the memcpy calls below would write through them.
        libera_barras(d->armado_negativos);
        d->armado_negativos = NULL;
        aliforj_crea_elementos(n, d);
        memcpy(d->indices_elementos_calculo, o->indices_elementos_calculo, n * sizeof(uint32_t));
        memcpy(d->sentido_correcto, o->sentido_correcto, n * sizeof(BOOL));
        memcpy(d->indices_elementos_calculo_globales, o->indices_elementos_calculo_globales, n * sizeof(uint32_t));
        memcpy(d->longitud_elementos_m, o->longitud_elementos_m, n * sizeof(double));
        memcpy(d->longitud_entrebarras_m, o->longitud_entrebarras_m, (n + 1u) * sizeof(double));
        memcpy(d->eje_entrebarras_m, o->eje_entrebarras_m, (n + 1u) * sizeof(double));
        memcpy(d->indices_panyos, o->indices_panyos, n * sizeof(int16_t));
    }
    d->indice_primer_nudo = o->indice_primer_nudo;
    // Frees the empty row that aliforj_crea_elementos made, or the destination's old one when the
    // source has no elements.
    libera_barras(d->armado_negativos);
    // A NULL row stays NULL and does not become an empty one; the stored form tells the two apart.
    d->armado_negativos = o->armado_negativos != NULL ? arr_CopiarPunteros(o->armado_negativos, copia_barra) : NULL;
}

static void libera_arrays(ali_forj_t *a)
{
    mem_free(a->indices_elementos_calculo);
    mem_free(a->sentido_correcto);
    mem_free(a->indices_elementos_calculo_globales);
    mem_free(a->longitud_elementos_m);
    mem_free(a->longitud_entrebarras_m);
    mem_free(a->eje_entrebarras_m);
    mem_free(a->indices_panyos);
    // Back to NULL, so that sin_arrays holds again and the record can take new elements.
    a->indices_elementos_calculo = a->indices_elementos_calculo_globales = NULL;
    a->sentido_correcto = NULL;
    a->longitud_elementos_m = a->longitud_entrebarras_m = a->eje_entrebarras_m = NULL;
    a->indices_panyos = NULL;
}

// Frees what the record holds, not the record itself, which may be a member of a larger one. The
// geometry stays, and a second call finds nothing left to free.
void aliforj_libera(ali_forj_t *a)
{
    COMPRUEBA(a);
    if (a == NULL) return;
    if (a->num_elementos > 0)
        libera_arrays(a);
    else
        ASERTO(sin_arrays(a));
    a->num_elementos = 0;
    libera_barras(a->armado_negativos);
    a->armado_negativos = NULL;
}

/* ---------------------------------------------------------------- stored form */

// The file holds fewer than n bytes after its position (a stream that
// cannot tell lets the reads find the end).
static bool falta(FILE *f, double n)
{
    const int64_t r = rest_bytes_restantes(f);
    return r >= 0 && (double)r < n;
}

// One routine for both directions keeps the order x, y the same in writing and reading.
static void bin_punto(punto_t *p, FILE *f, BOOL grabar)
{
    bin_double(&p->x, f, grabar);
    bin_double(&p->y, f, grabar);
}

// The order and widths here must match lee field by field; a change in one needs the same in the
// other and, for files already written, a new version.
static void graba(ali_forj_t *a, FILE *f, BOOL con_version)
{
    if (con_version) bin_graba_ushort(ALIFORJ_VERSION, f);
    bin_graba_ushort((uint16_t)a->tipo_elementos, f);
    for (punto_t *p : {&a->origen, &a->extremo, &a->borde_origen, &a->borde_extremo}) bin_punto(p, f, CIERTO);
    // The direction is stored rather than derived again on reading, so it comes back exactly as it
    // was.
    for (double v : {a->valor1_m, a->valor2_m, a->cose, a->seno}) bin_graba_double(v, f);
    bin_graba_ushort(a->num_elementos, f);
    bin_graba_ulong(a->indice_primer_nudo, f);
    for (uint16_t i = 0; i < a->num_elementos; i++) {
        bin_graba_ulong(a->indices_elementos_calculo[i], f);
        bin_graba_bool(a->sentido_correcto[i] ? CIERTO : FALSO, f);
        bin_graba_ulong(a->indices_elementos_calculo_globales[i], f);
        bin_graba_double(a->longitud_elementos_m[i], f);
        // The panel indices are part of the versioned form only, so an element takes 19 bytes
        // there and 17 without a version.
        if (con_version) bin_graba_short(a->indices_panyos[i], f);
    }
    // A 32-bit counter, because with 65535 elements a uint16_t could never exceed num_elementos
    // and the loop would not end. An alignment without elements writes no nodes, although n + 1
    // would give one.
    for (uint32_t i = 0; a->num_elementos > 0 && i <= a->num_elementos; i++) {
        bin_graba_double(a->longitud_entrebarras_m[i], f);
        bin_graba_double(a->eje_entrebarras_m[i], f);
    }
    if (!con_version) return;   // the unversioned form carries no bars
    const uint32_t nb = a->armado_negativos != NULL ? arr_GetNumElementos(a->armado_negativos) : 0;
    // The flag tells a missing row from an empty one: FALSO ends the record, CIERTO is followed by
    // a count that may be 0.
    bin_graba_bool(a->armado_negativos != NULL ? CIERTO : FALSO, f);
    if (a->armado_negativos == NULL) return;
    bin_graba_ulong(nb, f);
    for (uint32_t i = 0; i < nb; i++) bararmfo_binario((barra_arm_t *)arr_GetPuntero(a->armado_negativos, i), f, CIERTO);
}

// Reads into t, an empty record; FALSO after the report of a damaged one
// (t keeps what was read, for the caller to free).
static BOOL lee(ali_forj_t *t, FILE *f, BOOL con_version)
{
    // Stays 0 for the unversioned form, so the tests on version below skip the panel indices and
    // the bars, just as graba does.
    uint16_t version = 0;
    if (con_version) {
        if (falta(f, 2)) return FALSO;
        version = bin_lee_ushort(f);
        if (version > ALIFORJ_VERSION) return FALSO;   // newer than this program
    }
    // The fixed part: kind 2, four points 64, four doubles 32, number of elements 2 and first node
    // 4, in all 104 bytes.
    if (falta(f, 2 + 4 * 16 + 4 * 8 + 2 + 4)) return FALSO;
    t->tipo_elementos = bin_lee_ushort(f);
    for (punto_t *p : {&t->origen, &t->extremo, &t->borde_origen, &t->borde_extremo}) bin_punto(p, f, FALSO);
    for (double *v : {&t->valor1_m, &t->valor2_m, &t->cose, &t->seno}) *v = bin_lee_double(f);
    const uint16_t n = bin_lee_ushort(f);
    t->indice_primer_nudo = bin_lee_ulong(f);
    const long por_elemento = BYTES_ELEMENTO + (version >= 4 ? 2 : 0);
    // Checked before any block is created, so a damaged count costs no memory. In version 4, three
    // elements need 3 x 19 + 4 x 16 = 121 bytes.
    if (n > 0 && falta(f, (double)n * por_elemento + (n + 1.0) * BYTES_NUDO)) return FALSO;
    if (n > 0) {
        crea_arrays(n, t);
        for (uint16_t i = 0; i < n; i++) {
            t->indices_elementos_calculo[i] = bin_lee_ulong(f);
            t->sentido_correcto[i] = bin_lee_bool(f);
            t->indices_elementos_calculo_globales[i] = bin_lee_ulong(f);
            t->longitud_elementos_m[i] = bin_lee_double(f);
            // Older forms have no panel indices; 0 stands for none, the value
            // aliforj_panyos_de_nudos also gives when it has nothing to look up.
            t->indices_panyos[i] = version >= 4 ? bin_lee_short(f) : 0;
        }
        for (uint32_t i = 0; i <= n; i++) {
            t->longitud_entrebarras_m[i] = bin_lee_double(f);
            t->eje_entrebarras_m[i] = bin_lee_double(f);
        }
    }
    if (version < 3) return CIERTO;   // no bars before version 3
    if (falta(f, 1)) return FALSO;
    if (!bin_lee_bool(f)) return CIERTO;
    if (falta(f, 4)) return FALSO;
    const uint32_t nb = bin_lee_ulong(f);
    // The product is taken in double, since a 32-bit count times the size of a bar may not fit in
    // 32 bits.
    if (falta(f, (double)nb * BYTES_BARRA)) return FALSO;
    t->armado_negativos = arr_Crear(0, elem_PUNTERO, 0);
    // The row takes over each bar as it is read, so freeing t after a failure frees them too.
    for (uint32_t i = 0; i < nb; i++) arr_AnyadirPuntero(t->armado_negativos, bararmfo_lee(f));
    return CIERTO;
}

BOOL aliforj_binario(ali_forj_t *a, FILE *f, BOOL grabar, BOOL con_version)
{
    COMPRUEBA(a);
    ASERTO_PUNTERO(f);
    if (a == NULL || f == NULL) return FALSO;
    if (grabar) {
        graba(a, f, con_version);
        return CIERTO;
    }
    // Reading replaces the whole record, so one with elements or bars is refused. An empty row of
    // bars is accepted, which is what a new alignment may have.
    if (a->num_elementos != 0 || !sin_arrays(a) ||
        (a->armado_negativos != NULL && arr_GetNumElementos(a->armado_negativos) > 0)) {
        aviso_interno("Lectura de una alineaci\xA2n de forjado que ya tiene elementos o barras", FALSO);
        return FALSO;
    }
    // The file is read into a record apart, so that a damaged one leaves the caller's untouched.
    ali_forj_t t;
    aliforj_inicia(&t);
    if (!lee(&t, f, con_version)) {
        aliforj_libera(&t);
        return FALSO;
    }
    // Only an empty row can be left here. It is freed now because the assignment overwrites its
    // pointer; the blocks of t pass to the caller's record, and t must not be freed.
    libera_barras(a->armado_negativos);
    *a = t;
    return CIERTO;
}

/* ---------------------------------------------------------------- fields */

uint16_t aliforj_num_elementos(const ali_forj_t *a)
{
    COMPRUEBA(a);
    return a->num_elementos;
}
uint32_t aliforj_indice_elemento_calculo(uint16_t nel, const ali_forj_t *a, BOOL *sentido)
{
    COMPRUEBA(a);
    COMPRUEBA_EL(a, nel);
    // Out of range gives 0 and leaves *sentido as it was. As 0 may also be a stored index, callers
    // should check nel against aliforj_num_elementos.
    if (nel >= a->num_elementos) return 0;
    if (sentido != NULL) *sentido = a->sentido_correcto[nel];
    return a->indices_elementos_calculo[nel];
}
uint32_t aliforj_indice_elemento_calculo_global(uint16_t nel, const ali_forj_t *a)
{
    COMPRUEBA(a);
    COMPRUEBA_EL(a, nel);
    return nel < a->num_elementos ? a->indices_elementos_calculo_globales[nel] : 0;
}
double aliforj_longitud_elemento_m(uint16_t nel, const ali_forj_t *a)
{
    COMPRUEBA(a);
    COMPRUEBA_EL(a, nel);
    return nel < a->num_elementos ? a->longitud_elementos_m[nel] : 0.0;
}
void aliforj_entrebarras(uint16_t neb, const ali_forj_t *a, double *l, double *eje)
{
    COMPRUEBA(a);
    COMPRUEBA_NUDO(a, neb);
    // Here neb counts nodes, 0 to num_elementos inclusive. Outside that range the outputs are not
    // written, so callers should give them a value first.
    if (a->num_elementos == 0 || neb > a->num_elementos) return;
    if (l != NULL) *l = a->longitud_entrebarras_m[neb];
    if (eje != NULL) *eje = a->eje_entrebarras_m[neb];
}
void aliforj_coseno_seno(const ali_forj_t *a, double *c, double *s)
{
    COMPRUEBA(a);
    ASERTO_TEXTO(c != NULL, "(cose) != NULL");
    ASERTO_TEXTO(s != NULL, "(seno) != NULL");
    if (c != NULL) *c = a->cose;
    if (s != NULL) *s = a->seno;
}
void aliforj_origen_extremo(const ali_forj_t *a, const punto_t **o, const punto_t **e)
{
    COMPRUEBA(a);
    ASERTO_TEXTO(o != NULL, "(origen) != NULL");
    ASERTO_TEXTO(e != NULL, "(extremo) != NULL");
    // These are addresses inside the record, not copies: they last as long as it does and show
    // later changes made by aliforj_asigna.
    if (o != NULL) *o = &a->origen;
    if (e != NULL) *e = &a->extremo;
}
double aliforj_abscisa_punto(const punto_t *p, const ali_forj_t *a)
{
    // The projection on the alignment plus origen.x, so on a horizontal one abscissas are plan x
    // values. With origen 2,1 and direction 0.6,0.8, the point 5,5 gives 2 + 3 x 0.6 + 4 x 0.8 =
    // 7. Bar ends and node axes use this same scale, in metres.
    return a->origen.x + (p->x - a->origen.x) * a->cose + (p->y - a->origen.y) * a->seno;
}
void aliforj_abscisas(const ali_forj_t *a, double *xbo, double *xbe, double *xo, double *xe)
{
    COMPRUEBA(a);
    // Each output may be NULL; callers ask for just the abscissas they need.
    if (xbo != NULL) *xbo = aliforj_abscisa_punto(&a->borde_origen, a);
    if (xbe != NULL) *xbe = aliforj_abscisa_punto(&a->borde_extremo, a);
    if (xo != NULL) *xo = aliforj_abscisa_punto(&a->origen, a);
    if (xe != NULL) *xe = aliforj_abscisa_punto(&a->extremo, a);
}
array_t *aliforj_armado_negativos(const ali_forj_t *a)
{
    COMPRUEBA(a);
    // The row still belongs to the alignment and may be NULL.
    return a->armado_negativos;
}

/* ---------------------------------------------------------------- bars */

static uint32_t posicion_barra(const barra_arm_t *b, const ali_forj_t *a)
{
    // Bars are told apart by address, not by content: an equal copy is not found. UINT32_MAX
    // stands for not found, also when there is no row.
    const uint32_t n = a->armado_negativos != NULL ? arr_GetNumElementos(a->armado_negativos) : 0;
    for (uint32_t i = 0; i < n; i++)
        if (arr_GetPuntero(a->armado_negativos, i) == b) return i;
    return UINT32_MAX;
}

void aliforj_inserta_barra_ordenada(barra_arm_t *b, ali_forj_t *a)
{
    COMPRUEBA(a);
    ASERTO_TEXTO(a->armado_negativos != NULL, "ali_forj->armado_negativos != NULL");
    // Without a row the bar is not taken and stays the caller's; otherwise the alignment owns it
    // from here on.
    if (a->armado_negativos == NULL) return;
    // The first bar starting beyond it, by halving: the array stays sorted.
    uint32_t lo = 0, hi = arr_GetNumElementos(a->armado_negativos);
    while (lo < hi) {
        // The strict comparison puts a bar after those that start at the same place. With starts
        // 1, 3, 3, 6 and a new 3: m = 2 moves lo to 3, m = 3 moves hi to 3, and it goes in at 3,
        // before the 6.
        const uint32_t m = lo + (hi - lo) / 2;
        if (((const barra_arm_t *)arr_GetPuntero(a->armado_negativos, m))->x_origen > b->x_origen)
            hi = m;
        else
            lo = m + 1;
    }
    if (lo == arr_GetNumElementos(a->armado_negativos))
        arr_AnyadirPuntero(a->armado_negativos, b);
    else
        arr_InsertarPuntero(a->armado_negativos, lo, b);
}

// The place comes from the existing bar, not from x_origen. The caller must see that the new start
// fits there, because aliforj_inserta_barra_ordenada relies on the order.
void aliforj_inserta_barra_tras(barra_arm_t *nueva, const barra_arm_t *existente, ali_forj_t *a)
{
    COMPRUEBA(a);
    const uint32_t pos = posicion_barra(existente, a);
    ASERTO_TEXTO(pos != UINT32_MAX, "pos != ULONG_MAX");
    // If the reference bar is not in this alignment, the new one is not inserted and remains the
    // caller's.
    if (pos == UINT32_MAX) return;
    if (pos + 1 == arr_GetNumElementos(a->armado_negativos))
        arr_AnyadirPuntero(a->armado_negativos, nueva);
    else
        arr_InsertarPuntero(a->armado_negativos, pos + 1, nueva);
}

void aliforj_borra_barra(barra_arm_t *b, ali_forj_t *a)
{
    COMPRUEBA(a);
    const uint32_t pos = posicion_barra(b, a);
    ASERTO_TEXTO(pos != UINT32_MAX, "pos != ULONG_MAX");
    if (pos == UINT32_MAX) return;
    // The slot goes first, then the bar, so the row never holds a freed address. A bar that is not
    // in this alignment is not freed; after success b must not be used again.
    arr_BorrarPuntero(a->armado_negativos, pos);
    bararmfo_libera(b);
}

// Bars store their lengths along the alignment, from origen to extremo, while callers see them as
// left and right on the drawing. When the alignment reads the other way the two sides are
// exchanged, hooks included.
void aliforj_longitudes_barra(const barra_arm_t *b, const ali_forj_t *a, uint16_t *izq, uint16_t *der,
                              uint16_t *pat_izq, uint16_t *pat_der, double *central)
{
    COMPRUEBA(a);
    uint16_t li, ld, pi, pd;
    bararmfo_longitudes(&li, &ld, &pi, &pd, b);
    const BOOL directo = lee_izquierda_a_derecha(a);
    if (izq != NULL) *izq = directo ? li : ld;
    if (der != NULL) *der = directo ? ld : li;
    if (pat_izq != NULL) *pat_izq = directo ? pi : pd;
    if (pat_der != NULL) *pat_der = directo ? pd : pi;
    if (central != NULL) {
        // The middle part is what the total leaves after both sides and hooks. Lengths are rounded
        // to whole centimetres, so a rest under 2 cm either way counts as none: 300 - 140 - 159
        // leaves 1 and gives 0. It needs no exchange, being the same from both ends.
        double c = (double)bararmfo_longitud_total_cm(b, FALSO) - li - ld - pi - pd;
        *central = std::fabs(c) < 2.0 ? 0.0 : c;
    }
}

void aliforj_comprueba_longitud_barra(const barra_arm_t *b, const ali_forj_t *a)
{
    COMPRUEBA(a);
    // Bars with a hook at either end are not checked.
    if (b->patilla_izq != 0 || b->patilla_der != 0) return;
    uint16_t izq, der;
    double central;
    aliforj_longitudes_barra(b, a, &izq, &der, NULL, NULL, &central);
    // The total asked with CIERTO must reach at least the sum of the parts, whose middle came from
    // the total asked with FALSO.
    const double incremento = (double)bararmfo_longitud_total_cm(b, CIERTO) - central - izq - der;
    ASERTO_TEXTO(incremento >= 0, "incremento >= 0");
}

// Takes left and right as seen on the drawing, the reverse of aliforj_longitudes_barra, and moves
// the free ends to suit the new lengths.
void aliforj_cambia_longitudes_barra(uint16_t izq, uint16_t der, uint16_t pat_izq, uint16_t pat_der,
                                     const ali_forj_t *a, barra_arm_t *b, BOOL cambiar_patillas, double x_min,
                                     double x_max)
{
    COMPRUEBA(a);
    uint16_t li, ld, pi, pd;
    bararmfo_longitudes(&li, &ld, &pi, &pd, b);
    const BOOL directo = lee_izquierda_a_derecha(a);
    // From here on everything is in the bar's own order. Unless cambiar_patillas is set, the hooks
    // keep their values and the two hook arguments are ignored.
    uint16_t nli = directo ? izq : der, nld = directo ? der : izq, npi = pi, npd = pd;
    if (cambiar_patillas) npi = directo ? pat_izq : pat_der, npd = directo ? pat_der : pat_izq;
    double xo = b->x_origen, xe = b->x_extremo;
    // An end moves by the change in its length, in metres: from 100 to 150 cm the start goes back
    // 0.50 m. An end that had a hook before the change stays where it is.
    if (pi == 0) xo += ((double)li - nli) / 100.0;
    if (pd == 0) xe -= ((double)ld - nld) / 100.0;
    // Each end is held to the limit on its own side.
    if (xo < x_min) xo = x_min;
    if (xe > x_max) xe = x_max;
    bararmfo_asigna_longitudes(nli, nld, npi, npd, b);
    bararmfo_asigna_abscisas(xo, xe, b);
    aliforj_comprueba_longitud_barra(b, a);
}

// The node axes walked by the bar entry: entry i of eje_entrebarras_m,
// except at a slab edge, where the axis is the element's end.
static void comprueba_eje(uint16_t i, double eje, const ali_forj_t *a, const apnudo_t *apoyos)
{
    // The supports are optional; without them there is nothing to compare. This function checks
    // and changes nothing.
    if (apoyos == NULL) return;
    double x;
    if (i == 0 || i == a->num_elementos)
        x = aliforj_abscisa_punto(&apoyos[i].punto, a);
    else {
        const int8_t tipo = nu_tipo((uint16_t)apoyos[i].indice);
        // For these node types the axis is not the projected node, so there is no value to
        // compare.
        if (tipo == 1 || tipo == 5) return;
        x = alivta_abscisa_nudo((uint16_t)apoyos[i].indice, &a->origen, &a->extremo, a->seno, a->cose);
    }
    ASERTO_TEXTO(SON_IGUALES(eje, x), "SON_IGUALES(eje_act, x_ant)");
}

// Turns a stretch picked along the alignment into a bar tied to nodes. One walk over the node axes
// finds the first node it covers (desde) and the last (hasta); the sides are then measured from
// those axes in whole centimetres and the ends moved to match. At an edge of the alignment the bar
// gets a hook instead of a side length. The new bar belongs to the alignment; NULL means none was
// made.
barra_arm_t *aliforj_crea_barra(double x_origen, double x_extremo, ali_forj_t *a, uint16_t num, uint16_t ind_diam,
                                int32_t patilla, uint16_t indAvt, const apnudo_t *apoyos)
{
    COMPRUEBA(a);
    ASERTO_TEXTO(patilla >= 0 && patilla <= USHRT_MAX, "patilla >= 0 && patilla <= USHRT_MAX");
    if (a == NULL || a->num_elementos == 0 || a->eje_entrebarras_m == NULL) return NULL;
    // The hook is narrowed to its 16-bit field by limiting it: -5 becomes 0 and 70000 becomes
    // 65535.
    const uint16_t pat = patilla < 0 ? 0 : (patilla > USHRT_MAX ? (uint16_t)USHRT_MAX : (uint16_t)patilla);
    const uint16_t n = a->num_elementos;
    double xbo, xbe, x0;
    aliforj_abscisas(a, &xbo, &xbe, &x0, NULL);
    // A pick within 0.05 mm of the edge, or beyond it, counts as reaching it.
    const bool en_borde_origen = x_origen <= xbo + 0.00005;
    const bool en_borde_extremo = x_extremo >= xbe - 0.00005;

    // Wider than the bar's fields, because li is negative while the walk is still before the pick;
    // longitud_campo narrows both at the end.
    long li = 0, ld = 0;
    uint16_t pi = 0, pd = 0;
    int desde = -1, hasta = -1;
    bool pasado = false;     // the walk passed the last node
    // With no node before the first, x_ant is so far away that the "nearer to the node before"
    // test cannot succeed at i = 0, where i - 1 would be -1.
    double s = 0.0, x_ant = -DBL_MAX;
    for (uint16_t i = 0; i <= n; i++) {
        // s is the distance from origen: each node adds its own width here and each element its
        // length at the foot of the loop, so after the last node it is the whole length.
        s += a->longitud_entrebarras_m[i];
        double eje = a->eje_entrebarras_m[i];
        // For a pick that reaches the edge, the face of the element replaces the stored axis. With
        // x0 = 2 and a first width of 0.30, the first eje is 2.30.
        if (i == 0 && en_borde_origen) eje = x0 + s;
        // s already includes the last node's width, so taking it off gives the end of the last
        // element.
        if (i == n && en_borde_extremo) eje = x0 + s - a->longitud_entrebarras_m[n];
        comprueba_eje(i, eje, a, apoyos);
        if (desde < 0) {
            // Negative while the node lies before the pick. The rounding accepts a node up to half
            // a centimetre before it: -0.4 cm gives 0, -0.6 gives -1 and the walk goes on.
            li = redondea((eje - x_origen) * 100.0);
            if (li >= 0) {
                desde = i;
                // The pick ends before the first axis it meets, so it lies between two nodes and
                // must be tied to one of them.
                if (x_extremo < eje - 0.001) {
                    // With axes at 0 and 5, a pick from 1 to 3 is 1 from the first and 2 from the
                    // second: it starts at 0 and both nodes are the first. A pick from 2 to 4.5 is
                    // nearer to the second and is stretched to 5.
                    if (x_origen - x_ant < eje - x_extremo) {   // nearer to the node before
                        x_origen = x_ant, li = 0, desde = hasta = i - 1;
                        break;
                    }
                    x_extremo = eje;
                }
                // The start is moved to agree with the rounded length: axis 5.00 and start 1.234
                // give li = 377 and a start of 1.23.
                x_origen = eje - li / 100.0;
            }
        } else if (eje > x_extremo + 0.001) {
            // The first axis more than 1 mm past the end of the pick; the node before it is the
            // last one covered.
            hasta = i - 1;
            break;
        }
        if (i < n) s += a->longitud_elementos_m[i];
        x_ant = eje;
        // The last node was reached without passing the end of the pick, so it is the last one
        // covered.
        if (i == n) pasado = true, hasta = n;
    }
    if (desde < 0) return NULL;   // the pick starts beyond the last node's axis

    if (pasado && en_borde_extremo) {
        // The bar runs to the end of the alignment: the hook takes the place of the side length,
        // and the end is taken from the accumulated widths.
        pd = pat, ld = 0;
        const double xe = x0 + s;
        double xext;
        aliforj_abscisas(a, NULL, NULL, NULL, &xext);
        ASERTO_TEXTO(SON_IGUALES(xe, xext), "SON_IGUALES(xe, x_ant)");
        x_extremo = xe;
        // With a single node, li has to cover the whole bar up to the edge and not just up to the
        // axis, so it is measured again and the start adjusted.
        if (hasta == desde) {
            li = redondea((x_extremo - x_origen) * 100.0);
            x_origen = x_extremo - li / 100.0;
        }
    } else {
        // hasta has a value by now: once desde is found, the walk either stops with a node or
        // reaches the last one.
        const double eje = a->eje_entrebarras_m[hasta];
        ld = redondea((x_extremo - eje) * 100.0);
        // A bar tied to the first node at the origin edge keeps its unrounded end here, because
        // its length is measured again from x0 below; rounding twice could shift it by a
        // centimetre.
        if (!(hasta == 0 && en_borde_origen)) x_extremo = eje + ld / 100.0;
    }
    if (desde == 0 && en_borde_origen) {
        pi = pat, li = 0, x_origen = x0;
        // With one node at the edge, ld covers the bar from x0: x0 = 2 and an end of 3.504 give
        // 150 cm and an end of 3.50.
        if (hasta == 0) {
            ld = redondea((x_extremo - x0) * 100.0);
            x_extremo = x0 + ld / 100.0;
        }
    }
    barra_arm_t *b = bararmfo_crea(num, ind_diam, longitud_campo(li), longitud_campo(ld), pi, pd, 0, 0,
                                   (uint16_t)desde, (uint16_t)hasta, x_origen, x_extremo, indAvt, 0, FALSO, FALSO,
                                   FALSO);
    // aliforj_inserta_barra_ordenada would drop the bar if there were no row, so one is made
    // first.
    if (a->armado_negativos == NULL) a->armado_negativos = arr_Crear(0, elem_PUNTERO, 0);
    aliforj_inserta_barra_ordenada(b, a);
    aliforj_comprueba_longitud_barra(b, a);
    return b;
}

/* ---------------------------------------------------------------- drawing rows */

double aliforj_paso_dibujo_m(void) { return esc_PixelsAMetros(3.0); }

int aliforj_max_posicion_dibujo(const ali_forj_t *a)
{
    COMPRUEBA(a);
    int m = 0;
    const uint32_t n = a->armado_negativos != NULL ? arr_GetNumElementos(a->armado_negativos) : 0;
    for (uint32_t i = 0; i < n; i++) {
        const barra_arm_t *b = (const barra_arm_t *)arr_GetPuntero(a->armado_negativos, i);
        // A bar takes num consecutive rows from posdib: posdib 2 with 3 bars fills 2, 3 and 4. The
        // result is the highest row in use, 0 when there are no bars.
        const int p = (int)b->posdib + (int)b->num - 1;
        if (p > m) m = p;
    }
    return m;
}

/* ---------------------------------------------------------------- searches */

ali_forj_t *aliforj_dos_mas_cercanas(const punto_t *p, ali_forj_t *out[2], const array_t *alis, double *distancia)
{
    // Both places are cleared first, so with fewer than two alignments the rest are NULL.
    out[0] = out[1] = NULL;
    double d0 = DBL_MAX, d1 = DBL_MAX;
    const uint32_t n = alis != NULL ? arr_GetNumElementos(alis) : 0;
    for (uint32_t i = 0; i < n; i++) {
        ali_forj_t *a = (ali_forj_t *)arr_GetPuntero(alis, i);
        const double d = r_distancia_punto_segmento(p, &a->origen, &a->extremo);
        if (d < d0) {
            // The former nearest moves to second place before it is replaced. For distances 5, 3,
            // 4 the pair ends as 3 and 4. On a tie the earlier alignment keeps the first place.
            out[1] = out[0], d1 = d0;
            out[0] = a, d0 = d;
        } else if (d < d1) {
            out[1] = a, d1 = d;
        }
    }
    if (distancia != NULL) *distancia = d0;
    return out[0];
}

ali_forj_t *alivta_dos_mas_cercanas(const punto_t *p, ali_forj_t *out[2], const array_t *alivtas, double *distancia)
{
    if (alivtas == NULL) {
        out[0] = out[1] = NULL;
        if (distancia != NULL) *distancia = DBL_MAX;
        return NULL;
    }
    // A passing array of addresses, destroyed without its elements: the alignments stay with their
    // owners, so r and out remain valid afterwards.
    array_t *alis = aliforj_array_de_alineaciones(alivtas, NULL);
    ali_forj_t *r = aliforj_dos_mas_cercanas(p, out, alis, distancia);
    arr_DestruirPunteros(alis, NULL);
    return r;
}

barra_arm_t *aliforj_barra_mas_cercana(const punto_t *p, ali_forj_t **ali, const array_t *alis)
{
    // Only bars of the two alignments nearest to the point are examined. *ali is written just when
    // a bar is found, so check the result before using it.
    ali_forj_t *dos[2];
    aliforj_dos_mas_cercanas(p, dos, alis, NULL);
    barra_arm_t *mejor = NULL;
    double m = DBL_MAX;
    const double paso = aliforj_paso_dibujo_m();
    for (ali_forj_t *a : dos) {
        if (a == NULL || a->armado_negativos == NULL) continue;
        const double t = aliforj_abscisa_punto(p, a);
        const double dx = p->x - a->origen.x, dy = p->y - a->origen.y;
        // Rows are stacked on the side that is upward for the reader, so the sign turns when the
        // alignment runs against the reading direction.
        const double sentido = lee_izquierda_a_derecha(a) ? 1.0 : -1.0;
        const uint32_t n = arr_GetNumElementos(a->armado_negativos);
        for (uint32_t i = 0; i < n; i++) {
            barra_arm_t *b = (barra_arm_t *)arr_GetPuntero(a->armado_negativos, i);
            // Zero while the point is abreast of the bar, otherwise the distance to its nearer
            // end.
            const double along = t < b->x_origen ? b->x_origen - t : (t > b->x_extremo ? t - b->x_extremo : 0.0);
            // The distance is to the bar as drawn, not to the alignment. With a step of 0.1 m,
            // posdib 2 is drawn 0.2 away, so a point 0.25 off the axis is 0.05 from it. The step
            // depends on the drawing scale.
            const double across = (-dx * a->seno + dy * a->cose) - sentido * b->posdib * paso;
            const double d = along * along + across * across;
            if (d < m) m = d, mejor = b, *ali = a;
        }
    }
    return mejor;
}

lista_t *aliforj_barras_en_punto(const punto_t *p, const ali_forj_t *a)
{
    COMPRUEBA(a);
    lista_t *l = NULL;
    const double t = aliforj_abscisa_punto(p, a);
    const uint32_t n = a->armado_negativos != NULL ? arr_GetNumElementos(a->armado_negativos) : 0;
    for (uint32_t i = 0; i < n; i++) {
        barra_arm_t *b = (barra_arm_t *)arr_GetPuntero(a->armado_negativos, i);
        // Both ends count as inside. The list is created at the first match, so NULL means no
        // bars; the caller destroys the list but not the bars, which stay in the alignment.
        if (t >= b->x_origen && t <= b->x_extremo) l = l_insertar_cola(b, l != NULL ? l : l_crear());
    }
    return l;
}

BOOL bararmfo_misma_capa(void *a, void *b)
{
    return ((const barra_arm_t *)a)->capa == ((const barra_arm_t *)b)->capa;
}

BOOL bararmfo_orden_capa_x(void *a, void *b)
{
    const barra_arm_t *x = (const barra_arm_t *)a, *y = (const barra_arm_t *)b;
    // CIERTO when b belongs before a: lower layer first, then smaller start. Equal bars give
    // FALSO, so neither asks to go before the other.
    return y->capa < x->capa || (y->capa == x->capa && y->x_origen < x->x_origen);
}

// One bar for each layer among those that contain the given one or lie within it; partial overlap
// does not count. For a bar from 2 to 5, one from 1 to 6 and one from 3 to 4 qualify, one from 4
// to 7 does not. The caller owns the list, not the bars.
lista_t *aliforj_barras_solapadas(const barra_arm_t *barra, const ali_forj_t *a)
{
    COMPRUEBA(a);
    lista_t *l = NULL;
    const uint32_t n = a->armado_negativos != NULL ? arr_GetNumElementos(a->armado_negativos) : 0;
    for (uint32_t i = 0; i < n; i++) {
        barra_arm_t *b = (barra_arm_t *)arr_GetPuntero(a->armado_negativos, i);
        const bool contiene = b->x_origen <= barra->x_origen && b->x_extremo >= barra->x_extremo;
        const bool dentro = b->x_origen >= barra->x_origen && b->x_extremo <= barra->x_extremo;
        if (!contiene && !dentro) continue;
        // The first match of each layer stays; as the row is sorted by start, it is the one that
        // starts first.
        if (l != NULL && l_buscar(bararmfo_misma_capa, b, l) != NULL) continue;
        l = l_insertar_cola(b, l != NULL ? l : l_crear());
    }
    // The given bar may have lost its place to another of its layer. It is then added by address,
    // so it is in the list along with that other bar.
    if (l != NULL && l_buscar([](void *e, void *v) -> BOOL { return e == v; }, (void *)barra, l) == NULL)
        l_insertar_cola((void *)barra, l);
    return l;
}

// Lists the bars whose node range includes the node. With igualando, bars already marked igualada
// are left out, bars lying within the stretch covered by the first ones are added, and the result
// is sorted by layer and start.
lista_t *aliforj_barras_en_nudo(uint16_t nudo, const ali_forj_t *a, BOOL igualando)
{
    COMPRUEBA(a);
    lista_t *l = NULL;
    double xmin = 99999999.0, xmax = -99999999.0;
    const uint32_t n = a->armado_negativos != NULL ? arr_GetNumElementos(a->armado_negativos) : 0;
    // Remembers what the first pass took, so that the second does not list a bar twice.
    std::vector<bool> listada(n, false);
    for (uint32_t i = 0; i < n; i++) {
        barra_arm_t *b = (barra_arm_t *)arr_GetPuntero(a->armado_negativos, i);
        if (igualando && b->igualada) continue;
        if (b->nudo_desde <= nudo && nudo <= b->nudo_hasta) {
            l = l_insertar_cola(b, l != NULL ? l : l_crear());
            listada[i] = true;
            if (b->x_origen < xmin) xmin = b->x_origen;
            if (b->x_extremo > xmax) xmax = b->x_extremo;
        }
    }
    if (!igualando || l == NULL) return l;
    for (uint32_t i = 0; i < n; i++) {
        barra_arm_t *b = (barra_arm_t *)arr_GetPuntero(a->armado_negativos, i);
        if (listada[i] || b->igualada) continue;
        // xmin and xmax are fixed by the first pass; bars added here lie inside them, so the order
        // of the row does not affect which are taken.
        if (b->x_origen >= xmin && b->x_extremo <= xmax) l_insertar_cola(b, l);
    }
    // The sorted list is a separate one, so the unsorted is destroyed; the bars in both are the
    // alignment's.
    lista_t *ordenada = l_ordenar(bararmfo_orden_capa_x, l);
    l_destruir(l);
    return ordenada;
}

// Gives the panel of the element before the first node and that of the element after the last one.
// At an end of the alignment, where no such element exists, it gives the end element's panel with
// a negative sign. With panels 4, 7, 9: nodes 1 and 2 give 4 and 9, nodes 0 and 3 give -4 and -9.
void aliforj_panyos_de_nudos(uint16_t desde, uint16_t hasta, int16_t *dpa, int16_t *hpa, const ali_forj_t *a)
{
    COMPRUEBA(a);
    ASERTO_TEXTO(dpa != NULL && hpa != NULL, "desdePa != NULL && hastaPa != NULL");
    if (dpa == NULL || hpa == NULL) return;
    const uint16_t n = a->num_elementos;
    if (n == 0 || a->indices_panyos == NULL) {
        *dpa = *hpa = 0;
        return;
    }
    const int16_t *P = a->indices_panyos;
    // Nodes beyond the last are taken as the last, which keeps the lookups within the block. The
    // stored sign is dropped, so that in the result a minus means just "end of the alignment".
    if (desde > n) desde = n;
    if (hasta > n) hasta = n;
    *dpa = desde > 0 ? (int16_t)std::abs(P[desde - 1]) : (int16_t)-std::abs(P[0]);
    *hpa = hasta < n ? (int16_t)std::abs(P[hasta]) : (int16_t)-std::abs(P[n - 1]);
}

void aliforj_panyos_de_barra(int16_t *dpa, int16_t *hpa, const barra_arm_t *b, const ali_forj_t *a)
{
    aliforj_panyos_de_nudos(b->nudo_desde, b->nudo_hasta, dpa, hpa, a);
}

array_t *aliforj_array_de_alineaciones(const array_t *alivtas, const array_t *alialvs)
{
    // The array holds addresses and owns nothing but itself; destroy it with a NULL destructor, as
    // alivta_dos_mas_cercanas does.
    array_t *r = arr_Crear(0, elem_PUNTERO, 0);
    if (alialvs != NULL) {
        ASERTO_TEXTO(alivtas == NULL, "alivtas == NULL");
        // A hollow-core alignment's first member is its floor alignment.
        for (uint32_t i = 0; i < arr_GetNumElementos(alialvs); i++)
            arr_AnyadirPuntero(r, arr_GetPuntero(alialvs, i));
        return r;
    }
    ASERTO_TEXTO(alivtas != NULL, "(alivtas) != NULL");
    // Joist alignments are reached through fila, counted from 1, while the hollow-core array above
    // counts from 0.
    for (int i = 1; i <= fil_componentes(alivtas); i++) {
        const alivta_t *avt = (const alivta_t *)fil_componente(alivtas, i);
        // Empty components are skipped, so a position in the result need not match the one in
        // alivtas.
        if (avt != NULL) arr_AnyadirPuntero(r, avt->ali_forjado);
    }
    return r;
}

ali_forj_t *aliforj_de_barra(const array_t *alivtas, const array_t *alialvs, const barra_arm_t *b)
{
    if (alivtas != NULL) {
        ASERTO_TEXTO(alialvs == NULL, "alialvs == NULL");
        // indAvt follows the numbering of its array: from 1 for joist alignments, from 0 for
        // hollow-core ones. The same value names different places, so the right array has to be
        // passed and the other left NULL.
        const alivta_t *avt = (const alivta_t *)fil_componente(alivtas, b->indAvt);
        return avt != NULL ? avt->ali_forjado : NULL;
    }
    ASERTO_TEXTO(alialvs != NULL, "(alialvs) != NULL");
    if (alialvs == NULL || b->indAvt >= arr_GetNumElementos(alialvs)) return NULL;
    return (ali_forj_t *)arr_GetPuntero(alialvs, b->indAvt);
}

/* ---------------------------------------------------------------- joist alignments */

#define COMPRUEBA_AVT(v) ASERTO_TEXTO((v) != NULL, "(avt) != NULL")

alivta_t *alivta_crea(BOOL con_tramos)
{
    // Zeroed, so supports, panels and reinforcement chain start as NULL, which alivta_num_redondos
    // reads as an empty chain.
    alivta_t *v = (alivta_t *)nuevo_bloque(1, sizeof(alivta_t));
    v->tramos = con_tramos ? arr_Crear(0, elem_PUNTERO, 0) : NULL;
    // The floor alignment has a block of its own here, unlike in a hollow-core alignment, so
    // alivta_libera has to free both its contents and the block.
    v->ali_forjado = (ali_forj_t *)mem_malloc(sizeof(ali_forj_t));
    aliforj_inicia(v->ali_forjado);
    return v;
}

ali_forj_t *alivta_ali_forjado(const alivta_t *v)
{
    COMPRUEBA_AVT(v);
    return v->ali_forjado;
}
array_t *alivta_tramos(const alivta_t *v)
{
    COMPRUEBA_AVT(v);
    return v->tramos;
}
apnudo_t *alivta_apoyos(const alivta_t *v)
{
    COMPRUEBA_AVT(v);
    return v->apoyos;
}
apnudo_t *alivta_apoyo(int i, const alivta_t *v)
{
    COMPRUEBA_AVT(v);
    // The position counts from 0 and is not checked; the address points into the alignment's own
    // block and is valid until that is freed.
    return &v->apoyos[i];
}
int alivta_num_redondos(const alivta_t *v)
{
    COMPRUEBA_AVT(v);
    int n = 0;
    // Counted along the chain at each call, so keep the result rather than asking in a loop.
    for (const redondo_t *r = v->redondos; r != NULL; r = re_siguiente(r)) n++;
    return n;
}

void alivta_libera(alivta_t *v)
{
    ASERTO_TEXTO(v != NULL, "alivta != NULL");
    if (v == NULL) return;
    if (v->tramos != NULL) arr_DestruirPunteros(v->tramos, NULL);   // packed values, not addresses
    mem_free(v->apoyos);
    mem_free(v->panyos);
    re_libera_cadena(v->redondos);
    // Contents first, then the block that holds their addresses, and the alignment itself last.
    aliforj_libera(v->ali_forjado);
    mem_free(v->ali_forjado);
    mem_free(v);
}

// The void pointer form, for use as an array's element destructor.
void alivta_libera_v(void *v) { alivta_libera((alivta_t *)v); }

double alivta_abscisa_nudo(uint16_t nudo, const punto_t *o, const punto_t *e, double seno, double cose)
{
    (void)e;
    const punto_t *p = nu_punto(nudo);
    // A node without a point is placed at the start of the alignment.
    if (p == NULL) return o->x;
    // For this node type the abscissa uses the true distance from the origin, not the projection,
    // so it never falls before origen. With the origin at 0,0, direction 1,0 and a node at 3,4 it
    // gives 5, where the projection gives 3.
    if (nu_tipo(nudo) == 2) return o->x + std::sqrt((p->x - o->x) * (p->x - o->x) + (p->y - o->y) * (p->y - o->y));
    // The same projection as aliforj_abscisa_punto; the two must agree, as comprueba_eje compares
    // stored axes with either.
    return o->x + (p->x - o->x) * cose + (p->y - o->y) * seno;
}
