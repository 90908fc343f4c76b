// mc.h - the loads of a floor group as the floor program handles them: the
// units and the unit-system factor, the value rules, the values new loads
// take, the load sets (CCE) of the job and the undo state of the loads.
//
// The loads themselves (floor/cargas.h) belong to the floor model; the floor
// keeps three lists, point, line and surface loads, in that order.  A load's
// hypothesis is the 1-based number of its CCE (1 .. numCCE of the job).
// Values are held in tonnes, tonnes per metre and tonnes per square metre;
// shown, typed and listed values are multiplied by mc_factor_unidades().
//
// A surface load's element is a contour (floor/contorno.h) whose rectangle
// record holds the hatch frame: p1 the origin, p2 the step point, ancho the
// angle in radians.  Its kept point list is the drawing cache: dropped
// (freed, set to NULL) whenever the outline, a hole or the value changes.
//
// Undo: the loads are undo kind 1 of the floor program.  The record is three
// list pointers.  The load operations bracket their edits with
// mc_antes_de_accion / mc_despues_de_accion, which hand the undo stack a
// transient record naming the floor's own lists; the provider of the floor
// program's undo kinds copies, frees, compares and restores records through
// the vkc_ and mc_restaura_cargas callbacks.  Where the floor program's
// provider of all its kinds is registered (it copies the loads of the floor
// itself), the brackets hand it the floor; mc_registra_undo registers
// instead one of this module's own that knows only kind 1 and takes the
// record, until mc_usa_proveedor_programa.
//
// Module state: the floor the undo restore writes into (the floor of the
// last bracket) and the redraw hook of the restore.
//
// Departures, each a fault mended:
//   - a CCE index at or above the job's numCCE given to the CCE callbacks is
//     reported and the operation goes on, but the index is never handed to
//     the job's own deletion, which would read past the job's load sets;
//   - text 1529 is used as a format only when its one conversion is a %s;
//     otherwise it is shown as it stands;
//   - restoring the loads from undo forgets the highlighted load, whose
//     list node goes with the old lists, instead of drawing it later.
#pragma once

#include <cstddef>
#include <cstdint>

#include "listas.h"
#include "plat_base.h"

struct obra_t;
typedef struct planta_uni_t planta_uni_t;
typedef struct carga_puntual_t carga_puntual_t;

#define EDCARG_PUNTUAL 0
#define EDCARG_LINEAL 1
#define EDCARG_SUPERFICIAL 2

#define MC_CATALOGO "/usr/VELK/BRALDEN/UNIDIR"
#define MC_TIPO_UNDO 1
#define MC_FACTOR_SISTEMA_2 9.81
#define MC_VALOR_MINIMO 0.01
#define MC_VALOR_INFERIOR (-99.)
#define MC_VALOR_SUPERIOR 320.

// ---- units
double mc_factor_unidades(void);             // 1 in unit system 1, 9.81 in system 2
const char *mc_texto_unidad(int tipo);       // EDCARG_* in the current unit system
const char *mc_texto_unidad_sistema(int sistema, int tipo);
unsigned short mc_tipo_conversion(int tipo); // magnitude kind of the conversion routine

// ---- values (internal units)
BOOL mc_valor_aceptable(double valor);       // |v| >= 0.01 and -99 <= v <= 320
double mc_valor_acotado(double valor);       // brought to the nearest bound
// x already multiplied by the unit factor, written in buffer.
void mc_formato_valor(char *buffer, size_t tam, double x);

// ---- load sets
// The name of CCE type tipo (text 879 + tipo, 876 outside -2..4), in buffer.
void mc_nombre_tipo_cce(int tipo, char *buffer, size_t tam);

// ---- values of new loads
void mc_lee_valores_actuales(double *puntual, double *lineal, double *superficial, int8_t *cce, uint16_t numCCE);
void mc_asigna_valores_actuales(double puntual, double lineal, double superficial, int8_t cce);

// ---- the loads of a floor
uint16_t mc_num_cargas(const planta_uni_t *pl);
void mc_borra_cargas_cce_superior(int n, planta_uni_t *pl);
void mc_ajusta_cargas_a_cce(int n, int redibujar, planta_uni_t *pl);
// A new surface load over the outline exterior (taken over) with its hatch
// frame; not yet in the floor.
carga_puntual_t *mc_crea_carga_superficial(lista_t *exterior, double valor, int8_t hipotesis,
                                          const planta_uni_t *pl);
void mc_cambia_valor_superficial(double valor, carga_puntual_t *csup);
void mc_descarta_dibujo(carga_puntual_t *csup);   // drops the drawing cache

// ---- the callbacks of the job's CCE editor
BOOL mc_se_puede_borrar_cce(uint16_t indice, int tipo, BOOL silencioso, struct obra_t *obra);
void mc_borra_cce(uint16_t indice, struct obra_t *obra);

// ---- undo of the loads
typedef struct mc_cargas_t {
    lista_t *cpun;
    lista_t *clin;
    lista_t *csup;
} mc_cargas_t;

mc_cargas_t *mc_registro_cargas(planta_uni_t *pl);   // names the floor's lists; free with mc_libera_registro
void mc_libera_registro(mc_cargas_t *registro);       // the record only
void *vkc_copia_cargas(void *registro);
void vkc_libera_cargas(void *registro);
int vkc_compara_cargas(void *guardado, void *actual);   // always 1 (equal)
// Installs the record's lists in the floor (which takes them over).
void mc_restaura_cargas(void *registro, planta_uni_t *pl);
void mc_antes_de_accion(planta_uni_t *pl, const char *texto);
void mc_despues_de_accion(planta_uni_t *pl, const char *texto);
void mc_registra_undo(void);
void mc_usa_proveedor_programa(void);   // the brackets hand the floor again
void mc_asigna_redibujo(void (*redibujar)(planta_uni_t *pl));   // NULL: the environment's redraw

// ---- texts used as formats
// CIERTO when every conversion of formato is, in order, of the classes of
// clases ('d' an int, 'f' a double, 's' a string), "%%" aside; flags,
// width and precision are allowed, '*' and length modifiers are not.
BOOL mc_formato_valido(const char *formato, const char *clases);
