// refbroch.h - trimmer references: the short texts (B0, B1, ...) printed
// beside the supports where one beam ends on another, handed out from the
// running base vdefRefBase, and the advance of a label of fixed width that
// other labelling code shares.
//
// A label of width ncars is handled padded with spaces to ncars characters
// and stored back without leading or trailing spaces.  Its advance never
// makes it longer than its width (or than the text itself when that is
// longer): the caller's buffer holds ncars + 1 bytes, and a floor's base of
// references is 4 bytes.
//
// Departure: the growth of a letter run ("Z" to "AA") and the widening of a
// run of digits are refused, leaving the label as it was and answering 0,
// whenever the result would not fit in the width; the advance described for
// letters leaves that unchecked and would write past the caller's buffer.
//
// A run of digits that grows by one digit between two other characters (as
// in B9X) moves the characters after it one place right, when the width
// has a space left at its end.
//
// Departure: beam entry hands references out from the running base and
// beam moves from the floor's refBaseBrochal; after a floor is read the two
// are equal, so each handed out the same next reference.  Both now start
// from the later of the two (rb_base_planta), each advancing its own as
// before, so that one session never gives one reference twice; undo puts
// a floor's own base back, never the running one.
#pragma once

#include "array.h"
#include "listas.h"
#include "plat_base.h"
#include "punto.h"

struct apoyo_t;
struct planta_uni_t;

// 1 when nombre was advanced in place, 0 when it had no room (unchanged).
int rb_incrementa_referencia(char *nombre, int ncars);
// The advance of a trimmer reference (width 3).
int rb_siguiente_referencia(char *nombre);
// Whether hasta comes after desde in the run of trimmer references (some
// advances of desde give it); equal or unrelated texts answer FALSO.
BOOL rb_referencia_posterior(const char *desde, const char *hasta);
// Removes trailing and leading spaces in place.
void rb_quita_blancos(char *cadena);
// References for the supports of a list, in order; frees the list, not the
// supports.  Without renumerar only supports without a reference take one.
void rb_numera_apoyos(lista_t *apoyos, BOOL renumerar);
// The same for a 1-based row of supports (not freed): consecutive supports
// on one element that shared a reference at a skew encounter keep sharing.
void rb_numera_apoyos_fila(array_t *apoyos, BOOL renumerar);

// ---- The next reference of a floor ----
// The later of the running base vdefRefBase and pl->refBaseBrochal (the
// running base when neither comes after the other) into dest, 4 bytes,
// which may be either of the two.
void rb_base_planta(const struct planta_uni_t *pl, char *dest);
// rb_numera_apoyos for supports of pl: the running base first brought up to
// the floor's next reference.
void rb_numera_apoyos_planta(lista_t *apoyos, BOOL renumerar, struct planta_uni_t *pl);

// Whether p lies where the beams meeting at ap are not aligned (the beam
// outlines; vigas may be NULL).
BOOL cv_encuentro_no_alineado(const punto_t *p, struct apoyo_t *ap, BOOL modo, lista_t *vigas);
