// placabas.h - the geometry every part of the base-plate engine shares
// (placabas_): where the column's profile stands on the plate, the
// stiffener and edge-stiffener rectangles, all occupied rectangles, the
// zone where the stiffeners keep their initial height, the reference size,
// the weight, the plate label and the distances from the column's axis to
// the plate edges.
//
// The plate lies centred on the origin of its own frame, sides along x and
// y; lengths in m, weights in t.  Profile positions: 0 centred, 1 towards
// the negative edge, 2 towards the positive edge.  Stiffener counts 0..3
// per direction: 1 a central one, 2 a flanking pair, 3 both.  When both
// directions have a flanking pair, the plate type decides which runs
// through (tipoplac_prevalecen_rigidizadores_x); the pair that runs
// through lies outside the profile and widens its envelope.
//
// Rectangles are struct limites_t records (rectng.h); arrays returned are
// new arrays of new rectangles, freed with arr_DestruirPunteros and
// rec_LiberaDato; single rectangles with rec_Libera.  After an Ignore of an
// assertion the functions give their neutral result: no rectangle, weight
// 0, label "---".
//
#pragma once

#include <cstddef>
#include <cstdint>
#include "plat_base.h"

struct array_t;
struct limites_t;

const char *placabas_texto_posicion_perfil(int posicion);
// Widths of the envelope of the profile rectangles (centred on the origin).
void placabas_anchos_perfil(const array_t *rect_perfil, double *ancho_x_perfil, double *ancho_y_perfil);
// The two profile widths enlarged in place by the flanking pairs that run
// through outside the profile.
void placabas_anchos_perfil_modificados(uint16_t rig_paralelos_x, double esp_paralelos_x, uint16_t rig_paralelos_y,
                                        double esp_paralelos_y, int tipo_placa, double *ancho_x_perfil,
                                        double *ancho_y_perfil);
// Centre of the profile's envelope on the plate.
void placabas_coordenadas_perfil(double ancho_x_perfil, double ancho_y_perfil, int posicion_x_perfil,
                                 int posicion_y_perfil, double ancho_x_placa, double ancho_y_placa,
                                 uint16_t rig_paralelos_x, double esp_paralelos_x, uint16_t rig_paralelos_y,
                                 double esp_paralelos_y, int tipo_placa, uint16_t indice_acero_pernos,
                                 uint32_t indice_diametro_pernos, double distancia_pernos_borde,
                                 double *coord_x_perfil_desplaz, double *coord_y_perfil_desplaz);
// New rectangle: the enlarged profile envelope at its place.
limites_t *placabas_envolvente_perfil_desplazado(double ancho_x_perfil, double ancho_y_perfil, int posicion_x_perfil,
                                                 int posicion_y_perfil, double ancho_x_placa, double ancho_y_placa,
                                                 uint16_t rig_paralelos_x, double esp_paralelos_x,
                                                 uint16_t rig_paralelos_y, double esp_paralelos_y, int tipo_placa,
                                                 uint16_t indice_acero_pernos, uint32_t indice_diametro_pernos,
                                                 double distancia_pernos_borde);
// Length of a stiffener's flight that keeps its initial height.
double placabas_longitud_rigidizador(double vuelo_rigidizador, double altura_inicial_rigidizador,
                                     double altura_final_rigidizador);
// New array of the stiffener rectangles; NULL when both counts are 0.
array_t *placabas_rectangulos_rigidizadores(double ancho_x_perfil, double ancho_y_perfil, int posicion_x_perfil,
                                            int posicion_y_perfil, int tipo_placa, double ancho_x_placa,
                                            double ancho_y_placa, uint16_t rig_paralelos_x, double esp_paralelos_x,
                                            uint16_t rig_paralelos_y, double esp_paralelos_y,
                                            double esp_rigidizador_borde, uint16_t indice_acero_pernos,
                                            uint32_t indice_diametro_pernos, double distancia_pernos_borde);
// New array of the four edge-stiffener rectangles: left, right, bottom, top.
array_t *placabas_rectangulos_rigidizador_borde(double ancho_x_placa, double ancho_y_placa,
                                                double esp_rigidizador_borde);
// New array: copies of the centred profile rectangles moved to their place.
array_t *placabas_rectangulos_perfil_desplazado(const array_t *rect_perfil_centrados, int posicion_x_perfil,
                                                int posicion_y_perfil, double ancho_x_placa, double ancho_y_placa,
                                                uint16_t rig_paralelos_x, double esp_paralelos_x,
                                                uint16_t rig_paralelos_y, double esp_paralelos_y, int tipo_placa,
                                                uint16_t indice_acero_pernos, uint32_t indice_diametro_pernos,
                                                double distancia_pernos_borde);
// New array: the profile moved to its place, the stiffeners, the edge stiffener.
array_t *placabas_rectangulos_totales(const array_t *rect_perfil_centrados, int posicion_x_perfil,
                                      int posicion_y_perfil, double ancho_x_placa, double ancho_y_placa,
                                      uint16_t rig_paralelos_x, double esp_paralelos_x, uint16_t rig_paralelos_y,
                                      double esp_paralelos_y, int tipo_placa, double esp_rigidizador_borde,
                                      uint16_t indice_acero_pernos, uint32_t indice_diametro_pernos,
                                      double distancia_pernos_borde);
// New rectangle: where the stiffeners keep their initial height.
limites_t *placabas_zona_altura_inicial(double ancho_x_perfil, double ancho_y_perfil, int posicion_x_perfil,
                                        int posicion_y_perfil, double ancho_x_placa, double ancho_y_placa,
                                        uint16_t rig_paralelos_x, double esp_paralelos_x, uint16_t rig_paralelos_y,
                                        double esp_paralelos_y, double esp_rigidizador_borde,
                                        double altura_inicial_rig, double altura_final_rig, int tipo_placa,
                                        uint16_t indice_acero_pernos, uint32_t indice_diametro_pernos,
                                        double distancia_pernos_borde);
double placabas_dimension_representativa(double ancho_x_placa, double ancho_y_placa, double espesor_placa,
                                         uint16_t rig_paralelos_x, uint16_t rig_paralelos_y,
                                         double altura_inicial_rig);
// Weight (t) of the plate, its stiffeners and its edge stiffener.
double placabas_peso(double ancho_x_perfil, double ancho_y_perfil, int posicion_x_perfil, int posicion_y_perfil,
                     double ancho_x_placa, double ancho_y_placa, double espesor_placa, uint16_t rig_paralelos_x,
                     double esp_paralelos_x, uint16_t rig_paralelos_y, double esp_paralelos_y,
                     double alt_inicial_rig, double alt_final_rig, double esp_rigidizador_borde,
                     double alt_rigidizador_borde, int tipo_placa, uint16_t indice_acero_pernos,
                     uint32_t indice_diametro_pernos, const array_t *coord_pernos);
// "350x350x15.0" in millimetres, with the unit after a blank when con_unidad.
void placabas_rotulo_placa(double ancho_x_placa, double ancho_y_placa, double espesor, char *texto,
                           size_t tamRotulo, BOOL con_unidad);
// "X: 2(300x100x10.0)": texto_inicial, the count and the initial height,
// final height and thickness in millimetres; "X: ---" without stiffeners.
void placabas_rotulo_rigidizadores(uint16_t num_rigidizadores, double altura_inicial, double altura_final,
                                   double espesor, const char *texto_inicial, char *texto, size_t tamRotulo);
// --- listing cells (PLACANCL texts) ---
struct listado_t;
// Row fila, from column col: the three headers of the plate table.
void placabas_cabecera_tabla_placas(struct listado_t *listado, uint16_t fila, uint16_t col);
// Row fila, from column col: the plate (steel, label), the bolts (steel,
// label with the anchorage length, anchorage kind) and the stiffeners.
void placabas_celdas_placa(uint16_t indice_acero_placa, double ancho_x, double ancho_y, double espesor,
                           uint32_t num_pernos, uint16_t indice_acero_pernos, uint32_t indice_diametro_pernos,
                           double longitud_anclaje, int32_t anclaje_pernos_hormigon, uint16_t rig_paralelos_x,
                           double esp_paralelos_x, uint16_t rig_paralelos_y, double esp_paralelos_y,
                           double altura_inicial_rig, double altura_final_rig, double esp_rigidizador_borde,
                           double alt_rigidizador_borde, struct listado_t *listado, uint16_t fila, uint16_t col);
// Row 0 of a table of plate references with weights, and of one with bolt
// lengths and weights; a rule under it.
void placabas_cabecera_referencias(struct listado_t *listado, BOOL ref_placas, BOOL ref_pilares);
void placabas_cabecera_referencias_superficies(struct listado_t *listado, BOOL ref_placas, BOOL ref_pilares);

// Distances from the column's axis to the four plate edges.
void placabas_anchos_inicial_final(double ancho_x_perfil, double ancho_y_perfil, double dx, double dy,
                                   int posicion_x_perfil, int posicion_y_perfil, double ancho_x_placa,
                                   double ancho_y_placa, uint16_t rig_paralelos_x, double esp_paralelos_x,
                                   uint16_t rig_paralelos_y, double esp_paralelos_y, int tipo_placa,
                                   uint16_t indice_acero_pernos, uint32_t indice_diametro_pernos,
                                   const array_t *coord_pernos, double *ancho_x_inicial, double *ancho_x_final,
                                   double *ancho_y_inicial, double *ancho_y_final);

// New layout of num_pernos bolts clear of the profile and stiffeners at
// their places (disperno_coloca_pernos), or NULL when none fits.
array_t *placabas_coordenadas_pernos(const array_t *rect_perfil_centrados, int posicion_x_perfil, int posicion_y_perfil,
                                     double ancho_x_placa, double ancho_y_placa, uint16_t rig_paralelos_x,
                                     double esp_paralelos_x, uint16_t rig_paralelos_y, double esp_paralelos_y,
                                     double esp_rigidizador_borde, int tipo_placa, uint16_t num_pernos,
                                     uint16_t indice_acero_pernos, uint32_t indice_diametro_pernos, int criterio,
                                     BOOL esquinas_primero, BOOL solo_esquinas, double distancia_pernos_borde);
