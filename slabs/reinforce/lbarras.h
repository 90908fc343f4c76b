// lbarras.h - the slab bars the layout lays, their packages, and the bar
// groups that tie bars of neighbouring alignments, with their block in the
// mesh's work file MA<nnn>.AG.
//
// A bar (barra_losa_t) is one bar of one face of one alignment stretch;
// abscissae are metres along the alignment, hooks metres added beyond the
// straight part.  Its length abscext - abscorg + patorg + patext never
// passes the longest bar of the options by more than 0.01 m.  The bars of a
// package are consecutive in the stretch's array with numero_en_paquete
// 0, 1, 2; a package has at most three bars and its bars share the groups.
// The arrays of bars and of their positions are the caller's vectors.
//
// The groups are the mesh's four tables vs_agrupaciones_t (armlosas.h),
// w = (HoV != 'H') + 2 (IoS != 'I'); the unified groups of a direction
// live in its alignment list (mallarm.h).
//
// Group block of MA<nnn>.AG, little-endian, packed.  The file opens with
// u16 N (slabs) and 2N + 1 u32 positions (leyfich.h); the last, at 2 + 8N,
// is where the block starts:
//
//   'A'
//   w = 0..3:  u16 count | per group:
//                 0 x1  8 y1  16 x2  24 y2  32 alcanceIzq  40 alcanceDer
//                48 u16 bars (0..3) | bars x 36:
//                      0 i16 cada  2 i16 indfi  4 longIzq  12 patIzq
//                     20 longDer  28 patDer                 (f64 each)
//   'A'
//   'H' u16 n  n x i16 unified groups  'H'
//   'V' u16 n  n x i16 unified groups  'V'
//
// Departure: the reader asserted only the letters; here every count and
// position is checked against what the file still holds before anything
// is allocated, a group of more than three bars is refused, and a damaged
// block is refused naming the file and the position (reported through the
// slab files' report), so that an older or damaged file never allocates
// on a count it does not hold.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "armlosas.h"
#include "losaley.h"
#include "mallarm.h"

struct serie_diametros_t;

typedef struct barra_losa_t {
    uint16_t cada;                  // solid: spacing in mm (a multiple of 5); waffle: bars a rib
    int16_t indfi;                  // diameter, an index of the table's series
    uint16_t numero_en_paquete;     // 0 first bar of its package, then 1, 2
    double abscorg, abscext;        // straight part, m
    double patorg, patext;          // hooks, m (0 none)
    double abscLimIzq, abscLimDer;  // cut limits that bound the bar, m
    float lnodoI, lnodoD;           // span of the group cuts it takes part in (1e6 / -1e6 none)
    double xcorteI, ycorteI, xcorteD, ycorteD;   // where its group lines cross the alignment
    int16_t grupoI, grupoD;         // -1 none
    double abscorg_calculo, abscext_calculo;     // the ends the calculation asked for
    int32_t origen, extremo;        // law points covered by calculation, -1 unset
} barra_losa_t;

#define LB_MAX_BARRAS_AGRUP 3

/* ------------------------------------------------------------ the group block of MA<nnn>.AG */
// Reads the block into empty tables and into the two direction lists,
// which must hold no unified groups.  FALSO for a damaged block (reported,
// naming the file and the position): everything read is freed again.
BOOL lb_lee_agrupaciones(vs_agrupaciones_t agrupaciones[4], alins_a_armar_t *listas, const lc_fichero_ls_t *fichero);
// Writes the block at the position the file's head gives; FALSO on a
// failed write or a head that does not fit the file.
BOOL lb_graba_agrupaciones(const vs_agrupaciones_t agrupaciones[4], const alins_a_armar_t *listas, FILE *fichero);
// Frees the bar and group arrays; the tables end empty.
void lb_libera_agrupaciones(vs_agrupaciones_t agrupaciones[4]);

/* ------------------------------------------------------------ bars and packages */
void lb_inicia_barra(barra_losa_t *barra, double abscLimIzq, double abscLimDer, double abscorg, double abscext);
// Appends a bar between the limits at points puntoIzq and puntoDer of the
// piece, both ends at puntoMax, which is recorded in posiciones; its index.
int lb_nueva_barra(std::vector<barra_losa_t> *Barras, std::vector<int> *posiciones, int16_t indfi, uint16_t cada,
                   const lc_trozo_t *Ley, int puntoIzq, int puntoDer, int puntoMax, uint16_t numero_en_paquete);
// The first and last bar of the package that starts at barra.  FALSO for a
// bar that starts no package or a package whose places do not follow 0, 1,
// 2 (the layout's own arithmetic; the caller stops naming the stretch).
BOOL lb_paquete(int barra, const barra_losa_t *Barras, int numbarras, int *primerRef, int *ultimoRef);

/* ------------------------------------------------------------ names and descriptions */
// The face's name: text 46 for 'I', 45 for 'S'.
const char *lb_nombre_cara(char IoS);
// The name of diameter indfi of the series ("" past it).
const char *lb_nombre_diametro(int indfi, const serie_diametros_t *diametros);
// "<diameter> <text 42> <cada> mm." for one set (cada1 0) or "... + ..."
// for two, then text 41 with that and the area of both (tipo 'L' a mesh,
// 'R' a rib).  Nothing is cut.
std::string lb_describe_armado(int indfi1, uint16_t cada1, int indfi2, uint16_t cada2,
                               const serie_diametros_t *diametros, char tipo = 'L');
// A string formatted from a catalog text or a format, grown to fit.
std::string lb_formatea(const char *formato, ...);

/* ------------------------------------------------------------ the layout listing */
// The listing file of the layout (INFOARM), NULL when off.
void lb_pon_listado(FILE *listado);
FILE *lb_listado(void);
// "Barra  n <label>\t<org> (+ <hook>P) - <end> (+ <hook>P) <cada><diameter>".
void lb_traza_barra(const char *etiqueta, int indice, const barra_losa_t *Barras, const serie_diametros_t *diametros);
