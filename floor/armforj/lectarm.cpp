// lectarm.cpp - the reader of a group's reinforcement file (see lectarm.h).
#include "lectarm.h"

#include <cstdint>
#include <cstring>

#include "aliforj.h"
#include "apnudos.h"
#include "bararmfo.h"
#include "escrarm.h"
#include "fichcnud.h"
#include "fila.h"
#include "igunegvt.h"
#include "plantarm.h"
#include "redondo.h"
#include "sepnegfo.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkrest.h"
#include "velkspy.h"
#include "velknomb.h"
#include "velkstr.h"

// Decodes one reinforcement file in a single forward pass: signature and version, equalization
// table, alignments, then separation marks. Each part takes its layout from the version word, so
// the reads must keep the file's order and consume exactly the bytes of that version. Counts are
// compared with the bytes left before anything is allocated for them. The entry points differ in
// who opens the stream and in two flags: whether old bars are built, and whether the table, marks
// and separation value replace or extend module state kept elsewhere.
#define MODULO_FUENTE "lectarm"

#define BYTES_BARRA 43   // a bar record of version 1 (bararmfo.h)
#define BYTES_MARCA 24   // a separation mark

/* ---------------------------------------------------------------- values */

static float lee_float(FILE *f)
{
    uint8_t b[4];
    lc_fread(b, 1, sizeof b, f, MODULO_FUENTE, __LINE__);
    // Assembled lowest byte first, so the result does not depend on the machine's byte order: 00
    // 00 80 3F gives 0x3F800000, which is 1.0 once the bits are copied into the float.
    const uint32_t u = (uint32_t)b[0] | ((uint32_t)b[1] << 8) | ((uint32_t)b[2] << 16) | ((uint32_t)b[3] << 24);
    float v;
    memcpy(&v, &u, sizeof v);
    return v;
}

static punto_t lee_punto(FILE *f, BOOL dobles)
{
    punto_t p;
    if (dobles) {
        p.x = bin_lee_double(f);
        p.y = bin_lee_double(f);
    } else {
        p.x = lee_float(f);
        p.y = lee_float(f);
    }
    return p;
}

// Callers go on as if the value were good after calling this, so it must not return; that rests on
// vio_error_lectura ending the read.
[[noreturn]] static void rechaza(FILE *f, const char *motivo, long valor)
{
    aviso_interno("Fichero de armado %s defectuoso: %s (%ld)", FALSO, vio_nombre_fichero(f, NULL), motivo, valor);
    vio_error_lectura(f);
}

// A signed count read from the file: negative refuses it.
static int16_t lee_cuenta(FILE *f, const char *que)
{
    const int16_t n = bin_lee_short(f);
    if (n < 0) rechaza(f, que, n);
    return n;
}

/* ---------------------------------------------------------------- one alignment */

// The bytes an alignment of n spans takes at least after its span count.
static uint64_t bytes_alineacion(uint16_t version, uint32_t n)
{
    // A lower bound, summed in the order lee_alineacion reads. Version 7 with 3 spans: 3 * (4 + 18
    // + 2) + 18 + 16 + 32 + 5 = 143, plus 104 for the ali_forj and 3 for its version word and
    // flag, 250 bytes. A change to the reads must be matched here.
    const uint64_t apoyo = version >= 4 ? 18 : 10, punto = version >= 4 ? 16 : 8;
    const uint64_t panyo = version >= 2 ? 2 : 1;
    uint64_t b = n * (4 + apoyo + panyo) + apoyo + 16 + 2 * punto + 2 + 2 + 1;
    if (version >= 5) b += 2 + 4 * 16 + 4 * 8 + 2 + 4;   // the ali_forj without elements
    if (version == 7) b += 2 + 1;                        // its version word, its bar flag
    if (version == 6) b += 2;                            // the bar count
    return b;
}

static alivta_t *lee_alineacion(FILE *f, uint16_t version, BOOL con_barras)
{
    const uint16_t n = bin_lee_ushort(f);
    // Checked before the arrays are sized from n, so a damaged count cannot ask for memory the
    // file could not fill.
    rest_exige(f, bytes_alineacion(version, n));
    alivta_t *avt = alivta_crea(n != 0 ? CIERTO : FALSO);
    for (uint16_t i = 0; i < n; i++) {
        // The low word comes first. The 32-bit value is stored in the pointer slot itself and is
        // not an address: words 0x5678 and 0x1234 give 0x12345678.
        const uint32_t bajo = bin_lee_ushort(f), alto = bin_lee_ushort(f);
        arr_AnyadirPuntero(avt->tramos, (void *)(uintptr_t)(bajo | (alto << 16)));
    }
    const BOOL dobles = version >= 4 ? CIERTO : FALSO;
    avt->apoyos = (apnudo_t *)mem_calloc((size_t)n + 1, sizeof(apnudo_t));
    // n spans have n + 1 supports. The index is 32 bits wide because with n = 65535 a 16-bit one
    // would wrap to 0 and the loop would not end.
    for (uint32_t i = 0; i <= n; i++)
        if (!apn_lee(&avt->apoyos[i], f, dobles)) vio_error_lectura(f);
    if (n > 0) avt->panyos = (int16_t *)mem_calloc(n, sizeof(int16_t));
    for (uint16_t i = 0; i < n; i++) {
        // Before version 2 the file has no panel index to keep, so the entries stay as allocated;
        // the bytes are still consumed to reach the next field.
        if (version >= 2) {
            avt->panyos[i] = bin_lee_short(f);
        } else if (bin_lee_byte(f) == 1) {   // an old panel entry: two words nobody reads
            rest_exige(f, 4);
            (void)bin_lee_ushort(f);
            (void)bin_lee_ushort(f);
        }
    }
    bin_lee_bytes(avt->bloque, sizeof avt->bloque, f);
    avt->origen = lee_punto(f, dobles);
    avt->extremo = lee_punto(f, dobles);

    // The old bar section is present at every version, with records one byte longer from version 1
    // on. Read or skipped, it must leave the stream at the word that follows.
    const uint16_t r = bin_lee_ushort(f);
    const uint64_t bytes_re = RE_BYTES_FICHERO + (version >= 1 ? 1 : 0);
    rest_exige(f, r * bytes_re);
    redondo_t *redondos = NULL;
    if (con_barras)
        redondos = re_lee_cadena(f, r, version >= 1 ? CIERTO : FALSO);
    else
        lc_fseek(f, (int32_t)(r * bytes_re), SEEK_CUR);
    avt->valor = bin_lee_ushort(f);
    avt->bordes = bin_lee_byte(f);   // kept, so that a rewritten file carries it

    ali_forj_t *ali = avt->ali_forjado;
    if (version >= 5) {
        if (!aliforj_binario(ali, f, FALSO, version == 7 ? CIERTO : FALSO)) {
            re_libera_cadena(redondos);
            vio_error_lectura(f);
        }
    } else {
        aliforj_asigna(VIGUETA_PANYO, &avt->origen, &avt->extremo, &avt->origen, &avt->extremo, 0.5, 0.5, ali);
    }
    // Zero elements are accepted. Any other number must equal n, because the loops below index the
    // element and panel arrays with the same i.
    if (ali->num_elementos != 0 && ali->num_elementos != n) {
        re_libera_cadena(redondos);
        rechaza(f, "alineaci\xA2n con elementos distintos de sus vanos", ali->num_elementos);
    }
    if (ali->num_elementos == n && n > 0 && ali->indices_panyos != NULL) {
        // The first entry decides for the whole array: nonzero means the indices came with the
        // ali_forj, zero means they are all filled from the alignment's own panel array. A mixture
        // trips the assertion.
        if (ali->indices_panyos[0] != 0) {
            for (uint16_t i = 0; i < n; i++)
                ASERTO_TEXTO(ali->indices_panyos[i] != 0, "ali_forjado->indices_panyos[i] != 0");
        } else {
            for (uint16_t i = 0; i < n; i++) {
                ASERTO_TEXTO(ali->indices_panyos[i] == 0, "ali_forjado->indices_panyos[i] == 0");
                ali->indices_panyos[i] = avt->panyos[i];
            }
        }
    }

    // Without con_barras the chain is NULL, so the array is created but gains no bars. Version 7
    // has no branch here because aliforj_binario has already read its bars.
    if (version < 6) {
        if (ali->armado_negativos == NULL) ali->armado_negativos = arr_CrearPunteros();
        const BOOL pat_origen = (avt->bordes & ALIVTA_BORDE_ORIGEN) ? CIERTO : FALSO;
        const BOOL pat_extremo = (avt->bordes & ALIVTA_BORDE_EXTREMO) ? CIERTO : FALSO;
        for (const redondo_t *re = redondos; re != NULL; re = re_siguiente(re))
            arr_AnyadirPuntero(ali->armado_negativos, bararmfo_crea_de_redondo(re, pat_origen, pat_extremo, n));
        re_libera_cadena(redondos);
    } else if (version == 6) {
        if (ali->armado_negativos == NULL) ali->armado_negativos = arr_CrearPunteros();
        const int16_t nb = lee_cuenta(f, "cuenta de barras negativa");
        rest_exige(f, (uint64_t)nb * BYTES_BARRA);
        for (int16_t i = 0; i < nb; i++) arr_AnyadirPuntero(ali->armado_negativos, bararmfo_lee(f));
    }
    return avt;
}

/* ---------------------------------------------------------------- the file */

// con_estado: the table and the marks become the group's; else they are
// checked and skipped.
static array_t *lee_aru(FILE *f, BOOL con_barras, BOOL con_estado)
{
    ASERTO_PUNTERO(f);
    if (f == NULL) return NULL;
    // Version 0 has no header, so the stream must still be at its first byte when the signature is
    // not found; the alignment count is read from there.
    const uint16_t version = fichcnud_lee_firma(f, ARU_FIRMA, 4) ? bin_lee_ushort(f) : 0;
    if (version > ARU_VERSION) {
        aviso_interno("Fichero de armado %s de versi\xA2n %u posterior a la %u de este programa", FALSO,
                      vio_nombre_fichero(f, NULL), (unsigned)version, (unsigned)ARU_VERSION);
        vio_error_lectura(f);
    }

    // Done for all versions, so that a file of version 0 or 1, which has no table, does not leave
    // the previous group's table in place.
    if (con_estado) escrarm_libera_tabla();
    if (version >= 2) {
        const int16_t k = lee_cuenta(f, "cuenta negativa de la tabla de igualaci\xA2n");
        rest_exige(f, (uint64_t)k * 4);
        if (con_estado) {
            // The count goes first because escrarm_crea_tabla takes no size of its own. Entries
            // are numbered from 1.
            escrarm_asigna_num_tabla(k);
            escrarm_crea_tabla();
        }
        for (int16_t i = 1; i <= k; i++) {
            const int16_t alineacion = bin_lee_short(f);
            const uint16_t apoyo = bin_lee_ushort(f);
            if (apoyo > 255) rechaza(f, "apoyo de la tabla de igualaci\xA2n mayor que 255", apoyo);
            if (con_estado) escrarm_asigna_tabla(alineacion, (uint8_t)apoyo, i);
        }
    }

    const uint16_t m = bin_lee_ushort(f);
    const uint16_t marca = bin_lee_ushort(f);
    array_t *alivtas = NULL;
    // NULL is returned only when both words are zero; a zero count with a nonzero second word
    // gives an empty row.
    if (m != 0 || marca != 0) {
        // Uses the smallest alignment, one without spans: at version 7 that is 2 + 178 = 180
        // bytes, so 10 alignments need at least 1800.
        rest_exige(f, (uint64_t)m * (2 + bytes_alineacion(version, 0)));
        alivtas = arr_CrearPunteros();
        for (uint16_t i = 0; i < m; i++) arr_AnyadirPuntero(alivtas, lee_alineacion(f, version, con_barras));
    }

    if (version >= 3 && con_estado) {
        const int16_t s = lee_cuenta(f, "cuenta negativa de marcas de separaci\xA2n");
        // The separation word is there only when marks are: 3 marks need 3 * 24 + 2 = 74 bytes.
        // With none, the separation value in use stays unchanged.
        rest_exige(f, (uint64_t)s * BYTES_MARCA + (s > 0 ? 2 : 0));
        for (int16_t i = 0; i < s; i++) {
            const double x = bin_lee_double(f), y = bin_lee_double(f);
            const float a = lee_float(f), b = lee_float(f);
            snf_anyade(x, y, a, b);
        }
        if (s > 0) ignf_asigna_separacion_cm((uint8_t)(bin_lee_ushort(f) & 0xFF));
    }
    return alivtas;
}

array_t *lectarm_lee_aru_fichero(FILE *fichero, BOOL con_barras) { return lee_aru(fichero, con_barras, CIERTO); }

static array_t *lee_fichero_grupo(uint16_t ngr, BOOL con_barras, BOOL con_estado)
{
    char *nombre = pla_nombre_fichero(ngr, "ARU");
    ASERTO_PUNTERO(nombre);
    if (nombre == NULL) return NULL;
    FILE *f = lc_fopen(nombre, "rb", MODULO_FUENTE, __LINE__);
    cad_libera(nombre);
    array_t *alivtas = lee_aru(f, con_barras, con_estado);
    lc_fclose(f);
    return alivtas;
}

array_t *lectarm_lee_aru(uint16_t ngr, BOOL con_barras) { return lee_fichero_grupo(ngr, con_barras, CIERTO); }

array_t *lectarm_lee_alineaciones(uint16_t ngr) { return lee_fichero_grupo(ngr, CIERTO, FALSO); }

BOOL lectarm_existe_fichero(uint16_t ngr) { return pla_existe_aru(ngr) ? CIERTO : FALSO; }
