// banco_tiempos.h - the best and the mean of a few runs of a piece of work,
// in milliseconds of the steady clock.
#pragma once

#include <chrono>

struct banco_tiempos_t {
    double mejor = 1e300, suma = 0.0;
};

// Runs f veces times; the best and the sum of the run times.
template <class F> banco_tiempos_t banco_mide(int veces, F f)
{
    using reloj = std::chrono::steady_clock;
    banco_tiempos_t t;
    for (int k = 0; k < veces; k++) {
        const auto a = reloj::now();
        f();
        const double d = std::chrono::duration<double, std::milli>(reloj::now() - a).count();
        t.mejor = d < t.mejor ? d : t.mejor;
        t.suma += d;
    }
    return t;
}
