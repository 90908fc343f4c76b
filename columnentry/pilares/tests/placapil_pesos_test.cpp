// The plate and bolt weights of a floor's column starts, as the floor
// measurement adds them: the base-plate listing's per-floor sums over the
// slots the plate engine fills (placapil_registra_servicios), in t, one
// unit end to end (the measurement writes them times 1000 in kg).  Hand
// figures: a 0.40 x 0.40 x 0.025 m plate weighs 7.85 x 0.004 = 0.0314 t;
// its four d 20 bolts, straight 0.50 m anchorage with a nut, 4 x (0.50 +
// 0.025 + 0.020) = 2.18 m, 2.18 x pi x 0.02^2 / 4 x 7.85 = 0.005376 t.
#include <gtest/gtest.h>

#include <cmath>

#include "../../../steel/plates/tests/placas_prueba.h"
#include "array.h"
#include "datancl.h"
#include "defperf.h"
#include "descpiez.h"
#include "lisplacp.h"
#include "obra.h"
#include "pilares.h"
#include "piezas.h"
#include "placapil.h"
#include "prueba_miembro.h"
#include "resancl.h"
#include "serperf.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

class PesosPlacasPlanta : public MaterialesPlacas {
protected:
    void SetUp() override
    {
        MaterialesPlacas::SetUp();
        if (HasFatalFailure()) return;
        placapil_registra_servicios();
        const uint16_t s = prueba_anyade_serie_por_defecto(&series, DEFPERF_DOBLETE_LAMINADA, "I");
        o.datosRes.series_perfiles = series;
        o.numPilares = 2;
        o.pilar = (pilar_t *)mem_calloc(2, sizeof(pilar_t));
        for (uint16_t i = 0; i < 2; i++) {
            pilar_t &p = o.pilar[i];
            p.ref = cad_duplica(i == 0 ? "P1" : "P2");
            p.primeraPlanta = 0;
            p.numPlantas = 1;
            p.planta = (planta_pilar_t *)mem_calloc(1, sizeof(planta_pilar_t));
            p.planta[0].pieza = prueba_pieza_acero(series, s, 0);
            p.result = (result_pilar_t *)mem_calloc(1, sizeof(result_pilar_t));
        }
        // P1 with its plate dimensioned, P2 with a plate asked for and none found
        placa_t *pl = datancl_crea_placa_por_defecto();
        pl->indice_acero_pernos = CORRUGADO;
        pl->anclaje_pernos_hormigon = 0;   // the straight anchorage
        pl->union_pernos_placa = 1;
        pl->disposicion_placa = DATANCL_PLACA_APOYADA;
        o.pilar[0].dat_placa_anclaje = datancl_crea(pl, FALSO, 0., 0.);
        o.pilar[1].dat_placa_anclaje = datancl_copia(o.pilar[0].dat_placa_anclaje);
        array_t *pernos = arr_Crear(0, elem_PUNTO2D, 0);
        for (auto [x, y] : {std::pair{0.15, 0.15}, {-0.15, 0.15}, {-0.15, -0.15}, {0.15, -0.15}})
            arr_AnyadirPunto2D(pernos, x, y);
        o.pilar[0].result->res_placa_anclaje = resancl_crea(
            0, 0, resancl_crea_placa(pl, 0.40, 0.40, 0.025, 0, 0, 0., 0., 0., 0., D20, pernos, 0.50, 0., 0.));
        o.pilar[1].result->res_placa_anclaje = resancl_crea(3, 0, NULL);
    }
    void TearDown() override
    {
        for (uint16_t i = 0; i < o.numPilares; i++) {
            pilar_t &p = o.pilar[i];
            resancl_libera(p.dat_placa_anclaje, p.result->res_placa_anclaje);
            datancl_libera(p.dat_placa_anclaje);
            mem_free(p.result);
            descpiez_libera(p.planta[0].pieza, series);
            mem_free(p.planta);
            cad_libera(p.ref);
        }
        mem_free(o.pilar);
        serperf_libera_series(&series);
        lisplacp_registra_servicios(NULL);
        MaterialesPlacas::TearDown();
    }
    obra_t o{};
    array_t *series = nullptr;
};

TEST_F(PesosPlacasPlanta, UnaPlacaDePesoConocidoEnLaMedicionDeSuPlanta)
{
    const double placa = 7.85 * 0.40 * 0.40 * 0.025;
    const double pernos = 4 * (0.50 + 0.025 + 0.020) * M_PI * 0.020 * 0.020 / 4 * 7.85;
    EXPECT_NEAR(lisplacp_peso_placas_planta(&o, 0), placa, 1e-9);   // P2 without a plate weighs 0
    EXPECT_NEAR(lisplacp_peso_pernos_planta(&o, 0), pernos, 1e-9);
    EXPECT_NEAR(1000 * lisplacp_peso_placas_planta(&o, 0), 31.40, 0.005);   // the measurement's kg
    EXPECT_NEAR(1000 * lisplacp_peso_pernos_planta(&o, 0), 5.38, 0.005);
    EXPECT_EQ(lisplacp_peso_placas_planta(&o, 1), 0.0);   // no column starts there
}

}   // namespace
