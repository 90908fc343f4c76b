// bucledlg.cpp - modal runs, their loops, the chain of running dialogs and
// the active drawing target.
//
// A close of the main window is taken by every modal loop in a replay, not
// only by the main loop: the user can close the window while a box of the
// column-entry mode is open (the window's closing ends the box first), and
// a session recorded so used to stall there and end with code 1, the job
// unsaved.
#define MODULO_FUENTE "bucledlg (DIALOGOS)"

#include "bucledlg.h"

#include "bkteclado.h"
#include "dlgevt.h"
#include "dxenlace.h"
#include "dlgextns.h"
#include "fuentes.h"
#include "atrib.h"
#include "dxcolor.h"
#include "recurgen.h"
#include "velkconf.h"
#include "zonas.h"
#include "plat_dialogo.h"
#include "sonido.h"
#include "veassert.h"

static int16_t s_indDlogAct = -1;
// The running dialog on top, NULL when none. While a run starts, s_indDlogAct is raised first and
// mdlog follows after placement, so until then mdlog still names the dialog below.
static qdlog mdlog = NULL;
// A nested run overwrites this record, so a callback that runs another dialog must copy what it
// still needs before doing so.
static struct evento_t s_evento = {};
static BOOL s_pintado = FALSO;

static plat_hwnd_t s_HWND_Activo = NULL;
static plat_dc_t *s_HDC_Activo = NULL;
// CIERTO when the active context was obtained here with plat_ventana_dc and has to be released
// here; FALSO when the caller supplied it and keeps it.
static BOOL s_Hay_GetDC = FALSO;
#define MAX_ACTIVAS 64
static BOOL s_guardado[MAX_ACTIVAS];   // whether each change of target saved the attributes
// Depth of target changes. It goes on counting past MAX_ACTIVAS, so each side tests the bound
// before it touches the table.
static int s_nguardado = 0;

static uintptr_t s_instancia = 0;
static plat_hwnd_t s_principal = NULL;
static int16_t s_interruptor = 0;

typedef struct {
    qdlog dlog;
    int16_t indice;
    // On the first pass the callback gets the pointer position that ejecuta read just before the
    // loop; later passes read it anew.
    BOOL primera;
} param_bucle_t;

// PARA leaves the loop, SIGUE lets the message go on to the dialog, CONSUMIDO drops the message
// without dispatching it.
enum { BUCLE_PARA = 0, BUCLE_SIGUE = 1, BUCLE_CONSUMIDO = 2 };

/* ---------------------------------------------------------------- queries */

qdlog dlg_GetDlogPtr(void) { return mdlog; }
void dlg_GetDlogActivo(qdlog *pdlog, int16_t *indice)
{
    if (pdlog != NULL) *pdlog = mdlog;
    if (indice != NULL) *indice = s_indDlogAct;
}
BOOL dlg_EsDlogActivo(qdlog qdlog) { return qdlog != NULL && mdlog != NULL && qdlog == mdlog; }
BOOL dlg_PuntoEnDlogActivo(uint32_t pos)
{
    // pos packs x in the low 16 bits and y in the high 16, both signed: a low half of 0xFFFB is x
    // = -5. The borders do not count: with left 10 and right 50, x = 11 to 49 is inside. The
    // rectangle is in client coordinates of the main window, as dlg_MuestraDlog copies it from
    // rect, so pos must be too.
    if (mdlog == NULL) return FALSO;
    int16_t x = static_cast<int16_t>(pos & 0xFFFF), y = static_cast<int16_t>(pos >> 16);
    const rect16_t &r = mdlog->rectAplicado;
    return x > r.left && x < r.right && y > r.top && y < r.bottom;
}
qevt dlg_EventoActual(void) { return &s_evento; }
BOOL dlg_Pintado(void) { return s_pintado; }
void dlg_MarcaPintado(void) { s_pintado = CIERTO; }

/* ---------------------------------------------------------------- the drawing target */

void bucle_ActivaVentana(plat_hwnd_t hwndNew, plat_dc_t *hdc, plat_hwnd_t *hwndOld, plat_dc_t **hdcOld)
{
    ASERTO_PUNTERO(hwndNew);
    ASERTO_PUNTERO(hwndOld);
    ASERTO_PUNTERO(hdcOld);
    // The old target goes back to the caller. A context obtained here is reported as NULL, because
    // it is released below and bucle_RestauraVentana must get a new one; a context supplied by a
    // caller is reported as it is.
    if (hwndOld == NULL || hdcOld == NULL) return;
    *hwndOld = s_HWND_Activo;
    *hdcOld = s_Hay_GetDC ? NULL : s_HDC_Activo;
    // Asking again for the active window with its own obtained context changes nothing and pushes
    // nothing. bucle_RestauraVentana recognises the same pair of targets and pops nothing, which
    // keeps the calls balanced.
    if (hwndNew == s_HWND_Activo && (hdc == NULL ? s_Hay_GetDC : hdc == s_HDC_Activo)) return;
    // With no target before, there are no attributes to save. The flag is kept so that the
    // matching restore pops the graphic and text attributes just when they were pushed.
    BOOL guarda = s_HDC_Activo != NULL;
    if (guarda) {
        gguardar();
        tguardar();
    }
    if (s_nguardado < MAX_ACTIVAS) s_guardado[s_nguardado] = guarda;
    s_nguardado++;
    // The release needs the old window together with its context, so it comes before either
    // variable is overwritten.
    if (s_Hay_GetDC && s_HDC_Activo != NULL) plat_ventana_libera_dc(s_HWND_Activo, s_HDC_Activo);
    s_HWND_Activo = hwndNew;
    if (hdc != NULL) {
        s_HDC_Activo = hdc;
        s_Hay_GetDC = FALSO;
    } else {
        s_HDC_Activo = plat_ventana_dc(hwndNew);
        ASERTO(s_HDC_Activo);
        s_Hay_GetDC = CIERTO;
    }
    // The selected font belongs to a device context, so a new one needs the engine's font selected
    // again. Before the fonts exist this step is skipped.
    if (s_HDC_Activo != NULL && fnt_Creadas()) fnt_SeleccionaFuente(s_HDC_Activo);
}

void bucle_RestauraVentana(plat_hwnd_t hwndNew, plat_dc_t *hdc, plat_hwnd_t hwndOld, plat_dc_t *hdcOld)
{
    // The first two arguments are those given to bucle_ActivaVentana and the last two are what it
    // handed back. Pairs must nest: the target being left has to be the active one.
    ASERTO(hwndNew == s_HWND_Activo);
    ASERTO(s_HWND_Activo != NULL && s_HDC_Activo != NULL);
    if (hdc != NULL) {
        ASERTO(s_Hay_GetDC == FALSO);
        ASERTO_TEXTO(hdc == s_HDC_Activo, "hdcNew == s_HDC_Activo");
    } else {
        ASERTO(s_Hay_GetDC == CIERTO);
    }
    // Old and new target are the same, so the activation pushed nothing. Popping here would take
    // the attributes of an outer change.
    BOOL igual = hwndOld == hwndNew && (hdcOld == NULL ? (hdc == NULL) : hdcOld == hdc);
    if (igual) return;
    if (s_Hay_GetDC && s_HDC_Activo != NULL) plat_ventana_libera_dc(s_HWND_Activo, s_HDC_Activo);
    s_HWND_Activo = hwndOld;
    s_HDC_Activo = NULL;
    s_Hay_GetDC = FALSO;
    // A NULL old window leaves the engine without a target. A window with a NULL context means
    // that its context was obtained here, so a fresh one is obtained and marked for release.
    if (hwndOld != NULL) {
        if (hdcOld != NULL) {
            s_HDC_Activo = hdcOld;
        } else {
            s_HDC_Activo = plat_ventana_dc(hwndOld);
            s_Hay_GetDC = CIERTO;
        }
        if (s_HDC_Activo != NULL && fnt_Creadas()) fnt_SeleccionaFuente(s_HDC_Activo);
    }
    // The attributes are popped once the old target and its font are back, by the flag the
    // matching activation stored.
    if (s_nguardado > 0) {
        s_nguardado--;
        if (s_nguardado < MAX_ACTIVAS && s_guardado[s_nguardado]) {
            greponer();
            treponer();
        }
    }
}

/* ---------------------------------------------------------------- the reduced engine of a step program */

static plat_hwnd_t s_ini_principal = NULL;   // bucle_Inicializa's window, and the target before it
static plat_hwnd_t s_ini_hwnd_previo = NULL;
static plat_dc_t *s_ini_hdc_previo = NULL;

void bucle_Inicializa(plat_hwnd_t hwndMain, uintptr_t hInstance, const char *path, int16_t modo)
{
    ASERTO_TEXTO(hwndMain != NULL, "(hwndMain) != NULL");
    ASERTO_TEXTO(hInstance != 0, "(hInstance) != NULL");
    if (hwndMain == NULL) return;
    bucle_SetVentanaPrincipal(hwndMain);
    bucle_SetInstancia(hInstance);
    // The fonts are made before the window becomes the target, so that bucle_ActivaVentana finds
    // them and selects one into the new context.
    if (!fnt_Creadas()) fnt_CreaFuentesVentana(hwndMain);
    plat_hwnd_t previo = NULL;
    plat_dc_t *hdc_previo = NULL;
    bucle_ActivaVentana(hwndMain, NULL, &previo, &hdc_previo);
    ASERTO_TEXTO(previo == NULL || previo == hwndMain, "hwndOld == NULL || hwndOld == hwndMain");
    // Kept for bucle_Finaliza, which needs the same arguments to undo this activation.
    s_ini_principal = hwndMain;
    s_ini_hwnd_previo = previo;
    s_ini_hdc_previo = hdc_previo;
    d_InicializaPantalla();
    plat_rect_t r;
    plat_ventana_rect_cliente(hwndMain, &r);
    // The screen takes the size of the client area: a rectangle from 0 to 800 and from 0 to 600
    // gives 800 by 600.
    d_DefineTamanyo(static_cast<int16_t>(r.der - r.izq), static_cast<int16_t>(r.abj - r.arr));
    d_DefineZonas(0, NULL);
    ginicializa();
    tinicializa();
    dlg_InicDialogos();
    const int16_t idioma = static_cast<int16_t>(Internacional.idioma);
    if (modo == 1) res_InicRecursosCatalogo(path, idioma);
    else res_InicRecursos(path, idioma);
    dlg_InstalaFuncionesError();
}

void bucle_Finaliza(void)
{
    if (res_NumRecursos() > 0) res_CierraRecursos();
    // Fonts and palette caches are released through the active context, so this must come before
    // the target is restored, which can release that context.
    plat_dc_t *hdc = s_HDC_Activo;
    if (hdc != NULL) {
        fnt_LiberaFuentes(hdc, fnt_FamiliaAnyadida());
        pal_LiberaCaches(hdc);
    }
    // The target is restored just when it is still the one bucle_Inicializa set, as
    // bucle_RestauraVentana asserts. Clearing the saved values afterwards makes a second call skip
    // this step.
    if (s_ini_principal != NULL && s_HWND_Activo == s_ini_principal && s_HDC_Activo != NULL)
        bucle_RestauraVentana(s_ini_principal, NULL, s_ini_hwnd_previo, s_ini_hdc_previo);
    s_ini_principal = s_ini_hwnd_previo = NULL;
    s_ini_hdc_previo = NULL;
}

plat_dc_t *bucle_GetHDC(void) { return s_HDC_Activo; }
plat_hwnd_t bucle_GetHWND(void) { return s_HWND_Activo; }
// This follows the chain of dialogs, not the drawing target: bucle_GetHWND can name another window
// while a target is switched or a run is starting.
plat_hwnd_t bucle_GetVentanaActiva(void) { return mdlog != NULL ? mdlog->hdlg : s_principal; }
void bucle_SetInstancia(uintptr_t instancia) { s_instancia = instancia; }
uintptr_t bucle_GetInstancia(void) { return s_instancia; }
void bucle_SetVentanaPrincipal(plat_hwnd_t hwnd) { s_principal = hwnd; }
plat_hwnd_t bucle_GetVentanaPrincipal(void) { return s_principal; }
void bucle_SetInterruptor(int16_t valor) { s_interruptor = valor; }
int16_t bucle_GetInterruptor(void) { return s_interruptor; }

/* ---------------------------------------------------------------- the pointer */

void dlg_LeePuntero(qdlog qdlog, uint32_t *posicion, BYTE *boton)
{
    double rx, ry;
    int16_t x, y;
    // The device is sampled first; the position and button read below belong to that sample.
    cur_LeePuntero();
    cur_PosicionPuntero(&rx, &ry);
    // Mouse positions are used directly, while tablet positions are first converted to screen
    // units.
    if (td_puntero_raton()) {
        x = static_cast<int16_t>(rx);
        y = static_cast<int16_t>(ry);
    } else {
        td_tableta_a_pantalla(rx, ry, &x, &y);
    }
    // The engine's y axis runs opposite to the window's. With a height of 600, a y of 100 becomes
    // 500.
    y = static_cast<int16_t>(d_YSIZE() - y);
    if (boton != NULL) *boton = static_cast<BYTE>(cur_BotonPuntero());
    d_PosicionaCursor(x, y);
    plat_punto_t p = {x, y};
    // The point goes from the main window's client area to the screen and then to the dialog's
    // client area. Without a dialog window it stays in screen coordinates.
    if (s_principal != NULL) plat_ventana_cliente_a_pantalla(s_principal, &p);
    if (qdlog != NULL && qdlog->hdlg != NULL) plat_ventana_pantalla_a_cliente(qdlog->hdlg, &p);
    // Each half is cut to 16 bits before joining, so that a negative x does not spread its sign
    // into y: x = -5, y = 2 gives 0x0002FFFB.
    if (posicion != NULL)
        *posicion = static_cast<uint32_t>(static_cast<uint16_t>(p.x)) | (static_cast<uint32_t>(static_cast<uint16_t>(p.y)) << 16);
}

/* ---------------------------------------------------------------- focus */

qitem dlg_GetItemFoco(qdlog qdlog)
{
    ASERTO_PUNTERO(qdlog);
    // Without a window, or with the focus outside the dialog, the answer is the item remembered in
    // itemFoco, which may be NULL.
    if (qdlog == NULL || qdlog->hdlg == NULL) return qdlog != NULL ? qdlog->itemFoco : NULL;
    plat_hwnd_t f = plat_ventana_foco();
    if (f == NULL || !plat_ventana_es_descendiente(qdlog->hdlg, f)) return qdlog->itemFoco;
    // The focus may be in a window nested inside a control. Climbing to the direct child of the
    // dialog finds the control itself; it ends because the focus window was just found to be a
    // descendant.
    plat_hwnd_t hwndCtl = f;
    while (plat_ventana_padre(hwndCtl) != qdlog->hdlg) hwndCtl = plat_ventana_padre(hwndCtl);
    // The window data of a control holds the address of its item, and hWControl points back; the
    // assertions check both directions.
    qitem qItem = reinterpret_cast<qitem>(plat_ventana_datos(hwndCtl));
    ASERTO((qItem) != NULL);
    if (qItem == NULL) return qdlog->itemFoco;
    ASERTO(qItem->hWControl == hwndCtl);
    return qItem;
}

qitem dlg_SiguienteItem(qdlog qdlog, BOOL adelante, BOOL soloEdicion)
{
    // The search starts beside the focused item and wraps once round the list. With items A, B, C
    // and the focus on C, going forward tries A, B and then C itself.
    qitem f = dlg_GetItemFoco(qdlog);
    if (f == NULL) return NULL;
    qitem it = adelante ? f->siguiente : f->anterior;
    BOOL vuelta = FALSO;
    while (true) {
        if (it == NULL) {
            // Reaching an end for the second time means that no item qualifies. This also ends the
            // search on an empty list.
            if (vuelta) return NULL;
            vuelta = CIERTO;
            it = adelante ? qdlog->primerItem : qdlog->ultimoItem;
            continue;
        }
        BOOL vale = (it->flags & ITEM_HABILITADO) && !(it->flags & ITEM_OCULTO) &&
                    (!soloEdicion || it->tipo == _EditText || it->tipo == _RTFText);
        if (vale) return it;
        // Tested after the item's own eligibility, so the focused item is returned when it is the
        // only one that qualifies, and NULL when not even it does.
        if (it == f && vuelta) return NULL;
        it = adelante ? it->siguiente : it->anterior;
    }
}

void dlg_SetFoco(qdlog qdlog, qitem qitem, int16_t sentido)
{
    ASERTO(qitem != NULL);
    // With sentido 0 the focus goes to qitem. Otherwise it goes to the next (positive) or previous
    // (negative) item counted from the focused one, and qitem is merely required not to be NULL.
    if (qdlog == NULL || qitem == NULL) return;
    ::qitem destino = sentido == 0 ? qitem : dlg_SiguienteItem(qdlog, sentido > 0, FALSO);
    if (destino == NULL) return;
    // The message, with 1 as its last argument, takes a control handle and lets the dialog manager
    // update the default button too, which setting the focus directly would not do. A missing or
    // disabled window just gets the item noted.
    if (qdlog->hdlg != NULL && plat_ventana_habilitada(qdlog->hdlg) && destino->hWControl != NULL)
        plat_mensaje_envia(qdlog->hdlg, PLAT_WM_NEXTDLGCTL, reinterpret_cast<plat_wparam_t>(destino->hWControl), 1);
    else
        qdlog->itemFoco = destino;
}

qitem dlg_FocoAItem(qitem qitem)
{
    qdlog d = dlg_GetDlogItem(qitem);
    if (d == NULL) return NULL;
    ::qitem antes = dlg_GetItemFoco(d);
    // The focused item is read before the move, so the caller receives the one to go back to.
    dlg_SetFoco(d, qitem, 0);
    return antes;
}

/* ---------------------------------------------------------------- showing and hiding */

static void dlg_MuestraDlog(qdlog qdlog, ::qdlog abajo)
{
    if (qdlog->hdlg == NULL) return;
    // With no visible main window and no dialog below, the dialog has nothing to be reached
    // through, so it gets its own taskbar button and a minimise box. This precedes the size
    // calculation, since the frame depends on the styles.
    if ((s_principal == NULL || !plat_ventana_visible(s_principal)) && abajo == NULL) {
        plat_ventana_pon_estilo_ext(qdlog->hdlg, plat_ventana_estilo_ext(qdlog->hdlg) | PLAT_WS_EX_APPWINDOW);
        plat_ventana_pon_estilo(qdlog->hdlg, plat_ventana_estilo(qdlog->hdlg) | PLAT_WS_MINIMIZEBOX);
    }
    plat_hwnd_t winParent = abajo != NULL ? abajo->hdlg : NULL;
    if (winParent == NULL && s_principal != NULL) {
        plat_hwnd_t topWindow = plat_ventana_ultimo_popup(s_principal);
        winParent = topWindow != NULL ? topWindow : s_principal;
    }
    // rect describes the client area in main window coordinates. With that window's client origin
    // at screen (50, 60), a rect of (100, 80)-(400, 280) becomes (150, 140)-(450, 340), and the
    // frame is then added around it.
    plat_punto_t o = {qdlog->rect.left, qdlog->rect.top};
    if (s_principal != NULL) plat_ventana_cliente_a_pantalla(s_principal, &o);
    plat_rect_t r = {o.x, o.y, o.x + qdlog->rect.right - qdlog->rect.left, o.y + qdlog->rect.bottom - qdlog->rect.top};
    plat_ventana_ajusta_rect(&r, plat_ventana_estilo(qdlog->hdlg), plat_ventana_estilo_ext(qdlog->hdlg));
    plat_ventana_mueve(qdlog->hdlg, r.izq, r.arr, r.der - r.izq, r.abj - r.arr, FALSO);
    qdlog->rectAplicado = qdlog->rect;
    dlg_AjustaVista(qdlog);
    ASERTO((winParent) != NULL);
    // Disabling the window below is what makes the run modal. It is remembered in hwndAnterior,
    // because dlg_OcultaDlog must enable that same window again.
    if (winParent != NULL) plat_ventana_habilita(winParent, FALSO);
    ASERTO(qdlog->hwndAnterior == NULL);
    qdlog->hwndAnterior = winParent;
    dlg_PreparaItems(qdlog);
    plat_ventana_habilita(qdlog->hdlg, CIERTO);
    // Paired with cur_Repone in dlg_OcultaDlog.
    cur_Guarda();
    plat_ventana_muestra(qdlog->hdlg, PLAT_SW_SHOW);
}

static void dlg_OcultaDlog(qdlog qdlog, ::qdlog qDlogAnt)
{
    ASERTO((qdlog->hdlg) != NULL);
    ASERTO(qdlog->hwndAnterior != NULL);
    if (qDlogAnt != NULL) ASERTO(qdlog->hwndAnterior == qDlogAnt->hdlg);
    // The window below is enabled before this one is hidden; otherwise Windows would find it
    // disabled and could activate a window of another program.
    if (qdlog->hwndAnterior != NULL) plat_ventana_habilita(qdlog->hwndAnterior, CIERTO);
    // Cleared because the next run of this dialog asserts that it is NULL.
    qdlog->hwndAnterior = NULL;
    if (qdlog->hdlg != NULL) {
        plat_ventana_habilita(qdlog->hdlg, FALSO);
        plat_ventana_muestra(qdlog->hdlg, PLAT_SW_HIDE);
    }
    cur_Repone();
    qdlog->itemFoco = NULL;
}

// Pops the innermost dialog off the chain once it has ended (steps shared by
// the end of a run and the unwinding of a quit).
static void desencadena(qdlog q)
{
    dlg_ClipRect(NULL);
    // Lowered first, so that the tests below tell whether a dialog remains underneath.
    s_indDlogAct--;
    qdlog abajo = q->dlgAnterior;
    dlg_OcultaDlog(q, s_indDlogAct >= 0 ? abajo : NULL);
    if (s_indDlogAct < 0) {
        // Pops the attributes that ejecuta pushed for the outermost dialog. Those pushed by
        // bucle_ActivaVentana lie beneath them and are popped later by bucle_RestauraVentana, so
        // this order must hold.
        greponer();
        treponer();
        s_indDlogAct = -1;
        mdlog = NULL;
    } else {
        mdlog = abajo;
        if (abajo != NULL) {
            // The dialog below draws again from here on, so its font, background colour and
            // clipping replace those of the ended dialog.
            dlg_SeleccionaFuente(abajo);
            if (d_NCOLORES() > 2) tfondo(abajo->colfondo);
            dlg_RestauraClip();
            abajo->dlgSiguiente = NULL;
        }
    }
}

/* ---------------------------------------------------------------- ending */

int16_t dlg_TerminaDlog(int16_t resultado)
{
    ASERTO(s_indDlogAct>=0 && mdlog!=NULL);
    if (s_indDlogAct < 0 || mdlog == NULL) return 0;
    qdlog q = mdlog;
    if (q->estado & DLOG_TERMINADO) return 0;
    // The close check is asked before anything changes, so a refusal leaves the dialog running as
    // it was.
    if (q->funcFin != NULL && q->funcFin(q, resultado) == 0) return 0;
    // Set before the button callback runs: if that callback calls dlg_TerminaDlog for this dialog,
    // the call returns 0 instead of ending it twice.
    q->estado = DLOG_TERMINADO;
    q->resultado = resultado;
    qitem boton = NULL;
    // Results 1 and 0 stand for the OK and Cancel buttons. Any other value ends the dialog with no
    // button callback and no sound.
    if (resultado == 1 || resultado == 0) {
        BYTE tipo = resultado == 1 ? _BotonOK : _BotonCancel;
        qitem propio = resultado == 1 ? q->OKBoton : q->CancelBoton;
        // A focused button of the right type wins over the dialog's own one, so the callback is
        // that of the button the user is on. The dialog's own button is the fallback and must be
        // enabled.
        if (propio != NULL) {
            qitem foco = dlg_GetItemFoco(q);
            if (foco != NULL && foco->tipo == tipo) boton = foco;
            else if (propio->flags & ITEM_HABILITADO) boton = propio;
        }
        sonido_pitido(resultado == 1 ? 0 : 1);
    }
    hlp_OlvidaCelda();
    // The callback runs while the dialog is still shown and on top of the chain, so it can still
    // read its items.
    if (boton != NULL && boton->func != NULL) boton->func(q, boton, &s_evento);
    // The chain is popped here, but the loop of the dialog is still on the stack. It sees the
    // ended bit and returns, and then ejecuta restores target and focus.
    desencadena(q);
    return 1;
}

/* ---------------------------------------------------------------- the run loop */

static int funcion_bucle(param_bucle_t *p)
{
    qdlog q = p->dlog;
    if (q->estado & DLOG_TERMINADO) return BUCLE_PARA;
    if (p->primera) p->primera = FALSO;
    else dlg_LeePuntero(q, &s_evento.posicion, &s_evento.boton);
    bk_registro_t reg;
    // Asked before the read, which is made in either case; it decides whether the record holds a
    // key.
    BOOL hay = !bk_BufferVacio();
    bk_LeeTeclaRegistro(&reg);
    if (hay) {
        s_evento.tipo = _EVT_KEYB;
        // The names cross here: tecla takes the record's caracter, while caracter takes its
        // codigo.
        s_evento.tecla = reg.caracter;
        s_evento.codigo = reg.scan;
        s_evento.estado = reg.estado;
        s_evento.caracter = reg.codigo;
    } else {
        s_evento.tipo = _EVT_MOUSE;
        // The key fields are cleared so that a callback does not see the key of an earlier turn.
        s_evento.tecla = s_evento.codigo = s_evento.estado = s_evento.caracter = 0;
    }
    int r = BUCLE_SIGUE;
    if (q->func != NULL && q->func(q, &s_evento) == 0) r = BUCLE_CONSUMIDO;
    // The callback may have ended the dialog, which counts before its return value. The dialog is
    // read again here, so a callback must not free it.
    if (q->estado & DLOG_TERMINADO) return BUCLE_PARA;
    return r;
}

// A quit taken by the loop of q: q ends with 0, without its close check or
// a button callback, and the quit goes on to the loops outside.
static void deshace_por_salida(qdlog q, int codigo)
{
    // Skipped when the dialog has already ended or is not on top, since desencadena pops whatever
    // is on top of the index.
    if (!(q->estado & DLOG_TERMINADO) && mdlog == q) {
        q->estado = DLOG_TERMINADO;
        q->resultado = 0;
        desencadena(q);
    }
    plat_mensaje_publica_salida(codigo);
}

static void bucle_dialogo(param_bucle_t *p)
{
    qdlog q = p->dlog;
    int32_t anterior = 0, contador = 0;
    while (true) {
        dx_LeeSesionEscalas();
        plat_msg_t m;
        // A look that leaves the message in the queue: when nothing waits, the session recorder
        // gets a turn before the blocking read below.
        if (!plat_mensaje_mira(&m, NULL, 0, 0, PLAT_PM_NOREMOVE | PLAT_PM_NOYIELD)) dx_SesionDialogo(q, NULL, 1, 0);
        // A close of the main window recorded while this dialog ran is
        // replayed here as the main loop does: the main window's closing
        // ends this dialog and comes again for the loop below it.
        if (s_principal != NULL) dx_SesionCierraMain(s_principal, CIERTO, FALSO);
        dx_SesionAceleraBucle(q->hdlg, &anterior, &contador);
        int resGetMessage = plat_mensaje_lee(&m, NULL, 0, 0);
        ASERTO(resGetMessage != (BOOL)-1);
        if (resGetMessage < 0) {   // nothing can ever come: the run ends as cancelled
            if (!(q->estado & DLOG_TERMINADO) && mdlog == q) {
                q->estado = DLOG_TERMINADO;
                q->resultado = 0;
                desencadena(q);
            }
            return;
        }
        if (resGetMessage == 0) {
            deshace_por_salida(q, static_cast<int>(m.wparam));
            return;
        }
        // Messages for other windows are still dispatched below, but they do not reach the
        // recorder or the key filter.
        BOOL propio = m.hwnd == q->hdlg || plat_ventana_es_descendiente(q->hdlg, m.hwnd);
        if (propio) {
            dx_SesionDialogo(q, &m, 0, 1);
            bk_FiltraMensaje(m.hwnd, m.mensaje, m.wparam, m.lparam, 1);
        }
        BOOL consumido = FALSO;
        // Paint messages bypass the callback. If it consumed one, the window would stay unpainted
        // and Windows would keep sending it.
        if (s_pintado && m.mensaje != PLAT_WM_PAINT) {
            int r = funcion_bucle(p);
            if (r == BUCLE_PARA) return;
            consumido = r == BUCLE_CONSUMIDO;
        }
        if (q->estado & DLOG_TERMINADO) return;
        if (!consumido) {
            // Accelerators come first, then the dialog manager's keys such as Tab, and what
            // neither takes is dispatched normally.
            BOOL tomado = q->hAccTable != NULL && plat_aceleradores_traduce(q->hdlg, q->hAccTable, &m);
            if (!tomado) tomado = plat_dialogo_mensaje(q->hdlg, &m);
            if (!tomado) {
                plat_mensaje_traduce(&m);
                plat_mensaje_despacha(&m);
            }
        }
        // A handler may have ended the dialog during dispatch. Without this test the loop would
        // block in the next read, on a dialog that is already hidden.
        if (q->estado & DLOG_TERMINADO) return;
    }
}

static int16_t ejecuta(qdlog q, dlg_func_fin_t funcFin, BOOL centrar)
{
    ASERTO_PUNTERO(q);
    if (q == NULL) return 0;
    // 1. chain
    s_indDlogAct++;
    if (mdlog != NULL) mdlog->dlgSiguiente = q;
    // mdlog still names the dialog below at this point; it changes further down, after the target
    // switch.
    q->dlgAnterior = mdlog;
    q->dlgSiguiente = NULL;
    dlg_GuardaNivelTextos(q);
    // 2. focus
    plat_hwnd_t foco = plat_ventana_foco();
    // 3. placement
    if (centrar) dlg_CentraDlog(q, NULL);
    else dlg_AjustaAreaTrabajo(q, 0);
    // 4. drawing target
    plat_hwnd_t hOld;
    plat_dc_t *dcOld;
    // Switched while the attributes of the dialog below are still set, so that these are the ones
    // saved.
    bucle_ActivaVentana(q->hdlg, NULL, &hOld, &dcOld);
    // 5. prepare
    dlg_ClipRect(NULL);
    mdlog = q;
    q->funcFin = funcFin;
    // A plain assignment, which also removes the ended bit of an earlier run, so the same dialog
    // can run again.
    q->estado = DLOG_PREPARANDO;
    q->resultado = -1;
    // Pushed for the outermost dialog alone; desencadena pops them when the index falls back to
    // -1.
    if (s_indDlogAct == 0) {
        gguardar();
        tguardar();
    }
    dlg_SeleccionaFuente(q);
    if (d_NCOLORES() == 2) {
        q->colortit = 7;
        q->colfondo = 0;
    }
    q->estado = DLOG_MOSTRANDO;
    glinea(0xFFFF);
    gmodo(0);
    tfondo(d_NCOLORES() == 2 ? 0 : q->colfondo);
    tcolor(7);
    // 6. show
    dlg_MuestraDlog(q, q->dlgAnterior);
    // 7, 8. run
    q->estado = DLOG_CORRIENDO;
    param_bucle_t p = {q, s_indDlogAct, CIERTO};
    dlg_LeePuntero(q, &s_evento.posicion, &s_evento.boton);
    // Cleared after the window is shown, so a repaint has to be marked from here on before this
    // loop calls the event callback.
    s_pintado = FALSO;
    bucle_dialogo(&p);
    // 9. after the loop
    bucle_RestauraVentana(q->hdlg, NULL, hOld, dcOld);
    // By now the window below is enabled again, and a disabled window could not take the focus.
    // The old focus window may have been destroyed during the run, hence the validity test.
    if (foco != NULL && plat_ventana_valida(foco)) plat_ventana_pon_foco(foco);
    return q->resultado;
}

int16_t dlg_EjecutaDlog(qdlog qdlog) { return ejecuta(qdlog, NULL, CIERTO); }
int16_t dlg_EjecutaDlogSinCentrar(qdlog qdlog) { return ejecuta(qdlog, NULL, FALSO); }
int16_t dlg_EjecutaDlogFunc(qdlog qdlog, dlg_func_fin_t funcFin) { return ejecuta(qdlog, funcFin, CIERTO); }
int16_t dlg_EjecutaDlogFuncSinCentrar(qdlog qdlog, dlg_func_fin_t funcFin) { return ejecuta(qdlog, funcFin, FALSO); }

/* ---------------------------------------------------------------- other loops */

void dlg_ProcesaMensajes(qdlog qdlog)
{
    plat_msg_t m;
    // Empties the queue without waiting. The window is tested again on each turn, because handling
    // a message may have removed it. Neither accelerators nor the event callback take part.
    while (qdlog != NULL && qdlog->hdlg != NULL && plat_mensaje_mira(&m, NULL, 0, 0, PLAT_PM_REMOVE)) {
        if (m.mensaje == PLAT_WM_QUIT) {
            // The quit was removed from the queue by the look above, so it is posted again for the
            // loops that must end on it.
            plat_mensaje_publica_salida(static_cast<int>(m.wparam));
            return;
        }
        if (m.hwnd == qdlog->hdlg || plat_ventana_es_descendiente(qdlog->hdlg, m.hwnd))
            bk_FiltraMensaje(m.hwnd, m.mensaje, m.wparam, m.lparam, 1);
        if (!plat_dialogo_mensaje(qdlog->hdlg, &m)) {
            plat_mensaje_traduce(&m);
            plat_mensaje_despacha(&m);
        }
    }
}

int16_t bucle_Principal(void *datos, void *arg, bucle_func_t func_bucle)
{
    ASERTO((func_bucle) != NULL);
    if (func_bucle == NULL) return 0;
    int32_t anterior = 0, contador = 0;
    while (true) {
        plat_msg_t m;
        int r = plat_mensaje_lee(&m, NULL, 0, 0);
        // A quit or a failed read gives 0, and an end asked for by func_bucle gives 1.
        if (r <= 0) return 0;
        plat_mensaje_traduce(&m);
        plat_mensaje_despacha(&m);
        // Called after each dispatched message and not while the queue is idle, so work done here
        // advances with the messages.
        if (func_bucle(datos, arg) == 0) return 1;
        dx_SesionCierraMain(s_principal, CIERTO, FALSO);
        dx_SesionAceleraBucle(s_principal, &anterior, &contador);
    }
}

BOOL bucle_HayActualizacion(void)
{
    plat_rect_t r;
    return s_principal != NULL && plat_ventana_rect_actualizacion(s_principal, &r);
}

void bucle_InvalidaPrincipal(void)
{
    // NULL marks the whole client area, and FALSO leaves the background unerased before the
    // repaint.
    if (s_principal != NULL) plat_ventana_invalida(s_principal, NULL, FALSO);
}

void bucle_ReiniciaModulo(void)
{
    // This resets the variables alone: it hides no dialog and releases no context, so runs and
    // targets have to be finished before the call.
    s_indDlogAct = -1;
    mdlog = NULL;
    s_evento = {};
    s_pintado = FALSO;
    s_HWND_Activo = NULL;
    s_HDC_Activo = NULL;
    s_Hay_GetDC = FALSO;
    // Zero depth is enough to forget the saved flags, since entries of s_guardado at or above it
    // are written before they are read.
    s_nguardado = 0;
    s_instancia = 0;
    s_principal = NULL;
    s_interruptor = 0;
    s_ini_principal = s_ini_hwnd_previo = NULL;
    s_ini_hdc_previo = NULL;
}
