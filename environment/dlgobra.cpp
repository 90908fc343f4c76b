// dlgobra.cpp - the job file dialog.
#define MODULO_FUENTE "dlgobra (ENTORNO)"

#include "dlgobra.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bucledlg.h"
#include "cursores.h"
#include "dfcopia.h"
#include "dfenvio.h"
#include "dlgenvio.h"
#include "dlginfo.h"
#include "herram.h"
#include "listaitm.h"
#include "plat_unidad.h"
#include "popupitm.h"
#include "recurgen.h"
#include "sonido.h"
#include "utilbmp.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkdir_lista.h"
#include "velkspy.h"
#include "velkstr.h"

// Lets the user browse folders and drives for a job file and open, create, copy, delete or send
// one. dfich_SeleccionaObra frames a run: it sets the file-level state, enters a starting folder,
// runs the dialog and then restores the drive and releases what was held. In between, the item
// functions pass clicks to the dfich_ functions, which work on the selected line s_actual. Each
// change of folder goes through entra_carpeta and then relista, which rebuilds the line array,
// sorts it, picks a line and refreshes the lists. That state is shared, so one run at a time is
// possible.
enum {
    IT_CARPETA = 0, IT_OBRAS = 1, IT_ABRE = 7, IT_NUEVA = 8, IT_COPIA = 9, IT_BORRA = 10, IT_ENVIA = 11,
    IT_SECUNDARIOS = 12, IT_IMAGEN = 14, IT_CARPETAS = 15, IT_UNIDADES = 17
};
#define DFICH_FIN_ELECCION 3   // the dialog's end for open and new
#define DFICH_ANCHO_TITULO 29

// Kept between openings.
static char s_ultimaCarpeta[VELK_MAX_PATH] = "";
// Job name without its extension; selecciona_ultima looks for it after each listing.
static char s_ultimaObra[256] = "";

// One opening.
static std::vector<linea_obra_t> dl;
// nfiles counts all lines of dl and nfichmtl the jobs among them. Folders come first and jobs
// after them, so with nfiles 5 and nfichmtl 2 the folders are dl[0] to dl[2] and the jobs dl[3]
// and dl[4]. Adding or removing a line has to keep both counts in step with the array.
static int16_t nfiles = 0, nfichmtl = 0;
static dsc_tabla_unidades_t m_TablaDiscos = {0, NULL};
// The drive table and the new-job function count drives from 0, hence the + 1 and - 1 where they
// meet this value: C: is 3 here and 2 there.
static int16_t s_unidad = 3;                               // 1 = A:
// Indexed like s_unidad, so entry 0 is not used. Each entry is an owned string with its drive
// letter, such as "C:\OBRAS"; NULL means that the platform is asked for the drive's current
// folder.
static char *directoriosDefecto[DFICH_NUM_UNIDADES] = {};
static int16_t s_orden = DFICH_ORDEN_FECHA;
// Title of the chosen job, allocated by dfich_SeleccionaObra for the length of one run; abre and
// nueva write to it and so need a run in progress.
static char *nomobra = NULL;
static int16_t m_tamComent = 64;
static int32_t s_offsetTitulo = -1;
static int16_t s_resultado = DFICH_NADA;
static dfich_func_titulo_t FuncLeeTituloObra = NULL;
static dfich_func_nueva_t FuncNuevaObra = NULL;
static qdlog s_dlg = NULL;
// Counts from 0 among the jobs, not in dl; -1 when no job is selected.
static int16_t s_actual = -1;                              // selected job line
static dlg_func_t s_funcPrueba = NULL;

void dfich_PonFuncionDialogo(dlg_func_t func) { s_funcPrueba = func; }
void dfich_OlvidaUltimaObra(void)
{
    s_ultimaCarpeta[0] = '\0';
    s_ultimaObra[0] = '\0';
}
const dsc_tabla_unidades_t *dfich_TablaDiscos(void) { return &m_TablaDiscos; }
void dfich_FijaUnidadActual(void) { s_unidad = static_cast<int16_t>(plat_unidad_actual() - 'A' + 1); }
int16_t dfich_NumObras(void) { return nfichmtl; }
int16_t dfich_NumCarpetas(void) { return static_cast<int16_t>(nfiles - nfichmtl); }
const char *dfich_CarpetaListada(void) { return s_ultimaCarpeta; }
int16_t dfich_ObraActual(void) { return s_actual; }

const linea_obra_t *dfich_LineaObra(int16_t i)
{
    // i counts jobs, so the folder lines are skipped to find the entry. The pointer leads into dl
    // and is good until the lines are next sorted, erased or listed again.
    if (i < 0 || i >= nfichmtl) return NULL;
    return &dl[static_cast<size_t>(nfiles - nfichmtl + i)];
}

const linea_obra_t *dfich_LineaCarpeta(int16_t i)
{
    if (i < 0 || i >= nfiles - nfichmtl) return NULL;
    return &dl[static_cast<size_t>(i)];
}

/* ---------------------------------------------------------------- folders */

static char letra(int16_t unidad) { return static_cast<char>('A' + unidad - 1); }

static void pon_defecto(int16_t unidad, const char *carpeta)
{
    // Drives outside the table are ignored. The old string is released before the new one takes
    // its place.
    if (unidad < 1 || unidad >= DFICH_NUM_UNIDADES) return;
    if (directoriosDefecto[unidad] != NULL) cad_libera(directoriosDefecto[unidad]);
    directoriosDefecto[unidad] = cad_duplica(carpeta);
}

// The folder of the current drive as the dialog knows it ("X:\..." form).
static std::string carpeta_actual(void)
{
    if (s_unidad >= 1 && s_unidad < DFICH_NUM_UNIDADES && directoriosDefecto[s_unidad] != NULL)
        return directoriosDefecto[s_unidad];
    // The buffer starts as the root, which stands if the platform call writes nothing to it.
    char c[VELK_MAX_PATH] = "\\";
    plat_carpeta_actual(letra(s_unidad), c, sizeof c);
    return std::string(1, letra(s_unidad)) + ":" + c;
}

// Makes a folder path absolute ("X:\A\B"), relative ones read from the
// drive's default folder; a trailing '\' dropped when longer than 3.
static std::string absoluta(const char *ruta)
{
    std::string r = ruta != NULL ? ruta : "";
    for (char &c : r)
        if (c == '/') c = '\\';
    char u = letra(s_unidad);
    // A drive letter in the path wins over the current drive, and what follows it may still be
    // relative: "D:CASA" is read from the default folder of D:.
    if (r.size() >= 2 && r[1] == ':' && isalpha(static_cast<unsigned char>(r[0]))) {
        u = static_cast<char>(toupper(static_cast<unsigned char>(r[0])));
        r = r.substr(2);
    }
    if (r.empty() || r[0] != '\\') {
        int16_t un = static_cast<int16_t>(u - 'A' + 1);
        std::string base;
        // + 2 skips the drive and colon, which are put back at the end. With the default
        // "C:\OBRAS", "CASA" becomes "C:\OBRAS\CASA".
        if (directoriosDefecto[un] != NULL) base = directoriosDefecto[un] + 2;
        else {
            char c[VELK_MAX_PATH] = "\\";
            plat_carpeta_actual(u, c, sizeof c);
            base = c;
        }
        if (base.empty() || base.back() != '\\') base += '\\';
        r = base + r;
    }
    return std::string(1, u) + ":" + r;
}

// 0 when the folder can be entered; it then becomes the default folder of
// its drive and the drive the current one.  The drive's own current folder
// is left as it was.
static int16_t entra_carpeta(const char *ruta)
{
    std::string a = absoluta(ruta);
    char u = a[0];
    char antes[VELK_MAX_PATH] = "\\";
    // The drive's folder has to be known before trying another, or it could not be put back; a
    // drive that does not answer is refused here.
    if (plat_carpeta_actual(u, antes, sizeof antes) != 0) return 1;
    // Setting the folder is itself the test of whether it can be entered. Nothing of the dialog's
    // state has changed yet, so a refusal leaves drive and default folder as they were.
    if (plat_pon_carpeta_actual(u, a.c_str()) != 0) return 1;
    char nueva[VELK_MAX_PATH] = "\\";
    // The folder is read back from the platform before the old one is restored, so the default is
    // the platform's name for it rather than the text that was asked for.
    plat_carpeta_actual(u, nueva, sizeof nueva);
    int salida = plat_pon_carpeta_actual(u, antes);
    ASERTO(salida == 0);
    s_unidad = static_cast<int16_t>(u - 'A' + 1);
    pon_defecto(s_unidad, (std::string(1, u) + ":" + nueva).c_str());
    return 0;
}

/* ---------------------------------------------------------------- lines */

static void libera_lineas(void)
{
    // The lines own their titles through plain pointers; clearing the array alone would lose them.
    for (linea_obra_t &l : dl)
        if (l.nobra != NULL) cad_libera(l.nobra);
    dl.clear();
    nfiles = nfichmtl = 0;
}

// What one opening holds, freed at the program's end when it ends while the
// dialog runs (a session that stops, a fatal message): the lines' titles
// would otherwise be lost with the array at the static destructors.
static void libera_al_salir(void)
{
    libera_lineas();
    for (char *&d : directoriosDefecto) {
        if (d != NULL) cad_libera(d);
        d = NULL;
    }
    // After a run that ended normally all of this is already empty or NULL, and the function has
    // nothing to release.
    if (nomobra != NULL) mem_free(nomobra);
    nomobra = NULL;
}

static void anyade(int16_t dir, const char *nombre, const char *titulo, int32_t fecha)
{
    if (dl.size() == dl.capacity()) dl.reserve(dl.size() + 10);
    linea_obra_t l = {};
    l.es_directorio = dir;
    snprintf(l.nombre, sizeof l.nombre, "%s", nombre);
    // The title is duplicated because llena_listas uses one buffer for all titles. The copy
    // belongs to the line until libera_lineas or borra releases it; sorting moves the pointer, not
    // the text.
    l.nobra = cad_duplica(titulo);
    l.fecha = fecha;
    dl.push_back(l);
    // Counts the line in the total only; the caller adds to nfichmtl when the line is a job.
    nfiles++;
}

static int32_t fecha_de(const char *ruta)
{
    char sistema[VELK_MAX_PATH];
    vdir_ruta_sistema(ruta, sistema, sizeof sistema);
    std::error_code ec;
    auto t = std::filesystem::last_write_time(sistema, ec);
    if (ec) return 0;
    auto s = std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
    return static_cast<int32_t>(s);
}

static void actualiza_botones(void);

static void llena_listas(const char *carpetaPedida)
{
    const std::string copia = carpetaPedida;   // may be s_ultimaCarpeta itself
    const char *carpeta = copia.c_str();
    snprintf(s_ultimaCarpeta, sizeof s_ultimaCarpeta, "%s", carpeta);
    cur_Espera();
    libera_lineas();
    dl.reserve(10);
    // A path longer than "X:\" lies below the root and gets a line for going up. Folders must all
    // be added before the first job, since the two counts assume that order.
    if (strlen(carpeta) > 3) anyade(1, "..", " ", 0);
    vdir_lista_ficheros_t fich = {}, dirs = {};
    char u[3] = {carpeta[0], ':', '\0'};
    vdir_lista_todo_en(u, carpeta + 2, dfich_Extension(), &fich, &dirs);
    for (int32_t i = 0; i < dirs.numero; i++) {
        const char *n = dirs.lista[i];
        // Any folder with a '.' in its name is left out, so "." and ".." do not appear a second
        // time, and neither does a folder such as "V1.2".
        if (n[0] == '.' || strchr(n, '.') != NULL) continue;
        anyade(1, n, " ", 0);
    }
    std::vector<char> titulo(static_cast<size_t>(m_tamComent) + 1, '\0');
    for (int32_t i = 0; i < fich.numero; i++) {
        std::string ruta = std::string(carpeta) + (strlen(carpeta) > 3 ? "\\" : "") + fich.lista[i];
        // Emptied for each file, so that a title shorter than the one before cannot keep its tail.
        titulo.assign(titulo.size(), '\0');
        // A file whose title cannot be read is not taken for a job and gets no line. Without a
        // title function no jobs are listed.
        if (FuncLeeTituloObra == NULL || !FuncLeeTituloObra(ruta.c_str(), m_tamComent, titulo.data())) continue;
        std::string nombre = fich.lista[i];
        // Just the last extension is cut: "CASA.V2.EXT" is listed as "CASA.V2", and ruta_obra puts
        // the extension back.
        size_t p = nombre.rfind('.');
        if (p != std::string::npos) nombre.resize(p);
        anyade(0, nombre.c_str(), titulo.data(), fecha_de(ruta.c_str()));
        nfichmtl++;
    }
    vdir_libera_lista(&fich);
    vdir_libera_lista(&dirs);
    s_actual = nfichmtl > 0 ? 0 : -1;
    cur_Restaura();
    actualiza_botones();
}

// Names and titles compare without regard to case.
static int compara(const char *a, const char *b)
{
    for (;; a++, b++) {
        int ca = toupper(static_cast<unsigned char>(*a)), cb = toupper(static_cast<unsigned char>(*b));
        // Stops at the first difference or at the common end; a name that is the start of another
        // sorts before it, as its 0 is smaller than any letter.
        if (ca != cb || ca == 0) return ca - cb;
    }
}

static void ordena(void)
{
    // Folders and jobs are sorted as two separate ranges, which keeps the folders ahead of the
    // jobs as dfich_LineaObra needs.
    auto carpetas = dl.begin() + 0, obras = dl.begin() + (nfiles - nfichmtl);
    if (nfiles - nfichmtl >= 2)
        std::stable_sort(carpetas, obras, [](const linea_obra_t &a, const linea_obra_t &b) {
            int c = compara(a.nombre, b.nombre);
            return c != 0 ? c < 0 : compara(a.nobra, b.nobra) < 0;
        });
    if (nfichmtl >= 2)
        std::stable_sort(obras, dl.end(), [](const linea_obra_t &a, const linea_obra_t &b) {
            int c;
            switch (s_orden) {
            case DFICH_ORDEN_NOMBRE:
                c = compara(a.nombre, b.nombre);
                return c != 0 ? c < 0 : compara(a.nobra, b.nobra) < 0;
            case DFICH_ORDEN_TITULO:
                c = compara(a.nobra, b.nobra);
                return c != 0 ? c < 0 : compara(a.nombre, b.nombre) < 0;
            default:
                // Newest first. Jobs of the same date stay in the order they had, because the sort
                // is stable.
                return a.fecha > b.fecha;
            }
        });
    // After sorting, the old index may name another job, so the selection returns to the first.
    // Callers that want another line choose it after this call.
    if (nfichmtl > 0) s_actual = 0;
}

/* ---------------------------------------------------------------- the dialog's items */

static std::string ruta_obra(int16_t i)
{
    const linea_obra_t *l = dfich_LineaObra(i);
    if (l == NULL) return "";
    // Built from the default folder of the current drive. A root such as "C:\" already ends in
    // '\', longer paths need one: "C:\OBRAS" and "CASA" give "C:\OBRAS\CASA." plus the extension.
    std::string c = carpeta_actual();
    if (c.size() > 3) c += '\\';
    return c + l->nombre + "." + dfich_Extension();
}

static void muestra(int16_t id, bool si)
{
    // Without a dialog this does nothing, so the listing functions can also run when the resource
    // could not be loaded.
    if (s_dlg == NULL) return;
    qitem it = dlg_GetItem(s_dlg, id);
    if (it == NULL) return;
    if (si) dlg_MuestraItem(s_dlg, it);
    else dlg_OcultaItem(s_dlg, it);
}

static BOOL s_secundarios = FALSO;

static void actualiza_secundarios(void)
{
    s_secundarios = FALSO;
    if (s_actual >= 0 && s_actual < nfichmtl) {
        std::string r = ruta_obra(s_actual);
        // Tries the file kinds 1 to 3 and stops at the first that has a file for the job; the
        // button is shown just when there is something to delete.
        for (int16_t tipo = 1; tipo <= 3 && !s_secundarios; tipo++)
            if (dfich_FicherosTipo(r.c_str(), tipo, NULL, DFICH_EXISTEN) != 0) s_secundarios = CIERTO;
    }
    muestra(IT_SECUNDARIOS, s_secundarios);
}

static void *dato_obra(int16_t, int16_t lin, int16_t col)
{
    // One buffer serves all cells, so each call overwrites the text returned by the one before.
    // Column 0 is the name, any other the title cut to the column width.
    static char celda[LI_MAX_TEXTO + 1];
    const linea_obra_t *l = dfich_LineaObra(lin);
    if (l == NULL) celda[0] = '\0';
    else if (col == 0) snprintf(celda, sizeof celda, "%s", l->nombre);
    else snprintf(celda, sizeof celda, "%.*s", DFICH_ANCHO_TITULO, l->nobra);
    return celda;
}

static void *dato_carpeta(int16_t, int16_t lin, int16_t)
{
    static char celda[LI_MAX_TEXTO + 1];
    const linea_obra_t *l = dfich_LineaCarpeta(lin);
    snprintf(celda, sizeof celda, "%s", l != NULL ? l->nombre : "");
    return celda;
}

static void refresca_listas(void)
{
    if (s_dlg == NULL) return;
    qitem obras = dlg_GetItem(s_dlg, IT_OBRAS), carpetas = dlg_GetItem(s_dlg, IT_CARPETAS);
    // The lists hold no text of their own from here: they get a line count and a function that
    // reads dl. They have to be defined again whenever dl changes.
    li_DefineLineas(obras, nfichmtl, dato_obra, NULL);
    li_DefineLineas(carpetas, static_cast<int16_t>(nfiles - nfichmtl), dato_carpeta, NULL);
    if (s_actual >= 0) li_SetCeldaActual(obras, s_actual, 0);
    if (nfiles - nfichmtl > 0) li_SetCeldaActual(carpetas, 0, 0);
    dlg_SetTextoItem(s_dlg, dlg_GetItem(s_dlg, IT_CARPETA), s_ultimaCarpeta);
}

static void actualiza_botones(void)
{
    bool hay = nfichmtl > 0;
    muestra(IT_ABRE, hay);
    muestra(IT_COPIA, hay);
    muestra(IT_BORRA, hay);
    muestra(IT_ENVIA, hay && dfich_ExisteProgramaCorreo());
    muestra(IT_NUEVA, true);
    // This button is only hidden here. Showing it needs a look at the job's files, which
    // actualiza_secundarios does.
    if (!hay) muestra(IT_SECUNDARIOS, false);
}

// The last chosen job becomes the current line: its part up to the first
// '.' against as many first characters of each name, case counting.
static void selecciona_ultima(void)
{
    if (s_ultimaObra[0] != '\0') {
        std::string u = s_ultimaObra;
        size_t p = u.find('.');
        if (p != std::string::npos) u.resize(p);
        for (int16_t i = 0; i < nfichmtl; i++)
            if (strncmp(dfich_LineaObra(i)->nombre, u.c_str(), u.size()) == 0) {
                s_actual = i;
                break;
            }
    }
    actualiza_secundarios();
}

static void relista(const char *carpeta)
{
    // The order matters: ordena puts the selection on the first job, selecciona_ultima may then
    // move it to the last chosen one, and refresca_listas shows the result.
    llena_listas(carpeta);
    ordena();
    selecciona_ultima();
    refresca_listas();
}

void dfich_PonObraActual(int16_t i)
{
    // An index outside the jobs clears the selection, and with it the button for secondary files.
    s_actual = i >= 0 && i < nfichmtl ? i : -1;
    actualiza_secundarios();
}

void dfich_PulsaOrden(int16_t boton)
{
    if (boton < DFICH_ORDEN_NOMBRE || boton > DFICH_ORDEN_FECHA) return;
    // The ids of the three radio buttons are the order values themselves, so the item clicked is
    // stored as it comes.
    s_orden = boton;
    if (s_dlg != NULL) dlg_MarcaRadioId(s_dlg, boton);
    ordena();
    refresca_listas();
    actualiza_secundarios();
}

static bool fin_dialogo(void) { return s_dlg != NULL && dlg_TerminaDlog(DFICH_FIN_ELECCION) != 0; }

static void abre(void)
{
    const linea_obra_t *l = dfich_LineaObra(s_actual);
    if (l == NULL) {
        sonido_pitido(SONIDO_INFORMACION);
        return;
    }
    // The folder needs no storing: llena_listas already left the listed one in s_ultimaCarpeta.
    snprintf(s_ultimaObra, sizeof s_ultimaObra, "%s", l->nombre);
    snprintf(nomobra, static_cast<size_t>(m_tamComent), "%s", l->nobra);
    s_resultado = DFICH_ABIERTA;
    fin_dialogo();
}

static void nueva(void)
{
    if (FuncNuevaObra == NULL) return;
    char ruta[VELK_MAX_PATH];
    snprintf(ruta, sizeof ruta, "%s", s_ultimaCarpeta);
    std::vector<char> titulo(static_cast<size_t>(m_tamComent) + 1, '\0');
    int16_t unidad = static_cast<int16_t>(s_unidad - 1);
    // The function gets the listed folder in ruta and leaves the chosen file's path there; the
    // last argument is 1 for a new job and 0 for a copy. A refusal leaves the dialog open with
    // nothing changed here.
    if (!FuncNuevaObra(ruta, m_tamComent, titulo.data(), &unidad, 1)) return;
    std::string r = absoluta(ruta);
    // absoluta guarantees a '\' after the drive, so the split finds one. "C:\CASA.EXT" gives the
    // folder "C:" and the name "CASA.EXT"; the folder then gets its '\' back and the name loses
    // its extension.
    size_t p = r.rfind('\\');
    std::string carpeta = r.substr(0, p), nombre = r.substr(p + 1);
    if (carpeta.size() < 3) carpeta += '\\';
    size_t q = nombre.rfind('.');
    if (q != std::string::npos) nombre.resize(q);
    snprintf(s_ultimaObra, sizeof s_ultimaObra, "%s", nombre.c_str());
    snprintf(s_ultimaCarpeta, sizeof s_ultimaCarpeta, "%s", carpeta.c_str());
    snprintf(nomobra, static_cast<size_t>(m_tamComent), "%s", titulo.data());
    s_resultado = DFICH_NUEVA;
    fin_dialogo();
}

static void copia(void)
{
    const linea_obra_t *l = dfich_LineaObra(s_actual);
    if (l == NULL || FuncNuevaObra == NULL) {
        sonido_pitido(SONIDO_INFORMACION);
        return;
    }
    char ruta[VELK_MAX_PATH];
    snprintf(ruta, sizeof ruta, "%s", ruta_obra(s_actual).c_str());
    // A copy of the name, since l leads into dl and dfich_CopiaObra lists the folder again.
    std::string org = l->nombre;
    std::vector<char> titulo(static_cast<size_t>(m_tamComent) + 1, '\0');
    snprintf(titulo.data(), titulo.size(), "%s", l->nobra);
    int16_t unidad = static_cast<int16_t>(s_unidad - 1);
    dfich_PonObraSeleccionada(ruta);
    if (!FuncNuevaObra(ruta, m_tamComent, titulo.data(), &unidad, 0)) return;
    int16_t pos = 0;
    // dfich_CopiaObra wants the position in the drive table, not the drive number. In a table of
    // A:, C: and D:, drive 3 (D:) is at position 2.
    for (uint16_t i = 0; i < m_TablaDiscos.numDiscos; i++)
        if (m_TablaDiscos.discos[i].unidad == unidad) pos = static_cast<int16_t>(i);
    // The dialog stays open after a copy. abre and nueva overwrite this result, and an end other
    // than DFICH_FIN_ELECCION resets it.
    s_resultado = DFICH_COPIADA;
    dfich_CopiaObra(org.c_str(), ruta, pos, titulo.data());
}

static void borra(void)
{
    const linea_obra_t *l = dfich_LineaObra(s_actual);
    std::string r = ruta_obra(s_actual);
    if (l == NULL || l->es_directorio || l->nombre[0] == '\\' || !vdir_existe_fichero(r.c_str())) {
        sonido_pitido(SONIDO_INFORMACION);
        return;
    }
    if (!di_DlogSiNoEntorno("#912#", l->nombre)) return;
    if (!dfich_BorraObra(r.c_str())) return;
    // From job index to array index: with 3 folders, job 2 is dl[5]. The title has to be released
    // before the erase, which drops the pointer, and l must not be used afterwards.
    size_t k = static_cast<size_t>(nfiles - nfichmtl + s_actual);
    cad_libera(dl[k].nobra);
    dl.erase(dl.begin() + static_cast<std::ptrdiff_t>(k));
    nfiles--;
    nfichmtl--;
    // Needs both counts already lowered, as it splits the array by them. It selects the first
    // remaining job but leaves s_actual alone when none is left, hence the next line.
    ordena();
    if (nfichmtl == 0) s_actual = -1;
    actualiza_botones();
    actualiza_secundarios();
    refresca_listas();
}

static void borra_secundarios(void)
{
    if (dfich_LineaObra(s_actual) == NULL) {
        sonido_pitido(SONIDO_INFORMACION);
        return;
    }
    std::string r = ruta_obra(s_actual);
    char **f = NULL;
    int16_t n = dfich_FicherosObra(r.c_str(), NULL, &f, NULL, 1, DFICH_BORRADO);
    for (int16_t i = 0; i < n; i++) dfich_BorraFichero(f[i]);
    dfich_LiberaFicheros(n, f);
    // Looks at the disk again, so the button stays if some file could not be deleted.
    actualiza_secundarios();
}

static void envia(void)
{
    const linea_obra_t *l = dfich_LineaObra(s_actual);
    if (l == NULL || l->nombre[0] == '\\') {
        sonido_pitido(SONIDO_INFORMACION);
        return;
    }
    // Registers the function that lets the user choose what is sent; it has to be in place before
    // the sending starts.
    dfich_PonSeleccionEnvio(senv_SeleccionaEnvio);
    dfich_EnviaObraRuta(ruta_obra(s_actual).c_str());
}

void dfich_PulsaBoton(int16_t item)
{
    switch (item) {
    case IT_ABRE: abre(); break;
    case IT_NUEVA: nueva(); break;
    case IT_COPIA: copia(); break;
    case IT_BORRA: borra(); break;
    case IT_ENVIA: envia(); break;
    case IT_SECUNDARIOS: borra_secundarios(); break;
    default: break;
    }
}

void dfich_EntraCarpetaLista(int16_t i)
{
    const linea_obra_t *l = dfich_LineaCarpeta(i);
    if (l == NULL) return;
    std::string c = s_ultimaCarpeta;
    if (c.size() > 3) c += '\\';
    c += l->nombre;
    // If the folder cannot be entered, the current list stays on screen.
    if (entra_carpeta(c.c_str()) != 0) return;
    // l is no longer valid after this call, which rebuilds the lines; its name is already part of
    // c.
    relista(carpeta_actual().c_str());
}

void dfich_CambiaUnidad(int16_t pos)
{
    if (pos < 0 || pos >= m_TablaDiscos.numDiscos) return;
    int16_t unidad = static_cast<int16_t>(m_TablaDiscos.discos[pos].unidad + 1);
    if (unidad == s_unidad) return;
    int16_t vieja = s_unidad;
    std::string carpeta;
    // A drive visited in this run reopens in the folder last entered there; otherwise the
    // platform's current folder for it is used.
    if (directoriosDefecto[unidad] != NULL) carpeta = directoriosDefecto[unidad];
    else {
        char c[VELK_MAX_PATH] = "\\";
        plat_carpeta_actual(letra(unidad), c, sizeof c);
        carpeta = std::string(1, letra(unidad)) + ":" + c;
    }
    // A drive without medium has no "." in its folder.
    std::string punto = carpeta + (carpeta.size() > 3 ? "\\." : ".");
    if (!vdir_existe_fichero(carpeta.c_str()) || !vdir_existe_fichero(punto.c_str()) ||
        entra_carpeta(carpeta.c_str()) != 0) {
        s_unidad = vieja;
        // The pop-up already shows the drive that was refused, so its row is set back to the old
        // one. The listed lines were not touched and still match.
        for (uint16_t i = 0; i < m_TablaDiscos.numDiscos && s_dlg != NULL; i++)
            if (m_TablaDiscos.discos[i].unidad + 1 == vieja) pop_SetSeleccion(s_dlg, IT_UNIDADES, static_cast<int16_t>(i));
        entra_carpeta(carpeta_actual().c_str());
        return;
    }
    relista(carpeta_actual().c_str());
}

/* ---------------------------------------------------------------- copy */

BOOL dfich_CopiaObra(const char *nombreOrg, const char *destPath, int16_t posDisco, const char *titulo)
{
    ASERTO(posDisco >= 0 && posDisco < (int)m_TablaDiscos.numDiscos);
    if (nombreOrg == NULL || destPath == NULL || posDisco < 0 || posDisco >= (int)m_TablaDiscos.numDiscos) return FALSO;
    // The source is given by name without extension and is looked for in the current folder, while
    // destPath is a full path.
    std::string c = carpeta_actual();
    if (c.size() > 3) c += '\\';
    std::string forgExt = c + nombreOrg + "." + dfich_Extension();
    // The old job of the destination name goes only once the copy is whole
    // (a read-only file of it stops the copy before anything is written).
    BOOL hecho = dfich_CopiaObraRutas(forgExt.c_str(), destPath, m_TablaDiscos.discos[posDisco].unidad + 1, titulo,
                                      s_offsetTitulo, m_tamComent);
    // Lists the folder on screen again whether or not the copy worked, so a job copied into it
    // appears.
    relista(s_ultimaCarpeta);
    return hecho;
}

/* ---------------------------------------------------------------- the run */

static int16_t item_obras(qdlog, qitem it, qevt)
{
    qlista l = li_Lista(it);
    // A click on the line already selected is passed over, which spares the search for secondary
    // files.
    if (l != NULL && l->edlin != s_actual) dfich_PonObraActual(l->edlin);
    return 1;
}
static void doble_obra(qdlog, qitem, int16_t lin, int16_t)
{
    // abre works on s_actual, so the line clicked has to be selected first.
    dfich_PonObraActual(lin);
    abre();
}
static void doble_carpeta(qdlog, qitem, int16_t lin, int16_t) { dfich_EntraCarpetaLista(lin); }
static int16_t item_orden(qdlog, qitem it, qevt)
{
    dfich_PulsaOrden(it->id);
    return 0;
}
static int16_t item_boton(qdlog, qitem it, qevt)
{
    dfich_PulsaBoton(it->id);
    return 0;
}
static int16_t item_unidad(qdlog q, qitem, qevt)
{
    dfich_CambiaUnidad(pop_GetSeleccion(q, IT_UNIDADES));
    return 0;
}

static void prepara_dialogo(void)
{
    s_dlg = res_LeeDialogo(ENTORNO_RECURSOS, DFICH_DIALOGO_OBRAS, RES_IDIOMA_DEFECTO);
    ASERTO(s_dlg != NULL);
    if (s_dlg == NULL) return;
    li_SetFuncDobleClic(dlg_GetItem(s_dlg, IT_OBRAS), doble_obra);
    li_SetFuncDobleClic(dlg_GetItem(s_dlg, IT_CARPETAS), doble_carpeta);
    dlg_SetFuncItem(dlg_GetItem(s_dlg, IT_OBRAS), item_obras);
    for (int16_t id = DFICH_ORDEN_NOMBRE; id <= DFICH_ORDEN_FECHA; id++) dlg_SetFuncItem(dlg_GetItem(s_dlg, id), item_orden);
    for (int16_t id = IT_ABRE; id <= IT_SECUNDARIOS; id++) dlg_SetFuncItem(dlg_GetItem(s_dlg, id), item_boton);
    std::vector<std::string> nombres;
    int16_t sel = 0;
    for (uint16_t i = 0; i < m_TablaDiscos.numDiscos; i++) {
        nombres.push_back(std::string(1, static_cast<char>('A' + m_TablaDiscos.discos[i].unidad)) + ":");
        if (m_TablaDiscos.discos[i].unidad + 1 == s_unidad) sel = static_cast<int16_t>(i);
    }
    std::vector<const char *> p;
    // The pointers are taken in a second loop, once nombres has stopped growing: a vector that
    // grows moves its strings, and pointers taken earlier could be left dangling.
    for (const std::string &s : nombres) p.push_back(s.c_str());
    if (!p.empty())
        h_LlenaPopUp(s_dlg, dlg_GetItem(s_dlg, IT_UNIDADES), p.data(), static_cast<int16_t>(p.size()), sel, 4,
                     static_cast<int16_t>(std::min<size_t>(p.size(), 8)));
    dlg_SetFuncItem(dlg_GetItem(s_dlg, IT_UNIDADES), item_unidad);
    qitem imagen = dlg_GetItem(s_dlg, IT_IMAGEN);
    if (imagen != NULL && imagen->tipo == _UserItem) h_BotonImagen(s_dlg, imagen, DFICH_MMN_DISCO, NULL, 0);
    if (!dfich_ExisteProgramaCorreo()) muestra(IT_ENVIA, false);
    muestra(IT_SECUNDARIOS, false);
    dlg_MarcaRadioId(s_dlg, s_orden);
    if (s_funcPrueba != NULL) dlg_SetFuncDlog(s_dlg, s_funcPrueba);
}

int16_t dfich_SeleccionaObra(const char *ext, char *ruta, char *nombre, int16_t tamComent, char *titulo,
                             dfich_func_ficheros_t FuncFicherosObra, dfich_func_titulo_t FuncLeeTitulo,
                             dfich_func_nueva_t FuncNueva, int32_t offsetTitulo)
{
    // A static local is initialised once, so the exit function is registered at the first opening
    // and not again at later ones.
    static const bool s_al_salir = std::atexit(libera_al_salir) == 0;
    (void)s_al_salir;
    for (char *&d : directoriosDefecto) {
        if (d != NULL) cad_libera(d);
        d = NULL;
    }
    s_resultado = DFICH_NADA;
    dsc_lee_unidades(&m_TablaDiscos);
    dfich_FijaUnidadActual();
    int16_t unidadInicio = s_unidad;
    // Saved before any other folder is entered; it is the last resort when the others fail and the
    // place to return to at the end.
    std::string carpetaInicio = carpeta_actual();
    s_orden = DFICH_ORDEN_FECHA;
    // Browsing overwrites both names, so a cancel needs these copies to put them back.
    std::string guardaCarpeta = s_ultimaCarpeta, guardaObra = s_ultimaObra;
    dfich_PonFuncionFicheros(FuncFicherosObra);
    FuncLeeTituloObra = FuncLeeTitulo;
    FuncNuevaObra = FuncNueva;
    m_tamComent = tamComent > 0 ? tamComent : 64;
    s_offsetTitulo = offsetTitulo;
    nomobra = static_cast<char *>(mem_malloc(static_cast<size_t>(m_tamComent) + 1));
    nomobra[0] = '\0';
    if (ext != NULL) dfich_FijaExtension(ext);

    std::string pedida = ruta != NULL ? ruta : "";
    if (getenv("VELKTEST") != NULL) pedida = "\\SESIONES\\DATOS";
    std::string ultima = s_ultimaCarpeta;
    // The last folder used comes first, then the one asked for, then the starting one. The branch
    // is empty because entra_carpeta has already made the folder current. An empty request
    // resolves to the drive's default folder.
    if (!ultima.empty() && entra_carpeta(ultima.c_str()) == 0) {
    } else if (entra_carpeta(pedida.c_str()) == 0) {
        if (!ultima.empty()) di_DlogInfoEntorno("#829#", ultima.c_str(), pedida.c_str());
    } else {
        int16_t resp = entra_carpeta(carpetaInicio.c_str());
        ASERTO(resp == 0);
        di_DlogInfoEntorno("#829#", ultima.c_str(), carpetaInicio.c_str());
    }
    prepara_dialogo();
    relista(carpeta_actual().c_str());
    int16_t r = s_dlg != NULL ? dlg_EjecutaDlog(s_dlg) : 0;
    // Any end but open or new counts as a cancel: the remembered folder and job return to their
    // values from before the run.
    if (r != DFICH_FIN_ELECCION) {
        snprintf(s_ultimaCarpeta, sizeof s_ultimaCarpeta, "%s", guardaCarpeta.c_str());
        snprintf(s_ultimaObra, sizeof s_ultimaObra, "%s", guardaObra.c_str());
        s_resultado = DFICH_NADA;
    }
    libera_lineas();
    if (s_resultado == DFICH_ABIERTA || s_resultado == DFICH_NUEVA) {
        // ruta receives the folder alone and nombre the job without extension. The caller's
        // buffers must hold VELK_MAX_PATH, 256 and m_tamComent characters; the last is 64 when
        // tamComent was not positive.
        if (ruta != NULL) snprintf(ruta, VELK_MAX_PATH, "%s", s_ultimaCarpeta);
        if (nombre != NULL) snprintf(nombre, 256, "%s", s_ultimaObra);
        if (titulo != NULL) snprintf(titulo, static_cast<size_t>(m_tamComent), "%s", nomobra);
    }
    if (s_dlg != NULL) dlg_LiberaDlog(s_dlg);
    s_dlg = NULL;
    dsc_libera_unidades(&m_TablaDiscos);
    s_unidad = unidadInicio;
    // Going back stores a default folder for the starting drive once more, so the table of
    // defaults is released after this call and not before.
    int16_t resp = entra_carpeta(carpetaInicio.c_str());
    ASERTO(resp == 0);
    s_unidad = unidadInicio;
    for (char *&d : directoriosDefecto) {
        if (d != NULL) cad_libera(d);
        d = NULL;
    }
    mem_free(nomobra);
    nomobra = NULL;
    s_actual = -1;
    return s_resultado;
}
