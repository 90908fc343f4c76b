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
    if (!conf_modo_normal() && getenv(CONF_PARARTEST) == NULL)
        aviso_interno_y_salir(4, "%s %s", FALSO, lc_texto_losas(85), texto);
    const std::string pregunta = std::string(lc_texto_losas(85)) + "\n" + texto + "\n" + lc_texto_losas(87);
    *seguir = di_DlogSiNo(pregunta.c_str(), hipotesis + 1) == 1;
    if (*seguir) aviso_interno("%s", FALSO, lc_texto_losas(88));
}
