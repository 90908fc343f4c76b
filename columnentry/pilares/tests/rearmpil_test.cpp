// Tests of reinforcing the columns again from the stored results: the old
// results are freed, every column designed and the job marked with
// results; without the result files the job is left with no results (and
// no longer calculated) after the "#817#" box; a job with shear walls has
// them designed through the walls' slot.
#include "rearmpil.h"

#include <gtest/gtest.h>

#include "cajas_obra.h"
#include "diseno_prueba.h"
#include "geoobra.h"
#include "obtramo.h"

namespace {

int s_pantallas = 0;
void pantallas(obra_t *, progreso_t *) { s_pantallas++; }

class Rearmado : public ObraDiseno {
protected:
    void SetUp() override
    {
        ObraDiseno::SetUp();
        o.con_estructura = CIERTO;
        o.calculada = CIERTO;
        o.pantallas = (geoObra_t *)mem_calloc(1, sizeof(geoObra_t));
        for (uint16_t i = 0; i < o.numGrupos; i++) o.grupo[i].calc = (calc_grupo_t *)mem_calloc(1, sizeof(calc_grupo_t));
        o.calcCim = (calc_grupo_t *)mem_calloc(1, sizeof(calc_grupo_t));
        entrada_r({4, (uint8_t)diams[1]}, {0, 0}, {0, 0});
        p = columna({1, 1});
        o.pilar = p;
        o.numPilares = 1;
        s_pantallas = 0;
    }
    void TearDown() override
    {
        rearmpil_registra_pantallas(NULL);
        for (uint16_t i = 0; i < o.numGrupos; i++)
            if (o.grupo[i].calc != NULL) mem_free(o.grupo[i].calc);
        if (o.calcCim != NULL) mem_free(o.calcCim);
        mem_free(o.pantallas);
        o.pantallas = NULL;
        o.pilar = NULL;
        o.numPilares = 0;
        ObraDiseno::TearDown();
    }
    // The result files of the column: one light set a span and at its start.
    void ficheros()
    {
        std::string bytes;
        prueba_posiciones_epp_t pos = prueba_epp_columna(bytes, {{4, 0.2, 0.1}}, {{{{4, 0.2, 0.1}}, {}}, {{{4, 0.2, 0.1}}, {}}});
        p->calc->posArranques = pos.arranque;
        for (uint16_t i = 0; i < pos.tramos.size(); i++) obtramo_calculo(p, i)->posEnvolventes = pos.tramos[i];
        escribe_resultado(".EPP", bytes);
        escribe_resultado(".EHP", "");
    }
    pilar_t *p = NULL;
};

TEST_F(Rearmado, LiberaDisenaYMarcaLosResultados)
{
    ficheros();
    o.con_resultados = CIERTO;   // the tree made by the fixture stands for old results
    rearmpil_rearma_pilares(&o);
    EXPECT_TRUE(o.con_resultados);
    EXPECT_TRUE(o.calculada);
    ASSERT_NE(p->result, nullptr);
    EXPECT_EQ(p->result->valor_resultado, 0.5);
    for (uint16_t t = 0; t < 2; t++) {
        EXPECT_FALSE(obtramo_resultado(p, t)->insuficiente) << t;
        EXPECT_EQ(obtramo_resultado(p, t)->rr.esq.indDiam, diams[1]) << t;
    }
    EXPECT_EQ(s_pantallas, 0);   // a job without shear walls
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Rearmado, SinFicherosDeResultadosLaObraQuedaSinResultados)
{
    o.con_resultados = CIERTO;
    ventanas_arranca();
    cajas_teclas() = {PLAT_VK_RETURN};
    rearmpil_rearma_pilares(&o);
    ventanas_para();
    EXPECT_FALSE(o.con_resultados);
    EXPECT_FALSE(o.calculada);
    EXPECT_EQ(p->result, nullptr);
    EXPECT_EQ(cajas_vistas(), 1);   // the "#817#" box
}

// A job with a shear wall: with the walls' slot empty nothing is designed
// and the job is left as it was (no results claimed that its walls could
// not hold), the design said to be missing; with the slot filled the
// columns are designed and the walls go to it.
TEST_F(Rearmado, LasPantallasSeDisenanPorSuRanura)
{
    ficheros();
    o.con_resultados = CIERTO;   // the tree made by the fixture stands for old results
    const void *viejos = p->result;
    pantalla_t pt{};
    pt.numPlantas = 2;
    geo_t tipo{};
    tipo.tipo = TG_PANTALLA;
    tipo.pdatos = &pt;
    geoUsada_t usada{};
    o.pantallas->numGeoTipo = 1;
    o.pantallas->geoTipo = &tipo;
    o.pantallas->numGeoUsadas = 1;
    o.pantallas->geoUsada = &usada;
    escribe_resultado(".DEP", "");
    escribe_resultado(".EPG", "");
    ventanas_arranca();
    cajas_teclas() = {PLAT_VK_RETURN};
    rearmpil_rearma_pilares(&o);
    ventanas_para();
    EXPECT_TRUE(o.con_resultados);
    EXPECT_TRUE(o.calculada);
    EXPECT_EQ(p->result, viejos);
    EXPECT_EQ(s_pantallas, 0);
    EXPECT_EQ(cajas_vistas(), 1);   // "not available"
    rearmpil_registra_pantallas(pantallas);
    rearmpil_rearma_pilares(&o);
    EXPECT_TRUE(o.con_resultados);
    EXPECT_NE(p->result, nullptr);
    EXPECT_EQ(s_pantallas, 1);
    o.pantallas->numGeoUsadas = 0;
    o.pantallas->geoUsada = NULL;
    o.pantallas->numGeoTipo = 0;
    o.pantallas->geoTipo = NULL;
}

}  // namespace
