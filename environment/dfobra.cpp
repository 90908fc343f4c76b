// dfobra.cpp - the files of a job and the deletion of a whole job.
#define MODULO_FUENTE "dfobra (ENTORNO)"

#include "dfobra.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "dlginfo.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"

// Lists, checks and deletes the files of a job without knowing its format: the names come from one
// registered callback, asked kind by kind, and the functions here join, use and free what it
// returns. Deleting a job and accepting a new name are linked, since taking the name of an
// existing job may delete that job first. The callback, the job extension and the selected job are
// static state, to be set before the functions that read them.
static dfich_func_ficheros_t FuncFicherosObra = NULL;

void dfich_PonFuncionFicheros(dfich_func_ficheros_t f) { FuncFicherosObra = f; }

void dfich_LiberaFicheros(int16_t n, char **ficheros)
{
    // NULL is accepted, so a list that was never made can be passed without a test.
    if (ficheros == NULL) return;
    for (int16_t i = 0; i < n; i++) cad_libera(ficheros[i]);
    mem_free(ficheros);
}

int16_t dfich_FicherosObra(const char *fichOrg, const char *fichDst, char ***ficheros, char ***ficherosDst,
                           int16_t primerTipo, int16_t operacion)
{
    ASERTO_PUNTERO(FuncFicherosObra);
    std::vector<char *> todos, destinos;
    for (int16_t tipo = primerTipo; tipo <= 3 && FuncFicherosObra != NULL; tipo++) {
        char **f = NULL, **d = NULL;
        int16_t n = FuncFicherosObra(fichOrg, fichDst, tipo, ficheros != NULL ? &f : NULL,
                                     ficherosDst != NULL && fichDst != NULL ? &d : NULL, operacion);
        for (int16_t i = 0; i < n && f != NULL; i++) todos.push_back(f[i]);
        for (int16_t i = 0; i < n && d != NULL; i++) destinos.push_back(d[i]);
        // Only the array of this kind is freed. Its strings have moved by pointer into the joined
        // list and go later with dfich_LiberaFicheros.
        if (f != NULL) mem_free(f);
        if (d != NULL) mem_free(d);
    }
    auto entrega = [](const std::vector<char *> &v, char ***destino) {
        if (destino == NULL) return;
        *destino = static_cast<char **>(mem_malloc((v.size() + 1) * sizeof(char *)));
        for (size_t i = 0; i < v.size(); i++) (*destino)[i] = v[i];
        (*destino)[v.size()] = NULL;
    };
    entrega(todos, ficheros);
    if (fichDst != NULL) entrega(destinos, ficherosDst);
    else if (ficherosDst != NULL) *ficherosDst = NULL;
    return static_cast<int16_t>(todos.size());
}

int16_t dfich_FicherosTipo(const char *fichOrg, int16_t tipo, char ***ficheros, int16_t operacion)
{
    ASERTO_PUNTERO(FuncFicherosObra);
    // Cleared first, so that the caller may free the list even when no callback is set.
    if (ficheros != NULL) *ficheros = NULL;
    if (FuncFicherosObra == NULL) return 0;
    return FuncFicherosObra(fichOrg, NULL, tipo, ficheros, NULL, operacion);
}

int16_t dfich_BorraFichero(const char *ruta)
{
    if (ruta == NULL) return 0;
    // The file is tried first; the folder call runs only when that fails.
    if (vdir_remove(ruta) == 0) return 1;
    return vdir_rmdir(ruta) == 0 ? 1 : 0;
}

// A file whose permission bits allow no writing (whoever runs the program).
static bool solo_lectura(const char *ruta)
{
    char sistema[VELK_MAX_PATH];
    vdir_ruta_sistema(ruta, sistema, sizeof sistema);
    std::error_code ec;
    auto p = std::filesystem::status(sistema, ec).permissions();
    // A path whose status cannot be read counts as writable here.
    return !ec && (p & std::filesystem::perms::owner_write) == std::filesystem::perms::none;
}

int16_t dfich_BorraObra(const char *ruta)
{
    char **f = NULL;
    int16_t n = dfich_FicherosObra(ruta, NULL, &f, NULL, 0, DFICH_BORRADO);
    int16_t r = 0;
    if (n > 0) {
        r = 1;
        // Every file is checked before the first one is removed, so a read-only file in the middle
        // of the list leaves the job whole. r = 0 ends this loop and keeps the next one from
        // starting.
        for (int16_t i = 0; i < n && r; i++)
            if (vdir_existe_fichero(f[i]) && solo_lectura(f[i])) {
                di_DlogErrorEntorno("#2224#", 0, f[i]);
                r = 0;
            }
        for (int16_t i = 0; i < n && r; i++)
            if (vdir_existe_fichero(f[i])) dfich_BorraFichero(f[i]);
    }
    dfich_LiberaFicheros(n, f);
    return r;
}

/* ---------------------------------------------------------------- names of jobs */

static char s_extension[VDIR_MAX_EXT] = "";
static std::string s_seleccionada;

void dfich_FijaExtension(const char *ext)
{
    ASERTO(ext != NULL);
    if (ext == NULL) return;
    ASERTO(*ext != '.');
    ASERTO(strlen(ext) <= 3);
    // A refused extension leaves the former one in force.
    if (*ext == '.' || strlen(ext) > 3) return;
    snprintf(s_extension, sizeof s_extension, "%s", ext);
}

const char *dfich_Extension(void) { return s_extension; }

void dfich_PonObraSeleccionada(const char *ruta) { s_seleccionada = ruta != NULL ? ruta : ""; }

static int16_t valida_nombre(const char *rutaSinExt, int16_t flag, BOOL borrarExistente)
{
    ASERTO_PUNTERO(rutaSinExt);
    if (rutaSinExt == NULL) return 0;
    char ruta[VELK_MAX_PATH];
    snprintf(ruta, sizeof ruta, "%s.%s", rutaSinExt, s_extension);
    char nombre[VDIR_MAX_NOMBRE] = "";
    BOOL valida = vdir_analiza_ruta(ruta, NULL, NULL, nombre, NULL, FALSO) && nombre[0] != '\0' &&
                  vdir_nombre_base_valido(nombre);
    if (!valida) {
        di_DlogErrorEntorno("#665#", 0, ruta);
        return 0;
    }
    // Only flag 0 protects the selected job; with another value its name goes on to the question
    // about an existing file.
    if (flag == 0 && !s_seleccionada.empty() && cad_cadenas_iguales_may_o_min(ruta, s_seleccionada.c_str())) {
        di_DlogErrorEntorno("#738#", 0, ruta);
        return 0;
    }
    if (vdir_existe_fichero(ruta)) {
        if (!di_DlogSiNoEntorno("#664#", ruta)) return 0;
        // When the old job is to go, the answer is that of dfich_BorraObra: a read-only file or an
        // empty list refuses the name.
        return borrarExistente ? dfich_BorraObra(ruta) : static_cast<int16_t>(1);
    }
    // The name must take a file: made and removed at once.
    FILE *f = lc_fopen_sin_control(ruta, "w+b");
    if (f == NULL) {
        di_DlogErrorEntorno("#665#", 0, ruta);
        return 0;
    }
    fclose(f);
    vdir_remove(ruta);
    return 1;
}

int16_t dfich_ValidaNombreObra(const char *rutaSinExt, int16_t flag) { return valida_nombre(rutaSinExt, flag, CIERTO); }

int16_t dfich_ValidaNombreDestinoCopia(const char *rutaSinExt, int16_t flag)
{
    return valida_nombre(rutaSinExt, flag, FALSO);
}
