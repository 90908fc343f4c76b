// cce_falso.cpp - the question about a load case's use and the earth-
// pressure laws, as the job tests need them: the answers and the laws that
// use each case are set by the test, and every question is counted.
#include "cce_falso.h"

#include "ccepreg.h"
#include "acciones.h"
#include "empter.h"

BOOL prueba_respuesta_cce = CIERTO;
int prueba_preguntas_cce = 0;
std::vector<int> prueba_cce_de_empujes;

int cce_pregunta(int, int, const char *)
{
    prueba_preguntas_cce++;
    return prueba_respuesta_cce ? 1 : 0;
}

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

// The solver hypotheses of the combination data: its front static ones.
uint16_t obcmb_numHipFrontTotal(const datosCalc_t *datosCalc)
{
    return datosCalc != NULL ? datosCalc->numHipotesisFrontEstaticas : 0;
}

// The dialog deletes case prueba_cce_dialogo_borra (when it is not -1)
// after asking whether it may, and reports a change when it deleted it.
int prueba_cce_dialogo_borra = -1;

BOOL cce_dialogo(BOOL, BOOL, void *, cce_se_puede_borrar_t sePuedeBorrarCCE, cce_borra_t borrarCCE, struct obra_t *obra)
{
    if (prueba_cce_dialogo_borra < 0) return FALSO;
    uint16_t cce = (uint16_t)prueba_cce_dialogo_borra;
    if (!sePuedeBorrarCCE(cce, 1, FALSO, obra)) return FALSO;
    borrarCCE(cce, obra);
    return CIERTO;
}
