// frtubo.cpp - the water pipe of the element files (see frtubo.h).
#define MODULO_FUENTE "frtubo (FRONTLIB)"

#include "frtubo.h"

#include <cmath>
#include <cstring>

#include "frelems.h"
#include "frestric.h"

#define UMBRAL_LONGITUD 0.00005

static double distancia(const double a[3], const double b[3])
{
    return sqrt((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]) + (b[2] - a[2]) * (b[2] - a[2]));
}

BOOL frtubo_lee(fr_buffer_t *buf, void *registro, const fr_contexto_elem_t *ctx)
{
    frtubo_t *t = (frtubo_t *)registro;
    fr_lee_punto(t->origen, buf);
    fr_lee_punto(t->extremo, buf);
    t->rugosidad = fr_lee_double(buf);
    t->longitud_manual = fr_lee_double(buf);
    t->diametro = fr_lee_double(buf);
    t->viscosidad = fr_lee_double(buf);
    t->valor_nulo = 0.0;
    t->reynolds_limite = fr_lee_double(buf);
    t->incremento_longitud = fr_lee_double(buf);
    const double factor = 1.0 + t->incremento_longitud / 100.0;
    t->longitud_resistente = distancia(t->origen, t->extremo) * factor;
    FR_ASERTO_TEXTO(t->longitud_resistente > UMBRAL_LONGITUD, "ES_MAYOR_CERO(*longitud_resistente)");
    if (t->longitud_manual > UMBRAL_LONGITUD) t->longitud_resistente = t->longitud_manual * factor;
    t->area_interior = M_PI * t->diametro * t->diametro / 4.0;
    frtubo_imprime(ctx, t);
    fr_amplia_limites_punto(t->origen, ctx);
    fr_amplia_limites_punto(t->extremo, ctx);
    return CIERTO;
}

static void calcula(const void *registro, const fr_contexto_elem_t *ctx)
{
    const frtubo_t *t = (const frtubo_t *)registro;
    if (ctx->estif != NULL) {
        memset(ctx->estif, 0, 3 * sizeof(double));
        FR_ASERTO_TEXTO(FALSO, "(iterAnt) != NULL");   // the previous heads are not available
    }
    if (ctx->descripciones != NULL) {
        fr_coord_extremo_red(&ctx->descripciones[0], t->origen);
        fr_coord_extremo_red(&ctx->descripciones[1], t->extremo);
    }
}

BOOL frtubo_lee_carga(fr_buffer_t *buf, const void *registro, fr_carga_t *carga, const fr_contexto_elem_t *ctx)
{
    (void)registro;
    return fr_red_lee_carga(buf, FR_TUBO, carga, ctx);
}

static void aplica_carga(const void *registro, const fr_carga_t *carga, const fr_contexto_elem_t *ctx)
{
    (void)registro;
    fr_red_aplica_carga(carga, ctx);
}

static BOOL graba(fr_buffer_t *buf, const void *registro)
{
    const frtubo_t *t = (const frtubo_t *)registro;
    fr_escribe_punto(t->origen, buf);
    fr_escribe_punto(t->extremo, buf);
    fr_escribe_double(t->rugosidad, buf);
    fr_escribe_double(t->longitud_manual, buf);
    fr_escribe_double(t->diametro, buf);
    fr_escribe_double(t->viscosidad, buf);
    fr_escribe_double(t->reynolds_limite, buf);
    fr_escribe_double(t->incremento_longitud, buf);
    return CIERTO;
}

static BOOL graba_carga(fr_buffer_t *buf, const void *registro, const fr_carga_t *carga)
{
    (void)registro;
    return fr_red_graba_carga(buf, carga);
}

// The reader asserts ends that coincide.
static BOOL comprueba_grabar(const void *registro, const fr_carga_t *cargas, uint32_t num_cargas)
{
    const frtubo_t *t = (const frtubo_t *)registro;
    if (!(distancia(t->origen, t->extremo) * (1.0 + t->incremento_longitud / 100.0) > UMBRAL_LONGITUD)) return FALSO;
    return fr_red_comprueba_cargas(FR_TUBO, cargas, num_cargas);
}

static int32_t tam_fichero(const void *registro)
{
    (void)registro;
    return 12 * 8;
}

static int32_t tam_carga(const void *registro, const fr_carga_t *carga)
{
    (void)registro;
    (void)carga;
    return 10;
}

static void desplaza(void *registro, double dx, double dy, double dz)
{
    frtubo_t *t = (frtubo_t *)registro;
    const double d[3] = {dx, dy, dz};
    for (int i = 0; i < 3; i++) t->origen[i] += d[i], t->extremo[i] += d[i];
}

void frtubo_imprime(const fr_contexto_elem_t *ctx, const frtubo_t *t)
{
    fr_imprime_linea(ctx, "Tubo para instalaciones de agua");
    fr_imprime_linea(ctx, "\tRug.Absoluta=%10.5f,  Longitud manual=%10.5f, Diametro=%10.5f\t", t->rugosidad,
                     t->longitud_manual, t->diametro);
    fr_imprime_linea(ctx, "\tOrigen =(%12.8f, %12.8f, %12.8f)", t->origen[0], t->origen[1], t->origen[2]);
    fr_imprime_linea(ctx, "\tExtremo=(%12.8f, %12.8f, %12.8f)", t->extremo[0], t->extremo[1], t->extremo[2]);
    fr_imprime_linea(ctx, "\tLongitud=%12.8fg,  A=%10.5f\t", t->longitud_resistente, t->area_interior);
}

const fr_tipo_elem_t frtubo_tipo = {
    FR_TUBO, "frtubo", 2, 1, sizeof(frtubo_t), frtubo_lee, calcula, frtubo_lee_carga, aplica_carga, graba,
    graba_carga, tam_fichero, tam_carga, comprueba_grabar, NULL, NULL, desplaza,
};
