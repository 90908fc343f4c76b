// obra.h - the job record: one building job held in memory for the run.
//
// A job has two capabilities fixed at creation: con_estructura (columns,
// shear walls, floors, calculation) and con_conductos (air ducts); at least
// one is set.  The main program keeps one record, vdefObra; the
// calculation programs build their own.
//
// Conventions of the record and of every sub-record:
//   - counts are uint16_t; every array is owned, allocated to exactly its
//     count and NULL when the count is 0; OBRA_NINGUNO (USHRT_MAX) is none;
//   - strings are owned copies; a NULL optional name is the default name;
//   - BOOL is 16-bit, 1 true and 0 false; lengths in metres, angles in
//     radians;
//   - groups 1..numGrupos, group 0 the foundation; floors 1..numPlantas
//     from the bottom, floor 0 the foundation level; planta[i] is floor i+1;
//   - an element that rises through the building runs from group gpi (0:
//     on the foundation) to gpf > gpi; its storeys are the floors of groups
//     gpi+1..gpf, primeraPlanta floors lie below the first one, and groups
//     gpi (when not 0) and gpf hold one floor each.
//
//   floor:      0        1  2  3        4       5  6
//   group:      0 (cim)  1 (3 floors)   2 (1)   3 (2 floors)
//   a column gpi 2, gpf 3: primeraPlanta 4, numPlantas 2 (floors 5, 6)
//
// Invariants (prueba_invariantes_obra of the tests checks them all):
//   - datosCalc, datosPlanosEstr, desplRotulosCim exist exactly for a
//     structure job;
//   - calcCim and every calc exist exactly when calculada, every result
//     exactly when con_resultados;
//   - the floors of the groups add up to numPlantas;
//   - the point set has numGrupos+1 associations laid out as in cotas.h and
//     numPlantas+1 levels: level 0 is cotaCim, level i+1 level i plus
//     planta[i].altura;
//   - a named job has titulo_1;
//   - datosRes holds at least one bar series and each beam series list at
//     least one series (obramat.h) while the job lives;
//   - every column, duct and used shear wall stands on a point of the
//     point set marked on exactly the groups gpi..gpf it spans.
//
// The job's operations live in the modules named after them: obramat
// (materials, series, design data), obragrup (groups and floors), obranom
// (names), obrapunt (points, contours, setting-out lines), obrapil
// (columns), obracond (ducts and used shear walls), geoobra and cpant
// (shear-wall types), desrot (label displacements), obcmb (hypotheses),
// pretobra (prestressed families).
//
// Ownership: the record owns everything it points at, except the elements
// of muros and empujes_terreno (their arrays' destructors) and the column
// pieces (the piece library, with series_perfiles).  The record itself is
// the caller's: obra_crea fills it, obra_libera empties it.
#pragma once

#include <climits>
#include <cstdint>

#include "acciones.h"
#include "array.h"
#include "cotas.h"
#include "desrot.h"
#include "geoobra.h"
#include "plat_base.h"
#include "opccalc.h"
#include "opcpanyo.h"
#include "muros.h"
#include "placas.h"
#include "tablas.h"

struct serie_diametros_t;

#define OBRA_NINGUNO USHRT_MAX
#define OBRA_NUM_MATERIALES 17

// Kinds of a material slot.
#define MAT_HORMIGON 0
#define MAT_ACERO 1
#define MAT_ACERO_PERFIL_CONF 2
#define MAT_ACERO_PERFIL_LAM 3
#define MAT_ACERO_PERNOS 4

// Span kinds of a column.
#define TRAMO_PILAR_SIN_ASIGNAR 0
#define TRAMO_PILAR_ULTIMO 1
#define TRAMO_PILAR_FICTICIO 2
#define TRAMO_PILAR_DISTINTO 4
#define TRAMO_COTA_SIN_ASIGNAR (-1000.01)

#define TIP_COND_CHAPA 0
#define COND_CIRCULAR 1
#define COND_RECTANGULAR 2

// Records other subsystems own; the job only holds them.
typedef struct descpiez_t descpiez_t;          // column piece (steel profiles)
typedef struct datancl_t datancl_t;            // base-plate data of a column
typedef struct calc_pilar_t calc_pilar_t;      // calculation data of a column
typedef struct result_pilar_t result_pilar_t;  // design result of a column

// Material slot: kind, index in the list of its kind, owned name, series.
typedef struct {
    int32_t tipo;        // MAT_*, never changes
    uint16_t indice;
    char *nombre;
    uint16_t serie;      // bar or bolt series; OBRA_NINGUNO for the others
} material_t;

// Calculation data of the foundation and of a group: kept, not interpreted.
typedef struct {
    uint32_t valor[4];
    uint16_t valor16;
} calc_grupo_t;

typedef struct {
    double cota_inferior;   // TRAMO_COTA_SIN_ASIGNAR when unassigned
    double cota_superior;
    int32_t tipo_tramo;     // TRAMO_PILAR_*
} tramo_pilar_t;

typedef struct {
    uint16_t numTramos;
    tramo_pilar_t *tramo;
} tramos_pilar_t;

typedef struct {
    descpiez_t *pieza;
    double coef[4];
    tramos_pilar_t tramos;   // at least one span
    calc_pilar_t *calc;
    result_pilar_t *result;
} planta_pilar_t;

typedef struct {
    char *ref;
    uint16_t punto;
    char cimentacion_o_apeo;   // 'C' or 'A'
    double giro;
    double desplazamiento_x, desplazamiento_y;
    int32_t fijacion;          // 0 centre, 1..4 corners, 5..8 mid-sides
    uint16_t gpi, gpf, primeraPlanta, numPlantas;
    double cota_inf_apoyo_gpi, cota_sup_apoyo_gpi;
    int32_t tipo_tramo_apoyo_gpi;
    tramos_pilar_t tramos_gpi;
    planta_pilar_t *planta;
    void *ejecucion;           // run-time pointer, not stored
    calc_pilar_t *calc;
    result_pilar_t *result;
    double (*desplRotulos)[6]; // numPlanosCargasCim entries
    uint16_t numCargasHorz;
    void *cargaHorz;
    uint16_t numCargasVert;
    void *cargaVert;
    datancl_t *dat_placa_anclaje;
    int32_t seleccionado;      // 1 selected on the plan; not stored
} pilar_t;

typedef struct {
    int32_t tipo;              // COND_CIRCULAR, COND_RECTANGULAR
    double dim[2];             // diameter, or width and depth
    struct { int32_t tipo; void *valor; } valor[2];   // typed values, kind 0 empty
} planta_conducto_t;

typedef struct {
    uint16_t punto;
    double giro;
    double desplazamiento_x, desplazamiento_y;
    int32_t fijacion;
    uint16_t gpi, gpf, primeraPlanta, numPlantas;
    planta_conducto_t *planta;
    void *ejecucion;
    int32_t seleccionado;      // 1 selected on the plan; not stored
} conductoVert_t;

typedef struct {
    char *nombre;
    BOOL cerrado;
    BOOL visible;
    int16_t pluma;
    BOOL *visible_en_grupos;   // numGrupos+1
    uint16_t numVertices;
    uint16_t *punto;
    void *ejecucion;
    int32_t seleccionado;      // 1 selected on the plan; not stored
} contorno_t;

typedef struct {
    char *nombre;
    BOOL visible;
    BOOL *visible_en_grupos;   // numGrupos+1
    uint16_t punto;            // a COTA_HORVER point
    void *ejecucion;
    int32_t seleccionado;      // 1 selected on the plan; not stored
} lineaRepl_t;

typedef struct {
    char *nombreGrupo;         // only a group of several floors has one
    uint16_t numPlantas;       // at least 1
    double valor_1;
    double cargasMuertas;
    double sobrecargaUso;
    datsismo_grupo_t *sismo;
    calc_grupo_t *calc;
    desrot_t *desplRotulos;
    double cantoPendiente;     // m; above 0: the flat beams without slab hang at this depth at the next run (not stored)
} grupo_t;

typedef struct {
    char *nombrePlanta;
    double altura;
    material_t horm_pilares_y_pantallas;
    material_t horm_adicional;
    double coefPilaresHorm[2];
    double coefPilaresAcero[2];
    double anchoVientoX, anchoVientoY;   // -1.0 until set
    datsismo_planta_t *sismo;
} planta_t;

// The nine tables of a beam series, in this order.
enum {
    SV_TABLA_MONTAJE, SV_TABLA_PORTAESTRIBOS, SV_TABLA_INF,
    SV_TABLA_SUP_MONT_RECTA, SV_TABLA_SUP_SIN_MONT_RECTA,
    SV_TABLA_SUP_MONT_PATILLA, SV_TABLA_SUP_SIN_MONT_PATILLA,
    SV_TABLA_ESTRIBOS, SV_TABLA_PIEL, SV_NUM_TABLAS
};

typedef struct {
    char *descripcion;         // NULL only for series 0: the default text
    uint16_t valor;            // 7 for a new series; kept and stored
    material_t acero_pos_vigas;
    material_t acero_neg_vigas;
    material_t acero_montaje_vigas;
    material_t acero_alma_vigas;
    material_t acero_estr_vigas;
    tabla_armado_t *tabla[SV_NUM_TABLAS];   // NULL when no table file exists
} serie_vigas_t;

typedef struct {
    uint16_t numSeries;        // at least 1 while the job lives
    serie_vigas_t *serie;
} lista_series_vigas_t;

typedef struct {
    uint16_t numSeries;
    serie_diametros_t *serie;  // deep copy of the materials record's series
    lista_series_vigas_t VigasNormales;
    lista_series_vigas_t VigasCimentacion;
    tabla_armado_t *tablaPil, *tablaPantV, *tablaPantH;
    tabla_armado_t *tablaLosasInf, *tablaLosasSup, *tablaPunz;
    tabla_armado_t *tablaLosasCimInf, *tablaLosasCimSup, *tablaPunzCim;
    tabla_armado_t *tablaRetiInf, *tablaRetiSup, *tablaAbacosInf, *tablaAbacosSup, *tablaUniSup;
    opcPil_t *opcPil;
    opcPanyos_t *opcPanyos;
    opcVigas_t *opcVigas;
    opcMurFab_t *opcMurFab;
    array_t *series_perfiles;   // NULL or not empty
} datosRes_t;

typedef struct {
    uint16_t numPlanosCargasCim;
    uint16_t numPlanosReplanteo;
} datosPlanosEstr_t;

typedef struct {
    int32_t tipo;              // TIP_COND_CHAPA or 1
    double valor[8];
} opc_conductos_t;

typedef struct obra_t {
    BOOL con_estructura;
    BOOL con_conductos;
    BOOL calculada;
    BOOL con_resultados;
    char *nombre;
    char *titulo_1;
    char *titulo_2;
    int32_t normaHorm;
    int32_t normaAceroConf;
    int32_t normaAceroLam;
    material_t horm_forjados;
    material_t horm_forjados_cimentacion;
    material_t horm_pilares_y_pantallas;
    material_t horm_adicional;
    material_t acero_barras_pilares;
    material_t acero_estr_pilares;
    material_t acero_inf_losas;
    material_t acero_sup_losas;
    material_t acero_punzonamiento;
    material_t acero_inf_losas_cimentacion;
    material_t acero_sup_losas_cimentacion;
    material_t acero_punzonamiento_cimentacion;
    material_t acero_inf_forjados;
    material_t acero_sup_forjados;
    material_t acero_perfiles_conf_pilares;
    material_t acero_perfiles_lam_pilares;
    material_t acero_pernos_anclaje;
    viento_t viento;
    datsismo_t *sismo;
    asigCCE_t *asigCCE;
    datosCalc_t *datosCalc;
    datosRes_t datosRes;
    configpl_t *configPlacas;
    datosPlanosEstr_t *datosPlanosEstr;
    double coefPilaresHorm[2];
    double coefPilaresAcero[2];
    opc_conductos_t opc_conductos;
    uint16_t numGrupos;
    uint16_t numPlantas;
    char *nombreCim;
    double cotaCim;
    calc_grupo_t *calcCim;
    desrot_t *desplRotulosCim;
    grupo_t *grupo;
    planta_t *planta;
    geo_t *puntos;
    geoObra_t *pantallas;
    uint16_t numPilares;
    pilar_t *pilar;
    uint16_t numConductosVert;
    conductoVert_t *conductoVert;
    uint16_t numContornos;
    contorno_t *contorno;
    uint16_t numLineasRepl;
    lineaRepl_t *lineaRepl;
    array_t *muros;
    array_t *empujes_terreno;
} obra_t;

extern obra_t vdefObra;   // the job of the main program

// --- life of the record ---
void obra_crea(obra_t *obra, BOOL con_estructura, BOOL con_conductos);
void obra_libera(obra_t *obra);
void obra_libera_calculo(obra_t *obra);      // requires calculada
void obra_libera_resultados(obra_t *obra);   // requires con_resultados
void obra_libera_resultados_pilares_y_pantallas(obra_t *obra);
// Frees what one column owns (no calc or result may remain); the slot stays.
void obra_libera_pilar(pilar_t *pilar, array_t *series_perfiles);

// Deletes the result set of a calculation from the job's temporary folder,
// those files that exist: the files named as the job with the extensions
// of OBRA_EXT_CALCULO (forces EHP, shear-wall floor forces EPG,
// displacements DES and DSS, shear-wall panels DEP and the skeleton kept
// for them, the wall model MUR, envelopes EPP and DPP), the beams' force
// and envelope files of OBRA_FICHEROS_CALCULO_VIGAS and the slab files
// "LS.*".  Every other file of the folder stays.
#define OBRA_EXT_COPIA_DEP ".DEQ"   // the shear-wall panel skeleton a new pass completes
#define OBRA_EXT_CALCULO {".EHP", ".EPG", ".DES", ".DSS", ".DEP", OBRA_EXT_COPIA_DEP, ".MUR", ".EPP", ".DPP"}
#define OBRA_FICHEROS_CALCULO_VIGAS {"barra.pes", "entrebar.pes", "barrainc.pes", "atrancim.pes", "esfbar.dat", "esfbar.ind"}
void obra_borra_ficheros_calculo(const char *nombre);

// --- small accessors ---
BOOL obra_es_de_estructura(const obra_t *obra);   // also for a record with neither flag
void obra_pon_cota_cimentacion(obra_t *obra, double cota);
void obra_copia_coeficientes(double destino[2], const double origen[2]);
array_t *obra_muros(obra_t *obra);
BOOL obra_hay_muros(const obra_t *obra);
datsismo_t *obra_sismo(obra_t *obra);

// --- levels ---
// Sets the point set's levels from cotaCim and the floor heights (after
// checking its associations) and moves the seismic heights by the change of
// the top level since the last update.
void obra_actualiza_niveles(obra_t *obra);
double obra_cota_planta(const obra_t *obra, uint16_t planta);
// The same for a record just read: the levels are set and the seismic
// heights, stored with the job, are left as they are.
void obra_recalcula_niveles(obra_t *obra);
