// rejilla.cpp - the grid of the sheets of a sheet array.
#define MODULO_FUENTE "rejilla (COMPOSICION)"

#include "rejilla.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "veassert.h"

// The grid stores this factor times a sheet's size, and the removal and change tests find the
// sheet that fixed a cell by forming the same product again and comparing with ==. Keep the
// expression the same in all of them.
#define REJILLA_HOLGURA 1.2            // a cell's size over its largest sheet's
#define REJILLA_MARGEN_ORIGEN 24.0     // a sheet's origin lies 1/24 of its cell in
#define REJILLA_TOTALES 1e-6           // stored totals agree with the sizes within this (relative)

// Leaves the state that rejilla_num_filas and rejilla_num_columnas read as 0 x 0. Both pointers
// must be NULL or owned arrays on entry, which is why rejilla_crea sets them to NULL.
static void vacia(rejilla_t *r)
{
    if (r->alturas_filas != NULL) arr_Destruir(r->alturas_filas);
    if (r->anchuras_columnas != NULL) arr_Destruir(r->anchuras_columnas);
    r->alturas_filas = r->anchuras_columnas = NULL;
    r->ancho_total = r->alto_total = 0.0;
}

rejilla_t *rejilla_crea(void)
{
    rejilla_t *r = new rejilla_t;
    r->alturas_filas = r->anchuras_columnas = NULL;
    r->ancho_total = r->alto_total = 0.0;
    return r;
}

void rejilla_destruye(rejilla_t **r)
{
    if (r == NULL || *r == NULL) return;
    vacia(*r);
    delete *r;
    *r = NULL;
}

uint32_t rejilla_num_filas(const rejilla_t *r)
{
    // A NULL grid or a missing array counts as 0, so callers test R and C for 0 before they read a
    // size.
    return r != NULL && r->alturas_filas != NULL ? arr_GetNumElementos(r->alturas_filas) : 0;
}

uint32_t rejilla_num_columnas(const rejilla_t *r)
{
    return r != NULL && r->anchuras_columnas != NULL ? arr_GetNumElementos(r->anchuras_columnas) : 0;
}

// No range check here or in columna: the array must exist and the index lie below its count.
static double fila(const rejilla_t *r, uint32_t i) { return arr_GetDouble(r->alturas_filas, i); }
static double columna(const rejilla_t *r, uint32_t j) { return arr_GetDouble(r->anchuras_columnas, j); }

// ---------------------------------------------------------------- layout

// The proportion of the sheets laid in c columns.
static double proporcion(const rejilla_hojas_t &h, uint32_t c)
{
    // Width is the widest row's sum and height the sum of the rows' highest sheets; the 1.2 is
    // left out because it would cancel. Sheets of 10x10, 20x10 and 10x30 in 2 columns give rows of
    // 30x10 and 10x30, so 30 / 40 = 0.75. c must be above 0, or the loop would not advance.
    double ancho = 0.0, alto = 0.0;
    for (size_t inicio = 0; inicio < h.size(); inicio += c) {
        double suma = 0.0, mayor = 0.0;
        for (size_t s = inicio; s < std::min(h.size(), inicio + c); s++) {
            suma += h[s].ancho;
            mayor = std::max(mayor, h[s].alto);
        }
        ancho = std::max(ancho, suma);
        alto += mayor;
    }
    return ancho / alto;
}

// Rounds up so that a partly filled last row counts: 7 sheets in 3 columns give (7 + 2) / 3 = 3
// rows.
static uint32_t filas_de(uint32_t n, uint32_t c) { return (n + c - 1) / c; }

BOOL rejilla_dimensiones(const rejilla_hojas_t &hojas, uint32_t *filas, uint32_t *columnas)
{
    *filas = *columnas = 0;
    const uint32_t n = (uint32_t)hojas.size();
    if (n == 0) return FALSO;
    double suma_w = 0, suma_h = 0, mayor_w = 0, mayor_h = 0;
    for (const rejilla_hoja_t &h : hojas) {
        // Written as a negated > so that a NaN is refused too. Past this test the divisions below
        // have positive divisors.
        if (!(h.ancho > 0.0) || !(h.alto > 0.0) || !std::isfinite(h.ancho) || !std::isfinite(h.alto)) return FALSO;
        suma_w += h.ancho;
        suma_h += h.alto;
        mayor_w = std::max(mayor_w, h.ancho);
        mayor_h = std::max(mayor_h, h.alto);
    }
    const double P = REJILLA_PROPORCION, prop1 = suma_w / mayor_h, propN = mayor_w / suma_h;
    // Even the widest layout, a single row, does not exceed P. Three sheets of 10x20 give 30 / 20
    // = 1.5, so 1 row of 3.
    if (prop1 <= P) {
        *filas = 1;
        *columnas = n;
        return CIERTO;
    }
    // Even a single column is at least as wide in proportion as P. Three sheets of 40x5 give 40 /
    // 15 = 2.67, so 3 rows of 1.
    if (propN >= P) {
        *filas = n;
        *columnas = 1;
        return CIERTO;
    }
    // Between the two: the fewest columns whose proportion is at most P,
    // or one column more when that one is nearer.  Two sheets are the
    // one-column and one-row layouts themselves.
    uint32_t c = n == 2 ? 1 : n - 1;
    // actual belongs to c columns and anterior to c + 1; the choice at the end relies on that
    // pairing. With more than two sheets anterior starts as the single row's proportion, that of n
    // columns.
    double actual = n == 2 ? propN : 0.0, anterior = prop1;
    if (n > 2) {
        // Walks down from n - 1 columns and stops at the first proportion not above P. Four 10x10
        // sheets in 3 columns give 30 / 20 = 1.5, so the walk ends there with anterior = 4.
        for (; c > 0; c--) {
            actual = proporcion(hojas, c);
            if (actual <= P) break;
            anterior = actual;
        }
        if (c == 0) c = 1;   // one column is propN, below P: not reached
    }
    // Equal distances go to the extra column. Two 10x10 sheets have 0.5 in one column and 2 in one
    // row; P lies 1.07 from the first and 0.43 from the second, so c becomes 2.
    if (P - actual >= anterior - P) c++;
    *columnas = c;
    *filas = filas_de(n, c);
    return CIERTO;
}

BOOL rejilla_calcula(rejilla_t *r, const rejilla_hojas_t &hojas, rejilla_origenes_t *origenes)
{
    if (r == NULL) return FALSO;
    if (origenes != NULL) origenes->clear();
    uint32_t R, C;
    if (hojas.empty()) {
        vacia(r);
        return FALSO;
    }
    // Asked before vacia, so that a refused size leaves the old grid standing; the origins have
    // been cleared by then.
    if (!rejilla_dimensiones(hojas, &R, &C)) return FALSO;
    vacia(r);
    r->alturas_filas = arr_Crear(0, elem_DOUBLE, 0);
    r->anchuras_columnas = arr_Crear(0, elem_DOUBLE, 0);
    const uint32_t n = (uint32_t)hojas.size();
    for (uint32_t i = 0; i < R; i++) {
        double mayor = 0.0;
        // The min keeps a partly filled last row inside the list. Heights of 20 and 30 in one row
        // store 36.
        for (uint32_t s = i * C; s < std::min(n, (i + 1) * C); s++) mayor = std::max(mayor, hojas[s].alto);
        arr_AnyadirDouble(r->alturas_filas, REJILLA_HOLGURA * mayor);
        r->alto_total += REJILLA_HOLGURA * mayor;
    }
    for (uint32_t j = 0; j < C; j++) {
        double mayor = 0.0;
        for (uint32_t s = j; s < n; s += C) mayor = std::max(mayor, hojas[s].ancho);
        arr_AnyadirDouble(r->anchuras_columnas, REJILLA_HOLGURA * mayor);
        r->ancho_total += REJILLA_HOLGURA * mayor;
    }
    if (origenes != NULL) {
        // Rows are kept top first but y grows upwards, so y starts at the total height and drops
        // by one row each time. With rows of 24 and 48 the total is 72: the first row's origins
        // lie at 48 + 1 = 49, the second's at 0 + 2 = 2.
        double y = r->alto_total;
        for (uint32_t i = 0; i < R; i++) {
            y -= fila(r, i);
            double x = 0.0;
            // The second condition skips the empty cells at the end of the last row, so there is
            // one origin per sheet, in sheet order.
            for (uint32_t j = 0; j < C && i * C + j < n; j++) {
                origenes->push_back({x + columna(r, j) / REJILLA_MARGEN_ORIGEN, y + fila(r, i) / REJILLA_MARGEN_ORIGEN});
                x += columna(r, j);
            }
        }
    }
    return CIERTO;
}

int rejilla_posicion_nueva(const rejilla_t *r, uint32_t n, rejilla_hoja_t nueva, double *x, double *y)
{
    const uint32_t R = rejilla_num_filas(r), C = rejilla_num_columnas(r);
    // Needs a free cell for sheet n, counted from 0. The product is taken in 64 bits so that it
    // cannot wrap, and on a return of 1 neither x nor y is written.
    if (R == 0 || C == 0 || (uint64_t)R * C < (uint64_t)n + 1) return 1;
    const uint32_t j = n % C;
    // The new sheet is placed in the last row, whose bottom is y = 0. Its cell must already hold
    // 1.2 times the sheet: a column of 24 takes a width of 20 but not 21.
    if (columna(r, j) < REJILLA_HOLGURA * nueva.ancho || fila(r, R - 1) < REJILLA_HOLGURA * nueva.alto) return 1;
    double antes = 0.0;
    for (uint32_t k = 0; k < j; k++) antes += columna(r, k);
    *x = antes + columna(r, j) / REJILLA_MARGEN_ORIGEN;
    *y = fila(r, R - 1) / REJILLA_MARGEN_ORIGEN;
    return 0;
}

BOOL rejilla_recalcular_al_quitar(const rejilla_t *r, uint32_t a, const rejilla_hojas_t &hojas)
{
    const uint32_t R = rejilla_num_filas(r), C = rejilla_num_columnas(r), N = (uint32_t)hojas.size();
    if (R == 0 || C == 0 || a >= N) return CIERTO;
    // Only the last sheet can go without a rebuild, since removing an earlier one shifts all that
    // follow. It must also not be alone in the last row: with 3 columns and 3 rows, 7 sheets ask
    // for a rebuild.
    if (N == C * (R - 1) + 1 || a < N - 1) return CIERTO;
    const uint32_t n = a % C;
    const double w = hojas[a].ancho, h = hojas[a].alto;
    // The sheet fixed its column's width, so the column keeps it only if a sheet in a row above
    // has the same width.
    if (columna(r, n) == REJILLA_HOLGURA * w) {
        bool otra = false;
        for (uint32_t s = n; s < N && s / C < R - 1; s += C)
            if (REJILLA_HOLGURA * hojas[s].ancho == columna(r, n)) otra = true;
        if (!otra) return CIERTO;
    }
    if (fila(r, R - 1) != REJILLA_HOLGURA * h) return FALSO;
    // The removed sheet is the last one, so its neighbours in the row are just the n sheets to its
    // left. One of the same height keeps the row as it is.
    for (uint32_t s = (R - 1) * C; s < (R - 1) * C + n && s < N; s++)
        if (REJILLA_HOLGURA * hojas[s].alto == fila(r, R - 1)) return FALSO;
    return CIERTO;
}

BOOL rejilla_recalcular_al_cambiar(const rejilla_t *r, uint32_t a, const rejilla_hojas_t &hojas,
                                   rejilla_hoja_t nueva)
{
    const uint32_t R = rejilla_num_filas(r), C = rejilla_num_columnas(r), N = (uint32_t)hojas.size();
    if (R == 0 || C == 0 || a >= N || a / C >= R) return CIERTO;
    const uint32_t f = a / C, g = a % C;
    // The new size outgrows its cell. Past this point the only question is whether the cell would
    // become too large.
    if (columna(r, g) < REJILLA_HOLGURA * nueva.ancho || fila(r, f) < REJILLA_HOLGURA * nueva.alto) return CIERTO;
    bool otra = false;
    // Looks for another sheet that still holds the column at its width, and the loop below does
    // the same for the row. Sheet a is passed over in both, so hojas[a] may carry the old or the
    // new size.
    for (uint32_t s = g; s < N; s += C)
        if (s != a && REJILLA_HOLGURA * hojas[s].ancho == columna(r, g)) otra = true;
    if (!otra) return CIERTO;
    for (uint32_t s = f * C; s < std::min(N, (f + 1) * C); s++)
        if (s != a && REJILLA_HOLGURA * hojas[s].alto == fila(r, f)) return FALSO;
    return CIERTO;
}

uint16_t rejilla_plano_en(const rejilla_t *r, double x, double y)
{
    const uint32_t R = rejilla_num_filas(r), C = rejilla_num_columnas(r);
    // The range test is negated so that a NaN coordinate falls outside.
    if (R == 0 || C == 0 || !(x >= 0.0 && x <= r->ancho_total && y >= 0.0 && y <= r->alto_total))
        return REJILLA_FUERA;
    uint32_t col = UINT32_MAX, fil = UINT32_MAX;
    double suma = 0.0;
    // A border between two columns belongs to the left one: with widths of 24 and 24, x = 24 gives
    // column 0. UINT32_MAX stands for not found yet.
    for (uint32_t j = 0; j < C && col == UINT32_MAX; j++) {
        suma += columna(r, j);
        if (x <= suma) col = j;
    }
    suma = 0.0;
    for (uint32_t i = 0; i < R && fil == UINT32_MAX; i++) {
        suma += fila(r, i);
        // A border between two rows belongs to the upper one, as rows are measured down from the
        // top.
        if (y >= r->alto_total - suma) fil = i;
    }
    // The sums may fall a rounding short of the totals at the far edges.
    if (col == UINT32_MAX) col = C - 1;
    if (fil == UINT32_MAX) fil = R - 1;
    // The number is that of the cell, not of a sheet: an empty cell at the end of the last row
    // gives one too, so callers compare it with their sheet count.
    const uint64_t k = (uint64_t)fil * C + col;
    return k < REJILLA_FUERA ? (uint16_t)k : (uint16_t)REJILLA_FUERA;
}

// ---------------------------------------------------------------- text form

void rejilla_graba(const rejilla_t *r, FILE *f)
{
    const uint32_t R = rejilla_num_filas(r), C = rejilla_num_columnas(r);
    // An empty grid writes its three lines as well, since rejilla_lee reads a line of sizes even
    // for counts of 0.
    ctxt_graba_ulong(f, R);
    ctxt_graba_ulong(f, C);
    ctxt_fin_linea(f);
    for (uint32_t i = 0; i < R; i++) ctxt_graba_double(f, fila(r, i));
    for (uint32_t j = 0; j < C; j++) ctxt_graba_double(f, columna(r, j));
    ctxt_fin_linea(f);
    ctxt_graba_double(f, r->ancho_total);
    ctxt_graba_double(f, r->alto_total);
    ctxt_fin_linea(f);
}

// The margin is relative to b but never below 1e-6: a sum of 250 allows a difference of 0.00025.
static bool cerca(double a, double b) { return std::fabs(a - b) <= REJILLA_TOTALES * std::max(1.0, std::fabs(b)); }

BOOL rejilla_lee(rejilla_t *r, ctxt_t *t)
{
    if (r == NULL || t == NULL) return FALSO;
    std::vector<std::string> v;
    long long R, C;
    if (!ctxt_lee_valores(t, &v, 2) || !ctxt_a_long(t, v[0], 0, 65535, &R) || !ctxt_a_long(t, v[1], 0, 65535, &C))
        return FALSO;
    if ((R == 0) != (C == 0)) return ctxt_falla(t, "rejilla de filas sin columnas");
    if (R * C > 65535) return ctxt_falla(t, "rejilla de más de 65535 hojas");
    std::string linea;
    if (!ctxt_lee_linea(t, &linea)) return ctxt_falla(t, "faltan los tamaños de la rejilla");
    std::vector<std::string> tam;
    // Cuts at each tab or space and drops empty pieces, so the tab after the last value adds no
    // size.
    for (size_t p = 0; p < linea.size();) {
        const size_t e = linea.find_first_of("\t ", p);
        const std::string x = linea.substr(p, e == std::string::npos ? std::string::npos : e - p);
        if (!x.empty()) tam.push_back(x);
        p = e == std::string::npos ? linea.size() : e + 1;
    }
    if (tam.size() != (size_t)(R + C)) return ctxt_falla(t, "los tamaños no son los de las filas y columnas");
    std::vector<double> d(tam.size());
    double suma_h = 0, suma_w = 0;
    for (size_t k = 0; k < tam.size(); k++) {
        if (!ctxt_a_double(t, tam[k], &d[k])) return FALSO;
        if (!(d[k] > 0.0)) return ctxt_falla(t, "tamaño de fila o columna no positivo");
        (k < (size_t)R ? suma_h : suma_w) += d[k];
    }
    double ancho, alto;
    if (!ctxt_lee_valores(t, &v, 2) || !ctxt_a_double(t, v[0], &ancho) || !ctxt_a_double(t, v[1], &alto)) return FALSO;
    if (!cerca(ancho, suma_w) || !cerca(alto, suma_h)) return ctxt_falla(t, "totales que no son la suma de los tamaños");
    // All checks are behind, so the old grid can go; every failure above returns with it
    // untouched.
    vacia(r);
    if (R > 0) {
        r->alturas_filas = arr_Crear(0, elem_DOUBLE, 0);
        r->anchuras_columnas = arr_Crear(0, elem_DOUBLE, 0);
        for (size_t k = 0; k < d.size(); k++) arr_AnyadirDouble(k < (size_t)R ? r->alturas_filas : r->anchuras_columnas, d[k]);
    }
    // The totals are kept as read, not as summed, so they may differ slightly from the sizes;
    // rejilla_plano_en allows for that at the far edges.
    r->ancho_total = ancho;
    r->alto_total = alto;
    return CIERTO;
}
