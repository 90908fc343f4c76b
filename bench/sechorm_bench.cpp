// Equilibria of reinforced-concrete sections: 10,000 calls on a 0.6 x 0.6 m
// rectangle with 40 bars and 10,000 on a circle of 0.6 m with 40 bars, at
// load points spread over the interaction surface (the forces of random
// admissible strain planes), for a "DN" and an "EF" steel of code 1.  Prints
// calls per second, mean Newton steps and how many calls found the section
// resisting (nearly all should: the points lie inside the surface).
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "datmater.h"
#include "sechorm.h"

namespace {

const int LLAMADAS = 10000;

struct Carga {
    double n, mx, my;
};

// Forces of a rectangular plane from the public pieces.
Carga fuerzas_rect(const pos_barras_t &p, uint16_t acero, double X, double Y, double d0, double d1, double d2)
{
    // Corner strains in the order (+X/2, -Y/2), (-X/2, +Y/2), (+X/2, +Y/2), (-X/2, -Y/2). d0 is
    // the strain at the centre, d2 what the plane gains over half of X and d1 over half of Y.
    double d[4] = {d0 - d1 + d2, d0 + d1 - d2, d0 + d1 + d2, d0 - d1 - d2};
    Carga c;
    sechorm_integra_rectangulo(d, X, Y, 0, 1, 1.0, 0, &c.n, &c.mx, &c.my);
    for (int i = 0; i < p.numero; i++) {
        const barra_sec_t &b = p.barra[i];
        // The same plane evaluated at the bar, so concrete and steel share one strain state. With
        // X = 0.6 a bar at x = 0.25 takes 0.833 of d2. The lever arm of mx is x and that of my is
        // y.
        double F = dmater_tension_barra(BARR_BARRAS, acero, 0, d0 + 2 * d2 / X * b.x + 2 * d1 / Y * b.y, 0, nullptr) * b.area;
        c.n += F;
        c.mx += F * b.x;
        c.my += F * b.y;
    }
    return c;
}

Carga fuerzas_circ(const pos_barras_t &p, uint16_t acero, double D, double d0, double d1, double ang)
{
    Carga c;
    double m;
    sechorm_integra_circulo(d0, d1, D, 0, 1, 1.0, 0, &c.n, &m);
    double ux = std::cos(ang), uy = std::sin(ang);
    for (int i = 0; i < p.numero; i++) {
        const barra_sec_t &b = p.barra[i];
        // The strain varies only along the direction ang, so each bar is projected on it, and m
        // stays a single moment until it is split below.
        double y = b.x * ux + b.y * uy;
        double F = dmater_tension_barra(BARR_BARRAS, acero, 0, d0 + 2 * d1 / D * y, 0, nullptr) * b.area;
        c.n += F;
        m += F * y;
    }
    // The signs can go: 40 evenly spaced bars are symmetric about both axes, so a load mirrored
    // into the first quadrant is the same problem.
    c.mx = std::fabs(m * ux);
    c.my = std::fabs(m * uy);
    return c;
}

void corre(const char *nombre, bool circular, uint16_t acero, const pos_barras_t &p, const std::vector<Carga> &cargas)
{
    long pasos = 0;
    int resisten = 0;
    auto t0 = std::chrono::steady_clock::now();
    for (const Carga &c : cargas) {
        int r = circular ? sechorm_equilibrio_circular(c.n, c.mx, c.my, 0, 1, 1.0, BARR_BARRAS, acero, 0, 0.6, &p,
                                                       nullptr, nullptr, nullptr, nullptr, nullptr)
                         : sechorm_equilibrio_rectangular(c.n, c.mx, c.my, 0, 1, 1.0, BARR_BARRAS, acero, 0, 0.6, 0.6,
                                                          &p, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                          nullptr);
        // The sum is a count only while the equilibrium call returns 0 or 1. The step counter is
        // read right after it, because it describes the last call alone.
        resisten += r;
        pasos += sechorm_pasos_ultimo_equilibrio();
    }
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    // The rates divide by the number of loads, so the list must not be empty; main fills it to
    // LLAMADAS first.
    printf("%-22s %6d llamadas en %7.3f s: %9.0f llamadas/s, %6.1f pasos de Newton de media, %d resisten\n", nombre,
           (int)cargas.size(), s, cargas.size() / s, (double)pasos / cargas.size(), resisten);
}

}  // namespace

int main()
{
    setenv("VELK_RAIZ", VELK_UNIDAD_CONSTRUIDA, 1);
    setenv("VELKTEST", "1", 1);
    dmater_lee_datmater(1, 1);
    // The steel indices 1 and 2 below and the code argument 1 in the calls mean something only
    // with this code loaded.
    if (DatMater.normaHorm != 1) return 1;
    uint16_t dn = 1, ef = 2;   // "B 500 S" and "B 500 T"

    std::vector<barra_sec_t> rect, circ;
    for (int i = 0; i < 11; i++) {
        double t = -0.25 + 0.05 * i;
        rect.push_back({t, -0.25, 0.02, 0.000314});
        rect.push_back({t, 0.25, 0.02, 0.000314});
        // The corners already belong to the two faces at y = -0.25 and 0.25, so the side faces
        // skip i = 0 and 10: 22 + 18 = 40 bars.
        if (i > 0 && i < 10) {
            rect.push_back({-0.25, t, 0.02, 0.000314});
            rect.push_back({0.25, t, 0.02, 0.000314});
        }
    }
    for (int i = 0; i < 40; i++)
        circ.push_back({0.25 * std::cos(i * 2 * M_PI / 40), 0.25 * std::sin(i * 2 * M_PI / 40), 0.02, 0.000314});
    // These point into the vectors, which must neither grow nor go away while pr and pc are in
    // use.
    pos_barras_t pr = {(uint16_t)rect.size(), rect.data()}, pc = {(uint16_t)circ.size(), circ.data()};

    for (uint16_t acero : {dn, ef}) {
        // Reseeded for each steel. The filters below don't look at the steel, so both steels get
        // the same strain planes and differ only in the resulting forces.
        std::mt19937 gen(11);
        std::uniform_real_distribution<double> u(0, 1);
        std::vector<Carga> cr, cc;
        while ((int)cr.size() < LLAMADAS) {
            double d0 = -0.004 + 0.006 * u(gen), d1 = 0.004 * u(gen), d2 = 0.004 * u(gen);
            // emax is the strain at the highest corner and eb that at the opposite corner bar,
            // 0.25 out of a half side of 0.3. With d0 = 0 and d1 = d2 = 0.002, emax is 0.004 and
            // the plane is dropped.
            double emax = d0 + d1 + d2, eb = d0 - (d1 + d2) * 0.25 / 0.3;
            if (emax > 0.0034 || eb < -0.0095 || d0 > 0.0019) continue;
            // When even the lowest corner is positive, the strain 3/7 of the way from the highest
            // to the lowest corner is limited too: 0.003 and 0.0007 give 0.00201, over 0.0019, so
            // the plane is dropped.
            if (d0 - d1 - d2 > 0 && (4 * emax + 3 * (d0 - d1 - d2)) / 7 > 0.0019) continue;
            // Scaling the whole plane by 0.98 pulls it off the limits tested above, towards zero
            // strain.
            cr.push_back(fuerzas_rect(pr, acero, 0.6, 0.6, d0 * 0.98, d1 * 0.98, d2 * 0.98));
        }
        while ((int)cc.size() < LLAMADAS) {
            double d0 = -0.004 + 0.006 * u(gen), d1 = 0.005 * u(gen), ang = 2 * M_PI * u(gen);
            if (d0 + d1 > 0.0034 || d0 - d1 * 0.25 / 0.3 < -0.0095 || d0 > 0.0019) continue;
            if (d0 - d1 > 0 && (4 * (d0 + d1) + 3 * (d0 - d1)) / 7 > 0.0019) continue;
            cc.push_back(fuerzas_circ(pc, acero, 0.6, d0 * 0.98, d1 * 0.98, ang));
        }
        corre(acero == dn ? "rectangulo, acero DN" : "rectangulo, acero EF", false, acero, pr, cr);
        corre(acero == dn ? "circulo, acero DN" : "circulo, acero EF", true, acero, pc, cc);
    }
    dmater_libera();
    return 0;
}
