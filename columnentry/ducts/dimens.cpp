// dimens.cpp - the duct sizing command (dimens.h).
#include "dimens.h"

#include "arbobra.h"
#include "cotacond.h"
#include "dlginfo.h"
#include "obra.h"
#include "veassert.h"

// Runs the sizing command: the radio box picks current or fresh sections, the installation is
// built and checked, and that same installation is sized and then freed.
#define MODULO_FUENTE "dimens.cpp (ENTPIL2)"

void dimens_reinicia_secciones(obra_t *obra)
{
    // One side serves both dimensions, so a reset section is square whatever shape it had;
    // sections of another type are passed over.
    const double lado = obra->opc_conductos.valor[5];
    for (uint16_t i = 0; i < obra->numConductosVert; i++) {
        conductoVert_t *c = &obra->conductoVert[i];
        for (uint16_t t = 0; t < c->numPlantas; t++)
            if (c->planta[t].tipo == COND_RECTANGULAR) c->planta[t].dim[0] = c->planta[t].dim[1] = lado;
    }
    geo_t *p = obra->puntos;
    // A job without points has no horizontal ducts to reset, and a segment without a section
    // record is skipped.
    for (uint16_t a = 0; p != NULL && a < p->numAsoc; a++) {
        cota_segs_t *s = &p->SegAsoc[a];
        for (uint16_t k = 0; k < s->numero; k++) {
            cond_seccion_horz_t *h = (cond_seccion_horz_t *)s->lista[k].datos;
            if (h != NULL && h->tipo == COND_RECTANGULAR) h->dim[0] = h->dim[1] = lado;
        }
    }
}

BOOL dimens_dimensiona(obra_t *obra, BOOL desde_cero)
{
    cond_instalacion_t inst;
    if (!arbobra_instalacion_calculada(obra, &inst)) return FALSO;
    if (desde_cero) dimens_reinicia_secciones(obra);
    arbobra_dimensiona_instalacion(&inst, obra, desde_cero);
    cond_libera_instalacion(&inst);
    return CIERTO;
}

void dimens_opcion(obra_t *obra)
{
    const char *opciones[2] = {"#373#", "#374#"};
    int marcada = 1;
    // Any answer but 1 leaves the job untouched.
    if (di_DlogRadioBotones(NULL, "#375#", 2, opciones, &marcada) != 1) return;
    ASERTO(marcada == 0 || marcada == 1);
    if (marcada == 0 || marcada == 1) dimens_dimensiona(obra, marcada == 1 ? CIERTO : FALSO);
}
