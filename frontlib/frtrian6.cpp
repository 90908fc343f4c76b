// frtrian6.cpp - the six-node shell triangle of the element files (see
// frtrian6.h).
#define MODULO_FUENTE "frtrian6 (FRONTLIB)"

#include "frtrian6.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "frbarr3d.h"
#include "frelems.h"
#include "frestric.h"
#include "plgruesa.h"
#include "tsplana.h"
#include "velkmatr.h"

// Packed index of a symmetric coefficient, upper triangle by columns. The order of i and j does
// not matter: (1, 2) and (2, 1) both give 2 * 3 / 2 + 1 = 4. The element's 36 variables need 36 *
// 37 / 2 = 666 places.
static size_t pos(uint16_t i, uint16_t j) { return i <= j ? (size_t)j * (j + 1) / 2 + i : (size_t)i * (i + 1) / 2 + j; }

// The point where the element really lies: the node plus its offset. Geometry, loads and stiffness
// use this point, not the bare node.
static void punto(const triang6_t *t, int i, double p[3])
{
    const fr_nudo_tri_t *n = &t->nudo[i];
    p[0] = n->x + n->dx, p[1] = n->y + n->dy, p[2] = n->z + n->dz;
}

static double escalar(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Leaves a zero vector as it is instead of dividing by zero, so a degenerate triangle goes on with
// a null normal.
static void unitario(double a[3])
{
    const double n = sqrt(escalar(a, a));
    if (n > 0.)
        for (int i = 0; i < 3; i++) a[i] /= n;
}

// Builds the right-handed local axes, e3 being the normal given by the order of the three
// vertices: reversing that order turns e3, and with it the sign of the normal loads. coord gets
// the six points in the (e1, e2) plane, with vertex 1 as origin.
void frtri6_ejes_locales(const triang6_t *t, double e[3][3], double coord[6][2])
{
    double P[6][3];
    for (int i = 0; i < 6; i++) punto(t, i, P[i]);
    const double a[3] = {P[1][0] - P[0][0], P[1][1] - P[0][1], P[1][2] - P[0][2]};
    const double b[3] = {P[2][0] - P[0][0], P[2][1] - P[0][1], P[2][2] - P[0][2]};
    double *e1 = e[0], *e2 = e[1], *e3 = e[2];
    e3[0] = a[1] * b[2] - a[2] * b[1], e3[1] = a[2] * b[0] - a[0] * b[2], e3[2] = a[0] * b[1] - a[1] * b[0];
    unitario(e3);
    // With a horizontal normal the division by e3[2] below is impossible, so e1 is taken along
    // global Z.
    if (fabs(e3[2]) < 1e-10) {   // vertical element
        e1[0] = 0., e1[1] = 0., e1[2] = 1.;
    } else {
        // e1 is the in-plane direction without Y component, and c gives it unit length. For e3 =
        // (.6, 0, .8): d = 1 + .36 / .64 = 1.5625, c = .8 and e1 = (.8, 0, -.6), which is
        // perpendicular to e3; e2 then comes out as (0, 1, 0).
        const double d = 1. + e3[0] * e3[0] / (e3[2] * e3[2]);
        FR_ASERTO(d > .000001);
        FR_ASERTO_TEXTO(fabs(e3[2]) > .000001, "fabs(matriz_giro[2][2]) > .000001");
        const double c = sqrt(1. / d);
        e1[0] = c, e1[1] = 0., e1[2] = -e3[0] * c / e3[2];
    }
    e2[0] = e3[1] * e1[2] - e3[2] * e1[1], e2[1] = e3[2] * e1[0] - e3[0] * e1[2], e2[2] = e3[0] * e1[1] - e3[1] * e1[0];
    unitario(e2);
    for (int i = 0; i < 6; i++) {
        const double r[3] = {P[i][0] - P[0][0], P[i][1] - P[0][1], P[i][2] - P[0][2]};
        coord[i][0] = escalar(e1, r);
        coord[i][1] = escalar(e2, r);
        // The vertices meet this by construction, so in practice it tests that the mid-side
        // points, offsets included, lie in the vertices' plane.
        FR_ASERTO_TEXTO(fabs(escalar(e3, r)) < .00000001, "fabs(y[2]) < .00000001");
    }
}

// R_i: the node's global values to the element's local ones there.
static void transformacion_nudo(const triang6_t *t, int i, const double e[3][3], double R[6][6])
{
    const fr_nudo_tri_t *n = &t->nudo[i];
    // Displacement of the offset point per unit of nodal rotation. Rotations about X and Y act
    // with the offset alone as lever arm, but the rotation about Z acts with the full coordinates:
    // the node's horizontal translations are those of a rigid floor measured at the global origin.
    // So ux there is ux + dz * ry - (y + dy) * rz.
    const double S[3][3] = {{0., n->dz, -(n->y + n->dy)}, {-n->dz, 0., n->x + n->dx}, {n->dy, -n->dx, 0.}};
    // Local rotations in the plate's order: minus the rotation about e2, then the rotation about
    // e1, and last the one about the normal. Stiffness and loads both depend on this order and
    // these signs.
    const double Lp[3][3] = {{-e[1][0], -e[1][1], -e[1][2]}, {e[0][0], e[0][1], e[0][2]}, {e[2][0], e[2][1], e[2][2]}};
    memset(R, 0, 36 * sizeof(double));
    for (int r = 0; r < 3; r++)
        for (int c = 0; c < 3; c++) {
            R[r][c] = e[r][c];
            double ls = 0.;
            for (int k = 0; k < 3; k++) ls += e[r][k] * S[k][c];
            R[r][3 + c] = ls;
            R[3 + r][3 + c] = Lp[r][c];
        }
}

// Comes out positive for a proper triangle whatever the vertex order, because e3 follows that
// order and coord is measured in axes built from it.
static double area(const double coord[6][2])
{
    return 0.5 * ((coord[1][0] - coord[0][0]) * (coord[2][1] - coord[0][1]) -
                  (coord[2][0] - coord[0][0]) * (coord[1][1] - coord[0][1]));
}

// Takes the first n points: 3 for the vertices alone, 6 for the whole element. The caller owns the
// matrix and must release it.
static vmatr_matriz_t *coordenadas(const double coord[6][2], int n)
{
    vmatr_matriz_t *c = vmatr_crea_matriz((uint16_t)n, 2);
    for (int i = 0; i < n; i++) {
        vmatr_set_coef_matriz(c, (uint16_t)i, 0, coord[i][0]);
        vmatr_set_coef_matriz(c, (uint16_t)i, 1, coord[i][1]);
    }
    return c;
}

// Each mid-side node lies on the line of its two vertices.
static void comprueba_nudos_medios(const triang6_t *t)
{
    // Two end vertices and the mid-side node between them, for each side.
    static const int lados[3][3] = {{0, 1, 3}, {1, 2, 4}, {2, 0, 5}};
    for (const auto &l : lados) {
        double p1[3], p2[3], p3[3];
        punto(t, l[0], p1), punto(t, l[1], p2), punto(t, l[2], p3);
        double f;
        // f is the node's position along the side, measured on the first axis where the side is
        // long enough to divide by. The three checks below then compare all coordinates with that
        // point. Only alignment is tested: ends at x = 0 and x = 4 with the node at x = 1 give f =
        // .25 and pass.
        if (fabs(p2[0] - p1[0]) > 0.00001) f = (p3[0] - p1[0]) / (p2[0] - p1[0]);
        else if (fabs(p2[1] - p1[1]) > 0.00001) f = (p3[1] - p1[1]) / (p2[1] - p1[1]);
        else {
            FR_ASERTO_TEXTO(fabs(p2[2] - p1[2]) > .000001, "fabs(z2 - z1) > .000001");
            // The check above need not stop the run, so a side of no length still has to avoid the
            // division.
            f = fabs(p2[2] - p1[2]) > 0. ? (p3[2] - p1[2]) / (p2[2] - p1[2]) : 0.;
        }
        FR_ASERTO_TEXTO(fabs(p3[0] - p1[0] - f * (p2[0] - p1[0])) < .00001, "fabs(x3 - x1 - f * (x2 - x1)) < .00001");
        FR_ASERTO_TEXTO(fabs(p3[1] - p1[1] - f * (p2[1] - p1[1])) < .00001, "fabs(y3 - y1 - f * (y2 - y1)) < .00001");
        FR_ASERTO_TEXTO(fabs(p3[2] - p1[2] - f * (p2[2] - p1[2])) < .00001, "fabs(z3 - z1 - f * (z2 - z1)) < .00001");
    }
}

// The plate's transverse shear: the field tied along the sides, unless
// NO_TCCL asks for the plain displacement field.
static BOOL cortante_atado(void) { return getenv("NO_TCCL") == NULL; }

// Transverse shears at (a, b) from the nodes' local plate values. It must use the same modulus,
// thickness and shear formulation as the stiffness matrix, or the shears would not belong to the
// solved displacements.
void frtri6_cortantes(const triang6_t *t, const double coord[6][2], const double placa[6][3], double a, double b,
                      double Q[2])
{
    vmatr_matriz_t *c6 = coordenadas(coord, 6);
    double v[18];
    // Same numbering as the plate stiffness, three values a node: value 2 of node index 4 goes to
    // place 14.
    for (int i = 0; i < 6; i++)
        for (int k = 0; k < 3; k++) v[3 * i + k] = placa[i][k];
    plgruesa_cortantes(c6, t->E * t->factor_E_PL, t->nu, t->t1, a, b, v, cortante_atado(), Q);
    vmatr_libera_matriz(c6);
}

// Shares modulus, thickness and shear choice with frtri6_cortantes, but takes no nodal values; a
// change in one of the two must be made in the other.
void frtri6_coeficientes_cortantes(const triang6_t *t, const double coord[6][2], double a, double b, double B[2][18],
                                   double D[2])
{
    vmatr_matriz_t *c6 = coordenadas(coord, 6);
    plgruesa_coeficientes_cortante(c6, t->E * t->factor_E_PL, t->nu, t->t1, a, b, cortante_atado(), B, D);
    vmatr_libera_matriz(c6);
}

// Adds membrane and plate stiffness in local axes, node pair by node pair, and turns each 6x6
// block to the nodes' global variables. All 666 coefficients are assigned, not accumulated, so
// estif need not be cleared before.
void frtri6_matriz_rigidez(const triang6_t *t, double *estif, BOOL rotacion_coplanar)
{
    FR_ASERTO_TEXTO(estif != NULL, "matriz_rigidez != NULL");
    if (estif == NULL) return;
    comprueba_nudos_medios(t);
    FR_ASERTO_TEXTO(t->modulo_balasto >= 0., "triang->modulo_balasto >= 0.");
    FR_ASERTO_TEXTO(t->t1 > .00000001, "triang->t1 > .00000001");
    // The thickness must be uniform: from here on only t1 enters the calculation.
    FR_ASERTO_TEXTO(fabs(t->t1 - t->t2) < .00000001, "fabs(triang->t1 - triang->t2) < .00000001");
    FR_ASERTO_TEXTO(fabs(t->t1 - t->t3) < .00000001, "fabs(triang->t1 - triang->t3) < .00000001");
    double e[3][3], coord[6][2];
    frtri6_ejes_locales(t, e, coord);
    const double A = area(coord);
    // Two in-plane translations a node for the membrane, and three plate values a node (normal
    // displacement and two rotations).
    vmatr_msim_t *memb = vmatr_crea_msim(12), *placa = vmatr_crea_msim(18);
    // The three-node membrane fills rows 0 to 5 only. The mid-side nodes then have no membrane
    // stiffness, and their rows are still read below, which relies on the new matrix starting at
    // zero.
    if (t->tension_plana_solo_vertices == 1) {
        vmatr_matriz_t *c3 = coordenadas(coord, 3);
        tsplana_rigidez_t3(c3, t->E * t->factor_E_TP, t->nu, t->t1, {0, 1, 2, 3, 4, 5}, memb);
        vmatr_libera_matriz(c3);
    } else {
        vmatr_matriz_t *c6 = coordenadas(coord, 6);
        tsplana_rigidez_t6(c6, t->E * t->factor_E_TP, t->nu, t->t1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, memb);
        vmatr_libera_matriz(c6);
    }
    {
        vmatr_matriz_t *c6 = coordenadas(coord, 6);
        std::vector<uint16_t> ind(18);
        for (uint16_t i = 0; i < 18; i++) ind[i] = i;
        // The plain formulation is chosen by the mere presence of NO_TCCL in the environment,
        // whatever its value.
        if (!cortante_atado())
            plgruesa_rigidez_t6_desplazamientos(c6, t->E * t->factor_E_PL, t->nu, t->t1, ind, placa);
        else plgruesa_rigidez_t6(c6, t->E * t->factor_E_PL, t->nu, t->t1, ind, placa);
        if (t->modulo_balasto > 1e-10) plgruesa_rigidez_balasto(t->modulo_balasto, c6, ind, placa);
        vmatr_libera_matriz(c6);
    }
    // One matrix a node, computed once because each takes part in several of the blocks below.
    double R[6][6][6];
    for (int i = 0; i < 6; i++) transformacion_nudo(t, i, e, R[i]);
    // Only blocks with j >= i are formed; symmetry gives the rest.
    for (int i = 0; i < 6; i++)
        for (int j = i; j < 6; j++) {
            double k[6][6] = {};
            // Membrane and plate do not couple in local axes: they fill separate parts of k, rows
            // 0-1 and 2-4. Coupling appears only through the R matrices.
            for (int a = 0; a < 2; a++)
                for (int b = 0; b < 2; b++)
                    k[a][b] = vmatr_get_coef_msim(memb, (uint16_t)(2 * i + a), (uint16_t)(2 * j + b));
            for (int a = 0; a < 3; a++)
                for (int b = 0; b < 3; b++)
                    k[2 + a][2 + b] = vmatr_get_coef_msim(placa, (uint16_t)(3 * i + a), (uint16_t)(3 * j + b));
            if (i == j) {
                FR_ASERTO_TEXTO(fabs(k[5][5]) < .000000001, "fabs(kij[5][5]) < .000000001");
                FR_ASERTO_TEXTO(t->coplanar[i] == 'S' || t->coplanar[i] == 'N',
                                "triang->coplanar[nodo_fila] == 'S' || triang->coplanar[nodo_fila] == 'N'");
                // Neither part resists rotation about the normal, so a node whose elements all lie
                // in one plane could turn freely. With the flag on, an 'S' node gets A * E * t1 on
                // its diagonal: A = 2, E = 100 and t1 = .5 give 100. An 'N' node gets 0.
                k[5][5] = t->coplanar[i] == 'S' && rotacion_coplanar ? A * t->E * t->t1 : 0.;
            }
            // K_ij = R_i^T k R_j
            double kR[6][6] = {};
            for (int a = 0; a < 6; a++)
                for (int b = 0; b < 6; b++)
                    for (int c = 0; c < 6; c++) kR[a][b] += k[a][c] * R[j][c][b];
            for (int a = 0; a < 6; a++)
                for (int b = 0; b < 6; b++) {
                    // In a diagonal block the lower half shares its places with the upper one: (3,
                    // 1) and (1, 3) both go to place 7.
                    if (i == j && b < a) continue;
                    double s = 0.;
                    for (int c = 0; c < 6; c++) s += R[i][c][a] * kR[c][b];
                    estif[pos((uint16_t)(6 * i + a), (uint16_t)(6 * j + b))] = s;
                }
        }
    vmatr_libera_msim(memb);
    vmatr_libera_msim(placa);
}

// ---- loads
static int valores_carga(uint16_t codigo)
{
    // Number of doubles that follow each load code, -1 for an unknown one. The reader and the
    // check before writing both rely on it, so a new code needs its entry here as well as its case
    // in frtri6_carga and in the listing.
    switch (codigo) {
    case 0x301: return 0;
    case 0x302:
    case 0x303:
    case 0x304: return 1;
    case 0x305: return 3;
    default: return -1;
    }
}

// Turns one load into nodal forces: reduces it to an in-plane load and a normal pressure, gets the
// local nodal vector and takes it to global variables. The result is added to fila, which may be
// NULL; vertical is always overwritten with the global Z forces, from which the masses are
// derived.
void frtri6_carga(const triang6_t *t, const fr_carga_t *c, double *fila, double vertical[6])
{
    double e[3][3], coord[6][2];
    frtri6_ejes_locales(t, e, coord);
    const double A = area(coord);
    double g[3] = {0., 0., 0.}, presion[3] = {0., 0., 0.}, q_plano[2] = {0., 0.};
    // g is a multiple of the own weight along the global axes: self weight is -1 in Z, and 0x302
    // and 0x303 give the factor in X or Y.
    if (c->codigo == 0x301) g[2] = -1.;
    else if (c->codigo == 0x302) g[0] = c->valores[0];
    else if (c->codigo == 0x303) g[1] = c->valores[0];
    else if (c->codigo == 0x305)
        for (int i = 0; i < 3; i++) presion[i] = c->valores[i];
    // Kept apart from presion because the last check of this function must see the applied
    // pressures only, not the weight.
    double presion_peso = 0.;
    if (fabs(g[0]) > 1e-8 || fabs(g[1]) > 1e-8 || fabs(g[2]) > 1e-8) {
        FR_ASERTO_TEXTO(t->peso_especifico > .0000001, "triang->peso_especifico > .0000001");
        FR_ASERTO_TEXTO(t->t1 > .0000001, "triang->t1 > .0000001");
        FR_ASERTO(fabs(t->t1 - t->t2) < 1e-10 && fabs(t->t1 - t->t3) < 1e-10);
        // Weight per unit area, split along the local axes. With t1 = .2 and a specific weight of
        // 25, f = 5; a horizontal element with e3 upwards gets a pressure of -5 and no in-plane
        // load.
        const double f = t->t1 * t->peso_especifico;
        q_plano[0] = escalar(e[0], g) * f;
        q_plano[1] = escalar(e[1], g) * f;
        presion_peso = escalar(e[2], g) * f;
    }
    // The value is a total force along e3, spread evenly: 60 over an area of 3 is a pressure of 20
    // at each vertex.
    if (c->codigo == 0x304 && fabs(c->valores[0]) > 1e-9) {
        FR_ASERTO_TEXTO(A > .0000000001, "area > .0000000001");
        for (int i = 0; i < 3; i++) presion[i] += c->valores[0] / A;
    }
    double local[36] = {};
    vmatr_matriz_t *c6 = coordenadas(coord, 6);
    if (fabs(q_plano[0]) > 1e-6 || fabs(q_plano[1]) > 1e-7) {
        // Must follow the same choice as the stiffness: with a vertices-only membrane, in-plane
        // load on the mid-side nodes would meet no membrane stiffness. The lists hold places 6i
        // and 6i + 1 of the local vector.
        if (t->tension_plana_solo_vertices == 1) {
            vmatr_matriz_t *c3 = coordenadas(coord, 3);
            tsplana_cargas_t3(q_plano[0], q_plano[1], c3, {0, 1, 6, 7, 12, 13}, local);
            vmatr_libera_matriz(c3);
        } else {
            tsplana_cargas_t6(q_plano[0], q_plano[1], c6, {0, 1, 6, 7, 12, 13, 18, 19, 24, 25, 30, 31}, local);
        }
    }
    const double p[3] = {presion[0] + presion_peso, presion[1] + presion_peso, presion[2] + presion_peso};
    if (fabs(p[0]) > 1e-7 || fabs(p[1]) > 1e-7 || fabs(p[2]) > 1e-7) {
        // Places of the plate values in the local vector, 6i + 2 to 6i + 4; for node index 1 these
        // are 8, 9 and 10.
        std::vector<uint16_t> ind;
        for (uint16_t i = 0; i < 6; i++)
            for (uint16_t k = 2; k < 5; k++) ind.push_back((uint16_t)(6 * i + k));
        plgruesa_cargas(p[0], p[1], p[2], c6, ind, local);
    }
    vmatr_libera_matriz(c6);
    for (int i = 0; i < 6; i++) {
        double R[6][6];
        transformacion_nudo(t, i, e, R);
        double gl[6] = {};
        // Forces go to global variables with the transpose of the matrix that takes displacements
        // to local ones, as in the stiffness. This also produces the moments due to the offsets
        // and to the distance from the origin.
        for (int a = 0; a < 6; a++)
            for (int b = 0; b < 6; b++) gl[a] += R[b][a] * local[6 * i + b];
        if (fila != NULL)
            for (int a = 0; a < 6; a++) fila[6 * i + a] += gl[a];
        vertical[i] = gl[2];
    }
    // pressures act only on vertical elements
    if (fabs(presion[0]) > 1e-9 || fabs(presion[1]) > 1e-9 || fabs(presion[2]) > 1e-9)
        for (int i = 0; i < 6; i++) FR_ASERTO_TEXTO(fabs(vertical[i]) < .000001, "fabs(carga_vertical[i]) < .000001");
}

// Reads the code and then as many doubles as valores_carga gives for it; the file holds no count.
// After an unknown code the length of the load cannot be known, so FALSO is returned with only the
// code consumed.
BOOL frtri6_lee_carga(fr_buffer_t *buf, const void *, fr_carga_t *carga, const fr_contexto_elem_t *ctx)
{
    carga->codigo = fr_lee_ushort(buf);
    const int n = valores_carga(carga->codigo);
    if (n < 0) {
        char texto[80];
        snprintf(texto, sizeof texto, "Tipo de carga en triangulo de 6 nudos desconocida (%x)", carga->codigo);
        FR_ERROR_INTERNO(texto);
        return FALSO;
    }
    carga->num_valores = (uint16_t)n;
    for (int i = 0; i < n; i++) carga->valores[i] = fr_lee_double(buf);
    const double *v = carga->valores;
    switch (carga->codigo) {
    case 0x301: frbarr3d_lista(ctx, CIERTO, "Carga de peso propio"); break;
    case 0x302:
    case 0x303: frbarr3d_lista(ctx, CIERTO, "Carga en direccion %c : %g", carga->codigo == 0x302 ? 'X' : 'Y', v[0]); break;
    case 0x304: frbarr3d_lista(ctx, CIERTO, "Carga perpendicular : %g", v[0]); break;
    // Only 0x305 gets here, since unknown codes have already returned.
    default: frbarr3d_lista(ctx, CIERTO, "Presion variable (n1, n2, n3): %g, %g, %g", v[0], v[1], v[2]); break;
    }
    return CIERTO;
}

// Adds the load to its hypothesis row and, when the file carries masses, turns its permanent part
// into nodal masses. Both are accumulated, so frtri6_calcula must have cleared emasa beforehand;
// c->hip must be below ctx->numhip.
void frtri6_aplica_carga(const void *registro, const fr_carga_t *c, const fr_contexto_elem_t *ctx)
{
    const triang6_t *t = (const triang6_t *)registro;
    const BOOL masas = ctx->masas && ctx->emasa != NULL;
    if (ctx->eload == NULL && !masas) return;
    double vertical[6];
    frtri6_carga(t, c, ctx->eload != NULL ? ctx->eload + (size_t)c->hip * 36 : NULL, vertical);
    if (!masas) return;
    for (int i = 0; i < 6; i++) {
        const fr_nudo_tri_t *n = &t->nudo[i];
        // Downward forces are negative in Z, hence the sign: a vertical force of -FR_G with
        // coefPerm = .5 gives m = .5. X and Y are those of the offset point, where the mass sits.
        const double m = -vertical[i] * c->coefPerm / FR_G, X = n->x + n->dx, Y = n->y + n->dy;
        const uint16_t r = (uint16_t)(6 * i);
        double *M = ctx->emasa;
        M[pos(r, r)] += m;
        M[pos(r + 1, r + 1)] += m;
        M[pos(r + 2, r + 2)] += m;
        // The horizontal translations are measured at the global origin, so a mass away from it
        // couples with the rotation about Z. With m = 2, X = 3 and Y = 4 the terms are -8 and +6,
        // and the rotational inertia below is 2 * 25 = 50.
        M[pos(r, r + 5)] -= m * Y;
        M[pos(r + 1, r + 5)] += m * X;
        // The vertical movement of the offset point is uz + dy * rx - dx * ry, which gives these
        // two terms.
        M[pos(r + 2, r + 3)] += m * n->dy;
        M[pos(r + 2, r + 4)] -= m * n->dx;
        // The small constant is added for each node and load, and leaves the rotation a positive
        // diagonal even when m is zero.
        M[pos(r + 5, r + 5)] += m * (X * X + Y * Y) + 0.00001;
    }
}

// ---- reading
BOOL frtri6_lee(fr_buffer_t *buf, void *registro, const fr_contexto_elem_t *ctx)
{
    // The order of the reads is the file layout and must stay the mirror of frtri6_graba and agree
    // with frtri6_tam_fichero.
    triang6_t *t = (triang6_t *)registro;
    FR_ASERTO_TEXTO(t != NULL, "(triang) != NULL");
    if (t == NULL) return FALSO;
    for (fr_nudo_tri_t &n : t->nudo) {
        n.x = fr_lee_double(buf), n.y = fr_lee_double(buf), n.z = fr_lee_double(buf);
        n.dx = fr_lee_double(buf), n.dy = fr_lee_double(buf), n.dz = fr_lee_double(buf);
    }
    // These separations are taken between the bare nodes; comprueba_nudos_medios later checks the
    // offset points.
    static const int trios[3][3] = {{0, 1, 3}, {1, 2, 4}, {2, 0, 5}};
    for (const auto &tr : trios) {
        const double p1[3] = {t->nudo[tr[0]].x, t->nudo[tr[0]].y, t->nudo[tr[0]].z};
        const double p2[3] = {t->nudo[tr[1]].x, t->nudo[tr[1]].y, t->nudo[tr[1]].z};
        const double p3[3] = {t->nudo[tr[2]].x, t->nudo[tr[2]].y, t->nudo[tr[2]].z};
        fr_comprueba_separacion(p1, p2, p3);
    }
    // Skipped unless the location vector has the 36 variables indexed here. The reference point
    // lies on the Z axis at the node's height, as the horizontal translations are measured at the
    // origin. Location numbers may be negative, hence abs.
    if (ctx->descripciones != NULL && ctx->vars != NULL && ctx->vars->nevab >= 36)
        for (int i = 0; i < 6; i++) {
            const fr_nudo_tri_t *n = &t->nudo[i];
            const double planta[3] = {0., 0., n->z}, nudo[3] = {n->x, n->y, n->z};
            fr_coord_nodo(ctx->descripciones + 6 * i, planta, nudo, abs(ctx->vars->locel[6 * i]),
                                        abs(ctx->vars->locel[6 * i + 1]));
        }
    t->t1 = fr_lee_double(buf), t->t2 = fr_lee_double(buf), t->t3 = fr_lee_double(buf);
    t->E = fr_lee_double(buf), t->nu = fr_lee_double(buf), t->factor_E_TP = fr_lee_double(buf);
    // Files before version 106 lack this factor, and those before 105 the flag after it. Reading
    // them anyway would shift every later field, so they take neutral values: 1.0 and the full
    // six-node membrane.
    t->factor_E_PL = ctx->version >= 106 ? fr_lee_double(buf) : 1.0;
    t->tension_plana_solo_vertices = ctx->version >= 105 ? fr_lee_uchar(buf) : 0;
    t->peso_especifico = fr_lee_double(buf);
    t->modulo_balasto = fr_lee_double(buf);
    for (int i = 0; i < 6; i++) {
        t->coplanar[i] = (char)fr_lee_char(buf);
        FR_ASERTO_TEXTO(t->coplanar[i] == 'S' || t->coplanar[i] == 'N', "triang->coplanar[i]=='S' || triang->coplanar[i]=='N'");
    }
    t->esfuerzo_totalizado = fr_lee_ulong(buf);
    // The level and the reference point are in the file only when this value is not zero;
    // otherwise the three fields keep what the record held.
    if (t->esfuerzo_totalizado != 0) {
        t->cota = fr_lee_double(buf);
        t->x_ref = fr_lee_double(buf);
        t->y_ref = fr_lee_double(buf);
    }
    return CIERTO;
}

static void frtri6_imprime(const triang6_t *t, const fr_contexto_elem_t *ctx)
{
    frbarr3d_lista(ctx, FALSO, "Triangulo de 6 nudos ");
    frbarr3d_lista(ctx, CIERTO, "\tE=%11.3f,  nu=%6.4f,  Factor E (TP/PL)=%g / %g", t->E, t->nu, t->factor_E_TP,
                   t->factor_E_PL);
    if (t->tension_plana_solo_vertices) frbarr3d_lista(ctx, CIERTO, "\tTension plana solo en vertices.");
    frbarr3d_lista(ctx, CIERTO, "\tPeso.Esp.=%g, M.Balasto=%g", t->peso_especifico, t->modulo_balasto);
    for (unsigned short i = 0; i < 6; i++) {
        const fr_nudo_tri_t *n = &t->nudo[i];
        frbarr3d_lista(ctx, FALSO, "\tVertice %hu =(%12.8f, %12.8f, %12.8f)", (unsigned short)(i + 1), n->x, n->y, n->z);
        if (n->dx != 0. || n->dy != 0. || n->dz != 0.)
            frbarr3d_lista(ctx, CIERTO, " + [%+12.8f, %+12.8f, %+12.8f]", n->dx, n->dy, n->dz);
        else frbarr3d_lista(ctx, CIERTO, "%s", "");
    }
    // Exact comparison: even a difference that the stiffness check tolerates lists the three
    // thicknesses.
    if (t->t1 != t->t2 || t->t1 != t->t3)
        frbarr3d_lista(ctx, CIERTO, "\tEspesores: Vert.1 = %8.4f, Vert.2 = %8.4f, Vert.3 = %8.4f", t->t1, t->t2, t->t3);
    else frbarr3d_lista(ctx, CIERTO, "\tEspesor = %8.4f", t->t1);
    frbarr3d_lista(ctx, FALSO, "\tNudos coplanares: ");
    for (int i = 0; i < 6; i++) frbarr3d_lista(ctx, FALSO, "%d-%c ", i + 1, t->coplanar[i]);
    frbarr3d_lista(ctx, CIERTO, "%s", "");
    if (t->esfuerzo_totalizado != 0)
        frbarr3d_lista(ctx, CIERTO, "Esfuerzos en la cota %8.4f totalizados al esfuerzo %lu respecto a (%8.4f, %8.4f)",
                       t->cota, (unsigned long)t->esfuerzo_totalizado, t->x_ref, t->y_ref);
}

// Runs before the record's loads are applied: it lists the record, fills estif and clears emasa,
// to which frtri6_aplica_carga then adds. Each output is skipped when its pointer is NULL.
void frtri6_calcula(const void *registro, const fr_contexto_elem_t *ctx)
{
    const triang6_t *t = (const triang6_t *)registro;
    frtri6_imprime(t, ctx);
    if (ctx->estif != NULL) frtri6_matriz_rigidez(t, ctx->estif, ctx->rotacion_coplanar);
    if (ctx->emasa != NULL) memset(ctx->emasa, 0, 666 * sizeof(double));
    if (ctx->front_lim != NULL)
        for (const fr_nudo_tri_t &n : t->nudo) {
            // Both the offset point and the bare node count, so the limits enclose the element and
            // its nodes.
            fr_amplia_limites(n.x + n.dx, n.y + n.dy, n.z + n.dz, ctx->front_lim);
            fr_amplia_limites(n.x, n.y, n.z, ctx->front_lim);
        }
}

// ---- writing (version 109)
BOOL frtri6_graba(fr_buffer_t *buf, const void *registro)
{
    const triang6_t *t = (const triang6_t *)registro;
    for (const fr_nudo_tri_t &n : t->nudo) {
        const double v[6] = {n.x, n.y, n.z, n.dx, n.dy, n.dz};
        for (double x : v) fr_escribe_double(x, buf);
    }
    // Written without looking at a version: both factors and the vertices-only flag always go out,
    // as the reader expects from version 106 on.
    const double v[] = {t->t1, t->t2, t->t3, t->E, t->nu, t->factor_E_TP, t->factor_E_PL};
    for (double x : v) fr_escribe_double(x, buf);
    fr_escribe_uchar((unsigned char)t->tension_plana_solo_vertices, buf);
    fr_escribe_double(t->peso_especifico, buf);
    fr_escribe_double(t->modulo_balasto, buf);
    for (char c : t->coplanar) fr_escribe_char((signed char)c, buf);
    fr_escribe_ulong(t->esfuerzo_totalizado, buf);
    if (t->esfuerzo_totalizado != 0) {
        fr_escribe_double(t->cota, buf);
        fr_escribe_double(t->x_ref, buf);
        fr_escribe_double(t->y_ref, buf);
    }
    return CIERTO;
}

int32_t frtri6_tam_fichero(const void *registro)
{
    const triang6_t *t = (const triang6_t *)registro;
    // Must match frtri6_graba byte for byte: 288 + 56 + 1 + 16 + 6 + 4 = 371, or 395 with the
    // level and reference point.
    return 36 * 8 + 7 * 8 + 1 + 16 + 6 + 4 + (t->esfuerzo_totalizado != 0 ? 24 : 0);
}

// The number of values is not written, as the reader derives it from the code. A load whose count
// disagrees would throw the reader out of step, which is why frtri6_comprueba_grabar has to pass
// first.
BOOL frtri6_graba_carga(fr_buffer_t *buf, const void *, const fr_carga_t *carga)
{
    fr_escribe_ushort(carga->codigo, buf);
    for (uint16_t i = 0; i < carga->num_valores; i++) fr_escribe_double(carga->valores[i], buf);
    return CIERTO;
}

// For example 2 bytes for self weight and 26 for a variable pressure.
int32_t frtri6_tam_carga(const void *, const fr_carga_t *carga) { return 2 + 8 * carga->num_valores; }

BOOL frtri6_comprueba_grabar(const void *registro, const fr_carga_t *cargas, uint32_t num_cargas)
{
    const triang6_t *t = (const triang6_t *)registro;
    for (char c : t->coplanar)
        if (c != 'S' && c != 'N') return FALSO;
    // An unknown code is refused here too: its -1 can never equal the unsigned count.
    for (uint32_t i = 0; i < num_cargas; i++)
        if (valores_carga(cargas[i].codigo) != cargas[i].num_valores) return FALSO;
    return CIERTO;
}

// Moves the nodes but not their offsets, which are relative to them. The level and reference point
// are absolute, so they move along when in use.
void frtri6_desplaza(void *registro, double dx, double dy, double dz)
{
    triang6_t *t = (triang6_t *)registro;
    for (fr_nudo_tri_t &n : t->nudo) n.x += dx, n.y += dy, n.z += dz;
    if (t->esfuerzo_totalizado != 0) t->cota += dz, t->x_ref += dx, t->y_ref += dy;
}

// Positional, so the order must follow fr_tipo_elem_t: 36 variables and 8 force values a point.
// The record owns no heap memory, so it needs neither libera nor copia: a byte copy is enough.
const fr_tipo_elem_t frtri6_tipo = {
    FR_TRIANG6,       "frtrian6",         36, 8, sizeof(triang6_t), frtri6_lee, frtri6_calcula,
    frtri6_lee_carga, frtri6_aplica_carga, frtri6_graba, frtri6_graba_carga, frtri6_tam_fichero,
    frtri6_tam_carga, frtri6_comprueba_grabar, NULL, NULL, frtri6_desplaza,
    NULL,
};
