// losaley.h - the mesh data and moment laws of LS.ley, which the slab
// reinforcement step reads, and the maxima it builds over a law.
//
//   LS.ley   M u32 pos of each mesh's data (0x7FFFFFFF: none); there:
//            50 mesh data | numdelosas x 46 slab data | (nH + nV) u32 law
//            pos (0x7FFFFFFF: no law); a law: u16 pieces | per piece
//            2 doubles, 3 u16, u16 points | points x 66
//
// Mesh data (50 bytes): 0 u16 nH, 2 u16 nV, 4 cos_alfa, 12 sen_alfa,
// 20 cos_beta, 28 sen_beta (doubles), 36 u16 concrete, 38 u16 steel +,
// 40 u16 steel -, 42 u16 seismic flag, 44 kind ('R'/'L'), 46 u16 slabs,
// 48 u16 calculated slabs.
//
// Reads answer FALSO with one report naming LS.ley and the position, as
// the readers of losals do; counts are checked against the file's length
// before anything is allocated.
//
// Departure: the law listing was printed on the printer port LPT2; it is
// written to the file the caller gives (the reinforcement step's listing in
// the job's debug folder), since there is no such port to print on.  The
// two ordinates, whose format is not fixed, are printed as "%8.4f " each.
#pragma once

#include <cstdint>
#include <cstdio>

#include "losals.h"

/* ------------------------------------------------------------ mesh data and laws (LS.ley) */
typedef struct lc_datos_losa_t {
    double canto, desnivel, capa_compresion;
    uint8_t es_de_la_malla;
    char tipo;
    double modulo_balasto;
    uint16_t Reti_de_Abaco, losa_rectangular;
    double luz_menor;
} lc_datos_losa_t;

typedef struct lc_datos_malla_t {
    uint16_t numAlinsHorz, numAlinsVert;
    double cos_alfa, sen_alfa, cos_beta, sen_beta;
    uint16_t indHorm, indAceroP, indAceroN, con_sismo;
    char Reti_o_Losa;
    uint16_t numdelosas, numdelosas_de_calculo;
    lc_datos_losa_t *datos_losa;   // numdelosas entries, NULL when none
    uint32_t posLeyes;             // the law positions after the slab data
} lc_datos_malla_t;

typedef struct lc_punto_ley_t {
    int32_t abscisa;   // hundredths of a metre
    int8_t CortarBarrasPos, CortarBarrasNeg;   // 1 'I', -1 'D', -2 'N'
    uint8_t auxiliar, articulado;
    float cuanNeg, cuanPos, cuanNegMin, cuanPosMin, cortanteAbs, cuanNegPre, cuanPosPre;
    uint16_t losa;   // LC_SIN_LOSA: none
    uint16_t losaIzq[3], losaDer[3];
    uint8_t factorNeg[7], factorPos[7];
    char IniContFin;
} lc_punto_ley_t;

typedef struct lc_trozo_t {
    double xTrozo, yTrozo;   // the piece's reference point
    uint16_t cantoOrg, cantoExt, alin;   // end values in hundredths
    uint16_t numpuntos;
    lc_punto_ley_t *punto;   // numpuntos entries
} lc_trozo_t;

typedef struct lc_ley_t {
    uint16_t numtrozos;
    lc_trozo_t *trozo;   // NULL for an empty law
} lc_ley_t;

// Mesh data at pos of LS.ley, with its slab table.
BOOL lc_lee_datos_malla(lc_datos_malla_t *datos, const lc_fichero_ls_t *ley, uint32_t pos);
void lc_libera_datos_malla(lc_datos_malla_t *datos);
// The law at pos; LC_SIN_POSICION gives an empty law.
BOOL lc_lee_ley(lc_ley_t *ley, const lc_fichero_ls_t *fichero, uint32_t pos);
// The maxima of a law the reinforcement step builds (mem_calloc'd tables,
// freed here): one entry a piece, a count and its list (NULL when 0).
typedef struct lc_maximos_trozo_t {
    uint16_t numMaximos;
    double *listaMaximos;
} lc_maximos_trozo_t;
typedef struct lc_maximos_t {
    uint16_t numTrozos;
    lc_maximos_trozo_t *maximosTrozo;   // NULL when numTrozos is 0
} lc_maximos_t;
// Frees the law and, when given, its maxima; both end empty.  FALSO, with
// a report, when the maxima do not match the law (another count of pieces,
// a list missing or one for a count of 0): everything there is freed all
// the same.
BOOL lc_libera_ley(lc_ley_t *ley, lc_maximos_t *maximos = NULL);
// losa when it is one of the mesh's calculated slabs; -1 (an internal
// error) otherwise.
int lc_comprueba_losa_de_calculo(uint16_t losa, const lc_datos_malla_t *datos);
// Opens the reinforcement step's working file MA<malla, 3 digits>.AG of
// the job's temporary folder with modo (the tracked open).
FILE *lc_abre_fichero_ag(const char *obra, uint16_t malla, const char *modo);
// Letter of a point's cut code for face 'I' (bottom) or the top face.
char lc_caracter_corte(char IoS, const lc_punto_ley_t *punto);
// The cut limits around abscissa x (m) of a piece: the nearest 'D' left
// and the nearest 'I' right; FALSO when either is missing.
BOOL lc_limites_barra(char IoS, double x, const lc_trozo_t *trozo, int *izq, int *der);
// The diagnostic listing of a law: every piece under its head (its point
// count and alignment, then its maxima when given), the printer codes
// around a table of one line a point; with ordenadas, each point's two
// ordinates after it (ordenadas[t][2j], [2j + 1] for point j of piece t).
void lc_imprime_ley(FILE *f, const lc_ley_t *ley, const lc_maximos_t *maximos = NULL,
                    const double *const *ordenadas = NULL);
// 1 when a solid-slab mesh's own slabs have a positive ground modulus, 0
// when they have none; -1 when its slabs disagree or it has no own slab.
int lc_es_malla_de_cimentacion(const lc_datos_malla_t *datos);
