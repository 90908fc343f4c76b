// grafunc.cpp - the function-graph dialog, the graph item and point entry.
#define MODULO_FUENTE "grafunc (DIALOGOS)"

#include "grafunc.h"

#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "atrib.h"
#include "bucledlg.h"
#include "control.h"
#include "ctlcompu.h"
#include "dlginfo.h"
#include "dlgrect.h"
#include "escalas.h"
#include "herram.h"
#include "listaitm.h"
#include "primitiv.h"
#include "recurgen.h"
#include "sonido.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"
#include "zonas.h"

// The numeric order matters: muestra_items shows or hides the run ID_MAS_P to ID_GRAFO, and
// func_item accepts only ID_MAS_F to ID_VALORES. An id inserted or moved here changes what both
// ranges cover.
enum { ID_MAS_F = 2, ID_MENOS_F = 3, ID_COPIA_F = 4, ID_NOMBRES = 5, ID_MAS_P = 6, ID_MENOS_P = 7, ID_COPIA_P = 8,
       ID_VALORES = 9, ID_GRAFO = 10 };

namespace {
// The record behind a graph item, kept in the item's text pointer through a cast. It owns copies
// of both axis titles; the points are not stored but asked from funcDatos at each drawing.
struct grafico_t {
    char *tit_x, *tit_y;
    gr_func_datos_t funcDatos;
};
// State of one run of the function dialog. nombres and valores run in parallel: entry i of valores
// is the point array of the function named by entry i of nombres, so additions and deletions must
// touch both.
struct parametros_t {
    array_t *nombres;
    array_t *valores;
    gr_func_chequeo_t funcion_chequeo;
    qdlog q;
};
}   // namespace

// Points to a local of dlg_GraficoFunciones, so it is valid only while that call runs. The list
// callbacks reach their data through it, as they receive no user pointer.
static parametros_t *s_par = NULL;

/* ---------------------------------------------------------------- the graph's numbers */

static uint32_t num(const array_t *a) { return a != NULL ? arr_GetNumElementos(a) : 0; }

// Linear interpolation over points sorted by x, with the end values held on both sides and 0 for
// no points. With (0,0), (10,20), x = 5 gives 0 + 20 * 5 / 10 = 10 and x = 30 gives 20. Where two
// points share an x, that x takes the first one's value and anything beyond starts from the
// second: a step.
double gr_ValorEn(const array_t *p, double x)
{
    uint32_t n = num(p);
    if (n == 0) return 0;
    double x0, y0;
    arr_GetPunto2D(p, 0, &x0, &y0);
    if (x <= x0) return y0;
    for (uint32_t i = 1; i < n; i++) {
        double x1, y1;
        arr_GetPunto2D(p, i, &x1, &y1);
        if (x <= x1) return x1 > x0 ? y0 + (y1 - y0) * (x - x0) / (x1 - x0) : y1;
        x0 = x1;
        y0 = y1;
    }
    return y0;   // held past the last point
}

// Extent of the drawing: twice the last x, so the curve's held tail can be seen, and the largest
// y. For (0,0), (10,20) this gives xfin 20, yfin 20 and margen 20 / 4 = 5.
void gr_Limites(const array_t *p, int16_t anchoItem, double *xfin, double *yfin, double *margen)
{
    uint32_t n = num(p);
    double xmax = 0, ymax = 0, xl = 0, yl = 0;
    for (uint32_t i = 0; i < n; i++) {
        double x, y;
        arr_GetPunto2D(p, i, &x, &y);
        if (i == 0 || x > xmax) xmax = x;
        if (i == 0 || y > ymax) ymax = y;
        xl = x;
        yl = y;
    }
    (void)yl;
    double xf = 2 * xl;
    // Holds while the points are sorted by x and not negative, which cambio_valor maintains after
    // each edit; the last x is then also the largest.
    ASERTO(n == 0 || xf >= xmax - 0.0001);
    double yf = n > 0 ? ymax : 0;
    double v = gr_ValorEn(p, xf);
    if (v > yf) yf = v;
    // Neither extent may stay 0, since both become the size of the world window. A lone point
    // (0,0) in an item 200 pixels wide gives xfin 200, margen 50 and, through the margin, yfin 50.
    if (xf == 0) xf = anchoItem;
    double m = xf / 4;
    if (yf == 0) yf = m;
    *xfin = xf;
    *yfin = yf;
    *margen = m;
}

// Frees the point arrays and then the array that holds them. Null entries are skipped, and each
// slot is cleared once its array is gone so that no dangling pointer stays in it.
void gr_LiberaValores(array_t *valores)
{
    if (valores == NULL) return;
    for (uint32_t i = 0; i < num(valores); i++) {
        array_t *p = static_cast<array_t *>(arr_GetPuntero(valores, i));
        if (p != NULL) arr_Destruir(p);
        arr_SetPuntero(valores, i, NULL);
    }
    arr_Destruir(valores);
}

// Deep copy, so edits in the dialog never reach the caller's points. A null entry becomes an empty
// array, which keeps the indices in step with the names.
static array_t *copia_valores(const array_t *valores)
{
    array_t *c = arr_Crear(0, elem_PUNTERO, 0);
    for (uint32_t i = 0; i < num(valores); i++) {
        const array_t *p = static_cast<const array_t *>(arr_GetPuntero(valores, i));
        arr_AnyadirPuntero(c, p != NULL ? arr_Copiar(p) : arr_Crear(0, elem_PUNTO2D, 0));
    }
    return c;
}

/* ---------------------------------------------------------------- the graph item */

static void libera_grafico(qitem it)
{
    grafico_t *g = reinterpret_cast<grafico_t *>(it->text);
    if (g == NULL) return;
    cad_libera(g->tit_x);
    cad_libera(g->tit_y);
    mem_free(g);
    it->text = NULL;
}

// Turns a user item into a graph. The titles are copied, so the caller may free its own; the
// record itself is released through the item's funcLiberaDatos_text.
void gr_DefineGrafico(qdlog, qitem it, const char *tit_x, const char *tit_y, gr_func_datos_t funcDatos)
{
    ASERTO_PUNTERO(it);
    if (it == NULL) return;
    ASERTO(it->tipo == _UserItem);
    grafico_t *g = static_cast<grafico_t *>(mem_calloc(1, sizeof(grafico_t)));
    g->tit_x = cad_duplica(tit_x != NULL ? tit_x : "");
    g->tit_y = cad_duplica(tit_y != NULL ? tit_y : "");
    g->funcDatos = funcDatos;
    // The old contents go only after the new titles are copied, so titles taken from the item's
    // previous data are still readable above. An item that already has a release function must use
    // it, as its text may be a record and not a string.
    if (it->text != NULL) {
        if (it->funcLiberaDatos_text != NULL) it->funcLiberaDatos_text(it);
        else cad_libera(it->text);
    }
    it->text = reinterpret_cast<char *>(g);
    it->funcLiberaDatos_text = libera_grafico;
    it->datos = reinterpret_cast<void *>(gr_DibujaGrafico);
    dlg_HabilitaItem(it, FALSO);
}

// A world point of the e0 scale as a window pixel.
static void a_pixel(double x, double y, int16_t *px, int16_t *py)
{
    // The scale counts rows from the bottom and the window from the top, hence the flip: with a
    // height of 600, row 0 becomes 599 and row 599 becomes 0.
    e0_PuntoAPixels(&x, &y);
    *px = static_cast<int16_t>(x);
    *py = static_cast<int16_t>(d_YSIZE() - 1 - static_cast<int32_t>(y));
}

static void linea(double x1, double y1, double x2, double y2)
{
    int16_t a, b, c, d;
    a_pixel(x1, y1, &a, &b);
    a_pixel(x2, y2, &c, &d);
    d_linea(a, b, c, d);
}

// Asks funcDatos for the points, draws frame, axes, titles and curve, and marks the selected
// point. It changes the global e0 scale and the pen, so both are saved first and put back before
// returning. Without points only the empty frame is drawn.
void gr_DibujaGrafico(qdlog q, qitem it)
{
    grafico_t *g = reinterpret_cast<grafico_t *>(it->text);
    if (g == NULL || g->funcDatos == NULL) return;
    array_t *p = NULL;
    int16_t selec = -1;
    // The return value settles ownership: nonzero means the array was made for this drawing and is
    // destroyed at the end, zero leaves it with the callback.
    int16_t liberar = g->funcDatos(q, it, &p, &selec);
    gguardar();
    dlg_BorraRect(q, &it->ritem);
    dlg_DibujaMarco3D(&it->ritem);
    uint32_t n = num(p);
    if (n > 0) {
        double xfin, yfin, margen;
        gr_Limites(p, static_cast<int16_t>(it->ritem.right - it->ritem.left), &xfin, &yfin, &margen);
        rect_metros_t vm, ant;
        rect_pixels_t vp;
        double asp, esc;
        // The e0 scale is shared with other drawing code; its state and its output are saved
        // separately and must both be restored on the way out.
        e0_GetEstado(&vm, &vp, &ant, &asp, &esc);
        int16_t salida = e0_Salida();
        // The plot area leaves 15 pixel rows free below and 25 above, where the axis ends and the
        // titles go.
        e0_VentanaPixels(it->ritem.left, static_cast<int16_t>(it->ritem.bottom - 15), it->ritem.right,
                         static_cast<int16_t>(it->ritem.top + 25), q != NULL ? q->colfondo : 0);
        e0_VentanaMetros(0, 0, xfin + margen, yfin, 0);
        e0_SetSalida(NULL, e0_USERITEM);
        // Must follow the two window calls, since the length of 15 pixels in world units depends
        // on the scale they set. The axes run that much past the plotted range.
        double quince = e0_PixelsAMetros(15);
        gcolor(1);
        glinea(0xFFFF);
        ggrosor(2);
        linea(0, 0, 0, yfin + quince);
        linea(0, 0, xfin + margen + quince, 0);
        gcolor(4);
        double x0, y0;
        arr_GetPunto2D(p, 0, &x0, &y0);
        for (uint32_t i = 1; i < n; i++) {
            double x1, y1;
            arr_GetPunto2D(p, i, &x1, &y1);
            linea(x0, y0, x1, y1);
            x0 = x1;
            y0 = y1;
        }
        // The tail ends at twice the last x, the same xfin that gr_Limites gave, and so stops one
        // margin short of the window's right edge.
        linea(x0, y0, 2 * x0, gr_ValorEn(p, 2 * x0));   // the last value goes on
        int16_t tx, ty;
        a_pixel(0, yfin + quince, &tx, &ty);
        dlg_TextoAlineado(tx, ty, 1, g->tit_y, NULL, NULL);
        a_pixel(xfin + margen + quince, -quince / 10, &tx, &ty);
        dlg_TextoAlineado(tx, ty, 9, g->tit_x, NULL, NULL);
        // The selection comes from the callback, which gives -1 for none; an index past the points
        // is ignored as well.
        if (selec >= 0 && static_cast<uint32_t>(selec) < n) {
            double xm, ym;
            arr_GetPunto2D(p, static_cast<uint32_t>(selec), &xm, &ym);
            glinea(0xF0F0);   // dashed
            gcolor(7);
            ggrosor(1);
            linea(xm, 0, xm, ym);
        }
        e0_SetEstado(&vm, &vp, &ant, &asp, &esc);
        e0_SetSalida(NULL, salida);
    }
    greponer();
    if (liberar && p != NULL) arr_Destruir(p);
}

/* ---------------------------------------------------------------- the dialog's lists */

static char s_nombre[64];
// Holds the value handed to the list by dato_valor, which returns its address; the next call
// overwrites it.
static double s_valor;

static qitem item(int16_t id) { return s_par != NULL ? dlg_GetItem(s_par->q, id) : NULL; }
// Current line of a list, or -1 when the list is missing, empty or has its edit line out of range.
// Callers test for a negative result before using it as an index.
static int16_t actual(int16_t id)
{
    qlista l = li_Lista(item(id));
    return l != NULL && l->nlineas > 0 && l->edlin >= 0 && l->edlin < l->nlineas ? l->edlin : -1;
}
// The working points of function f, still owned by s_par->valores, or NULL for an index out of
// range. Since num gives 0 for NULL, callers that only count need no test.
static array_t *puntos(int16_t f)
{
    return f >= 0 && static_cast<uint32_t>(f) < num(s_par->valores)
               ? static_cast<array_t *>(arr_GetPuntero(s_par->valores, static_cast<uint32_t>(f)))
               : NULL;
}

static void *dato_nombre(int16_t, int16_t lin, int16_t)
{
    const char *n = lin >= 0 && static_cast<uint32_t>(lin) < num(s_par->nombres)
                        ? arr_GetCADENA(s_par->nombres, static_cast<uint32_t>(lin))
                        : NULL;
    // The list gets a static buffer, not the stored string: each call overwrites the last name,
    // and names longer than 63 characters are cut for display.
    snprintf(s_nombre, sizeof s_nombre, "%s", n != NULL ? n : "");
    return s_nombre;
}

static void cambio_nombre(int16_t, int16_t lin, int16_t, void *dato)
{
    if (lin >= 0 && static_cast<uint32_t>(lin) < num(s_par->nombres))
        arr_SetCADENA(s_par->nombres, static_cast<uint32_t>(lin), static_cast<const char *>(dato));
}

// Cell source for the points list: column 0 is x, any other column y, both of the function current
// in the names list.
static void *dato_valor(int16_t, int16_t lin, int16_t col)
{
    array_t *p = puntos(actual(ID_NOMBRES));
    ASERTO(p != NULL);
    s_valor = 0;
    if (p != NULL && lin >= 0 && static_cast<uint32_t>(lin) < num(p)) {
        double x, y;
        arr_GetPunto2D(p, static_cast<uint32_t>(lin), &x, &y);
        s_valor = col == 0 ? x : y;
    }
    return &s_valor;
}

static int compara_x(double x1, double, double x2, double) { return x1 < x2 ? -1 : (x1 > x2 ? 1 : 0); }

static void redibuja_grafico(void)
{
    // There is no window yet while dlg_GraficoFunciones fills the lists, so drawing is skipped
    // until one exists.
    if (s_par->q->hdlg != NULL) dlg_RedibujaItem(s_par->q, item(ID_GRAFO));
}

static void cambio_valor(int16_t, int16_t lin, int16_t col, void *dato)
{
    array_t *p = puntos(actual(ID_NOMBRES));
    double v = *static_cast<double *>(dato);
    // Written as !(v >= 0) so that a NaN, for which every comparison is false, is refused along
    // with the negatives.
    if (p == NULL || lin < 0 || static_cast<uint32_t>(lin) >= num(p) || !(v >= 0)) return;   // negatives ignored
    double x, y;
    arr_GetPunto2D(p, static_cast<uint32_t>(lin), &x, &y);
    if (col == 0) x = v;
    else y = v;
    arr_SetPunto2D(p, static_cast<uint32_t>(lin), x, y);
    // gr_ValorEn and gr_Limites need ascending x, so every edit sorts again. Changing 5 to 12 in x
    // = 0, 5, 10 leaves 0, 10, 12: the edited point changes row, which is why more than the edited
    // cell is redrawn.
    arr_OrdenarPunto2D(p, compara_x);
    li_RedibujaCeldas(item(ID_VALORES), 0, 0, 0, 0);
    redibuja_grafico();
}

// Binds the points list to function f. The line count must be set again on each change of function
// or number of points; a function without points gives an empty list.
static void muestra_funcion(int16_t f)
{
    qitem lv = item(ID_VALORES);
    li_DefineLineas(lv, static_cast<int16_t>(num(puntos(f))), dato_valor, cambio_valor);
    if (dlg_ItemVisible(lv)) {
        li_RedibujaCeldas(lv, 0, 0, 0, 0);
        li_MueveCelda(s_par->q, lv, 0, 1);
    }
    redibuja_grafico();
}

// Call after any change in the number of functions, once both arrays agree again, because it goes
// on to show the current function's points, or the first one's when no line is current.
static void refresca_nombres(void)
{
    qitem ln = item(ID_NOMBRES);
    li_DefineLineas(ln, static_cast<int16_t>(num(s_par->nombres)), dato_nombre, cambio_nombre);
    li_RedibujaCeldas(ln, 0, 0, 0, 0);
    if (num(s_par->nombres) > 0) muestra_funcion(actual(ID_NOMBRES) >= 0 ? actual(ID_NOMBRES) : 0);
}

static void muestra_items(BOOL si) { dlg_MuestraItems(s_par->q, ID_MAS_P, ID_GRAFO, si); }

/* ---------------------------------------------------------------- commands */

static void comando(int16_t id)
{
    parametros_t *p = s_par;
    int16_t f = actual(ID_NOMBRES);
    switch (id) {
    case ID_MAS_F: {
        char *texto = msg_copia_texto_entorno(149, 0);
        char nombre[80];
        // The number is the count after adding: with two functions present the new one ends in 3.
        // Names are not checked for duplicates, so deleting and adding can repeat one.
        snprintf(nombre, sizeof nombre, "%s - %u", texto != NULL ? texto : "", num(p->nombres) + 1);
        if (texto != NULL) msg_libera_copia(texto);
        arr_AnyadirCADENA(p->nombres, nombre);
        array_t *pts = arr_Crear(0, elem_PUNTO2D, 0);
        // A new function starts with one point at the origin, so the list and the graph have
        // something to show at once.
        arr_AnyadirPunto2D(pts, 0, 0);
        arr_AnyadirPuntero(p->valores, pts);
        refresca_nombres();
        if (num(p->nombres) == 1) {
            muestra_items(CIERTO);
            li_MueveCelda(p->q, item(ID_VALORES), 0, 1);
        }
        break;
    }
    case ID_MENOS_F:
        if (f < 0) {
            sonido_pitido(1);
            break;
        }
        arr_BorrarCADENA(p->nombres, static_cast<uint32_t>(f));
        arr_Destruir(puntos(f));
        // The slot is emptied between destroying the points and removing the entry, so the array
        // never holds a pointer to freed memory.
        arr_SetPuntero(p->valores, static_cast<uint32_t>(f), NULL);
        arr_BorrarPuntero(p->valores, static_cast<uint32_t>(f));
        refresca_nombres();
        if (num(p->nombres) == 0) muestra_items(FALSO);
        break;
    case ID_COPIA_F:
        if (f < 0) {
            sonido_pitido(1);
            break;
        }
        arr_AnyadirCADENA(p->nombres, arr_GetCADENA(p->nombres, static_cast<uint32_t>(f)));
        // The copy has its own point array; sharing the pointer would make edits show in both
        // functions and free the points twice.
        arr_AnyadirPuntero(p->valores, arr_Copiar(puntos(f)));
        refresca_nombres();
        break;
    case ID_NOMBRES:
        if (f >= 0) muestra_funcion(f);
        break;
    case ID_MAS_P: {
        array_t *pts = puntos(f);
        if (pts == NULL) {
            sonido_pitido(1);
            break;
        }
        double x = 0, y = 0;
        // The new point repeats the last one, which keeps the x order without sorting: after
        // (10,20) comes another (10,20) for the user to edit.
        if (num(pts) > 0) arr_GetPunto2D(pts, num(pts) - 1, &x, &y);
        arr_AnyadirPunto2D(pts, x, y);
        muestra_funcion(f);
        break;
    }
    case ID_MENOS_P: {
        int16_t k = actual(ID_VALORES);
        if (k <= 0 || puntos(f) == NULL) {   // the first point stays
            sonido_pitido(1);
            break;
        }
        arr_BorrarPunto2D(puntos(f), static_cast<uint32_t>(k));
        muestra_funcion(f);
        break;
    }
    case ID_COPIA_P: {
        int16_t k = actual(ID_VALORES);
        if (k < 0 || puntos(f) == NULL) {
            sonido_pitido(1);
            break;
        }
        double x, y;
        arr_GetPunto2D(puntos(f), static_cast<uint32_t>(k), &x, &y);
        // The duplicate goes in at the original's own index, next to it, so the order by x still
        // holds.
        arr_InsertarPunto2D(puntos(f), static_cast<uint32_t>(k), x, y);
        muestra_funcion(f);
        break;
    }
    // Moving to another point changes no data, but the dashed mark in the graph has to follow the
    // selection.
    case ID_VALORES: redibuja_grafico(); break;
    default: break;
    }
}

static void boton(qdlog, qitem it) { comando(it->id); }

static int16_t func_item(qdlog, qitem it, qevt e)
{
    if (e != NULL && e->tipo == _EVT_MOUSE && e->boton == '1' && it->id >= ID_MAS_F && it->id <= ID_VALORES)
        comando(it->id);
    return 1;
}

// Data source of the dialog's graph. Both paths hand over a fresh array and return 1, so
// gr_DibujaGrafico destroys it and the working points stay untouched.
static int16_t datos_grafico(qdlog, qitem, array_t **pts, int16_t *selec)
{
    int16_t f = actual(ID_NOMBRES);
    *selec = -1;
    if (f < 0) {
        *pts = arr_Crear(0, elem_PUNTO2D, 0);
        return 1;
    }
    *pts = arr_Copiar(puntos(f));
    *selec = actual(ID_VALORES);
    return 1;
}

// Cancelling closes without a check. Otherwise the caller's check sees the working copies, before
// they replace the originals, and its result is passed back to the dialog loop.
static int16_t cierre(qdlog, int16_t resultado)
{
    if (resultado == 0 || s_par->funcion_chequeo == NULL) return 1;
    return s_par->funcion_chequeo(s_par->nombres, s_par->valores);
}

// Edits copies of both arrays. On acceptance the originals are freed and *nombres and *valores
// point to the copies, so the caller must not keep older pointers to them; on cancel the copies
// are freed and nothing changes. Returns 1 or 0 accordingly.
int16_t dlg_GraficoFunciones(array_t **nombres, array_t **valores, gr_func_chequeo_t funcion_chequeo,
                             uint16_t *actualSel, const char *tit_dlg, const char *nombre_listado,
                             const char *tit_x, const char *tit_y)
{
    ASERTO_PUNTERO(nombres);
    ASERTO_PUNTERO(valores);
    ASERTO_PUNTERO(funcion_chequeo);
    ASERTO_PUNTERO(tit_dlg);
    ASERTO_PUNTERO(nombre_listado);
    ASERTO_PUNTERO(tit_x);
    ASERTO_PUNTERO(tit_y);
    if (nombres == NULL || valores == NULL || *nombres == NULL || *valores == NULL) return 0;
    ASERTO(num(*nombres) == num(*valores));
    if (num(*nombres) != num(*valores)) return 0;
    parametros_t par = {arr_Copiar(*nombres), copia_valores(*valores), funcion_chequeo, NULL};
    // The previous state is kept and put back at the end, so a dialog opened from within another
    // one does not lose the outer one's data.
    parametros_t *anterior = s_par;
    s_par = &par;
    char *titulo = cad_duplica(tit_dlg != NULL ? tit_dlg : "");
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // accented letters give where char is signed.
    for (char *c = titulo; *c != '\0'; c++) *c = static_cast<char>(toupper(static_cast<unsigned char>(*c)));
    qdlog q = res_LeeDialogo(ENTORNO_RECURSOS, GR_DIALOGO, res_IdiomaActual());
    ASERTO_TEXTO(q != NULL, "dlg != NULL");
    int16_t r = 0;
    if (q != NULL) {
        par.q = q;
        dlg_SetTitulo(q, titulo);
        for (qitem it = q->primerItem; it != NULL; it = it->siguiente) it->func = func_item;
        qitem ln = item(ID_NOMBRES), lv = item(ID_VALORES);
        dlg_SetTextoItem(q, ln, nombre_listado != NULL ? nombre_listado : "");
        li_CambiaTituloColumna(lv, 0, tit_x != NULL ? tit_x : "");
        li_CambiaTituloColumna(lv, 1, tit_y != NULL ? tit_y : "");
        li_DefineLineas(ln, static_cast<int16_t>(num(par.nombres)), dato_nombre, cambio_nombre);
        li_DefineLineas(lv, static_cast<int16_t>(num(puntos(0))), dato_valor, cambio_valor);
        gr_DefineGrafico(q, item(ID_GRAFO), tit_x, tit_y, datos_grafico);
        ctl_BotonesMasMenos(q, ID_NOMBRES, ID_MAS_F, ID_MENOS_F, ID_COPIA_F, boton, boton, boton, CIERTO);
        ctl_BotonesMasMenos(q, ID_VALORES, ID_MAS_P, ID_MENOS_P, ID_COPIA_P, boton, boton, boton, CIERTO);
        muestra_items(num(par.nombres) > 0 ? CIERTO : FALSO);
        if (actualSel != NULL && *actualSel < num(par.nombres)) {
            li_SetCeldaActual(ln, static_cast<int16_t>(*actualSel), 0);
            muestra_funcion(static_cast<int16_t>(*actualSel));
        }
        r = dlg_EjecutaDlogFunc(q, cierre);
    }
    if (r != 0) {
        if (actualSel != NULL) {
            // The selection is read from the list itself, so this must come before the dialog is
            // freed and before s_par is restored.
            int16_t f = actual(ID_NOMBRES);
            ASERTO(f >= 0 || num(par.nombres) == 0);
            if (f >= 0) *actualSel = static_cast<uint16_t>(f);
        }
        arr_Destruir(*nombres);
        gr_LiberaValores(*valores);
        *nombres = par.nombres;
        *valores = par.valores;
    } else {
        arr_Destruir(par.nombres);
        gr_LiberaValores(par.valores);
    }
    cad_libera(titulo);
    dlg_LiberaDlog(q);
    s_par = anterior;
    return r != 0 ? 1 : 0;
}

/* ---------------------------------------------------------------- point entry */

static double s_px = 0, s_py = 0;

// Reads one field into its static, item 3 into s_px and the other into s_py, accepting values from
// 0 up. The event is not used, which lets dlg_IntroducePunto call it directly with NULL.
static int16_t cambio_coordenada(qdlog q, qitem it, qevt)
{
    double *v = it->id == 3 ? &s_px : &s_py;
    ctl_LeeValorEdit(q, it, 0, DBL_MAX, v, 2);
    return 1;
}

// Lets the user edit a point through the statics s_px and s_py; *x and *y supply the starting
// values and are written only when the dialog is accepted.
int16_t dlg_IntroducePunto(double *x, double *y)
{
    ASERTO_PUNTERO(x);
    ASERTO_PUNTERO(y);
    if (x == NULL || y == NULL) return 0;
    s_px = *x;
    s_py = *y;
    qdlog q = res_LeeDialogo(ENTORNO_RECURSOS, GR_DIALOGO_PUNTO, res_IdiomaActual());
    ASERTO_TEXTO(q != NULL, "dlg != NULL");
    if (q == NULL) return 0;
    qitem ix = dlg_GetItem(q, 3), iy = dlg_GetItem(q, 4);
    h_SetValorItem(q, ix, s_px, 2);
    h_SetValorItem(q, iy, s_py, 2);
    dlg_SetFuncItem(ix, cambio_coordenada);
    dlg_SetFuncItem(iy, cambio_coordenada);
    int16_t r = dlg_EjecutaDlog(q);
    if (r != 0) {
        // the fields as they stand when the dialog ends
        cambio_coordenada(q, ix, NULL);
        cambio_coordenada(q, iy, NULL);
        *x = s_px;
        *y = s_py;
    }
    dlg_LiberaDlog(q);
    return r != 0 ? 1 : 0;
}
