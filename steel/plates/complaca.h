// complaca.h - the checks of one design of a column base plate (complaca_):
// whether a plate with its stiffeners, bolts and anchorage is valid and,
// when it is not, which rule it breaks first.
//
// Two chains answer a check code (COMPLACA_NO_HAY_ERROR when it passes):
//   - the non-strength chain (complaca_error_no_resistente): plate size
//     against the profile and its stiffeners, the stiffener arrangement the
//     plate type admits, the edge stiffener and the anchorage depth; no
//     forces;
//   - the strength chain (complaca_comprueba_resistencia): each concrete
//     combination for the equilibrium on the concrete and the anchorage of
//     the bolts; each steel combination for the bearing of the bolts on the
//     plate, the bolt steel, the bending of the plate panels and the four
//     plate cantilevers with their stiffeners.
//
// Units: m, t, t.m, t/m2; yield strengths come from the materials.  Plate
// coordinates have their origin at the plate centre.  Combined forces are
// the column's base reactions, six values a combination: the plate takes
// N = f[2], Qx = -f[0], Qy = -f[1], Mx = f[3] - dy f[2], My = -f[4] - dx f[2],
// T = -f[5] - dy f[0] + dx f[1] at a point (dx, dy) from its centre; a
// transposed piece turns the axes a quarter (Mx -> -My, My -> Mx,
// Qx -> Qy, Qy -> -Qx).
//
// Panels of plate bent between the profile and the stiffeners (sub-plates)
// are thin plates solved by finite differences (dfplaca.h), built once per
// strength check and reused for every steel combination.
//
// Departures, on purpose:
//   - Plate bending checks the elastic modulus t^2/6 against fy under
//     MV-103 and REAE and against 0.75 fy under ASD 89 (F2.1, a plate bent
//     about its weak axis), and the plastic t^2/4 against 0.9 fy under LRFD
//     and NBR 8800; a single t^2/4 against fy (fy/1.5 under ASD) would be
//     50 %, 33 % and 11 % on the unsafe side.
//   - The equivalent stress of a panel is von Mises' with its -sx sy term;
//     without it moments of opposite sign give up to 18 % less.
//   - The plate inside the profile envelope is checked under the concrete
//     pressure: the free plate between the profile walls takes the worst
//     pressure there as a cantilever of lambda n' = sqrt(d bf)/4 (lambda 1,
//     AISC Design Guide 1), d and bf the envelope's sides, on the modulus
//     and stress of the bending check.  Otherwise the plate between the
//     flanges of an I section under bearing was never checked.  The bolt
//     panels keep their bolt tensions alone: an elastic panel under the
//     whole pressure refuses plates the codes' yield-line forms pass (an
//     HEB 300 on 0.34 x 0.34 x 0.025 m under 150 t needs about 0.024 m).
//   - A bolt in tension inside the profile envelope that no panel holds is
//     not left unchecked: the bending check answers code 18 for it.
//   - Forces that are not finite, a force count other than six or a set
//     with no combinations beside one with some answer code 10, never a
//     pass.
//   - A panel with a side no longer than the plate thickness gets no model:
//     it is too stocky to bend as a thin plate.
#pragma once
#include <cstdint>

#include "obcmbtab.h"
#include "plat_base.h"

struct array_t;
struct limites_t;
struct vmatr_matriz_t;

#define COMPLACA_NO_HAY_ERROR 0
#define COMPLACA_ANCHO_X_MENOR_PERFIL 1
#define COMPLACA_ANCHO_Y_MENOR_PERFIL 2
#define COMPLACA_ANCHO_X_INSUFICIENTE 3
#define COMPLACA_ANCHO_Y_INSUFICIENTE 4
#define COMPLACA_RIGIDIZADORES_X_NO_ADMITIDOS 5
#define COMPLACA_RIGIDIZADORES_Y_NO_ADMITIDOS 6
#define COMPLACA_RIGIDIZADOR_BORDE_SIN_RIGIDIZADORES 7
#define COMPLACA_ALTURA_INICIAL_MENOR_BORDE 8
#define COMPLACA_ALTURA_FINAL_MENOR_BORDE 9
#define COMPLACA_HORMIGON_SIN_EQUILIBRIO 10
#define COMPLACA_HORMIGON_SIN_EQUILIBRIO_MITAD 11
#define COMPLACA_ANCLAJE_PERNOS_DOBLE 12
#define COMPLACA_ANCLAJE_PERNOS 13
#define COMPLACA_APLASTAMIENTO_PLACA 14
#define COMPLACA_PERNOS_ACERO_DOBLE 15
#define COMPLACA_PERNOS_ACERO 16
#define COMPLACA_FLEXION_PLACA_DOBLE 17
#define COMPLACA_FLEXION_PLACA 18
#define COMPLACA_VUELOS_X_DOBLE 19
#define COMPLACA_VUELOS_X 20
#define COMPLACA_VUELOS_Y_DOBLE 21
#define COMPLACA_VUELOS_Y 22
#define COMPLACA_ANCLAJE_ESPESOR_CIMENTACION 23
#define COMPLACA_ESPESOR_RIGIDIZADORES_PERFIL 24

// Cantilever directions: beyond the right, left, upper and lower side of
// the profile envelope.
#define COMPLACA_VUELO_DERECHO 0
#define COMPLACA_VUELO_IZQUIERDO 1
#define COMPLACA_VUELO_SUPERIOR 2
#define COMPLACA_VUELO_INFERIOR 3

// A panel of plate: its rectangle in plate coordinates, divisions, side
// conditions (lower, right, upper, left; dfplaca.h) and its coefficient
// matrix, owned by the record.
struct subplaca_t {
    double ox, oy, ex, ey;
    uint16_t num_divisiones_x, num_divisiones_y;
    int lados[4];
    vmatr_matriz_t *modelo;
};

// --- texts and forces ---
const char *complaca_texto_error(int codigo);   // catalog text of a code 1..24
// esfuerzos: six values; each output may be NULL.
void complaca_esfuerzos_en_punto(const double *esfuerzos, double dx, double dy, BOOL traspuesta, double *N,
                                 double *Qx, double *Qy, double *Mx, double *My, double *T);

// --- the chains ---
// espesor_cimentacion NULL: no foundation depth to respect.
int complaca_error_no_resistente(const array_t *rect_perfil, double ancho_x, double ancho_y, uint16_t rig_paralelos_x,
                                 double esp_paralelos_x, uint16_t rig_paralelos_y, double esp_paralelos_y,
                                 double altura_inicial_rigid, double altura_final_rigid, double espesor_rig_borde,
                                 double altura_rig_borde, int tipo_anclaje, uint16_t indice_acero_pernos,
                                 uint32_t indice_diametro, double longitud_anclaje, const double *espesor_cimentacion,
                                 int tipo_placa);
// rect_perfil: the profile rectangles centred on the origin; the design must
// pass the non-strength chain.  desplazamiento_x, _y: offsets of the profile's
// enclosing rectangle from the member axis.
int complaca_comprueba_resistencia(const array_t *rect_perfil, int posicion_x_perfil, int posicion_y_perfil,
                                   double ancho_x, double ancho_y, double espesor, const array_t *coord_pernos,
                                   uint16_t indice_acero_placa, uint16_t indice_acero_pernos, uint32_t indice_diametro,
                                   uint16_t rig_paralelos_x, double esp_paralelos_x, uint16_t rig_paralelos_y,
                                   double esp_paralelos_y, double altura_inicial_rigid, double espesor_rig_borde,
                                   int tipo_anclaje, double longitud_anclaje, int tipo_placa, uint16_t indice_hormigon,
                                   double desplazamiento_x, double desplazamiento_y, BOOL traspuesta,
                                   const EsfComb *reacciones_comb_hormigon, const EsfComb *reacciones_comb_acerolam);

// --- the steps of a steel combination ---
// New array of doubles: each bolt's tension (t) from the strain plane, the
// bolts elastic (Es = 2 100 000 kp/cm2).
array_t *complaca_tracciones_elasticas(double ancho_x, double ancho_y, const array_t *coord_pernos,
                                       uint16_t indice_acero_pernos, uint32_t indice_diametro, double seno,
                                       double coseno, double E1, double E2);
// Largest bolt shear over the bearing capacity of the plate.
double complaca_comprueba_aplastamiento(double espesor, uint16_t indice_acero_placa, uint16_t indice_acero_pernos,
                                        uint32_t indice_diametro, const array_t *cortantes);
// Worst bolt stress (tension, or tension with shear) over the bolt steel's strength.
double complaca_comprueba_pernos_acero(uint16_t indice_acero_pernos, uint32_t indice_diametro,
                                       const array_t *tracciones, const array_t *cortantes);

// --- plate bending ---
// The section modulus per unit width and the admissible bending stress of
// a plate of thickness t under the rolled-steel code in force.
void complaca_resistencia_flexion(double espesor, uint16_t indice_acero_placa, double *modulo, double *tension_admisible);
// Von Mises stress of the moments per unit width on that modulus.
double complaca_tension_equivalente(double mx, double my, double mxy, double modulo);
// Divisions of a panel lx by ly: 6 along the longer side, max(3, ceil(6 r))
// along the shorter, r the ratio of the sides.
void complaca_divisiones_subplaca(double lx, double ly, uint16_t *num_divisiones_x, uint16_t *num_divisiones_y);
// New array of the free-plate rectangles round the bolts (limites_t).
array_t *complaca_rectangulos_subplacas(const array_t *rect_totales, const array_t *coord_pernos, double ancho_x,
                                        double ancho_y, uint16_t indice_acero_pernos, uint32_t indice_diametro,
                                        double espesor_rig_borde);
// New array of the sub-plates (subplaca_t) round the bolts.
array_t *complaca_subplacas_locales(double ancho_x, double ancho_y, double espesor, const array_t *rect_totales,
                                    const array_t *coord_pernos, uint16_t indice_acero_pernos,
                                    uint32_t indice_diametro, double espesor_rig_borde);
void complaca_libera_subplaca(void *subplaca);
void complaca_libera_subplacas(array_t *subplacas);   // NULL does nothing
// Ratio of the worst panel stress under the bolt tensions (tracciones).
// *perno_suelto (optional): CIERTO when a bolt in tension inside
// envolvente_perfil (may be NULL) lies in no panel.
double complaca_comprueba_flexion_placa(const array_t *coord_pernos, const array_t *tracciones,
                                        const array_t *subplacas, double espesor,
                                        uint16_t indice_acero_placa, const limites_t *envolvente_perfil,
                                        BOOL *perno_suelto);

// Ratio of the plate between the profile walls under the worst concrete
// pressure point (puntos, complaca_puntos_presion) inside the envelope and
// outside the occupied rectangles; 0 without pressure there.
double complaca_comprueba_apoyo_interior(double ancho_x, double ancho_y, const array_t *puntos,
                                         const array_t *rect_totales, const limites_t *envolvente_perfil,
                                         double espesor, uint16_t indice_acero_placa);

// --- cantilevers ---
// New array of 3D points (x, y, F): the 10 x 10 concrete pressure points
// (F >= 0, upward) then one point a bolt (F = -tension).
array_t *complaca_puntos_presion(double ancho_x, double ancho_y, const array_t *coord_pernos,
                                 uint16_t indice_acero_pernos, uint32_t indice_diametro, double seno, double coseno,
                                 double E1, double E2, uint16_t indice_hormigon, int tipo_norma);
// Deflection ratio (limit L/250) of a cantilever of span L under M and V.
double complaca_comprueba_flecha_vuelo(double vuelo, double inercia, double M, double V);
// Ratio of one cantilever (direction 0..3).
double complaca_comprueba_vuelo(int direccion, uint16_t indice_acero_placa, double ancho_x, double ancho_y,
                                double espesor, const array_t *coord_pernos, uint16_t rig_paralelos_x,
                                uint16_t rig_paralelos_y, double esp_paralelos_x, double esp_paralelos_y,
                                double altura_inicial_rigid, const limites_t *envolvente_perfil, const array_t *puntos,
                                const array_t *cortantes_x, const array_t *cortantes_y);
// The larger ratio of directions 0 and 1, resp. 2 and 3.
double complaca_comprueba_vuelos_x(uint16_t indice_acero_placa, double ancho_x, double ancho_y, double espesor,
                                   const array_t *coord_pernos, uint16_t rig_paralelos_x, uint16_t rig_paralelos_y,
                                   double esp_paralelos_x, double esp_paralelos_y, double altura_inicial_rigid,
                                   const limites_t *envolvente_perfil, const array_t *puntos,
                                   const array_t *cortantes_x, const array_t *cortantes_y);
double complaca_comprueba_vuelos_y(uint16_t indice_acero_placa, double ancho_x, double ancho_y, double espesor,
                                   const array_t *coord_pernos, uint16_t rig_paralelos_x, uint16_t rig_paralelos_y,
                                   double esp_paralelos_x, double esp_paralelos_y, double altura_inicial_rigid,
                                   const limites_t *envolvente_perfil, const array_t *puntos,
                                   const array_t *cortantes_x, const array_t *cortantes_y);

// --- stiffeners ---
// Largest height over thickness of a stiffener outstand under the code in
// force: MV-103 and REAE 15 sqrt(2400/fy) (fy in kp/cm2); ASD 89, LRFD 86
// and NBR 8800 95/sqrt(Fy), Fy in ksi.
double complaca_esbeltez_maxima_rigidizador(uint16_t indice_acero_placa);
// CIERTO when stiffeners of that height and thickness stand within it.
BOOL complaca_rigidizador_admisible(uint16_t indice_acero_placa, double altura, double espesor);
