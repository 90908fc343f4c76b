// kirdim.h - design and check of a beam span from its envelope, by the
// job's concrete code (kir_).
//
// Units: metres, tonnes-force (t), t/m2 for strengths.  The envelope's
// forces are design values (the combinations carry the load factors).
// Sagging moments are positive: bottom bars take the largest maximum
// moment of the span, top bars the largest hogging moment (the negated
// minimum) of each half of it, left (sections 0..7) and right (7..14).
//
// The rules are those of the job's concrete code (the record's norma);
// every figure a rule uses is written once, with its clause: EHE-08's
// below, ACI 318-19's and NCh 430:2008's in kiraci.h.  Codes with rules:
// 1 EHE-08 (and a hand-made record without a code, norma 0), 6 ACI 318-19,
// 7 NCh 430:2008.  The others (2 REBAP, 3 CIRSOC 201-1982, 4 NTC 2018,
// 5 NBR 6118:2014) have none yet: kir_reglas_norma names the code and the
// first rule missing, and KIRVO refuses the job by them before it writes
// anything (never another code's rule in their place).
//
// EHE-08 (a rectangular section b x h, bars at `rec` from the faces, d = h - rec):
//   bending   Anejo 7.3 / 39.5: rectangular block 0.85 fcd over y = 0.8 x,
//             y = d (1 - sqrt(1 - 2 Md / (0.85 fcd b d^2))), As = 0.85 fcd b y / fyd,
//             up to y_lim = 0.8 * 0.0035 d / (0.0035 + fyd/Es) (42.1.2); beyond
//             it the excess moment is taken by compression bars on the other face;
//   minimum   42.3.5 (table): each face in tension rho_min b h, 0.0028 for
//             fyk >= 450 MPa (B 500), else 0.0033; 42.3.2: As fyd >= 0.04 fcd b h;
//             a face never in tension: 30 % of rho_min b h (42.3.5, compression);
//   maximum   both faces together at most 0.04 b h (42.3.1);
//   shear     44.2.3.1: Vu1 = 0.3 fcd b d (K = 1, cot 45 deg, f1cd = 0.60 fcd);
//             44.2.3.2.2: Vcu = 0.15/gamma_c xi (100 rho fcv)^(1/3) b d (MPa),
//             xi = 1 + sqrt(200/d mm) <= 2, rho <= 0.02, fcv = fck <= 60 MPa;
//             Asw/s = (Vd - Vcu) / (0.9 d fya), fya = fyd of the stirrups
//             <= 400 MPa; 44.2.3.4.1: Asw/s >= fct,m b / (7.5 fya), fct,m =
//             0.30 fck^(2/3) (fck <= 50 MPa), 0.58 fck^(1/2) above (39.1);
//   spacing   44.2.3.4.1: s <= 0.75 d <= 0.60 m for Vd <= Vu1/5, 0.60 d <= 0.45 m
//             up to 2/3 Vu1, 0.30 d <= 0.30 m above; 45.2.3: with torsion also
//             s <= ue/8;
//   torsion   45.2.1: he = A/u = b h / (2 (b + h)), Ae, ue the area and perimeter
//             inside the mid-wall line; 45.2.2.1: Tu1 = 2 K alpha f1cd Ae he
//             cot / (1 + cot^2) = 0.36 fcd Ae he (alpha 0.60, stirrups on the
//             outer perimeter only); 45.2.2.2: At/s = Td / (2 Ae fyt,d) a leg,
//             fyt,d <= 400 MPa; 45.2.2.3: Al = Td ue / (2 Ae fyl,d), fyl,d =
//             fyd <= 400 MPa, half to each face; 45.3.2.1 (taken linear, the
//             safe side of the exponent beta <= 2): Td/Tu1 + Vd/Vu1 <= 1;
//   stirrups  the first entry of the table giving legs * area / spacing at
//             least Asw/s + 2 At/s at no more than the spacing above;
//   bars      the first entry of the table whose area is at least the
//             required one (tables sorted by area);
//   anchorage 69.5.1.2: position I (bottom bars) lbI = m phi^2 >= fyk/20 phi,
//             position II (top bars, within 300 mm of the top face) lbII =
//             1.4 m phi^2 >= fyk/14 phi (phi, lb in mm, fyk in MPa; m of table
//             69.5.1.2.a by concrete and steel);
//   laps      69.5.2.2: ls = alpha lb, alpha of table 69.5.2.2 by the share of
//             bars lapped in one section and the distance a between laps
//             (a <= 10 phi: 1.2, 1.4, 1.6, 1.8, 2.0 for 20, 25, 33, 50, over
//             50 %; a > 10 phi: 1.0, 1.1, 1.2, 1.3, 1.4); the span's bars are
//             taken all lapped in one section at their spacing in the width;
//   deflection  50.2.2.1, table 50.2.2.1.a: L / d at most 14, 18, 20 or 6
//             (simply supported, end, interior span, cantilever) at rho =
//             1.5 %, 20, 26, 30, 8 at rho = 0.5 %, interpolated linearly
//             between them as the table's note allows (the 1.5 % figure
//             above, the 0.5 % one below).
// T sections: not built; every section is designed rectangular of the
// beam's width (the floor model hands no effective width to this step).
// A requirement no table entry meets leaves the index -1 and sets its
// failure bit: the span is written as insufficient, never left out.
//
// Departures from the earlier rules, each a fault mended: the top bars'
// anchorage in position II (every bar had lbI); laps by the table's alpha
// (a fixed 1.4); the stirrup spacing by Vd/Vu1 and ue/8 (0.75 d <= 0.60 m
// always); the minimum shear steel by fct,m (0.02 fcd b, 2.5 % low at
// HA-25); the longitudinal torsion steel at fyl,d <= 400 MPa (at fyd);
// Tu1 with alpha 0.60 (1.20, twice the code's for a solid beam); span over
// depth interpolated (the looser figure below rho = 1 %).
#pragma once

#include <cstdint>

#include "kirenv.h"
#include "matdis.h"
#include "plat_base.h"

// The design's materials: the job's record of the design steps (matdis.h),
// t/m2, with its code.
typedef matdis_t kir_material_t;

typedef struct kir_seccion_t {
    double b, h, rec;      // width, depth, face to bar centre (m)
} kir_seccion_t;

typedef struct kir_entrada_barras_t {
    int16_t num;           // bars
    double diam;           // m
} kir_entrada_barras_t;

typedef struct kir_entrada_estribos_t {
    double diam;           // m
    int16_t ramas;         // legs
    double sep;            // spacing, m
} kir_entrada_estribos_t;

typedef struct kir_tablas_t {
    int numInf, numSup, numEstr;
    const kir_entrada_barras_t *inf, *sup;    // sorted by area; sup: the top bars at the left end
    const kir_entrada_estribos_t *estr;       // sorted by legs * area / spacing
    int numSupDer;                            // the top bars at the right end, or NULL: those of sup
    const kir_entrada_barras_t *supDer;
} kir_tablas_t;

// The top-bar set of the right end.
inline int kir_num_sup_der(const kir_tablas_t *t) { return t->supDer != NULL ? t->numSupDer : t->numSup; }
inline const kir_entrada_barras_t *kir_sup_der(const kir_tablas_t *t) { return t->supDer != NULL ? t->supDer : t->sup; }

enum { KIR_VANO_APOYADO, KIR_VANO_EXTREMO, KIR_VANO_INTERIOR, KIR_VOLADIZO };

// Failure bits of a span.
#define KIR_FALLO_INF 1          // bottom bars
#define KIR_FALLO_SUP 2          // top bars at the left end
#define KIR_FALLO_CORTANTE 4     // stirrups, or the web crushes
#define KIR_FALLO_TORSION 8
#define KIR_FALLO_MAXIMA 16      // above the largest ratio
#define KIR_FALLO_FLECHA 32      // span over depth
#define KIR_FALLO_SUP_DER 64     // top bars at the right end
#define KIR_FALLO_ALMA 128       // the web crushes (shear with torsion)

typedef struct kir_armado_t {
    double asInf, asSupIzq, asSupDer;   // required areas (m2)
    double aswS;                        // required stirrup area per length, all legs (m2/m)
    int inf, supIzq, supDer, estr;      // table entries, -1: none
    double lb, solape;                  // anchorage and lap of the bottom bars (m)
    double lbSup, solapeSup;            // the same of the top bars (position II)
    double sepMax;                      // the stirrups' largest spacing (m)
    double esbeltez, esbeltezMax;       // L / d and its limit
    uint16_t fallos;                    // KIR_FALLO_*
    double cociente;                    // check: the largest demand over capacity
} kir_armado_t;

/* ---------------------------------------------------------------- design */

double kir_area_flexion(double md, const kir_seccion_t *s, const kir_material_t *m, double *compresion);
// Designs the span of length L from its envelope.
void kir_dimensiona(const kir_envolvente_t *env, double longitud, int tipoVano, const kir_seccion_t *s,
                    const kir_material_t *m, const kir_tablas_t *t, kir_armado_t *a);

/* ---------------------------------------------------------------- check */

// Checks the stored entries of `a` (inf, supIzq, supDer, estr) against the
// envelope; the failure bits, the largest demand over capacity, the stirrup
// area asked for, the anchorage of the bottom bars and the span over depth
// go into a, the entries and the other areas stay.  CIERTO when nothing
// fails.
BOOL kir_comprueba(const kir_envolvente_t *env, double longitud, int tipoVano, const kir_seccion_t *s,
                   const kir_material_t *m, const kir_tablas_t *t, kir_armado_t *a);
// The anchorage length (m) of a bar of diameter diam (m) in bond position I
// (bottom bars).
double kir_anclaje(double diam, const kir_material_t *m);
// The same in position II (posII: top bars) or I.
double kir_anclaje_posicion(double diam, const kir_material_t *m, BOOL posII);
// The lap of a bar of anchorage lb (m), diameter diam: `fraccion` of the
// bars lapped in one section (0..1), laps `a` (m) apart.
double kir_solape(double lb, double diam, double fraccion, double a, const kir_material_t *m);
// The largest stirrup spacing (m) for the shear vd and the torsion td.
double kir_separacion_maxima(double vd, double td, const kir_seccion_t *s, const kir_material_t *m);
// The span-over-depth limit of a span kind at the tension ratio rho.
double kir_esbeltez_maxima(int tipoVano, double rho, const kir_seccion_t *s, const kir_material_t *m);

/* ---------------------------------------------------------------- codes */

// The name of concrete code norma ("EHE-08", ...; "" for none).
const char *kir_nombre_norma(int32_t norma);
// Whether the beams of code norma can be designed here; FALSO with *regla
// the first rule not built ("flexion", ...).
BOOL kir_reglas_norma(int32_t norma, const char **regla);
// Areas of a table entry.
double kir_area_barras(const kir_entrada_barras_t *e);
double kir_area_estribos(const kir_entrada_estribos_t *e);   // per length, all legs
