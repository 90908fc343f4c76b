// plcarcim_entorno.cpp - the plans environment's foundation-load entry as the plan's record (see plcarcim_entorno.h).
#define MODULO_FUENTE "plcarcim_entorno"
#include "plcarcim_entorno.h"

#include "tplopc.h"
#include "veassert.h"

void plcarcim_plano_de_entorno(const pl_cargas_cim_t *e, plcarcim_plano_t *pl)
{
    ASERTO_PUNTERO(pl);
    if (pl == NULL) return;
    *pl = plcarcim_plano_t{};
    // The record is already cleared at this point, so a NULL entry leaves every switch off and
    // divEscala at 0, which the label scaling then takes as a divisor of 1.
    ASERTO_PUNTERO(e);
    if (e == NULL) return;
    pl->divEscala = e->divEscala;
    // Comparing with 0 reduces any non-zero switch of the entry to 1, so the BOOL fields hold only
    // 0 or 1.
    pl->con_ref = e->con_ref_pilares != 0;
    pl->con_niveles = e->con_desniveles != 0;
    pl->con_cotas = e->con_dimensiones != 0;
    pl->pos_pilares = e->con_posicion != 0;
    pl->punto_fijo_pilares = e->con_punto_fijo != 0;
    pl->replanteo_3 = e->acotar_centro;
    pl->con_arranques = e->con_arranques != 0;
    pl->con_momentos = e->con_momentos != 0;
    pl->cortantes = e->cortantes != 0;
    pl->id = e->numero;
    pl->unidades = e->unidades;
    pl->decimales = e->decimales;
    pl->en_lote = FALSO;
}
