// dgesfpil.h - the column forces dialog's settings: which of the six force
// components (0 N, 1 Mx, 2 My, 3 Qx, 4 Qy, 5 T) its diagrams show, their
// colours and scale factors, remembered from one use to the next in
// /usr/VELK/BRALDEN/DGESFPIL.TXT.
//
// The file holds six lines, one per component in that order, each
// "%hd,%hd,%lf": the visible flag (0 or 1), the colour (0 to 16) and the
// scale factor (0.001 to 1000) with six decimals; blanks, tabs, commas and
// ';' comments between values are passed over, and the rest of a line
// after the scale.  Without the file every component is hidden, with
// colour 1 + k and scale 1.  The file is written through a temporary file
// renamed over it.
//
// Faults mended:
//   - A line that could not be read (or a missing one) stopped the program
//     with the file layer's message; here that component takes its default
//     (hidden, colour 1 + k, scale 1), and so does one whose values are out
//     of their ranges, with one warning for the file (#1887#) naming it.
//
// The dialog (4126 of ENTPIL2) draws the column as a vertical axis through
// its spans and, beside it, the diagram of each visible component for the
// selected real hypothesis (and mode of a dynamic one), each value times
// its component's scale.  A cursor follows the pointer over the drawing,
// snapped to the force points' levels, and shows the six values there in
// the user's units (forces kind 6, moments kind 7) with the level and the
// floor; a click selects the span under the pointer.  Twelve hypotheses a
// page (scroll bar 45), twelve modes a page (scroll bar 54, shown only for
// a dynamic hypothesis).  The settings are read at every opening and
// written at every close.  Nothing of the job changes.
//
// opesfpil_dialogo_esfuerzos (declared in opesfpil.h) lives here: it
// gathers a column's spans from the job and runs the dialog.
//
// Departures: the cursor and the selected span's mark are drawn with the
// rest of the drawing, the item redrawn when they change, not in
// exclusive-or mode; the drawing's window keeps the scaled item's 10 %
// margin (ctlcompu.h) and its tick is a thirtieth of its width.
//
// The worst-case buttons (46 the start, 47 the span) open the worst-case
// dialog (dlgpes.h) through the walk over the job's worst-case file; without
// that file they are hidden.  With the values, item 68 shows the cursor's
// span reinforcement (hidden for a column not designed) and item 69 its
// floor's piece (the first floor's for the start and below it).
//   - Mended: the reinforcement text of a span without valid bars is the
//     first text of the caller's group, which the dialog was to fill with
//     its title format (#288#), so such a span read "Esfuerzos del pilar
//     %s"; the group starts with #1046# ("no valid reinforcement") instead,
//     the title still taken from #288#.
#pragma once

#include <cstdint>
#include <cstdio>

#include "dialogos.h"
#include "plat_base.h"

struct obra_t;

#define DGESFPIL_FICHERO "/usr/VELK/BRALDEN/DGESFPIL.TXT"
#define DGESFPIL_COMPONENTES 6

void dgesfpil_lee_opciones(void);
void dgesfpil_graba_opciones(void);
// Component k's settings.
void dgesfpil_opcion(int k, BOOL *visible, uint8_t *color, double *escala);
void dgesfpil_pon_opcion(int k, BOOL visible, uint8_t color, double escala);
// How many components are visible.
int dgesfpil_num_visibles(void);

#define DGESFPIL_DIALOGO 4126
#define DGESFPIL_HIP_PAGINA 12   // radios a page, hypotheses and modes

// The column handed to the dialog, owned by the caller: numTramos spans
// bottom-up, span i from z1[i] to z2[i] with numEsf[i] (>= 2) force points
// and record base posEsf[i]; z1[numTramos] the column's head; planta[i]
// the floor number shown for span i.
typedef struct {
    struct obra_t *obra;
    uint16_t pilar;
    uint16_t numTramos;
    double zBase;
    const double *z1, *z2;
    const uint16_t *numEsf;
    const int32_t *posEsf;
    const uint16_t *planta;
    uint16_t numHipotesis;
    const char *const *nombres;
    FILE *fEsf, *fPes;
} dgesfpil_datos_t;

// The six values N, Mx, My, Qx, Qy, T of real hypothesis hip (mode modo of
// a dynamic one) at force point punto of span tramo, each rounded to the
// nearest 0.0001; FALSO (zeros) when the point, hypothesis or mode is not
// there or the file cannot give it.
BOOL dgesfpil_valores_punto(const dgesfpil_datos_t *d, uint16_t hip, uint16_t modo, uint16_t tramo, uint16_t punto,
                            double v[6]);
// The same at level z (interpolated between force points).
BOOL dgesfpil_valores_cota(const dgesfpil_datos_t *d, uint16_t hip, uint16_t modo, double z, double v[6]);
// Modes of real hypothesis hip: 0 for a static one.
uint16_t dgesfpil_num_modos(const struct obra_t *obra, uint16_t hip);
// The drawing's x range and the axis's x for the current settings.
void dgesfpil_ventana(const dgesfpil_datos_t *d, uint16_t hip, uint16_t modo, double *xmin, double *xmax,
                      double *eje);
// The level the cursor snaps to from level z, and its span (-1 the start).
double dgesfpil_cota_cursor(const dgesfpil_datos_t *d, double z, int *tramo);
// The span strictly containing level z, -1 when none does.
int dgesfpil_tramo_en_cota(const dgesfpil_datos_t *d, double z);
// Whether a typed scale is taken.
BOOL dgesfpil_escala_admitida(double escala);
// The colour numbers of the picker and of the drawing: 0 and 7 exchanged.
int16_t dgesfpil_color_picker(int16_t color);

// Runs the dialog modally.
void dgesfpil_dialogo(const dgesfpil_datos_t *datos);
// Tests: a function that sees each event of the dialog first (0 consumes it).
void dgesfpil_pon_observador(dlg_func_t func);
