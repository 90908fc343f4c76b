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
#include "errvig.h"
#include "opcpanyo.h"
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

// ---------------------------------------------------------------------------
// Beam options, file version 14 (/usr/VELK/CONFIG/OPCVIGAS.N<code>)
// ---------------------------------------------------------------------------
// opcVigas_t owns its lattice widths, error list, numbering texts, slab
// prefix and separator and prestressed families; opccalc_libera_opcvigas
// frees them with the record.
// Rows in the order of the file; "A" codes (3, 5, 6, 7) and "B" codes (the
// others) have their own defaults for some rows.  A file of version 12 or 13
// holds the slab panel lines (opcpanyo) after row 41, and version 12 three
// ignored reals before row 61; rows 42 to 62 are only in files from version
// 12.  The writer writes version 14 without the panel lines.
#define Version_actual_Vigas 14
#define CRITNUM_NO_NUMERAR 0
#define CRITNUML_NO_INCLUIR_GRUPO 0
#define CRITNUML_INCLUIR_GRUPO 1
#define ARMMON_ANCLADA_EN_PROLONGACION 3

typedef struct {
    double ancho;
    uint16_t num_min, num_max;
} viga_celosia_t;

typedef struct {
    char *nombre;
    double area_activa_mm2, fck_destesar;
    uint16_t num_min_bovedillas;
} tipo_pretensada_t;

typedef struct {
    char *nombre;
    double alma, canto_tacon, descuelgue, sep_bovedillas;
    uint16_t indHorm;
    uint16_t num_tipos;
    tipo_pretensada_t *tipo;
} familia_pretensada_t;

typedef struct pretensadas_t {
    double tension_rotura, limite_elastico, coef_seguridad;
    uint16_t indAceroEstr, indDiamMinEstr;
    double sep_max_estribos;
    uint16_t num_familias;
    familia_pretensada_t *familia;
} pretensadas_t;

typedef struct {
    double coef_ParaMultiplicarEsfuerzos_de_Negativos;
    double coef_ParaMultiplicarEsfuerzos_de_Positivos;
} coefs_armado_de_jacenas_t;

typedef struct {
    double coef_RedistribucionNegativosVigas;
    double coef_RedistribucionNegativosForjado;
} coefs_redistribucion_t;

typedef struct {
    double long_refuerzo_estribos_despreciar, long_min_refuerzo_estribos;
    double capacidad_traccion_celosia, resistencia_cortante_celosia;
    BOOL celosia_refuerzo_con_estribos;
    double long_macizado_despreciar, long_min_macizado;
    double altura_bovedilla_rebajada, ancho_bovedilla_rebajada;
    uint16_t num_anchos_vigas_celosia;
    viga_celosia_t *viga_celosia;
    BOOL simetria_estribos, estribos_distinto_diametro, negativos_simetricos_un_tramo;
    double porcentaje_negativos_simetricos;
    double recubrimiento[3], recubrimiento_cimentacion[3];   // cm: top, bottom, side
    BOOL armadura_montaje;
    uint16_t crit_montaje_interior, crit_montaje_extremo;
    double solape_portaestribos, long_min_portaestribos;
    BOOL pata_positivos_siempre;
    uint16_t crit_pata_positivos;
    double pata_maxima_positivos_metros;
    uint16_t crit_pata_negativos;
    double pata_maxima_negativos_metros;
    errvigas_t *errores;
    BOOL numerar_primero_horizontales, horizontales_abajo_arriba, verticales_izq_der;
    BOOL dibujar_verticales_abajo_arriba;
    uint16_t crit_numeracion_vigas;
    char *texto_numeracion_vigas;   // criteria 1 and 2
    char *texto_numeracion_3;       // criterion 3
    uint16_t crit_numeracion_losas;
    BOOL losas_en_horizontal, losas_abajo_arriba, losas_izq_der;
    char *prefijo_numeracion_losas;
    char *separador_numeracion_losas;
    pretensadas_t pretensadas;
    BOOL macizar_antes_de_celosias;
    uint16_t porc_long_min_negativos[3], porc_long_min_positivos[2], porc_long_max_negativos;
    coefs_armado_de_jacenas_t coefs_armado_de_jacenas;
    BOOL multiplica_duplicando;
    uint16_t crit_montaje_separacion;
    double coef_canto_pilar_cuantias;
    BOOL anclar_en_apoyo;
    double long_anclaje_recta_italia, long_anclaje_reduccion_italia;
    coefs_redistribucion_t coefs_redistribucion_de_negativos;
    double torsion_largas, torsion_cortas, torsion_losas, torsion_retis, torsion_viguetas,
        torsion_inclinadas, longitudBarraTorsion;
    double consideracion_torsion;
} opcVigas_t;

opcVigas_t *opccalc_opcvigas_defecto(int norma);
void opccalc_torsion_defecto(int norma, opcVigas_t *opcVigas);
// The code's options: its file, or the defaults with the five lattice widths
// and the old archive's prestressed options when there is none.  A legacy
// cuanminf.def is first converted into the files of codes 1 to 6 and
// deleted; *opcPanyos (may be NULL) takes the panel lines of old files and
// is replaced by the code's panel options after a conversion.
opcVigas_t *opccalc_lee_opcvigas(int norma, opcPanyos_t **opcPanyos);
void opccalc_graba_opcvigas(int norma, opcVigas_t *opcVigas);
void opccalc_libera_opcvigas(opcVigas_t *opcVigas);
// The record in a text option file or a binary job file; opcPanyos takes
// the panel lines of versions 12 and 13 (may be NULL: they are skipped into
// a throw-away record).  *reescribir (may be NULL) is set when the file is
// of a form that must be written again.
void opccalc_serializa_opcvigas(opcVigas_t *opcVigas, opcPanyos_t *opcPanyos, FILE *fichero,
                                BOOL grabar, BOOL binario, BOOL *reescribir);
char *opccalc_nombre_opcvigas(int norma);

// ---------------------------------------------------------------------------
// The longest slab bar of design code norma, asked of the user (8 to 12 m,
// in steps of 0.01) from the code's slab reinforcement options, which are
// written back when the user accepts; CIERTO then.
BOOL opccalc_pide_longitud_losas(int norma);
