// prueba_floorprog.cpp - the floor program's neighbours in its tests
// (prueba_floorprog.h).
#include "prueba_floorprog.h"

#include "apoyo.h"
#include "cadena.h"
#include "dibujo.h"
#include "listas.h"
#include "opciones.h"
#include "ptv.h"
#include "trozovig.h"

std::vector<std::string> prueba_fp_llamadas;
int prueba_fp_exportados = 0;
BOOL prueba_fp_contornos_visibles = FALSO;
std::vector<prueba_fp_redibujo_t> prueba_fp_redibujos;
int16_t prueba_fp_modo_armados = 0;
int16_t prueba_fp_modo_pilares = 0;
int16_t prueba_fp_refuerzo = 1;
int prueba_fp_refuerzos = 0;
BOOL prueba_fp_porticos = FALSO, prueba_fp_envolventes = FALSO;
int16_t prueba_fp_muro_compatible = 1;
BOOL prueba_fp_muro_rehecho = CIERTO;
int prueba_fp_muros_rehechos = 0;

void prueba_fp_reinicia(void)
{
    prueba_fp_llamadas.clear();
    prueba_fp_exportados = 0;
    prueba_fp_contornos_visibles = FALSO;
    prueba_fp_redibujos.clear();
    prueba_fp_modo_armados = prueba_fp_modo_pilares = 0;
    prueba_fp_refuerzo = 1;
    prueba_fp_refuerzos = 0;
    prueba_fp_version_losas = FALSO;
    prueba_fp_versiones_pedidas.clear();
    prueba_fp_porticos = prueba_fp_envolventes = FALSO;
    prueba_fp_arranques = CIERTO;
    prueba_fp_arranques_exportados = 0;
    prueba_fp_contornos_rehechos.clear();
    prueba_fp_viguetas_generadas.clear();
    prueba_fp_panyos_rehechos.clear();
    prueba_fp_panyos_disponibles = CIERTO;
    prueba_fp_muro_compatible = 1;
    prueba_fp_muro_rehecho = CIERTO;
    prueba_fp_muros_rehechos = 0;
    prueba_fp_caras_empuje.clear();
}

std::vector<void *> prueba_fp_contornos_rehechos;
std::vector<void *> prueba_fp_viguetas_generadas;
BOOL prueba_fp_panyos_disponibles = CIERTO;

BOOL pa_rehace_recs(panyo_t *pa, struct planta_uni_t *)
{
    prueba_fp_contornos_rehechos.push_back(pa);
    return prueba_fp_panyos_disponibles;
}
BOOL pvt_obten_viguetas(panyo_t *pa, struct planta_uni_t *)
{
    prueba_fp_viguetas_generadas.push_back(pa);
    return prueba_fp_panyos_disponibles;
}

#define OPCION(nombre)                                       \
    int nombre(char, int opcion, void *)                     \
    {                                                        \
        if (opcion != -1) prueba_fp_llamadas.push_back(#nombre); \
        return -1;                                           \
    }

OPCION(sel_op_otra_obra)
OPCION(sel_op_obra_antigua)
OPCION(dgo_op_datos_generales)
OPCION(ev_op_entrada_muros)
OPCION(mv_op_alinea_vigas)
OPCION(pv_op_prolonga_vigas)
OPCION(cbv_op_cambia_vigas)
OPCION(mv_op_desplaza_vigas)
OPCION(mv_op_contornos)
OPCION(vac_op_viga_actual)
OPCION(vac_op_panel_viga)
OPCION(rvi_op_resultados_vigas)
OPCION(rvi_op_servicio_vigas)
OPCION(rvi_op_alineaciones)
OPCION(rvi_op_envolventes)
OPCION(rvi_op_modifica_armado)
OPCION(rvi_op_errores_vigas)
OPCION(rvi_op_listados)
OPCION(rvi_op_pesos)
OPCION(pan_op_panyos)
OPCION(pan_op_alveoplacas)
OPCION(pan_op_viguetas)
OPCION(rlo_op_resultados_losas)
OPCION(rlo_op_vistas_armado)
OPCION(rlo_op_modifica_armado)
OPCION(rlo_op_refuerzos_forjado)
OPCION(dib_op_bandas)
OPCION(dib_op_referencias_pilares)
OPCION(dib_op_dibujos)
OPCION(dib_op_secciones)
OPCION(hnd_op_calculo)
OPCION(opdp_op_dimensiona_pilares)
OPCION(opc_op_pruebas_alveoplacas)
OPCION(arm_op_menu)

int16_t arm_inicia_modo(uint16_t) { return prueba_fp_modo_armados; }
BOOL prueba_fp_arranques = CIERTO;
int prueba_fp_arranques_exportados = 0;
BOOL cpil_exporta_arranques_cimentacion(struct obra_t *)
{
    prueba_fp_arranques_exportados++;
    return prueba_fp_arranques;
}
int16_t cpil_entra_modo(struct obra_t *, int, const char *const *, void (*)(void)) { return prueba_fp_modo_pilares; }

void dv_borra_marca_referencias_pilares(void) {}
void dv_pon_rotulos_vigas(BOOL) {}
void dv_pon_ancho_viguetas_unidir(BOOL) {}
BOOL pln_dibujando_plantas(void) { return FALSO; }
BOOL pln_hay_planos_pendientes(int16_t, int16_t, struct planta_uni_t *) { return FALSO; }

BOOL mv_hay_contornos_visibles(void) { return prueba_fp_contornos_visibles; }
BOOL rvi_hay_envolventes(const struct planta_uni_t *) { return prueba_fp_envolventes; }
BOOL prt_obra_tiene_porticos(void) { return prueba_fp_porticos; }

void fus_graba_grupo(uint16_t, struct planta_uni_t *) { prueba_fp_exportados++; }
BOOL fus_existe_grupo(uint16_t) { return CIERTO; }

void mpa_redibuja_panyo(struct panyo_t *pa, int resaltar, struct planta_uni_t *)
{
    prueba_fp_redibujos.push_back({pa, resaltar});
}
void opc_regenera_panyos_pendientes(struct planta_uni_t *, BOOL) {}
std::vector<prueba_fp_cara_empuje_t> prueba_fp_caras_empuje;
int16_t mur_empujes_planta(struct planta_uni_t *, mur_cara_empuje_t cara)
{
    for (const prueba_fp_cara_empuje_t &c : prueba_fp_caras_empuje)
        cara(c.x1, c.y1, c.x2, c.y2, c.minimo, c.incremento, c.indMinimo, c.indIncremento, c.escala);
    return (int16_t)prueba_fp_caras_empuje.size();
}
BOOL mv2_rehace_vigas_de_muro(void *, struct planta_uni_t *, uint16_t)
{
    prueba_fp_muros_rehechos++;
    return prueba_fp_muro_rehecho;
}
int16_t mur_compatible_con_grupo(const void *, uint16_t, const struct obra_t *) { return prueba_fp_muro_compatible; }
int16_t gma_genera_muros(struct obra_t *, struct planta_uni_t **)
{
    prueba_fp_llamadas.push_back("gma_genera_muros");
    return 1;
}
void gma_recupera_sts(const char *) { prueba_fp_llamadas.push_back("gma_recupera_sts"); }
BOOL prueba_fp_version_losas = FALSO;
std::vector<std::string> prueba_fp_versiones_pedidas;
BOOL lc_comprueba_version_ls(const char *nombreObra, int tipo)
{
    prueba_fp_versiones_pedidas.push_back(std::string(nombreObra != NULL ? nombreObra : "") + ":" +
                                          std::to_string(tipo));
    return prueba_fp_version_losas;
}
int16_t raf_actualiza_barra(void *, uint16_t, double, double, double, double, BYTE, BYTE, BYTE)
{
    prueba_fp_refuerzos++;
    return prueba_fp_refuerzo;
}

std::vector<std::vector<void *>> prueba_fp_panyos_rehechos;
void parehpa_rehacer_panyos(struct lista_t *panyos, struct planta_uni_t *, int16_t, int16_t)
{
    std::vector<void *> v;
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) v.push_back(l_dato(n));
    prueba_fp_panyos_rehechos.push_back(v);
}
void parehpa_rehacer_panyo(void *) {}
void bab_borra_abacos_ids(struct array_t *, struct planta_uni_t *) {}
void obra_valida_obra(struct obra_t *) {}

