// alvfab.cpp - the hollow-core library of a concrete code: FABRICAN.FAB, the
// type files of the manufacturers, lookups, and the maintenance passes.
#define MODULO_FUENTE "alvfab (LOSAS)"

#include "alvfab.h"

#include <cmath>
#include <cstring>
#include <string>

#include "arrayfich.h"
#include "losfich.h"
#include "plat_caja.h"
#include "textuni.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkdir_lista.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velknomb.h"
#include "velkspy.h"
#include "velkstr.h"
#include "velktxt.h"

// Prefix shared by the library paths. The concrete code is appended as a two-digit suffix, so code
// 5 gives the folder \USR\VELK\ALVEOPLA.n05 and each code has its own library.
#define BIBLIOTECA "\\USR\\VELK\\ALVEOPLA"
#define EXTENSION "alv"
#define FICHERO_FABRICANTES "\\FABRICAN.FAB"
#define FICHERO_ERRORES "\\usr\\VELK\\BRALDEN\\alveopla.err"
// Absolute tolerance of the shear comparison in comprueba, which keeps rounding in the stored
// doubles from being reported as a decrease.
#define EPS 0.00005

// While this is NULL, pases_mantenimiento shows the error report in a message box instead of
// passing the file to a viewer.
static alveopla_muestra_errores_t s_muestra_errores = NULL;

/* ---------------------------------------------------------------- paths */

char *alveopla_carpeta_biblioteca(uint16_t normaHorm) { return cad_formato("%s.n%02u", BIBLIOTECA, (unsigned)normaHorm); }

// FICHERO_FABRICANTES already begins with a backslash, so none is put in the format here;
// ruta_marca takes a bare file name and adds its own.
static char *ruta_fabricantes(uint16_t normaHorm)
{
    return cad_formato("%s.n%02u%s", BIBLIOTECA, (unsigned)normaHorm, FICHERO_FABRICANTES);
}

static char *ruta_marca(uint16_t normaHorm, const char *marca)
{
    return cad_formato("%s.n%02u\\%s", BIBLIOTECA, (unsigned)normaHorm, marca);
}

// Builds library folder, manufacturer's sub-folder, key and extension into a string the caller
// frees, or gives NULL if either pointer is NULL. A key missing from the manufacturer's entries
// trips the assertion, so an entry has to be listed before its path is requested. The key "*" is
// exempt because recorre_tipos uses it to obtain a search pattern.
char *alveopla_ruta(const fabricante_t *fabricante, const char *clave, uint16_t normaHorm)
{
    ASERTO_PUNTERO(fabricante);
    ASERTO_PUNTERO(clave);
    if (fabricante == NULL || clave == NULL) return NULL;
    if (strcmp(clave, "*") != 0)
        ASERTO_TEXTO(alveopla_existe_clave_alveoplaca_en_un_fabricante(fabricante->alveoplacas, clave, NULL),
                     "alveopla_existe_clave_alveoplaca_en_un_fabricante(fabricante->alveoplacas, clave, NULL)");
    return cad_formato("%s.n%02u\\%s\\%s.%s", BIBLIOTECA, (unsigned)normaHorm,
                       fabricante->directorio != NULL ? fabricante->directorio : "", clave, EXTENSION);
}

// An explicit folder takes precedence and needs no manufacturer. Without one the result comes from
// alveopla_ruta, which can be NULL, so callers test it before use. The string belongs to the
// caller.
static char *ruta_tipo(const fabricante_t *fabricante, const char *clave, const char *carpeta, uint16_t normaHorm)
{
    if (carpeta != NULL) return cad_formato("%s\\%s.%s", carpeta, clave, EXTENSION);
    return alveopla_ruta(fabricante, clave, normaHorm);
}

/* ---------------------------------------------------------------- type files */

BOOL alveopla_lee(alveoplaca_t *alveoplaca, const char *clave, const fabricante_t *fabricante, const char *carpeta,
                  uint16_t normaHorm)
{
    // The record must already be initialised, because its table pointers are tested against NULL
    // below. Exactly one of carpeta and fabricante is expected: the folder for a type outside the
    // library, the manufacturer for one inside it.
    ASERTO_PUNTERO(alveoplaca);
    ASERTO_PUNTERO(clave);
    if (carpeta != NULL) ASERTO(fabricante == NULL);
    if (alveoplaca == NULL || clave == NULL || (carpeta == NULL && fabricante == NULL)) return FALSO;
    alveoplaca->normaHorm = normaHorm;
    char *ruta = ruta_tipo(fabricante, clave, carpeta, normaHorm);
    FILE *f = ruta != NULL ? lc_fopen_si_existe(ruta, "rb") : NULL;
    if (f == NULL) {
        aviso_interno("No existe el fichero de alveoplaca %s", FALSO, ruta != NULL ? ruta : clave);
        if (ruta != NULL) cad_libera(ruta);
        return FALSO;
    }
    // Arrays are created only where the record has none, so tables it already holds are handed to
    // the reader as they are. After a refused read the caller still has to release the record with
    // alveopla_libera_datos, as recorre_tipos does.
    if (alveoplaca->tipos_placas == NULL) alveoplaca->tipos_placas = arr_CrearPunteros();
    if (alveoplaca->flexiones_negativas == NULL) alveoplaca->flexiones_negativas = arr_CrearPunteros();
    const BOOL bien = alveopla_fichero(alveoplaca, f, FALSO, FALSO);
    lc_fclose(f);
    cad_libera(ruta);
    return bien;
}

// Writes the type's text file to ruta crash-safe.
static BOOL graba_fichero_tipo(const alveoplaca_t *alveoplaca, const char *ruta)
{
    // losfich_abre opens a temporary file and losfich_cierra puts it in the place of ruta, so the
    // two must be paired with the same temporal and ruta. The answer is that of the closing step.
    char *temporal = NULL;
    FILE *f = losfich_abre(ruta, &temporal);
    if (f == NULL) return FALSO;
    alveopla_fichero((alveoplaca_t *)alveoplaca, f, CIERTO, FALSO);
    return losfich_cierra(f, &temporal, ruta);
}

// Saves a type and keeps the manufacturer's entry in step with it. The entry list changes in
// memory only; alveopla_fabricantes with grabar must follow for FABRICAN.FAB to show a new entry
// or flag.
BOOL alveopla_graba(const alveoplaca_t *alveoplaca, fabricante_t *fabricante, const char *clave, const char *carpeta)
{
    ASERTO_PUNTERO(alveoplaca);
    ASERTO_PUNTERO(clave);
    if (alveoplaca == NULL || clave == NULL || (carpeta == NULL && fabricante == NULL)) return FALSO;
    // The entry is added before the path is built, since alveopla_ruta asserts that the key is
    // listed. For a key already present only the completeness flag is refreshed; its display name
    // is left to alveopla_actualiza_nombre.
    if (fabricante != NULL) {
        uint32_t pos = 0;
        if (alveopla_existe_clave_alveoplaca_en_un_fabricante(fabricante->alveoplacas, clave, &pos))
            ((alveoplaca_fab_t *)arr_GetPuntero(fabricante->alveoplacas, pos))->completa = alveoplaca->completa;
        else
            arr_AnyadirPuntero(fabricante->alveoplacas,
                               alveopla_crea_alveoplaca_fab(clave, &alveoplaca->completa, alveoplaca->nombre));
    }
    // The library folder is chosen by the code stored in the record, not by an argument as in
    // alveopla_lee, so normaHorm must be right before saving.
    char *ruta = ruta_tipo(fabricante, clave, carpeta, (uint16_t)alveoplaca->normaHorm);
    const BOOL bien = ruta != NULL && graba_fichero_tipo(alveoplaca, ruta);
    if (ruta != NULL) cad_libera(ruta);
    return bien;
}

// Deletes the type file first and the catalogue entry second, because building the path asserts
// that the entry still exists. Without a manufacturer only the file in carpeta is deleted. As with
// saving, the shortened list is not written to disk here.
void alveopla_borra(fabricante_t *fabricante, const char *clave, const char *carpeta, uint16_t normaHorm)
{
    ASERTO_PUNTERO(clave);
    if (clave == NULL) return;
    char *ruta = ruta_tipo(fabricante, clave, carpeta, normaHorm);
    if (ruta != NULL) {
        vdir_borra_fichero_avisa(ruta);
        cad_libera(ruta);
    }
    if (fabricante == NULL) return;
    uint32_t pos = 0;
    const BOOL existe = alveopla_existe_clave_alveoplaca_en_un_fabricante(fabricante->alveoplacas, clave, &pos);
    ASERTO(existe);
    if (!existe) return;
    // The record is freed before its slot is removed, as arr_BorrarPuntero drops the pointer
    // without releasing what it points to; actualiza relies on the same behaviour to move an
    // entry.
    alveopla_libera_alveoplaca_fab((alveoplaca_fab_t *)arr_GetPuntero(fabricante->alveoplacas, pos));
    arr_BorrarPuntero(fabricante->alveoplacas, pos);
}

/* ---------------------------------------------------------------- the manufacturers file */

static void libera_fabricante(void *p) { alveopla_libera_fabricante((fabricante_t *)p); }

void alveopla_libera_fabricantes(array_t *array_fabricantes)
{
    if (array_fabricantes != NULL) arr_DestruirPunteros(array_fabricantes, libera_fabricante);
}

// A whole line that may be NULL: written as an empty line.
static void linea(char **c, FILE *f, BOOL grabar)
{
    // NULL and an empty string are written alike, so the difference is lost on reading back. Where
    // it matters the reader restores it, as lee_fabricante does for display names.
    if (grabar) {
        txt_graba_linea(*c != NULL ? *c : "", f);
        return;
    }
    if (*c != NULL) cad_libera(*c);
    *c = txt_lee_linea_copia(f);
}

// Reads one manufacturer in any of the five layouts. Versions 1 to 3 have no second and third
// lines, versions 1 and 2 have no completeness flags, versions 3 and 4 keep keys and flags in two
// parallel arrays, and version 5 stores key, flag and display name together per entry. The reads
// must follow the file order exactly, since a skipped value would shift all that follows.
static fabricante_t *lee_fabricante(FILE *f, uint16_t version, const char *ruta)
{
    fabricante_t *fab = alveopla_crea_fabricante();
    linea(&fab->nombre, f, FALSO);
    linea(&fab->linea_1, f, FALSO);
    if (version >= 4) {
        linea(&fab->linea_2, f, FALSO);
        linea(&fab->linea_3, f, FALSO);
    } else {
        fab->linea_2 = cad_duplica("");
        fab->linea_3 = cad_duplica("");
    }
    linea(&fab->linea_4, f, FALSO);
    linea(&fab->linea_5, f, FALSO);
    linea(&fab->linea_6, f, FALSO);
    linea(&fab->linea_7, f, FALSO);
    linea(&fab->directorio, f, FALSO);
    if (version >= 5) {
        const uint32_t n = txt_lee_ulong_ln(f);
        for (uint32_t i = 0; i < n; i++) {
            char *clave = txt_lee_linea_copia(f);
            BOOL completa = txt_lee_palabra_bool(f, "Alveoplaca Completa", "Alveoplaca Incompleta");
            char *nombre = txt_lee_linea_copia(f);
            // An overlong key is reported but the entry is kept, so that reading stays aligned
            // with the count.
            if (strlen(clave) > ALVEOPLA_MAX_CLAVE)
                ASERTO_TEXTO(FALSO, "strlen(alveoplaca_fab->clave_alveoplaca) <= 8");
            // An empty name line becomes NULL, meaning no display name. The entry holds its own
            // copies, which is why both strings can be freed straight after.
            arr_AnyadirPuntero(fab->alveoplacas,
                               alveopla_crea_alveoplaca_fab(clave, &completa, nombre[0] != '\0' ? nombre : NULL));
            cad_libera(clave);
            cad_libera(nombre);
        }
        return fab;
    }
    array_t *claves = arr_Crear(0, elem_CADENA, 0);
    arr_LeerTxtCADENA(claves, f);
    array_t *completas = NULL;
    if (version >= 3) {
        completas = arr_Crear(0, elem_BOOL, 0);
        arr_LeerTxtBOOL(completas, f);
        // A count mismatch is reported and reading goes on. With 5 keys and 3 flags, entries 3 and
        // 4 are taken as complete by the loop below; flags beyond the last key are ignored.
        if (arr_GetNumElementos(completas) != arr_GetNumElementos(claves))
            aviso_interno("Fichero %s: %lu marcas de completa para %lu alveoplacas", FALSO, ruta,
                          (unsigned long)arr_GetNumElementos(completas), (unsigned long)arr_GetNumElementos(claves));
    }
    for (uint32_t i = 0; i < arr_GetNumElementos(claves); i++) {
        const char *clave = arr_GetCADENA(claves, i);
        if (clave != NULL && strlen(clave) > ALVEOPLA_MAX_CLAVE)
            ASERTO_TEXTO(FALSO, "strlen(alveoplaca_fab->clave_alveoplaca) <= 8");
        BOOL completa = completas != NULL && i < arr_GetNumElementos(completas) ? arr_GetBOOL(completas, i) : CIERTO;
        arr_AnyadirPuntero(fab->alveoplacas, alveopla_crea_alveoplaca_fab(clave, &completa, NULL));
    }
    arr_Destruir(claves);
    if (completas != NULL) arr_Destruir(completas);
    return fab;
}

static void graba_fabricante(fabricante_t *fab, FILE *f)
{
    for (int i = 0; i < 9; i++) {
        char **c[9] = {&fab->nombre, &fab->linea_1, &fab->linea_2, &fab->linea_3, &fab->linea_4,
                       &fab->linea_5, &fab->linea_6, &fab->linea_7, &fab->directorio};
        linea(c[i], f, CIERTO);
    }
    const uint32_t n = fab->alveoplacas != NULL ? arr_GetNumElementos(fab->alveoplacas) : 0;
    txt_graba_ulong_ln(n, f);
    for (uint32_t i = 0; i < n; i++) {
        alveoplaca_fab_t *a = (alveoplaca_fab_t *)arr_GetPuntero(fab->alveoplacas, i);
        if (a->clave_alveoplaca != NULL && strlen(a->clave_alveoplaca) > ALVEOPLA_MAX_CLAVE)
            ASERTO_TEXTO(FALSO, "strlen(alveoplaca_fab->clave_alveoplaca) <= 8");
        linea(&a->clave_alveoplaca, f, CIERTO);
        txt_graba_palabra_bool(f, a->completa, "Alveoplaca Completa", "Alveoplaca Incompleta");
        linea(&a->nombre, f, CIERTO);
    }
}

// Rewrites the whole list in the current version, so a file read in an older layout is upgraded by
// its next save. A NULL array is written as a count of 0.
static BOOL graba_fabricantes(array_t *array_fabricantes, uint16_t normaHorm)
{
    char *ruta = ruta_fabricantes(normaHorm);
    char *temporal = NULL;
    FILE *f = losfich_abre(ruta, &temporal);
    if (f == NULL) {
        cad_libera(ruta);
        return FALSO;
    }
    uint16_t version = VERSION_FICHERO_FABRICANTES;
    txt_ushort(&version, f, CIERTO);
    txt_comentario("Version fabricantes alveoplacas", f, CIERTO);
    const uint32_t n = array_fabricantes != NULL ? arr_GetNumElementos(array_fabricantes) : 0;
    txt_graba_ulong_ln(n, f);
    for (uint32_t i = 0; i < n; i++) graba_fabricante((fabricante_t *)arr_GetPuntero(array_fabricantes, i), f);
    const BOOL bien = losfich_cierra(f, &temporal, ruta);
    cad_libera(ruta);
    return bien;
}

static void pases_mantenimiento(array_t *array_fabricantes, uint16_t normaHorm);

static BOOL lee_fabricantes(array_t *array_fabricantes, uint16_t normaHorm)
{
    char *ruta = ruta_fabricantes(normaHorm);
    FILE *f = lc_fopen_si_existe(ruta, "rb");
    if (f == NULL) {
        // A missing file is shown to the user, not just logged. The text is copied to a local
        // buffer because the conversion from OEM to ANSI works in place; it is cut at 511
        // characters, and a message absent from the catalogue gives an empty text.
        char *t = msg_expande_catalogo(TU_CATALOGO_UNIDIR, "#1762#");
        char texto[512];
        snprintf(texto, sizeof texto, "%s", t != NULL ? t : "");
        if (t != NULL) msg_libera(t);
        cad_oem_a_ansi(texto, 1);
        plat_caja_mensaje(texto, "", PLAT_MB_OK, PLAT_MB_ERROR);
        cad_libera(ruta);
        return FALSO;
    }
    uint16_t version = 0;
    txt_ushort(&version, f, FALSO);
    txt_comentario(NULL, f, FALSO);
    // Version 0, the starting value, is refused together with versions newer than this code knows,
    // before anything is appended to the array.
    if (version > VERSION_FICHERO_FABRICANTES || version < 1) {
        aviso_interno("Fichero %s: version %u de fabricantes desconocida", FALSO, ruta, (unsigned)version);
        lc_fclose(f);
        cad_libera(ruta);
        return FALSO;
    }
    const uint32_t n = txt_lee_ulong_ln(f);
    // Manufacturers are appended to what the array already holds, so a caller that wants just the
    // file's contents must pass an empty array.
    for (uint32_t i = 0; i < n; i++) arr_AnyadirPuntero(array_fabricantes, lee_fabricante(f, version, ruta));
    lc_fclose(f);
    cad_libera(ruta);
    return CIERTO;
}

// Reading also runs whatever maintenance passes have a marker file waiting, which can rewrite type
// files and rebuild the entries of the array just read. The answer tells only whether the read
// succeeded, not how the passes went.
BOOL alveopla_fabricantes(array_t *array_fabricantes, BOOL grabar, uint16_t normaHorm)
{
    ASERTO_PUNTERO(array_fabricantes);
    if (array_fabricantes == NULL) return FALSO;
    if (grabar) return graba_fabricantes(array_fabricantes, normaHorm);
    const BOOL bien = lee_fabricantes(array_fabricantes, normaHorm);
    pases_mantenimiento(array_fabricantes, normaHorm);
    return bien;
}

// Writes a list with version and a count of 0. An existing manufacturers file is replaced, so
// callers must check first if its contents matter.
BOOL alveopla_crea_fichero_fabricantes(uint16_t normaHorm)
{
    array_t *vacio = arr_CrearPunteros();
    const BOOL bien = graba_fabricantes(vacio, normaHorm);
    arr_Destruir(vacio);
    return bien;
}

/* ---------------------------------------------------------------- lookups and counts */

// The manufacturers of the code, read with no maintenance pass.
static array_t *fabricantes_de(uint16_t normaHorm)
{
    array_t *a = arr_CrearPunteros();
    char *ruta = ruta_fabricantes(normaHorm);
    // The file is tested first because lee_fabricantes opens an error box when it is missing; a
    // lookup in a code without a library should quietly yield an empty array. The caller frees the
    // result with alveopla_libera_fabricantes.
    const BOOL existe = vdir_existe_fichero(ruta);
    cad_libera(ruta);
    // This goes through the public reader, so a waiting marker file starts its pass from a plain
    // lookup or count as well.
    if (existe) alveopla_fabricantes(a, FALSO, normaHorm);
    return a;
}

// One manufacturer is enough for the library to exist, even if it lists no types;
// alveopla_hay_alveoplacas is the stricter test that needs a type.
BOOL alveopla_existe_biblioteca(uint16_t normaHorm)
{
    char *carpeta = alveopla_carpeta_biblioteca(normaHorm);
    const BOOL hay = vdir_existe_fichero(carpeta);
    cad_libera(carpeta);
    if (!hay) return FALSO;
    array_t *a = fabricantes_de(normaHorm);
    const BOOL alguno = arr_GetNumElementos(a) > 0;
    alveopla_libera_fabricantes(a);
    return alguno;
}

// The total is also the upper bound of the numbers alveopla_clave_numero accepts, as both walk the
// manufacturers in file order.
uint32_t alveopla_numero_alveoplacas_existentes_en_biblioteca(uint16_t normaHorm)
{
    array_t *a = fabricantes_de(normaHorm);
    uint32_t n = 0;
    for (uint32_t i = 0; i < arr_GetNumElementos(a); i++) {
        const fabricante_t *f = (const fabricante_t *)arr_GetPuntero(a, i);
        n += f->alveoplacas != NULL ? arr_GetNumElementos(f->alveoplacas) : 0;
    }
    alveopla_libera_fabricantes(a);
    return n;
}

BOOL alveopla_hay_alveoplacas(uint16_t normaHorm) { return alveopla_numero_alveoplacas_existentes_en_biblioteca(normaHorm) > 0; }

// Finds a key by exact, case-sensitive comparison and takes the first match. On failure pos is
// left untouched, so callers must use it only after CIERTO.
BOOL alveopla_existe_clave_alveoplaca_en_un_fabricante(const array_t *alveoplacas, const char *nombre_alveoplaca,
                                                     uint32_t *pos)
{
    if (alveoplacas == NULL || nombre_alveoplaca == NULL) return FALSO;
    for (uint32_t i = 0; i < arr_GetNumElementos(alveoplacas); i++) {
        const alveoplaca_fab_t *a = (const alveoplaca_fab_t *)arr_GetPuntero(alveoplacas, i);
        if (a->clave_alveoplaca != NULL && strcmp(a->clave_alveoplaca, nombre_alveoplaca) == 0) {
            if (pos != NULL) *pos = i;
            return CIERTO;
        }
    }
    return FALSO;
}

// Ownership depends on the array argument. With NULL the library of *normaHorm is read and the
// result is a deep copy that the caller frees with alveopla_libera_fabricante; with an array the
// result points into it, must not be freed and lives only as long as the array. normaHorm is to be
// given only in the first case.
fabricante_t *alveopla_fabricante_de_alveoplaca(const char *clave, const uint16_t *normaHorm, array_t *array_fabricantes)
{
    if (array_fabricantes == NULL) {
        ASERTO_TEXTO(normaHorm != NULL, "(normaHorm) != NULL");
        if (normaHorm == NULL) return NULL;
        array_t *a = fabricantes_de(*normaHorm);
        fabricante_t *r = NULL;
        for (uint32_t i = 0; i < arr_GetNumElementos(a) && r == NULL; i++) {
            const fabricante_t *f = (const fabricante_t *)arr_GetPuntero(a, i);
            if (alveopla_existe_clave_alveoplaca_en_un_fabricante(f->alveoplacas, clave, NULL))
                r = alveopla_copia_fabricante(f);
        }
        alveopla_libera_fabricantes(a);
        return r;
    }
    ASERTO_TEXTO(normaHorm == NULL, "normaHorm == NULL");
    for (uint32_t i = 0; i < arr_GetNumElementos(array_fabricantes); i++) {
        fabricante_t *f = (fabricante_t *)arr_GetPuntero(array_fabricantes, i);
        if (alveopla_existe_clave_alveoplaca_en_un_fabricante(f->alveoplacas, clave, NULL)) return f;
    }
    return NULL;
}

// A type without a name gives its entry an empty string rather than NULL. An index past the end is
// ignored, and an equal name returns early to spare the reallocation.
void alveopla_actualiza_nombre(fabricante_t *fabricante, const alveoplaca_t *alveoplaca, uint32_t i)
{
    ASERTO_PUNTERO(fabricante);
    ASERTO_PUNTERO(alveoplaca);
    if (fabricante == NULL || alveoplaca == NULL || i >= arr_GetNumElementos(fabricante->alveoplacas)) return;
    alveoplaca_fab_t *a = (alveoplaca_fab_t *)arr_GetPuntero(fabricante->alveoplacas, i);
    const char *nombre = alveoplaca->nombre != NULL ? alveoplaca->nombre : "";
    if (a->nombre != NULL && strcmp(a->nombre, nombre) == 0) return;
    if (a->nombre != NULL) cad_libera(a->nombre);
    a->nombre = cad_duplica(nombre);
}

// Turns a running number over the whole library, from 0, into a key and its manufacturer's
// directory, both owned by the caller. *dir_fabricante must be NULL on entry, as its old value is
// not freed. A number past the end trips an assertion and answers NULL.
char *alveopla_clave_numero(uint32_t numero, uint16_t normaHorm, char **dir_fabricante)
{
    ASERTO_PUNTERO(dir_fabricante);
    if (dir_fabricante == NULL) return NULL;
    ASERTO_TEXTO(*dir_fabricante == NULL, "*dir_fabricante == NULL");
    array_t *a = fabricantes_de(normaHorm);
    char *clave = NULL;
    uint32_t k = 0;
    for (uint32_t i = 0; i < arr_GetNumElementos(a) && clave == NULL; i++) {
        const fabricante_t *f = (const fabricante_t *)arr_GetPuntero(a, i);
        const uint32_t n = f->alveoplacas != NULL ? arr_GetNumElementos(f->alveoplacas) : 0;
        // k counts the types of the manufacturers already passed. With lists of 3 and 5 types,
        // number 4 fails 4 < 3, then passes 4 < 8 and picks index 1 of the second list. The failed
        // tests guarantee numero >= k, so the unsigned subtraction cannot wrap, and an empty
        // manufacturer is never chosen.
        if (numero < k + n) {
            const char *c = alveopla_clave(f->alveoplacas, numero - k);
            clave = cad_duplica(c != NULL ? c : "");
            *dir_fabricante = cad_duplica(f->directorio != NULL ? f->directorio : "");
        }
        k += n;
    }
    alveopla_libera_fabricantes(a);
    if (clave == NULL)
        ASERTO_TEXTO(FALSO, "numero_alveoplaca < alveopla_numero_alveoplacas_existentes_en_biblioteca(normaHorm)");
    return clave;
}

/* ---------------------------------------------------------------- maintenance passes */

void alveopla_registra_muestra_errores(alveopla_muestra_errores_t muestra) { s_muestra_errores = muestra; }

// Step applied to one type by recorre_tipos. The record is freed as soon as the step returns, so
// it must not keep pointers into alv; datos carries whatever state a pass gathers across types.
typedef BOOL (*trata_tipo_t)(fabricante_t *fab, const char *clave, alveoplaca_t *alv, uint16_t normaHorm, void *datos);

// Rebuilds every manufacturer's entries from the type files of its folder and
// hands each type read to trata (when given); a type written back by trata
// answers CIERTO.  Files that cannot be read are reported and skipped.
static void recorre_tipos(array_t *fabricantes, uint16_t normaHorm, trata_tipo_t trata, void *datos)
{
    for (uint32_t i = 0; i < arr_GetNumElementos(fabricantes); i++) {
        fabricante_t *fab = (fabricante_t *)arr_GetPuntero(fabricantes, i);
        char *patron = alveopla_ruta(fab, "*", normaHorm);
        vdir_lista_ficheros_t lista;
        memset(&lista, 0, sizeof lista);
        vdir_lista_patron(patron, &lista);
        cad_libera(patron);
        // The old entries go because the folder listing is the authority here: entries without a
        // file vanish and unlisted files appear. Names and completeness flags are lost with them
        // until a step such as actualiza fills them in again.
        arr_DestruirPunteros(fab->alveoplacas, [](void *p) { alveopla_libera_alveoplaca_fab((alveoplaca_fab_t *)p); });
        fab->alveoplacas = arr_CrearPunteros();
        for (int32_t k = 0; k < lista.numero; k++) {
            std::string clave = lista.lista[k];
            // The key is the file name up to its last dot, so P20.ALV gives P20.
            const size_t punto = clave.rfind('.');
            if (punto != std::string::npos) clave.resize(punto);
            // The entry must exist before the type is read or saved: alveopla_ruta asserts that
            // the key is listed, and alveopla_graba would otherwise append an entry of its own. It
            // starts as complete and without a name.
            arr_AnyadirPuntero(fab->alveoplacas, alveopla_crea_alveoplaca_fab(clave.c_str(), NULL, NULL));
            if (trata == NULL) continue;
            alveoplaca_t alv;
            alveopla_inicializa(&alv);
            if (alveopla_lee(&alv, clave.c_str(), fab, NULL, normaHorm)) trata(fab, clave.c_str(), &alv, normaHorm, datos);
            // Released after a failed read too, since alveopla_lee may already have created the
            // tables.
            alveopla_libera_datos(&alv);
        }
        vdir_libera_lista(&lista);
    }
}

static const tipo_nervio_t *tipo_placa(const alveoplaca_t *alv, uint32_t i)
{
    return (const tipo_nervio_t *)arr_GetPuntero(alv->tipos_placas, i);
}

static uint32_t num_tipos(const alveoplaca_t *alv) { return alv->tipos_placas != NULL ? arr_GetNumElementos(alv->tipos_placas) : 0; }

// Corrects known defects in a type and saves it only if something changed. The assertions merely
// report values outside the expected ones and alter nothing.
static BOOL repara(fabricante_t *fab, const char *clave, alveoplaca_t *alv, uint16_t, void *)
{
    BOOL cambio = FALSO;
    const char *nombre = alv->nombre != NULL ? alv->nombre : "";
    if (alv->editable) {
        aviso_interno("Alveoplaca %s editable", FALSO, nombre);
        alv->editable = FALSO;
        cambio = CIERTO;
    }
    ASERTO_TEXTO(alv->entrega_maxima_cm >= 15, "datos_alv.entrega_maxima_cm >= 15");
    // A plate narrower than 300 mm must have its special width equal to its normal width. For
    // wider plates the special width is raised to at least 300, so 1200 with 250 becomes 1200 with
    // 300.
    if (alv->anchos_placa_mm < 300)
        ASERTO_TEXTO(alv->anchos_minimo_placa_especial_mm == alv->anchos_placa_mm,
                     "datos_alv.anchos_minimo_placa_especial_mm == datos_alv.anchos_placa_mm");
    else if (alv->anchos_minimo_placa_especial_mm < 300) {
        aviso_interno("Alveoplaca %s con ancho de placa especial < 300mm", FALSO, nombre);
        alv->anchos_minimo_placa_especial_mm = 300;
        cambio = CIERTO;
    }
    const BOOL ciral = cad_cadenas_iguales_may_o_min(fab->directorio != NULL ? fab->directorio : "", "CIRAL");
    for (uint32_t i = 0; i < num_tipos(alv); i++) {
        flexion_positiva_o_negativa_t *f = &((tipo_nervio_t *)tipo_placa(alv, i))->flexion[0];
        // Only the first bending block is examined. A cracked stiffness strictly between 0 and 2
        // is cleared to 0, so 1.5 becomes 0 while 2.0 stays; the directory only decides whether
        // this is reported as unexpected.
        if (f->rigidez_fisurada_m2Mp > 0.0 && f->rigidez_fisurada_m2Mp < 2.0) {
            ASERTO_TEXTO(ciral, "rigidez fisurada entre 0 y 2 fuera de CIRAL");
            f->rigidez_fisurada_m2Mp = 0.0;
            cambio = CIERTO;
        }
        if (f->cortante_ultimo_Kp[1] == 0.0)
            ASERTO_TEXTO(f->cortante_ultimo_Kp[0] == 0.0, "fposf->cortante_ultimo_Kp[0] == 0.");
    }
    ASERTO_TEXTO(alv->entrega_minima_cm == 8, "datos_alv.entrega_minima_cm == 8");
    ASERTO_TEXTO(alv->entrega_maxima_cm == 20, "datos_alv.entrega_maxima_cm == 20");
    if (cad_cadenas_iguales_may_o_min(fab->directorio != NULL ? fab->directorio : "", "VANGUARD")) {
        // The replacements modify the name in place, so a copy is needed to find out whether any
        // of them applied.
        char *antes = cad_duplica(alv->nombre != NULL ? alv->nombre : "");
        if (alv->nombre == NULL) alv->nombre = cad_duplica("");
        cad_reemplaza(&alv->nombre, "-23", "- 23", NULL);
        cad_reemplaza(&alv->nombre, "-33", "- 33", NULL);
        // The pattern with the trailing blank must come before the plain one, which would
        // otherwise use up the match and leave the blank: "P-60 " becomes "P- 60" this way. No
        // pattern matches its own replacement, so repeating the pass does not add more blanks.
        cad_reemplaza(&alv->nombre, "-60 ", "- 60", NULL);
        cad_reemplaza(&alv->nombre, "-60", "- 60", NULL);
        if (strcmp(antes, alv->nombre) != 0) cambio = CIERTO;
        cad_libera(antes);
    }
    if (cambio) alveopla_graba(alv, fab, clave, NULL);
    return cambio;
}

// Applies to one manufacturer, chosen by exact name rather than by directory as in repara, and
// only to types without a compression topping. It recomputes the first bending block from the
// second and empties the negative-bending table.
static BOOL convierte(fabricante_t *fab, const char *clave, alveoplaca_t *alv, uint16_t, void *)
{
    if (fab->nombre == NULL || strcmp(fab->nombre, "VANGUARD VIBRORVAN") != 0) return FALSO;
    if (alv->espesor_capa_compresion_cm != 0) return FALSO;
    const double ancho_m = alv->anchos_placa_mm / 1000.0;
    // A zero width skips the loop and avoids a division by zero.
    for (uint32_t i = 0; i < num_tipos(alv) && ancho_m > 0.0; i++) {
        tipo_nervio_t *t = (tipo_nervio_t *)tipo_placa(alv, i);
        // The bending struct consists solely of doubles, 4 single values plus arrays of 3 and 2,
        // and is walked here as nine consecutive numbers; a new member or another type would break
        // this. Each value is divided by the width in metres, so 600 on a 1200 mm plate becomes
        // 600 / 1.2 = 500. The source block is not modified, so a repeated conversion gives the
        // same result.
        const double *o = &t->flexion[1].momento_ultimo_mKp;
        double *d = &t->flexion[0].momento_ultimo_mKp;
        for (int k = 0; k < 9; k++) d[k] = o[k] / ancho_m;
    }
    if (alv->flexiones_negativas != NULL) {
        arr_DestruirPunteros(alv->flexiones_negativas,
                             [](void *p) { alveopla_libera_flexion_negativa((flexion_negativa_t *)p); });
        alv->flexiones_negativas = arr_CrearPunteros();
    }
    alveopla_graba(alv, fab, clave, NULL);
    return CIERTO;
}

// Checks a type without modifying it and appends what it finds to the std::string passed in datos.
// Failed assertions are reported on their own and do not enter that text.
static BOOL comprueba(fabricante_t *, const char *, alveoplaca_t *alv, uint16_t, void *datos)
{
    std::string *informe = (std::string *)datos;
    const char *nombre = alv->nombre != NULL ? alv->nombre : "";
    char b[512];
    if (alv->editable) {
        snprintf(b, sizeof b, "Alveoplaca %s editable\r\n", nombre);
        *informe += b;
    }
    ASERTO_TEXTO(alv->entrega_maxima_cm >= 15, "datos_alv.entrega_maxima_cm >= 15");
    if (alv->anchos_placa_mm < 300)
        ASERTO_TEXTO(alv->anchos_minimo_placa_especial_mm == alv->anchos_placa_mm,
                     "datos_alv.anchos_minimo_placa_especial_mm == datos_alv.anchos_placa_mm");
    else if (alv->anchos_minimo_placa_especial_mm < 300) {
        snprintf(b, sizeof b, "Alveoplaca %s con ancho de placa especial < 300mm\r\n", nombre);
        *informe += b;
    }
    for (uint32_t i = 0; i < num_tipos(alv); i++) {
        const flexion_positiva_o_negativa_t *f = &tipo_placa(alv, i)->flexion[0];
        ASERTO_TEXTO(f->rigidez_fisurada_m2Mp == 0. || f->rigidez_fisurada_m2Mp >= 2.,
                     "fposf->rigidez_fisurada_m2Mp == 0. || fposf->rigidez_fisurada_m2Mp >= 2.");
        if (f->cortante_ultimo_Kp[1] == 0.0)
            ASERTO_TEXTO(f->cortante_ultimo_Kp[0] == 0.0, "fposf->cortante_ultimo_Kp[0] == 0.");
    }
    BOOL algo = FALSO;
    const uint32_t n = alv->flexiones_negativas != NULL ? arr_GetNumElementos(alv->flexiones_negativas) : 0;
    // Shear must not fall from one entry to the next by more than EPS. After 100, a value of
    // 99.99996 passes (-0.00004) and 99.9999 is reported (-0.0001). The number printed is the
    // zero-based index of the later entry, and tables with fewer than two entries have nothing to
    // compare.
    for (uint32_t i = 1; i < n; i++) {
        const flexion_negativa_t *ant = (const flexion_negativa_t *)arr_GetPuntero(alv->flexiones_negativas, i - 1);
        const flexion_negativa_t *act = (const flexion_negativa_t *)arr_GetPuntero(alv->flexiones_negativas, i);
        if (act->cortante_ultimo_Kp[0] - ant->cortante_ultimo_Kp[0] < -EPS) {
            snprintf(b, sizeof b,
                     "Alveoplaca %s con cortante negativo de forjado incorrecta (%d). Anterior: %g, Actual: %g\r\n", nombre,
                     (int)i, ant->cortante_ultimo_Kp[0], act->cortante_ultimo_Kp[0]);
            *informe += b;
            algo = CIERTO;
        }
    }
    if (algo) *informe += "\r\n";
    return FALSO;
}

// Copies name and completeness from the type file to its entry and moves the entry to its sorted
// place. Nothing is saved here; pases_mantenimiento writes the list once after all types.
static BOOL actualiza(fabricante_t *fab, const char *clave, alveoplaca_t *alv, uint16_t, void *)
{
    uint32_t pos = 0;
    if (!alveopla_existe_clave_alveoplaca_en_un_fabricante(fab->alveoplacas, clave, &pos)) return FALSO;
    alveoplaca_fab_t *e = (alveoplaca_fab_t *)arr_GetPuntero(fab->alveoplacas, pos);
    e->completa = alv->completa;
    if (e->nombre != NULL) cad_libera(e->nombre);
    e->nombre = cad_duplica(alv->nombre != NULL ? alv->nombre : "");
    // Sorted by display name as the entries come.
    for (uint32_t i = 0; i < pos; i++) {
        const alveoplaca_fab_t *otra = (const alveoplaca_fab_t *)arr_GetPuntero(fab->alveoplacas, i);
        // recorre_tipos has just appended this entry, so those before it are already sorted and
        // this is one step of an insertion sort. With A, C and then B, B goes before C at index 1.
        // Equal names do not count as smaller, so they keep their order of arrival.
        if (alveopla_nombre_menor(e->nombre, otra->nombre != NULL ? otra->nombre : "")) {
            // Only the slot is removed, so e stays valid for the insertion. Since i < pos, the
            // removal does not shift the target index.
            arr_BorrarPuntero(fab->alveoplacas, pos);
            arr_InsertarPuntero(fab->alveoplacas, i, e);
            break;
        }
    }
    return FALSO;
}

// Whether the marker of a pass exists; it is deleted, so the pass runs once.
static BOOL toma_marca(uint16_t normaHorm, const char *marca)
{
    char *ruta = ruta_marca(normaHorm, marca);
    const BOOL hay = vdir_existe_fichero(ruta);
    // The marker goes before the pass starts, so a pass that is interrupted is not repeated until
    // the marker is created again.
    if (hay) vdir_borra_fichero(ruta);
    cad_libera(ruta);
    return hay;
}

// Runs the requested passes in a fixed order: repairs and conversion first, so that the check
// reads the corrected files, and the update last. Each pass resets the entries to bare keys, so
// running the update earlier would lose the names it fills in. It is also the only pass that
// writes FABRICAN.FAB.
static void pases_mantenimiento(array_t *fabricantes, uint16_t normaHorm)
{
    if (toma_marca(normaHorm, "REHACER.REA")) recorre_tipos(fabricantes, normaHorm, repara, NULL);
    if (toma_marca(normaHorm, "CONVERS.CNV")) recorre_tipos(fabricantes, normaHorm, convierte, NULL);
    if (toma_marca(normaHorm, "COMPROB.DAT")) {
        std::string informe;
        recorre_tipos(fabricantes, normaHorm, comprueba, &informe);
        if (informe.empty()) {
            // With nothing to report, the file of an earlier check is deleted so that its old
            // errors are not mistaken for current ones.
            if (vdir_existe_fichero(FICHERO_ERRORES)) vdir_remove(FICHERO_ERRORES);
        } else {
            char *temporal = NULL;
            FILE *f = losfich_abre(FICHERO_ERRORES, &temporal);
            if (f != NULL) {
                fwrite(informe.data(), 1, informe.size(), f);
                if (losfich_cierra(f, &temporal, FICHERO_ERRORES)) {
                    if (s_muestra_errores != NULL) s_muestra_errores(FICHERO_ERRORES, "ERRORES ALVEOPLACAS", "AVISO.TXT");
                    else {
                        // The file keeps the text as gathered; only this copy for the message box
                        // is converted from OEM to ANSI.
                        std::string t = informe;
                        cad_oem_a_ansi(t.data(), 1);
                        plat_caja_mensaje(t.c_str(), "ERRORES ALVEOPLACAS", PLAT_MB_OK, PLAT_MB_EXCLAMACION);
                    }
                }
            }
        }
    }
    if (toma_marca(normaHorm, "ACTUALIZ.ACT")) {
        recorre_tipos(fabricantes, normaHorm, actualiza, NULL);
        graba_fabricantes(fabricantes, normaHorm);
    }
}
