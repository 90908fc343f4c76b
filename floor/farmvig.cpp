// farmvig.cpp - the beam reinforcement file ARMVIGAS.DAT (see farmvig.h).
#include "farmvig.h"

#include <sys/stat.h>
#include <cstring>

#include "obra.h"
#include "obrapath.h"
#include "veassert.h"
#include "velkio.h"

#define MODULO_FUENTE "farmvig"

// Sectors taken by one group's table: a two-byte frame count, then one byte per frame with its
// number of spans.
#define SECTORES_GRUPO 4
#define OFFSET_NOMBRE_VANO 150
#define OFFSET_CRITERIO 59

static FILE *fArmVig = NULL;
// Stays at -1 while no file is open, so the version tests also reject calls made before opening.
static int16_t s_favVersion = -1;
// Measured once on opening; the bounds checks compare positions with it instead of waiting for a
// short read.
static int64_t s_longitud = 0;   // bytes of the open file

// Takes the file name from the open stream, so it has to be called before fav_terminar_lectura
// clears fArmVig.
static void danyado(const char *detalle)
{
    aviso_interno("Fichero de armado de vigas %s defectuoso: %s", FALSO, vio_nombre_fichero(fArmVig, NULL), detalle);
}

// Sectors and offsets both count from 1: sector 1, offset 1 is byte 0, and sector 2, offset 1 is
// byte FAV_BYTES_SECTOR. The 64-bit result keeps a large sector number from overflowing before it
// is compared with the length.
static int64_t byte_de(int32_t sector, int32_t offset)
{
    return (int64_t)(sector - 1) * FAV_BYTES_SECTOR + (offset - 1);
}

// Reads n bytes at the position when the file holds them; reports otherwise.
static BOOL lee_en(int32_t sector, int32_t offset, void *buf, size_t n)
{
    // Only the start must lie within one sector; the n bytes may run on into the following ones,
    // as a group's table does.
    if (fArmVig == NULL || sector <= 0 || offset <= 0 || offset > FAV_BYTES_SECTOR ||
        byte_de(sector, offset) + (int64_t)n > s_longitud) {
        danyado("posicion fuera del fichero");
        return FALSO;
    }
    lc_fseek(fArmVig, (int32_t)byte_de(sector, offset), SEEK_SET);
    lc_fread(buf, 1, n, fArmVig, MODULO_FUENTE, __LINE__);
    return CIERTO;
}

// Integers are stored high byte first, whatever the machine: bytes 1 and 2 give 258. On failure *v
// is left untouched.
static BOOL entero_en(int32_t sector, int32_t offset, uint16_t *v)
{
    uint8_t b[2];
    if (!lee_en(sector, offset, b, 2))
        return FALSO;
    *v = (uint16_t)((b[0] << 8) | b[1]);
    return CIERTO;
}

/* ---------------------------------------------------------------- the file */

char *fav_nombre_fichero(const char *obra)
{
    return opath_fichero_res(obra, "ARMVIGAS.DAT");
}

// Opens for update, because span names and the numbering criterion are later rewritten in place.
// Only one file can be open at a time, and a missing one gives FALSO without a report from here.
BOOL fav_iniciar_lectura(const char *ruta)
{
    ASERTO(!fArmVig);
    if (fArmVig != NULL || ruta == NULL)
        return FALSO;
    FILE *f = lc_fopen_si_existe(ruta, "r+b");
    if (f == NULL)
        return FALSO;
    struct stat st;
    // The stream and its length must be set before the first entero_en, which checks both. If
    // fstat fails the length is 0 and the version read is refused.
    fArmVig = f;
    s_longitud = fstat(fileno(f), &st) == 0 ? (int64_t)st.st_size : 0;
    uint16_t version = 0;
    if (!entero_en(1, 1, &version) || version > FAV_VERSION) {
        // A failed read leaves version at 0, so the damage already reported by lee_en is not
        // reported twice.
        if (version > FAV_VERSION) {
            char texto[64];
            snprintf(texto, sizeof texto, "version %u, la ultima conocida es %d", (unsigned)version, FAV_VERSION);
            danyado(texto);
        }
        fav_terminar_lectura();
        return FALSO;
    }
    s_favVersion = (int16_t)version;
    // Reading the version moved the stream; this puts it back on the first byte for a caller that
    // reads on with fav_lee_entero.
    fav_posiciona(1, 1);
    return CIERTO;
}

void fav_terminar_lectura(void)
{
    if (fArmVig != NULL)
        lc_fclose(fArmVig);
    fArmVig = NULL;
    s_favVersion = -1;
    s_longitud = 0;
}

int16_t fav_version(void) { return s_favVersion; }

/* ---------------------------------------------------------------- positions */

void fav_posiciona(int32_t sector, int32_t offset)
{
    ASERTO(sector > 0 && offset > 0 && offset <= 256);
    ASERTO_PUNTERO(fArmVig);
    if (fArmVig == NULL || !(sector > 0 && offset > 0 && offset <= 256))
        return;
    lc_fseek(fArmVig, (int32_t)byte_de(sector, offset), SEEK_SET);
}

// Reads at the current stream position and advances two bytes. The sector lookups also move that
// position, so call fav_posiciona after them. A result of 0 may be a stored 0 or a failure.
uint16_t fav_lee_entero(void)
{
    ASERTO_PUNTERO(fArmVig);
    if (fArmVig == NULL)
        return 0;
    int32_t pos = lc_ftell(fArmVig);
    if ((int64_t)pos + 2 > s_longitud) {
        danyado("lectura tras el final");
        return 0;
    }
    uint8_t b[2];
    lc_fread(b, 1, 2, fArmVig, MODULO_FUENTE, __LINE__);
    return (uint16_t)((b[0] << 8) | b[1]);
}

// First sector of a group's table, or 0 on error, which is no valid sector. Sector 1 is the
// header. From version 10 groups count from 0, so group 1 starts at sector 6; before that they
// count from 1 and group 1 starts at sector 2.
int32_t fav_sector_grupo(int32_t ngrupo)
{
    ASERTO(ngrupo >= 0 && s_favVersion >= 0 && s_favVersion <= FAV_VERSION);
    if (ngrupo < 0 || s_favVersion < 0)
        return 0;
    if (s_favVersion >= 10)
        return SECTORES_GRUPO * ngrupo + 2;
    ASERTO(ngrupo != 0);
    if (ngrupo == 0)
        return 0;
    return SECTORES_GRUPO * (ngrupo - 1) + 2;
}

BOOL fav_hay_grupo_cero(void) { return s_favVersion > 9 ? CIERTO : FALSO; }

// Frame count of a group's table and its span bytes; FALSO after a report.
static BOOL tabla_grupo(int32_t ngrupo, uint16_t *porticos, int8_t *vanos)
{
    int32_t sector = fav_sector_grupo(ngrupo);
    if (sector == 0 || !entero_en(sector, 1, porticos))
        return FALSO;
    // The spans of the frames fill the table's four sectors at most.
    if (*porticos > SECTORES_GRUPO * FAV_BYTES_SECTOR - 2) {
        danyado("demasiados porticos en un grupo");
        return FALSO;
    }
    // An empty group has no span bytes, so nothing is read and vanos keeps its old contents;
    // callers must look no further than *porticos.
    if (*porticos > 0 && !lee_en(sector, 3, vanos, *porticos))
        return FALSO;
    // A negative count would pull the running sum of spans back and give the sector of another
    // frame.
    for (uint16_t i = 0; i < *porticos; i++)
        if (vanos[i] < 0) {
            danyado("numero de vanos negativo");
            return FALSO;
        }
    return CIERTO;
}

// Frame sector, and the span count of that frame in *numVanos.
static int32_t sector_portico(int32_t ngrupo, int32_t nportico, int32_t *numVanos)
{
    ASERTO_PUNTERO(fArmVig);
    if (fArmVig == NULL)
        return 0;
    // The group count is the header's second integer, right after the version.
    uint16_t ngrupos = 0;
    if (!entero_en(1, 3, &ngrupos))
        return 0;
    int32_t desde = s_favVersion >= 10 ? 0 : 1;
    ASERTO(ngrupo >= desde && ngrupo <= ngrupos && nportico > 0);
    if (!(ngrupo >= desde && ngrupo <= ngrupos && nportico > 0))
        return 0;
    // Groups count from 0 in files with group 0: ngrupos tables in all.
    if (desde == 0 && ngrupo == ngrupos) {
        danyado("grupo fuera de las tablas");
        return 0;
    }
    int8_t vanos[SECTORES_GRUPO * FAV_BYTES_SECTOR];
    int64_t porticos = 0, sumaVanos = 0;
    // Frames have no stored position, so the tables of the earlier groups are read to count the
    // frames and spans that come before.
    for (int32_t g = desde; g < ngrupo; g++) {
        uint16_t n = 0;
        if (!tabla_grupo(g, &n, vanos))
            return 0;
        porticos += n;
        for (uint16_t i = 0; i < n; i++)
            sumaVanos += vanos[i];
    }
    uint16_t n = 0;
    if (!tabla_grupo(ngrupo, &n, vanos))
        return 0;
    if (nportico > n) {
        danyado("portico fuera de las tablas");
        return 0;
    }
    for (int32_t i = 0; i < nportico - 1; i++)
        sumaVanos += vanos[i];
    // After the header and the tables, each frame takes one sector followed by one per span. With
    // 2 groups from 0, group 0 holding one frame of 3 spans and group 1 a first frame of 2 spans,
    // frame 2 of group 1 is at 1 + 2 + 8 + 1 + 5 = 17.
    int64_t sector = porticos + nportico + SECTORES_GRUPO * (int64_t)ngrupos + 1 + sumaVanos;
    if (byte_de((int32_t)sector, 1) >= s_longitud) {
        danyado("sector fuera del fichero");
        return 0;
    }
    if (numVanos != NULL)
        *numVanos = vanos[nportico - 1];
    return (int32_t)sector;
}

int32_t fav_sector_portico(int32_t ngrupo, int32_t nportico)
{
    return sector_portico(ngrupo, nportico, NULL);
}

int32_t fav_sector_vano(int32_t ngrupo, int32_t nportico, int32_t nvano)
{
    ASERTO(nvano > 0);
    if (nvano <= 0)
        return 0;
    int32_t numVanos = 0;
    int32_t sector = sector_portico(ngrupo, nportico, &numVanos);
    if (sector == 0)
        return 0;
    if (nvano > numVanos) {
        danyado("vano fuera de su portico");
        return 0;
    }
    // Tests the sector's last byte, so a span sector cut short by the end of the file is refused
    // too.
    if (byte_de(sector + nvano, FAV_BYTES_SECTOR) >= s_longitud) {
        danyado("sector fuera del fichero");
        return 0;
    }
    return sector + nvano;
}

// Offsets for index n of an 8-byte and a 1-byte series: n = 1 gives 33 and 225. Either pointer may
// be NULL.
void fav_posiciones_nudo(int32_t n, int32_t *offset8, int32_t *offset1)
{
    if (offset8 != NULL)
        *offset8 = 8 * n + 25;
    if (offset1 != NULL)
        *offset1 = n + 224;
}

/* ---------------------------------------------------------------- changes in place */

void fav_graba_nombre_vano(const char *nombre, int32_t ngrupo, int32_t nportico, int32_t ntramo)
{
    ASERTO(fArmVig && nportico > 0 && ntramo > 0);
    if (fArmVig == NULL || nportico <= 0 || ntramo <= 0)
        return;
    int32_t sector = fav_sector_vano(ngrupo, nportico, ntramo);
    if (sector == 0)
        return;
    // Fixed-width field padded with spaces and without a NUL; longer names are cut, and a NULL
    // name blanks it.
    char texto[FAV_LONG_NOMBRE_VANO];
    memset(texto, ' ', sizeof texto);
    if (nombre != NULL) {
        size_t n = strnlen(nombre, FAV_LONG_NOMBRE_VANO);
        memcpy(texto, nombre, n);
    }
    // The lookup has just read from this stream, and C requires a seek between reading and writing
    // on a file open for update.
    fav_posiciona(sector, OFFSET_NOMBRE_VANO);
    lc_fwrite(texto, 1, sizeof texto, fArmVig, MODULO_FUENTE, __LINE__);
    fflush(fArmVig);
}

static BOOL criterio_obra(uint16_t *criterio)
{
    const opcVigas_t *ov = vdefObra.datosRes.opcVigas;
    ASERTO_PUNTERO(ov);
    if (ov == NULL)
        return FALSO;
    *criterio = ov->crit_numeracion_vigas;
    return CIERTO;
}

void fav_graba_criterio_de_numeracion_de_vigas(void)
{
    ASERTO(fArmVig);
    uint16_t criterio = 0;
    if (fArmVig == NULL || !criterio_obra(&criterio))
        return;
    // Without this test, writing to a truncated header would lengthen the file.
    if (byte_de(1, OFFSET_CRITERIO) >= s_longitud) {
        danyado("cabecera incompleta");
        return;
    }
    uint8_t b = (uint8_t)(criterio & 0xFF);
    fav_posiciona(1, OFFSET_CRITERIO);
    lc_fwrite(&b, 1, 1, fArmVig, MODULO_FUENTE, __LINE__);
    fflush(fArmVig);
}

// FALSO also covers no open file, a version below 8, missing options and a failed read, so it does
// not prove that the criteria match.
BOOL fav_hay_cambio_de_criterio_de_numeracion_de_vigas(void)
{
    ASERTO(fArmVig && s_favVersion >= 0 && s_favVersion <= FAV_VERSION);
    if (fArmVig == NULL || s_favVersion < 8)
        return FALSO;
    uint16_t criterio = 0;
    uint8_t b = 0;
    if (!criterio_obra(&criterio) || !lee_en(1, OFFSET_CRITERIO, &b, 1))
        return FALSO;
    return b != criterio ? CIERTO : FALSO;
}
