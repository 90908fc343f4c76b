// pret_ant.h - the prestressed options of the old options archive: jobs
// whose options predate the prestressed record in their own text file take
// it from the file "OPCION  " of the installation's archive ARCHIVO.DAT
// (velkb2c.h: 256-byte sectors, position (sector, offset 1..256), 16-bit
// values big-endian, names blank-padded).  With b the file's first sector:
//
//   sector   offset   size  content
//   b+1      199      2     tensile strength of the prestressing steel (kp/cm2)
//   b+1      201      2     its yield strength
//   b+1      203      2     its safety factor x 100
//   b+1      205      2     strength of the stirrup steel
//   b+1      207      2     its safety factor x 100
//   b+1      209      1     smallest stirrup diameter (mm)
//   b+1      210      1     largest stirrup spacing (cm)
//   b+32     256      1     number of families (0: no prestressed data)
//   b+31+n   1        6     name of family n (1-based)
//   b+31+n   7, 8, 9  1     web width, heel depth, downstand (units of 5 mm)
//   b+31+n   10       2     strength of the family's concrete
//   b+31+n   12       1     its safety factor x 100
//   b+31+n   20       1     number of types (room for 19)
//   b+31+n   181      2     spacing of the infill blocks (mm)
//   b+31+n   8t+14    4     name of type t (1-based)
//   b+31+n   8t+18    2     area of the prestressing steel (mm2)
//   b+31+n   8t+20    2     concrete strength at release
//   b+31+n   t+182    1     least number of infill blocks
//
// The stirrup steel, its smallest diameter and each family's concrete are
// the first of DatMater nearest to the stored design strength (or
// diameter).  The archive layer keeps one archive open at a time: an archive
// open before the read keeps its selected file, one opened for it is closed.
//
// The record's layout says 19 types; a stored count above that would put
// the fields of type 20 on over the spacing and minima and past the sector:
// such a family refuses the whole record (a report, FALSO, the job's record
// untouched), where a plain read would go on past the
// record's room.  A family count whose sectors the archive does not hold is
// refused the same way, where a plain read would end the program at the
// archive's end, and so is an archive that ends before the family count;
// an archive without the file "OPCION  ", or whose entry for it holds no
// sector (first sector 0), answers FALSO, where selecting or reading it
// would end the program.
#pragma once

#include "plat_base.h"

struct pretensadas_t;

// CIERTO when the record was filled from the archive (its families, types
// and names then belong to it); FALSO when there is no archive, it holds no
// family or its record is refused, the record then untouched.
BOOL pret_ant_lee(struct pretensadas_t *pretensadas);
