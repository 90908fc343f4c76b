// alviact.h - keeping a floor's beam alignments up to date after beam
// edits: alignments whose beams changed are dissolved, the survivors are
// extended with free beams that continue them, the beams left over start
// new alignments, and the row stays in the job's numbering order (the
// three ordering flags of the job's beam options).  Also the writing of the
// span names of calculated frames into the frame file.
//
// Angles are radians normalised to [0, 2pi); two consecutive beams of an
// alignment turn by less than angulo_max_alineacion degrees.  The
// notification aviso(viga, 2, planta), when given, is called for every beam
// added to an alignment.  The job's label displacements follow every
// insertion, removal and extension of a frame of the group.
//
// Indices: the free beams are a list, as the callers hand it over; the
// membership of a beam in it and the beam positions are looked up in maps
// built once an update, which give the same answers as walking the lists.
//
// Departures, each a fault mended:
//   - a frame whose span count differs from the alignment's is reported and
//     left as it is (not rewritten), where the check only asserted;
//   - a label-displacement index beyond the job's entries of the group is
//     left alone instead of asserting (a floor read from a file may carry
//     alignments the job has no entries for).
#pragma once

#include "aliviga.h"
#include "formalin.h"

// Largest change of direction between consecutive beams of an alignment,
// degrees (35 unless the floor program's variable parameters give another).
extern double angulo_max_alineacion;

void alvi_actualiza(lista_t *vigas, array_t *alineaciones, oav_aviso_t aviso, struct planta_uni_t *planta);
void alvi_prolonga(lista_t *vigas, lista_t *libres, array_t *alineaciones, oav_aviso_t aviso,
                   struct planta_uni_t *planta);
// CIERTO when nueva is to be numbered before existente.
BOOL alvi_va_antes(const aliviga_t *existente, const aliviga_t *nueva, struct planta_uni_t *planta);
BOOL alvi_angulo_dentro(double a, double b, double tol);
BOOL alvi_angulo_mejor(double a, double b, double c);   // c deviates less from a than b does
BOOL alvi_iguales(const aliviga_t *a, const aliviga_t *b);
// Writes the span names of every calculated frame into the frame file;
// the number of alignments.
int alvi_nombra_tramos_porticos(const array_t *alineaciones, uint16_t grupo, uint16_t total,
                                struct planta_uni_t *planta);
// First and last beam (1-based) of design span nt (1-based); FALSO when the
// alignment has no such span.
BOOL alvitram_tramo(int *primera, int *ultima, uint16_t nt, const aliviga_t *alvi);
// The first design span (1-based) holding the beam; 0 when the alignment
// has no spans or the beam is in none.
int alvitram_tramo_de_viga(const struct viga_t *viga, const aliviga_t *alvi, struct planta_uni_t *planta);
// First and last span of the first run of consecutive spans holding the
// beam (0 and 0 when none).
void alvitram_tramos_de_viga(int *primero, int *ultimo, const struct viga_t *viga, const aliviga_t *alvi,
                             struct planta_uni_t *planta);
