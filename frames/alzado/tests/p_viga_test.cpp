// Tests of the span drawing object: outline, solid band and solid-end
// dimensions, the heel of a prestressed span, areas, deflections and
// drawing.  The frames are spans 4 m long at level 3 with a flange 0.25
// deep, drawn at scale divisor 1 (heights 3 to 2.4).
#include "p_viga.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "obra.h"
#include "p_comun.h"
#include "velkspy.h"
#include "vplan_primitivas.h"
#include "opccalc.h"
#include "portdef.h"
#include "portico.h"
#include "prueba_dispositivo.h"
#include "prueba_informes.h"
#include "prueba_portico.h"
#include "prueba_salidas.h"
#include "rectng.h"
#include "tramo.h"

namespace {

// Supplies a frame of two spans, the frame's drawing objects with their shared zones, and the
// bands that tie them together. Tests change the span data first and call crea() afterwards,
// because outline, band and heel are built when the span object is created.
class TramoDibujo : public PruebaSalidas {
protected:
    struct portico *p = nullptr;
    array_t *v = arr_Crear(0, elem_PUNTO2D, 0);
    objetos_portico_t *o = nullptr;
    opc_portico_t opc = {};
    dib_bandas_t bandas = {};
    tramo_dib_t *t = nullptr;
    obra_t obra = {};
    opcVigas_t opc_vigas = {};
    familia_pretensada_t familia = {};
    tipo_pretensada_t tipos[2] = {};

    void SetUp() override
    {
        PruebaSalidas::SetUp();
        opc.editando = 1;
        opc.div_escala = 1;
        opc.dist_c[0] = 0.1;
        // This height of 0.2 exceeds the 0.1 of dist_c[0], so the solid-end dimensions lie 0.2
        // under the bottom face at 2.4, that is at 2.2.
        opc.texto_s10 = {0.2, 0.16};
        opc.texto_s1 = {0.1, 0.08};   // the solid-end dimension texts
        opc.formato1 = {1, 0};
        p = prueba_portico_crea(2, 4.0, 3.0, "P");
        for (uint16_t i = 0; i < 2; i++) {
            struct tramo &tr = p->tramo[i];
            tr.tipoVigaEx = vig_TRAMO_2;
            // The flange is 0.25 deep, so a solid band starts at 3 - 0.25 = 2.75 and reaches down
            // to the bottom face.
            for (struct seccion *s : {&tr.datosTNormal.origen, &tr.datosTNormal.extremo}) s->ala_izq = {0.5, 0.25, 0, 0, 0};
        }
        vig_eje_desarrollado(p, v);
        o = obj_Crear(p, v, 1, &opc);
        bandas = {p, &obra, &opc, v};
        familia = {(char *)"F1", 0.12, 0.05, 0.06, 0.6, 0, 2, tipos};
        opc_vigas.pretensadas.num_familias = 1;
        opc_vigas.pretensadas.familia = &familia;
        obra.datosRes.opcVigas = &opc_vigas;
    }
    // The span object goes before the frame's drawing objects because destroying it takes its
    // polygon out of their zone.
    void TearDown() override
    {
        if (t != nullptr) trn_Destruir(t);
        obj_Destruir(o);
        vig_libera_portico(p);
        arr_Destruir(v);
        PruebaSalidas::TearDown();
    }
    // Replaces the current span object, so a loop can rebuild it without leaving old polygons in
    // the zone. The assertion ends only this helper; the calling test carries on after a failure.
    void crea(uint16_t i = 0)
    {
        if (t != nullptr) trn_Destruir(t);
        t = trn_Crear(o, &bandas, i);
        ASSERT_NE(t, nullptr);
    }
    // Makes span 0 prestressed with one heel whose ends are set in by 0.1, giving 0.1 to 3.9 on a
    // 4 m span. The type counts from 1 within the family. Each call allocates a new heel record,
    // so a caller that repeats it has to free the earlier one.
    void heel(uint16_t tipo)
    {
        struct tramo &tr = p->tramo[0];
        tr.tipoVigaEx = vig_PRETENSADA;
        tr.numTaconesPretensados = 1;
        tr.taconPretensado = (struct tacon_pretensado *)mem_calloc(1, sizeof(struct tacon_pretensado));
        tr.taconPretensado->familia = 1;
        tr.taconPretensado->tipo = tipo;
        tr.taconPretensado->despOrigen.dl = 0.1;
        tr.taconPretensado->despExtremo.dl = -0.1;
    }
};

// The vertices, rounded to 1e-9 so that sums of tenths compare exactly.
std::vector<double> puntos(const Plg2D *plg)
{
    std::vector<double> r;
    for (uint32_t i = 0; plg != nullptr && i < Plg2D_GetNumPuntos(plg); i++) {
        double x, y;
        Plg2D_GetPunto(plg, i, &x, &y);
        r.push_back(std::round(x * 1e9) / 1e9);
        r.push_back(std::round(y * 1e9) / 1e9);
    }
    return r;
}

TEST_F(TramoDibujo, OutlineFromTheTopFaceEndsAndLeavesTheZoneWithTheObject)
{
    p->tramo[1].despOrigen.dl = 0.2;
    p->tramo[1].datosTNormal.extremo.alto = 0.8;
    // Counted before creation, so the test can show that the span adds one polygon and removes it
    // again when destroyed.
    const uint32_t antes = Zona2D_GetNumPoligonos(o->zona);
    crea(1);
    EXPECT_EQ(Zona2D_GetNumPoligonos(o->zona), antes + 1);
    double xo = 0, xe = 0;
    trn_GetXTramo(t, &xo, &xe);
    EXPECT_DOUBLE_EQ(xo, 4.2);
    EXPECT_DOUBLE_EQ(xe, 8.0);
    EXPECT_TRUE(trn_ContieneX(t, 4.2));
    EXPECT_FALSE(trn_ContieneX(t, 4.1));
    // The corners run from the top at the start, down and along the bottom, to the top at the end.
    // The start is 4 + 0.2 = 4.2; the depths 0.6 and 0.8 put the bottom at 2.4 and 2.2, so it
    // slopes.
    EXPECT_EQ(puntos(Zona2D_GetPoligono(o->zona, t->ind_poligono)),
              (std::vector<double>{4.2, 3.0, 4.2, 2.4, 8.0, 2.2, 8.0, 3.0}));
    trn_Destruir(t);
    t = nullptr;
    EXPECT_EQ(Zona2D_GetNumPoligonos(o->zona), antes);
}

TEST_F(TramoDibujo, SolidBandAndDimensionsByTheSolidLengths)
{
    struct Caso {
        double f, g;
        std::vector<double> banda;   // corners, empty for none
        bool org, ext;
    } casos[] = {
        {0.0, 0.0, {}, false, false},
        {1.0, 0.0, {1.0, 2.75, 1.0, 2.4, 4.0, 2.4, 4.0, 2.75}, true, false},
        {0.0, 1.5, {0.0, 2.75, 0.0, 2.4, 2.5, 2.4, 2.5, 2.75}, false, true},
        {2.0, 2.0, {}, true, true},   // the solid ends fill the span: no band
        {1.0, 1.5, {1.0, 2.75, 1.0, 2.4, 2.5, 2.4, 2.5, 2.75}, true, true},
    };
    for (const Caso &c : casos) {
        p->tramo[0].macizadoOrigen = c.f;
        p->tramo[0].macizadoExtremo = c.g;
        crea();
        EXPECT_EQ(puntos(t->macizado), c.banda) << c.f << " " << c.g;
        // CIERTO asks for the dimension at the start of the span and FALSO for the one at its far
        // end.
        const trn_cota_t *co = trn_GetCotaMacizado(t, CIERTO), *ce = trn_GetCotaMacizado(t, FALSO);
        EXPECT_EQ(co->existe != FALSO, c.org) << c.f << " " << c.g;
        EXPECT_EQ(ce->existe != FALSO, c.ext) << c.f << " " << c.g;
        // Under the outline's bottom by the larger of the distance and the s10 height.
        if (c.org) {
            EXPECT_EQ((std::vector<double>{co->x1, co->x2}), (std::vector<double>{0.0, c.f}));
            EXPECT_NEAR(co->y, 2.2, 1e-12);
        }
        if (c.ext) {
            EXPECT_EQ((std::vector<double>{ce->x1, ce->x2}), (std::vector<double>{4.0 - c.g, 4.0}));
            EXPECT_NEAR(ce->y, 2.2, 1e-12);
        }
        // an existing end has its dimension object set, the other none
        for (const trn_cota_t *k : {co, ce})
            EXPECT_EQ(k->cota != nullptr && cota_EstaInicializada(k->cota), k->existe != FALSO) << c.f << " " << c.g;
    }
}

TEST_F(TramoDibujo, ChangingTheSolidEndsRebuildsBandDimensionsAndLimits)
{
    crea();
    EXPECT_EQ(Zona2D_GetNumPoligonos(o->zona_cotas), 0u);
    ASSERT_TRUE(trn_SePuedeMacizar(t));
    // The new lengths are written into the frame's own span, not just into the drawing, and
    // everything derived from them is rebuilt in the same call.
    trn_CambiaMacizado(t, 1.0, 0.5);
    EXPECT_DOUBLE_EQ(p->tramo[0].macizadoOrigen, 1.0);
    EXPECT_DOUBLE_EQ(p->tramo[0].macizadoExtremo, 0.5);
    EXPECT_EQ(puntos(t->macizado), (std::vector<double>{1.0, 2.75, 1.0, 2.4, 3.5, 2.4, 3.5, 2.75}));
    EXPECT_EQ(Zona2D_GetNumPoligonos(o->zona_cotas), 4u);   // a line box and a text box each
    // The dimensions at 2.2 reach below the outline by their line boxes, which
    // run half a text height past the line and its ends.
    EXPECT_NEAR(trn_GetLimites(t)->ymin, 2.05, 1e-9);
    // The far dimension starts at 4 - 0.5 = 3.5, and half of the 0.1 text height takes its box to
    // 3.45.
    EXPECT_NEAR(trn_GetLimitesCotaMacizado(t, FALSO)->xmin, 3.45, 1e-9);
    trn_CambiaMacizado(t, 0.0, 0.0);
    // With both lengths at zero the band is released, the dimension boxes leave their zone and the
    // limits shrink back to the outline at 2.4. The limits are thus computed anew and not merely
    // widened.
    EXPECT_EQ(t->macizado, nullptr);
    EXPECT_EQ(Zona2D_GetNumPoligonos(o->zona_cotas), 0u);
    EXPECT_NEAR(trn_GetLimites(t)->ymin, 2.4, 1e-9);
    const auto cajas = prueba_informes([&] { trn_GetLimitesCotaMacizado(t, CIERTO); });
    EXPECT_EQ(cajas.size(), 1u);   // asking for an unset dimension
}

TEST_F(TramoDibujo, SpanOfZeroDepthIsItsTopFaceWithoutBandOrHeel)
{
    // A heel and a solid end are both set here, to show that zero depth overrides them and that
    // this happens without any report.
    heel(1);
    p->tramo[0].datosTNormal.origen.alto = p->tramo[0].datosTNormal.extremo.alto = 0.0;
    p->tramo[0].datosTNormal.origen.ancho = 0.0;
    p->tramo[0].macizadoOrigen = 1.0;
    const auto cajas = prueba_informes([&] { crea(); });
    // The streamed text is evaluated only when the check fails, so cajas[0] is read only if there
    // is at least one box.
    EXPECT_TRUE(cajas.empty()) << cajas[0];
    // This value marks a span without a polygon, so the index has to be checked before it is used
    // to fetch one from the zone.
    EXPECT_EQ(t->ind_poligono, UINT32_MAX);   // no room taken in the zone
    EXPECT_EQ(puntos(t->cara), (std::vector<double>{0.0, 3.0, 4.0, 3.0}));
    EXPECT_EQ(t->macizado, nullptr);
    EXPECT_EQ(t->tacon, nullptr);
    DispositivoPrueba d;
    vplan_salida_t *s = d.abre(SALIDA_PANTALLA);
    d.olvida();
    // With a null clip the span is drawn whole; here that is just the line of its top face.
    trn_Dibujar(t, NULL, s);
    EXPECT_NE(d.todas().find("linea 0 3 4 3"), std::string::npos) << d.todas();
    vplan_cierra_salida(s);
}

TEST_F(TramoDibujo, HeelOfAPrestressedSpanAndTheCheckOfItsType)
{
    struct Caso {
        uint16_t tipo;
        size_t avisos;
    } casos[] = {{1, 0}, {2, 0}, {99, 0}, {3, 1}, {0, 1}};
    // Types 1 and 2 exist in the family, and 99 is accepted as not chosen. Type 3 lies past the
    // last one and 0 before the first, so each brings one report, yet the heel is still built with
    // the same shape.
    for (const Caso &c : casos) {
        heel(c.tipo);
        const auto cajas = prueba_informes([&] { crea(); });
        EXPECT_EQ(cajas.size(), c.avisos) << c.tipo;
        // Bottom corners at the span's bottom moved by the heel's offsets, 50 mm high.
        EXPECT_EQ(puntos(t->tacon), (std::vector<double>{0.1, 2.4, 3.9, 2.4, 3.9, 2.45, 0.1, 2.45})) << c.tipo;
        // heel() allocates a new record on the next pass, so this one is freed here. Pointer and
        // count are cleared with it, so TearDown does not meet a freed record after the last pass.
        mem_free(p->tramo[0].taconPretensado);
        p->tramo[0].taconPretensado = nullptr;
        p->tramo[0].numTaconesPretensados = 0;
    }
}

TEST_F(TramoDibujo, DeflectionsRoundToAThousandthOfACentimetreAndBoundTheRatio)
{
    struct Caso {
        double luz, flecha;     // m
        double cm, relacion;
    } casos[] = {
        {4.0, 0.0, 0.0, 999999.},
        {4.0, 0.0000049, 0.0, 999999.},   // 0.00049 cm shows as 0
        {4.0, 0.01, 1.0, 400.},
        {20.0, 0.0000051, 0.001, 999999.},   // 2000 / 0.001 is bounded
        {20.0, -0.0000051, -0.001, -999999.},
        {4.0, 0.00001, 0.001, 400000.},
    };
    p->tramo[0].calculado = CIERTO;
    crea();
    // The span object is not rebuilt between cases, so trn_GetFlechas has to read the frame's
    // current values on every call.
    for (const Caso &c : casos) {
        p->tramo[0].longitudes[0] = c.luz;
        p->tramo[0].flecha = c.flecha;
        p->tramo[0].flechaSCU = 2 * c.flecha;
        double f1, f2, r1, r2;
        trn_GetFlechas(t, &f1, &f2, &r1, &r2);
        EXPECT_DOUBLE_EQ(f1, c.cm) << c.flecha;
        EXPECT_DOUBLE_EQ(r1, c.relacion) << c.flecha;
        // Multiplying metres by 1e5 gives thousandths of a centimetre; rounding there and dividing
        // by 1000 returns centimetres.
        EXPECT_NEAR(f2, std::round(2 * c.flecha * 1e5) / 1000., 1e-12) << c.flecha;
    }
    EXPECT_DOUBLE_EQ(trn_GetLuz(t), 4.0);
}

TEST_F(TramoDibujo, AreasOfTheThreeSectionsTopAndBottom)
{
    struct tramo &tr = p->tramo[0];
    // The values differ by section and by face, so a swapped index or a swap of top and bottom
    // shows up. Top section 2 holds 2.5, 3 and 4, and bottom section 1 holds 2.5, 4 and 5.
    for (int k = 0; k < 3; k++) {
        tr.area_sup[k] = {0.5 + k, 0.5 + k, 1.0 + k, 2.0 + k};
        tr.area_inf[k] = {1.5 + k, 1.5 + k, 3.0 + k, 4.0 + k};
    }
    tr.calculado = CIERTO;
    crea();
    double ns[3], rs[3], xs[3], ni[3], ri[3], xi[3];
    EXPECT_EQ(trn_GetAreas(t, ns, rs, xs, ni, ri, xi), tr.areasEstribos);
    EXPECT_EQ((std::vector<double>{xs[2], ns[2], rs[2], xi[1], ni[1], ri[1]}),
              (std::vector<double>{2.5, 3.0, 4.0, 2.5, 4.0, 5.0}));
    // Areas of a span that has not been calculated bring one report, so callers should look at
    // calculado before asking.
    tr.calculado = FALSO;
    EXPECT_EQ(prueba_informes([&] { trn_GetAreas(t, ns, rs, xs, ni, ri, xi); }).size(), 1u);
}

TEST_F(TramoDibujo, DrawingOutlinesTheSpanHatchesTheHeelAndSkipsOutsideTheClip)
{
    heel(1);
    p->tramo[0].macizadoOrigen = 1.0;
    crea();
    DispositivoPrueba d;
    vplan_salida_t *s = d.abre(SALIDA_PANTALLA);
    limites_t *lejos = rec_Crea(20., 20., 30., 30.);
    d.olvida();
    // The clip lies wholly beyond the span, so not even part of the outline may reach the device.
    trn_Dibujar(t, lejos, s);
    EXPECT_EQ(d.todas(), "");
    trn_Dibujar(t, NULL, s);
    const std::string r = d.todas();
    EXPECT_NE(r.find("linea 0 2.4 4 2.4"), std::string::npos) << r;     // bottom face
    EXPECT_NE(r.find("linea 3.9 2.45 0.1 2.45"), std::string::npos) << r; // heel top
    EXPECT_NE(r.find("linea 0 2.2 0.4 2.2"), std::string::npos) << r;   // the solid-end dimension,
    EXPECT_NE(r.find("linea 0.6 2.2 1 2.2"), std::string::npos) << r;   // broken at its text
    // The solid end of 1 m is labelled in centimetres at its middle, 0.5, where the dimension line
    // is interrupted from 0.4 to 0.6.
    EXPECT_NE(r.find("texto '100' 0.5 2.2"), std::string::npos) << r;
    size_t lineas = 0;
    // Resumes one character after each match, which counts every line the device recorded.
    for (size_t i = r.find("linea"); i != std::string::npos; i = r.find("linea", i + 1)) lineas++;
    EXPECT_GT(lineas, 4u + 4u + 4u + 1u);   // outline, heel, band, dimension and the hatching
    rec_Libera(lejos);
    vplan_cierra_salida(s);
}

}   // namespace
