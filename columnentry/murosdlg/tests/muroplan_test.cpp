// Tests of the basement wall drawings' record, cut line, sections and bar
// schedule, on a three-floor wall of 3 m floors on a 6 m length.
#include "muroplan.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

#include "prueba_alzado_muros.h"
#include "prueba_dispositivo.h"

namespace {

class Muroplan : public MaterialesAlzado {
protected:
    void TearDown() override
    {
        if (d != nullptr) muroplan_libera_datos(&d);
        if (lista != nullptr) murofrnt_libera(lista);
        MaterialesAlzado::TearDown();
    }
    void prepara(const PruebaOpcionesMuro &o = PruebaOpcionesMuro{}, double ybase = 0.,
                 std::pair<double, double> hueco = {0, 0})
    {
        lista = prueba_muro_tres_plantas(ybase, hueco);
        ASSERT_NE(lista, nullptr);
        d = prueba_datos_muro(lista, capas, o);
        ASSERT_NE(d->secciones, nullptr);
    }
    const posicion_muro *marca(uint32_t i) const
    {
        return static_cast<const posicion_muro *>(arr_GetPuntero(d->posiciones, i));
    }
    double y_contenedor(uint32_t punto) const
    {
        const contenedor *k = static_cast<const contenedor *>(arr_GetPuntero(lista->contenedores, 0));
        const contorno_contenedor *c = static_cast<const contorno_contenedor *>(arr_GetPuntero(k->contornos, 0));
        double x, y;
        arr_GetPunto2D(c->puntos, punto, &x, &y);
        return y;
    }
    lista_murofrnt *lista = nullptr;
    datos_muros *d = nullptr;
    PruebaCapasMuro capas;
};

TEST(MuroplanPlantas, TheCutRangeReachesOneFloorBeyondWhereTheWallGoesOn)
{
    struct {
        uint16_t primera, ultima, ini, fin;
        uint16_t ini_esperado, fin_esperado, ini_corte, fin_corte;
    } casos[] = {
        {1, 5, 2, 3, 2, 3, 1, 4},   // middle floors
        {1, 5, 0, 9, 1, 5, 1, 5},   // the whole wall, clamped
        {1, 5, 1, 3, 1, 3, 1, 4},   // from the base
        {1, 5, 4, 5, 4, 5, 3, 5},   // up to the top
    };
    for (const auto &c : casos) {
        uint16_t ini = c.ini, fin = c.fin, ic = 0, fc = 0;
        muroplan_plantas_corte(c.primera, c.ultima, &ini, &fin, &ic, &fc);
        EXPECT_EQ(ini, c.ini_esperado) << c.ini << ".." << c.fin;
        EXPECT_EQ(fin, c.fin_esperado) << c.ini << ".." << c.fin;
        EXPECT_EQ(ic, c.ini_corte) << c.ini << ".." << c.fin;
        EXPECT_EQ(fc, c.fin_corte) << c.ini << ".." << c.fin;
    }
}

TEST(MuroplanRecorte, EdgesAreClippedToTheWindowAndThoseOnASideSkipped)
{
    const limites_t w = {0, 0, 10, 5, 1};
    struct {
        double x1, y1, x2, y2;
        bool dibujado;
        double rx1, ry1, rx2, ry2;
    } casos[] = {
        {1, 1, 9, 4, true, 1, 1, 9, 4},      // inside: whole
        {0, 1, 0, 4, false, 0, 0, 0, 0},     // on the left side
        {2, 5, 8, 5, false, 0, 0, 0, 0},     // on the top side
        {-5, 2, 5, 2, true, 0, 2, 5, 2},     // one end outside
        {-5, 2, 15, 2, true, 0, 2, 10, 2},   // both ends outside
        {-5, 6, 15, 6, false, 0, 0, 0, 0},   // above the window
    };
    for (const auto &c : casos) {
        double x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
        const BOOL r = muroplan_recorta_segmento(&x1, &y1, &x2, &y2, &w);
        EXPECT_EQ(r != FALSO, c.dibujado) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
        if (c.dibujado) {
            EXPECT_DOUBLE_EQ(x1, c.rx1);
            EXPECT_DOUBLE_EQ(y1, c.ry1);
            EXPECT_DOUBLE_EQ(x2, c.rx2);
            EXPECT_DOUBLE_EQ(y2, c.ry2);
        }
    }
}

TEST_F(Muroplan, TheCutGoesThroughTheMiddleOfTheWidestPartFreeOfOpenings)
{
    struct {
        std::pair<double, double> hueco;
        double x;
    } casos[] = {
        {{0, 0}, 3.0},         // no opening: the middle of the pieces
        {{2, 3}, 4.5},         // free parts 0..2 and 3..6: the wider
        {{2.5, 3.5}, 1.25},    // equal parts: the left one
    };
    for (const auto &c : casos) {
        lista_murofrnt *l = prueba_muro_tres_plantas(0., c.hueco);
        ASSERT_NE(l, nullptr);
        datos_muros *r = muroplan_crea_datos();
        EXPECT_NEAR(muroplan_x_corte(l, 1, r, 1, 3, 1, 3), c.x, 1e-9) << c.hueco.first;
        muroplan_libera_datos(&r);
        EXPECT_EQ(r, nullptr);
        murofrnt_libera(l);
    }
}

TEST_F(Muroplan, EachFloorGivesASectionAndAnOpeningOnTheCutGivesTwo)
{
    prepara(PruebaOpcionesMuro{}, 0., {2, 3});
    ASSERT_EQ(arr_GetNumElementos(d->secciones), 3u);
    const double esperado[3][2] = {{0, 3}, {3, 6}, {6, 9}};
    for (uint32_t i = 0; i < 3; i++) {
        const muroplan_seccion *s = static_cast<const muroplan_seccion *>(arr_GetPuntero(d->secciones, i));
        EXPECT_NEAR(s->y1, esperado[i][0], 1e-9);
        EXPECT_NEAR(s->y2, esperado[i][1], 1e-9);
        EXPECT_EQ(s->muroFrnt->planta, i + 1);
    }
    // the cut through the opening of floor 2
    d->x_corte = 2.5;
    array_t *s = muroplan_secciones(lista, 1, d);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(arr_GetNumElementos(s), 4u);
    const double con_hueco[4][2] = {{0, 3}, {3, 4}, {5, 6}, {6, 9}};
    for (uint32_t i = 0; i < 4; i++) {
        const muroplan_seccion *c = static_cast<const muroplan_seccion *>(arr_GetPuntero(s, i));
        EXPECT_NEAR(c->y1, con_hueco[i][0], 1e-9) << i;
        EXPECT_NEAR(c->y2, con_hueco[i][1], 1e-9) << i;
    }
    arr_DestruirPunteros(s, [](void *p) { mem_free(p); });
}

TEST_F(Muroplan, ACutTouchingAContourVertexIsReportedAndGivesNoSections)
{
    // floor 1 a pentagon whose point (6, 1.5) touches the cut line x = 6
    std::vector<prueba_mur::muro> piezas = {
        prueba_pieza(1, {{{0, 0}, {4, 0}, {6, 1.5}, {4, 3}, {0, 3}}}),
        prueba_pieza(2, {prueba_rectangulo(0, 3, 7, 6)}),
        prueba_pieza(3, {prueba_rectangulo(0, 6, 7, 9)}),
    };
    lista = prueba_muro_tres_plantas(0., {0, 0}, piezas);
    ASSERT_NE(lista, nullptr);
    d = muroplan_crea_datos();
    d->planta_ini_muro = d->planta_inicio = 1;
    d->planta_fin_muro = d->planta_fin = 3;
    d->referencia = "M1";
    d->x_corte = 6.;
    array_t *s = reinterpret_cast<array_t *>(1);
    const std::vector<std::string> cajas = prueba_informes([&] { s = muroplan_secciones(lista, 1, d); });
    EXPECT_EQ(s, nullptr);
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("M1"), std::string::npos) << cajas[0];
    // and its section sheet is left out, with nothing more to report
    DispositivoPrueba dispositivo;
    vplan_salida_t *salida = dispositivo.abre(SALIDA_PANTALLA);
    dispositivo.olvida();
    d->mostrar_contorno = d->mostrar_armados = 1;
    EXPECT_TRUE(prueba_informes([&] { muroplan_dibuja_alzado_secciones(salida, lista, 1, d, 50.); }).empty());
    EXPECT_EQ(dispositivo.todas(), "");
    vplan_cierra_salida(salida);
}

TEST_F(Muroplan, TheContainerBottomMovesToTheFoundationOnlyWhenDrawnFromTheBase)
{
    struct {
        double ybase;
        uint16_t planta_inicio;
        double y;
    } casos[] = {
        {0., 1, -0.5},     // moved to the piece bottom less the depth
        {-0.5, 1, -0.5},   // already there
        {0., 2, 0.},       // the drawing starts above the base
    };
    for (const auto &c : casos) {
        PruebaOpcionesMuro o;
        o.planta_inicio = c.planta_inicio;
        prepara(o, c.ybase);
        EXPECT_NEAR(y_contenedor(0), c.y, 1e-12) << c.ybase << " " << c.planta_inicio;
        EXPECT_NEAR(y_contenedor(1), c.y, 1e-12) << c.ybase << " " << c.planta_inicio;
        EXPECT_NEAR(y_contenedor(2), 9., 1e-12);
        muroplan_libera_datos(&d);
        murofrnt_libera(lista);
        lista = nullptr;
    }
}

TEST_F(Muroplan, BarCountsOverALength)
{
    EXPECT_EQ(muroplan_numero_barras(D12, 0, 1.00, 0.20), 5);   // (1 - 0.012) / 0.2 = 4.94
    EXPECT_EQ(muroplan_numero_barras(D12, 0, 1.00, 2.00), 2);   // never fewer than two
    EXPECT_EQ(muroplan_numero_barras(D12, 0, 1.012, 0.20), 5);  // exactly 5 spacings
}

// The whole wall, the same bars on every floor, one concrete: every bar
// equal in kind, length and hooks shares a mark, numbered in first-seen order.
TEST_F(Muroplan, EqualBarsOfTheWallShareAMarkNumberedInOrder)
{
    prepara();
    const double L = 6.0002;   // the floor window: the container widened by 0.0001
    struct {
        int16_t diametro;
        double longitud, patilla1, patilla2;
        uint16_t cantidad, horizontal;
    } esperado[] = {
        {D12, 1.16, 0.15, 0.15, 24, 0},          // 1 footing across: 0.5 + 0.3 + 0.4 - 2 x 0.02
        {D16, L - 0.04, 0, 0, 4, 1},             // 2 footing along
        {D12, 0.48 + 0.5 - 0.02, 0.2, 0, 60, 0}, // 3 starters, both faces: lap + depth - bottom cover
        {D16, L - 0.06, 0, 0, 4, 1},             // 4 crown: the least bar of 1.5 cm2
        {D10, L - 0.06, 0, 0, 72, 1},            // 5 horizontal: 12 a face and floor
        {D12, 3.48, 0, 0, 120, 0},               // 6 vertical of floors 1 and 2: 3 + 0.48 lap
        {D8, 0.3 - 0.06 + 0.08, 0, 0, 3 * 10 * 6, 0},   // 7 ties: 10 along x 6 up, three floors
        {D12, 2.96, 0.24, 0, 60, 0},             // 8 vertical of the top floor: 3 - 0.04, hook across
    };
    ASSERT_EQ(arr_GetNumElementos(d->posiciones), std::size(esperado));
    for (uint32_t i = 0; i < std::size(esperado); i++) {
        const posicion_muro *p = marca(i);
        EXPECT_EQ(p->numero, i + 1);
        EXPECT_EQ(p->diametro, esperado[i].diametro) << "mark " << i + 1;
        EXPECT_NEAR(p->longitud, esperado[i].longitud, 1e-9) << "mark " << i + 1;
        EXPECT_NEAR(p->patilla1, esperado[i].patilla1, 1e-9) << "mark " << i + 1;
        EXPECT_NEAR(p->patilla2, esperado[i].patilla2, 1e-9) << "mark " << i + 1;
        EXPECT_EQ(p->cantidad, esperado[i].cantidad) << "mark " << i + 1;
        EXPECT_EQ(p->horizontal, esperado[i].horizontal) << "mark " << i + 1;
    }
    uint16_t n = 0;
    EXPECT_TRUE(muroplan_busca_posicion(d->posiciones, D12, 0, 3.48 + 0.00004, &n, 0, 0, 0));
    EXPECT_EQ(n, 6);
    EXPECT_FALSE(muroplan_busca_posicion(d->posiciones, D12, 0, 3.48, &n, 0, 0, 1));
}

TEST_F(Muroplan, AnotherConcreteAboveGivesTheLowerFloorItsOwnMark)
{
    PruebaOpcionesMuro o;
    o.plantas[2].hormigon = 1;   // laps 50 d on the top floor
    prepara(o);
    uint16_t n1 = 0, n2 = 0;
    EXPECT_TRUE(muroplan_busca_posicion(d->posiciones, D12, 0, 3.48, &n1, 0, 0, 0));   // floor 1
    EXPECT_TRUE(muroplan_busca_posicion(d->posiciones, D12, 0, 3.60, &n2, 0, 0, 0));   // floor 2
    EXPECT_NE(n1, n2);
}

TEST_F(Muroplan, LapBarsAtAJunctionOnlyBeyondTheWidthTolerance)
{
    struct {
        double tolerancia;
        uint16_t forjado;   // slabs at the top of floor 1, top level 3.3
        bool solapes;
    } casos[] = {
        {DBL_MAX, 3, false},   // the initial tolerance with a gap: continuous
        {0.5, 3, false},       // 0.1 change <= 0.3 x 0.5
        {0.2, 3, true},        // 0.1 > 0.06
        {DBL_MAX, 0, true},    // no gap at all
    };
    for (const auto &c : casos) {
        PruebaOpcionesMuro o;
        o.tolerancia = c.tolerancia;
        o.plantas[0].forjado = c.forjado;
        o.plantas[0].forjado_inf = 3.;
        o.plantas[0].forjado_sup = 3.3;
        o.plantas[1].izq = o.plantas[1].der = 0.25;
        o.plantas[2].izq = o.plantas[2].der = 0.25;
        prepara(o);
        const BOOL izq = muroplan_barras_continuas(d, 0, CIERTO), der = muroplan_barras_continuas(d, 0, FALSO);
        EXPECT_EQ(izq == FALSO, c.solapes) << c.tolerancia << " " << c.forjado;
        EXPECT_EQ(der == FALSO, c.solapes) << c.tolerancia << " " << c.forjado;
        // lap bars of the junction: lap 0.48 twice, hooked across 0.15 + 0.25 - 0.06
        uint16_t n = 0;
        EXPECT_EQ(muroplan_busca_posicion(d->posiciones, D12, 0, 0.96, &n, 0.34, 0, 0) != FALSO, c.solapes)
            << c.tolerancia << " " << c.forjado;
        muroplan_libera_datos(&d);
        murofrnt_libera(lista);
        lista = nullptr;
    }
}

TEST_F(Muroplan, TheTopBarsHookAcrossOrPastTheOtherFaceBelowASlab)
{
    PruebaOpcionesMuro o;
    o.plantas[2].forjado = FORJADO_IZQUIERDA;   // a slab on the left face only, top at 9.3
    o.plantas[2].forjado_sup = 9.3;
    prepara(o);
    barra_muro der, izq;
    ASSERT_TRUE(muroplan_datos_barra(d, BARRA_MURO_VERT_DER, 2, 6.0002, &der));
    ASSERT_TRUE(muroplan_datos_barra(d, BARRA_MURO_VERT_IZQ, 2, 6.0002, &izq));
    EXPECT_NEAR(der.longitud, 3. - 0.04 + 0.3, 1e-9);
    EXPECT_NEAR(der.patilla1, 0.3 - 0.03 + 0.48, 1e-9);   // width less one cover plus the lap
    EXPECT_NEAR(izq.patilla1, 0.3 - 0.06, 1e-9);          // across between the covers
}

TEST_F(Muroplan, FootingBarsAlongTheWallAreSpacedOnlyWhenThereAreTwo)
{
    struct {
        uint16_t barras;
        double separacion;
    } casos[] = {{0, 0.}, {1, 0.}, {3, (0.3 + 0.9 - 0.04) / 2.}};
    for (const auto &c : casos) {
        PruebaOpcionesMuro o;
        o.barras_long = c.barras;
        prepara(o);
        barra_muro b;
        ASSERT_TRUE(muroplan_datos_barra(d, BARRA_MURO_ZAPATA_LONG, 0, 6., &b));
        EXPECT_EQ(b.cantidad, c.barras);
        EXPECT_NEAR(b.separacion, c.separacion, 1e-12) << c.barras;
        muroplan_libera_datos(&d);
        murofrnt_libera(lista);
        lista = nullptr;
    }
}

TEST_F(Muroplan, ASectionOrKindOutOfRangeIsRefusedAfterTheReport)
{
    prepara();
    barra_muro b;
    b.longitud = 7.;
    BOOL r = CIERTO;
    EXPECT_EQ(prueba_informes([&] { r = muroplan_datos_barra(d, BARRA_MURO_VERT_DER, 3, 6., &b); }).size(), 1u);
    EXPECT_FALSE(r);
    EXPECT_EQ(b.longitud, 0.);
    EXPECT_EQ(prueba_informes([&] { r = muroplan_datos_barra(d, NUM_TIPOS_BARRA_MURO, 0, 6., &b); }).size(), 1u);
    EXPECT_FALSE(r);
    // the lap bars of the top section have no floor above
    EXPECT_FALSE(prueba_informes([&] { r = muroplan_datos_barra(d, BARRA_MURO_SOLAPE_DER, 2, 6., &b); }).empty());
    EXPECT_FALSE(r);
}

}   // namespace
