// indplan.h - an index of one floor for the passes that question every
// column and beam of it: the beams and the pieces at each column, the beams
// of the floor's list, and the columns by their boxes.
//
// Opened around a pass that does not change the floor's beams, supports or
// columns (ipl_abre ... ipl_cierra; the brackets nest on one floor), it lets
// ap_vigas_del_apoyo, bp_vigas_apoyadas, pl_trozos_en_pilar and
// cv_viga_cruza_otro_pilar answer the same as their walks of the lists, in
// the same order, without walking them.  Outside a bracket, or for another
// list than the floor's, they walk the lists as always.
#pragma once

#include <vector>

#include "listas.h"

struct bigpilar_t;
struct planta_uni_t;
struct trozo_viga_t;
struct viga_t;

void ipl_abre(const struct planta_uni_t *pl);
void ipl_cierra(void);

// The beams of `vigas` with an end support at the column record `pilar`, in
// list order; NULL when `vigas` is not the indexed floor's beam list.
const std::vector<struct viga_t *> *ipl_vigas_en_pilar(const void *pilar, const lista_t *vigas);
// 1 when vi is in `vigas`, 0 when not, -1 when `vigas` is not indexed.
int ipl_viga_en_lista(const struct viga_t *vi, const lista_t *vigas);
// The floor's pieces with a support at bp, beams and pieces in order; NULL
// when pl is not the indexed floor.
const std::vector<struct trozo_viga_t *> *ipl_trozos_en_pilar(const struct bigpilar_t *bp,
                                                              const struct planta_uni_t *pl);
// The columns of `pilares` whose boxes may meet the box (x0, y0)-(x1, y1), in
// list order (a superset of those that do); FALSO when `pilares` is not the
// indexed floor's column list.
BOOL ipl_pilares_cerca(const lista_t *pilares, double x0, double y0, double x1, double y1,
                       std::vector<struct bigpilar_t *> &cerca);
