// interior.cpp - the interior grid of a drawing.
#define MODULO_FUENTE "interior (COMPOSICION)"

#include "interior.h"

#include <cstring>
#include <string>
#include <vector>

#include "atrib.h"
#include "veassert.h"
#include "velkstr.h"

// Appends a copy of the name, or an empty cell (a new element is NULL).
static void anyade_nombre(array_t *nombres, const char *nombre)
{
    // An unnamed cell still takes its place in the array; leaving it out would shift the names of
    // all the cells after it.
    if (nombre != NULL) arr_AnyadirCADENA(nombres, nombre);
    else arr_Ampliar(nombres, arr_GetNumElementos(nombres) + 1);
}

// NULL is simply not of the type, so callers can test this first and ask for the element count
// afterwards.
static BOOL es_tipo(const array_t *a, uint32_t tipo)
{
    return a != NULL && arr_GetTipoElemento(a) == tipo;
}

// The five arrays of an empty interior.
static void arrays_vacios(interior_t *in)
{
    // 0 x 0 with five empty arrays is the state interior_comprueba_vacio accepts, and the filling
    // functions and interior_lee start from it.
    in->num_filas = in->num_columnas = 0;
    in->alturas = arr_Crear(0, elem_DOUBLE, 0);
    in->anchuras = arr_Crear(0, elem_DOUBLE, 0);
    in->num_de_veces = arr_Crear(0, elem_U_SHORT, 0);
    in->claves_num = arr_Crear(0, elem_U_SHORT, 0);
    in->NombreficherosGraficos = arr_Crear(0, elem_CADENA, 0);
}

static void libera_arrays(interior_t *in)
{
    // The pointers are left NULL and the row and column counts are not touched, so the caller must
    // either refill the arrays or delete the interior.
    for (array_t **a : {&in->alturas, &in->anchuras, &in->num_de_veces, &in->claves_num,
                        &in->NombreficherosGraficos}) {
        if (*a != NULL) arr_Destruir(*a);
        *a = NULL;
    }
}

// ---------------------------------------------------------------- records

interior_t *interior_crea(const char *nombre)
{
    interior_t *in = new interior_t;
    // This must come before interior_pon_fichero, which reads the counts and arrays to check that
    // the interior is empty.
    arrays_vacios(in);
    if (nombre != NULL) interior_pon_fichero(in, nombre, 0, 0);
    return in;
}

void interior_libera(interior_t **interior)
{
    ASERTO_TEXTO(interior != NULL, "interior");
    if (interior == NULL || *interior == NULL) return;
    libera_arrays(*interior);
    delete *interior;
    *interior = NULL;
}

void interior_copia(interior_t *destino, const interior_t *origen)
{
    // Copying an interior onto itself has to stop here, because the next step destroys the arrays
    // of destino before those of origen are read.
    if (destino == NULL || origen == NULL || destino == origen) return;
    libera_arrays(destino);
    destino->num_filas = origen->num_filas;
    destino->num_columnas = origen->num_columnas;
    // Each interior destroys its own five arrays in libera_arrays, so the two must not end up
    // sharing any.
    destino->alturas = arr_Copiar(origen->alturas);
    destino->anchuras = arr_Copiar(origen->anchuras);
    destino->num_de_veces = arr_Copiar(origen->num_de_veces);
    destino->claves_num = arr_Copiar(origen->claves_num);
    destino->NombreficherosGraficos = arr_Copiar(origen->NombreficherosGraficos);
}

// ---------------------------------------------------------------- filling

BOOL interior_pon_fichero(interior_t *interior, const char *nombre, uint16_t veces, uint16_t clave)
{
    if (interior == NULL) return FALSO;
    ASERTO_TEXTO(interior->num_filas == 0, "interior->num_filas == 0");
    ASERTO_TEXTO(interior->num_columnas == 0, "interior->num_columnas == 0");
    // A grid is filled once: an interior that already has cells is refused, not overwritten.
    if (!interior_comprueba_vacio(interior)) return FALSO;
    interior->num_filas = interior->num_columnas = 1;
    anyade_nombre(interior->NombreficherosGraficos, nombre);
    arr_AnyadirUShort(interior->num_de_veces, veces);
    arr_AnyadirUShort(interior->claves_num, clave);
    // A single cell needs no real size. interior_indice_fpl does not look at its extent, and
    // drawing places it at the origin whatever its height and width.
    arr_AnyadirDouble(interior->alturas, 0.0);
    arr_AnyadirDouble(interior->anchuras, 0.0);
    return CIERTO;
}

BOOL interior_pon_rejilla(interior_t *interior, uint32_t filas, uint32_t columnas, const array_t *nombres,
                          const array_t *veces, const array_t *claves, const array_t *alturas,
                          const array_t *anchuras)
{
    if (interior == NULL) return FALSO;
    ASERTO_TEXTO(filas > 0, "interior->num_filas > 0");
    ASERTO_TEXTO(columnas > 0, "interior->num_columnas > 0");
    if (!interior_comprueba_vacio(interior) || filas == 0 || columnas == 0) return FALSO;
    // The product is taken in 64 bits: 65536 x 65536 would wrap to 0 in 32 bits and could pass the
    // limit below.
    const uint64_t total = (uint64_t)filas * columnas;
    // The type tests stand before the counts, so a NULL array ends the expression before its
    // elements are counted. A 2 x 3 grid needs 6 names, 6 repeat counts, 2 heights, 3 widths, and
    // either no keys or 6.
    const BOOL encaja = total <= INTERIOR_MAX_CELDAS && es_tipo(nombres, elem_CADENA) &&
                        es_tipo(veces, elem_U_SHORT) && es_tipo(alturas, elem_DOUBLE) &&
                        es_tipo(anchuras, elem_DOUBLE) && arr_GetNumElementos(nombres) == total &&
                        arr_GetNumElementos(veces) == total && arr_GetNumElementos(alturas) == filas &&
                        arr_GetNumElementos(anchuras) == columnas &&
                        (claves == NULL || (es_tipo(claves, elem_U_SHORT) &&
                                            (arr_GetNumElementos(claves) == 0 || arr_GetNumElementos(claves) == total)));
    ASERTO_TEXTO(encaja, "interior_comprueba(interior, filas, columnas)");
    if (!encaja) return FALSO;
    // Nothing in the interior has changed up to here, so a refused grid leaves it empty and
    // usable.
    libera_arrays(interior);
    interior->num_filas = filas;
    interior->num_columnas = columnas;
    interior->NombreficherosGraficos = arr_Copiar(nombres);
    interior->num_de_veces = arr_Copiar(veces);
    // Missing keys become an empty array, never NULL, because the other functions ask for its
    // element count directly.
    interior->claves_num = claves != NULL ? arr_Copiar(claves) : arr_Crear(0, elem_U_SHORT, 0);
    interior->alturas = arr_Copiar(alturas);
    interior->anchuras = arr_Copiar(anchuras);
    return CIERTO;
}

BOOL interior_cambia_dimensiones(interior_t *interior, const array_t *nuevas_alturas,
                                 const array_t *nuevas_anchuras)
{
    if (interior == NULL || !es_tipo(nuevas_alturas, elem_DOUBLE) || !es_tipo(nuevas_anchuras, elem_DOUBLE))
        return FALSO;
    // Only the sizes may change, not the shape. With equal counts, the names, repeat counts and
    // keys still belong to the same cells.
    const BOOL iguales = arr_GetNumElementos(interior->alturas) == arr_GetNumElementos(nuevas_alturas) &&
                         arr_GetNumElementos(interior->anchuras) == arr_GetNumElementos(nuevas_anchuras);
    ASERTO_TEXTO(iguales, "arr_GetNumElementos(interior->alturas) == arr_GetNumElementos(nuevas_alturas)");
    if (!iguales) return FALSO;
    arr_Destruir(interior->alturas);
    arr_Destruir(interior->anchuras);
    interior->alturas = arr_Copiar(nuevas_alturas);
    interior->anchuras = arr_Copiar(nuevas_anchuras);
    return CIERTO;
}

BOOL interior_suma_veces(interior_t *interior, uint16_t n)
{
    if (interior == NULL) return FALSO;
    ASERTO_TEXTO(arr_GetNumElementos(interior->num_de_veces) == 1,
                 "arr_GetNumElementos(interior->num_de_veces) == 1");
    // Holds for an interior with exactly one cell; a larger grid, or an empty one, is refused
    // unchanged.
    if (arr_GetNumElementos(interior->num_de_veces) != 1) return FALSO;
    arr_SetUShort(interior->num_de_veces, 0, (uint16_t)(arr_GetUShort(interior->num_de_veces, 0) + n));
    return CIERTO;
}

// ---------------------------------------------------------------- questions

BOOL interior_comprueba(const interior_t *interior, uint32_t filas, uint32_t columnas)
{
    if (interior == NULL) return FALSO;
    const uint64_t total = (uint64_t)filas * columnas;
    const uint32_t claves = arr_GetNumElementos(interior->claves_num);
    // The counts must agree with the dimensions asked for and with the length of each array.
    // Functions that index cells by row and column call this first, with the interior's own
    // dimensions, so that their indices stay inside the arrays.
    return (BOOL)(interior->num_filas == filas && interior->num_columnas == columnas &&
                  arr_GetNumElementos(interior->NombreficherosGraficos) == total &&
                  arr_GetNumElementos(interior->num_de_veces) == total &&
                  arr_GetNumElementos(interior->alturas) == filas &&
                  arr_GetNumElementos(interior->anchuras) == columnas && (claves == 0 || claves == total));
}

BOOL interior_comprueba_vacio(const interior_t *interior)
{
    // With 0 x 0 the total is 0, so all five arrays have to be empty as well.
    return interior_comprueba(interior, 0, 0);
}

const char *interior_obtener_clave(const interior_t *interior)
{
    if (interior == NULL || !interior_comprueba(interior, interior->num_filas, interior->num_columnas))
        return NULL;
    const uint32_t nf = interior->num_filas, nc = interior->num_columnas;
    // The only cell gives the key, which is NULL when that cell has no name.
    if (nf == 1 && nc == 1) return arr_GetCADENA(interior->NombreficherosGraficos, 0);
    if (nf < 3 || nc < 3) return NULL;   // a grid of neither form: no key
    // The outer ring of cells is skipped and the first named inner cell, row by row, gives the
    // key. In a 3 x 3 grid only row 1, column 1 is looked at, which is index 4.
    for (uint32_t i = 1; i + 1 < nf; i++)
        for (uint32_t j = 1; j + 1 < nc; j++) {
            const char *n = arr_GetCADENA(interior->NombreficherosGraficos, i * nc + j);
            if (n != NULL) return n;
        }
    return NULL;
}

// The bottom of every row and the left of every column, from (x0, y0).
static void bordes(const interior_t *in, double x0, double y0, std::vector<double> *abajo,
                   std::vector<double> *izquierda)
{
    // Rows count from the top, so their bottoms are summed from the last row upwards. With heights
    // 2, 5 and 3 and y0 = 10, row 2 starts at 10, row 1 at 13 and row 0 at 18.
    abajo->assign(in->num_filas, 0.0);
    double y = y0;
    // The decrement inside the test lets the unsigned index reach row 0 and stop without wrapping.
    for (uint32_t i = in->num_filas; i-- > 0;) {
        (*abajo)[i] = y;
        y += arr_GetDouble(in->alturas, i);
    }
    // Columns run left to right, so this sum goes forward: widths 4 and 6 from x0 = 1 give 1 and
    // 5.
    izquierda->assign(in->num_columnas, 0.0);
    double x = x0;
    for (uint32_t j = 0; j < in->num_columnas; j++) {
        (*izquierda)[j] = x;
        x += arr_GetDouble(in->anchuras, j);
    }
}

void interior_indice_fpl(const interior_t *interior, double x, double y, double ox1, double oy1, double ox2,
                         double oy2, uint16_t *indice_fpl)
{
    ASERTO_TEXTO(indice_fpl != NULL, "indice_fpl != NULL");
    if (indice_fpl == NULL) return;
    *indice_fpl = INTERIOR_NINGUNA;
    // The result already says that there is no cell, so each early return from here on reports
    // just that.
    if (interior == NULL || !interior_comprueba(interior, interior->num_filas, interior->num_columnas) ||
        interior->num_filas == 0 || interior->num_columnas == 0)
        return;
    // A single cell answers for any point, since its stored size may be 0.
    if (interior->num_filas == 1 && interior->num_columnas == 1) {
        if (arr_GetCADENA(interior->NombreficherosGraficos, 0) != NULL) *indice_fpl = 0;
        return;
    }
    std::vector<double> abajo, izquierda;
    // The two offsets are added to form the lower left corner of the grid, as interior_dibuja does
    // with its own pair; both must be given the same origin for the cell found to be the one
    // drawn.
    bordes(interior, ox1 + ox2, oy1 + oy2, &abajo, &izquierda);
    uint32_t fila = UINT32_MAX, columna = UINT32_MAX;
    // Both ends of a row count as inside, so a point on a shared edge fits two rows and the lower
    // index wins. With row 1 from 13 to 18 and row 2 from 10 to 13, y = 13 gives row 1.
    for (uint32_t i = 0; i < interior->num_filas && fila == UINT32_MAX; i++)
        if (abajo[i] <= y && y <= abajo[i] + arr_GetDouble(interior->alturas, i)) fila = i;
    // In the same way, a point on the edge between two columns goes to the left one.
    for (uint32_t j = 0; j < interior->num_columnas && columna == UINT32_MAX; j++)
        if (izquierda[j] <= x && x <= izquierda[j] + arr_GetDouble(interior->anchuras, j)) columna = j;
    if (fila == UINT32_MAX || columna == UINT32_MAX) return;
    // Cells are stored row after row: row 1, column 2 of a grid with 3 columns is index 5.
    const uint32_t k = fila * interior->num_columnas + columna;
    // A point inside an unnamed cell still reports no cell.
    if (arr_GetCADENA(interior->NombreficherosGraficos, k) != NULL) *indice_fpl = (uint16_t)k;
}

// ---------------------------------------------------------------- drawing

uint32_t interior_dibuja(const interior_t *interior, vplan_salida_t *salida, double x1, double y1, double x2,
                         double y2, array_t *claves, BOOL seleccionado, totales_t *totales,
                         int16_t familia_base, int16_t num_familia, int32_t numero, double coseno, double seno,
                         double divEscala, BOOL en_unidades, int16_t modo, const texto_var_t *textos)
{
    ASERTO_TEXTO(salida != NULL, "salida");
    ASERTO_TEXTO(claves != NULL, "claves");
    ASERTO_TEXTO(num_familia >= -1, "num_familia >= -1");
    if (interior == NULL || salida == NULL || claves == NULL || !es_tipo(claves, elem_U_SHORT)) return 0;
    // A refused call returns 0, the same value as a drawing with no file missing.
    if (!interior_comprueba(interior, interior->num_filas, interior->num_columnas)) return 0;
    const uint32_t nf = interior->num_filas, nc = interior->num_columnas;
    if (nf == 0 || nc == 0) return 0;
    // Colour and drawing mode are set only for the screen; a selected interior is drawn in normal
    // mode with colour 0 instead of the mode given.
    if (vplan_salida(salida) == SALIDA_PANTALLA) {
        if (seleccionado) {
            gmodo_normal();
            gcolor(0);
        } else {
            gmodo(modo);
            gcolor(7);
        }
    }
    std::vector<double> abajo, izquierda;
    bordes(interior, x1 + x2, y1 + y2, &abajo, &izquierda);
    // When the grid has no keys, the insertions simply use the keys the caller passed in.
    const BOOL con_claves = arr_GetNumElementos(interior->claves_num) > 0;
    // Each cell's keys are appended after the caller's and cut off again after its insertion. With
    // 2 caller keys and a cell key of 0, the array grows to 255 and returns to 2, so the caller
    // gets it back at its original length.
    const uint32_t claves_del_llamador = arr_GetNumElementos(claves);
    uint32_t faltan = 0;
    for (uint32_t i = 0; i < nf; i++)
        for (uint32_t j = 0; j < nc; j++) {
            const uint32_t k = i * nc + j;
            const char *nombre = arr_GetCADENA(interior->NombreficherosGraficos, k);
            // A cell with an empty name is passed over like an unnamed one and does not count as
            // missing.
            if (nombre == NULL || nombre[0] == 0) continue;
            if (con_claves) {
                const uint16_t clave = arr_GetUShort(interior->claves_num, k);
                if (clave == 0) {
                    // no layer chosen: the whole plot file (layers 1 to 253)
                    for (uint16_t capa = 1; capa <= 253; capa++) arr_AnyadirUShort(claves, capa);
                } else {
                    arr_AnyadirUShort(claves, clave);
                }
            }
            // The insertion takes its repeat counts as an array, so the count of this cell goes in
            // one of its own.
            array_t *veces = arr_Crear(0, elem_U_SHORT, 0);
            arr_AnyadirUShort(veces, arr_GetUShort(interior->num_de_veces, k));
            // A failed insertion is counted and the remaining cells are still drawn.
            if (!vplan_inserta_fichero_grafico(salida, nombre, izquierda[j], abajo[i], claves, totales,
                                               familia_base, num_familia, numero, coseno, seno, divEscala,
                                               en_unidades, veces, textos))
                faltan++;
            arr_Destruir(veces);
            arr_Reducir(claves, claves_del_llamador);   // the next cell sees the caller's keys only
        }
    return faltan;
}

// ---------------------------------------------------------------- text form

static void graba_doubles(const array_t *a, FILE *f)
{
    // The count goes on a line of its own ahead of the values, where lee_cuenta checks it against
    // the grid.
    ctxt_graba_ulong(f, arr_GetNumElementos(a));
    ctxt_fin_linea(f);
    for (uint32_t i = 0; i < arr_GetNumElementos(a); i++) {
        ctxt_graba_double(f, arr_GetDouble(a, i));
        ctxt_fin_linea(f);
    }
}

static void graba_ushorts(const array_t *a, FILE *f)
{
    // An empty array leaves just a line with 0, which interior_lee accepts for the keys but not
    // for the repeat counts.
    ctxt_graba_ulong(f, arr_GetNumElementos(a));
    ctxt_fin_linea(f);
    for (uint32_t i = 0; i < arr_GetNumElementos(a); i++) {
        ctxt_graba_ushort(f, arr_GetUShort(a, i));
        ctxt_fin_linea(f);
    }
}

void interior_graba(const interior_t *interior, FILE *fichero)
{
    if (interior == NULL || fichero == NULL) return;
    // The order of the parts is fixed by interior_lee: dimensions, heights, widths, repeat counts,
    // names, keys. A change here needs the same change there.
    ctxt_graba_ulong(fichero, interior->num_filas);
    ctxt_graba_ulong(fichero, interior->num_columnas);
    ctxt_fin_linea(fichero);
    graba_doubles(interior->alturas, fichero);
    graba_doubles(interior->anchuras, fichero);
    graba_ushorts(interior->num_de_veces, fichero);
    const uint32_t n = arr_GetNumElementos(interior->NombreficherosGraficos);
    ctxt_graba_ulong(fichero, n);
    ctxt_fin_linea(fichero);
    for (uint32_t i = 0; i < n; i++) {
        const char *nombre = arr_GetCADENA(interior->NombreficherosGraficos, i);
        // An unnamed cell is written as a marker so that it keeps its place; interior_lee turns
        // the marker back into NULL.
        ctxt_graba_nombre(fichero, nombre != NULL ? nombre : INTERIOR_VACIA);
    }
    graba_ushorts(interior->claves_num, fichero);
}

// A count line that must equal esperado (or, with o_cero, be 0), its lines
// still in the file.
static BOOL lee_cuenta(ctxt_t *t, uint32_t esperado, BOOL o_cero, uint32_t *n)
{
    if (!ctxt_lee_ulong(t, n)) return FALSO;
    // The count is redundant with the dimensions, so a difference means that the file is not
    // consistent, and reading stops.
    if (*n != esperado && !(o_cero && *n == 0)) return ctxt_falla(t, "la cuenta no es la de la rejilla");
    return ctxt_quedan_lineas(t, *n);
}

static BOOL lee_doubles(ctxt_t *t, uint32_t esperado, std::vector<double> *v)
{
    uint32_t n;
    if (!lee_cuenta(t, esperado, FALSO, &n)) return FALSO;
    // The vector is sized only after lee_cuenta has found that many lines left in the file.
    v->resize(n);
    for (uint32_t i = 0; i < n; i++)
        if (!ctxt_lee_double(t, &(*v)[i])) return FALSO;
    return CIERTO;
}

static BOOL lee_ushorts(ctxt_t *t, uint32_t esperado, BOOL o_cero, std::vector<uint16_t> *v)
{
    uint32_t n;
    if (!lee_cuenta(t, esperado, o_cero, &n)) return FALSO;
    v->resize(n);
    for (uint32_t i = 0; i < n; i++)
        if (!ctxt_lee_ushort(t, &(*v)[i])) return FALSO;
    return CIERTO;
}

BOOL interior_lee(interior_t *interior, ctxt_t *t)
{
    if (interior == NULL || t == NULL) return FALSO;
    // The values are appended at the end, so cells already present would mix with those read.
    if (!interior_comprueba_vacio(interior)) return ctxt_falla(t, "el interior ya tiene celdas");
    std::vector<std::string> v;
    if (!ctxt_lee_valores(t, &v, 2)) return FALSO;
    long long filas, columnas;
    if (!ctxt_a_long(t, v[0], 0, UINT32_MAX, &filas) || !ctxt_a_long(t, v[1], 0, UINT32_MAX, &columnas))
        return FALSO;
    if (filas == 0 || columnas == 0) return ctxt_falla(t, "rejilla sin filas o sin columnas");
    // The limit is tested in 64 bits, which hold the product of any two 32-bit values, and before
    // total is computed in 32 bits below.
    if ((unsigned long long)filas * (unsigned long long)columnas > INTERIOR_MAX_CELDAS)
        return ctxt_falla(t, "rejilla de más de 65535 celdas");
    const uint32_t nf = (uint32_t)filas, nc = (uint32_t)columnas, total = nf * nc;
    std::vector<double> alturas, anchuras;
    std::vector<uint16_t> veces, claves;
    // All the parts are read into local vectors, so an error at any point leaves the interior
    // empty as it was.
    if (!lee_doubles(t, nf, &alturas) || !lee_doubles(t, nc, &anchuras) ||
        !lee_ushorts(t, total, FALSO, &veces))
        return FALSO;
    uint32_t n;
    if (!lee_cuenta(t, total, FALSO, &n)) return FALSO;
    std::vector<std::string> nombres(n);
    // A std::string cannot be NULL, so the unnamed cells are remembered apart from their text.
    std::vector<bool> vacias(n, false);
    for (uint32_t i = 0; i < n; i++) {
        if (!ctxt_lee_nombre(t, &nombres[i])) return FALSO;
        vacias[i] = nombres[i] == INTERIOR_VACIA;
    }
    // The keys alone may be absent, with a count of 0, as interior_pon_rejilla allows.
    if (!lee_ushorts(t, total, CIERTO, &claves)) return FALSO;
    // From here on no read can fail, and the interior takes its dimensions and contents together.
    interior->num_filas = nf;
    interior->num_columnas = nc;
    for (double a : alturas) arr_AnyadirDouble(interior->alturas, a);
    for (double a : anchuras) arr_AnyadirDouble(interior->anchuras, a);
    for (uint16_t k : veces) arr_AnyadirUShort(interior->num_de_veces, k);
    for (uint16_t k : claves) arr_AnyadirUShort(interior->claves_num, k);
    // anyade_nombre adds an element for NULL as well, so the names stay in step with the repeat
    // counts and keys.
    for (uint32_t i = 0; i < n; i++)
        anyade_nombre(interior->NombreficherosGraficos, vacias[i] ? NULL : nombres[i].c_str());
    return CIERTO;
}
