// Quantity tables drawn into plot files: the rows read back from the file,
// the sizes worked by hand from the default style (title 3.5 mm, cells
// 2.5 mm, gaps 1 mm; a text line takes 1.2 times its height).
#include "tabmedgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../../../output/tests/prueba_salidas.h"
#include "medivig.h"
#include "obra.h"
#include "obranom.h"
#include "prueba_fpl.h"
#include "prueba_informes.h"
#include "prueba_planta.h"
#include "velkmsg.h"
#include "velkstr.h"

namespace {

// A record of n floors; the per-floor arrays in the test's own storage.
struct Registro {
    mediRepl_t r{};
    std::vector<double> sp, vp, kp, pl, pe;
    explicit Registro(int n, bool cimentacion = false)
        : sp((size_t)n), vp((size_t)n), kp((size_t)n), pl((size_t)n), pe((size_t)n)
    {
        r.calculado = 1;
        r.numPlantasGrupo = (uint16_t)n;
        if (!cimentacion) r.superficie_pilares = sp.data(), r.volumen_pilares = vp.data(), r.kg_acero_pilares = kp.data();
        r.kg_acero_placas = pl.data();
        r.kg_acero_pernos = pe.data();
    }
};

// The texts of a drawn table by line, top line first, each line's texts
// left to right.
std::vector<std::vector<std::string>> lineas_de(const prueba_fpl_t &f)
{
    std::map<long, std::vector<std::pair<double, std::string>>, std::greater<long>> por_y;
    for (const prueba_texto_fpl_t &t : f.textos) por_y[std::lround(t.y * 1e7)].push_back({t.x, t.texto});
    std::vector<std::vector<std::string>> r;
    for (auto &[y, v] : por_y) {
        std::sort(v.begin(), v.end());
        std::vector<std::string> l;
        for (auto &p : v) l.push_back(p.second);
        r.push_back(l);
    }
    return r;
}

// The value of a cell, its "m x " multiplier applied.
double valor(const std::string &celda)
{
    const size_t x = celda.find(" x ");
    if (x == std::string::npos) return std::atof(celda.c_str());
    return std::atof(celda.c_str()) * std::atof(celda.c_str() + x + 3);
}

std::string nombre_planta(obra_t *o, uint16_t p)
{
    char *c = obra_nombre_planta(o, p);
    std::string s = c != nullptr ? c : "";
    if (c != nullptr) cad_libera(c);
    return " " + s;
}

class TablasDibujadas : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();   // group 1 of one floor, group 2 of floors 2..4
        msg_selecciona_catalogo("/usr/VELK/BRALDEN/UNIDIR", 1);
        escribe_fuentes_simples(unidad);
        ruta = unidad.en("ME0102.FPL").string();
    }
    void TearDown() override
    {
        msg_selecciona_catalogo(NULL, 1);
        PruebaPlanta::TearDown();
    }
    std::string ruta;
};

// Group 2, three floors of 60 m2 with solid and one-way slabs, 12.50 m2 of
// beam sides a floor.  Totals: area 3 x (20 + 30 + 8.5 + 12.5) +
// (1.2 + 1.1 + 1.0) = 216.30; volume
// 3 x (6 + 4.5 + 3.4) + (0.5 + 0.45 + 0.4) = 43.05; steel 3 x 512 + 3 x 411 +
// (90 + 80 + 70) = 3009; per m2 of 180 m2: 1.202, 0.239, 16.72.
// Height: 1.2 x 3.5 + 12 lines x 1.2 x 2.5 + 5 x 1 = 42.2 mm.
TEST_F(TablasDibujadas, GrupoDeTresPlantas)
{
    ASSERT_EQ(vdefObra.grupo[1].numPlantas, 3);
    Registro g(3);
    g.r.superficie_total = 60;
    g.r.superficie_losas = 20, g.r.volumen_losas = 6;
    g.r.superficie_unidireccional = 30, g.r.volumen_unidireccional = 4.5;
    g.r.kg_acero_losas = 512.4;
    g.r.superficie_vigas = 8.5, g.r.volumen_vigas = 3.4, g.r.kg_acero_vigas = 410.6;
    g.r.superficie_lateral_vigas = 12.5;
    g.sp = {1.2, 1.1, 1.0}, g.vp = {0.5, 0.45, 0.4}, g.kp = {90, 80, 70};
    double w = 0, h = 0;
    ASSERT_TRUE(tabmedgr_dibuja_grupo(&g.r, 2, &vdefObra, "\\ME0102.FPL", &w, &h));
    EXPECT_NEAR(h, 0.0452, 1e-9);
    const prueba_fpl_t f = prueba_lee_fpl("\\ME0102.FPL");
    ASSERT_TRUE(f.completo);
    const auto l = lineas_de(f);
    char *ng = obra_nombre_grupo_o_cimentacion(&vdefObra, 2);
    const std::string titulo = std::string(ng) + " - Superficie de la planta: 60.00 m2 x 3";
    cad_libera(ng);
    const std::vector<std::vector<std::string>> esperado = {
        {titulo},
        {"Elemento", "Superficie (m2)", "Volumen (m3)", "Acero (kg)"},
        {"Forjados", "3 x 512"},
        {" Losas macizas", "3 x 20.00", "3 x 6.00"},
        {" Forjados unidireccionales", "3 x 30.00", "3 x 4.50"},
        {"Vigas", "3 x 8.50", "3 x 3.40", "3 x 411"},
        {" Superficie lateral de vigas", "3 x 12.50"},
        {"Pilares"},
        {nombre_planta(&vdefObra, 4), "1.00", "0.40", "70"},   // top floor first
        {nombre_planta(&vdefObra, 3), "1.10", "0.45", "80"},
        {nombre_planta(&vdefObra, 2), "1.20", "0.50", "90"},
        {"Total", "216.30", "43.05", "3009"},
        {"Por m2 de planta", "1.202", "0.239", "16.72"},
    };
    EXPECT_EQ(l, esperado);
    // The total is the sum of the rows as shown, each value in the column
    // whose heading it stands nearest to.
    std::vector<double> xCab;
    for (const prueba_texto_fpl_t &t : f.textos)
        if (t.texto == "Superficie (m2)" || t.texto == "Volumen (m3)" || t.texto == "Acero (kg)") xCab.push_back(t.x);
    ASSERT_EQ(xCab.size(), 3u);
    std::sort(xCab.begin(), xCab.end());
    std::map<long, std::vector<const prueba_texto_fpl_t *>> filas;
    for (const prueba_texto_fpl_t &t : f.textos) filas[std::lround(t.y * 1e7)].push_back(&t);
    double suma[3] = {0, 0, 0}, total[3] = {0, 0, 0};
    for (auto &[y, v] : filas) {
        bool esTotal = false, esCuerpo = false;
        for (const prueba_texto_fpl_t *t : v) {
            if (t->texto == "Total") esTotal = true;
            if (t->texto != "Total" && t->texto != "Por m2 de planta" && t->texto != "Elemento" && t->texto != titulo &&
                t->x < xCab[0] - 0.005)
                esCuerpo = true;
        }
        for (const prueba_texto_fpl_t *t : v) {
            if (t->x < xCab[0] - 0.005) continue;   // the label
            size_t c = 0;
            for (size_t k = 1; k < 3; k++)
                if (std::fabs(t->x - xCab[k]) < std::fabs(t->x - xCab[c])) c = k;
            if (esTotal) total[c] = valor(t->texto);
            else if (esCuerpo) suma[c] += valor(t->texto);
        }
    }
    for (size_t c = 0; c < 3; c++) EXPECT_NEAR(suma[c], total[c], 1e-6) << "column " << c;
    EXPECT_NEAR(total[0], 216.30, 1e-9);
    // The frame from (0, 0) to (w, h): every line inside it, some at each edge.
    double xmax = 0, ymax = 0;
    for (const auto &ln : f.lineas) {
        xmax = std::max({xmax, ln[0], ln[2]});
        ymax = std::max({ymax, ln[1], ln[3]});
        EXPECT_GE(std::min(ln[0], ln[2]), -1e-9);
        EXPECT_GE(std::min(ln[1], ln[3]), -1e-9);
    }
    EXPECT_NEAR(xmax, w, 1e-9);
    EXPECT_NEAR(ymax, h, 1e-9);
    // Rules across the width: under the title (h - 5.2 mm), the heading
    // (-4 mm), the body (9 lines: -28 mm) and the total (-4 mm).
    std::vector<double> reglas;
    for (const auto &ln : f.lineas)
        if (std::fabs(ln[1] - ln[3]) < 1e-12 && std::fabs(std::fabs(ln[2] - ln[0]) - w) < 1e-9 && ln[1] > 1e-9 &&
            ln[1] < h - 1e-9)
            reglas.push_back(ln[1]);
    std::sort(reglas.begin(), reglas.end(), std::greater<double>());
    const std::vector<double> alturas = {0.0400, 0.0360, 0.0080, 0.0040};
    ASSERT_EQ(reglas.size(), alturas.size());
    for (size_t i = 0; i < alturas.size(); i++) EXPECT_NEAR(reglas[i], alturas[i], 1e-9);
}

// The foundation: no column rows, base plates and bolts (steel only),
// values at or below the thresholds empty; the lost-blocks foot.
TEST_F(TablasDibujadas, CimentacionConPlacasYUmbrales)
{
    Registro c(1, true);
    c.r.superficie_total = 40;
    c.r.superficie_vigas = 0.00004, c.r.volumen_vigas = 2.0, c.r.kg_acero_vigas = 0.005;
    c.pl = {35.2}, c.pe = {12.7};
    c.r.bloques_reticular_perdido = 4;
    double w = 0, h = 0;
    ASSERT_TRUE(tabmedgr_dibuja_grupo(&c.r, 0, &vdefObra, "\\ME0102.FPL", &w, &h));
    // 1.2 x 3.5 + 6 lines x 3 + 5 + the foot 3 + 1 = 31.2 mm
    EXPECT_NEAR(h, 0.0312, 1e-9);
    // The test fonts give a character half its height: the foot's 73
    // characters at 2.5 mm (91.25 mm) pass the columns' 20 + 15 + 12 + 10
    // characters (71.25 mm) and three gaps, so the table takes the foot's
    // width and a gap.
    EXPECT_NEAR(w, 0.09225, 1e-9);
    const auto l = lineas_de(prueba_lee_fpl("\\ME0102.FPL"));
    ASSERT_EQ(l.size(), 8u);
    EXPECT_EQ(l[2], (std::vector<std::string>{"Vigas", "2.00"}));
    EXPECT_EQ(l[3], (std::vector<std::string>{"Placas de anclaje", "35"}));
    EXPECT_EQ(l[4], (std::vector<std::string>{"Pernos de las placas", "13"}));
    EXPECT_EQ(l[5], (std::vector<std::string>{"Total", "0.00", "2.00", "48"}));
    EXPECT_EQ(l[7], (std::vector<std::string>{"Bloques de reticular: 4 perdidos, 0 completos y 0 parciales recuperables."}));
}

// A floor's table: the floor's name, one column row with its values, no
// multipliers.  A group of no area has no per-m2 row.
TEST_F(TablasDibujadas, TablaDeUnaPlantaYGrupoSinSuperficie)
{
    Registro p(1);
    p.r.superficie_total = 25;
    p.r.superficie_vigas = 3, p.r.volumen_vigas = 1.2, p.r.kg_acero_vigas = 100;
    p.sp = {0.8}, p.vp = {0.25}, p.kp = {30};
    ASSERT_TRUE(tabmedgr_dibuja_planta(&p.r, 3, &vdefObra, "\\ME0102.FPL", nullptr, nullptr));
    auto l = lineas_de(prueba_lee_fpl("\\ME0102.FPL"));
    ASSERT_EQ(l.size(), 6u);
    EXPECT_EQ(l[0][0], nombre_planta(&vdefObra, 3).substr(1) + " - Superficie de la planta: 25.00 m2");
    EXPECT_EQ(l[2], (std::vector<std::string>{"Vigas", "3.00", "1.20", "100"}));
    EXPECT_EQ(l[3], (std::vector<std::string>{"Pilares", "0.80", "0.25", "30"}));
    EXPECT_EQ(l[5], (std::vector<std::string>{"Por m2 de planta", "0.152", "0.058", "5.20"}));

    p.r.superficie_total = 0;
    ASSERT_TRUE(tabmedgr_dibuja_planta(&p.r, 3, &vdefObra, "\\ME0102.FPL", nullptr, nullptr));
    l = lineas_de(prueba_lee_fpl("\\ME0102.FPL"));
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l.back()[0], "Total");
}

// A record measured before the group's floors changed is refused, said
// once naming the group, and no file is written; so are floors and groups
// the job lacks and records not calculated.
TEST_F(TablasDibujadas, RegistroQueNoEsDelGrupo)
{
    Registro g(2);
    g.r.superficie_total = 10;
    const std::string m = prueba_mensajes_test(
        unidad, [&] { EXPECT_FALSE(tabmedgr_dibuja_grupo(&g.r, 2, &vdefObra, "\\ME0102.FPL", nullptr, nullptr)); });
    char *ng = obra_nombre_grupo_o_cimentacion(&vdefObra, 2);
    const std::string dicho = std::string(" del grupo ") + ng + " no corresponde a sus plantas";
    cad_libera(ng);
    int veces = 0;
    for (size_t p = m.find(dicho); p != std::string::npos; p = m.find(dicho, p + 1)) veces++;
    EXPECT_EQ(veces, 1) << m;
    EXPECT_FALSE(std::filesystem::exists(ruta));
    Registro u(1);
    u.r.superficie_total = 10;
    EXPECT_FALSE(tabmedgr_dibuja_grupo(&u.r, 3, &vdefObra, "\\ME0102.FPL", nullptr, nullptr));
    EXPECT_FALSE(tabmedgr_dibuja_planta(&u.r, 5, &vdefObra, "\\ME0102.FPL", nullptr, nullptr));
    u.r.calculado = 0;
    EXPECT_FALSE(tabmedgr_dibuja_planta(&u.r, 1, &vdefObra, "\\ME0102.FPL", nullptr, nullptr));
    EXPECT_FALSE(std::filesystem::exists(ruta));
}

}  // namespace
