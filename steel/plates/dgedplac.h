// dgedplac.h - the base-plate editor: the modal dialog (record 3 of the
// PLACANCL resources) in which the user changes every datum of a steel
// column's base plate on three tabs (plate, bolts, stiffeners).  Each change
// is checked at once with the plate's non-strength checks and the bolts are
// laid out again; a change that fails is taken back and its reason shown.
// A plan and a 3D preview follow the edits, and a button shows the plate's
// sheet.  Lengths in metres, shown in millimetres with one decimal.
//
// Departures:
// - Before every edit the whole record and the bolt array are copied; an
//   edit that fails restores both and every item from them, where only the
//   edited value was restored (a failed bolt-steel change left the reset
//   diameter and anchorage, a failed stiffener count of 0 left the edge
//   stiffener cleared, and accepting then dropped it).
// - An odd bolt count is refused with an information box (PLACANCL 141)
//   and the focus back on the count, where it was restored silently.
// - An edge stiffener taller than the stiffeners' final height is refused
//   with message 92, as one not taller than thick is (the check chain lets
//   it through, and the sheet's height chain then ran out of order).
// - Numbers are read whole: "nan", "inf", "1e400", an empty text or one
//   with trailing characters are refused with message 89 like a value out
//   of range.  Popup positions outside their lists and radio states other
//   than 62 or 63 are internal errors, reported once, the record unchanged.
// - The sheet preview is a modal dialog (record 4) showing the sheet in one
//   scaled picture item.
#pragma once

#include <cstdint>

#include "obcmbtab.h"
#include "plat_base.h"

struct array_t;
typedef struct Cnt2D_t Cnt2D;
struct descpiez_t;
struct miembro_metalico_t;
typedef struct datancl_t datancl_t;
typedef struct resancl_t resancl_t;

#define DGEDPLAC_RECURSOS "/usr/VELK/BRALDEN/PLACANCL"
#define DGEDPLAC_DIALOGO 3
#define DGEDPLAC_DIALOGO_HOJA 4

// Item identifiers of dialog 3.
enum {
    IT_DGEDPLAC_ACEPTAR = 0, IT_DGEDPLAC_HOJA = 1, IT_DGEDPLAC_CANCELAR = 2, IT_DGEDPLAC_LENGUETAS = 3,
    IT_DGEDPLAC_ACERO_PLACA = 5, IT_DGEDPLAC_ANCHO_X = 7, IT_DGEDPLAC_ANCHO_Y = 9, IT_DGEDPLAC_ESPESOR = 11,
    IT_DGEDPLAC_POSICION_X = 14, IT_DGEDPLAC_POSICION_Y = 16, IT_DGEDPLAC_DISPOSICION = 18,
    IT_DGEDPLAC_ETQ_MORTERO = 19, IT_DGEDPLAC_MORTERO = 20,
    IT_DGEDPLAC_RIG_X = 24, IT_DGEDPLAC_ESP_RIG_X = 26, IT_DGEDPLAC_RIG_Y = 30, IT_DGEDPLAC_ESP_RIG_Y = 32,
    IT_DGEDPLAC_ALTURA_INICIAL = 36, IT_DGEDPLAC_ALTURA_FINAL = 39, IT_DGEDPLAC_CON_BORDE = 41,
    IT_DGEDPLAC_ALTURA_BORDE = 43, IT_DGEDPLAC_ESP_BORDE = 46,
    IT_DGEDPLAC_ACERO_PERNOS = 49, IT_DGEDPLAC_DIAMETRO = 51, IT_DGEDPLAC_UNION = 53, IT_DGEDPLAC_ANCLAJE = 55,
    IT_DGEDPLAC_LONGITUD = 57, IT_DGEDPLAC_NUM_PERNOS = 60, IT_DGEDPLAC_DISTANCIA_MINIMA = 62,
    IT_DGEDPLAC_DISTANCIA_DADA = 63, IT_DGEDPLAC_DISTANCIA = 64, IT_DGEDPLAC_CRITERIO = 67,
    IT_DGEDPLAC_VUELOS_IGUALES = 68, IT_DGEDPLAC_VER_3D = 69, IT_DGEDPLAC_VISTA_3D = 70, IT_DGEDPLAC_VISTA_PLANTA = 71
};

// The editor.  Every pointer is read at opening and written on accept only
// where the value changed (doubles beyond 0.00001, the bolt array beyond
// 0.0001 or in count), which sets *placa_modificada.  Cancel writes nothing.
void dgedplac_edita_placa(const char *titulo, const Cnt2D *contorno_perfil, const struct array_t *rect_perfil,
                          uint16_t *indice_acero_placa, double *ancho_x, double *ancho_y, double *espesor,
                          int32_t *posicion_x_perfil, int32_t *posicion_y_perfil, int32_t *disposicion_placa,
                          double *distancia_superficie_cimentacion, uint16_t *rig_paralelos_x,
                          double *esp_paralelos_x, uint16_t *rig_paralelos_y, double *esp_paralelos_y,
                          double *altura_inicial_rigidizadores, double *altura_final_rigidizadores,
                          double *altura_rigidizador_borde, double *espesor_rigidizador_borde,
                          uint16_t *indice_acero_pernos, uint16_t *indice_diametro_pernos, int32_t *union_pernos_placa,
                          int32_t *tipo_anclaje_pernos, double *longitud_anclaje_pernos, struct array_t **coord_pernos,
                          int tipo_placa, double angulo, uint16_t girado, const double *espesor_cimentacion,
                          uint16_t indice_hormigon, uint16_t *pulsado_aceptar, uint16_t *placa_modificada);

// The editor on a column's calculated plate (the column dialog's plate
// button reaches it through editancl's slot), on copies of its plate data
// and results: a column whose dimensioning found no plate is told so and
// edits the minimum plate; an accepted plate that fails the strength checks
// is kept on the user's yes, and no opens the editor again with the edited
// values.  The copies replace the column's when something changed (or the
// minimum plate was accepted), with the last check code; otherwise they are
// freed and the column stays as it was.
void dgedplac_edita_pilar(const char *ref, datancl_t *datos, resancl_t *resultados, const struct descpiez_t *pieza,
                          const struct miembro_metalico_t *piezamet, struct array_t *series, BOOL seccion_inicial,
                          double angulo, const double *espesor_cimentacion, uint16_t indice_hormigon,
                          const EsfComb *reacciones_comb_hormigon, const EsfComb *reacciones_comb_acerolam,
                          BOOL *placa_modificada);
// Fills editancl's slot with dgedplac_edita_pilar.
void dgedplac_registra(void);
// Whether the 3D preview is shown at the next opening (kept for the run).
BOOL dgedplac_ver_dibujo_3d(void);
