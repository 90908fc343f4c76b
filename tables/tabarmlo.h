// tabarmlo.h - what the job and the floor model use of the slab
// reinforcement options: one record a concrete code, read from and
// written to the installed text file /usr/VELK/BRALDEN/OPCLOSAS.N<code, two
// digits>, with eight slots for slab tables that only the slab programs
// fill (in the main program they stay empty).
//
// Record tablaArm_t, fields in this order: the eight table slots (NULL
// when empty), the two punching steels, then the options.  Ratios and
// percentages are fractions, covers centimetres, lengths metres, flags 0
// or 1.  The caller owns the record (usually on its stack): inicializa
// fills it, libera_tablas frees what its slots hold; the options need no
// freeing.
#pragma once

#include <cstdint>

#include "tablas.h"

// The terms of one punching perimeter, in the file's order.
typedef struct {
    double distancia, separacion;                              // from the previous perimeter; between bars
    double dim_constante, dim_canto, dim_limite;               // design
    double reductor_fcv, termino_cuantia, limite_cuantia;      // fcv reducer
    double tmax_constante, tmax_canto, tmax_limite;            // maximum stress
    double factor_fcv_tmax;
} punzonamiento_losas_t;

typedef struct {
    tabla_armado_t *losasSup, *losasSupCim, *retiSup;
    tabla_armado_t *losasInf, *losasInfCim, *retiInf;
    tabla_armado_t *punz, *punzCim;
    uint16_t aceroPunz, aceroPunzCim;           // set by the slab programs only
    double porcentaje_otra_direccion, porcentaje_sin_necesidad;
    double cuantia_geom_min_inf, cuantia_geom_min_sup, cuantia_geom_min_traccion, cuantia_geom_min_total;
    double cuantia_geom_min_inf_cim, cuantia_geom_min_sup_cim, cuantia_geom_min_traccion_cim,
        cuantia_geom_min_total_cim;
    double cuantia_mec_min_traccionada, decalaje;
    punzonamiento_losas_t punz_primera, punz_restantes;
    int considerar_torsion;
    double neg_min_extremo[2], neg_min_centro[2], pos_min[2], luz_libre_neg_min;
    int reducir_cuantia_mecanica_minima_losas, reducir_cuantia_mecanica_minima_abacos,
        reducir_cuantia_mecanica_minima_nervios;
    double recub_losas[2], recub_reti[2];       // top, bottom
    int detallar_montaje_losas, detallar_montaje_reti, detallar_montaje_abacos;
    double longitud_maxima, redondeo_longitud;  // longest bar; step of bar lengths
    double recub_losas_cim[2];                  // top, bottom
    int disponer_patillas_constructivas;
} tablaArm_t;

// ---------------------------------------------------------------- the options file
// Empties the table slots and reads the options of design code norma.
void tabarmlo_inicializa(tablaArm_t *tablaArm, int32_t norma);
// Reads the options of design code norma; the table slots are not touched.
// Fields a shorter file lacks take their defaults.
void tabarmlo_lee_opciones(tablaArm_t *tablaArm, int32_t norma);
// Writes the options as the file of design code norma, replacing it.
void tabarmlo_graba_opciones(const tablaArm_t *tablaArm, int32_t norma);
// Frees every table the slots hold and empties them; the options stay.
void tabarmlo_libera_tablas(tablaArm_t *tablaArm);

// ---------------------------------------------------------------- bar lengths
// Every reader of the longest bar or of the rounding step goes through these.
// The longest bar of design code norma, metres.
double tabarmlo_longitud_maxima(int32_t norma);
// Rounds a bar length (metres, at most the longest bar) up to the record's
// step, lengths within 1 mm above a step staying on it; never beyond the
// longest bar.
void tabarmlo_redondea_longitud(double *longitud, const tablaArm_t *tablaArm);

// ---------------------------------------------------------------- covers of a slab kind
// Bottom and top cover (cm) of a slab kind: 'R' the waffle pair whatever
// cimentacion says, 'L' the foundation pair when cimentacion is set, else
// the ordinary one.  Another kind answers -1, which the callers refuse by
// the slab's name (before, an internal error gave the 'L' rows).
double tabarmlo_recubrimiento_inferior(const tablaArm_t *tablaArm, char Reti_o_Losa, BOOL cimentacion);
double tabarmlo_recubrimiento_superior(const tablaArm_t *tablaArm, char Reti_o_Losa, BOOL cimentacion);
