// cruces.cpp - grid crossings of a contour (cruces.h).
#include "cruces.h"

#include "tramado.h"

std::vector<punto_t> mod_cruces_rejilla(const std::vector<punto_t> &contorno)
{
    std::vector<punto_t> g = contorno;
    std::vector<punto_t> r;
    // The contour record counts its vertices in 16 bits, hence the upper limit; fewer than three
    // points enclose nothing and give no crossings.
    if (g.size() < 3 || g.size() > 0xFFFFu) return r;
    contorno_t c{(uint16_t)g.size(), g.data()};
    tramado_t t{0, NULL, 0};
    tr_calcula_tramado(0, &c, &t, 0, NULL);
    // Copied out before the hatching's array is released.
    for (uint32_t i = 0; i < t.numpuntos; i++) r.push_back(punto_t{t.punto[i].x, t.punto[i].y});
    tr_libera_tramado(&t);
    return r;
}
