// A steel column on the real road under AISC LRFD 1986: the one-way
// example job without its shear wall, the top storey of P2 the simple
// member of the smallest profile of the job's IPE series, rolled steel
// under LRFD, calculated by the driver (TAKRA, NOLTRA, GALEND, KIRVO,
// KONDRA).  KONDRA designs the steel span from GALEND's forces; here the
// same span is checked by hand from those forces in EHP, for every profile
// of the series, by LRFD 86 for a rolled I, each combination over the
// span's force points:
//   - Cm of each plane and Cb from the combination's end moments (C1.2
//     and F1.1): r = -M1 / M2, Cm = 0.6 - 0.4 r >= 0.4, Cb = 1.75 + 1.05 r
//     + 0.3 r^2 <= 2.3, both 1 when a moment inside the span exceeds the
//     ends (the buckling lengths are the span's height: no sway);
//   - compression (E2): lambda = max(Lx / iz, Ly / iy) <= 200, lc =
//     (lambda / pi) sqrt(fy / E), Fcr = 0.658^(lc^2) fy up to lc = 1.5,
//     0.877 fy / lc^2 beyond, phi_c 0.85;
//   - bending about y (F1): Mp = fy Z with the plates' Z, never above 1.5
//     fy S; lateral buckling over the span's height with X1, X2, Lp = 300
//     ry / sqrt(Fy), Lr, Mr = (fy - 10 ksi) S, Cb; the web's limits under
//     Pu / (0.9 Py) (Table B5.1); about z Mp, capped likewise;
//   - shear 0.9 x 0.6 fy on the flanges' 1.5 b tf and the web's hw tw, the
//     torsion's shear by thickness;
//   - H1-1a/H1-1b with B1 = Cm / (1 - Pu / (0.877 Pe)) >= 1.
// Under NBR 8800 the same with its column curves (a rolled I deeper than
// 1.2 b: curves a and b, the lower), phi_c 0.90 and B1's divisor 0.73.
// The profile KONDRA stored for the span is the lightest of the series
// whose hand check passes every combination, the column design's own entry
// gives it the hand ratio; the one before it fails; and TRABEX's re-design
// of the columns, saved, gives the storey the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "acciones.h"
#include "acerolam.h"
#include "bibperf.h"
#include "datcalc.h"
#include "datmater.h"
#include "descperf.h"
#include "dimpilmt.h"
#include "obcmb.h"
#include "obcmbtab.h"
#include "obra.h"
#include "obrafich.h"
#include "obramat.h"
#include "obtramo.h"
#include "obtramo2.h"
#include "plat_proceso.h"
#include "prueba_ejemplo_unidir.h"
#include "prueba_miembro.h"
#include "prueba_sesion.h"
#include "pzmetopr.h"
#include "pzmetreg.h"
#include "pzmetstr.h"
#include "serperf.h"
#include "unidad_trabex.h"
#include "vdefobra.h"
#include "velkfrnt.h"
#include "velkio.h"
#include "ventanas_sesion.h"
#include "camino_acero_prueba.h"

namespace {

using namespace camino_acero;

const int LRFD = 2, NBR = 4;
const double KSI = 0.01422, PI = 3.141592653589793;

// Cm and Cb of one plane from the moments along the span.
void factores(const std::vector<double> &m, double *Cm, double *Cb)
{
    *Cm = 1.0;
    *Cb = 1.0;
    const size_t n = m.size();
    const double mayor = std::max(std::fabs(m[0]), std::fabs(m[n - 1]));
    if (!(mayor > 1e-9)) return;
    for (size_t p = 1; p + 1 < n; p++)
        if (std::fabs(m[p]) > mayor * (1 + 1e-6)) return;
    const bool a_menor = std::fabs(m[0]) <= std::fabs(m[n - 1]);
    const double M1 = a_menor ? m[0] : m[n - 1], M2 = a_menor ? m[n - 1] : m[0], r = -M1 / M2;
    *Cb = std::min(1.75 + 1.05 * r + 0.3 * r * r, 2.3);
    *Cm = std::max(0.6 - 0.4 * r, 0.4);
}

// Mn between Mp and Mr over lp .. lr (F1-2), elastic beyond.
double interpola(double Mp, double Mr, double Fcr_S, double l, double lp, double lr, double Cb)
{
    if (Mr > Mp) Mr = Mp;
    if (l <= lp) return Mp;
    if (l > lr) return std::min(Mr, Fcr_S);
    return std::min(Mp, Cb * (Mp - (Mp - Mr) * (l - lp) / (lr - lp)));
}

// combs: every combination (c of them) at every force point, point by point
mano_t comprueba_a_mano(int norma, const seccion_t &s, const std::vector<fuerzas_t> &combs, size_t c, double Lx,
                        double Ly, double L, double fy, double E, double G)
{
    const bool nbr = norma == NBR;
    const double phi_c = nbr ? 0.90 : 0.85, k_euler = nbr ? 0.73 : 0.877;
    mano_t r;
    const size_t n = combs.size() / c;
    const double rF = std::sqrt(fy * KSI), hw = s.h - 2 * s.tf;
    const double iy = std::sqrt(s.Iy / s.A), iz = std::sqrt(s.Iz / s.A);
    const double esb_xy = Lx * 100.0 / iz, esb_xz = Ly * 100.0 / iy, lambda = std::max(esb_xy, esb_xz);
    auto lc_de = [&](double l) { return l / PI * std::sqrt(fy / E); };
    const double lc = lc_de(lambda);
    double Pn = s.A * fy * (lc <= 1.5 ? std::pow(0.658, lc * lc) : 0.877 / (lc * lc));
    if (nbr) {
        // rolled I, tf <= 4 cm: curves a and b when deeper than 1.2 b, else b
        // and c; the lower of the two
        const double a1 = s.h > 1.2 * s.b ? 0.158 : 0.281, a2 = s.h > 1.2 * s.b ? 0.281 : 0.384;
        double rho = 1.0;
        if (lc > 0.2)
            for (double al : {a1, a2}) {
                const double beta = (1 + al * std::sqrt(lc * lc - 0.04) + lc * lc) / (2 * lc * lc);
                rho = std::min(rho, beta - std::sqrt(beta * beta - 1 / (lc * lc)));
            }
        Pn = s.A * fy * rho;
    }
    const double Sy = s.Iy / (s.h / 2), Sz = 2 * s.Iz / s.b;
    const double Mpy = std::min(fy * (s.b * s.tf * (s.h - s.tf) + s.tw * hw * hw / 4), 1.5 * fy * Sy);
    const double Mpz = std::min(fy * (s.tf * s.b * s.b / 2 + s.tw * s.tw * hw / 4), 1.5 * fy * Sz);
    // flange local buckling (rolled): 65 / sqrt(Fy) to 141 / sqrt(Fy - 10)
    const double la = s.b / 2 / s.tf, lpa = 65 / rF, lra = 141 / std::sqrt(fy * KSI - 10);
    const double Fra = 20000 / (la * la * KSI), FL = fy - 10 / KSI;
    const double alay = interpola(Mpy, FL * Sy, Fra * Sy, la, lpa, lra, 1), alaz = interpola(Mpz, FL * Sz, Fra * Sz, la, lpa, lra, 1);
    // lateral buckling over the span's height
    const double Cw = s.Iz * (s.h - s.tf) * (s.h - s.tf) / 4, Lb = L * 100.0;
    const double X1 = PI / Sy * std::sqrt(E * G * s.It * s.A / 2), X2 = 4 * Cw / s.Iz * std::pow(Sy / (G * s.It), 2);
    const double lb = Lb / iz, lpb = 300 / rF, lrb = X1 / FL * std::sqrt(1 + std::sqrt(1 + X2 * FL * FL));
    const double Fcrb = X1 * std::sqrt(2.0) / lb * std::sqrt(1 + X1 * X1 * X2 / (2 * lb * lb));
    const double Vny = 0.9 * 0.6 * fy * 1.5 * s.b * s.tf, Vnz = 0.9 * 0.6 * fy * hw * s.tw;
    const double TVy = 0.75 * 2 * s.b * s.tf * s.tf / s.It, TVz = hw * s.tw * s.tw / s.It;
    for (size_t j = 0; j < c; j++) {
        std::vector<double> my(n), mz(n);
        for (size_t p = 0; p < n; p++) {
            my[p] = combs[p * c + j][5];
            mz[p] = combs[p * c + j][4];
        }
        double Cmy = 1, Cmz = 1, Cb = 1, Cbz = 1;
        factores(my, &Cmy, &Cb);
        factores(mz, &Cmz, &Cbz);
        const double Mlt = interpola(Mpy, FL * Sy, Fcrb * Cb * Sy, lb, lpb, lrb, Cb);
        for (size_t p = 0; p < n; p++) {
            const fuerzas_t &f = combs[p * c + j];
            const double Nc = f[0] * 1000.0, T = std::fabs(f[3]) * 1e5;
            const double Vy = std::fabs(f[2]) * 1000.0 + T * TVy, Vz = std::fabs(f[1]) * 1000.0 + T * TVz;
            const double My = std::fabs(f[5]) * 1e5, Mz = std::fabs(f[4]) * 1e5;
            if (Nc > 10.0 && lambda > 200.0) {
                r.razon = 1e9;
                r.motivo = "esbeltez " + std::to_string(lambda);
                return r;
            }
            // the web in flexure and compression (Table B5.1)
            double Mny = std::min(Mlt, alay);
            const double rho = Nc > 0 ? Nc / (0.9 * s.A * fy) : 0.0, lw = hw / s.tw;
            const double lpw = rho <= 0 ? 640 / rF
                               : rho <= 0.125 ? 640 / rF * (1 - 2.75 * rho)
                                              : std::max(191 / rF * (2.33 - rho), 253 / rF);
            const double lrw = 970 / rF * (1 - 0.74 * std::max(rho, 0.0));
            Mny = std::min(Mny, lw > lrw ? std::min(Mpy, fy * Sy) : interpola(Mpy, fy * Sy, fy * Sy, lw, lpw, lrw, 1));
            const double Mnz = alaz;
            double ratio = std::max({Nc > 0 ? Nc / (phi_c * Pn) : -Nc / (0.9 * s.A * fy), My / (0.9 * Mny),
                                     Mz / (0.9 * Mnz), Vy / Vny, Vz / Vnz});
            double p_ = 0, B1y = 1, B1z = 1;
            if (Nc > 0) {
                const double F = Nc / k_euler, Pey = s.A * fy / std::pow(lc_de(esb_xz), 2),
                             Pez = s.A * fy / std::pow(lc_de(esb_xy), 2);
                if (F >= Pey || F >= Pez) {
                    r.razon = 1e9;
                    r.motivo = "Euler";
                    return r;
                }
                B1y = std::max(1.0, Cmy / (1 - F / Pey));
                B1z = std::max(1.0, Cmz / (1 - F / Pez));
                p_ = Nc / (phi_c * Pn);
            } else {
                p_ = -Nc / (0.9 * s.A * fy);
            }
            const double m = B1y * My / (0.9 * Mny) + B1z * Mz / (0.9 * Mnz);
            ratio = std::max(ratio, p_ >= 0.2 ? p_ + 0.8888888 * m : p_ / 2 + m);
            r.razon = std::max(r.razon, ratio);
        }
    }
    return r;
}

class CaminoAceroLrfd : public camino_acero::Camino {};

TEST_F(CaminoAceroLrfd, LaPlantaDeAceroSeDimensionaPorLrfdComoAManoConLosEsfuerzosDeGalend)
{
    camino(LRFD, [](const seccion_t &s, const std::vector<fuerzas_t> &c, uint16_t n, double Lx, double Ly, double L,
                    double fy, double E, double G) { return comprueba_a_mano(LRFD, s, c, n, Lx, Ly, L, fy, E, G); },
           true);
}

TEST_F(CaminoAceroLrfd, LaPlantaDeAceroSeDimensionaPorNbr8800ComoAManoConLosEsfuerzosDeGalend)
{
    camino(NBR, [](const seccion_t &s, const std::vector<fuerzas_t> &c, uint16_t n, double Lx, double Ly, double L,
                   double fy, double E, double G) { return comprueba_a_mano(NBR, s, c, n, Lx, Ly, L, fy, E, G); },
           true);
}

}  // namespace
