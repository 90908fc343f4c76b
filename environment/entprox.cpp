// entprox.cpp - the table of the shell's calls into its neighbours.
#define MODULO_FUENTE "entprox (ENTORNO)"
#include "entprox.h"

#include <cstring>

static entp_ganchos_t s_ganchos;   // zeroed: every slot empty

void entp_registra(const entp_ganchos_t *ganchos)
{
    if (ganchos == NULL)
        entp_reinicia();
    else
        s_ganchos = *ganchos;
}

void entp_reinicia(void) { memset(&s_ganchos, 0, sizeof s_ganchos); }

const entp_ganchos_t *entp_ganchos(void) { return &s_ganchos; }
