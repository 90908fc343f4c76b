// kirtab.h - the bar and stirrup sets of the beam design taken from the
// job's beam tables (kir_).
//
// A beam series of the job (normal beams, or foundation beams for group 0)
// holds a bottom-bar table, four top-bar tables and a stirrup table, each
// naming its diameters by index into one diameter series of the job.  For
// a section of width b and depth h the design gets:
//   bottom bars  the entries of the bottom table whose width and depth
//                ranges hold the section;
//   top bars     the same of the top table the job's criteria choose for
//                each end of the span: with montage bars or without (the
//                job's beam options: montage bars, else stirrup holders),
//                hooked at an end support of the beam line (its bars anchor
//                into the last support) and straight over an inner support
//                (they run on into the next span); a series without that
//                table gives the other end form of the same montage choice,
//                then the same form of the other choice, then the last;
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
    std::vector<kir_entrada_barras_t> inf, sup, supDer;
    std::vector<kir_entrada_estribos_t> estr;
    kir_tablas_t t;   // over the four lists above
} kir_tablas_obra_t;

// The job's criteria of a span's top tables.
typedef struct kir_criterio_tablas_t {
    BOOL montaje;                  // the job's beams carry montage bars
    BOOL patillaIzq, patillaDer;   // its left, right end is an end support of the line
} kir_criterio_tablas_t;

// Table kinds (SV_TABLA_*) of a span's left and right top bars.
void kir_tablas_superiores(const serie_vigas_t *s, const kir_criterio_tablas_t *criterio, int *izq, int *der);
// The sets of series `serie` (foundation beams when `cimentacion`) for a
// section b x h (m) by the criteria (NULL: montage bars, straight ends);
// FALSO when the series or one of its tables is missing.
BOOL kir_tablas_de_obra(const datosRes_t *d, BOOL cimentacion, uint16_t serie, double b, double h,
                        const kir_criterio_tablas_t *criterio, kir_tablas_obra_t *out);
