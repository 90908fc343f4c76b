// dgtr.cpp - the label style picker (dgtr.h).
#define MODULO_FUENTE "dgtr (UNIDIR)"

#include "dgtr.h"

#include <algorithm>

#include "aliforj.h"
#include "bararmfo.h"
#include "bucledlg.h"
#include "ctlcompu.h"
#include "planunia.h"
#include "primitiv.h"
#include "recurgen.h"
#include "veassert.h"
#include "vplan.h"
#include "vplan_atributos.h"

// Lets the user pick one of eighteen label styles by pressing a drawn sample, along with a check
// mark. Item numbers 1 to 18 are also the style numbers, and each item carries its number as
// callback data, which the limit, paint and press callbacks turn back into a style. The current
// choice is module state shared by painting, pressing and reading, so one picker can run at a
// time. Samples are built when first painted and kept until dgtr_libera.
enum { IT_PRIMERO = 1, IT_ULTIMO = 18, IT_CANCELAR = 19, IT_ACEPTAR = 20, IT_MARCA = 21 };

#define LARGO_MUESTRA 10.0

static ali_forj_t s_muestras[DGTR_NUM_ESTILOS];
// Tells which entries of s_muestras have been built; only those may be drawn or freed.
static BOOL s_hechas[DGTR_NUM_ESTILOS];
static int16_t s_tipo = 1;

// The sample of style i (1..18): two overlapping bars along 10 m.
static ali_forj_t *muestra(int16_t i)
{
    if (i < 1 || i > DGTR_NUM_ESTILOS) return NULL;
    ali_forj_t *a = &s_muestras[i - 1];
    if (s_hechas[i - 1]) return a;
    s_hechas[i - 1] = CIERTO;
    aliforj_inicia(a);
    const punto_t o = {0, 0}, e = {LARGO_MUESTRA, 0};
    aliforj_asigna(VIGUETA_PANYO, &o, &e, &o, &e, 0, 0, a);
    aliforj_crea_elementos(2, a);
    // The first bar runs from 1.0 to 6.5 and the second from 3.5 to 9.0, so they overlap for 3 m
    // and the sample shows how the labels of neighbouring bars sit. Both carry style i.
    aliforj_inserta_barra_ordenada(bararmfo_crea(1, 0, 150, 150, 0, 0, 1, 1, 0, 1, 1.0, 6.5, 0, (uint16_t)i, FALSO,
                                                 FALSO, FALSO),
                                   a);
    aliforj_inserta_barra_ordenada(bararmfo_crea(1, 0, 150, 150, 0, 0, 1, 1, 1, 2, 3.5, 9.0, 0, (uint16_t)i, FALSO,
                                                 FALSO, FALSO),
                                   a);
    return a;
}

void dgtr_libera(void)
{
    for (int i = 0; i < DGTR_NUM_ESTILOS; i++)
        if (s_hechas[i]) aliforj_libera(&s_muestras[i]);
    // With the flags cleared, a second call frees nothing twice and muestra builds the samples
    // again on demand.
    std::fill(s_hechas, s_hechas + DGTR_NUM_ESTILOS, FALSO);
}

void dgtr_limites_muestra(int16_t, double *xmin, double *ymin, double *xmax, double *ymax)
{
    // The labels stand over the bars: the drawn rows reach about a metre.
    double y0 = -0.3, y1 = 1.0;
    // Short samples are widened equally above and below. The base height is 1.3; were the minimum
    // 2.3, the missing 1.0 would give limits of -0.8 and 1.5.
    const double falta = DGTR_ANCHO_MINIMO - (y1 - y0);
    if (falta > 0) {
        y0 -= falta / 2;
        y1 += falta / 2;
    }
    *xmin = -0.5;
    *xmax = LARGO_MUESTRA + 0.5;
    *ymin = y0;
    *ymax = y1;
}

// The style of a sample: the data its item carries, handed to its
// callbacks (while the item paints, the dialog engine holds the item's
// painter aside, and the item's own getter finds no data then).
static int16_t estilo_de(void *datos) { return (int16_t)(intptr_t)datos; }

static int16_t limites(qdlog, qitem, void *datos, double *xmin, double *ymin, double *xmax, double *ymax)
{
    dgtr_limites_muestra(estilo_de(datos), xmin, ymin, xmax, ymax);
    return 1;
}

static void dibuja(qdlog, qitem it, void *datos)
{
    const int16_t i = estilo_de(datos);
    const BOOL elegido = i == s_tipo;
    const rect16_t &r = it->ritem;
    // The background is filled before the sample is drawn, or it would cover it. The chosen style
    // gets fill colour 15 and a border; the others get colour 0.
    d_RellenaRectangulo(elegido ? 15 : 0, (int16_t)(r.left + 3), (int16_t)(r.top + 3), (int16_t)(r.right - r.left - 6),
                        (int16_t)(r.bottom - r.top - 6));
    if (elegido) d_Rectangulo(r.left, r.top, r.right, r.bottom);
    ali_forj_t *a = muestra(i);
    vplan_salida_t *s = vplan_salida_actual();
    if (a == NULL || s == NULL) return;
    // Layer 1 "dibujo", pen 1, colour 7, on which the sample's lines and
    // labels are drawn.
    vplan_define_capa(s, 1, "dibujo", 1, 7, 0, 0);
    pua_parametros_t p = pua_parametros_pantalla();
    // All three kinds of output go to layer 1, the one defined just above.
    p.capa_lineas = p.capa_textos = p.capa_extremos = 1;
    p.estilo = i;
    pua_dibuja_alineacion(s, a, &p);
}

void dgtr_selecciona(qdlog dlg, int16_t tipo)
{
    if (tipo < IT_PRIMERO || tipo > IT_ULTIMO || tipo == s_tipo) return;
    const int16_t anterior = s_tipo;
    // Changed before the redraws, because dibuja compares each item with s_tipo: the old item
    // loses its highlight and the new one gains it.
    s_tipo = tipo;
    if (dlg != NULL && dlg->hdlg != NULL) {
        dlg_RedibujaItem(dlg, dlg_GetItem(dlg, anterior));
        dlg_RedibujaItem(dlg, dlg_GetItem(dlg, tipo));
    }
}

int16_t dgtr_seleccionado(void) { return s_tipo; }

static void pulsa(qdlog dlg, qitem, qevt, vplan_salida_t *, void *datos, double, double)
{
    dgtr_selecciona(dlg, estilo_de(datos));
}

qdlog dgtr_crea_dialogo(int16_t marca, int16_t tipo)
{
    qdlog dlg = res_LeeDialogo(DGTR_RECURSOS, DGTR_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) return NULL;
    // A style outside 1 to 18 starts the picker at style 1.
    s_tipo = tipo >= IT_PRIMERO && tipo <= IT_ULTIMO ? tipo : 1;
    for (int16_t i = IT_PRIMERO; i <= IT_ULTIMO; i++)
        ctl_UserItemEscala(dlg, dlg_GetItem(dlg, i), limites, dibuja, pulsa, NULL, (void *)(intptr_t)i);
    dlg_MarcaItem(dlg_GetItem(dlg, IT_MARCA), marca != 0);
    return dlg;
}

// Takes the style from module state but the mark from the dialog item, so it must run before the
// dialog is freed. Either output may be NULL.
void dgtr_lee(qdlog dlg, int16_t *marca, int16_t *tipo)
{
    if (dlg == NULL) return;
    if (tipo != NULL) *tipo = s_tipo;
    if (marca != NULL) *marca = dlg_ItemMarcado(dlg_GetItem(dlg, IT_MARCA)) ? 1 : 0;
}

int16_t dgtr_elige_tipo_rotulo(int16_t *marca, int16_t *tipo)
{
    qdlog dlg = dgtr_crea_dialogo(marca != NULL ? *marca : 0, tipo != NULL ? *tipo : 1);
    if (dlg == NULL) return 0;
    const int16_t r = dlg_EjecutaDlogFunc(dlg, NULL);
    const int16_t aceptado = r > 0 ? 1 : 0;
    // On cancel the caller's values are left as they were.
    if (aceptado) dgtr_lee(dlg, marca, tipo);
    dlg_LiberaDlog(dlg);
    return aceptado;
}

BOOL dgtr_dialogo_rotulo(BOOL *acotar_patillas, uint16_t *rotulo)
{
    if (acotar_patillas == NULL || rotulo == NULL) return FALSO;
    int16_t marca = *acotar_patillas ? 1 : 0;
    int16_t tipo = *rotulo >= 1 && *rotulo <= DGTR_NUM_ESTILOS ? (int16_t)*rotulo : 1;
    if (!dgtr_elige_tipo_rotulo(&marca, &tipo)) return FALSO;
    // Compared with the caller's original values, so accepting without a change returns FALSO. A
    // stored style of 0 is shown as 1, and accepting it counts as a change, since 1 differs from
    // 0.
    const BOOL cambia = tipo != (int16_t)*rotulo || (marca != 0) != (*acotar_patillas != FALSO);
    *rotulo = (uint16_t)tipo;
    *acotar_patillas = marca != 0 ? CIERTO : FALSO;
    return cambia;
}
