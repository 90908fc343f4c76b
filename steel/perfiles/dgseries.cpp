// dgseries.cpp - the series manager (see dgseries.h).
//
// Module state: s_d, the record of the dialog that is open (NULL between
// openings).  The dialogs it opens (series header, import, library header,
// profile) are other modules'; it never opens itself again.
#define MODULO_FUENTE "dgseries (PERFIL2)"

#include "dgseries.h"

#include <cstring>
#include <string>
#include <vector>

#include "arbitem.h"
#include "arbser.h"
#include "ayuda.h"
#include "bibperf.h"
#include "bucledlg.h"
#include "ctlcompu.h"
#include "datmater.h"
#include "defperf.h"
#include "dgbiblio.h"
#include "dgedperf.h"
#include "dgimpser.h"
#include "dgserie.h"
#include "dlginfo.h"
#include "dlgscrol.h"
#include "perdefec.h"
#include "plat_arbol.h"
#include "recurgen.h"
#include "serperf.h"
#include "utildlg.h"
#include "veassert.h"
#include "velkdir.h"
#include "velklist.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vistaper.h"

#define PERFIL2_RECURSOS "/usr/VELK/BRALDEN/PERFIL2"
#define DGSERIES_DIRECTORIO_BIBLIOTECAS "\\usr\\velk\\config"
#define DGSERIES_ALTO_BOTON 26

namespace {
// The four index arrays are derived from series, and camino is expressed through them. A change to
// the number or order of the series must therefore be followed by rehace_indices, and then by
// actualiza, before camino is read again.
typedef struct datos_dgseries_t {
    std::string nombre;        // base name of nombreFichero
    std::string directorio;
    int16_t modo;
    array_t *series;           // the working copy
    // Borrowed from the caller and read only for its counts. Job modes compare it with series by
    // position, so the first entries of both arrays must stay aligned while the dialog is open.
    const array_t *original;   // the caller's as it was (NULL: none)
    array_t *indices[4];       // per family, elem_U_LONG positions in series
    // Tells a family that was empty at opening from one that already had series. In the job modes
    // only the first kind may be deleted as a whole.
    uint32_t num_iniciales[4]; // series per family when the dialog opened
    std::vector<uint32_t> camino;   // the selection below the root: family, series, profile
    arbser_t arbol;            // what the tree shows
    // CIERTO while rehace_arbol selects a node itself, so that dgseries_item can tell that
    // notification from a click of the user.
    BOOL actualizando;
    qdlog dlg;
} datos_dgseries_t;
}  // namespace

static datos_dgseries_t *s_d = NULL;

static const char *texto(uint16_t n) { return msg_texto(PERFIL2_CATALOGO, n); }
static qitem item(int16_t id) { return dlg_GetItem(s_d->dlg, id); }
static BOOL modo_obra(void) { return s_d->modo == dgseries_SERIES_OBRA_SOLO_ACERO || s_d->modo == dgseries_SERIES_OBRA; }
static BOOL cambiable(void) { return s_d->modo != dgseries_SERIES_BIBLIOTECA_SOLO_LECTURA; }
// In the steel-only mode the last family, the generic one, is not offered. The indices still have
// four entries, and rehace_indices asserts that the fourth is empty in that mode.
static uint32_t num_familias(void) { return s_d->modo == dgseries_SERIES_OBRA_SOLO_ACERO ? 3 : 4; }
static uint32_t num_series(void) { return arr_GetNumElementos(s_d->series); }
static serie_t *serie(uint32_t i) { return (serie_t *)arr_GetPuntero(s_d->series, i); }
static uint32_t num_en_familia(uint32_t f) { return f < 4 ? arr_GetNumElementos(s_d->indices[f]) : 0; }
static uint32_t posicion(uint32_t f, uint32_t k) { return arr_GetULong(s_d->indices[f], k); }
static uint32_t num_originales(void) { return s_d->original != NULL ? arr_GetNumElementos(s_d->original) : 0; }

// Rebuilds the per-family positions from scratch. Deleting a series shifts the positions of those
// behind it, so patching a single family would leave the others wrong. On the first call the
// entries are NULL from the zeroed record.
static void rehace_indices(void)
{
    for (int f = 0; f < 4; f++) {
        if (s_d->indices[f] != NULL) arr_Destruir(s_d->indices[f]);
        s_d->indices[f] = serperf_indices_series_familia(s_d->series, f);
    }
    ASERTO(s_d->modo != dgseries_SERIES_OBRA_SOLO_ACERO || num_en_familia(DEFPERF_FAMILIA_GENERICO) == 0);
}

/* ---------------------------------------------------------------- paths */

// The depth of the selection: 1 root, 2 family, 3 series, 4 profile.
static size_t profundidad(void) { return s_d->camino.size() + 1; }

// The selection climbs to what remains after a change.
static void ajusta_camino(void)
{
    // The checks run from the top down because each needs the previous one to hold: c[0] must be a
    // real family before its series are counted, and c[1] a real series before its profiles are.
    std::vector<uint32_t> &c = s_d->camino;
    if (c.size() >= 1 && c[0] >= num_familias()) c.clear();
    // With five series in family 1 and camino {1, 4}, deleting the last one leaves four; 4 >= 4,
    // so the selection becomes {1}, the family.
    if (c.size() >= 2 && c[1] >= num_en_familia(c[0])) c.resize(1);
    if (c.size() >= 3 && c[2] >= serperf_num_perfiles(serie(posicion(c[0], c[1])))) c.resize(2);
    if (c.size() > 3) c.resize(3);
}

// Gives NULL at the root or on a family, and leaves *pos untouched then. With a profile selected
// it gives the series that holds it. The record still belongs to the working array, and camino
// must already fit the indices.
static serie_t *serie_elegida(uint32_t *pos)
{
    if (s_d->camino.size() < 2) return NULL;
    const uint32_t p = posicion(s_d->camino[0], s_d->camino[1]);
    if (pos != NULL) *pos = p;
    return serie(p);
}

// "Series / family / series", as deep as the selection goes.
static std::string texto_camino(const char *raiz)
{
    // A selected profile adds nothing, so depth 3 and depth 4 give the same text.
    std::string t = raiz;
    if (s_d->camino.size() >= 1) t += std::string(" / ") + dmater_nombre_tipo_material((int)s_d->camino[0]);
    if (s_d->camino.size() >= 2) t += std::string(" / ") + serie_elegida(NULL)->nombre;
    return t;
}

// The path starts with the root, so its length is the depth of the node and element 1 is the
// family. A NULL datos means the open dialog. The root can't be edited, nor can a node whose
// family or series doesn't exist.
BOOL dgseries_SePuedeEditar(const void *datos, const array_t *path)
{
    const datos_dgseries_t *d = datos != NULL ? (const datos_dgseries_t *)datos : s_d;
    if (d == NULL || path == NULL || d->modo == dgseries_SERIES_BIBLIOTECA_SOLO_LECTURA) return FALSO;
    const uint32_t n = arr_GetNumElementos(path);
    if (n <= 1) return FALSO;
    const uint32_t f = arr_GetULong(path, 1);
    if (f >= 4) return FALSO;
    const uint32_t en_familia = arr_GetNumElementos(d->indices[f]);
    const BOOL obra = d->modo == dgseries_SERIES_OBRA_SOLO_ACERO || d->modo == dgseries_SERIES_OBRA;
    // A family counts as editable when there is something to delete. In a job it must also have
    // been empty at opening: if it had 2 series then and has 3 now, it can't be deleted as a
    // whole, though the third series can.
    if (n == 2) return obra ? (d->num_iniciales[f] == 0 && en_familia > 0) : en_familia > 0;
    const uint32_t k = arr_GetULong(path, 2);
    if (k >= en_familia) return FALSO;
    const uint32_t pos = arr_GetULong(d->indices[f], k);
    if (!obra) return CIERTO;
    const uint32_t originales = d->original != NULL ? arr_GetNumElementos(d->original) : 0;
    // Positions tell old from new because job modes only delete what was added, so the caller's
    // series never move. With 5 series at opening, position 4 is the job's and position 5 is new.
    const BOOL nueva = pos >= originales;
    if (n == 3 || nueva) return nueva;
    // a profile added since the dialog opened to a series the job had
    const serie_t *antes = (const serie_t *)arr_GetPuntero(d->original, pos);
    // Relies on job modes adding profiles at the end of the series. If the series had 8 profiles,
    // index 7 is an old one and index 8 can be edited.
    return arr_GetULong(path, 3) >= serperf_num_perfiles(antes) ? CIERTO : FALSO;
}

// Puts the root's 0 in front of camino to get the path form that dgseries_SePuedeEditar expects;
// camino {1, 2} is asked as [0, 1, 2].
static BOOL editable(void)
{
    array_t *c = arr_Crear(0, elem_U_LONG, 0);
    arr_AnyadirULong(c, 0);
    for (uint32_t v : s_d->camino) arr_AnyadirULong(c, v);
    const BOOL e = dgseries_SePuedeEditar(s_d, c);
    arr_Destruir(c);
    return e;
}

/* ---------------------------------------------------------------- the tree */

static plat_arbol_nodo_t siguiente(plat_hwnd_t t, uint32_t como, plat_arbol_nodo_t n)
{
    return (plat_arbol_nodo_t)plat_mensaje_envia(t, PLAT_TVM_GETNEXTITEM, como, (plat_lparam_t)n);
}

// Refills the tree and then walks down to the node of camino, since the nodes known before the
// refill can't be relied on. The description handed to the tree is kept in s_d, so its address
// outlives this call.
static void rehace_arbol(void)
{
    qitem a = item(IT_DGSERIES_ARBOL);
    s_d->arbol = arbser_t{s_d->series, s_d->indices, texto(36), num_familias(), CIERTO};
    arb_ActualizaArbol(a, 1, arbser_describe, &s_d->arbol);
    plat_hwnd_t t = arb_Control(a);
    if (t == NULL) return;
    plat_arbol_nodo_t n = siguiente(t, PLAT_TVGN_ROOT, NULL);
    // One turn per level: expand the node, take its first child and step over as many siblings as
    // camino says. For {1, 2} that opens the root and the second family and ends on the third
    // series. If a node is missing, n stays on the last ancestor found and that one is selected.
    for (size_t k = 0; n != NULL && k <= s_d->camino.size(); k++) {
        if (k < s_d->camino.size()) plat_mensaje_envia(t, PLAT_TVM_EXPAND, PLAT_TVE_EXPAND, (plat_lparam_t)n);
        if (k == s_d->camino.size()) break;
        plat_arbol_nodo_t m = siguiente(t, PLAT_TVGN_CHILD, n);
        for (uint32_t i = 0; m != NULL && i < s_d->camino[k]; i++) m = siguiente(t, PLAT_TVGN_NEXT, m);
        if (m == NULL) break;
        n = m;
    }
    // Selecting a node makes the tree report a selection. Without this flag dgseries_item would
    // answer it with dgseries_selecciona, which rebuilds the tree and comes back here.
    s_d->actualizando = CIERTO;
    if (n != NULL) plat_mensaje_envia(t, PLAT_TVM_SELECTITEM, PLAT_TVGN_CARET, (plat_lparam_t)n);
    s_d->actualizando = FALSO;
}

/* ---------------------------------------------------------------- what the selection shows */

static void pon_texto(int16_t id, const char *t) { dlg_SetTextoItem(s_d->dlg, item(id), t); }

// Shows or hides items 10 to 16 as one block, so the ids in between follow the fields they stand
// beside. With mostrar CIERTO a series must be selected, because the result of serie_elegida is
// used without a test.
static void muestra_serie(BOOL mostrar)
{
    for (int16_t id = 10; id <= IT_DGSERIES_VISTA; id++) {
        if (mostrar) dlg_MuestraItem(s_d->dlg, item(id));
        else dlg_OcultaItem(s_d->dlg, item(id));
    }
    if (!mostrar) {
        vistaper_pon(s_d->dlg, item(IT_DGSERIES_VISTA), VISTAPER_NINGUNO, NULL, FALSO);
        return;
    }
    const serie_t *s = serie_elegida(NULL);
    pon_texto(IT_DGSERIES_NOMBRE, s->nombre);
    std::string d = s->descripcion;
    // The shortened text is again 35 characters long: a description of 40 keeps its first 33 and
    // gets two dots.
    if (d.size() > 35) d = d.substr(0, 33) + "..";
    pon_texto(IT_DGSERIES_DESCRIPCION, d.c_str());
    pon_texto(IT_DGSERIES_TIPO, defperf_nombre_tipo_perfil(s->tipo_perfil));
    array_t *datos = NULL, *def = NULL;
    // A profile gives its own data. A series has no single set of dimensions to show, so the
    // default profile of its type stands for it.
    if (profundidad() == 4) serperf_perfil(s, (uint16_t)s_d->camino[2], NULL, &datos, NULL);
    else perdefec_perfil_por_defecto(s->tipo_perfil, &datos, &def);
    // a profile with its dimension lines, a series as its type's outline
    vistaper_pon(s_d->dlg, item(IT_DGSERIES_VISTA), s->tipo_perfil, datos, profundidad() == 4 ? CIERTO : FALSO);
    // Both calls above hand over arrays that this function must release; def is filled only for a
    // series and stays NULL for a profile.
    if (datos != NULL) arr_Destruir(datos);
    if (def != NULL) arr_Destruir(def);
}

// The visible buttons stacked from the top of the tree, one slot each, an
// empty slot between the editing group and the file group.
static void coloca_botones(void)
{
    // The list orden is decided first and the items are touched afterwards, so a button that isn't
    // offered leaves no hole in the column.
    const size_t d = profundidad();
    const BOOL c = cambiable(), e = editable();
    std::vector<int16_t> orden;   // -1: the gap
    // At the root there is nothing to add to, so plus needs at least a family. Copy needs a series
    // or a profile, and minus also needs an editable node.
    if (c && d >= 2) {
        orden.push_back(IT_DGSERIES_MAS);
        if (e) orden.push_back(IT_DGSERIES_MENOS);
        if (d >= 3) orden.push_back(IT_DGSERIES_COPIAR);
        orden.push_back(-1);
    }
    if (d <= 3) orden.push_back(IT_DGSERIES_EXPORTAR);
    if (c) orden.push_back(IT_DGSERIES_IMPORTAR);
    if (d <= 3) orden.push_back(IT_DGSERIES_LISTAR);
    if (c && e && d >= 3) orden.push_back(IT_DGSERIES_EDITAR);
    if (!c && d == 4) orden.clear();
    // Hides the whole range of ids 3 to 9 before showing the chosen ones; otherwise a button of
    // the previous selection would stay on the screen at its old place.
    for (int16_t id = IT_DGSERIES_LISTAR; id <= IT_DGSERIES_EDITAR; id++) dlg_OcultaItem(s_d->dlg, item(id));
    const qitem arbol = item(IT_DGSERIES_ARBOL);
    // Slots are counted from the top of the tree. For an editable series in a writable library:
    // plus at 0, minus 26, copy 52, the gap at 78, export 104, import 130, list 156 and edit 182.
    int16_t y = arbol->ritem.top;
    for (int16_t id : orden) {
        if (id >= 0) {
            qitem b = item(id);
            dlg_ColocaItem(b, b->ritem.left, y);
            dlg_MuestraItem(s_d->dlg, b);
        }
        y = (int16_t)(y + DGSERIES_ALTO_BOTON);
    }
    if (!c || d < 2) return;
    const BOOL familia = d == 2;
    // Plus adds a series when a family is selected and a profile further down, and minus and copy
    // change in the same way, so their help has to follow the depth.
    hlp_SetTextoAyudaItem(s_d->dlg, IT_DGSERIES_MAS, texto(familia ? 246 : 210));
    hlp_SetTextoAyudaItem(s_d->dlg, IT_DGSERIES_MENOS, texto(familia ? 247 : d == 3 ? 211 : 213));
    hlp_SetTextoAyudaItem(s_d->dlg, IT_DGSERIES_COPIAR, texto(d == 3 ? 212 : 214));
}

// Called after each change of the data or of the selection. The path is settled first because the
// other three steps index with it. If series were added or removed, rehace_indices must have run
// before.
static void actualiza(void)
{
    ajusta_camino();
    if (s_d->dlg == NULL) return;
    rehace_arbol();
    muestra_serie(profundidad() >= 3 ? CIERTO : FALSO);
    coloca_botones();
}

// Element 0 of the path is the root and is skipped. A NULL or one-element path selects the root.
// Positions that don't exist need no check here, since actualiza cuts the path back to what does.
void dgseries_selecciona(const array_t *camino)
{
    if (s_d == NULL) return;
    s_d->camino.clear();
    for (uint32_t i = 1; camino != NULL && i < arr_GetNumElementos(camino); i++)
        s_d->camino.push_back(arr_GetULong(camino, i));
    actualiza();
}

// NULL when no dialog is open. The array stays the module's own and may be replaced by an import,
// so the pointer shouldn't be kept.
const array_t *dgseries_series(void) { return s_d != NULL ? s_d->series : NULL; }

/* ---------------------------------------------------------------- the profile dialog */

static BOOL nuevo_perfil(serie_t *s, uint16_t posicion)
{
    // Starts as FALSO so that a dialog which leaves the flag alone counts as no change.
    BOOL cambiado = FALSO;
    dgedperf_nuevo_perfil(s, posicion, &cambiado);
    return cambiado;
}

static BOOL edita_perfil(serie_t *s, uint16_t indice)
{
    BOOL cambiado = FALSO;
    dgedperf_edita_perfil(s, indice, &cambiado);
    return cambiado;
}

/* ---------------------------------------------------------------- plus, minus, copy, edit */

static void mas(void)
{
    const size_t d = profundidad();
    if (d == 2) {
        BOOL si = FALSO;
        const uint32_t antes = num_series();
        dgedser_nueva_serie(s_d->series, (int)s_d->camino[0], s_d->modo == dgseries_SERIES_OBRA_SOLO_ACERO, &si);
        // Both the answer and the count are tested. Without a series really added, the last one in
        // the array would be an older one, and the selection would jump to it.
        if (!si || num_series() == antes) return;
        rehace_indices();
        const serie_t *nueva = serie(num_series() - 1);
        // The family is taken from the type of the new series and not from the selection. Being
        // last in the array, it is also last in its family: with four series now in family 1 the
        // selection becomes {1, 3}.
        const uint32_t f = (uint32_t)defperf_familia_tipo_perfil(nueva->tipo_perfil);
        s_d->camino = {f, num_en_familia(f) - 1};
    } else if (d >= 3) {
        serie_t *s = serie_elegida(NULL);
        // New profiles go to the end, which keeps the positions that the job refers to. Only in a
        // writable library with a profile selected does the new one take that profile's place and
        // push it down.
        uint16_t pos = serperf_num_perfiles(s);
        if (s_d->modo == dgseries_SERIES_BIBLIOTECA && d == 4) pos = (uint16_t)s_d->camino[2];
        if (!nuevo_perfil(s, pos)) return;
        s_d->camino.resize(2);
        s_d->camino.push_back(pos);
    }
    actualiza();
}

// Deleting a profile asks nothing and leaves the series selected. Deleting a series or a family
// asks first, and anything but the answer 1 cancels.
static void menos(void)
{
    const size_t d = profundidad();
    if (d < 2 || !editable()) return;
    if (d == 4) {
        serperf_borra_perfil(serie_elegida(NULL), (uint16_t)s_d->camino[2]);
        s_d->camino.resize(2);
        actualiza();
        return;
    }
    const std::string pregunta = cad_formato_texto(texto(215), texto_camino(texto(36)).c_str());
    if (di_DlogSiNo("%s", pregunta.c_str()) != 1) return;
    if (d == 2) {
        const uint32_t f = s_d->camino[0];
        // Goes backwards because each deletion moves the later series down by one while the
        // indices stay as they were. With positions {2, 5}, deleting 5 first leaves 2 valid; in
        // the other order the series at 5 would have moved to 4.
        for (uint32_t k = num_en_familia(f); k-- > 0;) {
            const uint32_t p = posicion(f, k);
            serperf_libera(serie(p));
            arr_BorrarPuntero(s_d->series, p);
        }
    } else {
        uint32_t p = 0;
        // serie_elegida fills p here, before the record is freed; the next line needs it to drop
        // the slot.
        serperf_libera(serie_elegida(&p));
        arr_BorrarPuntero(s_d->series, p);
        s_d->camino.resize(1);
    }
    rehace_indices();
    actualiza();
}

// The copied profile's name: the profile's with blanks appended until free.
static std::string nombre_copia(const serie_t *s, uint16_t p)
{
    // At least one blank is added, as the profile's own name is taken. If "X" and "X " both exist,
    // the copy is named "X" followed by two blanks.
    std::string n = serperf_nombre_perfil(s, p);
    int32_t pos = 0;
    do n += " ";
    while (arr_ExisteCADENA(s->nombres_perfiles, n.c_str(), &pos));
    return n;
}

static void copia(void)
{
    const size_t d = profundidad();
    if (d == 3) {
        uint32_t p = 0;
        const serie_t *s = serie_elegida(&p);
        // The copy enters the array before the rename dialog, which works on a position in it. On
        // a cancel it is taken out again, and the indices, not rebuilt yet, are still right.
        arr_AnyadirPuntero(s_d->series, serperf_copia(s));
        const uint32_t nueva = num_series() - 1;
        BOOL si = FALSO;
        dgedser_renombra_serie(s_d->series, nueva, &si);
        if (!si) {
            serperf_libera(serie(nueva));
            arr_BorrarPuntero(s_d->series, nueva);
            return;
        }
        rehace_indices();
        s_d->camino.resize(1);
        s_d->camino.push_back(num_en_familia(s_d->camino[0]) - 1);
    } else if (d == 4) {
        serie_t *s = serie_elegida(NULL);
        const uint16_t p = (uint16_t)s_d->camino[2];
        // In a library the copy goes right behind its model, in a job at the end so that no old
        // profile moves. Copying profile 3 of 10 gives position 4 in a library and 10 in a job.
        const uint16_t pos = modo_obra() ? serperf_num_perfiles(s) : (uint16_t)(p + 1);
        if (!serperf_duplica_perfil(s, p, pos, nombre_copia(s, p).c_str())) return;
        // The duplicate exists while it is being edited; leaving the dialog without changes
        // removes it again.
        if (!edita_perfil(s, pos)) {
            serperf_borra_perfil(s, pos);
            return;
        }
        s_d->camino[2] = pos;
    } else {
        return;
    }
    actualiza();
}

static void edita(void)
{
    const size_t d = profundidad();
    if (d < 3 || !editable()) return;
    BOOL si = FALSO;
    if (d == 3) {
        uint32_t p = 0;
        // Called only for the position, which the rename dialog takes in place of the record.
        serie_elegida(&p);
        dgedser_renombra_serie(s_d->series, p, &si);
    } else {
        si = edita_perfil(serie_elegida(NULL), (uint16_t)s_d->camino[2]);
    }
    if (si) actualiza();
}

/* ---------------------------------------------------------------- export, import, list */

// The series below the selection (the root: every family), in order;
// con_perfiles leaves out the series without profiles.
static std::vector<const serie_t *> recoge(BOOL con_perfiles)
{
    // The pointers are borrowed from the working array and hold only until a series is deleted or
    // the array replaced. With a profile selected the result is its whole series.
    std::vector<const serie_t *> r;
    auto familia = [&](uint32_t f) {
        for (uint32_t k = 0; k < num_en_familia(f); k++) {
            const serie_t *s = serie(posicion(f, k));
            if (!con_perfiles || serperf_num_perfiles(s) > 0) r.push_back(s);
        }
    };
    if (s_d->camino.empty()) {
        for (uint32_t f = 0; f < num_familias(); f++) familia(f);
    } else if (s_d->camino.size() == 1) {
        familia(s_d->camino[0]);
    } else {
        const serie_t *s = serie_elegida(NULL);
        if (!con_perfiles || serperf_num_perfiles(s) > 0) r.push_back(s);
    }
    return r;
}

// The check of the closing: some series, each with profiles.
static BOOL coleccion_valida(const std::vector<const serie_t *> &series)
{
    // Stops at the first fault and tells the user which series it is, so a collection with two
    // empty series gives one message per attempt.
    if (series.empty()) {
        di_DlogInfo("%s", texto(39));
        return FALSO;
    }
    for (const serie_t *s : series)
        if (serperf_num_perfiles(s) == 0) {
            const std::string t = cad_formato_texto(texto(40), s->nombre);
            di_DlogInfo("%s", t.c_str());
            return FALSO;
        }
    return CIERTO;
}

static void exporta(void)
{
    if (profundidad() > 3) return;
    const std::string pregunta = cad_formato_texto(texto(41), texto_camino(texto(36)).c_str());
    if (di_DlogSiNo("%s", pregunta.c_str()) != 1) return;
    // Asks for the series without profiles too, so that coleccion_valida reports them; filtering
    // here would drop them from the new library without a word.
    const std::vector<const serie_t *> series = recoge(FALSO);
    if (!coleccion_valida(series)) return;
    // The dialog gets the addresses of these strings and may put others in their place, so what
    // they point at afterwards is released below, accepted or not.
    char *base = cad_duplica(""), *nombre = cad_duplica(""), *desc = cad_duplica("");
    BOOL si = FALSO;
    dgedbib_edita_biblioteca(&base, &nombre, &desc, DGEDBIB_NUEVA, &si);
    if (si) {
        array_t *a = arr_Crear(0, elem_PUNTERO, 0);
        for (const serie_t *s : series) arr_AnyadirPuntero(a, (void *)s);
        biblioteca_t *b = bibperf_crea(nombre, desc, a);   // copies of the series, writable
        arr_DestruirPunteros(a, NULL);                       // the series stay the working array's
        bibperf_graba(b, base);
        bibperf_libera(b);
    }
    cad_libera(base);
    cad_libera(nombre);
    cad_libera(desc);
}

static void importa(void)
{
    // This check is here because boton doesn't make it for the import button, unlike the buttons
    // for plus, minus, copy and edit.
    if (!cambiable()) return;
    const int16_t modo = s_d->modo == dgseries_SERIES_BIBLIOTECA         ? 1
                         : s_d->modo == dgseries_SERIES_OBRA_SOLO_ACERO ? dgimpser_SERIES_OBRA_SOLO_ACERO
                                                                         : 0;
    BOOL si = FALSO;
    // Takes the address of the working array, so the array itself may be another one afterwards.
    // Pointers to series obtained before this call must not be used after it.
    dgimpser_importa_series(&s_d->series, modo, s_d->nombre.c_str(), &si);
    if (!si) return;
    rehace_indices();
    actualiza();
}

static void lista(void)
{
    if (profundidad() > 3) return;
    // Series without profiles are left out here, so the message below also appears when the
    // selection holds nothing but empty series.
    const std::vector<const serie_t *> series = recoge(CIERTO);
    if (series.empty()) {
        di_DlogInfo("%s", texto(42));
        return;
    }
    vdir_crea_directorios_de_fichero(DGSERIES_LISTADO);
    listado_t *l = vlist_abre_listado(DGSERIES_LISTADO, 0);
    if (l == NULL) return;
    vlist_cabecera(l, texto(45), texto(modo_obra() ? 44 : 43), s_d->nombre.c_str(), NULL, FALSO);
    vlist_pie_vacio(l);
    if (!modo_obra()) {
        char *nombre = NULL, *desc = NULL;
        BOOL escrito = FALSO;
        // The heading of a library's listing is read from the library by its base name, not from
        // the dialog. If it can't be read, the listing simply starts with the series.
        if (bibperf_lee_datos(s_d->nombre.c_str(), NULL, &nombre, &desc)) {
            if (!cad_es_cadena_en_blanco(nombre)) vlist_printf(l, "%s: %s", texto(99), nombre), escrito = CIERTO;
            if (!cad_es_cadena_en_blanco(desc)) vlist_printf(l, "%s: %s", texto(100), desc), escrito = CIERTO;
        }
        // The two blank lines separate the heading from the series, so they are written only if
        // there was a heading.
        if (escrito) {
            vlist_escribe_linea(l, " ");
            vlist_escribe_linea(l, " ");
        }
        if (nombre != NULL) cad_libera(nombre);
        if (desc != NULL) cad_libera(desc);
    }
    array_t *a = arr_Crear(0, elem_PUNTERO, 0);
    for (const serie_t *s : series) arr_AnyadirPuntero(a, (void *)s);
    serperf_lista_series(l, a, 1);
    arr_DestruirPunteros(a, NULL);
    // The listing has to be closed before the viewer opens the same file, or its last lines might
    // not be there yet.
    vlist_cierra_listado(l);
    const std::string documento = s_d->directorio + "\\" + texto(46);
    di_DlogEditScrollFich(texto(45), NULL, DGSERIES_LISTADO, documento.c_str());
}

/* ---------------------------------------------------------------- buttons and the tree's selection */

static void boton(int16_t id)
{
    // The modes are checked again here, although coloca_botones hides these buttons in a read-only
    // library. Export and list change nothing in the array and are open to every mode.
    switch (id) {
    case IT_DGSERIES_MAS: if (cambiable()) mas(); break;
    case IT_DGSERIES_MENOS: if (cambiable()) menos(); break;
    case IT_DGSERIES_COPIAR: if (cambiable()) copia(); break;
    case IT_DGSERIES_EDITAR: if (cambiable()) edita(); break;
    case IT_DGSERIES_EXPORTAR: exporta(); break;
    case IT_DGSERIES_IMPORTAR: importa(); break;
    case IT_DGSERIES_LISTAR: lista(); break;
    default: break;
    }
}

static void pulsa_boton(qdlog dlg, qitem it)
{
    if (s_d != NULL && dlg == s_d->dlg && it != NULL) boton(dlg_GetIdItem(it));
}

// Every path answers 1. A click on the tree moves the selection, and any other item goes to boton,
// which ignores the ids it doesn't know.
int16_t dgseries_item(qdlog dlg, qitem it, qevt)
{
    if (s_d == NULL || dlg != s_d->dlg || it == NULL) return 1;
    const int16_t id = dlg_GetIdItem(it);
    if (id == IT_DGSERIES_ARBOL) {
        if (s_d->actualizando) return 1;
        array_t *c = arb_GetCamino(it);
        dgseries_selecciona(c);   // nothing selected: the root
        // dgseries_selecciona has copied the positions into camino, so the path can go.
        if (c != NULL) arr_Destruir(c);
        return 1;
    }
    boton(id);
    return 1;
}

/* ---------------------------------------------------------------- closing */

// A profile is old when the caller's array had it.
static BOOL perfil_antiguo(uint32_t s, uint16_t p)
{
    // Position s means the same series in both arrays as long as the job's series stay in front.
    // If the caller's series 0 had 6 profiles, its profile 5 is old and its profile 6 is not.
    return s < num_originales() &&
                   p < serperf_num_perfiles((const serie_t *)arr_GetPuntero(s_d->original, s))
               ? CIERTO
               : FALSO;
}

// A 0 refuses the closing and a 1 lets it through. Any result other than 1 passes unchecked, so a
// dialog can be left with a collection that couldn't be accepted.
static int16_t fin(qdlog dlg, int16_t resultado)
{
    if (s_d == NULL || dlg != s_d->dlg || resultado != 1) return 1;
    std::vector<const serie_t *> todas;
    for (uint32_t i = 0; i < num_series(); i++) todas.push_back(serie(i));
    if (!coleccion_valida(todas)) return 0;
    if (!modo_obra()) return 1;
    // a profile name in two series, unless both profiles are the job's own
    const char *botones[3] = {texto(56), texto(57), texto(58)};
    // Compares each pair of series once. A clash counts if at least one of the two profiles was
    // added since the opening, because the user can still rename that one.
    for (uint32_t i = 0; i < num_series(); i++)
        for (uint32_t j = i + 1; j < num_series(); j++) {
            const serie_t *a = serie(i), *b = serie(j);
            for (uint16_t p = 0; p < serperf_num_perfiles(a); p++) {
                int32_t q = 0;
                const char *n = serperf_nombre_perfil(a, p);
                if (!arr_ExisteCADENA(b->nombres_perfiles, n, &q)) continue;
                if (perfil_antiguo(i, p) && perfil_antiguo(j, (uint16_t)q)) continue;
                const std::string t = cad_formato_texto(texto(47), n, a->nombre, b->nombre);
                const int16_t r = di_DlogBotones(texto(59), 2, "%s", 3, botones, FALSO, t.c_str());
                // Answer 1 accepts this clash and all that may follow, 0 accepts this one and goes
                // on to the next, and anything else returns to the dialog.
                if (r == 1) return 1;
                if (r != 0) return 0;
            }
        }
    return 1;
}

/* ---------------------------------------------------------------- opening */

static void libera_estado(void)
{
    // Handles a record at any stage: entries not built are NULL, and series is NULL once it has
    // been handed to the caller. The original array isn't touched, as it was never the module's.
    for (int f = 0; f < 4; f++)
        if (s_d->indices[f] != NULL) arr_Destruir(s_d->indices[f]);
    if (s_d->series != NULL) serperf_libera_series(&s_d->series);
    delete s_d;
    s_d = NULL;
}

BOOL dgseries_edita_series(const char *nombreFichero, int16_t tipoBiblioteca, array_t **series, BOOL *modificado)
{
    // Set before any check, so each early return leaves the caller with FALSO.
    if (modificado != NULL) *modificado = FALSO;
    ASERTO(nombreFichero != NULL && series != NULL);
    ASERTO(tipoBiblioteca >= dgseries_SERIES_BIBLIOTECA && tipoBiblioteca <= dgseries_SERIES_OBRA);
    if (nombreFichero == NULL || series == NULL || tipoBiblioteca < dgseries_SERIES_BIBLIOTECA ||
        tipoBiblioteca > dgseries_SERIES_OBRA)
        return FALSO;
    ASERTO(tipoBiblioteca != dgseries_SERIES_BIBLIOTECA_SOLO_LECTURA || *series != NULL);
    if (tipoBiblioteca == dgseries_SERIES_BIBLIOTECA_SOLO_LECTURA && *series == NULL) return FALSO;
    ASERTO(s_d == NULL);
    // There is a single record s_d, so a second opening while one is running is turned down.
    if (s_d != NULL) return FALSO;
    // Read before s_d is created; if it fails there is nothing to undo.
    qdlog dlg = res_LeeDialogo(PERFIL2_RECURSOS, DGSERIES_DIALOGO, -2);
    ASERTO(dlg != NULL);
    if (dlg == NULL) return FALSO;
    // The empty braces zero the pointers, which rehace_indices, libera_estado and actualiza test
    // against NULL.
    s_d = new datos_dgseries_t{};
    s_d->modo = tipoBiblioteca;
    char *base = vdir_nombre_base(nombreFichero);
    s_d->nombre = base != NULL ? base : "";
    cad_libera(base);
    if (modo_obra()) {
        char *dir = vdir_directorio(nombreFichero);
        s_d->directorio = dir != NULL ? dir : "";
        cad_libera(dir);
        while (!s_d->directorio.empty() && (s_d->directorio.back() == '\\' || s_d->directorio.back() == '/'))
            s_d->directorio.pop_back();
    } else {
        s_d->directorio = DGSERIES_DIRECTORIO_BIBLIOTECAS;
    }
    s_d->original = *series;
    s_d->series = arr_Crear(0, elem_PUNTERO, 0);
    // Each series is copied, not just its pointer, so leaving the dialog without accepting costs
    // nothing: the caller's records were never changed.
    for (uint32_t i = 0; *series != NULL && i < arr_GetNumElementos(*series); i++)
        arr_AnyadirPuntero(s_d->series, serperf_copia((const serie_t *)arr_GetPuntero(*series, i)));
    rehace_indices();
    // Must be taken right after the first indices and before any editing, as
    // dgseries_SePuedeEditar treats these counts as the state at opening.
    for (int f = 0; f < 4; f++) s_d->num_iniciales[f] = num_en_familia((uint32_t)f);
    // item and pon_texto go through s_d->dlg, so it is set before any of the calls below.
    s_d->dlg = dlg;
    // Items with an id below the tree's keep the function they came with.
    for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente)
        if (it->id >= IT_DGSERIES_ARBOL) dlg_SetFuncItem(it, dgseries_item);
    ctl_BotonesMasMenos(dlg, -1, IT_DGSERIES_MAS, IT_DGSERIES_MENOS, IT_DGSERIES_COPIAR, pulsa_boton, pulsa_boton,
                        pulsa_boton, CIERTO);
    static const struct {
        int16_t id;
        const char *imagen;
    } imagenes[] = {{IT_DGSERIES_LISTAR, "/usr/velk/bralden/listar.mmn"},
                    {IT_DGSERIES_EXPORTAR, "/usr/velk/bralden/export2.mmn"},
                    {IT_DGSERIES_IMPORTAR, "/usr/velk/bralden/import2.mmn"},
                    {IT_DGSERIES_EDITAR, "/usr/velk/bralden/editar.mmn"}};
    for (const auto &im : imagenes) {
        const char *t[3] = {im.imagen, im.imagen, im.imagen};
        ctl_BotonImagen(dlg, item(im.id), t, CIERTO, 1, 0, 0, pulsa_boton);
    }
    vistaper_crea(dlg, item(IT_DGSERIES_VISTA));
    const std::string rotulo = cad_formato_texto("%s:", texto(modo_obra() ? 67 : 68));
    pon_texto(IT_DGSERIES_ROTULO, rotulo.c_str());
    pon_texto(IT_DGSERIES_PROPIETARIO, s_d->nombre.c_str());
    dlg_ColocaItemDerecha(dlg, item(IT_DGSERIES_PROPIETARIO), item(IT_DGSERIES_ROTULO), 1);
    for (int16_t id : {IT_DGSERIES_NOMBRE, IT_DGSERIES_DESCRIPCION, IT_DGSERIES_TIPO}) pon_texto(id, " ");
    // A read-only library has nothing to accept, so the item is taken away; the test of cambiable
    // after the dialog also stops a copy from being handed back.
    if (!cambiable()) dlg_OcultaItem(dlg, item(1));
    static const hlp_par_t ayudas[] = {{IT_DGSERIES_EXPORTAR, 49}, {IT_DGSERIES_IMPORTAR, 50},
                                       {IT_DGSERIES_LISTAR, 51},   {IT_DGSERIES_EDITAR, 52},
                                       {IT_DGSERIES_MAS, 53},      {IT_DGSERIES_MENOS, 54},
                                       {IT_DGSERIES_COPIAR, 55}};
    hlp_AyudaDlog(dlg, ayudas, (int16_t)(sizeof ayudas / sizeof ayudas[0]), PERFIL2_CATALOGO);
    // camino is still empty, so the dialog opens with the root selected and no series shown.
    actualiza();
    const BOOL aceptado = hlp_EjecutaDlogAyuda(dlg, fin) == 1 ? CIERTO : FALSO;
    hlp_LiberaAyuda(dlg);
    dlg_LiberaDlog(dlg);
    // The dialog is gone, and with NULL here actualiza would stop before touching any item.
    s_d->dlg = NULL;
    const BOOL devuelve = aceptado && cambiable() ? CIERTO : FALSO;
    if (devuelve) {
        // The caller's array is freed only now, after fin has made its comparisons with it. From
        // here on s_d->original must not be read.
        if (*series != NULL) serperf_libera_series(series);
        *series = s_d->series;
        // The working array belongs to the caller now; without this libera_estado would free it
        // under him.
        s_d->series = NULL;
    }
    libera_estado();
    if (modificado != NULL) *modificado = devuelve;
    return devuelve;
}
