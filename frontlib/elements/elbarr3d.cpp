// elbarr3d.cpp - space bar: transformation, pieces, condensed stiffness and
// equivalent nodal loads.
#define MODULO_FUENTE "elbarr3d (ELEMENTS)"

#include "elbarr3d.h"

#include <cmath>
#include <cstdlib>

#include "elemaser.h"
#include "vcelosia.h"
#include "vflexion.h"

#define MAX_TRAMOS 49

// The array holds pointers to pieces, not the pieces themselves, so the caller gets the stored
// piece and not a copy. The const of the array does not reach the piece.
static elbarr3d_tramo_t *tramo_de(const array_t *tramos, uint32_t i)
{
    return (elbarr3d_tramo_t *)arr_GetPuntero(tramos, i);
}

// E: the rigid-offset block of the node whose values start at r.
static void bloque_excentricidad(vmatr_matriz_t *m, uint16_t r, const double e[3])
{
    // The terms below are written, not added, so the block must still be an identity when it comes
    // here. Only the three translation diagonals are checked.
    for (uint16_t k = 0; k < 3; k++)
        ELEM_ASERTO(fabs(vmatr_get_coef_matriz(m, (uint16_t)(r + k), (uint16_t)(r + k)) - 1.) < 1e-5);
    // These six terms are the cross product rotation x e: the end of the offset moves by u + th x
    // e. With e = (0, 0, 0.5) and a rotation of 0.01 about y, the x displacement grows by 0.5 *
    // 0.01 = 0.005. Rotations pass unchanged, since the offset is rigid.
    vmatr_set_coef_matriz(m, r, (uint16_t)(r + 4), e[2]);
    vmatr_set_coef_matriz(m, r, (uint16_t)(r + 5), -e[1]);
    vmatr_set_coef_matriz(m, (uint16_t)(r + 1), (uint16_t)(r + 3), -e[2]);
    vmatr_set_coef_matriz(m, (uint16_t)(r + 1), (uint16_t)(r + 5), e[0]);
    vmatr_set_coef_matriz(m, (uint16_t)(r + 2), (uint16_t)(r + 3), e[1]);
    vmatr_set_coef_matriz(m, (uint16_t)(r + 2), (uint16_t)(r + 4), -e[0]);
}

// Repeats R on the diagonal four times, for the translations and rotations of both nodes. R is
// stored by rows and its rows are the new axes, so the result takes values from the old axes to
// the new ones. The caller frees it.
static vmatr_matriz_t *bloques_rotacion(const double R[9])
{
    vmatr_matriz_t *m = vmatr_crea_matriz(12, 12);
    for (uint16_t b = 0; b < 12; b += 3)
        for (uint16_t i = 0; i < 3; i++)
            for (uint16_t j = 0; j < 3; j++) vmatr_set_coef_matriz(m, (uint16_t)(b + i), (uint16_t)(b + j), R[3 * i + j]);
    return m;
}

// m = m . f, m replaced.
static void multiplica_derecha(vmatr_matriz_t **m, const vmatr_matriz_t *f)
{
    // The product goes into a new matrix before the old one is released, because the old one is a
    // factor. Pointers to the previous *m are dead after this call.
    vmatr_matriz_t *p = vmatr_producto_matrices(*m, f);
    vmatr_libera_matriz(*m);
    *m = p;
}

// The comparison is strict and on absolute values: an offset of -0.2 counts, one exactly equal to
// the threshold does not.
static BOOL alguno_mayor(const double *v, int n, double umbral)
{
    for (int i = 0; i < n; i++)
        if (fabs(v[i]) > umbral) return CIERTO;
    return FALSO;
}

// Builds T = R.E.D, so that local = T.global. Read from the right, D first shifts the node values
// by the plan offsets, E then applies the rigid offsets e_org and e_ext, still in global axes, and
// R turns the result to bar axes. The order matters, because offsets given in global axes cannot
// be applied after R. Factors whose offsets are all within 1e-6 are left out, as they would be
// identities. The caller frees T.
vmatr_matriz_t *elbarr3d_matriz_cambio(double a1, double a2, double a3, double a4, const double R[9],
                                       const double e_org[3], const double e_ext[3])
{
    vmatr_matriz_t *T = bloques_rotacion(R);
    if (alguno_mayor(e_org, 3, 1e-6) || alguno_mayor(e_ext, 3, 1e-6)) {
        vmatr_matriz_t *E = vmatr_crea_matriz_identidad(12);
        bloque_excentricidad(E, 0, e_org);
        bloque_excentricidad(E, 6, e_ext);
        multiplica_derecha(&T, E);
        vmatr_libera_matriz(E);
    }
    const double a[4] = {a1, a2, a3, a4};
    if (alguno_mayor(a, 4, 1e-6)) {
        vmatr_matriz_t *D = vmatr_crea_matriz_identidad(12);
        ELEM_ASERTO(fabs(vmatr_get_coef_matriz(D, 0, 0) - 1.) < 1e-5);
        // (a1, a2) is the plan offset at the origin and (a3, a4) the one at the extremity. Only
        // the rotation about z is coupled here: ux loses a2.thz and uy gains a1.thz. With a1 = 2
        // and thz = 0.01, uy grows by 0.02.
        vmatr_set_coef_matriz(D, 0, 5, -a2);
        vmatr_set_coef_matriz(D, 1, 5, a1);
        vmatr_set_coef_matriz(D, 6, 11, -a4);
        vmatr_set_coef_matriz(D, 7, 11, a3);
        multiplica_derecha(&T, D);
        vmatr_libera_matriz(D);
    }
    return T;
}

// ---- pieces

static double inercia_equivalente(double I1, double I2)
{
    // Equal values return early and are not checked for sign, so a property that is 0 at both ends
    // is accepted and gives 0.
    if (fabs(I1 - I2) < 1e-10) return I1;
    ELEM_ASERTO(I1 > 0.);
    ELEM_ASERTO(I2 > 0.);
    // The checks above report and let the run go on, so this test keeps non-positive values away
    // from the roots and falls back to the origin value.
    if (!(I1 > 0.) || !(I2 > 0.)) return I1;
    // The result is the mean along the piece of an inertia whose fourth root varies linearly, as
    // in a section that scales evenly. With I1 = 16 and I2 = 1, s = 4 and the sum is 16 + 1 + 4 +
    // 8 + 2 = 31, which gives 6.2 and not the plain average 8.5.
    const double s = sqrt(I1 * I2);
    return (I1 + I2 + s + sqrt(I1 * s) + sqrt(I2 * s)) / 5.;
}

// The same idea for areas, with the square root varying linearly: A1 = 4 and A2 = 1 give (4 + 1 +
// 2) / 3 = 2.33. It also serves the shear areas, which may be 0 at both ends because equal values
// return before the checks.
static double area_equivalente(double A1, double A2)
{
    if (fabs(A1 - A2) < 1e-8) return A1;
    ELEM_ASERTO(A1 > 0.);
    ELEM_ASERTO(A2 > 0.);
    if (!(A1 > 0.) || !(A2 > 0.)) return A1;
    return (A1 + A2 + sqrt(A1 * A2)) / 3.;
}

static void normaliza(double v[3])
{
    const double n = sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    ELEM_ASERTO(n > 0.);
    // A zero vector is reported and left as it is, which avoids the division by zero.
    if (n > 0.)
        for (int k = 0; k < 3; k++) v[k] /= n;
}

// Turns the per-piece arrays, each with num_tramos entries, into a chain of prismatic pieces with
// mean properties, own axes and places in the condensed system. The dly and dlz values are the
// offsets of the piece's ends from the bar axis, in bar axes. The returned array owns its pieces
// and is released with elbarr3d_libera_tramos.
array_t *elbarr3d_crea_tramos(uint16_t num_tramos, const double *L_global, const double *dly1, const double *dly2,
                              const double *dlz1, const double *dlz2, const double *A1, const double *A2,
                              const double *Iy1, const double *Iy2, const double *Iz1, const double *Iz2,
                              const double *J1, const double *J2, const double *Acy1, const double *Acy2,
                              const double *Acz1, const double *Acz2, double factEmpOrgY, double factEmpExtY,
                              double factEmpOrgZ, double factEmpExtZ)
{
    ELEM_ASERTO(num_tramos > 0);
    const double *entradas[] = {L_global, dly1, dly2, dlz1, dlz2, A1, A2, Iy1, Iy2, Iz1, Iz2, J1, J2, Acy1, Acy2, Acz1, Acz2};
    for (const double *e : entradas) ELEM_ASERTO_TEXTO(e != NULL, "(L_global) != NULL");
    array_t *tramos = arr_Crear(0, elem_PUNTERO, 0);
    double x = 0.;
    for (uint16_t i = 0; i < num_tramos; i++) {
        elbarr3d_tramo_t *t = (elbarr3d_tramo_t *)calloc(1, sizeof(elbarr3d_tramo_t));
        // x1 and x2 are measured along the bar axis. They differ from longitud, the true length of
        // the piece, when the piece is inclined.
        t->x1 = x;
        t->x2 = x + L_global[i];
        x = t->x2;
        const double L = t->x2 - t->x1;
        ELEM_ASERTO(A1[i] >= Acy1[i]);
        ELEM_ASERTO(A1[i] >= Acz1[i]);
        ELEM_ASERTO(A2[i] >= Acy2[i]);
        ELEM_ASERTO(A2[i] >= Acz2[i]);
        ELEM_ASERTO(L > 1e-5);
        t->A = area_equivalente(A1[i], A2[i]);
        t->Acy = area_equivalente(Acy1[i], Acy2[i]);
        t->Acz = area_equivalente(Acz1[i], Acz2[i]);
        t->Iy = inercia_equivalente(Iy1[i], Iy2[i]);
        t->Iz = inercia_equivalente(Iz1[i], Iz2[i]);
        t->J = inercia_equivalente(J1[i], J2[i]);
        // The end factors given by the caller belong to the bar's two ends, so they go to the
        // origin of the first piece and the extremity of the last. Inner joints get 1, and a
        // single piece takes both.
        t->factEmpOrgY = i == 0 ? factEmpOrgY : 1.;
        t->factEmpOrgZ = i == 0 ? factEmpOrgZ : 1.;
        t->factEmpExtY = i == num_tramos - 1 ? factEmpExtY : 1.;
        t->factEmpExtZ = i == num_tramos - 1 ? factEmpExtZ : 1.;
        const double dy = dly2[i] - dly1[i], dz = dlz2[i] - dlz1[i];
        const BOOL desplazado = fabs(dly1[i]) >= 1e-6 || fabs(dlz1[i]) >= 1e-6 || fabs(dly2[i]) >= 1e-6 ||
                                fabs(dlz2[i]) >= 1e-6;
        // v is u's plan projection turned a quarter, so it is perpendicular to u (-L.dy + dy.L =
        // 0) and stays in the bar's x-y plane; w = u x v closes the right-handed set. With L = 4,
        // dy = 3, dz = 0 the length is 5, u = (0.8, 0.6, 0), v = (-0.6, 0.8, 0) and w = (0, 0, 1).
        double u[3] = {L, dy, dz}, v[3] = {-dy, L, 0.}, w[3];
        if (fabs(dy) >= 1e-6 || fabs(dz) >= 1e-6) {
            t->inclinado = 1;
            w[0] = u[1] * v[2] - u[2] * v[1];
            w[1] = u[2] * v[0] - u[0] * v[2];
            w[2] = u[0] * v[1] - u[1] * v[0];
            // The length has to be taken before u is normalized, and w is formed from the raw u
            // and v.
            t->longitud = sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
            normaliza(u);
            normaliza(v);
            normaliza(w);
        } else {
            t->longitud = L;
            u[0] = 1; u[1] = 0; u[2] = 0;
            v[0] = 0; v[1] = 1; v[2] = 0;
            w[0] = 0; w[1] = 0; w[2] = 1;
        }
        t->ux = u[0]; t->uy = u[1]; t->uz = u[2];
        t->vx = v[0]; t->vy = v[1]; t->vz = v[2];
        t->wx = w[0]; t->wy = w[1]; t->wz = w[2];
        if (desplazado) {
            t->con_mcambio = 1;
            // mcambio takes values at the nodes on the bar axis to the ends of the piece in the
            // piece's axes. The offsets are in bar axes, so they act first and the rotation is
            // multiplied on the left. Without it the stiffness and loads of a displaced piece
            // would miss their moments about the bar axis.
            t->mcambio = vmatr_crea_matriz_identidad(12);
            const double e1[3] = {0., dly1[i], dlz1[i]}, e2[3] = {0., dly2[i], dlz2[i]};
            if (alguno_mayor(e1, 3, 1e-6) || alguno_mayor(e2, 3, 1e-6)) {
                bloque_excentricidad(t->mcambio, 0, e1);
                bloque_excentricidad(t->mcambio, 6, e2);
            }
            if (fabs(dy) > 1e-6 || fabs(dz) > 1e-6) {
                const double R[9] = {u[0], u[1], u[2], v[0], v[1], v[2], w[0], w[1], w[2]};
                vmatr_matriz_t *Rb = bloques_rotacion(R);
                vmatr_matriz_t *p = vmatr_producto_matrices(Rb, t->mcambio);
                vmatr_libera_matriz(t->mcambio);
                vmatr_libera_matriz(Rb);
                t->mcambio = p;
            }
        }
        // Inner nodes are condensed out and the bar's two ends are kept. A position counts within
        // the set its node belongs to: Kee and Fe for inner nodes, Krr and Fr for the ends. With
        // three pieces, the positions (node 1, node 2) are (0 kept, 0 inner), (0 inner, 6 inner)
        // and (6 inner, 6 kept).
        t->eliminar_nudo1 = i != 0;
        t->pos_nudo1 = (uint16_t)(i != 0 ? 6 * (i - 1) : 0);
        t->eliminar_nudo2 = i != num_tramos - 1;
        t->pos_nudo2 = (uint16_t)(i != num_tramos - 1 ? 6 * i : 6);
        arr_AnyadirPuntero(tramos, t);
    }
    return tramos;
}

elbarr3d_tramo_t *elbarr3d_copia_tramo(const elbarr3d_tramo_t *tramo)
{
    ELEM_ASERTO_PUNTERO(tramo);
    elbarr3d_tramo_t *c = (elbarr3d_tramo_t *)malloc(sizeof(elbarr3d_tramo_t));
    *c = *tramo;
    // The structure assignment copied the pointer too; the copy needs its own matrix, or releasing
    // both pieces would free the same one twice.
    c->mcambio = tramo->con_mcambio && tramo->mcambio != NULL ? vmatr_copia_matriz(tramo->mcambio) : NULL;
    return c;
}

// The piece owns mcambio, so both go together. NULL is accepted.
void elbarr3d_libera_tramo(elbarr3d_tramo_t *tramo)
{
    if (tramo == NULL) return;
    if (tramo->mcambio != NULL) vmatr_libera_matriz(tramo->mcambio);
    free(tramo);
}

static void *copia_cb(void *t) { return elbarr3d_copia_tramo((const elbarr3d_tramo_t *)t); }
static void libera_cb(void *t) { elbarr3d_libera_tramo((elbarr3d_tramo_t *)t); }

// A deep copy: each piece is duplicated with its matrix, so both arrays are released separately.
array_t *elbarr3d_copia_tramos(const array_t *tramos) { return tramos != NULL ? arr_CopiarPunteros(tramos, copia_cb) : NULL; }

void elbarr3d_libera_tramos(array_t *tramos)
{
    if (tramos != NULL) arr_DestruirPunteros(tramos, libera_cb);
}

// ---- stiffness

// Packed 12 x 12 of one piece in bar axes.
static vmatr_msim_t *rigidez_tramo(double E, double G, const elbarr3d_tramo_t *t)
{
    // Axial, bending and torsion fill disjoint sets of degrees of freedom, so in its own axes the
    // piece has no coupling between them; coupling appears only through mcambio.
    vmatr_msim_t *K = vmatr_crea_msim(12);
    const double l = t->longitud;
    vcel_matriz_rigidez(E, t->A, l, 0, 6, K);
    // Bending in x-y pairs Iz with the shear area Acy and the Z end factors; x-z pairs Iy with Acz
    // and the Y factors. The load functions use the same pairing and must change together with
    // this one, or the end forces would not match the stiffness.
    vflex_matriz_rigidez(0, t->factEmpOrgZ, t->factEmpExtZ, E, t->Iz, G, t->Acy, l, 1, 5, 7, 11, K);
    vflex_matriz_rigidez(1, t->factEmpOrgY, t->factEmpExtY, E, t->Iy, G, t->Acz, l, 2, 4, 8, 10, K);
    // Torsion has the same form as the axial bar, with G.J in place of E.A, so the same routine
    // serves on the twists 3 and 9.
    vcel_matriz_rigidez(G, t->J, l, 3, 9, K);
    if (t->con_mcambio && t->mcambio != NULL) {
        // The congruent product with mcambio brings the piece to the bar's nodes and axes, where
        // the pieces can be added to one another.
        vmatr_msim_t *Kb = vmatr_producto_congruente_msim(K, t->mcambio, CIERTO);
        vmatr_libera_msim(K);
        K = Kb;
    }
    return K;
}

// Passes ownership of m to the caller, or frees it when the caller did not ask for it. A NULL m is
// handed on as NULL.
static void entrega(vmatr_matriz_t *m, vmatr_matriz_t **destino)
{
    if (destino != NULL)
        *destino = m;
    else if (m != NULL)
        vmatr_libera_matriz(m);
}

// Assembles the pieces into kept (r) and inner (e) degrees of freedom and prepares the products
// that condense the inner ones. Outputs are optional and those delivered belong to the caller. A
// single piece has no inner nodes, so only K_rr is delivered and the others stay NULL, which
// elbarr3d_rigidez_global and the load functions read as nothing to condense.
void elbarr3d_rigidez(double E, double G, const array_t *tramos, vmatr_msim_t **K_rr, vmatr_matriz_t **K_ee,
                      vmatr_matriz_t **K_re, vmatr_matriz_t **K_er, vmatr_matriz_t **K_ee_inv,
                      vmatr_matriz_t **Kre_x_Kee_inversa)
{
    ELEM_ASERTO_PUNTERO(tramos);
    if (K_ee != NULL) *K_ee = NULL;
    if (K_re != NULL) *K_re = NULL;
    if (K_er != NULL) *K_er = NULL;
    if (K_ee_inv != NULL) *K_ee_inv = NULL;
    if (Kre_x_Kee_inversa != NULL) *Kre_x_Kee_inversa = NULL;
    if (tramos == NULL) return;
    const uint32_t n = arr_GetNumElementos(tramos);
    if (n == 1) {
        vmatr_msim_t *K = rigidez_tramo(E, G, tramo_de(tramos, 0));
        if (K_rr != NULL)
            *K_rr = K;
        else
            vmatr_libera_msim(K);
        return;
    }
    ELEM_ASERTO(1 < n && n < 50);
    if (n < 2 || n >= 50) return;
    // There are n - 1 inner nodes with six values each: three pieces give 12, and the largest
    // accepted n, 49, gives 288.
    const uint16_t f = (uint16_t)(6 * (n - 1));
    vmatr_msim_t *Krr = vmatr_crea_msim(12);
    vmatr_matriz_t *Kre = vmatr_crea_matriz(12, f), *Kee = vmatr_crea_matriz(f, f);
    for (uint32_t i = 0; i < n; i++) {
        const elbarr3d_tramo_t *t = tramo_de(tramos, i);
        vmatr_msim_t *Kp = rigidez_tramo(E, G, t);
        vmatr_matriz_t *P = vmatr_msim_a_matriz(Kp);
        vmatr_libera_msim(Kp);
        const uint16_t p1 = t->pos_nudo1, p2 = t->pos_nudo2;
        if (!t->eliminar_nudo1) {
            ELEM_ASERTO(t->eliminar_nudo2);
            // The kept end of a bar receives stiffness from one piece only, so its block is set
            // and not added. Krr is packed, hence b starts at a. The block between the two ends
            // stays zero, because with two or more pieces none joins both.
            for (uint16_t a = 0; a < 6; a++)
                for (uint16_t b = a; b < 6; b++)
                    vmatr_set_coef_msim(Krr, (uint16_t)(p1 + a), (uint16_t)(p1 + b), vmatr_get_coef_matriz(P, a, b));
            vmatr_suma_bloque(Kee, p2, p2, P, 6, 6, 6, 6);
            // Kre has the kept ends as rows and the inner nodes as columns, so the first piece
            // gives its upper right block and the last one its lower left.
            vmatr_suma_bloque(Kre, p1, p2, P, 0, 6, 6, 6);
        } else if (!t->eliminar_nudo2) {
            for (uint16_t a = 0; a < 6; a++)
                for (uint16_t b = a; b < 6; b++)
                    vmatr_set_coef_msim(Krr, (uint16_t)(p2 + a), (uint16_t)(p2 + b),
                                        vmatr_get_coef_matriz(P, (uint16_t)(6 + a), (uint16_t)(6 + b)));
            vmatr_suma_bloque(Kee, p1, p1, P, 0, 0, 6, 6);
            vmatr_suma_bloque(Kre, p2, p1, P, 6, 0, 6, 6);
        } else {
            // A middle piece touches inner nodes only. Kee is a full matrix, so both off-diagonal
            // blocks must be added. With two pieces this branch is never taken and Kee is the 6 x
            // 6 sum at their common joint.
            vmatr_suma_bloque(Kee, p1, p1, P, 0, 0, 6, 6);
            vmatr_suma_bloque(Kee, p1, p2, P, 0, 6, 6, 6);
            vmatr_suma_bloque(Kee, p2, p1, P, 6, 0, 6, 6);
            vmatr_suma_bloque(Kee, p2, p2, P, 6, 6, 6, 6);
        }
        vmatr_libera_matriz(P);
    }
    vmatr_matriz_t *Ker = vmatr_traspuesta_matriz(Kre);
    // When no inverse is obtained, K_ee_inv and Kre_x_Kee_inversa are delivered as NULL.
    vmatr_matriz_t *Kinv = vmatr_inversa_matriz(Kee);
    vmatr_matriz_t *KxK = Kinv != NULL ? vmatr_producto_matrices(Kre, Kinv) : NULL;
    if (K_rr != NULL)
        *K_rr = Krr;
    else
        vmatr_libera_msim(Krr);
    entrega(Kee, K_ee);
    entrega(Kre, K_re);
    entrega(Ker, K_er);
    entrega(Kinv, K_ee_inv);
    entrega(KxK, Kre_x_Kee_inversa);
}

// Condenses the inner nodes, adds the extra springs and returns T'.K.T in global axes, as a new
// matrix that the caller frees. K_rr is copied first and stays unchanged, so it can be used again
// with other springs or another T.
vmatr_msim_t *elbarr3d_rigidez_global(const vmatr_msim_t *K_rr, const vmatr_matriz_t *K_er,
                                      const vmatr_matriz_t *Kre_x_Kee_inversa, double K_adicional_despx_local_base,
                                      double K_adicional_giroy_local_base, double K_adicional_giroz_local_base,
                                      uint16_t torsion_libre, const vmatr_matriz_t *T)
{
    ELEM_ASERTO_PUNTERO(K_rr);
    ELEM_ASERTO_PUNTERO(T);
    if (K_rr == NULL || T == NULL) return NULL;
    vmatr_msim_t *Kc = vmatr_copia_msim(K_rr);
    BOOL comprobar = CIERTO;
    if (K_er != NULL && Kre_x_Kee_inversa != NULL) {
        vmatr_matriz_t *P = vmatr_producto_matrices(Kre_x_Kee_inversa, K_er);
        // This is K_rr - K_re.K_ee^-1.K_er. The product is a full matrix but symmetric in theory,
        // so adding its upper half to the packed matrix is enough.
        for (uint16_t i = 0; i < 12; i++)
            for (uint16_t j = i; j < 12; j++) vmatr_suma_coef_msim(Kc, i, j, -vmatr_get_coef_matriz(P, i, j));
        vmatr_libera_matriz(P);
        comprobar = FALSO;
    }
    if (torsion_libre == 1) {
        // Only the diagonal grows, so the bar keeps some stiffness against turning as a whole
        // about its axis. For one straight piece with k = G.J/L, the block (k, -k; -k, k) has
        // determinant 0, while (1.1k, -k; -k, 1.1k) has 0.21 k^2.
        vmatr_multiplica_coef_msim(Kc, 3, 3, 1.1);
        vmatr_multiplica_coef_msim(Kc, 9, 9, 1.1);
    }
    ELEM_ASERTO(K_adicional_despx_local_base >= 0.);
    ELEM_ASERTO(K_adicional_giroy_local_base >= 0.);
    ELEM_ASERTO(K_adicional_giroz_local_base >= 0.);
    // The springs act at the origin node in bar axes, on the axial displacement and the rotations
    // about y and z. They must be added before the change to global axes below.
    vmatr_suma_coef_msim(Kc, 0, 0, K_adicional_despx_local_base);
    vmatr_suma_coef_msim(Kc, 4, 4, K_adicional_giroy_local_base);
    vmatr_suma_coef_msim(Kc, 5, 5, K_adicional_giroz_local_base);
    vmatr_msim_t *K = vmatr_producto_congruente_msim(Kc, T, comprobar);
    vmatr_libera_msim(Kc);
    return K;
}

// ---- loads

typedef struct cargas_t {
    // Fr holds the 12 forces at the bar's ends and Fe those of the inner nodes, in bar axes; Fe is
    // NULL for a single piece. inicia_cargas creates them and termina_cargas frees them.
    vmatr_matriz_t *Fr, *Fe;
} cargas_t;

static cargas_t inicia_cargas(const array_t *tramos)
{
    cargas_t c;
    const uint32_t n = arr_GetNumElementos(tramos);
    c.Fr = vmatr_crea_matriz(12, 1);
    c.Fe = n > 1 ? vmatr_crea_matriz((uint16_t)(6 * (n - 1)), 1) : NULL;
    return c;
}

// Adds a piece's 12 end forces (piece axes) to Fr / Fe.
static void suma_tramo(cargas_t *c, const elbarr3d_tramo_t *t, const double f[12])
{
    double g[12];
    // Forces go back with the transpose of the matrix that carries displacements, hence the index
    // order (k, i). For a piece parallel to the axis and offset 0.5 in z, an axial end force of 10
    // adds 0.5 * 10 = 5 to the moment about y.
    if (t->con_mcambio && t->mcambio != NULL) {
        for (uint16_t i = 0; i < 12; i++) {
            g[i] = 0.;
            for (uint16_t k = 0; k < 12; k++) g[i] += vmatr_get_coef_matriz(t->mcambio, k, i) * f[k];
        }
    } else {
        for (int i = 0; i < 12; i++) g[i] = f[i];
    }
    // The flags and positions are those used to assemble the stiffness, so the rows of Fe match
    // the columns of Kre_x_Kee_inversa.
    for (uint16_t k = 0; k < 6; k++) {
        if (t->eliminar_nudo1)
            vmatr_suma_coef_matriz(c->Fe, (uint16_t)(t->pos_nudo1 + k), 0, g[k]);
        else
            vmatr_suma_coef_matriz(c->Fr, (uint16_t)(t->pos_nudo1 + k), 0, g[k]);
        if (t->eliminar_nudo2)
            vmatr_suma_coef_matriz(c->Fe, (uint16_t)(t->pos_nudo2 + k), 0, g[6 + k]);
        else
            vmatr_suma_coef_matriz(c->Fr, (uint16_t)(t->pos_nudo2 + k), 0, g[6 + k]);
    }
}

// Closes a load case: condenses the inner forces, turns the result to global axes and frees the
// matrices in c, which cannot be used afterwards. F accumulates over calls, while Fz_org and
// Fz_ext are overwritten with the vertical end forces of this load alone.
static void termina_cargas(cargas_t *c, const vmatr_matriz_t *Kre_x_Kee_inversa, const vmatr_matriz_t *T,
                           double *Fz_org, double *Fz_ext, double *F)
{
    if (c->Fe != NULL) {
        ELEM_ASERTO_PUNTERO(Kre_x_Kee_inversa);
        if (Kre_x_Kee_inversa != NULL) {
            // Fr - K_re.K_ee^-1.Fe is the load side of the condensation in
            // elbarr3d_rigidez_global. The matrix must come from the same pieces as the load, and
            // for a single piece it must be NULL.
            vmatr_matriz_t *p = vmatr_producto_matrices(Kre_x_Kee_inversa, c->Fe);
            vmatr_suma_matrices(c->Fr, p, -1.);
            vmatr_libera_matriz(p);
        }
    } else {
        ELEM_ASERTO(Kre_x_Kee_inversa == NULL);
    }
    vmatr_matriz_t *Fg = vmatr_producto_traspuesta(T, c->Fr);
    if (F != NULL)
        for (uint16_t k = 0; k < 12; k++) F[k] += vmatr_get_coef_matriz(Fg, k, 0);
    if (Fz_org != NULL) *Fz_org = vmatr_get_coef_matriz(Fg, 2, 0);
    if (Fz_ext != NULL) *Fz_ext = vmatr_get_coef_matriz(Fg, 8, 0);
    vmatr_libera_matriz(Fg);
    vmatr_libera_matriz(c->Fr);
    if (c->Fe != NULL) vmatr_libera_matriz(c->Fe);
}

static void rota(const double R[9], double v[3])
{
    // Each result needs all three old components, so they are computed before v is overwritten.
    const double r[3] = {R[0] * v[0] + R[1] * v[1] + R[2] * v[2], R[3] * v[0] + R[4] * v[1] + R[5] * v[2],
                         R[6] * v[0] + R[7] * v[1] + R[8] * v[2]};
    v[0] = r[0];
    v[1] = r[1];
    v[2] = r[2];
}

// First of two steps for the load axes: 0 is global and is turned to bar axes here, 1 is already
// in bar axes, and 2 is in the axes of each piece and passes untouched. v2 is optional.
static void a_ejes_barra(uint16_t ejes, const double R[9], double *v1, double *v2)
{
    if (ejes == 0) {
        rota(R, v1);
        if (v2 != NULL) rota(R, v2);
    } else if (ejes != 1 && ejes != 2) {
        ELEM_ERROR_INTERNO("ejes de carga desconocidos");
    }
}

static void a_ejes_tramo(uint16_t ejes, const elbarr3d_tramo_t *t, double *v1, double *v2)
{
    // In a piece that is not inclined the axes coincide with the bar's, so nothing has to be
    // turned.
    if (!t->inclinado) return;
    // Codes 0 and 1 both arrive in bar axes, since a_ejes_barra has already dealt with 0; it must
    // therefore run first, once per load.
    if (ejes == 0 || ejes == 1) {
        const double R[9] = {t->ux, t->uy, t->uz, t->vx, t->vy, t->vz, t->wx, t->wy, t->wz};
        rota(R, v1);
        if (v2 != NULL) rota(R, v2);
    } else if (ejes != 2) {
        ELEM_ERROR_INTERNO("ejes de carga desconocidos");
    }
}

// Adds to f, because a point load puts a force and a moment in the same plane one after the other.
static void pon_flexion(double f[12], int plano, double Fi, double Mi, double Fd, double Md)
{
    if (plano == 0) {   // x-y: shear y, moment z
        f[1] += Fi; f[5] += Mi; f[7] += Fd; f[11] += Md;
    } else {            // x-z: shear z, moment y
        f[2] += Fi; f[4] += Mi; f[8] += Fd; f[10] += Md;
    }
}

// The load is per unit of true length: an inclined piece takes q over longitud, not over its
// projection on the bar axis.
void elbarr3d_carga_uniforme(double qx, double qy, double qz, uint16_t ejes_carga, double E, double G,
                             const array_t *tramos, const vmatr_matriz_t *Kre_x_Kee_inversa, const double R[9],
                             const vmatr_matriz_t *T, double *Fz_org, double *Fz_ext, double *F)
{
    ELEM_ASERTO_PUNTERO(tramos);
    if (tramos == NULL || T == NULL) return;
    double q[3] = {qx, qy, qz};
    a_ejes_barra(ejes_carga, R, q, NULL);
    cargas_t c = inicia_cargas(tramos);
    for (uint32_t i = 0; i < arr_GetNumElementos(tramos); i++) {
        const elbarr3d_tramo_t *t = tramo_de(tramos, i);
        // Each piece starts from a fresh copy in bar axes, as the rotation to piece axes works in
        // place.
        double qt[3] = {q[0], q[1], q[2]};
        a_ejes_tramo(ejes_carga, t, qt, NULL);
        const double l = t->longitud;
        double f[12] = {0}, Fi, Mi, Fd, Md;
        // Fi and Fd are reused by the next calls, so they are stored in f before each new one.
        vcel_carga_uniforme(qt[0], l, &Fi, &Fd);
        f[0] += Fi;
        f[6] += Fd;
        vflex_carga_uniforme(0, qt[1], t->factEmpOrgZ, t->factEmpExtZ, 0., E, t->Iz, G, t->Acy, l, &Fi, &Mi, &Fd, &Md);
        pon_flexion(f, 0, Fi, Mi, Fd, Md);
        vflex_carga_uniforme(1, qt[2], t->factEmpOrgY, t->factEmpExtY, 0., E, t->Iy, G, t->Acz, l, &Fi, &Mi, &Fd, &Md);
        pon_flexion(f, 1, Fi, Mi, Fd, Md);
        suma_tramo(&c, t, f);
    }
    termina_cargas(&c, Kre_x_Kee_inversa, T, Fz_org, Fz_ext, F);
}

// Clears rounding residue, so that a distance such as -1e-9 does not trip the checks for
// non-negative values.
static double cero_si_pequenyo(double v) { return fabs(v) < 1e-7 ? 0. : v; }

void elbarr3d_carga_trapecial(double q1x, double q1y, double q1z, double l1, double q2x, double q2y, double q2z,
                              double l2, uint16_t ejes_carga, double E, double G, const array_t *tramos,
                              const vmatr_matriz_t *Kre_x_Kee_inversa, const double R[9], const vmatr_matriz_t *T,
                              double *Fz_org, double *Fz_ext, double *F)
{
    ELEM_ASERTO_PUNTERO(tramos);
    if (tramos == NULL || T == NULL) return;
    ELEM_ASERTO(l2 > l1);
    ELEM_ASERTO(l1 >= 0.);
    double q1[3] = {q1x, q1y, q1z}, q2[3] = {q2x, q2y, q2z};
    a_ejes_barra(ejes_carga, R, q1, q2);
    cargas_t c = inicia_cargas(tramos);
    double p = 0.;
    for (uint32_t i = 0; i < arr_GetNumElementos(tramos); i++) {
        const elbarr3d_tramo_t *t = tramo_de(tramos, i);
        const double l = t->longitud;
        double ini = p, fin = p + l;
        // p advances before the skip, so pieces without load still count in the positions of those
        // that follow. Positions run along the true lengths of the pieces.
        p = fin;
        if (!(fin > l1 && ini < l2)) continue;
        double a[3] = {q1[0], q1[1], q1[2]}, b[3] = {q2[0], q2[1], q2[2]};
        a_ejes_tramo(ejes_carga, t, a, b);
        double s[3];
        // Load change per unit of length. The guard covers l2 <= l1, which the check above reports
        // without stopping.
        for (int k = 0; k < 3; k++) s[k] = l2 > l1 ? (b[k] - a[k]) / (l2 - l1) : 0.;
        // Piece ends within 1e-7 of a load end are made to coincide with it, so that rounding does
        // not choose the wrong case below.
        if (fabs(ini - l1) < 1e-7) ini = l1;
        if (fabs(fin - l2) < 1e-7) fin = l2;
        double incr1, L1, incr2, L2;
        // L1 and L2 are the limits of the load within the piece, incr1 and incr2 the distances
        // from l1 to those limits. For a load from 0 at l1 = 1 to 8 at l2 = 5 on two pieces of 3,
        // the slope is 2. The first piece gets L1 = 1, L2 = 3 and loads 0 and 4; the second L1 =
        // 0, L2 = 2 and loads 4 and 8.
        if (l1 <= ini) { incr1 = ini - l1; L1 = 0.; } else { incr1 = 0.; L1 = l1 - ini; }
        if (l2 < fin) { incr2 = l2 - l1; L2 = l2 - ini; } else { incr2 = fin - l1; L2 = l; }
        incr1 = cero_si_pequenyo(incr1);
        incr2 = cero_si_pequenyo(incr2);
        L1 = cero_si_pequenyo(L1);
        L2 = cero_si_pequenyo(L2);
        ELEM_ASERTO(incr1 >= 0.);
        ELEM_ASERTO(incr2 >= 0.);
        ELEM_ASERTO(L2 > L1);
        double qa[3], qb[3];
        for (int k = 0; k < 3; k++) {
            qa[k] = a[k] + s[k] * incr1;
            qb[k] = a[k] + s[k] * incr2;
        }
        double f[12] = {0}, Fi, Mi, Fd, Md;
        vcel_carga_trapecial(qa[0], L1, qb[0], L2, E, t->A, l, &Fi, &Fd);
        f[0] += Fi;
        f[6] += Fd;
        vflex_carga_trapecial(0, qa[1], L1, qb[1], L2, t->factEmpOrgZ, t->factEmpExtZ, 0., E, t->Iz, G, t->Acy, l, &Fi,
                              &Mi, &Fd, &Md);
        pon_flexion(f, 0, Fi, Mi, Fd, Md);
        vflex_carga_trapecial(1, qa[2], L1, qb[2], L2, t->factEmpOrgY, t->factEmpExtY, 0., E, t->Iy, G, t->Acz, l, &Fi,
                              &Mi, &Fd, &Md);
        pon_flexion(f, 1, Fi, Mi, Fd, Md);
        suma_tramo(&c, t, f);
    }
    // p is the full length only after the loop, so the end of the load is checked here, with a
    // tolerance of 1e-5.
    ELEM_ASERTO(l2 < p + 1e-5);
    termina_cargas(&c, Kre_x_Kee_inversa, T, Fz_org, Fz_ext, F);
}

void elbarr3d_carga_puntual(double Px, double Py, double Pz, double Mx, double My, double Mz, double l,
                            uint16_t ejes_carga, double E, double G, const array_t *tramos,
                            const vmatr_matriz_t *Kre_x_Kee_inversa, const double R[9], const vmatr_matriz_t *T,
                            double *Fz_org, double *Fz_ext, double *F)
{
    ELEM_ASERTO_PUNTERO(tramos);
    if (tramos == NULL || T == NULL) return;
    double P[3] = {Px, Py, Pz}, M[3] = {Mx, My, Mz};
    a_ejes_barra(ejes_carga, R, P, M);
    cargas_t c = inicia_cargas(tramos);
    const uint32_t n = arr_GetNumElementos(tramos);
    double p = 0.;
    BOOL colocada = FALSO;
    for (uint32_t i = 0; i < n && !colocada; i++) {
        const elbarr3d_tramo_t *t = tramo_de(tramos, i);
        const double lt = t->longitud;
        // The interval is open at its start and closed at its end, so a load on a joint belongs to
        // the earlier piece and is counted once: with two pieces of 3, l = 3 falls in the first
        // with x = 3. The bar's ends are widened by 1e-5, which also lets l = 0 in, so x may lie
        // outside the piece by that much.
        const double ini = i == 0 ? p - 1e-5 : p, fin = i == n - 1 ? p + lt + 1e-5 : p + lt;
        if (l > ini && l <= fin) {
            colocada = CIERTO;
            const double x = l - p;
            double Pt[3] = {P[0], P[1], P[2]}, Mt[3] = {M[0], M[1], M[2]};
            a_ejes_tramo(ejes_carga, t, Pt, Mt);
            double f[12] = {0}, Fi, Mi, Fd, Md;
            vcel_carga_puntual(Pt[0], x, E, t->A, lt, &Fi, &Fd);
            f[0] += Fi;
            f[6] += Fd;
            vflex_carga_puntual(0, Pt[1], x, t->factEmpOrgZ, t->factEmpExtZ, 0., E, t->Iz, G, t->Acy, lt, &Fi, &Mi, &Fd, &Md);
            pon_flexion(f, 0, Fi, Mi, Fd, Md);
            vflex_carga_puntual(1, Pt[2], x, t->factEmpOrgY, t->factEmpExtY, 0., E, t->Iy, G, t->Acz, lt, &Fi, &Mi, &Fd, &Md);
            pon_flexion(f, 1, Fi, Mi, Fd, Md);
            // The moment about the piece's x axis is a torque, shared between the ends as an axial
            // force would be, with G.J as the stiffness. The moment about z bends in x-y and the
            // one about y in x-z.
            vcel_carga_puntual(Mt[0], x, G, t->J, lt, &Fi, &Fd);
            f[3] += Fi;
            f[9] += Fd;
            vflex_momento_puntual(0, Mt[2], x, t->factEmpOrgZ, t->factEmpExtZ, 0., E, t->Iz, G, t->Acy, lt, &Fi, &Mi, &Fd, &Md);
            pon_flexion(f, 0, Fi, Mi, Fd, Md);
            vflex_momento_puntual(1, Mt[1], x, t->factEmpOrgY, t->factEmpExtY, 0., E, t->Iy, G, t->Acz, lt, &Fi, &Mi, &Fd, &Md);
            pon_flexion(f, 1, Fi, Mi, Fd, Md);
            suma_tramo(&c, t, f);
        }
        p += lt;
    }
    // A position outside the bar is reported and leaves the forces at zero.
    ELEM_ASERTO_TEXTO(colocada, "carga puntual dentro de la barra");
    termina_cargas(&c, Kre_x_Kee_inversa, T, Fz_org, Fz_ext, F);
}

// Temperatures refer to the axes of each piece, so no load axes or R are needed. The same changes
// and depths apply to all pieces, while areas and inertias are their own. On inclined or offset
// pieces the bar still gets coupled end forces, through mcambio in suma_tramo.
void elbarr3d_carga_termica(double T_eje, double deltaT_y, double H_y, double deltaT_z, double H_z, double E,
                            double G, double coef_dilatacion, const array_t *tramos,
                            const vmatr_matriz_t *Kre_x_Kee_inversa, const vmatr_matriz_t *T, double *Fz_org,
                            double *Fz_ext, double *F)
{
    ELEM_ASERTO_PUNTERO(tramos);
    if (tramos == NULL || T == NULL) return;
    cargas_t c = inicia_cargas(tramos);
    for (uint32_t i = 0; i < arr_GetNumElementos(tramos); i++) {
        const elbarr3d_tramo_t *t = tramo_de(tramos, i);
        const double l = t->longitud;
        double f[12] = {0}, Fi, Mi, Fd, Md;
        // The same temperature is passed for both ends, so the axial change is uniform along the
        // piece.
        vcel_dilatacion_termica(T_eje, T_eje, E, t->A, l, coef_dilatacion, &Fi, &Fd);
        f[0] += Fi;
        f[6] += Fd;
        // The z gradient bends in x-z, with Iy, and the y gradient in x-y, with Iz. Nothing is put
        // in the torques f[3] and f[9].
        vflex_gradiente_termico(1, deltaT_z, coef_dilatacion, H_z, t->factEmpOrgY, t->factEmpExtY, 0., E, t->Iy, G,
                                t->Acz, l, &Fi, &Mi, &Fd, &Md);
        pon_flexion(f, 1, Fi, Mi, Fd, Md);
        vflex_gradiente_termico(0, deltaT_y, coef_dilatacion, H_y, t->factEmpOrgZ, t->factEmpExtZ, 0., E, t->Iz, G,
                                t->Acy, l, &Fi, &Mi, &Fd, &Md);
        pon_flexion(f, 0, Fi, Mi, Fd, Md);
        suma_tramo(&c, t, f);
    }
    termina_cargas(&c, Kre_x_Kee_inversa, T, Fz_org, Fz_ext, F);
}
