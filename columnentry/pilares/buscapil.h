// buscapil.h - the search of columns and shear walls by reference: the
// sorted name list, the search dialog (4186 of the mode's resource set)
// and the search operation of the column menu (oppilar.h).
//
// The list holds the columns' references in job order, then the used
// shear walls' names, sorted shorter first and, for names of one length,
// without regard to case ("p1", "P2", "P10").  The dialog opens on the
// name given when the list holds it exactly (case counts), else on the
// first name.
//
// Dialog items: 0 accept, 1 cancel, 2 a label, 3 the reference typed (a
// text that is no name of the list gives the field back the current
// one), 4 the area of the grid; the grid's cells are buttons numbered from
// 5 on, up to nine rows of as many cells as fit the area less its scroll
// bar; a click on a cell takes the name it shows and accepts.  Item 4
// becomes the grid's scroll bar at the area's right edge, shown only when
// the list needs more than nine rows: its range the rows the list needs,
// its page the nine; scrolled, the cells show the names from that row on
// (a cell past the list hidden).  The current name's cell is framed
// (sunken, 3 pixels, a user item numbered after the cells), the frame
// hidden while that cell is scrolled away; a name typed in item 3 moves
// it.
//
// The operation: the dialog (cancelled: everything unmarked, the option
// box again); every element of the chosen reference marked 1; a pick
// takes the picked element's reference, marks by it and opens the dialog
// at the next event; the second button asks again at the next event and
// keeps the reference.  Marking by a reference sets 1 where it matches,
// and 0 only where the state was 1; " " clears every mark.  The search
// shows its marks (buscapil_marcas.h: a circle around each marked element
// on the plan) from the dialog on; the second button keeps the marks and
// takes their circles away until the dialog comes again; a cancelled
// dialog and the end of the operation clear both.
//
#pragma once

#include <cstdint>

#include "plat_base.h"

struct obra_t;

#define BUSCAPIL_DIALOGO 4186

// Shorter first; equal lengths without regard to case.
int buscapil_compara_nombres(const char *a, const char *b);
// The job's names, sorted (copies).
void buscapil_nombres(const struct obra_t *obra, char ***nombres, uint16_t *num);
void buscapil_libera_nombres(char **nombres, uint16_t num);
// The position of nombre in the sorted list, exactly; -1 when absent.
int buscapil_busca_nombre(char *const *nombres, uint16_t num, const char *nombre);
// The dialog on *nombre; accepted (CIERTO): *nombre a new copy of the name
// chosen (the old one freed) and *indice its position.
BOOL buscapil_lista_nombres(struct obra_t *obra, char **nombre, int16_t *indice);
// The search dialog built over the list, the working name and its position
// that buscapil_lista_nombres prepared (NULL, said, when it cannot be
// read); dpbusca_libera frees the list, its names, the working name and
// the dialog (NULL: only the rest).
struct dialogo_t *dpbusca_crea(void);
void dpbusca_libera(struct dialogo_t *dialogo);
void buscapil_marca_por_referencia(struct obra_t *obra, const char *ref);
// For the tests: a function called at every event of the dialog.
struct dialogo_t;
struct evento_t;
void buscapil_pon_observador(int16_t (*func)(struct dialogo_t *, struct evento_t *));

// The operation.
BOOL buscapil_pregunta(struct obra_t *obra);
BOOL buscapil_pide_dialogo(void);   // the dialog is due at this event
int buscapil_elegido(struct obra_t *obra, uint16_t indice, BOOL es_pilar);
void buscapil_fin_boton(void);
void buscapil_termina(struct obra_t *obra);
// One event of the search operation, the column option's protocol (-1 the
// option ends, 0 go on, 1 back to the option box, 2 the marks changed): the
// dialog when it is due (cancelled: 1), else a pick; the end button keeps
// the reference and the dialog comes at the next event.
int buscapil_opcion(char tecla, struct obra_t *obra);
