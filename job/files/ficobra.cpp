// ficobra.cpp - the files that belong to a job.
#define MODULO_FUENTE "ficobra (ENTPIL2)"

#include "ficobra.h"

#include <cstdio>
#include <cstring>

#include "dlginfo.h"
#include "obrafich.h"
#include "obramsg.h"
#include "obrapath.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkdir_lista.h"
#include "velkspy.h"
#include "velkstr.h"

// Frees a string that may be none.
static void libera(char *s)
{
    if (s != NULL) cad_libera(s);
}

// The module's own copy of the path, replaced and freed by fasoc_pon_obra_en_uso.
static char *s_obra_en_uso = NULL;       // NULL: none
// These two flags steer lista_tipo for whatever job is listed, not just for the one in use, so
// they must be set to suit a job before its files are asked for.
static BOOL s_con_estructura = CIERTO;
static BOOL s_con_conductos = FALSO;

void fasoc_pon_obra_en_uso(const char *path, BOOL con_estructura, BOOL con_conductos)
{
    libera(s_obra_en_uso);
    // A NULL or zero-length path leaves no job in use, and fasoc_es_obra_en_uso then answers FALSO
    // for every path.
    s_obra_en_uso = (path != NULL && path[0] != '\0') ? cad_duplica(path) : NULL;
    s_con_estructura = con_estructura;
    s_con_conductos = con_conductos;
}

BOOL fasoc_es_obra_en_uso(const char *path)
{
    return (path != NULL && s_obra_en_uso != NULL && cad_cadenas_iguales_may_o_min(path, s_obra_en_uso)) ? CIERTO
                                                                                                        : FALSO;
}

// ---------------------------------------------------------------- building the lists

namespace {
// The lists being filled and the two jobs they are of (dst NULL: no copy).
struct lista_t {
    // The paths are borrowed, and the counter and lists are the caller's, reached through pointers
    // so that each append is seen there at once.
    const char *org;
    const char *dst;
    int16_t *numero;
    char ***listaOrg;
    char ***listaDest;
};
}  // namespace

// Takes both paths; appends them when the origin exists, frees them otherwise.
static void anyade(lista_t *l, char *org, char *dst)
{
    ASERTO_PUNTERO(l->numero);
    ASERTO_PUNTERO(l->listaOrg);
    // From here on the caller must not touch org or dst, whether or not they are appended.
    // INT16_MAX is the largest count the 16-bit counter can hold.
    if (org == NULL || l->numero == NULL || l->listaOrg == NULL || !vdir_existe_fichero(org) || *l->numero == INT16_MAX) {
        libera(org);
        libera(dst);
        return;
    }
    // The old count is the index of the new entry in both lists, so entry i of the origin list
    // pairs with entry i of the destination list.
    int16_t n = *l->numero;
    *l->listaOrg = (char **)mem_realloc(*l->listaOrg, sizeof(char *) * (size_t)(n + 1));
    (*l->listaOrg)[n] = org;
    // When copying, a destination entry is made even if there is no path for it; leaving it out
    // would shift the later pairs.
    if (l->dst != NULL && l->listaDest != NULL) {
        *l->listaDest = (char **)mem_realloc(*l->listaDest, sizeof(char *) * (size_t)(n + 1));
        (*l->listaDest)[n] = dst != NULL ? dst : cad_duplica("");
    } else {
        libera(dst);
    }
    *l->numero = (int16_t)(n + 1);
}

// Gives NULL for no job, which lets the helpers below build the destination path without asking
// whether there is a copy.
static char *junto(const char *obra, const char *ext) { return obra != NULL ? vdir_cambia_extension(obra, ext) : NULL; }

static char *en_carpeta(const char *obra, int k, const char *nombre)
{
    // A NULL nombre asks for the folder itself, as anyade_carpeta does.
    return obra != NULL ? opath_ruta_fichero(obra, opath_extension_tipo(k), nombre, FALSO) : NULL;
}

static char *de_obra_en(const char *obra, int k, const char *ext)
{
    if (obra == NULL) return NULL;
    // The path builder gets the extension with its dot, while the callers here pass it without.
    char *e = cad_formato(".%s", ext);
    char *r = opath_ruta_fichero_obra(obra, opath_extension_tipo(k), e, FALSO);
    libera(e);
    return r;
}

static void anyade_junto(lista_t *l, const char *ext) { anyade(l, junto(l->org, ext), junto(l->dst, ext)); }
static void anyade_en(lista_t *l, int k, const char *nombre)
{
    anyade(l, en_carpeta(l->org, k, nombre), en_carpeta(l->dst, k, nombre));
}
static void anyade_de_obra(lista_t *l, int k, const char *ext)
{
    anyade(l, de_obra_en(l->org, k, ext), de_obra_en(l->dst, k, ext));
}
// lista_tipo calls this after listing the files of the same folder, so a list worked through in
// order meets the folder last. A folder cannot be removed while it still holds files, so that
// order should be kept.
static void anyade_carpeta(lista_t *l, int k) { anyade(l, en_carpeta(l->org, k, NULL), en_carpeta(l->dst, k, NULL)); }

// Every file of folder k with extension ext ("*": every file).
static void anyade_todos(lista_t *l, int k, const char *ext)
{
    // The folder is searched on the origin side alone; the destination paths are built from the
    // names found there.
    char *carpeta = en_carpeta(l->org, k, NULL);
    if (carpeta == NULL) return;
    char *patron = cad_formato("%s\\*.%s", carpeta, ext);
    vdir_lista_ficheros_t f;
    memset(&f, 0, sizeof f);
    vdir_lista_patron(patron, &f);
    // The names found go through anyade_en, which builds new strings, so the search result can be
    // freed straight after.
    for (int32_t i = 0; i < f.numero; i++) anyade_en(l, k, f.lista[i]);
    vdir_libera_lista(&f);
    libera(patron);
    libera(carpeta);
}

// The numbered names of patron in folder k from primero while they exist; a
// missing 0 still tries 1.
static void anyade_numerados(lista_t *l, int k, const char *patron, unsigned primero)
{
    // Stopping below 1000 keeps the numbers within the three digits of the %03u patterns.
    for (unsigned n = primero; n < 1000; n++) {
        char nombre[32];
        snprintf(nombre, sizeof nombre, patron, n);
        char *org = en_carpeta(l->org, k, nombre);
        BOOL existe = org != NULL && vdir_existe_fichero(org);
        // anyade takes over org, so it is freed here just in the other branch.
        if (existe) anyade(l, org, en_carpeta(l->dst, k, nombre));
        else libera(org);
        // With files 1, 2 and 5 present and primero 0, number 0 is passed over, 1 and 2 are
        // listed, and the search ends at 3; 5 is not reached.
        if (!existe && !(n == 0 && primero == 0)) break;
    }
}

static void lista_resultados(lista_t *l)
{
    // This list is shared by type 1 of fasoc_ficheros_obra and by fasoc_ficheros_resultados, so a
    // file added here appears in both.
    anyade_de_obra(l, OPATH_RES, "EAV");
    anyade_de_obra(l, OPATH_RES, "PUL");
    anyade_en(l, OPATH_RES, "PILAPEO.DAT");
    anyade_de_obra(l, OPATH_RES, "LAJ");
    anyade_numerados(l, OPATH_RES, "MA%03u.ALO", 1);
    anyade_numerados(l, OPATH_RES, "GR%03u.ARU", 0);
    anyade_numerados(l, OPATH_RES, "GR%03u.CAR", 0);
    anyade_en(l, OPATH_RES, "ERRLOSAS.DAT");
    anyade_en(l, OPATH_RES, "ERRLOSAS.IDX");
    anyade_en(l, OPATH_RES, "MOSERR.TXT");
}

static void lista_tipo(lista_t *l, int16_t tipo)
{
    // A destination means the list is for copying. Folders and the entries whose extension ends in
    // $ are then left out, as are the LTF file and all of type 2.
    const BOOL copia = l->dst != NULL;
    switch (tipo) {
    case 0:
        anyade_junto(l, obra_extension_fichero(s_con_estructura, s_con_conductos));
        if (!copia) anyade_junto(l, "Q8$");
        if (s_con_estructura) {
            anyade_junto(l, "CIM");
            anyade_junto(l, "UCI");
            anyade_junto(l, "ARR");
            anyade_en(l, OPATH_DAT, "DATOS.OBR");
            anyade_en(l, OPATH_DAT, "MUROS.DAT");
            anyade_numerados(l, OPATH_DAT, "GR%03u.PLN", 0);
            anyade_de_obra(l, OPATH_DAT, "SCR");
            anyade_todos(l, OPATH_DAT, "TFO");
            anyade_todos(l, OPATH_DAT, "CAS");
            anyade_todos(l, OPATH_DAT, "ALV");
            anyade_en(l, OPATH_DAT, s_con_conductos ? "LPL.LPA" : "LPL.LPL");
            if (!copia) {
                anyade_numerados(l, OPATH_DAT, "GR%03u.PL$", 0);
                anyade_en(l, OPATH_DAT, "MUROS.DA$");
                anyade_de_obra(l, OPATH_DAT, "LTF");
                anyade_carpeta(l, OPATH_DAT);
            }
        } else {
            anyade_en(l, OPATH_DAT, "LPL.LPO");
        }
        break;
    case 1:
        if (!s_con_estructura) break;
        lista_resultados(l);
        anyade_en(l, OPATH_RES, "ARMVIGAS.DAT");
        anyade_de_obra(l, OPATH_RES, "FLJ");
        anyade_en(l, OPATH_RES, "DIBVIGAS.DAT");
        anyade_en(l, OPATH_RES, "DIBVIGAS.IDX");
        if (!copia) anyade_carpeta(l, OPATH_RES);
        break;
    case 2:
        // Type 2 covers two working folders, listed in full and each followed by the folder
        // itself.
        if (!s_con_estructura || copia) break;
        anyade_todos(l, OPATH_TMP, "*");
        anyade_carpeta(l, OPATH_TMP);
        anyade_todos(l, OPATH_Q8P, "*");
        anyade_carpeta(l, OPATH_Q8P);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- interfaces

int16_t fasoc_ficheros_obra(const char *pathOrigen, const char *pathDestino, int16_t tipo, char ***listaOrg,
                            char ***listaDest, int16_t operacion)
{
    ASERTO_PUNTERO(pathOrigen);
    if (pathOrigen == NULL) return 0;
    // Both outputs are cleared before anything can return, so a result of 0 leaves them NULL. A
    // list still held in these variables must be freed before the call, or it is lost.
    if (listaOrg != NULL) *listaOrg = NULL;
    if (listaDest != NULL) *listaDest = NULL;
    if (operacion == 5 && fasoc_es_obra_en_uso(pathOrigen)) {
        ASERTO(pathDestino == NULL);
        // Operation 5 on the job in use yields 0 for every type, but the message appears just for
        // type 0 and when a list is wanted. A caller that goes through types 0, 1 and 2 shows it
        // once.
        if (listaOrg != NULL && tipo == 0) {
            obramsg_activa_catalogo();
            di_DlogInfo("#1670#");
            obramsg_restaura_catalogo();
        }
        return 0;
    }
    if (listaOrg == NULL) {
        // Without a list the question is another one: tipo is then a folder number between
        // OPATH_DAT and OPATH_Q8P, not one of the groups of lista_tipo, and the answer is 1 if
        // that folder exists and 0 otherwise.
        if (tipo < OPATH_DAT || tipo > OPATH_Q8P) return 0;
        char *carpeta = en_carpeta(pathOrigen, tipo, NULL);
        BOOL existe = carpeta != NULL && vdir_existe_fichero(carpeta);
        libera(carpeta);
        return existe ? 1 : 0;
    }
    int16_t numero = 0;
    lista_t l = {pathOrigen, pathDestino, &numero, listaOrg, listaDest};
    lista_tipo(&l, tipo);
    return numero;
}

void fasoc_ficheros_resultados(const char *pathOrigen, const char *pathDestino, int16_t *numero, char ***listaOrg,
                               char ***listaDest)
{
    ASERTO_PUNTERO(pathOrigen);
    if (pathOrigen == NULL) return;
    // Unlike in fasoc_ficheros_obra, the counter and lists are not reset. The caller starts them
    // at 0 and NULL, and further calls with the same variables add to what is there.
    lista_t l = {pathOrigen, pathDestino, numero, listaOrg, listaDest};
    lista_resultados(&l);
}

void fasoc_ficheros_planos(const char *pathOrigen, const char *pathDestino, int16_t *numero, char ***listaOrg,
                           char ***listaDest)
{
    ASERTO_PUNTERO(pathOrigen);
    if (pathOrigen == NULL) return;
    // Appends in the same way as fasoc_ficheros_resultados, so both can fill one pair of lists in
    // turn. The structure flag is not consulted here.
    lista_t l = {pathOrigen, pathDestino, numero, listaOrg, listaDest};
    anyade_todos(&l, OPATH_TMP, "FPL");
    anyade_todos(&l, OPATH_TMP, "MPL");
    anyade_numerados(&l, OPATH_TMP, "TPL%02u", 0);
}
