// vista_3d.h - the view rotation (Vista3D): the model is turned about the x
// axis and then about the z axis, around a centre, before it is projected
// by the view kind (0 oblique, 1 plan, 2 to 4 elevations, 5 isometric).
//
// A plain value owned by its viewer.  sin_giro 1 marks the identity;
// aplicar_giro 0 suspends the rotation without forgetting it.
#pragma once

#include <cstdint>
#include "plat_base.h"

class Vista3D {
public:
    double centro_x, centro_y, centro_z;   // set by the owner

    Vista3D();
    void quita_giro();
    // 1 when the pair differs from the stored one by more than 0.00005.
    int16_t pon_giro_x(double seno, double coseno);
    int16_t pon_giro_z(double seno, double coseno);
    void activa_giro(int16_t valor, int16_t *anterior);
    void gira(double x, double y, double z, double *xg, double *yg, double *zg) const;
    // Turns (when active), projects into (px, py); the turned point when xg is given.
    void transforma(double x, double y, double z, double *px, double *py, double *xg, double *yg, double *zg,
                    int16_t tipo_vista) const;
    BOOL es_identidad() const { return (BOOL)(sin_giro != 0); }

private:
    double cos_x, sen_x, cos_z, sen_z;
    int16_t sin_giro, aplicar_giro;
};
