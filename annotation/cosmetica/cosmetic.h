// cosmetic.h - the annotation record of a floor group: its entities of the
// five kinds, the default style new annotations take, and its stored form.
//
// The record owns every entity (a pointer array in the order the
// annotations were made), every entity owns its kind's record, and the
// kinds' records own their strings and the optional fixed value of a
// dimension.  csm_libera frees it all.  The default style is part of the
// record; the environment's annotation dialog works on a copy of it
// (csm_copia_defecto, csm_asigna_defecto).
//
//     cosmetica_t
//       entidades --> array_t (elem_PUNTERO) --> csm_entidad_t * ...
//                                                  datos --> csm_acotacion_t,
//                                                    csm_linea_t, csm_texto_punto_t,
//                                                    csm_detalle_t, csm_arco_t
//       defecto       csm_defecto_t (embedded)
//
// Rules: entidades is never NULL while the record exists; a text's texto, a
// detail's nombre and the default's detalle_nombre are never NULL; a
// dimension's valor is owned by that dimension alone; a detail's limites
// are computed on demand and never stored; every entity has its kind's
// record; kinds are CSM_ACOTACION..CSM_ARCO.
//
// Stored form (binary data file, typed values of velkbin.h), version 5:
//     u16 version
//     u32 entity count (as bin_graba_ulong), then per entity: u16 kind and
//       the kind's fields
//       dimension  p1 p2 (2 doubles each), double desplazamiento,
//                  byte grosor, byte tamanyo, optional double valor
//                  (presence byte, then the double), u16 unidad (from v1;
//                  older: 0), u16 decimales (from v1; older: 2), byte
//                  terminacion (from v5; older: 0)
//       line       p1 p2, byte grosor
//       text       p1 p2, byte grosor, byte tamanyo, string texto (u16
//                  length and the characters)
//       detail     p1 p2, string nombre, u16 escala
//       arc        p1 p2 p3, byte grosor
//     the default style, each field from the version shown:
//        u16 tipo (0)             u16 opcion (0)
//        byte dim. grosor (0)     byte dim. tamanyo (0)
//        u16 dim. unidad (1)      u16 dim. decimales (1)
//        byte line grosor (0)     byte text grosor (1)
//        byte text tamanyo (1)    string detail name (2)
//        u16 detail escala (3)    byte arc grosor (3)
//        bool line continuar (4)  byte dim. terminacion (5)
// A field an older version lacks reads as the value a new record has; a
// record of any version is written back as version 5.
//
// Faults mended in the reader (each refuses the group file with the read
// error that names it, since the rest of the file cannot be trusted):
//   - a version above 5 read on as version 5 after a failed check: such a
//     record comes from a newer program and its fields are not known;
//   - a kind outside 0..4 was left open: its fields have no known size, so
//     the read could only go on misaligned;
//   - codes outside their ranges (thickness and size 0..4, unit 0..2, more
//     than 3 decimals, end mark 0..2, kind and operation of the default
//     style 0..4) were taken as stored, to fail later when drawn or edited;
//   - an entity count beyond the bytes left is refused before anything is
//     made;
//   - a coordinate or a dimension's offset beyond what a plot file holds
//     (read here: more than 10000 m either way, or not a number), and an
//     arc whose three points give no circle, were taken as stored and
//     stopped the drawing and the limits of the record.
// No entity without its kind's record is kept or written.
#pragma once

#include <cstdint>
#include <cstdio>

#include "anotac.h"
#include "array.h"

#define Version_Actual 5

// Ranges of the stored codes.
#define CSM_MAX_GROSOR 4
#define CSM_MAX_TAMANYO 4
#define CSM_MAX_UNIDAD 2
#define CSM_MAX_DECIMALES 3
#define CSM_MAX_TERMINACION 2
#define CSM_MAX_OPCION 4

typedef struct {
    double x, y;
} csm_punto_t;

typedef struct csm_entidad_t {
    int tipo;                // CSM_ACOTACION..CSM_ARCO
    int estado;              // 0 normal, 1 selected, 2 selected and under the cursor,
                             // 3 already has the default style, 4 under the cursor
    void *datos;             // the kind's record, owned by the entity
} csm_entidad_t;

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
    char *nombre;            // "/" + name + ".fpl", below the detail folder
    uint16_t escala;         // drawn at 1:escala
    csm_limites_t *limites;  // NULL until computed
} csm_detalle_t;

typedef struct {
    csm_punto_t p1, p2, p3;  // the ends and a point between them
    int grosor;
} csm_arco_t;

struct csm_defecto_t {
    int tipo, opcion;        // kind and operation of the annotation menu
    int cota_grosor, cota_tamanyo, cota_unidad;
    uint16_t cota_decimales;
    int cota_terminacion;
    int linea_grosor;
    BOOL linea_continuar;
    int texto_grosor, texto_tamanyo;
    char *detalle_nombre;    // "" when none is chosen
    uint16_t detalle_escala;
    int arco_grosor;
};

struct cosmetica_t {
    array_t *entidades;      // csm_entidad_t *, owned
    csm_defecto_t defecto;
};

/* ---------------------------------------------------------------- the record */

cosmetica_t *csm_crea(void);
void csm_libera(cosmetica_t *cosmetica);
// A block released through the checked release.
void csm_libera_mem(void *puntero);
// Its place inside a floor-group file; the reader gives a new record or
// stops with the read error of the file.
void csm_graba(const cosmetica_t *cosmetica, FILE *fichero);
cosmetica_t *csm_lee(FILE *fichero);

// Every field of a default style; detalle_nombre must be NULL before and
// gets a copy of nombre.
void csm_asigna_datos_defecto(csm_defecto_t *datoDefecto, int tipo, int opcion, int cotaGrosor, int cotaTamanyo,
                              int cotaUnidad, uint16_t cotaDecimales, int cotaTerminacion, int lineaGrosor,
                              BOOL continuar, int textoGrosor, int textoTamanyo, const char *nombre,
                              uint16_t escala, int arcoGrosor);

/* ---------------------------------------------------------------- entities */

// A new entity of estado 0 over the kind's record (which it then owns).
csm_entidad_t *csm_crea_entidad(int tipo, void *datos);
// Frees what the kind owns, its record and the entity.
void csm_libera_entidad(csm_entidad_t *entidad);
// The entities by index (NULL past the end) and their number.
uint32_t csm_num_entidades(const cosmetica_t *cosmetica);
csm_entidad_t *csm_entidad(const cosmetica_t *cosmetica, uint32_t i);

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
csm_entidad_t *csm_anyade_arco(csm_punto_t p1, csm_punto_t p2, csm_punto_t p3, int grosor, cosmetica_t *cosmetica);
