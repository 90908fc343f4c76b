// ausentes_obra.h - what the suite's programs answer for the parts of the
// job that this version does not have yet (seismic and wind actions, combinations,
// column pieces,
// steel sections, slab panels, ...).
//
// Emptying and freeing their records does nothing: none is ever made (the
// arrays that hold them are freed).  A service whose whole answer needs
// none of the missing parts gives it: the default column reference, the
// columns of a group, the check of no beam alignments, no plan channel for
// marks nobody draws (so no marks either), nothing remembered for an entry
// that is not there.
//
// A service that the floor mode reaches while the user works, after an
// edit, never ends the program: it says in a box that it is not available
// and leaves the job as it was, and its caller goes on (the calculation
// dropped before an edit, the general data of a new job, the name marks of
// the job check).
//
// The steel member record, its operations, properties, outline, extent
// and name are the steel library's, and so are the base-plate data and
// results of a steel column with their stored forms.  A damaged member or
// plate record is its file's read error, which refuses the whole job
// (vdef_obra_rehusada_t): every reader of a job takes the refusal in
// selobra_lee_obra, which gives the caller back the job it had.
//
// The shear walls' results view is reached from the floor program's forces
// option after any edit: its mesh records are not made (what they would
// own is freed) and the view says "Opción no disponible en esta versión";
// the option goes on, where it ended the program with exit code 4 and the
// floor's unsaved changes were lost.
//
// One file a part (ausentes_pantallas.cpp), so
// that a link takes only the parts it reaches; the part that brings a service removes its file.
#pragma once

#include "dlginfo.h"
#include "selobra.h"
#include "vdefobra.h"
#include "veassert.h"

// A service whose caller cannot go on: said, and the program ended (4).
[[noreturn]] inline void ausentes_no_disponible(const char *servicio)
{
    aviso_interno_y_salir(4, "%s: no disponible en esta versi\xA2n", FALSO, servicio);
}

// A reader of a record of the job file this program cannot read: the job
// refused (the reader of the job says so, selobra_lee_obra).
[[noreturn]] inline void ausentes_rehusa_obra(const char *servicio) { throw vdef_obra_rehusada_t{servicio}; }

// A steel or plate service reached on a record the program never built:
// said once for each service, then answered quietly.
#define NO_DISPONIBLE_UNA_VEZ()                                                      \
    do {                                                                             \
        static BOOL s_dicho = FALSO;                                                 \
        if (!s_dicho) {                                                              \
            s_dicho = CIERTO;                                                        \
            di_DlogInfo("%s", SELOBRA_NO_DISPONIBLE);                                \
        }                                                                            \
    } while (0)
