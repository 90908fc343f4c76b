// velkspy.cpp - checked memory.
//
// Thin wrappers of the standard allocator: no headers, counters or fill
// patterns, so a block is exactly the library's block.  A refused request
// for a non-zero size goes to mem_error_sin_memoria, which warns in the
// user's language, names the request, flushes every open stream and reports
// an internal error; the wrapper hands NULL back only when that report was
// ignored.  Requests for 0 bytes are refused without calling the allocator.
#define MODULO_FUENTE "velkspy (BASICOS)"
#include "velkspy.h"

#include <cstdio>
#include <cstdlib>

#include "plat_proceso.h"
#include "veassert.h"
#include "velkconf.h"

#define IDIOMA_PORTUGUES 3

static const char s_sin_memoria_es[] =
    "    Se ha producido un error de falta de memoria RAM para el funcionamiento del programa.\n";
static const char s_sin_memoria_pt[] =
    "   Produziu-se  um erro de falta de memoria RAM para o funcionmento do programa\n";

static bool en_prueba(void)
{
    return plat_entorno_definido(CONF_ENPRUEBA) != 0;
}

// --- allocation ---

void *mem_malloc(size_t tamanyo)
{
    if (tamanyo == 0) {
        if (en_prueba()) aviso_interno_entorno("ATENCION - INTENTO DE CREAR UN BLOQUE DE 0 bytes\n");
        return NULL;
    }
    void *p = malloc(tamanyo);
    if (p == NULL) mem_error_sin_memoria(1, tamanyo, 0, NULL);
    return p;
}

void *mem_calloc(size_t num, size_t tamanyo)
{
    if (num == 0 || tamanyo == 0) {
        if (en_prueba()) aviso_interno_entorno("ATENCION - INTENTO DE CREAR UN BLOQUE DE 0 bytes\n");
        return NULL;
    }
    void *p = calloc(num, tamanyo);
    if (p == NULL) mem_error_sin_memoria(2, tamanyo, num, NULL);
    return p;
}

void *mem_realloc(void *puntero, size_t tamanyo)
{
    if (tamanyo == 0) {
        if (puntero == NULL) {
            if (en_prueba())
                aviso_interno_entorno("ATENCION - INTENTO DE RECOLOCAR UN BLOQUE NULL A 0 bytes\n");
            return NULL;
        }
        free(puntero);   // what a resize to 0 does: the block is given back
        return NULL;
    }
    void *p = realloc(puntero, tamanyo);
    if (p == NULL) mem_error_sin_memoria(3, tamanyo, 0, puntero);
    return p;
}

void mem_free(void *puntero)
{
    if (puntero == NULL && en_prueba())
        aviso_interno_entorno("ATENCION - INTENTO DE LIBERAR UN BLOQUE NULL\n");
    free(puntero);
}

char *mem_crea_bytes(size_t n)
{
    return static_cast<char *>(mem_calloc(n, 1));
}

// --- exhaustion ---

void mem_error_sin_memoria(int tipo, size_t tamanyo, size_t num, void *puntero)
{
    aviso_interno_entorno(Internacional.idioma == IDIOMA_PORTUGUES ? s_sin_memoria_pt
                                                                   : s_sin_memoria_es);
    switch (tipo) {
    case 1: aviso_interno_entorno("\nERROR - malloc(%zu)\n", tamanyo); break;
    case 2: aviso_interno_entorno("\nERROR - calloc(%zu,%zu)\n", num, tamanyo); break;
    case 3: aviso_interno_entorno("\nERROR - realloc(%p,%zu)\n", puntero, tamanyo); break;
    default: ERROR_INTERNO(); break;
    }
    fflush(NULL);   // what was written so far reaches the disk
    error_interno("", MODULO_FUENTE, __LINE__);
}
