// lcnudos.cpp - the mesh working model: node records and walks.
#define MODULO_FUENTE "losauni (LOSALIB2)"
#include "lcnudos.h"

#include <cstring>
#include <stdio_ext.h>
#include <vector>

#include "convers.h"
#include "veassert.h"
#include "velkio.h"
#include "velkspy.h"

uint16_t s_numLosa = 0;
uint16_t s_numDeLosas = 0;
uint32_t s_primerNudoCont[2] = {0, 0};
malla_losas_t s_malla;

uint32_t lc_tam_registro_nudo(void) { return LC_TAM_NUDO_FIJO + 8u * s_numHipotesisFrontEstaticas; }

namespace {

void pon_u16(uint8_t *b, uint16_t v) { b[0] = (uint8_t)v, b[1] = (uint8_t)(v >> 8); }
void pon_i32(uint8_t *b, int32_t v)
{
    const uint32_t u = (uint32_t)v;
    for (int i = 0; i < 4; i++) b[i] = (uint8_t)(u >> (8 * i));
}
void pon_f64(uint8_t *b, double v)
{
    uint64_t u;
    memcpy(&u, &v, 8);
    for (int i = 0; i < 8; i++) b[i] = (uint8_t)(u >> (8 * i));
}
uint16_t u16_de(const uint8_t *b) { return (uint16_t)(b[0] | b[1] << 8); }
int32_t i32_de(const uint8_t *b)
{
    uint32_t u = 0;
    for (int i = 0; i < 4; i++) u |= (uint32_t)b[i] << (8 * i);
    return (int32_t)u;
}
double f64_de(const uint8_t *b)
{
    uint64_t u = 0;
    for (int i = 0; i < 8; i++) u |= (uint64_t)b[i] << (8 * i);
    double v;
    memcpy(&v, &u, 8);
    return v;
}

// The current set, or stops on a set of 2.
uint16_t conjunto(void)
{
    ASERTO(s_GoC != 2);
    if (s_GoC >= 2) error_salir(4);
    return s_GoC;
}

int64_t posicion(uint32_t n)
{
    return LC_CABECERA_NUDOS + (int64_t)lc_tam_registro_nudo() * ((int64_t)n + s_primerNudoCont[s_GoC]);
}

FILE *fichero_actual(void)
{
    FILE *f = s_pfNodos[conjunto()];
    ASERTO_TEXTO(f != NULL, "s_pfNodos[s_GoC] != NULL");
    if (f == NULL) error_salir(4);
    return f;
}

// The patch loop's cache of node records.  The patches read and write
// their nodes grid line by grid line, a few records here and a few a line
// further on, so that going through the stream for each is a seek, a
// system call and a buffer emptied or refilled a record.  While the patch
// loop runs, blocks of neighbouring records are held in memory: a read
// takes its block from the file once, a write changes the block and marks
// it, and a marked block goes back to the file, one write, when its slot
// is wanted for another block, when the loop ends or when another module
// is about to use the file (lc_olvida_cache_nudos).  Outside the loop
// nothing is held.
#define LC_CACHE_REGISTROS 32u     // records of a block
#define LC_CACHE_BLOQUES 4096u     // blocks held, by block number modulo
struct cache_nudos_t {
    bool activa = false;
    FILE *fichero = NULL;          // the set's file the blocks came from
    uint32_t tam = 0;              // record size when they were read
    std::vector<int64_t> bloque;   // block number of each slot, -1 empty
    std::vector<uint32_t> validos; // bytes of the slot that the file holds
    std::vector<uint32_t> sucioDesde, sucioHasta;   // bytes changed, none if equal
    std::vector<uint8_t> datos;
};
cache_nudos_t s_cache;

int64_t inicio_bloque(int64_t b) { return LC_CABECERA_NUDOS + b * LC_CACHE_REGISTROS * (int64_t)s_cache.tam; }
uint8_t *datos_slot(uint32_t slot) { return s_cache.datos.data() + (size_t)slot * LC_CACHE_REGISTROS * s_cache.tam; }

// Writes slot's changed bytes back to its file.
void devuelve(uint32_t slot)
{
    if (s_cache.sucioDesde[slot] >= s_cache.sucioHasta[slot]) return;
    FILE *f = s_cache.fichero;
    lc_fseek64(f, inicio_bloque(s_cache.bloque[slot]) + s_cache.sucioDesde[slot], SEEK_SET);
    lc_fwrite(datos_slot(slot) + s_cache.sucioDesde[slot], 1, s_cache.sucioHasta[slot] - s_cache.sucioDesde[slot], f,
              MODULO_FUENTE, __LINE__);
    s_cache.sucioDesde[slot] = s_cache.sucioHasta[slot] = 0;
}

void vacia_cache(void)
{
    for (uint32_t slot = 0; slot < s_cache.bloque.size(); slot++)
        if (s_cache.bloque[slot] >= 0) devuelve(slot);
    const size_t n = s_cache.activa ? LC_CACHE_BLOQUES : 0;
    s_cache.bloque.assign(n, -1);
    s_cache.validos.assign(n, 0);
    s_cache.sucioDesde.assign(n, 0);
    s_cache.sucioHasta.assign(n, 0);
    if (!s_cache.activa) s_cache.datos.clear(), s_cache.datos.shrink_to_fit();
    s_cache.fichero = NULL;
    s_cache.tam = 0;
}

// The cached bytes of the record at byte pos of f, its block read in if
// need be, or NULL where the file must answer: the record lies past what
// the file holds (a read then reports the short file; a write just past
// the end extends the block).  A cache of another file or record size is
// emptied first.
uint8_t *en_cache(FILE *f, int64_t pos, uint32_t tam, bool escribe)
{
    if (!s_cache.activa || pos < LC_CABECERA_NUDOS) return NULL;
    if (s_cache.fichero != f || s_cache.tam != tam) {
        vacia_cache();
        s_cache.fichero = f, s_cache.tam = tam;
        s_cache.datos.resize((size_t)LC_CACHE_BLOQUES * LC_CACHE_REGISTROS * tam);
    }
    const int64_t registro = (pos - LC_CABECERA_NUDOS) / tam, b = registro / LC_CACHE_REGISTROS;
    const uint32_t slot = (uint32_t)(b % LC_CACHE_BLOQUES);
    const uint32_t desde = (uint32_t)(registro - b * LC_CACHE_REGISTROS) * tam;
    uint8_t *d = datos_slot(slot);
    if (s_cache.bloque[slot] != b) {
        if (s_cache.bloque[slot] >= 0) devuelve(slot);
        s_cache.bloque[slot] = -1;
        lc_fseek64(f, inicio_bloque(b), SEEK_SET);
        const size_t leidos = fread(d, 1, (size_t)LC_CACHE_REGISTROS * tam, f);
        if (ferror(f)) {
            clearerr(f);
            return NULL;
        }
        s_cache.bloque[slot] = b;
        s_cache.validos[slot] = (uint32_t)leidos;
        s_cache.sucioDesde[slot] = s_cache.sucioHasta[slot] = 0;
    }
    if (desde + tam <= s_cache.validos[slot] || (escribe && desde == s_cache.validos[slot])) {
        if (escribe) {
            if (s_cache.sucioDesde[slot] >= s_cache.sucioHasta[slot]) s_cache.sucioDesde[slot] = desde, s_cache.sucioHasta[slot] = desde + tam;
            if (desde < s_cache.sucioDesde[slot]) s_cache.sucioDesde[slot] = desde;
            if (desde + tam > s_cache.sucioHasta[slot]) s_cache.sucioHasta[slot] = desde + tam;
            if (desde + tam > s_cache.validos[slot]) s_cache.validos[slot] = desde + tam;
        }
        return d + desde;
    }
    // past the file's end: the file answers; a write leaves a gap, so the
    // block goes back and is forgotten
    if (escribe) devuelve(slot), s_cache.bloque[slot] = -1;
    return NULL;
}

void graba_en(uint32_t n, const lc_nudo_t *r)
{
    FILE *f = fichero_actual();
    uint8_t bytes[LC_TAM_NUDO_FIJO + 8 * LC_MAX_HIPOTESIS_NUDO];
    lc_nudo_a_bytes(r, s_numHipotesisFrontEstaticas, bytes);
    // A record right after the one just written (the new nodes of a slab
    // go one after another) is written without a seek: a seek empties the
    // stream's buffer, a system call a record.
    const int64_t pos = posicion(n);
    if (uint8_t *c = en_cache(f, pos, lc_tam_registro_nudo(), true)) {
        memcpy(c, bytes, lc_tam_registro_nudo());
        return;
    }
    if (!(__fwriting(f) && !ferror(f) && (int64_t)ftello(f) == pos)) lc_fseek64(f, pos, SEEK_SET);
    lc_fwrite(bytes, 1, lc_tam_registro_nudo(), f, MODULO_FUENTE, __LINE__);
}

// Node of the current slab / of slabs 1..numLosas.
bool en_losa(int32_t nudo)
{
    const uint32_t *t = s_numNudosCont[0];
    return nudo >= 0 && (uint32_t)nudo >= t[s_numLosa] && (uint32_t)nudo < t[s_numLosa + 1];
}
bool en_losas(const lc_alineacion_t *a, uint16_t i, uint16_t numLosas)
{
    const uint32_t *t = s_numNudosCont[0];
    const int32_t nudo = a->pElemAlin[i].indNudo;
    ASERTO_TEXTO(nudo >= 0 && (uint32_t)nudo < t[s_numDeLosas + 1],
                 "pAlin->pElemAlin[i1].indNudo < s_numNudosCont[0][s_numDeLosas + 1]");
    return nudo >= 0 && (uint32_t)nudo >= t[1] && (uint32_t)nudo < t[numLosas + 1];
}

}   // namespace

void lc_nudo_a_bytes(const lc_nudo_t *r, uint16_t numHip, uint8_t *b)
{
    ASERTO(numHip <= LC_MAX_HIPOTESIS_NUDO);
    if (numHip > LC_MAX_HIPOTESIS_NUDO) numHip = LC_MAX_HIPOTESIS_NUDO;
    memset(b, 0, LC_TAM_NUDO_FIJO + 8u * numHip);
    pon_f64(b + 0, r->x), pon_f64(b + 8, r->y);
    b[16] = (uint8_t)r->tipoCorte, b[17] = (uint8_t)r->ExtHuecoPilar;
    pon_u16(b + 18, r->numContorno), pon_u16(b + 20, r->numLado), pon_u16(b + 22, r->numeroGrado);
    pon_i32(b + 24, r->nudoGeneral), pon_i32(b + 28, r->nudoGrabar);
    b[32] = (uint8_t)r->coaccion;
    pon_f64(b + 34, r->CoefEmp), pon_f64(b + 42, r->dx), pon_f64(b + 50, r->dy);
    for (uint16_t h = 0; h < numHip; h++) pon_f64(b + LC_TAM_NUDO_FIJO + 8 * h, r->carga[h]);
}

void lc_bytes_a_nudo(const uint8_t *b, uint16_t numHip, lc_nudo_t *r)
{
    ASERTO(numHip <= LC_MAX_HIPOTESIS_NUDO);
    if (numHip > LC_MAX_HIPOTESIS_NUDO) numHip = LC_MAX_HIPOTESIS_NUDO;
    memset(r, 0, sizeof *r);
    r->x = f64_de(b + 0), r->y = f64_de(b + 8);
    r->tipoCorte = (char)b[16], r->ExtHuecoPilar = (char)b[17];
    r->numContorno = u16_de(b + 18), r->numLado = u16_de(b + 20), r->numeroGrado = u16_de(b + 22);
    r->nudoGeneral = i32_de(b + 24), r->nudoGrabar = i32_de(b + 28);
    r->coaccion = (char)b[32];
    r->CoefEmp = f64_de(b + 34), r->dx = f64_de(b + 42), r->dy = f64_de(b + 50);
    for (uint16_t h = 0; h < numHip; h++) r->carga[h] = f64_de(b + LC_TAM_NUDO_FIJO + 8 * h);
}

lc_nudo_t *lc_crea_buffer_nudo(void) { return (lc_nudo_t *)mem_calloc(1, sizeof(lc_nudo_t)); }
void lc_libera_buffer_nudo(lc_nudo_t *buffer) { mem_free(buffer); }

void lc_lee_nudo(uint32_t n, lc_nudo_t *r)
{
    FILE *f = fichero_actual();
    uint8_t bytes[LC_TAM_NUDO_FIJO + 8 * LC_MAX_HIPOTESIS_NUDO];
    // likewise a record read right after the one before
    const int64_t pos = posicion(n);
    if (const uint8_t *c = en_cache(f, pos, lc_tam_registro_nudo(), false)) {
        lc_bytes_a_nudo(c, s_numHipotesisFrontEstaticas, r);
        return;
    }
    if (!(__freading(f) && !feof(f) && !ferror(f) && (int64_t)ftello(f) == pos)) lc_fseek64(f, pos, SEEK_SET);
    lc_fread(bytes, 1, lc_tam_registro_nudo(), f, MODULO_FUENTE, __LINE__);
    lc_bytes_a_nudo(bytes, s_numHipotesisFrontEstaticas, r);
}

void lc_cache_nudos(BOOL activa)
{
    // blocks left by a loop that was stopped belong to a run that ended:
    // dropped, not written
    if (activa) lc_descarta_cache_nudos();
    s_cache.activa = activa != FALSO;
    vacia_cache();
}

void lc_descarta_cache_nudos(void)
{
    s_cache.activa = false;
    s_cache.bloque.clear(), s_cache.validos.clear(), s_cache.sucioDesde.clear(), s_cache.sucioHasta.clear();
    s_cache.datos.clear(), s_cache.datos.shrink_to_fit();
    s_cache.fichero = NULL, s_cache.tam = 0;
}

void lc_olvida_cache_nudos(void) { vacia_cache(); }

void lc_graba_nudo(uint32_t n, const lc_nudo_t *r) { graba_en(n, r); }

uint32_t lc_graba_nudo_nuevo(const lc_nudo_t *r)
{
    const uint16_t c = conjunto();
    uint32_t *t = s_numNudosCont[c];
    ASERTO_TEXTO(t != NULL, "s_numNudosCont[s_GoC] != NULL");
    if (t == NULL) error_salir(4);
    uint32_t *cuenta;
    if (c == 0) {
        if (s_numLosa > 0) ASERTO(s_numNudosCont[s_GoC][s_numLosa] > 0);
        cuenta = &t[s_numLosa + 1];
    } else {
        cuenta = &t[1];
    }
    const uint32_t n = *cuenta;
    graba_en(n, r);
    ++*cuenta;
    return n;
}

void lc_reinicia_conjunto_carga(void)
{
    ASERTO(s_GoC == 1);
    if (s_GoC != 1) return;
    if (s_numNudosCont[1] != NULL) s_numNudosCont[1][1] = 0;
    s_primerNudoCont[1] = 0;
    lc_libera_alineaciones_conjunto(1);
}

uint16_t lc_primero(const lc_alineacion_t *a)
{
    for (uint16_t i = 0; i < a->numElems; i++)
        if (en_losa(a->pElemAlin[i].indNudo)) return i;
    return a->numElems;
}

uint16_t lc_ultimo(const lc_alineacion_t *a)
{
    for (uint16_t i = a->numElems; i-- > 0;)
        if (en_losa(a->pElemAlin[i].indNudo)) return i;
    return LC_NINGUN_ELEMENTO;
}

uint16_t lc_siguiente(uint16_t i1, const lc_alineacion_t *a)
{
    ASERTO(i1 < a->numElems);
    for (uint32_t i = (uint32_t)i1 + 1; i < a->numElems; i++)
        if (en_losa(a->pElemAlin[i].indNudo)) return (uint16_t)i;
    return a->numElems;
}

uint16_t lc_anterior(uint16_t i1, const lc_alineacion_t *a)
{
    ASERTO(i1 < a->numElems);
    if (i1 > a->numElems) i1 = a->numElems;
    for (uint16_t i = i1; i-- > 0;)
        if (en_losa(a->pElemAlin[i].indNudo)) return i;
    return LC_NINGUN_ELEMENTO;
}

uint16_t lc_primero_en_losas(const lc_alineacion_t *a, uint16_t numLosas)
{
    for (uint16_t i = 0; i < a->numElems; i++)
        if (en_losas(a, i, numLosas)) return i;
    return a->numElems;
}

uint16_t lc_siguiente_en_losas(uint16_t i1, const lc_alineacion_t *a, uint16_t numLosas)
{
    ASERTO(i1 < a->numElems);
    for (uint32_t i = (uint32_t)i1 + 1; i < a->numElems; i++)
        if (en_losas(a, (uint16_t)i, numLosas)) return (uint16_t)i;
    return a->numElems;
}

uint16_t lc_ultimo_en_losas(const lc_alineacion_t *a, uint16_t numLosas)
{
    for (uint16_t i = a->numElems; i-- > 0;)
        if (en_losas(a, i, numLosas)) return i;
    return LC_NINGUN_ELEMENTO;
}

void lc_global_a_malla_actual(double *x, double *y)
{
    const malla_losas_t *m = &s_malla;
    const double dx = *x - m->BaseX, dy = *y - m->BaseY;
    const double u = (dx * m->sen_beta - dy * m->cos_beta) / m->Det / m->deltaX;
    const double v = (dy * m->cos_alfa - dx * m->sen_alfa) / m->Det / m->deltaY;
    *x = prec_redondea_1e6(u - m->OrgX);
    *y = prec_redondea_1e6(v - m->OrgY);
}

void lc_malla_a_global_actual(double *x, double *y)
{
    const malla_losas_t *m = &s_malla;
    const double u = (*x + m->OrgX) * m->deltaX, v = (*y + m->OrgY) * m->deltaY;
    *x = prec_redondea_1e8(u * m->cos_alfa + v * m->cos_beta) + m->BaseX;
    *y = prec_redondea_1e8(u * m->sen_alfa + v * m->sen_beta) + m->BaseY;
}

void lc_nudos_a_planta(void)
{
    const uint16_t c = conjunto();
    const uint32_t *t = s_numNudosCont[c];
    ASERTO_TEXTO(t != NULL, "s_numNudosCont[s_GoC] != NULL");
    if (t == NULL) return;
    const uint32_t num = c == 0 ? t[s_numDeLosas + 1] : t[1];
    // in blocks of records: each read whole, turned and written back
    FILE *f = fichero_actual();
    vacia_cache();
    const uint32_t tam = lc_tam_registro_nudo(), porBloque = 4096;
    std::vector<uint8_t> bloque((size_t)porBloque * tam);
    lc_nudo_t r;
    for (uint32_t primero = 0; primero < num; primero += porBloque) {
        const uint32_t cuantos = num - primero < porBloque ? num - primero : porBloque;
        const size_t bytes = (size_t)cuantos * tam;
        lc_fseek64(f, posicion(primero), SEEK_SET);
        lc_fread(bloque.data(), 1, bytes, f, MODULO_FUENTE, __LINE__);
        for (uint32_t k = 0; k < cuantos; k++) {
            uint8_t *b = bloque.data() + (size_t)k * tam;
            lc_bytes_a_nudo(b, s_numHipotesisFrontEstaticas, &r);
            lc_malla_a_global_actual(&r.x, &r.y);
            lc_nudo_a_bytes(&r, s_numHipotesisFrontEstaticas, b);
        }
        lc_fseek64(f, posicion(primero), SEEK_SET);
        lc_fwrite(bloque.data(), 1, bytes, f, MODULO_FUENTE, __LINE__);
    }
}
