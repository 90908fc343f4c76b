// servplan.h - what the floor drawings use of the later subsystems: the
// plans environment (plan types, layer tables, its runs), the construction
// drawings (plot file names, load drawers, the callback table), the load
// hypotheses, the annotations and the beam and slab results.
//
// Those subsystems are not part of the floor program; each fills its slots
// of one table (sp_registra_servicios) when it starts.  An empty slot is a
// service that is not there: nothing is drawn for it, a run it would make
// does not happen, a name it would give is absent.
//
// Records declared here for those subsystems, in the order of their members:
//   capas_t  the layer table of a plan kind (opaque, the environment's).
#pragma once

#include <cstdint>

#include "defplano.h"   // the floor plan definitions
#include "defplano_opc.h"   // the beam sheets' options
#include "fncplano.h"   // the callback table of a run
#include "lineasrep.h"  // the setting-out lines of a group
#include "planos.h"     // plan kinds, program kinds, composition modes
#include "tplrepl.h"    // the setting-out options replanteo_t
#include "plat_base.h"

struct vplan_salida_t;
struct planta_uni_t;
struct panyo_t;
struct obra_t;
struct portico;
struct punto_t;
struct lista_t;
typedef struct capas_t capas_t;


/* ---------------------------------------------------------------- plan types */

// The floor plan definition defplano_planta_t is the plans environment's
// (defplano.h).


/* ---------------------------------------------------------------- beam sheets */

// The options of the beam envelope and label sheets, defplano_envolventes_t
// and defplano_etiquetas_t, are the plans environment's (defplano_opc.h).

/* ---------------------------------------------------------------- the callback table of a run */

// The floor-plan part of the main program's callbacks handed to the plans
// environment is its fncPlantas sub-table (fncplano.h): slots 0 and 1 start
// and end a run of floor-plan sheets, 12 lists the predetermined
// reinforcement's steels, 13 ends the program, 14 draws one sheet.

/* ---------------------------------------------------------------- the services */

typedef struct sp_servicios_t {
    // construction drawings: the plot file path of a plan name (new string)
    char *(*nombre_fichero_fpl)(const char *nombre);
    // plans environment: the layer table of a plan kind, a component's layer
    // name and colour in it (NULL: no such component)
    capas_t *(*lee_capas_usuario)(int16_t tipoPlano);
    void (*libera_capas)(capas_t *capas);
    const char *(*busca_capa)(uint16_t codigo, const capas_t *capas, BYTE *color);
    // plans environment: the selection run and the continuation after the
    // beam-drawing program (non-zero when it ran); whether that program left
    // its list (deleted with borrar)
    int16_t (*selecciona_planos)(struct obra_t *obra, int32_t numGrupos, int32_t numPlantas,
                                 const int32_t *numPlantasGrupo, const char *texto, char *const *nombreGrupo,
                                 char *const *nombrePlanta, int16_t prog, const char *carpetaDatos, int16_t modo,
                                 const char *carpetaObra, const fncPlantas_t *fncPlantas);
    int16_t (*continua_planos)(struct obra_t *obra, int32_t numGrupos, int32_t numPlantas,
                               const int32_t *numPlantasGrupo, const char *texto, char *const *nombreGrupo,
                               char *const *nombrePlanta, int16_t prog, const char *carpetaDatos, int16_t modo,
                               const char *carpetaObra, const fncPlantas_t *fncPlantas);
    BOOL (*vuelve_de_planos_de_vigas)(BOOL borrar);
    // load drawers and hypothesis names
    void (*carga_puntual)(struct vplan_salida_t *salida, double valor, double divEscala, double x, double y,
                          double alto, BYTE capa, double h2);
    void (*carga_lineal)(struct vplan_salida_t *salida, double valor, double divEscala, const struct punto_t *p1,
                         const struct punto_t *p2, double alto, BYTE capa, BYTE pluma);
    void (*carga_superficial)(struct vplan_salida_t *salida, double valor, double divEscala, struct lista_t *puntos,
                              double cx, double cy, double alto, BYTE capa, BYTE pluma);
    const char *(*nombre_hipotesis)(struct obra_t *obra, int16_t hipotesis);   // NULL beyond the job's
    // annotations of a floor
    void (*dibuja_anotaciones)(struct vplan_salida_t *salida, struct planta_uni_t *planta, double divEscala,
                               double tolerancia);
    // slab results: reinforcement and punching, floor reinforcements, joist
    // moments and shears of a one-way panel (into the drawing lists)
    void (*dibuja_armados)(struct vplan_salida_t *salida, struct planta_uni_t *planta, const BYTE *plumas,
                           const defplano_planta_t *plano, int16_t e, int32_t divEscala);
    void (*dibuja_refuerzos)(struct planta_uni_t *planta, const BYTE *plumas, const defplano_planta_t *plano,
                             int32_t divEscala);
    void (*textos_panyo)(struct panyo_t *panyo, const BYTE *plumas);
    // the base reinforcement table of a floor sheet, appended to its note
    // lines (the sheet's pens say which layers it shows)
    void (*tabla_armado_base)(struct planta_uni_t *planta, const BYTE *plumas, char ***lineas, int32_t *numlineas);
    // plans environment: the options of the beam sheets, from the plans
    // folder or their defaults
    BOOL (*lee_opciones_envolventes)(defplano_envolventes_t *opciones);
    BOOL (*lee_opciones_etiquetas)(defplano_etiquetas_t *opciones);
    // beam frame detailing: the job's frame file (opened and closed around a
    // use when it was not open), the frames of a group, one frame read and
    // written back with its name lines replaced (NULL: emptied)
    // (frames/armado/vigfich.h, portico.h)
    BOOL (*vig_hay_fichero_porticos_abierto)(void);
    BOOL (*vig_abre_fichero_porticos)(const char *nombre_obra);
    void (*vig_cierra_fichero_porticos)(void);
    uint16_t (*vig_num_porticos_grupo)(uint16_t grupo);
    struct portico *(*vig_lee_portico)(uint16_t grupo, uint16_t portico);
    void (*vig_pon_nombre_portico)(struct portico *portico, const char *nombre);
    BOOL (*vig_graba_portico)(const struct portico *portico, uint16_t grupo, uint16_t portico_numero);
    void (*vig_libera_portico)(struct portico *portico);
    // plans environment: the setting-out lines of a group (a new record of
    // its horizontal and vertical lines, freed with the second slot), drawn
    // clipped to a window in integer units of 0.1 mm (left, bottom, right,
    // top), and the box they take (grown; CIERTO when anything was added)
    // (replant_lineas_grupo, replant_libera_lineas_replanteo and
    // replant_limites_lineas over lineasReplanteo_t)
    struct lineasReplanteo_t *(*lineas_replanteo)(uint16_t grupo, uint16_t numGrupos);
    void (*libera_lineas_replanteo)(struct lineasReplanteo_t *lineas);
    void (*dibuja_lineas_replanteo)(struct vplan_salida_t *salida, const struct lineasReplanteo_t *lineas,
                                    const int32_t ventana[4]);
    BOOL (*limites_replanteo)(const struct lineasReplanteo_t *lineas, double *izq, double *der, double *inf,
                              double *sup);
    // beam results: the floor's beams and the edge lines of its beam
    // alignments, pair by pair, on screen
    void (*muestra_filos)(struct planta_uni_t *planta);
} sp_servicios_t;

void sp_registra_servicios(const sp_servicios_t *servicios);   // copied; NULL empties every slot
const sp_servicios_t *sp_servicios(void);

// The load plans' drawings of a group: the distinct hypotheses of its point,
// line and surface loads, each kind only when the plan type shows it, in
// that order and in order of first appearance, at most max into hipotesis.
// A type that shows no kind of load gives the one hypothesis 0; a group
// whose shown loads are none gives 0 hypotheses (the group is made current).
int32_t sp_hipotesis_de_cargas(struct obra_t *obra, int16_t nGrupo, const defplano_planta_t *plano, BYTE *hipotesis,
                               int32_t max);
