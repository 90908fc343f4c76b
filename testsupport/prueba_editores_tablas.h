// prueba_editores_tablas.h - opens the editors of the job's reinforcement
// tables on a job as the column-entry mode's job options will: each kind
// the job has a table of, the result not used.  Until those options are
// built, the tests reach the editors through it.  Header only; no program
// links it.
#pragma once

#include <vector>

#include "dgtablo.h"
#include "dgtarpi.h"
#include "dgtcomun.h"
#include "dgtabaco.h"
#include "dgtpanta.h"
#include "dgtpiel.h"
#include "dgtvest.h"
#include "dgtviga.h"
#include "dgtreti.h"
#include "dgtuni.h"
#include "obra.h"
#include "tablas.h"

// The kinds opened, in order.
inline std::vector<int16_t> prueba_editores_tablas(obra_t *obra)
{
    std::vector<int16_t> abiertos;
    datosRes_t *d = &obra->datosRes;
    auto hay = [&](int16_t tipo) {
        tabla_armado_t **t = dgtcomun_tabla_tipo(d, tipo, USHRT_MAX);
        return t != nullptr && *t != nullptr;
    };
    // the job options' bottom and top buttons, ordinary and foundation slabs
    for (int16_t tipo : {TABLA_ARM_LOSAS_INF_NORMALES, TABLA_ARM_LOSAS_SUP_NORMALES, TABLA_ARM_LOSAS_INF_CIMENTACION,
                         TABLA_ARM_LOSAS_SUP_CIMENTACION})
        if (hay(tipo)) {
            (void)dgtablo_edita(d, obra->normaHorm, tipo);
            abiertos.push_back(tipo);
        }
    // the bottom and top bars boxes: waffle tables
    for (int16_t tipo : {TABLA_ARM_RETI_INF, TABLA_ARM_RETI_SUP})
        if (hay(tipo)) {
            (void)dgtreti_edita(d, obra->normaHorm, tipo);
            abiertos.push_back(tipo);
        }
    // the top bars box: one-way tables; both boxes: drop-panel tables
    if (hay(TABLA_UNIDIRECCIONAL_SUP)) {
        (void)dgtuni_edita(d, obra->normaHorm, TABLA_UNIDIRECCIONAL_SUP);
        abiertos.push_back(TABLA_UNIDIRECCIONAL_SUP);
    }
    for (int16_t tipo : {TABLA_ARM_ABACOS_SUP, TABLA_ARM_ABACOS_INF})
        if (hay(tipo)) {
            (void)dgtabaco_edita(d, obra->normaHorm, tipo);
            abiertos.push_back(tipo);
        }
    // the tables box: the horizontal and the vertical wall table
    if (d->tablaPantH != nullptr) {
        (void)dgtpanta_edita(&d->tablaPantH, obra->normaHorm, TABPANT_PANTALLAS);
        abiertos.push_back(TABLA_ARM_PANTALLAS_H);
    }
    if (d->tablaPantV != nullptr) {
        (void)dgtpanta_edita(&d->tablaPantV, obra->normaHorm, TABPANT_PANTALLAS);
        abiertos.push_back(TABLA_ARM_PANTALLAS_V);
    }
    // the column table
    if (d->tablaPil != nullptr) {
        (void)dgtarpi_edita(d, obra->normaHorm);
        abiertos.push_back(TABLA_ARM_PILARES);
    }
    // the punching tables, and the skin-bar tables of every beam series
    for (int16_t tipo : {TABLA_ARM_PUNZONAMIENTO_NORMALES, TABLA_ARM_PUNZONAMIENTO_CIMENTACION})
        if (hay(tipo)) {
            (void)dgtpiel_edita(d, obra->normaHorm, tipo, USHRT_MAX);
            abiertos.push_back(tipo);
        }
    for (int16_t tipo : {TABLA_ARM_PIEL_NORMALES, TABLA_ARM_PIEL_CIMENTACION}) {
        const lista_series_vigas_t &l = tipo == TABLA_ARM_PIEL_NORMALES ? d->VigasNormales : d->VigasCimentacion;
        for (uint16_t s = 0; s < l.numSeries && l.serie != nullptr; s++) {
            tabla_armado_t **t = dgtcomun_tabla_tipo(d, tipo, s);
            if (t == nullptr || *t == nullptr) continue;
            (void)dgtpiel_edita(d, obra->normaHorm, tipo, s);
            abiertos.push_back(tipo);
        }
    }
    // the bar tables of every beam series: bottom bars and the four top-bar kinds
    for (int16_t tipo = TABLA_ARM_VIGAS_INF_NORMALES; tipo <= TABLA_ARM_VIGAS_SUP_SM_PATILLA_CIMENTACION; tipo++) {
        const lista_series_vigas_t &l = tipo % 2 == 1 ? d->VigasNormales : d->VigasCimentacion;
        for (uint16_t s = 0; s < l.numSeries && l.serie != nullptr; s++) {
            tabla_armado_t **t = dgtcomun_tabla_tipo(d, tipo, s);
            if (t == nullptr || *t == nullptr) continue;
            (void)dgtviga_edita(d, obra->normaHorm, tipo, s);
            abiertos.push_back(tipo);
        }
    }
    // the stirrup tables of every beam series
    for (int16_t tipo : {TABLA_ESTR_VIGAS_NORMALES, TABLA_ESTR_VIGAS_CIMENTACION}) {
        const lista_series_vigas_t &l = tipo == TABLA_ESTR_VIGAS_NORMALES ? d->VigasNormales : d->VigasCimentacion;
        for (uint16_t s = 0; s < l.numSeries && l.serie != nullptr; s++) {
            tabla_armado_t **t = dgtcomun_tabla_tipo(d, tipo, s);
            if (t == nullptr || *t == nullptr) continue;
            (void)dgtvest_edita(d, obra->normaHorm, tipo, s);
            abiertos.push_back(tipo);
        }
    }
    return abiertos;
}
