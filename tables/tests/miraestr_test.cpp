// The column section sketches: bar positions, the candidate ties of a tie
// entry (and the keyed search against the plain comparison), the drawn
// hooks and tails of a closed and an open tie, the colours of the sketches,
// and the segments of zero length.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "atrib.h"
#include "cercos_referencia.h"
#include "miraestr.h"
#include "prueba_dispositivo.h"
#include "prueba_informes.h"
#include "vplan.h"

namespace {

using Lista = std::vector<std::vector<int>>;

// A tie entry whose cercos live in the test (the module never frees them).
struct Cercos {
    std::vector<std::vector<uint8_t>> barras;
    std::vector<tab_cerco_t> cercos;
    void pon(disp_cercos_t *d, const std::vector<std::vector<uint8_t>> &c)
    {
        barras = c;
        cercos.clear();
        for (auto &b : barras) cercos.push_back(tab_cerco_t{(uint8_t)b.size(), b.data()});
        d->numCercos = (uint8_t)cercos.size();
        d->cerco = cercos.empty() ? NULL : cercos.data();
    }
};

tab_estr_pil_r_t rect(uint8_t x, uint8_t y, double dx = 0.40, double dy = 0.40)
{
    tab_estr_pil_r_t e = {};
    e.numBarrasEsq = 4;
    e.numBarrasX = x;
    e.numBarrasY = y;
    e.dimXMax = dx;
    e.dimYMax = dy;
    return e;
}

tab_estr_pil_c_t circ(uint8_t n, double d = 0.50)
{
    tab_estr_pil_c_t e = {};
    e.numBarras = n;
    e.diametroMax = d;
    return e;
}

Lista lista(tab_cerco_t *l, uint16_t n)
{
    Lista r;
    for (uint16_t i = 0; i < n; i++) r.emplace_back(l[i].barra, l[i].barra + l[i].numBarras);
    return r;
}

struct Posibles {
    Lista aros, rectos, girados;
};

template <class E>
Posibles posibles(const E *e)
{
    tab_cerco_t *a = NULL, *r = NULL, *g = NULL;
    uint16_t na = 0, nr = 0, ng = 0;
    if constexpr (std::is_same_v<E, tab_estr_pil_r_t>) mest_PosiblesCercosR(e, &a, &na, &r, &nr, &g, &ng);
    else mest_PosiblesCercosC(e, &a, &na, &r, &nr, &g, &ng);
    Posibles p{lista(a, na), lista(r, nr), lista(g, ng)};
    mest_LiberaPosibles(&a, &na);
    mest_LiberaPosibles(&r, &nr);
    mest_LiberaPosibles(&g, &ng);
    return p;
}

std::string texto(const Lista &l)
{
    std::string t;
    for (auto &c : l) {
        t += "{";
        for (size_t i = 0; i < c.size(); i++) t += (i ? "," : "") + std::to_string(c[i]);
        t += "}";
    }
    return t;
}

// The recorded calls as names and numbers.
struct Llamada {
    std::string nombre;
    std::vector<double> v;
};

std::vector<Llamada> llamadas(const DispositivoPrueba &d)
{
    std::vector<Llamada> r;
    for (const std::string &l : d.llamadas) {
        std::istringstream s(l);
        Llamada k;
        s >> k.nombre;
        double x;
        while (s >> x) k.v.push_back(x);
        r.push_back(k);
    }
    return r;
}

bool cerca(const Llamada &k, const std::string &nombre, std::vector<double> v)
{
    if (k.nombre != nombre || k.v.size() < v.size()) return false;
    for (size_t i = 0; i < v.size(); i++)
        if (std::fabs(k.v[i] - v[i]) > 1e-9) return false;
    return true;
}

std::string todas(const std::vector<Llamada> &l)
{
    std::string t;
    for (auto &k : l) {
        t += k.nombre;
        for (double x : k.v) {
            char b[32];
            snprintf(b, sizeof b, " %.6g", x);
            t += b;
        }
        t += "\n";
    }
    return t;
}

class Miraestr : public PruebaRegistro {
protected:
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        salida = disp.abre();
        disp.olvida();
    }
    void TearDown() override
    {
        vplan_destruye_salida(salida);
        PruebaRegistro::TearDown();
    }
    DispositivoPrueba disp;
    vplan_salida_t *salida = nullptr;
};

// ---------------------------------------------------------------- candidates

TEST_F(Miraestr, CandidatosDeLosCasosConocidos)
{
    struct Caso {
        const char *nombre;
        bool circular;
        uint8_t x, y;   // face bars, or the bars of a circle in x
        std::vector<std::vector<uint8_t>> cercos;
        Lista aros, rectos, girados;
        bool solo_girados = false;   // the hoops and ties left to the reference
    } casos[] = {
        {"solo esquinas", false, 0, 0, {}, {{1, 2, 3, 4, 1}}, {}, {}},
        {"dos por cara X",
         false,
         4,
         0,
         {},
         {{1, 2, 7, 8, 1}, {1, 3, 6, 8, 1}, {1, 4, 5, 8, 1}, {2, 3, 6, 7, 2}, {2, 4, 5, 7, 2}, {3, 4, 5, 6, 3}},
         {{2, 7}, {3, 6}},
         {}},
        // The perimeter hoop takes every hoop that shares one of its sides.
        {"con el perimetro", false, 4, 0, {{1, 4, 5, 8, 1}}, {{2, 3, 6, 7, 2}}, {{2, 7}, {3, 6}}, {}},
        // Tie {2, 7} is drawn right of 2->7: hoop {1, 2, 7, 8} runs 2->7 on that
        // side and goes; {2, 3, 6, 7} and {2, 4, 5, 7} run 7->2 on the other side.
        {"con el atado 2-7",
         false,
         4,
         0,
         {{2, 7}},
         {{1, 3, 6, 8, 1}, {1, 4, 5, 8, 1}, {2, 3, 6, 7, 2}, {2, 4, 5, 7, 2}, {3, 4, 5, 6, 3}},
         {{3, 6}},
         {}},
        // Hoop {2, 3, 6, 7} runs 7->2 left of the bars: hoop {1, 2, 7, 8}, whose
        // 2->7 runs right of them, stays; {2, 4, 5, 7} (7->2 again) and
        // {1, 3, 6, 8} (3->6 as the hoop) go, and both straight ties, whose
        // centre lines it shares.
        {"con el cerco 2-3-6-7",
         false,
         4,
         0,
         {{2, 3, 6, 7, 2}},
         {{1, 2, 7, 8, 1}, {1, 4, 5, 8, 1}, {3, 4, 5, 6, 3}},
         {},
         {}},
        {"una por cara",
         false,
         2,
         2,
         {},
         {{1, 2, 6, 7, 1}, {1, 3, 5, 7, 1}, {2, 3, 5, 6, 2}, {1, 3, 4, 8, 1}, {4, 5, 7, 8, 4}},
         {{2, 6}, {4, 8}},
         {{2, 4, 6, 8, 2}}},
        {"dos y una", false, 4, 2, {}, {}, {}, {}, true},   // no rotated hoop
        {"circulo de 8",
         true,
         8,
         0,
         {},
         {{2, 4, 6, 8, 2}},
         {{1, 5}, {2, 8}, {2, 4}, {6, 8}, {3, 7}, {4, 6}},
         {{1, 3, 5, 7, 1}}},
        {"circulo de 6", true, 6, 0, {}, {{2, 3, 5, 6, 2}}, {{1, 4}, {2, 6}, {2, 3}, {5, 6}, {3, 5}}, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        Cercos k;
        Posibles p;
        referencia_posibles_t ref;
        if (c.circular) {
            tab_estr_pil_c_t e = circ(c.x);
            k.pon(&e.disp_cercos, c.cercos);
            p = posibles(&e);
            ref = referencia_posibles(&e);
        } else {
            tab_estr_pil_r_t e = rect(c.x, c.y, 0.50, 0.30);
            k.pon(&e.disp_cercos, c.cercos);
            p = posibles(&e);
            ref = referencia_posibles(&e);
        }
        if (!c.solo_girados) {
            EXPECT_EQ(texto(p.aros), texto(c.aros));
            EXPECT_EQ(texto(p.rectos), texto(c.rectos));
        }
        EXPECT_EQ(texto(p.girados), texto(c.girados));
        EXPECT_EQ(texto(p.aros), texto(ref.aros));
        EXPECT_EQ(texto(p.rectos), texto(ref.rectos));
        EXPECT_EQ(texto(p.girados), texto(ref.girados));
    }
}

// Ties added one after the other on larger sections: the keyed search
// keeps exactly the candidates the plain comparison keeps.
TEST_F(Miraestr, LaBusquedaPorClaveDaLosCandidatosDeLaComparacionLlana)
{
    {
        tab_estr_pil_r_t e = rect(10, 6, 0.70, 0.45);
        Cercos k;
        std::vector<std::vector<uint8_t>> puestos;
        for (int paso = 0; paso < 8; paso++) {
            k.pon(&e.disp_cercos, puestos);
            Posibles p = posibles(&e);
            referencia_posibles_t ref = referencia_posibles(&e);
            ASSERT_EQ(texto(p.aros), texto(ref.aros)) << paso;
            ASSERT_EQ(texto(p.rectos), texto(ref.rectos)) << paso;
            ASSERT_EQ(texto(p.girados), texto(ref.girados)) << paso;
            // Alternately a hoop from the middle of the list and a tie.
            const Lista &de = paso % 2 == 0 || p.rectos.empty() ? p.aros : p.rectos;
            ASSERT_FALSE(de.empty());
            const std::vector<int> &c = de[de.size() / 2];
            puestos.emplace_back(c.begin(), c.end());
        }
    }
    {
        tab_estr_pil_c_t e = circ(16);
        Cercos k;
        std::vector<std::vector<uint8_t>> puestos;
        for (int paso = 0; paso < 6; paso++) {
            k.pon(&e.disp_cercos, puestos);
            Posibles p = posibles(&e);
            referencia_posibles_t ref = referencia_posibles(&e);
            ASSERT_EQ(texto(p.aros), texto(ref.aros)) << paso;
            ASSERT_EQ(texto(p.rectos), texto(ref.rectos)) << paso;
            ASSERT_EQ(texto(p.girados), texto(ref.girados)) << paso;
            const Lista &de = paso % 2 == 0 && !p.aros.empty() ? p.aros : p.rectos;
            ASSERT_FALSE(de.empty());
            puestos.emplace_back(de[0].begin(), de[0].end());
        }
    }
}

// ---------------------------------------------------------------- positions

TEST_F(Miraestr, PosicionesDeLasBarrasCalculadasAMano)
{
    // 0.40 x 0.40 centred at (0.2, 0.2): m = 0.40, cover 0.02, bars of radius
    // 0.01, centres 0.03 m from the faces; one bar a face in the middle.
    tab_estr_pil_r_t e = rect(2, 2);
    const double esperado[8][2] = {{0.03, 0.03}, {0.20, 0.03}, {0.37, 0.03}, {0.37, 0.20},
                                   {0.37, 0.37}, {0.20, 0.37}, {0.03, 0.37}, {0.03, 0.20}};
    for (unsigned b = 1; b <= 8; b++) {
        double x, y;
        mest_PosBarraR(&e, 0.2, 0.2, b, &x, &y);
        EXPECT_NEAR(x, esperado[b - 1][0], 1e-12) << b;
        EXPECT_NEAR(y, esperado[b - 1][1], 1e-12) << b;
    }
    // Drawn: the faces at 0 and 0.40 first, then the bar circles there.
    mest_DibujaEstriboR(salida, &e, 0.2, 0.2);
    std::vector<Llamada> l = llamadas(disp);
    ASSERT_GE(l.size(), 4u);
    EXPECT_TRUE(cerca(l[0], "linea", {0, 0, 0.4, 0})) << todas(l);
    EXPECT_TRUE(cerca(l[2], "linea", {0.4, 0.4, 0, 0.4})) << todas(l);
    unsigned circulos = 0;
    for (const Llamada &k : l)
        if (k.nombre == "circulo" && circulos < 8) {
            EXPECT_TRUE(cerca(k, "circulo", {esperado[circulos][0], esperado[circulos][1], 0.01})) << todas(l);
            circulos++;
        }
    EXPECT_EQ(circulos, 8u);

    // Circular, D = 0.50: centres on the radius 0.425 D = 0.2125, bar k at
    // (k - 1) / 8 of a turn.
    tab_estr_pil_c_t c = circ(8);
    const double r = 0.2125, h = r * std::sqrt(0.5);
    const double circ8[8][2] = {{r, 0}, {h, h}, {0, r}, {-h, h}, {-r, 0}, {-h, -h}, {0, -r}, {h, -h}};
    for (unsigned b = 1; b <= 8; b++) {
        double x, y;
        mest_PosBarraC(&c, 1.0, 2.0, b, &x, &y);
        EXPECT_NEAR(x, 1.0 + circ8[b - 1][0], 1e-12) << b;
        EXPECT_NEAR(y, 2.0 + circ8[b - 1][1], 1e-12) << b;
    }
}

// ---------------------------------------------------------------- drawing

// The perimeter hoop of a 0.40 x 0.40 section of four bars and a straight
// tie across a section of one bar a face: d = m/24 = 1/60, hooks m/20.
TEST_F(Miraestr, GanchosYColasDeUnCercoCerradoYDeUnoAbierto)
{
    const double d = 0.4 / 24., g = 0.02, k45 = 0.707106781;
    {
        tab_estr_pil_r_t e = rect(0, 0);
        Cercos c;
        c.pon(&e.disp_cercos, {{1, 2, 3, 4, 1}});
        mest_DibujaCercoR(salida, &e, 0.2, 0.2, &e.disp_cercos.cerco[0]);
        std::vector<Llamada> l = llamadas(disp);
        const std::string t = todas(l);
        ASSERT_EQ(l.size(), 4u * 3u + 2u) << t;   // line and two arcs a side, two hooks
        // First side, 1 -> 2 along +X: the line below the bars, an arc round
        // bar 2 and one round bar 1, then the hook at the start.
        EXPECT_TRUE(cerca(l[0], "linea", {0.03, 0.03 - d, 0.37, 0.03 - d})) << t;
        EXPECT_TRUE(cerca(l[1], "arco", {0.37, 0.03, 0.37, 0.03 - d, 0.37 + d, 0.03})) << t;
        EXPECT_TRUE(cerca(l[2], "arco", {0.03, 0.03, 0.03 - d, 0.03, 0.03, 0.03 - d})) << t;
        EXPECT_TRUE(cerca(l[3], "linea", {0.03 - d, 0.03, 0.03 - d + g * k45, 0.03 + g * k45})) << t;
        // Last side, 4 -> 1 downwards (c 0, s -1), left of the bars; the hook
        // at its end along (-s, c) = (1, 0) turned 45 degrees.
        EXPECT_TRUE(cerca(l[10], "linea", {0.03 - d, 0.37, 0.03 - d, 0.03})) << t;
        EXPECT_TRUE(cerca(l[11], "arco", {0.03, 0.03, 0.03 - d, 0.03, 0.03, 0.03 - d})) << t;
        EXPECT_TRUE(cerca(l[12], "arco", {0.03, 0.37, 0.03, 0.37 + d, 0.03 - d, 0.37})) << t;
        EXPECT_TRUE(cerca(l[13], "linea", {0.03, 0.03 - d, 0.03 + g * k45, 0.03 - d + g * k45})) << t;
    }
    disp.olvida();
    {
        // Tie 2 -> 6 upwards (c 0, s 1), drawn right of the bars at x 0.2 + d.
        tab_estr_pil_r_t e = rect(2, 2);
        Cercos c;
        c.pon(&e.disp_cercos, {{2, 6}});
        mest_DibujaCercoR(salida, &e, 0.2, 0.2, &e.disp_cercos.cerco[0]);
        std::vector<Llamada> l = llamadas(disp);
        const std::string t = todas(l);
        ASSERT_EQ(l.size(), 7u) << t;
        EXPECT_TRUE(cerca(l[0], "linea", {0.2 + d, 0.03, 0.2 + d, 0.37})) << t;
        EXPECT_TRUE(cerca(l[1], "arco", {0.2, 0.37, 0.2 + d, 0.37, 0.2, 0.37 + d})) << t;
        EXPECT_TRUE(cerca(l[2], "arco", {0.2, 0.03, 0.2, 0.03 - d, 0.2 + d, 0.03})) << t;
        // Start: R = bend + m/12 along the tie = (0.2, 0.03 + d); the arc
        // round bar 2 from R back to the bend, the tail from R along +X.
        EXPECT_TRUE(cerca(l[3], "arco", {0.2, 0.03, 0.2, 0.03 + d, 0.2, 0.03 - d})) << t;
        EXPECT_TRUE(cerca(l[4], "linea", {0.2, 0.03 + d, 0.2 + g, 0.03 + d})) << t;
        // End: R = (0.2, 0.37 - d), the arc round bar 6 from the bend to R.
        EXPECT_TRUE(cerca(l[5], "arco", {0.2, 0.37, 0.2, 0.37 + d, 0.2, 0.37 - d})) << t;
        EXPECT_TRUE(cerca(l[6], "linea", {0.2, 0.37 - d, 0.2 + g, 0.37 - d})) << t;
    }
}

std::vector<int> colores(const DispositivoPrueba &d)
{
    std::vector<int> c;
    for (const Llamada &k : llamadas(d))
        if (k.nombre == "color") c.push_back((int)k.v[0]);
    return c;
}

TEST_F(Miraestr, ColoresDeLosEsbozos)
{
    gcolor(3);
    tab_estr_pil_r_t e = rect(2, 2);
    Cercos c;
    c.pon(&e.disp_cercos, {{2, 6}});
    // Corners 1, the others 2, the ties 7, and the caller's colour back.
    mest_DibujaEstriboR(salida, &e, 0.2, 0.2);
    EXPECT_EQ(colores(disp), (std::vector<int>{1, 2, 1, 2, 1, 2, 1, 2, 7, 3}));

    // By diameter: X faces differ from the corners (2), Y faces from both (5).
    disp.olvida();
    mest_DibujaBarrasR(salida, &e, 0.2, 0.2, tab_barras_t{4, 3}, tab_barras_t{2, 2}, tab_barras_t{2, 1});
    EXPECT_EQ(colores(disp), (std::vector<int>{1, 2, 1, 5, 1, 2, 1, 5, 3}));
    // Y faces as the X faces, and X faces as the corners.
    struct {
        uint8_t esq, x, y;
        std::vector<int> esperado;
    } casos[] = {
        {3, 2, 2, {1, 2, 1, 2, 1, 2, 1, 2, 3}},
        {3, 3, 1, {1, 1, 1, 2, 1, 1, 1, 2, 3}},
        {3, 3, 3, {1, 1, 1, 1, 1, 1, 1, 1, 3}},
    };
    for (auto &k : casos) {
        disp.olvida();
        mest_DibujaBarrasR(salida, &e, 0.2, 0.2, tab_barras_t{4, k.esq}, tab_barras_t{2, k.x}, tab_barras_t{2, k.y});
        EXPECT_EQ(colores(disp), k.esperado) << int(k.esq) << int(k.x) << int(k.y);
    }

    // Circular: bars 1, ties 7, then the whole-section hoop of radius
    // 0.45 D in the caller's colour, only when the entry has it.
    for (uint8_t toda : {0, 1}) {
        disp.olvida();
        tab_estr_pil_c_t k = circ(6);
        k.numCercosTodaSeccion = toda;
        mest_DibujaEstriboC(salida, &k, 0, 0);
        std::vector<Llamada> l = llamadas(disp);
        EXPECT_EQ(colores(disp), (std::vector<int>{1, 1, 1, 1, 1, 1, 7, 3}));
        const bool aro = cerca(l.back(), "circulo", {0, 0, 0.225});
        EXPECT_EQ(aro, toda == 1) << todas(l);
        EXPECT_TRUE(cerca(l[0], "circulo", {0, 0, 0.25})) << todas(l);   // the outline first
    }
    gcolor(7);
}

// ---------------------------------------------------------------- zero lengths

bool hay_nan(const DispositivoPrueba &d)
{
    for (const Llamada &k : llamadas(d))
        for (double x : k.v)
            if (!std::isfinite(x)) return true;
    for (const std::string &s : d.llamadas)
        if (s.find("nan") != std::string::npos || s.find("inf") != std::string::npos) return true;
    return false;
}

// A section of zero width read from a file puts the bottom bars on one
// point; a tie naming one bar twice in a row has no direction either.  The
// segment is reported and left out: nothing is drawn or compared with it.
TEST_F(Miraestr, LosTramosDeLongitudNulaSeInformanYSeSaltan)
{
    // Reports of the zero segment since the last call.
    int vistos = 0;
    auto nuevos = [&] {
        const int n = informes("longitud del tramo de cerco > 0");
        const int r = n - vistos;
        vistos = n;
        return r;
    };
    {
        tab_estr_pil_r_t e = rect(0, 0, 0.0, 0.40);   // m = 0: every bar on the axis
        Cercos c;
        c.pon(&e.disp_cercos, {{1, 2, 3, 4, 1}});
        ignora_informes();
        mest_DibujaEstriboR(salida, &e, 0, 0);
        EXPECT_EQ(nuevos(), 2);   // sides 1-2 and 3-4
        EXPECT_FALSE(hay_nan(disp)) << disp.todas();
        int lineas = 0;
        for (const Llamada &k : llamadas(disp)) lineas += k.nombre == "linea";
        EXPECT_GE(lineas, 2);   // the two sides that remain
        Posibles p = posibles(&e);
        EXPECT_EQ(nuevos(), 1);   // once for the whole build
        EXPECT_TRUE(p.aros.empty());       // the perimeter is in, and a side of it still matches
    }
    {
        tab_estr_pil_r_t e = rect(4, 0);
        Cercos c;
        c.pon(&e.disp_cercos, {{3, 3}, {2, 2, 7}});
        disp.olvida();
        ignora_informes();
        mest_DibujaEstriboR(salida, &e, 0, 0);
        EXPECT_EQ(nuevos(), 2);
        EXPECT_FALSE(hay_nan(disp)) << disp.todas();
        double x[10] = {};
        EXPECT_FALSE(mest_TramoCercoR(&e, 0, 0, &e.disp_cercos.cerco[0], 0, &x[0], &x[1], &x[2], &x[3], &x[4], &x[5],
                                      &x[6], &x[7], &x[8], &x[9]));
        EXPECT_EQ(nuevos(), 1);
        // The candidates are those of the one good segment, 2 -> 7: tie {2, 7}
        // and hoop {1, 2, 7, 8} go, as with the plain tie {2, 7}.
        Posibles p = posibles(&e);
        EXPECT_EQ(nuevos(), 1);
        tab_estr_pil_r_t f = rect(4, 0);
        Cercos d;
        d.pon(&f.disp_cercos, {{2, 7}});
        Posibles q = posibles(&f);
        EXPECT_EQ(texto(p.aros), texto(q.aros));
        EXPECT_EQ(texto(p.rectos), texto(q.rectos));
    }
    {
        tab_estr_pil_c_t e = circ(8, 0.0);
        Cercos c;
        c.pon(&e.disp_cercos, {{1, 5}});
        disp.olvida();
        ignora_informes();
        mest_DibujaEstriboC(salida, &e, 0, 0);
        EXPECT_EQ(nuevos(), 1);
        EXPECT_FALSE(hay_nan(disp)) << disp.todas();
    }
}

}  // namespace
