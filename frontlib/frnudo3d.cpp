// frnudo3d.cpp - the 3D node of the element files (see frnudo3d.h).
#define MODULO_FUENTE "frnudo3d (FRONTLIB)"

#include "frnudo3d.h"

#include <cstring>

#include "frelems.h"
#include "frestric.h"

// The lower triangle is stored row by row: IJ(5, 1) is 15 + 1 = 16 and the last one, IJ(5, 5), is
// 20, hence 21 values for six variables. Swapped indices would hit another entry.
#define IJ(i, j) ((i) * ((i) + 1) / 2 + (j))   // packed (i, j), i >= j

BOOL frnudo3d_lee(fr_buffer_t *buf, void *registro, const fr_contexto_elem_t *ctx)
{
    frnudo3d_t *n = (frnudo3d_t *)registro;
    fr_lee_punto(n->nudo, buf);
    fr_lee_punto(n->parte, buf);
    frnudo3d_imprime(ctx, n);
    // Only the node widens the limits; the floor part's point does not.
    fr_amplia_limites_punto(n->nudo, ctx);
    return CIERTO;
}

static void calcula(const void *registro, const fr_contexto_elem_t *ctx)
{
    const frnudo3d_t *n = (const frnudo3d_t *)registro;
    // Each array is optional. aplica_carga adds its masses onto emasa, so this clearing has to
    // come before the loads are applied.
    if (ctx->estif != NULL) memset(ctx->estif, 0, 21 * sizeof(double));
    if (ctx->emasa != NULL) memset(ctx->emasa, 0, 21 * sizeof(double));
    if (ctx->descripciones != NULL)
        fr_coord_nodo(ctx->descripciones, n->parte, n->nudo, ctx->vars->locel[0], ctx->vars->locel[1]);
}

BOOL frnudo3d_lee_carga(fr_buffer_t *buf, const void *registro, fr_carga_t *carga, const fr_contexto_elem_t *ctx)
{
    (void)registro;
    // The code decides whether the rest can be read: with an unknown one the nine doubles stay
    // unread in the buffer and num_valores and valores are left untouched.
    carga->codigo = fr_lee_ushort(buf);
    if (carga->codigo != FRNUDO3D_CARGA) {
        FR_ERROR_INTERNO("Tipo de carga en nudo 3D desconocida");
        return FALSO;
    }
    carga->num_valores = 9;
    for (int i = 0; i < 9; i++) carga->valores[i] = fr_lee_double(buf);
    frnudo3d_imprime_carga(ctx, carga->valores);
    return CIERTO;
}

static void aplica_carga(const void *registro, const fr_carga_t *carga, const fr_contexto_elem_t *ctx)
{
    const frnudo3d_t *n = (const frnudo3d_t *)registro;
    const double N = carga->valores[0], Mx = carga->valores[1], My = carga->valores[2], Qx = carga->valores[3],
                 Qy = carga->valores[4], T = carga->valores[5], ex = carga->valores[6], ey = carga->valores[7],
                 ez = carga->valores[8];
    if (ctx->eload != NULL) {
        // eload holds one row of six per hypothesis, so hypothesis 2 starts at entry 12.
        double *fila = ctx->eload + (size_t)carga->hip * 6;
        fila[0] += Qx;
        fila[1] += Qy;
        fila[2] += N;
        // The input moments change places: My enters variable 3 with its sign turned and Mx enters
        // variable 4. The other terms are the moments of the forces at the eccentric point: N =
        // -10 with ey = 0.5 adds -5 here, and with ex = 0.2 adds 2 to the next entry.
        fila[3] += -My - Qy * ez + N * ey;
        fila[4] += Mx + Qx * ez - N * ex;
        // The torsion arm runs from the floor part's point, not from the node: node x 4, part x 1
        // and ex 0.5 give Qy an arm of 3.5.
        fila[5] += T - Qx * (n->nudo[1] - n->parte[1] + ey) + Qy * (n->nudo[0] - n->parte[0] + ex);
    }
    if (ctx->masas && ctx->emasa != NULL) {
        double *m = ctx->emasa;
        // A downward load has negative N and so gives a positive mass: N = -98.1 with coefPerm 0.5
        // gives 5.
        const double masa = -N / FR_GRAVEDAD * carga->coefPerm;
        const double dx = ex + n->nudo[0] - n->parte[0], dy = ey + n->nudo[1] - n->parte[1];
        m[IJ(0, 0)] += masa;
        m[IJ(1, 1)] += masa;
        m[IJ(2, 2)] += masa;
        // The offset couples the floor's rotation with its translations: a mass of 2 at dx = 3, dy
        // = 4 adds -8, 6 and, on the diagonal, 2 x 25 = 50.
        m[IJ(5, 0)] += -masa * dy;
        m[IJ(5, 1)] += masa * dx;
        m[IJ(5, 5)] += masa * (dx * dx + dy * dy);
    }
}

static BOOL graba(fr_buffer_t *buf, const void *registro)
{
    const frnudo3d_t *n = (const frnudo3d_t *)registro;
    fr_escribe_punto(n->nudo, buf);
    fr_escribe_punto(n->parte, buf);
    return CIERTO;
}

static BOOL graba_carga(fr_buffer_t *buf, const void *registro, const fr_carga_t *carga)
{
    (void)registro;
    fr_escribe_ushort(carga->codigo, buf);
    // Nine values are written without looking at num_valores; comprueba_grabar is what refuses a
    // load with another count.
    for (int i = 0; i < 9; i++) fr_escribe_double(carga->valores[i], buf);
    return CIERTO;
}

static BOOL comprueba_grabar(const void *registro, const fr_carga_t *cargas, uint32_t num_cargas)
{
    (void)registro;
    for (uint32_t i = 0; i < num_cargas; i++)
        if (cargas[i].codigo != FRNUDO3D_CARGA || cargas[i].num_valores != 9) return FALSO;
    return CIERTO;
}

static int32_t tam_fichero(const void *registro)
{
    (void)registro;
    // Two points of three doubles, as graba writes them; a change to the record must be made in
    // both and in frnudo3d_lee.
    return 48;
}

static int32_t tam_carga(const void *registro, const fr_carga_t *carga)
{
    (void)registro;
    (void)carga;
    return 2 + 72;
}

static void desplaza(void *registro, double dx, double dy, double dz)
{
    frnudo3d_t *n = (frnudo3d_t *)registro;
    const double d[3] = {dx, dy, dz};
    // Both points move together, so the arms between node and part that aplica_carga uses stay the
    // same.
    for (int i = 0; i < 3; i++) {
        n->nudo[i] += d[i];
        n->parte[i] += d[i];
    }
}

// ---- listing
void frnudo3d_imprime(const fr_contexto_elem_t *ctx, const frnudo3d_t *n)
{
    fr_imprime_linea(ctx, "Nudo 3D: (%8.4f, %8.4f, %8.4f) parte:(%8.4f, %8.4f, %8.4f)", n->nudo[0], n->nudo[1],
                     n->nudo[2], n->parte[0], n->parte[1], n->parte[2]);
}

void frnudo3d_imprime_carga(const fr_contexto_elem_t *ctx, const double v[9])
{
    fr_imprime_linea(ctx, "Carga en nudo 3D: N=%g, Mx=%g, My=%g, Qx=%g, Qy=%g, T=%g", v[0], v[1], v[2], v[3], v[4],
                     v[5]);
    fr_imprime_linea(ctx, "\texcentx=%g, excenty=%g, excentz=%g", v[6], v[7], v[8]);
}

// The static functions above are reached only through this table, whose entries are positional.
// The 6 is the number of variables and must agree with the row length in aplica_carga and the 21
// packed values.
const fr_tipo_elem_t frnudo3d_tipo = {
    FR_NUDO3D, "frnudo3d", 6, 0, sizeof(frnudo3d_t), frnudo3d_lee, calcula, frnudo3d_lee_carga, aplica_carga,
    graba, graba_carga, tam_fichero, tam_carga, comprueba_grabar, NULL, NULL, desplaza, NULL,
};
