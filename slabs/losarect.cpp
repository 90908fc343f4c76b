// losarect.cpp - the rectangular-slab mark of a slab in the mesh list.
#define MODULO_FUENTE "losarect (LOSAS)"

#include "losarect.h"

#include <cstdio>
#include <cstring>

#include "lclista.h"
#include "obrapath.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkconf.h"
#include "velkio.h"
#include "velkstr.h"

// Reads the rectangular mark of a slab from the mesh list and moves the records of the listing
// data file in both directions. Refusals of the mark go to the shared list reader's reason, while
// those of the listing header stay in a static buffer of this module. Writing runs through
// opening, header, records and the header again, with the stream's debug mode fixed at opening.
// Reading must pass through llr_lee_cabecera before the first record, because that call finds out
// from the bytes whether type letters are present and leaves the stream at the records.
const char *lc_motivo_losa_rectangular(void) { return lc_motivo_lista(); }

BOOL lc_lee_losa_rectangular(FILE *fichero, char tipo, BOOL es_de_la_malla, uint16_t numLosa,
                             uint16_t *losa_rectangular, double *luz_menor)
{
    lc_limpia_motivo_lista();
    *losa_rectangular = 0;
    *luz_menor = 0.;
    const int32_t norma = Internacional.norma;
    char item[32];
    snprintf(item, sizeof item, "slab %u", (unsigned)numLosa);
    if (norma < 1 || norma > 7)
        return lc_rechaza_lista(fichero, item, "design code %d is not one of codes 1 to 7", (int)norma);
    // Returns before touching the file, since reading a line here would take the one that belongs
    // to the next item.
    if (!es_de_la_malla || tipo != 'L') return CIERTO;
    char marca = 0;
    if (!lc_lista_char_ln(fichero, item, &marca)) return FALSO;
    if (marca != 'R' && marca != 'G')
        return lc_rechaza_lista(fichero, item, "rectangular mark '%c' is neither 'R' nor 'G'",
                                marca >= ' ' && marca < 127 ? marca : '?');
    if (marca == 'G') return CIERTO;
    double luz = 0.;
    if (!lc_lista_double_ln(fichero, item, &luz)) return FALSO;
    // Written as a negated range so that a NaN, for which both comparisons are false, is refused
    // too.
    if (!(luz > 0. && luz < 25.))
        return lc_rechaza_lista(fichero, item, "smaller span %g m is not between 0 and 25 m", luz);
    // Tested only after the span line has been consumed; an earlier return would leave that line
    // for the next reader.
    if (norma == 1 || norma == 2 || norma == 4) return CIERTO;   // these codes keep no rectangular slabs
    *losa_rectangular = 1;
    *luz_menor = luz;
    return CIERTO;
}

/* ---------------------------------------------------------------- the listing data file */

static char s_motivoLlr[256] = "";

const char *llr_motivo(void) { return s_motivoLlr; }

FILE *llr_abre_fichero(const char *obra, uint16_t malla, const char *modo)
{
    char nombre[16];
    // Mesh 7 gives LLR007.DAT; the largest number, 65535, gives 12 characters and still fits.
    snprintf(nombre, sizeof nombre, "LLR%03hu.DAT", malla);
    char *ruta = opath_fichero_tmp(obra, nombre);
    if (ruta == NULL) return NULL;
    // "r+b" counts as writing because of its '+', so only a plain "r" mode may find the file
    // absent without lc_fopen being involved.
    const bool lectura = modo[0] == 'r' && strchr(modo, '+') == NULL;
    FILE *f = lectura ? lc_fopen_si_existe(ruta, modo) : lc_fopen(ruta, modo, MODULO_FUENTE, __LINE__);
    cad_libera(ruta);
    if (f != NULL && !lectura) bin_pon_modo_debug(f, bin_graba_con_debug());
    return f;
}

void llr_cierra_fichero(FILE *fichero)
{
    if (fichero == NULL) return;
    bin_olvida_fichero(fichero);
    lc_fclose(fichero);
}

// Writes at the current position without seeking. Both headers of a file have the same size, so
// the final one replaces the first and leaves the records as they are.
void llr_graba_cabecera(FILE *fichero, uint16_t numEntradasListado)
{
    uint16_t marca = 65535, version = LLR_VERSION;
    bin_ushort(&marca, fichero, CIERTO);
    bin_ushort(&version, fichero, CIERTO);
    bin_ushort(&numEntradasListado, fichero, CIERTO);
}

void llr_datos(llr_datos_t *datos, FILE *fichero, BOOL grabar)
{
    ASERTO_TEXTO(datos != NULL, "(datos) != NULL");
    if (datos == NULL) return;
    bin_ushort(&datos->grupo, fichero, grabar);
    bin_ushort(&datos->losa, fichero, grabar);
    // The order of the calls is the file's, not the struct's, where canto comes before abscIni.
    // HoV travels through a BYTE copy and is stored back in both directions, which changes nothing
    // when writing.
    BYTE hov = (BYTE)datos->HoV;
    bin_byte(&hov, fichero, grabar);
    datos->HoV = (char)hov;
    bin_double(&datos->abscIni, fichero, grabar);
    bin_double(&datos->abscFin, fichero, grabar);
    bin_double(&datos->canto, fichero, grabar);
    bin_double(&datos->momNegIni, fichero, grabar);
    bin_double(&datos->momPos, fichero, grabar);
    bin_double(&datos->momNegFin, fichero, grabar);
    bin_double(&datos->momNegCentro, fichero, grabar);
}

void llr_graba_datos(const llr_datos_t *datos, FILE *fichero)
{
    llr_datos_t copia = *datos;
    llr_datos(&copia, fichero, CIERTO);
}

static uint16_t u16_de(const uint8_t *b) { return (uint16_t)(b[0] | (b[1] << 8)); }

// The format always receives two numbers; a text that needs fewer swallows the rest with %.0u,
// which prints nothing for 0.
static BOOL rechaza_llr(FILE *f, const char *formato, unsigned a, unsigned b)
{
    BOOL registrado = FALSO;
    char texto[160];
    snprintf(texto, sizeof texto, formato, a, b);
    snprintf(s_motivoLlr, sizeof s_motivoLlr, "%s: %s", vio_nombre_fichero(f, &registrado), texto);
    return FALSO;
}

BOOL llr_lee_cabecera(FILE *fichero, uint16_t *version, uint16_t *numEntradasListado)
{
    s_motivoLlr[0] = '\0';
    *version = 0;
    *numEntradasListado = 0;
    if (fseek(fichero, 0, SEEK_END) != 0) return rechaza_llr(fichero, "cannot be read%.0u%.0u", 0, 0);
    const long largo = ftell(fichero);
    if (largo < 0 || fseek(fichero, 0, SEEK_SET) != 0) return rechaza_llr(fichero, "cannot be read%.0u%.0u", 0, 0);
    // Zeroed so that a file shorter than 9 bytes still gives defined values to both readings
    // below.
    uint8_t b[9] = {};
    const size_t leidos = fread(b, 1, sizeof b, fichero);
    // The two readings of the first bytes: plain, and with type letters.
    struct forma_t {
        bool debug, versionada;
        uint16_t version, cuenta;
        long cabecera;
    } formas[2];
    formas[0].debug = false;
    formas[0].versionada = leidos >= 2 && u16_de(b) == 65535;
    formas[0].version = formas[0].versionada ? u16_de(b + 2) : 0;
    formas[0].cuenta = formas[0].versionada ? u16_de(b + 4) : u16_de(b);
    formas[0].cabecera = formas[0].versionada ? 6 : 2;
    // With letters, version 1 and 3 records the bytes are u FF FF u 01 00 u 03 00, so the version
    // starts at byte 4 and the count at byte 7.
    formas[1].debug = true;
    formas[1].versionada = leidos >= 3 && b[0] == 'u' && u16_de(b + 1) == 65535;
    formas[1].version = formas[1].versionada ? u16_de(b + 4) : 0;
    formas[1].cuenta = formas[1].versionada ? u16_de(b + 7) : u16_de(b + 1);
    formas[1].cabecera = formas[1].versionada ? 9 : 3;
    // A reading fits when the file holds its header and all the records counted: 3 plain records
    // need 6 + 3 * 61 = 189 bytes. Extra bytes at the end are accepted.
    auto cabe = [&](const forma_t &f) {
        const long registro = f.debug ? LLR_TAM_REGISTRO + 10 : LLR_TAM_REGISTRO;
        return (long)leidos >= f.cabecera && largo >= f.cabecera + (long)f.cuenta * registro;
    };
    // The letter 'u' is also the byte 117, so an old plain file of 117 records starts with it too.
    // When both readings fit, the one with letters wins only if all three letters are in place.
    const forma_t *forma = NULL;
    if (b[0] == 'u' && cabe(formas[1]) &&
        (!cabe(formas[0]) || (formas[1].versionada && b[3] == 'u' && b[6] == 'u')))
        forma = &formas[1];
    else if (cabe(formas[0]))
        forma = &formas[0];
    if (forma == NULL) {
        if (largo < (formas[0].versionada ? 6 : 2))
            return rechaza_llr(fichero, "%u bytes are too few for the header%.0u", (unsigned)largo, 0);
        return rechaza_llr(fichero, "%u records do not fit in %u bytes", formas[0].cuenta, (unsigned)largo);
    }
    if (forma->versionada && forma->version > LLR_VERSION)
        return rechaza_llr(fichero, "version %u is newer than %u", forma->version, LLR_VERSION);
    if (forma->debug && forma->versionada && (b[3] != 'u' || b[6] != 'u'))
        return rechaza_llr(fichero, "the header's type letters are damaged%.0u%.0u", 0, 0);
    bin_pon_modo_debug(fichero, forma->debug ? CIERTO : FALSO);
    // The fread above may have run into the first record, so the position is set from the start of
    // the file.
    fseek(fichero, forma->cabecera, SEEK_SET);
    *version = forma->version;
    *numEntradasListado = forma->cuenta;
    return CIERTO;
}
