// opgendib.h - the text heights of the floor drawings: one value a family
// of texts, in metres on the model.  The screen keeps them at a readable
// size for the current zoom (opgen_alturas_pantalla, before every redraw);
// a drawing sheet sets them from its plan type.
//
// Sizes 0..4 have a base height on paper and a smallest height in screen
// pixels; a height is the larger of the base times the scale factor and the
// pixels times the model length of one pixel divided by the scale divisor.
//
//   size  base (m)  minimum (pixels)  pen
//   0     0.0015     7                1
//   1     0.002      9                1
//   2     0.003     11                2
//   3     0.004     13                3
//   4     0.005     14                4
//
// TXT_ARML (an integer, default 3, read once) chooses the size of the base
// and slab reinforcement texts: 2 size 1, 3 size 2, 4 size 3, more size 4;
// 1 or less leaves them as the table of opgendib.cpp.
//
// Departure, a fault mended: a scale divisor below 1 counts as 1, so that no
// height comes from a division by 0 (the checks only assert it).
#pragma once

#include <cstdint>

#include "plat_base.h"

struct vplan_salida_t;

extern float m_altRefPilares, m_altRefBrochales, m_altArmaduraBase, m_altDimVigas, m_altMomentos,
    m_altMomentosRed, m_altBarras, m_altVigasInclinadas, m_altNumLosas, m_altArmadura, m_altPatillas,
    m_altLongViguetas, m_altDesnivel, m_altCanto, m_altPosicionArmadura, m_altDistribucion, m_altPunzonamiento,
    m_altExtremosBarras, m_altRefPorticos;
extern double m_altSecciones;

void opgen_alturas_pantalla(void);
// The height of text size tamano (0..4) at the divisor; returns its pen.
// salida, when given, must be the screen (NULL: no pixel minimum).
BYTE opgen_altura_texto(struct vplan_salida_t *salida, double divEscala, int16_t tamano, double *alto);
double opgen_factor_escala(double divEscala);
// The slab model's upward slot: the height of the slab texts on the screen.
double opgen_altura_texto_losas(void);
void opgen_reinicia(void);   // TXT_ARML read again, heights back at their start (tests)
