// murobra.h - the walls of the job: basement walls of reinforced concrete and
// masonry walls standing on the job's setting-out, their foundations and the
// checked setters of their data.
//
// A wall is a straight segment in plan, org -> ext, that rises from group
// gpi to group gpf (gpi < gpf, both one-floor groups; group 0 counts as
// one).  Its storeys are floors primeraPlanta+1 .. primeraPlanta+numPlantas;
// floor primeraPlanta is its base level and has no data of its own.
//
//   muro_t
//     tipo, tipo_cimentacion
//     cimentacion ----> cimentacion_muro_t   (kinds 0, 1, 2 only)
//                          arm_zapata_corrida --> (kind 1, estado_calculo != 0)
//     gpi, gpf, primeraPlanta, numPlantas
//     datosPlantas ---> [numPlantas] floor records, [k] = floor primeraPlanta+1+k
//     desnivel_ult_grupo[2], referencia, id, org, ext, rehacerDibujo
//     empujes --------> empujes_muro (never NULL)
//     armados --------> NULL or [numPlantas] armado2d_t * (NULL on masonry floors)
//
// Ownership: a wall owns everything it points at; the job's array muros
// (elem_PUNTERO) holds the walls, freed with mur_libera_muros.
//
// Rules that hold for every valid wall (mur_comprueba):
//   - the group range gives primeraPlanta and numPlantas;
//   - referencia is set; tipo_cimentacion 0..3 and cimentacion present
//     exactly for 0, 1 and 2; the footing reinforcement exactly for a strip
//     footing with estado_calculo not 0;
//   - no floor is wider than the floor below it on either side;
//   - every support kind is allowed at its floor;
//   - the pressure indices are none or below the job's number of laws.
// "left" and "right" are taken looking from org to ext; org -> ext always
// reads from left to right (within 90 degrees of the direction at 5
// degrees), the left and right data being exchanged when the points come
// the other way.
//
// Setters answer an error code (MUR_ERR_*) and store nothing when any given
// value fails, so that an error leaves the wall as it was.  Impossible
// inputs are failed checks (veassert.h).
#pragma once

#include <cfloat>
#include <cstdint>

#include "armado2d.h"
#include "empmu.h"
#include "obra.h"
#include "punto.h"

#define MURO_HA_SOTANO 1
#define MURO_FABRICA 2

#define MURO_VIGA_CIMENTACION 0
#define MURO_ZAPATA_CORRIDA 1
#define MURO_SIN_VINCULACION_EXTERIOR 2
#define MURO_CON_VINCULACION_EXTERIOR 3
#define MURO_CIMENTACION_VACIO 4

#define REH_POR_CAMBIOS_DE_ANCHOS 1
#define REH_POR_VIGAS_DE_MURO 2

#define MURO_HA_ANCHO_MIN 0.1
#define MURO_HA_ANCHO_MAX 1.0        // refused itself
#define MURO_FABRICA_ANCHO_MIN 0.05
#define MURO_FABRICA_ANCHO_MAX 2.0

#define MUR_TAM_REFERENCIA 30        // buffer of a generated reference
#define MUR_NUM_TIPOS_APOYO 9        // support kinds 1..8; 0 never allowed

// Error codes of the setters (0 no error); mur_texto_error gives the text.
#define MUR_ERR_BALASTO 1
#define MUR_ERR_TENSION 2
#define MUR_ERR_CANTO 3
#define MUR_ERR_CANTO_ZAPATA 4
#define MUR_ERR_VUELO 5
#define MUR_ERR_SEMIANCHO 6
#define MUR_ERR_ANCHO_VIGA 7
#define MUR_ERR_SEMIANCHO_OTRAS 8
#define MUR_ERR_ESPESOR_HA 9
#define MUR_ERR_ESPESOR_FABRICA 10
#define MUR_ERR_TOTAL_VIGA 11
#define MUR_ERR_TOTAL_ZAPATA 12
#define MUR_ERR_TOTAL_SIN_VINC 13

typedef struct {
    uint16_t aceroTrans, diamTrans;
    double sepTransversal;
    double patillaIzquierda, patillaDerecha;
    uint16_t aceroLong, diamLong;
    uint16_t nBarrasLong;
} arm_zapata_corrida_t;

typedef struct {
    double vueloIzquierda, vueloDerecha;
    double canto;
    double tensionAdmisible;
    double moduloBalasto;
    int32_t estado_calculo;                   // 0 none, 1 calculated, 2 changed since
    arm_zapata_corrida_t *arm_zapata_corrida;
} cimentacion_muro_t;

typedef struct {
    double anchoIzq, anchoDer;
    int32_t tipoApoyoEnMuro;                  // 1..8
    double anchoViga;
    BOOL marcaPlanta;
} datos_planta_muro_t;

typedef struct muro_t {
    int32_t tipo;
    int32_t tipo_cimentacion;
    cimentacion_muro_t *cimentacion;
    uint16_t gpi, gpf;
    uint16_t primeraPlanta, numPlantas;
    datos_planta_muro_t *datosPlantas;
    double desnivel_ult_grupo[2];
    char *referencia;
    uint16_t id;
    punto_t org, ext;
    int32_t rehacerDibujo;
    empujes_muro *empujes;
    armado2d_t **armados;
} muro_t;

// --- creation, copy and freeing ---
muro_t *mur_crea_defecto(uint16_t gpi, uint16_t gpf, obra_t *obra);
// The reference is duplicated, the pressure assignment taken over.
muro_t *mur_crea(int32_t tipo, const char *referencia, int32_t tipo_cimentacion, double vueloIzquierda,
                 double vueloDerecha, double canto, double tensionAdmisible, double moduloBalasto,
                 int32_t estado_calculo, const arm_zapata_corrida_t *arm_zapata_corrida, uint16_t gpi,
                 uint16_t gpf, const double desnivel_ult_grupo[2], empujes_muro *empujes, obra_t *obra);
muro_t *mur_copia(const muro_t *muro, obra_t *obra, BOOL con_armados);
array_t *mur_copia_muros(const array_t *muros, obra_t *obra);   // with reinforcement
void mur_libera(muro_t *muro, obra_t *obra);
void mur_libera_muros(array_t *muros, obra_t *obra);
void mur_libera_muros_obra(obra_t *obra);   // every wall of the job; the array stays, empty
void mur_libera_armados(muro_t *muro);
void obra_libera_armados_muros(obra_t *obra);   // all walls have reinforcement or none
// Stores the design of storey j (below numPlantas): a basement wall's
// reinforcement, or NULL for a masonry storey; creates armados on first use.
// The slot must be empty.  CIERTO when stored (the wall then owns armado);
// FALSO, after a failed check, leaves the wall and armado as they were.
BOOL mur_pon_armado(muro_t *muro, uint16_t j, armado2d_t *armado);
void mur_rehace_datos_plantas(muro_t *muro, obra_t *obra);
// A new group range: floor rows kept where the ranges meet, the end rows
// repeated on added floors; the reinforcement is dropped.
void mur_asigna_grupos(muro_t *muro, uint16_t gpi, uint16_t gpf, obra_t *obra);
// Whether the wall keeps every rule above; each broken one is a failed check.
BOOL mur_comprueba(const muro_t *muro, const obra_t *obra);
// The number of the first rule the wall breaks (1 range, 2 reference,
// 3 foundation, 4 widening, 5 support kind, 6 array lengths, 7 pressures),
// 0 when it is valid; no report.
int mur_regla_incumplida(const muro_t *muro, const obra_t *obra);

// --- lookups ---
muro_t *mur_busca_muro(uint16_t id, const array_t *muros);
int32_t mur_indice_muro(uint16_t id, const array_t *muros);
void mur_borra_muro(uint16_t id, array_t *muros, obra_t *obra);
uint16_t mur_id_libre(const array_t *muros);
muro_t *mur_muro(const array_t *muros, uint32_t i);

// --- accessors ---
uint16_t mur_id(const muro_t *muro);
int32_t mur_tipo_muro(const muro_t *muro);
void mur_asigna_tipo(obra_t *obra, muro_t *muro, int32_t tipo);
const char *mur_referencia(const muro_t *muro);
void mur_asigna_referencia(const char *referencia, muro_t *muro);
int32_t mur_get_rehacer_dibujo(const muro_t *muro);
void mur_anula_rehacer_dibujo(muro_t *muro);
void mur_marca_vigas_de_muro(muro_t *muro);
void mur_grupos(const muro_t *muro, uint16_t *gpi, uint16_t *gpf);
void mur_rango_plantas(const obra_t *obra, const muro_t *muro, uint16_t *primeraPlanta, uint16_t *numPlantas);
void mur_grupos_y_plantas(const muro_t *muro, const obra_t *obra, uint16_t *gpi, uint16_t *gpf,
                          uint16_t *primeraPlanta, uint16_t *numPlantas);
void mur_puntos(punto_t *org, punto_t *ext, const muro_t *muro);
void mur_datos_planta(const muro_t *muro, uint16_t npl, double *anchoIzq, double *anchoDer,
                      int32_t *tipoApoyoEnMuro, double *anchoViga, BOOL *marcaPlanta);
// Thickness at floor npl; the base level takes the first storey's data.
double mur_espesor_planta(uint16_t npl, const muro_t *muro, double *anchoIzq, double *anchoDer);
// Narrowing from floor npl to npl+1 on each side; 0 at the base and top.
void mur_diferencia_anchos(uint16_t npl, const muro_t *muro, double *difAnchoIzq, double *difAnchoDer);
void mur_asigna_datos_planta_sin_comprobar(muro_t *muro, uint16_t indice, double anchoIzq, double anchoDer,
                                           int32_t tipoApoyoEnMuro, double anchoViga, BOOL marcaPlanta);
BOOL mur_igual_planta(const muro_t *muroA, const muro_t *muroB, uint16_t npl);
uint16_t mur_hormigon_planta(const muro_t *muro, const obra_t *obra, uint16_t npl);
double mur_altura_planta(const muro_t *muro, const obra_t *obra, uint16_t npl);

// --- orientation ---
void mur_puntos_orientados(punto_t org, punto_t ext, muro_t *muro);
void mur_invierte_lados(muro_t *muro);
BOOL mur_sentido(const muro_t *muro, punto_t p1, punto_t p2, BOOL *no_paralelo);
void mur_espesor_planta_orientado(uint16_t npl, const muro_t *muro, punto_t p1, punto_t p2, double *izq,
                                  double *der);
void mur_vuelos_orientados(const muro_t *muro, punto_t p1, punto_t p2, double *izq, double *der);
void mur_anyade_copia(const muro_t *muro, uint16_t id, punto_t org, punto_t ext, obra_t *obra);

// --- references and pressures ---
BOOL mur_referencia_usada(const char *referencia, const muro_t *muro, const array_t *muros);
void mur_genera_referencia(const array_t *muros, BOOL desdeDefecto, char *buffer, uint16_t tamanyo);
// Gives a reference to every wall without one, in array order.
void mur_genera_referencias_ausentes(array_t *muros);
// The default references of many new walls made one after another (the wall
// generation): each answer is the one mur_genera_referencia gives from the
// default, found in time linear over all the walls.  The record keeps the
// keys of the references in use and the reference last given; every
// reference of the default's sequence before that one is still in use while
// walls are only added at the end of the array, so the next search starts
// there.  That is what the record is for; it starts again from the default
// when the array, the size, the default, the number of walls seen or the
// last wall seen (its address or its reference) differ.  Not noticed: an
// earlier wall taken out when a new wall then stands at the last place seen
// with that wall's address and reference, or a reference changed in place
// in an earlier wall.  A NULL record is the plain search.
typedef struct mur_referencias_t mur_referencias_t;
mur_referencias_t *mur_referencias_crea(void);
void mur_referencias_libera(mur_referencias_t *referencias);
void mur_genera_referencia_defecto(mur_referencias_t *referencias, const array_t *muros, char *buffer,
                                   uint16_t tamanyo);
// mur_crea_defecto with its reference from the record.
muro_t *mur_crea_defecto_con_referencias(uint16_t gpi, uint16_t gpf, obra_t *obra, mur_referencias_t *referencias);
void mur_renumera_empujes(uint32_t indice, array_t *muros);

// --- foundations ---
int32_t mur_tipo_cimentacion(const muro_t *muro);
BOOL mur_con_alguna_cimentacion(const muro_t *muro);
BOOL mur_con_viga_o_zapata(const muro_t *muro);
void mur_datos_cimentacion(const muro_t *muro, double *vueloIzquierda, double *vueloDerecha, double *canto,
                           double *tensionAdmisible, double *moduloBalasto);
int32_t mur_estado_calculo_cimentacion(const muro_t *muro);
arm_zapata_corrida_t *mur_datos_zapata_corrida(const muro_t *muro);
double mur_recubrimiento_zapata(const obra_t *obra);
double mur_ancho_total_cimentacion(const muro_t *muro);
void mur_asigna_tipo_cimentacion(int32_t tipo, muro_t *muro);
// Checked setter; a NULL pointer keeps that value.
int mur_asigna_datos_cimentacion(muro_t *muro, const double *vueloIzquierda, const double *vueloDerecha,
                                 const double *canto, const double *tensionAdmisible,
                                 const double *moduloBalasto);
void mur_asigna_valores_cimentacion(double vueloIzquierda, double vueloDerecha, double canto,
                                    double tensionAdmisible, double moduloBalasto, muro_t *muro);
BOOL mur_comprobar_datos_cimentacion_para_zapata_corrida(const muro_t *muro);

// --- floor data ---
// Checked setter of floor npl; a NULL pointer keeps that value; obra NULL
// skips the support-kind correction.
int mur_asigna_datos_planta(muro_t *muro, obra_t *obra, uint16_t npl, const double *anchoIzq,
                            const double *anchoDer, const int32_t *tipoApoyoEnMuro, const double *anchoViga,
                            const BOOL *marcaPlanta);
// The two half-widths only; an error is shown, and the current values are
// put back in the caller's variables (FALSO).
BOOL mur_asigna_anchos_planta(muro_t *muro, obra_t *obra, uint16_t npl, double *anchoIzq, double *anchoDer);
BOOL mur_corrige_anchos(muro_t *muro, int32_t tipo);
void mur_tipos_apoyo_permitidos(const obra_t *obra, const muro_t *muro, uint16_t npl,
                                BOOL permitidos[MUR_NUM_TIPOS_APOYO]);
void mur_tipos_apoyo_planta(const muro_t *muro, uint16_t npl, BOOL permitidos[MUR_NUM_TIPOS_APOYO]);
BOOL mur_apoyo_con_viga(int32_t tipo);
// Whether a wall beam's side of that support kind bears the slab beside it
// (0, the beam not resting on its wall, as well): kinds 1, 7 and 8 take no
// attached width on the side, so a slab there changes nothing.
BOOL mur_apoyo_con_losa(int32_t tipoApoyo);
BOOL mur_corrige_tipo_apoyo(const obra_t *obra, muro_t *muro, uint16_t indice, BOOL avisar);
void obra_corrige_tipos_apoyo_muros(obra_t *obra);
char *mur_texto_error(int codigo, uint16_t npl);   // new text, free with cad_libera
