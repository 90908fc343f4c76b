// chkobra_falso.cpp - stand-ins of the checks before calculation that later
// subsystems own: names marked on the plan, the plan drawing's channel, the
// point set's chains, the seismic checks, the earth
// pressures of walls.  What the job library defines itself (the span check,
// the steel-concrete pair test) is never stood in for: the tests link the
// real one, or register their own through the module's hook
// (obtramo_registra_compatibilidad).
#include "chkobra_falso.h"

#include "acciones.h"
#include "cotas.h"
#include "datmater.h"
#include "dlginfo.h"
#include "veassert.h"
#include "empter.h"
#include "entpil.h"
#include "fobra.h"
#include "obtramo.h"
#include "pilares.h"
#include "tablas.h"

#define DEBIL __attribute__((weak))

std::vector<std::string> prueba_chk_llamadas;
BOOL prueba_chk_norma_sismo_mal = FALSO;
BOOL prueba_chk_datos_sismo_mal = FALSO;
std::vector<std::pair<double, double>> prueba_chk_niveles_empujes;

BOOL prueba_chk_marca_repetidas(struct obra_t *)
{
    prueba_chk_llamadas.push_back("marca repetidos");
    return CIERTO;
}

BOOL prueba_chk_marca_vacias(struct obra_t *)
{
    prueba_chk_llamadas.push_back("marca en blanco");
    return CIERTO;
}

void prueba_chk_desmarca(struct obra_t *) { prueba_chk_llamadas.push_back("desmarca"); }

struct vplan_salida_t *prueba_chk_abre_salida(void)
{
    prueba_chk_llamadas.push_back("abre salida");
    return NULL;
}

DEBIL void cota_simplifica_referencias(cota_puntos_t *) { prueba_chk_llamadas.push_back("simplifica"); }

DEBIL void dgsismo_comprueba_tipo(const datsismo_t *, BOOL *calculable)
{
    prueba_chk_llamadas.push_back("norma sismo");
    if (calculable != NULL) *calculable = !prueba_chk_norma_sismo_mal;
}

DEBIL BOOL datsismo_comprueba(const datsismo_t *)
{
    prueba_chk_llamadas.push_back("datos sismo");
    return !prueba_chk_datos_sismo_mal;
}

DEBIL BOOL empujes_muro_entre_cotas(uint32_t izq, uint32_t der, const array_t *, double z0, double z1)
{
    for (uint32_t i : {izq, der}) {
        if (i == 0xFFFFFFFFu) continue;
        if (i >= prueba_chk_niveles_empujes.size()) return FALSO;
        const auto &n = prueba_chk_niveles_empujes[i];
        if (n.first < z0 - 0.0001 || n.second > z1 + 0.0001) return FALSO;
    }
    return CIERTO;
}
