// redondo.cpp - bar records of the reinforcement alignments (see redondo.h).
#include "redondo.h"

#include <sys/stat.h>
#include <cstring>

#include "veassert.h"
#include "velkio.h"
#include "velkspy.h"

// Keeps bars as singly linked records and reads chains of them from binary files. re_lee_cadena
// compares the announced count with the bytes left, decodes each fixed-size record, builds it with
// re_crea and hooks it behind the last one, so file order is chain order. A chain carries no
// count: it ends where siguiente is NULL.
#define MODULO_FUENTE "redondo"

#define MARCA_ESTADO 2

redondo_t *re_crea(int16_t l1, int16_t l2, int8_t codigo, int16_t desdeApn, int16_t hastaApn, double x_origen,
                   double x_extremo, redondo_t *siguiente, int16_t indAvt, int8_t digitos)
{
    // The zeroed memory gives estado 0, unmarked, and posdib 0; neither is a parameter.
    redondo_t *re = (redondo_t *)mem_calloc(1, sizeof(redondo_t));
    if (re == NULL)
        return NULL;
    re->l1 = l1;
    re->l2 = l2;
    re->codigo = codigo;
    re->desdeApn = desdeApn;
    re->hastaApn = hastaApn;
    re->x_origen = (float)x_origen;
    re->x_extremo = (float)x_extremo;
    re->siguiente = siguiente;
    re->indAvt = indAvt;
    re->digitos = digitos;
    return re;
}

void re_apoyos(int16_t *desdeA, int16_t *hastaA, const redondo_t *re)
{
    ASERTO(desdeA != NULL && hastaA != NULL && re != NULL);
    if (desdeA == NULL || hastaA == NULL || re == NULL)
        return;
    *desdeA = re->desdeApn;
    *hastaA = re->hastaApn;
}

redondo_t *re_siguiente(const redondo_t *re)
{
    ASERTO(re != NULL);
    return re != NULL ? re->siguiente : NULL;
}

// Returns the former successor because the link to it is lost here; a caller that cuts a chain
// needs it to keep or free the rest.
redondo_t *re_asigna_siguiente(redondo_t *siguiente, redondo_t *re)
{
    ASERTO(re != NULL);
    if (re == NULL)
        return NULL;
    redondo_t *viejo = re->siguiente;
    re->siguiente = siguiente;
    return viejo;
}

int8_t re_asigna_estado(int8_t valor, redondo_t *re)
{
    ASERTO(re != NULL);
    if (re == NULL)
        return 0;
    // The mark is read from the old estado: with 3 stored, valor 0 gives 2, still marked. The
    // value returned includes the mark, unlike that of re_estado.
    re->estado = (int8_t)(re->estado >= MARCA_ESTADO ? valor + MARCA_ESTADO : valor);
    return re->estado;
}

int8_t re_estado(const redondo_t *re)
{
    ASERTO(re != NULL);
    if (re == NULL)
        return 0;
    return (int8_t)(re->estado >= MARCA_ESTADO ? re->estado - MARCA_ESTADO : re->estado);
}

BOOL re_marcado(const redondo_t *re)
{
    ASERTO(re != NULL);
    return re != NULL && re->estado >= MARCA_ESTADO ? CIERTO : FALSO;
}

/* ---------------------------------------------------------------- chains in files */

// Bytes left after the position; -1 when the stream cannot tell.
static int64_t restantes(FILE *f)
{
    struct stat st;
    long pos = ftell(f);
    // Only a regular file has a size that can be compared with the position; for other streams the
    // caller skips its check.
    if (pos < 0 || fstat(fileno(f), &st) != 0 || !S_ISREG(st.st_mode))
        return -1;
    return (int64_t)st.st_size - pos;
}

static int16_t i16(const uint8_t *b) { return (int16_t)(uint16_t)(b[0] | (b[1] << 8)); }

static float f32(const uint8_t *b)
{
    // Assembling the bytes by shifts makes the result independent of the machine's byte order, and
    // memcpy reinterprets the bits without an aliasing or alignment problem.
    uint32_t u = (uint32_t)b[0] | ((uint32_t)b[1] << 8) | ((uint32_t)b[2] << 16) | ((uint32_t)b[3] << 24);
    float f;
    memcpy(&f, &u, sizeof f);
    return f;
}

redondo_t *re_lee_cadena(FILE *fichero, uint16_t n, BOOL con_estado)
{
    ASERTO_PUNTERO(fichero);
    if (fichero == NULL || n == 0)
        return NULL;
    size_t tam = RE_BYTES_FICHERO + (con_estado ? 1 : 0);
    int64_t quedan = restantes(fichero);
    // Three bars with state need 3 * 21 = 63 bytes; with 62 left nothing is read. A negative
    // quedan means unknown and must not reach the unsigned comparison.
    if (quedan >= 0 && (uint64_t)quedan < (uint64_t)n * tam) {
        aviso_interno("Fichero %s defectuoso: anuncia %u redondos y solo quedan %ld bytes", FALSO,
                      vio_nombre_fichero(fichero, NULL), (unsigned)n, (long)quedan);
        return NULL;
    }
    redondo_t *primero = NULL, *ultimo = NULL;
    for (uint16_t i = 0; i < n; i++) {
        uint8_t b[RE_BYTES_FICHERO + 1] = {0};
        lc_fread(b, 1, tam, fichero, MODULO_FUENTE, __LINE__);
        redondo_t *re = re_crea(i16(b), i16(b + 2), (int8_t)b[4], i16(b + 5), i16(b + 7), f32(b + 9), f32(b + 13), NULL,
                                i16(b + 17), (int8_t)b[19]);
        if (re == NULL)
            break;
        if (con_estado)
            re_asigna_estado((int8_t)b[20], re);
        if (ultimo != NULL)
            re_asigna_siguiente(re, ultimo);
        else
            primero = re;
        ultimo = re;
    }
    return primero;
}

void re_libera_cadena(redondo_t *re)
{
    while (re != NULL) {
        // The link is saved first, since the record cannot be read once freed.
        redondo_t *sig = re->siguiente;
        mem_free(re);
        re = sig;
    }
}
