// frcable.cpp - the electric cable of the element files (see frcable.h).
#define MODULO_FUENTE "frcable (FRONTLIB)"

#include "frcable.h"

#include <cmath>
#include <cstring>

#include "frelems.h"
#include "frestric.h"

static double distancia(const double a[3], const double b[3])
{
    return sqrt((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]) + (b[2] - a[2]) * (b[2] - a[2]));
}

BOOL frcable_lee(fr_buffer_t *buf, void *registro, const fr_contexto_elem_t *ctx)
{
    frcable_t *c = (frcable_t *)registro;
    fr_lee_punto(c->origen, buf);
    fr_lee_punto(c->extremo, buf);
    c->resistividad = fr_lee_double(buf);
    c->longitud_manual = fr_lee_double(buf);
    c->seccion = fr_lee_double(buf);
    c->resistencia = c->resistencia_leida = fr_lee_double(buf);
    c->valor_cable = fr_lee_double(buf);
    c->reactancia = c->reactancia_leida = fr_lee_double(buf);
    c->cos_phi = fr_lee_double(buf);
    c->fase = (char)fr_lee_char(buf);
    c->num_conductores = fr_lee_ushort(buf);
    c->intensidad_admisible = fr_lee_double(buf);
    c->incremento_longitud = fr_lee_double(buf);
    const double factor = 1.0 + c->incremento_longitud / 100.0;
    c->longitud_resistente = distancia(c->origen, c->extremo) * factor;
    FR_ASERTO_TEXTO(c->longitud_resistente > .0000001, "*longitud_resistente > .0000001");
    if (c->longitud_manual > 0.) c->longitud_resistente = c->longitud_manual * factor;
    if (c->resistencia == 0.) {
        FR_ASERTO_TEXTO(c->seccion > 0., "seccion >0.");
        c->resistencia = c->seccion > 0. ? c->resistividad / c->seccion : 0.;
        c->reactancia = 0.;
    }
    FR_ASERTO(c->num_conductores > 0);
    if (c->num_conductores > 0) {
        c->resistencia /= c->num_conductores;
        c->reactancia /= c->num_conductores;
    }
    frcable_imprime(ctx, c);
    fr_amplia_limites_punto(c->origen, ctx);
    fr_amplia_limites_punto(c->extremo, ctx);
    return CIERTO;
}

double frcable_rigidez(double R, double X, double L, double cos_phi, char fase, uint16_t num_conductores)
{
    (void)num_conductores;   // R and X are per conductor already
    FR_ASERTO((cos_phi >= -1) && (cos_phi <= 1));
    FR_ASERTO_TEXTO(L > 0., "longitud > 0.");
    FR_ASERTO_TEXTO((R > 0.) || (X > 0.), "(resistencia > 0.) || (reactancia > 0.)");
    const double c = cos_phi < -1 ? -1 : (cos_phi > 1 ? 1 : cos_phi);
    const double Z = R * c + X * sqrt(1.0 - c * c);
    double k = 0.;
    if (fase == 'M' || fase == 'm') k = 1.0 / (2.0 * L * Z);
    else if (fase == 'T' || fase == 't') k = 1.0 / (sqrt(3.0) * L * Z);
    else FR_ERROR_INTERNO("Tipo de fase desconocido");
    FR_ASERTO_TEXTO(!std::isnan(k) && std::isfinite(k), "!_isnan(rigidez_cable) && _finite(rigidez_cable)");
    FR_ASERTO_TEXTO(k > 0., "rigidez_cable > 0.");
    return k;
}

void frcable_estif(double resistencia, double reactancia, double longitud_resistente, double cos_phi, char fase,
                   uint16_t num_conductores, double *estif)
{
    fr_red_estif(frcable_rigidez(resistencia, reactancia, longitud_resistente, cos_phi, fase, num_conductores),
                 estif);
}

static void calcula(const void *registro, const fr_contexto_elem_t *ctx)
{
    const frcable_t *c = (const frcable_t *)registro;
    if (ctx->estif != NULL)
        frcable_estif(c->resistencia, c->reactancia, c->longitud_resistente, c->cos_phi, c->fase, c->num_conductores,
                      ctx->estif);
    if (ctx->descripciones != NULL) {
        fr_coord_extremo_red(&ctx->descripciones[0], c->origen);
        fr_coord_extremo_red(&ctx->descripciones[1], c->extremo);
    }
}

BOOL frcable_lee_carga(fr_buffer_t *buf, const void *registro, fr_carga_t *carga, const fr_contexto_elem_t *ctx)
{
    (void)registro;
    return fr_red_lee_carga(buf, FR_CABLE, carga, ctx);
}

static void aplica_carga(const void *registro, const fr_carga_t *carga, const fr_contexto_elem_t *ctx)
{
    (void)registro;
    fr_red_aplica_carga(carga, ctx);
}

static BOOL graba(fr_buffer_t *buf, const void *registro)
{
    const frcable_t *c = (const frcable_t *)registro;
    fr_escribe_punto(c->origen, buf);
    fr_escribe_punto(c->extremo, buf);
    fr_escribe_double(c->resistividad, buf);
    fr_escribe_double(c->longitud_manual, buf);
    fr_escribe_double(c->seccion, buf);
    fr_escribe_double(c->resistencia_leida, buf);
    fr_escribe_double(c->valor_cable, buf);
    fr_escribe_double(c->reactancia_leida, buf);
    fr_escribe_double(c->cos_phi, buf);
    fr_escribe_char((signed char)c->fase, buf);
    fr_escribe_ushort(c->num_conductores, buf);
    fr_escribe_double(c->intensidad_admisible, buf);
    fr_escribe_double(c->incremento_longitud, buf);
    return CIERTO;
}

static BOOL graba_carga(fr_buffer_t *buf, const void *registro, const fr_carga_t *carga)
{
    (void)registro;
    return fr_red_graba_carga(buf, carga);
}

// The reader asserts coincident ends, no conductors, and a resistance to
// compute from no section.
static BOOL comprueba_grabar(const void *registro, const fr_carga_t *cargas, uint32_t num_cargas)
{
    const frcable_t *c = (const frcable_t *)registro;
    if (!(distancia(c->origen, c->extremo) * (1.0 + c->incremento_longitud / 100.0) > .0000001)) return FALSO;
    if (c->num_conductores == 0 || (c->resistencia_leida == 0. && !(c->seccion > 0.))) return FALSO;
    return fr_red_comprueba_cargas(FR_CABLE, cargas, num_cargas);
}

static int32_t tam_fichero(const void *registro)
{
    (void)registro;
    return 13 * 8 + 1 + 2 + 2 * 8;
}

static int32_t tam_carga(const void *registro, const fr_carga_t *carga)
{
    (void)registro;
    (void)carga;
    return 10;
}

static void desplaza(void *registro, double dx, double dy, double dz)
{
    frcable_t *c = (frcable_t *)registro;
    const double d[3] = {dx, dy, dz};
    for (int i = 0; i < 3; i++) c->origen[i] += d[i], c->extremo[i] += d[i];
}

void frcable_imprime(const fr_contexto_elem_t *ctx, const frcable_t *c)
{
    fr_imprime_linea(ctx, "Cable para instalaciones el\x82" "ctricas");
    fr_imprime_linea(ctx,
                     "Longitud=%10.3f, Seccion=%10.5f\t, Resistencia=%10.5f\t, Reactancia=%10.5f\t, Intensidad "
                     "admisible=%10.5f\t",
                     c->longitud_manual, c->seccion, c->resistencia, c->reactancia, c->intensidad_admisible);
    fr_imprime_linea(ctx, "\tOrigen =(%12.8f, %12.8f, %12.8f)", c->origen[0], c->origen[1], c->origen[2]);
    fr_imprime_linea(ctx, "\tExtremo=(%12.8f, %12.8f, %12.8f)", c->extremo[0], c->extremo[1], c->extremo[2]);
    fr_imprime_linea(ctx, "\tLongitud=%12.8f", c->longitud_resistente);
}

const fr_tipo_elem_t frcable_tipo = {
    FR_CABLE, "frcable", 2, 1, sizeof(frcable_t), frcable_lee, calcula, frcable_lee_carga, aplica_carga, graba,
    graba_carga, tam_fichero, tam_carga, comprueba_grabar, NULL, NULL, desplaza, NULL,
};
