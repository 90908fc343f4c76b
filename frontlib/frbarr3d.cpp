// frbarr3d.cpp - the 3D bar of the element files (see frbarr3d.h).
#define MODULO_FUENTE "frbarr3d (FRONTLIB)"

#include "frbarr3d.h"

#include <cfloat>
#include <cmath>
#include <cstdarg>
#include <cstring>

#include "buf2d.h"
#include "contperf.h"
#include "elbarr3d.h"
#include "frelems.h"
#include "frestric.h"
#include "paramsec.h"
#include "polig2d.h"
#include "velkspy.h"

#define PI_ 3.14159265358979323846

// Index into a symmetric matrix packed as its upper triangle by columns, with i and j in either
// order. pos(0, 5) and pos(5, 0) both give 5 x 6 / 2 + 0 = 15. The last entry of a 12 x 12 matrix,
// pos(11, 11), is 77, so the packed matrix has 78 values.
static size_t pos(uint16_t i, uint16_t j) { return i <= j ? (size_t)j * (j + 1) / 2 + i : (size_t)i * (i + 1) / 2 + j; }

// ---- shared helpers
void frbarr3d_suma_masa(double *emasa, uint16_t r, double m, double ex, double ey)
{
    // Adds a mass m placed at (ex, ey) from the node whose variables start at r. Seen from the
    // node, the mass moves ux - ey.rz and uy + ex.rz, which gives the coupling terms below. With m
    // = 2, ex = 3, ey = 1 they are -2 and 6, and the rotation term grows by 2 x (9 + 1) = 20. Only
    // the rotation r + 5 is coupled.
    if (emasa == NULL) return;
    emasa[pos(r, r)] += m;
    emasa[pos(r + 1, r + 1)] += m;
    emasa[pos(r + 2, r + 2)] += m;
    emasa[pos(r, r + 5)] += -m * ey;
    emasa[pos(r + 1, r + 5)] += m * ex;
    // The 1e-5 keeps this diagonal term from being zero when the mass sits on the node itself. It
    // is added on each call, whatever m is.
    emasa[pos(r + 5, r + 5)] += m * (ex * ex + ey * ey) + 1e-5;
}

// Writes the polygon count, then for each polygon its point count and the x, y pairs.
// frbarr3d_tam_contorno computes the size of this same layout, so the two must change together.
void frbarr3d_graba_contorno(fr_buffer_t *buf, const Cnt2D *cnt)
{
    const uint32_t n = Cnt2D_GetNumPoligonos(cnt);
    fr_escribe_ulong(n, buf);
    for (uint32_t i = 0; i < n; i++) {
        const Plg2D *p = Cnt2D_GetPlg2D(cnt, i);
        const uint32_t m = Plg2D_GetNumPuntos(p);
        fr_escribe_ulong(m, buf);
        for (uint32_t k = 0; k < m; k++) {
            double x, y;
            Plg2D_GetPunto(p, k, &x, &y);
            fr_escribe_double(x, buf);
            fr_escribe_double(y, buf);
        }
    }
}

// Bytes that frbarr3d_graba_contorno writes: 4 for the polygon count, then 4 a polygon and 16 a
// point. One polygon of four points takes 4 + 4 + 64 = 72. The sum runs in 64 bits and is capped
// at INT32_MAX so that it cannot wrap to a negative size.
int32_t frbarr3d_tam_contorno(const Cnt2D *cnt)
{
    int64_t tam = 4;
    const uint32_t n = Cnt2D_GetNumPoligonos(cnt);
    for (uint32_t i = 0; i < n; i++) tam += 4 + 16 * (int64_t)Plg2D_GetNumPuntos(Cnt2D_GetPlg2D(cnt, i));
    return tam > INT32_MAX ? INT32_MAX : (int32_t)tam;
}

// Does nothing unless the context asks for a listing and has a stream open, so callers print
// without testing. With fin_de_linea FALSO the line stays open and the next call continues it.
void frbarr3d_lista(const fr_contexto_elem_t *ctx, BOOL fin_de_linea, const char *formato, ...)
{
    if (ctx == NULL || !ctx->listar || ctx->listado == NULL) return;
    va_list args;
    va_start(args, formato);
    vfprintf(ctx->listado, formato, args);
    va_end(args);
    if (fin_de_linea) fputs("\r\n", ctx->listado);
}

// ---- the bar
static void libera_derivados(frbarr3d_t *b)
{
    if (b->T != NULL) vmatr_libera_matriz(b->T);
    if (b->tramos != NULL) elbarr3d_libera_tramos(b->tramos);
    if (b->K != NULL) vmatr_libera_msim(b->K);
    if (b->K_er != NULL) vmatr_libera_matriz(b->K_er);
    if (b->K_ee_inv != NULL) vmatr_libera_matriz(b->K_ee_inv);
    if (b->Kre_x_Kee_inversa != NULL) vmatr_libera_matriz(b->Kre_x_Kee_inversa);
    // Cleared so that a second call, or the next frbarr3d_prepara, finds nothing to free again.
    b->T = NULL;
    b->tramos = NULL;
    b->K = NULL;
    b->K_er = b->K_ee_inv = b->Kre_x_Kee_inversa = NULL;
}

// Shear modulus of an isotropic material, E / (2(1 + nu)): E = 30000 and nu = 0.25 give 12000. The
// Poisson ratio must lie strictly between 0.001 and 0.5.
double frbarr3d_G(const frbarr3d_t *barra)
{
    FR_ASERTO(.001 < barra->nu);
    FR_ASERTO(barra->nu < .5);
    return barra->E / ((barra->nu + 1) * 2);
}

static double norma(const double a[3]) { return sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]); }

static void vectorial(const double a[3], const double b[3], double c[3])
{
    c[0] = a[1] * b[2] - a[2] * b[1];
    c[1] = a[2] * b[0] - a[0] * b[2];
    c[2] = a[0] * b[1] - a[1] * b[0];
}

// A zero vector is left as it is instead of being divided by zero; frbarr3d_prepara detects that
// case by the norm afterwards.
static void unitario(double a[3])
{
    const double n = norma(a);
    if (n > 0.)
        for (int i = 0; i < 3; i++) a[i] /= n;
}

// Rebuilds all that is derived from the geometry, the factors and the section: length, local axes,
// change matrix, spans and stiffness. It must run again after a change to any of those fields,
// since the loads and the global stiffness use the stored results. The old results are freed
// first, so the pointers of a new record have to be NULL on entry.
void frbarr3d_prepara(frbarr3d_t *b)
{
    libera_derivados(b);
    // The axis runs between the node positions plus their global offsets. The local offsets dly
    // and dlz cannot enter here, because the v and w they are measured along are not known yet;
    // they go to elbarr3d_crea_tramos instead.
    const double Po[3] = {b->xorg + b->dxorg, b->yorg + b->dyorg, b->zorg + b->dzorg};
    const double Pe[3] = {b->xext + b->dxext, b->yext + b->dyext, b->zext + b->dzext};
    const double d[3] = {Pe[0] - Po[0], Pe[1] - Po[1], Pe[2] - Po[2]};
    const double t[3] = {b->x3 - Po[0], b->y3 - Po[1], b->z3 - Po[2]};
    b->L_global = norma(d);
    memcpy(b->u, d, sizeof d);
    unitario(b->u);
    // w is normal to the plane of the bar and the third point, and v = w x u lies in that plane,
    // on the side of the third point. For a bar along +x and a third point straight above its
    // origin, u = (1,0,0), w = (0,-1,0) and v = (0,0,1).
    vectorial(b->u, t, b->w);
    unitario(b->w);
    vectorial(b->w, b->u, b->v);
    unitario(b->v);
    // These fail for a bar of no length and for a third point on the bar's axis: either leaves a
    // zero vector, whose norm is 0 and not 1.
    FR_ASERTO(fabs(norma(b->u) - 1.) < 1e-6);
    FR_ASERTO(fabs(norma(b->v) - 1.) < 1e-6);
    FR_ASERTO(fabs(norma(b->w) - 1.) < 1e-6);
    // The rows are u, v and w, so R times a global vector gives its local components.
    // frbarr3d_aplica_carga builds the same matrix for the loads.
    const double R[9] = {b->u[0], b->u[1], b->u[2], b->v[0], b->v[1], b->v[2], b->w[0], b->w[1], b->w[2]};
    const double eo[3] = {b->dxorg, b->dyorg, b->dzorg}, ee[3] = {b->dxext, b->dyext, b->dzext};
    b->T = elbarr3d_matriz_cambio(0., 0., 0., 0., R, eo, ee);
    // factRigidez reduces every section property, and the torsion constant takes factTor as well.
    // With 0.5 and 0.2, areas and inertias are halved while J keeps a tenth. The record's own
    // fields stay unreduced, so preparing the bar again does not reduce them twice.
    const double f = b->factRigidez, ft = b->factRigidez * b->factTor;
    const double A1 = f * b->Area_org, A2 = f * b->Area_ext, Iy1 = f * b->Iy_org, Iy2 = f * b->Iy_ext;
    const double Iz1 = f * b->Iz_org, Iz2 = f * b->Iz_ext, J1 = ft * b->J_org, J2 = ft * b->J_ext;
    const double Acy1 = f * b->Avy_org, Acy2 = f * b->Avy_ext, Acz1 = f * b->Avz_org, Acz2 = f * b->Avz_ext;
    // The bar is a single span, so each array argument is the address of one value.
    b->tramos = elbarr3d_crea_tramos(1, &b->L_global, &b->dlyorg, &b->dlyext, &b->dlzorg, &b->dlzext, &A1, &A2, &Iy1,
                                     &Iy2, &Iz1, &Iz2, &J1, &J2, &Acy1, &Acy2, &Acz1, &Acz2, b->factEmpOrgY,
                                     b->factEmpExtY, b->factEmpOrgZ, b->factEmpExtZ);
    // The matrices returned here belong to the record until libera_derivados. The loads need
    // Kre_x_Kee_inversa later, so it is kept and not recomputed for each load.
    elbarr3d_rigidez(b->E, frbarr3d_G(b), b->tramos, &b->K, NULL, NULL, &b->K_er, &b->K_ee_inv,
                     &b->Kre_x_Kee_inversa);
}

// Returns a new matrix that the caller must free, as frbarr3d_estif does, or NULL when the bar has
// not been prepared. Free torsion is applied at this step, not in the stored K.
vmatr_msim_t *frbarr3d_rigidez_global(const frbarr3d_t *barra)
{
    FR_ASERTO_PUNTERO(barra);
    if (barra == NULL || barra->K == NULL) return NULL;
    return elbarr3d_rigidez_global(barra->K, barra->K_er, barra->Kre_x_Kee_inversa, 0., 0., 0.,
                                   barra->torsion_libre == 'S' ? 1 : 0, barra->T);
}

// Fills the 78 packed values, overwriting what was there. A bar without stiffness gives zeros.
void frbarr3d_estif(const frbarr3d_t *barra, double *estif)
{
    FR_ASERTO_PUNTERO(estif);
    if (estif == NULL) return;
    vmatr_msim_t *K = frbarr3d_rigidez_global(barra);
    for (uint16_t j = 0; j < 12; j++)
        for (uint16_t i = 0; i <= j; i++) {
            const size_t k = pos(i, j);
            estif[k] = K != NULL ? vmatr_get_coef_msim(K, i, j) : 0.;
            FR_ASERTO_TEXTO(!std::isnan(estif[k]), "!_isnan(estif[k])");
        }
    if (K != NULL) vmatr_libera_msim(K);
}

// ---- reading
static void seccion_rectangular(frbarr3d_t *b)
{
    // Only the origin's properties are set; ext_igual_org must follow to give the extremity the
    // same ones. The one shear area serves both local directions.
    fr_seccion_rectangular_3d(b->b, b->h, &b->Iy_org, &b->Iz_org, &b->J_org, &b->Area_org, &b->Avy_org);
    b->Avz_org = b->Avy_org;
}

static void seccion_circular(frbarr3d_t *b)
{
    // The field b holds the diameter here. By symmetry the properties about z are those about y.
    fr_seccion_circular(b->b, &b->Iy_org, &b->J_org, &b->Area_org, &b->Avy_org);
    b->Iz_org = b->Iy_org;
    b->Avz_org = b->Avy_org;
}

// For sections constant along the bar. It copies the origin's values, so it has to run after they
// are computed.
static void ext_igual_org(frbarr3d_t *b)
{
    b->Iy_ext = b->Iy_org;
    b->Iz_ext = b->Iz_org;
    b->J_ext = b->J_org;
    b->Area_ext = b->Area_org;
    b->Avy_ext = b->Avy_org;
    b->Avz_ext = b->Avz_org;
}

// The order of the reads is the file format, and each version test must consume just what that
// version wrote, or all later fields shift. The record has to arrive zeroed: old versions leave
// some fields unread, and frbarr3d_prepara frees whatever the derived pointers hold. Bad values
// are reported through FR_ASERTO; the function itself answers FALSO only for a null record.
BOOL frbarr3d_lee(fr_buffer_t *buf, void *registro, const fr_contexto_elem_t *ctx)
{
    frbarr3d_t *b = (frbarr3d_t *)registro;
    FR_ASERTO_TEXTO(b != NULL, "(barra) != NULL");
    if (b == NULL) return FALSO;
    const uint16_t version = ctx->version;
    b->tipo = (char)fr_lee_char(buf);
    FR_ASERTO(b->tipo == 'G' || b->tipo == 'R' || b->tipo == 'C');
    b->xorg = fr_lee_double(buf), b->yorg = fr_lee_double(buf), b->zorg = fr_lee_double(buf);
    b->dxorg = fr_lee_double(buf), b->dyorg = fr_lee_double(buf), b->dzorg = fr_lee_double(buf);
    // Before version 108 the file has no local offsets, and the fields keep the value the record
    // came with.
    if (version >= 108) b->dlyorg = fr_lee_double(buf), b->dlzorg = fr_lee_double(buf);
    b->xext = fr_lee_double(buf), b->yext = fr_lee_double(buf), b->zext = fr_lee_double(buf);
    b->dxext = fr_lee_double(buf), b->dyext = fr_lee_double(buf), b->dzext = fr_lee_double(buf);
    if (version >= 108) b->dlyext = fr_lee_double(buf), b->dlzext = fr_lee_double(buf);
    b->x3 = fr_lee_double(buf), b->y3 = fr_lee_double(buf), b->z3 = fr_lee_double(buf);
    b->E = fr_lee_double(buf);
    b->nu = fr_lee_double(buf);
    b->coef_dilatacion = fr_lee_double(buf);
    b->factRigidez = fr_lee_double(buf);
    // The upper limit leaves room for rounding in the stored factor: 1.0000005 passes. factTor
    // below has no such margin.
    FR_ASERTO(b->factRigidez > 0. && b->factRigidez <= 1. + 0.000001);
    b->factTor = fr_lee_double(buf);
    FR_ASERTO(b->factTor > 0. && b->factTor <= 1.);
    // Older files carry a shear flag here. It is read to stay in step with the file and checked,
    // but not kept.
    if (version < 107) {
        const char cortante = (char)fr_lee_char(buf);
        FR_ASERTO(cortante == 'S' || cortante == 'N');
    }
    b->torsion_libre = (char)fr_lee_char(buf);
    FR_ASERTO(b->torsion_libre == 'S' || b->torsion_libre == 'N');
    b->factEmpOrgY = fr_lee_double(buf), b->factEmpExtY = fr_lee_double(buf);
    b->factEmpOrgZ = fr_lee_double(buf), b->factEmpExtZ = fr_lee_double(buf);
    // Describes the two nodes by their own positions, without the offsets. Entries 6 and 7 of
    // locel and the descriptions from the seventh on belong to the extremity, hence the need for
    // 12 variables. The equation numbers are passed without their sign.
    if (ctx->descripciones != NULL && ctx->vars != NULL && ctx->vars->nevab >= 12) {
        const double o[3] = {b->xorg, b->yorg, b->zorg}, e[3] = {b->xext, b->yext, b->zext};
        const int32_t *l = ctx->vars->locel;
        fr_coord_nodo(ctx->descripciones, o, o, abs(l[0]), abs(l[1]));
        fr_coord_nodo(ctx->descripciones + 6, e, e, abs(l[6]), abs(l[7]));
    }
    if (b->tipo == 'R') {
        b->b = fr_lee_double(buf);
        b->h = fr_lee_double(buf);
        seccion_rectangular(b);
        ext_igual_org(b);
    } else if (b->tipo == 'C') {
        b->b = fr_lee_double(buf);
        seccion_circular(b);
        ext_igual_org(b);
    } else {
        // Two values that no field keeps. They have to be read to reach the section, and must be
        // practically zero because nothing later takes them into account.
        if (version < 107) {
            const double cec_y = fr_lee_double(buf), cec_z = fr_lee_double(buf);
            FR_ASERTO(fabs(cec_y) < 1e-16 && fabs(cec_z) < 1e-16);
        }
        // The tables hold the file's order: Iy, Iz, J, Avy, Avz, Area. From version 109 each
        // origin value is followed by the extremity's; earlier files have one value, used at both
        // ends. frbarr3d_graba writes the same order.
        double *org[6] = {&b->Iy_org, &b->Iz_org, &b->J_org, &b->Avy_org, &b->Avz_org, &b->Area_org};
        double *ext[6] = {&b->Iy_ext, &b->Iz_ext, &b->J_ext, &b->Avy_ext, &b->Avz_ext, &b->Area_ext};
        for (int i = 0; i < 6; i++) {
            *org[i] = fr_lee_double(buf);
            *ext[i] = version >= 109 ? fr_lee_double(buf) : *org[i];
        }
        // Files before version 101 have no contour, so one is made from the area. Both ends share
        // their area in those versions, so the mean is simply that area. Either way the record
        // owns the contour, and frbarr3d_libera frees it.
        if (version >= 101) b->seccion = buf2d_lee_contorno(buf);
        else b->seccion = contperf_cuadrado_por_area((b->Area_org + b->Area_ext) * 0.5);
    }
    // Last, since it needs the geometry, the factors and the section properties of both ends.
    frbarr3d_prepara(b);
    return CIERTO;
}

static void lista_extremo(const fr_contexto_elem_t *ctx, const char *que, double x, double y, double z, double dx,
                          double dy, double dz, double dly, double dlz)
{
    // This line is left open on purpose: the next call ends it, either with the global offsets or
    // with an empty text when they are all zero. Local offsets, if any, get a line of their own.
    frbarr3d_lista(ctx, FALSO, "\t%s=(%12.8f, %12.8f, %12.8f)", que, x, y, z);
    if (dx != 0. || dy != 0. || dz != 0.) frbarr3d_lista(ctx, CIERTO, " + [%+12.8f, %+12.8f, %+12.8f]", dx, dy, dz);
    else frbarr3d_lista(ctx, CIERTO, "%s", "");
    if (dly != 0. || dlz != 0.) frbarr3d_lista(ctx, CIERTO, " + local [y:%+12.8f, z:%+12.8f]", dly, dlz);
}

static void frbarr3d_imprime(const frbarr3d_t *b, const fr_contexto_elem_t *ctx)
{
    frbarr3d_lista(ctx, FALSO, "Barra 3D de seccion ");
    if (b->tipo == 'G') {
        frbarr3d_lista(ctx, CIERTO, "GENERICA");
        frbarr3d_lista(ctx, CIERTO, "\tE=%11.3f,  nu=%6.4f, Coef.Dilatacion=%11.9f", b->E, b->nu, b->coef_dilatacion);
        frbarr3d_lista(ctx, CIERTO, "\tParametros origen  Iy=%g,  Iz=%g,  J=%g,  Avy=%g  Avz=%g  Area=%g", b->Iy_org,
                       b->Iz_org, b->J_org, b->Avy_org, b->Avz_org, b->Area_org);
        frbarr3d_lista(ctx, CIERTO, "\tParametros extremo  Iy=%g,  Iz=%g,  J=%g,  Avy=%g  Avz=%g  Area=%g", b->Iy_ext,
                       b->Iz_ext, b->J_ext, b->Avy_ext, b->Avz_ext, b->Area_ext);
    } else if (b->tipo == 'R') {
        frbarr3d_lista(ctx, CIERTO, "RECTANGULAR");
        frbarr3d_lista(ctx, CIERTO, "\tE=%11.3f,  nu=%6.4f, Coef.Dilatacion=%11.3f,  b=%g,  h=%g", b->E, b->nu,
                       b->coef_dilatacion, b->b, b->h);
    } else {
        FR_ASERTO_TEXTO(b->tipo == 'C', "barra->tipo == 'C'");
        frbarr3d_lista(ctx, CIERTO, "CIRCULAR");
        frbarr3d_lista(ctx, CIERTO, "\tE=%11.3f,  nu=%6.4f, Coef.Dilatacion=%11.3f,  diam=%g", b->E, b->nu,
                       b->coef_dilatacion, b->b);
    }
    frbarr3d_lista(ctx, CIERTO, "\tfactRigidez=%g, factTor=%g, torsion libre = %c", b->factRigidez, b->factTor,
                   b->torsion_libre);
    frbarr3d_lista(ctx, CIERTO, "\tfactEmpOrgY=%g, factEmpExtY = %g, factEmpOrgZ=%g, factEmpExtZ = %g",
                   b->factEmpOrgY, b->factEmpExtY, b->factEmpOrgZ, b->factEmpExtZ);
    lista_extremo(ctx, "Origen ", b->xorg, b->yorg, b->zorg, b->dxorg, b->dyorg, b->dzorg, b->dlyorg, b->dlzorg);
    lista_extremo(ctx, "Extremo", b->xext, b->yext, b->zext, b->dxext, b->dyext, b->dzext, b->dlyext, b->dlzext);
    // The hexadecimal escape ends at the P because that is not a hexadecimal digit. A letter from
    // a to f right after it would be taken as part of the code.
    frbarr3d_lista(ctx, CIERTO, "\t3\xA7Punto=(%12.8f, %12.8f, %12.8f)", b->x3, b->y3, b->z3);
    frbarr3d_lista(ctx, CIERTO, "\tLongitud=%.15g", b->L_global);
    frbarr3d_lista(ctx, CIERTO, "\tux=%.15g,  uy=%.15g,  uz=%.15g", b->u[0], b->u[1], b->u[2]);
    frbarr3d_lista(ctx, CIERTO, "\tvx=%.15g,  vy=%.15g,  vz=%.15g", b->v[0], b->v[1], b->v[2]);
    frbarr3d_lista(ctx, CIERTO, "\twx=%.15g,  wy=%.15g,  wz=%.15g", b->w[0], b->w[1], b->w[2]);
}

// Each output of the context is optional and is skipped when its pointer is NULL. It has to run
// before the loads of the same element, because it clears the mass matrix that
// frbarr3d_aplica_carga adds to.
void frbarr3d_calcula(const void *registro, const fr_contexto_elem_t *ctx)
{
    const frbarr3d_t *b = (const frbarr3d_t *)registro;
    frbarr3d_imprime(b, ctx);
    if (ctx->estif != NULL) frbarr3d_estif(b, ctx->estif);
    // 78 is the packed size of a 12 x 12 symmetric matrix. The bar gives itself no mass; what ends
    // up here comes from the loads.
    if (ctx->emasa != NULL) memset(ctx->emasa, 0, 78 * sizeof(double));
    if (ctx->front_lim != NULL) {
        const double Po[3] = {b->xorg + b->dxorg, b->yorg + b->dyorg, b->zorg + b->dzorg};
        const double Pe[3] = {b->xext + b->dxext, b->yext + b->dyext, b->zext + b->dzext};
        double p[3];
        // The real end of the axis adds the local offsets along v and w: with v = (0,0,1) and
        // dlyorg = 0.1 the point rises by 0.1. The nodes are included too, as the offsets may
        // leave them outside the bar's extent.
        for (int i = 0; i < 3; i++) p[i] = Po[i] + b->dlyorg * b->v[i] + b->dlzorg * b->w[i];
        fr_amplia_limites(p[0], p[1], p[2], ctx->front_lim);
        for (int i = 0; i < 3; i++) p[i] = Pe[i] + b->dlyext * b->v[i] + b->dlzext * b->w[i];
        fr_amplia_limites(p[0], p[1], p[2], ctx->front_lim);
        fr_amplia_limites(b->xorg, b->yorg, b->zorg, ctx->front_lim);
        fr_amplia_limites(b->xext, b->yext, b->zext, ctx->front_lim);
    }
}

// ---- loads
// Doubles of a code as kept, and the old ignored ones before version 108.
static int valores_carga(uint16_t codigo, int *ignorados, uint16_t version)
{
    *ignorados = 0;
    // Returns how many doubles of the load are kept, or -1 for an unknown code; ignorados counts
    // those that follow them in old files. A 0x501 of version 107 has seven doubles, three kept
    // and four dropped, while from version 108 it has just the three.
    switch (codigo) {
    case 0x501: *ignorados = version < 108 ? 4 : 0; return 3;
    case 0x505: *ignorados = version < 108 ? 2 : 0; return 4;
    case 0x506: return 8;
    case 0x50B:
    case 0x50C: return 6;
    case 0x50D: return 4;
    case 0x50E: return 5;
    default: return -1;
    }
}

static void imprime_carga(const fr_carga_t *c, const fr_contexto_elem_t *ctx)
{
    const double *v = c->valores;
    switch (c->codigo) {
    case 0x501: frbarr3d_lista(ctx, CIERTO, "Carga uniforme en barra 3D: %g, %g, %g", v[0], v[1], v[2]); break;
    case 0x505:
        frbarr3d_lista(ctx, CIERTO, "Carga puntual en barra 3D: %g, %g, %g", v[0], v[1], v[2]);
        frbarr3d_lista(ctx, CIERTO, "\t%g", v[3]);
        break;
    case 0x506:
        // The values come in two groups of four. The three components of each group go on this
        // line and the fourth value of each on the next.
        frbarr3d_lista(ctx, CIERTO, "Carga trapezoidal local en barra 3D: %g, %g, %g -> %g %g %g", v[0], v[1], v[2],
                       v[4], v[5], v[6]);
        frbarr3d_lista(ctx, CIERTO, "\t%g, %g", v[3], v[7]);
        break;
    case 0x50B:
    case 0x50C:
        frbarr3d_lista(ctx, CIERTO, "Carga y momentos en %s de barra 3D: %g, %g, %g",
                       c->codigo == 0x50B ? "origen" : "extremo", v[0], v[1], v[2]);
        frbarr3d_lista(ctx, CIERTO, "\t(mx=%g, my=%g, mz=%g)", v[3], v[4], v[5]);
        break;
    case 0x50D:
        frbarr3d_lista(ctx, CIERTO, "Momento puntual en barra 3D: %g, %g, %g  l=%g", v[0], v[1], v[2], v[3]);
        break;
    case 0x50E:
        frbarr3d_lista(ctx, CIERTO, "Carga t\x82rmica en barra 3D: T_eje=%g, deltaT_y=%g, H_y=%g, deltaT_z=%g, H_z=%g",
                       v[0], v[1], v[2], v[3], v[4]);
        break;
    default: break;
    }
}

// Reads the code and the values only; the hypothesis and the permanent fraction used when applying
// the load are not set here.
BOOL frbarr3d_lee_carga(fr_buffer_t *buf, const void *registro, fr_carga_t *carga, const fr_contexto_elem_t *ctx)
{
    const frbarr3d_t *b = (const frbarr3d_t *)registro;
    carga->codigo = fr_lee_ushort(buf);
    int ignorados = 0;
    const int n = valores_carga(carga->codigo, &ignorados, ctx->version);
    // Without the number of values of the code the rest of the load cannot be passed over, so the
    // buffer stays just after the code.
    if (n < 0) {
        FR_ERROR_INTERNO("Tipo de carga desconocida");
        return FALSO;
    }
    carga->num_valores = (uint16_t)n;
    for (int i = 0; i < n; i++) carga->valores[i] = fr_lee_double(buf);
    // The dropped values still have to be consumed, or the next load would start in the middle of
    // this one.
    for (int i = 0; i < ignorados; i++) (void)fr_lee_double(buf);
    // A bar free to twist cannot resist a torque about its axis, so the first component must be
    // zero to within 1e-7. frbarr3d_comprueba_grabar applies the same limit before writing.
    if (carga->codigo == 0x50D && b->torsion_libre == 'S')
        FR_ASERTO_TEXTO(fabs(carga->valores[0]) < .0000001, "fabs(momx) < .0000001");
    imprime_carga(carga, ctx);
    return CIERTO;
}

// Adds one load to the force vector of its hypothesis and, when masses are asked for, to the mass
// matrix. Span loads go through the elbarr3d functions with the spans and matrices stored by
// frbarr3d_prepara; nodal loads are added directly.
void frbarr3d_aplica_carga(const void *registro, const fr_carga_t *c, const fr_contexto_elem_t *ctx)
{
    const frbarr3d_t *b = (const frbarr3d_t *)registro;
    // Each hypothesis has 12 consecutive values: hypothesis 2 starts at 24. F is NULL when no
    // forces are wanted, and the masses are still computed.
    double *F = ctx->eload != NULL ? ctx->eload + (size_t)c->hip * 12 : NULL;
    const double R[9] = {b->u[0], b->u[1], b->u[2], b->v[0], b->v[1], b->v[2], b->w[0], b->w[1], b->w[2]};
    const double *v = c->valores, G = frbarr3d_G(b);
    double Fo = 0., Fe = 0.;
    BOOL ambos = CIERTO;   // span loads put masses at both ends
    switch (c->codigo) {
    case 0x501:
        elbarr3d_carga_uniforme(v[0], v[1], v[2], 2, b->E, G, b->tramos, b->Kre_x_Kee_inversa, R, b->T, &Fo, &Fe, F);
        break;
    case 0x505:
        elbarr3d_carga_puntual(v[0], v[1], v[2], 0., 0., 0., v[3], 2, b->E, G, b->tramos, b->Kre_x_Kee_inversa, R,
                               b->T, &Fo, &Fe, F);
        break;
    case 0x506:
        elbarr3d_carga_trapecial(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], 2, b->E, G, b->tramos,
                                 b->Kre_x_Kee_inversa, R, b->T, &Fo, &Fe, F);
        break;
    case 0x50B:
    case 0x50C: {
        const int r = c->codigo == 0x50B ? 0 : 6;
        // The six values are added as they are, without T or R, so they are already expressed in
        // the node's own variables.
        if (F != NULL)
            for (int i = 0; i < 6; i++) F[r + i] += v[i];
        if (ctx->masas && ctx->emasa != NULL) {
            // Only the third component makes mass, and a negative one, downwards, gives a positive
            // mass: v[2] = -10 with coefPerm 0.5 gives 5 / FR_G.
            const double m = -v[2] / FR_G * c->coefPerm;
            if (r == 0) frbarr3d_suma_masa(ctx->emasa, 0, m, b->dxorg, b->dyorg);
            else frbarr3d_suma_masa(ctx->emasa, 6, m, b->dxext, b->dyext);
        }
        // Leaves here because this load's mass is already in; the common step at the end is for
        // span loads, through Fo and Fe.
        return;
    }
    case 0x50D:
        // A point moment uses the point load routine with zero forces. It has no weight, so the
        // end forces are not requested and no mass follows.
        elbarr3d_carga_puntual(0., 0., 0., v[0], v[1], v[2], v[3], 2, b->E, G, b->tramos, b->Kre_x_Kee_inversa, R,
                               b->T, NULL, NULL, F);
        ambos = FALSO;
        break;
    case 0x50E:
        elbarr3d_carga_termica(v[0], v[1], v[2], v[3], v[4], b->E, G, b->coef_dilatacion, b->tramos,
                               b->Kre_x_Kee_inversa, b->T, NULL, NULL, F);
        ambos = FALSO;
        break;
    default: return;
    }
    // Fo and Fe are the shares of the span load that go to each end. Their sign is changed so that
    // a downward load gives positive mass, and each is placed at its end's horizontal offset from
    // the node.
    if (ambos && ctx->masas && ctx->emasa != NULL) {
        frbarr3d_suma_masa(ctx->emasa, 0, -Fo / FR_G * c->coefPerm, b->dxorg, b->dyorg);
        frbarr3d_suma_masa(ctx->emasa, 6, -Fe / FR_G * c->coefPerm, b->dxext, b->dyext);
    }
}

BOOL frbarr3d_copia_compacta(fr_buffer_t *buf, const fr_carga_t *carga)
{
    switch (carga->codigo) {
    case 0x501:
    case 0x505:
    case 0x506:
    case 0x50D:
    case 0x50E:
        // The values go in backwards and the code last, so reading back from the end finds the
        // code first and then the values in order: a 0x505 is stored as v3 v2 v1 v0 code. The
        // index is a signed int so that the loop can end below 0.
        for (int i = carga->num_valores - 1; i >= 0; i--) fr_escribe_double(carga->valores[i], buf);
        fr_escribe_ushort(carga->codigo, buf);
        return CIERTO;
    default: return FALSO;
    }
}

// ---- writing (version 109)
BOOL frbarr3d_graba(fr_buffer_t *buf, const void *registro)
{
    // Writes only what frbarr3d_lee reads, in the same order for version 109. The axes and
    // matrices are left out because reading the bar prepares them again. Nothing is checked here;
    // frbarr3d_comprueba_grabar does that beforehand.
    const frbarr3d_t *b = (const frbarr3d_t *)registro;
    const double cabeza[] = {b->xorg, b->yorg, b->zorg, b->dxorg, b->dyorg, b->dzorg, b->dlyorg, b->dlzorg,
                             b->xext, b->yext, b->zext, b->dxext, b->dyext, b->dzext, b->dlyext, b->dlzext,
                             b->x3,   b->y3,   b->z3,   b->E,     b->nu,    b->coef_dilatacion,
                             b->factRigidez, b->factTor};
    fr_escribe_char((signed char)b->tipo, buf);
    for (double x : cabeza) fr_escribe_double(x, buf);
    fr_escribe_char((signed char)b->torsion_libre, buf);
    const double emp[] = {b->factEmpOrgY, b->factEmpExtY, b->factEmpOrgZ, b->factEmpExtZ};
    for (double x : emp) fr_escribe_double(x, buf);
    if (b->tipo == 'R') {
        fr_escribe_double(b->b, buf);
        fr_escribe_double(b->h, buf);
    } else if (b->tipo == 'C') {
        fr_escribe_double(b->b, buf);
    } else {
        const double sec[] = {b->Iy_org,  b->Iy_ext,  b->Iz_org,  b->Iz_ext,  b->J_org,    b->J_ext,
                              b->Avy_org, b->Avy_ext, b->Avz_org, b->Avz_ext, b->Area_org, b->Area_ext};
        for (double x : sec) fr_escribe_double(x, buf);
        frbarr3d_graba_contorno(buf, b->seccion);
    }
    return CIERTO;
}

int32_t frbarr3d_tam_fichero(const void *registro)
{
    const frbarr3d_t *b = (const frbarr3d_t *)registro;
    // The type byte, the 24 doubles of cabeza, the torsion byte and the 4 fixity factors make 226
    // bytes. A rectangular bar takes 242, a circular one 234, and a generic one 322 plus its
    // contour. A field added to frbarr3d_graba must be counted here.
    int64_t tam = 1 + 24 * 8 + 1 + 4 * 8;
    if (b->tipo == 'R') tam += 16;
    else if (b->tipo == 'C') tam += 8;
    else tam += 12 * 8 + (b->seccion != NULL ? frbarr3d_tam_contorno(b->seccion) : 0);
    return tam > INT32_MAX ? INT32_MAX : (int32_t)tam;
}

BOOL frbarr3d_graba_carga(fr_buffer_t *buf, const void *, const fr_carga_t *carga)
{
    fr_escribe_ushort(carga->codigo, buf);
    for (uint16_t i = 0; i < carga->num_valores; i++) fr_escribe_double(carga->valores[i], buf);
    return CIERTO;
}

// Two bytes of code and eight a value: 26 for a 0x501, 66 for a 0x506.
int32_t frbarr3d_tam_carga(const void *, const fr_carga_t *carga) { return 2 + 8 * carga->num_valores; }

BOOL frbarr3d_comprueba_grabar(const void *registro, const fr_carga_t *cargas, uint32_t num_cargas)
{
    const frbarr3d_t *b = (const frbarr3d_t *)registro;
    if (b->tipo != 'G' && b->tipo != 'R' && b->tipo != 'C') return FALSO;
    // frbarr3d_graba writes the contour of a generic bar without testing it, so a bar that has
    // none is refused here.
    if (b->tipo == 'G' && (b->seccion == NULL || Cnt2D_GetNumPoligonos(b->seccion) == 0)) return FALSO;
    if (b->torsion_libre != 'S' && b->torsion_libre != 'N') return FALSO;
    for (uint32_t i = 0; i < num_cargas; i++) {
        int ignorados;
        // The number of values must be the one that version 109 reads for the code. An unknown
        // code gives -1, which matches no count, and is refused as well.
        if (valores_carga(cargas[i].codigo, &ignorados, 109) != cargas[i].num_valores) return FALSO;
        // a torque about the axis of a bar in free torsion: its reader refuses it
        if (cargas[i].codigo == 0x50D && b->torsion_libre == 'S' && !(fabs(cargas[i].valores[0]) < .0000001))
            return FALSO;
    }
    return CIERTO;
}

// ---- copies
void frbarr3d_libera(void *registro)
{
    // Frees what the record owns, not the record itself, and clears the pointers, so calling it
    // again finds nothing left to free.
    frbarr3d_t *b = (frbarr3d_t *)registro;
    if (b == NULL) return;
    if (b->tipo == 'G') {
        if (b->seccion != NULL) Cnt2D_Libera(b->seccion);
        b->seccion = NULL;
    } else if (b->tipo == 'R' || b->tipo == 'C') {
        FR_ASERTO_TEXTO(b->seccion == NULL, "barra->seccion == NULL");
    } else {
        FR_ASERTO_TEXTO(FALSO, "barra->tipo == 'R' || barra->tipo == 'C'");
    }
    if (b->seccion != NULL) Cnt2D_Libera(b->seccion);   // never leak what a damaged record holds
    b->seccion = NULL;
    libera_derivados(b);
}

void frbarr3d_copia(void *destino, const void *origen)
{
    const frbarr3d_t *o = (const frbarr3d_t *)origen;
    frbarr3d_t *d = (frbarr3d_t *)destino;
    *d = *o;
    // The plain copy above leaves both records pointing to the same objects. Each owned pointer is
    // now replaced by a copy of its own, or both records would free the same memory. The
    // destination's earlier contents are overwritten without being freed, so it must own nothing
    // on entry. A new owned pointer has to be added here and to the code that frees the record.
    d->seccion = o->seccion != NULL ? Cnt2D_Copia(o->seccion) : NULL;
    d->T = o->T != NULL ? vmatr_copia_matriz(o->T) : NULL;
    d->tramos = o->tramos != NULL ? elbarr3d_copia_tramos(o->tramos) : NULL;
    d->K = o->K != NULL ? vmatr_copia_msim(o->K) : NULL;
    d->K_er = o->K_er != NULL ? vmatr_copia_matriz(o->K_er) : NULL;
    d->K_ee_inv = o->K_ee_inv != NULL ? vmatr_copia_matriz(o->K_ee_inv) : NULL;
    d->Kre_x_Kee_inversa = o->Kre_x_Kee_inversa != NULL ? vmatr_copia_matriz(o->Kre_x_Kee_inversa) : NULL;
}

void frbarr3d_desplaza(void *registro, double dx, double dy, double dz)
{
    frbarr3d_t *b = (frbarr3d_t *)registro;
    // Nodes and third point move together, so length and local axes stay the same. The offsets are
    // relative to the nodes and are not touched.
    b->xorg += dx, b->yorg += dy, b->zorg += dz;
    b->xext += dx, b->yext += dy, b->zext += dz;
    b->x3 += dx, b->y3 += dy, b->z3 += dz;
    frbarr3d_prepara(b);
}

// Adapts frbarr3d_copia_compacta to the hook's signature; the compact form does not depend on the
// bar.
static BOOL compacta(fr_buffer_t *buf, const void *registro, const fr_carga_t *carga)
{
    (void)registro;
    return frbarr3d_copia_compacta(buf, carga);
}

// The entries are matched by position, so they must follow the order of the fields of
// fr_tipo_elem_t. The 12 is the number of variables, on which the force step of 12 and the 78
// packed values rest.
const fr_tipo_elem_t frbarr3d_tipo = {
    FR_BARRA3D,          "frbarr3d",         12, 8, sizeof(frbarr3d_t), frbarr3d_lee, frbarr3d_calcula,
    frbarr3d_lee_carga,  frbarr3d_aplica_carga, frbarr3d_graba, frbarr3d_graba_carga, frbarr3d_tam_fichero,
    frbarr3d_tam_carga,  frbarr3d_comprueba_grabar, frbarr3d_libera, frbarr3d_copia, frbarr3d_desplaza,
    compacta,
};
