// pzmetten.h - the member check of a steel member: whether it resists the
// forces of a set of combinations under the steel code in force.
//
// The driver takes the member's steel grade, turns the forces of a
// transposed piece, verifies the member and hands its profile's data, in cm,
// cm2, cm4 and cm6, to the check of its section.  Result 1 passes; the
// largest ratio, an error code (errnmet.h; 0: checked) and the combination
// of the largest ratio, or where an error stopped the check.
//
// Not built (no verdict: "not available" once, result 0 with error 0 and
// ratio 0, never a pass):
// - under MV-103 and REAE every profile and member type but the simple
//   rolled I ("IL"), welded I ("IA"), variable-depth I ("TIVS"), welded box
//   ("CA"), welded circular tube ("TCA"), flat bar ("PL"), solid square
//   ("CML"), solid round ("RML"), rolled channel ("CL"), rolled angles
//   ("LSL", "LL"), rolled and welded T ("TL", "TSS"), welded I with
//   unequal flanges ("IAS"), half a rolled I, two rolled channels welded
//   toe to toe or back to back or closed by flange plates, and two rolled I
//   or channels apart with battens or a generic link: the cold-formed
//   shapes, the double angles, the double members with an open weld and
//   the haunched and composite members follow with their checks;
// - under ASD 89, LRFD 86 and NBR 8800 the same as under MV-103;
// - under the cold-formed codes (AISI, MV-110) every cold-formed profile
//   and member type but the single plain and lipped channel ("CSC",
//   "CRC"), Z ("ZSC", "ZRC"), angles ("LSC", "LC", "LSRC", "LRC"), hats
//   ("OSC", "OMSC", "OMRC"), the channel with a web stiffener ("CRRC") and
//   the hollow sections ("CC", "CDC", "TCC"), the hat of a given overall
//   width ("OMSCC"), two channels ("CSC", "CRC") or angles ("LSC", "LC")
//   welded into a box, and the pairs checked chord by chord: channels
//   ("CSC", "CRC", "CRRC") toe to toe or back to back, "CRRC" closed into a
//   box with or without plates, and angles ("LSC", "LC", "LSRC", "LRC") in
//   a T, a U or a cross, plain ones ("LSC", "LC") also at opposite corners
//   of a box.
// Departure: a member that does not pass its verification, a cold-formed
// grade out of range or a profile type of 34 or more is reported and
// answers no verdict (result 0, error 0, ratio 0), the outputs filled.
#pragma once

#include <cstdint>

#include "array.h"
#include "mv103.h"
#include "plat_base.h"
#include "pzmetstr.h"

typedef mv103_fuerzas_t pzmetten_fuerzas_t;

// The data of the transposing callback: the caller's data and callback.
typedef struct {
    const void *datos;
    pzmetten_fuerzas_t fuerzas;
} pzmetten_traspuesta_t;

// The caller's forces turned a quarter about the member's axis: Vy' = Vz,
// Vz' = -Vy, My' = Mz, Mz' = -My.
void pzmetten_esfuerzos_traspuestos(const void *datos, int i, double *axil, double *cortante_y, double *cortante_z,
                                    double *torsor, double *flector_y, double *flector_z, int16_t *incremento);

int16_t pzmetten_comprueba_pieza(const miembro_metalico_t *pieza, const array_t *series_perfiles,
                                 double longitud_pieza, double punto_barra, int16_t traspuesta, uint16_t indice_acero,
                                 double longitud_pandeo_xy, double longitud_pandeo_xz, double coef_momentos_y,
                                 double coef_momentos_z, double lateral_sup, double lateral_inf, double cbsup,
                                 double cbinf, uint16_t num_combs, const void *datos, pzmetten_fuerzas_t fuerzas,
                                 int16_t *resultado, double *razon_maxima, int *codigo_error, int *combinacion_pesima);

// Whether the member's check under the code in force is built (otherwise
// the check answers "not available" and no verdict).
BOOL pzmetten_comprobacion_construida(const miembro_metalico_t *pieza);
// The design's "not available" box, shown once a run: a member whose check
// is not built answers no verdict.
void pzmetten_aviso_no_disponible(void);

// The material values of a member's grade (kp/cm2) and its slenderness
// limit; FALSO when the grade cannot be taken (reported).
BOOL pzmetten_material(const miembro_metalico_t *pieza, uint16_t indice_acero, double *fy, double *E, double *G,
                       double *esbeltez_limite);
