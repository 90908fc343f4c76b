// vista_3d.cpp - the view rotation.
#include "vista_3d.h"

#include "defmath.h"
#include "veassert.h"
#include "velkmath.h"

// Keeps the sine and cosine of two turns about a centre and applies them to points on their way to
// the projection. The setters clear the identity mark and quita_giro restores it; while it is set,
// points pass unchanged. Suspending the rotation affects transforma only, as gira does not look at
// that flag.
#define MODULO_FUENTE "vista_3d (VISTA3D)"

Vista3D::Vista3D()
    : centro_x(0.0), centro_y(0.0), centro_z(0.0), cos_x(1.0), sen_x(0.0), cos_z(1.0), sen_z(0.0), sin_giro(1),
      aplicar_giro(1)
{
}

void Vista3D::quita_giro()
{
    sin_giro = 1;
    cos_x = cos_z = 1.0;
    sen_x = sen_z = 0.0;
}

int16_t Vista3D::pon_giro_x(double seno, double coseno)
{
    int16_t cambia = (int16_t)(!SON_IGUALES(seno, sen_x) || !SON_IGUALES(coseno, cos_x));
    sen_x = seno;
    cos_x = coseno;
    // Cleared even for an angle of zero: es_identidad holds again only after quita_giro.
    sin_giro = 0;
    return cambia;
}

int16_t Vista3D::pon_giro_z(double seno, double coseno)
{
    int16_t cambia = (int16_t)(!SON_IGUALES(seno, sen_z) || !SON_IGUALES(coseno, cos_z));
    sen_z = seno;
    cos_z = coseno;
    sin_giro = 0;
    return cambia;
}

void Vista3D::activa_giro(int16_t valor, int16_t *anterior)
{
    // Read before the overwrite, so the caller can restore it later.
    if (anterior != NULL) *anterior = aplicar_giro;
    aplicar_giro = valor;
}

void Vista3D::gira(double x, double y, double z, double *xg, double *yg, double *zg) const
{
    ASERTO_PUNTERO(xg);
    ASERTO_PUNTERO(yg);
    ASERTO_PUNTERO(zg);
    if (xg == NULL || yg == NULL || zg == NULL) return;
    if (sin_giro) {
        *xg = x;
        *yg = y;
        *zg = z;
        return;
    }
    double dx = x - centro_x, dy = y - centro_y, dz = z - centro_z;
    // The z turn below uses y1, so the order matters. With sen_x 1 and cos_x 0, the offset (0, 1,
    // 0) becomes (0, 0, 1), which the z turn leaves alone.
    double y1 = dy * cos_x - dz * sen_x;
    double z1 = dy * sen_x + dz * cos_x;
    *xg = dx * cos_z - y1 * sen_z + centro_x;
    *yg = dx * sen_z + y1 * cos_z + centro_y;
    *zg = z1 + centro_z;
}

void Vista3D::transforma(double x, double y, double z, double *px, double *py, double *xg, double *yg, double *zg,
                         int16_t tipo_vista) const
{
    double gx = x, gy = y, gz = z;
    if (aplicar_giro && !sin_giro) gira(x, y, z, &gx, &gy, &gz);
    mt_proyeccion_3D_a_2D(tipo_vista, gx, gy, gz, px, py);
    if (xg != NULL) {
        ASERTO_PUNTERO(yg);
        ASERTO_PUNTERO(zg);
        *xg = gx;
        if (yg != NULL) *yg = gy;
        if (zg != NULL) *zg = gz;
    }
}
