// frpilar.cpp - the column of the element files (see frpilar.h).
#define MODULO_FUENTE "frpilar (FRONTLIB)"

#include "frpilar.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "buf2d.h"
#include "contperf.h"
#include "elbarr3d.h"
#include "frbarr3d.h"
#include "frelems.h"
#include "frestric.h"
#include "paramsec.h"

#define PI_ 3.14159265358979323846
#define EPS_POSICION 1e-4   // a load may lie this far beyond either end

// Index in a symmetric matrix packed by columns of its upper triangle; the indices may come in
// either order. pos(1, 2) and pos(2, 1) both give 2*3/2 + 1 = 4, and the last entry of a 12 x 12
// matrix is pos(11, 11) = 77, hence the 78 values.
static size_t pos(uint16_t i, uint16_t j) { return i <= j ? (size_t)j * (j + 1) / 2 + i : (size_t)i * (i + 1) / 2 + j; }

// Frees only what frpilar_prepara builds and leaves the contour alone, since that is read data
// which cannot be rebuilt. The pointers are set to NULL so that a second call does nothing; they
// must be NULL or owned on entry, so a new record has to start with them null.
static void libera_derivados(frpilar_t *p)
{
    if (p->T != NULL) vmatr_libera_matriz(p->T);
    if (p->tramos != NULL) elbarr3d_libera_tramos(p->tramos);
    if (p->K != NULL) vmatr_libera_msim(p->K);
    if (p->K_er != NULL) vmatr_libera_matriz(p->K_er);
    if (p->K_ee_inv != NULL) vmatr_libera_matriz(p->K_ee_inv);
    if (p->Kre_x_Kee_inversa != NULL) vmatr_libera_matriz(p->Kre_x_Kee_inversa);
    p->T = NULL;
    p->tramos = NULL;
    p->K = NULL;
    p->K_er = p->K_ee_inv = p->Kre_x_Kee_inversa = NULL;
}

// Shear modulus of an isotropic material, E / (2 (1 + nu)): E = 30 and nu = 0.25 give 12.
static double G_de(const frpilar_t *p) { return p->E / ((1 + p->nu) * 2); }

// Rebuilds everything derived from the fields that were read: length, axes, change of basis, piece
// and stiffness. It has to run again after a change to the geometry, giro, the material, the
// section or the factors, or the loads and the stiffness will go on using the old matrices.
void frpilar_prepara(frpilar_t *p)
{
    libera_derivados(p);
    p->cos = cos(p->giro);
    p->sen = sin(p->giro);
    // The bar runs between the displaced ends, node plus offset, not between the nodes.
    const double Po[3] = {p->xorg + p->dxorg, p->yorg + p->dyorg, p->zorg + p->dzorg};
    const double Pe[3] = {p->xext + p->dxext, p->yext + p->dyext, p->zext + p->dzext};
    p->L_global = sqrt((Pe[0] - Po[0]) * (Pe[0] - Po[0]) + (Pe[1] - Po[1]) * (Pe[1] - Po[1]) +
                       (Pe[2] - Po[2]) * (Pe[2] - Po[2]));
    // Comparing the length with the signed rise also catches a head below its foot: with z going
    // from 3 to 0 the length is 3, the rise -3 and the difference 6.
    FR_ASERTO(fabs(p->L_global - (Pe[2] - Po[2])) < 1e-5);
    FR_ASERTO(fabs(Pe[0] - Po[0]) < 1e-8);
    FR_ASERTO(fabs(Pe[1] - Po[1]) < 1e-8);
    const double u[3] = {0., 0., 1.}, v[3] = {p->cos, p->sen, 0.}, w[3] = {-p->sen, p->cos, 0.};
    memcpy(p->u, u, sizeof u);
    memcpy(p->v, v, sizeof v);
    memcpy(p->w, w, sizeof w);
    for (const double *e : {p->u, p->v, p->w}) FR_ASERTO(fabs(sqrt(e[0] * e[0] + e[1] * e[1] + e[2] * e[2]) - 1.) < 1e-6);
    // The rows are the local axes in global components, so R takes global components to local
    // ones. frpilar_aplica_carga builds the same matrix again from the stored axes.
    const double R[9] = {u[0], u[1], u[2], v[0], v[1], v[2], w[0], w[1], w[2]};
    const double eo[3] = {p->dxorg, p->dyorg, p->dzorg}, ee[3] = {p->dxext, p->dyext, p->dzext};
    // The nodes and the offsets go in separately because the torques are referred to the global
    // origin while the bending moments are referred to the nodes.
    p->T = elbarr3d_matriz_cambio(p->xorg, p->yorg, p->xext, p->yext, R, eo, ee);
    // The reduction factors are applied here only, on local copies. The stored Area stays
    // unfactored, so a factAxil of 100 stiffens the column without multiplying its weight or its
    // foot spring. Note the change of names: the section's Ix enters the piece as Iz, while Iy
    // keeps its name.
    const double A = p->factAxil * p->Area, Iy = p->factFlex * p->Iy, Iz = p->factFlex * p->Ix;
    const double J = p->factTor * p->J, Acy = p->factFlex * p->Avx, Acz = p->factFlex * p->Avy, cero = 0.;
    p->tramos = elbarr3d_crea_tramos(1, &p->L_global, &cero, &cero, &cero, &cero, &A, &A, &Iy, &Iy, &Iz, &Iz, &J, &J,
                                     &Acy, &Acy, &Acz, &Acz, p->factEmpOrg, p->factEmpExt, p->factEmpOrg,
                                     p->factEmpExt);
    // K_er and Kre_x_Kee_inversa are kept beside K because frpilar_rigidez_global needs them each
    // time it adds foot springs, and the load formulations take the product too.
    elbarr3d_rigidez(p->E, G_de(p), p->tramos, &p->K, NULL, NULL, &p->K_er, &p->K_ee_inv, &p->Kre_x_Kee_inversa);
}

// Example for a rectangle with b = 0.3, h = 0.5 and k = 10000: vertical 0.15 * 10000 = 1500,
// giro_x 10000 * 0.3 * 0.125 / 12 = 31.25 and giro_y 10000 * 0.5 * 0.027 / 12 = 11.25. All three
// results are set to zero first, so a generic section returns with no rotational springs.
void frpilar_rigidez_base(const frpilar_t *p, double *vertical, double *giro_x, double *giro_y)
{
    *vertical = *giro_x = *giro_y = 0.;
    const double k = p->modulo_balasto_base;
    // Written as a negation so that a NaN modulus also leaves with zero springs.
    if (!(k > 1e-20)) return;
    *vertical = p->Area * k;
    FR_ASERTO(*vertical > 0.);
    if (p->tipo == 'R') {
        *giro_x = k * p->b * p->h * p->h * p->h / 12.;
        *giro_y = k * p->h * p->b * p->b * p->b / 12.;
    } else if (p->tipo == 'C') {
        *giro_x = *giro_y = k * PI_ * pow(p->b, 4) / 64.;
    }
    FR_ASERTO(*giro_x >= 0. && *giro_y >= 0.);
}

// The result belongs to the caller, who must free it with vmatr_libera_msim as frpilar_estif does.
// It is NULL when the column has not been prepared.
vmatr_msim_t *frpilar_rigidez_global(const frpilar_t *p, int con_base)
{
    FR_ASERTO_TEXTO(p != NULL, "(pilar) != NULL");
    if (p == NULL || p->K == NULL) return NULL;
    double kv = 0., kx = 0., ky = 0.;
    // Any con_base other than 1 leaves the three springs at zero, which gives the stiffness of the
    // bar alone.
    if (con_base == 1) frpilar_rigidez_base(p, &kv, &kx, &ky);
    return elbarr3d_rigidez_global(p->K, p->K_er, p->Kre_x_Kee_inversa, kv, kx, ky, 0, p->T);
}

// Copies the global stiffness into the caller's packed array, replacing what was there. When there
// is no stiffness the 78 values become zero, so the caller never assembles stale numbers.
void frpilar_estif(const frpilar_t *p, double *estif, int con_base)
{
    FR_ASERTO_TEXTO(estif != NULL, "(K) != NULL");
    if (estif == NULL) return;
    vmatr_msim_t *K = frpilar_rigidez_global(p, con_base);
    for (uint16_t j = 0; j < 12; j++)
        for (uint16_t i = 0; i <= j; i++) {
            // Column j holds the rows 0 to j: the coefficient of the two vertical displacements, i
            // = 2 and j = 8, lands at 8*9/2 + 2 = 38.
            const size_t k = pos(i, j);
            estif[k] = K != NULL ? vmatr_get_coef_msim(K, i, j) : 0.;
            FR_ASERTO_TEXTO(!std::isnan(estif[k]), "!_isnan(K[k])");
        }
    if (K != NULL) vmatr_libera_msim(K);
}

// ---- reading
BOOL frpilar_lee(fr_buffer_t *buf, void *registro, const fr_contexto_elem_t *ctx)
{
    // The reads follow the record's order strictly, because a field skipped or read with another
    // size would displace everything after it. The checks report through frestric and the reading
    // goes on.
    frpilar_t *p = (frpilar_t *)registro;
    FR_ASERTO_TEXTO(p != NULL, "(pilar) != NULL");
    if (p == NULL) return FALSO;
    p->tipo = (char)fr_lee_char(buf);
    FR_ASERTO_TEXTO(p->tipo == 'G' || p->tipo == 'R' || p->tipo == 'C',
                    "pilar->tipo == 'G' || pilar->tipo == 'R' || pilar->tipo == 'C'");
    // These 21 doubles have the same order as the list in frpilar_graba, and frpilar_tam_fichero
    // counts them as 21 * 8; the three must change together.
    double *campos[] = {&p->xorg, &p->yorg, &p->zorg, &p->dxorg, &p->dyorg, &p->dzorg,  &p->xext,
                        &p->yext, &p->zext, &p->dxext, &p->dyext, &p->dzext, &p->giro,  &p->E,
                        &p->nu,   &p->PE,   &p->peso_origen, &p->peso_extremo, &p->factFlex, &p->factTor,
                        &p->factAxil};
    for (double *c : campos) *c = fr_lee_double(buf);
    // The nodes may differ in plan as long as the offsets bring both ends to the same vertical:
    // 4.0 + 0.25 and 4.5 - 0.25 both give 4.25. The comparison is exact, stricter than the 1e-8
    // allowed in frpilar_prepara.
    FR_ASERTO_TEXTO(p->xorg + p->dxorg == p->xext + p->dxext, "pilar->xorg + pilar->dxorg == pilar->xext + pilar->dxext");
    FR_ASERTO_TEXTO(p->yorg + p->dyorg == p->yext + p->dyext, "pilar->yorg + pilar->dyorg == pilar->yext + pilar->dyext");
    // The upper bound is the ratio of a wide plate's bending stiffness to that of a bar: for nu =
    // 0.2 it is 1 / 0.96 = 1.0417, plus a small margin for rounding.
    FR_ASERTO_TEXTO(p->factFlex > 0. && p->factFlex <= 1. / (1. - p->nu * p->nu) + 0.0001,
                    "pilar->factFlex > 0. && pilar->factFlex <= 1. / (1. - pilar->nu * pilar->nu) + 0.0001");
    FR_ASERTO_TEXTO(p->factTor > 0. && p->factTor <= 1., "pilar->factTor > 0. && pilar->factTor <= 1.");
    FR_ASERTO_TEXTO(p->factAxil >= 1. && p->factAxil <= 1000., "pilar->factAxil >= 1. && pilar->factAxil <= 1000.");
    p->def_a_cort = (char)fr_lee_char(buf);
    FR_ASERTO_TEXTO(p->def_a_cort == 'S' || p->def_a_cort == 'N', "pilar->def_a_cort == 'S' || pilar->def_a_cort == 'N'");
    p->factEmpOrg = fr_lee_double(buf);
    p->factEmpExt = fr_lee_double(buf);
    // Rectangles and circles store only their dimensions and the section properties are computed
    // from them; a generic section stores the properties themselves. The field b holds the
    // diameter when the section is circular.
    if (p->tipo == 'R') {
        p->b = fr_lee_double(buf);
        p->h = fr_lee_double(buf);
        fr_seccion_rectangular_3d(p->b, p->h, &p->Ix, &p->Iy, &p->J, &p->Area, &p->Avx);
        p->Avy = p->Avx;
    } else if (p->tipo == 'C') {
        p->b = fr_lee_double(buf);
        fr_seccion_circular(p->b, &p->Ix, &p->J, &p->Area, &p->Avx);
        p->Iy = p->Ix;
        p->Avy = p->Avx;
    } else {
        double *sec[] = {&p->Ix, &p->Iy, &p->J, &p->Avx, &p->Avy, &p->Area};
        for (double *c : sec) *c = fr_lee_double(buf);
        // Files before version 101 carry no contour, so one is made from the area alone. A generic
        // column thus has a contour whatever its version, which frpilar_comprueba_grabar demands
        // before writing.
        if (ctx->version >= 101) p->seccion = buf2d_lee_contorno(buf);
        else p->seccion = contperf_cuadrado_por_area(p->Area);
    }
    p->modulo_balasto_base = fr_lee_double(buf);
    FR_ASERTO_TEXTO(p->modulo_balasto_base >= 0., "pilar->modulo_balasto_base >= 0.");
    // The coordinate table is filled only for a caller that asks for it and has the 12 variables
    // located. For each end the first point lies on the global z axis at the end's height, where
    // the floor's variables are referred, and the second is the node itself. The head's entries
    // start at 6, as its variables do.
    if (ctx->descripciones != NULL && ctx->vars != NULL && ctx->vars->nevab >= 12) {
        const int32_t *l = ctx->vars->locel;
        const double po[3] = {0., 0., p->zorg}, no[3] = {p->xorg, p->yorg, p->zorg};
        const double pe[3] = {0., 0., p->zext}, ne[3] = {p->xext, p->yext, p->zext};
        fr_coord_nodo(ctx->descripciones, po, no, abs(l[0]), abs(l[1]));
        fr_coord_nodo(ctx->descripciones + 6, pe, ne, abs(l[6]), abs(l[7]));
    }
    // Must come last, once the section is known. The load checks compare heights with L_global, so
    // a column has to be read before its loads.
    frpilar_prepara(p);
    return CIERTO;
}

static void lista_extremo(const fr_contexto_elem_t *ctx, const char *que, double x, double y, double z, double dx,
                          double dy, double dz)
{
    frbarr3d_lista(ctx, FALSO, "\t%s=(%8.4f, %8.4f, %8.4f)", que, x, y, z);
    if (dx != 0. || dy != 0. || dz != 0.) frbarr3d_lista(ctx, CIERTO, " + [%+8.4f, %+8.4f, %+8.4f]", dx, dy, dz);
    else frbarr3d_lista(ctx, CIERTO, "%s", "");
}

static void frpilar_imprime(const frpilar_t *p, const fr_contexto_elem_t *ctx)
{
    frbarr3d_lista(ctx, FALSO, "Pilar vertical de seccion ");
    if (p->tipo == 'G') {
        frbarr3d_lista(ctx, CIERTO, "GENERICA");
        frbarr3d_lista(ctx, CIERTO, "\tE=%11.3f,  nu=%6.4f, P.E.=%g,  Ix=%g,  Iy=%g,  J=%g,  Avx=%g  Avy=%g  Area=%g",
                       p->E, p->nu, p->PE, p->Ix, p->Iy, p->J, p->Avx, p->Avy, p->Area);
    } else if (p->tipo == 'R') {
        frbarr3d_lista(ctx, CIERTO, "RECTANGULAR");
        frbarr3d_lista(ctx, CIERTO, "\tE=%11.3f,  nu=%6.4f, P.E.=%g,  b=%g,  h=%g", p->E, p->nu, p->PE, p->b, p->h);
    } else {
        FR_ASERTO_TEXTO(p->tipo == 'C', "pilar->tipo == 'C'");
        frbarr3d_lista(ctx, CIERTO, "CIRCULAR");
        frbarr3d_lista(ctx, CIERTO, "\tE=%11.3f,  nu=%6.4f, P.E.=%g,  diam=%g", p->E, p->nu, p->PE, p->b);
    }
    // The heading and the closing line appear only if at least one end has a weight, and then only
    // the ends that have one are listed.
    if (p->peso_origen != 0. || p->peso_extremo != 0.) {
        frbarr3d_lista(ctx, FALSO, "\tPesos concentrados: ");
        if (p->peso_origen != 0.) frbarr3d_lista(ctx, FALSO, "En origen = %6.4f ", p->peso_origen);
        if (p->peso_extremo != 0.) frbarr3d_lista(ctx, FALSO, "En extremo = %6.4f ", p->peso_extremo);
        frbarr3d_lista(ctx, CIERTO, "%s", "");
    }
    if (p->giro != 0.) frbarr3d_lista(ctx, CIERTO, "\tGiro respecto a los ejes principales = %g radianes.", p->giro);
    frbarr3d_lista(ctx, CIERTO, "\tfactFlex=%g, factTor=%g, factAxil=%g", p->factFlex, p->factTor, p->factAxil);
    frbarr3d_lista(ctx, CIERTO, "\tDef. a corte = %c, factEmpOrg=%g, factEmpExt = %g", p->def_a_cort, p->factEmpOrg,
                   p->factEmpExt);
    lista_extremo(ctx, "Origen ", p->xorg, p->yorg, p->zorg, p->dxorg, p->dyorg, p->dzorg);
    lista_extremo(ctx, "Extremo", p->xext, p->yext, p->zext, p->dxext, p->dyext, p->dzext);
    // A zero modulus is simply not listed; a negative one or a NaN reaches the check.
    if (p->modulo_balasto_base > 0.) frbarr3d_lista(ctx, CIERTO, "\tmodulo balasto base=%g", p->modulo_balasto_base);
    else FR_ASERTO_TEXTO(p->modulo_balasto_base == 0., "pilar->modulo_balasto_base == 0.");
    frbarr3d_lista(ctx, CIERTO, "\tAltura=%g,  cos=%g,  sen=%g", p->L_global, p->cos, p->sen);
}

// The listing is always made; each of the other results is produced only if the caller supplied
// its array.
void frpilar_calcula(const void *registro, const fr_contexto_elem_t *ctx)
{
    const frpilar_t *p = (const frpilar_t *)registro;
    frpilar_imprime(p, ctx);
    if (ctx->estif != NULL) frpilar_estif(p, ctx->estif, 1);
    // The mass matrix starts at zero here and frpilar_aplica_carga adds to it load by load, so
    // this must run before the loads are applied.
    if (ctx->emasa != NULL) memset(ctx->emasa, 0, 78 * sizeof(double));
    if (ctx->front_lim != NULL) {
        // Both the displaced ends and the nodes widen the limits, since offsets can put either of
        // them outermost.
        fr_amplia_limites(p->xorg + p->dxorg, p->yorg + p->dyorg, p->zorg + p->dzorg, ctx->front_lim);
        fr_amplia_limites(p->xext + p->dxext, p->yext + p->dyext, p->zext + p->dzext, ctx->front_lim);
        fr_amplia_limites(p->xorg, p->yorg, p->zorg, ctx->front_lim);
        fr_amplia_limites(p->xext, p->yext, p->zext, ctx->front_lim);
    }
}

// ---- loads
static int valores_carga(uint16_t codigo)
{
    // Number of doubles that follow each load code. Zero is a valid answer, for the self weight,
    // and -1 marks an unknown code. The reader relies on it to know how far to read and
    // frpilar_comprueba_grabar to validate, so a new code needs its count here as well as its case
    // in frpilar_aplica_carga.
    if (codigo == 0x201) return 1;
    if (codigo >= 0x202 && codigo <= 0x207) return 3;
    if (codigo == 0x208) return 0;
    if (codigo >= 0x209 && codigo <= 0x20C) return 2;
    if (codigo == 0x20D || codigo == 0x20E) return 4;
    if (codigo == 0x20F || codigo == 0x210) return 3;
    return -1;
}

// The weight an end carries (its share of the self weight and its
// concentrated weight): the seismic weight of that end.
static double peso_sismico(const frpilar_t *p, BOOL origen)
{
    // Positive, unlike the forces of load 0x208, which point down. With Area 0.15, PE 25 and L 4
    // each end gets 7.5, and a concentrated weight of 2 at the foot raises that end to 9.5.
    return p->Area * p->PE * p->L_global / 2. + (origen ? p->peso_origen : p->peso_extremo);
}

static void imprime_carga(const frpilar_t *p, const fr_carga_t *c, const fr_contexto_elem_t *ctx)
{
    const double *v = c->valores;
    const uint16_t k = c->codigo;
    const char *extremo = (k % 2 == 0) ? "origen" : "extremo";   // 0x202, 0x204, .. at the foot
    if (k == 0x201) frbarr3d_lista(ctx, CIERTO, "Carga uniforme vertical en pilar: %g", v[0]);
    else if (k == 0x202 || k == 0x203)
        frbarr3d_lista(ctx, CIERTO, "Carga puntual en %s de pilar: %g  (%g, %g)", extremo, v[0], v[1], v[2]);
    else if (k >= 0x204 && k <= 0x207)
        frbarr3d_lista(ctx, CIERTO, "Carga en direccion %s en %s de pilar: %g  (%g, %g)", k <= 0x205 ? "X" : "Y",
                       extremo, v[0], v[1], v[2]);
    else if (k == 0x208) frbarr3d_lista(ctx, CIERTO, "Carga de peso propio");
    else if (k >= 0x209 && k <= 0x20C) {
        // The seismic codes begin with the foot at an odd number, 0x209, so the even and odd rule
        // used for `extremo` does not serve here and the foot's codes are tested by name.
        const double W = peso_sismico(p, k == 0x209 || k == 0x20B);
        frbarr3d_lista(ctx, CIERTO, "Carga de sismo en direccion %s en %s de pilar: %g x %g = %g  (%g)",
                       k <= 0x20A ? "X" : "Y", (k == 0x209 || k == 0x20B) ? "origen" : "extremo", v[0], W, W * v[0],
                       v[1]);
    } else if (k == 0x20D || k == 0x20E)
        frbarr3d_lista(ctx, CIERTO, "Carga en faja en direccion %s de pilar: %g de %g a %g (%g)",
                       k == 0x20D ? "X" : "Y", v[0], v[2], v[3], v[1]);
    else if (k == 0x20F || k == 0x210)
        frbarr3d_lista(ctx, CIERTO, "Carga puntual en direccion %s de pilar: %g en %g (%g)", k == 0x20F ? "X" : "Y",
                       v[0], v[2], v[1]);
}

// Reads one load, checks it against the column and lists it; nothing is applied here.
BOOL frpilar_lee_carga(fr_buffer_t *buf, const void *registro, fr_carga_t *carga, const fr_contexto_elem_t *ctx)
{
    const frpilar_t *p = (const frpilar_t *)registro;
    carga->codigo = fr_lee_ushort(buf);
    const int n = valores_carga(carga->codigo);
    // The number of values of an unknown code cannot be known, so none is read and the buffer
    // stays just after the code.
    if (n < 0) {
        char texto[64];
        snprintf(texto, sizeof texto, "Tipo de carga en pilar desconocida (%x)", carga->codigo);
        FR_ERROR_INTERNO(texto);
        return FALSO;
    }
    // The count is kept with the load because the writer, the size and the compact copy all go by
    // it.
    carga->num_valores = (uint16_t)n;
    for (int i = 0; i < n; i++) carga->valores[i] = fr_lee_double(buf);
    const double *v = carga->valores;
    // Values are q, e, l1, l2. The band must have positive length and lie within the column up to
    // the tolerance: for a height of 3, l2 may reach 3.0001. The eccentricity has to be nil
    // because frpilar_aplica_carga does not pass it to the formulation.
    if (carga->codigo == 0x20D || carga->codigo == 0x20E) {
        FR_ASERTO_TEXTO(v[3] > v[2], "l2 > l1");
        FR_ASERTO_TEXTO(v[2] >= -EPS_POSICION, "l1 >= -Eps");
        FR_ASERTO_TEXTO(v[3] <= p->L_global + EPS_POSICION, "l2 <= pilar->L_global + Eps");
        FR_ASERTO_TEXTO(fabs(v[1]) < 1e-6, carga->codigo == 0x20D ? "fabs(excenty) < 1e-6" : "fabs(excentx) < 1e-6");
    } else if (carga->codigo == 0x20F || carga->codigo == 0x210) {
        FR_ASERTO_TEXTO(v[2] >= -EPS_POSICION && v[2] <= p->L_global + EPS_POSICION,
                        "-Eps <= l && l <= pilar->L_global + Eps");
        FR_ASERTO_TEXTO(fabs(v[1]) < 1e-6, carga->codigo == 0x20F ? "fabs(excenty) < 1e-6" : "fabs(excentx) < 1e-6");
    } else if (carga->codigo == 0x208) {
        FR_ASERTO_TEXTO(p->peso_origen == 0. || p->peso_origen > 0., "pilar->peso_origen > 0.");
        FR_ASERTO_TEXTO(p->peso_extremo == 0. || p->peso_extremo > 0., "pilar->peso_extremo > 0.");
    }
    imprime_carga(p, carga, ctx);
    return CIERTO;
}

void frpilar_aplica_carga(const void *registro, const fr_carga_t *c, const fr_contexto_elem_t *ctx)
{
    const frpilar_t *p = (const frpilar_t *)registro;
    // Each hypothesis owns a row of 12 forces, so hypothesis 2 starts at entry 24. Without a load
    // array F is NULL, yet the cases still run because the masses need Fo and Fe.
    double *F = ctx->eload != NULL ? ctx->eload + (size_t)c->hip * 12 : NULL;
    const double R[9] = {p->u[0], p->u[1], p->u[2], p->v[0], p->v[1], p->v[2], p->w[0], p->w[1], p->w[2]};
    const double *v = c->valores, G = G_de(p);
    // Plan position of the column's axis, common to foot and head, used for torques about the
    // global origin.
    const double xo = p->xorg + p->dxorg, yo = p->yorg + p->dyorg;
    double Fo = 0., m1o = 0., m2o = 0., Fe = 0., m1e = 0., m2e = 0.;
    BOOL formulacion = FALSO;   // the formulation added the nodal forces itself
    double basura[12];
    double *Fs = F != NULL ? F : basura;   // the horizontal and seismic terms
    switch (c->codigo) {
    case 0x201:
        elbarr3d_carga_uniforme(0., 0., v[0], 0, p->E, G, p->tramos, p->Kre_x_Kee_inversa, R, p->T, &Fo, &Fe, F);
        formulacion = CIERTO;
        break;
    case 0x202:
        // The eccentricities are measured along the section's turned axes, so the two moments are
        // kept in those axes and turned to global ones after the switch.
        Fo = v[0], m1o = -v[0] * v[1], m2o = -v[0] * v[2];
        break;
    case 0x203:
        Fe = v[0], m1e = -v[0] * v[1], m2e = -v[0] * v[2];
        break;
    case 0x204:
    case 0x205: {
        // r is the first variable of the loaded end, 0 for the foot and 6 for the head. A force
        // along X at height ez over the node gives a moment F.ez about Y, and a torque about the
        // global origin: F = 10 with yo = 4 and ey = 0.5 gives -45.
        const int r = c->codigo == 0x204 ? 0 : 6;
        Fs[r] += v[0];
        Fs[r + 4] += v[0] * v[2];
        Fs[r + 5] += -v[0] * (yo + v[1]);
        break;
    }
    case 0x206:
    case 0x207: {
        // The same for a force along Y, with the signs of the cross product: -F.ez about X and
        // +F.(xo + ex) about the vertical. F = 10 at xo = 3 without eccentricity gives a torque of
        // 30.
        const int r = c->codigo == 0x206 ? 0 : 6;
        Fs[r + 1] += v[0];
        Fs[r + 3] += -v[0] * v[2];
        Fs[r + 5] += v[0] * (xo + v[1]);
        break;
    }
    case 0x208: {
        // Weight per unit length, negative because z points up. Half of the total goes to each
        // end: 0.15 * 25 * 4 = 15 gives -7.5 at each, and a concentrated weight of 2 at the foot
        // makes Fo = -9.5.
        const double w = -p->Area * p->PE;
        Fo = Fe = w * p->L_global / 2.;
        if (p->peso_origen != 0.) Fo += -p->peso_origen;
        if (p->peso_extremo != 0.) Fe += -p->peso_extremo;
        break;
    }
    case 0x209:
    case 0x20A: {
        const int r = c->codigo == 0x209 ? 0 : 6;
        // The coefficient multiplies the weight of this end alone: 9.5 with a coefficient of 0.1
        // gives 0.95. The force acts at the level of the floor, so it brings a torque but no
        // bending moment.
        const double S = peso_sismico(p, r == 0) * v[0];
        Fs[r] += S;
        Fs[r + 5] += -S * (yo + v[1]);
        break;
    }
    case 0x20B:
    case 0x20C: {
        const int r = c->codigo == 0x20B ? 0 : 6;
        const double S = peso_sismico(p, r == 0) * v[0];
        Fs[r + 1] += S;
        Fs[r + 5] += S * (xo + v[1]);
        break;
    }
    case 0x20D:
    case 0x20E: {
        // A band is a trapezoidal load with the same intensity at both of its limits, v[2] and
        // v[3]; the component in the other direction is zero.
        const double qx = c->codigo == 0x20D ? v[0] : 0., qy = c->codigo == 0x20E ? v[0] : 0.;
        elbarr3d_carga_trapecial(qx, qy, 0., v[2], qx, qy, 0., v[3], 0, p->E, G, p->tramos, p->Kre_x_Kee_inversa, R,
                                 p->T, &Fo, &Fe, F);
        formulacion = CIERTO;
        break;
    }
    case 0x20F:
    case 0x210: {
        // Only the force in the load's own direction is set, at height v[2] from the foot.
        const double Px = c->codigo == 0x20F ? v[0] : 0., Py = c->codigo == 0x210 ? v[0] : 0.;
        elbarr3d_carga_puntual(Px, Py, 0., 0., 0., 0., v[2], 0, p->E, G, p->tramos, p->Kre_x_Kee_inversa, R, p->T,
                               &Fo, &Fe, F);
        formulacion = CIERTO;
        break;
    }
    // An unknown code returns at once and adds neither forces nor masses.
    default: return;
    }
    // Skipped for the loads solved by the formulation: their nodal forces are already in F, and
    // adding Fo and Fe again would count them twice. For those loads the two values serve only the
    // masses below.
    if (!formulacion && F != NULL) {
        // the vertical forces' moments about the nodes: from the end offsets
        // and from the eccentricities turned by giro
        F[2] += Fo;
        // A vertical force P at plan distance (X, Y) from the node gives P.Y about X and -P.X
        // about Y. With giro a quarter turn, P = -100 and ex = 0.1, m1o is 10 and the point lies
        // 0.1 along global Y, so F[3] receives -10 and F[4] nothing.
        F[3] += Fo * p->dyorg - m1o * p->sen - m2o * p->cos;
        F[4] += m1o * p->cos - m2o * p->sen - Fo * p->dxorg;
        F[8] += Fe;
        F[9] += Fe * p->dyext - m1e * p->sen - m2e * p->cos;
        F[10] += m1e * p->cos - m2e * p->sen - Fe * p->dxext;
    }
    if (ctx->masas && ctx->emasa != NULL) {
        // The sign is turned because a downward force is negative and must give positive mass: Fo
        // = -9.81 with coefPerm 1 adds a mass of 1. This runs even when there is no load array.
        frbarr3d_suma_masa(ctx->emasa, 0, -Fo / FR_G * c->coefPerm, xo, yo);
        frbarr3d_suma_masa(ctx->emasa, 6, -Fe / FR_G * c->coefPerm, xo, yo);
    }
}

BOOL frpilar_copia_compacta(fr_buffer_t *buf, const frpilar_t *p, const fr_carga_t *carga)
{
    const uint16_t k = carga->codigo;
    if (k == 0x208) {
        // The self weight has no values in its file record, so the weight per unit length is
        // worked out here, with the sign it has in frpilar_aplica_carga.
        fr_escribe_double(-p->Area * p->PE, buf);   // a value its file record does not have
    } else if (k == 0x201 || (k >= 0x20D && k <= 0x210)) {
        // Read backwards from its end, the copy gives the code and then the values in their file
        // order; a band is stored as l2, l1, e, q, code. The index is signed so that the loop can
        // stop below zero.
        for (int i = carga->num_valores - 1; i >= 0; i--) fr_escribe_double(carga->valores[i], buf);
    } else {
        // Refused before anything is written, so the buffer is left as it was.
        return FALSO;
    }
    fr_escribe_ushort(k, buf);
    return CIERTO;
}

// ---- writing (version 109)
BOOL frpilar_graba(fr_buffer_t *buf, const void *registro)
{
    // Writes the fields in the order in which frpilar_lee takes them. Section properties computed
    // from b and h or from the diameter are left out, since the reader works them out again.
    const frpilar_t *p = (const frpilar_t *)registro;
    fr_escribe_char((signed char)p->tipo, buf);
    const double campos[] = {p->xorg, p->yorg, p->zorg, p->dxorg,      p->dyorg,       p->dzorg,   p->xext,
                             p->yext, p->zext, p->dxext, p->dyext,     p->dzext,       p->giro,    p->E,
                             p->nu,   p->PE,   p->peso_origen, p->peso_extremo, p->factFlex, p->factTor, p->factAxil};
    for (double x : campos) fr_escribe_double(x, buf);
    fr_escribe_char((signed char)p->def_a_cort, buf);
    fr_escribe_double(p->factEmpOrg, buf);
    fr_escribe_double(p->factEmpExt, buf);
    if (p->tipo == 'R') {
        fr_escribe_double(p->b, buf);
        fr_escribe_double(p->h, buf);
    } else if (p->tipo == 'C') {
        fr_escribe_double(p->b, buf);
    } else {
        const double sec[] = {p->Ix, p->Iy, p->J, p->Avx, p->Avy, p->Area};
        for (double x : sec) fr_escribe_double(x, buf);
        // The contour is written without a condition, so frpilar_comprueba_grabar should have
        // accepted the column first.
        frbarr3d_graba_contorno(buf, p->seccion);
    }
    fr_escribe_double(p->modulo_balasto_base, buf);
    return CIERTO;
}

int32_t frpilar_tam_fichero(const void *registro)
{
    const frpilar_t *p = (const frpilar_t *)registro;
    // Fixed part: type, 21 doubles, shear flag, two end factors and the subgrade modulus, 1 + 168
    // + 1 + 16 + 8 = 194 bytes. A rectangle makes it 210 and a circle 202. It must match what
    // frpilar_graba writes.
    int64_t tam = 1 + 21 * 8 + 1 + 2 * 8 + 8;
    if (p->tipo == 'R') tam += 16;
    else if (p->tipo == 'C') tam += 8;
    else tam += 6 * 8 + (p->seccion != NULL ? frbarr3d_tam_contorno(p->seccion) : 0);
    // The sum is kept in 64 bits so that a huge contour gives the largest int32_t instead of a
    // wrapped size.
    return tam > INT32_MAX ? INT32_MAX : (int32_t)tam;
}

BOOL frpilar_graba_carga(fr_buffer_t *buf, const void *, const fr_carga_t *carga)
{
    fr_escribe_ushort(carga->codigo, buf);
    for (uint16_t i = 0; i < carga->num_valores; i++) fr_escribe_double(carga->valores[i], buf);
    return CIERTO;
}

// The code plus its doubles: 34 bytes for a band with four values, 2 for the self weight.
int32_t frpilar_tam_carga(const void *, const fr_carga_t *carga) { return 2 + 8 * carga->num_valores; }

// Applies the reader's rules on load positions and eccentricities before anything is written, and
// answers FALSO instead of reporting.
BOOL frpilar_comprueba_grabar(const void *registro, const fr_carga_t *cargas, uint32_t num_cargas)
{
    const frpilar_t *p = (const frpilar_t *)registro;
    if (p->tipo != 'G' && p->tipo != 'R' && p->tipo != 'C') return FALSO;
    if (p->tipo == 'G' && (p->seccion == NULL || Cnt2D_GetNumPoligonos(p->seccion) == 0)) return FALSO;
    for (uint32_t i = 0; i < num_cargas; i++) {
        const fr_carga_t *c = &cargas[i];
        // This also refuses unknown codes: their -1 can never equal an unsigned count.
        if (valores_carga(c->codigo) != c->num_valores) return FALSO;
        const double *v = c->valores;
        // The whole condition is negated, so a NaN in any of the values is refused as well.
        if ((c->codigo == 0x20D || c->codigo == 0x20E) &&
            !(v[3] > v[2] && v[2] >= -EPS_POSICION && v[3] <= p->L_global + EPS_POSICION && fabs(v[1]) < 1e-6))
            return FALSO;
        if ((c->codigo == 0x20F || c->codigo == 0x210) &&
            !(v[2] >= -EPS_POSICION && v[2] <= p->L_global + EPS_POSICION && fabs(v[1]) < 1e-6))
            return FALSO;
    }
    return CIERTO;
}

// ---- copies
void frpilar_libera(void *registro)
{
    frpilar_t *p = (frpilar_t *)registro;
    if (p == NULL) return;
    // Only a generic column may own a contour; one found in another type is reported and then
    // freed all the same.
    if (p->tipo != 'G') {
        FR_ASERTO_TEXTO(p->tipo == 'R' || p->tipo == 'C', "pilar->tipo == 'R' || pilar->tipo == 'C'");
        FR_ASERTO_TEXTO(p->seccion == NULL, "pilar->seccion == NULL");
    }
    if (p->seccion != NULL) Cnt2D_Libera(p->seccion);
    p->seccion = NULL;
    libera_derivados(p);
}

// The plain assignment copies the numbers and, for a moment, shares the pointers; each owned
// pointer is then replaced by a copy of its own so that both records can be freed. What the
// destination held before is overwritten without being freed, so it must own nothing on entry. A
// new owned pointer must be added here and to the release.
void frpilar_copia(void *destino, const void *origen)
{
    const frpilar_t *o = (const frpilar_t *)origen;
    frpilar_t *d = (frpilar_t *)destino;
    *d = *o;
    d->seccion = o->seccion != NULL ? Cnt2D_Copia(o->seccion) : NULL;
    d->T = o->T != NULL ? vmatr_copia_matriz(o->T) : NULL;
    d->tramos = o->tramos != NULL ? elbarr3d_copia_tramos(o->tramos) : NULL;
    d->K = o->K != NULL ? vmatr_copia_msim(o->K) : NULL;
    d->K_er = o->K_er != NULL ? vmatr_copia_matriz(o->K_er) : NULL;
    d->K_ee_inv = o->K_ee_inv != NULL ? vmatr_copia_matriz(o->K_ee_inv) : NULL;
    d->Kre_x_Kee_inversa = o->Kre_x_Kee_inversa != NULL ? vmatr_copia_matriz(o->Kre_x_Kee_inversa) : NULL;
}

void frpilar_desplaza(void *registro, double dx, double dy, double dz)
{
    frpilar_t *p = (frpilar_t *)registro;
    p->xorg += dx, p->yorg += dy, p->zorg += dz;
    p->xext += dx, p->yext += dy, p->zext += dz;
    // The offsets and the height do not change, but T was built with the old plan coordinates, so
    // the derived data is made again.
    frpilar_prepara(p);
}

// Adapts frpilar_copia_compacta, which takes a typed column, to the untyped record of the kind's
// table.
static BOOL compacta(fr_buffer_t *buf, const void *registro, const fr_carga_t *carga)
{
    return frpilar_copia_compacta(buf, (const frpilar_t *)registro, carga);
}

// The entries are matched by position, so their order must follow the declaration of
// fr_tipo_elem_t.
const fr_tipo_elem_t frpilar_tipo = {
    FR_PILAR,           "frpilar",          12, 6, sizeof(frpilar_t), frpilar_lee, frpilar_calcula,
    frpilar_lee_carga,  frpilar_aplica_carga, frpilar_graba, frpilar_graba_carga, frpilar_tam_fichero,
    frpilar_tam_carga,  frpilar_comprueba_grabar, frpilar_libera, frpilar_copia, frpilar_desplaza,
    compacta,
};
