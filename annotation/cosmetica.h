// cosmetica.h - the annotation record of a floor group: its entities of the
// five kinds, the default style new annotations take, and its stored form.
//
// The record (cosmetica_t, anotac.h) owns every entity, every entity owns
// its kind's record, and the kinds' records own their strings and the
// optional fixed value of a dimension.  cosmetica_libera frees it all.
//
// Rules: a text's texto, a detail's nombre and the defaults' detalle_nombre
// are never NULL; a detail's limites are computed on demand and never
// stored; kinds are CSM_ACOTACION..CSM_ARCO.
//
// Stored form (binary data file, typed values of velkbin.h), version 5:
//     u16 version
//     u32 entity count, then per entity: u16 kind and the kind's fields
//       dimension  p1 p2 (2 doubles each), double desplazamiento,
//                  byte grosor, byte tamanyo, optional double valor,
//                  u16 unidad (v1), u16 decimales (v1), byte terminacion (v5)
//       line       p1 p2, byte grosor
//       text       p1 p2, byte grosor, byte tamanyo, string texto
//       detail     p1 p2, string nombre, u16 escala
//       arc        p1 p2 p3, byte grosor
//     the defaults: u16 tipo, u16 opcion, byte dim. grosor, byte dim.
//       tamanyo, u16 dim. unidad (v1), u16 dim. decimales (v1), byte line
//       grosor, byte text grosor (v1), byte text tamanyo (v1), string
//       detail name (v2), u16 detail escala (v3), byte arc grosor (v3),
//       bool line continuar (v4), byte dim. terminacion (v5)
// A field an older version lacks reads as the value a new record has.
//
// Departure: a stored kind outside 0..4 is reported as an internal error
// and, since the size of its fields cannot be known, the read stops there
// with the read error that names the file, rather than going on misaligned.
#pragma once

#include <cstdint>
#include <cstdio>

#include "anotac.h"

#define CSM_VERSION_ACTUAL 5

typedef struct {
    double x, y;
} csm_punto_t;

typedef struct {
    csm_punto_t p1, p2;
    double desplazamiento;   // of the dimension line, positive to the left of p1->p2
    int grosor, tamanyo;
    double *valor;           // fixed value shown, or NULL: the measured length
    int unidad;              // 0 m, 1 cm, 2 mm
    uint16_t decimales;
    int terminacion;
} csm_acotacion_t;

typedef struct {
    csm_punto_t p1, p2;
    int grosor;
} csm_linea_t;

typedef struct {
    csm_punto_t p1, p2;      // the point the leader points at, the start of the underline
    int grosor, tamanyo;
    char *texto;
} csm_texto_punto_t;

typedef struct {
    double xmin, ymin, xmax, ymax;
    BOOL calculados;
} csm_limites_t;

typedef struct {
    csm_punto_t p1, p2;      // insertion point and a point in the detail's direction
    char *nombre;            // "/" + name + ".fpl"
    uint16_t escala;
    csm_limites_t *limites;  // NULL until computed
} csm_detalle_t;

typedef struct {
    csm_punto_t p1, p2, p3;  // the ends and a point between them
    int grosor;
} csm_arco_t;

struct csm_defecto_t {
    int tipo, opcion;
    int cota_grosor, cota_tamanyo, cota_unidad;
    uint16_t cota_decimales;
    int cota_terminacion;
    int linea_grosor;
    BOOL linea_continuar;
    int texto_grosor, texto_tamanyo;
    char *detalle_nombre;
    uint16_t detalle_escala;
    int arco_grosor;
};

/* ---------------------------------------------------------------- entities */

// Each appends a new entity to the record and returns it; the dimension
// takes over valor and the text texto, the detail copies nombre.
csm_entidad_t *csm_anyade_acotacion(csm_punto_t p1, csm_punto_t p2, double desplazamiento, int grosor, int tamanyo,
                                    double *valor, int unidad, uint16_t decimales, int terminacion,
                                    cosmetica_t *cosmetica);
csm_entidad_t *csm_anyade_linea(csm_punto_t p1, csm_punto_t p2, int grosor, cosmetica_t *cosmetica);
csm_entidad_t *csm_anyade_texto_punto(csm_punto_t p1, csm_punto_t p2, int grosor, int tamanyo, char *texto,
                                      cosmetica_t *cosmetica);
csm_entidad_t *csm_anyade_detalle(csm_punto_t p1, csm_punto_t p2, const char *nombre, uint16_t escala,
                                  cosmetica_t *cosmetica);
// (The entity returned lives in the record's array until the next one is added.)
csm_entidad_t *csm_anyade_arco(csm_punto_t p1, csm_punto_t p2, csm_punto_t p3, int grosor, cosmetica_t *cosmetica);
