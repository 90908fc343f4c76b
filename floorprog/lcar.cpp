// lcar.cpp - the loads table of the job data listing.
#define MODULO_FUENTE "lcar (UNIDIR)"

#include "lcar.h"

#include <cstdio>

#include "array.h"
#include "cargas.h"
#include "contorno.h"
#include "mc.h"
#include "obra.h"
#include "planta.h"
#include "plantesp.h"
#include "punto.h"
#include "velkconf.h"
#include "velkmsg.h"

static const char *texto(uint16_t n)
{
    const char *t = msg_texto(LCAR_CATALOGO, n);
    return t != NULL ? t : "";
}

static void celda_punto(listado_t *l, uint16_t fila, const punto_t *p)
{
    vlist_celda_printf(l, 0, fila, 4, 0, "(%6.2f,%6.2f)", p->x, p->y);
}

static void celda_recinto(listado_t *l, uint16_t fila, const contorno_carga_t *co)
{
    array_t *cadenas = arr_Crear(0, elem_CADENA, 0);
    const lista_t *exterior = co != NULL ? co_exterior(co_recinto(co)) : NULL;
    for (nodo_lista_t *n = l_primero(exterior); exterior != NULL && n != NULL; n = l_siguiente(n, exterior)) {
        const punto_t *p = (const punto_t *)l_dato(n);
        char t[48];
        snprintf(t, sizeof t, "(%6.2f,%6.2f)", p->x, p->y);
        arr_AnyadirCADENA(cadenas, t);
    }
    if (arr_GetNumElementos(cadenas) > 0) vlist_celda_referencias(l, 0, fila, 4, 0, cadenas, " ", 32, NULL);
    arr_Destruir(cadenas);
}

static void fila_carga(listado_t *l, uint16_t fila, int cce, int tipo, const void *carga, double factor)
{
    vlist_celda_numero(l, 1, fila, 1, 0, cce, 0);
    vlist_celda_texto(l, 0, fila, 2, 0, texto((uint16_t)(51 + tipo)));
    if (tipo == EDCARG_LINEAL) {
        const carga_lineal_t *c = (const carga_lineal_t *)carga;
        vlist_celda_numero(l, 1, fila, 3, 0, c->valor * factor, 2);
        vlist_celda_printf(l, 0, fila, 4, 0, "(%6.2f,%6.2f) (%6.2f,%6.2f)", c->origen->x, c->origen->y,
                           c->extremo->x, c->extremo->y);
        return;
    }
    const carga_puntual_t *c = (const carga_puntual_t *)carga;
    vlist_celda_numero(l, 1, fila, 3, 0, c->valor * factor, 2);
    if (tipo == EDCARG_PUNTUAL)
        celda_punto(l, fila, (const punto_t *)c->elemento);
    else
        celda_recinto(l, fila, (const contorno_carga_t *)c->elemento);
}

static int hipotesis(const void *carga, int tipo)
{
    return tipo == EDCARG_LINEAL ? ((const carga_lineal_t *)carga)->hipotesis
                                 : ((const carga_puntual_t *)carga)->hipotesis;
}

void lcar_lista_cargas(listado_t *listado, const obra_t *obra, const char *titulo)
{
    if (listado == NULL || obra == NULL) return;
    uint32_t total = 0;
    for (uint16_t g = 0; g <= obra->numGrupos; g++) total += mc_num_cargas(ple_grupo_numero_bas(g));
    if (total == 0) return;

    if (titulo != NULL) {
        vlist_linea_subrayada(listado, 0, titulo);
        vlist_escribe_linea(listado, " ");
    }
    vlist_escribe_linea(listado, texto(Internacional.sistema_unidades == 2 ? 45 : 44));
    vlist_escribe_linea(listado, " ");

    vlist_inicia_tabla(listado, 0, 1, 0, 0, 0);
    for (uint16_t c = 0; c < 5; c++) vlist_celda_texto(listado, 1, 0, c, 0, texto((uint16_t)(46 + c)));
    vlist_linea_horizontal_completa(listado, 1);   // the boundary under the header

    const double factor = mc_factor_unidades();
    const int numCCE = obra->asigCCE != NULL ? obra->asigCCE->numCCE : 0;
    uint16_t fila = 1;
    for (uint16_t g = 0; g <= obra->numGrupos; g++) {
        const planta_uni_t *pl = ple_grupo_numero_bas(g);
        if (mc_num_cargas(pl) == 0) continue;
        vlist_celda_numero(listado, 1, fila, 0, 0, g, 0);
        const lista_t *listas[3] = {pl->cargasp, pl->cargasl, pl->cargass};
        for (int cce = 1; cce <= numCCE; cce++)
            for (int tipo = EDCARG_PUNTUAL; tipo <= EDCARG_SUPERFICIAL; tipo++) {
                const lista_t *l = listas[tipo];
                for (nodo_lista_t *n = l_primero(l); l != NULL && n != NULL; n = l_siguiente(n, l)) {
                    if (hipotesis(l_dato(n), tipo) != cce) continue;
                    fila_carga(listado, fila, cce, tipo, l_dato(n), factor);
                    fila++;
                }
            }
    }
    vlist_termina_tabla(listado);
}
