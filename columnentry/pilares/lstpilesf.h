// lstpilesf.h - the two forces chapters of the column listing: the forces
// of every hypothesis at the bottom and the top of every span of every
// column and of every floor of every shear wall (chapter 1122), and the
// forces of every hypothesis at the start of every founded column (chapter
// 1123).  Both are listed from the job's result files (esfpil.h: EHP for
// the columns, EPG for the walls) by the column listing (lstpil.h).
//
// Values per hypothesis come from the solver's stored six, in the display
// order N = stored 0, Mx = 4, My = 5, Qx = -2, Qy = 1, T = 3; a static
// hypothesis is its solver hypothesis times its coefficient, a dynamic one
// gives one line per vibration mode ("<name> modo m"), its values the
// mode's times the participation of the hypothesis' direction and the
// mode's coefficient; a mode whose factor is 0 shows dashes.  Forces are
// converted to the user's units of kind 6, moments of kind 7.
//
// The founded columns are those on group 0 or marked founded ('C'), the
// same the foundation export hands over (expacim.h); a column started on a
// beam has no row.  Nothing here changes the job; the files are opened and
// closed by each chapter.
#pragma once

#include <cstdint>

#include "obra.h"
#include "velklist.h"

// ---- the chapters (the job calculated, with columns or shear walls)
void lstarm_esfuerzos_hipotesis(listado_t *listado, obra_t *obra);
void lstarm_esfuerzos_arranques(listado_t *listado, obra_t *obra);   // nothing without columns

// ---- their lines
// The lines of every real hypothesis (of every mode of a dynamic one) of
// one span or wall floor at table row *fila from cell line *linea on;
// nombres the display names of the real hypotheses, valoresInf and
// valoresSup the stored six of every solver hypothesis at the bottom and
// the top.  *linea counts the lines written; *fila advances by one.
void lstarm_lineas_hipotesis(obra_t *obra, char *const *nombres, const double *valoresInf, const double *valoresSup,
                             listado_t *listado, uint16_t *fila, uint16_t *linea);
// One line: the label in column 3, the bottom N, Mx, My, Qx, Qy, T (display
// order, internal units) in 4-9 and the top ones in 10-15; without values
// every cell "------".
void lstarm_linea_esfuerzos(const double *inf, const double *sup, const char *texto, listado_t *listado,
                            uint16_t fila, uint16_t linea, BOOL con_valores);
// One line of a start: the label in column 1, the six values in 2-7 (or
// "-----"), and the column's reference in column 0 while *con_ref holds;
// the first line with values clears it.
void lstarm_linea_arranque(BOOL con_valores, const double *valores, BOOL *con_ref, const char *const *ref,
                           const char *texto, listado_t *listado, uint16_t fila, uint16_t linea);
