// dgconfpl.h - the dialog of the base-plate dimensioning configuration
// (dialog 2 of the PLACANCL resource set): the candidate anchorage lengths,
// plate dimensions and stiffener heights, and the limits of the plate's
// width over its thickness without and with stiffeners.  Lengths shown in
// the user's units of kind 19.
//
// On purpose: the installation's file is written through a temporary file
// beside it renamed over (configpl_graba_instalacion), never in place, so
// that a failed write leaves the file it had.
#pragma once

#include <cstdint>

#include "array.h"
#include "dialogos.h"
#include "plat_base.h"

typedef struct configpl_t configpl_t;

#define DGCONFPL_DIALOGO 2

enum {
    IT_DGCONFPL_ACEPTAR = 0, IT_DGCONFPL_CANCELAR = 1, IT_DGCONFPL_MAS_LONGITUDES = 2, IT_DGCONFPL_MENOS_LONGITUDES = 3,
    IT_DGCONFPL_LONGITUDES = 4, IT_DGCONFPL_MAS_DIMENSIONES = 5, IT_DGCONFPL_MENOS_DIMENSIONES = 6,
    IT_DGCONFPL_DIMENSIONES = 7, IT_DGCONFPL_MAS_ALTURAS = 8, IT_DGCONFPL_MENOS_ALTURAS = 9, IT_DGCONFPL_ALTURAS = 10,
    IT_DGCONFPL_LIMITA_SIN = 11, IT_DGCONFPL_MAXIMO_SIN = 12, IT_DGCONFPL_LIMITA_CON = 13, IT_DGCONFPL_MAXIMO_CON = 14,
    IT_DGCONFPL_ETQ_MAXIMO_SIN = 15, IT_DGCONFPL_ETQ_MAXIMO_CON = 16, IT_DGCONFPL_NUM_ITEMS = 17
};

#define dgp_CORRECTO 0

// Runs the dialog on the job's configuration, edited in place; when
// accepted and the installation's configuration differs, asks (message
// 108) and on yes saves the job's as the installation's.
void dgconfpl_edita_configuracion(configpl_t *configuracion);
// The dialog itself on the record's fields: on acceptance the three lists
// are replaced (the old arrays freed), the flags and maxima stored and
// *datos_modificados CIERTO; on cancel nothing changes and FALSO.
void DlgPlaca_EditaConfiguracion(array_t **longitudes_anclaje, array_t **dimensiones_placa,
                                 array_t **alturas_rigidizadores, BOOL *limitado_ancho_sin_rigidizar,
                                 double *maximo_ancho_espesor_sin_rigidizar, BOOL *limitado_ancho_rigidizado,
                                 double *maximo_ancho_espesor_rigidizado, BOOL *datos_modificados);
// The validation of the open dialog's contents: 0 (dgp_CORRECTO), or 1 a
// list left empty, 2 the maximum with stiffeners not above the one
// without, 3 / 4 a maximum without / with stiffeners that is no number in
// [5, 100].  Zeros are dropped from the lists and the rest sorted.
int DlgPlaca_CompruebaValores(qdlog dlg, BOOL *limit_ancho_sin, double *max_ancho_sin, BOOL *limit_ancho_con,
                              double *max_ancho_con);
