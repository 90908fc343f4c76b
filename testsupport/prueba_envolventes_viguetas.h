// The joists' envelopes of a calculated job as the floor program's
// envelope view reads them (a test helper of the calculation's road).
#pragma once

#include <gtest/gtest.h>

#include "aliforj.h"
#include "denvest.h"
#include "fila.h"
#include "fpe.h"
#include "lectarm.h"
#include "obra.h"
#include "plantarm.h"
#include "sepnegfo.h"

// Every joist alignment of every group of the job finds its joists in
// barra.pes and its node zones in entrebar.pes (2 n + 1 pieces), and each
// joist sags at mid-span under the floor's weight; where a joist goes on
// across a beam into the next, the zone over that beam hogs.  The
// alignments read and the zones between joists met, in *alineaciones and
// *continuas.
inline void prueba_envolventes_viguetas(obra_t *obra, int *alineaciones, int *continuas)
{
    *alineaciones = *continuas = 0;
    fpe_abre(obra, "rb", FALSO, FALSO);
    for (uint16_t g = 1; g <= obra->numGrupos; g++) {
        if (!pla_existe_aru(g)) continue;
        array_t *als = lectarm_lee_aru(g, CIERTO);
        EXPECT_NE(als, nullptr) << g;
        for (int a = 1; als != nullptr && a <= fil_componentes(als); a++) {
            const ali_forj_t *f = alivta_ali_forjado((const alivta_t *)fil_componente(als, a));
            SCOPED_TRACE(testing::Message() << "group " << g << " joist alignment " << a);
            if (!denv_calcula_estaciones(NULL, f)) {
                ADD_FAILURE() << "the envelope view finds no envelopes";
                continue;
            }
            ++*alineaciones;
            const int n = f->num_elementos;
            EXPECT_EQ(denv_estaciones()->numInt, 2 * n + 1);
            // station 7 of piece 2 i + 2, the joist's middle: the largest moment sags
            for (int i = 0; i < n; i++)
                EXPECT_LT(denv_valor((2 * i + 1) * DENV_ESTACIONES_TRAMO + 8, DENV_M_MAS), 0.f) << "joist " << i;
            // the middle of zone k between two joists: the smallest moment hogs
            for (int k = 1; k < n; k++, ++*continuas)
                EXPECT_GT(denv_valor(2 * k * DENV_ESTACIONES_TRAMO + 8, DENV_M_MENOS), 0.f) << "zone " << k;
        }
        if (als != nullptr) pla_libera_alivtas(als);
        snf_libera();
    }
    denv_libera_estaciones();
    fpe_cierra(FALSO);
}
