// buffers.cpp - the memory buffer of solver files.
#define MODULO_FUENTE "buffers (BUFFERS)"

#include "buffers.h"

#include <cstdlib>
#include <cstring>

#include "fichabie.h"
#include "veassert.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

// Moves solver data between memory blocks and files, with separate read and write sides in one
// record. Reads pass through s_toma, which checks the bytes held before it advances the position;
// the stream readers first call s_rellena to top the block up from the source file. Writes gather
// in the other block until fr_escribe_bytes finds no room or the owner calls fr_buffer_vacia. The
// allocator and the error report are module state shared by all records. A record must go through
// fr_buffer_inicia before fr_buffer_crea, and ends with fr_buffer_libera.
#define FR_CATALOGO "/usr/VELK/BRALDEN/LOSAS"   // catalog of the checksum warning
#define FR_TEXTO_CHECKSUM 49                    // its text: the write block is damaged
#define FR_MARGEN_SALTO 10                      // bytes of the block a skip leaves unused

// Blocks are released with free whichever allocator made them, so a replacement has to return
// memory that free accepts.
static fr_reserva_t s_reserva = NULL;   // plain allocator of the blocks (NULL: malloc)

void fr_buffer_pon_reserva(fr_reserva_t reserva)
{
    s_reserva = reserva;
}

// The module's error reports: a write checksum that no longer matches the
// pending bytes is shown first, since it tells of memory overwritten.
static buf_informe_t s_informe = NULL;   // the registered report, or NULL

void buf_registra_informe(buf_informe_t informe) { s_informe = informe; }

// The report can return to the caller, so the code after each call must cope with the failure
// itself, for example by handing back NULL or leaving the bytes unwritten.
static void s_error(const fr_buffer_t *buf, const char *expresion, int linea)
{
    if (buf != NULL && buf->buf_escr != NULL &&
        fr_calcula_checksum_escr(buf) != buf->checksum_escr)
        aviso_interno("%s", FALSO, msg_texto(FR_CATALOGO, FR_TEXTO_CHECKSUM));
    if (s_informe != NULL) s_informe(expresion, MODULO_FUENTE, linea);
    else error_interno(expresion, MODULO_FUENTE, linea);
}

// A block of *tam bytes, the size halved while memory is short; *tam gets
// the size granted.  NULL (and 0) only when not even one byte is left.
static unsigned char *s_crea_bloque(int32_t *tam)
{
    for (;;) {
        void *bloque = s_reserva != NULL ? s_reserva((size_t)*tam) : malloc((size_t)*tam);
        if (bloque != NULL && *tam > 0)
            return (unsigned char *)bloque;
        if (bloque != NULL)
            free(bloque);   // a block of no bytes holds nothing
        // A request of 6 bytes is tried as 6, 3 and 1; half of 1 is 0, so the search ends there
        // with the assertion, a size of 0 and no block.
        if (*tam < 2) {
            ASERTO_TEXTO(*tam / 2 > 0, "*tam_buffer > 0");
            *tam = 0;
            return NULL;
        }
        *tam /= 2;
    }
}

static void s_libera_bloque(unsigned char *bloque)
{
    free(bloque);
}

// ---------------------------------------------------------------------------
// The record
// ---------------------------------------------------------------------------

void fr_buffer_inicia(fr_buffer_t *buf)
{
    ASERTO_PUNTERO(buf);
    if (buf == NULL)
        return;
    // Nothing is freed or closed here: on a record that still holds blocks or files, their
    // pointers would be lost.
    buf->tam_buf_lect = 0;
    buf->bytes_leidos = 0;
    buf->posicion_lect = 0;
    buf->buf_lect = NULL;
    buf->fichero_lect = NULL;
    buf->tam_buf_escr = 0;
    buf->bytes_escr = 0;
    buf->buf_escr = NULL;
    buf->fichero_escr = NULL;
    buf->bytes_escritos_disco = 0;
    buf->bytes_quedan_escribir = 0.;
    buf->checksum_escr = 0;
    buf->nom_fich_escr = NULL;
    buf->modo_escr = NULL;
}

// The read block is made whatever LoE says; 'E' and 'A' add the write block. A block already
// present is kept with its size and contents after the assertion.
void fr_buffer_crea(fr_buffer_t *buf, int32_t tam_buffer, char LoE)
{
    ASERTO_PUNTERO(buf);
    ASERTO(tam_buffer >= 0);
    ASERTO(LoE == 'L' || LoE == 'E' || LoE == 'A');
    if (buf == NULL)
        return;
    if (tam_buffer <= 0)
        tam_buffer = FR_TAM_BUFFER_DEFECTO;

    ASERTO(buf->buf_lect == NULL && buf->tam_buf_lect == 0);
    if (buf->buf_lect == NULL) {
        // Each block halves its own copy of the request, so a read block cut down for lack of
        // memory does not lower the size first tried for the write block.
        int32_t tam = tam_buffer;
        buf->buf_lect = s_crea_bloque(&tam);
        buf->tam_buf_lect = tam;
        buf->bytes_leidos = 0;
        buf->posicion_lect = 0;
    }
    if (LoE == 'E' || LoE == 'A') {
        ASERTO(buf->buf_escr == NULL && buf->tam_buf_escr == 0);
        if (buf->buf_escr == NULL) {
            int32_t tam = tam_buffer;
            buf->buf_escr = s_crea_bloque(&tam);
            buf->tam_buf_escr = tam;
            buf->bytes_escr = 0;
            buf->checksum_escr = 0;
        }
    }
}

// Pending bytes are dropped, not flushed: an owner who wants them in the file calls
// fr_buffer_vacia first. Pointers and sizes return to empty, so fr_buffer_crea can be called
// again.
void fr_buffer_libera(fr_buffer_t *buf)
{
    ASERTO_PUNTERO(buf);
    if (buf == NULL)
        return;
    if (buf->fichero_lect != NULL) {
        fr_cierra_fichero(buf->fichero_lect);
        buf->fichero_lect = NULL;
    }
    if (buf->fichero_escr != NULL) {
        fr_cierra_fichero(buf->fichero_escr);
        buf->fichero_escr = NULL;
        // Name and mode live only until the file is opened. An open file therefore means both are
        // NULL, and without one they are either both set or both absent.
        ASERTO(buf->nom_fich_escr == NULL);
        ASERTO(buf->modo_escr == NULL);
    } else if (buf->nom_fich_escr != NULL) {
        ASERTO(buf->modo_escr != NULL);
    } else {
        ASERTO(buf->modo_escr == NULL);
    }
    if (buf->nom_fich_escr != NULL) cad_libera(buf->nom_fich_escr);
    if (buf->modo_escr != NULL) cad_libera(buf->modo_escr);
    buf->nom_fich_escr = NULL;
    buf->modo_escr = NULL;

    s_libera_bloque(buf->buf_lect);
    s_libera_bloque(buf->buf_escr);
    buf->buf_lect = NULL;
    buf->buf_escr = NULL;
    buf->tam_buf_lect = buf->bytes_leidos = buf->posicion_lect = 0;
    buf->tam_buf_escr = buf->bytes_escr = 0;
    buf->checksum_escr = 0;
}

// ---------------------------------------------------------------------------
// Reading the loaded record
// ---------------------------------------------------------------------------

// The bytes of the block not handed out yet.
static int32_t s_quedan(const fr_buffer_t *buf)
{
    if (buf->buf_lect == NULL || buf->posicion_lect < 0 || buf->bytes_leidos > buf->tam_buf_lect ||
        buf->posicion_lect > buf->bytes_leidos)
        return 0;   // a damaged record hands nothing out
    return buf->bytes_leidos - buf->posicion_lect;
}

// The next n bytes of the block, or NULL after the report of a short block.
static const unsigned char *s_toma(int32_t n, fr_buffer_t *buf, int linea)
{
    const int32_t bytes_quedan = s_quedan(buf);
    // A failed request leaves the position alone, so a smaller read can still succeed: with one
    // byte left a 16-bit read fails, and an 8-bit read then gets that byte.
    if (n < 0 || bytes_quedan < n) {
        s_error(buf, "bytes_quedan >= n", linea);
        return NULL;
    }
    const unsigned char *p = buf->buf_lect + buf->posicion_lect;
    buf->posicion_lect += n;
    return p;
}

// The address points into the read block itself and is not a copy. It holds good only until the
// block is refilled, loaded again or freed.
const unsigned char *fr_lee_bytes(int32_t n, fr_buffer_t *buf)
{
    ASERTO_PUNTERO(buf);
    if (buf == NULL)
        return NULL;
    return s_toma(n, buf, __LINE__);
}

// Little-endian values from unaligned bytes; zero when none were handed out.
static uint32_t s_u32(const unsigned char *p)
{
    if (p == NULL)
        return 0;
    // The casts come before the shifts because a byte of 0x80 or more shifted by 24 would not fit
    // a signed int.
    return (uint32_t)p[0] | ((uint32_t)p[1] << 8) | ((uint32_t)p[2] << 16) |
           ((uint32_t)p[3] << 24);
}

static double s_double(const unsigned char *p)
{
    if (p == NULL)
        return 0.;
    // The 64 bits are put together as an integer and copied into the double, which avoids reading
    // the block through a misaligned double pointer.
    const uint64_t bits = (uint64_t)s_u32(p) | ((uint64_t)s_u32(p + 4) << 32);
    double d;
    memcpy(&d, &bits, sizeof d);
    return d;
}

signed char fr_lee_char(fr_buffer_t *buf)
{
    const unsigned char *p = fr_lee_bytes(1, buf);
    return p != NULL ? (signed char)p[0] : 0;
}

unsigned char fr_lee_uchar(fr_buffer_t *buf)
{
    const unsigned char *p = fr_lee_bytes(1, buf);
    return p != NULL ? p[0] : 0;
}

uint16_t fr_lee_ushort(fr_buffer_t *buf)
{
    const unsigned char *p = fr_lee_bytes(2, buf);
    return p != NULL ? (uint16_t)(p[0] | (p[1] << 8)) : 0;
}

int32_t fr_lee_long(fr_buffer_t *buf)
{
    // The conversion keeps the bit pattern: bytes FB FF FF FF give 0xFFFFFFFB, which is -5.
    return (int32_t)s_u32(fr_lee_bytes(4, buf));
}

uint32_t fr_lee_ulong(fr_buffer_t *buf)
{
    return s_u32(fr_lee_bytes(4, buf));
}

double fr_lee_double(fr_buffer_t *buf)
{
    return s_double(fr_lee_bytes(8, buf));
}

void fr_salta_doubles(int32_t n, fr_buffer_t *buf)
{
    ASERTO_PUNTERO(buf);
    if (buf == NULL)
        return;
    ASERTO(n >= 0);
    // Widened before multiplying, since 8 times a count of 268435456 or more exceeds 32 bits.
    int64_t bytes = n > 0 ? (int64_t)n * 8 : 0;
    int32_t pieza = buf->tam_buf_lect - FR_MARGEN_SALTO;
    if (pieza < 1)
        pieza = 1;
    do {   // at least one piece, of no bytes for a skip of nothing
        // With a block of 40 bytes a piece is at most 30, so 4 doubles go as 30 and 2. Only held
        // bytes are skipped, without a refill, and pieces already taken stay taken if a later one
        // falls short.
        const int32_t ahora = bytes > pieza ? pieza : (int32_t)bytes;
        if (s_toma(ahora, buf, __LINE__) == NULL)
            return;
        bytes -= ahora;
    } while (bytes > 0);
}

// ---------------------------------------------------------------------------
// Reading a stream
// ---------------------------------------------------------------------------

// Bytes of the source file from its position to its end.
static int32_t s_quedan_fichero(FILE *fichero)
{
    if (fichero == NULL)
        return 0;
    // The position is put back after measuring, because the next lc_fread must continue where the
    // last one stopped.
    const int32_t posicion = lc_ftell(fichero);
    lc_fseek(fichero, 0, SEEK_END);
    const int32_t fin = lc_ftell(fichero);
    lc_fseek(fichero, posicion, SEEK_SET);
    return fin > posicion ? fin - posicion : 0;
}

// Makes n unread bytes available in the block: the unread bytes move to its
// start and the rest of the block is filled from the source file, as far as
// the file goes.
static void s_rellena(fr_buffer_t *buf, int32_t n)
{
    int32_t quedan = s_quedan(buf);
    if (quedan >= n || buf->buf_lect == NULL)
        return;
    // With a block of 10 and 6 bytes unread, a double needs 8: the 6 move to the start and up to 4
    // more are read behind them. The two ranges can overlap, hence memmove.
    if (quedan > 0 && buf->posicion_lect > 0)
        memmove(buf->buf_lect, buf->buf_lect + buf->posicion_lect, (size_t)quedan);
    buf->posicion_lect = 0;
    buf->bytes_leidos = quedan;
    const int32_t hueco = buf->tam_buf_lect - quedan;
    const int32_t en_fichero = s_quedan_fichero(buf->fichero_lect);
    // Asking for no more than the file holds leaves a stream that ends early to s_toma, which
    // reports it when the value is taken.
    const int32_t leer = hueco < en_fichero ? hueco : en_fichero;
    if (leer > 0) {
        lc_fread(buf->buf_lect + quedan, 1, (size_t)leer, buf->fichero_lect, MODULO_FUENTE,
                 __LINE__);
        buf->bytes_leidos += leer;
    }
}

int32_t buf_lee_long(fr_buffer_t *buf)
{
    ASERTO_PUNTERO(buf);
    if (buf == NULL)
        return 0;
    s_rellena(buf, 4);
    return (int32_t)s_u32(s_toma(4, buf, __LINE__));
}

double buf_lee_double(fr_buffer_t *buf)
{
    ASERTO_PUNTERO(buf);
    if (buf == NULL)
        return 0.;
    s_rellena(buf, 8);
    return s_double(s_toma(8, buf, __LINE__));
}

BOOL buf_quedan_bytes(fr_buffer_t *buf, int64_t n)
{
    ASERTO_PUNTERO(buf);
    if (buf == NULL)
        return FALSO;
    // Added in 64 bits, so that block and file together cannot overflow. The file position is
    // restored and the block is not refilled, so a reader can ask at any point.
    const int64_t bytes_quedan = (int64_t)s_quedan(buf) + s_quedan_fichero(buf->fichero_lect);
    if (n < 0 || bytes_quedan < n) {
        s_error(buf, "bytes_quedan >= n", __LINE__);
        return FALSO;
    }
    return CIERTO;
}

// ---------------------------------------------------------------------------
// Writing
// ---------------------------------------------------------------------------

uint32_t fr_calcula_checksum_escr(const fr_buffer_t *buf)
{
    ASERTO_PUNTERO(buf);
    if (buf == NULL || buf->buf_escr == NULL)
        return 0;
    int32_t n = buf->bytes_escr;
    // The count is clamped to the block because s_error calls this on records that may be damaged.
    if (n < 0) n = 0;
    if (n > buf->tam_buf_escr) n = buf->tam_buf_escr;
    uint32_t suma = 0;
    for (int32_t i = 0; i < n; i++)
        suma += buf->buf_escr[i];
    return suma;
}

void fr_escribe_bytes(int32_t n, const void *datos, fr_buffer_t *buf)
{
    ASERTO_PUNTERO(buf);
    ASERTO_PUNTERO(datos);
    if (buf == NULL || datos == NULL || n <= 0)
        return;
    // The flush can leave bytes pending when there is no output name, and n may exceed the whole
    // block, so the room is worked out again afterwards.
    if (buf->tam_buf_escr - buf->bytes_escr < n)
        fr_buffer_vacia(buf);
    const int32_t bytes_quedan = buf->buf_escr != NULL ? buf->tam_buf_escr - buf->bytes_escr : 0;
    if (bytes_quedan < n) {
        s_error(buf, "bytes_quedan >= n", __LINE__);
        return;   // not written
    }
    const unsigned char *p = (const unsigned char *)datos;
    memcpy(buf->buf_escr + buf->bytes_escr, p, (size_t)n);
    // Summed from the caller's data and not from the block, so a later change in the block shows
    // up as a difference.
    for (int32_t i = 0; i < n; i++)
        buf->checksum_escr += p[i];
    buf->bytes_escr += n;
}

void fr_escribe_ushort(uint16_t valor, fr_buffer_t *buf)
{
    const unsigned char b[2] = {(unsigned char)(valor & 0xFF), (unsigned char)(valor >> 8)};
    fr_escribe_bytes(2, b, buf);
}

void fr_escribe_double(double valor, fr_buffer_t *buf)
{
    uint64_t bits;
    memcpy(&bits, &valor, sizeof bits);
    unsigned char b[8];
    // Shifting sends the lowest byte first whatever the byte order of the machine.
    for (int i = 0; i < 8; i++)
        b[i] = (unsigned char)(bits >> (8 * i));
    fr_escribe_bytes(8, b, buf);
}

void fr_buffer_vacia(fr_buffer_t *buf)
{
    ASERTO_PUNTERO(buf);
    if (buf == NULL)
        return;
    // A mismatch is reported but does not stop the flush: if the report returns, the bytes are
    // written as they now stand.
    if (fr_calcula_checksum_escr(buf) != buf->checksum_escr)
        s_error(buf, "fr_calcula_checksum_escr(buf) == buf->checksum_escr", __LINE__);
    buf->checksum_escr = 0;

    if (buf->fichero_escr == NULL) {
        ASERTO(buf->bytes_escritos_disco == 0);
        ASERTO_PUNTERO(buf->nom_fich_escr);
        ASERTO_PUNTERO(buf->modo_escr);
        if (buf->nom_fich_escr == NULL || buf->modo_escr == NULL) {
            // The sum was cleared above while the bytes remain, so it is rebuilt to match them;
            // otherwise the next check would report damage.
            buf->checksum_escr = fr_calcula_checksum_escr(buf);
            return;   // nowhere to write: the bytes stay pending
        }
        buf->fichero_escr = fr_abre_fichero(buf->nom_fich_escr, buf->modo_escr);
        // setvbuf has to come before any other operation on the stream. Unbuffered, each block
        // goes out without a second copy in the C library.
        setvbuf(buf->fichero_escr, NULL, _IONBF, 0);
        cad_libera(buf->nom_fich_escr);
        cad_libera(buf->modo_escr);
        buf->nom_fich_escr = NULL;
        buf->modo_escr = NULL;
    }

    // An empty flush writes nothing, yet by this point it has opened the output file.
    if (buf->bytes_escr > 0 && buf->buf_escr != NULL) {
        lc_fwrite(buf->buf_escr, 1, (size_t)buf->bytes_escr, buf->fichero_escr, MODULO_FUENTE,
                  __LINE__);
        buf->bytes_escritos_disco += buf->bytes_escr;
        buf->bytes_quedan_escribir -= buf->bytes_escr;
    }
    // Cleared only after the write, which takes its length from this count.
    buf->bytes_escr = 0;
}
