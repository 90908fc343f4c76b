// Tests of the buckling lengths the span walk gives and the design takes
// for a column that starts above the foundation: a start-group span whose
// support zone was left at the floor's level (unassigned) while the span
// itself lies below it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dgedarm.h"
#include "diseno_prueba.h"
#include "obtramo.h"
#include "obtramo2.h"
#include "tipos_prueba.h"

namespace {

class PandeoArranqueAlto : public ObraDisenoSobre<ObraTipos> {
protected:
    // A column on floors 2 and 3 whose start group (floor 1's level) holds
    // one span of its own, 0.30 below the level, and an unassigned support.
    pilar_t *columna_en_planta_2()
    {
        const uint16_t i = columna({1, 1}, 1);
        pilar_t *p = &o.pilar[i];
        pires_libera(p->result, NULL, NULL);
        p->result = NULL;
        for (uint16_t k = 0; k < p->numPlantas; k++) {
            pires_libera_planta(p->planta[k].result, NULL);
            p->planta[k].result = NULL;
        }
        p->tramos_gpi.numTramos = 1;
        p->tramos_gpi.tramo = (tramo_pilar_t *)mem_calloc(1, sizeof(tramo_pilar_t));
        p->tramos_gpi.tramo[0] = {-0.3, 0.0, 0};
        p->cota_inf_apoyo_gpi = p->cota_sup_apoyo_gpi = TRAMO_COTA_SIN_ASIGNAR;
        pilcalc_libera(p->calc);
        p->calc = pilcalc_crea(1);
        dimenpil_crea_resultado_pilar(p);
        for (uint16_t k = 0; k < p->numPlantas; k++) p->planta[k].coef[2] = p->planta[k].coef[3] = 1.0;
        return p;
    }
};

TEST_F(PandeoArranqueAlto, ElTramoBajoSuApoyoNoTieneAlturaYLosDemasLaSuya)
{
    pilar_t *p = columna_en_planta_2();
    ASSERT_EQ(obtramo_num_tramos(p), 3);
    struct Caso {
        uint16_t tramo;
        double L;   // span height and both buckling lengths (coefficients 1)
    };
    for (const Caso &k : {Caso{0, 0.0}, Caso{1, 2.7}, Caso{2, 2.7}, Caso{OBTRAMO2_ARRANQUE, 0.0}}) {
        SCOPED_TRACE(k.tramo);
        double Lx = -1, Ly = -1, h = -1;
        dimenpil_geometria_tramo(&o, p, k.tramo, &Lx, &Ly, &h, NULL, NULL);
        EXPECT_NEAR(h, k.L, 1e-12);
        EXPECT_NEAR(Lx, k.L, 1e-12);
        EXPECT_NEAR(Ly, k.L, 1e-12);
        if (k.tramo == OBTRAMO2_ARRANQUE) continue;
        // the span walk itself, which the listings print
        Lx = Ly = h = -1;
        obtramo_longitudes_pandeo(&o, p, k.tramo, &Lx, &Ly, &h);
        EXPECT_NEAR(h, k.L, 1e-12);
        EXPECT_NEAR(Lx, k.L, 1e-12);
        EXPECT_NEAR(Ly, k.L, 1e-12);
    }
}

TEST_F(PandeoArranqueAlto, LaColumnaSeDimensionaEntera)
{
    pilar_t *p = columna_en_planta_2();
    const sets_t ligero = {{4, 0.2, 0.1}};
    disena_columnas({{ligero, ligero, ligero}});   // stopped the program on "altura_pandeo_x >= 0."
    for (uint16_t t = 0; t < obtramo_num_tramos(p); t++) EXPECT_FALSE(obtramo_resultado(p, t)->insuficiente) << t;
    EXPECT_FALSE(p->result->arranque.insuficiente);
    EXPECT_EQ(p->result->valor_resultado, 0.5);
}


// The level lines of the first floor hold the span below it as well, last
// (the top span first); the floor above only its own.
TEST_F(PandeoArranqueAlto, LasLineasDeCotasDeLaPrimeraPlantaIncluyenElTramoBajoElla)
{
    pilar_t *p = columna_en_planta_2();
    struct Caso {
        uint16_t indPlanta;
        std::vector<std::string> lineas;
    };
    for (const Caso &k : {Caso{0, {"3.00/5.70", "3.00/2.70"}}, Caso{1, {"6.00/8.70"}}}) {
        SCOPED_TRACE(k.indPlanta);
        char **l = NULL;
        int32_t n = 0;
        uint16_t tramos = 0;
        dgedarm_lineas_tramos_planta(&o, p, k.indPlanta, &l, &n, "%.2f/%.2f", &tramos);
        EXPECT_EQ(tramos, k.lineas.size());
        EXPECT_EQ(std::vector<std::string>(l, l + n), k.lineas);
        cad_libera_lineas(n, l);
    }
}

}  // namespace
