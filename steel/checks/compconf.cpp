// compconf.cpp - cold-formed members to the AISI and MV-110 checks
// (compconf.h).
#define MODULO_FUENTE "compconf (NORMAMET)"

#include "compconf.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "aisi77.h"
#include "calcomp.h"
#include "calconf.h"
#include "compmet2.h"
#include "convelk.h"
#include "creaconf.h"
#include "datmater.h"
#include "mv110.h"
#include "veassert.h"

namespace {

// Marks a member that could not be checked: the caller returns 0 beside it, and the ratio of 0
// tells this apart from a member that failed. Each pointer may be NULL.
void sin_veredicto(double *razon, int *error, int *pesima)
{
    if (razon != NULL) *razon = 0.0;
    if (error != NULL) *error = 0;
    if (pesima != NULL) *pesima = 0;
}

// In cm2 and cm4, about axes through the section's own centroid. The entries value-initialise it,
// so Iyz stays 0 for the shapes whose property routine does not supply it.
struct seccion_t {
    double A, Iy, Iz, Iyz, It;
};

// The member's slenderness from the context's buckling lengths; with
// principal, also about the minor principal axis for the axial force.
void esbelteces(const seccion_t &s, bool principal, const compmet_contexto_t *c, double *axil, double *xy,
                double *xz)
{
    *xy = c->longitud_pandeo_xy / std::sqrt(s.Iz / s.A);
    *xz = c->longitud_pandeo_xz / std::sqrt(s.Iy / s.A);
    *axil = std::max(*xy, *xz);
    // A section with a product of inertia buckles about an axis inclined to y and z. With Iy = Iz
    // = 100, Iyz = 60 and A = 10 the minor radius is sqrt(40 / 10) = 2 against 3.16 about y, so a
    // length of 200 has slenderness 100 and not 63. Both lengths are tried with that radius.
    if (principal) {
        const double m = (s.Iy + s.Iz) / 2.0, d = std::sqrt((s.Iy - s.Iz) * (s.Iy - s.Iz) / 4.0 + s.Iyz * s.Iyz);
        const double i2 = std::sqrt((m - d) / s.A);
        *axil = std::max({*axil, c->longitud_pandeo_xy / i2, c->longitud_pandeo_xz / i2});
    }
}

// The slenderness a chord of a pair is checked with: the whole member's
// (given), and for the axial force also the chord's own between ties.
struct esbelteces_dadas_t {
    // Used as they stand in place of the values worked out from the context's lengths, because a
    // chord's context holds its own lengths between ties and not the member's.
    double xy, xz;
    double axil;   // the member's own for the axial force, where larger (0: none)
};

// The common way into the code checks for each shape here. R lists the shape's dimensions in the
// order its tipo calls for. principal is for sections with a product of inertia; lateral false
// sends lateral lengths of 0 and Cb of 1; longitudes false sends buckling lengths of 0, though the
// slendernesses still come from the context.
int16_t entrada(int16_t tipo, const double *R, double e, double r, const seccion_t &s, double cortey, double cortez,
                double y_cdg, double z_cdg, bool principal, bool lateral, const compmet_contexto_t *c,
                double *razon, int *error, int *pesima, bool longitudes = true, int16_t flexion_plana = 0,
                const esbelteces_dadas_t *dadas = NULL, double separacion = 0.0, double platabanda = 0.0)
{
    ASERTO(cortey > 0. && cortez > 0.);
    ASERTO(s.A > 0. && s.Iy > 0. && s.Iz > 0. && s.It > 0.);
    // Written as a negation so that a NaN is refused too. The shear areas catch impossible shapes:
    // a lipped flange b = 2 with e = 0.3 and r = 0.8 has a flat of 2 - 2.2 = -0.2, and the member
    // gets no verdict.
    if (!(cortey > 0.0 && cortez > 0.0 && s.A > 0.0 && s.Iy > 0.0 && s.Iz > 0.0 && s.It > 0.0)) {
        sin_veredicto(razon, error, pesima);
        return 0;
    }
    double axil, xy, xz;
    if (dadas != NULL) {
        // a chord: the member's slenderness; an angle also buckles about its
        // minor principal axis between the ties (its context's xy length)
        xy = dadas->xy;
        xz = dadas->xz;
        // The axial slenderness is the worst of the planes and the member's own; a dadas->axil of
        // 0 simply never wins.
        axil = std::max({xy, xz, dadas->axil});
        if (principal) {
            // The minor principal radius of the single chord, found as in esbelteces. It matters
            // when the ties are wide apart, since the chord then governs over the member.
            const double m = (s.Iy + s.Iz) / 2.0, d = std::sqrt((s.Iy - s.Iz) * (s.Iy - s.Iz) / 4.0 + s.Iyz * s.Iyz);
            axil = std::max(axil, c->longitud_pandeo_xy / std::sqrt((m - d) / s.A));
        }
    } else {
        esbelteces(s, principal, c, &axil, &xy, &xz);
    }
    // The slendernesses go in the order xy, xz but the lengths in the order xz, xy. They are all
    // doubles, so a swap would compile and put each length with the wrong plane.
    return modmetal_comprueba_conformado(flexion_plana, c->fy, c->E, c->esbeltez_limite, axil, xy, xz,
                                         longitudes ? c->longitud_pandeo_xz : 0.0,
                                         longitudes ? c->longitud_pandeo_xy : 0.0, tipo, e, r, separacion, platabanda, s.A,
                                         s.Iy, s.Iz, s.It, cortey,
                                         cortez, y_cdg, z_cdg, s.Iyz, lateral ? c->lateral_sup : 0.0,
                                         lateral ? c->lateral_inf : 0.0, R, c->coef_momentos_y, c->coef_momentos_z,
                                         lateral ? c->cbsup : 1.0, lateral ? c->cbinf : 1.0, c->num_combs, c->datos,
                                         c->fuerzas, razon, error, pesima);
}

// A pair of cold-formed profiles with its gap along y, chord by chord: m
// from the pair's axis to each chord's centroid, Imin the chord's minor
// principal second moment (0: Iz); each chord through its own entry with
// the member's slenderness.
using entrada_cordon_t =
    std::function<int16_t(const compmet_contexto_t &, const esbelteces_dadas_t &, double *, int *, int *)>;

// Checks the arguments, applies the AISI limit on the spacing, and hands the pair to
// compmet2_por_cordones, which gets the shape's own check as a callback. s holds one chord's
// properties, not the pair's. c is tested for NULL before anything is read from it.
int16_t pareja(double separacion, double espaciado, const seccion_t &s, double m, bool coseno_1_negativo,
               double Imin, const compmet_contexto_t *c, const compmet2_presillas_t *presillas,
               const entrada_cordon_t &cordon, double *razon, int *error, int *pesima, bool automatico = false)
{
    const bool bien = c != NULL && s.A > 0.0 && s.Iy > 0.0 && s.Iz > 0.0 && s.It > 0.0 && separacion >= 0.0 &&
                      separacion <= 1000.0 && espaciado >= 0.0 && m > 0.0;
    ASERTO(bien);
    if (!bien) {
        sin_veredicto(razon, error, pesima);
        return 0;
    }
    // AISI's connections of two channels (AISI 1986 D1.1): no further apart
    // than L rcy / (2 r1), r1 the pair's radius of gyration about the axis
    // perpendicular to the webs, rcy one channel's about its axis parallel
    // to the web, L the buckling length in that plane; beyond it the member
    // is refused as the rolled codes' E4 refuses it
    const bool aisi = DatMater.normaAceroConf == 2 || DatMater.normaAceroConf == 3;
    // Imin also tells the shapes apart: channels pass 0 and come under this rule, angles pass
    // their minor second moment and skip it. A spacing of 0 means no separate ties to limit.
    if (aisi && Imin <= 0.0 && espaciado > 0.0) {
        // The gap lies along y, so the pair's radius about y equals one channel's and s.Iy / s.A
        // serves for both.
        const double r1 = std::sqrt(s.Iy / s.A), rcy = std::sqrt(s.Iz / s.A);
        // With a length of 300, rcy = 2 and r1 = 6 the ties may be at most 300 x 2 / 12 = 50 cm
        // apart.
        const double maxima = c->longitud_pandeo_xz * rcy / (2.0 * r1);
        // An automatic spacing is brought down to the limit instead of being refused: 80 becomes
        // 50 in that case, and the chords are then checked with 50.
        if (automatico && maxima > 0.0) espaciado = std::min(espaciado, maxima);
        // The relative margin lets a spacing set exactly at the limit through despite rounding.
        if (espaciado > maxima * (1.0 + 1e-12)) {
            // Ratio 100 with error 40 reports a refused member, unlike the zeros of sin_veredicto;
            // combination 0 is given as no combination has been examined.
            if (razon != NULL) *razon = 100.0;
            if (error != NULL) *error = 40;
            if (pesima != NULL) *pesima = 0;
            return 0;
        }
    }
    // Adapts the pair routine's callback to the shape's entry. The third slenderness is 0, so
    // entrada takes the larger of xy and xz, and for angles also the chord's own between ties. It
    // holds references to locals and must not outlive this call.
    const compmet2_chequeo_cordon_t chequeo = [&](const compmet_contexto_t &cc, double xy, double xz, double *rz,
                                                  int *er, int *pe) -> int16_t {
        const esbelteces_dadas_t d{xy, xz, 0.0};
        return cordon(cc, d, rz, er, pe);
    };
    return compmet2_por_cordones(espaciado, s.A, s.Iy, s.Iz, m, coseno_1_negativo, c, presillas, chequeo, razon,
                                 error, pesima, Imin, true);
}

// The mean less the radius of Mohr's circle: Iy = 100, Iz = 40 and Iyz = 40 give 70 - 50 = 20.
double inercia_minima(const seccion_t &s)
{
    return (s.Iy + s.Iz) / 2.0 - std::sqrt((s.Iy - s.Iz) * (s.Iy - s.Iz) / 4.0 + s.Iyz * s.Iyz);
}

// Two angles at opposite corners of a box (en_cajon 1: each angle's legs
// face the other's, the gap between a leg's tip and the other angle's
// leg) or heel to heel in a cross (0: the gap between the heels, along y
// and along z alike), chord by chord.  cy, cz: the angle's centroid from
// the backs of its legs along z and along y; a, b its legs along z and y.
// The pair is symmetric about its centre, not about y and z: its product
// of inertia 2 (Iyz + A my mz) is not 0, the member buckles about its
// minor principal axis and each chord takes the share of both moments
// that the pair's stress field puts in it.
int16_t angulares_en_cajon(int16_t en_cajon, double separacion, double espaciado, const seccion_t &s, double cy,
                           double cz, double a, double b, double e, const compmet_contexto_t *c,
                           const entrada_cordon_t &cordon, double *razon, int *error, int *pesima)
{
    // c comes first, so a NULL context is refused before it is read. A NaN in a property or
    // distance fails its comparison and ends up here as well.
    const bool bien = c != NULL && s.A > 0.0 && s.Iy > 0.0 && s.Iz > 0.0 && s.It > 0.0 && separacion >= 0.0 &&
                      separacion <= 1000.0 && espaciado >= 0.0 && cy > 0.0 && cz > 0.0;
    ASERTO(bien);
    if (!bien) {
        sin_veredicto(razon, error, pesima);
        return 0;
    }
    const double A = s.A;
    // Half the distance between the two angles' centroids along y. In the box, b = 10, e = 0.4, a
    // gap of 0.6 and cy = 2.8 give 11 / 2 - 2.8 = 2.7; in the cross the same angle gives 0.3 + 2.8
    // = 3.1.
    const double my = en_cajon == 1 ? (b + e + separacion) / 2.0 - cy : separacion / 2.0 + cy;
    const double mz = en_cajon == 1 ? (a + e + separacion) / 2.0 - cz : separacion / 2.0 + cz;
    // Parallel axes for two equal chords at opposite points. Their offsets have equal products my
    // mz, so the transfer terms of Iyz add up and do not cancel.
    const double Iy_p = 2.0 * (s.Iy + A * mz * mz), Iz_p = 2.0 * (s.Iz + A * my * my);
    const double Iyz_p = 2.0 * (s.Iyz + A * my * mz), D = Iy_p * Iz_p - Iyz_p * Iyz_p;
    const seccion_t p{2.0 * A, Iy_p, Iz_p, Iyz_p, 2.0 * s.It};
    // A centroid at or past the pair's centre, or a D that is not positive, would make the stress
    // field below meaningless, so the member gets no verdict.
    if (!(my > 0.0 && mz > 0.0 && D > 0.0)) {
        ASERTO_TEXTO(FALSO, "D > 0.");
        sin_veredicto(razon, error, pesima);
        return 0;
    }
    // the member's slenderness: in its planes, and about its minor
    // principal axis for the axial force; a chord between ties about its own
    const double i_p2 = std::sqrt(inercia_minima(p) / p.A), i_c2 = std::sqrt(inercia_minima(s) / A);
    double xy = c->longitud_pandeo_xy / std::sqrt(Iz_p / p.A), xz = c->longitud_pandeo_xz / std::sqrt(Iy_p / p.A);
    // The longer of the two lengths is used with the minor radius, because that axis lies in
    // neither plane.
    double axil = std::max(c->longitud_pandeo_xy, c->longitud_pandeo_xz) / i_p2;
    const bool espanyola = DatMater.normaAceroConf == 1 || DatMater.normaAceroConf == 4;
    // Only the slendernesses change here: the loop below still shares out the forces by the pair's
    // stress field, but leaves out the bow.
    if (espaciado > 0.0 && espaciado / i_c2 > compmet_esbeltez_maxima_cordon()) {
        // ties too far apart: each angle buckles alone over the length
        xy = c->longitud_pandeo_xy / std::sqrt(s.Iz / A);
        xz = c->longitud_pandeo_xz / std::sqrt(s.Iy / A);
        axil = std::max(c->longitud_pandeo_xy, c->longitud_pandeo_xz) / i_c2;
    } else if (espaciado > 0.0 && espanyola) {
        // Under codes 1 and 4 the axial slenderness also takes in the chord's slenderness between
        // ties; xy and xz are left as they were.
        axil = compmet2_esbeltez_ideal(axil, espaciado / i_c2, 2);
    }
    int16_t resultado = 1;
    // Starts below any ratio so that the first chord is recorded with its error and combination
    // even when its ratio is 0.
    double razon_max = -1.0;
    int error_max = 0, pesima_max = 0;
    // tied and acting together under MV-110: the bow about the free axis
    const double L = std::max(c->longitud_pandeo_xy, c->longitud_pandeo_xz);
    // The bow needs ties close enough for the angles to act together, and a length above 0,
    // because the shear it causes is divided by that length.
    const bool con_arco = espanyola && espaciado > 0.0 && espaciado / i_c2 <= compmet_esbeltez_maxima_cordon() && L > 0.0;
    for (int k = 1; k <= 2; ++k) {
        // chord 1 lies as the section is given (in the box at the corner of
        // negative y and z, in the cross at positive), chord 2 is it turned
        // half a revolution
        compmet2_cordon_en_cajon_t r{};
        // r is built afresh for each chord, its fields at zero. Without con_arco its longitud and
        // panel stay 0, which is how the force callback and the loop below know there is no bow.
        if (!compmet2_prepara_cordon_en_cajon(k, en_cajon, A, s.Iy, s.Iz, s.Iyz, my, mz, c->datos, c->fuerzas,
                                              &r.cordon) ||
            (con_arco && !compmet2_prepara_arco_en_cajon(L, espaciado, A, s.Iy, s.Iz, s.Iyz, my, mz, c->E, &r))) {
            sin_veredicto(razon, error, pesima);
            return 0;
        }
        // A copy, since both chords start from the member's context. It points at r, which lives
        // for this turn of the loop; the check must be over before r goes.
        compmet_contexto_t cc = *c;
        cc.datos = &r;
        cc.fuerzas = compmet2_fuerzas_cordon_en_cajon;
        // entrada reads the xy length of a chord's context as its length between ties and divides
        // it by the angle's minor radius.
        cc.longitud_pandeo_xy = espaciado;
        const double lateral = k == 1 ? c->lateral_inf : c->lateral_sup;
        // A lateral length, where there is one, takes the place of the member's xz length for this
        // chord; otherwise the member's stays.
        if (lateral > 0.00001) cc.longitud_pandeo_xz = lateral;
        cc.lateral_sup = cc.lateral_inf = lateral >= 0.0001 ? espaciado : 0.0;
        if (k == 1) std::swap(cc.cbsup, cc.cbinf);
        // the panel moment of either sign (an angle is not alike on both sides)
        for (int vez = r.panel > 0.0 ? 2 : 1; vez > 0; --vez) {
            r.signo_panel = vez == 2 ? -1.0 : 1.0;
            double rz = 0.0;
            int er = 0, pe = 0;
            // A failing chord does not end the loop, so the ratio reported is the worst over both
            // chords and both signs and not the first failure.
            if (!cordon(cc, esbelteces_dadas_t{xy, xz, axil}, &rz, &er, &pe)) resultado = 0;
            // Comparisons with NaN are false, so it would slip past the maximum; the explicit test
            // records it as ratio 100.
            if (rz > razon_max || std::isnan(rz)) {
                razon_max = std::isnan(rz) ? 100.0 : rz;
                error_max = er;
                pesima_max = pe;
            }
        }
    }
    if (razon != NULL) *razon = razon_max;
    if (error != NULL) *error = error_max;
    if (pesima != NULL) *pesima = pesima_max;
    return resultado;
}

}  // namespace

// Builds on the ordinary chord preparation and then replaces its force factors with those of a
// pair whose product of inertia is not 0. Lengths are in cm and forces in t and t m. Returns FALSO
// with the factors unset when the geometry or the ordinary preparation is refused.
BOOL compmet2_prepara_cordon_en_cajon(int cordon, int16_t en_cajon, double A, double Iy, double Iz, double Iyz,
                                      double my, double mz, const void *datos, mv103_fuerzas_t fuerzas,
                                      compmet2_datos_cordon_t *r)
{
    // The pair's properties, by the same expressions as in angulares_en_cajon; the two places and
    // the bow's preparation must stay in step, or the forces and slendernesses would belong to
    // different sections.
    const double Iy_p = 2.0 * (Iy + A * mz * mz), Iz_p = 2.0 * (Iz + A * my * my);
    const double Iyz_p = 2.0 * (Iyz + A * my * mz), D = Iy_p * Iz_p - Iyz_p * Iyz_p;
    ASERTO(D > 0.0 && my > 0.0 && mz > 0.0);
    if (!(D > 0.0 && my > 0.0 && mz > 0.0)) return FALSO;
    // Must come before the factors below, since they are written over the same structure. The
    // chords' distance along y is 2 my, and the sign tells chord 1 from chord 2.
    if (!compmet2_prepara_cordon(cordon, A, Iz, Iz_p, 2.0 * my, cordon == 1 ? 1.0 : -1.0, datos, fuerzas, r))
        return FALSO;
    // Chord 1 is at -1 in the box and at +1 in the cross, chord 2 the other way round. my and mz
    // share the sign, as both centroids lie on one diagonal.
    const double sg = (cordon == 1) == (en_cajon == 1) ? -1.0 : 1.0;   // the side of the chord's centroid
    // sigma = (Mz (y Iy - z Iyz) - My (z Iz - y Iyz)) / D at the chord's
    // centroid, times its area (t from t m: the lengths in m)
    const double Dm = D * 1e-16, Am = A * 1e-4, ym = sg * my * 0.01, zm = sg * mz * 0.01;
    // In m the factor comes out per metre, turning t m into t. Were Iyz_p 0, with A = 10, my = 5
    // and Iz_p = 600 it would be 10 x 5 / 600 = 0.0833 per cm, or 8.33 t for each t m; the chords'
    // own bending carries what this couple does not.
    r->factor_axil_por_flector_z = Am * (ym * Iy_p - zm * Iyz_p) * 1e-8 / Dm;
    r->factor_axil_por_flector_y = Am * (ym * Iyz_p - zm * Iz_p) * 1e-8 / Dm;
    // the moments that give the chord the pair's stress gradient by the
    // plane formula
    r->factor_flector_y = Iz_p * Iy / D;
    // The pair's stress changes along z by -(My Iz_p + Mz Iyz_p) / D, and a chord alone by -My /
    // Iy. Equating the two gives this pair of factors, so each moment of the pair bends the chord
    // about both axes.
    r->factor_flector_y_por_z = Iyz_p * Iy / D;
    r->factor_flector_z = Iy_p * Iz / D;
    // The same match along y. The factors are equal for both chords, since the stress gradient is
    // one for the whole pair and does not depend on the side.
    r->factor_flector_z_por_y = Iyz_p * Iz / D;
    return CIERTO;
}

// Fills the bow's fields of r and leaves r->cordon alone, so that structure must be prepared
// separately. The bow is kept outside it because it acts about an inclined axis. Returns FALSO if
// compmet2_imperfeccion_cordon does.
BOOL compmet2_prepara_arco_en_cajon(double L, double a, double A, double Iy, double Iz, double Iyz, double my,
                                    double mz, double E, compmet2_cordon_en_cajon_t *r)
{
    ASERTO_PUNTERO(r);
    if (r == NULL) return FALSO;
    const double Iy_p = 2.0 * (Iy + A * mz * mz), Iz_p = 2.0 * (Iz + A * my * my), Iyz_p = 2.0 * (Iyz + A * my * mz);
    // the second moment about the axis of direction (cos t, sin t) in y, z:
    // cos^2 Iy + sin^2 Iz - 2 sin cos Iyz, extreme at tan 2t = 2 Iyz / (Iz -
    // Iy); the chords lie along the minor axis (the diagonal through both
    // centroids), so the ties work for bending about the major one
    auto momento = [](double Iy_, double Iz_, double Iyz_, double co, double se) {
        return co * co * Iy_ + se * se * Iz_ - 2.0 * co * se * Iyz_;
    };
    // atan2 copes with Iy = Iz, where the quotient would divide by zero: a positive product then
    // gives t0 = 45 degrees. The angle found is an extreme but may be the minimum, hence t1 at
    // right angles to it.
    const double t0 = 0.5 * std::atan2(2.0 * Iyz_p, Iz_p - Iy_p), t1 = t0 + 0.5 * M_PI;
    // With Iy = Iz = 100 and Iyz = 60, t0 = 45 degrees gives 40 and t1 = 135 degrees gives 160, so
    // t1 is taken: the axis across the diagonal that joins the centroids.
    const double t = momento(Iy_p, Iz_p, Iyz_p, std::cos(t0), std::sin(t0)) >=
                             momento(Iy_p, Iz_p, Iyz_p, std::cos(t1), std::sin(t1))
                         ? t0
                         : t1;
    r->coseno_eje = std::cos(t);
    r->seno_eje = std::sin(t);
    const double I1 = momento(Iy_p, Iz_p, Iyz_p, r->coseno_eje, r->seno_eje);
    // One angle's second moment about its own centroid for the same direction as I1. It is
    // generally not a principal value of the angle.
    const double Ich = momento(Iy, Iz, Iyz, r->coseno_eje, r->seno_eje);
    // A scratch structure: the bow worked out for an ordinary pair is written here, and just the
    // fields the inclined bow needs are copied to r.
    compmet2_datos_cordon_t d{};
    if (!compmet2_imperfeccion_cordon(L, a, I1, Ich, E, &d)) return FALSO;
    r->excentricidad = d.excentricidad;
    r->carga_critica = d.carga_critica;
    r->rigidez_cortante = d.rigidez_cortante;
    r->longitud = d.longitud;
    r->panel = d.panel;
    // A starting value; angulares_en_cajon sets the sign again before each pass.
    r->signo_panel = 1.0;
    return CIERTO;
}

namespace {
// The pair's forces as the bow leaves them, for the chord's own share.
struct fuerzas_fijas_t {
    double N, Vy, Vz, T, My, Mz;
    int16_t inc;
};
// A force callback that ignores the combination index: it gives back the one set already worked
// out, whatever combination is asked for.
void fuerzas_fijas(const void *d, int, double *N, double *Vy, double *Vz, double *T, double *My, double *Mz,
                   int16_t *inc)
{
    const fuerzas_fijas_t *f = static_cast<const fuerzas_fijas_t *>(d);
    *N = f->N, *Vy = f->Vy, *Vz = f->Vz, *T = f->T, *My = f->My, *Mz = f->Mz;
    *inc = f->inc;
}
}  // namespace

// The callback behind each chord in the box or cross. It reads the member's forces of combination
// i, adds the bow's moment and shear about the inclined axis, has compmet2_fuerzas_cordon take the
// chord's share, and last adds the panel moment. datos must point to a compmet2_cordon_en_cajon_t.
void compmet2_fuerzas_cordon_en_cajon(const void *datos, int i, double *axil, double *cortante_y, double *cortante_z,
                                      double *torsor, double *flector_y, double *flector_z, int16_t *incremento)
{
    const compmet2_cordon_en_cajon_t *r = static_cast<const compmet2_cordon_en_cajon_t *>(datos);
    fuerzas_fijas_t f{};
    r->cordon.fuerzas(r->cordon.datos, i, &f.N, &f.Vy, &f.Vz, &f.T, &f.My, &f.Mz, &f.inc);
    const double co = r->coseno_eje, se = r->seno_eje;
    double V = 0.0;
    // The bow grows under compression alone (N negative); in tension, or with longitud left at 0,
    // the forces pass through unchanged and V stays 0, which also cancels the panel moment.
    if (r->longitud > 0.0 && f.N < 0.0) {
        const double Nc = -f.N;
        // The second-order growth, from the member's bending and the ties' shear flexibility. Nc
        // at a tenth of both the critical load and the shear stiffness leaves 0.8, so moments grow
        // by 1.25.
        double divisor = 1.0 - Nc / r->carga_critica - Nc / r->rigidez_cortante;
        // at or past the member's critical load: a force no chord carries
        if (divisor < 1e-6) divisor = 1e-6;
        // The part of the member's moment about the inclined axis; the part at right angles to it
        // is not amplified.
        const double MI = f.My * co + f.Mz * se;
        // The bow's moment is added on the side of MI so that it never relieves it. With MI = 1,
        // Nc = 10, an eccentricity of 0.02 and a divisor of 0.8, M is (1 + 0.2) / 0.8 = 1.5.
        const double M = (MI + std::copysign(Nc * r->excentricidad, MI)) / divisor;
        // Just the increase M - MI is turned back into y and z, as MI is already in My and Mz.
        f.My += (M - MI) * co;
        f.Mz += (M - MI) * se;
        // The greatest slope of a moment that follows a half sine of height M along the length,
        // which is the shear the ties must carry.
        V = M_PI * std::fabs(M) / r->longitud;
        // the shear that goes with bending about the axis lies along its
        // normal (-sin, cos) in y, z: added on the side of the pair's own
        f.Vy += std::copysign(V * std::fabs(se), f.Vy);
        f.Vz += std::copysign(V * std::fabs(co), f.Vz);
    }
    // A local copy of the chord whose source is replaced by the forces in f. Its own longitud and
    // panel are cleared because the bow is already in f and must not be counted twice. f and c
    // last until this function returns, which is all the call below needs.
    compmet2_datos_cordon_t c = r->cordon;
    c.fuerzas = fuerzas_fijas;
    c.datos = &f;
    c.longitud = 0.0;
    c.panel = 0.0;
    compmet2_fuerzas_cordon(&c, i, axil, cortante_y, cortante_z, torsor, flector_y, flector_z, incremento);
    // each chord's panel moment V a / 4 about the axis (its sign both ways)
    const double Mp = r->signo_panel * 0.25 * V * r->panel;
    *flector_y += Mp * co;
    *flector_z += Mp * se;
}

// The range must match the cases of the switch in modmetal_comprueba_conformado: a code admitted
// here without a case there would end in the internal error.
BOOL modmetal_norma_conformada_construida(void)
{
    const int32_t n = DatMater.normaAceroConf;
    return n >= 1 && n <= 4 ? CIERTO : FALSO;
}

// The single point where the chosen cold-formed code selects the check. The chosen check fills in
// razon, error and pesima and its answer is returned unchanged.
int16_t modmetal_comprueba_conformado(int16_t fp, double fy, double E, double lim, double esb_axil, double esb_xy,
                                      double esb_xz, double Lxz, double Lxy, int16_t tipo, double t, double r,
                                      double s, double tp, double A, double Iy, double Iz, double It, double cortey,
                                      double cortez, double yg, double zg, double Iyz, double lat1, double lat2,
                                      const double *R, double cm1, double cm2, double cb1, double cb2, uint16_t n,
                                      const void *datos, mv103_fuerzas_t fuerzas, double *razon, int *error,
                                      int *pesima)
{
    switch (DatMater.normaAceroConf) {
    case 1:
    case 4:
        // This check takes no moment coefficients and no Cb, so cm1, cm2, cb1 and cb2 have no
        // effect under codes 1 and 4. Its buckling lengths come last in the list, after the result
        // pointers.
        return mv110_comprueba_barra(fp, fy, E, lim, esb_axil, esb_xy, esb_xz, tipo, t, r, s, tp, A, Iy, Iz, It, cortey,
                                     cortez, yg, zg, Iyz, lat1, lat2, R, n, datos, fuerzas, razon, error, pesima, Lxz,
                                     Lxy);
    case 2:
    case 3:
        // Here the lengths follow the slendernesses and the coefficients come before the
        // combinations. The two calls look alike but their argument orders differ, so they cannot
        // be edited by copying one to the other.
        return aisi77_comprueba_barra(fp, fy, E, lim, esb_axil, esb_xy, esb_xz, Lxz, Lxy, tipo, t, r, s, tp, A, Iy, Iz,
                                      It, cortey, cortez, yg, zg, Iyz, lat1, lat2, R, cm1, cm2, cb1, cb2, n, datos,
                                      fuerzas, razon, error, pesima);
    default:
        ERROR_INTERNO();
        sin_veredicto(razon, error, pesima);
        return 0;
    }
}

// Shear is carried by the flat parts: two flanges less one corner each along y, and the web less
// two corners along z. h = 20, b = 6, e = 0.3 and r = 0.3 give 0.6 x 5.4 = 3.24 and 0.3 x 18.8 =
// 5.64 cm2. Symmetry about y leaves Iyz at 0, so principal is false.
int16_t compmet_comprueba_canal_conformada(double h, double b, double e, double r, const compmet_contexto_t *c,
                                           double *razon, int *error, int *pesima)
{
    seccion_t s{};
    double yg = 0, Ys, Iw, Avy, Avz;
    calconf_CSC(h, b, e, r, &s.A, &s.Iy, &s.Iz, &s.It, &yg, &Ys, &Iw, &Avy, &Avz);
    const double R[2] = {h, b};
    return entrada(CONVELK_CSIMPLE, R, e, r, s, 2.0 * e * (b - e - r), e * (h - 2.0 * (e + r)), b / 2.0, h / 2.0,
                   false, true, c, razon, error, pesima);
}

// The lip adds a second corner to each flange, so its flat is b - 2 (e + r): 4.8 and not 5.4 for b
// = 6 with e = r = 0.3.
int16_t compmet_comprueba_canal_rigidizada_conformada(double h, double b, double a, double e, double r,
                                                      const compmet_contexto_t *c, double *razon, int *error,
                                                      int *pesima)
{
    seccion_t s{};
    double yg = 0, Ys, Iw, Avy, Avz;
    calconf_CRC(h, b, a, e, r, &s.A, &s.Iy, &s.Iz, &s.It, &yg, &Ys, &Iw, &Avy, &Avz);
    const double R[3] = {h, b, a};
    return entrada(CONVELK_CRIG, R, e, r, s, 2.0 * e * (b - 2.0 * (e + r)), e * (h - 2.0 * (e + r)), b / 2.0,
                   h / 2.0, false, true, c, razon, error, pesima);
}

// A Z has a product of inertia, so principal is true and the axial slenderness goes by the minor
// principal axis. The overall width counts the web once: b1 = 6, b2 = 5 and e = 0.3 give 10.7,
// half of it 5.35.
int16_t compmet_comprueba_zeta_conformada(double h, double b1, double b2, double e, double r,
                                          const compmet_contexto_t *c, double *razon, int *error, int *pesima)
{
    seccion_t s{};
    double yg, zg, Ys, Zs, Iw, Avy, Avz;
    calconf_ZSC(h, b1, b2, e, r, &s.A, &s.Iy, &s.Iz, &s.Iyz, &s.It, &yg, &zg, &Ys, &Zs, &Iw, &Avy, &Avz);
    const double R[3] = {h, b1, b2};
    return entrada(CONVELK_ZSIMPLE, R, e, r, s, e * (b1 + b2 - 2.0 * (e + r)), e * (h - 2.0 * (e + r)),
                   (b1 + b2 - e) / 2.0, h / 2.0, true, true, c, razon, error, pesima);
}

// As for the plain Z, the product of inertia brings in the minor principal axis. In R both flanges
// come before both lips, each in the order 1, 2.
int16_t compmet_comprueba_zeta_rigidizada_conformada(double h, double b1, double b2, double a1, double a2, double e,
                                                     double r, const compmet_contexto_t *c, double *razon,
                                                     int *error, int *pesima)
{
    seccion_t s{};
    double yg, zg, Ys, Zs, Iw, Avy, Avz;
    calconf_ZRC(h, b1, b2, a1, a2, e, r, &s.A, &s.Iy, &s.Iz, &s.Iyz, &s.It, &yg, &zg, &Ys, &Zs, &Iw, &Avy, &Avz);
    const double R[5] = {h, b1, b2, a1, a2};
    return entrada(CONVELK_ZRIG, R, e, r, s, e * (b1 + b2 - 2.0 * (e + r)), e * (h - 2.0 * (e + r)),
                   (b1 + b2 - e) / 2.0, h / 2.0, true, true, c, razon, error, pesima);
}

// b lies along y and a along z. calconf_LC takes a first but R starts with b; a swap would go
// unnoticed with equal legs. No lateral lengths are passed for an angle, and its Cb are 1.
int16_t compmet_comprueba_angular_conformado(double a, double b, double e, double r, const compmet_contexto_t *c,
                                             double *razon, int *error, int *pesima)
{
    seccion_t s{};
    double yg, zg, Ys, Zs, Iw, Avy, Avz;
    calconf_LC(a, b, e, r, &s.A, &s.Iy, &s.Iz, &s.Iyz, &s.It, &yg, &zg, &Ys, &Zs, &Iw, &Avy, &Avz);
    const double R[2] = {b, a};
    return entrada(CONVELK_LSIMPLE, R, e, r, s, e * (b - e - r), e * (a - e - r), b / 2.0, a / 2.0, true, false, c,
                   razon, error, pesima);
}

// The legs change places between calconf_LRC and R as in the plain angle, while the lips keep the
// order la, lb in both. Each leg's flat loses a corner at the heel and one at the lip.
int16_t compmet_comprueba_angular_rigidizado_conformado(double a, double b, double la, double lb, double e, double r,
                                                        const compmet_contexto_t *c, double *razon, int *error,
                                                        int *pesima)
{
    seccion_t s{};
    double yg, zg, Ys, Zs, Iw, Avy, Avz;
    calconf_LRC(a, b, la, lb, e, r, &s.A, &s.Iy, &s.Iz, &s.Iyz, &s.It, &yg, &zg, &Ys, &Zs, &Iw, &Avy, &Avz);
    const double R[4] = {b, a, la, lb};
    return entrada(CONVELK_LRIG, R, e, r, s, e * (b - 2.0 * (e + r)), e * (a - 2.0 * (e + r)), b / 2.0, a / 2.0,
                   true, false, c, razon, error, pesima);
}

// Two webs carry the shear along z and the top plate alone that along y. The overall width
// includes both feet: b = 8 and a = 3 give 14, half of it 7.
int16_t compmet_comprueba_omega_conformada(double h, double b, double a, double e, double r,
                                           const compmet_contexto_t *c, double *razon, int *error, int *pesima)
{
    seccion_t s{};
    double zg = 0, Zs, Iw, Avy, Avz;
    calconf_OSC(h, b, a, e, r, &s.A, &s.Iy, &s.Iz, &s.It, &zg, &Zs, &Iw, &Avy, &Avz);
    const double R[3] = {h, b, a};
    return entrada(CONVELK_OMEGA, R, e, r, s, e * (b - 2.0 * (e + r)), 2.0 * e * (h - 2.0 * (e + r)),
                   (b + 2.0 * a) / 2.0, h / 2.0, false, true, c, razon, error, pesima);
}

// The webs' shear area is taken from the height h and does not change with ang; the inclination
// acts through the section properties and R, where it comes last.
int16_t compmet_comprueba_omega_inclinada_conformada(double h, double b, double a, double ang, double e, double r,
                                                     const compmet_contexto_t *c, double *razon, int *error,
                                                     int *pesima)
{
    seccion_t s{};
    double zg = 0, Zs, Iw, Avy, Avz;
    calconf_OMSC(h, b, a, e, r, ang, &s.A, &s.Iy, &s.Iz, &s.It, &zg, &Zs, &Iw, &Avy, &Avz);
    const double R[4] = {h, b, a, ang};
    return entrada(CONVELK_OMEGAINC, R, e, r, s, e * (b - 2.0 * (e + r)), 2.0 * e * (h - 2.0 * (e + r)),
                   (b + 2.0 * a) / 2.0, h / 2.0, false, true, c, razon, error, pesima);
}

// b1 is the top plate and b2 each foot, as the width b1 + 2 b2 shows. calconf_OMRC takes b1 first,
// R puts b2 first, and ang and a also change places between them.
int16_t compmet_comprueba_omega_rigidizada_conformada(double h, double b1, double b2, double a, double ang, double e,
                                                      double r, const compmet_contexto_t *c, double *razon,
                                                      int *error, int *pesima)
{
    seccion_t s{};
    double zg = 0, Zs, Iw, Avy, Avz;
    calconf_OMRC(h, b1, b2, e, r, ang, a, &s.A, &s.Iy, &s.Iz, &s.It, &zg, &Zs, &Iw, &Avy, &Avz);
    const double R[5] = {h, b2, b1, a, ang};
    return entrada(CONVELK_OMEGARIG, R, e, r, s, e * (b1 - 2.0 * (e + r)) + 2.0 * e * (b2 - 2.0 * (e + r)),
                   2.0 * e * (h - 2.0 * (e + r)), (b1 + 2.0 * b2) / 2.0, h / 2.0, false, true, c, razon, error,
                   pesima);
}

// The property routine and R order the same dimensions differently: h, b, a, then ai, bi, hp in
// the first, and h, hp, bi, b, a, ai in the second. The web's shear area is that of a plain web of
// height h.
int16_t compmet_comprueba_canal_rigidizadores_intermedios(double h, double hp, double bi, double ai, double b,
                                                          double a, double e, double r, const compmet_contexto_t *c,
                                                          double *razon, int *error, int *pesima)
{
    seccion_t s{};
    double yg = 0, Ys, Iw, Avy, Avz;
    calconf_CRRC(h, b, a, e, r, ai, bi, hp, &s.A, &s.Iy, &s.Iz, &s.It, &yg, &Ys, &Iw, &Avy, &Avz);
    const double R[6] = {h, hp, bi, b, a, ai};
    return entrada(CONVELK_CZRIG, R, e, r, s, 2.0 * e * (b - e - r), e * (h - 2.0 * (e + r)), b / 2.0, h / 2.0,
                   false, true, c, razon, error, pesima);
}

// R starts with the width B, whereas calconf_CC starts with H. The check gets buckling lengths of
// 0, so the length acts through the slendernesses alone.
int16_t compmet_comprueba_cajon_conformado(double H, double B, double e, double r, const compmet_contexto_t *c,
                                           double *razon, int *error, int *pesima)
{
    seccion_t s{};
    double Iw, Avy, Avz;
    calconf_CC(H, B, e, r, &s.A, &s.Iy, &s.Iz, &s.It, &Iw, &Avy, &Avz);
    const double R[2] = {B, H};
    return entrada(CONVELK_TUBORECT, R, e, r, s, 2.0 * e * (B - 2.0 * (e + r)), 2.0 * e * (H - 2.0 * (e + r)),
                   B / 2.0, H / 2.0, false, true, c, razon, error, pesima, false);
}

// D = 10 and e = 0.4 give rm = 4.8, A = 12.06 and I = 139.0; It is twice that, the polar value of
// a closed ring. Half the area resists each shear. A wall as thick as D or more makes A zero or
// negative, and entrada refuses the member.
int16_t compmet_comprueba_tubo_conformado(double D, double e, const compmet_contexto_t *c, double *razon, int *error,
                                          int *pesima)
{
    // the thin ring on its mid-line
    const double rm = (D - e) / 2.0, A = 2.0 * 3.14159265358979 * rm * e, I = 3.14159265358979 * rm * rm * rm * e;
    const seccion_t s{A, I, I, 0.0, 2.0 * I};
    const double R[1] = {D};
    return entrada(CONVELK_TUBO, R, e, 0.0, s, A / 2.0, A / 2.0, D / 2.0, D / 2.0, false, false, c, razon, error,
                   pesima, false, 1);
}

// The curved shape is checked as an inclined one with straight sides, so its results, errors and
// refusals are those of the inclined check.
int16_t compmet_comprueba_omega_curvada_conformada(double h, double b, double a, double bh, double e, double r,
                                                   const compmet_contexto_t *c, double *razon, int *error,
                                                   int *pesima)
{
    // the sides' inclination that gives the overall width bh
    const double ang = creaconf_AnguloOmega(h, bh, b, a, e);
    return compmet_comprueba_omega_inclinada_conformada(h, b, a, ang, e, r, c, razon, error, pesima);
}

// s describes one channel; the pair is formed inside pareja from m. An automatic spacing may be
// reduced there to the AISI limit, and a fixed one beyond that limit is refused.
int16_t compmet2_comprueba_doble_canal_conformada(int16_t enfrentadas, double separacion, double espaciado, double h,
                                                  double b, double e, double r, const compmet_contexto_t *c,
                                                  double *razon, int *error, int *pesima,
                                                  const compmet2_presillas_t *presillas, BOOL espaciado_automatico)
{
    seccion_t s{};
    double yg = 0, Ys, Iw, Avy, Avz;
    calconf_CSC(h, b, e, r, &s.A, &s.Iy, &s.Iz, &s.It, &yg, &Ys, &Iw, &Avy, &Avz);
    const double cy = b / 2.0 + yg;   // the centroid from the back of the web
    // Checks one channel with the slendernesses given in d and the forces of cc. It captures the
    // dimensions and s by reference, so it is valid during the call to pareja and no longer.
    const entrada_cordon_t cordon = [&](const compmet_contexto_t &cc, const esbelteces_dadas_t &d, double *rz,
                                        int *er, int *pe) -> int16_t {
        const double R[2] = {h, b};
        return entrada(CONVELK_CSIMPLE, R, e, r, s, 2.0 * e * (b - e - r), e * (h - 2.0 * (e + r)), b / 2.0, h / 2.0,
                       false, true, &cc, rz, er, pe, true, 0, &d);
    };
    // Facing channels have their centroids further apart. With b = 6, cy = 1.8 and a gap of 1, m
    // is 0.5 + 4.2 = 4.7 facing and 0.5 + 1.8 = 2.3 back to back. The 0.0 for Imin marks a pair of
    // channels.
    return pareja(separacion, espaciado, s, separacion / 2.0 + (enfrentadas == 1 ? b - cy : cy), enfrentadas == 1,
                  0.0, c, presillas, cordon, razon, error, pesima, espaciado_automatico != FALSO);
}

// Facing channels have the gap between their lips, back to back ones between their webs; in both
// cases m runs from the middle of the gap to the centroid.
int16_t compmet2_comprueba_doble_canal_rigidizada(int16_t enfrentadas, double separacion, double espaciado, double h,
                                                  double b, double a, double e, double r,
                                                  const compmet_contexto_t *c, double *razon, int *error,
                                                  int *pesima, const compmet2_presillas_t *presillas, BOOL espaciado_automatico)
{
    seccion_t s{};
    double yg = 0, Ys, Iw, Avy, Avz;
    calconf_CRC(h, b, a, e, r, &s.A, &s.Iy, &s.Iz, &s.It, &yg, &Ys, &Iw, &Avy, &Avz);
    const double cy = b / 2.0 + yg;
    const entrada_cordon_t cordon = [&](const compmet_contexto_t &cc, const esbelteces_dadas_t &d, double *rz,
                                        int *er, int *pe) -> int16_t {
        const double R[3] = {h, b, a};
        // Must stay equal to the call for the single lipped channel apart from the last arguments,
        // or a chord would be checked as a different section from the same channel alone.
        return entrada(CONVELK_CRIG, R, e, r, s, 2.0 * e * (b - 2.0 * (e + r)), e * (h - 2.0 * (e + r)), b / 2.0,
                       h / 2.0, false, true, &cc, rz, er, pe, true, 0, &d);
    };
    return pareja(separacion, espaciado, s, separacion / 2.0 + (enfrentadas == 1 ? b - cy : cy), enfrentadas == 1,
                  0.0, c, presillas, cordon, razon, error, pesima, espaciado_automatico != FALSO);
}

// The dimensions come in the order of R, not that of calconf_CRRC, so the call below rearranges
// them.
int16_t compmet2_comprueba_doble_canal_rigidizadores_intermedios(int16_t enfrentadas, double separacion,
                                                                 double espaciado, double h, double hp, double bi,
                                                                 double ai, double b, double a, double e, double r,
                                                                 const compmet_contexto_t *c, double *razon,
                                                                 int *error, int *pesima,
                                                                 const compmet2_presillas_t *presillas, BOOL espaciado_automatico)
{
    seccion_t s{};
    double yg = 0, Ys, Iw, Avy, Avz;
    calconf_CRRC(h, b, a, e, r, ai, bi, hp, &s.A, &s.Iy, &s.Iz, &s.It, &yg, &Ys, &Iw, &Avy, &Avz);
    const double cy = b / 2.0 + yg;
    const entrada_cordon_t cordon = [&](const compmet_contexto_t &cc, const esbelteces_dadas_t &d, double *rz,
                                        int *er, int *pe) -> int16_t {
        const double R[6] = {h, hp, bi, b, a, ai};
        return entrada(CONVELK_CZRIG, R, e, r, s, 2.0 * e * (b - e - r), e * (h - 2.0 * (e + r)), b / 2.0, h / 2.0,
                       false, true, &cc, rz, er, pe, true, 0, &d);
    };
    // Imin is 0 here too, so the AISI limit on the ties applies to these channels as to the plain
    // ones.
    return pareja(separacion, espaciado, s, separacion / 2.0 + (enfrentadas == 1 ? b - cy : cy), enfrentadas == 1,
                  0.0, c, presillas, cordon, razon, error, pesima, espaciado_automatico != FALSO);
}

// There are no tie data and no automatic spacing for angles: pareja gets NULL and its default of
// false, and the spacing is used as given.
int16_t compmet2_comprueba_doble_angular_conformado(int16_t enfrentadas, double separacion, double espaciado,
                                                    double a, double b, double e, double r,
                                                    const compmet_contexto_t *c, double *razon, int *error,
                                                    int *pesima)
{
    seccion_t s{};
    double yg = 0, zg, Ys, Zs, Iw, Avy, Avz;
    calconf_LC(a, b, e, r, &s.A, &s.Iy, &s.Iz, &s.Iyz, &s.It, &yg, &zg, &Ys, &Zs, &Iw, &Avy, &Avz);
    const double cy = b / 2.0 + yg;   // the centroid from the back of the leg along z
    const entrada_cordon_t cordon = [&](const compmet_contexto_t &cc, const esbelteces_dadas_t &d, double *rz,
                                        int *er, int *pe) -> int16_t {
        const double R[2] = {b, a};
        // the partner cancels the angle's product of inertia: it bends in
        // the pair's planes
        return entrada(CONVELK_LSIMPLE, R, e, r, s, e * (b - e - r), e * (a - e - r), b / 2.0, a / 2.0, true, false,
                       &cc, rz, er, pe, true, 1, &d);
    };
    // The minor principal second moment is above 0 for an angle, so it turns off the channels'
    // spacing rule in pareja and is passed on as the chord's weakest stiffness between ties.
    return pareja(separacion, espaciado, s, separacion / 2.0 + (enfrentadas == 1 ? b - cy : cy), enfrentadas == 1,
                  inercia_minima(s), c, NULL, cordon, razon, error, pesima);
}

// The chords bend in the pair's planes, as with plain angles (flexion_plana 1), but principal
// stays true so that each can still buckle about its own minor axis between ties.
int16_t compmet2_comprueba_doble_angular_rigidizado(int16_t enfrentadas, double separacion, double espaciado,
                                                    double a, double b, double la, double lb, double e, double r,
                                                    const compmet_contexto_t *c, double *razon, int *error,
                                                    int *pesima)
{
    seccion_t s{};
    double yg = 0, zg, Ys, Zs, Iw, Avy, Avz;
    calconf_LRC(a, b, la, lb, e, r, &s.A, &s.Iy, &s.Iz, &s.Iyz, &s.It, &yg, &zg, &Ys, &Zs, &Iw, &Avy, &Avz);
    const double cy = b / 2.0 + yg;
    const entrada_cordon_t cordon = [&](const compmet_contexto_t &cc, const esbelteces_dadas_t &d, double *rz,
                                        int *er, int *pe) -> int16_t {
        const double R[4] = {b, a, la, lb};
        return entrada(CONVELK_LRIG, R, e, r, s, e * (b - 2.0 * (e + r)), e * (a - 2.0 * (e + r)), b / 2.0, a / 2.0,
                       true, false, &cc, rz, er, pe, true, 1, &d);
    };
    return pareja(separacion, espaciado, s, separacion / 2.0 + (enfrentadas == 1 ? b - cy : cy), enfrentadas == 1,
                  inercia_minima(s), c, NULL, cordon, razon, error, pesima);
}

// Two channels joined by plates along the whole length are checked as one closed section, not
// chord by chord, so there are no ties and no spacing. Buckling lengths of 0 are passed, and plane
// bending is asked for.
int16_t compmet3_comprueba_cajon_platabandas(int16_t tipo_soldadura, double separacion, double platabanda, double h,
                                             double hp, double bi, double ai, double b, double a, double e, double r,
                                             const compmet_contexto_t *c, double *razon, int *error, int *pesima)
{
    ASERTO(separacion > -0.00001 && platabanda > -0.00001);
    // A gap or thickness a hair below 0 is taken as rounding and raised to 0 just after: -0.000005
    // passes, while -0.001 gives no verdict.
    if (!(separacion > -0.00001 && platabanda > -0.00001)) {
        sin_veredicto(razon, error, pesima);
        return 0;
    }
    const double sp = std::max(separacion, 0.0), tp = std::max(platabanda, 0.0);
    seccion_t s{};
    double ancho, canto, Avy, Avz;
    calcomp_cajon_conformado_platabandas(h, b, a, e, r, ai, bi, hp, sp, tp, tipo_soldadura, &s.A, &s.Iy, &s.Iz, &s.It,
                                         &ancho, &canto, &Avy, &Avz);
    const double R[6] = {h, hp, bi, b, a, ai};
    // Four channel flanges and two plates 2 b + sp wide share the shear along y: b = 6, e = r =
    // 0.3, sp = 2 and tp = 0.5 give 6.48 + 14 = 20.48 cm2. Without plates tp is 0 and their term
    // vanishes. The two webs take the shear along z.
    return entrada(CONVELK_DCZRIG, R, e, r, s, 4.0 * e * (b - e - r) + 2.0 * tp * (2.0 * b + sp),
                   2.0 * e * (h - 2.0 * (e + r)), (2.0 * b + sp) / 2.0, h / 2.0, false, true, c, razon, error, pesima,
                   false, 1, NULL, sp, tp);
}

// en_cajon goes straight through: 1 for the box, any other value for the cross.
int16_t compmet2_comprueba_angulares_en_cajon(int16_t en_cajon, double separacion, double espaciado, double a,
                                              double b, double e, double r, const compmet_contexto_t *c,
                                              double *razon, int *error, int *pesima)
{
    seccion_t s{};
    double yg = 0, zg = 0, Ys, Zs, Iw, Avy, Avz;
    calconf_LC(a, b, e, r, &s.A, &s.Iy, &s.Iz, &s.Iyz, &s.It, &yg, &zg, &Ys, &Zs, &Iw, &Avy, &Avz);
    // The forces that reach this check already hold the angle's share of both moments, converted
    // for the plane formula; that is why flexion_plana is 1 although the angle has a product of
    // inertia.
    const entrada_cordon_t cordon = [&](const compmet_contexto_t &cc, const esbelteces_dadas_t &d, double *rz,
                                        int *er, int *pe) -> int16_t {
        const double R[2] = {b, a};
        return entrada(CONVELK_LSIMPLE, R, e, r, s, e * (b - e - r), e * (a - e - r), b / 2.0, a / 2.0, true, false,
                       &cc, rz, er, pe, true, 1, &d);
    };
    // yg and zg are measured from the middle of each leg, so half the leg is added to get the
    // centroid's distance from the backs.
    return angulares_en_cajon(en_cajon, separacion, espaciado, s, b / 2.0 + yg, a / 2.0 + zg, a, b, e, c, cordon,
                              razon, error, pesima);
}

int16_t compmet2_comprueba_angulares_rigidizados_en_cajon(double separacion, double espaciado, double a, double b,
                                                          double la, double lb, double e, double r,
                                                          const compmet_contexto_t *c, double *razon, int *error,
                                                          int *pesima)
{
    seccion_t s{};
    double yg = 0, zg = 0, Ys, Zs, Iw, Avy, Avz;
    calconf_LRC(a, b, la, lb, e, r, &s.A, &s.Iy, &s.Iz, &s.Iyz, &s.It, &yg, &zg, &Ys, &Zs, &Iw, &Avy, &Avz);
    // The lips change the flats, which lose a corner at each end, and the tipo; the slendernesses
    // and forces arrive as for the plain angle.
    const entrada_cordon_t cordon = [&](const compmet_contexto_t &cc, const esbelteces_dadas_t &d, double *rz,
                                        int *er, int *pe) -> int16_t {
        const double R[4] = {b, a, la, lb};
        return entrada(CONVELK_LRIG, R, e, r, s, e * (b - 2.0 * (e + r)), e * (a - 2.0 * (e + r)), b / 2.0, a / 2.0,
                       true, false, &cc, rz, er, pe, true, 1, &d);
    };
    // (lipped angles face each other heel to heel: their lips keep them
    // from a closed box)
    return angulares_en_cajon(0, separacion, espaciado, s, b / 2.0 + yg, a / 2.0 + zg, a, b, e, c, cordon, razon,
                              error, pesima);
}
