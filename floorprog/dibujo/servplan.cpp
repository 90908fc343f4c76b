// servplan.cpp - the slots of the later subsystems' services.
#include "servplan.h"

#include <cstring>

#include "cargas.h"
#include "listas.h"
#include "ope.h"
#include "planta.h"

// Keeps the service slots other subsystems register and lists the load hypotheses a floor plan has
// to show. The slots are held by value and read through a pointer to this one table; the
// hypothesis search does not use them.
static sp_servicios_t s_servicios;

void sp_registra_servicios(const sp_servicios_t *servicios)
{
    // Copied, so the caller's table may go away; NULL empties all slots.
    if (servicios != NULL) s_servicios = *servicios;
    else memset(&s_servicios, 0, sizeof s_servicios);
}

const sp_servicios_t *sp_servicios(void) { return &s_servicios; }

/* ---------------------------------------------------------------- load plans */

int32_t sp_hipotesis_de_cargas(obra_t *, int16_t nGrupo, const defplano_planta_t *plano, BYTE *hipotesis, int32_t max)
{
    if (plano == NULL || hipotesis == NULL || max <= 0 || nGrupo < 0) return 0;
    // Just the value 1 switches a load kind on.
    const BOOL p = plano->cargas_puntuales.con == 1, l = plano->cargas_lineales.con == 1,
               s = plano->cargas_superficiales.con == 1;
    // With no load kind on, the answer is one entry, hypothesis 0, not an empty list.
    if (!p && !l && !s) {
        hipotesis[0] = 0;
        return 1;
    }
    planta_uni_t *planta = ope_activa_grupo((uint16_t)nGrupo, 0, FALSO);
    if (planta == NULL) return 0;
    int32_t n = 0;
    // Adds h unless already present: 2, 0, 2 gives {2, 0}. Both sides are compared as BYTE, so -1,
    // stored as 255, is still recognised.
    auto anyade = [&](int8_t h) {
        for (int32_t i = 0; i < n; i++)
            if (hipotesis[i] == (BYTE)h) return;
        // Once max entries are in, further ones are dropped silently and the count stays at max.
        if (n < max) hipotesis[n++] = (BYTE)h;
    };
    if (p)
        for (nodo_lista_t *k = l_primero(pl_cargasp(planta)); k != NULL; k = l_siguiente(k, pl_cargasp(planta)))
            anyade(car_hipotesis(static_cast<carga_puntual_t *>(l_dato(k))));
    if (l)
        for (nodo_lista_t *k = l_primero(pl_cargasl(planta)); k != NULL; k = l_siguiente(k, pl_cargasl(planta)))
            anyade(carl_hipotesis(static_cast<carga_lineal_t *>(l_dato(k))));
    if (s)
        for (nodo_lista_t *k = l_primero(pl_cargass(planta)); k != NULL; k = l_siguiente(k, pl_cargass(planta)))
            anyade(car_hipotesis(static_cast<carga_superficial_t *>(l_dato(k))));
    return n;
}
