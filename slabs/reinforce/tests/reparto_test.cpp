// Tests of the rules on a law's points: the sharing of a need among
// neighbouring alignments, the minimum quantities of a face and of a slab
// against figures worked by hand, and the cut states where slab levels
// change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reparto.h"

namespace {

TEST(Reparto, ParteDeCadaMiembro)
{
    struct caso {
        const char *que;
        std::vector<double> c, b, esperado;   // quantities, bases, share of each member
    };
    const caso casos[] = {
        {"10, 0, 0 sin base: un tercio cada uno", {10, 0, 0}, {0, 0, 0}, {1.0 / 3, 1.0 / 3, 1.0 / 3}},
        {"un grupo de uno lo guarda todo", {7}, {0}, {1.0}},
        // base 4 on member 0: excess 6, mean 2; it keeps (2 + 4) / 10, the
        // rest 4 goes 2 and 2
        {"base 4 propia: solo se reparte el exceso", {10, 0, 0}, {4, 0, 0}, {0.6, 0.2, 0.2}},
        // bases 4 on the neighbours: levels -4 and -4 take 10 - 10/3 alike
        {"base 4 en los vecinos", {10, 0, 0}, {0, 4, 4}, {1.0 / 3, 1.0 / 3, 1.0 / 3}},
        // 10, 1, 0: mean 11/3; rest 19/3 fills member 2 up to 1, then both
        // to 11/3: member 1 gets 8/3, member 2 11/3
        {"niveles distintos se llenan desde el mas bajo", {10, 1, 0}, {0, 0, 0}, {11.0 / 30, 8.0 / 30, 11.0 / 30}},
        {"sin exceso sobre la media: nada", {1, 2, 2}, {0, 0, 0}, {1.0, 0.0, 0.0}},
    };
    for (const caso &c : casos) {
        double suma = 0.0;
        for (size_t k = 0; k < c.c.size(); k++) {
            double r = -1;
            ASSERT_TRUE(reparto_calcula((int)c.c.size(), (int)k, c.c.data(), c.b.data(), &r)) << c.que << rp_motivo();
            EXPECT_NEAR(r, c.esperado[k], 1e-9) << c.que << " [" << k << "]";
            suma += r;
        }
        if (c.c.size() > 1 && c.b[0] == 0 && c.c[0] > c.c[1]) {
            EXPECT_NEAR(suma, 1.0, 1e-9) << c.que;   // member 0's quantity all placed
        }
    }
    const double c[6] = {1, 1, 1, 1, 1, 1}, b[6] = {0, 0, -1, 0, 0, 0};
    double r;
    EXPECT_FALSE(reparto_calcula(6, 0, c, b, &r));
    EXPECT_FALSE(reparto_calcula(3, 1, c, b, &r));   // a base below 0
}

// A point and its neighbours, every one present with zero quantities.
rp_vecinos_t vecinos(int p)
{
    rp_vecinos_t v{};
    v.p = p;
    for (int l = 0; l < 2; l++)
        for (int k = 0; k < RP_POSICIONES; k++) v.presente[l][k] = CIERTO, v.losa[l][k] = (int16_t)(10 * l + k);
    return v;
}

TEST(Reparto, PartesDeUnPunto)
{
    // Solid mesh, two neighbours a side: a point of 10 among zeros keeps
    // 10 / 5 = 2 (byte 51) and takes nothing.
    rp_vecinos_t v = vecinos(2);
    lc_punto_ley_t p{};
    p.cuanPos = 10.0f;
    ASSERT_TRUE(reparto_ladera(&p, &v, 'L')) << rp_motivo();
    EXPECT_FLOAT_EQ(p.cuanPos, 2.0f);
    EXPECT_EQ(p.factorPos[0], 51);
    EXPECT_EQ(p.factorPos[1], 0);
    // A point of 0 beside a left neighbour of 10: in that neighbour's group
    // {10, its far one, the point, the next far one, the point's right
    // neighbour} it takes a fifth, 2, stored as byte 51 with its slab.
    p = lc_punto_ley_t{};
    v.pos[0][0] = 10.0;
    ASSERT_TRUE(reparto_ladera(&p, &v, 'L')) << rp_motivo();
    EXPECT_FLOAT_EQ(p.cuanPos, 2.0f);
    EXPECT_EQ(p.factorPos[1], 51);
    EXPECT_EQ(p.factorPos[0], 255);   // it keeps its own (none)
    EXPECT_EQ(p.losaIzq[0], 0);
    // With the point's right neighbour absent the group is of four: 2.5.
    v.presente[1][0] = FALSO;
    p = lc_punto_ley_t{};
    ASSERT_TRUE(reparto_ladera(&p, &v, 'L'));
    EXPECT_FLOAT_EQ(p.cuanPos, 2.5f);
    // A stretch end of no quantity takes nothing.
    p = lc_punto_ley_t{};
    p.IniContFin = 'I';
    ASSERT_TRUE(reparto_ladera(&p, &v, 'L'));
    EXPECT_EQ(p.cuanPos, 0.0f);
    // Waffle mesh, one rib a side, shear shared: a rib of 9 (shear 6)
    // beside the point shares with its far rib and the point, a third each.
    rp_vecinos_t w = vecinos(1);
    w.pos[0][0] = 9.0, w.cort[0][0] = 6.0;
    p = lc_punto_ley_t{};
    ASSERT_TRUE(reparto_ladera(&p, &w, 'R')) << rp_motivo();
    EXPECT_FLOAT_EQ(p.cuanPos, 3.0f);
    EXPECT_FLOAT_EQ(p.cortanteAbs, 2.0f);
    EXPECT_EQ(p.factorPos[0], 255);
    EXPECT_EQ(p.factorPos[1], 0);   // nothing stored
}

class Minimos : public ::testing::Test {
protected:
    void SetUp() override
    {
        t_.cuantia_mec_min_traccionada = 0.04;
        m_ = {&t_, 250.0 / 1.5, 5000.0 / 1.15, 5000.0 / 1.15, 0.0};
    }
    tablaArm_t t_{};
    rp_minimos_t m_{};
};

// A solid slab 0.20 m: I / yG = h^2 / 6 = 0.0066667.  By hand, with k 0.04,
// fc 166.67 and fyd 4347.8 kp/cm2: 0.04 x 0.038333 / 0.0372 x 0.223 x
// (0.175 / 0.04) x 0.0066667 x 10^4 = 2.6810 cm2/m.
const double H = 0.20, I = 0.008 / 12, YG = 0.10, MIN = 2.6810;

TEST_F(Minimos, MinimoDeUnaCara)
{
    EXPECT_NEAR(cuantia_minima_inferior('L', 1.0, H, I, YG, FALSO, &m_), MIN, 1e-3);
    EXPECT_NEAR(cuantia_minima_superior('L', 1.0, H, I, YG, FALSO, &m_), -MIN, 1e-3);
    EXPECT_EQ(cuantia_minima_inferior('L', 0.0, H, I, YG, FALSO, &m_), 0.0);   // no need, no ratio
    // The reduction: 1 x (1.5 - 0.5 x 1 / 2.6810) = 1.3135.
    t_.reducir_cuantia_mecanica_minima_losas = 1;
    EXPECT_NEAR(cuantia_minima_inferior('L', 1.0, H, I, YG, FALSO, &m_), 1.3135, 1e-3);
    EXPECT_NEAR(cuantia_minima_inferior('A', 1.0, H, I, YG, FALSO, &m_), MIN, 1e-3);   // not for drop panels
    EXPECT_NEAR(cuantia_minima_inferior('L', 3.0, H, I, YG, FALSO, &m_), MIN, 1e-3);   // above it: none
    // The tension-face ratio 0.0018: 0.0018 x 0.20 x 10^4 = 3.6 >= 2.681.
    t_.cuantia_geom_min_traccion = 0.0018;
    EXPECT_NEAR(cuantia_minima_inferior('L', 1.0, H, I, YG, FALSO, &m_), 3.6, 1e-9);
    EXPECT_NEAR(cuantia_minima_inferior('R', 1.0, H, I, YG, FALSO, &m_), MIN, 1e-3);
    // The face ratio also where nothing is needed; the foundation's own.
    t_.cuantia_geom_min_inf = 0.002;
    EXPECT_NEAR(cuantia_minima_inferior('L', 0.0, H, I, YG, FALSO, &m_), 4.0, 1e-9);
    EXPECT_EQ(cuantia_minima_inferior('L', 0.0, H, I, YG, CIERTO, &m_), 0.0);
    t_.cuantia_geom_min_inf_cim = 0.001;
    EXPECT_NEAR(cuantia_minima_inferior('L', 0.0, H, I, YG, CIERTO, &m_), 2.0, 1e-9);
}

TEST_F(Minimos, TotalEnUnaDireccion)
{
    struct caso {
        const char *que;
        double total, qPos, qNeg, base;
        double minPos, minNeg;
    };
    // T = ratio x 0.20 x 10^4; the faces' minimums 2.681 where needed.
    const caso casos[] = {
        {"sin necesidad: nada", 0.002, 0, 0, 0, 0, 0},
        {"solo abajo: el resto de T abajo", 0.002, 1, 0, 0, 4.0, 0},
        {"ambas caras: la mitad a cada una", 0.004, 1, 1, 0, 4.0, 4.0},
        {"T ya cubierto", 0.002, 1, 1, 0, MIN, MIN},
        {"la base cuenta", 0.002, 1, 0, 3.0, 4.0, 0.0},
    };
    for (const caso &c : casos) {
        t_.cuantia_geom_min_total = c.total;
        double mp = -1, mn = -1;
        cuantia_minima_losa('L', c.qPos, c.qNeg, 0, 0, H, I, YG, FALSO, c.base, 0, &m_, &mp, &mn);
        EXPECT_NEAR(mp, c.minPos, 1e-3) << c.que;
        EXPECT_NEAR(mn, c.minNeg, 1e-3) << c.que;
    }
    // 'R' and 'A' take the faces' minimums alone.
    double mp, mn;
    t_.cuantia_geom_min_total = 0.004;
    cuantia_minima_losa('A', 1, 0, 0, 0, H, I, YG, FALSO, 0, 0, &m_, &mp, &mn);
    EXPECT_NEAR(mp, MIN, 1e-3);
    EXPECT_EQ(mn, 0.0);
}

// The code's slab ratio is a floor under the options' total: T =
// max(option, code) x 0.20 x 10^4, split to the faces by the options' rule.
TEST_F(Minimos, MinimoDeLaNormaBajoLasOpciones)
{
    struct caso {
        const char *que;
        char tipo;
        BOOL cim;
        double opcion, norma, qPos, qNeg;
        double minPos, minNeg;
    };
    const caso casos[] = {
        // no need: half of T to each face (shrinkage and temperature steel)
        {"EHE-08 B 400, opciones a 0", 'L', FALSO, 0, 0.0020, 0, 0, 2.0, 2.0},
        {"EHE-08 B 500 / ACI Grado 420, opciones a 0", 'L', FALSO, 0, 0.0018, 0, 0, 1.8, 1.8},
        {"opcion por encima de la norma", 'L', FALSO, 0.0025, 0.0018, 0, 0, 2.5, 2.5},
        {"opcion por debajo de la norma", 'L', FALSO, 0.0010, 0.0018, 0, 0, 1.8, 1.8},
        // a bottom need: face minimum 2.681, the rest of T = 3.6 below
        {"necesidad abajo", 'L', FALSO, 0, 0.0018, 1, 0, 3.6, 0},
        // both faces need: 2.681 each already above T
        {"ambas caras", 'L', FALSO, 0, 0.0018, 1, 1, MIN, MIN},
        {"cimentacion con sus opciones a 0", 'L', CIERTO, 0, 0.0020, 0, 0, 2.0, 2.0},
        // a drop panel: the code's total over its full depth
        {"abaco", 'A', FALSO, 0.0040, 0.0018, 1, 0, 3.6, 0},
        {"abaco sin necesidad", 'A', FALSO, 0, 0.0020, 0, 0, 2.0, 2.0},
        // a rib keeps its own minimum
        {"nervio", 'R', FALSO, 0, 0.0018, 1, 0, MIN, 0},
        {"nervio sin necesidad", 'R', FALSO, 0, 0.0018, 0, 0, 0, 0},
    };
    for (const caso &c : casos) {
        t_.cuantia_geom_min_total = c.cim ? 0.0 : c.opcion;
        t_.cuantia_geom_min_total_cim = c.cim ? c.opcion : 0.0;
        m_.cuantiaNorma = c.norma;
        double mp = -1, mn = -1;
        cuantia_minima_losa(c.tipo, c.qPos, c.qNeg, 0, 0, H, I, YG, c.cim, 0, 0, &m_, &mp, &mn);
        EXPECT_NEAR(mp, c.minPos, 1e-3) << c.que;
        EXPECT_NEAR(mn, c.minNeg, 1e-3) << c.que;
    }
    // A point of a solid slab with no need but a predefined bottom 0.5: the
    // bottom face carries steel, so it takes the whole of T = 3.6, less the
    // predefined 0.5: 3.1; the top none.
    m_.cuantiaNorma = 0.0018;
    t_.cuantia_geom_min_total = 0;
    vs_datos_losa_t l[1]{};
    l[0] = {H, 0, 0, 1, 'L', 0xFFFF, I, I, YG, YG, 0, 0, 0};
    lc_punto_ley_t p{};
    p.cuanPosPre = 0.5f, p.losa = 0;
    ASSERT_TRUE(punto_cuantias_minimas(&p, 'H', 'L', 0.25, l, 1, 0, 0, &m_)) << rp_motivo();
    EXPECT_NEAR(p.cuanPosMin, 3.1f, 1e-4);
    EXPECT_EQ(p.cuanNegMin, 0.0f);
    // With nothing predefined: half of T to each face.
    p.cuanPosPre = 0.0f;
    ASSERT_TRUE(punto_cuantias_minimas(&p, 'H', 'L', 0.25, l, 1, 0, 0, &m_)) << rp_motivo();
    EXPECT_NEAR(p.cuanPosMin, 1.8f, 1e-4);
    EXPECT_NEAR(p.cuanNegMin, 1.8f, 1e-4);
}

// The options below the code's ratio, by their names in the options file.
TEST_F(Minimos, OpcionesBajoLaNorma)
{
    const char *n[2] = {nullptr, nullptr};
    t_.cuantia_geom_min_total = 0.0018, t_.cuantia_geom_min_total_cim = 0.0018;
    EXPECT_EQ(rp_opciones_bajo_norma(&t_, 0.0018, n), 0);   // equal is not below
    t_.cuantia_geom_min_total_cim = 0.0;
    ASSERT_EQ(rp_opciones_bajo_norma(&t_, 0.0018, n), 1);
    EXPECT_STREQ(n[0], "Cuantia geom\xe9trica m\xednima total en una direcci\xf3n (losas cimentacion)");
    t_.cuantia_geom_min_total = 0.0017;
    ASSERT_EQ(rp_opciones_bajo_norma(&t_, 0.0018, n), 2);
    EXPECT_STREQ(n[0], "Cuantia geom\xe9trica m\xednima total en una direcci\xf3n (losas normales)");
    EXPECT_EQ(rp_opciones_bajo_norma(&t_, 0.0, n), 0);   // a pair without the code's ratio
}

TEST_F(Minimos, MinimosDeUnPunto)
{
    // Solid 0.20 m, total ratio 0.002 (T = 4): a bottom need of 1 gets 4,
    // less a predefined 1: 3.  An inserted point gets none.
    t_.cuantia_geom_min_total = 0.002;
    vs_datos_losa_t l[2]{};
    l[0] = {H, 0, 0, 1, 'L', 0xFFFF, I, I, YG, YG, 0, 0, 0};
    lc_punto_ley_t p{};
    p.cuanPos = 1.0f, p.cuanPosPre = 1.0f, p.losa = 0;
    ASSERT_TRUE(punto_cuantias_minimas(&p, 'H', 'L', 0.25, l, 1, 0, 0, &m_)) << rp_motivo();
    EXPECT_NEAR(p.cuanPosMin, 3.0f, 1e-4);
    EXPECT_EQ(p.cuanNegMin, 0.0f);
    p.auxiliar = 1;
    ASSERT_TRUE(punto_cuantias_minimas(&p, 'H', 'L', 0.25, l, 1, 0, 0, &m_));
    EXPECT_EQ(p.cuanPosMin, 0.0f);
    // Two sections of one solid slab: refused.
    p.auxiliar = 0;
    l[0].InerciaY = 2 * I;
    EXPECT_FALSE(punto_cuantias_minimas(&p, 'H', 'L', 0.25, l, 1, 0, 0, &m_));
    // Waffle: the own rib's minimum (here the solid figure, 2.6810, for
    // its section) x 0.80 x 3, and a drop panel beside it x 0.80 x 1.5.
    l[0] = {H, 0, 0.05, 1, 'R', 0xFFFF, I, I, YG, YG, 0, 0, 0};
    l[1] = {H, 0, 0, 1, 'A', 0, I, I, YG, YG, 0, 0, 0};
    lc_punto_ley_t r{};
    r.cuanPos = 1.0f, r.losa = 0, r.losaIzq[0] = 1, r.losaDer[0] = 0xFFFF;
    ASSERT_TRUE(punto_cuantias_minimas(&r, 'H', 'R', 0.80, l, 2, 0, 0, &m_)) << rp_motivo();
    EXPECT_NEAR(r.cuanPosMin, MIN * 0.80 * 3 + MIN * 0.80 * 1.5, 1e-3);
}

// A piece: limit, slab 0 ('I', inserted, 'F'), slab 1 ('I', 'F'), limit.
struct Tramo {
    std::vector<lc_punto_ley_t> p;
    lc_trozo_t t{};
    explicit Tramo(const std::vector<std::pair<char, int>> &puntos)   // IniContFin ('a': inserted), slab
    {
        for (auto [k, losa] : puntos) {
            lc_punto_ley_t q{};
            q.IniContFin = k == 'a' ? ' ' : k;
            q.auxiliar = k == 'a';
            q.losa = losa < 0 ? LC_SIN_LOSA : (uint16_t)losa;
            q.cuanPos = q.cuanNeg = 5.0f;
            p.push_back(q);
        }
        t.numpuntos = (uint16_t)p.size();
        t.punto = p.data();
    }
    std::string estados() const
    {
        std::string s;
        for (const lc_punto_ley_t &q : p) {
            auto c = [](int8_t v) { return v == CB_IZQUIERDA ? 'I' : v == CB_DERECHA ? 'D' : v == CB_NINGUNA ? '-' : '?'; };
            s += c(q.CortarBarrasPos), s += c(q.CortarBarrasNeg), s += ' ';
        }
        return s;
    }
};

TEST(Cortes, DondeCambianLosNivelesDeLasLosas)
{
    struct caso {
        const char *que;
        double desnivel1;
        const char *estados;   // bottom and top state of each point
    };
    // slab 1 lower by 1 mm: no cut; by 2 mm: its bottom bars are lower
    // (slab 0's bottom cut to the right) and its top bars too (slab 1's
    // top cut to the left).
    const caso casos[] = {
        {"1 mm", -0.001, "DD -- -- -- -- -- II "},
        {"2 mm", -0.002, "DD -- -- D- -I -- II "},
        {"2 mm mas alta", 0.002, "DD -- -- -D I- -- II "},
    };
    for (const caso &c : casos) {
        vs_datos_losa_t losas[2]{};
        losas[0] = {0.25, 0.0, 0, 1, 'L', 0xFFFF, 0, 0, 0, 0, 0, 0, 0};
        losas[1] = {0.25, c.desnivel1, 0, 1, 'L', 0xFFFF, 0, 0, 0, 0, 0, 0, 0};
        Tramo t({{'L', -1}, {'I', 0}, {'a', 0}, {'F', 0}, {'I', 1}, {'F', 1}, {'L', -1}});
        ASSERT_TRUE(ley_cortes(&t.t, losas, 2)) << rp_motivo();
        EXPECT_EQ(t.estados(), c.estados) << c.que;
    }
    // One slab: the start limit cut to the right, the end to the left.
    vs_datos_losa_t una[1] = {{0.20, 0.0, 0, 1, 'L', 0xFFFF, 0, 0, 0, 0, 0, 0, 0}};
    Tramo u({{'L', -1}, {'I', 0}, {'a', 0}, {'F', 0}, {'L', -1}});
    ASSERT_TRUE(ley_cortes(&u.t, una, 1)) << rp_motivo();
    EXPECT_EQ(u.estados(), "DD -- -- -- II ");
    // An inserted point of slab 1 just before its cut loses its top quantity.
    vs_datos_losa_t dos[2] = {{0.25, 0.0, 0, 1, 'L', 0xFFFF, 0, 0, 0, 0, 0, 0, 0},
                              {0.25, -0.002, 0, 1, 'L', 0xFFFF, 0, 0, 0, 0, 0, 0, 0}};
    Tramo v({{'L', -1}, {'I', 0}, {'a', 1}, {'I', 1}, {'F', 1}, {'L', -1}});
    ASSERT_TRUE(ley_cortes(&v.t, dos, 2)) << rp_motivo();
    EXPECT_EQ(v.p[2].cuanNeg, 0.0f);
    EXPECT_EQ(v.p[2].cuanPos, 5.0f);
    EXPECT_EQ(v.p[3].CortarBarrasNeg, CB_IZQUIERDA);
    // A waffle slab not calculated counts its topping; one of no depth refuses.
    vs_datos_losa_t r{0.30, 0.0, 0.05, 0, 'R', 0xFFFF, 0, 0, 0, 0, 0, 0, 0};
    double tt, bb;
    ASSERT_TRUE(niveles_losa(&r, &tt, &bb));
    EXPECT_NEAR(bb, 0.04, 1e-12);
    r.capa_compresion = 0.0;
    EXPECT_FALSE(niveles_losa(&r, &tt, &bb));
    // A piece with no closing limit.
    Tramo w({{'L', -1}, {'I', 0}, {'F', 0}});
    EXPECT_FALSE(ley_cortes(&w.t, una, 1));
}

}  // namespace
