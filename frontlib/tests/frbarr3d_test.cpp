// Tests of the 3D bar kind: records of versions 100, 108 and 109 built from
// the stored layout, the stiffness against closed forms, its null space,
// loads against statics, masses, the compact copy, the writer's refusals and
// round trips.
#include "frbarr3d.h"

#include "../elements/tests/matrices_prueba.h"
#include "registro_prueba.h"

#define MODULO_FUENTE "frbarr3d_test"

namespace {

const double E = 3e6, NU = 0.2, G = E / 2.4;

struct Barra {
    char tipo = 'R';
    double org[3] = {0, 0, 0}, dorg[3] = {0, 0, 0}, dlorg[2] = {0, 0};
    double ext[3] = {4, 0, 0}, dext[3] = {0, 0, 0}, dlext[2] = {0, 0};
    double p3[3] = {0, 1, 0};
    double factRigidez = 1, factTor = 1;
    char torsion = 'N';
    double emp[4] = {1, 1, 1, 1};
    double b = 0.3, h = 0.5;
    // 'G': Iy Iz J Avy Avz Area at the origin and at the extremity
    double org_g[6] = {0.001125, 0.003125, 0.0028, 0.125, 0.125, 0.15};
    double ext_g[6] = {0.001125, 0.003125, 0.0028, 0.125, 0.125, 0.15};
};

// The record of a 3D bar as a file of this version stores it.
std::string bytes_barra(const Barra &r, uint16_t version, const Bytes &cargas = Bytes().u16(0))
{
    Bytes x;
    x.locel(12, version).u16(0xFE05).sin_puntos().c(r.tipo);
    x.ds({r.org[0], r.org[1], r.org[2], r.dorg[0], r.dorg[1], r.dorg[2]});
    if (version >= 108) x.ds({r.dlorg[0], r.dlorg[1]});
    x.ds({r.ext[0], r.ext[1], r.ext[2], r.dext[0], r.dext[1], r.dext[2]});
    if (version >= 108) x.ds({r.dlext[0], r.dlext[1]});
    x.ds({r.p3[0], r.p3[1], r.p3[2], E, NU, 1e-5, r.factRigidez, r.factTor});
    if (version < 107) x.c('S');
    x.c(r.torsion).ds({r.emp[0], r.emp[1], r.emp[2], r.emp[3]});
    if (r.tipo == 'R') x.ds({r.b, r.h});
    else if (r.tipo == 'C') x.d(r.b);
    else {
        if (version < 107) x.ds({0., 0.});
        for (int i = 0; i < 6; i++) {
            x.d(r.org_g[i]);
            if (version >= 109) x.d(r.ext_g[i]);
        }
        if (version >= 101) x.cuadrado(std::sqrt(r.org_g[5]));
    }
    return x.s + cargas.s;
}

class Barra3D : public Tipos {
protected:
    const frbarr3d_t *barra() const { return (const frbarr3d_t *)datos.registro; }
    // Tip stiffness of the extremity in a (translation t, rotation r) plane
    // with the origin fixed: the rotation condensed.
    double punta(int t, int r) const { return k(t, t) - k(t, r) * k(t, r) / k(r, r); }
};

TEST_F(Barra3D, LasVersionesLeenSusCampos)
{
    Barra r;
    r.tipo = 'G';
    r.dlorg[0] = 0.1, r.dlext[1] = -0.05;
    r.ext_g[0] = 0.002;   // a section that changes along the bar
    struct Caso {
        uint16_t version;
        double dly, Iy_ext, lado;
    } casos[] = {{100, 0.0, 0.001125, std::sqrt(0.15)}, {108, 0.1, 0.001125, std::sqrt(0.15)},
                 {109, 0.1, 0.002, std::sqrt(0.15)}};
    const std::string antes = registro();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.version);
        pon(bytes_barra(r, c.version));
        vars_locel_t *v = lee(c.version, 1, FALSO, 12);
        ASSERT_NE(barra(), nullptr);
        EXPECT_EQ(barra()->dlyorg, c.dly);
        EXPECT_EQ(barra()->Iy_ext, c.Iy_ext);
        EXPECT_EQ(barra()->Area_ext, barra()->Area_org);
        ASSERT_NE(barra()->seccion, nullptr);
        // version 100 gets the square of the mean area, the others the stored one
        EXPECT_NEAR(std::fabs(Plg2D_GetArea(Cnt2D_GetPlg2D(barra()->seccion, 0))), c.lado * c.lado, 1e-12);
        fr_libera_datos_elem(v, &datos);
    }
    EXPECT_EQ(registro().substr(antes.size()), "");
}

TEST_F(Barra3D, RigidezFrenteAFormasCerradas)
{
    // Axial EA/L, torsion GJ/L, fixed-fixed 12EI/L^3 (1 + phi) and the
    // cantilever's 1/(L^3/3EI + L/G.Av), at two shear areas.
    const double L = 4, A = 0.15, J = 0.0028, Iz = 0.003125, Iy = 0.001125;
    for (double Av : {0.15, 0.04}) {
        SCOPED_TRACE(Av);
        Barra r;
        r.tipo = 'G';
        r.org_g[3] = r.org_g[4] = r.ext_g[3] = r.ext_g[4] = Av;
        pon(bytes_barra(r, 109));
        vars_locel_t *v = lee(109, 1, FALSO, 12);
        const double phiz = 12 * E * Iz / (G * Av * L * L), phiy = 12 * E * Iy / (G * Av * L * L);
        EXPECT_NEAR(k(0, 0), E * A / L, 1e-9 * E);
        EXPECT_NEAR(k(0, 6), -E * A / L, 1e-9 * E);
        EXPECT_NEAR(k(3, 3), G * J / L, 1e-9 * E);
        EXPECT_NEAR(k(1, 1), 12 * E * Iz / (L * L * L) / (1 + phiz), 1e-9 * E);   // uy: bending about z
        EXPECT_NEAR(k(2, 2), 12 * E * Iy / (L * L * L) / (1 + phiy), 1e-9 * E);   // uz: bending about y
        EXPECT_NEAR(punta(7, 11), 1 / (L * L * L / (3 * E * Iz) + L / (G * Av)), 1e-7 * E);
        EXPECT_NEAR(punta(8, 10), 1 / (L * L * L / (3 * E * Iy) + L / (G * Av)), 1e-7 * E);
        fr_libera_datos_elem(v, &datos);
    }
}

TEST_F(Barra3D, NucleoDeLaBarraLibre)
{
    // An inclined bar with global and local offsets: the six rigid-body
    // motions are its null space.  Free torsion raises the two torsion
    // diagonal terms by 1.1 and keeps their coupling, which leaves the
    // rotation about the axis with stiffness.
    struct Caso {
        char torsion;
        int nulos;
    } casos[] = {{'N', 6}, {'S', 5}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.torsion);
        Barra r;
        r.org[0] = 1, r.org[1] = 2, r.ext[0] = 4, r.ext[1] = 6, r.ext[2] = 3;
        r.dorg[2] = 0.2, r.dext[0] = -0.1, r.dlorg[0] = 0.05, r.dlext[1] = 0.04;
        r.p3[0] = 0, r.p3[1] = 5, r.p3[2] = 0;
        r.torsion = c.torsion;
        pon(bytes_barra(r, 109));
        vars_locel_t *v = lee(109, 1, FALSO, 12);
        vmatr_msim_t *K = matriz(estif, 12);
        const std::vector<double> l = autovalores(K);
        EXPECT_EQ(num_nulos(l, 1e-9), c.nulos);
        EXPECT_GT(l.front(), -1e-9 * l.back());
        for (int i = 0; i < 12; i++)
            for (int j = 0; j < 12; j++) EXPECT_EQ(vmatr_get_coef_msim(K, i, j), vmatr_get_coef_msim(K, j, i));
        vmatr_libera_msim(K);
        fr_libera_datos_elem(v, &datos);
    }
}

TEST_F(Barra3D, LasCargasCumplenLaEstatica)
{
    // A horizontal bar 4 long along x, local z = global z.  Each case: the
    // load, its total force along z and its moment about the origin node's y
    // axis (r x F: -x.Fz).
    struct Caso {
        const char *que;
        Bytes carga;
        double Fz, My;
    } casos[] = {
        {"uniforme", Bytes().u16(0x501).ds({0, 0, -2}), -8, 16},
        {"puntual", Bytes().u16(0x505).ds({0, 0, -3, 1}), -3, 3},
        {"trapecial", Bytes().u16(0x506).ds({0, 0, -1, 1, 0, 0, -3, 3}), -4, 0},
        {"nudo extremo", Bytes().u16(0x50C).ds({0, 0, -5, 0, 2, 0}), -5, 2 + 20},
        {"momento", Bytes().u16(0x50D).ds({0, 1.5, 0, 2}), 0, 1.5},
    };
    // the trapezoid: force 2 on [1, 3] rising from 1 to 3: resultant -4 at
    // x = 1 + 2 (1 + 2.3) / (3 (1 + 3)) = 1 + 7/6
    casos[2].My = 4 * (1 + 7. / 6);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        Bytes cargas;
        cargas.u16(1).u16(0);
        cargas.s += c.carga.s;
        pon(bytes_barra(Barra(), 109, cargas));
        vars_locel_t *v = lee(109, 1, FALSO, 12);
        const double *F = eload.data();
        EXPECT_NEAR(F[2] + F[8], c.Fz, 1e-9);
        EXPECT_NEAR(F[4] + F[10] - 4 * F[8], c.My, 1e-9);
        EXPECT_NEAR(F[0] + F[6], 0, 1e-9);
        EXPECT_NEAR(F[1] + F[7], 0, 1e-9);
        fr_libera_datos_elem(v, &datos);
    }
}

TEST_F(Barra3D, MasasDeLasCargas)
{
    Barra r;
    r.dorg[0] = r.dext[0] = 0.5, r.dorg[1] = r.dext[1] = -0.25;   // both ends 0.5, -0.25 off their nodes
    Bytes cargas;
    cargas.u16(2);
    cargas.u16(0).u8(100).u16(0x501).ds({0, 0, -5});   // -10 at each end
    cargas.u16(0).u8(50).u16(0x50B).ds({0, 0, 0, 0, 0, 0});   // no force: only the 1e-5 term
    pon(bytes_barra(r, 109, cargas));
    vars_locel_t *v = lee(109, 1, CIERTO, 12);
    const double m = 10 / 9.81;
    EXPECT_NEAR(m, 1.019367992, 1e-9);
    EXPECT_NEAR(this->m(0, 0), m, 1e-12);
    EXPECT_NEAR(this->m(2, 2), m, 1e-12);
    EXPECT_NEAR(this->m(0, 5), m * 0.25, 1e-12);
    EXPECT_NEAR(this->m(1, 5), m * 0.5, 1e-12);
    EXPECT_NEAR(this->m(5, 5), m * (0.25 + 0.0625) + 2e-5, 1e-12);
    EXPECT_NEAR(this->m(8, 8), m, 1e-12);
    EXPECT_NEAR(this->m(11, 11), m * (0.25 + 0.0625) + 1e-5, 1e-12);   // the nodal load only at the origin
    EXPECT_EQ(this->m(3, 3), 0.);
    fr_libera_datos_elem(v, &datos);
}

TEST_F(Barra3D, ComprobacionesDeLectura)
{
    struct Caso {
        const char *informe;
        double factRigidez;
        double p3y;
        char torsion;
        Bytes carga;
    } casos[] = {
        {"", 1.0000005, 1, 'N', Bytes().u16(0)},
        {"b->factRigidez > 0. && b->factRigidez <= 1. + 0.000001", 1.00001, 1, 'N', Bytes().u16(0)},
        {"fabs(norma(b->w) - 1.) < 1e-6", 1, 0, 'N', Bytes().u16(0)},   // third point on the axis
        {"fabs(momx) < .0000001", 1, 1, 'S', Bytes().u16(1).u16(0).u16(0x50D).ds({1, 0, 0, 2})},
        {"", 1, 1, 'S', Bytes().u16(1).u16(0).u16(0x50D).ds({0, 1, 0, 2})},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.informe);
        Barra r;
        r.factRigidez = c.factRigidez, r.p3[1] = c.p3y, r.torsion = c.torsion;
        const std::string antes = registro();
        ignora_informes();
        pon(bytes_barra(r, 109, c.carga));
        vars_locel_t *v = lee(109, 1, FALSO, 12);
        const std::string nuevo = registro().substr(antes.size());
        if (*c.informe) {
            EXPECT_GE(prueba_cuenta_informes(nuevo, c.informe), 1);
        } else {
            EXPECT_EQ(nuevo, "");
        }
        fr_libera_datos_elem(v, &datos);
    }
}

TEST_F(Barra3D, CopiaCompactaYRechazosDelEscritor)
{
    fr_carga_t c{};
    c.codigo = 0x501, c.num_valores = 3, c.valores[0] = 1, c.valores[1] = 2, c.valores[2] = 3;
    EXPECT_TRUE(frbarr3d_copia_compacta(&b, &c));
    EXPECT_EQ(escritos(), Bytes().ds({3, 2, 1}).u16(0x501).s);
    c.codigo = 0x50B, c.num_valores = 6;
    EXPECT_FALSE(frbarr3d_copia_compacta(&b, &c));
    EXPECT_EQ(escritos(), "");

    // free torsion and a torque about the axis: its reader would report it
    Barra r;
    r.torsion = 'S';
    pon(bytes_barra(r, 109, Bytes().u16(1).u16(0).u16(0x50D).ds({0, 1, 0, 2})));
    vars_locel_t *v = lee(109, 1, FALSO, 12);
    ASSERT_EQ(datos.num_cargas, 1);
    EXPECT_GT(fr_graba_elemento(&b, v, &datos, 1, FALSO), 0);
    escritos();
    datos.datosCargas[0].valores[0] = 0.5;
    EXPECT_EQ(fr_graba_elemento(&b, v, &datos, 1, FALSO), -1);
    EXPECT_EQ(escritos(), "");
    fr_libera_datos_elem(v, &datos);
}

TEST_F(Barra3D, IdaYVueltaConYSinMasasYRelaciones)
{
    Bytes cargas;
    cargas.u16(3);
    cargas.u16(0).u16(0x501).ds({0.5, 0, -2});
    cargas.u16(1).u16(0x50E).ds({10, 5, 0.5, -5, 0.3});
    cargas.u16(1).u16(0x50C).ds({1, 2, 3, 4, 5, 6});
    for (BOOL masas : {FALSO, CIERTO})
        for (BOOL relaciones : {FALSO, CIERTO}) {
            SCOPED_TRACE(masas * 2 + relaciones);
            Barra r;
            r.tipo = 'G';
            r.ext_g[1] = 0.004;
            r.dlorg[1] = 0.1;
            Bytes c;
            c.u16(3);
            for (int i = 0; i < 3; i++) {
                // the same loads with a permanence byte when the file carries masses
                static const size_t ini[4] = {2, 2 + 2 + 2 + 24, 2 + 2 + 2 + 24 + 2 + 2 + 40, 0};
                const size_t fin = i < 2 ? ini[i + 1] : cargas.s.size();
                c.s += cargas.s.substr(ini[i], 2);
                if (masas) c.u8(100);
                c.s += cargas.s.substr(ini[i] + 2, fin - ini[i] - 2);
            }
            std::string s = bytes_barra(r, 109, c);
            if (relaciones) {   // a modified list of 12 with one sign
                Bytes l;
                l.u16(12);
                for (int i = 1; i <= 12; i++) l.i32(i);
                l.u16(12);
                for (int i = 1; i <= 12; i++) l.i32(i == 5 ? -5 : i);
                s = l.s + s.substr(Bytes().locel(12).s.size());
            }
            pon(s);
            vars_locel_t *v = lee(109, 2, masas, 12);
            ASSERT_EQ(datos.num_cargas, 3);
            const std::vector<double> k1 = estif, q1 = eload, m1 = emasa;
            const frbarr3d_t antes = *barra();
            // version 109 writes what it reads; the location vector goes back
            // with the modified list the reader made of it
            const size_t tam_locel = relaciones ? 2 + 48 + 2 + 48 : 2 + 48 + 2;
            EXPECT_EQ(fr_graba_elemento(&b, v, &datos, 2, masas), (int32_t)(s.size() - tam_locel) + fr_tam_locel(v));
            EXPECT_EQ(escritos().substr((size_t)fr_tam_locel(v)), s.substr(tam_locel));
            datos_elem_t viejo = datos;
            vars_locel_t *w = lee(109, 2, masas, 12);
            EXPECT_EQ(estif, k1);
            EXPECT_EQ(eload, q1);
            if (masas) {
                EXPECT_EQ(emasa, m1);
            }
            EXPECT_EQ(barra()->Iz_ext, antes.Iz_ext);
            EXPECT_EQ(barra()->dlzorg, antes.dlzorg);
            EXPECT_EQ(w->locel_modificado[4], relaciones ? -5 : 5);
            fr_libera_datos_elem(w, &datos);
            fr_libera_datos_elem(v, &viejo);
        }
}

}   // namespace
