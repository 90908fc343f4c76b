// Writes the beam bars' envelopes into up to four files and stores each bar's section forces in a
// data file with an index that finds them again. Writing runs through kir_empieza_esfbar,
// kir_anyade_esfbar and kir_termina_esfbar, which share one record holding the open stream, the
// running offset and the index in memory. Reading goes the other way: kir_abre_esfbar loads the
// index into a map, kir_lee_esfbar_de seeks to one block, and kir_cierra_esfbar ends the handle.
// kir_graba_esfbar and kir_lee_esfbar wrap these sequences in a single call.
#define MODULO_FUENTE "kirfich (KIRVO)"
#include "kirfich.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "fpe.h"
#include "velkbin.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkspy.h"
#include "veassert.h"

/* ---------------------------------------------------------------- envelope files */

void kir_graba_envolventes(const char *const rutas[4], const kir_barra_t *barras, const kir_envolvente_t *envs,
                           int num)
{
    ASERTO((rutas[FPE_BARRAS] == NULL) == (rutas[FPE_ENTRE_BARRAS] == NULL) &&
           (rutas[FPE_BARRAS] == NULL) == (rutas[FPE_TRANS_CIMENTACION] == NULL));
    // An entry left NULL marks a kind that is not written; both the bar loop and the closing loop
    // rely on it.
    FILE *f[4] = {NULL, NULL, NULL, NULL};
    for (int t = 0; t < 4; t++)
        if (rutas[t] != NULL) {
            f[t] = lc_fopen(rutas[t], "w+b", MODULO_FUENTE, __LINE__);
            bin_graba_ushort(FPE_FORMATO, f[t]);
        }
    for (int b = 0; b < num; b++) {
        const int t = barras[b].tipo;
        // The range test on t has to come first, since t indexes f. A rejected bar is skipped and
        // the rest are still written.
        if (t < 0 || t > 3 || f[t] == NULL || barras[b].numero <= 0) {
            ERROR_INTERNO();
            continue;
        }
        const BOOL conMinimos = t != FPE_TRANS_CIMENTACION;
        // fpeMaximos and fpeMinimos are not local: each bar overwrites them, and fpe_invierte
        // takes no arguments, so the mirroring must come after this fill and before the write
        // below.
        kir_valores_fichero(&envs[b], t, fpeMaximos, fpeMinimos);
        if (barras[b].invertida) fpe_invierte();
        fpe_lee_o_graba(barras[b].numero, CIERTO, f[t], t, fpeMaximos, conMinimos ? fpeMinimos : NULL, CIERTO);
    }
    for (int t = 0; t < 4; t++)
        if (f[t] != NULL) lc_fclose(f[t]);
}

/* ---------------------------------------------------------------- esfbar */

#define TAM_CABECERA 8
#define TAM_ENTRADA 16
#define DOBLES_ENTRADA (KIR_SECCIONES * KIR_ESF_SECCION)

// n doubles little-endian in one write (a stream without header carries no
// type letters: the bytes bin_graba_double writes one by one).
static void graba_dobles(const double *v, size_t n, std::vector<unsigned char> &b, FILE *f)
{
    // The caller's buffer is resized, not made anew, so its storage serves bar after bar. A bar of
    // 92 entries takes 92 x 45 = 4140 doubles, 33120 bytes.
    b.resize(n * 8);
    for (size_t k = 0; k < n; k++) {
        uint64_t u;
        memcpy(&u, &v[k], 8);
        // Shifting the bits out lowest byte first gives little-endian order whatever the byte
        // order of the machine.
        for (int j = 0; j < 8; j++) b[k * 8 + j] = (unsigned char)((u >> (8 * j)) & 0xFF);
    }
    if (n > 0) lc_fwrite(b.data(), 1, b.size(), f, MODULO_FUENTE, __LINE__);
}

// The data file is written a bar at a time under a name of its own in the
// same folder; the index, 16 bytes a bar, is kept until the end, when both
// files are written under their names (or the data file dropped, the old
// files left as they were).
struct kir_esfbar_escritura_t {
    std::string dat, ind, datTmp;
    FILE *d = NULL;
    int64_t limite = INT64_MAX;
    // Offset in the data file of the next block. It starts at 4 because the signature and the
    // version take two bytes each, and it must grow by exactly the bytes written.
    uint64_t pos = 4;
    // Bars offered so far, and those of them left out because of the limit.
    int anyadidas = 0, fuera = 0;
    struct entrada_t {
        int32_t numero;
        uint16_t tipo, numEntradas;
        uint64_t pos;
    };
    std::vector<entrada_t> indice;
    std::vector<unsigned char> buf;
};

// ruta with its last character turned to '$': the file written before it.
static std::string temporal(const char *ruta)
{
    std::string t = ruta;
    if (!t.empty()) t.back() = '$';
    return t;
}

// Opens the temporary data file and writes its 4-byte header. The record returned belongs to the
// caller until kir_termina_esfbar, which deletes it whether it keeps the files or not.
kir_esfbar_escritura_t *kir_empieza_esfbar(const char *ruta_dat, const char *ruta_ind, int64_t limite)
{
    kir_esfbar_escritura_t *w = new kir_esfbar_escritura_t;
    w->dat = ruta_dat, w->ind = ruta_ind, w->datTmp = temporal(ruta_dat), w->limite = limite;
    w->d = lc_fopen(w->datTmp.c_str(), "wb", MODULO_FUENTE, __LINE__);
    lc_fwrite("KD", 1, 2, w->d, MODULO_FUENTE, __LINE__);
    bin_graba_ushort(KIR_ESFBAR_VERSION, w->d);
    return w;
}

void kir_anyade_esfbar(kir_esfbar_escritura_t *w, const kir_barra_t *barra, const kir_envolvente_t *env)
{
    w->anyadidas++;
    // An entry is 15 x 3 = 45 doubles, 360 bytes. With a limit of 1000 and bars of one entry, the
    // first two end at 364 and 724; the third would end at 1084 and is left out. A bar ending
    // exactly on the limit is still written.
    const size_t n = (size_t)env->numEntradas * DOBLES_ENTRADA;
    // the bars from the first one that would end past the limit on are left out
    if (w->fuera > 0 || (int64_t)w->pos + (int64_t)n * 8 > w->limite) {
        w->fuera++;
        return;
    }
    // The index takes the offset before it is advanced, that is, where this bar's block begins.
    w->indice.push_back({barra->numero, (uint16_t)barra->tipo, env->numEntradas, w->pos});
    graba_dobles(env->comb, n, w->buf, w->d);
    w->pos += (uint64_t)n * 8;
}

int kir_termina_esfbar(kir_esfbar_escritura_t *w, BOOL guarda)
{
    // The stream is closed before the file is deleted or renamed, so that its buffered data is out
    // and no handle holds it.
    lc_fclose(w->d);
    const int escritas = (int)w->indice.size();
    if (!guarda) {
        vdir_borra_fichero(w->datTmp.c_str());
        delete w;
        return 0;
    }
    if (w->fuera > 0)
        aviso_interno("Fichero %s: los esfuerzos de %d de sus %d barras pasan de %lld bytes y no se guardan", FALSO,
                      w->dat.c_str(), w->fuera, w->anyadidas, (long long)w->limite);
    FILE *x = lc_fopen(w->ind.c_str(), "wb", MODULO_FUENTE, __LINE__);
    lc_fwrite("KE", 1, 2, x, MODULO_FUENTE, __LINE__);
    bin_graba_ushort(KIR_ESFBAR_VERSION, x);
    bin_graba_ulong((uint32_t)escritas, x);
    for (const kir_esfbar_escritura_t::entrada_t &e : w->indice) {
        bin_graba_long(e.numero, x);
        bin_graba_ushort(e.tipo, x);
        bin_graba_ushort(e.numEntradas, x);
        // Low word first, then high word: together they lie in the file as one little-endian
        // 64-bit offset.
        bin_graba_ulong((uint32_t)(e.pos & 0xFFFFFFFFu), x);   // u64, little-endian
        bin_graba_ulong((uint32_t)(e.pos >> 32), x);
    }
    lc_fclose(x);
    vdir_renombra(w->datTmp.c_str(), w->dat.c_str());
    delete w;
    return escritas;
}

int kir_graba_esfbar(const char *ruta_dat, const char *ruta_ind, const kir_barra_t *barras,
                     const kir_envolvente_t *envs, int num, int64_t limite)
{
    kir_esfbar_escritura_t *w = kir_empieza_esfbar(ruta_dat, ruta_ind, limite);
    for (int b = 0; b < num; b++) kir_anyade_esfbar(w, &barras[b], &envs[b]);
    return kir_termina_esfbar(w, CIERTO);
}

// Leaves the stream back at its start, where cabecera expects to read the signature.
static int64_t tamanyo(FILE *f)
{
    lc_fseek64(f, 0, SEEK_END);
    const int64_t t = lc_ftell64(f);
    lc_fseek64(f, 0, SEEK_SET);
    return t;
}

// The signature and version at the start of f; FALSO after the report.
static BOOL cabecera(FILE *f, const char *ruta, const char *firma, int64_t tam)
{
    // The size is checked before reading. On success the stream stands at byte 4, just past the
    // version, which is where the caller reads the bar count of the index.
    char s[2];
    if (tam < 4) {
        aviso_interno("Fichero %s demasiado corto", FALSO, ruta);
        return FALSO;
    }
    lc_fread(s, 1, 2, f, MODULO_FUENTE, __LINE__);
    const uint16_t version = bin_lee_ushort(f);
    if (memcmp(s, firma, 2) != 0 || version != KIR_ESFBAR_VERSION) {
        aviso_interno("Fichero %s: no es de esfuerzos de barras de version %u", FALSO, ruta,
                      (unsigned)KIR_ESFBAR_VERSION);
        return FALSO;
    }
    return CIERTO;
}

struct kir_esfbar_t {
    FILE *d;
    // Only the pointer is kept, for messages, so the caller's string must outlive the handle.
    const char *ruta_dat;
    // Size of the data file when it was opened; blocks are checked against it.
    int64_t td;
    std::map<std::pair<int32_t, uint16_t>, std::pair<uint16_t, uint64_t>> bloques;   // (bar, kind): entries, offset
};

kir_esfbar_t *kir_abre_esfbar(const char *ruta_dat, const char *ruta_ind)
{
    FILE *x = lc_fopen_si_existe(ruta_ind, "rb");
    if (x == NULL) return NULL;
    FILE *d = lc_fopen_si_existe(ruta_dat, "rb");
    if (d == NULL) {
        lc_fclose(x);
        return NULL;
    }
    kir_esfbar_t *r = NULL;
    const int64_t tx = tamanyo(x), td = tamanyo(d);
    if (cabecera(x, ruta_ind, "KE", tx) && cabecera(d, ruta_dat, "KD", td)) {
        const uint32_t n = tx >= TAM_CABECERA ? bin_lee_ulong(x) : 0;
        // The product is taken in 64 bits so that a large count cannot wrap. An index of 40 bytes
        // has room for (40 - 8) / 16 = 2 bars, so a count of 3 is refused; bytes beyond the
        // counted bars are ignored.
        if (tx < TAM_CABECERA || (uint64_t)n * TAM_ENTRADA > (uint64_t)(tx - TAM_CABECERA)) {
            aviso_interno("Fichero %s: %u barras no caben en el fichero", FALSO, ruta_ind, (unsigned)n);
        } else {
            r = new kir_esfbar_t{d, ruta_dat, td, {}};
            for (uint32_t b = 0; b < n; b++) {
                const int32_t num = bin_lee_long(x);
                const uint16_t t = bin_lee_ushort(x);
                const uint16_t e = bin_lee_ushort(x);
                // The low word is read in a statement of its own, because the order in which the
                // operands of | are evaluated is not fixed.
                const uint64_t bajo = bin_lee_ulong(x);
                const uint64_t pos = bajo | (uint64_t)bin_lee_ulong(x) << 32;
                r->bloques.emplace(std::make_pair(num, t), std::make_pair(e, pos));   // the first of a number kept
            }
        }
    }
    lc_fclose(x);
    // The data stream passes to the handle when there is one; otherwise it must be closed here.
    if (r == NULL) lc_fclose(d);
    return r;
}

BOOL kir_lee_esfbar_de(kir_esfbar_t *f, int32_t numero, int tipo, uint16_t *numEntradas, double **valores)
{
    if (f == NULL) return FALSO;
    const auto it = f->bloques.find(std::make_pair(numero, (uint16_t)tipo));
    if (it == f->bloques.end()) return FALSO;
    const uint16_t e = it->second.first;
    const uint64_t pos = it->second.second;
    const uint64_t bytes = (uint64_t)e * DOBLES_ENTRADA * 8;
    // pos is compared with the file size before the subtraction, which is unsigned and would wrap
    // for an offset beyond the end.
    if (pos < 4 || pos > (uint64_t)f->td || bytes > (uint64_t)f->td - pos) {
        aviso_interno("Fichero %s: la barra %ld queda fuera del fichero", FALSO, f->ruta_dat, (long)numero);
        return FALSO;
    }
    // At least one double is allocated, so a bar without entries also hands back a block to free.
    // The outputs are set only after the whole block is read.
    double *v = (double *)mem_calloc(e > 0 ? (size_t)e * DOBLES_ENTRADA : 1, sizeof(double));
    lc_fseek64(f->d, (int64_t)pos, SEEK_SET);
    for (size_t k = 0; k < (size_t)e * DOBLES_ENTRADA; k++) v[k] = bin_lee_double(f->d);
    *numEntradas = e;
    *valores = v;
    return CIERTO;
}

void kir_cierra_esfbar(kir_esfbar_t *f)
{
    if (f == NULL) return;
    lc_fclose(f->d);
    delete f;
}

BOOL kir_lee_esfbar(const char *ruta_dat, const char *ruta_ind, int32_t numero, int tipo, uint16_t *numEntradas,
                    double **valores)
{
    // A failed open needs no branch: the reader answers FALSO for a NULL handle and the close
    // ignores it.
    kir_esfbar_t *f = kir_abre_esfbar(ruta_dat, ruta_ind);
    const BOOL ret = kir_lee_esfbar_de(f, numero, tipo, numEntradas, valores);
    kir_cierra_esfbar(f);
    return ret;
}
