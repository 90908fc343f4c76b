// descapa.h - layer descriptors made current on an output channel, the
// legends drawn on the common table's layer and the options of table
// drawings.
//
// A descriptor (opcCapa_t of dcpcapa.h, held by value in its owner's
// records) is made from the layer table of the plan kind by component code.
// Its life: initialised (capa 255, name owned) -> defined on a channel at
// its first activation (capa = the channel's layer number) -> re-armed by
// dcpcapa_reinicia for the next channel -> freed by dcpcapa_libera.  Pen
// and line type may change only while it is not defined.  It keeps no
// reference to the table or the channel.
//
// The service is dcpcapa_activa_capa_canal; the drawing code below the
// plans library reaches it through the slot behind dcpcapa_activa_capa
// (dcpcapa.h), and the layer tables through fnccapausr_tabla (capausr.h):
// capa_registra_servicios fills both.
//
// A legend is a plot file of its own: a frame, the text lines (one equal to
// "@SEPARADOR@" drawn as a line across), and an optional drawing above
// them, the narrower of the two centred.  With h the text height and
// w = 0.8 h:  Tx = 2 w + L (L the longest line), Ty = 1.2 h n + 0.5 h; with a
// drawing Dx = its width + 2 w, Dy = its height; W = max(Tx, Dx),
// H = Ty + Dy; line i at y = Ty - (1.2 i + 0.75) h.
//
// Departures on purpose:
// - Defining a layer when the channel holds 254 was an assertion after which
//   the layer number wrapped: the descriptor stays undefined, the drawing
//   goes on on the channel's current layer, said once a channel.
// - A colour outside 1..250 in the table (a failed check that went on) is
//   taken as 1 after the check.
// - dcpcapa_activa_capa is the inline of dcpcapa.h that calls the slot (the
//   layers below need it); the service itself is dcpcapa_activa_capa_canal.
#pragma once

#include <cstdint>

#include "dcpcapa.h"
#include "plat_base.h"
#include "vplan.h"

struct capas_t;

/* ---------------------------------------------------------------- descriptors */

// capas NULL: layer "0", colour 1.  Pen 1, line type 0, style 0, undefined.
void dcpcapa_inicializa(opcCapa_t *opcCapa, int16_t codigo, const struct capas_t *capas);
// Defines the layer on its first activation on the channel, then selects it
// with pen, colour, line type and style from the layer.
void dcpcapa_activa_capa_canal(vplan_salida_t *salida, opcCapa_t *opcCapa);
void dcpcapa_pon_pluma(opcCapa_t *opcCapa, BYTE pluma);
void dcpcapa_pon_tipo_linea(opcCapa_t *opcCapa, BYTE tipoLinea);
void dcpcapa_reinicia(opcCapa_t *opcCapa);
BYTE dcpcapa_letra(const opcCapa_t *opcCapa);
BYTE dcpcapa_capa(const opcCapa_t *opcCapa);
void dcpcapa_libera(opcCapa_t *opcCapa);

// Fills the layer slots of the drawing code below the plans library.
void capa_registra_servicios(void);

/* ---------------------------------------------------------------- legends */

// Writes the legend into the new plot file fichero; ficheroDibujo (a plot
// file) or NULL; dimX and dimY both given or both NULL.  FALSO when the
// plot file could not be made.
BOOL leyenda_dibuja(char **lineas, int32_t numLineas, const char *ficheroDibujo, int32_t escala, int16_t tamanyo,
                    const char *fichero, double *dimX, double *dimY);
void leyenda_libera_lineas(char ***lineas, int32_t *numLineas);
BOOL leyenda_dibuja_y_libera(char ***lineas, int32_t *numLineas, const char *ficheroDibujo, int16_t tamanyo,
                             const char *fichero, double *dimX, double *dimY);

/* ---------------------------------------------------------------- table options */

typedef struct opcTabla_t {
    double alto1, ancho1;   // first table text size at 1:50, width 0.8 of the height
    double alto2, ancho2;
    double sepY, sepX;      // 0.001
    int16_t letra;          // 0
    double pesoEspecifico;  // 7.85
    opcCapa_t opcCapa;      // component 1543 of the common table
} opcTabla_t;

opcTabla_t *tabla_crea_opciones(void);
void tabla_libera_opciones(opcTabla_t *opciones);
