// infbarra.h - the bar builder (ib_): from a required bar placed at a
// section position to the polyline of a frame bar, with its ends anchored
// in the supports, its hooks bent, its lengths rounded and its shortfalls
// recorded.
//
// A bar information record (info_barra) holds the polyline as offsets
// (dl, dt, dz) from the origin point of span viga, one bend adjustment
// code per point, the long segment indSegLong..indSegLong + 1, the extent
// of the straight run, the hook lengths the anchorage asked for, how much
// each end and each hook may still grow (PORT_INFINITO: without limit) and
// the section positions (t, z) of the equal bars it stands for.  It owns
// its three arrays and is freed by ib_libera_info_barra.
//
// Adjustment codes of a hook's points: 5 down, 6 across +dt, 7 up, 8
// across -dt, by the bar's radius.  A vertical hook goes down from a top
// bar and up from a bottom bar; when the leg does not fit it is bent into
// a horizontal return back into the beam.
//
// Errors appended to the caller's list (err_crea): 28, 11, 27 (a bottom,
// top or assembly bar's hook shorter than its anchorage needs, valor_cm the
// missing centimetres, dato the caller's tag) and 61 (a hook that cannot be
// bent inside the section, or an extent that anchoring reverses).
//
// Lengths are rounded in whole centimetres: each segment up, the total up
// to a multiple of 5 cm shared between the ends within their rooms, or,
// for a top bar over a support, each part measured from the frame vertex
// inside it.
//
// Departures from the written rules, each for a fault:
// - anchoring a short bar inside a support could leave xorg >= xext and a
//   long segment of zero or negative length: the required extent is kept,
//   the bar is built straight with its required hooks, lifted and marked
//   sin_ajuste, and error 61 is recorded for its span;
// - the rounding worked in 16-bit centimetres with 65535 for "unlimited",
//   so rooms above 655 m wrapped: rooms are clamped to 65534 cm before
//   rounding and 65535 stands only for PORT_INFINITO.
// After a failed check every service answers its empty value (NULL,
// FALSO, nothing changed) instead of reading out of range.
//
// The end distances are taken and handed on; no rule of the hook layout
// reads them yet.
//
// Not built yet: the required bar's flag that keeps its hook lengths as
// they are (the working bar of the detailing, barra.h, has no such field);
// the hook mode given by the caller stands for it.
#pragma once

#include <cstdint>

#include "array.h"
#include "plat_base.h"

struct barra;
struct barra_t;
struct tr_tramo_t;

struct info_barra {
    array_t *ptos;              // elem_PUNTO3D (dl, dt, dz)
    array_t *ajustes;           // elem_U_SHORT, one per point
    uint16_t viga;
    uint16_t indSegLong;
    uint16_t indDiam, indAcero;
    double xorg, xext;
    double ancl_izq_calc, ancl_der_calc;
    BOOL cota_conocida_org, cota_conocida_ext;
    double crec_org, crec_ext;
    double crec_pata_org, crec_pata_ext;
    BOOL sin_ajuste;
    array_t *posiciones;        // elem_PUNTO2D (t, z)
};

// How the hook length is aimed at.
#define IB_PATA_HASTA_HOLGURA 0   // a hook that fits runs to the opposite limit
#define IB_PATA_REQUERIDA 1       // as required

// The covers and switches of one call of the builder.
struct ib_parametros_t {
    double rec_apoyo;          // m: anchorage inside a support face
    double recLat, recSup, recInf;
    double doblado;            // the bend allowance
    int16_t etiqueta;          // written into every error record
    int32_t modo_pata;         // IB_PATA_*
    double long_max_pata;
    BOOL sin_apoyos;           // the hook rooms ignore the supports
    BOOL calcular_anclaje;
    BOOL recortar;             // the extent becomes the anchored one
};

// The record of one bar of the required bar placed at (t, z) of span
// tramo, whose origin lies in tramo_org and its end in tramo_ext.
struct info_barra *ib_calcula_info_barra(const struct barra_t *requerida, double t, double z,
                                         const struct tr_tramo_t *tramo, const struct tr_tramo_t *tramo_org,
                                         const struct tr_tramo_t *tramo_ext, const array_t *tramos,
                                         const array_t *pilares, const array_t *brochales, double dist_org,
                                         double dist_ext, BOOL superior, BOOL vertical,
                                         const struct ib_parametros_t *par, array_t *errores);
// From given values; copies the three arrays.
struct info_barra *ib_crea_info_barra(const array_t *ptos, const array_t *ajustes, uint16_t viga,
                                      uint16_t indSegLong, uint16_t indDiam, uint16_t indAcero, double xorg,
                                      double xext, double ancl_izq_calc, double ancl_der_calc,
                                      BOOL cota_conocida_org, BOOL cota_conocida_ext, double crec_org,
                                      double crec_ext, double crec_pata_org, double crec_pata_ext, BOOL sin_ajuste,
                                      const array_t *posiciones);
void ib_libera_info_barra(void *info);
// Equal but for the section position (polylines equal up to a translation).
BOOL ib_son_iguales_info_barras(const struct info_barra *i1, const struct info_barra *i2);
// i1 takes i2's positions, the smaller rooms, and keeps a known end only
// when i2 has it too.
void ib_suma_info_barras(struct info_barra *i1, const struct info_barra *i2);
// Merges into the earlier record every later one equal to it (freed and
// removed from the pointer list).
void ib_une_info_barras(array_t *lista);
// Rounds the lengths (nothing for a sin_ajuste record); vertices are the
// frame's vertices (3D, x the developed abscissa), tramos the working
// spans; junto_a_apoyo tries the rounding about a vertex first.
void ib_ajusta_longitud(struct info_barra *info, const array_t *vertices, const array_t *tramos,
                        BOOL junto_a_apoyo);
// The frame bar of the record: one bar a position, the offsets between
// the positions in their order.
struct barra *ib_barra_portico(const struct info_barra *info, BOOL calculada, BOOL modificada,
                               uint16_t indSerieVigas, int32_t tipo, int32_t tipo_extendido, uint16_t capa);
