// anotac.h - the services of the view annotations that the environment
// reaches through its table (environment/csmserv.h).
//
// A view of the main program can carry user annotations: dimensions, lines,
// texts at a point, inserted details and arcs, with a defaults record that
// says which kind and option the next annotation action uses and the style
// values of each kind.  The annotation subsystem owns these records and
// defines the operations below; csm_registra_entorno puts them in the
// environment's table, through which the environment edits a record from
// the status line, draws it and asks about its details.
//
// Records (both opaque here; cosmetica/cosmetic.h holds them):
//   cosmetica_t      owned by the application (one a view); the environment
//                    only holds it while the view is edited.
//   csm_defecto_t    a working copy made by csm_copia_defecto is owned by
//                    its caller and freed with csm_libera_defecto.
//
// Rules: kinds are CSM_ACOTACION..CSM_ARCO, options 0..4; a detail scale is a
// divisor from 1 to 2000; detail names are paths below the detail folders.
#pragma once

#include <cstdint>
#include <cstdio>
#include "plat_base.h"

struct rcpOpc;
struct vplan_salida_t;
struct planta_uni_t;

#define CSM_ACOTACION 0
#define CSM_LINEA 1
#define CSM_TEXTO_PUNTO 2
#define CSM_DETALLE 3
#define CSM_ARCO 4
#define CSM_NUM_TIPOS 5

typedef struct csm_defecto_t csm_defecto_t;
typedef struct cosmetica_t cosmetica_t;

/* ---------------------------------------------------------------- the option receiver */

// The defaults entry: datos is the event's typed data ("struct cosmetica_t *");
// CIERTO when accepted, with the record's default kind in *tipo.
typedef BOOL (*csm_edita_defecto_t)(void *datos, int16_t *tipo);
// The entity dialogs: each shows the values given and writes back the
// accepted or the given ones.
typedef void (*csm_dlg_pluma_t)(int16_t *pluma);
typedef void (*csm_dlg_cota_t)(int16_t *pluma, int16_t *tamanyo, double **valorTexto, double longitud,
                               int16_t *decimales, int16_t *unidades, int16_t *tipoCota);
typedef void (*csm_dlg_detalle_t)(char **nombre, uint16_t *divEscala, double x1, double y1, double x2, double y2);
typedef void (*csm_dlg_texto_t)(int16_t *pluma, int16_t *tamanyo, char **texto);

// Fills the environment's table of annotation services with the ones
// built.
void csm_registra_entorno(void);
// The annotation menu (csmmenu.h): editaDefecto is its question, the five
// dialogs go to every kind's edit operation, tam to every operation.
struct rcpOpc *csm_crea_menu(csm_edita_defecto_t OnMostrarMenu, double tam, csm_dlg_pluma_t edita_arco,
                             csm_dlg_cota_t edita_cota, csm_dlg_detalle_t edita_detalle, csm_dlg_pluma_t edita_linea,
                             csm_dlg_texto_t edita_texto);

/* ---------------------------------------------------------------- drawing and extents */

// Draws the annotations; *cambiada set when the drawing changed the record.
void csm_dibuja_pantalla(struct vplan_salida_t *salida, cosmetica_t *cosmetica, double apertura, int16_t *cambiada,
                         int16_t modo);
// Extents of the annotations (margen: a tenth of the size each side, at least 1); 1 when any.
int16_t csm_limites(struct vplan_salida_t *salida, const cosmetica_t *cosmetica, double *xmin, double *ymin,
                    double *xmax, double *ymax, int16_t margen);

/* ---------------------------------------------------------------- details */

// Drops details whose plot file is missing ("#1730#" each), resets a
// missing default detail; 1 when anything changed.
int16_t csm_filtra_detalles(cosmetica_t *cosmetica);
// The preparation of a record for editing: csm_filtra_detalles into
// *cambiosAlFiltrar, then the extents of every detail.
void csm_prepara_edicion(cosmetica_t *cosmetica, int16_t *cambiosAlFiltrar);
// 1 when a detail's file equals "/" + nombre + ".fpl", ignoring case.
int16_t csm_usa_detalle(const cosmetica_t *cosmetica, const char *nombre);

/* ---------------------------------------------------------------- dimension texts */

// 0 refused ("#1670#" when too many decimals), 1 good, 2 accepted after "#1671#".
int16_t csm_valida_valor_cota(const char *strValorCota, int16_t unidad, int16_t decimales);
// The decimals written in a number text.
int16_t csm_decimales_cadena(const char *texto);

/* ---------------------------------------------------------------- the defaults record */

csm_defecto_t *csm_copia_defecto(const cosmetica_t *cosmetica);
void csm_libera_defecto(csm_defecto_t **defecto);
void csm_asigna_defecto(cosmetica_t *cosmetica, const csm_defecto_t *defecto);
// Either output may be NULL.
void csm_tipo_y_opcion(const csm_defecto_t *defecto, int16_t *tipo, int16_t *opcion);
void csm_pon_tipo_y_opcion(csm_defecto_t *defecto, int16_t tipo, int16_t opcion);
// Only the style values that belong to the default's current kind are
// filled (dimension: pluma, tamanyo, unidades, decimales, tipoCota; line:
// pluma, lineas; text: pluma, tamanyo; detail: detalle, escala; arc: pluma);
// a name already in *detalle is freed and replaced by a copy owned by the
// caller.  Outputs may be NULL.
void csm_estilo_defecto(const csm_defecto_t *defecto, int16_t *pluma, int16_t *lineas, int16_t *tamanyo,
                        int16_t *unidades, int16_t *decimales, char **detalle, uint16_t *escala,
                        int16_t *tipoCota);
// Writes the same per-kind subset into the default style.
void csm_pon_estilo_defecto(csm_defecto_t *defecto, int16_t pluma, int16_t lineas, int16_t tamanyo,
                            int16_t unidades, int16_t decimales, const char *detalle, uint16_t escala,
                            int16_t tipoCota);
int16_t csm_tipo_actual(const cosmetica_t *cosmetica);
int16_t csm_hay_entidades_tipo(int16_t tipo, const cosmetica_t *cosmetica);
