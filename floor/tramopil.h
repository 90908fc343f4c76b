// tramopil.h - how each column is cut by the level bands of the beams and
// slabs that frame into it at each floor (its spans), written into the
// job's column records; the division of long column pieces, the repair of
// storeys left without height, and the subgrade modulus at column bases.
//
// Spans of one floor lie in ascending order of level (index 0 lowest); the
// working arrays of a computation go from the highest band down.  The
// bands of floor f go into the per-floor record of the storey that arrives
// at f; at the column's start floor the lowest band goes into the start
// fields of the column record and the others into tramos_gpi.
//
// Departures, faults mended:
//   - a column-piece limit of 0 or less at a floor divides nothing there
//     (the division by it would find no end), and the repetition of the
//     division stops after a bounded number of walks;
//   - message 803 is formatted within its 100 characters;
//   - gl_asigna_modulo_balasto on a job not calculated, whose column lines
//     hold no calculation data yet, writes nothing (the check before saving
//     calls it on every save); a calculated job without them is still an
//     internal error.
#pragma once

#include <cstdint>

#include "listas.h"
#include "obra.h"
#include "plat_base.h"

struct apoyo_t;
struct bigpilar_t;
struct planta_uni_t;

// Span kinds.
#define TRAMO_PLANO 1    // a band of no height at offset 0
#define TRAMO_ROTURA 2   // a break dividing a long piece
#define TRAMO_MURO 3     // the band of a wall beam
#define TRAMO_VIGAS 4    // the band of other beams or of the slab holding the column

BOOL bp_se_solapan(double a, double b, double c, double d, BOOL contacto);
// Merges the bands of the beams of vis, removing the first beam from it;
// the number of bands (the arrays may be NULL: count only).
int bp_intervalos_vigas(lista_t *vis, BOOL contacto, int nMaxTramos, double sup[], double inf[], int tipos[]);
void bp_intervalo_muro(const lista_t *vis, uint16_t idMuro, double *sup, double *inf);
void bp_calcula_tramos(struct bigpilar_t *bp, const lista_t *vigas, const lista_t *panyos, uint16_t ngrupo,
                       struct planta_uni_t *pl);
void bp_calcula_tramos_planta(struct planta_uni_t *pl, uint16_t ngrupo);
tramos_pilar_t *bp_tramos(const struct bigpilar_t *bp);
double bp_desnivel_medio(struct bigpilar_t *bp, struct planta_uni_t *pl);
tramos_pilar_t *gl_tramos_planta(uint16_t planta, uint16_t gl);
uint16_t gl_num_tramos(uint16_t planta, uint16_t gl);
double gl_altura_tramo(uint16_t planta, uint16_t i, uint16_t gl);
void gl_inserta_tramo(uint16_t planta, uint16_t i, double desnivel, uint16_t gl);
void gl_divide_tramos(uint16_t gl, uint16_t plantaInicial, uint16_t plantaFinal, const double limites[]);
// New list of new names (free with l_liberar), NULL when there is none.
lista_t *bp_pilares_sin_altura(uint16_t planta);
BOOL gl_planta_sin_altura(uint16_t planta, uint16_t gl);
BOOL gl_reparte_desniveles(double nivel, int indice, uint16_t planta, pilar_t *pilar, int sentido);
void bp_anula_tramos_planos(void);
double bp_modulo_balasto_apoyo(const struct apoyo_t *ap, const lista_t *vigas, obra_t *obra);
BOOL bp_modulo_balasto_base(struct bigpilar_t *bp, struct planta_uni_t *pl, double *modulo, obra_t *obra);
// The base subgrade modulus of the shear-wall beams of the floor and, unless
// soloVigas, of the columns that start in its group.
void bp_asigna_balasto(struct planta_uni_t *pl, BOOL soloVigas, obra_t *obra);
void gl_asigna_modulo_balasto(double modulo, struct bigpilar_t *bp);
