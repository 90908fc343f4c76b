// poligon3.cpp - points and plane polygons of space.
#include "poligon3.h"

#include <cfloat>
#include <cmath>
#include <cstring>

#include "veassert.h"
#include "velkmath.h"
#include "vista_3d.h"

// Does the arithmetic of points in space and keeps polygons as owned point buffers that can be
// reversed, measured, projected and fitted with a plane. The plane comes from a fan of triangles
// around point 0, whose summed normal settles the direction before one triangle is chosen.
// Projection runs each point through the view and can fit the plane to the turned copy instead of
// the stored points.
#define MODULO_FUENTE "poligon3 (VISTA3D)"

#define TOLERANCIA_ACUERDO 0.0013   // on unit normal components
#define TOLERANCIA_ENTRE 0.005

// --- points ---
void Punto3D::suma(const Punto3D &a, const Punto3D &b) { x = a.x + b.x; y = a.y + b.y; z = a.z + b.z; }
void Punto3D::resta(const Punto3D &a, const Punto3D &b) { x = a.x - b.x; y = a.y - b.y; z = a.z - b.z; }
void Punto3D::producto(const Punto3D &a, double k) { x = a.x * k; y = a.y * k; z = a.z * k; }
void Punto3D::escala(double k) { x *= k; y *= k; z *= k; }
double Punto3D::distancia(const Punto3D &o) const { return std::sqrt(distancia2(o)); }
double Punto3D::distancia2(const Punto3D &o) const
{
    double dx = x - o.x, dy = y - o.y, dz = z - o.z;
    return dx * dx + dy * dy + dz * dz;
}
// fmin and fmax pass over a NaN in silence, so a box built this way cannot reveal one; plano calls
// es_finito beforehand.
void Punto3D::minimo_con(const Punto3D &o) { x = std::fmin(x, o.x); y = std::fmin(y, o.y); z = std::fmin(z, o.z); }
void Punto3D::maximo_con(const Punto3D &o) { x = std::fmax(x, o.x); y = std::fmax(y, o.y); z = std::fmax(z, o.z); }
void Punto3D::proyecta_2D(double *px, double *py, int16_t tipo_vista) const
{
    mt_proyeccion_3D_a_2D(tipo_vista, x, y, z, px, py);
}

static double redondea(double v)
{
    // Truncation drops towards zero, so the half is added with the sign of v: 1.2346 becomes
    // 1235.1 and then 1.235, and -1.2346 gives -1.235.
    return v >= 0.0 ? std::trunc(v * 1000.0 + 0.5) / 1000.0 : std::trunc(v * 1000.0 - 0.5) / 1000.0;
}
void Punto3D::redondea_mm() { x = redondea(x); y = redondea(y); z = redondea(z); }

BOOL Punto3D::esta_entre(const Punto3D &a, const Punto3D &b) const
{
    double da = distancia(a), db = distancia(b);
    if (da == 0.0 || db == 0.0) return CIERTO;   // an end of the segment
    // Inside the segment the two unit vectors oppose each other and the sums are near 0; beyond an
    // end they line up and reach length 2. The allowed sideways offset grows with the segment:
    // midway on one of length 10 it is about 0.0125, since 2 * 0.0125 / 5 = 0.005.
    double sx = (x - a.x) / da + (x - b.x) / db;
    double sy = (y - a.y) / da + (y - b.y) / db;
    double sz = (z - a.z) / da + (z - b.z) / db;
    return (BOOL)(std::fabs(sx) <= TOLERANCIA_ENTRE && std::fabs(sy) <= TOLERANCIA_ENTRE &&
                  std::fabs(sz) <= TOLERANCIA_ENTRE);
}

// --- polygons ---
Poligono3D::Poligono3D() : puntos(NULL), num_de_puntos(0) {}

Poligono3D::Poligono3D(Punto3D *ptos, uint32_t num) : puntos(ptos), num_de_puntos(num)
{
    // A count and a pointer that disagree are both brought to empty; a buffer given with count 0
    // is freed here, since the polygon has adopted it.
    if (num == 0 && ptos != NULL) {
        ASERTO_TEXTO(ptos == NULL, "ptos == NULL");
        delete[] ptos;
        puntos = NULL;
    } else if (num != 0 && ptos == NULL) {
        ASERTO_TEXTO(ptos != NULL, "ptos");
        num_de_puntos = 0;
    }
}

Poligono3D::Poligono3D(const Poligono3D &o) : puntos(NULL), num_de_puntos(0) { *this = o; }

Poligono3D::Poligono3D(const Punto3D &p1, const Punto3D &p2, const Punto3D &p3, const Punto3D &p4)
    : puntos(new Punto3D[4]), num_de_puntos(4)
{
    puntos[0] = p1;
    puntos[1] = p2;
    puntos[2] = p3;
    puntos[3] = p4;
}

Poligono3D::Poligono3D(const array_t *p) : puntos(NULL), num_de_puntos(0)
{
    if (p == NULL || arr_GetTipoElemento(p) != elem_PUNTO3D) {
        ASERTO_TEXTO(FALSO, "puntos3D de tipo elem_PUNTO3D");
        return;
    }
    uint32_t n = arr_GetNumElementos(p);
    if (n == 0) return;
    puntos = new Punto3D[n];
    num_de_puntos = n;
    for (uint32_t i = 0; i < n; i++) arr_GetPunto3D(p, i, &puntos[i].x, &puntos[i].y, &puntos[i].z);
}

Poligono3D::~Poligono3D() { delete[] puntos; }

Poligono3D &Poligono3D::operator=(const Poligono3D &o)
{
    if (this == &o) return *this;
    // The new buffer is filled before the old one goes, so a failed allocation leaves the polygon
    // unchanged.
    Punto3D *nuevos = o.num_de_puntos > 0 ? new Punto3D[o.num_de_puntos] : NULL;
    for (uint32_t i = 0; i < o.num_de_puntos; i++) nuevos[i] = o.puntos[i];
    delete[] puntos;
    puntos = nuevos;
    num_de_puntos = o.num_de_puntos;
    return *this;
}

void Poligono3D::invierte()
{
    // j stays one past the partner, which avoids an unsigned wrap for an empty polygon. Five
    // points swap 0-4 and 1-3, and 2 stays.
    for (uint32_t i = 0, j = num_de_puntos; i + 1 < j; i++, j--) {
        Punto3D t = puntos[i];
        puntos[i] = puntos[j - 1];
        puntos[j - 1] = t;
    }
}

double Poligono3D::max_z() const
{
    ASERTO(num_de_puntos > 0);
    double m = -DBL_MAX;
    for (uint32_t i = 0; i < num_de_puntos; i++) m = std::fmax(m, puntos[i].z);
    return m;
}

double Poligono3D::min_y() const
{
    ASERTO(num_de_puntos > 0);
    double m = DBL_MAX;
    for (uint32_t i = 0; i < num_de_puntos; i++) m = std::fmin(m, puntos[i].y);
    return m;
}

BOOL Poligono3D::es_finito() const
{
    for (uint32_t i = 0; i < num_de_puntos; i++)
        if (!std::isfinite(puntos[i].x) || !std::isfinite(puntos[i].y) || !std::isfinite(puntos[i].z))
            return FALSO;
    return CIERTO;
}

static BOOL acuerdan(double c, double suma)
{
    // The second test lets components that are practically zero agree whatever their signs: 0.001
    // and -0.001 agree, 0.5 and -0.5 do not.
    return (BOOL)(c * suma > 0.0 || (std::fabs(c) <= TOLERANCIA_ACUERDO && std::fabs(suma) <= TOLERANCIA_ACUERDO));
}

BOOL Poligono3D::plano(plano3d_t *pl) const
{
    plano3d_t cero = {0.0, 0.0, 0.0, 0.0};
    *pl = cero;
    ASERTO(num_de_puntos >= 3);
    if (num_de_puntos < 3 || !es_finito()) return FALSO;   // a non-finite polygon has no plane
    const Punto3D &p0 = puntos[0];
    double A = 0.0, B = 0.0, C = 0.0;
    Punto3D minimo = p0, maximo = p0;
    // Example in the plane z = 0: (0,0), (2,1), (4,0), (2,4) has cross products -4 and 16, summing
    // to 12. The first triangle points down against the sum and is turned away below, so the
    // second gives the plane.
    for (uint32_t k = 1; k + 1 < num_de_puntos; k++) {
        plano3d_t t;
        plano3d_por_tres_puntos(p0.x, p0.y, p0.z, puntos[k].x, puntos[k].y, puntos[k].z, puntos[k + 1].x,
                                puntos[k + 1].y, puntos[k + 1].z, &t);
        A += t.a;
        B += t.b;
        C += t.c;
    }
    for (uint32_t k = 1; k < num_de_puntos; k++) {
        minimo.minimo_con(puntos[k]);
        maximo.maximo_con(puntos[k]);
    }
    double tam2 = minimo.distancia2(maximo);
    double largo = std::sqrt(A * A + B * B + C * C);
    // Both sides are squared lengths, so the test does not depend on scale: a box diagonal of 10
    // sets the limit at 1e-10. The negated comparison also refuses a NaN from overflow.
    if (!(largo > 1e-12 * tam2) || largo == 0.0) return FALSO;   // no plane: a line or a point
    double ua = A / largo, ub = B / largo, uc = C / largo;
    for (uint32_t k = 1; k + 1 < num_de_puntos; k++) {
        plano3d_t t;
        plano3d_por_tres_puntos(p0.x, p0.y, p0.z, puntos[k].x, puntos[k].y, puntos[k].z, puntos[k + 1].x,
                                puntos[k + 1].y, puntos[k + 1].z, &t);
        double l = std::sqrt(t.a * t.a + t.b * t.b + t.c * t.c);
        if (!(l > 1e-12 * tam2)) continue;   // a collinear fan triangle has no direction
        if (acuerdan(t.a / l, ua) && acuerdan(t.b / l, ub) && acuerdan(t.c / l, uc)) {
            *pl = t;
            return CIERTO;
        }
    }
    pl->a = A;   // Newell's normal through the first point
    pl->b = B;
    pl->c = C;
    // This d makes p0 satisfy the plane equation.
    pl->d = -(A * p0.x + B * p0.y + C * p0.z);
    return CIERTO;
}

BOOL Poligono3D::proyecta(array_t *poli2D, const Vista3D &vista, plano3d_t *pl, int16_t tipo_vista) const
{
    ASERTO_PUNTERO(poli2D);
    if (poli2D == NULL) return FALSO;
    arr_Reducir(poli2D, 0);
    if (num_de_puntos == 0) return FALSO;
    Poligono3D girado(*this);
    for (uint32_t i = 0; i < num_de_puntos; i++) {
        double u, v;
        Punto3D &g = girado.puntos[i];
        vista.transforma(puntos[i].x, puntos[i].y, puntos[i].z, &u, &v, &g.x, &g.y, &g.z, tipo_vista);
        arr_AnyadirPunto2D(poli2D, u, v);
    }
    // poli2D is already filled when this answers FALSO for a missing plane.
    if (pl != NULL) return girado.plano(pl);
    return CIERTO;
}
