// discret.cpp - the thin-walled model of a cold-formed section (discret.h).
#define MODULO_FUENTE "discret (NORMAMET)"

#include "discret.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "veassert.h"

namespace {

// The three moments of a straight piece (ends relative to the centroid,
// length L, thickness te) without its own bending about its mid-line.
void momentos_tramo(double y1, double z1, double y2, double z2, double L, double te, double *Iy, double *Iz,
                    double *Iyz)
{
    // The integral of z squared along the piece, in closed form. Its divisor z2 - z1 vanishes for
    // a piece parallel to y, hence the separate branch. Ends at z = -3 and 3, L = 6 and te = 0.2
    // give 1.2 * 54 / 18 = 3.6, the te * h^3 / 12 of an upright plate.
    if (std::fabs(z1 - z2) >= 1e-8) *Iy = std::fabs(L * te * (z2 * z2 * z2 - z1 * z1 * z1) / (3.0 * (z2 - z1)));
    else *Iy = L * te * z1 * z1;
    if (std::fabs(y1 - y2) >= 1e-8) *Iz = std::fabs(L * te * (y2 * y2 * y2 - y1 * y1 * y1) / (3.0 * (y2 - y1)));
    else *Iz = L * te * y1 * y1;
    *Iyz = ((y1 + y2) / 2.0 * (z1 + z2) / 2.0 + (z2 - z1) * 0.08333333 * (y2 - y1)) * L * te;
}

// The ineffective middle piece of an element: its ends and its length
// (false when the whole element is effective).
bool tramo_ineficaz(const discret_elemento_t &e, double *ya, double *za, double *yb, double *zb, double *L)
{
    // Half the lost length lies on each side of the middle, so the effective strips stay at the
    // two ends. Of 10 gross with 6 effective, the piece from 3 to 7 drops out.
    const double medio = (e.longitud - e.longitud_efectiva) / 2.0;
    // Written as negated comparisons so that a NaN length also returns here. The outputs are then
    // untouched, and callers may read them only after true.
    if (!(medio > 0.0) || !(e.longitud > 0.0)) return false;
    const double sa = e.longitud / 2.0 - medio, sb = e.longitud / 2.0 + medio;
    const double uy = (e.y2 - e.y1) / e.longitud, uz = (e.z2 - e.z1) / e.longitud;
    *ya = e.y1 + sa * uy;
    *za = e.z1 + sa * uz;
    *yb = e.y1 + sb * uy;
    *zb = e.z1 + sb * uz;
    *L = e.longitud - e.longitud_efectiva;
    return true;
}

bool indice_valido(int i, int maximo) { return i >= 0 && i < maximo; }

}   // namespace

// Mind the argument order: both y values come first, then both z values, unlike the y1, z1, y2, z2
// order of the struct.
void discret_define_elemento(discret_elemento_t *elem, int i, double y1, double y2, double z1, double z2,
                             uint16_t tipo, int16_t asoc, double factor_torsion, double espesor)
{
    ASERTO((elem) != NULL);
    ASERTO_TEXTO(i < MAXRECTAN && i >= 0, "i < MAXRECTAN");
    if (elem == NULL || !indice_valido(i, MAXRECTAN)) return;
    discret_elemento_t &e = elem[i];
    e.y1 = y1;
    e.z1 = z1;
    e.y2 = y2;
    e.z2 = z2;
    // The effective size starts equal to the gross one, so a new element counts whole in the area
    // and inertia sums until something shortens longitud_efectiva.
    e.longitud = e.longitud_efectiva = std::sqrt((y2 - y1) * (y2 - y1) + (z2 - z1) * (z2 - z1));
    e.espesor = e.espesor_efectivo = espesor;
    e.factor_torsion = factor_torsion;
    // With zero shear factors discret_tension_tangencial returns only its torsion term, so they
    // have to be filled in before shear forces count.
    e.factor_cortante_y = e.factor_cortante_z = 0.0;
    e.tipo = tipo;
    e.asoc = asoc;
}

namespace {

// Shared body of the two mirror functions. Lengths, thicknesses and factors are copied as they
// are, since a reflection changes none of them; only the coordinates across the axis and asoc are
// rewritten.
void simetrico(discret_elemento_t *elem, double c, int desde, int cuantos, int hasta, int desplazamiento, bool en_y)
{
    ASERTO((elem) != NULL);
    const bool dentro = desde >= 0 && hasta >= 0 && cuantos >= 0 && desde + cuantos <= MAXRECTAN &&
                        hasta + cuantos <= MAXRECTAN;
    ASERTO_TEXTO(dentro, "hasta + cuantos <= MAXRECTAN");
    // Adjacent runs are allowed: three elements from 0 copied to 3 give 3 < 3, no overlap. Runs
    // that do overlap are refused whole, with nothing written.
    const bool solapa = desde < hasta + cuantos && hasta < desde + cuantos;
    ASERTO_TEXTO(!solapa, "los tramos no se solapan");
    if (elem == NULL || !dentro || solapa) return;
    for (int k = 0; k < cuantos; k++) {
        const discret_elemento_t &o = elem[desde + k];
        discret_elemento_t &d = elem[hasta + k];
        d = o;
        if (en_y) {
            // Each end is reflected on its own and keeps its number, so end 1 of the copy mirrors
            // end 1 of the source. With c = 5, y = 2 becomes 8.
            d.y1 = 2.0 * c - o.y1;
            d.y2 = 2.0 * c - o.y2;
        } else {
            d.z1 = 2.0 * c - o.z1;
            d.z2 = 2.0 * c - o.z2;
        }
        // asoc means different things by kind. A group tag moves by desplazamiento, so -1 with 1
        // becomes -2 and the mirrored web forms its own group. A lip holds an element index, which
        // moves with the run: a lip on element 1, copied from 0 to 5, points to 6. That needs the
        // stiffened element to be in the copied run too.
        if (o.tipo == DISCRET_SUBELEMENTO || o.tipo == DISCRET_RIGIDIZADOR_INTERMEDIO)
            d.asoc = static_cast<int16_t>(o.asoc - desplazamiento);
        else if (o.tipo == DISCRET_RIGIDIZADOR_BORDE) d.asoc = static_cast<int16_t>(o.asoc + hasta - desde);
        else d.asoc = 0;
    }
}

void puntos_simetricos(discret_punto_t *puntos, double c, int desde, int cuantos, int hasta, bool en_y)
{
    ASERTO((puntos) != NULL);
    const bool dentro = desde >= 0 && hasta >= 0 && cuantos >= 0 && desde + cuantos <= MAXPUNTOS &&
                        hasta + cuantos <= MAXPUNTOS;
    ASERTO_TEXTO(dentro, "hasta + cuantos <= MAXPUNTOS");
    if (puntos == NULL || !dentro) return;
    for (int k = 0; k < cuantos; k++) {
        // The whole point is copied first so that its lumped area goes along; the next lines then
        // replace the one reflected coordinate.
        puntos[hasta + k] = puntos[desde + k];
        if (en_y) puntos[hasta + k].y = 2.0 * c - puntos[desde + k].y;
        else puntos[hasta + k].z = 2.0 * c - puntos[desde + k].z;
    }
}

}   // namespace

void discret_simetrico_y(discret_elemento_t *elem, double c, int desde, int cuantos, int hasta, int desplazamiento)
{
    simetrico(elem, c, desde, cuantos, hasta, desplazamiento, true);
}

void discret_simetrico_z(discret_elemento_t *elem, double c, int desde, int cuantos, int hasta, int desplazamiento)
{
    simetrico(elem, c, desde, cuantos, hasta, desplazamiento, false);
}

void discret_puntos_simetricos_y(discret_punto_t *puntos, double c, int desde, int cuantos, int hasta)
{
    puntos_simetricos(puntos, c, desde, cuantos, hasta, true);
}

void discret_puntos_simetricos_z(discret_punto_t *puntos, double c, int desde, int cuantos, int hasta)
{
    puntos_simetricos(puntos, c, desde, cuantos, hasta, false);
}

void discret_puntos_acuerdo(discret_punto_t *puntos, double t, double yP, double zP, double yC, double zC, int i,
                            double angulo)
{
    ASERTO((puntos) != NULL);
    ASERTO_TEXTO(i >= 0 && i + 3 <= MAXPUNTOS, "i + 3 <= MAXPUNTOS");
    if (puntos == NULL || i < 0 || i + 3 > MAXPUNTOS) return;
    // P must lie straight above, below or beside C, because the radius is read from a single
    // coordinate difference. rm is then the inner radius: R = 0.4 with t = 0.2 gives 0.3, and a
    // quarter turn gives each point an area of about 0.039.
    double R = std::fabs(zP - zC);
    if (R == 0.0) R = std::fabs(yP - yC);
    const double rm = R - t / 2.0;
    // the arc's area with the bend's correction for the shift of the
    // neutral fibre, a third at each point
    const double area = rm > 0.0 ? angulo * t * (rm + t * (0.5 - 0.2 * t / rm)) / 3.0 : 0.0;
    ASERTO(rm > 0.0);
    // 100 marks "no direction found". It survives only when P coincides with C, and the function
    // then returns without writing any point.
    double theta = 100.0;
    if (yP > yC) theta = 0.0;
    if (yP < yC) theta = 3.141592654;
    if (zP > zC) theta = 1.570796327;
    if (zP < zC) theta = -1.570796327;
    ASERTO(std::fabs(theta) < 10.);
    if (!(std::fabs(theta) < 10.)) return;
    // Each point sits at the middle of its third of the arc, hence a first step of a sixth. A
    // quarter turn starting at angle 0 puts them at 15, 45 and 75 degrees. A positive angulo turns
    // from y towards z.
    theta += angulo / 6.0;
    for (int k = 0; k < 3; k++) {
        puntos[i + k].y = yC + R * std::cos(theta);
        puntos[i + k].z = zC + R * std::sin(theta);
        puntos[i + k].area = area;
        theta += angulo / 3.0;
    }
}

void discret_area_cdg(const discret_elemento_t *elem, const discret_punto_t *puntos, int num_rectangulos,
                      int num_puntos, double *area, double *y_cdg, double *z_cdg)
{
    ASERTO(area != NULL && y_cdg != NULL && z_cdg != NULL);
    ASERTO(num_rectangulos >= 0 && num_rectangulos <= MAXRECTAN && num_puntos >= 0 && num_puntos <= MAXPUNTOS);
    if (area == NULL || y_cdg == NULL || z_cdg == NULL) return;
    // The assertion may return, so the counts are also clamped to keep the loops inside the
    // arrays.
    num_rectangulos = std::clamp(num_rectangulos, 0, MAXRECTAN);
    num_puntos = std::clamp(num_puntos, 0, MAXPUNTOS);
    double a = 0.0, sy = 0.0, sz = 0.0;
    for (int i = 0; i < num_rectangulos; i++) {
        const discret_elemento_t &e = elem[i];
        a += e.longitud_efectiva * e.espesor_efectivo;
        // The first moment is taken over the gross length and the ineffective piece subtracted
        // below, while the area above uses the effective length directly. Both describe the same
        // two end strips as long as longitud_efectiva does not exceed longitud.
        sy += discret_cdg_y(&e) * e.longitud * e.espesor_efectivo;
        sz += discret_cdg_z(&e) * e.longitud * e.espesor_efectivo;
        double ya, za, yb, zb, L;
        if (tramo_ineficaz(e, &ya, &za, &yb, &zb, &L)) {
            sy -= (ya + yb) / 2.0 * L * e.espesor_efectivo;
            sz -= (za + zb) / 2.0 * L * e.espesor_efectivo;
        }
    }
    for (int i = 0; i < num_puntos; i++) {
        a += puntos[i].area;
        sy += puntos[i].area * puntos[i].y;
        sz += puntos[i].area * puntos[i].z;
    }
    *area = a;
    ASERTO(a > 0.0);
    *y_cdg = a > 0.0 ? sy / a : 0.0;
    *z_cdg = a > 0.0 ? sz / a : 0.0;
}

// The centroid passed in should come from discret_area_cdg on the same effective lengths; the
// moments refer to whatever point is given, and no transfer to the true centroid is made here.
void discret_inercias(const discret_elemento_t *elem, const discret_punto_t *puntos, int num_rectangulos,
                      int num_puntos, double y_cdg, double z_cdg, double *Iy, double *Iz, double *Iyz)
{
    ASERTO(Iy != NULL && Iz != NULL && Iyz != NULL);
    ASERTO(num_rectangulos >= 0 && num_rectangulos <= MAXRECTAN && num_puntos >= 0 && num_puntos <= MAXPUNTOS);
    if (Iy == NULL || Iz == NULL || Iyz == NULL) return;
    num_rectangulos = std::clamp(num_rectangulos, 0, MAXRECTAN);
    num_puntos = std::clamp(num_puntos, 0, MAXPUNTOS);
    double iy = 0.0, iz = 0.0, iyz = 0.0;
    for (int i = 0; i < num_rectangulos; i++) {
        const discret_elemento_t &e = elem[i];
        double a, b, c;
        momentos_tramo(e.y1 - y_cdg, e.z1 - z_cdg, e.y2 - y_cdg, e.z2 - z_cdg, e.longitud, e.espesor_efectivo, &a,
                       &b, &c);
        iy += a;
        iz += b;
        iyz += c;
        double ya, za, yb, zb, L;
        // Removing the middle piece takes away its moments about the section's axes, so the strips
        // left at the ends keep their full lever arms.
        if (tramo_ineficaz(e, &ya, &za, &yb, &zb, &L)) {
            momentos_tramo(ya - y_cdg, za - z_cdg, yb - y_cdg, zb - z_cdg, L, e.espesor_efectivo, &a, &b, &c);
            iy -= a;
            iz -= b;
            iyz -= c;
        }
    }
    for (int i = 0; i < num_puntos; i++) {
        // A bend point counts as a concentrated area: only its distance to the axes enters, with
        // no inertia of its own.
        const double y = puntos[i].y - y_cdg, z = puntos[i].z - z_cdg;
        iy += puntos[i].area * z * z;
        iz += puntos[i].area * y * y;
        iyz += puntos[i].area * y * z;
    }
    // With iy = 400 and iz = 100 the threshold is 0.4, so an iyz of 0.3 becomes exactly 0 and one
    // of 0.5 stays.
    if (std::fabs(iyz) < std::max(iy, iz) / 1000.0) iyz = 0.0;
    *Iy = iy;
    *Iz = iz;
    *Iyz = iyz;
}

double discret_cdg_y(const discret_elemento_t *e)
{
    ASERTO((e) != NULL);
    return e != NULL ? (e->y1 + e->y2) / 2.0 : 0.0;
}

double discret_cdg_z(const discret_elemento_t *e)
{
    ASERTO((e) != NULL);
    return e != NULL ? (e->z1 + e->z2) / 2.0 : 0.0;
}

double discret_area_efectiva(const discret_elemento_t *e)
{
    ASERTO((e) != NULL);
    return e != NULL ? e->longitud_efectiva * e->espesor_efectivo : 0.0;
}

double discret_semiespesor_y(const discret_elemento_t *e, double d)
{
    ASERTO((e) != NULL);
    if (e == NULL) return 0.0;
    // Upright and level elements are settled first, which also keeps the slope below from dividing
    // by zero. For an inclined one the sign follows the slope, whichever end comes first: d / 2
    // when rising at 30 degrees, -d / 2 when falling.
    if (std::fabs(e->y1 - e->y2) < 1e-8) return d;
    if (std::fabs(e->z1 - e->z2) < 1e-8) return 0.0;
    return d * std::sin(std::atan((e->z2 - e->z1) / (e->y2 - e->y1)));
}

double discret_semiespesor_z(const discret_elemento_t *e, double d)
{
    ASERTO((e) != NULL);
    if (e == NULL) return 0.0;
    if (std::fabs(e->y1 - e->y2) < 1e-8) return 0.0;
    if (std::fabs(e->z1 - e->z2) < 1e-8) return d;
    // The cosine of an arctangent is never negative, so the result keeps the sign of d, unlike the
    // y component.
    return d * std::cos(std::atan((e->z2 - e->z1) / (e->y2 - e->y1)));
}

double discret_tension_tangencial(const discret_elemento_t *e, double Vy, double Vz, double T)
{
    ASERTO((e) != NULL);
    if (e == NULL) return 0.0;
    const double ty = Vy * e->factor_cortante_y, tz = Vz * e->factor_cortante_z;
    // The two shear stresses combine as perpendicular components, so the signs of Vy and Vz drop
    // out. The torsion term is added with the sign of T.
    return std::sqrt(ty * ty + tz * tz) + T * e->factor_torsion;
}

bool discret_elemento_con_borde_libre(uint16_t tipo)
{
    switch (tipo) {
    case DISCRET_RIGIDIZADOR_BORDE:
    case DISCRET_NO_RIGIDIZADO: return true;
    case DISCRET_RIGIDIZADO:
    // The lip holds the outer edge of this kind, so the free edge belongs to the lip and not to
    // the element it stiffens.
    case DISCRET_RIGIDIZADO_BORDE:
    case DISCRET_SUBELEMENTO:
    case DISCRET_RIGIDIZADOR_INTERMEDIO: return false;
    default: ERROR_INTERNO(); return false;
    }
}

int discret_error_esbeltez(double b_t, uint16_t tipo)
{
    double limite;
    int codigo;
    switch (tipo) {
    case DISCRET_RIGIDIZADO: limite = 150.0, codigo = 4; break;
    case DISCRET_RIGIDIZADO_BORDE: limite = 60.0, codigo = 3; break;
    case DISCRET_SUBELEMENTO: limite = 150.0, codigo = 3; break;
    case DISCRET_RIGIDIZADOR_BORDE: limite = 60.0, codigo = 5; break;
    case DISCRET_RIGIDIZADOR_INTERMEDIO: limite = 60.0, codigo = 3; break;
    case DISCRET_NO_RIGIDIZADO: limite = 60.0, codigo = 5; break;
    default: ERROR_INTERNO(); return 0;
    }
    // The limit itself still passes: a lip at 60 gives 0, one at 60.1 gives 5.
    return b_t > limite ? codigo : 0;
}

double discret_proyeccion_normal(const discret_elemento_t *a, const discret_elemento_t *b)
{
    ASERTO(a != NULL && b != NULL && a->longitud > 0.0);
    if (a == NULL || b == NULL || !(a->longitud > 0.0)) return 0.0;
    const double La = a->longitud;
    // The cross product of a's unit direction with b. For a level a and b running from (10, 0) to
    // (13, 4) it gives 4; a b parallel to a gives 0.
    return std::fabs((a->y2 - a->y1) / La * (b->z2 - b->z1) - (a->z2 - a->z1) / La * (b->y2 - b->y1));
}

// Call it after any mirroring, since simetrico treats the asoc of kind 5 as a group tag, and once
// per side: the tag is overwritten with an index, so a second call finds no sub-element with a
// matching tag.
void discret_asocia_rigidizador_intermedio(discret_elemento_t *elem, int num_rectangulos, int i)
{
    ASERTO((elem) != NULL);
    ASERTO(i >= 0 && i < num_rectangulos && num_rectangulos <= MAXRECTAN);
    if (elem == NULL || i < 0 || i >= num_rectangulos || num_rectangulos > MAXRECTAN) return;
    int indic = -1;
    double mayor = 0.0;
    for (int k = 0; k < num_rectangulos; k++) {
        const discret_elemento_t &e = elem[k];
        if (e.tipo != DISCRET_SUBELEMENTO || e.asoc != elem[i].asoc || !(e.espesor > 0.0)) continue;
        const double b_t = e.longitud / e.espesor;
        // Widest means the largest gross length over thickness; on a tie the first one found
        // stays.
        if (indic < 0 || b_t > mayor) indic = k, mayor = b_t;
    }
    ASERTO(indic >= 0);
    // With no sub-element in the group the tag is left as it was.
    if (indic >= 0) elem[i].asoc = static_cast<int16_t>(indic);
}
