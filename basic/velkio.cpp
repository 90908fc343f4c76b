// velkio.cpp - tracked file I/O.
//
// The table vio_File holds one entry {stream, own copy of the caller's path}
// for every stream this layer opened and has not closed.  It is an unordered
// block of checked memory that grows and shrinks by exactly one entry on each
// registration and removal; an empty table holds no block.  The exit check
// (vio_comprueba_cerrados) is registered with atexit by the first
// registration and stays registered for the life of the process.
//
// Every failure ends in vio_error_fatal, which never returns: callers do not
// test results, so a null stream or a short count must never reach them.
// Before a failed open, write, seek or close is reported the disk of the file
// is checked and a full disk is said so; a free-space query that fails is not
// taken for a full disk.  errno is kept across the reports so that the error
// log names the system error of the operation that failed.
//
// Free space is asked of the file system in 64 bits; when that query fails
// the cluster figures of vdir_espacio_disco are tried, multiplied in 64 bits.
#define MODULO_FUENTE "velkio (BASICOS)"

#include "velkio.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

#include "plat_caja.h"
#include "plat_fichero.h"
#include "plat_proceso.h"
#include "plat_unidad.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

// One tracked stream. Searches compare the stream by address; nombre serves the reports and the
// checks made on the file by its path.
typedef struct {
    FILE *fichero;
    char *nombre;        // the caller's path, owned by the table
} vio_fichero_t;

static vio_fichero_t *vio_File = NULL;
static int32_t s_num_ficheros = 0;
// Set at the first registration and not cleared when the table empties, so the exit check is
// handed to atexit just once.
static BOOL s_salida_registrada = FALSO;

// Texts given out where no path is known. Neither has a colon as its second character, so a disk
// check handed one of them looks at the current unit.
static const char s_fichero_null[] = "(fichero NULL)";
static const char s_no_registrado[] = "(no abierto con velkio)";

// ---------------------------------------------------------------- helpers

static bool en_prueba(void)
{
    return plat_entorno_definido("ENPRUEBA") != 0;
}

// Chooses how the exit check reports open files: CIERTO in effect when VELKTEST is set and
// PARARTEST is not, which sends the list to the test log instead of a message box that waits for
// someone.
static bool prueba_sin_parar(void)
{
    return plat_entorno_definido("VELKTEST") && !plat_entorno_definido("PARARTEST");
}

// Linear search by stream address. The index found holds only until the next removal, because
// vio_desregistra_fichero moves the last entry into the gap.
static int busca(FILE *fichero)
{
    for (int32_t i = 0; i < s_num_ficheros; i++)
        if (vio_File[i].fichero == fichero) return i;
    return -1;
}

// The system form of a path for opening; an unconvertible path becomes ""
// (the open then fails and is reported under the caller's path).
static std::vector<char> sistema(const char *ruta)
{
    // The buffer is returned by value, so each caller has its own. In a call such as
    // plat_fopen(sistema(ruta).data(), ...) the temporary lives until the whole expression ends,
    // which covers the open.
    std::vector<char> buf(VDIR_MAX_RUTA_SISTEMA);
    vdir_ruta_sistema(ruta, buf.data(), buf.size());
    return buf;
}

// The disk check of a failure report, keeping errno for the log.
static void comprueba_espacio(const char *ruta)
{
    int e = errno;
    vio_comprueba_espacio_disco(ruta);
    errno = e;
}

// A warning of a failure report, keeping errno for the log.
static void avisa(const char *formato, ...)
{
    int e = errno;
    va_list args;
    va_start(args, formato);
    aviso_interno_pars(formato, FALSO, FALSO, args);
    va_end(args);
    errno = e;
}

// The stop after a failed open of ruta.
[[noreturn]] static void para_apertura(const char *ruta, const char *modo, const char *modulo,
                                       int linea)
{
    // ruta and modo may be null here, since lc_fopen comes this way with null arguments too; empty
    // text stands in for them in the messages.
    const char *r = ruta ? ruta : "";
    comprueba_espacio(r);
    avisa("Error ABRIENDO fichero %s  para %s\n(modulo:%s, linea:%d)", r, modo ? modo : "",
          modulo ? modulo : "", linea);
    // errno is read again because vio_comprueba_cerrados may show a box or write a log, and
    // vio_error_fatal logs whatever errno holds on entry.
    int e = errno;
    std::string nombre = r;           // the report below frees the table
    vio_comprueba_cerrados();
    errno = e;
    vio_error_fatal(nombre.c_str());
}

// ---------------------------------------------------------------- opening

FILE *lc_fopen(const char *ruta, const char *modo, const char *modulo, int linea)
{
    // The assertion reports a null argument, but the code below does not count on it to stop: the
    // null is tested again and becomes EINVAL, so it ends in para_apertura like a failed open.
    ASERTO_PUNTERO(ruta);
    ASERTO_PUNTERO(modo);
    FILE *f = NULL;
    if (ruta != NULL && modo != NULL) f = plat_fopen(sistema(ruta).data(), modo, PLAT_SH_DENYNO);
    else errno = EINVAL;
    if (f == NULL) para_apertura(ruta, modo, modulo, linea);
    // Registered only after the open has succeeded, so the table gets no null stream from here.
    vio_registra_fichero(ruta, f);
    return f;
}

// Open for callers that handle failure themselves: NULL comes back without a report. The stream is
// not entered in the table, so later messages show it as s_no_registrado and the exit check does
// not list it.
FILE *lc_fopen_sin_control(const char *ruta, const char *modo)
{
    ASERTO_PUNTERO(ruta);
    ASERTO_PUNTERO(modo);
    if (ruta == NULL || modo == NULL) return NULL;
    return plat_fopen(sistema(ruta).data(), modo, PLAT_SH_DENYNO);
}

// Separates a missing file, which gives NULL quietly, from one that exists and cannot be opened,
// which ends the program through para_apertura.
FILE *lc_fopen_si_existe(const char *ruta, const char *modo)
{
    ASERTO_PUNTERO(ruta);
    ASERTO_PUNTERO(modo);
    if (ruta == NULL || modo == NULL) return NULL;
    std::vector<char> s = sistema(ruta);
    // An empty system path means the conversion failed; that is answered as a missing file, not as
    // an error.
    if (s[0] == '\0' || !plat_existe(s.data())) return NULL;
    FILE *f = plat_fopen(s.data(), modo, PLAT_SH_DENYNO);
    if (f == NULL) {
        // The file may be deleted between the test above and the open. Both conditions are needed:
        // ENOENT with the path still present is reported as a real failure.
        if (errno == ENOENT && !plat_existe(s.data())) return NULL;   // gone meanwhile
        para_apertura(ruta, modo, MODULO_FUENTE, __LINE__);
    }
    vio_registra_fichero(ruta, f);
    return f;
}

// Opens with PLAT_SH_DENYWR where the other opens use PLAT_SH_DENYNO. A refusal is an expected
// result here, so it returns NULL with no message.
FILE *lc_fopen_compartido(const char *ruta, const char *modo, BOOL *abierto,
                          const char *modulo, int linea)
{
    (void)modulo;     // no message is ever given here
    (void)linea;
    ASERTO_PUNTERO(ruta);
    ASERTO_PUNTERO(modo);
    // Set before the first return, so *abierto has a value on each way out.
    if (abierto) *abierto = FALSO;
    if (ruta == NULL || modo == NULL) return NULL;
    FILE *f = plat_fopen(sistema(ruta).data(), modo, PLAT_SH_DENYWR);
    if (f == NULL) return NULL;
    vio_registra_fichero(ruta, f);
    if (abierto) *abierto = CIERTO;
    return f;
}

// ---------------------------------------------------------------- closing

static bool es_dispositivo(FILE *f)
{
    // Character devices such as a terminal or /dev/null are exempt from the deleted-file check in
    // lc_fclose. When fstat fails the stream counts as an ordinary file.
    struct stat st;
    return ::fstat(::fileno(f), &st) == 0 && S_ISCHR(st.st_mode);
}

void lc_fclose(FILE *fichero)
{
    ASERTO_PUNTERO(fichero);
    if (fichero == NULL) return;
    BOOL registrado;
    // nombre points into the table for a registered stream. It stays usable in the reports below
    // because the entry is removed last, after the close has succeeded.
    const char *nombre = vio_nombre_fichero(fichero, &registrado);

    // An open file can be deleted on this platform and its stream still closes without error, so
    // in test mode the path is looked up before the close. Streams outside the table have no real
    // path to look up.
    if (en_prueba() && registrado && !es_dispositivo(fichero) && !vdir_existe_fichero(nombre)) {
        comprueba_espacio(nombre);
        avisa("Error CERRANDO fichero %s ya borrado", nombre);
        vio_error_fatal(nombre);
    }
    // fclose writes out what is still buffered, so a full disk may show up only here; hence the
    // disk check before the message.
    if (plat_fclose(fichero) != 0) {
        comprueba_espacio(nombre);
        avisa("Error CERRANDO fichero %s", nombre);
        vio_error_fatal(nombre);
    }
    vio_desregistra_fichero(fichero);
}

// Closes and then compares the file's length with the position the stream had, to notice a file
// whose end is not where the caller stopped. Stopping at 120 in a file of 200 bytes gives a
// warning; the program goes on.
void lc_fclose_comprobando_tamanyo(FILE *fichero)
{
    ASERTO_PUNTERO(fichero);
    if (fichero == NULL) return;
    // Taken before the close, as the stream has no position afterwards.
    int32_t posicion = lc_ftell(fichero);
    BOOL registrado;
    // Copied into a string because lc_fclose frees the table's own copy, and the name is needed
    // after it.
    std::string nombre = vio_nombre_fichero(fichero, &registrado);
    lc_fclose(fichero);
    // A stream of no known path has no length to compare with.
    if (!registrado) return;
    // Measured after the close, when the buffered bytes have reached the file and count in its
    // length.
    int32_t longitud = vdir_longitud_fichero(nombre.c_str());
    if (longitud != posicion)
        avisa("Error CERRANDO fichero %s de tama\xA4o %ld en posici\xA2n %ld", nombre.c_str(),
              static_cast<long>(longitud), static_cast<long>(posicion));
}

// ---------------------------------------------------------------- reading, writing, positioning

size_t lc_fread(void *buffer, size_t tamanyo, size_t num, FILE *fichero, const char *modulo,
                int linea)
{
    const char *m = modulo ? modulo : "";
    const char *nombre = vio_nombre_fichero(fichero, NULL);
    // fread returns 0 when either factor is 0, which would look like a short read if num were not
    // 0. Such calls therefore skip fread and count as complete.
    bool vacio = tamanyo == 0 || num == 0;
    // A null buffer is accepted for an empty request, except in test mode, where it stops the
    // program as well.
    if (buffer == NULL && (!vacio || en_prueba())) {
        avisa("Error LEYENDO %d elementos de tama\xA4o %d en fichero %s a NULL\n(modulo:%s, linea:%d)",
              static_cast<int>(num), static_cast<int>(tamanyo), nombre, m, linea);
        vio_error_fatal(nombre);
    }
    ASERTO_PUNTERO(fichero);
    size_t leidos = 0;
    if (fichero != NULL && !vacio) leidos = fread(buffer, tamanyo, num, fichero);
    else if (fichero != NULL) leidos = num;      // nothing asked, nothing missing
    // A null stream with num above 0 arrives here with leidos at 0 and is stopped as a short read.
    // End of file is treated the same way, so callers must know how many elements remain.
    if (leidos < num) {
        avisa("Error LEYENDO %d elementos de tama\xA4o %d en fichero %s (%d leidos)\n(modulo:%s, linea:%d)",
              static_cast<int>(num), static_cast<int>(tamanyo), nombre, static_cast<int>(leidos), m,
              linea);
        vio_error_fatal(nombre);
    }
    return num;
}

size_t lc_fwrite(const void *buffer, size_t tamanyo, size_t num, FILE *fichero,
                 const char *modulo, int linea)
{
    const char *m = modulo ? modulo : "";
    const char *nombre = vio_nombre_fichero(fichero, NULL);
    bool vacio = tamanyo == 0 || num == 0;
    // Same rule as in lc_fread: a null buffer passes only with an empty request outside test mode.
    if (buffer == NULL && (!vacio || en_prueba())) {
        avisa("Error ESCRIBIENDO %d elementos de tama\xA4o %d en fichero %s de NULL\n(modulo:%s, linea:%d)",
              static_cast<int>(num), static_cast<int>(tamanyo), nombre, m, linea);
        vio_error_fatal(nombre);
    }
    ASERTO_PUNTERO(fichero);
    size_t escritos = 0;
    if (fichero != NULL && !vacio) escritos = fwrite(buffer, tamanyo, num, fichero);
    else if (fichero != NULL) escritos = num;
    // A full count means the C library took the data, not that it reached the disk; a later seek
    // or close can still fail for lack of space.
    if (escritos < num) {
        comprueba_espacio(nombre);
        avisa("Error ESCRIBIENDO %d elementos de tama\xA4o %d en fichero %s\n(modulo:%s, linea:%d)",
              static_cast<int>(num), static_cast<int>(tamanyo), nombre, m, linea);
        vio_error_fatal(nombre);
    }
    return num;
}

void lc_fseek(FILE *fichero, int32_t offset, int origen)
{
    ASERTO_PUNTERO(fichero);
    const char *nombre = vio_nombre_fichero(fichero, NULL);
    int r = -1;
    if (fichero != NULL) r = fseek(fichero, offset, origen);
    else errno = EBADF;
    // Seeking may first write out buffered data, so a failure can come from a full disk and the
    // space is checked.
    if (r != 0) {
        comprueba_espacio(nombre);
        avisa("Error de POSICIONAMIENTO en offset %ld (%d) en fichero %s", static_cast<long>(offset),
              origen, nombre);
        vio_error_fatal(nombre);
    }
}

int32_t lc_ftell(FILE *fichero)
{
    ASERTO_PUNTERO(fichero);
    const char *nombre = vio_nombre_fichero(fichero, NULL);
    long pos = -1;
    if (fichero != NULL) pos = ftell(fichero);
    else errno = EBADF;
    // A position beyond 32 bits cannot be handed back without corrupting it.
    if (pos > INT32_MAX) {
        // Example: position 3000000000 is above 2147483647, so it becomes -1 with EOVERFLOW and
        // stops below. lc_ftell64 returns such positions.
        errno = EOVERFLOW;
        pos = -1;
    }
    if (pos < 0) {
        avisa("Error en la POSICION del fichero %s", nombre);
        vio_error_fatal(nombre);
    }
    return static_cast<int32_t>(pos);
}

// Counterpart of lc_fseek for offsets beyond 32 bits, with the same checks and the same stop.
void lc_fseek64(FILE *fichero, int64_t offset, int origen)
{
    ASERTO_PUNTERO(fichero);
    const char *nombre = vio_nombre_fichero(fichero, NULL);
    int r = -1;
    if (fichero != NULL) r = fseeko(fichero, static_cast<off_t>(offset), origen);
    else errno = EBADF;
    if (r != 0) {
        comprueba_espacio(nombre);
        avisa("Error de POSICIONAMIENTO en offset %lld (%d) en fichero %s", static_cast<long long>(offset),
              origen, nombre);
        vio_error_fatal(nombre);
    }
}

int64_t lc_ftell64(FILE *fichero)
{
    ASERTO_PUNTERO(fichero);
    const char *nombre = vio_nombre_fichero(fichero, NULL);
    off_t pos = -1;
    if (fichero != NULL) pos = ftello(fichero);
    else errno = EBADF;
    if (pos < 0) {
        avisa("Error en la POSICION del fichero %s", nombre);
        vio_error_fatal(nombre);
    }
    return static_cast<int64_t>(pos);
}

void lc_fread_doubles(size_t num, double *buffer, FILE *fichero)
{
    lc_fread(buffer, sizeof(double), num, fichero, MODULO_FUENTE, __LINE__);
}

// Reads num floats into auxiliar and widens them into destino, so the caller provides both arrays
// with room for num elements. A short read stops inside lc_fread, before destino is touched.
void lc_fread_floats(size_t num, double *destino, float *auxiliar, FILE *fichero)
{
    lc_fread(auxiliar, sizeof(float), num, fichero, MODULO_FUENTE, __LINE__);
    ASERTO_PUNTERO(destino);
    if (destino == NULL || auxiliar == NULL) return;
    for (size_t i = 0; i < num; i++) destino[i] = static_cast<double>(auxiliar[i]);
}

// Writes doubles as 4-byte floats, low byte first whatever the machine's order. FALSO means a
// value did not fit and nothing was written; a failed write does not return.
BOOL lc_fwrite_floats(size_t num, const double *valores, FILE *fichero)
{
    if (num == 0) return CIERTO;
    ASERTO_PUNTERO(valores);
    if (valores == NULL) return FALSO;
    // The whole array is checked before the first byte goes out, so a refused array leaves no
    // partial data in the file.
    for (size_t i = 0; i < num; i++) {
        const double v = valores[i];
        // Refuses NaN, infinities and sizes above FLT_MAX, such as 1e39. Very small values pass
        // and lose precision or become 0: 1e-50 is written as 0.
        if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(FLT_MAX)) {
            long pos = fichero != NULL ? ftell(fichero) : -1L;
            avisa("Valor %g no representable en 4 bytes (valor %d de %d) en fichero %s, posicion %ld", v,
                  static_cast<int>(i), static_cast<int>(num), vio_nombre_fichero(fichero, NULL), pos);
            return FALSO;
        }
    }
    enum { TROZO = 256 };
    uint8_t bytes[TROZO * 4];
    for (size_t hecho = 0; hecho < num;) {
        // Blocks of at most 256 values keep the buffer on the stack: 600 values go out as 256, 256
        // and 88.
        const size_t n = num - hecho < (size_t)TROZO ? num - hecho : (size_t)TROZO;
        for (size_t i = 0; i < n; i++) {
            const float f = static_cast<float>(valores[hecho + i]);
            uint32_t u;
            // memcpy takes the bit pattern of the float without breaking the aliasing rules. For
            // 1.0 it is 0x3F800000, stored as 00 00 80 3F.
            memcpy(&u, &f, 4);
            for (int k = 0; k < 4; k++) bytes[4 * i + k] = static_cast<uint8_t>(u >> (8 * k));
        }
        lc_fwrite(bytes, 4, n, fichero, MODULO_FUENTE, __LINE__);
        hecho += n;
    }
    return CIERTO;
}

// ---------------------------------------------------------------- byte-range locks

static BOOL bloqueo(FILE *fichero, int32_t offset, int origen, int32_t num_bytes, int modo)
{
    // Seeking and asking the position turns any origin, SEEK_CUR and SEEK_END included, into an
    // absolute start. As a side effect the stream is left at the start of the range, and a failed
    // seek ends the program instead of returning FALSO.
    lc_fseek(fichero, offset, origen);
    int32_t desde = lc_ftell(fichero);
    ASERTO(num_bytes >= 0);
    if (num_bytes < 0) return FALSO;
    // A length of 0 is taken as one byte, so the range passed on is not empty.
    int64_t n = num_bytes == 0 ? 1 : num_bytes;
    return plat_bloquea(fichero, desde, n, modo) == 0 ? CIERTO : FALSO;
}

// Uses the PLAT_LK_NBLCK mode. FALSO means the lock was not obtained, and a caller that wants to
// wait must try again.
BOOL lc_bloquea(FILE *fichero, int32_t offset, int origen, int32_t num_bytes)
{
    return bloqueo(fichero, offset, origen, num_bytes, PLAT_LK_NBLCK);
}

// The range must be described so that it gives the same start and length as when it was locked;
// with SEEK_CUR that depends on where the stream is now.
BOOL lc_desbloquea(FILE *fichero, int32_t offset, int origen, int32_t num_bytes)
{
    return bloqueo(fichero, offset, origen, num_bytes, PLAT_LK_UNLCK);
}

// ---------------------------------------------------------------- queries

const char *vio_nombre_fichero(FILE *fichero, BOOL *registrado)
{
    // The returned text belongs to the table or is a constant: callers must not free it, and must
    // copy it if they need it after the stream is removed from the table.
    if (registrado) *registrado = FALSO;
    if (fichero == NULL) return s_fichero_null;
    int i = busca(fichero);
    if (i < 0) return s_no_registrado;
    if (registrado) *registrado = CIERTO;
    return vio_File[i].nombre;
}

// unidad 0 is the current unit and 1 to 26 are A to Z. The outputs are optional and are zeroed
// first, so after FALSO they hold 0.0; only the return value tells a failed query from a full
// disk.
BOOL vio_espacio_libre_disco(int unidad, double *libres_usuario, double *total, double *libres)
{
    if (libres_usuario) *libres_usuario = 0.0;
    if (total) *total = 0.0;
    if (libres) *libres = 0.0;
    ASERTO(unidad >= 0 && unidad <= 26);
    if (unidad < 0 || unidad > 26) return FALSO;

    char raiz[] = "X:\\";
    // The X is replaced: unit 3 gives 'A' + 3 - 1 = 'C', so the path asked about is C:\.
    raiz[0] = unidad == 0 ? plat_unidad_actual() : static_cast<char>('A' + unidad - 1);
    std::vector<char> s = sistema(raiz);
    struct statvfs sv;
    if (s[0] != '\0' && ::statvfs(s.data(), &sv) == 0) {
        // statvfs counts blocks in units of f_frsize; f_bsize is used only when that field is 0.
        double bloque = static_cast<double>(sv.f_frsize ? sv.f_frsize : sv.f_bsize);
        // f_bavail is what an ordinary user may still take, while f_bfree below also includes
        // blocks reserved for the system.
        if (libres_usuario) *libres_usuario = static_cast<double>(sv.f_bavail) * bloque;
        if (total) *total = static_cast<double>(sv.f_blocks) * bloque;
        if (libres) *libres = static_cast<double>(sv.f_bfree) * bloque;
        return CIERTO;
    }

    uint32_t totales, libres_c, sectores, bytes;
    if (!vdir_espacio_disco(unidad, &totales, &libres_c, &sectores, &bytes)) return FALSO;
    // Example: 8 sectors of 512 bytes make a cluster of 4096; 2000000 clusters are then 8192000000
    // bytes, more than 32 bits hold.
    uint64_t cluster = static_cast<uint64_t>(sectores) * bytes;
    if (libres_usuario) *libres_usuario = static_cast<double>(libres_c * cluster);
    if (total) *total = static_cast<double>(totales * cluster);
    if (libres) *libres = static_cast<double>(libres_c * cluster);
    return CIERTO;
}

// Returns 0.0 both for a full disk and for a failed query. Code that must tell them apart calls
// vio_espacio_libre_disco, as the check below does.
double vio_bytes_libres(int unidad)
{
    double libres_usuario;
    if (!vio_espacio_libre_disco(unidad, &libres_usuario, NULL, NULL)) return 0.0;
    return libres_usuario;
}

void vio_comprueba_espacio_disco(const char *ruta)
{
    // Saved on entry because the ENOSPC test comes after the space query, which may change errno.
    int error = errno;
    int unidad = 0;
    char letra = plat_unidad_actual();
    if (ruta != NULL && ruta[0] != '\0' && ruta[1] == ':') {
        char c = ruta[0];
        bool alfabetica = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        ASERTO(alfabetica);
        if (alfabetica) {
            letra = (c >= 'a') ? static_cast<char>(c - 'a' + 'A') : c;
            // 'A' is 65, so A gives 1 and C gives 3, the numbering vio_espacio_libre_disco
            // expects. Lower case has been raised already; a path with no drive letter keeps unit
            // 0.
            unidad = letra - 64;
        }
    }
    double libres_usuario = 0.0;
    BOOL sabido = vio_espacio_libre_disco(unidad, &libres_usuario, NULL, NULL);
    // ENOSPC is enough by itself, even if the query fails or finds room again. The comparison with
    // 0.0 is exact because the figure is a block count times the block size, so one free block is
    // already not full.
    if ((sabido && libres_usuario == 0.0) || error == ENOSPC)
        aviso_interno("#1336#", CIERTO, letra);
    errno = error;
}

// ---------------------------------------------------------------- stops

void vio_error_lectura(FILE *fichero)
{
    const char *nombre = vio_nombre_fichero(fichero, NULL);
    avisa("Error leyendo fichero %s", nombre);
    vio_error_fatal(nombre);
}

void vio_error_escritura(FILE *fichero)
{
    const char *nombre = vio_nombre_fichero(fichero, NULL);
    comprueba_espacio(nombre);
    avisa("Error escribiendo en fichero %s", nombre);
    vio_error_fatal(nombre);
}

void vio_error_fatal(const char *nombre)
{
    // Taken before error_en_curso and the log calls can change it; strerror needs the code of the
    // operation that failed.
    int error = errno;
    if (error_en_curso()) {
        // A report is being shown or the program is already ending (perhaps
        // inside the exit handlers): no new report, and no return to a
        // caller that would go on with a null stream or a short read.
        fflush(NULL);
        error_llama_gancho_salida(4);
        // _exit runs no exit handlers and does not flush the streams, which is why fflush(NULL)
        // comes before it. The status is 4, as in the ordinary stop below.
        _exit(4);
    }
    error_graba_log(strerror(error), nombre ? nombre : "", 0);
    error_salir(4);
}

// ---------------------------------------------------------------- the table

void vio_registra_fichero(const char *nombre, FILE *fichero)
{
    if (!s_salida_registrada) {
        atexit(vio_comprueba_cerrados);
        s_salida_registrada = CIERTO;
    }
    // A null name with a null stream is a valid call that only sets up the exit check.
    if (nombre == NULL) {
        ASERTO(fichero == NULL);
        return;
    }
    ASERTO_PUNTERO(fichero);
    if (fichero == NULL) return;

    bool prueba = en_prueba();
    // First entry found with the same stream address. The loop goes on after it so that in test
    // mode the remaining entries are still compared by name.
    int reusada = -1;
    for (int32_t i = 0; i < s_num_ficheros; i++) {
        if (vio_File[i].fichero == fichero) {
            // The stream was closed behind the table's back and its handle
            // has come round again: the entry is stale, whatever ENPRUEBA says.
            if (prueba)
                aviso_interno("Se ha intentado abrir %s en la misma direccion de %s", FALSO, nombre,
                              vio_File[i].nombre);
            if (reusada < 0) reusada = i;
        } else if (prueba && cad_cadenas_iguales_may_o_min(vio_File[i].nombre, nombre)) {
            // Only a warning: the second stream gets its own entry, so one path may appear in the
            // table twice. The comparison ignores case.
            aviso_interno("Se ha intentado abrir dos veces el fichero %s", FALSO, nombre);
        }
    }
    if (reusada >= 0) {
        // The stale entry is renamed instead of adding another, which keeps one entry per stream;
        // with two, busca would keep finding the old name.
        cad_libera(vio_File[reusada].nombre);
        vio_File[reusada].nombre = cad_duplica(nombre);
        return;
    }
    vio_fichero_t *t = static_cast<vio_fichero_t *>(
        mem_realloc(vio_File, static_cast<size_t>(s_num_ficheros + 1) * sizeof(vio_fichero_t)));
    // If the block cannot grow, the old table stays intact and the new stream goes untracked.
    if (t == NULL) return;
    vio_File = t;
    vio_File[s_num_ficheros].fichero = fichero;
    vio_File[s_num_ficheros].nombre = cad_duplica(nombre);
    s_num_ficheros++;
}

void vio_desregistra_fichero(FILE *fichero)
{
    int i = busca(fichero);
    if (i < 0) {
        if (en_prueba()) aviso_interno("se ha cerrado un fichero no abierto con velkio", FALSO);
        return;
    }
    cad_libera(vio_File[i].nombre);
    // The last entry fills the gap: with three entries, removing index 0 moves index 2 there. When
    // the removed entry is itself the last, it is copied onto itself and dropped by the count.
    vio_File[i] = vio_File[s_num_ficheros - 1];
    s_num_ficheros--;
    if (s_num_ficheros == 0) {
        mem_free(vio_File);
        vio_File = NULL;
        return;
    }
    vio_fichero_t *t = static_cast<vio_fichero_t *>(
        mem_realloc(vio_File, static_cast<size_t>(s_num_ficheros) * sizeof(vio_fichero_t)));
    // A failed shrink does no harm: the old, larger block remains valid and the count has already
    // been lowered.
    if (t != NULL) vio_File = t;
}

int32_t vio_num_registrados(void)
{
    return s_num_ficheros;
}

// For walking the table from 0 until NULL. Closing a stream reorders the table, so an index must
// not be kept across a close.
FILE *vio_fichero_registrado(int32_t i)
{
    if (i < 0 || i >= s_num_ficheros) return NULL;
    return vio_File[i].fichero;
}

void vio_comprueba_cerrados(void)
{
    // The list is given only in test mode and not while an error is being reported; the table is
    // freed below in either case.
    if (s_num_ficheros > 0 && en_prueba() && !error_en_curso()) {
        std::string texto = "\nATENCION - No se han cerrado los siguientes ficheros:\n";
        for (int32_t i = 0; i < s_num_ficheros; i++) {
            texto += vio_File[i].nombre;
            texto += "\n";
        }
        if (prueba_sin_parar()) {
            msg_graba_log_test(texto.c_str());
        } else {
            std::vector<char> t(texto.begin(), texto.end());
            t.push_back('\0');
            // The text is copied to a writable, zero-terminated buffer because the conversion
            // works in place.
            cad_oem_a_ansi(t.data(), 1);
            plat_pitido(PLAT_PITIDO_ERROR);
            plat_caja_mensaje(t.data(), "", PLAT_MB_OK, PLAT_MB_ERROR);
        }
    }
    // Only the table's memory is released; the streams themselves are not closed here. The count
    // and pointer are reset, so a second call, by para_apertura and then at exit, finds an empty
    // table.
    for (int32_t i = 0; i < s_num_ficheros; i++) cad_libera(vio_File[i].nombre);
    if (vio_File != NULL) mem_free(vio_File);
    vio_File = NULL;
    s_num_ficheros = 0;
}
