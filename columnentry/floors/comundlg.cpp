// comundlg.cpp - the group choices of start and end groups (comundlg.h).
#include "comundlg.h"

#include <climits>

#include "obra.h"
#include "veassert.h"

#define MODULO_FUENTE "comundlg.cpp (ENTPIL2)"

uint16_t comundlg_grupo_de_opcion(const obra_t *obra, uint16_t limite, int16_t opcion, BOOL sin_filtro,
                                  BOOL con_cimentacion)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL || opcion < 0) return USHRT_MAX;
    if (con_cimentacion) {
        if (opcion == 0) return 0;
        limite = 0;
        opcion--;
    }
    int16_t k = 0;
    for (uint32_t g = (uint32_t)limite + 1; g <= obra->numGrupos; g++) {
        if (!sin_filtro && obra->grupo[g - 1].numPlantas != 1) continue;
        if (k++ == opcion) return (uint16_t)g;
    }
    ASERTO_TEXTO(FALSO, "the option falls on a listed group");
    return USHRT_MAX;
}
