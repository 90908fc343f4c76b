// plano2d.cpp - a plane of space fixed by three of the points it is fed.
//
// The three known points are kept as far apart as the points offered allow
// (largest triangle), so that the axes rest on the widest base; the
// coplanarity check compares unit normals, so it does not depend on the
// size of the triangles.  Plane coordinates are solved on the pair of world
// coordinates in which the axes are least degenerate, and the third
// coordinate checks that the point really lies in the plane.
#define MODULO_FUENTE "plano2d (GEOM3D)"

#include "plano2d.h"

#include <math.h>
#include <cstddef>
#include <utility>
#include <vector>

#include "veassert.h"
#include "velkmath.h"
#include "velkspy.h"

#define TOL_DUPLICADO 1e-9        // sum of coordinate differences of the same point
#define TOL_COLINEAL 1e-6         // squared sine of the angle of points in line
#define TOL_EJE 1e-11             // axis components taken as zero when snapping

// ---------------------------------------------------------------------------
// Vectors of the known points
// ---------------------------------------------------------------------------

// Normal (B - A) x (C - B) of three points.
static void normal_3ptos(const plano2d_punto_t &a, const plano2d_punto_t &b, const plano2d_punto_t &c,
                         double n[3])
{
    mt_normal_3ptos_3D(a.x, a.y, a.z, b.x, b.y, b.z, c.x, c.y, c.z, &n[0], &n[1], &n[2]);
}

static double cuadrado(const double n[3])
{
    return n[0] * n[0] + n[1] * n[1] + n[2] * n[2];
}

// Squared normal of three points: four times the squared triangle area.
static double cuad_normal(const plano2d_punto_t &a, const plano2d_punto_t &b, const plano2d_punto_t &c)
{
    double n[3];
    normal_3ptos(a, b, c, n);
    return cuadrado(n);
}

static void unitario(double n[3])
{
    const double m = sqrt(cuadrado(n));
    if (m > 0.) {
        n[0] /= m;
        n[1] /= m;
        n[2] /= m;
    }
}

// ---------------------------------------------------------------------------
// Axes
// ---------------------------------------------------------------------------

static void pon_eje(plano2d_t *pl, int eje, double x, double y, double z)
{
    pl->transf[0][eje] = x;
    pl->transf[1][eje] = y;
    pl->transf[2][eje] = z;
}

// Where the plane is parallel to a world axis, the plane axes are made to
// follow the world so that plane coordinates match world coordinates along
// it.  The first three cases fix both axes; the others keep the side to
// which the normal points.
static void ajusta_ejes(plano2d_t *pl)
{
    ASERTO(pl->orientable == CIERTO);
    double (*t)[3] = pl->transf;
    const double f[3] = { t[0][1], t[1][1], t[2][1] };
    const double s[3] = { t[0][2], t[1][2], t[2][2] };

    if (fabs(f[0]) + fabs(s[0]) < TOL_EJE) {          // perpendicular to x
        pon_eje(pl, 1, 0., 1., 0.);
        pon_eje(pl, 2, 0., 0., 1.);
        t[1][0] = 0.;
        t[2][0] = 0.;
        return;
    }
    if (fabs(f[1]) + fabs(s[1]) < TOL_EJE) {          // perpendicular to y
        pon_eje(pl, 1, 1., 0., 0.);
        pon_eje(pl, 2, 0., 0., 1.);
        t[0][0] = 0.;
        t[2][0] = 0.;
        return;
    }
    if (fabs(f[2]) + fabs(s[2]) < TOL_EJE) {          // horizontal
        pon_eje(pl, 1, 1., 0., 0.);
        pon_eje(pl, 2, 0., 1., 0.);
        t[0][0] = 0.;
        t[1][0] = 0.;
        return;
    }

    double n[3], e[3];
    mt_producto_vectorial_3D(f[0], f[1], f[2], s[0], s[1], s[2], &n[0], &n[1], &n[2]);
    if (fabs(n[0]) < TOL_EJE) {                       // contains the x direction
        mt_producto_vectorial_3D(n[0], n[1], n[2], 1., 0., 0., &e[0], &e[1], &e[2]);
        pon_eje(pl, 1, 1., 0., 0.);
        pon_eje(pl, 2, e[0], e[1], e[2]);
        t[0][0] = 0.;
    } else if (fabs(n[1]) < TOL_EJE) {                // contains the y direction
        mt_producto_vectorial_3D(n[0], n[1], n[2], 0., 1., 0., &e[0], &e[1], &e[2]);
        pon_eje(pl, 1, 0., 1., 0.);
        pon_eje(pl, 2, e[0], e[1], e[2]);
        t[1][0] = 0.;
    } else if (fabs(n[2]) < TOL_EJE) {                // vertical: v is the height
        pon_eje(pl, 1, -n[1], n[0], 0.);
        pon_eje(pl, 2, 0., 0., 1.);
        t[2][0] = 0.;
    }
}

// Origin at P0, first axis towards P1, second axis towards P2 at right
// angles to the first; then snapped to the world.
static void construye_ejes(plano2d_t *pl)
{
    const plano2d_punto_t &p0 = pl->ptosConocidos[0];
    const plano2d_punto_t &p1 = pl->ptosConocidos[1];
    const plano2d_punto_t &p2 = pl->ptosConocidos[2];

    double f[3] = { p1.x - p0.x, p1.y - p0.y, p1.z - p0.z };
    double alfa = sqrt(cuadrado(f));
    ASERTO(alfa > 0.);
    double xf = p0.x, yf = p0.y, zf = p0.z;   // foot of P2 on P0 P1
    if (alfa > 0.) {
        f[0] /= alfa;
        f[1] /= alfa;
        f[2] /= alfa;
        mt_proyeccion_punto_recta_3D(p2.x, p2.y, p2.z, p0.x, p0.y, p0.z, p1.x, p1.y, p1.z, &xf, &yf, &zf);
    }
    double s[3] = { p2.x - xf, p2.y - yf, p2.z - zf };
    alfa = sqrt(cuadrado(s));
    ASERTO(alfa > 0.);
    if (alfa > 0.) {
        s[0] /= alfa;
        s[1] /= alfa;
        s[2] /= alfa;
    }

    pon_eje(pl, 0, p0.x, p0.y, p0.z);
    pon_eje(pl, 1, f[0], f[1], f[2]);
    pon_eje(pl, 2, s[0], s[1], s[2]);
    ajusta_ejes(pl);
}

// ---------------------------------------------------------------------------
// Building the plane
// ---------------------------------------------------------------------------

plano2d_t *plano2d_crea(void)
{
    plano2d_t *pl = (plano2d_t *)mem_calloc(1, sizeof(plano2d_t));
    if (pl == NULL) return NULL;
    pl->numPuntosConocidos = 0;
    pl->orientable = CIERTO;
    pl->orientado = FALSO;
    return pl;
}

// With three points known: the candidate must lie in their plane; while the
// axes may change, it takes the place of whichever point makes the
// triangle larger, and the displaced point competes in turn.
static void compara_con_triangulo(plano2d_t *pl, const plano2d_punto_t &nuevo)
{
    plano2d_punto_t *p = pl->ptosConocidos;

    double n0[3], n1[3] = { 0., 0., 0. };
    normal_3ptos(p[0], p[1], p[2], n0);
    unitario(n0);
    double mayor = -1.;
    const int lados[3][2] = { { 0, 1 }, { 1, 2 }, { 2, 0 } };
    for (const auto &l : lados) {   // the largest triangle of the candidate with two known points
        double n[3];
        normal_3ptos(p[l[0]], p[l[1]], nuevo, n);
        const double c = cuadrado(n);
        if (c >= mayor) {
            mayor = c;
            n1[0] = n[0];
            n1[1] = n[1];
            n1[2] = n[2];
        }
    }
    unitario(n1);
    double cx, cy, cz;
    mt_producto_vectorial_3D(n0[0], n0[1], n0[2], n1[0], n1[1], n1[2], &cx, &cy, &cz);
    ASERTO(fabs(cx) + fabs(cy) + fabs(cz) < 0.001);

    if (pl->orientable != CIERTO) return;   // frozen axes: the point is only checked
    ASERTO(pl->orientado == FALSO);

    // Keeping two points, the third gives way to the candidate when the
    // candidate spans the larger triangle with them.
    const int turnos[3][3] = { { 0, 1, 2 }, { 1, 2, 0 }, { 2, 0, 1 } };
    plano2d_punto_t candidato = nuevo;
    BOOL cambio = FALSO;
    for (const auto &tr : turnos) {
        if (cuad_normal(p[tr[0]], p[tr[1]], candidato) > cuad_normal(p[tr[0]], p[tr[1]], p[tr[2]])) {
            std::swap(candidato, p[tr[2]]);
            cambio = CIERTO;
        }
    }
    if (cambio) construye_ejes(pl);
}

void plano2d_anyade_punto(plano2d_t *pl, double x, double y, double z)
{
    const plano2d_punto_t nuevo = { x, y, z };
    int conocidos = pl->numPuntosConocidos;
    if (conocidos < 0 || conocidos > 3) {
        ERROR_INTERNO();
        return;
    }

    for (int i = 0; i < conocidos; i++) {
        const plano2d_punto_t &p = pl->ptosConocidos[i];
        if (fabs(x - p.x) + fabs(y - p.y) + fabs(z - p.z) < TOL_DUPLICADO) return;
    }

    if (conocidos == 2) {   // a third point in line with the first two fixes no plane
        const plano2d_punto_t &p0 = pl->ptosConocidos[0];
        const plano2d_punto_t &p1 = pl->ptosConocidos[1];
        double n[3];
        normal_3ptos(p0, p1, nuevo, n);
        const double d1[3] = { p1.x - p0.x, p1.y - p0.y, p1.z - p0.z };
        const double d2[3] = { x - p1.x, y - p1.y, z - p1.z };
        const double cuad_modulo_1 = cuadrado(d1);
        const double cuad_modulo_2 = cuadrado(d2);
        ASERTO(cuad_modulo_1 > 0.);
        ASERTO(cuad_modulo_2 > 0.);
        if (!(cuad_modulo_1 > 0.) || !(cuad_modulo_2 > 0.)) return;
        if (cuadrado(n) / (cuad_modulo_1 * cuad_modulo_2) < TOL_COLINEAL) return;
    }

    if (conocidos < 3) {
        pl->ptosConocidos[conocidos] = nuevo;
        pl->numPuntosConocidos = conocidos + 1;
        if (pl->numPuntosConocidos == 3) construye_ejes(pl);
        return;
    }
    compara_con_triangulo(pl, nuevo);
}

// ---------------------------------------------------------------------------
// Coordinates
// ---------------------------------------------------------------------------

// Solves origin + u.first + v.second = point on the two world coordinates
// whose axis determinant is largest (xy, then yz, then zx on ties) and
// checks the third.
static void coordenadas_plano(const plano2d_t *pl, double x, double y, double z, double *u, double *v)
{
    const double (*t)[3] = pl->transf;
    const double o[3] = { t[0][0], t[1][0], t[2][0] };
    const double f[3] = { t[0][1], t[1][1], t[2][1] };
    const double s[3] = { t[0][2], t[1][2], t[2][2] };
    const double p[3] = { x, y, z };

    const double detxy = f[0] * s[1] - s[0] * f[1];
    const double detyz = f[1] * s[2] - s[1] * f[2];
    const double detzx = f[2] * s[0] - s[2] * f[0];
    int i, j, k;
    double det;
    if (fabs(detxy) >= fabs(detyz) && fabs(detxy) >= fabs(detzx)) {
        i = 0, j = 1, k = 2, det = detxy;
    } else if (fabs(detyz) >= fabs(detzx)) {
        i = 1, j = 2, k = 0, det = detyz;
    } else {
        ASERTO(fabs(detzx) >= fabs(detxy) && fabs(detzx) >= fabs(detyz));
        i = 2, j = 0, k = 1, det = detzx;
    }
    ASERTO(det != 0.);
    if (det == 0.) {   // no axes: the origin is all the plane can give
        *u = 0.;
        *v = 0.;
        return;
    }

    const double ri = p[i] - o[i], rj = p[j] - o[j];
    const double uu = (ri * s[j] - s[i] * rj) / det;
    const double vv = (f[i] * rj - ri * f[j]) / det;
    const double dif = p[k] - (o[k] + uu * f[k] + vv * s[k]);
    ASERTO(fabs(dif) < 0.0001);
    *u = uu;
    *v = vv;
}

// Signed area of the outline in plane coordinates, positive counter-clockwise.
static double area_en_plano(const plano2d_t *pl, const array_t *puntos, plano2d_acceso_t acceso, void *dato)
{
    ASERTO(pl->numPuntosConocidos == 3);
    if (pl->numPuntosConocidos != 3) return 0.;   // no axes yet
    const uint32_t n = arr_GetNumElementos(puntos);
    std::vector<double> u(n), v(n);
    for (uint32_t i = 0; i < n; i++) {
        double x = 0., y = 0., z = 0.;
        acceso(puntos, i, dato, &x, &y, &z);
        coordenadas_plano(pl, x, y, z, &u[i], &v[i]);
    }
    double area = 0.;
    for (uint32_t i = 0; i < n; i++) {
        const uint32_t j = i + 1 < n ? i + 1 : 0;
        area += (u[i] - u[j]) * (v[i] + v[j]) / 2.;
    }
    return area;
}

void plano2d_orienta(plano2d_t *pl, const array_t *puntos, plano2d_acceso_t acceso, void *dato)
{
    double area = area_en_plano(pl, puntos, acceso, dato);
    ASERTO(fabs(area) > 0.000001);
    if (area < 0.) {   // clockwise: reverse the second axis
        for (int r = 0; r < 3; r++) pl->transf[r][2] = -pl->transf[r][2];
    }
    pl->orientable = FALSO;
    pl->orientado = CIERTO;
    area = area_en_plano(pl, puntos, acceso, dato);
    ASERTO(area > 0.);
}

void plano2d_a_plano(plano2d_t *pl, double x, double y, double z, double *u, double *v)
{
    pl->orientable = FALSO;
    ASERTO(pl->numPuntosConocidos == 3);
    if (pl->numPuntosConocidos != 3) {   // no axes yet
        *u = 0.;
        *v = 0.;
        return;
    }
    coordenadas_plano(pl, x, y, z, u, v);
}

void plano2d_a_espacio(const plano2d_t *pl, double u, double v, double *x, double *y, double *z)
{
    ASERTO(pl->numPuntosConocidos == 3);
    ASERTO(pl->orientable == FALSO);
    const double (*t)[3] = pl->transf;
    *x = t[0][0] + u * t[0][1] + v * t[0][2];
    *y = t[1][0] + u * t[1][1] + v * t[1][2];
    *z = t[2][0] + u * t[2][1] + v * t[2][2];
}
