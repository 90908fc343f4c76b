// vplpanta.h - the screen output: the generic device behind screen channels.
//
// Plans, sections and result views are drawn through output channels
// (output/vplan.h).  A screen channel (kind SALIDA_PANTALLA) is a generic
// device whose sixteen operations turn the channel's world drawing (metres)
// into pixels of the drawing zone (zone 1) or of the map zone (ZONA_MAPA).
// While the e0 output is a user item (escalas.h) zone 1 means that item's
// pixel window, so the same channel draws plan previews inside dialogs.
//
// Record: datosVplPantalla_t, one per channel, made by vplan_abre_pant and
// held by the device as a dgen_t of type "struct datosVplPantalla_t *".  The
// device frees both when the channel is closed (slot 16).
//
//   slot  1 pen -> thickness     9 gguardar       13 ellipse (vplelip)
//         2 colour (gcolor)     10 greponer       14 point mark (a cross)
//         3 line type (glinea)  11 xor mode       15 elliptic arc (vplelip)
//         4 thick line          12 clear zone     16 frees the data
//         5 circle  6 arc  7 polygon  8 text (genusfon)
//
// Rules:
// - Every primitive but the text is culled by its bounding box (through
//   esc_AVista) against the stored world window before any pixel is
//   converted; touching counts as overlapping.  Lines, polygons, circles
//   and arcs are culled before the zone's clip is set, so that one wholly
//   outside costs its box test only.  Texts are culled by the text renderer
//   through the same test (on a box that holds every pixel they can put
//   down), set the zone's clip only when they put something down, and are
//   drawn at once within the clip in force.
// - The arc (slot 6) is left unculled by the screen output's own rules;
//   here it is culled by the box of its whole circle of the larger radius,
//   grown by its thickness and a few pixels, which holds every pixel of it,
//   so that arcs outside the view cost no pixel work.
// - Pixel coordinates beyond the 16-bit range are pulled in: x above 32767
//   becomes 32767 - 2 * d_XSIZE, below -32768 becomes 2 * d_XSIZE - 32768;
//   y likewise with d_YSIZE.  Rows drawn are d_YSIZE - y - 1.
// - A line of thickness n is drawn n times, at offsets 0, then +k or -k
//   added (k = 1, 2 ...; + while the lines left after it are even): 2 gives
//   0, +1; 3 gives 0, -1, +1; 4 gives 0, +1, -1, +2. 
// - The window-change hook (esc_PonCambioVentana) is one global function.
//   Opening a channel installs vplpanta_cambia_ventana_pant, remembering the
//   hook found unless it was already this one; closing puts the remembered
//   one back and, when the channel left on top is a screen one, installs
//   this hook again and recomputes that channel's window.
//
// Every precondition is an assertion with source "vplpanta (DIALOGOS)".
#pragma once

#include <cstdint>
#include "plat_base.h"
#include "vplan.h"

#define ZONA_PANTALLA 1
#define ZONA_MAPA 2

typedef struct datosVplPantalla_t {
    double xmin, ymin, xmax, ymax;   // world window shown, through esc_AVista (culling only)
    int32_t divEscala;               // every coordinate and length is multiplied by it
    int32_t zona;                    // ZONA_PANTALLA or ZONA_MAPA
    void (*anteriorOnCambioVentana)(vplan_salida_t *salida, int32_t zona);   // hook found, or NULL
    int32_t esc_salidaActual;        // e0_Salida() when the window was computed; -1 at first
    BYTE grosor;                     // pen as thickness in pixels
} datosVplPantalla_t;

/* ---------------------------------------------------------------- channels */

// A new screen channel on zona (1 or ZONA_MAPA), pushed on the channel stack.
vplan_salida_t *vplan_abre_pant(int32_t zona, int32_t divEscala);
vplan_salida_t *vplpanta_abre(int32_t divEscala);    // zone 1; closed with vplan_cierra_salida
// The channel of the interactive environment: opened once, closed by its exit handler.
vplan_salida_t *vplpanta_abre_entorno(int32_t divEscala);
vplan_salida_t *vplpanta_pantalla_entorno(void);
void vplpanta_cierra_entorno(void);

// Makes the channel draw on zona; recomputes the window only when the zone
// or the e0 output changed since the last computation.
void vplpanta_activa_zona(vplan_salida_t *salida, int32_t zona);
// The window-change hook: stores zona and the e0 output and recomputes the
// channel's world window, then runs the hook it chains to.
void vplpanta_cambia_ventana_pant(vplan_salida_t *salida, int32_t zona);
// The screen data of a screen channel (NULL for another kind).
datosVplPantalla_t *vplpanta_datos(const vplan_salida_t *salida);

// The 16-bit dash mask of line type 0..7 (another type is an internal error, 0).
uint16_t vplpanta_mascara_linea(BYTE tipo);

void vplpanta_Reinicia(void);   // tests: forgets the environment's channel
