// opdvigas.h - the beam drawing options: nine values in the record
// "OPCION  " of the installation's archive (ARCHIVO.DAT, sector 2) and
// fourteen drawing switches in the text file "/usr/VELK/PLANOS/OPCVIGAS.DAT".
//
// Archive bytes, sector 2, raw: offsets 75, 78, 80, 81, 83, 84, 85, 86, 87
// (op_archivo_NN); a stored 0 at 81 reads as 1.
//
// OPCVIGAS.DAT (CRLF), one line each:
//   "3;\tVersion"
//   [no_]rotular_SUPERIOR_INFERIOR_ESTRIBOS
//   [no_]longitud_armadura_negativa_pasante
//   [no_]acumulado_estribos_en_detalle_corte
//   [no_]flecha_cotas_patillas_y_anclaje_montaje_y_positivos
//   "%c\t; en_armadura_negativa_pasante_acotar_Izq_Der_Ambas"   I, D or A
//   [no_]rotular_escala_en_portico_y_secciones
//   [no_]simplificar_acotacion_anclajes
//   [no_]rotular_distancia_portaestribos_y_positivos
//   [no_]rotular_textos_positivos_debajo_de_barra
//   [no_]armadura_tipificada_en_positivos
//   [no_]dibujar_barras_en_viga, [no_]invertir_posicion_de_barras   version 1 on
//   acotar_intervalo_estribos | acotar_posicion_estribos            version 2 on
//   [no_]dibujar_estribos_en_viga                                    version 3 on
//
// Departures from the written rules, each for a fault:
// - the text file was recreated in place, so a crash mid-write left no
//   options: it is written to a temporary file and renamed over the old one;
// - a side character other than I, D or A, a word that is neither a switch
//   nor its "no_" form, a negative version or a missing line was an
//   assertion that read on: each is reported once naming the file and the
//   line, and the default of that field is kept.
#pragma once

#include <cstdint>

#include "array.h"
#include "plat_base.h"

#define OPD_FICHERO "/usr/VELK/PLANOS/OPCVIGAS.DAT"
#define OPD_REGISTRO "OPCION  "
#define OPD_VERSION 3

typedef struct opciones_dibujo_vigas {
    int16_t op_archivo_81;   // a number, at least 1
    int16_t op_archivo_75, op_archivo_83, op_archivo_84, op_archivo_78, op_archivo_80;
    int16_t op_archivo_85, op_archivo_87, op_archivo_86;
    BOOL rotular_SUPERIOR_INFERIOR_ESTRIBOS;
    BOOL longitud_armadura_negativa_pasante;
    BOOL acumulado_estribos_en_detalle_corte;
    BOOL flecha_cotas_patillas_y_anclaje_montaje_y_positivos;
    char en_armadura_negativa_pasante_acotar_Izq_Der_Ambas;   // 'I', 'D' or 'A'
    BOOL rotular_escala_en_portico_y_secciones;
    BOOL simplificar_acotacion_anclajes;
    BOOL rotular_distancia_portaestribos_y_positivos;
    BOOL rotular_textos_positivos_debajo_de_barra;
    BOOL armadura_tipificada_en_positivos;
    BOOL dibujar_barras_en_viga;
    BOOL invertir_posicion_de_barras;
    BOOL acotar_intervalo_estribos;
    BOOL dibujar_estribos_en_viga;
} opciones_dibujo_vigas;

// Both places; without the text file the switches take the defaults of the
// design code.
void opd_lee(opciones_dibujo_vigas *opc);
void opd_graba(const opciones_dibujo_vigas *opc);
void opd_valores_defecto(opciones_dibujo_vigas *opc);
void opd_defecto_norma5(opciones_dibujo_vigas *opc);
void opd_defecto_otras_normas(opciones_dibujo_vigas *opc);
// Reads the switches from the text file's lines (the reader behind
// opd_lee, also the fuzz target's).
void opd_lee_lineas(opciones_dibujo_vigas *opc, const array_t *lineas, const char *ruta);
