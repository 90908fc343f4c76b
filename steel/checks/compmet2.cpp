// compmet2.cpp - built-up steel members checked chord by chord (compmet2.h).
#define MODULO_FUENTE "compmet2 (NORMAMET)"

#include "compmet2.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "datmater.h"
#include "modmetal.h"
#include "veassert.h"

namespace {

void sin_resultado(double *razon, int *error, int *pesima)
{
    if (razon != NULL) *razon = 0.0;
    if (error != NULL) *error = 0;
    if (pesima != NULL) *pesima = 0;
}

BOOL datos_validos(const compmet_contexto_t *c, double separacion, double espaciado, double A, double Iy, double Iz)
{
    return c != NULL && A > 0.0 && Iy > 0.0 && Iz > 0.0 && separacion >= 0.0 && separacion <= 1000.0 &&
                   espaciado >= 0.0
               ? CIERTO
               : FALSO;
}

}  // namespace

int16_t compmet2_por_cordones(double espaciado, double A, double Iy, double Iz, double m, bool coseno_1_negativo,
                              const compmet_contexto_t *c, const compmet2_presillas_t *presillas,
                              const compmet2_chequeo_cordon_t &chequeo, double *razon, int *error, int *pesima,
                              double Imin, bool conformado)
{
    const double d = 2.0 * m, Iz_doble = 2.0 * (Iz + A * m * m);
    const double esb_xz = c->longitud_pandeo_xz / std::sqrt(Iy / A);
    double esb_xy = c->longitud_pandeo_xy / std::sqrt(Iz_doble / (2.0 * A));
    // the built-up rules of the code in force: the Spanish codes (MV-103,
    // REAE; MV-110 for cold-formed pairs) by the ideal slenderness and the
    // bow, ASD 89 and LRFD 86 by their E4, AISI by the pair's own values
    const int norma = conformado ? (DatMater.normaAceroConf == 1 || DatMater.normaAceroConf == 4 ? 1 : 0)
                                 : DatMater.normaAceroLam;
    // a chord between ties buckles about its own minor axis
    const double i_cordon = std::sqrt((Imin > 0.0 ? Imin : Iz) / A);
    // ties too far apart for the chords to act together: each chord buckles
    // alone over the whole length
    const bool separadas = espaciado > 0.0 && espaciado / i_cordon > compmet_esbeltez_maxima_cordon();
    if (separadas)
        esb_xy = c->longitud_pandeo_xy / i_cordon;
    else if (espaciado > 0.0 && (norma == 1 || norma == 5))
        esb_xy = compmet2_esbeltez_ideal(esb_xy, espaciado / i_cordon, 2);

    // E4: a chord between connectors no more slender than the whole member
    // (ASD 89), than three quarters of it (LRFD 86, and NBR 8800 alike)
    const double fraccion = norma == 3 || norma == 6 ? 1.0 : norma == 2 || norma == 4 ? 0.75 : 0.0;
    if (fraccion > 0.0 && espaciado > 0.0 &&
        espaciado / i_cordon > fraccion * std::max(esb_xy, esb_xz) * (1.0 + 1e-12)) {
        if (razon != NULL) *razon = 100.0;
        if (error != NULL) *error = 40;
        if (pesima != NULL) *pesima = 0;
        return 0;
    }
    // the bow and the ties' shear (MV-103, REAE), and the battens to check
    const bool con_arco = !separadas && espaciado > 0.0 && c->longitud_pandeo_xy > 0.0 && (norma == 1 || norma == 5);
    const bool con_presillas = con_arco && presillas != NULL && presillas->canto > 0.0;
    double cortante_max = 0.0;
    int comb_cortante = 0;

    int16_t resultado = 1;
    double razon_max = -1.0;
    int error_max = 0, pesima_max = 0;
    for (int cordon = 1; cordon <= 2; ++cordon) {
        compmet2_datos_cordon_t r;
        const double coseno = (cordon == 1) == coseno_1_negativo ? -1.0 : 1.0;
        if (!compmet2_prepara_cordon(cordon, A, Iz, Iz_doble, d, coseno, c->datos, c->fuerzas, &r)) {
            sin_resultado(razon, error, pesima);
            return 0;
        }
        r.espejo = conformado ? 1 : 0;
        if (con_arco && !compmet2_imperfeccion_cordon(c->longitud_pandeo_xy, espaciado, Iz_doble, Iz, c->E, &r)) {
            sin_resultado(razon, error, pesima);
            return 0;
        }
        if (con_presillas) {
            const double Ib = presillas->espesor * std::pow(presillas->canto, 3) / 12.0;
            r.rigidez_cortante = compmet2_rigidez_cortante_presillas(c->E, Iz, espaciado, d, Ib);
            r.cortante_maximo = &cortante_max;
            r.combinacion_cortante = &comb_cortante;
        }
        compmet_contexto_t cc = *c;
        cc.datos = &r;
        cc.fuerzas = compmet2_fuerzas_cordon;
        cc.longitud_pandeo_xy = espaciado;
        const double lateral = cordon == 1 ? c->lateral_inf : c->lateral_sup;
        if (lateral > 0.00001) cc.longitud_pandeo_xz = lateral;
        const double lat_cordon = lateral >= 0.0001 ? espaciado : 0.0;
        cc.lateral_sup = lat_cordon;
        cc.lateral_inf = lat_cordon;
        if (cordon == 1) {
            cc.cbsup = c->cbinf;
            cc.cbinf = c->cbsup;
        }
        // a chord bent over its panels is checked with the panel moment of
        // either sign (its fibres are not alike in a channel)
        for (int vez = r.panel > 0.0 ? 2 : 1; vez > 0; --vez) {
            r.signo_panel = vez == 2 ? -1.0 : 1.0;
            double rz = 0.0;
            int er = 0, pe = 0;
            if (!chequeo(cc, esb_xy, esb_xz, &rz, &er, &pe)) resultado = 0;
            if (rz > razon_max || std::isnan(rz)) {
                razon_max = std::isnan(rz) ? 100.0 : rz;
                error_max = er;
                pesima_max = pe;
            }
        }
    }
    // the battens under the largest shear the chords were given
    if (con_presillas && error_max == 0) {
        const double rb =
            compmet2_razon_presillas(cortante_max, espaciado, d, presillas->canto, presillas->espesor, presillas->fy);
        if (rb > razon_max || std::isnan(rb)) {
            razon_max = std::isnan(rb) ? 100.0 : rb;
            pesima_max = comb_cortante;
        }
        if (!(rb < 1.000001)) resultado = 0;
    }
    if (razon != NULL) *razon = razon_max;
    if (error != NULL) *error = error_max;
    if (pesima != NULL) *pesima = pesima_max;
    return resultado;
}

double compmet2_rigidez_cortante_presillas(double E, double Ich, double a, double h0, double Ib)
{
    const double tope = 2.0 * M_PI * M_PI * E * Ich / (a * a) * 0.001;
    if (!(Ib > 0.0)) return tope;
    const double Sv = 24.0 * E * Ich / (a * a * (1.0 + 2.0 * Ich * h0 / (2.0 * Ib * a))) * 0.001;
    return std::min(Sv, tope);
}

double compmet2_razon_presillas(double V, double a, double h0, double c, double t, double fy)
{
    if (!(c > 0.0 && t > 0.0 && fy > 0.0 && h0 > 0.0)) return 100.0;
    // each of the two planes: the shear across the batten and its moment
    // where it meets a chord (kp, kp cm)
    const double T = 1000.0 * std::fabs(V) * a / (2.0 * h0), M = 1000.0 * std::fabs(V) * a / 4.0;
    const double sigma = 6.0 * M / (t * c * c), tau = 1.5 * T / (t * c);
    return std::sqrt(sigma * sigma + 3.0 * tau * tau) / fy;
}

double compmet2_esbeltez_ideal(double esbeltez_conjunto, double esbeltez_cordon, int cordones)
{
    return std::sqrt(esbeltez_conjunto * esbeltez_conjunto + 0.5 * cordones * esbeltez_cordon * esbeltez_cordon);
}

BOOL compmet2_prepara_cordon(int cordon, double A, double I, double I_doble, double d, double coseno,
                             const void *datos, mv103_fuerzas_t fuerzas, compmet2_datos_cordon_t *r)
{
    ASERTO_PUNTERO(r);
    ASERTO(A > 0.0 && I > 0.0 && I_doble > I);
    if (r == NULL || !(A > 0.0 && I > 0.0 && I_doble > I)) return FALSO;
    // Check units (cm) to the forces' (m).
    const double A_m2 = A * 0.0001, I_m4 = I * 1e-8, Id_m4 = I_doble * 1e-8, d_m = d * 0.01;
    r->seno = 0.0;
    r->coseno = coseno;
    r->factor_axil = 0.5;
    r->factor_torsor = 0.5;
    r->factor_cortante_y = 0.5;
    r->factor_cortante_z = 0.5;
    r->factor_flector_y = 0.5;
    r->factor_flector_z = I_m4 / Id_m4;
    r->factor_axil_por_flector_y = 0.0;
    const double f = 0.5 * A_m2 * d_m / Id_m4;
    r->factor_axil_por_flector_z = cordon == 1 ? -f : f;
    r->factor_flector_y_por_z = 0.0;
    r->factor_flector_z_por_y = 0.0;
    r->excentricidad = 0.0;
    r->carga_critica = 0.0;
    r->rigidez_cortante = 0.0;
    r->longitud = 0.0;
    r->panel = 0.0;
    r->signo_panel = 1.0;
    r->cortante_maximo = NULL;
    r->combinacion_cortante = NULL;
    r->espejo = 0;
    r->datos = datos;
    r->fuerzas = fuerzas;
    return CIERTO;
}

BOOL compmet2_imperfeccion_cordon(double L, double a, double Ieff, double Ich, double E, compmet2_datos_cordon_t *r)
{
    ASERTO_PUNTERO(r);
    const bool bien = r != NULL && L > 0.0 && a > 0.0 && Ieff > 0.0 && Ich > 0.0 && E > 0.0;
    ASERTO(bien);
    if (!bien) return FALSO;
    const double pi2 = M_PI * M_PI;
    r->excentricidad = L / 500.0 * 0.01;
    r->carga_critica = pi2 * E * Ieff / (L * L) * 0.001;
    r->rigidez_cortante = 2.0 * pi2 * E * Ich / (a * a) * 0.001;
    r->longitud = L * 0.01;
    r->panel = a * 0.01;
    return CIERTO;
}

void compmet2_fuerzas_cordon(const void *datos, int i, double *axil, double *cortante_y, double *cortante_z,
                             double *torsor, double *flector_y, double *flector_z, int16_t *incremento)
{
    const compmet2_datos_cordon_t *r = static_cast<const compmet2_datos_cordon_t *>(datos);
    double N = 0, Vy = 0, Vz = 0, T = 0, My = 0, Mz = 0;
    int16_t inc = 0;
    r->fuerzas(r->datos, i, &N, &Vy, &Vz, &T, &My, &Mz, &inc);
    // The moment about the free axis that splits into the chords' axial
    // forces: under compression the bow e0 adds to it on the side of the
    // first-order moment, and both grow with the member's and the ties'
    // flexibility; the ties' shear pi M / L bends each chord in its panel.
    double M = Mz, V = 0.0;
    if (r->longitud > 0.0 && N < 0.0) {
        const double Nc = -N;
        double divisor = 1.0 - Nc / r->carga_critica - Nc / r->rigidez_cortante;
        // at or past the member's critical load: a force no chord carries
        if (divisor < 1e-6) divisor = 1e-6;
        M = (Mz + std::copysign(Nc * r->excentricidad, Mz)) / divisor;
        V = M_PI * std::fabs(M) / r->longitud;
    }
    if (r->cortante_maximo != NULL && V > *r->cortante_maximo) {
        *r->cortante_maximo = V;
        if (r->combinacion_cortante != NULL) *r->combinacion_cortante = i;
    }
    const double Vy_c = r->factor_cortante_y * Vy + std::copysign(0.5 * V, Vy);
    const double Mz_c = r->factor_flector_z * Mz + r->factor_flector_z_por_y * My +
                        r->signo_panel * std::copysign(0.25 * V * r->panel, Mz);
    const double My_c = r->factor_flector_y * My + r->factor_flector_y_por_z * Mz;
    *axil = r->factor_axil * N + r->factor_axil_por_flector_y * My + r->factor_axil_por_flector_z * M;
    *torsor = r->factor_torsor * T;
    // a mirrored chord turns only what changes sign with y
    const double cz = r->espejo ? 1.0 : r->coseno;
    *cortante_y = r->coseno * Vy_c - r->seno * r->factor_cortante_z * Vz;
    *cortante_z = cz * r->factor_cortante_z * Vz + r->seno * Vy_c;
    *flector_y = cz * My_c - r->seno * Mz_c;
    *flector_z = r->coseno * Mz_c - r->seno * My_c;
    if (incremento != NULL) *incremento = inc;
}

int16_t compmet2_comprueba_doble_te(double separacion, double espaciado, double h, double b, double tw, double tf,
                                    double A, double Iy, double Iz, double It, double Iw,
                                    const compmet_contexto_t *c, double *razon, int *error, int *pesima,
                                    const compmet2_presillas_t *presillas)
{
    ASERTO_PUNTERO(c);
    const BOOL bien = datos_validos(c, separacion, espaciado, A, Iy, Iz) && tw > 0.000001 && h - 2.0 * tf > 0.0;
    ASERTO(bien);
    if (!bien) {
        sin_resultado(razon, error, pesima);
        return 0;
    }
    const compmet2_chequeo_cordon_t chequeo = [&](const compmet_contexto_t &cc, double xy, double xz, double *rz,
                                                  int *er, int *pe) -> int16_t {
        return compmet_comprueba_seccion_doble_te(CIERTO, h, b, tw, tf, A, Iy, Iz, It, Iw, 0.0, (h - 2.0 * tf) / tw,
                                                  NULL, xy, xz, &cc, rz, er, pe);
    };
    return compmet2_por_cordones(espaciado, A, Iy, Iz, 0.5 * separacion + 0.5 * b, true, c, presillas, chequeo, razon,
                                 error, pesima);
}

int16_t compmet2_comprueba_doble_canal(int16_t enfrentadas, double separacion, double espaciado, double h, double b,
                                       double tw, double tf, double A, double Iy, double Iz, double It, double Iw,
                                       double cy, const compmet_contexto_t *c, double *razon, int *error,
                                       int *pesima, const compmet2_presillas_t *presillas)
{
    ASERTO_PUNTERO(c);
    const BOOL bien = datos_validos(c, separacion, espaciado, A, Iy, Iz) && tw > 0.00001 && tf > 0.00001 &&
                      h > 2.0 * tf && b > tf && It > 0.0 && cy > 0.0 && cy < b;
    ASERTO(bien);
    if (!bien) {
        sin_resultado(razon, error, pesima);
        return 0;
    }
    // toe to toe the gap is between the flange tips, back to back between the webs
    const double m = 0.5 * separacion + (enfrentadas == 1 ? b - cy : cy);
    const compmet2_chequeo_cordon_t chequeo = [&](const compmet_contexto_t &cc, double xy, double xz, double *rz,
                                                  int *er, int *pe) -> int16_t {
        return modmetal_comprueba_canal(1, h, tw, b, tf, b - cy, A, Iy, Iz, It, Iw, xy, xz, &cc, rz, er, pe);
    };
    return compmet2_por_cordones(espaciado, A, Iy, Iz, m, enfrentadas == 1, c, presillas, chequeo, razon, error,
                                 pesima);
}

int16_t compmet2_comprueba_doble_angular(double separacion, double espaciado, double bv, double bh, double t,
                                         double cy, double cz, double A, double Iy, double Iz, double Imin, double It,
                                         const compmet_contexto_t *c, double *razon, int *error, int *pesima)
{
    ASERTO_PUNTERO(c);
    const BOOL bien = datos_validos(c, separacion, espaciado, A, Iy, Iz) && t > 0.00001 && bv > t && bh > t &&
                      cy > 0.0 && cy < bh && cz > 0.0 && cz < bv && Imin > 0.0 && It > 0.0;
    ASERTO(bien);
    if (!bien) {
        sin_resultado(razon, error, pesima);
        return 0;
    }
    const double i_min = std::sqrt(Imin / A);
    const compmet2_chequeo_cordon_t chequeo = [&](const compmet_contexto_t &cc, double xy, double xz, double *rz,
                                                  int *er, int *pe) -> int16_t {
        // the pair bends about its own axes; each angle buckles about its
        // minor axis only between the ties
        const double esb_axil = std::max({xy, xz, cc.longitud_pandeo_xy / i_min});
        return modmetal_comprueba_angular(bv, bh, t, bh / 2.0 - cy, cz - bv / 2.0, A, Iy, Iz, Imin, It, 1, xy, xz, &cc,
                                          rz, er, pe, esb_axil);
    };
    return compmet2_por_cordones(espaciado, A, Iy, Iz, 0.5 * separacion + cy, true, c, NULL, chequeo, razon, error,
                                 pesima, Imin);
}
