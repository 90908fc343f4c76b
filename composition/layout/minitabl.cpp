// minitabl.cpp - the mini tables of a sheet's table and their columns.
#include "minitabl.h"

#include <cassert>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "escalas.h"
#include "interior.h"
#include "velkspy.h"

// Used in two ways: minitabla_crea accepts a height this far off in either direction, and a column
// accepts an addition that overruns its free height by this much.
#define MINITABLA_TOLERANCIA 1e-4   // a mini table's height against the one foreseen
#define MINITABLA_CLAVE_SELECCION 255

static const tabla2_t *tabla_de(const tablarray_t *tablas, uint32_t indice)
{
    if (tablas == NULL || indice >= tablarray_num_tablas(tablas)) return NULL;
    return tablarray_tabla(tablas, indice);
}

// The number of pieces is taken from the heights. A shorter list of file names is allowed:
// fichero_pieza gives NULL for the rest, and such a piece takes its height on the sheet with
// nothing drawn.
static uint32_t num_piezas(const multifpl_t *m) { return m != NULL && m->alturas != NULL ? arr_GetNumElementos(m->alturas) : 0; }

static double altura_pieza(const multifpl_t *m, uint32_t k) { return arr_GetDouble(m->alturas, k); }

static const char *fichero_pieza(const multifpl_t *m, uint32_t k)
{
    return m->NomFicherosFpl != NULL && k < arr_GetNumElementos(m->NomFicherosFpl) ? arr_GetCADENA(m->NomFicherosFpl, k)
                                                                                  : NULL;
}

static void destruye_fila(void *p) { dibufil2_destruye_elemento(p); }

static void destruye_minitabla(void *p)
{
    minitabla_t *m = (minitabla_t *)p;
    minitabla_libera(&m);
}

static void *duplica_minitabla(void *p)
{
    minitabla_t *m = minitabla_crea_vacia();
    minitabla_copia(m, (const minitabla_t *)p);
    return m;
}

// ---------------------------------------------------------------- mini tables

minitabla_t *minitabla_crea_vacia(void)
{
    minitabla_t *m = new minitabla_t;
    m->indice_de_tabla = MINITABLA_SIN_TABLA;
    m->filas = arr_Crear(0, elem_PUNTERO, 0);
    m->con_pie = 0;
    m->altura = 0.0;
    // The count lists start empty, and minitabla_cuenta_piezas skips indices past their end.
    // cuentas_a_cero or the file reader has to size them to the table's pieces before rows are
    // counted.
    m->cabeceras_en_uso = arr_Crear(0, elem_U_LONG, 0);
    m->pies_en_uso = arr_Crear(0, elem_U_LONG, 0);
    return m;
}

void minitabla_libera(minitabla_t **m)
{
    if (m == NULL || *m == NULL) return;
    arr_DestruirPunteros((*m)->filas, destruye_fila);
    arr_Destruir((*m)->cabeceras_en_uso);
    arr_Destruir((*m)->pies_en_uso);
    delete *m;
    *m = NULL;
}

void minitabla_copia(minitabla_t *destino, const minitabla_t *origen)
{
    assert(destino != NULL && origen != NULL);
    // Without this test a copy onto itself would destroy the rows and lists before reading them.
    if (destino == origen) return;
    arr_DestruirPunteros(destino->filas, destruye_fila);
    arr_Destruir(destino->cabeceras_en_uso);
    arr_Destruir(destino->pies_en_uso);
    destino->indice_de_tabla = origen->indice_de_tabla;
    destino->filas = arr_CopiarPunteros(origen->filas, dibufil2_duplica_elemento);
    destino->con_pie = origen->con_pie;
    destino->altura = origen->altura;
    destino->cabeceras_en_uso = arr_Copiar(origen->cabeceras_en_uso);
    destino->pies_en_uso = arr_Copiar(origen->pies_en_uso);
}

void minitabla_cuenta_piezas(minitabla_t *m, BOOL es_cabecera, const array_t *indices, BOOL anyadir,
                             const tablarray_t *tablas, double *altura)
{
    assert(m != NULL);
    double suma = 0.0;
    const tabla2_t *tabla = tabla_de(tablas, m->indice_de_tabla);
    array_t *cuentas = es_cabecera ? m->cabeceras_en_uso : m->pies_en_uso;
    // The counts tell how many references the rows hold to each header or footer piece; its height
    // matters only when a count leaves 0 or returns to it. With counts 1 and 0 and heights 2 and
    // 3, adding pieces 0 and 1 gives counts 2 and 1 and a sum of 3; taking them away again gives 1
    // and 0 and also 3.
    if (tabla != NULL && indices != NULL) {
        const multifpl_t *piezas = es_cabecera ? tabla->cabecera : tabla->pie;
        for (uint32_t i = 0; i < arr_GetNumElementos(indices); i++) {
            const uint32_t k = arr_GetULong(indices, i);
            if (k >= arr_GetNumElementos(cuentas) || k >= num_piezas(piezas)) continue;
            const uint32_t v = arr_GetULong(cuentas, k);
            if (anyadir) {
                arr_SetULong(cuentas, k, v + 1);
                if (v == 0) suma += altura_pieza(piezas, k);
            } else if (v > 0) {
                arr_SetULong(cuentas, k, v - 1);
                if (v == 1) suma += altura_pieza(piezas, k);
            }
        }
    }
    if (altura != NULL) *altura = suma;
}

// The heights of the pieces of indices whose count is 0 in cuentas.
static double piezas_nuevas(const array_t *cuentas, const multifpl_t *piezas, const array_t *indices)
{
    double suma = 0.0;
    if (indices == NULL) return 0.0;
    // The counts are not changed here, so a piece named twice in indices would still show 0 the
    // second time. vistas makes it count once, as minitabla_cuenta_piezas does because its count
    // has risen by then.
    std::vector<uint32_t> vistas;
    for (uint32_t i = 0; i < arr_GetNumElementos(indices); i++) {
        const uint32_t k = arr_GetULong(indices, i);
        if (k >= arr_GetNumElementos(cuentas) || k >= num_piezas(piezas) || arr_GetULong(cuentas, k) != 0) continue;
        bool repetida = false;
        for (uint32_t v : vistas) repetida = repetida || v == k;
        if (repetida) continue;
        vistas.push_back(k);
        suma += altura_pieza(piezas, k);
    }
    return suma;
}

double minitabla_altura_fila(const minitabla_t *m, const datotabl_t *datos, BOOL con_separador,
                             const tablarray_t *tablas)
{
    assert(m != NULL && datos != NULL);
    const tabla2_t *tabla = tabla_de(tablas, m->indice_de_tabla);
    if (tabla == NULL || !(datos->altura_filas > 0.0)) return -1.0;
    // Has to be asked before the row is added: afterwards its pieces have counts above 0 and would
    // add nothing. For rows of 5, one new header piece of 2, a separator of 0.5 and no footer the
    // answer is 7.5; without a separator, as the first row, with a closing of 1, it is 8.
    double h = datos->altura_filas + piezas_nuevas(m->cabeceras_en_uso, tabla->cabecera, datos->indices_cabecera);
    if (con_separador) {
        h += tabla->altura_separador;
        if (m->con_pie) h += piezas_nuevas(m->pies_en_uso, tabla->pie, datos->indices_pie);
    } else {
        h += tabla->altura_cierre;
    }
    return h;
}

static void cuentas_a_cero(minitabla_t *m, const tabla2_t *tabla)
{
    arr_Reducir(m->cabeceras_en_uso, 0);
    arr_Reducir(m->pies_en_uso, 0);
    // One count per piece, at the piece's own position in the table; drawing and the file form
    // index both lists the same way.
    for (uint32_t k = 0; k < num_piezas(tabla->cabecera); k++) arr_AnyadirULong(m->cabeceras_en_uso, 0);
    for (uint32_t k = 0; k < num_piezas(tabla->pie); k++) arr_AnyadirULong(m->pies_en_uso, 0);
}

minitabla_t *minitabla_crea(dibufil2_t *fila, uint32_t indice_de_tabla, uint16_t con_pie, double altura_prevista,
                            const tablarray_t *tablas)
{
    assert(fila != NULL && fila->datos != NULL);
    const tabla2_t *tabla = tabla_de(tablas, indice_de_tabla);
    if (tabla == NULL) return NULL;
    minitabla_t *m = minitabla_crea_vacia();
    m->indice_de_tabla = indice_de_tabla;
    m->con_pie = con_pie;
    cuentas_a_cero(m, tabla);
    double cab = 0.0, pie = 0.0;
    minitabla_cuenta_piezas(m, CIERTO, fila->datos->indices_cabecera, CIERTO, tablas, &cab);
    // Footer pieces are counted even when con_pie is 0; just their height is left out, and the
    // closing takes its place.
    minitabla_cuenta_piezas(m, FALSO, fila->datos->indices_pie, CIERTO, tablas, &pie);
    m->altura = fila->datos->altura_filas + cab + (con_pie ? pie : tabla->altura_cierre);
    // Refused when the result differs from altura_prevista: with 8 foreseen, 8.00005 passes and
    // 8.001 does not. The row is added after this test, so on NULL it still belongs to the caller,
    // while on success the mini table keeps that very pointer and destroys it with its other rows.
    if (std::fabs(m->altura - altura_prevista) > MINITABLA_TOLERANCIA) {
        minitabla_libera(&m);
        return NULL;
    }
    arr_AnyadirPuntero(m->filas, fila);
    return m;
}

void minitabla_anyade_fila(minitabla_t *m, uint32_t indice_de_dibujo, uint32_t poligono, uint32_t indice_de_datos,
                           const datotabl_t *datos, double altura, const tablarray_t *tablas)
{
    assert(m != NULL && datos != NULL);
    // Unlike minitabla_crea, this builds a new row record from the data. altura is added as given,
    // so it must already hold the heights of pieces that first appear with this row, as
    // minitabla_altura_fila reckons them; the sums of the two counting calls are dropped.
    arr_AnyadirPuntero(m->filas, dibufil2_crea_con_datos(indice_de_dibujo, poligono, indice_de_datos, datos));
    minitabla_cuenta_piezas(m, CIERTO, datos->indices_cabecera, CIERTO, tablas, NULL);
    minitabla_cuenta_piezas(m, FALSO, datos->indices_pie, CIERTO, tablas, NULL);
    m->altura += altura;
}

static dibufil2_t *fila(const minitabla_t *m, uint32_t i) { return (dibufil2_t *)arr_GetPuntero(m->filas, i); }

double minitabla_quita_dibujo(minitabla_t *m, uint32_t indice_de_dibujo, const tablarray_t *tablas)
{
    assert(m != NULL);
    const uint32_t n = arr_GetNumElementos(m->filas);
    // With a single row there is no separator to give back, so the height goes straight to 0. The
    // return value stays 0.0 even then; subtabla_quita_dibujo works out the freed height from the
    // column's total instead.
    if (n < 2) {
        if (n == 1 && fila(m, 0)->indice_de_dibujo == indice_de_dibujo) {
            arr_DestruirPunteros(m->filas, destruye_fila);
            m->filas = arr_Crear(0, elem_PUNTERO, 0);
            m->altura = 0.0;
        } else if (n == 1 && fila(m, 0)->indice_de_dibujo > indice_de_dibujo) {
            dibufil2_resta_dibujo(fila(m, 0));
        }
        return 0.0;
    }
    const tabla2_t *tabla = tabla_de(tablas, m->indice_de_tabla);
    double liberada = 0.0;
    // Backwards, so that taking out row i does not shift the rows still to be visited.
    for (uint32_t i = n; i-- > 0;) {
        dibufil2_t *f = fila(m, i);
        if (f->indice_de_dibujo > indice_de_dibujo) {
            dibufil2_resta_dibujo(f);
        } else if (f->indice_de_dibujo == indice_de_dibujo) {
            double cab = 0.0, pie = 0.0;
            // A piece gives its height back with the last row that uses it. If two rows of the
            // drawing share a header piece of 2 that no other row uses, its count goes 2, 1, 0:
            // the first removal yields 0 and the second 2.
            minitabla_cuenta_piezas(m, CIERTO, f->datos->indices_cabecera, FALSO, tablas, &cab);
            minitabla_cuenta_piezas(m, FALSO, f->datos->indices_pie, FALSO, tablas, &pie);
            // One separator goes with each row, because n rows are parted by n - 1 separators and
            // removing one row closes one gap.
            const double h = cab + (m->con_pie ? pie : 0.0) + f->datos->altura_filas +
                             (tabla != NULL ? tabla->altura_separador : 0.0);
            m->altura -= h;
            liberada += h;
            dibufil2_destruye(&f);
            arr_SetPuntero(m->filas, i, NULL);
            arr_BorrarPuntero(m->filas, i);
        }
    }
    // Taking a separator for each of n rows is one more than there were, and the closing piece was
    // not subtracted, so what remains is no real height once no row is left.
    if (arr_GetNumElementos(m->filas) == 0) m->altura = 0.0;   // every row was the drawing's
    return liberada;
}

// One plot file drawn as a one-cell interior from (x + dx, y + dy).
static uint32_t dibuja_celda(const char *fichero, vplan_salida_t *salida, double x, double y, double dx, double dy,
                             array_t *claves, totales_t *totales, int16_t familia_base, int16_t num_familia,
                             int32_t numero, const texto_var_t *textos)
{
    if (fichero == NULL || fichero[0] == 0) return 0;
    interior_t *celda = interior_crea(fichero);
    // the blocks' plot files are in metres on paper, the sheet in centimetres
    const uint32_t faltan = interior_dibuja(celda, salida, x, y, dx, dy, claves, FALSO, totales, familia_base,
                                            num_familia, numero, 1.0, 0.0, 1.0, FALSO, 0, textos);
    interior_libera(&celda);
    return faltan;
}

uint32_t minitabla_dibuja(const minitabla_t *m, vplan_salida_t *salida, double x, double y, BOOL seleccionado,
                          totales_t *totales, int16_t familia_base, int16_t num_familia, int32_t *numero, double dx,
                          double dy, const texto_var_t *textos, const tablarray_t *tablas)
{
    assert(m != NULL && salida != NULL && numero != NULL);
    const tabla2_t *tabla = tabla_de(tablas, m->indice_de_tabla);
    if (tabla == NULL) return 0;
    array_t *claves = arr_Crear(0, elem_U_SHORT, 0);
    if (seleccionado) arr_AnyadirUShort(claves, MINITABLA_CLAVE_SELECCION);
    // (x, y) is the upper right corner. h is lowered by a piece's height before the piece is
    // drawn, so h is its lower edge: from y = 50, a header of 2 is drawn at 48, a row of 5 at 43
    // and a separator of 0.5 at 42.5. The heights walked here are the ones summed in altura, from
    // which the column places the next mini table.
    const double izquierda = x - tabla->anchura;
    double h = y;
    uint32_t faltan = 0;
    auto piezas = [&](const multifpl_t *lista, const array_t *cuentas) {
        for (uint32_t k = 0; k < num_piezas(lista) && k < arr_GetNumElementos(cuentas); k++) {
            if (arr_GetULong(cuentas, k) == 0) continue;
            h -= altura_pieza(lista, k);
            faltan += dibuja_celda(fichero_pieza(lista, k), salida, izquierda, h, dx, dy, claves, totales,
                                   familia_base, num_familia, *numero, textos);
        }
    };
    piezas(tabla->cabecera, m->cabeceras_en_uso);
    for (uint32_t i = 0; i < arr_GetNumElementos(m->filas); i++) {
        const dibufil2_t *f = fila(m, i);
        if (i > 0) {
            h -= tabla->altura_separador;
            faltan += dibuja_celda(tabla->fichero_separador, salida, izquierda, h, dx, dy, claves, totales,
                                   familia_base, num_familia, *numero, textos);
        }
        h -= f->datos->altura_filas;
        // numero is passed as it stands before this row and moved on afterwards: starting from 0,
        // with rows of 3 and 4 lines, the second is drawn with 3 and 7 is left for what follows.
        faltan += dibuja_celda(f->datos->NombreFicheroFilasFpl, salida, izquierda, h, dx, dy, claves, totales,
                               familia_base, num_familia, *numero, textos);
        *numero += (int32_t)f->datos->num_filas_tabla;
    }
    if (m->con_pie) {
        piezas(tabla->pie, m->pies_en_uso);
    } else {
        h -= tabla->altura_cierre;
        faltan += dibuja_celda(tabla->fichero_cierre, salida, izquierda, h, dx, dy, claves, totales, familia_base,
                               num_familia, *numero, textos);
    }
    arr_Destruir(claves);
    return faltan;
}

static void graba_ulongs(const array_t *a, FILE *f)
{
    ctxt_graba_ulong(f, arr_GetNumElementos(a));
    ctxt_fin_linea(f);
    for (uint32_t i = 0; i < arr_GetNumElementos(a); i++) {
        ctxt_graba_ulong(f, arr_GetULong(a, i));
        ctxt_fin_linea(f);
    }
}

static BOOL lee_ulongs(ctxt_t *t, uint32_t esperados, array_t *a)
{
    uint32_t n;
    if (!ctxt_lee_ulong(t, &n)) return FALSO;
    // The counts are matched to pieces by position, so a list of another length cannot be assigned
    // to this table. On failure a may be partly filled; minitabla_lee then discards the whole
    // record.
    if (n != esperados) return ctxt_falla(t, "cuenta de piezas distinta de las de la tabla");
    if (!ctxt_quedan_lineas(t, n)) return FALSO;
    for (uint32_t i = 0; i < n; i++) {
        uint32_t v;
        if (!ctxt_lee_ulong(t, &v)) return FALSO;
        arr_AnyadirULong(a, v);
    }
    return CIERTO;
}

void minitabla_graba(const minitabla_t *m, FILE *f)
{
    assert(m != NULL && f != NULL);
    ctxt_graba_ulong(f, m->indice_de_tabla);
    ctxt_fin_linea(f);
    ctxt_graba_ulong(f, arr_GetNumElementos(m->filas));
    ctxt_fin_linea(f);
    for (uint32_t i = 0; i < arr_GetNumElementos(m->filas); i++) dibufil2_graba(fila(m, i), f);
    ctxt_graba_cadena(f, m->con_pie ? "1" : "0");
    ctxt_fin_linea(f);
    ctxt_graba_double(f, m->altura);
    ctxt_fin_linea(f);
    graba_ulongs(m->cabeceras_en_uso, f);
    graba_ulongs(m->pies_en_uso, f);
}

BOOL minitabla_lee(minitabla_t *m, ctxt_t *t, const tablarray_t *tablas)
{
    assert(m != NULL && t != NULL);
    uint32_t indice, n;
    if (!ctxt_lee_ulong(t, &indice)) return FALSO;
    const tabla2_t *tabla = tabla_de(tablas, indice);
    if (tabla == NULL) return ctxt_falla(t, "tabla que no está en la composición");
    if (!ctxt_lee_ulong(t, &n)) return FALSO;
    if (n == 0) return ctxt_falla(t, "minitabla sin filas");
    // Two lines a row are asked for before reading, so a damaged count fails here and not after a
    // long loop. The product is made in 64 bits: with 3,000,000,000 rows it would wrap in 32.
    if (!ctxt_quedan_lineas(t, (uint64_t)n * 2)) return FALSO;
    // Reading goes into a separate record and each step runs only while ok holds, so m changes
    // after the last value has been read and a failure leaves it as it was.
    minitabla_t *leida = minitabla_crea_vacia();
    leida->indice_de_tabla = indice;
    BOOL ok = CIERTO;
    for (uint32_t i = 0; ok && i < n; i++) {
        dibufil2_t *f = dibufil2_crea();
        ok = dibufil2_lee(f, t);
        if (ok) arr_AnyadirPuntero(leida->filas, f);
        else dibufil2_destruye(&f);
    }
    std::vector<std::string> v;
    if (ok) ok = ctxt_lee_valores(t, &v, 1);
    if (ok && v[0] != "1" && v[0] != "0") ok = ctxt_falla(t, "se esperaba 1 o 0");
    if (ok) leida->con_pie = v[0] == "1" ? 1 : 0;
    if (ok) ok = ctxt_lee_double(t, &leida->altura);
    if (ok && !(leida->altura >= 0.0)) ok = ctxt_falla(t, "altura de minitabla negativa");
    if (ok) ok = lee_ulongs(t, num_piezas(tabla->cabecera), leida->cabeceras_en_uso);
    if (ok) ok = lee_ulongs(t, num_piezas(tabla->pie), leida->pies_en_uso);
    if (ok) minitabla_copia(m, leida);
    minitabla_libera(&leida);
    return ok;
}

// ---------------------------------------------------------------- columns

subtabla_t *subtabla_crea(void)
{
    subtabla_t *s = new subtabla_t;
    // NULL stands for a column without mini tables; the list is made with the first one, and
    // subtabla_quita_dibujo goes back to NULL when the last is gone.
    s->minitablas = NULL;
    s->anchura = s->altura_disponible = s->inicio_x = s->inicio_y = 0.0;
    return s;
}

static void vacia_minitablas(subtabla_t *s)
{
    if (s->minitablas != NULL) arr_DestruirPunteros(s->minitablas, destruye_minitabla);
    s->minitablas = NULL;
}

void subtabla_libera(subtabla_t **s)
{
    if (s == NULL || *s == NULL) return;
    vacia_minitablas(*s);
    delete *s;
    *s = NULL;
}

void subtabla_copia(subtabla_t *destino, const subtabla_t *origen)
{
    assert(destino != NULL && origen != NULL);
    if (destino == origen) return;
    vacia_minitablas(destino);
    if (origen->minitablas != NULL) destino->minitablas = arr_CopiarPunteros(origen->minitablas, duplica_minitabla);
    destino->anchura = origen->anchura;
    destino->altura_disponible = origen->altura_disponible;
    destino->inicio_x = origen->inicio_x;
    destino->inicio_y = origen->inicio_y;
}

BOOL subtabla_pon(subtabla_t *s, double inicio_x, double inicio_y, double anchura, double altura_disponible)
{
    assert(s != NULL);
    // Checked before the first assignment, so a refused height, negative or NaN, changes nothing.
    // altura_disponible is the height still free, not the total of the column.
    if (!(altura_disponible >= 0.0)) return FALSO;
    s->inicio_x = inicio_x;
    s->inicio_y = inicio_y;
    s->anchura = anchura;
    s->altura_disponible = altura_disponible;
    return CIERTO;
}

uint32_t subtabla_num_minitablas(const subtabla_t *s)
{
    return s != NULL && s->minitablas != NULL ? arr_GetNumElementos(s->minitablas) : 0;
}

minitabla_t *subtabla_minitabla(const subtabla_t *s, uint32_t d)
{
    assert(d < subtabla_num_minitablas(s));
    return (minitabla_t *)arr_GetPuntero(s->minitablas, d);
}

BOOL subtabla_anyade_minitabla(subtabla_t *s, const minitabla_t *m, const tablarray_t *tablas)
{
    assert(s != NULL && m != NULL);
    const tabla2_t *tabla = tabla_de(tablas, m->indice_de_tabla);
    // An overrun within the tolerance is accepted and the free height held at 0: with 10 free, a
    // height of 10.00005 leaves 0 and not -0.00005.
    if (tabla == NULL || s->altura_disponible - m->altura < -MINITABLA_TOLERANCIA) return FALSO;
    if (s->minitablas == NULL) s->minitablas = arr_Crear(0, elem_PUNTERO, 0);
    // Placed at the front, which subtabla_dibuja draws topmost; the mini tables already there move
    // up one position. A copy goes in, so m stays with the caller.
    arr_InsertarPuntero(s->minitablas, 0, duplica_minitabla((void *)m));
    s->altura_disponible = std::max(0.0, s->altura_disponible - m->altura);
    if (tabla->anchura > s->anchura) s->anchura = tabla->anchura;
    return CIERTO;
}

BOOL subtabla_anyade_fila(subtabla_t *s, uint32_t d, uint32_t indice_de_dibujo, uint32_t poligono,
                          uint32_t indice_de_datos, const datotabl_t *datos, double altura, const tablarray_t *tablas)
{
    assert(s != NULL);
    if (d >= subtabla_num_minitablas(s) || s->altura_disponible - altura < -MINITABLA_TOLERANCIA) return FALSO;
    minitabla_anyade_fila(subtabla_minitabla(s, d), indice_de_dibujo, poligono, indice_de_datos, datos, altura, tablas);
    s->altura_disponible = std::max(0.0, s->altura_disponible - altura);
    return CIERTO;
}

uint32_t subtabla_indice_tabla(const subtabla_t *s, uint32_t d) { return subtabla_minitabla(s, d)->indice_de_tabla; }

double subtabla_borde_izquierdo(const subtabla_t *s) { return s->inicio_x - s->anchura; }

double subtabla_altura_ocupada(const subtabla_t *s)
{
    double h = 0.0;
    for (uint32_t d = 0; d < subtabla_num_minitablas(s); d++) h += subtabla_minitabla(s, d)->altura;
    return h;
}

void subtabla_quita_dibujo(subtabla_t *s, uint32_t indice_de_dibujo, const tablarray_t *tablas)
{
    assert(s != NULL);
    // Measuring the column before and after, rather than adding the sums returned for each mini
    // table, also covers those removed whole. With heights 8 and 5 and 2 free, losing the first
    // leaves 5 occupied and 10 free.
    const double antes = subtabla_altura_ocupada(s);
    for (uint32_t d = subtabla_num_minitablas(s); d-- > 0;) {
        minitabla_t *m = subtabla_minitabla(s, d);
        minitabla_quita_dibujo(m, indice_de_dibujo, tablas);
        if (arr_GetNumElementos(m->filas) == 0) {
            minitabla_libera(&m);
            arr_SetPuntero(s->minitablas, d, NULL);
            arr_BorrarPuntero(s->minitablas, d);
        }
    }
    s->altura_disponible += antes - subtabla_altura_ocupada(s);
    if (subtabla_num_minitablas(s) == 0) vacia_minitablas(s);
}

uint32_t subtabla_dibuja(const subtabla_t *s, vplan_salida_t *salida, uint32_t *anterior_indice, BOOL seleccionado,
                         totales_t *totales, int16_t familia_base, int16_t num_familia, int32_t *numero, double dx,
                         double dy, const texto_var_t *textos, const tablarray_t *tablas)
{
    assert(s != NULL && salida != NULL && anterior_indice != NULL && numero != NULL && totales != NULL);
    // Only on screen is a column outside the window skipped. The box runs left and down from
    // (inicio_x, inicio_y), shifted by dx and dy, and a box that just touches the window edge is
    // still drawn.
    if (vplan_salida(salida) == SALIDA_PANTALLA) {
        double vx0, vy0, vx1, vy1;
        e0_GetVentanaMetros(&vx0, &vy0, &vx1, &vy1);
        const double x0 = subtabla_borde_izquierdo(s) + dx, x1 = s->inicio_x + dx;
        const double y1 = s->inicio_y + dy, y0 = y1 - subtabla_altura_ocupada(s);
        if (x1 < vx0 || x0 > vx1 || y1 < vy0 || y0 > vy1) return 0;
    }
    uint32_t faltan = 0;
    double y = s->inicio_y;
    for (uint32_t d = 0; d < subtabla_num_minitablas(s); d++) {
        const minitabla_t *m = subtabla_minitabla(s, d);
        // anterior_indice is kept by the caller, so a table that goes on in the next column can
        // keep its running number and totals. Both start afresh when the index changes, and the
        // pointer is set to NULL after the release so that it is not released twice.
        if (m->indice_de_tabla != *anterior_indice) {
            *numero = 0;
            if (totales->totales != NULL) mem_free(totales->totales);
            totales->totales = NULL;
            totales->numTotales = 0;
        }
        faltan += minitabla_dibuja(m, salida, s->inicio_x, y, seleccionado, totales, familia_base, num_familia, numero,
                                   dx, dy, textos, tablas);
        *anterior_indice = m->indice_de_tabla;
        y -= m->altura;
    }
    return faltan;
}

void subtabla_graba(const subtabla_t *s, FILE *f)
{
    assert(s != NULL && f != NULL);
    ctxt_graba_ulong(f, subtabla_num_minitablas(s));
    ctxt_fin_linea(f);
    // An empty column is a single 0 without its measures; subtabla_lee stops at the same point and
    // leaves the position and sizes of s as they were.
    if (subtabla_num_minitablas(s) == 0) return;
    for (uint32_t d = 0; d < subtabla_num_minitablas(s); d++) minitabla_graba(subtabla_minitabla(s, d), f);
    ctxt_graba_double(f, s->anchura);
    ctxt_fin_linea(f);
    ctxt_graba_double(f, s->altura_disponible);
    ctxt_fin_linea(f);
    ctxt_graba_double(f, s->inicio_x);
    ctxt_graba_double(f, s->inicio_y);
    ctxt_fin_linea(f);
}

BOOL subtabla_lee(subtabla_t *s, ctxt_t *t, const tablarray_t *tablas)
{
    assert(s != NULL && t != NULL);
    uint32_t n;
    if (!ctxt_lee_ulong(t, &n)) return FALSO;
    if (n == 0) {
        vacia_minitablas(s);
        return CIERTO;
    }
    // Six lines are what a mini table takes besides its rows: table, number of rows, footer mark,
    // height and two counts. Three more hold the column's measures, so n = 1 asks for 9.
    if (!ctxt_quedan_lineas(t, (uint64_t)n * 6 + 3)) return FALSO;
    subtabla_t *leida = subtabla_crea();
    leida->minitablas = arr_Crear(0, elem_PUNTERO, 0);
    BOOL ok = CIERTO;
    for (uint32_t d = 0; ok && d < n; d++) {
        minitabla_t *m = minitabla_crea_vacia();
        ok = minitabla_lee(m, t, tablas);
        if (ok) arr_AnyadirPuntero(leida->minitablas, m);
        else minitabla_libera(&m);
    }
    std::vector<std::string> v;
    if (ok) ok = ctxt_lee_double(t, &leida->anchura);
    if (ok) ok = ctxt_lee_double(t, &leida->altura_disponible);
    if (ok && !(leida->altura_disponible >= 0.0)) ok = ctxt_falla(t, "altura disponible negativa");
    if (ok) ok = ctxt_lee_valores(t, &v, 2) && ctxt_a_double(t, v[0], &leida->inicio_x) &&
                 ctxt_a_double(t, v[1], &leida->inicio_y);
    if (ok) subtabla_copia(s, leida);
    subtabla_libera(&leida);
    return ok;
}
