// lumbra.cpp - the composition entry and its run.
#include "lumbra.h"

#include <strings.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <vector>

#include "bucledlg.h"
#include "cplano.h"
#include "dibujos.h"
#include "polidibu.h"
#include "historico.h"
#include "dlginfo.h"
#include "formato.h"
#include "formato_lista.h"
#include "fncplano.h"
#include "imprplan.h"
#include "planos.h"
#include "superfam.h"
#include "superpla.h"
#include "tablaray.h"
#include "veassert.h"
#include "velkdet.h"
#include "velkdir.h"
#include "velkfcmp.h"
#include "velkfile.h"
#include "velkidx.h"
#include "velkmsg.h"
#include "velkperi.h"

// Base names without extension: each stands for a pair of files, .IDX and .DAT. The new list's
// contours are written under the second name and take the first one later, in
// cierra_y_renueva_contornos.
#define LUMBRA_CONTORNO "CONTORNO"
#define LUMBRA_NUEVO_CONTORNO "NEW_CONT"
#define LUMBRA_EDI_GUARDADO "LUMBRA.ED~"

// Stays NULL until a dialog is registered; lumbra_ejecuta then leaves a notice instead of showing
// the composition.
static lumbra_dialogo_t s_dialogo = NULL;
// Called in reparte_y_graba once the old files are in their backups. An answer of FALSO ends the
// run at that point with the backups still in place.
static lumbra_gancho_t s_gancho = NULL;

void lumbra_registra_dialogo(lumbra_dialogo_t dialogo) { s_dialogo = dialogo; }
void lumbra_pon_gancho(lumbra_gancho_t gancho) { s_gancho = gancho; }

// ---------------------------------------------------------------- paths

static std::string en(const std::string &directorio, const char *nombre) { return directorio + "/" + nombre; }

// Turns a program path into one the system understands. The vdir and idx calls here take program
// paths (e.dir), while fopen and std::filesystem need system ones (e.dir_sis), so the two must not
// be mixed.
static std::string sistema(const std::string &ruta)
{
    char s[VELK_MAX_PATH];
    vdir_ruta_sistema(ruta.c_str(), s, sizeof s);
    return s;
}

// Returns the directory, created if need be, or "" when it is refused: an empty name, one ending
// in a separator, or one that does not exist even after trying to create it. NULL selects the
// default directory.
std::string lumbra_directorio(const char *directorio)
{
    const std::string d = directorio != NULL ? directorio : LUMBRA_DIR_PLANOS;
    if (d.empty() || d.back() == '/' || d.back() == '\\') return "";
    vdir_crea_directorios(d.c_str());
    if (!vdir_existe_fichero(d.c_str())) return "";
    return d;
}

// The files of the directory (system path) whose name matches, any case.
static std::vector<std::filesystem::path> ficheros(const std::string &dir_sis, bool (*elige)(const std::string &))
{
    // The matches are collected before the caller renames or deletes them, because changing a
    // directory while iterating over it gives no certain result. A directory that cannot be opened
    // yields an empty list.
    std::vector<std::filesystem::path> v;
    std::error_code ec;
    for (const auto &e : std::filesystem::directory_iterator(dir_sis, ec))
        if (e.is_regular_file(ec) && elige(e.path().filename().string())) v.push_back(e.path());
    return v;
}

static bool extension(const std::string &n, const char *ext)
{
    const size_t p = n.rfind('.');
    return p != std::string::npos && strcasecmp(n.c_str() + p + 1, ext) == 0;
}
static bool empieza(const std::string &n, const char *prefijo)
{
    return strncasecmp(n.c_str(), prefijo, strlen(prefijo)) == 0;
}
// Accepts "pla", at least one digit, and the extension. For pla12.his the dot is at 5 and
// characters 3 and 4 are checked; pla.his has its dot at 3 and is refused, as is plano.his.
static bool es_historico(const std::string &n, const char *ext)
{
    if (!empieza(n, "pla") || !extension(n, ext)) return false;
    const size_t p = n.rfind('.');
    if (p <= 3) return false;
    for (size_t i = 3; i < p; i++)
        if (n[i] < '0' || n[i] > '9') return false;
    return true;
}
// The closed list of names that lumbra_borra_composicion may delete; anything else in the
// directory stays. A new file kind of the composition has to be added here or it will be left
// behind. The dot after the contour names keeps a name such as CONTORNOS.IDX out.
static bool es_de_la_composicion(const std::string &n)
{
    static const char *propios[] = {"LUMBRA.EDI", "LUMBRA.TMP",   "LUMBRA.ED$",   "LUMBRA.ED~",  "TABLAS",
                                    "TABLAS.TMP", "FORMATFA.LSO", "FORMATFA.TMP", "DIBUJOS.LST", "FORMATOS.CFG",
                                    "PERIFWIN.CFG"};
    for (const char *p : propios)
        if (strcasecmp(n.c_str(), p) == 0) return true;
    if (empieza(n, LUMBRA_CONTORNO ".") || empieza(n, LUMBRA_NUEVO_CONTORNO ".")) return true;
    return es_historico(n, "his") || es_historico(n, "hi$");
}

// A rename replaces a file already bearing the new name. One that fails leaves its file as it was
// and the loop goes on to the next.
static void renombra_extension(const std::string &dir_sis, bool (*elige)(const std::string &), const char *ext)
{
    std::error_code ec;
    for (const auto &p : ficheros(dir_sis, elige)) {
        std::filesystem::path q = p;
        q.replace_extension(std::string(".") + ext);
        std::filesystem::rename(p, q, ec);
    }
}
static void borra(const std::string &dir_sis, bool (*elige)(const std::string &))
{
    std::error_code ec;
    for (const auto &p : ficheros(dir_sis, elige)) std::filesystem::remove(p, ec);
}

static bool his(const std::string &n) { return es_historico(n, "his"); }
static bool his_copia(const std::string &n) { return es_historico(n, "hi$"); }
static bool edi(const std::string &n) { return strcasecmp(n.c_str(), "LUMBRA.EDI") == 0; }
static bool edi_copia(const std::string &n) { return strcasecmp(n.c_str(), "LUMBRA.ED$") == 0; }
static bool contorno(const std::string &n)
{
    return empieza(n, LUMBRA_CONTORNO ".") && (extension(n, "IDX") || extension(n, "DAT"));
}
static bool contorno_copia(const std::string &n)
{
    return empieza(n, LUMBRA_CONTORNO ".") && (extension(n, "id_") || extension(n, "da_"));
}
// The two halves of a contour pair need separate tests, since each is renamed to an extension of
// its own: IDX to id_ and DAT to da_.
static bool contorno_idx(const std::string &n) { return empieza(n, LUMBRA_CONTORNO ".") && extension(n, "IDX"); }
static bool contorno_dat(const std::string &n) { return empieza(n, LUMBRA_CONTORNO ".") && extension(n, "DAT"); }
static bool copia_idx(const std::string &n) { return empieza(n, LUMBRA_CONTORNO ".") && extension(n, "id_"); }
static bool copia_dat(const std::string &n) { return empieza(n, LUMBRA_CONTORNO ".") && extension(n, "da_"); }
static bool nuevo_contorno(const std::string &n) { return empieza(n, LUMBRA_NUEVO_CONTORNO "."); }
static bool todo(const std::string &n) { return es_de_la_composicion(n); }

static bool hay(const std::string &dir_sis, bool (*elige)(const std::string &)) { return !ficheros(dir_sis, elige).empty(); }

void lumbra_borra_composicion(const char *directorio)
{
    if (directorio == NULL) return;
    borra(sistema(directorio), todo);
}

// Works out from the files present how far an interrupted run got, and puts back or discards the
// backups accordingly. It relies on the order in which reparte_y_graba moves them: histories
// first, then LUMBRA.EDI, then contours. CIERTO means that something came back.
BOOL lumbra_restaura_copias(const char *directorio)
{
    const std::string d = sistema(directorio);
    BOOL restaurada = FALSO;
    if (hay(d, edi_copia)) {
        if (!hay(d, edi)) {   // stopped before the new composition was written: the old one comes back
            // LUMBRA.ED$ exists once the old histories have been moved, so the .his files found
            // now belong to the unfinished run and make way for the old ones.
            borra(d, his);
            renombra_extension(d, his_copia, "his");
            renombra_extension(d, edi_copia, "EDI");
            // Without copies the run stopped before moving the contours: those in place are still
            // the old ones and must stay.
            if (hay(d, contorno_copia)) {
                borra(d, contorno);
                renombra_extension(d, copia_idx, "IDX");
                renombra_extension(d, copia_dat, "DAT");
            }
            restaurada = CIERTO;
        } else {              // the new one is whole: the backups are stale
            borra(d, his_copia);
            borra(d, edi_copia);
            borra(d, contorno_copia);
        }
    }
    // histories moved aside by a run stopped before it moved LUMBRA.EDI:
    // each comes back unless a history of its name is there
    std::error_code ec;
    for (const auto &p : ficheros(d, his_copia)) {
        std::filesystem::path q = p;
        q.replace_extension(".his");
        // With both pla3.hi$ and pla3.his present, the copy is dropped and that does not count as
        // a recovery.
        if (std::filesystem::exists(q, ec)) {
            std::filesystem::remove(p, ec);
        } else {
            std::filesystem::rename(p, q, ec);
            restaurada = CIERTO;
        }
    }
    // Contour copies can also remain without a LUMBRA.ED$, since conserva makes them while it
    // reads the old list again. A missing half of the pair brings the copies back; a pair with
    // both halves makes them unneeded.
    if (hay(d, contorno_copia)) {
        if (!hay(d, contorno_idx) || !hay(d, contorno_dat)) {
            borra(d, contorno);
            renombra_extension(d, copia_idx, "IDX");
            renombra_extension(d, copia_dat, "DAT");
            restaurada = CIERTO;
        } else {
            borra(d, contorno_copia);
        }
    }
    return restaurada;
}

// ---------------------------------------------------------------- inputs

static BOOL copia(const std::string &origen, const std::string &destino)
{
    const std::string a = sistema(origen);
    std::error_code ec;
    if (a.empty() || !std::filesystem::exists(a, ec)) return FALSO;
    // Copied under a temporary name and then renamed, so a copy that fails halfway leaves the
    // previous destination as it was.
    const std::string b = sistema(destino), t = b + ".TMP";
    if (!std::filesystem::copy_file(a, t, std::filesystem::copy_options::overwrite_existing, ec)) return FALSO;
    std::filesystem::rename(t, b, ec);
    return ec ? FALSO : CIERTO;
}

BOOL lumbra_copia_ficheros_entrada(const char *directorio)
{
    const std::string d = directorio;
    BOOL ok = copia(LUMBRA_LISTA, en(d, "DIBUJOS.LST"));
    // The call stands before "&& ok" so that each file is tried even when an earlier one failed.
    // The next run compares against these copies to decide whether the composition can be kept.
    ok = copia(PERIF_FICHERO_FORMATOS, en(d, "FORMATOS.CFG")) && ok;
    ok = copia(PERIF_FICHERO_PERIFERICOS, en(d, "PERIFWIN.CFG")) && ok;
    return ok;
}

// ---------------------------------------------------------------- run state

namespace {
// All that one run holds, released together on any way out. superformato owns the size arrays;
// por_periferico just points into them, and several peripherals may share one, so it must not free
// them.
struct ejecucion_t {
    std::string dir, dir_sis;
    lista_perifericos_t perifericos = {0, NULL};
    std::vector<formarray_t *> superformato;   // one a format-list entry (NULL: left out)
    superfam_perifericos_t por_periferico;     // each peripheral's sizes
    array_t *falsos = NULL;
    tablarray_t *tablas = NULL;
    SuperPlano *sp = NULL;
    std::string aviso;
    BOOL cancelado = FALSO;
    ~ejecucion_t()
    {
        superpla_destruye(&sp);
        superfor_destruye(&falsos);
        tablarray_libera(&tablas);
        for (formarray_t *&f : superformato) formarray_destruye(&f);
        perif_libera_perifericos(&perifericos);
    }
    // Built anew for each call on purpose. falsos goes in by address, but tablas by value: an
    // environment made before the tables are read or replaced would keep the old pointer. It
    // points into the run and must not outlive it.
    superpla_entorno_t entorno()
    {
        return {&por_periferico, &falsos, tablas, dir_sis.c_str(), NULL, &cancelado, &aviso};
    }
};
}   // namespace

std::string lumbra_texto(uint16_t n, const std::string &valor)
{
    char *t = msg_copia_texto_entorno(n, 0);
    // A text that is not in the catalog becomes its number between hashes, for example "#2541#",
    // the form that lumbra_ejecuta expands at the end.
    std::string s = t != NULL ? t : "#" + std::to_string(n) + "#";
    if (t != NULL) msg_libera_copia(t);
    const size_t p = s.find("%s");
    // The value replaces the first %s directly instead of passing through a printf, so percent
    // signs inside a path or an error stay as they are.
    if (p != std::string::npos) s.replace(p, 2, valor);
    return s;
}

// Gathers the notices one to a line, without blank ones; lumbra_ejecuta shows them together when
// the run ends.
static void anota(ejecucion_t &e, const std::string &t)
{
    if (t.empty()) return;
    if (!e.aviso.empty()) e.aviso += "\n";
    e.aviso += t;
}

// Reads the peripherals and their sizes again from the start, so it may be called on a run already
// filled. Entries are pushed for each index, NULL ones too, because peripherals refer to the
// format list by number.
static void lee_instalacion(ejecucion_t &e)
{
    perif_libera_perifericos(&e.perifericos);
    perif_lee_perifericos(&e.perifericos);
    for (formarray_t *&f : e.superformato) formarray_destruye(&f);
    e.superformato.clear();
    lista_formatos_t *lista = fmtl_lee();
    for (int32_t i = 0; i < fmtl_num_entradas(lista); i++) e.superformato.push_back(formarray_crea(lista, i));
    fmtl_libera(&lista);
    e.por_periferico.clear();
    for (uint16_t p = 0; p < e.perifericos.numero; p++) {
        const uint16_t f = e.perifericos.lista[p].formato;
        // With three format entries the valid numbers are 0 to 2; a peripheral asking for 3 gets
        // NULL. It still takes its place, so that the position in por_periferico remains the
        // peripheral's number.
        e.por_periferico.push_back(f < e.superformato.size() ? e.superformato[f] : NULL);
    }
}

// The list open after its first line (the job name); NULL when it cannot be
// read or the name is empty.
static FILE *abre_lista(const std::string &ruta)
{
    const std::string s = sistema(ruta);
    FILE *f = s.empty() ? NULL : fopen(s.c_str(), "rb");
    if (f == NULL) return NULL;
    std::string nombre;
    int c;
    while ((c = fgetc(f)) != EOF && c != '\n') nombre += (char)c;
    // The file is opened as binary, so a line ending in CR LF leaves the CR in the name. Trailing
    // blanks go too, and a line of nothing but blanks counts as no name.
    while (!nombre.empty() && (nombre.back() == '\r' || nombre.back() == ' ' || nombre.back() == '\t'))
        nombre.pop_back();
    if (nombre.empty()) {
        fclose(f);
        return NULL;
    }
    return f;
}

// The list read into a fresh superfamily with its contours in the named
// file; NULL (said) when it yields nothing.
static superfamilia_t *lee_lista(ejecucion_t &e, const std::string &lista, const char *contornos, BOOL lumbradir,
                                 tablarray_t *tablas)
{
    FILE *f = abre_lista(lista);
    if (f == NULL) return NULL;
    superfamilia_t *s = superfam_crea();
    std::string error;
    const BOOL ok = superfam_lee(s, e.dir.c_str(), contornos, NULL, &e.cancelado, lumbradir, e.por_periferico, tablas,
                                 f, &error);
    fclose(f);
    // The reader's notices live in the superfamily, so they are copied into the run before a
    // failed one is destroyed.
    for (const std::string &i : s->incidencias) anota(e, i);
    anota(e, error);
    if (!ok) {
        superfam_libera_famiarrays(s, CIERTO);
        superfam_destruye(&s);
    }
    return s;
}

static void libera_lista(superfamilia_t **s)
{
    if (*s == NULL) return;
    superfam_libera_famiarrays(*s, CIERTO);
    superfam_destruye(s);
}

static BOOL cierra_y_renueva_contornos(ejecucion_t &e)
{
    const std::string d = e.dir_sis;
    // With no new contours there is nothing to put in place, and the current ones must not be
    // deleted.
    if (!hay(d, nuevo_contorno)) return FALSO;
    borra(d, contorno);
    std::error_code ec;
    for (const auto &p : ficheros(d, nuevo_contorno)) {
        std::string n = p.filename().string();
        // Just the base name changes: NEW_CONT.IDX becomes CONTORNO.IDX. The index has to be
        // closed by then.
        n.replace(0, strlen(LUMBRA_NUEVO_CONTORNO), LUMBRA_CONTORNO);
        std::filesystem::rename(p, p.parent_path() / n, ec);
    }
    return ec ? FALSO : CIERTO;
}

static uint32_t cuenta_hojas(const SuperPlano *s)
{
    uint32_t n = 0;
    for (const planarray_t *a : s->planoarrays) n += planarray_num_planos(a);
    return n;
}

// The history files no sheet of the saved composition names (states left
// behind by a sheet replaced or spread) go.
static void borra_historicos_sueltos(ejecucion_t &e)
{
    std::set<std::string> vivos;
    // Collects bare file names, whatever path each sheet keeps, because they are looked up against
    // the names found in the directory.
    for (const planarray_t *a : e.sp->planoarrays)
        for (const cplano_t *p : a->planos)
            if (p->historico != NULL && p->historico->nom_fich_esp_libre != NULL)
                vivos.insert(std::filesystem::path(p->historico->nom_fich_esp_libre).filename().string());
    std::error_code ec;
    for (const auto &f : ficheros(e.dir_sis, his))
        if (vivos.count(f.filename().string()) == 0) std::filesystem::remove(f, ec);
}

// The composition saved: FORMATFA.LSO, then LUMBRA.EDI (and TABLAS).
static BOOL graba(ejecucion_t &e)
{
    // The false sizes are written before the sheets, and loose histories go after both writes have
    // succeeded: until then the LUMBRA.EDI on disk may still name them.
    if (!superfor_graba_falsos(e.falsos, e.dir_sis.c_str())) return FALSO;
    if (!superpla_graba(e.sp, e.entorno())) return FALSO;
    borra_historicos_sueltos(e);
    return CIERTO;
}

// ---------------------------------------------------------------- composing

// From scratch, the new list already read into s (its contours in NEW_CONT):
// the old files go to their backups, the sheets are filled and saved, then
// the backups go.  CIERTO when saved.
static BOOL reparte_y_graba(ejecucion_t &e, superfamilia_t *s, uint16_t opcion, BOOL *parada)
{
    const std::string d = e.dir_sis;
    // This order is what lumbra_restaura_copias reads after a stop: a LUMBRA.ED$ on disk tells it
    // that the histories had already been moved.
    renombra_extension(d, his, "hi$");
    renombra_extension(d, edi, "ED$");
    if (hay(d, contorno)) {
        borra(d, contorno_copia);
        renombra_extension(d, contorno_idx, "id_");
        renombra_extension(d, contorno_dat, "da_");
    }
    // A stop here restores nothing and leaves the directory as an interrupted program would; the
    // next run recovers it from the backups.
    if (s_gancho != NULL && !s_gancho(e.dir.c_str())) {
        *parada = CIERTO;
        return FALSO;
    }
    // The new contours take their final name before being opened, since the sheets are filled
    // against CONTORNO.
    cierra_y_renueva_contornos(e);
    idx_fichero_t *c = idx_abre(en(e.dir, LUMBRA_CONTORNO).c_str(), IDX_FICH_ESCRITURA, FALSO);
    BOOL ok = c != NULL;
    if (ok) {
        superpla_destruye(&e.sp);
        e.sp = superpla_crea();
        // superpla_reparte answers whether the user cancelled. The test below then stops at the
        // first failure, so neither a cancelled run nor one without sheets writes anything.
        e.cancelado = superpla_reparte(e.sp, s, c, opcion, e.entorno());
        idx_cierra_abierto(c);
        ok = !e.cancelado && !e.sp->planoarrays.empty() && graba(e);
    }
    if (!ok) {   // cancelled or not written: the previous composition comes back
        // Histories written by the failed attempt are removed first, so that they do not take the
        // place of the old ones coming back. A cancellation gets no error notice.
        borra(d, his);
        lumbra_restaura_copias(e.dir.c_str());
        if (!e.cancelado) anota(e, lumbra_texto(2541, e.dir));
        return FALSO;
    }
    // The backups go after graba has succeeded, as up to that moment they are the sole copy of the
    // previous composition.
    borra(d, his_copia);
    borra(d, edi_copia);
    borra(d, contorno_copia);
    anota(e, "#205#");
    return CIERTO;
}

// LUMBRA.EDI read into the run; FALSO (said, the file kept as LUMBRA.ED~)
// when it cannot be.
static BOOL lee_edi(ejecucion_t &e, BOOL avisar_falsos)
{
    const std::string r = en(e.dir_sis, "LUMBRA.EDI");
    FILE *f = fopen(r.c_str(), "rb");
    if (f == NULL) return FALSO;
    superfor_destruye(&e.falsos);
    std::string error;
    // The false sizes are read first because superpla_lee receives them through the environment;
    // if they fail, the sheets are not read at all. The tables come back through &e.tablas, and a
    // later entorno() picks them up.
    BOOL ok = superfor_lee_falsos(&e.falsos, e.dir_sis.c_str(), &error);
    BOOL usa_falso = FALSO;
    superpla_destruye(&e.sp);
    e.sp = superpla_crea();
    tablarray_libera(&e.tablas);
    if (ok) ok = superpla_lee(e.sp, f, &e.tablas, e.entorno(), &usa_falso, &error);
    fclose(f);
    if (!ok) {
        anota(e, lumbra_texto(2542, error));
        std::error_code ec;
        // Once moved aside, the unreadable file no longer counts as a composition to keep, so the
        // next run composes afresh instead of failing on it again.
        std::filesystem::rename(r, en(e.dir_sis, LUMBRA_EDI_GUARDADO), ec);
        return FALSO;
    }
    if (usa_falso && avisar_falsos) aviso_interno("#309#", CIERTO);
    return CIERTO;
}

// Keeps the previous composition when the new list reads into the same
// families and tables as the old one; CIERTO when kept (and saved again).
static BOOL conserva(ejecucion_t &e, superfamilia_t *nueva, tablarray_t *tablas_nuevas)
{
    tablarray_t *tablas_viejas = tablarray_crea();
    // the previous list read again over its own contours, backed up first
    const std::string d = e.dir_sis;
    borra(d, contorno_copia);
    // Reading the old list writes its contours again under the name CONTORNO, so the existing pair
    // steps aside and returns if that reading fails or is cancelled.
    renombra_extension(d, contorno_idx, "id_");
    renombra_extension(d, contorno_dat, "da_");
    superfamilia_t *vieja = lee_lista(e, en(e.dir, "DIBUJOS.LST"), LUMBRA_CONTORNO, FALSO, tablas_viejas);
    if (vieja == NULL || e.cancelado) {
        borra(d, contorno);
        renombra_extension(d, copia_idx, "IDX");
        renombra_extension(d, copia_dat, "DAT");
        libera_lista(&vieja);
        tablarray_libera(&tablas_viejas);
        return FALSO;
    }
    borra(d, contorno_copia);
    // The tables are compared both ways because an empty first list matches any other: with no old
    // tables and one new one, a single direction could pass as equal.
    const BOOL iguales = tablarray_iguales(tablas_nuevas, tablas_viejas) && tablarray_iguales(tablas_viejas, tablas_nuevas) &&
                         superfam_iguales(nueva, vieja);
    libera_lista(&vieja);
    tablarray_libera(&tablas_viejas);
    // LUMBRA.EDI is read after the lists have proved equal, so a composition about to be replaced
    // is not loaded for nothing.
    if (!iguales || !lee_edi(e, FALSO)) return FALSO;
    if (!superpla_actualiza_dibujos(e.sp, nueva, &e.aviso)) return FALSO;
    idx_fichero_t *c = idx_abre(en(e.dir, LUMBRA_NUEVO_CONTORNO).c_str(), IDX_FICH_ESCRITURA, FALSO);
    if (c == NULL) return FALSO;
    superpla_comprueba_contornos(e.sp, c, e.entorno());
    idx_cierra_abierto(c);
    // The contours checked above are still in NEW_CONT; they replace CONTORNO after the sheets are
    // saved. A failed save leaves them there for compone to use in composing from scratch.
    if (!graba(e)) return FALSO;
    cierra_y_renueva_contornos(e);
    return CIERTO;
}

static BOOL compone(ejecucion_t &e, int16_t modo, uint16_t opcion, lumbra_resultado_t *r, BOOL *parada)
{
    lee_instalacion(e);
    // Keeping the sheets makes sense if both files of the previous run exist and the
    // installation's peripherals and formats still equal the copies stored beside them.
    const BOOL reusable = vdir_existe_fichero(en(e.dir, "LUMBRA.EDI").c_str()) &&
                          vdir_existe_fichero(en(e.dir, "DIBUJOS.LST").c_str()) &&
                          fich_compara(en(e.dir, "PERIFWIN.CFG").c_str(), PERIF_FICHERO_PERIFERICOS) == 0 &&
                          fich_compara(en(e.dir, "FORMATOS.CFG").c_str(), PERIF_FICHERO_FORMATOS) == 0;
    // the new list first, into NEW_CONT: nothing of the previous composition
    // is touched until it has yielded something
    tablarray_t *tablas = tablarray_crea();
    superfamilia_t *nueva = lee_lista(e, LUMBRA_LISTA, LUMBRA_NUEVO_CONTORNO, CIERTO, tablas);
    if (nueva == NULL || e.cancelado) {
        if (nueva == NULL && !e.cancelado) anota(e, "#308#");
        borra(e.dir_sis, nuevo_contorno);
        libera_lista(&nueva);
        tablarray_libera(&tablas);
        return FALSO;
    }
    BOOL ok = FALSO;
    // The question is put just when there is something to keep and a user is present; the batch
    // modes try to keep the composition without asking.
    if (reusable && (modo != BATCH_NO || di_DlogSiNoEntorno("#1762#") != 0)) {
        ok = conserva(e, nueva, tablas);
        if (ok && r != NULL) r->conservada = CIERTO;
    }
    if (!ok) {
        // Composing from scratch needs the contours in NEW_CONT. If they are gone, the list is
        // read once more, with fresh families and tables to match.
        if (!hay(e.dir_sis, nuevo_contorno)) {   // the check read it away: read again
            libera_lista(&nueva);
            tablarray_libera(&tablas);
            tablas = tablarray_crea();
            nueva = lee_lista(e, LUMBRA_LISTA, LUMBRA_NUEVO_CONTORNO, CIERTO, tablas);
        }
        // Whatever conserva loaded before giving up is dropped, so the new distribution starts
        // with no sheets, false sizes or tables of the old one.
        superpla_destruye(&e.sp);
        superfor_destruye(&e.falsos);
        tablarray_libera(&e.tablas);
        e.tablas = tablas;
        // The run now owns these tables; without the NULL, the release at the end of the function
        // would free them a second time.
        tablas = NULL;
        ok = nueva != NULL && reparte_y_graba(e, nueva, opcion, parada);
        if (ok && r != NULL) r->compuesta = CIERTO;
    }
    // The inputs are stored after a successful save, so that the next run does not compare against
    // a list whose sheets were not written.
    if (ok && !*parada) lumbra_copia_ficheros_entrada(e.dir.c_str());
    if (ok && r != NULL && e.sp != NULL) r->hojas = cuenta_hojas(e.sp);
    if (nueva != NULL) {
        superfam_libera_famiarrays(nueva, CIERTO);   // the drawings placed are the sheets' (their slots NULL)
        superfam_destruye(&nueva);
    }
    tablarray_libera(&tablas);
    borra(e.dir_sis, nuevo_contorno);
    return ok;
}

BOOL lumbra_lee_composicion(const char *directorio, std::vector<lumbra_distribucion_leida_t> *composicion,
                            std::string *error)
{
    // Emptied first, so a refused reading gives the caller no sheets from an earlier call. The
    // composition is read into a run of its own that is freed on return, hence the copies made
    // below.
    composicion->clear();
    ejecucion_t e;
    e.dir = directorio;
    e.dir_sis = sistema(e.dir);
    lee_instalacion(e);
    std::string ruta = en(e.dir_sis, "LUMBRA.EDI");
    FILE *f = fopen(ruta.c_str(), "rb");
    if (f == NULL) {
        if (error != NULL) *error = ruta + ": no existe";
        return FALSO;
    }
    std::string fallo;
    BOOL ok = superfor_lee_falsos(&e.falsos, e.dir_sis.c_str(), &fallo);
    // The new superplano is stored in e.sp within the call itself, so the run frees it even when
    // the reading fails.
    if (ok) ok = superpla_lee(e.sp = superpla_crea(), f, &e.tablas, e.entorno(), NULL, &fallo);
    fclose(f);
    if (!ok) {
        if (error != NULL) *error = fallo;
        return FALSO;
    }
    for (uint32_t k = 0; k < e.sp->planoarrays.size(); k++) {
        const planarray_t *a = e.sp->planoarrays[k];
        const formarray_t *formatos = NULL;
        formarray_t *falsos = NULL;
        // Which sizes apply depends on the distribution, so they are looked up for each k before
        // its sheets are read.
        superpla_formatos(e.sp, k, e.entorno(), &formatos, &falsos);
        lumbra_distribucion_leida_t d;
        d.periferico = a->datos->periferico;
        for (const cplano_t *p : a->planos) {
            lumbra_hoja_leida_t h;
            h.formato = p->formato_de_plano;
            uint32_t i = 0;
            const formarray_t *fa = cplano_formato(p, formatos, falsos, &i);
            // A sheet whose size cannot be found is still listed, with an empty format name.
            const formato_comp_t *fc = fa != NULL ? formarray_formato(fa, i) : NULL;
            h.nombre_formato = fc != NULL ? fc->nombre : "";
            h.ancho = cplano_ancho_formato(p, formatos, falsos);
            h.alto = cplano_alto_formato(p, formatos, falsos);
            h.historico = p->historico != NULL && p->historico->nom_fich_esp_libre != NULL
                              ? std::filesystem::path(p->historico->nom_fich_esp_libre).filename().string()
                              : "";
            for (uint32_t j = 0; j < cplano_num_dibujos(p); j++) {
                const dibujos_t *x = cplano_dibujo(p, j);
                // Position and key are those of the drawing's first piece; further pieces are not
                // reported.
                const polidibu_t *q = dibujos_poligono(x, 0);
                const char *clave = dibujos_obtener_clave(x, 0);
                h.dibujos.push_back({clave != NULL ? clave : "", q->x, q->y, x->familia, x->indice});
            }
            d.hojas.push_back(h);
        }
        composicion->push_back(d);
    }
    return CIERTO;
}

// ---------------------------------------------------------------- entry

int lumbra_ejecuta(const char *nombre, void *planos, int16_t modo, const char *directorio, void *datos,
                   uint16_t opcion, lumbra_hay_escalables_t hay_escalables, lumbra_cambia_escala_t cambia_escala,
                   lumbra_mueve_texto_t mueve_texto, lumbra_resultado_t *resultado)
{
    lumbra_resultado_t nada;
    // A caller that passes no result gets a local one, so the code below can write to r without
    // asking. The return value is 0 on each path: what happened is told through r alone.
    lumbra_resultado_t *r = resultado != NULL ? resultado : &nada;
    *r = lumbra_resultado_t();
    if (modo != BATCH_NO && modo != BATCH_COMPONER && modo != BATCH_IMPRIMIR) {
        aviso_interno("#2544#", CIERTO, (int)modo);
        r->rechazada = CIERTO;
        return 0;
    }
    if (nombre == NULL || nombre[0] == '\0') {
        aviso_interno("#2545#", CIERTO);
        r->rechazada = CIERTO;
        return 0;
    }
    ejecucion_t e;
    e.dir = lumbra_directorio(directorio);
    if (e.dir.empty()) {
        aviso_interno("#2546#", CIERTO, directorio != NULL ? directorio : "");
        r->rechazada = CIERTO;
        return 0;
    }
    e.dir_sis = sistema(e.dir);
    // Recovery has to come before compone, which looks for LUMBRA.EDI to decide what can be kept
    // and moves files over the backup names.
    if (lumbra_restaura_copias(e.dir.c_str())) {
        r->recuperada = CIERTO;
        anota(e, lumbra_texto(2540, e.dir));
    }
    BOOL parada = FALSO;
    // Its answer is not used: if the new list gave nothing, the composition already in the
    // directory can still be shown or printed below.
    compone(e, modo, opcion, r, &parada);
    if (parada) return 0;   // as a stop of the program: nothing more is touched
    r->cancelada = e.cancelado;
    if (!e.cancelado && (modo == BATCH_NO || modo == BATCH_IMPRIMIR)) {   // the composition the directory holds
        idx_fichero_t *c = NULL;
        // The order matters: the sheets are read if the contours exist, and the index is opened if
        // the sheets could be read. c stays NULL unless this last step is reached and succeeds,
        // which is what the closing test relies on.
        if (!idx_existe_fichero(en(e.dir, LUMBRA_CONTORNO).c_str()) || !lee_edi(e, CIERTO) ||
            (c = idx_abre(en(e.dir, LUMBRA_CONTORNO).c_str(), IDX_FICH_ESCRITURA, FALSO)) == NULL) {
            aviso_interno("#307#", CIERTO);
        } else if (s_dialogo == NULL) {
            anota(e, "#2543#");
        } else {
            // Kept in a local because the dialog receives its address, and built after lee_edi so
            // that it carries the tables just read.
            const superpla_entorno_t entorno = e.entorno();
            const lumbra_composicion_t lc = {nombre, e.sp,  &entorno,      c,           &e.perifericos, modo,
                                             planos, datos, cambia_escala, mueve_texto, &e.aviso, hay_escalables};
            // A true answer from the dialog asks for the sheets to be saved; otherwise LUMBRA.EDI
            // stays as it was read.
            if (s_dialogo(&lc) && !graba(e)) anota(e, lumbra_texto(2541, e.dir));
        }
        if (c != NULL) idx_cierra_abierto(c);
    }
    if (!e.aviso.empty()) {   // the catalog's texts expanded, the rest shown as it is
        char *t = msg_expande_entorno(e.aviso.c_str());
        r->avisos = t != NULL ? t : e.aviso;
        if (t != NULL) msg_libera(t);
        // The text goes through "%s" because it may hold paths or errors with percent signs of
        // their own.
        aviso_interno("%s", FALSO, r->avisos.c_str());
    }
    // The default directory is working space and is emptied at the end; a directory named by the
    // caller keeps its composition for the next run.
    if (directorio == NULL) lumbra_borra_composicion(e.dir.c_str());
    return 0;
}

extern "C" int lumbra_Lanzar(plat_hwnd_t ventana, const char *nombre, void *planos, int16_t modo,
                  lumbra_mueve_texto_t mueve_texto, const char *directorio, void *datos, uint16_t opcion,
                  lumbra_hay_escalables_t hay_escalables, lumbra_cambia_escala_t cambia_escala)
{
    // the caller's window is the drawing target for the call
    const BOOL con_ventana = ventana != NULL;
    plat_hwnd_t anterior = NULL;
    plat_dc_t *dc_anterior = NULL;
    // The previous window and drawing context are saved here and put back after the run; without a
    // window neither step is taken.
    if (con_ventana) bucle_ActivaVentana(ventana, NULL, &anterior, &dc_anterior);
    lumbra_ejecuta(nombre, planos, modo, directorio, datos, opcion, hay_escalables, cambia_escala, mueve_texto, NULL);
    if (con_ventana) bucle_RestauraVentana(ventana, NULL, anterior, dc_anterior);
    return 0;
}

// The scale change of the running plans table (its fncCambiaEscala slots 3
// and 2), for the composition dialog.
static fncCambiaEscala_t *escala_en_curso(void)
{
    // Asked for at each call instead of being stored, since the running plans table can change or
    // be absent; NULL then makes the two functions below answer 0.
    fncPlanos *f = imprplan_fnc_planos_actual();
    return f != NULL ? f->fncCambiaEscala : NULL;
}

static int16_t hay_escalables_de_planos(void *datos)
{
    fncCambiaEscala_t *e = escala_en_curso();
    if (e == NULL || e->slot[3] == NULL || datos == NULL) return 0;
    // The slots are untyped, so the cast has to match the function stored there: slot 3 takes the
    // data alone, slot 2 also the names and the two divisors.
    return reinterpret_cast<fnc_hay_dibujos_escalables_t>(e->slot[3])(static_cast<const cambesc_datos_t *>(datos));
}

static int16_t cambia_escala_de_planos(void *nombres, void *datos, int32_t *div1, int32_t *div2)
{
    fncCambiaEscala_t *e = escala_en_curso();
    if (e == NULL || e->slot[2] == NULL || datos == NULL || nombres == NULL) return 0;
    return reinterpret_cast<fnc_cambia_escala_dibujo_t>(e->slot[2])(static_cast<array_t *>(nombres),
                                                                    static_cast<cambesc_datos_t *>(datos), div1, div2);
}

// The plans run's slot: its arguments onto the entry's.
static int16_t composicion_de_planos(const char *nombre, const texto_var_t *textos, int16_t modo,
                                     imprplan_mueve_texto_t mueve_texto, const char *carpeta, void *datos,
                                     BOOL sinEtiquetas)
{
    // the plans run names its folder with the separator at the end
    std::string d = carpeta != NULL ? carpeta : "";
    while (d.size() > 1 && (d.back() == '/' || d.back() == '\\')) d.pop_back();
    // A NULL folder must stay NULL to select the default directory; an empty string would be
    // refused. "/usr/X/" goes on as "/usr/X", because lumbra_directorio takes no separator at the
    // end. The scale functions are offered when there is data for them to work on.
    lumbra_Lanzar(NULL, nombre, const_cast<texto_var_t *>(textos), modo, mueve_texto, carpeta != NULL ? d.c_str() : NULL, datos,
                  (uint16_t)(sinEtiquetas ? 1 : 0), datos != NULL ? hay_escalables_de_planos : NULL,
                  datos != NULL ? cambia_escala_de_planos : NULL);
    return 0;
}

// The details library's slot: its sheets for viewing, in the default directory.
static BOOL composicion_de_detalles(const char *nombre)
{
    // With no directory given, the composition is deleted from the default one once it has been
    // viewed. The option 1 is the value the plans run passes for sinEtiquetas.
    lumbra_Lanzar(NULL, nombre, NULL, BATCH_NO, NULL, NULL, NULL, 1, NULL, NULL);
    return CIERTO;
}

void lumbra_registra_composicion(void)
{
    // Must run before the plans or the details library asks for a composition, as this is what
    // connects both to lumbra_Lanzar.
    imprplan_registra_composicion(composicion_de_planos);
    det_registra_composicion(composicion_de_detalles);
}
