// gavrin.cpp - the suite's start on a drive of its own (see gavrin.h).
#include "gavrin.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "discos.h"
#include "param.h"
#include "plat_caja.h"
#include "plat_proceso.h"
#include "plat_unidad.h"
#include "plat_ventanas.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkstr.h"
#include "verswin.h"

// Given with __LINE__ to lc_fopen, so that the call names this module and the line it was made
// from.
#define MODULO_FUENTE "gavrin (GAVRIN)"

// Accents in this file's messages are OEM codes (\xA3 is u acute, \xA0 a acute); gavrin_error
// converts them, so a new message must be written the same way.
#define MSG_SUBST                                                                                                \
    "No se ha podido ejecutar SUBST.EXE. Aseg\xA3rese de que el programa no est\xA0 instalado en una unidad ya " \
    "substituida o una unidad de red."

// Expects OEM text. The message is cut to 199 characters with its "ERROR:" prefix, and ansi has
// the size of texto, so the copy fits.
void gavrin_error(const char *mensaje)
{
    char texto[200];
    snprintf(texto, sizeof texto, "ERROR:%s", mensaje);
    char ansi[sizeof texto];
    strcpy(ansi, texto);
    cad_oem_a_ansi(ansi, 1);
    // the window system is opened for the box alone: opened at the start it
    // would put a screen of its own over the suite's
    static bool abierto = false;
    if (!abierto) {
        plat_ventanas_inicia();
        abierto = true;
    }
    plat_caja_mensaje(ansi, NULL, PLAT_MB_OK, PLAT_MB_EXCLAMACION);
}

// The Windows folder: the setting, else the default.
static std::string directorio_windows(void)
{
    // An empty setting counts as unset.
    const char *v = getenv("VELK_WINDOWS");
    return v != NULL && v[0] != '\0' ? v : GAVRIN_WINDOWS_DEFECTO;
}

// False when the path cannot be converted, when nothing is there and when it names a plain file.
static bool es_carpeta(const std::string &ruta_suite)
{
    char s[4096];
    struct stat st;
    return plat_ruta_sistema(ruta_suite.c_str(), s, sizeof s) == 0 && ::stat(s, &st) == 0 && S_ISDIR(st.st_mode);
}

// Drives are numbered from 0 for A, so the search from 2 to 25 covers C to Z. With 2 and 3 in the
// table, libre becomes 4 and unidad gets "E:". The table is released before the result is looked
// at, so both ways out leave nothing held.
BOOL gavrin_unidad_libre(char *unidad)
{
    dsc_tabla_unidades_t tabla = {0, NULL};
    dsc_lee_unidades(&tabla);
    int libre = -1;
    for (int n = 2; n <= 25 && libre < 0; n++) {
        bool usada = false;
        for (uint16_t i = 0; i < tabla.numDiscos; i++)
            if (tabla.discos[i].unidad == n) usada = true;
        if (!usada) libre = n;
    }
    dsc_libera_unidades(&tabla);
    if (libre < 0) {
        gavrin_error("No se ha podido asignar ninguna unidad al directorio GAVRIN. Libere alguna unidad para poder "
                     "entrar al programa.");
        return FALSO;
    }
    snprintf(unidad, 3, "%c:", 'A' + libre);
    return CIERTO;
}

// NT versions are searched in SYSTEM32, the others in COMMAND. carpeta is written only on CIERTO,
// and a path that would not leave room for its final zero counts as not found.
BOOL gavrin_carpeta_subst(char *carpeta)
{
    const int v = sis_version_windows();
    std::string c = directorio_windows() + (v == SIS_WINNT3 || v == SIS_WINNT4 ? "\\SYSTEM32" : "\\COMMAND");
    if (c.size() >= VELK_MAX_PATH || !vdir_existe_fichero((c + "\\SUBST.EXE").c_str())) return FALSO;
    strcpy(carpeta, c.c_str());
    return CIERTO;
}

// A setting given its old value back (NULL: none).
static void devuelve(const char *nombre, const std::string *antes)
{
    // The pointer, not the text, tells whether there was a value: a setting that existed but was
    // empty is set empty again, not removed.
    if (antes != NULL)
        setenv(nombre, antes->c_str(), 1);
    else
        unsetenv(nombre);
}

// The early returns 1 to 3 come before any setting is changed and need no undoing. From the
// mapping on, control must pass through devuelve before returning.
int gavrin_principal(int argc, char **argv)
{
    (void)argc;
    (void)argv;
    // 1. the origin, recorded
    const char original = plat_unidad_actual();
    char origen[16];
    snprintf(origen, sizeof origen, "%c:\\%s", original, GAVRIN_CARPETA);
    const std::string windows = directorio_windows();
    // Without a Windows folder the origin is not recorded and the start goes on.
    if (es_carpeta(windows)) {
        FILE *ini = lc_fopen((windows + "\\gavrin.ini").c_str(), "wb", MODULO_FUENTE, __LINE__);
        fputs(origen, ini);
        lc_fclose(ini);
    }
    // 2. the installation folder at the root of the current drive
    char cwd_original[4096] = "";
    // Kept as a system path, so going back does not depend on which drive is current; empty means
    // it could not be read.
    if (getcwd(cwd_original, sizeof cwd_original) == NULL) cwd_original[0] = '\0';
    char raiz[4096];
    if (plat_ruta_sistema("\\", raiz, sizeof raiz) == 0) (void)!chdir(raiz);
    if (!es_carpeta(std::string("\\") + GAVRIN_CARPETA)) {
        gavrin_error("No se encuentra el directorio \\gavrin. Debe instalar el programa.");
        return 1;
    }
    // 3., 4. a letter and the mapping tool
    char unidad[3];
    if (!gavrin_unidad_libre(unidad)) return 2;
    char subst[VELK_MAX_PATH];
    // The folder found is not used further: SUBST.EXE has only to exist, since the mapping itself
    // is made with a setting.
    if (!gavrin_carpeta_subst(subst)) {
        gavrin_error("No se encuentra SUBST.EXE en el sistema. Imposible continuar con la aplicaci\xA2n.");
        return 3;
    }
    // 5. the mapping: the letter's setting names the installation folder
    char carpeta[4096];
    char variable[] = "VELK_UNIDAD_X";
    // The last character before the final zero is the X: for "E:" the name becomes VELK_UNIDAD_E.
    variable[sizeof variable - 2] = unidad[0];
    const char *v = getenv(variable);
    // Copied at once, since a later setenv may invalidate what getenv returned; the flag beside it
    // keeps "unset" apart from "empty".
    const std::string antes_letra = v != NULL ? v : "";
    const bool habia_letra = v != NULL;
    v = getenv("VELK_UNIDAD");
    const std::string antes_unidad = v != NULL ? v : "";
    const bool habia_unidad = v != NULL;
    char leida[4096];
    // The order matters: the folder is resolved while the old drive is still current, then set,
    // then read back through the platform to confirm that the letter names it.
    if (plat_ruta_sistema(origen, carpeta, sizeof carpeta) != 0 || setenv(variable, carpeta, 1) != 0 ||
        plat_carpeta_unidad(unidad[0], leida, sizeof leida) != 0 || strcmp(leida, carpeta) != 0) {
        // VELK_UNIDAD is still untouched here, so only the letter's setting goes back.
        devuelve(variable, habia_letra ? &antes_letra : NULL);
        gavrin_error(MSG_SUBST);
        return 4;
    }
    // 6. the launcher on the new drive
    int codigo = 0;
    // Set only once the letter is confirmed, and before the launcher is looked for and started,
    // because its path carries no letter and is meant for the new drive.
    setenv("VELK_UNIDAD", std::string(1, unidad[0]).c_str(), 1);
    if (chdir(carpeta) != 0) {
        gavrin_error("No se puede cambiar a la unidad substituida.");
    } else {
        char ruta[4096];
        // The search serves to tell a missing launcher from one that fails; both end with the same
        // code but with different messages.
        if (plat_proceso_busca(GAVRIN_LANZADOR, ruta, sizeof ruta) == 0) {
            const std::string p = "\"P\\usr\\velk\\win32\\trabex.exe\"";
            const std::string f = std::string("F") + PAR_FIRMA_LANZADOR;
            // The array points into p and f, which must live until the call returns; NULL closes
            // the list.
            const char *args[] = {p.c_str(), f.c_str(), NULL};
            if (plat_proceso_ejecuta(GAVRIN_LANZADOR, args) != 0) {
                gavrin_error("No se puede ejecutar \\USR\\VELK\\WIN32\\OSTRUM.EXE.");
                codigo = GAVRIN_SIN_LANZADOR;
            }
        } else {
            gavrin_error("No existe \\USR\\VELK\\WIN32\\OSTRUM.EXE.");
            codigo = GAVRIN_SIN_LANZADOR;
        }
        // Runs whether or not the launcher worked. A folder that could not be read at the start
        // gets the same message as one that cannot be entered.
        if (cwd_original[0] == '\0' || chdir(cwd_original) != 0) gavrin_error("No se puede cambiar a la unidad original.");
    }
    // 7. the mapping removed: the settings as they were
    devuelve("VELK_UNIDAD", habia_unidad ? &antes_unidad : NULL);
    // antes_letra may hold a value the user had given to a letter that stood for no existing
    // folder; it is put back as it was.
    devuelve(variable, habia_letra ? &antes_letra : NULL);
    return codigo;
}
