// avimod.h - the floor's alignments changed by hand: renumbering, joining
// two alignments into one and dividing one at a support, three options of
// the alignments row (avi.h).
//
// An alignment's position in the floor's array is its number and its frame
// number; entry k (from 0) of the group's label-displacement table belongs
// to alignment k + 1, and every change of positions is mirrored there.
// These edits cannot be undone: each one that changes the alignments
// empties the undo stack.  Joining and dividing free the calculated data of
// the alignments concerned.
//
// Module state: vdefNAli, the next number the renumbering gives (1 at
// start, kept between runs, the number dialog's default), the number
// dialog (loaded on first use and kept), the scissors picture of the
// divide option (s_manejador_icono, loaded at its start and freed at its
// end) and the support point where a division would cut
// (s_punto_division, set exactly while the scissors stand on it, with the
// pixel cursor).  The scissors are drawn in exclusive-or, like the
// highlights under them, so that the option's redraw after a full floor
// redraw (avi_redibuja_opcion) puts them back and a second toggle takes
// them away.  The selection and the capture are avi's.
//
// Departures, each a fault mended:
//   - the test whether two alignments meet made the trimmer references of
//     their two junction supports equal, also while it only lit the
//     alignment under the cursor: moving the mouse changed the floor, with
//     no undo step and no changed flag.  The test has no effect; the
//     references are made equal only when the two are joined;
//   - the second pick of a join set the changed flag before knowing whether
//     anything changed; it is set when the join is made;
//   - renumbering swapped label-table entries without keeping the group's
//     table aside first, as joining and dividing do; every option keeps it
//     aside before its first change.
#pragma once

#include <cstdint>

#include "plat_base.h"
#include "punto.h"

struct aliviga_t;
struct apoyo_t;
struct planta_uni_t;
struct viga_t;
struct array_t;

#define AVI_DIALOGO_NUMERO 245
#define AVI_ICONO_TIJERAS "\\usr\\velk\\bralden\\tijeras.mmn"
#define AVI_ANCHO_TIJERAS 22
#define AVI_ALTO_TIJERAS 43

extern int16_t vdefNAli;

int avi_opcion_numerar(char tecla, int opcion, struct planta_uni_t *planta);
int avi_opcion_unir(char tecla, int opcion, struct planta_uni_t *planta);
int avi_opcion_dividir(char tecla, int opcion, struct planta_uni_t *planta);
void avimod_reinicia(void);
// The scissors toggled at the division point (the pixel cursor set);
// nothing while none is shown.
void avi_conmuta_tijeras(void);
// The division point forgotten once the scissors are off the screen: the
// cross cursor again.
void avi_olvida_tijeras(void);
// The point the scissors stand on, NULL while they are not shown.
const punto_t *avi_punto_division(void);

// Dialog 245: the number to give next; non-zero when accepted (vdefNAli
// then holds it, within 1 .. the floor's alignments).  texto, when given,
// takes it formatted.
int16_t avi_pide_numero_alineacion(struct array_t *alivigas, char *texto);
// Dialog 245 loaded and prepared once (kept until avimod_reinicia).
typedef struct dialogo_t *qdlog;
qdlog avi_prepara_dialogo_numero(void);
// The alignment picked takes number vdefNAli; the one that had it takes
// the picked one's.  The number then advances.  FALSO when nothing was
// picked.
BOOL avi_asigna_numero(struct aliviga_t *avi, struct planta_uni_t *planta);

// Whether ali1 and ali2 meet at a free end (both first beams foundation
// beams or both not).  With the four outputs (all given or all NULL): the
// alignment first in the merged order and whether it runs forward, then
// the second.  No effect on the floor.
BOOL avi_se_pueden_unir(struct aliviga_t **aliO, struct aliviga_t **aliE, BOOL *o, BOOL *e, struct aliviga_t *ali1,
                        struct aliviga_t *ali2, struct planta_uni_t *planta);
// ali2 joined into ali1 (the two junction supports given one trimmer
// reference); ali2 freed, its number left to the caller.  1 joined, 0 when
// they do not meet.
int avi_unir(struct aliviga_t *ali1, struct aliviga_t *ali2, struct planta_uni_t *planta);
// The support where the alignment of vi would be divided near punto: an
// end support of vi that is not a free end of the alignment.
BOOL avi_apoyo_division(struct apoyo_t **ap, struct apoyo_t **apO, struct viga_t **viO, const punto_t *punto,
                        struct viga_t *vi, struct planta_uni_t *planta);
// The new alignment with the beams past the division support, or NULL.
struct aliviga_t *avi_dividir(const punto_t *punto, struct viga_t *vi, struct planta_uni_t *planta);
