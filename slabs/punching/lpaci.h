// lpaci.h - the punching and shear strengths of ACI 318-19 (codes 6 and 7
// of the slab programs), in the code's SI form: pure functions of the
// effective depth, the strengths, the perimeter and the support's shape and
// place.  Normal-weight concrete (lambda = 1); sqrt(f'c) <= 8.3 MPa
// (22.5.3.1); f'c the specified strength.
//
// Units: depths, sides, perimeters and spacings in m; strengths and
// stresses in MPa (N/mm2); forces in kN; areas in m2.  The strengths are
// nominal: the caller multiplies by phi (LP_ACI_PHI, 21.2.1) before
// comparing factored shears.
//
//   lambda_s = sqrt(2 / (1 + 0.004 d[mm])) <= 1              (22.5.5.1.3)
//   vc  = lambda_s min(0.33, 0.17 (1 + 2/beta), 0.083 (2 + alpha_s d/bo))
//         sqrt(f'c)                              (Table 22.6.5.2)
//   alpha_s = 40 interior, 30 edge, 20 corner
//   with reinforcement: vc <= 0.17 lambda_s sqrt(f'c) (stirrups), the least
//         of 0.25 lambda_s sqrt(f'c) and the expressions above (headed
//         studs) (Table 22.6.6.1); vs = Av fyt / (bo s), fyt <= 420 MPa
//         (20.2.2.4); vn <= 0.5 sqrt(f'c) (stirrups), 0.66 sqrt(f'c) (studs)
//         (22.6.6.2); outside the outermost line vc = 0.17 lambda_s sqrt(f'c)
//   ribs: Vc = 0.17 sqrt(f'c) bw d (Table 22.5.5.1 (a)); Vs <= 0.66 sqrt(f'c)
//         bw d; s <= d/2 <= 600 mm, d/4 <= 300 mm when Vs > 0.33 sqrt(f'c)
//         bw d (9.7.6.2.2)
//
// Departures, each a fault of the old formulas mended:
//   - 1.1 sqrt(fcd) for the first surface: the three expressions of Table
//     22.6.5.2 on f'c with lambda_s;
//   - a steel or ratio term fed by the acting shear (more load, more
//     strength): vs from the bars laid, Vc of the rib from the concrete;
//   - the maximum 1.6 sqrt(fcd) compared with factored shears: vn max is
//     nominal and the caller applies phi;
//   - the full concrete share beside the bars: vc of Table 22.6.6.1;
//   - fyt capped at 4200 kg/cm2 or 4437: 420 MPa.
#pragma once

#define LP_ACI_PHI 0.75
#define ACI_FYT_MAXIMO 420.0    // MPa
#define LP_ESTRIBOS 0
#define LP_PERNOS 1

double aci_lambda_s(double d);
double aci_alfa_s(int posicion);   // LP_INTERIOR, LP_BORDE, LP_ESQUINA (lpehe.h)
// beta: the long side of the support over its short side.
double aci_vc(double d, double fc, double beta, int posicion, double bo);
double aci_vc_con_armadura(double d, double fc, double beta, int posicion, double bo, int tipo);
double aci_vc_exterior(double d, double fc);
double aci_vn_maximo(double fc, int tipo);
double aci_vs(double Av, double fyt, double bo, double s);
// The area a line of bars needs for a nominal stress vn over vc, m2.
double aci_area_armadura(double vn, double vc, double bo, double s, double fyt);
double aci_cortante_nervio(double fc, double bw, double d);
double aci_cortante_maximo_acero_nervio(double fc, double bw, double d);
double aci_separacion_nervio(double d, double Vs, double fc, double bw);
// Stirrups round a support (8.7.6.3): the first line within d/2 of the
// face, the next d/2 apart.
double aci_separacion_punzonamiento(double d);   // d / 2
double aci_distancia_primera_linea(double d);    // d / 2
