// Tests of the reinforcement object's first share: the placement modes, the
// schedule positions with the foundation-bar test line, the per-span table
// (a span of no length included) and the typified bottom bars.
#include "p_armado.h"

#include <gtest/gtest.h>

#include <vector>

#include "datmater.h"
#include "portdef.h"
#include "prueba_informes.h"
#include "tramo.h"
#include "vigbarra.h"
#include "vigconv.h"
#include "velknomb.h"
#include "vigdatos.h"

namespace {

// Adds nothing to its base: the tests on it pass plain values or structures built on their own
// stack, so they share no bar or steel data.
class ArmadoAlzado : public PruebaCajas {};

TEST_F(ArmadoAlzado, PlacementModeFromTheOptions)
{
    EXPECT_EQ(arm_ModoColocacion(0), 1);   // everything above
    EXPECT_EQ(arm_ModoColocacion(1), 0);   // everything below
    EXPECT_EQ(arm_ModoColocacion(2), 2);
    // An option outside 0 to 2 falls back to the answer for option 0 and must leave exactly one
    // report.
    std::vector<std::string> cajas = prueba_informes([] { EXPECT_EQ(arm_ModoColocacion(7), 1); });
    EXPECT_EQ(cajas.size(), 1u);
}

TEST_F(ArmadoAlzado, SchedulePositionByKindAndFoundationFlag)
{
    struct Caso {
        int32_t tipo;
        BOOL cim;
        int16_t pos;
    };
    // The foundation flag swaps positions 0 and 2 for the bottom, top and mounting bars; web bars
    // stay at 1 either way.
    const std::vector<Caso> casos = {
        {BARRA_POS, FALSO, 0},     {BARRA_POS, CIERTO, 2},     {BARRA_NEG, FALSO, 2},
        {BARRA_NEG, CIERTO, 0},    {BARRA_MONTAJE, FALSO, 2},  {BARRA_MONTAJE, CIERTO, 0},
        {BARRA_ALMA, FALSO, 1},    {BARRA_ALMA, CIERTO, 1},
    };
    for (const Caso &c : casos) EXPECT_EQ(arm_PosicionBarra(c.tipo, c.cim), c.pos) << c.tipo << " " << c.cim;
}

TEST_F(ArmadoAlzado, FoundationBarTestLineRunsTenAndFifteenCentimetresBelowTheTop)
{
    // A span 4 long and 0.30 deep at both ends, scale divisor 1: the line
    // runs from (0, -0.10) to (4, -0.15).
    tablavigas_t e = {0., 0., 4., 0., 0.30, 0.30, 1., 0., 1., 0.};
    struct Caso {
        double px, py, qx, qy;
        int16_t pos;
        const char *que;
    };
    // Position 2 needs both ends strictly above the line. In the third case the second end is
    // clear of it (-0.05 against -0.1125 at x 1), but the first lies exactly on it at -0.10, so
    // the answer is 0.
    const std::vector<Caso> casos = {
        {0., -0.095, 4., -0.145, 2, "just above the line at both ends"},
        {0., -0.105, 4., -0.155, 0, "just below the line at both ends"},
        {0., -0.10, 1., -0.05, 0, "one end on the line"},
        {0., -0.05, 4., -0.20, 0, "crossing"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(arm_PosicionBarraCim(&e, 1, c.px, c.py, c.qx, c.qy), c.pos) << c.que;
    // Drawn at 1:50 the 15 cm are 0.003 units, smaller than a third of the depth.
    tablavigas_t d = {0., 0., 4., 0., 0.006, 0.006, 1., 0., 1., 0.};
    // The entry is already in drawing units, so only the fixed distances are divided: 0.10 / 50 =
    // 0.002 at the origin and 0.15 / 50 = 0.003 at the end.
    EXPECT_EQ(arm_PosicionBarraCim(&d, 50, 0., -0.0015, 4., -0.0025), 2);   // above 0.002 and 0.003
    EXPECT_EQ(arm_PosicionBarraCim(&d, 50, 0., -0.0025, 4., -0.0035), 0);
}

TEST_F(ArmadoAlzado, SpanTableEntryAndASpanOfNoLength)
{
    struct tramo t = {};
    t.despOrigen.dl = 0.5;
    t.despOrigen.dz = -1.0;
    t.despExtremo.dl = -0.5;
    t.despExtremo.dz = 1.0;
    t.datosTNormal.origen.alto = 0.60;
    t.datosTNormal.extremo.alto = 0.40;
    tablavigas_t e = {};
    // Node coordinates come in drawing units, offsets and depths in metres. With divisor 50, x0 is
    // 0 + 0.5 / 50 = 0.01 and x1 is 10 - 0.5 / 50 = 9.99.
    arm_EntradaTablaVigas(&t, 0., 0., 10., 0., 50, &e);
    EXPECT_DOUBLE_EQ(e.x0, 0.01);
    EXPECT_DOUBLE_EQ(e.y0, -0.02);
    EXPECT_DOUBLE_EQ(e.x1, 9.99);
    EXPECT_DOUBLE_EQ(e.y1, 0.02);
    EXPECT_DOUBLE_EQ(e.alto0, 0.012);
    EXPECT_DOUBLE_EQ(e.alto1, 0.008);
    EXPECT_NEAR(e.sin_sup, 0.04 / std::hypot(9.98, 0.04), 1e-12);
    // The bottom has its own slope because the depth varies: it runs from -0.02 - 0.012 = -0.032
    // to 0.02 - 0.008 = 0.012, a rise of 0.044 against 0.04 for the top.
    EXPECT_NEAR(e.sin_inf, 0.044 / std::hypot(9.98, 0.044), 1e-12);

    // Two nodes at one point and no offsets: horizontal, and no report.
    struct tramo z = {};
    z.datosTNormal.origen.alto = z.datosTNormal.extremo.alto = 0.5;
    // The entry still holds the sloping span's values, so the checks below also prove that they
    // are overwritten. Dividing by the zero length would give no usable sine or cosine.
    arm_EntradaTablaVigas(&z, 3., 3., 3., 3., 1, &e);
    EXPECT_EQ(e.cos_sup, 1.);
    EXPECT_EQ(e.sin_sup, 0.);
    EXPECT_EQ(e.cos_inf, 1.);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

// Bottom bars of 16 and 20 mm (diameter indexes 0 and 1 of steel 0).
class TipificadasAlzado : public PruebaCajas {
protected:
    diametro_t diams[2] = {};
    serie_diametros_t serie = {2, diams};
    acero_t acero = {};
    datmater_t antes = {};
    // Sized once and never resized, because the lists and the tests keep pointers to its elements.
    std::vector<struct barra> barras = std::vector<struct barra>(8);
    std::vector<struct posicion_tipificada> entradas;
    array_t *lista_entradas = arr_CrearPunteros();
    array_t *dibujar = arr_CrearPunteros();
    void SetUp() override
    {
        PruebaCajas::SetUp();
        diams[0].diametro_mm = 16.;
        diams[1].diametro_mm = 20.;
        // DatMater is global and is about to point at members of this fixture. The copy lets
        // TearDown put it back before those members are destroyed.
        antes = DatMater;
        DatMater.numAceros = 1;
        DatMater.acero = &acero;
        DatMater.serie = &serie;
        // All bars start out equal, running from 0 to 4 with diameter index 0, so a test sets only
        // what makes a bar differ.
        for (struct barra &b : barras) {
            b.tipo = BARRA_POS;
            b.numBarrasIguales = 1;
            b.xorg = 0.;
            b.xext = 4.;
        }
        // lista_entradas keeps the address of each entry, so the vector must not reallocate: a
        // test may add at most eight.
        entradas.reserve(8);
    }
    void TearDown() override
    {
        DatMater = antes;
        arr_DestruirPunteros(lista_entradas, NULL);
        arr_DestruirPunteros(dibujar, NULL);
        PruebaCajas::TearDown();
    }
    struct barra *barra(size_t i, uint16_t ind_diam, double xorg = 0.)
    {
        barras[i].barra.indDiam = ind_diam;
        barras[i].xorg = xorg;
        return &barras[i];
    }
    // Each pair is a bar count and a diameter in metres, so 0.016 stands for the 16 mm of index 0.
    // A group left out has count 0.
    void entrada(int32_t tipo, uint16_t n1, double d1, uint16_t n2 = 0, double d2 = 0., uint16_t n3 = 0,
                 double d3 = 0.)
    {
        entradas.push_back({tipo, NULL, {n1, n2, n3}, {d1, d2, d3}});
        arr_AnyadirPuntero(lista_entradas, &entradas.back());
    }
    static array_t *lista(std::vector<struct barra *> bs)
    {
        array_t *a = arr_CrearPunteros();
        for (struct barra *b : bs) arr_AnyadirPuntero(a, b);
        return a;
    }
    std::vector<const struct barra *> a_dibujar() const
    {
        std::vector<const struct barra *> r;
        for (uint32_t i = 0; i < arr_GetNumElementos(dibujar); i++)
            r.push_back(static_cast<const struct barra *>(arr_GetPuntero(dibujar, i)));
        return r;
    }
};

TEST_F(TipificadasAlzado, EntryWithNoGroupsLabelsAnySpanOfItsKind)
{
    entrada(2, 5, 0.016);   // another kind: never tried
    entrada(0, 0, 0.);
    array_t *vacia = lista({});
    // With every count at 0 the entry asks for no bars, so even an empty span matches it.
    EXPECT_EQ(arm_BuscaArmadoTipo(lista_entradas, 0, vacia, dibujar), &entradas[1]);
    EXPECT_EQ(arm_BuscaArmadoTipo(lista_entradas, 4, vacia, dibujar), nullptr);
    EXPECT_EQ(arr_GetNumElementos(dibujar), 0u);
    arr_DestruirPunteros(vacia, NULL);
}

TEST_F(TipificadasAlzado, GroupsCountEqualBarsAndLeaveTheRestToDraw)
{
    struct barra *a = barra(0, 0), *b = barra(1, 0, 0.03), *c = barra(2, 1), *d = barra(3, 0, 1.0);
    entrada(0, 3, 0.016);                   // three of 16: only two are equal
    entrada(0, 2, 0.016, 1, 0.020);         // two of 16 and one of 20
    // The unequal bar stands between the equal pair, so a count that looked only at neighbours
    // would miss the match. Bars a and b start 0.03 apart and still count as equal; with c they
    // use up the second entry, leaving d.
    array_t *tramo = lista({a, d, b, c});   // d is of 16 but ends elsewhere
    EXPECT_EQ(arm_BuscaArmadoTipo(lista_entradas, 0, tramo, dibujar), &entradas[1]);
    EXPECT_EQ(a_dibujar(), (std::vector<const struct barra *>{d}));
    arr_DestruirPunteros(tramo, NULL);

    // No entry fits: every bar is drawn, in list order.
    arr_DestruirPunteros(dibujar, NULL);
    // The search adds to the list it is given, so a fresh one keeps d out of the next check;
    // TearDown destroys this one.
    dibujar = arr_CrearPunteros();
    array_t *otro = lista({a, c});
    EXPECT_EQ(arm_BuscaArmadoTipo(lista_entradas, 0, otro, dibujar), nullptr);
    EXPECT_EQ(a_dibujar(), (std::vector<const struct barra *>{a, c}));
    arr_DestruirPunteros(otro, NULL);
}

TEST_F(TipificadasAlzado, BarOverTwoSpansMatchedInOneIsStillDrawnOnce)
{
    struct barra *larga = barra(0, 0), *igual = barra(1, 0);
    entrada(0, 2, 0.016);
    array_t *tramo0 = lista({larga});          // one bar of 16: no match
    array_t *tramo1 = lista({larga, igual});   // two equal bars: a match
    // With no match, larga goes into the list to draw. The match in the next span neither removes
    // it nor adds igual, and the repeated search of this span must not add larga again.
    EXPECT_EQ(arm_BuscaArmadoTipo(lista_entradas, 0, tramo0, dibujar), nullptr);
    EXPECT_EQ(arm_BuscaArmadoTipo(lista_entradas, 0, tramo1, dibujar), &entradas[0]);
    EXPECT_EQ(arm_BuscaArmadoTipo(lista_entradas, 0, tramo0, dibujar), nullptr);
    EXPECT_EQ(a_dibujar(), (std::vector<const struct barra *>{larga}));
    arr_DestruirPunteros(tramo0, NULL);
    arr_DestruirPunteros(tramo1, NULL);
}

TEST_F(TipificadasAlzado, EqualBarsNeedTheSameEndsSteelAndNoChange)
{
    // The starts may differ by up to about 5 cm: 0.049 passes and 0.051 below does not.
    struct barra *a = barra(0, 0), *b = barra(1, 0, 0.049);
    EXPECT_TRUE(arm_BarrasIguales(a, b));
    b->xorg = 0.051;
    EXPECT_FALSE(arm_BarrasIguales(a, b));
    // Each difference is undone before the next is set, so every check fails for one cause only.
    b->xorg = 0.;
    b->modificada = CIERTO;
    EXPECT_FALSE(arm_BarrasIguales(a, b));
    b->modificada = FALSO;
    b->ancl_der_calc = 0.1;
    EXPECT_FALSE(arm_BarrasIguales(a, b));
}

}   // namespace
