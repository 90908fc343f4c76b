// The setting-out overlay: which lines a plan uses, the lines with their
// names in bubbles and the two chains read back from the plot file, the
// overlay appended to a floor plan's plot file (and refused over one that
// does not end in its trailer), the debug file, and the beam faces.  Sizes
// are set by hand (mm on the sheet) at 1:50.
#include "dibrepl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../../output/tests/prueba_salidas.h"
#include "descapa.h"
#include "plat_caja.h"
#include "polig2d.h"
#include "prueba_fpl.h"
#include "prueba_informes.h"
#include "velkcapa.h"
#include "velkspy.h"
#include "vfont.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

namespace {

// Lines of one direction from their positions; usada from the mask.
std::vector<lineaReplanteo_t> lineas(const std::vector<double> &pos, const std::vector<int> &usadas = {})
{
    std::vector<lineaReplanteo_t> v;
    for (size_t i = 0; i < pos.size(); i++)
        v.push_back({pos[i], (char *)"", NULL, (int16_t)(i < usadas.size() ? usadas[i] : 0)});
    return v;
}

// A line outside the drawing is used when it is the nearest one on its
// side and not farther out than the nearest inside line is from the edge.
TEST(LineasUsadas, PorDireccion)
{
    struct Caso {
        std::vector<double> pos;
        std::vector<int> antes, despues;
        double lo, hi;   // extents after
    } casos[] = {
        {{0, 5, 12}, {}, {1, 1, 1}, 0, 12},     // 0 below by 1 <= 5 - 1; 12 beyond by 2 <= 10 - 5
        {{0, 5, 30}, {}, {1, 1, 0}, 0, 10},     // 30 beyond by 20 > 10 - 5
        {{-20, 5}, {}, {0, 1}, 1, 10},          // -20 below by 21 > 5 - 1
        {{10}, {}, {1}, 1, 10},                 // on the edge: inside
        {{15}, {}, {1}, 1, 15},                 // the only line, beyond
        {{-5}, {}, {1}, -5, 10},                // the only line, below
        {{2, 40}, {0, 1}, {1, 1}, 1, 40},       // used on an earlier floor: stays used
        {{-30, -20}, {}, {0, 1}, -20, 10},      // the nearest outside one only
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.pos.back());
        std::vector<lineaReplanteo_t> l = lineas(c.pos, c.antes);
        double lo = 1, hi = 10;
        const uint32_t n = replant_marca_usadas((uint32_t)l.size(), l.data(), &lo, &hi, 1);
        std::vector<int> usadas;
        for (const auto &x : l) usadas.push_back(x.usada);
        EXPECT_EQ(usadas, c.despues);
        EXPECT_EQ(n, (uint32_t)std::count(c.despues.begin(), c.despues.end(), 1));
        EXPECT_DOUBLE_EQ(lo, c.lo);
        EXPECT_DOUBLE_EQ(hi, c.hi);
    }
    // at 1:50 a line at 250 m of the model is at 5 of the drawing
    std::vector<lineaReplanteo_t> l = lineas({250, 2000});
    double lo = 1, hi = 10;
    EXPECT_EQ(replant_marca_usadas(2, l.data(), &lo, &hi, 50), 1u);
    EXPECT_EQ(l[0].usada, 1);
}

class Replanteo : public PruebaCatalogo {
protected:
    Replanteo() : PruebaCatalogo(2400) {}
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        std::filesystem::create_directories(unidad.en("usr/VELK/PLANOS"));
        std::filesystem::create_directories(unidad.en("usr/VELK/TEMPORAL"));
        escribe_fuentes_simples(unidad);
        capa_registra_servicios();
        capa_capas_por_defecto(4, &capas_);
        replant_opciones_cota(&o_, &capas_, NULL, NULL, 1.0);
        o_.prolongacion = 0.005;
        o_.prolongacionNombre = 0.004;
        o_.altoNombre = 0.003;
        o_.anchoNombre = 0.0024;
        o_.altoTexto = 0.002;
        o_.anchoTexto = 0.0016;
        o_.sepTextoEjes = 0.001;
        o_.radioEjes = 0.0003;
        o_.unidadCota = 1;
        o_.decimalesCota = 0;
        o_.largoReferencia = 0.004;
        o_.distanciaCota = 0.006;
        o_.largoGuia = 0.010;
        o_.altoTextoPunto = 0.002;
        o_.anchoTextoPunto = 0.0016;
        // horizontals at 0 "A", 4 "B", 40 "C" (too far); verticals at 0 "1", 6 unnamed
        h_ = {{0.0, (char *)"A", NULL, 0}, {4.0, (char *)"B", NULL, 0}, {40.0, (char *)"C", NULL, 0}};
        v_ = {{0.0, (char *)"1", NULL, 0}, {6.0, (char *)"", NULL, 0}};
        grupo_ = {(uint32_t)h_.size(), (uint32_t)v_.size(), h_.data(), v_.data()};
    }
    void TearDown() override
    {
        replant_libera_opciones_cota(&o_);
        capa_libera_capas(&capas_);
        PruebaCatalogo::TearDown();
    }
    int capa(const prueba_fpl_t &f, const char *nombre) const
    {
        for (const auto &[n, c] : f.capas)
            if (c == nombre) return n;
        return -1;
    }
    // A floor plan of 6 x 4 m at 1:50: its outline on layer 1.
    void planta(const char *ruta)
    {
        vplan_salida_t *s = vplan_crea_salida_fpl(ruta);
        vplan_define_capa(s, 1, "Planta", 1, 7, 0, 0);
        vplan_pon_capa(s, 1);
        const double x[] = {0, 0.12, 0.12, 0, 0}, y[] = {0, 0, 0.08, 0.08, 0};
        for (int i = 0; i < 4; i++) vplan_linea(s, x[i], y[i], x[i + 1], y[i + 1]);
        vplan_cierra_salida(s);
    }
    const replant_limites_t limites_ = {0, 1200, 0, 800};   // the floor: 0.12 x 0.08 of the sheet
    capas_t capas_ = {};
    opcCota_t o_;
    std::vector<lineaReplanteo_t> h_, v_;
    lineasReplanteo_t grupo_;
};

// Four lines drawn (C too far), each past the drawing by 5 mm and by 9 mm
// at its named end, three names in circles (the unnamed vertical none), the
// chain of the horizontals "400" left of the drawing, of the verticals
// "600" above it; the chains are left to the caller.
TEST_F(Replanteo, LineasConSusNombresYCadenas)
{
    vplan_salida_t *s = vplan_crea_salida_fpl("/usr/VELK/PLANOS/LINEAS.FPL");
    Plg2D *ch = Plg2D_Crea(), *cv = Plg2D_Crea();
    replant_dibuja_lineas(s, &grupo_, &limites_, &o_, 50, ch, cv);
    vplan_cierra_salida(s);
    EXPECT_EQ(Plg2D_GetNumPuntos(ch), 2u);
    EXPECT_EQ(Plg2D_GetNumPuntos(cv), 2u);
    Plg2D_Libera(ch);
    Plg2D_Libera(cv);
    EXPECT_EQ(h_[2].usada, 0);
    EXPECT_EQ(h_[0].usada + h_[1].usada + v_[0].usada + v_[1].usada, 4);

    const prueba_fpl_t f = prueba_lee_fpl("/usr/VELK/PLANOS/LINEAS.FPL");
    ASSERT_TRUE(f.completo);
    const int ejes = capa(f, o_.capaEjes.nombre), nombres = capa(f, o_.capaNombres.nombre);
    const int textos = capa(f, o_.capaTextos.nombre);
    ASSERT_GE(ejes, 0);
    ASSERT_GE(nombres, 0);
    EXPECT_EQ(f.lineas_de(ejes), 4);
    EXPECT_EQ(f.circulos_de(nombres), 3);
    // xA = -0.005, xC = -0.009, xB = 0.125; yA = -0.005, yB = 0.085, yC = 0.089
    const auto hay = [&](double x1, double y1, double x2, double y2) {
        for (const auto &l : f.lineas)
            if (std::fabs(l[0] - x1) < 1e-6 && std::fabs(l[1] - y1) < 1e-6 && std::fabs(l[2] - x2) < 1e-6 &&
                std::fabs(l[3] - y2) < 1e-6 && (int)l[4] == ejes)
                return true;
        return false;
    };
    EXPECT_TRUE(hay(-0.009, 0.0, 0.125, 0.0));
    EXPECT_TRUE(hay(-0.009, 0.08, 0.125, 0.08));
    EXPECT_TRUE(hay(0.0, -0.005, 0.0, 0.089));
    EXPECT_TRUE(hay(0.12, -0.005, 0.12, 0.089));
    // the bubble of "A" ends at the line's start, that of "1" sits on its end
    double largo = 0;
    vfont_longitud_texto("A", 0.003, 0.0024, o_.capaEjes.letra, &largo);
    const double r = 1.2 * std::sqrt(0.0015 * 0.0015 + largo * largo / 4);
    int burbujas = 0;
    for (const auto &c : f.circulos) {   // the file keeps 0.0001 mm
        if ((int)c[3] != nombres) continue;
        EXPECT_NEAR(c[2], r, 1e-5);
        if (std::fabs(c[0] - (-0.009 - r)) < 1e-5 && std::fabs(c[1]) < 1e-5) burbujas++;
        if (std::fabs(c[0]) < 1e-5 && std::fabs(c[1] - (0.089 + r)) < 1e-5) burbujas++;
    }
    EXPECT_EQ(burbujas, 2);
    std::vector<std::string> nom, cotas;
    for (const auto &t : f.textos) (t.capa == nombres ? nom : cotas).push_back(t.texto);
    std::sort(nom.begin(), nom.end());
    EXPECT_EQ(nom, (std::vector<std::string>{"1", "A", "B"}));
    EXPECT_EQ(cotas, (std::vector<std::string>{"400", "600"}));
    for (const auto &t : f.textos)
        if (t.capa != nombres) {
            EXPECT_EQ(t.capa, textos);
        }
}

// A group without used lines in a direction draws nothing there.
TEST_F(Replanteo, SinLineasEnUnaDireccion)
{
    grupo_.numVerticales = 0;
    grupo_.verticales = NULL;
    vplan_salida_t *s = vplan_crea_salida_fpl("/usr/VELK/PLANOS/LINEAS.FPL");
    Plg2D *ch = Plg2D_Crea(), *cv = Plg2D_Crea();
    replant_dibuja_lineas(s, &grupo_, &limites_, &o_, 50, ch, cv);
    vplan_cierra_salida(s);
    EXPECT_EQ(Plg2D_GetNumPuntos(cv), 0u);
    Plg2D_Libera(ch);
    Plg2D_Libera(cv);
    const prueba_fpl_t f = prueba_lee_fpl("/usr/VELK/PLANOS/LINEAS.FPL");
    EXPECT_EQ(f.lineas_de(capa(f, o_.capaEjes.nombre)), 2);
    std::vector<std::string> t;
    for (const auto &x : f.textos) t.push_back(x.texto);
    std::sort(t.begin(), t.end());
    EXPECT_EQ(t, (std::vector<std::string>{"400", "A", "B"}));
}

// Over a floor plan's plot file the overlay is appended: the floor's lines
// stay, the setting-out lines follow, the file ends in its trailer.  A file
// cut short (a floor plan that failed) is refused and left byte for byte,
// as is a missing one.  With ENPRUEBA the debug file is written.
TEST_F(Replanteo, SobreElFicheroDelPlanoDePlanta)
{
    const char *ruta = "/usr/VELK/PLANOS/RE01GR01.FPL";
    planta(ruta);
    verticeReplanteo_t v[3] = {{1.0, 2.0, 0, 7, 0, 0}, {3.5, 2.0, 1, 4, 0, 0}, {3.5, 0.25, 2, 4, 0, 0}};
    poligonoReplanteo_t p = {3, v, 1};
    listaContornos_t contornos = {1, &p}, acotar = {0, NULL};
    {
        EntornoPrueba entorno("ENPRUEBA", "1");
        EXPECT_TRUE(replant_dibuja_replanteo(ruta, "", NULL, 1, &limites_, 0, 0, NULL, 0, 0, 0, 0, 0, 0, 0, 50,
                                             &grupo_, &o_, &contornos, &acotar, NULL, NULL, NULL));
    }
    const prueba_fpl_t f = prueba_lee_fpl(ruta);
    ASSERT_TRUE(f.completo);
    EXPECT_EQ(f.lineas_de(capa(f, "Planta")), 4);
    EXPECT_EQ(f.lineas_de(capa(f, o_.capaEjes.nombre)), 4);
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/REPLANT.TMP")),
              "1;\t num contornos\n"
              "3, CONTORNO\n"
              "1      , 2      , -1, viga\n"
              "3.5    , 2      ,  4, ESQ_pilar\n"
              "3.5    , 0.25   ,  4, CARA_pilar\n"
              "0;\t num contornos\n");

    // cut short: no trailer
    const std::filesystem::path real = unidad.en("usr/VELK/PLANOS/RE01GR01.FPL");
    std::string bytes = UnidadPrueba::lee(real);
    bytes.resize(bytes.size() - 5);
    UnidadPrueba::escribe(real, bytes);
    plat_caja_reinicia();
    EXPECT_FALSE(replant_dibuja_replanteo(ruta, "", NULL, 1, &limites_, 0, 0, NULL, 0, 0, 0, 0, 0, 0, 0, 50, &grupo_,
                                          &o_, NULL, NULL, NULL, NULL, NULL));
    EXPECT_EQ(UnidadPrueba::lee(real), bytes);
    ASSERT_EQ(plat_caja_num_mostradas(), 1);
    EXPECT_NE(std::string(plat_caja_mostrada(0)->texto).find("RE01GR01.FPL"), std::string::npos);
    // no file at all
    EXPECT_FALSE(replant_dibuja_replanteo("/usr/VELK/PLANOS/NO.FPL", "", NULL, 1, &limites_, 0, 0, NULL, 0, 0, 0, 0, 0,
                                          0, 0, 50, &grupo_, &o_, NULL, NULL, NULL, NULL, NULL));
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/PLANOS/NO.FPL")));
}

// A flat beam whose faces lie at y = 1 and 1.3 between the lines y = 0 and
// y = 4: the face farther from its line (1.3 from y = 0) is dimensioned,
// "130"; a steep beam between x = 0 and x = 6 likewise along x; faces not
// parallel are said once and dimensioned as if parallel; a beam at 45
// degrees gets none, nor one whose face lies on a line.
TEST_F(Replanteo, CarasDeVigas)
{
    const auto cotas = [&](std::vector<vigaReplanteo_t> vigas) {
        h_[0].usada = h_[1].usada = v_[0].usada = v_[1].usada = 1;
        listaVigas_t l = {(int)vigas.size(), vigas.data()};
        vplan_salida_t *s = vplan_crea_salida_fpl("/usr/VELK/PLANOS/VIGAS.FPL");
        replant_acota_vigas(s, &l, 50, &grupo_, &o_);
        vplan_cierra_salida(s);
        std::vector<std::string> t;
        for (const auto &x : prueba_lee_fpl("/usr/VELK/PLANOS/VIGAS.FPL").textos) t.push_back(x.texto);
        std::sort(t.begin(), t.end());
        return t;
    };
    const vigaReplanteo_t plana = {{{1, 1, 5, 1}, {1, 1.3, 5, 1.3}}};
    const vigaReplanteo_t vertical = {{{2, 1, 2, 3}, {2.4, 1, 2.4, 3}}};
    const vigaReplanteo_t diagonal = {{{1, 1, 2, 2}, {1.2, 1, 2.2, 2}}};
    const vigaReplanteo_t sobreLinea = {{{1, 0, 5, 0}, {1, 0.3, 5, 0.3}}};
    const vigaReplanteo_t abierta = {{{1, 1, 5, 1}, {1, 1.3, 5, 1.35}}};
    EXPECT_EQ(cotas({plana}), (std::vector<std::string>{"130"}));
    EXPECT_EQ(cotas({vertical}), (std::vector<std::string>{"240"}));   // 2.4 from x = 0 beats 2 from it
    EXPECT_TRUE(cotas({diagonal}).empty());
    EXPECT_TRUE(cotas({sobreLinea}).empty());
    plat_caja_reinicia();
    EXPECT_EQ(cotas({abierta, abierta}).size(), 2u);   // each: its face midpoints along y
    EXPECT_EQ(plat_caja_num_mostradas(), 1);
}

}   // namespace
