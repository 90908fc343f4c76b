// bararmfo.h - negative (top) bars of one-way joist floors and hollow-core
// floors, laid along a floor alignment across one or more of its supports.
//
// Every alignment owns its bars; a bar is made with mem_malloc and freed
// with bararmfo_libera.  Lengths are whole centimetres (0..65535); the
// abscissas follow the alignment's (its origin's x plus the distance along
// it), x_origen <= x_extremo, and the nodes nudo_desde <= nudo_hasta lie in
// 0 .. the alignment's number of elements.  For a hollow-core bar
// (BARRA_ALV_PANYO) num is the spacing of the bars in millimetres.
//
// Stored form (binary value layer, little-endian):
//   uint16 version (1); uint16 num, ind_diam, long_izq, long_der,
//   patilla_izq, patilla_der; byte posdib, capa; uint16 nudo_desde,
//   nudo_hasta; double x_origen, x_extremo; uint16 indAvt, rotulo; bool
//   bytes cambiada, igualada, acotar_patillas.  A newer version stops the
//   program with #1667# (exit code 4).
//
// Departure, a fault mended: a straight length outside 0..65535 cm is
// reported and saturated to the range, where it was narrowed after an
// assertion only.
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"

struct redondo_t;

#define VIGUETA_PANYO 0     // joists of a one-way panel: num is a count
#define BARRA_ALV_PANYO 1   // strips of a hollow-core panel: num is a spacing (mm)
#define BARRARM_VERSION 1

typedef struct barra_arm_t {
    uint16_t num;
    uint16_t ind_diam;
    uint16_t long_izq, long_der;         // cm beyond the first and last support
    uint16_t patilla_izq, patilla_der;   // hooks, cm; 0 none
    uint8_t posdib;                      // drawing row
    uint8_t capa;                        // layer in a stack (0, 1, 2)
    uint16_t nudo_desde, nudo_hasta;
    double x_origen, x_extremo;          // abscissas, m
    uint16_t indAvt;
    uint16_t rotulo;
    BOOL cambiada, igualada, acotar_patillas;
} barra_arm_t;

/* ---------------------------------------------------------------- life cycle */

barra_arm_t *bararmfo_crea(uint16_t num, uint16_t ind_diam, uint16_t long_izq, uint16_t long_der,
                           uint16_t patilla_izq, uint16_t patilla_der, uint8_t posdib, uint8_t capa,
                           uint16_t nudo_desde, uint16_t nudo_hasta, double x_origen, double x_extremo,
                           uint16_t indAvt, uint16_t rotulo, BOOL cambiada, BOOL igualada, BOOL acotar_patillas);
// A bar from an old reinforcement file's bar record: its lengths become
// hooks at an end that is a slab edge (patilla_origen at node 0,
// patilla_extremo at node num_elementos); the packed bytes are unpacked.
barra_arm_t *bararmfo_crea_de_redondo(const struct redondo_t *re, BOOL patilla_origen, BOOL patilla_extremo,
                                      uint16_t num_elementos);
barra_arm_t *bararmfo_copia(const barra_arm_t *barra);
void bararmfo_libera(barra_arm_t *barra);

/* ---------------------------------------------------------------- fields */

uint16_t bararmfo_num_barras(const barra_arm_t *barra);
void bararmfo_asigna_num_barras(uint16_t valor, barra_arm_t *barra);
uint16_t bararmfo_num_barras_tipo(const barra_arm_t *barra, int tipo_elemento);   // 1 for a hollow-core bar
uint16_t bararmfo_ind_diametro(const barra_arm_t *barra);
void bararmfo_asigna_ind_diametro(uint16_t valor, barra_arm_t *barra);
void bararmfo_longitudes(uint16_t *long_izq, uint16_t *long_der, uint16_t *patilla_izq, uint16_t *patilla_der,
                         const barra_arm_t *barra);   // any output may be NULL
void bararmfo_asigna_longitudes(uint16_t long_izq, uint16_t long_der, uint16_t patilla_izq, uint16_t patilla_der,
                                barra_arm_t *barra);
uint8_t bararmfo_posdib(const barra_arm_t *barra);
void bararmfo_asigna_posdib(uint8_t valor, barra_arm_t *barra);
uint8_t bararmfo_capa(const barra_arm_t *barra);
void bararmfo_asigna_capa(uint8_t valor, barra_arm_t *barra);
void bararmfo_nudos(uint16_t *desde, uint16_t *hasta, const barra_arm_t *barra);
// The element range under a node range of an alignment of num_elementos.
void bararmfo_grupos_de_nudos(uint16_t *grupo_desde, uint16_t *grupo_hasta, uint16_t nudo_desde, uint16_t nudo_hasta,
                              uint16_t num_elementos);
void bararmfo_abscisas(double *x_origen, double *x_extremo, const barra_arm_t *barra);
void bararmfo_asigna_abscisas(double x_origen, double x_extremo, barra_arm_t *barra);
uint16_t bararmfo_ind_avt(const barra_arm_t *barra);
uint16_t bararmfo_rotulo(const barra_arm_t *barra);
void bararmfo_asigna_rotulo(uint16_t valor, barra_arm_t *barra);
BOOL bararmfo_cambiada(const barra_arm_t *barra);
void bararmfo_asigna_cambiada(BOOL valor, barra_arm_t *barra);
BOOL bararmfo_igualada(const barra_arm_t *barra);
void bararmfo_asigna_igualada(BOOL valor, barra_arm_t *barra);
BOOL bararmfo_acotar_patillas(const barra_arm_t *barra);
void bararmfo_asigna_acotar_patillas(BOOL valor, barra_arm_t *barra);

/* ---------------------------------------------------------------- lengths and overlaps */

uint16_t bararmfo_longitud_cm(const barra_arm_t *barra);   // straight, rounded
// With hooks; with redondear, up to a multiple of 5 cm unless both ends are hooks.
uint16_t bararmfo_longitud_total_cm(const barra_arm_t *barra, BOOL redondear);
// 0 apart, 1 touching or overlapping, 2 one midpoint inside the other, 3 both.
int bararmfo_compara_solape(const barra_arm_t *a, const barra_arm_t *b);

/* ---------------------------------------------------------------- stored form */

void bararmfo_binario(barra_arm_t *barra, FILE *fichero, BOOL grabar);
void bararmfo_graba(FILE *fichero, void *barra);   // element writer of the pointer-array files
void *bararmfo_lee(FILE *fichero);                 // element reader: a new bar
