// cce_falso.cpp - the earth-pressure laws' use of a load case, as the job
// tests need it: these stand for services of the walls subsystem not built
// yet.  The laws that use each case and the answer are set by the test,
// and every question is counted.
#include "cce_falso.h"

#include "acciones.h"
#include "empter.h"

BOOL prueba_respuesta_cce = CIERTO;
int prueba_preguntas_cce = 0;
std::vector<int> prueba_cce_de_empujes;

BOOL empter_cce_usado(uint16_t cce, int, array_t *)
{
    for (int c : prueba_cce_de_empujes)
        if (c == cce) {
            prueba_preguntas_cce++;
            return prueba_respuesta_cce;
        }
    return CIERTO;
}

void empter_borra_cce(uint16_t cce, array_t *, void (*renumera)(uint32_t indice, array_t *muros), array_t *muros)
{
    for (size_t i = 0; i < prueba_cce_de_empujes.size();) {
        if (prueba_cce_de_empujes[i] == cce) {
            prueba_cce_de_empujes.erase(prueba_cce_de_empujes.begin() + (long)i);
            renumera((uint32_t)i, muros);
        } else {
            if (prueba_cce_de_empujes[i] > cce) prueba_cce_de_empujes[i]--;
            i++;
        }
    }
}
