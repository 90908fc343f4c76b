// lcretal.cpp - readers of the slab model's work files.
#define MODULO_FUENTE "loscomun (LOSALIB2)"
#include "lcretal.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

#include "lcrechazo.h"
#include "veassert.h"
#include "velkio.h"
#include "velkspy.h"

// Loads the slab model's work files into tables and answers queries on bars. Stored entries are
// packed and little-endian, so they are read as raw bytes and decoded field by field, after the
// counts have been checked against the file's size; a mismatch ends the program through
// lc_rechaza. Loose bars and slab lookups depend on the globals below and on the node numbering,
// which must describe the current mesh before the call. External bars are kept apart, in a table
// of fixed-size blocks that grows by one block at a time.
FILE *s_fileSueltas = NULL;
// Running totals: mesh m owns the entries from [m] up to, but excluding, [m + 1], so the table
// needs one element more than there are meshes.
uint16_t *s_numSueltasMalla = NULL;
uint16_t s_numMallaAbsoluta = 0;
lc_barra_suelta_t *s_tablaBarrasSueltas = NULL;
// Indexed from 0 by slab within the current mesh, as lc_indice_losa_de_barra answers.
const lc_losa_prulos_t *s_DatosLosa = NULL;

namespace {

// Flushes first so that bytes still buffered count in the size. A failure gives -1, which makes
// quedan negative at any position, and the size checks then refuse the file.
int64_t longitud(FILE *f)
{
    struct stat st;
    fflush(f);
    if (fstat(fileno(f), &st) != 0) return -1;
    return (int64_t)st.st_size;
}

// Bytes left after the stream's position.
int64_t quedan(FILE *f) { return longitud(f) - lc_ftell64(f); }

[[noreturn]] __attribute__((format(printf, 2, 3))) void danyado(FILE *f, const char *formato, ...)
{
    char detalle[200];
    va_list ap;
    va_start(ap, formato);
    vsnprintf(detalle, sizeof detalle, formato, ap);
    va_end(ap);
    // The name is fetched before the place is cleared. With no stream or place set, lc_rechaza
    // adds nothing, and the reason names the damaged file rather than the one being read for the
    // model.
    const char *nombre = vio_nombre_fichero(f, NULL);
    lc_pon_fichero_rechazo(NULL, NULL);
    lc_pon_lugar(-1, -1, -1);
    lc_rechaza(LC_RECHAZO_FICHERO, "Fichero %s da\xA4\x61\x64o: %s", nombre ? nombre : "?", detalle);
}

uint16_t lee_u16(FILE *f)
{
    uint8_t b[2];
    lc_fread(b, 1, 2, f, MODULO_FUENTE, __LINE__);
    return (uint16_t)(b[0] | b[1] << 8);
}

uint32_t u32_de(const uint8_t *b) { return (uint32_t)b[0] | (uint32_t)b[1] << 8 | (uint32_t)b[2] << 16 | (uint32_t)b[3] << 24; }
// Assembles the bits as an integer and copies them, which needs no alignment of b.
double f64_de(const uint8_t *b)
{
    uint64_t u = 0;
    for (int i = 0; i < 8; i++) u |= (uint64_t)b[i] << (8 * i);
    double v;
    memcpy(&v, &u, 8);
    return v;
}

// One overload per entry type, chosen by lee_tabla from its T. Fields lie at 0, 4, 6 and 14, 22
// bytes in all with no padding, so the struct cannot be read straight from the file.
void decodifica(const uint8_t *b, lc_nudo_retal_t *e)
{
    e->nudo = u32_de(b), e->nudoconex = (uint16_t)(b[4] | b[5] << 8), e->dx = f64_de(b + 6), e->dy = f64_de(b + 14);
}
void decodifica(const uint8_t *b, int32_t *e) { *e = (int32_t)u32_de(b); }
// 26 bytes: 4 + 1 + 1 + 4 + 8 + 8.
void decodifica(const uint8_t *b, lc_nudo_viga_retal_t *e)
{
    e->nudo = u32_de(b), e->coaccion = (char)b[4], e->reservado = b[5], e->nudoviga = (int32_t)u32_de(b + 6);
    e->dx = f64_de(b + 10), e->dy = f64_de(b + 18);
}
void decodifica(const uint8_t *b, lc_barra_suelta_t *e)
{
    e->nudo1 = u32_de(b), e->nudoReceptor1 = u32_de(b + 4), e->nudo2 = u32_de(b + 8);
    e->nudoReceptor2 = u32_de(b + 12), e->canto = f64_de(b + 16);
}

// n stored entries of tam bytes each, decoded into a new table (NULL for 0).
template <typename T> T *lee_tabla(FILE *f, size_t n, size_t tam)
{
    if (n == 0) return NULL;
    T *t = (T *)mem_calloc(n, sizeof(T));
    // The raw bytes need their own buffer, as tam may differ from sizeof(T). Callers compare n x
    // tam with the file's size beforehand; the table returned is released with mem_free.
    uint8_t *b = (uint8_t *)mem_malloc(n * tam);
    lc_fread(b, tam, n, f, MODULO_FUENTE, __LINE__);
    for (size_t i = 0; i < n; i++) decodifica(b + i * tam, &t[i]);
    mem_free(b);
    return t;
}

}   // namespace

// Answers 1 with a piece read, or 0 at the end mark, when *retal_y and *numNuevos are left
// untouched. The tables in r belong to the caller, who releases them with lc_libera_nudosretal; r
// is zeroed here, so anything it still held must be released beforehand.
int lc_lee_nudosretal(FILE *f, uint16_t *retal_x, uint16_t *retal_y, uint16_t *numNuevos, lc_nudosretal_t *r)
{
    ASERTO_TEXTO(f != NULL, "file != NULL");
    if (f == NULL) error_salir(4);
    memset(r, 0, sizeof *r);
    // The list has to close with LC_FIN_RETALES: running out of bytes here counts as damage, not
    // as the end.
    if (quedan(f) < 2) danyado(f, "acaba donde se esperaba un retal");
    *retal_x = lee_u16(f);
    if (*retal_x == LC_FIN_RETALES) return 0;
    // Seven 2-byte values remain after the column: the row, numNuevos and five counts.
    if (quedan(f) < 14) danyado(f, "el retal de columna %u no tiene cabecera completa", (unsigned)*retal_x);
    *retal_y = lee_u16(f);
    *numNuevos = lee_u16(f);
    uint16_t n[5];
    for (uint16_t &c : n) c = lee_u16(f);
    // Counts 2, 1, 0, 0, 1 need 44 + 4 + 26 = 74 bytes. Checking the sum first means no table is
    // allocated for a piece the file cannot hold.
    const int64_t bytes = 22ll * n[0] + 4ll * n[1] + 22ll * n[2] + 4ll * n[3] + 26ll * n[4];
    if (bytes > quedan(f)) danyado(f, "el retal (%u, %u) cuenta m\xA0s nudos de los que contiene", (unsigned)*retal_x, (unsigned)*retal_y);
    r->nudosinter = n[0], r->nudosdesconex = n[1], r->nudoscont = n[2], r->nudosconex = n[3], r->nudosvig = n[4];
    // The five tables follow one another in the stream, so these reads must keep this order.
    r->nudosinteriores = lee_tabla<lc_nudo_retal_t>(f, n[0], LC_TAM_NUDO_RETAL);
    r->nudosdesconectados = lee_tabla<int32_t>(f, n[1], 4);
    r->nudoscontorno = lee_tabla<lc_nudo_retal_t>(f, n[2], LC_TAM_NUDO_RETAL);
    r->nudosconectados = lee_tabla<int32_t>(f, n[3], 4);
    r->nudosvigas = lee_tabla<lc_nudo_viga_retal_t>(f, n[4], LC_TAM_NUDO_VIGA_RETAL);
    return 1;
}

void lc_libera_nudosretal(lc_nudosretal_t *r)
{
// Mirrors lee_tabla, which gives NULL for a count of 0. Count and pointer are both reset, so
// releasing the same structure twice does no harm.
#define LIBERA(cuenta, tabla)                                                   \
    do {                                                                        \
        if (r->cuenta > 0) mem_free(r->tabla);                                  \
        else ASERTO_TEXTO(r->tabla == NULL, "nudosretal->" #tabla " == NULL");  \
        r->tabla = NULL, r->cuenta = 0;                                         \
    } while (0)
    LIBERA(nudosinter, nudosinteriores);
    LIBERA(nudosdesconex, nudosdesconectados);
    LIBERA(nudoscont, nudoscontorno);
    LIBERA(nudosconex, nudosconectados);
    LIBERA(nudosvig, nudosvigas);
#undef LIBERA
}

void lc_lee_barras_sueltas(void)
{
    ASERTO_PUNTERO(s_numSueltasMalla);
    if (s_numSueltasMalla == NULL) error_salir(4);
    const uint16_t m = s_numMallaAbsoluta;
    const int nsueltas = (int)s_numSueltasMalla[m + 1] - (int)s_numSueltasMalla[m];
    ASERTO(nsueltas > 0);
    if (nsueltas <= 0) return;
    ASERTO(s_fileSueltas != NULL);
    if (s_fileSueltas == NULL) error_salir(4);
    // Totals of 5 and 8 for this mesh mean 3 bars, starting 5 entries into the file. The offsets
    // are formed in 64 bits.
    const int64_t desde = (int64_t)LC_TAM_BARRA_SUELTA * s_numSueltasMalla[m], hasta = desde + (int64_t)LC_TAM_BARRA_SUELTA * nsueltas;
    if (hasta > longitud(s_fileSueltas))
        danyado(s_fileSueltas, "la malla %u cuenta %d barras sueltas desde la %u, m\xA0s de las que contiene",
                (unsigned)m + 1, nsueltas, (unsigned)s_numSueltasMalla[m]);
    lc_fseek64(s_fileSueltas, desde, SEEK_SET);
    s_tablaBarrasSueltas = lee_tabla<lc_barra_suelta_t>(s_fileSueltas, (size_t)nsueltas, LC_TAM_BARRA_SUELTA);
}

// Slab index from 0 of the bar's origin; index i owns nodes [t[i + 1], t[i + 2]). With t[1] = 10,
// t[2] = 50, t[3] = 90, origin 60 passes 50 but not 90 and gives 1. The loop alone would put a
// limit node such as 5 in slab 0, which is why the lower bound is asserted afterwards.
uint16_t lc_indice_losa_de_barra(uint32_t origen, uint32_t extremo)
{
    const uint32_t *t = s_numNudosCont[0];
    ASERTO_PUNTERO(t);
    ASERTO_PUNTERO(s_DatosLosa);
    if (t == NULL || s_DatosLosa == NULL) error_salir(4);
    uint16_t losa = 0;
    while (losa < s_numDeLosas && origen >= t[losa + 2]) losa++;
    ASERTO(losa < s_numDeLosas);
    // Reached when the origin lies beyond the last slab's nodes.
    if (losa >= s_numDeLosas) error_salir(4);
    ASERTO(origen >= s_numNudosCont[0][losa + 1]);
    ASERTO(extremo >= s_numNudosCont[0][losa + 1]);
    ASERTO(extremo < s_numNudosCont[0][losa + 2]);
    return losa;
}

// Returns the depth of the slab holding the bar; each output pointer may be NULL when its value is
// not wanted.
double lc_datos_losa_de_barra(uint32_t origen, uint32_t extremo, char *tipo, double *modulo_balasto,
                              double *desnivel)
{
    const uint16_t losa = lc_indice_losa_de_barra(origen, extremo);
    const lc_losa_prulos_t &d = s_DatosLosa[losa];
    if (tipo != NULL) *tipo = d.tipo;
    if (modulo_balasto != NULL) {
        if (d.modulo_balasto != 0) ASERTO(s_DatosLosa[losa].tipo == 'L');
        *modulo_balasto = d.modulo_balasto;
    }
    if (desnivel != NULL) *desnivel = d.desnivel;
    return d.canto;
}

lc_barra_externa_t *lc_barra_externa(uint32_t indice, uint32_t numBarrasExternas, lc_barra_externa_t **BarrasExternas)
{
    ASERTO_TEXTO(indice < numBarrasExternas, "indice < numBarrasExternas");
    ASERTO_PUNTERO(BarrasExternas);
    if (indice >= numBarrasExternas || BarrasExternas == NULL) return NULL;
    // The quotient picks the block and the remainder the entry: index LC_BARRAS_BLOQUE + 3 is
    // entry 3 of block 1.
    return &BarrasExternas[indice / LC_BARRAS_BLOQUE][indice % LC_BARRAS_BLOQUE];
}

lc_barra_externa_t *lc_nueva_barra_externa(uint32_t *num, lc_barra_externa_t ***tabla)
{
    // One more bar would wrap the count to 0 and make the table look empty.
    if (*num == UINT32_MAX) lc_rechaza(LC_RECHAZO_FICHERO, "BARRLOSA.DAT: demasiadas barras en el grupo");
    const uint32_t bloque = *num / LC_BARRAS_BLOQUE, pos = *num % LC_BARRAS_BLOQUE;
    // A new block is due when the count is a multiple of the block size, the first bar included.
    // realloc may move the list of block pointers but not the blocks, so entries handed out
    // earlier keep their addresses.
    if (pos == 0) {
        lc_barra_externa_t **t = (lc_barra_externa_t **)realloc(*tabla, ((size_t)bloque + 1) * sizeof(lc_barra_externa_t *));
        if (t == NULL) lc_rechaza(LC_RECHAZO_FICHERO, "Sin memoria para las barras de BARRLOSA.DAT");
        *tabla = t;
        t[bloque] = (lc_barra_externa_t *)calloc(LC_BARRAS_BLOQUE, sizeof(lc_barra_externa_t));
        if (t[bloque] == NULL) lc_rechaza(LC_RECHAZO_FICHERO, "Sin memoria para las barras de BARRLOSA.DAT");
    }
    (*num)++;
    return &(*tabla)[bloque][pos];
}

void lc_libera_barras_externas(uint32_t *num, lc_barra_externa_t ***tabla)
{
    if (*num == 0) {
        ASERTO_TEXTO(*tabla == NULL, "*BarrasExternas == NULL");
    } else if (*tabla != NULL) {
        // Subtracting 1 keeps an exactly full block from counting as two: LC_BARRAS_BLOQUE bars
        // give 0 as the last block.
        for (uint32_t b = 0; b <= (*num - 1) / LC_BARRAS_BLOQUE; b++) free((*tabla)[b]);
    }
    free(*tabla);
    *tabla = NULL;
    *num = 0;
}
