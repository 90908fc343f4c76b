// cotas.h - what the job uses of the dimension-line point sets.
//
// The job's plan points live in one point set of the dimension-line
// subsystem, shared by columns, ducts, contours, setting-out lines and used
// shear walls.  The set is divided by group associations: association g
// (group g, 0 the foundation) covers levels primerNivel to ultimoNivel of
// the set's level array; association 0 holds level 0 only, and each next
// one starts one level after the previous one ends.  The dimension-line
// subsystem defines these operations (tests: testsupport/prueba_obra.h).
//
//   niveles: [0]=cotaCim | group 1 levels | group 2 levels | ...
//             asoc 0       asoc 1           asoc 2
//
// Point references: the elements of the job name a base point by its 16-bit
// index; segments name their ends by a 32-bit reference, below
// COTA_REF_BASE a point of one association, from it up base point
// referencia - COTA_REF_BASE.
//
// A geometry (geo_t) is a small point set of its own, in local plan
// coordinates: base points and base segments, whose data (and the
// geometry's own data pdatos) the dimension-line subsystem reaches only
// through the owner's hook tables (nine slots; cota_ganchos_t).  The
// segment set points back at the geometry's own base points, so a geometry
// moved in memory is re-linked with cgeo_reenlaza.
//
//   geo_t: tipo | pdatos | ganchos | numAsoc | PunBase | SegBase --+
//                                              ^                   |
//                                              +---- SegBase.puntos
#pragma once

#include <cstdint>
#include <cstdio>
#include "plat_base.h"

#define COTA_HORVER 2
#define COTA_REF_BASE 65536u

typedef struct {
    int32_t tipo;           // COTA_HORVER and the others
    char direccion;
    double x, y;
} cota_punto_base_t;

typedef struct {
    uint16_t numero;
    cota_punto_base_t *lista;
} cota_lista_puntos_t;

typedef struct {
    uint16_t primerNivel;
    uint16_t ultimoNivel;
} cota_asoc_t;

typedef struct cota_puntos_t cota_puntos_t;
typedef struct cota_operaciones_t cota_operaciones_t;   // callbacks of the owner

struct cota_puntos_t {
    cota_lista_puntos_t PunBase;
    uint16_t numAsoc;
    cota_asoc_t *PunAsoc;     // numAsoc entries
    uint16_t numNiveles;
    double *niveles;          // numNiveles entries
    BOOL nivelesCambiados;
    const cota_operaciones_t *operaciones;
    void *captura;
    void *datos_app;
    void *propietario;
    void *interno;            // the subsystem's own state
};

// The nine data hooks of an owner, in this slot order; a NULL slot is empty.
typedef struct {
    BOOL (*crea)(void **destino, void *obra);
    void (*vacio_2)(void);
    void (*pon)(void **hueco, void *datos);
    void (*copia)(void **destino, const void *origen);
    void (*libera)(void *datos);
    void (*lee)(void **hueco, FILE *fichero);
    void (*graba)(const void *datos, FILE *fichero);
    void (*vacio_8)(void);
    void (*vacio_9)(void);
} cota_ganchos_t;

typedef struct {
    uint32_t ind;             // point reference (COTA_REF_BASE and up: base point)
} cota_extremo_t;

typedef struct {
    cota_extremo_t origen;
    cota_extremo_t extremo;
    void *datos;              // owned through the hooks of the segment set
} cota_segmento_t;

typedef struct {
    uint16_t numero;
    cota_segmento_t *lista;
    const cota_lista_puntos_t *puntos;   // the base points the ends refer to
    const cota_ganchos_t *ganchos;
} cota_segmentos_t;

// A geometry: a shear-wall type is one of kind 0.
typedef struct geo_t {
    int32_t tipo;
    void *pdatos;                        // owned through ganchos
    const cota_ganchos_t *ganchos;
    uint16_t numAsoc;
    cota_lista_puntos_t PunBase;
    cota_segmentos_t SegBase;
    uint16_t numNiveles;
    BOOL nivelesCalculados;
    void *captura;
    void *datos_app;
} geo_t;

void cota_inicia_puntos(cota_puntos_t *puntos, int16_t a, void *b, int16_t c, const cota_operaciones_t *operaciones,
                        void *captura, void *datos_app, void *propietario);
void cota_vacia_puntos(cota_puntos_t *puntos, void *captura, void *datos_app);
// Inserts an association of numNiveles levels after asocs_abajo associations.
void cota_inserta_asoc(uint16_t asocs_abajo, uint16_t numNiveles, cota_puntos_t *puntos, int16_t modo);
void cota_borra_asoc(uint16_t asoc, cota_puntos_t *puntos);
void cota_suma_niveles_asoc(cota_puntos_t *puntos, uint16_t asoc, uint16_t n);
void cota_resta_niveles_asoc(cota_puntos_t *puntos, uint16_t asoc, uint16_t n);
void cota_asocia_punto(uint16_t punto, uint16_t primerAsoc, uint16_t ultimoAsoc, cota_puntos_t *puntos);
void cota_desasocia_punto(uint16_t punto, uint16_t primerAsoc, uint16_t ultimoAsoc, cota_puntos_t *puntos);
// Moves a point's membership from groups gpi_old..gpf_old to gpi_new..gpf_new.
void cota_cambia_grupos_punto(uint16_t punto, uint16_t gpi_old, uint16_t gpf_old, uint16_t gpi_new, uint16_t gpf_new,
                              cota_puntos_t *puntos);
void cota_xy_punto(uint16_t ind, const cota_lista_puntos_t *puntos, double *x, double *y);
// As cota_xy_punto from a point reference (base references only here).
void cota_xy_punto_asoc(uint32_t referencia, const cota_lista_puntos_t *puntos, double *x, double *y);
// Removes the point when no segment uses it (a base reference: no segment of
// the base or of any association); CIERTO when removed.  A removed base
// point lowers the higher references of every segment.
BOOL cota_borra_punto_libre(uint32_t referencia, uint16_t asoc, cota_puntos_t *puntos);
// The segments of the base set (de_base) or of association asoc.
cota_segmentos_t *cota_segmentos(BOOL de_base, uint16_t asoc, cota_puntos_t *puntos);
void cota_borra_segmento(uint16_t seg, BOOL de_base, uint16_t numAsoc, cota_segmentos_t *segmentos);

// The point set in a binary data file.
void cota_lee_puntos(cota_puntos_t *puntos, FILE *fichero, uint16_t version);
void cota_graba_puntos(const cota_puntos_t *puntos, FILE *fichero);
// Shortens chains of points that refer to another with a zero offset.
void cota_simplifica_referencias(cota_puntos_t *puntos);
// Points the set's links and owner at the job record after it moved.
void cota_reasigna_obra(cota_puntos_t *puntos, void *obra);

// --- geometries ---
void cgeo_reenlaza(geo_t *geo);   // after the record moved in memory
void *cota_asocs_geometria(int modo, uint16_t asoc, geo_t *geo);   // the association table of a geometry
