// The static solver against closed forms: the fixed-base portal's sway
// with its two limits, the two-span continuous beam, a propped column with
// a support settlement imposed from the fixed-DOF values, a master/slave
// relation against a hand sum; the mechanisms named where they are; the
// result files read back with the suite's readers; the refusals (memory,
// file size, damaged fixed-DOF files, values that are not finite).
#include <cholmod.h>
#include <gtest/gtest.h>

#include <functional>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "prueba_galend.h"

namespace {

// ---- the portal's sway against H h^2 (2a + 3b) / (12 a (a + 6b))
struct caso_portico_t {
    const char *nombre;
    double bb, hb;   // beam width and depth
    double emp;      // the beam's end fixities
    int forma;       // 0 the general formula, 1 the rigid-beam limit, 2 the pinned-beam limit
};

class Portico : public Modelo, public ::testing::WithParamInterface<caso_portico_t> {};

TEST_P(Portico, DesplomeComoLaFormaCerrada)
{
    const caso_portico_t c = GetParam();
    const double h = 3, L = 5, H = 2, bc = 0.3, hc = 0.3;
    portico(h, L, H, bc, hc, c.bb, c.hb, c.emp);
    gal_solucion_t s{};
    std::string error;
    ASSERT_TRUE(calcula(&s, &error)) << error;
    const double Ic = bc * hc * hc * hc / 12, Ib = c.bb * c.hb * c.hb * c.hb / 12;
    // the beam turns alike at both ends: its Timoshenko term 1 + 12 EI/(G Av L^2)
    const double G = E / (2 * (1 + NU)), fi = 12 * E * Ib / (G * (5.0 / 6.0) * c.bb * c.hb * L * L);
    const double a = E * Ic / h, b = E * Ib / L / (1 + fi);
    double esperado = H * h * h * (2 * a + 3 * b) / (12 * a * (a + 6 * b));
    if (c.forma == 1) esperado = H * h * h * h / (24 * E * Ic);
    if (c.forma == 2) esperado = H * h * h * h / (6 * E * Ic);
    esperado += H / 2 * h / (G * (5.0 / 6.0) * bc * hc);   // the columns' shear term, in series
    const double ux = gal_desplazamiento(&s, 0, 10);   // the floor part's ux
    // within what the columns' axial shortening (1000 times stiffened) leaves
    EXPECT_NEAR(ux, esperado, (c.forma == 1 ? 5e-3 : 1e-5) * esperado) << c.nombre;
    // the two columns share the shear; each head node turns alike
    EXPECT_NEAR(gal_desplazamiento(&s, 0, 15), gal_desplazamiento(&s, 0, 18), 1e-12);
    EXPECT_LT(s.residuo[0], 1e-9);
    gal_libera(&s);
}

INSTANTIATE_TEST_SUITE_P(Casos, Portico,
                         ::testing::Values(caso_portico_t{"viga 0.30 x 0.50", 0.3, 0.5, 1, 0},
                                           caso_portico_t{"viga 0.30 x 0.20", 0.3, 0.2, 1, 0},
                                           caso_portico_t{"viga muy rigida", 1000, 0.5, 1, 1},
                                           caso_portico_t{"viga articulada", 0.3, 0.5, 0, 2}));

// ---- the two-span continuous beam under q
class VigaContinua : public Modelo {
protected:
    // Nodes 2, 3, 4 at x = 0, L, 2L on knife edges (w fixed); the floor
    // part 1 fixed; the torsion of node 2 held when asked.
    void viga(double L, double q, bool torsion)
    {
        const double a[3] = {0, 0, 0}, b[3] = {L, 0, 0}, c[3] = {2 * L, 0, 0};
        barra(a, b, 2, 3, 1, 0.3, 0.5, q);
        barra(b, c, 3, 4, 1, 0.3, 0.5, q);
        fija(1, {1, 2, 3});
        for (uint32_t n : {2u, 3u, 4u}) fija(n, {1});
        if (torsion) fija(2, {2});
        cierra();
    }
};

TEST_F(VigaContinua, MomentoSobreElApoyoYReacciones)
{
    const double L = 5, q = 2;
    viga(L, q, true);
    gal_solucion_t s{};
    std::string error;
    ASSERT_TRUE(calcula(&s, &error)) << error;
    // the end actions of each bar at its nodes (w, rx, ry of each end)
    double q1[9], q2[9];
    gal_acciones_extremos(&s, &s.elementos[0], 0, q1);
    gal_acciones_extremos(&s, &s.elementos[1], 0, q2);
    // 3qL/8, 10qL/8, 3qL/8 and qL^2/8 over the middle support, with the
    // shear term psi = EI/(G Av L^2): by symmetry each span is a propped
    // cantilever, R = qL (1/8 + psi/2) / (1/3 + psi)
    const double bb = 0.3, hb = 0.5, I = bb * hb * hb * hb / 12, G = E / (2 * (1 + NU));
    const double psi = E * I / (G * (5.0 / 6.0) * bb * hb * L * L);
    const double R = q * L * (1.0 / 8 + psi / 2) / (1.0 / 3 + psi);
    ASSERT_NEAR(R, 3 * q * L / 8, 0.02 * R);   // the shear term is small
    EXPECT_NEAR(std::fabs(q1[0]), R, 1e-9);
    EXPECT_NEAR(std::fabs(q1[3] + q2[0]), 2 * (q * L - R), 1e-9);
    EXPECT_NEAR(std::fabs(q2[3]), R, 1e-9);
    EXPECT_NEAR(std::fabs(q1[5]), q * L * L / 2 - R * L, 1e-9);
    EXPECT_NEAR(q1[5] + q2[2], 0.0, 1e-9);
    EXPECT_NEAR(q1[2], 0.0, 1e-9);
    // the reactions through the solver's own sum at the fixed DOFs
    EXPECT_NEAR(std::fabs(gal_reaccion(&s, 0, 4) + gal_reaccion(&s, 0, 7) + gal_reaccion(&s, 0, 10)), 2 * q * L, 1e-9);
    EXPECT_NEAR(gal_reaccion(&s, 0, 7), q1[3] + q2[0], 1e-12);
    gal_libera(&s);
}

TEST_F(VigaContinua, SinTorsionRetenidaEsUnMecanismoNombrado)
{
    viga(5, 2, false);
    gal_solucion_t s{};
    std::string error;
    EXPECT_FALSE(calcula(&s, &error));
    EXPECT_NE(error.find("Mecanismo"), std::string::npos) << error;
    EXPECT_NE(error.find("giro alrededor de X"), std::string::npos) << error;
    EXPECT_NE(error.find("barra horizontal"), std::string::npos) << error;
    gal_libera(&s);
}

// ---- the values at a simply supported beam's force points against statics
struct caso_barra_t {
    const char *nombre;
    uint16_t codigo;   // 0x101 uniform q, 0x105 a force q at mid-span
    double Mcentro, Vorigen;   // per unit q and L = 1, for the closed forms
    // the Timoshenko beam per unit q, L = 1: deflection at the centre and at
    // a quarter of the span, slope there; each its bending part (EI = 1) and
    // its shear part (GAv = 1)
    double wcentro, wcentroCorte, wcuarto, wcuartoCorte, pcuarto, pcuartoCorte;
    double tolCuarto;   // relative, at the quarter: the kink under a point force falls inside an integration step
    char tipo;          // the section: 'R', or 'L' a strip of slab (EI = E b h^3 / (12 (1 - nu^2)))
};

class VigaApoyada : public Modelo, public ::testing::WithParamInterface<caso_barra_t> {};

TEST_P(VigaApoyada, MomentoCortanteYFlecha)
{
    const caso_barra_t c = GetParam();
    const double L = 5, q = -2, bb = 0.3, hb = 0.5;
    const double EI = E * bb * hb * hb * hb / 12 / (c.tipo == 'L' ? 1 - NU * NU : 1);
    const double GAv = E / (2 * (1 + NU)) * 5.0 / 6.0 * bb * hb;
    tipoBarra = c.tipo;
    // nodes 2 and 3 on knife edges, the torsion held at node 2; 5 points
    const double a[3] = {0, 0, 3}, b[3] = {L, 0, 3};
    barra(a, b, 2, 3, 1, bb, hb, q, 1, 1, 5, c.codigo, L / 2);
    fija(1, {1, 2, 3});
    fija(2, {1, 2});
    fija(3, {1});
    cierra();
    gal_solucion_t s{};
    std::string error;
    ASSERT_TRUE(calcula(&s, &error)) << error;
    const double escalaM = c.codigo == 0x101 ? L * L : L, escalaV = c.codigo == 0x101 ? L : 1;
    const double escalaW = (c.codigo == 0x101 ? L * L * L * L : L * L * L) / EI;
    const double escalaC = (c.codigo == 0x101 ? L * L : L) / GAv;   // the shear deflection's
    double v[5];
    gal_esfuerzos_punto(&s, &s.elementos[0], 0, 2, v);   // mid-span
    EXPECT_NEAR(v[1], -q * c.Mcentro * escalaM, 1e-9) << c.nombre;   // sagging under a downward load
    EXPECT_NEAR(v[2], 0.0, 1e-9);
    // bending and shear deflection: 5 q L^4 / (384 EI) + q L^2 / (8 GAv)
    const double wc = q * (c.wcentro * escalaW + c.wcentroCorte * escalaC);
    EXPECT_NEAR(v[3], wc, 1e-9 * std::fabs(wc)) << c.nombre;
    EXPECT_NEAR(v[4], 0.0, 1e-9 * std::fabs(q * escalaW / L));   // at a point force, the mean of its sides
    gal_esfuerzos_punto(&s, &s.elementos[0], 0, 0, v);
    EXPECT_NEAR(v[0], -q * c.Vorigen * escalaV, 1e-9) << c.nombre;
    EXPECT_NEAR(v[1], 0.0, 1e-9);
    EXPECT_NEAR(v[3], 0.0, 1e-12);
    gal_esfuerzos_punto(&s, &s.elementos[0], 0, 4, v);
    EXPECT_NEAR(v[0], q * c.Vorigen * escalaV, 1e-9) << c.nombre;   // past the whole load
    EXPECT_NEAR(v[1], 0.0, 1e-9);
    // at a quarter of the span
    gal_esfuerzos_punto(&s, &s.elementos[0], 0, 1, v);
    EXPECT_NEAR(v[1], -q * (c.codigo == 0x101 ? 3.0 / 32 : 1.0 / 8) * escalaM, 1e-9) << c.nombre;
    const double w4 = q * (c.wcuarto * escalaW + c.wcuartoCorte * escalaC);
    const double p4 = q * (c.pcuarto * escalaW / L + c.pcuartoCorte * escalaC / L);
    EXPECT_NEAR(v[3], w4, c.tolCuarto * std::fabs(w4)) << c.nombre;
    EXPECT_NEAR(v[4], p4, c.tolCuarto * std::fabs(p4)) << c.nombre;
    gal_libera(&s);
}

INSTANTIATE_TEST_SUITE_P(Cargas, VigaApoyada,
                         ::testing::Values(caso_barra_t{"repartida: qL^2/8", 0x101, 1.0 / 8, 0.5, 5.0 / 384, 1.0 / 8,
                                                        57.0 / 6144, 3.0 / 32, 11.0 / 384, 1.0 / 4, 1e-9, 'R'},
                                           caso_barra_t{"puntual: PL/4", 0x105, 1.0 / 4, 0.5, 1.0 / 48, 1.0 / 4,
                                                        11.0 / 768, 1.0 / 8, 3.0 / 64, 1.0 / 2, 1e-4, 'R'},
                                           caso_barra_t{"banda de losa, repartida", 0x101, 1.0 / 8, 0.5, 5.0 / 384,
                                                        1.0 / 8, 57.0 / 6144, 3.0 / 32, 11.0 / 384, 1.0 / 4, 1e-9,
                                                        'L'}));

// ---- a 3D cantilever under a force at its tip: the values along it
struct caso_voladizo_t {
    const char *nombre;
    double e[3];   // the tip, from (0, 0, 3)
    double F[3];   // the force there
};

class Voladizo3D : public Modelo, public ::testing::WithParamInterface<caso_voladizo_t> {};

TEST_P(Voladizo3D, EsfuerzosYFlechasALoLargo)
{
    const caso_voladizo_t c = GetParam();
    const double o[3] = {0, 0, 3}, b = 0.3, EI = E * b * b * b * b / 12;
    barra3d(o, c.e, 1, 2, 3, 4, b, c.F, 5);
    fija(1, {1, 2, 3});
    fija(2, {1, 2, 3});
    cierra();
    gal_solucion_t s{};
    std::string error;
    ASSERT_TRUE(calcula(&s, &error)) << error;
    const double L = std::hypot(c.e[0], c.e[1], c.e[2] - 3);
    double u[3];
    for (int i = 0; i < 3; i++) u[i] = (c.e[i] - o[i]) / L;
    const double Fa = c.F[0] * u[0] + c.F[1] * u[1] + c.F[2] * u[2];   // along the bar
    double Ft[3];                                                       // across it
    for (int i = 0; i < 3; i++) Ft[i] = c.F[i] - Fa * u[i];
    const double P = std::hypot(Ft[0], Ft[1], Ft[2]);
    double v[8], tip[8];
    gal_esfuerzos_punto(&s, &s.elementos[0], 0, 4, tip);
    for (uint16_t p = 0; p < 5; p++) {
        gal_esfuerzos_punto(&s, &s.elementos[0], 0, p, v);
        const double x = L * p / 4;
        SCOPED_TRACE(testing::Message() << c.nombre << ", punto " << p);
        EXPECT_NEAR(v[0], Fa, 1e-9);                        // tension positive
        EXPECT_NEAR(std::hypot(v[1], v[2]), P, 1e-9);      // the shear is the force across
        EXPECT_NEAR(v[3], 0.0, 1e-9);                       // no torsion
        EXPECT_NEAR(std::hypot(v[4], v[5]), P * (L - x), 1e-9);
        // the bending deflection by the cantilever's closed form, the shear
        // share growing linearly to the tip's
        const double flexion = P * x * x * (3 * L - x) / (6 * EI), flexionPunta = P * L * L * L / (3 * EI);
        const double punta = std::hypot(tip[6], tip[7]);
        EXPECT_NEAR(std::hypot(v[6], v[7]), flexion + (punta - flexionPunta) * x / L, 1e-6 * flexionPunta);
    }
    // at the tip the deflection is the node's own displacement across the bar
    const double w = gal_desplazamiento(&s, 0, 10), ux = gal_desplazamiento(&s, 0, 7);   // node 4, part 3
    if (c.F[2] != 0) {
        EXPECT_NEAR(std::fabs(tip[7]), std::fabs(w), 1e-12);
    }
    if (c.F[0] != 0 && u[1] != 0) {
        EXPECT_NEAR(std::fabs(tip[6]), std::fabs(ux), 1e-12);
    }
    gal_libera(&s);
}

INSTANTIATE_TEST_SUITE_P(Casos, Voladizo3D,
                         ::testing::Values(caso_voladizo_t{"a lo largo de X, carga vertical", {4, 0, 3}, {0, 0, -2}},
                                           caso_voladizo_t{"a lo largo de Y, carga en X y axil", {0, 4, 3}, {1.5, 3, 0}},
                                           caso_voladizo_t{"a lo largo de X, carga en Y y Z", {4, 0, 3}, {0, 1, -2}}));

// ---- a simply supported 3D bar under a uniform load across it: the
// Timoshenko beam's 5 q L^4 / (384 EI) + q L^2 / (8 GAv) at mid-span, in
// either of its bending planes
struct caso_barra3d_t {
    const char *nombre;
    bool yArriba;   // local y up (the load along y), else local z up
};

class Barra3DApoyada : public Modelo, public ::testing::WithParamInterface<caso_barra3d_t> {};

TEST_P(Barra3DApoyada, FlechaConCortante)
{
    const caso_barra3d_t c = GetParam();
    const double L = 5, q = -2, b = 0.3, EI = E * b * b * b * b / 12, GAv = E / (2 * (1 + NU)) * 5.0 / 6.0 * b * b;
    const double o[3] = {0, 0, 3}, e[3] = {L, 0, 3}, cero[3] = {0, 0, 0};
    const double ql[3] = {0, c.yArriba ? q : 0, c.yArriba ? 0 : q};
    barra3d(o, e, 1, 2, 3, 4, b, cero, 5, ql, c.yArriba);
    // the ends held in plan and in height, the twist at the origin; the
    // rotations about Y free
    fija(1, {1, 2, 3});
    fija(3, {1, 2, 3});
    fija(2, {1, 2});
    fija(4, {1});
    cierra();
    gal_solucion_t s{};
    std::string error;
    ASSERT_TRUE(calcula(&s, &error)) << error;
    const int k = c.yArriba ? 6 : 7, otro = c.yArriba ? 7 : 6;
    for (uint16_t p = 0; p < 5; p++) {
        const double x = L * p / 4;
        const double w = q * x * (L * L * L - 2 * L * x * x + x * x * x) / (24 * EI) + q * x * (L - x) / (2 * GAv);
        double v[8];
        gal_esfuerzos_punto(&s, &s.elementos[0], 0, p, v);
        EXPECT_NEAR(v[k], w, 1e-9 * std::fabs(q * L * L * L * L / EI)) << c.nombre << ", punto " << p;
        EXPECT_NEAR(v[otro], 0.0, 1e-12) << c.nombre << ", punto " << p;
    }
    gal_libera(&s);
}

INSTANTIATE_TEST_SUITE_P(Planos, Barra3DApoyada,
                         ::testing::Values(caso_barra3d_t{"carga a lo largo de z local", false},
                                           caso_barra3d_t{"carga a lo largo de y local", true}));

// ---- the cantilever wall: its top's sway against bending and shear, and
// the forces totalled across two cuts against statics
TEST_F(Modelo, MuroEnMensulaDesplomeYEsfuerzosTotalizados)
{
    const double Lw = 2, H = 4, t = 0.2, P = 10;
    const int nx = 4, nz = 8, gx = 2 * nx + 1, gz = 2 * nz + 1;
    // grid point (i, j) at x = i Lw / 8, z = j H / 16 in the plane y = 0;
    // the top row shares one floor part (a rigid top), the others their own
    auto k = [&](int i, int j) { return (uint32_t)(j * gx + i); };
    const uint32_t arriba = 2 * (uint32_t)(gx * gz) + 2;
    auto parte = [&](int i, int j) { return j == gz - 1 ? arriba : 2 * k(i, j) + 2; };
    auto nudo = [&](int i, int j) { return 2 * k(i, j) + 3; };
    numEsfGlobales = 12;
    for (int cz = 0; cz < nz; cz++)
        for (int cx = 0; cx < nx; cx++) {
            // two triangles a cell, vertices then mid-sides, in grid steps
            static const int A[6][2] = {{0, 0}, {2, 0}, {2, 2}, {1, 0}, {2, 1}, {1, 1}};
            static const int B[6][2] = {{0, 0}, {2, 2}, {0, 2}, {1, 1}, {1, 2}, {0, 1}};
            for (const auto *T : {A, B}) {
                double Pt[6][3];
                uint32_t pp[6], nn[6];
                for (int q = 0; q < 6; q++) {
                    const int i = 2 * cx + T[q][0], j = 2 * cz + T[q][1];
                    Pt[q][0] = i * Lw / (2 * nx), Pt[q][1] = 0, Pt[q][2] = j * H / (2 * nz);
                    pp[q] = parte(i, j), nn[q] = nudo(i, j);
                }
                // the bottom row totalled at the base, the row under mid-height at H / 2
                const uint32_t total = cz == 0 ? 1 : cz == nz / 2 - 1 ? 2 : 0;
                triangulo(Pt, pp, nn, t, total, cz == 0 ? 0 : H / 2, Lw / 2, 0, 3);
            }
        }
    fuerza_parte(arriba, H, P);
    for (int j = 0; j < gz; j++)
        for (int i = 0; i < gx; i++) {
            if (j == 0) {
                fija(parte(i, j), {1, 2, 3});
                fija(nudo(i, j), {1, 2, 3});
            } else {
                fija(nudo(i, j), {3});   // the rotation about the wall's normal: no stiffness in it
            }
        }
    cierra();
    gal_solucion_t s{};
    std::string error;
    ASSERT_TRUE(calcula(&s, &error)) << error;
    const double I = t * Lw * Lw * Lw / 12, A = t * Lw, G = E / (2 * (1 + NU));
    const double delta = P * H * H * H / (3 * E * I) + P * H / ((5.0 / 6.0) * G * A);
    EXPECT_NEAR(gal_desplazamiento(&s, 0, 3 * (arriba - 1) + 1), delta, 0.02 * delta);
    // across each cut the wall carries the top force and its moment
    double v[6];
    for (uint32_t r = 0; r < 2; r++) {
        gal_esfuerzo_global(&s, 0, r, v);
        const double brazo = r == 0 ? H : H / 2;
        SCOPED_TRACE(r);
        EXPECT_NEAR(v[0], 0.0, 1e-9);
        EXPECT_NEAR(v[1], 0.0, 1e-9);
        EXPECT_NEAR(v[2], -P, 1e-9);   // -Qx: the part above pushes along +X
        EXPECT_NEAR(v[3], 0.0, 1e-9);
        EXPECT_NEAR(v[4], P * brazo, 1e-8);   // across X, the wall's length
        EXPECT_NEAR(v[5], 0.0, 1e-9);
    }
    // at mid-height the vertical membrane force at the two edges is the
    // bending stress M c / I times t (tension at x = 0): the corners of the
    // first triangles above the cut at x = 0 and x = Lw
    const double Nb = 6 * P * (H / 2) / (Lw * Lw);
    double w[8];
    gal_esfuerzos_punto(&s, &s.elementos[2 * (nz / 2 * nx)], 0, 0, w);
    EXPECT_NEAR(w[0], Nb, 0.05 * Nb);
    EXPECT_NEAR(w[3], 0.0, 1e-6 * Nb);   // no plate bending in the wall's own plane
    gal_esfuerzos_punto(&s, &s.elementos[2 * (nz / 2 * nx + nx - 1)], 0, 1, w);
    EXPECT_NEAR(w[0], -Nb, 0.05 * Nb);
    // the same values in the EPG file, record r hypothesis 0 at 6 r
    ASSERT_TRUE(gal_graba_resultados(&s, NULL, NULL, "\\usr\\VELK\\FRONT\\PRUEBA.EPG", &error)) << error;
    const std::string epg = UnidadPrueba::lee(unidad.en("usr/VELK/FRONT/PRUEBA.EPG"));
    ASSERT_EQ(epg.size(), 12u * 8u);
    double d;
    memcpy(&d, epg.data() + 8 * (6 + 4), 8);
    EXPECT_NEAR(d, P * H / 2, 1e-8);
    // a triangle totalled to a global value the model does not have: refused
    // before any file is written
    s.elementos[0].totalizado = 3;
    EXPECT_FALSE(gal_graba_resultados(&s, "\\usr\\VELK\\FRONT\\OTRO.DES", NULL, "\\usr\\VELK\\FRONT\\OTRO.EPG", &error));
    EXPECT_NE(error.find("esfuerzo global 3 de los 2"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/FRONT/OTRO.DES")));
    gal_libera(&s);
}

// ---- a wall strip pushed across its plane at its free top: a cantilever
// plate in cylindrical bending, whose transverse shear on every horizontal
// cut is the top force over the wall's length
struct caso_franja_t {
    int nx, nz;       // cells along the wall and up it
    double tolMedia;     // the corners' mean over a row of cells, relative
    double tolEsquina;   // each corner, relative; 0 unchecked (the tied field's corner
                         // values scatter from triangle to triangle on finer meshes)
};

class FranjaDePlaca : public Modelo, public ::testing::WithParamInterface<caso_franja_t> {};

TEST_P(FranjaDePlaca, CortanteComoLaEstatica)
{
    const caso_franja_t c = GetParam();
    const double Lw = 2, H = 3, t = 0.2, P = 4;
    const int gx = 2 * c.nx + 1, gz = 2 * c.nz + 1;
    auto k = [&](int i, int j) { return (uint32_t)(j * gx + i); };
    const uint32_t arriba = 2 * (uint32_t)(gx * gz) + 2;   // the top row's one floor part
    auto parte = [&](int i, int j) { return j == gz - 1 ? arriba : 2 * k(i, j) + 2; };
    auto nudo = [&](int i, int j) { return 2 * k(i, j) + 3; };
    for (int cz = 0; cz < c.nz; cz++)
        for (int cx = 0; cx < c.nx; cx++) {
            static const int A[6][2] = {{0, 0}, {2, 0}, {2, 2}, {1, 0}, {2, 1}, {1, 1}};
            static const int B[6][2] = {{0, 0}, {2, 2}, {0, 2}, {1, 1}, {1, 2}, {0, 1}};
            for (const auto *T : {A, B}) {
                double Pt[6][3];
                uint32_t pp[6], nn[6];
                for (int q = 0; q < 6; q++) {
                    const int i = 2 * cx + T[q][0], j = 2 * cz + T[q][1];
                    Pt[q][0] = i * Lw / (2 * c.nx), Pt[q][1] = 0, Pt[q][2] = j * H / (2 * c.nz);
                    pp[q] = parte(i, j), nn[q] = nudo(i, j);
                }
                triangulo(Pt, pp, nn, t, 0, 0, 0, 0, 3);
            }
        }
    fuerza_parte(arriba, H, P, 0, FRPARTE_FUERZA_Y, Lw / 2);   // through the top's centre
    for (int j = 0; j < gz; j++)
        for (int i = 0; i < gx; i++) {
            if (j == 0) {
                fija(parte(i, j), {1, 2, 3});
                fija(nudo(i, j), {1, 2, 3});
            } else {
                fija(nudo(i, j), {3});   // the rotation about the wall's normal: no stiffness in it
            }
        }
    cierra();
    gal_solucion_t s{};
    std::string error;
    ASSERT_TRUE(calcula(&s, &error)) << error;
    // local x is up the wall: Qx is the shear on a horizontal cut, the part
    // above pushing the part below along +Y, taken along the local z
    double ej[3][3], coord[6][2];
    frtri6_ejes_locales(&s.elementos[0].tri.o_vacio(), ej, coord);
    ASSERT_NEAR(std::fabs(ej[2][1]), 1.0, 1e-12);
    const double Q = P / Lw * ej[2][1];
    for (int cz = 0; cz < c.nz; cz++) {
        double suma = 0;
        int n = 0;
        for (int cx = 0; cx < c.nx; cx++)
            for (int m = 0; m < 2; m++)
                for (uint16_t p = 0; p < 3; p++) {
                    double v[8];
                    gal_esfuerzos_punto(&s, &s.elementos[(size_t)2 * (cz * c.nx + cx) + m], 0, p, v);
                    if (c.tolEsquina > 0) {
                        EXPECT_NEAR(v[6], Q, c.tolEsquina * std::fabs(Q)) << "fila " << cz << ", celda " << cx;
                        EXPECT_NEAR(v[7], 0.0, c.tolEsquina * std::fabs(Q)) << "fila " << cz << ", celda " << cx;
                    }
                    suma += v[6], n++;
                }
        EXPECT_NEAR(suma / n, Q, c.tolMedia * std::fabs(Q)) << "fila " << cz;
    }
    gal_libera(&s);
}

INSTANTIATE_TEST_SUITE_P(Mallas, FranjaDePlaca,
                         ::testing::Values(caso_franja_t{2, 2, 1e-3, 1.0}, caso_franja_t{4, 6, 1e-3, 0}));

// ---- mechanisms found before any factorisation
TEST_F(Modelo, ParteSinPilarDebajoEsUnMecanismo)
{
    // a beam on two fixed nodes: its floor part's rows hold no stiffness
    const double a[3] = {0, 0, 3}, b[3] = {4, 0, 3};
    barra(a, b, 2, 3, 1, 0.3, 0.5);
    fija(2, {1, 2, 3});
    fija(3, {1, 2, 3});
    cierra();
    gal_solucion_t s{};
    std::string error;
    EXPECT_FALSE(calcula(&s, &error));
    EXPECT_NE(error.find("sin rigidez"), std::string::npos) << error;
    EXPECT_NE(error.find("desplazamiento X libre (grado 1) en la parte de planta 1"), std::string::npos) << error;
    gal_libera(&s);
}

TEST_F(Modelo, ValorNoFinitoParaElCalculoNombrandoElElemento)
{
    // the portal, then a record of explicit matrices on the floor part
    // whose stiffness holds a NaN
    portico(3, 5, 1, 0.3, 0.3, 0.3, 0.5, 1);
    std::string r;
    auto u16 = [&](unsigned v) { r.push_back((char)(v & 0xFF)), r.push_back((char)(v >> 8)); };
    auto f64 = [&](double v) {
        uint64_t u;
        memcpy(&u, &v, 8);
        for (int i = 0; i < 8; i++) r.push_back((char)((u >> (8 * i)) & 0xFF));
    };
    u16(3);
    for (int32_t g : {10, 11, 12}) u16((unsigned)g), u16(0);
    u16(0);        // no modified list
    u16(0xFFFF);   // explicit matrices
    for (int i = 0; i < 6; i++) f64(i == 2 ? NAN : 1.0);
    u16(0);        // no load row
    std::ofstream(unidad.en("usr/VELK/FRONT/ELEMENTO.DAT"), std::ios::binary | std::ios::app) << r;
    front_t f{};
    fr_lee_front(&f, FALSO, NULL);
    f.NumElem++;
    fr_graba_param(&f, FALSO, NULL);
    fr_libera_front(&f, NULL);
    // the element frame's own check ends a step (strict mode) naming it
    EXPECT_EXIT(
        {
            fr_pon_modo_estricto(CIERTO);
            gal_solucion_t s{};
            std::string error;
            calcula(&s, &error);
            std::exit(0);
        },
        ::testing::ExitedWithCode(4), "");
}

TEST_F(Modelo, PilaresArticuladosEnPilaSonUnMecanismo)
{
    // two storeys of one column pinned at both ends: the floor parts sway
    // freely; named at a floor part's translation
    empPilar = 0;
    pilar(0, 0, 0, 3, 1, 2, 3, 4, 0.3, 0.3);
    pilar(0, 0, 3, 6, 3, 4, 5, 6, 0.3, 0.3);
    fija(1, {1, 2, 3});
    fija(2, {1, 2, 3});
    cierra();
    gal_solucion_t s{};
    std::string error;
    EXPECT_FALSE(calcula(&s, &error));
    EXPECT_NE(error.find("Mecanismo: desplazamiento"), std::string::npos) << error;
    EXPECT_NE(error.find("en la parte de planta"), std::string::npos) << error;
    EXPECT_NE(error.find("(pilar)"), std::string::npos) << error;
    gal_libera(&s);
}

TEST_F(Modelo, GradoSinElementoQuedaFijoYListado)
{
    portico(3, 5, 1, 0.3, 0.3, 0.3, 0.5, 1);
    // numbers 7 and 8 exist in the count but no element reaches them
    front_t f{};
    fr_lee_front(&f, FALSO, NULL);
    f.NumVar = 24;
    fr_graba_param(&f, FALSO, NULL);
    fr_libera_front(&f, NULL);
    gal_solucion_t s{};
    std::string error;
    ASSERT_TRUE(calcula(&s, &error)) << error;
    ASSERT_EQ(s.fijadosSinElemento.size(), 6u);
    EXPECT_EQ(s.fijadosSinElemento.front(), 19u);
    EXPECT_EQ(gal_desplazamiento(&s, 0, 20), 0.0);
    gal_libera(&s);
}

// ---- an imposed support displacement from COACC
TEST_F(Modelo, AsientoImpuestoEnUnPilarApuntalado)
{
    // one column: foot part 1 and node 2 fixed, the foot part's ux imposed
    // d in hypothesis 0 and 0 in hypothesis 1; head part 3 held in x (and
    // y, rz), head node 4 free: a propped cantilever whose prop moves d
    F = 2;
    const double h = 3, d = 0.01, b = 0.3;
    pilar(0, 0, 0, h, 1, 2, 3, 4, b, b, 2);
    fijos = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    coacc.assign(9 * 2, 0.0);
    coacc[0] = d;   // DOF 1, hypothesis 0
    cierra(12);
    gal_solucion_t s{};
    std::string error;
    ASSERT_TRUE(calcula(&s, &error)) << error;
    EXPECT_EQ(gal_desplazamiento(&s, 0, 1), d);
    // a cantilever's flexibility with its shear term
    const double I = b * b * b * b / 12, G = E / (2 * (1 + NU));
    const double V = d / (h * h * h / (3 * E * I) + h / (G * (5.0 / 6.0) * b * b));
    double v0[6], v1[6];
    gal_esfuerzos_punto(&s, &s.elementos[0], 0, 0, v0);
    gal_esfuerzos_punto(&s, &s.elementos[0], 0, 1, v1);
    EXPECT_NEAR(std::fabs(v0[2]), V, 1e-6 * V);           // the shear
    EXPECT_NEAR(std::fabs(v0[4]), V * h, 1e-6 * V * h);   // the moment at the foot, across x
    EXPECT_NEAR(v1[4], 0.0, 1e-6 * V * h);                // and none at the prop
    gal_esfuerzos_punto(&s, &s.elementos[0], 1, 0, v0);
    for (double x : v0) EXPECT_EQ(x, 0.0);
    gal_libera(&s);
}

// ---- a column's values at its points by the statics of its own loads
TEST_F(Modelo, EsfuerzosDeUnPilarConSusCargas)
{
    // a cantilever 3 m, 0.30 x 0.30, its self weight (2.5 t/m3), 10 t down
    // on its head and 2 t along X at 1.5 m; points at 0, 1, 2 and 3 m
    const double h = 3, Px = 2, l = 1.5, Pv = 10, w = 0.09 * 2.5;
    PE = 2.5;
    auto carga = [](uint16_t codigo, std::initializer_list<double> v) {
        fr_carga_t c{};
        c.coefPerm = 1, c.codigo = codigo, c.num_valores = (uint16_t)v.size();
        int i = 0;
        for (double x : v) c.valores[i++] = x;
        return c;
    };
    cargasPilar = {carga(0x208, {}), carga(0x203, {-Pv, 0, 0}), carga(0x20F, {Px, 0, l})};
    pilar(0, 0, 0, h, 1, 2, 3, 4, 0.3, 0.3, 4);
    fija(1, {1, 2, 3});
    fija(2, {1, 2, 3});
    cierra();
    gal_solucion_t s{};
    std::string error;
    ASSERT_TRUE(calcula(&s, &error)) << error;
    for (uint16_t p = 0; p < 4; p++) {
        const double z = p;
        double v[6];
        gal_esfuerzos_punto(&s, &s.elementos[0], 0, p, v);
        EXPECT_NEAR(v[0], Pv + w * (h - z), 1e-9) << "N at " << z;
        EXPECT_NEAR(std::fabs(v[2]), z < l ? Px : 0.0, 1e-9) << "Qx at " << z;
        EXPECT_NEAR(v[4], z < l ? Px * (l - z) : 0.0, 1e-9) << "Mx at " << z;   // compresses the +x side
        EXPECT_NEAR(v[1], 0.0, 1e-9);
        EXPECT_NEAR(v[5], 0.0, 1e-9);
    }
    gal_libera(&s);
}

// ---- a relation u_dep = sum c u_master
TEST_F(Modelo, RelacionMaestroEsclavo)
{
    // two cantilever columns at x = 0 and x = 4 with floor parts 4 and 5
    // of their own; part 5's ux follows 0.5 x part 4's: the force on part
    // 4 meets the stiffness k of column 1 and 0.25 k of column 2
    const double h = 3, b = 0.3, P = 1;
    pilar(0, 0, 0, h, 1, 2, 4, 6, b, b);
    pilar(4, 0, 0, h, 1, 3, 5, 7, b, b);
    fuerza_parte(4, h, P);
    fija(1, {1, 2, 3});
    fija(2, {1, 2, 3});
    fija(3, {1, 2, 3});
    relacion(gdl(5, 1), {{0.5, (uint32_t)gdl(4, 1)}});
    cierra();
    gal_solucion_t s{};
    std::string error;
    ASSERT_TRUE(calcula(&s, &error)) << error;
    const double G = E / (2 * (1 + NU));
    const double k = 1 / (h * h * h / (3 * E * (b * b * b * b / 12)) + h / (G * (5.0 / 6.0) * b * b));
    const double u4 = P / (k * (1 + 0.25));
    EXPECT_NEAR(gal_desplazamiento(&s, 0, gdl(4, 1)), u4, 1e-9 * u4);
    EXPECT_NEAR(gal_desplazamiento(&s, 0, gdl(5, 1)), 0.5 * u4, 1e-9 * u4);
    gal_libera(&s);
}

// ---- the system shown to the caller before it is analysed
TEST_F(Modelo, ElSistemaMostradoEsElQueSeResuelve)
{
    // the model of the relation above (a dependent DOF left out of the
    // system, fixed ones moved out): CHOLMOD alone on the system shown
    // gives the hand figure at part 4's ux; answered FALSO, the run stops
    const double h = 3, b = 0.3, P = 1;
    pilar(0, 0, 0, h, 1, 2, 4, 6, b, b);
    pilar(4, 0, 0, h, 1, 3, 5, 7, b, b);
    fuerza_parte(4, h, P);
    fija(1, {1, 2, 3});
    fija(2, {1, 2, 3});
    fija(3, {1, 2, 3});
    relacion(gdl(5, 1), {{0.5, (uint32_t)gdl(4, 1)}});
    cierra();
    const double G = E / (2 * (1 + NU));
    const double k = 1 / (h * h * h / (3 * E * (b * b * b * b / 12)) + h / (G * (5.0 / 6.0) * b * b));
    const double u4 = P / (k * (1 + 0.25));
    for (const BOOL sigue : {CIERTO, FALSO}) {
        SCOPED_TRACE(sigue ? "the run goes on" : "the run stops");
        cholmod_common c;
        cholmod_l_start(&c);
        std::vector<double> x;
        size_t n = 0, veces = 0;
        gal_opciones_t op{};
        op.memoria = 0.5;
        op.ve_sistema = [&](const cholmod_sparse_struct *Ks, const double *B, uint16_t numHip) {
            veces++;
            cholmod_sparse *K = const_cast<cholmod_sparse *>(Ks);
            EXPECT_EQ(K->stype, 1);
            EXPECT_EQ(K->nrow, K->ncol);
            EXPECT_EQ(numHip, F);
            n = K->nrow;
            cholmod_dense *Bd = cholmod_l_allocate_dense(n, numHip, n, CHOLMOD_REAL, &c);
            memcpy(Bd->x, B, n * numHip * sizeof(double));
            cholmod_factor *L = cholmod_l_analyze(K, &c);
            EXPECT_TRUE(cholmod_l_factorize(K, L, &c));
            cholmod_dense *X = cholmod_l_solve(CHOLMOD_A, L, Bd, &c);
            x.assign((const double *)X->x, (const double *)X->x + n * numHip);
            cholmod_l_free_dense(&X, &c);
            cholmod_l_free_dense(&Bd, &c);
            cholmod_l_free_factor(&L, &c);
            return sigue;
        };
        gal_solucion_t s{};
        std::string error;
        EXPECT_EQ(gal_calcula(&op, &s, &error), sigue) << error;
        EXPECT_EQ(veces, 1u);
        ASSERT_FALSE(s.libre.empty());
        const int32_t r = s.libre[gdl(4, 1) - 1];
        ASSERT_GE(r, 0);
        EXPECT_EQ(s.libre[gdl(5, 1) - 1], -1);   // the dependent DOF is no row
        ASSERT_EQ(x.size(), n);
        EXPECT_NEAR(x[(size_t)r], u4, 1e-9 * u4);
        if (sigue) {
            EXPECT_NEAR(gal_desplazamiento(&s, 0, gdl(4, 1)), x[(size_t)r], 1e-12 * u4);
        } else {
            EXPECT_EQ(error, "El calculo se ha detenido tras el ensamblaje");
            EXPECT_TRUE(s.u.empty());
        }
        gal_libera(&s);
        cholmod_l_finish(&c);
    }
}

// ---- the result files through the suite's readers
TEST_F(Modelo, ResultadosLeidosConLosLectoresDeLaSuite)
{
    const double h = 3, L = 5, H = 2;
    portico(h, L, H, 0.3, 0.3, 0.3, 0.5, 1);
    gal_solucion_t s{};
    std::string error;
    ASSERT_TRUE(calcula(&s, &error)) << error;
    std::filesystem::create_directories(unidad.en("R/X.TMP"));
    ASSERT_TRUE(gal_graba_resultados(&s, "\\R\\X.TMP\\X.DES", "\\R\\X.TMP\\X.EHP", NULL, &error)) << error;
    FILE *f = lc_fopen("\\R\\X.TMP\\X.DES", "rb", "galend_test", __LINE__);
    BOOL leido = FALSO;
    EXPECT_EQ(fr_lee_desplazamiento(0, 1, s.front.NumVar, 10, f, 0, 0, 1, &leido), gal_desplazamiento(&s, 0, 10));
    EXPECT_TRUE(leido);
    lc_fclose(f);
    f = esfpil_abre_fichero_esfuerzos("\\R\\X.Q8E");
    // each column takes H/2 of shear; the top and bottom moments of a
    // column are H/2 x h in all, split by the beam's restraint
    for (int32_t pos : {0, 18}) {
        double N0, Mx0, My0, Qx0, Qy0, T0, N2, Mx2, My2, Qx2, Qy2, T2;
        ASSERT_TRUE(esfpil_lee_esfuerzos_punto(pos, 0, 0, 1.0, 3, 1, &N0, &Mx0, &My0, &Qx0, &Qy0, &T0, f));
        ASSERT_TRUE(esfpil_lee_esfuerzos_punto(pos, 2, 0, 1.0, 3, 1, &N2, &Mx2, &My2, &Qx2, &Qy2, &T2, f));
        EXPECT_NEAR(std::fabs(Qx0), H / 2, 1e-9);
        EXPECT_NEAR(Qx0, Qx2, 1e-9);
        EXPECT_NEAR(std::fabs(Mx0) + std::fabs(Mx2), H / 2 * h, 1e-9);   // the sway along X bends across x
        EXPECT_NEAR(Qy0, 0.0, 1e-9);
    }
    lc_fclose(f);
    gal_libera(&s);
}

// ---- a floor that sways more than 1/50 of its height: a warning naming
// the hypothesis and the floor, and the run goes on
TEST_F(Modelo, DesplomeExcesivoEsUnAviso)
{
    F = 2;
    const double h = 3, L = 5;
    pilar(0, 0, 0, h, 1, 2, 4, 5, 0.3, 0.3);
    pilar(L, 0, 0, h, 1, 3, 4, 6, 0.3, 0.3);
    const double o[3] = {0, 0, h}, e[3] = {L, 0, h};
    barra(o, e, 5, 6, 4, 0.3, 0.5);
    fuerza_parte(4, h, 1.0, 0);     // 1.3 mm
    fuerza_parte(4, h, 500.0, 1);   // 0.33 m, above 3/50
    fija(1, {1, 2, 3});
    fija(2, {1, 2, 3});
    fija(3, {1, 2, 3});
    cierra();
    gal_solucion_t s{};
    std::string error;
    ASSERT_TRUE(calcula(&s, &error)) << error;
    ASSERT_EQ(s.avisos.size(), 1u);
    EXPECT_NE(s.avisos[0].find("Hipotesis 2: la planta de cota 3.00"), std::string::npos) << s.avisos[0];
    gal_libera(&s);
}

// ---- refusals
TEST_F(Modelo, MemoriaInsuficienteSeRechazaConLasCifras)
{
    portico(3, 5, 1, 0.3, 0.3, 0.3, 0.5, 1);
    gal_solucion_t s{};
    std::string error;
    EXPECT_FALSE(calcula(&s, &error, 1000));
    EXPECT_NE(error.find("demasiado grande"), std::string::npos) << error;
    // no settings for the distributed path were given
    EXPECT_NE(error.find(gmu_construido() ? "el camino distribuido no esta configurado"
                                          : "el camino distribuido no esta construido"),
              std::string::npos)
        << error;
    EXPECT_NE(error.find("MB disponibles"), std::string::npos) << error;
    gal_libera(&s);
}

TEST_F(Modelo, FicheroDeResultadosDemasiadoGrandeNoSeEscribe)
{
    portico(3, 5, 1, 0.3, 0.3, 0.3, 0.5, 1);
    gal_solucion_t s{};
    std::string error;
    ASSERT_TRUE(calcula(&s, &error)) << error;
    s.front.NumEsfuerzos = 0x10000000u;   // 40 x 2^28 x 8 bytes: past 2 GiB
    s.numHipTotal = 40;
    std::filesystem::create_directories(unidad.en("R"));
    EXPECT_FALSE(gal_graba_resultados(&s, "\\R\\Y.DES", "\\R\\Y.EHP", NULL, &error));
    EXPECT_NE(error.find("Y.EHP"), std::string::npos) << error;
    EXPECT_NE(error.find("2147483647"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(unidad.en("R/Y.DES")));   // nothing written before the refusal
    EXPECT_TRUE(gal_comprueba_tamanyo("Z", 268435455u, &error));
    EXPECT_FALSE(gal_comprueba_tamanyo("Z", 268435456u, &error));
    gal_libera(&s);
}

// Counts of PARAMETR.FRT the model does not bear out, each refused naming
// the file and the value before anything is sized by it.  The portal: two
// columns of 12 variables with 3 force points of 6 values (36 values), a
// beam of 9 and the floor part's 3, so 36 location numbers over DOFs 1..18.
TEST_F(Modelo, CuentasDelFicheroDeParametrosQueElModeloNoSostiene)
{
    portico(3, 5, 1, 0.3, 0.3, 0.3, 0.5, 1);
    auto barrlosa = [&] { UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/BARRLOSA.DAT"), "x"); };
    struct {
        const char *caso;
        std::function<void(front_t *)> cambia;
        const char *calculo;      // the refusal of gal_calcula, or "" when it solves
        const char *resultados;   // then that of the result files, or ""
    } casos[] = {
        {"MaxNevab 65535", [](front_t *f) { f->MaxNevab = 65535; },
         "PARAMETR.FRT: MaxNevab 65535 y el mayor elemento de ELEMENTO.DAT tiene 12 variables", ""},
        {"MaxNevab 64", [](front_t *f) { f->MaxNevab = 64; }, "", ""},
        {"MaxNevab 65", [](front_t *f) { f->MaxNevab = 65; }, "MaxNevab 65 y el mayor elemento", ""},
        {"NumVar 2^29", [](front_t *f) { f->NumVar = 0x20000000; },
         "PARAMETR.FRT: NumVar 536870912 y el modelo solo alcanza 18 grados (36 numeros de localizacion", ""},
        {"NumVar 36", [](front_t *f) { f->NumVar = 36; }, "", ""},
        {"NumVar 37", [](front_t *f) { f->NumVar = 37; }, "NumVar 37 y el modelo solo alcanza 18 grados", ""},
        {"NumEsfuerzos 2^28 - 1", [](front_t *f) { f->NumEsfuerzos = 0x0FFFFFFF; }, "",
         "PARAMETR.FRT: NumEsfuerzos 268435455 y los puntos de esfuerzos de los elementos necesitan 36 valores"},
        {"NumEsfuerzos 37", [](front_t *f) { f->NumEsfuerzos = 37; }, "", "NumEsfuerzos 37 y los puntos"},
        {"NumEsfuerzos 35", [](front_t *f) { f->NumEsfuerzos = 35; }, "", "pasan de los 35 valores"},
        // a job with mesh slabs keeps its slab beams' values after these: at
        // most 15 a value of its slab nodes' block (campo_long), BARRLOSA.DAT
        // there
        {"NumEsfuerzos 51 con losas", [&](front_t *f) { f->NumEsfuerzos = 51, f->campo_long = 1, barrlosa(); }, "", ""},
        {"NumEsfuerzos 52 con losas", [&](front_t *f) { f->NumEsfuerzos = 52, f->campo_long = 1, barrlosa(); }, "",
         "NumEsfuerzos 52 y los puntos"},
        {"NumEsfuerzos 46 sin BARRLOSA.DAT", [](front_t *f) { f->NumEsfuerzos = 46, f->campo_long = 9; }, "",
         "NumEsfuerzos 46 y los puntos"},
        {"NumEsfuerzos 35 con losas", [&](front_t *f) { f->NumEsfuerzos = 35, f->campo_long = 9, barrlosa(); }, "",
         "pasan de los 35 valores"},
    };
    const std::string sano = UnidadPrueba::lee(unidad.en("usr/VELK/FRONT/PARAMETR.FRT"));
    std::filesystem::create_directories(unidad.en("R"));
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        UnidadPrueba::escribe(unidad.en("usr/VELK/FRONT/PARAMETR.FRT"), sano);
        std::filesystem::remove(unidad.en("usr/VELK/TEMPORAL/BARRLOSA.DAT"));
        front_t f{};
        fr_lee_front(&f, FALSO, NULL);
        c.cambia(&f);
        fr_graba_param(&f, FALSO, NULL);
        fr_libera_front(&f, NULL);
        std::filesystem::remove(unidad.en("R/Y.DES"));
        std::filesystem::remove(unidad.en("R/Y.EHP"));
        gal_solucion_t s{};
        std::string error;
        const BOOL calculado = calcula(&s, &error);
        if (*c.calculo != '\0') {
            EXPECT_FALSE(calculado);
            EXPECT_NE(error.find(c.calculo), std::string::npos) << error;
            EXPECT_TRUE(s.u.empty());
        } else {
            ASSERT_TRUE(calculado) << error;
            const BOOL grabado = gal_graba_resultados(&s, "\\R\\Y.DES", "\\R\\Y.EHP", NULL, &error);
            EXPECT_EQ(grabado, *c.resultados == '\0') << error;
            if (*c.resultados != '\0') {
                EXPECT_NE(error.find(c.resultados), std::string::npos) << error;
                EXPECT_FALSE(std::filesystem::exists(unidad.en("R/Y.DES")));   // nothing written
                EXPECT_FALSE(std::filesystem::exists(unidad.en("R/Y.EHP")));
            } else {
                EXPECT_EQ(std::filesystem::file_size(unidad.en("R/Y.EHP")), 8u * s.front.NumEsfuerzos);
            }
        }
        gal_libera(&s);
    }
}

// An element whose nevab its record cannot hold (four bytes a location
// number) is refused before its buffers are sized.
TEST_F(Modelo, ElementoConMasVariablesDeLasQueCabenEnSuRegistro)
{
    portico(3, 5, 1, 0.3, 0.3, 0.3, 0.5, 1);
    front_t f{};
    fr_lee_front(&f, FALSO, NULL);
    f.MaxNevab = 65535;
    fr_graba_param(&f, FALSO, NULL);
    fr_libera_front(&f, NULL);
    std::string dat = UnidadPrueba::lee(unidad.en("usr/VELK/FRONT/ELEMENTO.DAT"));
    dat[0] = (char)0x60, dat[1] = (char)0xEA;   // 60000 variables
    UnidadPrueba::escribe(unidad.en("usr/VELK/FRONT/ELEMENTO.DAT"), dat);
    gal_solucion_t s{};
    std::string error;
    EXPECT_FALSE(calcula(&s, &error));
    EXPECT_NE(error.find("ELEMENTO.DAT, elemento 0: sus 60000 variables no caben en el registro"), std::string::npos)
        << error;
    gal_libera(&s);
}

struct caso_fijos_t {
    const char *nombre;
    std::string nodfijos, coacc;
    const char *texto;
};

TEST_F(Modelo, FicherosDeGradosFijosDanyados)
{
    auto i32 = [](int32_t g) {
        std::string b;
        for (int i = 0; i < 4; i++) b.push_back((char)(((uint32_t)g >> (8 * i)) & 0xFF));
        return b;
    };
    const std::string ocho(16, '\0');
    const std::vector<caso_fijos_t> casos = {
        {"corto", i32(1), ocho, "no contiene"},
        {"fuera", i32(1) + i32(99), ocho, "fuera de 1..12"},
        {"cero", i32(0) + i32(2), ocho, "fuera de 1..12"},
        {"repetido", i32(3) + i32(3), ocho, "repetido"},
        {"sin valores", i32(1) + i32(2), std::string(15, '\0'), "no contiene 1 valores"},
        {"no finito", i32(1) + i32(2), std::string(8, '\0') + std::string("\0\0\0\0\0\0\xf0\x7f", 8), "no finito"},
    };
    for (const caso_fijos_t &c : casos) {
        UnidadPrueba::escribe(unidad.en("usr/VELK/FRONT/NODFIJOS.PRV"), c.nodfijos);
        UnidadPrueba::escribe(unidad.en("usr/VELK/FRONT/COACC.PRV"), c.coacc);
        std::vector<uint32_t> f;
        std::vector<double> v;
        std::string error;
        EXPECT_FALSE(gal_lee_fijos(GAL_FICH_NODFIJOS, GAL_FICH_COACC, 2, 1, 12, &f, &v, &error)) << c.nombre;
        EXPECT_NE(error.find(c.texto), std::string::npos) << c.nombre << ": " << error;
    }
}

TEST_F(Modelo, EstabilidadGlobalLeidaPorElLectorDeLaSuite)
{
    // the portal with H = 2 at the floor in hypothesis 0 and P = 10 on each
    // column head in hypothesis 1: overturning 2 x 3, second order 20 ux / 6
    F = 2;
    const double h = 3, L = 5, H = 2, P = 10;
    pilar(0, 0, 0, h, 1, 2, 4, 5, 0.3, 0.3, 0, P, 1);
    pilar(L, 0, 0, h, 1, 3, 4, 6, 0.3, 0.3, 0, P, 1);
    const double o[3] = {0, 0, h}, e[3] = {L, 0, h};
    barra(o, e, 5, 6, 4, 0.3, 0.5);
    fuerza_parte(4, h, H);
    fija(1, {1, 2, 3});
    fija(2, {1, 2, 3});
    fija(3, {1, 2, 3});
    cierra();
    gal_solucion_t s{};
    std::string error;
    ASSERT_TRUE(calcula(&s, &error)) << error;
    estab_global_t *est = estab_crea();
    estab_anyade_gravitatoria(est, 1);
    estab_anyade_viento(est, 0, 1.5);
    ASSERT_TRUE(gal_graba_estab(&s, est, ESTAB_FICHERO, &error)) << error;
    estab_libera(est);
    estab_global_t *leido = estab_lee_fichero(2, 0);
    ASSERT_NE(leido, nullptr);
    ASSERT_TRUE(leido->hay_resultados);
    EXPECT_NEAR(leido->momentos.viento[0], H * h, 1e-12);
    const double ux = gal_desplazamiento(&s, 0, 10);
    EXPECT_NEAR(leido->relacionMomentos.gravitatoria[0].viento[0], 2 * P * 1.5 * ux / (H * h), 1e-12);
    EXPECT_EQ(leido->factorDesplazamientosViento[0], 1.5);
    estab_libera(leido);
    gal_libera(&s);
}

}   // namespace

namespace {

// ---- the settings: profile file, environment over it, refusals
struct caso_ajustes_t {
    const char *nombre;
    const char *ini;                                          // galend.ini, or NULL
    std::vector<std::pair<const char *, const char *>> env;   // VELK_GALEND_*
    bool bien;
    gal_camino_t camino;
    int procesos;
    const char *hostfile;
    double memoria;
    const char *texto;   // in the error
    int hilos = 0;       // 0: auto
};

TEST(Ajustes, FicheroEntornoYRechazos)
{
    const std::vector<caso_ajustes_t> casos = {
        {"por omision", NULL, {}, true, GAL_CAMINO_AUTO, 4, "", 0.5, ""},
        {"fichero", "[resolucion]\r\ncamino=cholmod\r\nprocesos=8\r\nhostfile=/h/maq\r\nmemoria=0.25\r\n", {}, true,
         GAL_CAMINO_CHOLMOD, 8, "/h/maq", 0.25, ""},
        {"el entorno manda", "[resolucion]\r\ncamino=cholmod\r\nmemoria=0.25\r\n",
         {{"VELK_GALEND_CAMINO", "MUMPS"}, {"VELK_GALEND_MEMORIA", "1e-9"}}, true, GAL_CAMINO_MUMPS, 4, "", 1e-9, ""},
        {"camino desconocido", NULL, {{"VELK_GALEND_CAMINO", "rapido"}}, false, GAL_CAMINO_AUTO, 4, "", 0.5,
         "camino = rapido"},
        {"memoria con coma", NULL, {{"VELK_GALEND_MEMORIA", "0,5"}}, false, GAL_CAMINO_AUTO, 4, "", 0.5,
         "memoria = 0,5"},
        {"memoria de mas", NULL, {{"VELK_GALEND_MEMORIA", "2"}}, false, GAL_CAMINO_AUTO, 4, "", 0.5, "memoria = 2"},
        {"procesos cero", NULL, {{"VELK_GALEND_PROCESOS", "0"}}, false, GAL_CAMINO_AUTO, 4, "", 0.5,
         "procesos = 0"},
        {"hilos del fichero", "[resolucion]\r\nhilos=6\r\n", {}, true, GAL_CAMINO_AUTO, 4, "", 0.5, "", 6},
        {"hilos auto en el entorno", "[resolucion]\r\nhilos=6\r\n", {{"VELK_GALEND_HILOS", "AUTO"}}, true,
         GAL_CAMINO_AUTO, 4, "", 0.5, "", 0},
        {"hilos cero", NULL, {{"VELK_GALEND_HILOS", "0"}}, false, GAL_CAMINO_AUTO, 4, "", 0.5, "hilos = 0"},
        {"hilos no enteros", NULL, {{"VELK_GALEND_HILOS", "2.5"}}, false, GAL_CAMINO_AUTO, 4, "", 0.5,
         "hilos = 2.5"},
    };
    for (const caso_ajustes_t &c : casos) {
        UnidadPrueba unidad;
        if (c.ini != NULL) UnidadPrueba::escribe(unidad.en("usr/VELK/BRALDEN/galend.ini"), c.ini);
        for (auto [n, v] : c.env) unidad.pon(n, v);
        gal_ajustes_t a{};
        std::string error;
        EXPECT_EQ(gal_lee_ajustes(&a, &error), c.bien ? CIERTO : FALSO) << c.nombre << ": " << error;
        EXPECT_EQ(a.camino, c.camino) << c.nombre;
        EXPECT_EQ(a.procesos, c.procesos) << c.nombre;
        EXPECT_EQ(a.hostfile, c.hostfile) << c.nombre;
        EXPECT_EQ(a.memoria, c.memoria) << c.nombre;
        EXPECT_EQ(a.hilos, c.hilos) << c.nombre;
        EXPECT_NE(error.find(c.texto), std::string::npos) << c.nombre << ": " << error;
    }
}

// The element listing of a debug run: off by default, on from the file or
// the environment, another value refused naming it.
TEST(Ajustes, ListadoDeElementos)
{
    const struct {
        const char *ini, *env;
        bool bien, listar;
    } casos[] = {
        {NULL, NULL, true, false},
        {"[resolucion]\r\nlistar_elementos=1\r\n", NULL, true, true},
        {"[resolucion]\r\nlistar_elementos=1\r\n", "0", true, false},
        {NULL, "si", false, false},
    };
    for (const auto &c : casos) {
        UnidadPrueba unidad;
        if (c.ini != NULL) UnidadPrueba::escribe(unidad.en("usr/VELK/BRALDEN/galend.ini"), c.ini);
        if (c.env != NULL) unidad.pon("VELK_GALEND_LISTAR_ELEMENTOS", c.env);
        gal_ajustes_t a{};
        std::string error;
        EXPECT_EQ(gal_lee_ajustes(&a, &error), c.bien ? CIERTO : FALSO) << error;
        EXPECT_EQ(a.listar_elementos == CIERTO, c.listar);
        if (!c.bien) {
            EXPECT_NE(error.find("listar_elementos = si"), std::string::npos) << error;
        }
    }
}

}   // namespace
