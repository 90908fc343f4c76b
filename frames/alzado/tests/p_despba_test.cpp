// Tests of the reinforcement object and its bar schedules: which bars go to
// which schedule, the stacking of the schedules by placement mode, the
// typified labels, the layouts by position and foundation flag, the steps
// that clear a bar, the axis dimensions and the moves.
#include "p_despba.h"
#include "p_dibuja.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "barra.h"
#include "cotaport.h"
#include "prueba_despiece.h"
#include "p_refere.h"
#include "prueba_dispositivo.h"
#include "prueba_rutas.h"
#include "rectng.h"
#include "vigconv.h"

namespace {

class DespieceAlzado : public PruebaDespiece {
protected:
    void TearDown() override
    {
        if (arm != nullptr) arm_Destruir(arm);
        arm = nullptr;
        PruebaDespiece::TearDown();
    }
    // A frame with a top bar over both spans with hooks, a bottom bar in
    // each span, a skin bar and a clip.
    void frame_completo()
    {
        anyade(BARRA_NEG, 0, {{0.1, 0., -0.35}, {0.1, 0., -0.05}, {7.9, 0., -0.05}, {7.9, 0., -0.35}});
        anyade(BARRA_POS, 0, {{0.1, 0., -0.25}, {0.1, 0., -0.55}, {3.9, 0., -0.55}, {3.9, 0., -0.25}});
        anyade(BARRA_POS, 0, {{0.1, 0., -0.55}, {3.9, 0., -0.55}}, 1, 1);
        anyade(BARRA_ALMA, vig_PIEL_NORMAL, {{0.2, 0.1, -0.3}, {7.8, 0.1, -0.3}}, 0, 0, 2);
        anyade(BARRA_ALMA, vig_PIEL_GRAMPO, {{1., -0.1, -0.3}, {1., 0.1, -0.3}});
    }
    static double arriba(const struct limites_t *l) { double a, b, c, d; rec_GetLimites(l, &a, &b, &c, &d); return d; }
    static double abajo(const struct limites_t *l) { double a, b, c, d; rec_GetLimites(l, &a, &b, &c, &d); return b; }
};

TEST_F(DespieceAlzado, BarsGoToTheScheduleOfTheirFaceAndDoNotOverlap)
{
    frame_completo();
    std::vector<std::string> cajas = prueba_informes([&] { crea(); });
    EXPECT_TRUE(cajas.empty()) << cajas.front();
    ASSERT_NE(arm, nullptr);
    EXPECT_EQ(desp_GetNumBarras(arm_GetDespiece(arm, ARM_POS_INFERIOR)), 2u);
    EXPECT_EQ(desp_GetNumBarras(arm_GetDespiece(arm, ARM_POS_ALMA)), 2u);
    EXPECT_EQ(desp_GetNumBarras(arm_GetDespiece(arm, ARM_POS_SUPERIOR)), 1u);
    for (int pos = 0; pos < 3; pos++) {
        despiece_t *d = arm_GetDespiece(arm, pos);
        for (uint32_t i = 0; i < desp_GetNumBarras(d); i++)
            for (uint32_t j = i + 1; j < desp_GetNumBarras(d); j++)
                EXPECT_FALSE(ba_SeSolapan(desp_GetBarra(d, i), desp_GetBarra(d, j))) << pos << " " << i << " " << j;
    }
    std::vector<barra_dib_t *> del_tramo;
    arm_BarrasTramo(arm, 1, del_tramo);
    EXPECT_EQ(del_tramo.size(), 3u);   // the top bar, the second bottom bar and the skin bar
}

TEST_F(DespieceAlzado, SchedulesStackByPlacementMode)
{
    frame_completo();
    const double ya = -0.02, yr = 0.01;
    // modo_despiece 0: all above, bottom-face schedule first; 1: all below,
    // top-face schedule first; 2: the top-face schedule above, the rest below.
    struct Caso {
        int32_t modo;
        std::vector<int> arriba, abajo;   // from the band outwards
    } casos[] = {{0, {0, 1, 2}, {}}, {1, {}, {2, 1, 0}}, {2, {2}, {1, 0}}};
    for (const Caso &c : casos) {
        opciones(50, 0, c.modo);
        crea(ya, yr);
        double y = yr;
        for (int pos : c.arriba) {
            const struct limites_t *l = desp_GetLimites(arm_GetDespiece(arm, pos), 0);
            EXPECT_NEAR(abajo(l), y, 1e-12) << c.modo << " " << pos;
            y = arriba(l) + opc.sep_armado;
        }
        y = ya;
        for (int pos : c.abajo) {
            const struct limites_t *l = desp_GetLimites(arm_GetDespiece(arm, pos), 0);
            EXPECT_NEAR(arriba(l), y, 1e-12) << c.modo << " " << pos;
            y = abajo(l) - opc.sep_armado;
        }
    }
}

TEST_F(DespieceAlzado, TypifiedEntryLabelsItsSpansAndUnmatchedBarsAreStillDrawn)
{
    // A bottom bar over both spans; span 1 is of another kind, so the entry
    // (one bar of 16) matches span 0 only and the bar is still drawn.
    // (a bar holds a span whose outer axis it reaches within 2 cm)
    anyade(BARRA_POS, 0, {{0.01, 0., -0.55}, {7.99, 0., -0.55}});
    p->tramo[1].tipoVigaEx = 1;
    posicion_tipificada uno = {0, const_cast<char *>("T-1"), {1, 0, 0}, {0.016, 0., 0.}};
    posicion_tipificada nada = {1, const_cast<char *>("T-0"), {0, 0, 0}, {0., 0., 0.}};
    opc.armadura_tipificada_en_positivos = 1;
    array_t *lista = arr_Crear(0, elem_PUNTERO, 0);
    arr_AnyadirPuntero(lista, &uno);
    arr_AnyadirPuntero(lista, &nada);
    array_t *propia = opc.lista_armado_tipo;
    opc.lista_armado_tipo = lista;
    crea();
    referencias_t *r = arm_GetReferencias(arm);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(ref_GetNumItems(r), 2u);   // span 0 by the bar, span 1 by the entry whose counts are all 0
    EXPECT_STREQ(ref_GetTexto(r, 0, 0), "T-1");
    EXPECT_NEAR(ref_GetX(r, 0), 2. / 50., 1e-12);
    EXPECT_STREQ(ref_GetTexto(r, 1, 0), "T-0");
    EXPECT_NEAR(ref_GetX(r, 1), 6. / 50., 1e-12);
    EXPECT_EQ(desp_GetNumBarras(arm_GetDespiece(arm, ARM_POS_INFERIOR)), 1u);
    // everything above the band (mode 1): the labels first, then the bottom-face schedule
    const struct limites_t *lr = ref_GetLimites(r);
    EXPECT_NEAR(abajo(lr), 1., 1e-12);
    EXPECT_NEAR(abajo(desp_GetLimites(arm_GetDespiece(arm, ARM_POS_INFERIOR), 0)), arriba(lr) + opc.sep_armado, 1e-12);
    arm_Destruir(arm);
    arm = nullptr;
    opc.lista_armado_tipo = propia;
    arr_DestruirPunteros(lista, NULL);
}

TEST_F(DespieceAlzado, WithoutTypifiedReinforcementThereAreNoLabels)
{
    frame_completo();
    crea();
    EXPECT_EQ(arm_GetReferencias(arm), nullptr);
}

TEST_F(DespieceAlzado, LayoutByPositionAndFoundationFlag)
{
    struct Caso {
        int32_t pos;
        BOOL cim, por_tipos, invertido, arriba;
        int16_t lado;
    } casos[] = {
        {0, FALSO, FALSO, CIERTO, FALSO, 1}, {0, CIERTO, CIERTO, FALSO, CIERTO, 1},
        {1, FALSO, FALSO, FALSO, FALSO, 1},  {1, CIERTO, FALSO, FALSO, FALSO, 1},
        {2, FALSO, CIERTO, FALSO, FALSO, 0}, {2, CIERTO, FALSO, CIERTO, CIERTO, 0},
    };
    for (const Caso &c : casos) {
        BOOL t, i, a;
        int16_t l;
        ASSERT_TRUE(desp_Disposicion(c.pos, c.cim, &t, &i, &a, &l));
        EXPECT_EQ(t, c.por_tipos) << c.pos << c.cim;
        EXPECT_EQ(i, c.invertido) << c.pos << c.cim;
        EXPECT_EQ(a, c.arriba) << c.pos << c.cim;
        EXPECT_EQ(l, c.lado) << c.pos << c.cim;
    }
    std::vector<std::string> cajas = prueba_informes([] {
        BOOL t, i, a;
        int16_t l;
        EXPECT_FALSE(desp_Disposicion(3, FALSO, &t, &i, &a, &l));
    });
    EXPECT_EQ(cajas.size(), 1u);
}

TEST_F(DespieceAlzado, FoundationTopScheduleWithBottomAndFoundationBarsSortsWithoutReport)
{
    // In a foundation frame the bottom bars go to position 2, and so does a
    // foundation-beam bar near the top face: one schedule of two kinds.
    p->esCimentacion = CIERTO;
    anyade(BARRA_POS, 0, {{0.1, 0., -0.05}, {3.9, 0., -0.05}});
    anyade(BARRA_VIGAS_CIM, 0, {{0.2, 0., -0.04}, {3.8, 0., -0.04}});
    anyade(BARRA_POS, 0, {{0.3, 0., -0.06}, {2.0, 0., -0.06}});
    std::vector<std::string> cajas = prueba_informes([&] { crea(); });
    EXPECT_TRUE(cajas.empty()) << cajas.front();
    const despiece_t *d = arm_GetDespiece(arm, ARM_POS_SUPERIOR);
    ASSERT_EQ(desp_GetNumBarras(d), 3u);
    // reversed order: the foundation-beam bar ranks after the bottom bars
    EXPECT_EQ(barras_de(d)[0]->tipo, BARRA_VIGAS_CIM);
}

TEST_F(DespieceAlzado, EqualBarsMoveApartInWholeSteps)
{
    anyade(BARRA_POS, 0, {{0.1, 0., -0.55}, {3.9, 0., -0.55}});
    anyade(BARRA_POS, 0, {{0.1, 0., -0.55}, {3.9, 0., -0.55}});
    crea();
    despiece_t *d = arm_GetDespiece(arm, ARM_POS_INFERIOR);
    ASSERT_EQ(desp_GetNumBarras(d), 2u);
    const double salto = ba_GetDesplVertical(desp_GetBarra(d, 0)) - ba_GetDesplVertical(desp_GetBarra(d, 1));
    const double pasos = salto / opc.separacion_arm;
    EXPECT_GE(pasos, 1. - 1e-9);   // downward: the later bar below
    EXPECT_NEAR(pasos, std::round(pasos), 1e-9);
    EXPECT_FALSE(ba_SeSolapan(desp_GetBarra(d, 0), desp_GetBarra(d, 1)));
}

TEST_F(DespieceAlzado, MovingBySomethingMovesEverythingAndByZeroNothing)
{
    frame_completo();
    crea();
    despiece_t *d = arm_GetDespiece(arm, ARM_POS_INFERIOR);
    struct limites_t *antes = rec_Copia(desp_GetLimites(d, 1));
    const double dv = ba_GetDesplVertical(desp_GetBarra(d, 0));
    desp_Desplaza(d, 0.);
    EXPECT_TRUE(rec_Iguales(antes, desp_GetLimites(d, 1)));
    EXPECT_EQ(ba_GetDesplVertical(desp_GetBarra(d, 0)), dv);
    const double zona_arriba = arriba(desp_GetLimites(d, 0));
    desp_Desplaza(d, 0.25);
    EXPECT_NEAR(arriba(desp_GetLimites(d, 0)), zona_arriba + 0.25, 1e-12);
    EXPECT_NEAR(ba_GetDesplVertical(desp_GetBarra(d, 0)), dv + 0.25, 1e-12);
    rec_Libera(antes);
}

TEST_F(DespieceAlzado, AxisDimensionThatRoundsToNothingIsKeptOnlyWhileEditing)
{
    // 4 mm from the left axis: 0 cm in the dimension unit.
    anyade(BARRA_NEG, 0, {{0.004, 0., -0.05}, {3.0, 0., -0.05}});
    for (int16_t editando : {0, 1}) {
        opciones(1, editando);
        crea();
        const despiece_t *d = arm_GetDespiece(arm, ARM_POS_SUPERIOR);
        EXPECT_EQ(desp_GetCotas(d).size(), editando ? 2u : 1u) << editando;
        EXPECT_EQ(ba_GetIndCotaEje(desp_GetBarra(d, 0)), editando ? 1 : 0) << editando;
    }
}

TEST_F(DespieceAlzado, DimensionWithCoincidentEndsIsDrawnATenthOfAMillimetreLong)
{
    // A top bar starting on the middle axis: the dimension to it has no length.
    anyade(BARRA_NEG, 0, {{0., 0., -0.05}, {3.0, 0., -0.05}}, 1);
    opciones(1, 1);
    crea();
    const despiece_t *d = arm_GetDespiece(arm, ARM_POS_SUPERIOR);
    const uint16_t ind = ba_GetIndCotaEje(desp_GetBarra(d, 0));
    ASSERT_NE(ind, 0);
    double x1, y1, x2, y2;
    cota_GetPuntos(desp_GetCotas(d)[ind], &x1, &y1, &x2, &y2);
    EXPECT_NEAR(x2 - x1, 0.0001, 1e-12);
    EXPECT_NEAR(y2, y1, 1e-12);
    EXPECT_NEAR(x1, 4., 1e-12);
}

TEST_F(DespieceAlzado, TopBarAcrossAnAxisGetsBothDimensionsTheShorterFirst)
{
    anyade(BARRA_NEG, 0, {{3.0, 0., -0.05}, {5.5, 0., -0.05}});
    opciones(1, 1);
    crea();
    const despiece_t *d = arm_GetDespiece(arm, ARM_POS_SUPERIOR);
    const barra_dib_t *b = desp_GetBarra(d, 0);
    ASSERT_NE(ba_GetIndCotaEje(b), 0);
    ASSERT_NE(ba_GetIndCotaEje2(b), 0);
    const cota_portico_t *c1 = desp_GetCotas(d)[ba_GetIndCotaEje(b)];
    const cota_portico_t *c2 = desp_GetCotas(d)[ba_GetIndCotaEje2(b)];
    auto largo = [](const cota_portico_t *c) {
        double x1, y1, x2, y2;
        cota_GetPuntos(c, &x1, &y1, &x2, &y2);
        return x2 - x1;
    };
    EXPECT_NEAR(largo(c1), 1.0, 1e-9);   // from the bar's start to the axis
    EXPECT_NEAR(largo(c2), 1.5, 1e-9);   // from the axis to the bar's end
    // neither dimension meets the bar
    for (const cota_portico_t *c : {c1, c2}) {
        const struct limites_t *lb = ba_GetLimites(const_cast<barra_dib_t *>(b), 0);
        EXPECT_FALSE(rec_SeSolapan(lb, cota_GetLimites(c)) &&
                     Plg2D_SeCortan(Zona2D_GetPoligono(desp_GetZona(d), (uint32_t)cota_GetIndTexto(c)),
                                    Zona2D_GetPoligono(desp_GetZona(d), b->textos[txt_NUM_BARRAS]->indice)));
    }
}

TEST_F(DespieceAlzado, DimensionWithoutHeightEndsTheLayout)
{
    // A dimension style of no text height gives dimensions whose limits
    // have no height: stepping by a share of that height moved nothing, and
    // the layout never ended.  Its two text boxes are reported, nothing else.
    anyade(BARRA_NEG, 0, {{3.0, 0., -0.05}, {5.5, 0., -0.05}});
    opciones(1, 1);
    opc.texto_s5 = {0., 0.};
    std::vector<std::string> cajas = prueba_informes([&] { crea(); });
    EXPECT_EQ(cajas.size(), 2u);
    for (const std::string &c : cajas) EXPECT_NE(c.find("alto > 0.0 && largo > 0.0"), std::string::npos) << c;
    const despiece_t *d = arm_GetDespiece(arm, ARM_POS_SUPERIOR);
    const barra_dib_t *b = desp_GetBarra(d, 0);
    ASSERT_NE(ba_GetIndCotaEje(b), 0);
    ASSERT_NE(ba_GetIndCotaEje2(b), 0);
    EXPECT_EQ(rec_Alto(cota_GetLimites(desp_GetCotas(d)[ba_GetIndCotaEje(b)])), 0.);
}

TEST_F(DespieceAlzado, RemovingABarTakesItOutOfScheduleAndFrame)
{
    frame_completo();
    crea();
    despiece_t *d = arm_GetDespiece(arm, ARM_POS_INFERIOR);
    const uint32_t id = ba_GetId(desp_GetBarra(d, 0));
    p->tramo[0].calculado = CIERTO;
    EXPECT_TRUE(desp_BorraBarra(d, id));
    EXPECT_EQ(desp_GetNumBarras(d), 1u);
    EXPECT_EQ(arr_GetNumElementos(p->barras), 4u);
    std::vector<std::string> cajas = prueba_informes([&] { EXPECT_FALSE(desp_BorraBarra(d, id)); });
    EXPECT_EQ(cajas.size(), 1u);
}

}  // namespace

namespace {

std::string lee_fichero(const std::filesystem::path &ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

TEST_F(DespieceAlzado, TwoSpanFrameDrawsToTheRecordedPlot)
{
    frame_completo();
    opciones(50, 0, 1);   // everything below the elevation
    DispositivoPrueba disp;
    vplan_salida_t *s = disp.abre(SALIDA_PANTALLA);
    disp.olvida();
    array_t *errores = arr_Crear(0, elem_CADENA, 0);
    port_dibuja_portico(nullptr, p, &opc, 1, 1, errores);
    const std::string obtenido = disp.todas();
    vplan_cierra_salida(s);
    EXPECT_EQ(arr_GetNumElementos(errores), 0u);
    arr_Destruir(errores);

    // By hand: the top bar is 0.30 + 7.80 + 0.30 = 8.40 m long (8.40 / 50 in
    // drawing units), its middle segment's text is 780 (cm), and its copy in
    // the schedule runs 7.8 / 50 long, drawn at its place in the schedule.
    crea(-0.02, 0.);
    const despiece_t *sup = arm_GetDespiece(arm, ARM_POS_SUPERIOR);
    barra_dib_t *neg = desp_GetBarra(sup, 0);
    EXPECT_NEAR(neg->longitud, 8.40 / 50., 1e-12);
    char *tramo = ba_GetTextoLongitudSegmento(neg, 1);
    EXPECT_STREQ(tramo, "780");
    cad_libera(tramo);
    double x1, y1, x2, y2;
    arr_GetPunto2D(ba_GetPoligonal(neg, CIERTO), 1, &x1, &y1);
    arr_GetPunto2D(ba_GetPoligonal(neg, CIERTO), 2, &x2, &y2);
    EXPECT_NEAR(x2 - x1, 7.8 / 50., 1e-12);
    EXPECT_NE(obtenido.find("texto '1d16'"), std::string::npos);

    const std::filesystem::path datos = std::filesystem::path(prueba_rutas::fuentes()) / "frames/alzado/tests/datos";
    const std::string esperado = lee_fichero(datos / "despiece_portico.txt");
    if (obtenido != esperado) {
        std::ofstream("despiece_portico.txt.obtenido", std::ios::binary) << obtenido;
        ADD_FAILURE() << "the drawing differs from despiece_portico.txt; what came out is in "
                         "despiece_portico.txt.obtenido";
    }
}

TEST_F(DespieceAlzado, APlanDrawingListsTheFramesWarningsAndTheEditorDoesNot)
{
    frame_completo();
    ((struct barra *)arr_GetPuntero(p->barras, 0))->sin_ajuste = CIERTO;   // its hook did not fit
    for (int16_t editando : {0, 1}) {
        opciones(editando ? 1 : 50, editando);
        DispositivoPrueba disp;
        vplan_salida_t *s = disp.abre(SALIDA_PANTALLA);
        disp.olvida();
        array_t *errores = arr_Crear(0, elem_CADENA, 0);
        port_dibuja_portico(nullptr, p, &opc, 2, 3, errores);
        EXPECT_NE(disp.todas(), "") << editando;
        vplan_cierra_salida(s);
        if (editando) {
            EXPECT_EQ(arr_GetNumElementos(errores), 0u);
        } else {
            // Heading, the bar's line and an empty line.
            EXPECT_EQ(arr_GetNumElementos(errores), 3u);
            if (arr_GetNumElementos(errores) >= 3) {
                EXPECT_STREQ(arr_GetCADENA(errores, 2), "");
            }
        }
        arr_Destruir(errores);
    }
}

}  // namespace
