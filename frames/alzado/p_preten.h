// p_preten.h - the prestressed-beam labels of a frame elevation: the
// family and type of every prestressed span, in one label row above the
// spans.
//
// Records: pretensado_t, made by pret_Crear and freed by pret_Destruir; it
// owns its label row (p_refere.h).  The frame and the job are the
// elevation's.  A label is "family,type", centred on the middle of the
// span's top face; a type not chosen yet (99 or above) reads as the job's
// text for it.  The `pret_` names of this module are the elevation's; the
// old prestressed records' `pret_ant_` and the job's `pretobra_` families
// are other modules'.
#pragma once

#include "p_bandas.h"
#include "p_refere.h"
#include "plat_base.h"
#include "velklim.h"
#include "vplan.h"
#include "zona2d.h"

typedef struct pretensado_t {
    const dib_bandas_t *portico;   // the elevation (not owned)
    double y;                      // base height of the row
    referencias_t *referencias;
} pretensado_t;

pretensado_t *pret_Crear(const dib_bandas_t *portico, double y);
void pret_Destruir(pretensado_t *pret);
const struct limites_t *pret_GetLimites(pretensado_t *pret);
double pret_GetY(const pretensado_t *pret);
Zona2D *pret_GetZona(const pretensado_t *pret);
void pret_Dibujar(pretensado_t *pret, const struct limites_t *clip, vplan_salida_t *salida);
void pret_Desplaza(pretensado_t *pret, double dy);
