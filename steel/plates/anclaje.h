// anclaje.h - the anchor bolts of a column base plate (anclaje_): bar and
// anchorage kinds and their texts, bolt lengths and weights, the depth an
// anchorage needs in the foundation, the bond capacity of one bolt, and the
// analysis of a plate bearing on the foundation concrete with its bolts.
//
// Units: lengths and coordinates in m (origin at the plate centre); bolt
// diameters in mm as the materials give them, used as d = mm * 0.001;
// forces in t, moments in t.m, stresses in t/m2.  Mx is the moment about the
// plate's x axis (its lever runs along y), My the one about the y axis.
// Strains are positive in compression: a negative strain lengthens a bolt.
//
// Strain plane: the unit direction (coseno, seno) normal to the neutral
// axis, pointing to the compressed side, and the limit strains E1 <= E2.  A
// point's local coordinate is c = coseno x + seno y; E1 is the strain at the
// bolt of smallest c, E2 at the most compressed plate corner
// (c = 0.5 (ancho_x |coseno| + ancho_y |seno|)), linear in between.
//
// The RC section equilibrium gives the gradient's components along y and x
// and the smallest and largest corner strains of the rectangle; the plane
// above is formed from them: (coseno, seno) = (gradient x, gradient y),
// E2 = largest corner strain and E1 the plane's strain at the most tensioned
// bolt.
#pragma once

#include <cstdint>
#include "plat_base.h"

struct array_t;
struct pos_barras_t;

#define ANCLAJE_CATALOGO "/usr/VELK/BRALDEN/PLACANCL"

// anchorage kinds (end of the bolt in the concrete)
#define ANCLAJE_PROLONGACION_RECTA 0
#define ANCLAJE_PATILLA_CORRUGADA 1
#define ANCLAJE_PATILLA_LISA 2

// check of the bolts of one concrete combination
#define ANCLAJE_PERNOS_VALIDOS 0
#define ANCLAJE_SIN_EQUILIBRIO_MITAD 1   // no equilibrium even with the halved forces
#define ANCLAJE_SIN_EQUILIBRIO 2         // equilibrium only with the halved forces
#define ANCLAJE_RATIO_DOBLE 3            // anchorage ratio above 2
#define ANCLAJE_RATIO 4                  // anchorage ratio above 1

// --- kinds and texts (texts owned by the catalog) ---
const char *anclaje_texto_union_pernos_placa(int union_pernos_placa);
const char *anclaje_texto_tipo_anclaje(int tipo_anclaje);
const char *anclaje_texto_disposicion_placa(int disposicion_placa);
BOOL anclaje_perno_compatible_con_anclaje(int tipo_perno, int tipo_anclaje);
// New array of three text pointers, the first *num_textos new copies of the
// texts of the kinds the bar kind admits, rising; the caller frees both.
char **anclaje_textos_anclajes_compatibles(int tipo_perno, uint16_t *num_textos);
int16_t anclaje_indice_relativo_anclaje(int tipo_anclaje, int tipo_perno);
int anclaje_indice_absoluto_anclaje(int indice_relativo, int tipo_perno);
int anclaje_tipo_anclaje_defecto(uint16_t indice_acero_pernos);
// Label of a group of bolts through the bar-label composer of the drawings:
// count, diameter text, the mark (USHRT_MAX none; shown plain when
// formato_marca, else in brackets) and the length in cm (DBL_MAX none).
// Never writes beyond tam_rotulo characters.
void anclaje_rotulo_pernos(char *texto, uint16_t tam_rotulo, uint16_t indice_acero_pernos, uint32_t indice_diametro,
                           uint16_t num_pernos, double longitud, uint16_t marca, BOOL formato_marca);

// --- quantities ---
// Total length (m) of the bolts of a plate.
double anclaje_longitud_pernos(int tipo_anclaje, double longitud_anclaje, double espesor_placa,
                               int union_pernos_placa, int disposicion_placa,
                               double distancia_superficie_cimentacion, uint16_t indice_acero_pernos,
                               uint32_t indice_diametro, uint16_t num_pernos);
double anclaje_peso_pernos(int tipo_anclaje, double longitud_anclaje, double espesor_placa, int union_pernos_placa,
                           int disposicion_placa, double distancia_superficie_cimentacion,
                           uint16_t indice_acero_pernos, uint32_t indice_diametro, uint16_t num_pernos);   // t
// Depth (m) the foundation needs below the end of the anchorage.
double anclaje_recubrimiento_fondo(int tipo_anclaje, uint16_t indice_acero_pernos, uint32_t indice_diametro);
// 5 when the anchorage does not fit in the foundation (espesor_cimentacion
// NULL: 10000 m), else 0.
int anclaje_comprueba_espesor_cimentacion(int tipo_anclaje, uint16_t indice_acero_pernos, uint32_t indice_diametro,
                                          double longitud_anclaje, const double *espesor_cimentacion);
// Bond capacity (t) of one bolt's anchorage in the foundation concrete.
double anclaje_traccion_maxima(uint16_t indice_hormigon, uint16_t indice_acero_pernos, uint32_t indice_diametro,
                               int tipo_anclaje, double longitud_anclaje);

// --- analysis (coord_pernos: an array of 2D points) ---
// CIERTO when the plate is in equilibrium; the four outputs, all given or
// all NULL, are written only then.
int16_t anclaje_eje_neutro(uint16_t indice_hormigon, double ancho_x, double ancho_y, uint16_t indice_acero_pernos,
                           uint32_t indice_diametro, const array_t *coord_pernos, double N, double Mx, double My,
                           int tipo_norma, double *seno, double *coseno, double *E1, double *E2);
// New bars record of the bolts; empty it with sechorm_libera_pos_barras, then free it.
pos_barras_t *anclaje_crea_barras_pernos(const array_t *coord_pernos, uint16_t indice_acero_pernos,
                                         uint32_t indice_diametro);
double anclaje_deformacion_perno(double coord_local_mas_comprimida, double coord_local_mas_traccionada, double seno,
                                 double coseno, double E1, double E2, double x, double y);
double anclaje_coord_local_minima(const array_t *coord_pernos, double seno, double coseno);
// New array of doubles: the tension (t, positive) of each bolt.
array_t *anclaje_tracciones_pernos(double ancho_x, double ancho_y, const array_t *coord_pernos,
                                   uint16_t indice_acero_pernos, uint32_t indice_diametro, uint16_t indice_hormigon,
                                   int tipo_norma, double seno, double coseno, double E1, double E2);
// For each output given, a new array of doubles, one value per bolt.
void anclaje_cortantes_pernos(const array_t *coord_pernos, double Qx, double Qy, double T, array_t **cortantes_x,
                              array_t **cortantes_y, array_t **cortantes);
int anclaje_comprueba_pernos(double ancho_x, double ancho_y, const array_t *coord_pernos,
                             uint16_t indice_acero_pernos, uint32_t indice_diametro, int tipo_anclaje,
                             double longitud_anclaje, uint16_t indice_hormigon, double N, double Mx, double My,
                             double Qx, double Qy, double T);
