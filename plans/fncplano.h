// fncplano.h - the callback table through which a program asks the plans
// environment for plans, and the rules of each program kind.
//
// The environment knows nothing of the model it draws.  A program builds a
// fncPlanos table for its program kind (planos.h, 1 to 14): up to fifteen
// sub-tables of callbacks, one a family of plans, each a record of function
// pointers in a fixed slot order, and two job flags.  The table owns the
// sub-tables given to its constructor; fncplano_libera frees those of its
// kind and the table.  The caller builds a table just before a plans entry
// and frees it when the entry returns.
//
//   fncPlanos { tipo, fncPunzo, fncSTELMOX, fncAireAcondicionado, fncPlantas,
//               fncPilares, fncPlacas, fncMuros, fncEscaleras,
//               fncInstalaciones, fncMensulas, fncPLORIX, fncEtiquetas,
//               fncEnvolventes, fncMediciones, fncCambiaEscala,
//               conEstructura, conConductos }
//
// Rules of a kind (fncplano_verifica): the sub-tables it needs are set and
// all others NULL (kind 2 has no rule on them); fncMediciones is NULL,
// "slots 0-2" (the first three set, slot 3 NULL) or "slot 3 only"; the two
// job flags are false on every kind but PRG_TRABEX.  Each broken rule is a
// failed-check report naming the expression; checking goes on after it and
// the table is still built, used or freed.
//
// Calling a slot: the environment never calls through a NULL pointer.  A
// slot it is about to call and finds NULL, or a slot of a sub-table missing
// against its kind, is reported once (fncplano_slot) and not called; the
// plan it belonged to counts as not drawn and the run goes on.
//
// Settled types: the installation program's option slots 4 to 8 carry what
// both the table and the selection dialog use: slots 4 to 6 take the plan's
// flag array (an owned BOOL array_t) and slot 4 also the nodes flag; slot 7
// gives the combination texts with their count; slot 8 the installation's
// width and height.
//
// Departures:
// - a NULL slot found before a call is reported there and the call then goes
//   through the null pointer; here the call is not made (fncplano_slot).
#pragma once

#include <cstdint>
#include <cstdio>

#include "array.h"
#include "fncpilar.h"
#include "planos.h"
#include "plat_base.h"

struct obra_t;
struct vplan_salida_t;
struct tipo_plano_t;
struct lista_perifericos_t;
struct lineasReplanteo_t;
struct defplano_planta_t;
struct planta_uni_t;

/* ---------------------------------------------------------------- fncPlantas (15 slots) */

// Draws the floor of one group into a plot channel (slot 14, handed on).
typedef int16_t (*pln_plano_de_planta_t)(const char *fichero, struct obra_t *obra, int16_t nGrupo, int16_t nPlanta,
                                         struct defplano_planta_t *plano, double divEscala, int16_t dxf,
                                         int16_t conCosmetica, BYTE hipotesis);
typedef void (*pln_sin_argumentos_t)(void);
typedef int16_t (*pln_plano_planta_t)(const char *dirBase, const char *nombreObra, struct obra_t *obra,
                                      int16_t numGrupos, int16_t numPlantas, const int16_t *numPlantasGrupo,
                                      int16_t numPlano, FILE *ficheroLista, int32_t periferico, int16_t grupoInicial,
                                      int16_t grupoFinal, struct defplano_planta_t *defPlano,
                                      char *const *nombreGrupo, char *const *nombrePlanta, double divEscala,
                                      int16_t con_tabla_medi, int16_t con_resumen_medi, int16_t dxf,
                                      int16_t con_cosmetica, const void *cajetin, const void *datosDetalles,
                                      void *tablas, void *registroTablas, int16_t *indiceTabla,
                                      int16_t *tablaPorGrupo, int16_t con_cuadro, int16_t modo, array_t *nombreFPLs,
                                      int16_t esPlanoCargas, pln_plano_de_planta_t plano_de_planta);
typedef int16_t (*pln_plano_vigas_t)(const char *dirBase, const char *nombreObra, struct obra_t *obra,
                                     int16_t numGrupos, const int16_t *numPlantasGrupo, int16_t numPlano,
                                     FILE *ficheroLista, char *const *nombreGrupo, char *const *nombrePlanta,
                                     void *datosPlano, const void *cajetin, const void *datosDetalles, void *tablas,
                                     void *registroTablas, int16_t *indiceTabla, int16_t *tablaPorGrupo,
                                     int16_t con_cuadro);
typedef void (*pln_fin_destruir_y_salir_t)(int16_t codigo);
typedef void (*pln_imprime_planos_de_vigas_t)(int16_t numPlanos, struct obra_t *obra, struct tipo_plano_t *tipopl,
                                              struct lista_perifericos_t *perifericos,
                                              pln_fin_destruir_y_salir_t fin_destruir_y_salir);
typedef int16_t (*pln_vuelve_de_planos_de_vigas_t)(int16_t borrar);
typedef int16_t (*pln_plano_replanteo_t)(const char *dirBase, const char *nombreObra, struct obra_t *obra,
                                         int16_t numGrupos, int16_t numPlantas, const int16_t *numPlantasGrupo,
                                         int16_t numPlano, FILE *ficheroLista, int32_t periferico, void *datosPlano,
                                         struct defplano_planta_t *defPlanos, char *const *nombreGrupo,
                                         char *const *nombrePlanta, int16_t dxf, int16_t con_cosmetica,
                                         const void *cajetin, const void *datosDetalles,
                                         struct lineasReplanteo_t *lineas, int16_t con_cuadro, int16_t modo,
                                         array_t *nombreFPLs, pln_plano_de_planta_t plano_de_planta);
typedef int16_t (*pln_plano_alzado_muros_t)(struct obra_t *obra, int16_t numPlano, FILE *ficheroLista,
                                            int32_t periferico, void *datosPlano, void *tablas, void *registroTablas,
                                            int16_t *indiceTabla, int16_t *tablaPorGrupo, int16_t con_cuadro,
                                            const void *cajetin, const void *datosDetalles, array_t *nombreFPLs);
typedef int16_t (*pln_norma_horm_t)(struct obra_t *obra);
typedef int16_t (*pln_cambio_en_desplazamientos_de_nombre_viga_t)(struct obra_t *obra, const char *clave,
                                                                  double dx, double dy);
typedef void (*pln_borra_planos_obra_t)(struct obra_t *obra);
// New typed array of uint16 steel indices of the predetermined reinforcement.
typedef array_t *(*pln_aceros_de_armaduras_predeterminadas_t)(struct obra_t *obra);

typedef struct fncPlantas_t {
    pln_sin_argumentos_t pln_plano_de_planta_inicio;                                           // 0
    pln_sin_argumentos_t pln_plano_de_planta_fin;                                              // 1
    pln_plano_planta_t pln_plano_planta;                                                       // 2
    pln_plano_vigas_t pln_plano_vigas;                                                         // 3
    pln_imprime_planos_de_vigas_t pln_imprime_planos_de_vigas;                                 // 4
    pln_vuelve_de_planos_de_vigas_t pln_vuelve_de_planos_de_vigas;                             // 5
    pln_plano_replanteo_t pln_plano_replanteo;                                                 // 6
    pln_plano_alzado_muros_t pln_plano_alzado_muros;                                           // 7
    pln_sin_argumentos_t pln_lanzar_dialogo_opciones_de_vigas;                                 // 8
    pln_norma_horm_t pln_norma_horm;                                                           // 9
    pln_cambio_en_desplazamientos_de_nombre_viga_t pln_cambio_en_desplazamientos_de_nombre_viga;  // 10
    pln_borra_planos_obra_t pln_borra_planos_obra;                                             // 11
    pln_aceros_de_armaduras_predeterminadas_t pln_aceros_de_armaduras_predeterminadas;         // 12
    pln_fin_destruir_y_salir_t pln_fin_destruir_y_salir;                                       // 13
    pln_plano_de_planta_t pln_plano_de_planta;                                                 // 14
} fncPlantas_t;

/* ---------------------------------------------------------------- the other sub-tables of the main program */

typedef int16_t (*cc_PlanoCond3D_t)(const char *dirBase, const char *nombreObra, struct obra_t *obra, int16_t numPlano,
                                    FILE *ficheroLista, int32_t periferico, void *datosPlano, const void *cajetin,
                                    const void *datosDetalles, int16_t con_cuadro, int16_t modo);
typedef int16_t (*cc_PlanoCondPlanta_t)(const char *dirBase, const char *nombreObra, struct obra_t *obra,
                                        int16_t numGrupos, int16_t numPlantas, const int16_t *numPlantasGrupo,
                                        int16_t numPlano, FILE *ficheroLista, int32_t periferico, void *datosPlano,
                                        char *const *nombreGrupo, const void *cajetin, const void *datosDetalles,
                                        int16_t con_cuadro, int16_t modo);
typedef struct fncAireAcondicionado_t {
    cc_PlanoCond3D_t cc_PlanoCond3D;           // 0
    cc_PlanoCondPlanta_t cc_PlanoCondPlanta;   // 1
} fncAireAcondicionado_t;

// Steel quantities: slots 0-2 with a job record, slot 3 without one.  The
// records they take (bar entry, table columns) belong to the quantity tables.
typedef void *(*medv_lee_medicion_vigas_t)(struct obra_t *obra, int16_t grupo);
typedef const void *(*medv_diametro_t)(struct obra_t *obra, const void *barra);
typedef void (*medv_existen_aceros_obra_t)(void *columnas, struct obra_t *obra, int16_t porticosReales,
                                           int16_t conPilares, int16_t conPlantas,
                                           pln_aceros_de_armaduras_predeterminadas_t aceros_predeterminadas);
typedef void (*medv_existen_aceros_sin_obra_t)(void *columnas);
typedef struct fncMediciones_t {
    medv_lee_medicion_vigas_t medv_lee_medicion_vigas;             // 0
    medv_diametro_t medv_diametro;                                 // 1
    medv_existen_aceros_obra_t medv_existen_aceros_obra;           // 2
    medv_existen_aceros_sin_obra_t medv_existen_aceros_sin_obra;   // 3
} fncMediciones_t;

// A four-slot table: the scale change during a composition (fncCambiaEscala)
// and the beam-label drawing table (fncDibujaEtiquetas) share its shape.
typedef void (*fncplano_slot_t)(void);
typedef struct fncTabla4_t {
    fncplano_slot_t slot[4];
} fncTabla4_t;
typedef fncTabla4_t fncCambiaEscala_t;     // crea_datos, libera_datos, cambia_escala_dibujo, hay_dibujos_escalables
// The types of fncCambiaEscala's slots, in slot order (the record is the
// table owner's, cambesc_datos_t of the plans' drawings).
struct cambesc_datos_t;
typedef struct cambesc_datos_t *(*fnc_crea_datos_cambio_escala_t)(
    struct fncPlanos *fncPlanos, const char *dirBase, struct obra_t *obra, int16_t numGrupos, int16_t numPlantas,
    const int16_t *numPlantasGrupo, const char *titulo, char *const *nombreGrupo, char *const *nombrePlanta,
    int32_t prog, const char *nombreObra, const char *carpetaLista);
typedef void (*fnc_libera_datos_cambio_escala_t)(struct cambesc_datos_t *datos);
typedef int16_t (*fnc_cambia_escala_dibujo_t)(array_t *nombres, struct cambesc_datos_t *datos, int32_t *divisor1,
                                              int32_t *divisor2);
typedef int16_t (*fnc_hay_dibujos_escalables_t)(const struct cambesc_datos_t *datos);
typedef fncTabla4_t fncDibujaEtiquetas_t;  // numero_vigas_portico_grupo, numero_vigas_grupo, desde_hasta_pl,
                                           // dibuja_etiquetas_viga_portico

typedef int16_t (*pln_plano_envol_vigas_t)(const char *dirBase, const char *nombreObra, int16_t numPlano,
                                           FILE *ficheroLista, int32_t periferico, void *datosPlano,
                                           int16_t con_cuadro, const void *cajetin, const void *datosDetalles,
                                           fncplano_slot_t llamada);
typedef struct fncEnvolventes_t {
    pln_plano_envol_vigas_t pln_plano_envol_vigas;   // 0
    fncplano_slot_t llamada;                         // 1: handed to slot 0 unchanged
} fncEnvolventes_t;

typedef int16_t (*pln_plano_etiq_vigas_t)(const char *dirBase, const char *nombreObra, int16_t numPlano,
                                          FILE *ficheroLista, int32_t periferico, void *datosPlano,
                                          int16_t con_cuadro, const void *cajetin, const void *datosDetalles,
                                          fncDibujaEtiquetas_t *fncDibujaEtiquetas);
typedef struct fncEtiquetas_t {
    fncDibujaEtiquetas_t *fncDibujaEtiquetas;      // 0, owned
    pln_plano_etiq_vigas_t pln_plano_etiq_vigas;   // 1
} fncEtiquetas_t;

/* ---------------------------------------------------------------- the sibling kinds' sub-tables */

// The family builders call these; no program of this suite fills them.
// Plot channels are vplan_salida_t; bar lists are the builders' own.
typedef struct fncPunzo_t {
    int16_t (*punzo_plano_punzo)(struct vplan_salida_t *salida, void *datosPlano, int16_t *numBarras, void **barras,
                                 int16_t con_tabla_medi);
    int16_t (*punzo_cuadro_punzo)(int16_t tipoCuadro, void *datosPlano, const char *ruta);
    int16_t (*punzo_hay_cuadro_punzo)(int16_t tipoCuadro);
} fncPunzo_t;

typedef struct fncSTELMOX_t {
    int16_t (*dvg_plano_stelmox)(void *datosPlano, int16_t *numBarras, void **barras, int16_t con_tabla_medi);
    int16_t (*dvg_cuadro_stelmox)(int16_t tipoCuadro, void *datosPlano, int16_t con_tabla_medi);
    int16_t (*dvg_hay_cuadro_stelmox)(int16_t tipoCuadro);
} fncSTELMOX_t;

typedef struct fncPlacas_t {
    int16_t (*plc_plano_losas_apoyadas)(struct vplan_salida_t *salida, void *datosPlano, int16_t cara,
                                        int16_t *numBarras, void **barras, int16_t con_tabla_medi);
    int16_t (*plc_cuadro_losas_apoyadas)(void *datosPlano, const char *cara, const char *nombreObra,
                                         const char *ruta, double *ancho, double *alto);
} fncPlacas_t;

typedef struct fncMuros_t {
    int16_t (*ms_plano_muros_sotano)(struct vplan_salida_t *salida, void *datosPlano, int16_t *numBarras,
                                     void **barras, int16_t con_tabla_medi);
    int16_t (*ms_cuadro_muros_sotano)(int16_t tipoCuadro, void *datosPlano, const char *nombreObra,
                                      const char *ruta, double *ancho, double *alto);
    int16_t (*ms_hay_cuadro_muros_sotano)(int16_t tipoCuadro);
} fncMuros_t;

typedef struct fncEscaleras_t {
    void (*escal_calcula_datos_para_medicion)(int16_t *numBarras, void **barras);
    int16_t (*escal_plano_planta)(struct vplan_salida_t *salida, void *datosPlano, int16_t con_tabla_medi);
    int16_t (*escal_plano_seccion)(struct vplan_salida_t *salida, int16_t seccion, void *datosPlano,
                                   int16_t con_tabla_medi);
    int16_t (*escal_cuadro_escaleras)(int16_t tipoCuadro, void *datosPlano, int16_t con_tabla_medi,
                                      const char *ruta);
    int16_t (*escal_hay_cuadro_escaleras)(int16_t tipoCuadro);
} fncEscaleras_t;

typedef struct fncInstalaciones_t {
    int16_t (*inab_cuadro_meldra)(const char *ruta, void *datosPlano, int16_t tipoCuadro);
    int16_t (*inab_plano_meldra)(struct vplan_salida_t *salida, void *datosPlano, int16_t con_cosmetica);
    int16_t (*inab_cuadro_longitudinal_meldra)(const char *ruta, void *datosPlano, int16_t perfil);
    int16_t (*inab_longitudinal_meldra)(struct vplan_salida_t *salida, void *datosPlano, int16_t perfil,
                                        int16_t con_cosmetica);
    // the option dialogs of an installation plan, each on one of its owned
    // BOOL flag arrays; nudos 1 for the nodes, 0 for the spans or a profile
    void (*inab_opciones_de_caracteristicas_de_calculo_a_mostrar)(array_t *opciones, int16_t nudos);
    void (*inab_opciones_de_cuadros_de_informacion)(array_t *opciones);
    void (*inab_opciones_de_guitarra_a_mostrar)(array_t *opciones);
    // the load combinations' names, *numero of them: the caller frees the
    // array (mem_free), never the texts
    const char **(*inab_obtiene_textos_combinaciones)(int32_t *numero);
    // the installation's width and height (metres)
    void (*inab_obtiene_dimensiones_de_instalacion)(double *ancho, double *alto);
    int16_t (*inab_hay_longitudinales)(void);
    // the profiles the plan's option valor selects: their number
    int32_t (*inab_registra_longitudinales)(double valor);
    void (*inab_quita_registro_longitudinales)(void);
    const char *(*inab_ext_lpl_meldra)(void);
} fncInstalaciones_t;

typedef struct fncMensulas_t {
    int16_t (*mensu_plano_mensulas)(struct vplan_salida_t *salida, void *datosPlano, int16_t *numBarras,
                                    void **barras, int16_t con_tabla_medi);
    int16_t (*mensu_cuadro_mensulas)(struct vplan_salida_t *salida, int16_t tipoCuadro, void *datosPlano,
                                     int16_t con_tabla_medi);
    int16_t (*mensu_hay_cuadro_mensulas)(int16_t tipoCuadro);
} fncMensulas_t;

typedef struct fncPLORIX_t {
    void (*mp_MetalPlan)(struct vplan_salida_t *salida, void *datosPlano, int16_t con_cosmetica, int16_t *error);
    void (*mp_PlacasDeAnclajeQueSeDibujan)(void *datosPlano, void **lista, int32_t *numero);
    void (*mp_MetalPlanAnclaje)(struct vplan_salida_t *salida, void *progreso, void *lista, int32_t indice,
                                void *datosPlano);
    void (*mp_LiberaPlacasDeAnclajeQueSeDibujan)(void *lista);
} fncPLORIX_t;

/* ---------------------------------------------------------------- the table */

typedef struct fncPlanos {
    int32_t tipo;   // program kind, 1 to 14
    fncPunzo_t *fncPunzo;
    fncSTELMOX_t *fncSTELMOX;
    fncAireAcondicionado_t *fncAireAcondicionado;
    fncPlantas_t *fncPlantas;
    fncPilares_t *fncPilares;
    fncPlacas_t *fncPlacas;
    fncMuros_t *fncMuros;
    fncEscaleras_t *fncEscaleras;
    fncInstalaciones_t *fncInstalaciones;
    fncMensulas_t *fncMensulas;
    fncPLORIX_t *fncPLORIX;
    fncEtiquetas_t *fncEtiquetas;
    fncEnvolventes_t *fncEnvolventes;
    fncMediciones_t *fncMediciones;
    fncCambiaEscala_t *fncCambiaEscala;
    int16_t conEstructura;   // the job has a structure
    int16_t conConductos;    // the job has air ducts
} fncPlanos;

/* ---------------------------------------------------------------- building and freeing */

// A new table owning the sub-tables given, checked by fncplano_verifica.
fncPlanos *fncplano_crea(int32_t tipo, int16_t conEstructura, int16_t conConductos, fncPunzo_t *fncPunzo,
                         fncSTELMOX_t *fncSTELMOX, fncAireAcondicionado_t *fncAireAcondicionado,
                         fncPlantas_t *fncPlantas, fncPilares_t *fncPilares, fncPlacas_t *fncPlacas,
                         fncMuros_t *fncMuros, fncEscaleras_t *fncEscaleras, fncInstalaciones_t *fncInstalaciones,
                         fncMensulas_t *fncMensulas, fncPLORIX_t *fncPLORIX, fncEtiquetas_t *fncEtiquetas,
                         fncEnvolventes_t *fncEnvolventes, fncMediciones_t *fncMediciones,
                         fncCambiaEscala_t *fncCambiaEscala);
// The main program's PRG_TRABEX table (the job record's two flags).
fncPlanos *fncplano_crea_principal(int16_t conEstructura, int16_t conConductos, fncPlantas_t *fncPlantas,
                                   fncPilares_t *fncPilares, fncAireAcondicionado_t *fncAireAcondicionado,
                                   fncCambiaEscala_t *fncCambiaEscala, fncMediciones_t *fncMediciones);
fncPlanos *fncplano_crea_envolventes(pln_plano_envol_vigas_t pln_plano_envol_vigas, fncplano_slot_t llamada);
// fncDibujaEtiquetas must be given; the table takes it.
fncPlanos *fncplano_crea_etiquetas(pln_plano_etiq_vigas_t pln_plano_etiq_vigas,
                                   fncDibujaEtiquetas_t *fncDibujaEtiquetas);
// Checks the table again, frees the sub-tables of its kind and the table.
void fncplano_libera(fncPlanos *fncPlano);

/* ---------------------------------------------------------------- sub-tables, slot values in slot order */

fncPlantas_t *fncplano_crea_fnc_plantas(
    pln_sin_argumentos_t inicio, pln_sin_argumentos_t fin, pln_plano_planta_t plano_planta,
    pln_plano_vigas_t plano_vigas, pln_imprime_planos_de_vigas_t imprime_planos_de_vigas,
    pln_vuelve_de_planos_de_vigas_t vuelve_de_planos_de_vigas, pln_plano_replanteo_t plano_replanteo,
    pln_plano_alzado_muros_t plano_alzado_muros, pln_sin_argumentos_t lanzar_dialogo_opciones_de_vigas,
    pln_norma_horm_t norma_horm, pln_cambio_en_desplazamientos_de_nombre_viga_t cambio_en_desplazamientos,
    pln_borra_planos_obra_t borra_planos_obra, pln_aceros_de_armaduras_predeterminadas_t aceros_predeterminadas,
    pln_fin_destruir_y_salir_t fin_destruir_y_salir, pln_plano_de_planta_t plano_de_planta);
fncPilares_t *fncplano_crea_fnc_pilares(
    pil_clave_obra_t clave_obra, pil_existe_CPU_t existe_CPU, pil_no_hay_pilares_en_las_plantas_t no_hay_pilares,
    pil_obra_t existe_fichero_esfuerzos, pil_obra_t hay_pilares_a_cimentacion,
    pil_hay_datos_para_alzado_de_muros_t hay_datos_alzado_muros, pil_crea_directorio_fpl_t crea_directorio_fpl,
    pil_nombre_fichero_fpl_t nombre_fichero_fpl, pil_despiece_de_pilares_t despiece_de_pilares,
    pil_cuadro_de_pilares_t cuadro_de_pilares, pil_cargcim_ajusta_num_planos_t ajusta_num_planos,
    pil_cargcim_ajusta_nuevos_planos_t ajusta_nuevos_planos, pil_cargcim_edita_despl_rotulos_t edita_despl_rotulos,
    pil_cargcim_cargas_a_cimentacion_t cargas_a_cimentacion, pil_lee_lineas_de_cota_t lee_lineas_de_cota,
    pil_lee_porticos_reales_t lee_porticos_reales, pil_obra_t existe_Ds);
fncAireAcondicionado_t *fncplano_crea_fnc_aire_acondicionado(cc_PlanoCond3D_t cond3D,
                                                             cc_PlanoCondPlanta_t condPlanta);
// Slots 0-2; slot 3 is NULL.
fncMediciones_t *fncplano_crea_fnc_mediciones(medv_lee_medicion_vigas_t lee_medicion_vigas,
                                              medv_diametro_t diametro, medv_existen_aceros_obra_t existen_aceros);
fncTabla4_t *fncplano_crea_tabla4(fncplano_slot_t s0, fncplano_slot_t s1, fncplano_slot_t s2, fncplano_slot_t s3);

/* ---------------------------------------------------------------- rules of the kinds */

// Reports every broken rule of the table's kind; the count of them.
int fncplano_verifica(const fncPlanos *fncPlano);
int fncplano_verifica_mediciones(const fncPlanos *fncPlano);
// The plan-list suffix of the kind ("LPL", "LPA", ...); kinds 3 and 14 by
// the job flags, kind 6 by its installations table.  NULL outside 1..14.
const char *fncplano_sufijo_lista(const fncPlanos *fncPlano);
// The number of title-block fields reserved by the kind (0 outside 1..14).
int fncplano_campos_reservados(int32_t tipo);
// CIERTO when the selection dialog of the table's kind offers plan kind tipoPlano.
BOOL fncplano_ofrece_tipo_plano(const fncPlanos *fncPlano, int32_t tipoPlano);

// CIERTO when slot is set: the environment may call it.  A NULL slot is
// reported with expresion (the slot's name) and must not be called.
BOOL fncplano_slot(const void *slot, const char *expresion);
#define FNCPLANO_SLOT(tabla, sub, nombre)                                                        \
    ((tabla) != NULL && (tabla)->sub != NULL                                                     \
         ? fncplano_slot(reinterpret_cast<const void *>((tabla)->sub->nombre),                   \
                         "(fncPlanos->" #sub "->" #nombre ") != NULL")                           \
         : fncplano_slot(NULL, "(fncPlanos->" #sub ") != NULL"))

/* ---------------------------------------------------------------- plot-file names */

// The path of plot file nombreBase: through pil_nombre_fichero_fpl when the
// sub-table has it; otherwise obra must be NULL and the path is the plot-file
// path of (dirBase, nombreObra, nombreBase).  ruta holds at least VELK_MAX_PATH.
void fncplano_nombre_fichero_fpl(const fncPilares_t *fncPilares, const char *dirBase, const char *nombreObra,
                                 const char *nombreBase, struct obra_t *obra, char *ruta);
