// opcomp.h - the frame of the composition's operations: their option
// identifiers, the one-shot receiver, the start, finish and pick rule they
// share, and the creators of the operations the composition dialog offers.
//
// Every operation is a receiver of the interactive environment fed by the
// dialog's plan item.  Its callbacks receive the item's data: a typed
// general-data record (dgen_t) of type OPCOMP_TIPO_DLG holding the dialog's
// DlgLumbra_t; opcomp_dlg takes it out.  The running operation's identifier
// is kept in the record's opcion_actual (-1 none); one-shot receivers
// finish on their first event, so theirs never stays there.
//
// The one-shot receiver (ReceptorHacer_t, wrapped as a dgen_t of type
// "struct ReceptorHacer_t *" in the receiver's option data): its start
// calls OnHacer once and asks the receiver to finish; freeing the receiver
// frees datos through OnLiberaDatos.  datos and OnLiberaDatos go together
// or not at all.
//
// Pick rule (opcomp_elige): the sheet under the point (made-to-measure
// formats included); on it the title block, else the table, else the
// visible piece nearest to the point (cplano_poligono_en_punto).
//
// Departures on purpose:
//   - a one-shot receiver created with data but no free function, or with
//     a free function and no data, was an assertion that went on to make
//     it: rcphacer_Crear refuses it (NULL, the data left to the caller);
//   - the sheet and drawing menus show their entries once a press: when the
//     chosen operation ends the menu ends with it, rather than being asked
//     again at once;
//   - adding a sheet took the title block of the group's first sheet, which
//     is not there once every sheet was deleted as empty: the dialog keeps
//     each group's title block from its first sheet when it opens.
//   - the cell edit gave the edit dialog the family and table position of
//     the last visible piece of the sheet's last drawing, whatever was
//     picked, so another drawing's variable texts were edited: the context
//     is that of the picked drawing and piece (opeditar_contexto).
// Adding a sheet, deleting the empty sheets, centring, moving (opmover.h),
// the change of scale and the detail toggle change the composition
// (DlgLumbra_t's cambiada when they did).  The detail toggle turns the
// title block, else the table, else the nearest piece with its twins on
// the sheet.  The drawing menu offers the change of scale only when the
// program gave both scale callbacks and says it has drawings to rescale.
// Not built: the screen feedback of centring (the outlines shown while the
// pieces move); a piece of a grid of several cells changes its scale as a
// whole or not at all ("#1873#").
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plat_base.h"
#include "rcpopc.h"

struct DlgLumbra_t;

#define OPC_MENU_HOJAS 0
#define OPC_MENU_DIBUJOS 1
#define OPC_PERIFERICO 2
#define OPC_CENTRAR 3
#define OPC_CREAR_PLANO 4
#define OPC_BORRAR_PLANOS 5
#define OPC_MOVER 6
#define OPC_DETALLE 7
#define OPC_ESCALA 8
#define OPC_EDITAR 9
#define OPC_MOVER_ARRASTRANDO 10
#define OPC_NINGUNA (-1)

#define OPCOMP_TIPO_DLG "struct DlgLumbra_t *"
#define OPCOMP_TIPO_HACER "struct ReceptorHacer_t *"

/* ---------------------------------------------------------------- the one-shot receiver */

typedef void (*rcphacer_hacer_t)(rcpOpc *rcp, vplan_salida_t *salida, void *datos, void *datosHacer);
typedef void (*rcphacer_libera_t)(void **datosHacer);

typedef struct ReceptorHacer_t {
    void *datos;                        // the option data, or NULL
    rcphacer_hacer_t OnHacer;
    rcphacer_libera_t OnLiberaDatos;    // given exactly when datos is
} ReceptorHacer_t;

// NULL (nothing made, datos still the caller's) when datos and OnLibera do
// not go together.
rcpOpc *rcphacer_Crear(int16_t identificador, void *datos, rcphacer_hacer_t OnHacer, rcphacer_libera_t OnLibera);

/* ---------------------------------------------------------------- what every operation shares */

// The dialog record of an event's data; NULL when it is not one.
struct DlgLumbra_t *opcomp_dlg(void *datos);
// Start: opcion_actual = the receiver's identifier, the arrow cursor.
void opcomp_comienzo(rcpOpc *rcp, vplan_salida_t *salida, void *datos, void *datosK);
// Finish: opcion_actual = -1; accepts.
int16_t opcomp_fin(rcpOpc *rcp, vplan_salida_t *salida, void *datos, void *datosK);

// What lies under a point of the composition view.
enum {
    OPCOMP_FUERA = 0,     // on no sheet
    OPCOMP_CAJETIN = 1,   // the sheet's title block
    OPCOMP_TABLA = 2,     // the sheet's table
    OPCOMP_VACIO = 3,     // a sheet without a visible piece
    OPCOMP_PIEZA = 4      // a piece: *dibujo, *poligono
};
int opcomp_elige(const struct DlgLumbra_t *d, double x, double y, uint32_t *plano, uint32_t *dibujo,
                 uint32_t *poligono);

/* ---------------------------------------------------------------- the operations */

typedef void (*opcomp_edita_t)(const char *clave, double dx, double dy);

rcpOpc *opborrpl_crea(void);                    // one-shot, OPC_BORRAR_PLANOS
rcpOpc *opcreapl_crea(void);                    // one-shot, OPC_CREAR_PLANO
rcpOpc *opcentra_crea(void);                    // selection, OPC_CENTRAR
rcpOpc *opdetall_crea(void);                    // selection, OPC_DETALLE
rcpOpc *opescala_crea(void *datos);             // selection, OPC_ESCALA; datos the caller's
rcpOpc *opeditar_crea(opcomp_edita_t editar);   // selection, OPC_EDITAR
rcpOpc *opmover_crea(void);                     // move, OPC_MOVER
// Adds a sheet to the current group: the only size that holds the group's
// title block, or the one the user picks among those that do in the size
// dialog (dlgform.h); "#272#" when none does.
void opcreapl_anyade(struct DlgLumbra_t *d);
// The detail toggle's pick at (x, y) of the composition view.
void opdetall_conmuta(struct DlgLumbra_t *d, double x, double y);
// Centring (opcentra.cpp): sheet i's visible pieces spread evenly in its
// drawing zone (cplano_reparte, its history rebuilt); a sheet without
// visible pieces only beeps.  CIERTO when a piece moved.  The operation's
// start asks all or some (dlgselec.h): all centres every sheet at once, and
// either way the operation stays for picks that centre one sheet each.
BOOL opcentra_centra_plano(struct DlgLumbra_t *d, uint32_t i);
uint32_t opcentra_centra_todos(struct DlgLumbra_t *d);   // the sheets whose pieces moved
// Change of scale (opescala.cpp) of piece k of drawing j of sheet i: the
// piece's plot file (a piece of several plot files: "#1873#", nothing
// changes) goes to the program's scale callback, its divisors 0 so that
// the program asks; while it answers a change, the outlines of the files
// it wrote are read again into the composition, and when a changed piece
// no longer fits its sheet (it leaves the border or overlaps another
// piece) "#213#" asks whether to compose the sheets again: yes composes
// them, no asks the program again.  1 when the drawing changed.
int16_t opescala_cambia(struct DlgLumbra_t *d, uint32_t i, uint32_t j, uint32_t k);
// The cell edit (opeditar.cpp): the cell of the piece under (x, y) (its
// grid's cell under the point; a one-cell grid always its cell) and the
// context of that drawing and piece: its family + 1, its table position
// (the rows the sheet's table numbers before its table data) and the
// group's numbering base.  FALSO on a title block, a table, no piece, or
// no cell with a plot file under the point.
typedef struct opeditar_contexto_t {
    uint32_t plano, dibujo, poligono;
    std::string fichero;
    int16_t familia, filas_tabla, base;
} opeditar_contexto_t;
BOOL opeditar_contexto(const struct DlgLumbra_t *d, double x, double y, opeditar_contexto_t *c);
// The edit dialog (dlgedit.h) on that cell's plot file with the callback;
// the view is drawn again only when a text moved (1).  0 when nothing
// opened or nothing changed.
int16_t opeditar_edita(struct DlgLumbra_t *d, double x, double y, opcomp_edita_t funcion);
// The sheets of the current group with a visible piece of those plot files
// that leaves the border or overlaps another piece.
std::vector<uint32_t> opescala_planos_sin_sitio(const struct DlgLumbra_t *d, const std::vector<std::string> &ficheros);
// Those sheets composed again: each at its size, else (a real size) at each
// larger one; where none holds its drawings, the drawings that no longer
// fit go where they fit (another sheet, or a new one; one that fits
// nowhere stays, "#2760#").  Empty sheets are removed; the output marks
// are kept.
void opescala_recompone(struct DlgLumbra_t *d, const std::vector<uint32_t> &planos,
                        const std::vector<std::string> &ficheros);
rcpOpc *opperife_crea(void);                    // selection, OPC_PERIFERICO (opperife.cpp)

// The sheet menu (option 0) and the drawing menu (option 1, the scale entry
// only when con_escala); each entry's name is an environment catalog text.
rcpOpc *opcomp_menu_hojas(void);
rcpOpc *opcomp_menu_dibujos(BOOL con_escala, void *datos_escala, opcomp_edita_t editar);
// The catalog texts that name the drawing menu's entries, in order.
std::vector<uint16_t> opcomp_entradas_dibujos(BOOL con_escala);
