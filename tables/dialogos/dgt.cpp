// dgt.cpp - the operations the table editors share (dgt.h).
#define MODULO_FUENTE "dgt (TABLAARM)"

#include "dgt.h"

#include <algorithm>
#include <cstring>
#include <cstddef>
#include <vector>

#include "datmater.h"
#include "herram.h"
#include "velkspy.h"
#include "recurgen.h"
#include "tabfich.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkstr.h"
#include "zonas.h"
#include "tabgen.h"

// Gives the table editors one route to the installed table files, and shared ways to show and
// search diameters. clase_de turns a kind into the class, letter and options from which the name,
// load and save functions address a file. The pop-up and the free number walk the table numbers
// through a name callback, so other families of files can use them too. Nothing is kept between
// calls: names, titles, tables and number arrays handed back belong to the caller.
static_assert(offsetof(tab_diametros_t, numDiams) == offsetof(dgt_lista_contada_t, num) &&
                  offsetof(tab_diametros_t, indDiam) == offsetof(dgt_lista_contada_t, lista),
              "a table's diameter list is a counted list");

// Text and pop-up get the same list and series, so both show the same diameters.
void dgt_rellena_diametros(qdlog dlg, int16_t idPopup, int16_t idTexto, uint16_t n, const uint16_t *indDiam,
                           const serie_diametros_t *diamsBarras, const char *cabecera, const char *textoNinguno)
{
    dgtcomun_texto_diametros(dlg, dlg_GetItem(dlg, idTexto), diamsBarras, n, indDiam, cabecera);
    dgtcomun_popup_diametros(dlg, dlg_GetItem(dlg, idPopup), diamsBarras, n, indDiam, textoNinguno);
}

void dgt_rellena_diametros_tabla(qdlog dlg, int16_t idPopup, int16_t idTexto, uint16_t n, const uint16_t *indDiam,
                                 const datosRes_t *datosRes, int16_t tipo, const char *cabecera,
                                 const char *textoNinguno, uint16_t indSerieViga)
{
    // The kind, with indSerieViga, decides the series in which indDiam is looked up.
    dgt_rellena_diametros(dlg, idPopup, idTexto, n, indDiam, dgtcomun_diametros_tabla(datosRes, tipo, indSerieViga),
                          cabecera, textoNinguno);
}

// Takes any record that begins like dgt_lista_contada_t; the static_assert above holds
// tab_diametros_t to that layout. The cast cannot check other types.
uint16_t dgt_posicion_diametro(const void *registro, uint16_t valor)
{
    ASERTO_PUNTERO(registro);
    if (registro == NULL) return USHRT_MAX;
    const dgt_lista_contada_t *r = static_cast<const dgt_lista_contada_t *>(registro);
    return dgtcomun_indice_en_lista(r->lista, r->num, valor);
}

// The ids start one past base: base 20, n 3 and fila 5 give boxes 21, 22 and 23 on rows 5, 6 and
// 7.
void dgt_crea_cajas_chequeo(qdlog dlg, int16_t base, int16_t n, int16_t fila, int16_t columna)
{
    for (int16_t i = 1; i <= n; i++) {
        int16_t x = 0, y = 0;
        d_PixelsDeCelda((int16_t)(fila + i - 1), columna, &x, &y);
        qitem it = dlg_NuevoItem(dlg, NULL, (int16_t)(base + i), x, y, 0, 0, 1, "Caja", 1, _CajaChequeo, NULL, NULL);
        if (it != NULL) dlg_QuitaSubrayado(it, CIERTO);
    }
}

// ---------------------------------------------------------------- installed tables

// The record kind, letter and flags of the tables module for a kind.
static BOOL clase_de(int16_t tipo, BOOL escaleras, int *clase, char *letra, int *opciones)
{
    *opciones = 0;
    // Upper and lower kinds share a class and differ by the letter found at the end. An unknown
    // kind returns FALSO with class and letter unset, so callers must test the result before using
    // them.
    switch (tipo) {
    case TABLA_ARM_RETI_INF:
    case TABLA_ARM_RETI_SUP: *clase = TABLA_RETI; break;
    case TABLA_UNIDIRECCIONAL_SUP: *clase = TABLA_UNIDIR; break;
    case TABLA_ARM_ABACOS_SUP:
    case TABLA_ARM_ABACOS_INF: *clase = TABLA_ABACOS; break;
    case TABLA_ARM_PANTALLAS_H:
    case TABLA_ARM_PANTALLAS_V:
        *clase = TABLA_PANTALLA;
        // Only the wall kinds look at escaleras; for the others it has no effect.
        if (escaleras) *opciones = TAB_ESCALERAS;
        break;
    case TABLA_ARM_LOSAS_INF_NORMALES:
    case TABLA_ARM_LOSAS_SUP_NORMALES: *clase = TABLA_LOSAS; break;
    case TABLA_ARM_LOSAS_INF_CIMENTACION:
    case TABLA_ARM_LOSAS_SUP_CIMENTACION:
        *clase = TABLA_LOSAS;
        *opciones = TAB_CIMENTACION;
        break;
    case TABLA_ARM_PUNZONAMIENTO_NORMALES:
    case TABLA_ARM_PUNZONAMIENTO_CIMENTACION:
    case TABLA_ARM_PIEL_NORMALES:
    case TABLA_ARM_PIEL_CIMENTACION:
        // diameter-only tables: no letter
        *clase = tipo == TABLA_ARM_PUNZONAMIENTO_NORMALES || tipo == TABLA_ARM_PUNZONAMIENTO_CIMENTACION
                     ? TABLA_PUNZ
                     : TABLA_VIGAS_PIEL;
        // The class alone does not tell a foundation table from a normal one here, so the option
        // has to.
        if (dgtcomun_es_tipo_cimentacion(tipo)) *opciones = TAB_CIMENTACION;
        *letra = 0;
        // Returns here to keep the letter 0 and not ask dgtcomun for one.
        return CIERTO;
    default: ERROR_INTERNO(); return FALSO;
    }
    *letra = dgtcomun_letra_tipo_tabla(tipo);
    return CIERTO;
}

char *dgt_nombre_fichero(int16_t tipo, BOOL escaleras, uint16_t numero, int32_t norma, uint16_t serie)
{
    int clase = 0, opciones = 0;
    char letra = 0;
    // NULL for an unknown kind, which callers must expect.
    if (!clase_de(tipo, escaleras, &clase, &letra, &opciones)) return NULL;
    return tabf_nombre_fichero(clase, letra, opciones, numero, norma, serie, 0);
}

char *dgt_titulo_tabla(int16_t tipo, BOOL escaleras, uint16_t numero, int32_t norma, uint16_t serie)
{
    char *nombre = dgt_nombre_fichero(tipo, escaleras, numero, norma, serie);
    if (nombre == NULL) return NULL;
    char *t = tabf_titulo(nombre);
    // The name was needed just to read the title and is freed here; the caller frees the title.
    cad_libera(nombre);
    return t;
}

tabla_armado_t *dgt_carga_tabla(const datosRes_t *datosRes, int16_t tipo, BOOL escaleras, uint16_t numero,
                                int32_t norma, uint16_t serie)
{
    int clase = 0, opciones = 0;
    char letra = 0;
    ASERTO(datosRes != NULL && serie < datosRes->numSeries);
    // Repeats the assertion as a plain test, since serie indexes the job's series further down.
    if (datosRes == NULL || serie >= datosRes->numSeries) return NULL;
    if (!clase_de(tipo, escaleras, &clase, &letra, &opciones)) return NULL;
    char *nombre = tabf_nombre_fichero(clase, letra, opciones, numero, norma, serie, 0);
    // Checked first, so a number with no file gives NULL without calling tabf_carga.
    const BOOL existe = nombre != NULL && vdir_existe_fichero(nombre);
    if (nombre != NULL) cad_libera(nombre);
    if (!existe) return NULL;
    return tabf_carga(clase, letra, opciones, numero, norma, serie, &datosRes->serie[serie], 0, NULL);
}

BOOL dgt_guarda_tabla(const datosRes_t *datosRes, const tabla_armado_t *tabla, int16_t tipo, BOOL escaleras,
                      uint16_t numero, int32_t norma)
{
    int clase = 0, opciones = 0;
    char letra = 0;
    ASERTO(datosRes != NULL && tabla != NULL);
    if (datosRes == NULL || tabla == NULL || !clase_de(tipo, escaleras, &clase, &letra, &opciones)) return FALSO;
    // The series comes from the table itself, unlike dgt_carga_tabla, which is told it; the file
    // name and the series data therefore agree with the table saved.
    const uint16_t serie = tabla->diametros.serie;
    ASERTO(serie < datosRes->numSeries);
    if (serie >= datosRes->numSeries) return FALSO;
    return tabf_guarda_como(tabla, clase, letra, opciones, numero, norma, &datosRes->serie[serie], NULL);
}

tabla_armado_t *dgt_copia_tabla(int16_t, const tabla_armado_t *tabla)
{
    return tabla != NULL ? tab_copia(tabla) : NULL;
}

void dgt_libera_tabla(int16_t, tabla_armado_t *tabla)
{
    if (tabla != NULL) tab_libera(tabla);
}

// Returns a pointer into the job's series, not a copy, so it is valid no longer than they are.
static const serie_diametros_t *serie_de(const datosRes_t *d, const tabla_armado_t *t)
{
    if (d == NULL || t == NULL) return NULL;
    const uint16_t s = t->diametros.serie;
    ASERTO(s < d->numSeries);
    return s < d->numSeries ? &d->serie[s] : NULL;
}

void dgt_ordena_tabla(const datosRes_t *datosRes, int16_t, tabla_armado_t *tabla)
{
    if (tabla != NULL) tab_ordena(tabla, serie_de(datosRes, tabla));
}

int dgt_compara_entradas(const datosRes_t *datosRes, int16_t, const tabla_armado_t *tabla, const void *a,
                         const void *b)
{
    // The table is read without a test and must not be NULL, unlike in dgt_ordena_tabla. Both use
    // the same series, so the comparison follows the sort.
    return tab_compara_entradas(tabla->clase, a, b, serie_de(datosRes, tabla));
}

// The kind's file names, for the general pop-up and free number below.
typedef struct {
    int16_t tipo;
    BOOL escaleras;
    int32_t norma;
    uint16_t serie;
} nombres_tipo_t;
// Adapts dgt_nombre_fichero to the callback form: datos must point to a nombres_tipo_t, and the
// returned name is freed by whoever asked for it.
static char *nombre_de_tipo(uint16_t numero, const void *datos)
{
    const nombres_tipo_t *n = static_cast<const nombres_tipo_t *>(datos);
    return dgt_nombre_fichero(n->tipo, n->escaleras, numero, n->norma, n->serie);
}

uint16_t *dgt_llena_tablas(qdlog dlg, qitem popup, int16_t tipo, BOOL escaleras, int32_t norma, uint16_t serie,
                           uint16_t numero, uint16_t **indTablas, uint16_t *numTablas)
{
    // Lives on the stack, which is enough because the callback is used only during the call.
    const nombres_tipo_t n = {tipo, escaleras, norma, serie};
    return dgt_llena_tablas_nombres(dlg, popup, nombre_de_tipo, &n, numero, indTablas, numTablas);
}

uint16_t dgt_numero_libre(int16_t tipo, BOOL escaleras, int32_t norma, uint16_t serie, const char *titulo)
{
    const nombres_tipo_t n = {tipo, escaleras, norma, serie};
    return dgt_numero_libre_nombres(nombre_de_tipo, &n, titulo);
}

// Walks all the numbers even after finding a free one, because a later file may already have the
// title. With files 0 and 2 present the answer is 1, unless either has this title, which gives
// USHRT_MAX.
uint16_t dgt_numero_libre_nombres(dgt_nombre_t nombre, const void *datos, const char *titulo)
{
    ASERTO_PUNTERO(titulo);
    if (titulo == NULL) return USHRT_MAX;
    uint16_t libre = USHRT_MAX;
    for (uint16_t i = 0; i < TAB_MAX_TABLAS; i++) {
        char *fichero = nombre(i, datos);
        // A name that cannot be made ends the search as if no number were free.
        if (fichero == NULL) return USHRT_MAX;
        if (vdir_existe_fichero(fichero)) {
            char *t = tabf_titulo(fichero);
            // A file whose title cannot be read counts as used but never as a duplicate.
            const BOOL igual = t != NULL && strcmp(t, titulo) == 0;
            if (t != NULL) cad_libera(t);
            if (igual) {
                cad_libera(fichero);
                return USHRT_MAX;
            }
        } else if (libre == USHRT_MAX) {
            libre = i;
        }
        cad_libera(fichero);
    }
    return libre;
}

uint16_t *dgt_llena_tablas_nombres(qdlog dlg, qitem popup, dgt_nombre_t nombre, const void *datos, uint16_t numero,
                                   uint16_t **indTablas, uint16_t *numTablas)
{
    // Pointer and count go together: NULL with 0, or an array with its count. Start both empty
    // before the first call, because the array found here is freed.
    ASERTO((*indTablas != NULL) == (*numTablas != 0));
    if (*indTablas != NULL) mem_free(*indTablas);
    *indTablas = NULL;
    *numTablas = 0;
    std::vector<char *> titulos;
    std::vector<uint16_t> numeros;
    for (uint16_t i = 0; i < TAB_MAX_TABLAS; i++) {
        char *fichero = nombre(i, datos);
        char *ti = fichero != NULL ? tabf_titulo(fichero) : NULL;
        if (fichero != NULL) cad_libera(fichero);
        // A number without a title gets no row, so rows and numbers drift apart: with files 0, 3
        // and 7, row 1 is table 3. titulos and numeros grow together to keep the match.
        if (ti == NULL) continue;
        titulos.push_back(ti);
        numeros.push_back(i);
    }
    int16_t sel = 0;
    if (numero != USHRT_MAX) {
        // Turns the table number into its row: 3 in {0, 3, 7} gives row 1. A number not found
        // leaves row 0 selected.
        const uint16_t p = dgtcomun_indice_en_lista(numeros.data(), (uint16_t)numeros.size(), numero);
        ASERTO(p != USHRT_MAX);
        if (p != USHRT_MAX) sel = (int16_t)p;
    }
    // With no tables the caller keeps NULL and 0, the state the next call expects.
    if (!numeros.empty()) {
        *indTablas = (uint16_t *)mem_calloc(numeros.size(), sizeof(uint16_t));
        for (size_t i = 0; i < numeros.size(); i++) (*indTablas)[i] = numeros[i];
        *numTablas = (uint16_t)numeros.size();
    }
    std::vector<const char *> tt(titulos.begin(), titulos.end());
    // With no installed table the pop-up keeps the empty row of its resource.
    if (!tt.empty())
        h_LlenaPopUp(dlg, popup, tt.data(), (int16_t)tt.size(), sel, DGTCOMUN_LONG_TITULO,
                     (int16_t)std::min<size_t>(tt.size(), 10));
    // tt holds these same pointers, so they are freed only after the pop-up has been filled.
    for (char *ti : titulos) cad_libera(ti);
    // The same array as *indTablas, not a second one, so it must be freed just once.
    return *indTablas;
}
