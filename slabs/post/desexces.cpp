// desexces.cpp - the excessive-displacement question (desexces.h).
#include "desexces.h"

#include <cstdlib>
#include <string>

#include "dlginfo.h"
#include "lcrechazo.h"
#include "veassert.h"
#include "velkconf.h"

#define MODULO_FUENTE "desexces (SLABS POST)"

void desexc_avisa(const char *texto, uint16_t hipotesis, BOOL *despl_excesivos, BOOL *seguir)
{
    ASERTO_TEXTO(*despl_excesivos == FALSO, "*desplExcesivos == FALSO");
    *despl_excesivos = CIERTO;
    // the run's refusal, so that the step ends as every other one: the
    // reason in its record, the output set abandoned
    if (!conf_modo_normal() && getenv(CONF_PARARTEST) == NULL)
        lc_rechaza(LC_RECHAZO_FICHERO, "%s %s", lc_texto_losas(85), texto);
    const std::string pregunta = std::string(lc_texto_losas(85)) + "\n" + texto + "\n" + lc_texto_losas(87);
    *seguir = di_DlogSiNo(pregunta.c_str(), hipotesis + 1) == 1;
    if (*seguir) aviso_interno("%s", FALSO, lc_texto_losas(88));
}
