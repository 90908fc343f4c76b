// vigcota.h - beam levels and depths against the slabs beside a beam.
//
// A beam has no absolute levels of its own: its top and bottom follow from
// the slab panels beside its pieces and from its type.  Levels are relative
// to the floor, metres, positive upwards.
//
// Declared here for the supports' main-beam and flange queries; the module
// comes with the beam levels (the floor tests link a stand-in from
// testsupport/prueba_planta.h until then).
#pragma once

#include "plat_base.h"

struct planta_uni_t;
struct viga_t;

// The beam's depth (the result of its levels over the whole beam).
double vi_canto_total(struct planta_uni_t *pl, struct viga_t *vi);
// The web width and, in *desc, the part of the depth outside the slab.
double vi_descuelgue(struct planta_uni_t *pl, struct viga_t *vi, double *desc);
// Mean of the beam's top and bottom levels.
double vi_cota_media(struct planta_uni_t *pl, struct viga_t *vi);
