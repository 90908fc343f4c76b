// dxenlace.cpp - the least behaviour of the layers the dialog core calls.
#define MODULO_FUENTE "dxenlace (DIALOGOS)"

#include "dxenlace.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "bucledlg.h"
#include "dialogos.h"
#include "dlgevt.h"
#include "dlgwin.h"
#include "escalas.h"
#include "fuentes.h"
#include "plat_pantalla.h"
#include "raton.h"
#include "recurgen.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

/* ---------------------------------------------------------------- menus */

menu_t *mnu_CreaMenu(int16_t nitems)
{
    ASERTO(nitems >= 0);
    if (nitems < 0) nitems = 0;
    menu_t *m = static_cast<menu_t *>(mem_calloc(1, sizeof(menu_t)));
    m->tipo_control = cad_duplica("MENU");
    m->nitems = nitems;
    m->items = nitems > 0 ? static_cast<menu_entrada_t *>(mem_calloc(static_cast<size_t>(nitems), sizeof(menu_entrada_t)))
                          : NULL;
    return m;
}

void mnu_LiberaMenu(menu_t *menu)
{
    if (menu == NULL) return;
    for (int16_t k = 0; k < menu->nitems; k++)
        if (menu->items[k].texto != NULL) cad_libera(menu->items[k].texto);
    if (menu->items != NULL) mem_free(menu->items);
    cad_libera(menu->tipo_control);
    mem_free(menu);
}

/* ---------------------------------------------------------------- items built later: least behaviour */

static void li_crea(dialogo_t *qdlog, item_t *qitem, int ncols, const dx_columna_t *, BOOL crudo)
{
    lista_celdas_t *l = static_cast<lista_celdas_t *>(mem_calloc(1, sizeof(lista_celdas_t)));
    l->ncols = static_cast<uint16_t>(ncols);
    qitem->datos = l;
    if (!crudo && qdlog->hdlg != NULL) dlg_CreaVentanaItem(qdlog, qitem, _ListaItem);
}
static void li_libera(void *lista) { mem_free(lista); }
static void li_ajusta(item_t *qitem)
{
    const rect16_t &r = qitem->ritem;
    if (qitem->hWControl != NULL)
        plat_ventana_mueve(qitem->hWControl, r.left, r.top, r.right - r.left, r.bottom - r.top + 1, FALSO);
}
static char *li_texto(item_t *qitem) { return qitem->text; }
static void li_nada(item_t *) {}
static void li_navega(item_t *, int16_t) {}
static void li_pon_celda(item_t *qitem, uint16_t lin, uint16_t col)
{
    lista_celdas_t *l = static_cast<lista_celdas_t *>(qitem->datos);
    if (l != NULL) {
        l->edlin = lin;
        l->edcol = col;
    }
}
static void pop_lee(item_t *qitem, const char *fichRes, int16_t id, BOOL crudo)
{
    menu_t *m = static_cast<menu_t *>(res_LeeRecurso(fichRes, static_cast<int16_t>(crudo ? 1000 + rs_MENU : rs_MENU), id, res_IdiomaActual()));
    qitem->datos = m;
    if (m == NULL || qitem->hWControl == NULL) return;
    for (int16_t k = 0; k < m->nitems; k++) {
        char *t = cad_duplica(m->items[k].texto != NULL ? m->items[k].texto : "");
        cad_oem_a_ansi(t, 1);
        plat_mensaje_envia(qitem->hWControl, DW_CB_ADDSTRING, 0, reinterpret_cast<plat_lparam_t>(t));
        cad_libera(t);
    }
    plat_mensaje_envia(qitem->hWControl, DW_CB_SETCURSEL, 0, 0);
    m->seleccion = 0;
    // as wide as its longest entry, with room for the button
    size_t largo = 1;
    for (int16_t k = 0; k < m->nitems; k++)
        if (m->items[k].texto != NULL && strlen(m->items[k].texto) > largo) largo = strlen(m->items[k].texto);
    qitem->ritem.right = static_cast<int16_t>(qitem->ritem.left + (largo + 2) * static_cast<size_t>(d_FONTX()) +
                                              static_cast<size_t>(plat_metrica_sistema(PLAT_SM_CXVSCROLL)));
}
static BOOL pop_cambio(item_t *qitem)
{
    menu_t *m = static_cast<menu_t *>(qitem->datos);
    if (m == NULL || qitem->hWControl == NULL) return FALSO;
    int16_t s = static_cast<int16_t>(plat_mensaje_envia(qitem->hWControl, DW_CB_GETCURSEL, 0, 0));
    if (s == m->seleccion) return FALSO;
    m->seleccion = s;
    return CIERTO;
}
static void st_libera(void *) {}
static void guarda_nivel(dialogo_t *qdlog) { qdlog->extension = static_cast<int16_t>(msg_num_grupos_textos()); }

static const dx_enlaces_t s_defecto = {li_navega, li_pon_celda, li_crea, li_libera, li_ajusta, li_texto,
                                       li_nada, li_nada, pop_lee, pop_cambio, st_libera, guarda_nivel};
static dx_enlaces_t s_enlaces = s_defecto;

dx_enlaces_t dx_PonEnlaces(const dx_enlaces_t *e)
{
    dx_enlaces_t antes = s_enlaces;
    s_enlaces = s_defecto;
    if (e != NULL) {
#define TOMA(f) if (e->f != NULL) s_enlaces.f = e->f
        TOMA(li_TeclaNavegacion); TOMA(li_SetCeldaActual); TOMA(li_CreaLista); TOMA(li_LiberaLista);
        TOMA(li_AjustaTamanyo); TOMA(li_TextoActual); TOMA(li_AceptaEdicion); TOMA(li_ActualizaAyuda);
        TOMA(pop_LeePopUp); TOMA(pop_CambioSeleccion); TOMA(st_Libera); TOMA(dlg_GuardaNivelTextos);
#undef TOMA
    }
    return antes;
}

const dx_enlaces_t *dx_Enlaces(void) { return &s_enlaces; }

void dx_RegistraClasesItems(void)
{
    for (const char *n : {"_ListaItem", "_ScrollText", "_ArbolItem"}) {
        plat_clase_t c;
        if (plat_clase_lee(n, &c)) continue;
        memset(&c, 0, sizeof c);
        c.nombre = n;
        c.proc = plat_proc_defecto;
        plat_clase_registra(&c);
    }
}

/* ---------------------------------------------------------------- session recorder */

static ses_ganchos_t s_ses = {};

void ses_PonGanchos(const ses_ganchos_t *g)
{
    if (g != NULL) s_ses = *g;
    else s_ses = ses_ganchos_t{};
}
void ses_LeeSesionEscalas(void)
{
    if (s_ses.LeeSesionEscalas != NULL) s_ses.LeeSesionEscalas();
}
void ses_SesionDialogo(dialogo_t *qdlog, const plat_msg_t *msg, BOOL ocioso, BOOL grabar)
{
    if (s_ses.SesionDialogo != NULL) s_ses.SesionDialogo(qdlog, msg, ocioso, grabar);
}
void ses_SesionAceleraBucle(plat_hwnd_t hwnd, int32_t *anterior, int32_t *contador)
{
    if (s_ses.SesionAceleraBucle != NULL) s_ses.SesionAceleraBucle(hwnd, anterior, contador);
}
void ses_SesionCierraMain(plat_hwnd_t hwnd, BOOL reproducir, BOOL grabar)
{
    if (s_ses.SesionCierraMain != NULL) s_ses.SesionCierraMain(hwnd, reproducir, grabar);
}
void ses_FinSesion(void)
{
    if (s_ses.FinSesion != NULL) s_ses.FinSesion();
}

/* ---------------------------------------------------------------- tests */

void dx_Reinicia(void)
{
    zon_Reinicia();
    atr_Reinicia();
    prm_Reinicia();
    esc_Reinicia();
    cur_Reinicia();
    td_Reinicia();
    hlp_Reinicia();
    s_enlaces = s_defecto;
    s_ses = ses_ganchos_t{};
}
