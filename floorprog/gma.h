// gma.h - the automatic wall generation ("/GENMUROS"): the perimeter beams
// of group 1 become basement walls from the foundation to group 1, the
// other beams are entered again as beams on a new group-1 floor, and the
// slab data of the old panels pass to the new ones; the copies it keeps of
// the job, and putting them back ("/STS").
//
// The beams of the old group-1 floor are walked in list order:
//   - a candidate (types 0, 1, 4, 5, 7, 8, 26, 27, 29, 30, 34) becomes a
//     wall when it is a border beam (a piece with a side without panel;
//     every candidate under GEN_MUROS_INTERIORES) and its clear span, from
//     support face to support face, exceeds its width by 5 cm at least;
//   - a wall takes the width of the web (the flanges of types 1, 4, 5 left
//     out), runs between the beam's ends adjusted at its columns, and takes
//     in the next beam of the list when that one shares a support, has the
//     same section and lies on the same line (one beam at most);
//   - every other beam, and every beam of type 6, is entered again.
// The old floor keeps its beams, panels and supports until the walk ends;
// its columns go over to the new floor, which takes copies of its loads.
//
// Before the generation changes a job it copies, with the extension STS:
//   the main job file      -> <job>.STS in the job's temporary folder
//   GRnnn.PLN (0..numGrupos) -> GRnnn.STS beside it (data folder)
//   MUROS.DAT, when there  -> MUROS.STS beside it (never read back)
// "/STS" puts the job file and the group copies back (each copy deleted
// once restored), groups from 0 up to the first without a copy, and
// deletes MUROS.DAT: the job had no walls before the generation.
//
// Floors above group 1 that the job lets go are marked for deletion and
// handed to the column entry's floor deletion.
//
// Departures:
//   - the seismic action (removed, or its modes set to 3) and the floor-1
//     wind values that go with deleting floors are left to the floor
//     deletion, which is not in the suite yet (it answers that it is not
//     available, and the job keeps its floors);
//   - a column line that starts in group 1 is not extended down to the
//     foundation where two beams meet it at no corner: the column entry's
//     group-range change is not in the suite; the point goes on to the
//     outline crossing.
//   - the refusal of a job that has walls, a message for the user, is an
//     information box (the message log in a test run), not the internal
//     warning, which without the dialog engine ends a test run.
// Departures, each a fault mended:
//   - the copies were put back one by one, a missing group file asserted
//     halfway, so that a job could be left half restored; here every file
//     and copy the restore needs is checked first, nothing is overwritten
//     when one is missing, and each file is replaced crash-safely (a
//     temporary file renamed over it);
//   - the save asserted each group file as it copied it; here every group
//     file is checked first and the save is refused, nothing copied, when
//     one is missing.
//   - every wall entered left its undo step on the stack, and undoing one
//     put groups 0 and 1 back half generated: without the beams entered
//     after it, the slab data of the panels and the drop panels; here the
//     generation records nothing on the undo stack and leaves it empty.
#pragma once

#include "plat_base.h"

struct obra_t;

#define GMA_EXTENSION ".STS"

// Copies the job's files; FALSO (said) when one is missing or a copy
// failed, and the generation must not go on.
BOOL gma_guarda_sts(struct obra_t *obra);
// "/STS" on the job at path nombre_obra (opciones.h declares it).
void gma_recupera_sts(const char *nombre_obra);

/* ---------------------------------------------------------------- the generation */
// (gma_genera_muros: opciones.h)

struct apoyo_t;
struct lista_t;
struct planta_uni_t;
struct viga_t;
struct punto_t;

// Clears the column lines' horizontal loads and deletes the floors above
// group 1 the job lets go; CIERTO when floors were deleted.
BOOL gma_simplifica_obra(struct obra_t *obra);
// Where the beam axis leaves support ap toward otroPunto (new point): the
// column's outline, the face of a beam passing through the support, else
// the support point.
struct punto_t *gma_punto_cara_apoyo(struct apoyo_t *ap, const struct punto_t *otroPunto, struct viga_t *vi,
                                     struct obra_t *obra);
// The distance between the two points where the axis leaves its supports.
double gma_longitud_libre(struct viga_t *vi, struct obra_t *obra);
// A wall's end points from a beam: its ends, at columns moved onto the
// corner of the first two beams of vigas there (column lines starting in
// group 1) or to the middle of the axis' crossing of the outline.
void gma_puntos_muro(struct viga_t *vi, const struct lista_t *vigas, struct punto_t *org, struct punto_t *ext);
// A column line at support ap starting on the foundation below group 2
// becomes carried by the wall.
void gma_pilar_apeado(struct apoyo_t *ap);
