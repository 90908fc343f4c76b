// datmater.h - the materials record of the design codes in force (dmater_).
//
// DatMater is the one process-wide record of the materials a job may use:
// the concretes, reinforcing steels and bar-diameter series of the concrete
// code, with the steel-concrete compatibility, minimum ratios, lap and
// anchorage lengths and the column coefficients; the cold-formed steels of
// the cold-formed steel code; and the rolled and anchor-bolt steels of the
// rolled steel code (acerolam.h).  Everything comes from the installed text
// files \usr\VELK\CONFIG\DATMATER.Nnn, ACEROCNF.Nnn and ACEROLAM.Nnn, which
// the programs only read.
//
// Units: the record holds stresses and moduli in kp/cm2, bar diameters in mm,
// bar areas in m2, laps and anchorages in whole cm.  The accessors return t/m2
// (1 kp/cm2 = 10 t/m2) unless their name ends in _kp_cm2, _mm or _cm2.  Files
// in unit system 2 give stresses in MPa, multiplied by 1 / 0.0981 as read.
//
// Rules that hold after a successful read:
//   - every index is 0-based and below its count; USHRT_MAX means none;
//   - compatibilidad is CIERTO exactly when cuanmin and diametro are present;
//   - datosPil is present exactly when a diameter is usable in columns or in
//     shear walls;
//   - two diameters with one name share diametro_mm, area_m2 and indDiamAbs,
//     and diameters with different names differ in both;
//   - numAceros <= 255 and numDiamsAbs <= 127 (consumers keep them in bytes);
//   - every diameter of a compatible pair has its lap and its ten anchorages,
//     all above 0, in both halves.
// A failed content check that the user goes on from frees the part being
// read and leaves it unloaded (its code 0), so nothing indexes a table that
// was half built.
//
// Laps and anchorages per steel-concrete pair and diameter (diametro):
//     [0]       [1 .. 10]              [11]      [12 .. 21]
//     solape    anchorage kinds 0..9   solape    anchorage kinds 0..9
//     \______ acc_din FALSO _______/   \______ acc_din CIERTO ______/
// Kinds 0..4 are bond position I, kinds 5..9 the same lengths in position II.
// They are held in 16 bits and never capped: a length of 300 cm stays 300.
//
// Codes 1 to 4 read their tables from the file; the materials tool writes
// them by each code's own rule (dmater_anclaje_norma, dmater_solape_calculado):
//   1 EHE-08 69.5.1.2: lbI = m fi2 >= fyk/20 fi, lbII = 1.4 m fi2 >= fyk/14 fi,
//     lb,neta >= max(10 fi, 15 cm, lb/3), 0.7 lb with a hook; laps 69.5.2.2
//     ls = alpha lb,neta, alpha 1.0 .. 2.0 by share lapped and spacing, 1.0 in
//     compression;
//   2 REBAP art. 80, 81: lb = fi/4 fsyd/fbd, fbd 0.315 fck^2/3 (ribbed) or
//     0.24 fck^1/2 (smooth), 0.7 fbd in position II; laps art. 83 alpha1 1.0,
//     1.4 or 2.0 (30 % lapped, close laps), >= 15 fi, 20 cm;
//   3 CIRSOC 201-1982 art. 18.5, 18.6 (DIN 1045): l0 = beta S ds/(7 zul tau1),
//     tau1 halved in area II; laps alpha u 1.2 .. 2.2 by diameter, share and
//     spacing, 1.0 in compression, >= 15 ds, 20 cm;
//   4 NTC 2018 (EN 1992-1-1 8.4, 8.7.3): fbd = 2.25 eta1 eta2 fctd; laps
//     alpha6 lb,rqd, alpha6 = (rho1/25)^1/2 in [1, 1.5], >= 20 fi, 20 cm.
// Code 5 laps by NBR 6118:2014 9.5.2.2.1 (alpha0t 1.2 .. 2.0) and 9.5.2.3;
// codes 6 and 7 by ACI 318-19 25.5.2.1 class B (1.3 ld) in tension and
// 25.5.5.1 (0.071 fy db, (0.13 fy - 24) db above 420 MPa, 4/3 below f'c 21
// MPa) in compression, >= 30 cm.  The table's lap (byte 0) is the case of
// column and wall bars: tension, every bar lapped at one section, laps
// closer than 10 fi, position I.  Bars up to 250 MPa are the smooth ones.
// The hook's own length (kinds 4 and 9) is the bent length of code 5 for
// every code 1 to 5.
//
// Departures from the written rules, each for a fault:
// - codes 1 to 4 had the tables of code 5's rule (marked provisional): each
//   code's own rule, as above;
// - code 5's lap was lb(I) with no factor and the ACI lap the compression
//   development length: the codes' lap rules, as above;
// - a diameter usable neither in columns nor in walls had lap 0 and the lap
//   accessor an assertion (the frame editor's bar division and the wall
//   schedules use it for every diameter): every diameter gets its lap
//   (codes 1 to 4 compute the laps their files do not give, from the basic
//   anchorage); a lap that cannot be given (an incompatible pair, an index
//   past the tables) is refused with a report naming the code, the steel,
//   the concrete and the diameter;
// - the ACI development length of codes 6 and 7 was 4/33 (5/33 from 22 mm)
//   fic fyd / sqrt(fcd) in kp/cm2, about 0.8 of ACI 318-19 table 25.4.2.3
//   (39 cm for a 12 mm Grade 420 bar in f'c 25 MPa where the code asks 48):
//   the table's fy psi_t psi_g / (2.1 sqrt(f'c)) db (1.7 from No. 22), with
//   psi_g 1.15 for Grade 550 and 1.3 above, sqrt(f'c) at most 8.3 MPa, and
//   at least 30 cm.  Design strengths are used as given (the installed
//   files have partial factors 1).  The ACI laps (1.3 ld) follow.
// - the ACI hooked development length (kind 2, so also kind 3's floor) was
//   ACI 318-05 12.5.2's 0.24 fy/sqrt(f'c) db, well short for large bars (51
//   cm for a 25 mm Grade 420 bar in f'c 25 MPa where ACI 318-19 25.4.3.1
//   asks 77): the 318-19 length with psi_r 1.6 and psi_o 1.25 (confinement
//   and side cover are not known to the table), at least 8 db and 15 cm,
//   and never below the old length, which is the longer for thin bars in
//   weak concrete (10 mm in f'c 25 MPa: 318-19 19.4 cm, 318-05 20.1 cm).
//
// Each part (concrete, cold-formed, rolled) is loaded and freed on its own;
// asking for the code already loaded reads nothing.  dmater_libera empties
// all three.  Single-threaded.
#pragma once

#include <climits>
#include <cstdint>
#include "plat_base.h"

struct array_t;

#define NORMA_ACI 6
#define NORMA_ACI_CHILE 7
#define TIPO_TA 1                // allowable stresses (tipo_norma)
#define DN 0                     // steel kinds: bilinear and curved laws
#define EF 1
#define POS_I 0                  // bond positions of the anchorages
#define POS_II 1
#define DATMATER_NUM_CUANMIN 7   // [2] (block 3) is the code's minimum geometric ratio of slabs, total in one direction
#define DATMATER_BYTES_MITAD 11  // solape and ten anchorages
#define DATMATER_MAX_ACEROS 255
#define DATMATER_MAX_DIAMS_ABS 127
#define DATMATER_FACTOR_MPA 10.19367991845056   // MPa to kp/cm2
#define DATMATER_CATALOGO "/usr/VELK/BRALDEN/DATMATER"

// Steel material families, texts 0 to 4 of the DATMATER catalog.
enum {
    DATMATER_LAMINADO = 0,
    DATMATER_ARMADO = 1,
    DATMATER_CONFORMADO = 2,
    DATMATER_PERNOS = 3,
    DATMATER_ARMADURA_PANTALLAS = 4,
};

struct hormigon_t {
    char *nombre;
    char *texto;
    double fck;        // kp/cm2
    double gamma_c;
    double Ec;         // kp/cm2
};

struct acero_dif_t {
    char *nombre;
    double fyk, gamma_s, Es;   // kp/cm2
    int32_t tipo;              // DN or EF
    double coef_adherencia;    // kp/cm2
};

struct acero_t {
    char *nombre;
    double fyk, gamma_s, Es;
    int32_t tipo;
    uint16_t serie;
    uint16_t *indAceroDif;     // one per diameter of its series
};

struct datos_pil_t {
    double sep_max_cm;
    double factor_sep_lado_min;
    double factor_sep_nucleo_min;
    uint16_t *indDiamEstrMin;  // [numSeries]
};

struct diametro_t {
    char *nombre;
    double diametro_mm;
    double area_m2;
    uint16_t indDiamAbs;
    int16_t utilizable_en_pilares;
    int16_t utilizable_en_pantallas;
    datos_pil_t *datosPil;
};

struct serie_diametros_t {
    uint16_t numDiams;
    diametro_t *diam;
};

struct diam_abs_t {
    uint16_t serie;
    uint16_t indDiam;
};

typedef uint16_t long_anclaje_t[2 * DATMATER_BYTES_MITAD];

struct mat_acero_horm_t {
    int16_t compatibilidad;
    double *cuanmin;           // [7] when compatible
    long_anclaje_t *diametro;  // one entry per diameter of the steel's series
};

struct mat_acero_t {
    mat_acero_horm_t *hormigon;   // [numHorms]
};

struct acero_perfil_conf_t {
    char *nombre;
    char *texto;
    double fy;          // kp/cm2
    double valor_2;
    double E;           // kp/cm2
    double nu;
    double valor_5, valor_6;
    double valor_norma;
};

struct datmater_t {
    int32_t normaHorm;
    int32_t normaAceroConf;
    int32_t normaAceroLam;
    uint16_t numHorms;
    uint16_t hormDefecto;
    hormigon_t *hormigon;
    uint16_t numAcerosDif;
    acero_dif_t *aceroDif;
    uint16_t numAceros;
    uint16_t aceroDefecto;
    acero_t *acero;
    uint16_t numSeries;
    serie_diametros_t *serie;
    uint16_t numDiamsAbs;
    diam_abs_t *diamAbs;
    uint16_t numAcerosPerfilConf;
    uint16_t aceroPerfilConfDefecto;
    acero_perfil_conf_t *aceroPerfilConf;
    array_t *aceros_laminados;                  // acerolam.h
    uint16_t acero_laminado_defecto;
    array_t *series_espesores;
    array_t *aceros_pernos_anclaje;
    uint16_t acero_pernos_anclaje_defecto;
    array_t *series_diametros_pernos_anclaje;
    mat_acero_t *mat_acero;                     // [numAceros]
    double coefMultFcd_parabola_rect;
    double coefMultFcd_diagrama_rect;
    double alargamiento_en_rotura_acero;
    double coefReductor_resistencia_horm_pilares;
    double cuantiaMecMinCaraPilares;
    double *CuantiaGeoPilaresPorAcero_SinAccDin;
    double *CuantiaGeoPilaresPorAcero_ConAccDin;
    double cuantiaMecMinPilares;
    double cuantiaGeoMaxPilares;
    double coefCuantiaMinAxilHorm;
    double coefCuantiaMinAxilAcero;
    int32_t tipo_norma;
    double coefCompatibilizacion_TA;
};

extern datmater_t DatMater;

// --- loading and freeing ---
void dmater_lee_datmater(int32_t norma, int configurable);   // concrete code 1..7
void dmater_lee_acerocnf(int32_t norma);                     // cold-formed code 1..4
void dmater_libera(void);
// Reads a concrete-code file from a path of the suite's drive (the installed
// file of the code when ruta is NULL); norma picks the lap rules.
void dmater_lee_datmater_fichero(int32_t norma, const char *ruta);
void dmater_lee_acerocnf_fichero(int32_t norma, const char *ruta);

// --- laps and anchorages (cm) ---
// The table's lap (tension, every bar lapped, position I); 0 after the
// refusal's report when there is none.
uint16_t dmater_long_solape(uint16_t acero, uint16_t horm, uint16_t indDiam, BOOL acc_din);
// The lap of one case: bond position, tension or compression, share of the
// bars lapped at one section (0..1) and laps closer than 10 fi (proximas).
// FALSO, *cm 0, after one report naming code, steel, concrete and diameter
// when the lap cannot be given.
BOOL dmater_solape(uint16_t acero, uint16_t horm, uint16_t indDiam, BOOL acc_din, int posicion, BOOL traccion,
                   double fraccion, BOOL proximas, uint16_t *cm);
uint16_t dmater_anclaje_minimo_pos_I(uint16_t acero, uint16_t horm, uint16_t indDiam, BOOL acc_din);
uint16_t dmater_long_patilla_pos_I(uint16_t acero, uint16_t horm, uint16_t indDiam, BOOL acc_din);
uint16_t dmater_anclaje_minimo_pos_II(uint16_t acero, uint16_t horm, uint16_t indDiam, BOOL acc_din);
uint16_t dmater_long_patilla_pos_II(uint16_t acero, uint16_t horm, uint16_t indDiam, BOOL acc_din);
// Any anchorage kind 0..9.
uint16_t dmater_anclaje(uint16_t acero, uint16_t horm, uint16_t indDiam, BOOL acc_din, int tipo);
// A length held in a one-byte stored field: the length itself when it fits,
// else 255 after a report, so that a short value never passes unnoticed.
uint8_t dmater_long_en_byte(uint16_t longitud_cm);
// Lap (tipo -1) or anchorage (kind 0..9) of codes 5 to 7 for one bar, before
// rounding: fcd, fyd and k in kp/cm2, fi in mm, g the steel grade index.
double dmater_long_calculada(int32_t norma, int tipo, double fi_mm, double fcd, double fyd,
                             double k, uint16_t g);
// Anchorage kind 0..9 of codes 1 to 4 for one bar, before rounding (cm):
// fck, fyk in kp/cm2 with their partial factors, g the grade index.
double dmater_anclaje_norma(int32_t norma, int tipo, double fi_mm, double fck, double gamma_c, double fyk,
                            double gamma_s, uint16_t g);
// Lap of code 1..7 before rounding (cm) from the basic anchorage lb_cm of the
// bars' position; fyk and fck in kp/cm2 (used by the ACI compression lap).
double dmater_solape_calculado(int32_t norma, double lb_cm, double fi_mm, double fyk, double fck, BOOL traccion,
                               double fraccion, BOOL proximas);
// Recomputes every lap and anchorage of the loaded concrete part by the rule
// of code norma (the materials tool writes the tables of codes 1 to 4 so).
BOOL dmater_calcula_longitudes(int32_t norma);

// --- strengths and moduli (t/m2) ---
double dmater_fcd(uint16_t indHorm);
double dmater_fck(uint16_t indHorm);
double dmater_fcd_pilares(uint16_t indHorm);
double dmater_fct(uint16_t indHorm);   // design tensile strength
double dmater_fyd(uint16_t indAcero);
double dmater_fyk(uint16_t indAcero);
double dmater_Es(uint16_t indAcero);
double dmater_Ec(uint16_t indHorm);
double dmater_fc_compresion_oblicua(uint16_t indHorm);
double dmater_cortante_max_bielas(double anguloArmadoTransversal_grad, uint16_t indHorm);
double dmater_fcv(uint16_t indHorm);

// --- bar stress ---
#define BARR_BARRAS 1   // tipo_barras: reinforcing steel; 0 anchor-bolt steel
// Stress in t/m2 at a signed strain; relacion (optional) gets sigma / fyd
// capped at 1 on the side of the strain's sign.
double dmater_tension_barra(int tipo_barras, uint16_t indice, uint16_t indHorm, double deformacion,
                            int tipo_norma, double *relacion);
// The law's fyd in kp/cm2 of a bar kind, for callers that run the law
// themselves over many bars.
double dmater_fyd_barra_kp_cm2(int tipo_barras, uint16_t indice);

// --- bar series and diameters ---
const serie_diametros_t *dmater_serie_diametros_acero(uint16_t indAcero);
const diametro_t *dmater_diametro_acero(uint16_t indAcero, uint16_t indDiam);
const char *dmater_nombre_acero_dif(uint16_t indAcero, uint16_t indDiam);
uint16_t dmater_ind_diam_abs(uint16_t indAcero, uint16_t indDiam);
const diametro_t *dmater_diametro_abs(uint16_t indDiamAbs);
double dmater_diam_mm_diametro(const serie_diametros_t *diametros, uint16_t indice);
double dmater_area_m2_diametro(const serie_diametros_t *diametros, uint16_t indice);
const char *dmater_nombre_diametro(const serie_diametros_t *diametros, uint16_t indice);
// First bar whose area reaches area; beyond the largest bar, that bar after
// an internal error.
uint16_t dmater_ind_diam_area_min(uint16_t indAcero, double area);
BOOL dmater_utilizable_en_pilares(uint16_t indAcero, uint16_t indDiam);
BOOL dmater_utilizable_en_pantallas(uint16_t indAcero, uint16_t indDiam);

// --- ties of columns ---
double dmater_estr_pilares_sep_max_cm(uint16_t indAcero, uint16_t indDiam);
double dmater_estr_pilares_factor_lado(uint16_t indAcero, uint16_t indDiam);
double dmater_estr_pilares_factor_nucleo(uint16_t indAcero, uint16_t indDiam);
uint16_t dmater_ind_diam_estr_min(uint16_t indAcero, uint16_t indAceroEstr, uint16_t indDiam);

// --- names ---
const char *dmater_nombre_tipo_material(int tipo);
