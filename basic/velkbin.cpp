// velkbin.cpp - binary data files: header, typed values, safe replacement.
//
// Values are put together byte by byte in little-endian order and go through
// the tracked reads and writes of velkio, so a short read or write stops the
// program with this module's name and line.  The debug mode of each stream
// that had a header is kept in s_modos until the stream is closed here; a
// stream that is not there has no type letters.
#define MODULO_FUENTE "velkbin (BASICOS)"

#include "velkbin.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include "plat_fichero.h"
#include "plat_proceso.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkrest.h"
#include "velkspy.h"
#include "velkstr.h"
#include "velktxt.h"

// Used when the file is opened for writing and again when it is closed; both derive the temporary
// name from nomfich, so the two calls must agree on this extension and be given the same path.
#define EXT_TEMPORAL "TM$"
#define VERSION_FICH_ULTIMO 0

// One entry per stream, keyed by its address. A stream without an entry counts as not being in
// debug mode.
typedef struct {
    FILE *fichero;
    BOOL debug;
} modo_fichero_t;

// The C library may give a new stream the address of a closed one, so an entry has to go before or
// at the close, or the next stream at that address would inherit its mode.
static std::vector<modo_fichero_t> s_modos;   // debug mode of the streams with a header
// Set by bin_graba_con_debug and not cleared in this module.
static BOOL s_graba_con_debug = FALSO;         // once set, every header is written in debug mode

// ---------------------------------------------------------------------------
// Debug mode of a stream
// ---------------------------------------------------------------------------

static void pon_modo(FILE *f, BOOL debug)
{
    // An existing entry is updated in place, so a stream has at most one; olvida_modo relies on
    // this, as it stops at the first match.
    for (modo_fichero_t &m : s_modos) {
        if (m.fichero == f) {
            m.debug = debug;
            return;
        }
    }
    s_modos.push_back({f, debug});
}

static BOOL modo_debug(FILE *f)
{
    for (const modo_fichero_t &m : s_modos)
        if (m.fichero == f) return m.debug;
    return FALSO;
}

static void olvida_modo(FILE *f)
{
    for (size_t i = 0; i < s_modos.size(); i++) {
        if (s_modos[i].fichero == f) {
            // The order of the entries carries no meaning, so the last one fills the gap. When the
            // match is itself the last, it is copied onto itself and then dropped.
            s_modos[i] = s_modos.back();
            s_modos.pop_back();
            return;
        }
    }
}

// ---------------------------------------------------------------------------
// Raw little-endian pieces
// ---------------------------------------------------------------------------

// A length read from the file must fit in what the file still holds.
static void comprueba_restantes(FILE *f, uint64_t n)
{
    rest_exige(f, n);
}

static void escribe_crudo(FILE *f, const uint8_t *b, size_t n)
{
    // The block goes out as one item of n bytes. The C call returns 0 for a zero size even when
    // nothing failed, so callers skip empty blocks. The line reported on an error is this one, not
    // that of the typed function that called.
    lc_fwrite(b, n, 1, f, MODULO_FUENTE, __LINE__);
}

static void lee_crudo(FILE *f, uint8_t *b, size_t n)
{
    lc_fread(b, n, 1, f, MODULO_FUENTE, __LINE__);
}

static void escribe_u16(FILE *f, uint16_t v)
{
    // Low byte first whatever the order of the machine: 0x1234 is stored as 34 12.
    uint8_t b[2] = {(uint8_t)v, (uint8_t)(v >> 8)};
    escribe_crudo(f, b, 2);
}

static uint16_t lee_u16(FILE *f)
{
    uint8_t b[2];
    lee_crudo(f, b, 2);
    return (uint16_t)(b[0] | (b[1] << 8));
}

static void escribe_u32(FILE *f, uint32_t v)
{
    uint8_t b[4];
    // The shifts are 0, 8, 16 and 24, so 0x12345678 is stored as 78 56 34 12.
    for (int i = 0; i < 4; i++) b[i] = (uint8_t)(v >> (8 * i));
    escribe_crudo(f, b, 4);
}

static uint32_t lee_u32(FILE *f)
{
    uint8_t b[4];
    lee_crudo(f, b, 4);
    uint32_t v = 0;
    // The cast comes before the shift: a uint8_t would be promoted to signed int, and a top byte
    // of 0x80 or more moved 24 places would not fit in it.
    for (int i = 0; i < 4; i++) v |= (uint32_t)b[i] << (8 * i);
    return v;
}

static void escribe_real(FILE *f, double valor)
{
    uint64_t v;
    // The bit pattern is copied, not converted, so the value comes back exactly. 1.0 has the
    // pattern 3FF0000000000000 and is stored as 00 00 00 00 00 00 F0 3F.
    memcpy(&v, &valor, sizeof v);
    uint8_t b[8];
    for (int i = 0; i < 8; i++) b[i] = (uint8_t)(v >> (8 * i));
    escribe_crudo(f, b, 8);
}

static double lee_real(FILE *f)
{
    uint8_t b[8];
    lee_crudo(f, b, 8);
    uint64_t v = 0;
    // Widened to 64 bits first, since the shifts go up to 56.
    for (int i = 0; i < 8; i++) v |= (uint64_t)b[i] << (8 * i);
    double valor;
    memcpy(&valor, &v, sizeof valor);
    return valor;
}

static void escribe_octeto(FILE *f, uint8_t v)
{
    escribe_crudo(f, &v, 1);
}

static uint8_t lee_octeto(FILE *f)
{
    uint8_t v = 0;
    lee_crudo(f, &v, 1);
    return v;
}

// ---------------------------------------------------------------------------
// Debug byte and type letters
// ---------------------------------------------------------------------------

void bin_olvida_fichero(FILE *fichero)
{
    // For a stream closed without the closing functions of this module. It drops the recorded mode
    // only and does not close anything.
    olvida_modo(fichero);
}

BOOL bin_lee_modo_debug(FILE *fichero)
{
    ASERTO_PUNTERO(fichero);
    if (fichero == NULL) return FALSO;
    int c = getc(fichero);   // a missing byte is an answer here, not a stop
    // Anything else, EOF included, leaves the recorded mode as it was; a byte that was read stays
    // consumed.
    if (c != 0 && c != 1) return FALSO;
    pon_modo(fichero, (BOOL)c);
    return CIERTO;
}

void bin_graba_modo_debug(FILE *fichero)
{
    ASERTO_PUNTERO(fichero);
    if (fichero == NULL) return;
    const BOOL debug = bin_graba_con_debug();
    // Written without a type letter, because a reader cannot know whether letters are present
    // until it has seen this byte.
    escribe_octeto(fichero, debug ? 1 : 0);
    pon_modo(fichero, debug);
}

void bin_graba_tipo(char letra, FILE *fichero)
{
    // The letter goes just before the value, so a 16-bit value takes 3 bytes in debug mode and 2
    // otherwise. Each write has to be matched by a read that expects the same letter.
    if (modo_debug(fichero)) escribe_octeto(fichero, (uint8_t)letra);
}

BOOL bin_modo_debug(FILE *fichero)
{
    return modo_debug(fichero);
}

void bin_pon_modo_debug(FILE *fichero, BOOL debug)
{
    // Sets the mode without touching the stream, so the caller answers for it matching what the
    // stream really holds. Any nonzero debug is stored as CIERTO.
    ASERTO_PUNTERO(fichero);
    if (fichero == NULL) return;
    pon_modo(fichero, debug ? CIERTO : FALSO);
}

BOOL bin_graba_con_debug(void)
{
    // The environment is looked at on each call, but the result latches: once the variable has
    // been seen, removing it does not switch debug writing off.
    if (plat_entorno_definido("GRABARCONDEBUG")) s_graba_con_debug = CIERTO;
    return s_graba_con_debug;
}

void bin_comprueba_tipo(char letra, FILE *fichero)
{
    // Outside debug mode nothing is consumed, so the value follows directly.
    if (!modo_debug(fichero)) return;
    // A different letter means that reader and writer are out of step; the value after it would be
    // misread, so this is handled as a read error.
    if (lee_octeto(fichero) != (uint8_t)letra) vio_error_lectura(fichero);
}

// ---------------------------------------------------------------------------
// Typed values
// ---------------------------------------------------------------------------

void bin_graba_ushort(uint16_t valor, FILE *fichero)
{
    // The 32-bit unsigned functions use this same letter, so it does not tell the widths apart;
    // the caller must read with the width that was written. examina_cabecera also expects this
    // letter before the version.
    bin_graba_tipo('u', fichero);
    escribe_u16(fichero, valor);
}

uint16_t bin_lee_ushort(FILE *fichero)
{
    bin_comprueba_tipo('u', fichero);
    return lee_u16(fichero);
}

void bin_ushort(uint16_t *valor, FILE *fichero, BOOL grabar)
{
    // Here and in the other two-way functions, a NULL pointer neither reads nor writes, so the
    // stream does not advance. With grabar the value is written; without it, it is replaced by
    // what the file holds.
    ASERTO_PUNTERO(valor);
    if (valor == NULL) return;
    if (grabar) bin_graba_ushort(*valor, fichero);
    else *valor = bin_lee_ushort(fichero);
}

void bin_graba_ulong(uint32_t valor, FILE *fichero)
{
    bin_graba_tipo('u', fichero);
    escribe_u32(fichero, valor);
}

uint32_t bin_lee_ulong(FILE *fichero)
{
    bin_comprueba_tipo('u', fichero);
    return lee_u32(fichero);
}

void bin_ulong(uint32_t *valor, FILE *fichero, BOOL grabar)
{
    ASERTO_PUNTERO(valor);
    if (valor == NULL) return;
    if (grabar) bin_graba_ulong(*valor, fichero);
    else *valor = bin_lee_ulong(fichero);
}

void bin_graba_short(int16_t valor, FILE *fichero)
{
    bin_graba_tipo('s', fichero);
    // The cast keeps the two's complement bits: -2 becomes 0xFFFE and is stored as FE FF.
    // bin_lee_short casts back to recover -2.
    escribe_u16(fichero, (uint16_t)valor);
}

int16_t bin_lee_short(FILE *fichero)
{
    bin_comprueba_tipo('s', fichero);
    return (int16_t)lee_u16(fichero);
}

void bin_short(int16_t *valor, FILE *fichero, BOOL grabar)
{
    ASERTO_PUNTERO(valor);
    if (valor == NULL) return;
    if (grabar) bin_graba_short(*valor, fichero);
    else *valor = bin_lee_short(fichero);
}

void bin_graba_long(int32_t valor, FILE *fichero)
{
    bin_graba_tipo('l', fichero);
    escribe_u32(fichero, (uint32_t)valor);
}

int32_t bin_lee_long(FILE *fichero)
{
    bin_comprueba_tipo('l', fichero);
    return (int32_t)lee_u32(fichero);
}

void bin_long(int32_t *valor, FILE *fichero, BOOL grabar)
{
    ASERTO_PUNTERO(valor);
    if (valor == NULL) return;
    if (grabar) bin_graba_long(*valor, fichero);
    else *valor = bin_lee_long(fichero);
}

void bin_graba_byte(BYTE valor, FILE *fichero)
{
    bin_graba_tipo('b', fichero);
    escribe_octeto(fichero, valor);
}

BYTE bin_lee_byte(FILE *fichero)
{
    bin_comprueba_tipo('b', fichero);
    return lee_octeto(fichero);
}

void bin_byte(BYTE *valor, FILE *fichero, BOOL grabar)
{
    ASERTO_PUNTERO(valor);
    if (valor == NULL) return;
    if (grabar) bin_graba_byte(*valor, fichero);
    else *valor = bin_lee_byte(fichero);
}

void bin_graba_char(char valor, FILE *fichero)
{
    bin_graba_tipo('c', fichero);
    // Going through uint8_t keeps the stored byte the same whether char is signed or not.
    escribe_octeto(fichero, (uint8_t)valor);
}

char bin_lee_char(FILE *fichero)
{
    bin_comprueba_tipo('c', fichero);
    return (char)lee_octeto(fichero);
}

void bin_char(char *valor, FILE *fichero, BOOL grabar)
{
    ASERTO_PUNTERO(valor);
    if (valor == NULL) return;
    if (grabar) bin_graba_char(*valor, fichero);
    else *valor = bin_lee_char(fichero);
}

void bin_graba_double(double valor, FILE *fichero)
{
    // Takes 9 bytes in debug mode, 8 otherwise.
    bin_graba_tipo('d', fichero);
    escribe_real(fichero, valor);
}

double bin_lee_double(FILE *fichero)
{
    bin_comprueba_tipo('d', fichero);
    return lee_real(fichero);
}

void bin_double(double *valor, FILE *fichero, BOOL grabar)
{
    ASERTO_PUNTERO(valor);
    if (valor == NULL) return;
    if (grabar) bin_graba_double(*valor, fichero);
    else *valor = bin_lee_double(fichero);
}

void bin_graba_bool(BOOL valor, FILE *fichero)
{
    ASERTO(valor == CIERTO || valor == FALSO);
    // Stored as a byte value, letter 'b' included, and normalised so that the file holds 0 or 1,
    // which is what bin_lee_bool accepts.
    bin_graba_byte(valor ? 1 : 0, fichero);
}

BOOL bin_lee_bool(FILE *fichero)
{
    BYTE b = bin_lee_byte(fichero);
    if (b > 1) vio_error_lectura(fichero);
    return b ? CIERTO : FALSO;
}

void bin_bool(BOOL *valor, FILE *fichero, BOOL grabar)
{
    ASERTO_PUNTERO(valor);
    if (valor == NULL) return;
    if (grabar) bin_graba_bool(*valor, fichero);
    else *valor = bin_lee_bool(fichero);
}

void bin_graba_cadena(const char *cadena, FILE *fichero)
{
    ASERTO_PUNTERO(cadena);
    // NULL is stored like an empty string and is read back as one, not as NULL.
    // bin_graba_cadena_opcional keeps the difference.
    size_t l = cadena != NULL ? strlen(cadena) : 0;
    ASERTO(l <= USHRT_MAX);
    if (l > USHRT_MAX) l = USHRT_MAX;   // keeps the length and the characters in step
    // Written raw, so a string has no type letter even in debug mode: "AB" is 02 00 41 42 in both
    // modes. The header readers depend on this for the signature and the title.
    escribe_u16(fichero, (uint16_t)l);
    if (l > 0) escribe_crudo(fichero, (const uint8_t *)cadena, l);
}

char *bin_lee_cadena(FILE *fichero)
{
    uint16_t l = lee_u16(fichero);
    // Checked before allocating, so a damaged length is caught before memory is requested for it.
    comprueba_restantes(fichero, l);
    // The sum is made in size_t: a length of 65535 gives 65536 bytes instead of wrapping to 0. The
    // string belongs to the caller, who releases it with cad_libera.
    char *cadena = mem_crea_bytes((size_t)l + 1);
    if (cadena == NULL) return NULL;   // memory refused and the report ignored
    if (l > 0) lee_crudo(fichero, (uint8_t *)cadena, l);
    cadena[l] = '\0';
    return cadena;
}

void bin_cadena(char **cadena, FILE *fichero, BOOL grabar)
{
    ASERTO_PUNTERO(cadena);
    if (cadena == NULL) return;
    // On reading, the pointer is overwritten without releasing what it pointed to, so the caller
    // must have released any earlier string.
    if (grabar) bin_graba_cadena(*cadena, fichero);
    else *cadena = bin_lee_cadena(fichero);
}

void bin_graba_s_n(char dato, FILE *fichero)
{
    ASERTO(dato == 'S' || dato == 'N');
    bin_graba_char(dato, fichero);
}

char bin_lee_s_n(FILE *fichero)
{
    char c = bin_lee_char(fichero);
    // Lower-case letters are refused too.
    if (c != 'S' && c != 'N') vio_error_lectura(fichero);
    return c;
}

// ---------------------------------------------------------------------------
// Optional values
// ---------------------------------------------------------------------------

void bin_graba_cadena_opcional(const char *cadena, FILE *fichero)
{
    // A presence byte comes first: NULL is stored as a lone 0, while an empty string is 1 followed
    // by a zero length, so the two stay distinct on reading.
    bin_graba_byte(cadena != NULL ? 1 : 0, fichero);
    if (cadena != NULL) bin_graba_cadena(cadena, fichero);
}

char *bin_lee_cadena_opcional(FILE *fichero)
{
    BYTE resultado = bin_lee_byte(fichero);
    if (resultado > 1) vio_error_lectura(fichero);   // a damaged file: reading on would go out of step
    if (resultado == 1) return bin_lee_cadena(fichero);
    return NULL;
}

void bin_graba_double_opcional(const double *valor, FILE *fichero)
{
    bin_graba_byte(valor != NULL ? 1 : 0, fichero);
    if (valor != NULL) bin_graba_double(*valor, fichero);
}

double *bin_lee_double_opcional(FILE *fichero)
{
    BYTE resultado = bin_lee_byte(fichero);
    if (resultado > 1) vio_error_lectura(fichero);
    if (resultado == 1) {
        double *valor = (double *)mem_malloc(sizeof(double));
        // Read even if the allocation gave NULL, so that the stream moves past the value and stays
        // in step. The block belongs to the caller.
        double leido = bin_lee_double(fichero);
        if (valor != NULL) *valor = leido;
        return valor;
    }
    return NULL;
}

// ---------------------------------------------------------------------------
// Points and raw bytes
// ---------------------------------------------------------------------------

void bin_graba_punto2d(double x, double y, FILE *fichero)
{
    // A single letter covers both coordinates: 17 bytes in debug mode, 16 otherwise. Two calls to
    // bin_graba_double would write two 'd' letters, which bin_lee_punto2d does not accept.
    bin_graba_tipo('p', fichero);
    escribe_real(fichero, x);
    escribe_real(fichero, y);
}

void bin_lee_punto2d(double *x, double *y, FILE *fichero)
{
    bin_comprueba_tipo('p', fichero);
    // Separate statements fix the order, x before y. Both are read before the pointers are looked
    // at, so the stream advances 16 bytes even when a coordinate is not wanted.
    double vx = lee_real(fichero);
    double vy = lee_real(fichero);
    ASERTO_PUNTERO(x);
    ASERTO_PUNTERO(y);
    if (x != NULL) *x = vx;
    if (y != NULL) *y = vy;
}

void bin_graba_bytes(const void *buffer, uint16_t num, FILE *fichero)
{
    // Neither a letter nor the length is written; the reader must already know num.
    if (num > 0) lc_fwrite(buffer, 1, num, fichero, MODULO_FUENTE, __LINE__);
}

void bin_lee_bytes(void *buffer, uint16_t num, FILE *fichero)
{
    if (num > 0) lc_fread(buffer, 1, num, fichero, MODULO_FUENTE, __LINE__);
}

// ---------------------------------------------------------------------------
// Names of the replacement
// ---------------------------------------------------------------------------

// The backup name: the extension with its last letter made '$' (".Q8E" gives
// ".Q8$", a shorter one gets '$' appended, none gives ".$").
static char *nombre_respaldo(const char *nomfich)
{
    // The search for the dot starts after the last separator, so a dot in a folder name is not
    // taken for an extension: in "C:\A.B\DATOS" the name is "DATOS", which has none.
    const char *nombre = nomfich;
    for (const char *p = nomfich; *p != '\0'; p++)
        if (*p == '\\' || *p == '/' || *p == ':') nombre = p + 1;
    const char *punto = strrchr(nombre, '.');
    char *ext_dolar = vdir_extension_dolar(punto != NULL ? punto : "");
    char *respaldo = vdir_cambia_extension(nomfich, ext_dolar);
    cad_libera(ext_dolar);
    return respaldo;
}

// Puts the renames of the folder of nomfich on disk.
static void sincroniza_carpeta(const char *nomfich)
{
    char ruta[VDIR_MAX_RUTA_SISTEMA];
    vdir_ruta_sistema(nomfich, ruta, sizeof ruta);
    char *barra = strrchr(ruta, '/');
    // Without a slash the file is in the current folder. In "/X" the slash itself is kept, because
    // cutting there would leave an empty path; "a/b" is cut to "a".
    if (barra == NULL) strcpy(ruta, ".");
    else if (barra == ruta) barra[1] = '\0';
    else *barra = '\0';
    // EINVAL is what a sync call reports for something that does not support synchronising, so it
    // is not taken as a failure; any other error is.
    if (plat_sincroniza_directorio(ruta) != 0 && errno != EINVAL) vio_error_fatal(nomfich);
}

// ---------------------------------------------------------------------------
// Header and files
// ---------------------------------------------------------------------------

FILE *bin_abre_escritura(const char *nomfich, uint16_t version, const char *firma,
                         const char *titulo, const char *fich_ultimo)
{
    ASERTO_PUNTERO(nomfich);
    ASERTO_PUNTERO(firma);
    ASERTO_PUNTERO(titulo);
    if (nomfich == NULL) error_salir(4);   // nothing to open
    // The record is removed before work starts and written again on closing, so a run that stops
    // in between leaves no record pointing at this file.
    if (fich_ultimo != NULL) vdir_borra_fichero(fich_ultimo);
    char *temporal = vdir_cambia_extension(nomfich, EXT_TEMPORAL);
    // Writing goes to the temporary name and the real file stays untouched until
    // bin_cierra_escritura, which must get the same nomfich.
    FILE *f = lc_fopen(temporal, "wb", MODULO_FUENTE, __LINE__);
    cad_libera(temporal);
    olvida_modo(f);   // a stream closed elsewhere may have left its address behind
    // The header order is fixed: debug byte, version, signature, title. The debug byte comes first
    // because it decides whether the version has a letter. Version 3, signature "AB" and no title
    // text give 00 03 00 02 00 41 42 00 00 outside debug mode.
    bin_graba_modo_debug(f);
    bin_graba_ushort(version, f);
    bin_graba_cadena(firma != NULL ? firma : "", f);
    bin_graba_cadena(titulo != NULL ? titulo : "", f);
    return f;
}

void bin_cierra_escritura(FILE *fichero, const char *nomfich, const char *fich_ultimo)
{
    ASERTO_PUNTERO(fichero);
    ASERTO_PUNTERO(nomfich);
    if (fichero == NULL) return;
    // The data must be on disk before the new file takes the real name.
    if (plat_sincroniza(fichero) != 0) vio_error_escritura(fichero);
    // Done before the close, while the address still identifies this stream.
    olvida_modo(fichero);
    lc_fclose(fichero);
    if (nomfich == NULL) return;

    char *temporal = vdir_cambia_extension(nomfich, EXT_TEMPORAL);
    char *respaldo = nombre_respaldo(nomfich);
    // Until the last rename the real name or the backup holds a whole file.
    vdir_borra_fichero(respaldo);
    // A first save has no earlier file to keep. If the program stops between the two renames, the
    // old content is under the backup name and the new one, already synchronised, under the
    // temporary name.
    if (vdir_existe_fichero(nomfich)) vdir_renombra(nomfich, respaldo);
    vdir_renombra(temporal, nomfich);
    // Only after both renames, so that one sync of the folder covers them.
    sincroniza_carpeta(nomfich);
    cad_libera(respaldo);
    cad_libera(temporal);
    // Written last, so the record names the file only once the replacement is complete.
    if (fich_ultimo != NULL) bin_graba_fich_ultimo(nomfich, fich_ultimo);
}

// A newer version or a foreign signature: the file is never parsed further,
// even when the failed check is ignored.
[[noreturn]] static void rechaza_fichero(FILE *f)
{
    olvida_modo(f);
    lc_fclose(f);
    error_salir(4);
}

FILE *bin_abre_lectura(const char *nomfich, uint16_t version_actual, const char *firma,
                       const char *fich_ultimo, uint16_t *version, char **titulo)
{
    ASERTO_PUNTERO(nomfich);
    ASERTO_PUNTERO(firma);
    ASERTO_PUNTERO(version);
    ASERTO_PUNTERO(titulo);
    if (nomfich == NULL || firma == NULL) error_salir(4);   // nothing to open or to check against
    // Removed until bin_cierra_lectura writes it again, so a file whose reading stops the program
    // is not left recorded as the last one.
    if (fich_ultimo != NULL) vdir_borra_fichero(fich_ultimo);
    FILE *f = lc_fopen(nomfich, "rb", MODULO_FUENTE, __LINE__);
    olvida_modo(f);   // a stream closed elsewhere may have left its address behind
    bin_lee_modo_debug(f);

    uint16_t version_leida = bin_lee_ushort(f);
    // An equal or older version is accepted, and the caller learns here which one it has to parse.
    if (version != NULL) *version = version_leida;
    if (version_leida > version_actual) {
        ASERTO_TEXTO(FALSO, "*version <= version_actual");
        rechaza_fichero(f);
    }

    // The signature is compared in place: a foreign length is refused before
    // anything is read or allocated for it.
    size_t largo_firma = strlen(firma);
    // Read raw because strings have no type letter, in step with bin_graba_cadena.
    uint16_t l = lee_u16(f);
    BOOL iguales = (l == largo_firma);
    if (iguales && l > 0) {
        comprueba_restantes(f, l);
        char *buf = mem_crea_bytes((size_t)l + 1);
        // Refused memory counts as a mismatch: without the comparison the file is not accepted.
        iguales = (buf != NULL);
        if (buf != NULL) {
            lee_crudo(f, (uint8_t *)buf, l);
            iguales = cad_cadenas_iguales(buf, firma);
            cad_libera(buf);
        }
    }
    if (!iguales) {
        ASERTO_TEXTO(FALSO, "cad_cadenas_iguales(buf, firma)");
        rechaza_fichero(f);
    }

    // Read even when the caller does not want it, so that the returned stream stands at the first
    // byte after the header. When titulo is given, the string passes to the caller.
    char *leido = bin_lee_cadena(f);
    if (titulo != NULL) *titulo = leido;
    else cad_libera(leido);
    return f;
}

void bin_cierra_lectura(FILE *fichero, const char *nomfich, const char *fich_ultimo)
{
    ASERTO_PUNTERO(fichero);
    if (fichero == NULL) return;
    olvida_modo(fichero);
    lc_fclose(fichero);
    if (fich_ultimo != NULL && nomfich != NULL) bin_graba_fich_ultimo(nomfich, fich_ultimo);
}

// Reads n raw bytes when the file still holds them; FALSO otherwise, without
// any stop.
static BOOL lee_si_quedan(FILE *f, void *destino, size_t n)
{
    int64_t quedan = rest_bytes_restantes(f);
    // The negative case is tested first: cast to unsigned it would be a huge number and pass as
    // enough bytes.
    if (quedan < 0 || (uint64_t)quedan < n) return FALSO;
    if (n > 0) lc_fread(destino, 1, n, f, MODULO_FUENTE, __LINE__);
    return CIERTO;
}

static BOOL lee_u16_si_queda(FILE *f, uint16_t *v)
{
    uint8_t b[2];
    if (!lee_si_quedan(f, b, 2)) return FALSO;
    *v = (uint16_t)(b[0] | (b[1] << 8));
    return CIERTO;
}

// The header checks of bin_lee_titulo on an open stream.
static BOOL examina_cabecera(FILE *f, const char *nomfich, uint16_t version_actual,
                             const char *firma, uint16_t longitud, char *titulo)
{
    size_t largo_firma = strlen(firma);
    int64_t total = rest_bytes_restantes(f);
    // The 7 bytes are the debug byte, the version (2), the signature length (2) and the title
    // length (2), so a 4-character signature needs at least 11. The extra letter of debug mode is
    // not counted, as each later read checks for itself.
    if (total < 0 || (uint64_t)total < largo_firma + 7) return FALSO;

    uint8_t debug = 0;
    if (!lee_si_quedan(f, &debug, 1) || debug > 1) return FALSO;
    // The letter is checked by hand and no mode is recorded for the stream, which is why
    // bin_lee_titulo can close it without olvida_modo.
    if (debug) {
        uint8_t letra = 0;
        if (!lee_si_quedan(f, &letra, 1) || letra != 'u') return FALSO;
    }
    uint16_t version = 0;
    if (!lee_u16_si_queda(f, &version)) return FALSO;
    // The one refusal that is announced to the user; the other mismatches just give FALSO.
    if (version > version_actual) {
        aviso_interno("#1984#", CIERTO, nomfich);
        return FALSO;
    }

    uint16_t l = 0;
    if (!lee_u16_si_queda(f, &l) || l != largo_firma) return FALSO;
    std::vector<char> texto((size_t)l + 1, '\0');
    // The length was already found equal to that of firma, so both sides have l bytes to compare.
    if (!lee_si_quedan(f, texto.data(), l) || memcmp(texto.data(), firma, l) != 0) return FALSO;

    if (!lee_u16_si_queda(f, &l)) return FALSO;
    texto.assign((size_t)l + 1, '\0');
    if (!lee_si_quedan(f, texto.data(), l)) return FALSO;
    if (longitud > 0 && titulo != NULL) {
        // With longitud 10, a title of 4 characters is copied and terminated, while one of 10 or
        // more fills the 10 bytes with no terminator, for which the caller must allow. titulo is
        // written only after every check has passed, so FALSO leaves it unchanged.
        size_t n = l < longitud ? l : longitud;
        memcpy(titulo, texto.data(), n);
        if (n < longitud) titulo[n] = '\0';
    }
    return CIERTO;
}

BOOL bin_lee_titulo(const char *nomfich, uint16_t version_actual, const char *firma,
                    uint16_t longitud, char *titulo)
{
    ASERTO_PUNTERO(nomfich);
    ASERTO_PUNTERO(firma);
    ASERTO(longitud == 0 || titulo != NULL);
    if (nomfich == NULL || firma == NULL) return FALSO;
    FILE *f = lc_fopen(nomfich, "rb", MODULO_FUENTE, __LINE__);
    BOOL valido = examina_cabecera(f, nomfich, version_actual, firma, longitud, titulo);
    lc_fclose(f);
    return valido;
}

// ---------------------------------------------------------------------------
// Last-file record
// ---------------------------------------------------------------------------

// The path as the record keeps it: without its drive when the current
// folder is on the same drive (or network share).
static char *ruta_para_registro(const char *nomfich)
{
    char *unidad = vdir_unidad_de_ruta(nomfich);
    char *actual = vdir_directorio_actual();
    char *unidad_actual = vdir_unidad_de_ruta(actual);
    // With the current folder on D:, a path on D: loses its drive and one on C: is kept whole; a
    // path that names no drive is also copied as it is. Either way the result is a new string that
    // the caller releases.
    char *ruta = (unidad[0] != '\0' && cad_cadenas_iguales_may_o_min(unidad, unidad_actual))
                     ? vdir_sin_unidad(nomfich)
                     : cad_duplica(nomfich);
    cad_libera(unidad_actual);
    cad_libera(actual);
    cad_libera(unidad);
    return ruta;
}

void bin_graba_fich_ultimo(const char *nomfich, const char *fich_ultimo)
{
    ASERTO_PUNTERO(fich_ultimo);
    if (fich_ultimo == NULL) return;
    // No file name means that there is no last file, so the record is deleted instead of written.
    if (nomfich == NULL) {
        vdir_borra_fichero(fich_ultimo);
        return;
    }
    char *ruta = ruta_para_registro(nomfich);
    FILE *f = lc_fopen(fich_ultimo, "wb", MODULO_FUENTE, __LINE__);
    txt_graba_ushort(VERSION_FICH_ULTIMO, f);
    txt_graba_comentario("version", f);
    size_t l = strlen(ruta);
    if (l > 0) lc_fwrite(ruta, 1, l, f, MODULO_FUENTE, __LINE__);   // no line end after the path
    lc_fclose(f);
    cad_libera(ruta);
}

char *bin_lee_fich_ultimo(const char *fich_ultimo)
{
    ASERTO_PUNTERO(fich_ultimo);
    // A record that does not exist is an ordinary answer, tested before lc_fopen is reached.
    if (fich_ultimo == NULL || !vdir_existe_fichero(fich_ultimo)) return NULL;
    // An empty record holds neither version nor path; it is deleted and treated as absent.
    if (vdir_longitud_fichero(fich_ultimo) == 0) {
        vdir_borra_fichero(fich_ultimo);
        return NULL;
    }
    FILE *f = lc_fopen(fich_ultimo, "rb", MODULO_FUENTE, __LINE__);
    uint16_t version = txt_lee_ushort_ln(f);
    ASERTO_TEXTO(version <= VERSION_FICH_ULTIMO, "version <= 0");
    // The path is the line after the version, in the order bin_graba_fich_ultimo writes them. It
    // may lack its drive, and then refers to the drive that is current when it is used.
    char *ruta = txt_lee_linea_copia(f);
    lc_fclose(f);
    return ruta;
}
