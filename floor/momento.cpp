// momento.cpp - moment records of one-way joist panels (see momento.h).
#include "momento.h"

#include "veassert.h"
#include "velkspy.h"

#define MODULO_FUENTE "momento (ceGEN)"

momento_m_t *mom_crea(int16_t valor, int16_t nvigueta, int8_t semiseparacion)
{
    // The caller owns the new record; once its pointer sits in a panel's array,
    // mom_libera_momentos releases it together with that array.
    momento_m_t *mo = (momento_m_t *)mem_calloc(1, sizeof(momento_m_t));
    if (mo == NULL)
        return NULL;
    mo->valor = valor;
    mo->nvigueta = nvigueta;
    mo->semiseparacion = semiseparacion;
    return mo;
}

int16_t mom_valor(const momento_m_t *mo)
{
    ASERTO_PUNTERO(mo);
    // The test is repeated after the assertion, so a null record reads as 0 when execution goes
    // on; the other getters follow the same pattern.
    return mo != NULL ? mo->valor : 0;
}

int16_t mom_vigueta(const momento_m_t *mo)
{
    ASERTO_PUNTERO(mo);
    return mo != NULL ? mo->nvigueta : 0;
}

int8_t mom_semiseparacion(const momento_m_t *mo)
{
    ASERTO_PUNTERO(mo);
    return mo != NULL ? mo->semiseparacion : 0;
}

int16_t mom_semiseparacion_16(const momento_m_t *mo)
{
    return (int16_t)mom_semiseparacion(mo);
}

void mom_asigna_semiseparacion(int8_t s, momento_m_t *mo)
{
    ASERTO_PUNTERO(mo);
    if (mo != NULL)
        mo->semiseparacion = s;
}

void mom_libera_momentos(momento_m_t **momentos, int16_t num_momentos)
{
    if (momentos == NULL) {
        ASERTO(num_momentos == 0);   // a count without an array: nothing to free
        return;
    }
    ASERTO(num_momentos > 0);
    for (int16_t i = 0; i < num_momentos; i++)
        mem_free(momentos[i]);
    mem_free(momentos);
}

void mom_calcula_semiseparaciones(momento_m_t **momentos, int16_t num_momentos)
{
    if (momentos == NULL || num_momentos <= 0)
        return;
    int16_t anterior = 0;
    for (int16_t i = 0; i < num_momentos; i++) {
        if (momentos[i] == NULL) {
            ASERTO_PUNTERO(momentos[i]);
            // A null entry is reported and leaves anterior alone, so the next record is measured
            // from the last one present.
            continue;
        }
        // Joists 4, 9 and 15 give 2, 2 and 3: 4 / 2, then 5 / 2 truncated, then 6 / 2. A gap of up
        // to 255 joists fits the int8_t.
        mom_asigna_semiseparacion((int8_t)((momentos[i]->nvigueta - anterior) / 2), momentos[i]);
        anterior = momentos[i]->nvigueta;
    }
}
