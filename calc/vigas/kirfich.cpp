#define MODULO_FUENTE "kirfich (KIRVO)"
#include "kirfich.h"

#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include "fpe.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkspy.h"
#include "veassert.h"

/* ---------------------------------------------------------------- envelope files */

void kir_graba_envolventes(const char *const rutas[4], const kir_barra_t *barras, const kir_envolvente_t *envs,
                           int num)
{
    ASERTO((rutas[FPE_BARRAS] == NULL) == (rutas[FPE_ENTRE_BARRAS] == NULL) &&
           (rutas[FPE_BARRAS] == NULL) == (rutas[FPE_TRANS_CIMENTACION] == NULL));
    FILE *f[4] = {NULL, NULL, NULL, NULL};
    for (int t = 0; t < 4; t++)
        if (rutas[t] != NULL) {
            f[t] = lc_fopen(rutas[t], "w+b", MODULO_FUENTE, __LINE__);
            bin_graba_ushort(FPE_FORMATO, f[t]);
        }
    for (int b = 0; b < num; b++) {
        const int t = barras[b].tipo;
        if (t < 0 || t > 3 || f[t] == NULL || barras[b].numero <= 0) {
            ERROR_INTERNO();
            continue;
        }
        const BOOL conMinimos = t != FPE_TRANS_CIMENTACION;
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
    b.resize(n * 8);
    for (size_t k = 0; k < n; k++) {
        uint64_t u;
        memcpy(&u, &v[k], 8);
        for (int j = 0; j < 8; j++) b[k * 8 + j] = (unsigned char)((u >> (8 * j)) & 0xFF);
    }
    if (n > 0) lc_fwrite(b.data(), 1, b.size(), f, MODULO_FUENTE, __LINE__);
}

int kir_graba_esfbar(const char *ruta_dat, const char *ruta_ind, const kir_barra_t *barras,
                     const kir_envolvente_t *envs, int num, int64_t limite)
{
    // the bars whose blocks end within the limit
    int caben = 0;
    for (int64_t fin = 4; caben < num; caben++) {
        fin += (int64_t)envs[caben].numEntradas * DOBLES_ENTRADA * 8;
        if (fin > limite) break;
    }
    if (caben < num)
        aviso_interno("Fichero %s: los esfuerzos de %d de sus %d barras pasan de %lld bytes y no se guardan", FALSO,
                      ruta_dat, num - caben, num, (long long)limite);
    num = caben;
    FILE *d = lc_fopen(ruta_dat, "wb", MODULO_FUENTE, __LINE__);
    FILE *x = lc_fopen(ruta_ind, "wb", MODULO_FUENTE, __LINE__);
    lc_fwrite("KD", 1, 2, d, MODULO_FUENTE, __LINE__);
    bin_graba_ushort(KIR_ESFBAR_VERSION, d);
    lc_fwrite("KE", 1, 2, x, MODULO_FUENTE, __LINE__);
    bin_graba_ushort(KIR_ESFBAR_VERSION, x);
    bin_graba_ulong((uint32_t)num, x);
    uint64_t pos = 4;
    std::vector<unsigned char> buf;
    for (int b = 0; b < num; b++) {
        bin_graba_long(barras[b].numero, x);
        bin_graba_ushort((uint16_t)barras[b].tipo, x);
        bin_graba_ushort(envs[b].numEntradas, x);
        bin_graba_ulong((uint32_t)(pos & 0xFFFFFFFFu), x);   // u64, little-endian
        bin_graba_ulong((uint32_t)(pos >> 32), x);
        const size_t n = (size_t)envs[b].numEntradas * DOBLES_ENTRADA;
        graba_dobles(envs[b].comb, n, buf, d);
        pos += (uint64_t)n * 8;
    }
    lc_fclose(d);
    lc_fclose(x);
    return num;
}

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
    const char *ruta_dat;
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
        if (tx < TAM_CABECERA || (uint64_t)n * TAM_ENTRADA > (uint64_t)(tx - TAM_CABECERA)) {
            aviso_interno("Fichero %s: %u barras no caben en el fichero", FALSO, ruta_ind, (unsigned)n);
        } else {
            r = new kir_esfbar_t{d, ruta_dat, td, {}};
            for (uint32_t b = 0; b < n; b++) {
                const int32_t num = bin_lee_long(x);
                const uint16_t t = bin_lee_ushort(x);
                const uint16_t e = bin_lee_ushort(x);
                const uint64_t bajo = bin_lee_ulong(x);
                const uint64_t pos = bajo | (uint64_t)bin_lee_ulong(x) << 32;
                r->bloques.emplace(std::make_pair(num, t), std::make_pair(e, pos));   // the first of a number kept
            }
        }
    }
    lc_fclose(x);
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
    if (pos < 4 || pos > (uint64_t)f->td || bytes > (uint64_t)f->td - pos) {
        aviso_interno("Fichero %s: la barra %ld queda fuera del fichero", FALSO, f->ruta_dat, (long)numero);
        return FALSO;
    }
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
    kir_esfbar_t *f = kir_abre_esfbar(ruta_dat, ruta_ind);
    const BOOL ret = kir_lee_esfbar_de(f, numero, tipo, numEntradas, valores);
    kir_cierra_esfbar(f);
    return ret;
}
