// Tests of the column kind: the foot springs by hand, the null space with
// the floors' coupling, every load code against its statics, masses, the
// compact copy, the position checks and round trips.
#include "frpilar.h"

#include "../elements/tests/matrices_prueba.h"
#include "elemaser.h"
#include "frestric.h"
#include "registro_prueba.h"

#define MODULO_FUENTE "frpilar_test"

namespace {

const double E = 3e6, NU = 0.2, PE = 2.5, PI = 3.14159265358979323846;

struct Pilar {
    char tipo = 'R';
    double org[3] = {2, 3, 0}, dorg[3] = {0, 0, 0}, ext[3] = {2, 3, 3}, dext[3] = {0, 0, 0};
    double giro = 0, peso_origen = 0, peso_extremo = 0;
    double b = 0.3, h = 0.5;
    double balasto = 0;
};

// The record of a column as version 109 stores it, with these loads.
std::string bytes_pilar(const Pilar &p, const Bytes &cargas = Bytes().u16(0))
{
    Bytes x;
    x.locel(12).u16(0xFE02).sin_puntos().c(p.tipo);
    x.ds({p.org[0], p.org[1], p.org[2], p.dorg[0], p.dorg[1], p.dorg[2]});
    x.ds({p.ext[0], p.ext[1], p.ext[2], p.dext[0], p.dext[1], p.dext[2]});
    x.ds({p.giro, E, NU, PE, p.peso_origen, p.peso_extremo, 1, 1, 1}).c('S').ds({1, 1});
    if (p.tipo == 'R') x.ds({p.b, p.h});
    else if (p.tipo == 'C') x.d(p.b);
    else x.ds({0.001125, 0.003125, 0.0028, 0.125, 0.125, 0.15}).cuadrado(std::sqrt(0.15));
    x.d(p.balasto);
    return x.s + cargas.s;
}

Bytes una(uint16_t codigo, std::initializer_list<double> v)
{
    Bytes c;
    c.u16(1).u16(0).u16(codigo).ds(v);
    return c;
}

class Columna : public Tipos {
protected:
    const frpilar_t *pilar() const { return (const frpilar_t *)datos.registro; }
    std::vector<double> rigidez(const Pilar &p)
    {
        pon(bytes_pilar(p));
        vars_locel_t *v = lee(109, 1, FALSO, 12);
        fr_libera_datos_elem(v, &datos);
        return estif;
    }
};

TEST_F(Columna, MuellesDeLaBaseAMano)
{
    // b = 0.3, h = 0.5 on a subgrade of 1000: 150 vertical, 1000.b.h^3/12 =
    // 3.125 and 1000.h.b^3/12 = 1.125 about the section's axes, which giro
    // turns in plan; a generic section gets the vertical spring only.
    struct Caso {
        char tipo;
        double giro, w, rx, ry;
    } casos[] = {{'R', 0, 150, 3.125, 1.125}, {'R', PI / 2, 150, 1.125, 3.125}, {'G', 0.3, 150, 0, 0},
                 {'C', 0, PI * 0.09 / 4 * 1000, PI * 0.0081 / 64 * 1000, PI * 0.0081 / 64 * 1000}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(1, c.tipo) + std::to_string(c.giro));
        Pilar p;
        p.tipo = c.tipo, p.giro = c.giro;
        const std::vector<double> libre = rigidez(p);
        p.balasto = 1000;
        const std::vector<double> base = rigidez(p);
        for (int j = 0; j < 12; j++)
            for (int i = 0; i <= j; i++) {
                const double d = base[pos_msim(i, j)] - libre[pos_msim(i, j)];
                const double esperado = i != j ? 0. : i == 2 ? c.w : i == 3 ? c.rx : i == 4 ? c.ry : 0.;
                EXPECT_NEAR(d, esperado, 1e-9 * E) << i << "," << j;
            }
    }
}

TEST_F(Columna, NucleoConElAcoploDeLosForjados)
{
    // A column at (2, 3): the six rigid motions, the rotation of both floors
    // about the global vertical among them; a base on springs takes three.
    for (double balasto : {0., 1000.}) {
        SCOPED_TRACE(balasto);
        Pilar p;
        p.balasto = balasto, p.giro = 0.4;
        const std::vector<double> k = rigidez(p);
        vmatr_msim_t *K = matriz(k, 12);
        const std::vector<double> l = autovalores(K);
        EXPECT_EQ(num_nulos(l, 1e-9), balasto > 0 ? 3 : 6);
        EXPECT_GT(l.front(), -1e-9 * l.back());
        std::vector<double> giro_forjados(12, 0.);
        giro_forjados[5] = giro_forjados[11] = 1.;
        EXPECT_LT(norma(producto(K, giro_forjados)), 1e-9 * l.back());
        // a floor rotation alone is not free: it moves the head by (-3, 2)
        std::vector<double> cabeza(12, 0.);
        cabeza[11] = 1.;
        EXPECT_GT(norma(producto(K, cabeza)), 1e-3 * l.back());
        vmatr_libera_msim(K);
    }
}

TEST_F(Columna, CadaCargaFrenteASuEstatica)
{
    // Column 3 high at (2, 3).  Resultants: Fx, Fy, Fz, and moments about
    // the foot node's axes (the horizontal loads at height z give z.F) and
    // about the global vertical (through the origin, where the floors turn).
    const double L = 3, A = 0.15, W = A * PE * L / 2;
    struct Caso {
        const char *que;
        double giro, peso_origen;
        Bytes carga;
        double Fx, Fy, Fz, Mx, My, Mz;
    } casos[] = {
        {"uniforme", 0, 0, una(0x201, {-2}), 0, 0, -6, -6 * 3 + 0 * 0, 6 * 2, 0},
        {"puntual con giro", PI / 2, 0, una(0x202, {-10, 1, 0}), 0, 0, -10, -10, 0, 0},
        {"X en cabeza", 0, 0, una(0x205, {4, 0.5, 0.2}), 4, 0, 0, 0, 4 * (3 + 0.2), -4 * 3.5},
        {"Y en pie", 0, 0, una(0x206, {5, -0.5, 0.1}), 0, 5, 0, -5 * 0.1, 0, 5 * 1.5},
        {"peso propio", 0, 10, una(0x208, {}), 0, 0, -2 * W - 10, 0, 0, 0},
        {"sismo X en pie", 0, 10, una(0x209, {0.1, 0.25}), 0.1 * (W + 10), 0, 0, 0, 0, -0.1 * (W + 10) * 3.25},
        {"sismo Y en cabeza", 0, 10, una(0x20C, {0.2, -1}), 0, 0.2 * W, 0, -0.2 * W * 3, 0, 0.2 * W * 1},
        {"faja X", 0, 0, una(0x20D, {2, 0, 1, 2.5}), 3, 0, 0, 0, 2 * (2.5 * 2.5 - 1) / 2, -3 * 3},
        {"faja Y", 0, 0, una(0x20E, {-1, 0, 0, 3}), 0, -3, 0, 1 * 9. / 2, 0, -3 * 2},
        {"puntual Y", 0, 0, una(0x210, {2, 0, 1}), 0, 2, 0, -2 * 1, 0, 2 * 2},
        {"puntual X", 0, 0, una(0x20F, {-1, 0, 2}), -1, 0, 0, 0, -2, 3},
    };
    // the uniform vertical load's moments about the foot: r x F of Fz at (0, 0, z) is 0
    casos[0].Mx = 0, casos[0].My = 0;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        Pilar p;
        p.giro = c.giro, p.peso_origen = c.peso_origen;
        pon(bytes_pilar(p, c.carga));
        vars_locel_t *v = lee(109, 1, FALSO, 12);
        const double *F = eload.data();
        EXPECT_NEAR(F[0] + F[6], c.Fx, 1e-9);
        EXPECT_NEAR(F[1] + F[7], c.Fy, 1e-9);
        EXPECT_NEAR(F[2] + F[8], c.Fz, 1e-9);
        EXPECT_NEAR(F[3] + F[9] - L * F[7], c.Mx, 1e-9);
        EXPECT_NEAR(F[4] + F[10] + L * F[6], c.My, 1e-9);
        EXPECT_NEAR(F[5] + F[11], c.Mz, 1e-9);
        fr_libera_datos_elem(v, &datos);
    }
}

TEST_F(Columna, LaExcentricidadGiraConLaSeccion)
{
    // giro = pi/2: a vertical load P with ex = 1 on the foot adds P.1 about X
    // and nothing from ex about Y.
    Pilar p;
    p.giro = PI / 2;
    pon(bytes_pilar(p, una(0x202, {-10, 1, 0})));
    vars_locel_t *v = lee(109, 1, FALSO, 12);
    EXPECT_NEAR(eload[3], -10, 1e-12);
    EXPECT_NEAR(eload[4], 0, 1e-12);
    EXPECT_NEAR(pilar()->v[1], 1, 1e-15);
    EXPECT_NEAR(pilar()->w[0], -1, 1e-15);
    fr_libera_datos_elem(v, &datos);
}

TEST_F(Columna, Masas)
{
    // self weight with 10 on the foot: mo = (W + 10)/9.81, me = W/9.81 at the
    // plan point (2, 3); a horizontal load adds only the 1e-5 terms
    const double W = 0.15 * PE * 1.5, mo = (W + 10) / 9.81, me = W / 9.81;
    Pilar p;
    p.peso_origen = 10;
    Bytes c;
    c.u16(2).u16(0).u8(100).u16(0x208).u16(0).u8(40).u16(0x204).ds({3, 0, 0});
    pon(bytes_pilar(p, c));
    vars_locel_t *v = lee(109, 1, CIERTO, 12);
    EXPECT_NEAR(m(0, 0), mo, 1e-12);
    EXPECT_NEAR(m(2, 2), mo, 1e-12);
    EXPECT_NEAR(m(0, 5), -mo * 3, 1e-12);
    EXPECT_NEAR(m(1, 5), mo * 2, 1e-12);
    EXPECT_NEAR(m(5, 5), mo * 13 + 2e-5, 1e-12);
    EXPECT_NEAR(m(6, 6), me, 1e-12);
    EXPECT_NEAR(m(11, 11), me * 13 + 2e-5, 1e-12);
    EXPECT_EQ(m(3, 3), 0.);
    fr_libera_datos_elem(v, &datos);
}

TEST_F(Columna, ComprobacionesDePosicion)
{
    struct Caso {
        const char *informe;
        double dx_cabeza;
        Bytes carga;
        const char *ausente;
    } casos[] = {
        {"pilar->xorg + pilar->dxorg == pilar->xext + pilar->dxext", 1e-9, Bytes().u16(0), "fabs(Pe[0] - Po[0]) < 1e-8"},
        {"fabs(Pe[0] - Po[0]) < 1e-8", 1e-7, Bytes().u16(0), ""},
        {"l1 >= -Eps", 0, una(0x20D, {1, 0, -0.0002, 1}), ""},
        {"", 0, una(0x20D, {1, 0, -0.00005, 1}), "l1 >= -Eps"},
        {"fabs(excenty) < 1e-6", 0, una(0x20F, {1, 0.01, 1}), ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.informe);
        Pilar p;
        p.dext[0] = c.dx_cabeza;
        ignora_informes(40);
        const std::string antes = registro();
        pon(bytes_pilar(p, c.carga));
        vars_locel_t *v = lee(109, 1, FALSO, 12);
        const std::string nuevo = registro().substr(antes.size());
        if (*c.informe) {
            EXPECT_EQ(prueba_cuenta_informes(nuevo, c.informe), 1);
        }
        if (*c.ausente) {
            EXPECT_EQ(prueba_cuenta_informes(nuevo, c.ausente), 0);
        }
        fr_libera_datos_elem(v, &datos);
    }
}

TEST_F(Columna, ElModoEstrictoAlcanzaALasComprobacionesDeLosNucleos)
{
    // a generic column whose shear area exceeds its area: the bar kernel's
    // own check, which in strict mode ends the step naming the element
    Pilar p;
    p.tipo = 'G';
    std::string s = bytes_pilar(p);
    Bytes area;
    area.d(0.15);
    Bytes grande;
    grande.d(0.2);
    const size_t i = s.find(area.s + Bytes().cuadrado(std::sqrt(0.15)).s.substr(0, 4));   // Area, then the contour
    ASSERT_NE(i, std::string::npos);
    s.replace(i - 16, 8, grande.s);   // Avx
    pon(s);
    EXPECT_EXIT(
        {
            fr_pon_modo_estricto(CIERTO);
            fr_pon_elemento_actual(23);
            vars_locel_t *v = lee(109, 1, FALSO, 12);
            fr_libera_datos_elem(v, &datos);
            std::exit(0);
        },
        ::testing::ExitedWithCode(4), "");
    fr_pon_modo_estricto(FALSO);
    elem_registra_informe(NULL);
    EXPECT_NE(registro().find("A1[i] >= Acy1[i]"), std::string::npos);
}

TEST_F(Columna, CopiaCompacta)
{
    Pilar p;
    pon(bytes_pilar(p));
    vars_locel_t *v = lee(109, 1, FALSO, 12);
    struct Caso {
        fr_carga_t c;
        std::string bytes;
    } casos[] = {
        {{0, 1, 0x208, 0, {}, 0, {}}, Bytes().d(-0.15 * PE).u16(0x208).s},   // a value its record lacks
        {{0, 1, 0x20D, 4, {2, 0, 1, 2.5}, 0, {}}, Bytes().ds({2.5, 1, 0, 2}).u16(0x20D).s},
        {{0, 1, 0x210, 3, {2, 0, 1}, 0, {}}, Bytes().ds({1, 0, 2}).u16(0x210).s},
        {{0, 1, 0x202, 3, {2, 0, 1}, 0, {}}, ""},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(frpilar_copia_compacta(&b, pilar(), &c.c), !c.bytes.empty()) << c.c.codigo;
        EXPECT_EQ(escritos(), c.bytes) << c.c.codigo;
    }
    fr_libera_datos_elem(v, &datos);
}

TEST_F(Columna, IdaYVuelta)
{
    for (char tipo : {'R', 'C', 'G'})
        for (BOOL masas : {FALSO, CIERTO}) {
            SCOPED_TRACE(std::string(1, tipo) + (masas ? " masas" : ""));
            Pilar p;
            p.tipo = tipo, p.giro = 0.3, p.balasto = 500, p.dorg[2] = 0.1, p.peso_extremo = 2;
            Bytes c;
            c.u16(3);
            c.u16(0);
            if (masas) c.u8(100);
            c.u16(0x208);
            c.u16(1);
            if (masas) c.u8(60);
            c.u16(0x20E).ds({1, 0, 0.5, 2});
            c.u16(1);
            if (masas) c.u8(0);
            c.u16(0x20B).ds({0.1, 0.3});
            const std::string s = bytes_pilar(p, c);
            pon(s);
            vars_locel_t *v = lee(109, 2, masas, 12);
            ASSERT_EQ(datos.num_cargas, 3);
            const std::vector<double> k1 = estif, q1 = eload, m1 = emasa;
            const size_t tam_locel = 2 + 48 + 2;
            EXPECT_EQ(fr_graba_elemento(&b, v, &datos, 2, masas), (int32_t)(s.size() - tam_locel) + fr_tam_locel(v));
            EXPECT_EQ(escritos().substr((size_t)fr_tam_locel(v)), s.substr(tam_locel));
            datos_elem_t viejo = datos;
            vars_locel_t *w = lee(109, 2, masas, 12);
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
