// sd_a_q8w.h - a job of the older format brought over into a new job record.
//
// An old job is its record in an archive area ARCHIVO.DAT (velkb2c.h: a
// sub-file named by the first 8 characters of the job's name, in 256-byte
// sectors, numbers high byte first) and three optional binary files in
// \usr\VELK\BRALDEN\ (numbers low byte first): NAME.GEN (design code and
// material names), NAME.CEM (buckling coefficients of every column at every
// floor) and NAME.CON (contours and setting-out lines).  The record holds,
// from the sub-file's first sector S0:
//   S0+1  general data: titles, counts of floors, groups and columns, depth
//         of the foundation, sectors G and P of the group and floor tables
//   S0+2  wind code and values, the user combination assignment, seismic
//   S0+7  combination choices (and the seismic coefficients of its kind)
//   S0+8+c  column c: reference, point, eccentricities, angle, groups,
//         fixing kind, and two section values for every floor of the job
//   S0+8+numPilares  buckling coefficients of every floor
//   S0+G..G+3 seven groups a sector (36 bytes each); S0+G+4 their loads
//   S0+P, P+1 one block of 512 bytes with the floors' names and heights;
//   S0+P+2 the floors' wind values
//
// sdq_importa_obra_antigua fills the job record just made (with structure,
// `nombre` the old job's name); the caller gives it its new name and copies
// the floor-group files.  FALSO, after the message, when the job cannot be
// brought over; the record is then left to the caller to free.
//
// Every count is checked against what holds it before anything is read: a
// sector beyond the area's file, more groups than their four sectors hold
// (28), more floors than the 512-byte block holds (29), a directory that
// runs past the file, a user combination entry that is no combination type
// (-2..4), a group of no floors, groups whose floors do not add up ("#769#"), a column that would
// end at group 0, does not start and end at groups of one floor (as the
// job's columns must) or shares a point with an earlier one ("#1650#")
// refuse the job.  A .CEM or .CON file whose counts or point numbers exceed the
// file is passed over with a warning; a one-vertex polyline is skipped with
// a warning; a job of more than 28 groups has its later groups visible for
// every contour and line (the file keeps 28 flags).
//
// Mended: a missing archive or sub-file, floors that do not add up and two
// columns on one point ended the whole program (the archive reader's stop,
// exit codes 4 and 2); each refuses the import with its message, so the
// mode goes on without the job.
//
// The .GEN file's concrete is looked for in the databases of codes 1 to 5;
// the first code that has it becomes the job's concrete code, and the
// steels and floor concretes the file names (when that code has them) go
// into their uses; the profile steel is looked up in the cold-formed and
// rolled steels of the code's default steel codes.  Mended: a file that
// ends before its concrete or profile-steel record (an internal error of
// the old program) gives "#771#" and the job keeps its defaults.
//
// A section value of 200 or more is an old steel profile: its member comes
// from the steel library's old profile tables (pzmet_de_perfil_antiguo,
// piezas.h; a profile they do not hold refuses the job with "#9600#"), the
// tables are converted into the job's series once the columns are made, and
// a steel start gets the base-plate data of its piece (datancl_crea_por_defecto).
// Where the steel library is not there, its answer is "not available" and
// the job is not brought over.
#pragma once

#include "plat_base.h"

struct obra_t;

// The folder of the old jobs' own files.
#define SDQ_CARPETA "\\usr\\VELK\\BRALDEN\\"

BOOL sdq_importa_obra_antigua(struct obra_t *obra, BOOL con_grupos_cce, const char *archivo);

// Puts the import in the job's table of services and the old-job choices
// in the mode's.
void sdq_registra_servicios(void);
