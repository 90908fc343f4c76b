// ausentes_losas.cpp - what TRABEX answers for the services of the slab
// model (panels, drop panels, joists and their alignments, floor types)
// that the floor files reach and that this version does not have yet: each
// says which one is not available and ends the program with exit code 4.
//
// The answers are weak: the slab model's own services replace them as soon
// as the program links them, and this file goes with them.
#include <cstdint>
#include <cstdio>

#include "abacos.h"
#include "alivigas.h"
#include "panyo.h"
#include "tipoforj.h"
#include "vigueta.h"
#include "vtipoant.h"
#include "veassert.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

[[noreturn]] static void no_disponible(const char *servicio)
{
    aviso_interno_y_salir(4, "%s: no disponible en esta versi\xA2n", FALSO, servicio);
}

__attribute__((weak)) void ab_graba_abacos(int16_t formato, FILE *fichero, struct planta_uni_t *pl)
{
    no_disponible("ab_graba_abacos");
}

__attribute__((weak)) BOOL ab_lee_abacos(int16_t formato, FILE *fichero, const void *tablaPilares, lista_t *pilares, array_t *ids, lista_t *panyos, struct planta_uni_t *pl)
{
    no_disponible("ab_lee_abacos");
    return {};
}

__attribute__((weak)) BOOL alialvpl_binario_array(array_t *array, const lista_t *panyos, FILE *fichero, BOOL grabar)
{
    no_disponible("alialvpl_binario_array");
    return {};
}

__attribute__((weak)) void alvi_asigna_posicion_viga(uint16_t posicion, uint16_t i, aliviga_t *aliviga)
{
    no_disponible("alvi_asigna_posicion_viga");
}

__attribute__((weak)) void alvi_graba(const aliviga_t *aliviga, FILE *fichero, int16_t formato)
{
    no_disponible("alvi_graba");
}

__attribute__((weak)) aliviga_t * alvi_lee(FILE *fichero, int16_t formato)
{
    no_disponible("alvi_lee");
    return {};
}

__attribute__((weak)) uint16_t alvi_num_vigas(const aliviga_t *aliviga)
{
    no_disponible("alvi_num_vigas");
    return {};
}

__attribute__((weak)) uint16_t alvi_posicion_viga(const aliviga_t *aliviga, uint16_t i)
{
    no_disponible("alvi_posicion_viga");
    return {};
}

__attribute__((weak)) void ligu_binario(linea_igualacion_t *linea, FILE *fichero, BOOL grabar)
{
    no_disponible("ligu_binario");
}

__attribute__((weak)) linea_igualacion_t * ligu_crea_vacia(void)
{
    no_disponible("ligu_crea_vacia");
    return {};
}

__attribute__((weak)) void ligu_de_viguetas(const lista_t *panyos, array_t *array)
{
    no_disponible("ligu_de_viguetas");
}

__attribute__((weak)) void ltf_actualiza(uint16_t nG, const lista_t *tipos_unidir, const lista_t *tipos_caseton)
{
    no_disponible("ltf_actualiza");
}

__attribute__((weak)) lista_t * pa_alineaciones_viguetas(const panyo_t *pa)
{
    no_disponible("pa_alineaciones_viguetas");
    return {};
}

__attribute__((weak)) double pa_ancho(const panyo_t *pa)
{
    no_disponible("pa_ancho");
    return {};
}

__attribute__((weak)) double pa_angulo(const panyo_t *pa)
{
    no_disponible("pa_angulo");
    return {};
}

__attribute__((weak)) double pa_angulo_normalizado(double angulo, const panyo_t *pa)
{
    no_disponible("pa_angulo_normalizado");
    return {};
}

__attribute__((weak)) BOOL pa_asigna_datos_tipo(panyo_t *pa, FILE *fichero, BOOL grabar, int16_t formato)
{
    no_disponible("pa_asigna_datos_tipo");
    return {};
}

__attribute__((weak)) BOOL pa_bidireccional(const panyo_t *pa)
{
    no_disponible("pa_bidireccional");
    return {};
}

__attribute__((weak)) panyo_t * pa_crea(int32_t tipo_panyo, double entre, double ancho, double alto, punto_t *punto, double angulo, const lista_t *trozos, const char *nombre, uint8_t capa, uint8_t entrVta, struct planta_uni_t *planta)
{
    no_disponible("pa_crea");
    return {};
}

__attribute__((weak)) double pa_entre(const panyo_t *pa)
{
    no_disponible("pa_entre");
    return {};
}

__attribute__((weak)) uint16_t pa_lo_id_losa(const panyo_t *pa)
{
    no_disponible("pa_lo_id_losa");
    return {};
}

__attribute__((weak)) BOOL pa_losa(const panyo_t *pa)
{
    no_disponible("pa_losa");
    return {};
}

__attribute__((weak)) char * pa_nombre_forjado(panyo_t *pa)
{
    no_disponible("pa_nombre_forjado");
    return {};
}

__attribute__((weak)) punto_t * pa_punto(panyo_t *pa)
{
    no_disponible("pa_punto");
    return {};
}

__attribute__((weak)) BOOL pa_reticular(const panyo_t *pa)
{
    no_disponible("pa_reticular");
    return {};
}

__attribute__((weak)) panyo_t * pa_reticular_del_abaco(panyo_t *pa)
{
    no_disponible("pa_reticular_del_abaco");
    return {};
}

__attribute__((weak)) lista_t * pa_viguetas(panyo_t *pa)
{
    no_disponible("pa_viguetas");
    return {};
}

__attribute__((weak)) void raf_graba(const refuerzo_arm_forjado_t *raf, FILE *fichero, int16_t formato_raf)
{
    no_disponible("raf_graba");
}

__attribute__((weak)) refuerzo_arm_forjado_t * raf_lee(FILE *fichero, int16_t formato_raf)
{
    no_disponible("raf_lee");
    return {};
}

__attribute__((weak)) void raf_libera(void *raf)
{
    no_disponible("raf_libera");
}

__attribute__((weak)) void vt_asigna_long_ext_m(double m, vigueta_t *vt)
{
    no_disponible("vt_asigna_long_ext_m");
}

__attribute__((weak)) void vt_asigna_long_org_m(double m, vigueta_t *vt)
{
    no_disponible("vt_asigna_long_org_m");
}

__attribute__((weak)) vigueta_t * vt_crea(const vigueta_t *datos)
{
    no_disponible("vt_crea");
    return {};
}

__attribute__((weak)) char vt_id(const vigueta_t *vt)
{
    no_disponible("vt_id");
    return {};
}

__attribute__((weak)) double vt_long_ext_m(const vigueta_t *vt)
{
    no_disponible("vt_long_ext_m");
    return {};
}

__attribute__((weak)) double vt_long_org_m(const vigueta_t *vt)
{
    no_disponible("vt_long_org_m");
    return {};
}

__attribute__((weak)) vtipo_antiguo_t * vta_crea(int8_t codigo, const double *datos, float tacon, uint8_t familia, uint8_t tipo)
{
    no_disponible("vta_crea");
    return {};
}


// The copies of a floor's slab records (the copy of a floor group).
__attribute__((weak)) array_t *ab_copia_abacos(const array_t *abacos, const lista_t *base, const lista_t *correspondencia)
{
    no_disponible("ab_copia_abacos");
}

__attribute__((weak)) alineacion_alveoplaca_t *alialvpl_copia(const alineacion_alveoplaca_t *alineacion)
{
    no_disponible("alialvpl_copia");
}

__attribute__((weak)) array_t *alialvpl_grupos_barras(const alineacion_alveoplaca_t *alineacion)
{
    no_disponible("alialvpl_grupos_barras");
}

__attribute__((weak)) void alialvpl_asigna_grupos_barras(array_t *grupos, alineacion_alveoplaca_t *alineacion)
{
    no_disponible("alialvpl_asigna_grupos_barras");
}

__attribute__((weak)) void grb_asigna_alineacion(alineacion_alveoplaca_t *alineacion, grupo_barras_alveoplaca_t *grupo)
{
    no_disponible("grb_asigna_alineacion");
}

__attribute__((weak)) aliviga_t *alvi_copia(const aliviga_t *aliviga)
{
    no_disponible("alvi_copia");
}

__attribute__((weak)) void alvi_copia_punteros_vigas(const lista_t *vigas_copia, array_t *alivigas_copia,
                                                     const lista_t *vigas, const array_t *alivigas)
{
    no_disponible("alvi_copia_punteros_vigas");
}

__attribute__((weak)) linea_igualacion_t *ligu_copia(const linea_igualacion_t *linea)
{
    no_disponible("ligu_copia");
}

__attribute__((weak)) panyo_t *pa_copia(const panyo_t *pa, struct planta_uni_t *planta)
{
    no_disponible("pa_copia");
}

__attribute__((weak)) struct grupo_barras_alveoplaca_t *pa_grupo_barras_alveoplaca(int32_t num_panyo, int32_t pos,
                                                                                   const lista_t *panyos)
{
    no_disponible("pa_grupo_barras_alveoplaca");
}

__attribute__((weak)) panyo_t *pa_busca_grupo_barras(const lista_t *panyos, const struct grupo_barras_alveoplaca_t *grupo,
                                                     int32_t *num_panyo, int32_t *pos)
{
    no_disponible("pa_busca_grupo_barras");
}

__attribute__((weak)) refuerzo_arm_forjado_t *raf_copia(const refuerzo_arm_forjado_t *raf)
{
    no_disponible("raf_copia");
}

__attribute__((weak)) void trv_cruza(const struct trozo_viga_t *trv, struct apoyo_t **ap, int8_t *tipo)
{
    no_disponible("trv_cruza");
}
