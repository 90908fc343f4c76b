// murgrup.cpp - walls under range changes and group and floor edits.
#define MODULO_FUENTE "murgrup (ENTPIL2)"

#include "murgrup.h"

#include <cstring>

#include "obragrup.h"
#include "veassert.h"
#include "velkspy.h"

static uint32_t num_muros(const obra_t *obra) { return obra->muros != NULL ? arr_GetNumElementos(obra->muros) : 0; }

// Inserts cuantas copies of storey record `fuente` at storey index `en`.
static void inserta_copias(muro_t *m, uint16_t en, uint16_t fuente, uint16_t cuantas)
{
    if (cuantas == 0) return;
    ASERTO(fuente < m->numPlantas && en <= m->numPlantas);
    // The model row is copied by value first. With storeys A B C, en 1, fuente 1 and cuantas 2,
    // the result is A B B B C: rows before en, the copies, then the rest.
    datos_planta_muro_t modelo = m->datosPlantas[fuente];
    uint16_t n = (uint16_t)(m->numPlantas + cuantas);
    datos_planta_muro_t *d = (datos_planta_muro_t *)mem_calloc(n, sizeof *d);
    memcpy(d, m->datosPlantas, en * sizeof *d);
    for (uint16_t k = 0; k < cuantas; k++) d[en + k] = modelo;
    memcpy(d + en + cuantas, m->datosPlantas + en, (m->numPlantas - en) * sizeof *d);
    mem_free(m->datosPlantas);
    m->datosPlantas = d;
    m->numPlantas = n;
}

// Removes cuantas storey records from index `desde`.
static void quita_plantas(muro_t *m, uint16_t desde, uint16_t cuantas)
{
    // At least one storey must remain, so a request to remove them all is refused and leaves the
    // wall as it was. The block keeps its size afterwards; numPlantas tells how many rows count.
    ASERTO(desde + cuantas <= m->numPlantas && cuantas < m->numPlantas);
    if (desde + cuantas > m->numPlantas || cuantas >= m->numPlantas) return;
    memmove(m->datosPlantas + desde, m->datosPlantas + desde + cuantas,
            (m->numPlantas - desde - cuantas) * sizeof(datos_planta_muro_t));
    m->numPlantas = (uint16_t)(m->numPlantas - cuantas);
}

static void corrige_apoyos(obra_t *obra, muro_t *m)
{
    // A storey's allowed kinds depend on the row above it and on whether it is the top one, so a
    // change of range can invalidate kinds in rows that were not themselves edited.
    for (uint16_t k = 0; k < m->numPlantas; k++) mur_corrige_tipo_apoyo(obra, m, k, FALSO);
}

static void cambia_gpi(muro_t *muro, obra_t *obra, uint16_t gpi)
{
    if (gpi == muro->gpi) return;
    uint16_t pr, np;
    // The new range is measured with the end group unchanged, so the difference in storeys lies
    // wholly at the bottom. Going from 3 storeys to 5 inserts two copies of the lowest row at
    // index 0; going to 2 removes row 0.
    obra_plantas_de_grupos(obra, gpi, muro->gpf, &pr, &np);
    if (np < muro->numPlantas) quita_plantas(muro, 0, (uint16_t)(muro->numPlantas - np));
    else inserta_copias(muro, 0, 0, (uint16_t)(np - muro->numPlantas));
    muro->primeraPlanta = pr;
    muro->gpi = gpi;
}

static void cambia_gpf(muro_t *muro, obra_t *obra, uint16_t gpf)
{
    if (gpf == muro->gpf) return;
    uint16_t pr, np;
    // Here the start group is unchanged and storeys come or go at the top. Added rows copy the old
    // top row, including its support kind, which may not suit a lower storey; mur_asigna_grupos
    // corrects the kinds afterwards.
    obra_plantas_de_grupos(obra, muro->gpi, gpf, &pr, &np);
    if (np < muro->numPlantas) quita_plantas(muro, np, (uint16_t)(muro->numPlantas - np));
    else inserta_copias(muro, muro->numPlantas, (uint16_t)(muro->numPlantas - 1), (uint16_t)(np - muro->numPlantas));
    muro->primeraPlanta = pr;
    muro->gpf = gpf;
}

void mur_asigna_grupos(muro_t *muro, obra_t *obra, uint16_t gpi, uint16_t gpf)
{
    ASERTO(gpi < gpf);
    ASERTO(muro->armados == NULL);
    if (gpi >= gpf || muro->armados != NULL) return;
    // The start first, unless the new start lies at or above the old end:
    // the range in between must stay a valid one.
    if (gpi < muro->gpf) {
        cambia_gpi(muro, obra, gpi);
        cambia_gpf(muro, obra, gpf);
    } else {
        // Moving a wall from groups 1..3 to 5..7 passes through 1..7. Changing the start first
        // would ask for the range 5..3.
        cambia_gpf(muro, obra, gpf);
        cambia_gpi(muro, obra, gpi);
    }
    // The kinds are corrected before the check, because mur_comprueba reports a kind that its
    // storey does not allow.
    corrige_apoyos(obra, muro);
    mur_comprueba(muro, obra);
}

BOOL mur_muro_en_grupo(uint16_t id, uint16_t grupo, const obra_t *obra)
{
    const muro_t *m = mur_busca_muro(id, obra->muros);
    ASERTO_PUNTERO(m);
    return m != NULL && m->gpi <= grupo && grupo <= m->gpf ? CIERTO : FALSO;
}

array_t *mur_muros_en_grupo(uint16_t grupo, const obra_t *obra)
{
    array_t *r = NULL;
    for (uint32_t i = 0; i < num_muros(obra); i++) {
        const muro_t *m = mur_muro(obra->muros, i);
        if (m->gpi > grupo || grupo > m->gpf) continue;
        if (r == NULL) r = arr_Crear(0, elem_U_SHORT, 0);
        arr_AnyadirUShort(r, m->id);
    }
    return r;
}

BOOL mur_nacen_o_mueren_muros_en_grupo(uint16_t ngr, const obra_t *obra)
{
    for (uint32_t i = 0; i < num_muros(obra); i++) {
        const muro_t *m = mur_muro(obra->muros, i);
        if (m->gpi == ngr || m->gpf == ngr) return CIERTO;
    }
    return FALSO;
}

void mur_renumera_grupos(uint16_t ngr, obra_t *obra, BOOL subir, BOOL marcar)
{
    for (uint32_t i = 0; i < num_muros(obra); i++) {
        muro_t *m = mur_muro(obra->muros, i);
        // A limit equal to ngr would not be moved by either test below, so callers make sure first
        // that no wall starts or ends there.
        ASERTO(m->gpi != ngr && m->gpf != ngr);
        BOOL cambio = FALSO;
        if (m->gpi > ngr) {
            // With ngr 4 and subir, a wall over groups 3..6 becomes 3..7 and one over 5..6 becomes
            // 6..7; a wall ending below 4 keeps its numbers and gets no mark.
            m->gpi = (uint16_t)(subir ? m->gpi + 1 : m->gpi - 1);
            cambio = CIERTO;
        }
        if (m->gpf > ngr) {
            m->gpf = (uint16_t)(subir ? m->gpf + 1 : m->gpf - 1);
            cambio = CIERTO;
        }
        if (cambio && marcar) m->rehacerDibujo = REH_POR_CAMBIOS_DE_ANCHOS;
    }
}

void mur_une_grupos(uint16_t ngr, obra_t *obra)
{
    ASERTO(!mur_nacen_o_mueren_muros_en_grupo(ngr, obra) && !mur_nacen_o_mueren_muros_en_grupo((uint16_t)(ngr + 1), obra));
    // The joined pair keeps number ngr, so the groups above ngr + 1 come down by one: joining 2
    // and 3 turns 4 into 3.
    mur_renumera_grupos((uint16_t)(ngr + 1), obra, FALSO, CIERTO);
}

void mur_divide_grupo(uint16_t ngr, obra_t *obra)
{
    ASERTO(!mur_nacen_o_mueren_muros_en_grupo(ngr, obra));
    mur_renumera_grupos(ngr, obra, CIERTO, CIERTO);
}

void mur_borra_planta(uint16_t npl, obra_t *obra)
{
    for (uint32_t i = 0; i < num_muros(obra); i++) {
        muro_t *m = mur_muro(obra->muros, i);
        ASERTO(m->armados == NULL);
        // Storey k stands for floor primeraPlanta + 1 + k. With primeraPlanta 2 and 4 storeys
        // (floors 3 to 6), deleting floor 1 lowers primeraPlanta to 1, deleting floor 4 removes
        // row 1, and deleting floor 2 or 6, a limit of the wall, is asserted against and changes
        // nothing.
        if (npl <= m->primeraPlanta) {
            ASERTO(npl < m->primeraPlanta);
            if (npl < m->primeraPlanta) m->primeraPlanta--;
            continue;
        }
        if (npl > m->primeraPlanta + m->numPlantas) continue;
        ASERTO(npl < m->primeraPlanta + m->numPlantas);
        if (npl >= m->primeraPlanta + m->numPlantas) continue;
        uint16_t k = (uint16_t)(npl - m->primeraPlanta - 1);
        quita_plantas(m, k, 1);
        if (k == 0) m->rehacerDibujo = REH_POR_CAMBIOS_DE_ANCHOS;
    }
}

void mur_borra_grupo(uint16_t ngr, obra_t *obra)
{
    ASERTO(ngr >= 1 && ngr <= obra->numGrupos && obra_numplantas_grupo(obra, ngr) == 1);
    ASERTO(!mur_nacen_o_mueren_muros_en_grupo(ngr, obra));
    // The floor is found through the group's number, so this runs before the groups are
    // renumbered. The renumbering adds no redraw marks.
    mur_borra_planta(obra_primera_planta_grupo(obra, ngr), obra);
    mur_renumera_grupos(ngr, obra, FALSO, FALSO);
}

void mur_inserta_plantas(muro_t *muro, uint16_t grupo, uint16_t cuantas, BOOL alFinal, obra_t *obra,
                         BOOL anadiendoGrupo)
{
    ASERTO(muro->armados == NULL);
    uint16_t n = grupo == 0 ? 0 : obra_primera_planta_grupo(obra, grupo);
    // The group's first floor is the base of the wall, which has no row of its own. This is
    // allowed just when a group is being added above it, and the storey above the base then serves
    // as the model.
    if (n == muro->primeraPlanta) {
        ASERTO(anadiendoGrupo);
        n++;
    }
    if (alFinal) n = (uint16_t)(n + obra_numplantas_grupo(obra, grupo) - 1);
    ASERTO(n > muro->primeraPlanta && n <= muro->primeraPlanta + muro->numPlantas);
    if (n <= muro->primeraPlanta || n > muro->primeraPlanta + muro->numPlantas) return;
    // With primeraPlanta 2 and a group of two floors starting at 4, alFinal gives n = 5 and k = 2:
    // copies of row 2 are inserted at row 2.
    uint16_t k = (uint16_t)(n - muro->primeraPlanta - 1);
    inserta_copias(muro, k, k, cuantas);
    muro->rehacerDibujo = REH_POR_CAMBIOS_DE_ANCHOS;
}

void mur_inserta_plantas_en_grupo(uint16_t ngr, uint16_t numPlantas, BOOL alFinal, obra_t *obra)
{
    ASERTO(!mur_nacen_o_mueren_muros_en_grupo(ngr, obra));
    for (uint32_t i = 0; i < num_muros(obra); i++) {
        muro_t *m = mur_muro(obra->muros, i);
        // A wall with the group strictly inside its range gains storeys; one starting above it
        // keeps its storeys and has its base raised. Walls ending below are untouched.
        if (m->gpi < ngr && ngr < m->gpf) mur_inserta_plantas(m, ngr, numPlantas, alFinal, obra, FALSO);
        else if (m->gpi > ngr) m->primeraPlanta = (uint16_t)(m->primeraPlanta + numPlantas);
    }
}

void mur_inserta_grupo(uint16_t ngr_abajo, uint16_t numPlantas, obra_t *obra)
{
    for (uint32_t i = 0; i < num_muros(obra); i++) {
        muro_t *m = mur_muro(obra->muros, i);
        // Inserting two floors as a group above group 1 turns a wall 1..3 into 1..4 with two more
        // storeys, and a wall 2..3 into 3..4 with its base two floors higher. A wall 0..1 stays as
        // it is.
        if (m->gpi <= ngr_abajo && ngr_abajo < m->gpf) {
            mur_inserta_plantas(m, ngr_abajo, numPlantas, CIERTO, obra, CIERTO);
            m->gpf++;
        } else if (m->gpi > ngr_abajo) {
            m->gpi++;
            m->gpf++;
            m->primeraPlanta = (uint16_t)(m->primeraPlanta + numPlantas);
        }
    }
}

BOOL obra_comprueba_datos_muros_despues_de_borrar_plantas(const obra_t *obra, const uint16_t *gpi_de_gpi,
                                                          const uint16_t *gpf_de_gpf,
                                                          const uint16_t *plantas_de_grupo)
{
    for (uint32_t i = 0; i < num_muros(obra); i++) {
        uint16_t gpi, gpf;
        mur_grupos_y_plantas(mur_muro(obra->muros, i), obra, &gpi, &gpf, NULL, NULL);
        ASERTO(gpi <= obra->numGrupos && gpf <= obra->numGrupos);
        // The limits are tested before they index the maps, which therefore need entries for
        // groups 0 to numGrupos.
        if (gpi > obra->numGrupos || gpf > obra->numGrupos) return FALSO;
        if (!obra_comprueba_datos_despues_de_borrar_plantas(gpi_de_gpi[gpi], gpf_de_gpf[gpf], plantas_de_grupo))
            return FALSO;
    }
    return CIERTO;
}
