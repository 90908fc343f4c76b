// obra_fixture.h - a job built through its own operations for the tests:
// groups of given floor counts, columns, ducts, points.
#pragma once

#include <initializer_list>

#include "obra.h"
#include "obragrup.h"
#include "prueba_obra.h"
#include "prueba_grupos_obra.h"

#define INVARIANTES(o) EXPECT_EQ(prueba_invariantes_obra(&(o)), "")

// Appends a group of n floors of height h (a floor gets h + 0.1 per floor below).
inline void prueba_anyade_grupo(obra_t *o, uint16_t n, double h = 3.0)
{
    prueba_grupo_de_plantas(o, n, h, 0.1);
}

inline void prueba_obra_grupos(obra_t *o, std::initializer_list<uint16_t> grupos, BOOL est = CIERTO, BOOL cond = CIERTO)
{
    obra_crea(o, est, cond);
    for (uint16_t n : grupos) prueba_anyade_grupo(o, n);
}
