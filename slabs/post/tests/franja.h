// franja.h - a strip of plate as a Timoshenko cantilever, worked by hand
// for the slab results tests: I = b h^3 / (12 (1 - nu^2)), Av = 5/6 b h,
// G = E / (2 (1 + nu)), nu 0.2.
#pragma once

struct Franja {
    double E = 3e6, nu = 0.2, b = 1.0, h = 0.2;
    Franja() = default;
    Franja(double b_, double h_) : b(b_), h(h_) {}
    double I() const { return b * h * h * h / (12 * (1 - nu * nu)); }
    double GAv() const { return E / (2 * (1 + nu)) * 5.0 / 6.0 * b * h; }
    // Fixed at x = 0, P down at a: the deflection and ry = -psi (the
    // section's rotation psi with its sign along X) at x.
    void en(double P, double a, double x, double *w, double *ry) const
    {
        const double EI = E * I();
        if (x <= a) {
            *w = -P * x * x * (3 * a - x) / (6 * EI) - P * x / GAv();
            *ry = P * (2 * a * x - x * x) / (2 * EI);
        } else {
            double wa, ra;
            en(P, a, a, &wa, &ra);
            *w = wa - ra * (x - a), *ry = ra;
        }
    }
};
