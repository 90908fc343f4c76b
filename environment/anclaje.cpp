// anclaje.cpp - the anchorage lengths of the Italian code.
#define MODULO_FUENTE "anclaje (ENTORNO)"

#include "anclaje.h"

// Keeps one shared pair of lengths for the whole program, which the setter replaces together and
// the getter copies out to whichever pointers it is given.
static float s_reducida = 0.f;
static float s_recta = 0.f;

void anclaje_italia_asigna(int norma, double longitud_reducida, double longitud_recta)
{
    if (norma != 4)
        return;
    // Stored in single precision: 0.1 reads back as about 0.10000000149.
    s_reducida = (float)longitud_reducida;
    s_recta = (float)longitud_recta;
}

void anclaje_italia_valores(float *longitud_reducida, float *longitud_recta)
{
    if (longitud_reducida != nullptr)
        *longitud_reducida = s_reducida;
    if (longitud_recta != nullptr)
        *longitud_recta = s_recta;
}
