// Tests of the bar drawing object completed in its schedule: the composed
// texts (position widths, texts of any length), the axis-dimension queries,
// the drawing-only move and what a changed bar draws.
#include "p_barra.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include "barra.h"
#include "opcdib.h"
#include "prueba_despiece.h"
#include "prueba_dispositivo.h"
#include "rectng.h"
#include "vfont.h"

namespace {

class BarraCompleta : public PruebaDespiece {
protected:
    barra_dib_t *unica(int pos)
    {
        despiece_t *d = arm_GetDespiece(arm, pos);
        EXPECT_EQ(desp_GetNumBarras(d), 1u);
        return desp_GetNumBarras(d) > 0 ? desp_GetBarra(d, 0) : nullptr;
    }
};

TEST_F(BarraCompleta, PositionMarksTakeTheRoomOfThreeDigits)
{
    struct barra b = {};
    b.tipo = BARRA_NEG;
    b.numBarrasIguales = 2;
    opc.escribir_posicion = 1;
    double cinco = 0.;
    vfont_longitud_texto("5", opc.texto_s3.alto, opc.texto_s3.alto_08, 0, &cinco);
    struct Caso {
        uint16_t posicion;
        int anchos;   // widths of "5" added
    } casos[] = {{7, 2}, {42, 1}, {123, 0}};
    for (const Caso &c : casos) {
        b.barra.posicion = c.posicion;
        palabra_t *w = pal_Crear("", 0., 0., 11, 1., 1., FALSO, NULL);
        ba_ComponeTexto(w, txt_POSICION, &b, 2., nullptr, FALSO, &opc);
        double simple = 0.;
        vfont_longitud_texto(w->texto, opc.texto_s3.alto, opc.texto_s3.alto_08, 0, &simple);
        EXPECT_NEAR(w->longitud, simple + c.anchos * cinco, 1e-12) << c.posicion;
        EXPECT_NE(std::string(w->texto).find(std::to_string(c.posicion)), std::string::npos) << w->texto;
        pal_Destruir(w, NULL);
    }
}

TEST_F(BarraCompleta, TextsHaveNoBoundOnTheirLength)
{
    // A diameter named with 300 characters composes whole, with no report.
    std::string largo(300, 'x');
    diams[0].nombre = largo.data();
    struct barra b = {};
    b.tipo = BARRA_NEG;
    b.numBarrasIguales = 3;
    opc.escribir_posicion = 1;
    b.barra.posicion = 12;
    palabra_t *w = pal_Crear("", 0., 0., 11, 1., 1., FALSO, NULL);
    std::vector<std::string> cajas = prueba_informes([&] { ba_ComponeTexto(w, txt_POSICION, &b, 2., nullptr, FALSO, &opc); });
    EXPECT_TRUE(cajas.empty());
    EXPECT_GE(std::string(w->texto).size(), 303u);
    EXPECT_NE(std::string(w->texto).find(largo), std::string::npos);
    pal_Destruir(w, NULL);
    diams[0].nombre = nombre16;
}

TEST_F(BarraCompleta, BarLengthAndItsText)
{
    // A bottom bar with two hooks of 0.30 and 3.80 between: 4.40 long.
    anyade(BARRA_POS, 0, {{0.1, 0., -0.25}, {0.1, 0., -0.55}, {3.9, 0., -0.55}, {3.9, 0., -0.25}});
    opciones(1);
    crea();
    barra_dib_t *b = unica(ARM_POS_INFERIOR);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(ba_GetLongitudCm(b), 440);
    char esperado[64];
    opcdib_rotulo_longitud(esperado, sizeof esperado, 4.40, 1, 0);   // centimetres, no decimals
    EXPECT_STREQ(ba_GetTexto(b, txt_LONGITUD)->texto, esperado);
    EXPECT_STREQ(ba_GetTexto(b, txt_NUM_BARRAS)->texto, "1");
    EXPECT_STREQ(ba_GetTexto(b, txt_IND_DIAM)->texto, "d16");
    char *hook = ba_GetTextoLongitudSegmento(b, 0);
    EXPECT_STREQ(hook, "30");
    cad_libera(hook);
    // the hooks are dimensioned, the text segment is not
    ASSERT_EQ(b->inf_cota.size(), 3u);
    EXPECT_TRUE(b->inf_cota[0].acotar);
    EXPECT_FALSE(b->inf_cota[1].acotar);
    EXPECT_TRUE(b->inf_cota[2].acotar);
    EXPECT_FALSE(b->inf_cota[0].lado);   // both outside the U
    EXPECT_FALSE(b->inf_cota[2].lado);
}

TEST_F(BarraCompleta, SegmentDimensionsAndLineRectanglesByAccessor)
{
    // The hooked bar of three segments: its three dimension records, and
    // the line rectangle of each segment round its mid-point, as long as
    // the segment plus twice the gap and twice the gap across.
    anyade(BARRA_POS, 0, {{0.1, 0., -0.25}, {0.1, 0., -0.55}, {3.9, 0., -0.55}, {3.9, 0., -0.25}});
    opciones(1);
    crea();
    barra_dib_t *b = unica(ARM_POS_INFERIOR);
    ASSERT_NE(b, nullptr);
    uint32_t n = 99;
    const inf_cota_t *c = ba_GetInfCota(b, &n);
    ASSERT_EQ(n, 3u);
    ASSERT_EQ(c, b->inf_cota.data());
    EXPECT_TRUE(c[0].acotar);
    EXPECT_FALSE(c[1].acotar);
    const double gap = b->opc->dist_e[1];
    for (uint32_t i = 0; i < 3; i++) {
        Plg2D *r = ba_GetRectLinea(b, i);
        ASSERT_NE(r, nullptr) << i;
        double x1, y1, x2, y2, ox, oy, ex, ey;
        arr_GetPunto2D(b->poli_desp, i, &x1, &y1);
        arr_GetPunto2D(b->poli_desp, i + 1, &x2, &y2);
        rec_GetLimites(Plg2D_GetLimites(r), &ox, &oy, &ex, &ey);
        const double mx = (x1 + x2) / 2., my = (y1 + y2) / 2. + b->despl_vertical;
        EXPECT_NEAR((ox + ex) / 2., mx, 1e-9) << i;
        EXPECT_NEAR((oy + ey) / 2., my, 1e-9) << i;
        const double largo = std::hypot(x2 - x1, y2 - y1) + 2. * gap;
        EXPECT_NEAR(std::fmax(ex - ox, ey - oy), largo, 1e-9) << i;
        EXPECT_NEAR(std::fmin(ex - ox, ey - oy), 2. * gap, 1e-9) << i;
    }
}

TEST_F(BarraCompleta, DrawingOnlyMoveShiftsTheScheduleCopyOnly)
{
    anyade(BARRA_NEG, 0, {{0.1, 0., -0.05}, {3.9, 0., -0.05}});
    opciones(1);
    crea();
    barra_dib_t *b = unica(ARM_POS_SUPERIOR);
    ASSERT_NE(b, nullptr);
    const double dv = ba_GetDesplVertical(b);
    double x, y;
    arr_GetPunto2D(ba_GetPoligonal(b, CIERTO), 0, &x, &y);
    const double ytexto = ba_GetTexto(b, txt_NUM_BARRAS)->y;
    ba_Desplaza(b, 0., 0.5, CIERTO);
    EXPECT_NEAR(ba_GetDesplVertical(b), dv + 0.5, 1e-12);
    double x2, y2;
    arr_GetPunto2D(ba_GetPoligonal(b, CIERTO), 0, &x2, &y2);
    EXPECT_EQ(y2, y);   // the polyline stays in place
    EXPECT_NEAR(ba_GetTexto(b, txt_NUM_BARRAS)->y, ytexto + 0.5, 1e-12);
    EXPECT_DOUBLE_EQ(ba_GetBarraPort(b)->barra.punto[0].despl.dz, -0.05);
}

TEST_F(BarraCompleta, ChangedBarIsDrawnAsItsScheduleCopyOnly)
{
    anyade(BARRA_NEG, 0, {{0.1, 0., -0.05}, {3.9, 0., -0.05}});
    opciones(1);
    crea();
    barra_dib_t *b = unica(ARM_POS_SUPERIOR);
    ASSERT_NE(b, nullptr);
    DispositivoPrueba disp;
    vplan_salida_t *s = disp.abre(SALIDA_PANTALLA);
    auto lineas = [&] {
        int n = 0;
        for (const std::string &l : disp.llamadas) n += l.rfind("linea ", 0) == 0;
        return n;
    };
    disp.olvida();
    ba_Dibujar(b, FALSO, NULL, s);
    EXPECT_EQ(lineas(), 2);   // the elevation line and the schedule copy
    ba_MarcaModificada(b);
    disp.olvida();
    ba_Dibujar(b, FALSO, NULL, s);
    EXPECT_EQ(lineas(), 1);
    vplan_cierra_salida(s);
}

TEST_F(BarraCompleta, ClipRectangleKeepsTheElevationLineOrNothing)
{
    anyade(BARRA_NEG, 0, {{0.1, 0., -0.05}, {3.9, 0., -0.05}});
    opciones(1);
    crea(-1., 0.);
    barra_dib_t *b = unica(ARM_POS_SUPERIOR);
    ASSERT_NE(b, nullptr);
    DispositivoPrueba disp;
    vplan_salida_t *s = disp.abre(SALIDA_PANTALLA);
    struct limites_t *viga = rec_Crea(0., -0.1, 4., 0.);   // around the elevation line only
    struct limites_t *lejos = rec_Crea(50., 50., 60., 60.);
    disp.olvida();
    ba_Dibujar(b, FALSO, viga, s);
    EXPECT_NE(disp.todas().find("linea 0.1 -0.05 3.9 -0.05"), std::string::npos) << disp.todas();
    disp.olvida();
    ba_Dibujar(b, FALSO, lejos, s);
    EXPECT_EQ(disp.todas(), "");
    rec_Libera(viga);
    rec_Libera(lejos);
    vplan_cierra_salida(s);
}

TEST_F(BarraCompleta, AxisOnAVertexWinsOverOneInsideASegment)
{
    array_t *poli = arr_Crear(0, elem_PUNTO2D, 0);
    for (double x : {0., 1., 5.}) arr_AnyadirPunto2D(poli, x, 0.);
    uint16_t seg = 9;
    double l = 0., r = 0.;
    EXPECT_EQ(ba_DistanciaSegmento(poli, 1., &seg, &l, &r), 0.);
    EXPECT_EQ(seg, 0);
    EXPECT_NEAR(ba_DistanciaSegmento(poli, 2., &seg, &l, &r), 0.25, 1e-12);   // 1 of 4
    EXPECT_EQ(seg, 1);
    EXPECT_EQ(ba_DistanciaSegmento(poli, 6., &seg, &l, &r), DBL_MAX);
    arr_Destruir(poli);
}

TEST_F(BarraCompleta, AxisHalfAMetreRightOfABarOnAFaceIsMeasuredAlongIt)
{
    // A top bar 0.5 short of the middle axis, on the upper face: orienta 3,
    // the dimension from its right end along its direction.
    anyade(BARRA_NEG, 0, {{1.0, 0., -0.05}, {3.5, 0., -0.05}});
    opciones(1);
    crea();
    barra_dib_t *b = unica(ARM_POS_SUPERIOR);
    ASSERT_NE(b, nullptr);
    double izq, der;
    uint16_t seg, vert;
    int16_t lado;
    int32_t orienta;
    // only the middle axis, so that it is the nearest
    array_t *ejes = arr_Crear(0, elem_PUNTO2D, 0);
    arr_AnyadirPunto2D(ejes, 4., 0.);
    ba_GetCotaEje(b, ejes, &izq, &der, &seg, &vert, &lado, &orienta);
    EXPECT_EQ(orienta, 3);
    EXPECT_EQ(lado, p_DCHA);
    EXPECT_NEAR(der, 0.5, 1e-12);
    double x1, y1, x2, y2;
    int16_t origen;
    ASSERT_TRUE(ba_GetLineaCotaEje(b, seg, lado, 4., orienta, der, &x1, &y1, &x2, &y2, &origen));
    EXPECT_NEAR(x1, 3.5, 1e-12);
    EXPECT_NEAR(x2, 4.0, 1e-12);
    EXPECT_NEAR(y2, y1, 1e-12);
    // the same bar with its long segment free (orienta 1): horizontal, from
    // its right end, which the distance measures, to the axis
    ASSERT_TRUE(ba_GetLineaCotaEje(b, seg, p_DCHA, 4., 1, der, &x1, &y1, &x2, &y2, &origen));
    EXPECT_NEAR(x1, 3.5, 1e-12);
    EXPECT_NEAR(x2, 4.0, 1e-12);
    arr_Destruir(ejes);
}

TEST_F(BarraCompleta, VerticalLongSegmentGetsNoAxisDimension)
{
    // A web bar standing upright: its long segment has no horizontal
    // direction to measure along.
    anyade(BARRA_ALMA, vig_PIEL_NORMAL, {{1.0, 0.1, -0.5}, {1.0, 0.1, -0.1}}, 0, 0, 2);
    opciones(1);
    crea();
    barra_dib_t *b = unica(ARM_POS_ALMA);
    ASSERT_NE(b, nullptr);
    b->tipo_seg = 1;   // as if on a face
    double izq, der;
    uint16_t seg, vert;
    int16_t lado;
    int32_t orienta;
    array_t *ejes = arr_Crear(0, elem_PUNTO2D, 0);
    arr_AnyadirPunto2D(ejes, 4., 0.);
    std::vector<std::string> cajas =
        prueba_informes([&] { ba_GetCotaEje(b, ejes, &izq, &der, &seg, &vert, &lado, &orienta); });
    EXPECT_TRUE(cajas.empty());
    EXPECT_EQ(orienta, 0);
    EXPECT_EQ(lado, 3);
    arr_Destruir(ejes);
}

TEST_F(BarraCompleta, RegenerationBuildsEverythingAgainInPlace)
{
    anyade(BARRA_POS, 0, {{0.1, 0., -0.25}, {0.1, 0., -0.55}, {3.9, 0., -0.55}, {3.9, 0., -0.25}});
    opciones(1);
    crea();
    barra_dib_t *b = unica(ARM_POS_INFERIOR);
    ASSERT_NE(b, nullptr);
    Zona2D *zona = ba_GetZona(b);
    ba_Desplaza(b, 0., 0.7, CIERTO);
    const uint32_t antes = Zona2D_GetNumPoligonos(zona);
    // the frame bar grows by 0.5 at its end
    b->barra_port->barra.punto[2].despl.dl += 0.5;
    b->barra_port->barra.punto[3].despl.dl += 0.5;
    ba_Regenera(b);
    EXPECT_EQ(ba_GetDesplVertical(b), 0.);
    EXPECT_NEAR(b->longitud, 4.9, 1e-12);
    char esperado[64];
    opcdib_rotulo_longitud(esperado, sizeof esperado, 4.90, 1, 0);
    EXPECT_STREQ(ba_GetTexto(b, txt_LONGITUD)->texto, esperado);
    // as many rectangles in use as before: the old ones went
    uint32_t usados = 0;
    for (uint32_t i = 0; i < Zona2D_GetNumPoligonos(zona); i++) usados += Zona2D_GetPoligono(zona, i) != NULL;
    EXPECT_LE(usados, antes);
    double ox, oy, ex, ey;
    rec_GetLimites(ba_GetLimites(b, 0), &ox, &oy, &ex, &ey);
    EXPECT_GE(ex, 4.4 - 1e-9);   // the limits follow the longer bar
}

TEST_F(BarraCompleta, OptionChangeMakesTextsAppearAndGo)
{
    anyade(BARRA_NEG, 0, {{0.1, 0., -0.05}, {3.9, 0., -0.05}});
    opciones(1);
    crea();
    barra_dib_t *b = unica(ARM_POS_SUPERIOR);
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(ba_ActualizaTextos(b, -1));   // nothing changed
    ba_GetBarraPort(b)->barra.posicion = 4;
    opc.escribir_posicion = 1;
    EXPECT_TRUE(ba_ActualizaTextos(b, -1));
    EXPECT_STRNE(ba_GetTexto(b, txt_POSICION)->texto, "");
    EXPECT_STREQ(b->textos[txt_NUM_BARRAS]->texto, "");
    EXPECT_EQ(b->textos[txt_NUM_BARRAS]->indice, PAL_SIN_INDICE);
    EXPECT_NE(b->textos[txt_POSICION]->indice, PAL_SIN_INDICE);
}

TEST_F(BarraCompleta, ReplacingATextRedrawsWhatChanged)
{
    anyade(BARRA_NEG, 0, {{0.1, 0., -0.05}, {3.9, 0., -0.05}});
    opciones(1, 1);   // editing
    crea();
    barra_dib_t *b = unica(ARM_POS_SUPERIOR);
    ASSERT_NE(b, nullptr);
    DispositivoPrueba disp;
    vplan_salida_t *s = disp.abre(SALIDA_PANTALLA);
    // same length ("d16" for "d20"): the old text wiped, the new one drawn
    disp.olvida();
    EXPECT_FALSE(ba_CambiaTexto(b, txt_IND_DIAM, "d20", FALSO, FALSO, CIERTO, s));
    EXPECT_STREQ(ba_GetTexto(b, txt_IND_DIAM)->texto, "d20");
    const std::string t = disp.todas();
    EXPECT_NE(t.find("color 0"), std::string::npos) << t;
    EXPECT_NE(t.find("texto 'd16'"), std::string::npos) << t;
    EXPECT_LT(t.find("texto 'd16'"), t.find("texto 'd20'")) << t;
    // a much longer text: the caller draws everything again
    EXPECT_TRUE(ba_CambiaTexto(b, txt_IND_DIAM, "diametro de veinticinco milimetros", FALSO, FALSO, FALSO, s));
    EXPECT_STREQ(ba_GetTexto(b, txt_IND_DIAM)->texto, "diametro de veinticinco milimetros");
    vplan_cierra_salida(s);
}

}  // namespace
