// buscapil.cpp - the search of columns and shear walls (buscapil.h).
#define MODULO_FUENTE "buscapil (ENTPIL2)"
#include "buscapil.h"
#include "buscapil_marcas.h"

#include <algorithm>
#include <cstring>
#include <strings.h>
#include <string>
#include <vector>

#include "bucledlg.h"
#include "dgedpil.h"
#include "dialogos.h"
#include "dlgextns.h"
#include "herram.h"
#include "lsdibujo.h"
#include "pilcimen.h"
#include "velkspy.h"
#include "obra.h"
#include "oppilar.h"
#include "recurgen.h"
#include "veassert.h"
#include "velkstr.h"

namespace {

// The grid's cells take the numbers from IT_CELDAS up and the frame the number after the last
// cell, so no other item may be numbered above IT_CELDAS: with 20 cells the cells are items 5 to
// 24 and the frame is item 25.
enum { IT_REF = 3, IT_AREA = 4, IT_CELDAS = 5 };
// The grid's area, and its scroll bar at the right edge of it.
const int FILAS = 9, FILA_INICIAL = 3, ANCHO_AREA = 38, ANCHO_BARRA = 2;

// A job without a shear wall record counts as 0, so a loop bounded by this count does not touch
// the null pointer.
uint16_t num_pantallas(const obra_t *obra) { return obra->pantallas != NULL ? obra->pantallas->numGeoUsadas : 0; }

// The text still belongs to the job, so code that keeps it must duplicate it. A null reference
// comes back as "", which lets the callers use strcmp and cad_duplica without a test. The index is
// not checked here and must lie below the count of its kind.
const char *nombre_de(const obra_t *obra, uint16_t i, bool es_pilar)
{
    const char *r = es_pilar ? obra->pilar[i].ref : obra->pantallas->geoUsada[i].pantUsada.ref;
    return r != NULL ? r : "";
}

// What one run of the dialog works on. nombres and its strings are owned here, indice is a
// position in that list, and fila counts grid rows, not names: cell c shows name fila * columnas +
// c, a relation that barra, celda, marca_actual and rotula_celdas all depend on.
struct Estado {
    char **nombres = NULL;
    uint16_t num = 0;
    std::string actual;
    int indice = 0;
    int columnas = 1, celdas = 0, fila = 0;   // the grid, and its first row shown
};
// Shared because the item callbacks receive just the dialog, the item and the event.
// buscapil_lista_nombres fills the list and the current name, dpbusca_crea the grid, and
// dpbusca_libera puts everything back to empty.
Estado s_d;
// Kept apart from s_d so that the reset in dpbusca_libera does not lose it between two dialogs.
dlg_func_t s_observador = NULL;

// The current name's cell framed (kind 1, 3 pixels) when it is shown; the
// frame hidden while that cell is scrolled away.
void marca_actual(qdlog dlg)
{
    qitem marco = dlg_GetItem(dlg, (int16_t)(IT_CELDAS + s_d.celdas));
    if (marco == NULL) return;
    // The name's place among the visible cells. With 4 columns and fila 2, name 9 falls in cell 1
    // and is framed, while name 5 gives -3 and the frame is hidden.
    const int c = s_d.indice - s_d.fila * s_d.columnas;
    const bool vista = c >= 0 && c < s_d.celdas;
    if (vista) {
        const rect16_t r = dlg_GetItem(dlg, (int16_t)(IT_CELDAS + c))->ritem;
        marco->ritem = {(int16_t)(r.left - 3), (int16_t)(r.top - 3), (int16_t)(r.right + 3), (int16_t)(r.bottom + 3)};
    }
    dlg_VisibilidadItem(marco, vista ? CIERTO : FALSO);
    // dpbusca_crea calls this function before the dialog is run, and the redraw is left out as
    // long as there is no window handle.
    if (dlg->hdlg != NULL) dlg_RedibujaItems(dlg);
}

// The names the cells show from the grid's first row; a cell past the
// list hidden.
void rotula_celdas(qdlog dlg)
{
    // Scrolling moves no button: the same cells get other names. With 50 names, 4 columns, 36
    // cells and fila 4, cell 33 shows name 49, the last, and cells 34 and 35 are hidden.
    for (int c = 0; c < s_d.celdas; c++) {
        qitem it = dlg_GetItem(dlg, (int16_t)(IT_CELDAS + c));
        const int k = s_d.fila * s_d.columnas + c;
        if (k < s_d.num) dlg_SetTextoItem(dlg, it, s_d.nombres[k]);
        dlg_VisibilidadItem(it, k < s_d.num ? CIERTO : FALSO);
    }
}

// The new row is stored before the two calls because both work out their names and positions from
// s_d.fila. When the position is unchanged nothing is relabelled or redrawn.
int16_t barra(qdlog dlg, qitem it, qevt)
{
    const int f = scr_GetPosicion(it);
    if (f != s_d.fila) {
        s_d.fila = f;
        rotula_celdas(dlg);
        marca_actual(dlg);
    }
    return 1;
}

// The list position comes from the button's number and the scrolled row: item 8 with fila 2 and 4
// columns is name 8 + 8 - 5 = 11. The choice is stored before the dialog ends, and the 1 passed on
// is the result that buscapil_lista_nombres takes as accepted.
int16_t celda(qdlog, qitem it, qevt)
{
    const int k = s_d.fila * s_d.columnas + dlg_GetIdItem(it) - IT_CELDAS;
    if (k >= 0 && k < s_d.num) {
        s_d.actual = s_d.nombres[k];
        s_d.indice = k;
        dlg_TerminaDlog(1);
    }
    return 1;
}

// A typed name must match exactly to become the current one. It moves the frame but neither
// scrolls the grid nor closes the dialog.
int16_t referencia(qdlog dlg, qitem it, qevt)
{
    const char *t = dlg_GetTextoItem(it);
    const int k = t != NULL ? buscapil_busca_nombre(s_d.nombres, s_d.num, t) : -1;
    if (k >= 0 && k != s_d.indice) {
        s_d.actual = s_d.nombres[k];
        s_d.indice = k;
        marca_actual(dlg);
    }
    // Written back in every case, so the field and s_d.actual agree whether or not the text was
    // found.
    dlg_SetTextoItem(dlg, it, s_d.actual.c_str());
    return 1;
}

// The operation's state.
bool s_preguntar = true, s_primera = true;
// An owned copy that outlives the dialog: it is the name the next dialog opens on, and it is freed
// before another replaces it.
char *s_ref = NULL;
int16_t s_indice = 0;

}  // namespace

// Length decides first, so "P9" comes before "P10" although a plain text comparison would reverse
// them. "p1" and "P1" compare equal here but are different names to buscapil_busca_nombre.
int buscapil_compara_nombres(const char *a, const char *b)
{
    const size_t la = strlen(a), lb = strlen(b);
    if (la != lb) return la < lb ? -1 : 1;
    return strcasecmp(a, b);
}

// Array and strings pass to the caller, who gives them back with buscapil_libera_nombres and the
// same count. Repeated references are not merged: a column and a wall of one name give two
// entries.
void buscapil_nombres(const obra_t *obra, char ***nombres, uint16_t *num)
{
    // Added in 32 bits because two 16-bit counts can reach 131070. The list handed out is cut at
    // 65535 names.
    const uint32_t n = (uint32_t)obra->numPilares + num_pantallas(obra);
    std::vector<char *> v;
    for (uint16_t i = 0; i < obra->numPilares; i++) v.push_back(cad_duplica(nombre_de(obra, i, true)));
    for (uint16_t i = 0; i < num_pantallas(obra); i++) v.push_back(cad_duplica(nombre_de(obra, i, false)));
    // The stable sort keeps names that compare equal in the order they were added, columns before
    // walls.
    std::stable_sort(v.begin(), v.end(), [](const char *a, const char *b) { return buscapil_compara_nombres(a, b) < 0; });
    *num = (uint16_t)std::min<uint32_t>(n, UINT16_MAX);
    *nombres = NULL;
    // With no names the caller gets NULL and 0, which buscapil_libera_nombres accepts.
    if (*num == 0) return;
    *nombres = (char **)mem_calloc(*num, sizeof(char *));
    // The array takes over the strings here. Those beyond the cut have no other owner and are
    // freed in the next loop.
    for (uint16_t k = 0; k < *num; k++) (*nombres)[k] = v[k];
    for (size_t k = *num; k < v.size(); k++) cad_libera(v[k]);
}

void buscapil_libera_nombres(char **nombres, uint16_t num)
{
    if (nombres == NULL) return;
    for (uint16_t k = 0; k < num; k++) cad_libera(nombres[k]);
    mem_free(nombres);
}

// Of several equal names the first position is returned, so a repeated reference always leads to
// the same entry.
int buscapil_busca_nombre(char *const *nombres, uint16_t num, const char *nombre)
{
    for (uint16_t k = 0; k < num; k++)
        if (strcmp(nombres[k], nombre) == 0) return k;
    return -1;
}

// Needs the list, s_d.actual and s_d.indice already set. The grid's size is worked out first,
// because the scroll bar, the cells and the number of the frame follow from it.
qdlog dpbusca_crea(void)
{
    ASERTO(s_d.num > 0);
    if (s_d.num == 0) return NULL;
    qdlog dlg = res_LeeDialogo(DGEDPIL_RECURSOS, BUSCAPIL_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) return NULL;
    size_t largo = 1;
    for (uint16_t n = 0; n < s_d.num; n++) largo = std::max(largo, strlen(s_d.nombres[n]));
    // A cell is as wide as the longest name plus 2. With names of up to 3 characters the width is
    // 5 and (38 - 2) / 5 gives 7 columns. A name of 35 characters or more would give 0, and the
    // minimum of 1 keeps the divisions below from dividing by zero.
    const int ancho = (int)largo + 2, columnas = std::max(1, (ANCHO_AREA - ANCHO_BARRA) / ancho);
    const int celdas = std::min<int>(s_d.num, columnas * FILAS);
    // Rounded up so that a part-filled last row counts: 64 names in 7 columns need (64 + 6) / 7 =
    // 10 rows, one more than the grid shows.
    const int filas = (s_d.num + columnas - 1) / columnas;   // the rows the list needs
    s_d.columnas = columnas;
    s_d.celdas = celdas;
    s_d.fila = 0;
    // item 4, the grid's area, becomes its scroll bar at the right edge
    qitem area = dlg_GetItem(dlg, IT_AREA);
    int16_t bx1, by1, bx2, by2;
    // The bar takes the last two character columns of the area, 37 to 39, over rows 3 to 12. The
    // column count above already left them out, so no cell reaches under the bar unless a single
    // column is wider than the area.
    res_CeldaAPunto(FILA_INICIAL, (int16_t)(1 + ANCHO_AREA - ANCHO_BARRA), &bx1, &by1);
    res_CeldaAPunto((int16_t)(FILA_INICIAL + FILAS), (int16_t)(1 + ANCHO_AREA), &bx2, &by2);
    area->ritem = {bx1, by1, bx2, (int16_t)(by2 - 2)};
    scr_CreaBarraScroll(dlg, area, (int16_t)filas, (int16_t)std::min(FILAS, filas));
    dlg_SetFuncItem(area, barra);
    dlg_VisibilidadItem(area, filas > FILAS ? CIERTO : FALSO);
    for (int c = 0; c < celdas; c++) {
        int16_t x1, y1, x2, y2;
        // Cells fill row by row: with 7 columns of width 5, cell 9 goes to row 4, column 11.
        const int16_t fila = (int16_t)(FILA_INICIAL + c / columnas), col = (int16_t)(1 + (c % columnas) * ancho);
        res_CeldaAPunto(fila, col, &x1, &y1);
        // The right edge stops one character short of the next cell's start, which leaves a gap
        // between neighbours.
        res_CeldaAPunto((int16_t)(fila + 1), (int16_t)(col + ancho - 1), &x2, &y2);
        dlg_NuevoItem(dlg, NULL, (int16_t)(IT_CELDAS + c), x1, y1, x2, (int16_t)(y2 - 2), 1, s_d.nombres[c], 7,
                      _Boton, NULL, celda);
    }
    // the current name's frame, after the cells
    qitem marco = dlg_NuevoItem(dlg, NULL, (int16_t)(IT_CELDAS + celdas), 0, 0, 1, 1, 1, "", 7, _UserItem, NULL, NULL);
    h_MarcoUserItem(marco, H_MARCO_HUNDIDO, 3);
    // The frame was created with a dummy rectangle. This call gives it its place from the current
    // cell's rectangle, so the cells must exist by now. As the grid opens on row 0, a current name
    // further down starts without a visible frame.
    marca_actual(dlg);
    qitem ref = dlg_GetItem(dlg, IT_REF);
    dlg_SetTextoItem(dlg, ref, s_d.actual.c_str());
    dlg_SetFuncItem(ref, referencia);
    if (s_observador != NULL) dlg_SetFuncDlog(dlg, s_observador);
    return dlg;
}

// The dialog is released first, while the names its cells were given still exist. The reset leaves
// a null list and a count of 0, so nothing keeps pointing at freed names.
void dpbusca_libera(qdlog dlg)
{
    if (dlg != NULL) dlg_LiberaDlog(dlg);
    buscapil_libera_nombres(s_d.nombres, s_d.num);
    s_d = Estado();
}

// Prepares s_d, runs the dialog and passes the choice on. *nombre must be null or an owned string,
// since an accepted dialog frees it.
BOOL buscapil_lista_nombres(obra_t *obra, char **nombre, int16_t *indice)
{
    ASERTO_PUNTERO(obra);
    buscapil_nombres(obra, &s_d.nombres, &s_d.num);
    ASERTO(s_d.num > 0);
    if (s_d.num == 0) return FALSO;
    // A null name or one that is not in the list gives -1, which becomes position 0 below.
    const int k = *nombre != NULL ? buscapil_busca_nombre(s_d.nombres, s_d.num, *nombre) : -1;
    s_d.indice = k >= 0 ? k : 0;
    s_d.actual = s_d.nombres[s_d.indice];
    qdlog dlg = dpbusca_crea();
    // A dialog that could not be built counts as cancelled, as does any result other than 1.
    const BOOL aceptado = dlg != NULL && dlg_EjecutaDlogFunc(dlg, NULL) == 1 ? CIERTO : FALSO;
    // The results are copied out before dpbusca_libera clears s_d.actual and s_d.indice. When
    // cancelled, the caller's name and index stay as they were.
    if (aceptado) {
        if (*nombre != NULL) cad_libera(*nombre);
        *nombre = cad_duplica(s_d.actual.c_str());
        *indice = (int16_t)s_d.indice;
    }
    dpbusca_libera(dlg);
    return aceptado;
}

void buscapil_pon_observador(int16_t (*func)(struct dialogo_t *, struct evento_t *)) { s_observador = func; }

// A single space is the request to clear, so it is never compared with the names. The plan is
// redrawn once, after all the marks are set.
void buscapil_marca_por_referencia(obra_t *obra, const char *ref)
{
    const bool ninguna = strcmp(ref, " ") == 0;
    for (uint16_t i = 0; i < obra->numPilares; i++) {
        // A mark with another value than 1 on an element that does not match is left alone; only
        // the clearing request resets it.
        if (!ninguna && strcmp(nombre_de(obra, i, true), ref) == 0) oppilar_pon_marca_pilar(i, 1);
        else if (ninguna || oppilar_marca_pilar(i) == 1) oppilar_pon_marca_pilar(i, 0);
    }
    for (uint16_t i = 0; i < num_pantallas(obra); i++) {
        if (!ninguna && strcmp(nombre_de(obra, i, false), ref) == 0) oppilar_pon_marca_pantalla(i, 1);
        else if (ninguna || oppilar_marca_pantalla(i) == 1) oppilar_pon_marca_pantalla(i, 0);
    }
    ls_dibuja_zona();
}

BOOL buscapil_pregunta(obra_t *obra)
{
    ASERTO_PUNTERO(obra);
    // Just the first run takes its starting name from the job: the first column's, or the first
    // wall's when there are no columns. Later runs open on the last reference used.
    if (s_primera) {
        s_primera = false;
        if (s_ref != NULL) cad_libera(s_ref);
        s_ref = cad_duplica(obra->numPilares > 0 ? nombre_de(obra, 0, true) : nombre_de(obra, 0, false));
        s_indice = 0;
    }
    // Cleared before the dialog so that after acceptance the next events are picks. The cancelled
    // branch sets it again.
    s_preguntar = false;
    buscapil_pon_marcas(CIERTO);
    if (!buscapil_lista_nombres(obra, &s_ref, &s_indice)) {
        // The marks are cleared before they are switched off, and that call also redraws the plan.
        buscapil_marca_por_referencia(obra, " ");
        buscapil_pon_marcas(FALSO);
        s_preguntar = true;
        return FALSO;
    }
    buscapil_marca_por_referencia(obra, s_ref);
    return CIERTO;
}

BOOL buscapil_pide_dialogo(void) { return s_preguntar ? CIERTO : FALSO; }

// Returns 2, marks changed. The flag set here makes the next event open the dialog, which starts
// on the picked element's reference. indice must be valid for its kind, since nombre_de does not
// check it.
int buscapil_elegido(obra_t *obra, uint16_t indice, BOOL es_pilar)
{
    if (s_ref != NULL) cad_libera(s_ref);
    s_ref = cad_duplica(nombre_de(obra, indice, es_pilar != FALSO));
    buscapil_marca_por_referencia(obra, s_ref);
    s_preguntar = true;
    return 2;
}

// The marks stay, their circles go until the dialog comes again.
void buscapil_fin_boton(void)
{
    // Set before the early return, so the dialog is due again even when no marks are being shown.
    s_preguntar = true;
    if (!buscapil_hay_marcas()) return;
    buscapil_pon_marcas(FALSO);
    ls_dibuja_zona();
}

// s_ref is kept, so the operation starts on the last reference when it is next used.
void buscapil_termina(obra_t *obra)
{
    buscapil_marca_por_referencia(obra, " ");
    buscapil_pon_marcas(FALSO);
    s_preguntar = true;
}

// Gives buscapil_fin_boton the signature the tool table needs; 0 tells the protocol to go on.
static int fin_boton(obra_t *)
{
    buscapil_fin_boton();
    return 0;
}

int buscapil_opcion(char tecla, obra_t *obra)
{
    // The entries are matched by position: question, pick, end, whether the dialog is due, end
    // button. Two functions of the same signature could be swapped without an error from the
    // compiler.
    static const pilcimen_herramienta_t h = {buscapil_pregunta, buscapil_elegido, buscapil_termina,
                                             buscapil_pide_dialogo, fin_boton, FALSO};
    return pilcimen_opcion_herramienta(tecla, obra, &h);
}
