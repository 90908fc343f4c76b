// procgr.h - edits that change a range of floor groups at once, and the undo
// provider of the floor program.
//
// A wall exists in every group of its range, so entering, changing or
// deleting it walks the groups one after another (only one group is current
// at a time).  Before a group is first changed its floor is copied; a
// failed edit puts every group back from the copies, a successful one hands
// them to the undo stack as the wall undo record.
//
//   proc_grupos_t (one running edit at most, s_proc_grupos)
//     grupo_base ---> copy of the starting group's floor (owned)
//     copias -------> pointer array of floor copies (owned), one for every
//                     other group of the range, in the order first changed
//     grini..grfin    range (widened by procgr_amplia, then ampliado)
//     grini_base..grfin_base   range given at the start
//
// When an edit ends the number of copies equals grfin - grini.
//
// The undo provider that keeps these records on the stack is unrece.h.
//
// Departures, each a fault mended:
//   - an edit ended with success whose copies do not cover the range, or
//     one of whose groups cannot be saved, is only asserted and kept, so
//     that some groups hold half an edit; here every group is restored from
//     the copies and no record is handed out (the caller's failure);
//   - a start with the floor outside the range is asserted and started all
//     the same; here it is asserted and nothing starts.
#pragma once

#include <cstdint>

#include "array.h"
#include "plat_base.h"

struct planta_uni_t;

typedef struct proc_grupos_t {
    struct planta_uni_t *grupo_base;
    uint16_t grini;
    uint16_t grfin;
    array_t *copias;
    int16_t ampliado;
    uint16_t grini_base;
    uint16_t grfin_base;
} proc_grupos_t;

/* ---------------------------------------------------------------- group ranges */

void procgr_inicia(struct planta_uni_t *planta, uint16_t grini, uint16_t grfin);
void procgr_amplia(uint16_t grini, uint16_t grfin);
// Before a group other than the starting one is changed.
void procgr_anota_planta(struct planta_uni_t *planta);
struct planta_uni_t *procgr_cambia_grupo(uint16_t grupo, struct planta_uni_t *planta);
// Ends the running edit; the floor of the starting group.  On failure
// every group is restored and *registro (when given) is NULL; so too when
// the copies do not cover the range (an assertion) or a group cannot be
// saved, so that no group keeps half an edit: a NULL record is a failed
// edit.
struct planta_uni_t *procgr_fin(BOOL exito, struct planta_uni_t *planta, int16_t modo,
                                proc_grupos_t **registro);
struct planta_uni_t *procgr_restaura(proc_grupos_t *registro, int16_t modo);
proc_grupos_t *procgr_copia(const proc_grupos_t *registro);
struct planta_uni_t *procgr_copia_planta(struct planta_uni_t *planta);
void procgr_libera(proc_grupos_t *registro);
proc_grupos_t *procgr_crea_de_rango(struct planta_uni_t *planta, uint16_t grini, uint16_t grfin);
// Adds copies of the current floors of the groups grini..grfin the record
// lacks, and widens its range to them.
void procgr_completa_rango(proc_grupos_t *registro, uint16_t grini, uint16_t grfin);
void procgr_pon_pasando_test(BOOL valor);
// While set, an edit takes no copies: a failed one leaves the groups as it
// left them and hands the restore to the caller (the wall generation, which
// keeps one checkpoint for many walls); a successful one hands a record
// without floors.  Only with the undo stack switched off.
void procgr_pon_sin_copias(BOOL valor);
BOOL procgr_sin_copias(void);
BOOL procgr_pasando_test(void);
const proc_grupos_t *procgr_en_curso(void);   // NULL when no edit runs
void procgr_aviso_muros(void);

void procgr_reinicia(void);   // tests: drops a running edit and the switches
