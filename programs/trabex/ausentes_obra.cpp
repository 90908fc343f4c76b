// ausentes_obra.cpp - what TRABEX answers for the parts of the job that
// this version does not have yet (seismic and wind actions, combinations,
// reinforcement tables, the editing of dimension points, base plates,
// steel sections, slab panels, ...).
//
// Emptying and freeing their records does nothing: none is ever made.
// Every other service cannot be answered: it says which one is not
// available and ends the program with exit code 4, so that no job record is
// made, read or written without its parts.  The part that brings a service
// removes its lines here.
#include <cstdint>
#include <cstdio>

#include "abacos.h"
#include "acciones.h"
#include "alivigas.h"
#include "anotac.h"
#include "cotas.h"
#include "empter.h"
#include "entpil.h"
#include "muros.h"
#include "panyo.h"
#include "piezas.h"
#include "pilares.h"
#include "placas.h"
#include "pretarch.h"
#include "pzmetstr.h"
#include "tabarmlo.h"
#include "tablas.h"
#include "vigincl_vecinos.h"
#include "vtipoant.h"
#include "lps.h"
#include "rpa.h"
#include "veassert.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

[[noreturn]] static void no_disponible(const char *servicio)
{
    aviso_interno_y_salir(4, "%s: no disponible en esta versi\xA2n", FALSO, servicio);
}

void ab_libera_abacos(struct planta_uni_t *pl)
{
    
}

void alialvpl_libera(void *alineacion)
{
    
}

void alvi_asigna_rotulo_automatico(aliviga_t *aliviga)
{
    no_disponible("alvi_asigna_rotulo_automatico");
}

void alvi_libera(void *aliviga)
{
    
}

void antperf_convierte_perfiles_antiguos(tablas_perfiles_antiguas_t *tablas, array_t **series_perfiles,
                                         void (*mostrar_fichero)(const char *fichero))
{
    no_disponible("antperf_convierte_perfiles_antiguos");
}

tablas_perfiles_antiguas_t *antperf_lee_tablas(FILE *fichero, int modo, array_t **series)
{
    no_disponible("antperf_lee_tablas");
    return {};
}


configPlacas_t *configpl_crea(void)
{
    no_disponible("configpl_crea");
    return {};
}

void configpl_graba(const configPlacas_t *config, FILE *fichero)
{
    no_disponible("configpl_graba");
}

configPlacas_t *configpl_lee(FILE *fichero)
{
    no_disponible("configpl_lee");
    return {};
}

void configpl_libera(configPlacas_t *config)
{
    
}



void cota_asocia_punto(uint16_t punto, uint16_t primerAsoc, uint16_t ultimoAsoc, cota_puntos_t *puntos)
{
    no_disponible("cota_asocia_punto");
}


BOOL cota_borra_punto_libre(cota_ref_t referencia, uint16_t asoc, cota_puntos_t *puntos)
{
    no_disponible("cota_borra_punto_libre");
    return {};
}


void cota_cambia_grupos_punto(uint16_t punto, uint16_t gpi_old, uint16_t gpf_old, uint16_t gpi_new, uint16_t gpf_new,
                              cota_puntos_t *puntos)
{
    no_disponible("cota_cambia_grupos_punto");
}

void cota_desasocia_punto(uint16_t punto, uint16_t primerAsoc, uint16_t ultimoAsoc, cota_puntos_t *puntos)
{
    no_disponible("cota_desasocia_punto");
}

void cota_graba_geometria(const struct geo_t *geo, FILE *fichero)
{
    no_disponible("cota_graba_geometria");
}


void cota_lee_geometria(struct geo_t *geo, const void *ganchos_datos, const void *ganchos_segmentos,
                        struct obra_t *obra, FILE *fichero, uint16_t version)
{
    no_disponible("cota_lee_geometria");
}








void cotpant_libera(struct geo_t *geo, void *captura, void *datos_app)
{
    
}

void cotpant_mueve(struct geo_t *destino, struct geo_t *origen, void *captura, void *datos_app, struct obra_t *obra)
{
    no_disponible("cotpant_mueve");
}

BOOL datancl_anchos_anclaje(const datancl_t *datos, BOOL *por_defecto, double *ancho_1, double *ancho_2)
{
    no_disponible("datancl_anchos_anclaje");
    return {};
}

void datancl_cambia_acero_lam(datancl_t *datos, BOOL *avisado)
{
    no_disponible("datancl_cambia_acero_lam");
}

uint16_t datancl_codigo_placa(const datancl_t *dat_placa_anclaje)
{
    no_disponible("datancl_codigo_placa");
    return {};
}

datancl_t *datancl_copia(const datancl_t *datos)
{
    no_disponible("datancl_copia");
    return {};
}

datancl_t *datancl_defecto(const struct descpiez_t *pieza)
{
    no_disponible("datancl_defecto");
    return {};
}

void datancl_extension_arranque(const struct descpiez_t *pieza, const void *miembro, struct array_t *series_perfiles,
                                int modo, const datancl_t *datos, const void *resultado, double *L, double *R,
                                double *B, double *T)
{
    no_disponible("datancl_extension_arranque");
}

void datancl_graba(const datancl_t *datos, FILE *fichero)
{
    no_disponible("datancl_graba");
}

datancl_t *datancl_lee(FILE *fichero)
{
    no_disponible("datancl_lee");
    return {};
}

datancl_antiguo_t *datancl_lee_antiguo(FILE *fichero)
{
    no_disponible("datancl_lee_antiguo");
    return {};
}

void datancl_libera(datancl_t *datos)
{
    
}

void datancl_libera_antiguo(datancl_antiguo_t *datos)
{
    
}

int32_t datancl_tipo(const datancl_t *datos)
{
    no_disponible("datancl_tipo");
    return {};
}

datsismo_grupo_t *datsismo_copia_grupo(const datsismo_grupo_t *registro)
{
    no_disponible("datsismo_copia_grupo");
    return {};
}

datsismo_planta_t *datsismo_copia_planta(const datsismo_planta_t *registro)
{
    no_disponible("datsismo_copia_planta");
    return {};
}

datsismo_t *datsismo_crea(void)
{
    no_disponible("datsismo_crea");
    return {};
}

void datsismo_desplaza_alturas(datsismo_t *sismo, double delta)
{
    no_disponible("datsismo_desplaza_alturas");
}

void datsismo_graba(const datsismo_t *sismo, FILE *fichero)
{
    no_disponible("datsismo_graba");
}

void datsismo_graba_grupo(const datsismo_grupo_t *registro, FILE *fichero)
{
    no_disponible("datsismo_graba_grupo");
}

void datsismo_graba_planta(const datsismo_planta_t *registro, FILE *fichero)
{
    no_disponible("datsismo_graba_planta");
}

datsismo_t *datsismo_lee(const uint16_t *version_obra, FILE *fichero)
{
    no_disponible("datsismo_lee");
    return {};
}

datsismo_grupo_t *datsismo_lee_grupo(const uint16_t *version_obra, FILE *fichero)
{
    no_disponible("datsismo_lee_grupo");
    return {};
}

datsismo_planta_t *datsismo_lee_planta(const uint16_t *version_obra, FILE *fichero)
{
    no_disponible("datsismo_lee_planta");
    return {};
}

void datsismo_libera(datsismo_t **sismo)
{
    
}

void datsismo_libera_grupo(datsismo_grupo_t **registro)
{
    
}

void datsismo_libera_planta(datsismo_planta_t **registro)
{
    
}

descpiez_t *descpiez_crea_metalica(const perfil_t *perfil, BOOL traspuesto)
{
    no_disponible("descpiez_crea_metalica");
    return {};
}

void dibancl_anchos_placa(const struct descpiez_t *pieza, const void *armado, const void *datos, int modo,
                          const datancl_t *dat_placa_anclaje, const resancl_t *resultado, double *ancho_x_inicial,
                          double *ancho_x_final, double *ancho_y_inicial, double *ancho_y_final)
{
    no_disponible("dibancl_anchos_placa");
}

void empujes_graba(const array_t *lista, FILE *fichero)
{
    no_disponible("empujes_graba");
}

array_t *empujes_lee(FILE *fichero, uint16_t numCCE)
{
    no_disponible("empujes_lee");
    return {};
}

void empujes_libera(array_t *lista)
{
    
}

BOOL empujes_muro_entre_cotas(uint32_t indEmpujeIzq, uint32_t indEmpujeDer, const array_t *empujes_terreno,
                              double cota_inferior, double cota_superior)
{
    no_disponible("empujes_muro_entre_cotas");
    return {};
}

int grupocmb_num_grupos(int tipo)
{
    no_disponible("grupocmb_num_grupos");
    return {};
}

void ligu_libera(void *linea)
{
    
}

void obcmb_abre_libreria(datosCalc_t *datosCalc, int32_t normaHorm, int32_t normaAceroConf, int32_t normaAceroLam,
                         BOOL uso_1, BOOL uso_2, BOOL uso_3, BOOL uso_4, BOOL uso_5)
{
    no_disponible("obcmb_abre_libreria");
}

void obcmb_anyade_hipotesis(datosCalc_t *datosCalc, int naturaleza, double coef1, double coef2,
                            BOOL aplicar_estab_global, double factor_desplazamientos)
{
    no_disponible("obcmb_anyade_hipotesis");
}

void obcmb_anyade_hipotesis_sismo(const datsismo_t *sismo, datosCalc_t *datosCalc)
{
    no_disponible("obcmb_anyade_hipotesis_sismo");
}

void obcmb_cierra_libreria(void)
{
    
}

BOOL obcmb_compara_hipotesis(datosCalc_t *datosCalc, foto_hipotesis_t *foto)
{
    no_disponible("obcmb_compara_hipotesis");
    return {};
}

foto_hipotesis_t *obcmb_foto_hipotesis(datosCalc_t *datosCalc)
{
    no_disponible("obcmb_foto_hipotesis");
    return {};
}

char *obcmb_nombre_hipotesis(const datosCalc_t *datosCalc, uint16_t n)
{
    no_disponible("obcmb_nombre_hipotesis");
    return {};
}

BOOL obcmb_reselecciona_grupos(datosCalc_t *datosCalc, BOOL uso_1, BOOL uso_2, BOOL uso_3, BOOL uso_4, BOOL uso_5)
{
    no_disponible("obcmb_reselecciona_grupos");
    return {};
}

void obcmb_selecciona_grupo(int tipo, uint16_t *seleccion)
{
    no_disponible("obcmb_selecciona_grupo");
}

void obra_descalcula(struct obra_t *obra)
{
    no_disponible("obra_descalcula");
}

void obra_recuerda_cota_superior(struct obra_t *obra)
{
    no_disponible("obra_recuerda_cota_superior");
}

struct vplan_salida_t *obradib_abre_salida(void)
{
    no_disponible("obradib_abre_salida");
    return {};
}

void opmurfab_graba_bin(const opcMurFab_t *opciones, FILE *fichero)
{
    no_disponible("opmurfab_graba_bin");
}

opcMurFab_t *opmurfab_lee(int32_t norma)
{
    no_disponible("opmurfab_lee");
    return {};
}

opcMurFab_t *opmurfab_lee_bin(FILE *fichero, int32_t norma)
{
    no_disponible("opmurfab_lee_bin");
    return {};
}

void opmurfab_libera(opcMurFab_t *opciones)
{
    
}

void oppilar_desmarca_pilares_y_pantallas(struct obra_t *obra)
{
    no_disponible("oppilar_desmarca_pilares_y_pantallas");
}

BOOL oppilar_nombres_en_blanco(struct obra_t *obra)
{
    no_disponible("oppilar_nombres_en_blanco");
    return {};
}

BOOL oppilar_nombres_repetidos(struct obra_t *obra)
{
    no_disponible("oppilar_nombres_repetidos");
    return {};
}

lista_t **pa_obtiene_recs(uint16_t *num_recs, panyo_t *pa, int modo, struct planta_uni_t *planta)
{
    no_disponible("pa_obtiene_recs");
    return {};
}

perfil_t *perfil_de_tablas_antiguas(array_t *series, uint16_t serie_antigua, uint16_t perfil,
                                    tablas_perfiles_antiguas_t *tablas, int a, int b, int c)
{
    no_disponible("perfil_de_tablas_antiguas");
    return {};
}

const char *pilar_ref_defecto(void)
{
    no_disponible("pilar_ref_defecto");
    return {};
}

BOOL pret_lee_archivo_antiguo(struct pretensadas_t *pretensadas)
{
    no_disponible("pret_lee_archivo_antiguo");
    return {};
}

void pzmetcal_propiedades_en_posicion(const miembro_metalico_t *miembro, array_t *series_perfiles, BOOL orientacion,
                                      void *a, int b, double x, double *ancho, double *canto)
{
    no_disponible("pzmetcal_propiedades_en_posicion");
}

void pzmetcal_propiedades_en_posicion(const miembro_metalico_t *miembro, const void *datos, BOOL traspuesta,
                                      const double *posicion, double *ox, double *oy, double *dx, double *dy)
{
    no_disponible("pzmetcal_propiedades_en_posicion");
}

BOOL pzmetopr_seccion_constante(const miembro_metalico_t *miembro)
{
    no_disponible("pzmetopr_seccion_constante");
    return {};
}

void raf_libera_refuerzos(array_t *array)
{
    
}

void resancl_graba(const datancl_t *datos, const resancl_t *resultado, FILE *fichero)
{
    no_disponible("resancl_graba");
}

resancl_t *resancl_lee(const datancl_t *datos, FILE *fichero)
{
    no_disponible("resancl_lee");
    return {};
}

resancl_antiguo_t *resancl_lee_antiguo(FILE *fichero)
{
    no_disponible("resancl_lee_antiguo");
    return {};
}

void resancl_libera(const datancl_t *datos, resancl_t *resultado)
{
    
}

void resancl_libera_antiguo(resancl_antiguo_t *resultado)
{
    
}

BOOL sismo_datos_correctos(const datsismo_t *sismo)
{
    no_disponible("sismo_datos_correctos");
    return {};
}

BOOL sismo_norma_calculable(const datsismo_t *sismo, BOOL *calculable)
{
    no_disponible("sismo_norma_calculable");
    return {};
}

BOOL sismocal_hay_sismo_automatico(const datsismo_t *sismo)
{
    no_disponible("sismocal_hay_sismo_automatico");
    return {};
}

BOOL sismocal_hay_sismo_dinamico(const datsismo_t *sismo)
{
    no_disponible("sismocal_hay_sismo_dinamico");
    return {};
}

void tabarmlo_graba_opciones(const tablaArm_t *tablaArm, int32_t norma)
{
    no_disponible("tabarmlo_graba_opciones");
}

void tabarmlo_inicializa(tablaArm_t *tablaArm, int32_t norma)
{
    no_disponible("tabarmlo_inicializa");
    
}

void tabarmlo_libera_tablas(tablaArm_t *tablaArm)
{
    
}

void tabla_ajusta_abacos(tabla_armado_t *tabla, const serie_diametros_t *diametros)
{
    no_disponible("tabla_ajusta_abacos");
}

void tabla_ajusta_diametros(tabla_armado_t *tabla, const serie_diametros_t *diametros)
{
    no_disponible("tabla_ajusta_diametros");
}

void tabla_ajusta_estribos_vigas(tabla_armado_t *tabla, const serie_diametros_t *diametros)
{
    no_disponible("tabla_ajusta_estribos_vigas");
}

void tabla_ajusta_losas(tabla_armado_t *tabla, const serie_diametros_t *diametros)
{
    no_disponible("tabla_ajusta_losas");
}

void tabla_ajusta_montaje(tabla_armado_t *tabla, const serie_diametros_t *montaje, const serie_diametros_t *estribos)
{
    no_disponible("tabla_ajusta_montaje");
}

void tabla_ajusta_pantalla(tabla_armado_t *tabla, const serie_diametros_t *diametros)
{
    no_disponible("tabla_ajusta_pantalla");
}

void tabla_ajusta_pilares(tabla_armado_t *tabla, const serie_diametros_t *barras, const serie_diametros_t *estribos)
{
    no_disponible("tabla_ajusta_pilares");
}

void tabla_ajusta_reti(tabla_armado_t *tabla, const serie_diametros_t *diametros)
{
    no_disponible("tabla_ajusta_reti");
}

void tabla_ajusta_unisup(tabla_armado_t *tabla, const serie_diametros_t *diametros)
{
    no_disponible("tabla_ajusta_unisup");
}

void tabla_ajusta_vigas(tabla_armado_t *tabla, const serie_diametros_t *diametros)
{
    no_disponible("tabla_ajusta_vigas");
}

void tabla_graba_abacos(FILE *fichero, const tabla_armado_t *tabla, const serie_diametros_t *diametros, char tipo)
{
    no_disponible("tabla_graba_abacos");
}

void tabla_graba_diametros(FILE *fichero, const tabla_armado_t *tabla, const serie_diametros_t *diametros)
{
    no_disponible("tabla_graba_diametros");
}

void tabla_graba_disp_cercos(FILE *fichero, uint16_t numero_de_barras, const disp_cercos_t *disposicion)
{
    no_disponible("tabla_graba_disp_cercos");
}

void tabla_graba_estribos_vigas(FILE *fichero, const tabla_armado_t *tabla, const serie_diametros_t *diametros,
                                BOOL cimentacion)
{
    no_disponible("tabla_graba_estribos_vigas");
}

void tabla_graba_losas(FILE *fichero, const tabla_armado_t *tabla, const serie_diametros_t *diametros, char tipo,
                       int lista)
{
    no_disponible("tabla_graba_losas");
}

void tabla_graba_montaje(FILE *fichero, const tabla_armado_t *tabla, const serie_diametros_t *montaje,
                         const serie_diametros_t *estribos, BOOL porta_estribos, BOOL cimentacion)
{
    no_disponible("tabla_graba_montaje");
}

void tabla_graba_pantalla(FILE *fichero, const tabla_armado_t *tabla, const serie_diametros_t *diametros, char tipo,
                          int modo)
{
    no_disponible("tabla_graba_pantalla");
}

void tabla_graba_pilares(FILE *fichero, const tabla_armado_t *tabla, const serie_diametros_t *barras,
                         const serie_diametros_t *estribos)
{
    no_disponible("tabla_graba_pilares");
}

void tabla_graba_reti(FILE *fichero, const tabla_armado_t *tabla, const serie_diametros_t *diametros, char tipo,
                      int flag)
{
    no_disponible("tabla_graba_reti");
}

void tabla_graba_vigas(FILE *fichero, const tabla_armado_t *tabla, const serie_diametros_t *diametros, char tipo,
                       int flag1, int flag2, BOOL cimentacion)
{
    no_disponible("tabla_graba_vigas");
}

tabla_armado_t *tabla_lee_abacos(FILE *fichero, const serie_diametros_t *diametros, char tipo)
{
    no_disponible("tabla_lee_abacos");
    return {};
}

tabla_armado_t *tabla_lee_diametros(FILE *fichero, const serie_diametros_t *diametros)
{
    no_disponible("tabla_lee_diametros");
    return {};
}

void tabla_lee_disp_cercos(FILE *fichero, uint16_t numero_de_barras, disp_cercos_t **disposicion)
{
    no_disponible("tabla_lee_disp_cercos");
}

tabla_armado_t *tabla_lee_estribos_vigas(FILE *fichero, const serie_diametros_t *diametros, BOOL cimentacion)
{
    no_disponible("tabla_lee_estribos_vigas");
    return {};
}

tabla_armado_t *tabla_lee_losas(FILE *fichero, const serie_diametros_t *diametros, char tipo, int lista)
{
    no_disponible("tabla_lee_losas");
    return {};
}

tabla_armado_t *tabla_lee_montaje(FILE *fichero, const serie_diametros_t *montaje, const serie_diametros_t *estribos,
                                  BOOL porta_estribos, BOOL cimentacion)
{
    no_disponible("tabla_lee_montaje");
    return {};
}

tabla_armado_t *tabla_lee_pantalla(FILE *fichero, const serie_diametros_t *diametros, char tipo, int modo)
{
    no_disponible("tabla_lee_pantalla");
    return {};
}

tabla_armado_t *tabla_lee_pilares(FILE *fichero, const serie_diametros_t *barras, const serie_diametros_t *estribos)
{
    no_disponible("tabla_lee_pilares");
    return {};
}

tabla_armado_t *tabla_lee_reti(FILE *fichero, const serie_diametros_t *diametros, char tipo, int flag)
{
    no_disponible("tabla_lee_reti");
    return {};
}

tabla_armado_t *tabla_lee_vigas(FILE *fichero, const serie_diametros_t *diametros, char tipo, int flag1, int flag2,
                                BOOL cimentacion)
{
    no_disponible("tabla_lee_vigas");
    return {};
}

void tabla_libera_disp_cercos(disp_cercos_t *disposicion)
{
    
}

void tabla_pon_series(tabla_armado_t *tabla, uint16_t serie, uint16_t serie_2)
{
    no_disponible("tabla_pon_series");
}

tabla_armado_t *tablamon_crea(int32_t norma, uint16_t serie_montaje, const serie_diametros_t *diametros_montaje,
                              uint16_t serie_estribos, const serie_diametros_t *diametros_estribos,
                              BOOL porta_estribos, BOOL cimentacion, int modo)
{
    no_disponible("tablamon_crea");
    return {};
}

void tablamon_libera(tabla_armado_t *tabla)
{
    
}

tabla_armado_t *tablosas_crea_abacos(int32_t norma, uint16_t serie, const serie_diametros_t *diametros, char tipo)
{
    no_disponible("tablosas_crea_abacos");
    return {};
}

tabla_armado_t *tablosas_crea_losas(int32_t norma, uint16_t serie, const serie_diametros_t *diametros, char tipo,
                                    BOOL cimentacion)
{
    no_disponible("tablosas_crea_losas");
    return {};
}

tabla_armado_t *tablosas_crea_reticulares(int32_t norma, uint16_t serie, const serie_diametros_t *diametros, char tipo)
{
    no_disponible("tablosas_crea_reticulares");
    return {};
}

tabla_armado_t *tablosas_crea_unidireccionales(int32_t norma, uint16_t serie, const serie_diametros_t *diametros,
                                               char tipo)
{
    no_disponible("tablosas_crea_unidireccionales");
    return {};
}

void tablosas_libera(tabla_armado_t *tabla)
{
    
}

BOOL tabpant_comprueba_tabla(const tabla_armado_t *tabla, uint16_t acero, BOOL diametros, BOOL avisar, int tipo)
{
    no_disponible("tabpant_comprueba_tabla");
    return {};
}

tabla_armado_t *tabpant_crea(int32_t norma, uint16_t serie, const serie_diametros_t *diametros, char tipo, int modo)
{
    no_disponible("tabpant_crea");
    return {};
}

void tabpant_libera(tabla_armado_t *tabla)
{
    
}

tabla_armado_t *tabpil_crea(int32_t norma, uint16_t serie_barras, const serie_diametros_t *diametros_barras,
                            uint16_t serie_estribos, const serie_diametros_t *diametros_estribos)
{
    no_disponible("tabpil_crea");
    return {};
}

void tabpil_libera(tabla_armado_t *tabla)
{
    
}

tabla_armado_t *tabpunz_crea(int32_t norma, uint16_t serie, const serie_diametros_t *diametros, BOOL cimentacion)
{
    no_disponible("tabpunz_crea");
    return {};
}

void tabpunz_libera(tabla_armado_t *tabla)
{
    
}

tabla_armado_t *tabvigas_crea_estribos(int32_t norma, uint16_t serie, const serie_diametros_t *diametros,
                                       BOOL cimentacion)
{
    no_disponible("tabvigas_crea_estribos");
    return {};
}

tabla_armado_t *tabvigas_crea_inf(int32_t norma, uint16_t serie, const serie_diametros_t *diametros, BOOL cimentacion)
{
    no_disponible("tabvigas_crea_inf");
    return {};
}

tabla_armado_t *tabvigas_crea_piel(int32_t norma, uint16_t serie, const serie_diametros_t *diametros,
                                   BOOL cimentacion)
{
    no_disponible("tabvigas_crea_piel");
    return {};
}

tabla_armado_t *tabvigas_crea_sup(int32_t norma, uint16_t serie, const serie_diametros_t *diametros,
                                  BOOL con_montaje, BOOL prolongacion_recta, BOOL cimentacion)
{
    no_disponible("tabvigas_crea_sup");
    return {};
}

void tabvigas_libera(tabla_armado_t *tabla)
{
    
}

BOOL alvi_comprueba_todas(array_t *alivigas, void *progreso, struct planta_uni_t *pl, int modo)
{
    no_disponible("alvi_comprueba_todas");
    return {};
}

void lps_pilares_de_grupo(uint16_t grupo, uint16_t nplanta, lista_t *lista)
{
    no_disponible("lps_pilares_de_grupo");
}

int rpa_quita_picos(lista_t *vls, lista_t *puntos, BOOL quitar_repetidos)
{
    no_disponible("rpa_quita_picos");
    return {};
}



BOOL dgdatgen_dialogo(struct obra_t *obra, const char *carpeta)
{
    no_disponible("dgdatgen_dialogo");
    return {};
}

BOOL importa_obra_archivo(struct obra_t *obra, BOOL modo, const char *ruta_archivo)
{
    no_disponible("importa_obra_archivo");
    return {};
}

void tabcomp_abacos(int32_t norma, tabla_armado_t **tabla, const serie_diametros_t *diametros, char tipo, const char *titulo, BOOL *cambios)
{
    no_disponible("tabcomp_abacos");
}

void tabcomp_estribos_vigas(int32_t norma, tabla_armado_t **tabla, const serie_diametros_t *diametros, const char *titulo, BOOL cimentacion, BOOL *cambios)
{
    no_disponible("tabcomp_estribos_vigas");
}

void tabcomp_losas(int32_t norma, tabla_armado_t **tabla, const serie_diametros_t *diametros, char tipo, const char *titulo, int lista, BOOL *cambios)
{
    no_disponible("tabcomp_losas");
}

void tabcomp_montaje(int32_t norma, tabla_armado_t **tabla, const serie_diametros_t *montaje, const serie_diametros_t *estribos, BOOL porta_estribos, const char *titulo, BOOL cimentacion, BOOL *cambios)
{
    no_disponible("tabcomp_montaje");
}

void tabcomp_pantalla(int32_t norma, tabla_armado_t **tabla, const serie_diametros_t *diametros, char tipo, uint16_t indice_acero, const char *titulo, BOOL *cambios)
{
    no_disponible("tabcomp_pantalla");
}

void tabcomp_piel(int32_t norma, tabla_armado_t **tabla, const serie_diametros_t *diametros, const char *titulo, BOOL cimentacion, BOOL *cambios)
{
    no_disponible("tabcomp_piel");
}

void tabcomp_pilares(int32_t norma, tabla_armado_t **tabla, const serie_diametros_t *barras, const serie_diametros_t *estribos, const char *titulo, BOOL *cambios)
{
    no_disponible("tabcomp_pilares");
}

void tabcomp_punzonamiento(int32_t norma, tabla_armado_t **tabla, const serie_diametros_t *diametros, const char *titulo, int lista, BOOL *cambios)
{
    no_disponible("tabcomp_punzonamiento");
}

void tabcomp_reti(int32_t norma, tabla_armado_t **tabla, const serie_diametros_t *diametros, char tipo, int flag, const char *titulo, BOOL *cambios)
{
    no_disponible("tabcomp_reti");
}

void tabcomp_unisup(int32_t norma, tabla_armado_t **tabla, const serie_diametros_t *diametros, char tipo, int flag, const char *titulo, BOOL *cambios)
{
    no_disponible("tabcomp_unisup");
}

void tabcomp_vigas_neg(int32_t norma, tabla_armado_t **tabla, const serie_diametros_t *diametros, int con_montaje, int prolongacion_recta, const char *titulo, BOOL cimentacion, BOOL *cambios)
{
    no_disponible("tabcomp_vigas_neg");
}

void tabcomp_vigas_pos(int32_t norma, tabla_armado_t **tabla, const serie_diametros_t *diametros, const char *titulo, BOOL cimentacion, BOOL *cambios)
{
    no_disponible("tabcomp_vigas_pos");
}


// --- the steel member record: no steel piece is ever made, so freeing one
// does nothing and every other operation is not available ---
miembro_metalico_t *pzmetstr_copia(const miembro_metalico_t *pieza, array_t *series_perfiles)
{
    no_disponible("pzmetstr_copia");
}

void pzmetstr_libera(miembro_metalico_t *pieza)
{

}

BOOL pzmetstr_piezamet_iguales(const miembro_metalico_t *pieza1, const miembro_metalico_t *pieza2)
{
    no_disponible("pzmetstr_piezamet_iguales");
}

void pzmetstr_graba(const miembro_metalico_t *pieza, array_t *series_perfiles, const double *longitud_pieza,
                    FILE *fichero)
{
    no_disponible("pzmetstr_graba");
}

miembro_metalico_t *pzmetstr_lee(array_t *series_perfiles, FILE *fichero, const double *longitud_pieza)
{
    no_disponible("pzmetstr_lee");
}

void pzmetopr_actualiza_norma_acero(miembro_metalico_t *pieza, BOOL *avisado)
{
    no_disponible("pzmetopr_actualiza_norma_acero");
}

void pzmetopr_actualiza_norma_hormigon(miembro_metalico_t *pieza, BOOL *avisado)
{
    no_disponible("pzmetopr_actualiza_norma_hormigon");
}

void pzmetcal_extension(const miembro_metalico_t *miembro, array_t *series_perfiles, BOOL orientacion, void *a, int b,
                        double *L, double *R, double *B, double *T)
{
    no_disponible("pzmetcal_extension");
}
