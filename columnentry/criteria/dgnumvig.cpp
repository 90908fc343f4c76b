// dgnumvig.cpp - how the beams of a job are numbered (dgnumvig.h).
#include "dgnumvig.h"

#include "bucledlg.h"
#include "critdisp.h"
#include "dialogos.h"
#include "ep2menu.h"
#include "herram.h"
#include "recurgen.h"
#include "veassert.h"
#include "velkstr.h"

// Runs the dialog that picks how beams are numbered and hands back the criterion with the one text
// that belongs to it. dgnumvig_numeracion_vigas fills the items, installs the handlers and waits
// in dlg_EjecutaDlog; meanwhile item_radio shows the fields of the clicked radio and
// item_primer_valor keeps the module's copy of the first value up to date. The caller's strings
// are replaced only when the dialog returns 1. Since that copy is shared, one run must end before
// another starts.
#define MODULO_FUENTE "dgnumvig.cpp (ENTPIL2)"

#define RB_NO_NUMERAR 2
#define RB_NUM_PREFIJO 3
#define RB_NUM_CONSECUTIVA 4
#define RB_NUM_PRIMER_VALOR 5
#define IT_ETIQUETA_PREFIJO 6
#define IT_PREFIJO 7
#define IT_ETIQUETA_PRIMER_VALOR 8
#define IT_PRIMER_VALOR 9
#define IT_MARCO 10

static char *m_primer_valor_numeracion = NULL;

static void muestra_campos(qdlog d, int16_t radio)
{
    // Hiding all four items first makes the previous radio irrelevant; with radio 2 nothing is
    // shown again.
    dlg_MuestraItems(d, IT_ETIQUETA_PREFIJO, IT_PRIMER_VALOR, FALSO);
    if (radio == RB_NUM_PREFIJO || radio == RB_NUM_CONSECUTIVA) dlg_MuestraItems(d, IT_ETIQUETA_PREFIJO, IT_PREFIJO, CIERTO);
    if (radio == RB_NUM_PRIMER_VALOR) dlg_MuestraItems(d, IT_ETIQUETA_PRIMER_VALOR, IT_PRIMER_VALOR, CIERTO);
}

static int16_t item_radio(qdlog d, qitem it, qevt)
{
    muestra_campos(d, dlg_GetIdItem(it));
    return 1;
}

static int16_t item_primer_valor(qdlog d, qitem it, qevt)
{
    const char *t = dlg_GetTextoItem(it);
    // This trimmed copy has one owner: it becomes the working value once the old one is freed, or
    // is itself freed when the entry was blank, and the field then shows the previous value again.
    char *nuevo = cad_duplica_sin_blancos_finales(t != NULL ? t : "");
    if (nuevo[0] != '\0') {
        cad_libera(m_primer_valor_numeracion);
        m_primer_valor_numeracion = nuevo;
    } else {
        cad_libera(nuevo);
    }
    dlg_SetTextoItem(d, it, m_primer_valor_numeracion);
    return 1;
}

int16_t dgnumvig_numeracion_vigas(uint16_t *crit, char **prefijo, char **primer_valor)
{
    ASERTO(crit != NULL && prefijo != NULL && primer_valor != NULL && *prefijo != NULL && *primer_valor != NULL);
    if (crit == NULL || prefijo == NULL || primer_valor == NULL || *prefijo == NULL || *primer_valor == NULL) return 0;
    ASERTO_TEXTO(m_primer_valor_numeracion == NULL, "m_primer_valor_numeracion == NULL");
    qdlog d = res_LeeDialogo(EP_RECURSOS, DGNUMVIG_DIALOGO, RES_IDIOMA_DEFECTO);
    ASERTO_PUNTERO(d);
    if (d == NULL) return 0;
    m_primer_valor_numeracion = cad_duplica(*primer_valor);
    int16_t radio = RB_NO_NUMERAR;
    // Criterion and radio differ by 2, so criterion 2 marks item 4; the four radios must stay
    // consecutive and in criterion order.
    if (*crit <= 3) radio = (int16_t)(RB_NO_NUMERAR + *crit);
    else ERROR_INTERNO();   // shown as no numbering
    dlg_MarcaRadioId(d, radio);
    for (int16_t id = RB_NO_NUMERAR; id <= RB_NUM_PRIMER_VALOR; id++) dlg_SetFuncItem(dlg_GetItem(d, id), item_radio);
    dlg_SetTextoItem(d, dlg_GetItem(d, IT_PREFIJO), *prefijo);
    qitem valor = dlg_GetItem(d, IT_PRIMER_VALOR);
    dlg_SetTextoItem(d, valor, m_primer_valor_numeracion);
    dlg_SetFuncItem(valor, item_primer_valor);
    h_MarcoUserItem(dlg_GetItem(d, IT_MARCO), 1, 2);
    muestra_campos(d, radio);
    if (critdisp_observador() != NULL) dlg_SetFuncDlog(d, critdisp_observador());
    const int16_t r = dlg_EjecutaDlog(d);
    int16_t aceptado = 0;
    if (r == 1) {
        aceptado = 1;
        switch (dlg_RadioMarcado(d, 0)) {
        case RB_NO_NUMERAR: *crit = 0; break;
        case RB_NUM_PRIMER_VALOR:
            cad_libera(*primer_valor);
            *primer_valor = cad_duplica_sin_blancos_finales(m_primer_valor_numeracion);
            *crit = 3;
            break;
        case RB_NUM_PREFIJO:
        case RB_NUM_CONSECUTIVA: {
            const int16_t marcado = dlg_RadioMarcado(d, 0);
            // The prefix has no working copy, so it must be taken from the item before
            // dlg_LiberaDlog.
            const char *t = dlg_GetTextoItem(dlg_GetItem(d, IT_PREFIJO));
            cad_libera(*prefijo);
            *prefijo = cad_duplica_sin_blancos_finales(t != NULL ? t : "");
            *crit = marcado == RB_NUM_PREFIJO ? 1 : 2;
            break;
        }
        default: ERROR_INTERNO(); break;
        }
    }
    dlg_LiberaDlog(d);
    cad_libera(m_primer_valor_numeracion);
    // The assertion at the start of the next call expects NULL here.
    m_primer_valor_numeracion = NULL;
    return aceptado;
}
