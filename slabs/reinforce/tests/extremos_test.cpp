// Tests of the bar ends' hooks and of where group lines cut a law piece.
#include <gtest/gtest.h>

#include "agrupcor.h"
#include "datmater.h"
#include "prueba_informes.h"
#include "lbextrem.h"

#include <string>
#include <vector>

#include "velkspy.h"

namespace {

TEST(Patilla, LongitudPorCanto)
{
    // 0.25: h/2 + 0.1 = 0.225 passes h - 0.06, so 0.19; 0.07: 0.01 is
    // short of 0.05 and h - 0.03 = 0.04 is what the depth holds.
    const double canto[] = {0.20, 0.25, 1.2, 0.10, 0.07, 0.035};
    const double patilla[] = {0.14, 0.19, 0.5, 0.05, 0.04, 0.01};
    for (int i = 0; i < 6; i++) EXPECT_NEAR(lb_patilla(canto[i]), patilla[i], 1e-12) << canto[i];
}

TEST(CortesDeAgrupaciones, LineasQueCortanElTramo)
{
    lc_datos_malla_t m{};
    m.cos_alfa = 1, m.sen_alfa = 0, m.cos_beta = 0, m.sen_beta = 1;
    // bottom H groups: across at x = 2, parallel within cos 0.99, across at
    // x = 12 (past the piece), ending on the alignment at x = 5
    vs_agrupacion_t g[4] = {{2, 0, 2, 4, 0.5, 0.5, 0, NULL},
                            {0, 0.9, 9, 1.0, 0.5, 0.5, 0, NULL},
                            {12, 0, 12, 4, 0.5, 0.5, 0, NULL},
                            {5, 0, 5, 1, 0.5, 0.5, 0, NULL}};
    vs_agrupaciones_t a[4]{};
    a[0] = {4, g};
    agr_tramo_t t;
    lc_cortes_agrupaciones('H', 'I', 0, 1, 0, 10, a, &t, &m);
    ASSERT_EQ(t.corte.size(), 1u);
    EXPECT_EQ(t.corte[0].grupo, 0);
    EXPECT_DOUBLE_EQ(t.corte[0].abscisa, 2.0);
    EXPECT_DOUBLE_EQ(t.corte[0].ycorte, 1.0);
    // the top face's table is another
    lc_cortes_agrupaciones('H', 'S', 0, 1, 0, 10, a, &t, &m);
    EXPECT_TRUE(t.corte.empty());
}

// Marks of the bottom face over seven points: D . N I D . I (1 'I', -1
// 'D', -2 'N'); the limits that bound a bar and the points it must cover.
TEST(LimitesDeBarra, CorteYCubrir)
{
    std::vector<lc_punto_ley_t> p(7, lc_punto_ley_t{});
    const int8_t marcas[7] = {-1, 0, -2, 1, -1, 0, 1};
    for (int i = 0; i < 7; i++) p[i].abscisa = 100 * i, p[i].CortarBarrasPos = marcas[i];
    const lc_trozo_t t{0, 0, 20, 20, 0, 7, p.data()};
    int izq = -1, der = -1;
    ASSERT_TRUE(lb_limites_corte('I', 1, &t, &izq, &der));
    EXPECT_EQ(izq, 0);
    EXPECT_EQ(der, 3);
    ASSERT_TRUE(lb_limites_corte('I', 5, &t, &izq, &der));
    EXPECT_EQ(izq, 4);
    EXPECT_EQ(der, 6);
    EXPECT_FALSE(lb_limites_corte('I', 0, &t, &izq, &der));   // nothing left of the first point
    EXPECT_FALSE(lb_limites_corte('S', 1, &t, &izq, &der));   // the top face has no marks
    // cover from 2 ('N'): past it both ways, to 1 and to 3
    ASSERT_TRUE(lb_limites_cubrir('I', 2, &t, &izq, &der));
    EXPECT_EQ(izq, 1);
    EXPECT_EQ(der, 3);
    // from the 'I' at 3: right past itself to 4; left it is itself
    ASSERT_TRUE(lb_limites_cubrir('I', 3, &t, &izq, &der));
    EXPECT_EQ(izq, 3);
    EXPECT_EQ(der, 4);
    // from the 'D' at 4: left past itself to 3
    ASSERT_TRUE(lb_limites_cubrir('I', 4, &t, &izq, &der));
    EXPECT_EQ(izq, 3);
    EXPECT_EQ(der, 4);
}

// Maxima at 100, 300, 350 and 600 cm around bars; the side maximum is
// dropped past a slab that is not calculated.
TEST(LimitesDeBarra, MaximosAlrededorDeUnaBarra)
{
    std::vector<lc_punto_ley_t> p(8, lc_punto_ley_t{});
    for (int i = 0; i < 8; i++) p[i].abscisa = 100 * i, p[i].losa = 0, p[i].IniContFin = ' ';
    const lc_trozo_t t{0, 0, 20, 20, 0, 8, p.data()};
    double lista[4] = {100, 300, 350, 600};
    const lc_maximos_trozo_t M{4, lista};
    vs_datos_losa_t losas[2] = {};
    losas[0].es_de_la_malla = 1;
    lb_malla_t m{};
    m.numdelosas = 2, m.numdelosas_de_calculo = 1, m.losas = losas;
    int c = 0, i = 0, d = 0;
    lb_maximos_de_barra(2.0, 4.5, &t, &M, &m, &c, &i, &d);
    EXPECT_EQ(c, 1);   // 300 and 350 are both 25 cm from 325: the earlier
    EXPECT_EQ(i, 0);
    EXPECT_EQ(d, 3);
    lb_maximos_de_barra(1.5, 2.5, &t, &M, &m, &c, &i, &d);
    EXPECT_EQ(c, -1);
    EXPECT_EQ(i, 0);
    EXPECT_EQ(d, 1);
    p[5].losa = 1;   // between the bar and 600: a slab not calculated
    lb_maximos_de_barra(2.0, 4.5, &t, &M, &m, &c, &i, &d);
    EXPECT_EQ(d, -1);
    EXPECT_EQ(i, 0);
}

TEST(LimitesDeBarra, PuntosQueNoNecesitanBarra)
{
    vs_datos_losa_t losas[4] = {};
    for (vs_datos_losa_t &l : losas) l.es_de_la_malla = 1, l.tipo = 'L', l.Reti_de_Abaco = 0xFFFF;
    losas[1].es_de_la_malla = 0;
    losas[2].tipo = 'A', losas[2].Reti_de_Abaco = 0;
    losas[3].tipo = 'U';
    const vs_par_base_t base[4][4] = {{{200, 3}, {0, 0}, {0, 0}, {0, 0}}, {}, {}, {}};
    lb_malla_t m{};
    m.numdelosas = m.numdelosas_de_calculo = 4, m.losas = losas, m.base = base;
    struct caso {
        uint16_t losa;
        uint8_t auxiliar;
        float pre;
        char HoV;
        BOOL montaje, bien, cubierto;
    };
    const caso casos[] = {
        {1, 0, 0, 'H', FALSO, CIERTO, CIERTO},    // not calculated
        {0, 1, 0, 'H', CIERTO, CIERTO, CIERTO},   // in a gap
        {0, 0, 0.5f, 'H', CIERTO, CIERTO, CIERTO},   // a predefined bar
        {0, 0, 0, 'H', CIERTO, CIERTO, FALSO},    // montage: the base is laid as bars
        {0, 0, 0, 'H', FALSO, CIERTO, CIERTO},    // the base covers it
        {0, 0, 0, 'V', FALSO, CIERTO, FALSO},     // no base that way
        {2, 0, 0, 'H', FALSO, CIERTO, CIERTO},    // a drop panel: its waffle slab's base
        {0, 0, -0.5f, 'H', FALSO, FALSO, FALSO},  // a negative predefined quantity
        {3, 0, 0, 'H', FALSO, FALSO, FALSO},      // a one-way slab
    };
    for (const caso &c : casos) {
        lc_punto_ley_t p{};
        p.losa = c.losa, p.auxiliar = c.auxiliar, p.cuanPosPre = c.pre;
        BOOL cubierto = 7;
        EXPECT_EQ(lb_punto_cubierto(&p, c.HoV, 'I', &m, c.montaje, &cubierto), c.bien) << c.losa << c.HoV << c.pre;
        if (c.bien) {
            EXPECT_EQ(cubierto, c.cubierto) << c.losa << c.HoV << c.pre;
        }
    }
}

// Ends moved out within the longest bar, L = 12 m, on a bar from 5 to 15 m.
TEST(ExtremosDeBarra, FijarDentroDeLaBarraMayor)
{
    struct caso {
        bool origen;
        double x, pat, extremo, patilla;
    };
    const caso casos[] = {
        {true, 3.5, 0.3, 3.52, 0.3},     // 0.02 inside the target with its hook
        {true, 3.5, 0.6, 3.52, 0.52},    // the hook shortened: exactly 12 m
        {true, 2.5, 0.3, 3.0, 0.0},      // the straight part alone passes L: cut to L, no hook
        {true, 4.0, 0.0, 4.0, 0.0},
        {true, 2.0, 0.0, 3.0, 0.0},
        {false, 16.5, 0.6, 16.48, 0.52},
        {false, 17.5, 0.3, 17.0, 0.0},
        {false, 16.0, 0.0, 16.0, 0.0},
    };
    for (const caso &c : casos) {
        barra_losa_t b{};
        lb_inicia_barra(&b, 0.0, 20.0, 5.0, 15.0);
        ASSERT_TRUE(c.origen ? lb_fija_origen(12.0, &b, c.x, c.pat) : lb_fija_extremo(12.0, &b, c.x, c.pat)) << c.x;
        EXPECT_NEAR(c.origen ? b.abscorg : b.abscext, c.extremo, 1e-9) << c.x;
        EXPECT_NEAR(c.origen ? b.patorg : b.patext, c.patilla, 1e-9) << c.x;
        EXPECT_LE(b.abscext - b.abscorg + b.patorg + b.patext, 12.0 + 1e-9) << c.x;
    }
    barra_losa_t b{};
    lb_inicia_barra(&b, 0.0, 20.0, 5.0, 15.0);
    EXPECT_FALSE(lb_fija_origen(12.0, &b, 5.5, 0.0));   // inwards
    EXPECT_FALSE(lb_fija_extremo(12.0, &b, 14.0, 0.0));
    b.patorg = 0.1;
    EXPECT_FALSE(lb_fija_origen(12.0, &b, 4.0, 0.0));   // a hook already there
    lb_inicia_barra(&b, 0.0, 20.0, 1.0, 14.0);
    EXPECT_FALSE(lb_fija_origen(12.0, &b, 0.5, 0.0));   // already past L
}

// Points every 10 cm on slab 0, a run of points in a gap from 3.1 m to the
// abscissa given; the origin moved from 6 m to 2 m.
TEST(ExtremosDeBarra, RachasDeHuecoAlProlongar)
{
    vs_datos_losa_t losas[1] = {};
    losas[0].es_de_la_malla = 1, losas[0].tipo = 'L';
    lb_malla_t m{};
    m.numdelosas = m.numdelosas_de_calculo = 1, m.losas = losas;
    for (int32_t fin : {400, 401}) {
        std::vector<lc_punto_ley_t> p(101, lc_punto_ley_t{});
        for (int i = 0; i <= 100; i++) {
            p[i].abscisa = 10 * i, p[i].losa = 0, p[i].IniContFin = ' ';
            p[i].auxiliar = p[i].abscisa >= 310 && p[i].abscisa <= 400;
        }
        p[40].abscisa = fin;
        p[0].IniContFin = p[100].IniContFin = 'L';
        const lc_trozo_t t{0, 0, 20, 20, 0, 101, p.data()};
        barra_losa_t b{};
        lb_inicia_barra(&b, 0.0, 10.0, 6.0, 8.0);
        ASSERT_TRUE(lb_prolonga_origen(12.0, &b, 2.0, 0.2, &t, &m));
        if (fin == 400) {   // 100 cm: crossed, with the hook
            EXPECT_NEAR(b.abscorg, 2.02, 1e-9);
            EXPECT_NEAR(b.patorg, 0.2, 1e-9);
        } else {            // 101 cm: 0.25 m inside the gap, no hook
            EXPECT_NEAR(b.abscorg, 4.01 - 0.25, 1e-9);
            EXPECT_EQ(b.patorg, 0.0);
        }
        // the end mirrored: seen from the left the run goes from 3.1 m to the
        // next point of the slab at 4.1 m, 100 cm, and is crossed; one more
        // point in the gap makes it 110 cm and the end stops 0.25 m inside
        lb_inicia_barra(&b, 0.0, 10.0, 0.5, 2.0);
        ASSERT_TRUE(lb_prolonga_extremo(12.0, &b, 6.0, 0.0, &t, &m));
        EXPECT_NEAR(b.abscext, 6.0, 1e-9) << fin;
        p[41].auxiliar = 1;
        lb_inicia_barra(&b, 0.0, 10.0, 0.5, 2.0);
        ASSERT_TRUE(lb_prolonga_extremo(12.0, &b, 6.0, 0.3, &t, &m));
        EXPECT_NEAR(b.abscext, 3.1 + 0.25, 1e-9) << fin;
        EXPECT_EQ(b.patext, 0.0);
    }
}

TEST(ExtremosDeBarra, BordesYHuecosDeLaLey)
{
    std::vector<lc_punto_ley_t> p(7, lc_punto_ley_t{});
    const int32_t x[7] = {0, 100, 200, 351, 400, 500, 600};
    const char k[7] = {'L', ' ', 'F', ' ', 'I', ' ', 'L'};
    for (int i = 0; i < 7; i++) p[i].abscisa = x[i], p[i].IniContFin = k[i];
    p[3].auxiliar = 1;
    const lc_trozo_t t{0, 0, 20, 20, 0, 7, p.data()};
    BOOL bien = FALSO;
    EXPECT_TRUE(lb_hay_borde_losa(150, 250, &t, &bien));    // the 'F' at 200
    EXPECT_TRUE(bien);
    EXPECT_TRUE(lb_hay_borde_losa(300, 320, &t, &bien));    // past the gap point, the 'I' at 400
    EXPECT_FALSE(lb_hay_borde_losa(420, 450, &t, &bien));   // an ordinary point past it
    EXPECT_TRUE(bien);
    EXPECT_FALSE(lb_hay_borde_losa(601, 700, &t, &bien));   // off the piece
    EXPECT_FALSE(bien);
    EXPECT_TRUE(lb_hay_hueco_largo(150, 380, &t));           // 200 to 351: 151 cm
    EXPECT_FALSE(lb_hay_hueco_largo(360, 600, &t));
    EXPECT_FALSE(lb_hay_hueco_largo(0, 200, &t));
}

// A group whose line crosses rows 4 to 8 of the grid (alignments 3 to 7)
// changed while alignment 5 is laid: 3, 4, 6 and 7 are queued again, and
// the group takes the new set wherever it gives a value.
TEST(CambiaAgrupacion, ReencolaLasAlineacionesQueCruza)
{
    lc_geometria_t geo{};
    geo.deltaX = geo.deltaY = 1.0, geo.cos_alfa = geo.sen_beta = geo.Det = 1.0;
    vs_barra_agrup_t *viejas = (vs_barra_agrup_t *)mem_calloc(1, sizeof(vs_barra_agrup_t));
    viejas[0] = vs_barra_agrup_t{200, 3, 1.0, 0.0, 1.0, 0.0};
    vs_agrupacion_t g[1] = {{2, 4, 2, 8, 0.5, 0.5, 1, viejas}};
    vs_agrupaciones_t a[4] = {{1, g}, {0, NULL}, {0, NULL}, {0, NULL}};
    alins_a_armar_t l;
    lista_inicia(&l, 0, 1, 10, 0);
    const vs_barra_agrup_t nuevas[2] = {{150, 3, 0.0, 0.1, 0.0, 0.0}, {150, 5, 2.0, 0.0, 2.5, 0.0}};
    ASSERT_TRUE(lc_cambia_agrupacion(0, a, 2, nuevas, 'H', 'I', 5, &l.alinsHorz, &geo)) << agr_motivo();
    std::string cola;
    for (const alin_armar_t &e : l.alinsHorz.lista) cola += std::to_string(e.alin) + e.IoS + " ";
    EXPECT_EQ(cola, "3I 4I 6I 7I ");
    ASSERT_EQ(g[0].numbarras_en_agrup, 2u);
    EXPECT_EQ(g[0].barras_en_agrup[0].cada, 150);
    EXPECT_EQ(g[0].barras_en_agrup[0].longIzq, 1.0);   // the new set's 0 keeps the old value
    EXPECT_EQ(g[0].barras_en_agrup[0].patIzq, 0.1);
    EXPECT_EQ(g[0].barras_en_agrup[1].indfi, 5);
    EXPECT_EQ(g[0].barras_en_agrup[1].longDer, 2.5);
    // an alignment the line does not cross is refused
    EXPECT_FALSE(lc_cambia_agrupacion(0, a, 2, nuevas, 'H', 'I', 8, &l.alinsHorz, &geo));
    mem_free(g[0].barras_en_agrup);
}

// A waffle slab 0.30 m deep with a drop panel from 4 to 6 m: a top bar
// near the panel reaches 0.30 m (the waffle slab's depth) beyond its edge,
// 0.05 m for a package's second bar; an end near the stretch's limit goes
// to it with the hook.
TEST(ExtremosDeBarra, BordeDeAbaco)
{
    vs_datos_losa_t losas[2] = {};
    losas[0].es_de_la_malla = 1, losas[0].tipo = 'R', losas[0].canto = 0.30, losas[0].Reti_de_Abaco = 0xFFFF;
    losas[1].es_de_la_malla = 1, losas[1].tipo = 'A', losas[1].canto = 0.30, losas[1].Reti_de_Abaco = 0;
    lb_malla_t m{};
    m.Reti_o_Losa = 'R', m.numdelosas = m.numdelosas_de_calculo = 2, m.losas = losas;
    std::vector<lc_punto_ley_t> p(101, lc_punto_ley_t{});
    for (int i = 0; i <= 100; i++) {
        p[i].abscisa = 10 * i, p[i].IniContFin = ' ', p[i].CortarBarrasNeg = -2;
        p[i].losa = i >= 40 && i <= 60 ? 1 : 0;
    }
    p[0].IniContFin = p[100].IniContFin = 'L', p[0].losa = p[100].losa = 0xFFFF;
    p[0].CortarBarrasNeg = -1, p[100].CortarBarrasNeg = 1;
    const lc_trozo_t t{0, 0, 20, 20, 0, 101, p.data()};
    struct caso {
        double org, ext;
        uint16_t numero;
        double orgFin, extFin, patorg;
    };
    // an end at 5 m lies inside the panel, less than 1.5 m from its right
    // edge: it goes to 6 + 0.30 m (6.05 m for a second bar)
    const caso casos[] = {
        {3.9, 5.0, 0, 3.7, 6.3, 0.0},      // before the panel, within its reach: edge - 0.30
        {3.5, 5.0, 0, 3.5, 6.3, 0.0},      // already beyond it
        {4.5, 5.0, 0, 3.7, 6.3, 0.0},      // inside the panel, less than 1.5 m from its edge
        {3.98, 5.0, 1, 3.95, 6.05, 0.0},   // a second bar: 0.05 m
        {5.0, 6.1, 0, 3.7, 6.3, 0.0},      // the end past the right edge
        {0.05, 5.0, 0, 0.02, 6.3, 0.14},   // within 0.1 m of the limit: to it, with the hook of 0.20 m
    };
    for (const caso &c : casos) {
        barra_losa_t b{};
        lb_inicia_barra(&b, 0.0, 10.0, c.org, c.ext);
        b.numero_en_paquete = c.numero;
        ASSERT_TRUE(lb_borde_abaco(&b, &t, &m, 12.0)) << c.org;
        EXPECT_NEAR(b.abscorg, c.orgFin, 1e-9) << c.org << " " << c.ext;
        EXPECT_NEAR(b.abscext, c.extFin, 1e-9) << c.org << " " << c.ext;
        EXPECT_NEAR(b.patorg, c.patorg, 1e-9) << c.org << " " << c.ext;
    }
}

// A bottom bar of a waffle slab within 2 m of its cut limits: its origin
// runs on to the limit (+ 0.02) over points that all need a bar, or to the
// first point that needs none (a point in a gap at 1 m); its end likewise.
TEST(ExtremosDeBarra, ExtremoDeForjado)
{
    vs_datos_losa_t losas[1] = {};
    losas[0].es_de_la_malla = 1, losas[0].tipo = 'R', losas[0].canto = 0.30, losas[0].Reti_de_Abaco = 0xFFFF;
    lb_malla_t m{};
    m.Reti_o_Losa = 'R', m.numdelosas = m.numdelosas_de_calculo = 1, m.losas = losas;
    std::vector<lc_punto_ley_t> p(101, lc_punto_ley_t{});
    for (int i = 0; i <= 100; i++) p[i].abscisa = 10 * i, p[i].IniContFin = ' ', p[i].CortarBarrasPos = -2;
    p[0].IniContFin = p[100].IniContFin = 'L', p[0].losa = p[100].losa = 0xFFFF;
    p[0].CortarBarrasPos = -1, p[100].CortarBarrasPos = 1;
    const lc_trozo_t t{0, 0, 20, 20, 0, 101, p.data()};
    barra_losa_t b{};
    lb_inicia_barra(&b, 0.0, 10.0, 1.5, 8.7);
    ASSERT_TRUE(lb_extremo_forjado(&b, &t, &m, 12.0, 'H', FALSO));
    EXPECT_NEAR(b.abscorg, 0.02, 1e-9);
    EXPECT_NEAR(b.abscext, 9.98, 1e-9);
    p[10].auxiliar = 1, p[90].auxiliar = 1;   // gaps at 1 and 9 m
    lb_inicia_barra(&b, 0.0, 10.0, 1.5, 8.7);
    ASSERT_TRUE(lb_extremo_forjado(&b, &t, &m, 12.0, 'H', FALSO));
    EXPECT_NEAR(b.abscorg, 1.0, 1e-9);
    EXPECT_NEAR(b.abscext, 9.0, 1e-9);
    lb_inicia_barra(&b, 0.0, 10.0, 3.0, 7.0);   // farther than 2 m from both limits: as it was
    ASSERT_TRUE(lb_extremo_forjado(&b, &t, &m, 12.0, 'H', FALSO));
    EXPECT_NEAR(b.abscorg, 3.0, 1e-9);
    EXPECT_NEAR(b.abscext, 7.0, 1e-9);
}

// Constructive hooks of top bars on a solid mesh over 0..10 m: slab 0
// (0.20 m deep) to 5.9 m, slab 1 (0.25 m) from 6 m at a level step below
// it; top cut limits 'D' at 0 and 6.1 m, 'I' at 6 m (on slab 1) and 10 m.
struct PatillasConstructivas : ::testing::Test {
    vs_datos_losa_t losas[2] = {};
    tablaArm_t tabla{};
    lb_malla_t m{};
    std::vector<lc_punto_ley_t> p = std::vector<lc_punto_ley_t>(101, lc_punto_ley_t{});
    lc_trozo_t t{0, 0, 20, 25, 0, 101, nullptr};
    void SetUp() override
    {
        losas[0].es_de_la_malla = 1, losas[0].tipo = 'L', losas[0].canto = 0.20;
        losas[1].es_de_la_malla = 1, losas[1].tipo = 'L', losas[1].canto = 0.25, losas[1].desnivel = 0.10;
        tabla.disponer_patillas_constructivas = 1;
        m.Reti_o_Losa = 'L', m.numdelosas = m.numdelosas_de_calculo = 2, m.losas = losas, m.tablaArm = &tabla;
        for (int i = 0; i <= 100; i++) p[i].abscisa = 10 * i, p[i].IniContFin = ' ', p[i].losa = i < 60 ? 0 : 1;
        p[0].CortarBarrasNeg = p[61].CortarBarrasNeg = -1;
        p[60].CortarBarrasNeg = p[100].CortarBarrasNeg = 1;
        t.punto = p.data();
    }
};

TEST_F(PatillasConstructivas, GanchosDentroDeLosLimitesYSobreUnaLosaMasBaja)
{
    struct caso {
        const char *que;
        double org, ext, patorg, L;
        double patorgFin, patextFin;
        BOOL ponOrg, ponExt;
    };
    const caso casos[] = {
        // from its left limit, ending inside slab 0: h - 0.02 at both ends
        {"inside slab 0", 0.02, 3.0, 0.0, 12.0, 0.18, 0.18, CIERTO, CIERTO},
        // past the limit at 6 m onto slab 1, 0.10 m lower: 0.18 + 0.10 at the
        // origin; the end on slab 1 reaches back past its limit at 6.1 m
        {"onto the lower slab", 2.0, 8.0, 0.0, 12.0, 0.28, 0.23, CIERTO, CIERTO},
        // 9.96 m of bar with L = 10.1: the origin's hook is cut to 0.14 and
        // the end gets none
        {"held within L", 0.02, 9.98, 0.0, 10.1, 0.14, 0.0, CIERTO, FALSO},
        // a hook already there is lengthened, and no flag is set for it
        {"an existing hook", 0.02, 3.0, 0.10, 12.0, 0.18, 0.18, FALSO, CIERTO},
    };
    for (const caso &c : casos) {
        barra_losa_t b{};
        lb_inicia_barra(&b, 0.0, 10.0, c.org, c.ext);
        b.patorg = c.patorg;
        BOOL ponOrg = 2, ponExt = 2;
        ASSERT_TRUE(lb_patillas_constructivas(&b, &t, &m, c.L, &ponOrg, &ponExt)) << c.que;
        EXPECT_NEAR(b.patorg, c.patorgFin, 1e-9) << c.que;
        EXPECT_NEAR(b.patext, c.patextFin, 1e-9) << c.que;
        EXPECT_EQ(ponOrg, c.ponOrg) << c.que;
        EXPECT_EQ(ponExt, c.ponExt) << c.que;
        EXPECT_LE(b.abscext - b.abscorg + b.patorg + b.patext, c.L + 1e-9) << c.que;
    }
}

TEST_F(PatillasConstructivas, LosaMasAltaNoCalculadaOSinOpcion)
{
    barra_losa_t b{};
    BOOL ponOrg = FALSO, ponExt = FALSO;
    // slab 1 0.17 m higher: 0.18 - 0.17 = 0.01 is no hook
    losas[1].desnivel = -0.17;
    lb_inicia_barra(&b, 0.0, 10.0, 2.0, 8.0);
    ASSERT_TRUE(lb_patillas_constructivas(&b, &t, &m, 12.0, &ponOrg, &ponExt));
    EXPECT_EQ(b.patorg, 0.0);
    EXPECT_FALSE(ponOrg);
    // slab 1 not calculated: no hook at the origin past it, none at the end on it
    losas[1].desnivel = 0.10, losas[1].es_de_la_malla = 0;
    lb_inicia_barra(&b, 0.0, 10.0, 2.0, 8.0);
    ASSERT_TRUE(lb_patillas_constructivas(&b, &t, &m, 12.0, &ponOrg, &ponExt));
    EXPECT_EQ(b.patorg, 0.0);
    EXPECT_EQ(b.patext, 0.0);
    EXPECT_FALSE(ponOrg || ponExt);
    losas[1].es_de_la_malla = 1;
    // without the option, or on a waffle mesh: nothing
    for (int caso = 0; caso < 2; caso++) {
        tabla.disponer_patillas_constructivas = caso == 0 ? 0 : 1;
        m.Reti_o_Losa = caso == 0 ? 'L' : 'R';
        lb_inicia_barra(&b, 0.0, 10.0, 0.02, 3.0);
        ASSERT_TRUE(lb_patillas_constructivas(&b, &t, &m, 12.0, &ponOrg, &ponExt));
        EXPECT_EQ(b.patorg + b.patext, 0.0) << caso;
    }
    m.Reti_o_Losa = 'L', tabla.disponer_patillas_constructivas = 1;
    // a bar already past L + 0.01 is refused and left as it was
    lb_inicia_barra(&b, 0.0, 10.0, 0.02, 9.98);
    EXPECT_FALSE(lb_patillas_constructivas(&b, &t, &m, 9.9, &ponOrg, &ponExt));
    EXPECT_EQ(b.patorg + b.patext, 0.0);
}

// The groups affecting a bottom package from 2 to 4 m under code 1 (half
// overlap m = 0.15, margin 0.16 a side) over a 10 m piece whose cut
// limits are its ends.  Group 0 cuts at 5 m, its reach 0.5 m a side
// (0.19 m once 2m + 0.01 is taken off): the package lies outside it and is
// affected only when the group's bar overlaps it by 2 x 0.16.
struct GruposQueAfectan : PruebaRegistro {
    std::vector<lc_punto_ley_t> p = std::vector<lc_punto_ley_t>(101, lc_punto_ley_t{});
    lc_trozo_t t{0, 0, 20, 20, 0, 101, nullptr};
    diametro_t d{nullptr, 12., 1.131e-4, 0, 1, 1, nullptr};
    serie_diametros_t serie{1, &d};
    vs_barra_agrup_t b0{200, 0, 1.35, 0.0, 0.5, 0.0}, b1{150, 0, 0.4, 0.0, 0.4, 0.0};
    vs_agrupacion_t g[2] = {{5, 0, 5, 4, 0.5, 0.5, 1, &b0}, {3, 0, 3, 4, 0.3, 0.3, 1, &b1}};
    vs_agrupaciones_t tablas[4]{};
    agr_tramo_t tramo;
    std::vector<barra_losa_t> B = std::vector<barra_losa_t>(1);
    int32_t idioma_ = 0;
    std::vector<std::string> avisos;
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        idioma_ = Internacional.idioma;
        Internacional.idioma = 1;
        for (int i = 0; i <= 100; i++) p[i].abscisa = 10 * i, p[i].IniContFin = ' ';
        p[0].CortarBarrasPos = -1, p[100].CortarBarrasPos = 1;
        t.punto = p.data();
        tablas[0] = {2, g};
        tramo.corte = {{0, 5.0, 5.0, 0.5}};
        lb_inicia_barra(&B[0], 0.0, 10.0, 2.0, 4.0);
    }
    void TearDown() override
    {
        Internacional.idioma = idioma_;
        PruebaRegistro::TearDown();
    }
    static void aviso(void *datos, const char *texto) { static_cast<GruposQueAfectan *>(datos)->avisos.push_back(texto); }
    int afecta(agr_afectan_t *a, double long_max = 12.0)
    {
        return lc_agrupaciones_afectan(long_max, 'H', 'I', (int)B.size(), B.data(), 0, tablas, &tramo, a, 'L', 0.02,
                                       9.98, &t, 0.2, 0.2, &serie, 1, &GruposQueAfectan::aviso, this);
    }
};

TEST_F(GruposQueAfectan, FueraDeSuAlcanceSoloSiSuBarraSolapa)
{
    struct caso {
        double longIzq;
        int afecta;
    };
    // the group's bar from 5 - longIzq: 0.35 m over the package affects it, 0.31 m does not
    for (const caso &c : {caso{1.35, 1}, caso{1.31, 0}}) {
        b0.longIzq = c.longIzq;
        agr_afectan_t a;
        agr_inicia_afectan(&a);
        EXPECT_EQ(afecta(&a), c.afecta) << c.longIzq;
        if (c.afecta) {
            EXPECT_EQ(a.agrup_izq, 0);
            EXPECT_EQ(a.agrup_der, 0);
            ASSERT_EQ(a.barras.size(), 1u);
            EXPECT_DOUBLE_EQ(a.barras[0].longIzq, 1.35);
            EXPECT_EQ(afecta(&a), 0);   // once only
        }
    }
    // a group whose bars would pass the longest bar adds none: 2 to 5.5 m is 3.5
    b0.longIzq = 1.35;
    agr_afectan_t a;
    agr_inicia_afectan(&a);
    EXPECT_EQ(afecta(&a, 3.4), 0);
    EXPECT_EQ(afecta(&a, 3.5), 1);
    // held by a bar of another package
    B.push_back(B[0]);
    B[1].abscorg = 6.0, B[1].abscext = 8.0, B[1].grupoI = 0;
    agr_inicia_afectan(&a);
    EXPECT_EQ(afecta(&a), 0);
}

TEST_F(GruposQueAfectan, ElConjuntoMasFuerteEsElComun)
{
    // group 1 cuts inside the package at 3 m with 12 mm every 150 mm,
    // stronger than group 0's every 200 mm: it becomes the common set and
    // the left side; group 0 is to be changed
    tramo.corte = {{0, 5.0, 5.0, 0.5}, {1, 3.0, 3.0, 0.5}};
    agr_afectan_t a;
    agr_inicia_afectan(&a);
    ASSERT_EQ(afecta(&a), 1);
    ASSERT_EQ(afecta(&a), 1);
    EXPECT_EQ(afecta(&a), 0);
    EXPECT_EQ(a.agrup_izq, 1);
    EXPECT_EQ(a.agrup_der, 0);
    EXPECT_DOUBLE_EQ(a.lcorte_izq, 3.0);
    EXPECT_DOUBLE_EQ(a.lcorte_der, 5.0);
    ASSERT_EQ(a.central.size(), 2u);
    EXPECT_EQ(a.central[0].grupo, 0);
    EXPECT_EQ(a.central[0].cambiado, 'S');
    EXPECT_EQ(a.central[1].cambiado, 'N');
    ASSERT_EQ(a.barras.size(), 1u);
    EXPECT_EQ(a.barras[0].cada, 150);
    EXPECT_DOUBLE_EQ(a.barras[0].longIzq, 0.4);   // group 1's, on its side
    EXPECT_DOUBLE_EQ(a.barras[0].longDer, 0.5);   // group 0's, on its side
    // the weaker one found second is the one to change
    b0.cada = 150, b1.cada = 200;
    agr_inicia_afectan(&a);
    ASSERT_EQ(afecta(&a), 1);
    ASSERT_EQ(afecta(&a), 1);
    EXPECT_EQ(a.central[0].cambiado, 'N');
    EXPECT_EQ(a.central[1].cambiado, 'S');
    EXPECT_EQ(a.barras[0].cada, 150);
    EXPECT_TRUE(avisos.empty());
}

TEST_F(GruposQueAfectan, DosGruposEnUnaAbscisaSeAvisan)
{
    // group 1 reaches the package from 5 m too: it is taken, and reported once
    b1.longIzq = 1.4;
    tramo.corte = {{0, 5.0, 5.0, 0.5}, {1, 5.0, 5.0, 0.5}};
    agr_afectan_t a;
    agr_inicia_afectan(&a);
    ASSERT_EQ(afecta(&a), 1);
    EXPECT_TRUE(avisos.empty());
    ASSERT_EQ(afecta(&a), 1);
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0].rfind("Las agrupaciones (3.00, 0.00)-(3.00, 4.00) y (5.00, 0.00)-(5.00, 4.00) cortan", 0), 0u)
        << avisos[0];
    EXPECT_EQ(a.central.size(), 2u);
}

}  // namespace
