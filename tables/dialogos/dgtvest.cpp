// dgtvest.cpp - the stirrup table editor of a beam series (dgtvest.h).
#define MODULO_FUENTE "dgtvest (TABLAARM)"

#include "dgtvest.h"
#include "dgtceldas.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "atrib.h"
#include "bucledlg.h"
#include "datmater.h"
#include "dgdiaut.h"
#include "dgt.h"
#include "dlginfo.h"
#include "dlgrect.h"
#include "herram.h"
#include "herram2.h"
#include "listaitm.h"
#include "popupitm.h"
#include "recurgen.h"
#include "tablosas.h"
#include "tabgen.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkdir.h"
#include "velkstr.h"
#include "zonas.h"

// Edits the stirrup table of one beam series directly in the job's results, and puts back a copy
// taken at the start unless the dialog ends with OK. dgtvest_edita sets the module state, fills
// the dialog and runs it; dgtvest_item then receives the item events, while the list reads and
// writes cells through callbacks. Loading another table replaces the job's table, so functions
// fetch it anew through tabla(). On OK, cierre checks the table and valida_y_guarda sorts and
// stores it. Lengths are kept in metres and shown in centimetres.
enum {
    ID_EXISTENTE = 2, ID_NUEVA, ID_TABLAS, ID_TITULO, ID_GUARDAR, ID_LISTA, ID_MAS, ID_MENOS, ID_COPIA,
    ID_DIAMETROS, ID_POPUP, ID_IMAGEN, ID_FILTRO, ID_ANCHO = 17, ID_CANTO = 18
};
// Positions in s_textos, which must keep this order: T_IGUALES is 3 and gives text 825.
enum { T_CABECERA, T_SIN_ENTRADAS, T_GUARDAR, T_IGUALES, T_SIN_ESTRIBOS, T_SIN_SEPARACION };
static const uint16_t s_textos[] = {371, 370, 369, 825, 824, 826};
#define TXT(i) msg_texto_grupo((i), MODULO_FUENTE, __LINE__)
// Stands for "no maximum" in width and depth. A typed 999 cm is stored as 9.99, the same value,
// and therefore also reads as no maximum.
#define SIN_MAXIMO 9.99

static datosRes_t *m_datosRes = NULL;
static int32_t m_norma = 0;
static int16_t m_tipo = 0;
static uint16_t m_indSerieViga = USHRT_MAX;
static BOOL m_modificada = FALSO;
static uint16_t *m_indTablas = NULL;
// Length of m_indTablas, which turns a position in the tables pop-up into a table number.
static uint16_t m_numTablas = 0;
// The line last touched by an edit, waiting to be redrawn by dgtvest_item; -1 when there is none.
static int16_t m_lineaMarcada = -1;
static BOOL m_filtro = FALSO;
// Width and depth to look for, in metres; 0 means not yet given.
static double m_anchoFiltro = 0, m_cantoFiltro = 0;
static qdlog m_dlg = NULL;

BOOL dgtvest_modificada(void) { return m_modificada; }

// Gives the address of the job's own table pointer, not just the table, because carga must be able
// to replace it.
static tabla_armado_t **hueco(void) { return dgtcomun_tabla_tipo(m_datosRes, m_tipo, m_indSerieViga); }
// Looks the table up on each call. A pointer kept across carga would refer to a table already
// freed.
static tabla_armado_t *tabla(void)
{
    tabla_armado_t **h = hueco();
    return h != NULL ? *h : NULL;
}
static const serie_diametros_t *serie(void) { return dgtcomun_diametros_tabla(m_datosRes, m_tipo, m_indSerieViga); }
static BOOL cimentacion(void) { return m_tipo == TABLA_ESTR_VIGAS_CIMENTACION; }
static qitem item(int16_t id) { return m_dlg != NULL ? dlg_GetItem(m_dlg, id) : NULL; }
// The dialog can be loaded while its window does not exist yet. Calls that move the cursor or
// paint must wait for the window.
static BOOL corriendo(void) { return m_dlg != NULL && m_dlg->hdlg != NULL; }
static void muestra(int16_t id, BOOL si)
{
    qitem it = item(id);
    if (it == NULL) return;
    if (si) dlg_MuestraItem(m_dlg, it);
    else dlg_OcultaItem(m_dlg, it);
}

// ---------------------------------------------------------------- cells

static char s_celda[LI_MAX_TEXTO + 1];

// Writes into the shared cell buffer, rounded to whole centimetres: 0.3 gives 30.
static void cm(double v, BOOL guiones)
{
    if (guiones) snprintf(s_celda, sizeof s_celda, "---");
    else snprintf(s_celda, sizeof s_celda, "%.0lf", std::floor(v * 100 + 0.5));
}

// Columns 1 to 7 read as one expression, such as 1 x 2 + 1 x 1: times and number of cercos, then
// of ramas. The signs in columns 2, 4 and 6 are fixed text. The result lies in a static buffer
// that the next call overwrites.
const char *dgtvest_celda(int16_t lin, int16_t col)
{
    s_celda[0] = 0;
    const tabla_armado_t *t = tabla();
    if (t == NULL || lin < 0 || lin >= t->numEntradas) return s_celda;
    const tab_ent_estr_t &e = t->lista.estr[lin];
    auto cuenta = [](uint8_t n) {
        // A zero count shows as a space, so an unused half of the expression looks empty.
        if (n == 0) snprintf(s_celda, sizeof s_celda, " ");
        else snprintf(s_celda, sizeof s_celda, "%d", n);
    };
    switch (col) {
    case 0: snprintf(s_celda, sizeof s_celda, "%d", lin + 1); break;
    case 1: cuenta(e.cercos.veces); break;
    case 3: cuenta(e.cercos.numero); break;
    case 5: cuenta(e.ramas.veces); break;
    case 7: cuenta(e.ramas.numero); break;
    case 2:
    case 6: snprintf(s_celda, sizeof s_celda, "x"); break;
    case 4: snprintf(s_celda, sizeof s_celda, "+"); break;
    case 8: snprintf(s_celda, sizeof s_celda, "%s", dgtcomun_nombre_diametro(m_datosRes, m_tipo, e.indDiam, m_indSerieViga)); break;
    case 9: snprintf(s_celda, sizeof s_celda, "%.0f", std::floor(e.separacion * 100 + 0.5)); break;
    case 10: cm(e.anchoMin, e.anchoMin == 0); break;
    // An exact comparison works because an edit to "no maximum" stores this very constant.
    case 11: cm(e.anchoMax, e.anchoMax == SIN_MAXIMO); break;
    case 12: cm(e.cantoMin, e.cantoMin == 0); break;
    case 13: cm(e.cantoMax, e.cantoMax == SIN_MAXIMO); break;
    default: ERROR_INTERNO();
    }
    return s_celda;
}

static void *celda_cb(int16_t, int16_t lin, int16_t col) { return (void *)dgtvest_celda(lin, col); }

// Gives 10 for a line that covers the wanted section and -1 for no highlight. Limits count as
// inside: with width 0.3, a line up to 0.3 and another from 0.3 both match if their depths do.
int16_t dgtvest_color_linea(int16_t lin)
{
    const tabla_armado_t *t = tabla();
    if (!m_filtro || t == NULL || lin < 0 || lin >= t->numEntradas) return -1;
    const tab_ent_estr_t &e = t->lista.estr[lin];
    return e.anchoMin <= m_anchoFiltro && m_anchoFiltro <= e.anchoMax && e.cantoMin <= m_cantoFiltro &&
                   m_cantoFiltro <= e.cantoMax
               ? 10
               : -1;
}

static void pinta_celda(qlista l, int16_t, int16_t, int16_t lin, int16_t col, int16_t, BOOL, const rect16_t *r)
{
    if (l == NULL) return;
    const int16_t c = dgtvest_color_linea(lin);
    BYTE titulo = 0, fondo = 7;
    if (m_dlg != NULL) dlg_GetColoresDlog(m_dlg, &titulo, &fondo);
    // Colour 10 is the highlight of dgtvest_color_linea and takes text colour 15. Other lines use
    // the dialog's background, or 7 when there is no dialog to ask.
    dgtcomun_pinta_celda(l, lin, col, r, c >= 0 ? c : fondo, c == 10 ? (int16_t)15 : (int16_t)-1);
}

// Moves the cursor off cells that cannot be edited: the line number, the signs, and a number whose
// times are 0. From column 2 with no cercos it goes to 3, then to 5, and stops there.
static void navega(void)
{
    qitem l = item(ID_LISTA);
    const tabla_armado_t *t = tabla();
    if (l == NULL || t == NULL || !corriendo() || li_GetNumLineas(l) <= 0) return;
    // The longest path needs fewer rounds than this; the bound ends the loop if the list does not
    // move the cursor.
    for (int vuelta = 0; vuelta < 4; vuelta++) {
        const int16_t lin = h_LineaEdListaItem(l), c = h_ColumnaEdListaItem(l);
        if (lin < 0 || lin >= t->numEntradas) return;
        const tab_ent_estr_t &e = t->lista.estr[lin];
        if (c == 0 || c == 2 || c == 4 || c == 6) li_MueveCelda(m_dlg, l, 0, 1);
        else if (c == 3 && e.cercos.veces == 0) li_MueveCelda(m_dlg, l, 0, 2);
        else if (c == 7 && e.ramas.veces == 0) li_MueveCelda(m_dlg, l, 0, 1);
        else return;
    }
}

static void cambia_celda_cb(int16_t, int16_t lin, int16_t col, void *dato)
{
    dgtvest_cambia_celda(lin, col, (const char *)dato);
}

// To be called after the number of lines or the table itself changes, since the list is given the
// line count here.
static void define_lineas(void)
{
    qitem l = item(ID_LISTA);
    const tabla_armado_t *t = tabla();
    if (l == NULL || t == NULL) return;
    li_DefineLineas(l, (int16_t)t->numEntradas, celda_cb, cambia_celda_cb);
    navega();
}

void dgtvest_cambia_celda(int16_t lin, int16_t col, const char *texto)
{
    tabla_armado_t *t = tabla();
    if (t == NULL || lin < 0 || lin >= t->numEntradas || texto == NULL) return;
    double v = 0;
    char resto = 0;
    // The extra character catches trailing text: "12 a" converts two fields and is refused, "12 "
    // just one and is accepted.
    if (sscanf(texto, "%lf %c", &v, &resto) != 1) return;
    // Marked before the value is judged, so a refused entry is redrawn too and the old value shows
    // again.
    m_lineaMarcada = lin;
    tab_ent_estr_t &e = t->lista.estr[lin];
    // Counts drop the fraction: 2.7 is stored as 2. Lengths below use v itself and keep it.
    const int n = (int)v;
    BOOL hecho = FALSO;
    switch (col) {
    case 1:
        // Setting the times to 0 clears the number as well, so no number is left without its
        // times.
        if (v >= 1 && v < 10) e.cercos.veces = (uint8_t)n, hecho = CIERTO;
        else if (v == 0) e.cercos = {0, 0}, hecho = CIERTO;
        break;
    case 3:
        // A number makes sense only with its times set; navega skips this cell in the same case.
        if (v >= 0 && v < 10 && e.cercos.veces != 0) e.cercos.numero = (uint8_t)n, hecho = CIERTO;
        break;
    case 5:
        if (v > 0 && v < 10) e.ramas.veces = (uint8_t)n, hecho = CIERTO;
        else if (v == 0) e.ramas = {0, 0}, hecho = CIERTO;
        break;
    case 7:
        if (v >= 0 && v < 10 && e.ramas.veces != 0) e.ramas.numero = (uint8_t)n, hecho = CIERTO;
        break;
    case 9:
        // Typed in centimetres, stored in metres: 15 becomes 0.15. Zero is refused, so a spacing
        // once given cannot be removed here.
        if (v >= 1 && v < 1000) e.separacion = v / 100, hecho = CIERTO;
        break;
    case 10:
        // The minimum must stay strictly below the current maximum. To move a range upwards, raise
        // the maximum first.
        if (v >= 0 && v < 1000 && v / 100 < e.anchoMax) e.anchoMin = v / 100, hecho = CIERTO;
        break;
    case 11:
        // Zero removes the limit; any other value must lie above the minimum.
        if (v == 0) e.anchoMax = SIN_MAXIMO, hecho = CIERTO;
        else if (v >= 1 && v < 1000 && v / 100 > e.anchoMin) e.anchoMax = v / 100, hecho = CIERTO;
        break;
    case 12:
        if (v >= 1 && v < 1000 && v / 100 < e.cantoMax) e.cantoMin = v / 100, hecho = CIERTO;
        break;
    case 13:
        if (v == 0) e.cantoMax = SIN_MAXIMO, hecho = CIERTO;
        else if (v >= 1 && v < 1000 && v / 100 > e.cantoMin) e.cantoMax = v / 100, hecho = CIERTO;
        break;
    default: ERROR_INTERNO(); return;
    }
    if (hecho) m_modificada = CIERTO;
}

// ---------------------------------------------------------------- validation and the installed tables

static BOOL iguales(const tab_ent_estr_t &a, const tab_ent_estr_t &b)
{
    return a.cercos.veces == b.cercos.veces && a.cercos.numero == b.cercos.numero && a.ramas.veces == b.ramas.veces &&
           a.ramas.numero == b.ramas.numero && a.indDiam == b.indDiam && a.separacion == b.separacion &&
           a.anchoMin == b.anchoMin && a.anchoMax == b.anchoMax && a.cantoMin == b.cantoMin && a.cantoMax == b.cantoMax;
}

// Stops at the first error in line order and reports it with lines counted from 1. Expects a table
// to exist; callers test that first.
static BOOL valida(void)
{
    const tabla_armado_t *t = tabla();
    for (uint16_t i = 0; i < t->numEntradas; i++) {
        const tab_ent_estr_t &e = t->lista.estr[i];
        // One half of the expression is enough: a line may have cercos without ramas or the
        // reverse.
        if (e.cercos.veces == 0 && e.ramas.veces == 0) {
            di_DlogError(TXT(T_SIN_ESTRIBOS), 0, i + 1);
            return FALSO;
        }
        // Zero is what botones_lineas leaves in a new line, so this catches a spacing never filled
        // in.
        if (e.separacion == 0) {
            di_DlogError(TXT(T_SIN_SEPARACION), 0, i + 1);
            return FALSO;
        }
        // Starting after i compares each pair once and reports the lower line first.
        for (uint16_t j = (uint16_t)(i + 1); j < t->numEntradas; j++)
            if (iguales(e, t->lista.estr[j])) {
                di_DlogError(TXT(T_IGUALES), 0, i + 1, j + 1);
                return FALSO;
            }
    }
    return CIERTO;
}

// Returns 1 when the table is accepted, 0 when the user declines to save and -1 when it is not
// valid. USHRT_MAX as number marks a table without a number of its own, which is checked and
// sorted but not written by this function.
static int16_t valida_y_guarda(void *, uint16_t numero, BOOL modificada, BOOL preguntar)
{
    tabla_armado_t *t = tabla();
    if (t == NULL) return -1;
    // An unchanged numbered table returns here without validation, so a caller that needs the
    // check must make it itself, as cierre does.
    if (!modificada && numero != USHRT_MAX) return 1;
    if (numero == USHRT_MAX) {
        if (!valida()) return -1;
        tablosas_ordena_estribos(t, serie());
        return 1;
    }
    // Asked before validating: a user who does not want to save is not stopped by errors in the
    // table.
    if (preguntar && di_DlogSiNo(TXT(T_GUARDAR), t->nombre != NULL ? t->nombre : "") != 1) return 0;
    if (!valida()) return -1;
    // Sorted before writing, so the stored table and the one in the job have the same order.
    tablosas_ordena_estribos(t, serie());
    (void)tablosas_guarda_estribos(numero, m_norma, t, serie(), cimentacion());
    return 1;
}

// The text and the pop-up both show the table's own diameters, so they are refreshed together
// after a load or a new choice.
static void refresca_diametros(void)
{
    const tabla_armado_t *t = tabla();
    if (t == NULL) return;
    dgtcomun_texto_diametros_tipo(m_dlg, item(ID_DIAMETROS), m_datosRes, m_tipo, t->diametros.numDiams,
                                  t->diametros.indDiam, TXT(T_CABECERA), m_indSerieViga);
    dgtcomun_popup_diametros_tipo(m_dlg, item(ID_POPUP), m_datosRes, m_tipo, t->diametros.numDiams,
                                  t->diametros.indDiam, NULL, m_indSerieViga);
}

// The one place that forms the file name from number, code, diameter series and beam kind.
// Listing, loading and the search for a free number all use it and so agree. The caller frees the
// string with cad_libera, as carga does.
static char *nombre_estribos(uint16_t numero, const void *)
{
    const tabla_armado_t *t = tabla();
    return t != NULL ? tablosas_nombre_fichero_estribos(numero, m_norma, t->diametros.serie, cimentacion()) : NULL;
}

// Returns the number of the table loaded, or USHRT_MAX when the job keeps the one it has. The
// failures are all tested before the old table is freed.
static uint16_t carga(qdlog, void *, uint16_t posicion, BOOL preguntar)
{
    tabla_armado_t *t = tabla();
    if (t == NULL) return USHRT_MAX;
    if (t->numEntradas == 0) {
        di_DlogError("%s", 0, TXT(T_SIN_ENTRADAS));
        return USHRT_MAX;
    }
    // Only -1, an invalid table, stops the load. An answer of no gives 0, and the changes are then
    // dropped with the old table.
    if (preguntar && valida_y_guarda(NULL, t->numTabla, m_modificada, CIERTO) == -1) return USHRT_MAX;
    // With no position given, the first table of the list is loaded.
    if (posicion == USHRT_MAX) posicion = 0;
    ASERTO(posicion < m_numTablas);
    if (posicion >= m_numTablas) return USHRT_MAX;
    const uint16_t numero = m_indTablas[posicion];
    char *f = nombre_estribos(numero, NULL);
    const BOOL existe = f != NULL && vdir_existe_fichero(f);
    if (f != NULL) cad_libera(f);
    if (!existe) return USHRT_MAX;   // gone since the pop-up was filled: the job keeps its table
    // read first: a file that cannot be read leaves the job its table
    tabla_armado_t *nueva = tablosas_carga_estribos(numero, m_norma, t->diametros.serie, serie(), cimentacion());
    if (nueva == NULL) return USHRT_MAX;
    m_modificada = FALSO;
    // From here t is dangling. The calls below fetch the new table through tabla(), which is why
    // the job's pointer is replaced before them.
    dgt_libera_tabla(m_tipo, t);
    *hueco() = nueva;
    define_lineas();
    refresca_diametros();
    return numero;
}

static uint16_t *llena_tablas(qdlog dlg, qitem popup, void *, uint16_t *num)
{
    const tabla_armado_t *t = tabla();
    if (t == NULL) return NULL;
    // Refills m_indTablas and m_numTablas together with the pop-up, so a position chosen there
    // stays a valid index in carga.
    uint16_t *r = dgt_llena_tablas_nombres(dlg, popup, nombre_estribos, NULL, t->numTabla, &m_indTablas, &m_numTablas);
    if (num != NULL) *num = m_numTablas;
    return r;
}

static uint16_t numero_libre(void *, const char *titulo)
{
    return dgt_numero_libre_nombres(nombre_estribos, NULL, titulo);
}

// ---------------------------------------------------------------- items

static void diametro_en_celda(qdlog dlg, qitem lista, int16_t lin, int16_t col)
{
    tabla_armado_t *t = tabla();
    if (t == NULL || col != 8 || lin < 0 || lin >= t->numEntradas) return;
    tab_ent_estr_t &e = t->lista.estr[lin];
    // The line stores an index in the series, while the pop-up works with positions in the table's
    // own diameters. With diameters {1, 3}, index 3 is position 1.
    const uint16_t pos = dgt_posicion_diametro(&t->diametros, e.indDiam);
    ASERTO(pos != USHRT_MAX);
    const int16_t pre = pos == USHRT_MAX ? 0 : (int16_t)pos;
    pop_SetSeleccion(dlg, ID_POPUP, pre);
    const int16_t r = h_PopUpEnCelda(dlg, lista, item(ID_POPUP));
    // Choosing the same entry again, or leaving the pop-up with a negative result, does not mark
    // the table as modified. The chosen position is turned back into a series index.
    if (r >= 0 && r != pre && r < t->diametros.numDiams) {
        e.indDiam = t->diametros.indDiam[r];
        m_modificada = CIERTO;
    }
    h_RedibujaLista(lista);
    qevt ev = dlg_EventoActual();
    // After a choice by keyboard the cursor goes on to the next column; after a mouse click it
    // stays.
    if (ev != NULL && ev->tipo == _EVT_KEYB) li_MueveCelda(dlg, lista, 0, 1);
    navega();
}

static void elige_diametros(void)
{
    tabla_armado_t *t = tabla();
    const serie_diametros_t *s = serie();
    if (t == NULL || s == NULL) return;
    // One mark per diameter of the series, so that the chooser knows which ones the lines use.
    std::vector<uint16_t> usados(s->numDiams, 0);
    for (uint16_t i = 0; i < t->numEntradas; i++) {
        ASERTO(t->lista.estr[i].indDiam < s->numDiams);
        if (t->lista.estr[i].indDiam < s->numDiams) usados[t->lista.estr[i].indDiam] = 1;
    }
    // Any result other than 1 leaves the lines and the modified flag alone.
    if (dgdiaut_elige_diametros(s, &t->diametros.numDiams, &t->diametros.indDiam, usados.data(), 0) != 1) return;
    // Closes the gaps in place: lines whose diameter is no longer in the table are dropped and the
    // rest keep their order. If the second of three lines goes, the third moves to index 1 and j
    // ends at 2.
    uint16_t j = 0;
    for (uint16_t i = 0; i < t->numEntradas; i++)
        if (dgt_posicion_diametro(&t->diametros, t->lista.estr[i].indDiam) != USHRT_MAX)
            t->lista.estr[j++] = t->lista.estr[i];
    t->numEntradas = j;
    define_lineas();
    refresca_diametros();
    m_modificada = CIERTO;
}

static void botones_lineas(qdlog dlg, qitem it, int16_t id)
{
    tabla_armado_t *t = tabla();
    m_modificada = CIERTO;
    if (corriendo()) dlg_RellenaRect(&it->ritem, m_dlg->colfondo);
    qitem l = item(ID_LISTA);
    // Read before the list is redefined, while the cursor still shows the line the user chose.
    const int16_t lin = l != NULL ? h_LineaEdListaItem(l) : -1;
    const int16_t col = l != NULL ? h_ColumnaEdListaItem(l) : -1;
    if (id == ID_MAS || id == ID_COPIA) {
        if (id == ID_COPIA && (lin < 0 || lin >= t->numEntradas)) return;
        // A local copy, because the source line lies in the array that is about to grow.
        tab_ent_estr_t e{};
        if (id == ID_COPIA) {
            e = t->lista.estr[lin];
        } else {
            // A new line covers any width and depth, with minimums 0. It still has no stirrups and
            // no spacing, so valida refuses it until both are typed.
            e.anchoMax = e.cantoMax = SIN_MAXIMO;
            e.indDiam = t->diametros.numDiams > 0 ? t->diametros.indDiam[0] : 0;
        }
        // Gets the old count and the address of the array pointer; the count goes up afterwards,
        // when the new element is filled.
        h2_AnyadeElemento((void **)&t->lista.estr, t->numEntradas, sizeof e);
        t->lista.estr[t->numEntradas++] = e;
        define_lineas();
        if (corriendo()) li_SetCeldaActual(l, (int16_t)(t->numEntradas - 1), 13);
    } else {
        if (lin < 0 || lin >= t->numEntradas) return;
        h2_BorraElemento((void **)&t->lista.estr, t->numEntradas, lin, sizeof(tab_ent_estr_t));
        t->numEntradas--;
        define_lineas();
        // The cursor stays at the same index, now the following line. After deleting the last of
        // five, index 4 becomes 3.
        if (corriendo() && t->numEntradas > 0)
            li_SetCeldaActual(l, (int16_t)(lin < t->numEntradas ? lin : t->numEntradas - 1), col);
    }
    (void)dlg;
}

static void filtro(int16_t id)
{
    double v = 0;
    if (id == ID_FILTRO) {
        m_filtro = dlg_ItemMarcado(item(ID_FILTRO));
        // The two filter boxes and the items with them appear only while the filter is marked.
        for (int16_t i = 15; i <= ID_CANTO; i++) muestra(i, m_filtro);
        // Defining the lines again repaints them with or without the highlight. Until both
        // measures are given there is no section to look for.
        if (m_anchoFiltro > 0 && m_cantoFiltro > 0) define_lineas();
        return;
    }
    // A reference, so the assignment below changes the module's width or depth directly.
    double &f = id == ID_ANCHO ? m_anchoFiltro : m_cantoFiltro;
    const double otro = id == ID_ANCHO ? m_cantoFiltro : m_anchoFiltro;
    // Takes 1 to 1000 cm; an unchanged value does not repaint the list.
    if (h_LeeValorItem(item(id), 1, 1000, &v) && v / 100 != f) {
        f = v / 100;
        if (otro > 0) define_lineas();
    }
    // Writes the value in force back, so input that was not accepted is replaced by the old value.
    h_SetValorItem(m_dlg, item(id), f * 100, 0);
}

// The single entry for item events, sorted by item number. It returns 1 on all paths, also when
// there is no table to work on.
int16_t dgtvest_item(qdlog dlg, qitem it, qevt evt)
{
    tabla_armado_t *t = tabla();
    if (it == NULL || t == NULL) return 1;
    const int16_t id = it->id;
    if (id >= ID_EXISTENTE && id <= ID_GUARDAR) {
        static const dgtcomun_ids_t ids = {ID_EXISTENTE, ID_NUEVA, ID_TABLAS, ID_TITULO, ID_GUARDAR};
        // A nonzero result means the group changed what the list shows, so the lines are defined
        // again.
        if (dgtcomun_gestiona_grupo_tabla(dlg, it, &ids, [](const void *) { return tabla(); }, NULL, m_datosRes,
                                          carga, valida_y_guarda, llena_tablas, numero_libre, m_indTablas,
                                          m_numTablas, &m_modificada, TXT(T_SIN_ENTRADAS)))
            define_lineas();
    } else if (id == ID_LISTA) {
        navega();
        // Redraws the whole edited line, 14 columns, because one cell can change another: times 0
        // also empties the number.
        if (m_lineaMarcada >= 0 && corriendo()) li_RedibujaCeldas(it, 0, 14, m_lineaMarcada, 1);
        m_lineaMarcada = -1;
    } else if (id == ID_MAS || id == ID_MENOS || id == ID_COPIA) {
        // Events other than a click are ignored; a call without an event counts as a click.
        if (evt != NULL && !evt_EsClic(evt)) return 1;
        botones_lineas(dlg, it, id);
    } else if (id == ID_DIAMETROS) {
        elige_diametros();
    } else if (id == ID_FILTRO || id == ID_ANCHO || id == ID_CANTO) {
        filtro(id);
    }
    return 1;
}

static int16_t cierre(qdlog, int16_t resultado)
{
    // Cancel needs no check, since dgtvest_edita puts the copy back.
    if (resultado != 1) return 1;
    tabla_armado_t *t = tabla();
    if (t == NULL) return 1;
    if (t->numEntradas == 0) {
        di_DlogError("%s", 0, TXT(T_SIN_ENTRADAS));
        return 0;
    }
    // Checked here also for an unchanged table, which valida_y_guarda accepts without looking.
    if (!valida()) return 0;
    return valida_y_guarda(NULL, t->numTabla, m_modificada, CIERTO) == 1 ? 1 : 0;
}

static void dibujo_dialogo(qdlog) { navega(); }

// Returns 1 for OK and 0 otherwise, including bad arguments, which are refused before any module
// state changes. The state is global, so one editor can run at a time.
int16_t dgtvest_edita(datosRes_t *datos, int32_t norma, int16_t tipo, uint16_t serieViga)
{
    if (tipo != TABLA_ESTR_VIGAS_NORMALES && tipo != TABLA_ESTR_VIGAS_CIMENTACION) {
        ERROR_INTERNO();
        return 0;
    }
    if (datos == NULL) return 0;
    const lista_series_vigas_t &ls = tipo == TABLA_ESTR_VIGAS_NORMALES ? datos->VigasNormales : datos->VigasCimentacion;
    ASERTO(serieViga < ls.numSeries);
    if (serieViga >= ls.numSeries) return 0;
    tabla_armado_t **h = dgtcomun_tabla_tipo(datos, tipo, serieViga);
    ASERTO(h != NULL && *h != NULL);
    if (h == NULL || *h == NULL) return 0;
    m_datosRes = datos;
    m_norma = norma;
    m_tipo = tipo;
    m_indSerieViga = serieViga;
    // Must follow the assignments above: serie() reads the job, kind and beam series from them.
    tablosas_ordena_estribos(*h, serie());
    // Taken after sorting, so Cancel gives back the table in sorted order.
    tabla_armado_t *copia = dgt_copia_tabla(tipo, *h);
    // A table without a number counts as modified from the start, as it has no stored original to
    // match.
    m_modificada = (*h)->numTabla == USHRT_MAX;
    m_lineaMarcada = -1;
    m_filtro = FALSO;
    m_anchoFiltro = m_cantoFiltro = 0;
    if (m_indTablas != NULL) mem_free(m_indTablas);
    m_indTablas = NULL;
    m_numTablas = 0;
    // The texts must be loaded before TXT is used and stay so until msg_fin_textos, after the
    // dialog has ended.
    msg_inic_textos(TAB_CATALOGO, (uint16_t)(sizeof s_textos / sizeof s_textos[0]), s_textos);
    m_dlg = res_LeeDialogo(DGTVEST_RECURSOS, DGTVEST_DIALOGO, -2);
    ASERTO_PUNTERO(m_dlg);
    int16_t r = 0;
    if (m_dlg != NULL) {
        tabla_armado_t *t = *h;
        for (qitem it = m_dlg->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, dgtvest_item);
        llena_tablas(m_dlg, item(ID_TABLAS), NULL, NULL);
        qitem l = item(ID_LISTA);
        li_SetFuncDobleClic(l, diametro_en_celda);
        for (int16_t c = 0; c < 14; c++) li_SetFuncColumna(l, c, pinta_celda);
        li_DefineLineas(l, (int16_t)t->numEntradas, celda_cb, cambia_celda_cb);
        refresca_diametros();
        muestra(ID_POPUP, FALSO);
        static const char *imagenes[3] = {"/usr/VELK/BRALDEN/DGTVESTB.MMN", "/usr/VELK/BRALDEN/DGTVESTB.MMN",
                                          "/usr/VELK/BRALDEN/DGTVESTA.MMN"};
        const int16_t idioma = res_GetIdiomaDefecto();
        (void)h_BotonImagenResolucion(m_dlg, item(ID_IMAGEN), imagenes, NULL, 0, 0, 1,
                                      (int16_t)(idioma > 0 ? idioma - 1 : 0));
        // Hidden to match m_filtro, which starts off; filtro shows them when the box is marked.
        for (int16_t i = 15; i <= ID_CANTO; i++) muestra(i, FALSO);
        h_SetValorItem(m_dlg, item(ID_ANCHO), 0, 0);
        h_SetValorItem(m_dlg, item(ID_CANTO), 0, 0);
        dgtcomun_botones_mas_menos(m_dlg, dgtvest_item, ID_LISTA, ID_MAS, ID_MENOS, ID_COPIA);
        dgtcomun_inicia_seleccion_tabla(m_dlg, t->numTabla, ID_EXISTENTE, ID_NUEVA, ID_TABLAS, ID_TITULO, ID_GUARDAR,
                                        t->nombre);
        dlg_SetFuncDib(m_dlg, dibujo_dialogo);
        r = dlg_EjecutaDlogFunc(m_dlg, cierre);
    }
    h = hueco();
    // r is still 0 when the dialog could not be loaded, so that case ends like Cancel: the edited
    // table is freed and the copy takes its place. Either way exactly one of the two tables
    // survives.
    if (r == 1) {
        dgt_libera_tabla(tipo, copia);
    } else {
        dgt_libera_tabla(tipo, *h);
        *h = copia;
    }
    msg_fin_textos();
    libera_dialogo_si_hay(m_dlg);
    // Cleared so that item() and corriendo() report no dialog until the next run.
    m_dlg = NULL;
    if (m_indTablas != NULL) mem_free(m_indTablas);
    m_indTablas = NULL;
    m_numTablas = 0;
    m_datosRes = NULL;
    return r == 1 ? 1 : 0;
}
