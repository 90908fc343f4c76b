// geoobra.h - the job's shear walls: shear-wall types and used walls.
//
// Record geoObra_t, held by the job (obra_t.pantallas):
//   numGeoTipo, numGeoUsadas   u16 counts
//   geoTipo[numGeoTipo]        the types: dimension-line geometries (geo_t,
//                              kind TG_PANTALLA) in their own local plan
//                              coordinates; NULL when none
//   geoUsada[numGeoUsadas]     the used walls: a type placed at a job point,
//                              turned and shifted; NULL when none
// A type owns, through the hooks of cpant.h, its wall data pantalla_t
// (pdatos) and the leg widths anchos_t of each leg (segment data):
//
//   geo_t ---pdatos---> pantalla_t {gpi, gpf, numPlantas, primeraPlanta, nombre}
//     SegBase.lista[s].datos ---> anchos_t {anchoIzq[], anchoDer[], numPlantas}
//
// Rules:
//   - a type's range follows the job's groups as a column's does
//     (gpi < gpf <= numGrupos, end groups of one floor); its used walls
//     share it;
//   - leg widths are whole millimetres, one pair a wall floor; left and
//     right looking from the leg's origen to its extremo;
//   - a type record holds pointers into itself: after geoTipo is moved or
//     reallocated every record is re-linked (cota_reenlaza_geo); records move
//     only through cotpant_mueve_cotas and go through cotpant_libera_cotas;
//   - a used wall always names an existing type; its calc and result exist
//     only while the job holds calculation data and results.
#pragma once

#include <cstdint>
#include "array.h"
#include "cotas.h"
#include "plat_base.h"

#define TG_PANTALLA 0
#define PANT_NO_EXISTE 0
#define PANT_PRIMER_GRUPO 1
#define PANT_INTERMEDIA 2
#define PANT_ULTIMO_GRUPO 3
#define PANT_LIMITE_ESBELTEZ 50.0   // largest floor(L * h) of a leg on a floor

struct obra_t;

typedef struct {
    uint16_t gpi, gpf, numPlantas, primeraPlanta;
    char *nombre;
} pantalla_t;

typedef struct {
    uint16_t *anchoIzq;      // mm, one a wall floor
    uint16_t *anchoDer;
    uint16_t numPlantas;     // 0: no widths, both arrays NULL
} anchos_t;

// Computed mesh numbering of a used wall (kept, not interpreted).
typedef struct {
    double x, y;
    uint32_t valor;
    char comun;              // 'S' shared by legs, 'N' not
    char marca;
} vertice_pant_t;

typedef struct {
    uint16_t valor_1, valor_2;
    uint16_t numNudoInter;
    uint32_t *nudoInter;
} segmento_pant_t;

typedef struct {
    uint16_t num;
    uint32_t *nudoInter;     // for a vertex whose comun is 'S' only
    uint32_t *parteInter;
} arista_pant_t;

typedef struct {
    uint16_t valor;
    arista_pant_t *arista;   // numVertices entries
} aristas_planta_t;

typedef struct {
    uint16_t valor;
    uint16_t numVertices;
    vertice_pant_t *verticePant;
    uint16_t numSegmentos;
    segmento_pant_t *segmentoPant;
    uint32_t *parteDePlanta;        // numPlantas + 1
    uint32_t *primerNudoDePlanta;   // numPlantas + 1
    aristas_planta_t *aristasDePlanta;   // numPlantas
} calc_pantalla_t;

typedef struct {
    array_t **planta;        // numPlantas pointer arrays of armado2d_t, one a leg
} result_pantalla_t;

typedef struct {
    char *ref;
    uint16_t punto;          // USHRT_MAX while not placed
    char cimentacion_o_apeo; // 'C' or 'A'
    char caracter_2;         // kept and stored
    double giro;
    double desplazamiento_x, desplazamiento_y;
    calc_pantalla_t *calc;
    result_pantalla_t *result;
    uint16_t numDesplRotulos;     // numPlanosCargasCim
    double (*desplRotulos)[6];
} pantUsada_t;

typedef struct {
    uint16_t geoTipo;
    int32_t marca;           // highlight on the plan; not stored
    pantUsada_t pantUsada;
} geoUsada_t;

typedef struct geoObra_t {
    uint16_t numGeoTipo;
    uint16_t numGeoUsadas;
    geo_t *geoTipo;
    geoUsada_t *geoUsada;
} geoObra_t;

// --- accessors ---
uint16_t obra_num_pantallas(const struct obra_t *obra);
// PANT_* of used wall npant against group ngrupo.
int ip_num_pantalla_esta_en_grupo(const struct obra_t *obra, uint16_t npant, uint16_t ngrupo);
pantalla_t *geo_pantalla(const geo_t *geo);
pantalla_t *geo_pantalla_tipo(const geoObra_t *geoObra, uint16_t numGeoTipo);
pantalla_t *geo_pantalla_usada(const geoObra_t *geoObra, uint16_t numGeoUsada);

// --- the record ---
void geo_inicializa(geoObra_t *geo);   // empty
void geo_libera(geoObra_t *geo);       // its contents; the record stays
void geo_libera_pantusada(const geo_t *tipo, pantUsada_t *pantUsada);
void geo_copia_pantusada(const geo_t *tipo, pantUsada_t *destino, const pantUsada_t *origen);
// Puts geo in slot numGeo (replacing, or appending at numGeoTipo); the
// caller's record is left empty.
void geo_pon_tipo(geoObra_t *geoObra, uint16_t numGeo, geo_t *geo, struct obra_t *obra);
void geo_actualiza_apeo(geoObra_t *geoObra, uint16_t numGeo, const geo_t *geo);
// Deletes a type no used wall is of; higher type numbers drop by one.
void geo_borra_tipo(uint16_t numGeo, geoObra_t *geoObra, struct obra_t *obra);
// Whether type geo may go in slot numGeo; with mostrar a failure shows its
// warning.
BOOL geo_pantalla_valida(const geo_t *geo, uint16_t numGeo, const geoObra_t *geoObra, const struct obra_t *obra,
                         BOOL mostrar);

// --- the types' points ---
// Every type's base points refer straight to the end of a chain of zero
// offsets (no point moves); after the types were edited.
void obra_normaliza_cotas_pantallas(struct obra_t *obra);
