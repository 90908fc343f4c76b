// rsprf2.cpp - pop-up lists of families, profile types, series and profiles.
#include "rsprf2.h"

#include "datmater.h"
#include "defperf.h"
#include "descperf.h"
#include "herram.h"
#include "popupitm.h"
#include "serperf.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

// Fills the section pop-ups and turns a chosen row back into a series index or a profile type
// code. Since a pop-up shows only the values that pass a filter, filling and reading back both go
// through es_miembro, which keeps rows and absolute values in step. Reading back therefore needs
// the same family and an unchanged series array as when the list was filled. Texts are duplicated,
// shortened, handed to the dialog and freed in one pass, so nothing stays allocated between calls.
#define MODULO_FUENTE "rsprf2 (PERFIL2)"

// The index is not checked here; callers test it against num_series first.
static const serie_t *serie_en(const array_t *series_perfiles, uint32_t i)
{
    return (const serie_t *)arr_GetPuntero(series_perfiles, i);
}

static uint32_t num_series(const array_t *series_perfiles)
{
    // A NULL array counts as empty, so range checks against this total refuse every index before
    // the array is touched.
    return series_perfiles != NULL ? arr_GetNumElementos(series_perfiles) : 0;
}

/* ---------------------------------------------------------------- filters */

BOOL rsprf2_esta_la_serie_en_el_popup(const array_t *series_perfiles, uint32_t indice_serie, int tipo_material)
{
    ASERTO(indice_serie < num_series(series_perfiles));
    // Repeats the assertion as a plain test, so that an index out of range gives FALSO and never
    // reaches the array if execution goes on.
    if (indice_serie >= num_series(series_perfiles)) return FALSO;
    return defperf_familia_tipo_perfil(serie_en(series_perfiles, indice_serie)->tipo_perfil) == tipo_material;
}

BOOL rsprf2_esta_tipo_perfil_en_el_popup(uint16_t tipo_perfil, int tipo_material)
{
    ASERTO(tipo_perfil < DEFPERF_NUM_TIPOS_PERFIL);
    if (tipo_perfil >= DEFPERF_NUM_TIPOS_PERFIL) return FALSO;
    // Both conditions matter: a type of the right family that admits no independent description
    // takes no row, and the types after it move up by one.
    return defperf_familia_tipo_perfil(tipo_perfil) == tipo_material &&
           descperf_tipo_perfil_admite_independiente(tipo_perfil);
}

BOOL rsprf2_esta_la_serie_presilla_en_popup(const array_t *series_perfiles, uint32_t indice_serie)
{
    ASERTO(indice_serie < num_series(series_perfiles));
    if (indice_serie >= num_series(series_perfiles)) return FALSO;
    return serie_en(series_perfiles, indice_serie)->tipo_perfil == DEFPERF_PLETINA_LAMINADA;
}

// Whether absolute value v of the class passes its filter; the arguments the
// class needs were checked by the caller.
static BOOL es_miembro(uint32_t v, int clase, const int *tipo_material, const array_t *series_perfiles)
{
    switch (clase) {
    // tipo_material is dereferenced for classes 0 and 1, so it must not be NULL there; class 2
    // ignores it.
    case RSPRF2_CLASE_SERIES: return rsprf2_esta_la_serie_en_el_popup(series_perfiles, v, *tipo_material);
    case RSPRF2_CLASE_TIPOS: return rsprf2_esta_tipo_perfil_en_el_popup((uint16_t)v, *tipo_material);
    case RSPRF2_CLASE_SERIES_PRESILLA: return rsprf2_esta_la_serie_presilla_en_popup(series_perfiles, v);
    default: ERROR_INTERNO(); return FALSO;
    }
}

// The class's arguments: both for 0, only the family for 1, only the series for 2.
static BOOL argumentos_de_clase(int clase, const int *tipo_material, const array_t *series_perfiles)
{
    switch (clase) {
    case RSPRF2_CLASE_SERIES:
        ASERTO(tipo_material != NULL && series_perfiles != NULL);
        return tipo_material != NULL && series_perfiles != NULL;
    case RSPRF2_CLASE_TIPOS:
        ASERTO(tipo_material != NULL && series_perfiles == NULL);
        // Only a missing argument refuses the call. A superfluous one is asserted but otherwise
        // tolerated, as the filter of this class does not look at it.
        return tipo_material != NULL;
    case RSPRF2_CLASE_SERIES_PRESILLA:
        ASERTO(tipo_material == NULL && series_perfiles != NULL);
        return series_perfiles != NULL;
    default: ERROR_INTERNO(); return FALSO;
    }
}

/* ---------------------------------------------------------------- numberings */

int rsprf2_indice_relativo(uint32_t valor_absoluto, uint32_t numMaximoAbsolutos, int clase, const int *tipo_material,
                           const array_t *series_perfiles)
{
    if (!argumentos_de_clase(clase, tipo_material, series_perfiles)) return 0;
    ASERTO(valor_absoluto < numMaximoAbsolutos);
    if (valor_absoluto >= numMaximoAbsolutos) return 0;
    BOOL miembro = es_miembro(valor_absoluto, clase, tipo_material, series_perfiles);
    ASERTO(miembro);
    // A value outside the filter has no row; the answer falls back to 0, the first one.
    if (!miembro) return 0;
    // Starts at -1 because the value itself is counted too. If the filter passes 2, 5 and 6, value
    // 5 counts 2 and 5 and gives row 1.
    int relativo = -1;
    for (uint32_t v = 0; v <= valor_absoluto; v++)
        if (es_miembro(v, clase, tipo_material, series_perfiles)) relativo++;
    return relativo;
}

uint32_t rsprf2_indice_absoluto(int valor_relativo, uint32_t numMaximoAbsolutos, int clase, const int *tipo_material,
                                const array_t *series_perfiles)
{
    if (!argumentos_de_clase(clase, tipo_material, series_perfiles)) return 0;
    ASERTO(valor_relativo >= 0);
    int contados = 0;
    // The inverse of rsprf2_indice_relativo: it skips non-members and stops when as many members
    // have gone by as the row number. With members 2, 5 and 6, row 1 passes over 2 and returns 5.
    for (uint32_t v = 0; v < numMaximoAbsolutos; v++) {
        if (!es_miembro(v, clase, tipo_material, series_perfiles)) continue;
        if (contados == valor_relativo) return v;
        contados++;
    }
    ASERTO_TEXTO(FALSO, "valor_relativo < members of the filter");
    // Reached when the row is beyond the last member or the filter is empty. The 0 returned is
    // then a fallback and need not pass the filter.
    return 0;
}

/* ---------------------------------------------------------------- filling */

void rsprf2_llena_popup(qdlog dlg, qitem item, int16_t numElementos, const char *const textos[], int16_t seleccion)
{
    ASERTO_PUNTERO(item);
    if (item == NULL) return;
    ASERTO(numElementos > 0 && seleccion >= 0 && seleccion < numElementos);
    // The item is hidden while its entries are replaced and shown again only once the list is
    // complete.
    dlg_OcultaItem(dlg, item);
    // Visible rows are the smaller of the entry count and the limit: 4 entries give 4 rows, 37
    // give 10.
    int16_t filas = numElementos < RSPRF2_FILAS_VISIBLES ? numElementos : (int16_t)RSPRF2_FILAS_VISIBLES;
    h_LlenaPopUp(dlg, item, textos, numElementos, seleccion, 0, filas);
    dlg_MuestraItem(dlg, item);
}

// The texts shortened to `maximo` characters, filled in and freed.
static void llena_abreviados(qdlog dlg, qitem item, char **textos, int16_t n, int16_t seleccion, unsigned short maximo)
{
    for (int16_t i = 0; i < n; i++) {
        char *corto = cad_abrevia(textos[i], (unsigned short)(maximo + 1), FALSO);
        mem_free(textos[i]);
        // The shortened copy takes the slot of the text just freed, so the loop after the fill
        // releases the copies.
        textos[i] = corto;
    }
    rsprf2_llena_popup(dlg, item, n, textos, seleccion);
    for (int16_t i = 0; i < n; i++) mem_free(textos[i]);
    mem_free(textos);
}

static char **nuevos_textos(uint32_t n)
{
    // Asks for at least one slot, so an empty set never makes a zero-sized request.
    return (char **)mem_calloc(n > 0 ? n : 1, sizeof(char *));
}

static void popup_de_indices(qdlog dlg, qitem item, int indiceDefecto, int n, const char *(*texto)(int))
{
    ASERTO(indiceDefecto >= -1 && indiceDefecto < n);
    // Covers -1, the request for the first entry, as well as an index past the end.
    if (indiceDefecto < 0 || indiceDefecto >= n) indiceDefecto = 0;
    char **textos = nuevos_textos((uint32_t)n);
    // Duplicated because llena_abreviados frees what it is given, and the strings returned by
    // texto are not ours to free.
    for (int i = 0; i < n; i++) textos[i] = cad_duplica(texto(i));
    llena_abreviados(dlg, item, textos, (int16_t)n, (int16_t)indiceDefecto, RSPRF2_MAX_TEXTO);
}

// These two wrappers give the text functions the one signature that popup_de_indices accepts.
static const char *texto_tipo_descripcion(int i) { return descperf_texto_tipo_datos(i); }
static const char *texto_tipo_material(int i) { return dmater_nombre_tipo_material(i); }

void rsprf2_popup_tipos_descripcion(qdlog dlg, qitem item, int indiceDefecto)
{
    popup_de_indices(dlg, item, indiceDefecto, 2, texto_tipo_descripcion);
}

void rsprf2_popup_tipos_material(qdlog dlg, qitem item, int indiceDefecto, int solo_acero)
{
    // Compared with 1 exactly: any other value, not just 0, lists all five kinds.
    popup_de_indices(dlg, item, indiceDefecto, solo_acero == 1 ? 3 : 5, texto_tipo_material);
}

void rsprf2_popup_tipos_perfil(qdlog dlg, qitem item, int tipoDefecto, int tipo_material)
{
    char **textos = nuevos_textos(DEFPERF_NUM_TIPOS_PERFIL);
    int16_t n = 0, seleccion = 0;
    for (uint16_t t = 0; t < DEFPERF_NUM_TIPOS_PERFIL; t++) {
        if (!rsprf2_esta_tipo_perfil_en_el_popup(t, tipo_material)) continue;
        // t is promoted to int, so a tipoDefecto of -1 never matches and the selection stays on
        // row 0. The row is n before the increment, the place this type is about to take.
        if (t == tipoDefecto) seleccion = n;
        textos[n++] = cad_duplica(defperf_nombre_tipo_perfil(t));
    }
    ASERTO(n > 0);
    ASERTO(tipoDefecto == -1 || (tipoDefecto >= 0 && tipoDefecto < DEFPERF_NUM_TIPOS_PERFIL &&
                                 rsprf2_esta_tipo_perfil_en_el_popup((uint16_t)tipoDefecto, tipo_material)));
    // With nothing to show, the array is released here because llena_abreviados, which would free
    // it, is not called.
    if (n == 0) {
        mem_free(textos);
        return;
    }
    llena_abreviados(dlg, item, textos, n, seleccion, RSPRF2_MAX_TEXTO);
}

// The series that pass the filter of `clase`; FALSO, untouched, when none does.
static BOOL popup_de_series(qdlog dlg, qitem item, int serieDefecto, const array_t *series_perfiles, int clase,
                            int tipo_material, unsigned short maximo)
{
    uint32_t total = num_series(series_perfiles);
    ASERTO(serieDefecto >= -1 && (serieDefecto < 0 || (uint32_t)serieDefecto < total));
    char **textos = nuevos_textos(total);
    int16_t n = 0, seleccion = 0;
    // A negative default asks for no particular series, so it counts as already seen and the
    // assertion below passes.
    BOOL defecto_visto = serieDefecto < 0;
    // Rows are int16_t, so filling stops at INT16_MAX entries before n can overflow.
    for (uint32_t i = 0; i < total && n < INT16_MAX; i++) {
        // argumentos_de_clase is not used on this path. The address of tipo_material is passed for
        // class 2 as well, where the filter ignores it.
        if (!es_miembro(i, clase, &tipo_material, series_perfiles)) continue;
        if ((int)i == serieDefecto) {
            seleccion = n;
            defecto_visto = CIERTO;
        }
        textos[n++] = cad_duplica(serie_en(series_perfiles, i)->nombre);
    }
    if (n == 0) {
        mem_free(textos);
        return FALSO;
    }
    // A default that exists but fails the filter is asserted; if execution goes on, row 0 is
    // selected.
    ASERTO_TEXTO(defecto_visto, "serieDefecto is in the pop-up");
    llena_abreviados(dlg, item, textos, n, seleccion, maximo);
    return CIERTO;
}

BOOL rsprf2_popup_series(qdlog dlg, qitem item, int serieDefecto, const array_t *series_perfiles, int tipo_material)
{
    // Row numbers from this list are decoded by rsprf2_serie_seleccionada, which must get the same
    // tipo_material.
    return popup_de_series(dlg, item, serieDefecto, series_perfiles, RSPRF2_CLASE_SERIES, tipo_material,
                           RSPRF2_MAX_TEXTO);
}

BOOL rsprf2_popup_series_presilla(qdlog dlg, qitem item, int serieDefecto, const array_t *series_perfiles)
{
    return popup_de_series(dlg, item, serieDefecto, series_perfiles, RSPRF2_CLASE_SERIES_PRESILLA, 0,
                           RSPRF2_MAX_TEXTO_PRESILLA);
}

void rsprf2_popup_perfiles(qdlog dlg, qitem item, int indiceDefecto, const array_t *series_perfiles,
                           uint16_t indice_serie)
{
    ASERTO(indice_serie < num_series(series_perfiles));
    if (indice_serie >= num_series(series_perfiles)) return;
    const serie_t *serie = serie_en(series_perfiles, indice_serie);
    uint16_t n = serperf_num_perfiles(serie);
    ASERTO(n > 0);
    if (n == 0) return;
    // n is cast to int16_t below; a larger count would turn negative.
    if (n > INT16_MAX) n = INT16_MAX;
    ASERTO(indiceDefecto >= -1 && indiceDefecto < n);
    if (indiceDefecto < 0 || indiceDefecto >= n) indiceDefecto = 0;
    char **textos = nuevos_textos(n);
    // Profiles are not filtered, so the row is the profile index itself and needs no conversion.
    for (uint16_t i = 0; i < n; i++) textos[i] = cad_duplica(serperf_nombre_perfil(serie, i));
    llena_abreviados(dlg, item, textos, (int16_t)n, (int16_t)indiceDefecto, RSPRF2_MAX_TEXTO);
}

/* ---------------------------------------------------------------- reading back */

static int seleccion_de(qdlog dlg, qitem item)
{
    ASERTO_PUNTERO(item);
    if (item == NULL) return 0;
    int16_t s = pop_GetSeleccion(dlg, dlg_GetIdItem(item));
    ASERTO(s >= 0);
    // A negative selection, meaning no usable row, is asserted and then read as the first row.
    return s >= 0 ? s : 0;
}

uint16_t rsprf2_serie_seleccionada(qdlog dlg, qitem item, const array_t *series_perfiles, int tipo_material)
{
    // The row counts only series of this family. With series 0, 3 and 4 in it, row 2 gives series
    // 4.
    return (uint16_t)rsprf2_indice_absoluto(seleccion_de(dlg, item), num_series(series_perfiles), RSPRF2_CLASE_SERIES,
                                            &tipo_material, series_perfiles);
}

uint16_t rsprf2_tipo_perfil_seleccionado(qdlog dlg, qitem item, int tipo_material)
{
    // The series argument is NULL because class 1 asserts that none is given.
    return (uint16_t)rsprf2_indice_absoluto(seleccion_de(dlg, item), DEFPERF_NUM_TIPOS_PERFIL, RSPRF2_CLASE_TIPOS,
                                            &tipo_material, NULL);
}

uint16_t rsprf2_serie_presilla_seleccionada(qdlog dlg, qitem item, const array_t *series_perfiles)
{
    // No family is passed: class 2 filters on the series type alone, and an extra argument would
    // be asserted.
    return (uint16_t)rsprf2_indice_absoluto(seleccion_de(dlg, item), num_series(series_perfiles),
                                            RSPRF2_CLASE_SERIES_PRESILLA, NULL, series_perfiles);
}

/* ---------------------------------------------------------------- button texts */

void rsprf2_texto_boton_bibliotecas(qdlog dlg, qitem item)
{
    dlg_SetTextoItem(dlg, item, msg_texto(PERFIL2_CATALOGO, 216));
}

void rsprf2_texto_boton_series(qdlog dlg, qitem item)
{
    dlg_SetTextoItem(dlg, item, msg_texto(PERFIL2_CATALOGO, 217));
}
