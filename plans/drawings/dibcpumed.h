// dibcpumed.h - the column drawings' answers to the column measurement
// (lstmedpl.h): the drawing groups of a floor range as the column side sees
// them, and the bars and ties of each piece measured into the detail's bar
// list.  dibcpumed_servicios fills the measurement's slot table; the
// program registers it at start-up.
//
// The column side's group (pildib_grupo_t) names a stretch by its floors
// with one bottom and top level a floor; the bars are measured from the
// drawing group's own piece (the column's spans whose floors lie in the
// stretch), so a stretch always measures the same bars its drawing shows.
//
// A piece per the drawing group: its longitudinal bars by kind (straight,
// hooked and transition bars where the section changes, straight bars at the
// column's top) and its starter bars into a deeper support; its ties (closed
// ties and legs of the stored arrangement, and the tie around a circular
// section) at the tie positions of the tie zones, lengths from the real bar
// positions and diameters.  A piece whose result has no stored arrangement
// is measured with the arrangement the column design gives it, into a
// private copy; the job is never written.
//
// The ties of a piece are counted run by run: a run is the piece's spans
// between two slabs with equal ties (dibcpu_ultimo_tramo_igual), each with
// its tie zones (foot, rest, head) over its own clear height, so that every
// slab gets its head and foot zones.  The tie zones take the column
// options' head and foot reinforcement and the confined ends of the job's
// seismic code (dibcpu_zonas_sismicas).
//
// Not built: the closed ties of a
// circular section's stored arrangement, shear-wall bars (a wall stretch
// measures no bars), and the corner rule of the column design for a
// transition (a corner passes when the upper section still holds it within
// the options' largest offset ratio over the slab depth).
#pragma once

#include <vector>

#include "dibcpu.h"
#include "lstmedpl.h"
#include "pildib.h"

// The slot table of the column measurement.
lstmedpl_servicios_t dibcpumed_servicios(void);

// The steps, open for the tests.
void dibcpumed_agrupa(uint16_t *num, pildib_grupo_t **grupos, obra_t *obra, uint16_t plinic, uint16_t plfin,
                      int modo_batch);
// The same with pildib_crea's choices: whole elements or pieces, which
// elements, and the switches that decide when two pieces draw equal.
void dibcpumed_agrupa_como(uint16_t *num, pildib_grupo_t **grupos, obra_t *obra, uint16_t plinic, uint16_t plfin,
                           BOOL pilar_completo, int dibujar, int modo_batch, BOOL es_plano,
                           BOOL dibujarLongitudBarras, BOOL dibujarLongitudEstribos, BOOL dibujarSeparacionEstribos);
void dibcpumed_libera_grupos(uint16_t num, pildib_grupo_t *grupos);

// The list a bar list holds (the detail drawing labels its sections from it).
const lista_barras_t *dibcpumed_lista(const pildib_barras_t *barras);
// The section, the design result and the floor's column record of stretch t
// of a column group: the piece its bars are measured from.  FALSO for a
// wall, a stretch out of the group, or a result that is missing,
// insufficient or not drawable.
BOOL dibcpumed_pieza(const obra_t *obra, const pildib_grupo_t *grupo, uint16_t t, const struct descpiez_t **pieza,
                     const tramo_result_t **resultado, const planta_pilar_t **planta);
// The runs of a piece's ties: from span inicio, the spans up to the first
// with a slab above it (a positive depth) or up to ultimo, stopping before a
// span whose result ties otherwise (kind, tie count or diameter); the last
// span of the run.
uint16_t dibcpu_ultimo_tramo_igual(const obra_t *obra, const pilar_t *pilar, uint16_t inicio, uint16_t ultimo);
// A run of stretch t of a column group: its spans, its levels (floor at its
// foot, soffit and top at its head) and its tie zones over them.
typedef struct {
    uint16_t primero, ultimo;
    double pie, sofito, cabeza;
    ind_diam_sep_t zonas;
} dibcpumed_tanda_t;
BOOL dibcpumed_tandas(const obra_t *obra, const pildib_grupo_t *grupo, uint16_t t,
                      std::vector<dibcpumed_tanda_t> *tandas);
// The tie zones of stretch t of a column group, as its ties are measured:
// its runs together (counts and lengths added, the rest at the widest
// spacing, head and foot at the tightest).
BOOL dibcpumed_zonas(const obra_t *obra, const pildib_grupo_t *grupo, uint16_t t, ind_diam_sep_t *zonas);

// The levels of stretch t of a column group, as its bars are measured:
// the floor at its foot, the slab soffit and the top at its head, where its
// bars start (below the foot for starter bars), and whether its head is the
// column's top.  FALSO as dibcpumed_pieza.
typedef struct {
    double pie, sofito, cabeza, arranque;
    BOOL ultimo_del_pilar;
} dibcpumed_niveles_t;
BOOL dibcpumed_niveles(const obra_t *obra, const pildib_grupo_t *grupo, uint16_t t, dibcpumed_niveles_t *niveles);
