// pafich.h - the per-kind data of a slab panel in the floor-group file and
// the repairs that panels of older floor formats need once read.
//
// The floor-group reader and writer (leeplant, escplant) store the panel
// record itself; this module owns what follows it, the panel's per-kind
// block, and the values an old format keeps in other places:
//
//   kind          block (floor format 71 and later)
//   -----------   ------------------------------------------------------
//   opening       nothing
//   one-way       from 72: typed uint16 version (1), then the minimum-
//                 moment record in its binary form (mominpa.h); at 71
//                 nothing
//   solid slab,   the two-way record of the kind: typed uint16 version
//   on ground,    (1) and the four (cada, fi) typed uint16 pairs of its
//   waffle, drop  base reinforcement (bidir.h)
//   hollow-core   the hollow-core data in their binary form (alvplapa.h)
//
// Before 71 a hollow-core panel (66 and later) carries its hollow-core
// data at the same place; the other kinds carry none.  Typed values carry
// their type letter when the stream is in debug mode (velkbin.h).
//
// A one-way panel of a format before 72 keeps its minimum moments in two
// signed bytes of its record (46 to 71; 0 in older ones), converted here
// into its settings (mominpa_de_valores).  A two-way panel before 71 gets
// its base reinforcement from the old carrier joists of its joist list
// (kinds ':' and '7', loarbas_convierte_portadores in bidir.h), which leave
// the list; without a carrier its record stays undefined.
//
// Once a floor is read, every panel is checked against what it refers to
// (pa_comprueba_lectura, declared in panyo.h): a waffle panel takes the
// values of its dome type's file as it is now (grid spacings and rib widths
// within 0.05 mm, depth, dome code, topping).  A waffle whose grid, ribs or
// code changed goes to the panels to rebuild with the drop panels on its
// edges, each once; one whose depth changed marks the floor changed and,
// outside the floor entry, is rebuilt when nothing else is.  A waffle with
// no dome name has nothing to compare.
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"

struct panyo_t;

#define PA_VERSION_DATOS_UNIDIR 1

// A new one-way data record for the panel: the minimum moments checked
// against the job's.
void pa_crea_datos_unidir(struct panyo_t *pa);
// The per-kind record a panel just read starts with: one-way and two-way
// as above, hollow-core an empty record; openings none.
void pa_crea_datos_tipo(struct panyo_t *pa);
// Reads the per-kind data of a panel of floor format F after its record;
// pl2N and pl2P are the minimum-moment bytes of a format before 72.
// FALSO when the block is damaged.
BOOL pa_lee_datos_tipo(struct panyo_t *pa, FILE *fichero, int16_t F, int pl2N, int pl2P);
// Writes the per-kind data of a panel for floor format F (nothing before
// 71 but hollow-core data).
void pa_graba_datos_tipo(struct panyo_t *pa, FILE *fichero, int16_t F);
// The two minimum-moment bytes a writer of formats 46 to 71 stores for the
// panel's settings (0, 0 when they are the job's).
void pa_bytes_momentos_minimos(const struct panyo_t *pa, int8_t *pl2N, int8_t *pl2P);
