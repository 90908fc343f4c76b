// utildlg.cpp - placing items after a dialog is laid out.
#define MODULO_FUENTE "utildlg (DIALOGOS)"

#include "utildlg.h"

#include <climits>

#include "bucledlg.h"
#include "dxcolor.h"
#include "dxenlace.h"
#include "recurgen.h"
#include "veassert.h"

// Moves, sizes and frames dialog items by changing their rectangles and letting their windows
// follow. Button rows are picked by type and id range in list order. Placement by cells turns a
// rectangle into row, column and size and ends in dlg_MueveItemACelda, while placement by pixels
// works out a shift from the base item and hands it to desplaza. Groups are measured first, then
// framed or lined up. The braces at the end only draw, on the context of the dialog loop.
static BOOL es_boton(qitem it)
{
    return it->tipo == _BotonOK || it->tipo == _BotonCancel || it->tipo == _Boton || it->tipo == _BotonTecla;
}
// Both ends of the range count.
static BOOL en_rango(qitem it, int16_t desde, int16_t hasta) { return it->id >= desde && it->id <= hasta; }
static int16_t alto_fila(void)
{
    // Font height plus a gap that depends on the screen: a 16-pixel font on a screen 1080 high
    // gives 28.
    return static_cast<int16_t>(d_FONTY() + (plat_metrica_sistema(PLAT_SM_CYSCREEN) < 500 ? 9 : 12));
}

// The window follows the rectangle (a dialog built without windows has none).
static void mueve_ventana(qitem it)
{
    if (it->hWControl != NULL) dlg_MueveVentanaItem(it);
}

// Moves the rectangle by (dx, dy) and the window after it.
static void desplaza(qitem it, int32_t dx, int32_t dy)
{
    it->ritem.left = static_cast<int16_t>(it->ritem.left + dx);
    it->ritem.right = static_cast<int16_t>(it->ritem.right + dx);
    it->ritem.top = static_cast<int16_t>(it->ritem.top + dy);
    it->ritem.bottom = static_cast<int16_t>(it->ritem.bottom + dy);
    mueve_ventana(it);
}

/* ---------------------------------------------------------------- button rows */

void dlg_LimitesBotones(qdlog d, int16_t desde, int16_t hasta, int16_t *top, int16_t *left, int16_t *bottom,
                        int16_t *right)
{
    // Starting from the opposite extremes lets the first button replace all four, and a value
    // still at its extreme means that no button matched.
    int16_t t = SHRT_MAX, l = SHRT_MAX, b = SHRT_MIN, r = SHRT_MIN;
    for (qitem it = d->primerItem; it != NULL; it = it->siguiente) {
        if (!es_boton(it) || !en_rango(it, desde, hasta)) continue;
        if (it->ritem.top < t) t = it->ritem.top;
        if (it->ritem.left < l) l = it->ritem.left;
        if (it->ritem.bottom > b) b = it->ritem.bottom;
        if (it->ritem.right > r) r = it->ritem.right;
    }
    // Each output is optional. It is stored before its assertion, so with no matching button the
    // caller is left with the extreme value.
    if (top != NULL) { *top = t; ASERTO(*top != SHRT_MAX); }
    if (left != NULL) { *left = l; ASERTO(*left != SHRT_MAX); }
    if (bottom != NULL) { *bottom = b; ASERTO(*bottom != SHRT_MIN); }
    if (right != NULL) { *right = r; ASERTO(*right != SHRT_MIN); }
}

// The horizontal half of dlg_LimitesBotones; callers take minimo == SHRT_MAX as an empty range.
static void extremos_botones(qdlog d, int16_t desde, int16_t hasta, int16_t *minimo, int16_t *maximo)
{
    *minimo = SHRT_MAX;
    *maximo = SHRT_MIN;
    for (qitem it = d->primerItem; it != NULL; it = it->siguiente) {
        if (!es_boton(it) || !en_rango(it, desde, hasta)) continue;
        if (it->ritem.left < *minimo) *minimo = it->ritem.left;
        if (it->ritem.right > *maximo) *maximo = it->ritem.right;
    }
    ASERTO(*minimo != SHRT_MAX && *maximo != SHRT_MIN);
}

void dlg_IgualaAnchoBotones(qdlog d, int16_t desde, int16_t hasta)
{
    int16_t minimo, maximo;
    extremos_botones(d, desde, hasta, &minimo, &maximo);
    if (minimo == SHRT_MAX) return;
    for (qitem it = d->primerItem; it != NULL; it = it->siguiente) {
        if (!es_boton(it) || !en_rango(it, desde, hasta)) continue;
        // Each button takes the whole span, which suits buttons stacked in a column: 10 to 60 and
        // 20 to 90 both become 10 to 90. Buttons side by side would end up on top of each other.
        it->ritem.left = minimo;
        it->ritem.right = maximo;
        mueve_ventana(it);
    }
}

void dlg_ReparteBotones(qdlog d, int16_t desde, int16_t hasta)
{
    int16_t minimo, maximo;
    extremos_botones(d, desde, hasta, &minimo, &maximo);
    if (minimo == SHRT_MAX) return;
    // Widths here count both edge pixels, hence the + 1 in the span and in each button.
    int32_t espacio = maximo - minimo + 1, suma = 0, numBotones = 0;
    for (qitem it = d->primerItem; it != NULL; it = it->siguiente)
        if (es_boton(it) && en_rango(it, desde, hasta)) {
            numBotones++;
            suma += it->ritem.right - it->ritem.left + 1;
        }
    ASERTO(numBotones > 2);
    // With two buttons there is nothing between the ends to spread, and with one the division
    // below would be by zero.
    if (numBotones <= 2) return;
    BOOL caben = espacio > suma;
    // Three buttons 41 wide between 0 and 299 give espacio 300, suma 123 and a gap of 177 / 2 =
    // 88. When they do not fit, one character width is used instead.
    int32_t hueco = caben ? (espacio - suma) / (numBotones - 1) : d_FONTX();
    int32_t x = minimo;
    for (qitem it = d->primerItem; it != NULL; it = it->siguiente) {
        // The button with id hasta is left out here: it already marks the right end when the row
        // fits. The others are laid from left to right in list order, whatever their old
        // positions. In the example the second one starts at 40 + 88 = 128.
        if (!es_boton(it) || it->id < desde || it->id >= hasta) continue;
        int32_t w = it->ritem.right - it->ritem.left;
        it->ritem.left = static_cast<int16_t>(x);
        it->ritem.right = static_cast<int16_t>(x + w);
        mueve_ventana(it);
        x = it->ritem.right + hueco;
    }
    if (!caben) {
        qitem ult = dlg_GetItem(d, hasta);
        // When the row does not fit, the last button follows the others and the row grows to the
        // right.
        if (ult != NULL) desplaza(ult, x - ult->ritem.left, 0);
    }
}

/* ---------------------------------------------------------------- placement by cells */

void dlg_MueveItemACelda(qdlog d, qitem it, int16_t fila, int16_t columna)
{
    ASERTO_PUNTERO(it);
    if (it == NULL) return;
    dlg_SeleccionaFuente(d);
    int16_t f, c, alto, ancho;
    // Only the size is kept from this conversion; the row and column read are replaced by those
    // asked for.
    res_RectACelda(it, &f, &c, &alto, &ancho);
    // Two columns come off the measured width of check boxes and radio buttons; other types go
    // back with the width just read.
    if (it->tipo == _CajaChequeo || it->tipo == _RadioBoton) ancho = static_cast<int16_t>(ancho - 2);
    res_CeldaARect(&it->ritem, it->tipo, fila, columna, alto, ancho);
    mueve_ventana(it);
}

static void celda_de(qdlog d, qitem it, int16_t *f, int16_t *c, int16_t *alto, int16_t *ancho)
{
    dlg_SeleccionaFuente(d);
    res_RectACelda(it, f, c, alto, ancho);
}

void dlg_ColocaItemDebajo(qdlog d, qitem it, qitem base, int16_t separacion)
{
    int16_t bf, bc, ba, bw, f, c, a, w;
    celda_de(d, base, &bf, &bc, &ba, &bw);
    celda_de(d, it, &f, &c, &a, &w);
    // The item keeps its own column. A base at row 4 and 2 rows high with separacion 1 puts it at
    // row 7.
    dlg_MueveItemACelda(d, it, static_cast<int16_t>(bf + ba + separacion), c);
}
void dlg_ColocaItemDebajoDerecha(qdlog d, qitem it, qitem base, int16_t dFila, int16_t dColumna)
{
    int16_t bf, bc, ba, bw;
    celda_de(d, base, &bf, &bc, &ba, &bw);
    // The item's top-left cell is counted from the bottom-right corner of the base, so its own
    // size is not needed.
    dlg_MueveItemACelda(d, it, static_cast<int16_t>(bf + ba + dFila), static_cast<int16_t>(bc + bw + dColumna));
}
void dlg_ColocaItemEncima(qdlog d, qitem it, qitem base, int16_t dFila, int16_t dColumna)
{
    int16_t bf, bc, ba, bw, f, c, a, w;
    celda_de(d, base, &bf, &bc, &ba, &bw);
    celda_de(d, it, &f, &c, &a, &w);
    // The item's own height is taken off as well, so that its bottom clears the base: base row 10,
    // height 3 and dFila 1 give row 6.
    dlg_MueveItemACelda(d, it, static_cast<int16_t>(bf - a - dFila), static_cast<int16_t>(bc + dColumna));
}
void dlg_ColocaItemEncimaDerecha(qdlog d, qitem it, qitem base, int16_t dFila, int16_t dColumna)
{
    int16_t bf, bc, ba, bw, f, c, a, w;
    celda_de(d, base, &bf, &bc, &ba, &bw);
    celda_de(d, it, &f, &c, &a, &w);
    // Same row as in dlg_ColocaItemEncima, but the column is counted from the base's right end.
    dlg_MueveItemACelda(d, it, static_cast<int16_t>(bf - a - dFila), static_cast<int16_t>(bc + bw + dColumna));
}

/* ---------------------------------------------------------------- placement by pixels */

void dlg_ColocaItemIzquierda(qdlog d, qitem it, qitem base, int16_t separacion)
{
    dlg_SeleccionaFuente(d);
    // The extra pixel keeps the edges from touching: base left 200, separacion 2 and font width 8
    // put the item's right edge at 183. The tops are lined up too.
    int32_t der = base->ritem.left - separacion * d_FONTX() - 1;
    desplaza(it, der - it->ritem.right, base->ritem.top - it->ritem.top);
}
void dlg_ColocaItemDerecha(qdlog d, qitem it, qitem base, int16_t separacion)
{
    dlg_SeleccionaFuente(d);
    int32_t izq = base->ritem.right + separacion * d_FONTX() + 1;
    desplaza(it, izq - it->ritem.left, base->ritem.top - it->ritem.top);
}
void dlg_ColocaItemJunto(qdlog d, qitem it, qitem base, int16_t separacion, BOOL izquierda)
{
    dlg_SeleccionaFuente(d);
    // Unlike the two functions above, the item keeps its height on the dialog; only x changes.
    if (izquierda) desplaza(it, base->ritem.left - separacion * d_FONTX() - 1 - it->ritem.right, 0);
    else desplaza(it, base->ritem.right + separacion * d_FONTX() + 1 - it->ritem.left, 0);
}
void dlg_AlineaItem(qdlog d, qitem it, qitem base, int16_t desplazamiento, BOOL izquierda)
{
    dlg_SeleccionaFuente(d);
    int32_t dx = izquierda ? base->ritem.left - it->ritem.left : base->ritem.right - it->ritem.right;
    // The offset is in character widths and positive to the right, whichever edge is being lined
    // up.
    desplaza(it, dx + desplazamiento * d_FONTX(), 0);
}
void dlg_ColocaItemBajoBase(qdlog d, qitem it, qitem base, int16_t filas, int16_t columnas)
{
    dlg_SeleccionaFuente(d);
    desplaza(it, base->ritem.left + columnas * d_FONTX() - it->ritem.left,
             base->ritem.bottom + filas * d_FONTY() + 1 - it->ritem.top);
}
void dlg_CentraItemSobre(qdlog d, qitem it, qitem base)
{
    dlg_SeleccionaFuente(d);
    // Half the difference of the edge sums is the distance between centres: base 100 to 200 and
    // item 0 to 40 give 130, so the item lands at 130 to 170.
    desplaza(it, (base->ritem.left + base->ritem.right - it->ritem.left - it->ritem.right) / 2, 0);
}
void dlg_CentraItem(qdlog d, qitem it)
{
    ASERTO(d != NULL && it != NULL);
    if (d == NULL || it == NULL) return;
    int32_t w = it->ritem.right - it->ritem.left, W = d->rect.right - d->rect.left;
    int32_t ancho_item = w, ancho_dialogo = W;
    ASERTO(ancho_item < ancho_dialogo);
    // An item exactly as wide as the dialog is refused too.
    if (ancho_item >= ancho_dialogo) return;
    // Item coordinates start at the dialog's own left edge, so d->rect.left plays no part: W = 400
    // and w = 101 give 200 - 50 = 150.
    it->ritem.left = static_cast<int16_t>(W / 2 - w / 2);
    it->ritem.right = static_cast<int16_t>(it->ritem.left + w);
    mueve_ventana(it);
}
void dlg_DesplazaItemColumnas(qdlog, qitem it, int16_t columnas)
{
    ASERTO_PUNTERO(it);
    if (it == NULL) return;
    int16_t alto, ancho;
    // The width in pixels of that many columns depends on the item type; the height is not used.
    res_TamanyoCeldas(it->tipo, 0, columnas, &alto, &ancho);
    desplaza(it, ancho, 0);
}
void dlg_DesplazaMedioAlto(qitem it, BOOL abajo)
{
    // The sign is applied before halving, and division truncates towards zero, so a height of 21
    // gives 10 or -10.
    int32_t d = (it->ritem.bottom - it->ritem.top) * (abajo ? 1 : -1) / 2;
    it->ritem.top = static_cast<int16_t>(it->ritem.top + d);
    it->ritem.bottom = static_cast<int16_t>(it->ritem.bottom + d);
}
void dlg_AnchoItem(qdlog d, qitem it, uint16_t ancho)
{
    ASERTO_PUNTERO(it);
    ASERTO(ancho < 100);
    if (it == NULL || ancho >= 100) return;
    dlg_SeleccionaFuente(d);
    // The state is remembered so that an item hidden beforehand stays hidden after the resize.
    BOOL visible = !(it->flags & ITEM_OCULTO);
    if (visible) dlg_OcultaItem(d, it);
    it->ritem.right = static_cast<int16_t>(it->ritem.left + ancho * d_FONTX());
    mueve_ventana(it);
    if (visible) dlg_MuestraItem(d, it);
}

/* ---------------------------------------------------------------- groups */

void dlg_LimitesItems(qdlog d, int16_t desde, int16_t hasta, int16_t *top, int16_t *left, int16_t *bottom,
                      int16_t *right, int16_t *idTop, int16_t *idLeft, int16_t *idBottom, int16_t *idRight)
{
    int16_t t = SHRT_MAX, l = SHRT_MAX, b = SHRT_MIN, r = SHRT_MIN;
    // The ids of the items that set each limit. The strict comparisons below leave a tie to the
    // first item in the list.
    int16_t it_ = SHRT_MAX, il = SHRT_MAX, ib = SHRT_MIN, ir = SHRT_MIN;
    for (qitem it = d->primerItem; it != NULL; it = it->siguiente) {
        // Items of any type count here, not just buttons.
        if (!en_rango(it, desde, hasta)) continue;
        if (it->ritem.top < t) { t = it->ritem.top; it_ = it->id; }
        if (it->ritem.left < l) { l = it->ritem.left; il = it->id; }
        if (it->ritem.bottom > b) { b = it->ritem.bottom; ib = it->id; }
        if (it->ritem.right > r) { r = it->ritem.right; ir = it->id; }
    }
    ASERTO(t != SHRT_MAX);
    ASERTO(l != SHRT_MAX);
    ASERTO(b != SHRT_MIN);
    ASERTO(r != SHRT_MIN);
    if (top != NULL) *top = t;
    if (left != NULL) *left = l;
    if (bottom != NULL) *bottom = b;
    if (right != NULL) *right = r;
    if (idTop != NULL) *idTop = it_;
    if (idLeft != NULL) *idLeft = il;
    if (idBottom != NULL) *idBottom = ib;
    if (idRight != NULL) *idRight = ir;
}

// The id of u has to lie outside desde..hasta: inside it, its old rectangle would be measured with
// the group and the frame would grow on each call.
void dlg_EnmarcaItems(qdlog d, qitem u, int16_t desde, int16_t hasta)
{
    ASERTO(u->tipo == _UserItem);
    int16_t arriba, izquierda, abajo, derecha;
    dlg_LimitesItems(d, desde, hasta, &arriba, &izquierda, &abajo, &derecha, NULL, NULL, NULL, NULL);
    // An empty range leaves u where it was.
    if (arriba == SHRT_MAX || izquierda == SHRT_MAX) return;
    int16_t h = alto_fila();
    u->ritem = {static_cast<int16_t>(izquierda - d_FONTX()), static_cast<int16_t>(arriba - h),
                static_cast<int16_t>(derecha + d_FONTX()), static_cast<int16_t>(abajo + h)};
    mueve_ventana(u);
}

static int16_t mayor_derecha(qdlog d, const int16_t lista[], int16_t n)
{
    int16_t x = SHRT_MIN;
    for (int16_t k = 0; k < n; k++) {
        // A negative id marks a row with no item in this column; the lists stay parallel without
        // it.
        if (lista[k] < 0) continue;
        qitem it = dlg_GetItem(d, lista[k]);
        if (it != NULL && it->ritem.right > x) x = it->ritem.right;
    }
    return x;
}

static void alinea_tras(qdlog d, const int16_t lista[], int16_t n, int32_t izq)
{
    for (int16_t k = 0; k < n; k++) {
        if (lista[k] < 0) continue;
        qitem it = dlg_GetItem(d, lista[k]);
        // Left edges meet at izq while each item keeps its row and width.
        if (it != NULL) desplaza(it, izq - it->ritem.left, 0);
    }
}

void dlg_AlineaColumnas(qdlog d, const int16_t l1[], const int16_t l2[], const int16_t l3[], int16_t n, int16_t separacion)
{
    ASERTO_TEXTO(l1 != NULL, "(lista_static_1_columna) != NULL");
    ASERTO_TEXTO(l2 != NULL, "(lista_edit_2_columna) != NULL");
    if (l1 == NULL || l2 == NULL) return;
    int32_t x1 = mayor_derecha(d, l1, n);
    // The widest item of the first column decides: right edge 150, separacion 2 and font width 8
    // start the second column at 167.
    alinea_tras(d, l2, n, x1 + separacion * d_FONTX() + 1);
    if (l3 == NULL) return;
    // Measured only now, because the second column has just moved and the third hangs from its new
    // right edge.
    int32_t x2 = mayor_derecha(d, l2, n);
    alinea_tras(d, l3, n, x2 + separacion * d_FONTX() + 1);
}

/* ---------------------------------------------------------------- braces */

static void segmento(plat_dc_t *dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    plat_dc_mueve_a(dc, x1, y1, NULL);
    plat_dc_linea_a(dc, x2, y2);
}

static void dibuja_llave(plat_dc_t *dc, int32_t left, int32_t top, int32_t right, int32_t bottom, BOOL izquierda)
{
    int32_t ancho = right - left, alto = bottom - top;
    ASERTO(ancho > 0 && alto > 0);
    if (ancho <= 0 || alto <= 0) return;
    // The end is rebuilt from two equal halves so that the brace is symmetric: top 10 and bottom
    // 61 give ym 35 and ye 60, dropping the odd pixel.
    int32_t ym = top + alto / 2, ye = top + 2 * (alto / 2);
    // A left brace starts at the right edge and points left; a right one mirrors it.
    int32_t x0 = izquierda ? right : left, s = izquierda ? -1 : 1;
    // Seven points from one end to the other. The arm stands 3 pixels out and the tip 6, fixed
    // sizes that do not grow with the rectangle's width.
    plat_punto_t p[7] = {{x0, top}, {x0 + 3 * s, top + 3}, {x0 + 3 * s, ym - 3}, {x0 + 6 * s, ym},
                         {x0 + 3 * s, ym + 3}, {x0 + 3 * s, ye - 3}, {x0, ye}};
    for (int k = 0; k < 6; k++) segmento(dc, p[k].x, p[k].y, p[k + 1].x, p[k + 1].y);
}

static void llave_3d(qitem it, BOOL izquierda)
{
    plat_dc_t *dc = bucle_GetHDC();
    if (dc == NULL || it == NULL) return;
    const rect16_t &r = it->ritem;
    int16_t s = izquierda ? -1 : 1;
    // Three passes give the relief: the first two are shifted 2 and 1 pixels towards the tip, and
    // the last, unshifted, is drawn over them.
    const int16_t colores[3] = {8, 7, 15}, corrimiento[3] = {2, 1, 0};
    plat_pluma_t antes = plat_dc_pluma(dc);
    for (int k = 0; k < 3; k++) {
        plat_dc_pon_pluma(dc, pal_Pluma(dc, 0, colores[k]));
        int32_t dx = s * corrimiento[k];
        dibuja_llave(dc, r.left + dx, r.top, r.right + dx, r.bottom, izquierda);
    }
    // The previous pen goes back, or later drawing on this context would use the last colour.
    plat_dc_pon_pluma(dc, &antes);
}

void dlg_LlaveIzquierda(qdlog, qitem it) { llave_3d(it, CIERTO); }
void dlg_LlaveDerecha(qdlog, qitem it) { llave_3d(it, FALSO); }
