// oplfich.cpp - the directories and extensions of listing files (oplfich.h).
#define MODULO_FUENTE "oplfich (UNIDIR)"

#include "oplfich.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "bucledlg.h"
#include "dlginfo.h"
#include "fichplan.h"
#include "recurgen.h"
#include "utildlg.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkstr.h"

// Keeps one record of eight directory and extension pairs that travels between the settings file,
// the settings dialog and the naming of an output file. Reading lays the defaults down first and
// replaces an entry only when the file holds a usable one, so the record is complete whatever the
// file is like. The dialog edits the caller's record in place and then saves it, so that record
// has to be read first. Both ways in share the same extension check, and the naming function takes
// the record as it finds it.
static const char *const s_extensiones[OPL_NUM_TIPOS] = {"LJA", "LVT", "LAF", "LIV", "LAL", "LCG", "MSV", "LPP"};

static void directorio_defecto(char *destino)
{
    char *actual = vdir_directorio_actual();
    // A path over the limit is replaced by "." and not cut, because a cut path would name some
    // other directory.
    if (actual != NULL && strlen(actual) <= OPL_MAX_DIRECTORIO)
        snprintf(destino, OPL_MAX_DIRECTORIO + 1, "%s", actual);
    else
        snprintf(destino, OPL_MAX_DIRECTORIO + 1, ".");
    if (actual != NULL) cad_libera(actual);
}

BOOL opl_extension_valida(const char *ext)
{
    if (ext == NULL) return FALSO;
    // An empty extension passes, so callers that need one test for emptiness themselves.
    if (ext[0] == '\0') return CIERTO;
    char filtrada[OPL_MAX_EXTENSION + 1] = "";
    // The length is tested on the original text, since the filter's output is limited to the
    // buffer and could not show that something was lost.
    if (strlen(ext) > OPL_MAX_EXTENSION) return FALSO;
    fpl_filtra_nombre_fichero(ext, filtrada, sizeof filtrada);
    for (const char *p = filtrada; *p != '\0'; p++)
        if ((unsigned char)*p & 0x80) return FALSO;
    return CIERTO;
}

// One whole line without its line end (CR LF or LF); FALSO at the end.
static BOOL lee_linea(FILE *f, std::string &linea)
{
    linea.clear();
    int c = getc(f);
    // Only an end found before the first character answers FALSO: a blank line is a line, and a
    // last line without a line end still counts. 0x1A is the old DOS end-of-text mark.
    if (c == EOF || c == 0x1A) return FALSO;
    while (c != EOF && c != '\n') {
        // Characters past 1024 are read and dropped, not left in the file, so the next call starts
        // on the next line and the directory and extension lines stay paired.
        if (linea.size() < 1024) linea.push_back((char)c);
        c = getc(f);
    }
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    return CIERTO;
}

void opl_lee_ficheros_listados(opl_ficheros_listados_t *registro)
{
    ASERTO_PUNTERO(registro);
    if (registro == NULL) return;
    char defecto[OPL_MAX_DIRECTORIO + 1];
    directorio_defecto(defecto);
    // Done before the file is opened, so a missing or short file leaves defaults and not unset
    // text.
    for (int i = 0; i < OPL_NUM_TIPOS; i++) {
        snprintf(registro->directorio[i], sizeof registro->directorio[i], "%s", defecto);
        snprintf(registro->extension[i], sizeof registro->extension[i], "%s", s_extensiones[i]);
    }
    FILE *f = lc_fopen_si_existe(OPL_FICHERO, "rb");
    if (f == NULL) return;
    std::string linea;
    for (int i = 0; i < OPL_NUM_TIPOS && lee_linea(f, linea); i++) {
        // Cut before the existence test, so what is tested is exactly what would be stored.
        if (linea.size() > OPL_MAX_DIRECTORIO) linea.resize(OPL_MAX_DIRECTORIO);
        if (!linea.empty() && linea != "." && vdir_existe_fichero(linea.c_str()))
            snprintf(registro->directorio[i], sizeof registro->directorio[i], "%s", linea.c_str());
        // A file that ends between the two lines of a kind keeps the directory just read and the
        // default extension.
        if (!lee_linea(f, linea)) break;
        // A line "HTML" is checked and stored as "HTM".
        if (linea.size() > OPL_MAX_EXTENSION) linea.resize(OPL_MAX_EXTENSION);
        if (!linea.empty() && opl_extension_valida(linea.c_str()))
            snprintf(registro->extension[i], sizeof registro->extension[i], "%s", linea.c_str());
    }
    lc_fclose(f);
}

BOOL opl_graba_ficheros_listados(const opl_ficheros_listados_t *registro)
{
    ASERTO_PUNTERO(registro);
    if (registro == NULL) return FALSO;
    std::string texto;
    for (int i = 0; i < OPL_NUM_TIPOS; i++) {
        ASERTO(registro->directorio[i][0] != '\0' && registro->extension[i][0] != '\0');
        // strnlen bounds the read to the field even if the caller's record lacks a terminator.
        texto += std::string(registro->directorio[i], strnlen(registro->directorio[i], OPL_MAX_DIRECTORIO)) + "\r\n";
        texto += std::string(registro->extension[i], strnlen(registro->extension[i], OPL_MAX_EXTENSION)) + "\r\n";
    }
    const char *temporal = "UNILST.$$$";
    FILE *f = lc_fopen_sin_control(temporal, "wb");
    bool bien = f != NULL && fwrite(texto.data(), 1, texto.size(), f) == texto.size();
    // The calls stand to the left of &&, so the file is flushed and closed even after a failed
    // write, and a failure at any step still clears bien. It must be closed before the rename.
    if (f != NULL) bien = fflush(f) == 0 && bien, bien = fclose(f) == 0 && bien;
    if (bien) bien = vdir_rename(temporal, OPL_FICHERO) == 0;
    if (!bien) {
        // Also reached when the rename fails, so the temporary file is not left behind.
        if (f != NULL) vdir_remove(temporal);
        di_DlogInfo("No se pudo escribir el fichero %s", OPL_FICHERO);
    }
    return bien ? CIERTO : FALSO;
}

BOOL opl_nombre_fichero_listado(const opl_ficheros_listados_t *registro, int tipo, const char *nombre,
                                char *destino, size_t tamanyo)
{
    if (destino == NULL || tamanyo == 0) return FALSO;
    // Emptied before the remaining checks, so every later refusal leaves an empty string and not
    // old text.
    destino[0] = '\0';
    if (registro == NULL || nombre == NULL || tipo < 0 || tipo >= OPL_NUM_TIPOS) return FALSO;
    const int n = snprintf(destino, tamanyo, "%.*s\\%s.%.*s", OPL_MAX_DIRECTORIO, registro->directorio[tipo], nombre,
                           OPL_MAX_EXTENSION, registro->extension[tipo]);
    // snprintf answers the length it wanted: directory ".", name "P1" and extension "LAF" give 8
    // characters and need 9 bytes. With 8 bytes the cut name is discarded, as it would point to a
    // different file.
    if (n < 0 || (size_t)n >= tamanyo) {
        destino[0] = '\0';
        return FALSO;
    }
    return CIERTO;
}

/* ---------------------------------------------------------------- the settings dialog */

// The kinds shown by the item pairs (0, 1) to (12, 13); kind 5 has none.
static const int s_tipos_dialogo[7] = {0, 1, 2, 3, 4, 6, 7};

// Works as an item callback and as a plain call: the event is not used, and the answer is 1 in
// every case because the text is corrected rather than refused.
static int16_t opl_valida_directorio(qdlog dlg, qitem it, qevt)
{
    if (it == NULL) return 1;
    const char *t = dlg_GetTextoItem(it);
    std::string d = t != NULL ? t : "";
    while (!d.empty() && !vdir_existe_fichero(d.c_str())) d.pop_back();
    if (d.empty()) {
        char defecto[OPL_MAX_DIRECTORIO + 1];
        directorio_defecto(defecto);
        d = defecto;
    }
    dlg_SetTextoItem(dlg, it, d.c_str());
    return 1;
}

static int16_t opl_valida_extension(qdlog dlg, qitem it, qevt)
{
    if (it == NULL) return 1;
    const char *t = dlg_GetTextoItem(it);
    char filtrada[OPL_MAX_EXTENSION + 1] = "";
    // Only rewrites the text in the item; whether the result is acceptable is decided when the
    // dialog is accepted.
    fpl_filtra_nombre_fichero(t != NULL ? t : "", filtrada, sizeof filtrada);
    dlg_SetTextoItem(dlg, it, filtrada);
    return 1;
}

int16_t opl_dialogo_ficheros_listados(opl_ficheros_listados_t *registro)
{
    ASERTO_PUNTERO(registro);
    if (registro == NULL) return 0;
    qdlog dlg = res_LeeDialogo("/usr/VELK/BRALDEN/UNIDIR", OPL_DIALOGO_FICHEROS, -2);
    ASERTO_TEXTO(dlg != NULL, "dialogo 254");
    if (dlg == NULL) return 0;
    for (int i = 0; i < 7; i++) {
        const int k = s_tipos_dialogo[i];
        // Pair i sits in items 2i and 2i+1, while the record is indexed by kind: i = 5 uses items
        // 10 and 11 for kind 6.
        qitem dir = dlg_GetItem(dlg, (int16_t)(2 * i)), ext = dlg_GetItem(dlg, (int16_t)(2 * i + 1));
        dlg_SetTextoItem(dlg, dir, registro->directorio[k]);
        dlg_SetTextoItem(dlg, ext, registro->extension[k]);
        dlg_SetFuncItem(dir, opl_valida_directorio);
        dlg_SetFuncItem(ext, opl_valida_extension);
    }
    qitem etiqueta = dlg_GetItem(dlg, 16);
    dlg_ColocaItemJunto(dlg, etiqueta, dlg_GetItem(dlg, 0), 1, CIERTO);
    for (int16_t id = 17; id <= 22; id++) dlg_AlineaItem(dlg, dlg_GetItem(dlg, id), etiqueta, 0, FALSO);
    const int16_t r = dlg_EjecutaDlog(dlg);
    if (r == 1) {
        for (int i = 0; i < 7; i++) {
            const int k = s_tipos_dialogo[i];
            // Repeated here so that the directory copied has been checked even if the item's
            // callback did not run after the last edit.
            opl_valida_directorio(dlg, dlg_GetItem(dlg, (int16_t)(2 * i)), NULL);
            const char *d = dlg_GetTextoItem(dlg_GetItem(dlg, (int16_t)(2 * i)));
            const char *t = dlg_GetTextoItem(dlg_GetItem(dlg, (int16_t)(2 * i + 1)));
            const std::string ext = std::string(t != NULL ? t : "").substr(0, OPL_MAX_EXTENSION);
            const char *e = ext.c_str();
            if (d != NULL && d[0] != '\0') snprintf(registro->directorio[k], sizeof registro->directorio[k], "%.*s",
                                                    OPL_MAX_DIRECTORIO, d);
            // Emptiness is tested apart because opl_extension_valida accepts it; an empty item
            // leaves the kind's extension as it was.
            if (e[0] != '\0' && opl_extension_valida(e))
                snprintf(registro->extension[k], sizeof registro->extension[k], "%.*s", OPL_MAX_EXTENSION, e);
        }
    }
    // The item texts belong to the dialog, so they are copied into the record before it is
    // released.
    dlg_LiberaDlog(dlg);
    if (r != 1) return 0;
    opl_graba_ficheros_listados(registro);
    return 1;
}
