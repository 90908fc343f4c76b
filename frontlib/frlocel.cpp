// frlocel.cpp - location vectors of element records (see frlocel.h).
#define MODULO_FUENTE "frlocel (FRONTLIB)"

#include "frlocel.h"

#include <cstdlib>
#include <cstring>

#include "desrelac.h"
#include "frestric.h"
#include "veassert.h"
#include "velkbin.h"
#include "velkfrnt.h"
#include "frtipos.h"
#include "velkspy.h"

// One number with the bound check; 0 and numbers past the bound are
// reported and kept as read.
static int32_t lee_numero(fr_buffer_t *buffer, uint32_t numVarFront)
{
    const int32_t locel_i = fr_lee_long(buffer);
    // The negation is done in 64 bits because the magnitude of the lowest int32_t does not fit in
    // 32; -7 is checked as 7. Only 0 reaches the last branch, so its check always fails and that
    // is how a zero gets reported.
    if (locel_i > 0) FR_ASERTO((unsigned long)locel_i <= numVarFront);
    else if (locel_i < 0) FR_ASERTO((unsigned long)-(int64_t)locel_i <= numVarFront);
    else FR_ASERTO(locel_i < 0);
    return locel_i;
}

static int32_t *lee_numeros(fr_buffer_t *buffer, uint16_t n, uint32_t numVarFront)
{
    // An empty vector still asks for one entry, so the request is never for zero bytes.
    int32_t *v = (int32_t *)mem_calloc(n > 0 ? n : 1, sizeof(int32_t));
    for (uint16_t i = 0; i < n; i++) v[i] = lee_numero(buffer, numVarFront);
    return v;
}

vars_locel_t *locel_lee(fr_buffer_t *buffer, uint16_t version, uint32_t numVarFront)
{
    vars_locel_t *vars = locel_crea();
    vars->nevab = fr_lee_ushort(buffer);
    vars->locel = lee_numeros(buffer, vars->nevab, numVarFront);
    // Records before version 104 have no count here; reading one would consume bytes of the data
    // that follows.
    const uint16_t nmod = version < 104 ? 0 : fr_lee_ushort(buffer);
    if (nmod > 0) {
        vars->nevab_modificado = nmod;
        vars->locel_modificado = lee_numeros(buffer, nmod, numVarFront);
    } else {
        // These hold because locel_crea hands out a zeroed record and nothing has set the pair
        // yet.
        FR_ASERTO(vars->nevab_modificado == 0);
        FR_ASERTO(vars->locel_modificado == NULL);
        vars->nevab_modificado = vars->nevab;
        vars->locel_modificado = (int32_t *)mem_calloc(vars->nevab > 0 ? vars->nevab : 1, sizeof(int32_t));
        for (uint16_t i = 0; i < vars->nevab; i++) {
            // The copy must come before the sign is dropped: 5, -8 leaves 5, -8 in the modified
            // list and 5, 8 in locel.
            vars->locel_modificado[i] = vars->locel[i];
            if (vars->locel[i] < 0) vars->locel[i] = -vars->locel[i];
        }
    }
    // When the record brought its own modified list, no sign was dropped above, so a negative
    // entry in locel is reported here.
    for (uint16_t i = 0; i < vars->nevab; i++) FR_ASERTO(vars->locel[i] > 0);
    return vars;
}

vars_locel_t *locel_crea(void) { return (vars_locel_t *)mem_calloc(1, sizeof(vars_locel_t)); }

void locel_libera_modificado(vars_locel_t *vars)
{
    if (vars == NULL) return;
    if (vars->nevab_modificado > 0) FR_ASERTO_PUNTERO(vars->locel_modificado);
    else FR_ASERTO(vars->locel_modificado == NULL);
    if (vars->locel_modificado != NULL) mem_free(vars->locel_modificado);
    // Pointer and count are cleared together, so a second call finds an empty pair and passes its
    // checks.
    vars->locel_modificado = NULL;
    vars->nevab_modificado = 0;
}

void locel_libera(vars_locel_t *vars)
{
    if (vars == NULL) return;
    // The checks only report: in lenient mode an empty vector is reported and its blocks are still
    // freed.
    FR_ASERTO_PUNTERO(vars->locel);
    FR_ASERTO(vars->nevab > 0);
    if (vars->locel != NULL) mem_free(vars->locel);
    locel_libera_modificado(vars);
    mem_free(vars);
}

// ---- building and writing
void fr_vars_anyade_gdl(vars_locel_t *vars, int32_t gdl)
{
    FR_ASERTO(gdl != 0);
    if (vars == NULL) return;
    // The block grows by one entry per call and may move, so a pointer into locel must not be kept
    // across an append.
    vars->locel = (int32_t *)mem_realloc(vars->locel, ((size_t)vars->nevab + 1) * sizeof(int32_t));
    vars->locel[vars->nevab++] = gdl;
}

void fr_vars_anyade_nudo(vars_locel_t *vars, int32_t nudo)
{
    // Counting k down gives ascending numbers: node 4 appends 10, 11, 12.
    for (int k = 2; k >= 0; k--) fr_vars_anyade_gdl(vars, 3 * nudo - k);
}

void fr_escribe_locel(const vars_locel_t *vars, fr_buffer_t *buffer)
{
    fr_escribe_ushort(vars->nevab, buffer);
    for (uint16_t i = 0; i < vars->nevab; i++) fr_escribe_long(vars->locel[i], buffer);
    // Without an array the count goes out as 0 whatever nevab_modificado says, so the count always
    // matches the numbers that follow. fr_tam_locel repeats this rule and must change with it.
    const uint16_t nmod = vars->locel_modificado != NULL ? vars->nevab_modificado : 0;
    fr_escribe_ushort(nmod, buffer);
    for (uint16_t i = 0; i < nmod; i++) fr_escribe_long(vars->locel_modificado[i], buffer);
}

int32_t fr_tam_locel(const vars_locel_t *vars)
{
    const int32_t nmod = vars->locel_modificado != NULL ? vars->nevab_modificado : 0;
    // Six variables without a modified list take 2 + 24 + 2 = 28 bytes; with six modified numbers,
    // 52.
    return 2 + 4 * (int32_t)vars->nevab + 2 + 4 * nmod;
}

void fr_graba_vars(vars_locel_t *vars, front_t *front, FILE *fichero, BOOL admite_negativos)
{
    ASERTO_PUNTERO(vars);
    ASERTO_PUNTERO(front);
    ASERTO_PUNTERO(fichero);
    if (vars == NULL || front == NULL || fichero == NULL) return;
    FR_ASERTO(vars->nevab_modificado == 0);
    FR_ASERTO(vars->locel_modificado == NULL);
    front->NumElem++;
    bin_graba_ushort(vars->nevab, fichero);
    for (uint16_t i = 0; i < vars->nevab; i++) {
        if (admite_negativos) FR_ASERTO(vars->locel[i] != 0);
        else FR_ASERTO(vars->locel[i] > 0);
        const uint32_t a = (uint32_t)(vars->locel[i] < 0 ? -(int64_t)vars->locel[i] : vars->locel[i]);
        // Only positive numbers raise NumVar; a negative one is written but leaves it alone.
        if (vars->locel[i] > 0 && a > front->NumVar) front->NumVar = a;
        bin_graba_long(vars->locel[i], fichero);
    }
    if (front->relaciones != NULL && fr_hay_gdl_relacionado(front->relaciones, vars->nevab, vars->locel)) {
        uint16_t n = 0;
        int32_t *modificado = NULL;
        fr_locel_modificado(front->relaciones, vars->nevab, vars->locel, &n, &modificado);
        bin_graba_ushort(n, fichero);
        for (uint16_t i = 0; i < n; i++) bin_graba_long(modificado[i], fichero);
        // The list built from the relations belongs to this function and is released once written.
        if (modificado != NULL) mem_free(modificado);
    } else {
        // The zero count cannot be left out, since locel_lee reads a count in every record from
        // version 104 on.
        bin_graba_ushort(0, fichero);
    }
    FR_ASERTO(vars->nevab > 0);
    // The record is consumed here, so the caller must not touch vars afterwards.
    locel_libera(vars);
}
