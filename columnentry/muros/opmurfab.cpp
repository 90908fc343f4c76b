// opmurfab.cpp - the masonry-wall options: their defaults per code and
// their stored form (see opmurfab.h).
//
// Departure: a stored version above the current one stops the reader with
// the read error that names the file, instead of an internal error after
// which the reader would go on in a foreign layout.
#define MODULO_FUENTE "opmurfab (MUROS)"
#include "opmurfab.h"

#include "veassert.h"
#include "velkbin.h"
#include "velkio.h"
#include "velkspy.h"
#include "velktxt.h"

static void por_defecto(opcMurFab_t *o)
{
    o->modulo_elasticidad = 100000.;
    o->coef_poisson = 0.2;
    o->peso_especifico = 1.5;
    o->tension_calculo = 200.;
}

opcMurFab_t *opmurfab_lee(int32_t norma)
{
    ASERTO((int)norma > 0);
    opcMurFab_t *o = (opcMurFab_t *)mem_calloc(1, sizeof(opcMurFab_t));
    por_defecto(o);
    if ((int)norma <= 0 || norma > 99) return o;
    char ruta[64];
    snprintf(ruta, sizeof ruta, "/usr/VELK/CONFIG/OPMURFAB.N%02d", (int)norma);
    FILE *f = lc_fopen_si_existe(ruta, "rt");
    if (f == NULL) return o;
    uint16_t version = txt_lee_ushort_ln(f);
    ASERTO(version <= Version_actual_Muros);
    o->modulo_elasticidad = txt_lee_double_ln(f);
    o->coef_poisson = txt_lee_double_ln(f);
    o->peso_especifico = txt_lee_double_ln(f);
    o->tension_calculo = txt_lee_double_ln(f);
    lc_fclose(f);
    return o;
}

void opmurfab_libera(opcMurFab_t *opciones)
{
    ASERTO_PUNTERO(opciones);
    if (opciones != NULL) mem_free(opciones);
}

opcMurFab_t *opmurfab_lee_bin(FILE *fichero, int32_t norma)
{
    opcMurFab_t *o = opmurfab_lee(norma);
    if (bin_lee_ushort(fichero) > Version_actual_Muros) {
        opmurfab_libera(o);
        vio_error_lectura(fichero);
    }
    o->modulo_elasticidad = bin_lee_double(fichero);
    o->coef_poisson = bin_lee_double(fichero);
    o->peso_especifico = bin_lee_double(fichero);
    o->tension_calculo = bin_lee_double(fichero);
    return o;
}

void opmurfab_graba_bin(const opcMurFab_t *o, FILE *fichero)
{
    ASERTO_PUNTERO(o);
    if (o == NULL) return;
    bin_graba_ushort(Version_actual_Muros, fichero);
    bin_graba_double(o->modulo_elasticidad, fichero);
    bin_graba_double(o->coef_poisson, fichero);
    bin_graba_double(o->peso_especifico, fichero);
    bin_graba_double(o->tension_calculo, fichero);
}
