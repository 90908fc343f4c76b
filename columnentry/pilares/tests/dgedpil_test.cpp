// Tests of the group range of a column changed in place: every way each end
// can move, the storeys that follow, the start span and the base plate.
#include "dgedpil.h"

#include <gtest/gtest.h>

#include "cotas.h"
#include "obra.h"
#include "obragrup.h"
#include "obrapil.h"
#include "piezas.h"
#include "prueba_grupos_obra.h"
#include "prueba_obra.h"
#include "prueba_pilares_obra.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

class Dgedpil : public PruebaObra {
protected:
    // Groups of 1, 1, 3, 1, 1 floors (floors 1, 2, 3-5, 6, 7).
    void SetUp() override
    {
        PruebaObra::SetUp();
        obra_crea(&o, CIERTO, FALSO);
        for (uint16_t n : {1, 1, 3, 1, 1}) prueba_grupo_de_plantas(&o, n);
    }
    void TearDown() override
    {
        obra_libera(&o);
        PruebaObra::TearDown();
    }
    // A column from gpi to gpf whose floors have widths 0.30, 0.31, ...
    pilar_t *pilar(uint16_t gpi, uint16_t gpf)
    {
        const uint16_t i = prueba_pilar_en_grupos(&o, "P1", gpi, gpf, 1.0, 1.0, 0.01);
        pilar_t *p = &o.pilar[i];
        if (gpi > 0) {   // on a transfer: support levels and a span below its first floor
            p->cota_inf_apoyo_gpi = p->cota_sup_apoyo_gpi = 2.5;
            p->tramos_gpi.numTramos = 1;
            p->tramos_gpi.tramo = (tramo_pilar_t *)mem_calloc(1, sizeof(tramo_pilar_t));
        }
        return p;
    }
    static double ancho(const planta_pilar_t &s)
    {
        double L, R, B, T;
        descpiez_extension(s.pieza, NULL, &L, &R, &B, &T);
        return L + R;
    }
    obra_t o{};
};

// Each row: the old range, the new range, the widths of the floors after
// (the copies of the nearest old floor) and whether each floor kept its
// old span (a level above 0) or got a new unset one.
struct Caso {
    uint16_t gpi0, gpf0, gpi, gpf;
    std::vector<double> anchos;
    std::vector<bool> tramo_viejo;
};

TEST_F(Dgedpil, CadaExtremoSeMueveYLasPlantasSiguenALaMasCercana)
{
    const Caso casos[] = {
        {2, 4, 0, 4, {0.30, 0.30, 0.30, 0.31, 0.32, 0.33}, {false, false, true, true, true, true}},   // start down to foundation
        {2, 4, 2, 5, {0.30, 0.31, 0.32, 0.33, 0.33}, {true, true, true, true, false}},                  // end up
        {0, 4, 2, 4, {0.32, 0.33, 0.34, 0.35}, {true, true, true, true}},                                // start up
        {0, 4, 0, 2, {0.30, 0.31}, {true, true}},                                                        // end down
        {2, 4, 1, 5, {0.30, 0.30, 0.31, 0.32, 0.33, 0.33}, {false, true, true, true, true, false}},     // both out
        {0, 5, 2, 4, {0.32, 0.33, 0.34, 0.35}, {true, true, true, true}},                                // both in
        {0, 2, 4, 5, {0.31}, {false}},                                                                   // past the old end
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(testing::Message() << c.gpi0 << "-" << c.gpf0 << " -> " << c.gpi << "-" << c.gpf);
        pilar_t *p = pilar(c.gpi0, c.gpf0);
        dgedpil_cambia_grupos_pilar(&o, p, c.gpi, c.gpf);
        EXPECT_EQ(p->gpi, c.gpi);
        EXPECT_EQ(p->gpf, c.gpf);
        uint16_t primera = 0, num = 0;
        obra_plantas_de_grupos(&o, c.gpi, c.gpf, &primera, &num);
        EXPECT_EQ(p->primeraPlanta, primera);
        ASSERT_EQ(p->numPlantas, c.anchos.size());
        for (uint16_t k = 0; k < p->numPlantas; k++) {
            EXPECT_NEAR(ancho(p->planta[k]), c.anchos[k], 1e-9) << "floor " << k;
            ASSERT_EQ(p->planta[k].tramos.numTramos, 1);
            EXPECT_EQ(p->planta[k].tramos.tramo[0].cota_superior > 0.0, c.tramo_viejo[k]) << "floor " << k;
        }
        for (uint16_t g = 0; g <= o.numGrupos; g++)
            EXPECT_EQ(prueba_punto_asociado(o.puntos, p->punto, g), g >= c.gpi && g <= c.gpf) << "group " << g;
        EXPECT_EQ(prueba_invariantes_obra(&o), "");
        obra_borra_pilar(&o, 0);
    }
}

TEST_F(Dgedpil, ElArranqueSigueAlNuevoPrimerGrupo)
{
    pilar_t *p = pilar(1, 4);
    dgedpil_cambia_grupos_pilar(&o, p, 0, 4);   // down to the foundation: founded, levels 0
    EXPECT_EQ(p->cimentacion_o_apeo, 'C');
    EXPECT_EQ(p->cota_inf_apoyo_gpi, 0.0);
    EXPECT_EQ(p->tipo_tramo_apoyo_gpi, 1);
    EXPECT_EQ(p->tramos_gpi.numTramos, 0);
    dgedpil_cambia_grupos_pilar(&o, p, 2, 4);   // up from it: levels unset, the founding kept
    EXPECT_EQ(p->cimentacion_o_apeo, 'C');
    EXPECT_EQ(p->cota_sup_apoyo_gpi, TRAMO_COTA_SIN_ASIGNAR);
    EXPECT_EQ(p->tipo_tramo_apoyo_gpi, 0);
    p->cimentacion_o_apeo = 'A';
    dgedpil_cambia_grupos_pilar(&o, p, 1, 4);   // down to a floor: still on a transfer
    EXPECT_EQ(p->cimentacion_o_apeo, 'A');
    EXPECT_EQ(p->cota_inf_apoyo_gpi, TRAMO_COTA_SIN_ASIGNAR);
    EXPECT_EQ(prueba_invariantes_obra(&o), "");
}

TEST_F(Dgedpil, LaPlacaSigueALaPiezaDeLaPrimeraPlanta)
{
    pilar_t *p = pilar(0, 2);
    descpiez_libera(p->planta[1].pieza, NULL, 0);
    p->planta[1].pieza = prueba_pieza_metalica(0.1, 0.1, 0.1, 0.1);
    dgedpil_cambia_grupos_pilar(&o, p, 1, 2);   // the steel floor is now the first: default plate
    ASSERT_EQ(descpiez_tipo(p->planta[0].pieza), DESCPIEZ_METALICA);
    EXPECT_NE(p->dat_placa_anclaje, nullptr);
    dgedpil_cambia_grupos_pilar(&o, p, 1, 4);   // the first floor is kept: its plate too
    EXPECT_NE(p->dat_placa_anclaje, nullptr);
    descpiez_libera(p->planta[0].pieza, NULL, 0);
    p->planta[0].pieza = descpiez_crea_circulo(0.4);
    dgedpil_cambia_grupos_pilar(&o, p, 1, 5);   // a concrete first floor drops it
    EXPECT_EQ(p->dat_placa_anclaje, nullptr);
    EXPECT_EQ(prueba_invariantes_obra(&o), "");
}

TEST_F(Dgedpil, UnRangoImposibleDejaElPilarComoEstaba)
{
    pilar_t *p = pilar(0, 2);
    for (auto [gpi, gpf] : {std::pair<uint16_t, uint16_t>{2, 2}, {3, 1}, {0, 6}}) {
        const auto cajas = prueba_informes([&] { dgedpil_cambia_grupos_pilar(&o, p, gpi, gpf); });
        EXPECT_EQ(cajas.size(), 1u);
        EXPECT_EQ(p->gpi, 0);
        EXPECT_EQ(p->gpf, 2);
        EXPECT_EQ(p->numPlantas, 2);
    }
}

}  // namespace
