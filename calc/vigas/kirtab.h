// kirtab.h - the bar and stirrup sets of the beam design taken from the
// job's beam tables (kir_).
//
// A beam series of the job (normal beams, or foundation beams for group 0)
// holds a bottom-bar table, four top-bar tables and a stirrup table, each
// naming its diameters by index into one diameter series of the job.  For
// a section of width b and depth h the design gets:
//   bottom bars  the entries of the bottom table whose width and depth
//                ranges hold the section;
//   top bars     the same of the first top table the series holds, in the
//                order straight ends with montage bars, straight without,
//                hooked with, hooked without;
//   stirrups     the same of the stirrup table: legs 2 x hoops + legs
//                (each veces x numero), its diameter and spacing;
// each sorted by area (stable, so equal areas keep the table's order).
// A bar entry is a count of one diameter (the span record stores one count
// and one diameter a position): base, ref1 and ref2 add up when they share
// the diameter; an entry mixing diameters, or naming a series or diameter
// the job does not hold, is not taken.
// When the series lacks one of the three tables the caller keeps its own
// set (kir_tablas_de_obra answers FALSO).
#pragma once

#include <vector>

#include "kirdim.h"
#include "obra.h"
#include "plat_base.h"



typedef struct kir_tablas_obra_t {
    std::vector<kir_entrada_barras_t> inf, sup;
    std::vector<kir_entrada_estribos_t> estr;
    kir_tablas_t t;   // over the three lists above
} kir_tablas_obra_t;

// The sets of series `serie` (foundation beams when `cimentacion`) for a
// section b x h (m); FALSO when the series or one of its tables is missing.
BOOL kir_tablas_de_obra(const datosRes_t *d, BOOL cimentacion, uint16_t serie, double b, double h,
                        kir_tablas_obra_t *out);
