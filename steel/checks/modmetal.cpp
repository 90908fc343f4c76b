// modmetal.cpp - the code dispatch of the steel member checks (modmetal.h).
#define MODULO_FUENTE "modmetal (NORMAMET)"

#include "modmetal.h"

#include <algorithm>
#include <cmath>

#include "asd89.h"
#include "lrfd86.h"
#include "datmater.h"
#include "mv103.h"
#include "pzmetten.h"
#include "veassert.h"

namespace {

// Turns each section kind's plate dimensions into a section record, shear areas and an axial
// slenderness, and hands them to modmetal_comprueba_laminado, which picks the check from
// DatMater.normaAceroLam. The channel leaves that path under MV-103 and REAE and goes to a check
// by plates. Forces are not read here: the callback and its datos pass through to the check that
// runs the combinations. The code in force is read again at several points of one call, so it must
// be set beforehand and stay unchanged until the call returns. A return of 0 stands for a failed
// check and for no verdict alike.
const int NORMA_MV103 = 1, NORMA_REAE = 5, NORMA_ASD89 = 3, NORMA_ASD89_BIS = 6, NORMA_LRFD = 2, NORMA_NBR = 4;

// Lets a caller tell no verdict from a failure: a return of 0 with ratio 0 and error 0 means
// nothing was checked. mv103_comprueba_pieza leaves the same three values when its preparation
// gives a negative code. Each output pointer may be null.
void sin_veredicto(double *razon, int *error, int *pesima)
{
    if (razon != NULL) *razon = 0.0;
    if (error != NULL) *error = 0;
    if (pesima != NULL) *pesima = 0;
}

}  // namespace

// The list has to match the cases of modmetal_comprueba_laminado: a code added to one and not the
// other would be announced as built and then end in the default branch, or the reverse.
BOOL modmetal_norma_laminada_construida(void)
{
    const int32_t n = DatMater.normaAceroLam;
    return n == NORMA_MV103 || n == NORMA_REAE || n == NORMA_ASD89 || n == NORMA_ASD89_BIS || n == NORMA_LRFD ||
                   n == NORMA_NBR
               ? CIERTO
               : FALSO;
}

// Forwards its arguments unchanged. The lists are long runs of doubles, so two values swapped by
// mistake would still compile; compare the order with the callee's declaration when editing.
int16_t modmetal_comprueba_laminado(int16_t flexion_plana, double fy, double E, double G, double esbeltez_limite,
                                    double esb_axil, double esb_xy, double esb_xz, int tipo, double A, double Iy,
                                    double Iz, double It, double lateral_sup, double lateral_inf,
                                    const seccion_laminada_t *seccion, double coef_y, double coef_z, double cbsup,
                                    double cbinf, const double *dist_rig, double Avy, double Avz, uint16_t n,
                                    const void *datos, mv103_fuerzas_t fuerzas, double *razon, int *error,
                                    int *pesima)
{
    switch (DatMater.normaAceroLam) {
    case NORMA_MV103:
    case NORMA_REAE:
        // One function serves both codes and reads DatMater again to decide whether the moments
        // are amplified as REAE asks.
        return mv103_comprueba_pieza(flexion_plana, fy, E, G, esbeltez_limite, esb_axil, esb_xy, esb_xz, tipo, A, Iy,
                                     Iz, It, lateral_sup, lateral_inf, seccion, coef_y, coef_z, cbsup, cbinf,
                                     dist_rig, Avy, Avz, n, datos, fuerzas, razon, error, pesima);
    case NORMA_ASD89:
    case NORMA_ASD89_BIS:
        // The one call of the three without G, so the arguments after E stand one place earlier
        // than in its neighbours.
        return asd89_comprueba_pieza(flexion_plana, fy, E, esbeltez_limite, esb_axil, esb_xy, esb_xz, tipo, A, Iy, Iz,
                                     It, lateral_sup, lateral_inf, seccion, coef_y, coef_z, cbsup, cbinf, dist_rig,
                                     Avy, Avz, n, datos, fuerzas, razon, error, pesima);
    case NORMA_LRFD:
    case NORMA_NBR:
        return lrfd86_comprueba_barra(flexion_plana, fy, E, G, esbeltez_limite, esb_axil, esb_xy, esb_xz, tipo, A, Iy,
                                      Iz, It, lateral_sup, lateral_inf, seccion, coef_y, coef_z, cbsup, cbinf,
                                      dist_rig, Avy, Avz, n, datos, fuerzas, razon, error, pesima);
    default:
        ERROR_INTERNO();
        // Should ERROR_INTERNO return, the outputs are cleared so that the caller does not read
        // values left from an earlier member.
        sin_veredicto(razon, error, pesima);
        return 0;
    }
}

int16_t modmetal_comprueba_canal(int laminado, double h, double tw, double b, double tf, double yg, double A,
                                 double Iy, double Iz, double It, double Iw, double esb_xy, double esb_xz,
                                 const compmet_contexto_t *c, double *razon, int *error, int *pesima)
{
    // Both routes below use these areas. With b = 10, tf = 1, h = 20 and tw = 0.6, Avy is 15 and
    // Avz is 18 x 0.6 = 10.8.
    const double Avy = 1.5 * b * tf, Avz = (h - 2.0 * tf) * tw;
    // These two codes cannot take the record route: the preparation in mv103.cpp has no case for
    // SECLAM_CANAL and would answer no verdict.
    if (DatMater.normaAceroLam == NORMA_MV103 || DatMater.normaAceroLam == NORMA_REAE) {
        // The order matters: the check reports 30 for a bad first coefficient and 31 for a bad
        // second one.
        const double coef[2] = {c->coef_momentos_y, c->coef_momentos_z};
        double tension = 0.0;
        int p = 0;
        // the web's outer face at -(b/2 + d): b - yg from the centroid
        const double d = (b - yg) - b / 2.0;
        // With b = 10 and yg = 7, d is 3 - 5 = -2, which puts the web's outer face at -3 and the
        // flange tips at 7. No stiffeners are passed, so a web beyond the slender limit ends in 18
        // if rolled and in 23 if welded.
        const int e = mv103_comprueba_u(laminado == 1 ? CIERTO : FALSO, c->fy, c->E, c->G, c->esbeltez_limite,
                                        esb_xy, esb_xz, h, tw, b, tf, d, A, Iy, Iz, It, Iw, Avy, Avz, NULL,
                                        c->lateral_sup, c->lateral_inf, c->cbsup, c->cbinf,
                                        DatMater.normaAceroLam == NORMA_REAE ? coef : NULL, c->num_combs, c->datos,
                                        c->fuerzas, &tension, &p);
        // errors before the combinations: ratio 100, combination 0
        const bool antes = e == 18 || e == 19 || e == 23 || e == 30 || e == 31;
        // The early errors leave tension at 0, which would read as an unloaded member, hence the
        // 100. Errors found inside a combination keep the worst stress of the combinations before
        // it, so a ratio below 1 can come with an error; read the code first.
        if (razon != NULL) *razon = antes ? 100.0 : tension / c->fy;
        if (error != NULL) *error = e;
        if (pesima != NULL) *pesima = antes ? 0 : p;
        // The tolerance is absolute, in units of stress, so a stress equal to fy still passes.
        return e == 0 && tension < c->fy + 0.00001 ? 1 : 0;
    }
    const int32_t n = DatMater.normaAceroLam;
    // A code outside the list brings a notice to the user here, before the dispatcher would treat
    // it as an internal error.
    if (n != NORMA_ASD89 && n != NORMA_ASD89_BIS && n != NORMA_LRFD && n != NORMA_NBR) {
        pzmetten_aviso_no_disponible();
        sin_veredicto(razon, error, pesima);
        return 0;
    }
    seccion_laminada_t s{};
    s.canal.laminado = laminado;
    // The record holds the clear web depth, not the overall one: h = 20 with tf = 1 gives 18.
    s.canal.calma = h - 2.0 * tf;
    s.canal.cala = b;
    s.canal.ealma = tw;
    s.canal.eala = tf;
    s.canal.yg = yg;
    // The larger slenderness governs axial force: 80 and 120 give 120. The record is a local
    // variable, so its address is good for the duration of this call and no longer. Iw is not
    // handed on by this route.
    return modmetal_comprueba_laminado(1, c->fy, c->E, c->G, c->esbeltez_limite, std::max(esb_xy, esb_xz), esb_xy,
                                       esb_xz, SECLAM_CANAL, A, Iy, Iz, It, c->lateral_sup, c->lateral_inf, &s,
                                       c->coef_momentos_y, c->coef_momentos_z, c->cbsup, c->cbinf, NULL,
                                       Avy, Avz, c->num_combs, c->datos, c->fuerzas, razon, error, pesima);
}

// Needs 2 tv < B and 2 th < H, or a shear area is not positive and the MV-103 check gives no
// verdict. H = 30, th = 1, B = 20 and tv = 0.8 give areas of 36.8 along y and 44.8 along z.
int16_t modmetal_comprueba_cajon(double H, double tv, double B, double th, double A, double Iy, double Iz, double It,
                                 const double *dist_rig, double esb_xy, double esb_xz, const compmet_contexto_t *c,
                                 double *razon, int *error, int *pesima)
{
    seccion_laminada_t s{};
    // Half the width is stored because the MV-103 preparation doubles it again; the full width
    // here would make the box twice as wide.
    s.cajon.medio_ancho = B / 2.0;
    s.cajon.ealah = th;
    s.cajon.calma = H - 2.0 * th;
    s.cajon.ealav = tv;
    // The stiffener spacing is passed on as received: mv103_comprueba_pieza converts it to cm, and
    // answers 23 when a slender wall comes without it.
    return modmetal_comprueba_laminado(1, c->fy, c->E, c->G, c->esbeltez_limite, std::max(esb_xy, esb_xz), esb_xy,
                                       esb_xz, SECLAM_CAJON, A, Iy, Iz, It, c->lateral_sup, c->lateral_inf, &s,
                                       c->coef_momentos_y, c->coef_momentos_z, c->cbsup, c->cbinf, dist_rig,
                                       2.0 * th * (B - 2.0 * tv), 2.0 * tv * (H - 2.0 * th), c->num_combs, c->datos,
                                       c->fuerzas, razon, error, pesima);
}

int16_t modmetal_comprueba_tubo(double D, double t, double A, double I, double It, double esb_xy, double esb_xz,
                                const compmet_contexto_t *c, double *razon, int *error, int *pesima)
{
    seccion_laminada_t s{};
    // The tube's record takes the radius, the solid round's the whole diameter.
    s.tubo.r_ext = D / 2.0;
    s.tubo.esp = t;
    return modmetal_comprueba_laminado(1, c->fy, c->E, c->G, c->esbeltez_limite, std::max(esb_xy, esb_xz), esb_xy,
                                       esb_xz, SECLAM_TUBO, A, I, I, It, 0.0, 0.0, &s, c->coef_momentos_y,
                                       c->coef_momentos_z, 1.0, 1.0, NULL, A / 2.0, A / 2.0, c->num_combs, c->datos,
                                       c->fuerzas, razon, error, pesima);
}

// The same area, 0.9 h b, serves both shear directions: h = 10 and b = 2 give 18 for each.
int16_t modmetal_comprueba_rectangulo(double h, double b, double A, double Iy, double Iz, double It, double esb_xy,
                                      double esb_xz, const compmet_contexto_t *c, double *razon, int *error,
                                      int *pesima)
{
    seccion_laminada_t s{};
    // The depth h runs along z and b along y. Exchanging them would pair Iy with the wrong extreme
    // fibre in the stress points and in the section modulus.
    s.rectangulo.alto = h;
    s.rectangulo.espesor = b;
    return modmetal_comprueba_laminado(1, c->fy, c->E, c->G, c->esbeltez_limite, std::max(esb_xy, esb_xz), esb_xy,
                                       esb_xz, SECLAM_RECTANGULO, A, Iy, Iz, It, c->lateral_sup, c->lateral_inf, &s,
                                       c->coef_momentos_y, c->coef_momentos_z, c->cbsup, c->cbinf, NULL, 0.9 * h * b,
                                       0.9 * h * b, c->num_combs, c->datos, c->fuerzas, razon, error, pesima);
}

int16_t modmetal_comprueba_redondo(double D, double A, double I, double It, double esb_xy, double esb_xz,
                                   const compmet_contexto_t *c, double *razon, int *error, int *pesima)
{
    seccion_laminada_t s{};
    s.redondo.diametro = D;
    return modmetal_comprueba_laminado(1, c->fy, c->E, c->G, c->esbeltez_limite, std::max(esb_xy, esb_xz), esb_xy,
                                       esb_xz, SECLAM_REDONDO, A, I, I, It, 0.0, 0.0, &s, c->coef_momentos_y,
                                       c->coef_momentos_z, 1.0, 1.0, NULL, 0.9 * A, 0.9 * A, c->num_combs, c->datos,
                                       c->fuerzas, razon, error, pesima);
}

// Unlike the other entries, it lets the caller choose flexion_plana and the axial slenderness.
int16_t modmetal_comprueba_angular(double a, double b, double t, double dy, double dz, double A, double Iy, double Iz,
                                   double Imin, double It, int16_t flexion_plana, double esb_xy, double esb_xz,
                                   const compmet_contexto_t *c, double *razon, int *error, int *pesima,
                                   double esb_axil_dada)
{
    seccion_laminada_t s{};
    // The names cross over: b is the leg along y and a the leg along z. Assigned in alphabetical
    // order, an unequal angle would be checked with its legs exchanged.
    s.angular.ala_y = b;
    s.angular.ala_z = a;
    s.angular.ealah = t;
    s.angular.ealav = t;
    // Turns offsets from mid-leg into distances from the record's origin, the tip of the leg along
    // y on its outer face. With b = 8 and dy = 1.7, yg is 5.7; with a = 10 and dz = -2, zg is 3.
    s.angular.yg = b / 2.0 + dy;
    s.angular.zg = a / 2.0 + dz;
    // axial force buckles about the minor principal axis as well
    const double i_min = std::sqrt(Imin / A);
    // A given value wins even when it is lower than the derived one, and 0 counts as given; the
    // default of -1 asks for the derivation. With Imin = 4 and A = 16, i_min is 0.5, so a length
    // of 50 gives 100, which governs over plane slendernesses of 60 and 80.
    const double esb_axil = esb_axil_dada >= 0.0
                                ? esb_axil_dada
                                : std::max({esb_xy, esb_xz, c->longitud_pandeo_xy / i_min, c->longitud_pandeo_xz / i_min});
    return modmetal_comprueba_laminado(flexion_plana, c->fy, c->E, c->G, c->esbeltez_limite, esb_axil, esb_xy, esb_xz,
                                       SECLAM_ANGULAR, A, Iy, Iz, It, 0.0, 0.0, &s, c->coef_momentos_y,
                                       c->coef_momentos_z, 1.0, 1.0, NULL, (b - t) * t, (a - t) * t, c->num_combs,
                                       c->datos, c->fuerzas, razon, error, pesima);
}

// The stem's depth excludes the flange in both the record and the shear area: h = 20, tf = 1 and
// tw = 0.6 give 19 and 11.4.
int16_t modmetal_comprueba_te(int laminado, double h, double b, double tw, double tf, double A, double Iy, double Iz,
                              double It, double d, double esb_xy, double esb_xz, const compmet_contexto_t *c,
                              double *razon, int *error, int *pesima)
{
    seccion_laminada_t s{};
    s.te.laminado = laminado;
    s.te.ala = b;
    s.te.ealah = tf;
    s.te.alma = h - tf;
    s.te.ealma = tw;
    // Measured from the flange's outer face, where the stress points have z = 0: h = 20 and d = -5
    // give 5.
    s.te.zg = h / 2.0 + d;
    // (MV-103 has no lateral buckling of a T; LRFD's takes these lengths)
    return modmetal_comprueba_laminado(1, c->fy, c->E, c->G, c->esbeltez_limite, std::max(esb_xy, esb_xz), esb_xy,
                                       esb_xz, SECLAM_TE, A, Iy, Iz, It, c->lateral_sup, c->lateral_inf, &s,
                                       c->coef_momentos_y, c->coef_momentos_z, c->cbsup, c->cbinf, NULL,
                                       0.75 * b * tf, (h - tf) * tw, c->num_combs, c->datos, c->fuerzas, razon, error,
                                       pesima);
}

// The two flanges share one y shear area: 20 by 1 and 30 by 1 give 0.75 x 50 = 37.5.
int16_t modmetal_comprueba_doble_te_asimetrica(double h, double tw, double bs, double ts, double bi, double ti,
                                               double d, double A, double Iy, double Iz, double It,
                                               const double *dist_rig, double esb_xy, double esb_xz,
                                               const compmet_contexto_t *c, double *razon, int *error, int *pesima)
{
    seccion_laminada_t s{};
    auto &r = s.doble_te_asimetrica;
    r.alas = bs;
    r.alai = bi;
    r.ealas = ts;
    r.ealai = ti;
    // The MV-103 preparation adds the three parts again to get the overall depth, so they must sum
    // to h.
    r.calma = h - ts - ti;
    r.ealma = tw;
    // Measured from the bottom face, so h = 30 and d = 2 give 17.
    r.zg = h / 2.0 + d;
    return modmetal_comprueba_laminado(1, c->fy, c->E, c->G, c->esbeltez_limite, std::max(esb_xy, esb_xz), esb_xy,
                                       esb_xz, SECLAM_DOBLE_TE_ASIMETRICA, A, Iy, Iz, It, c->lateral_sup,
                                       c->lateral_inf, &s, c->coef_momentos_y, c->coef_momentos_z, c->cbsup,
                                       c->cbinf, dist_rig, 0.75 * (bi * ti + bs * ts), (h - ts - ti) * tw,
                                       c->num_combs, c->datos, c->fuerzas, razon, error, pesima);
}
