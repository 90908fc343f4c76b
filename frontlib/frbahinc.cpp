// frbahinc.cpp - the horizontal bar of the element files (see frbahinc.h).
#define MODULO_FUENTE "frbahinc (FRONTLIB)"

#include "frbahinc.h"

#include <cmath>
#include <cstring>

#include "bflexion.h"
#include "btorsion.h"
#include "buf2d.h"
#include "contperf.h"
#include "elbahinc.h"
#include "frbarr3d.h"
#include "frelems.h"
#include "frestric.h"
#include "paramsec.h"
#include "velkfrnt.h"
#include "velkmath.h"

// Index into a symmetric matrix packed by columns of its upper triangle, either order of i and j
// giving the same place. For the nine variables used here pos(6, 8) = 8 * 9 / 2 + 6 = 42 and
// pos(8, 8) = 44, hence the 45 entries of the matrices below.
static size_t pos(uint16_t i, uint16_t j) { return i <= j ? (size_t)j * (j + 1) / 2 + i : (size_t)i * (i + 1) / 2 + j; }

// Declared early because campo needs it before its definition. The result also tells where the
// block of seven common values of a load begins, so a negative result has to be tested before it
// is used as an index.
static int valores_carga(uint16_t codigo);

// ---- derived values
double frbah_emp_org(const bahorzinc_t *b) { return b->aplicar_empotramientos_a_matriz_rigidez == 'N' ? 1. : b->EmpOrg; }
// With 'N' both ends count as rigid (factor 1) in the stiffness and in the fields due to end
// displacements, while the load terms still take EmpOrg and EmpExt as read. Stiffness and fields
// must share these two functions or the results along the bar would not match the solve.
double frbah_emp_ext(const bahorzinc_t *b) { return b->aplicar_empotramientos_a_matriz_rigidez == 'N' ? 1. : b->EmpExt; }

// What the kernels need, worked out afresh from the record at each use and not stored in it, so a
// changed record leaves no stale copy behind.
typedef struct valores_t {
    // I, Av and J here already carry the reduction factors of the record; E does not, and is
    // passed straight from the record. Applying factRigidez again further on would count it twice.
    double G, I, Av, J, Kflexion, Ktorsion, ancho, excentricidad;
    BOOL isostatica, sin_cortante;
} valores_t;

// Gathers the derived constants in one place, so that stiffness, loads and fields work on the same
// figures.
static valores_t valores(const bahorzinc_t *b)
{
    valores_t v;
    // Shear modulus of an isotropic material: E = 30000 and nu = 0.2 give 30000 / 2.4 = 12500.
    v.G = b->E / (2. * (1. + b->nu));
    v.I = b->I * b->factRigidez;
    v.Av = b->Av * b->factRigidez;
    // The torsion factor is held at 0.001 or more, so a bar with a tiny factTor keeps some
    // torsional stiffness: factTor = 0.0001 counts as 0.001. It multiplies factRigidez, it does
    // not replace it.
    v.J = b->J * b->factRigidez * (b->factTor > 0.001 ? b->factTor : 0.001);
    FR_ASERTO_TEXTO(b->modulo_balasto >= 0., "barra->modulo_balasto >= 0.");
    v.Kflexion = b->modulo_balasto;
    // For 'T' the support's torsional modulus is raised 100000 times against the bending one; the
    // other two kinds use the same modulus for both.
    if (b->def_a_cort == 'T') v.Ktorsion = 1e5 * b->modulo_balasto;
    else {
        FR_ASERTO_TEXTO(b->def_a_cort == 'S' || b->def_a_cort == 'N', "barra->def_a_cort == 'S'");
        v.Ktorsion = b->modulo_balasto;
    }
    v.ancho = b->ancho_izq_viga_flotante + b->ancho_der_viga_flotante;
    // Distance from the bar's axis to the centre line of the supporting strip, positive towards
    // the left width. Widths of 0.6 and 0.2 give a strip 0.8 wide with its centre 0.2 off the
    // axis. Without a support there is no strip, and the eccentricity is 0 whatever the widths
    // say.
    v.excentricidad =
        b->modulo_balasto >= 1e-9 ? (b->ancho_izq_viga_flotante - b->ancho_der_viga_flotante) / 2. : 0.;
    FR_ASERTO_TEXTO(b->def_a_cort == 'S' || b->def_a_cort == 'T' || b->def_a_cort == 'N',
                    "barra->def_a_cort == 'S' || barra->def_a_cort == 'T'");
    // Handed to the span load routines as their first argument; frbah_campo gives no values for
    // such a bar.
    v.isostatica = b->def_a_cort == 'T';
    v.sin_cortante = b->def_a_cort == 'N';
    return v;
}

// A bar without shear deformation ('N').  The bending kernels are written
// for a finite shear stiffness G.Av and are smooth in 1 / Av, so the limit
// of no shear strain is taken from three evaluations at shear areas A, 2A
// and 4A, extrapolated to 1 / Av = 0 (Richardson: the terms in 1 / Av and
// 1 / Av^2 cancel).  With A = 2000 the shear ratio 12EI / (G.Av.L^2) of a
// slab strip is below 1e-4, so what is left is far under the solve's
// rounding; 4A stays inside the kernels' range of areas.
static const double AV_SIN_CORTANTE[3] = {2000., 4000., 8000.};
// The weights add up to 1, so a result that does not depend on Av passes unchanged. A term c / A
// is cancelled: 1/3 - 2/2 + (8/3)/4 = 0; so is d / A^2: 1/3 - 2/4 + (8/3)/16 = 0. Changing one of
// the areas means working out the three weights again.
static const double PESO_SIN_CORTANTE[3] = {1. / 3., -2., 8. / 3.};

// Calls f(values, weight) once with the bar's own values, or three times
// with the shear areas above and their weights for a bar without shear.
template <typename F> static void por_cortante(const valores_t &v, F f)
{
    // The callback may run three times, and one weight is negative. It must therefore add weight
    // times result into totals cleared beforehand, and start its own partial results from zero in
    // each call.
    if (!v.sin_cortante) {
        f(v, 1.);
        return;
    }
    for (int k = 0; k < 3; k++) {
        // A copy, so that the area alone changes between passes. The replacement areas are used as
        // they are, without factRigidez, since the extrapolation removes their effect.
        valores_t w = v;
        w.Av = AV_SIN_CORTANTE[k];
        f(w, PESO_SIN_CORTANTE[k]);
    }
}

// Bending and shear stiffness with the reduction factor included. A reader of GAv must test for 0
// before dividing by it, as that value stands for an infinitely stiff section in shear.
void frbah_rigideces(const bahorzinc_t *b, double *EI, double *GAv)
{
    const valores_t v = valores(b);
    *EI = b->E * v.I;
    *GAv = v.sin_cortante ? 0. : v.G * v.Av;   // 0: no shear strain along the bar
}

// Writes the 9 x 9 stiffness in packed form. Variables 0 to 2 belong to the start, 3 to 5 to the
// end and 6 to 8 to the floor; the bar fills the first 21 places.
void frbah_estif(const bahorzinc_t *b, double *estif)
{
    FR_ASERTO_TEXTO(estif != NULL, "(K) != NULL");
    if (estif == NULL) return;
    // The clearing is also what lets the passes of por_cortante accumulate below.
    for (int i = 0; i < 45; i++) estif[i] = 0.;   // the floor's variables get no stiffness
    por_cortante(valores(b), [&](const valores_t &v, double peso) {
        // A new matrix is made for each shear area and released at the end of the same pass. A
        // NULL result counts as a matrix of zeros.
        vmatr_msim_t *K = elbah_matriz_rigidez(frbah_emp_org(b), frbah_emp_ext(b), b->E, v.I, v.G, v.Av, v.J,
                                               v.Kflexion, v.Ktorsion, v.ancho, b->longitud, v.excentricidad, b->cos,
                                               b->sen, b->dxorg, b->dyorg, b->dxext, b->dyext);
        int cont = 0;
        // Column by column down to the diagonal, the same order as pos, so cont runs in step with
        // pos(i, j) and the floor's columns follow after it.
        for (uint16_t j = 0; j < 6; j++)
            for (uint16_t i = 0; i <= j; i++) {
                const double k = K != NULL ? vmatr_get_coef_msim(K, i, j) : 0.;
                FR_ASERTO_TEXTO(!std::isnan(k), "!_isnan(K[cont])");
                estif[cont++] += peso * k;
            }
        // Six variables fill 6 * 7 / 2 = 21 packed places.
        FR_ASERTO(cont == 21);
        if (K != NULL) vmatr_libera_msim(K);
    });
}

// ---- the values along a bar on its support
static void campo(const bahorzinc_t *b, const valores_t &va, const double u[6], const fr_carga_t *cargas,
                  uint32_t num_cargas, uint16_t hip, double x, double v[5])
{
    // Superposes two states at the abscissa x: the bar with its ends displaced by u, and the bar
    // with held ends under the span loads. Bending and twist are solved separately about the
    // strip's centre line, then carried back to the bar's axis at the end through e.
    const double c = b->cos, s = b->sen, e = va.excentricidad, L = b->longitud;
    // the local end values (deflection of the strip's line, twist, bending rotation)
    auto local = [&](const double *g, double dx, double dy, double l[3]) {
        // The node's two rotations are projected on the bar: this one is the part about its axis.
        l[1] = c * g[1] + s * g[2];
        // Deflection at the bar's end seen from the node through a rigid offset: with dx = 0.3, dy
        // = 0 and a rotation g[2] = 0.01 the end moves -0.003 relative to the node. The last term
        // shifts the value from the axis to the strip's line and needs l[1], which is why the
        // twist is worked out first.
        l[0] = g[0] + dy * g[1] - dx * g[2] + e * l[1];
        l[2] = -s * g[1] + c * g[2];
    };
    double lo[3], le[3];
    local(u, b->dxorg, b->dyorg, lo);
    // The second half of u holds the end node's three values, in the order of the first.
    local(u + 3, b->dxext, b->dyext, le);
    // the ends moved as the stiffness takes them (its rotation rows carry the
    // solve's rotations with their sign changed, hence -g), then each span
    // load with the ends held
    double f[4] = {0, 0, 0, 0}, t[3] = {0, 0, 0}, fc[4] = {0, 0, 0, 0}, tc[3] = {0, 0, 0};
    // The stiffness fixities are used here, and the load loop below takes the plain ones, the same
    // split that frbah_estif and frbah_aplica_carga make.
    bflex_campo_extremos(frbah_emp_org(b), frbah_emp_ext(b), b->E, va.I, va.G, va.Av, va.Kflexion, va.ancho, L, lo[0],
                         -lo[2], le[0], -le[2], x, f);
    btors_campo_extremos(va.G, va.J, va.Ktorsion, va.ancho, L, lo[1], le[1], x, t);
    // The list may be NULL, in which case just the end displacements count.
    for (uint32_t k = 0; cargas != NULL && k < num_cargas; k++) {
        const fr_carga_t &cg = cargas[k];
        const int n = valores_carga(cg.codigo);
        // Skips loads of other hypotheses and those whose values do not have the expected layout.
        // Codes above 0x105 act on a node, so they reach the bar through u and give no field of
        // their own within the span.
        if (cg.hip != hip || cg.codigo > 0x105 || n < 0 || cg.num_valores != n + 7) continue;
        const double *q = cg.valores, coef = cg.valores[n + FRBAH_COEF_REDISTRIBUCION];
// The arguments shared by the bending calls and by the torsion calls; both leave x and the result
// array at the end, matching the kernels' parameter order.
#define FLEX b->EmpOrg, b->EmpExt, coef, b->E, va.I, va.G, va.Av, va.Kflexion, va.ancho, L, x, fc
#define TORS va.G, va.J, va.Ktorsion, va.ancho, L, x, tc
        switch (cg.codigo) {
        case 0x101:
            bflex_campo_carga_uniforme(q[0], FLEX);
            // The load acts on the axis while the solution is about the strip's line, so it also
            // brings a distributed torque. With q = -10 and e = 0.2 the torque is 2 per unit
            // length; with a centred strip it vanishes.
            btors_campo_carga_uniforme(-q[0] * e, TORS);
            break;
        case 0x102:
        case 0x103:
        case 0x104: {
            // The three strip loads share one trapezoid: 0x103 starts from zero at q[1], 0x104
            // falls to zero at q[2], and 0x102 keeps q[0] along the whole stretch.
            // frbah_aplica_carga must read the codes the same way.
            const double q1 = cg.codigo == 0x103 ? 0. : q[0], q2 = cg.codigo == 0x104 ? 0. : q[0];
            bflex_campo_carga_trapecial(q1, q[1], q2, q[2], FLEX);
            btors_campo_carga_trapecial(-q1 * e, q[1], -q2 * e, q[2], TORS);
            break;
        }
        // The tests at the top of the loop let just 0x105 get here: a force q[0] at the distance
        // q[1], with its eccentric moment at the same point.
        default:
            bflex_campo_carga_puntual(q[0], q[1], FLEX);
            btors_campo_momento_puntual(-q[0] * e, q[1], TORS);
            break;
        }
#undef FLEX
#undef TORS
    }
    // the load rows hold the held ends' forces as their end actions: the
    // loads' fields enter with the opposite sign
    for (int i = 0; i < 4; i++) f[i] -= fc[i];
    // Twist and torque follow the bending values, so the sign is settled before both are combined
    // below.
    for (int i = 0; i < 3; i++) t[i] -= tc[i];
    v[0] = -f[2];               // shear
    v[1] = f[3];                // bending moment
    v[2] = -(t[2] + e * f[2]);  // torque about the axis: the twist's and the strip's shear off it
    v[3] = f[0] - e * t[0];     // deflection of the axis
    v[4] = f[1] - e * t[1];     // its slope
}

// Gives shear, moment, torque, deflection and slope at x for a bar on an elastic support. On FALSO
// the array v has not been touched, and the caller has to get the values by another way.
BOOL frbah_campo(const bahorzinc_t *b, const double u[6], const fr_carga_t *cargas, uint32_t num_cargas,
                 uint16_t hip, double x, double v[5])
{
    const valores_t va = valores(b);
    // Written as a negated comparison so that a modulus that is not a number is turned away too.
    if (!(va.Kflexion > 1e-6) || va.isostatica) return FALSO;
    // Must precede the weighted sums, which add to v in one or three passes.
    for (int i = 0; i < 5; i++) v[i] = 0.;
    por_cortante(va, [&](const valores_t &w, double peso) {
        double r[5];
        campo(b, w, u, cargas, num_cargas, hip, x, r);
        for (int i = 0; i < 5; i++) v[i] += peso * r[i];
    });
    return CIERTO;
}

// ---- reading
BOOL frbah_lee(fr_buffer_t *buf, void *registro, const fr_contexto_elem_t *ctx)
{
    // Reads the body in file order, the order that frbah_graba writes. A field added or moved here
    // has to be moved there and counted in frbah_tam_fichero as well. On success the record owns
    // seccion, to be released with frbah_libera.
    bahorzinc_t *b = (bahorzinc_t *)registro;
    FR_ASERTO_TEXTO(b != NULL, "(barra) != NULL");
    if (b == NULL) return FALSO;
    b->tipo = (char)fr_lee_char(buf);
    FR_ASERTO_TEXTO(b->tipo == 'G' || b->tipo == 'R' || b->tipo == 'L',
                    "barra->tipo == 'G' || barra->tipo == 'R' || barra->tipo == 'L'");
    // Before version 103 the file holds no such byte; for those files the flag is deduced further
    // down from the depth of a rectangular bar.
    b->ficticia = ctx->version >= 103 ? fr_lee_uchar(buf) : 0;
    // The order of this list is the order of the sixteen numbers in the file and must stay equal
    // to the list in frbah_graba.
    double *campos[] = {&b->xorg, &b->yorg, &b->zorg, &b->dxorg, &b->dyorg,       &b->dzorg,  &b->xext, &b->yext,
                        &b->zext, &b->dxext, &b->dyext, &b->dzext, &b->E, &b->nu, &b->factRigidez, &b->factTor};
    for (double *c : campos) *c = fr_lee_double(buf);
    FR_ASERTO_TEXTO(b->dzorg == 0., "barra->dzorg == 0.");
    FR_ASERTO_TEXTO(b->dzext == 0., "barra->dzext == 0.");
    FR_ASERTO_TEXTO(b->zorg == b->zext, "barra->zorg == barra->zext");
    FR_ASERTO_TEXTO(b->dzorg == b->dzext, "barra->dzorg == barra->dzext");
    FR_ASERTO_TEXTO(b->factRigidez > 0., "barra->factRigidez > 0.");
    FR_ASERTO_TEXTO(b->factRigidez * b->factTor > 0., "barra->factRigidez * barra->factTor > 0.");
    b->def_a_cort = (char)fr_lee_char(buf);
    FR_ASERTO_TEXTO(b->def_a_cort == 'S' || b->def_a_cort == 'N' || b->def_a_cort == 'T',
                    "barra->def_a_cort == 'S' || barra->def_a_cort == 'N' || barra->def_a_cort == 'T'");
    b->EmpOrg = fr_lee_double(buf);
    b->EmpExt = fr_lee_double(buf);
    b->aplicar_empotramientos_a_matriz_rigidez = (char)fr_lee_char(buf);
    FR_ASERTO_TEXTO(b->aplicar_empotramientos_a_matriz_rigidez == 'S' || b->aplicar_empotramientos_a_matriz_rigidez == 'N',
                    "barra->aplicar_empotramientos_a_matriz_rigidez == 'S' || "
                    "barra->aplicar_empotramientos_a_matriz_rigidez == 'N'");
    // Kinds 'R' and 'L' store the two dimensions and get their section properties computed; kind
    // 'G' stores the properties themselves and an outline.
    if (b->tipo == 'R' || b->tipo == 'L') {
        b->b = fr_lee_double(buf);
        b->h = fr_lee_double(buf);
        if (b->tipo == 'R') {
            fr_seccion_rectangular(b->b, b->h, &b->I, &b->J, &b->Av);
            // The wide limit picks out the candidates and the checks then demand the exact values:
            // a depth of 0.001 and both ends pinned. From version 103 on, a thin bar is not marked
            // by its depth, since the file says it outright.
            if (ctx->version < 103 && b->h < 0.002) {   // the old files' fictitious bar
                FR_ASERTO_TEXTO(b->h == 0.001, "barra->h == 0.001");
                FR_ASERTO_TEXTO(b->EmpOrg == 0., "barra->EmpOrg == 0.");
                FR_ASERTO_TEXTO(b->EmpExt == 0., "barra->EmpExt == 0.");
                b->ficticia = 1;
            }
        } else {
            // The slab variant also depends on nu, so that value must have been read before the
            // section is computed.
            fr_seccion_rectangular_placa(b->b, b->h, b->nu, &b->I, &b->J, &b->Av);
        }
    } else {
        b->I = fr_lee_double(buf);
        b->J = fr_lee_double(buf);
        b->Av = fr_lee_double(buf);
        // Files older than 101 carry no outline for a generic section; a square whose area is Av
        // takes its place, so that a 'G' bar has an outline to write afterwards.
        if (ctx->version >= 101) b->seccion = buf2d_lee_contorno(buf);
        else b->seccion = contperf_cuadrado_por_area(b->Av);
    }
    FR_ASERTO_TEXTO(b->I > 0., "barra->I > 0.");
    FR_ASERTO_TEXTO(b->J > 0., "barra->J > 0.");
    // A bar of kind 'N' may have no shear area: por_cortante replaces Av by its own three values
    // before a kernel sees it.
    if (b->def_a_cort == 'S' || b->def_a_cort == 'T') FR_ASERTO_TEXTO(b->Av > 0., "barra->Av > 0.");
    b->modulo_balasto = fr_lee_double(buf);
    b->ancho_izq_viga_flotante = fr_lee_double(buf);
    b->ancho_der_viga_flotante = fr_lee_double(buf);
    const double izq = b->ancho_izq_viga_flotante, der = b->ancho_der_viga_flotante;
    // The supporting strip of a rectangular bar is centred and as wide as the bar: b = 0.4 asks
    // for 0.2 on each side, within 1e-8.
    if (b->tipo == 'R') {
        FR_ASERTO_TEXTO(fabs(der - izq) < 1e-8, "fabs(der - izq) < 1e-8");
        FR_ASERTO_TEXTO(fabs(der + izq - b->b) < 1e-8, "fabs(der + izq - barra->b) < 1e-8");
    } else if (b->tipo == 'L') {
        FR_ASERTO_TEXTO(fabs(der - izq) < 1e-8, "fabs(der - izq) < 1e-8");
        // For a slab strip the support takes half the width: b = 1 asks for 0.25 on each side, the
        // quarters that fr_barra_losa passes.
        FR_ASERTO_TEXTO(fabs(der + izq - 0.5 * b->b) < 1e-8, "fabs(der + izq - 0.5 * barra->b) < 1e-8");
    } else if (b->modulo_balasto > 0.) {
        FR_ASERTO_TEXTO(der + izq > 0., "der + izq > 0.");
    }
    FR_ASERTO_TEXTO(b->modulo_balasto >= 0., "barra->modulo_balasto >= 0.");
    // The bar proper runs between the offset ends, not between the nodes; length and direction are
    // measured there.
    const double x1 = b->xorg + b->dxorg, y1 = b->yorg + b->dyorg, x2 = b->xext + b->dxext, y2 = b->yext + b->dyext;
    // The values for a bar without length are set first, because the segment routine is called
    // just for a positive length.
    b->longitud = hypot(x2 - x1, y2 - y1), b->cos = 0., b->sen = 0.;
    if (b->longitud > 0.) mt_parametros_segmento(x1, y1, x2, y2, &b->longitud, &b->cos, &b->sen, MODULO_FUENTE, __LINE__);
    // The kernels get a length of 0.001 or more. This comes after the direction has been found, so
    // cos and sen still belong to the real segment, or are both 0 when the ends coincide.
    if (b->longitud < 0.001) b->longitud = 0.001;
    // The descriptions are optional: the skipping functions at the end pass a zeroed context and
    // go past this block.
    if (ctx->descripciones != NULL && ctx->vars != NULL && ctx->vars->nevab >= 9) {
        // The floor's point p lies at x = y = 0 on the bar's level. The seismic moments and the
        // masses of frbah_aplica_carga are taken about that same origin.
        const double o[3] = {b->xorg, b->yorg, b->zorg}, e[3] = {b->xext, b->yext, b->zext}, p[3] = {0., 0., b->zext};
        fr_desc_gdl_t *d = ctx->descripciones;
        for (int i = 0; i < 3; i++) {
            fr_descripcion_gdl(&d[i], 3 + i, o, -1, -1);
            fr_descripcion_gdl(&d[3 + i], 3 + i, e, -1, -1);
        }
        fr_descripcion_gdl(&d[6], 1, p, -1, -1);
        fr_descripcion_gdl(&d[7], 2, p, -1, -1);
        fr_descripcion_gdl(&d[8], 6, p, abs(ctx->vars->locel[6]), abs(ctx->vars->locel[7]));
    }
    return CIERTO;
}

// Prints one end, adding the offset when it has a component other than zero. The empty text in the
// other branch makes both cases finish with the same CIERTO flag.
static void lista_extremo(const fr_contexto_elem_t *ctx, const char *que, double x, double y, double z, double dx,
                          double dy, double dz)
{
    frbarr3d_lista(ctx, FALSO, "\t%s=(%12.8f, %12.8f, %12.8f)", que, x, y, z);
    if (dx != 0. || dy != 0. || dz != 0.) frbarr3d_lista(ctx, CIERTO, " + [%+12.8f, %+12.8f, %+12.8f]", dx, dy, dz);
    else frbarr3d_lista(ctx, CIERTO, "%s", "");
}

// Lists the record as read: I, J and Av appear without factRigidez and factTor, which are printed
// apart.
static void frbah_imprime(const bahorzinc_t *b, const fr_contexto_elem_t *ctx)
{
    frbarr3d_lista(ctx, FALSO, "Barra horizontal incompresible ");
    if (b->ficticia) frbarr3d_lista(ctx, FALSO, "(ficticia) ");
    frbarr3d_lista(ctx, FALSO, "de seccion ");
    frbarr3d_lista(ctx, CIERTO, "%s", b->tipo == 'G' ? "GENERICA" : b->tipo == 'R' ? "RECTANGULAR" : "RECTANGULAR EN LOSA");
    if (b->tipo == 'G') frbarr3d_lista(ctx, CIERTO, "\tE=%11.3f,  nu=%6.4f,  I=%g,  J=%g,  Av=%g", b->E, b->nu, b->I, b->J, b->Av);
    else frbarr3d_lista(ctx, CIERTO, "\tE=%11.3f,  nu=%6.4f,  b=%g,  h=%g", b->E, b->nu, b->b, b->h);
    frbarr3d_lista(ctx, CIERTO, "\tfactRigidez=%g, factTor=%g", b->factRigidez, b->factTor);
    frbarr3d_lista(ctx, CIERTO, "\tDef. a corte = %c, factEmpOrg=%g, factEmpExt = %g", b->def_a_cort, b->EmpOrg,
                   b->EmpExt);
    if (b->aplicar_empotramientos_a_matriz_rigidez == 'N')
        frbarr3d_lista(ctx, CIERTO, "\t\t(No se aplican a la matriz de rigidez)");
    lista_extremo(ctx, "Origen ", b->xorg, b->yorg, b->zorg, b->dxorg, b->dyorg, b->dzorg);
    lista_extremo(ctx, "Extremo", b->xext, b->yext, b->zext, b->dxext, b->dyext, b->dzext);
    frbarr3d_lista(ctx, CIERTO, "\tModulo Balasto=%.15g,  Ancho Izq Viga Flot=%.15g,  Ancho Der Viga Flot=%.15g",
                   b->modulo_balasto, b->ancho_izq_viga_flotante, b->ancho_der_viga_flotante);
    frbarr3d_lista(ctx, CIERTO, "\tLongitud=%.15g,  cos=%.15g,  sen=%.15g", b->longitud, b->cos, b->sen);
}

// Each output of the context is optional and filled when its pointer is set; the listing is made
// in all cases.
void frbah_calcula(const void *registro, const fr_contexto_elem_t *ctx)
{
    const bahorzinc_t *b = (const bahorzinc_t *)registro;
    frbah_imprime(b, ctx);
    if (ctx->estif != NULL) frbah_estif(b, ctx->estif);
    // The bar has no mass of its own here. frbah_aplica_carga adds to this matrix, so this call
    // must come before the loads are applied or it would wipe their masses.
    if (ctx->emasa != NULL) memset(ctx->emasa, 0, 45 * sizeof(double));
    if (ctx->front_lim != NULL) {
        // Both the offset ends and the nodes widen the limits, since an offset can place either of
        // them further out.
        fr_amplia_limites(b->xorg + b->dxorg, b->yorg + b->dyorg, b->zorg + b->dzorg, ctx->front_lim);
        fr_amplia_limites(b->xext + b->dxext, b->yext + b->dyext, b->zext + b->dzext, ctx->front_lim);
        fr_amplia_limites(b->xorg, b->yorg, b->zorg, ctx->front_lim);
        fr_amplia_limites(b->xext, b->yext, b->zext, ctx->front_lim);
    }
}

// ---- loads
static int valores_carga(uint16_t codigo)
{
    // The own values by code: a uniform load has its intensity, the strips have intensity, start
    // and finish, a point load has force and position, and a node load has a force and two
    // moments. A new code needs its count here and a case in each switch on codigo.
    switch (codigo) {
    case 0x101: return 1;
    case 0x102:
    case 0x103:
    case 0x104:
    case 0x106:
    case 0x107: return 3;
    case 0x105: return 2;
    default: return -1;
    }
}

// One direction's seismic group (hipSismo1 0xFFFF: absent, zeros).
static void lee_grupo(fr_buffer_t *buf, const fr_contexto_elem_t *ctx, uint16_t *h1, uint16_t *h2, double *coef,
                      double *e1, double *e2)
{
    *h2 = FRBAH_SIN_HIP, *coef = *e1 = *e2 = 0.;
    *h1 = fr_lee_ushort(buf);
    // An absent group is just this number in the file: nothing more may be read, and the outputs
    // keep the zeros set above.
    if (*h1 == FRBAH_SIN_HIP) return;
    FR_ASERTO_TEXTO(!ctx->masas, "!anadin");
    *h2 = fr_lee_ushort(buf);
    // The eccentricities are in the file just when there is a second hypothesis; with a single one
    // both stay 0. The coefficient follows in either case.
    if (*h2 != FRBAH_SIN_HIP) {
        FR_ASERTO_TEXTO(*h2 == *h1 + 1, "*hipSismo2 == *hipSismo1 + 1");
        *e1 = fr_lee_double(buf);
        *e2 = fr_lee_double(buf);
        // The two hypotheses push the load to opposite sides of its position, so the signs must
        // differ and neither value may be 0.
        FR_ASERTO_TEXTO(*e1 * *e2 < 0., "*excentSismo1 * *excentSismo2 < 0.");
    }
    *coef = fr_lee_double(buf);
    FR_ASERTO_TEXTO(*coef > 0., "*coefSismo > 0.");
}

// The group against the number of hypotheses.
static BOOL comprueba_grupo(uint16_t numhip, uint16_t h1, uint16_t h2, double coef, double e1, double e2, BOOL informa)
{
    // Goes through all the conditions even after one fails, so that a reader's report lists them
    // together. With informa off it merely answers.
    BOOL bien = CIERTO;
    auto mira = [&](BOOL c, const char *texto) {
        if (!c) {
            bien = FALSO;
            if (informa) FR_ASERTO_TEXTO(FALSO, texto);
        }
    };
    // An absent group must be entirely empty: a coefficient or an eccentricity without its
    // hypothesis counts as an error.
    if (h1 == FRBAH_SIN_HIP) {
        mira(coef == 0., "coefSismo == 0.");
        mira(h2 == FRBAH_SIN_HIP, "hipSismo2 == USHRT_MAX");
        mira(e1 == 0., "excentSismo1 == 0.");
        mira(e2 == 0., "excentSismo2 == 0.");
        return bien;
    }
    mira(h1 < numhip, "hipSismo1 < numHipotesis");
    mira(coef > 0., "coefSismo > 0.");
    if (h2 != FRBAH_SIN_HIP) {
        mira(h2 < numhip, "hipSismo2 < numHipotesis");
        // The sum is made in int, so it does not wrap round at the top of the 16-bit range.
        mira(h2 == h1 + 1, "hipSismo2 == hipSismo1 + 1");
        mira(e1 * e2 < 0., "excentSismo1 * excentSismo2 < 0.");
    } else {
        mira(e1 == 0. && e2 == 0., "excentSismo1 == 0. && excentSismo2 == 0.");
    }
    return bien;
}

// Needs num_valores to be 7 or more, since the common block is found by counting back from the
// end: a uniform load has 8 values and its block starts at index 1. Callers that take loads from
// elsewhere compare num_valores with the code first.
static BOOL comprueba_sismo(uint16_t numhip, const fr_carga_t *c, BOOL informa)
{
    const double *s = c->valores + (c->num_valores - 7);
    const uint16_t *h = c->enteros;
    BOOL bien = comprueba_grupo(numhip, h[0], h[1], s[FRBAH_COEF_SISMO_X], s[FRBAH_EXCENT1_X], s[FRBAH_EXCENT2_X], informa);
    // The call stands to the left of && so that the Y group is examined, and reported, even when
    // the X group has failed.
    bien = comprueba_grupo(numhip, h[2], h[3], s[FRBAH_COEF_SISMO_Y], s[FRBAH_EXCENT1_Y], s[FRBAH_EXCENT2_Y], informa) &&
           bien;
    // With both directions present the hypotheses must be consecutive: X in 3 and 4 asks for Y
    // from 5, and X in 3 alone asks for Y from 4.
    if (h[2] != FRBAH_SIN_HIP && h[0] != FRBAH_SIN_HIP) {
        if (h[1] != FRBAH_SIN_HIP) {
            if (h[2] != h[1] + 1) {
                bien = FALSO;
                if (informa) FR_ASERTO_TEXTO(FALSO, "hipSismoY1 == hipSismoX2 + 1");
            }
        } else if (h[2] != h[0] + 1) {
            bien = FALSO;
            if (informa) FR_ASERTO_TEXTO(FALSO, "hipSismoY1 == hipSismoX1 + 1");
        }
    }
    return bien;
}

// The default branch serves the two node loads, as the caller has already rejected unknown codes.
static void imprime_carga(const fr_carga_t *c, const fr_contexto_elem_t *ctx)
{
    const double *v = c->valores;
    switch (c->codigo) {
    case 0x101: frbarr3d_lista(ctx, CIERTO, "Carga uniforme en barra horz. incomp.: %g", v[0]); break;
    case 0x102: frbarr3d_lista(ctx, CIERTO, "Carga en faja en barra horz. incomp.: %g  (%g, %g)", v[0], v[1], v[2]); break;
    case 0x103:
    case 0x104:
        frbarr3d_lista(ctx, CIERTO, "Carga triangular %s en barra horz. incomp.: %g  (%g, %g)",
                       c->codigo == 0x103 ? "derecha" : "izquierda", v[0], v[1], v[2]);
        break;
    case 0x105: frbarr3d_lista(ctx, CIERTO, "Carga puntual en barra horz. incomp.: %g  (%g)", v[0], v[1]); break;
    default:
        frbarr3d_lista(ctx, CIERTO, "Carga y momentos en %s de barra horz. incomp.: %g (mx=%g, my=%g)",
                       c->codigo == 0x106 ? "origen" : "extremo", v[0], v[1], v[2]);
        break;
    }
}

// Reads a load from its code onwards. The hypothesis and the permanence byte come earlier in the
// file and belong to the caller.
BOOL frbah_lee_carga(fr_buffer_t *buf, const void *, fr_carga_t *carga, const fr_contexto_elem_t *ctx)
{
    carga->codigo = fr_lee_ushort(buf);
    const int n = valores_carga(carga->codigo);
    // Without a known code the length of what follows is unknown too, so the reading cannot go on.
    if (n < 0) {
        FR_ERROR_INTERNO("Tipo de carga desconocida");
        return FALSO;
    }
    for (int i = 0; i < n; i++) carga->valores[i] = fr_lee_double(buf);
    // Layout of valores: the n own values, then seven common ones (redistribution, and a
    // coefficient with two eccentricities for each direction). A strip load thus has 3 + 7 = 10
    // values.
    double *s = carga->valores + n;
    s[FRBAH_COEF_REDISTRIBUCION] = fr_lee_double(buf);
    uint16_t *h = carga->enteros;
    lee_grupo(buf, ctx, &h[0], &h[1], &s[FRBAH_COEF_SISMO_X], &s[FRBAH_EXCENT1_X], &s[FRBAH_EXCENT2_X]);
    lee_grupo(buf, ctx, &h[2], &h[3], &s[FRBAH_COEF_SISMO_Y], &s[FRBAH_EXCENT1_Y], &s[FRBAH_EXCENT2_Y]);
    carga->num_valores = (uint16_t)(n + 7);
    // The four integers are the hypotheses X1, X2, Y1, Y2, with FRBAH_SIN_HIP in the places not
    // used.
    carga->num_enteros = 4;
    if (carga->codigo == 0x106 || carga->codigo == 0x107)
        FR_ASERTO_TEXTO(s[FRBAH_COEF_REDISTRIBUCION] == 0., "coefRedistribucion == 0.");
    // The outcome is reported and not returned; frbah_aplica_carga repeats the test silently
    // before it uses these hypotheses as row numbers.
    comprueba_sismo(ctx->numhip, carga, CIERTO);
    imprime_carga(carga, ctx);
    return CIERTO;
}

// Adds a point mass at (x, y) to the packed matrix: on the vertical variable w of its end and on
// the floor's rigid motion about the origin. A mass 2 at (3, 4) adds 2 to the three translations,
// -8 to (6, 8), 6 to (7, 8) and 2 * 25 = 50 to (8, 8).
static void suma_masa(double *emasa, uint16_t w, double m, double x, double y, double extra)
{
    emasa[pos(6, 6)] += m;
    emasa[pos(7, 7)] += m;
    emasa[pos(w, w)] += m;
    emasa[pos(6, 8)] += -m * y;
    emasa[pos(7, 8)] += m * x;
    emasa[pos(8, 8)] += m * (x * x + y * y) + extra;
}

void frbah_aplica_carga(const void *registro, const fr_carga_t *c, const fr_contexto_elem_t *ctx)
{
    // Turns one load into node forces for its hypothesis, horizontal seismic forces for the
    // seismic ones and masses. The last two use the vertical end forces, so those are computed
    // even when there is no load matrix.
    const bahorzinc_t *b = (const bahorzinc_t *)registro;
    const int n = valores_carga(c->codigo);
    if (n < 0 || c->num_valores != n + 7) return;
    const double *q = c->valores, *s = c->valores + n;
    // Nine places per hypothesis: three for each end and three for the floor.
    double *fila = ctx->eload != NULL ? ctx->eload + (size_t)c->hip * 9 : NULL;
    double Fizq = 0., Fder = 0.;
    por_cortante(valores(b), [&](const valores_t &v, double peso) {
        double fi = 0., fd = 0., f[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
        // Each pass writes to a cleared local row, which is then weighted into the real one; NULL
        // asks the routines for the two end forces alone.
        double *const fl = fila != NULL ? f : NULL;
// The plain fixities are used here even when they are not applied to the stiffness. The list names
// fi, fd and fl, so it works just inside this function.
#define ARGS                                                                                                        \
    b->EmpOrg, b->EmpExt, s[FRBAH_COEF_REDISTRIBUCION], b->E, v.I, v.G, v.Av, v.J, v.Kflexion, v.Ktorsion, v.ancho, \
        b->longitud, v.excentricidad, b->cos, b->sen, b->dxorg, b->dyorg, b->dxext, b->dyext, &fi, &fd, fl
        switch (c->codigo) {
        case 0x101: elbah_carga_uniforme(v.isostatica, q[0], ARGS); break;
        case 0x102: elbah_carga_trapecial(v.isostatica, q[0], q[1], q[0], q[2], ARGS); break;
        case 0x103: elbah_carga_trapecial(v.isostatica, 0., q[1], q[0], q[2], ARGS); break;
        case 0x104: elbah_carga_trapecial(v.isostatica, q[0], q[1], 0., q[2], ARGS); break;
        case 0x105: elbah_carga_puntual(v.isostatica, q[0], q[1], ARGS); break;
        default: {
            // A node load goes straight to the three variables of its end, r = 0 for the start and
            // 3 for the end. For a bar without shear this is repeated three times, and the
            // weights, adding up to 1, leave the value as it was.
            const int r = c->codigo == 0x106 ? 0 : 3;
            (r == 0 ? fi : fd) = q[0];
            for (int i = 0; i < 3; i++) f[r + i] += q[i];
            break;
        }
        }
        // These totals feed both the seismic forces and the masses below, so they must be complete
        // before that part starts.
        Fizq += peso * fi;
        Fder += peso * fd;
        if (fila != NULL)
            for (int i = 0; i < 9; i++) fila[i] += peso * f[i];
    });
#undef ARGS
    // The forces act at the offset ends of the bar, so lever arms are measured there and not at
    // the nodes.
    const double xo = b->xorg + b->dxorg, yo = b->yorg + b->dyorg, xe = b->xext + b->dxext, ye = b->yext + b->dyext;
    // the static seismic forces: the vertical end forces times the
    // coefficient, at the floor, with the accidental eccentricities
    if (ctx->eload != NULL && comprueba_sismo(ctx->numhip, c, FALSO)) {
        const uint16_t *h = c->enteros;
        for (int d = 0; d < 2; d++) {
            const uint16_t h1 = h[2 * d], h2 = h[2 * d + 1];
            if (h1 == FRBAH_SIN_HIP) continue;
            const double coef = s[d == 0 ? FRBAH_COEF_SISMO_X : FRBAH_COEF_SISMO_Y];
            // The sign is turned because a downward end force is negative: Fizq = -100 with a
            // coefficient of 0.1 gives a horizontal force of +10.
            const double Lo = -coef * Fizq, Le = -coef * Fder;
            for (int k = 0; k < 2; k++) {
                const uint16_t hip = k == 0 ? h1 : h2;
                if (hip == FRBAH_SIN_HIP) continue;
                // Picks the eccentricity by adding k, which relies on the index of the second one
                // following that of the first in both directions.
                const double e = s[(d == 0 ? FRBAH_EXCENT1_X : FRBAH_EXCENT1_Y) + k];
                double *f = ctx->eload + (size_t)hip * 9;
                if (d == 0) {
                    f[6] += Lo + Le;
                    // Moment about the origin of forces along X: 10 applied at y = 4 with an
                    // eccentricity of 0.5 gives -10 * 4.5 = -45. The eccentricity is perpendicular
                    // to the force, so the Y branch adds it to x, with positive sign.
                    f[8] += -Lo * (yo + e) - Le * (ye + e);
                } else {
                    f[7] += Lo + Le;
                    f[8] += Lo * (xo + e) + Le * (xe + e);
                }
            }
        }
    }
    if (ctx->masas && ctx->emasa != NULL) {
        if (c->codigo <= 0x105) {
            // A downward force is negative, so dividing by -FR_G yields a positive mass, scaled by
            // the share of the load that counts as permanent. The 1e-5 is a small extra rotational
            // inertia, added to (8, 8) once per end for each span load.
            suma_masa(ctx->emasa, 0, c->coefPerm * Fizq / -FR_G, xo, yo, 1e-5);
            suma_masa(ctx->emasa, 3, c->coefPerm * Fder / -FR_G, xe, ye, 1e-5);
        } else if (c->codigo == 0x106) {
            // For a node load the mass comes from its force alone; the two moments bring none.
            suma_masa(ctx->emasa, 0, c->coefPerm * q[0] / -FR_G, xo, yo, 0.);
        } else {
            suma_masa(ctx->emasa, 3, c->coefPerm * q[0] / -FR_G, xe, ye, 0.);
        }
    }
}

// Writes the load back to front: for a strip the order is redistribution, finish, start, intensity
// and, last, the code. Node loads are refused before a byte is written, and neither hypothesis nor
// seismic data is kept.
BOOL frbah_copia_compacta(fr_buffer_t *buf, const fr_carga_t *carga)
{
    const int n = valores_carga(carga->codigo);
    if (n < 0 || carga->codigo >= 0x106) return FALSO;
    fr_escribe_double(carga->valores[n + FRBAH_COEF_REDISTRIBUCION], buf);
    for (int i = n - 1; i >= 0; i--) fr_escribe_double(carga->valores[i], buf);
    fr_escribe_ushort(carga->codigo, buf);
    return CIERTO;
}

// ---- writing (version 109)
BOOL frbah_graba(fr_buffer_t *buf, const void *registro)
{
    // Writes the newest layout whatever version the record came from, with the fictitious flag and
    // the outline included. Length, direction and the properties of 'R' and 'L' are left out
    // because frbah_lee derives them again.
    const bahorzinc_t *b = (const bahorzinc_t *)registro;
    fr_escribe_char((signed char)b->tipo, buf);
    fr_escribe_uchar((unsigned char)b->ficticia, buf);
    const double campos[] = {b->xorg, b->yorg, b->zorg, b->dxorg, b->dyorg, b->dzorg, b->xext,        b->yext,
                             b->zext, b->dxext, b->dyext, b->dzext, b->E,   b->nu,    b->factRigidez, b->factTor};
    for (double x : campos) fr_escribe_double(x, buf);
    fr_escribe_char((signed char)b->def_a_cort, buf);
    fr_escribe_double(b->EmpOrg, buf);
    fr_escribe_double(b->EmpExt, buf);
    fr_escribe_char((signed char)b->aplicar_empotramientos_a_matriz_rigidez, buf);
    if (b->tipo == 'G') {
        fr_escribe_double(b->I, buf);
        fr_escribe_double(b->J, buf);
        fr_escribe_double(b->Av, buf);
        frbarr3d_graba_contorno(buf, b->seccion);
    } else {
        fr_escribe_double(b->b, buf);
        fr_escribe_double(b->h, buf);
    }
    fr_escribe_double(b->modulo_balasto, buf);
    fr_escribe_double(b->ancho_izq_viga_flotante, buf);
    fr_escribe_double(b->ancho_der_viga_flotante, buf);
    return CIERTO;
}

int32_t frbah_tam_fichero(const void *registro)
{
    const bahorzinc_t *b = (const bahorzinc_t *)registro;
    // Counts the bytes frbah_graba writes: 172 common to all kinds, so a rectangular bar takes 172
    // + 16 = 188. A generic one adds its three properties and the outline.
    int64_t tam = 1 + 1 + 16 * 8 + 1 + 16 + 1 + 24;
    tam += b->tipo == 'G' ? 24 + (b->seccion != NULL ? frbarr3d_tam_contorno(b->seccion) : 0) : 16;
    // The outline's size can be large; the sum is kept in 64 bits and cut to the greatest 32-bit
    // value rather than wrapping.
    return tam > INT32_MAX ? INT32_MAX : (int32_t)tam;
}

// The counterpart of lee_grupo: what is written depends on the same two tests, in the same order.
static void graba_grupo(fr_buffer_t *buf, uint16_t h1, uint16_t h2, double coef, double e1, double e2)
{
    fr_escribe_ushort(h1, buf);
    if (h1 == FRBAH_SIN_HIP) return;
    fr_escribe_ushort(h2, buf);
    if (h2 != FRBAH_SIN_HIP) {
        fr_escribe_double(e1, buf);
        fr_escribe_double(e2, buf);
    }
    fr_escribe_double(coef, buf);
}

// Starts at the code; cabecera_carga writes what goes before it.
BOOL frbah_graba_carga(fr_buffer_t *buf, const void *, const fr_carga_t *c)
{
    const int n = valores_carga(c->codigo);
    if (n < 0) return FALSO;
    fr_escribe_ushort(c->codigo, buf);
    for (int i = 0; i < n; i++) fr_escribe_double(c->valores[i], buf);
    const double *s = c->valores + n;
    fr_escribe_double(s[FRBAH_COEF_REDISTRIBUCION], buf);
    graba_grupo(buf, c->enteros[0], c->enteros[1], s[FRBAH_COEF_SISMO_X], s[FRBAH_EXCENT1_X], s[FRBAH_EXCENT2_X]);
    graba_grupo(buf, c->enteros[2], c->enteros[3], s[FRBAH_COEF_SISMO_Y], s[FRBAH_EXCENT1_Y], s[FRBAH_EXCENT2_Y]);
    return CIERTO;
}

// Sizes of the three forms a group can take: 2 bytes when absent, 12 with one hypothesis and 28
// with two.
static int32_t tam_grupo(uint16_t h1, uint16_t h2)
{
    if (h1 == FRBAH_SIN_HIP) return 2;
    return 2 + 2 + (h2 != FRBAH_SIN_HIP ? 16 : 0) + 8;
}

// A uniform load without seismic data takes 2 + 8 + 8 + 2 + 2 = 22 bytes, and 48 with two
// hypotheses in X.
int32_t frbah_tam_carga(const void *, const fr_carga_t *c)
{
    const int n = valores_carga(c->codigo);
    return 2 + 8 * (n > 0 ? n : 0) + 8 + tam_grupo(c->enteros[0], c->enteros[1]) + tam_grupo(c->enteros[2], c->enteros[3]);
}

// To be asked before writing: frbah_graba and frbah_graba_carga do not repeat these tests.
BOOL frbah_comprueba_grabar(const void *registro, const fr_carga_t *cargas, uint32_t num_cargas)
{
    const bahorzinc_t *b = (const bahorzinc_t *)registro;
    if (b->tipo != 'G' && b->tipo != 'R' && b->tipo != 'L') return FALSO;
    if (b->tipo == 'G' && (b->seccion == NULL || Cnt2D_GetNumPoligonos(b->seccion) == 0)) return FALSO;
    for (uint32_t i = 0; i < num_cargas; i++) {
        const fr_carga_t *c = &cargas[i];
        const int n = valores_carga(c->codigo);
        if (n < 0 || c->num_valores != n + 7 || c->num_enteros != 4) return FALSO;
        // the reader takes hypotheses up to the file's count: the frame checks
        // the load's own; the seismic ones must at least be consecutive
        if (!comprueba_sismo(UINT16_MAX, c, FALSO)) return FALSO;
    }
    return CIERTO;
}

// ---- copies
void frbah_libera(void *registro)
{
    // Releases what the record owns, not the record itself. The pointer is cleared, so a second
    // call finds nothing left to release.
    bahorzinc_t *b = (bahorzinc_t *)registro;
    if (b == NULL) return;
    if (b->tipo != 'G') {
        FR_ASERTO_TEXTO(b->tipo == 'R' || b->tipo == 'L', "barra->tipo == 'R' || barra->tipo == 'L'");
        FR_ASERTO_TEXTO(b->seccion == NULL, "barra->seccion == NULL");
    }
    if (b->seccion != NULL) Cnt2D_Libera(b->seccion);
    b->seccion = NULL;
}

void frbah_copia(void *destino, const void *origen)
{
    // The plain copy leaves both records pointing to one outline, so it is duplicated at once;
    // otherwise both would release it. An outline already held by the destination has to be
    // released before the call, as its pointer is overwritten.
    const bahorzinc_t *o = (const bahorzinc_t *)origen;
    bahorzinc_t *d = (bahorzinc_t *)destino;
    *d = *o;
    d->seccion = o->seccion != NULL ? Cnt2D_Copia(o->seccion) : NULL;
}

// Moves the nodes alone. The offsets are relative to them, and a translation leaves longitud, cos
// and sen valid.
void frbah_desplaza(void *registro, double dx, double dy, double dz)
{
    bahorzinc_t *b = (bahorzinc_t *)registro;
    b->xorg += dx, b->yorg += dy, b->zorg += dz;
    b->xext += dx, b->yext += dy, b->zext += dz;
}

// Gives the compact writer the signature of the type table, whose functions take the record too.
static BOOL compacta(fr_buffer_t *buf, const void *registro, const fr_carga_t *carga)
{
    (void)registro;
    return frbah_copia_compacta(buf, carga);
}

// The table through which the bar is handled as one kind of element among others. It is filled by
// position, so the order must follow the fields of the type. The 9 agrees with the variables of a
// load row and the 5 with the values per point that fr_graba_barra_horz declares.
const fr_tipo_elem_t frbah_tipo = {
    FR_BAHORZINC,    "frbahinc",        9, 5, sizeof(bahorzinc_t), frbah_lee, frbah_calcula,
    frbah_lee_carga, frbah_aplica_carga, frbah_graba, frbah_graba_carga, frbah_tam_fichero,
    frbah_tam_carga, frbah_comprueba_grabar, frbah_libera, frbah_copia, frbah_desplaza,
    compacta,
};

// ---- passing over a bar
BOOL fr_salta_barra_horz(fr_buffer_t *buf, uint16_t num_plantas_grupo, uint16_t version)
{
    // Moves the buffer past a bar by really reading it, as its length depends on its kind. The
    // element's type code must have been read already: the first item taken here is the number of
    // points.
    BOOL bien = CIERTO;
    auto mira = [&](bool c, const char *texto) {
        if (!c) {
            fr_aserto(texto, MODULO_FUENTE, __LINE__);
            bien = FALSO;
        }
    };
    const uint16_t num_puntos = fr_lee_ushort(buf);
    if (num_puntos != 0) {
        const int32_t pos_primer_esf = fr_lee_long(buf);
        // This value announces a list of point positions, which this function does not accept.
        mira(pos_primer_esf != 0x7FFFFFFF, "pos_primer_esf != LONG_MAX");
        const uint16_t en_general = fr_lee_ushort(buf), usos = fr_lee_ushort(buf);
        mira(en_general == 1, "esfuerzos_en_General == 1");
        mira(usos == num_plantas_grupo, "num_usos_elemento == num_plantas_grupo");
        // Leaves before the body is read, so after FALSO the buffer stands somewhere inside the
        // element.
        if (!bien) return FALSO;
    }
    mira(version >= 103, "version >= 103");
    if (!bien) return FALSO;
    fr_contexto_elem_t ctx{};
    ctx.version = version;
    bahorzinc_t barra{};
    const BOOL leida = frbah_lee(buf, &barra, &ctx);
    if (barra.seccion != NULL) Cnt2D_Libera(barra.seccion);   // read with any kind letter, kept by none
    return leida && bien;
}

BOOL fr_salta_cargas_barra_horz(uint16_t numhip, BOOL anadin, fr_buffer_t *buf)
{
    // Each load is read into a local record and dropped. The blank bar merely fills a parameter
    // that frbah_lee_carga does not use.
    fr_contexto_elem_t ctx{};
    ctx.numhip = numhip;
    ctx.masas = anadin;
    const bahorzinc_t barra{};
    const uint16_t num = fr_lee_ushort(buf);
    for (uint16_t i = 0; i < num; i++) {
        const uint16_t hip = fr_lee_ushort(buf);
        if (hip >= numhip) {
            fr_aserto("hip < numhip", MODULO_FUENTE, __LINE__);
            return FALSO;
        }
        // The permanence byte, in hundredths, is in the file just when masses are being made. A
        // wrong anadin would shift all the reading that follows.
        if (anadin) {
            const signed char permanencia = fr_lee_char(buf);
            if (permanencia < 0 || permanencia > 100) {
                fr_aserto("coefPerm >= 0. && coefPerm <= 1.", MODULO_FUENTE, __LINE__);
                return FALSO;
            }
        }
        fr_carga_t carga{};
        carga.hip = hip;
        if (!frbah_lee_carga(buf, &barra, &carga, &ctx)) return FALSO;
    }
    return CIERTO;
}

// ---- writing a bar from the programs that build the model
BOOL fr_barra_horz(bahorzinc_t *barra, char tipo, double xorg, double yorg, double dxorg, double dyorg, double xext,
                   double yext, double dxext, double dyext, double z, double E, double nu, double factRigidez,
                   double factTor, char def_a_cort, double EmpOrg, double EmpExt, char aplicar, double b, double h,
                   double modulo_balasto, double ancho_izq, double ancho_der)
{
    // The negated forms also refuse values that are not numbers. Both tests come before the record
    // is touched.
    if (!(modulo_balasto >= 0.)) {
        fr_aserto("modulo_balasto >= 0.", MODULO_FUENTE, __LINE__);
        return FALSO;
    }
    if (modulo_balasto > 0. && !(ancho_der + ancho_izq > 0.)) {
        fr_aserto("ancho_der_viga_flotante + ancho_izq_viga_flotante > 0.", MODULO_FUENTE, __LINE__);
        return FALSO;
    }
    // Clears what the arguments do not give: vertical offsets, fictitious flag, section properties
    // and outline. For kind 'G' the caller must add I, J, Av and seccion afterwards. longitud, cos
    // and sen stay 0 as well, so the record is fit for writing but not for frbah_estif.
    memset(barra, 0, sizeof *barra);
    barra->tipo = tipo;
    barra->xorg = xorg, barra->yorg = yorg, barra->zorg = z, barra->dxorg = dxorg, barra->dyorg = dyorg;
    barra->xext = xext, barra->yext = yext, barra->zext = z, barra->dxext = dxext, barra->dyext = dyext;
    barra->E = E, barra->nu = nu, barra->factRigidez = factRigidez, barra->factTor = factTor;
    barra->def_a_cort = def_a_cort, barra->EmpOrg = EmpOrg, barra->EmpExt = EmpExt;
    barra->aplicar_empotramientos_a_matriz_rigidez = aplicar;
    barra->b = b, barra->h = h;
    barra->modulo_balasto = modulo_balasto, barra->ancho_izq_viga_flotante = ancho_izq;
    barra->ancho_der_viga_flotante = ancho_der;
    return CIERTO;
}

BOOL fr_barra_losa(bahorzinc_t *barra, double xorg, double yorg, double dxorg, double dyorg, double xext, double yext,
                   double dxext, double dyext, double z, double E, double nu, double factRigidez, double factTor,
                   char def_a_cort, double EmpOrg, double EmpExt, char aplicar, double b, double h,
                   double modulo_balasto)
{
    return fr_barra_horz(barra, 'L', xorg, yorg, dxorg, dyorg, xext, yext, dxext, dyext, z, E, nu, factRigidez, factTor,
                         def_a_cort, EmpOrg, EmpExt, aplicar, b, h, modulo_balasto, b / 4., b / 4.);
}

// Writes the element's header and reserves its run of stresses. Returns the position of the first
// one, 0 for an element without points, or -1 on a failed check, with nothing written and no
// counter moved.
int32_t fr_graba_cabecera_elem(fr_buffer_t *buf, uint16_t tipo, uint16_t num_puntos_esf, const double *pos_rel_esf,
                               uint16_t esf_por_punto, BOOL en_SST, BOOL esfuerzos_en_General,
                               uint16_t num_usos_elemento)
{
    if (num_puntos_esf == 0) {
        if (pos_rel_esf != NULL) {
            fr_aserto("pos_rel_esf == NULL", MODULO_FUENTE, __LINE__);
            return -1;
        }
        fr_escribe_ushort(tipo, buf);
        fr_escribe_ushort(0, buf);
        return 0;
    }
    // Outside en_SST the stresses must be the general ones and the element must have a single use.
    if (!en_SST && (!esfuerzos_en_General || num_usos_elemento != 1)) {
        fr_aserto(!esfuerzos_en_General ? "esfuerzos_en_General == CIERTO" : "num_usos_elemento == 1", MODULO_FUENTE,
                  __LINE__);
        return -1;
    }
    const uint32_t n = (uint32_t)num_puntos_esf * esf_por_punto;
    // Chooses which of the two pairs of counters is read here and put back at the end: 0 for the
    // general stresses, 1 for the others.
    const uint16_t par = esfuerzos_en_General ? 0 : 1;
    uint32_t total = 0;
    uint16_t maximo = 0;
    fr_toma_contadores_esf(par, &total, &maximo);
    // General stresses need a run for each use: 3 points with 5 values and 4 uses reserve 60
    // places, against 15 otherwise. The product is made in 64 bits so that it cannot wrap before
    // the limit is tested.
    const uint64_t avance = esfuerzos_en_General ? (uint64_t)n * num_usos_elemento : n;
    if (total > INT32_MAX || total + avance > INT32_MAX) {
        fr_aserto("NumEsfuerzos <= LONG_MAX", MODULO_FUENTE, __LINE__);
        return -1;
    }
    fr_escribe_ushort(tipo, buf);
    fr_escribe_ushort(num_puntos_esf, buf);
    // The marker takes the place where the stress position would stand, and a reader tells the two
    // apart by its value. The limit above keeps a real position below it as long as the run
    // reserves one place or more.
    if (pos_rel_esf != NULL) {
        fr_escribe_long(0x7FFFFFFF, buf);
        for (uint16_t i = 0; i < num_puntos_esf; i++) fr_escribe_double(pos_rel_esf[i], buf);
    }
    fr_escribe_long((int32_t)total, buf);
    fr_escribe_ushort(esfuerzos_en_General ? 1 : 0, buf);
    fr_escribe_ushort(num_usos_elemento, buf);
    // The maximum is kept in 16 bits, so a larger element counts as 65535.
    const uint16_t n16 = n > UINT16_MAX ? UINT16_MAX : (uint16_t)n;
    fr_pon_contadores_esf(par, (uint32_t)(total + avance), n16 > maximo ? n16 : maximo);
    return (int32_t)total;
}

// The checks of the body's reader, each reported by its text.
static BOOL comprueba_barra(const bahorzinc_t *b)
{
    // Holds the conditions for a bar that is about to be written, so a record filled by hand is
    // stopped here and not when the file is read. Values and texts stand together to name the one
    // that failed.
    const struct {
        bool bien;
        const char *texto;
    } pruebas[] = {
        {b->tipo == 'G' || b->tipo == 'R' || b->tipo == 'L',
         "barra->tipo == 'G' || barra->tipo == 'R' || barra->tipo == 'L'"},
        {b->dzorg == 0. && b->dzext == 0., "barra->dzorg == 0. && barra->dzext == 0."},
        {b->zorg == b->zext, "barra->zorg == barra->zext"},
        {b->factRigidez > 0., "barra->factRigidez > 0."},
        {b->factRigidez * b->factTor > 0., "barra->factRigidez * barra->factTor > 0."},
        {b->def_a_cort == 'S' || b->def_a_cort == 'N' || b->def_a_cort == 'T',
         "barra->def_a_cort == 'S' || barra->def_a_cort == 'N' || barra->def_a_cort == 'T'"},
        {b->aplicar_empotramientos_a_matriz_rigidez == 'S' || b->aplicar_empotramientos_a_matriz_rigidez == 'N',
         "barra->aplicar_empotramientos_a_matriz_rigidez == 'S' || barra->aplicar_empotramientos_a_matriz_rigidez == "
         "'N'"},
        {b->tipo != 'G' || b->seccion != NULL, "barra->seccion != NULL"},
    };
    // Stops at the first failure, in the order of the table.
    for (const auto &p : pruebas)
        if (!p.bien) {
            fr_aserto(p.texto, MODULO_FUENTE, __LINE__);
            return FALSO;
        }
    return CIERTO;
}

BOOL fr_graba_barra_horz(const bahorzinc_t *barra, uint16_t num_puntos_esf, const double *pos_rel_esf, fr_buffer_t *buf,
                         BOOL en_SST, BOOL esfuerzos_en_General, uint16_t num_usos_elemento)
{
    // The check goes first because the header reserves stress positions, which a rejected bar must
    // not use up.
    if (!comprueba_barra(barra)) return FALSO;
    if (fr_graba_cabecera_elem(buf, FR_CODIGO_TIPO(FR_BAHORZINC), num_puntos_esf, pos_rel_esf, 5, en_SST,
                               esfuerzos_en_General, num_usos_elemento) < 0)
        return FALSO;
    return frbah_graba(buf, barra);
}

BOOL fr_graba_barra_losa(fr_buffer_t *buf, uint16_t num_puntos_esf, const double *pos_rel_esf, double xorg, double yorg,
                         double dxorg, double dyorg, double xext, double yext, double dxext, double dyext, double z,
                         double E, double nu, double factRigidez, double factTor, char def_a_cort, double EmpOrg,
                         double EmpExt, char aplicar, double b, double h, double modulo_balasto, BOOL en_SST,
                         BOOL esfuerzos_en_General, uint16_t num_usos_elemento)
{
    // No clearing is needed: fr_barra_losa either fills the record or fails, and then it is not
    // used. A slab bar has no outline, so nothing has to be released.
    bahorzinc_t barra;
    if (!fr_barra_losa(&barra, xorg, yorg, dxorg, dyorg, xext, yext, dxext, dyext, z, E, nu, factRigidez, factTor,
                       def_a_cort, EmpOrg, EmpExt, aplicar, b, h, modulo_balasto))
        return FALSO;
    return fr_graba_barra_horz(&barra, num_puntos_esf, pos_rel_esf, buf, en_SST, esfuerzos_en_General,
                               num_usos_elemento);
}

// The load list in writing: the place of its count in the write block
// (-1: none pending), the loads counted, and the bytes flushed when it began.
static int32_t s_pos_cargas = -1;
// These three belong to the module and not to the buffer, so one list can be open at a time, even
// with several buffers.
static uint16_t s_num_cargas = 0;
static int32_t s_disco_cargas = 0;

// Opens a load list; then come the loads and last fr_fin_cargas. The count is not known yet, so a
// 0 of the same size holds its place.
void fr_inicio_cargas(fr_buffer_t *buf)
{
    FR_ASERTO_TEXTO(s_pos_cargas == -1, "fpos == -1L");
    fr_escribe_ushort(0, buf);
    // Taken after writing, so it points to the first of the two bytes of the count.
    s_pos_cargas = buf->bytes_escr - 2;
    s_disco_cargas = buf->bytes_escritos_disco;
    s_num_cargas = 0;
}

// hip and the permanence byte of a load, counted; the code follows.
static BOOL cabecera_carga(fr_buffer_t *buf, uint16_t hip, const double *coefPerm)
{
    // Makes all its checks before the first write, so a refused load leaves neither bytes nor a
    // wrong count.
    double d = 0.;
    if (coefPerm != NULL) {
        // The share is stored in whole hundredths, rounded to the nearest: 0.126 becomes
        // floor(12.6 + 0.5) = 13. Results outside 0 to 100, or not a number, are refused.
        d = floor(*coefPerm * 100. + 0.5);
        if (!(d >= 0. && d <= 100.)) {
            fr_aserto("d >= 0. && d <= 100.", MODULO_FUENTE, __LINE__);
            return FALSO;
        }
    }
    // The count has 16 bits in the file, so a list is full at 65535 loads.
    if (s_pos_cargas == -1 || s_num_cargas == UINT16_MAX) {
        fr_aserto(s_pos_cargas == -1 ? "fpos != -1L" : "num_cargas < USHRT_MAX", MODULO_FUENTE, __LINE__);
        return FALSO;
    }
    s_num_cargas++;
    fr_escribe_ushort(hip, buf);
    if (coefPerm != NULL) fr_escribe_uchar((unsigned char)d, buf);
    return CIERTO;
}

// Writes the start of a load, code included. The caller must then write the values, the
// redistribution and both seismic groups, as the load is already counted.
BOOL fr_graba_cabecera_carga(fr_buffer_t *buf, uint16_t tipo, uint16_t hip, const double *coefPerm)
{
    if (!cabecera_carga(buf, hip, coefPerm)) return FALSO;
    fr_escribe_ushort(tipo, buf);
    return CIERTO;
}

// A node load without seismic data: its code, values and seismic block are
// the kind's own load writer's.
static BOOL graba_carga_nudo(fr_buffer_t *buf, uint16_t codigo, uint16_t hip, const double *coefPerm, double carga,
                             double momx, double momy)
{
    // A node load with its three values at zero is refused instead of being written.
    if (!(carga != 0. || momx != 0. || momy != 0.)) {
        fr_aserto("carga != 0. || momx != 0. || momy != 0.", MODULO_FUENTE, __LINE__);
        return FALSO;
    }
    fr_carga_t c{};
    c.hip = hip;
    c.codigo = codigo;
    c.num_valores = 3 + 7;
    c.valores[0] = carga, c.valores[1] = momx, c.valores[2] = momy;
    c.num_enteros = 4;
    // Marks both seismic groups as absent, so the writer puts two bytes for each and skips their
    // values.
    for (uint16_t &h : c.enteros) h = FRBAH_SIN_HIP;
    // Nothing can fail after this for the two codes used, so a counted load is also a complete
    // one.
    if (!cabecera_carga(buf, hip, coefPerm)) return FALSO;
    return frbah_graba_carga(buf, NULL, &c);
}

// The force and moments act on the start node; the next function is its twin for the end node.
BOOL fr_graba_carga_origen_simple(fr_buffer_t *buf, uint16_t hip, const double *coefPerm, double carga, double momx,
                                  double momy)
{
    return graba_carga_nudo(buf, 0x106, hip, coefPerm, carga, momx, momy);
}

BOOL fr_graba_carga_extremo_simple(fr_buffer_t *buf, uint16_t hip, const double *coefPerm, double carga, double momx,
                                   double momy)
{
    return graba_carga_nudo(buf, 0x107, hip, coefPerm, carga, momx, momy);
}

void fr_fin_cargas(fr_buffer_t *buf)
{
    if (s_pos_cargas == -1) {
        fr_aserto("fpos != -1L", MODULO_FUENTE, __LINE__);
        return;
    }
    const int32_t pos = s_pos_cargas;
    // Cleared before the check that may fail, so that a new list can be opened afterwards in any
    // case.
    s_pos_cargas = -1;
    // The count is corrected in memory, which works just while its block has not gone to disk. A
    // different flushed total means the place now holds other bytes.
    if (buf->bytes_escritos_disco != s_disco_cargas || pos + 2 > buf->bytes_escr) {
        fr_aserto("la lista de cargas sigue en el buffer", MODULO_FUENTE, __LINE__);
        return;
    }
    const unsigned char b[2] = {(unsigned char)(s_num_cargas & 0xFF), (unsigned char)(s_num_cargas >> 8)};
    // The checksum is a plain sum of bytes, so it is put right with the difference between new and
    // old. For 300 loads the bytes are 44 and 1, and over the two zeros the sum grows by 45. It
    // must be done before the old bytes are overwritten.
    buf->checksum_escr += (uint32_t)b[0] + b[1] - buf->buf_escr[pos] - buf->buf_escr[pos + 1];
    buf->buf_escr[pos] = b[0], buf->buf_escr[pos + 1] = b[1];
}

// ---- moving a bar body held in memory
BOOL fr_suma_cota_barra_horz(unsigned char *cuerpo, size_t tam, BOOL primer_uso, uint16_t num_plantas_grupo, double dz)
{
    // Raises a stored bar by dz, editing its bytes in place without reading it into a record. The
    // same bytes serve one storey after another: the first call prepares the header and later
    // calls, with primer_uso off, build on what the previous one left.
    size_t p = 0;
    // Tests for n more bytes counted from p, so p has to be moved forward before asking.
    auto cabe = [&](size_t n) {
        if (p + n <= tam) return true;
        fr_aserto("bytes_quedan >= n", MODULO_FUENTE, __LINE__);
        return false;
    };
    // Numbers are put together byte by byte, low byte first, so their position in the block need
    // not be aligned.
    auto u16 = [&](size_t en) { return (uint16_t)(cuerpo[en] | (cuerpo[en + 1] << 8)); };
    auto i32 = [&](size_t en) {
        return (int32_t)((uint32_t)cuerpo[en] | ((uint32_t)cuerpo[en + 1] << 8) | ((uint32_t)cuerpo[en + 2] << 16) |
                         ((uint32_t)cuerpo[en + 3] << 24));
    };
    auto pon_i32 = [&](size_t en, int32_t v) {
        for (int i = 0; i < 4; i++) cuerpo[en + i] = (unsigned char)(((uint32_t)v >> (8 * i)) & 0xFF);
    };
    if (!cabe(2)) return FALSO;
    const uint16_t num_puntos = u16(0);
    p = 2;
    size_t en_pos = 0, en_usos = 0;
    if (num_puntos != 0) {
        if (!cabe(4)) return FALSO;
        // A header with the marker carries the marker and one double per point before the stress
        // position: 4 + 8 * 3 = 28 bytes to pass for three points.
        if (i32(p) == 0x7FFFFFFF) {
            p += 4 + 8 * (size_t)num_puntos;
            if (!cabe(4)) return FALSO;
        }
        en_pos = p;
        p += 4;
        if (!cabe(4)) return FALSO;
        if (u16(p) != 1) {
            fr_aserto("esfuerzos_en_General == 1", MODULO_FUENTE, __LINE__);
            return FALSO;
        }
        en_usos = p + 2;
        const uint16_t usos = u16(en_usos);
        // The first time the header still holds the number of storeys of the group. That call
        // changes it to 1, and this is what later calls must find.
        if (primer_uso ? usos != num_plantas_grupo : usos != 1) {
            fr_aserto(primer_uso ? "num_usos_elemento == num_plantas_grupo" : "num_usos_elemento == 1", MODULO_FUENTE,
                      __LINE__);
            return FALSO;
        }
        p += 4;
    }
    // Kind, fictitious flag and twelve coordinates, 98 bytes. The flag is taken to be there, as in
    // bodies of version 103 or later.
    if (!cabe(2 + 12 * 8)) return FALSO;
    const char tipo = (char)cuerpo[p];
    if (tipo != 'G' && tipo != 'R' && tipo != 'L') {
        fr_aserto("tipo == 'G' || tipo == 'R' || tipo == 'L'", MODULO_FUENTE, __LINE__);
        return FALSO;
    }
    // zorg is the third coordinate and zext the ninth, so they lie 18 and 66 bytes after the kind.
    const size_t en_zorg = p + 2 + 2 * 8, en_zext = p + 2 + 8 * 8;
    double zorg, zext;
    // Copied rather than read through a pointer, since the bytes may not be aligned for a double.
    memcpy(&zorg, cuerpo + en_zorg, 8);
    memcpy(&zext, cuerpo + en_zext, 8);
    // The test also turns away a level that is not a number. It is the last check: up to here
    // nothing has been written, so a refused body stays as it was.
    if (!(zorg > -1000. && zorg < 1000.) || zext != zorg) {
        fr_aserto(zext != zorg ? "zext == zorg" : "zorg > -1000. && zorg < 1000.", MODULO_FUENTE, __LINE__);
        return FALSO;
    }
    if (num_puntos != 0) {
        // Each storey after the first takes the next run of stresses: three points with five
        // values move the position on by 15. These are the runs that fr_graba_cabecera_elem
        // reserved by multiplying by the number of uses.
        if (!primer_uso) pon_i32(en_pos, i32(en_pos) + 5 * (int32_t)num_puntos);
        cuerpo[en_usos] = 1, cuerpo[en_usos + 1] = 0;
    }
    // dz is added to the level left by the previous call, so it is the rise from one storey to the
    // next and not from the first.
    zorg += dz;
    memcpy(cuerpo + en_zorg, &zorg, 8);
    memcpy(cuerpo + en_zext, &zorg, 8);
    return CIERTO;
}
