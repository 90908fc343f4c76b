// vis3d_raton.h - picking in the 3D view: the selected element nearest the
// pointer in the main view is highlighted (line modes), and a click of the
// first button shows its data in an information box.
//
// The search runs in steps of VIS3D_PASO_BUSQUEDA selected positions, one
// step at each event while the pointer stays put, and looks only at the
// elements whose zone mask (written when the main view was drawn) shares a
// bit with the pointer's zone.  An element is picked by its segments (the
// distance to the nearest projected segment) or, triangles and floor parts,
// by its centre (|u - x| + |v - y|).  The highlight is moved only when a
// search has ended: a distance of exactly 0 ends it at once.
//
// The information box: one ENTORNO format a kind, whose values are fixed in
// code in this order (s a text, f a double):
//   1 beam     2078  "sffs"   section, width, depth, shear deformation
//   2 column   2079  "sfffs"  section, width, depth, angle (degrees), shear deformation
//   3 triangle 2080  "fff"    thickness at the three corners
//   5 3D bar   2081  "sffs"   section, width, depth, shear deformation
//   6 pipe     2082  "ff"     inner diameter, roughness
//   8 cable    214   "fs"     section, phases
//   9 gas pipe 215   "ff"     diameter, service pressure
// Floor parts, pumps and 3D nodes show nothing.  Letters become the
// catalog's texts: sections 'G' 1290, 'L' 1304, 'R' 1301, 'C' 1310; shear
// 'S' 686, 'N' 687, 'T' 219 (columns: 'S' 686, any other 687; the 3D bar
// 686); phases 'M' 216, 'T' 217.
//
// Departures:
// - The catalog's format is checked against its kind's list (the count of
//   conversions and their kinds) when it is first used; a mismatch shows
//   the values in a layout of the code's own and reports the message
//   number once, where the values went to the format as they were.
// - A letter outside its list shows "?" (after its internal-error report)
//   in place of an undefined text.
//
// Not built: the candidate cleared while a frame drag of the selection
// box (vis3d_seleccion) runs.
#pragma once

#include <cstdint>
#include <string>

#include "dialogos.h"
#include "plat_base.h"

struct dlgvis3d_t;
struct elemento_t;
struct mui_t;

#define VIS3D_PASO_BUSQUEDA 20
#define VIS3D_COLOR_RESALTE 14

// The mouse callback of the main view (item 1).
void vis3d_func_raton(qdlog qdlog, mui_t *ui, qevt qevt);
// One step of the search at the world point (x, y) whose pixel (dialog
// client pixels, rows from the top) is (px, py); the candidate so far.
int32_t vis3d_busca_elemento(dlgvis3d_t *dlgvis3d, double x, double y, int64_t px, int64_t py);
// Moves the highlight to position p of the selection (-1 removes it): only
// in the line modes and with no pass running.
void vis3d_resalta(dlgvis3d_t *dlgvis3d, int32_t posicion);
// The box of the highlighted element, its highlight removed first.
void vis3d_info_seleccionado(dlgvis3d_t *dlgvis3d);
// The box of element ielem of the open element files (nothing for kinds
// without information, or a record that cannot be read).
void vis3d_info_elemento(uint32_t ielem);
// The box's text for a normalised description; FALSO for a kind without
// information.
BOOL vis3d_texto_info(const elemento_t &descripcion, std::string *texto);
// Whether a format's conversions are those of tipos, in order ('s' a
// %s, 'f' one of %f %e %g; "%%" is no conversion).
BOOL vis3d_formato_conforme(const char *formato, const char *tipos);
// The format with the solver's element number before it under ENPRUEBA.
std::string vis3d_titulo_info(const char *formato, const elemento_t &descripcion);
