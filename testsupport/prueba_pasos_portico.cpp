// prueba_pasos_portico.cpp - the services of the second share of the frame
// detailing in the tests of the first share (vigpasos.h).
//
// The distribution gives every place the same whole share first, as every
// strategy of the real one does, then places the rest one object a place
// from the first, up to the limit, and hands back what is left.  The tests
// pick counts for which every strategy gives that same result (a multiple
// of the places, or fewer objects than places where the order of the chosen
// places does not matter).
#include "vigpasos.h"

#include <algorithm>

uint16_t gr_distribuye(uint16_t num_objs, uint16_t num_posiciones, uint16_t *posiciones, uint16_t limite,
                       int estrategia)
{
    (void)estrategia;
    if (num_posiciones == 0) return num_objs;
    uint16_t q = (uint16_t)std::min<int>(num_objs / num_posiciones, limite);
    uint16_t quedan = (uint16_t)(num_objs - q * num_posiciones);
    for (uint16_t i = 0; i < num_posiciones; i++) posiciones[i] = (uint16_t)(posiciones[i] + q);
    for (uint16_t i = 0; i < num_posiciones && quedan > 0 && q < limite; i++) {
        posiciones[i]++;
        quedan--;
    }
    return quedan;
}
