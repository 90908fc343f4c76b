// Tests of the continuity of a column's bars into the span above: two spans
// of one floor joined while the run with its last lap stays under the
// longest bar, and not past it; across a floor with a slab, against both
// length options and the split at every floor; never with other pieces,
// other bars, an insufficient span above, nor for the top span; and the
// span below decided again after an edit, its laps then set to 0.
#include "dimenpil.h"

#include <gtest/gtest.h>

#include "obtramo.h"
#include "obtramo2.h"
#include "opccalc.h"
#include "pilares_prueba.h"

namespace {

class Continuidad : public ObraPilares {
protected:
    void SetUp() override
    {
        ObraPilares::SetUp();
        o.datosRes.opcPil = &opc;
    }
    void TearDown() override
    {
        o.datosRes.opcPil = NULL;
        ObraPilares::TearDown();
    }
    // Every span of the column reinforced alike: 4 bars of index 1, laps 0.5.
    static void arma(pilar_t *p)
    {
        for (uint16_t t = 0; t < obtramo_num_tramos(p); t++) {
            tramo_result_t *r = obtramo_resultado(p, t);
            r->tipoPil = DESCPIEZ_HORMIGON_RECTANGULAR;
            r->rr.esq = {4, 1, 0.5};
            pires_transicion_defecto(r);
            r->rr.estrR = {1, 0, 0.15};
        }
    }
    BOOL continuo(pilar_t *p, uint16_t t) { return dimenpil_es_continuo(obtramo_resultado(p, t), &o, p, t); }

    opcPil_t opc{};
};

TEST_F(Continuidad, DosTramosDeUnaPlanta)
{
    pilar_t *p = pilar({2});
    p->planta[0].tramos.tramo[0] = {-1.8, -1.5, 0};   // span 0 ends at 1.5 m, span 1 at the floor, 3 m
    arma(p);
    opc.dividir_armado_plantas = CIERTO;   // no floor between them: no effect
    // the run from 0 to 3.0 m plus the top span's lap 0.5
    for (double lmax : {3.6, 3.4}) {
        opc.longitud_maxima_unir = lmax;
        EXPECT_EQ(continuo(p, 0), lmax > 3.5 ? CIERTO : FALSO) << lmax;
    }
    EXPECT_EQ(continuo(p, 1), FALSO);   // the top span
}

TEST_F(Continuidad, AtravesDeUnForjado)
{
    pilar_t *p = pilar({1, 1});   // span 0 from 0 to 2.7 under a slab to 3.0, span 1 to 5.7 and 6.0
    arma(p);
    struct {
        double conexion, lmax;
        bool dividir;
        BOOL continua;
    } casos[] = {
        {6.0, 6.6, false, CIERTO},   // run 5.7 within the slab's limit, 6.0 + 0.5 under 6.6
        {6.0, 6.4, false, FALSO},    // the bar with its lap too long
        {5.6, 9.0, false, FALSO},    // the run across the slab too long
        {6.0, 6.6, true, FALSO},     // split at every floor
    };
    for (const auto &c : casos) {
        opc.longitud_unir_con_conexion = c.conexion;
        opc.longitud_maxima_unir = c.lmax;
        opc.dividir_armado_plantas = c.dividir ? CIERTO : FALSO;
        EXPECT_EQ(continuo(p, 0), c.continua) << c.conexion << " " << c.lmax << " " << c.dividir;
    }
}

TEST_F(Continuidad, OtrasPiezasOtrasBarrasOUnTramoInsuficiente)
{
    opc.longitud_unir_con_conexion = 10;
    opc.longitud_maxima_unir = 10;
    pilar_t *p = pilar({1, 1});
    arma(p);
    ASSERT_EQ(continuo(p, 0), CIERTO);
    tramo_result_t *arriba = obtramo_resultado(p, 1);
    arriba->rr.esq.indDiam = 2;
    EXPECT_EQ(continuo(p, 0), FALSO);
    arriba->rr.esq.indDiam = 1;
    arriba->insuficiente = CIERTO;
    EXPECT_EQ(continuo(p, 0), FALSO);
    arriba->insuficiente = FALSO;
    descpiez_libera(p->planta[1].pieza, NULL);
    p->planta[1].pieza = descpiez_crea_hormigon_rectangular(0.3, 0.35);
    EXPECT_EQ(continuo(p, 0), FALSO);
    EXPECT_EQ(dimenpil_es_continuo(&p->result->arranque, &o, p, OBTRAMO2_ARRANQUE), FALSO);
}

TEST_F(Continuidad, ElTramoDeAbajoSeDecideDeNuevo)
{
    opc.longitud_unir_con_conexion = 10;
    opc.longitud_maxima_unir = 10;
    pilar_t *p = pilar({1, 1});
    arma(p);
    tramo_result_t *abajo = obtramo_resultado(p, 0), *arriba = obtramo_resultado(p, 1);
    EXPECT_EQ(dimenpil_actualiza_continuidad(arriba, &o, p, 1, CIERTO, 0, 0), FALSO);
    EXPECT_EQ(arriba->continua, FALSO);
    EXPECT_EQ(abajo->continua, CIERTO);
    EXPECT_EQ(abajo->rr.esq.solape, 0.0);
    // without the update the span below is left as it was
    abajo->continua = FALSO;
    abajo->rr.esq.solape = 0.5;
    dimenpil_actualiza_continuidad(arriba, &o, p, 1, FALSO, 0, 0);
    EXPECT_EQ(abajo->continua, FALSO);
    EXPECT_EQ(abajo->rr.esq.solape, 0.5);
}

}  // namespace
