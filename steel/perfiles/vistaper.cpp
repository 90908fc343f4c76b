// vistaper.cpp - a profile's outline in a dialog's plan item (see vistaper.h).
#define MODULO_FUENTE "vistaper (PERFIL2)"

#include "vistaper.h"

#include "cont2d.h"
#include "defperf.h"
#include "itmpant.h"
#include "puntperf.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"
#include "vplpanta.h"
#include "velkspy.h"

#define VISTAPER_PUNTOS_ARCO 28

typedef struct vista_perfil_t {
    uint16_t tipo;     // VISTAPER_NINGUNO: nothing to draw
    array_t *datos;    // owned copy
    BYTE capa;         // the layer "perfil" of the item's channel, 0 until defined
} vista_perfil_t;

static BOOL tiene_contorno(uint16_t tipo)
{
    return tipo < DEFPERF_NUM_TIPOS_PERFIL && tipo != DEFPERF_DOBLETE_CANTO_INTERIOR_VARIABLE &&
                   tipo != DEFPERF_PERFIL_GENERICO
               ? CIERTO
               : FALSO;
}

static Cnt2D *contorno(const vista_perfil_t *v)
{
    if (v == NULL || v->datos == NULL || !tiene_contorno(v->tipo)) return NULL;
    return puntperf_contorno_perfil(v->tipo, v->datos, VISTAPER_PUNTOS_ARCO, CIERTO);
}

static int16_t limites(qdlog, qitem, void *datos, double *xmin, double *ymin, double *xmax, double *ymax)
{
    Cnt2D *c = contorno((const vista_perfil_t *)datos);
    if (c == NULL) return 0;
    Cnt2D_GetLimites(c, xmin, ymin, xmax, ymax);
    Cnt2D_Libera(c);
    return *xmax > *xmin || *ymax > *ymin ? 1 : 0;
}

static void linea(void *salida, double x1, double y1, double x2, double y2)
{
    vplan_linea((vplan_salida_t *)salida, x1, y1, x2, y2);
}

static void dibuja(qdlog, qitem, vplan_salida_t *salida, void *datos)
{
    vista_perfil_t *v = (vista_perfil_t *)datos;
    if (v == NULL || salida == NULL) return;
    Cnt2D *c = contorno(v);
    if (c == NULL) return;
    if (v->capa == 0) v->capa = vplan_define_capa(salida, 255, "perfil", 1, 7, 0, 0);
    vplan_pon_capa(salida, v->capa);
    Cnt2D_Dibuja(salida, c, linea);
    Cnt2D_Libera(c);
}

static void libera(void **datos)
{
    if (datos == NULL || *datos == NULL) return;
    vista_perfil_t *v = (vista_perfil_t *)*datos;
    if (v->datos != NULL) arr_Destruir(v->datos);
    mem_free(v);
    *datos = NULL;
}

void vistaper_crea(qdlog dlg, qitem it)
{
    if (dlg == NULL || it == NULL) return;
    vista_perfil_t *v = (vista_perfil_t *)mem_calloc(1, sizeof(vista_perfil_t));
    v->tipo = VISTAPER_NINGUNO;
    itm_CreaPantalla(dlg, it, limites, dibuja, libera, NULL, NULL, NULL, 0, v, 1);
}

void vistaper_pon(qdlog dlg, qitem it, uint16_t tipo_perfil, const array_t *datos)
{
    vista_perfil_t *v = it != NULL ? (vista_perfil_t *)itm_DatosDibujo(it) : NULL;
    if (v == NULL) return;
    if (v->datos != NULL) arr_Destruir(v->datos);
    v->datos = datos != NULL ? arr_Copiar(datos) : NULL;
    v->tipo = datos != NULL ? tipo_perfil : (uint16_t)VISTAPER_NINGUNO;
    itm_AjustaVista(dlg, it);
    itm_Redibuja(dlg, it);
}

uint16_t vistaper_tipo(qitem it)
{
    const vista_perfil_t *v = it != NULL ? (const vista_perfil_t *)itm_DatosDibujo(it) : NULL;
    return v != NULL ? v->tipo : (uint16_t)VISTAPER_NINGUNO;
}
