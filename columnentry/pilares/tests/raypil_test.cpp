// Tests of the hatching of a column's section: the kind chosen by where the
// column is born, continues or dies, the stripes of one and two families
// (direction, spacing from the origin, ends on the outline, none outside),
// separate outlines on one line, and the frame moves.
#include "raypil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "prueba_informes.h"
#include "tramado.h"

namespace {

struct raya_t {
    double x1, y1, x2, y2;
    int32_t dato;
};
std::vector<raya_t> s_rayas;

void linea(vplan_salida_t *, double x1, double y1, double x2, double y2, int32_t dato)
{
    s_rayas.push_back({x1, y1, x2, y2, dato});
}

// Counter-clockwise rectangles.
struct Contornos {
    std::vector<std::vector<vertice_pant_cont_t>> v;
    std::vector<contorno_pant_t> c;
    contPant_t cp{0, nullptr};
    Contornos &rect(double x1, double y1, double x2, double y2)
    {
        v.push_back({{x1, y1, 0, 0, 0}, {x2, y1, 0, 0, 0}, {x2, y2, 0, 0, 0}, {x1, y2, 0, 0, 0}});
        return *this;
    }
    const contPant_t *set()
    {
        c.clear();
        for (auto &k : v) c.push_back({(uint16_t)k.size(), k.data()});
        cp = {(uint16_t)c.size(), c.empty() ? nullptr : c.data()};
        return &cp;
    }
};

class Rayado : public PruebaCajas {
protected:
    void SetUp() override
    {
        PruebaCajas::SetUp();
        s_rayas.clear();
    }
    // Every stripe runs along (c, s), lies on a line y c - x s = k d with a
    // whole k, and has both ends on the outline of the box.
    static void comprueba(const std::vector<raya_t> &r, double c, double s, double d, double x1, double y1,
                          double x2, double y2)
    {
        for (const raya_t &a : r) {
            const double dx = a.x2 - a.x1, dy = a.y2 - a.y1;
            EXPECT_NEAR(dx * s - dy * c, 0, 1e-5);
            EXPECT_GT(dx * c + dy * s, 0);
            const double k = (a.y1 * c - a.x1 * s) / d;
            EXPECT_NEAR(k, std::round(k), 1e-4);
            for (auto [x, y] : {std::pair{a.x1, a.y1}, std::pair{a.x2, a.y2}}) {
                EXPECT_GE(x, x1 - 1e-5);
                EXPECT_LE(x, x2 + 1e-5);
                EXPECT_GE(y, y1 - 1e-5);
                EXPECT_LE(y, y2 + 1e-5);
                const bool en_borde = std::fabs(x - x1) < 1e-5 || std::fabs(x - x2) < 1e-5 ||
                                      std::fabs(y - y1) < 1e-5 || std::fabs(y - y2) < 1e-5;
                EXPECT_TRUE(en_borde) << x << " " << y;
            }
        }
    }
};

const double R = 0.70710678;

TEST_F(Rayado, UnaFamiliaSobreUnaSeccionDe40)
{
    Contornos abajo, arriba;
    abajo.rect(1.0, 1.0, 1.4, 1.4);
    raypil_raya_pilar(nullptr, abajo.set(), arriba.set(), 0, 0, 1, 0.08, 1, 0, linea, 7);
    // At 45 degrees: y - x from -0.4 to 0.4 gives lines k = -3 .. 3.
    ASSERT_EQ(s_rayas.size(), 7u);
    comprueba(s_rayas, R, R, 0.08, 1.0, 1.0, 1.4, 1.4);
    std::vector<long> ks;
    for (const raya_t &a : s_rayas) {
        EXPECT_EQ(a.dato, 7);
        ks.push_back(std::lround((a.y1 * R - a.x1 * R) / 0.08));
    }
    std::sort(ks.begin(), ks.end());
    EXPECT_EQ(ks, std::vector<long>({-3, -2, -1, 0, 1, 2, 3}));
}

TEST_F(Rayado, ElTipoDependeDeSiNaceContinuaOMuere)
{
    struct Caso {
        const char *nombre;
        bool abajo, arriba;
        int nace, continua, muere;
        size_t rayas;   // of a 0.40 square: 7 a family
    } casos[] = {
        {"muere con 1", true, false, 2, 0, 1, 7},
        {"muere con 0", true, false, 2, 2, 0, 0},
        {"nace con 2", false, true, 2, 0, 0, 14},
        {"nace con 0", false, true, 0, 2, 2, 0},
        {"continua con 1", true, true, 0, 1, 0, 7},
        {"continua con 2", true, true, 0, 2, 0, 14},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        s_rayas.clear();
        Contornos abajo, arriba;
        if (c.abajo) abajo.rect(0, 0, 0.4, 0.4);
        if (c.arriba) arriba.rect(0, 0, 0.4, 0.4);
        raypil_raya_pilar(nullptr, abajo.set(), arriba.set(), c.nace, c.continua, c.muere, 0.08, 1, 0, linea, 0);
        EXPECT_EQ(s_rayas.size(), c.rayas);
    }
}

TEST_F(Rayado, DosFamiliasSeCruzanSobreAbajoYArriba)
{
    // Below at the angle + 45, above at the angle + 135: two sections apart
    // so each family shows where it lies.
    Contornos abajo, arriba;
    abajo.rect(0, 0, 0.4, 0.4);
    arriba.rect(2, 0, 2.4, 0.4);
    raypil_raya_pilar(nullptr, abajo.set(), arriba.set(), 0, 2, 0, 0.08, 1, 0, linea, 0);
    std::vector<raya_t> bajo, alto;
    for (const raya_t &a : s_rayas) (a.x1 < 1 ? bajo : alto).push_back(a);
    EXPECT_EQ(bajo.size(), 7u);
    EXPECT_FALSE(alto.empty());
    comprueba(bajo, R, R, 0.08, 0, 0, 0.4, 0.4);
    comprueba(alto, -R, R, 0.08, 2, 0, 2.4, 0.4);
}

TEST_F(Rayado, DosContornosEnUnaLineaDanDosRayas)
{
    // At -45 degrees the stripes are horizontal: y = 0.08 k.
    const double c = R, s = -R;
    Contornos abajo, arriba;
    abajo.rect(0, 0.01, 0.4, 0.41).rect(1, 0.01, 1.4, 0.41);
    raypil_raya_pilar(nullptr, abajo.set(), arriba.set(), 0, 0, 1, 0.08, c, s, linea, 0);
    ASSERT_EQ(s_rayas.size(), 10u);
    for (const raya_t &a : s_rayas) {
        EXPECT_NEAR(a.y1, a.y2, 1e-6);
        EXPECT_NEAR(a.x2 - a.x1, 0.4, 1e-5);   // never across the gap
        const double k = a.y1 / 0.08;
        EXPECT_NEAR(k, std::round(k), 1e-4);
    }
}

TEST_F(Rayado, LosEjesDeRayadoVanYVuelven)
{
    punto_t p = {0.3, 0.1};
    raypil_a_ejes_rayado(&p, 0.08, R, R);
    EXPECT_NEAR(p.x, (0.3 * R + 0.1 * R) / 0.08, 1e-6);
    EXPECT_NEAR(p.y, (0.1 * R - 0.3 * R) / 0.08, 1e-6);
    raypil_de_ejes_rayado(&p, 0.08, R, R);
    EXPECT_NEAR(p.x, 0.3, 1e-6);
    EXPECT_NEAR(p.y, 0.1, 1e-6);
}

TEST_F(Rayado, QuitarElUltimoPuntoDejaElTramadoSinTabla)
{
    tramado_t t = {0, nullptr, 0};
    tr_anyade_punto(0, 0, 'I', 'N', 0, 1, 0, &t);
    tr_anyade_punto(1, 0, 'F', 'N', 0, 1, 1, &t);
    raypil_quita_punto(0, &t);
    ASSERT_EQ(t.numpuntos, 1u);
    EXPECT_EQ(t.punto[0].ex, 'F');
    raypil_quita_punto(0, &t);
    EXPECT_EQ(t.numpuntos, 0u);
    EXPECT_EQ(t.punto, nullptr);
}

class RayadoInformes : public PruebaRegistro {
protected:
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        s_rayas.clear();
    }
};

TEST_F(RayadoInformes, UnInicioSinFinSeInformaUnaVezYSeDeja)
{
    // Line 1 has a start and no end; line 2 a start and its end, with a 'C'
    // and an 'F' of another line between them.
    ignora_informes();
    tramado_t t = {0, nullptr, 0};
    tr_anyade_punto(0, 1, 'I', 'N', 0, 1, 0, &t);
    tr_anyade_punto(1, 2, 'I', 'N', 0, 1, 1, &t);
    tr_anyade_punto(2, 2, 'C', 'N', 0, 1, 2, &t);
    tr_anyade_punto(3, 3, 'F', 'N', 0, 1, 3, &t);
    tr_anyade_punto(4, 2, 'F', 'N', 0, 1, 4, &t);
    tr_anyade_punto(1, 3, 'I', 'N', 0, 1, 5, &t);
    raypil_recorre_tramado(nullptr, &t, 1, 1, 0, linea, 3);
    EXPECT_EQ(informes("raya sin punto F"), 1);
    EXPECT_EQ(t.numpuntos, 0u);
    EXPECT_EQ(t.punto, nullptr);
    ASSERT_EQ(s_rayas.size(), 2u);
    std::sort(s_rayas.begin(), s_rayas.end(), [](const raya_t &a, const raya_t &b) { return a.y1 < b.y1; });
    EXPECT_DOUBLE_EQ(s_rayas[0].x1, 1);
    EXPECT_DOUBLE_EQ(s_rayas[0].x2, 4);
    EXPECT_DOUBLE_EQ(s_rayas[0].y1, 2);
    EXPECT_DOUBLE_EQ(s_rayas[1].x1, 1);
    EXPECT_DOUBLE_EQ(s_rayas[1].x2, 3);
    EXPECT_DOUBLE_EQ(s_rayas[1].y2, 3);
}

}   // namespace
