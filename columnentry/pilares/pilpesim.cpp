// pilpesim.cpp - reading and freeing the worst-case sets of a span (see
// pilpesim.h).
#define MODULO_FUENTE "pilpesim (PILARES)"

#include "pilpesim.h"

#include <sys/stat.h>

#include "veassert.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkspy.h"

// Bytes left in the file from the current position.
// The size comes from the file itself where it can, so that the stream's
// buffer is kept (a seek to the end throws it away).
static int64_t bytes_restantes(FILE *fichero)
{
    const int32_t actual = lc_ftell(fichero);
    struct stat st;
    if (fstat(fileno(fichero), &st) == 0 && S_ISREG(st.st_mode)) return (int64_t)st.st_size - actual;
    lc_fseek(fichero, 0, SEEK_END);
    const int32_t fin = lc_ftell(fichero);
    lc_fseek(fichero, actual, SEEK_SET);
    return (int64_t)fin - actual;
}

static void vacia(pesimos_t *p)
{
    p->vertices.numero = 0;
    p->vertices.lista = NULL;
    p->aristas.numero = 0;
    p->aristas.lista = NULL;
    p->triangulos.numero = 0;
    p->triangulos.lista = NULL;
}

static void rechaza(FILE *fichero, uint32_t n)
{
    aviso_interno("El fichero de p\x82simos %s termina dentro de un conjunto de %u v\x82rtices", FALSO,
                  vio_nombre_fichero(fichero, NULL), (unsigned)n);
}

BOOL pilpesim_lee(pesimos_t *pesimos, FILE *fichero)
{
    ASERTO_PUNTERO(fichero);
    if (fichero == NULL) return FALSO;
    if (pesimos != NULL) vacia(pesimos);
    const int64_t quedan = bytes_restantes(fichero);
    if (quedan < 2) {
        rechaza(fichero, 0);
        return FALSO;
    }
    uint16_t n = 0;
    lc_fread(&n, 2, 1, fichero, MODULO_FUENTE, __LINE__);
    if ((int64_t)n * 24 > quedan - 2) {
        lc_fseek(fichero, -2, SEEK_CUR);
        rechaza(fichero, n);
        return FALSO;
    }
    if (pesimos == NULL) {
        lc_fseek(fichero, (int32_t)n * 24, SEEK_CUR);
        return CIERTO;
    }
    pesimos->vertices.numero = n;
    pesimos->vertices.lista = n > 0 ? (vertice_pesimo_t *)mem_calloc(n, sizeof(vertice_pesimo_t)) : NULL;
    for (uint16_t i = 0; i < n; i++) {
        double v[3];
        lc_fread_doubles(3, v, fichero);
        pesimos->vertices.lista[i] = {1.0, v[0], v[1], v[2]};
    }
    return CIERTO;
}

void pilpesim_libera(pesimos_t *pesimos)
{
    ASERTO_PUNTERO(pesimos);
    if (pesimos == NULL) return;
    // an empty list must have no array
    if (pesimos->vertices.numero == 0) ASERTO(pesimos->vertices.lista == NULL);
    if (pesimos->aristas.numero == 0) ASERTO(pesimos->aristas.lista == NULL);
    if (pesimos->triangulos.numero == 0) ASERTO(pesimos->triangulos.lista == NULL);
    if (pesimos->vertices.lista != NULL) mem_free(pesimos->vertices.lista);
    if (pesimos->aristas.lista != NULL) mem_free(pesimos->aristas.lista);
    if (pesimos->triangulos.lista != NULL) mem_free(pesimos->triangulos.lista);
    vacia(pesimos);
}
