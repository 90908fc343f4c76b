// dgcgrupo.cpp - the group choice dialog (see dgcgrupo.h).
#define MODULO_FUENTE "dgcgrupo (COMBS)"
#include "dgcgrupo.h"

#include <cstdio>
#include <cstring>

#include "bucledlg.h"
#include "combinac.h"
#include "dlginfo.h"
#include "listaitm.h"
#include "recurgen.h"
#include "veassert.h"
#include "velkmsg.h"

// Lets the user choose the combination group for one use of the job and shows what that group
// contains. dgc_EligeGrupo copies the caller's groups into s_dgc, loads the combination module
// with them and runs the dialog. From then on celda supplies the text of the three lists straight
// from the module, and item answers the events. A change of group therefore has to reload the
// module with cmb_Lee before the lists are defined again. On leaving, the module stays loaded with
// the accepted groups, or is loaded again with the caller's.
enum { IT_GRUPOS = 2, IT_COMBS = 3, IT_COEFS = 4, IT_EDITOR = 5 };

// Doubles as the mark that a dialog is running: dgc_EligeGrupo refuses to start unless it is NULL
// and clears it at the end.
static const char *const *m_txtHip = NULL;
static struct {
    int32_t numHip, uso;
    uint16_t grupos[MCA_TAMTIPOSUSO];
    int32_t combCom;
    const int16_t *flags;
    int16_t *cambiado;
} s_dgc;

// The text lives in one static buffer, so each call overwrites the result of the previous one.
// Lines outside the data give an empty text.
static void *celda(int16_t id, int16_t lin, int16_t col)
{
    static char t[LI_MAX_TEXTO + 1];
    t[0] = '\0';
    const int32_t u = s_dgc.uso;
    if (lin < 0) return t;
    if (id == IT_GRUPOS) {
        ASERTO(col == 0);
        if (lin < cmb_GetNGrupos(u)) cmb_GetNombreGrupo(u, lin + 1, 50, t);
    } else if (id == IT_COMBS) {
        ASERTO(col == 0);
        if (cmb_HayCombsCom(u) && lin < cmb_GetNCombsCom(u)) cmb_GetNombreComb(u, lin, 50, t);
    } else if (lin < s_dgc.numHip && cmb_HayCombsCom(u)) {
        if (col == 0) snprintf(t, sizeof t, "%s", m_txtHip[lin] != NULL ? m_txtHip[lin] : "");
        else snprintf(t, sizeof t, "%.3f", col == 1 ? cmb_GetCoefCom1(u, s_dgc.combCom, lin)
                                                     : cmb_GetCoefCom2(u, s_dgc.combCom, lin));
    }
    return t;
}

// The highlighted combination goes back to 0 because the new group may have fewer combinations
// than the old index needs. A group without compound combinations leaves both lists with no lines.
static void define_combinaciones(qdlog dlg)
{
    const int32_t u = s_dgc.uso;
    const BOOL hay = cmb_HayCombsCom(u);
    s_dgc.combCom = 0;
    li_DefineLineas(dlg_GetItem(dlg, IT_COMBS), (int16_t)(hay ? cmb_GetNCombsCom(u) : 0), celda, NULL);
    li_DefineLineas(dlg_GetItem(dlg, IT_COEFS), (int16_t)(hay ? s_dgc.numHip : 0), celda, NULL);
    li_RedibujaCeldas(dlg_GetItem(dlg, IT_COMBS), 0, 0, 0, 0);
    li_RedibujaCeldas(dlg_GetItem(dlg, IT_COEFS), 0, 0, 0, 0);
}

static void situa_grupo(qdlog dlg)
{
    const int32_t g = s_dgc.grupos[s_dgc.uso];
    if (g >= 2) li_SetCeldaActual(dlg_GetItem(dlg, IT_GRUPOS), (int16_t)(g - 1), 0);
}

static void al_dibujar(qdlog dlg)
{
    static qdlog situado = NULL;
    if (situado == dlg) return;
    // Noted before the highlight moves, so that a drawing caused by the move itself returns at
    // once.
    situado = dlg;
    situa_grupo(dlg);
}

static int16_t item(qdlog dlg, qitem it, qevt)
{
    if (it == NULL) return 0;
    const int32_t u = s_dgc.uso;
    switch (dlg_GetIdItem(it)) {
    case IT_GRUPOS: {
        const int16_t l = li_Lista(it)->edlin;
        if (l < 0) break;
        s_dgc.grupos[u] = (uint16_t)(l + 1);
        // The module must hold the new group before define_combinaciones asks it for counts.
        cmb_Lee(NULL, s_dgc.grupos);
        define_combinaciones(dlg);
        break;
    }
    case IT_COMBS: {
        const int16_t l = li_Lista(it)->edlin;
        if (l >= 0) s_dgc.combCom = l;
        li_RedibujaCeldas(dlg_GetItem(dlg, IT_COEFS), 0, 0, 0, 0);
        break;
    }
    case IT_EDITOR:
        // An accepted edit sets the caller's flag at once, and it stays set even if this dialog is
        // cancelled afterwards.
        if (cmb_EditaGrupos(s_dgc.flags) != 0) {
            *s_dgc.cambiado = 1;
            // The edit may have altered the set, so the group is taken from the module again, and
            // the number of lines with it.
            s_dgc.grupos[u] = (uint16_t)cmb_GetGrupo(u);
            cmb_Lee(NULL, s_dgc.grupos);
            li_DefineLineas(dlg_GetItem(dlg, IT_GRUPOS), (int16_t)cmb_GetNGrupos(u), celda, NULL);
            li_RedibujaCeldas(dlg_GetItem(dlg, IT_GRUPOS), 0, 0, 0, 0);
            define_combinaciones(dlg);
            situa_grupo(dlg);
        }
        break;
    default: break;
    }
    return 0;
}

// Gives the message number of the use's name. 0 marks a use that the dialog does not serve, and
// dgc_EligeGrupo leaves on it before using the number as an index.
static uint16_t texto_uso(int32_t uso)
{
    switch (uso) {
    case 1: return 756;
    case 3: return 1866;
    case 5: return 760;
    case 7: return 762;
    case 8: return 803;
    default: ERROR_INTERNO(); return 0;
    }
}

static dlg_func_t s_observador = NULL;

void dgc_pon_observador(dlg_func_t func) { s_observador = func; }

int16_t dgc_EligeGrupo(const char *const *txtHip, int32_t numHip, int32_t uso, uint16_t grupos[16],
                       const int16_t flags[11], int16_t *cambiado)
{
    ASERTO(m_txtHip == NULL && txtHip != NULL);
    if (m_txtHip != NULL || txtHip == NULL || cambiado == NULL || grupos == NULL) return 0;
    *cambiado = 0;
    const uint16_t nombreUso = texto_uso(uso);
    if (nombreUso == 0) return 0;
    // Groups are 1-based, so a 0 in the caller's array becomes group 1 in the working copy only.
    for (int u = 0; u < MCA_TAMTIPOSUSO; u++) s_dgc.grupos[u] = grupos[u] < 1 ? 1 : grupos[u];
    cmb_Lee(NULL, s_dgc.grupos);
    if (numHip != cmb_GetNHps()) {
        di_DlogError("Se han dado %d nombres de hip\xA2tesis para %d hip\xA2tesis de las combinaciones", 0,
                     (int)numHip, (int)cmb_GetNHps());
        // The module was loaded with the working copy to count its hypotheses, so the caller's
        // groups are loaded again before refusing.
        cmb_Lee(NULL, grupos);
        return 0;
    }
    // The module's own answer replaces the requested group, so that the highlight agrees with what
    // is loaded.
    s_dgc.grupos[uso] = (uint16_t)cmb_GetGrupo(uso);
    m_txtHip = txtHip;
    s_dgc.numHip = numHip;
    s_dgc.uso = uso;
    s_dgc.flags = flags;
    s_dgc.cambiado = cambiado;
    s_dgc.combCom = 0;
    int16_t r = 0;
    qdlog dlg = res_LeeDialogo(ENTORNO_RECURSOS, DGC_DIALOGO_GRUPO, -2);
    ASERTO(dlg != NULL);
    if (dlg != NULL) {
        for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, item);
        li_DefineLineas(dlg_GetItem(dlg, IT_GRUPOS), (int16_t)cmb_GetNGrupos(uso), celda, NULL);
        define_combinaciones(dlg);
        const char *formato = msg_texto(MSG_CATALOGO_ENTORNO, 812), *nombre = msg_texto(MSG_CATALOGO_ENTORNO, nombreUso);
        char titulo[160];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
        // The format itself comes from the catalogue, so message 812 may hold at most one
        // conversion, a %s for the name of the use.
        snprintf(titulo, sizeof titulo, formato != NULL ? formato : "%s", nombre != NULL ? nombre : "");
#pragma GCC diagnostic pop
        dlg_SetTitulo(dlg, titulo);
        dlg_SetFuncDib(dlg, al_dibujar);
        if (s_observador != NULL) dlg_SetFuncDlog(dlg, s_observador);
        r = dlg_EjecutaDlog(dlg);
        dlg_LiberaDlog(dlg);
    }
    // Accepting copies the groups of all uses, including those raised from 0 to 1.
    if (r > 0) memcpy(grupos, s_dgc.grupos, sizeof s_dgc.grupos);
    else cmb_Lee(NULL, grupos);
    m_txtHip = NULL;
    return r > 0 ? 1 : 0;
}
