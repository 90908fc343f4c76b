// detperno.h - the anchor-bolt detail of a base plate's sheet: a vertical
// section through one bolt with the foundation concrete and its surface,
// the levelling mortar of a raised plate, the plate, the bolt's connection
// to it (welded, or nut and washer), the shaft with its anchorage length
// and the bolt's end (straight, bent or hooked), with dimensions and labels.
//
// Real metres with the bolt's axis at x = x0 and the detail centred on y0
// in height; the channel receives model / divisor.  Drawn once on an
// extents channel and once at its place by the sheet.  Layers: A the
// geometry, B the dimensions, C the references and texts.
//
// Sizes: d the bolt's nominal diameter, r = 2.5 d, the straight end after
// a bend 2 d; an anchorage longer than 24.5 d is drawn 24.5 d long with a
// break in the shaft and dimensioned with its real length; the detail is
// at least 0.1 m wide.
//
// Departures:
// - The limits that were assertions (plate thickness in (0.0001, 1), the
//   anchorage length, the mortar thickness in (0.0001, 10) on a raised
//   plate and 0 on the concrete, the drawn bolt length in (0.01, 10), the
//   concrete index below the concretes of the materials, a bolt narrower
//   than the detail) and the kinds that were internal errors (anchorage
//   0 to 2, connection 0 or 1, disposition 0 or 1) are checked at the
//   entry: a detail that fails draws "Opción no disponible en esta
//   versión" at its origin and is reported once on the extents pass with
//   the column of dibpl3d_referencia (a plate read from a file of an older
//   build reaches the sheet).
// - The concrete pattern fills the whole band from below the bolt's end to
//   the surface once, where it was drawn round the end and below the
//   surface separately.
#pragma once

#include <cstdint>

#include "plat_base.h"

struct vplan_salida_t;

// The reason the detail cannot be drawn, or NULL.
const char *detperno_motivo_rechazo(double espesor, uint16_t indice_acero_pernos, uint32_t indice_diametro_pernos,
                                    int32_t tipo_anclaje_pernos, double longitud_anclaje_pernos,
                                    int32_t disposicion_placa, double distancia_superficie_cimentacion,
                                    int32_t union_pernos_placa, uint16_t indice_hormigon);

void detperno_dibuja_detalle(vplan_salida_t *salida, double espesor, uint16_t indice_acero_pernos,
                             uint32_t indice_diametro_pernos, int32_t tipo_anclaje_pernos,
                             double longitud_anclaje_pernos, int32_t disposicion_placa,
                             double distancia_superficie_cimentacion, int32_t union_pernos_placa, uint16_t divisor,
                             double x0, double y0, uint16_t indice_hormigon, BYTE capa_a, BYTE capa_b, BYTE capa_c);
