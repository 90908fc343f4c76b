// cbv.cpp - giving beams on the plan another section (cbv.h).
#include "va.h"
#include "cbv.h"

#include <cmath>

#include "apoyo.h"
#include "bucledlg.h"
#include "confgce.h"
#include "ctrlmenu.h"
#include "dialogos.h"
#include "dibplant.h"
#include "dibvigas.h"
#include "entrviga.h"
#include "listas.h"
#include "mensajes.h"
#include "mv2.h"
#include "mv2des.h"
#include "opcentor.h"
#include "opciones.h"
#include "panyo.h"
#include "planta.h"
#include "recurgen.h"
#include "rv.h"
#include "sonido.h"
#include "trozovig.h"
#include "undoredo.h"
#include "unrece.h"
#include "veassert.h"
#include "velkdgen.h"
#include "viga.h"
#include "vigageo.h"
#include "vigopc.h"
#include "vplan.h"

#define MODULO_FUENTE "cbv.cpp (UNIDIR)"

#define TIPO_PLANTA "struct planta_uni_t *"
#define TEXTO_CAMBIAR "#76#"
#define RECURSOS "/usr/VELK/BRALDEN/UNIDIR"
#define FILTRO_SIN_ABACOS 3
#define FILA_CAMBIAR 10
#define FILA_EDITAR 11
#define NO_DISPONIBLE "Opci\xA2n no disponible en esta versi\xA2n"

static int16_t s_conservarLados = 1;

static BOOL hay_pantalla(void) { return d_XSIZE() > 0; }

int16_t cbv_conservar_lados(void) { return s_conservarLados; }
void cbv_pon_conservar_lados(int16_t valor) { s_conservarLados = valor != 0 ? 1 : 0; }
void cbv_reinicia(void) { s_conservarLados = 1; }

// The panels along vi wait for their rebuild.
static void marca_panyos_viga(viga_t *vi, planta_uni_t *planta)
{
    for (uint16_t i = 0; i < vi_num_trozos_viga(vi); i++) {
        panyo_t *p1 = NULL, *p2 = NULL;
        trv_panyos(&p1, &p2, vi_trozo_viga(i, vi));
        if (p1 != NULL) pl_anyade_panyoPorRehacer(p1, planta);
        if (p2 != NULL) pl_anyade_panyoPorRehacer(p2, planta);
    }
}

int16_t cbv_cambia_seccion_viga(const punto_t *punto, viga_t *vi, const datosSeccionViga *datos,
                                BOOL conservarLados, planta_uni_t *planta)
{
    ASERTO(vi != NULL && datos != NULL && planta != NULL);
    if (vi == NULL || datos == NULL || planta == NULL) return 0;
    sonido_pitido(0);
    const double anchoAnt = vi_ancho(vi);
    const uint8_t estado = vi_estado(vi);
    const BOOL armable = vi_es_armable(vi);
    lista_t *tocadas = mv2_vigas_tocadas(vi, planta);
    lista_t *vigasOrg = ap_vigas_del_apoyo(vi_apoyo_origen(vi), pl_vigas(planta));
    lista_t *vigasExt = ap_vigas_del_apoyo(vi_apoyo_extremo(vi), pl_vigas(planta));
    mv2_dibuja_antes(vi, tocadas, vigasOrg, vigasExt, planta);
    datosSeccionViga nueva, anterior;
    vsec_inicia(&nueva);
    vsec_inicia(&anterior);
    vsec_copia(datos, &nueva);
    vi_cambia_seccion(&nueva, vi, &anterior);
    apoyo_t *abO = NULL, *abE = NULL;
    int16_t r = 0;
    if (!mv2_cambia_ancho_viga(vsec_ancho(&nueva), anchoAnt, punto, vi, conservarLados, &abO, &abE, planta)) {
        vi_cambia_seccion(&anterior, vi, NULL);
        vi_asigna_estado(estado, vi);
    } else {
        mv2_vigas_nuevas_en_extremos(vi, vigasOrg, vigasExt, tocadas, planta);
        mv2_rehace_encuentros(vi, vigasOrg, vigasExt, abO, abE, NULL, planta);
        if (armable != vi_es_armable(vi)) pl_asigna_rehacer_alivigas(planta, 1);
        r = 1;
    }
    vsec_libera_datos(&nueva);
    vsec_libera_datos(&anterior);
    mv2_dibuja_despues(tocadas, vigasOrg, vigasExt, planta);
    mv2_rehace_panyos_pendientes(planta);
    if (r) {
        rv_separa_viga(vi, pl_vigas(planta), 1, planta);
        pl_asigna_rehacer_alivigas(planta, 1);
        pl_asigna_hayCambios(planta, CIERTO);
        if (l_buscar(l_condicion_igual, vi, pl_vigas(planta)) != NULL) marca_panyos_viga(vi, planta);
    }
    return r;
}

BOOL cbv_pulsa_cambiar(const punto_t *punto, planta_uni_t **pplanta)
{
    planta_uni_t *planta = *pplanta;
    if (punto == NULL || planta == NULL) return FALSO;
    unre_antes_de_accion(planta, UNRECE_PLANTA, TEXTO_CAMBIAR);
    viga_t *vi = vi_viga_mas_cercana(punto, pl_vigas(planta), FILTRO_SIN_ABACOS);
    if (vi == NULL || vi_tipo(vi) == BABACO) return FALSO;
    if (vi_tipo(vi) == VMURO_OBRA) {
        aviso_interno("#1426#", FALSO);
        return FALSO;
    }
    datosSeccionViga *actual = confgce_datos_viga_actual();
    if (actual == NULL || vi_secciones_iguales(vi_seccion(vi), actual)) return FALSO;
    if (!cbv_cambia_seccion_viga(punto, vi, actual, s_conservarLados, planta)) {
        *pplanta = unrece_vuelve_al_paso_abierto(planta);
        return FALSO;
    }
    if (hay_pantalla()) dv_dibuja_viga(vi, 12, 1, planta);
    unre_despues_de_accion(planta, UNRECE_PLANTA, TEXTO_CAMBIAR);
    return CIERTO;
}

int16_t cbv_opciones_cambio(void *)
{
    if (!hay_pantalla()) return 1;
    qdlog dlg = res_LeeDialogo(RECURSOS, CBV_DIALOGO_OPCIONES, -2);
    if (dlg == NULL) return 1;
    dlg_MarcaRadio(dlg, dlg_GetItem(dlg, s_conservarLados != 0 ? 1 : 0));
    if (dlg_EjecutaDlog(dlg) == 1) s_conservarLados = dlg_ItemMarcado(dlg_GetItem(dlg, 0)) ? 0 : 1;
    dlg_LiberaDlog(dlg);
    return 1;
}

/* ---------------------------------------------------------------- the command */

static planta_uni_t *planta_de(void *datos)
{
    return datos != NULL ? static_cast<planta_uni_t *>(dgen_datos(static_cast<dgen_t *>(datos), TIPO_PLANTA)) : NULL;
}

static void resalta_iguales(planta_uni_t *planta)
{
    if (planta != NULL && hay_pantalla())
        dv_resalta_vigas_de_seccion(confgce_datos_viga_actual(), NULL, planta);
}

static void empieza(rcpOpc *, vplan_salida_t *, void *datos, void *)
{
    met_info2("#1317#", "");
    dv_pon_resaltar_secciones(CIERTO);
    resalta_iguales(planta_de(datos));
}

static int16_t termina(rcpOpc *, vplan_salida_t *, void *datos, void *)
{
    planta_uni_t *planta = planta_de(datos);
    resalta_iguales(planta);
    dv_pon_resaltar_secciones(FALSO);
    met_fin_mensaje();
    if (planta != NULL) opc_regenera_panyos_pendientes(planta, CIERTO);
    return 1;
}

static void selecciona(rcpOpc *, vplan_salida_t *, void *datos, void *, const punto_t *punto)
{
    planta_uni_t *planta = planta_de(datos);
    cbv_pulsa_cambiar(punto, &planta);
}

static int16_t boton2(rcpOpc *, vplan_salida_t *, void *, void *)
{
    cbv_opciones_cambio(NULL);
    return 1;   // the command ends
}

int cbv_cambiar_vigas(char tecla, int opcion, void *planta)
{
    if (opcion != -1 && !confgce_esta_seleccionada_VigaActual()) {
        confgce_selecciona_VigaActual();
        va_ultima_opcion_viga(FILA_CAMBIAR);
        ctrlm_activa_opcion(0, 6, planta);
        return 0;
    }
    dgen_t *d = dgen_crea(planta, TIPO_PLANTA);
    const int r = opcsel_opcion_seleccion(vplan_salida_actual(), tecla, opcion, d, empieza, termina, selecciona,
                                          boton2, NULL, NULL, NULL, NULL);
    dgen_libera(&d);
    return r;
}

int cbv_op_cambia_vigas(char tecla, int opcion, void *planta)
{
    if (opcion == FILA_EDITAR) {
        mens_pon_textos(NO_DISPONIBLE, NULL, 7, 11);
        return -1;
    }
    return cbv_cambiar_vigas(tecla, opcion, planta);
}
