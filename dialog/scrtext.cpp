// scrtext.cpp - scroll-text items.
#define MODULO_FUENTE "scrtext (DIALOGOS)"

#include "scrtext.h"

#include <cstring>
#include <string>

#include "cursores.h"
#include "formlist.h"
#include "plat_cajalista.h"
#include "plat_control.h"
#include "plat_dibujo.h"
#include "plat_entrada.h"
#include "plat_fuente.h"
#include "plat_pantalla.h"
#include "primitiv.h"
#include "veassert.h"
#include "velkftxt.h"
#include "velkspy.h"
#include "velkstr.h"
#include "zonas.h"

// Keeps a text in an item as two arrays, the unwrapped lines and the rows wrapped to the item's
// width, and shows the rows in an owner-drawn list box inside the item's window. st_PonTexto fills
// the record in qitem->datos, wraps the text and has st_AjustaLista tell the list how many rows
// there are. The list stores no text: for a row to paint, st_WndProc fetches it by index from
// listado_formateado and st_DibujaLinea draws it. The class must be registered before a window of
// it is created, and the window's data must point to the item before rows can be drawn.
static BOOL pantalla_pequenya(void) { return plat_metrica_sistema(PLAT_SM_CYSCREEN) < 500; }

// Returns the item's record, or NULL for a null item, an item of another type, or one that has had
// no text yet, so callers check the result.
static scrtext_t *registro(qitem qitem)
{
    ASERTO_TEXTO(qitem, "qitem");
    if (qitem == NULL) return NULL;
    ASERTO_TEXTO(qitem->tipo == _ScrollText, "qitem->tipo == _ScrollText");
    if (qitem->tipo != _ScrollText) return NULL;
    return static_cast<scrtext_t *>(qitem->datos);
}

/* ---------------------------------------------------------------- texts */

void st_PonTexto(qdlog qdlog, qitem qitem, array_t *texto, const char *nombre_fichero, BOOL propio)
{
    ASERTO_TEXTO(qdlog, "qdlog");
    ASERTO_TEXTO(qitem, "qitem");
    if (qdlog == NULL || qitem == NULL) return;
    ASERTO_TEXTO(qitem->tipo == _ScrollText, "qitem->tipo == _ScrollText");
    ASERTO_TEXTO(texto, "texto");
    ASERTO_TEXTO(nombre_fichero, "nombre_fichero");
    if (qitem->tipo != _ScrollText || texto == NULL || nombre_fichero == NULL) return;
    ASERTO_TEXTO(arr_GetTipoElemento(texto) == elem_CADENA, "arr_GetTipoElemento(texto) == elem_CADENA");
    if (arr_GetTipoElemento(texto) != elem_CADENA) return;

    scrtext_t *p_scrtext = static_cast<scrtext_t *>(qitem->datos);
    if (p_scrtext != NULL) {
        // Only the contents go; the record stays and is refilled. The pointers come back NULL,
        // which the assertions below rely on.
        st_LiberaContenido(p_scrtext);
    } else {
        p_scrtext = static_cast<scrtext_t *>(mem_calloc(1, sizeof(scrtext_t)));
        qitem->datos = p_scrtext;
    }
    ASERTO_TEXTO(p_scrtext->listado_sin_formatear == NULL, "p_scrtext->listado_sin_formatear == NULL");
    if (propio) {
        p_scrtext->listado_sin_formatear = texto;
    } else {
        array_t *nuevas = NULL;
        flist_separa_lineas(texto, &nuevas);
        p_scrtext->listado_sin_formatear = nuevas;
    }
    ASERTO_TEXTO(p_scrtext->listado_formateado == NULL, "p_scrtext->listado_formateado == NULL");
    p_scrtext->listado_formateado = arr_Crear(0, elem_CADENA, 0);
    ASERTO_TEXTO(p_scrtext->nombre_fichero_salida == NULL, "p_scrtext->nombre_fichero_salida == NULL");
    p_scrtext->nombre_fichero_salida = cad_duplica(nombre_fichero);

    // the columns of the item's client area
    int32_t columnas = 1;
    if (qitem->hWControl != NULL) {
        // The window is placed before it is measured, because the wrap width comes from its client
        // area.
        dlg_MueveVentanaItem(qitem);
        plat_rect_t r;
        const BOOL resB = plat_ventana_rect_cliente(qitem->hWControl, &r);
        ASERTO_TEXTO(resB, "resB");
        const int32_t m = pantalla_pequenya() ? 6 : 8;
        const int32_t fx = d_FONTX() > 0 ? d_FONTX() : 8;
        // The list fills this client area, so its vertical scroll bar takes room from the text, as
        // does a margin of twice the left indent used by st_DibujaLinea. With 500 pixels, margin
        // 8, bar 17 and a font width of 8: 475 / 8 = 59 columns.
        columnas = (r.der - r.izq - m - plat_metrica_sistema(PLAT_SM_CXVSCROLL)) / fx;
    } else {
        const int32_t fx = d_FONTX() > 0 ? d_FONTX() : 8;
        // Without a window the item's rectangle is all there is to measure, with no margin or bar
        // taken off: 480 pixels at 8 give 60 columns.
        columnas = (qitem->ritem.right - qitem->ritem.left) / fx;
    }
    // A very narrow item gives zero or a negative number: (20 - 8 - 17) / 8 is 0, raised to 1
    // here.
    if (columnas < 1) columnas = 1;

    int32_t ancho = columnas;
    cur_Espera();
    // ancho goes in as the column count, and the value it holds afterwards, times the font width,
    // is the list's horizontal extent: 80 columns at 8 pixels make 640.
    flist_formatea(p_scrtext->listado_sin_formatear, p_scrtext->listado_formateado, ST_MAX_FILAS, columnas,
                   FORMLIST_PANTALLA, &ancho);
    cur_Restaura();
    if (qitem->hWControl != NULL)
        st_AjustaLista(qdlog, qitem, static_cast<int32_t>(d_FONTX()) * ancho);
}

void st_LeeFichero(qdlog qdlog, qitem qitem, const char *path, const char *nombre_fichero)
{
    ASERTO_TEXTO(qdlog, "qdlog");
    ASERTO_TEXTO(qitem, "qitem");
    ASERTO_TEXTO(qitem == NULL || qitem->tipo == _ScrollText, "qitem->tipo == _ScrollText");
    ASERTO_TEXTO(path, "path");
    ASERTO_TEXTO(nombre_fichero, "nombre_fichero");
    if (qdlog == NULL || qitem == NULL || path == NULL || nombre_fichero == NULL) return;
    array_t *lineas = ftxt_lee_lineas(path, CIERTO);
    // The array just read is handed over to the item, so it is not destroyed here. When nothing
    // could be read, the item keeps its previous text.
    if (lineas != NULL) st_PonTexto(qdlog, qitem, lineas, nombre_fichero, CIERTO);
}

// The name belongs to the item: the pointer is good until the next st_PonTexto or st_Libera.
const char *st_NombreFichero(qitem qitem)
{
    scrtext_t *p_scrtext = registro(qitem);
    ASERTO_TEXTO(p_scrtext, "p_scrtext");
    if (p_scrtext == NULL || p_scrtext->nombre_fichero_salida == NULL) return ST_FICHERO_DEFECTO;
    return p_scrtext->nombre_fichero_salida;
}

const array_t *st_Listado(qitem qitem)
{
    scrtext_t *p_scrtext = registro(qitem);
    ASERTO_TEXTO(p_scrtext, "p_scrtext");
    if (p_scrtext == NULL || p_scrtext->listado_formateado == NULL) return NULL;
    // Whether there is text is judged by the wrapped rows, but what is returned is the unwrapped
    // lines.
    return arr_GetNumElementos(p_scrtext->listado_formateado) > 0 ? p_scrtext->listado_sin_formatear : NULL;
}

const array_t *st_ListadoFormateado(qitem qitem)
{
    scrtext_t *p_scrtext = registro(qitem);
    return p_scrtext != NULL ? p_scrtext->listado_formateado : NULL;
}

/* ---------------------------------------------------------------- freeing and layout */

void st_LiberaContenido(scrtext_t *p_scrtext)
{
    ASERTO_PUNTERO(p_scrtext);
    if (p_scrtext == NULL) return;
    ASERTO_TEXTO(p_scrtext->listado_sin_formatear != NULL, "p_scrtext->listado_sin_formatear != NULL");
    ASERTO_TEXTO(p_scrtext->listado_formateado != NULL, "p_scrtext->listado_formateado != NULL");
    ASERTO_TEXTO(p_scrtext->nombre_fichero_salida != NULL, "p_scrtext->nombre_fichero_salida != NULL");
    if (p_scrtext->listado_sin_formatear != NULL) arr_Destruir(p_scrtext->listado_sin_formatear);
    if (p_scrtext->listado_formateado != NULL) arr_Destruir(p_scrtext->listado_formateado);
    if (p_scrtext->nombre_fichero_salida != NULL) cad_libera(p_scrtext->nombre_fichero_salida);
    p_scrtext->listado_sin_formatear = NULL;
    p_scrtext->listado_formateado = NULL;
    p_scrtext->nombre_fichero_salida = NULL;
}

void st_Libera(qitem qitem)
{
    scrtext_t *p_scrtext = registro(qitem);
    ASERTO_TEXTO(p_scrtext, "p_scrtext");
    if (p_scrtext == NULL) return;
    st_LiberaContenido(p_scrtext);
    mem_free(p_scrtext);
    // With datos at NULL, a paint that still arrives draws nothing, and a later st_PonTexto
    // allocates a new record.
    qitem->datos = NULL;
}

// The list box is a child that st_WndProc creates, found by its identifier; there is none while
// the item has no window.
static plat_hwnd_t lista_de(qitem qitem)
{
    return qitem != NULL && qitem->hWControl != NULL ? plat_ventana_hija_por_id(qitem->hWControl, ST_ID_LISTA) : NULL;
}

// Must follow every change of listado_formateado while the window exists, since the list knows
// only a row count. extension is in pixels, not columns.
void st_AjustaLista(qdlog qdlog, qitem qitem, int32_t extension)
{
    (void)qdlog;
    scrtext_t *p_scrtext = qitem != NULL ? static_cast<scrtext_t *>(qitem->datos) : NULL;
    ASERTO_TEXTO((p_scrtext) != NULL, "(p_scrtext) != NULL");
    ASERTO_TEXTO(qitem == NULL || (qitem->hWControl) != NULL, "(qitem->hWControl) != NULL");
    plat_hwnd_t dlgItem = lista_de(qitem);
    ASERTO_TEXTO((dlgItem) != NULL, "(dlgItem) != NULL");
    if (p_scrtext == NULL || dlgItem == NULL) return;
    plat_mensaje_envia(dlgItem, PLAT_LB_SETCOUNT, arr_GetNumElementos(p_scrtext->listado_formateado), 0);
    plat_mensaje_envia(dlgItem, PLAT_LB_SETHORIZONTALEXTENT, static_cast<plat_wparam_t>(extension), 0);
    // New text may have as many rows as the old, so a repaint is asked for whatever the count.
    plat_ventana_invalida(qitem->hWControl, NULL, CIERTO);
}

/* ---------------------------------------------------------------- drawing one line */

enum { T_VERT = 1, T_ARR = 2, T_ABA = 4, T_HOR = 8, T_IZQ = 16, T_DER = 32 };
// Maps the OEM codes 179 to 218 to the strokes that make up the character, 0 meaning ordinary
// text. Strokes run from the cell's centre to its edges, or right across: 218 gives T_ABA | T_DER,
// a top left corner. Single and double line codes share the same strokes, as 179 and 186 do.
static int trazos_caja(unsigned char c)
{
    switch (c) {
    case 179: case 186: return T_VERT;
    case 180: case 181: case 182: case 185: return T_VERT | T_IZQ;
    case 183: case 184: case 187: case 191: return T_ABA | T_IZQ;
    case 188: case 189: case 190: case 217: return T_ARR | T_IZQ;
    case 192: case 200: case 211: case 212: return T_ARR | T_DER;
    case 193: case 202: case 207: case 208: return T_HOR | T_ARR;
    case 194: case 203: case 209: case 210: return T_HOR | T_ABA;
    case 195: case 198: case 199: case 204: return T_VERT | T_DER;
    case 196: case 205: return T_HOR;
    case 197: case 206: case 215: case 216: return T_VERT | T_HOR;
    case 201: case 213: case 214: case 218: return T_ABA | T_DER;
    default: return 0;
    }
}

static void trazo(plat_dc_t *dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    plat_dc_mueve_a(dc, x1, y1, NULL);
    plat_dc_linea_a(dc, x2, y2);
}

// Draws a row on a fixed grid of w pixels per character, joining neighbouring text characters into
// one run and drawing box characters as lines. With w = 8 and the cell at 0, indent 4, a letter, a
// vertical bar and a letter give text at 4, a line at x = 16 and text at 20.
void st_DibujaLinea(plat_dc_t *dc, const plat_rect_t *celda, const char *linea)
{
    if (dc == NULL || celda == NULL || linea == NULL || linea[0] == '\0') return;
    plat_metricas_t m;
    plat_dc_metricas(dc, &m);
    const int32_t w = m.ancho_medio > 0 ? m.ancho_medio : 8;
    const int32_t y = celda->arr, L = celda->abj - celda->arr;
    const int32_t ym = y + L / 2;
    int32_t x = celda->izq + (pantalla_pequenya() ? 3 : 4);
    // The pen takes the DC's current text colour, so lines and letters match.
    const plat_pluma_t pluma = plat_pluma(PLAT_PS_SOLID, 1, plat_dc_color_texto(dc));
    const plat_pluma_t antes = plat_dc_pon_pluma(dc, &pluma);
    std::string tramo;
    int32_t xTramo = x;
    // Draws the pending text from the column where it began and empties it. Each run starts again
    // on the grid, so differences in letter width do not carry past a box character.
    auto dibuja_tramo = [&]() {
        if (tramo.empty()) return;
        plat_rect_t r = {xTramo, celda->arr, celda->der > xTramo ? celda->der : xTramo, celda->abj};
        // PLAT_DT_NOPREFIX keeps an ampersand in the text as a plain character.
        const int32_t res = plat_dc_texto_rect(dc, tramo.c_str(), static_cast<int>(tramo.size()), &r,
                                               PLAT_DT_NOPREFIX | PLAT_DT_SINGLELINE | PLAT_DT_VCENTER | PLAT_DT_NOCLIP);
        ASERTO_TEXTO(res != 0, "resDrawText");
        tramo.clear();
    };
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(linea); *p != '\0'; p++, x += w) {
        const int t = trazos_caja(*p);
        if (t == 0) {
            char uno[2] = {static_cast<char>(*p), '\0'};
            // The conversion comes after the box test, which needs the code as stored.
            d_OemAAnsi(uno);
            if (tramo.empty()) xTramo = x;
            tramo += uno[0];
            continue;
        }
        // Pending text goes out before the strokes, since the next run will start at a later
        // column.
        dibuja_tramo();
        const int32_t xm = x + w / 2;
        // Strokes end where the next cell begins, at y + L or x + w, so frames join across rows
        // and columns. For a row from 20 to 40, ym is 30 and the lower half runs from 30 to 40.
        if (t & T_VERT) trazo(dc, xm, y, xm, y + L);
        if (t & T_ARR) trazo(dc, xm, y, xm, ym);
        if (t & T_ABA) trazo(dc, xm, ym, xm, y + L);
        if (t & T_HOR) trazo(dc, x, ym, x + w, ym);
        if (t & T_IZQ) trazo(dc, x, ym, xm, ym);
        if (t & T_DER) trazo(dc, xm, ym, x + w, ym);
    }
    // Text after the last box character, or a line with none, is still pending here.
    dibuja_tramo();
    plat_dc_pon_pluma(dc, &antes);
}

/* ---------------------------------------------------------------- window procedure */

static plat_lresult_t st_WndProc(plat_hwnd_t hwnd, uint32_t mensaje, plat_wparam_t wparam, plat_lparam_t lparam)
{
    switch (mensaje) {
    case PLAT_WM_CREATE: {
        plat_rect_t r;
        plat_ventana_rect_cliente(hwnd, &r);
        char titulo[DLG_MAX_TEXTO + 1];
        plat_ventana_texto(hwnd, titulo, sizeof titulo);
        // PLAT_LBS_NODATA means the list holds only a count, and PLAT_LBS_OWNERDRAWFIXED gives its
        // rows one common height and leaves their drawing to this procedure.
        uint32_t estilo = PLAT_WS_CHILD | PLAT_WS_VSCROLL | PLAT_WS_HSCROLL | PLAT_WS_TABSTOP |
                          PLAT_LBS_OWNERDRAWFIXED | PLAT_LBS_NODATA;
        if (titulo[0] != '\0') estilo |= PLAT_WS_CAPTION;
        plat_hwnd_t hwndRet = plat_ventana_crea(PLAT_WS_EX_CLIENTEDGE, PLAT_CLASE_CAJALISTA,
                                                titulo[0] != '\0' ? titulo : NULL, estilo, 0, 0, r.der - r.izq,
                                                r.abj - r.arr, hwnd, ST_ID_LISTA, NULL);
        ASERTO_TEXTO(hwndRet != NULL, "hwndRet != NULL");
        if (hwndRet != NULL) plat_ventana_muestra(hwndRet, PLAT_SW_SHOW);
        return 0;
    }
    case PLAT_WM_SIZE: {
        // A minimized window has no useful client area, so the list keeps its size.
        if (wparam == PLAT_SIZE_MINIMIZED) return 0;
        plat_hwnd_t dlgItem = plat_ventana_hija_por_id(hwnd, ST_ID_LISTA);
        ASERTO_TEXTO((dlgItem) != NULL, "(dlgItem) != NULL");
        plat_rect_t r;
        const BOOL resB = plat_ventana_rect_cliente(hwnd, &r);
        ASERTO_TEXTO(resB, "resB");
        if (dlgItem != NULL) plat_ventana_mueve(dlgItem, 0, 0, r.der - r.izq, r.abj - r.arr, CIERTO);
        return 0;
    }
    case PLAT_WM_SETFOCUS: {
        plat_hwnd_t dlgItem = plat_ventana_hija_por_id(hwnd, ST_ID_LISTA);
        // The keyboard focus is passed on to the list, which does the scrolling.
        if (dlgItem != NULL) plat_ventana_pon_foco(dlgItem);
        return 0;
    }
    case PLAT_WM_SETCURSOR:
        plat_cursor_pon(plat_cursor_sistema(PLAT_IDC_FLECHA));
        return 1;
    case PLAT_WM_MEASUREITEM: {
        ASERTO_TEXTO(wparam, "wparam");
        plat_medida_item_t *lpmis = reinterpret_cast<plat_medida_item_t *>(lparam);
        if (lpmis == NULL) return 1;
        ASERTO_TEXTO(lpmis->tipo_control == PLAT_ODT_LISTBOX, "lpmis->CtlType == ODT_LISTBOX");
        ASERTO_TEXTO(lpmis->id_control == ST_ID_LISTA, "lpmis->CtlID == 100");
        // Font height plus a little spacing: a d_FONTY of 16 gives rows of 20 pixels, or 19 on
        // small screens.
        lpmis->alto = d_FONTY() + (pantalla_pequenya() ? 3 : 4);
        return 1;
    }
    case PLAT_WM_DRAWITEM: {
        ASERTO_TEXTO(wparam, "wparam");
        plat_dibujo_item_t *lpdis = reinterpret_cast<plat_dibujo_item_t *>(lparam);
        if (lpdis == NULL) return 1;
        ASERTO_TEXTO(lpdis->tipo_control == PLAT_ODT_LISTBOX, "lpdis->CtlType == ODT_LISTBOX");
        ASERTO_TEXTO(lpdis->id_control == ST_ID_LISTA, "lpdis->CtlID == 100");
        // Item -1 stands for an empty list, where there is no row to draw.
        if (lpdis->item == -1) return 1;
        qitem qitem = reinterpret_cast<struct item_t *>(plat_ventana_datos(hwnd));
        ASERTO_TEXTO((qitem) != NULL, "(qitem) != NULL");
        if (qitem == NULL) return 1;
        ASERTO_TEXTO(qitem->hWControl == hwnd, "qitem->hWControl == hwndCtl");
        ASERTO_TEXTO(qitem->tipo == _ScrollText, "qitem->tipo == _ScrollText");
        scrtext_t *p = static_cast<scrtext_t *>(qitem->datos);
        if (p == NULL || p->listado_formateado == NULL) return 1;
        // The list's count can lag behind the text until st_AjustaLista runs: if 100 rows have
        // become 20, a request for row 50 is ignored.
        if (static_cast<uint32_t>(lpdis->item) >= arr_GetNumElementos(p->listado_formateado)) return 1;
        st_DibujaLinea(lpdis->dc, &lpdis->rect, arr_GetCADENA(p->listado_formateado, static_cast<uint32_t>(lpdis->item)));
        return 1;
    }
    case PLAT_WM_SETFONT: {
        plat_hwnd_t dlgItem = plat_ventana_hija_por_id(hwnd, ST_ID_LISTA);
        // The list draws the text, so it must get the font too; the default procedure then handles
        // the message for the outer window.
        if (dlgItem != NULL) plat_mensaje_envia(dlgItem, mensaje, wparam, lparam);
        return plat_proc_defecto(hwnd, mensaje, wparam, lparam);
    }
    default:
        return plat_proc_defecto(hwnd, mensaje, wparam, lparam);
    }
}

void st_RegistraClase(void)
{
    plat_clase_t c;
    if (plat_clase_lee("_ScrollText", &c)) return;   // once a run
    // Cleared after the lookup, so that fields not set below are zero.
    memset(&c, 0, sizeof c);
    c.nombre = "_ScrollText";
    c.estilo = PLAT_CS_HREDRAW | PLAT_CS_VREDRAW;   // no class brush: the list box fills it
    c.proc = st_WndProc;
    plat_clase_registra(&c);
}
