// grupancl.cpp - equal base plates grouped, and the listing of a grouping
// (grupancl.h).
#define MODULO_FUENTE "grupancl (PLACANCL)"
#include "grupancl.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "acerolam.h"
#include "anclaje.h"
#include "array.h"
#include "convers.h"
#include "datancl.h"
#include "datmater.h"
#include "descpiez.h"
#include "listancl.h"
#include "velkspy.h"
#include "piezas.h"
#include "placabas.h"
#include "pzmetcal.h"
#include "pzmetstr.h"
#include "resancl.h"
#include "veassert.h"
#include "velklist.h"
#include "velkmsg.h"
#include "velkstr.h"

namespace {

// These numbers belong to the catalogue read by placancl, the next group to the one read by
// descpiez_texto. Number 36 is in both and names a different message in each, so a constant must
// go with its own function.
const uint16_t TXT_PESO_PLACAS = 34, TXT_PERNOS_TITULO = 35, TXT_ACERO = 31, TXT_PLACAS_MATERIAL = 39,
               TXT_PERNOS_MATERIAL = 36;
const uint16_t TXT_SIN_VALOR = 36, TXT_TOTAL = 37, TXT_MATERIALES = 33, TXT_LIMITE = 34, TXT_ACEROS = 35;
const uint16_t ANCHO_REFERENCIAS = 25;

// A missing message gives an empty string, so callers can pass the result straight to a "%s" or a
// table cell.
const char *placancl(uint16_t n)
{
    const char *t = msg_texto(LISTANCL_CATALOGO, n);
    return t != NULL ? t : "";
}
const char *descpiez_texto(uint16_t n)
{
    const char *t = msg_texto(LISTANCL_CATALOGO_PIEZAS, n);
    return t != NULL ? t : "";
}

// There is no range check: i must be below the number of entries. The entry comes back writable
// even from a const group.
anclaje_agrupado_t *anclaje(const grupo_anclajes_t *g, uint32_t i)
{
    return (anclaje_agrupado_t *)arr_GetPuntero(g->anclajes, i);
}

// resancl_libera takes the data along with the results, so the results are freed before the data.
// Members still NULL are skipped.
void libera_anclaje(anclaje_agrupado_t *a, array_t *series)
{
    if (a == NULL) return;
    if (a->resultados != NULL) resancl_libera(a->datos, a->resultados);
    if (a->datos != NULL) datancl_libera(a->datos);
    if (a->pieza != NULL) descpiez_libera(a->pieza, series);
    if (a->ref_piezas != NULL) arr_Destruir(a->ref_piezas);
    mem_free(a);
}

BOOL referencia_presente(const grupo_anclajes_t *g, const char *ref)
{
    for (uint32_t i = 0; i < arr_GetNumElementos(g->anclajes); i++)
        if (arr_ExisteCADENA(anclaje(g, i)->ref_piezas, ref, NULL)) return CIERTO;
    return FALSO;
}

}   // namespace

/* ---------------------------------------------------------------- the grouping */

grupo_anclajes_t *grupancl_crea_grupo(void)
{
    // The three index arrays hold positions in anclajes, not pointers, and each entry is put in
    // exactly one of them. Removing or reordering entries would make those positions wrong.
    grupo_anclajes_t *g = (grupo_anclajes_t *)mem_calloc(1, sizeof(grupo_anclajes_t));
    g->indices_placas = arr_Crear(0, elem_U_LONG, 0);
    g->indices_anclajes = arr_Crear(0, elem_U_LONG, 0);
    g->indices_placas_sin_resultado = arr_Crear(0, elem_U_LONG, 0);
    g->anclajes = arr_Crear(0, elem_PUNTERO, 0);
    return g;
}

void grupancl_libera_grupo(grupo_anclajes_t *g)
{
    ASERTO_TEXTO(g != NULL, "(grupo) != NULL");
    if (g == NULL) return;
    // The references are checked while the entries still exist. The outcome does not stop the
    // release.
    grupancl_comprueba_referencias(g);
    arr_Destruir(g->indices_placas);
    arr_Destruir(g->indices_anclajes);
    arr_Destruir(g->indices_placas_sin_resultado);
    // The entries go before the array that holds their pointers. Arrays handed out by
    // grupancl_placas_calculadas point into these entries and are of no use after this.
    for (uint32_t i = 0; i < arr_GetNumElementos(g->anclajes); i++) libera_anclaje(anclaje(g, i), NULL);
    arr_DestruirSiExiste(g->anclajes);
    mem_free(g);
}

// Looks through the entries in order and stops at the first that agrees in piece, data and
// results. A NULL seccion_inicial or indice_hormigon leaves that criterion out. When nothing
// agrees, *indice stays at UINT32_MAX.
BOOL grupancl_busca_anclaje(const array_t *anclajes, const descpiez_t *pieza, const BOOL *seccion_inicial,
                            const uint16_t *indice_hormigon, const datancl_t *datos, const resancl_t *resultados,
                            uint32_t *indice)
{
    if (indice != NULL) *indice = UINT32_MAX;
    if (anclajes == NULL) return FALSO;
    for (uint32_t i = 0; i < arr_GetNumElementos(anclajes); i++) {
        const anclaje_agrupado_t *a = (const anclaje_agrupado_t *)arr_GetPuntero(anclajes, i);
        ASERTO_TEXTO(a != NULL, "(anclaje) != NULL");
        if (a == NULL) continue;
        // Leaving a criterion out is meant for groups built without it: grupancl_anyade_pieza then
        // stores CIERTO and USHRT_MAX, the values expected here.
        if (seccion_inicial == NULL) ASERTO_TEXTO(a->seccion_inicial == CIERTO, "anclaje->seccion_inicial == CIERTO");
        if (indice_hormigon == NULL)
            ASERTO_TEXTO(a->indice_hormigon == USHRT_MAX, "anclaje->indice_hormigon == USHRT_MAX");
        // Which end of the column is meant matters just for a section that varies along the piece.
        // Both flags are brought to CIERTO or FALSO first, so two different nonzero values count
        // as equal.
        if (seccion_inicial != NULL && !descpiez_seccion_constante(pieza) &&
            (*seccion_inicial ? CIERTO : FALSO) != (a->seccion_inicial ? CIERTO : FALSO))
            continue;
        if (indice_hormigon != NULL && *indice_hormigon != a->indice_hormigon) continue;
        if (!descpiez_iguales(pieza, a->pieza) || !datancl_iguales(datos, a->datos)) continue;
        // Results take part in the comparison, so two columns with equal data but different
        // calculated plates stay in separate entries.
        if (!resancl_iguales(resultados, a->resultados)) continue;
        if (indice != NULL) *indice = i;
        return CIERTO;
    }
    return FALSO;
}

// Adds one column to the group: it either joins its reference to an equal entry or opens a new
// entry with copies of its own. Both end in CIERTO; FALSO means the column was not added.
BOOL grupancl_anyade_pieza(const char *referencia, const descpiez_t *pieza, const miembro_metalico_t *piezamet,
                           const BOOL *seccion_inicial, const uint16_t *indice_hormigon, const datancl_t *datos,
                           const resancl_t *resultados, grupo_anclajes_t *g, array_t *series)
{
    ASERTO_TEXTO(g != NULL, "(grupo) != NULL");
    ASERTO_PUNTERO(pieza);
    if (g == NULL || pieza == NULL || referencia == NULL) return FALSO;
    const int tipo = descpiez_tipo(pieza);
    // Concrete pieces have no plate to group, so they are turned away without an internal error;
    // the caller is expected to pass no data or results for them.
    if (tipo == DESCPIEZ_HORMIGON_RECTANGULAR || tipo == DESCPIEZ_HORMIGON_CIRCULAR) {
        ASERTO_TEXTO(datos == NULL, "datos == NULL");
        ASERTO_TEXTO(resultados == NULL, "resultados == NULL");
        return FALSO;
    }
    if (tipo != DESCPIEZ_METALICA && tipo != DESCPIEZ_GENERICA) {
        ERROR_INTERNO();
        return FALSO;
    }
    ASERTO_TEXTO(datos != NULL, "(datos) != NULL");
    if (datos == NULL) return FALSO;
    // The quantity tables multiply by the number of references in an entry, so a column entered
    // twice would have its plate weighed twice. The test comes before anything is allocated.
    if (referencia_presente(g, referencia)) {
        // each column goes in once: a second time is the caller's error
        ERROR_INTERNO();
        return FALSO;
    }
    // Kept for the listings, which fall back on it when called without series. The latest call's
    // series replace the earlier ones, and the group does not free them.
    g->series_perfiles = series;
    // With a piezamet the copy is built from that member and takes just the transposition from
    // pieza. The search below compares this copy, so the entries are matched by what would be
    // stored.
    descpiez_t *copia = piezamet != NULL
                            ? descpiez_crea_metalica(pzmetstr_copia(piezamet, series), descpiez_traspuesta(pieza))
                            : descpiez_copia(pieza, series);
    if (copia == NULL) return FALSO;
    // It runs before the search, under the column's own reference, so a column that ends up
    // joining an existing entry goes through it too.
    resancl_avisa_errores(referencia, pieza, piezamet, seccion_inicial != NULL ? *seccion_inicial : CIERTO, datos,
                          resultados, CIERTO);
    uint32_t i = UINT32_MAX;
    if (grupancl_busca_anclaje(g->anclajes, copia, seccion_inicial, indice_hormigon, datos, resultados, &i)) {
        arr_AnyadirCADENA(anclaje(g, i)->ref_piezas, referencia);
        // The entry found already has an equal piece, so the copy made for the comparison is not
        // needed.
        descpiez_libera(copia, series);
        return CIERTO;
    }
    anclaje_agrupado_t *a = (anclaje_agrupado_t *)mem_calloc(1, sizeof(anclaje_agrupado_t));
    a->ref_piezas = arr_Crear(0, elem_CADENA, 0);
    arr_AnyadirCADENA(a->ref_piezas, referencia);
    // CIERTO and USHRT_MAX stand for "not given"; grupancl_busca_anclaje asserts these same values
    // when it is called without the criterion.
    a->seccion_inicial = seccion_inicial != NULL ? *seccion_inicial : CIERTO;
    a->indice_hormigon = indice_hormigon != NULL ? *indice_hormigon : USHRT_MAX;
    a->pieza = copia;
    // The entry gets records of its own, which libera_anclaje frees; the caller's datos and
    // resultados stay with the caller.
    a->datos = datancl_copia(datos);
    a->resultados = resancl_copia(resultados);
    // The count before the append is the position the new entry will take: with 3 entries stored,
    // the new one is number 3. Nothing may be added to anclajes between here and the append.
    const uint32_t n = arr_GetNumElementos(g->anclajes);
    // Data without a plate calculation go to the anchorages. Of the others, those with a plate in
    // the results go to indices_placas and the rest to the list without result.
    if (!datos->calcular_placa)
        arr_AnyadirULong(g->indices_anclajes, n);
    else if (resultados != NULL && resultados->placa != NULL)
        arr_AnyadirULong(g->indices_placas, n);
    else
        arr_AnyadirULong(g->indices_placas_sin_resultado, n);
    arr_AnyadirPuntero(g->anclajes, a);
    return CIERTO;
}

// Checks that no reference is repeated, within one entry or across two. It goes on after a
// failure, so each repetition found is asserted.
BOOL grupancl_comprueba_referencias(const grupo_anclajes_t *g)
{
    ASERTO_TEXTO(g != NULL, "(grupo) != NULL");
    if (g == NULL) return FALSO;
    BOOL bien = CIERTO;
    const uint32_t n = arr_GetNumElementos(g->anclajes);
    for (uint32_t i = 0; i < n; i++) {
        anclaje_agrupado_t *a1 = anclaje(g, i);
        for (uint32_t k = 0; k < arr_GetNumElementos(a1->ref_piezas); k++) {
            const char *ref = arr_GetCADENA(a1->ref_piezas, k);
            const BOOL unica = arr_ExisteUnicaCADENA(a1->ref_piezas, ref, NULL);
            ASERTO_TEXTO(unica == CIERTO, "arr_ExisteUnicaCADENA(anc1->ref_piezas, ref, NULL) == CIERTO");
            if (!unica) bien = FALSO;
            // Just the later entries are searched, since the earlier ones were already compared
            // with this one: with 3 entries the pairs are 0-1, 0-2 and 1-2.
            for (uint32_t j = i + 1; j < n; j++) {
                const BOOL otra = arr_ExisteCADENA(anclaje(g, j)->ref_piezas, ref, NULL);
                ASERTO_TEXTO(otra == FALSO, "arr_ExisteCADENA(anc2->ref_piezas, ref, NULL) == FALSO");
                if (otra) bien = FALSO;
            }
        }
    }
    return bien;
}

// Hands out parallel arrays in which position k is the same plate throughout. They hold the
// group's own pointers, so the caller destroys the arrays but not what they point to. Once the
// arguments pass the test the arrays exist even if the answer is FALSO, and must still be
// destroyed.
BOOL grupancl_placas_calculadas(const grupo_anclajes_t *g, array_t **datos, array_t **resultados,
                                array_t **referencias, array_t **piezas, array_t **secciones)
{
    ASERTO_TEXTO(g != NULL, "(grupo) != NULL");
    ASERTO(datos != NULL && resultados != NULL && referencias != NULL);
    if (g == NULL || datos == NULL || resultados == NULL || referencias == NULL) return FALSO;
    const uint32_t n = arr_GetNumElementos(g->indices_placas);
    ASERTO_TEXTO(n > 0, "num_placas > 0");
    *datos = arr_Crear(0, elem_PUNTERO, 0);
    *resultados = arr_Crear(0, elem_PUNTERO, 0);
    *referencias = arr_Crear(0, elem_PUNTERO, 0);
    if (piezas != NULL) *piezas = arr_Crear(0, elem_PUNTERO, 0);
    if (secciones != NULL) *secciones = arr_Crear(0, elem_BOOL, 0);
    for (uint32_t k = 0; k < n; k++) {
        const uint32_t i = arr_GetULong(g->indices_placas, k);
        anclaje_agrupado_t *a = i < arr_GetNumElementos(g->anclajes) ? anclaje(g, i) : NULL;
        ASERTO_TEXTO(a != NULL, "(anclaje) != NULL");
        // A skipped entry is skipped in all the arrays at once, which keeps their positions
        // matched. The results can therefore be fewer than indices_placas.
        if (a == NULL) continue;
        ASERTO_TEXTO(a->resultados != NULL, "(anclaje->resultados) != NULL");
        ASERTO_TEXTO(a->resultados == NULL || a->resultados->placa != NULL, "(anclaje->resultados->placa) != NULL");
        if (a->resultados == NULL || a->resultados->placa == NULL) continue;
        arr_AnyadirPuntero(*datos, a->datos);
        arr_AnyadirPuntero(*resultados, a->resultados);
        arr_AnyadirPuntero(*referencias, a->ref_piezas);
        if (piezas != NULL) arr_AnyadirPuntero(*piezas, a->pieza);
        if (secciones != NULL) arr_AnyadirBOOL(*secciones, a->seccion_inicial);
    }
    return arr_GetNumElementos(*datos) > 0 ? CIERTO : FALSO;
}

// Entries whose calculation gave no plate count too, so this can be CIERTO when
// grupancl_placas_calculadas has nothing to give.
BOOL grupancl_hay_placas(const grupo_anclajes_t *g)
{
    ASERTO_TEXTO(g != NULL, "(grupo) != NULL");
    if (g == NULL) return FALSO;
    return arr_GetNumElementos(g->indices_placas) > 0 || arr_GetNumElementos(g->indices_placas_sin_resultado) > 0
               ? CIERTO
               : FALSO;
}

BOOL grupancl_hay_anclajes(const grupo_anclajes_t *g)
{
    return g != NULL && arr_GetNumElementos(g->anclajes) > 0 ? CIERTO : FALSO;
}

/* ---------------------------------------------------------------- the listing */

namespace {

// Widths of an entry's section in plan (transposed pieces exchanged).
void anchos_seccion(const anclaje_agrupado_t *a, const array_t *series, double *ax, double *ay)
{
    double ox = 0, oy = 0;
    *ax = *ay = 0.0;
    datancl_dimensiones_perfil(a->pieza, NULL, series, a->seccion_inicial, ax, ay, &ox, &oy);
    // For a transposed piece the two widths change places: 0.30 by 0.15 becomes 0.15 by 0.30.
    if (descpiez_traspuesta(a->pieza)) {
        const double t = *ax;
        *ax = *ay;
        *ay = t;
    }
}

// "%d x %.2f" of a count and a value, or DESCPIEZ message 36 for a value
// that is not finite.
void celda_unidades(listado_t *l, uint16_t fila, uint16_t col, uint16_t linea, uint32_t n, double v)
{
    // The cell shows the factors and not their product, such as "3 x 12.50"; the product goes into
    // the total column.
    if (std::isfinite(v))
        vlist_celda_printf(l, 2, fila, col, linea, "%u x %.2f", (unsigned)n, v);
    else
        vlist_celda_texto(l, 2, fila, col, linea, descpiez_texto(TXT_SIN_VALOR));
}

// One plate of a quantity table: its steel and its values a unit.
struct medida_t {
    // Position in the parallel arrays given to the table, not the entry's position in the group.
    uint32_t placa;
    // Index in the plate steels or in the bolt steels, according to the table being built; the two
    // are numbered separately.
    uint16_t acero;
    double unidad[2];   // weight (t), or length (m) and weight (t)
};

// Counts of a quantity table's arrays agree (checked before indexing).
BOOL cuentas(uint32_t n, const array_t *a, const char *texto)
{
    // A NULL array agrees with any count, because the names and the sections are optional.
    const BOOL bien = a == NULL || arr_GetNumElementos(a) == n ? CIERTO : FALSO;
    ASERTO_TEXTO(bien, texto);
    return bien;
}

// The rows of a quantity table: one per steel present, each with its
// plates, then the total row.  dos: the bolt table (length and weight).
void filas_medicion(listado_t *l, const std::vector<medida_t> &medidas, uint32_t num_aceros, BOOL dos,
                    const array_t *nombres, const array_t *referencias, BOOL pernos, const array_t *datos,
                    const array_t *resultados)
{
    // Listing the plates' names takes column 0 and moves the other columns one place to the right.
    const uint16_t c0 = nombres != NULL ? 1 : 0;   // references column
    // Two places per steel: 2s for the first value and 2s+1 for the second, which stays 0 in the
    // plate table.
    std::vector<double> totales((size_t)num_aceros * 2, 0.0);
    std::vector<bool> presente(num_aceros, false);
    for (const medida_t &m : medidas) {
        // An entry's references are its columns, one plate for each: 3 columns at 0.0125 t a plate
        // add 0.0375 t.
        const double n = (double)arr_GetNumElementos((const array_t *)arr_GetPuntero(referencias, m.placa));
        // The steel index is used without a check here; placa_valida has already dropped plates
        // whose index is out of range.
        totales[(size_t)m.acero * 2] += n * m.unidad[0];
        if (dos) totales[(size_t)m.acero * 2 + 1] += n * m.unidad[1];
    }
    uint32_t presentes = 0;
    // A steel gets a row by its total of the first value, weight for plates and length for bolts,
    // and not by the mere presence of a plate. The small threshold keeps a zero total from opening
    // a row.
    for (uint32_t s = 0; s < num_aceros; s++)
        if (totales[(size_t)s * 2] > 0.0000000005) presente[s] = true, presentes++;
    if (presentes == 0) {
        vlist_escribe_linea(l, descpiez_texto(TXT_SIN_VALOR));
        return;
    }
    vlist_inicia_tabla(l, 1, 1, 1, nombres != NULL ? 2 : 1, 0);
    if (dos)
        placabas_cabecera_referencias_superficies(l, nombres != NULL, CIERTO);
    else
        placabas_cabecera_referencias(l, nombres != NULL, CIERTO);
    // Without names, the plate table has references 0, steel 1, unit 2, total 3. The bolt table
    // adds the bolts' label and a second value: references 0, bolts 1, steel 2, units 3 and 4,
    // totals 5 and 6.
    const uint16_t c_acero = (uint16_t)(c0 + 1 + (dos ? 1 : 0)), c_unidad = (uint16_t)(c_acero + 1);
    const uint16_t c_total = (uint16_t)(c_unidad + (dos ? 2 : 1));
    uint16_t fila = 1;
    double suma[2] = {0.0, 0.0};
    uint32_t listadas = 0;
    for (uint32_t s = 0; s < num_aceros; s++) {
        if (!presente[s]) continue;
        // Plates of one steel share a table row and are stacked inside it by text line; linea is
        // where the next plate starts.
        uint16_t linea = 0, lineas_ultima = 1;
        for (const medida_t &m : medidas) {
            if (m.acero != s) continue;
            const array_t *refs = (const array_t *)arr_GetPuntero(referencias, m.placa);
            const uint32_t n = arr_GetNumElementos(refs);
            if (nombres != NULL) vlist_celda_texto(l, 0, fila, 0, linea, arr_GetCADENA(nombres, m.placa));
            const uint16_t L = vlist_celda_referencias(l, 0, fila, c0, linea, refs, ", ", ANCHO_REFERENCIAS, NULL);
            if (pernos) {
                // The plate pointers and coord_pernos are used without a test because
                // grupancl_tabla_pernos left out the plates lacking them.
                const datancl_t *d = (const datancl_t *)arr_GetPuntero(datos, m.placa);
                const resancl_t *r = (const resancl_t *)arr_GetPuntero(resultados, m.placa);
                char rotulo[41];
                anclaje_rotulo_pernos(rotulo, sizeof rotulo, d->placa->indice_acero_pernos,
                                      r->placa->indice_diametro_pernos,
                                      (uint16_t)arr_GetNumElementos(r->placa->coord_pernos), DBL_MAX, USHRT_MAX,
                                      FALSO);
                vlist_celda_texto(l, 0, fila, (uint16_t)(c0 + 1), linea, rotulo);
                // The string is released here after use; a NULL one is shown as an empty cell.
                char *t = acerolam_texto_perno_anclaje(s);
                vlist_celda_texto(l, 0, fila, c_acero, linea, t != NULL ? t : "");
                if (t != NULL) cad_libera(t);
                celda_unidades(l, fila, c_unidad, linea, n, m.unidad[0]);
                // Weights are held in tonnes and printed in kilograms, hence the 1000 here and in
                // the totals; lengths are printed as they are.
                celda_unidades(l, fila, (uint16_t)(c_unidad + 1), linea, n, 1000. * m.unidad[1]);
            } else {
                vlist_celda_texto(l, 0, fila, c_acero, linea, acerolam_nombre_abreviado(s));
                celda_unidades(l, fila, c_unidad, linea, n, 1000. * m.unidad[0]);
            }
            lineas_ultima = L > 0 ? L : 1;
            linea = (uint16_t)(linea + lineas_ultima + (lineas_ultima > 1 ? 1 : 0));
            listadas++;
        }
        if (lineas_ultima > 1) {
            ASERTO_TEXTO(linea > 0, "iLinea > 0");
            if (linea > 0) linea--;
        }
        const double t0 = totales[(size_t)s * 2], t1 = totales[(size_t)s * 2 + 1];
        if (dos) {
            vlist_celda_texto(l, 2, fila, c_unidad, linea, " ");
            vlist_celda_texto(l, 2, fila, (uint16_t)(c_unidad + 1), linea, " ");
            vlist_celda_printf(l, 2, fila, c_total, linea, "%.2f", t0);
            vlist_celda_printf(l, 2, fila, (uint16_t)(c_total + 1), linea, "%.2f", 1000. * t1);
        } else {
            vlist_celda_printf(l, 2, fila, c_total, linea, "%.2f", 1000. * t0);
        }
        suma[0] += t0;
        suma[1] += t1;
        fila++;
        // fila has already moved on, so the rule is drawn between this steel and what follows.
        vlist_linea_horizontal_completa(l, fila);
    }
    vlist_celda_texto(l, 1, fila, 0, 0, descpiez_texto(TXT_TOTAL));
    if (dos) {
        vlist_celda_printf(l, 2, fila, c_total, 0, "%.2f", suma[0]);
        vlist_celda_printf(l, 2, fila, (uint16_t)(c_total + 1), 0, "%.2f", 1000. * suma[1]);
    } else {
        vlist_celda_printf(l, 2, fila, c_total, 0, "%.2f", 1000. * suma[0]);
    }
    fila++;
    vlist_linea_horizontal_completa(l, fila);
    // Rows start at 1, one is used per steel present and one for the total: with 2 steels fila
    // ends at 4.
    ASERTO_TEXTO(fila == (uint16_t)(presentes + 2), "iFila == (unsigned short)(numAcerosPresentes + 2)");
    // A plate whose steel was given no row, its total being under the threshold, would show up
    // here as a difference.
    ASERTO_TEXTO(listadas == medidas.size(), "numPlacasListadas == numPlacasCalculadas");
    vlist_termina_tabla(l);
}

// The plate of entry i with a dimensioned result that still fits the
// current steels; NULL otherwise (listed under "no result").
const resplaca_t *placa_valida(const array_t *datos, const array_t *resultados, uint32_t i)
{
    const datancl_t *d = (const datancl_t *)arr_GetPuntero(datos, i);
    const resancl_t *r = (const resancl_t *)arr_GetPuntero(resultados, i);
    if (d == NULL || d->placa == NULL || r == NULL || r->placa == NULL) return NULL;
    // The stored steel indices have meaning only within the code they were chosen for, so the code
    // is compared before the ranges. An index that is in range under another code could name a
    // different steel.
    const BOOL norma = d->placa->norma_indices == DatMater.normaAceroLam ? CIERTO : FALSO;
    ASERTO_TEXTO(norma, "datos->placa->norma_indices == DatMater.normaAceroLam");
    if (!norma || d->placa->indice_acero_placa >= acerolam_num_aceros() ||
        d->placa->indice_acero_pernos >= acerolam_num_aceros_pernos())
        return NULL;
    return r->placa;
}

}   // namespace

void grupancl_tabla_peso_placas(const array_t *datos, const array_t *resultados, const array_t *piezas,
                                const array_t *secciones, const array_t *nombres, const array_t *referencias,
                                array_t *series, listado_t *listado)
{
    ASERTO(datos != NULL && resultados != NULL && piezas != NULL && referencias != NULL && listado != NULL);
    if (datos == NULL || resultados == NULL || piezas == NULL || referencias == NULL || listado == NULL) return;
    vlist_linea_subrayada(listado, VELKLIST_IZQUIERDA, placancl(TXT_PESO_PLACAS));
    const uint32_t n = arr_GetNumElementos(datos);
    // The loop reads all the arrays with one index, so their lengths must agree first. If they do
    // not, the title is followed by the "no value" text and no table.
    if (!cuentas(n, resultados, "numPlacas == arr_GetNumElementos(resultados)") ||
        !cuentas(n, piezas, "numPlacas == arr_GetNumElementos(piezas)") ||
        !cuentas(n, secciones, "numPlacas == arr_GetNumElementos(seccionesIniciales)") ||
        !cuentas(n, nombres, "num_placas == arr_GetNumElementos(nombres_placas)") ||
        !cuentas(n, referencias, "num_placas == arr_GetNumElementos(ref_pilares_placas)")) {
        vlist_escribe_linea(listado, descpiez_texto(TXT_SIN_VALOR));
        return;
    }
    std::vector<medida_t> medidas;
    for (uint32_t i = 0; i < n; i++) {
        const resplaca_t *r = placa_valida(datos, resultados, i);
        const descpiez_t *pieza = (const descpiez_t *)arr_GetPuntero(piezas, i);
        ASERTO_PUNTERO(pieza);
        if (r == NULL || pieza == NULL) continue;
        const miembro_metalico_t *m = datancl_piezamet(pieza, NULL);
        // A piece for which datancl_piezamet gives no member cannot be weighed, so its plate is
        // left out of the table.
        if (m == NULL) continue;
        const datancl_t *d = (const datancl_t *)arr_GetPuntero(datos, i);
        // Without sections the start of the piece is taken, the same default that
        // grupancl_anyade_pieza stores.
        const BOOL inicial = secciones != NULL ? arr_GetBOOL(secciones, i) : CIERTO;
        const double peso = listancl_peso_placa(m, series, inicial, d, r);
        medidas.push_back({i, d->placa->indice_acero_placa, {peso, 0.0}});
    }
    // A weight that is not finite would spoil its steel's total and the grand total, so such
    // plates are dropped before the sums.
    std::vector<medida_t> validas;
    for (const medida_t &m : medidas)
        if (std::isfinite(m.unidad[0])) validas.push_back(m);
    filas_medicion(listado, validas, acerolam_num_aceros(), FALSO, nombres, referencias, FALSO, datos, resultados);
}

void grupancl_tabla_pernos(const array_t *datos, const array_t *resultados, const array_t *nombres,
                           const array_t *referencias, listado_t *listado)
{
    ASERTO(datos != NULL && resultados != NULL && referencias != NULL && listado != NULL);
    if (datos == NULL || resultados == NULL || referencias == NULL || listado == NULL) return;
    vlist_linea_subrayada(listado, VELKLIST_IZQUIERDA, placancl(TXT_PERNOS_TITULO));
    const uint32_t n = arr_GetNumElementos(datos);
    if (!cuentas(n, resultados, "numPlacas == arr_GetNumElementos(resultados)") ||
        !cuentas(n, nombres, "num_placas == arr_GetNumElementos(nombres_placas)") ||
        !cuentas(n, referencias, "num_placas == arr_GetNumElementos(ref_pilares_placas)")) {
        vlist_escribe_linea(listado, descpiez_texto(TXT_SIN_VALOR));
        return;
    }
    std::vector<medida_t> medidas;
    for (uint32_t i = 0; i < n; i++) {
        const resplaca_t *r = placa_valida(datos, resultados, i);
        // filas_medicion takes the number of bolts from coord_pernos, so a plate without them
        // cannot be listed.
        if (r == NULL || r->coord_pernos == NULL) continue;
        const datancl_t *d = (const datancl_t *)arr_GetPuntero(datos, i);
        const double lon = listancl_longitud_pernos(d, r), peso = listancl_peso_pernos(d, r);
        // Length and weight go in together or not at all; one value that is not finite leaves the
        // plate out of both totals.
        if (std::isfinite(lon) && std::isfinite(peso)) medidas.push_back({i, d->placa->indice_acero_pernos, {lon, peso}});
    }
    filas_medicion(listado, medidas, acerolam_num_aceros_pernos(), CIERTO, nombres, referencias, CIERTO, datos,
                   resultados);
}

void grupancl_lista_tabla_placas(const grupo_anclajes_t *g, listado_t *listado)
{
    ASERTO_TEXTO(g != NULL, "(grupo) != NULL");
    if (g == NULL || listado == NULL) return;
    if (arr_GetNumElementos(g->indices_placas) > 0) {
        array_t *d = NULL, *r = NULL, *refs = NULL;
        if (grupancl_placas_calculadas(g, &d, &r, &refs, NULL, NULL)) {
            // a plate whose data no longer fit the steels is listed without its plate
            array_t *rv = arr_Crear(0, elem_PUNTERO, 0);
            // Given its full size at once because rv keeps pointers to its elements, which a later
            // growth would move. It must also outlive the call to listancl_tabla_placas.
            std::vector<resancl_t> sin_placa(arr_GetNumElementos(d));
            for (uint32_t i = 0; i < arr_GetNumElementos(d); i++) {
                if (placa_valida(d, r, i) != NULL) {
                    arr_AnyadirPuntero(rv, arr_GetPuntero(r, i));
                } else {
                    // An empty result with no plate takes the position of the one left out, so rv
                    // stays matched with refs and d.
                    sin_placa[i] = resancl_t{0, 0, NULL};
                    arr_AnyadirPuntero(rv, &sin_placa[i]);
                }
            }
            listancl_tabla_placas(NULL, refs, d, rv, listado);
            arr_DestruirSiExiste(rv);
        }
        // Done whatever the answer was, since the arrays may have been created before it came out
        // FALSO. The data, results and references they point to still belong to the group.
        for (array_t *a : {d, r, refs})
            if (a != NULL) arr_DestruirSiExiste(a);
    }
}

void grupancl_lista_tabla_anclajes(const grupo_anclajes_t *g, const array_t *series, listado_t *listado)
{
    ASERTO_TEXTO(g != NULL, "(grupo) != NULL");
    if (g == NULL || listado == NULL) return;
    const uint32_t n = arr_GetNumElementos(g->indices_anclajes);
    if (n == 0) return;
    array_t *refs = arr_Crear(0, elem_PUNTERO, 0), *ax = arr_Crear(0, elem_DOUBLE, 0), *ay = arr_Crear(0, elem_DOUBLE, 0);
    for (uint32_t k = 0; k < n; k++) {
        const uint32_t i = arr_GetULong(g->indices_anclajes, k);
        const anclaje_agrupado_t *a = i < arr_GetNumElementos(g->anclajes) ? anclaje(g, i) : NULL;
        // An entry that does not fit the anchorage list is asserted and passed over, so the three
        // arrays grow together.
        if (a == NULL || a->datos == NULL || a->datos->calcular_placa || a->datos->anclaje == NULL) {
            ASERTO(a != NULL && a->datos != NULL && !a->datos->calcular_placa && a->datos->anclaje != NULL);
            continue;
        }
        double sx = 0, sy = 0;
        // The caller's series come first; the ones kept from the last column added are used when
        // none are given.
        anchos_seccion(a, series != NULL ? series : g->series_perfiles, &sx, &sy);
        const datancl_anclaje_t *z = a->datos->anclaje;
        // The default width is the section's plus 0.2 in all, so 0.30 gives 0.50. Otherwise the
        // widths stored in the data are used as they are.
        double wx = z->anchos_por_defecto ? sx + 0.2 : z->ancho_x_anclaje;
        double wy = z->anchos_por_defecto ? sy + 0.2 : z->ancho_y_anclaje;
        // The anchorage must not be narrower than the section; 0.0001 allows for rounding. The
        // entry is still listed after a failed check.
        ASERTO(wx > sx - 0.0001 && wy > sy - 0.0001);
        arr_AnyadirPuntero(refs, a->ref_piezas);
        arr_AnyadirDouble(ax, wx);
        arr_AnyadirDouble(ay, wy);
    }
    listancl_tabla_anclajes(refs, ax, ay, listado);
    arr_DestruirSiExiste(refs);
    for (array_t *a : {ax, ay}) arr_Destruir(a);
}

// Plates come first and anchorages second; either part writes nothing when its index array is
// empty.
void grupancl_lista_anclajes(const grupo_anclajes_t *g, const array_t *series, listado_t *listado)
{
    grupancl_lista_tabla_placas(g, listado);
    grupancl_lista_tabla_anclajes(g, series, listado);
}

void grupancl_lista_mediciones(const grupo_anclajes_t *g, array_t *series, listado_t *listado)
{
    ASERTO_TEXTO(g != NULL, "(grupo) != NULL");
    if (g == NULL || listado == NULL || arr_GetNumElementos(g->indices_placas) == 0) return;
    array_t *d = NULL, *r = NULL, *refs = NULL, *piezas = NULL, *secciones = NULL;
    if (grupancl_placas_calculadas(g, &d, &r, &refs, &piezas, &secciones)) {
        // NULL in place of the names leaves out their column. Both tables work from the same
        // arrays, so their plates come in the same order.
        grupancl_tabla_peso_placas(d, r, piezas, secciones, NULL, refs,
                                   series != NULL ? series : g->series_perfiles, listado);
        grupancl_tabla_pernos(d, r, NULL, refs, listado);
    }
    for (array_t *a : {d, r, refs, piezas})
        if (a != NULL) arr_DestruirSiExiste(a);
    // This array holds BOOL values and not pointers, so it is destroyed apart from the other four.
    if (secciones != NULL) arr_Destruir(secciones);
}

void grupancl_lista_materiales(const grupo_anclajes_t *g, BOOL con_titulo, listado_t *listado)
{
    ASERTO_TEXTO(g != NULL, "(grupo) != NULL");
    if (g == NULL || listado == NULL || !grupancl_hay_placas(g)) return;
    // One flag per steel, so a steel shared by several plates is listed once, in index order.
    std::vector<bool> placa(acerolam_num_aceros(), false), perno(acerolam_num_aceros_pernos(), false);
    BOOL hay_materiales = FALSO;
    for (uint32_t i = 0; i < arr_GetNumElementos(g->anclajes); i++) {
        const anclaje_agrupado_t *a = anclaje(g, i);
        // The steels are taken from the data and not from the results, so plates whose calculation
        // gave nothing are included.
        if (a->datos == NULL || !a->datos->calcular_placa || a->datos->placa == NULL) continue;
        hay_materiales = CIERTO;
        const placa_t *p = a->datos->placa;
        // An index outside the current steels is passed over, as it would fall beyond the flags.
        if (p->indice_acero_placa < placa.size()) placa[p->indice_acero_placa] = true;
        if (p->indice_acero_pernos < perno.size()) perno[p->indice_acero_pernos] = true;
    }
    ASERTO_TEXTO(hay_materiales == CIERTO, "hay_materiales == CIERTO");
    if (!hay_materiales) return;
    if (con_titulo) {
        vlist_linea_subrayada(listado, VELKLIST_IZQUIERDA, descpiez_texto(TXT_MATERIALES));
        vlist_escribe_linea(listado, "\n");
    }
    const char *acero = placancl(TXT_ACERO);
    char sangria[64];
    // Blanks as wide as the word and its ": ", so the limit lines up under the steel's name: a
    // word of 5 letters gives 7. The cap of 60 keeps the string within the buffer.
    std::snprintf(sangria, sizeof sangria, "%*s", (int)(std::strlen(acero) + 2 < 60 ? std::strlen(acero) + 2 : 60), "");
    vlist_printf(listado, "- %s:\n", descpiez_texto(TXT_ACEROS));
    vlist_printf(listado, "    - %s:\n", placancl(TXT_PLACAS_MATERIAL));
    for (uint16_t s = 0; s < placa.size(); s++) {
        if (!placa[s]) continue;
        vlist_printf(listado, "        %s: %s", acero, acerolam_nombre(s));
        // The same unit code goes to conv_convierte and conv_texto_unidad, so the number and its
        // unit label agree; change both together.
        vlist_printf(listado, "        %s%s: %.2lf %s", sangria, descpiez_texto(TXT_LIMITE),
                     conv_convierte(1, 25, 10. * acerolam_limite_elastico_kp_cm2(s)), conv_texto_unidad(25));
    }
    vlist_printf(listado, "    - %s:\n", placancl(TXT_PERNOS_MATERIAL));
    for (uint16_t s = 0; s < perno.size(); s++) {
        if (!perno[s]) continue;
        char *t = acerolam_texto_perno_anclaje(s);
        vlist_printf(listado, "        %s: %s", acero, t != NULL ? t : "");
        if (t != NULL) cad_libera(t);
        // Bolt steels have their own numbering, so their limit comes from the bolt function; the
        // plate one would read this index as another steel.
        vlist_printf(listado, "        %s%s: %.2lf %s", sangria, descpiez_texto(TXT_LIMITE),
                     conv_convierte(1, 25, 10. * acerolam_limite_elastico_perno_anclaje_kp_cm2(s)),
                     conv_texto_unidad(25));
    }
}
