// plat_dlgcomun.cpp - headless common dialogs answered from a queue.
//
// Each call records its request, then takes answers from the queue until
// one passes the checks the real dialog made (or the queue runs dry, which
// is a cancel).  Paths are handled as the suite writes them (either slash,
// an optional drive letter) and looked up through the suite's drive mapping,
// after turning their ANSI bytes into OEM.
#include "plat_dlgcomun.h"

#include <cstdio>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "plat_caja.h"
#include "plat_cp.h"
#include "plat_fichero.h"
#include "plat_sistema.h"
#include "plat_unidad.h"

namespace {

// One queued answer. For a cancel the path is empty and is not looked at.
typedef struct {
    bool cancela;
    std::string ruta;
    BOOL solo_lectura;
} respuesta_t;

}  // namespace

static std::deque<respuesta_t> s_respuestas;
static std::deque<plat_dlgcomun_registro_t> s_mostrados;   // records handed out stay put
// Reset when a dialog starts and set only when the chosen path does not fit, so after a cancel it
// reads 0.
static uint32_t s_error = 0;

// Copies as much as fits and ends it with a zero: with tam 4, "abcdef" becomes "abc". NULL is
// copied as an empty text, and a missing or zero-sized destination is left alone.
static void copia_acotada(char *dest, size_t tam, const char *src)
{
    if (dest == nullptr || tam == 0) return;
    if (src == nullptr) src = "";
    size_t n = strnlen(src, tam - 1);
    memcpy(dest, src, n);
    dest[n] = '\0';
}

static std::string a_oem(const std::string &ansi)
{
    std::string r = ansi;
    // One byte becomes one byte, so lengths and separator positions do not change. The unsigned
    // cast keeps bytes above 0x7F from turning into negative numbers.
    for (char &c : r) c = (char)plat_ansi_a_oem((unsigned char)c);
    return r;
}

static std::string a_ansi(const std::string &oem)
{
    std::string r = oem;
    for (char &c : r) c = (char)plat_oem_a_ansi((unsigned char)c);
    return r;
}

static bool es_separador(char c) { return c == '\\' || c == '/'; }

// A leading separator or a drive letter with a colon is enough, so "C:CARTA" also counts and is
// not joined to the initial folder.
static bool es_absoluta(const std::string &r)
{
    if (!r.empty() && es_separador(r[0])) return true;
    return r.size() >= 2 && r[1] == ':' && ((r[0] >= 'A' && r[0] <= 'Z') || (r[0] >= 'a' && r[0] <= 'z'));
}

// Adds a separator only where one is missing: "C:\TMP" and "A" give "C:\TMP\A", and "C:\" and "A"
// give "C:\A".
static std::string une(const std::string &carpeta, const std::string &nombre)
{
    if (carpeta.empty()) return nombre;
    if (es_separador(carpeta.back())) return carpeta + nombre;
    return carpeta + "\\" + nombre;
}

// The folder part of a path, with the separator kept for a root: "C:\X\A" gives "C:\X", "C:\A"
// gives "C:\", "\A" gives "\". With no separator, "C:A" gives "C:\" and a bare name gives ".".
static std::string carpeta_de(const std::string &ruta)
{
    size_t i = ruta.find_last_of("\\/");
    if (i == std::string::npos) return (ruta.size() >= 2 && ruta[1] == ':') ? ruta.substr(0, 2) + "\\" : ".";
    if (i == 0 || (i == 2 && ruta[1] == ':')) return ruta.substr(0, i + 1);
    return ruta.substr(0, i);
}

// 1 a file, 2 a folder, 0 nothing.
static int existe(const std::string &ruta_ansi)
{
    char sistema[VELK_MAX_PATH * 4];
    // A path that cannot be mapped to the system counts as nothing there, the same as one that
    // does not exist.
    if (plat_ruta_sistema(a_oem(ruta_ansi).c_str(), sistema, sizeof sistema) != 0) return 0;
    if (plat_existe(sistema) != 1) return 0;
    return plat_es_directorio(sistema) == 1 ? 2 : 1;
}

// Gives "" when the folder cannot be read or mapped; une then leaves a relative name as it is.
static std::string carpeta_actual(void)
{
    char linux_[VELK_MAX_PATH * 4], suite[VELK_MAX_PATH * 4];
    if (plat_directorio_actual(linux_, sizeof linux_) != 0 || plat_ruta_suite(linux_, suite, sizeof suite) != 0)
        return "";
    return a_ansi(suite);
}

static void traza(const plat_dlgcomun_registro_t &r, const char *que)
{
    // Indexed by the PLAT_DLGCOMUN_ kinds, which start at 1; the first entry only fills position
    // 0.
    static const char *const tipos[] = {"", "abrir", "guardar", "carpeta"};
    // A character takes at most four bytes in UTF-8, hence four times the size of the title.
    char titulo[4 * sizeof r.titulo];
    plat_ansi_a_utf8(r.titulo, titulo, sizeof titulo);
    fprintf(stderr, "plat_dlgcomun: %s \"%s\": %s\n", tipos[r.tipo], titulo, que);
}

static plat_dlgcomun_registro_t nuevo_registro(int tipo, plat_hwnd_t propietario, const char *titulo,
                                               const char *directorio)
{
    plat_dlgcomun_registro_t r;
    // Everything not copied below starts at zero, so aceptado and respuesta already describe a
    // cancelled dialog and are changed only on success.
    memset(&r, 0, sizeof r);
    r.tipo = tipo;
    r.propietario = propietario;
    copia_acotada(r.titulo, sizeof r.titulo, titulo);
    copia_acotada(r.directorio, sizeof r.directorio, directorio);
    return r;
}

// Asks the person through the seam's dialog until an answer passes
// `valida` (each refused one is explained in a message box and the dialog
// comes back with it); false when cancelled.
template <typename F>
static bool pregunta(plat_dlgcomun_registro_t &r, F valida, const std::string &base, const std::string &patrones,
                     std::string *ruta)
{
    // Where the dialog opens and the name it shows; after a refused answer both are taken from
    // that answer.
    std::string carpeta = base, nombre = r.fichero;
    for (;;) {
        char elegida[VELK_MAX_PATH * 2];
        if (!plat_sistema()->dlgfichero(r.tipo, r.titulo, carpeta.c_str(), nombre.c_str(), patrones.c_str(), elegida,
                                        sizeof elegida)) {
            traza(r, "cancelado");
            return false;
        }
        // valida completes this copy in place, while elegida keeps what the person gave, for the
        // trace.
        std::string completa = elegida, motivo;
        if (valida(completa, &motivo)) {
            *ruta = completa;
            return true;
        }
        traza(r, ("respuesta rechazada (" + motivo + "): " + elegida).c_str());
        plat_caja_mensaje(("No se puede elegir " + completa + ": " + motivo + ".").c_str(),
                          r.titulo[0] ? r.titulo : nullptr, PLAT_MB_OK, PLAT_MB_EXCLAMACION);
        // The refused path is split for the next round: "C:\X\A.TXT" reopens in "C:\X" with
        // "A.TXT" as the name.
        size_t barra = completa.find_last_of("\\/");
        carpeta = barra == std::string::npos ? base : carpeta_de(completa);
        nombre = barra == std::string::npos ? completa : completa.substr(barra + 1);
    }
}

// Takes the next answer that passes `valida`; false when the queue ran dry
// or the answer is a cancel.  With nothing queued and a screen to show it
// on, the person answers (the read-only box then stays as it was given).
template <typename F>
static bool toma_respuesta(plat_dlgcomun_registro_t &r, F valida, std::string *ruta, BOOL *solo_lectura,
                           const std::string &base, const std::string &patrones)
{
    // The person is asked only when the queue is empty on entry. If queued answers run out because
    // they were refused, the dialog ends as cancelled instead of opening a window.
    if (s_respuestas.empty() && plat_sistema()->dlgfichero != nullptr) {
        *solo_lectura = (r.opciones & PLAT_OFN_READONLY) ? CIERTO : FALSO;
        return pregunta(r, valida, base, patrones, ruta);
    }
    while (!s_respuestas.empty()) {
        // Taken off the queue before it is checked, so a refused answer is used up too and the
        // loop cannot meet it twice.
        respuesta_t a = s_respuestas.front();
        s_respuestas.pop_front();
        // A cancel ends this dialog only; the answers behind it stay queued for the next one.
        if (a.cancela) {
            traza(r, "cancelado");
            return false;
        }
        std::string motivo;
        std::string completa = a.ruta;
        if (!valida(completa, &motivo)) {
            traza(r, ("respuesta rechazada (" + motivo + "): " + a.ruta).c_str());
            continue;
        }
        *ruta = completa;
        *solo_lectura = a.solo_lectura;
        return true;
    }
    traza(r, "sin respuesta en cola: cancelado");
    return false;
}

// Shared by opening and saving. It records the request, builds the check for answers, gets one
// through toma_respuesta and only then writes to the caller's record. The two kinds differ in the
// type recorded and passed to the dialog; which checks apply depends on the options.
static BOOL dialogo_fichero(plat_dlgfich_t *d, int tipo)
{
    s_error = 0;
    if (d == nullptr) return FALSO;
    std::string inicial = d->directorio_inicial ? d->directorio_inicial : "";
    plat_dlgcomun_registro_t r = nuevo_registro(tipo, d->propietario, d->titulo, inicial.c_str());
    if (d->fichero && d->tam_fichero > 0) {
        // The initial name is read within tam_fichero, so a buffer without a closing zero is not
        // read past its end.
        size_t n = strnlen(d->fichero, d->tam_fichero);
        std::string f(d->fichero, n);
        copia_acotada(r.fichero, sizeof r.fichero, f.c_str());
    }
    copia_acotada(r.extension, sizeof r.extension, d->extension);
    r.opciones = d->opciones;
    r.indice_filtro = d->indice_filtro;
    if (d->filtro) {
        // pairs until an empty text, looked at within a sane bound
        const char *p = d->filtro;
        const char *fin = d->filtro + 65536;
        // Each round takes one description and the pattern after it. For "Texto\0*.txt\0\0" the
        // first round stores the pair and leaves p on the empty text, which ends the loop.
        while (p < fin && *p) {
            size_t ld = strnlen(p, (size_t)(fin - p));
            const char *patron = p + ld + 1;
            if (patron >= fin) break;
            size_t lp = strnlen(patron, (size_t)(fin - patron));
            // Pairs beyond the record's room are still walked over, but not kept.
            if (r.num_filtros < PLAT_DLGCOMUN_MAX_FILTROS) {
                copia_acotada(r.filtros[r.num_filtros][0], sizeof r.filtros[0][0], p);
                copia_acotada(r.filtros[r.num_filtros][1], sizeof r.filtros[0][1], patron);
                r.num_filtros++;
            }
            p = patron + lp + 1;
            // An empty pattern means that two zeros in a row have been met, which is the end of
            // the list; reading on would leave it.
            if (lp == 0) break;
        }
    }
    std::string base = inicial.empty() ? carpeta_actual() : inicial;
    std::string ext = d->extension ? d->extension : "";
    uint32_t op = d->opciones;
    // The checks run on the completed path, so the order matters: first the folder is put in
    // front, then the extension is added, then existence is looked up. As ruta is changed in
    // place, the caller receives the completed path.
    auto valida = [&](std::string &ruta, std::string *motivo) {
        if (ruta.empty()) {
            *motivo = "sin nombre";
            return false;
        }
        if (!es_absoluta(ruta)) ruta = une(base, ruta);
        size_t barra = ruta.find_last_of("\\/");
        std::string nombre = barra == std::string::npos ? ruta : ruta.substr(barra + 1);
        // Only the last part of the path is searched for a dot: "C:\DIR.1\CARTA" with "txt"
        // becomes "C:\DIR.1\CARTA.txt". A default extension with wildcards is not added.
        if (!ext.empty() && ext.find_first_of("*?") == std::string::npos && nombre.find('.') == std::string::npos)
            ruta += "." + ext;
        // This skips the existence checks only; the folder and the extension have been added by
        // now.
        if (op & PLAT_OFN_NOVALIDATE) return true;
        // A folder of that name gives 2 and is refused too, since a file is wanted.
        if ((op & PLAT_OFN_FILEMUSTEXIST) && existe(ruta) != 1) {
            *motivo = "el fichero no existe";
            return false;
        }
        if ((op & PLAT_OFN_PATHMUSTEXIST) && existe(carpeta_de(ruta)) != 2) {
            *motivo = "la carpeta no existe";
            return false;
        }
        return true;
    };
    std::string patrones;   // the files the filter shown first lets through
    if (r.num_filtros > 0) {
        // The index counts from 1: 2 of 3 filters gives k = 1. Zero or a number past the last
        // falls back to the first filter.
        uint32_t k = r.indice_filtro >= 1 && r.indice_filtro <= (uint32_t)r.num_filtros ? r.indice_filtro - 1 : 0;
        patrones = r.filtros[k][1];
    }
    std::string elegida;
    BOOL solo_lectura = FALSO;
    bool ok = toma_respuesta(r, valida, &elegida, &solo_lectura, base, patrones);
    // The closing zero needs its byte too: a path of 259 characters needs a buffer of 260. When it
    // does not fit, the caller's buffer keeps its initial name.
    if (ok && (d->fichero == nullptr || elegida.size() + 1 > d->tam_fichero)) {
        s_error = PLAT_FNERR_BUFFERTOOSMALL;
        traza(r, "la ruta elegida no cabe");
        ok = false;
    }
    if (ok) {
        memcpy(d->fichero, elegida.c_str(), elegida.size() + 1);
        // With the read-only box hidden there is nothing to report, so the caller's flag stays as
        // it came in.
        if (!(d->opciones & PLAT_OFN_HIDEREADONLY)) {
            if (solo_lectura) d->opciones |= PLAT_OFN_READONLY;
            else d->opciones &= ~(uint32_t)PLAT_OFN_READONLY;
        }
        r.aceptado = CIERTO;
        copia_acotada(r.respuesta, sizeof r.respuesta, elegida.c_str());
    }
    // Recorded once the answer is known, and for cancelled and failed dialogs as well.
    s_mostrados.push_back(r);
    return ok ? CIERTO : FALSO;
}

BOOL plat_dlgcomun_abre(plat_dlgfich_t *d)
{
    return dialogo_fichero(d, PLAT_DLGCOMUN_ABRIR);
}

BOOL plat_dlgcomun_guarda(plat_dlgfich_t *d)
{
    return dialogo_fichero(d, PLAT_DLGCOMUN_GUARDAR);
}

// The same path as the file dialogs, without filters, extension or options. Only an existing
// folder passes the check, and a relative answer is completed with the initial or current folder.
BOOL plat_dlgcomun_carpeta(plat_hwnd_t propietario, const char *titulo, const char *directorio_inicial,
                           char *dest, size_t tam)
{
    s_error = 0;
    // Emptied at once, so that a cancel or a path that does not fit leaves "" in dest.
    if (dest && tam) dest[0] = '\0';
    std::string inicial = directorio_inicial ? directorio_inicial : "";
    plat_dlgcomun_registro_t r = nuevo_registro(PLAT_DLGCOMUN_CARPETA, propietario, titulo, inicial.c_str());
    std::string base = inicial.empty() ? carpeta_actual() : inicial;
    auto valida = [&](std::string &ruta, std::string *motivo) {
        if (ruta.empty()) {
            *motivo = "sin nombre";
            return false;
        }
        if (!es_absoluta(ruta)) ruta = une(base, ruta);
        if (existe(ruta) != 2) {
            *motivo = "la carpeta no existe";
            return false;
        }
        return true;
    };
    std::string elegida;
    // Needed by toma_respuesta; a folder has no read-only answer, so the value is dropped.
    BOOL solo_lectura = FALSO;
    bool ok = toma_respuesta(r, valida, &elegida, &solo_lectura, base, std::string());
    if (ok && (dest == nullptr || elegida.size() + 1 > tam)) {
        s_error = PLAT_FNERR_BUFFERTOOSMALL;
        traza(r, "la ruta elegida no cabe");
        ok = false;
    }
    if (ok) {
        memcpy(dest, elegida.c_str(), elegida.size() + 1);
        r.aceptado = CIERTO;
        copia_acotada(r.respuesta, sizeof r.respuesta, elegida.c_str());
    }
    s_mostrados.push_back(r);
    return ok ? CIERTO : FALSO;
}

uint32_t plat_dlgcomun_error(void)
{
    return s_error;
}

void plat_dlgcomun_encola(const char *ruta, BOOL solo_lectura)
{
    if (ruta == nullptr) {
        plat_dlgcomun_encola_cancela();
        return;
    }
    // The path is copied, cut at 4096 bytes, so the caller may reuse its buffer.
    s_respuestas.push_back(respuesta_t{false, std::string(ruta, strnlen(ruta, 4096)), solo_lectura});
}

void plat_dlgcomun_encola_cancela(void)
{
    s_respuestas.push_back(respuesta_t{true, std::string(), FALSO});
}

int plat_dlgcomun_num_mostrados(void)
{
    return (int)s_mostrados.size();
}

// Index 0 is the oldest dialog. Adding to the end of a deque does not move its elements, so the
// pointer holds until plat_dlgcomun_reinicia.
const plat_dlgcomun_registro_t *plat_dlgcomun_mostrado(int i)
{
    return (i >= 0 && (size_t)i < s_mostrados.size()) ? &s_mostrados[(size_t)i] : nullptr;
}

// Pointers obtained from plat_dlgcomun_mostrado are no longer valid after this. Answers left
// unused go as well, so they do not reach a later dialog.
void plat_dlgcomun_reinicia(void)
{
    s_respuestas.clear();
    s_mostrados.clear();
    s_error = 0;
}
