// vigbarra.h - the longitudinal bars of a stored frame (vigdatos.h): their
// polylines, creation and copies, measures, spans and kinds.
//
// A bar is a polyline of points given as offsets from the origin point of
// span punto.viga; its long segment runs from point indSegLong to the next,
// the points before it are the origin hook and those after it the end
// hook.  A group of numBarrasIguales equal bars shares the shape; copy k+1
// lies at copy k plus offset k.  Freeing and equality are vigdatos.h's.
// Kinds and faces:
//
//   tipo            face (ordinary)   face (foundation)   hook
//   BARRA_POS       bottom            top                 up (down in a foundation)
//   BARRA_NEG       top               bottom              down (up in a foundation)
//   BARRA_MONTAJE   top               bottom              down (up in a foundation)
//   BARRA_ALMA      both              both                across, towards +dt
//
// Departures from the written rules, each for a fault:
// - vig_tramos_intervalo answered [0, 0] for an interval beyond the last
//   span and then ran its last span to the end of the frame: an interval
//   wholly after the last span gives [last, last], wholly before the first
//   [0, 0], and no span the interval does not reach is in the range;
// - vig_segmento_barra divided by a zero length: a segment of length 0
//   answers 0 and no direction (0, 0, 0), which callers take as no segment;
// - after a failed check every service answers its empty value (0, FALSO,
//   nothing appended) instead of reading out of range.
#pragma once

#include <cstdint>

#include "array.h"
#include "barra.h"
#include "plat_base.h"
#include "vigdatos.h"

struct portico;

#define BARRA_VIGAS_CIM 6

// --- polylines ----------------------------------------------------------------
// n points (x, y, z as dl, dt, dz) in span viga with their adjustments.
void vig_inicia_datos_barra(struct datos_barra *b, uint16_t n, const struct despl_t *puntos, const uint16_t *ajustes,
                            uint16_t indSegLong, uint16_t viga, uint16_t indDiam, uint16_t indAcero,
                            uint16_t posicion);
void vig_copia_datos_barra(struct datos_barra *dest, const struct datos_barra *org);
// Range of coordinate 0 (dl), 1 (dt) or 2 (dz) over the points.
void vig_rango_despl_barra(const struct datos_barra *b, int coordenada, double *min, double *max);
// Length of segment s and its unit direction; 0 and no direction for a
// segment of length 0 or one across spans.
double vig_segmento_barra(const struct datos_barra *b, uint16_t s, double *dl, double *dt, double *dz);
double vig_longitud_datos_barra(const struct datos_barra *b);

// --- bars -----------------------------------------------------------------------
// A new bar with copies of the n - 1 offsets and of the points.
struct barra *vig_crea_barra(int32_t tipo, int32_t tipo_extendido, uint16_t numero, const struct desplaz *despl,
                             uint16_t indDiam, uint16_t indAcero, uint16_t indSerieVigas, BOOL cota_conocida_org,
                             BOOL cota_conocida_ext, uint16_t capa, double xorg, double xext, double ancl_izq_calc,
                             double ancl_der_calc, uint16_t indSegLong, uint16_t numPuntos,
                             const struct punto *const *puntos, BOOL sin_ajuste, BOOL modificada, BOOL calculada);
void vig_copia_barra(struct barra *dest, const struct barra *org);
// n offsets all (dl, dt, dz); n = 0 gives an empty list.
struct desplaz *vig_crea_despl_iguales(uint16_t n, double dl, double dt, double dz);
double vig_diametro_barra(const struct barra *b);   // metres, 0 when unknown
void vig_marca_calculada(struct barra *b, BOOL valor);

// --- measures -------------------------------------------------------------------
BOOL vig_existe_pata_barra(const struct barra *b, BOOL origen);
void vig_longitudes_barra(const struct barra *b, double *largo, double *pata_org, double *pata_ext);
// dl range of all points (todos, or a hairpin) or of the long segment.
void vig_intervalo_barra(const struct barra *b, BOOL todos, double *dl_min, double *dl_max);
void vig_x_barra(const struct portico *p, const struct barra *b, double *xorg, double *xext);
void vig_extremos_barra(const struct portico *p, const struct barra *b, double *xorg, double *xext, double *izq,
                        double *der);
BOOL vig_barra_en_plano(const struct barra *b);
// Appends the section position of the bar and of each copy (2D points t, z):
// (t0 + dt of point indSegLong, z0 + dz of point indSegLong + 1), then each
// previous plus the copy's offset.
void vig_posiciones_barra(const struct barra *b, double t0, double z0, array_t *posiciones);
// Appends every point as (x + dl, y + dt, z + dz) (3D points).
void vig_puntos_absolutos_barra(const struct barra *b, double x, double y, double z, array_t *puntos);
// Replaces the points by those of puntos (3D) minus (x, y, z), in span viga.
void vig_puntos_relativos_barra(struct barra *b, const array_t *puntos, uint16_t viga, double x, double y, double z);
void vig_despl_medio_barra(const struct barra *b, double *dl, double *dt, double *dz);

// --- spans ----------------------------------------------------------------------
void vig_tramos_intervalo(const struct portico *p, double x1, double x2, uint16_t *primero, uint16_t *ultimo);
void vig_tramos_barra(const struct portico *p, const struct barra *b, uint16_t *primero, uint16_t *ultimo);
// The range narrowed by margen towards span propio: a span at either end
// stays only when [x1, x2] covers it to within margen of its outer axis.
void vig_tramos_intervalo_margen(const struct portico *p, double margen, double x1, double x2, uint16_t propio,
                                 uint16_t *primero, uint16_t *ultimo);
void vig_tramos_barra_margen(const struct portico *p, const struct barra *b, double margen, uint16_t *primero,
                             uint16_t *ultimo);
// The top and bottom levels of a span of constant section.
void vig_cotas_tramo(const struct portico *p, uint16_t viga, double *superior, double *inferior);
// From span defecto (in [org, ext]) the span of the range with the lowest
// top (superior) or the highest bottom; ties keep the earlier choice.
uint16_t vig_tramo_defecto(const struct portico *p, uint16_t org, uint16_t ext, uint16_t defecto, BOOL superior);
// The span the bar should belong to: its own one for a web bar, otherwise
// the default span of its narrowed range by its face.
uint16_t vig_viga_defecto_barra(const struct portico *p, const struct barra *b, double margen);
// Re-expresses the bar in span nueva, keeping its absolute position; marks
// it modified when the origins differ.
void vig_cambia_viga_barra(struct portico *p, struct barra *b, uint16_t nueva);
// Appends every bar covering x (itself or one of its copies), once.
void vig_barras_en_x(const struct portico *p, double x, array_t *lista);
// Appends every bar of kind tipo whose narrowed range holds span viga.
void vig_barras_tramo(const struct portico *p, uint16_t viga, int32_t tipo, double margen, array_t *lista);
// Marks the spans of the bar for a new deflection (calculado FALSO).
void vig_marca_tramos_barra(struct portico *p, const struct barra *b);
// cm2 of the bars of lista, copies included.
double vig_area_barras(const array_t *lista);

// --- hairpins (BARRA_ALMA, vig_PIEL_GRAMPO) ---------------------------------------
BOOL vig_grampo_cota_org(const struct barra *grampo);
// The common vertical spacing of the copies; 0 without copies.
double vig_separacion_grampos(const struct barra *grampo);
// The height of a hairpin with legs above the bottom face of its span.
double vig_altura_grampo(const struct portico *p, const struct barra *grampo);

// --- kinds and faces ------------------------------------------------------------
void vig_caras_tipo_barra(int32_t tipo, BOOL cimentacion, BOOL *superior, BOOL *inferior);
void vig_direccion_pata(int32_t tipo, BOOL cimentacion, BOOL *vertical, BOOL *arriba_dcha);
const char *vig_texto_tipo_barra(int32_t tipo, int32_t tipo_extendido);   // NULL for an unknown kind
// Keeps in lista only the reinforcement of the face asked for (deflections).
void vig_filtra_barras_cara(array_t *lista, BOOL cara_superior, BOOL con_montaje_2);
