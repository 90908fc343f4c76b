// The drawing groups of columns and shear walls over the fixture job of
// prueba_pilares_dibujo.h (four floors of 3 m): whole-element against piece
// mode, columns and walls, equality by bars, ties, angle and levels, the
// pieces and their levels, columns without a design, damaged results.
#include "pildib.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "armado2d.h"
#include "geoobra.h"
#include "obtramo.h"
#include "planos.h"
#include "plat_caja.h"
#include "prueba_obra.h"
#include "prueba_pilares_dibujo.h"
#include "velkstr.h"

namespace {

class GruposDibujo : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        obra_crea(&o, CIERTO, FALSO);
        f = prueba_pilares_dibujo(&o);
        plat_caja_reinicia();
    }
    void TearDown() override
    {
        pildib_libera(num, dib);
        obra_libera_resultados_pilares_y_pantallas(&o);
        obra_libera(&o);
        PruebaObra::TearDown();
    }
    void crea(uint16_t plinic, uint16_t plfin, BOOL completo, int dibujar = DESPPIL_SOLO_PILARES,
              BOOL longitudes = CIERTO, int batch = BATCH_COMPONER)
    {
        pildib_libera(num, dib);
        pildib_crea(&num, &dib, &o, plinic, plfin, completo, dibujar, batch, CIERTO, longitudes, CIERTO, FALSO);
    }
    // The groups as sets of element references, "P1=P4" style, in order.
    std::vector<std::string> grupos() const
    {
        std::vector<std::string> r;
        for (uint16_t g = 0; g < num; g++) {
            std::string s;
            for (uint32_t k = 0; k < dib[g].numpil_o_pant; k++) {
                const uint16_t i = dib[g].pil_o_pant_Obra[k];
                s += (k ? "=" : "") +
                     std::string(dib[g].es_pilar ? o.pilar[i].ref : o.pantallas->geoUsada[i].pantUsada.ref);
            }
            r.push_back(s);
        }
        return r;
    }
    obra_t o{};
    prueba_pilares_dibujo_t f{};
    uint16_t num = 0;
    pil_dib_t *dib = NULL;
};

TEST_F(GruposDibujo, ModosYEquivalencias)
{
    struct Caso {
        const char *nombre;
        uint16_t plinic, plfin;
        BOOL completo;
        std::vector<std::string> esperado;
    } casos[] = {
        // P1 and P4 equal, P5 equal but for its ties (split), P2 circular,
        // P3 in two pieces (its section narrows at floor 3).
        {"columnas enteras", 1, 4, CIERTO, {"P1=P4", "P2", "P3", "P5"}},
        {"por piezas", 1, 4, FALSO, {"P1=P4", "P2", "P3", "P3", "P5"}},
        {"solo la planta 2", 2, 2, FALSO, {"P3"}},
        // P1's one piece ends at floor 4: taken whole for a range 3-4.
        {"pieza con su último tramo dentro", 3, 4, FALSO, {"P1=P4", "P2", "P3", "P5"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        crea(c.plinic, c.plfin, c.completo);
        EXPECT_EQ(grupos(), c.esperado);
    }
}

TEST_F(GruposDibujo, PiezasYCotas)
{
    crea(1, 4, FALSO);
    ASSERT_EQ(num, 5);
    // P1: one piece over all its spans, floors 1-4, levels of the floors.
    const pil_dib_t &p1 = dib[0];
    ASSERT_EQ(p1.numTramos, 1);
    const uint16_t n = obtramo_num_tramos(&o.pilar[f.p1]);
    EXPECT_EQ(p1.tramo[0].primer_tramo, 0);
    EXPECT_EQ(p1.tramo[0].ultimo_tramo, n - 1);
    EXPECT_EQ(p1.tramo[0].ultima_planta, 4);
    EXPECT_NEAR(p1.tramo[0].z_arriba - p1.tramo[0].z_abajo, 12.0, 1e-9);
    // P3's two pieces: floors 1-2 and 3-4.
    const pil_dib_t &a = dib[2], &b = dib[3];
    EXPECT_EQ(a.tramo[0].ultima_planta, 2);
    EXPECT_EQ(b.tramo[0].ultima_planta, 4);
    EXPECT_EQ(b.tramo[0].primer_tramo, a.tramo[0].ultimo_tramo + 1);
    EXPECT_NEAR(b.tramo[0].z_abajo, a.tramo[0].z_arriba, 3.0 + 1e-9);
    for (uint16_t s = 0; s <= b.tramo[0].ultimo_tramo - b.tramo[0].primer_tramo; s++)
        EXPECT_LT(b.tramo[0].z1[s], b.tramo[0].z2[s]);
}

TEST_F(GruposDibujo, EstribosAnguloYCotas)
{
    // Ties: a different arrangement alone splits too.
    {
        pilar_t *p = &o.pilar[f.p4];
        tramo_result_t *r = obtramo_resultado(p, (uint16_t)(obtramo_num_tramos(p) - 1));
        tabla_libera_disp_cercos(r->rr.disp_cercos);
        r->rr.disp_cercos = prueba_dib_disp(CIERTO, 7, 8);
        crea(1, 4, CIERTO);
        EXPECT_EQ(grupos(), (std::vector<std::string>{"P1", "P2", "P3", "P4", "P5"}));
        tabla_libera_disp_cercos(r->rr.disp_cercos);
        r->rr.disp_cercos = prueba_dib_disp(CIERTO);
    }
    // Angle: equal in everything else, turned by 90 degrees.
    o.pilar[f.p4].giro = 90.0;
    crea(1, 4, CIERTO);
    EXPECT_EQ(grupos(), (std::vector<std::string>{"P1", "P2", "P3", "P4", "P5"}));
    o.pilar[f.p4].giro = o.pilar[f.p1].giro;
    // Laps: compared only when bar lengths are drawn.
    {
        pilar_t *p = &o.pilar[f.p4];
        obtramo_resultado(p, (uint16_t)(obtramo_num_tramos(p) - 1))->rr.esq.solape = 0.75;
        crea(1, 4, CIERTO, DESPPIL_SOLO_PILARES, CIERTO);
        EXPECT_EQ(grupos().size(), 5u);
        crea(1, 4, CIERTO, DESPPIL_SOLO_PILARES, FALSO);
        EXPECT_EQ(grupos(), (std::vector<std::string>{"P1=P4", "P2", "P3", "P5"}));
    }
}

TEST_F(GruposDibujo, SinDisenoODanadoSeDejaFueraConAviso)
{
    // P2 added after the calculation: no result at all.
    pires_libera(o.pilar[f.p2].result, NULL, NULL);
    o.pilar[f.p2].result = NULL;
    for (uint16_t k = 0; k < o.pilar[f.p2].numPlantas; k++) {
        pires_libera_planta(o.pilar[f.p2].planta[k].result, NULL);
        o.pilar[f.p2].planta[k].result = NULL;
    }
    // P3's upper piece damaged: three corner bars on its spans.
    pilar_t *p3 = &o.pilar[f.p3];
    for (uint16_t t = 0; t < obtramo_num_tramos(p3); t++) {
        int ip;
        uint16_t tr;
        obtramo_planta_y_tramo(p3, t, &ip, &tr);
        if (ip >= 2) obtramo_resultado(p3, t)->rr.esq.numBarras = 3;
    }
    // P5 with a piece kind outside the three.
    pilar_t *p5 = &o.pilar[f.p5];
    tramo_result_t *r5 = obtramo_resultado(p5, (uint16_t)(obtramo_num_tramos(p5) - 1));
    crea(1, 4, FALSO, DESPPIL_SOLO_PILARES, CIERTO, BATCH_NO);
    EXPECT_EQ(grupos(), (std::vector<std::string>{"P1=P4", "P3", "P5"}));
    std::vector<std::string> cajas;
    for (int i = 0; i < plat_caja_num_mostradas(); i++) cajas.push_back(plat_caja_mostrada(i)->texto);
    ASSERT_EQ(cajas.size(), 2u);
    EXPECT_NE(cajas[0].find("P2"), std::string::npos);
    EXPECT_NE(cajas[1].find("P3"), std::string::npos);
    // A NaN spacing and an unknown kind: left out too, in batch without a box.
    r5->rr.estrR.separacion = std::numeric_limits<double>::quiet_NaN();
    plat_caja_reinicia();
    crea(1, 4, FALSO);
    EXPECT_EQ(grupos(), (std::vector<std::string>{"P1=P4", "P3"}));
    r5->rr.estrR.separacion = 0.15;
    for (uint16_t t = 0; t < obtramo_num_tramos(p5); t++) obtramo_resultado(p5, t)->tipoPil = 7;
    crea(1, 4, FALSO);
    EXPECT_EQ(grupos(), (std::vector<std::string>{"P1=P4", "P3"}));
    for (uint16_t t = 0; t < obtramo_num_tramos(p5); t++)
        obtramo_resultado(p5, t)->tipoPil = DESCPIEZ_HORMIGON_RECTANGULAR;
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(GruposDibujo, InsuficienteSeSaltaSinPerderLoAnterior)
{
    // P3's last span insufficient: its lower piece is still drawn, whole mode too.
    pilar_t *p3 = &o.pilar[f.p3];
    tramo_result_t *r = obtramo_resultado(p3, (uint16_t)(obtramo_num_tramos(p3) - 1));
    pires_libera_armado(r, NULL);
    r->insuficiente = CIERTO;
    r->continua = FALSO;
    r->tipoPil = DESCPIEZ_HORMIGON_RECTANGULAR;
    // The span below ran on into it: with the span above insufficient the
    // piece ends below it.
    crea(1, 4, CIERTO);
    const std::vector<std::string> g = grupos();
    ASSERT_EQ(std::count(g.begin(), g.end(), std::string("P3")), 1);
    for (uint16_t i = 0; i < num; i++)
        if (dib[i].pil_o_pant_Obra[0] == f.p3) {
            ASSERT_GE(dib[i].numTramos, 1);
            EXPECT_EQ(dib[i].tramo[0].ultima_planta, 2);
        }
}

TEST_F(GruposDibujo, PantallasSoloAmbasYVacio)
{
    prueba_pantalla_recta(&o, "M1", 0.0, 3.0, 5.0, 1, 3);
    prueba_pantalla_recta(&o, "M2", 0.0, 3.0, 9.0, 1, 3);
    o.pantallas->geoUsada[1].geoTipo = o.pantallas->geoUsada[0].geoTipo;   // two walls of one type
    for (uint16_t w = 0; w < 2; w++) {
        pantUsada_t *u = &o.pantallas->geoUsada[w].pantUsada;
        cad_libera(u->ref);
        u->ref = cad_duplica(w == 0 ? "M1" : "M2");
        const pantalla_t *d = geo_pantalla_usada(o.pantallas, w);
        const uint16_t lados = o.pantallas->geoTipo[o.pantallas->geoUsada[w].geoTipo].SegBase.numero;
        u->result = (result_pantalla_t *)mem_calloc(1, sizeof(result_pantalla_t));
        u->result->planta = (array_t **)mem_calloc(d->numPlantas, sizeof(array_t *));
        for (uint16_t k = 0; k < d->numPlantas; k++) {
            u->result->planta[k] = arr_Crear(0, elem_PUNTERO, 0);
            for (uint16_t s = 0; s < lados; s++) {
                armado2d_t *a = armado2d_Crea();
                a->caraIzq = a->caraDer = cara2d_t{1, 0.20, 2, 0.20};
                arr_AnyadirPuntero(u->result->planta[k], a);
            }
        }
    }
    struct Caso {
        int dibujar;
        BOOL completo;
        std::vector<std::string> esperado;
    } casos[] = {
        {DESPPIL_SOLO_PANTALLAS, CIERTO, {"M1=M2"}},
        {DESPPIL_SOLO_PANTALLAS, FALSO, {"M1=M2", "M1=M2"}},
        {DESPPIL_AMBOS, CIERTO, {"P1=P4", "P2", "P3", "P5", "M1=M2"}},
    };
    for (const Caso &c : casos) {
        crea(1, 4, c.completo, c.dibujar);
        EXPECT_EQ(grupos(), c.esperado);
    }
    // The second wall's upper floor with other vertical bars: its own piece.
    armado2d_t *a = (armado2d_t *)arr_GetPuntero(o.pantallas->geoUsada[1].pantUsada.result->planta[1], 0);
    a->caraIzq.indDiamV = 3;
    crea(1, 4, FALSO, DESPPIL_SOLO_PANTALLAS);
    EXPECT_EQ(grupos(), (std::vector<std::string>{"M1=M2", "M1", "M2"}));
    // Marked insufficient: left out.
    a->error = PANT_ARMADO_VERTICAL_INSUFICIENTE;
    crea(1, 4, FALSO, DESPPIL_SOLO_PANTALLAS);
    EXPECT_EQ(grupos(), (std::vector<std::string>{"M1=M2", "M1"}));
    // Nothing in the range: count 0 and NULL.
    crea(4, 4, FALSO, DESPPIL_SOLO_PANTALLAS);
    EXPECT_EQ(num, 0);
    EXPECT_EQ(dib, nullptr);
}

}   // namespace
