// barra.h - the working bar, clip and error records of the frame
// detailing (bar_, gra_, err_).
//
// While a frame is detailed its longitudinal bars are held as lists of
// `barra_t`, one list per kind (positive, negative, assembly, flange
// assembly, skin), the clips that tie the skin bars as a list of `grampo`
// and every problem met as a list of `err_portico_t`.  Each record is owned
// by the pointer list that holds it and freed by the list's destructor
// (bar_libera, gra_libera, err_libera).
//
// The working bar is `barra_t`, not `barra`: that name is the stored frame
// bar's (vigdatos.h), which the frame stream writes.
//
// Bars: x values are abscissae along the frame's developed axis; every
// double bar_crea stores is rounded to PORT_PREC first; comparisons are
// tolerant (0.00005).  The layer of a bar is 0 for positive and negative
// bars, its position 1..3 for assembly bars and 1 for skin bars.
//
//   invariants: numero > 0, tramo_org <= tramo_barra <= tramo_ext,
//               xizq < xder, diametro > 0, sep_max > 0, hooks >= 0 and a
//               present hook at least long_min_seg_pata long
//
// Error records carry a code and its data (codes 19, 55, 56, 57 and 68 are
// the stirrup and lattice passes'); their texts come from the beam error
// kinds of the job (errvig_texto).
//
// Departures from the written rules, each for a fault:
// - bar_piel_de_tramo and bar_montaje_alas_de_tramo: two bars of one span
//   are reported and the first is taken; a bar of the wrong kind is reported
//   and skipped, instead of being read as one of the list's kind.
#pragma once

#include "array.h"
#include "plat_base.h"

#define vig_MONTAJE_ALAS 3   // assembly position of the flanges
#define vig_PIEL_NORMAL 1    // a stored skin bar that is a bar
#define vig_PIEL_GRAMPO 2    // a stored skin bar that is a clip

struct barra_t {
    int16_t orden;           // ordinal within the list of its kind
    int32_t tipo;            // BARRA_POS, _NEG, _MONTAJE, _ALMA
    uint16_t tramo_barra, tramo_org, tramo_ext;
    uint16_t numero;         // equal bars
    double xizq, xder;
    double diametro;
    int16_t ind_diam, ind_acero;
    int16_t posicion;        // 1 positive and negative, 1..3 assembly, 2 skin
    double sep_max;          // PORT_INFINITO: unlimited
    int16_t fija;            // never merged
    double pat_izq, pat_der; // hooks, 0: none
    double long_min_seg_pata;
};

struct grampo {
    int16_t orden;
    int16_t tramo;
    int16_t en_origen;       // height referred to the span's origin
    uint16_t numero;         // stacked vertically
    double separacion;       // 0 with one clip
    double long_pata, longitud, diametro, cota;
    int16_t ind_diam, ind_acero;
};

struct err_portico_t {
    uint8_t codigo;
    int32_t indice;          // span
    double valor;            // a length, 0: unused
    uint8_t valor_cm;        // whole cm, < 127
    int16_t dato;
};

// --- bars ------------------------------------------------------------------------
struct barra_t *bar_crea(int16_t orden, int32_t tipo, uint16_t tramo_barra, uint16_t tramo_org, uint16_t tramo_ext,
                         uint16_t numero, double xizq, double xder, double diametro, int16_t ind_diam,
                         int16_t ind_acero, int16_t posicion, double sep_max, double pata_izq, double pata_der,
                         double long_min_seg_pata, int16_t fija);
void bar_libera(void *barra);
// Appends to salida the bars that may reach span tramo.
void bar_barras_en_tramo(const array_t *lista, uint16_t tramo, array_t *salida);
// Appends to salida the bars held by span tramo.
void bar_barras_de_tramo(const array_t *lista, uint16_t tramo, array_t *salida);
void bar_montaje_de_posicion(array_t *salida, const array_t *lista, int16_t posicion);
// The skin bar (flange assembly bar) of span tramo, or NULL.
struct barra_t *bar_piel_de_tramo(const array_t *piel, uint16_t tramo);
struct barra_t *bar_montaje_alas_de_tramo(const array_t *montaje_alas, uint16_t tramo);
double bar_diametro_minimo(const array_t *lista);   // 0 for an empty list
double bar_diametro_maximo(const array_t *lista);   // 0 for an empty list
const char *bar_nombre_tipo(int32_t tipo);
// How many bars of a diameter fit in a length with a clear spacing.
int bar_num_barras_caben(double longitud, double diametro, double separacion);
int bar_num_barras_piel(double altura);
BOOL bar_es_longitudinal(const struct barra_t *barra);
int16_t bar_capa(const struct barra_t *barra);
// Sort order of bars of one kind: longer, thicker, more, lower span first.
int bar_compara_orden(const struct barra_t *barra1, const struct barra_t *barra2);
BOOL bar_son_iguales(const struct barra_t *barra1, const struct barra_t *barra2);
// Merges the equal bars of the list into the earlier one (common extent,
// summed count).
void bar_agrupa_iguales(array_t *lista);
// The bars of the list that share more than 0.15 m with barra, by count.
int bar_num_barras_solapadas(const array_t *lista, const struct barra_t *barra);

// --- clips -------------------------------------------------------------------------
struct grampo *gra_crea(int16_t orden, int16_t tramo, int16_t en_origen, uint16_t numero, double separacion,
                        double long_pata, double longitud, double diametro, double cota, int16_t ind_diam,
                        int16_t ind_acero);
void gra_libera(void *grampo);
// The clip of span tramo referred to its origin and the one referred to its end.
void gra_grampos_de_tramo(const array_t *lista, int16_t tramo, struct grampo **grampoOrg,
                          struct grampo **grampoExt);

// --- errors -------------------------------------------------------------------------
struct err_portico_t *err_crea(uint8_t codigo, int32_t indice, double valor, uint8_t valor_cm, int16_t dato);
void err_libera(void *error);
