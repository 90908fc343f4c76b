// p_lincota.h - the style the elevation's dimensions take from the drawing
// options: the span objects, the bar schedules, the stirrup band and the
// node dimension line call the frame dimension objects (cotaport.h) and the
// groups of dimension lines (lincota.h) directly, with the text sizes,
// unit and layers a dimension format of the options gives them.
//
// Style: the text height of a format is that of its text size (format 1
// with text size 1, format 2 with size 5, format 3 with size 8, the
// sections' format 1 with size 9), the text offset half the height, the
// mark radius a quarter of it, lines on layer 6 and texts on layer 7.
#pragma once

#include <cstdint>

#include "cotaport.h"
#include "lincota.h"
#include "p_portico.h"
#include "plat_base.h"
#include "vplan.h"
#include "zona2d.h"

// A dimension format of the options with its text size.
typedef struct pcot_estilo_t {
    double alto, ancho;           // text height and width (0.8 of it)
    int16_t unidad, decimales;
} pcot_estilo_t;
pcot_estilo_t pcot_estilo(const port_formato_cota_t *formato, const opc_portico_t *opc);
// The layers of the dimension lines (6) and of their texts (7).
opcCapa_t *pcot_capa_lineas(const opc_portico_t *opc);
opcCapa_t *pcot_capa_textos(const opc_portico_t *opc);
