// dlgselpl.h - the plan selection dialog (ENTORNO dialog 307): the job's
// plan list as a table, one line a plan, with the plans added, copied and
// deleted, switched on and off for production, given a title block,
// annotations, a kind and an output device; beside the table the options of
// the current plan.  The dialog edits a working copy: the caller's list is
// replaced by it only on acceptance, and the list file is written then.
// The batch modes show nothing: the list is saved and its title-block
// fields brought up to date.
//
// The table is item 1 when several kinds are offered (columns: produced,
// annotations, kind, title-block frame, device), item 134 when one kind is
// offered (produced, annotations, frame, device) and item 148 when that
// kind is a single-program one (produced, frame, device).  A cell clicked
// twice is edited: the flags toggle (the reduced tables through their
// two-entry pop-ups 135, 141, 136), the kind and the device are chosen
// with pop-up 14 over the cell.  Items 2, 15 and 3 add, copy and delete a
// plan; 24 the title blocks, 25 the details, 50 the layers, 110 saves now.
//
// The options panel shows the kind's items; this version has the panels of
// the floor plans and the load plans (groups 20, 21, divisor 22, the floor
// plan definition 23 or the load configuration 227, the quantity flags 27
// and 29, 27 with its button 28 for the bar labels, the options button 88 opening the floor plan definitions), of the beam plans (groups, divisors 22 and 100), of the column
// details (floors 9, 10, divisors 11, 12, the detail, table and summary
// flags 101, 103, 105, what is drawn 130, base plates 59) and of the column
// schedule (floors 116, 117, divisor 118, flags 119, 128, 142, 143, 59),
// of the foundation loads (divisor 22, the column flags 31 to 34, 122, 123,
// the moments 125 with the shears 126 under them) and of the ducts (floors
// 116, 117 from floor 0 or groups 20, 21, divisor 118 or 22, dimensioned 131,
// single-line 132 or real 133; the foundation loads' dimensions to the fixed
// point 145 or the centre 146, under label 147, while positions or fixed
// points are dimensioned),
// and of the setting-out plans (by groups 48 or floors 49 with their pairs
// 91, 92 and 95, 96 from floor 0, divisor 98, slab quantities 127, the
// columns' options 31 to 34 under heading 30, contours and holes 35 with
// 36 to 38, beams 39 with 40 to 47 and 144, each group shown while its
// switch is on), and of the wall elevations (floors 9, 10 from floor 1,
// divisor 22, quantities 27, 29, elevation 212 with its bars 213, section
// 214 with its bars 216 and their thickness 218 and size 220, its contour
// 221 with 223 and 225, the cover 226).  The setting-out, foundation-load
// and duct plans carry their dimension texts' units and decimals 107 and
// size 121 (the ducts' while dimensioned).  The family plans of the
// supported-slab, basement-wall, corbel and sibling-beam programs show
// divisor 52, sizes 139, 140, 107, 121 and the quantities 27, 29 (the
// basement walls also their checks 149 to 154); the punching plans divisor
// 52, the details' size 139, 107, 121, the reinforcement table 150 and the
// reinforcement detail 161 with its divisor 162 shown under it; the stairs
// plans divisors 11, 12 (labels 158, 159), checks 155 to 157, what is drawn
// 160, units 107 without a size, the quantities and the options button 88
// (the stairs options).
//
// A typed number that is refused (out of range, not a number, a bound that
// is not whole) is not stored and its item shows the stored value again;
// an accepted one is shown as stored.
//
// Departures on purpose:
// - Plans of kinds the running program does not offer were dropped from the
//   working copy and, on acceptance, from the saved list (the floor mode's
//   dialog lost the column plans the column-entry mode had set up): they are
//   still left out of the table, said once ("#667#"), and kept after the
//   edited plans in the list that is saved.
// - A setting-out plan stored with contours but no columns, or beams but no
//   contours (another version's file), was an assertion when shown: the
//   nesting is made good (the columns, the contours switched on) and shown.
// - The wall elevations' items keep their places in the panel (no item moves
//   while the kind is shown): the panel's layout has room for them.
// - The supply installations (12, 21): the combination pop-up 164 (label
//   163) filled again with the installation's texts each time the plan is
//   shown, the plan's index past them stored as the one shown; kind 12 the
//   divisor 183 (1 to 9999), the nodes 165 with 166-173 and the spans 174
//   with 175-181 (texts' sizes only while texts are drawn, the additional
//   texts' options and frame only with them), the tables button 184; kind
//   21 the divisors 207 and 209, the five lines 191-200 each a check and a
//   thickness, the double line 201 with the pipe line, the size 203, the
//   value 211 (an angle, 0 to 90 degrees in the user's units, none of
//   decimals) and the buttons 204 and 205.  The buttons call the
//   installation program's slots on the plan's flag arrays.  An added
//   installation plan, a plan given that kind and one given another device
//   get the divisor that fits the installation on the default sheet of the
//   device's format (at most 9999, the most the item takes).
// - A missing slot of the installation program was a failed assertion when
//   its button was pressed or the plan shown: the button (or the
//   combination pop-up) is shown disabled and no slot is called; with no
//   combination texts the plan keeps its index.
// - Kind 21's divisors were read as any whole number: a divisor below 1
//   would divide the drawing by zero or turn it over, so they take whole
//   numbers from 1 up and show the stored value again otherwise.
// - The label displacements button 124 calls the column side's slot with
//   the job, the working plan list and the row shown; without the job or
//   the slot the button is disabled and nothing is called (the sheets'
//   renumbering and the job's records are the slot's).
// - The steel-frame plans (5): divisor 52, the job's views (86 a pop-up of
//   20 rows, 87 the only one's name, neither without views: the list is
//   nomvista's and nothing of this suite fills it yet, so the index is kept
//   instead of asserting), the checks 53-57 of the first five flags, the
//   xy/xz pop-ups 80-84, the eight optional values (checks 63-77, edits
//   64-78 shown while checked, 0.001 to 1000 kept to three decimals), the
//   profile 79, the footings 58, the base plates 59 with 60 and the frame
//   drawing options 88 (PLORIX.PLT written only when dialog 601 is
//   accepted).  Its items keep their places (no item moves).
//   Labels 108 and 109 beside the units
//   pop-up carry no text.  Check 59 carries its button 60 (the base plates' options),
//   27, 101 and 103 their buttons 28, 102 and 104 (the bar labels), and the
//   options button 88 opens the floor plan definitions (kinds 1, 22), the
//   column options (0, 6), the foundation-load options (7) and the stairs
//   options (15).
// - A stairs plan stored with neither the plan nor the section was an
//   assertion when shown: it shows and keeps the section.
// - The stairs' options button keeps its place (row 14) instead of moving
//   beside the table: no item moves while a kind is shown.
// - Broken caller contracts (a single-program kind offered with another,
//   a floor plan kind without its definitions) are reported and the dialog
//   goes on without the offending kind's options.
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "plat_base.h"

struct fncPlanos;
struct obra_t;
struct tipo_plano_t;
struct plano_t;
struct lista_planos_planta_t;

// Item identifiers of dialog 307 used by the code and the tests.
enum {
    DLGSELPL_DIALOGO = 307,
    DLGSELPL_ACEPTAR = 0,
    DLGSELPL_LISTA = 1,
    DLGSELPL_MAS = 2,
    DLGSELPL_MENOS = 3,
    DLGSELPL_MARCO = 4,
    DLGSELPL_CANCELAR = 13,
    DLGSELPL_POPUP_CELDA = 14,
    DLGSELPL_COPIA = 15,
    DLGSELPL_GRUPO_INICIAL = 20,
    DLGSELPL_GRUPO_FINAL = 21,
    DLGSELPL_ESCALA = 22,
    DLGSELPL_TIPO_PLANTA = 23,
    DLGSELPL_CAJETINES = 24,
    DLGSELPL_DETALLES = 25,
    DLGSELPL_TEXTO_DETALLES = 26,
    DLGSELPL_TABLA_MEDI = 27,
    DLGSELPL_ROTULOS = 28,
    DLGSELPL_RESUMEN_MEDI = 29,
    DLGSELPL_CAPAS = 50,
    DLGSELPL_OPCIONES = 88,
    DLGSELPL_ESCALA_SECCIONES = 100,
    DLGSELPL_GRABA = 110,
    DLGSELPL_LISTA_REDUCIDA = 134,
    DLGSELPL_POPUP_DIBUJAR = 135,
    DLGSELPL_POPUP_CUADRO = 136,
    DLGSELPL_POPUP_COSMETICA = 141,
    DLGSELPL_LISTA_SIN_EDICION = 148,
    DLGSELPL_CONF_CARGAS = 227,
    DLGSELPL_SIN_CONF_CARGAS = 228,
    // column details (kind 0) and the column schedule (kind 6)
    DLGSELPL_PLANTA_INICIAL = 9,
    DLGSELPL_PLANTA_FINAL = 10,
    DLGSELPL_ESCALA_H = 11,
    DLGSELPL_ESCALA_V = 12,
    DLGSELPL_PLACAS = 59,
    DLGSELPL_BOTON_PLACAS = 60,
    DLGSELPL_DESPIECE_DETALLE = 101,
    DLGSELPL_ROTULOS_DETALLE = 102,
    DLGSELPL_DESPIECE_TABLA = 103,
    DLGSELPL_ROTULOS_TABLA = 104,
    DLGSELPL_DESPIECE_RESUMEN = 105,
    DLGSELPL_DESPIECE_DIBUJAR = 130,
    DLGSELPL_CUADRO_INICIAL = 116,
    DLGSELPL_CUADRO_FINAL = 117,
    DLGSELPL_CUADRO_ESCALA = 118,
    DLGSELPL_CUADRO_RESUMEN = 119,
    DLGSELPL_CUADRO_ESTRIBOS = 128,
    DLGSELPL_CUADRO_LONG_BARRAS = 142,
    DLGSELPL_CUADRO_LONG_ESTRIBOS = 143,
    // foundation loads (kind 7) and ducts (kinds 8 and 9)
    DLGSELPL_CIM_REFERENCIAS = 31,
    DLGSELPL_CIM_DIMENSIONES = 32,
    DLGSELPL_CIM_POSICION = 33,
    DLGSELPL_CIM_PUNTO_FIJO = 34,
    DLGSELPL_CIM_DESNIVELES = 122,
    DLGSELPL_CIM_ARRANQUES = 123,
    DLGSELPL_CIM_ROTULOS = 124,         // button: the label offsets of the sheet
    DLGSELPL_CIM_MOMENTOS = 125,
    DLGSELPL_CIM_CORTANTES = 126,
    DLGSELPL_CIM_AL_PUNTO_FIJO = 145,   // radios of the dimensions' reference
    DLGSELPL_CIM_AL_CENTRO = 146,
    DLGSELPL_CIM_SEPARADOR = 147,
    DLGSELPL_CONDUCTOS_ACOTADO = 131,
    DLGSELPL_CONDUCTOS_UNIFILAR = 132,   // radios: single-line or real ducts
    DLGSELPL_CONDUCTOS_REAL = 133,
    // the dimension texts of kinds 4, 7, 8 and 9: units and decimals (label
    // 106, with 108 and 109 beside it) and size (label 120)
    DLGSELPL_COTAS_UNIDADES = 107,
    DLGSELPL_COTAS_TAMANYO = 121,
    // the family plans of the supported-slab, basement-wall, corbel and
    // sibling-beam programs (kinds 10, 11, 13, 14): divisor, two text sizes
    // and, for the basement walls, six checks
    DLGSELPL_FAMILIA_ESCALA = 52,
    DLGSELPL_FAMILIA_TAMANYO1 = 139,
    DLGSELPL_FAMILIA_TAMANYO2 = 140,
    DLGSELPL_SOTANO_CARGAS = 149,
    DLGSELPL_SOTANO_JUNTA_BASE = 154,
    // punching plans (kind 17): 139 the details' text size, 150 the
    // reinforcement table, 161 the reinforcement detail with its divisor 162
    DLGSELPL_PUNZO_DETALLE = 161,
    DLGSELPL_PUNZO_ESCALA_DETALLES = 162,
    // stairs plans (kind 15): divisors 11 (plan) and 12 (section), checks
    // 155-157, what is drawn 160 (label 129)
    DLGSELPL_ESCALERA_ARMADURA = 155,
    DLGSELPL_ESCALERA_ARMADO_APARTE = 156,
    DLGSELPL_ESCALERA_CARGAS = 157,
    DLGSELPL_ESCALERA_DIBUJAR = 160,
    // setting-out plans (kind 4): 30 the columns' heading and 31-34 their
    // options, 35-38 contours and holes, 39 beams with 40-47 and 144
    DLGSELPL_REPL_PILARES = 30,
    DLGSELPL_REPL_CONTORNOS = 35,
    DLGSELPL_REPL_VIGAS = 39,
    DLGSELPL_REPL_POR_GRUPOS = 48,
    DLGSELPL_REPL_POR_PLANTAS = 49,
    DLGSELPL_REPL_GRUPO_INICIAL = 91,
    DLGSELPL_REPL_GRUPO_FINAL = 92,
    DLGSELPL_REPL_PLANTA_INICIAL = 95,
    DLGSELPL_REPL_PLANTA_FINAL = 96,
    DLGSELPL_REPL_ESCALA = 98,
    DLGSELPL_REPL_MEDICION = 127,
    DLGSELPL_REPL_FILOS = 144,
    // wall elevations (kind 20): floors 9, 10, divisor 22, quantities 27, 29
    DLGSELPL_MUROS_ALZADO = 212,
    DLGSELPL_MUROS_ARMADOS_ALZADO = 213,
    DLGSELPL_MUROS_SECCION = 214,
    DLGSELPL_MUROS_ARRANQUE = 215,
    DLGSELPL_MUROS_ARMADOS = 216,
    DLGSELPL_MUROS_GROSOR1 = 218,
    DLGSELPL_MUROS_TAMANYO1 = 220,
    DLGSELPL_MUROS_CONTORNO = 221,
    DLGSELPL_MUROS_GROSOR2 = 223,
    DLGSELPL_MUROS_TAMANYO2 = 225,
    DLGSELPL_MUROS_RECUBRIMIENTO = 226,
    // the supply installations (kinds 12 and 21)
    DLGSELPL_INST_COMBINACION = 164,
    DLGSELPL_INST_NUDOS = 165,
    DLGSELPL_INST_TEXTO_NUDOS = 166,
    DLGSELPL_INST_TRANSICION = 167,
    DLGSELPL_INST_ADICIONAL_NUDOS = 168,
    DLGSELPL_INST_CALCULO_NUDOS = 169,
    DLGSELPL_INST_MARCO_NUDOS = 170,
    DLGSELPL_INST_TAMANYO_TEXTO_NUDOS = 171,
    DLGSELPL_INST_TAMANYO_NUDOS = 173,
    DLGSELPL_INST_TRAMOS = 174,
    DLGSELPL_INST_TEXTO_TRAMOS = 175,
    DLGSELPL_INST_ADICIONAL_TRAMOS = 176,
    DLGSELPL_INST_CALCULO_TRAMOS = 177,
    DLGSELPL_INST_MARCO_TRAMOS = 178,
    DLGSELPL_INST_TAMANYO_TRAMOS = 179,
    DLGSELPL_INST_GROSOR_TRAMOS = 181,
    DLGSELPL_INST_ESCALA = 183,
    DLGSELPL_INST_CUADROS = 184,
    DLGSELPL_LONG_RASANTE = 191,   // each line's check, its thickness pop-up after it
    DLGSELPL_LONG_TERRENO = 193,
    DLGSELPL_LONG_CONDUCCION = 195,
    DLGSELPL_LONG_FONDO = 197,
    DLGSELPL_LONG_POZO = 199,
    DLGSELPL_LONG_DOBLE_LINEA = 201,
    DLGSELPL_LONG_TAMANYO = 203,
    DLGSELPL_LONG_GUITARRA = 204,
    DLGSELPL_LONG_CALCULO = 205,
    DLGSELPL_LONG_ESCALA_H = 207,
    DLGSELPL_LONG_ESCALA_V = 209,
    DLGSELPL_LONG_VALOR = 211,
};

// Edits tipopl and saves it (see the head).  visibles holds numTiposPrevistos
// flags, one a plan kind; tiposPlanoPlanta the floor plan definitions (NULL
// unless floor plans are offered); tipoPlanoCim the names of the foundation
// plan types; camposReservados the title-block fields the program fills.
// The list file is named by nombreObra, dir and ext as tpl_nombre_fichero
// names it.  1 when the plans are to be produced (accepted, or a batch mode),
// 0 when the user cancelled.
int16_t dlgselpl_selecciona_planos(struct tipo_plano_t *tipopl, int32_t numPlantas, int32_t numGrupos,
                                   struct lista_planos_planta_t *tiposPlanoPlanta, int32_t numTipoPlanoCim,
                                   char *const *tipoPlanoCim, int32_t numTiposPrevistos, const int16_t *visibles,
                                   int32_t numCamposReservados, const char *const *camposReservados,
                                   const char *nombreObra, struct obra_t *obra, const char *ext, const char *dir,
                                   int16_t modo_batch, struct fncPlanos *fncPlano);
// Tidies the list, lets the column side adjust its foundation-load plans and
// writes the list (an empty list deletes the file).  FALSO when it could
// not be written.
BOOL dlgselpl_graba_planos(struct obra_t *obra, const char *nombreObra, const char *dir, const char *ext,
                           struct tipo_plano_t *tipopl, struct fncPlanos *fncPlano);

// The panel shows plano (an entry of the working copy) or nothing.
void dlgselpl_muestra_plano(struct plano_t *plano);
// The item callback of every item of dialog 307.
int16_t dlgselpl_func_item(qdlog dialogo, qitem item, qevt evento);
// The close check: 1 lets the dialog end, 0 keeps it open.
int16_t dlgselpl_func_fin(qdlog dialogo, int16_t resultado);
// The text of a table cell.
void *dlgselpl_dato_celda(int16_t idItem, int16_t linea, int16_t columna);

// The working copy while the dialog is open (NULL otherwise): the tests'
// view of what the dialog holds.
const struct tipo_plano_t *dlgselpl_lista_trabajo(void);
