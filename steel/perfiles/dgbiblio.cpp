// dgbiblio.cpp - the library list and library header dialogs (see
// dgbiblio.h).
//
// Module state: s_lista, the record of the library list while it is open,
// and s_cab, the header dialog's while it is open (each modal, one at a
// time; the header may open over the list).
#define MODULO_FUENTE "dgbiblio (PERFIL2)"

#include "dgbiblio.h"

#include <cstring>
#include <string>
#include <strings.h>
#include <vector>

#include "antperf.h"
#include "atrib.h"
#include "ayuda.h"
#include "bibperf.h"
#include "bucledlg.h"
#include "ctlcompu.h"
#include "datmater.h"
#include "dgseries.h"
#include "dlginfo.h"
#include "dlgscrol.h"
#include "herram.h"
#include "listaitm.h"
#include "popupitm.h"
#include "primitiv.h"
#include "recurgen.h"
#include "serperf.h"
#include "utildlg.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

// Runs two modal dialogs over the library files. dglsbib_lista_bibliotecas loads the list dialog,
// fills one row per readable file through reconstruye and sends button presses to boton, which
// starts the action for the selected row. Actions that need a base name, name or description go
// through dgedbib_edita_biblioteca, whose closing check fin_cabecera refuses bad input before
// anything is written. Actions that add or remove a library then bring filas and num_ficheros up
// to date, since the list shows filas and not the disk. The callbacks reach their data through
// s_lista and s_cab, so these must be set before a dialog runs.
#define PERFIL2_RECURSOS "/usr/VELK/BRALDEN/PERFIL2"
#define DGBIBLIO_IMAGEN_EDITAR "/usr/velk/bralden/editar.mmn"

static const char *texto(uint16_t n) { return msg_texto(PERFIL2_CATALOGO, n); }

// Passed through "%s" so that a percent sign in a catalogue text is shown and not read as a
// format.
static void aviso(uint16_t n) { di_DlogInfo("%s", texto(n)); }

/* ---------------------------------------------------------------- the header dialog */

namespace {
// Shared by the closing check and the final reading of the fields. leido needs both the whole
// texts and the cut ones put on screen to tell an untouched field from an edited one.
typedef struct datos_dgedbib_t {
    int16_t modo;
    std::string propio;                 // the base name the dialog opened with
    std::string nombre, descripcion;    // whole texts
    std::string nombre_visto, descripcion_visto;   // as first shown (cut)
    qdlog dlg;
} datos_dgedbib_t;
}  // namespace

static datos_dgedbib_t *s_cab = NULL;

// A text cut to n characters, a longer one ending in "..".
static std::string cortado(const std::string &t, size_t n)
{
    // n must be at least 2, since n - 2 is unsigned. With n = 30 a text of 30 characters stays
    // whole and one of 35 becomes its first 28 plus "..", again 30 long.
    return t.size() <= n ? t : t.substr(0, n - 2) + "..";
}

static std::string texto_item(qdlog dlg, int16_t id)
{
    const char *t = dlg_GetTextoItem(dlg_GetItem(dlg, id));
    // A null text becomes "", because a std::string must not be built from a null pointer.
    return t != NULL ? t : "";
}

// A field left as it was first shown keeps the whole text.
static std::string leido(int16_t id, const std::string &visto, const std::string &entero)
{
    const std::string t = texto_item(s_cab->dlg, id);
    // A name of 35 characters shown as 28 and ".." comes back with all 35 if untouched; once
    // edited, the field's text is taken as it stands.
    return t == visto ? entero : t;
}

// Whether another library file has the base name (ignoring case); in mode
// 0 the library's own base name in other letters is no clash.
static BOOL base_ocupada(const char *base, int16_t modo, const std::string &propio)
{
    // The array of names is this function's to free, so the loop ends through its condition and
    // not through a return.
    array_t *nombres = bibperf_nombres_bibliotecas();
    BOOL ocupada = FALSO;
    for (uint32_t i = 0; i < arr_GetNumElementos(nombres) && !ocupada; i++) {
        const char *n = arr_GetCADENA(nombres, i);
        if (strcasecmp(n, base) != 0) continue;
        // In DGEDBIB_NUEVA the opening name gets no such exemption: a copy that opens with its
        // source's base name is refused until the user changes it.
        if (modo == DGEDBIB_EDITAR && strcasecmp(n, propio.c_str()) == 0) continue;
        ocupada = CIERTO;
    }
    arr_Destruir(nombres);
    return ocupada;
}

// Closing check of the header dialog: 1 lets it close, 0 keeps it open after a notice. Cancelling
// and view mode pass unchecked.
static int16_t fin_cabecera(qdlog dlg, int16_t resultado)
{
    if (s_cab == NULL || dlg != s_cab->dlg || resultado != 1 || s_cab->modo == DGEDBIB_VER) return 1;
    char base[VELK_MAX_PATH];
    snprintf(base, sizeof base, "%s", texto_item(dlg, IT_DGEDBIB_FICHERO).c_str());
    // The call also trims trailing blanks from base in place, so it comes before the comparison
    // with the other files, which must see the name that will be used.
    if (!vdir_nombre_base_valido(base)) {
        aviso(123);
        return 0;
    }
    if (base_ocupada(base, s_cab->modo, s_cab->propio)) {
        aviso(124);
        return 0;
    }
    // Blankness is tested on the text that would be stored, not on the cut one on screen.
    const std::string nombre = leido(IT_DGEDBIB_NOMBRE, s_cab->nombre_visto, s_cab->nombre);
    const std::string descripcion = leido(IT_DGEDBIB_DESCRIPCION, s_cab->descripcion_visto, s_cab->descripcion);
    if (cad_es_cadena_en_blanco(nombre.c_str()) || cad_es_cadena_en_blanco(descripcion.c_str())) {
        aviso(125);
        return 0;
    }
    return 1;
}

// The three strings must be null or freeable with cad_libera, and whatever they point to
// afterwards is the caller's to free. After a cancel, in view mode or when the dialog cannot be
// loaded they stay as they were.
void dgedbib_edita_biblioteca(char **nombreBaseFichero, char **nombreBiblioteca, char **descripcion, int16_t modo,
                              BOOL *aceptado)
{
    // Set first, so that the early returns below also report that nothing was accepted.
    if (aceptado != NULL) *aceptado = FALSO;
    ASERTO(nombreBaseFichero != NULL && nombreBiblioteca != NULL && descripcion != NULL);
    ASERTO(modo >= DGEDBIB_EDITAR && modo <= DGEDBIB_VER);
    if (nombreBaseFichero == NULL || nombreBiblioteca == NULL || descripcion == NULL || modo < DGEDBIB_EDITAR ||
        modo > DGEDBIB_VER)
        return;
    qdlog dlg = res_LeeDialogo(PERFIL2_RECURSOS, DGEDBIB_DIALOGO, -2);
    ASERTO(dlg != NULL);
    if (dlg == NULL) return;
    // The enclosing record is put back at the end, so a nested call leaves the outer dialog's
    // state in place.
    datos_dgedbib_t *anterior = s_cab;
    s_cab = new datos_dgedbib_t{};
    s_cab->modo = modo;
    s_cab->propio = *nombreBaseFichero != NULL ? *nombreBaseFichero : "";
    s_cab->nombre = *nombreBiblioteca != NULL ? *nombreBiblioteca : "";
    s_cab->descripcion = *descripcion != NULL ? *descripcion : "";
    s_cab->nombre_visto = cortado(s_cab->nombre, 30);
    s_cab->descripcion_visto = cortado(s_cab->descripcion, 60);
    s_cab->dlg = dlg;
    h_MarcoUserItem(dlg_GetItem(dlg, 5), 0, 1);
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, IT_DGEDBIB_FICHERO), s_cab->propio.c_str());
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, IT_DGEDBIB_NOMBRE), s_cab->nombre_visto.c_str());
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, IT_DGEDBIB_DESCRIPCION), s_cab->descripcion_visto.c_str());
    // View mode hides item 1 and centres item 0 over item 5, as only one button is left.
    if (modo == DGEDBIB_VER) {
        for (int16_t id : {IT_DGEDBIB_FICHERO, IT_DGEDBIB_NOMBRE, IT_DGEDBIB_DESCRIPCION})
            dlg_HabilitaItem(dlg_GetItem(dlg, id), FALSO);
        dlg_OcultaItem(dlg, dlg_GetItem(dlg, 1));
        dlg_CentraItemSobre(dlg, dlg_GetItem(dlg, 0), dlg_GetItem(dlg, 5));
    }
    // In view mode si can be CIERTO as well although no string changes, so edita also tests
    // solo_lectura before it acts.
    const BOOL si = dlg_EjecutaDlogFunc(dlg, fin_cabecera) == 1 ? CIERTO : FALSO;
    // The accepted texts are read again from the items, which is why this comes before
    // dlg_LiberaDlog and before s_cab is deleted.
    if (si && modo != DGEDBIB_VER) {
        char base[VELK_MAX_PATH];
        snprintf(base, sizeof base, "%s", texto_item(dlg, IT_DGEDBIB_FICHERO).c_str());
        vdir_nombre_base_valido(base);   // trailing blanks go
        const std::string nombre = leido(IT_DGEDBIB_NOMBRE, s_cab->nombre_visto, s_cab->nombre);
        const std::string desc = leido(IT_DGEDBIB_DESCRIPCION, s_cab->descripcion_visto, s_cab->descripcion);
        for (char **t : {nombreBaseFichero, nombreBiblioteca, descripcion})
            if (*t != NULL) cad_libera(*t);
        *nombreBaseFichero = cad_duplica(base);
        *nombreBiblioteca = cad_duplica(nombre.c_str());
        *descripcion = cad_duplica(desc.c_str());
    }
    dlg_LiberaDlog(dlg);
    delete s_cab;
    s_cab = anterior;
    if (aceptado != NULL) *aceptado = si;
}

/* ---------------------------------------------------------------- the library list */

namespace {
// One row of the list, with its own copies of the texts so that drawing a cell reads no file.
typedef struct fila_biblioteca_t {
    BOOL solo_lectura;
    std::string base, nombre;
} fila_biblioteca_t;
}  // namespace

namespace {
// num_ficheros can exceed filas.size(), because a file that cannot be read gets no row. Comparing
// it with a fresh count shows whether files were added.
typedef struct datos_dglsbib_t {
    std::vector<fila_biblioteca_t> filas;
    uint32_t num_ficheros;   // library files when the rows were built
    qdlog dlg;
} datos_dglsbib_t;
}  // namespace

static datos_dglsbib_t *s_lista = NULL;

static qitem item_lista(int16_t id) { return dlg_GetItem(s_lista->dlg, id); }

// Counts the names found now, unreadable files included, unlike dglsbib_num_filas.
static uint32_t num_ficheros(void)
{
    array_t *n = bibperf_nombres_bibliotecas();
    const uint32_t k = arr_GetNumElementos(n);
    arr_Destruir(n);
    return k;
}

int16_t dglsbib_num_filas(void) { return s_lista != NULL ? (int16_t)s_lista->filas.size() : 0; }

// The pointer for a base name or a name aims into the row's own string, so it holds only until
// filas changes. A closed list or a row out of range gives "".
const char *dglsbib_texto_celda(int16_t fila, int16_t columna)
{
    if (s_lista == NULL || fila < 0 || (size_t)fila >= s_lista->filas.size()) return "";
    const fila_biblioteca_t &f = s_lista->filas[(size_t)fila];
    switch (columna) {
    case 0: return f.solo_lectura ? "X" : " ";
    case 1: return f.base.c_str();
    default: return f.nombre.c_str();
    }
}

static void *dato_celda(int16_t, int16_t lin, int16_t col) { return (void *)dglsbib_texto_celda(lin, col); }

// To be called after a change to filas, so that the list gets the new row count. The count travels
// as int16_t, hence the limit of 32767.
static void muestra_filas(void)
{
    if (s_lista->dlg == NULL) return;
    ASERTO(s_lista->filas.size() < 32767);
    li_DefineLineas(item_lista(IT_DGLSBIB_LISTA), (int16_t)s_lista->filas.size(), dato_celda, NULL);
    dlg_RedibujaItem(s_lista->dlg, item_lista(IT_DGLSBIB_LISTA));
}

// The row of a library file; FALSO for one that cannot be read (its
// reader said why), which is left out.
static BOOL fila_de(const char *base, fila_biblioteca_t *f)
{
    f->base = base;
    char *nombre = NULL;
    if (!bibperf_lee_datos(base, &f->solo_lectura, &nombre, NULL)) return FALSO;
    f->nombre = nombre != NULL ? nombre : "";
    cad_libera(nombre);
    return CIERTO;
}

// Reads the rows again from disk. num_ficheros takes the number of names before unreadable files
// drop out: five files, one of them unreadable, give 5 there and four rows.
static void reconstruye(void)
{
    s_lista->filas.clear();
    array_t *nombres = bibperf_nombres_bibliotecas();
    s_lista->num_ficheros = arr_GetNumElementos(nombres);
    for (uint32_t i = 0; i < arr_GetNumElementos(nombres); i++) {
        fila_biblioteca_t f{FALSO, "", ""};
        if (fila_de(arr_GetCADENA(nombres, i), &f)) s_lista->filas.push_back(f);
    }
    arr_Destruir(nombres);
    muestra_filas();
}

// Returns -1 for no selection or a line beyond the rows. copia, borra and edita rely on this: they
// test only for a negative row and then index filas.
static int16_t fila_elegida(void)
{
    const int16_t l = h_LineaEdListaItem(item_lista(IT_DGLSBIB_LISTA));
    return l >= 0 && (size_t)l < s_lista->filas.size() ? l : (int16_t)-1;
}

static void muestra_actual(void)
{
    if (s_lista->dlg == NULL) return;
    char *actual = bibperf_biblioteca_actual();
    dlg_SetTextoItem(s_lista->dlg, item_lista(IT_DGLSBIB_ACTUAL), actual != NULL ? actual : texto(127));
    // Only the string from bibperf is freed; text 127 comes from the catalogue.
    if (actual != NULL) cad_libera(actual);
    // Item 10 is placed beside item 9 first and the choice button beside item 10 second, as the
    // second position depends on the first.
    dlg_ColocaItemDerecha(s_lista->dlg, item_lista(IT_DGLSBIB_ACTUAL), item_lista(9), 1);
    dlg_ColocaItemDerecha(s_lista->dlg, item_lista(IT_DGLSBIB_ELEGIR_ACTUAL), item_lista(IT_DGLSBIB_ACTUAL), 1);
}

// One missing file is enough for FALSO. The first two names carry normaAceroLam and the third
// normaAceroConf; convierte uses the same pairing when it deletes the files.
static BOOL hay_tablas_antiguas(void)
{
    char r[VELK_MAX_PATH];
    snprintf(r, sizeof r, ANTPERF_FICHERO_LAMINADOS, (int)DatMater.normaAceroLam);
    if (!vdir_existe_fichero(r)) return FALSO;
    snprintf(r, sizeof r, ANTPERF_FICHERO_ARMADOS, (int)DatMater.normaAceroLam);
    if (!vdir_existe_fichero(r)) return FALSO;
    snprintf(r, sizeof r, ANTPERF_FICHERO_CONFORMADOS, (int)DatMater.normaAceroConf);
    return vdir_existe_fichero(r);
}

// The series dialog works on a copy of the series, so a session without changes or on a read-only
// library writes nothing. The row can come straight from a double click, so its range is checked
// here.
static void abre_series(int16_t fila)
{
    if (fila < 0 || (size_t)fila >= s_lista->filas.size()) return;
    const std::string base = s_lista->filas[(size_t)fila].base;
    biblioteca_t *b = bibperf_lee(base.c_str());
    if (b == NULL) return;   // the reader said why
    array_t *copia = arr_Crear(0, elem_PUNTERO, 0);
    for (uint32_t i = 0; i < arr_GetNumElementos(b->series); i++)
        arr_AnyadirPuntero(copia, serperf_copia((const serie_t *)arr_GetPuntero(b->series, i)));
    BOOL modificado = FALSO;
    dgseries_edita_series(base.c_str(), b->solo_lectura ? dgseries_SERIES_BIBLIOTECA_SOLO_LECTURA
                                                        : dgseries_SERIES_BIBLIOTECA,
                          &copia, &modificado);
    // The library's old series are freed and the copy takes their place. copia is then null, which
    // keeps the release below from freeing series that now belong to b.
    if (modificado && !b->solo_lectura) {
        serperf_libera_series(&b->series);
        b->series = copia;
        copia = NULL;
        bibperf_graba(b, base.c_str());
    }
    if (copia != NULL) serperf_libera_series(&copia);
    bibperf_libera(b);
    // With 4 files at the last count and 5 now the rows are read again; with equal counts the
    // reading is spared.
    if (num_ficheros() != s_lista->num_ficheros) reconstruye();   // an export made a library
}

// Puts the row of a file just written at the end of filas. Renewing num_ficheros keeps abre_series
// from taking the new file for an export.
static void anyade_fila(const char *base)
{
    fila_biblioteca_t f{FALSO, "", ""};
    if (fila_de(base, &f)) s_lista->filas.push_back(f);
    s_lista->num_ficheros = num_ficheros();
    muestra_filas();
}

static void nueva(void)
{
    // Heap copies of "" and not literals, because the header dialog frees the strings it replaces.
    char *base = cad_duplica(""), *nombre = cad_duplica(""), *desc = cad_duplica("");
    BOOL si = FALSO;
    dgedbib_edita_biblioteca(&base, &nombre, &desc, DGEDBIB_NUEVA, &si);
    if (si) {
        biblioteca_t *b = bibperf_crea_vacia(nombre, desc);
        // The row is added only once the file has been written.
        if (bibperf_graba(b, base)) anyade_fila(base);
        bibperf_libera(b);
    }
    cad_libera(base);
    cad_libera(nombre);
    cad_libera(desc);
}

// The header dialog opens with the source's texts in DGEDBIB_NUEVA. The source library b stays
// alive until the copy built from its series has been written and freed.
static void copia(int16_t fila)
{
    if (fila < 0) return;
    const std::string origen = s_lista->filas[(size_t)fila].base;
    biblioteca_t *b = bibperf_lee(origen.c_str());
    if (b == NULL) return;
    char *base = cad_duplica(origen.c_str()), *nombre = cad_duplica(b->nombre), *desc = cad_duplica(b->descripcion);
    BOOL si = FALSO;
    dgedbib_edita_biblioteca(&base, &nombre, &desc, DGEDBIB_NUEVA, &si);
    if (si) {
        biblioteca_t *c = bibperf_crea(nombre, desc, b->series);   // writable
        if (bibperf_graba(c, base)) anyade_fila(base);
        bibperf_libera(c);
    }
    bibperf_libera(b);
    cad_libera(base);
    cad_libera(nombre);
    cad_libera(desc);
}

static void borra(int16_t fila)
{
    if (fila < 0) return;
    const fila_biblioteca_t f = s_lista->filas[(size_t)fila];
    // A read-only library is refused before the question is asked.
    if (f.solo_lectura) {
        aviso(121);
        return;
    }
    const std::string pregunta = cad_formato_texto(texto(120), f.base.c_str());
    if (di_DlogSiNo("%s", pregunta.c_str()) != 1) return;
    bibperf_borra(f.base.c_str());   // biblio.def names none when it named this one
    s_lista->filas.erase(s_lista->filas.begin() + fila);
    s_lista->num_ficheros = num_ficheros();
    muestra_filas();
    // The deleted library may have been the current one, so that text is renewed too.
    muestra_actual();
}

// Whether the header is viewed or edited depends on the read-only mark found in the file now, not
// on the one kept in the row.
static void edita(int16_t fila)
{
    if (fila < 0) return;
    // A reference, so the new base name and name land in the row itself. It stays valid because
    // nothing below adds or removes rows.
    fila_biblioteca_t &f = s_lista->filas[(size_t)fila];
    char *nombre = NULL, *desc = NULL;
    BOOL solo_lectura = FALSO;
    if (!bibperf_lee_datos(f.base.c_str(), &solo_lectura, &nombre, &desc)) return;
    char *base = cad_duplica(f.base.c_str());
    const std::string nombre0 = nombre, desc0 = desc;
    BOOL si = FALSO;
    dgedbib_edita_biblioteca(&base, &nombre, &desc, solo_lectura ? DGEDBIB_VER : DGEDBIB_EDITAR, &si);
    if (si && !solo_lectura) {
        // strcmp and not strcasecmp: a change of letters alone, such as viga to VIGA, is a rename
        // too. If the rename fails, f.base keeps the old name and the texts below are saved under
        // it.
        if (strcmp(base, f.base.c_str()) != 0 && bibperf_renombra(f.base.c_str(), base)) f.base = base;
        if (nombre0 != nombre || desc0 != desc) {
            // A new name or description means writing the whole library, so it is read in full and
            // written back with its series. The row takes the new name only if that succeeds.
            biblioteca_t *b = bibperf_lee(f.base.c_str());
            if (b != NULL) {
                cad_libera(b->nombre);
                cad_libera(b->descripcion);
                b->nombre = cad_duplica(nombre);
                b->descripcion = cad_duplica(desc);
                if (bibperf_graba(b, f.base.c_str())) f.nombre = nombre;
                bibperf_libera(b);
            }
        }
        muestra_filas();
        // Renaming the current library changes the name shown for it.
        muestra_actual();
    }
    cad_libera(base);
    cad_libera(nombre);
    cad_libera(desc);
}

static void elige_actual(void)
{
    qdlog dlg = res_LeeDialogo(PERFIL2_RECURSOS, DGLSBIB_DIALOGO_ACTUAL, -2);
    ASERTO(dlg != NULL);
    if (dlg == NULL) return;
    std::vector<std::string> textos;
    char *actual = bibperf_biblioteca_actual();
    int16_t sel = -1;
    // Entry i of the pop-up is row i, and the entry after the last row means none: with three
    // rows, 0 to 2 are libraries and 3 is none.
    for (size_t i = 0; i < s_lista->filas.size(); i++) {
        const fila_biblioteca_t &f = s_lista->filas[i];
        textos.push_back(cad_formato_texto("%8s : %s", f.base.c_str(), f.nombre.c_str()));
        if (sel < 0 && actual != NULL && strcasecmp(actual, f.base.c_str()) == 0) sel = (int16_t)i;
    }
    textos.push_back(cad_formato_texto("%8s", texto(127)));
    // Without a current library, or with one that has no row, the last entry is preselected.
    if (sel < 0) sel = (int16_t)(textos.size() - 1);
    if (actual != NULL) cad_libera(actual);
    // The pointers are taken only when textos is complete; taken while it grows, they could dangle
    // after the vector moves its strings.
    std::vector<const char *> p;
    for (const std::string &t : textos) p.push_back(t.c_str());
    h_LlenaPopUp(dlg, dlg_GetItem(dlg, IT_DGACTBIB_BIBLIOTECAS), p.data(), (int16_t)p.size(), sel, 0, 12);
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, 1), texto(132));
    if (dlg_EjecutaDlog(dlg) == 1) {
        const int16_t e = pop_GetSeleccion(dlg, IT_DGACTBIB_BIBLIOTECAS);
        // A negative selection leaves biblio.def as it is.
        if (e >= 0 && (size_t)e < s_lista->filas.size())
            bibperf_graba_biblioteca_actual(s_lista->filas[(size_t)e].base.c_str());
        else if (e >= 0)
            bibperf_graba_biblioteca_actual(NULL);
        muestra_actual();
    }
    dlg_LiberaDlog(dlg);
}

static void muestra_informe(const char *fichero) { di_DlogEditScrollFich(NULL, NULL, fichero, fichero); }

// The old tables are deleted only after the new library has been written and the user has said yes
// to text 70. Cancelling the header dialog writes nothing and leaves them in place.
static void convierte(void)
{
    if (di_DlogSiNo("%s", texto(71)) != 1) return;
    if (!hay_tablas_antiguas()) return;
    array_t *series = antperf_convierte_tablas_biblioteca(DatMater.normaAceroLam, DatMater.normaAceroConf,
                                                          muestra_informe);
    if (series == NULL) return;
    char *base = cad_duplica(""), *nombre = cad_duplica(""), *desc = cad_duplica("");
    BOOL si = FALSO;
    dgedbib_edita_biblioteca(&base, &nombre, &desc, DGEDBIB_NUEVA, &si);
    if (si) {
        biblioteca_t *b = bibperf_crea(nombre, desc, series);
        const BOOL escrita = bibperf_graba(b, base);
        bibperf_libera(b);
        if (escrita) {
            reconstruye();
            const std::string pregunta = cad_formato_texto(texto(70), base);
            if (di_DlogSiNo("%s", pregunta.c_str()) == 1) {
                char r[VELK_MAX_PATH];
                snprintf(r, sizeof r, ANTPERF_FICHERO_LAMINADOS, (int)DatMater.normaAceroLam);
                vdir_borra_fichero(r);
                snprintf(r, sizeof r, ANTPERF_FICHERO_ARMADOS, (int)DatMater.normaAceroLam);
                vdir_borra_fichero(r);
                snprintf(r, sizeof r, ANTPERF_FICHERO_CONFORMADOS, (int)DatMater.normaAceroConf);
                vdir_borra_fichero(r);
                // The same state the button has when the list opens without the old tables.
                dlg_OcultaItem(s_lista->dlg, item_lista(IT_DGLSBIB_CONVERTIR));
            }
        }
    }
    // Reached whether the library was saved, refused or cancelled, so the converted series are
    // released once on each of these paths.
    serperf_libera_series(&series);
    cad_libera(base);
    cad_libera(nombre);
    cad_libera(desc);
}

// Common end of plain and image buttons. Row actions get fila_elegida, which may be -1; an id
// without a case does nothing here.
static void boton(int16_t id)
{
    switch (id) {
    case IT_DGLSBIB_SERIES: abre_series(fila_elegida()); break;
    case IT_DGLSBIB_CONVERTIR: convierte(); break;
    case IT_DGLSBIB_MAS: nueva(); break;
    case IT_DGLSBIB_COPIAR: copia(fila_elegida()); break;
    case IT_DGLSBIB_MENOS: borra(fila_elegida()); break;
    case IT_DGLSBIB_EDITAR: edita(fila_elegida()); break;
    case IT_DGLSBIB_ELEGIR_ACTUAL: elige_actual(); break;
    default: break;
    }
}

// Presses that reach it with no list open or from another dialog are dropped, because the actions
// use s_lista unchecked.
static void pulsa_boton(qdlog dlg, qitem it)
{
    if (s_lista != NULL && dlg == s_lista->dlg && it != NULL) boton(dlg_GetIdItem(it));
}

int16_t dglsbib_item(qdlog dlg, qitem it, qevt)
{
    if (s_lista == NULL || dlg != s_lista->dlg || it == NULL) return 1;
    const int16_t id = dlg_GetIdItem(it);
    if (id != IT_DGLSBIB_LISTA) boton(id);
    return 1;
}

static void doble_clic(qdlog, qitem, int16_t lin, int16_t) { abre_series(lin); }

// The connector from the current library (item 8) down and across to the
// list, its arrow head at the list.
static void dibuja_conector(qdlog dlg)
{
    qitem o = dlg_GetItem(dlg, 8), l = dlg_GetItem(dlg, IT_DGLSBIB_LISTA);
    if (o == NULL || l == NULL) return;
    // With item 8 from 20 to 60 across and the list's corner at left 80, top 100, x is 40, y2 is
    // 112 and x2 is 79; the arrow head's strokes start at (75, 109) and (75, 115).
    const int16_t x = (int16_t)((o->ritem.left + o->ritem.right) / 2), y1 = o->ritem.bottom;
    const int16_t y2 = (int16_t)(l->ritem.top + 12), x2 = (int16_t)(l->ritem.left - 1);
    // gguardar and greponer enclose the change of colour, so that it does not reach later drawing.
    gguardar();
    gcolor(4);
    d_linea(x, y1, x, y2);
    d_linea(x, y2, x2, y2);
    d_linea((int16_t)(x2 - 4), (int16_t)(y2 - 3), x2, y2);
    d_linea((int16_t)(x2 - 4), (int16_t)(y2 + 3), x2, y2);
    greponer();
}

void dglsbib_lista_bibliotecas(void)
{
    qdlog dlg = res_LeeDialogo(PERFIL2_RECURSOS, DGLSBIB_DIALOGO, -2);
    ASERTO(dlg != NULL);
    if (dlg == NULL) return;
    datos_dglsbib_t *anterior = s_lista;
    s_lista = new datos_dglsbib_t{};
    // Set before the calls below, since item_lista, reconstruye and muestra_actual find the dialog
    // through s_lista.
    s_lista->dlg = dlg;
    // Each button first gets dglsbib_item; plus, minus, copy and edit are then set up with
    // pulsa_boton. Both ways end in boton.
    for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente)
        if (it->tipo == _Boton) dlg_SetFuncItem(it, dglsbib_item);
    ctl_BotonesMasMenos(dlg, -1, IT_DGLSBIB_MAS, IT_DGLSBIB_MENOS, IT_DGLSBIB_COPIAR, pulsa_boton, pulsa_boton,
                        pulsa_boton, CIERTO);
    static const char *editar[3] = {DGBIBLIO_IMAGEN_EDITAR, DGBIBLIO_IMAGEN_EDITAR, DGBIBLIO_IMAGEN_EDITAR};
    ctl_BotonImagen(dlg, item_lista(IT_DGLSBIB_EDITAR), editar, CIERTO, 1, 0, 0, pulsa_boton);
    li_SetFuncDobleClic(item_lista(IT_DGLSBIB_LISTA), doble_clic);
    static const hlp_par_t ayudas[] = {{IT_DGLSBIB_EDITAR, 52}, {IT_DGLSBIB_MAS, 53}, {IT_DGLSBIB_MENOS, 54},
                                       {IT_DGLSBIB_COPIAR, 55}};
    hlp_AyudaDlog(dlg, ayudas, (int16_t)(sizeof ayudas / sizeof ayudas[0]), PERFIL2_CATALOGO);
    if (!hay_tablas_antiguas()) dlg_OcultaItem(dlg, item_lista(IT_DGLSBIB_CONVERTIR));
    reconstruye();
    muestra_actual();
    dlg_SetFuncDib(dlg, dibuja_conector);
    hlp_EjecutaDlogAyuda(dlg, NULL);
    hlp_LiberaAyuda(dlg);
    // The dialog is released before the record, since the cells of its list take their texts from
    // s_lista.
    dlg_LiberaDlog(dlg);
    delete s_lista;
    s_lista = anterior;
}
