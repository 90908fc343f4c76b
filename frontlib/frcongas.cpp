// frcongas.cpp - the gas pipe of the element files (see frcongas.h).
#define MODULO_FUENTE "frcongas (FRONTLIB)"

#include "frcongas.h"

#include <cmath>
#include <cstring>

#include "frelems.h"
#include "frestric.h"
#include "iterant.h"

#define PRESION_ATMOSFERICA 1.013
#define EXPONENTE_RENOUARD 1.82

static double distancia(const double a[3], const double b[3])
{
    return sqrt((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]) + (b[2] - a[2]) * (b[2] - a[2]));
}

// Above 0.1 bar of gauge pressure (with the comparison tolerance 0.00005)
// the quadratic law applies.
static BOOL cuadratico(double P) { return P - PRESION_ATMOSFERICA - 0.1 > 0.00005; }

BOOL frcongas_lee(fr_buffer_t *buf, void *registro, const fr_contexto_elem_t *ctx)
{
    frcongas_t *g = (frcongas_t *)registro;
    fr_lee_punto(g->origen, buf);
    fr_lee_punto(g->extremo, buf);
    g->presion_servicio = fr_lee_double(buf);
    g->densidad_relativa = fr_lee_double(buf);
    g->longitud_manual = fr_lee_double(buf);
    g->coef_renouard_lineal = fr_lee_double(buf);
    g->coef_renouard_cuadratico = fr_lee_double(buf);
    g->diametro = fr_lee_double(buf);
    g->incremento_longitud = fr_lee_double(buf);
    const double factor = 1.0 + g->incremento_longitud / 100.0;
    g->longitud_resistente = distancia(g->origen, g->extremo) * factor;
    FR_ASERTO_TEXTO(g->longitud_resistente > .0000001, "*longitud_resistente > .0000001");
    if (g->longitud_manual > 0.) g->longitud_resistente = g->longitud_manual * factor;
    frcongas_imprime(ctx, g);
    fr_amplia_limites_punto(g->origen, ctx);
    fr_amplia_limites_punto(g->extremo, ctx);
    return CIERTO;
}

double frcongas_factor_renouard(double P, double S, double c_lin, double c_cuad, double L, double D)
{
    const double C = cuadratico(P) ? c_cuad : c_lin;
    return C * S * L * pow(1000.0 * D, -4.82);
}

double frcongas_coef_rigidez(double P, double S, double c_lin, double c_cuad, double L, double D, uint16_t iteracion,
                             const double *porg_ultima, const double *pext_ultima)
{
    const double R = frcongas_factor_renouard(P, S, c_lin, c_cuad, L, D);
    double Po = 0., Pe = 0.;
    if (iteracion == 0) {
        FR_ASERTO(porg_ultima == NULL);
        FR_ASERTO(pext_ultima == NULL);
    } else {
        FR_ASERTO(porg_ultima != NULL);
        FR_ASERTO(pext_ultima != NULL);
        if (porg_ultima != NULL) Po = *porg_ultima;
        if (pext_ultima != NULL) Pe = *pext_ultima;
    }
    const BOOL cuad = cuadratico(P);
    double w;
    if (iteracion == 0 || fabs(Po - Pe) <= 1e-10) {
        // a first estimate at a drop of 1 % of the service pressure
        w = cuad ? fabs(2.0 * P / (R * pow(0.01 * P, 0.82))) : 1.0 / (R * pow(0.01 * P, 0.82));
    } else if (!cuad) {
        w = 1.0 / (R * pow(fabs(Po - Pe), 0.82));
    } else if (Po > 0. && Pe > 0.) {
        w = (Po + Pe) / (R * pow(fabs(Po - Pe), 0.82));
    } else if (Po < 0. && Pe < 0.) {
        w = fabs(Po + Pe) / (R * pow(fabs(Po - Pe), 0.82));
    } else if (Po >= 0.) {
        w = fabs(Po) / (R * pow(fabs(Po), 0.82));
    } else {
        w = fabs(Pe) / (R * pow(fabs(Pe), 0.82));
    }
    return pow(w, 1.0 / EXPONENTE_RENOUARD);
}

void frcongas_estif(double P, double S, double c_lin, double c_cuad, double L, double D, uint16_t iteracion,
                    const double *porg_ultima, const double *pext_ultima, double *estif)
{
    fr_red_estif(frcongas_coef_rigidez(P, S, c_lin, c_cuad, L, D, iteracion, porg_ultima, pext_ultima), estif);
}

static void calcula(const void *registro, const fr_contexto_elem_t *ctx)
{
    const frcongas_t *g = (const frcongas_t *)registro;
    if (ctx->estif != NULL) {
        memset(ctx->estif, 0, 3 * sizeof(double));
        const iter_ant_t *s = ctx->iterAnt;
        FR_ASERTO_TEXTO(s != NULL, "(iterAnt) != NULL");
        if (s != NULL)
            frcongas_estif(g->presion_servicio, g->densidad_relativa, g->coef_renouard_lineal,
                           g->coef_renouard_cuadratico, g->longitud_resistente, g->diametro,
                           iterant_iteracion_actual(s), iterant_valor(s, 1, 0), iterant_valor(s, 1, 1), ctx->estif);
    }
    if (ctx->descripciones != NULL) {
        fr_coord_extremo_red(&ctx->descripciones[0], g->origen);
        fr_coord_extremo_red(&ctx->descripciones[1], g->extremo);
    }
}

BOOL frcongas_lee_carga(fr_buffer_t *buf, const void *registro, fr_carga_t *carga, const fr_contexto_elem_t *ctx)
{
    (void)registro;
    return fr_red_lee_carga(buf, FR_CONGAS, carga, ctx);
}

static void aplica_carga(const void *registro, const fr_carga_t *carga, const fr_contexto_elem_t *ctx)
{
    (void)registro;
    fr_red_aplica_carga(carga, ctx);
}

static BOOL graba(fr_buffer_t *buf, const void *registro)
{
    const frcongas_t *g = (const frcongas_t *)registro;
    fr_escribe_punto(g->origen, buf);
    fr_escribe_punto(g->extremo, buf);
    fr_escribe_double(g->presion_servicio, buf);
    fr_escribe_double(g->densidad_relativa, buf);
    fr_escribe_double(g->longitud_manual, buf);
    fr_escribe_double(g->coef_renouard_lineal, buf);
    fr_escribe_double(g->coef_renouard_cuadratico, buf);
    fr_escribe_double(g->diametro, buf);
    fr_escribe_double(g->incremento_longitud, buf);
    return CIERTO;
}

static BOOL graba_carga(fr_buffer_t *buf, const void *registro, const fr_carga_t *carga)
{
    (void)registro;
    return fr_red_graba_carga(buf, carga);
}

static BOOL comprueba_grabar(const void *registro, const fr_carga_t *cargas, uint32_t num_cargas)
{
    const frcongas_t *g = (const frcongas_t *)registro;
    if (!(distancia(g->origen, g->extremo) * (1.0 + g->incremento_longitud / 100.0) > .0000001)) return FALSO;
    return fr_red_comprueba_cargas(FR_CONGAS, cargas, num_cargas);
}

static int32_t tam_fichero(const void *registro)
{
    (void)registro;
    return 13 * 8;
}

static int32_t tam_carga(const void *registro, const fr_carga_t *carga)
{
    (void)registro;
    (void)carga;
    return 10;
}

static void desplaza(void *registro, double dx, double dy, double dz)
{
    frcongas_t *g = (frcongas_t *)registro;
    const double d[3] = {dx, dy, dz};
    for (int i = 0; i < 3; i++) g->origen[i] += d[i], g->extremo[i] += d[i];
}

void frcongas_imprime(const fr_contexto_elem_t *ctx, const frcongas_t *g)
{
    fr_imprime_linea(ctx, "Conduccion para instalaciones de gas");
    fr_imprime_linea(ctx, "\tPres.servicio=%10.5f,  Longitud manual=%10.5f, Diametro=%10.5f\t", g->presion_servicio,
                     g->longitud_manual, g->diametro);
    fr_imprime_linea(ctx, "\tDens.rel.gas=%10.5f,  Coef.Ren.Lin.=%10.8f, Coef.Ren.Cuad.=%10.8f\t",
                     g->densidad_relativa, g->coef_renouard_lineal, g->coef_renouard_cuadratico);
    fr_imprime_linea(ctx, "\tOrigen =(%12.8f, %12.8f, %12.8f)", g->origen[0], g->origen[1], g->origen[2]);
    fr_imprime_linea(ctx, "\tExtremo=(%12.8f, %12.8f, %12.8f)", g->extremo[0], g->extremo[1], g->extremo[2]);
    fr_imprime_linea(ctx, "\tLongitud=%12.8f\t", g->longitud_resistente);
}

const fr_tipo_elem_t frcongas_tipo = {
    FR_CONGAS, "frcongas", 2, 1, sizeof(frcongas_t), frcongas_lee, calcula, frcongas_lee_carga, aplica_carga, graba,
    graba_carga, tam_fichero, tam_carga, comprueba_grabar, NULL, NULL, desplaza, NULL,
};
