// dialogos.h - dialog, item and event records, and the windows behind them.
//
// Every dialog is one dialog record (struct dialogo_t, held as qdlog) that
// owns a doubly linked list of items (struct item_t, held as qitem) in
// creation order:
//
//     qdlog --primerItem--> [item 0] <-> [item 1] <-> ... <-> [item n] <--ultimoItem--
//       |                      |
//       +--hdlg (popup)        +--hWControl (child, control id = id + 1000;
//                                 1 and 2 for the OK and Cancel buttons)
//
// A dialog owns its items, each item its text (OEM code page) and, by kind,
// its datos (edit buffers, the ICONO record, the pop-up's menu, the list,
// the scroll text); callers free dialogs with dlg_LiberaDlog.  The window of
// a dialog carries its qdlog as user data, the window of an item its qitem.
// A raw dialog (flags bit 1) has no windows and keeps its texts exactly as
// stored.  Rectangles are (left, top, right, bottom) in 16-bit pixels:
// `rect` in client pixels of the main window, `ritem` in client pixels of
// the dialog.  Colours are the indices 0..15 of the palette (dxcolor.h).
//
// Item texts: kinds 0, 1, 2, 6, 12 and 15 take an optional width prefix
// "[n]" (room for n characters, and n cells of width); kind 5 repeats what
// follows the prefix to n characters (n blanks for nothing); kinds 7, 8 and
// 13 keep no text.  A width or a text of DLG_MAX_TEXTO characters or more is
// refused by assertion and not stored.
//
// The mnemonic word in datos of kinds 0..5: bits 0..7 the Alt-key code of
// the underlined letter, bits 8..14 its position in the text, 0x8000 when
// there is none; program-made items with datos NULL underline their first
// character.  The window text gets '&' before that letter when shown; a
// position beyond the current text inserts none.
//
// Every precondition is an assertion with source "dialogos (DIALOGOS)".
#pragma once

#include "plat_base.h"
#include "plat_dialogo.h"
#include "plat_ventana.h"

typedef struct dialogo_t *qdlog;
typedef struct item_t *qitem;
typedef struct evento_t *qevt;

typedef int16_t (*dlg_func_t)(qdlog, qevt);                 // 0: the event was consumed
typedef int16_t (*dlg_func_item_t)(qdlog, qitem, qevt);
typedef void (*dlg_func_dib_t)(qdlog);
typedef int16_t (*dlg_func_fin_t)(qdlog, int16_t resultado); // 0 vetoes the end
typedef void (*dlg_func_usr_t)(qdlog, qitem);              // user-item draw function
typedef void (*dlg_libera_texto_t)(qitem);

#define DLOG_CAD_CONTROL "DIALOGO"
#define DLG_MAX_TEXTO 1023      // widths and texts must stay below this
#define DLG_NUM_GRUPOS_RADIO 7
#define DLG_ID_BASE 1000        // control identifier = id + this
#define DLG_MNEMONICO_NINGUNO 0x8000

typedef struct {
    int16_t left, top, right, bottom;
} rect16_t;

// Item kinds.
enum {
    _BotonOK = 0, _BotonCancel = 1, _Boton = 2, _CajaChequeo = 3, _RadioBoton = 4, _TextoEstatico = 5,
    _EditText = 6, _Icono = 7, _PopUpItem = 8, _UserItem = 9, _ListaItem = 10, _ScrollText = 11,
    _BotonTecla = 12, _BarraScroll = 13, _ArbolItem = 14, _RTFText = 15, _BarraProgreso = 16
};
#define DLG_MAX_TIPO 16

// Item flag bits.
enum {
    ITEM_HABILITADO = 0x01, ITEM_MARCADO = 0x02, ITEM_GRUPO = 0x1C,   // group in bits 2..4
    ITEM_MULTILINEA = 0x40, ITEM_OCULTO = 0x80
};
// Dialog flag bits.
enum { DLOG_FUENTE_GRANDE = 0x01, DLOG_CRUDO = 0x02 };
// Run states (only bit 1, ended, is tested).
enum { DLOG_CORRIENDO = 0, DLOG_TERMINADO = 2, DLOG_PREPARANDO = 4, DLOG_MOSTRANDO = 5 };
// Event kinds.
enum { _EVT_MOUSE = 0, _EVT_KEYB = 1 };

struct dialogo_t {
    char *tipo_control;            // "DIALOGO"
    int16_t id;                    // record number, -1 when built by program
    rect16_t rect;                 // client rectangle, main-window client pixels
    rect16_t rectAplicado;         // copy taken each time the rectangle is applied
    qitem primerItem, ultimoItem;
    qitem OKBoton, CancelBoton;    // first kind-0 and first kind-1 item
    qitem itemFoco;                // focus at the next show or activation
    qitem radio[DLG_NUM_GRUPOS_RADIO];
    dlg_func_t func;
    BYTE colortit, colfondo;
    dlg_func_dib_t fdib;
    plat_aceleradores_t *hAccTable;
    uint16_t flags;                // DLOG_*
    plat_hwnd_t hdlg;
    void *datosExtra;
    char *titulo;                  // OEM, tokens unexpanded; NULL when none
    plat_hwnd_t hwndAnterior;      // window disabled by the run
    void *ayuda;
    int16_t extension;             // message text groups on the stack at the run start
    qdlog dlgAnterior, dlgSiguiente;
    dlg_func_fin_t funcFin;
    int16_t estado;
    int16_t resultado;
};

struct item_t {
    int16_t id;
    qitem siguiente, anterior;
    rect16_t ritem;                // dialog client pixels
    BYTE tipo;
    BYTE flags;                    // ITEM_*
    BYTE color;
    void *datos;                   // by kind; mnemonic word for kinds 0..5
    dlg_func_item_t func;
    char *text;                    // OEM; NULL for kinds without text
    dlg_libera_texto_t funcLiberaDatos_text;
    void *datosExtra;
    plat_hwnd_t hWControl;
};

struct evento_t {
    uint32_t posicion;             // x low, y high: dialog client pixels
    BYTE tecla;                    // OEM character, 0 for a key without one
    BYTE codigo;                   // extended code as the keyboard buffer gives it
    BYTE estado;                   // 3 Shift, 4 Control, 8 Alt
    BYTE caracter;
    BYTE boton;                    // '0' none, '1' select, '2' second ...
    BYTE tipo;                     // _EVT_MOUSE, _EVT_KEYB
};

/* ---------------------------------------------------------------- construction */

qdlog dlg_CreaDlog(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const char *titulo, BYTE colortit,
                   BYTE colfondo);
qdlog dlg_CreaDlogSinVentana(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const char *titulo, BYTE colortit,
                             BYTE colfondo);
qitem dlg_NuevoItem(qdlog qdlog, const char *fichRes, int16_t id, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                    BYTE flags, const char *texto, BYTE color, BYTE tipo, void *datos, dlg_func_item_t func);
qitem dlg_NuevoItemSinVentana(qdlog qdlog, const char *fichRes, int16_t id, int16_t x1, int16_t y1, int16_t x2,
                              int16_t y2, BYTE flags, const char *texto, BYTE color, BYTE tipo, void *datos,
                              dlg_func_item_t func);
void dlg_LiberaDlog(qdlog qdlog);   // NULL does nothing
// Frees a dialog record when there is one (every dialog module's destructor).
void libera_dialogo_si_hay(qdlog dialogo);

/* ---------------------------------------------------------------- accessors */

qitem dlg_GetItem(qdlog qdlog, int16_t id);   // the item must exist
int16_t dlg_GetIdItem(qitem qitem);
BYTE dlg_GetTipoItem(qitem qitem, int16_t tipo);   // asserts the kind (tipo < 0: no check)
void *dlg_GetDatosItem(qitem qitem);
void dlg_SetDatosItem(qitem qitem, void *datos);
void *dlg_GetDatosExtraItem(qitem qitem);
void dlg_SetDatosExtraItem(qitem qitem, void *datos);
void *dlg_GetDatosExtraDlog(qdlog qdlog);
void dlg_SetDatosExtraDlog(qdlog qdlog, void *datos);
void dlg_SetFuncDlog(qdlog qdlog, dlg_func_t func);
void dlg_SetFuncDib(qdlog qdlog, dlg_func_dib_t fdib);
void dlg_SetFuncItem(qitem qitem, dlg_func_item_t func);   // NULL item ignored
void dlg_GetColoresDlog(qdlog qdlog, BYTE *colortit, BYTE *colfondo);
BOOL dlg_ItemHabilitado(qitem qitem);
BOOL dlg_ItemVisible(qitem qitem);
BOOL dlg_ItemMarcado(qitem qitem);
int16_t dlg_GrupoRadio(qitem qitem);
int16_t dlg_RadioMarcado(qdlog qdlog, int16_t grupo);
char *dlg_TextoItemId(qdlog qdlog, int16_t id);

/* ---------------------------------------------------------------- marks, groups, visibility */

void dlg_MarcaItem(qitem qitem, BOOL marcar);
void dlg_MarcaRadio(qdlog qdlog, qitem qitem);
void dlg_MarcaRadioId(qdlog qdlog, int16_t id);
void dlg_DesmarcaGrupoRadio(qdlog qdlog, int16_t grupo);
void dlg_VisibilidadItem(qitem qitem, BOOL mostrar);
void dlg_MuestraItem(qdlog qdlog, qitem qitem);
void dlg_OcultaItem(qdlog qdlog, qitem qitem);
void dlg_MuestraItems(qdlog qdlog, int16_t idDesde, int16_t idHasta, BOOL mostrar);
void dlg_HabilitaItem(qitem qitem, BOOL habilitar);

/* ---------------------------------------------------------------- list items */

uint32_t dlg_PrimeraCeldaLista(qitem it, uint16_t lin, uint16_t col, BOOL poner);
uint32_t dlg_CeldaActualLista(qitem it, uint16_t lin, uint16_t col, int16_t modo);
uint32_t dlg_LeeCeldaActualLista(qitem it);
uint32_t dlg_PonCeldaActualLista(qitem it, uint16_t lin, uint16_t col);

/* ---------------------------------------------------------------- events */

BOOL evt_EsRaton(qevt qevt);
BOOL evt_EsTeclado(qevt qevt);
void evt_GetPosicion(qevt qevt, uint32_t *pos);
BYTE evt_GetBoton(qevt qevt);
BYTE evt_GetTecla(qevt qevt);
BYTE evt_GetCodigo(qevt qevt);
BYTE evt_GetEstado(qevt qevt);
BOOL evt_EsClic(qevt qevt);
BOOL evt_EsClicSecundario(qevt qevt);
BOOL evt_EsIntro(qevt qevt);

/* ---------------------------------------------------------------- windows */

void dlg_InicDialogos(void);   // registers the classes, reads the work area
void dlg_CreaVentanaDlog(qdlog qdlog, const char *titulo);
void dlg_CreaVentanaItem(qdlog qdlog, qitem qitem, BYTE tipo);
void dlg_MueveVentanaItem(qitem qitem);
void dlg_PreparaItems(qdlog qdlog);
void dlg_ColocaItem(qitem qitem, int16_t x, int16_t y);
void dlg_SeleccionaFuente(qdlog qdlog);   // text font 0 or 1 by flag bit 0

/* ---------------------------------------------------------------- texts and titles */

void dlg_SetTextoItem(qdlog qdlog, qitem qitem, const char *texto);
char *dlg_GetTextoItem(qitem qitem);   // owned by the item
// Edit windows hold the window code page's image of their OEM text, byte
// for byte through the code pages, so that a text read back untouched is
// the very text that was set (every letter of the OEM page has its place in
// the window's).  In place; a byte without a place becomes '?'.
void dlg_EdicionAVentana(char *texto);   // OEM to the edit window
void dlg_VentanaAEdicion(char *texto);   // the edit window's text to OEM
void dlg_SetTitulo(qdlog qdlog, const char *titulo);
void dlg_FuenteRTF(qitem qitem);

/* ---------------------------------------------------------------- size and place */

int16_t dlg_AltoTitulo(qdlog qdlog);
int16_t dlg_AnchoTitulo(qdlog qdlog);
void dlg_TamanyoDlog(qdlog qdlog, int16_t *ancho, int16_t *alto, int16_t *altoTitulo, BOOL todos);
void dlg_DimensionaDlog(qdlog qdlog, const rect16_t *rectRef, int16_t ancho, int16_t alto, int16_t altoTitulo);
void dlg_CentraEnRect(qdlog qdlog, const rect16_t *rectRef, int16_t ancho, int16_t alto, int16_t altoTitulo);
void dlg_AjustaAreaTrabajo(qdlog qdlog, int16_t altoTitulo);
void dlg_CentraDlog(qdlog qdlog, const rect16_t *rect);
void dlg_ColocaDlogEnRect(qdlog qdlog, const rect16_t *rect);
BOOL dlg_MueveDlog(qdlog qdlog, int16_t x, int16_t y);
void dlg_ColocaDlogEnZona(qdlog qdlog, int16_t x);
void dlg_LeeAreaTrabajo(void);
void dlg_AplicaRect(qdlog qdlog);
void dlg_AreaTrabajo(rect16_t *r);   // the stored work area (main-window client pixels)

/* ---------------------------------------------------------------- dialogs larger than the work area */

// Run after the dialog's window took its rectangle: a window that passes
// the work area is cut to it (its title bar stays where the placement put
// it) and gets the scroll bars of the parts cut off; the items keep their
// places in the dialog's client pixels and the bars move the view over them.
void dlg_AjustaVista(qdlog qdlog);
// A scroll message of the dialog window's own bars: moves the view.
void dlg_DesplazaVista(qdlog qdlog, uint32_t mensaje, uint32_t codigo, int32_t posicion);
// Moves the view the least that shows the rectangle (dialog client pixels),
// as far as the view can hold it; the focus moving to a hidden item uses it.
void dlg_MuestraEnVista(qdlog qdlog, const rect16_t *r);

/* ---------------------------------------------------------------- accelerators, redraw, clip */

void dlg_AnyadeAcelerador(qdlog qdlog, qitem qitem, int16_t numFunc, int16_t modificadores);
void dlg_Redibuja(qdlog qdlog, int16_t modo);
void dlg_RedibujaItem(qdlog qdlog, qitem qitem);
void dlg_RedibujaItems(qdlog qdlog);
void dlg_RestauraClip(void);
void dlg_ClipRect(const rect16_t *rect);

/* ---------------------------------------------------------------- other */

qdlog dlg_GetDlogItem(qitem qitem);
BOOL dlg_PulsaBoton(qdlog qdlog, int16_t id, const plat_punto_t *punto);
void dlg_DespiertaBucle(qdlog qdlog);
// The mnemonic text of kinds 0..5: a copy of the text with '&' before the
// underlined letter (new string; the caller frees it with cad_libera).
char *dlg_TextoMnemonico(qitem qitem);

/* ---------------------------------------------------------------- the window system */

#define DLG_CLASS_SB "VELK_DLG_CLASS_SB"
#define DLG_HELP_CLASS "VELK_DLG_HELP_CLASS"
#define DLG_MSG_DESPIERTA 2024      // keeps a loop turning
#define DLG_MSG_ACTIVATE 2025       // a dialog makes itself active
#define DLG_MSG_POPUP 2026          // replay of a pop-up choice
// Empty functions that stand for "no function" and for a function running.
int16_t i_FuncItemVacia(qdlog, qitem, qevt);
void i_FuncDibVacia(qdlog);
void i_FuncUsrItemVacio1(qdlog, qitem);
void i_FuncUsrItemVacio2(qdlog, qitem);
// Module state back to start (tests; the window system reset forgets the
// classes).
void dlg_ReiniciaModulo(void);
