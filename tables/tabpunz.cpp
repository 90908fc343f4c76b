// tabpunz.cpp - the punching tables of the job (the diameters the
// punching reinforcement may use), normal and foundation.
#define MODULO_FUENTE "tabpunz (ENTPIL2)"

#include "tabfich.h"

tabla_armado_t *tabpunz_crea(int32_t norma, uint16_t serie, const serie_diametros_t *diametros, BOOL cimentacion)
{
    return tabf_carga_primera(TABLA_PUNZ, 0, cimentacion ? TAB_CIMENTACION : 0, norma, serie, diametros, 0, NULL);
}

void tabpunz_libera(tabla_armado_t *tabla) { tab_libera(tabla); }
