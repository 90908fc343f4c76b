// Tests of the result tree of a column: the span records of the start
// group and of every floor created zero-filled, a NULL array for a column
// with no span below its first floor, and a second creation refused.
#include "dimenpil.h"

#include <gtest/gtest.h>

#include "pilares_prueba.h"

namespace {

class ArbolResultado : public ObraPilares {};

TEST_F(ArbolResultado, UnRegistroVacioPorTramo)
{
    pilar_t *p = pilar({1, 3});   // the fixture creates the tree
    ASSERT_NE(p->result, nullptr);
    EXPECT_EQ(p->result->numTramos, 0);
    EXPECT_EQ(p->result->tramo, nullptr);
    EXPECT_EQ(p->result->res_placa_anclaje, nullptr);
    const uint16_t esperados[] = {1, 3};
    for (uint16_t k = 0; k < 2; k++) {
        ASSERT_NE(p->planta[k].result, nullptr);
        ASSERT_EQ(p->planta[k].result->numTramos, esperados[k]);
        for (uint16_t t = 0; t < esperados[k]; t++) {
            const tramo_result_t &r = p->planta[k].result->tramo[t];
            EXPECT_EQ(r.tipoPil, 0);
            EXPECT_EQ(r.insuficiente, FALSO);
            EXPECT_EQ(r.continua, FALSO);
            EXPECT_EQ(r.rr.esq.numBarras, 0);
            EXPECT_EQ(r.rr.disp_cercos, nullptr);
        }
    }
}

TEST_F(ArbolResultado, LosTramosBajoLaPrimeraPlantaTienenSuRegistro)
{
    pilar_t *p = pilar({1});
    pires_libera(p->result, NULL, NULL);
    p->result = NULL;
    pires_libera_planta(p->planta[0].result, NULL);
    p->planta[0].result = NULL;
    p->tramos_gpi.numTramos = 2;
    dimenpil_crea_resultado_pilar(p);
    ASSERT_EQ(p->result->numTramos, 2);
    ASSERT_NE(p->result->tramo, nullptr);
    EXPECT_EQ(p->result->tramo[1].insuficiente, FALSO);
    p->tramos_gpi.numTramos = 0;
    p->result->numTramos = 2;   // freed with its two records
}

TEST_F(ArbolResultado, UnSegundoArbolSeRechaza)
{
    pilar_t *p = pilar({1});
    result_pilar_t *antes = p->result;
    std::vector<std::string> avisos = prueba_informes([&] { dimenpil_crea_resultado_pilar(p); });
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_THAT(avisos[0], Informe("pilar->result == NULL"));
    EXPECT_EQ(p->result, antes);
}

}  // namespace
