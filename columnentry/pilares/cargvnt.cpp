// cargvnt.cpp - the wind forces on one floor (cargvnt.h).
#define MODULO_FUENTE "cargvnt (VU2DAV)"
#include "cargvnt.h"

#include "acciones.h"
#include "array.h"
#include "veassert.h"

// The gate that cargvnt_fuerzas_planta passes before computing. A null record counts as not
// available.
BOOL cargvnt_disponible(const viento_t *viento)
{
    return viento != NULL && (viento->viento == VNT_NINGUNO || viento->viento == VNT_GENERAL);
}

// The curve's pressure (kp/m2) at a height.
static double presion_curva(const array_t *curva, double z)
{
    // A missing or empty curve gives no pressure.
    const uint32_t n = curva != NULL ? arr_GetNumElementos(curva) : 0;
    if (n == 0) return 0.0;
    double z0 = 0.0, p0 = 0.0;
    arr_GetPunto2D(curva, 0, &z0, &p0);
    // Below the first point the pressure stays at that point's value.
    if (z <= z0) return p0;
    for (uint32_t i = 1; i < n; i++) {
        double z1 = 0.0, p1 = 0.0;
        arr_GetPunto2D(curva, i, &z1, &p1);
        // Between (10, 50) and (20, 70) a height of 15 gives 50 + 20 * 5 / 10 = 60. The test z1 >
        // z0 avoids a division by zero when two points share a height.
        if (z <= z1) return z1 > z0 ? p0 + (p1 - p0) * (z - z0) / (z1 - z0) : p1;
        z0 = z1;
        p0 = p1;
    }
    return p0;
}

void cargvnt_presion(const viento_t *viento, double altura, double *px, double *py)
{
    *px = *py = 0.0;
    // The outputs are already 0, so each of these cases returns no pressure.
    if (viento == NULL || altura <= 0.0 || viento->viento != VNT_GENERAL) return;
    const viento_general_t &g = viento->viento_GENERAL;
    const double p = presion_curva(g.puntos_curva_presiones, altura) * 0.001;
    *px = p * g.coef_x * g.factor_x;
    *py = p * g.coef_y * g.factor_y;
}

BOOL cargvnt_fuerzas_planta(const viento_t *viento, const planta_t *plantas, uint16_t numPlantas, const void *datos,
                            uint16_t planta, double *fx, double *fy)
{
    (void)datos;
    *fx = *fy = 0.0;
    ASERTO_TEXTO(viento != NULL && plantas != NULL && planta >= 1 && planta <= numPlantas,
                 "viento != NULL && plantas != NULL && planta >= 1 && planta <= numPlantas");
    if (viento == NULL || plantas == NULL || planta < 1 || planta > numPlantas) return FALSO;
    if (!cargvnt_disponible(viento)) return FALSO;
    double cota = 0.0;
    // The level includes the floor's own height. With heights 3, 3 and 4, floor 2 lies at 6 and
    // its band is 1.5 + 2 = 3.5; the top floor would have just its own half, 2.
    for (uint16_t f = 0; f < planta; f++) cota += plantas[f].altura;
    double tributaria = plantas[planta - 1].altura / 2.0;
    if (planta < numPlantas) tributaria += plantas[planta].altura / 2.0;
    double px = 0.0, py = 0.0;
    cargvnt_presion(viento, cota, &px, &py);
    const planta_t &p = plantas[planta - 1];
    // A width of 0 is a real value and gives no force. Only a negative one falls back to the
    // record's width, and a negative there becomes 0 below.
    double ax = p.anchoVientoX >= 0.0 ? p.anchoVientoX : viento->ancho_x;
    double ay = p.anchoVientoY >= 0.0 ? p.anchoVientoY : viento->ancho_y;
    if (ax < 0.0) ax = 0.0;
    if (ay < 0.0) ay = 0.0;
    *fx = ax * tributaria * px;
    *fy = ay * tributaria * py;
    return CIERTO;
}
