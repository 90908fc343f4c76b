// csmdib.h - the drawing of the annotations of a floor group on an output
// channel (the screen, always in exclusive-or, and the plot file of a
// plan), and the derived geometry of dimensions and texts.
//
// Every call takes divEscala, the scale divisor of the channel (1 on the
// screen), and draws at model coordinate / divEscala; tam is the marker
// size of the environment in model units (the dots, filled circles of
// radius tam / 3, and the detail marker).  Each kind draws on a layer of
// its own, defined on the channel the first time the kind is drawn there;
// csm_dibuja forgets the layers before and after a plot file, so that
// every plot file defines its own.
//
//     kind        layer              colour    parts (0 is the whole entity)
//     dimension   CSM_COTA           5         1/2 extension line at p1/p2, 6 dimension line
//     line        CSM_LINEA          1         1/2/4 with a dot at p1/p2/both
//     text        CSM_TEXTO_PUNTO    6         1 leader with its tick, 5 underline and text
//     detail      CSM_DETALLE        2         1 and 4 marker and dots, 2 and 5 marker
//     arc         CSM_ARCO           1         1/2/3 with a dot there, 4 and 5 all three
//
// Screen colours follow the entity's estado: 0 the layer's, 1 12, 2 11,
// 3 7, 4 14.  Two points coincide when both |dx| and |dy| are below 0.0001;
// degenerate dimensions, arcs and details draw nothing.
//
// The layer numbers are kept for the channel they were defined on; drawing
// on another channel defines them there again.
//
// A detail (parte 0) draws its marker and its own plot file on the screen
// (the plot-file viewer, exclusive-or, once its extents are computed), and
// its plot file alone into a plan (the records inserted by the output
// channel's copy).  Its file is placed at p1 in the direction p1->p2 at
// 1:escala, as its extents are computed.
// Departure: a plan inserts it with the divisor escala * divEscala, so it
// lands where the screen and its extents show it; a factor divEscala /
// escala would scale the drawing by the square of the plan's divisor
// against the detail's own points.
#pragma once

#include <cstdint>

#include "cosmetic.h"

struct vplan_salida_t;

// The whole record with part 0; on a plot file it first drops the details
// whose file is missing (*cambiosAlFiltrar CIERTO when it did).
void csm_dibuja(struct vplan_salida_t *salida, int32_t divEscala, cosmetica_t *cosmetica, double tam,
                int16_t *cambiosAlFiltrar);
void csm_dibuja_entidad(struct vplan_salida_t *salida, int32_t divEscala, csm_entidad_t *entidad, double tam,
                        int16_t parte);
// On the screen only, in exclusive-or: drawing twice leaves the screen as it was.
void csm_dibuja_xor(struct vplan_salida_t *salida, csm_entidad_t *entidad, double tam, int16_t parte);
// Every entity not in estado 0 is redrawn in estado 0.
void csm_deselecciona(struct vplan_salida_t *salida, cosmetica_t *cosmetica, double tam);
int csm_color_estado(int estado);

// The segments of a dimension (parte 1, 2: extension lines at p1, p2; 3:
// the line they end on), in plan coordinates.
void csm_segmento_cota(int16_t parte, int32_t divEscala, double desplazamiento, csm_punto_t p1, csm_punto_t p2,
                       csm_punto_t *a, csm_punto_t *b);
// The segments of a text (parte 1 leader, 2 underline, 3 tick); CIERTO when
// the text has a tick.
BOOL csm_segmento_texto(int16_t parte, int32_t divEscala, const char *texto, int tamanyo, csm_punto_t p1,
                        csm_punto_t p2, csm_punto_t *a, csm_punto_t *b);
// The detail marker: a plus and a cross at p1, a shaft to p2 with an open
// arrowhead there.
void csm_marca_detalle(struct vplan_salida_t *salida, csm_punto_t p1, csm_punto_t p2, double tam, int32_t divEscala);
