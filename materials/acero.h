// acero.h - stress-strain law of reinforcing steel and anchor bolts, and the
// strain limits of reinforced-concrete sections by concrete code.
//
// The law works in kp/cm2; strains are positive in compression and the
// stress keeps the sign of the strain.  Allowable stresses (formato other
// than 1) are linear with the modular ratio times Ec, without limit.  Under
// limit states a "DN" steel is bilinear (past yield the stress grows at a
// slope of 1 from fyd); an "EF" steel is linear to 0.7 fyd and then follows
// the curved law of its code, solved by Newton's method.  The curved law
// never gives more than fyd below the strain fyd / Es + 0.002, where it
// joins the branch fyd + e; the Newton solution is bounded: past 1000
// evaluations it reports and returns the root bracketed between 0.7 fyd and
// the linear stress.
#pragma once

#include <cstdint>

double acero_tension_deformacion(int32_t norma, double Es, int formato, double coefCompatibilizacion,
                                 double Ec, double fyd, int tipo, double deformacion);
// Bolts carry stress for negative strains only; otherwise the strain itself.
double acero_tension_perno(int32_t norma, double Es, int formato, double coefCompatibilizacion,
                           double Ec, double fyd, int tipo, double deformacion);

// --- strain limits (dimhorm) ---
double dimhorm_deform_max_hormigon(int32_t norma);
double dimhorm_deform_compresion_centrada(int32_t norma);
double dimhorm_deform_min_barras(int32_t norma);
