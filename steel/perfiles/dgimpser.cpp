// dgimpser.cpp - the series import dialog (see dgimpser.h).
//
// Module state: s_d, the record of the dialog that is open (NULL between
// openings).
#define MODULO_FUENTE "dgimpser (PERFIL2)"

#include "dgimpser.h"

#include <string>
#include <strings.h>
#include <vector>

#include "arbitem.h"
#include "arbser.h"
#include "ayuda.h"
#include "bibperf.h"
#include "bucledlg.h"
#include "ctlcompu.h"
#include "datmater.h"
#include "defperf.h"
#include "dlginfo.h"
#include "herram.h"
#include "plat_arbol.h"
#include "popupitm.h"
#include "recurgen.h"
#include "serperf.h"
#include "utildlg.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

#define PERFIL2_RECURSOS "/usr/VELK/BRALDEN/PERFIL2"
#define DGIMPSER_LONGITUD_NOMBRE 35

namespace {   // the dialog's own records: other modules have a lado_t of their own

// One side of the dialog: an array of series and its positions by family.
namespace {
// Owns its series array and the four index arrays. An index array holds positions into series, not
// pointers to series, so a change to series makes the indices stale until indices() runs again.
// arbol only borrows series, indices and the text of raiz, so rehace_arbol refills it before the
// tree is drawn.
typedef struct lado_t {
    array_t *series = NULL;
    array_t *indices[4] = {NULL, NULL, NULL, NULL};
    std::string raiz;
    arbser_t arbol = {};   // what the tree shows
} lado_t;
}  // namespace

namespace {
// Owns everything the open dialog works on except dlg, which dgimpser_importa_series releases
// itself. Both sides hold deep copies, so the caller's array stays as it was while the user
// imports. guardado equals destino.series whenever no import is running; importa relies on that to
// undo a stopped one.
typedef struct datos_dgimpser_t {
    int16_t modo;
    std::string nombre;              // the destination's
    std::vector<std::string> bases;  // the libraries offered
    lado_t destino, origen;
    array_t *guardado;               // the destination before the import under way
    std::string base_origen;
    // Empty means the whole library, one element a family, two a family and the series' position
    // within that family.
    std::vector<uint32_t> camino;    // the library tree's selection below its root
    int eleccion;                    // the last choice of a clash
    qdlog dlg;
} datos_dgimpser_t;
}  // namespace

}   // namespace

static datos_dgimpser_t *s_d = NULL;

static const char *texto(uint16_t n) { return msg_texto(PERFIL2_CATALOGO, n); }
static qitem item(int16_t id) { return dlg_GetItem(s_d->dlg, id); }
// Families are numbered from 0 with the generic one last, so a count of 3 is enough to leave it
// out of the trees and of a whole-library import.
static uint32_t num_familias(void) { return s_d->modo == dgimpser_SERIES_OBRA_SOLO_ACERO ? 3 : 4; }

// Deep copy: each series is duplicated, so the result and the source can be freed independently. A
// NULL array gives an empty array, not NULL, and callers can count its elements without a check.
static array_t *copia_series(const array_t *a)
{
    array_t *r = arr_Crear(0, elem_PUNTERO, 0);
    for (uint32_t i = 0; a != NULL && i < arr_GetNumElementos(a); i++)
        arr_AnyadirPuntero(r, serperf_copia((const serie_t *)arr_GetPuntero(a, i)));
    return r;
}

// Must follow each change to l->series. It fills all four families whatever the mode; num_familias
// decides how many of them are used.
static void indices(lado_t *l)
{
    for (int f = 0; f < 4; f++) {
        if (l->indices[f] != NULL) arr_Destruir(l->indices[f]);
        l->indices[f] = serperf_indices_series_familia(l->series, f);
    }
}

// Leaves the side as newly built, with its pointers NULL, so releasing it twice in a row does no
// harm.
static void libera_lado(lado_t *l)
{
    for (int f = 0; f < 4; f++)
        if (l->indices[f] != NULL) arr_Destruir(l->indices[f]);
    if (l->series != NULL) serperf_libera_series(&l->series);
    *l = lado_t{};
}

static uint32_t en_familia(const lado_t *l, uint32_t f) { return f < 4 ? arr_GetNumElementos(l->indices[f]) : 0; }
static const serie_t *serie_de(const lado_t *l, uint32_t f, uint32_t k)
{
    // Two steps: if family 1 has the positions {4, 7}, then f = 1, k = 1 reads 7 and returns
    // series[7]. k must be below en_familia(l, f), as nothing is checked here.
    return (const serie_t *)arr_GetPuntero(l->series, arr_GetULong(l->indices[f], k));
}

/* ---------------------------------------------------------------- the trees */

static void rehace_arbol(int16_t id, lado_t *l)
{
    if (s_d->dlg == NULL) return;
    // The structure lives in the side, not on the stack, and is refilled each time because the
    // series array, or the buffer behind raiz, may have been replaced since the last call.
    l->arbol = arbser_t{l->series, l->indices, l->raiz.c_str(), num_familias(), FALSO};
    arb_ActualizaArbol(item(id), 1, arbser_describe, &l->arbol);
    plat_hwnd_t t = arb_Control(item(id));
    if (t == NULL) return;
    // The rebuilt tree gets its root opened so that the families show at once; without a control
    // or a root node there is nothing to open.
    plat_arbol_nodo_t r = (plat_arbol_nodo_t)plat_mensaje_envia(t, PLAT_TVM_GETNEXTITEM, PLAT_TVGN_ROOT, 0);
    if (r != NULL) plat_mensaje_envia(t, PLAT_TVM_EXPAND, PLAT_TVE_EXPAND, (plat_lparam_t)r);
}

/* ---------------------------------------------------------------- the library */

static void carga_origen(int16_t i)
{
    libera_lado(&s_d->origen);
    s_d->camino.clear();
    // An empty array stands in until the library has been read, so a failed read or an index out
    // of range still leaves a valid side with no series.
    s_d->origen.series = arr_Crear(0, elem_PUNTERO, 0);
    s_d->base_origen = i >= 0 && (size_t)i < s_d->bases.size() ? s_d->bases[(size_t)i] : "";
    biblioteca_t *b = s_d->base_origen.empty() ? NULL : bibperf_lee(s_d->base_origen.c_str());
    if (b != NULL) {
        serperf_libera_series(&s_d->origen.series);
        // The series are copied because the library that owns them is freed two lines below; its
        // name is likewise copied into raiz first.
        s_d->origen.series = copia_series(b->series);
        s_d->origen.raiz = b->nombre;
        bibperf_libera(b);
    } else {
        s_d->origen.raiz = s_d->base_origen;
    }
    indices(&s_d->origen);
    rehace_arbol(IT_DGIMPSER_ORIGEN, &s_d->origen);
}

void dgimpser_selecciona_origen(const array_t *camino)
{
    if (s_d == NULL) return;
    s_d->camino.clear();
    // Element 0 is the root and is skipped. A path [0, 2, 5] leaves camino = {2, 5}; [0] or NULL
    // leaves it empty, which selects the whole library.
    for (uint32_t i = 1; camino != NULL && i < arr_GetNumElementos(camino) && i <= 2; i++)
        s_d->camino.push_back(arr_GetULong(camino, i));
    // Positions that do not exist fall back to the level above: an unknown family becomes the
    // whole library, and an unknown series becomes its family. importa can therefore index with
    // camino unchecked.
    if (!s_d->camino.empty() && s_d->camino[0] >= num_familias()) s_d->camino.clear();
    if (s_d->camino.size() == 2 && s_d->camino[1] >= en_familia(&s_d->origen, s_d->camino[0])) s_d->camino.resize(1);
}

// The array still belongs to the dialog. A stopped import frees it and builds another, so a
// pointer obtained earlier must not be kept across an import.
const array_t *dgimpser_destino(void) { return s_d != NULL ? s_d->destino.series : NULL; }
int16_t dgimpser_num_bibliotecas(void) { return s_d != NULL ? (int16_t)s_d->bases.size() : 0; }
const char *dgimpser_biblioteca(int16_t i)
{
    return s_d != NULL && i >= 0 && (size_t)i < s_d->bases.size() ? s_d->bases[(size_t)i].c_str() : "";
}

/* ---------------------------------------------------------------- importing */

static int32_t posicion_en_destino(const char *nombre)
{
    // The comparison is exact, including case. Series added earlier in the same import are found
    // too, so two source series with one name clash with each other.
    for (uint32_t i = 0; i < arr_GetNumElementos(s_d->destino.series); i++)
        if (strcmp(((const serie_t *)arr_GetPuntero(s_d->destino.series, i))->nombre, nombre) == 0) return (int32_t)i;
    return -1;
}

// The name the user gives the imported series; FALSO when the box was left.
static BOOL otro_nombre(const serie_t *s, std::string *nombre)
{
    for (;;) {
        char buffer[DGIMPSER_LONGITUD_NOMBRE + 1];
        // Pads the proposal with blanks to 35 characters and cuts a longer name there: a
        // 3-character name gets 32 blanks. The blanks are stripped again after the edit. As the
        // buffer is filled inside the loop, each retry proposes the original name, not the
        // rejected one.
        snprintf(buffer, sizeof buffer, "%-*.*s", DGIMPSER_LONGITUD_NOMBRE, DGIMPSER_LONGITUD_NOMBRE, s->nombre);
        if (di_DlogEditTexto(texto(69), "%s", buffer, NULL, texto(65)) != 1) return FALSO;
        char *n = cad_duplica_sin_blancos_finales(buffer);
        *nombre = n;
        cad_libera(n);
        if (cad_es_cadena_en_blanco(nombre->c_str())) {
            di_DlogInfo("%s", texto(119));
            continue;
        }
        if (posicion_en_destino(nombre->c_str()) < 0) return CIERTO;
        const std::string t = cad_formato_texto(texto(61), nombre->c_str());
        di_DlogInfo("%s", t.c_str());
    }
}

// One series into the destination; FALSO when its clash was left unanswered.
static BOOL importa_una(const serie_t *s)
{
    const int32_t p = posicion_en_destino(s->nombre);
    if (p < 0) {
        arr_AnyadirPuntero(s_d->destino.series, serperf_copia(s));
        return CIERTO;
    }
    const char *opciones[3] = {texto(62), texto(63), texto(64)};
    // Replacing is the third option, so passing 2 keeps it off the list outside mode 1 and marcada
    // == 2 cannot come up there.
    const int16_t n = s_d->modo == dgimpser_SERIES_BIBLIOTECA ? 3 : 2;
    for (;;) {
        // The remembered choice is used only if it is on the list; otherwise the first one is
        // marked.
        int marcada = s_d->eleccion < n ? s_d->eleccion : 0;
        const std::string t = cad_formato_texto(texto(61), s->nombre);
        if (di_DlogRadioBotones(texto(50), "%s", n, opciones, &marcada, t.c_str()) != 1) return FALSO;
        s_d->eleccion = marcada;
        // Skipping counts as settled, so it returns CIERTO and the import goes on with the next
        // series.
        if (marcada == 0) return CIERTO;
        if (marcada == 2) {
            // The replacement takes the old series' slot, so the order of the destination does not
            // change. p is still right here because nothing is added or removed before this
            // return.
            serperf_libera(arr_GetPuntero(s_d->destino.series, (uint32_t)p));
            arr_SetPuntero(s_d->destino.series, (uint32_t)p, serperf_copia(s));
            return CIERTO;
        }
        std::string nombre;
        if (!otro_nombre(s, &nombre)) continue;   // back to the choice
        arr_AnyadirPuntero(s_d->destino.series, serperf_copia_con_nombre(s, nombre.c_str()));
        return CIERTO;
    }
}

static void importa(void)
{
    // The question names what is about to be imported, going as deep as the selection: library,
    // then family, then series.
    std::string t = s_d->base_origen;
    if (!s_d->camino.empty()) t += std::string(" / ") + dmater_nombre_tipo_material((int)s_d->camino[0]);
    if (s_d->camino.size() >= 2) t += std::string(" / ") + serie_de(&s_d->origen, s_d->camino[0], s_d->camino[1])->nombre;
    const std::string pregunta = cad_formato_texto(texto(66), t.c_str());
    if (di_DlogSiNo("%s", pregunta.c_str()) != 1) return;
    // Borrowed pointers into origen.series, gathered before the first change. They stay valid
    // because importing copies from that side without altering it.
    std::vector<const serie_t *> series;
    auto familia = [&](uint32_t f) {
        for (uint32_t k = 0; k < en_familia(&s_d->origen, f); k++) series.push_back(serie_de(&s_d->origen, f, k));
    };
    // With no selection only the families of the mode are walked, so in mode 2 the library's
    // generic series are left out.
    if (s_d->camino.empty())
        for (uint32_t f = 0; f < num_familias(); f++) familia(f);
    else if (s_d->camino.size() == 1)
        familia(s_d->camino[0]);
    else
        series.push_back(serie_de(&s_d->origen, s_d->camino[0], s_d->camino[1]));
    BOOL completa = CIERTO;
    for (const serie_t *s : series)
        if (!importa_una(s)) {
            completa = FALSO;
            break;
        }
    if (completa) {
        // The finished import becomes the new state to return to, so stopping a later one undoes
        // only that later one.
        serperf_libera_series(&s_d->guardado);
        s_d->guardado = copia_series(s_d->destino.series);
    } else {
        // a stopped import changes nothing
        serperf_libera_series(&s_d->destino.series);
        // Copies rather than hands over guardado, which is needed again for the next import. If
        // the third of five series is left unanswered, the two already added disappear with this
        // step.
        s_d->destino.series = copia_series(s_d->guardado);
    }
    // The indices were stale during the loop, which is harmless because the clash search walks the
    // series array itself. They must be right again before the tree is rebuilt.
    indices(&s_d->destino);
    rehace_arbol(IT_DGIMPSER_DESTINO, &s_d->destino);
}

/* ---------------------------------------------------------------- items and closing */

static void pulsa_boton(qdlog dlg, qitem it)
{
    if (s_d != NULL && dlg == s_d->dlg && it != NULL && dlg_GetIdItem(it) == IT_DGIMPSER_IMPORTAR) importa();
}

int16_t dgimpser_item(qdlog dlg, qitem it, qevt)
{
    if (s_d == NULL || dlg != s_d->dlg || it == NULL) return 1;
    switch (dlg_GetIdItem(it)) {
    case IT_DGIMPSER_BIBLIOTECAS: {
        const int16_t i = pop_GetSeleccion(dlg, IT_DGIMPSER_BIBLIOTECAS);
        // Picking the library already shown does nothing, which saves a read and keeps the
        // selection in its tree.
        if (i >= 0 && (size_t)i < s_d->bases.size() && s_d->bases[(size_t)i] != s_d->base_origen) carga_origen(i);
        break;
    }
    case IT_DGIMPSER_ORIGEN: {
        // The path array is ours to destroy; the selection copies the numbers it needs from it.
        array_t *c = arb_GetCamino(it);
        dgimpser_selecciona_origen(c);
        if (c != NULL) arr_Destruir(c);
        break;
    }
    case IT_DGIMPSER_IMPORTAR: importa(); break;
    default: break;
    }
    return 1;
}

// Returning 0 keeps the dialog open. Results other than 1 pass unchecked, so the user can leave
// with a destination that could not be accepted.
static int16_t fin(qdlog dlg, int16_t resultado)
{
    if (s_d == NULL || dlg != s_d->dlg || resultado != 1) return 1;
    const uint32_t n = arr_GetNumElementos(s_d->destino.series);
    if (n == 0) {
        di_DlogInfo("%s", texto(39));
        return 0;
    }
    // Checks the whole destination, including series that were there before the dialog opened, and
    // stops at the first one without profiles.
    for (uint32_t i = 0; i < n; i++) {
        const serie_t *s = (const serie_t *)arr_GetPuntero(s_d->destino.series, i);
        if (serperf_num_perfiles(s) == 0) {
            const std::string t = cad_formato_texto(texto(40), s->nombre);
            di_DlogInfo("%s", t.c_str());
            return 0;
        }
    }
    return 1;
}

void dgimpser_importa_series(array_t **seriesPerfiles, int16_t tipoSeries, const char *nombre, BOOL *aceptado)
{
    if (aceptado != NULL) *aceptado = FALSO;
    ASERTO(seriesPerfiles != NULL && tipoSeries >= 0 && tipoSeries <= 2);
    // There is one record for the module, so a second opening while one is active returns with
    // *aceptado FALSO.
    if (seriesPerfiles == NULL || tipoSeries < 0 || tipoSeries > 2 || s_d != NULL) return;
    // Mode 2 shows three families, so generic series already in the array would be carried along
    // unseen; such an array is refused before anything is opened.
    if (tipoSeries == dgimpser_SERIES_OBRA_SOLO_ACERO && *seriesPerfiles != NULL) {
        array_t *g = serperf_indices_series_familia(*seriesPerfiles, DEFPERF_FAMILIA_GENERICO);
        const BOOL genericas = arr_GetNumElementos(g) > 0;
        arr_Destruir(g);
        ASERTO(!genericas);
        if (genericas) return;
    }
    std::vector<std::string> bases;
    array_t *nombres = bibperf_nombres_bibliotecas();
    for (uint32_t i = 0; i < arr_GetNumElementos(nombres); i++) {
        const char *b = arr_GetCADENA(nombres, i);
        // The destination library is left out by name, ignoring case, so it cannot be imported
        // into itself.
        if (tipoSeries == dgimpser_SERIES_BIBLIOTECA && nombre != NULL && strcasecmp(b, nombre) == 0) continue;
        bases.push_back(b);
    }
    arr_Destruir(nombres);
    ASERTO(!bases.empty());
    if (bases.empty()) return;
    qdlog dlg = res_LeeDialogo(PERFIL2_RECURSOS, DGIMPSER_DIALOGO, -2);
    ASERTO(dlg != NULL);
    if (dlg == NULL) return;
    // Created only after the checks and the resource read, so the early returns above have nothing
    // to release.
    s_d = new datos_dgimpser_t{};
    s_d->modo = tipoSeries;
    s_d->nombre = nombre != NULL ? nombre : "";
    s_d->bases = bases;
    s_d->destino.series = copia_series(*seriesPerfiles);
    s_d->destino.raiz = texto(46);
    s_d->guardado = copia_series(*seriesPerfiles);
    indices(&s_d->destino);
    // item() looks items up through s_d->dlg, so this must come before the first use of it below.
    s_d->dlg = dlg;
    for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente)
        if (it->id >= IT_DGIMPSER_DESTINO) dlg_SetFuncItem(it, dgimpser_item);
    static const char *imagen[3] = {"/usr/velk/bralden/importar.mmn", "/usr/velk/bralden/importar.mmn",
                                    "/usr/velk/bralden/importar.mmn"};
    ctl_BotonImagen(dlg, item(IT_DGIMPSER_IMPORTAR), imagen, CIERTO, 1, 0, 0, pulsa_boton);
    const std::string rotulo = cad_formato_texto("%s:", texto(tipoSeries == dgimpser_SERIES_BIBLIOTECA ? 68 : 67));
    dlg_SetTextoItem(dlg, item(IT_DGIMPSER_ROTULO), rotulo.c_str());
    dlg_SetTextoItem(dlg, item(IT_DGIMPSER_NOMBRE), s_d->nombre.c_str());
    dlg_ColocaItemDerecha(dlg, item(IT_DGIMPSER_NOMBRE), item(IT_DGIMPSER_ROTULO), 1);
    dlg_SetTextoItem(dlg, item(IT_DGIMPSER_AYUDA), texto(89));
    dlg_CentraItemSobre(dlg, item(IT_DGIMPSER_AYUDA), item(IT_DGIMPSER_IMPORTAR));
    std::vector<const char *> p;
    for (const std::string &b : s_d->bases) p.push_back(b.c_str());
    h_LlenaPopUp(dlg, item(IT_DGIMPSER_BIBLIOTECAS), p.data(), (int16_t)p.size(), 0, 0, 12);
    static const hlp_par_t ayudas[] = {{IT_DGIMPSER_IMPORTAR, 50}};
    hlp_AyudaDlog(dlg, ayudas, 1, PERFIL2_CATALOGO);
    rehace_arbol(IT_DGIMPSER_DESTINO, &s_d->destino);
    // Loads the first library explicitly, to match the pop-up's initial position 0. bases is not
    // empty at this point.
    carga_origen(0);
    const BOOL si = hlp_EjecutaDlogAyuda(dlg, fin) == 1 ? CIERTO : FALSO;
    hlp_LiberaAyuda(dlg);
    // The dialog goes before the two sides, since its trees were built on data that s_d owns.
    dlg_LiberaDlog(dlg);
    if (si) {
        // The caller's old array is freed only now, after acceptance; it receives a fresh copy
        // because destino is released just below.
        if (*seriesPerfiles != NULL) serperf_libera_series(seriesPerfiles);
        *seriesPerfiles = copia_series(s_d->destino.series);
    }
    libera_lado(&s_d->destino);
    libera_lado(&s_d->origen);
    serperf_libera_series(&s_d->guardado);
    delete s_d;
    s_d = NULL;
    if (aceptado != NULL) *aceptado = si;
}
