// asigcce.cpp - the assignment of the additional load cases: how many
// there are (at most MAX_CCE), the nature of each and the hypothesis each
// is assigned to.
//
// Stored form: numCCE as one byte, then the natures (one signed byte a
// case), then the hypotheses (u16 a case).
#include <cstdio>

#include "acciones.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkspy.h"

asigCCE_t *cce_crea_asignacion(void)
{
    return (asigCCE_t *)mem_calloc(1, sizeof(asigCCE_t));
}

void cce_libera_asignacion(asigCCE_t *asigCCE)
{
    if (asigCCE != NULL) mem_free(asigCCE);
}

asigCCE_t *cce_lee_asignacion(FILE *fichero)
{
    signed char n = (signed char)bin_lee_byte(fichero);
    if (n < 0 || n > MAX_CCE) vio_error_lectura(fichero);
    signed char naturaleza[MAX_CCE];
    for (int i = 0; i < n; i++) naturaleza[i] = (signed char)bin_lee_byte(fichero);
    asigCCE_t *a = cce_crea_asignacion();
    a->numCCE = n;
    for (int i = 0; i < n; i++) a->naturaleza[i] = naturaleza[i];
    for (int i = 0; i < n; i++) a->hipotesis[i] = bin_lee_ushort(fichero);
    return a;
}

void cce_graba_asignacion(const asigCCE_t *asigCCE, FILE *fichero)
{
    bin_graba_byte((BYTE)asigCCE->numCCE, fichero);
    for (int i = 0; i < asigCCE->numCCE; i++) bin_graba_byte((BYTE)asigCCE->naturaleza[i], fichero);
    for (int i = 0; i < asigCCE->numCCE; i++) bin_graba_ushort(asigCCE->hipotesis[i], fichero);
}
