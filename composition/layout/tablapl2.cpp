// tablapl2.cpp - the table of a sheet.
#include "tablapl2.h"

#include <algorithm>
#include <cassert>
#include <vector>

#include "atrib.h"
#include "polig.h"
#include "polig_c.h"
#include "velkspy.h"
#include "vplan_primitivas.h"

// Packs the table rows of a sheet's drawings into columns set from right to left in the usable
// zone, and numbers, draws, writes and reads those columns. A column holds mini tables, each a
// block of one table, and these hold the rows. For a new row, empaqueta duplicates the existing
// rows by table with tablas_recopila, packs them afresh with tablas_coloca, and the caller swaps
// the list only on success; removing a drawing thins the columns and then repacks likewise. An
// empty table is a NULL list. Numbering and drawing both walk from the last column to the first,
// an order they must keep in common.
#define TABLAS_ALTURA_INICIAL 50000.0

// Answers NULL for a missing list or an index past its end, so callers can test one pointer
// instead of both conditions.
static const tabla2_t *tabla_de(const tablarray_t *tablas, uint32_t indice)
{
    if (tablas == NULL || indice >= tablarray_num_tablas(tablas)) return NULL;
    return tablarray_tabla(tablas, indice);
}

static uint32_t num_columnas(const array_t *s) { return s != NULL ? arr_GetNumElementos(s) : 0; }

static subtabla_t *columna(const array_t *s, uint32_t k) { return (subtabla_t *)arr_GetPuntero(s, k); }

static void destruye_columna(void *p)
{
    subtabla_t *s = (subtabla_t *)p;
    subtabla_libera(&s);
}

void tablas_libera(array_t **subtablas)
{
    if (subtablas == NULL || *subtablas == NULL) return;
    arr_DestruirPunteros(*subtablas, destruye_columna);
    *subtablas = NULL;
}

// Formats of 0 and up index formatos; negative ones index falsos through -1 - formato, so -1 is
// entry 0 and -3 is entry 2. A missing list gives FALSO.
BOOL tablas_zona(int32_t formato, const caj_t *cajetin, const formarray_t *formatos, const formarray_t *falsos,
                 array_t *poli)
{
    if (formato >= 0) return formatos != NULL && formarray_poligono_util(formatos, (uint32_t)formato, cajetin, poli);
    return falsos != NULL && formarray_poligono_util(falsos, (uint32_t)(-1 - formato), cajetin, poli);
}

// recopila must have n entries, each NULL or a list to append to. The rows are duplicated, so the
// lists outlive the columns and are freed apart with tablas_libera_recopila. Lists are created on
// the first row, which leaves NULL for a table without rows.
void tablas_recopila(const array_t *subtablas, array_t **recopila, uint32_t n)
{
    for (uint32_t k = 0; k < num_columnas(subtablas); k++) {
        const subtabla_t *s = columna(subtablas, k);
        for (uint32_t d = 0; d < subtabla_num_minitablas(s); d++) {
            const minitabla_t *m = subtabla_minitabla(s, d);
            // Rows of a table index outside recopila are left out, since the index is used
            // directly as a position in it.
            if (m->indice_de_tabla >= n) continue;
            array_t *&lista = recopila[m->indice_de_tabla];
            if (lista == NULL) lista = arr_Crear(0, elem_PUNTERO, 0);
            for (uint32_t i = 0; i < arr_GetNumElementos(m->filas); i++)
                arr_AnyadirPuntero(lista, dibufil2_duplica((const dibufil2_t *)arr_GetPuntero(m->filas, i)));
        }
    }
}

void tablas_libera_recopila(array_t **recopila, uint32_t n)
{
    for (uint32_t t = 0; t < n; t++)
        if (recopila[t] != NULL) {
            arr_DestruirPunteros(recopila[t], dibufil2_destruye_elemento);
            recopila[t] = NULL;
        }
}

// Height of the shortest single-row block, which is the least a new column must offer to be of
// use. With an unknown table or no rows the starting value of 50000 comes back unchanged.
double tablas_altura_minima(const array_t *filas, uint32_t tabla, BOOL con_pie, const tablarray_t *tablas)
{
    double minima = TABLAS_ALTURA_INICIAL;
    const tabla2_t *t = tabla_de(tablas, tabla);
    if (t == NULL || filas == NULL) return minima;
    for (uint32_t i = 0; i < arr_GetNumElementos(filas); i++)
        minima = std::min(minima, tabla2_altura(t, ((const dibufil2_t *)arr_GetPuntero(filas, i))->datos, con_pie));
    return minima;
}

// Finds where the next column goes: x is its right edge, y its top. Answers 2 with the three
// outputs set, 1 when the width is there but the height is not, and 0 when the width is lacking,
// the table is unknown or the zone has neither 4 nor 6 points. On 0 and 1 the outputs are
// untouched.
int tablas_posicion_columna(const array_t *subtablas, double *inicio_x, double *inicio_y, double *altura_disponible,
                            uint32_t tabla, const array_t *zona, double altura_minima, const tablarray_t *tablas)
{
    assert(inicio_x != NULL && inicio_y != NULL && altura_disponible != NULL && zona != NULL);
    const tabla2_t *t = tabla_de(tablas, tabla);
    const uint32_t n = arr_GetNumElementos(zona);
    // The indices used below rely on the point order. Four points are a rectangle, with P[0] at
    // the lower left, P[1] below P[2] on the right side. Six are an L with the title block cut out
    // at the lower right: P[1] is where the cut begins, P[3] lies on its top at the right edge and
    // P[4] is the upper right corner.
    if (t == NULL || (n != 6 && n != 4)) return 0;
    std::vector<std::pair<double, double>> P(n);
    for (uint32_t i = 0; i < n; i++) arr_GetPunto2D(zona, i, &P[i].first, &P[i].second);
    bool sin_alternativa = true;
    double x, y, h;
    // The first column starts at the right edge; over a title block only the height above it is
    // available. With the zone (0,0) (20,0) (20,5) (40,5) (40,30) (0,30) that is x = 40, y = 30, h
    // = 25.
    if (num_columnas(subtablas) == 0) {
        if (n == 6) {
            x = P[4].first;
            y = P[4].second;
            h = P[4].second - P[3].second;
            sin_alternativa = false;
        } else {
            x = P[2].first;
            y = P[2].second;
            h = P[2].second - P[1].second;
        }
    } else {
        // Later columns continue from the left edge of the last one. In the L zone, a right edge
        // at or left of P[1] has cleared the title block and gets the full height; otherwise the
        // column still stands over it, even if only partly.
        x = subtabla_borde_izquierdo(columna(subtablas, num_columnas(subtablas) - 1));
        if (n == 6) {
            y = P[4].second;
            if (x <= P[1].first) {
                h = P[4].second - P[0].second;
            } else {
                h = P[4].second - P[3].second;
                sin_alternativa = false;
            }
        } else {
            y = P[2].second;
            h = P[2].second - P[1].second;
        }
    }
    if (x - P[0].first < t->anchura) return 0;
    auto pon = [&](double px, double py, double ph) {
        *inicio_x = px;
        *inicio_y = py;
        *altura_disponible = ph;
        return 2;
    };
    // In the same zone, with a table 15 wide, a needed height of 20 fits in 25 and the column
    // stays at x = 40. A needed height of 27 does not, so the column moves to x = 20, where the
    // full 30 is available. A needed height of 31 answers 1.
    if (altura_minima <= h) return pon(x, y, h);
    if (sin_alternativa) return 1;
    // Left of the title block, with the full height.
    if (P[1].first - P[0].first < t->anchura) return 0;
    if (altura_minima <= P[4].second - P[0].second) return pon(P[1].first, P[4].second, P[4].second - P[0].second);
    return 1;
}

// Appends a column only when tablas_posicion_columna answers 2, and creates the list on first use.
// That answer also guarantees a known table, which is why its width is read without a check.
BOOL tablas_nueva_columna(array_t **subtablas, double *inicio_x, double *inicio_y, double *altura_disponible,
                          uint32_t tabla, const array_t *zona, double altura_minima, const tablarray_t *tablas)
{
    assert(subtablas != NULL);
    if (tablas_posicion_columna(*subtablas, inicio_x, inicio_y, altura_disponible, tabla, zona, altura_minima,
                                tablas) != 2)
        return FALSO;
    subtabla_t *s = subtabla_crea();
    subtabla_pon(s, *inicio_x, *inicio_y, tabla_de(tablas, tabla)->anchura, *altura_disponible);
    if (*subtablas == NULL) *subtablas = arr_Crear(0, elem_PUNTERO, 0);
    arr_AnyadirPuntero(*subtablas, s);
    return CIERTO;
}

static subtabla_t *ultima(const array_t *s) { return columna(s, num_columnas(s) - 1); }

// A mini table of the row alone (with or without foot) at the front of the
// last column; FALSO when it cannot be made or does not fit.
static BOOL nueva_minitabla(array_t *subtablas, const dibufil2_t *fila, uint32_t tabla, BOOL con_pie,
                            const tablarray_t *tablas)
{
    const double h = tabla2_altura(tabla_de(tablas, tabla), fila->datos, con_pie);
    dibufil2_t *copia = dibufil2_duplica(fila);
    minitabla_t *m = minitabla_crea(copia, tabla, con_pie ? 1 : 0, h, tablas);
    // A failed minitabla_crea has not taken the duplicate, so it is still this function's to free.
    if (m == NULL) {
        dibufil2_destruye(&copia);
        return FALSO;
    }
    const BOOL ok = subtabla_anyade_minitabla(ultima(subtablas), m, tablas);
    minitabla_libera(&m);
    return ok;
}

// Packs the rows table by table, in the order of tabla_en_posicion. Each table opens with one
// block that has the foot; its other rows join existing blocks or open columns with blocks without
// foot. The columns are later walked from last to first, so the block with the foot is the last of
// its table in that walk. On FALSO the columns made so far remain in *subtablas for the caller to
// discard. The rows in recopila are only read.
BOOL tablas_coloca(array_t **subtablas, array_t **recopila, uint32_t n, const array_t *zona, const tablarray_t *tablas)
{
    assert(subtablas != NULL && zona != NULL);
    BOOL primera = CIERTO;
    for (uint32_t p = 0; p < n && p < tablarray_num_tablas(tablas); p++) {
        const uint32_t t = arr_GetULong(tablas->tabla_en_posicion, p);
        if (t >= n || recopila[t] == NULL || arr_GetNumElementos(recopila[t]) == 0) continue;
        const tabla2_t *tabla = tabla_de(tablas, t);
        // Holds borrowed pointers to the rows still to be placed; erasing from it frees nothing.
        std::vector<const dibufil2_t *> L;
        for (uint32_t i = 0; i < arr_GetNumElementos(recopila[t]); i++)
            L.push_back((const dibufil2_t *)arr_GetPuntero(recopila[t], i));
        auto minima = [&](BOOL con_pie) {
            double m = TABLAS_ALTURA_INICIAL;
            for (const dibufil2_t *f : L) m = std::min(m, tabla2_altura(tabla, f->datos, con_pie));
            return m;
        };
        double x, y, h;
        if (num_columnas(*subtablas) == 0 && !tablas_nueva_columna(subtablas, &x, &y, &h, t, zona, minima(CIERTO), tablas))
            return FALSO;
        // The first block, with foot.
        const double libre = ultima(*subtablas)->altura_disponible;
        size_t elegida = L.size();
        // Takes the first row whose block fits in what is left of the last column, not necessarily
        // the first row of the list. With 5.0 left and blocks of 6.0, 4.0 and 3.0, the second is
        // chosen.
        for (size_t i = 0; i < L.size() && elegida == L.size(); i++)
            if (tabla2_altura(tabla, L[i]->datos, CIERTO) <= libre) elegida = i;
        // No row fits below what the column already holds. A later table may open another column;
        // for the first table placed this ends the packing.
        if (elegida == L.size()) {
            if (primera) return FALSO;
            if (!tablas_nueva_columna(subtablas, &x, &y, &h, t, zona, minima(CIERTO), tablas)) return FALSO;
            elegida = 0;
            // The new column was only asked to hold the shortest block, so the height of row 0 has
            // to be compared on its own.
            if (tabla2_altura(tabla, L[0]->datos, CIERTO) > ultima(*subtablas)->altura_disponible) return FALSO;
        }
        if (!nueva_minitabla(*subtablas, L[elegida], t, CIERTO, tablas)) return FALSO;
        L.erase(L.begin() + (long)elegida);
        primera = FALSO;
        // The rest, each into the first mini table of the table with room.
        while (!L.empty()) {
            const dibufil2_t *f = L.front();
            BOOL puesta = FALSO;
            for (uint32_t k = 0; !puesta && k < num_columnas(*subtablas); k++) {
                subtabla_t *s = columna(*subtablas, k);
                for (uint32_t d = 0; !puesta && d < subtabla_num_minitablas(s); d++) {
                    const minitabla_t *m = subtabla_minitabla(s, d);
                    if (m->indice_de_tabla != t) continue;
                    // Height the column would lose by taking this row into the block. A negative
                    // result is treated as a refusal, and the row must take strictly less than the
                    // free height.
                    const double hf = minitabla_altura_fila(m, f->datos, CIERTO, tablas);
                    if (hf >= 0.0 && hf < s->altura_disponible)
                        puesta = subtabla_anyade_fila(s, d, f->indice_de_dibujo, f->indice_poligono, f->indice_dato,
                                                      f->datos, hf, tablas);
                }
            }
            if (!puesta) {
                // No block of this table has room, so the row opens a column with a block of its
                // own. The column was again sized for the shortest remaining row, hence the
                // separate comparison for this one.
                if (!tablas_nueva_columna(subtablas, &x, &y, &h, t, zona, minima(FALSO), tablas)) return FALSO;
                if (tabla2_altura(tabla, f->datos, FALSO) > ultima(*subtablas)->altura_disponible) return FALSO;
                if (!nueva_minitabla(*subtablas, f, t, FALSO, tablas)) return FALSO;
            }
            L.erase(L.begin());
        }
    }
    return CIERTO;
}

// The rows of the list plus extra (may be NULL), packed into a new list.
static BOOL empaqueta(const array_t *subtablas, const dibufil2_t *extra, const array_t *zona, const tablarray_t *tablas,
                      array_t **nueva)
{
    // One slot per table of the composition. extra must carry a table index below this count,
    // because it indexes recopila unchecked; tablas_mete_dibujo filters such rows beforehand.
    const uint32_t n = tablarray_num_tablas(tablas);
    std::vector<array_t *> recopila(n, nullptr);
    tablas_recopila(subtablas, recopila.data(), n);
    if (extra != NULL) {
        array_t *&lista = recopila[extra->datos->indice_tabla];
        if (lista == NULL) lista = arr_Crear(0, elem_PUNTERO, 0);
        arr_AnyadirPuntero(lista, dibufil2_duplica(extra));
    }
    *nueva = NULL;
    // The current columns are never altered here. The result goes to *nueva, and a partial packing
    // is freed, so after FALSO *nueva is NULL. With no rows at all the answer is CIERTO, also with
    // NULL.
    const BOOL ok = tablas_coloca(nueva, recopila.data(), n, zona, tablas);
    tablas_libera_recopila(recopila.data(), n);
    if (!ok) tablas_libera(nueva);
    return ok;
}

// Adds the drawing's row blocks one at a time, repacking the whole list for each. FALSO means that
// one did not fit, that there is no zone or table, or that the drawing brought no usable rows.
// Blocks accepted before a failure stay in *subtablas, so a caller that needs all or nothing has
// to keep the earlier list itself.
BOOL tablas_mete_dibujo(array_t **subtablas, uint32_t indice_dibujo, const dibujos_t *dibujo, int32_t formato,
                        const caj_t *cajetin, const tablarray_t *tablas, const formarray_t *formatos,
                        const formarray_t *falsos, std::string *aviso)
{
    assert(subtablas != NULL && dibujo != NULL && tablas != NULL);
    const uint32_t n = tablarray_num_tablas(tablas);
    array_t *zona = arr_Crear(0, elem_PUNTO2D, 0);
    if (n == 0 || !tablas_zona(formato, cajetin, formatos, falsos, zona)) {
        arr_Destruir(zona);
        return FALSO;
    }
    double x0, y0, x1, y1;
    polig_limites(zona, &x0, &y0, &x1, &y1);
    BOOL alguno = FALSO, ok = CIERTO, avisado = FALSO;
    for (uint32_t i = 0; ok && dibujo->poligonos != NULL && i < arr_GetNumElementos(dibujo->poligonos); i++) {
        const polidibu_t *p = dibujos_poligono(dibujo, i);
        for (uint32_t k = 0; ok && p->datos_tabla != NULL && k < arr_GetNumElementos(p->datos_tabla); k++) {
            const datotabl_t *datos = (const datotabl_t *)arr_GetPuntero(p->datos_tabla, k);
            if (datos->num_filas_tabla == 0) continue;
            // Rows of an unknown table are skipped without failing the drawing, and the notice is
            // written once however many there are. The check also protects the indexing in
            // empaqueta.
            if (datos->indice_tabla >= n) {
                if (aviso != NULL && !avisado)
                    *aviso = "filas de una tabla que no está en la composición (dibujo " +
                             std::to_string(dibujo->familia) + "/" + std::to_string(dibujo->indice) + ")";
                avisado = CIERTO;
                continue;
            }
            // A block with head and foot taller than the whole zone fits in no column, so this
            // stops before a repacking is tried.
            if (tabla2_altura(tabla_de(tablas, datos->indice_tabla), datos, CIERTO) > y1 - y0) {
                ok = FALSO;
                break;
            }
            dibufil2_t *fila = dibufil2_crea_con_datos(indice_dibujo, i, k, datos);
            array_t *nueva = NULL;
            ok = empaqueta(*subtablas, fila, zona, tablas, &nueva);
            // empaqueta packed a duplicate, so this row is freed whatever the result.
            dibufil2_destruye(&fila);
            if (ok) {
                tablas_libera(subtablas);
                *subtablas = nueva;
                alguno = CIERTO;
            }
        }
    }
    arr_Destruir(zona);
    return ok && alguno;
}

void tablas_quita_filas_dibujo(array_t **subtablas, uint32_t indice_dibujo, const tablarray_t *tablas, BOOL *vacia)
{
    assert(subtablas != NULL);
    if (vacia != NULL) *vacia = FALSO;
    // Goes backwards so that removing a column does not shift the ones still to be visited.
    for (uint32_t k = num_columnas(*subtablas); k-- > 0;) {
        subtabla_t *s = columna(*subtablas, k);
        subtabla_quita_dibujo(s, indice_dibujo, tablas);
        if (subtabla_num_minitablas(s) == 0) {
            subtabla_libera(&s);
            // The column has just been freed, so its slot is cleared before it is removed from the
            // array.
            arr_SetPuntero(*subtablas, k, NULL);
            arr_BorrarPuntero(*subtablas, k);
        }
    }
    // Keeps the rule that a table without columns is a NULL list. *vacia is therefore also CIERTO
    // when there was no list to begin with.
    if (*subtablas != NULL && num_columnas(*subtablas) == 0) {
        arr_Destruir(*subtablas);
        *subtablas = NULL;
    }
    if (*subtablas == NULL && vacia != NULL) *vacia = CIERTO;
}

// CIERTO means that no table is left on the sheet, not that the repacking succeeded. The rows go
// in any case; repacking only closes the gaps they leave.
BOOL tablas_quita_dibujo(array_t **subtablas, uint32_t indice_dibujo, int32_t formato, const caj_t *cajetin,
                         const tablarray_t *tablas, const formarray_t *formatos, const formarray_t *falsos)
{
    assert(subtablas != NULL);
    tablas_quita_filas_dibujo(subtablas, indice_dibujo, tablas, NULL);
    if (*subtablas == NULL) return CIERTO;
    array_t *zona = arr_Crear(0, elem_PUNTO2D, 0);
    array_t *nueva = NULL;
    // When the rest no longer packs, the columns stay as they are, thinned.
    if (tablas_zona(formato, cajetin, formatos, falsos, zona) && empaqueta(*subtablas, NULL, zona, tablas, &nueva)) {
        tablas_libera(subtablas);
        *subtablas = nueva;
    }
    arr_Destruir(zona);
    return *subtablas == NULL;
}

// Stepped outline of all columns: along the top from right to left, then back along the bottoms.
// Two columns with right edges 40 and 25, left edges 25 and 10, top 30 and occupied heights 10 and
// 4 give (40,30) (10,30) (10,26) (25,26) (25,20) (40,20). *contorno must come in NULL; the caller
// frees the array, which is empty when there are no columns.
void tablas_contorno(const array_t *subtablas, array_t **contorno)
{
    assert(contorno != NULL && *contorno == NULL);
    *contorno = arr_Crear(0, elem_PUNTO2D, 0);
    const uint32_t n = num_columnas(subtablas);
    if (n == 0) return;
    const subtabla_t *primera = columna(subtablas, 0), *ult = columna(subtablas, n - 1);
    arr_AnyadirPunto2D(*contorno, primera->inicio_x, primera->inicio_y);
    arr_AnyadirPunto2D(*contorno, subtabla_borde_izquierdo(ult), ult->inicio_y);
    for (uint32_t k = n; k-- > 0;) {
        const subtabla_t *s = columna(subtablas, k);
        const double fondo = s->inicio_y - subtabla_altura_ocupada(s);
        // The bottom runs to the right edge of the next column rather than to this column's own
        // left edge. A gap left when a column was moved beside the title block thus stays inside
        // the outline.
        const double izquierda = k == n - 1 ? subtabla_borde_izquierdo(s) : columna(subtablas, k + 1)->inicio_x;
        arr_AnyadirPunto2D(*contorno, izquierda, fondo);
        arr_AnyadirPunto2D(*contorno, s->inicio_x, fondo);
    }
    polig_limpia(*contorno);
}

// Counts the rows that precede the block in the walk, so the result starts at 0: after blocks of 3
// and 2 rows of the same table it is 5. Other tables are not counted. TABLAS_SIN_FILA means not
// found, or a count beyond int32_t, which the 64-bit sum detects.
int32_t tablas_numero_fila(const array_t *subtablas, uint32_t indice_dibujo, uint32_t poligono, uint32_t indice_dato,
                           uint32_t tabla)
{
    int64_t antes = 0;
    for (uint32_t k = num_columnas(subtablas); k-- > 0;) {
        const subtabla_t *s = columna(subtablas, k);
        for (uint32_t d = 0; d < subtabla_num_minitablas(s); d++) {
            const minitabla_t *m = subtabla_minitabla(s, d);
            if (m->indice_de_tabla != tabla) continue;
            for (uint32_t i = 0; i < arr_GetNumElementos(m->filas); i++) {
                const dibufil2_t *f = (const dibufil2_t *)arr_GetPuntero(m->filas, i);
                if (f->indice_de_dibujo == indice_dibujo && f->indice_poligono == poligono &&
                    f->indice_dato == indice_dato)
                    return antes > INT32_MAX ? TABLAS_SIN_FILA : (int32_t)antes;
                antes += f->datos->num_filas_tabla;
            }
        }
    }
    return TABLAS_SIN_FILA;
}

uint32_t tablas_dibuja(const array_t *subtablas, vplan_salida_t *salida, BOOL seleccionado, int16_t familia_base,
                       int16_t num_familia, int32_t *numero, double dx, double dy, const texto_var_t *textos,
                       const tablarray_t *tablas)
{
    assert(salida != NULL && numero != NULL);
    // The totals and the previous table are shared by all columns, so they carry over from one to
    // the next; the walk must keep its order. The totals buffer is released once, after the last
    // column.
    totales_t totales = {0, NULL};
    uint32_t anterior = MINITABLA_SIN_TABLA, faltan = 0;
    for (uint32_t k = num_columnas(subtablas); k-- > 0;)
        faltan += subtabla_dibuja(columna(subtablas, k), salida, &anterior, seleccionado, &totales, familia_base,
                                  num_familia, numero, dx, dy, textos, tablas);
    if (totales.totales != NULL) mem_free(totales.totales);
    return faltan;
}

static array_t *contorno_movido(const array_t *subtablas, double dx, double dy)
{
    array_t *c = NULL;
    tablas_contorno(subtablas, &c);
    polig_traslada(c, dx, dy);
    return c;
}

void tablas_rellena_contorno(const array_t *subtablas, vplan_salida_t *salida, double dx, double dy)
{
    array_t *c = contorno_movido(subtablas, dx, dy);
    // An outline without columns is empty and one with fewer than three points encloses no area,
    // so neither is filled.
    if (arr_GetNumElementos(c) >= 3) vplan_poligono_relleno(salida, c, 0);
    arr_Destruir(c);
}

void tablas_dibuja_contorno(const array_t *subtablas, vplan_salida_t *salida, BOOL resaltado, double dx, double dy)
{
    array_t *c = contorno_movido(subtablas, dx, dy);
    const BOOL pantalla = vplan_salida(salida) == SALIDA_PANTALLA;
    // Pen settings are touched only for screen output, between saving and restoring the graphics
    // state; other outputs draw with whatever is already set.
    if (pantalla) {
        gguardar();
        ggrosor(0);
        gmodo_normal();
        gcolor(resaltado ? 0 : 4);
    }
    if (arr_GetNumElementos(c) >= 2) vplan_polilinea(salida, c);
    if (pantalla) {
        ggrosor(1);
        greponer();
    }
    arr_Destruir(c);
}

// Writes the number of columns on its own line. tablas_lee takes that number as n, so its caller
// must have read it already.
void tablas_graba(const array_t *subtablas, FILE *f)
{
    ctxt_graba_ulong(f, num_columnas(subtablas));
    ctxt_fin_linea(f);
    for (uint32_t k = 0; k < num_columnas(subtablas); k++) subtabla_graba(columna(subtablas, k), f);
}

// Reads into a separate list and replaces *subtablas only when all n columns are good, so after an
// error the old columns remain. n of 0 is valid and leaves a NULL list.
BOOL tablas_lee(array_t **subtablas, uint32_t n, ctxt_t *t, const tablarray_t *tablas)
{
    assert(subtablas != NULL && t != NULL);
    if (n == 0) {
        tablas_libera(subtablas);
        return CIERTO;
    }
    if (!ctxt_quedan_lineas(t, n)) return FALSO;
    array_t *leidas = arr_Crear(0, elem_PUNTERO, 0);
    BOOL ok = CIERTO;
    for (uint32_t k = 0; ok && k < n; k++) {
        subtabla_t *s = subtabla_crea();
        ok = subtabla_lee(s, t, tablas);
        // A column without mini tables is a read error, in keeping with tablas_quita_filas_dibujo,
        // which drops columns as soon as they are empty.
        if (ok && subtabla_num_minitablas(s) == 0) ok = ctxt_falla(t, "columna de tabla vacía");
        if (ok) arr_AnyadirPuntero(leidas, s);
        else subtabla_libera(&s);
    }
    if (!ok) {
        tablas_libera(&leidas);
        return FALSO;
    }
    tablas_libera(subtablas);
    *subtablas = leidas;
    return CIERTO;
}
