// dgarmur.h - the wall reinforcement dialog of a basement wall, floor by
// floor, and its box for the fraction of a piece's area that must comply,
// which the job's design options also open.
//
// The wall is made of pieces, one a floor it spans, indexed 0..n-1 in the
// order of the caller's arrays; piece i lies on floor primeraPlanta + i + 1.
// Each piece has a thickness on each face (kept by the job, reached through
// the callbacks) and a reinforcement record (armado2d_t).  The dialog shows
// one piece at a time, checks every piece against the forces at its check
// points (compar2d), colours what fails, and lets the user change
// thicknesses, diameters, spacings and ties, design pieces again
// (dimarm2d), copy the thickness and/or the reinforcement of the piece
// shown to marked pieces, walk the points that fail and write the listing
// of the wall (lstarm2d) into LISTADO.TMP of the job's temporary folder.
//
// Records: dgarmur_muro_t is the caller's; every array in it stays the
// caller's.  The dialog replaces elements of `armados` (a design frees the
// old record) and changes thicknesses only through the callbacks; the
// fraction is written back only when the dialog returns 1.  The dialog's
// own record (pieces pending a check or a design, their compliance, modes,
// marks) lives from the opening to the end, one dialog at a time.
//
// Modes: normal, assignment and points; the two special ones exclude each
// other, are entered only from the normal mode and disable the editing
// items.  Cancel in a mode leaves the mode; accept is disabled there.
//
// The combination coefficients of the solver hypotheses are built once
// from the calculation and combination data (obcmb_crea_coefs_comb_front
// with 1) unless the caller hands them ready in `coefs`.
//
// Rules: thicknesses and spacings in metres; a thickness change equal
// within 0.0001 does nothing; a total thickness of 0.09999 m or less or
// 0.99999 m or more is refused (text 130).  The fraction is kept as a ratio
// 0..1 and shown as a percentage 0..100 with 2 decimals; a typed number
// below 0 reads 0, above 100 reads 100.
//
// Departures, on purpose:
//   - The fraction box: a text that is no number reads as the box's last
//     accepted value (the value box gives that back before the field's own
//     check sees it), not as 0.
//   - The per-piece arrays are said to be checked by assertion only and then
//     indexed together: arrays of unequal lengths (or a missing record, a
//     piece without reinforcement) are reported and the dialog does not open
//     (result 0), so nothing is read past the shorter array.
//   - LISTADO.TMP is said to be deleted with the delete that ends the program
//     when it fails, losing the user's unsaved job; a failed delete here is
//     reported with the file's name and the dialog goes on.
//   - After an ignored check (a piece index past the arrays, a popup entry
//     past its diameter table, a diameter missing from its table) nothing
//     is read out of range: the piece or the value stays as it was.
#pragma once

#include <cstdint>

#include "array.h"
#include "datcalc.h"
#include "dialogos.h"
#include "plat_base.h"

struct coefs_comb_t;
struct serie_diametros_t;
struct tabla_armado_t;

#define DGARMUR_CATALOGO "/usr/VELK/BRALDEN/ARMADO2D"
#define DGARMUR_DIALOGO 1
#define DGARMUR_DIALOGO_ASIGNAR 2

// The job's side of the wall, floor npl (a job floor number).
// Stores the face thicknesses: 1 stored; 0 refused, the user told why and
// the stored thicknesses put back into *izq and *der.
typedef int16_t (*dgarmur_pon_espesores_t)(void *muro, void *obra, uint16_t npl, double *izq, double *der);
// The total thickness; fills the face thicknesses.
typedef double (*dgarmur_espesores_t)(uint16_t npl, void *muro, double *izq, double *der);
typedef uint16_t (*dgarmur_hormigon_t)(void *muro, void *obra, uint16_t npl);   // concrete index
typedef double (*dgarmur_altura_t)(void *muro, void *obra, uint16_t npl);       // floor height, m

typedef struct dgarmur_muro_t {
    uint16_t posContenedor;                    // the wall in the wall model (for the design)
    uint16_t muroActual;                       // the piece shown first
    const array_t *contornosContenedor;        // elem_PUNTO2D arrays: the wall's outer contours
    const array_t *puntosMuros;                // per piece: elem_PUNTO2D arrays, outline first, then openings
    const array_t *indicesHormigon;            // elem_U_SHORT, per piece (for the design)
    const array_t *ptosCompEsfContenedor;      // per piece: nudo_muro pointer arrays (check points)
    double dirX, dirY;                         // the wall's local x, for the axes symbol
    const datosCalc_t *datosCalc;
    const datsismo_t *sismo;                   // the combination data
    const struct coefs_comb_t *coefs;          // ready coefficients, or NULL to build them
    const struct serie_diametros_t *diamPilares, *diamEstribos;
    const struct tabla_armado_t *tablaVertical, *tablaHorizontal;   // the wall tables: their diameter lists
    uint16_t numDiamsEstr;                     // the tie diameters (indices into diamEstribos)
    const uint16_t *diamsEstr;
    double recubrimiento_cm;                   // geometric cover of the ties
    double porcentajeAsimetria;                // allowed difference between the faces, %
    uint16_t indAceroV, indAceroEstr;
    double *fraccion_area_debe_cumplir_armado2d;   // in and out (out on accept only)
    array_t *armados;                          // armado2d_t pointers, per piece
    const array_t *nombres;                    // elem_CADENA, per piece
    void *muro, *obra;                         // handed to the callbacks
    const char *referencia;                    // dialog and listing title
    const char *nombreObra;                    // where the temporary listing goes
    uint16_t primeraPlanta;
    dgarmur_pon_espesores_t ponEspesores;
    dgarmur_espesores_t espesores;
    dgarmur_hormigon_t hormigon;
    dgarmur_altura_t altura;
    BOOL hayEmpujes;
} dgarmur_muro_t;

// --- the dialog ---
// 1 when the user accepted and the end checks let the dialog close; 0
// otherwise (also when the first checks were cancelled or the inputs are
// inconsistent).
int16_t dgarmur_edita_armado_muro(const dgarmur_muro_t *muro);
// The fraction box: 1 accepted (the value stored, *cambiado set when it
// differs), 0 cancelled (nothing changed).
int16_t dgarmur_edita_fraccion_area(double *fraccion_area_debe_cumplir_armado2d, BOOL *cambiado);

// --- pieces of the dialog, also for its tests ---
// The tooltip of piece i of the open dialog (new string), NULL when none is open.
char *dgarmur_texto_ayuda_pieza(uint32_t i);
// The plan view's pointer at world point (x, y), a click or a movement, as
// an event of the view there would be taken.
void dgarmur_raton_plano(double x, double y, BOOL clic);
// Watches every event of the dialogs of this module (tests); NULL stops it.
void dgarmur_pon_observador(int16_t (*func)(qdlog, qevt));
