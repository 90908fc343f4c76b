// vientop.cpp - wind pressures by code and the wind forces of a floor.
#define MODULO_FUENTE "vientop (ENTPIL2)"

#include "vientop.h"

#include <cmath>

#include "arrayutl.h"
#include "veassert.h"

// NTE pressures (kgf/m2) by zona, situacion and height step k (3(k+1) m).
static const unsigned char s_nte[4][2][30] = {
    {{53, 60, 65, 71, 76, 81, 84, 86, 88, 89, 90, 91, 92, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110},
     {59, 66, 72, 78, 83, 89, 92, 95, 96, 98, 99, 100, 102, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120}},
    {{60, 67, 73, 79, 84, 90, 93, 96, 98, 100, 101, 102, 103, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121},
     {66, 74, 80, 87, 93, 99, 103, 106, 107, 110, 111, 112, 114, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131, 132}},
    {{66, 74, 81, 88, 94, 100, 104, 107, 109, 110, 112, 113, 114, 116, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131, 132, 133},
     {73, 82, 89, 96, 103, 110, 114, 117, 119, 121, 123, 124, 126, 128, 129, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 143, 144, 145}},
    {{73, 82, 89, 97, 103, 110, 114, 118, 120, 122, 123, 124, 126, 128, 130, 131, 132, 134, 135, 136, 137, 138, 139, 140, 141, 142, 143, 144, 145, 146},
     {80, 90, 97, 106, 114, 121, 125, 129, 131, 134, 135, 137, 138, 141, 143, 144, 146, 147, 148, 149, 150, 151, 152, 153, 154, 155, 156, 157, 158, 159}},
};

// Factor and exponent (single precision) by categoria and clase.
static const double s_br_factor[5][3] = {{1.1, 1.0878, 1.064}, {1.0, 0.98, 0.95}, {0.94, 0.9212, 0.8835},
                                         {0.86, 0.833, 0.798}, {0.74, 0.7154, 0.6745}};
// Kept in single precision and widened when used. Turning the table into double would shift the
// pressures slightly, and the tests compare against the widened values.
static const float s_br_exp[5][3] = {{0.06f, 0.065f, 0.07f}, {0.085f, 0.09f, 0.10f}, {0.10f, 0.105f, 0.115f},
                                     {0.12f, 0.125f, 0.135f}, {0.15f, 0.16f, 0.175f}};

// Both ends are included. It guards the table indices that come from the job's data.
static BOOL en(int v, int min, int max) { return v >= min && v <= max ? CIERTO : FALSO; }

// Interpolates linearly in a row of 30 values, one every 3 m, and returns thousands of kgf per m2.
// Outside 3 to 90 m the end values hold.
static double nte(const viento_t *v, double z)
{
    int zona = v->viento_NTE.zona, sit = v->viento_NTE.situacion;
    if (!en(zona, 0, 3) || !en(sit, 0, 1)) {
        ERROR_INTERNO();
        return 0.0;
    }
    const unsigned char *t = s_nte[zona][sit];
    double r = z / 3.0, valor;
    // This case also keeps k at 1 or more below, so t[k - 1] never falls before the row.
    if (r <= 1.0) valor = t[0];
    else if (r >= 30.0) valor = t[29];
    else {
        // Here r lies strictly between 1 and 30, so k runs from 1 to 29 and t[k] stays inside the
        // row. For z = 4.5, r = 1.5 and k = 1.
        int k = (int)r;
        valor = t[k - 1] + (t[k] - t[k - 1]) * (r - k);
    }
    return valor / 1000.0;
}

// Serves both the Brazilian and the Paraguayan code, which differ only in the data block passed
// in. z must not be negative, since it is raised to a fractional power.
static double brasil(const viento_codigo_t *c, double z)
{
    if (!en(c->categoria, 0, 4) || !en(c->clase, 0, 2)) {
        ERROR_INTERNO();
        return 0.0;
    }
    // With 45 m/s, factor 1.1, categoria 3 and clase 1, at 10 m the power is 1 and V = 45 * 1.1 *
    // 0.833 = 41.23, which gives 0.1043.
    double V = c->velocidad_basica * c->factor_estadistico * s_br_factor[c->categoria][c->clase] *
               pow(z / 10.0, (double)s_br_exp[c->categoria][c->clase]);
    return V * V / 16.3 / 1000.0;
}

// Gives the pressure at height z of a building of total height H, both measured from level 0. The
// outputs are zeroed first, so each early return leaves no wind. z must be above 0 for the
// logarithm and the powers.
void vnt_presiones(const viento_t *v, double z, double H, double *qx, double *qy)
{
    double q = 0.0;
    *qx = *qy = 0.0;
    switch (v->viento) {
    case VNT_NTE: q = nte(v, z); break;
    case VNT_RSA: {
        // The height is held at 15 m or 10 m at least, according to roughness. At 6 m with
        // rugosidad 0 the speed is that of 15 m, 34.16, and the pressure 0.0715.
        double vel = v->viento_RSA.rugosidad == 0 ? 18.0 * pow(fmax(z, 15.0) / 10.0, 0.28) + 14.0
                                          : 25.0 * pow(fmax(z, 10.0) / 10.0, 0.2) + 14.0;
        if (v->viento_RSA.zona == ZONA_VIENTO_RSA_B) vel *= 1.1;
        q = 0.613 * vel * vel / 1000.0 / 10.0;
        break;
    }
    case VNT_CIRSOC: {
        double vel = v->viento_CIRSOC.velocidad * v->viento_CIRSOC.coef_velocidad, z0 = v->viento_CIRSOC.rugosidad;
        // Both z and the roughness must be positive here. The pressure is zero where they are
        // equal.
        double l = log(z / z0) / log(2000.0);
        q = 0.000613 * vel * vel * pow(z0 / 0.005, 0.1412) * l * l / 10.0;
        break;
    }
    case VNT_ITALIA: {
        if (!en(v->viento_ITALIA.zona, 0, 3)) {
            ERROR_INTERNO();
            return;
        }
        // The margin e keeps rounding in the summed storey heights from pushing a building of
        // exactly 10 or 20 m into the next case.
        const double e = 0.00005, b = 600.0 + 200.0 * v->viento_ITALIA.zona;
        ASERTO(z <= H + e);
        double p;
        // Up to 20 m the total height H decides and z plays no part; above that z decides. The
        // pieces join without a jump: 0.75 b at H = 10, b at 20, and b + 480 at z = 100.
        if (H <= 10.0 + e) p = 0.75 * b;
        else if (H <= 20.0 + e) p = b * (H + 20.0) / 40.0;
        else if (z <= 20.0 + e) p = b;
        else if (z <= 100.0 + e) p = b + (z - 20.0) * 600.0 / 100.0;
        else p = b + 480.0;
        q = p / 1000.0 / 10.0;
        break;
    }
    case VNT_BRASIL: q = brasil(&v->viento_BRASIL, z); break;
    case VNT_PARAGUAY: q = brasil(&v->viento_PARAGUAY, z); break;
    case VNT_URUGUAY: {
        static const double f[4] = {1.0, 0.9, 0.75, 0.6}, x[4] = {0.1, 0.13, 0.17, 0.22};
        int r = v->viento_URUGUAY.categoria;
        if (!en(r, 0, 3)) {
            ERROR_INTERNO();
            return;
        }
        double V = v->viento_URUGUAY.velocidad * v->viento_URUGUAY.factor_velocidad_1 * v->viento_URUGUAY.factor_velocidad_2 * f[r] *
                   pow((z + v->viento_URUGUAY.cota_base) / 10.0, x[r]);
        q = V * V / 16.3 / 1000.0;
        break;
    }
    case VNT_MEXICO: {
        static const double c[3] = {0.65, 1.0, 1.6}, e[3] = {3.6, 4.5, 7.0};
        int t = v->viento_MEXICO.tipo_terreno;
        if (!en(t, 0, 2)) {
            ERROR_INTERNO();
            return;
        }
        // The power is 1 at 10 m, so the curve continues the constant part without a step. For
        // terrain 1 at 40 m it is 4^(2/4.5) = 1.85.
        double fz = z >= 10.0 ? pow(z / 10.0, 2.0 / e[t]) : 1.0;
        q = v->viento_MEXICO.coef_presion * c[t] * fz * v->viento_MEXICO.presion / 1000.0;
        break;
    }
    case VNT_GENERAL: {
        const viento_general_t *g = &v->viento_GENERAL;
        ASERTO_PUNTERO(g->puntos_curva_presiones);
        if (g->puntos_curva_presiones == NULL) return;
        double p = arr_InterpolaPunto2D(z, g->puntos_curva_presiones) * 0.001;
        *qx = p * g->coef_x * g->factor_x;
        *qy = p * g->coef_y * g->factor_y;
        // Must return, not break: the common assignment after the switch would overwrite both
        // directions with q, still 0 here.
        return;
    }
    // VNT_NINGUNO also ends here, so callers have to filter it out first.
    default: ERROR_INTERNO(); return;
    }
    *qx = *qy = q;
}

// Force on floor n, counted from 1 at the bottom: its width times the collecting height times the
// pressure at its level. A bad n gives zero forces.
void vnt_cargas_planta(const viento_t *viento, uint16_t numPlantas, double cotaCim, const planta_t *plantas,
                       uint16_t n, double *vientoX, double *vientoY)
{
    *vientoX = *vientoY = 0.0;
    ASERTO(n >= 1 && n <= numPlantas);
    if (n < 1 || n > numPlantas) return;
    double z = cotaCim;
    for (uint16_t i = 0; i < n; i++) z += plantas[i].altura;
    // Besides leaving buried floors without wind, this keeps non-positive heights away from the
    // pressure formulas.
    if (z <= 0.0 || viento->viento == VNT_NINGUNO) return;
    // The sum goes on from z, so H is the height of the roof above level 0, not above the
    // foundation.
    double H = z;
    for (uint16_t i = n; i < numPlantas; i++) H += plantas[i].altura;
    // Half the storey below plus half the one above; the top floor has none above, and the test
    // keeps plantas[n] inside the array. Storeys of 3.5 and 4 m give 3.75 m.
    double h = plantas[n - 1].altura / 2.0 + (n < numPlantas ? plantas[n].altura / 2.0 : 0.0);
    double qx, qy;
    vnt_presiones(viento, z, H, &qx, &qy);
    *vientoX = plantas[n - 1].anchoVientoX * h * qx;
    *vientoY = plantas[n - 1].anchoVientoY * h * qy;
}

double vnt_altura_maxima(const viento_t *viento)
{
    switch (viento->viento) {
    // The end of the pressure row: 30 steps of 3 m.
    case VNT_NTE: return 90.0;
    case VNT_GENERAL: {
        const array_t *p = viento->viento_GENERAL.puntos_curva_presiones;
        uint32_t n = p != NULL ? arr_GetNumElementos(p) : 0;
        ASERTO(n > 0);
        if (n == 0) return 0.0;
        double x = 0, y = 0;
        // The last point is taken as the highest, so the curve must be stored by increasing
        // height.
        arr_GetPunto2D(p, n - 1, &x, &y);
        ASERTO(y > 0.0);
        return x;
    }
    default:
        // Goes by the numeric values of the codes: a new one numbered outside 2 to 8 needs its own
        // case, or it ends in ERROR_INTERNO.
        if (viento->viento >= 2 && viento->viento <= 8) return 10000.0;
        ERROR_INTERNO();
        return 0.0;
    }
}
