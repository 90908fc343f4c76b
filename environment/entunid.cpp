// entunid.cpp - the unit names of the environment.
#define MODULO_FUENTE "entunid (ENTORNO)"
#include "entunid.h"

#include "convers.h"
#include "plat_base.h"

static BOOL s_cargadas = FALSO;   // once a run: the names are freed at exit

void ent_carga_unidades(void)
{
    if (!s_cargadas) conv_inicia();
    s_cargadas = CIERTO;
}

void ent_recarga_unidades(void)
{
    if (!s_cargadas) return;
    conv_libera_textos();
    conv_carga_textos();
}
