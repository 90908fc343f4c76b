// dlgcomp.h - the composition dialog: the sheets of one group of a
// composition in a zoomable plan item, the sheet and drawing menus, a
// popup of groups, a status line that names what lies under the pointer,
// and the output button of the group's peripheral.
//
// Record DlgLumbra_t, one a run of the dialog.  It borrows every object of
// the composition (the composition entry's lumbra_composicion_t and what it
// points to) and frees none of them.  It travels as the plan item's data in
// a dgen_t of type OPCOMP_TIPO_DLG, and is freed with that wrapper when the
// plan item goes (dlgcomp_libera), or by dlgcomp_destruye when the dialog
// never ran.
//
// Dialog 103 of the environment's resources, items by identifier:
//     0 the plan item          1 sheet menu           2 drawing menu
//     3 groups popup (2 groups or more)               4 its label
//     5 output, never shown    6 output to files      7 output to a printer
//     8 label                  9 the only group's name
//    10 status line           11 close
//
// Status line (dlgcomp_raton): the group's text "#207# : <group>", or what
// lies under the pointer: "#703# <sheet>" the title block, "#704# <sheet>"
// the table, the piece's name; with the operation's prefix (#1764# move,
// #1766# detail, #1767# scale, #1768# edit).  Centring and output write
// "#1763# <sheet>" / "#1769# <sheet>", a drag "#1765#", each when the sheet
// changes.  A text is written only when what lies under the pointer changed.
//
// Nothing the user changed is lost or written unasked: a composition the
// operations changed is saved (by the composition entry, through a
// temporary file) only when the user says yes to the question on closing.
//
// Departures on purpose:
//   - a group whose peripheral index is past the list, or whose peripheral
//     is of a kind other than files or printer, was an assertion and an
//     internal error that left the output buttons as loaded: its output
//     buttons are disabled, and a message names the group; the rest of the
//     dialog works;
//   - a composition name of 149 characters or more was an assertion: the
//     record keeps the name whole (the output refuses names that cannot
//     name a folder, ayuda.h);
//   - the dialog has a close button (item 11), and its items keep the places
//     of the resource rather than being laid out from the work area.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dialogos.h"
#include "lumbra.h"
#include "opcomp.h"
#include "plat_base.h"
#include "vplan.h"

struct planarray_t;
struct caj_t;
struct formarray_t;

#define DLGCOMP_DIALOGO 103
#define DLGCOMP_PLANO 0
#define DLGCOMP_MENU_HOJAS 1
#define DLGCOMP_MENU_DIBUJOS 2
#define DLGCOMP_GRUPOS 3
#define DLGCOMP_SALIDA_OCULTA 5
#define DLGCOMP_SALIDA_FICHEROS 6
#define DLGCOMP_SALIDA_IMPRESORA 7
#define DLGCOMP_NOMBRE_GRUPO 9
#define DLGCOMP_ESTADO 10
#define DLGCOMP_CERRAR 11

#define DLGCOMP_NADA (-3)          // dibujo_senalado / poligono_senalado: nothing
#define DLGCOMP_CAJETIN (-1)
#define DLGCOMP_TABLA (-2)
#define DLGCOMP_SIN_PLANO 65535u   // plano_senalado: none
#define DLGCOMP_REESCRIBE 65534u   // plano_senalado: the next move rewrites the line

struct DlgLumbra_t {
    const lumbra_composicion_t *c;        // the composition entry's run
    std::string nombre;
    uint32_t grupo_actual;
    int32_t dibujo_senalado;
    int32_t poligono_senalado;
    uint32_t plano_senalado;
    planarray_t *array_de_planos;         // the current group's sheets
    const formarray_t *array_de_formatos;
    const formarray_t *array_de_formatos_falsos;
    BOOL salida_valida;                   // the group's peripheral can be written to
    lumbra_hay_escalables_t hay_dibujos_escalables;
    lumbra_cambia_escala_t cambia_escala_dibujo;
    void *datos_cambio_escala;
    lumbra_mueve_texto_t funcion_editar;
    qdlog dialogo;
    int16_t modo;
    int16_t opcion_actual;
    vplan_salida_t *salida;               // the plan item's screen channel
    std::string estado;                   // the status line's text
    uint32_t escrituras_estado;           // times the status line was written
    BOOL cambiada;                        // an operation changed the composition
    BOOL guardar;                         // the user asked, on closing, to save it
    std::vector<caj_t *> cajetines;       // each group's title block, copied from its first sheet (owned)
};

// NULL when the composition has no group or the dialog cannot be loaded
// (BATCH_IMPRIMIR loads none).
DlgLumbra_t *dlgcomp_crea(const lumbra_composicion_t *c);
// BATCH_IMPRIMIR: every sheet of the first group marked and sent; else the
// dialog run until the user closes it.  The record is freed either way.
// CIERTO when the composition is to be saved.
BOOL dlgcomp_ejecuta(DlgLumbra_t *d);
void dlgcomp_destruye(DlgLumbra_t **d);   // a record whose dialog never ran
void dlgcomp_redibuja(DlgLumbra_t *d);
// The group k made current: its sheets, sizes and output buttons.
BOOL dlgcomp_pon_grupo(DlgLumbra_t *d, uint32_t k);
// The status line for the pointer at (x, y) of the composition view.
void dlgcomp_raton(qdlog dlg, qitem it, void *datos, double x, double y);
// Tests: a function told of every pointer event of the composition view,
// before it is handled (NULL none).
void dlgcomp_pon_observador(void (*observador)(void));
// The current group's title block (NULL when its first sheet had none).
const caj_t *dlgcomp_cajetin(const DlgLumbra_t *d);
// The group's text of the status line ("#207# : <group>").
std::string dlgcomp_texto_grupo(const DlgLumbra_t *d);
int16_t dlgcomp_item(qdlog dlg, qitem it, qevt evt);
// The dialog's closing: with changes, "#2565#" asks whether to save them
// (yes: guardar).  Always lets the dialog close.
int16_t dlgcomp_puede_cerrar(qdlog dlg, int16_t resultado);
