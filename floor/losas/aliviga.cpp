// aliviga.cpp - beam alignments: the record, its life cycle, its stored
// form in the floor-group file, its accessors, names and the integrity
// check (the record and its layout: aliviga.h).
#define MODULO_FUENTE "aliviga (LOSAS)"

#include "aliviga.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "apoyo.h"
#include "fila.h"
#include "losas.h"
#include "obra.h"
#include "pantuni.h"
#include "planta.h"
#include "progreso.h"
#include "progvar.h"
#include "recintos.h"
#include "textuni.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkmsg.h"
#include "velknomb.h"
#include "velkspy.h"
#include "velkstr.h"
#include "viga.h"
#include "vigageo.h"
#include "vigmuro.h"

// Release function for the armado pointer, shared by the alignments of the whole program. It stays
// NULL until alvi_registra_libera_armado is called, and alvi_libera_armado skips the call while it
// is NULL, so registration has to come before the first release of an alignment that carries an
// armado.
static alvi_libera_armado_t s_libera_armado = NULL;

void alvi_registra_libera_armado(alvi_libera_armado_t funcion) { s_libera_armado = funcion; }

// An entry of vigas is a number packed into a pointer slot, not an address: the low 16 bits hold
// the beam's 1-based position in the floor's list, the high 16 bits its bar count. Position 5 with
// 2 bars is 2 * 65536 + 5 = 131077. The index is not checked here; the accessors do that before
// they call.
static inline uint32_t entrada(const aliviga_t *a, uint16_t i)
{
    return (uint32_t)(uintptr_t)arr_GetPuntero(a->vigas, i);
}
// Replaces the whole entry, so a caller that changes one half has to read the other half first and
// put it back.
static inline void pon_entrada(aliviga_t *a, uint16_t i, uint32_t v) { arr_SetPuntero(a->vigas, i, (void *)(uintptr_t)v); }

/* ---------------------------------------------------------------- life cycle */

void alvi_limpia(aliviga_t *a)
{
    // Resets the fields without freeing them, so blocks still held would be lost:
    // alvi_libera_datos releases them first and calls this last. The beam entries, the resolved
    // beam pointers, the name and the label settings are left alone; the id and the initial node
    // are cleared.
    ASERTO(a != NULL);
    if (a == NULL) return;
    a->nudo_inicial = 0;
    a->senos = a->cosenos = NULL;
    a->tipos_nudo = NULL;
    a->orgs = NULL;
    a->mmsViga = NULL;
    a->nBarras = NULL;
    a->valor_16 = 0;
    a->armado = NULL;
    a->acBroch = NULL;
    a->num_tramos = 0;
    a->tramos = NULL;
    a->valor_a = a->valor_b = 0;
    a->numero_portico = 0;
    a->ntramos_calc = 0;
    a->valores_tramos = NULL;
    a->id = 0;
    a->orgsTramos = a->extsTramos = NULL;
    a->numeroEnGrupoTramos = a->numeroTotalTramos = NULL;
    // DBL_MAX keeps a point without a value from passing for a real position such as (0, 0).
    for (punto_t *p : {&a->origen, &a->extremo, &a->origen_ext, &a->extremo_ext}) p->x = p->y = DBL_MAX;
}

// Sets the fields that alvi_limpia leaves alone and lets it do the rest. Without con_vigas the
// entry array stays NULL, which alvi_num_vigas counts as zero beams.
aliviga_t *alvi_crea(BOOL con_vigas)
{
    aliviga_t *a = (aliviga_t *)mem_calloc(1, sizeof(aliviga_t));
    a->vigas = con_vigas ? arr_CrearPunteros() : NULL;
    a->punteros_vigas = NULL;
    a->nombre = NULL;
    a->rotulo_dx = a->rotulo_dy = 0.0f;
    a->rotulo_viga = 0;
    // A mode other than 0 is automatic: alvi_rotulo_automatico then puts rotulo_viga back to 0,
    // the value alvi_datos_rotulo takes as the first beam.
    a->rotulo_modo = 1;
    a->rotulo_opcion = 0;
    alvi_limpia(a);
    return a;
}

// Frees a block the record may not hold: an alignment without calculated
// data has none, and freeing NULL is reported in test runs.
static void libera_si_hay(void *p)
{
    if (p != NULL) mem_free(p);
}

// The count goes back to 0 together with the pointers, because the writer, the copy and the range
// checks take ntramos_calc as the length of these arrays.
void alvi_libera_tramos_calc(aliviga_t *a)
{
    libera_si_hay(a->valores_tramos);
    libera_si_hay(a->orgsTramos);
    libera_si_hay(a->extsTramos);
    libera_si_hay(a->numeroEnGrupoTramos);
    libera_si_hay(a->numeroTotalTramos);
    a->valores_tramos = NULL;
    a->orgsTramos = a->extsTramos = NULL;
    a->numeroEnGrupoTramos = a->numeroTotalTramos = NULL;
    a->ntramos_calc = 0;
}

void alvi_libera_armado(aliviga_t *a)
{
    if (a->armado != NULL && s_libera_armado != NULL) s_libera_armado(a->armado);
    a->armado = NULL;
}

// Drops the calculated data and keeps the beams. The bar count of each entry tells whether its
// slots in mmsViga and acBroch hold a value or the address of a block, so the entries must still
// carry the counts the blocks were made with.
void alvi_libera_datos(aliviga_t *a)
{
    if (a == NULL) return;
    const uint16_t n = alvi_num_vigas(a);
    if (a->mmsViga != NULL || a->acBroch != NULL)
        for (uint16_t i = 0; i < n; i++) {
            const uint16_t b = alvi_num_barras_viga(i, a);
            // With one bar the slot holds the value itself, and passing it to mem_free would take
            // that number for an address.
            if (a->mmsViga != NULL && b >= 2) libera_si_hay((void *)a->mmsViga[i]);
            if (a->acBroch != NULL && b >= ALVI_BARRAS_BITS) libera_si_hay((void *)a->acBroch[i]);
        }
    libera_si_hay(a->senos);
    libera_si_hay(a->cosenos);
    libera_si_hay(a->tipos_nudo);
    libera_si_hay(a->orgs);
    libera_si_hay(a->mmsViga);
    libera_si_hay(a->nBarras);
    libera_si_hay(a->acBroch);
    libera_si_hay(a->tramos);
    alvi_libera_armado(a);
    alvi_libera_tramos_calc(a);
    alvi_limpia(a);
}

// Takes void * so that it can serve as a destructor of pointer arrays. The data go before the
// entry array, since alvi_libera_datos reads the bar counts from it; both beam arrays are
// destroyed without a destructor because the beams belong to the floor.
void alvi_libera(void *p)
{
    aliviga_t *a = (aliviga_t *)p;
    if (a == NULL) return;
    alvi_libera_datos(a);
    if (a->vigas != NULL) arr_DestruirPunteros(a->vigas, NULL);
    if (a->punteros_vigas != NULL) arr_DestruirPunteros(a->punteros_vigas, NULL);
    if (a->nombre != NULL) cad_libera(a->nombre);
    mem_free(a);
}

// Gives NULL for a NULL source or zero elements, so a copied field stays NULL exactly where there
// is nothing to copy. The bytes are copied as they are, which suits plain values but not pointers
// to owned blocks.
template <typename T> static T *duplica(const T *p, size_t n)
{
    if (p == NULL || n == 0) return NULL;
    T *c = (T *)mem_malloc(n * sizeof(T));
    memcpy(c, p, n * sizeof(T));
    return c;
}

// Makes the calculated arrays of an alignment without data.
static void crea_datos(aliviga_t *a)
{
    // The extra element keeps the arrays allocated even with zero beams. tipos_nudo has n + 2
    // entries, as both ends of the alignment have a flag of their own. Zero filling matters on a
    // failed read: slots not yet filled are 0 and alvi_libera_datos skips them.
    const size_t n = alvi_num_vigas(a);
    a->senos = (float *)mem_calloc(n + 1, sizeof(float));
    a->cosenos = (float *)mem_calloc(n + 1, sizeof(float));
    a->tipos_nudo = (int8_t *)mem_calloc(n + 2, 1);
    a->orgs = (punto_t *)mem_calloc(n + 1, sizeof(punto_t));
    a->mmsViga = (uintptr_t *)mem_calloc(n + 1, sizeof(uintptr_t));
    a->nBarras = (uint16_t *)mem_calloc(n + 1, sizeof(uint16_t));
    a->acBroch = (uintptr_t *)mem_calloc(n + 1, sizeof(uintptr_t));
}

// Deep copy except for two fields: armado must already be NULL in the source, and the resolved
// beam pointers stay NULL in the copy, to be set by alvi_copia_punteros_vigas once the copied
// beams exist.
aliviga_t *alvi_copia(const aliviga_t *o)
{
    ASERTO_TEXTO(o != NULL, "(aliviga) != NULL");
    if (o == NULL) return NULL;
    ASERTO_TEXTO(o->armado == NULL, "aliviga->armado == NULL");
    aliviga_t *c = alvi_crea(o->vigas != NULL);
    const uint16_t n = alvi_num_vigas(o);
    // The packed entries are copied whole, so positions and bar counts arrive together; the counts
    // describe the slots filled further down.
    for (uint16_t i = 0; i < n; i++) arr_AnyadirPuntero(c->vigas, arr_GetPuntero(o->vigas, i));
    c->nudo_inicial = o->nudo_inicial;
    if (alvi_tiene_datos(o)) {
        ASERTO_TEXTO(o->senos && o->cosenos && o->orgs && o->mmsViga && o->nBarras && o->acBroch,
                     "aliviga->senos && aliviga->cosenos && aliviga->orgs && aliviga->mmsViga && aliviga->nBarras && "
                     "aliviga->acBroch");
        crea_datos(c);
        if (n > 0) {
            memcpy(c->senos, o->senos, n * sizeof(float));
            memcpy(c->cosenos, o->cosenos, n * sizeof(float));
            memcpy(c->orgs, o->orgs, n * sizeof(punto_t));
            memcpy(c->nBarras, o->nBarras, n * sizeof(uint16_t));
        }
        memcpy(c->tipos_nudo, o->tipos_nudo, (size_t)n + 2);
        for (uint16_t i = 0; i < n; i++) {
            const uint16_t b = alvi_num_barras_viga(i, o);
            // A single value is copied in its slot, while a block needs a duplicate: sharing the
            // address would make both records free it.
            if (b == 1) c->mmsViga[i] = o->mmsViga[i];
            else if (b >= 2) c->mmsViga[i] = (uintptr_t)duplica((const uint16_t *)o->mmsViga[i], b);
            // The flags change from bits to a block at ALVI_BARRAS_BITS bars, a different limit
            // from that of mmsViga, so the two tests can't be merged.
            if (b < ALVI_BARRAS_BITS) c->acBroch[i] = o->acBroch[i];
            else c->acBroch[i] = (uintptr_t)duplica((const uint8_t *)o->acBroch[i], (size_t)b - 1);
        }
        c->origen = o->origen, c->extremo = o->extremo;
        c->origen_ext = o->origen_ext, c->extremo_ext = o->extremo_ext;
    }
    if (o->num_tramos > 0) {
        ASERTO_TEXTO(o->tramos != NULL, "(aliviga->tramos) != NULL");
        // tramos holds two bytes per element of num_tramos, hence twice the count.
        c->tramos = duplica(o->tramos, 2u * o->num_tramos);
        c->num_tramos = c->tramos != NULL ? o->num_tramos : 0;
    } else
        ASERTO_TEXTO(o->tramos == NULL, "aliviga->tramos == NULL");
    c->valor_a = o->valor_a, c->valor_b = o->valor_b;
    c->numero_portico = o->numero_portico;
    c->rotulo_dx = o->rotulo_dx, c->rotulo_dy = o->rotulo_dy;
    c->rotulo_viga = o->rotulo_viga, c->rotulo_modo = o->rotulo_modo, c->rotulo_opcion = o->rotulo_opcion;
    c->ntramos_calc = o->ntramos_calc;
    c->id = o->id;
    c->nombre = o->nombre != NULL ? cad_duplica(o->nombre) : NULL;
    // valores_tramos has one value more than there are calculated spans; the four arrays below
    // have one per span.
    if (o->ntramos_calc > 0) c->valores_tramos = duplica(o->valores_tramos, (size_t)o->ntramos_calc + 1);
    if (o->orgsTramos != NULL) {
        ASERTO_TEXTO(o->extsTramos && o->numeroEnGrupoTramos && o->numeroTotalTramos,
                     "aliviga->extsTramos && aliviga->numeroEnGrupoTramos && aliviga->numeroTotalTramos");
        c->orgsTramos = duplica(o->orgsTramos, o->ntramos_calc);
        c->extsTramos = duplica(o->extsTramos, o->ntramos_calc);
        c->numeroEnGrupoTramos = duplica(o->numeroEnGrupoTramos, o->ntramos_calc);
        c->numeroTotalTramos = duplica(o->numeroTotalTramos, o->ntramos_calc);
    }
    c->valor_16 = o->valor_16;
    c->armado = NULL;
    return c;
}

// Gives the copied alignments pointers to the copied beams. The two beam lists must be in the same
// order, as must the two alignment arrays: a pointer to the third beam of vigas (position 2 here)
// becomes the third beam of vigas_copia. Does nothing unless progEje is PUNIDIR.
void alvi_copia_punteros_vigas(const lista_t *vigas_copia, array_t *alivigas_copia, const lista_t *vigas,
                               const array_t *alivigas)
{
    if (progEje != PUNIDIR || alivigas == NULL || alivigas_copia == NULL) return;
    // Positions of the old beams by identity, and the new beams by position.
    std::unordered_map<const void *, int32_t> pos;
    int32_t k = 0;
    for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas)) pos.emplace(l_dato(n), k++);
    std::vector<void *> nuevas;
    for (nodo_lista_t *n = l_primero(vigas_copia); n != NULL; n = l_siguiente(n, vigas_copia)) nuevas.push_back(l_dato(n));
    const uint32_t num = arr_GetNumElementos(alivigas);
    for (uint32_t i = 0; i < num && i < arr_GetNumElementos(alivigas_copia); i++) {
        const aliviga_t *a = (const aliviga_t *)arr_GetPuntero(alivigas, i);
        aliviga_t *c = (aliviga_t *)arr_GetPuntero(alivigas_copia, i);
        if (c->punteros_vigas != NULL) arr_DestruirPunteros(c->punteros_vigas, NULL);
        c->punteros_vigas = NULL;
        if (a->punteros_vigas == NULL) continue;
        c->punteros_vigas = arr_CrearPunteros();
        for (uint32_t j = 0; j < arr_GetNumElementos(a->punteros_vigas); j++) {
            auto it = pos.find(arr_GetPuntero(a->punteros_vigas, j));
            // A beam not found, or a slot that was NULL, still gets a NULL slot, so that index j
            // keeps meaning entry j of the alignment.
            void *v = it != pos.end() && (size_t)it->second < nuevas.size() ? nuevas[(size_t)it->second] : NULL;
            arr_AnyadirPuntero(c->punteros_vigas, v);
        }
    }
}

// Stores the values of one beam and creates the data arrays on first use. mms needs barras values
// and brochales barras - 1 flags; NULL for either means zeros. An index out of range is ignored.
void alvi_asigna_datos_viga(uint16_t i, uint16_t barras, const uint16_t *mms, const uint8_t *brochales, aliviga_t *a)
{
    if (i >= alvi_num_vigas(a)) return;
    if (!alvi_tiene_datos(a)) crea_datos(a);
    // The old blocks are freed while the entry still carries the old count. Once
    // alvi_asigna_num_barras_viga has written the new one, nothing tells whether the old slots
    // held addresses.
    const uint16_t viejas = alvi_num_barras_viga(i, a);
    if (viejas >= 2) libera_si_hay((void *)a->mmsViga[i]);
    if (viejas >= ALVI_BARRAS_BITS) libera_si_hay((void *)a->acBroch[i]);
    a->mmsViga[i] = a->acBroch[i] = 0;
    alvi_asigna_num_barras_viga(barras, i, a);
    if (barras == 1) a->mmsViga[i] = mms != NULL ? mms[0] : 0;
    else if (barras >= 2) {
        uint16_t *b = (uint16_t *)mem_calloc(barras, sizeof(uint16_t));
        if (mms != NULL) memcpy(b, mms, barras * sizeof(uint16_t));
        a->mmsViga[i] = (uintptr_t)b;
    }
    if (barras >= ALVI_BARRAS_BITS) {
        uint8_t *b = (uint8_t *)mem_calloc((size_t)barras - 1, 1);
        if (brochales != NULL) memcpy(b, brochales, (size_t)barras - 1);
        a->acBroch[i] = (uintptr_t)b;
    } else if (brochales != NULL)
        for (uint16_t k = 1; k < barras; k++)
            if (brochales[k - 1]) a->acBroch[i] |= (uintptr_t)1 << (k - 1);
}

/* ---------------------------------------------------------------- stored form */

static void graba_float(float v, FILE *f)
{
    // The bit pattern is moved with memcpy and written as a 32-bit word, so floats use the same
    // byte order as the other binary values.
    uint32_t u;
    memcpy(&u, &v, 4);
    bin_graba_ulong(u, f);
}
static float lee_float(FILE *f)
{
    const uint32_t u = bin_lee_ulong(f);
    float v;
    memcpy(&v, &u, 4);
    // NaN and infinities become 0, so a damaged sine, cosine or label offset can't spread through
    // later arithmetic.
    return std::isfinite(v) ? v : 0.0f;
}
static void graba_punto(const punto_t *p, FILE *f, int16_t F)
{
    // From format 62 a point takes 16 bytes as two doubles, before that 8 bytes as two floats;
    // alvi_lee counts on these sizes in tamPunto.
    if (F >= 62) p_graba(p, f);
    else graba_float((float)p->x, f), graba_float((float)p->y, f);
}
static void lee_punto(punto_t *p, FILE *f, int16_t F)
{
    if (F >= 62) p_lee(p, f);
    else p_lee_float(p, f);
}

// Writes the record in the layout of format F. The thresholds 13, 29, 44, 49, 50 and 62 each add
// or change a section, and alvi_lee tests the same ones in the same order; a change on one side
// alone shifts everything that follows.
void alvi_graba(const aliviga_t *a, FILE *f, int16_t F)
{
    const uint16_t n = alvi_num_vigas(a);
    bin_graba_short((int16_t)n, f);
    for (uint16_t i = 0; i < n; i++) {
        bin_graba_ushort(alvi_num_viga(i, a), f);
        bin_graba_ushort(alvi_num_barras_viga(i, a), f);
    }
    // From here on nothing is written about missing data but the flag detalle, so an alignment
    // without calculated arrays is stored with its entries and the plain fields only.
    bin_graba_short((int16_t)a->nudo_inicial, f);
    if (F >= 49) bin_graba_short((int16_t)a->id, f);
    const BOOL detalle = alvi_tiene_datos(a);
    bin_graba_short(detalle ? 1 : 0, f);
    if (detalle) {
        fwrite(a->tipos_nudo, 1, (size_t)n + 2, f);
        for (uint16_t i = 0; i < n; i++) graba_float(a->senos[i], f);
        for (uint16_t i = 0; i < n; i++) graba_float(a->cosenos[i], f);
        // Before 62 one float pair stands for the first and third corner,
        // a second pair for the second and fourth.
        if (F >= 62)
            for (const punto_t *p : {&a->origen, &a->extremo, &a->origen_ext, &a->extremo_ext}) graba_punto(p, f, F);
        else
            for (const punto_t *p : {&a->origen, &a->extremo}) graba_punto(p, f, F);
        for (uint16_t i = 0; i < n; i++) graba_punto(&a->orgs[i], f, F);
        for (uint16_t i = 0; i < n; i++) {
            const uint16_t c = alvi_num_barras_viga(i, a);
            // A single value takes 4 bytes, several take 2 each and a beam without bars writes
            // nothing. The reader works this out from the counts stored with the entries, so no
            // length is written here.
            if (c == 1) bin_graba_ulong((uint32_t)a->mmsViga[i], f);
            else
                for (uint16_t k = 0; k < c; k++) bin_graba_ushort(((const uint16_t *)a->mmsViga[i])[k], f);
        }
        for (uint16_t i = 0; i < n; i++) bin_graba_ushort(a->nBarras[i], f);
        // Four empty counts hold the place of the old bar lists; alvi_lee refuses a record in
        // which one of them is not 0.
        for (int k = 0; k < 4; k++) bin_graba_short(0, f);
        if (F >= 13)
            for (uint16_t i = 0; i < n; i++) {
                const uint16_t c = alvi_num_barras_viga(i, a);
                if (c < ALVI_BARRAS_BITS) bin_graba_ulong((uint32_t)a->acBroch[i], f);
                else fwrite((const void *)a->acBroch[i], 1, (size_t)c - 1, f);
            }
        // The stored count is in bytes, twice num_tramos, which is why the reader halves it and
        // refuses an odd one.
        bin_graba_short((int16_t)(2 * a->num_tramos), f);
        if (a->num_tramos > 0) fwrite(a->tramos, 1, 2u * a->num_tramos, f);
    }
    bin_graba_long(a->valor_a, f);
    bin_graba_long(a->valor_b, f);
    if (F >= 29) {
        bin_graba_short((int16_t)a->numero_portico, f);
        // The name is stored as its length and characters without a terminator; an alignment with
        // no name of its own writes length 0 and is read back with nombre NULL.
        const size_t l = a->nombre != NULL ? strlen(a->nombre) : 0;
        bin_graba_short((int16_t)l, f);
        if (l > 0) fwrite(a->nombre, 1, l, f);
        graba_float(a->rotulo_dx, f);
        graba_float(a->rotulo_dy, f);
        bin_graba_byte(a->rotulo_viga, f);
        bin_graba_byte((BYTE)a->rotulo_modo, f);
        bin_graba_byte(a->rotulo_opcion, f);
    }
    if (F >= 44) {
        bin_graba_short((int16_t)a->ntramos_calc, f);
        if (a->ntramos_calc != 0)
            for (uint16_t k = 0; k <= a->ntramos_calc; k++) bin_graba_double(a->valores_tramos[k], f);
    }
    if (F >= 50) {
        // The flag is 1 only with a span count above 0, because the reader takes the lengths of
        // these arrays from that count.
        const BOOL hay = a->orgsTramos != NULL && a->ntramos_calc > 0;
        bin_graba_short(hay ? 1 : 0, f);
        if (hay) {
            for (uint16_t k = 0; k < a->ntramos_calc; k++) p_graba(&a->orgsTramos[k], f), p_graba(&a->extsTramos[k], f);
            for (uint16_t k = 0; k < a->ntramos_calc; k++) bin_graba_ushort(a->numeroEnGrupoTramos[k], f);
            for (uint16_t k = 0; k < a->ntramos_calc; k++) bin_graba_ushort(a->numeroTotalTramos[k], f);
        }
    }
}

// Bytes left in the file from its current position.
static long restante(FILE *f)
{
    // Measures by seeking to the end and then returns to the starting position, so the file must
    // be seekable. A failure gives 0, which makes the size checks of alvi_lee refuse the record.
    const long p = ftell(f);
    if (p < 0 || fseek(f, 0, SEEK_END) != 0) return 0;
    const long fin = ftell(f);
    fseek(f, p, SEEK_SET);
    return fin > p ? fin - p : 0;
}
static BOOL lee_bytes(void *b, size_t n, FILE *f) { return n == 0 || fread(b, 1, n, f) == n; }

// Reads what alvi_graba wrote in format F and gives a new record for the caller to free with
// alvi_libera, or NULL. Sizes are compared with what is left of the file before blocks are
// allocated, so a damaged count ends in a refusal. After a refusal the file position is wherever
// reading stopped.
aliviga_t *alvi_lee(FILE *f, int16_t F)
{
    if (restante(f) < 2) return NULL;
    const int16_t n = bin_lee_short(f);
    // Each entry takes 4 bytes; then come the initial node, the id from format 49 and the data
    // flag, 2 bytes each. With 3 beams in format 49 or later that is 12 + 6 = 18 bytes.
    if (n < 0 || 4L * n + (F >= 49 ? 6 : 4) > restante(f)) return NULL;
    aliviga_t *a = alvi_crea(CIERTO);
    const int32_t tamPunto = F >= 62 ? 16 : 8;
    // Used for every refusal once the record exists. It relies on counts and pointers being
    // consistent at each exit, so a new block has to be stored in the record before the next check
    // that can fail.
    auto falla = [&]() -> aliviga_t * {
        alvi_libera(a);
        return NULL;
    };
    for (int16_t i = 0; i < n; i++) {
        const uint32_t v = bin_lee_ushort(f);
        const uint32_t c = bin_lee_ushort(f);
        // Rebuilt in the packing that entrada reads: position low, bar count high. The counts are
        // needed before the data, as they fix the size of the blocks below.
        arr_AnyadirPuntero(a->vigas, (void *)(uintptr_t)(v | (c << 16)));
    }
    a->nudo_inicial = (uint16_t)bin_lee_short(f);
    if (F >= 49) a->id = (uint16_t)bin_lee_short(f);
    const int16_t detalle = bin_lee_short(f);
    if (detalle != 0 && detalle != 1) return falla();
    if (detalle == 1) {
        // Everything of fixed size first, against the rest of the file.
        long necesario = n + 2L + 8L * n + ((F >= 62 ? 4L : 2L) + n) * tamPunto + 2L * n + 8 + 2;
        // Adds what depends on the bar counts. In format 62 with 2 beams of 1 and 3 bars the fixed
        // part is 4 + 16 + 96 + 4 + 8 + 2 = 130; the beams add 4 + 4 and 6 + 4, if 3 is below
        // ALVI_BARRAS_BITS, which gives 148 bytes.
        for (int16_t i = 0; i < n; i++) {
            const long c = alvi_num_barras_viga((uint16_t)i, a);
            necesario += c == 1 ? 4 : 2 * c;
            if (F >= 13) necesario += c < ALVI_BARRAS_BITS ? 4 : c - 1;
        }
        if (necesario > restante(f)) return falla();
        crea_datos(a);
        if (!lee_bytes(a->tipos_nudo, (size_t)n + 2, f)) return falla();
        for (int16_t i = 0; i < n; i++) a->senos[i] = lee_float(f);
        for (int16_t i = 0; i < n; i++) a->cosenos[i] = lee_float(f);
        if (F >= 62)
            for (punto_t *p : {&a->origen, &a->extremo, &a->origen_ext, &a->extremo_ext}) lee_punto(p, f, F);
        else {
            lee_punto(&a->origen, f, F);
            lee_punto(&a->extremo, f, F);
            // Old formats carry no separate outer points, so they start equal to the origin and
            // end.
            a->origen_ext = a->origen;
            a->extremo_ext = a->extremo;
        }
        for (int16_t i = 0; i < n; i++) lee_punto(&a->orgs[i], f, F);
        for (int16_t i = 0; i < n; i++) {
            const uint16_t c = alvi_num_barras_viga((uint16_t)i, a);
            // No bars leaves the slot at 0 from crea_datos, one bar keeps the value in the slot,
            // and more get a block, the same forms that alvi_mms and alvi_libera_datos expect.
            if (c == 1) a->mmsViga[i] = bin_lee_ulong(f);
            else if (c >= 2) {
                uint16_t *b = (uint16_t *)mem_calloc(c, sizeof(uint16_t));
                for (uint16_t k = 0; k < c; k++) b[k] = bin_lee_ushort(f);
                a->mmsViga[i] = (uintptr_t)b;
            }
        }
        for (int16_t i = 0; i < n; i++) a->nBarras[i] = bin_lee_ushort(f);
        for (int k = 0; k < 4; k++)
            if (bin_lee_short(f) != 0) return falla();   // old bar lists: none is kept
        if (F >= 13)
            for (int16_t i = 0; i < n; i++) {
                const uint16_t c = alvi_num_barras_viga((uint16_t)i, a);
                if (c < ALVI_BARRAS_BITS) a->acBroch[i] = bin_lee_ulong(f);
                else {
                    uint8_t *b = (uint8_t *)mem_calloc((size_t)c - 1, 1);
                    // The block is attached before it is read, so that a short read still frees it
                    // through falla.
                    a->acBroch[i] = (uintptr_t)b;
                    if (!lee_bytes(b, (size_t)c - 1, f)) return falla();
                }
            }
        const int16_t k = bin_lee_short(f);
        // This count was not part of the sum above and is checked by itself; an odd number of
        // bytes can't be split into pairs.
        if (k < 0 || k % 2 != 0 || k > restante(f)) return falla();
        if (k > 0) {
            a->tramos = (int8_t *)mem_malloc((size_t)k);
            a->num_tramos = (uint16_t)(k / 2);
            if (!lee_bytes(a->tramos, (size_t)k, f)) return falla();
        }
    }
    if (restante(f) < 8) return falla();
    a->valor_a = bin_lee_long(f);
    a->valor_b = bin_lee_long(f);
    if (F >= 29) {
        if (restante(f) < 4) return falla();
        a->numero_portico = (uint16_t)bin_lee_short(f);
        const int16_t l = bin_lee_short(f);
        // The 11 bytes after the name are two floats and three single bytes: 4 + 4 + 3.
        if (l < 0 || l + 11L > restante(f)) return falla();
        if (l > 0) {
            // The extra zeroed byte ends the string, as the file has no terminator.
            a->nombre = (char *)mem_calloc((size_t)l + 1, 1);
            if (!lee_bytes(a->nombre, (size_t)l, f)) return falla();
        }
        a->rotulo_dx = lee_float(f);
        a->rotulo_dy = lee_float(f);
        a->rotulo_viga = bin_lee_byte(f);
        a->rotulo_modo = (int8_t)bin_lee_byte(f);
        a->rotulo_opcion = bin_lee_byte(f);
    }
    int16_t s = 0;
    if (F >= 44) {
        if (restante(f) < 2) return falla();
        s = bin_lee_short(f);
        // s spans carry s + 1 doubles: for 2 spans 24 bytes have to be left. A count of 0 has no
        // values behind it.
        if (s < 0 || (s != 0 && (s + 1L) * 8 > restante(f))) return falla();
        if (s != 0) {
            a->ntramos_calc = (uint16_t)s;
            a->valores_tramos = (double *)mem_malloc(((size_t)s + 1) * sizeof(double));
            for (int16_t k = 0; k <= s; k++) a->valores_tramos[k] = bin_lee_double(f);
        }
    }
    if (F >= 50) {
        if (restante(f) < 2) return falla();
        const int16_t hay = bin_lee_short(f);
        if (hay != 0 && hay != 1) return falla();
        if (hay == 1 && s > 0) {
            // Each span takes two points of 16 bytes and two 16-bit numbers, 36 bytes in all;
            // these points are doubles whatever the format.
            if (s * 36L > restante(f)) return falla();
            a->orgsTramos = (punto_t *)mem_calloc((size_t)s, sizeof(punto_t));
            a->extsTramos = (punto_t *)mem_calloc((size_t)s, sizeof(punto_t));
            a->numeroEnGrupoTramos = (uint16_t *)mem_calloc((size_t)s, sizeof(uint16_t));
            a->numeroTotalTramos = (uint16_t *)mem_calloc((size_t)s, sizeof(uint16_t));
            for (int16_t k = 0; k < s; k++) p_lee(&a->orgsTramos[k], f), p_lee(&a->extsTramos[k], f);
            for (int16_t k = 0; k < s; k++) a->numeroEnGrupoTramos[k] = bin_lee_ushort(f);
            for (int16_t k = 0; k < s; k++) a->numeroTotalTramos[k] = bin_lee_ushort(f);
        }
    }
    // Catches the reads whose result was not tested one by one. Ending exactly at the end of the
    // file is accepted, since the end mark is set only by a read that goes past it.
    if (ferror(f) || feof(f)) return falla();
    return a;
}

/* ---------------------------------------------------------------- entries and beams */

array_t *alvi_vigas(const aliviga_t *a) { return a->vigas; }
uint16_t alvi_nudo_inicial(const aliviga_t *a) { return a->nudo_inicial; }
// Accepts a NULL record or entry array as zero beams, and the other accessors rely on it for their
// range checks.
uint16_t alvi_num_vigas(const aliviga_t *a)
{
    return a != NULL && a->vigas != NULL ? (uint16_t)arr_GetNumElementos(a->vigas) : 0;
}
// Gives the 1-based position; 0 is no valid position and therefore answers an index out of range.
uint16_t alvi_num_viga(uint16_t i, const aliviga_t *a)
{
    return i < alvi_num_vigas(a) ? (uint16_t)(entrada(a, i) & 0xFFFFu) : 0;
}
uint16_t alvi_num_barras_viga(uint16_t i, const aliviga_t *a)
{
    return i < alvi_num_vigas(a) ? (uint16_t)(entrada(a, i) >> 16) : 0;
}
// Changes only the count and leaves mmsViga and acBroch as they are. On an alignment with data the
// slots must be freed and rebuilt around this call, as alvi_asigna_datos_viga does, or they would
// be read in the wrong form.
void alvi_asigna_num_barras_viga(uint16_t barras, uint16_t i, aliviga_t *a)
{
    if (i < alvi_num_vigas(a)) pon_entrada(a, i, (entrada(a, i) & 0xFFFFu) | ((uint32_t)barras << 16));
}
uint16_t alvi_posicion_viga(const aliviga_t *a, uint16_t i) { return alvi_num_viga(i, a); }
// Keeps the bar count in the high half, so renumbering the beams does not disturb the calculated
// data.
void alvi_asigna_posicion_viga(uint16_t posicion, uint16_t i, aliviga_t *a)
{
    if (i < alvi_num_vigas(a)) pon_entrada(a, i, (entrada(a, i) & 0xFFFF0000u) | posicion);
}

// Looks the position up in the floor's current list. It is meant for single lookups; loops over
// many entries use the vector of vector_vigas and avoid searching the list each time.
viga_t *alvi_viga(uint16_t i, const aliviga_t *a, planta_uni_t *planta)
{
    ASERTO_TEXTO(planta != NULL, "planta");
    if (planta == NULL) return NULL;
    const lista_t *vigas = pl_vigas(planta);
    const int32_t num = alvi_num_viga(i, a);
    if (num <= 0 || num > l_longitud(vigas)) return NULL;
    return (viga_t *)l_dato(l_nodo_posicion(num, vigas));
}

// The array stays the record's own and is replaced by alvi_resuelve_vigas, so it should not be
// kept across that call.
array_t *alvi_punteros_vigas(const aliviga_t *a) { return progEje == PUNIDIR ? a->punteros_vigas : NULL; }

// The floor's beams by 0-based position.
static std::vector<viga_t *> vector_vigas(const lista_t *vigas)
{
    std::vector<viga_t *> v;
    v.reserve((size_t)l_longitud(vigas));
    for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas)) v.push_back((viga_t *)l_dato(n));
    return v;
}

// Turns positions into beam pointers. A position of 0 or beyond the list gives NULL instead of
// being skipped, so the result has one slot per entry in the same order.
static array_t *resuelve(const aliviga_t *a, const std::vector<viga_t *> &v)
{
    array_t *r = arr_CrearPunteros();
    for (uint16_t i = 0; i < alvi_num_vigas(a); i++) {
        const uint16_t p = alvi_num_viga(i, a);
        arr_AnyadirPuntero(r, p >= 1 && p <= v.size() ? v[p - 1u] : NULL);
    }
    return r;
}

// The returned array belongs to the caller. With guardar the record gets a separate array with the
// same pointers, so either can be destroyed without touching the other.
array_t *alvi_resuelve_vigas(aliviga_t *a, const lista_t *vigas, BOOL guardar)
{
    array_t *r = resuelve(a, vector_vigas(vigas));
    if (guardar) {
        if (a->punteros_vigas != NULL) arr_DestruirPunteros(a->punteros_vigas, NULL);
        a->punteros_vigas = arr_CopiarPunteros(r, [](void *p) { return p; });
    }
    return r;
}

static BOOL comprueba(const aliviga_t *a, int numero, progreso_t *progreso, viga_t *const *v, size_t nv,
                      planta_uni_t *planta);

// Call it before the floor's beam list changes and pass the result to alvi_renumera afterwards. It
// remembers each alignment's beams by address, so the change has to keep the surviving beams where
// they are in memory. NULL means there is nothing to renumber.
array_t *alvi_fotografia(array_t *alineaciones, const lista_t *vigas, planta_uni_t *planta)
{
    if (pl_rehacer_alivigas(planta) || alineaciones == NULL || arr_GetNumElementos(alineaciones) == 0) return NULL;
    const std::vector<viga_t *> v = vector_vigas(vigas);
    const std::vector<viga_t *> suyas = vector_vigas(pl_vigas(planta));
    array_t *foto = arr_CrearPunteros();
    for (uint32_t i = 0; i < arr_GetNumElementos(alineaciones); i++) {
        const aliviga_t *a = (const aliviga_t *)arr_GetPuntero(alineaciones, i);
        // An alignment that fails the check can't be followed through the change: the floor is
        // marked to have its alignments rebuilt and the whole snapshot is dropped, after which
        // further calls return NULL at once while the mark stands.
        if (!comprueba(a, 0, NULL, suyas.data(), suyas.size(), planta)) {
            pl_asigna_rehacer_alivigas(planta, 1);
            arr_DestruirPunteros(foto, [](void *p) { arr_DestruirPunteros((array_t *)p, NULL); });
            return NULL;
        }
        arr_AnyadirPuntero(foto, resuelve(a, v));
    }
    return foto;
}

// Writes the new positions of the beams photographed by alvi_fotografia. If the second of four
// beams was removed, an entry for the fourth goes from 4 to 3. The snapshot is destroyed whatever
// the outcome and must not be used again.
void alvi_renumera(array_t *alineaciones, array_t *foto, const lista_t *vigas, planta_uni_t *planta)
{
    if (foto == NULL) return;
    const uint32_t num = alineaciones != NULL ? arr_GetNumElementos(alineaciones) : 0;
    ASERTO_TEXTO(num == arr_GetNumElementos(foto), "num == i");
    // If the floor was marked for rebuilding in the meantime, or the number of alignments changed,
    // the positions are left as they are and only the snapshot is freed.
    if (!pl_rehacer_alivigas(planta) && num == arr_GetNumElementos(foto)) {
        std::unordered_map<const void *, uint16_t> pos;
        uint16_t k = 0;
        for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas)) pos.emplace(l_dato(n), ++k);
        for (uint32_t i = 0; i < num; i++) {
            aliviga_t *a = (aliviga_t *)arr_GetPuntero(alineaciones, i);
            const array_t *f = (const array_t *)arr_GetPuntero(foto, i);
            ASERTO_TEXTO(arr_GetNumElementos(f) == alvi_num_vigas(a), "i == num");
            for (uint16_t j = 0; j < alvi_num_vigas(a) && j < arr_GetNumElementos(f); j++) {
                auto it = pos.find(arr_GetPuntero(f, j));
                ASERTO_TEXTO(it != pos.end(), "n");
                // A beam no longer in the list gets position 0, which the lookups answer with NULL
                // and comprueba refuses.
                alvi_asigna_posicion_viga(it != pos.end() ? it->second : 0, j, a);
            }
        }
    }
    arr_DestruirPunteros(foto, [](void *p) { arr_DestruirPunteros((array_t *)p, NULL); });
}

/* ---------------------------------------------------------------- calculated data */

BOOL alvi_tiene_datos(const aliviga_t *a) { return a->tipos_nudo != NULL; }
// tipos_nudo is the marker for calculated data throughout, so it has to be set and cleared
// together with the other arrays.
BOOL alvi_tiene_tramos_calc(const aliviga_t *a) { return alvi_tiene_datos(a) && a->orgsTramos != NULL; }
void alvi_seno_coseno_tramo(double *s, double *c, uint16_t i, const aliviga_t *a)
{
    ASERTO_TEXTO(alvi_tiene_datos(a), "alvi_tiene_datos(ali)");
    *s = *c = 0.0;
    if (!alvi_tiene_datos(a) || i >= alvi_num_vigas(a)) return;
    *s = a->senos[i], *c = a->cosenos[i];
}
// tipos_nudo carries two things: its sign at index i gives the direction of beam i, positive when
// it runs with the alignment, and its magnitude is read by alvi_nudo_con_datos one index further
// on.
BOOL alvi_sentido_directo(uint16_t i, const aliviga_t *a)
{
    return alvi_tiene_datos(a) && i <= alvi_num_vigas(a) && a->tipos_nudo[i] > 0;
}
BOOL alvi_nudo_con_datos(uint16_t i, const aliviga_t *a)
{
    // Node i is stored at i + 1, because index 0 belongs to the start of the alignment. Nodes go
    // from 0 to the number of beams, and the largest index reached is n + 1, the last of the n + 2
    // entries.
    return alvi_tiene_datos(a) && i + 1 <= alvi_num_vigas(a) + 1 && std::abs((int)a->tipos_nudo[i + 1]) > 1;
}
void alvi_extremos_con_datos(BOOL *ini, BOOL *fin, const aliviga_t *a)
{
    *ini = *fin = FALSO;
    // The two ends are flagged by exactly 1 in the first and last entries, a value that
    // alvi_nudo_con_datos does not count.
    if (!alvi_tiene_datos(a)) return;
    *ini = a->tipos_nudo[0] == 1;
    *fin = a->tipos_nudo[alvi_num_vigas(a) + 1] == 1;
}
uint16_t alvi_primera_barra(uint16_t i, const aliviga_t *a)
{
    return alvi_tiene_datos(a) && i < alvi_num_vigas(a) ? a->nBarras[i] : 0;
}
// Points into the record, so it stops being valid when the data are freed.
punto_t *alvi_org_viga(uint16_t i, const aliviga_t *a)
{
    return alvi_tiene_datos(a) && i < alvi_num_vigas(a) ? &a->orgs[i] : NULL;
}
// Hides the two forms of mmsViga: the value in the slot for one bar, a block for several. Columns
// count from 0, and one out of range gives 0.
uint16_t alvi_mms(uint16_t col, uint16_t i, const aliviga_t *a)
{
    if (!alvi_tiene_datos(a)) return 0;
    const uint16_t b = alvi_num_barras_viga(i, a);
    if (col >= b) return 0;
    return b == 1 ? (uint16_t)a->mmsViga[i] : ((const uint16_t *)a->mmsViga[i])[col];
}
// Sum of the first j values, so j equal to the bar count gives the whole beam: with 300, 450 and
// 500, j = 2 gives 750. A j beyond the bars gives 0, not the total. Adding in 32 bits and cutting
// at 65535 avoids a wrapped result.
uint16_t alvi_mm_seccion(uint16_t j, uint16_t i, const aliviga_t *a)
{
    if (!alvi_tiene_datos(a) || j == 0 || j > alvi_num_barras_viga(i, a)) return 0;
    uint32_t d = 0;
    for (uint16_t k = 0; k < j; k++) d += alvi_mms(k, i, a);
    return (uint16_t)std::min<uint32_t>(d, UINT16_MAX);
}
// k runs from 1 to one less than the bar count, since b bars have b - 1 flags; 0 and b answer 0.
// The limit ALVI_BARRAS_BITS has to agree with the one used when the flags were stored.
int alvi_brochal(uint16_t k, uint16_t i, const aliviga_t *a)
{
    if (!alvi_tiene_datos(a)) return 0;
    const uint16_t b = alvi_num_barras_viga(i, a);
    if (k < 1 || k >= b) return 0;
    if (b < ALVI_BARRAS_BITS) return (int)((a->acBroch[i] >> (k - 1)) & 1u);
    return ((const uint8_t *)a->acBroch[i])[k - 1] != 0 ? 1 : 0;
}
// Gives the addresses of the record's own points, so writing through them changes the alignment.
// With a NULL argument the outputs are left untouched.
void alvi_origen_extremo(punto_t **o, punto_t **e, aliviga_t *a)
{
    ASERTO_TEXTO(o != NULL, "(o) != NULL");
    ASERTO_TEXTO(e != NULL, "(e) != NULL");
    ASERTO_TEXTO(a != NULL, "(alvi) != NULL");
    if (o == NULL || e == NULL || a == NULL) return;
    *o = &a->origen, *e = &a->extremo;
}
void alvi_origen_extremo_ext(punto_t **o, punto_t **e, aliviga_t *a)
{
    ASERTO_TEXTO(o != NULL, "(o) != NULL");
    ASERTO_TEXTO(e != NULL, "(e) != NULL");
    ASERTO_TEXTO(a != NULL, "(alvi) != NULL");
    if (o == NULL || e == NULL || a == NULL) return;
    *o = &a->origen_ext, *e = &a->extremo_ext;
}
// The array has n + 1 values for n spans and remains the record's; it is NULL when there are none.
double *alvi_tramos_calc(const aliviga_t *a, uint16_t *n)
{
    *n = a->ntramos_calc;
    return a->valores_tramos;
}
void alvi_tramo_calc(uint16_t k, const aliviga_t *a, punto_t *org, punto_t *ext)
{
    // Spans are numbered from 1. When the number is wrong or the points are absent, org and ext
    // are not written, so the caller should give them a value beforehand.
    const BOOL bien = k > 0 && k <= a->ntramos_calc && a->orgsTramos && a->extsTramos;
    ASERTO_TEXTO(bien, "ntramo_calc > 0 && ntramo_calc <= avi->ntramos_calc && avi->orgsTramos && avi->extsTramos");
    if (!bien) return;
    *org = a->orgsTramos[k - 1];
    *ext = a->extsTramos[k - 1];
}
int32_t alvi_valor_a(const aliviga_t *a) { return a->valor_a; }
uint16_t alvi_numero_portico(const aliviga_t *a)
{
    ASERTO_TEXTO(a != NULL, "(avi) != NULL");
    return a != NULL ? a->numero_portico : 0;
}

BOOL alvi_dibuja_extremos_ext(void)
{
    // The environment is consulted on the first call and the answer kept; setting the variable
    // later in the run has no effect.
    static int s_dib = -1;
    if (s_dib < 0) s_dib = getenv("DIB_EXT_ALI") != NULL ? 1 : 0;
    return s_dib == 1;
}

/* ---------------------------------------------------------------- names and labels */

static const opcVigas_t *opciones(const planta_uni_t *planta)
{
    const obra_t *o = planta != NULL ? pl_obra(planta) : NULL;
    // Without a floor, or with a floor that has no project, the default project's options apply.
    if (o == NULL) o = &vdefObra;
    return o->datosRes.opcVigas;
}

BOOL alvi_hay_numeracion(const planta_uni_t *planta)
{
    const opcVigas_t *op = opciones(planta);
    return op != NULL && op->crit_numeracion_vigas != 0;
}

// Adds one to the first run of digits and leaves the text around it: P-19a becomes P-20a. ncars is
// the longest text allowed, without the terminator, so the buffer needs ncars + 1. On FALSO, for
// no digits or no room, the name is unchanged.
BOOL alvi_incrementa_nombre(char *nombre, size_t ncars)
{
    ASERTO_TEXTO(nombre != NULL, "(nombre) != NULL");
    if (nombre == NULL) return FALSO;
    const size_t l = strlen(nombre);
    size_t i = 0;
    while (i < l && !isdigit((unsigned char)nombre[i])) i++;
    if (i == l) return FALSO;
    size_t fin = i;
    while (fin < l && isdigit((unsigned char)nombre[fin])) fin++;
    size_t k = fin;
    while (k > i && nombre[k - 1] == '9') k--;
    if (k == i) {   // all nines: one digit more
        if (l + 1 > ncars) return FALSO;
        // Moves the tail with its terminator one place right before the zeros are written: V99
        // becomes V100.
        memmove(nombre + fin + 1, nombre + fin, l - fin + 1);
        nombre[i] = '1';
        for (size_t j = i + 1; j <= fin; j++) nombre[j] = '0';
        return CIERTO;
    }
    nombre[k - 1]++;
    for (size_t j = k; j < fin; j++) nombre[j] = '0';
    return CIERTO;
}

// The alignment's own name wins, then the base name counted up, then the catalogue text with the
// number. buffer must hold ALVI_MAX_NOMBRE characters.
void alvi_nombre(const aliviga_t *a, int numero, const char *base, char *buffer)
{
    ASERTO_TEXTO(a != NULL, "(avi) != NULL");
    buffer[0] = '\0';
    if (a == NULL) return;
    if (a->nombre != NULL) {
        snprintf(buffer, ALVI_MAX_NOMBRE, "%s", a->nombre);
        return;
    }
    if (base != NULL && base[0] != '\0') {
        char b[ALVI_MAX_NOMBRE * 2];
        snprintf(b, ALVI_MAX_NOMBRE, "%s", base);
        // The first alignment takes the base as it is: V1 with numero 3 is raised twice and gives
        // V3. If it can't be raised any further, the last name reached is used.
        for (int k = 1; k < numero; k++)
            if (!alvi_incrementa_nombre(b, ALVI_MAX_NOMBRE - 1)) break;
        const size_t l = strnlen(b, ALVI_MAX_NOMBRE - 1);
        memcpy(buffer, b, l);
        buffer[l] = '\0';
        return;
    }
    const char *t = msg_texto(TU_CATALOGO_UNIDIR, 190);
    snprintf(buffer, ALVI_MAX_NOMBRE, "%s%d", t != NULL ? t : "", numero);
}

void alvi_asigna_nombre(const char *nombre, aliviga_t *a)
{
    // The old name is released before the new one is copied, so nombre must not point to the
    // alignment's current name. An empty text counts as no name and brings back the automatic one.
    if (a->nombre != NULL) cad_libera(a->nombre);
    a->nombre = nombre != NULL && nombre[0] != '\0' ? cad_duplica(nombre) : NULL;
}

// Name of calculated span k, counted from 1, by the project's numbering criterion. FALSO leaves an
// empty buffer: no numbering, a missing number or starting text, or a name that is too long.
BOOL alvi_nombre_tramo_calc(const aliviga_t *a, uint16_t k, uint16_t grupo, uint16_t total, char *buffer,
                            const planta_uni_t *planta)
{
    const BOOL bien = k > 0 && k <= a->ntramos_calc && a->numeroEnGrupoTramos && a->numeroTotalTramos;
    ASERTO_TEXTO(bien, "ntramo_calc > 0 && ntramo_calc <= avi->ntramos_calc && avi->numeroEnGrupoTramos && "
                       "avi->numeroTotalTramos");
    buffer[0] = '\0';
    if (!bien) return FALSO;
    const opcVigas_t *op = opciones(planta);
    if (op == NULL) return FALSO;
    const char *prefijo = op->texto_numeracion_vigas != NULL ? op->texto_numeracion_vigas : "";
    char b[64];
    switch (op->crit_numeracion_vigas) {
    case 0: return FALSO;
    case 1:
        // The number within the group gets a fixed width so that group and number stay apart:
        // prefix V, group 2, number 7 gives V207 with fewer than 100 in total and V2007 from 100
        // on.
        snprintf(b, sizeof b, total < 100 ? "%s%d%02d" : "%s%d%03d", prefijo, (int)grupo,
                 (int)a->numeroEnGrupoTramos[k - 1]);
        break;
    case 2: snprintf(b, sizeof b, "%s%d", prefijo, (int)a->numeroTotalTramos[k - 1]); break;
    case 3: {
        const char *primero = op->texto_numeracion_3;
        const BOOL hay = primero != NULL && strlen(primero) > 0 && strlen(primero) < ALVI_MAX_NOMBRE_TRAMO;
        ASERTO_TEXTO(hay, "primerValor && strlen(primerValor) && strlen(primerValor) < 20");
        if (!hay) return FALSO;
        snprintf(b, sizeof b, "%s", primero);
        // The starting text is the name of span 1 and is raised k - 1 times, so C1 gives C4 for k
        // = 4. Unlike alvi_nombre, a failed step refuses the name, as going on would repeat one.
        for (uint16_t j = 1; j < k; j++)
            if (!alvi_incrementa_nombre(b, ALVI_MAX_NOMBRE_TRAMO - 1)) return FALSO;
        break;
    }
    default: ERROR_INTERNO(); return FALSO;
    }
    if (strlen(b) >= ALVI_MAX_NOMBRE_TRAMO) return FALSO;
    memcpy(buffer, b, strlen(b) + 1);
    return CIERTO;
}

void alvi_asigna_rotulo(float dx, float dy, int8_t modo, uint8_t viga, uint8_t opcion, aliviga_t *a)
{
    a->rotulo_dx = dx, a->rotulo_dy = dy, a->rotulo_modo = modo, a->rotulo_viga = viga, a->rotulo_opcion = opcion;
}
// In an automatic mode the label forgets the beam it was tied to; with mode 0 the chosen beam is
// kept.
void alvi_rotulo_automatico(aliviga_t *a)
{
    if (a != NULL && a->rotulo_modo != 0) a->rotulo_viga = 0;
}
void alvi_asigna_rotulo_automatico(int8_t valor, aliviga_t *a)
{
    a->rotulo_modo = valor;
    alvi_rotulo_automatico(a);
}

// Works on the resolved beam pointers, so these have to be up to date. On NULL the text, offsets,
// side and option are already set, but sentido and extremo may not be.
viga_t *alvi_datos_rotulo(const aliviga_t *a, int numero, const char *base, float *dx, float *dy, int *lado,
                          int *sentido, int *extremo, int *opcion, char *buffer, planta_uni_t *planta)
{
    ASERTO_TEXTO(progEje == PUNIDIR, "progEje == PUNIDIR");
    alvi_nombre(a, numero, base, buffer);
    *dx = a->rotulo_dx, *dy = a->rotulo_dy;
    *lado = a->rotulo_modo;
    *opcion = a->rotulo_opcion;
    const array_t *pv = a->punteros_vigas;
    const int n = fil_componentes(pv);
    if (pv == NULL || a->rotulo_viga > n || n == 0) return NULL;
    int c = a->rotulo_viga;
    // No chosen beam means the first one, and the negated side lets the caller tell this from an
    // explicit choice of beam 1.
    if (c == 0) c = 1, *lado = -*lado;
    viga_t *vc = (viga_t *)fil_componente(pv, c);
    if (vc == NULL) return NULL;
    *sentido = 1;
    if (c >= 2) {
        viga_t *va = (viga_t *)fil_componente(pv, c - 1);
        // If this beam's end rests where the previous beam does, it is drawn against the
        // alignment. The first beam has no previous one and is judged by its origin against the
        // second.
        if (va != NULL && (alvi_igual_apoyo(vi_apoyo_extremo(vc), vc, vi_apoyo_origen(va), va, planta) ||
                           alvi_igual_apoyo(vi_apoyo_extremo(vc), vc, vi_apoyo_extremo(va), va, planta)))
            *sentido = 0;
    } else if (n > 1) {
        viga_t *v2 = (viga_t *)fil_componente(pv, 2);
        if (v2 != NULL && (alvi_igual_apoyo(vi_apoyo_origen(vc), vc, vi_apoyo_origen(v2), v2, planta) ||
                           alvi_igual_apoyo(vi_apoyo_origen(vc), vc, vi_apoyo_extremo(v2), v2, planta)))
            *sentido = 0;
    }
    *extremo = c == 1 ? -1 : (c == n ? 1 : 0);
    return vc;
}

/* ---------------------------------------------------------------- ids */

uint16_t alvi_id(const aliviga_t *a) { return a->id; }
void alvi_asigna_id(uint16_t id, aliviga_t *a) { a->id = id; }

// Smallest id from 1 upward that no alignment of the floor uses.
uint16_t alvi_id_libre(const planta_uni_t *planta)
{
    const array_t *al = pl_alivigas(planta);
    // With m alignments at most m ids are taken, so one of 1 to m + 1 is free and larger ids can
    // be ignored. For ids 1, 2 and 5 the vector has 5 places, 5 falls outside and the answer is 3.
    std::vector<bool> usado(al != NULL ? arr_GetNumElementos(al) + 2 : 2, false);
    for (uint32_t i = 0; al != NULL && i < arr_GetNumElementos(al); i++) {
        const uint16_t id = ((const aliviga_t *)arr_GetPuntero(al, i))->id;
        if (id < usado.size()) usado[id] = true;
    }
    uint16_t idSig = 1;
    while (idSig < usado.size() && usado[idSig]) idSig++;
    ASERTO_TEXTO(idSig > 0, "idSig > 0");
    return idSig;
}

uint16_t alvi_id_maximo(const planta_uni_t *planta)
{
    const array_t *al = pl_alivigas(planta);
    uint16_t m = 0;
    for (uint32_t i = 0; al != NULL && i < arr_GetNumElementos(al); i++)
        m = std::max(m, ((const aliviga_t *)arr_GetPuntero(al, i))->id);
    return m;
}

// Gives the alignments that share an id, as a new array whose elements remain the floor's. One
// alone is not a group, so fewer than two give NULL.
array_t *alvi_con_id(uint16_t id, const planta_uni_t *planta)
{
    ASERTO_TEXTO(id > 0, "id > 0");
    const array_t *al = pl_alivigas(planta);
    array_t *r = arr_CrearPunteros();
    for (uint32_t i = 0; al != NULL && i < arr_GetNumElementos(al); i++) {
        aliviga_t *a = (aliviga_t *)arr_GetPuntero(al, i);
        if (a->id == id) arr_AnyadirPuntero(r, a);
    }
    if (arr_GetNumElementos(r) < 2) {
        arr_DestruirPunteros(r, NULL);
        return NULL;
    }
    return r;
}

/* ---------------------------------------------------------------- geometry */

void alvi_apoyos_extremos_en(apoyo_t **apOrg, apoyo_t **apExt, const aliviga_t *a, viga_t *const *vigas,
                             size_t nvigas, planta_uni_t *planta)
{
    *apOrg = *apExt = NULL;
    // Finds the free support at each end. Beams may be drawn in either direction, so the origin of
    // the first beam is not necessarily the start. Both outputs remain NULL when there are no
    // beams or the first or last can't be resolved.
    const uint16_t n = alvi_num_vigas(a);
    auto viga = [&](uint16_t i) -> viga_t * {
        const uint16_t p = alvi_num_viga(i, a);
        return p >= 1 && p <= nvigas ? vigas[p - 1u] : NULL;
    };
    if (n == 0) return;
    viga_t *v1 = viga(0), *vn = viga((uint16_t)(n - 1));
    if (v1 == NULL || vn == NULL) return;
    // A single beam has no neighbour to compare with, and its own direction decides.
    if (n == 1) {
        *apOrg = vi_apoyo_origen(v1), *apExt = vi_apoyo_extremo(v1);
        return;
    }
    viga_t *v2 = viga(1), *vp = viga((uint16_t)(n - 2));
    apoyo_t *o1 = vi_apoyo_origen(v1);
    // The support shared with the second beam is the inner one, so the start is the other. If the
    // first beam runs from B to A and the second begins at B, the alignment starts at A.
    const BOOL comp1 = v2 != NULL && (alvi_igual_apoyo(o1, v1, vi_apoyo_origen(v2), v2, planta) ||
                                      alvi_igual_apoyo(o1, v1, vi_apoyo_extremo(v2), v2, planta));
    *apOrg = comp1 ? vi_apoyo_extremo(v1) : o1;
    apoyo_t *on = vi_apoyo_origen(vn);
    const BOOL compn = vp != NULL && (alvi_igual_apoyo(on, vn, vi_apoyo_origen(vp), vp, planta) ||
                                      alvi_igual_apoyo(on, vn, vi_apoyo_extremo(vp), vp, planta));
    *apExt = compn ? vi_apoyo_extremo(vn) : on;
}

void alvi_apoyos_extremos(apoyo_t **apOrg, apoyo_t **apExt, const aliviga_t *a, planta_uni_t *planta)
{
    const std::vector<viga_t *> v = vector_vigas(pl_vigas(planta));
    alvi_apoyos_extremos_en(apOrg, apExt, a, v.data(), v.size(), planta);
}

// Whether a point lies on the rectangle the beam covers in plan, borders included within p_EPS.
BOOL alvi_punto_en_viga(const punto_t *p, const viga_t *vi)
{
    const punto_t *o = vi_punto_origen(vi), *e = vi_punto_extremo(vi);
    if (o == NULL || e == NULL) return FALSO;
    const double dx = e->x - o->x, dy = e->y - o->y, l2 = dx * dx + dy * dy;
    // An axis without length has no direction, and dividing by it would fail; only its own point
    // counts.
    if (l2 < p_EPS * p_EPS) return p_igual(p, o);
    const double l = std::sqrt(l2);
    const double t = ((p->x - o->x) * dx + (p->y - o->y) * dy) / l;   // along the axis, m
    if (t < -p_EPS || t > l + p_EPS) return FALSO;
    // The widths on both sides may differ, so the sign matters. For an axis from (0, 0) to (4, 0)
    // and the point (2, -0.1), t is 2 and s is (0 + 0.4) / 4 = 0.1, compared with the right width.
    const double s = ((p->x - o->x) * dy - (p->y - o->y) * dx) / l;   // > 0 right of the axis
    double izq = 0.0, der = 0.0;
    vi_anchos(vi, &izq, &der);
    return s <= der + p_EPS && -s <= izq + p_EPS;
}

BOOL alvi_toca(apoyo_t *apA, viga_t *viA, apoyo_t *apB, viga_t *viB)
{
    return alvi_punto_en_viga(ap_punto(apA), viB) || alvi_punto_en_viga(ap_punto(apB), viA);
}

static apoyo_t *otro_apoyo(viga_t *vi, apoyo_t *ap)
{
    apoyo_t *o = vi_apoyo_origen(vi), *e = vi_apoyo_extremo(vi);
    // A support that is neither of the beam's two gives the origin.
    return ap_mismo_apoyo(ap, o) ? e : o;
}

// Whether the segment p-q stays inside the shear wall.
static BOOL segmento_en_pantalla(const punto_t *p, const punto_t *q, const pantalla_uni_t *pant)
{
    int16_t nc = 0;
    lista_t **c = paun_contornos(pant, &nc);
    if (c == NULL || nc <= 0 || c[0] == NULL) return FALSO;
    // The first contour may be met at p or q, since supports can lie on the outline; with the
    // remaining contours any cut refuses the segment.
    for (int16_t k = 0; k < nc; k++) {
        lista_t *cortes = r_cortes_segmento(p, q, c[k]);
        BOOL bien = CIERTO;
        for (nodo_lista_t *n = l_primero(cortes); n != NULL && bien; n = l_siguiente(n, cortes)) {
            const punto_t *x = (const punto_t *)l_dato(n);
            if (k > 0 || (!p_igual(x, p) && !p_igual(x, q))) bien = FALSO;
        }
        if (cortes != NULL) l_destruir_con_datos((l_destructor_t)p_libera, cortes);
        if (!bien) return FALSO;
    }
    // Two points on the outline can be joined across a notch without any other cut, so the
    // midpoint decides which side the segment runs on.
    const punto_t m = {(p->x + q->x) / 2, (p->y + q->y) / 2};
    return r_punto_dentro(&m, c[0]) != 0;
}

// Two supports count as one in three cases: same type and equal; both on the same carrying beam,
// with the supported beams touching; or both in the same shear wall, joined by a segment inside
// it. A NULL beam skips the second case, a NULL floor the third.
BOOL alvi_igual_apoyo(apoyo_t *apAnt, viga_t *viAnt, apoyo_t *ap, viga_t *vi, planta_uni_t *planta)
{
    if (apAnt == NULL || ap == NULL) return FALSO;
    const int8_t t1 = ap_tipo(apAnt), t2 = ap_tipo(ap);
    if (t1 == t2 && ap_igual_apoyo(apAnt, ap)) return CIERTO;
    // Beams can rest on the same carrying beam at both ends, so a support equal to the far support
    // of the other beam is rejected here: it would join the wrong ends.
    if (t1 == APO_VIGA && t2 == APO_VIGA && viAnt != NULL && vi != NULL && ap_elemento(apAnt) != NULL &&
        ap_elemento(apAnt) == ap_elemento(ap) && !ap_igual_apoyo(ap, otro_apoyo(viAnt, apAnt)) &&
        !ap_igual_apoyo(apAnt, otro_apoyo(vi, ap)) && alvi_toca(apAnt, viAnt, ap, vi))
        return CIERTO;
    if (planta == NULL) return FALSO;
    pantalla_uni_t *p1 = ap_pantalla(apAnt, planta);
    if (p1 == NULL || p1 != ap_pantalla(ap, planta)) return FALSO;
    return segmento_en_pantalla(ap_punto(apAnt), ap_punto(ap), p1);
}

// Walks the beams from the start of the alignment and gives the one the point falls on, or else
// the nearest within a wider margin, or NULL. Side and direction refer to the beam returned and
// are 1 when there is none.
viga_t *alvi_viga_cercana(const punto_t *punto, int *lado, int *sentido, const aliviga_t *a, planta_uni_t *planta)
{
    *lado = 1, *sentido = 1;
    const array_t *pv = alvi_punteros_vigas(a);
    if (pv == NULL) return NULL;
    apoyo_t *apOrg = NULL, *apExt = NULL;
    alvi_apoyos_extremos(&apOrg, &apExt, a, planta);
    const double h = dib_altura_texto();
    viga_t *mejor = NULL;
    int sentidoMejor = 1;
    double dMejor = DBL_MAX;
    apoyo_t *ap = apOrg;
    for (int i = 1; i <= fil_componentes(pv); i++) {
        viga_t *vi = (viga_t *)fil_componente(pv, i);
        if (vi == NULL) continue;
        // ap is the support where the previous beam ended. The beam is taken as reversed only when
        // its end matches and its origin does not; with no match it keeps its own direction.
        const BOOL directo = ap == NULL || alvi_igual_apoyo(ap, NULL, vi_apoyo_origen(vi), vi, planta) ||
                             !alvi_igual_apoyo(ap, NULL, vi_apoyo_extremo(vi), vi, planta);
        const punto_t *o = directo ? vi_punto_origen(vi) : vi_punto_extremo(vi);
        const punto_t *e = directo ? vi_punto_extremo(vi) : vi_punto_origen(vi);
        ap = directo ? vi_apoyo_extremo(vi) : vi_apoyo_origen(vi);
        const double d = r_distancia_normal(punto, o, e, P_RECTA);
        const double w = vi_ancho(vi) + 2 * h;
        // d is a squared distance, hence the comparison with w * w. With a width of 0.3 and a text
        // height of 0.1, w is 0.5: below 0.25 the point can hit the beam directly, and up to 1.25
        // it is only a candidate.
        if (w * w + 1 > d && d < dMejor) {
            mejor = vi, dMejor = d, sentidoMejor = directo ? 1 : 0;
            *lado = p_lado_recta(punto, o, e) ? 255 : 1;
        }
        if (w * w > d && p_normal_corta(punto, o, e)) {
            *sentido = directo ? 1 : 0;
            *lado = p_lado_recta(punto, o, e) ? 255 : 1;
            return vi;
        }
    }
    *sentido = sentidoMejor;
    return mejor;
}

// The first beam answers for the alignment, which holds for one that passes comprueba, where the
// beams have to agree on this.
BOOL alvi_de_zapata_corrida(const aliviga_t *a, planta_uni_t *planta)
{
    viga_t *v = alvi_viga(0, a, planta);
    return v != NULL && vi_es_viga_de_zapata_corrida(v, pl_obra(planta));
}

BOOL alvi_alguna_no_zapata(const array_t *al, planta_uni_t *planta)
{
    for (uint32_t i = 0; al != NULL && i < arr_GetNumElementos(al); i++)
        if (!alvi_de_zapata_corrida((const aliviga_t *)arr_GetPuntero(al, i), planta)) return CIERTO;
    return FALSO;
}

/* ---------------------------------------------------------------- checks */

// The check of one alignment against the floor's beams by position.
static BOOL comprueba(const aliviga_t *a, int numero, progreso_t *progreso, viga_t *const *v, size_t nv,
                      planta_uni_t *planta)
{
    // A number above 0 asks for the reporting form, with progress messages and an internal warning
    // on failure; 0 checks silently and only returns the result.
    if (numero > 0) {
        ASERTO_TEXTO(progreso != NULL, "progreso != NULL");
        if (progreso != NULL) prg_mensaje(progreso, tu_texto(50), numero);
    }
    BOOL bien = alvi_num_vigas(a) > 0;
    obra_t *obra = pl_obra(planta);
    viga_t *primera = NULL, *anterior = NULL;
    for (uint16_t i = 0; bien && i < alvi_num_vigas(a); i++) {
        const uint16_t p = alvi_num_viga(i, a);
        if (p < 1 || p > nv) {
            bien = FALSO;
            break;
        }
        viga_t *vi = v[p - 1u];
        if (vi == NULL || !vi_es_armable(vi) || vi_ancho(vi) <= 0.0) {
            bien = FALSO;
            break;
        }
        // Each later beam is compared with the first: all in the foundation or none, and the same
        // wall for strip footings. The id counts as 0 for other beams, so walls are compared only
        // where they mean something.
        if (primera == NULL) primera = vi;
        else if (vi_es_viga_cimentacion(vi, obra) != vi_es_viga_cimentacion(primera, obra) ||
                 (vi_es_viga_de_zapata_corrida(vi, obra) ? vi_id_muro(vi) : 0) !=
                     (vi_es_viga_de_zapata_corrida(primera, obra) ? vi_id_muro(primera) : 0))
            bien = FALSO;
        if (bien && anterior != NULL) {
            // Consecutive beams must share a support, and all four pairs of ends are tried because
            // either beam may be drawn backwards.
            apoyo_t *ao = vi_apoyo_origen(anterior), *ae = vi_apoyo_extremo(anterior);
            apoyo_t *o = vi_apoyo_origen(vi), *e = vi_apoyo_extremo(vi);
            bien = alvi_igual_apoyo(ao, anterior, o, vi, planta) || alvi_igual_apoyo(ao, anterior, e, vi, planta) ||
                   alvi_igual_apoyo(ae, anterior, o, vi, planta) || alvi_igual_apoyo(ae, anterior, e, vi, planta);
        }
        anterior = vi;
    }
    if (!bien && numero > 0) aviso_interno_y_salir(4, tu_texto(49), FALSO, numero);
    return bien;
}

BOOL alvi_comprueba(const aliviga_t *a, int numero, progreso_t *progreso, planta_uni_t *planta)
{
    const std::vector<viga_t *> v = vector_vigas(pl_vigas(planta));
    return comprueba(a, numero, progreso, v.data(), v.size(), planta);
}

BOOL alvi_comprueba_en(const aliviga_t *a, viga_t *const *vigas, size_t nvigas, planta_uni_t *planta)
{
    return comprueba(a, 0, NULL, vigas, nvigas, planta);
}

// The beam vector is built once for the whole array. A failure does not stop the loop, so with
// modo 0 every alignment is examined; otherwise they are reported under their 1-based number.
BOOL alvi_comprueba_todas(array_t *alivigas, void *progreso, planta_uni_t *pl, int modo)
{
    if (modo) ASERTO_TEXTO(progreso != NULL, "(progreso) != NULL");
    BOOL todas = CIERTO;
    const std::vector<viga_t *> v = vector_vigas(pl_vigas(pl));
    for (uint32_t i = 0; alivigas != NULL && i < arr_GetNumElementos(alivigas); i++)
        if (!comprueba((const aliviga_t *)arr_GetPuntero(alivigas, i), modo ? (int)i + 1 : 0, (progreso_t *)progreso,
                       v.data(), v.size(), pl))
            todas = FALSO;
    if (progreso != NULL) prg_borra_linea((progreso_t *)progreso, CIERTO);
    return todas;
}

void alvi_libera_lista(lista_t *listas)
{
    if (listas == NULL) return;
    // The inner lists go first, while the outer nodes that lead to them still exist.
    for (nodo_lista_t *n = l_primero(listas); n != NULL; n = l_siguiente(n, listas)) l_liberar((lista_t *)l_dato(n));
    l_destruir(listas);
}
