// fobra.h - the main job file: one binary data file (velkbin.h) holding the
// whole job record but its walls (MUROS.DAT) and the floor plans of its
// groups.
//
// obra_lee fills a record just built by obra_crea (its kind flags and nombre
// set; the flags come from the job kind, never from the file) from the file
// nombre names, whatever version 0 .. 60 wrote it; obra_graba always writes
// version 60.  The file open is held by this module for the whole operation,
// so reading and writing never nest: the walls file is read and written
// after the job file is closed.  The kind's last-job file (obrafich.h) is
// absent while the job file is open and names the job once it is closed.
//
// Layout (little-endian; under GRABARCONDEBUG a type letter before every
// value but strings; strings a u16 length and their characters; optional
// strings a presence byte first; bools one byte 0 or 1; 32-bit codes as
// u16; "(n)" the first version that holds an item):
//   header  debug byte, u16 version, "BRALDEN Espacial", titulo_1
//   B1..B3  titulo_2?, nombreCim?, f64 cotaCim
//   B4..B6  u16 concrete, cold-formed and rolled steel codes
//   B7      17 material slots: u16 indice, string nombre, u16 serie
//           (slots 2, 10, 11, 12 from 34; slot 4 from 50)
//   B8      wind record (fviento.h)      B9  seismic record
//   B10     2 + 2 f64 column coefficients  B11  u16 duct kind, 8 f64
//   B12,13  u16 calculada, u16 con_resultados
//   B14     u16 load plans, u16 setting-out plans (29)     structure jobs
//   B15     calcCim: 4 u32, u16                           calculada
//   B16     foundation label displacements (31)           structure jobs
//   B17     combination data                              structure jobs
//   B18     bar series (fseries.h)       B19  old anchor bolts (to 36)
//   B20,21  ordinary and foundation (34) beam series
//   B22     additional load cases        B23  reinforcement tables
//   B24..26 column options, panel options (60), beam options (fopcion.h)
//   B27     masonry-wall options (57)    B28  profile series (40; older:
//           the old profile tables)      B29  base-plate set-up (41)
//   B30     u16 groups; each: name?, u16 floors, 3 f64, calc (calculada),
//           seismic data, label displacements (29)
//   B31     u16 floors; each: name?, f64 height, two concrete slots (the
//           second from 50), 2 + 2 f64 coefficients, 2 f64 wind widths,
//           seismic data
//   B32     point set                    B33  u16 shear-wall types (fgeom.h)
//   B34     u16 columns (fpilar.h)
//   B35     u16 contours; each: name, bool closed, bool visible, i16 pen,
//           numGrupos + 1 bools, u16 vertices, that many u16 points
//   B36     u16 setting-out lines; each: name, bool visible (14),
//           numGrupos + 1 bools, u16 point
//   B37     u16 ducts; each: u16 point, 3 f64, u16 fixing, u16 gpi, gpf,
//           first floor, storeys; per storey u16 section kind (1 circle,
//           one f64; 2 rectangle, two f64) and two typed values (u16 kind,
//           then when not 0 the typed value record)
//   B38     walls of versions 39 to 42   B39  earth pressures (53)
//
// A file that breaks its own counts (groups against floors, points, ranges,
// types, kinds) is refused with the read error that names it, as a short
// file is.
#pragma once

#include "plat_base.h"
#include "obrafich.h"

struct obra_t;

// FALSO when the file does not exist: the title becomes the "no job" text
// (ENTORNO #905#) and the kind's last-job file is removed, nothing else
// changes.  After reading, what the file does not hold is rebuilt (levels,
// combination groups, hypotheses); results that no longer fit are dropped
// with a warning; old profile tables are converted, with their report shown
// through mostrar_fichero.
BOOL obra_lee(struct obra_t *obra, obra_mostrar_fichero_t mostrar_fichero);
// Forgets the stream of a read or write that the end hook stopped (the fuzz
// targets, fuzz/fz_gancho.h): the tracked-file table closes it.  A program
// ends there instead, and never calls it.
void obra_olvida_fichero(void);
// Writes the record (deleting its calculation files when it is not
// calculada), then its walls file, then brings the international settings'
// codes in line with the job's.
void obra_graba(struct obra_t *obra);
// Whether the steel of index acero may reinforce the concrete of index horm
// (both indices into DatMater); an incompatible pair, or one out of range,
// answers FALSO, the first after warning ENTPIL2 #1528#.
BOOL obra_acero_compatible(int horm, int acero);
