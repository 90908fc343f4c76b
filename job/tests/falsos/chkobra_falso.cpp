// chkobra_falso.cpp - stand-ins of the checks before calculation that later
// subsystems own: span heights, names marked on the plan, the plan drawing's
// channel, the point set's chains, the shear-wall tables, the seismic
// checks, the earth pressures of walls; and the steel-concrete pair test of
// the main job file, which reads the materials record as the real one does.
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
BOOL prueba_chk_tabla_pantalla_mal = FALSO;
BOOL prueba_chk_norma_sismo_mal = FALSO;
BOOL prueba_chk_datos_sismo_mal = FALSO;
std::vector<std::pair<double, double>> prueba_chk_niveles_empujes;

// Every span of every column at least 0.05 m from the top of its lower
// support zone to the top of its upper one (the warning is the column
// subsystem's; here the failure is only logged).
DEBIL BOOL chkpilar_tramos_correctos(const struct obra_t *obra)
{
    prueba_chk_llamadas.push_back("tramos");
    for (uint16_t i = 0; i < obra->numPilares; i++)
        for (uint16_t t = 0; t < obtramo_num_tramos(&obra->pilar[i]); t++) {
            double abajo = 0, superior = 0;
            obtramo_cotas(obra, &obra->pilar[i], t, NULL, &abajo, NULL, &superior);
            if (superior - abajo < 0.05 - 1e-9) return CIERTO;
        }
    return FALSO;
}

DEBIL BOOL oppilar_nombres_repetidos(struct obra_t *)
{
    prueba_chk_llamadas.push_back("marca repetidos");
    return CIERTO;
}

DEBIL BOOL oppilar_nombres_en_blanco(struct obra_t *)
{
    prueba_chk_llamadas.push_back("marca en blanco");
    return CIERTO;
}

DEBIL void oppilar_desmarca_pilares_y_pantallas(struct obra_t *) { prueba_chk_llamadas.push_back("desmarca"); }

DEBIL struct vplan_salida_t *obradib_abre_salida(void)
{
    prueba_chk_llamadas.push_back("abre salida");
    return NULL;
}

DEBIL void cota_simplifica_referencias(cota_puntos_t *) { prueba_chk_llamadas.push_back("simplifica"); }

DEBIL BOOL tabpant_comprueba_tabla(const tabla_armado_t *, uint16_t, BOOL diametros, BOOL, int)
{
    prueba_chk_llamadas.push_back(diametros ? "tabla V" : "tabla H");
    return prueba_chk_tabla_pantalla_mal;
}

DEBIL BOOL sismo_norma_calculable(const datsismo_t *, BOOL *calculable)
{
    prueba_chk_llamadas.push_back("norma sismo");
    if (calculable != NULL) *calculable = !prueba_chk_norma_sismo_mal;
    return !prueba_chk_norma_sismo_mal;
}

DEBIL BOOL sismo_datos_correctos(const datsismo_t *)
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

// The pair's compatibility in the materials record; an incompatible pair
// is reported with the steel's and the concrete's names.
DEBIL BOOL obra_acero_compatible(int horm, int acero)
{
    prueba_chk_llamadas.push_back("par " + std::to_string(horm) + " " + std::to_string(acero));
    if (DatMater.mat_acero == NULL || acero < 0 || acero >= DatMater.numAceros || horm < 0 ||
        horm >= DatMater.numHorms || DatMater.mat_acero[acero].hormigon == NULL)
        return CIERTO;
    if (DatMater.mat_acero[acero].hormigon[horm].compatibilidad) return CIERTO;
    // A warning of the basic library, as the job file's own; its text
    // (#1528#) is the job file's, the names follow it here in any case.
    aviso_interno("#1528# %s %s", FALSO, DatMater.acero[acero].nombre, DatMater.hormigon[horm].nombre);
    return FALSO;
}
