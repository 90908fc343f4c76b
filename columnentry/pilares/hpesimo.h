// hpesimo.h - the force triples (N, Mx, My) that govern the design of one
// column span, as one list whatever the piece: the vertices of the span's
// worst-case set for a concrete piece, the entries of the span's combined
// forces of the piece's steel family for a steel piece; and the cell
// callbacks of the dialog list that shows them with the triple under check
// highlighted.
//
// Entry i of a worst-case set is its vertex i, each value times the
// vertex's weight (the moments are magnitudes); entry i of a combined-force
// list is its comb[i] in the stored order (N at 0, Mx at 4, My at 5), the
// moments with their sign.  A concrete piece (rectangle, circle) goes with
// a worst-case set and no combined-force list; a steel piece with exactly
// one list: the cold-formed one for a cold-formed member, the rolled one
// for a rolled or built-up member.  The member's steel family is the steel
// member module's (not in the suite yet), reached through
// hpesimo_registra_familia; without it, or for a family outside the three,
// a member is taken as rolled.
//
// Module state (one list shown at a time; not reentrant): the set or the
// combined-force list shown, the list item showing them, the reference
// triple, and the value last handed to the list engine.  The lists are the
// caller's and must outlive their showing (hpesimo_quita_lista ends it).
//
// Mended on purpose: an entry asked beyond the list shown (a row of a list
// that changed under a scroll) was read past the list's end; here the
// index is checked against the list shown and such a row reads as zeros.
// The marked row was filled on the dialog's context, under the list's own
// cell window, so no mark was ever seen; here it is filled on the cells'
// context.  The other rows were filled with the dialog's ground colour,
// black in the column dialogs, under black figures, so that only the
// marked rows could be read; here they keep the list's own cell ground.
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "listaitm.h"
#include "obra.h"
#include "obtramo2.h"
#include "pilares.h"
#include "piezas.h"

// The steel family of a member (DATMATER_LAMINADO, _ARMADO, _CONFORMADO).
typedef int (*hpesimo_familia_t)(const miembro_metalico_t *miembro);
void hpesimo_registra_familia(hpesimo_familia_t familia);   // NULL: none

// The steel family a steel piece's member is taken for (rolled without the
// slot or for a family outside the three).
int hpesimo_familia_pieza(const planta_pilar_t *planta);
// The list of the span's piece: concrete: the set, no combinations, its
// vertex count; steel: no set, the list of the member's family, its count.
// A list the piece cannot go with is reported and not selected.
void hpesimo_selecciona(const obra_t *obra, const planta_pilar_t *planta, const pesimos_t *pespil,
                        const combs_pilar_t *combsAceroConfPil, const combs_pilar_t *combsAceroLamPil,
                        const pesimos_t **pesimos_sel, const combs_pilar_t **lista_combs_sel, uint16_t *numero);
// The triple of entry i of exactly one of the two lists (a set's values
// times the weight); outputs optional.  FALSO, zeros, for an entry beyond
// the list or not exactly one list.
BOOL hpesimo_esfuerzos(uint16_t i, double *N, double *Mx, double *My, const combs_pilar_t *lista_combs,
                       const pesimos_t *pespil);
// The triple of entry comb of the piece's list, a set's vertex as stored
// (without the weight).
BOOL hpesimo_esfuerzos_comb(const obra_t *obra, const planta_pilar_t *planta, const pesimos_t *pespil,
                            const combs_pilar_t *combsAceroConfPil, const combs_pilar_t *combsAceroLamPil,
                            uint16_t comb, double *N, double *Mx, double *My);
uint16_t hpesimo_num_combs(const obra_t *obra, const planta_pilar_t *planta, const pesimos_t *pespil,
                           const combs_pilar_t *combsAceroConfPil, const combs_pilar_t *combsAceroLamPil);
// 1 when an entry equals the reference triple in its three values (within
// 0.00005), else 0.
int hpesimo_es_pesimo(const obra_t *obra, const planta_pilar_t *planta, const pesimos_t *pespil,
                      const combs_pilar_t *combsAceroConfPil, const combs_pilar_t *combsAceroLamPil);

// ---- the list being shown
// Makes the piece's list (hpesimo_selecciona) the one shown in list item
// lista of dlg: its lines, the datum and draw callbacks of the three columns,
// headings ENTPIL2 166, 167, 168 each with its unit as "%s(%s)"; redrawn when
// visible.
void hpesimo_llena_lista(qdlog dlg, qitem lista, const obra_t *obra, const planta_pilar_t *planta,
                         const pesimos_t *pespil, const combs_pilar_t *combsAceroConfPil,
                         const combs_pilar_t *combsAceroLamPil);
void hpesimo_pon_lista(qitem lista, const pesimos_t *pespil, const combs_pilar_t *lista_combs);
void hpesimo_quita_lista(void);
void hpesimo_marca_combinacion(double N, double Mx, double My);
// Cell datum: column 0 N, 1 Mx, 2 My of entry fila in the user's units; the
// address of the module's value, valid until the next call.
void *hpesimo_dato_celda(int16_t item, int16_t fila, int16_t columna);
// Cell drawing of the three columns: the reference triple's row in colour 12.
void hpesimo_dibuja_celda(qlista lista, int16_t x, int16_t y, int16_t fila, int16_t columna, int16_t visible,
                          BOOL actual, const rect16_t *rect);
