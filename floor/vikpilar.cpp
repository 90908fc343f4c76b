// vikpilar.cpp - turned rectangles of columns and shear-wall parts (see
// vikpilar.h).
#include "vikpilar.h"

#include <cmath>
#include <cstddef>

#include "bigpilar.h"
#include "obramsg.h"
#include "obrapil.h"
#include "piezas.h"
#include "veassert.h"
#include "velkmath.h"

// Builds four-cornered outlines of columns by turning a local rectangle about its axes. The two
// outline functions work out the centre, the half-widths and the angle; vik_rectangulo does the
// geometry for both and returns a new polygon. A NULL result means there is no outline, so callers
// have to test for it.
#define MODULO_FUENTE "vikpilar (ceGEN)"

poligono_t *vik_rectangulo(double x, double y, double izq, double der, double abajo, double arriba, double angulo)
{
    const double c = cos(angulo), s = sin(angulo);
    const double u[4] = {-izq, der, der, -izq}, v[4] = {-abajo, -abajo, arriba, arriba};
    poligono_t *pg = pg_crea();
    for (int k = 0; k < 4; k++) {
        double gx, gy;
        mt_local_a_global(x, y, c, s, u[k], v[k], &gx, &gy);
        pg_anade_vertice(p_crea(gx, gy), pg);
    }
    return pg;
}

poligono_t *vik_poligono_pilar(const pilar_t *pilar, uint16_t nPlanta, obra_t *obra)
{
    ASERTO_PUNTERO(pilar);
    ASERTO_PUNTERO(obra);
    if (pilar == NULL || obra == NULL)
        return NULL;
    ASERTO(nPlanta >= pilar->primeraPlanta);
    if (nPlanta < pilar->primeraPlanta)
        return NULL;
    // The first floor uses its own piece; a higher floor uses the piece of the floor below it.
    // With primeraPlanta 2, floors 2 and 3 both take index 0, floor 2 with nace set, and floor 5
    // takes index 2.
    const BOOL nace = nPlanta == pilar->primeraPlanta;
    const uint16_t planta = nace ? pilar->primeraPlanta : (uint16_t)(nPlanta - 1);
    const int indPlanta = planta - pilar->primeraPlanta;
    ASERTO(indPlanta < pilar->numPlantas);
    if (indPlanta >= pilar->numPlantas || pilar->planta[indPlanta].pieza == NULL)
        return NULL;
    if (descpiez_tipo(pilar->planta[indPlanta].pieza) == DESCPIEZ_HORMIGON_CIRCULAR)
        return NULL;
    double dx = 0., dy = 0., cx = 0., cy = 0.;
    bp_dimensiones_planta(&pilar->planta[indPlanta], pilar, nace, &dx, &dy);
    // The job functions want an index, taken here from the record's place in obra->pilar, so pilar
    // has to be an element of that array and not a copy.
    const ptrdiff_t gl = pilar - obra->pilar;
    if (obra->pilar == NULL || gl < 0 || gl >= obra->numPilares) {
        ERROR_INTERNO();   // a column line of another job
        return NULL;
    }
    obra_centro_geometrico_pilar_planta(obra, (uint16_t)gl, planta, nace, &cx, &cy);
    return vik_rectangulo(cx, cy, dx / 2., dx / 2., dy / 2., dy / 2., pilar->giro);
}

double vik_minimo_pantalla(void)
{
    return ep2_hay_pilpant0() ? 0.005 : 0.001;
}

poligono_t *vik_rectangulo_pantalla(const bigpilar_t *bp, double izq, double der, double abajo, double arriba,
                                    double angulo)
{
    ASERTO_PUNTERO(bp);
    if (bp == NULL)
        return NULL;
    if (bp_es_de_pantalla(bp)) {
        // The limit holds for each side of the centre: with a minimum of 0.005, a part given 0 on
        // both sides comes out 0.005 wide.
        const double m = vik_minimo_pantalla() / 2.;
        if (izq < m) izq = m;
        if (der < m) der = m;
        if (abajo < m) abajo = m;
        if (arriba < m) arriba = m;
    }
    return vik_rectangulo(bp->centro.x, bp->centro.y, izq, der, abajo, arriba, angulo);
}
