// prueba_entrada_alveo.h - what the tests of the hollow-core panel data
// dialog open it on: the type "Placa 25 + 5" (25 + 5 cm, pieces 1200 mm,
// least special piece 400 mm) of the manufacturer PREFABRICADOS NORTE, the
// panel's own minimum moments (the end span and the cantilever apply) and
// the job's (no check), panel number 7 in class II, step -15 cm and
// coefficient 0.29.  Header only; it names no floor, so the tests of the
// dialog's list, whose records the floor model's cannot meet in one unit,
// use it too.
#pragma once

#include "alvfab.h"
#include "dgdatalv.h"
#include "mominpa.h"
#include "velkspy.h"
#include "velkstr.h"

struct EntradaAlveo {
    alveoplaca_t tipo_{};
    fabricante_t *fab_ = nullptr;
    momentos_minimos_t panyo_{}, obra_{};
    int32_t ambiente_ = 1;
    int16_t desnivel_ = -15;
    uint8_t coeficiente_ = 29;
    dgdatalv_entrada_t e_{};

    void prepara_entrada(struct planta_uni_t *planta)
    {
        alveopla_inicializa(&tipo_);
        cad_libera(tipo_.nombre);
        tipo_.nombre = cad_duplica("Placa 25 + 5");
        tipo_.canto_total_cm = 25;
        tipo_.espesor_capa_compresion_cm = 5;
        tipo_.anchos_placa_mm = 1200;
        tipo_.anchos_minimo_placa_especial_mm = 400;
        fab_ = alveopla_crea_fabricante();
        fab_->nombre = cad_duplica("PREFABRICADOS NORTE");
        mominpa_inicializa(&panyo_);
        panyo_.comprobacion = MMIN_COMPROBAR_CON_VALORES;
        panyo_.tramos_mom_min = (tramo_mom_min_t *)mem_calloc(4, sizeof(tramo_mom_min_t));
        panyo_.tramos_mom_min[1] = {1, 10, 12, 14};   // end span
        panyo_.tramos_mom_min[3] = {1, 8, 9, 7};      // cantilever: only its top inside shows
        mominpa_inicializa(&obra_);
        obra_.comprobacion = MMIN_NO_HACER_COMPROBACION;
        e_.alveoplaca = &tipo_;
        e_.fabricante = fab_;
        e_.mom_min_panyo = &panyo_;
        e_.mom_min_obra = &obra_;
        e_.planta = planta;
        e_.numero = 7;
        e_.ambiente = &ambiente_;
        e_.desnivel = &desnivel_;
        e_.coeficiente = &coeficiente_;
    }
    void libera_entrada()
    {
        mominpa_libera(&panyo_);
        mominpa_libera(&obra_);
        alveopla_libera_fabricante(fab_);
        fab_ = nullptr;
        alveopla_libera_datos(&tipo_);
    }
};
