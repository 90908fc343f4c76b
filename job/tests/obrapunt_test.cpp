// Tests of the plan points of the job: contour vertex rules, vertex
// deletion, releases with renumbering of every user, horizontal ducts and
// setting-out lines.
#include <gtest/gtest.h>

#include <vector>

#include "cpant.h"
#include "obra_fixture.h"
#include "obracond.h"
#include "obrapil.h"
#include "obrapunt.h"
#include "velkspy.h"
#include "velkstr.h"

class ObraPuntos : public PruebaObra {
protected:
    ObraPuntos() : PruebaObra("obrapunt (ENTPIL2)") {}
    void SetUp() override
    {
        PruebaObra::SetUp();
        prueba_obra_grupos(&o, {1, 2, 1});
        // Points 1, 2, 6 and 7 are lines (odd ones 'V', even ones 'H'), the
        // others points.
        for (int i = 0; i < 8; i++) {
            const bool linea = i == 1 || i == 2 || i == 6 || i == 7;
            prueba_anyade_punto(o.puntos, i, 10.0 * i, linea ? COTA_HORVER : COTA_COORD, i % 2 ? 'V' : 'H');
        }
    }
    void TearDown() override
    {
        INVARIANTES(o);
        obra_libera(&o);
        PruebaObra::TearDown();
    }
    std::vector<uint16_t> vertices(uint16_t c) const
    {
        return std::vector<uint16_t>(o.contorno[c].punto, o.contorno[c].punto + o.contorno[c].numVertices);
    }
    obra_t o;
};

TEST_F(ObraPuntos, ReglasDeInsercionDeVertices)
{
    obra_inserta_contorno(&o, "C");
    EXPECT_EQ(o.contorno[0].pluma, 12);
    EXPECT_EQ(o.contorno[0].visible, CIERTO);
    for (uint16_t g = 0; g <= o.numGrupos; g++) EXPECT_EQ(o.contorno[0].visible_en_grupos[g], CIERTO);
    EXPECT_TRUE(obra_anyade_vertice_contorno(&o, 0, 1));
    EXPECT_FALSE(obra_anyade_vertice_contorno(&o, 0, 1));   // the same point twice in a row
    EXPECT_TRUE(obra_anyade_vertice_contorno(&o, 0, 2));
    EXPECT_TRUE(obra_anyade_vertice_contorno(&o, 0, 3));
    ASSERT_EQ(vertices(0), (std::vector<uint16_t>{1, 2, 3}));
    struct {
        uint16_t despues, punto;
        BOOL resultado, cerrado;
        std::vector<uint16_t> vertices;
    } casos[] = {
        {1, 2, FALSO, FALSO, {1, 2, 3}},        // 1: the vertex at that place
        {2, 2, FALSO, FALSO, {1, 2, 3}},        // 3: the vertex before
        {3, 1, FALSO, CIERTO, {1, 2, 3}},       // 2: the first at the end closes
        {3, 1, FALSO, CIERTO, {1, 2, 3}},       //    and again changes nothing
        {0, 3, FALSO, CIERTO, {1, 2, 3}},       // 4: the last at the front
        {1, 5, CIERTO, CIERTO, {1, 5, 2, 3}},   // 5: inserted
        {0, 6, CIERTO, CIERTO, {6, 1, 5, 2, 3}},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(obra_inserta_vertice_contorno(&o, 0, c.despues, c.punto), c.resultado) << c.despues << " " << c.punto;
        EXPECT_EQ(o.contorno[0].cerrado, c.cerrado);
        EXPECT_EQ(vertices(0), c.vertices);
        INVARIANTES(o);
    }
    // The fixture's points are lines: each gives the one coordinate it has.
    double x, y;
    obra_xy_vertice_contorno(&o, 0, 1, &x, NULL);   // point 1, a 'V' line
    EXPECT_EQ(x, 1.0);
    obra_xy_vertice_contorno(&o, 0, 0, NULL, &y);   // point 6, an 'H' line
    EXPECT_EQ(y, 60.0);
}

TEST_F(ObraPuntos, BorrarElVerticeCentralDeABAQuitaElContorno)
{
    obra_inserta_contorno(&o, "ABA");
    for (uint16_t p : {1, 2, 1}) obra_anyade_vertice_contorno(&o, 0, p);
    uint16_t puntos = o.puntos->PunBase.numero;
    EXPECT_EQ(obra_borra_vertice_contorno(&o, 0, 1), 3);
    EXPECT_EQ(o.numContornos, 0);
    EXPECT_EQ(o.puntos->PunBase.numero, puntos - 2);   // A and B released
}

TEST_F(ObraPuntos, BorrarUnVerticeQueJuntaElPrimeroYElUltimoCierra)
{
    obra_inserta_contorno(&o, "C");
    for (uint16_t p : {7, 1, 2, 3, 1}) obra_anyade_vertice_contorno(&o, 0, p);
    // Deleting the first vertex leaves 1, 2, 3, 1: the last and the first
    // now repeat, so the contour closes and the repeat goes.
    EXPECT_EQ(obra_borra_vertice_contorno(&o, 0, 0), 2);
    EXPECT_EQ(vertices(0), (std::vector<uint16_t>{2, 3, 1}));
    EXPECT_EQ(o.contorno[0].cerrado, CIERTO);
    obra_borra_contorno(&o, 0);
    EXPECT_EQ(o.numContornos, 0);
    obra_inserta_contorno(&o, "vacio");
    obra_borra_contorno(&o, 0);
    EXPECT_EQ(o.numContornos, 0);
}

TEST_F(ObraPuntos, LiberarUnPuntoRenumeraATodosSusUsuarios)
{
    // One user of each kind, all above point 2.
    pilar_t p;
    obra_pilar_defecto(&o, &p);
    obra_inserta_pilar(&o, &p, 3);
    obra_libera_pilar(&p, NULL);
    conductoVert_t c;
    obra_conducto_defecto(&o, &c);
    obra_inserta_conducto(&o, &c, 4);
    mem_free(c.planta);
    obra_inserta_contorno(&o, "C");
    obra_anyade_vertice_contorno(&o, 0, 5);
    obra_anyade_vertice_contorno(&o, 0, 6);
    ASSERT_TRUE(obra_inserta_linea_replanteo(&o, "L", 7));
    ASSERT_TRUE(obra_inserta_linea_replanteo(&o, "M", 2));
    // A used shear wall on point 8.
    uint16_t pw = prueba_anyade_punto(o.puntos, 8, 80);
    void *datos = NULL;
    cpant_crea_pantalla(&datos, &o);
    pantalla_t *pt = (pantalla_t *)datos;
    cad_libera(pt->nombre);
    pt->nombre = cad_duplica("M");
    const double xy[2][2] = {{0, 0}, {1, 0}};
    const uint16_t tramo[1][2] = {{0, 1}};
    geo_t g;
    prueba_geo_pantalla(&g, xy, 2, tramo, 1, 100, 100, pt);
    geo_pon_tipo(o.pantallas, 0, &g, &o);
    geoUsada_t u;
    obra_pantusada_defecto(&o, &u);
    obra_inserta_pantusada(&o, &u, pw);
    obra_libera_geousada(&o, &u);
    INVARIANTES(o);
    EXPECT_TRUE(obra_punto_usado(&o, 2));
    EXPECT_FALSE(obra_libera_punto(&o, 2, OBRA_NINGUNO));   // the line still stands there
    uint16_t n = o.puntos->PunBase.numero;
    obra_borra_linea_replanteo(&o, 1);                        // its last user goes
    EXPECT_EQ(o.puntos->PunBase.numero, n - 1);
    EXPECT_EQ(o.pilar[0].punto, 2);
    EXPECT_EQ(o.conductoVert[0].punto, 3);
    EXPECT_EQ(vertices(0), (std::vector<uint16_t>{4, 5}));
    EXPECT_EQ(o.lineaRepl[0].punto, 6);
    EXPECT_EQ(o.pantallas->geoUsada[0].pantUsada.punto, 7);
    EXPECT_EQ(obra_pilar_en_punto(&o, 2), 0);
    EXPECT_EQ(obra_conducto_en_punto(&o, 3), 0);
    EXPECT_EQ(obra_conducto_en_punto(&o, 2), -1);
    EXPECT_FALSE(obra_se_puede_introducir_pilar_en_punto(&o, 3));
    EXPECT_TRUE(obra_se_puede_introducir_pilar_en_punto(&o, 4));
    // A point a segment uses stays.
    prueba_anyade_segmento(o.puntos, OBRA_NINGUNO, cota_ref(0, CIERTO), cota_ref(1, CIERTO));
    EXPECT_FALSE(obra_libera_punto(&o, 0, OBRA_NINGUNO));
    // An association's own point goes from its set alone: no renumbering.
    const cota_ref_t nulo = cota_punto_nulo();
    cota_puntos_t *a1 = &o.puntos->PunAsoc[1];
    const uint16_t propio = cota_anyade_coord(&nulo, 1.0, &nulo, 2.0, NULL, NULL, a1, o.puntos->numAsoc);
    EXPECT_TRUE(obra_libera_punto(&o, propio, 1));
    EXPECT_EQ(a1->numero, propio);
    EXPECT_EQ(o.pilar[0].punto, 2);
}

TEST_F(ObraPuntos, ElConductoHorizontalSeSueltaPorSuExtremoMayor)
{
    // Duct 0 from point 1 to point 5 (base references); point 3 is free.
    prueba_anyade_segmento(o.puntos, OBRA_NINGUNO, cota_ref(1, CIERTO), cota_ref(5, CIERTO));
    uint16_t n = o.puntos->PunBase.numero;
    double y6;
    cota_xy_punto(6, &o.puntos->PunBase, NULL, &y6);   // an 'H' line
    obra_borra_conducto_horz(&o, 0, OBRA_NINGUNO);
    EXPECT_EQ(cota_segs_geo(CIERTO, 0, o.puntos)->numero, 0);
    ASSERT_EQ(o.puntos->PunBase.numero, n - 2);
    // Points 1 and 5 went, not 1 and the one after 5.
    double y;
    cota_xy_punto(4, &o.puntos->PunBase, NULL, &y);
    EXPECT_EQ(y, y6);
    cota_xy_punto(1, &o.puntos->PunBase, NULL, &y);
    EXPECT_EQ(y, 20.0);
    // A duct of an association releases its ends in the association.
    const cota_ref_t nulo = cota_punto_nulo();
    cota_puntos_t *a1 = &o.puntos->PunAsoc[1];
    const uint16_t antes = a1->numero;
    const uint16_t e1 = cota_anyade_coord(&nulo, 1.0, &nulo, 2.0, NULL, NULL, a1, o.puntos->numAsoc);
    const uint16_t e2 = cota_anyade_coord(&nulo, 3.0, &nulo, 2.0, NULL, NULL, a1, o.puntos->numAsoc);
    prueba_anyade_segmento(o.puntos, 1, cota_ref(e1, FALSO), cota_ref(e2, FALSO));
    obra_borra_conducto_horz(&o, 0, 1);
    EXPECT_EQ(a1->numero, antes);
    EXPECT_EQ(o.puntos->PunBase.numero, n - 2);
}

TEST_F(ObraPuntos, LineasDeReplanteo)
{
    EXPECT_TRUE(obra_inserta_linea_replanteo(&o, "A", 1));
    EXPECT_FALSE(obra_inserta_linea_replanteo(&o, "B", 1));   // same point, same direction
    EXPECT_EQ(o.numLineasRepl, 1);
    EXPECT_TRUE(obra_inserta_linea_replanteo(&o, "B", 2));
    uint16_t n = o.puntos->PunBase.numero;
    obra_cambia_punto_linea_replanteo(&o, 0, 1);   // the same point: nothing
    EXPECT_EQ(o.puntos->PunBase.numero, n);
    obra_cambia_punto_linea_replanteo(&o, 0, 6);   // point 1 is released, 6 becomes 5
    EXPECT_EQ(o.puntos->PunBase.numero, n - 1);
    EXPECT_EQ(o.lineaRepl[0].punto, 5);
    EXPECT_EQ(o.lineaRepl[1].punto, 1);
}
