// tablamon.cpp - the montage and stirrup-holder tables of a beam series:
// bars by width, with the two-list diameter set of column tables.
#define MODULO_FUENTE "tablamon (ENTPIL2)"

#include "tabfich.h"

tabla_armado_t *tablamon_crea(int32_t norma, uint16_t serie_montaje, const serie_diametros_t *diametros_montaje,
                              uint16_t serie_estribos, const serie_diametros_t *diametros_estribos,
                              BOOL porta_estribos, BOOL cimentacion, int modo)
{
    (void)modo;   // the job never asks for the footing form
    const int op = (cimentacion ? TAB_CIMENTACION : 0) | (porta_estribos ? TAB_PORTAESTRIBOS : 0);
    return tabf_carga_primera(TABLA_MONTAJE, 0, op, norma, serie_montaje, diametros_montaje, serie_estribos,
                              diametros_estribos);
}

void tablamon_libera(tabla_armado_t *tabla) { tab_libera(tabla); }
