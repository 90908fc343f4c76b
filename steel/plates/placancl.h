// placancl.h - the sheet of one base plate: plan, front and side
// elevations, optionally the anchor-bolt detail and a 3D view, the title
// block on top and a frame round everything, each view measured on a
// limits channel before it is placed; and the entry that draws the sheet
// of a column of the job (planancl_*).
//
// The views themselves (what each shows) belong to the plate-sheet
// modules (planplac, detperno, dibpl3d), reached through the table
// placancl_registra_vistas fills (planplac_registra_vistas at the
// programs' start); with the table empty the sheet says "not available"
// once and draws nothing.
// The sheet is drawn at 1 : divisor_escala on the channel, whose units are
// paper units; the offsets handed to the views are in model units (paper
// units times the divisor).  Its centre lies at the channel's origin.
//
// Departure: the sheet's many plate arguments travel in one record
// (placancl_placa_t) that the views receive as they are; the values and
// their order are the plate's.
#pragma once

#include <cstdint>

#include "plat_base.h"

struct array_t;
struct vplan_salida_t;
struct descpiez_t;
struct miembro_metalico_t;
typedef struct Cnt2D_t Cnt2D;
typedef struct datancl_t datancl_t;
typedef struct resancl_t resancl_t;

typedef struct placancl_placa_t {
    const Cnt2D *contorno;   // the section, centred on the origin
    int32_t posicion_x_perfil, posicion_y_perfil;
    double ancho_x_placa, ancho_y_placa, espesor;
    uint16_t indice_acero_placa, indice_acero_pernos, indice_diametro_pernos;
    const struct array_t *coord_pernos;
    uint16_t rig_paralelos_x;
    double esp_paralelos_x;
    uint16_t rig_paralelos_y;
    double esp_paralelos_y;
    double altura_inicial_rig, altura_final_rig, esp_rigidizador_borde, alt_rigidizador_borde;
    int32_t anclaje_pernos_hormigon;
    double longitud_anclaje;
    int32_t disposicion_placa;
    double distancia_superficie_cimentacion;
    int32_t union_pernos_placa;
    int32_t tipo_placa;
    uint16_t indice_hormigon_cimentacion;
} placancl_placa_t;

// The views, each drawn on salida with its offset (dx, dy) in model units.
typedef struct placancl_vistas_t {
    void *(*poligonos_placa)(const placancl_placa_t *placa);   // the 3D model
    void (*libera_modelo)(void *modelo);
    void (*dibuja_planta)(struct vplan_salida_t *salida, const placancl_placa_t *placa, uint16_t divisor, double dx,
                          double dy, BYTE capa_1, BYTE capa_2);
    void (*dibuja_detalle)(struct vplan_salida_t *salida, const placancl_placa_t *placa, uint16_t divisor, double dx,
                           double dy, BYTE capa_1, BYTE capa_2, BYTE capa_3);
    void (*dibuja_alzado_x)(struct vplan_salida_t *salida, const placancl_placa_t *placa, const void *modelo,
                            uint16_t divisor, double dx, double dy, BYTE capa_1);
    void (*dibuja_alzado_y)(struct vplan_salida_t *salida, const placancl_placa_t *placa, const void *modelo,
                            uint16_t divisor, double dx, double dy, BYTE capa_1);
    void (*dibuja_perspectiva)(struct vplan_salida_t *salida, const void *modelo, uint16_t divisor, double dx,
                               double dy, BYTE capa_1);
    // The title block of the given width (paper units); *margen the frame's margin.
    void (*dibuja_leyenda)(struct vplan_salida_t *salida, const char *titulo, const struct array_t *referencias,
                           const placancl_placa_t *placa, uint16_t divisor, double ancho, double dx, double dy,
                           BYTE capa_3, double *margen);
} placancl_vistas_t;

void placancl_registra_vistas(const placancl_vistas_t *vistas);   // copied; NULL empties it

// The default divisor by the smaller plate width: 5 below 0.15 m, 10 below
// 0.5 m, 20 from there on.
uint16_t placancl_divisor_escala_defecto(double ancho_x_placa, double ancho_y_placa);
// The sheet on salida; escala NULL: the default divisor.  FALSO when the
// views are not there (said once) or the arguments are missing.
BOOL placancl_hoja_placa(struct vplan_salida_t *salida, const char *titulo, const struct array_t *referencias,
                         const placancl_placa_t *placa, const uint16_t *escala, BOOL con_detalle, BOOL con_3d,
                         BYTE capa_1, BYTE capa_2, BYTE capa_3);

// --- a column of the job ---
// A plate asked for and dimensioned.
BOOL planancl_tiene_placa(const datancl_t *datos, const resancl_t *resultados);
// Its sheet on the current output channel.
BOOL planancl_dibuja_hoja_placa(const struct array_t *referencias, const datancl_t *datos,
                                const resancl_t *resultados, const struct descpiez_t *pieza,
                                const struct miembro_metalico_t *piezamet, BOOL seccion_inicial,
                                const struct array_t *series_perfiles, uint16_t indice_hormigon_cimentacion,
                                const uint16_t *escala, BOOL con_detalle, BOOL con_3d, BYTE capa_1, BYTE capa_2,
                                BYTE capa_3);
