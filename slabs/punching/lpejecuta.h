// lpejecuta.h - the punching step's run, the work the step frame calls.
//
//     quellin [job] [/S]        DRUMEL after VESTRIN; FOSKEL after a re-reinforcement
//
//   1. the job (the first argument, else the last structure job), the
//      slab text group, the output level (/S, SALIDA); under INFOPUNZ the
//      report infopunz.lst and under VELKTEST the .CON listing, both in the
//      job's debug folder (\cad\debug\<job>)
//   2. ARMMALL.TMP's head: the design code (that of the settings), the
//      materials and slab options of the code, the tables, rearmar
//   3. the job's slab files: the slab header (LS.ali, LS.idx), LS.pnz,
//      LS.env and LS.cua; the calculated slabs of LS.pnz's head must be
//      those of the slab header, and its code that of the settings
//   4. the punching file through the output set: under rearmar 1 a copy
//      of the job's file rewritten in place (a new one, said on the
//      report, when there is none), under 0 a new one for LS.pnz's slabs
//   5. LS.pnz record by record, the mesh list and each mesh's MA file
//      read alongside; every reinforced flat or drop-panel slab's
//      contours through the surface loop (lpcalc.h), its slab started in
//      the punching file (under 'R' emptied first) and every surface
//      checked and reinforced from the slab results (lparma.h): its nodes
//      from LS.pnz's range and the mesh's alignments in LS.ali, the
//      grid of LS.pnz's cells, LS.env's shears and LS.cua's areas, the
//      concrete and the steels of the mesh record, d = h - the tension
//      face's cover - the mean of its two base bars; every waffle slab's
//      ribs checked along its alignments (lpreticular.h) from LS.ley's
//      shear laws and MA<nnn>.AG's alignment lists, its stirrups written
//      as the slab's items (under 'R' emptied first); without those two
//      files the slab keeps what the file holds, and the report says so
//   6. "FIN", the last slab the header's count, a closing line with the
//      count of lines of index 255 (left for the run record), the set
//      committed
//
// A slab the run does not reach (not reinforced, not of calculation)
// keeps under rearmar 1 what the file held for it.  A support face or a
// stretch that no reinforcement can save is written with index 255 and
// said on the report and in the error list ("Error: malla m, losa l,
// superficie s: ..."), and the run still ends with 0, so that the later
// steps run and the floor program shows the line.
//
// Exit codes: 0 done; 4 on every refusal (named: the file, the mesh, the
// slab and the position or line), on cancel (no message) and on a failed
// commit.  A run that stops leaves the job's punching file as it was: the
// new one is written under the output set's temporary name and takes the
// file's name only at the end.
//
// Departures, each a fault mended:
//   - every broken expectation of the input (rearmar, the mesh flag, a slab
//     kind, a mesh half foundation, the MA file's slab count, a band
//     distance of 0 cm, a slab number that skips one, the design code of
//     LS.pnz) was an assertion that read on: each is a refusal;
//   - the punching file was opened (and under 'E' emptied) before anything
//     was checked, so a run that stopped left an empty file: the output
//     set keeps the old one until the run ends well;
//   - under rearmar 1 a missing punching file stopped the run: a new one is
//     started and the report says so;
//   - the report and the listing went to the working folder and to
//     \USR\VELK\TEMPORAL: both go to the job's debug folder.
//   - a stretch no reinforcement can save was not said: each is, with
//     its mesh, slab, surface and plan point, and counted at the end.
//   - under rearmar 1 a waffle slab was emptied before anything was
//     known of its ribs: it is emptied only once its laws are read, and
//     keeps its items when the laws are not there;
//   - the surfaces (the lines of bars) lay 0.5 and 0.75 times h - 2.5 cm
//     apart, which passes EHE-08 46.5's 0.5 d and 0.75 d by as much as
//     the cover and half a bar beyond 2.5 cm (0.13 m where 0.75 d is 0.124
//     at 20 cm): they are worked from the effective depth d, in whole
//     centimetres, the options' factors capped at the code's limits (EHE-08
//     0.5 d and 0.75 d; ACI 318-19 8.7.6.3, stirrups, d/2 and d/2; code 3
//     as its options say, its table giving none);
//   - only the sides of the box of a slab's nodes were free edges, so a
//     column on an edge of an L-shaped slab's re-entrant part, or on a
//     slab turned in plan, was checked as an interior one (a longer
//     perimeter, beta 1.15, no face check): the check is handed the slab's
//     outline as read (its counter-clockwise contours, the faces of the
//     columns written into them no free edge).
#pragma once

struct paso_t;

int lp_ejecuta(struct paso_t *paso);
