// cotavist.cpp - the dimension view, the display flag, the drawing
// coordinates and visibility of points in the view (cotavist.h).
#define MODULO_FUENTE "cotavist (COTAS)"

#include "cotavist.h"
#include "lsdibujo.h"
#include "redibuja.h"
#include "veassert.h"

static int32_t s_vista = VISTA_GENERAL;
static uint16_t s_grupo = 0;
// Shown at start.
static BOOL s_visibles = CIERTO;
static BOOL s_cambiado = FALSO;

int32_t cvis_vista(void) { return s_vista; }

uint16_t cvis_grupo(void) { return s_vista == VISTA_GRUPO || s_vista == VISTA_3D ? s_grupo : USHRT_MAX; }

BOOL cvis_pon_general(void)
{
    if (s_vista == VISTA_GENERAL) return FALSO;
    s_vista = VISTA_GENERAL;
    return CIERTO;
}

static BOOL pon(int32_t vista, uint16_t grupo, uint16_t numGrupos)
{
    ASERTO(grupo <= numGrupos);
    if (s_vista == vista && s_grupo == grupo) return FALSO;
    s_vista = vista;
    s_grupo = grupo;
    return CIERTO;
}

BOOL cvis_pon_grupo(uint16_t grupo, uint16_t numGrupos) { return pon(VISTA_GRUPO, grupo, numGrupos); }

BOOL cvis_pon_3d(uint16_t grupo, uint16_t numGrupos)
{
    return pon(VISTA_3D, grupo == USHRT_MAX ? 0 : grupo, numGrupos);
}

void cvis_muestra_general(void)
{
    if (cvis_pon_general()) ls_ventana_total();
}

void cvis_muestra_grupo(uint16_t grupo, uint16_t numGrupos, BOOL zoom)
{
    if (cvis_pon_grupo(grupo, numGrupos) && zoom) ls_ventana_total();
}

void cvis_muestra_3d(uint16_t grupo, uint16_t numGrupos)
{
    if (cvis_pon_3d(grupo, numGrupos)) ls_ventana_total();
}

BOOL cvis_visibles(void) { return s_visibles; }

BOOL cvis_alterna_visibles(void)
{
    s_visibles = s_visibles == 1 ? FALSO : CIERTO;
    return s_visibles;
}

int cvis_alterna_cotas(void)
{
    cvis_alterna_visibles();
    ls_redibuja();
    return -1;
}

BOOL cvis_cambiado(void) { return s_cambiado; }
void cvis_pon_cambiado(BOOL cambiado) { s_cambiado = cambiado; }

/* ---------------------------------------------------------------- points in the view */

void egeo_xy_dibujo(uint16_t punto, const cota_puntos_t *puntos, double *x, double *y)
{
    *x = *y = COTA_COORD_NULA;
    if (punto != USHRT_MAX && punto < puntos->numero && puntos->lista[punto].tipo == COTA_HORVER) {
        if (puntos->lista[punto].horver.HoV == 'H') cota_xy_punto(punto, puntos, NULL, y);
        else cota_xy_punto(punto, puntos, x, NULL);
        return;
    }
    const cota_puntos_t *s = punto == USHRT_MAX && puntos->PunBase != NULL ? puntos->PunBase : puntos;
    cota_xy_punto(punto, s, x, y);
}

void egeo_xy_dibujo_ref(cota_ref_t punto, const cota_puntos_t *puntos, double *x, double *y)
{
    egeo_xy_dibujo(punto.ind, punto.base && puntos->PunBase != NULL ? puntos->PunBase : puntos, x, y);
}

BOOL egeo_existe_punto_en_vista_actual(cota_ref_t punto, const cota_puntos_t *puntos)
{
    if (punto.ind == USHRT_MAX || !punto.base || cvis_vista() != VISTA_GRUPO) return CIERTO;
    const cota_puntos_t *b = puntos->PunBase != NULL ? puntos->PunBase : puntos;
    ASERTO(b->PunBase == NULL);
    ASERTO(punto.ind < b->numero);
    if (punto.ind >= b->numero) return FALSO;
    ASERTO(b->lista[punto.ind].asoc != NULL);
    const uint16_t g = cvis_grupo();
    return b->lista[punto.ind].asoc != NULL && b->lista[punto.ind].asoc[g] ? CIERTO : FALSO;
}
