// lstarm2d.h - the listing of the reinforcement of walls: one table per
// wall with one row per floor piece (thickness, vertical, horizontal and
// transverse bars, compliance, broken criteria), a legend of the
// compliance column and of the criteria met, and the detail of one node
// that does not comply with the extra bars it needs.
//
// A caller creates a group, offers it one wall after another, lists it and
// frees it:
//
//   lstarm2d_t (group)
//     entradas --------> [wall 0] [wall 1] ...       elem_PUNTERO, owned
//     avisado_errores, avisado_factor                each notice once a group
//     se_ha_llamado_a_NuevoArmado                    a wall was offered
//
//   lstarm2d_entrada_t (one wall)
//     nombreContenedor, nombres, armados,            the caller's: kept by it
//     anchosIzq, anchosDer                           until the group is freed
//     plantas_a_listar ---> elem_U_LONG piece indices, owned by the entry
//
// nombres (elem_CADENA), armados (elem_PUNTERO of armado2d_t), anchosIzq
// and anchosDer (elem_DOUBLE, m left and right of the wall's axis) have one
// element a piece.  Piece i of a wall whose first floor is primera shows
// floor primera + i + 1.  A piece whose design ended in error ends the
// wall's rows there (the caller's notice says so); an entry holds at least
// one piece.
//
// Units: widths in the user's unit of kind 18, spacings of kind 13, the
// compliance as a percentage (kind 60, never 100 for a factor below 1),
// extra steel per width of kind 62 and extra tie ratio of kind 63.  Texts
// are those of the ARMADO2D catalog; bar texts as the drawing options'
// label makers build them (opcdib.h: the diameter's name and its spacing
// without a count, or the legs and the name).
//
// After a failed check nothing is read past an array: a wall whose arrays
// differ in length is looked at over the pieces all of them have, a
// missing reinforcement record ends its rows, and a node detail whose
// piece has no area shows its share as 0 %.
#pragma once

#include <cstdint>

#include "armado2d.h"
#include "array.h"
#include "compar2d.h"
#include "plat_base.h"
#include "velklist.h"

struct serie_diametros_t;
struct tabla_armado_t;

#define LSTARM2D_CATALOGO "/usr/VELK/BRALDEN/ARMADO2D"

// The caller's notice: a format of the catalog and its arguments (the job's
// listing passes a one-button information box).
typedef int16_t (*lstarm2d_mensaje_t)(const char *formato, ...);

typedef struct lstarm2d_entrada_t {
    const char *nombreContenedor;
    const array_t *nombres;
    const array_t *armados;
    const array_t *anchosIzq, *anchosDer;
    array_t *plantas_a_listar;
} lstarm2d_entrada_t;

typedef struct lstarm2d_t {
    array_t *entradas;
    BOOL avisado_errores;
    BOOL avisado_factor;
    BOOL se_ha_llamado_a_NuevoArmado;
} lstarm2d_t;

// ---- the group
lstarm2d_t *lstarm2d_crea_grupo(void);
void lstarm2d_libera_grupo(lstarm2d_t *grupo);
// Offers one wall: its pieces up to the first in error, with the notices
// of a piece in error (every time), of a factor below 1 and of criteria
// broken (once a group each).
void lstarm2d_NuevoArmado(lstarm2d_t *grupo, const char *nombreContenedor, const array_t *nombres,
                          const array_t *armados, const array_t *anchosIzq, const array_t *anchosDer,
                          lstarm2d_mensaje_t aviso);
// The walls' tables and the legend; one line of text 181 without walls.
void lstarm2d_lista_grupo(listado_t *listado, const lstarm2d_t *grupo, const struct serie_diametros_t *serie_V,
                          const struct serie_diametros_t *serie_T);

// ---- one failing node (a datos_punto of the check's list), at x, y
void lstarm2d_lista_punto(listado_t *listado, double espesor_m, const armado2d_t *armado, const char *nombreMuro,
                          const char *nombrePieza, double area_total, const struct serie_diametros_t *serie_V,
                          const struct serie_diametros_t *serie_T, const struct tabla_armado_t *tablaPantV,
                          const struct tabla_armado_t *tablaPantH, const uint16_t *diamUtilizables,
                          uint16_t numDiamsEstr, const datos_punto *datos, double x, double y);

// ---- floors and figures
uint16_t lstarm2d_numero_planta(uint16_t primera, uint16_t i);
// A new elem_CADENA array of the n labels "<text 180> <floor>".
array_t *lstarm2d_nombres_plantas(uint16_t primera, uint16_t n);
// The compliance percentage as shown: one decimal, 99.9 for anything below
// 100 that would round to it.
double lstarm2d_porcentaje(double fraccion);

// ---- masonry walls
// The masonry check of a level (armfab_comprueba) and its failures written
// to fichero: text 187 with (nombre, npl) when tension fails, text 188 when
// compression fails, each a CRLF line; *se_grabaron_errores set when a line
// was written (left as it was otherwise).  FALSO when the check refused the
// level (nothing written).
BOOL armfab_lista_errores(const char *nombre, uint16_t npl, const array_t *nudos, double espesor_m, double c_cm,
                          double f, const datosCalc_t *datosCalc, const struct coefs_comb_t *CoefsComb,
                          FILE *fichero, BOOL *se_grabaron_errores);
