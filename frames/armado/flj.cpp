// flj.cpp - the job's deflection file (flj.h).
#include "flj.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "obrapath.h"
#include "veassert.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkstr.h"

#define MODULO_FUENTE "flj.cpp (PORTICO)"

#define FLJ_CATALOGO "/usr/VELK/BRALDEN/UNIDIR"
#define FLJ_TEXTO_VERSION 830

static FILE *s_fichero = NULL;
static int16_t s_version = 0;
static long s_tamanyo = 0;           // bytes of the open file
static char *s_nombre = NULL;        // its path, for the reports
static std::vector<float> s_x, s_a, s_b;

namespace {

// A bounded reader over the open file: every read checks the bytes left.
struct lector_t {
    long pos;
    BOOL bien;
    BOOL lee(void *p, long n)
    {
        if (!bien || pos < 0 || n > s_tamanyo - pos || fread(p, 1, (size_t)n, s_fichero) != (size_t)n) {
            bien = FALSO;
            return FALSO;
        }
        pos += n;
        return CIERTO;
    }
    BOOL va(long p)
    {
        if (p < 0 || p > s_tamanyo || fseek(s_fichero, p, SEEK_SET) != 0) return bien = FALSO;
        pos = p;
        return CIERTO;
    }
    int16_t i16()
    {
        BYTE b[2] = {0, 0};
        lee(b, 2);
        return (int16_t)(uint16_t)(b[0] | (b[1] << 8));
    }
    uint32_t u32()
    {
        BYTE b[4] = {0, 0, 0, 0};
        lee(b, 4);
        return (uint32_t)b[0] | ((uint32_t)b[1] << 8) | ((uint32_t)b[2] << 16) | ((uint32_t)b[3] << 24);
    }
    float f32()
    {
        const uint32_t u = u32();
        float f;
        std::memcpy(&f, &u, 4);
        return f;
    }
    double f64()
    {
        const uint64_t lo = u32(), hi = u32();
        const uint64_t u = lo | (hi << 32);
        double d;
        std::memcpy(&d, &u, 8);
        return d;
    }
};

}  // namespace

static void cierra(void)
{
    if (s_fichero != NULL) lc_fclose(s_fichero);
    s_fichero = NULL;
    if (s_nombre != NULL) cad_libera(s_nombre);
    s_nombre = NULL;
    s_tamanyo = 0;
}

BOOL flj_abre(const char *nombreObra)
{
    ASERTO_PUNTERO(nombreObra);
    if (nombreObra == NULL) return FALSO;
    cierra();
    s_nombre = opath_fichero_obra_res(nombreObra, ".FLJ");
    s_fichero = lc_fopen_si_existe(s_nombre, "rb");
    if (s_fichero == NULL) {
        aviso_interno("%s: no existe; no se calculan las flechas", FALSO, s_nombre);
        cierra();
        return FALSO;
    }
    fseek(s_fichero, 0, SEEK_END);
    s_tamanyo = ftell(s_fichero);
    lector_t l = {0, CIERTO};
    l.va(0);
    s_version = l.i16();
    if (!l.bien) {
        aviso_interno("%s: fichero vac\xA1o o da\xA4" "ado", FALSO, s_nombre);
        cierra();
        return FALSO;
    }
    if (s_version > FLJ_VERSION_MAX) {
        const char *t = msg_texto(FLJ_CATALOGO, FLJ_TEXTO_VERSION);
        aviso_interno(t != NULL && *t != '\0' ? t : "Formato %d del fichero no reconocido (este programa lee hasta el %d)",
                      FALSO, (int)s_version, FLJ_VERSION_MAX);
        cierra();
        return FALSO;
    }
    return CIERTO;
}

void flj_cierra(void) { cierra(); }

BOOL flj_abierto(void) { return s_fichero != NULL; }

void flj_libera(void)
{
    s_x.clear();
    s_a.clear();
    s_b.clear();
    s_x.shrink_to_fit();
    s_a.shrink_to_fit();
    s_b.shrink_to_fit();
}

float flj_valor(int lista, int i)
{
    const std::vector<float> *v = lista == 1 ? &s_x : lista == 12 ? &s_a : lista == 13 ? &s_b : NULL;
    if (v == NULL) {
        ERROR_INTERNO();
        return 0;
    }
    ASERTO(i >= 1 && (size_t)i <= v->size());
    if (i < 1 || (size_t)i > v->size()) return 0;
    return (*v)[(size_t)i - 1];
}

static BOOL viga_danyada(uint16_t indice, int32_t base)
{
    aviso_interno("%s: datos de flecha da\xA4" "ados (viga %u, tabla en %ld); el tramo queda sin flecha", FALSO,
                  s_nombre != NULL ? s_nombre : "FLJ", (unsigned)indice, (long)base);
    flj_libera();
    return FALSO;
}

BOOL flj_lee_viga_completa(uint16_t indice, int32_t base, int16_t *num_puntos, float *iniVi, float *finVi,
                           BYTE *buffer, double *valor1, double *valor2, const struct flj_extra_t *extra)
{
    ASERTO(iniVi != NULL && finVi != NULL);
    if (s_fichero == NULL || iniVi == NULL || finVi == NULL) return FALSO;
    flj_libera();
    lector_t l = {0, CIERTO};
    const long entrada = (long)base + 4L * indice - 2;
    if (base < 0 || indice == 0 || !l.va(entrada)) return viga_danyada(indice, base);
    const uint32_t offset = l.u32();
    if (!l.bien || offset > (uint32_t)s_tamanyo || !l.va((long)offset)) return viga_danyada(indice, base);
    const float ini = l.f32(), fin = l.f32();
    double v[4] = {0, 0, 0, 0};
    if (s_version >= 2) {
        for (double &x : v) x = l.f64();
        double pares[3][4];
        for (auto &p : pares)
            for (double &x : p) x = l.f64();
        BYTE marca = 0;
        l.lee(&marca, 1);
        if (!l.bien) return viga_danyada(indice, base);
        if (extra != NULL) {
            ASERTO(extra->sup == NULL || extra->xareaS != NULL);
            ASERTO(extra->inf == NULL || extra->xareaI != NULL);
            for (int k = 0; k < 3; k++) {
                if (extra->sup != NULL) extra->sup[k] = pares[k][0];
                if (extra->xareaS != NULL) extra->xareaS[k] = pares[k][1];
                if (extra->inf != NULL) extra->inf[k] = pares[k][2];
                if (extra->xareaI != NULL) extra->xareaI[k] = pares[k][3];
            }
            if (extra->marca != NULL) *extra->marca = marca;
        }
    }
    const int16_t n = l.i16();
    if (!l.bien || n < 0) return viga_danyada(indice, base);
    if (buffer != NULL) {
        // the curves: every count checked against the bytes left before allocating
        const float x0 = l.f32();
        const int16_t r = l.i16();
        if (!l.bien || r < 0 || (long)r * 5 > s_tamanyo - l.pos) return viga_danyada(indice, base);
        if ((long)n * 4 + 8 + 2 > s_tamanyo - l.pos - (long)r * 5) return viga_danyada(indice, base);
        s_x.reserve((size_t)n);
        float x = x0;
        for (int16_t k = 0; k < r; k++) {
            signed char m = 0;
            l.lee(&m, 1);
            const float dx = l.f32();
            if (!l.bien || m < 0 || s_x.size() + (size_t)m > (size_t)n) return viga_danyada(indice, base);
            for (signed char j = 0; j < m; j++) {
                s_x.push_back(x);
                x += dx;
            }
            if (m > 0) x -= dx;   // the next run starts at this run's last abscissa
        }
        const double escala = l.f64();
        if (!l.bien || s_x.size() != (size_t)n || escala == 0) return viga_danyada(indice, base);
        s_a.reserve((size_t)n);
        s_b.reserve((size_t)n);
        for (int16_t k = 0; k < n; k++) {
            const int16_t a = l.i16(), b = l.i16();
            s_a.push_back((float)(a / escala));
            s_b.push_back((float)(b / escala));
        }
        l.lee(buffer, 2);
        if (!l.bien) return viga_danyada(indice, base);
    }
    *iniVi = ini;
    *finVi = fin;
    if (num_puntos != NULL) *num_puntos = n;
    if (valor1 != NULL) *valor1 = v[0];
    if (valor2 != NULL) *valor2 = v[1];
    if (extra != NULL) {   // 0 before version 2
        if (extra->valor3 != NULL) *extra->valor3 = v[2];
        if (extra->valor4 != NULL) *extra->valor4 = v[3];
    }
    return CIERTO;
}

BOOL flj_lee_viga(uint16_t indice, int32_t base, int16_t *num_puntos, float *iniVi, float *finVi, BYTE *buffer,
                  double *valor1, double *valor2)
{
    return flj_lee_viga_completa(indice, base, num_puntos, iniVi, finVi, buffer, valor1, valor2, NULL);
}
