// p_despba.h - one bar schedule of a frame elevation (despiece_t): the
// longitudinal bars of one position (0 the bottom face, 1 the web, 2 the
// top face) drawn once more beside the elevation, pulled apart, each with
// its texts, its segment dimensions and its dimension to the nearest node
// axis, laid out without overlaps.
//
// Units: drawing units.  Records: despiece_t, made by desp_Crear and freed
// by desp_Destruir; it owns its bar objects, its axis dimensions, its
// limits and its zone (every text, line and dimension rectangle of its
// bars).  Element 0 of `cotas` is the empty place of "no dimension": a bar
// whose axis-dimension index is 0 has none.
//
// Layout: bars are stacked from height 0 (or the start of their sub-group)
// in steps of the options' separacion_arm, upward or downward by position
// and foundation flag, each moved until it clears the bars and dimensions
// placed before it.
//
// Departures:
//   - moving a dimension away from its bar stepped by 0.15 of the height of
//     its limits, which never ends for a dimension without height; here the
//     step is at least 0.15 of the dimension text height.
//   - the loops "until a pass moves nothing" had no bound; here each is
//     bounded by the extent the bar can move through (the schedule's height
//     plus the bar's and its dimensions'), and a bar that cannot be cleared
//     is reported and left where it stands.
//   - a layout by kinds took out four sub-groups only, so a bar of any
//     other kind (an assembly bar of no listed extended kind) was never
//     placed; here such bars make a last sub-group.
//   - of a top bar's two axis dimensions, the first could round to nothing
//     and be left out while the second was made, which the schedule
//     asserts against; here the dimensions that are made fill the first
//     place first.

#pragma once

#include <cstdint>
#include <vector>

#include "p_barra.h"
#include "plat_base.h"
#include "velklim.h"
#include "vplan.h"
#include "zona2d.h"

struct armado_portico_t;
struct cota_portico_t;

typedef struct despiece_t {
    struct armado_portico_t *armado;            // the owner
    int32_t posicion;                           // 0, 1 or 2
    std::vector<barra_dib_t *> barras;          // owned
    std::vector<struct cota_portico_t *> cotas; // owned; element 0 NULL, never set
    struct limites_t *limites;
    Zona2D *zona;
} despiece_t;

// Takes out of barras (and of posiciones, the same length) every bar of
// this position, completes it and lays the schedule out.
despiece_t *desp_Crear(struct armado_portico_t *armado, std::vector<barra_dib_t *> &barras,
                       std::vector<int16_t> &posiciones, int32_t posicion);
void desp_Destruir(despiece_t *despiece);

uint32_t desp_GetNumBarras(const despiece_t *despiece);
barra_dib_t *desp_GetBarra(const despiece_t *despiece, uint32_t i);
struct armado_portico_t *desp_GetArmado(const despiece_t *despiece);
Zona2D *desp_GetZona(const despiece_t *despiece);
const std::vector<struct cota_portico_t *> &desp_GetCotas(const despiece_t *despiece);
// 0 the zone's limits, 1 the schedule's limits (bars and clip dimensions).
const struct limites_t *desp_GetLimites(const despiece_t *despiece, int16_t tipo);
void desp_CalculaLimites(despiece_t *despiece);

// Lays the bars out again (their dimensions made anew).
void desp_Coloca(despiece_t *despiece);
// Moves bars and dimensions vertically; nothing for dy exactly 0.
void desp_Desplaza(despiece_t *despiece, double dy);
void desp_Dibujar(despiece_t *despiece, const struct limites_t *clip, vplan_salida_t *salida);
void desp_DibujarCota(despiece_t *despiece, uint32_t ind_cota, BOOL borrar, const struct limites_t *clip,
                      vplan_salida_t *salida);

// Appends the bars whose span range includes span viga.
void desp_BarrasTramo(const despiece_t *despiece, uint16_t viga, std::vector<barra_dib_t *> &lista);
// Completes the bar object for this schedule and appends it (lay out afterwards).
void desp_AnyadeBarra(despiece_t *despiece, barra_dib_t *barra);
// Takes the bar out of the schedule, then its frame bar out of the frame,
// and frees both; FALSO when no bar has that identifier.
BOOL desp_BorraBarra(despiece_t *despiece, uint32_t id);

// Order of the layouts: upward, and the side of the axis dimensions (1
// above the bars, 0 below), by position and foundation flag; FALSO for a
// position outside 0..2.
BOOL desp_Disposicion(int32_t posicion, BOOL cimentacion, BOOL *por_tipos, BOOL *invertido, BOOL *hacia_arriba,
                      int16_t *lado_cotas);
