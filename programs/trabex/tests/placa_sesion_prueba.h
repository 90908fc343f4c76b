// placa_sesion_prueba.h - the fixture of the TRABEX sessions around a steel
// column's base plate: the example job without its shear walls, P2 (the
// column at x 5.5 of row 1) a member of the smallest HEB on every storey.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "array.h"
#include "bibperf.h"
#include "cotas.h"
#include "datancl.h"
#include "obra.h"
#include "piezas.h"
#include "prueba_ejemplo_calculado.h"
#include "prueba_miembro.h"
#include "serperf.h"
#include "sesion_ejemplo.h"
#include "velkconf.h"
#include "velkstr.h"

class SesionPlacaP2 : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    static constexpr const char *EJEMPLO_PLACA = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E";
    static constexpr int16_t ARMADO_PILAR = 4173;   // the column's reinforcement dialog
    int pilar = -1;
    uint16_t plantas = 0;   // P2's storeys

    void TearDown() override
    {
        if (vdefObra.nombre != NULL) obra_libera(&vdefObra);
        UnidadEjemplo::TearDown();
    }
    void lee_obra()
    {
        conf_lee_internacional(NULL);
        obra_crea(&vdefObra, CIERTO, CIERTO);
        vdefObra.nombre = cad_duplica(EJEMPLO_PLACA);
        ASSERT_TRUE(obra_lee(&vdefObra, NULL));
    }
    // The job read with P2 steel on every storey; its series in *series.
    void p2_de_acero(array_t **series)
    {
        ASSERT_TRUE(prueba_quita_pantallas_ejemplo(EJEMPLO_PLACA));
        ASSERT_TRUE(prueba_lee_obra(EJEMPLO_PLACA));
        if (vdefObra.datosRes.series_perfiles == NULL || arr_GetNumElementos(vdefObra.datosRes.series_perfiles) == 0)
            bibperf_series_obra(&vdefObra.datosRes.series_perfiles, NULL, NULL, NULL);
        *series = vdefObra.datosRes.series_perfiles;
        int indice_serie = -1;
        for (uint32_t s = 0; *series != NULL && s < arr_GetNumElementos(*series); s++)
            if (std::string(((const serie_t *)arr_GetPuntero(*series, s))->nombre) == "HEB") indice_serie = (int)s;
        for (uint16_t i = 0; i < vdefObra.numPilares && pilar < 0; i++) {
            double px = 0, py = 0;
            cota_xy_punto(vdefObra.pilar[i].punto, &vdefObra.puntos->PunBase, &px, &py);
            if (std::fabs(px - 5.5) < 1e-6 && std::fabs(py - 0.0) < 1e-6) pilar = i;
        }
        ASSERT_GE(indice_serie, 0) << "no HEB series in the current library";
        ASSERT_GE(pilar, 0);
        pilar_t &p = vdefObra.pilar[pilar];
        plantas = p.numPlantas;
        for (uint16_t k = 0; k < p.numPlantas; k++) {
            descpiez_libera(p.planta[k].pieza, *series);
            p.planta[k].pieza = prueba_pieza_acero(*series, (uint16_t)indice_serie, 0);
        }
    }
    // P2's start without a plate (its plate data made, no plate), the job
    // calculated with every set (5, 0.1, 0.1) and freed.
    void sin_placa_y_calcula()
    {
        pilar_t &p = vdefObra.pilar[pilar];
        datancl_libera(p.dat_placa_anclaje);
        p.dat_placa_anclaje = datancl_crea(NULL, CIERTO, 0., 0.);
        prueba_calcula_obra_abierta([](uint16_t, uint16_t, uint16_t) { return prueba_conjunto_t{{5.0, 0.1, 0.1}}; });
        obra_libera(&vdefObra);
    }
    // Every column designed, then up to the start's plate button of P2
    // (the start's row below the storeys of its reinforcement dialog).
    GuionSesion hasta_la_placa() const
    {
        GuionSesion g;
        g.registro(en_menu(1)).menu(24, 55).clic_item(-1, 1);           // every column designed
        g.registro(en_menu(1)).menu(20, 51).clic_en_planta(5.5, 0.0);   // P2's reinforcement
        g.clic_item(ARMADO_PILAR, (int16_t)(99 + 18 * plantas + 12));
        return g;
    }
};
