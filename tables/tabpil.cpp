// tabpil.cpp - the column reinforcement table of the job: built from the
// first installed table of the code and series pair, and freed.
#define MODULO_FUENTE "tabpil (ENTPIL2)"

#include "tabfich.h"

tabla_armado_t *tabpil_crea(int32_t norma, uint16_t serie_barras, const serie_diametros_t *diametros_barras,
                            uint16_t serie_estribos, const serie_diametros_t *diametros_estribos)
{
    return tabf_carga_primera(TABLA_PILARES, 0, 0, norma, serie_barras, diametros_barras, serie_estribos,
                              diametros_estribos);
}

void tabpil_libera(tabla_armado_t *tabla) { tab_libera(tabla); }
