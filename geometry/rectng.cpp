// rectng.cpp - the axis-parallel rectangle of the suite.
#define MODULO_FUENTE "rectng (BASICOS)"

#include "rectng.h"

#include <cfloat>
#include <cmath>
#include <cstddef>

#include "defmath.h"
#include "veassert.h"
#include "velkmath.h"
#include "velkspy.h"

// Gaps between neighbours below this count as touching.
#define REC_HUELGO_VECINOS 1e-7

// Picks the long direction for the functions that lengthen or join rectangles. A square is not
// vertical, so they treat it as horizontal.
static BOOL s_es_vertical(const struct limites_t *rec)
{
    return rec_RectanguloVertical(rec) ? CIERTO : FALSO;
}

// ---------------------------------------------------------------------------
// Construction, access and release
// ---------------------------------------------------------------------------

struct limites_t *rec_Crea(double ox, double oy, double ex, double ey)
{
    const double ancho = ex - ox, alto = ey - oy;
    // Both sides are expected to exceed 1e-9. This is stricter than rec_Asigna, which also accepts
    // a rectangle of no width or no height.
    ASERTO_TEXTO(ES_MAYOR_CERO_PREC(ancho, 1e-9) && ES_MAYOR_CERO_PREC(alto, 1e-9),
                 "ES_MAYOR_CERO_PREC(ancho, 1e-9) && ES_MAYOR_CERO_PREC(alto, 1e-9)");
    struct limites_t *rec = lim_crea();
    if (rec != NULL)
        rec_Asigna(rec, ox, oy, ex, ey);
    // The caller owns the new record and frees it with rec_Libera; NULL comes back when lim_crea
    // gives none.
    return rec;
}

struct limites_t *rec_CreaVertical(double ox, double oy, double ex, double ey)
{
    // The comparison is strict, so a square meets neither this condition nor the one of
    // rec_CreaHorizontal.
    ASERTO(ex - ox < ey - oy);
    return rec_Crea(ox, oy, ex, ey);
}

struct limites_t *rec_CreaHorizontal(double ox, double oy, double ex, double ey)
{
    ASERTO(ex - ox > ey - oy);
    return rec_Crea(ox, oy, ex, ey);
}

struct limites_t *rec_Copia(const struct limites_t *rec)
{
    ASERTO_PUNTERO(rec);
    // The structure is copied whole, calculados included, so the copy of an empty rectangle is
    // also empty. For a NULL rec the caller still gets the new record, just as lim_crea left it.
    struct limites_t *copia = lim_crea();
    if (rec != NULL && copia != NULL)
        *copia = *rec;
    return copia;
}

void rec_Libera(struct limites_t *rec)
{
    ASERTO_PUNTERO(rec);
    if (rec != NULL)
        mem_free(rec);
}

// Untyped form of rec_Libera. The cast checks nothing, so the pointer must really be that of a
// struct limites_t.
void rec_LiberaDato(void *rec)
{
    rec_Libera((struct limites_t *)rec);
}

// Untyped form of rec_Copia; the result is a separate record that the caller has to free.
void *rec_CopiaDato(void *rec)
{
    return rec_Copia((const struct limites_t *)rec);
}

void rec_Asigna(struct limites_t *rec, double ox, double oy, double ex, double ey)
{
    ASERTO_PUNTERO(rec);
    if (rec == NULL)
        return;
    // Equal limits are accepted: a rectangle may shrink to a line or a point, and rec_ClipSegmento
    // has branches for both cases.
    ASERTO(ex >= ox && ey >= oy);
    rec->xmin = ox;
    rec->ymin = oy;
    rec->xmax = ex;
    rec->ymax = ey;
    // Without this flag the other functions would go on treating the rectangle as empty, whatever
    // its four limits say.
    rec->calculados = CIERTO;
}

void rec_Vacia(struct limites_t *rec)
{
    ASERTO_PUNTERO(rec);
    if (rec == NULL)
        return;
    // The limits are left crossed, minimum above maximum, as markers of an empty rectangle. The
    // tests go by calculados and not by these values, so both must be set together.
    rec->xmin = DBL_MAX;
    rec->ymin = DBL_MAX;
    rec->xmax = -DBL_MAX;
    rec->ymax = -DBL_MAX;
    rec->calculados = FALSO;
}

int16_t rec_Inicializado(const struct limites_t *rec)
{
    ASERTO_PUNTERO(rec);
    return rec != NULL ? rec->calculados : (int16_t)FALSO;
}

void rec_GetLimites(const struct limites_t *rec, double *ox, double *oy, double *ex, double *ey)
{
    ASERTO_PUNTERO(rec);
    if (rec == NULL)
        return;
    ASERTO(rec->calculados);
    // Each output may be NULL when the caller does not need it. With a NULL rec none of them is
    // written.
    if (ox != NULL) *ox = rec->xmin;
    if (oy != NULL) *oy = rec->ymin;
    if (ex != NULL) *ex = rec->xmax;
    if (ey != NULL) *ey = rec->ymax;
}

void rec_GetCentro(const struct limites_t *rec, double *cx, double *cy)
{
    ASERTO_PUNTERO(rec);
    if (rec == NULL)
        return;
    ASERTO(rec->calculados);
    if (cx != NULL) *cx = (rec->xmin + rec->xmax) / 2.;
    if (cy != NULL) *cy = (rec->ymin + rec->ymax) / 2.;
}

double rec_Ancho(const struct limites_t *rec)
{
    ASERTO_PUNTERO(rec);
    if (rec == NULL)
        return 0.;
    // An empty rectangle has no width: subtracting its markers would give -DBL_MAX - DBL_MAX,
    // which overflows.
    ASERTO(rec->calculados);
    return rec->xmax - rec->xmin;
}

double rec_Alto(const struct limites_t *rec)
{
    ASERTO_PUNTERO(rec);
    if (rec == NULL)
        return 0.;
    ASERTO(rec->calculados);
    return rec->ymax - rec->ymin;
}

double rec_Area(const struct limites_t *rec)
{
    ASERTO_PUNTERO(rec);
    if (rec == NULL)
        return 0.;
    ASERTO(rec->calculados);
    return (rec->xmax - rec->xmin) * (rec->ymax - rec->ymin);
}

// Has the form of a visitor for an array of pointers: elemento is the address of the slot that
// holds the rectangle and area points to a running double. The caller sets the starting value;
// from 0, rectangles of 2 x 3 and 4 x 5 leave 26.
void rec_SumaArea(void **elemento, void *area)
{
    ASERTO_PUNTERO(elemento);
    ASERTO_PUNTERO(area);
    if (elemento == NULL || area == NULL)
        return;
    double *suma = (double *)area;
    *suma += rec_Area((const struct limites_t *)*elemento);
    ASERTO_TEXTO(*suma >= 0., "area >= 0.");
}

// ---------------------------------------------------------------------------
// Growth and movement
// ---------------------------------------------------------------------------

void rec_AmpliaConPunto(struct limites_t *rec, double x, double y)
{
    ASERTO_PUNTERO(rec);
    if (rec == NULL)
        return;
    // The first point fixes all four limits and gives a rectangle of no size. The decision rests
    // on the flag, so the old limits of an empty record are never compared with the point.
    if (!rec->calculados) {
        rec->xmin = rec->xmax = x;
        rec->ymin = rec->ymax = y;
        rec->calculados = CIERTO;
        return;
    }
    // The four tests are independent because one point can push out two sides: (12, -3) on a
    // rectangle from (0,0) to (10,10) moves xmax to 12 and ymin to -3.
    if (rec->xmin > x) rec->xmin = x;
    if (rec->ymin > y) rec->ymin = y;
    if (rec->xmax < x) rec->xmax = x;
    if (rec->ymax < y) rec->ymax = y;
}

void rec_AmpliaConY(struct limites_t *rec, double y)
{
    ASERTO_PUNTERO(rec);
    if (rec == NULL)
        return;
    // Only the y limits change here, so the rectangle needs its x limits beforehand; a first point
    // has to go through rec_AmpliaConPunto.
    ASERTO(rec->calculados);
    if (rec->ymin > y) rec->ymin = y;
    if (rec->ymax < y) rec->ymax = y;
}

void rec_AmpliaConRectangulo(struct limites_t *rec1, const struct limites_t *rec2)
{
    ASERTO_PUNTERO(rec1);
    ASERTO_PUNTERO(rec2);
    if (rec1 == NULL || rec2 == NULL)
        return;
    ASERTO(rec2->calculados);
    if (!rec2->calculados)
        return;   // its markers would make rec1 span the whole plane
    // Two opposite corners are enough for the union. If rec1 is empty, the first corner starts it
    // and the second stretches it to exactly rec2.
    rec_AmpliaConPunto(rec1, rec2->xmin, rec2->ymin);
    rec_AmpliaConPunto(rec1, rec2->xmax, rec2->ymax);
}

// Visitor that rec_Envolvente passes to arr_RecorrerPuntero: acumulado is the rectangle that
// grows, and the visited element is only read.
void rec_UneDato(void **elemento, void *acumulado)
{
    ASERTO_PUNTERO(elemento);
    if (elemento == NULL)
        return;
    rec_AmpliaConRectangulo((struct limites_t *)acumulado, (const struct limites_t *)*elemento);
}

void rec_Amplia(struct limites_t *rec, double incremento_a_cada_lado)
{
    ASERTO_PUNTERO(rec);
    if (rec == NULL)
        return;
    ASERTO(rec->calculados);
    // The increment applies to each side, so the width and the height grow by twice its value: 10
    // wide with an increment of 2 becomes 14.
    ASERTO(incremento_a_cada_lado >= 0.);
    rec->xmin -= incremento_a_cada_lado;
    rec->ymin -= incremento_a_cada_lado;
    rec->xmax += incremento_a_cada_lado;
    rec->ymax += incremento_a_cada_lado;
}

// Visitor form of rec_Amplia. The increment arrives by address and is read as a double, so the
// caller must point to a double and no other type.
void rec_AmpliaDato(void **ptrRect, void *ptr_incremento)
{
    ASERTO_PUNTERO(ptr_incremento);
    ASERTO_PUNTERO(ptrRect);
    if (ptrRect == NULL || ptr_incremento == NULL)
        return;
    rec_Amplia((struct limites_t *)*ptrRect, *(const double *)ptr_incremento);
}

void rec_AlargaOrigen(struct limites_t *rec, double incremento_longitud)
{
    ASERTO_PUNTERO(rec);
    if (rec == NULL)
        return;
    ASERTO(incremento_longitud > 0.);
    // Only the lower end of the long direction moves: a rectangle 2 wide with y from 0 to 10,
    // lengthened by 3, gets y from -3 to 10 and keeps its x limits.
    if (s_es_vertical(rec))
        rec->ymin -= incremento_longitud;
    else
        rec->xmin -= incremento_longitud;
}

void rec_AlargaExtremo(struct limites_t *rec, double incremento_longitud)
{
    ASERTO_PUNTERO(rec);
    if (rec == NULL)
        return;
    ASERTO(incremento_longitud > 0.);
    // The long side is the one that grows, so the orientation stays the same. That lets
    // rec_AlargaOrigen follow on the same rectangle and still act along the same axis.
    if (s_es_vertical(rec))
        rec->ymax += incremento_longitud;
    else
        rec->xmax += incremento_longitud;
}

void rec_Desplaza(struct limites_t *rec, double dx, double dy)
{
    ASERTO_PUNTERO(rec);
    if (rec == NULL)
        return;
    ASERTO(rec->calculados);
    if (!rec->calculados)
        return;   // an empty rectangle stays empty
    // Both limits of an axis move by the same amount, which keeps the size.
    rec->xmin += dx;
    rec->xmax += dx;
    rec->ymin += dy;
    rec->ymax += dy;
}

void rec_DesplazaArray(array_t *rectangulos, double dx, double dy)
{
    const uint32_t n = arr_GetNumElementos(rectangulos);
    // NULL and empty entries need no test here because rec_Desplaza leaves them alone; an array
    // without elements skips the loop.
    for (uint32_t i = 0; i < n; i++)
        rec_Desplaza((struct limites_t *)arr_GetPuntero(rectangulos, i), dx, dy);
}

// ---------------------------------------------------------------------------
// Tests
// ---------------------------------------------------------------------------

int16_t rec_ClipX(const struct limites_t *rec, double x)
{
    ASERTO_PUNTERO(rec);
    if (rec == NULL || !rec->calculados)
        return FALSO;
    // Only the x range counts, whatever the y limits. The comparisons are tolerant, so an x on a
    // side is accepted.
    return (ES_MENOR_IGUAL(rec->xmin, x) && ES_MAYOR_IGUAL(rec->xmax, x)) ? CIERTO : FALSO;
}

int16_t rec_ClipPunto(const struct limites_t *rec, double x, double y)
{
    ASERTO_PUNTERO(rec);
    if (rec == NULL || !rec->calculados)
        return FALSO;
    return (ES_MENOR_IGUAL(rec->xmin, x) && ES_MAYOR_IGUAL(rec->xmax, x) &&
            ES_MENOR_IGUAL(rec->ymin, y) && ES_MAYOR_IGUAL(rec->ymax, y))
               ? CIERTO
               : FALSO;
}

int16_t rec_CodigoPunto(const struct limites_t *rec, double x, double y)
{
    ASERTO_PUNTERO(rec);
    if (rec == NULL)
        return 0;
    // An empty rectangle lies beyond every side of every point; its markers
    // are not values the tolerant comparisons take.
    if (!rec->calculados)
        return 1 | 2 | 4 | 8;
    // One bit per side passed: 1 right, 2 left, 4 above, 8 below. Zero means inside or on the
    // border. For a rectangle from (0,0) to (10,10), the point (12,15) gives 1 + 4 = 5.
    int16_t codigo = 0;
    if (ES_MENOR(rec->xmax, x)) codigo |= 1;
    if (ES_MAYOR(rec->xmin, x)) codigo |= 2;
    if (ES_MENOR(rec->ymax, y)) codigo |= 4;
    if (ES_MAYOR(rec->ymin, y)) codigo |= 8;
    return codigo;
}

int16_t rec_ClipSegmento(const struct limites_t *rec, double x1, double y1, double x2, double y2)
{
    ASERTO_PUNTERO(rec);
    if (rec == NULL || !rec->calculados)
        return FALSO;
    // The codes settle the simple cases without computing cuts. For a rectangle from (0,0) to
    // (10,10), the ends (-2,5) and (5,12) give 2 and 4: no common bit and neither is zero, so the
    // sides have to decide. That segment enters at (0,7), while one from (-8,5) to (5,18) has the
    // same codes and misses.
    const int16_t c1 = rec_CodigoPunto(rec, x1, y1);
    const int16_t c2 = rec_CodigoPunto(rec, x2, y2);
    if ((c1 & c2) != 0)
        return FALSO;   // both ends beyond the same side
    if (c1 == 0 || c2 == 0)
        return CIERTO;  // an end inside

    // A rectangle shrunk to a point has no sides to cut: the segment meets
    // it when it passes through the point.
    if (rec->xmin == rec->xmax && rec->ymin == rec->ymax) {
        double xp, yp;
        // Only the distance matters; xp and yp are there because the call needs somewhere to write
        // the nearest point.
        const double d = mt_distancia_punto_segmento(rec->xmin, rec->ymin, x1, y1, x2, y2, &xp, &yp);
        return d <= DEFMATH_TOLERANCIA ? CIERTO : FALSO;
    }

    // Bottom, right, top and left.  A side of no length (a rectangle of no
    // width or no height) is left out: its point is an end of the sides
    // beside it, and a segment of no length has no direction to cut with.
    const double lados[4][4] = {
        {rec->xmin, rec->ymin, rec->xmax, rec->ymin},
        {rec->xmax, rec->ymax, rec->xmax, rec->ymin},
        {rec->xmax, rec->ymax, rec->xmin, rec->ymax},
        {rec->xmin, rec->ymin, rec->xmin, rec->ymax},
    };
    for (const auto &l : lados) {
        if (l[0] == l[2] && l[1] == l[3])
            continue;
        // Both records start from zero for every side, so the cut counts read after the call
        // belong to this pair alone.
        segmento_t seg = {}, lado = {};
        seg.x1 = x1;
        seg.y1 = y1;
        seg.x2 = x2;
        seg.y2 = y2;
        lado.x1 = l[0];
        lado.y1 = l[1];
        lado.x2 = l[2];
        lado.y2 = l[3];
        mt_corta_segmentos_sin_extremos(&seg, &lado);
        // A cut may be noted in either of the two segments, so one count above zero is enough.
        if (seg.numcortes >= 1 || lado.numcortes >= 1)
            return CIERTO;
    }
    return FALSO;
}

int16_t rec_SeSolapan(const struct limites_t *rec1, const struct limites_t *rec2)
{
    ASERTO_PUNTERO(rec1);
    ASERTO_PUNTERO(rec2);
    if (rec1 == NULL || rec2 == NULL || !rec1->calculados || !rec2->calculados)
        return FALSO;
    // Two rectangles overlap when their ranges meet on both axes. Contact counts: x ranges 0 to 10
    // and 10 to 20 meet, provided the y ranges do too.
    return (ES_MENOR_IGUAL(rec1->xmin, rec2->xmax) && ES_MAYOR_IGUAL(rec1->xmax, rec2->xmin) &&
            ES_MENOR_IGUAL(rec1->ymin, rec2->ymax) && ES_MAYOR_IGUAL(rec1->ymax, rec2->ymin))
               ? CIERTO
               : FALSO;
}

// Returns 0 when they are apart, 1 when they overlap and 2 when rec1 holds rec2. The order
// matters: if rec1 is the smaller one, inside rec2, the answer is 1.
int rec_SeSolapanContiene(const struct limites_t *rec1, const struct limites_t *rec2)
{
    if (!rec_SeSolapan(rec1, rec2))
        return 0;
    // The overlap test has already ruled out NULL and empty rectangles, so the limits can be read
    // here directly.
    if (ES_MENOR_IGUAL(rec1->xmin, rec2->xmin) && ES_MENOR_IGUAL(rec1->ymin, rec2->ymin) &&
        ES_MAYOR_IGUAL(rec1->xmax, rec2->xmax) && ES_MAYOR_IGUAL(rec1->ymax, rec2->ymax))
        return 2;
    return 1;
}

int16_t rec_ContieneExacto(const struct limites_t *rec1, const struct limites_t *rec2)
{
    ASERTO_PUNTERO(rec1);
    ASERTO_PUNTERO(rec2);
    if (rec1 == NULL || rec2 == NULL)
        return FALSO;
    ASERTO(rec1->calculados == CIERTO);
    ASERTO(rec2->calculados == CIERTO);
    // Compares without tolerance, unlike rec_SeSolapanContiene. Equal rectangles hold each other,
    // which is how rec_Condensa drops exact duplicates.
    return (rec1->xmin <= rec2->xmin && rec1->ymin <= rec2->ymin && rec1->xmax >= rec2->xmax &&
            rec1->ymax >= rec2->ymax)
               ? CIERTO
               : FALSO;
}

int16_t rec_Iguales(const struct limites_t *rec1, const struct limites_t *rec2)
{
    ASERTO_PUNTERO(rec1);
    ASERTO_PUNTERO(rec2);
    if (rec1 == NULL || rec2 == NULL)
        return FALSO;
    ASERTO(rec1->calculados);
    ASERTO(rec2->calculados);
    if (!rec1->calculados || !rec2->calculados)
        return FALSO;   // the markers are not values to compare
    // The tolerance applies to each limit separately, so all four have to agree.
    return (SON_IGUALES(rec1->xmin, rec2->xmin) && SON_IGUALES(rec1->ymin, rec2->ymin) &&
            SON_IGUALES(rec1->xmax, rec2->xmax) && SON_IGUALES(rec1->ymax, rec2->ymax))
               ? CIERTO
               : FALSO;
}

int16_t rec_RectanguloVertical(const struct limites_t *rec)
{
    ASERTO_PUNTERO(rec);
    if (rec == NULL)
        return FALSO;
    ASERTO(rec->calculados);
    const double alto = rec->ymax - rec->ymin;
    const double ancho = rec->xmax - rec->xmin;
    ASERTO(alto > 0.);
    ASERTO(ancho > 0.);
    // Strictly taller than wide; equal sides answer FALSO.
    return alto > ancho ? CIERTO : FALSO;
}

int16_t rec_RectanguloCentradoOrigen(const struct limites_t *rec, double tolerancia)
{
    ASERTO_PUNTERO(rec);
    if (rec == NULL)
        return FALSO;
    ASERTO(tolerancia >= 0.);
    double cx = 0., cy = 0.;
    rec_GetCentro(rec, &cx, &cy);
    // Each coordinate of the centre is tested on its own, so the accepted zone is a square around
    // the origin and not a circle. With x from -5 to 5.2 the centre is at 0.1 and passes a
    // tolerance of 0.2.
    return (std::fabs(cx) <= tolerancia && std::fabs(cy) <= tolerancia) ? CIERTO : FALSO;
}

int16_t rec_SonContiguos(const struct limites_t *principal, const struct limites_t *otro,
                         double tolerancia)
{
    ASERTO_PUNTERO(principal);
    ASERTO_PUNTERO(otro);
    if (principal == NULL || otro == NULL)
        return FALSO;
    ASERTO(tolerancia >= 0.);
    ASERTO(principal->calculados);
    ASERTO(otro->calculados);
    if (!principal->calculados || !otro->calculados)
        return FALSO;
    const double t = tolerancia;
    // The principal's long direction sets the axis along which the two may follow each other, and
    // otro is expected to have the same orientation.
    if (s_es_vertical(principal)) {
        ASERTO(rec_RectanguloVertical(otro));
        if (principal->xmax + t < otro->xmin || principal->xmin - t > otro->xmax)
            return FALSO;   // not in one column
        // Contiguous means that an end of one meets the opposite end of the other within t. With t
        // = 0.1, y from 0 to 10 and from 10.05 to 20 qualify; 0 to 10 and 8 to 18 do not, although
        // they overlap.
        return (SON_IGUALES_PREC(principal->ymin, otro->ymax, t) ||
                SON_IGUALES_PREC(principal->ymax, otro->ymin, t))
                   ? CIERTO
                   : FALSO;
    }
    // The same rule with the axes exchanged: the y ranges must meet and the x ends must join.
    ASERTO(!rec_RectanguloVertical(otro));
    if (principal->ymax + t < otro->ymin || principal->ymin - t > otro->ymax)
        return FALSO;       // not in one row
    return (SON_IGUALES_PREC(principal->xmin, otro->xmax, t) ||
            SON_IGUALES_PREC(principal->xmax, otro->xmin, t))
               ? CIERTO
               : FALSO;
}

// ---------------------------------------------------------------------------
// Two rectangles and arrays of rectangles
// ---------------------------------------------------------------------------

void rec_Interseccion(struct limites_t *rec1, const struct limites_t *rec2)
{
    ASERTO_PUNTERO(rec1);
    ASERTO_PUNTERO(rec2);
    if (rec1 == NULL || rec2 == NULL)
        return;
    ASERTO(rec1->calculados && rec2->calculados);
    // The result replaces rec1 and rec2 is left as it was. Rectangles that do not meet leave rec1
    // empty, so the caller should ask rec_Inicializado before reading its limits.
    if (!rec_SeSolapan(rec1, rec2)) {
        rec_Vacia(rec1);
        return;
    }
    // The larger minimum and the smaller maximum remain on each axis: 0 to 10 with 6 to 15 gives 6
    // to 10.
    if (rec2->xmin > rec1->xmin) rec1->xmin = rec2->xmin;
    if (rec2->ymin > rec1->ymin) rec1->ymin = rec2->ymin;
    if (rec2->xmax < rec1->xmax) rec1->xmax = rec2->xmax;
    if (rec2->ymax < rec1->ymax) rec1->ymax = rec2->ymax;
    // Rectangles apart by less than the tolerance overlap as far as the test
    // goes, but their limits cross: they meet on the line between them.
    if (rec1->xmin > rec1->xmax)
        rec1->xmin = rec1->xmax = (rec1->xmin + rec1->xmax) / 2.;
    // Each axis is mended separately, since the limits may cross on one and not on the other.
    if (rec1->ymin > rec1->ymax)
        rec1->ymin = rec1->ymax = (rec1->ymin + rec1->ymax) / 2.;
    ASERTO(rec1->xmin <= rec1->xmax && rec1->ymin <= rec1->ymax);
}

struct limites_t *rec_Envolvente(array_t *rectangulos)
{
    ASERTO(arr_GetNumElementos(rectangulos) > 0);
    // With no rectangles the result is a new record without limits taken from the array; the
    // caller owns it in this case too.
    if (arr_GetNumElementos(rectangulos) == 0)
        return lim_crea();
    // Starts from a copy so that growing the envelope does not alter the first rectangle of the
    // array. Meeting that rectangle again during the walk changes nothing, because it already lies
    // inside.
    struct limites_t *envolvente =
        rec_Copia((const struct limites_t *)arr_GetPuntero(rectangulos, 0));
    if (envolvente != NULL)
        arr_RecorrerPuntero(rectangulos, rec_UneDato, envolvente);
    return envolvente;
}

// Gap from P to a neighbour O along the long direction, at P's far end and
// at its near end: a neighbour ahead limits P to its near side, one that P
// already reaches to its far side.  Negative gaps do not limit.
static void s_huecos(double p_min, double p_max, double o_min, double o_max, double *lejos,
                     double *cerca)
{
    // With P from 0 to 10 and O from 13 to 20, the far gap is 3. With O from 5 to 14 the
    // difference is -5, so the far side is used and P may grow by 4, until it is level with O.
    double h = o_min - p_max;
    if (h < 0.)
        h = o_max - p_max;
    *lejos = std::fabs(h) <= REC_HUELGO_VECINOS ? 0. : h;
    // The same measure downwards from p_min. For O from 13 to 20 it gives -20 and then -13, which
    // is negative and so sets no limit at this end.
    h = p_min - o_max;
    if (h < 0.)
        h = p_min - o_min;
    *cerca = std::fabs(h) <= REC_HUELGO_VECINOS ? 0. : h;
}

void rec_AlargaHastaVecinos(array_t *rectangulos, double distancia)
{
    const uint32_t num_rectangulos = arr_GetNumElementos(rectangulos);
    ASERTO(num_rectangulos > 0);
    // The rectangles are lengthened in place and in array order, so each one is measured against
    // the earlier ones already grown and the later ones still at their first size. Changing the
    // order of the array can change the result.
    for (uint32_t i = 0; i < num_rectangulos; i++) {
        struct limites_t *principal = (struct limites_t *)arr_GetPuntero(rectangulos, i);
        ASERTO_PUNTERO(principal);
        if (principal == NULL)
            continue;
        ASERTO(principal->calculados);
        if (!principal->calculados)
            continue;
        const BOOL vertical = s_es_vertical(principal);
        // The full distance is the starting limit for both ends; a rectangle with no neighbour in
        // its way grows by that much at each end.
        double max_lejos = distancia, max_cerca = distancia;
        for (uint32_t j = 0; j < num_rectangulos; j++) {
            if (j == i)
                continue;
            const struct limites_t *otro = (const struct limites_t *)arr_GetPuntero(rectangulos, j);
            ASERTO_PUNTERO(otro);
            if (otro == NULL)
                continue;
            ASERTO(otro->calculados);
            if (!otro->calculados)
                continue;
            // The ones still to be lengthened are met within the distance.
            const double m = j > i ? distancia : 0.;
            double lejos, cerca;
            if (vertical) {
                // Neighbours that do not share the column cannot stop the growth. With x from 0 to
                // 2, a distance of 4 and a neighbour from x = 5, a later neighbour counts since 5
                // - 4 <= 2, while an earlier one is skipped since 5 > 2.
                if (!(otro->xmin - m <= principal->xmax && otro->xmax + m >= principal->xmin))
                    continue;
                s_huecos(principal->ymin, principal->ymax, otro->ymin, otro->ymax, &lejos, &cerca);
            } else {
                if (!(otro->ymin - m <= principal->ymax && otro->ymax + m >= principal->ymin))
                    continue;
                s_huecos(principal->xmin, principal->xmax, otro->xmin, otro->xmax, &lejos, &cerca);
            }
            // The smallest gap that is not negative wins. A gap of 0, from a neighbour that
            // touches, is accepted too and stops the growth at that end.
            if (lejos >= 0. && lejos < max_lejos)
                max_lejos = lejos;
            if (cerca >= 0. && cerca < max_cerca)
                max_cerca = cerca;
        }
        // Both limits were measured before either end moves, so the two calls do not affect each
        // other. Zero is left out because the lengthening functions expect a positive increment.
        if (max_lejos > 0.)
            rec_AlargaExtremo(principal, max_lejos);
        if (max_cerca > 0.)
            rec_AlargaOrigen(principal, max_cerca);
    }
}

array_t *rec_Condensa(array_t *rectangulos, double tolerancia)
{
    const uint32_t num_rectangulos = arr_GetNumElementos(rectangulos);
    ASERTO(num_rectangulos > 0);
    // The result holds its own copies and the input rectangles are only read, so the caller has to
    // free both the new array and the rectangles in it.
    array_t *condensados = arr_Crear(0, elem_PUNTERO, 0);
    if (condensados == NULL)
        return NULL;
    for (uint32_t i = 0; i < num_rectangulos; i++) {
        const struct limites_t *principal =
            (const struct limites_t *)arr_GetPuntero(rectangulos, i);
        ASERTO_PUNTERO(principal);
        if (principal == NULL)
            continue;
        ASERTO(principal->calculados);
        if (!principal->calculados)
            continue;
        const BOOL vertical = s_es_vertical(principal);
        struct limites_t *c = rec_Copia(principal);
        if (c == NULL)
            continue;

        // Against the merged ones so far: dropped when one holds it, grown
        // by those it continues.
        BOOL contenido = FALSO;
        // Counted before c is added, so c is never compared with itself.
        const uint32_t hechos = arr_GetNumElementos(condensados);
        for (uint32_t k = 0; k < hechos; k++) {
            const struct limites_t *otro = (const struct limites_t *)arr_GetPuntero(condensados, k);
            ASERTO(otro->calculados);
            // Tested again at every step because c may have grown since the last one; a rectangle
            // already covered adds nothing to the result.
            if (rec_ContieneExacto(otro, c)) {
                contenido = CIERTO;
                break;
            }
            // The orientations are compared first because rec_SonContiguos expects two rectangles
            // of the same one. Only c grows; otro is not modified.
            if (s_es_vertical(otro) == vertical && rec_SonContiguos(c, otro, tolerancia))
                rec_AmpliaConRectangulo(c, otro);
        }
        if (contenido) {
            // The copy was never stored in the array, so it has to be freed here.
            rec_Libera(c);
            continue;
        }

        // Then the ones still to come that continue it.
        for (uint32_t j = i + 1; j < num_rectangulos; j++) {
            const struct limites_t *otro = (const struct limites_t *)arr_GetPuntero(rectangulos, j);
            ASERTO_PUNTERO(otro);
            if (otro == NULL || !otro->calculados)
                continue;
            if (s_es_vertical(otro) == vertical && rec_SonContiguos(c, otro, tolerancia))
                rec_AmpliaConRectangulo(c, otro);
        }
        // From here on the array holds the only pointer to c.
        arr_AnyadirPuntero(condensados, c);
    }
    // Each input rectangle adds at most one result. At least one is expected, which needs some
    // input rectangle with its limits set.
    ASERTO(arr_GetNumElementos(condensados) <= num_rectangulos);
    ASERTO(arr_GetNumElementos(condensados) > 0);
    return condensados;
}

// ---------------------------------------------------------------------------
// Limits of a point array
// ---------------------------------------------------------------------------

void arr_LimitesPuntos(const array_t *array, double *xmin, double *ymin, double *xmax,
                       double *ymax)
{
    const array_t *pln = array;
    const uint32_t n = arr_GetNumElementos(pln);
    ASERTO(arr_GetNumElementos(pln) > 0);
    struct limites_t *lim = lim_crea();
    // Without the working record the function returns early and the caller's outputs keep their
    // previous values.
    if (lim == NULL)
        return;
    const uint32_t tipo = arr_GetTipoElemento(pln);
    ASERTO(tipo == elem_PUNTO2D || tipo == elem_PUNTO2DX);
    // Only the two point types can be read as coordinates; any other type, or an array without
    // elements, goes to the branch below.
    if (n > 0 && (tipo == elem_PUNTO2D || tipo == elem_PUNTO2DX)) {
        for (uint32_t i = 0; i < n; i++) {
            double x = 0., y = 0.;
            void *datos = NULL;
            // The two element types have their own reading functions. The second one also hands
            // back a data pointer, which plays no part in the limits.
            if (tipo == elem_PUNTO2D)
                arr_GetPunto2D(pln, i, &x, &y);
            else
                arr_GetPunto2DX(pln, i, &x, &y, &datos);
            // The first point sets the limits and the rest widen them, which relies on lim_crea
            // giving an empty record.
            rec_AmpliaConPunto(lim, x, y);
        }
        // rec_GetLimites skips NULL outputs, so the caller may ask for only some of the limits.
        rec_GetLimites(lim, xmin, ymin, xmax, ymax);
    } else {
        // Nothing to measure: the outputs get the empty record's limits.
        if (xmin != NULL) *xmin = lim->xmin;
        if (ymin != NULL) *ymin = lim->ymin;
        if (xmax != NULL) *xmax = lim->xmax;
        if (ymax != NULL) *ymax = lim->ymax;
    }
    // The record is only a working one and is freed after either branch, once the outputs hold
    // their values.
    lim_libera(lim);
}
