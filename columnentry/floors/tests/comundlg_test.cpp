// Tests of the group of an option of the start and end group choices.
#include "comundlg.h"

#include <gtest/gtest.h>

#include "prueba_obra.h"

#include <climits>

#include "obra.h"

namespace {

// The module reads the job's names: its tests stand on the test job's drive.
class Comundlg : public PruebaObra {};

// Groups of 1, 2, 1, 1, 3 and 1 floors: the single-floor ones are 1, 3, 4, 6.
TEST_F(Comundlg, GrupoDeCadaOpcion)
{
    grupo_t grupos[6] = {};
    const uint16_t plantas[6] = {1, 2, 1, 1, 3, 1};
    for (int i = 0; i < 6; i++) grupos[i].numPlantas = plantas[i];
    obra_t o{};
    o.numGrupos = 6;
    o.grupo = grupos;
    struct Caso {
        const char *que;
        uint16_t limite;
        int16_t opcion;
        BOOL sin_filtro, cimentacion;
        uint16_t grupo;
    } casos[] = {
        {"inicial con cimentacion: la cimentacion", 0, 0, FALSO, CIERTO, 0},
        {"inicial con cimentacion: el primero de una planta", 0, 1, FALSO, CIERTO, 1},
        {"inicial con cimentacion: salta el de dos plantas", 0, 2, FALSO, CIERTO, 3},
        {"con cimentacion, el limite no cuenta", 4, 1, FALSO, CIERTO, 1},
        {"final sobre el 3: el primero desde el 4", 3, 0, FALSO, FALSO, 4},
        {"final sobre el 3: el siguiente es el 6", 3, 1, FALSO, FALSO, 6},
        {"sin filtro: todos desde el limite", 1, 1, CIERTO, FALSO, 3},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(comundlg_grupo_de_opcion(&o, c.limite, c.opcion, c.sin_filtro, c.cimentacion), c.grupo) << c.que;
    o.grupo = NULL;
}

}  // namespace
