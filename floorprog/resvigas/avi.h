// avi.h - the beam alignments of a floor on the plan: the alignments row
// (menu 0 row 21) with its option dialog "#15#", the exclusive-or
// highlights of alignments that the other beam results use, and the
// rebuilding or updating of a floor's alignments.
//
// Module state: the running option (s_opAliAct, -1 none; 0 at start, so the
// dialog comes up), the selected alignment aliSel and the alignment under
// the cursor s_aliviga_capturada.  Both point into the floor's alignments,
// as does the grouping list of option 5 (aviigu.h): every rebuild takes
// their highlights off and clears them first, so no highlight or pointer
// outlives the alignments it names.
//
// Options: 0 rebuild from scratch, 1 consult (pick an alignment, see its
// number), 2 join, 3 divide and 4 renumber (avimod.h), 5 equal-reinforcement
// groups (aviigu.h, offered only while IGU_PORT is not set).
// A highlight draws each beam of the alignment in full in the highlight
// colour (exclusive-or): 12 the selection, the capture and the list, 10 the
// alignments of equal-reinforcement groups.  An alignment with calculated
// data also shows, in colour 7, each beam's data origin and calculation
// sections, and under DIB_EXT_ALI its two data ends in colour 12, all as
// 3 x 3 squares.
//
// The floor's alignments come back from their work file when the row is
// entered and go to it when the user leaves for a row that does not work
// on them (avi_aparca_alineaciones, shared with the reinforcement
// modification; the floor model's ovt.h keeps the exchange).
//
// Departure, a fault mended: the rebuild option emptied the group's label
// displacements inside an undo step that does not hold them, so an undo
// brought the alignments back without their labels; the rebuild empties
// the undo stack instead.
#pragma once

#include <cstdint>

#include "plat_base.h"
#include "listas.h"

struct planta_uni_t;
struct aliviga_t;
struct vplan_salida_t;
struct array_t;

enum { ALIVIS_REGENERAR = 0, ALIVIS_CONSULTAR = 1, ALIVIS_UNIR = 2, ALIVIS_DIVIDIR = 3, ALIVIS_NUMERAR = 4,
       IGUALAR_ALIVIS = 5 };

// The row's handler.
int avi_opciones_alineaciones(char tecla, int opcion, void *planta);

// ---- highlights (exclusive-or: the same call again removes them)
void avi_dibuja(struct aliviga_t *alvi, struct planta_uni_t *planta);            // colour 12
void avi_dibuja_color(struct aliviga_t *alvi, int16_t color, struct planta_uni_t *planta);
void avi_dibuja_lista(lista_t *lista, struct planta_uni_t *planta);
// The alignments of equal-reinforcement groups (number not 0): with igual,
// those numbered numero (none for 0), else those numbered otherwise; in
// colour 12 with colorSel, else 10.  The floor has its alignments.
void avi_dibuja_igualaciones(int16_t igual, uint16_t numero, struct planta_uni_t *planta, int16_t colorSel);
// The floor drawing's call after a full redraw while the row runs: the
// running option's highlights (and the divide option's scissors) toggled.
void avi_redibuja_opcion(struct vplan_salida_t *salida, struct planta_uni_t *planta);

// ---- rebuilding
// From scratch when redibujar or the floor has no alignments (the group's
// label displacements emptied), else an update of the existing ones.
void avi_rehacer_alineaciones(struct planta_uni_t *planta, int16_t redibujar);
void avi_rehacer_alineaciones_grupo(struct planta_uni_t *planta, int16_t redibujar, uint16_t nGrupo);

// ---- picking alignments into a list (the listings, the sheets' frames)
typedef struct avi_evento_lista_t {
    char evento;            // '1' pick, '2' end, '0' nothing
    struct array_t *lista;  // the picked alignments, in number order; the caller's
    struct planta_uni_t *planta;
} avi_evento_lista_t;
// One event of the picking: a pick (or a typed number) toggles the
// alignment in the list and its highlight; 1 when the end event came in
// the drawing area, else 0.
int avi_evento_lista_alineaciones(avi_evento_lista_t evento);
// What a pick does to the list: alvi in (in number order) or out, its
// highlight toggled.
void avi_alterna_en_lista(struct aliviga_t *alvi, struct array_t *lista, struct planta_uni_t *planta);
// The picking and the highlight given to the beam-sheet frame selection,
// and the beam edges to the sections drawing (shown under DEBUG_FILOS).
void avi_registra_en_hojas(void);

// ---- shared small functions
void avi_termina_opcion(struct planta_uni_t *planta);
void avi_selecciona(struct aliviga_t *alvi, struct planta_uni_t *planta);
void avi_informa_numero(struct aliviga_t *alvi, struct planta_uni_t *planta);
void avi_mensaje(const char *texto);
int avi_numero_alineacion(const struct aliviga_t *alvi, const struct planta_uni_t *planta);   // 1-based, 0 none
struct aliviga_t *avi_seleccionada(void);
void avi_reinicia(void);   // module state cleared (program end, tests)

// ---- the options' shared state (avimod): the selection and the capture
struct aliviga_t **avi_ref_seleccion(void);
struct aliviga_t **avi_ref_capturada(void);
// The group's label table kept aside before the option's first change
// (once an option run; avi_termina_opcion starts the next run afresh).
void avi_guarda_rotulos(struct planta_uni_t *planta);

// Leaving a beam-result row: the alignments go to their work file unless
// the row chosen next works on them (menu 0 row 21, menu 1 rows 6, 7, 11).
void avi_aparca_alineaciones(struct planta_uni_t *planta);
BOOL avi_fila_con_alineaciones(int16_t siguiente);   // 100 x menu + row
