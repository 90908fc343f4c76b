// leyemp.cpp - earth-pressure laws (see leyemp.h).
//
// Mended fault: after an ignored assertion (z1 >= z2, neither face
// assigned) the laws were walked as if valid; they are empty instead, so
// no caller indexes past them.
#define MODULO_FUENTE "leyempuj (MUROS)"
#include "leyemp.h"

#include <climits>
#include <cmath>

#include "veassert.h"
#include "velkmsg.h"
#include "velknomb.h"
#include "velkspy.h"

// Turns the ground situations against a wall into laws of pressure over height. A single level is
// evaluated by leyemp_empuje_en_cota; leyemp_ley_situacion samples it at the ends of the range and
// wherever the law bends or jumps. Two such laws are then merged into base pressure plus increment
// for one face, and the laws of both faces into one for the wall, the right face counting
// negative. Each merge relies on its two laws starting at z1 and ending at z2. The remaining
// functions find which load cases the wall's situations act in.
#define CATALOGO_EMPUJES "/usr/VELK/BRALDEN/EMPUJES"

// A NULL array counts as empty, so the loops over a law simply do not run.
static uint32_t num(const array_t *a) { return a != NULL ? arr_GetNumElementos(a) : 0; }
static const punto_empuje_t *pto(const array_t *l, uint32_t i) { return (const punto_empuje_t *)arr_GetPuntero(l, i); }

static void anyade(array_t *ley, double z, double e, double inc)
{
    // All three fields are set here because the memory does not come cleared. The law owns the
    // point, and leyemp_libera_ley frees it with mem_free.
    punto_empuje_t *p = (punto_empuje_t *)mem_malloc(sizeof *p);
    p->z = z;
    p->empuje = e;
    p->incremento = inc;
    arr_AnyadirPuntero(ley, p);
}

void leyemp_libera_ley(array_t *ley)
{
    if (ley != NULL) arr_DestruirPunteros(ley, mem_free);
}

double leyemp_densidad_sin_sumergir(double aparente, double sumergida, double p)
{
    ASERTO(p > 0. && p <= 100.);
    ASERTO(sumergida < aparente);
    // Weighted mean by drainage percentage: with 2 apparent, 1 submerged and p = 50 the result is
    // 1.5. At p = 100 it is the apparent weight itself.
    return (p * aparente + (100. - p) * sumergida) / 100.;
}

// Takes heights of ground above the level, split into submerged and dry, and the height of water.
// Water enters with unit weight 1, so its height is added directly as pressure.
double leyemp_empuje_relleno(const situacion_t *s, double sumergido, double seco, double agua)
{
    ASERTO(s->conRelleno);
    ASERTO(sumergido >= 0. && seco >= 0. && agua >= 0.);
    ASERTO(sumergido + seco > 0.);
    ASERTO(agua <= 0. || s->conFreatico);
    double vertical = 0.;
    if (seco > 0.)
        vertical += seco * leyemp_densidad_sin_sumergir(s->densidadAparente, s->densidadSumergida,
                                                        s->porcentajeEvacuacionDrenaje);
    if (sumergido > 0.) vertical += sumergido * s->densidadSumergida;
    // The surcharge adds to the vertical load at full value whatever the depth, which is why the
    // law jumps at the top of the fill.
    if (s->conSobrecarga) vertical += s->sobrecarga;
    // At-rest coefficient 1 - sin(angle). For 30 degrees it is 0.5: 3 m of dry fill with weights 2
    // and 1 and p = 50 give 0.5 x 3 x 1.5 = 2.25, plus 1.5 from the undrained half of the height,
    // 3.75 in all.
    const double k0 = 1. - std::sin(s->anguloRozamientoInternoGrados * 3.141592653589793 / 180.);
    return agua + seco * (100. - s->porcentajeEvacuacionDrenaje) / 100. + k0 * vertical;
}

double leyemp_empuje_en_cota(const situacion_t *s, double z)
{
    ASERTO_PUNTERO(s);
    if (s == NULL) return 0.;
    const double R = s->cotaRoca, F = s->cotaRelleno, W = s->cotaFreatico, p = s->porcentajeEvacuacionDrenaje;
    // Rock is tested first because levels under it are also under the fill top. Inside the rock
    // the fill's weight no longer pushes; only water counts.
    if (s->conRoca && z < R) {
        const double agua = s->conFreatico && z < W ? W - z : 0.;
        if (!s->conRelleno) return agua;
        ASERTO(F > R);
        double seco;
        // Height of fill that is dry, measured down to the water table or, when the water lies
        // below the rock, down to the rock.
        if (s->conFreatico && W >= R) seco = W > F ? 0. : F - W;
        else seco = F - R;
        // With rock at 0, fill to 4, water at 1 and p = 75, level -1 gives 2 of water plus a
        // quarter of 3, which is 2.75.
        return agua + (100. - p) / 100. * seco;
    }
    if (s->conRelleno && z < F) {
        double sumergido = 0., agua = 0., seco = F - z;
        if (s->conFreatico && z <= W) {
            agua = W - z;
            // Water below the fill top splits the ground at W; otherwise all the fill above z is
            // submerged. With F = 4, W = 1 and z = -1 that is 2 submerged and 3 dry.
            if (F > W) {
                sumergido = W - z;
                seco = F - W;
            } else {
                sumergido = F - z;
                seco = 0.;
            }
        }
        return leyemp_empuje_relleno(s, sumergido, seco, agua);
    }
    // Reached at or above the fill top, or without fill, where only free water can push.
    return s->conFreatico && z < W ? W - z : 0.;
}

// Inserts level z (strictly inside (z1, z2), not yet present) in order.
static void inserta_cota(array_t *ley, const situacion_t *s, double z, double z1, double z2)
{
    // Levels outside the range, or equal to its ends, add nothing: the ends are already points of
    // the law.
    if (!(z > z1 && z < z2)) return;
    const uint32_t n = num(ley);
    uint32_t i = 0;
    for (; i < n; i++) {
        double x, y;
        arr_GetPunto2D(ley, i, &x, &y);
        // An exact repeat is dropped, so levels stay strictly increasing and the interpolations
        // never divide by zero.
        if (x == z) return;
        if (x > z) break;
    }
    arr_InsertarPunto2D(ley, i, z, leyemp_empuje_en_cota(s, z));
}

// Gives a new law that the caller destroys, empty when the arguments are invalid. Between
// neighbouring points the pressure is taken as linear, so each level where the slope changes must
// be a point.
array_t *leyemp_ley_situacion(const situacion_t *s, double z1, double z2)
{
    array_t *ley = arr_Crear(0, elem_PUNTO2D, 0);
    ASERTO_PUNTERO(s);
    ASERTO(z1 < z2);
    if (s == NULL || !(z1 < z2)) return ley;
    // Both ends go in first, whatever the situation holds; inserta_cota depends on them, and so do
    // the merges of two laws.
    arr_AnyadirPunto2D(ley, z1, leyemp_empuje_en_cota(s, z1));
    arr_AnyadirPunto2D(ley, z2, leyemp_empuje_en_cota(s, z2));
    if (s->conRoca) {
        // Pressure may change abruptly at the rock, so a point on each side keeps the jump steep
        // instead of spreading it to the next point.
        inserta_cota(ley, s, s->cotaRoca - LEYEMP_SALTO, z1, z2);
        inserta_cota(ley, s, s->cotaRoca + LEYEMP_SALTO, z1, z2);
    }
    if (s->conRelleno) {
        // Only a surcharge makes the fill top a jump. Without it the pressure starts from zero
        // there, and one point marks the bend.
        if (s->conSobrecarga) {
            inserta_cota(ley, s, s->cotaRelleno - LEYEMP_SALTO, z1, z2);
            inserta_cota(ley, s, s->cotaRelleno + LEYEMP_SALTO, z1, z2);
        } else {
            inserta_cota(ley, s, s->cotaRelleno, z1, z2);
        }
    }
    if (s->conFreatico) inserta_cota(ley, s, s->cotaFreatico, z1, z2);
    return ley;
}

// Value of a two-double law at z strictly between points k-1 and k.
static double interpola2d(const array_t *ley, uint32_t k, double z)
{
    ASERTO(k > 0);
    if (k == 0) {
        double x, y;
        arr_GetPunto2D(ley, 0, &x, &y);
        return y;
    }
    double xa, ya, xb, yb;
    arr_GetPunto2D(ley, k - 1, &xa, &ya);
    arr_GetPunto2D(ley, k, &xb, &yb);
    ASERTO(xb > xa);
    ASERTO(z > xa && z < xb);
    return xb > xa ? ya + (yb - ya) * (z - xa) / (xb - xa) : ya;
}

// Zero is accepted. With a result pointer the first negative increment gives a warning with its
// level and later ones stay silent, as *correcta is already 0; without a pointer it is an
// assertion.
static void revisa_incremento(const punto_empuje_t *p, int *correcta)
{
    if (p->incremento >= 0.) return;
    if (correcta == NULL) {
        ASERTO_TEXTO(false, "empujeTotal->incremento >= 0.");
        return;
    }
    if (*correcta == 1) {
        const char *f = msg_texto(CATALOGO_EMPUJES, 0);
        aviso_interno(f != NULL ? f : "%.2f", FALSO, p->z);
    }
    *correcta = 0;
}

// Each point holds the pressure of situation 1 and what situation 2 adds to it; with one situation
// the increment is 0. The caller frees the result with leyemp_libera_ley.
array_t *leyemp_ley_empuje(const empuje_terreno_t *e, double z1, double z2, int *correcta, BOOL cambiaSigno)
{
    array_t *ley = arr_CrearPunteros();
    if (correcta != NULL) *correcta = 1;
    ASERTO_PUNTERO(e);
    ASERTO(z1 < z2);
    if (e == NULL || e->situacion1 == NULL || !(z1 < z2)) return ley;
    array_t *l1 = leyemp_ley_situacion(e->situacion1, z1, z2);
    const uint32_t n1 = num(l1);
    if (!e->dosSituaciones || e->situacion2 == NULL) {
        for (uint32_t i = 0; i < n1; i++) {
            double z, v;
            arr_GetPunto2D(l1, i, &z, &v);
            anyade(ley, z, v, 0.);
        }
    } else {
        array_t *l2 = leyemp_ley_situacion(e->situacion2, z1, z2);
        const uint32_t n2 = num(l2);
        ASERTO_TEXTO(n1 > 0, "numElems1 > 0");
        ASERTO_TEXTO(n2 > 0, "numElems2 > 0");
        uint32_t i1 = 0, i2 = 0;
        // Walks both laws upwards and emits every level of either once. Both begin at z1, so the
        // first step advances both indices and interpola2d always has a point below.
        while (i1 < n1 && i2 < n2) {
            double za, va, zb, vb;
            arr_GetPunto2D(l1, i1, &za, &va);
            arr_GetPunto2D(l2, i2, &zb, &vb);
            if (za == zb) {
                anyade(ley, za, va, vb - va);
                i1++;
                i2++;
            } else if (za > zb) {
                // The first law has no point at zb, so its value is interpolated. If it runs from
                // 4 at level 0 to 0 at level 4 and the second law is 3 at level 2, the point gets
                // 2 with increment 1.
                const double v1 = interpola2d(l1, i1, zb);
                anyade(ley, zb, v1, vb - v1);
                i2++;
            } else {
                anyade(ley, za, va, interpola2d(l2, i2, za) - va);
                i1++;
            }
            revisa_incremento(pto(ley, num(ley) - 1), correcta);
        }
        ASERTO_TEXTO(i2 == n2 && i1 == n1, "i2 == numElems2");
        arr_Destruir(l2);
    }
    arr_Destruir(l1);
    // The sign changes only after the increments were checked; done earlier, every valid increment
    // of a right face would look negative.
    if (cambiaSigno)
        for (uint32_t i = 0; i < num(ley); i++) {
            punto_empuje_t *p = (punto_empuje_t *)arr_GetPuntero(ley, i);
            p->empuje = -p->empuje;
            p->incremento = -p->incremento;
        }
    return ley;
}

// Builds the whole law just for its verdict and frees it at once. A negative increment also shows
// the warning to the user.
int leyemp_comprueba_incremento(const empuje_terreno_t *e, double z1, double z2)
{
    int correcta = 1;
    leyemp_libera_ley(leyemp_ley_empuje(e, z1, z2, &correcta, FALSO));
    return correcta;
}

// Empuje and increment of a law at z strictly between points k-1 and k.
static void interpola(const array_t *ley, uint32_t k, double z, double *e, double *inc)
{
    ASERTO(k > 0);
    const punto_empuje_t *b = pto(ley, k);
    if (k == 0) {
        *e = b->empuje;
        *inc = b->incremento;
        return;
    }
    const punto_empuje_t *a = pto(ley, k - 1);
    ASERTO(b->z > a->z);
    ASERTO(z > a->z && z < b->z);
    const double t = b->z > a->z ? (z - a->z) / (b->z - a->z) : 0.;
    *e = a->empuje + (b->empuje - a->empuje) * t;
    *inc = a->incremento + (b->incremento - a->incremento) * t;
}

// Sums the two faces with opposite signs: 3 from the left and 2 from the right at one level leave
// 1, and equal ground on both sides cancels. With a single face its law is returned directly.
array_t *leyemp_ley_muro(const empujes_muro *m, const array_t *lista, double z1, double z2)
{
    ASERTO_PUNTERO(m);
    const empuje_terreno_t *izq = m != NULL ? empmu_empuje_izquierdo(m, lista) : NULL;
    const empuje_terreno_t *der = m != NULL ? empmu_empuje_derecho(m, lista) : NULL;
    ASERTO_TEXTO(izq != NULL || der != NULL, "empuje_izq || empuje_der");
    if (izq == NULL && der == NULL) return arr_CrearPunteros();
    if (der == NULL) return leyemp_ley_empuje(izq, z1, z2, NULL, FALSO);
    if (izq == NULL) return leyemp_ley_empuje(der, z1, z2, NULL, CIERTO);
    array_t *a = leyemp_ley_empuje(izq, z1, z2, NULL, FALSO);
    array_t *b = leyemp_ley_empuje(der, z1, z2, NULL, CIERTO);
    array_t *ley = arr_CrearPunteros();
    const uint32_t na = num(a), nb = num(b);
    uint32_t ia = 0, ib = 0;
    while (ia < na && ib < nb) {
        const punto_empuje_t *pa = pto(a, ia), *pb = pto(b, ib);
        double e, inc;
        if (pa->z == pb->z) {
            anyade(ley, pa->z, pa->empuje + pb->empuje, pa->incremento + pb->incremento);
            ia++;
            ib++;
        } else if (pa->z < pb->z) {
            // The face without a point at this level is interpolated in pressure and increment
            // alike, so no bend of either law is lost.
            interpola(b, ib, pa->z, &e, &inc);
            anyade(ley, pa->z, pa->empuje + e, pa->incremento + inc);
            ia++;
        } else {
            interpola(a, ia, pb->z, &e, &inc);
            anyade(ley, pb->z, pb->empuje + e, pb->incremento + inc);
            ib++;
        }
    }
    leyemp_libera_ley(a);
    leyemp_libera_ley(b);
    return ley;
}

// Gives the faces separately and both with their own positive sense; unlike leyemp_ley_muro, the
// right one is not negated. All four outputs are zeroed first, so an unassigned face or a missing
// second situation reads as 0.
void leyemp_empujes_muro_en_cota(const empujes_muro *m, const array_t *lista, double z, double *eIzq, double *iIzq,
                                 double *eDer, double *iDer)
{
    *eIzq = *iIzq = *eDer = *iDer = 0.;
    ASERTO_PUNTERO(m);
    if (m == NULL) return;
    const empuje_terreno_t *izq = empmu_empuje_izquierdo(m, lista), *der = empmu_empuje_derecho(m, lista);
    ASERTO_TEXTO(izq != NULL || der != NULL, "empuje_izq || empuje_der");
    const struct {
        const empuje_terreno_t *e;
        double *empuje, *incremento;
    } lados[2] = {{izq, eIzq, iIzq}, {der, eDer, iDer}};
    for (const auto &l : lados) {
        if (l.e == NULL || l.e->situacion1 == NULL) continue;
        *l.empuje = leyemp_empuje_en_cota(l.e->situacion1, z);
        if (l.e->dosSituaciones && l.e->situacion2 != NULL)
            *l.incremento = leyemp_empuje_en_cota(l.e->situacion2, z) - *l.empuje;
    }
}

// Slots 0 and 1 hold situations 1 and 2 of the left face, 2 and 3 those of the right. USHRT_MAX
// marks a situation that does not exist.
static void indices(const empujes_muro *m, const array_t *lista, uint16_t ind[4])
{
    for (int k = 0; k < 4; k++) ind[k] = USHRT_MAX;
    const empuje_terreno_t *lados[2] = {empmu_empuje_izquierdo(m, lista), empmu_empuje_derecho(m, lista)};
    for (int k = 0; k < 2; k++) {
        const empuje_terreno_t *e = lados[k];
        if (e == NULL) continue;
        if (e->situacion1 != NULL) ind[2 * k] = e->situacion1->indCCE;
        if (e->dosSituaciones && e->situacion2 != NULL) ind[2 * k + 1] = e->situacion2->indCCE;
    }
}

BOOL leyemp_comprueba_indices_CCE_empuje_muro(const empujes_muro *m, const array_t *lista)
{
    ASERTO_PUNTERO(m);
    if (m == NULL) return FALSO;
    uint16_t ind[4];
    indices(m, lista, ind);
    // The same situation on both faces must act in the same load case, since the wall's law adds
    // them into one. Left cases 3 and 5 agree with a right face that has only 3, but not with one
    // whose first is 4.
    for (int s = 0; s < 2; s++)
        if (ind[s] != USHRT_MAX && ind[2 + s] != USHRT_MAX && ind[s] != ind[2 + s]) return FALSO;
    return CIERTO;
}

void leyemp_CCE_muro(const empujes_muro *m, const array_t *lista, uint16_t *indCCE1, uint16_t *indCCE2)
{
    *indCCE1 = *indCCE2 = USHRT_MAX;
    ASERTO_PUNTERO(m);
    if (m == NULL) return;
    // Past this check it does not matter which face a case is taken from; the left is preferred
    // and the right fills the gap. USHRT_MAX remains when neither face has that situation.
    ASERTO(leyemp_comprueba_indices_CCE_empuje_muro(m, lista));
    uint16_t ind[4];
    indices(m, lista, ind);
    *indCCE1 = ind[0] != USHRT_MAX ? ind[0] : ind[2];
    *indCCE2 = ind[1] != USHRT_MAX ? ind[1] : ind[3];
}

// The scale is a constant 0.25 and the law passed in has no influence on it.
double leyemp_escala_dibujo(const array_t *) { return 0.25; }
