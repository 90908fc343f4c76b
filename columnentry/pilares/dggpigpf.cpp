// dggpigpf.cpp - the first/last group dialog (dggpigpf.h).
#define MODULO_FUENTE "dggpigpf (ENTPIL2)"
#include "dggpigpf.h"

#include "bucledlg.h"
#include "comundlg.h"
#include "dgedpil.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "herram.h"
#include "obra.h"
#include "obragrup.h"
#include "popupitm.h"
#include "recurgen.h"
#include "veassert.h"

namespace {

enum { IT_CONSULTAR = 2, IT_ALZADO, IT_CON_GPI, IT_CON_GPF, IT_GPI, IT_GPF, IT_TEXTO_GPI, IT_TEXTO_GPF };

struct Estado {
    obra_t *obra = NULL;
    uint16_t gpi = 0, gpf = 0;
    BOOL bgpi = CIERTO, bgpf = CIERTO;
};
Estado s_e;

void llena_popups(qdlog dlg)
{
    obra_t *obra = s_e.obra;
    if (!s_e.bgpi) s_e.gpi = 0;
    if (!s_e.bgpf) s_e.gpf = obra->numGrupos;
    const uint16_t tope = s_e.bgpf ? (uint16_t)(s_e.gpf - 1) : (uint16_t)(obra->numGrupos - 1);
    comundlg_llena_popup_grupos(dlg, IT_GPI, obra, 1, tope, FALSO, CIERTO);
    comundlg_selecciona_grupo(dlg, IT_TEXTO_GPI, IT_GPI, obra, 1, s_e.gpi, FALSO, CIERTO);
    const uint16_t desde = s_e.bgpi ? s_e.gpi : 0;
    comundlg_llena_popup_grupos(dlg, IT_GPF, obra, (uint16_t)(desde + 1), obra->numGrupos, FALSO, FALSO);
    comundlg_selecciona_grupo(dlg, IT_TEXTO_GPF, IT_GPF, obra, (uint16_t)(desde + 1), s_e.gpf, FALSO, FALSO);
    if (!s_e.bgpi) {
        dlg_OcultaItem(dlg, dlg_GetItem(dlg, IT_GPI));
        dlg_OcultaItem(dlg, dlg_GetItem(dlg, IT_TEXTO_GPI));
    }
    if (!s_e.bgpf) {
        dlg_OcultaItem(dlg, dlg_GetItem(dlg, IT_GPF));
        dlg_OcultaItem(dlg, dlg_GetItem(dlg, IT_TEXTO_GPF));
    }
}

int16_t item(qdlog dlg, qitem it, qevt)
{
    switch (dlg_GetIdItem(it)) {
    case IT_CONSULTAR: dlg_TerminaDlog(2); break;
    case IT_CON_GPI:
        s_e.bgpi = dlg_ItemMarcado(it);
        llena_popups(dlg);
        break;
    case IT_CON_GPF:
        s_e.bgpf = dlg_ItemMarcado(it);
        llena_popups(dlg);
        break;
    case IT_GPI: {
        const uint16_t g = comundlg_grupo_de_opcion(s_e.obra, 0, pop_GetSeleccion(dlg, IT_GPI), FALSO, CIERTO);
        if (g != USHRT_MAX && g < s_e.gpf && g != s_e.gpi) s_e.gpi = g;
        llena_popups(dlg);
        break;
    }
    case IT_GPF: {
        const uint16_t g = comundlg_grupo_de_opcion(s_e.obra, s_e.bgpi ? s_e.gpi : 0, pop_GetSeleccion(dlg, IT_GPF),
                                                    FALSO, FALSO);
        if (g != USHRT_MAX && g > s_e.gpi && g != s_e.gpf) s_e.gpf = g;
        llena_popups(dlg);
        break;
    }
    default: break;
    }
    return 1;
}

// Assign and query need an end to work on; cancelling always closes.
int16_t fin(qdlog, int16_t resultado)
{
    if (resultado == 0 || s_e.bgpi || s_e.bgpf) return 1;
    di_DlogInfo("#934#.");
    return 0;
}

}  // namespace

BOOL dggpigpf_grupo_valido(const obra_t *obra, uint16_t grupo)
{
    return grupo == 0 || (grupo <= obra->numGrupos && obra_numplantas_grupo(obra, grupo) == 1) ? CIERTO : FALSO;
}

BOOL dggpigpf_rango_valido(const obra_t *obra, uint16_t gpi, uint16_t gpf)
{
    return gpi < gpf && dggpigpf_grupo_valido(obra, gpi) && dggpigpf_grupo_valido(obra, gpf) ? CIERTO : FALSO;
}

int dggpigpf_dialogo(obra_t *obra, uint16_t *gpi, uint16_t *gpf, BOOL *m_bgpi, BOOL *m_bgpf)
{
    ASERTO_PUNTERO(obra);
    ASERTO(*gpi + 1u <= obra->numGrupos && *gpf >= 1 && *gpf <= obra->numGrupos);
    qdlog dlg = res_LeeDialogo(DGEDPIL_RECURSOS, DGGPIGPF_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) return 2;
    s_e.obra = obra;
    s_e.gpi = *gpi;
    s_e.gpf = *gpf;
    s_e.bgpi = *m_bgpi;
    s_e.bgpf = *m_bgpf;
    for (int16_t k = IT_CONSULTAR; k <= IT_GPF; k++) dlg_SetFuncItem(dlg_GetItem(dlg, k), item);
    dlg_SetFuncItem(dlg_GetItem(dlg, IT_ALZADO), NULL);
    dlg_MarcaItem(dlg_GetItem(dlg, IT_CON_GPI), s_e.bgpi);
    dlg_MarcaItem(dlg_GetItem(dlg, IT_CON_GPF), s_e.bgpf);
    h_MarcoUserItem(dlg_GetItem(dlg, IT_ALZADO), H_MARCO_HUNDIDO, 2);
    llena_popups(dlg);
    const int16_t r = dlg_EjecutaDlogFunc(dlg, fin);
    dlg_LiberaDlog(dlg);
    const int respuesta = r == 1 ? 0 : r == 2 ? 1 : 2;
    if (respuesta != 2) {
        *gpi = s_e.gpi;
        *gpf = s_e.gpf;
        *m_bgpi = s_e.bgpi;
        *m_bgpf = s_e.bgpf;
    }
    s_e.obra = NULL;
    return respuesta;
}
