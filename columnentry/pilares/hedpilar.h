// hedpilar.h - the pieces of a column floor by floor, as the per-floor rows
// of the column edit and reinforcement dialogs show and change them: which
// floors the rows show, the smallest side a typed dimension may take, the
// change of a floor's piece kind with the sizes it then gets, and keeping
// the pieces consistent from floor to floor after one floor changed (the
// floors below grow, the floors above shrink, where needed).
//
// Floors and stories: story i of a column (planta[i]) is shown as floor
// primeraPlanta + i + 1; lists of floors changed hold floor numbers.
// Dimensions are metres; typed dimensions lie in [minimum side, 9.99],
// dimensions computed on a change of kind are at most 9.95.
//
// The steel side (the default member and the profile series of the job,
// the member's overall dimensions, the plate data of a new steel start) is
// the steel library's: a change to or from steel calls it as declared in
// piezas.h and placas.h.
//
// As first drawn, the minimum side read the last entries of the column
// table's bar and tie lists even when a list was empty, indexing before the
// array; an empty list (or no table) counts here as a diameter of 0.
// A first floor made steel whose piece gets no default base-plate data (the
// plates are not in this version) would stop the next save: the change is
// refused, the column named ("#9605#"), and the floor keeps its piece.
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "obra.h"
#include "piezas.h"
#include "plat_base.h"

#define HEDPILAR_DIM_MAXIMA 9.99        // largest typed dimension
#define HEDPILAR_DIM_MAXIMA_CALCULO 9.95 // largest dimension computed on a change of kind

// The rows of a dialog, as each dialog lays them out: row r (0 the top one)
// owns the label primerIdEtiqueta + 2r with the section drawing after it,
// and three items of each piece kind from primerDatRect + 3r, primerDatCir
// + 3r and primerDatMet + 3r (rectangle: width x first, width y third;
// circle: the diameter third; steel: the profile button first).
typedef struct {
    uint16_t plantasListadas;   // floors listed
    uint16_t desplazamiento;    // floors before the first listed
    uint16_t filasVisibles;
    int16_t idScroll;
    int16_t primerIdEtiqueta, primerDatRect, primerDatCir, primerDatMet, ultimoId;
    int16_t idEntrada;          // the entry item of the keyboard moves
    int16_t idTrasPilar;        // the item focused past the column's floors
} hedpilar_filas_t;

// The layouts of the column edit dialog (the job's floors listed) and of
// the reinforcement dialog (the column's floors, after its first floor).
hedpilar_filas_t hedpilar_filas_edicion(const obra_t *obra);
hedpilar_filas_t hedpilar_filas_armado(const pilar_t *pilar);

// The item of floor `planta`'s row: its label (grupo -1) or the first item
// of the group of piece kind `grupo`; -1 when the floor is not in a row.
int16_t hedpilar_id_fila(const hedpilar_filas_t *filas, uint16_t primera, uint16_t tras_ultima, uint16_t planta,
                         int grupo);
// The story of the column shown by the row of item `id` (any item of the
// labels or of the groups); -1 when the row shows no floor of the column.
int hedpilar_planta_de_item(const hedpilar_filas_t *filas, uint16_t tras_ultima, const pilar_t *pilar, int16_t id);

// Keyboard moves between the rows: the Up and Down arrows and Enter, with
// the focus on an item of the rows' groups or on the entry item.  The item
// to focus (-1: the key is not used here) and whether the value being
// typed must be committed first.
typedef enum { HEDPILAR_ARRIBA, HEDPILAR_ABAJO, HEDPILAR_INTRO } hedpilar_tecla_t;
int16_t hedpilar_destino_tecla(const hedpilar_filas_t *filas, uint16_t primera, uint16_t tras_ultima,
                               const pilar_t *pilar, int16_t foco, hedpilar_tecla_t tecla, BOOL tras_pilar_visible,
                               BOOL *confirmar);

// ---- the rows in their dialog
// What the rows call of other modules: the listing name of a steel piece's
// member cut to ancho characters (0: whole), the piece-kind picker at an
// item (CIERTO with the kind and turn chosen), and the member editor on
// the member of a floor whose column is `longitud` long (a new member when
// the user accepts, else NULL).  An empty slot leaves the
// button blank, the kind as it is, the member as it is.
typedef struct {
    char *(*texto_pieza)(const obra_t *obra, const descpiez_t *pieza, uint16_t ancho);
    BOOL (*elige_tipo_pieza)(qdlog dlg, qitem item, int tipo, BOOL traspuesta, BOOL con_acero, int *nuevo_tipo,
                             BOOL *nueva_traspuesta);
    miembro_metalico_t *(*edita_pieza)(obra_t *obra, const miembro_metalico_t *miembro, double longitud);
    // The default steel member (a new one), the profile series of the
    // current library loaded into a job that has none, and the plate data of
    // a steel start adapted to a new profile.
    miembro_metalico_t *(*miembro_defecto)(obra_t *obra);
    void (*carga_series)(obra_t *obra);
    void (*adapta_placa)(obra_t *obra, datancl_t *datos, const descpiez_t *pieza);
    // The section of a column at a story drawn in colour `color` into the
    // current output, fitted and centred in the pixel rectangle `marco` of
    // the dialog's item.
    void (*dibuja_seccion)(void *salida, qdlog dlg, const rect16_t *marco, const obra_t *obra, const pilar_t *pilar,
                           uint16_t planta, BYTE color);
} hedpilar_servicios_t;
void hedpilar_registra_servicios(const hedpilar_servicios_t *servicios);   // NULL empties it
// The one slot of the base plates: the first storey's plate data kept in
// step with its piece.
void hedpilar_registra_adapta_placa(void (*adapta_placa)(obra_t *obra, datancl_t *datos, const descpiez_t *pieza));
// The member editor's slot alone (the program's start-up fills it).
void hedpilar_registra_edita_pieza(miembro_metalico_t *(*edita)(obra_t *obra, const miembro_metalico_t *miembro,
                                                                 double longitud));
// The piece-kind picker's slot alone (the program's start-up fills it; the
// other slots keep what they hold).
void hedpilar_registra_elige_tipo(BOOL (*elige)(qdlog dlg, qitem item, int tipo, BOOL traspuesta, BOOL con_acero,
                                                int *nuevo_tipo, BOOL *nueva_traspuesta));
// The series loader's slot alone, the same way.
void hedpilar_registra_carga_series(void (*carga)(obra_t *obra));
// The steel member's slots alone, the same way: the listing name of a
// steel piece and the default member a floor made steel gets.
void hedpilar_registra_miembros(char *(*texto_pieza)(const obra_t *obra, const descpiez_t *pieza, uint16_t ancho),
                                miembro_metalico_t *(*miembro_defecto)(obra_t *obra));

// The section drawer the product puts in the slot above: the piece of the
// column at story `planta`, fitted with a tenth's margin and centred in
// `marco`; a concrete piece through the column table's drawing, with the
// bars and ties of the story's top span when it holds a designed record of
// the piece's kind (the outline alone otherwise), a steel piece through the
// plan's drawing of a record's piece at the origin.  With no output given it
// draws on the current screen output, or on one of its own opened for the
// drawing.  The e0 scale and output are given back and the dialog's
// clipping set again.
void hedpilar_dibuja_seccion_pilar(void *salida, qdlog dlg, const rect16_t *marco, const obra_t *obra,
                                   const pilar_t *pilar, uint16_t planta, BYTE color);
// The section drawer's slot alone (the program's start-up fills it; the
// other slots keep what they hold).
void hedpilar_registra_dibujo(void (*dibuja)(void *salida, qdlog dlg, const rect16_t *marco, const obra_t *obra,
                                             const pilar_t *pilar, uint16_t planta, BYTE color));

// Writes the piece of floor `planta` into its row and redraws the row's
// section drawing (a floor not in a row is left alone).
void hedpilar_actualiza_fila(qdlog dlg, const obra_t *obra, const pilar_t *pilar, const hedpilar_filas_t *filas,
                             uint16_t primera, uint16_t tras_ultima, uint16_t planta);
// The drawing function of a row's section user item: the column's section
// at story `planta` in colour 7, fitted to the item's rectangle less 2
// pixels on each side, drawn with the column's angle at 0 (restored after).
void hedpilar_dibuja_seccion(void *salida, qdlog dlg, qitem userItem, const obra_t *obra, pilar_t *pilar,
                             uint16_t planta);
// The section drawing of one story's row, or of every visible column floor,
// drawn again.
void hedpilar_redibuja_seccion(qdlog dlg, const pilar_t *pilar, const hedpilar_filas_t *filas, uint16_t planta);
void hedpilar_redibuja_secciones(qdlog dlg, const pilar_t *pilar, const hedpilar_filas_t *filas);

// Every visible row: a floor outside the column greyed (label colour 8, its
// drawing and groups hidden), a floor of the column in colour 4 with its
// drawing and the group of its piece's kind shown.
void hedpilar_muestra_filas(qdlog dlg, const pilar_t *pilar, const hedpilar_filas_t *filas, uint16_t primera,
                            uint16_t tras_ultima);
// An event on an item of the rows: a click on a section drawing changes the
// piece's kind, a typed dimension is read within [minimum side, 9.99] and,
// except under the concrete codes 2, 5, 6 and 7, rounded to 5 cm after the
// question `pregunta` (a format with the typed value: yes keeps it), a
// steel button edits the member.  When a column's piece changed the other
// floors are brought in line and their rows written.  CIERTO when the
// column's pieces changed.
BOOL hedpilar_evento_fila(qdlog dlg, qitem item, qevt evt, obra_t *obra, pilar_t *pilar, const hedpilar_filas_t *filas,
                          uint16_t primera, uint16_t tras_ultima, const char *pregunta, BOOL es_pilar,
                          miembro_metalico_t **ultima_piezamet_editada);

// The visible floors of a dialog, its scroll bar read.
void hedpilar_filas_visibles_dlg(qdlog dlg, const hedpilar_filas_t *filas, uint16_t *primera, uint16_t *tras_ultima);
// Set-up of the rows: bit 1 hides the rows beyond the floors listed (and
// with `mostrar` shows the label and drawing of the others), bit 2 writes
// the floor numbers into the labels, bit 4 (only with bits 1 and 2) shows
// for every row of a column floor the group of its piece's kind and hides
// the other two; then the rows are shown or greyed.
void hedpilar_prepara_filas(qdlog dlg, const pilar_t *pilar, const hedpilar_filas_t *filas, int flags, BOOL mostrar);
// Scrolls the rows so that the column's floors are visible (rows set up and
// written again when the position changes), else shows or greys them.
void hedpilar_centra_filas(qdlog dlg, const obra_t *obra, const pilar_t *pilar, const hedpilar_filas_t *filas);
// After a scroll from position `anterior`: the rows whose floor changed
// piece (or shows the column's first or last floor) written again, their
// groups switched when the kind changed.
void hedpilar_desplaza_filas(qdlog dlg, const obra_t *obra, const pilar_t *pilar, const hedpilar_filas_t *filas,
                             uint16_t anterior);
// The rows of every visible column floor from `desde` to `hasta`, or of the
// n floors listed, written again.
void hedpilar_actualiza_filas(qdlog dlg, const obra_t *obra, const pilar_t *pilar, const hedpilar_filas_t *filas,
                              uint16_t desde, uint16_t hasta);
void hedpilar_actualiza_lista(qdlog dlg, const obra_t *obra, const pilar_t *pilar, const hedpilar_filas_t *filas,
                              uint16_t n, const uint16_t *plantas);
// The keyboard moves of hedpilar_destino_tecla on a key event: the commit
// function runs first when the move asks it; CIERTO when the key was used.
BOOL hedpilar_teclado_filas(qdlog dlg, qevt evt, const pilar_t *pilar, const hedpilar_filas_t *filas,
                            void (*confirmar)(qdlog dlg));

// The rows of a dialog: floors listed, floors before the first listed, rows
// visible; scroll is the scroll bar's position.  First visible floor and
// the floor after the last visible one.
void hedpilar_filas_visibles(uint16_t plantasListadas, uint16_t desplazamiento, uint16_t filasVisibles,
                             uint16_t scroll, uint16_t *primera, uint16_t *tras_ultima);
// The row (0 the top one) that shows floor planta.
int16_t hedpilar_fila_de_planta(uint16_t tras_ultima, uint16_t planta);
// The scroll position that brings the column's floors into the rows, or
// `actual` when there is nothing to scroll (the column has as many floors
// as rows or more, or every floor listed fits in the rows).
uint16_t hedpilar_scroll_centrado(const pilar_t *pilar, uint16_t plantasListadas, uint16_t plantasObra,
                                  uint16_t filasVisibles, uint16_t actual);

// The smallest side a typed dimension may take (0.1 for a duct).
double hedpilar_dimension_minima(const obra_t *obra, BOOL es_pilar);

// A typed dimension as it is stored: a multiple of 5 cm, except under the
// concrete codes 2, 5, 6 and 7, which take it as typed.
double hedpilar_redondea_dimension(const obra_t *obra, double valor);

// The diameter a story's piece gets when it turns circular, and the side
// of the square it gets when a circular piece turns rectangular.
double hedpilar_diametro_equivalente(const obra_t *obra, const pilar_t *pilar, uint16_t planta);
double hedpilar_lado_equivalente(const obra_t *obra, const pilar_t *pilar, uint16_t planta);

// Changes the piece of story `planta` to kind `tipo` (DESCPIEZ_*), a steel
// piece with the turn flag `traspuesta`, the member a copy of
// *ultima_piezamet_editada when one is held, else the default member (none
// without the service: nothing changes).  CIERTO when the piece changed.
BOOL hedpilar_cambia_tipo_pieza(obra_t *obra, pilar_t *pilar, uint16_t planta, int tipo, BOOL traspuesta,
                                miembro_metalico_t *const *ultima_piezamet_editada);

// After story `planta` changed: the floors (floor numbers) changed to keep
// the pieces consistent, those below first, and their count; NULL when none.
uint16_t *hedpilar_ajusta_piezas_contiguas(obra_t *obra, pilar_t *pilar, uint16_t planta, uint16_t *numModificadas);
