// plano3d.cpp - planes of space as equations.
//
// The intersection of two planes solves the 3 x 3 system of both normal
// forms and their common direction with the dense matrices of velkmatr; its
// determinant is the squared length of that direction, so nearly parallel
// planes are refused before the system is solved.
#define MODULO_FUENTE "plano3d (GEOM3D)"

#include "plano3d.h"

#include <math.h>
#include <cfloat>
#include <vector>

#include "defmath.h"
#include "veassert.h"
#include "velkmath.h"
#include "velkmatr.h"

#define PEQUENYO 0.00005          // negligible normal component or constant term
#define TOL_TERMINOS 0.0003       // constant terms of the same plane
#define TOL_SIGNO_NORMAL 0.0013   // components that agree with the polygon's normal by being small
#define RAZON_SIN_FIJAR 1e300     // ratio of the normals not yet fixed
#define SENO_60 0.8660254037844   // the isometric view's factor, as the views use it

// ---------------------------------------------------------------------------
// Building planes
// ---------------------------------------------------------------------------

void plano3d_por_tres_puntos(double x1, double y1, double z1, double x2, double y2, double z2,
                             double x3, double y3, double z3, plano3d_t *plano)
{
    ASERTO_PUNTERO(plano);
    if (plano == NULL) return;
    double nx, ny, nz;
    mt_producto_vectorial_3D(x2 - x1, y2 - y1, z2 - z1, x3 - x1, y3 - y1, z3 - z1, &nx, &ny, &nz);
    plano->a = nx;
    plano->b = ny;
    plano->c = nz;
    plano->d = -(nx * x1 + ny * y1 + nz * z1);
}

// A component of a fan triangle's normal agrees with the summed normal when
// both have the same sign, or when both are too small to have one.
static BOOL componente_concuerda(double n, double s)
{
    if (n * s > 0.) return CIERTO;
    return (fabs(n) <= TOL_SIGNO_NORMAL && fabs(s) <= TOL_SIGNO_NORMAL) ? CIERTO : FALSO;
}

void plano3d_de_poligono(const array_t *puntos, plano3d_t *plano)
{
    uint32_t num_de_puntos = puntos != NULL ? arr_GetNumElementos(puntos) : 0;
    ASERTO(num_de_puntos >= 3);
    ASERTO_PUNTERO(plano);
    if (num_de_puntos < 3 || plano == NULL) return;

    double x0, y0, z0;
    arr_GetPunto3D(puntos, 0, &x0, &y0, &z0);
    std::vector<plano3d_t> abanico(num_de_puntos - 2);
    double sx = 0., sy = 0., sz = 0.;
    for (uint32_t i = 1; i + 1 < num_de_puntos; i++) {
        double x1, y1, z1, x2, y2, z2;
        arr_GetPunto3D(puntos, i, &x1, &y1, &z1);
        arr_GetPunto3D(puntos, i + 1, &x2, &y2, &z2);
        plano3d_t &t = abanico[i - 1];
        plano3d_por_tres_puntos(x0, y0, z0, x1, y1, z1, x2, y2, z2, &t);
        sx += t.a;
        sy += t.b;
        sz += t.c;
    }

    BOOL encontrado = FALSO;
    for (const plano3d_t &t : abanico) {
        if (componente_concuerda(t.a, sx) && componente_concuerda(t.b, sy) && componente_concuerda(t.c, sz)) {
            *plano = t;
            encontrado = CIERTO;
            break;
        }
    }
    ASERTO(encontrado);
}

void plano3d_copia(plano3d_t *destino, const plano3d_t *origen)
{
    ASERTO(origen);
    ASERTO(destino);
    if (origen == NULL || destino == NULL) return;
    *destino = *origen;
}

// ---------------------------------------------------------------------------
// Normal and normal form
// ---------------------------------------------------------------------------

void plano3d_normaliza(plano3d_t *un_plano)
{
    ASERTO(un_plano);
    if (un_plano == NULL) return;
    double modulo = sqrt(un_plano->a * un_plano->a + un_plano->b * un_plano->b + un_plano->c * un_plano->c);
    ASERTO(modulo > 0.);   // no plane has a zero normal: keep the values rather than divide by it
    if (!(modulo > 0.)) return;
    un_plano->a /= modulo;
    un_plano->b /= modulo;
    un_plano->c /= modulo;
    un_plano->d /= modulo;
}

void plano3d_normal(const plano3d_t *un_plano, double *normal_x, double *normal_y, double *normal_z)
{
    ASERTO(un_plano);
    ASERTO(normal_x && normal_y && normal_z);
    if (un_plano == NULL) return;
    if (normal_x != NULL) *normal_x = un_plano->a;
    if (normal_y != NULL) *normal_y = un_plano->b;
    if (normal_z != NULL) *normal_z = un_plano->c;
}

// Normal form without checks, for the intersection.
static void forma_normal(const plano3d_t *p, double n[3], double *dist)
{
    if (p->d > 0.) {
        n[0] = -p->a;
        n[1] = -p->b;
        n[2] = -p->c;
        *dist = p->d;
    } else {
        n[0] = p->a;
        n[1] = p->b;
        n[2] = p->c;
        *dist = -p->d;
    }
}

void plano3d_forma_normal(const plano3d_t *un_plano, double *vectDir_x, double *vectDir_y,
                          double *vectDir_z, double *dist)
{
    ASERTO(un_plano);
    ASERTO(vectDir_x && vectDir_y && vectDir_z);
    ASERTO(dist);
    if (un_plano == NULL) return;
    double n[3], distancia;
    forma_normal(un_plano, n, &distancia);
    if (vectDir_x != NULL) *vectDir_x = n[0];
    if (vectDir_y != NULL) *vectDir_y = n[1];
    if (vectDir_z != NULL) *vectDir_z = n[2];
    if (dist != NULL) *dist = distancia;
}

// ---------------------------------------------------------------------------
// Views
// ---------------------------------------------------------------------------

// Each view gives two of the point's coordinates (or two combinations of
// them) from (u, v); the plane's equation gives the third.  A zero
// denominator means the plane is seen edge-on: every output is DBL_MAX.
void plano3d_punto_de_proyeccion(const plano3d_t *un_plano, double u, double v, double *x_en_plano,
                                 double *y_en_plano, double *z_en_plano, int proy)
{
    ASERTO(un_plano);
    ASERTO(x_en_plano && y_en_plano && z_en_plano);
    if (un_plano == NULL || x_en_plano == NULL || y_en_plano == NULL || z_en_plano == NULL) return;
    const double a = un_plano->a, b = un_plano->b, c = un_plano->c, d = un_plano->d;
    double x = 0., y = 0., z = 0., den;

    switch (proy) {
    case 0: {   // oblique: u = x + y, v = z + y/2
        double g = 2. * a - 2. * b;
        den = g + c;
        if (den != 0.) {
            z = (g * v - a * u - d) / den;
            y = 2. * (v - z);
            x = u - y;
        }
        break;
    }
    case 1:   // plan
        den = c;
        if (den != 0.) {
            x = u;
            y = v;
            z = (-a * u - b * v - d) / den;
        }
        break;
    case 2:   // elevation on x, z
        den = b;
        if (den != 0.) {
            x = u;
            z = v;
            y = (-a * u - c * v - d) / den;
        }
        break;
    case 3:   // elevation on y, z
        den = a;
        if (den != 0.) {
            y = u;
            z = v;
            x = (-b * u - c * v - d) / den;
        }
        break;
    case PLANO_YN_Z:   // elevation on -y, z
        den = a;
        if (den != 0.) {
            x = (b * u - c * v - d) / den;
            y = -u;
            z = v;
        }
        break;
    case 5: {   // isometric: u = (y - x) sin 60, v = z - y/2 - x/2
        double s = u / SENO_60;
        den = a + b + c;
        if (den != 0.) {
            y = ((a + c / 2.) * s - c * v - d) / den;
            x = y - s;
            z = v + y / 2. + x / 2.;
        }
        break;
    }
    default:
        ERROR_INTERNO();
        return;
    }

    if (den == 0.) x = y = z = DBL_MAX;
    *x_en_plano = x;
    *y_en_plano = y;
    *z_en_plano = z;
}

// ---------------------------------------------------------------------------
// Relations and intersection
// ---------------------------------------------------------------------------

// Normals p and q proportional, component by component in the order a, b, c;
// *k gets the common ratio p / q, RAZON_SIN_FIJAR when no component counted.
static BOOL son_paralelos(const plano3d_t *uno, const plano3d_t *otro, double *k)
{
    const double p[3] = { uno->a, uno->b, uno->c };
    const double q[3] = { otro->a, otro->b, otro->c };
    double razon = RAZON_SIN_FIJAR;
    for (int i = 0; i < 3; i++) {
        double r;
        if (fabs(q[i]) > PEQUENYO) {
            r = p[i] / q[i];
        } else if (fabs(p[i]) > PEQUENYO) {
            if (q[i] == 0.) return FALSO;
            r = p[i] / q[i];
        } else {
            continue;
        }
        if (razon == RAZON_SIN_FIJAR) razon = r;
        else if (!SON_IGUALES(r, razon)) return FALSO;
    }
    *k = razon;
    return CIERTO;
}

BOOL plano3d_paralelos(const plano3d_t *un_plano, const plano3d_t *otro, double *razon)
{
    ASERTO_PUNTERO(un_plano);
    ASERTO_PUNTERO(otro);
    if (un_plano == NULL || otro == NULL) return FALSO;
    double k;
    if (!son_paralelos(un_plano, otro, &k)) return FALSO;
    if (razon != NULL) *razon = k;
    return CIERTO;
}

BOOL plano3d_coincidentes(const plano3d_t *un_plano, const plano3d_t *otro)
{
    ASERTO_PUNTERO(un_plano);
    ASERTO_PUNTERO(otro);
    if (un_plano == NULL || otro == NULL) return FALSO;
    double k;
    if (!son_paralelos(un_plano, otro, &k)) return FALSO;
    const double d1 = un_plano->d, d2 = otro->d;
    if (fabs(d2) > PEQUENYO) return (k == RAZON_SIN_FIJAR || fabs(k - d1 / d2) < TOL_TERMINOS) ? CIERTO : FALSO;
    return fabs(d1) <= PEQUENYO ? CIERTO : FALSO;
}

BOOL plano3d_interseccion(const plano3d_t *un_plano, const plano3d_t *otro, double *p_recta_x,
                          double *p_recta_y, double *p_recta_z, double *vectDir_recta_x,
                          double *vectDir_recta_y, double *vectDir_recta_z)
{
    ASERTO_PUNTERO(un_plano);
    ASERTO_PUNTERO(otro);
    ASERTO(p_recta_x && p_recta_y && p_recta_z);
    ASERTO(vectDir_recta_x && vectDir_recta_y && vectDir_recta_z);
    if (un_plano == NULL || otro == NULL) return FALSO;
    if (!(p_recta_x && p_recta_y && p_recta_z && vectDir_recta_x && vectDir_recta_y && vectDir_recta_z))
        return FALSO;

    double k;
    if (son_paralelos(un_plano, otro, &k)) return FALSO;

    double p[3], q[3], w[3], dist1, dist2;
    forma_normal(un_plano, p, &dist1);
    forma_normal(otro, q, &dist2);
    mt_producto_vectorial_3D(p[0], p[1], p[2], q[0], q[1], q[2], &w[0], &w[1], &w[2]);

    vmatr_matriz_t *m = vmatr_crea_matriz(3, 3);
    vmatr_matriz_t *b = vmatr_crea_matriz(3, 1);
    if (m == NULL || b == NULL) {
        if (m != NULL) vmatr_libera_matriz(m);
        if (b != NULL) vmatr_libera_matriz(b);
        return FALSO;
    }
    for (uint16_t j = 0; j < 3; j++) {
        vmatr_set_coef_matriz(m, 0, j, p[j]);
        vmatr_set_coef_matriz(m, 1, j, q[j]);
        vmatr_set_coef_matriz(m, 2, j, w[j]);
    }
    vmatr_set_coef_matriz(b, 0, 0, dist1);
    vmatr_set_coef_matriz(b, 1, 0, dist2);
    vmatr_set_coef_matriz(b, 2, 0, 0.);

    BOOL hay = FALSO;
    if (fabs(vmatr_determinante_matriz(m)) > PEQUENYO) {
        vmatr_matriz_t *x = vmatr_resuelve_sistema(m, b);
        if (x != NULL) {
            *p_recta_x = vmatr_get_coef_matriz(x, 0, 0);
            *p_recta_y = vmatr_get_coef_matriz(x, 1, 0);
            *p_recta_z = vmatr_get_coef_matriz(x, 2, 0);
            *vectDir_recta_x = w[0];
            *vectDir_recta_y = w[1];
            *vectDir_recta_z = w[2];
            hay = CIERTO;
            vmatr_libera_matriz(x);
        }
    }
    vmatr_libera_matriz(m);
    vmatr_libera_matriz(b);
    return hay;
}
