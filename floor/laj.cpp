// laj.cpp - the beam results file of the job (see laj.h).
#include "laj.h"

#include <sys/stat.h>
#include <cstring>

#include "obra.h"
#include "obrapath.h"
#include "veassert.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"

// Reads the beam results of the current job through one open file, its version and one reusable
// record buffer, all held by the module. A caller opens the file, goes to a frame with a header
// read, then takes its span records one after another. A record of an older, shorter layout is
// completed to the newest one before it is decoded, so the decoder needs a single set of offsets.
// A damaged file is reported through one helper that names it, and a read that cannot be done
// gives 0.
#define MODULO_FUENTE "laj"

static FILE *s_fichero = NULL;
static int16_t s_version = -1;
static uint8_t *s_registro = NULL;
static BOOL s_avisadoCorto = FALSO;

static char *ruta(void)
{
    if (vdefObra.nombre == NULL || vdefObra.nombre[0] == '\0')
        return NULL;
    return opath_fichero_obra_res(vdefObra.nombre, ".LAJ");
}

// Bytes from the current position to the end, or -1 when the position or size is unknown or it is
// not a regular file. Callers take -1 as no information and go on to read.
static int64_t restantes(FILE *f)
{
    struct stat st;
    long pos = ftell(f);
    if (pos < 0 || fstat(fileno(f), &st) != 0 || !S_ISREG(st.st_mode))
        return -1;
    return (int64_t)st.st_size - pos;
}

// Takes the name from the open file, so it has to run before laj_cierra.
static void defectuoso(const char *detalle)
{
    aviso_interno("Fichero de listados %s defectuoso: %s", FALSO, vio_nombre_fichero(s_fichero, NULL), detalle);
}

BOOL laj_existe(void)
{
    if (vdefObra.nombre == NULL || vdefObra.nombre[0] == '\0')
        return FALSO;
    return opath_existe_fichero_obra_tipo(vdefObra.nombre, ".LAJ", OPATH_RES);
}

// Gives 1 also for a file too short or too new; the file is closed then and laj_version stays -1,
// which tells the two cases apart.
int laj_abre(void)
{
    char *r = ruta();
    if (r == NULL)
        return 0;
    laj_cierra();
    s_fichero = lc_fopen(r, "rb", MODULO_FUENTE, __LINE__);
    cad_libera(r);
    s_avisadoCorto = FALSO;
    if (restantes(s_fichero) == 0 || restantes(s_fichero) == 1) {
        defectuoso("sin version");
        laj_cierra();
        return 1;
    }
    uint8_t b[2];
    lc_fread(b, 1, 2, s_fichero, MODULO_FUENTE, __LINE__);
    uint16_t version = (uint16_t)(b[0] | (b[1] << 8));
    if (version > LAJ_VERSION) {
        aviso_interno("#830#", FALSO, (int)version, LAJ_VERSION);
        laj_cierra();
        return 1;
    }
    s_version = (int16_t)version;
    return 1;
}

void laj_cierra(void)
{
    if (s_fichero != NULL)
        lc_fclose(s_fichero);
    s_fichero = NULL;
    s_version = -1;
}

int16_t laj_version(void) { return s_version; }

int laj_lee_entrada(uint16_t *valor, uint8_t datos[4], int32_t offset)
{
    ASERTO(valor != NULL && datos != NULL);
    if (s_fichero == NULL || valor == NULL || datos == NULL)
        return 0;
    lc_fseek(s_fichero, 0, SEEK_END);
    int32_t longitud = lc_ftell(s_fichero);
    // The sum is made in 64 bits so that a large offset cannot wrap. In a file of 100 bytes the
    // last offset accepted is 94.
    if (offset < 0 || (int64_t)offset + 6 > longitud) {
        defectuoso("entrada fuera del fichero");
        return 0;
    }
    uint8_t b[6];
    lc_fseek(s_fichero, offset, SEEK_SET);
    lc_fread(b, 1, 6, s_fichero, MODULO_FUENTE, __LINE__);
    *valor = (uint16_t)(b[0] | (b[1] << 8));
    memcpy(datos, b + 2, 4);
    return 1;
}

// Clears the buffer on each call, so a pointer got earlier sees its record vanish; the module
// keeps ownership.
uint8_t *laj_registro(void)
{
    if (s_registro == NULL)
        s_registro = (uint8_t *)mem_calloc(LAJ_BYTES_REGISTRO, 1);
    else
        memset(s_registro, 0, LAJ_BYTES_REGISTRO);
    return s_registro;
}

void laj_libera(void)
{
    if (s_registro != NULL)
        mem_free(s_registro);
    s_registro = NULL;
}

static size_t bytes_registro(int16_t version)
{
    static const size_t tam[] = {472, 472, 482, 498, 502, 512, 560, 568};
    return version >= 0 && version <= LAJ_VERSION ? tam[version] : LAJ_BYTES_REGISTRO;
}

static int16_t i16(const uint8_t *r, int o) { return (int16_t)(uint16_t)(r[o] | (r[o + 1] << 8)); }
static void pon16(uint8_t *r, int o, int16_t v)
{
    r[o] = (uint8_t)((uint16_t)v & 0xFF);
    r[o + 1] = (uint8_t)((uint16_t)v >> 8);
}

// Values of the fields that a record of an older version lacks.
static void completa(uint8_t *r, int16_t version)
{
    // The tests are independent and run from the oldest up: a version 1 record passes through all
    // six, a version 6 one only through the last.
    if (version < 2) {
        r[472] = r[473] = r[474] = 1;
        memset(r + 475, 0, 6);
    }
    if (version < 3)
        memset(r + 482, 0, 16);
    if (version < 4) {
        memset(r + 498, 0, 4);
        pon16(r, 34, i16(r, 0));
        // With 500 at 0, 20 at 40 and 30 at 44, the field at 42 becomes 450.
        pon16(r, 42, (int16_t)(i16(r, 0) - i16(r, 40) - i16(r, 44)));
    }
    if (version < 5) {
        memset(r + 502, 0, 3);
        memset(r + 506, 0, 6);
    }
    if (version < 6) {
        const float menos1 = -1.0f;
        uint32_t u;
        memcpy(&u, &menos1, sizeof u);
        for (int i = 0; i < 12; i++)
            for (int k = 0; k < 4; k++) r[512 + 4 * i + k] = (uint8_t)(u >> (8 * k));
    }
    if (version < 7)
        memset(r + 560, 0, 8);
}

int laj_lee_registro(void)
{
    uint8_t *r = laj_registro();
    if (s_fichero == NULL || r == NULL)
        return 0;
    size_t tam = bytes_registro(s_version);
    int64_t quedan = restantes(s_fichero);
    // With 0 bytes left the records have simply ended and no warning is shown; from 1 byte up to
    // one less than the record it is a cut record.
    if (quedan >= 0 && (uint64_t)quedan < tam) {
        if (quedan > 0 && !s_avisadoCorto) {
            s_avisadoCorto = CIERTO;
            defectuoso("registro incompleto al final");
        }
        return 0;
    }
    lc_fread(r, 1, tam, s_fichero, MODULO_FUENTE, __LINE__);
    completa(r, s_version);
    return 1;
}

int laj_lee_portico(int16_t *numTramos, int32_t posicion)
{
    ASERTO(numTramos != NULL);
    if (numTramos == NULL) return 0;
    *numTramos = 0;
    uint16_t n = 0;
    uint8_t campo[4];
    if (!laj_lee_entrada(&n, campo, posicion)) return 0;
    *numTramos = (int16_t)n;
    return 1;
}

// Built from bytes and copied as bits because offsets such as 482 are not multiples of 4.
static float f32(const uint8_t *r, int o)
{
    const uint32_t u = (uint32_t)r[o] | ((uint32_t)r[o + 1] << 8) | ((uint32_t)r[o + 2] << 16) | ((uint32_t)r[o + 3] << 24);
    float f;
    memcpy(&f, &u, sizeof f);
    return f;
}

static void f32s(const uint8_t *r, int o, float *v, int n)
{
    for (int i = 0; i < n; i++) v[i] = f32(r, o + 4 * i);
}

static laj_par_t par(const uint8_t *r, int o) { return laj_par_t{f32(r, o), f32(r, o + 4)}; }

void laj_decodifica(const uint8_t *r, struct tramo_laj_t *t)
{
    if (r == NULL || t == NULL) return;
    memset(t, 0, sizeof *t);
    t->long_cm = i16(r, 0);
    t->dim_a = i16(r, 2);
    t->dim_b = i16(r, 4);
    t->dim_c = i16(r, 6);
    t->dim_d = i16(r, 8);
    t->tipo_seccion = (int8_t)r[56];
    f32s(r, 112, t->fila_a1, 7);
    f32s(r, 140, t->fila_a2, 7);
    f32s(r, 168, t->fila_b1, 7);
    f32s(r, 196, t->fila_b2, 7);
    f32s(r, 224, t->momento1, 7);
    f32s(r, 252, t->momento2, 7);
    f32s(r, 280, t->cortante1, 7);
    f32s(r, 308, t->cortante2, 7);
    t->m_neg_org = par(r, 336);
    t->v_org = par(r, 344);
    t->m_vano = par(r, 352);
    t->v_ext = par(r, 360);
    t->m_neg_ext = par(r, 368);
    f32s(r, 376, t->grupo_a, 3);
    f32s(r, 388, t->grupo_b, 3);
    f32s(r, 400, t->grupo_c, 3);
    f32s(r, 412, t->grupo_d, 3);
    f32s(r, 424, t->pos_a, 3);
    f32s(r, 436, t->pos_b, 3);
    f32s(r, 448, t->pos_c, 3);
    f32s(r, 460, t->pos_d, 3);
    t->m_pos_org = par(r, 482);
    t->m_pos_ext = par(r, 490);
    f32s(r, 512, t->torsion, 7);
    t->t_3 = f32(r, 540);
    // Values and positions lie apart here, value at 544 with position at 552, unlike the adjoining
    // pairs that par reads.
    t->t_max1 = laj_par_t{f32(r, 544), f32(r, 552)};
    t->t_max2 = laj_par_t{f32(r, 548), f32(r, 556)};
    t->fydB = f32(r, 560);
    t->fydA = f32(r, 564);
}

int laj_lee_tramo(struct tramo_laj_t *tramo)
{
    if (tramo != NULL) memset(tramo, 0, sizeof *tramo);
    if (!laj_lee_registro()) return 0;
    laj_decodifica(s_registro, tramo);
    return 1;
}
