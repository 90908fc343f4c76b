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
//
// Moment factors.  Each combination is checked with its own moment factors
// Cm (of the moment amplification, for the member's My and Mz) and Cb (of
// lateral buckling, from My, the same for both flanges), taken from the
// section moments at the span's two ends (the first and last force points
// of the combination):
//   r = -M1 / M2, |M1| <= |M2|: positive in reverse (double) curvature,
//       where the two end moments have opposite signs;
//   Cb = 1.75 + 1.05 r + 0.3 r^2 <= 2.3, and 1.0 when a moment inside the
//       span exceeds both end moments;
//   Cm = 0.6 - 0.4 r >= 0.4 for a braced span, 1.0 when a moment inside
//       the span exceeds both ends; 0.85 for a span free to sway in that
//       plane, which the design tells by a buckling length above the
//       span's height (a braced member never buckles over more than its
//       length).
// These are the rules of the AISC ASD 89 and LRFD 86 codes (rolled steel
// codes 2, 3 and 6), of NBR 8800 (rolled 4), which follows LRFD 86, and of
// the AISI cold-formed rules (cold-formed codes 2 and 3).  MV-103, REAE
// (rolled 1 and 5) and MV-110 (cold-formed 1 and 4) get 1.0 for both, as
// does any span whose end moments are not known (a record that does not
// say its force points): the safe bound.
// Departure: the step as first drawn passed Cm = 0.85 and Cb = 1.75 for
// every span; Cb = 1.75 holds only with one end moment zero, so a span in
// single curvature under equal end moments (Cb = 1.0) got a lateral
// buckling capacity up to 75 % high, and 0.85 under-counted a braced span
// in single curvature (up to 1.0).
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
    descr_perfil_t *(*perfil)(const miembro_metalico_t *miembro, array_t *series_perfiles);
} dimpilmt_servicios_t;

// Copies the table; NULL empties it.
void dimpilmt_registra_servicios(const dimpilmt_servicios_t *servicios);
// CIERTO when every slot is filled; otherwise says once that the option is
// not available.
BOOL dimpilmt_servicios_disponibles(void);
const dimpilmt_servicios_t *dimpilmt_servicios(void);

void dimpilmt_esfuerzos_comb(const combs_pilar_t *combsPilar, uint16_t i, double *N, double *Qx, double *Qy,
                             double *T, double *Mx, double *My, BOOL *hay_viento_o_sismo);

// ---- moment factors (see the head)
// Whether the steel code in force (cold-formed or rolled) has the rules of
// Cm and Cb from the end moments; without them both are 1.0.
BOOL dimpilmt_norma_con_factores_momento(BOOL conformado);
// Cm and Cb of one plane from the section moments m[0] (bottom) ..
// m[n - 1] (top) of one combination; traslacional: the span may sway in
// that plane.  n below 2 or no end moment: Cb 1.0, Cm 1.0 (0.85 swaying).
void dimpilmt_factores_momento(const double *m, uint16_t n, BOOL traslacional, double *Cm, double *Cb);

// CIERTO when the member passes the span's combined forces: cold-formed
// members take combsAceroConfPil (and no rolled set), the others
// combsAceroLamPil (and no cold-formed set).  relacion (may be NULL) gets
// the governing ratio unless the check could not be made; mostrar_error
// shows that failure's text.  The six report pointers are all given or all
// NULL: on a pass they get the governing entry's N, Mx and My.  With the
// force points known, each combination is checked with its own moment
// factors (one member check a combination, over its force points).
BOOL dimpilmt_comprueba_pieza(const miembro_metalico_t *pieza, BOOL traspuesta, const combs_pilar_t *combsAceroConfPil,
                              const combs_pilar_t *combsAceroLamPil, const struct obra_t *obra, double Lx, double Ly,
                              double altura, double *relacion, BOOL mostrar_error, double *Axil_Pesimo,
                              double *Mx_Pesimo, double *My_Pesimo, double *Axil_Referencia, double *Mx_Referencia,
                              double *My_Referencia);

// What the member check found for a span, as the column listing shows it:
// whether it passes, the governing ratio, the error code of a check that
// could not be made (0: made) and the governing entry of the combination
// record (its index in the record's entries); hecho FALSO when no check ran
// (services missing, no combinations).
typedef struct {
    BOOL hecho;
    BOOL cumple;
    double relacion;
    int error;
    uint16_t pesima;
} dimpilmt_veredicto_t;

// dimpilmt_comprueba_pieza with its full verdict and no message.
void dimpilmt_veredicto_pieza(const miembro_metalico_t *pieza, BOOL traspuesta, const combs_pilar_t *combsAceroConfPil,
                              const combs_pilar_t *combsAceroLamPil, const struct obra_t *obra, double Lx, double Ly,
                              double altura, dimpilmt_veredicto_t *veredicto);


// ---- the base plate of a column start
struct descpiez_t;
typedef struct datancl_t datancl_t;
typedef struct resancl_t resancl_t;
typedef struct configpl_t configpl_t;
typedef struct progreso_t progreso_t;

// The services of the base-plate subsystem, registered by it; an empty
// table: no plate is dimensioned (the start keeps no plate result).
typedef struct {
    // The column's plate data follow its first storey's piece: a steel
    // piece keeps them adjusted or gets defaults, a concrete one loses them.
    void (*adapta_perfil)(const struct descpiez_t *pieza, const descr_perfil_t *miembro, array_t *series_perfiles,
                          int modo, datancl_t **datos);
    // The plate dimensioned for the base forces; NULL when the data say
    // there is no plate.  espesor NULL: no foundation under it.
    resancl_t *(*dimensiona_placa)(const struct descpiez_t *pieza, const descr_perfil_t *miembro, array_t *series_perfiles,
                                   int modo, const datancl_t *datos, const configpl_t *config,
                                   const double *espesor, uint16_t indHorm, const EsfComb *esfHorm,
                                   const EsfComb *esfLam, progreso_t *progreso);
    // The stored plate checked against the base forces (verdict in it).
    void (*comprueba_placa)(const struct descpiez_t *pieza, const descr_perfil_t *miembro, array_t *series_perfiles,
                            int modo, const datancl_t *datos, resancl_t *resultado, uint16_t indHorm,
                            const double *espesor, const EsfComb *esfHorm, const EsfComb *esfLam);
    // Whether a plate result reports a failure (NULL slot: it reports none).
    BOOL (*hay_error)(const resancl_t *resultado);
} dimpilmt_placas_t;

void dimpilmt_registra_placas(const dimpilmt_placas_t *placas);   // NULL empties it
const dimpilmt_placas_t *dimpilmt_placas(void);                   // NULL while empty
