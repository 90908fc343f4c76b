// vistaper.cpp - a profile in a dialog's plan item (see vistaper.h).
#define MODULO_FUENTE "vistaper (PERFIL2)"

#include "vistaper.h"

#include "defperf.h"
#include "dibperf.h"
#include "itmpant.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "velkspy.h"

namespace {
// Keeps one heap record per plan item, holding the profile type, a private copy of its data and
// the layer numbers. vistaper_crea attaches the record with its limits, draw and release
// callbacks; vistaper_pon replaces the profile and asks for a refit and redraw, which work from
// that record. The getters read the same record, so vistaper_crea must run on the item first.
typedef struct vista_perfil_t {
    uint16_t tipo;        // VISTAPER_NINGUNO: nothing to draw
    array_t *datos;       // owned copy
    BOOL con_cotas;
    BYTE capa_perfil;     // the layers of the item's channel, 0 until defined
    BYTE capa_cotas;
} vista_perfil_t;
}  // namespace

static BOOL hay_perfil(const vista_perfil_t *v)
{
    // The upper bound on the type also rejects VISTAPER_NINGUNO (0xFFFF), so callers need no
    // separate test for it.
    return v != NULL && v->datos != NULL && v->tipo < DEFPERF_NUM_TIPOS_PERFIL ? CIERTO : FALSO;
}

static int16_t limites(qdlog, qitem, void *datos, double *xmin, double *ymin, double *xmax, double *ymax)
{
    const vista_perfil_t *v = (const vista_perfil_t *)datos;
    if (!hay_perfil(v)) return 0;
    if (v->con_cotas) dibperf_extension_con_cotas(v->tipo, v->datos, xmin, ymin, xmax, ymax);
    else dibperf_limites_perfil(v->tipo, v->datos, xmin, ymin, xmax, ymax);
    // Extent along one axis is enough; 0 reports that there is nothing to fit.
    return *xmax > *xmin || *ymax > *ymin ? 1 : 0;
}

static void dibuja(qdlog, qitem, vplan_salida_t *salida, void *datos)
{
    vista_perfil_t *v = (vista_perfil_t *)datos;
    if (!hay_perfil(v) || salida == NULL) return;
    // Defined on the first draw and kept in the record, so later redraws reuse the layer instead
    // of defining another.
    if (v->capa_perfil == 0) v->capa_perfil = vplan_define_capa(salida, 255, "perfil", 1, 7, 0, 0);
    dibperf_dibuja_perfil(salida, v->tipo, v->datos, v->capa_perfil);
    if (!v->con_cotas) return;
    if (v->capa_cotas == 0) v->capa_cotas = vplan_define_capa(salida, 255, "cotas", 1, 3, 0, 0);
    dibperf_dibuja_cotas(salida, v->tipo, v->datos, NULL, v->capa_cotas);
}

static void libera(void **datos)
{
    if (datos == NULL || *datos == NULL) return;
    vista_perfil_t *v = (vista_perfil_t *)*datos;
    // The copy goes before the record that holds its only pointer.
    if (v->datos != NULL) arr_Destruir(v->datos);
    mem_free(v);
    *datos = NULL;
}

void vistaper_crea(qdlog dlg, qitem it)
{
    if (dlg == NULL || it == NULL) return;
    vista_perfil_t *v = (vista_perfil_t *)mem_calloc(1, sizeof(vista_perfil_t));
    // The zeroed record would otherwise report type 0, which vistaper_tipo could not tell from a
    // real profile type.
    v->tipo = VISTAPER_NINGUNO;
    itm_CreaPantalla(dlg, it, limites, dibuja, libera, NULL, NULL, NULL, 0, v, 1);
}

void vistaper_pon(qdlog dlg, qitem it, uint16_t tipo_perfil, const array_t *datos, BOOL con_cotas)
{
    vista_perfil_t *v = it != NULL ? (vista_perfil_t *)itm_DatosDibujo(it) : NULL;
    if (v == NULL) return;
    if (v->datos != NULL) arr_Destruir(v->datos);
    v->datos = datos != NULL ? arr_Copiar(datos) : NULL;
    // Without data the type passed in is ignored, so NULL data clears the item whatever
    // tipo_perfil says.
    v->tipo = datos != NULL ? tipo_perfil : (uint16_t)VISTAPER_NINGUNO;
    v->con_cotas = con_cotas ? CIERTO : FALSO;
    // Fitted after the record is updated, because the limits depend on the new profile and on
    // con_cotas.
    itm_AjustaVista(dlg, it);
    itm_Redibuja(dlg, it);
}

uint16_t vistaper_tipo(qitem it)
{
    const vista_perfil_t *v = it != NULL ? (const vista_perfil_t *)itm_DatosDibujo(it) : NULL;
    return v != NULL ? v->tipo : (uint16_t)VISTAPER_NINGUNO;
}

BOOL vistaper_con_cotas(qitem it)
{
    const vista_perfil_t *v = it != NULL ? (const vista_perfil_t *)itm_DatosDibujo(it) : NULL;
    return v != NULL ? v->con_cotas : FALSO;
}
