// entganch.cpp - the hooks of the environment shell.
#define MODULO_FUENTE "entganch (ENTORNO)"
#include "entganch.h"

#include <cstring>

static entg_ganchos_t s_ganchos;   // zeroed: every slot empty

void entg_registra(const entg_ganchos_t *ganchos)
{
    if (ganchos == NULL)
        entg_reinicia();
    else
        s_ganchos = *ganchos;
}

void entg_reinicia(void) { memset(&s_ganchos, 0, sizeof s_ganchos); }

const entg_ganchos_t *entg_ganchos(void) { return &s_ganchos; }
