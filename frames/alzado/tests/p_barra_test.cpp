// Tests of the bar drawing object's geometry and elevation line: plane and
// perspective bars, the long segment and its face kind on a haunched span,
// and the copies of the equal bars.
#include "p_barra.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "barra.h"
#include "datmater.h"
#include "portdef.h"
#include "prueba_dispositivo.h"
#include "prueba_salidas.h"
#include "rectng.h"
#include "vigbarra.h"
#include "vigdatos.h"

namespace {

// One vertex of a test bar in metres: dl along the span, dt across it and dz vertical, negative
// downwards from the top of the section. crea() adds the span index to make a struct punto of it.
struct Pt {
    double dl, dt, dz;
};

// Fixture that builds bar objects straight from ba_Crear, without a frame. The objects refer to
// the bars, points and span table held here, so all of these have to outlive them. TearDown
// therefore destroys the objects while the members still exist.
class BarraAlzado : public PruebaSalidas {
protected:
    diametro_t diams[1] = {};
    serie_diametros_t serie = {1, diams};
    acero_t acero = {};
    // Copy of the global DatMater, which SetUp points at the members above. Left in place after a
    // test, it would point at destroyed members.
    datmater_t antes = {};
    // Span 0: 4 long, 0.60 deep, rectangular; span 1: haunched, 0.60 to 1.00.
    tablavigas_t tabla[2] = {
        {0., 0., 4., 0., 0.6, 0.6, 1., 0., 1., 0.},
        {0., 0., 4., 0., 0.6, 1.0, 1., 0., 4. / std::hypot(4., 0.4), -0.4 / std::hypot(4., 0.4)},
    };
    // One inner vector of points per bar, at the same index as its bar in barras. There are eight
    // bars and crea() does not check the index, so a test may create eight at most.
    std::vector<std::vector<struct punto>> puntos;
    std::vector<struct barra> barras = std::vector<struct barra>(8);
    std::vector<barra_dib_t *> objetos;
    void SetUp() override
    {
        PruebaSalidas::SetUp();
        diams[0].diametro_mm = 16.;
        antes = DatMater;
        DatMater.numAceros = 1;
        DatMater.acero = &acero;
        DatMater.serie = &serie;
        puntos.reserve(8);
    }
    // The objects go first, while DatMater still describes this fixture's steel; then the global
    // is restored and the base class closes down.
    void TearDown() override
    {
        for (barra_dib_t *o : objetos) ba_Destruir(o);
        DatMater = antes;
        PruebaSalidas::TearDown();
    }
    // Makes the next bar and its drawing object. The first call in a test uses barras[0], which
    // some tests rely on. The fixture keeps ownership, so a test must not destroy the returned
    // object. Without seg_long the object chooses its long segment itself.
    barra_dib_t *crea(int32_t tipo, int32_t extendido, uint16_t viga, const std::vector<Pt> &pts,
                      uint16_t seg_long = BA_SIN_SEG_LONG, int32_t div = 1)
    {
        puntos.emplace_back();
        for (const Pt &p : pts) puntos.back().push_back({viga, {p.dl, p.dt, p.dz}, 0});
        struct barra &b = barras[puntos.size() - 1];
        b.tipo = tipo;
        b.tipo_extendido = extendido;
        b.numBarrasIguales = 1;
        b.barra.numPuntos = static_cast<uint16_t>(pts.size());
        // The bar borrows the buffer of the inner vector, which stays valid because no point is
        // added to that vector after this.
        b.barra.punto = puntos.back().data();
        b.barra.indSegLong = seg_long;
        barra_dib_t *o = ba_Crear(&b, div, tabla, 2);
        objetos.push_back(o);
        return o;
    }
    static std::vector<std::pair<double, double>> pts(const array_t *a)
    {
        std::vector<std::pair<double, double>> r;
        for (uint32_t i = 0; i < arr_GetNumElementos(a); i++) {
            double x, y;
            arr_GetPunto2D(a, i, &x, &y);
            r.push_back({x, y});
        }
        return r;
    }
};

// Compares two polylines point by point. The size check comes first so that b is not read past its
// end; its failure leaves this helper but not the calling test.
void esperado(const std::vector<std::pair<double, double>> &a, const std::vector<std::pair<double, double>> &b)
{
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); i++) {
        EXPECT_NEAR(a[i].first, b[i].first, 1e-12) << i;
        EXPECT_NEAR(a[i].second, b[i].second, 1e-12) << i;
    }
}

TEST_F(BarraAlzado, PlaneBarWithHooksKeepsNoElevationCopy)
{
    barra_dib_t *o = crea(BARRA_POS, 0, 0, {{0.1, 0., -0.25}, {0.1, 0., -0.55}, {3.9, 0., -0.55}, {3.9, 0., -0.25}});
    ASSERT_NE(o, nullptr);
    // All the points have the same dt, so one polyline serves for both the elevation and the
    // schedule. The elevation copy stays empty and both queries give poli_desp.
    EXPECT_EQ(arr_GetNumElementos(o->poli_dib), 0u);
    EXPECT_EQ(ba_GetPoligonal(o, FALSO), o->poli_desp);
    EXPECT_EQ(ba_GetPoligonal(o, CIERTO), o->poli_desp);
    // 0.30 + 3.80 + 0.30 = 4.40 m, given in whole centimetres.
    EXPECT_EQ(ba_GetLongitudCm(o), 440);
    EXPECT_EQ(ba_GetIndSegLong(o), 1);   // the one along the faces
    // The run at -0.55 is parallel to the upper face and lies below that face's line moved down to
    // -0.15. This is the case that the haunched-span test also expects as 1.
    EXPECT_EQ(ba_GetTipoSeg(o), 1);
    EXPECT_EQ(o->ind_seg_texto, 1);
    EXPECT_NEAR(ba_GetLongitudSegmento(o, 1), 3.8, 1e-12);
    // No message box was shown, so the bar was accepted without a report.
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(BarraAlzado, MarkingChangedSetsModificadaAndLeavesTheDetailingFlag)
{
    barra_dib_t *o = crea(BARRA_NEG, 0, 0, {{0.1, 0., -0.05}, {3.9, 0., -0.05}});
    ASSERT_NE(o, nullptr);
    // Both flags are cleared after creation, so that the checks see the effect of
    // ba_MarcaModificada alone and not a value left by ba_Crear.
    barras[0].sin_ajuste = FALSO;
    barras[0].modificada = FALSO;
    ba_MarcaModificada(o);
    EXPECT_TRUE(barras[0].modificada);
    EXPECT_FALSE(barras[0].sin_ajuste);
}

// The cases fix these rules: the position text replaces count and diameter; the layer text appears
// from layer 2 on for bottom, top and plain assembly bars; a top bar shows its length only if the
// option asks for it; flange assembly, skin bars and more than one clip carry a description.
TEST_F(BarraAlzado, TextSlotsByKindAndOptions)
{
    // slots: count, position, diameter, description, length, layer
    const struct {
        // posicion and negativa feed the two options. cajas is the number of reports over the
        // calls for all six slots together, so an unknown kind has to report once and not once per
        // slot.
        const char *caso; int32_t tipo, extendido; uint16_t iguales, capa; int16_t posicion, negativa;
        bool existe[BA_NUM_TEXTOS]; size_t cajas;
    } casos[] = {
        {"bottom bar", BARRA_POS, 0, 2, 1, 0, 0, {1, 0, 1, 0, 1, 0}, 0},
        {"bottom bar, second layer, positions", BARRA_POS, 0, 2, 2, 1, 0, {0, 1, 0, 0, 1, 1}, 0},
        {"top bar without its length", BARRA_NEG, 0, 1, 3, 0, 0, {1, 0, 1, 0, 0, 1}, 0},
        {"top bar with its length", BARRA_NEG, 0, 1, 1, 0, 1, {1, 0, 1, 0, 1, 0}, 0},
        {"flange assembly", BARRA_MONTAJE, vig_MONTAJE_ALAS, 1, 2, 0, 0, {1, 0, 1, 1, 1, 0}, 0},
        {"assembly, second layer", BARRA_MONTAJE, 0, 1, 2, 0, 0, {1, 0, 1, 0, 1, 1}, 0},
        {"skin bar", BARRA_ALMA, vig_PIEL_NORMAL, 1, 2, 0, 0, {1, 0, 1, 1, 1, 0}, 0},
        {"one clip", BARRA_ALMA, vig_PIEL_GRAMPO, 1, 1, 0, 0, {1, 0, 1, 0, 1, 0}, 0},
        {"clips", BARRA_ALMA, vig_PIEL_GRAMPO, 3, 1, 0, 0, {1, 0, 1, 1, 1, 0}, 0},
        {"foundation beam", BARRA_VIGAS_CIM, 0, 1, 2, 0, 0, {1, 0, 1, 0, 1, 0}, 0},
        {"web bar of unknown kind", BARRA_ALMA, 7, 1, 1, 0, 0, {1, 0, 1, 0, 1, 0}, 1},
        {"kind 4", 4, 0, 1, 1, 0, 0, {1, 0, 1, 0, 1, 0}, 1},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        opc_portico_t opc = {};
        opc.escribir_posicion = c.posicion;
        opc.longitud_armadura_negativa_pasante = c.negativa;
        struct barra b = {};
        b.tipo = c.tipo;
        b.tipo_extendido = c.extendido;
        b.numBarrasIguales = c.iguales;
        b.capa = c.capa;
        bool existe[BA_NUM_TEXTOS] = {};
        std::vector<std::string> cajas = prueba_informes([&] {
            for (int i = 0; i < BA_NUM_TEXTOS; i++) existe[i] = ba_ExisteTexto(i, &opc, &b) != FALSO;
        });
        for (int i = 0; i < BA_NUM_TEXTOS; i++) EXPECT_EQ(existe[i], c.existe[i]) << i;
        EXPECT_EQ(cajas.size(), c.cajas);
    }
    opc_portico_t opc = {};
    struct barra b = {};
    b.tipo = BARRA_POS;
    // Slots run from 0 to 5, so 6 is the first index out of range: it has to give false and one
    // report.
    std::vector<std::string> cajas = prueba_informes([&] { EXPECT_FALSE(ba_ExisteTexto(6, &opc, &b)); });
    EXPECT_EQ(cajas.size(), 1u);
}

// Words of the given lengths in the six slots (0 for a slot left empty).
struct Textos {
    palabra_t w[BA_NUM_TEXTOS] = {};
    // The functions under test take an array of pointers to words. These point into w of the same
    // object, so a Textos must not be copied: the copy's pointers would still lead to the words of
    // the source.
    palabra_t *p[BA_NUM_TEXTOS];
    // Needs at least six lengths, since they are read without a check. Each word starts with no
    // rectangle in a zone, which is what PAL_SIN_INDICE stands for.
    explicit Textos(const std::vector<double> &longitudes)
    {
        for (int i = 0; i < BA_NUM_TEXTOS; i++) {
            w[i].longitud = longitudes[i];
            w[i].indice = PAL_SIN_INDICE;
            p[i] = &w[i];
        }
    }
};

// ba_ColocaTextos gets the segment, its length, its direction (1, 0) and a vertical displacement,
// and returns whether the texts went onto separate lines. The blocks share b and opc, so an option
// set in one block has to be put back before the next.
TEST_F(BarraAlzado, TextsOnOneLineOrSeveral)
{
    opc_portico_t opc = {};
    opc.texto_s3.alto = 0.1;
    opc.texto_s4.alto = 0.2;
    opc.dist_e[1] = 0.01;   // g = 0.2 / 4 + 0.01 = 0.06
    array_t *poli = arr_Crear(0, elem_PUNTO2D, 0);
    arr_AnyadirPunto2D(poli, 0., 0.);
    arr_AnyadirPunto2D(poli, 4., 0.);
    struct barra b = {};
    b.tipo = BARRA_NEG;
    b.numBarrasIguales = 2;
    b.capa = 1;
    opc.longitud_armadura_negativa_pasante = 1;

    {   // one line: count, diameter, length laid about the middle, above
        // The widths add up to 0.6, so the line runs from 1.7 to 2.3 about the middle at 2.0. The
        // count takes 1.7 to 1.8, the diameter 1.8 to 2.0 and the length 2.0 to 2.3, and each x is
        // the centre of its part. The height is the displacement 0.5 plus g.
        Textos t({0.1, 0., 0.2, 0., 0.3, 0.});
        EXPECT_FALSE(ba_ColocaTextos(t.p, poli, 0, 4., 1., 0., 0.5, &b, FALSO, &opc));
        EXPECT_NEAR(t.w[txt_NUM_BARRAS].x, 1.75, 1e-12);
        EXPECT_NEAR(t.w[txt_IND_DIAM].x, 1.9, 1e-12);
        EXPECT_NEAR(t.w[txt_LONGITUD].x, 2.15, 1e-12);
        for (int i : {txt_NUM_BARRAS, txt_IND_DIAM, txt_LONGITUD}) {
            EXPECT_NEAR(t.w[i].y, 0.56, 1e-12) << i;
            EXPECT_EQ(t.w[i].justi, 11) << i;
        }
    }
    {   // forced apart: the length first at the base, count and diameter one height further out
        // The length is centred alone at 2.0. Count and diameter, 0.3 together, run from 1.85 to
        // 2.15, which puts their centres at 1.9 and 2.05. Their line is one texto_s3 height up:
        // 0.06 + 0.1 = 0.16.
        Textos t({0.1, 0., 0.2, 0., 0.3, 0.});
        EXPECT_TRUE(ba_ColocaTextos(t.p, poli, 0, 4., 1., 0., 0., &b, CIERTO, &opc));
        EXPECT_NEAR(t.w[txt_LONGITUD].x, 2.0, 1e-12);
        EXPECT_NEAR(t.w[txt_LONGITUD].y, 0.06, 1e-12);
        EXPECT_NEAR(t.w[txt_NUM_BARRAS].x, 1.9, 1e-12);
        EXPECT_NEAR(t.w[txt_IND_DIAM].x, 2.05, 1e-12);
        EXPECT_NEAR(t.w[txt_IND_DIAM].y, 0.16, 1e-12);
    }
    {   // a bottom bar written below: centred-below code, and the next line nearer the bar
        // b stays a bottom bar for the rest of the test, while the option to write below is reset
        // at the end of the block.
        b.tipo = BARRA_POS;
        opc.rotular_textos_positivos_debajo_de_barra = 1;
        Textos t({0.1, 0., 0.2, 0., 0.3, 0.});
        EXPECT_TRUE(ba_ColocaTextos(t.p, poli, 0, 4., 1., 0., 0., &b, CIERTO, &opc));
        EXPECT_NEAR(t.w[txt_LONGITUD].y, -0.06, 1e-12);
        EXPECT_NEAR(t.w[txt_NUM_BARRAS].y, 0.04, 1e-12);
        EXPECT_EQ(t.w[txt_LONGITUD].justi, 8);
        opc.rotular_textos_positivos_debajo_de_barra = 0;
    }
    {   // positions on one line: the position text right-aligned at its right end
        opc.escribir_posicion = 1;
        // Both texts fill 1.7 to 2.3. The position ends at 2.0, and being right-aligned it has its
        // x there and not at its centre of 1.85.
        Textos t({0., 0.3, 0., 0., 0.3, 0.});
        EXPECT_FALSE(ba_ColocaTextos(t.p, poli, 0, 4., 1., 0., 0., &b, FALSO, &opc));
        EXPECT_NEAR(t.w[txt_POSICION].x, 2.0, 1e-12);
        EXPECT_EQ(t.w[txt_POSICION].justi, 12);
        EXPECT_NEAR(t.w[txt_LONGITUD].x, 2.15, 1e-12);
        opc.escribir_posicion = 0;
    }
    // the 1.4 rule: texts exactly 1.4 times the segment stay on one line, just above go apart
    const double largo = 1.4 * 0.5;
    // The limit is 1.4 * 0.5 = 0.7. It follows the segment length passed in the call, not the
    // polyline, which is still 4 long.
    Textos en_el_limite({0., 0., 0., 0., largo, 0.});
    EXPECT_FALSE(ba_ColocaTextos(en_el_limite.p, poli, 0, 0.5, 1., 0., 0., &b, FALSO, &opc));
    Textos encima({0., 0., 0., 0., largo + 1e-9, 0.});
    EXPECT_TRUE(ba_ColocaTextos(encima.p, poli, 0, 0.5, 1., 0., 0., &b, FALSO, &opc));
    arr_Destruir(poli);
}

TEST_F(BarraAlzado, TextRectanglesGoIntoTheZoneAndAreReplaced)
{
    opc_portico_t opc = {};
    opc.texto_s3.alto = 0.1;
    opc.texto_s4.alto = 0.2;
    struct barra b = {};
    b.tipo = BARRA_POS;
    b.numBarrasIguales = 2;
    b.capa = 1;
    Textos t({0.1, 0., 0.2, 0., 0.3, 0.});
    // The words were not placed by ba_ColocaTextos, so they need a justification and a position
    // set by hand before their rectangles can be built.
    for (palabra_t &w : t.w) w.justi = 11;
    t.w[txt_LONGITUD].x = 2.;
    Zona2D *zona = Zona2D_Crea(0);
    ba_RegistraTextos(zona, t.p, 1., 0., &opc, FALSO, &b);
    EXPECT_EQ(Zona2D_GetNumPoligonos(zona), 3u);   // count, diameter, length
    EXPECT_EQ(t.w[txt_POSICION].indice, PAL_SIN_INDICE);
    // The slot of the rectangle in the zone is kept in the word itself; it is checked against
    // PAL_SIN_INDICE before it is used as an index.
    const uint32_t slot = t.w[txt_LONGITUD].indice;
    ASSERT_NE(slot, PAL_SIN_INDICE);
    const struct limites_t *lim = Plg2D_GetLimites(Zona2D_GetPoligono(zona, slot));
    double ox, oy, ex, ey;
    rec_GetLimites(lim, &ox, &oy, &ex, &ey);
    EXPECT_NEAR(ex - ox, 0.3, 1e-12);
    EXPECT_NEAR(ey - oy, 0.2, 1e-12);   // the length text's own height
    // The same words are registered again with the replace flag on. If the old rectangles stayed,
    // the zone would hold six.
    ba_RegistraTextos(zona, t.p, 1., 0., &opc, CIERTO, &b);
    EXPECT_EQ(Zona2D_GetNumPoligonos(zona), 3u);   // replaced, not added
    Zona2D_Libera(zona);
}

// Runs the three steps in their required order: place the texts, register their rectangles in the
// zone, then move them until they clear the bar. separados carries the result of the first step
// into the last, which can turn it to true when it lays the texts apart.
TEST_F(BarraAlzado, TextsMoveClearOfTheBarWithinABound)
{
    opc_portico_t opc = {};
    opc.texto_s3.alto = 0.1;
    opc.texto_s4.alto = 0.2;
    opc.dist_e[1] = 0.01;   // texts 0.06 above the segment, steps of 0.015
    struct barra b = {};
    b.tipo = BARRA_NEG;
    b.numBarrasIguales = 2;
    b.capa = 1;
    opc.longitud_armadura_negativa_pasante = 1;
    struct caso_t {
        const char *caso; std::vector<std::pair<double, double>> poli; double alto; bool limpia, separados;
    };
    // Texts start 0.06 above the segment. The folded leg at 0.15 makes them rise by at least 0.09,
    // six steps of 0.015. The leg across x = 2 reaches up to 3, so there the bound has to allow
    // some 196 steps.
    const caso_t casos[] = {
        {"clear from the start", {{0., 0.}, {4., 0.}}, 0.1, true, false},
        {"U-bar: one line meets the legs, laid apart it clears", {{0., .3}, {0., 0.}, {4., 0.}, {4., .3}}, 0.1, true,
         true},
        {"a leg folded over the texts: they step above it", {{0., 0.}, {4., 0.}, {4., .15}, {1., .15}}, 0.1, true, true},
        {"a long leg right across: they step past its end", {{0., 0.}, {4., 0.}, {4., 3.}, {2., 3.}, {2., -3.}}, 0.1,
         true, true},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.caso);
        opc.texto_s3.alto = c.alto;
        array_t *poli = arr_Crear(0, elem_PUNTO2D, 0);
        for (const auto &p : c.poli) arr_AnyadirPunto2D(poli, p.first, p.second);
        // The U-bar is the case with four points that starts above the axis. Its horizontal run is
        // segment 1; in the other cases it is segment 0.
        const uint16_t seg = c.poli.size() == 4 && c.poli[0].second > 0. ? 1 : 0;
        const bool u = seg == 1;
        // For the U-bar the widths add up to 4.5, below 1.4 * 4 = 5.6, so they begin on one line
        // from -0.25 to 4.25 and meet the legs at 0 and 4. Laid apart, the widest line is 2.4,
        // from 0.8 to 3.2, and fits between them.
        Textos t(u ? std::vector<double>{0.1, 0., 2.0, 0., 2.4, 0.} : std::vector<double>{0.1, 0., 0.2, 0., 0.3, 0.});
        Zona2D *zona = Zona2D_Crea(0);
        BOOL separados = ba_ColocaTextos(t.p, poli, seg, 4., 1., 0., 0., &b, FALSO, &opc);
        ba_RegistraTextos(zona, t.p, 1., 0., &opc, FALSO, &b);
        BOOL limpia = FALSO;
        std::vector<std::string> cajas = prueba_informes(
            [&] { limpia = ba_SeparaTextos(t.p, zona, poli, seg, 4., 1., 0., 0., &b, &separados, &opc); });
        EXPECT_EQ(limpia != FALSO, c.limpia);
        EXPECT_EQ(separados != FALSO, c.separados);
        EXPECT_EQ(cajas.size(), c.limpia ? 0u : 1u);
        // Checks the result independently of the returned value: no segment of the polyline may
        // cut the rectangle that each text has in the zone after the moves.
        if (c.limpia) {
            for (int i : {txt_NUM_BARRAS, txt_IND_DIAM, txt_LONGITUD}) {
                Plg2D *plg = Zona2D_GetPoligono(zona, t.w[i].indice);
                ASSERT_NE(plg, nullptr);
                for (uint32_t k = 0; k + 1 < arr_GetNumElementos(poli); k++) {
                    double x1, y1, x2, y2;
                    arr_GetPunto2D(poli, k, &x1, &y1);
                    arr_GetPunto2D(poli, k + 1, &x2, &y2);
                    EXPECT_FALSE(Plg2D_SegmentoCorta(plg, x1, y1, x2, y2)) << i << " " << k;
                }
            }
        }
        Zona2D_Libera(zona);
        arr_Destruir(poli);
    }
}

// Bottom bars are always dimensioned, top bars only with opcion_general_a; web and foundation-beam
// bars take both dimensions and their own line with every option off. The arrow option gives
// bottom bars their own line, while top bars have it without that option. An unknown kind gets
// neither, with two reports over the two calls.
TEST_F(BarraAlzado, WhichBarsTakeSegmentDimensionsAndTheirOwnLine)
{
    const struct { int32_t tipo; int16_t a, b, flecha; bool acota, fuera; size_t cajas; } casos[] = {
        {BARRA_POS, 0, 0, 0, true, false, 0},       {BARRA_POS, 0, 0, 1, true, true, 0},
        {BARRA_NEG, 0, 0, 0, false, true, 0},       {BARRA_NEG, 1, 0, 0, true, true, 0},
        {BARRA_MONTAJE, 0, 0, 0, false, false, 0},  {BARRA_MONTAJE, 0, 1, 1, true, true, 0},
        {BARRA_ALMA, 0, 0, 0, true, true, 0},       {BARRA_VIGAS_CIM, 0, 0, 0, true, true, 0},
        {4, 0, 0, 0, false, false, 2},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tipo);
        opc_portico_t opc = {};
        opc.opcion_general_a = c.a;
        opc.opcion_general_b = c.b;
        opc.flecha_cotas_patillas_y_anclaje_montaje_y_positivos = c.flecha;
        struct barra b = {};
        b.tipo = c.tipo;
        bool acota = false, fuera = false;
        std::vector<std::string> cajas = prueba_informes([&] {
            acota = ba_AcotaTipo(&b, &opc) != FALSO;
            fuera = ba_CotaFuera(&b, &opc) != FALSO;
        });
        EXPECT_EQ(acota, c.acota);
        EXPECT_EQ(fuera, c.fuera);
        EXPECT_EQ(cajas.size(), c.cajas);
    }
}

// lado is true for the left of the drawing direction. The U-bar goes down, then right: a left
// turn, so its outer side is the right and lado is false. With the hooks down the turns go right
// and lado is true.
TEST_F(BarraAlzado, SegmentDimensionsGoOnTheOuterSideOfTheBend)
{
    // acotado: which segments are dimensioned; lado: the side expected of those
    const struct {
        const char *caso; std::vector<std::pair<double, double>> poli; std::vector<bool> acotado, lado;
    } casos[] = {
        {"U-bar: both hooks outside", {{0., .3}, {0., 0.}, {4., 0.}, {4., .3}}, {1, 0, 1}, {0, 0, 0}},
        {"hooks down: both outside", {{0., 0.}, {0., .3}, {4., .3}, {4., 0.}}, {1, 0, 1}, {1, 0, 1}},
        {"hook folded back on its leg: on the left", {{0., 0.}, {4., 0.}, {3., 0.}}, {1, 1, 0}, {1, 1, 0}},
        {"last segment straight on takes the side before", {{0., .3}, {0., 0.}, {2., 0.}, {4., 0.}},
         {1, 1, 1}, {0, 1, 1}},
        {"nearly collinear bend counts as straight",
         {{0., 0.}, {2., 0.}, {4., 1e-9}, {4., -.3}}, {1, 0, 1}, {1, 0, 1}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        array_t *poli = arr_Crear(0, elem_PUNTO2D, 0);
        for (const auto &p : c.poli) arr_AnyadirPunto2D(poli, p.first, p.second);
        std::vector<inf_cota_t> cotas(c.poli.size() - 1);
        // lado starts false, so a side expected on the left proves that ba_LadoCotas set it. In
        // the nearly collinear case the rise of 1e-9 taken as a left turn would leave the first
        // segment on the right.
        for (size_t i = 0; i < cotas.size(); i++) cotas[i] = {c.acotado[i], FALSO, FALSO, CIERTO, UINT32_MAX, UINT32_MAX};
        ba_LadoCotas(poli, cotas.data());
        for (size_t i = 0; i < cotas.size(); i++) {
            // The side of a segment without a dimension is left open; its entry in the table is a
            // filler.
            if (c.acotado[i]) {
                EXPECT_EQ(cotas[i].lado != FALSO, c.lado[i]) << i;
            }
        }
        EXPECT_EQ(plat_caja_num_mostradas(), 0);
        arr_Destruir(poli);
    }
}

TEST_F(BarraAlzado, ClipIsDisplacedByItsOffsetFromTheMeanInTheScheduleOnly)
{
    barra_dib_t *o = crea(BARRA_ALMA, vig_PIEL_GRAMPO, 0,
                          {{1., -0.1, -0.1}, {1., -0.1, -0.5}, {1., 0.1, -0.5}, {1., 0.1, -0.1}});
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(ba_EsGrampo(o));
    // Seen in elevation dt has no effect, so the second and third points fall together at (1,
    // -0.5) and one of them is dropped.
    esperado(pts(o->poli_dib), {{1., -0.1}, {1., -0.5}, {1., -0.1}});   // the repeated point goes
    // The mean dt is 0, and each point moves by 0.3 and 0.7 times its own dt. For dt = -0.1 that
    // is (-0.03, -0.07), which takes (1, -0.1) to (0.97, -0.17).
    esperado(pts(o->poli_desp), {{0.97, -0.17}, {0.97, -0.57}, {1.03, -0.43}, {1.03, -0.03}});
    EXPECT_EQ(ba_GetPoligonal(o, FALSO), o->poli_dib);
    // The schedule draws this segment about 0.152 long, from (0.97, -0.57) to (1.03, -0.43), yet
    // the length must come from the bar itself. The total is 0.4 + 0.2 + 0.4 = 1.0.
    EXPECT_NEAR(ba_GetLongitudSegmento(o, 1), 0.2, 1e-12);   // the true length across the web
    EXPECT_NEAR(o->longitud, 1.0, 1e-12);
    // Both legs measure 0.4; the first of the two carries the texts.
    EXPECT_EQ(o->ind_seg_texto, 0);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

// The lower face falls from -0.60 to -1.00, so its moved line runs from -0.45 to -0.85. Kind 1 is
// parallel to the upper face and below its moved line, kind 2 parallel to the lower face and above
// its moved line, and kind 3 is the rest.
TEST_F(BarraAlzado, FaceKindOnAHaunchedSpan)
{
    // The upper face moved down by min(0.60 / 3, 0.15) = 0.15 at both ends,
    // the lower face moved up by the same.
    struct Caso {
        double z0, z1;
        int16_t tipo;
        const char *que;
    };
    const std::vector<Caso> casos = {
        {-0.05, -0.05, 3, "near the top, within the moved line"},
        {-0.15, -0.15, 3, "on the moved line"},
        {-0.20, -0.20, 1, "below the moved line"},
        {-0.50, -0.90, 3, "along the bottom, outside the moved line"},
        {-0.40, -0.80, 2, "along the bottom, inside the moved line"},
        {-0.30, -0.50, 3, "along neither face"},
    };
    for (const Caso &c : casos) {
        barra_dib_t *o = crea(BARRA_VIGAS_CIM, 0, 1, {{0., 0., c.z0}, {4., 0., c.z1}});
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(ba_GetTipoSeg(o), c.tipo) << c.que;
        EXPECT_EQ(ba_GetIndSegLong(o), 0) << c.que;
    }
    // A given long segment of a bottom bar is of the lower face whatever its place.
    barra_dib_t *o = crea(BARRA_POS, 0, 1, {{0., 0., -0.05}, {4., 0., -0.05}}, 0);
    // By its place alone this line is of kind 3, as the first case shows; giving segment 0 as the
    // long one to a bottom bar makes it 2.
    EXPECT_EQ(ba_GetTipoSeg(o), 2);
}

TEST_F(BarraAlzado, EqualFaceSegmentsTheLaterIsLongTheFirstCarriesTheTexts)
{
    // Segments 0 and 2 are both 1.0 long and parallel to the faces, joined by a rise of 0.1. The
    // two choices break this tie in opposite ways, so they must not be merged into one search.
    barra_dib_t *o = crea(BARRA_NEG, 0, 0, {{0., 0., -0.3}, {1., 0., -0.3}, {1., 0., -0.2}, {2., 0., -0.2}});
    EXPECT_EQ(ba_GetIndSegLong(o), 2);
    EXPECT_EQ(o->ind_seg_texto, 0);
}

TEST_F(BarraAlzado, ElevationLineDrawsTheEqualBarsAndAnEndOnClip)
{
    DispositivoPrueba d;
    vplan_salida_t *s = d.abre(SALIDA_PANTALLA);
    barra_dib_t *o = crea(BARRA_POS, 0, 0, {{0., 0., -0.5}, {4., 0., -0.5}});
    struct despl_t paso = {0., 0., 0.05};
    // A single step serves both copies: it is applied again from the previous bar, giving -0.45
    // and then -0.40.
    struct desplaz iguales = {1, &paso};
    o->barra_port->numBarrasIguales = 3;
    o->barra_port->desplBarrasIguales = &iguales;
    // Clears the calls recorded so far, so that the text compared next holds those of one drawing.
    d.olvida();
    ba_DibujaLinea(o, CIERTO, FALSO, FALSO, NULL, NULL, s);
    EXPECT_EQ(d.todas(), "linea 0 -0.5 4 -0.5\nlinea 0 -0.45 4 -0.45\nlinea 0 -0.4 4 -0.4\n");
    // The count is still 3, but copies this close would fall on the bar itself and are not drawn.
    paso.dz = 0.00004;   // no step: no copy
    d.olvida();
    ba_DibujaLinea(o, CIERTO, FALSO, FALSO, NULL, NULL, s);
    EXPECT_EQ(d.todas(), "linea 0 -0.5 4 -0.5\n");
    d.olvida();
    ba_DibujaLinea(o, FALSO, FALSO, FALSO, NULL, NULL, s);   // bars not drawn in the beam
    EXPECT_EQ(d.todas(), "");
    // The steps are locals of this test, whereas the bar lives until TearDown, so the pointer is
    // taken away before they go out of scope.
    o->barra_port->desplBarrasIguales = NULL;
    o->barra_port->numBarrasIguales = 1;

    // A clip seen end-on: one point in the elevation, the bar-section symbol.
    barra_dib_t *g = crea(BARRA_ALMA, vig_PIEL_GRAMPO, 0, {{1., -0.1, -0.3}, {1., 0.1, -0.3}});
    d.olvida();
    // The two points of this clip differ only in dt and coincide in elevation. The symbol is a
    // circle of radius 0.008 with a cross reaching 0.012 to each side of the point.
    ba_DibujaLinea(g, CIERTO, CIERTO, FALSO, NULL, NULL, s);
    EXPECT_EQ(d.todas(), "circulo 1 -0.3 0.008 0\nlinea 0.988 -0.3 1.012 -0.3\nlinea 1 -0.312 1 -0.288\n");
    vplan_cierra_salida(s);
}

}   // namespace

namespace {

TEST_F(BarraAlzado, ScheduleOrderRanksKindsThenLayersThenLengths)
{
    barra_dib_t *largo2 = crea(BARRA_POS, 0, 0, {{0., 0., -0.5}, {4., 0., -0.5}});
    barra_dib_t *corto1 = crea(BARRA_POS, 0, 0, {{0., 0., -0.5}, {1., 0., -0.5}});
    barra_dib_t *corto2 = crea(BARRA_POS, 0, 0, {{0., 0., -0.5}, {1., 0., -0.5}, {1., 0., -0.2}});
    barra_dib_t *cim = crea(BARRA_VIGAS_CIM, 0, 0, {{0., 0., -0.5}, {0.5, 0., -0.5}});
    // The layers are set after creation because the comparison reads them from the bar through
    // barra_port.
    largo2->barra_port->capa = 2;
    corto2->barra_port->capa = 2;
    corto1->barra_port->capa = 1;
    EXPECT_LT(ba_Compara(corto1, largo2, FALSO), 0);   // layer 1 first whatever the lengths
    // The flag reverses the order of the lengths but not that of the layers. The next two pairs,
    // both in layer 2, show the lengths turning round.
    EXPECT_LT(ba_Compara(corto1, largo2, CIERTO), 0);
    EXPECT_LT(ba_Compara(corto2, largo2, FALSO), 0);   // shorter text segment first
    EXPECT_GT(ba_Compara(corto2, largo2, CIERTO), 0);
    EXPECT_GT(ba_ComparaInverso(corto2, largo2, FALSO), 0);
    // A bottom bar and a foundation-beam bar in one schedule: a total order.
    EXPECT_LT(ba_Compara(largo2, cim, FALSO), 0);
    // Swapping the arguments has to swap the sign, or std::sort would have undefined behaviour.
    // cim comes last although its layer is 0 and it is the shortest, since the kind is compared
    // first.
    EXPECT_GT(ba_Compara(cim, largo2, FALSO), 0);
    barra_dib_t *alas = crea(BARRA_MONTAJE, 3, 0, {{0., 0., -0.1}, {4., 0., -0.1}});
    barra_dib_t *normal = crea(BARRA_MONTAJE, 1, 0, {{0., 0., -0.1}, {1., 0., -0.1}});
    // Both are in layer 0 and the flange bar is the longer one, so its kind must decide before the
    // length does.
    EXPECT_LT(ba_Compara(alas, normal, FALSO), 0);   // flange bars first
    // Sorting a mixed list gives the same order from any start.
    std::vector<barra_dib_t *> v = {cim, largo2, corto2, corto1, cim, corto1};
    // The list repeats two objects, so it also needs an object to compare equal to itself. It
    // borrows the pointers, and the fixture still destroys each object once.
    std::sort(v.begin(), v.end(), [](barra_dib_t *a, barra_dib_t *b) { return ba_Compara(a, b, FALSO) < 0; });
    EXPECT_EQ(v, (std::vector<barra_dib_t *>{corto1, corto1, corto2, largo2, cim, cim}));
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

}   // namespace
