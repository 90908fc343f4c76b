// compmet.h - the section values of a steel member for the code checks:
// one operation a section shape, which takes the shape's dimensions in cm,
// works out the gross section values and the slenderness of both planes
// and hands them, with the member's check context, to the code dispatch
// (modmetal.h).  Also the section record the rolled codes read and the
// largest slenderness of a built-up member's chord.
//
// The I goes to MV-103 and REAE by its plates, to the other codes through
// its section record (kind 1).
// Not built: the channel, angle, T and unequal I under LRFD and NBR, and
// every cold-formed shape: they come with their checks.
#pragma once

#include <cstdint>

#include "mv103.h"
#include "plat_base.h"

// Section kinds of the rolled codes built so far.
#define SECLAM_DOBLE_TE 1
#define SECLAM_CANAL 2
#define SECLAM_ANGULAR 3
#define SECLAM_TE 5
#define SECLAM_CAJON 6
#define SECLAM_TUBO 8
#define SECLAM_DOBLE_TE_ASIMETRICA 10
#define SECLAM_RECTANGULO 11
#define SECLAM_REDONDO 12

// The shape of a section as the rolled codes read it, by kind (cm).
typedef struct seccion_laminada_t {
    union {
        struct {
            int32_t laminado;      // 1 rolled, 0 welded from plates
            double calma;          // clear web depth hw
            double cala;           // flange width b
            double ealma, eala;    // web and flange thickness
            double delgadez_alma;  // hw / tw
            double zg;             // centroid above the bottom fibre
        } doble_te;
        struct {
            int32_t laminado;      // 1 rolled, 0 welded from plates
            double calma;          // clear web depth hw
            double cala;           // flange width b
            double ealma, eala;    // web and flange thickness
            double yg;             // centroid from the flange tips
        } canal;
        struct {
            double ala_y, ala_z;    // the legs along y and along z
            double ealah, ealav;    // the thickness of the leg along y and along z
            double yg;              // centroid from the tip of the leg along y
            double zg;              // centroid from the outer face of the leg along y
        } angular;
        struct {
            int32_t laminado;   // 1 rolled, 0 welded from plates
            double ala;         // flange width
            double ealah;       // flange thickness
            double alma;        // stem depth from the flange
            double ealma;       // stem thickness
            double zg;          // centroid from the outer face of the flange
        } te;
        struct {
            double alas, alai;     // top and bottom flange width
            double ealas, ealai;   // top and bottom flange thickness
            double calma;          // clear web depth
            double ealma;          // web thickness
            double zg;             // centroid above the bottom fibre
        } doble_te_asimetrica;
        struct {
            double medio_ancho;   // B / 2
            double ealah;         // thickness of the horizontal plates
            double calma;         // clear depth H - 2 ealah
            double ealav;         // thickness of the vertical plates
        } cajon;
        struct {
            double r_ext, esp;
        } tubo;
        struct {
            double alto;      // depth along z
            double espesor;   // width along y
        } rectangulo;
        struct {
            double diametro;
        } redondo;
    };
} seccion_laminada_t;

// What a member is checked with besides its section: the material (kp/cm2),
// the slenderness limit, the buckling lengths of the planes xy and xz (cm),
// the REAE moment coefficients of My and Mz, the lateral-buckling lengths of
// the top and bottom flanges (cm) with their moment coefficients, and the
// combinations' forces.
typedef struct {
    double fy, E, G, esbeltez_limite;
    double longitud_pandeo_xy, longitud_pandeo_xz;
    double coef_momentos_y, coef_momentos_z;
    double lateral_sup, lateral_inf, cbsup, cbinf;
    uint16_t num_combs;
    const void *datos;
    mv103_fuerzas_t fuerzas;
} compmet_contexto_t;

// Each returns 1 when the member passes; ratio, error code and governing
// combination through the pointers (each may be NULL).
// The common step of the I sections: under MV-103 and REAE the I check by
// its plates (mv103_comprueba_doble_t); laminado 1 for catalogue values, 0
// for an I welded from plates (which takes stiffeners and may have a slender
// web); d the centroid above mid-depth, delgadez the web's hw / tw.
int16_t compmet_comprueba_seccion_doble_te(BOOL laminado, double h, double b, double tw, double tf, double A,
                                           double Iy, double Iz, double It, double Iw, double d, double delgadez,
                                           const double *dist_rig, double esb_xy, double esb_xz,
                                           const compmet_contexto_t *c, double *razon, int *error, int *pesima);
// A rolled I of the catalogue's values.
int16_t compmet_comprueba_doble_te_laminada(double h, double b, double tw, double tf, double A, double Iy, double Iz,
                                            double It, double Iw, const compmet_contexto_t *c, double *razon,
                                            int *error, int *pesima);
// An I welded from plates: A, Iy, Iz, It and Iw = Iz (h - tf)^2 / 4 from
// them; stiffener spacing in m (NULL: none).
int16_t compmet_comprueba_doble_te_armada(double h, double b, double tw, double tf, const double *dist_rig,
                                          const compmet_contexto_t *c, double *razon, int *error, int *pesima);
// A rolled channel of the catalogue's values, cy the centroid from the
// back of the web, Iw its warping constant.  Under MV-103, REAE and ASD
// 89; the codes whose channel check is not built answer no verdict and
// "not available".
int16_t compmet_comprueba_canal_laminada(double h, double b, double tw, double tf, double A, double Iy, double Iz,
                                         double It, double Iw, double cy, const compmet_contexto_t *c, double *razon, int *error,
                                         int *pesima);
// A welded box: outer depth H, vertical plates tv, outer width B,
// horizontal plates th; stiffener spacing in m (NULL: none).
int16_t compmet_comprueba_cajon(double H, double tv, double B, double th, const double *dist_rig,
                                const compmet_contexto_t *c, double *razon, int *error, int *pesima);
// A welded circular tube of outer diameter D and wall t (no lateral buckling).
int16_t compmet_comprueba_tubo(double D, double t, const compmet_contexto_t *c, double *razon, int *error,
                               int *pesima);
// A solid rectangle h deep (along z) and b wide (along y): a flat bar or a
// square bar.
int16_t compmet_comprueba_rectangulo(double h, double b, const compmet_contexto_t *c, double *razon, int *error,
                                     int *pesima);
// A rolled angle: legs bv (along z) and bh (along y), thickness t, the
// catalogue's centroid cy (from the back of the leg along z) and cz (from
// the back of the leg along y), its section values and Imin its minor
// principal second moment.  It bends about its principal axes.
int16_t compmet_comprueba_angular_laminado(double bv, double bh, double t, double cy, double cz, double A, double Iy,
                                           double Iz, double Imin, double It, const compmet_contexto_t *c,
                                           double *razon, int *error, int *pesima);
// A rolled T of the catalogue's values, cz its centroid from the outer face
// of the flange (below h / 2).
int16_t compmet_comprueba_te_laminada(double h, double b, double tw, double tf, double A, double Iy, double Iz,
                                      double It, double cz, const compmet_contexto_t *c, double *razon, int *error,
                                      int *pesima);
// A T welded from plates (or half a rolled I, two angles back to back): its
// values from the plates.  No lateral buckling.
int16_t compmet_comprueba_te_armada(double h, double b, double tw, double tf, const compmet_contexto_t *c,
                                    double *razon, int *error, int *pesima);
// An I welded from plates with unequal flanges: top bs by ts, bottom bi by
// ti; stiffener spacing in m (NULL: none).
int16_t compmet_comprueba_doble_te_asimetrica(double h, double tw, double bs, double ts, double bi, double ti,
                                              const double *dist_rig, const compmet_contexto_t *c, double *razon,
                                              int *error, int *pesima);
// A solid round of diameter D (no lateral buckling).
int16_t compmet_comprueba_redondo(double D, const compmet_contexto_t *c, double *razon, int *error, int *pesima);

// The largest slenderness of one chord of a built-up member between two
// consecutive battens or links: 50.
double compmet_esbeltez_maxima_cordon(void);
