// prueba_rejilla.h - shear-wall outlines grown at random on a grid, for the
// tests and benchmarks of contours and bar layouts.
//
// Legs join neighbouring nodes of an n x n grid of steps sx, sy, so the
// outlines hold free ends, corners, T and X junctions and closed cells.
// Every number is drawn from the caller's generator, in a fixed order, so a
// seed always gives the same wall.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

struct PruebaRejilla {
    std::vector<std::array<double, 2>> xy;        // base points, in the order reached
    std::vector<std::array<uint16_t, 2>> tramos;  // legs as indexes into xy
};

// Starts at a random node and makes intentos tries (plus a random count
// below intentos_azar when it is not 0) to grow a leg from a node already
// reached to a grid neighbour, stopping at max_tramos legs; a leg runs
// either way when sentido_al_azar.
inline PruebaRejilla prueba_rejilla_al_azar(const std::function<unsigned()> &azar, int n, double sx, double sy,
                                            int intentos, int intentos_azar, size_t max_tramos,
                                            bool sentido_al_azar)
{
    std::vector<int> visitados{(int)(azar() % (unsigned)(n * n))};
    if (intentos_azar > 0) intentos += (int)(azar() % (unsigned)intentos_azar);
    std::vector<std::array<int, 2>> lados;
    for (int k = 0; k < intentos && lados.size() < max_tramos; k++) {
        int a = visitados[azar() % visitados.size()], dir = (int)(azar() % 4);
        int bx = a % n + (dir == 0) - (dir == 1), by = a / n + (dir == 2) - (dir == 3);
        if (bx < 0 || by < 0 || bx >= n || by >= n) continue;
        int b = by * n + bx;
        bool repetido = false, nuevo = true;
        for (auto &l : lados) repetido = repetido || (l[0] == a && l[1] == b) || (l[0] == b && l[1] == a);
        if (repetido) continue;
        if (!sentido_al_azar || azar() % 2) lados.push_back({a, b});
        else lados.push_back({b, a});
        for (int v : visitados) nuevo = nuevo && v != b;
        if (nuevo) visitados.push_back(b);
    }
    PruebaRejilla r;
    std::vector<int> indice((size_t)(n * n), -1);
    for (int v : visitados) {
        indice[(size_t)v] = (int)r.xy.size();
        r.xy.push_back({(v % n) * sx, (v / n) * sy});
    }
    for (auto &l : lados) r.tramos.push_back({(uint16_t)indice[(size_t)l[0]], (uint16_t)indice[(size_t)l[1]]});
    return r;
}
