// defectos.h - the floor program's settings and the defaults file
// "paramvar.uni" of the working directory.
//
// About one hundred and thirty settings live here, one a line of the file:
// built-in values, then the file, then the environment switches, then the
// checks.  Setters marked below set the changed flag; def_termina writes the
// file back only when it is set.  The module also keeps the job name and
// start path taken from the last-job file, the indexes of the international
// settings and the unit texts.
//
// The file (format 1, 174 lines, one value a line, lines ending CR LF):
//   line 1    "FORMATO 1"; a file without it is format 0 and its first
//             line is vdef_entr_vta (lines 173 and 174 are then not read)
//   line 174  the grouping extension's overlap option of the slab
//             reinforcement modification, mal_extension_solapes; a file
//             written before it existed ends at line 173 and reads as 1
//   integers  "%d\t"; reals "%lf\t" when |v| >= 0.999999, else "%lg\t";
//             lines 2, 3 and 173 "%.3f"; characters "%c\t"; texts bare
//   reserved  written with their value, skipped on reading
// Reading stops at the first line that cannot be read; the settings after
// it keep their values.  The line-by-line table is in defectos.cpp.
//
// Departures from the design this module follows:
//   - a line longer than its 30 (90) character buffer is read whole and cut,
//     so it no longer shifts every later setting by one line;
//   - texts drop their actual line end, CR LF or LF (the design dropped two
//     characters whatever they were; a shorter line now gives an empty text);
//   - a value that is not a number, or that does not fit its variable (line
//     2 x 100 in 16 bits, byte settings in a byte), keeps its built-in value
//     instead of an undefined conversion;
//   - the writer writes CR LF itself, whatever the platform, and replaces the
//     file through a temporary one;
//   - the job name from the last-job file is copied into its 30-character
//     field with bounds.
#pragma once

#include <cstdint>
#include "plat_base.h"
#include "velkconf.h"

#define DEF_FICHERO "paramvar.uni"
#define DEF_FORMATO 1
#define DEF_NUM_LINEAS 174
#define DEF_MAX_NOMBRE_OBRA 30

// --- start and end ---
void def_inicializa(void);
int def_lee_defectos(void);
int fdu_lee_fichero(void);
int fdu_graba_fichero(void);
int def_termina(void);
void def_libera(void);
void def_lee_ultima_obra(void);
int def_asigna_internacional(const internacional_t *inter);   // the language index

// --- accessors of the table ---
double def_valor_real(int i);                   // i 0 or 1: lines 16, 17
void def_asigna_valor_real(int i, double valor);  // marks changed
int16_t def_valor_entero(int i);                // i 0..2: lines 18..20
void def_asigna_valor_entero(int i, int16_t valor);
int16_t def_valor_entero_2(void);
void def_asigna_valor_entero_2(int16_t valor);
double def_angulo(void);                        // line 22
void def_asigna_angulo(double valor);
double def_entr_vta(void);                      // line 173
int def_asigna_entr_vta(double valor);          // 1 when it changed (and marks), else 0
double def_panch(void);
void def_asigna_panch(double valor);            // not stored: does not mark
void def_asigna_palt(double valor);
double def_palt(void);
double def_pentre(void);
void def_asigna_pentre(double valor);
double def_valor_linea_2(void);                 // line 2 / 100
double def_valor_linea_3(void);
int16_t def_porcentaje_norma(int16_t valor);    // the design code's default for -1

// --- joist moments: the value given to joists, the zones and the labels ---
// Each setter keeps the value within its range and marks the settings changed.
int16_t def_momento_vigueta(void);              // line 20, internal moment units
void def_asigna_momento_vigueta(int16_t valor);
int16_t def_tolerancia_momentos(void);          // line 2, percent (20)
void def_asigna_tolerancia_momentos(int16_t porcentaje);   // 0..100
uint8_t def_momentos_por_tipo(void);            // line 26: zones by joist type (1) or moment (0)
void def_asigna_momentos_por_tipo(uint8_t si);
uint8_t def_momento_medio(void);                // line 25: zone value the average (1) or maximum (0)
void def_asigna_momento_medio(uint8_t si);
uint8_t def_ver_momentos(void);                 // line 24 (1)
void def_asigna_ver_momentos(uint8_t si);
uint8_t def_ver_cortantes(void);                // line 164
void def_asigna_ver_cortantes(uint8_t si);
// The three label styles, lines 61..63: the first 0..4, the others 0..1.
uint8_t def_estilo_etiqueta_1(void);
void def_asigna_estilo_etiqueta_1(uint8_t estilo);
uint8_t def_estilo_etiqueta_2(void);
void def_asigna_estilo_etiqueta_2(uint8_t estilo);
uint8_t def_estilo_etiqueta_3(void);
void def_asigna_estilo_etiqueta_3(uint8_t estilo);

// --- the listing defaults ---
// Held in their lines (52 lines a page, 53 to a file, 54 bold titles, 59
// the mark of the shared listing dialog, 68 the option bits of the beam
// reinforcement listing, 124..126 the force kinds it lists, 170 its last
// mark).  The setters keep the value in its line's range and do not mark
// the settings changed: the dialog that sets them does.
int16_t lst_lineas_pagina(void);
void lst_asigna_lineas_pagina(int16_t valor);
uint8_t lst_a_fichero(void);
void lst_asigna_a_fichero(uint8_t valor);
uint8_t lst_negrita(void);
void lst_asigna_negrita(uint8_t valor);
uint8_t lst_marca_tipo1(void);
void lst_asigna_marca_tipo1(uint8_t valor);
uint8_t lst_bits_armado(void);            // bits 0..6; bit 6 the reduced listing
void lst_asigna_bits_armado(uint8_t valor);
uint8_t lst_opc_momentos(void);
uint8_t lst_opc_cortantes(void);
uint8_t lst_opc_torsiones(void);
void lst_asigna_opc_fuerzas(uint8_t momentos, uint8_t cortantes, uint8_t torsiones);
int16_t lst_opcion_19(void);
void lst_asigna_opcion_19(int16_t valor);
// Line 65: the floor's tramadas (named panel groups) group the panels in
// the joist listings and give the shared listing dialog its tramada caption.
uint8_t def_usar_tramadas(void);

// --- any line, for the modules that read one setting ---
// The value of line n as it is held (integers, reals, the character or the
// text of the line); 0, "" for a line of another kind.
int32_t def_entero_linea(int n);
double def_real_linea(int n);
char def_caracter_linea(int n);
const char *def_texto_linea(int n);
// Setting line n by number (the variable parameters dialog): an integer
// that fits the line, a real (single precision where the line is), a text
// of at most the line's width; each marks the settings changed and answers
// FALSO, changing nothing, for a line of another kind or a value that does
// not fit.
BOOL def_asigna_entero_linea(int n, int32_t valor);
BOOL def_asigna_real_linea(int n, double valor);
BOOL def_asigna_texto_linea(int n, const char *texto);

// --- module state ---
BOOL def_cambiado(void);
void def_marca_cambiado(void);          // the file is written at the end
// The colours of beams with errors and of touched beams (lines 97, 98,
// palette indices 0 to 15, 12 and 5 for a value outside): read from the
// file they become the floor drawing's (eav.h); set here, both, and the
// settings are marked changed.
void def_asigna_colores_vigas(int16_t error, int16_t tocadas);
void def_borra_cambiado(void);          // the batch end: the file is left as it is
extern char vdefRefBase[4];              // base of trimmer references of new floors
// Line 174: a grouping extended over alignments removes every bar its new
// bundles overlap (1) or only the bars they contain (0); read with the
// file, written from here, set by the extension's option dialog.
extern uint8_t mal_extension_solapes;
const char *def_ref_base_copia(void);    // the copy made at initialisation
const char *def_nombre_obra(void);       // NULL when the last-job file gave none
const char *def_nombre_obra_30(void);    // the 30-character field
const char *def_ruta_inicio(void);
// The job is looked for by its name in the default folder again.
void def_olvida_ruta_inicio(void);
int def_indice_idioma(void);             // 255 before the first def_asigna_internacional
int def_indice_norma(void);
int def_indice_unidades(void);
const char *def_texto_unidad(int i);     // 0 force, 1 force per length, 2 force per area
int def_nivel_prueba(void);              // ENPRUEBA's number, 0 when unset
BOOL def_no_agrupar(void);               // NOAGRUDE1 set
BOOL def_no_desplazar_barras(void);      // NODESPBARRAS set
int16_t def_grupo_cimentacion(void);     // 1 when LOSAS_CIM is not set
int16_t def_simbolos_losas(void);        // 1 when SIMB_LOSAS is set
uint8_t def_interruptor_paneles(void);   // 1 on every start
