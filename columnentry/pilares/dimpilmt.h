// dimpilmt.h - the check of a steel column member against the combined
// forces of its span, and the services of the steel subsystem it uses.
//
// The steel code checks, the member's material and the profiles of its
// series belong to the steel subsystem, which registers them here
// (dimpilmt_registra_servicios).  While a slot is empty the steel design is
// not available: the check answers FALSO (the span stays insuficiente) and
// says once "Opción no disponible en esta versión"; nothing ends.
//
// A combined force entry is stored as (N, Qy, -Qx, T, Mx, My); the member
// check receives it as (-N, -Qx, -Qy, T, My, Mx) through
// dimpilmt_esfuerzos_comb.
#pragma once

#include <cstdint>

#include "array.h"
#include "obcmbtab.h"
#include "obtramo2.h"
#include "piezas.h"
#include "plat_base.h"

struct obra_t;

// The forces of entry i of a combination record, in the member check's
// order, and whether the entry holds wind or seismic action.
typedef void (*dimpilmt_fuerzas_t)(const combs_pilar_t *combs, uint16_t i, double *N, double *Qx, double *Qy,
                                   double *T, double *Mx, double *My, BOOL *hay_viento_o_sismo);

typedef struct {
    // The material family of a member: DATMATER_LAMINADO, DATMATER_ARMADO
    // or DATMATER_CONFORMADO.
    int (*tipo_material)(const miembro_metalico_t *miembro);
    // The member check of the steel code in force (arguments in the order
    // the design passes them): whether it passes, the governing ratio, an
    // error code (0: simply not strong enough) and the governing entry.
    void (*comprueba_pieza)(const miembro_metalico_t *miembro, array_t *series_perfiles, double longitud,
                            double cero, BOOL traspuesta, uint16_t indAcero, double Lx, double Ly, double betax,
                            double betay, double lx, double ly, double cx, double cy, uint16_t numCombs,
                            const combs_pilar_t *combs, dimpilmt_fuerzas_t fuerzas, BOOL *cumple,
                            double *relacion, int *error, uint16_t *pesima);
    // The text of an error code of the member check (1..45).
    const char *(*texto_error)(int codigo);
    // The member's series profiles that make a valid member, by increasing
    // area (equal areas in series order), from the smallest or from the
    // member's own profile; a new array of *num (never 0) indices.
    uint16_t *(*perfiles_candidatos)(const miembro_metalico_t *miembro, array_t *series_perfiles,
                                     BOOL desde_actual, uint16_t *num);
    // A new member equal to the given one with that profile of its series,
    // NULL when the profile makes no valid member.
    miembro_metalico_t *(*pieza_con_perfil)(const miembro_metalico_t *miembro, array_t *series_perfiles,
                                            uint16_t perfil);
    // A new reference to the member's profile (what a span result keeps).
    perfil_t *(*perfil)(const miembro_metalico_t *miembro, array_t *series_perfiles);
} dimpilmt_servicios_t;

// Copies the table; NULL empties it.
void dimpilmt_registra_servicios(const dimpilmt_servicios_t *servicios);
// CIERTO when every slot is filled; otherwise says once that the option is
// not available.
BOOL dimpilmt_servicios_disponibles(void);
const dimpilmt_servicios_t *dimpilmt_servicios(void);

void dimpilmt_esfuerzos_comb(const combs_pilar_t *combsPilar, uint16_t i, double *N, double *Qx, double *Qy,
                             double *T, double *Mx, double *My, BOOL *hay_viento_o_sismo);

// CIERTO when the member passes the span's combined forces: cold-formed
// members take combsAceroConfPil (and no rolled set), the others
// combsAceroLamPil (and no cold-formed set).  relacion (may be NULL) gets
// the governing ratio unless the check could not be made; mostrar_error
// shows that failure's text.  The six report pointers are all given or all
// NULL: on a pass they get the governing entry's N, Mx and My.
BOOL dimpilmt_comprueba_pieza(const miembro_metalico_t *pieza, BOOL traspuesta, const combs_pilar_t *combsAceroConfPil,
                              const combs_pilar_t *combsAceroLamPil, const struct obra_t *obra, double Lx, double Ly,
                              double altura, double *relacion, BOOL mostrar_error, double *Axil_Pesimo,
                              double *Mx_Pesimo, double *My_Pesimo, double *Axil_Referencia, double *Mx_Referencia,
                              double *My_Referencia);

// ---- the base plate of a column start
struct descpiez_t;
typedef struct datancl_t datancl_t;
typedef struct resancl_t resancl_t;
typedef struct configPlacas_t configPlacas_t;
typedef struct progreso_t progreso_t;

// The services of the base-plate subsystem, registered by it; an empty
// table: no plate is dimensioned (the start keeps no plate result).
typedef struct {
    // The column's plate data follow its first storey's piece: a steel
    // piece keeps them adjusted or gets defaults, a concrete one loses them.
    void (*adapta_perfil)(const struct descpiez_t *pieza, const perfil_t *miembro, array_t *series_perfiles,
                          int modo, datancl_t **datos);
    // The plate dimensioned for the base forces; NULL when the data say
    // there is no plate.  espesor NULL: no foundation under it.
    resancl_t *(*dimensiona_placa)(const struct descpiez_t *pieza, const perfil_t *miembro, array_t *series_perfiles,
                                   int modo, const datancl_t *datos, const configPlacas_t *config,
                                   const double *espesor, uint16_t indHorm, const EsfComb *esfHorm,
                                   const EsfComb *esfLam, progreso_t *progreso);
    // The stored plate checked against the base forces (verdict in it).
    void (*comprueba_placa)(const struct descpiez_t *pieza, const perfil_t *miembro, array_t *series_perfiles,
                            int modo, const datancl_t *datos, resancl_t *resultado, uint16_t indHorm,
                            const double *espesor, const EsfComb *esfHorm, const EsfComb *esfLam);
    // Whether a plate result reports a failure (NULL slot: it reports none).
    BOOL (*hay_error)(const resancl_t *resultado);
} dimpilmt_placas_t;

void dimpilmt_registra_placas(const dimpilmt_placas_t *placas);   // NULL empties it
const dimpilmt_placas_t *dimpilmt_placas(void);                   // NULL while empty
