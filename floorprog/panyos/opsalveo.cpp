// opsalveo.cpp - the hollow-core view options (see opsalveo.h).
#define MODULO_FUENTE "opsalveo (UNIDIR)"
#include "opsalveo.h"

#include <cstring>

#include "ayuda.h"
#include "bucledlg.h"
#include "dibplant.h"
#include "entorno.h"
#include "listas.h"
#include "panyo.h"
#include "planta.h"
#include "recurgen.h"
#include "textuni.h"
#include "uni.h"
#include "utilbmp.h"
#include "velkconf.h"
#include "vplan.h"

#include "plumytam.h"
#include "servplan.h"
#include "veassert.h"
#include "velkspy.h"

// The record is zeroed and then given the configuration's defaults. The caller owns it and gives
// it back through opsalveo_libera.
vistas_alveoplacas_t *opsalveo_crea(void)
{
    vistas_alveoplacas_t *v = static_cast<vistas_alveoplacas_t *>(mem_calloc(1, sizeof(vistas_alveoplacas_t)));
    confgce_vistas_alveoplacas_defecto(v);
    return v;
}

void opsalveo_libera(vistas_alveoplacas_t *vistas)
{
    if (vistas != NULL) mem_free(vistas);
}

void opsalveo_copia(vistas_alveoplacas_t *destino, const vistas_alveoplacas_t *origen)
{
    ASERTO_PUNTERO(destino);
    ASERTO_PUNTERO(origen);
    if (destino != NULL && origen != NULL) *destino = *origen;
}

// Only the two named heights are used, the other numbers being ignored: h2 for the slab data and
// the diameter and spacing texts, h1 for the remaining sizes.
void opsalveo_tamanyos_pantalla(double, double, double h2, double h1, double, vistas_alveoplacas_t *vistas)
{
    if (vistas == NULL) return;
    vistas->tam_datos_placas = vistas->tam_diametro_separacion = h2;
    vistas->tam_longitud_biseladas = vistas->tam_distribucion = h1;
    vistas->tam_longitud_extremos = vistas->tam_patillas = h1;
}

// One function serves both directions, grabar choosing between writing and reading, so the two
// cannot differ in the order of the fields.
BOOL opsalveo_lee_graba(vistas_alveoplacas_t *vistas, FILE *fichero, BOOL grabar)
{
    return confgce_vistas_alveoplacas_fichero(vistas, fichero, grabar);
}

// Text height for a drawing at scale 1 to divEscala. The height is looked up with the divisor cut
// to an integer but multiplied by the full one: for 62.5 the lookup uses 62 and the product 62.5.
// If the lookup sets nothing, the result is 0.
static double altura(double divEscala, int16_t tamanyo)
{
    double h = 0.0;
    plumytam_altura_texto((int32_t)divEscala, tamanyo, &h);
    return divEscala * h;
}

// Translates the options of the plan into the view record that the drawing code reads. The layer
// fields also serve as switches: 0 hides the element, while a number from 95 to 103 shows it on
// that layer. Only the label style comes from s, everything else set here from o or fixed values.
void opsalveo_vistas_plano(const defplano_planta_t *o, double d, const vistas_alveoplacas_t *s, vistas_alveoplacas_t *v)
{
    ASERTO_PUNTERO(o);
    ASERTO_PUNTERO(s);
    ASERTO_PUNTERO(v);
    if (o == NULL || s == NULL || v == NULL) return;
    // Written as a negation so that a NaN, which fails every comparison, also becomes 1.
    if (!(d >= 1.0)) d = 1.0;
    // The defaults go in first, so a field not assigned below still holds a defined value.
    confgce_vistas_alveoplacas_defecto(v);
    v->capa_bordes = o->bordes_alveoplaca.con ? 95 : 0;
    // Held within the three width modes: -1 becomes 0 and 5 becomes 2.
    v->ver_ancho = (uint32_t)(o->alv_ver_ancho_alveoplaca.con < 0 ? 0 : o->alv_ver_ancho_alveoplaca.con > 2 ? 2
                                                                  : o->alv_ver_ancho_alveoplaca.con);
    v->ver_referencia = o->alv_referencia.con ? CIERTO : FALSO;
    v->ver_longitud = o->alv_longitud.con ? CIERTO : FALSO;
    v->ver_igualadas = CIERTO;
    // One layer is shared by width, reference and length, so it is on when at least one of them is
    // shown; width mode 0 counts as not shown.
    v->capa_datos_placas = (v->ver_ancho != 0 || v->ver_referencia || v->ver_longitud) ? 96 : 0;
    v->tam_datos_placas = altura(d, o->alv_longitud.tamanyo);
    v->capa_longitud_biseladas = o->longitud_placas_biseladas.con ? 97 : 0;
    v->tam_longitud_biseladas = altura(d, o->longitud_placas_biseladas.tamanyo);
    v->capa_barras_armados = o->alv_barras.con ? 98 : 0;
    v->capa_linea_arm_iguales = o->linea_arm_iguales.con ? 99 : 0;
    v->capa_distribucion = o->alv_distribucion.con ? 100 : 0;
    v->tam_distribucion = altura(d, o->alv_distribucion.tamanyo);
    // Both the plan and the screen fields receive the plan's style, so a reader of either pair
    // gets the same label.
    v->rotulo_plano = v->rotulo_pantalla = s->rotulo_plano;
    v->acotar_patillas_plano = v->acotar_patillas_pantalla = s->acotar_patillas_plano;
    const BOOL rotulado = o->rotulado_armados.con ? CIERTO : FALSO;
    // A single option switches three layers together, while each keeps its own text size, taken
    // from tamanyo, tamanyo2 and tamanyo3.
    v->capa_diametro_separacion = rotulado ? 101 : 0;
    v->capa_longitud_extremos = rotulado ? 102 : 0;
    v->capa_patillas = rotulado ? 103 : 0;
    v->ver_numero_total_barras = o->numero_total_barras ? CIERTO : FALSO;
    v->tam_diametro_separacion = altura(d, o->rotulado_armados.tamanyo);
    v->tam_longitud_extremos = altura(d, o->rotulado_armados.tamanyo2);
    v->tam_patillas = altura(d, o->rotulado_armados.tamanyo3);
}

// Reduces the view record to what the alignment drawing needs. Only the label style and the
// dimensioning of the bar ends depend on plano. For NULL the record is all zeros, which means
// every layer off.
pua_vistas_alveoplacas_t opsalveo_vistas_alineaciones(const vistas_alveoplacas_t *v, BOOL plano)
{
    pua_vistas_alveoplacas_t o = {};
    if (v == NULL) return o;
    o.capa_barras = v->capa_barras_armados;
    o.capa_textos = v->capa_diametro_separacion;
    o.capa_extremos = v->capa_longitud_extremos;
    o.capa_distribucion = v->capa_distribucion;
    o.tam_textos = v->tam_diametro_separacion;
    o.tam_extremos = v->tam_longitud_extremos;
    o.tam_distribucion = v->tam_distribucion;
    o.rotulo = plano ? v->rotulo_plano : v->rotulo_pantalla;
    o.acotar_patillas = plano ? v->acotar_patillas_plano : v->acotar_patillas_pantalla;
    o.numero_total_barras = v->ver_numero_total_barras;
    return o;
}

/* ---------------------------------------------------------------- the dialog */

static opsalveo_dialogo_rotulo_t s_dialogo_rotulo = NULL;

// The label dialog is plugged in from outside. Until that is done the pointer is NULL and a click
// on either label item does nothing.
void opsalveo_pon_dialogo_rotulo(opsalveo_dialogo_rotulo_t dialogo) { s_dialogo_rotulo = dialogo; }
opsalveo_dialogo_rotulo_t opsalveo_dialogo_rotulo(void) { return s_dialogo_rotulo; }

// Tells which of the two groups of drawings is out of date, as bits that may both be set. Text
// sizes, the edge layer and the plan's label style are not compared, so a change in those alone
// gives 0; opsalveo_acepta copies the record even then.
int opsalveo_cambios(const vistas_alveoplacas_t *a, const vistas_alveoplacas_t *d)
{
    if (a == NULL || d == NULL) return 0;
    int r = 0;
    if (a->capa_datos_placas != d->capa_datos_placas || a->ver_ancho != d->ver_ancho ||
        a->ver_referencia != d->ver_referencia || a->ver_longitud != d->ver_longitud || a->ver_igualadas != d->ver_igualadas ||
        a->capa_longitud_biseladas != d->capa_longitud_biseladas)
        r |= OPSALVEO_CAMBIA_DATOS;
    if (a->capa_barras_armados != d->capa_barras_armados || a->capa_linea_arm_iguales != d->capa_linea_arm_iguales ||
        a->capa_distribucion != d->capa_distribucion || a->rotulo_pantalla != d->rotulo_pantalla ||
        a->acotar_patillas_pantalla != d->acotar_patillas_pantalla ||
        a->capa_diametro_separacion != d->capa_diametro_separacion ||
        a->ver_numero_total_barras != d->ver_numero_total_barras)
        r |= OPSALVEO_CAMBIA_BARRAS;
    return r;
}

// Items 3 to 5 are the width radios, and the mode is the id less 3; item 4 has no name because it
// is reached by counting.
enum {
    IT_DATOS = 2, IT_ANCHO_0 = 3, IT_ANCHO_2 = 5, IT_REFERENCIA = 6, IT_IGUALADAS = 7, IT_LONGITUD = 8,
    IT_BISELADAS = 9, IT_BARRAS = 10, IT_DIAMETRO = 11, IT_ROTULO_PLANO = 14, IT_COPIA = 15, IT_ROTULO_PANTALLA = 16,
    IT_TOTAL = 17, IT_DISTRIBUCION = 18
};

static qitem item(qdlog dlg, int16_t id) { return dlg_GetItem(dlg, id); }
static BOOL marcado(qdlog dlg, int16_t id) { return dlg_ItemMarcado(item(dlg, id)); }
// The copy the running dialog edits (one dialog at a time).
static vistas_alveoplacas_t s_copia = {};
static vistas_alveoplacas_t *copia_de(qdlog) { return &s_copia; }

static void texto_rotulo(qdlog dlg, int16_t id, uint16_t rotulo, BOOL patillas)
{
    char t[48];
    // Style 3 with the bar ends dimensioned is shown as "3 +", without them as "3".
    snprintf(t, sizeof t, "%u%s", (unsigned)rotulo, patillas ? " +" : "");
    dlg_SetTextoItem(dlg, item(dlg, id), t);
}

// Items 3 to 9 follow item 2; 11 and 18 follow 10, and 17 both 10 and 11.
static void habilita(qdlog dlg)
{
    // Works from the marks, so it must be called after they are set. It only enables or disables:
    // opsalveo_toma_opciones reads the marks without asking whether an item is enabled.
    const BOOL datos = marcado(dlg, IT_DATOS), barras = marcado(dlg, IT_BARRAS);
    for (int16_t id = IT_ANCHO_0; id <= IT_BISELADAS; id++) dlg_HabilitaItem(item(dlg, id), datos);
    dlg_HabilitaItem(item(dlg, IT_DIAMETRO), barras);
    dlg_HabilitaItem(item(dlg, IT_DISTRIBUCION), barras);
    dlg_HabilitaItem(item(dlg, IT_TOTAL), barras && marcado(dlg, IT_DIAMETRO));
}

// Gives the screen the plan's label style, in the working copy only. Running it twice for one
// click does no harm, as the second copy writes the same values.
static int16_t clic_copia(qdlog dlg, qitem, qevt)
{
    vistas_alveoplacas_t *v = copia_de(dlg);
    if (v == NULL) return 1;
    v->rotulo_pantalla = v->rotulo_plano;
    v->acotar_patillas_pantalla = v->acotar_patillas_plano;
    texto_rotulo(dlg, IT_ROTULO_PANTALLA, v->rotulo_pantalla, v->acotar_patillas_pantalla);
    return 1;
}

qdlog opsalveo_crea_dialogo(const vistas_alveoplacas_t *v)
{
    ASERTO_PUNTERO(v);
    if (v == NULL) return NULL;
    qdlog dlg = res_LeeDialogo(UNI_RECURSOS_UNIDIR, OPSALVEO_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) return NULL;
    // The handlers edit this copy, so the caller's record stays untouched until the dialog is
    // accepted.
    s_copia = *v;
    for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, opsalveo_item);
    dlg_MarcaItem(item(dlg, IT_DATOS), v->capa_datos_placas != 0);
    // The radio is found by adding the mode to the first id: mode 1 marks item 4, and a stored
    // mode above 2 marks item 5.
    dlg_MarcaRadio(dlg, item(dlg, (int16_t)(IT_ANCHO_0 + (v->ver_ancho > 2 ? 2 : v->ver_ancho))));
    dlg_MarcaItem(item(dlg, IT_REFERENCIA), v->ver_referencia);
    dlg_MarcaItem(item(dlg, IT_IGUALADAS), v->ver_igualadas);
    // Hidden but already marked from the record, so opsalveo_toma_opciones reads the same value
    // back and the setting survives.
    if (conf_modo_normal()) dlg_OcultaItem(dlg, item(dlg, IT_IGUALADAS));
    dlg_MarcaItem(item(dlg, IT_LONGITUD), v->ver_longitud);
    dlg_MarcaItem(item(dlg, IT_BISELADAS), v->capa_longitud_biseladas != 0);
    dlg_MarcaItem(item(dlg, IT_BARRAS), v->capa_barras_armados != 0);
    dlg_MarcaItem(item(dlg, IT_DIAMETRO), v->capa_diametro_separacion != 0);
    dlg_MarcaItem(item(dlg, IT_TOTAL), v->ver_numero_total_barras);
    dlg_MarcaItem(item(dlg, IT_DISTRIBUCION), v->capa_distribucion != 0);
    texto_rotulo(dlg, IT_ROTULO_PLANO, v->rotulo_plano, v->acotar_patillas_plano);
    texto_rotulo(dlg, IT_ROTULO_PANTALLA, v->rotulo_pantalla, v->acotar_patillas_pantalla);
    // Comes after the loop above, which gives every item the common handler; the arrow button is
    // given its own function here.
    h_BotonImagen(dlg, item(dlg, IT_COPIA), OPSALVEO_FLECHA, clic_copia, 1);
    static const hlp_par_t ayudas[] = {{IT_ROTULO_PLANO, 1726}, {IT_COPIA, 1727}, {IT_ROTULO_PANTALLA, 1728}};
    hlp_AyudaDlog(dlg, ayudas, 3, TU_CATALOGO_UNIDIR);
    // Last, because it depends on the marks set above.
    habilita(dlg);
    return dlg;
}

int16_t opsalveo_item(qdlog dlg, qitem it, qevt)
{
    vistas_alveoplacas_t *v = copia_de(dlg);
    switch (dlg_GetIdItem(it)) {
    case IT_DATOS:
    case IT_BARRAS:
    case IT_DIAMETRO: habilita(dlg); break;
    case IT_ROTULO_PLANO:
    case IT_ROTULO_PANTALLA: {
        if (v == NULL || s_dialogo_rotulo == NULL) break;
        const BOOL plano = dlg_GetIdItem(it) == IT_ROTULO_PLANO;
        BOOL *acotar = plano ? &v->acotar_patillas_plano : &v->acotar_patillas_pantalla;
        uint16_t *rotulo = plano ? &v->rotulo_plano : &v->rotulo_pantalla;
        // The label dialog writes through pointers into the working copy; the text of the item is
        // renewed only when it reports acceptance.
        if (s_dialogo_rotulo(acotar, rotulo)) texto_rotulo(dlg, dlg_GetIdItem(it), *rotulo, *acotar);
        break;
    }
    case IT_COPIA: clic_copia(dlg, it, NULL); break;
    default: break;
    }
    return 1;
}

// Must be called before the dialog is freed, since it reads the items. It starts from the working
// copy, so fields without an item, such as sizes and the edge layer, pass through unchanged, and
// so do the label styles edited there.
void opsalveo_toma_opciones(qdlog dlg, vistas_alveoplacas_t *v)
{
    if (dlg == NULL || v == NULL) return;
    *v = *copia_de(dlg);
    // On the screen a layer is just 1 or 0, unlike the numbered layers that opsalveo_vistas_plano
    // assigns.
    v->capa_datos_placas = marcado(dlg, IT_DATOS) ? 1 : 0;
    // If no radio is marked, the mode of the working copy stays.
    for (uint32_t k = 0; k < 3; k++)
        if (marcado(dlg, (int16_t)(IT_ANCHO_0 + k))) v->ver_ancho = k;
    v->ver_referencia = marcado(dlg, IT_REFERENCIA);
    v->ver_igualadas = marcado(dlg, IT_IGUALADAS);
    v->ver_longitud = marcado(dlg, IT_LONGITUD);
    v->capa_longitud_biseladas = marcado(dlg, IT_BISELADAS) ? 1 : 0;
    v->capa_barras_armados = marcado(dlg, IT_BARRAS) ? 1 : 0;
    // One mark governs the diameter text, the bar ends and the end lengths together.
    v->capa_diametro_separacion = v->capa_patillas = v->capa_longitud_extremos = marcado(dlg, IT_DIAMETRO) ? 1 : 0;
    v->ver_numero_total_barras = marcado(dlg, IT_TOTAL);
    v->capa_distribucion = marcado(dlg, IT_DISTRIBUCION) ? 1 : 0;
}

void opsalveo_libera_dialogo(qdlog dlg)
{
    if (dlg == NULL) return;
    // The help is released while the dialog it was attached to still exists.
    hlp_LiberaAyuda(dlg);
    dlg_LiberaDlog(dlg);
}

// Every hollow-core panel of the floor, drawn in exclusive-or.
static void dibuja_alveoplacas(planta_uni_t *planta)
{
    // Without a floor the list is NULL and nothing is drawn.
    lista_t *panyos = planta != NULL ? pl_panyos(planta) : NULL;
    for (nodo_lista_t *n = panyos != NULL ? l_primero(panyos) : NULL; n != NULL; n = l_siguiente(n, panyos)) {
        panyo_t *pa = static_cast<panyo_t *>(l_dato(n));
        if (pa_es_alveoplaca(pa)) dp_dibuja_panyo(pa);
    }
}

static void dibuja_alineaciones(planta_uni_t *planta)
{
    // The drawing of the alignments is an optional hook and is skipped when nobody has set it.
    if (dp_capas()->alveoplacas != NULL) dp_capas()->alveoplacas(vplan_salida_actual(), planta);
}

// Puts the accepted options into the live screen record and brings the drawing up to date by the
// cheapest of three ways: invalidating the window, redrawing everything, or erasing and redrawing
// only the groups that changed.
void opsalveo_acepta(vistas_alveoplacas_t *pantalla, const vistas_alveoplacas_t *nuevas, planta_uni_t *planta)
{
    ASERTO_PUNTERO(pantalla);
    ASERTO_PUNTERO(nuevas);
    if (pantalla == NULL || nuevas == NULL) return;
    // Has to be worked out before the record is overwritten, as afterwards both sides would be
    // equal.
    const int cambios = opsalveo_cambios(pantalla, nuevas);
    if (bucle_HayActualizacion()) {
        // Compares the whole record byte by byte, including the fields that opsalveo_cambios
        // leaves out. A difference in padding would cost no more than one extra redraw.
        const BOOL alguno = memcmp(pantalla, nuevas, sizeof *nuevas) != 0;
        *pantalla = *nuevas;
        if (alguno) bucle_InvalidaPrincipal();
        return;
    }
    // With the bars switched off there is nothing new to draw over them, so the whole drawing is
    // renewed; that also covers any change in the slab data.
    if ((cambios & OPSALVEO_CAMBIA_BARRAS) && nuevas->capa_barras_armados == 0) {
        *pantalla = *nuevas;
        ent_redibuja_dibujo();
        return;
    }
    // the screen record is the one the drawings read: old, then new
    if (cambios & OPSALVEO_CAMBIA_DATOS) dibuja_alveoplacas(planta);
    // Still under the old record, so that exclusive-or hits the same lines and erases them.
    // Assigning the new record earlier would leave the old ones on the screen.
    if (cambios & OPSALVEO_CAMBIA_BARRAS) dibuja_alineaciones(planta);
    *pantalla = *nuevas;
    // If only the length display was changed, the panels are drawn once before and once after the
    // assignment, and the alignments are not touched.
    if (cambios & OPSALVEO_CAMBIA_DATOS) dibuja_alveoplacas(planta);
    if (cambios & OPSALVEO_CAMBIA_BARRAS) dibuja_alineaciones(planta);
}

// The whole operation fits in one call, so the answer is -1, ended, on every path. On a cancel, or
// without a configuration, no dialog is opened.
int opsalveo_opciones(char, int fila, void *planta)
{
    if (fila == -1 || !confgce_existe()) return -1;
    // This is the live record and not a copy; opsalveo_acepta changes it in place.
    vistas_alveoplacas_t *pantalla = confgce_vistas_alveoplacas();
    qdlog dlg = opsalveo_crea_dialogo(pantalla);
    if (dlg == NULL) return -1;
    const int16_t r = hlp_EjecutaDlogAyuda(dlg, NULL);
    // Any other result drops the edits, which exist only in the dialog and its working copy.
    if (r == 1) {   // accepted
        vistas_alveoplacas_t nuevas;
        opsalveo_toma_opciones(dlg, &nuevas);
        opsalveo_acepta(pantalla, &nuevas, static_cast<planta_uni_t *>(planta));
    }
    opsalveo_libera_dialogo(dlg);
    return -1;
}
