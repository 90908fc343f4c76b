// tplopc.h - the options of a plan by plan kind: one record a kind, the
// member of a plan entry's union; the defaults of a new plan; and the kind's
// block in a plan-type list file, read in every version and written at 42.
//
// Each block is a run of lines in a fixed order (the tables of the kinds in
// tplopc.cpp give, field by field, its line, its format or word pair, the
// value of a new plan and the value of a file older than the version that
// added it).  Words: flags are a line holding one of two words; text sizes
// "muy_pequenyo" .. "muy_grande" and thicknesses "muy_fina" .. "muy_gruesa"
// are 0..4 (plumytam.h).  Ranges are two u16, USHRT_MAX meaning the first
// (initial) or the last (final).  normaHorm is the job's concrete code; code
// 5 gives several defaults of its own.
//
// Owned arrays: the group selections of kinds 18 and 19 (grupos_sel_t), the
// header text of kind 19, the flag arrays of kinds 12 and 21 (BOOL arrays of
// array.h); tpl_libera_opciones frees them, tpl_copia_opciones copies them.
//
// Departures:
// - a kind older than its first version, a group count or element count the
//   file cannot hold, a size or thickness word that is no word of the scale
//   and a percentage above 255 are failed checks on file data; here each
//   refuses the list (the reader's refusal, tipopl.h), since reading on
//   would take the lines of the next items for the wrong ones.
#pragma once

#include <cstdint>

#include "array.h"
#include "tplrepl.h"
#include "planos.h"
#include "plat_base.h"

#define DESPPIL_SOLO_PILARES 0
#define DESPPIL_SOLO_PANTALLAS 1
#define DESPPIL_AMBOS 2


/* ---------------------------------------------------------------- shared blocks */

typedef struct placas_anclaje_t {
    int16_t con_placas_anclaje;
    int32_t divEscalaPlacas;
    int16_t con_dibujo_anclaje_perno;
    int16_t con_detalle_3d_placa;
} placas_anclaje_t;

typedef struct seleccion_grupo_t {
    int16_t esPosibleSeleccionar;
    int32_t tipo_seleccion;   // SEL_GRUPO_*
    uint16_t nElementos;
    uint16_t *elementos;      // owned, SEL_GRUPO_VARIOS only
} seleccion_grupo_t;

typedef struct grupos_sel_t {
    uint16_t numGruposSel;
    seleccion_grupo_t *seleccion_en_grupo;   // owned
} grupos_sel_t;

typedef struct valor_opcional_t {
    int16_t dibujar;
    double valor;   // 1.0 when absent
} valor_opcional_t;

/* ---------------------------------------------------------------- the kinds */

typedef struct desp_pil_t {   // 0 DESPIECE_PILARES
    uint16_t inicial, final;
    int32_t divEscalaH, divEscalaV;
    int16_t con_despiece_en_detalle, con_despiece_en_tabla, con_resumen_medi;
    int32_t dibujar;   // DESPPIL_*
    placas_anclaje_t placas;
} desp_pil_t;

typedef struct pl_planta_t {   // 1 PLANO_PLANTA, 22 PLANO_CARGAS
    uint16_t inicial, final;   // groups
    int32_t divEscala;
    uint16_t numPlanoTipo;
    int16_t con_tabla_medi, con_resumen_medi;
} pl_planta_t;

typedef struct pl_vigas_t {   // 2 PLANO_VIGAS
    uint16_t inicial, final;
    int32_t divEscala, divEscalaSecciones;
    int16_t con_tabla_medi, con_resumen_medi;
    int32_t unidadesVertices;
    uint16_t decimalesVertices;
    int32_t unidadesArmado;
    uint16_t decimalesArmado;
    int32_t unidadesEstribos;
    uint16_t decimalesEstribos;
} pl_vigas_t;

typedef struct pl_cimentacion_t {   // 3 PL_CIMENTACION
    uint16_t numPlanoTipo;
    int32_t divEscala;
} pl_cimentacion_t;


#define PL3D_NUM_FLAGS 15
#define PL3D_NUM_OPCIONALES 8
typedef struct pl_porticos_3d_t {   // 5 PLANO_PORTICOS_3D
    int32_t divEscala;
    int32_t indiceVista;
    int16_t flags[PL3D_NUM_FLAGS];
    valor_opcional_t opcional[PL3D_NUM_OPCIONALES];
    int16_t perfil_real, con_zapatas;
    placas_anclaje_t placas;
} pl_porticos_3d_t;

typedef struct pl_cuadro_pilares_t {   // 6 CUADRO_PILARES
    uint16_t inicial, final;
    int32_t divEscala;
    int16_t con_resumen_medi, con_estribos, dibujar_longitud_barras, dibujar_longitud_estribos;
    placas_anclaje_t placas;
} pl_cuadro_pilares_t;

typedef struct pl_cargas_cim_t {   // 7 CARGAS_CIMENTACION
    int32_t divEscala;
    int32_t unidades;
    uint16_t decimales;
    int32_t tamanyo;
    int16_t con_ref_pilares, con_dimensiones, con_posicion, con_punto_fijo, acotar_centro, con_desniveles,
        con_arranques, con_momentos, cortantes;
    uint16_t numero;   // ordinal among the list's foundation-load plans (not stored)
} pl_cargas_cim_t;

typedef struct pl_conductos_t {   // 8 CONDUCTOS_3D (floors), 9 CONDUCTOS_PLANTA (groups)
    uint16_t inicial, final;
    int32_t divEscala;
    int16_t unifilar, acotado;
    int32_t unidades;
    uint16_t decimales;
    int32_t tamanyo;
} pl_conductos_t;

typedef struct pl_familia_t {   // 10, 13, 14 and, with the six flags, 11
    int32_t divEscala;
    int32_t tamanyo1, tamanyo2;
    int32_t unidades;
    uint16_t decimales;
    int32_t tamanyo3;
    int16_t con_tabla_medi, con_resumen_medi;
    int16_t con_cuadro_de_cargas, con_cuadro_de_armaduras, con_caracteristicas_del_terreno,
        con_detalle_de_la_viga, incluir_detalle_coronacion, incluir_detalle_junta_base;   // kind 11
} pl_familia_t;

typedef struct pl_meldra_t {   // 12 PLANO_MELDRA
    int32_t divEscala;
    int16_t con_nudos, con_texto_nudos, con_texto_adicional_nudos;
    int32_t tamanyoNudos, tamanyoTramos;
    int16_t con_nudos_de_transicion, con_tramos, con_texto_tramos, con_texto_adicional_tramos;
    int32_t grosor, tamanyo;
    array_t *flags1, *flags2;   // owned BOOL arrays
    uint32_t numero;
    array_t *flags3;
    int16_t con_marco1, con_marco2;
} pl_meldra_t;

typedef struct pl_escaleras_t {   // 15 PLANO_ESCALERAS
    int16_t dibujar_planta, dibujar_seccion;
    int32_t divEscalaPlanta, divEscalaSeccion;
    int16_t con_armadura_en_planta, con_armado_aparte_en_seccion, con_cuadro_de_cargas;
    int32_t unidades;
    uint16_t decimales;
    int16_t con_tabla_medi, con_resumen_medi;
} pl_escaleras_t;

typedef struct pl_tests_t {   // 16 PLANO_TESTS
    int32_t divEscala;
} pl_tests_t;

typedef struct pl_punzo_t {   // 17 PLANO_PUNZO
    int32_t divEscala, divEscalaDetalles;
    int32_t tamanyoDetalles;
    int32_t unidades;
    uint16_t decimales;
    int32_t tamanyo;
    int16_t con_tabla_medi, con_resumen_medi, con_detalle_armadura, con_cuadro_de_armaduras;
} pl_punzo_t;

typedef struct pl_envol_vigas_t {   // 18 PLANO_ENVOL_VIGAS
    int32_t divEscala;
    grupos_sel_t grupos;
    uint16_t tamanyoVertical;
    int16_t dibujarMomentos, dibujarCortantes, dibujarTorsores;
    uint8_t porcentajeMomentos, porcentajeCortantes;
} pl_envol_vigas_t;

typedef struct pl_etiq_vigas_t {   // 19 PLANO_ETIQ_VIGAS
    int32_t divEscala;
    grupos_sel_t grupos;
    int16_t por_plantas;
    char *cabeceraEtiqueta;   // owned
} pl_etiq_vigas_t;

typedef struct pl_alzado_muros_t {   // 20 PLANO_ALZADO_MUROS
    uint16_t inicial, final;
    int16_t con_alzado, con_seccion, con_cuadro, con_arranque, con_armados, con_contorno, con_armados_en_alzado;
    int32_t grosor1, tamanyo1, grosor2, tamanyo2;
    int32_t divEscala;
    int16_t con_tabla_medi, con_resumen_medi, con_recubrimiento;
} pl_alzado_muros_t;

typedef struct linea_longit_t {
    int16_t con;
    int32_t grosor;
} linea_longit_t;

typedef struct pl_meldra_longit_t {   // 21 PLANO_MELDRA_LONGIT
    int32_t divEscalaH, divEscalaV;
    linea_longit_t rasante, terreno, conduccion, fondo, pozo;
    array_t *flags1, *flags2;   // owned BOOL arrays
    double valor;
    int16_t con_doble_linea;
    int32_t tamanyo;
    uint32_t numero;
} pl_meldra_longit_t;

typedef union opciones_plano_t {
    desp_pil_t desp_pil;
    pl_planta_t pl_planta;
    pl_vigas_t pl_vigas;
    pl_cimentacion_t pl_cimentacion;
    replanteo_t pl_replanteo;
    pl_porticos_3d_t pl_porticos_3d;
    pl_cuadro_pilares_t pl_cuadro_pilares;
    pl_cargas_cim_t pl_cargas_cim;
    pl_conductos_t pl_conductos;
    pl_familia_t pl_familia;
    pl_familia_t pl_muros_sotano;
    pl_meldra_t pl_meldra;
    pl_escaleras_t pl_escaleras;
    pl_tests_t pl_tests;
    pl_punzo_t pl_punzo;
    pl_envol_vigas_t pl_envol_vigas;
    pl_etiq_vigas_t pl_etiq_vigas;
    pl_alzado_muros_t pl_alzado_muros;
    pl_meldra_longit_t pl_meldra_longit;
} opciones_plano_t;

struct plano_t;
struct tpl_lector_t;

/* ---------------------------------------------------------------- defaults */

// The options of a new plan of plano->tipo (set by the caller).
void tpl_plano_por_defecto(struct plano_t *plano, int32_t normaHorm);
void tpl_placas_por_defecto(placas_anclaje_t *placas);

/* ---------------------------------------------------------------- owned parts */

void tpl_libera_opciones(int32_t tipo, opciones_plano_t *u);
void tpl_copia_opciones(int32_t tipo, const opciones_plano_t *origen, opciones_plano_t *destino);
void tpl_libera_grupos(grupos_sel_t *grupos);

/* ---------------------------------------------------------------- the file block */

// The context a block is read in.
typedef struct tpl_contexto_t {
    int32_t numTiposPlanoPlanta, numGrupos, numPlantas, normaHorm;
    uint16_t numCargas, numReplanteo;   // the two plan counters
} tpl_contexto_t;

// The first file version that may hold plan kind tipo.
int tpl_version_minima(int32_t tipo);
// Reads the block of plano->tipo; FALSO when the reader refused the file.
BOOL tpl_lee_opciones(struct tpl_lector_t *l, struct plano_t *plano, tpl_contexto_t *ctx);
// Appends the block at the current version to texto (a growing buffer).
void tpl_graba_opciones(struct tpl_texto_t *texto, const struct plano_t *plano);
