// Tests of the drawing of negative bars: the rows of stacked bars (a
// contained bar, a bar of three, an eighth overlapping bar), the joined text
// of a one-text style and its bound, a style outside the table, hidden
// groups absent on paper and shown on screen, hook ticks, and the extent a
// limits channel takes.
#include "planunia.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "alialvpl.h"
#include "alvplapa.h"
#include "armserv.h"
#include "genusfon.h"
#include "opcdib.h"
#include "posdibar.h"
#include "prueba_fpl.h"
#include "prueba_planta.h"
#include "prueba_informes.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"
#include "vplgen.h"
#include "vplrect.h"
#include "velknomb.h"

namespace {

struct linea_t {
    double x1, y1, x2, y2;
};
struct texto_t {
    std::string t;
    double x, y;
    int just;
};
struct registro_t {
    std::vector<linea_t> lineas;
    std::vector<texto_t> textos;
};

void reg_linea(void *d, double x1, double y1, double x2, double y2)
{
    static_cast<registro_t *>(d)->lineas.push_back({x1, y1, x2, y2});
}
void reg_texto(void *d, const char *t, double x, double y, BYTE j, double, double, double, double, double, BYTE)
{
    static_cast<registro_t *>(d)->textos.push_back({t, x, y, j});
}
void reg_destruye(void **) {}

const char *diametro(uint16_t i) { return i == 1 ? "d8" : "d10"; }

class Barras : public PruebaCatalogoActual {
protected:
    ali_forj_t ali_;
    registro_t reg_;
    vplan_salida_t *salida_ = nullptr;

    void SetUp() override
    {
        PruebaCatalogoActual::SetUp();
        // the plot fonts the build made: texts are measured in them
        std::error_code ec;
        std::filesystem::copy(std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C" / "usr" / "VELK" / "PLANOS",
                              unidad.en("usr/VELK/PLANOS"), std::filesystem::copy_options::recursive, ec);
        pua_reinicia();
        aliforj_inicia(&ali_);
        const punto_t o = {0, 0}, e = {10, 0};
        aliforj_asigna(VIGUETA_PANYO, &o, &e, &o, &e, 0, 0, &ali_);
        aliforj_crea_elementos(2, &ali_);
        armserv_t t = {};
        t.texto_diametro = diametro;
        armserv_registra(&t);
    }
    void TearDown() override
    {
        if (salida_ != nullptr) vplan_destruye_salida(salida_);
        aliforj_libera(&ali_);
        armserv_libera();
        pua_reinicia();
        gen_Termina();   // the glyph files are on this test's drive
        PruebaCatalogoActual::TearDown();
    }
    // A channel of the given kind that records its lines and texts.
    void canal(int32_t tipo = SALIDA_LIMITES)
    {
        vplgen_funciones_t f = {};
        f.linea = reg_linea;
        f.texto = reg_texto;
        salida_ = vplan_crea_salida_generica(tipo, &reg_, nullptr, &f, reg_destruye);
    }
    barra_arm_t *barra(double xo, double xe, uint16_t num, uint16_t diam = 1, uint16_t pat_izq = 0)
    {
        const uint16_t l = (uint16_t)std::lround((xe - xo) * 100);
        barra_arm_t *b = bararmfo_crea(num, diam, 0, 0, pat_izq, 0, 0, 0, 0, 2, xo, xe, 1, 1, FALSO, FALSO, FALSO);
        bararmfo_asigna_longitudes(l / 2, l - l / 2, pat_izq, 0, b);
        aliforj_inserta_barra_ordenada(b, &ali_);
        return b;
    }
    pua_parametros_t papel(int16_t estilo = 4)
    {
        pua_parametros_t p = {};
        p.divisor = 1;
        p.capa_lineas = 3;
        p.capa_textos = 4;
        p.capa_extremos = 5;
        p.estilo = estilo;
        p.acotar = 0;
        p.t1 = 0.2;
        p.t2 = 0.15;
        return p;
    }
};

// Rows and layers of stacked bars, longest first.
TEST_F(Barras, FilasDeBarrasApiladas)
{
    canal();
    barra_arm_t *a = barra(0, 10, 1);
    barra_arm_t *b = barra(2, 8, 1);
    const pua_parametros_t p = papel();
    pua_dibuja_alineacion(salida_, &ali_, &p);
    EXPECT_EQ(a->posdib, 1);
    EXPECT_EQ(a->capa, 1);
    EXPECT_EQ(b->posdib, 2);   // contained in a
    EXPECT_EQ(b->capa, 2);
}

TEST_F(Barras, BarraDeTresOcupaTresFilas)
{
    canal();
    barra(0, 10, 1);
    barra_arm_t *b = barra(1, 9, 3);
    barra_arm_t *c = barra(2, 8, 1);
    const pua_parametros_t p = papel();
    pua_dibuja_alineacion(salida_, &ali_, &p);
    EXPECT_EQ(b->posdib, 2);
    EXPECT_EQ(c->posdib, 5);
    // one line a bar of its count: 1 + 3 + 1
    EXPECT_EQ(reg_.lineas.size(), 5u);
}

TEST_F(Barras, OctavaBarraConservaSuFila)
{
    canal();
    std::vector<barra_arm_t *> bs;
    for (int i = 0; i < 8; i++) bs.push_back(barra(0.1 * i, 10 - 0.1 * i, 1));
    bs[7]->posdib = 42;
    const pua_parametros_t p = papel();
    pua_dibuja_alineacion(salida_, &ali_, &p);
    for (int i = 0; i < 7; i++) EXPECT_EQ(bs[i]->posdib, i + 1) << i;
    EXPECT_EQ(bs[7]->posdib, 42);
}

// Rows lie at (r - 1) step + base across the alignment.
TEST_F(Barras, PosicionDeLasFilas)
{
    canal();
    barra(0, 10, 1);
    barra(2, 8, 1);
    const pua_parametros_t p = papel(4);   // 1.1 t1 between rows
    pua_dibuja_alineacion(salida_, &ali_, &p);
    ASSERT_EQ(reg_.lineas.size(), 2u);
    EXPECT_NEAR(reg_.lineas[0].y1, 0.05, 1e-12);
    EXPECT_NEAR(reg_.lineas[1].y1, 0.05 + 1.1 * 0.2, 1e-12);
    EXPECT_NEAR(reg_.lineas[1].x1, 2.0, 1e-12);
}

// Style 2: one text for the stack, both arrangements joined, at the middle
// of the top bar.
TEST_F(Barras, EstiloDosUnTextoUnido)
{
    canal();
    barra(0, 10, 2, 1);
    barra(2, 8, 1, 2);
    const pua_parametros_t p = papel(2);
    pua_dibuja_alineacion(salida_, &ali_, &p);
    char t1[40], t2[40];
    opcdib_rotulo_barras(t1, sizeof t1, 2, "d8");
    opcdib_rotulo_barras(t2, sizeof t2, 1, "d10");
    ASSERT_EQ(reg_.textos.size(), 1u);
    EXPECT_EQ(reg_.textos[0].t, std::string(t1) + "+" + t2);
    EXPECT_NEAR(reg_.textos[0].x, 5.0, 1e-12);
    EXPECT_NEAR(reg_.textos[0].y, 0.05 + 2 * 0.05, 1e-12);   // row 3, the top bar's
    EXPECT_EQ(reg_.textos[0].just, 11);
}

TEST_F(Barras, TextoUnidoNoPasaDeOchentaCaracteres)
{
    canal();
    for (int i = 0; i < 12; i++) barra(0.05 * i, 10 - 0.05 * i, 100 + i, 2);
    const pua_parametros_t p = papel(2);
    std::vector<std::string> cajas = prueba_informes([&] { pua_dibuja_alineacion(salida_, &ali_, &p); });
    ASSERT_EQ(reg_.textos.size(), 1u);
    EXPECT_LE(reg_.textos[0].t.size(), 80u);
    EXPECT_GT(reg_.textos[0].t.size(), 40u);
    EXPECT_EQ(cajas.size(), 1u);
}

// A style outside the table is reported and drawn as style 1 (one text).
TEST_F(Barras, EstiloFueraDeLaTablaComoEstiloUno)
{
    canal();
    barra(0, 10, 2);
    barra(2, 8, 1);
    const pua_parametros_t p = papel(25);
    std::vector<std::string> cajas = prueba_informes([&] { pua_dibuja_alineacion(salida_, &ali_, &p); });
    EXPECT_GE(cajas.size(), 1u);
    ASSERT_GE(reg_.textos.size(), 1u);
    EXPECT_NE(reg_.textos[0].t.find('+'), std::string::npos);
}

// Hidden groups: on screen drawn only when hidden bars are shown.
TEST_F(Barras, GruposOcultosEnPantalla)
{
    barra_arm_t *a = barra(0, 10, 1);
    bararmfo_asigna_cambiada(CIERTO, a);
    barra(12, 14, 1);   // a second group, visible
    pua_parametros_t p = papel();
    canal();
    pua_dibuja_alineacion(salida_, &ali_, &p);
    EXPECT_EQ(reg_.lineas.size(), 1u);
    reg_ = registro_t{};
    p.ver_ocultas = CIERTO;
    pua_dibuja_alineacion(salida_, &ali_, &p);
    EXPECT_EQ(reg_.lineas.size(), 2u);
}

// On paper a group whose bars are all hidden leaves nothing in the plot
// file, even with hidden bars shown.
TEST_F(Barras, GruposOcultosAusentesEnPapel)
{
    std::filesystem::create_directories(unidad.en("PLANOS"));
    auto plano = [&](const char *nombre, BOOL oculta, bool dibuja) {
        aliforj_libera(&ali_);
        aliforj_inicia(&ali_);
        const punto_t o = {0, 0}, e = {10, 0};
        aliforj_asigna(VIGUETA_PANYO, &o, &e, &o, &e, 0, 0, &ali_);
        aliforj_crea_elementos(2, &ali_);
        barra_arm_t *a = barra(0, 10, 1);
        barra_arm_t *b = barra(2, 8, 1);
        bararmfo_asigna_cambiada(oculta, a);
        bararmfo_asigna_cambiada(oculta, b);
        const std::string ruta = std::string("\\PLANOS\\") + nombre;
        vplan_salida_t *s = vplan_crea_salida_fpl(ruta.c_str());
        for (BYTE c = 1; c <= 5; c++) vplan_define_capa(s, c, "NEG", 1, c, 0, 0);
        pua_parametros_t p = papel();
        p.ver_ocultas = CIERTO;
        if (dibuja) pua_dibuja_alineacion(s, &ali_, &p);
        vplan_cierra_salida(s);
        return std::filesystem::file_size(unidad.en((std::string("PLANOS/") + nombre).c_str()));
    };
    const auto vacio = plano("VACIO.FPL", FALSO, false);
    EXPECT_EQ(plano("OCULTO.FPL", CIERTO, true), vacio);
    EXPECT_GT(plano("VISIBLE.FPL", FALSO, true), vacio);
}

// A left hook: the row starts back by its offset / 2.5 and a tick of the
// hook's length goes away from the rows.
TEST_F(Barras, PatillaIzquierda)
{
    canal();
    barra(1, 9, 1, 1, 20);
    const pua_parametros_t p = papel(4);
    pua_dibuja_alineacion(salida_, &ali_, &p);
    ASSERT_EQ(reg_.lineas.size(), 2u);
    const linea_t &tick = reg_.lineas[0];
    EXPECT_NEAR(tick.x1, 1 - 0.05 / 2.5, 1e-12);
    EXPECT_NEAR(tick.y1, 0.05, 1e-12);
    EXPECT_NEAR(tick.y2, 0.05 - 0.20, 1e-12);
    EXPECT_NEAR(reg_.lineas[1].x1, tick.x1, 1e-12);
}

// The limits channel takes the extent of the drawn rows.
TEST_F(Barras, CanalDeLimites)
{
    salida_ = vplan_crea_salida_limites();
    barra(2, 6, 1);
    barra(3, 5, 1);
    pua_parametros_t p = papel();
    p.capa_lineas = 1;
    p.capa_textos = p.capa_extremos = 0;
    pua_dibuja_alineacion(salida_, &ali_, &p);
    double x0, y0, x1, y1;
    vplan_limites_salida(salida_, &x0, &y0, &x1, &y1);
    EXPECT_NEAR(x0, 2.0, 1e-9);
    EXPECT_NEAR(x1, 6.0, 1e-9);
    EXPECT_NEAR(y0, 0.05, 1e-9);
    EXPECT_NEAR(y1, 0.05 + 1.1 * 0.2, 1e-9);
}


// Hollow-core alignments on a sheet: one row a bar on the bar layer, the
// label on the text layer led by the bars over the first group's width
// (0.4 m at 200 mm: 2) and, for a group wider than 0.7 m (1.2 m: 6 bars),
// without that count unless the options keep it; no bar layer, nothing.
TEST_F(Barras, AlineacionesDeAlveoplacasEnLaHoja)
{
    struct Caso {
        const char *nombre;
        int anchos;   // bars of 0.4 m in the group
        bool total, con_capa;
        const char *numero;   // the count the label leads with, "" none
    };
    const Caso CASOS[] = {
        {"narrow group", 1, false, true, "2"},
        {"wide group", 3, false, true, ""},
        {"wide group, count kept", 3, true, true, "6"},
        {"no bar layer", 1, false, false, ""},
    };
    for (const Caso &c : CASOS) {
        SCOPED_TRACE(c.nombre);
        reg_ = registro_t{};
        if (salida_ != nullptr) vplan_destruye_salida(salida_);
        salida_ = nullptr;
        canal();
        alv_panyo_t *alv = alvplapa_crea(NULL, NULL, 0);
        const punto_t po{0, 0}, pe{0, 4};
        for (int i = 0; i < c.anchos; i++) alvplapa_anyade_barra(alv, &po, &pe, 0.4, 0);
        grupo_barras_alveoplaca_t *gr = alvplapa_anyade_grupo_barras(alv, 0, (uint16_t)c.anchos, 0);
        alineacion_alveoplaca_t *a = prueba_alineacion_con_barra({0, 0}, {10, 0}, 2.0, 6.0, 200, gr);
        array_t *alineaciones = arr_CrearPunteros();
        arr_AnyadirPuntero(alineaciones, a);

        pua_vistas_alveoplacas_t v = {};
        v.capa_barras = c.con_capa ? 98 : 0;
        v.capa_textos = 101;
        v.rotulo = 4;   // one arrangement text, in the middle
        v.tam_textos = 0.2;
        v.tam_extremos = 0.15;
        v.numero_total_barras = c.total ? CIERTO : FALSO;
        pua_plano_alveoplacas(salida_, 1.0, alineaciones, &v);
        // the same into a plot file: ink beyond the file's frame only with the bar layer
        std::filesystem::create_directories(unidad.en("PLANOS"));
        for (const char *nombre : {"ALV.FPL", "VACIO.FPL"}) {
            vplan_salida_t *f = vplan_crea_salida_fpl((std::string("\\PLANOS\\") + nombre).c_str());
            for (BYTE k : {98, 101}) vplan_define_capa(f, k, "ALV", 1, 1, 0, 0);
            if (std::string(nombre) == "ALV.FPL") pua_plano_alveoplacas(f, 1.0, alineaciones, &v);
            vplan_cierra_salida(f);
        }
        const auto tam = [&](const char *n) { return std::filesystem::file_size(unidad.en(std::string("PLANOS/") + n)); };
        EXPECT_EQ(tam("ALV.FPL") > tam("VACIO.FPL"), c.con_capa);
        if (!c.con_capa) {
            EXPECT_TRUE(reg_.lineas.empty());
            EXPECT_TRUE(reg_.textos.empty());
        } else {
            ASSERT_EQ(reg_.lineas.size(), 1u);   // one row
            EXPECT_NEAR(reg_.lineas[0].x1, 2.0, 1e-9);
            EXPECT_NEAR(reg_.lineas[0].x2, 6.0, 1e-9);
            ASSERT_EQ(reg_.textos.size(), 1u);
            const std::string t = reg_.textos[0].t;
            EXPECT_NE(t.find("0.2"), std::string::npos) << t;   // the spacing, in metres
            EXPECT_NE(t.find("d8"), std::string::npos) << t;
            if (c.numero[0] != '\0') {
                EXPECT_EQ(t.rfind(c.numero, 0), 0u) << t;
            } else {
                EXPECT_FALSE(t[0] >= '0' && t[0] <= '9') << t;
            }
        }
        arr_DestruirPunteros(alineaciones, NULL);
        alialvpl_libera(a);
        alvplapa_libera(alv);
    }
}


// The distribution of a hollow-core group into a plot file, read back: the
// strips lie along the alignment (x 0..4, 0.4 m wide, side by side), the
// bar over 2..6; the line with its arrowheads across the strips' outer
// edges at a quarter of the bar (x 3) on the bar layer, the width in cm on
// the distribution layer at the end on the rows' side (above the
// alignment): inside, below that end, with more than 0.6 m from the text
// row (1.2 m wide), beyond it without (0.8 m), and at the nearer end when
// the strips run to the right; a group of 0.4 m has none, and without a
// distribution layer the line is drawn but no width.
TEST_F(Barras, DistribucionDeAlveoplacasEnElPlano)
{
    struct Caso {
        const char *nombre;
        int franjas;
        double paso;   // from one strip's axis to the next (y)
        bool capa;
        const char *ancho;   // the width text, "" no line at all
        double y_lejos;      // the end on the rows' side
        bool dentro;         // the text below that end
    };
    const Caso CASOS[] = {
        {"wide to the left", 3, 0.4, true, "120", 1.0, true},
        {"narrow room", 2, 0.4, true, "80", 0.6, false},
        {"to the right", 3, -0.4, true, "120", 0.2, false},
        {"one strip", 1, 0.4, true, "", 0, false},
        {"no distribution layer", 3, 0.4, false, "120", 1.0, true},
    };
    for (const Caso &c : CASOS) {
        SCOPED_TRACE(c.nombre);
        alv_panyo_t *alv = alvplapa_crea(NULL, NULL, 0);
        for (int i = 0; i < c.franjas; i++) {
            const punto_t po{0, i * c.paso}, pe{4, i * c.paso};
            alvplapa_anyade_barra(alv, &po, &pe, 0.4, 0);
        }
        grupo_barras_alveoplaca_t *gr = alvplapa_anyade_grupo_barras(alv, 0, (uint16_t)c.franjas, 0);
        alineacion_alveoplaca_t *a = prueba_alineacion_con_barra({0, 0}, {10, 0}, 2.0, 6.0, 200, gr);
        array_t *alineaciones = arr_CrearPunteros();
        arr_AnyadirPuntero(alineaciones, a);
        pua_vistas_alveoplacas_t v = {};
        v.capa_barras = 98;
        v.capa_textos = 101;
        v.capa_distribucion = c.capa ? 100 : 0;
        v.rotulo = 4;
        v.tam_textos = 0.2;
        v.tam_extremos = 0.15;
        v.tam_distribucion = 0.1;
        std::filesystem::create_directories(unidad.en("PLANOS"));
        vplan_salida_t *f = vplan_crea_salida_fpl("\\PLANOS\\DIST.FPL");
        for (BYTE k : {98, 100, 101}) vplan_define_capa(f, k, "ALV", 1, 1, 0, 0);
        pua_plano_alveoplacas(f, 1.0, alineaciones, &v);
        vplan_cierra_salida(f);
        const prueba_fpl_t fpl = prueba_lee_fpl("\\PLANOS\\DIST.FPL");
        ASSERT_TRUE(fpl.completo);
        // the line across the strips, at x 3 from edge to edge
        int cruzan = 0;
        for (const auto &l : fpl.lineas)
            if (l[4] == 98 && std::fabs(l[0] - 3) < 1e-6 && std::fabs(l[2] - 3) < 1e-6 &&
                std::fabs(std::fabs(l[3] - l[1]) - std::atof(c.ancho) / 100) < 0.2)
                cruzan++;
        const int flechas = fpl.lineas_de(98) - 1;   // beyond the bar's row
        if (c.ancho[0] == '\0') {
            EXPECT_EQ(cruzan, 0);
            EXPECT_EQ(flechas, 0);
            EXPECT_EQ(fpl.textos_de(100), 0);
        } else {
            EXPECT_EQ(cruzan, 1);
            EXPECT_GE(flechas, 3);   // the shaft and a head at each end
            double ymin = 1e9, ymax = -1e9;
            for (const auto &l : fpl.lineas)
                if (l[4] == 98 && std::fabs(l[0] - 3) < 0.5 && std::fabs(l[2] - 3) < 0.5) {
                    // the arrowheads' strokes: none beyond the strips' edges
                    ymin = std::min({ymin, l[1], l[3]});
                    ymax = std::max({ymax, l[1], l[3]});
                }
            const double lo = c.paso > 0 ? -0.2 : (c.franjas - 1) * c.paso - 0.2;
            const double hi = c.paso > 0 ? (c.franjas - 1) * c.paso + 0.2 : 0.2;
            EXPECT_GE(ymin, lo - 1e-6);
            EXPECT_LE(ymax, hi + 1e-6);
            if (!c.capa) {
                EXPECT_EQ(fpl.textos_de(100), 0);
            } else {
                ASSERT_EQ(fpl.textos_de(100), 1);
                const prueba_texto_fpl_t *t = nullptr;
                for (const auto &x : fpl.textos)
                    if (x.capa == 100) t = &x;
                ASSERT_NE(t, nullptr);
                EXPECT_EQ(t->texto, c.ancho);
                EXPECT_NEAR(std::fabs(t->seno), 1.0, 1e-9);   // along the distribution
                EXPECT_NEAR(t->alto, 0.1, 1e-9);
                EXPECT_NEAR(t->x, 3.0, 0.2);
                if (c.dentro) EXPECT_LT(t->y, c.y_lejos) << t->y;
                else EXPECT_GT(t->y, c.y_lejos) << t->y;
                EXPECT_LT(std::fabs(t->y - c.y_lejos), 0.5) << t->y;
            }
        }
        arr_DestruirPunteros(alineaciones, NULL);
        alialvpl_libera(a);
        alvplapa_libera(alv);
    }
}

// The width text's justification: reading outwards it ends at the far end
// with room (3) and starts there without (1); reading inwards the reverse;
// the strips' order against the alignment's left.
TEST(DistribucionAlveoplacas, JustificacionYSentido)
{
    struct Caso {
        int sentido;
        double signo;
        BOOL invertida, sitio;
        int just;
    };
    const Caso CASOS[] = {
        {1, 1, FALSO, CIERTO, 3}, {1, 1, FALSO, FALSO, 1}, {1, 1, CIERTO, CIERTO, 1}, {1, 1, CIERTO, FALSO, 3},
        {-1, 1, FALSO, CIERTO, 1}, {-1, -1, FALSO, CIERTO, 3}, {1, -1, CIERTO, FALSO, 1},
    };
    for (const Caso &c : CASOS)
        EXPECT_EQ(pua_justificacion_distribucion(c.sentido, c.signo, c.invertida, c.sitio), c.just)
            << c.sentido << " " << c.signo << " " << c.invertida << " " << c.sitio;
    ali_forj_t ali;
    aliforj_inicia(&ali);
    const punto_t o = {0, 0}, e = {0, 5};   // upwards: its left is -x
    aliforj_asigna(BARRA_ALV_PANYO, &o, &e, &o, &e, 0, 0, &ali);
    const punto_t izq = {-1, 2}, der = {1, 2};
    EXPECT_EQ(pua_sentido_distribucion(&ali, &der, &izq), 1);
    EXPECT_EQ(pua_sentido_distribucion(&ali, &izq, &der), -1);
    aliforj_libera(&ali);
}

}   // namespace
