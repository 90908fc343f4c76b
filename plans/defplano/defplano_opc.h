// defplano_opc.h - the drawing options of the beam sheets kept for the
// whole installation: the beam envelopes' ENVOLVEN.PLT and the beam labels'
// ETIQUETA.PLT under /usr/VELK/PLANOS (both version 1).  A reader fills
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
