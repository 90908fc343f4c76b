// defplano_opc.h - the drawing options of the other plan kinds kept for the
// whole installation under /usr/VELK/PLANOS: the beam envelopes'
// ENVOLVEN.PLT and the beam labels' ETIQUETA.PLT (both version 1), the
// frames' PLORIX.PLT (0), the beam plans' VIGAS.PLT (1), the foundation-load
// plans' CARGCIM.PLT (2), the column details' DESPPIL.PLT (1) and the
// column schedule's CUADPIL.PLT (1).  A reader fills
// the caller's record, with the defaults when the file is missing (the
// file is not made); a writer replaces the file with the current version.
//
// ENVOLVEN.PLT: the version line "1\t", tam_1, tam_2, tam_3, tam_4, then the
// five thicknesses.  ETIQUETA.PLT: "1\t", "ancho alto\t; Recuadro mm", the
// thicknesses of elements 2, 3, 5, 9, 7, the sizes of elements 1, 4, 6, 8,
// 10, 11, 12, the three span dimensions, the assembly description, its
// length, the first bottom bar's length (keyword pairs) and the bar length
// word ("con_Longitud_Total", "con_longitud_desde_cara",
// "con_longitud_desde_eje").
//
// Departures, faults mended:
//   - a newer version (read as the current one after an assertion), a
//     keyword line that is neither word, a bar length word none of the
//     three (read as "from the axis" after an assertion), a number out of
//     its range and the end of the file (the program ended with exit code
//     4): the file is not read, one warning names it and the line, the
//     record keeps the defaults and the file is left as it is;
//   - a thickness or size word none of the five reads as normal, said once
//     with its line;
//   - a CARGCIM.PLT text style other than 0 (an assertion read on) refuses
//     the file, and a separation that is not a number of 0 to 1 m too;
//   - both files are written through a temporary file renamed over the old
//     one; a bar length outside 0..2 is refused (nothing written) rather
//     than written without its line.
#pragma once

#include <cstddef>
#include <cstdint>

#include "plat_base.h"

struct tpl_error_t;

#define DEFPLANO_FICHERO_ENVOLVENTES "/usr/VELK/PLANOS/ENVOLVEN.PLT"
#define DEFPLANO_FICHERO_ETIQUETAS "/usr/VELK/PLANOS/ETIQUETA.PLT"
#define DEFPLANO_VERSION_ENVOLVENTES 1
#define DEFPLANO_VERSION_ETIQUETAS 1

#define LONGITUD_TOTAL 0
#define LONGITUD_DESDE_CARA 1
#define LONGITUD_DESDE_EJE 2

// The envelope sheet's options: text sizes and line thicknesses (0..4).
typedef struct defplano_envolventes_t {
    int16_t tam_1;
    int16_t grosor[5];
    int16_t tam_2, tam_3, tam_4;
} defplano_envolventes_t;

// The label sheet's options: the label box in millimetres and the twelve
// styled elements of the label drawing in its order.
typedef struct defplano_etiquetas_t {
    uint16_t anchoRecuadro, altoRecuadro;
    int16_t e1_tam, e2_grosor, e3_grosor, e4_tam, e5_grosor, e6_tam, e7_grosor, e8_tam, e9_grosor, e10_tam, e11_tam;
    int16_t acotarLuzAEjes, acotarLuzACarasInteriores, acotarLuzACarasExteriores;
    int16_t e12_tam;
    int32_t longitudBarras;   // LONGITUD_TOTAL, LONGITUD_DESDE_CARA, LONGITUD_DESDE_EJE
    int16_t descripcionMontaje, longitudMontaje, longitudPrimerPositivo;
} defplano_etiquetas_t;

typedef struct defplano_porticos_t {
    int16_t grosor_1, tam_1, grosor_2, tam_2, tam_3, grosor_3;
} defplano_porticos_t;

typedef struct defplano_vigas_t {
    int16_t tam[9];
    int16_t grosor[5];
} defplano_vigas_t;

typedef struct defplano_cargcim_t {
    uint16_t estilo_texto;   // always 0
    int16_t tam_1, tam_2, tam_3, grosor_1;
    double sep_margen, sep_lineas;
    int16_t con_unidades_y_signos, unidades_y_signos_tam;
    int16_t grosor_2, grosor_3, tam_4, tam_5;
} defplano_cargcim_t;

typedef struct defplano_desppil_t {
    int16_t grosor_1, tam_1, grosor_2, grosor_3, grosor_4, grosor_5, tam_2, tam_3, tam_4, tam_5, tam_6, grosor_6,
        grosor_7, tam_7, grosor_8, grosor_9, tam_8;
} defplano_desppil_t;

typedef struct defplano_cuadpil_t {
    int16_t grosor_1, grosor_2, grosor_3, grosor_4, tam_1, tam_2, tam_3, tam_4, tam_5, grosor_5;
} defplano_cuadpil_t;

// The stairs' options: each drawing element's switch with its thickness and
// size; the reinforcement's four layers and, when any is on, the bar texts.
typedef struct defplano_escaleras_t {
    int16_t con_contorno, contorno_grosor;
    int16_t con_tipos_de_apoyo, tipos_de_apoyo_grosor, tipos_de_apoyo_tam;
    int16_t con_sombreado_apoyos, sombreado_apoyos_grosor;
    int16_t con_cotas, cotas_grosor, cotas_tam;
    int16_t con_cortes, cortes_grosor, cortes_tam;
    int16_t con_sentido_recorrido, con_sentido_antihorario, con_dibujar_seccion_acotada_aparte;
    int32_t divEscala_seccion;
    int16_t con_arm_long_inf, con_arm_long_sup, con_arm_trans_inf, con_arm_trans_sup;
    int16_t arm_grosor;
    int16_t con_diametro, diametro_grosor, diametro_tam;
    int16_t con_longitud, longitud_grosor, longitud_tam;
    int16_t con_posicion, posicion_grosor, posicion_tam;
    int16_t con_patillas, patillas_grosor, patillas_tam;
    int16_t grosor_1, grosor_2, tam_1;
    int16_t con_peldanyos, peldanyos_grosor;
} defplano_escaleras_t;

#define DEFPLANO_FICHERO_ESCALERAS "/usr/VELK/PLANOS/ESCALERA.PLT"
// ESCALERA.PLT (version 1): the switches in the record's order, each with
// its thickness and size when set; when a reinforcement layer is on, the
// four bar-text groups and then the bars' thickness; the two thicknesses
// and the size; the steps' switch and thickness; the section's scale
// divisor last ("%d\t", no line end, since 1).  A missing file: everything
// drawn (the walking line too), no steps, the section at 1:50.  A scale
// divisor outside 1..100000 refuses the file.
void defplano_escaleras_defecto(defplano_escaleras_t *o);
BOOL defplano_lee_escaleras(defplano_escaleras_t *o);
BOOL defplano_lee_escaleras_texto(const char *texto, size_t tam, const char *nombre, defplano_escaleras_t *o,
                                  struct tpl_error_t *error);
BOOL defplano_graba_escaleras(const defplano_escaleras_t *o);
char *defplano_texto_escaleras(const defplano_escaleras_t *o);

#define DEFPLANO_FICHERO_PORTICOS "/usr/VELK/PLANOS/PLORIX.PLT"
#define DEFPLANO_FICHERO_VIGAS "/usr/VELK/PLANOS/VIGAS.PLT"
#define DEFPLANO_FICHERO_CARGCIM "/usr/VELK/PLANOS/CARGCIM.PLT"
#define DEFPLANO_FICHERO_DESPPIL "/usr/VELK/PLANOS/DESPPIL.PLT"
#define DEFPLANO_FICHERO_CUADPIL "/usr/VELK/PLANOS/CUADPIL.PLT"

// The values of a missing file (the beam plans' and the foundation-load
// plans' under the international setting's design code).
void defplano_porticos_defecto(defplano_porticos_t *o);
void defplano_vigas_defecto(defplano_vigas_t *o);
void defplano_vigas_defecto_norma5(defplano_vigas_t *o);
void defplano_cargcim_defecto(defplano_cargcim_t *o);
void defplano_cargcim_defecto_norma5(defplano_cargcim_t *o);
void defplano_desppil_defecto(defplano_desppil_t *o);
void defplano_cuadpil_defecto(defplano_cuadpil_t *o);
// Readers as the beam sheets' (defaults when missing or refused; FALSO only
// when refused), their forms over bytes, writers and texts.
BOOL defplano_lee_porticos(defplano_porticos_t *o);
BOOL defplano_lee_vigas(defplano_vigas_t *o);
BOOL defplano_lee_cargcim(defplano_cargcim_t *o);
BOOL defplano_lee_desppil(defplano_desppil_t *o);
BOOL defplano_lee_cuadpil(defplano_cuadpil_t *o);
BOOL defplano_lee_porticos_texto(const char *texto, size_t tam, const char *nombre, defplano_porticos_t *o,
                                 struct tpl_error_t *error);
BOOL defplano_lee_vigas_texto(const char *texto, size_t tam, const char *nombre, defplano_vigas_t *o,
                              struct tpl_error_t *error);
BOOL defplano_lee_cargcim_texto(const char *texto, size_t tam, const char *nombre, defplano_cargcim_t *o,
                                struct tpl_error_t *error);
BOOL defplano_lee_desppil_texto(const char *texto, size_t tam, const char *nombre, defplano_desppil_t *o,
                                struct tpl_error_t *error);
BOOL defplano_lee_cuadpil_texto(const char *texto, size_t tam, const char *nombre, defplano_cuadpil_t *o,
                                struct tpl_error_t *error);
BOOL defplano_graba_porticos(const defplano_porticos_t *o);
BOOL defplano_graba_vigas(const defplano_vigas_t *o);
BOOL defplano_graba_cargcim(const defplano_cargcim_t *o);
BOOL defplano_graba_desppil(const defplano_desppil_t *o);
BOOL defplano_graba_cuadpil(const defplano_cuadpil_t *o);
char *defplano_texto_porticos(const defplano_porticos_t *o);
char *defplano_texto_vigas(const defplano_vigas_t *o);
char *defplano_texto_cargcim(const defplano_cargcim_t *o);
char *defplano_texto_desppil(const defplano_desppil_t *o);
char *defplano_texto_cuadpil(const defplano_cuadpil_t *o);

void defplano_envolventes_defecto(defplano_envolventes_t *envolventes);
void defplano_etiquetas_defecto(defplano_etiquetas_t *etiquetas);

// The file's options, the defaults when it is missing or refused (one
// warning naming it and the line); FALSO only when refused.
BOOL defplano_lee_envolventes(defplano_envolventes_t *envolventes);
BOOL defplano_lee_etiquetas(defplano_etiquetas_t *etiquetas);
// The same over a file's bytes (nombre names it in the refusal); nothing
// shown.  FALSO: refused, error says where, the record the defaults.
BOOL defplano_lee_envolventes_texto(const char *texto, size_t tam, const char *nombre,
                                    defplano_envolventes_t *envolventes, struct tpl_error_t *error);
BOOL defplano_lee_etiquetas_texto(const char *texto, size_t tam, const char *nombre, defplano_etiquetas_t *etiquetas,
                                  struct tpl_error_t *error);
// The file replaced through a temporary file; FALSO when it could not be
// written (or the record holds a value the file cannot).
BOOL defplano_graba_envolventes(const defplano_envolventes_t *envolventes);
BOOL defplano_graba_etiquetas(const defplano_etiquetas_t *etiquetas);
// The files' texts (new strings, cad_libera; NULL for a record the file
// cannot hold).
char *defplano_texto_envolventes(const defplano_envolventes_t *envolventes);
char *defplano_texto_etiquetas(const defplano_etiquetas_t *etiquetas);
