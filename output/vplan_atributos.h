// vplan_atributos.h - drawing attributes and layers of the output channels.
//
// What is drawn through a channel carries a layer and four attributes: pen
// (1..4), colour, line type (0..7) and an extra attribute that serves as the
// text style; plot files also keep a leading attribute.  Each value of a
// change either keeps the current one (255, VPLAN_NOCAMBIAR), takes the
// current layer's (254, VPLAN_PORCAPA) or is set as given.
//
// By kind: plot files write attribute and layer records (vplf.h); generic
// channels keep the layers in their device (vplgen.h) and tell the device
// the pen, colour and line type; DXF channels keep them in the DXF writer
// (vpldxf.h); the limits channel ignores them.
//
// Rules: layers are numbered 0..253.  An automatic number (255) is the
// channel's m_CapaMasAlta + 1 and is handed out only while m_CapaMasAlta is
// below 253; a request beyond 253, automatic or explicit, is refused with a
// report and defines nothing (VPLAN_NOCAMBIAR returned).  On plot-file
// channels a layer above m_CapaMasAlta is reported (and written as given).
#pragma once

#include "plat_base.h"
#include "vplan.h"

void vplan_atributos(vplan_salida_t *salida, BYTE inicial, BYTE capa, BYTE pluma, BYTE color,
                     BYTE tipo_linea, BYTE extra);
void vplan_pon_atributo_inicial(vplan_salida_t *salida, BYTE valor);
void vplan_pon_capa(vplan_salida_t *salida, BYTE capa);   // with all its own attributes
// Makes a layer current and keeps the current pen, colour, line type and
// extra attribute (all VPLAN_NOCAMBIAR).
void vplan_repone_atributos(vplan_salida_t *salida, BYTE capa);
void vplan_pon_pluma(vplan_salida_t *salida, BYTE pluma);
void vplan_pon_color(vplan_salida_t *salida, BYTE color);
void vplan_pon_tipo_linea(vplan_salida_t *salida, BYTE tipo_linea);
// Defines a layer (numero 255: the next free number) and returns its number.
BYTE vplan_define_capa(vplan_salida_t *salida, BYTE numero, const char *nombre, BYTE pluma,
                       BYTE color, BYTE tipo_linea, BYTE extra);
// Exclusive-or drawing on screen and panel channels; nothing elsewhere.
void vplan_modo_xor(vplan_salida_t *salida, BOOL modo);
