// dibetivi.h - beam label sketches of the beam-label sheets: for one beam
// of a frame, a rectangular label with an elevation sketch between its
// support axes (bottom, top and negative bars with count, diameter and
// length, the stirrup zones), the section and slab band, the names of its
// two ends, dimension lines and a heading with the job, the floor or group
// and a title.
//
// Records: etv_t, the label of one beam, made and freed by
// detv_dibuja_etiqueta_viga around the drawing; its fields are in the order
// the frame data fill them, lengths in centimetres unless said otherwise.
// The sheet's settings (detv_ajustes_t) and its element table (the twelve
// elements of dibelpla.h: 0 heading, 1 frame, 2 axis crosses, 3 end names,
// 4 slab band, 5 section text, 6 bar lines, 7 bar texts, 8 stirrup lines,
// 9 stirrup texts, 10 lattice texts, 11 dimension lines) are the caller's.
//
// Every length is computed in model metres at the label's scale (a label of
// w paper millimetres is divEscala x w / 1000 metres wide) and divided by
// the scale divisor when it is written.
//
// The beam data come from the frame data of the beam frames (or, with
// SI_BASIC, from the beam results); those subsystems fill the slot of
// detv_registra_relleno when they start.  While the slot is empty a label
// is not drawn.
//
// Departures:
//   - a label whose content does not fit its width is drawn as its frame,
//     its heading and the warning texts, where the design stops on an
//     assertion ("sobra > 0.");
//   - the floor or group name and the title are cut within their fields;
// Not built yet: the column correction between floors (the record comes
// from the frame data as it is filled), and the prestressed beams' family
// and type names and the extra bars' text above the section, for which the
// record carries no names.
#pragma once

#include <cstdint>

#include "array.h"
#include "plat_base.h"

struct vplan_salida_t;
struct obra_t;

#define ETIQ_LONG_TOTAL 0       // negatives: stored length plus anchorage
#define ETIQ_LONG_DESDE_CARA 1  // from the support face: plus axis to face and overhang, less 3 cm
#define ETIQ_LONG_DESDE_EJE 2   // the stored length

typedef struct etv_barras_t {
    uint8_t numero;
    uint8_t diametro;      // code in the job's bar series
    uint16_t longitud;
} etv_barras_t;

typedef struct etv_estribos_t {
    uint8_t ramas[4];      // closed: ramas[0] x ramas[1]; single legs: ramas[2] x ramas[3]
    uint8_t diametro;
    uint8_t separacion;    // cm
    uint16_t longitud;     // zone length
} etv_estribos_t;

typedef struct etv_t {
    char nombreOrigen[7], nombreExtremo[7];
    char nombrePlanta[16];
    char titulo[31];
    uint16_t ancho, canto, ancho2, canto2;
    uint16_t longitud;                        // between support axes
    etv_barras_t negativosIzq[3], negativosDer[3], superiores[3];
    uint16_t anclajeSuperiores[3], anclajeNegativosIzq[3], anclajeNegativosDer[3];
    uint8_t numMontaje, diametroMontaje;
    uint16_t longitudMontaje;
    etv_barras_t inferiores[3];
    uint8_t numCelosias, numCelosiasIzq;
    uint16_t valorCelosiasIzq;
    uint8_t numCelosiasDer;
    uint16_t valorCelosiasDer;
    uint16_t anchoIzq, anchoDer;
    etv_estribos_t estribos[3];               // 0 origin, 1 end, 2 middle zone
    uint8_t tipoApoyo[2];                     // 6 and 8: supports with a width
    uint16_t anchoApoyo[2];
    int8_t cambioPilar[2];
    uint8_t numeroCaja;
    uint8_t tipoViga;                         // 7 lattice, 8 prestressed, 10 other special
    int8_t vuelo[2];
    uint8_t numExtra, diametroExtra;
    uint16_t patillaInfOrigen[3], patillaInfExtremo[3];
    uint16_t prolongInfOrigen[3], prolongInfExtremo[3];
    uint8_t aviso;                            // the label carries the warning texts
} etv_t;

typedef struct detv_ajustes_t {
    double ancho_mm, alto_mm;                 // the label on paper
    BOOL cota_total, cota_ejes, cota_luz;     // the three dimension lines
    int16_t long_negativos_pata;              // ETIQ_LONG_*
    BOOL unidades_cm;                         // sections and dimensions in cm (else m)
    BOOL longitud_primera_inferior;           // length of the first bottom set shown
    int16_t texto_montaje;                    // 0 none, 1 count and diameter, else with length
} detv_ajustes_t;

void detv_ajustes_defecto(detv_ajustes_t *ajustes);

// Fills the record of beam indiceViga (1-based) of the alignment of group
// grupo; FALSO when it has none.  ultima: the last beam of the alignment.
typedef BOOL (*detv_relleno_t)(etv_t *etv, int16_t alineacion, int16_t grupo, int16_t indiceViga);
// Whether the alignment's first beam is a wall beam on a strip footing.
typedef BOOL (*detv_muro_en_zapata_t)(int16_t alineacion, int16_t grupo);
void detv_registra_relleno(detv_relleno_t relleno, detv_muro_en_zapata_t muro_en_zapata);

// The group's name (group 0 the foundation's) or, por_planta, the floor's
// (floor 0 the foundation's), at most 15 characters, trailing blanks removed.
void detv_nombre_planta_o_grupo(int16_t por_planta, int16_t planta, int16_t grupo, etv_t *etv);

// The label of a beam: filled through the slot and drawn; nothing without it.
void detv_dibuja_etiqueta_viga(struct vplan_salida_t *salida, int16_t indiceViga, int16_t alineacion, int16_t grupo,
                               int16_t planta, int16_t desde, int16_t hasta, int16_t por_planta,
                               const detv_ajustes_t *ajustes, array_t *elementos, const char *titulo,
                               int32_t divEscala);
// The label of a filled record on salida, its frame at 0..W x 0..H.
void detv_dibuja_etiqueta(struct vplan_salida_t *salida, const etv_t *etv, const detv_ajustes_t *ajustes,
                          array_t *elementos, const char *titulo, int32_t divEscala);

// Printed bar lengths (m): bottom bars and top bars or negatives, rounded up
// to a multiple of 0.05.
double detv_longitud_inferior(double metros);
double detv_longitud_superior(double metros);
