// lcinter.cpp - the crossings of a contour of the mesh with the grid lines.
#define MODULO_FUENTE "lc_inter (LOSALIB2)"
#include "lcinter.h"

#include <algorithm>
#include <cmath>

#include "lcnudos.h"
#include "lcrechazo.h"
#include "tramado.h"
#include "veassert.h"
#include "velkspy.h"

namespace {

// Ranks the side kinds so that std::max can pick the stronger of two; any other letter ranks 0 and
// comes out as 'L' at a vertex.
int fuerza(char t)
{
    switch (t) {
    case 'E': return 3;
    case 'P': return 2;
    case 'H': return 1;
    default: return 0;
    }
}

// Handed to tr_calcula_tramado as its error callback. It receives grid coordinates, so s_malla
// must already hold the current mesh for the plan point to come out right.
void error_vertice(double x, double y, int16_t)
{
    lc_malla_a_global_actual(&x, &y);
    lc_rechaza(LC_RECHAZO_DATOS,
               "Contorno con un v\xA0rtice que no se puede clasificar en (%.3f, %.3f) de la planta (un v\xA0rtice "
               "repetido, un lado de longitud nula o un pico)",
               x, y);
}

}   // namespace

void lc_aviso_punto(double x, double y, uint16_t numero) { aviso_interno("#840#", CIERTO, (int)numero, x, y); }

void lc_inter(uint16_t n, const lc_punto_prulos_t *puntos, uint16_t numEHP, int16_t grupo, lc_funcion_cruce_t funcion)
{
    ASERTO(n > 0);
    if (n == 0) return;
    contorno_t polig;
    polig.numpuntos = n;
    polig.punto = (punto_t *)mem_calloc(n, sizeof(punto_t));
    // Only the coordinates are copied; side kinds and fixities are read later from puntos through
    // the crossing's index.
    for (uint16_t i = 0; i < n; i++) polig.punto[i].x = puntos[i].x, polig.punto[i].y = puntos[i].y;
    tramado_t tramado = {0, NULL, 0};
    tr_calcula_tramado((int16_t)numEHP, &polig, &tramado, grupo, error_vertice);
    tr_libera_contorno(&polig);
    for (uint32_t corte = 0; corte < tramado.numpuntos; corte++) {
        const punto_tramado_t &p = tramado.punto[corte];
        ASERTO(tramado.punto[corte].num_contorno == (int16_t)numEHP);
        // The floor makes any negative coordinate fail, however small: -0.2 gives -1, while 0.0
        // passes.
        if (std::floor(p.x) < 0. || std::floor(p.y) < 0.) {
            // Copied because p points into tramado, which is freed before the message is built.
            double x = p.x, y = p.y;
            lc_malla_a_global_actual(&x, &y);
            tr_libera_tramado(&tramado);
            lc_rechaza(LC_RECHAZO_FICHERO,
                       "Contorno %u fuera de la malla: corta la rejilla en (%.3f, %.3f) de la planta, antes de su "
                       "primera l\xA1nea",
                       numEHP, x, y);
        }
        const uint16_t k = p.indice;
        char tipo, tipoPunto;
        double coef;
        if (p.es_vertice) {
            // Side k starts at vertex k, so side k - 1 ends there; adding n wraps the first vertex
            // to the last side (n = 4, k = 0 gives 3).
            const lc_punto_prulos_t &a = puntos[k], &b = puntos[(k + n - 1) % n];
            tipo = 'V';
            const int f = std::max(fuerza(a.tipoLado), fuerza(b.tipoLado));
            // Turns the rank back into its letter: 'H' meeting 'P' gives max(1, 2) = 2, hence 'P'.
            tipoPunto = f == 3 ? 'E' : f == 2 ? 'P' : f == 1 ? 'H' : 'L';
            coef = std::fmin(a.CoefEmp, b.CoefEmp);
        } else {
            tipo = 'L';
            tipoPunto = puntos[k].tipoLado;
            coef = puntos[k].CoefEmp;
        }
        funcion(tipo, k, tipoPunto, numEHP, p.x, p.y, p.ex, p.ey, grupo, coef);
    }
    tr_libera_tramado(&tramado);
}
