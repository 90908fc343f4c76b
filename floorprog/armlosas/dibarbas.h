// dibarbas.h - the base reinforcement table of a floor drawing: the base
// reinforcement the slab reinforcement program wrote for every slab of
// every mesh, the panels that share one grouped by panel class, and the
// text lines of the table the plan sheet writes among its notes.
//
// Classes (dab_clase_panyo): 0 slab on ground, 1 solid slab, 2 waffle, 3
// drop panel.  A group holds one value (cada[4], fi[4] in the layer order
// top H, top V, bottom H, bottom V; layers not shown 0) and its panels;
// two groups of a class never hold the same value.  The groups live while
// one table is built.
//
// dabTodosPanyosMismaArmBase[4], one flag a class: -1 before the first
// table, then 0, or 1 when the class had no group or one group held every
// panel of its kind; the plan drawing then leaves out the per-panel labels
// the table already gives (dab_todos_iguales).
//
// Lines: an empty line before the first class; the class heading; for each
// group "  <panels>: " with the panel numbers as runs ("1..3, 5, 7..8",
// lines kept under 50 characters, continued with six blanks) unless the
// group holds every panel of the kind; then the bar lines (four blanks
// first; a face whose two directions are equal and shown written once).
//
// Catalog texts: headings 654, 334, 335, 336, "panels" 340, directions 341
// (H) and 342 (V), faces 345 (top) and 346 (bottom).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plat_base.h"

struct planta_uni_t;
typedef struct panyo_t panyo_t;

// Appends the table to lineas (numlineas lines); lineas NULL does nothing.
// The flags say which layers the drawing shows.
void dab_tabla_armado_base(struct planta_uni_t *planta, BOOL inferiorH, BOOL superiorH, BOOL inferiorV,
                           BOOL superiorV, char ***lineas, int32_t *numlineas);
// Whether every panel of pa's class shares one base reinforcement (the
// flags of the last table; asserted computed).
BOOL dab_todos_iguales(const panyo_t *pa);
int dab_clase_panyo(const panyo_t *pa);   // 0 to 3, -1 another kind
void dab_reinicia(void);                  // flags back to "not computed"
// The runs of increasing numbers, each a label through texto (its first
// number, ".." and its last when longer than one), as the lines under 50
// characters the table writes: the first starts with cabeza, the others
// with six blanks.
std::vector<std::string> dab_lineas_numeros(const std::vector<uint16_t> &numeros, const std::string &cabeza,
                                            std::string (*texto)(uint16_t numero, const void *datos),
                                            const void *datos);
// Registers the table with the plan sheets and the "same base
// reinforcement" answer with the panel labels.
void dab_registra(void);
