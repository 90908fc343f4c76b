// vplf_lee.cpp - plot-file readers and the tools that work on whole files.
#define MODULO_FUENTE "vplf_lee (SALIDAS)"

#include "vplf_lee.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "veassert.h"
#include "velkdir.h"
#include "velkfile.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vplan_plano.h"

// A damaged plot file, named in the report.
static void informa_plano(const char *comprobacion, const char *ruta, int linea)
{
    // A null path becomes an empty string here, because building a std::string from a null pointer
    // is undefined.
    std::string t = std::string(comprobacion) + ": " + (ruta != NULL ? ruta : "");
    error_aserto(t.c_str(), MODULO_FUENTE, linea);
}

/* ---------------------------------------------------------------- the byte source */

// Records are read from an open file or from a block held in memory.
namespace {
// A non-NULL f selects the file, and m, n and p are then unused. Otherwise bytes come from m, with
// p the next index and n the index where reading stops, so p stays at or below n. The struct owns
// neither the file nor the memory; whoever fills it closes or frees them.
struct lector_t {
    FILE *f;
    const uint8_t *m;
    size_t n, p;
};
}   // namespace

// The end is a negative value from both sources, EOF from getc or -1 from memory, so callers test
// c < 0 before narrowing to a byte. A stored FF arrives as 255 and is not mistaken for the end.
static inline int lee_byte(lector_t *l)
{
    if (l->f != NULL) return getc(l->f);
    return l->p < l->n ? l->m[l->p++] : -1;
}

// The reader starts wherever the stream stands now, and its position is the stream's own. Several
// lector_t made one after another on the same FILE therefore carry on from each other.
static lector_t de_fichero(FILE *f) { return lector_t{f, NULL, 0, 0}; }

// All n bytes or failure; a partial read counts as a failure and the buffer is then not to be
// used.
static BOOL lee_bytes(lector_t *l, uint8_t *b, size_t n)
{
    if (l->f != NULL) return fread(b, 1, n, l->f) == n ? CIERTO : FALSO;
    // Written as a subtraction so that a large n cannot overflow; p never passes l->n, so the
    // difference does not wrap.
    if (l->n - l->p < n) {
        // The rest is consumed on a short read, as fread does on a file, so any later read from
        // this source fails too.
        l->p = l->n;
        return FALSO;
    }
    memcpy(b, l->m + l->p, n);
    l->p += n;
    return CIERTO;
}

/* ---------------------------------------------------------------- values */

// 3 or 7 bytes, -1 at the end.
static int coordenada(lector_t *l, double *v)
{
    // Both forms share this buffer: three bytes settle which form it is, and the long form then
    // overwrites them with its four-byte integer.
    uint8_t b[4];
    if (!lee_bytes(l, b, 3)) return -1;
    int32_t n;
    int leidos = 3;
    // FF FF FF would read as the short form of -0x7FFFFF, which is why that one value has to be
    // stored long. Every other pattern of three bytes is a short coordinate.
    if (b[0] == 0xFF && b[1] == 0xFF && b[2] == 0xFF) {
        if (!lee_bytes(l, b, 4)) return -1;
        n = static_cast<int32_t>(static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
                                 (static_cast<uint32_t>(b[2]) << 16) | (static_cast<uint32_t>(b[3]) << 24));
        leidos = 7;
    } else {
        // Sign and magnitude, not two's complement: 40 E2 01 gives 0x01E240 = 123456, hence
        // 1.23456, and 40 E2 81 gives -1.23456.
        int32_t m = b[0] | (b[1] << 8) | ((b[2] & 0x7F) << 16);
        n = (b[2] & 0x80) ? -m : m;
    }
    // A NULL destination still consumes the bytes, which is how the skipping and moving code steps
    // over a coordinate.
    if (v != NULL) *v = n / 100000.;
    return leidos;
}

// Returns 1 or 3, the bytes used, or -1. One byte covers sizes up to 0.0255; 0.1 is 1000 units and
// is stored as 00 E8 03.
static int tamanyo(lector_t *l, double *v)
{
    int b = lee_byte(l);
    if (b < 0) return -1;
    if (b != 0) {
        if (v != NULL) *v = b / 10000.;
        return 1;
    }
    uint8_t s[2];
    if (!lee_bytes(l, s, 2)) return -1;
    uint16_t dmm = static_cast<uint16_t>(s[0] | (s[1] << 8));
    if (dmm == 0) return -1;   // a stored size is never 0
    if (v != NULL) *v = dmm / 10000.;
    return 3;
}

// Two bytes, read as a signed 16-bit value: FF 7F is 32767 and gives exactly 1.0, 00 00 gives 0.
static int direccion(lector_t *l, double *v)
{
    uint8_t b[2];
    if (!lee_bytes(l, b, 2)) return -1;
    int16_t c = static_cast<int16_t>(b[0] | (b[1] << 8));
    if (v != NULL) *v = c / 32767.;
    return 2;
}

// A zero-terminated string of at most 512 bytes with the zero.
static int cad(lector_t *l, char **copia)
{
    // Collected on the stack first, so *copia is written only once the closing zero has been
    // found. On failure it is left alone, and callers that hand it on set it to NULL beforehand.
    char b[VPLF_MAX_CADENA];
    int leidos = 0;
    for (;;) {
        int c = lee_byte(l);
        // The limit is tested before the store, so b is filled at most to index 511. A string
        // whose 512th byte is not zero fails on the next byte read.
        if (c < 0 || leidos >= VPLF_MAX_CADENA) return -1;
        b[leidos++] = static_cast<char>(c);
        if (c == 0) break;
    }
    // The copy belongs to the caller, who releases it with cad_libera.
    if (copia != NULL) *copia = cad_duplica(b);
    return leidos;
}

// Adds a partial count to a total; -1 once any part failed.
static inline void suma(int *total, int parte) { *total = (*total < 0 || parte < 0) ? -1 : *total + parte; }

// Accepts the caller's optional output as it came: a NULL t means that no copy was asked for.
// Resetting *t keeps a failed reader from handing back a freed pointer.
static void libera(char **t)
{
    if (t != NULL && *t != NULL) {
        cad_libera(*t);
        *t = NULL;
    }
}

/* ---------------------------------------------------------------- records on a byte source */

static int atributos(lector_t *l, BYTE codigo, BYTE *inicial, BYTE *capa, BYTE *pluma, BYTE *color,
                     BYTE *tipo_linea, BYTE *extra)
{
    uint8_t b[6];
    // The code was already consumed and decides the payload length, six bytes or one. The counts
    // returned here, as in the other payload readers, leave the code byte out.
    if (codigo == VPLF_ATRIBUTOS) {
        if (!lee_bytes(l, b, 6)) return -1;
        if (inicial) *inicial = b[0];
        if (capa) *capa = b[1];
        if (pluma) *pluma = b[2];
        if (color) *color = vplf_decodifica_color(b[3]);
        if (tipo_linea) *tipo_linea = b[4];
        if (extra) *extra = b[5];
        return 6;
    }
    ASERTO(codigo == 0x0A);
    if (codigo != VPLF_SOLO_CAPA || !lee_bytes(l, b, 1)) return -1;
    // The short form carries just the layer, so the remaining outputs get the fixed values 255 and
    // 254. Callers can then treat both record forms alike.
    if (inicial) *inicial = 255;
    if (capa) *capa = b[0];
    if (pluma) *pluma = 254;
    if (color) *color = 254;
    if (tipo_linea) *tipo_linea = 254;
    if (extra) *extra = 254;
    return 1;
}

static int capa_def(lector_t *l, BYTE *capa, char **nombre, BYTE *pluma, BYTE *color, BYTE *tipo_linea, BYTE *extra)
{
    // Cleared first, because cad leaves it untouched on failure and the failure path below may
    // release it.
    if (nombre) *nombre = NULL;
    uint8_t b[4];
    int c = lee_byte(l);
    if (c < 0) return -1;
    int n = cad(l, nombre);
    // The name may already have been copied when the last four bytes turn out to be missing, so it
    // is released here. The other outputs are set only after the whole record has been read.
    if (n < 0 || !lee_bytes(l, b, 4)) {
        libera(nombre);
        return -1;
    }
    if (capa) *capa = static_cast<BYTE>(c);
    if (pluma) *pluma = b[0];
    if (color) *color = vplf_decodifica_color(b[1]);
    if (tipo_linea) *tipo_linea = b[2];
    if (extra) *extra = b[3];
    // Layer byte, name with its zero, and four attribute bytes: a name of 5 letters gives 1 + 6 +
    // 4 = 11.
    return 1 + n + 4;
}

// Reads num coordinates into the destinations in v, where a NULL entry means read and discard.
// Each takes 3 or 7 bytes on its own, so a line's payload runs from 12 to 28 bytes. Reading stops
// at the first failure, with the earlier destinations already written.
static int coordenadas(lector_t *l, double **v, int num)
{
    int total = 0;
    for (int i = 0; i < num && total >= 0; i++) suma(&total, coordenada(l, v[i]));
    return total;
}

static int solido(lector_t *l, double **v, BOOL *relleno)
{
    int total = coordenadas(l, v, 8);
    if (total < 0) return -1;
    int b = lee_byte(l);
    // The end of the data gives a negative b and is refused by the same test.
    if (b != 0 && b != 1) return -1;   // the fill byte is 0 or 1
    if (relleno) *relleno = b == 1 ? CIERTO : FALSO;
    return total + 1;
}

// A file offset or an index into the block's bytes, depending on the source, so positions from the
// two kinds of reader must not be mixed.
static int32_t posicion(const lector_t *l) { return l->f != NULL ? static_cast<int32_t>(ftell(l->f)) : static_cast<int32_t>(l->p); }

// Reads the payload that text records 04 and 0E have in common. The result is the byte count or
// -1, and on -1 the text copy has been released and reset to NULL. The numeric outputs may be
// partly filled by then, so they count only when the result is not negative.
static int texto_cuerpo(lector_t *l, char **texto, double *x, double *y, BYTE *just, double *alto,
                        double *ancho, double *c, double *s, double *longitud, int32_t *pos)
{
    if (texto) *texto = NULL;
    int total = cad(l, texto);
    if (total < 0) return -1;
    // Taken right after the string's zero, so it is the offset of the X coordinate.
    // vplfile_parchea accepts exactly this kind of offset.
    if (pos) *pos = posicion(l);
    suma(&total, coordenada(l, x));
    suma(&total, coordenada(l, y));
    int b = total >= 0 ? lee_byte(l) : -1;
    // Zero and the end of the data both fall under b <= 0. From here on a negative total blocks
    // each further read.
    if (b <= 0 || b >= 16) total = -1;   // justification 1..15
    else {
        if (just) *just = static_cast<BYTE>(b);
        suma(&total, 1);
    }
    if (total >= 0) suma(&total, tamanyo(l, alto));
    if (total >= 0) suma(&total, tamanyo(l, ancho));
    if (total >= 0) suma(&total, direccion(l, c));
    if (total >= 0) suma(&total, direccion(l, s));
    if (total >= 0) suma(&total, coordenada(l, longitud));
    if (total < 0) libera(texto);
    return total;
}

// Reads what a 0E record adds after the common text payload. *pos receives the offset of DX, just
// past the key's zero, and a failure leaves no key copy behind.
static int clave_cuerpo(lector_t *l, char **clave, double *dx, double *dy, int32_t *pos)
{
    if (clave) *clave = NULL;
    int total = cad(l, clave);
    if (total < 0) return -1;
    if (pos) *pos = posicion(l);
    suma(&total, coordenada(l, dx));
    if (total >= 0) suma(&total, coordenada(l, dy));
    if (total < 0) libera(clave);
    return total;
}

static int total_reg(lector_t *l, BYTE *indice, double *valor)
{
    // One index byte and the eight bytes of a double.
    uint8_t b[9];
    if (!lee_bytes(l, b, 9)) return -1;
    if (indice) *indice = b[0];
    uint64_t bits = 0;
    // The bits are assembled with the lowest byte first, whatever the alignment of the buffer, and
    // memcpy then reinterprets them as a double without breaking the aliasing rules.
    for (int i = 0; i < 8; i++) bits |= static_cast<uint64_t>(b[1 + i]) << (8 * i);
    if (valor) memcpy(valor, &bits, 8);
    return 9;
}

// Skips the payload of any drawing record; -1 for an unknown code or a short record.
static int salta_registro(lector_t *l, BYTE codigo)
{
    // All eight entries are NULL, so the shared coordinate readers check and consume the values
    // without storing them.
    double *nada[8] = {NULL};
    switch (codigo) {
    case VPLF_ATRIBUTOS:
    case VPLF_SOLO_CAPA: return atributos(l, codigo, NULL, NULL, NULL, NULL, NULL, NULL);
    case VPLF_CAPA: return capa_def(l, NULL, NULL, NULL, NULL, NULL, NULL);
    case VPLF_LINEA: return coordenadas(l, nada, 4);
    case VPLF_CIRCULO:
    case VPLF_CIRCULO_RELLENO: return coordenadas(l, nada, 3);
    case VPLF_ARCO: return coordenadas(l, nada, 6);
    case VPLF_SOLIDO: return solido(l, nada, NULL);
    case VPLF_VERTICE: return coordenadas(l, nada, 2);
    case VPLF_TEXTO: return texto_cuerpo(l, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
    case VPLF_TEXTO_CON_CLAVE: {
        int t = texto_cuerpo(l, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
        if (t >= 0) suma(&t, clave_cuerpo(l, NULL, NULL, NULL, NULL));
        return t;
    }
    case VPLF_CADENA: return cad(l, NULL);
    case VPLF_TOTAL: return total_reg(l, NULL, NULL);
    case VPLF_COMIENZA_POLILINEA:
    case VPLF_TERMINA_POLILINEA:
    case VPLF_COMIENZA_BLOQUE:
    // These codes have no payload, so 0 is a success here and only a negative result is a failure.
    case VPLF_TERMINA_BLOQUE: return 0;
    // The end code FF also lands here; callers that can meet it must handle it before calling.
    default: return -1;
    }
}

/* ---------------------------------------------------------------- record readers */

int vplf_lee_codigo(FILE *file, BYTE *codigo, BOOL *fin)
{
    // Returns 1, or -1 at the end of the file, a read error or a null file. *fin is set in both
    // cases, while *codigo is written only on success.
    ASERTO_TEXTO(file != NULL, "file");
    int c = file != NULL ? getc(file) : EOF;
    if (fin) *fin = c == EOF ? CIERTO : FALSO;
    if (c == EOF) return -1;
    if (codigo) *codigo = static_cast<BYTE>(c);
    return 1;
}

// Declares the local l and can return -1 from the enclosing function. It expands to several
// statements, so it has to stand at the start of a function body and not under an unbraced if.
#define LECTOR(file)                                          \
    ASERTO_TEXTO((file) != NULL, "file");                     \
    if ((file) == NULL) return -1;                            \
    lector_t l = de_fichero(file)

// The code must be the one vplf_lee_codigo has just returned, since the payload length depends on
// it: six bytes for 00, one for 0A.
int vplf_lee_atributos(FILE *file, BYTE codigo, BYTE *inicial, BYTE *capa, BYTE *pluma, BYTE *color,
                       BYTE *tipo_linea, BYTE *extra)
{
    LECTOR(file);
    return atributos(&l, codigo, inicial, capa, pluma, color, tipo_linea, extra);
}

// On success the caller owns *nombre; on a damaged record it is NULL.
int vplf_lee_capa(FILE *file, BYTE *capa, char **nombre, BYTE *pluma, BYTE *color, BYTE *tipo_linea, BYTE *extra)
{
    LECTOR(file);
    return capa_def(&l, capa, nombre, pluma, color, tipo_linea, extra);
}

int vplf_lee_linea(FILE *file, double *x1, double *y1, double *x2, double *y2)
{
    LECTOR(file);
    double *v[4] = {x1, y1, x2, y2};
    return coordenadas(&l, v, 4);
}

int vplf_lee_circulo(FILE *file, double *xc, double *yc, double *r)
{
    LECTOR(file);
    double *v[3] = {xc, yc, r};
    return coordenadas(&l, v, 3);
}

int vplf_lee_arco(FILE *file, double *xc, double *yc, double *x1, double *y1, double *x2, double *y2)
{
    LECTOR(file);
    double *v[6] = {xc, yc, x1, y1, x2, y2};
    return coordenadas(&l, v, 6);
}

// The count includes the fill byte, so four corners in short form give 8 * 3 + 1 = 25.
int vplf_lee_solido(FILE *file, double *x1, double *y1, double *x2, double *y2, double *x3, double *y3,
                    double *x4, double *y4, BOOL *relleno)
{
    LECTOR(file);
    double *v[8] = {x1, y1, x2, y2, x3, y3, x4, y4};
    return solido(&l, v, relleno);
}

int vplf_lee_vertice(FILE *file, double *x, double *y)
{
    LECTOR(file);
    double *v[2] = {x, y};
    return coordenadas(&l, v, 2);
}

// With the stream just past the record's code, *pos receives the file offset where X begins.
int vplf_lee_texto(FILE *file, char **texto, double *x, double *y, BYTE *justificacion, double *alto,
                   double *ancho, double *coseno, double *seno, double *longitud, int32_t *pos)
{
    LECTOR(file);
    return texto_cuerpo(&l, texto, x, y, justificacion, alto, ancho, coseno, seno, longitud, pos);
}

int vplf_lee_texto_con_clave(FILE *file, char **texto, double *x, double *y, BYTE *justificacion,
                             double *alto, double *ancho, double *coseno, double *seno, double *longitud,
                             int32_t *pos, char **clave, double *dx, double *dy, int32_t *pos_clave)
{
    LECTOR(file);
    // Cleared before the text is read, so a failure there still leaves the caller a defined
    // pointer.
    if (clave) *clave = NULL;
    int t = texto_cuerpo(&l, texto, x, y, justificacion, alto, ancho, coseno, seno, longitud, pos);
    if (t < 0) return -1;
    int k = clave_cuerpo(&l, clave, dx, dy, pos_clave);
    if (k < 0) {
        // The text was read well and is owned by now. Releasing it means that the caller gets both
        // strings or neither.
        libera(texto);
        return -1;
    }
    return t + k;
}

int vplf_lee_cadena(FILE *file, char **texto)
{
    LECTOR(file);
    // cad writes its output only on success, so without this a damaged title would leave the
    // caller's pointer unset.
    if (texto) *texto = NULL;
    return cad(&l, texto);
}

int vplf_lee_total(FILE *file, BYTE *indice, double *valor)
{
    LECTOR(file);
    return total_reg(&l, indice, valor);
}

int vplf_lee_cad(FILE *file, char **copia)
{
    LECTOR(file);
    if (copia) *copia = NULL;
    return cad(&l, copia);
}

/* ---------------------------------------------------------------- the trailer */

BOOL vplf_cola_completa(FILE *file)
{
    // Expects the stream just after an FF and tells whether what follows has the exact length of a
    // trailer. The block count stands three bytes from the end, so 2 blocks require 2 * 8 + 3 = 19
    // bytes after the FF. The offsets themselves and the highest layer are not examined.
    if (file == NULL) return FALSO;
    long pos = ftell(file);
    if (pos < 0 || fseek(file, 0, SEEK_END) != 0) return FALSO;
    long longitud = ftell(file);
    uint8_t b[2];
    BOOL bien = longitud - pos >= 3 && fseek(file, longitud - 3, SEEK_SET) == 0 && fread(b, 1, 2, file) == 2 &&
                longitud - pos == 8L * (b[0] | (b[1] << 8)) + 3;
    // The position is put back whatever the answer, so the caller's stream stands just after the
    // FF as before.
    fseek(file, pos, SEEK_SET);
    return bien;
}

/* ---------------------------------------------------------------- checks of a block */

// The block exists, is closed and lies wholly before the current position.
static BOOL bloque_accesible(const vplf_t *salida, uint16_t bloque, long pos_actual)
{
    // Each condition is both asserted and tested, so a refusal is reported and then also answered
    // with FALSO.
    ASERTO(bloque < salida->m_numBloques);
    if (bloque >= salida->m_numBloques || salida->m_FinBloque == NULL || salida->m_ComBloque == NULL) return FALSO;
    ASERTO(salida->m_FinBloque[bloque] != 0);
    // An end offset of 0 marks a block still being written, which has no extent to read yet.
    if (salida->m_FinBloque[bloque] == 0) return FALSO;
    ASERTO_TEXTO(pos_actual > static_cast<long>(salida->m_FinBloque[bloque]), "posActual > salida->m_FinBloque[bloque]");
    // The position must be past the FE byte itself: a block whose FE is at 149 is accessible from
    // position 150 on.
    return pos_actual > static_cast<long>(salida->m_FinBloque[bloque]) ? CIERTO : FALSO;
}

// The bytes of a block, FD to FE inclusive (a heap block of *n bytes); NULL when unreadable.
static uint8_t *lee_bloque(vplf_t *salida, uint16_t bloque, size_t *n)
{
    // The index is used unchecked, so bloque_accesible has to accept the block first. The file
    // position is left moved, on success and on failure alike, and the caller restores it.
    uint32_t com = salida->m_ComBloque[bloque], fin = salida->m_FinBloque[bloque];
    // Also keeps the unsigned subtraction below from wrapping. With FD at 100 and FE at 149 the
    // size is 50 bytes, both codes included.
    if (fin <= com) return NULL;
    *n = static_cast<size_t>(fin - com) + 1;
    uint8_t *b = static_cast<uint8_t *>(mem_malloc(*n));
    if (fseek(salida->m_file, static_cast<long>(com), SEEK_SET) != 0 || fread(b, 1, *n, salida->m_file) != *n) {
        mem_free(b);
        return NULL;
    }
    return b;
}

/* ---------------------------------------------------------------- outline */

typedef struct transf_t {
    // Filled once in vplf_contorno from its displacement, cosine, sine and scale divisor, then
    // passed unchanged with every record, so all the parts of a drawing are placed alike.
    double dx, dy, c, s, div;
} transf_t;

// One record's points into the outline.
static BOOL contorno_registro(lector_t *l, BYTE codigo, int32_t *pos, BOOL todo, int16_t *estilo,
                              BYTE *capa_alta, int16_t familia, int32_t valor, const texto_var_t *tv,
                              const totales_t *tot, envolvente_t *pol, int16_t modo, int32_t incremento,
                              const transf_t *t)
{
    // Shared by the coordinate records: p points at the slots of v, and each case uses the first
    // ones it needs. The values go to the outline only after the whole record has been read.
    double v[8];
    double *p[8] = {&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7]};
    int n = -1;
    switch (codigo) {
    case VPLF_ATRIBUTOS:
    case VPLF_SOLO_CAPA: {
        BYTE extra = 255;
        n = atributos(l, codigo, NULL, NULL, NULL, NULL, NULL, &extra);
        // The values 254 and 255 leave the style as it was, so a layer-only record, which yields
        // 254, does not disturb it. The style lives in the caller and applies to the texts that
        // follow.
        if (n >= 0 && extra != 255 && extra != 254) *estilo = extra;
        break;
    }
    case VPLF_CAPA: {
        BYTE capa = 0;
        n = capa_def(l, &capa, NULL, NULL, NULL, NULL, NULL);
        // Counts layer definitions, not the layers named in attribute records.
        if (n >= 0 && capa > *capa_alta) *capa_alta = capa;
        break;
    }
    case VPLF_LINEA:
        n = coordenadas(l, p, 4);
        if (n >= 0) vplan_limites_linea(v[0], v[1], v[2], v[3], pol, modo, t->dx, t->dy, t->c, t->s, t->div);
        break;
    case VPLF_CIRCULO:
    case VPLF_CIRCULO_RELLENO:
        n = coordenadas(l, p, 3);
        if (n >= 0) vplan_limites_circulo(v[0], v[1], v[2], pol, modo, t->dx, t->dy, t->c, t->s, t->div);
        break;
    case VPLF_ARCO:
        n = coordenadas(l, p, 6);
        if (n >= 0) vplan_limites_arco(v[0], v[1], v[2], v[3], v[4], v[5], pol, modo, t->dx, t->dy, t->c, t->s, t->div);
        break;
    case VPLF_SOLIDO:
        n = solido(l, p, NULL);
        if (n >= 0) {
            // The solid's pairs are stored as X Y, X Y and so on, while the limits function takes
            // the abscissas and ordinates in two separate arrays.
            const double xs[4] = {v[0], v[2], v[4], v[6]}, ys[4] = {v[1], v[3], v[5], v[7]};
            vplan_limites_solido(xs, ys, pol, modo, t->dx, t->dy, t->c, t->s, t->div);
        }
        break;
    case VPLF_VERTICE:
        n = coordenadas(l, p, 2);
        if (n >= 0) vplan_limites_anyade_punto(v[0], v[1], pol, modo, t->dx, t->dy, t->c, t->s, t->div);
        break;
    case VPLF_TEXTO:
    case VPLF_TEXTO_CON_CLAVE: {
        char *texto = NULL;
        double x = 0, y = 0, alto = 0, ancho = 0, c = 1, s = 0, longitud = 0, ox = 0, oy = 0;
        BYTE just = 1;
        n = texto_cuerpo(l, &texto, &x, &y, &just, &alto, &ancho, &c, &s, &longitud, NULL);
        // The key itself is dropped, but its displacement is kept, since the box is taken at X +
        // DX, Y + DY. For a plain text both stay 0.
        if (n >= 0 && codigo == VPLF_TEXTO_CON_CLAVE) suma(&n, clave_cuerpo(l, NULL, &ox, &oy, NULL));
        if (n >= 0) {
            // The length is measured at the file's own height: the box is taken
            // in the file's coordinates and transformed afterwards, as a whole.
            vplan_expande_texto(texto, familia, valor, tv, tot, *estilo, alto, ancho, incremento, &longitud);
            vplan_limites_texto(x + ox, y + oy, just, alto, c, s, longitud, pol, modo, t->dx, t->dy, t->c, t->s, t->div);
        }
        if (texto != NULL) cad_libera(texto);
        break;
    }
    case VPLF_CADENA:
        ASERTO_TEXTO(todo, "bloque == USHRT_MAX");
        // The caller has already counted the code byte, so position 1 means that the title's code
        // was the very first byte of the file.
        ASERTO(*pos == 1);
        if (!todo || *pos != 1) return FALSO;
        n = cad(l, NULL);
        break;
    case VPLF_TOTAL: n = total_reg(l, NULL, NULL); break;
    case VPLF_COMIENZA_POLILINEA:
    case VPLF_TERMINA_POLILINEA: n = 0; break;
    case VPLF_COMIENZA_BLOQUE:
    case VPLF_TERMINA_BLOQUE:
        // The block reader covers only what lies between FD and FE, so meeting a block code there
        // means a block within a block. In a whole file the codes are stepped over and the
        // contents count as drawing.
        ASERTO_TEXTO(todo, "bloque == USHRT_MAX");
        if (!todo) return FALSO;
        n = 0;
        break;
    default: return FALSO;
    }
    if (n < 0) return FALSO;
    *pos += n;
    return CIERTO;
}

// A drawing of one point, or of points on one straight line, leaves an
// outline of one or two vertices, which nothing can place.  It becomes the
// rectangle of its limits, one unit wider on each side of a limit with no
// width, so the drawing keeps its place and size.
static void contorno_sin_area(envolvente_t *pol)
{
    // Widening stops at the limits of int32_t, so the step of one unit cannot overflow. Points
    // from (10,5) to (30,5) give x 10..30 and y 4..6; a single point at (10,5) gives x 9..11 and y
    // 4..6.
    auto ensancha = [](int32_t *menor, int32_t *mayor) {
        if (*menor != *mayor) return;
        if (*menor > INT32_MIN) (*menor)--;
        if (*mayor < INT32_MAX) (*mayor)++;
    };
    // The limits are copied out first because the outline is released and initialised again before
    // the corners are added. The corners go in order around the rectangle.
    int32_t x0 = pol->xmin, x1 = pol->xmax, y0 = pol->ymin, y1 = pol->ymax;
    ensancha(&x0, &x1);
    ensancha(&y0, &y1);
    mt_envolvente_libera(pol);
    mt_envolvente_inicializa(pol);
    mt_envolvente_anyade_punto(pol, x0, y0);
    mt_envolvente_anyade_punto(pol, x1, y0);
    mt_envolvente_anyade_punto(pol, x1, y1);
    mt_envolvente_anyade_punto(pol, x0, y1);
}

// Outlines one closed block or the whole file, reading the records again from the channel's own
// file. A block is loaded into memory, while a whole file is read in place and must end in FF and
// a complete trailer. Once reading has begun, the paths put the file position back, so a writer
// can go on where it was. With modo 0 the outline has at least three vertices on success;
// otherwise just the limits are used.
BOOL vplf_contorno(vplf_t *salida, uint16_t bloque, int16_t familia, int32_t valor,
                   const struct texto_var_t *textoVar, const struct totales_t *totales, envolvente_t *pol,
                   int16_t modo, int32_t incremento, BYTE *capa_mas_alta, double dx, double dy,
                   double coseno, double seno, double divEscala)
{
    ASERTO(salida);
    ASERTO_PUNTERO(pol);
    if (salida == NULL || pol == NULL || salida->m_file == NULL) return FALSO;
    // Written as a negated condition so that a NaN is refused too, along with infinities, zero and
    // negative divisors.
    if (!(std::isfinite(divEscala) && divEscala > 0.)) {
        ASERTO(divEscala > 0.);
        return FALSO;
    }
    const transf_t t = {dx, dy, coseno, seno, divEscala};
    BOOL todo = bloque == VPLF_TODO_EL_FICHERO ? CIERTO : FALSO;
    FILE *f = salida->m_file;
    // Puts pending records into the file before they are read back; a stream open for update also
    // needs a flush or a seek between writing and reading.
    fflush(f);
    long pos_actual = ftell(f);
    uint8_t *bloque_mem = NULL;
    size_t n_bloque = 0;
    lector_t l;
    if (todo) {
        rewind(f);
        l = de_fichero(f);
    } else {
        if (!bloque_accesible(salida, bloque, pos_actual)) return FALSO;
        bloque_mem = lee_bloque(salida, bloque, &n_bloque);
        // Restored before the result is tested, because lee_bloque moves the position even when it
        // fails. The rest of the block's work is done in memory.
        fseek(f, pos_actual, SEEK_SET);
        if (bloque_mem == NULL) return FALSO;
        ASERTO(bloque_mem[0] == 0xFD);   // codigo == 0xFD
        if (bloque_mem[0] != VPLF_COMIENZA_BLOQUE) {
            mem_free(bloque_mem);
            return FALSO;
        }
        // For a block of 50 bytes this reads indexes 1 to 48: p starts after the FD and n = 49
        // leaves out the FE, which is checked separately after the loop.
        l = lector_t{NULL, bloque_mem, n_bloque - 1, 1};   // the records between FD and FE
    }
    // Whatever pol held is discarded only from here on; the earlier refusals leave it as it was.
    mt_envolvente_libera(pol);
    mt_envolvente_inicializa(pol);
    BYTE capa_alta = 0;
    int16_t estilo = 0;
    // Counts the bytes consumed. A block begins at 1 because its FD is already behind the reader.
    int32_t pos = todo ? 0 : 1;
    BOOL bien = CIERTO, fin = FALSO;
    while (bien) {
        // Running out of bytes is the normal end just for a block. A whole file has to reach its
        // FF, so there the same condition is an error.
        if (!todo && l.p >= l.n) break;   // the block's end offset reached
        int c = lee_byte(&l);
        if (c < 0) {
            bien = FALSO;
            break;
        }
        pos++;
        if (c == VPLF_FIN) {
            ASERTO_TEXTO(todo, "bloque == USHRT_MAX");
            // An FF where a code is expected ends the records, but counts as the real end only if
            // the trailer length agrees.
            if (todo) fin = vplf_cola_completa(f);
            else bien = FALSO;
            break;
        }
        bien = contorno_registro(&l, static_cast<BYTE>(c), &pos, todo, &estilo, &capa_alta, familia, valor,
                                 textoVar, totales, pol, modo, incremento, &t);
    }
    if (todo) fseek(f, pos_actual, SEEK_SET);
    if (bloque_mem != NULL) {
        // The FE was kept out of the reader's range, so it is verified here before the bytes are
        // released.
        if (bien && bloque_mem[n_bloque - 1] != VPLF_TERMINA_BLOQUE) bien = FALSO;
        mem_free(bloque_mem);
    }
    if (todo && !fin) bien = FALSO;
    if (capa_mas_alta != NULL) *capa_mas_alta = capa_alta;
    if (!bien) return FALSO;
    // A mode other than 0 is expected to gather limits without vertices, so the test for a usable
    // polygon applies to mode 0 alone.
    if (modo != 0) {
        ASERTO(pol->numVertices == 0);
    } else {
        if (pol->numVertices == 0) return FALSO;
        if (pol->numVertices < 3) contorno_sin_area(pol);
        ASERTO(pol->numVertices >= 3);
    }
    // a file whose records gave no point (nothing drawn) answers FALSO
    BOOL puesto = pol->xmin != INT32_MAX && pol->ymin != INT32_MAX && pol->xmax != INT32_MIN && pol->ymax != INT32_MIN;
    // Limits still at their extreme starting values mean that no point was added. Such a drawing
    // has no place, so its limits must not be taken as a result.
    if (!puesto) return FALSO;
    ASERTO(pol->xmax >= pol->xmin && pol->ymax >= pol->ymin);
    return CIERTO;
}

/* ---------------------------------------------------------------- move in place */

// Moves one coordinate pair in the block's bytes; FALSO when either would change its form.
static BOOL mueve_par(uint8_t *b, lector_t *l, double dx, double dy)
{
    // The first pass moves X by dx and the second Y by dy. The old value is read through l from
    // the source, and the new bytes go to the same offset in b, the copy.
    for (int k = 0; k < 2; k++) {
        size_t inicio = l->p;
        double v;
        int n = coordenada(l, &v);
        if (n < 0) return FALSO;
        uint8_t nuevo[8];
        // The new value must take as many bytes as the old one, because nothing after it may
        // shift. The short form reaches 83.88607, so moving 83 by 1 would need 7 bytes instead of
        // 3 and is refused.
        if (vplf_codifica_coordenada(v + (k == 0 ? dx : dy), nuevo) != n) return FALSO;
        memcpy(b + inicio, nuevo, static_cast<size_t>(n));
    }
    return CIERTO;
}

static BOOL mueve_pares(uint8_t *b, lector_t *l, int pares, double dx, double dy)
{
    // Pairs moved before a failure stay changed in the copy, which the caller then discards.
    for (int i = 0; i < pares; i++)
        if (!mueve_par(b, l, dx, dy)) return FALSO;
    return CIERTO;
}

// Shifts a closed block without changing its length, so the offsets in the block table and
// everything written after it stay valid. It needs a stream open for both reading and writing, as
// the block is read back and then overwritten. FALSO means that the block's bytes in the file were
// not touched by this move.
BOOL vplf_desplaza_bloque(vplf_t *salida, uint16_t bloque, double dx, double dy)
{
    ASERTO(salida);
    if (salida == NULL || salida->m_file == NULL) return FALSO;
    FILE *f = salida->m_file;
    fflush(f);
    long pos_actual = ftell(f);
    if (!bloque_accesible(salida, bloque, pos_actual)) return FALSO;
    size_t n = 0;
    uint8_t *b = lee_bloque(salida, bloque, &n);
    if (b == NULL) {
        fseek(f, pos_actual, SEEK_SET);
        ASERTO_TEXTO(FALSO, "error == FALSO");
        return FALSO;
    }
    // The records are moved in a copy of the block; the file is written only
    // when every record could be moved.
    uint8_t *nuevo = static_cast<uint8_t *>(mem_malloc(n));
    // Starting from a full copy, only the moved coordinates have to be replaced; codes, strings,
    // sizes and directions are already in place.
    memcpy(nuevo, b, n);
    lector_t l = {NULL, b, n - 1, 1};
    // Both end codes are checked before any record is walked, since the table's offsets alone do
    // not prove that these bytes are a block.
    BOOL bien = b[0] == VPLF_COMIENZA_BLOQUE && b[n - 1] == VPLF_TERMINA_BLOQUE;
    while (bien && l.p < l.n) {
        int c = lee_byte(&l);
        switch (c) {
        case VPLF_LINEA: bien = mueve_pares(nuevo, &l, 2, dx, dy); break;
        case VPLF_CIRCULO:
        // The radius is a length, not a position, so it is read past and left as it is.
        case VPLF_CIRCULO_RELLENO: bien = mueve_pares(nuevo, &l, 1, dx, dy) && coordenada(&l, NULL) > 0; break;
        case VPLF_ARCO: bien = mueve_pares(nuevo, &l, 3, dx, dy); break;
        case VPLF_SOLIDO: {
            bien = mueve_pares(nuevo, &l, 4, dx, dy);
            // Not read after a failed move; the -1 then makes the next test fail as well.
            int relleno = bien ? lee_byte(&l) : -1;
            bien = relleno == 0 || relleno == 1;
            break;
        }
        case VPLF_VERTICE: bien = mueve_pares(nuevo, &l, 1, dx, dy); break;
        case VPLF_TEXTO:
        case VPLF_TEXTO_CON_CLAVE: {
            bien = cad(&l, NULL) > 0 && mueve_pares(nuevo, &l, 1, dx, dy);
            int j = bien ? lee_byte(&l) : -1;
            // These fields do not change with a displacement. They are read to reach the next
            // record and to detect a damaged one before anything is written.
            bien = bien && j > 0 && j < 16 && tamanyo(&l, NULL) > 0 && tamanyo(&l, NULL) > 0 &&
                   direccion(&l, NULL) > 0 && direccion(&l, NULL) > 0 && coordenada(&l, NULL) > 0;
            if (bien && c == VPLF_TEXTO_CON_CLAVE) bien = clave_cuerpo(&l, NULL, NULL, NULL, NULL) > 0;   // the offset stays
            break;
        }
        case VPLF_ATRIBUTOS:
        case VPLF_SOLO_CAPA:
        case VPLF_CAPA:
        // These four records have at least one payload byte, so here a count of 0 would be an
        // error too, unlike in salta_registro's general result.
        case VPLF_TOTAL: bien = salta_registro(&l, static_cast<BYTE>(c)) > 0; break;
        case VPLF_COMIENZA_POLILINEA:
        case VPLF_TERMINA_POLILINEA: break;
        default:   // a title, a block code or any other code inside a block
            ERROR_INTERNO();
            bien = FALSO;
            break;
        }
    }
    if (bien) bien = l.p == l.n ? CIERTO : FALSO;   // pos == salida->m_FinBloque[bloque]
    ASERTO_TEXTO(bien, "pos == salida->m_FinBloque[bloque]");
    if (bien) {
        // One write over the old bytes, from FD to FE, possible because the length is unchanged.
        lc_fseek(f, static_cast<int32_t>(salida->m_ComBloque[bloque]), SEEK_SET);
        lc_fwrite(nuevo, 1, n, f, MODULO_FUENTE, __LINE__);
    }
    // Done on success and on failure, so that the channel's next record goes after the existing
    // ones and not into the middle of the file.
    lc_fseek(f, static_cast<int32_t>(pos_actual), SEEK_SET);
    mem_free(nuevo);
    mem_free(b);
    return bien;
}

/* ---------------------------------------------------------------- scaled copy */

// One record of the source, scaled, into the destination; FALSO when the source is damaged.
static BOOL copia_registro(FILE *o, BYTE codigo, vplf_t *d, double f, BYTE *capa_alta)
{
    FILE *df = d->m_file;
    double v[8];
    double *p[8] = {&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7]};
    // Reads from the source's current position, just after the code that the caller consumed.
    lector_t l = de_fichero(o);
    switch (codigo) {
    case VPLF_ATRIBUTOS:
    case VPLF_SOLO_CAPA: {
        // Both attribute forms pass through the same six values, with the short one filled in as
        // 255 and 254, so a single call to the writer serves either.
        BYTE a[6];
        if (atributos(&l, codigo, &a[0], &a[1], &a[2], &a[3], &a[4], &a[5]) <= 0) return FALSO;
        vplf_graba_atributos(a[0], a[1], a[2], a[3], a[4], a[5], df);
        return CIERTO;
    }
    case VPLF_CAPA: {
        BYTE a[5];
        char *nombre = NULL;
        if (capa_def(&l, &a[0], &nombre, &a[1], &a[2], &a[3], &a[4]) <= 0) return FALSO;
        vplf_graba_capa(a[0], nombre, a[1], a[2], a[3], a[4], df);
        // The trailer's highest layer is worked out afresh from the definitions copied. Numbers
        // above 253 are copied but do not raise it.
        if (a[0] > *capa_alta && a[0] <= VPLF_CAPA_MAXIMA) *capa_alta = a[0];
        cad_libera(nombre);
        return CIERTO;
    }
    case VPLF_CADENA: {
        char *t = NULL;
        if (cad(&l, &t) <= 0) return FALSO;
        vplf_graba_cadena(t, df);
        cad_libera(t);
        return CIERTO;
    }
    case VPLF_TOTAL: {
        BYTE i;
        double valor;
        if (total_reg(&l, &i, &valor) <= 0) return FALSO;
        // Totals keep their value; the divisor applies to the drawing's geometry and sizes, not to
        // these figures.
        vplf_graba_total(i, valor, df);
        return CIERTO;
    }
    case VPLF_LINEA:
        if (coordenadas(&l, p, 4) <= 0) return FALSO;
        // f is a divisor: with f = 2 a line from (0,0) to (10,4) becomes (0,0) to (5,2). The
        // writer picks each coordinate's form again, so a record may change length.
        vplf_graba_linea(v[0] / f, v[1] / f, v[2] / f, v[3] / f, df);
        return CIERTO;
    case VPLF_CIRCULO:
    case VPLF_CIRCULO_RELLENO:
        if (coordenadas(&l, p, 3) <= 0) return FALSO;
        vplf_graba_circulo(v[0] / f, v[1] / f, v[2] / f, codigo == VPLF_CIRCULO_RELLENO ? CIERTO : FALSO, df);
        return CIERTO;
    case VPLF_ARCO:
        if (coordenadas(&l, p, 6) <= 0) return FALSO;
        vplf_graba_arco(v[0] / f, v[1] / f, v[2] / f, v[3] / f, v[4] / f, v[5] / f, df);
        return CIERTO;
    case VPLF_SOLIDO: {
        BOOL relleno;
        if (solido(&l, p, &relleno) <= 0) return FALSO;
        vplf_graba_solido(v[0] / f, v[1] / f, v[2] / f, v[3] / f, v[4] / f, v[5] / f, v[6] / f, v[7] / f, relleno, df);
        return CIERTO;
    }
    case VPLF_VERTICE:
        if (coordenadas(&l, p, 2) <= 0) return FALSO;
        vplf_graba_vertice(v[0] / f, v[1] / f, df);
        return CIERTO;
    case VPLF_TEXTO:
    case VPLF_TEXTO_CON_CLAVE: {
        char *texto = NULL, *clave = NULL;
        double x, y, alto, ancho, c, s, lon, ox = 0, oy = 0;
        BYTE just;
        int n = texto_cuerpo(&l, &texto, &x, &y, &just, &alto, &ancho, &c, &s, &lon, NULL);
        if (n > 0 && codigo == VPLF_TEXTO_CON_CLAVE) suma(&n, clave_cuerpo(&l, &clave, &ox, &oy, NULL));
        if (n > 0) {
            // -1 stands for an unknown length and must survive as such; divided by 2 it would
            // become -0.5 and pass for a measurement. The comparison is exact because -1 is stored
            // as -100000 and divides back without a remainder.
            double nl = lon == -1.0 ? lon : lon / f;
            if (codigo == VPLF_TEXTO)
                vplf_graba_texto(d, texto, x / f, y / f, just, alto / f, ancho / f, c, s, nl);
            else
                vplf_graba_texto_con_clave(d, texto, x / f, y / f, just, alto / f, ancho / f, c, s, nl, clave,
                                           ox / f, oy / f);
        }
        // Released on both outcomes; either pointer may still be NULL, for a plain text or after a
        // damaged record.
        libera(&texto);
        libera(&clave);
        return n > 0 ? CIERTO : FALSO;
    }
    case VPLF_COMIENZA_POLILINEA:
    case VPLF_TERMINA_POLILINEA: vplf_graba_codigo(codigo, df); return CIERTO;
    // The blocks are opened and closed through the writer, so the copy gets a table with its own
    // offsets. The source's offsets would be wrong once records change length.
    case VPLF_COMIENZA_BLOQUE: return vplf_comienza_bloque(d) != VPLF_MAX_BLOQUES ? CIERTO : FALSO;
    case VPLF_TERMINA_BLOQUE: return vplf_termina_bloque(d) != VPLF_MAX_BLOQUES ? CIERTO : FALSO;
    default:
        ERROR_INTERNO();
        return FALSO;
    }
}

// Copies record by record into a file beside the destination and gives it the final name only when
// the source was read to its FF and a complete trailer. A damaged source, or a block left open in
// it, makes the unfinished copy be discarded.
BOOL vplf_copia_escalada(const char *origen, const char *destino, double f)
{
    ASERTO_PUNTERO(origen);
    ASERTO_PUNTERO(destino);
    if (origen == NULL || destino == NULL) return FALSO;
    ASERTO_TEXTO(std::isfinite(f) && f > 0., "divisor > 0.");
    if (!(std::isfinite(f) && f > 0.)) return FALSO;
    std::string temporal = std::string(destino) + ".$$$";
    FILE *o = lc_fopen(origen, "rb", MODULO_FUENTE, __LINE__);
    vplf_t *d = vplf_crea();
    BYTE sin_capa = 0;
    vplf_abre(d, temporal.c_str(), "wb", &sin_capa);
    BYTE capa_alta = 0;
    BOOL bien = CIERTO, fin = FALSO;
    while (bien) {
        BYTE codigo;
        BOOL error = FALSO;
        // The records must end with FF, so running out of bytes here is reported as damage and not
        // taken as the end.
        if (vplf_lee_codigo(o, &codigo, &error) < 0) {
            informa_plano("error == FALSO", origen, __LINE__);
            bien = FALSO;
            break;
        }
        if (codigo == VPLF_FIN) {
            fin = vplf_cola_completa(o);
            if (!fin) informa_plano("codigo == 0xFF", origen, __LINE__);
            break;
        }
        bien = copia_registro(o, codigo, d, f, &capa_alta);
        if (!bien) informa_plano("leidos > 0", origen, __LINE__);
    }
    // The source is closed before the rename below, so this function holds no handle on it even if
    // destino names the same file.
    lc_fclose(o);
    // Only the last block can still be open, so looking at that one entry is enough. The index is
    // formed only after the count is known not to be 0.
    if (bien && fin && d->m_numBloques > 0 && d->m_FinBloque[d->m_numBloques - 1] == 0) {
        ASERTO_TEXTO(FALSO, "salida->m_FinBloque[salida->m_numBloques - 1] != 0L");   // a block left open in the source
        bien = FALSO;
    }
    if (bien && fin) {
        vplf_cierra(d, capa_alta);
        vdir_rename(temporal.c_str(), destino) == 0 ? (void)0 : (void)(bien = FALSO);
        ASERTO_TEXTO(bien, "rename == 0");
    } else {
        d->m_grabando = FALSO;   // the unfinished copy gets no trailer
        vplf_cierra(d, 0);
        vdir_remove(temporal.c_str());
        bien = FALSO;
    }
    // Both branches have called vplf_cierra by now, as a state must be closed and empty before it
    // is destroyed.
    vplf_destruye(d);
    return bien;
}

/* ---------------------------------------------------------------- title */

char *vplf_lee_titulo(const char *ruta, BOOL *fin)
{
    // Two kinds of NULL result are told apart by *fin: FALSO when the file does not begin with a
    // title record, CIERTO when it does but the string is damaged. A title returned belongs to the
    // caller.
    if (fin) *fin = FALSO;
    FILE *f = lc_fopen(ruta, "rb", MODULO_FUENTE, __LINE__);
    BYTE codigo = 0;
    char *titulo = NULL;
    BOOL fin_codigo = FALSO;
    // A title can only be the first record, so one code is enough to decide.
    if (vplf_lee_codigo(f, &codigo, &fin_codigo) > 0 && codigo == VPLF_CADENA) {
        if (vplf_lee_cad(f, &titulo) < 0 && fin) *fin = CIERTO;
    }
    lc_fclose(f);
    return titulo;
}

// Overwrites the title in place within its old length, so no later byte moves and the trailer's
// offsets stay right. A file without a title is left as it is and the answer is FALSO, since
// inserting one would shift every record.
BOOL vplf_cambia_titulo(const char *ruta, const char *titulo)
{
    ASERTO_PUNTERO(titulo);
    if (titulo == NULL) return FALSO;
    FILE *f = lc_fopen(ruta, "r+b", MODULO_FUENTE, __LINE__);
    BYTE codigo = 0;
    BOOL fin = FALSO, hecho = FALSO;
    char *viejo = NULL;
    if (vplf_lee_codigo(f, &codigo, &fin) > 0 && codigo == VPLF_CADENA) {
        int leidos = vplf_lee_cad(f, &viejo);
        if (leidos > 0) {
            // Zero is possible: an empty old title has no room, so the new one is cut down to
            // nothing.
            size_t l = strlen(viejo);
            ASERTO((size_t)leidos == l + 1);
            char b[VPLF_MAX_CADENA];
            // The same number is both width and precision, so the text is padded with blanks or
            // cut to the old length. With 10 bytes, "PLANTA" gets four blanks and "PLANTA PRIMERA"
            // becomes "PLANTA PRI". The old length is at most 511, so b also holds the zero.
            snprintf(b, sizeof b, "%-*.*s", static_cast<int>(l), static_cast<int>(l), titulo);
            // Goes back to the title's code; the seek is also what a stream open for update needs
            // between the reads above and the writes below.
            lc_fseek(f, 0, SEEK_SET);
            uint8_t c = VPLF_CADENA;
            lc_fwrite(&c, 1, 1, f, MODULO_FUENTE, __LINE__);
            lc_fwrite(b, 1, l + 1, f, MODULO_FUENTE, __LINE__);
            hecho = CIERTO;
        }
        if (viejo != NULL) cad_libera(viejo);
    }
    lc_fclose(f);
    return hecho;
}

/* ---------------------------------------------------------------- text variables */

static BOOL nombre_en(const char *nombre, int32_t n, const char *const *lista)
{
    // Null entries are skipped and letter case does not count. With n = 0 the list is not touched,
    // so it may then be NULL.
    for (int32_t i = 0; i < n; i++)
        if (lista[i] != NULL && cad_cadenas_iguales_may_o_min(lista[i], nombre)) return CIERTO;
    return FALSO;
}

// Gathers the names of texts that begin with @ and are in neither list, and appends them to
// *nuevos. The caller sets *num_nuevos and *nuevos beforehand, 0 and NULL for an empty list, and
// can call again with other files to go on collecting. It answers CIERTO only when the file was
// read to a complete trailer; names found before damage stay in the list.
BOOL vplf_busca_textos_variables(const char *ruta, int16_t num_conocidos, const char *const *conocidos,
                                 int16_t *num_nuevos, char ***nuevos)
{
    ASERTO_PUNTERO(num_nuevos);
    ASERTO_PUNTERO(nuevos);
    if (num_nuevos == NULL || nuevos == NULL) return FALSO;
    FILE *f = lc_fopen(ruta, "rb", MODULO_FUENTE, __LINE__);
    lector_t l = de_fichero(f);
    BOOL resultado = FALSO;
    for (;;) {
        int c = lee_byte(&l);
        if (c < 0) break;
        if (c == VPLF_FIN) {
            resultado = vplf_cola_completa(f);
            break;
        }
        if (c == VPLF_TEXTO || c == VPLF_TEXTO_CON_CLAVE) {
            char *texto = NULL;
            int n = texto_cuerpo(&l, &texto, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
            // The key is read just to get past it and to prove the record whole.
            if (n >= 0 && c == VPLF_TEXTO_CON_CLAVE) suma(&n, clave_cuerpo(&l, NULL, NULL, NULL, NULL));
            // A lone @ names nothing and is passed over as ordinary text.
            if (n >= 0 && texto[0] == '@' && texto[1] != 0) {
                const char *nombre = texto + 1;
                // Searching the new names as well keeps one used in many texts from being added
                // twice, even when the letter case differs. The count is held within int16_t.
                if (!nombre_en(nombre, num_conocidos, conocidos) &&
                    !nombre_en(nombre, *num_nuevos, const_cast<const char *const *>(*nuevos)) && *num_nuevos < INT16_MAX) {
                    *nuevos = static_cast<char **>(mem_realloc(*nuevos, (*num_nuevos + 1) * sizeof(char *)));
                    (*nuevos)[*num_nuevos] = cad_duplica(nombre);
                    (*num_nuevos)++;
                }
            }
            libera(&texto);
            if (n < 0) break;
            continue;
        }
        if (salta_registro(&l, static_cast<BYTE>(c)) < 0) break;
    }
    lc_fclose(f);
    return resultado;
}

/* ---------------------------------------------------------------- patch of a text's pair */

namespace {

// Walks the records of the whole file: the offsets where a text's position
// and a keyed text's displacement start, and the end code's offset.
BOOL recorre_registros(FILE *f, std::vector<int32_t> *pares, long *pos_fin)
{
    for (;;) {
        BYTE codigo;
        BOOL fin = FALSO;
        // A file that ends before its FF is refused, so pares is of use only when the result is
        // CIERTO.
        if (vplf_lee_codigo(f, &codigo, &fin) < 0) return FALSO;
        int n = 0;
        switch (codigo) {
        case VPLF_ATRIBUTOS:
        case VPLF_SOLO_CAPA: n = vplf_lee_atributos(f, codigo, NULL, NULL, NULL, NULL, NULL, NULL); break;
        case VPLF_CAPA: {
            char *nombre = NULL;
            n = vplf_lee_capa(f, NULL, &nombre, NULL, NULL, NULL, NULL);
            libera(&nombre);
            break;
        }
        case VPLF_LINEA: n = vplf_lee_linea(f, NULL, NULL, NULL, NULL); break;
        case VPLF_CIRCULO:
        case VPLF_CIRCULO_RELLENO: n = vplf_lee_circulo(f, NULL, NULL, NULL); break;
        case VPLF_ARCO: n = vplf_lee_arco(f, NULL, NULL, NULL, NULL, NULL, NULL); break;
        case VPLF_SOLIDO: n = vplf_lee_solido(f, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL); break;
        case VPLF_VERTICE: n = vplf_lee_vertice(f, NULL, NULL); break;
        case VPLF_CADENA: {
            char *t = NULL;
            n = vplf_lee_cadena(f, &t);
            libera(&t);
            break;
        }
        case VPLF_TOTAL: n = vplf_lee_total(f, NULL, NULL); break;
        case VPLF_TEXTO: {
            char *t = NULL;
            int32_t pos = -1;
            n = vplf_lee_texto(f, &t, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, &pos);
            libera(&t);
            // The offset is kept only when the whole record was read, not just its string.
            if (n > 0) pares->push_back(pos);
            break;
        }
        case VPLF_TEXTO_CON_CLAVE: {
            char *t = NULL, *clave = NULL;
            int32_t pos = -1, pos_clave = -1;
            n = vplf_lee_texto_con_clave(f, &t, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, &pos, &clave, NULL,
                                         NULL, &pos_clave);
            libera(&t);
            libera(&clave);
            if (n > 0) {
                // A keyed text gives two patchable pairs, its position and its displacement, in
                // file order.
                pares->push_back(pos);
                pares->push_back(pos_clave);
            }
            break;
        }
        case VPLF_COMIENZA_POLILINEA:
        case VPLF_TERMINA_POLILINEA:
        case VPLF_COMIENZA_BLOQUE:
        // No payload to read; 1 stands for success, because the common test after the switch
        // rejects 0.
        case VPLF_TERMINA_BLOQUE: n = 1; break;
        case VPLF_FIN:
            *pos_fin = ftell(f) - 1;
            // The end code has just been read, so its own offset is one less than the stream's
            // position. The walk succeeds only if the trailer's length agrees as well.
            return vplf_cola_completa(f);
        default: return FALSO;
        }
        if (n <= 0) return FALSO;
    }
}

// Bytes of the coordinate stored at b[p] (3 or 7), 0 when cut short.
size_t largo_coordenada(const std::vector<uint8_t> &b, size_t p)
{
    // Both tests compare with the size before reading or answering, so neither a missing prefix
    // nor a cut long form leads past the end of b.
    if (p + 3 > b.size()) return 0;
    const size_t n = b[p] == 0xFF && b[p + 1] == 0xFF && b[p + 2] == 0xFF ? 7 : 3;
    return p + n <= b.size() ? n : 0;
}

}   // namespace

// Replaces one X Y pair of a text or of its key's displacement, at an offset such as the text
// readers report. The file is rebuilt in memory, because the new pair may have another length, and
// then substituted through a temporary. It returns rejected, equal or done, and *cambio tells by
// how many bytes the later contents moved, 0 unless the patch was made.
int vplfile_parchea(const char *ruta, int32_t posicion, double x, double y, int32_t *cambio)
{
    if (cambio != NULL) *cambio = 0;
    ASERTO_PUNTERO(ruta);
    if (ruta == NULL) return VPLF_PARCHE_RECHAZADO;
    // Gives every refusal the same report, with the file, the byte and the reason, and supplies
    // the value to return.
    auto rechaza = [&](const char *por_que) {
        aviso_interno("No se puede cambiar el fichero de dibujo %s en el byte %ld: %s", FALSO, ruta, (long)posicion,
                      por_que);
        return VPLF_PARCHE_RECHAZADO;
    };
    // A coordinate is stored in units of 1/100000 within an int32_t, so the limit is about
    // 21474.83647 either way. Non-finite values are tested first, and the writer's clamping is not
    // relied on.
    if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) * 100000.0 > 2147483647.0 ||
        std::fabs(y) * 100000.0 > 2147483647.0)
        return rechaza("la posici\xA2" "n no cabe en el fichero");
    FILE *f = lc_fopen_si_existe(ruta, "rb");
    if (f == NULL) return rechaza("no se puede leer");
    std::vector<uint8_t> b;
    uint8_t trozo[65536];
    size_t leidos;
    while ((leidos = fread(trozo, 1, sizeof trozo, f)) > 0) b.insert(b.end(), trozo, trozo + leidos);
    // The same open file is read twice: first whole into b, then record by record from the start.
    rewind(f);
    std::vector<int32_t> pares;
    long pos_fin = -1;
    const BOOL entero = recorre_registros(f, &pares, &pos_fin);
    lc_fclose(f);
    if (!entero || pos_fin < 0) return rechaza("el fichero est\xA0" " da\xA4" "ado o no tiene su cola");
    // Only an offset found by walking the records is accepted. An arbitrary one could hit the
    // middle of a number or a string, and a negative one matches nothing, which makes the
    // conversion to size_t below sound.
    if (std::find(pares.begin(), pares.end(), posicion) == pares.end())
        return rechaza("no es la posici\xA2" "n de un texto");
    const size_t p = (size_t)posicion;
    const size_t l1 = largo_coordenada(b, p), l2 = l1 > 0 ? largo_coordenada(b, p + l1) : 0;
    // The second coordinate starts where the first one ends, whatever its form, and the pair has
    // to finish before the end code.
    if (l1 == 0 || l2 == 0 || p + l1 + l2 > (size_t)pos_fin) return rechaza("el fichero est\xA0" " da\xA4" "ado");
    // Room for two coordinates in the long form, 7 bytes each.
    uint8_t nuevo[14];
    const int n1 = vplf_codifica_coordenada(x, nuevo);
    const int n2 = vplf_codifica_coordenada(y, nuevo + n1);
    const size_t viejo = l1 + l2, largo = (size_t)(n1 + n2);
    // Compared as stored bytes, so a change smaller than the file's resolution counts as no change
    // and the file is not rewritten.
    if (largo == viejo && std::equal(nuevo, nuevo + largo, b.begin() + (long)p)) return VPLF_PARCHE_IGUAL;
    // The new contents are the bytes before the pair, the new pair, and everything after the old
    // one. If X goes from 83 to 84 and Y stays short, 6 bytes become 10 and delta is 4.
    std::vector<uint8_t> c(b.begin(), b.begin() + (long)p);
    c.insert(c.end(), nuevo, nuevo + largo);
    c.insert(c.end(), b.begin() + (long)(p + viejo), b.end());
    // the trailer's block offsets past the pair move with the bytes
    const long delta = (long)largo - (long)viejo;
    // The first byte after the FF in the rebuilt contents, so the shift has to be added to the old
    // offset.
    const size_t cola = (size_t)(pos_fin + delta) + 1;
    // Counts four-byte offsets, two for each block; the 3 are the block count and the highest
    // layer. Two blocks leave 19 - 3 = 16 bytes, hence 4 offsets.
    const size_t bloques = (c.size() - cola - 3) / 4;
    for (size_t k = 0; k < bloques; k++) {
        uint8_t *q = &c[cola + 4 * k];
        uint32_t v = (uint32_t)q[0] | ((uint32_t)q[1] << 8) | ((uint32_t)q[2] << 16) | ((uint32_t)q[3] << 24);
        // A block that ends before the pair keeps both offsets, one that contains it moves only
        // its end, and a later one moves both. No offset can equal p, since p holds a coordinate
        // and not a block code.
        if (v > (uint32_t)p) {
            // Computed in a signed type because delta is negative when a long pair becomes a short
            // one.
            v = (uint32_t)((long)v + delta);
            q[0] = (uint8_t)v;
            q[1] = (uint8_t)(v >> 8);
            q[2] = (uint8_t)(v >> 16);
            q[3] = (uint8_t)(v >> 24);
        }
    }
    char *temporal = NULL;
    FILE *t = fich_abre_temporal(ruta, "wb", &temporal);
    if (t == NULL) return rechaza("no se puede escribir en su carpeta");
    // Checked before the substitution, so an incomplete temporary is removed and does not take the
    // file's name.
    const BOOL escrito = fwrite(c.data(), 1, c.size(), t) == c.size() ? CIERTO : FALSO;
    if (!escrito) {
        fclose(t);
        vdir_remove(temporal);
        cad_libera(temporal);
        return rechaza("no se puede escribir en su carpeta");
    }
    fich_cierra_sustituyendo(t, temporal, ruta);
    cad_libera(temporal);
    // Offsets that the caller holds for later places in this file have to be moved by this amount.
    if (cambio != NULL) *cambio = (int32_t)delta;
    return VPLF_PARCHE_HECHO;
}

// The same patch with its arguments in another order; the result codes are passed on, but the
// change in length is not handed back.
int vplan_parchea_fpl(double x, double y, int32_t posicion, const char *nombre)
{
    return vplfile_parchea(nombre, posicion, x, y);
}
