// elbahinc.cpp - horizontal bar on elastic support: stiffness and loads in
// global degrees of freedom.
#define MODULO_FUENTE "elbahinc (ELEMENTS)"

#include "elbahinc.h"

#include <cmath>

#include "bflexion.h"
#include "btorsion.h"
#include "elemaser.h"
#include "vcelosia.h"
#include "vflexion.h"

// Builds the stiffness in bar axes, where each end has deflection (0, 3), twist (1, 4) and bending
// rotation (2, 5), then changes it to global freedoms by a congruent product. The change of axes
// must agree with elbah_acumula_cargas, which applies its transpose to the loads. The result is
// new and the caller's, and may be NULL if the product fails.
vmatr_msim_t *elbah_matriz_rigidez(double k1, double k2, double E, double I, double G, double Av, double J,
                                   double Kflexion, double Ktorsion, double b, double L, double excentricidad,
                                   double c, double s, double dxorg, double dyorg, double dxext, double dyext)
{
    vmatr_msim_t *local = vmatr_crea_msim(6);
    if (Kflexion > 1e-6) {
        bflex_matriz_rigidez(k1, k2, E, I, G, Av, Kflexion, b, L, 0, 2, 3, 5, local);
        btors_matriz_rigidez(G, J, Ktorsion, b, L, 1, 4, local);
    } else {
        vflex_matriz_rigidez(1, k1, k2, E, I, G, Av, L, 0, 2, 3, 5, local);
        vcel_matriz_rigidez(G, J, L, 1, 4, local);
    }
    ELEM_ASERTO_TEXTO(!std::isnan(vmatr_get_coef_msim(local, 0, 0)), "!_isnan(vmatr_get_coef_msim(mrig_local, 0, 0))");
    const double e = excentricidad;
    vmatr_matriz_t *T = vmatr_crea_matriz(6, 6);
    // The same 3 x 3 block serves both ends. It projects the two global rotations on the bar axis
    // and adds the eccentricity times the twist to the deflection: with c = 1, s = 0 and e = 0.2,
    // a rotation of 0.01 lowers or raises the axis by 0.002.
    for (int r = 0; r < 6; r += 3) {
        vmatr_set_coef_matriz(T, (uint16_t)r, (uint16_t)r, 1.);
        vmatr_set_coef_matriz(T, (uint16_t)r, (uint16_t)(r + 1), e * c);
        vmatr_set_coef_matriz(T, (uint16_t)r, (uint16_t)(r + 2), e * s);
        vmatr_set_coef_matriz(T, (uint16_t)(r + 1), (uint16_t)(r + 1), c);
        vmatr_set_coef_matriz(T, (uint16_t)(r + 1), (uint16_t)(r + 2), s);
        vmatr_set_coef_matriz(T, (uint16_t)(r + 2), (uint16_t)(r + 1), -s);
        vmatr_set_coef_matriz(T, (uint16_t)(r + 2), (uint16_t)(r + 2), c);
    }
    vmatr_matriz_t *cambio = T;
    // Rigid offsets from node to bar end: the end deflects w + dy.g1 - dx.g2 and keeps the
    // rotations of the node. An offset dx = 0.5 with g2 = 0.01 changes the deflection by -0.005.
    if (dxorg != 0. || dyorg != 0. || dxext != 0. || dyext != 0.) {
        vmatr_matriz_t *D = vmatr_crea_matriz_identidad(6);
        vmatr_set_coef_matriz(D, 0, 1, dyorg);
        vmatr_set_coef_matriz(D, 0, 2, -dxorg);
        vmatr_set_coef_matriz(D, 3, 4, dyext);
        vmatr_set_coef_matriz(D, 3, 5, -dxext);
        // The order matters: D first carries the node movement to the bar end in global axes, and
        // T then turns it to bar axes.
        cambio = vmatr_producto_matrices(T, D);
        vmatr_libera_matriz(D);
    }
    vmatr_msim_t *global = vmatr_producto_congruente_msim(local, cambio, CIERTO);
    if (global != NULL)
        ELEM_ASERTO_TEXTO(!std::isnan(vmatr_get_coef_msim(global, 0, 0)),
                          "!_isnan(vmatr_get_coef_msim(mrig_global, 0, 0))");
    // Without offsets cambio is T itself, and freeing both would release the same matrix twice.
    if (cambio != T) vmatr_libera_matriz(cambio);
    vmatr_libera_matriz(T);
    vmatr_libera_msim(local);
    return global;
}

// Transpose of the change of axes in elbah_matriz_rigidez: the force produces moments through the
// eccentricity and the offsets, and the bar moments are projected on the global axes. Values are
// added, so several loads can share one row; a NULL row is skipped.
void elbah_acumula_cargas(double *r, double Fizq, double Mizq, double Tizq, double Fder, double Mder, double Tder,
                          double e, double c, double s, double dxorg, double dyorg, double dxext, double dyext)
{
    if (r == NULL) return;
    r[0] += Fizq;
    r[1] += -Mizq * s + (Fizq * e + Tizq) * c + Fizq * dyorg;
    r[2] += Mizq * c + (Fizq * e + Tizq) * s - Fizq * dxorg;
    r[3] += Fder;
    r[4] += -Mder * s + (Fder * e + Tder) * c + Fder * dyext;
    r[5] += Mder * c + (Fder * e + Tder) * s - Fder * dxext;
}

// The load functions choose the supported solution by Kflexion alone, so a Ktorsion at least as
// large ensures that btors_rigideces also gets a positive modulus.
static void comprueba_modulos(double Kflexion, double Ktorsion)
{
    ELEM_ASERTO(Kflexion >= 0.);
    ELEM_ASERTO(Ktorsion >= Kflexion);
}

// The common tail: simple-beam torques or the solved path's values, then
// the load row and the outputs.
static void termina(double Fi, double Mi, double Ti, double Fd, double Md, double Td, double e, double c, double s,
                    double dxorg, double dyorg, double dxext, double dyext, double *Fizq, double *Fder, double *fila)
{
    elbah_acumula_cargas(fila, Fi, Mi, Ti, Fd, Md, Td, e, c, s, dxorg, dyorg, dxext, dyext);
    // The end forces are optional and are overwritten, unlike the row, which accumulates.
    if (Fizq != NULL) *Fizq = Fi;
    if (Fder != NULL) *Fder = Fd;
}

void elbah_carga_uniforme(BOOL isostatica, double q, double k1, double k2, double coef_redistribucion, double E,
                          double I, double G, double Av, double J, double Kflexion, double Ktorsion, double b,
                          double L, double e, double c, double s, double dxorg, double dyorg, double dxext,
                          double dyext, double *Fizq, double *Fder, double *fila)
{
    comprueba_modulos(Kflexion, Ktorsion);
    double Fi = 0., Mi = 0., Ti = 0., Fd = 0., Md = 0., Td = 0.;
    if (isostatica) {
        vflex_reacciones_isostaticas_trapecio(q, 0., q, L, L, &Fi, &Fd);
        // Cancels the term Fi.e in elbah_acumula_cargas, so a simply supported bar passes no
        // torque to the nodes on account of its eccentricity.
        Ti = -e * Fi;
        Td = -e * Fd;
    } else if (Kflexion > 1e-7) {
        bflex_carga_uniforme(q, k1, k2, coef_redistribucion, E, I, G, Av, Kflexion, b, L, &Fi, &Mi, &Fd, &Md);
        // The torque -q.e moves the load from the bar axis back to the line of the nodes: its work
        // q.(w + e.phi) - q.e.phi reduces to q.w.
        btors_carga_uniforme(-q * e, G, J, Ktorsion, b, L, &Ti, &Td);
    } else {
        vflex_carga_uniforme(1, q, k1, k2, coef_redistribucion, E, I, G, Av, L, &Fi, &Mi, &Fd, &Md);
        vcel_carga_uniforme(-q * e, L, &Ti, &Td);
    }
    termina(Fi, Mi, Ti, Fd, Md, Td, e, c, s, dxorg, dyorg, dxext, dyext, Fizq, Fder, fila);
}

void elbah_carga_trapecial(BOOL isostatica, double q1, double x1, double q2, double x2, double k1, double k2,
                           double coef_redistribucion, double E, double I, double G, double Av, double J,
                           double Kflexion, double Ktorsion, double b, double L, double e, double c, double s,
                           double dxorg, double dyorg, double dxext, double dyext, double *Fizq, double *Fder,
                           double *fila)
{
    comprueba_modulos(Kflexion, Ktorsion);
    double Fi = 0., Mi = 0., Ti = 0., Fd = 0., Md = 0., Td = 0.;
    if (isostatica) {
        // The simple beam gives two reactions and no end moments, so Mi and Md stay at zero.
        vflex_reacciones_isostaticas_trapecio(q1, x1, q2, x2, L, &Fi, &Fd);
        Ti = -e * Fi;
        Td = -e * Fd;
    } else if (Kflexion > 1e-7) {
        bflex_carga_trapecial(q1, x1, q2, x2, k1, k2, coef_redistribucion, E, I, G, Av, Kflexion, b, L, &Fi, &Mi,
                              &Fd, &Md);
        // The torque follows the load with the same abscissas: 10 and 20 with e = 0.2 become -2
        // and -4. Bending and torsion each receive the original load and clip it on their own.
        btors_carga_trapecial(-q1 * e, x1, -q2 * e, x2, G, J, Ktorsion, b, L, &Ti, &Td);
    } else {
        vflex_carga_trapecial(1, q1, x1, q2, x2, k1, k2, coef_redistribucion, E, I, G, Av, L, &Fi, &Mi, &Fd, &Md);
        vcel_carga_trapecial(-q1 * e, x1, -q2 * e, x2, G, J, L, &Ti, &Td);
    }
    termina(Fi, Mi, Ti, Fd, Md, Td, e, c, s, dxorg, dyorg, dxext, dyext, Fizq, Fder, fila);
}

void elbah_carga_puntual(BOOL isostatica, double P, double x, double k1, double k2, double coef_redistribucion,
                         double E, double I, double G, double Av, double J, double Kflexion, double Ktorsion,
                         double b, double L, double e, double c, double s, double dxorg, double dyorg, double dxext,
                         double dyext, double *Fizq, double *Fder, double *fila)
{
    comprueba_modulos(Kflexion, Ktorsion);
    double Fi = 0., Mi = 0., Ti = 0., Fd = 0., Md = 0., Td = 0.;
    if (isostatica) {
        // P = 30 at x = 2 on L = 6 gives reactions 20 and 10; with e = 0.2 the torques are -4 and
        // -2, and the sums Fi.e + Ti and Fd.e + Td are zero.
        vflex_reacciones_isostaticas_puntual(P, x, L, &Fi, &Fd);
        Ti = -e * Fi;
        Td = -e * Fd;
    } else if (Kflexion > 1e-7) {
        bflex_carga_puntual(P, x, k1, k2, coef_redistribucion, E, I, G, Av, Kflexion, b, L, &Fi, &Mi, &Fd, &Md);
        // The eccentric force acts on the bar as a point torque at the same abscissa, added to the
        // bending solution of the force itself.
        btors_momento_puntual(-P * e, x, G, J, Ktorsion, b, L, &Ti, &Td);
    } else {
        vflex_carga_puntual(1, P, x, k1, k2, coef_redistribucion, E, I, G, Av, L, &Fi, &Mi, &Fd, &Md);
        vcel_carga_puntual(-P * e, x, G, J, L, &Ti, &Td);
    }
    termina(Fi, Mi, Ti, Fd, Md, Td, e, c, s, dxorg, dyorg, dxext, dyext, Fizq, Fder, fila);
}
