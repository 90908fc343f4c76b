// p_portico.h - the frame drawing options record (opc_portico_t): filled
// once by a drawing caller, read by every drawing object of the elevation
// for its distances, text heights and layers, and freed by the caller.
//
// Units: every distance and text height is in drawing units, already
// scaled: F is the size factor of div_escala and Fs that of
// div_escala_secciones (plumytam_factor_escala).  The caller owns the record
// (usually on its stack); port_inicia_opciones_plano fills it whole from one
// input record (port_entrada_opciones_t) and port_libera_opciones frees the
// typified positions and the layer names it holds.
//
// Layers: 20 descriptors, one a drawing component, in the order of
// port_codigo_capa.  Their names come from the user's layer table of the
// beam plans through the slots of capausr.h; while those are empty a
// descriptor keeps no name (the channel's default layer).
//
// Departures:
//   - the options were taken as 47 positional values, 19 of them grades in
//     a fixed mixed order, so two swapped values gave a wrong drawing with no
//     check; here they come in one named input record.
//   - one distance was left unset and an unknown side letter left the side
//     field unset, read uninitialised later from the caller's stack; here
//     the record is zero-filled first and an unknown letter gives 0 (both
//     sides) after the internal error.
#pragma once

#include <cstdint>

#include "array.h"
#include "dcpcapa.h"
#include "plat_base.h"

#define PORT_NUM_CAPAS 20
#define PORT_TIPO_PLANO_VIGAS 2   // plan kind of the beam plans' layer table

// Unit and decimals of one kind of dimension texts.
typedef struct port_formato_cota_t {
    int32_t unidad;
    int32_t decimales;
} port_formato_cota_t;

// What a caller gives: its flags and values, the plan definition's grades
// (thicknesses t1..t5 and sizes s1..s11, each 0..4) and the divisors.
typedef struct port_entrada_opciones_t {
    int16_t opcion_general_a;
    int16_t opcion_general_b;
    int16_t opcion_secciones;
    int16_t dibujar_secciones_derecha;
    int32_t modo_despiece;
    int16_t escribir_posicion;
    int16_t marca_llamador;
    int16_t rotular_SUPERIOR_INFERIOR_ESTRIBOS;
    int16_t longitud_armadura_negativa_pasante;
    int16_t acumulado_estribos_en_detalle_corte;
    int16_t flecha_cotas_patillas_y_anclaje_montaje_y_positivos;
    char lado_acotar;   // 'A' both, 'D' right, 'I' left (either case)
    int16_t rotular_escala_en_portico_y_secciones;
    int16_t rotular_distancia_portaestribos_y_positivos;
    int16_t rotular_textos_positivos_debajo_de_barra;
    int16_t armadura_tipificada_en_positivos;
    int16_t dibujar_barras_en_viga;
    int16_t dibujar_estribos_en_viga;
    int16_t invertir_posicion_de_barras;
    int16_t acotar_intervalo_estribos;
    int16_t grosor[5];    // t1..t5
    int16_t tamanyo[11];  // s1..s11
    port_formato_cota_t formato_cota[3];   // formats 1..3
    int32_t div_escala;
    int32_t div_escala_secciones;
    int16_t editando;
} port_entrada_opciones_t;

// A text size: its height and 0.8 times it.
typedef struct port_texto_t {
    double alto;
    double alto_08;
} port_texto_t;

typedef struct opc_portico_t {
    int16_t editando;
    int32_t div_escala;
    int32_t div_escala_secciones;
    int32_t modo_despiece;
    int16_t dibujar_barras_en_viga;
    int16_t dibujar_estribos_en_viga;
    int16_t rotular_escala_en_portico_y_secciones;
    int16_t rotular_SUPERIOR_INFERIOR_ESTRIBOS;
    int16_t acotar;                        // always 1
    int16_t opcion_general_b;
    int16_t opcion_general_a;
    int16_t constante_0;                   // always 0
    int16_t rotular_textos_positivos_debajo_de_barra;
    int16_t longitud_armadura_negativa_pasante;
    int16_t invertir_posicion_de_barras;
    int16_t rotular_distancia_portaestribos_y_positivos;
    int16_t flecha_cotas_patillas_y_anclaje_montaje_y_positivos;
    int32_t lado_acotar_negativa_pasante;  // 0 both, 1 right, -1 left
    int16_t armadura_tipificada_en_positivos;
    array_t *lista_armado_tipo;            // struct posicion_tipificada *, owned
    double sep_lineas_ref;                 // 0.0005 F
    int16_t escribir_posicion;
    int16_t marca_llamador;
    double dist_05;                        // 0.05 / div_escala
    double dist_a[3];                      // 0.00075 F, 0.0003 F, 0.002 F
    double relacion;                       // 0.4
    double dist_b[3];                      // 0.0005 F, 0.0015 F, 0.001 F
    double dist_10;                        // 0.1 / div_escala
    double sep_cotas;                      // 0.002 F
    double dist_c[2];                      // 0.001 F, 0.0005 F
    port_formato_cota_t formato1;
    port_texto_t texto_s1;
    double separa_ref;                     // 0.001 F
    port_texto_t texto_s2;
    double sep_bandas;                     // 0.001 F
    double sep_armado;                     // 0.003 F
    double separacion_arm;                 // 0.002 F, above 0
    port_texto_t texto_s3, texto_s4;
    double dist_d;                         // 0.001 F
    int16_t constante_1;                   // always 1
    port_texto_t texto_s5, texto_s6;
    port_formato_cota_t formato2;
    double dist_e[2];                      // 0.00075 F, 0.0003 F
    double sep_estribos;                   // 0.004 F
    double dist_f;                         // 0.001 F
    port_texto_t texto_s7;
    int16_t acotar_intervalo_estribos;
    double sin_uso;                        // 0
    double dist_g[2];                      // 0.001 F, 0.0005 F
    port_formato_cota_t formato3;
    port_texto_t texto_s8;
    double sep_celosias;                   // 0.002 F
    int16_t dibujar_secciones_derecha;
    int16_t opcion_secciones;
    int16_t acumulado_estribos_en_detalle_corte;
    double dist_secc_a;                    // 0.001 Fs
    double marca_hueco;                    // 0.0005 Fs
    port_formato_cota_t formato1_secciones;
    port_texto_t texto_s9;                 // at Fs
    double dist_secc_b;                    // 0.001 Fs
    double sep_secciones;                  // 0.001 Fs
    double sep_marcas;                     // 0.002 F
    double sep_cortes;                     // 0.004 F
    double sep_entre_cortes;               // 0.002 F
    double marca_largo, marca_alto, marca_punta, marca_ala;   // 0.0015, 0.003, 0.0003, 0.00075 F
    double dist_h[2];                      // 0.002 F, 0.0015 F
    double interlinea_nombres;             // 0.001 F
    port_texto_t texto_s10;
    double sep_textos_izq;                 // 0.001 F
    double interlinea_notas;               // 0.001 F
    port_texto_t texto_s11;
    double sep_notas;                      // 0.001 F
    opcCapa_t capas[PORT_NUM_CAPAS];
    // The column and trimmer nodes of the elevation.
    double prolongacion_pilares;           // 0.002 F, columns past the beams
    double rotura_prolongacion;            // 0.001 F, break lines past the column
    double rotura_proporcion;              // 0.4, middle part of a break line
    double rotura_alto;                    // 0.0015 F
    double rotura_ancho;                   // 0.0005 F
    double sep_rayado_brochal;             // 0.1 / div_escala, trimmer hatching
    // The stirrup detail of the section cuts.
    double sep_detalle;                    // 0.002 F, detail to cut
    double desfase_cercos;                 // 0.0015 F, hoops apart
} opc_portico_t;

// The component code of layer slot i (0..19), 0 outside.
uint16_t port_codigo_capa(int32_t i);

// Fills opc from e (see the head).  Divisors: both 1 when editando, else
// both above 0 (assertions).
void port_inicia_opciones_plano(opc_portico_t *opc, const port_entrada_opciones_t *e);
// Frees the typified positions and the layer names; the record stays zero.
void port_libera_opciones(opc_portico_t *opc);
// Every layer back to "not defined on the channel" before a drawing.
void port_restablece_capas(opc_portico_t *opc);
