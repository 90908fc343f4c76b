// entprox.cpp - the table of the shell's calls into its neighbours.
#define MODULO_FUENTE "entprox (ENTORNO)"
#include "entprox.h"

#include <cstring>

static entx_ganchos_t s_ganchos;   // zeroed: every slot empty

void entx_registra(const entx_ganchos_t *ganchos)
{
    if (ganchos == NULL)
        entx_reinicia();
    else
        s_ganchos = *ganchos;
}

void entx_reinicia(void) { memset(&s_ganchos, 0, sizeof s_ganchos); }

const entx_ganchos_t *entx_ganchos(void) { return &s_ganchos; }
