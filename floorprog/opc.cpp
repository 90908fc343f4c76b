// opc.cpp - the floor's pending panels regenerated and the calculated
// state released (opc.h).
#include "opc.h"

#include "cursores.h"
#include "dgcalc.h"
#include "dlginfo.h"
#include "entpil.h"
#include "iniu.h"
#include "ope.h"
#include "obra.h"
#include "plantesp.h"
#include "recurgen.h"
#include "rv.h"
#include "vdefobra.h"
#include "veassert.h"
#include "dibplant.h"
#include "listas.h"
#include "lsdibujo.h"
#include "mensajes.h"
#include "opciones.h"
#include "panyo.h"
#include "parehpa.h"
#include "planta.h"
#include "zonas.h"
#include "apoyo.h"
#include "trozovig.h"
#include "viga.h"

#define MODULO_FUENTE "opc (UNIDIR)"

#define TEXTO_REGENERANDO "#1367#"

static BOOL hay_pantalla(void) { return d_XSIZE() > 0; }
static BOOL hay_pantalla_dibujo(void) { return hay_pantalla(); }
#define TEXTO_DEJAR_CALCULO "#217#"
#define TEXTO_DEJAR_CALCULO_PREGUNTA "#218#"

/* ---------------------------------------------------------------- panels beside a beam */

// Each panel beside the piece drawn again (with redibujar).
static void redibuja_panyos_trozo(trozo_viga_t *trv, BOOL redibujar)
{
    panyo_t *pa[2] = {NULL, NULL};
    trv_panyos(&pa[0], &pa[1], trv);
    if (!redibujar || !hay_pantalla_dibujo()) return;
    for (panyo_t *p : pa)
        if (p != NULL) dp_dibuja_panyo(p);
}

int16_t opc_redibuja_panyos_viga(viga_t *vi, planta_uni_t *pl, BOOL redibujar)
{
    ASERTO_PUNTERO(vi);
    if (vi == NULL) return 0;
    const uint16_t n = vi_num_trozos_viga(vi);
    for (uint16_t i = 0; i < n; i++) {
        trozo_viga_t *trv = vi_trozo_viga(i, vi);
        redibuja_panyos_trozo(trv, redibujar);
        if (i == 0) opc_redibuja_panyos_apoyo(trv_origen(trv), pl, redibujar);
        opc_redibuja_panyos_apoyo(trv_extremo(trv), pl, redibujar);
    }
    return static_cast<int16_t>(n);
}

void opc_redibuja_panyos_apoyo(apoyo_t *ap, planta_uni_t *pl, BOOL redibujar)
{
    (void)pl;
    if (ap == NULL || ap_super_tipo(ap) != APO_VIGA_D1) return;
    lista_t *trozos = ap_trozos(ap);
    for (nodo_lista_t *n = l_primero(trozos); n != NULL; n = l_siguiente(n, trozos)) {
        trozo_viga_t *trv = (trozo_viga_t *)l_dato(n);
        apoyo_t *extremos[2] = {trv_origen(trv), trv_extremo(trv)};
        BOOL desplazado = FALSO;   // the piece ends at a support displaced from this one
        for (apoyo_t *e : extremos)
            if (e != NULL && ap_super_tipo(e) == APO_VIGA_D2 && ap_apoyo(e) == ap) desplazado = CIERTO;
        const viga_t *vi = trv_viga(trv);
        if (desplazado && vi != NULL && vi_tipo(vi) == BABACO) redibuja_panyos_trozo(trv, redibujar);
    }
}

/* ---------------------------------------------------------------- pending panels */

void opc_regenera_panyos_pendientes(planta_uni_t *pl, BOOL redibujar)
{
    lista_t *pendientes = pl != NULL ? pl_panyosPorRehacer(pl) : NULL;
    if (pendientes == NULL || l_vacia(pendientes)) return;
    cur_Espera();
    met_info2(TEXTO_REGENERANDO, "");
    parehpa_rehacer_panyos(pendientes, pl, 1, redibujar ? 1 : 0);
    met_fin_mensaje();
    if (redibujar && d_XSIZE() > 0)
        for (nodo_lista_t *n = l_primero(pendientes); n != NULL; n = l_siguiente(n, pendientes))
            dp_dibuja_panyo((panyo_t *)l_dato(n));
    pl_vacia_panyosPorRehacer(pl);
    cur_Restaura();
}

/* ---------------------------------------------------------------- the calculated state */


// "#217#" / "#218#" with continue and cancel: CIERTO to continue.
static BOOL acepta_dejar_calculo(void)
{
    const int16_t idioma = res_GetIdiomaDefecto();
    const char *botones[2] = {di_TextoContinuar(idioma), di_TextoCancelar(idioma)};
    return di_DlogBotones(TEXTO_DEJAR_CALCULO, 2, TEXTO_DEJAR_CALCULO_PREGUNTA, 2, botones, FALSO) == 0 ? CIERTO : FALSO;
}

int16_t opc_deja_calculo(BOOL preguntar, planta_uni_t *planta)
{
    if (!vdefObra.calculada && !vdefObra.con_resultados) return 1;
    if (preguntar && !acepta_dejar_calculo()) return 0;
    dgcalc_borra_calculo(&vdefObra);
    // The slab results drawn on the floor go with the redraw.
    if (hay_pantalla()) ls_dibuja_zona();
    int16_t r = 1;
    const uint16_t mostrado = planta != NULL ? pl_nGrupo_planta(planta) : ope_nGrupoActual;
    for (uint16_t g = 0; g <= vdefObra.numGrupos; g++) {
        planta_uni_t *pg = ple_modo() == PLANTESP_PERMITIR_VARIOS_GRUPOS ? ple_grupo_numero_bas(g)
                           : g == mostrado                                ? planta
                                                                          : NULL;
        if (pg == NULL || !rv_rehacer_vigas_en_pilares_con_placa(pg)) continue;
        planta_uni_t *actual = ope_GrupoActual != NULL ? ope_cambia_grupo(g, ope_GrupoActual, FALSO, 0) : NULL;
        if (actual == NULL || ope_nGrupoActual != g || !ope_graba_planta(actual, CIERTO, FALSO)) r = 0;
        if (g == mostrado && hay_pantalla()) ls_dibuja_zona();
    }
    if (ope_GrupoActual != NULL && ope_nGrupoActual != mostrado)
        ope_cambia_grupo(mostrado, ope_GrupoActual, FALSO, 0);
    ASERTO_TEXTO(planta == NULL || ope_GrupoActual == planta, "plActual == planta");
    if (planta != NULL) iniu_menus_planta(planta);
    return r;
}

BOOL opc_descartar_resultados(BOOL preguntar, planta_uni_t *planta)
{
    if (!vdefObra.con_resultados) return CIERTO;
    if (preguntar && !acepta_dejar_calculo()) return FALSO;
    // The results are gone even when a floor they touched cannot be saved:
    // the edit that asked may go on (the save's own box has said so).
    (void)opc_deja_calculo(FALSO, planta);
    return CIERTO;
}
