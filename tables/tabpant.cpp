// tabpant.cpp - the wall and stair tables: built from the first installed
// table, freed, and checked before the design uses them.
//
// Departure: a spacing of 0 would divide by zero in the spacing check; it
// is reported as a faulty entry.
#define MODULO_FUENTE "tabpant (ENTPIL2)"

#include "tabfich.h"

#include "datmater.h"
#include "veassert.h"

tabla_armado_t *tabpant_crea(int32_t norma, uint16_t serie, const serie_diametros_t *diametros, char tipo, int modo)
{
    const int op = modo == TABPANT_ESCALERAS ? TAB_ESCALERAS : 0;
    return tabf_carga_primera(TABLA_PANTALLA, tipo, op, norma, serie, diametros, 0, NULL);
}

void tabpant_libera(tabla_armado_t *tabla) { tab_libera(tabla); }

// CIERTO when diameter ind of steel acero may be used in walls.
static bool de_pantallas(uint16_t acero, unsigned ind)
{
    if (DatMater.acero == NULL || acero >= DatMater.numAceros) return false;
    const uint16_t s = DatMater.acero[acero].serie;
    if (DatMater.serie == NULL || s >= DatMater.numSeries) return false;
    const serie_diametros_t *sd = &DatMater.serie[s];
    return ind < sd->numDiams && sd->diam != NULL && sd->diam[ind].utilizable_en_pantallas;
}

BOOL tabpant_comprueba_tabla(const tabla_armado_t *tabla, uint16_t acero, BOOL diametros, BOOL avisar, int tipo)
{
    ASERTO_PUNTERO(tabla);
    if (tabla == NULL) return CIERTO;
    const bool escaleras = tipo == TABPANT_ESCALERAS;
    for (uint16_t i = 0; i < tabla->numEntradas && tabla->lista.losas != NULL; i++) {
        const tab_ent_losas_t *e = &tabla->lista.losas[i];
        if (diametros && (!de_pantallas(acero, e->base.indDiam) || !de_pantallas(acero, e->ref.indDiam))) {
            if (avisar) tab_aviso(escaleras ? "#1668#" : "#1304#");
            return CIERTO;
        }
        const unsigned a = e->base.cada, b = e->ref.cada;
        if (a == 0 || b == 0 || (a % b != 0 && b % a != 0)) {
            if (avisar) {
                if (escaleras) tab_aviso(diametros ? "#1667# #1666#" : "#1667# #1665#");
                else tab_aviso(diametros ? "#1351# #900#" : "#1351# #899#");
            }
            return CIERTO;
        }
    }
    return FALSO;
}
