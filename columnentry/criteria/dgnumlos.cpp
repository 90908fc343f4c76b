// dgnumlos.cpp - how the slabs of a job are numbered (dgnumlos.h).
#include "dgnumlos.h"

#include <initializer_list>

#include "bucledlg.h"
#include "critdisp.h"
#include "dialogos.h"
#include "herram.h"
#include "opccalc.h"
#include "recurgen.h"
#include "veassert.h"
#include "velkstr.h"

// Edits how slabs are numbered: a criterion, a prefix and a separator. The handler keeps working
// copies in module statics up to date while the dialog runs, and on acceptance they replace the
// caller's values. The copies are heap strings made on entry and freed before returning, whatever
// the result.
#define MODULO_FUENTE "dgnumlos.cpp (ENTPIL2)"

#define RB_SIN_GRUPO 2
#define RB_CON_GRUPO 3
#define IT_MARCO 4
#define IT_PREFIJO 6
#define IT_ETIQUETA_SEPARADOR 7
#define IT_SEPARADOR 8

static uint16_t m_crit_numeracion_losas;
// Both strings are NULL between calls and owned by this module while the dialog runs.
static char *m_prefijo_numeracion_losas = NULL;
static char *m_separador_numeracion_losas = NULL;

static int16_t item(qdlog d, qitem it, qevt)
{
    const char *t = NULL;
    switch (dlg_GetIdItem(it)) {
    case RB_SIN_GRUPO:
        m_crit_numeracion_losas = CRITNUML_NO_INCLUIR_GRUPO;
        // Hides the separator but keeps its copy, so choosing the other radio again brings back
        // the same text.
        dlg_MuestraItems(d, IT_ETIQUETA_SEPARADOR, IT_SEPARADOR, FALSO);
        break;
    case RB_CON_GRUPO:
        m_crit_numeracion_losas = CRITNUML_INCLUIR_GRUPO;
        dlg_MuestraItems(d, IT_ETIQUETA_SEPARADOR, IT_SEPARADOR, CIERTO);
        break;
    case IT_PREFIJO:
        t = dlg_GetTextoItem(it);
        // The old copy is freed before each replacement, otherwise every edit would leak one.
        cad_libera(m_prefijo_numeracion_losas);
        m_prefijo_numeracion_losas = cad_duplica(t != NULL ? t : "");
        break;
    case IT_SEPARADOR:
        t = dlg_GetTextoItem(it);
        cad_libera(m_separador_numeracion_losas);
        m_separador_numeracion_losas = cad_duplica(t != NULL ? t : "");
        break;
    }
    return 1;
}

// The caller gives up its old strings on acceptance: they are freed and the pointers replaced, so
// no other pointer to them may be kept. On a cancel they stay as they were.
int16_t dgnumlos_numeracion_losas(uint16_t *crit, char **prefijo, char **separador)
{
    ASERTO(crit != NULL && prefijo != NULL && separador != NULL && *prefijo != NULL && *separador != NULL);
    if (crit == NULL || prefijo == NULL || separador == NULL || *prefijo == NULL || *separador == NULL) return 0;
    ASERTO_TEXTO(m_prefijo_numeracion_losas == NULL && m_separador_numeracion_losas == NULL,
                 "m_prefijo_numeracion_losas == NULL && m_separador_numeracion_losas == NULL");
    qdlog d = res_LeeDialogo(DGNUMLOS_RECURSOS, DGNUMLOS_DIALOGO, RES_IDIOMA_DEFECTO);
    ASERTO_PUNTERO(d);
    if (d == NULL) return 0;
    m_crit_numeracion_losas = *crit;
    // Any other criterion would match neither radio; after the report it continues as the first
    // one, and that value goes back to the caller if the user accepts.
    if (m_crit_numeracion_losas != CRITNUML_NO_INCLUIR_GRUPO && m_crit_numeracion_losas != CRITNUML_INCLUIR_GRUPO) {
        error_aserto("crit_numeracion_losas == CRITNUML_NO_INCLUIR_GRUPO || crit_numeracion_losas == CRITNUML_INCLUIR_GRUPO",
                     MODULO_FUENTE, __LINE__);
        m_crit_numeracion_losas = CRITNUML_NO_INCLUIR_GRUPO;   // shown as the first entry
    }
    m_prefijo_numeracion_losas = cad_duplica(*prefijo);
    m_separador_numeracion_losas = cad_duplica(*separador);
    const BOOL con_grupo = m_crit_numeracion_losas == CRITNUML_INCLUIR_GRUPO;
    dlg_MarcaRadioId(d, con_grupo ? RB_CON_GRUPO : RB_SIN_GRUPO);
    // Sets the opening state by hand, as the handler does this on a later change of radio.
    dlg_MuestraItems(d, IT_ETIQUETA_SEPARADOR, IT_SEPARADOR, con_grupo);
    dlg_SetTextoItem(d, dlg_GetItem(d, IT_PREFIJO), m_prefijo_numeracion_losas);
    dlg_SetTextoItem(d, dlg_GetItem(d, IT_SEPARADOR), m_separador_numeracion_losas);
    for (int16_t id : {RB_SIN_GRUPO, RB_CON_GRUPO, IT_PREFIJO, IT_SEPARADOR}) dlg_SetFuncItem(dlg_GetItem(d, id), item);
    h_MarcoUserItem(dlg_GetItem(d, IT_MARCO), 1, 2);
    if (critdisp_observador() != NULL) dlg_SetFuncDlog(d, critdisp_observador());
    const int16_t r = dlg_EjecutaDlog(d);
    // The dialog can go before the results are used, because the handler has already copied the
    // texts.
    dlg_LiberaDlog(d);
    if (r == 1) {
        *crit = m_crit_numeracion_losas;
        cad_libera(*prefijo);
        *prefijo = cad_duplica(m_prefijo_numeracion_losas);
        // The separator typed is dropped when the group is not included, even if it was edited
        // before the radio changed.
        cad_libera(*separador);
        *separador = cad_duplica(m_crit_numeracion_losas == CRITNUML_INCLUIR_GRUPO ? m_separador_numeracion_losas : "");
    }
    cad_libera(m_prefijo_numeracion_losas);
    cad_libera(m_separador_numeracion_losas);
    // Back to NULL, as the assertion on entry expects.
    m_prefijo_numeracion_losas = m_separador_numeracion_losas = NULL;
    return r == 1 ? 1 : 0;
}
