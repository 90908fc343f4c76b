// leyfich.cpp - LS.ley, MA<nnn>.AG.
#define MODULO_FUENTE "leyfich (VESTRIN)"

#include "leyfich.h"

#include <cstring>
#include <vector>

#include "velkspy.h"

namespace {

// A little-endian byte buffer written in one go.
struct bytes_t {
    // Holds a whole record until graba, so its length and field order are settled before the file
    // is touched. Integers go out byte by byte, low byte first (0x1234 becomes 34 12), whatever
    // the byte order of the machine.
    std::vector<uint8_t> b;
    void u8(uint8_t v) { b.push_back(v); }
    void u16(uint16_t v) { u8((uint8_t)v), u8((uint8_t)(v >> 8)); }
    void u32(uint32_t v) { u16((uint16_t)v), u16((uint16_t)(v >> 16)); }
    void f32(float v)
    {
        // Copying the bits through memcpy keeps the exact pattern of the float without breaking
        // the aliasing rules.
        uint32_t u;
        memcpy(&u, &v, 4);
        u32(u);
    }
    void f64(double v)
    {
        uint64_t u;
        memcpy(&u, &v, 8);
        u32((uint32_t)u), u32((uint32_t)(u >> 32));
    }
    // An empty buffer counts as success and writes nothing; otherwise a short write is a failure.
    BOOL graba(FILE *f) const { return b.empty() || fwrite(b.data(), 1, b.size(), f) == b.size(); }
};

}  // namespace

// Must agree with ley_bytes byte for byte, since ley_graba uses it for the overflow check and to
// decide whether a law fits its old place. The 2 is the stretch count and the 24 is two doubles
// plus four 16-bit fields. A missing law or one without stretches gives 0, not 2, meaning nothing
// is stored.
uint32_t ley_tamanyo(const lc_ley_t *ley)
{
    if (ley == NULL || ley->numtrozos == 0) return 0;
    uint32_t n = 2;
    for (uint16_t t = 0; t < ley->numtrozos; t++) n += 24 + (uint32_t)ley->trozo[t].numpuntos * LC_TAM_PUNTO_LEY;
    return n;
}

// Each point takes 66 bytes: 4 for the abscissa, 4 single bytes, 28 for seven floats, 14 for the
// slab numbers, 14 for the factors and 2 at the end. A field added here changes LC_TAM_PUNTO_LEY
// too.
static void ley_bytes(const lc_ley_t *ley, bytes_t *o)
{
    o->u16(ley->numtrozos);
    for (uint16_t t = 0; t < ley->numtrozos; t++) {
        const lc_trozo_t *tr = &ley->trozo[t];
        o->f64(tr->xTrozo), o->f64(tr->yTrozo);
        o->u16(tr->cantoOrg), o->u16(tr->cantoExt), o->u16(tr->alin), o->u16(tr->numpuntos);
        for (uint16_t j = 0; j < tr->numpuntos; j++) {
            const lc_punto_ley_t *p = &tr->punto[j];
            o->u32((uint32_t)p->abscisa);
            o->u8((uint8_t)p->CortarBarrasPos), o->u8((uint8_t)p->CortarBarrasNeg);
            o->u8(p->auxiliar), o->u8(p->articulado);
            o->f32(p->cuanNeg), o->f32(p->cuanPos), o->f32(p->cuanNegMin), o->f32(p->cuanPosMin);
            o->f32(p->cortanteAbs), o->f32(p->cuanNegPre), o->f32(p->cuanPosPre);
            o->u16(p->losa);
            for (int k = 0; k < 3; k++) o->u16(p->losaIzq[k]);
            for (int k = 0; k < 3; k++) o->u16(p->losaDer[k]);
            for (int k = 0; k < 7; k++) o->u8(p->factorNeg[k]);
            for (int k = 0; k < 7; k++) o->u8(p->factorPos[k]);
            // The zero byte is padding that keeps the point record at an even length.
            o->u8((uint8_t)p->IniContFin), o->u8(0);
        }
    }
}

// With rearmar 0 the law is appended and its offset noted in pos, which must still be unset.
// Otherwise it is overwritten in place, leaving pos as it was.
int ley_graba(uint16_t numalin, const lc_ley_t *ley, FILE *f, uint32_t *pos, int rearmar, uint32_t tamanyoAntes)
{
    const uint32_t n = ley_tamanyo(ley);
    // An empty law is right only if none was stored before; on a re-lay, a stored law that has
    // become empty counts as a change of size.
    if (n == 0) return pos[numalin] == LC_SIN_POSICION ? LF_BIEN : rearmar ? LF_OTRO_TAMANYO : LF_ERROR;
    bytes_t o;
    ley_bytes(ley, &o);
    if (rearmar == 0) {
        if (pos[numalin] != LC_SIN_POSICION || fseek(f, 0, SEEK_END) != 0) return LF_ERROR;
        const long fin = ftell(f);
        // Offsets are 32-bit and LC_SIN_POSICION marks "none", so the end of the law must stay
        // below that value.
        if (fin < 0 || (uint64_t)fin + n >= LC_SIN_POSICION) return LF_ERROR;
        pos[numalin] = (uint32_t)fin;
        return o.graba(f) ? LF_BIEN : LF_ERROR;
    }
    // Checked before any seek or write: a law of another length would run over what follows it or
    // leave stale bytes, so the file is left untouched and the caller is told.
    if (pos[numalin] == LC_SIN_POSICION || tamanyoAntes != n) return LF_OTRO_TAMANYO;
    if (fseek(f, (long)pos[numalin], SEEK_SET) != 0) return LF_ERROR;
    return o.graba(f) ? LF_BIEN : LF_ERROR;
}

// Writes at the current position of f, without seeking: 50 bytes for the mesh and 46 for each
// slab, so 3 slabs take 188.
BOOL malla_graba_cabecera(const lc_datos_malla_t *d, const vs_datos_losa_t *l, FILE *f)
{
    bytes_t o;
    o.u16(d->numAlinsHorz), o.u16(d->numAlinsVert);
    o.f64(d->cos_alfa), o.f64(d->sen_alfa), o.f64(d->cos_beta), o.f64(d->sen_beta);
    o.u16(d->indHorm), o.u16(d->indAceroP), o.u16(d->indAceroN), o.u16(d->con_sismo);
    o.u8((uint8_t)d->Reti_o_Losa), o.u8(0);
    o.u16(d->numdelosas), o.u16(d->numdelosas_de_calculo);
    for (uint16_t i = 0; i < d->numdelosas; i++) {
        o.f64(l[i].canto), o.f64(l[i].desnivel), o.f64(l[i].capa_compresion);
        o.u8(l[i].es_de_la_malla), o.u8((uint8_t)l[i].tipo);
        o.f64(l[i].modulo_balasto);
        o.u16(l[i].Reti_de_Abaco), o.u16(l[i].losa_rectangular);
        o.f64(l[i].luz_menor);
    }
    return o.graba(f);
}

BOOL ley_graba_indice(FILE *f, const uint32_t *pos, uint16_t numMallas)
{
    bytes_t o;
    for (uint16_t m = 0; m < numMallas; m++) o.u32(pos[m]);
    return fseek(f, 0, SEEK_SET) == 0 && o.graba(f);
}

BOOL ley_graba_tabla_leyes(FILE *f, uint32_t posTabla, const uint32_t *pos, uint32_t numAlins)
{
    bytes_t o;
    for (uint32_t a = 0; a < numAlins; a++) o.u32(pos[a]);
    return fseek(f, (long)posTabla, SEEK_SET) == 0 && o.graba(f);
}

/* ---------------------------------------------------------------- MA<nnn>.AG */

void alins_de_losa_inicia(uint16_t n, alins_de_losa_t *a) { memset(a, 0, (size_t)n * sizeof *a); }

// Needs a prepared by alins_de_losa_inicia, because the maxima grow from zero and the lists from
// NULL. Calls for successive alignments accumulate.
void alins_de_losa_anyade(uint16_t alin, const lc_ley_t *ley, uint16_t n, alins_de_losa_t *a)
{
    for (uint16_t t = 0; ley != NULL && t < ley->numtrozos; t++)
        for (uint16_t j = 0; j < ley->trozo[t].numpuntos; j++) {
            const lc_punto_ley_t *p = &ley->trozo[t].punto[j];
            // The range test also guards the indexing of a just below.
            if (p->IniContFin == 'L' || p->losa >= n) continue;
            alins_de_losa_t *s = &a[p->losa];
            if (p->cuanPos > s->maxPos) s->maxPos = p->cuanPos;
            if (p->cuanPosMin > s->maxPos) s->maxPos = p->cuanPosMin;
            if (p->cuanNeg > s->maxNeg) s->maxNeg = p->cuanNeg;
            if (p->cuanNegMin > s->maxNeg) s->maxNeg = p->cuanNegMin;
            uint16_t k = 0;
            while (k < s->numalins && s->alins[k] != alin) k++;
            // The maxima are already updated here, so further points of an alignment still count
            // while its number is listed once.
            if (k < s->numalins) continue;
            s->alins = (uint16_t *)mem_realloc(s->alins, (s->numalins + 1u) * sizeof *s->alins);
            s->alins[s->numalins++] = alin;
        }
}

// Skips the 16-bit slab count at the start and rebuilds each offset from its low byte up.
static BOOL lee_tabla(FILE *f, uint32_t *tabla, uint32_t n)
{
    std::vector<uint8_t> b((size_t)n * 4);
    if (fseek(f, 2, SEEK_SET) != 0 || fread(b.data(), 1, b.size(), f) != b.size()) return FALSO;
    for (uint32_t i = 0; i < n; i++)
        tabla[i] = (uint32_t)b[4 * i] | ((uint32_t)b[4 * i + 1] << 8) | ((uint32_t)b[4 * i + 2] << 16) |
                   ((uint32_t)b[4 * i + 3] << 24);
    return CIERTO;
}

// The file holds the slab count, 2n+1 offsets, the n records of 'H' and then the n of the other
// direction, so 'H' must be written first, to an empty file. With n = 3 there are 7 offsets and
// the first record starts at byte 30.
BOOL alins_de_losa_graba(char HoV, uint16_t n, const alins_de_losa_t *a, FILE *f)
{
    const uint32_t entradas = 2u * n + 1;
    std::vector<uint32_t> tabla(entradas, 0);
    uint32_t primera = 0;
    if (HoV == 'H') {
        if (fseek(f, 0, SEEK_END) != 0 || ftell(f) != 0) return FALSO;
        bytes_t o;
        o.u16(n);
        for (uint32_t i = 0; i < entradas; i++) o.u32(0);
        if (!o.graba(f)) return FALSO;
    } else {
        if (!lee_tabla(f, tabla.data(), entradas)) return FALSO;
        // Entry n is where the first direction ended; if the file is longer or shorter, the second
        // one is refused. The seek is also what C requires between reading and writing the same
        // stream.
        if (fseek(f, 0, SEEK_END) != 0 || (long)tabla[n] != ftell(f)) return FALSO;
        primera = n;
    }
    for (uint16_t i = 0; i < n; i++) {
        const long aqui = ftell(f);
        if (aqui < 0) return FALSO;
        // A record is 18 bytes plus 2 for each alignment, so lengths vary and every start has to
        // be noted.
        tabla[primera + i] = (uint32_t)aqui;
        bytes_t o;
        o.f64(a[i].maxPos), o.f64(a[i].maxNeg), o.u16(a[i].numalins);
        for (uint16_t k = 0; k < a[i].numalins; k++) o.u16(a[i].alins[k]);
        if (!o.graba(f)) return FALSO;
    }
    const long fin = ftell(f);
    if (fin < 0) return FALSO;
    // The closing entry gives the last record an end. After 'H' it is also the start of the second
    // direction, whose own closing entry is 2n.
    tabla[primera + n] = (uint32_t)fin;
    bytes_t o;
    for (uint32_t v : tabla) o.u32(v);
    // The table is rewritten last, once all offsets are known, over the space reserved for it.
    if (fseek(f, 2, SEEK_SET) != 0 || !o.graba(f)) return FALSO;
    return fseek(f, 0, SEEK_END) == 0;
}

// Frees only the lists; the array a stays with the caller and the maxima keep their values.
void alins_de_losa_libera(uint16_t n, alins_de_losa_t *a)
{
    for (uint16_t i = 0; i < n; i++) {
        mem_free(a[i].alins);
        a[i].alins = NULL;
        a[i].numalins = 0;
    }
}
