// tablosas.cpp - the slab tables of the job (flat and foundation slabs,
// waffle slabs, drop panels, one-way slabs): built from the first
// installed table of their kind, written in their text form into other
// files, and freed.
#define MODULO_FUENTE "tablosas (ENTPIL2)"

#include "tabfich.h"
#include "veassert.h"

tabla_armado_t *tablosas_crea_losas(int32_t norma, uint16_t serie, const serie_diametros_t *diametros, char tipo,
                                    BOOL cimentacion)
{
    return tabf_carga_primera(TABLA_LOSAS, tipo, cimentacion ? TAB_CIMENTACION : 0, norma, serie, diametros, 0, NULL);
}

tabla_armado_t *tablosas_crea_reticulares(int32_t norma, uint16_t serie, const serie_diametros_t *diametros, char tipo)
{
    return tabf_carga_primera(TABLA_RETI, tipo, 0, norma, serie, diametros, 0, NULL);
}

tabla_armado_t *tablosas_crea_abacos(int32_t norma, uint16_t serie, const serie_diametros_t *diametros, char tipo)
{
    return tabf_carga_primera(TABLA_ABACOS, tipo, 0, norma, serie, diametros, 0, NULL);
}

tabla_armado_t *tablosas_crea_unidireccionales(int32_t norma, uint16_t serie, const serie_diametros_t *diametros,
                                               char tipo)
{
    return tabf_carga_primera(TABLA_UNIDIR, tipo, 0, norma, serie, diametros, 0, NULL);
}

void tablosas_libera(tabla_armado_t *tabla) { tab_libera(tabla); }

static BOOL graba_texto(FILE *fichero, const tabla_armado_t *tabla, const serie_diametros_t *diametros,
                        BOOL conEntradas)
{
    ASERTO_PUNTERO(fichero);
    if (fichero == NULL || tabla == NULL || (conEntradas && tabla->numEntradas == 0)) return FALSO;
    tabf_graba_texto(fichero, tabla, diametros, NULL);
    return CIERTO;
}

BOOL tablosas_graba_losas(FILE *fichero, const tabla_armado_t *tabla, const serie_diametros_t *diametros)
{
    return graba_texto(fichero, tabla, diametros, CIERTO);
}

BOOL tablosas_graba_reti(FILE *fichero, const tabla_armado_t *tabla, const serie_diametros_t *diametros)
{
    return graba_texto(fichero, tabla, diametros, CIERTO);
}

BOOL tablosas_graba_diam(FILE *fichero, const tabla_armado_t *tabla, const serie_diametros_t *diametros)
{
    return graba_texto(fichero, tabla, diametros, FALSO);
}
