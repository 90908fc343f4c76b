// velkfile.cpp - copies and appends of whole files, and crash-safe replacement.
//
// The length of a source is taken by seeking to its end, so that any stream
// the run-time library can position may be copied; the source is then put
// back at its start.  Whole-file copies write a temporary file beside the
// destination and rename it at the end, so a failed or interrupted copy
// leaves the destination as it was.
//
// Temporary names are eight hex digits made of the process id and a count of
// the process, with the extension TM~, so two processes never pick the same
// name; a name that exists (left over by an ended process) is skipped.
#define MODULO_FUENTE "velkfile (BASICOS)"
#include "velkfile.h"
#include "velkfile_renombra.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

#include "plat_fichero.h"
#include "semaforo.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"
#include "velktime.h"

#define EXT_TEMPORAL ".TM~"
#define MAX_INTENTOS_TEMPORAL 1024        // names tried for one temporary file

static fich_gancho_sustitucion_t s_gancho = NULL;
static uint32_t s_contador_temporal = 0;

// ---------------------------------------------------------------- helpers

// Bytes of the stream, leaving it at its start; a stream that cannot be
// positioned stops as a failed read.
static int64_t longitud_y_rebobina(FILE *f)
{
    if (fseeko(f, 0, SEEK_END) != 0) vio_error_lectura(f);
    off_t longitud = ftello(f);
    if (longitud < 0 || fseeko(f, 0, SEEK_SET) != 0) vio_error_lectura(f);
    return static_cast<int64_t>(longitud);
}

// Length of the folder part of a suite path: up to its last separator.
static size_t largo_carpeta(const char *ruta)
{
    size_t n = 0;
    for (size_t i = 0; ruta[i] != '\0'; i++)
        if (ruta[i] == '\\' || ruta[i] == '/' || ruta[i] == ':') n = i + 1;
    return n;
}

// The system path of the folder of ruta (a suite path).
static void carpeta_sistema(const char *ruta, char (&sistema)[VDIR_MAX_RUTA_SISTEMA])
{
    vdir_ruta_sistema(ruta, sistema, sizeof sistema);
    char *barra = strrchr(sistema, '/');
    if (barra == NULL) strcpy(sistema, ".");
    else if (barra == sistema) barra[1] = '\0';
    else *barra = '\0';
}

// Puts the renames of the folder of ruta (a suite path) on disk.
static void sincroniza_carpeta(const char *ruta)
{
    char sistema[VDIR_MAX_RUTA_SISTEMA];
    carpeta_sistema(ruta, sistema);
    if (plat_sincroniza_directorio(sistema) != 0 && errno != EINVAL) vio_error_fatal(ruta);
}

// ---------------------------------------------------------------- open streams

BOOL fich_copia_contenido(FILE *hsource, FILE *htarget)
{
    ASERTO_PUNTERO(hsource);
    ASERTO_PUNTERO(htarget);
    if (hsource == NULL || htarget == NULL) return FALSO;
    setvbuf(hsource, NULL, _IONBF, 0);
    int64_t longitud = longitud_y_rebobina(hsource);
    if (longitud == 0) return CIERTO;

    size_t bloque = longitud < FICH_TAM_BLOQUE ? static_cast<size_t>(longitud) : FICH_TAM_BLOQUE;
    char *datos = static_cast<char *>(mem_calloc(1, bloque));
    if (datos == NULL) return FALSO;
    int64_t llenos = longitud / static_cast<int64_t>(bloque);
    size_t resto = static_cast<size_t>(longitud % static_cast<int64_t>(bloque));
    for (int64_t i = 0; i <= llenos; i++) {
        size_t n = i < llenos ? bloque : resto;
        if (n == 0) break;
        lc_fread(datos, 1, n, hsource, MODULO_FUENTE, __LINE__);
        if (fwrite(datos, 1, n, htarget) != n) {
            mem_free(datos);
            return FALSO;
        }
    }
    mem_free(datos);
    return CIERTO;
}

void fich_copia_bloqueando(FILE *hsource, FILE *htarget)
{
    ASERTO_PUNTERO(hsource);
    ASERTO_PUNTERO(htarget);
    if (hsource == NULL || htarget == NULL) return;
    // Both whole files stay locked for the whole copy, so that no other
    // program writes them meanwhile; a lock the user gave up waiting for
    // means no copy.
    sem_bloqueo_t *origen = sem_bloquea_fichero(hsource);
    sem_bloqueo_t *destino = sem_bloquea_fichero(htarget);
    BOOL copiado = FALSO;
    if (sem_bloqueado(origen) && sem_bloqueado(destino)) {
        copiado = fich_copia_contenido(hsource, htarget);
        if (fflush(htarget) != 0) copiado = FALSO;   // the data must be out before the unlock
    }
    sem_desbloquea(destino);
    sem_desbloquea(origen);
    if (!copiado) ERROR_INTERNO();
}

void fich_copia_contenido_simple(FILE *hsource, FILE *htarget)
{
    if (!fich_copia_contenido(hsource, htarget)) ERROR_INTERNO();
}

// ---------------------------------------------------------------- whole files

BOOL fich_anyade(const char *origen, FILE *fichero_destino)
{
    ASERTO_PUNTERO(origen);
    ASERTO_PUNTERO(fichero_destino);
    if (origen == NULL || fichero_destino == NULL) return FALSO;
    FILE *f = lc_fopen(origen, "rb", MODULO_FUENTE, __LINE__);
    BOOL copiado = fich_copia_contenido(f, fichero_destino);
    lc_fclose(f);
    return copiado;
}

void fich_anyade_avisa(const char *origen, FILE *fichero_destino)
{
    if (!fich_anyade(origen, fichero_destino))
        aviso_interno_y_salir(4, "Error a\xA4" "adiendo el fichero %s", FALSO, origen ? origen : "");
}

void fich_copia(const char *origen, const char *destino)
{
    ASERTO_PUNTERO(origen);
    ASERTO_PUNTERO(destino);
    if (origen == NULL || destino == NULL) return;
    // The source is opened first, so that a missing one stops the program
    // before anything is created.
    FILE *fuente = lc_fopen(origen, "rb", MODULO_FUENTE, __LINE__);
    char *temporal = NULL;
    FILE *f = fich_abre_temporal(destino, "wb", &temporal);
    setvbuf(f, NULL, _IONBF, 0);
    BOOL copiado = fich_copia_contenido(fuente, f);
    lc_fclose(fuente);
    if (copiado && fflush(f) != 0) copiado = FALSO;
    if (!copiado) {
        lc_fclose(f);
        vdir_remove(temporal);
        cad_libera(temporal);
        aviso_interno_y_salir(4, "Error escribiendo en fichero %s", FALSO, destino);
    }
    // The copy keeps the source's date; set on the open file, before it takes
    // the real name.
    long fecha = tiempo_fecha_fichero(origen);
    if (fecha != -1) {
        struct timespec tiempos[2];
        tiempos[0].tv_sec = tiempos[1].tv_sec = static_cast<time_t>(fecha);
        tiempos[0].tv_nsec = tiempos[1].tv_nsec = 0;
        futimens(fileno(f), tiempos);
    }
    fich_cierra_sustituyendo(f, temporal, destino);
    cad_libera(temporal);
}

// ---------------------------------------------------------------- crash-safe replacement

FILE *fich_abre_temporal(const char *destino, const char *modo, char **temporal)
{
    ASERTO_PUNTERO(destino);
    ASERTO_PUNTERO(temporal);
    const char *d = destino != NULL ? destino : "";
    size_t carpeta = largo_carpeta(d);
    uint32_t pid = static_cast<uint32_t>(getpid()) & 0x3FFFFF;
    char *nombre = NULL;
    for (int i = 0; i < MAX_INTENTOS_TEMPORAL; i++) {
        uint32_t numero = (pid << 10) | (s_contador_temporal++ & 0x3FF);
        char base[16];
        snprintf(base, sizeof base, "%08X" EXT_TEMPORAL, static_cast<unsigned>(numero));
        // A bare file name has no folder: the temporary goes beside it.
        char *carpeta_texto = carpeta > 0 ? cad_primeros_caracteres(d, static_cast<unsigned short>(carpeta))
                                          : cad_duplica("");
        nombre = cad_formato("%s%s", carpeta_texto, base);
        cad_libera(carpeta_texto);
        if (!vdir_existe_fichero(nombre)) break;
        cad_libera(nombre);
        nombre = NULL;
    }
    if (nombre == NULL) {      // every name of this process taken: a stale folder
        aviso_interno_y_salir(4, "Error escribiendo en fichero %s", FALSO, d);
    }
    FILE *f = lc_fopen(nombre, modo, MODULO_FUENTE, __LINE__);
    if (temporal != NULL) *temporal = nombre;
    else cad_libera(nombre);
    return f;
}

int fich_compara(const char *nombre1, const char *nombre2)
{
    char a[VELK_MAX_PATH], b[VELK_MAX_PATH];
    struct stat sa, sb;
    if (nombre1 == NULL) return 3;
    vdir_ruta_sistema(nombre1, a, sizeof a);
    if (stat(a, &sa) != 0 || !S_ISREG(sa.st_mode)) return 3;
    if (nombre2 == NULL) return 4;
    vdir_ruta_sistema(nombre2, b, sizeof b);
    if (stat(b, &sb) != 0 || !S_ISREG(sb.st_mode)) return 4;
    if (sa.st_size != sb.st_size) return 2;
    if (sa.st_size == 0) return 0;
    FILE *f = fopen(a, "rb");
    if (f == NULL) return 3;
    FILE *g = fopen(b, "rb");
    if (g == NULL) {
        fclose(f);
        return 4;
    }
    setvbuf(f, NULL, _IONBF, 0);
    setvbuf(g, NULL, _IONBF, 0);
    std::vector<char> x(FICH_TAM_COMPARA), y(FICH_TAM_COMPARA);
    int r = 0;
    for (;;) {
        const size_t n = fread(x.data(), 1, x.size(), f), m = fread(y.data(), 1, y.size(), g);
        if (n != m || (n > 0 && memcmp(x.data(), y.data(), n) != 0) || ferror(f) || ferror(g)) {
            r = 1;
            break;
        }
        if (n == 0) break;
    }
    fclose(f);
    fclose(g);
    return r;
}

BOOL fich_copia_sustituyendo(const char *origen, const char *destino)
{
    FILE *o = lc_fopen_sin_control(origen, "rb");
    if (o == NULL) return FALSO;
    const std::string tmp = std::string(destino) + "$";
    FILE *d = lc_fopen_sin_control(tmp.c_str(), "wb");
    if (d == NULL) {
        fclose(o);
        return FALSO;
    }
    char buf[4096];
    size_t n;
    BOOL bien = CIERTO;
    while ((n = fread(buf, 1, sizeof buf, o)) > 0)
        if (fwrite(buf, 1, n, d) != n) bien = FALSO;
    if (ferror(o)) bien = FALSO;
    fclose(o);
    if (fflush(d) != 0 || fsync(fileno(d)) != 0) bien = FALSO;
    if (fclose(d) != 0) bien = FALSO;
    if (bien && s_gancho != NULL) s_gancho(tmp.c_str(), destino);
    if (bien && vdir_rename(tmp.c_str(), destino) != 0) bien = FALSO;
    if (!bien && vdir_existe_fichero(tmp.c_str())) vdir_remove(tmp.c_str());
    return bien;
}

void fich_cierra_sustituyendo(FILE *fichero, const char *temporal, const char *destino)
{
    ASERTO_PUNTERO(fichero);
    if (fichero == NULL) return;
    if (plat_sincroniza(fichero) != 0) vio_error_escritura(fichero);
    lc_fclose(fichero);
    fich_sustituye(temporal, destino);
}

void fich_sustituye(const char *temporal, const char *destino)
{
    ASERTO_PUNTERO(temporal);
    ASERTO_PUNTERO(destino);
    if (temporal == NULL || destino == NULL) return;
    if (s_gancho != NULL) s_gancho(temporal, destino);
    if (vdir_rename(temporal, destino) != 0) {
        int e = errno;
        vdir_remove(temporal);
        errno = e;
        aviso_interno_y_salir(4, "Error escribiendo en fichero %s", FALSO, destino);
    }
    sincroniza_carpeta(destino);
}

int fich_renombra_comprobando(const char *temporal, const char *destino)
{
    ASERTO_PUNTERO(temporal);
    ASERTO_PUNTERO(destino);
    if (temporal == NULL || destino == NULL) {
        errno = EINVAL;
        return -1;
    }
    if (s_gancho != NULL) s_gancho(temporal, destino);
    if (vdir_rename(temporal, destino) != 0) return -1;
    // The file is whole under its name already: a folder that cannot be
    // synced is no reason to stop.
    char sistema[VDIR_MAX_RUTA_SISTEMA];
    carpeta_sistema(destino, sistema);
    (void)plat_sincroniza_directorio(sistema);
    return 0;
}

// ---------------------------------------------------------------- for tests

void fich_pon_gancho_sustitucion(fich_gancho_sustitucion_t gancho)
{
    s_gancho = gancho;
}
