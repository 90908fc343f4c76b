// opccalc.h - calculation options of columns of each design code.
//
// The column design is steered by the column options opcPil_t of the
// design code (concrete code 1 to 7).  Each code has its text file
// /usr/VELK/CONFIG/OPCPIL.N<code, two digits>; a missing file gives the
// code's built-in defaults.  The job file stores its own copy in binary
// form through the same serialiser.
//
// Stored form, one line per row in this order (text lines exactly as
// written below, CR LF ends; keyword rows one of their two words, the
// first for CIERTO; "from" is the first file version holding the row,
// older files leave the default in place):
//    1 version                    "%hu\t; version"                      0
//    2..4 fixity, axial and torsional stiffness coefficients             0
//    5..7 shear deformation, stirrups in the floor, head reinforcement   0
//    8 head zone length, spacing; 9 foot reinforcement; 10 foot zone     0
//   11 split at floors; 12 maximum length to join                       0
//   13 length to join with a connection                                 2
//   14 stirrup cover (cm)                                               0
//   15..18 continuity criteria (32-bit, stored 16-bit)                  1
//   19 unsymmetrical difference, percent, read into [0, 300]            1
//   20 fraction of area of the 2D reinforcement                         7
//   21, 22 steel columns' first profile, needed profile as calculation  0
//   23 cut starters in the last span                                    3
//   24, 25 reduced anchorage at the top and other floors                4
//   26..28 hatch kinds of a column that starts, continues, ends         5
//   29 largest depth-change ratio of a transition; 30 bar length step   6
// A file of a version newer than this program's is reported and not read:
// the code's defaults stand.  Files are written under a temporary name in
// the same folder and renamed over the old one.
#pragma once

#include <cstdint>
#include <cstdio>
#include "plat_base.h"

#define Version_actual_Pilares 7
#define RAYADO_2_DIR 2

typedef struct {
    double coef_empotramiento_ultima_planta;
    double coef_rigidez_axil;
    double coef_rigidez_torsion;
    BOOL con_deformacion_cortante;
    BOOL estribos_en_forjado;
    BOOL refuerzo_estribos_cabeza;
    double longitud_refuerzo_cabeza, separacion_refuerzo_cabeza;
    BOOL refuerzo_estribos_pie;
    double longitud_refuerzo_pie, separacion_refuerzo_pie;
    BOOL dividir_armado_plantas;
    double longitud_maxima_unir;
    double longitud_unir_con_conexion;
    double recubrimiento_geometrico_estribos;   // cm
    int32_t continuidad_area;
    int32_t continuidad_diametro_esquinas;
    int32_t continuidad_numero_caras;
    int32_t continuidad_diametro_caras;
    double porcentaje_armado_no_simetrico;
    double porcentaje_area_armado2d;
    BOOL dimensionar_desde_primer_perfil;
    BOOL perfil_necesario_como_calculo;
    BOOL cortar_esperas_ultimo_tramo;
    BOOL reducir_anclaje_ultima_planta;
    BOOL reducir_anclaje_resto_plantas;
    uint16_t rayado_nace, rayado_continua, rayado_muere;
    double rel_max_delta_h_transicion;
    double redondeo_longitud_barras;   // m
} opcPil_t;

opcPil_t *opccalc_opcpil_defecto(int norma);
opcPil_t *opccalc_lee_opcpil(int norma);
void opccalc_graba_opcpil(int norma, opcPil_t *opcPil);
void opccalc_libera_opcpil(opcPil_t *opcPil);
// The whole record in a text option file or a binary job file.
void opccalc_serializa_opcpil(opcPil_t *opcPil, FILE *fichero, BOOL grabar, BOOL binario);
char *opccalc_nombre_opcpil(int norma);   // new string, free with cad_libera
