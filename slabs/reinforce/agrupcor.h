// agrupcor.h - where a straight line drawn on a mesh (a bar-group line or a
// flexure line) cuts a law piece of an alignment.
//
// A law piece lies on an alignment of direction HoV: (c, s) is the unit
// direction of that family (the mesh's X axis for 'H', its Y axis for 'V')
// and the piece's origin (x0, y0) fixes the line, off = c*y0 - s*x0.  An
// abscissa is the projection x*c + y*s of a plan point on (c, s), in
// metres.  A segment within cos 0.99 of the alignments is parallel and
// never cuts; a cut on either segment's own end does not count, so a line
// that only meets the piece at an end of the piece, or ends on it, adds
// nothing.
//
// A group changed while an alignment is laid (lc_cambia_agrupacion) takes
// the new bar set wherever it gives a value, and every alignment of the
// direction its line crosses, on the list's step, is queued again for the
// face.
//
// The groups that affect a package just laid (lc_agrupaciones_afectan)
// are gathered one a call: first the cuts between the bar's own group
// cuts, then the others, each within the stretch, not held by a bar of
// another package, reaching the package (or overlapping it with one of
// its bars by the margin m + 0.01 a side, m the half overlap of the bottom
// face, 0 on top), and, inside the law's cut limits, only when the bars
// merged with the groups already found stay within the longest bar.  The
// common set is the strongest by area (all bars, then the first two, then
// the first); the weaker side is marked changed.
//
// A group cutting at the abscissa of another group's side is reported
// (text 11, with both lines' ends) and taken all the same.
//
// A bar is fitted to the groups that affect its package (lc_ajusta_barra_
// agrupaciones): a bar of the group's kind takes the group's reach and
// lends it its own, a package weaker than the group takes the group's set
// and a stronger one gives the groups its own, one bar more than the group
// holds adds its entry; every group changed is queued on the other
// alignments it crosses.  A bar moved is fitted again, 20 times at most.
//
// Departure: a bar not settled after 20 passes was left silently; it is
// laid as it stands and the caller names it in the progress report.
// Interpretation: the stretch layout applies the relation once to each
// bar as it is laid (its moves kept), and lays the package again only when
// the package took the group's set.
#pragma once

#include <vector>

#include "armlosas.h"
#include "lbarras.h"
#include "lbcalc.h"
#include "losaley.h"
#include "mallarm.h"

// 1 when segment (x1, y1)-(x2, y2) cuts the piece from abscissa a1 to a2
// (m) on the line through (x0, y0), with the cut's abscissa in *abscisa and,
// when both are given, the cut point in *xc, *yc; 0 otherwise (a segment of
// no length included).
int lc_corte_alin_segmento(char HoV, double x0, double y0, double a1, double a2, double x1, double y1, double x2,
                           double y2, double *abscisa, double *xc, double *yc, const lc_datos_malla_t *datos_malla);

// The same for group record g's line.
int lc_corte_agrupacion(char HoV, double x0, double y0, double a1, double a2, const vs_agrupacion_t *g,
                        double *abscisa, double *xc, double *yc, const lc_datos_malla_t *datos_malla);

// A group line's cut with a law piece.
typedef struct agr_corte_t {
    int16_t grupo;       // its index in the table
    double abscisa;      // m
    double xcorte, ycorte;
} agr_corte_t;
typedef struct agr_tramo_t {
    std::vector<agr_corte_t> corte;   // in the order of the group table
} agr_tramo_t;

// The cuts of a piece by the groups of direction HoV and face IoS (table
// (HoV != 'H') + 2 (IoS != 'I') of agrupaciones).
void lc_cortes_agrupaciones(char HoV, char IoS, double x0, double y0, double a1, double a2,
                            const vs_agrupaciones_t agrupaciones[4], agr_tramo_t *tramo,
                            const lc_datos_malla_t *datos_malla);

// Replaces group g's bar set of table (HoV, IoS) with the n entries given
// (a 0 field keeps the old value) and queues the alignments its line
// crosses (grid rows of the mesh's geometry, alignments counted from 1 in
// them) but alin, which must be among them.  FALSO (the reason in
// agr_motivo) for a line of no extent across the direction, an alignment
// outside it or more than three bars.
BOOL lc_cambia_agrupacion(int g, vs_agrupaciones_t agrupaciones[4], uint16_t n, const vs_barra_agrup_t *barras,
                          char HoV, char IoS, uint16_t alin, lista_alins_t *lista, const lc_geometria_t *geometria);
const char *agr_motivo(void);

// A group found to affect a package, and whether its bar set must change.
typedef struct agr_central_t {
    int16_t grupo;
    char cambiado;   // 'N' as it is, 'S' to be changed
} agr_central_t;

// The groups affecting one bar's package: the leftmost and rightmost, their
// cuts and reaches, the common bar set and every group found.
typedef struct agr_afectan_t {
    int16_t agrup_izq, agrup_der;   // -1 none
    double lcorte_izq, lcorte_der;
    double xcorte_izq, ycorte_izq, xcorte_der, ycorte_der;
    double alcance_izq, alcance_der;
    std::vector<vs_barra_agrup_t> barras;   // the common set
    std::vector<agr_central_t> central;
} agr_afectan_t;

void agr_inicia_afectan(agr_afectan_t *a);
// Adds the next group affecting the package of bar b to *a and answers 1;
// 0 when none is left.  Lmas and Rmenos are the stretch's limits 0.02 m
// inside, cantoOrg and cantoExt the law's end depths (m), norma the design
// code (the bottom face's half overlap); aviso, when given, gets the
// warnings.
typedef void (*agr_aviso_f)(void *datos, const char *texto);
int lc_agrupaciones_afectan(double long_max, char HoV, char IoS, int numbarras, const barra_losa_t *Barras, int b,
                            const vs_agrupaciones_t agrupaciones[4], const agr_tramo_t *tramo, agr_afectan_t *a,
                            char Reti_o_Losa, double Lmas, double Rmenos, const lc_trozo_t *Ley, double cantoOrg,
                            double cantoExt, const serie_diametros_t *diametros, int32_t norma,
                            agr_aviso_f aviso = nullptr, void *datos = nullptr);

// What the adjustment of a bar to its groups works with.
typedef struct agr_ajuste_t {
    char HoV, IoS, Reti_o_Losa;
    uint16_t alin;
    vs_agrupaciones_t *agrupaciones;        // the four tables, changed in place
    const agr_tramo_t *tramo;
    double L, R;                            // the stretch's limits, m
    double cantoOrg, cantoExt;              // the law's end depths, m
    double long_max;
    const lc_trozo_t *Ley;
    const serie_diametros_t *diametros;
    int32_t norma;
    lista_alins_t *lista;                   // where changed groups queue alignments; NULL none
    const lc_geometria_t *geometria;        // NULL: groups are changed without queueing
    agr_aviso_f aviso;
    void *datos;
} agr_ajuste_t;

// Fits bar b of the package primerRef..*ultimoRef of *Barras to the groups
// that affect it.  The package may take the group's set (bars inserted or
// dropped, with posiciones; *cambiado set when a bar before b changes kind,
// whose area goes back to necesidad).  1 the package took the group's set
// (lay it again), 0 done, 2 not settled after 20 passes (laid as it
// stands), -1 a broken invariant (the reason in agr_motivo).
// *barraCambiada tells whether an end of the bar moved out.
int lc_ajusta_barra_agrupaciones(std::vector<barra_losa_t> *Barras, int b, int primerRef, int *ultimoRef,
                                 std::vector<int> *posiciones, BOOL *cambiado, std::vector<lb_necesidad_t> *necesidad,
                                 const agr_ajuste_t *a, BOOL *barraCambiada);
