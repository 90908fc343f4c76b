// grabamur.h - the job's wall model (MUR) written from the building's model
// (mod_graba_mur): how each basement or masonry wall was cut into storeys,
// contours, vertices and triangles, where each triangle's forces lie in the
// forces file and which unknowns belong to each vertex.  Its reader is
// murofrnt_lee (columnentry/muros/murofrnt.h), which documents the file;
// the writer keeps to it:
//
//   header   binary data file, version 6, signature "MuroFrnt", title the
//            job's name
//   BOOL preprocesado (set), the job's asigCCE block, its earth-pressure
//   list, u16 norma (the job's concrete code), its masonry options
//   u32 containers: one a wall of the job, in job order
//     u16 id, string reference, one contour: the wall's outline over all
//     its storeys in space and in the wall's plane
//     u32 pieces: one a storey, bottom up
//       u16 job floor, u16 kind, d left and right widths, u16 concrete,
//       d 0 (not used), the wall's face pressures
//       one contour: the storey's four corner vertices and their points
//       u32 triangles in the element file's order (mod_malla_triangulo):
//       three corner vertices, the corners' and the mid-side nodes' points,
//       u16 0, i32 the position of its forces
//   u32 numvar, the model's unknowns
//
// Plane coordinates: x the abscissa along the wall from its origin point,
// y the level; the outline counter-clockwise in that plane.  A vertex's
// gdl are its six unknowns ux, uy, uz, rx, ry, rz, 1-based and positive
// (the point's triple gives ux, uy, rz; its node uz, rx, ry); dx, dy the
// offset to the storey's mid-plane; marca not set, subgrade modulus 0.
// A triangle's forces start where the element file puts them
// (mod_primer_esfuerzo_muros, 24 values a triangle after it).
//
// Ownership: nothing is kept; the model and the job are only read.
#pragma once

#include <string>

#include "modelo.h"
#include "obra.h"
#include "plat_base.h"


// The MUR file of the model's walls under the name given (the drive's
// notation); FALSO with a line in *errores when it cannot be written or the
// model has no wall.
BOOL mod_graba_mur(const modelo_t *m, const obra_t *obra, const char *nombre, std::string *errores);
