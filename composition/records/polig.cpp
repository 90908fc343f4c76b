// polig.cpp - single-polygon operations of the composition.
#include "polig.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "defmath.h"
#include "polig_c.h"
#include "velkmath.h"
#include "velkstr.h"

// Each axis is compared on its own, so the tolerance area is a square, not a circle. The relation
// is not transitive: A may match B and B match C while A and C differ.
static BOOL mismo_punto(double x1, double y1, double x2, double y2)
{
    return SON_IGUALES(x1, x2) && SON_IGUALES(y1, y2);
}

// ---------------------------------------------------------------- moving and measuring

void polig_traslada(array_t *poli, double dx, double dy)
{
    uint32_t n = arr_GetNumElementos(poli);
    for (uint32_t i = 0; i < n; i++) {
        double x, y;
        arr_GetPunto2D(poli, i, &x, &y);
        arr_SetPunto2D(poli, i, x + dx, y + dy);
    }
}

// Brings the lower left corner of the bounding box to (0,0). The values given back are the move
// applied, not the old corner: a box starting at (3,-2) gives (-3,2), and subtracting them
// restores the old position.
void polig_lleva_al_origen(array_t *poli, double *despx, double *despy)
{
    double xmin, ymin;
    polig_limites(poli, &xmin, &ymin, NULL, NULL);
    polig_traslada(poli, -xmin, -ymin);
    if (despx != NULL) *despx = -xmin;
    if (despy != NULL) *despy = -ymin;
}

// Plain average of the vertices, not the centre of the area, so extra points on one side pull it
// over. The square (0,0),(4,0),(4,4),(0,4) gives (2,2); with (2,0) added it gives (2,1.6). An
// empty polygon gives (0,0).
void polig_punto_medio(const array_t *poli, double *med_x, double *med_y)
{
    uint32_t n = arr_GetNumElementos(poli);
    double sx = 0.0, sy = 0.0;
    for (uint32_t i = 0; i < n; i++) {
        double x, y;
        arr_GetPunto2D(poli, i, &x, &y);
        sx += x;
        sy += y;
    }
    *med_x = n > 0 ? sx / n : 0.0;
    *med_y = n > 0 ? sy / n : 0.0;
}

BOOL polig_borra_puntos(array_t *poli, uint32_t indice1, uint32_t indice2)
{
    uint32_t n = arr_GetNumElementos(poli);
    // Both ends of the range are included. A bad range is refused before any deletion, and an
    // empty polygon is always refused.
    if (indice1 > indice2 || indice2 >= n) return FALSO;
    // Deletes from the top down, so the indices still to go do not shift. Keeping i one above the
    // index lets the unsigned loop end even when indice1 is 0.
    for (uint32_t i = indice2 + 1; i > indice1; i--) arr_BorrarPunto2D(poli, i - 1);
    return CIERTO;
}

// ---------------------------------------------------------------- zones

// Removes every vertex Q whose outline runs out from P and back past it
// (P strictly inside the segment Q-R), scanning from the first vertex: after
// a removal the same P is looked at again with its new neighbours.  CIERTO
// when one went.
static BOOL quita_picos_hacia_atras(array_t *poli)
{
    uint32_t n = arr_GetNumElementos(poli);
    if (n < 3) return FALSO;
    std::vector<double> x(n), y(n);
    for (uint32_t k = 0; k < n; k++) arr_GetPunto2D(poli, k, &x[k], &y[k]);
    std::vector<char> quitado(n, 0);
    // A ring of successors: dropping a vertex only redirects one link, and the coordinates keep
    // their indices until the rebuild.
    std::vector<uint32_t> sig(n);
    for (uint32_t k = 0; k < n; k++) sig[k] = (k + 1) % n;
    uint32_t quedan = n, p = 0;
    BOOL alguno = FALSO;
    // Each vertex is P once unless a removal keeps it there; a removal
    // takes one vertex, so the walk ends within 2n steps.
    for (uint32_t pasos = 0; pasos < n && quedan >= 3;) {
        uint32_t q = sig[p], r = sig[q];
        // Coincident neighbours are passed over, since a segment Q-R of no length has no direction
        // to measure against.
        if (!(mismo_punto(x[q], y[q], x[r], y[r]) || mismo_punto(x[p], y[p], x[q], y[q]))) {
            double t, d;
            // t is P's position along Q-R as a fraction and d its distance from that line. With P
            // (2,0), Q (5,0) and R (0,0), t is 0.6 and d is 0, so Q is the tip of a spike and
            // goes.
            mt_posicion_punto_recta(x[p], y[p], x[q], y[q], x[r], y[r], &t, &d, NULL, NULL);
            if (t > 0.0 && t < 1.0 && std::fabs(d) < 0.00001) {
                quitado[q] = 1;
                sig[p] = r;
                quedan--;
                alguno = CIERTO;
                continue;
            }
        }
        pasos++;
        p = sig[p];
    }
    if (!alguno) return FALSO;
    // The survivors are refilled into the caller's own array in their old order, so the caller's
    // pointer stays good.
    array_t *nuevo = arr_Crear(0, elem_PUNTO2D, 0);
    for (uint32_t k = 0; k < n; k++)
        if (!quitado[k]) arr_AnyadirPunto2D(nuevo, x[k], y[k]);
    while (arr_GetNumElementos(poli) > 0) arr_BorrarPunto2D(poli, arr_GetNumElementos(poli) - 1);
    for (uint32_t k = 0; k < arr_GetNumElementos(nuevo); k++) {
        double a, b;
        arr_GetPunto2D(nuevo, k, &a, &b);
        arr_AnyadirPunto2D(poli, a, b);
    }
    arr_Destruir(nuevo);
    return CIERTO;
}

// Repeats both passes until a whole round removes nothing, because a point taken by one can expose
// work for the other. The first pass is judged by the vertex count, the second by its answer.
void polig_limpia(array_t *poli)
{
    for (;;) {
        uint32_t antes = arr_GetNumElementos(poli);
        polig_elimina_picos_y_alineados(poli);
        BOOL quitado = quita_picos_hacia_atras(poli);
        if (!quitado && arr_GetNumElementos(poli) == antes) return;
    }
}

// Builds one outline from two polygons whose edges correspond by index, taking for each i
// whichever edge lies further in. The result must arrive empty and the counts must match,
// otherwise nothing is done.
void polig_zona_interior(const array_t *a, const array_t *b, array_t *zona_interior)
{
    uint32_t n = arr_GetNumElementos(a);
    if (n == 0 || arr_GetNumElementos(b) != n || arr_GetNumElementos(zona_interior) != 0) return;
    // Tells which polygon the last edge came from: 'f' for b, 'o' for a.
    char marca = 'o';
    for (uint32_t i = 0; i < n; i++) {
        uint32_t s = (i + 1) % n;
        double ax1, ay1, ax2, ay2, bx1, by1, bx2, by2;
        arr_GetPunto2D(a, i, &ax1, &ay1);
        arr_GetPunto2D(a, s, &ax2, &ay2);
        if (mismo_punto(ax1, ay1, ax2, ay2)) continue;   // an edge of no length
        arr_GetPunto2D(b, i, &bx1, &by1);
        arr_GetPunto2D(b, s, &bx2, &by2);
        double normal;
        // Only the start of b's edge is measured against a's line; where the two edges are
        // parallel that distance holds for the whole edge.
        mt_posicion_punto_recta(bx1, by1, ax1, ay1, ax2, ay2, NULL, &normal, NULL, NULL);
        if (normal >= 0.0) {   // b's edge lies inside a's, or on it
            // The start point is added only on a change of polygon or at the first edge; otherwise
            // it is already there as the end of the previous edge.
            if (marca == 'o' || i == 0) {
                arr_AnyadirPunto2D(zona_interior, bx1, by1);
                marca = 'f';
            }
            arr_AnyadirPunto2D(zona_interior, bx2, by2);
        } else {
            if (marca == 'f' || i == 0) {
                arr_AnyadirPunto2D(zona_interior, ax1, ay1);
                marca = 'o';
            }
            arr_AnyadirPunto2D(zona_interior, ax2, ay2);
        }
    }
    // The last edge normally ends where the first began, and polygons are stored without a
    // repeated closing point.
    uint32_t m = arr_GetNumElementos(zona_interior);
    if (m > 1) {
        double x0, y0, xu, yu;
        arr_GetPunto2D(zona_interior, 0, &x0, &y0);
        arr_GetPunto2D(zona_interior, m - 1, &xu, &yu);
        if (mismo_punto(x0, y0, xu, yu)) arr_BorrarPunto2D(zona_interior, m - 1);
    }
}

BOOL polig_busca_punto_interior(const array_t *poli, double *inte_x, double *inte_y)
{
    uint32_t n = arr_GetNumElementos(poli);
    if (n == 0) return FALSO;
    double x0, y0, x1, y1;
    // One or two points enclose nothing, so the point itself or the midpoint is the answer, with
    // no inside test.
    if (n <= 2) {
        arr_GetPunto2D(poli, 0, &x0, &y0);
        arr_GetPunto2D(poli, n - 1, &x1, &y1);
        *inte_x = (x0 + x1) / 2.0;
        *inte_y = (y0 + y1) / 2.0;
        return CIERTO;
    }
    for (uint32_t i = 0; i < n; i++) {
        double x2, y2;
        arr_GetPunto2D(poli, i, &x0, &y0);
        arr_GetPunto2D(poli, (i + 1) % n, &x1, &y1);
        arr_GetPunto2D(poli, (i + 2) % n, &x2, &y2);
        // Halfway from the middle of an edge to the next vertex, hence within the triangle of the
        // three: (0,0),(4,0),(4,4) gives (3,2). At an inward corner it can fall outside the
        // polygon, so each candidate is tested.
        double x = ((x0 + x1) / 2.0 + x2) / 2.0;
        double y = ((y0 + y1) / 2.0 + y2) / 2.0;
        if (polig_situacion_punto(poli, x, y) == 0) {
            *inte_x = x;
            *inte_y = y;
            return CIERTO;
        }
    }
    return FALSO;
}

// Replaces a zone by itself with the table outline joined in backwards at vertex j. When tabla's
// point 0 is that vertex, both drop out: a 10 by 10 zone from (0,0) and the table
// (0,0),(4,0),(4,3),(0,3) give (10,0),(10,10),(0,10),(0,3),(4,3),(4,0). Otherwise both stay, and
// the outline goes from vertex j to point 0, round the table and on to j+1.
BOOL polig_empalma_tabla(array_t *zonas, uint32_t indice, const array_t *tabla, uint32_t j)
{
    if (indice >= arr_GetNumElementos(zonas)) return FALSO;
    array_t *zona = (array_t *)arr_GetPuntero(zonas, indice);
    uint32_t n = arr_GetNumElementos(zona), t = arr_GetNumElementos(tabla);
    if (j >= n || t < 2) return FALSO;
    double zx, zy, tx, ty;
    arr_GetPunto2D(zona, j, &zx, &zy);
    arr_GetPunto2D(tabla, 0, &tx, &ty);
    BOOL coincide = mismo_punto(zx, zy, tx, ty);
    array_t *nueva = arr_Crear(0, elem_PUNTO2D, 0);
    uint32_t cuantos = coincide ? n - 1 : n;   // from j+1 around to j-1, or to j
    for (uint32_t k = 1; k <= cuantos; k++) {
        double x, y;
        arr_GetPunto2D(zona, (j + k) % n, &x, &y);
        arr_AnyadirPunto2D(nueva, x, y);
    }
    if (!coincide) arr_AnyadirPunto2D(nueva, tx, ty);
    // Point 0 is left out here, as it was either added just above or is the shared corner.
    for (uint32_t k = t - 1; k >= 1; k--) {
        double x, y;
        arr_GetPunto2D(tabla, k, &x, &y);
        arr_AnyadirPunto2D(nueva, x, y);
    }
    // The new polygon takes the same slot, so indices into the list still hold, but pointers to
    // the old zone do not.
    arr_Destruir(zona);
    arr_SetPuntero(zonas, indice, nueva);
    return CIERTO;
}

// ---------------------------------------------------------------- text form

static void graba_puntos(const array_t *poli, FILE *fichero)
{
    uint32_t n = arr_GetNumElementos(poli);
    // One point per line, because polig_lee expects exactly two values on each.
    for (uint32_t i = 0; i < n; i++) {
        double x, y;
        arr_GetPunto2D(poli, i, &x, &y);
        ctxt_graba_double(fichero, x);
        ctxt_graba_double(fichero, y);
        ctxt_fin_linea(fichero);
    }
}

void polig_graba(const array_t *poli, const char *nombre, FILE *fichero)
{
    ctxt_graba_ushort(fichero, (uint16_t)arr_GetNumElementos(poli));
    ctxt_fin_linea(fichero);
    graba_puntos(poli, fichero);
    ctxt_graba_nombre(fichero, nombre != NULL ? nombre : POLIG_SIN_NOMBRE);
}

void polig_graba_depuracion(const array_t *poli, FILE *fichero, const char *nombre)
{
    ctxt_graba_ulong(fichero, arr_GetNumElementos(poli));
    ctxt_fin_linea(fichero);
    graba_puntos(poli, fichero);
    ctxt_graba_nombre(fichero, nombre != NULL ? nombre : POLIG_SIN_NOMBRE);
}

// Everything is read into local storage first, so any failure leaves *poli and *nombre untouched
// and there is no half-built polygon to free.
BOOL polig_lee(array_t **poli, char **nombre, ctxt_t *t)
{
    if (*poli != NULL || (nombre != NULL && *nombre != NULL))
        return ctxt_falla(t, "registro de destino no vacío");
    uint16_t n;
    if (!ctxt_lee_ushort(t, &n)) return FALSO;
    if (n == 0) return ctxt_falla(t, "polígono sin puntos");
    // Checked before the points are read, so a count larger than the rest of the file fails at
    // once.
    if (!ctxt_quedan_lineas(t, (uint64_t)n + 1)) return FALSO;   // the points and the name
    std::vector<double> xy;
    xy.reserve((size_t)n * 2);
    std::vector<std::string> v;
    for (uint16_t i = 0; i < n; i++) {
        double x, y;
        if (!ctxt_lee_valores(t, &v, 2) || !ctxt_a_double(t, v[0], &x) || !ctxt_a_double(t, v[1], &y))
            return FALSO;
        xy.push_back(x);
        xy.push_back(y);
    }
    std::string texto;
    if (!ctxt_lee_nombre(t, &texto)) return FALSO;
    array_t *p = arr_Crear(0, elem_PUNTO2D, 0);
    for (size_t i = 0; i < xy.size(); i += 2) arr_AnyadirPunto2D(p, xy[i], xy[i + 1]);
    *poli = p;
    if (nombre != NULL) *nombre = cad_duplica(texto.c_str());
    return CIERTO;
}

// ---------------------------------------------------------------- contour records

BOOL polig_graba_idx(idx_fichero_t *fichero, const char *clave, const array_t *poli,
                     const char *nombre)
{
    uint32_t n = arr_GetNumElementos(poli);
    const char *texto = nombre != NULL ? nombre : POLIG_SIN_NOMBRE;
    size_t largo = strlen(texto);
    // The count and the name length are stored in 16 bits each; larger values are refused before
    // anything is written.
    if (n == 0 || n > UINT16_MAX || largo > UINT16_MAX) return FALSO;
    // Two bytes of count, 16 per point, two of name length, then the name: a triangle named "ABC"
    // takes 4 + 48 + 3 = 55 bytes.
    idx_datos_t *d = idx_crea_datos((uint32_t)(4 + 16 * n + largo));
    idx_graba_ushort((uint16_t)n, d);
    for (uint32_t i = 0; i < n; i++) {
        double x, y;
        arr_GetPunto2D(poli, i, &x, &y);
        idx_graba_double(x, d);
        idx_graba_double(y, d);
    }
    idx_graba_cadena(texto, d);
    idx_graba_datos(fichero, clave, d);
    return CIERTO;
}

// Low byte first, put together byte by byte, so neither alignment nor the machine's byte order
// matters.
static uint16_t lee_u16(const BYTE *p) { return (uint16_t)(p[0] | (p[1] << 8)); }

static double lee_double(const BYTE *p)
{
    uint64_t u = 0;
    for (int k = 7; k >= 0; k--) u = (u << 8) | p[k];
    double d;
    // Copies the bit pattern; a pointer cast would break the aliasing rules.
    memcpy(&d, &u, sizeof d);
    return d;
}

BOOL polig_lee_contorno(const BYTE *datos, size_t tamanyo, array_t **poli, char **nombre)
{
    if (*poli != NULL || (nombre != NULL && *nombre != NULL)) return FALSO;
    if (datos == NULL || tamanyo < 4) return FALSO;
    uint16_t n = lee_u16(datos);
    // Must come before the name length is read, since that field sits after the points.
    if (n == 0 || tamanyo < 4 + 16 * (size_t)n) return FALSO;
    uint16_t largo = lee_u16(datos + 2 + 16 * (size_t)n);
    // The size must match exactly, so a record with bytes left over is refused as well as a short
    // one.
    if (2 + 16 * (size_t)n + 2 + largo != tamanyo) return FALSO;
    // Infinities and NaN are refused before the polygon is created, so no failure has anything to
    // free.
    for (size_t i = 0; i < 2 * (size_t)n; i++)
        if (!std::isfinite(lee_double(datos + 2 + 8 * i))) return FALSO;
    array_t *p = arr_Crear(0, elem_PUNTO2D, 0);
    for (size_t i = 0; i < n; i++)
        arr_AnyadirPunto2D(p, lee_double(datos + 2 + 16 * i), lee_double(datos + 10 + 16 * i));
    *poli = p;
    if (nombre != NULL)
        *nombre = cad_duplica(std::string((const char *)datos + 4 + 16 * (size_t)n, largo).c_str());
    return CIERTO;
}

BOOL polig_lee_idx(idx_fichero_t *fichero, const char *clave, array_t **poli, char **nombre)
{
    if (!idx_existe_clave(fichero, clave)) return FALSO;
    idx_datos_t *d = idx_lee_datos(fichero, clave);
    if (d == NULL) return FALSO;
    BOOL ok = polig_lee_contorno(d->datos, d->ocupado, poli, nombre);
    // The polygon and name are copies, so the record is released whether or not decoding worked.
    idx_libera_datos(d);
    return ok;
}
