// combinac.h - the program's one combination module: the combination group
// file of the job's hypothesis set opened read-only, and for every active
// use the groups that serve it under the job's codes and the group chosen.
//
// A hypothesis set is the number of hypotheses of each of 8 types (types
// 0..4 the natures 1..5, 5..7 always 0); its file is
// \USR\VELK\BRALDEN\COMBS\<one character a count>.CMB ('0'..'9', then 'A'
// for 10 and on).  File (little-endian):
//   0  int16 numVersion (1)   2  int16 numNormas   4  int16 numGrupos
//   6  numGrupos group records of 42 + 2 numNormas bytes:
//        0 name[40] (blank padded, NUL ended)  40 int16 numCombs
//        42 numNormas uint16 use masks, one a code index
//   then the combinations, 30 + 4 nHip bytes each.
// Use u is governed by the rolled-steel code when 7, by the cold-formed
// steel code when 8, by the concrete code otherwise; bit u of the mask of
// code index i says the group serves use u under that code.  A set whose
// file does not exist has no groups: that is no error.
//
// Groups are numbered from 1 at this interface, 0 standing for none.
#pragma once

#include <cstdint>

#include "plat_base.h"

#define MCA_TAMTIPOSHP 8
#define MCA_NTIPOSHP 5
#define MCA_TAMTIPOSUSO 16
#define NUMMAXNORMAS_HORM 7
#define NUMMAXNORMAS_ACEROLAM 6
#define NUMMAXNORMAS_ACEROCONF 4

// The file of a key, on the current drive.
void mca_NombreFichero(const signed char clave[MCA_TAMTIPOSHP], char *ruta, size_t longitud);

typedef void (*cmb_aviso_t)(void);
// Closes the open module and opens a new one for the 16 use flags and the
// three 0-based code indices.
void cmb_Abre(cmb_aviso_t con_grupos, cmb_aviso_t sin_grupos, const signed char usos[MCA_TAMTIPOSUSO],
              int32_t normaHorm, int32_t normaAcLam, int32_t normaAcCon);
// Loads the file of the set nhpstipo (5 counts, or NULL: the same set
// again) and gives each use its chosen group (grupos, 16 entries 1-based,
// or NULL).  Answers the number of groups over all uses.
int32_t cmb_Lee(const int16_t *nhpstipo, const uint16_t *grupos);
void cmb_Cierra(void);
BOOL cmb_Abierto(void);
int32_t cmb_GetNGrupos(int uso);   // 0 for an inactive use or no module
int32_t cmb_GetGrupo(int uso);     // 1-based, 0 when none chosen
