// noltra.h - the model checked and indexed between the pre-processor and the
// solver (nol_): what the building and slab steps left in the solver folder
// becomes the solved model's element file, its index and the solver's
// parameter record.
//
// Reads (under /usr/VELK/FRONT/):
//   PARAMETR.PRV   the general record (velkfrnt.h), with the job's seismic
//                  record when it carries one
//   ELEMENTO.PRV   NumElem records of the general structure, one after
//                  the other (frelems.h); nothing may follow the last
//   PARAMETR.SST   one record a substructure (when NumSubEstructuras > 0)
//   ELEMENTO.SST   the substructures' records, substructure 1 first, each
//                  substructure's NumElem of them in a row
//   NODFIJOS.PRV   NumGdlFijos i32, the fixed degrees of freedom
//   COACC.PRV      NumGdlFijos x NumHip doubles, their imposed values
//
// Checks, each refusal naming the file and the element (its place in its
// file, from 0) or the value:
//   - every record decoded by the element reader in the calculation's strict
//     mode (a record it cannot read ends the step naming the element);
//   - a record longer than the readers' 15,360-byte buffer;
//   - every location number, plain and modified, 1 <= |n| <= NumVar of its
//     structure;
//   - every use: its substructure 1..NumSubEstructuras, its use below that
//     substructure's numUsos and met once, NumVarTotal equal to the
//     substructure's NumVar, nevab equal to its NumVarExternas, moved when
//     the substructure has more than one use; at the end every use met; a
//     substructure's NumHip equal to the general one; no use inside a
//     substructure;
//   - every fixed degree of freedom 1..NumVar, NODFIJOS.PRV holding exactly
//     NumGdlFijos of them and COACC.PRV exactly NumGdlFijos x NumHip values.
//
// Writes (the names the caller gives: the temporaries of the step's output
// set, renamed together by it):
//   ELEMENTO.DAT   the bytes of ELEMENTO.PRV, unchanged
//   POS.V3D        version 1: the substructures' typed records (kinds 1 to
//                  10) in order, then the general ones; ielem_front is the
//                  record's place in its structure's records
//   NELEM.V3D      typed records of each substructure, of the general
//                  structure, and the uses
//   USOS.V3D       one record a use, in file order; its slot is the number of
//                  typed general records before it
//   LIM.V3D        the general typed records' points, and each use's
//                  substructure box moved by the use's offset
//   PARAMETR.FRT   the general record as read (version 109)
// Explicit-matrix, null and use records are the solver's alone: they hold
// no place in the 3D view's index.  Degree-of-freedom numbers are kept as
// the steps before gave them.
//
// Faults guarded: a record longer than the 15,360-byte buffer the element
// readers load records into is refused here, naming the element, and not
// later by the 3D view's reader (which could not show it); the model's own
// refusals are returned as lines for the step to say, never asserted on.
//
// Records: nol_salidas_t is the caller's; nothing is kept between calls.
#pragma once

#include <string>

#include "plat_base.h"

#define NOL_FICH_ELEMENTO_PRV "/usr/VELK/FRONT/ELEMENTO.PRV"
#define NOL_FICH_NODFIJOS_PRV "/usr/VELK/FRONT/NODFIJOS.PRV"
#define NOL_FICH_COACC_PRV "/usr/VELK/FRONT/COACC.PRV"

// Where each output is written.
typedef struct nol_salidas_t {
    const char *dat;     // ELEMENTO.DAT
    const char *pos;     // POS.V3D
    const char *nelem;   // NELEM.V3D
    const char *usos;    // USOS.V3D
    const char *lim;     // LIM.V3D
    const char *frt;     // PARAMETR.FRT
} nol_salidas_t;

// What the conversion found.
typedef struct nol_resumen_t {
    uint32_t registros;          // records of ELEMENTO.PRV
    uint32_t indexados;          // typed general records
    uint32_t registrosSST;       // records of ELEMENTO.SST
    uint32_t usos;               // use records
    uint16_t numSST;
} nol_resumen_t;

// Checks the model and writes the outputs; FALSO with the refusals, a line
// each, in *errores (nothing written then).  resumen may be NULL.
BOOL nol_convierte(const nol_salidas_t *salidas, std::string *errores, nol_resumen_t *resumen);
