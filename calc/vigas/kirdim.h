// kirdim.h - design and check of a beam span from its envelope, by the
// job's concrete code (kir_).
//
// Units: metres, tonnes-force (t), t/m2 for strengths.  The envelope's
// forces are design values (the combinations carry the load factors).
// Sagging moments are positive: bottom bars take the largest maximum
// moment of the span, top bars the largest hogging moment (the negated
// minimum) of each half of it, left (sections 0..7) and right (7..14).
//
// Rules (a rectangular section b x h, bars at `rec` from the faces):
//   bending   rectangular stress block 0.85 fcd over y = 0.8 x:
//             y = d (1 - sqrt(1 - 2 Md / (0.85 fcd b d^2))), As = 0.85 fcd b y / fyd,
//             up to y_lim = 0.8 * 0.0035 d / (0.0035 + fyd/Es); beyond it the
//             excess moment is taken by compression bars on the other face;
//   minimum   each face in tension: max(rho_min b h, 0.04 fcd b h / fyd),
//             rho_min 0.0028 for fyk >= 5000 kp/cm2, else 0.0033; a face
//             never in tension: 30 % of rho_min b h (hanger bars);
//   maximum   both faces together at most 0.04 b h;
//   shear     Vu1 = 0.3 fcd b d; Vcu = 0.15/gamma_c xi (100 rho fck)^(1/3) b d
//             (MPa), xi = 1 + sqrt(200/d mm) <= 2, rho <= 0.02;
//             Asw/s = (Vd - Vcu) / (0.9 d fya), at least 0.02 fcd b / fya,
//             fya = min(fyd, 400 MPa);
//   torsion   he = b h / (2 (b + h)), Ae, ue the area and perimeter inside
//             the mid-wall line; Tu1 = 0.72 fcd Ae he; At/s = Td / (2 Ae fya)
//             a leg; longitudinal Al = Td ue / (2 Ae fyd), half a face;
//             Td/Tu1 + Vd/Vu1 <= 1;
//   stirrups  the first entry of the table giving legs * area / spacing at
//             least Asw/s + 2 At/s, spacing at most min(0.75 d, 0.60 m);
//   bars      the first entry of the table whose area is at least the
//             required one (tables sorted by area);
//   anchorage lb = m phi^2 >= fyk / 20 phi (phi, lb in mm, fyk in MPa; m by
//             concrete and steel), laps 1.4 lb;
//   deflection  L / d at most 14, 18, 20 or 6 (simply supported, end,
//             interior span, cantilever) for rho >= 1 %, else 20, 26, 30, 8.
// A requirement no table entry meets leaves the index -1 and sets its
// failure bit: the span is written as insufficient, never left out.
#pragma once

#include <cstdint>

#include "kirenv.h"
#include "plat_base.h"

typedef struct kir_material_t {
    double fck, gamma_c;   // concrete, t/m2
    double fyk, gamma_s;   // steel, t/m2
} kir_material_t;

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
// The anchorage length (m) of a bar of diameter diam (m).
double kir_anclaje(double diam, const kir_material_t *m);
// Areas of a table entry.
double kir_area_barras(const kir_entrada_barras_t *e);
double kir_area_estribos(const kir_entrada_estribos_t *e);   // per length, all legs
