// cplano_grupos.cpp - dissolving a sheet's side-by-side groups into drawings
// of their own (cplano.h).
#include "cplano.h"

#include <cassert>
#include <string>
#include <vector>

#include "dibualin.h"
#include "dibujos.h"
#include "tablapl2.h"

// Adds one message to the caller's text, putting a newline first only when text is already there,
// so the messages of several steps stack up one per line. A null aviso means the caller wants
// none.
static void anota(std::string *aviso, const std::string &t)
{
    if (aviso == NULL) return;
    if (!aviso->empty()) *aviso += "\n";
    *aviso += t;
}

// Yields the group record of d, or NULL when d is null, has no record or has an empty one. Callers
// can then count any drawing without a group as one and never meet a group of zero.
static const dibualin_t *grupo_de(const dibujos_t *d)
{
    return d != NULL && d->dibujo_alineado != NULL && dibualin_num_dibujos(d->dibujo_alineado) > 0
               ? d->dibujo_alineado
               : NULL;
}

// Counts the drawings the sheet would hold with its groups opened: two single drawings and one
// heading a group of three give 1 + 1 + 3 = 5 against 3, hence CIERTO. A group of one adds
// nothing, so it alone gives FALSO. The count is written to n in both cases.
BOOL cplano_num_expandidos(const cplano_t *p, uint32_t *n)
{
    assert(p != NULL);
    uint32_t c = 0;
    for (uint32_t j = 0; j < cplano_num_dibujos(p); j++) {
        const dibualin_t *g = grupo_de(cplano_dibujo(p, j));
        c += g != NULL ? dibualin_num_dibujos(g) : 1;
    }
    if (n != NULL) *n = c;
    return c > cplano_num_dibujos(p) ? CIERTO : FALSO;
}

// Fills lista with copies in sheet order, the members of a group standing where its drawing stood.
// n must be the count from cplano_num_expandidos. On CIERTO the caller owns the copies; on a
// mismatch they are freed and the list comes back empty.
BOOL cplano_expande(const cplano_t *p, uint32_t n, std::vector<dibujos_t *> *lista)
{
    assert(p != NULL && lista != NULL);
    lista->clear();
    for (uint32_t j = 0; j < cplano_num_dibujos(p); j++) {
        const dibujos_t *d = cplano_dibujo(p, j);
        const dibualin_t *g = grupo_de(d);
        const uint32_t m = g != NULL ? dibualin_num_dibujos(g) : 1;
        // A drawing without a group goes round once and copies itself; with one, every copy comes
        // from the record, member 0 included.
        for (uint32_t k = 0; k < m; k++) {
            const dibujos_t *x = g != NULL ? dibualin_dibujo(g, k) : d;
            dibujos_t *copia = x != NULL ? dibujos_duplica(x) : NULL;
            if (copia != NULL) {   // a drawing of its own: the group record stays the sheet's, untouched
                copia->dibujo_alineado = NULL;
                copia->alinear_con_anterior = 0;
                copia->plano = d->plano;
            }
            lista->push_back(copia);
        }
    }
    if (lista->size() == n) return CIERTO;
    for (dibujos_t *&x : *lista)
        if (x != NULL) dibujos_destruye(&x);
    lista->clear();
    return FALSO;
}

// Builds a fresh table from the drawings of lista and leaves p->tabla alone. A sheet without a
// table succeeds with *tabla null, and a half-built table is released before FALSO. On success the
// caller owns the result.
BOOL cplano_rehace_tabla(const cplano_t *p, const std::vector<dibujos_t *> &lista, const tablarray_t *tablas,
                         const formarray_t *formatos, const formarray_t *falsos, array_t **tabla,
                         std::string *aviso)
{
    assert(p != NULL && tabla != NULL);
    *tabla = NULL;
    if (p->tabla == NULL) return CIERTO;
    for (uint32_t i = 0; i < lista.size(); i++) {
        const dibujos_t *d = lista[i];
        if (d == NULL || !dibujos_aporta_filas_a_la_tabla(d)) continue;
        // The drawing goes in under its position in lista, skipped ones counted: if drawing 1
        // gives no rows, the next still enters as 2.
        if (!tablas_mete_dibujo(tabla, i, d, p->formato_de_plano, p->cajetin, tablas, formatos, falsos, aviso)) {
            tablas_libera(tabla);
            return FALSO;
        }
    }
    return CIERTO;
}

// The drawings of a list freed, each group with its members and record.
static void libera_dibujos(array_t *dibujos)
{
    for (uint32_t j = 0; dibujos != NULL && j < arr_GetNumElementos(dibujos); j++) {
        dibujos_t *d = (dibujos_t *)arr_GetPuntero(dibujos, j);
        if (d == NULL) continue;
        arr_SetPuntero(dibujos, j, NULL);
        if (d->dibujo_alineado != NULL) {
            // Members go first, while the drawing still has the record that leads to them; then
            // the record, and last the drawing itself.
            dibujos_destruye_alineados(d);
            dibujos_suelta_alineado(d, CIERTO);
        }
        dibujos_destruye(&d);
    }
    if (dibujos != NULL) arr_Destruir(dibujos);
}

// Works on copies up to the swap, so the early failures leave the sheet as it was. FALSO covers
// both a sheet with no group, which adds no message, and a failure, which does.
BOOL cplano_deshace_grupos(cplano_t *p, idx_fichero_t *contornos, const tablarray_t *tablas,
                           const formarray_t *formatos, const formarray_t *falsos, uint32_t *contador,
                           const char *directorio, std::string *aviso)
{
    assert(p != NULL && contornos != NULL && contador != NULL);
    uint32_t n = 0;
    if (!cplano_num_expandidos(p, &n)) return FALSO;   // no group: nothing to do
    std::vector<dibujos_t *> lista;
    if (!cplano_expande(p, n, &lista)) {
        anota(aviso, "Los grupos de la hoja " + std::to_string(p->num_plano + 1) + " no se pueden deshacer");
        return FALSO;
    }
    array_t *tabla = NULL;
    if (!cplano_rehace_tabla(p, lista, tablas, formatos, falsos, &tabla, aviso)) {
        // The copies have not reached the sheet yet, so they are still this function's to free.
        for (dibujos_t *&x : lista)
            if (x != NULL) dibujos_destruye(&x);
        anota(aviso, "La tabla de la hoja " + std::to_string(p->num_plano + 1) +
                         " no admite los dibujos de sus grupos por separado: los grupos se conservan");
        return FALSO;
    }
    // The sheet takes the separate drawings; its own are kept until the
    // history is rebuilt, so that a failure leaves it whole as it was.
    array_t *antes = p->dibujos;
    array_t *tabla_antes = p->tabla;
    const int32_t poligonos_antes = p->num_poligonos;
    // An empty array and a zero polygon count start the sheet afresh; the old values stay in
    // locals for the way back.
    p->dibujos = arr_Crear(0, elem_PUNTERO, 0);
    p->num_poligonos = 0;
    for (dibujos_t *x : lista)
        if (x != NULL) cplano_anyade_dibujo(p, x);
    p->tabla = tabla_antes != NULL ? tabla : NULL;   // a table rebuilt from the separate drawings' rows
    if (!cplano_rehace_historico(p, contornos, formatos, falsos, contador, directorio)) {
        // The copies now belong to the sheet's new array, so they are freed through it and not
        // through lista.
        libera_dibujos(p->dibujos);
        if (tabla != NULL) tablas_libera(&tabla);
        p->dibujos = antes;
        p->tabla = tabla_antes;
        p->num_poligonos = poligonos_antes;
        anota(aviso, "La hoja " + std::to_string(p->num_plano + 1) +
                         " no admite sus dibujos por separado: los grupos se conservan");
        return FALSO;
    }
    libera_dibujos(antes);
    if (tabla_antes != NULL) tablas_libera(&tabla_antes);
    return CIERTO;
}

dibujos_t *cplano_duplica_con_grupo(const dibujos_t *d)
{
    assert(d != NULL);
    dibujos_t *copia = dibujos_duplica(d);
    const dibualin_t *g = grupo_de(d);
    // Cleared before anything else, so that the copy never shares or frees the record of the
    // original.
    copia->dibujo_alineado = NULL;
    if (g == NULL) return copia;
    // the copy heads a record of its own, with copies of the other drawings
    BOOL ok = dibujos_alinea(copia, copia, 0);
    // Starts at 1 because member 0 is the heading drawing, already entered as copia.
    for (uint32_t k = 1; ok && k < dibualin_num_dibujos(g); k++) {
        dibujos_t *m = dibujos_duplica(dibualin_dibujo(g, k));
        m->dibujo_alineado = NULL;
        ok = dibujos_alinea(copia, m, 1);
        // A member that could not be joined is not in the record, so cplano_libera_grupo would not
        // reach it.
        if (!ok) dibujos_destruye(&m);
    }
    if (!ok) {
        cplano_libera_grupo(copia);
        dibujos_destruye(&copia);
    }
    return copia;
}

// Frees the other drawings of the group and its record but leaves d itself alive; a drawing
// without a record is left as it is.
void cplano_libera_grupo(dibujos_t *d)
{
    assert(d != NULL);
    if (d->dibujo_alineado == NULL) return;
    dibujos_destruye_alineados(d);
    dibujos_suelta_alineado(d, CIERTO);
}

void cplano_libera_grupos(cplano_t *p)
{
    assert(p != NULL);
    for (uint32_t j = 0; j < cplano_num_dibujos(p); j++) cplano_libera_grupo(cplano_dibujo(p, j));
}
