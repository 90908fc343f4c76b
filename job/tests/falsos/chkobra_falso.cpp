// chkobra_falso.cpp - recorders of the column-entry mode's services the
// checks before calculation call through the job's table of services (the
// names marked on the plan, the plan drawing's channel).  Every other
// service the checks call is the real one of its library; the tests may
// register their own steel-concrete pair test through the module's hook
// (obtramo_registra_compatibilidad).
#include "chkobra_falso.h"

#include "acciones.h"
#include "cotas.h"
#include "datmater.h"
#include "dlginfo.h"
#include "veassert.h"
#include "empujter.h"
#include "entpil.h"
#include "fobra.h"
#include "obtramo.h"
#include "pilares.h"
#include "tablas.h"

std::vector<std::string> prueba_chk_llamadas;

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
