// soldlong.cpp - the longitudinal weld record and its block.
//
// Departure: a block of another version was an assertion and then read
// on; here it is the file's read error.
#define MODULO_FUENTE "soldlong (PIEZAMET)"

#include "soldlong.h"

#include "veassert.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkspy.h"

soldadura_t *soldlong_crea(BOOL continua)
{
    soldadura_t *s = (soldadura_t *)mem_calloc(1, sizeof(soldadura_t));
    s->continua = continua ? CIERTO : FALSO;
    return s;
}

BOOL soldlong_iguales(const soldadura_t *soldadura1, const soldadura_t *soldadura2)
{
    ASERTO_PUNTERO(soldadura1);
    ASERTO_PUNTERO(soldadura2);
    if (soldadura1 == NULL || soldadura2 == NULL) return FALSO;
    return soldadura1->continua == soldadura2->continua ? CIERTO : FALSO;
}

soldadura_t *soldlong_copia(const soldadura_t *soldadura)
{
    return soldadura != NULL ? soldlong_crea(soldadura->continua) : NULL;
}

void soldlong_graba(const soldadura_t *soldadura, FILE *fichero)
{
    bin_graba_bool(soldadura != NULL ? CIERTO : FALSO, fichero);
    if (soldadura == NULL) return;
    bin_graba_byte(soldlong_VERSION, fichero);
    bin_graba_bool(soldadura->continua ? CIERTO : FALSO, fichero);
}

soldadura_t *soldlong_lee(FILE *fichero)
{
    if (!bin_lee_bool(fichero)) return NULL;
    if (bin_lee_byte(fichero) != (unsigned char)soldlong_VERSION) vio_error_lectura(fichero);
    return soldlong_crea(bin_lee_bool(fichero));
}
