// Tests of the six-node triangle kind: local axes of vertical and
// horizontal elements, the null space with 'S' and 'N' nodes, the shears of
// the plate's own field, loads against their resultants, masses, old
// versions and round trips.
#include "frtrian6.h"

#include <array>
#include <cstdlib>

#include "../elements/tests/matrices_prueba.h"
#include "plgruesa.h"
#include "registro_prueba.h"

#define MODULO_FUENTE "frtrian6_test"

namespace {

const double E = 3e6, NU = 0.2, T = 0.2, GAMMA = 2.5;

// Vertices and mid-side nodes of a right triangle of legs 2 (area 2): in
// the plane z = 3 (horizontal) or in the plane y = 1 (vertical).
std::vector<std::array<double, 3>> nudos(BOOL vertical)
{
    const double v[6][2] = {{0, 0}, {2, 0}, {0, 2}, {1, 0}, {1, 1}, {0, 1}};
    std::vector<std::array<double, 3>> n;
    for (const auto &p : v) n.push_back(vertical ? std::array<double, 3>{p[0], 1, p[1]} : std::array<double, 3>{p[0], p[1], 3});
    return n;
}

std::string bytes_tri(BOOL vertical, char coplanar, uint16_t version = 109, const Bytes &cargas = Bytes().u16(0),
                      uint32_t totalizado = 0)
{
    Bytes x;
    x.locel(36, version).u16(0xFE03).sin_puntos();
    for (const auto &p : nudos(vertical)) x.ds({p[0], p[1], p[2], 0, 0, 0});
    x.ds({T, T, T, E, NU, 1});
    if (version >= 106) x.d(0.8);
    if (version >= 105) x.u8(0);
    x.ds({GAMMA, 0});
    for (int i = 0; i < 6; i++) x.c(coplanar);
    x.i32((int32_t)totalizado);
    if (totalizado != 0) x.ds({3, 1, 2});
    return x.s + cargas.s;
}

class Triangulo : public Tipos {
protected:
    const triang6_t *tri() const { return (const triang6_t *)datos.registro; }
    vars_locel_t *lee_tri(BOOL coplanar_flag, uint16_t version = 109, uint16_t numhip = 1, BOOL masas = FALSO)
    {
        estif.assign(666, -7.);
        emasa.assign(666, -7.);
        eload.assign((size_t)numhip * 36, -7.);
        fr_inicia_datos_elem(&datos);
        datos.estif = estif.data();
        datos.emasa = emasa.data();
        datos.eload = eload.data();
        fr_opciones_lectura_t op{version, 100000, numhip, masas, CIERTO, NULL, coplanar_flag, NULL, NULL, FALSO, FALSO, NULL};
        vars_locel_t *v = fr_lee_elemento(&b, &op, &datos);
        EXPECT_EQ(b.posicion_lect, b.bytes_leidos);
        return v;
    }
};

TEST_F(Triangulo, EjesLocales)
{
    struct Caso {
        BOOL vertical;
        double e1[3], e2[3];
    } casos[] = {{FALSO, {1, 0, 0}, {0, 1, 0}}, {CIERTO, {0, 0, 1}, {1, 0, 0}}};
    for (const Caso &c : casos) {
        pon(bytes_tri(c.vertical, 'S'));
        vars_locel_t *v = lee_tri(CIERTO);
        double e[3][3], coord[6][2];
        frtri6_ejes_locales(tri(), e, coord);
        for (int i = 0; i < 3; i++) {
            EXPECT_NEAR(e[0][i], c.e1[i], 1e-15) << c.vertical;
            EXPECT_NEAR(std::fabs(e[1][i]), std::fabs(c.e2[i]), 1e-15) << c.vertical;   // horizontal on a wall
        }
        EXPECT_NEAR(e[1][2], 0., c.vertical ? 1e-15 : 1.);
        fr_libera_datos_elem(v, &datos);
    }
}

TEST_F(Triangulo, NucleoConNudosSYN)
{
    // 'S' nodes with the coplanar-rotation flag: the six rigid motions.
    // Otherwise each node keeps a free combination of its in-plane
    // translations and its rotation about the normal: six more.
    struct Caso {
        BOOL vertical;
        char coplanar;
        BOOL flag;
        int nulos;
    } casos[] = {{FALSO, 'S', CIERTO, 6}, {CIERTO, 'S', CIERTO, 6}, {FALSO, 'N', CIERTO, 12},
                 {CIERTO, 'N', CIERTO, 12}, {FALSO, 'S', FALSO, 12}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::to_string(c.vertical) + c.coplanar + std::to_string(c.flag));
        pon(bytes_tri(c.vertical, c.coplanar));
        vars_locel_t *v = lee_tri(c.flag);
        vmatr_msim_t *K = matriz(estif, 36);
        const std::vector<double> l = autovalores(K);
        EXPECT_EQ(num_nulos(l, 1e-10), c.nulos);
        EXPECT_GT(l.front(), -1e-9 * l.back());
        // the rotation of the floors about the global vertical moves every
        // node rigidly: only the drilling springs resist it
        std::vector<double> giro(36, 0.);
        for (int i = 0; i < 6; i++) giro[6 * i + 5] = 1;
        const double r = norma(producto(K, giro));
        if (!c.vertical && c.coplanar == 'S' && c.flag) EXPECT_GT(r, 1e-3 * l.back());
        else EXPECT_LT(r, 1e-9 * l.back());
        vmatr_libera_msim(K);
        fr_libera_datos_elem(v, &datos);
    }
}

TEST_F(Triangulo, CortantesDelCampoDeSuRigidez)
{
    // the normal turning as x^2 with the plate flat: a shear strain the tied
    // field and the plain one see differently; the triangle's shears follow
    // the field its stiffness takes (NO_TCCL: the plain one), with its plate's E
    pon(bytes_tri(FALSO, 'S'));
    vars_locel_t *v = lee_tri(CIERTO);
    double e[3][3], coord[6][2], placa[6][3], valores[18];
    frtri6_ejes_locales(tri(), e, coord);
    for (int i = 0; i < 6; i++) {
        placa[i][0] = 0, placa[i][1] = coord[i][0] * coord[i][0], placa[i][2] = 0;
        for (int k = 0; k < 3; k++) valores[3 * i + k] = placa[i][k];
    }
    vmatr_matriz_t *c = vmatr_crea_matriz(6, 2);
    for (uint16_t k = 0; k < 6; k++) vmatr_set_coef_matriz(c, k, 0, coord[k][0]), vmatr_set_coef_matriz(c, k, 1, coord[k][1]);
    for (const auto &p : {std::array<double, 2>{0, 0}, std::array<double, 2>{1, 0}, std::array<double, 2>{0, 1}}) {
        double atado[2], plano[2], Q[2];
        plgruesa_cortantes(c, E * 0.8, NU, T, p[0], p[1], valores, CIERTO, atado);
        plgruesa_cortantes(c, E * 0.8, NU, T, p[0], p[1], valores, FALSO, plano);
        EXPECT_GT(std::fabs(atado[0] - plano[0]), 1e-3 * std::fabs(plano[0]) + 1e-6);
        frtri6_cortantes(tri(), coord, placa, p[0], p[1], Q);
        EXPECT_NEAR(Q[0], atado[0], 1e-9 * std::fabs(atado[0]) + 1e-12);
        EXPECT_NEAR(Q[1], atado[1], 1e-9 * std::fabs(atado[0]) + 1e-12);
        setenv("NO_TCCL", "1", 1);
        frtri6_cortantes(tri(), coord, placa, p[0], p[1], Q);
        unsetenv("NO_TCCL");
        EXPECT_NEAR(Q[0], plano[0], 1e-9 * std::fabs(plano[0]) + 1e-12);
        EXPECT_NEAR(Q[1], plano[1], 1e-9 * std::fabs(plano[0]) + 1e-12);
    }
    vmatr_libera_matriz(c);
    fr_libera_datos_elem(v, &datos);
}

TEST_F(Triangulo, CargasFrenteASusResultantes)
{
    // area 2, t 0.2, specific weight 2.5: weight 1
    struct Caso {
        BOOL vertical;
        Bytes carga;
        double F[3];
    } casos[] = {
        {FALSO, Bytes().u16(1).u16(0).u16(0x301), {0, 0, -1}},
        {CIERTO, Bytes().u16(1).u16(0).u16(0x301), {0, 0, -1}},
        {CIERTO, Bytes().u16(1).u16(0).u16(0x302).d(0.3), {0.3, 0, 0}},
        {FALSO, Bytes().u16(1).u16(0).u16(0x303).d(-0.2), {0, -0.2, 0}},
        {CIERTO, Bytes().u16(1).u16(0).u16(0x304).d(4), {0, -4, 0}},                // along the normal
        {CIERTO, Bytes().u16(1).u16(0).u16(0x305).ds({3, 0, 0}), {0, -2, 0}},     // 2 x 3/3
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.F[0] * 100 + c.F[1] * 10 + c.F[2]);
        pon(bytes_tri(c.vertical, 'S', 109, c.carga));
        vars_locel_t *v = lee_tri(CIERTO);
        double e[3][3], coord[6][2];
        frtri6_ejes_locales(tri(), e, coord);
        const double signo = c.vertical ? e[2][1] : 1.;   // the wall's normal, +-y
        for (int k = 0; k < 3; k++) {
            double s = 0;
            for (int i = 0; i < 6; i++) s += eload[6 * i + k];
            const double esperado = (k == 1 && (c.carga.s[6] == 0x04 || c.carga.s[6] == 0x05)) ? c.F[k] * -signo : c.F[k];
            EXPECT_NEAR(s, esperado, 1e-12) << k;
        }
        fr_libera_datos_elem(v, &datos);
    }
}

TEST_F(Triangulo, Masas)
{
    // the self weight 1 of a horizontal triangle: 1/9.81 in all, and 1e-5 on
    // each node's rz
    Bytes c;
    c.u16(1).u16(0).u8(100).u16(0x301);
    pon(bytes_tri(FALSO, 'S', 109, c));
    vars_locel_t *v = lee_tri(CIERTO, 109, 1, CIERTO);
    double mz = 0, mx = 0, rz = 0;
    for (int i = 0; i < 6; i++) {
        mz += m(6 * i + 2, 6 * i + 2), mx += m(6 * i, 6 * i);
        const auto p = nudos(FALSO)[i];
        rz += m(6 * i + 5, 6 * i + 5) - m(6 * i, 6 * i) * (p[0] * p[0] + p[1] * p[1]);
        EXPECT_NEAR(m(6 * i + 1, 6 * i + 5), m(6 * i, 6 * i) * p[0], 1e-15);
        EXPECT_NEAR(m(6 * i, 6 * i + 5), -m(6 * i, 6 * i) * p[1], 1e-15);
    }
    EXPECT_NEAR(mz, 1 / 9.81, 1e-12);
    EXPECT_NEAR(mx, 1 / 9.81, 1e-12);
    EXPECT_NEAR(rz, 6e-5, 1e-12);
    fr_libera_datos_elem(v, &datos);
}

TEST_F(Triangulo, VersionesYCodigoDesconocido)
{
    pon(bytes_tri(FALSO, 'S', 104));
    vars_locel_t *v = lee_tri(CIERTO, 104);
    EXPECT_EQ(tri()->factor_E_PL, 1.0);
    EXPECT_EQ(tri()->tension_plana_solo_vertices, 0);
    EXPECT_EQ(tri()->cota, 0.);
    fr_libera_datos_elem(v, &datos);
    pon(bytes_tri(FALSO, 'S', 109, Bytes().u16(0), 7));
    v = lee_tri(CIERTO);
    EXPECT_EQ(tri()->factor_E_PL, 0.8);
    EXPECT_EQ(tri()->x_ref, 1.);
    fr_libera_datos_elem(v, &datos);
    // an unknown code is an internal error (the box above) and the record's
    // other loads are not read
    ignora_informes();
    pon(bytes_tri(FALSO, 'S', 109, Bytes().u16(2).u16(0).u16(0x306).u16(0).u16(0x301)));
    estif.assign(666, 0.);
    fr_inicia_datos_elem(&datos);
    fr_opciones_lectura_t op{109, 100000, 1, FALSO, CIERTO, NULL, CIERTO, NULL, NULL, FALSO, FALSO, NULL};
    v = fr_lee_elemento(&b, &op, &datos);
    EXPECT_EQ(datos.num_cargas, 0);
    fr_libera_datos_elem(v, &datos);
}

TEST_F(Triangulo, IdaYVuelta)
{
    for (BOOL masas : {FALSO, CIERTO}) {
        SCOPED_TRACE(masas);
        Bytes c;
        c.u16(2).u16(0);
        if (masas) c.u8(100);
        c.u16(0x305).ds({1, 2, 3}).u16(1);
        if (masas) c.u8(50);
        c.u16(0x301);
        const std::string s = bytes_tri(CIERTO, 'N', 109, c, 3);
        pon(s);
        vars_locel_t *v = lee_tri(CIERTO, 109, 2, masas);
        ASSERT_EQ(datos.num_cargas, 2);
        const std::vector<double> k1 = estif, q1 = eload, m1 = emasa;
        const size_t tam_locel = 2 + 144 + 2;
        EXPECT_EQ(fr_graba_elemento(&b, v, &datos, 2, masas), (int32_t)(s.size() - tam_locel) + fr_tam_locel(v));
        EXPECT_EQ(escritos().substr((size_t)fr_tam_locel(v)), s.substr(tam_locel));
        datos_elem_t viejo = datos;
        vars_locel_t *w = lee_tri(CIERTO, 109, 2, masas);
        EXPECT_EQ(estif, k1);
        EXPECT_EQ(eload, q1);
        if (masas) {
            EXPECT_EQ(emasa, m1);
        }
        fr_libera_datos_elem(w, &datos);
        fr_libera_datos_elem(v, &viejo);
    }
}

}   // namespace
