// obrapil.h - columns of the job.
//
// The columns are obra_t.pilar[]: a reference unique among columns and used
// shear walls, a plan point, a group range with one storey record per
// floor (piece, coefficients, spans), loads, base-plate data and, after
// calculation, calc and result.
//
// Section geometry of a storey: the piece gives four extents L, R, B, T
// from its reference point; fijacion says which point of the section lies
// on the plan point (x offset, y offset):
//   0 centre (0, 0)       1 bottom-left (L, B)    2 bottom-right (-R, B)
//   3 top-left (L, -T)    4 top-right (-R, -T)    5 bottom middle (0, B)
//   6 right middle (-R, 0) 7 top middle (0, -T)   8 left middle (L, 0)
// The reference centre is the plan point plus (offset + displacement)
// turned by giro: a local (u, v) lies at (x0 + u c - v s, y0 + u s + v c).
//
// Labels on foundation-load plans: a factor f in -1..1 scales the distance
// to the edge on its side; the part beyond +-1 is a plain distance (m).
// The inverse gives factor 0 for a side of zero extent.
#pragma once

#include <cstdint>
#include "obra.h"
#include "pilares.h"

#define OBRA_MAX_REF 20

// --- references ---
// npil -1 for a new element, else the element's own index (skipped).
BOOL obra_referencia_valida(const obra_t *obra, const char *ref, BOOL es_pilar, int npil);
char *obra_referencia_defecto(const obra_t *obra, const char *ref, unsigned short maxlen);   // new string

// --- life of a column ---
void obra_pilar_defecto(const obra_t *obra, pilar_t *pilar);
BOOL obra_pilar_valido(const obra_t *obra, const pilar_t *pilar);
void obra_copia_pilar(const obra_t *obra, pilar_t *destino, const pilar_t *origen);
uint16_t obra_inserta_pilar(obra_t *obra, const pilar_t *pilar, uint16_t punto);   // the new index
void obra_mueve_pilar(obra_t *obra, uint16_t pilar, uint16_t punto);
void obra_borra_pilar(obra_t *obra, uint16_t pilar);
// Releases the point an element with groups gpi..gpf left: removed when
// nothing else uses it, else only unmarked for those groups.
void obra_suelta_punto_elemento(obra_t *obra, uint16_t punto, uint16_t gpi, uint16_t gpf);
// Moves an element of groups gpi..gpf standing on *punto to the free point
// nuevo: nuevo takes those groups and the old point is released as above.
void obra_mueve_punto_elemento(obra_t *obra, uint16_t *punto, uint16_t nuevo, uint16_t gpi, uint16_t gpf);
// Whether a change that leaves piece `primera` as the first storey of column
// p can go on: a steel first storey needs base-plate data, its own or the
// default ones of the piece.  Where there are none (the base plates are not
// in this version) the column is named in message `mensaje` of the
// column-entry catalog ("#n#", "%s" the reference) and the answer is FALSO:
// the caller leaves the job as it was, since the next save could not write
// a steel column without its plate.
BOOL obra_admite_primera_pieza(const pilar_t *p, const descpiez_t *primera, const char *mensaje);

// --- storeys and geometry (planta: 0-based floor index) ---
uint16_t obra_indice_planta_pilar(const pilar_t *pilar, uint16_t planta);
void obra_extension_planta_pilar(const obra_t *obra, const planta_pilar_t *pilar_pl, double *L, double *R, double *B,
                                 double *T);
void obra_extension_pilar(const obra_t *obra, uint16_t pilar, uint16_t planta, BOOL con_placa, double *L, double *R,
                          double *B, double *T);
void obra_centro_pilar_planta(const obra_t *obra, uint16_t pilar, uint16_t planta, double *x, double *y);
void obra_centro_geometrico_pilar_planta(const obra_t *obra, uint16_t pilar, uint16_t planta, BOOL con_placa, double *x,
                                         double *y);
// Corners (-L,-B), (R,-B), (R,T), (-L,T) around (x0, y0), turned by giro.
void obra_esquinas_extension(const obra_t *obra, const planta_pilar_t *pilar_pl, double x0, double y0, double giro,
                             double x[4], double y[4]);
void obra_esquinas_pilar_planta(const obra_t *obra, uint16_t pilar, uint16_t planta, double x[4], double y[4]);
// The fixing offset of extents L, R, B, T (table above).
void obra_desplazamiento_fijacion(int32_t fijacion, double L, double R, double B, double T, double *dx, double *dy);

// --- design data of the start ---
// The designed steel member (profile) of a steel column's start: the member
// of the first span result of its first storey.  NULL for a concrete first
// storey, when that storey has no result, or when its design was
// insufficient (a result holds a member exactly when it is not).  The
// result's section kind must be the first storey's piece kind.
descr_perfil_t *obra_armado_pilar(const pilar_t *pilar);
// The concrete under the column's start: horm_forjados_cimentacion when the
// base subgrade modulus of its calculation data (which must exist) is
// positive, horm_forjados when it is 0; a negative modulus is refused.
uint16_t obra_indice_hormigon_arranque_pilar(const obra_t *obra, const pilar_t *pilar);

// --- labels on foundation-load plans ---
void obra_posicion_rotulo_pilar(const obra_t *obra, uint16_t pil, double fx, double fy, double margen, double *x,
                                double *y);
void obra_factores_rotulo_pilar(const obra_t *obra, uint16_t pil, double x, double y, double margen, double *fx,
                                double *fy);
// The rule of both, about centre (x0, y0) turned by giro with extents L, R,
// B, T (shared with the used shear walls).
void obra_posicion_rotulo(double x0, double y0, double giro, double L, double R, double B, double T, double fx,
                          double fy, double *x, double *y);
void obra_factores_rotulo(double x0, double y0, double giro, double L, double R, double B, double T, double x, double y,
                          double *fx, double *fy);

// --- spans ---
int32_t obra_tipo_tramo(uint16_t i, uint16_t n, double cota_inferior, double cota_superior);
void obra_asigna_tipos_tramos(tramos_pilar_t *tramos, BOOL comprobar);
void obra_asigna_tipos_tramo_pilares(obra_t *obra);
