// lptramos.h - the shear along a checked punching contour: the cut record,
// the spreading of the shear peaks along the contour, the joining of short
// gaps, and the line of bars designed for each stretch the concrete alone
// does not carry (or the stretch marked as one no reinforcement can save).
//
// A contour's points are in plan (m) here.  Side i runs from point i to
// point i + 1 (the closing side from the last point to point 0 on a closed
// contour only) and its cuts, in ascending dist_org, hang from point i.  A
// cut at dist_org p lies at P(i) + p / 65535 (P(i+1) - P(i)).  The cuts of
// the contour in order (sides 0, 1, ...) are numbered 0 .. N - 1 here; its
// abscissa is the length along the contour from cut 0.
//
// Spreading (lp_distribuye_cortante): each cut's window reaches the cuts
// within 0.4 m each way, in the weights 1 / (|o| + 1) of their offset o; a
// cut takes the mean of the shears that reach it, weighted by those weights
// times the senders' tributary lengths, and the whole is scaled so that the
// trapezoid integral of the shear along the contour is the same before and
// after.  On evenly spaced cuts this is laying each cut's shear over its
// window (the weights' sum W the trapezoid integral of that tent).  The
// factor is scaled with the shear.
//
// Stretches (lp_tramos_contorno): runs of consecutive cuts with a factor
// above the threshold; a run that holds the closing point of a closed
// contour is one stretch.  Each is widened by one cut at each end before
// its bars are laid.
//
// Bars (lp_arma_tramo): at s = floor(d x separation factor x 100) / 100
// (whole centimetres), n = ceil(T / s) bars centred on the stretch (a closed
// stretch at T / n), each carrying the shear of its band of s:
//   EHE-08 46.4.1: Fsd <= 0.75 tau_rd b d + 1.5 (d / sr) Asw fya,d,
//                  fya,d <= 400 N/mm2;
//   ACI 318-19 22.6.6.1, 22.6.7.1: Vu <= phi (vc + Av fyt / (b sr)) b d, with vc
//                  the share beside stirrups or studs, fyt <= 420 MPa;
// sr the distance between the lines (the surfaces' band step).  Where no
// steel is needed the bar keeps the minimum 0.02 fcd / fy s sr.  The bar is
// the first diameter of the table, in its order, whose area is at least
// the area needed.  When none is, or the one chosen is above 13 mm and not
// the table's first, the spacing is halved (whole centimetres) while it is
// above 0.05 m and every bar is designed again; under 0.05 m only a need no
// diameter meets halves it again, down to 0.01 m.
//
// Departures, each a fault mended:
//   - each cut's shear was laid over its window in the weights of the cut
//     offsets whatever the cuts' spacing, so a uniform shear came out
//     uneven where the cuts crowd (a corner's short chords beside sides cut
//     every cell: 1.2 became 0.73 to 1.49) and stretches over capacity got
//     no bars: the weighted mean at each cut keeps a uniform shear uniform,
//     the same as before on evenly spaced cuts, the integral kept;
//   - a bar's diameter was the square root of the area needed (the side of
//     a square bar, 21 % short of area): the round bar's area is at least
//     the area needed;
//   - the bars took the shear left after the concrete's whole resistance:
//     the concrete's share beside bars is 0.75 tau_rd (EHE-08) or vc of
//     Table 22.6.6.1 (ACI 318-19), with phi on the whole;
//   - steel capped at 4200 kg/cm2: fya,d <= 400 N/mm2, fyt <= 420 MPa;
//   - the code-5 factor 1.15 on the acting shear: the shear comes factored
//     from the slab results, as for the other codes;
//   - a stretch that no bar fits even at 0.01 m took the table's last
//     diameter as if it carried the shear: it is written as a stretch that
//     cannot be reinforced (index 255) and said;
//   - broken cut records (a side without cuts, a first cut off its side's
//     start, positions going back, an open contour not ending at its last
//     point, a step longer than the mesh's cell, a zero shear or factor)
//     were assertions read on: each refuses the slab naming the point
//     (lp_rechaza_etapa, LP_ETAPA_RECHAZA);
//   - a cut's count was limited to 505 a side: the array grows.
#pragma once

#include <cstdint>
#include <vector>

#include "lpcont.h"

#pragma pack(push, 1)
struct lp_corte_t {
    uint16_t dist_org;   // 0 at the side's start, 65535 at its end
    float cortante;      // acting shear per unit width
    float factor;        // utilisation: acting over resisting
};
#pragma pack(pop)
static_assert(sizeof(lp_corte_t) == 10, "the cut record is 10 bytes");

#define LP_DIST_ORG_FIN 65535
#define LP_VENTANA_REPARTO 0.4      // m each way
#define LP_INDICE_SIN_ARMADO 255    // a stretch no reinforcement can carry

// Adds a cut to the side starting at point p, keeping dist_org ascending;
// a cut at a position already held changes nothing.  Answers its index.
int lp_inserta_corte(lp_punto_t *p, uint16_t dist_org, float cortante, float factor);

// A cut's place along the contour.
typedef struct lp_posicion_corte_t {
    int lado, corte;
    double x, y, abscisa;
} lp_posicion_corte_t;

// The cuts of the contour in order, with their plan points and abscissas,
// and the contour's length T (for a closed contour the length back to cut
// 0).  pasoMaximo > 0: no step between cuts may reach it.  FALSO after
// lp_rechaza_etapa(etapa, the point) on broken cuts.
BOOL lp_posiciones_cortes(const lp_contorno_t *c, double pasoMaximo, const char *etapa,
                          std::vector<lp_posicion_corte_t> *pos, double *T);

// Spreads the shear of every cut over its window; 1 when a cut's factor is
// still above umbral afterwards, 0 when none is, LP_ETAPA_RECHAZA on broken
// cuts.
short lp_distribuye_cortante(lp_contorno_t *c, double umbral, double pasoMaximo);
// A cut at or below umbral between two cuts above it is raised to 1.01 x
// umbral (visited in order, a raised cut counts as above for the next).
void lp_une_tramos(lp_contorno_t *c, double umbral);
// The stretches of the contour, as pairs of cut numbers (first, last) in
// the scan order; a stretch across a closed contour's closing point has
// first > last.
std::vector<std::pair<int, int>> lp_tramos_contorno(const lp_contorno_t *c, double umbral);

// ---------------------------------------------------------------- design
#define LP_FAMILIA_EHE 0   // codes 1 to 5
#define LP_FAMILIA_ACI 1   // codes 6 and 7
#define LP_FAMILIA_TABLA 2 // code 3: the table's stresses, bars as a truss
                           // (Asw = (V - tau b d) sr / (0.9 d fy), fy <= 4200 kg/cm2)
#define LP_FAMILIA_NBR 3   // code 5's ribs (lpnbr.h); its punching goes by EHE-08's

typedef struct lp_diametro_t {
    uint8_t indice;   // index in the table's bar series
    double mm;        // its diameter
} lp_diametro_t;

typedef struct lp_diseno_punz_t {
    int familia;                // LP_FAMILIA_*
    double d;                   // effective depth, m
    double separacionFactor;    // bars along the line every d x this
    double sr;                  // distance between lines of bars, m
    double tauRd;               // EHE-08: the concrete's stress without bars, N/mm2
    double vc;                  // ACI 318-19: nominal vc beside the bars, MPa
    double phi;                 // ACI 318-19: strength reduction
    double fy;                  // the bars' strength, N/mm2 (the codes' caps applied here)
    double fcd;                 // for the minimum bar, N/mm2
    double kNPorUnidad;         // kN of a unit of shear per unit width times 1 m
    double factorMaximo;        // a stretch above this factor cannot be reinforced (0: none)
    double cortanteMaximo;      // a stretch above this shear cannot be reinforced (0: none)
    const lp_diametro_t *diametros;
    int numDiametros;
} lp_diseno_punz_t;

typedef struct lp_barra_t {
    double x, y;
    uint8_t indDiam;    // LP_INDICE_SIN_ARMADO: the stretch's outline
} lp_barra_t;

typedef struct lp_refuerzo_t {
    std::vector<lp_barra_t> barra;
    double separacion;   // the spacing laid (0 for a stretch not reinforced)
    double area;         // the bars' total area, m2
    double areaNecesaria;// the area the line needs, m2 (the bars' area is at least each bar's share)
    double x, y;         // the stretch's first point (for messages)
} lp_refuerzo_t;

typedef struct lp_refuerzos_t {
    std::vector<lp_refuerzo_t> refuerzo;
} lp_refuerzos_t;

#define LP_TRAMO_ARMADO 0
#define LP_TRAMO_SIN_ARMADO 1   // written with LP_INDICE_SIN_ARMADO

// Appends the item of the stretch of cuts primero .. ultimo (lp_tramos_contorno)
// to refuerzos: LP_TRAMO_ARMADO, LP_TRAMO_SIN_ARMADO, or LP_ETAPA_RECHAZA on
// broken cuts or a design without diameters.
int lp_arma_tramo(const lp_contorno_t *c, int primero, int ultimo, const lp_diseno_punz_t *diseno,
                  lp_refuerzos_t *refuerzos);
// The area one bar of the line needs for the shear V (kN) over its band
// of length b at the spacing s, m2.
double lp_area_barra(const lp_diseno_punz_t *diseno, double V, double b, double s);

// What a surface's design is worked from.
typedef struct lp_datos_superficie_t {
    int norma;              // design code 1 to 7
    double d;               // effective depth, m
    double rho_l;           // tension reinforcement ratio sqrt(rho_x rho_y)
    double fck, fcd, fy;    // N/mm2 (fck: f'c under codes 6 and 7)
    double beta;            // the support's long side over its short side
    int posicion;           // LP_INTERIOR, LP_BORDE, LP_ESQUINA
    double bo;              // the surface's perimeter, m (ACI's bo)
    int tipoArmadura;       // LP_ESTRIBOS, LP_PERNOS (ACI)
    double separacionFactor, sr;
    double kNPorUnidad;
    const lp_diametro_t *diametros;
    int numDiametros;
} lp_datos_superficie_t;

// The design of a surface by its code, and the factor above which a cut
// needs bars (*umbral, 1 against the code's resistance).  The factor a
// check gives a cut is its shear over *resistencia per unit width (in the
// shear's units): EHE-08 tau_rd d, ACI 318-19 phi vc d (Table 22.6.5.2),
// code 3 tau d.  A stretch cannot be reinforced above code 3's tau max /
// tau or ACI 318-19's phi vn,max (22.6.6.2); EHE-08's limit is the support
// face's (46.5), checked on the support before any surface.  FALSO for a
// code other than 1 to 7, an fcd outside code 3's table, or no diameters.
BOOL lp_diseno_superficie(const lp_datos_superficie_t *datos, lp_diseno_punz_t *diseno, double *umbral,
                          double *resistencia);

// The bars of every contour of a checked perimeter copy (plan points,
// cuts filled by the check): each contour with a cut above umbral has its
// shear spread, its gaps joined and a line of bars laid on each stretch,
// appended to refuerzos.  *sinArmar counts the stretches that cannot be
// reinforced.  The items appended, or LP_ETAPA_RECHAZA on broken cuts.
int lp_arma_contornos(lp_contornos_t *copia, const lp_diseno_punz_t *diseno, double umbral, double pasoMaximo,
                      lp_refuerzos_t *refuerzos, int *sinArmar);

// Writes every item of the list into the current slab of the open punching
// file, numbered from *numero + 1, and advances *numero; FALSO when the
// file refuses one.
BOOL lp_graba_refuerzos(const lp_refuerzos_t *refuerzos, int *numero);
void lp_libera_refuerzos(lp_refuerzos_t *refuerzos);
