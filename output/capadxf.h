// capadxf.h - the layer record of the output channels.
//
// One layer of a channel that keeps its layers in memory (generic devices,
// the DXF writer): whether it is defined, its name and its default drawing
// attributes.  The same record, with activada set, holds the current
// attributes of a channel: there `numero` is the current layer.
//
// Records: capadxf_crea_vacia and capadxf_crea give a record that the
// caller frees with capadxf_libera; the record owns its name.
//
// Rules: every getter and setter of a field requires a defined record
// ("capa->activada"); a name that was never given reads "NO_NAME".  The
// reset values are numero 0, pluma 1, tipo_linea 0, extra 0, color 1.
//
// The reserved attribute values of every channel operation are defined
// here, the lowest module that uses them: 255 keeps the current value and
// 254 takes the value of the current layer.
#pragma once

#include <cstdint>
#include "plat_base.h"

#define VPLAN_NOCAMBIAR 255   // keep the current value
#define VPLAN_PORCAPA 254     // take the current layer's value

typedef struct capadxf_t {
    BOOL activada;      // the layer is defined
    char *nombre;       // owned; NULL reads "NO_NAME"
    BYTE numero;        // layer number (current layer in a current-attributes record)
    BYTE pluma;         // 1..4
    BYTE tipo_linea;    // 0..7
    BYTE extra;         // text style attribute
    BYTE color;
} capadxf_t;

// --- creation and release ---
capadxf_t *capadxf_crea_vacia(void);                                       // undefined, reset values
capadxf_t *capadxf_crea(BOOL activada, const char *nombre, BYTE color);   // name copied
void capadxf_libera(capadxf_t *capa);

// --- state ---
void capadxf_activa(capadxf_t *capa);
void capadxf_desactiva(capadxf_t *capa);   // also frees the name
BOOL capadxf_esta_activada(const capadxf_t *capa);
void capadxf_inicializa(capadxf_t *capa, BOOL activada);   // reset values, name freed
// The destination becomes defined with every value and a copy of the name.
void capadxf_copia(capadxf_t *destino, const capadxf_t *origen);

// --- fields (defined records only) ---
const char *capadxf_nombre(const capadxf_t *capa);
BYTE capadxf_numero(const capadxf_t *capa);
BYTE capadxf_pluma(const capadxf_t *capa);
BYTE capadxf_tipo_linea(const capadxf_t *capa);
BYTE capadxf_extra(const capadxf_t *capa);
BYTE capadxf_color(const capadxf_t *capa);
void capadxf_pon_nombre(capadxf_t *capa, const char *nombre);   // copy or NULL
void capadxf_pon_numero(capadxf_t *capa, BYTE numero);
void capadxf_pon_pluma(capadxf_t *capa, BYTE pluma);
void capadxf_pon_tipo_linea(capadxf_t *capa, BYTE tipo_linea);
void capadxf_pon_extra(capadxf_t *capa, BYTE extra);
void capadxf_pon_color(capadxf_t *capa, BYTE color);
