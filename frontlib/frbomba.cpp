// frbomba.cpp - the water pump of the element files (see frbomba.h).
#define MODULO_FUENTE "frbomba (FRONTLIB)"

#include "frbomba.h"

#include <cmath>
#include <cstring>

#include "frelems.h"
#include "frestric.h"
#include "iterant.h"

BOOL frbomba_lee(fr_buffer_t *buf, void *registro, const fr_contexto_elem_t *ctx)
{
    frbomba_t *b = (frbomba_t *)registro;
    fr_lee_punto(b->origen, buf);
    fr_lee_punto(b->extremo, buf);
    b->altura_bomba = fr_lee_double(buf);
    b->coef_caudal = fr_lee_double(buf);
    frbomba_imprime(ctx, b);
    fr_amplia_limites_punto(b->origen, ctx);
    fr_amplia_limites_punto(b->extremo, ctx);
    return CIERTO;
}

double frbomba_rigidez(double H0, double c, uint16_t iteracion, const double *horg_ultima, const double *hext_ultima,
                       const double *horg_penultima, const double *hext_penultima)
{
    if (iteracion == 0) {
        FR_ASERTO(horg_ultima == NULL);
        FR_ASERTO(hext_ultima == NULL);
    } else {
        FR_ASERTO(horg_ultima != NULL);
        FR_ASERTO(hext_ultima != NULL);
    }
    if (iteracion < 2) {
        FR_ASERTO(horg_penultima == NULL);
        FR_ASERTO(hext_penultima == NULL);
    } else {
        FR_ASERTO(horg_penultima != NULL);
        FR_ASERTO(hext_penultima != NULL);
    }
    if (iteracion == 0 || horg_ultima == NULL || hext_ultima == NULL) return sqrt(fabs(H0 / c - 1.0 / c));
    const double dh = fabs(*hext_ultima - *horg_ultima);
    return sqrt(fabs(H0 / (c * dh * dh) - 1.0 / (c * dh)));
}

void frbomba_estif(double coef_caudal, double altura_bomba, uint16_t iteracion, const double *horg_ultima,
                   const double *hext_ultima, const double *horg_penultima, const double *hext_penultima,
                   double *estif)
{
    const double k =
        frbomba_rigidez(altura_bomba, coef_caudal, iteracion, horg_ultima, hext_ultima, horg_penultima, hext_penultima);
    fr_red_estif(k, estif);
}

static void calcula(const void *registro, const fr_contexto_elem_t *ctx)
{
    const frbomba_t *b = (const frbomba_t *)registro;
    if (ctx->estif != NULL) {
        memset(ctx->estif, 0, 3 * sizeof(double));
        const iter_ant_t *s = ctx->iterAnt;
        FR_ASERTO_TEXTO(s != NULL, "(iterAnt) != NULL");
        if (s != NULL)
            frbomba_estif(b->coef_caudal, b->altura_bomba, iterant_iteracion_actual(s), iterant_valor(s, 1, 0),
                          iterant_valor(s, 1, 1), iterant_valor(s, 2, 0), iterant_valor(s, 2, 1), ctx->estif);
    }
    if (ctx->descripciones != NULL) {
        fr_coord_extremo_red(&ctx->descripciones[0], b->origen);
        fr_coord_extremo_red(&ctx->descripciones[1], b->extremo);
    }
}

BOOL frbomba_lee_carga(fr_buffer_t *buf, const void *registro, fr_carga_t *carga, const fr_contexto_elem_t *ctx)
{
    (void)registro;
    return fr_red_lee_carga(buf, FR_BOMBA, carga, ctx);
}

static void aplica_carga(const void *registro, const fr_carga_t *carga, const fr_contexto_elem_t *ctx)
{
    (void)registro;
    fr_red_aplica_carga(carga, ctx);
}

static BOOL graba(fr_buffer_t *buf, const void *registro)
{
    const frbomba_t *b = (const frbomba_t *)registro;
    fr_escribe_punto(b->origen, buf);
    fr_escribe_punto(b->extremo, buf);
    fr_escribe_double(b->altura_bomba, buf);
    fr_escribe_double(b->coef_caudal, buf);
    return CIERTO;
}

static BOOL graba_carga(fr_buffer_t *buf, const void *registro, const fr_carga_t *carga)
{
    (void)registro;
    return fr_red_graba_carga(buf, carga);
}

static BOOL comprueba_grabar(const void *registro, const fr_carga_t *cargas, uint32_t num_cargas)
{
    (void)registro;
    return fr_red_comprueba_cargas(FR_BOMBA, cargas, num_cargas);
}

static int32_t tam_fichero(const void *registro)
{
    (void)registro;
    return 8 * 8;
}

static int32_t tam_carga(const void *registro, const fr_carga_t *carga)
{
    (void)registro;
    (void)carga;
    return 10;
}

static void desplaza(void *registro, double dx, double dy, double dz)
{
    frbomba_t *b = (frbomba_t *)registro;
    const double d[3] = {dx, dy, dz};
    for (int i = 0; i < 3; i++) b->origen[i] += d[i], b->extremo[i] += d[i];
}

void frbomba_imprime(const fr_contexto_elem_t *ctx, const frbomba_t *b)
{
    // Q with the superscript two of the suite's code page
    fr_imprime(ctx, "Bomba para instalaciones de agua");
    fr_imprime_linea(ctx, "\tCurva de la bomba: H =%10.5f - %10.5f x Q\xB2\t", b->altura_bomba, b->coef_caudal);
    fr_imprime_linea(ctx, "\tOrigen =(%12.8f, %12.8f, %12.8f)", b->origen[0], b->origen[1], b->origen[2]);
    fr_imprime_linea(ctx, "\tExtremo=(%12.8f, %12.8f, %12.8f)", b->extremo[0], b->extremo[1], b->extremo[2]);
}

const fr_tipo_elem_t frbomba_tipo = {
    FR_BOMBA, "frbomba", 2, 1, sizeof(frbomba_t), frbomba_lee, calcula, frbomba_lee_carga, aplica_carga, graba,
    graba_carga, tam_fichero, tam_carga, comprueba_grabar, NULL, NULL, desplaza, NULL,
};
