// frparte.cpp - the floor part of the element files (see frparte.h).
#define MODULO_FUENTE "frparte (FRONTLIB)"

#include "frparte.h"

#include <cstring>

#include "frelems.h"
#include "frestric.h"

BOOL frparte_lee(fr_buffer_t *buf, void *registro, const fr_contexto_elem_t *ctx)
{
    frparte_t *p = (frparte_t *)registro;
    // The order x, y, z is the record's layout and has to match graba.
    p->x = fr_lee_double(buf);
    p->y = fr_lee_double(buf);
    p->z = fr_lee_double(buf);
    frparte_imprime(ctx, p);
    const double punto[3] = {p->x, p->y, p->z};
    fr_amplia_limites_punto(punto, ctx);
    return CIERTO;
}

static void calcula(const void *registro, const fr_contexto_elem_t *ctx)
{
    const frparte_t *p = (const frparte_t *)registro;
    // Three variables make 3 x 4 / 2 = 6 packed values.
    if (ctx->estif != NULL) memset(ctx->estif, 0, 6 * sizeof(double));
    if (ctx->emasa != NULL) memset(ctx->emasa, 0, 6 * sizeof(double));   // a floor part has no masses
    if (ctx->descripciones != NULL) {
        const double punto[3] = {p->x, p->y, p->z};
        // The first two location numbers go with the point, so vars must hold at least two entries
        // when descriptions are asked for.
        fr_coord_parte(ctx->descripciones, punto, ctx->vars->locel[0], ctx->vars->locel[1]);
    }
}

BOOL frparte_lee_carga(fr_buffer_t *buf, const void *registro, fr_carga_t *carga, const fr_contexto_elem_t *ctx)
{
    (void)registro;
    carga->codigo = fr_lee_ushort(buf);
    // The record carries no count of values: the code alone tells how many doubles follow, two for
    // a force (its size, then its offset) and one for a moment.
    switch (carga->codigo) {
    case FRPARTE_FUERZA_X:
    case FRPARTE_FUERZA_Y:
        carga->num_valores = 2;
        carga->valores[0] = fr_lee_double(buf);
        carga->valores[1] = fr_lee_double(buf);
        frparte_imprime_fuerza(ctx, carga->codigo == FRPARTE_FUERZA_X ? "X" : "Y", carga->valores[0],
                               carga->valores[1]);
        return CIERTO;
    case FRPARTE_MOMENTO:
        carga->num_valores = 1;
        carga->valores[0] = fr_lee_double(buf);
        frparte_imprime_momento(ctx, carga->valores[0]);
        return CIERTO;
    default:
        // Nothing past the code has been read at this point, and num_valores keeps its former
        // content.
        FR_ERROR_INTERNO("Tipo de carga en parte de planta desconocida");
        return FALSO;
    }
}

static void aplica_carga(const void *registro, const fr_carga_t *carga, const fr_contexto_elem_t *ctx)
{
    const frparte_t *parte = (const frparte_t *)registro;
    // Loads of a floor part act only on the load rows, so without them there is nothing to do.
    if (ctx->eload == NULL) return;
    // One row of three per hypothesis: hypothesis 2 starts at entry 6. Entries 0 and 1 take the
    // forces along X and Y, entry 2 the moment.
    double *fila = ctx->eload + (size_t)carga->hip * 3;
    const double *v = carga->valores;
    if (carga->codigo == FRPARTE_FUERZA_X) {
        fila[0] += v[0];
        // In lenient mode a part off the axis is reported and the sum goes on, with its y counted
        // in the arm below.
        FR_ASERTO(parte->y == 0.);
        // A force along X turns the floor against its offset: 10 at offset 2 adds -20.
        fila[2] += -v[0] * (parte->y + v[1]);
    } else if (carga->codigo == FRPARTE_FUERZA_Y) {
        fila[1] += v[0];
        FR_ASERTO(parte->x == 0.);
        // Along Y the sign is the opposite: 10 at offset 2 adds 20.
        fila[2] += v[0] * (parte->x + v[1]);
    } else if (carga->codigo == FRPARTE_MOMENTO) {
        fila[2] += v[0];
    }
}

static BOOL graba(fr_buffer_t *buf, const void *registro)
{
    const frparte_t *p = (const frparte_t *)registro;
    fr_escribe_double(p->x, buf);
    fr_escribe_double(p->y, buf);
    fr_escribe_double(p->z, buf);
    return CIERTO;
}

static BOOL graba_carga(fr_buffer_t *buf, const void *registro, const fr_carga_t *carga)
{
    (void)registro;
    fr_escribe_ushort(carga->codigo, buf);
    // The number of doubles comes from num_valores, while frparte_lee_carga derives it from the
    // code. The two agree only for loads that comprueba_grabar accepts.
    for (uint16_t i = 0; i < carga->num_valores; i++) fr_escribe_double(carga->valores[i], buf);
    return CIERTO;
}

// The reader asserts a force along X off y = 0 (along Y off x = 0).
static BOOL comprueba_grabar(const void *registro, const fr_carga_t *cargas, uint32_t num_cargas)
{
    const frparte_t *p = (const frparte_t *)registro;
    for (uint32_t i = 0; i < num_cargas; i++) {
        const fr_carga_t *c = &cargas[i];
        if (c->codigo == FRPARTE_FUERZA_X && (c->num_valores != 2 || p->y != 0.)) return FALSO;
        if (c->codigo == FRPARTE_FUERZA_Y && (c->num_valores != 2 || p->x != 0.)) return FALSO;
        if (c->codigo == FRPARTE_MOMENTO && c->num_valores != 1) return FALSO;
        // This range test takes the X force as the lowest code and the moment as the highest. A
        // new load kind needs its own line above, besides a case in the reader and in tam_carga.
        // An empty list of loads passes.
        if (c->codigo < FRPARTE_FUERZA_X || c->codigo > FRPARTE_MOMENTO) return FALSO;
    }
    return CIERTO;
}

static int32_t tam_fichero(const void *registro)
{
    (void)registro;
    return 24;
}

static int32_t tam_carga(const void *registro, const fr_carga_t *carga)
{
    (void)registro;
    // The size follows the code, not num_valores: 10 bytes for a moment, 18 for a force.
    return 2 + 8 * (carga->codigo == FRPARTE_MOMENTO ? 1 : 2);
}

static void desplaza(void *registro, double dx, double dy, double dz)
{
    frparte_t *p = (frparte_t *)registro;
    // Moving the part can take it off the axes: after a dy other than 0, a part that was at y = 0
    // no longer passes comprueba_grabar with a force along X.
    p->x += dx;
    p->y += dy;
    p->z += dz;
}

// ---- listing
void frparte_imprime(const fr_contexto_elem_t *ctx, const frparte_t *parte)
{
    fr_imprime_linea(ctx, "Parte de planta: (%8.4f, %8.4f, %8.4f)", parte->x, parte->y, parte->z);
}

void frparte_imprime_fuerza(const fr_contexto_elem_t *ctx, const char *direccion, double fuerza, double offset)
{
    // The number in brackets is the offset, the second value of the load.
    fr_imprime_linea(ctx, "Carga en direccion %s en parte de planta: %g  (%g)", direccion, fuerza, offset);
}

void frparte_imprime_momento(const fr_contexto_elem_t *ctx, double momento)
{
    fr_imprime_linea(ctx, "Momento en parte de planta: %g", momento);
}

// Entries are positional. The 3 is the number of variables, on which the row length in
// aplica_carga and the six packed values in calcula depend.
const fr_tipo_elem_t frparte_tipo = {
    FR_PARTE, "frparte", 3, 0, sizeof(frparte_t), frparte_lee, calcula, frparte_lee_carga, aplica_carga, graba,
    graba_carga, tam_fichero, tam_carga, comprueba_grabar, NULL, NULL, desplaza, NULL,
};
