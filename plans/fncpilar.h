// fncpilar.h - the column services of the main program that the plans
// environment reaches through its sub-table fncPilares (fncplano.h): the
// job-data checks before a run, the plot-file names and folders, the column
// details and schedules, the foundation-load plans with their label dialog,
// the setting-out lines and the frames a quantity table lists.  Seventeen
// slots in a fixed order; the column library fills its foundation-load
// plan into the table fncpil_tabla(), which needs only this header (the
// label dialog's slot works on the plan list and the job's records, and is
// the construction drawings').  An empty slot
// means the service is not there: the plans environment says "Opción no
// disponible en esta versión" and goes on, never calling it.
#pragma once

#include <cstdint>
#include <cstdio>

#include "array.h"
#include "plat_base.h"

struct obra_t;

// One foundation-load plan (the plan's number 1..99, the open composition
// list, the plan entry's value, the plan's options, the sheet's title block
// and details, the setting-out lines, a reserved value, batch, the paths
// of the plot files made); CIERTO when the plan holds a drawing.
typedef BOOL (*pil_cargcim_cargas_a_cimentacion_t)(struct obra_t *obra, uint16_t numPlanoCargCim, FILE *lista,
                                                   int32_t valor, const void *pl, const void *cajetin,
                                                   const void *detalles, const void *lineas, int32_t reservado,
                                                   BOOL en_lote, array_t *ficheros);
struct vplan_salida_t;
struct lineasReplanteo_t;
struct tipo_plano_t;

// The label dialog of entry pl of the plan list (a foundation-load plan):
// the job's label offsets of that sheet edited and stored when accepted;
// 1 accepted, 0 not.
typedef int16_t (*pil_cargcim_edita_despl_rotulos_t)(struct obra_t *obra, struct tipo_plano_t *tipopl, int32_t pl);

typedef char *(*pil_clave_obra_t)(const char *nombreObra, struct obra_t *obra);   // new string
typedef int16_t (*pil_existe_CPU_t)(const char *nombreObra, struct obra_t *obra);
typedef int16_t (*pil_no_hay_pilares_en_las_plantas_t)(struct obra_t *obra, int16_t primera, int16_t ultima,
                                                       int32_t opcion, int16_t modo, int16_t r1, int16_t r2);
typedef int16_t (*pil_obra_t)(struct obra_t *obra);   // slots 3, 4 and 16
typedef int16_t (*pil_hay_datos_para_alzado_de_muros_t)(struct obra_t *obra, int16_t modo);
typedef void (*pil_crea_directorio_fpl_t)(const char *dirBase, const char *nombreObra, struct obra_t *obra);
typedef void (*pil_nombre_fichero_fpl_t)(const char *dirBase, const char *nombreObra, const char *nombreBase,
                                         struct obra_t *obra, char *ruta);
typedef int16_t (*pil_despiece_de_pilares_t)(const char *dirBase, const char *nombreObra, struct obra_t *obra,
                                             int16_t numPlano, FILE *ficheroLista, int32_t periferico,
                                             void *datosPlano, const void *cajetin, const void *datosDetalles,
                                             void *tablas, void *registroTablas, int16_t *indiceTabla,
                                             int16_t *tablaPorPlanta, int16_t con_cuadro, int16_t uno,
                                             int16_t modo, array_t *nombreFPLs);
typedef int16_t (*pil_cuadro_de_pilares_t)(const char *dirBase, const char *nombreObra, struct obra_t *obra,
                                           int16_t numPlano, FILE *ficheroLista, int32_t periferico,
                                           void *datosPlano, const void *cajetin, const void *datosDetalles,
                                           int16_t con_cuadro, int16_t modo);
typedef void (*pil_cargcim_ajusta_num_planos_t)(struct obra_t *obra, int16_t numCargas, int16_t numReplanteo);
typedef void (*pil_cargcim_ajusta_nuevos_planos_t)(struct obra_t *obra, struct tipo_plano_t *tipopl);
typedef struct lineasReplanteo_t *(*pil_lee_lineas_de_cota_t)(const char *nombreObra, struct obra_t *obra,
                                                               int16_t numGrupos);
typedef int16_t (*pil_lee_porticos_reales_t)(struct obra_t *obra, int16_t grupo, double alto, double ancho,
                                             int16_t letra, double *anchoNombre);

// The slots in their fixed order (slot number at the right).
typedef struct fncPilares_t {
    pil_clave_obra_t pil_clave_obra;                                          // 0
    pil_existe_CPU_t pil_existe_CPU;                                          // 1
    pil_no_hay_pilares_en_las_plantas_t pil_no_hay_pilares_en_las_plantas;    // 2
    pil_obra_t pil_existe_fichero_esfuerzos;                                  // 3
    pil_obra_t pil_hay_pilares_a_cimentacion;                                 // 4
    pil_hay_datos_para_alzado_de_muros_t pil_hay_datos_para_alzado_de_muros;  // 5
    pil_crea_directorio_fpl_t pil_crea_directorio_fpl;                        // 6
    pil_nombre_fichero_fpl_t pil_nombre_fichero_fpl;                          // 7
    pil_despiece_de_pilares_t pil_despiece_de_pilares;                        // 8
    pil_cuadro_de_pilares_t pil_cuadro_de_pilares;                            // 9
    pil_cargcim_ajusta_num_planos_t pil_cargcim_ajusta_num_planos;            // 10
    pil_cargcim_ajusta_nuevos_planos_t pil_cargcim_ajusta_nuevos_planos;      // 11
    pil_cargcim_edita_despl_rotulos_t pil_cargcim_edita_despl_rotulos;        // 12
    pil_cargcim_cargas_a_cimentacion_t pil_cargcim_cargas_a_cimentacion;      // 13
    pil_lee_lineas_de_cota_t pil_lee_lineas_de_cota;                          // 14
    pil_lee_porticos_reales_t pil_lee_porticos_reales;                        // 15
    pil_obra_t pil_existe_Ds;                                                 // 16
} fncPilares_t;

// The table (one for the program).
inline fncPilares_t *fncpil_tabla(void)
{
    static fncPilares_t s_tabla = {};
    return &s_tabla;
}
