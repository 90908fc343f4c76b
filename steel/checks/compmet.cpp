// compmet.cpp - the section values of a steel member for the code checks (compmet.h).
#define MODULO_FUENTE "compmet (NORMAMET)"

#include "compmet.h"

#include <algorithm>
#include <cmath>

#include "datmater.h"
#include "modmetal.h"
#include "paramsec.h"
#include "veassert.h"

namespace {

// L / sqrt(I / A) of both planes: xy about z, xz about y.
void esbelteces(const compmet_contexto_t *c, double A, double Iy, double Iz, double *xy, double *xz)
{
    *xy = c->longitud_pandeo_xy / std::sqrt(Iz / A);
    *xz = c->longitud_pandeo_xz / std::sqrt(Iy / A);
}

// Gives the caller a defined answer when the section cannot be checked: ratio 0, error 0,
// combination 0. Since error 0 also goes with a good member, the 0 the check returns is what tells
// the two apart. Each pointer is tested because a caller may pass NULL for a value it does not
// want.
void sin_resultado(double *razon, int *error, int *pesima)
{
    if (razon != NULL) *razon = 0.0;
    if (error != NULL) *error = 0;
    if (pesima != NULL) *pesima = 0;
}

}  // namespace

// Pattern of the shapes built from plates: test the dimensions, take the gross values from
// paramsec, turn the buckling lengths into slendernesses, then leave the verdict to modmetal.
int16_t compmet_comprueba_cajon(double H, double tv, double B, double th, const double *dist_rig,
                                const compmet_contexto_t *c, double *razon, int *error, int *pesima)
{
    ASERTO_PUNTERO(c);
    ASERTO(tv > 0.00001 && th > 0.00001 && H > 2.0 * th && B > 2.0 * tv);
    // The test is the negation of the good case, so a NaN dimension fails its comparison and is
    // refused as well. H = 2 th would leave no clear web: with th = 5, H must be above 10.
    // Refusing here keeps zero areas and inertias out of the divisions in esbelteces.
    if (c == NULL || !(tv > 0.00001 && th > 0.00001 && H > 2.0 * th && B > 2.0 * tv)) {
        sin_resultado(razon, error, pesima);
        return 0;
    }
    const double A = paramsec_area_cajon(H, tv, B, th), Iy = paramsec_inercia_y_cajon(H, tv, B, th);
    const double Iz = paramsec_inercia_z_cajon(H, tv, B, th), It = paramsec_inercia_torsion_cajon(H, tv, B, th);
    double xy = 0, xz = 0;
    // The plane xy takes Iz and the plane xz takes Iy. For a length of 300 cm and a radius of
    // gyration of 5 cm the slenderness is 60.
    esbelteces(c, A, Iy, Iz, &xy, &xz);
    return modmetal_comprueba_cajon(H, tv, B, th, A, Iy, Iz, It, dist_rig, xy, xz, c, razon, error, pesima);
}

int16_t compmet_comprueba_tubo(double D, double t, const compmet_contexto_t *c, double *razon, int *error,
                               int *pesima)
{
    ASERTO_PUNTERO(c);
    ASERTO(t > 0.00001 && D > 2.0 * t);
    if (c == NULL || !(t > 0.00001 && D > 2.0 * t)) {
        sin_resultado(razon, error, pesima);
        return 0;
    }
    // D > 2 t, tested above, keeps a bore inside the wall: D = 10 with t = 5 is refused, as it
    // would be a solid round.
    const double A = paramsec_area_tubo(D, t), I = paramsec_inercia_tubo(D, t);
    const double It = paramsec_inercia_torsion_tubo(D, t);
    double xy = 0, xz = 0;
    esbelteces(c, A, I, I, &xy, &xz);
    return modmetal_comprueba_tubo(D, t, A, I, It, xy, xz, c, razon, error, pesima);
}

// Solid section, so the only geometric rule is that both sides are positive; h may be smaller than
// b, which lays the bar flat.
int16_t compmet_comprueba_rectangulo(double h, double b, const compmet_contexto_t *c, double *razon, int *error,
                                     int *pesima)
{
    ASERTO_PUNTERO(c);
    ASERTO(h > 0.00001 && b > 0.00001);
    if (c == NULL || !(h > 0.00001 && b > 0.00001)) {
        sin_resultado(razon, error, pesima);
        return 0;
    }
    const double A = paramsec_area_rectangulo(h, b), Iy = paramsec_inercia_y_rectangulo(h, b);
    const double Iz = paramsec_inercia_z_rectangulo(h, b), It = paramsec_inercia_torsion_rectangulo(h, b);
    double xy = 0, xz = 0;
    esbelteces(c, A, Iy, Iz, &xy, &xz);
    return modmetal_comprueba_rectangulo(h, b, A, Iy, Iz, It, xy, xz, c, razon, error, pesima);
}

int16_t compmet_comprueba_redondo(double D, const compmet_contexto_t *c, double *razon, int *error, int *pesima)
{
    ASERTO_PUNTERO(c);
    ASERTO(D > 0.00001);
    if (c == NULL || !(D > 0.00001)) {
        sin_resultado(razon, error, pesima);
        return 0;
    }
    const double A = paramsec_area_circulo(D), I = paramsec_inercia_circulo(D);
    const double It = paramsec_inercia_torsion_circulo(D);
    double xy = 0, xz = 0;
    esbelteces(c, A, I, I, &xy, &xz);
    return modmetal_comprueba_redondo(D, A, I, It, xy, xz, c, razon, error, pesima);
}

// The section values come from the caller and are not recomputed from the dimensions, so A, Iy, Iz
// and It are tested too: the first three enter the slenderness quotients and their roots.
int16_t compmet_comprueba_canal_laminada(double h, double b, double tw, double tf, double A, double Iy, double Iz,
                                         double It, double Iw, double cy, const compmet_contexto_t *c, double *razon, int *error,
                                         int *pesima)
{
    ASERTO_PUNTERO(c);
    ASERTO(tw > 0.00001 && tf > 0.00001 && h > 2.0 * tf && b > tf && A > 0.0 && Iy > 0.0 && Iz > 0.0 && It > 0.0);
    if (c == NULL ||
        !(tw > 0.00001 && tf > 0.00001 && h > 2.0 * tf && b > tf && A > 0.0 && Iy > 0.0 && Iz > 0.0 && It > 0.0)) {
        sin_resultado(razon, error, pesima);
        return 0;
    }
    double xy = 0, xz = 0;
    esbelteces(c, A, Iy, Iz, &xy, &xz);
    // The caller measures the centroid from the back of the web, the check from the flange tips,
    // hence b - cy: b = 10 and cy = 2.8 give 7.2.
    return modmetal_comprueba_canal(1, h, tw, b, tf, b - cy, A, Iy, Iz, It, Iw, xy, xz, c, razon, error, pesima);
}

int16_t compmet_comprueba_seccion_doble_te(BOOL laminado, double h, double b, double tw, double tf, double A,
                                           double Iy, double Iz, double It, double Iw, double d, double delgadez,
                                           const double *dist_rig, double esb_xy, double esb_xz,
                                           const compmet_contexto_t *c, double *razon, int *error, int *pesima)
{
    ASERTO_PUNTERO(c);
    ASERTO(tw > 0.000001 && delgadez > 0.0);
    if (c == NULL || !(tw > 0.000001 && delgadez > 0.0) || !modmetal_norma_laminada_construida()) {
        // the other codes' I check is not built: the driver answers first
        sin_resultado(razon, error, pesima);
        return 0;
    }
    // Shear areas shared by both routes: three quarters of the two flanges along y, the clear web
    // along z. With h = 40, b = 20, tf = 1.5 and tw = 0.9 they are 45 and 33.3 cm2.
    const double Avy = 1.5 * b * tf, Avz = (h - 2.0 * tf) * tw;
    if (DatMater.normaAceroLam != 1 && DatMater.normaAceroLam != 5) {
        // the other codes read the I through its section record
        seccion_laminada_t s{};
        // The record is a union, so these fields mean something only together with the kind
        // SECLAM_DOBLE_TE passed below; change one and the other must follow.
        s.doble_te.laminado = laminado ? 1 : 0;
        s.doble_te.calma = h - 2.0 * tf;
        s.doble_te.cala = b;
        s.doble_te.ealma = tw;
        s.doble_te.eala = tf;
        s.doble_te.delgadez_alma = delgadez;
        // From mid-depth to the bottom fibre: h = 40 and d = 0 give 20, and a positive d raises
        // the centroid.
        s.doble_te.zg = h / 2.0 + d;
        // The axial slenderness is the worse plane's: 60 and 85 give 85. Both planes still go
        // along separately.
        return modmetal_comprueba_laminado(1, c->fy, c->E, c->G, c->esbeltez_limite, std::max(esb_xy, esb_xz), esb_xy,
                                           esb_xz, SECLAM_DOBLE_TE, A, Iy, Iz, It, c->lateral_sup, c->lateral_inf,
                                           &s, c->coef_momentos_y, c->coef_momentos_z, c->cbsup, c->cbinf, dist_rig,
                                           Avy, Avz, c->num_combs, c->datos, c->fuerzas, razon, error, pesima);
    }
    // Only code 5 receives these coefficients; for code 1 the call below passes NULL in their
    // place.
    const double coef[2] = {c->coef_momentos_y, c->coef_momentos_z};
    double tension = 0.0;
    int p = 0;
    const int e = mv103_comprueba_doble_t(laminado, c->fy, c->E, c->G, c->esbeltez_limite, esb_xy, esb_xz, h, tw, b,
                                          tf, delgadez, d, A, Iy, Iz, It, Iw, Avy, Avz, dist_rig, c->lateral_sup,
                                          c->lateral_inf, c->cbsup, c->cbinf,
                                          DatMater.normaAceroLam == 5 ? coef : NULL, c->num_combs, c->datos,
                                          c->fuerzas, &tension, &p);
    // errors before the combinations: ratio 100, combination 0
    const bool antes = e == 17 || e == 18 || e == 19 || e == 23 || e == 30 || e == 31;
    // The check yields a stress, here divided by fy: 2210 over 2600 gives 0.85. Other errors keep
    // this computed ratio, so a ratio under 1 does not by itself mean a pass.
    if (razon != NULL) *razon = antes ? 100.0 : tension / c->fy;
    if (error != NULL) *error = e;
    if (pesima != NULL) *pesima = antes ? 0 : p;
    // The tolerance lets a stress equal to fy pass despite rounding. Any error code refuses the
    // member, whatever its stress.
    return e == 0 && tension < c->fy + 0.00001 ? 1 : 0;
}

int16_t compmet_comprueba_doble_te_laminada(double h, double b, double tw, double tf, double A, double Iy, double Iz,
                                            double It, double Iw, const compmet_contexto_t *c, double *razon,
                                            int *error, int *pesima)
{
    ASERTO_PUNTERO(c);
    if (c == NULL) {
        sin_resultado(razon, error, pesima);
        return 0;
    }
    double xy = 0, xz = 0;
    esbelteces(c, A, Iy, Iz, &xy, &xz);
    return compmet_comprueba_seccion_doble_te(CIERTO, h, b, tw, tf, A, Iy, Iz, It, Iw, 0.0, (h - 2.0 * tf) / tw, NULL,
                                              xy, xz, c, razon, error, pesima);
}

int16_t compmet_comprueba_doble_te_armada(double h, double b, double tw, double tf, const double *dist_rig,
                                          const compmet_contexto_t *c, double *razon, int *error, int *pesima)
{
    ASERTO_PUNTERO(c);
    ASERTO(tw > 0.000001 && tf > 0.00001 && h > 2.0 * tf && b > tw);
    if (c == NULL || !(tw > 0.000001 && tf > 0.00001 && h > 2.0 * tf && b > tw)) {
        sin_resultado(razon, error, pesima);
        return 0;
    }
    // The paramsec calls take h, tw, b, tf while this function takes h, b, tw, tf. All are
    // doubles, so a swapped pair compiles without complaint and gives wrong values.
    const double A = paramsec_area_doble_te(h, tw, b, tf), Iy = paramsec_inercia_y_doble_te(h, tw, b, tf);
    const double Iz = paramsec_inercia_z_doble_te(h, tw, b, tf), It = paramsec_inercia_torsion_doble_te(h, tw, b, tf);
    // Each flange lies (h - tf) / 2 from mid-depth, and that arm squared times Iz is the warping
    // constant: Iz = 2000, h = 41.5 and tf = 1.5 give 2000 x 20 x 20 = 800000 cm6.
    const double Iw = Iz * (h - tf) * (h - tf) / 4.0;
    double xy = 0, xz = 0;
    esbelteces(c, A, Iy, Iz, &xy, &xz);
    return compmet_comprueba_seccion_doble_te(FALSO, h, b, tw, tf, A, Iy, Iz, It, Iw, 0.0, (h - 2.0 * tf) / tw,
                                              dist_rig, xy, xz, c, razon, error, pesima);
}

int16_t compmet_comprueba_angular_laminado(double bv, double bh, double t, double cy, double cz, double A, double Iy,
                                           double Iz, double Imin, double It, const compmet_contexto_t *c,
                                           double *razon, int *error, int *pesima)
{
    ASERTO_PUNTERO(c);
    // The NULL test stands first, and the centroid must fall strictly within both legs' extents.
    // The one result serves the assertion and the refusal, so the two cannot drift apart.
    const bool bien = c != NULL && t > 0.00001 && bv > t && bh > t && cy > 0.0 && cy < bh && cz > 0.0 && cz < bv &&
                      A > 0.0 && Iy > 0.0 && Iz > 0.0 && Imin > 0.0 && It > 0.0;
    ASERTO(bien);
    if (!bien) {
        sin_resultado(razon, error, pesima);
        return 0;
    }
    double xy = 0, xz = 0;
    esbelteces(c, A, Iy, Iz, &xy, &xz);
    // The centroid is passed as offsets from the middle of each leg, with opposite signs: legs of
    // 10 with cy = cz = 2.8 give 2.2 and -2.2. The slendernesses are those about y and z; Imin
    // goes along for the principal axes.
    return modmetal_comprueba_angular(bv, bh, t, bh / 2.0 - cy, cz - bv / 2.0, A, Iy, Iz, Imin, It, 0, xy, xz, c,
                                      razon, error, pesima);
}

int16_t compmet_comprueba_te_laminada(double h, double b, double tw, double tf, double A, double Iy, double Iz,
                                      double It, double cz, const compmet_contexto_t *c, double *razon, int *error,
                                      int *pesima)
{
    ASERTO_PUNTERO(c);
    // The centroid must lie nearer the flange than mid-depth, so the offset passed below is
    // negative: h = 20 and cz = 5 give -5.
    const bool bien = c != NULL && tw > 0.00001 && tf > 0.00001 && h > tf && b > tw && cz - h / 2.0 < 0.0 &&
                      A > 0.0 && Iy > 0.0 && Iz > 0.0 && It > 0.0;
    ASERTO(bien);
    if (!bien) {
        sin_resultado(razon, error, pesima);
        return 0;
    }
    double xy = 0, xz = 0;
    esbelteces(c, A, Iy, Iz, &xy, &xz);
    return modmetal_comprueba_te(1, h, b, tw, tf, A, Iy, Iz, It, cz - h / 2.0, xy, xz, c, razon, error, pesima);
}

int16_t compmet_comprueba_te_armada(double h, double b, double tw, double tf, const compmet_contexto_t *c,
                                    double *razon, int *error, int *pesima)
{
    ASERTO_PUNTERO(c);
    const bool bien = c != NULL && tw > 0.00001 && tf > 0.00001 && h > tf && b > tw;
    ASERTO(bien);
    if (!bien) {
        sin_resultado(razon, error, pesima);
        return 0;
    }
    const double A = paramsec_area_te(h, tw, b, tf), Iy = paramsec_inercia_y_te(h, tw, b, tf);
    const double Iz = paramsec_inercia_z_te(h, tw, b, tf), It = paramsec_inercia_torsion_te(h, tw, b, tf);
    double xy = 0, xz = 0;
    esbelteces(c, A, Iy, Iz, &xy, &xz);
    // The leading 0 marks the welded T, where the rolled one passes 1. The paramsec centroid fills
    // the argument that cz - h / 2 fills there, so both must be measured alike.
    return modmetal_comprueba_te(0, h, b, tw, tf, A, Iy, Iz, It, paramsec_coord_z_cdg_te(h, tw, b, tf), xy, xz, c,
                                 razon, error, pesima);
}

int16_t compmet_comprueba_doble_te_asimetrica(double h, double tw, double bs, double ts, double bi, double ti,
                                              const double *dist_rig, const compmet_contexto_t *c, double *razon,
                                              int *error, int *pesima)
{
    ASERTO_PUNTERO(c);
    // The flanges are tested one by one, and h must exceed the sum of their thicknesses: ts = 2
    // and ti = 1 need h above 3 for any web to remain.
    const bool bien = c != NULL && tw > 0.000001 && ts > 0.00001 && ti > 0.00001 && h > ts + ti && bs > tw && bi > tw;
    ASERTO(bien);
    if (!bien) {
        sin_resultado(razon, error, pesima);
        return 0;
    }
    const double A = paramsec_area_doble_te_asimetrica(h, tw, bs, ts, bi, ti);
    const double Iy = paramsec_inercia_y_doble_te_asimetrica(h, tw, bs, ts, bi, ti);
    const double Iz = paramsec_inercia_z_doble_te_asimetrica(h, tw, bs, ts, bi, ti);
    const double It = paramsec_inercia_torsion_doble_te_asimetrica(h, tw, bs, ts, bi, ti);
    double xy = 0, xz = 0;
    esbelteces(c, A, Iy, Iz, &xy, &xz);
    // Unequal flanges do not pass through compmet_comprueba_seccion_doble_te; modmetal gets the
    // plates and the centroid directly.
    return modmetal_comprueba_doble_te_asimetrica(h, tw, bs, ts, bi, ti,
                                                  paramsec_coord_z_cdg_doble_te_asimetrica(h, tw, bs, ts, bi, ti), A,
                                                  Iy, Iz, It, dist_rig, xy, xz, c, razon, error, pesima);
}

// A pure number, to compare with the tie spacing over the chord's radius of gyration: a radius of
// 2 cm allows ties up to 100 cm apart.
double compmet_esbeltez_maxima_cordon(void) { return 50.0; }
