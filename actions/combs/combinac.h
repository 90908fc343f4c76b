// combinac.h - the program's one combination module: the combination group
// file of the job's hypothesis set (mcabase.h) opened read-only, for every
// active use the groups that serve it under the job's codes and the group
// chosen, and the simple combinations of that group with the coefficient of
// every hypothesis (combusos.h expands the compound ones).
//
// Use u is governed by the rolled-steel code when 7, by the cold-formed
// steel code when 8, by the concrete code otherwise.  A set whose file does
// not exist has no groups: that is no error; the without-groups callback
// tells the caller.
//
// Groups, hypotheses and simple combinations are numbered from 1 at this
// interface (0 standing for no group); compound combinations and
// hypotheses of the compound reads from 0.
#pragma once

#include <cstdint>

#include "mcabase.h"
#include "plat_base.h"

typedef void (*cmb_aviso_t)(void);
// Closes the open module and opens a new one for the 16 use flags and the
// three 0-based code indices.
void cmb_Abre(cmb_aviso_t con_grupos, cmb_aviso_t sin_grupos, const signed char usos[MCA_TAMTIPOSUSO],
              int32_t normaHorm, int32_t normaAcLam, int32_t normaAcCon);
// Loads the file of the set nhpstipo (5 counts, or NULL: the same set
// again) and gives each use its chosen group (grupos, 16 entries 1-based,
// or NULL).  Answers the simple combinations over all uses.
int32_t cmb_Lee(const int16_t *nhpstipo, const uint16_t *grupos);
void cmb_Cierra(void);
BOOL cmb_Abierto(void);
int32_t cmb_GetNGrupos(int uso);   // 0 for an inactive use or no module
int cmb_GetNombreGrupo(int uso, int32_t grupo, int32_t longitud, char *buffer);
int32_t cmb_GetGrupo(int uso);     // 1-based, 0 when none chosen
int32_t cmb_GetNCombs(int uso);
int32_t cmb_GetNCombsTotal(void);
int cmb_GetCoef(int uso, int32_t hipotesis, int32_t combinacion, double *valor);
int32_t cmb_GetNCombsCom(int uso);
BOOL cmb_HayCombsCom(int uso);
void cmb_GetNombreComb(int uso, int32_t combCom, int32_t longitud, char *buffer);
double cmb_GetCoefCom1(int uso, int32_t combCom, int32_t hipotesis);
double cmb_GetCoefCom2(int uso, int32_t combCom, int32_t hipotesis);
int32_t cmb_GetNHps(void);
int32_t cmb_GetNHpsDeTipo(int32_t tipo);

// Runs the group editor (mcbeditor.h) on the module's codes and set with
// the 11 flags: whether the concrete, the cold-formed and the rolled-steel
// codes are shown, whether uses 1 to 6, use 7 and use 8 are edited; each
// counts as set only when it is 1, all of them when TODASCOMB is set.  The
// module has no file while the editor runs and reads the set's file again
// afterwards, each use keeping its choice in range.  Nonzero when the user
// accepted.
int16_t cmb_EditaGrupos(const int16_t flags[11]);
