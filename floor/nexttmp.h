// nexttmp.h - the next-program record "\usr\VELK\next.tmp".
//
// When the floor program hands over to another program under the suite's
// launcher it leaves this record for the program that runs after it; every
// start deletes it.  The record is exactly 256 bytes, no line end:
//
//   @0   62 chars  program      } each left-aligned, blank padded
//   @62  40 chars  key          } ("%-62s%-40s%-154s")
//   @102 154 chars argument     }
//
// Departure from the original behaviour: a text longer than its field
// pushed the record past 256 bytes and shifted the fields after it; here
// each text is cut to its field, and the record is written under a
// temporary name and renamed, so a reader never sees half a record.
#pragma once

#include "plat_base.h"

#define NT_FICHERO "\\usr\\VELK\\next.tmp"
#define NT_BYTES 256

void nt_graba(const char *programa, const char *clave, const char *argumento);
// The record that brings back the suite's menu with argumento (the job).
void nt_graba_menu(const char *argumento);
// Deletes the record (a missing one is no error); 1.
int nt_borra(void);
