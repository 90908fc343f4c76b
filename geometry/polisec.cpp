// polisec.cpp - the polyline and contour entry points of the section library.
#define MODULO_FUENTE "polisec (GEOM2D)"

#include "polisec.h"

#include "polin2d.h"
#include "veassert.h"

// Guards the section code's entry points, then hands the work to polin2d or cont2d. Bad input is
// reported first; a null polyline or fewer than 3 points then gives area 0, and a refused arc
// leaves the array unchanged.
double polin_area_con_signo(const array_t *polilinea)
{
    ASERTO_PUNTERO(polilinea);
    if (polilinea == NULL)
        return 0.;
    const uint32_t numPtos = arr_GetNumElementos(polilinea);
    ASERTO(numPtos >= 3);
    if (numPtos < 3)
        return 0.;
    return polin2d_area(polilinea);
}

void polin_anyade_arco(array_t *polilinea, double xc, double yc, double x1, double y1, double x2,
                       double y2, BOOL horario, int numPtosCirculo)
{
    ASERTO_PUNTERO(polilinea);
    ASERTO(numPtosCirculo >= 3);
    if (polilinea == NULL || numPtosCirculo < 3)
        return;
    polin2d_arco(polilinea, xc, yc, x1, y1, x2, y2, horario, numPtosCirculo);
}

void Cnt2D_AnyadePoligonoCirculo(Cnt2D *cnt, double xc, double yc, double radio, BOOL horario,
                                 int numPtosCirculo, uint32_t *indice)
{
    ASERTO(numPtosCirculo >= 3);
    // Unlike the arc, a count below 3 does not stop the call: the circle is still added, as a
    // triangle.
    Cnt2D_AnyadeCirculo(cnt, xc, yc, radio, horario, numPtosCirculo < 3 ? 3 : numPtosCirculo,
                        indice);
}

Cnt2D *Cnt2D_Simetrico(const Cnt2D *cnt)
{
    return Cnt2D_CreaSimetrico(cnt);
}
