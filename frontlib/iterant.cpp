// iterant.cpp - the previous-iteration store of the network kinds (see iterant.h).
#define MODULO_FUENTE "iterant (FRONTLIB)"
#include "iterant.h"

#include "frestric.h"
#include "velkfrnt.h"
#include "velkspy.h"

// Each variable is taken from memory when it has an entry there, and otherwise from the iteration
// files. An element loaded here must be released before the next one.
void iterant_carga_elemento(iter_ant_t *iterAnt, uint32_t numVar, uint16_t nevab, const int32_t *locel,
                            uint32_t num_valores, const iter_valores_t *valores_en_memoria)
{
    FR_ASERTO_PUNTERO(iterAnt);
    if (iterAnt == NULL) return;
    FR_ASERTO(iterAnt->desplIterElem == NULL);
    // A store still holding an element is reported and emptied first, so that its slots are not
    // leaked.
    if (iterAnt->desplIterElem != NULL) iterant_libera_elemento(iterAnt);
    const int32_t t = iterAnt->tipo_calculo;
    if (t == 0 || t == 1 || t == 3) {
        FR_ASERTO(iterAnt->numIterGuardar == 0);
        return;
    }
    if (t != 2 && t != 4) {
        FR_ERROR_INTERNO("Tipo de calculo desconocido");
        return;
    }
    FR_ASERTO(iterAnt->numIterGuardar > 0);
    FR_ASERTO(nevab == 2);
    if (iterAnt->numIterGuardar == 0 || locel == NULL) return;
    const uint16_t n = iterAnt->numIterGuardar;
    iterAnt->nevab = nevab;
    iterAnt->desplIterElem = (double **)mem_calloc(n, sizeof(double *));
    for (uint16_t i = 0; i < n; i++) {
        // With two kept iterations and current iteration 1, slot 0 would be iteration -1 and stays
        // NULL, while slot 1 is iteration 0.
        const BOOL existe = (int32_t)iterAnt->iteracion_actual - n + i >= 0;
        FILE *f = iterAnt->fileDesplIter != NULL ? iterAnt->fileDesplIter[i] : NULL;
        if (!existe) FR_ASERTO_TEXTO(f == NULL, "iterAnt->fileDesplIter[i] == NULL");
        else {
            FR_ASERTO_TEXTO(f != NULL, "iterAnt->fileDesplIter[i] != NULL");
            // The slot starts at zero, which is what a variable keeps if no source supplies its
            // value.
            iterAnt->desplIterElem[i] = (double *)mem_calloc(nevab, sizeof(double));
        }
    }
    // The number of kept iterations that exist, which is also how many entries of valores are
    // read.
    const uint16_t m = iterAnt->iteracion_actual < n ? iterAnt->iteracion_actual : n;
    for (uint16_t ievab = 0; ievab < nevab; ievab++) {
        // The sign of a location number is ignored; the numbers start at 1, so zero is reported.
        const int32_t locel_ievab = locel[ievab] < 0 ? -locel[ievab] : locel[ievab];
        FR_ASERTO(locel_ievab > 0);
        const iter_valores_t *v = NULL;
        // The search runs from the end, so the last of several entries with the same number wins.
        for (uint32_t j = num_valores; valores_en_memoria != NULL && j-- > 0;)
            if (valores_en_memoria[j].gdl == locel_ievab) {
                v = &valores_en_memoria[j];
                break;
            }
        for (uint16_t j = 0; v != NULL && j < n; j++) {
            // Slots are filled from the newest back. With n = 2 at iteration 5, slot 1 takes
            // valores[1] and slot 0 valores[0]; at iteration 1, slot 1 takes valores[0] and slot 0
            // must be NULL.
            const uint16_t ind = (uint16_t)(n - 1 - j);
            if (j < m) {
                FR_ASERTO(iterAnt->desplIterElem[ind] != NULL);
                if (iterAnt->desplIterElem[ind] != NULL) iterAnt->desplIterElem[ind][ievab] = v->valores[m - 1 - j];
            } else {
                FR_ASERTO(iterAnt->desplIterElem[ind] == NULL);
            }
        }
        for (uint16_t i = 0; v == NULL && i < n; i++) {
            FILE *f = iterAnt->fileDesplIter != NULL ? iterAnt->fileDesplIter[i] : NULL;
            if (iterAnt->desplIterElem[i] == NULL || f == NULL) continue;
            iterAnt->desplIterElem[i][ievab] =
                fr_lee_desplazamiento(0, 1, numVar, locel_ievab, f, iterAnt->offset_despl, 0, 1);
        }
    }
}

void iterant_libera_elemento(iter_ant_t *iterAnt)
{
    // Calling this on an empty store does nothing. numIterGuardar must not change between loading
    // and releasing, as it gives the number of slots to free; the files are left open for their
    // owner.
    if (iterAnt == NULL || iterAnt->desplIterElem == NULL) return;
    for (uint16_t i = 0; i < iterAnt->numIterGuardar; i++)
        if (iterAnt->desplIterElem[i] != NULL) mem_free(iterAnt->desplIterElem[i]);
    mem_free(iterAnt->desplIterElem);
    iterAnt->desplIterElem = NULL;
}

const double *iterant_valor(const iter_ant_t *iterAnt, uint16_t num_iter_atras, uint16_t ievab)
{
    FR_ASERTO_PUNTERO(iterAnt);
    if (iterAnt == NULL) return NULL;
    FR_ASERTO(num_iter_atras > 0);
    FR_ASERTO(num_iter_atras <= iterAnt->numIterGuardar);
    FR_ASERTO(iterAnt->desplIterElem != NULL);
    FR_ASERTO(ievab < iterAnt->nevab);
    if (num_iter_atras == 0 || num_iter_atras > iterAnt->numIterGuardar || iterAnt->desplIterElem == NULL ||
        ievab >= iterAnt->nevab)
        return NULL;
    // With two slots, one iteration back is slot 1 and two back is slot 0. The pointer returned
    // leads into the store and is valid only until the element is released.
    const double *slot = iterAnt->desplIterElem[iterAnt->numIterGuardar - num_iter_atras];
    return slot != NULL ? &slot[ievab] : NULL;
}

uint16_t iterant_iteracion_actual(const iter_ant_t *iterAnt)
{
    FR_ASERTO_PUNTERO(iterAnt);
    if (iterAnt == NULL) return 0;
    FR_ASERTO(iterAnt->iteracion_actual < 10000);
    return iterAnt->iteracion_actual;
}
