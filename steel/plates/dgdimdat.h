// dgdimdat.h - the dimension-data dialog of a steel column's base plate:
// whether a plate is dimensioned and with which data (plate and bolt
// steels, profile position, anchorage, bolt connection, arrangement on the
// foundation) or, without a plate, which plan widths the anchorage zone
// takes.  Dialog 1 of the PLACANCL resource set; lengths in the user's
// units of kind 19, stored in metres.
//
// The two previews draw through the plate drawing (dibplac.h) fitted to
// their items: item 20 the plate round the profile at the chosen positions
// (each side 2 w of a section width w below 2 m, 1.5 w below 5 m, w + 0.2
// above), item 31 the anchorage zone of the working widths round the
// section (its bare rectangle without a contour).  The configuration
// button (item 1) runs the configuration dialog (dgconfpl) on the job's
// configuration.
#pragma once

#include <cstdint>

#include "plat_base.h"

typedef struct datancl_anclaje_t datancl_anclaje_t;
typedef struct configpl_t configpl_t;
typedef struct Cnt2D_t Cnt2D;

#define DGDIMDAT_RECURSOS "/usr/VELK/BRALDEN/PLACANCL"
#define DGDIMDAT_DIALOGO 1

// Items of dialog 1.
enum {
    IT_DGDIMDAT_ACEPTAR = 0, IT_DGDIMDAT_CONFIGURACION = 1, IT_DGDIMDAT_CANCELAR = 2, IT_DGDIMDAT_ACERO_PLACA = 3,
    IT_DGDIMDAT_POSICION_X = 4, IT_DGDIMDAT_POSICION_Y = 5, IT_DGDIMDAT_DISPOSICION = 6, IT_DGDIMDAT_DISTANCIA = 7,
    IT_DGDIMDAT_ACERO_PERNOS = 8, IT_DGDIMDAT_ANCLAJE = 9, IT_DGDIMDAT_UNION = 10, IT_DGDIMDAT_ETQ_DISTANCIA = 18,
    IT_DGDIMDAT_UD_DISTANCIA = 19, IT_DGDIMDAT_VISTA_PLACA = 20, IT_DGDIMDAT_MARCO_PLACA = 21,
    IT_DGDIMDAT_MARCO_PERNOS = 22, IT_DGDIMDAT_CALCULAR_PLACA = 23, IT_DGDIMDAT_ANCHOS_DEFECTO = 24,
    IT_DGDIMDAT_ANCHO_X = 26, IT_DGDIMDAT_ANCHO_Y = 29, IT_DGDIMDAT_VISTA_ANCLAJE = 31, IT_DGDIMDAT_AYUDA = 32,
    IT_DGDIMDAT_NUM_ITEMS = 33
};

// Runs the dialog.  admite_placa FALSO disables the plate box (only the
// anchorage zone is edited); contorno (may be NULL) is the section for the
// previews; ancho_x_perfil, ancho_y_perfil the section widths at the base
// (m).  anclaje is the column's anchorage-zone record (its default-widths
// flag read and written); *ancho_x, *ancho_y its widths.  CIERTO when the
// user accepted: the outputs of the chosen alternative are then written;
// on cancel nothing changes.
BOOL dgdimdat_dialogo(BOOL admite_placa, const Cnt2D *contorno, double ancho_x_perfil,
                      double ancho_y_perfil, double angulo, BOOL traspuesta, BOOL *calcular_placa,
                      uint16_t *indice_acero_placa, uint16_t *indice_acero_pernos, int32_t *posicion_x_perfil,
                      int32_t *posicion_y_perfil, int32_t *anclaje_pernos_hormigon, int32_t *union_pernos_placa,
                      int32_t *disposicion_placa, double *distancia_superficie_cimentacion, datancl_anclaje_t *anclaje,
                      double *ancho_x, double *ancho_y, configpl_t *configuracion);
