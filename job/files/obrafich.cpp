// obrafich.cpp - job file names, the default folder, last-job files and the
// recognition of a job file.
#define MODULO_FUENTE "obrafich (ENTPIL2)"

#include "obrafich.h"

#include <cstdio>
#include <cstring>

#include "dlginfo.h"
#include "fobra.h"
#include "obra.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkstr.h"



// Row of the kinds table; a record with neither flag is a failed check.
static int tipo_obra(BOOL con_estructura, BOOL con_conductos)
{
    // Structure alone gives 0, both flags 1, ducts alone 2. The extension and last-job tables are
    // both indexed by this number, so their entries must keep the same order.
    if (con_estructura) return con_conductos ? 1 : 0;
    ASERTO_TEXTO(con_conductos, "con_conductos");
    return 2;
}

// Copies texto into out when it fits with its terminator; "" otherwise.
static BOOL copia_acotada(const char *texto, char *out, size_t size)
{
    ASERTO_PUNTERO(out);
    if (out == NULL || size == 0) return FALSO;
    size_t l = strlen(texto);
    // The text is copied whole or not at all, since a path cut short would name another file. A
    // buffer of 260 takes at most 259 characters; the terminator needs the last place.
    if (l >= size) {
        ASERTO_TEXTO(FALSO, "strlen(path) < size");
        out[0] = '\0';
        return FALSO;
    }
    memcpy(out, texto, l + 1);
    return CIERTO;
}

// ---------------------------------------------------------------- names

const char *obra_extension_fichero(BOOL con_estructura, BOOL con_conductos)
{
    static const char *const ext[3] = {"q8e", "q8a", "q8c"};
    return ext[tipo_obra(con_estructura, con_conductos)];
}

BOOL obra_directorio_defecto(char *path, size_t size)
{
    char *unidad = vdir_unidad_programa();
    // The folder constant is put after the program's drive, or used alone when no drive is
    // returned. The result is FALSO, with an empty path, when it does not fit.
    char *dir = cad_formato("%s%s", unidad != NULL ? unidad : "", OBRA_DIRECTORIO_DEFECTO);
    cad_libera(unidad);
    BOOL ok = copia_acotada(dir, path, size);
    cad_libera(dir);
    return ok;
}

BOOL obra_nombre_fichero(const char *dir, const char *nombre, BOOL con_estructura, BOOL con_conductos, char *out,
                         size_t size)
{
    ASERTO_PUNTERO(nombre);
    char defecto[VELK_MAX_PATH];
    if (dir == NULL || dir[0] == '\0') {
        // dir then points to a buffer of this call, which lives long enough because the full path
        // is built before returning.
        if (!obra_directorio_defecto(defecto, sizeof defecto)) defecto[0] = '\0';
        dir = defecto;
    }
    size_t l = strlen(dir);
    // A folder already ending in either slash gets no second one: both "C:\X" and "C:\X\" with
    // name "A" and structure alone give "C:\X\A.q8e".
    const char *sep = (l > 0 && (dir[l - 1] == '\\' || dir[l - 1] == '/')) ? "" : "\\";
    char *ruta = cad_formato("%s%s%s.%s", dir, sep, nombre != NULL ? nombre : "",
                             obra_extension_fichero(con_estructura, con_conductos));
    BOOL ok = copia_acotada(ruta, out, size);
    cad_libera(ruta);
    return ok;
}

// Looks only in the default folder, as it passes no folder of its own. A path that does not fit is
// refused, a file that does not exist is accepted without a question, and an existing one depends
// on the user's answer. With sin_preguntar none of this is checked.
BOOL obra_se_puede_crear(const obra_t *obra, const char *nombre, BOOL sin_preguntar)
{
    if (sin_preguntar) return CIERTO;
    char ruta[VELK_MAX_PATH];
    if (!obra_nombre_fichero(NULL, nombre, obra->con_estructura, obra->con_conductos, ruta, sizeof ruta)) return FALSO;
    if (!vdir_existe_fichero(ruta)) return CIERTO;
    return di_DlogSiNoEntorno("#664#", ruta) ? CIERTO : FALSO;
}

// Reads n bytes at the stream's position; FALSO when the file ends first.
static BOOL lee_bytes(FILE *f, void *destino, size_t n)
{
    // A length of zero succeeds without touching the stream, so a job with an empty title passes.
    return n == 0 || fread(destino, 1, n, f) == n;
}

static BOOL lee_u16(FILE *f, uint16_t *v)
{
    // Put together from single bytes, low byte first, so the result does not depend on the
    // machine: 0x34 0x12 gives 0x1234.
    uint8_t b[2];
    if (!lee_bytes(f, b, 2)) return FALSO;
    *v = (uint16_t)(b[0] | (b[1] << 8));
    return CIERTO;
}

// The head of the file against the job file's; the title (cut to fit the
// caller's buffer) when it passes.
static BOOL comprueba_cabecera(FILE *f, const char *path, int32_t longitud, size_t size, char *titulo)
{
    const size_t largo_firma = strlen(OBRA_FIRMA_FICHERO);
    // The 7 bytes are the debug flag (1), the version (2) and the lengths of the signature and the
    // title (2 each). The sign is tested first, because a negative length would turn into a huge
    // size_t.
    if (longitud < 0 || (size_t)longitud < largo_firma + 7) return FALSO;
    uint8_t debug;
    uint16_t version, l;
    if (!lee_bytes(f, &debug, 1) || debug > 1) return FALSO;
    // In debug mode every value but strings carries a type letter first.
    uint8_t letra;
    if (debug == 1 && !lee_bytes(f, &letra, 1)) return FALSO;
    if (!lee_u16(f, &version)) return FALSO;
    // The one refusal that tells the user why; the others return FALSO silently, as the file is
    // simply not taken for a job.
    if (version > OBRA_VERSION_FICHERO) {
        di_DlogInfoEntorno("#1984#", path);
        return FALSO;
    }
    // The length must match before the signature is read, as it also bounds the read into firma.
    // No terminator is added, hence memcmp and not a string comparison.
    if (!lee_u16(f, &l) || l != largo_firma) return FALSO;
    char firma[sizeof OBRA_FIRMA_FICHERO];
    if (!lee_bytes(f, firma, l)) return FALSO;
    if (memcmp(firma, OBRA_FIRMA_FICHERO, l) != 0) return FALSO;
    if (!lee_u16(f, &l)) return FALSO;
    long pos = ftell(f);
    // The title must fit in what is left of the file even when the caller does not want it, so a
    // file cut inside its title is refused either way.
    if (pos < 0 || (int64_t)longitud - pos < (int64_t)l) return FALSO;
    if (size != 0 && titulo != NULL) {
        // One place is kept for the terminator: a buffer of 10 receives at most 9 bytes of the
        // title.
        size_t n = l < size - 1 ? l : size - 1;
        if (!lee_bytes(f, titulo, n)) return FALSO;
        titulo[n] = '\0';
    }
    return CIERTO;
}

static BOOL es_fichero_obra(const char *path, size_t size, char *titulo)
{
    // Emptied before the first return, so the caller can read titulo whatever the result.
    if (size != 0 && titulo != NULL) titulo[0] = '\0';
    if (path == NULL || !vdir_existe_fichero(path)) return FALSO;
    int32_t longitud = vdir_longitud_fichero(path);
    FILE *f = lc_fopen_sin_control(path, "rb");
    if (f == NULL) return FALSO;
    BOOL ok = comprueba_cabecera(f, path, longitud, size, titulo);
    fclose(f);
    // A read that fails halfway may have left bytes without a terminator in the buffer, so it is
    // emptied again.
    if (!ok && size != 0 && titulo != NULL) titulo[0] = '\0';
    return ok;
}

// Does nothing while the file exists. Otherwise the backup, the same path with the extension given
// by vdir_extension_dolar, is renamed to it, but only if its head passes as a job file.
void obra_recupera_grabacion_cortada(const char *path)
{
    if (path == NULL || vdir_existe_fichero(path)) return;
    // The dot is searched for after the last separator, so one in a folder name is not taken for
    // the extension: "C:\a.b\job" has none, and "" is passed on.
    const char *nombre = path;
    for (const char *p = path; *p != '\0'; p++)
        if (*p == '\\' || *p == '/' || *p == ':') nombre = p + 1;
    const char *punto = strrchr(nombre, '.');
    char *ext = vdir_extension_dolar(punto != NULL ? punto : "");
    char *respaldo = vdir_cambia_extension(path, ext);
    cad_libera(ext);
    // Uses the inner check and not obra_es_fichero_obra, which would call this function again for
    // the backup's own name.
    if (respaldo != NULL && es_fichero_obra(respaldo, 0, NULL)) vdir_renombra(respaldo, path);
    if (respaldo != NULL) cad_libera(respaldo);
}

// Not a pure query: it may first rename a backup into place. A size of 0 or a NULL titulo asks for
// the check alone.
BOOL obra_es_fichero_obra(const char *path, size_t size, char *titulo)
{
    obra_recupera_grabacion_cortada(path);
    return es_fichero_obra(path, size, titulo);
}

// ---------------------------------------------------------------- last-job files

const char *obra_nombre_fich_ultima_obra(BOOL con_estructura, BOOL con_conductos)
{
    static const char *const fich[3] = {"/usr/VELK/Q8W/ENTPIL2.ULT", "/usr/VELK/Q8W/PILCOND.ULT",
                                        "/usr/VELK/Q8W/CONDUCTO.ULT"};
    return fich[tipo_obra(con_estructura, con_conductos)];
}

// The string belongs to the caller, who frees it with cad_libera; it may be NULL.
char *obra_lee_ultima_obra(BOOL con_estructura, BOOL con_conductos)
{
    return bin_lee_fich_ultimo(obra_nombre_fich_ultima_obra(con_estructura, con_conductos));
}

void obra_graba_ultima_obra(const char *path, BOOL con_estructura, BOOL con_conductos)
{
    bin_graba_fich_ultimo(path, obra_nombre_fich_ultima_obra(con_estructura, con_conductos));
}

// The job must have no name yet, as its flags choose which last-job file is read and its name is
// filled in here. FALSO before the load leaves obra unchanged.
BOOL obra_abre_ultima_obra(obra_t *obra, obra_mostrar_fichero_t mostrar_fichero)
{
    ASERTO(obra->nombre == NULL);
    char *ruta = obra_lee_ultima_obra(obra->con_estructura, obra->con_conductos);
    if (ruta == NULL) return FALSO;
    if (obra->nombre != NULL || !vdir_existe_fichero(ruta) || !obra_es_fichero_obra(ruta, 0, NULL)) {
        cad_libera(ruta);
        return FALSO;
    }
    // The job takes over the string, so it is not freed here. It is set before obra_lee, which
    // receives no path of its own.
    obra->nombre = ruta;
    return obra_lee(obra, mostrar_fichero);
}

void obra_graba_como_ultima_obra(const obra_t *obra)
{
    obra_graba_ultima_obra(obra->nombre, obra->con_estructura, obra->con_conductos);
}
