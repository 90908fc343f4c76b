// p_estrib.h - the stirrup band of a frame elevation: one stirrup bar
// object a stirrup set of the frame (barraest.h), their texts kept apart,
// the dimension chains that fix where each zone starts and ends, and the
// editor's stirrup edits (insert, delete, split, move a shared end, change
// the spacing).  The `est_` names of this module are the elevation's; the
// stirrup detailing's `est_estribos_de_tramo` and kin are another module's.
//
// Units: drawing units.  The band hangs below y_base: its texts and chains
// are placed with their top there.  y is the height of the chains, the
// texts standing on it.
//
// Records: estribos_t, made by est_Crear and freed by est_Destruir; it owns
// its stirrup objects (sorted by be_Compara: span, start, end), its zone
// (the texts' rectangles), its chains and their group of dimension lines
// (lincota.h, in the options' third dimension format) and two limits.
//
// Chains: a chain is the list of abscissae of one dimension line: the node
// axis before its first zone, the starts and ends of its zones, a single
// node axis between two zones, the axis after the last zone.  Two zones
// with two axes or more between them are in different chains.  A stirrup
// object's mark is the index of its chain (a freed index is taken first),
// or -1.  An abscissa closer to the last one than the stirrup dimensions'
// unit shows is not added.  With acotar_intervalo_estribos the chains run
// through the zone ends, otherwise through the first and last stirrups.
//
// Departures:
//   - the axis search between two zones asserted an axis on both sides;
//     zones beyond the last axis (an end cantilever) or before the first
//     have one side only, so every frame with such a cantilever of two
//     zones stopped; here an axis on one side only means no axis between.
//   - a zone without stirrup shapes (every zone after a stirrup edit) was
//     dimensioned by the mean of no points; here it is dimensioned by its
//     zone ends, at creation and at every rebuild.
//   - a spacing change left the zone's chain as it was, through the
//     stirrups of the old spacing; here that chain is rebuilt.
//   - the texts moved up step by step while two overlapped with no lower
//     bound on the step; here a step is at least a quarter of the text
//     height, so the loop always ends.
#pragma once

#include <cstdint>

#include "array.h"
#include "barraest.h"
#include "p_bandas.h"
#include "p_lincota.h"
#include "plat_base.h"
#include "velklim.h"
#include "vplan.h"
#include "zona2d.h"

#define EST_SIN_ID UINT32_MAX   // no zone on that side (est_MueveExtremo)

// One dimension chain.
typedef struct est_cadena_t {
    array_t *abscisas;   // elem_DOUBLE, increasing
    uint32_t linea;      // its line in grupo_cotas, UINT32_MAX without one
} est_cadena_t;

typedef struct estribos_t {
    const dib_bandas_t *portico;   // the elevation (not owned)
    double y_base;
    double y;
    array_t *estribos;             // elem_PUNTERO: barraest_t *, owned, sorted
    array_t *cadenas;              // elem_PUNTERO: est_cadena_t * or NULL (a free index)
    struct grupo_lineas_cota_t *grupo_cotas;   // NULL when it could not be made
    Zona2D *zona;
    struct limites_t *lim_todo, *lim_textos;
    BOOL acotar_zonas;             // the chains run through zone ends (creation)
} estribos_t;

#define EST_LIMITES_TODO 0
#define EST_LIMITES_TEXTOS 1

/* --- life cycle --- */
// mensajes: elem_CADENA list the band appends its messages to (may be NULL).
estribos_t *est_Crear(const dib_bandas_t *portico, double y, uint16_t grupo, uint16_t num_portico,
                      array_t *mensajes);
void est_Destruir(estribos_t *estribos);

/* --- access --- */
barraest_t *est_GetEstribo(const estribos_t *estribos, uint32_t ind);
uint32_t est_GetNumEstribos(const estribos_t *estribos);
const dib_bandas_t *est_GetPortico(const estribos_t *estribos);
double est_GetY(const estribos_t *estribos);
Zona2D *est_GetZona(const estribos_t *estribos);
BOOL est_MuestraEstribos(const estribos_t *estribos);
// EST_LIMITES_*; another kind is an internal error (NULL).
const struct limites_t *est_GetLimites(const estribos_t *estribos, int16_t tipo);
void est_CalculaLimites(estribos_t *estribos);
// The chain of that mark, NULL for none.
const est_cadena_t *est_GetCadena(const estribos_t *estribos, int32_t marca);

/* --- queries --- */
void est_EstribosTramo(const estribos_t *estribos, uint16_t viga, array_t *lista);
barraest_t *est_UltimoAntes(const estribos_t *estribos, double x);
barraest_t *est_PrimeroDespues(const estribos_t *estribos, double x);
BOOL est_HayEstriboEnX(const estribos_t *estribos, double x);
// 0 no axis between a and b (or axes on one side only), 1 one (its index in
// *ind_eje), 2 two or more.
int16_t est_EjeEntre(const estribos_t *estribos, double a, double b, uint32_t *ind_eje);

/* --- chains --- */
// Builds the chains of the objects of lista (elem_PUNTERO, in order).
void est_Acota(estribos_t *estribos, const array_t *lista);
// Appends val to the chain unless it shows no distance from the last one.
void est_AnyadeCota(const estribos_t *estribos, array_t *x_cotas, double val);

/* --- edits --- */
void est_AnyadeEstribo(estribos_t *estribos, barraest_t *nuevo);
BOOL est_CambiaSeparacion(estribos_t *estribos, uint32_t id, double separacion, uint16_t num_cercos,
                          uint16_t cant_cercos, uint16_t num_ramas, uint16_t cant_ramas, uint16_t ind_diam);
void est_MueveExtremo(estribos_t *estribos, uint32_t id_estribo_ant, uint32_t id_estribo_sig, double x);
void est_BorraEstribo(estribos_t *estribos, uint32_t id);
void est_DivideEstribo(estribos_t *estribos, uint32_t id, double x, barraest_t **izq, barraest_t **der);

/* --- placement, moves, drawing --- */
BOOL est_Coloca(estribos_t *estribos);
void est_Desplaza(estribos_t *estribos, double dy);
void est_Dibujar(estribos_t *estribos, const struct limites_t *clip, vplan_salida_t *salida);
