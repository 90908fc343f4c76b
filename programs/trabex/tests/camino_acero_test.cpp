// A steel column on the real road: the one-way example job without its
// shear wall, the top storey of P2 made the simple member of the smallest
// profile of the job's IPE series, rolled steel under MV-103, the steel
// columns' buckling factors of every floor 1 (the example's floors carry
// none: a new job's floors take 1), calculated by the driver (TAKRA,
// NOLTRA, GALEND, KIRVO, KONDRA).  KONDRA designs the steel span from
// GALEND's forces; here the same span is checked by hand
// from those forces in EHP: each combination of the job's rolled-steel
// table over the span's force points, for every profile of the series,
// MV-103's check of a rolled I:
//   - slenderness lambda = max(Lx / iz, Ly / iy) <= 200;
//   - the buckling factor omega of the code's formula
//     1 / omega = k' - sqrt(k'^2 - k), k = pi^2 E / (fy lambda^2),
//     k' = (k + 1.3) / 2;
//   - at the flange tips sigma = omega |N| / A + |My| / Wy + |Mz| / Wz in
//     compression (|N| / A in tension), the comparison stress
//     sqrt(sigma^2 + 3 tau^2) with the flanges' shear (area 1.5 b tf) and
//     at the web's ends with the web's shear (area (h - 2 tf) tw), the
//     torsion's shear shared by thickness;
//   - the lateral buckling limit of My: Mcr = C pi^2 E Iz / L^2 *
//     sqrt((Iw + L^2 G It / (pi^2 E)) / Iz), C = 1, L the free height,
//     reduced by phi = (0.8 fy + 0.2 fy (s - 0.8 fy) / s) / s above
//     s = Mcr / W > 0.8 fy;
//   - the buckling lengths the span's free height times 1, the lateral
//     length that height.
// The profile KONDRA stored for the span is the lightest of the series
// whose hand check passes every combination; the one before it fails; and
// TRABEX's re-design of the columns, saved, gives the storey the same.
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
#include "obcmb.h"
#include "obcmbtab.h"
#include "obra.h"
#include "obrafich.h"
#include "obramat.h"
#include "obtramo.h"
#include "plat_proceso.h"
#include "prueba_ejemplo_unidir.h"
#include "prueba_miembro.h"
#include "prueba_sesion.h"
#include "pzmetopr.h"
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

const int MV103 = 1;
const double PI2 = 9.869604401089358;

double omega_mv103(double lambda, double fy, double E)
{
    if (lambda <= 0.0) return 1.0;
    const double k = PI2 * E / (fy * lambda * lambda), kp = (k + 1.3) / 2.0;
    return std::max(1.0, 1.0 / (kp - std::sqrt(kp * kp - k)));
}

mano_t comprueba_a_mano(const seccion_t &s, const std::vector<fuerzas_t> &combs, double Lx, double Ly, double L,
                        double fy, double E, double G)
{
    mano_t r;
    const double iy = std::sqrt(s.Iy / s.A), iz = std::sqrt(s.Iz / s.A);
    const double lambda = std::max(Lx * 100.0 / iz, Ly * 100.0 / iy);
    const double w = omega_mv103(lambda, fy, E);
    const double Wy = s.Iy / (s.h / 2.0), Wz = s.Iz / (s.b / 2.0);
    const double Lc = L * 100.0;
    const double Mcr = PI2 * E * s.Iz / (Lc * Lc) * std::sqrt((s.Iw + Lc * Lc * G * s.It / (PI2 * E)) / s.Iz);
    const double sc = Mcr / Wy, sp = 0.8 * fy;
    const double Mlim = sc <= sp ? Mcr : Mcr * (sp + 0.2 * fy * (sc - sp) / sc) / sc;
    const double Aala = 1.5 * s.b * s.tf, Aalma = (s.h - 2.0 * s.tf) * s.tw;
    for (const fuerzas_t &c : combs) {
        const double N = c[0] * 1000.0, Vy = c[2] * 1000.0, Vz = c[1] * 1000.0;
        const double My = c[5] * 1e5, Mz = c[4] * 1e5, T = c[3] * 1e5;
        if (N > 10.0 && lambda > 200.0) {
            r.razon = 1e9;
            r.motivo = "esbeltez " + std::to_string(lambda);
            return r;
        }
        if (std::fabs(My) > Mlim) {
            r.razon = 1e9;
            r.motivo = "vuelco lateral";
            return r;
        }
        // the torsion's shear share of each part, by its thickness
        const double ty = (std::fabs(Vy) + std::fabs(T) * s.tf * Aala / s.It) / Aala;
        const double tz = (std::fabs(Vz) + std::fabs(T) * s.tw * Aalma / s.It) / Aalma;
        const double n = (N > 0.0 ? w : 1.0) * std::fabs(N) / s.A;
        const double ala = n + std::fabs(My) / Wy + std::fabs(Mz) / Wz;
        const double alma = n + std::fabs(My) * (s.h / 2.0 - s.tf) / s.Iy;
        const double co = std::max(std::sqrt(ala * ala + 3.0 * ty * ty), std::sqrt(alma * alma + 3.0 * tz * tz));
        r.razon = std::max(r.razon, co / fy);
    }
    return r;
}

class CaminoAcero : public camino_acero::Camino {};

TEST_F(CaminoAcero, LaPlantaDeAceroSeDimensionaComoAManoConLosEsfuerzosDeGalend)
{
    camino(MV103, [](const seccion_t &s, const std::vector<fuerzas_t> &c, uint16_t, double Lx, double Ly, double L,
                     double fy, double E, double G) { return comprueba_a_mano(s, c, Lx, Ly, L, fy, E, G); },
           false);
}

}  // namespace
