// datotabl.cpp - the table rows a drawing polygon brings, and their arrays.
#include "datotabl.h"

#include <cmath>
#include <string>
#include <vector>

#include "defmath.h"
#include "velkstr.h"

// Creates, copies, compares, reads and writes records that own a file name and two index lists,
// and does the same for arrays of pointers to them. The array functions call the record functions
// element by element, and an array owns its records: they are destroyed before the array itself.
// Reading fills local values or a new array first and replaces the old content when the last line
// has been accepted. Writing and reading follow one order, head-piece list before foot-piece list,
// and must be changed together.
datotabl_t *datotabl_crea(void)
{
    datotabl_t *d = new datotabl_t;
    d->indice_tabla = DATOTABL_TABLA_NUEVA;
    d->num_filas_tabla = 0;
    d->altura_filas = 0.0;
    d->NombreFicheroFilasFpl = NULL;
    d->indices_pie = arr_Crear(0, elem_U_LONG, 0);
    d->indices_cabecera = arr_Crear(0, elem_U_LONG, 0);
    return d;
}

void datotabl_destruye(datotabl_t **d)
{
    if (d == NULL || *d == NULL) return;
    if ((*d)->NombreFicheroFilasFpl != NULL) cad_libera((*d)->NombreFicheroFilasFpl);
    arr_Destruir((*d)->indices_pie);
    arr_Destruir((*d)->indices_cabecera);
    delete *d;
    *d = NULL;
}

static void copia_lista(array_t *destino, const array_t *origen)
{
    // Emptied first, so the two lists must be different arrays; otherwise the source would be gone
    // before the loop.
    arr_Reducir(destino, 0);
    for (uint32_t i = 0; i < arr_GetNumElementos(origen); i++) arr_AnyadirULong(destino, arr_GetULong(origen, i));
}

void datotabl_copia(datotabl_t *destino, const datotabl_t *origen)
{
    // Copying a record onto itself would free the name before duplicating it and empty both lists.
    if (destino == origen) return;
    destino->indice_tabla = origen->indice_tabla;
    destino->num_filas_tabla = origen->num_filas_tabla;
    destino->altura_filas = origen->altura_filas;
    if (destino->NombreFicheroFilasFpl != NULL) cad_libera(destino->NombreFicheroFilasFpl);
    destino->NombreFicheroFilasFpl =
        origen->NombreFicheroFilasFpl != NULL ? cad_duplica(origen->NombreFicheroFilasFpl) : NULL;
    copia_lista(destino->indices_pie, origen->indices_pie);
    copia_lista(destino->indices_cabecera, origen->indices_cabecera);
}

static BOOL listas_distintas(const array_t *a, const array_t *b)
{
    if (arr_GetNumElementos(a) != arr_GetNumElementos(b)) return CIERTO;
    for (uint32_t i = 0; i < arr_GetNumElementos(a); i++)
        if (arr_GetULong(a, i) != arr_GetULong(b, i)) return CIERTO;
    return FALSO;
}

BOOL datotabl_distintos(const datotabl_t *a, const datotabl_t *b)
{
    if (a->indice_tabla != b->indice_tabla || a->num_filas_tabla != b->num_filas_tabla) return CIERTO;
    if (!SON_IGUALES(a->altura_filas, b->altura_filas)) return CIERTO;
    const char *fa = a->NombreFicheroFilasFpl, *fb = b->NombreFicheroFilasFpl;
    if (fa != NULL && fb != NULL && strcmp(fa, fb) != 0) return CIERTO;
    // Reached with equal row data, so a file name on one side alone hides even a difference in the
    // lists. With two names or none the comparison goes on.
    if ((fa == NULL) != (fb == NULL)) return FALSO;   // one side only: kept as it was
    if (arr_GetNumElementos(a->indices_pie) != arr_GetNumElementos(b->indices_pie) ||
        arr_GetNumElementos(a->indices_cabecera) != arr_GetNumElementos(b->indices_cabecera))
        return CIERTO;
    // Order counts: lists holding 1, 2 and 2, 1 are different.
    return listas_distintas(a->indices_pie, b->indices_pie) ||
           listas_distintas(a->indices_cabecera, b->indices_cabecera);
}

// ---------------------------------------------------------------- text form

static void graba_lista(const array_t *l, FILE *f)
{
    ctxt_graba_ulong(f, arr_GetNumElementos(l));
    ctxt_fin_linea(f);
    for (uint32_t i = 0; i < arr_GetNumElementos(l); i++) {
        ctxt_graba_ulong(f, arr_GetULong(l, i));
        ctxt_fin_linea(f);
    }
}

static BOOL lee_lista(std::vector<uint32_t> *l, ctxt_t *t)
{
    uint32_t n;
    // The count is held against the lines left before the vector grows, so a damaged count of
    // 4000000000 fails at once instead of after a long loop.
    if (!ctxt_lee_ulong(t, &n) || !ctxt_quedan_lineas(t, n)) return FALSO;
    for (uint32_t i = 0; i < n; i++) {
        uint32_t v;
        if (!ctxt_lee_ulong(t, &v)) return FALSO;
        l->push_back(v);
    }
    return CIERTO;
}

void datotabl_graba(const datotabl_t *d, FILE *f)
{
    ctxt_graba_ulong(f, d->num_filas_tabla);
    // With no rows the line holds the count alone; the table index, height, name and lists are not
    // saved, even if set.
    if (d->num_filas_tabla == 0) {
        ctxt_fin_linea(f);
        return;
    }
    ctxt_graba_ulong(f, d->indice_tabla);
    ctxt_graba_double(f, d->altura_filas);
    ctxt_fin_linea(f);
    // A record with 5 rows, two head pieces and no foot pieces takes 6 lines: the values, the
    // count 2, two indices, the count 0 and the name.
    graba_lista(d->indices_cabecera, f);
    graba_lista(d->indices_pie, f);
    ctxt_graba_nombre(f, d->NombreFicheroFilasFpl != NULL ? d->NombreFicheroFilasFpl : "");
}

BOOL datotabl_lee(datotabl_t *d, ctxt_t *t)
{
    std::vector<std::string> v;
    if (!ctxt_lee_valores(t, &v, 1)) return FALSO;
    long long filas;
    if (!ctxt_a_long(t, v[0], 0, UINT32_MAX, &filas)) return FALSO;
    if (filas == 0) {
        // Only the row count changes here: the other fields keep what the record held before,
        // which for a fresh record is what datotabl_crea set.
        d->num_filas_tabla = 0;
        return CIERTO;
    }
    long long indice;
    double altura;
    if (v.size() < 3) return ctxt_falla(t, "faltan valores en la línea");
    if (!ctxt_a_long(t, v[1], 0, UINT32_MAX, &indice) || !ctxt_a_double(t, v[2], &altura)) return FALSO;
    if (!(altura > 0.0)) return ctxt_falla(t, "altura de filas no positiva");
    // Three lines is the least that can follow: two list counts of 0 and the name line, which is
    // there even when the name is empty.
    if (!ctxt_quedan_lineas(t, 3)) return FALSO;
    std::vector<uint32_t> cabecera, pie;
    std::string nombre;
    if (!lee_lista(&cabecera, t) || !lee_lista(&pie, t) || !ctxt_lee_nombre(t, &nombre)) return FALSO;
    // From here on no read can fail, which is what keeps the record whole on an error; a new read
    // belongs above this line.
    d->num_filas_tabla = (uint32_t)filas;
    d->indice_tabla = (uint32_t)indice;
    d->altura_filas = altura;
    if (d->NombreFicheroFilasFpl != NULL) cad_libera(d->NombreFicheroFilasFpl);
    // An empty name becomes NULL, the form datotabl_distintos tests for when it decides whether a
    // record has a plot file.
    d->NombreFicheroFilasFpl = nombre.empty() ? NULL : cad_duplica(nombre.c_str());
    arr_Reducir(d->indices_cabecera, 0);
    arr_Reducir(d->indices_pie, 0);
    for (uint32_t i : cabecera) arr_AnyadirULong(d->indices_cabecera, i);
    for (uint32_t i : pie) arr_AnyadirULong(d->indices_pie, i);
    return CIERTO;
}

// ---------------------------------------------------------------- arrays

static const datotabl_t *dato(const array_t *a, uint32_t i) { return (const datotabl_t *)arr_GetPuntero(a, i); }

void dataarray_anyade_copias(array_t *destino, const array_t *origen)
{
    if (destino == NULL || origen == NULL) return;
    // The count is taken once, so an array appended to itself doubles instead of growing without
    // end.
    uint32_t n = arr_GetNumElementos(origen);
    for (uint32_t i = 0; i < n; i++) {
        datotabl_t *c = datotabl_crea();
        datotabl_copia(c, dato(origen, i));
        arr_AnyadirPuntero(destino, c);
    }
}

BOOL dataarray_quita_ultimas(array_t *a, uint32_t n)
{
    uint32_t total = arr_GetNumElementos(a);
    if (n == 0) return CIERTO;
    // At least one record must remain: of 3 records 2 can be removed, but asking for 3 removes
    // none. Asking for 0 succeeds even on an empty array.
    if (n >= total) return FALSO;
    for (uint32_t k = 0; k < n; k++) {
        uint32_t i = arr_GetNumElementos(a) - 1;
        datotabl_t *d = (datotabl_t *)arr_GetPuntero(a, i);
        datotabl_destruye(&d);
        // datotabl_destruye clears only the local pointer, so the slot is emptied by hand before
        // it is removed and never holds a freed address.
        arr_SetPuntero(a, i, NULL);
        arr_BorrarPuntero(a, i);
    }
    return CIERTO;
}

// Records are compared by position, so the same records in another order count as different.
BOOL dataarray_distintos(const array_t *a, const array_t *b)
{
    if (arr_GetNumElementos(a) != arr_GetNumElementos(b)) return CIERTO;
    for (uint32_t i = 0; i < arr_GetNumElementos(a); i++)
        if (datotabl_distintos(dato(a, i), dato(b, i))) return CIERTO;
    return FALSO;
}

void dataarray_destruye(array_t **a)
{
    if (a == NULL || *a == NULL) return;
    for (uint32_t i = 0; i < arr_GetNumElementos(*a); i++) {
        datotabl_t *d = (datotabl_t *)arr_GetPuntero(*a, i);
        datotabl_destruye(&d);
        arr_SetPuntero(*a, i, NULL);
    }
    arr_Destruir(*a);
    *a = NULL;
}

void dataarray_copia(array_t **destino, const array_t *origen)
{
    // The copies are made before the old array is destroyed, so origen may be the very array
    // *destino points to. A NULL origen gives an empty array. *destino must be NULL or a valid
    // array on entry, since it is destroyed.
    array_t *nuevo = arr_Crear(0, elem_PUNTERO, 0);
    dataarray_anyade_copias(nuevo, origen);
    dataarray_destruye(destino);
    *destino = nuevo;
}

BOOL dataarray_lee(array_t **a, ctxt_t *t, BOOL cuenta_en_fichero, uint32_t num)
{
    if (cuenta_en_fichero) {
        if (num != 0) return ctxt_falla(t, "cuenta dada y cuenta en el fichero");
        if (!ctxt_lee_ulong(t, &num)) return FALSO;
    }
    if (!ctxt_quedan_lineas(t, num)) return FALSO;   // a record takes a line at least
    array_t *nuevo = arr_Crear(0, elem_PUNTERO, 0);
    for (uint32_t i = 0; i < num; i++) {
        datotabl_t *d = datotabl_crea();
        if (!datotabl_lee(d, t)) {
            // The record being read is not in the new array yet, so it is freed on its own; the
            // array then frees those read before it.
            datotabl_destruye(&d);
            dataarray_destruye(&nuevo);
            return FALSO;
        }
        arr_AnyadirPuntero(nuevo, d);
    }
    // The old array goes only after the last record has been read. *a must hold NULL or an array,
    // not an unset pointer.
    dataarray_destruye(a);
    *a = nuevo;
    return CIERTO;
}

void dataarray_graba(const array_t *a, FILE *f)
{
    uint32_t n = arr_GetNumElementos(a);
    ctxt_graba_ulong(f, n);
    ctxt_fin_linea(f);
    for (uint32_t i = 0; i < n; i++) datotabl_graba(dato(a, i), f);
}
