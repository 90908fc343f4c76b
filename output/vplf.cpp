// vplf.cpp - the plot-file writer.
#define MODULO_FUENTE "vplf (SALIDAS)"

#include "vplf.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>

#include "veassert.h"
#include "plat_fichero.h"
#include "velkdir.h"
#include "velkfile.h"
#include "velkfile_renombra.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"

// A plot file being written is a temporary of its own, untracked: a write
// the disk refuses leaves the stream's error mark, which the close reads, and
// never ends the program.  A tracked stream handed to the record writers
// keeps the tracked layer's stop.
static void escribe(const void *b, size_t n, FILE *f, int linea)
{
    // An empty write or a NULL stream returns at once and reports nothing; the public writers test
    // the stream for NULL before they get here.
    if (n == 0 || f == NULL) return;
    const size_t hechos = fwrite(b, 1, n, f);
    if (hechos == n) return;
    // After a short write, only the bytes fwrite did not take go to the tracked layer, so nothing
    // already written is repeated. For an untracked stream the function just returns.
    BOOL registrado = FALSO;
    vio_nombre_fichero(f, &registrado);
    if (registrado)
        lc_fwrite(static_cast<const uint8_t *>(b) + hechos, 1, n - hechos, f, MODULO_FUENTE, linea);
}
// Passes the caller's line, so a report from the tracked layer points at the record writer and not
// at escribe.
#define ESCRIBE(b, n, f) escribe((b), (n), (f), __LINE__)

// Low byte first whatever the machine's own order: 0x1234 is stored as 34 12. toma_u16 is the
// inverse.
static void pon_u16(uint8_t *b, uint16_t v)
{
    b[0] = static_cast<uint8_t>(v & 0xFF);
    b[1] = static_cast<uint8_t>(v >> 8);
}

// The same low-byte-first order over four bytes, read back by toma_u32.
static void pon_u32(uint8_t *b, uint32_t v)
{
    for (int i = 0; i < 4; i++) b[i] = static_cast<uint8_t>((v >> (8 * i)) & 0xFF);
}

static uint16_t toma_u16(const uint8_t *b) { return static_cast<uint16_t>(b[0] | (b[1] << 8)); }

// Each byte is widened to 32 unsigned bits before its shift; as a plain int, a top byte of 0x80 or
// more shifted by 24 would run into the sign bit.
static uint32_t toma_u32(const uint8_t *b)
{
    return static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
           (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24);
}

/* ---------------------------------------------------------------- encodings */

int vplf_codifica_coordenada(double v, uint8_t *b)
{
    // The file unit for coordinates is 0.00001, rounded to the nearest. 1.5 gives 150000 =
    // 0x0249F0, stored in three bytes as F0 49 02.
    double mm = std::floor(v * 100000. + 0.5);
    // NaN compares false with both limits, so the clamps below would let it through to an
    // undefined integer conversion; it becomes 0 here.
    if (std::isnan(mm)) {
        ASERTO_TEXTO(!std::isnan(mm), "mm > LONG_MIN");
        mm = 0.;
    }
    ASERTO_TEXTO(mm > (double)INT32_MIN, "mm > LONG_MIN");
    ASERTO_TEXTO(mm < (double)INT32_MAX, "mm < LONG_MAX");
    // The limits keep the value strictly inside the 32-bit range, about ±21474.836 in drawing
    // units, so the conversion to int32_t is defined.
    if (mm <= (double)INT32_MIN) mm = (double)INT32_MIN + 1.;   // clamped after the report
    if (mm >= (double)INT32_MAX) mm = (double)INT32_MAX - 1.;
    int32_t n = static_cast<int32_t>(mm);
    uint32_t magnitud = n < 0 ? static_cast<uint32_t>(-static_cast<int64_t>(n)) : static_cast<uint32_t>(n);
    // The short form has 23 bits of magnitude, up to 8388607 (83.88607). Beyond that come three FF
    // bytes and the full 32-bit value: 100.0 gives FF FF FF 80 96 98 00. The value -0x7FFFFF would
    // fit, but its short form would itself be FF FF FF, the mark of the long form, so it also goes
    // long.
    if (magnitud > 0x7FFFFF || n == -0x7FFFFF) {
        b[0] = b[1] = b[2] = 0xFF;
        pon_u32(b + 3, static_cast<uint32_t>(n));
        return 7;
    }
    // The short form is sign and magnitude, with the sign in bit 23, while the long form is two's
    // complement. -1.5 becomes 0x8249F0, stored F0 49 82. Zero never carries the sign bit.
    uint32_t c = magnitud | (n < 0 ? 0x800000u : 0u);
    b[0] = static_cast<uint8_t>(c & 0xFF);
    b[1] = static_cast<uint8_t>((c >> 8) & 0xFF);
    b[2] = static_cast<uint8_t>((c >> 16) & 0xFF);
    return 3;
}

int vplf_codifica_tamanyo(double m, uint8_t *b, BOOL *msg_minimo_mostrado)
{
    ASERTO(m > 0.);
    // The unit for sizes is 0.0001. A non-positive or NaN size becomes 1 here and so skips the
    // notice below, which is for positive sizes that round to 0, such as 0.00004.
    double s = m > 0. ? std::floor(m * 10000. + 0.5) : 1.;   // NaN and non-positive: the least size
    if (s < 1.) {
        // With a flag the notice appears once until the flag is cleared; with NULL it appears for
        // each size that is too small.
        if (msg_minimo_mostrado == NULL || !*msg_minimo_mostrado) {
            aviso_interno("#131#", CIERTO);
            if (msg_minimo_mostrado != NULL) *msg_minimo_mostrado = CIERTO;
        }
        s = 1.;
    }
    ASERTO_TEXTO(s <= 65535., "m2 <= 65535.");
    // Two bytes are the most a size can take, so anything above 6.5535 is written as 6.5535.
    if (s > 65535.) s = 65535.;
    uint16_t v = static_cast<uint16_t>(s);
    // One byte is enough up to 255: 0.02 gives 200, stored as C8. A leading 0 marks the longer
    // form, as for 2.5, which gives 25000, stored 00 A8 61. This is why a size of 0 units must
    // never reach this point.
    if (v <= 255) {
        b[0] = static_cast<uint8_t>(v);
        return 1;
    }
    b[0] = 0;
    pon_u16(b + 1, v);
    return 3;
}

int vplf_codifica_direccion(double c, uint8_t *b)
{
    ASERTO(c >= -1. && c <= 1.);
    // Neither clamp below would catch NaN, since its comparisons are false, so it is turned into 0
    // first.
    if (std::isnan(c)) c = 0.;
    if (c < -1.) c = -1.;
    if (c > 1.) c = 1.;
    // Scales -1..1 to -32767..32767, so -32768 is never written. 0.5 gives 16384, stored 00 40.
    int16_t v = static_cast<int16_t>(std::floor(c * 32767. + 0.5));
    pon_u16(b, static_cast<uint16_t>(v));
    return 2;
}

BYTE vplf_codifica_color(BYTE c)
{
    ASERTO_TEXTO(c != 251, "color != 251");   // stored as 251, it would read back as 250
    // Colours 0 to 250 are stored one higher and 252 to 255 as they are, so 7 is stored as 8, 254
    // stays 254, and a stored 0 is never produced.
    return c <= 250 ? static_cast<BYTE>(c + 1) : c;
}

// Undoes vplf_codifica_color for each colour except 251. A stored 0 is returned unchanged.
BYTE vplf_decodifica_color(BYTE b) { return b >= 1 && b <= 251 ? static_cast<BYTE>(b - 1) : b; }

// A string with its zero; longer texts are cut to 511 bytes after a report.
static int codifica_cad(const char *texto, uint8_t *b)
{
    // A NULL text is written as the empty string, a single zero byte, so the fields that follow
    // still start where a reader expects them.
    if (texto == NULL) texto = "";
    size_t l = strlen(texto);
    ASERTO_TEXTO(l < VPLF_MAX_CADENA, "strlen(texto) < 512");
    if (l >= VPLF_MAX_CADENA) l = VPLF_MAX_CADENA - 1;
    memcpy(b, texto, l);
    b[l] = 0;
    // The count includes the zero, so callers can add it to their offset and put the next field
    // right behind. It never exceeds VPLF_MAX_CADENA, which the callers' buffers are sized by.
    return static_cast<int>(l + 1);
}

/* ---------------------------------------------------------------- values */

void vplf_graba_coordenada(double v, FILE *file)
{
    uint8_t b[8];
    ASERTO_TEXTO(file != NULL, "file");
    // The encoder runs while the arguments are being evaluated: it fills b and returns the length,
    // both ready before escribe starts. The other single-value writers work the same way.
    if (file != NULL) ESCRIBE(b, vplf_codifica_coordenada(v, b), file);
}

void vplf_graba_tamanyo(double m, FILE *file, BOOL *msg_minimo_mostrado)
{
    // Three bytes are the longest size. The caller owns the notice flag and may pass NULL.
    uint8_t b[4];
    ASERTO_TEXTO(file != NULL, "file");
    if (file != NULL) ESCRIBE(b, vplf_codifica_tamanyo(m, b, msg_minimo_mostrado), file);
}

void vplf_graba_direccion(double c, FILE *file)
{
    uint8_t b[2];
    ASERTO_TEXTO(file != NULL, "file");
    if (file != NULL) ESCRIBE(b, vplf_codifica_direccion(c, b), file);
}

void vplf_graba_cad(const char *texto, FILE *file)
{
    uint8_t b[VPLF_MAX_CADENA];
    ASERTO_TEXTO(file != NULL, "file");
    if (file != NULL) ESCRIBE(b, codifica_cad(texto, b), file);
}

/* ---------------------------------------------------------------- state */

vplf_t *vplf_crea(void) { return static_cast<vplf_t *>(mem_calloc(1, sizeof(vplf_t))); }

// A damaged file named in the report.
static void informa_fichero(const char *comprobacion, const char *ruta, int linea)
{
    std::string t = std::string(comprobacion) + ": " + (ruta != NULL ? ruta : "");
    // The line is the one of the check that failed in the caller, so the report tells the damage
    // cases apart.
    error_aserto(t.c_str(), MODULO_FUENTE, linea);
}

// Reads the trailer of a file opened "r+b"; FALSO when it does not match the file.
static BOOL lee_cola(vplf_t *salida, const char *ruta, BYTE *capa_mas_alta)
{
    FILE *f = salida->m_file;
    if (fseek(f, 0, SEEK_END) != 0) return FALSO;
    long longitud = ftell(f);
    // The smallest trailer is 4 bytes: the end code, a two-byte block count and the highest layer.
    // The upper limit keeps positions within the 32 bits that lc_fseek is given below.
    if (longitud < 4 || longitud > INT32_MAX) {
        informa_fichero("longitud >= 4", ruta, __LINE__);
        return FALSO;
    }
    uint8_t b[8];
    // The count and the layer are the last three bytes, so the trailer is read from its tail to
    // learn how long it is.
    if (fseek(f, longitud - 3, SEEK_SET) != 0 || fread(b, 1, 3, f) != 3) return FALSO;
    uint16_t n = toma_u16(b);
    BYTE capa = b[2];
    // The trailer takes 8 bytes per block plus 4. A file of 1000 bytes with 2 blocks has its end
    // code at 1000 - 16 - 4 = 980; a count larger than the file can hold gives a negative
    // position.
    long pos_fin = longitud - 8L * n - 4;
    if (pos_fin < 0) {
        informa_fichero("8 * m_numBloques + 4 <= longitud", ruta, __LINE__);
        return FALSO;
    }
    // This read leaves the stream just behind the end code, where the block table starts. The
    // table loop relies on that position and does no seek of its own.
    if (fseek(f, pos_fin, SEEK_SET) != 0 || fread(b, 1, 1, f) != 1 || b[0] != VPLF_FIN) {
        informa_fichero("codigo == 0xFF", ruta, __LINE__);
        return FALSO;
    }
    if (capa > VPLF_CAPA_MAXIMA) {
        informa_fichero("m_CapaMasAlta < 0xFE", ruta, __LINE__);
        return FALSO;
    }
    uint32_t *com = NULL, *fin = NULL;
    if (n > 0) {
        // The tables stay in local variables until every check has passed, so a rejected file
        // leaves the writer's own table as it was.
        com = static_cast<uint32_t *>(mem_calloc(n, sizeof(uint32_t)));
        fin = static_cast<uint32_t *>(mem_calloc(n, sizeof(uint32_t)));
        BOOL bien = CIERTO;
        for (uint16_t i = 0; i < n && bien; i++) {
            if (fread(b, 1, 8, f) != 8) bien = FALSO;
            com[i] = toma_u32(b);
            fin[i] = toma_u32(b + 4);
        }
        // Blocks follow one another, each closed, all before the end code.
        for (uint16_t i = 0; i < n && bien; i++) {
            // Both positions of a block name real code bytes, so they must differ, and the next
            // block must start beyond the previous end. (10, 50) and (51, 90) pass; (10, 50) and
            // (50, 90) do not.
            if (!(com[i] < fin[i] && fin[i] < static_cast<uint32_t>(pos_fin))) bien = FALSO;
            if (i > 0 && !(com[i] > fin[i - 1])) bien = FALSO;
        }
        // Well-ordered positions are not enough: the bytes they point at must be the start and end
        // codes themselves.
        for (uint16_t i = 0; i < n && bien; i++) {
            uint8_t fd = 0, fe = 0;
            if (fseek(f, com[i], SEEK_SET) != 0 || fread(&fd, 1, 1, f) != 1) bien = FALSO;
            if (bien && (fseek(f, fin[i], SEEK_SET) != 0 || fread(&fe, 1, 1, f) != 1)) bien = FALSO;
            if (fd != VPLF_COMIENZA_BLOQUE || fe != VPLF_TERMINA_BLOQUE) bien = FALSO;
        }
        if (!bien) {
            informa_fichero("salida->m_ComBloque[i] < salida->m_FinBloque[i]", ruta, __LINE__);
            mem_free(com);
            mem_free(fin);
            return FALSO;
        }
    }
    // From here the writer owns both tables, and libera_tabla frees them. With no blocks they stay
    // NULL, which vplf_comienza_bloque expects for the first block.
    salida->m_numBloques = n;
    salida->m_ComBloque = com;
    salida->m_FinBloque = fin;
    // The table is exactly full, so the next block started will make it grow.
    salida->m_capacidad = n;
    *capa_mas_alta = capa;
    // C also requires a seek between reading and writing on one stream. No truncation is needed:
    // the trailer written at the close holds at least the old blocks, so it reaches at least as
    // far as the old end.
    lc_fseek(f, static_cast<int32_t>(pos_fin), SEEK_SET);   // the next record overwrites the FF
    return CIERTO;
}

BOOL vplf_abre(vplf_t *salida, const char *ruta, const char *modo, BYTE *capa_mas_alta)
{
    ASERTO(salida != NULL);
    ASERTO_PUNTERO(ruta);
    ASERTO_PUNTERO(modo);
    if (salida == NULL || ruta == NULL || modo == NULL) return FALSO;
    // One vplf_t serves one file at a time. It must be closed before it can be opened again, or
    // the open stream and its names would be lost.
    ASERTO(salida->m_file == NULL);
    if (salida->m_file != NULL) return FALSO;
    BOOL lectura = strcmp(modo, "rb") == 0, anyadir = strcmp(modo, "r+b") == 0;
    if (!lectura && !anyadir) {
        ASERTO(!strcmp(modo, "wb") || !strcmp(modo, "w+b"));
        if (strcmp(modo, "wb") != 0 && strcmp(modo, "w+b") != 0) return FALSO;
    }
    // A plot file that cannot be opened (a folder that is missing or read-only,
    // a full disk, a file gone) is the caller's "no drawing", said once naming
    // the file; it never ends the program with the job open.
    if (lectura) {
        // The untracked open is only a probe: its failure comes back as NULL and can be told to
        // the caller. The tracked open follows once the probe has succeeded.
        FILE *sonda = lc_fopen_sin_control(ruta, modo);
        if (sonda == NULL) {
            // errno is saved before any other call can change it.
            const int e = errno;
            aviso_interno("#2990#", CIERTO, ruta, e != 0 ? strerror(e) : "");
            return FALSO;
        }
        fclose(sonda);
        salida->m_file = lc_fopen(ruta, modo, MODULO_FUENTE, __LINE__);
        setvbuf(salida->m_file, NULL, _IOFBF, 1 << 16);
        salida->msg_minimo_mostrado = FALSO;
        salida->m_grabando = FALSO;
        // Reading does not go through lee_cola: *capa_mas_alta is left untouched, the block table
        // stays empty and no names are kept.
        return CIERTO;
    }
    // A write goes to a temporary beside the file, which takes the file's
    // name only when the close finds every write, the sync and the close
    // done; until then the old file stays as it was.  Appending starts from
    // a copy of the old file.
    std::string temporal = std::string(ruta) + "$";
    // A temporary left behind by an earlier run is removed first. For "plano" the temporary is
    // "plano$", in the same folder.
    if (vdir_existe_fichero(temporal.c_str())) vdir_remove(temporal.c_str());
    FILE *f = NULL;
    int e = 0;
    if (anyadir) {
        FILE *viejo = lc_fopen_sin_control(ruta, "r+b");   // also says whether it may be written
        if (viejo == NULL) e = errno;
        if (viejo != NULL) {
            f = lc_fopen_sin_control(temporal.c_str(), "w+b");
            if (f == NULL) e = errno;
            char b[1 << 14];
            size_t n;
            while (f != NULL && (n = fread(b, 1, sizeof b, viejo)) > 0)
                if (fwrite(b, 1, n, f) != n) break;
            // The flush forces the copy out now, so a disk without room for it shows here and not
            // halfway through the new records. A failed copy takes the same path as a failed open.
            if (f != NULL && (ferror(viejo) || ferror(f) || fflush(f) != 0)) {
                e = errno;
                fclose(f);
                f = NULL;
            }
            fclose(viejo);
        }
    } else {
        f = lc_fopen_sin_control(temporal.c_str(), modo);
        if (f == NULL) e = errno;
    }
    // All failures of the write modes meet here. The error number was saved where it arose,
    // because the directory calls before the notice may change errno.
    if (f == NULL) {
        if (vdir_existe_fichero(temporal.c_str())) vdir_remove(temporal.c_str());
        aviso_interno("#2465#", CIERTO, ruta, e != 0 ? strerror(e) : "");
        return FALSO;
    }
    salida->m_file = f;
    setvbuf(salida->m_file, NULL, _IOFBF, 1 << 16);
    salida->msg_minimo_mostrado = FALSO;
    if (anyadir) {
        BYTE capa = 0;
        // The trailer is read from the copy, but the original path is passed so that a report
        // names the file the user knows.
        if (!lee_cola(salida, ruta, &capa)) {
            fclose(salida->m_file);   // the old file was never touched
            salida->m_file = NULL;
            vdir_remove(temporal.c_str());
            return FALSO;
        }
        // The highest layer goes back to the caller, who may pass NULL here and must hand the
        // layer in again at vplf_cierra.
        if (capa_mas_alta != NULL) *capa_mas_alta = capa;
    }
    // The writer keeps its own copies of both names, because the close needs them for the rename.
    // They are set only once nothing more can fail, so a refused open leaves none behind.
    salida->m_ruta = cad_duplica(ruta);
    salida->m_temporal = cad_duplica(temporal.c_str());
    salida->m_grabando = CIERTO;
    return CIERTO;
}

static void libera_tabla(vplf_t *salida)
{
    // Leaves the table empty with NULL pointers, so calling it again does nothing and the checks
    // in vplf_destruye hold after a close.
    if (salida->m_ComBloque != NULL) mem_free(salida->m_ComBloque);
    if (salida->m_FinBloque != NULL) mem_free(salida->m_FinBloque);
    salida->m_ComBloque = salida->m_FinBloque = NULL;
    salida->m_numBloques = 0;
    salida->m_capacidad = 0;
}

static void libera_nombres(vplf_t *salida)
{
    if (salida->m_ruta != NULL) cad_libera(salida->m_ruta);
    if (salida->m_temporal != NULL) cad_libera(salida->m_temporal);
    salida->m_ruta = salida->m_temporal = NULL;
}

BOOL vplf_cierra(vplf_t *salida, BYTE capa_mas_alta)
{
    ASERTO(salida != NULL);
    if (salida == NULL) return FALSO;
    ASERTO(salida->m_file);
    if (salida->m_file == NULL) return FALSO;
    // A file opened for reading is a tracked stream, so it goes back through lc_fclose, and there
    // is no trailer to write. Streams being written are untracked and use plain fclose.
    if (!salida->m_grabando) {
        lc_fclose(salida->m_file);
        salida->m_file = NULL;
        libera_tabla(salida);
        return CIERTO;
    }
    uint16_t n = salida->m_numBloques;
    if (n > 0) {
        ASERTO(salida->m_ComBloque != NULL && salida->m_FinBloque != NULL);
        ASERTO(salida->m_FinBloque[salida->m_numBloques - 1] != 0L);
        // A block left open is closed here, so that the trailer is one a
        // reader accepts.
        if (salida->m_FinBloque[n - 1] == 0) vplf_termina_bloque(salida);
    }
    // The layout must match lee_cola: end code, then start and end of each block, then count and
    // highest layer. One block gives 12 bytes, with the start at 1, the end at 5, the count at 9
    // and the layer at 11.
    size_t tam = 1 + 8u * n + 3;
    uint8_t *b = static_cast<uint8_t *>(mem_malloc(tam));
    b[0] = VPLF_FIN;
    for (uint16_t i = 0; i < n; i++) {
        pon_u32(b + 1 + 8u * i, salida->m_ComBloque[i]);
        pon_u32(b + 5 + 8u * i, salida->m_FinBloque[i]);
    }
    pon_u16(b + 1 + 8u * n, n);
    b[3 + 8u * n] = capa_mas_alta;
    // The result is not looked at here; a refused write leaves the stream's error mark, which the
    // ferror below finds.
    ESCRIBE(b, tam, salida->m_file);
    mem_free(b);
    // The file is whole only when every write, the sync and the close went
    // through; otherwise the temporary goes, the old file stays and the
    // failure is said once naming the file.
    FILE *f = salida->m_file;
    // The writer lets go of the stream before the outcome is known, so it counts as closed even
    // when the steps below fail.
    salida->m_file = NULL;
    // A write that failed earlier left its mark on the stream, but errno may since have been
    // changed by something else. Clearing it makes such a failure report EIO and not an unrelated
    // error.
    errno = 0;
    int e = 0;
    bool bien = fflush(f) == 0 && !ferror(f);
    if (!bien) e = errno != 0 ? errno : EIO;
    // Each step runs only while all has gone well, so e keeps the first failure. The exception is
    // fclose, which runs in any case so that the handle is not leaked.
    if (bien && plat_sincroniza(f) != 0) bien = false, e = errno;
    if (fclose(f) != 0 && bien) bien = false, e = errno;
    // The rename comes after fclose, since Windows does not normally let an open file be renamed,
    // and after the sync, so that the old file is replaced only by data already handed to the
    // disk.
    if (bien && fich_renombra_comprobando(salida->m_temporal, salida->m_ruta) != 0) bien = false, e = errno;
    if (!bien) {
        if (vdir_existe_fichero(salida->m_temporal)) vdir_remove(salida->m_temporal);
        aviso_interno("#2465#", CIERTO, salida->m_ruta, strerror(e != 0 ? e : EIO));
    }
    libera_tabla(salida);
    // The names are freed last because the notice above still uses m_ruta. The writer can then be
    // opened again, whether or not this close succeeded.
    libera_nombres(salida);
    return bien ? CIERTO : FALSO;
}

void vplf_destruye(vplf_t *salida)
{
    ASERTO(salida != NULL);
    if (salida == NULL) return;
    ASERTO(salida->m_file == NULL);
    ASERTO(salida->m_numBloques == 0);
    ASERTO(salida->m_ComBloque == NULL);
    ASERTO(salida->m_FinBloque == NULL);
    if (salida->m_file != NULL) {   // after the report: no handle left open, no temporary left
        // A file still being written is dropped, not completed: it has no trailer yet, and the old
        // file keeps its name and content. Only vplf_cierra turns the temporary into the plot
        // file.
        if (salida->m_grabando) {
            fclose(salida->m_file);
            if (salida->m_temporal != NULL && vdir_existe_fichero(salida->m_temporal))
                vdir_remove(salida->m_temporal);
        } else {
            lc_fclose(salida->m_file);
        }
    }
    libera_tabla(salida);
    libera_nombres(salida);
    mem_free(salida);
}

/* ---------------------------------------------------------------- records */

#define COMPRUEBA_FICHERO(file)              \
    do {                                     \
        ASERTO_TEXTO((file) != NULL, "file"); \
        if ((file) == NULL) return;          \
    } while (0)

void vplf_graba_codigo(BYTE codigo, FILE *file)
{
    COMPRUEBA_FICHERO(file);
    ESCRIBE(&codigo, 1, file);
}

void vplf_graba_atributos(BYTE inicial, BYTE capa, BYTE pluma, BYTE color, BYTE tipo_linea,
                          BYTE extra, FILE *file)
{
    COMPRUEBA_FICHERO(file);
    uint8_t b[7];
    // When only the layer matters, the record shrinks from 7 bytes to 2. The test uses the colour
    // as passed in, before it is encoded.
    if (inicial == 255 && pluma == 254 && color == 254 && tipo_linea == 254 && extra == 254) {
        b[0] = VPLF_SOLO_CAPA;
        b[1] = capa;
        ESCRIBE(b, 2, file);
        return;
    }
    b[0] = VPLF_ATRIBUTOS;
    b[1] = inicial;
    b[2] = capa;
    b[3] = pluma;
    b[4] = vplf_codifica_color(color);
    b[5] = tipo_linea;
    b[6] = extra;
    ESCRIBE(b, 7, file);
}

void vplf_graba_capa(BYTE capa, const char *nombre, BYTE pluma, BYTE color, BYTE tipo_linea,
                     BYTE extra, FILE *file)
{
    COMPRUEBA_FICHERO(file);
    // Colour 0 is not accepted for a layer: after a notice it becomes 1, which is stored as 2.
    if (color == 0) {
        aviso_interno("#1087#", CIERTO, (int)capa);
        color = 1;
    }
    // Code and layer number, the longest name with its zero, and four attribute bytes. A new field
    // in this record needs more room here.
    uint8_t b[2 + VPLF_MAX_CADENA + 4];
    int n = 0;
    b[n++] = VPLF_CAPA;
    b[n++] = capa;
    n += codifica_cad(nombre, b + n);
    b[n++] = pluma;
    b[n++] = vplf_codifica_color(color);
    b[n++] = tipo_linea;
    b[n++] = extra;
    ESCRIBE(b, n, file);
}

// Code and n coordinates in one write.
static void graba_coordenadas(BYTE codigo, const double *v, int num, FILE *file, int extra = -1)
{
    // Room for the code, eight coordinates in their 7-byte form and the extra byte: 58 bytes.
    // Eight is what the solid uses; a record with more coordinates needs a larger buffer.
    uint8_t b[1 + 8 * 7 + 1];
    int n = 0;
    b[n++] = codigo;
    // Each coordinate takes 3 or 7 bytes on its own account, so records have no fixed length: a
    // line takes from 13 to 29 bytes.
    for (int i = 0; i < num; i++) n += vplf_codifica_coordenada(v[i], b + n);
    // The default of -1 means no trailing byte, because 0 is a value that the solid writes.
    if (extra >= 0) b[n++] = static_cast<uint8_t>(extra);
    ESCRIBE(b, n, file);
}

void vplf_graba_linea(double x1, double y1, double x2, double y2, FILE *file)
{
    COMPRUEBA_FICHERO(file);
    const double v[4] = {x1, y1, x2, y2};
    graba_coordenadas(VPLF_LINEA, v, 4, file);
}

void vplf_graba_circulo(double xc, double yc, double r, BOOL fill, FILE *file)
{
    COMPRUEBA_FICHERO(file);
    // A value other than CIERTO or FALSO is reported and then written as a filled circle.
    if (fill != FALSO) ASERTO(fill == CIERTO);
    const double v[3] = {xc, yc, r};
    graba_coordenadas(fill == FALSO ? VPLF_CIRCULO : VPLF_CIRCULO_RELLENO, v, 3, file);
}

// Moves an arc end point that falls on the centre in file units one unit away.
static void separa_del_centro(double *x, double *y, double xc, double yc)
{
    // Compares in file units with the same rounding as vplf_codifica_coordenada, since an end
    // point may differ from the centre in memory and still be written as the same point, which
    // would lose its direction.
    double fx = std::floor(*x * 100000. + 0.5), fy = std::floor(*y * 100000. + 0.5);
    double fxc = std::floor(xc * 100000. + 0.5), fyc = std::floor(yc * 100000. + 0.5);
    if (fx != fxc || fy != fyc) return;
    // An end point exactly on the centre has no direction to move in, so it is reported and
    // written unchanged.
    if (*x == xc && *y == yc) {
        ASERTO(*x != xc);   // the end point is the centre itself
        return;
    }
    // Each axis moves on its own and only if it differed. With the centre at x = 1.0, an end point
    // at 1.000003 with equal y moves to 1.00001, one unit off in the file. If both axes differ,
    // both move and the direction becomes a diagonal.
    if (*x > xc) *x = xc + 0.00001;
    else if (*x < xc) *x = xc - 0.00001;
    if (*y > yc) *y = yc + 0.00001;
    else if (*y < yc) *y = yc - 0.00001;
}

void vplf_graba_arco(double xc, double yc, double x1, double y1, double x2, double y2, FILE *file)
{
    COMPRUEBA_FICHERO(file);
    // Only the local copies of the end points change; the caller's values stay as they were.
    separa_del_centro(&x1, &y1, xc, yc);
    separa_del_centro(&x2, &y2, xc, yc);
    const double v[6] = {xc, yc, x1, y1, x2, y2};
    graba_coordenadas(VPLF_ARCO, v, 6, file);
}

void vplf_graba_solido(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                       double y4, BOOL fill, FILE *file)
{
    COMPRUEBA_FICHERO(file);
    if (fill != CIERTO) ASERTO(fill == FALSO);
    const double v[8] = {x1, y1, x2, y2, x3, y3, x4, y4};
    // Only CIERTO writes 1; a value other than CIERTO or FALSO is reported and written as not
    // filled, unlike in the circle.
    graba_coordenadas(VPLF_SOLIDO, v, 8, file, fill == CIERTO ? 1 : 0);
}

// A polyline is this code, its vertex records and the closing code. Nothing here keeps track of
// it, so the caller must keep that order.
void vplf_comienza_polilinea(FILE *file) { vplf_graba_codigo(VPLF_COMIENZA_POLILINEA, file); }
void vplf_termina_polilinea(FILE *file) { vplf_graba_codigo(VPLF_TERMINA_POLILINEA, file); }

void vplf_graba_vertice(double x, double y, FILE *file)
{
    COMPRUEBA_FICHERO(file);
    const double v[2] = {x, y};
    graba_coordenadas(VPLF_VERTICE, v, 2, file);
}

// The body shared by records 04 and 0E, after the code.
static int codifica_texto(vplf_t *salida, uint8_t *b, const char *texto, double x, double y,
                          BYTE justificacion, double alto, double ancho, double coseno, double seno,
                          double longitud)
{
    // Returns the bytes used: the string plus at most 32 for the rest, which the callers' buffers
    // must allow for.
    int n = codifica_cad(texto, b);
    n += vplf_codifica_coordenada(x, b + n);
    n += vplf_codifica_coordenada(y, b + n);
    ASERTO_TEXTO(justificacion > 0 && justificacion < 16, "just > 0 && just < 16");
    // Values outside 1 to 15 are reported and written as 1.
    b[n++] = justificacion > 0 && justificacion < 16 ? justificacion : 1;
    // Height and width share the writer's flag, so the notice about too small a size appears once
    // per opened file, however many texts have one.
    n += vplf_codifica_tamanyo(alto, b + n, &salida->msg_minimo_mostrado);
    n += vplf_codifica_tamanyo(ancho, b + n, &salida->msg_minimo_mostrado);
    n += vplf_codifica_direccion(coseno, b + n);
    n += vplf_codifica_direccion(seno, b + n);
    // The length is stored as a coordinate, so it keeps its sign and the finer unit of 0.00001.
    n += vplf_codifica_coordenada(longitud, b + n);
    return n;
}

void vplf_graba_texto(vplf_t *salida, const char *texto, double x, double y, BYTE justificacion,
                      double alto, double ancho, double coseno, double seno, double longitud)
{
    ASERTO(salida != NULL);
    if (salida == NULL) return;
    COMPRUEBA_FICHERO(salida->m_file);
    uint8_t b[1 + VPLF_MAX_CADENA + 40];
    b[0] = VPLF_TEXTO;
    int n = 1 + codifica_texto(salida, b + 1, texto, x, y, justificacion, alto, ancho, coseno, seno, longitud);
    ESCRIBE(b, n, salida->m_file);
}

void vplf_graba_texto_con_clave(vplf_t *salida, const char *texto, double x, double y,
                                BYTE justificacion, double alto, double ancho, double coseno,
                                double seno, double longitud, const char *clave, double dx, double dy)
{
    ASERTO(salida != NULL);
    if (salida == NULL) return;
    COMPRUEBA_FICHERO(salida->m_file);
    // Two strings of the longest kind, the code, up to 32 bytes of text fields and up to 14 for dx
    // and dy.
    uint8_t b[1 + 2 * VPLF_MAX_CADENA + 60];
    b[0] = VPLF_TEXTO_CON_CLAVE;
    int n = 1 + codifica_texto(salida, b + 1, texto, x, y, justificacion, alto, ancho, coseno, seno, longitud);
    n += codifica_cad(clave, b + n);
    n += vplf_codifica_coordenada(dx, b + n);
    n += vplf_codifica_coordenada(dy, b + n);
    ESCRIBE(b, n, salida->m_file);
}

void vplf_graba_cadena(const char *texto, FILE *file)
{
    COMPRUEBA_FICHERO(file);
    uint8_t b[1 + VPLF_MAX_CADENA];
    b[0] = VPLF_CADENA;
    int n = 1 + codifica_cad(texto, b + 1);
    ESCRIBE(b, n, file);
}

void vplf_graba_total(BYTE indice, double valor, FILE *file)
{
    COMPRUEBA_FICHERO(file);
    uint8_t b[10];
    b[0] = VPLF_TOTAL;
    b[1] = indice;
    uint64_t bits;
    // The bits of the double are copied unrounded and written low byte first: 1.0 ends in F0 3F.
    // Unlike coordinates, a total keeps its full precision.
    memcpy(&bits, &valor, 8);
    for (int i = 0; i < 8; i++) b[2 + i] = static_cast<uint8_t>((bits >> (8 * i)) & 0xFF);
    ESCRIBE(b, 10, file);
}

/* ---------------------------------------------------------------- blocks */

uint16_t vplf_comienza_bloque(vplf_t *salida)
{
    ASERTO(salida != NULL);
    // VPLF_MAX_BLOQUES is the failure result: valid block numbers are always below it, so callers
    // can compare against it.
    if (salida == NULL || salida->m_file == NULL) return VPLF_MAX_BLOQUES;
    uint16_t n = salida->m_numBloques;
    if (n > 0) {
        ASERTO(salida->m_ComBloque != NULL);
        ASERTO(salida->m_FinBloque != NULL);
        if (salida->m_ComBloque == NULL || salida->m_FinBloque == NULL) return VPLF_MAX_BLOQUES;
        ASERTO(salida->m_FinBloque[salida->m_numBloques - 1] > 0);
        if (salida->m_FinBloque[n - 1] == 0) return VPLF_MAX_BLOQUES;   // blocks never nest
    } else {
        ASERTO(salida->m_ComBloque == NULL && salida->m_FinBloque == NULL);
    }
    ASERTO(salida->m_numBloques < VPLF_MAX_BLOQUES);
    if (n >= VPLF_MAX_BLOQUES) return VPLF_MAX_BLOQUES;
    if (salida->m_capacidad < n + 1u || salida->m_ComBloque == NULL) {   // the table grows by halves
        // The new size is n + 1 plus half of that, so a table starting empty grows to 1, 3, 6 and
        // 10 entries. Both arrays share m_capacidad and must grow together.
        uint32_t capacidad = n + 1u + (n + 1u) / 2u;
        salida->m_ComBloque = static_cast<uint32_t *>(mem_realloc(salida->m_ComBloque, capacidad * sizeof(uint32_t)));
        salida->m_FinBloque = static_cast<uint32_t *>(mem_realloc(salida->m_FinBloque, capacidad * sizeof(uint32_t)));
        salida->m_capacidad = capacidad;
    }
    // The position is taken before the code is written, so it points at the start code itself,
    // which lee_cola later checks.
    salida->m_ComBloque[n] = static_cast<uint32_t>(lc_ftell(salida->m_file));
    // 0 marks the block as open. It cannot be a real end, since an end lies beyond its start.
    salida->m_FinBloque[n] = 0;
    salida->m_numBloques = static_cast<uint16_t>(n + 1);
    vplf_graba_codigo(VPLF_COMIENZA_BLOQUE, salida->m_file);
    return n;
}

uint16_t vplf_termina_bloque(vplf_t *salida)
{
    ASERTO(salida != NULL);
    if (salida == NULL || salida->m_file == NULL) return VPLF_MAX_BLOQUES;
    ASERTO(salida->m_numBloques > 0);
    if (salida->m_numBloques == 0) return VPLF_MAX_BLOQUES;
    // Blocks do not nest, so only the last one can be open, and no block number is needed from the
    // caller.
    uint16_t u = static_cast<uint16_t>(salida->m_numBloques - 1);
    ASERTO(salida->m_FinBloque[salida->m_numBloques - 1] == 0);
    if (salida->m_FinBloque[u] != 0) return VPLF_MAX_BLOQUES;
    uint32_t pos = static_cast<uint32_t>(lc_ftell(salida->m_file));
    ASERTO(pos > salida->m_ComBloque[u]);
    // As with the start, this is the position of the end code, taken before that code is written.
    // Storing it is what closes the block and lets the next one begin.
    salida->m_FinBloque[u] = pos;
    vplf_graba_codigo(VPLF_TERMINA_BLOQUE, salida->m_file);
    return u;
}
