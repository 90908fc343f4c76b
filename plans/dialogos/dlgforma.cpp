// dlgforma.cpp - the sheet formats dialog (see dlgforma.h).
#define MODULO_FUENTE "dlgforma (ENTORNO)"
#include "dlgforma.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "atrib.h"
#include "bucledlg.h"
#include "dlginfo.h"
#include "herram.h"
#include "herram2.h"
#include "herrplan.h"
#include "listaitm.h"
#include "primitiv.h"
#include "recurgen.h"
#include "sonido.h"
#include "veassert.h"
#include "velkperi.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

// The state of one run of the dialog, from the new in dlgforma_dialogo to its delete. The item
// callbacks change lista, a deep copy, and leave the caller's formats alone; perif is the caller's
// own device list, so the renumbering in borra_formato reaches it directly. sel indexes
// lista.formato and is -1 with nothing selected.
struct estado_t {
    qdlog dlg = nullptr;
    lista_formatos_t lista = {};
    int32_t sel = -1;
    lista_perifericos_t *perif = nullptr;
    BOOL aceptable = CIERTO;   // cleared by the dialog's own error boxes
    // dato returns pointers to texto and valor, so a later call may overwrite the answer of the
    // one before.
    char texto[64] = {};
    int16_t valor = 0;
};

// Null while no dialog runs; a value here also keeps dlgforma_dialogo from being entered a second
// time.
estado_t *s = nullptr;

qitem item(int16_t id) { return dlg_GetItem(s->dlg, id); }

// The pointer goes into lista.formato, so it may be stale once a format is added or deleted: ask
// again after either.
formato_t *actual() { return s->sel >= 0 && s->sel < s->lista.numFormatos ? &s->lista.formato[s->sel] : nullptr; }

void copia_formato(const formato_t &o, formato_t *d)
{
    *d = o;
    // The struct copy left both formats on one dimPlano. It is cleared so that a format without
    // sizes ends with null and the two never free the same array.
    d->dimPlano = nullptr;
    if (o.numPlanos > 0 && o.dimPlano != nullptr) {
        d->dimPlano = static_cast<dim_plano_t *>(mem_calloc((size_t)o.numPlanos, sizeof(dim_plano_t)));
        memcpy(d->dimPlano, o.dimPlano, (size_t)o.numPlanos * sizeof(dim_plano_t));
    }
}

// A deep copy into *d, whose old contents are overwritten and not freed: dlgforma_dialogo releases
// them first with perif_libera_formatos. An empty list gives a null formato.
void copia_lista(const lista_formatos_t &o, lista_formatos_t *d)
{
    d->numFormatos = o.numFormatos;
    d->formato = o.numFormatos > 0 ? static_cast<formato_t *>(mem_calloc((size_t)o.numFormatos, sizeof(formato_t))) : nullptr;
    for (int32_t i = 0; i < o.numFormatos; i++) copia_formato(o.formato[i], &d->formato[i]);
}

// Cell source of both lists. The type behind the pointer follows the column, text for a name and
// int16_t for a width or height, also when the row is out of range.
void *dato(int16_t id, int16_t lin, int16_t col)
{
    s->texto[0] = '\0';
    if (id == DLGFORMA_FORMATOS) {
        if (lin >= 0 && lin < s->lista.numFormatos) snprintf(s->texto, sizeof s->texto, "%s", s->lista.formato[lin].nombre);
        return s->texto;
    }
    const formato_t *f = actual();
    if (f == nullptr || lin < 0 || lin >= f->numPlanos) return col == 0 ? (void *)s->texto : (void *)&s->valor;
    const dim_plano_t &d = f->dimPlano[lin];
    if (col == 0) {
        snprintf(s->texto, sizeof s->texto, "%s", d.nombre);
        return s->texto;
    }
    s->valor = col == 1 ? d.dimx : d.dimy;
    return &s->valor;
}

// Edit sink of both lists. Widths and heights arrive as int16_t and are turned into text, so that
// they pass the same check in dlgforma_cambia_celda as the cells the tests send.
void cambio(int16_t id, int16_t lin, int16_t col, void *d)
{
    if (id == DLGFORMA_FORMATOS) dlgforma_cambia_celda(id, lin, col, static_cast<const char *>(d));
    else if (col == 0) dlgforma_cambia_celda(id, lin, col, static_cast<const char *>(d));
    else {
        char t[16];
        snprintf(t, sizeof t, "%d", *static_cast<int16_t *>(d));
        dlgforma_cambia_celda(id, lin, col, t);
    }
}

void redibuja_vista()
{
    // muestra_formato runs before the dialog is executed, so there may be no hdlg to draw in yet.
    if (s->dlg->hdlg != nullptr) dlg_RedibujaItem(s->dlg, item(DLGFORMA_VISTA));
}

void define_hojas(int16_t actualLin)
{
    const formato_t *f = actual();
    qitem l = item(DLGFORMA_HOJAS);
    li_DefineLineas(l, f != nullptr ? f->numPlanos : 0, dato, cambio);
    // borra_hoja passes -1 once the last size is gone, and the test then leaves the current cell
    // unset.
    if (f != nullptr && actualLin >= 0 && actualLin < f->numPlanos) li_SetCeldaActual(l, actualLin, 0);
    li_RedibujaCeldas(l, 0, 0, 0, 0);
}

void muestra_formato()
{
    // Without a selected format the margins and the size items are hidden, while the list of
    // formats and its buttons stay, so that a first format can still be added.
    const formato_t *f = actual();
    const int16_t ids[4] = {DLGFORMA_SUP, DLGFORMA_INF, DLGFORMA_IZQ, DLGFORMA_DER};
    for (int k = 0; k < 4; k++) {
        qitem it = item(ids[k]);
        if (f == nullptr) {
            dlg_OcultaItem(s->dlg, it);
            continue;
        }
        const int v = k == 0 ? f->margenSup : k == 1 ? f->margenInf : k == 2 ? f->margenIzq : f->margenDer;
        h_SetValorItem(s->dlg, it, v, 0);
        dlg_MuestraItem(s->dlg, it);
    }
    for (int16_t id : {DLGFORMA_HOJAS, DLGFORMA_MAS_HOJA, DLGFORMA_MENOS_HOJA, DLGFORMA_COPIA_HOJA}) {
        if (f != nullptr) dlg_MuestraItem(s->dlg, item(id));
        else dlg_OcultaItem(s->dlg, item(id));
    }
    qitem lf = item(DLGFORMA_FORMATOS);
    // The list item counts rows in int16_t and numFormatos is an int32_t, so the count is capped
    // instead of wrapping to a negative one.
    li_DefineLineas(lf, (int16_t)std::min<int32_t>(s->lista.numFormatos, SHRT_MAX), dato, cambio);
    if (f != nullptr) li_SetCeldaActual(lf, (int16_t)s->sel, 0);
    li_RedibujaCeldas(lf, 0, 0, 0, 0);
    define_hojas(0);
    redibuja_vista();
}

void selecciona(int32_t i)
{
    // An index out of range becomes -1, the same state as an empty list.
    s->sel = i >= 0 && i < s->lista.numFormatos ? i : -1;
    muestra_formato();
}

// True when a device refers to format number f. Without a device list nothing is in use.
bool en_uso(int32_t f)
{
    for (uint16_t i = 0; s->perif != nullptr && i < s->perif->numero; i++)
        if ((int32_t)s->perif->lista[i].formato == f) return true;
    return false;
}

void anyade_formato(BOOL copia)
{
    formato_t nuevo = {};
    // The copy is made before the array grows, because growing it may move the format that
    // actual() points to.
    if (copia && actual() != nullptr) {
        copia_formato(*actual(), &nuevo);
        nuevo.nombre[PERIF_TAM_NOMBRE_FORMATO - 1] = '\0';
    } else {
        snprintf(nuevo.nombre, sizeof nuevo.nombre, "%s", "XXXXXXXXXX");
        // -1 stands for no default while there are no sizes; anyade_hoja makes it 0 with the first
        // one.
        nuevo.numDefecto = -1;
    }
    h2_AnyadeElemento((void **)&s->lista.formato, s->lista.numFormatos, sizeof(formato_t));
    // The size array of nuevo passes to the list with this assignment, so nuevo must not be freed.
    s->lista.formato[s->lista.numFormatos++] = nuevo;
    selecciona(s->lista.numFormatos - 1);
}

void borra_formato()
{
    if (actual() == nullptr) return;
    // Refusing here is what lets the loop below skip the case of a device on the deleted format
    // itself.
    if (en_uso(s->sel)) {
        sonido_pitido(0);
        return;
    }
    // Devices hold format numbers, so those above the deleted one move down with the array.
    // Deleting format 1 with devices on 0, 2 and 3 leaves them on 0, 1 and 2.
    for (uint16_t i = 0; s->perif != nullptr && i < s->perif->numero; i++)
        if ((int32_t)s->perif->lista[i].formato > s->sel && s->perif->lista[i].formato > 0) s->perif->lista[i].formato--;
    // The size array belongs to the element: it goes first, while its pointer can still be
    // reached.
    if (s->lista.formato[s->sel].dimPlano != nullptr) mem_free(s->lista.formato[s->sel].dimPlano);
    h2_BorraElemento((void **)&s->lista.formato, s->lista.numFormatos, s->sel, sizeof(formato_t));
    s->lista.numFormatos--;
    // An empty list is kept as a null formato with count 0, the form copia_lista also gives.
    if (s->lista.numFormatos == 0 && s->lista.formato != nullptr) {
        mem_free(s->lista.formato);
        s->lista.formato = nullptr;
    }
    selecciona(s->lista.numFormatos > 0 ? 0 : -1);
}

void anyade_hoja(BOOL copia)
{
    formato_t *f = actual();
    if (f == nullptr || f->numPlanos >= PERIF_MAX_PLANOS) return;
    const int16_t lin = h_LineaEdListaItem(item(DLGFORMA_HOJAS));
    dim_plano_t nueva = {};
    // Taken by value before the array grows under f->dimPlano. A copy without a valid row falls
    // back to the blank size, which is 0 by 0 and has to be given real measures before fin lets
    // the dialog close.
    if (copia && lin >= 0 && lin < f->numPlanos) nueva = f->dimPlano[lin];
    else snprintf(nueva.nombre, sizeof nueva.nombre, "%s", "XXX");
    h2_AnyadeElemento((void **)&f->dimPlano, f->numPlanos, sizeof(dim_plano_t));
    f->dimPlano[f->numPlanos++] = nueva;
    if (f->numPlanos == 1) f->numDefecto = 0;
    define_hojas((int16_t)(f->numPlanos - 1));
    redibuja_vista();
}

void borra_hoja()
{
    formato_t *f = actual();
    if (f == nullptr || f->numPlanos == 0) return;
    const int16_t lin = h_LineaEdListaItem(item(DLGFORMA_HOJAS));
    if (lin < 0 || lin >= f->numPlanos) return;
    h2_BorraElemento((void **)&f->dimPlano, f->numPlanos, lin, sizeof(dim_plano_t));
    f->numPlanos--;
    // The default follows the size it names. With default 2, deleting row 0 makes it 1, deleting
    // row 2 itself makes it 0, and deleting row 3 leaves it; with no sizes left it is -1 again.
    if (f->numPlanos == 0) {
        if (f->dimPlano != nullptr) mem_free(f->dimPlano);
        f->dimPlano = nullptr;
        f->numDefecto = -1;
    } else if (f->numDefecto == lin) {
        f->numDefecto = 0;
    } else if (f->numDefecto > lin) {
        f->numDefecto--;
    }
    define_hojas(std::min<int16_t>(lin, (int16_t)(f->numPlanos - 1)));
    redibuja_vista();
}

void error_dialogo(const char *t, const char *a = nullptr, const char *b = nullptr)
{
    // The cleared flag makes fin refuse the next accept, so that the dialog does not close right
    // after the user is told of a wrong value. The errors fin finds itself skip this, as it
    // returns 0 for them.
    s->aceptable = FALSO;
    di_DlogErrorEntorno(t, 0, a, b);
}

// A margin typed: a whole number in the item's range that leaves room in
// every size of the format.
void margen(qitem it)
{
    formato_t *f = actual();
    if (f == nullptr) return;
    const int16_t id = it->id;
    int8_t *m = id == DLGFORMA_SUP ? &f->margenSup : id == DLGFORMA_INF ? &f->margenInf : id == DLGFORMA_IZQ ? &f->margenIzq : &f->margenDer;
    const double max = id == DLGFORMA_IZQ ? 80 : 30;
    double v = 0;
    const char *t = dlg_GetTextoItem(it);
    char *fin = nullptr;
    const long n = t != nullptr ? strtol(t, &fin, 10) : 0;
    const bool entero = t != nullptr && fin != t && *fin == '\0';
    // strtol must use up the whole text and agree with the value read, so "12.5" and "12x" are
    // refused. A value equal to the stored margin needs no check.
    if (entero && h_LeeValorItem(it, 1, max, &v) && v == (double)n && (int)v != *m) {
        const bool vertical = id == DLGFORMA_SUP || id == DLGFORMA_INF;
        const int otro = id == DLGFORMA_SUP ? f->margenInf : id == DLGFORMA_INF ? f->margenSup : id == DLGFORMA_IZQ ? f->margenDer : f->margenIzq;
        bool cabe = true;
        // The two opposite margins together must stay below the measure in each size, not just the
        // default: with 20 above and 10 below, a height of 30 is refused and 31 passes.
        for (int16_t i = 0; i < f->numPlanos; i++)
            if ((int)v + otro >= (vertical ? f->dimPlano[i].dimy : f->dimPlano[i].dimx)) cabe = false;
        if (cabe) {
            *m = (int8_t)v;
            redibuja_vista();
        } else {
            error_dialogo("#45#");
        }
    }
    // Runs after success and refusal alike, so a rejected text is replaced by the margin still
    // stored.
    h_SetValorItem(s->dlg, it, *m, 0);
}

bool medida_valida(int v) { return v >= 150 && v <= 2000; }

// The close check. A result other than 1 closes without checks; 0 keeps the dialog open.
int16_t fin(qdlog, int16_t r)
{
    if (r != 1) return 1;
    // An error box was shown since the last event, so this accept is used up and the flag reset:
    // the next one goes on to the checks.
    if (!s->aceptable) {
        s->aceptable = CIERTO;
        return 0;
    }
    const int32_t antes = s->sel;
    for (int32_t i = 0; i < s->lista.numFormatos; i++) {
        const formato_t &f = s->lista.formato[i];
        const std::string nf = di_ExpandeTexto(f.nombre, CIERTO);
        if (f.numPlanos == 0) {
            // The offending format is selected before the box, so that the user sees what the
            // message is about.
            selecciona(i);
            di_DlogErrorEntorno("#46#", 0);
            return 0;
        }
        for (int16_t k = 0; k < f.numPlanos; k++) {
            const dim_plano_t &d = f.dimPlano[k];
            // Checked again over the whole list, since formats read from the caller and sizes just
            // added never went through margen.
            if (f.margenSup + f.margenInf >= d.dimy || f.margenIzq + f.margenDer >= d.dimx) {
                selecciona(i);
                di_DlogErrorEntorno("#45#", 0);
                return 0;
            }
            if (!medida_valida(d.dimx) || !medida_valida(d.dimy)) {
                selecciona(i);
                di_DlogErrorEntorno("#2282#", 0, nf.c_str(), d.nombre);
                return 0;
            }
        }
    }
    s->sel = antes;
    return 1;
}

int16_t evento(qdlog, qevt)
{
    // A new event ends the effect of an earlier error box, which would otherwise block an
    // unrelated accept.
    if (s != nullptr) s->aceptable = CIERTO;
    return 1;
}

void dibujo_dialogo(qdlog) { dlgforma_dibuja_formatos(); }
void dibujo_vista(qdlog, qitem) { dlgforma_dibuja_formatos(); }

}   // namespace

void dlgforma_ordena_planos(lista_formatos_t *lista)
{
    for (int32_t i = 0; lista != nullptr && i < lista->numFormatos; i++) {
        formato_t &f = lista->formato[i];
        if (f.numPlanos <= 0 || f.dimPlano == nullptr) continue;
        // A copy, because the sort moves the sizes and the old index would then name another one.
        // An index out of range falls back to the first size.
        const dim_plano_t defecto = f.numDefecto >= 0 && f.numDefecto < f.numPlanos ? f.dimPlano[f.numDefecto] : f.dimPlano[0];
        // The product is taken in 32 bits: 1189 by 841 is 999949, far beyond int16_t. The stable
        // sort keeps the typed order of equal areas, such as 400 by 300 and 300 by 400.
        std::stable_sort(f.dimPlano, f.dimPlano + f.numPlanos, [](const dim_plano_t &a, const dim_plano_t &b) {
            return (int32_t)a.dimx * a.dimy > (int32_t)b.dimx * b.dimy;
        });
        int16_t j = 0;
        // The default is found again by name and both measures. Twins equal in all three give the
        // first of them, which is the same size to the user.
        while (j < f.numPlanos && !(strcmp(f.dimPlano[j].nombre, defecto.nombre) == 0 && f.dimPlano[j].dimx == defecto.dimx &&
                                    f.dimPlano[j].dimy == defecto.dimy))
            j++;
        ASERTO_TEXTO(j < f.numPlanos, "j < pformat->formato[i].numPlanos");
        f.numDefecto = j < f.numPlanos ? j : 0;
    }
}

void dlgforma_cambia_celda(int16_t idItem, int16_t lin, int16_t col, const char *texto)
{
    if (s == nullptr || texto == nullptr) return;
    if (idItem == DLGFORMA_FORMATOS) {
        if (lin < 0 || lin >= s->lista.numFormatos) return;
        // Names are cut to 19 characters, and an empty one is accepted.
        snprintf(s->lista.formato[lin].nombre, PERIF_TAM_NOMBRE_FORMATO, "%.19s", texto);
        return;
    }
    formato_t *f = actual();
    if (f == nullptr || lin < 0 || lin >= f->numPlanos) return;
    dim_plano_t &d = f->dimPlano[lin];
    if (col == 0) {
        if (strcmp(d.nombre, texto) != 0) snprintf(d.nombre, sizeof d.nombre, "%.9s", texto);
        return;
    }
    char *e = nullptr;
    const long v = strtol(texto, &e, 10);
    const std::string nf = di_ExpandeTexto(f->nombre, CIERTO);
    // strtol must take at least one digit and stop at the end of the text, so "", "abc" and
    // "297mm" are refused and the stored measure stays.
    if (e == texto || *e != '\0' || v < 150 || v >= 2000) {
        error_dialogo("#2282#", nf.c_str(), d.nombre);
        return;
    }
    int16_t &campo = col == 1 ? d.dimx : d.dimy;
    if (v == campo) return;
    const int margenes = col == 1 ? f->margenIzq + f->margenDer : f->margenSup + f->margenInf;
    // Strictly greater, as in fin: a measure equal to its two margins would leave no room inside
    // the frame.
    if (v > margenes) {
        campo = (int16_t)v;
        redibuja_vista();
    } else {
        error_dialogo("#45#");
    }
}

void dlgforma_doble_clic_hoja(int16_t lin)
{
    formato_t *f = actual();
    if (s == nullptr || f == nullptr || lin < 0 || lin >= f->numPlanos || lin == f->numDefecto) return;
    if (f->dimPlano[lin].dimx == 0 || f->dimPlano[lin].dimy == 0) return;
    f->numDefecto = lin;
    li_RedibujaCeldas(item(DLGFORMA_HOJAS), 0, 0, 0, 0);
    redibuja_vista();
}

static void doble_clic(qdlog, qitem, int16_t lin, int16_t) { dlgforma_doble_clic_hoja(lin); }

const lista_formatos_t *dlgforma_lista_trabajo(void) { return s != nullptr ? &s->lista : nullptr; }
int32_t dlgforma_formato_seleccionado(void) { return s != nullptr ? s->sel : -1; }

int16_t dlgforma_func_item(qdlog, qitem it, qevt)
{
    if (s == nullptr || it == nullptr) return 1;
    s->aceptable = CIERTO;
    switch (it->id) {
    case DLGFORMA_FORMATOS: {
        const int16_t lin = h_LineaEdListaItem(it);
        // Selecting again would redefine both lists and move the size list back to its first row,
        // so only a change of row counts.
        if (lin >= 0 && lin < s->lista.numFormatos && lin != s->sel) selecciona(lin);
        return 1;
    }
    case DLGFORMA_MAS_FORMATO: anyade_formato(FALSO); return 0;
    case DLGFORMA_COPIA_FORMATO: anyade_formato(CIERTO); return 0;
    case DLGFORMA_MENOS_FORMATO: borra_formato(); return 0;
    case DLGFORMA_MAS_HOJA: anyade_hoja(FALSO); return 0;
    case DLGFORMA_COPIA_HOJA: anyade_hoja(CIERTO); return 0;
    case DLGFORMA_MENOS_HOJA: borra_hoja(); return 0;
    case DLGFORMA_SUP:
    case DLGFORMA_INF:
    case DLGFORMA_IZQ:
    case DLGFORMA_DER: margen(it); return 0;
    default: return 1;
    }
}

void dlgforma_dibuja_formatos(void)
{
    if (s == nullptr || s->dlg == nullptr || s->dlg->hdlg == nullptr) return;
    qitem it = item(DLGFORMA_VISTA);
    if (it == nullptr) return;
    const rect16_t r = it->ritem;
    // The colour is shared with the rest of the drawing code, so each way out below puts it back.
    const int16_t antes = gcolor_actual();
    d_RellenaRectangulo(0, r.left, r.top, (int16_t)(r.right - r.left), (int16_t)(r.bottom - r.top));
    const formato_t *f = actual();
    if (f == nullptr || !dlg_ItemVisible(it) || f->numPlanos == 0) {
        gcolor(antes);
        return;
    }
    // The gap between stacked sizes is 5 % of the first one's width; n sizes have n - 1 gaps.
    const double g = 0.05 * f->dimPlano[0].dimx;
    double ancho = 0, alto = 0;
    for (int16_t k = 0; k < f->numPlanos; k++) {
        ancho = std::max<double>(ancho, f->dimPlano[k].dimx);
        alto += f->dimPlano[k].dimy;
    }
    alto += (f->numPlanos - 1) * g;
    if (ancho <= 0 || alto <= 0) {
        gcolor(antes);
        return;
    }
    // world window with a 10 % margin, the same scale on both axes
    const double x0 = -0.1 * ancho, y0 = -0.1 * alto, w = 1.2 * ancho, h = 1.2 * alto;
    // The smaller scale fits both axes and the spare pixels are split evenly. One size of 1000 by
    // 500 in an item of 240 by 240 gives w 1200 and h 600, so esc is min(0.2, 0.4) = 0.2, with 60
    // spare pixels above and below.
    const double pw = r.right - r.left, ph = r.bottom - r.top;
    const double esc = std::min(pw / w, ph / h);
    const double ox = r.left + (pw - w * esc) / 2, oy = r.bottom - (ph - h * esc) / 2;
    auto px = [&](double x) { return (int16_t)std::lround(ox + (x - x0) * esc); };
    // Pixel rows grow downwards and y grows upwards, hence the subtraction.
    auto py = [&](double y) { return (int16_t)std::lround(oy - (y - y0) * esc); };
    for (int16_t k = f->numPlanos; k-- > 0;) {
        const dim_plano_t &d = f->dimPlano[k];
        if (d.dimx == 0 || d.dimy == 0) continue;
        // The bottom of size k lies above all later sizes and their gaps, so row 0 is drawn at the
        // top, in the order of the list. With three sizes, k = 2 starts at 0 and k = 0 at two gaps
        // plus the heights of sizes 1 and 2.
        double y = (f->numPlanos - 1 - k) * g;
        for (int16_t j = (int16_t)(k + 1); j < f->numPlanos; j++) y += f->dimPlano[j].dimy;
        gcolor(k == f->numDefecto ? 4 : 7);
        d_Rectangulo(px(0), py(y + d.dimy), px(d.dimx), py(y));
        d_Rectangulo(px(f->margenIzq), py(y + d.dimy - f->margenSup), px(d.dimx - f->margenDer), py(y + f->margenInf));
    }
    gcolor(antes);
}

int16_t dlgforma_dialogo(lista_formatos_t *lista, lista_perifericos_t *perif)
{
    ASERTO_PUNTERO(lista);
    if (lista == nullptr || s != nullptr) return 0;
    s = new estado_t;
    s->perif = perif;
    s->dlg = res_LeeDialogo(ENTORNO_RECURSOS, DLGFORMA_DIALOGO, -2);
    ASERTO_TEXTO(s->dlg != nullptr, "dialogo != NULL");
    int16_t r = 0;
    if (s->dlg != nullptr) {
        for (qitem it = s->dlg->primerItem; it != nullptr; it = it->siguiente) dlg_SetFuncItem(it, dlgforma_func_item);
        dlg_SetFuncDlog(s->dlg, evento);
        dlg_SetFuncDib(s->dlg, dibujo_dialogo);
        dlg_SetDibujoUserItem(item(DLGFORMA_VISTA), dibujo_vista, FALSO);
        dlg_OcultaItem(s->dlg, item(DLGFORMA_IMAGEN));
        li_SetFuncDobleClic(item(DLGFORMA_HOJAS), doble_clic);
        // The working copy must be in place before muestra_formato, which reads it for each item.
        copia_lista(*lista, &s->lista);
        s->sel = s->lista.numFormatos > 0 ? 0 : -1;
        muestra_formato();
        s->aceptable = CIERTO;
        r = dlg_EjecutaDlogFunc(s->dlg, fin) == 1 ? 1 : 0;
        if (r == 1) {
            // The old formats are freed before copia_lista overwrites the pointer to them. The
            // caller gets a copy of its own, as the working one is freed below.
            perif_libera_formatos(lista);
            copia_lista(s->lista, lista);
            dlgforma_ordena_planos(lista);
        }
        dlg_LiberaDlog(s->dlg);
    }
    // Reached also when the resource could not be read; the list is then still empty.
    perif_libera_formatos(&s->lista);
    delete s;
    s = nullptr;
    return r;
}
