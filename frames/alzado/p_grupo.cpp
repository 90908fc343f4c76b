// p_grupo.cpp - the grouped frames of a floor group (see p_grupo.h).
#include "p_grupo.h"

#include "veassert.h"
#include "velkmsg.h"

// Works out which frame stands for each frame of a floor group: the given array is copied only if
// all of it passes the check, otherwise each frame stands for itself and a notice carries the
// group number.
#define MODULO_FUENTE "p_grupo (PORTICO)"

#define PORT_CATALOGO "/USR/VELK/BRALDEN/PORTICO"
#define PORT_TEXTO_AGRUPACION_MALA 193   // group %u: grouping refused

static BOOL agrupacion_valida(const array_t *ind, uint16_t n)
{
    if (ind == NULL || arr_GetNumElementos(ind) != n) return FALSO;
    for (uint16_t p = 1; p <= n; p++) {
        const uint16_t r = arr_GetUShort(ind, p - 1u);
        if (r < 1 || r > p) return FALSO;
        // With n = 3, {1, 1, 3} passes; {1, 1, 2} fails at p = 3, because frame 2 is itself
        // represented by frame 1. The range test before this keeps r - 1 a valid index.
        if (arr_GetUShort(ind, r - 1u) != r) return FALSO;
    }
    return CIERTO;
}

BOOL port_porticos_agrupados(const array_t *ind_porticos_agrupados, uint16_t grupo, uint16_t n,
                             uint16_t *representante)
{
    ASERTO_PUNTERO(representante);
    if (representante == NULL) return FALSO;
    const BOOL valida = agrupacion_valida(ind_porticos_agrupados, n);
    for (uint16_t p = 1; p <= n; p++)
        representante[p - 1] = valida ? arr_GetUShort(ind_porticos_agrupados, p - 1u) : p;
    if (!valida) {
        const char *t = msg_texto(PORT_CATALOGO, PORT_TEXTO_AGRUPACION_MALA);
        if (t == NULL || *t == '\0')
            t = "Grupo %u: la agrupaci\xa2n de p\xa2rticos no es v\xa0lida; cada p\xa2rtico se dibuja por separado";
        aviso_interno(t, FALSO, (unsigned)grupo);
    }
    return valida;
}
