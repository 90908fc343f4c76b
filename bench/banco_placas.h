// banco_placas.h - the materials of the base-plate benchmarks, held in the
// materials record: rolled-steel code 2 with one plate steel (fy 2750
// kp/cm2, plates 8 to 40 mm), one ribbed bolt steel (fyk 4100, gamma 1.15)
// of 16 to 32 mm, and one concrete (fck 250 kp/cm2, gamma_c 1.5, 0.85 of fcd
// in the parabola).  The record must outlive its use; its destructor empties
// the record's arrays.
#pragma once

#include "acerolam.h"
#include "array.h"
#include "datmater.h"

struct BancoPlacas {
    char nombre[8] = "S275", perno_nombre[4] = "C";
    acero_laminado_t acero{nombre, nombre, 27500., 0};
    acero_perno_t perno{perno_nombre, ACEROLAM_BARRA_CORRUGADA, 41000., 1.15, 0};
    diametro_perno_t diam[5] = {{0.016, 1.57e-4}, {0.020, 2.45e-4}, {0.025, 3.53e-4}, {0.028, 4.59e-4}, {0.032, 6.0e-4}};
    hormigon_t horm{nullptr, nullptr, 250., 1.5, 270000.};
    array_t *espesores = arr_Crear(0, elem_DOUBLE, 0);
    array_t *diametros = arr_Crear(0, elem_PUNTERO, 0);

    BancoPlacas()
    {
        for (double t : {0.008, 0.010, 0.012, 0.015, 0.020, 0.025, 0.030, 0.035, 0.040}) arr_AnyadirDouble(espesores, t);
        for (diametro_perno_t &d : diam) arr_AnyadirPuntero(diametros, &d);
        DatMater.normaAceroLam = 2;
        DatMater.normaHorm = 1;
        DatMater.tipo_norma = 0;
        DatMater.aceros_laminados = arr_Crear(0, elem_PUNTERO, 0);
        arr_AnyadirPuntero(DatMater.aceros_laminados, &acero);
        DatMater.series_espesores = arr_Crear(0, elem_PUNTERO, 0);
        arr_AnyadirPuntero(DatMater.series_espesores, espesores);
        DatMater.aceros_pernos_anclaje = arr_Crear(0, elem_PUNTERO, 0);
        arr_AnyadirPuntero(DatMater.aceros_pernos_anclaje, &perno);
        DatMater.series_diametros_pernos_anclaje = arr_Crear(0, elem_PUNTERO, 0);
        arr_AnyadirPuntero(DatMater.series_diametros_pernos_anclaje, diametros);
        DatMater.acero_laminado_defecto = 0;
        DatMater.acero_pernos_anclaje_defecto = 0;
        DatMater.numHorms = 1;
        DatMater.hormigon = &horm;
        DatMater.coefMultFcd_parabola_rect = 0.85;
        DatMater.coefReductor_resistencia_horm_pilares = 1.;
    }
    ~BancoPlacas()
    {
        for (array_t *a : {DatMater.aceros_laminados, DatMater.series_espesores, DatMater.aceros_pernos_anclaje,
                           DatMater.series_diametros_pernos_anclaje}) {
            arr_SetPuntero(a, 0, NULL);
            arr_Destruir(a);
        }
        for (uint32_t i = 0; i < arr_GetNumElementos(diametros); i++) arr_SetPuntero(diametros, i, NULL);
        arr_Destruir(diametros);
        arr_Destruir(espesores);
        DatMater.aceros_laminados = DatMater.series_espesores = DatMater.aceros_pernos_anclaje = NULL;
        DatMater.series_diametros_pernos_anclaje = NULL;
        DatMater.hormigon = NULL;
        DatMater.numHorms = 0;
    }
    BancoPlacas(const BancoPlacas &) = delete;
    BancoPlacas &operator=(const BancoPlacas &) = delete;
};
