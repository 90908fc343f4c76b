// tabvigas.cpp - the bar tables of a beam series: bottom bars, the four top
// tables, stirrups and skin bars, normal or foundation.
#define MODULO_FUENTE "tabvigas (ENTPIL2)"

#include "tabfich.h"

// Turns any nonzero BOOL into the option bit itself; the 0 otherwise leaves other options
// untouched when ORed.
static int op(BOOL cimentacion) { return cimentacion ? TAB_CIMENTACION : 0; }

tabla_armado_t *tabvigas_crea_inf(int32_t norma, uint16_t serie, const serie_diametros_t *diametros, BOOL cimentacion)
{
    return tabf_carga_primera(TABLA_VIGAS_INF, 'I', op(cimentacion), norma, serie, diametros, 0, NULL);
}

tabla_armado_t *tabvigas_crea_sup(int32_t norma, uint16_t serie, const serie_diametros_t *diametros,
                                  BOOL con_montaje, BOOL prolongacion_recta, BOOL cimentacion)
{
    // The two BOOLs combine freely, which gives the four top tables, each normal or foundation.
    // Mounting bars alone in a normal beam leave o equal to TAB_MONTAJE.
    const int o = op(cimentacion) | (con_montaje ? TAB_MONTAJE : 0) | (prolongacion_recta ? TAB_RECTA : 0);
    return tabf_carga_primera(TABLA_VIGAS_SUP, 'S', o, norma, serie, diametros, 0, NULL);
}

tabla_armado_t *tabvigas_crea_estribos(int32_t norma, uint16_t serie, const serie_diametros_t *diametros,
                                       BOOL cimentacion)
{
    // Passes 0 where the bottom and top tables pass 'I' and 'S'; only the foundation option varies
    // here.
    return tabf_carga_primera(TABLA_VIGAS_ESTR, 0, op(cimentacion), norma, serie, diametros, 0, NULL);
}

tabla_armado_t *tabvigas_crea_piel(int32_t norma, uint16_t serie, const serie_diametros_t *diametros,
                                   BOOL cimentacion)
{
    return tabf_carga_primera(TABLA_VIGAS_PIEL, 0, op(cimentacion), norma, serie, diametros, 0, NULL);
}

// Takes a table from any of the creators above; the caller must not use the pointer afterwards.
void tabvigas_libera(tabla_armado_t *tabla) { tab_libera(tabla); }
