// anclaje.h - the anchorage lengths of the Italian code handed over by the
// beam options.
//
// The beam options of design code 4 carry a straight and a reduced
// anchorage length; the anchorage computation reads them from here.  The
// module keeps the last pair handed over for code 4, as single-precision
// reals (0 until one is handed over); other codes change nothing.
#pragma once

void anclaje_italia_asigna(int norma, double longitud_reducida, double longitud_recta);
void anclaje_italia_valores(float *longitud_reducida, float *longitud_recta);   // either may be NULL
