// etv.h - the label record of a span: the compact summary of one span of a
// frame that the beam labels, the beam reinforcement listings and the beam
// measurement listing read.
//
// `etv_tramo_t` is the caller's; etv_rellena clears it (but `texto`, which
// is the caller's) and fills it.  Lengths are whole centimetres (metres x
// 100, halves away from zero), deflections units of 0.00001 m limited to
// -32767..32767, a diameter with its steel one byte ind_diam + 16 ind_acero
// (both below 16).  A bar group entry is a count byte (below 127), that
// byte and a signed 16-bit length.
//
// The record is `etv_tramo_t`: the label drawing's `etv_t` (dibetivi.h) and
// the beam label codes' `etiq_etv_t` (etiqvig.h) are other records, filled
// from this one.
//
// Departures from the written rules, each for a fault:
// - a count of 127 or more, a spacing over 255 cm or a length over 32767 cm
//   does not fit its field and would be cut into a wrong number on a plan:
//   it is treated as a group too many (noCabe set, the reinforcement
//   cleared), while the rest of the record stays filled;
// - the node references are copied with bounds (cut to five characters).
//
// - a clip's level and the spacing of its equal clips go into unsigned
//   bytes: their sizes are stored (a clip below the top has a negative
//   level offset), and a value over 255 cm sets noCabe.
//
// The top bars are classified against the span by their own span range
// (reached by recLat): the negative-bar span search that refines it is
// the second share's, not available yet, which etv_rellena says once and
// goes on without.
#pragma once

#include "array.h"
#include "plat_base.h"

struct portico;
struct opciones;

struct etv_grupo_t {
    uint8_t numero;    // below 127
    uint8_t diam;      // ind_diam + 16 ind_acero
    int16_t longitud;  // cm
};

struct etv_celosia_t {
    uint8_t numero;
    uint8_t cero;
    int16_t longitud;
};

struct etv_estribo_t {
    uint8_t num_cercos, cant_cercos, num_ramas, cant_ramas;
    uint8_t diam;
    uint8_t separacion;   // cm
    int16_t longitud;     // dl_ext - dl_org, cm
};

struct etv_tramo_t {
    char refOrg[6], refExt[6];
    char texto[48];                        // the caller's
    int16_t ancho, alto, anchoTotal, altoAlas;
    int16_t luz, longitud;
    struct etv_grupo_t negIzq[3], negDer[3], negPasaIzq[3], negPasaDer[3];
    int16_t negPasaIzqFuera[3], negPasaDerFuera[3], negIzqFuera[3], negDerFuera[3];
    uint8_t montajeNumero, montajeDiam;   // the web assembly bar
    int16_t montajeLuz, montajeIzq, montajeDer;
    struct etv_grupo_t positivos[3];       // prestressed: entry 0 holds the heel's tipo and familia
    struct etv_celosia_t celosias[3];
    int16_t macizadoOrg, macizadoExt;
    struct etv_estribo_t estriboIzq, estriboDer, estriboCentro;
    uint8_t tipoNudoOrg, tipoNudoExt;      // 8 column, 6 trimmer, 0 none
    int16_t anchoSupOrg, anchoInfOrg, anchoSupExt, anchoInfExt;
    uint8_t reservado1[2];
    uint8_t serie, tipoTramo;
    uint8_t extraOrg, extraExt;
    uint8_t reservado2[2];
    uint8_t pielPorCara, pielCaras, pielDiam;
    int16_t pielLongitud;
    int16_t posPataIzq[3], posPataDer[3], posFueraIzq[3], posFueraDer[3];
    int16_t flecha, flechaSCU;
    int16_t montajeDentroIzq, montajeDentroDer;
    int16_t longitud2;
    uint8_t montajeAlas, montajeAlasDiam, montajeAlasIzq, montajeAlasDer, montajeAlasDiam2;
    uint8_t montajeAlasFueraIzq, montajeAlasFueraDer;
    uint8_t grampoOrg[6], grampoExt[6];
    int16_t esCimentacion;
    int16_t noCabe;                        // some reinforcement did not fit the record
};

// Fills etv for span viga from the frame and its listed assembly and
// positive bars (vigl.h, built with the same recLat).
void etv_rellena(const struct portico *portico, const array_t *barrasMontaje, const array_t *barrasPositivas,
                 uint16_t viga, double recLat, struct etv_tramo_t *etv);
// The lateral cover of the options (vigopc.h) for the frame's kind, with
// which etv_rellena tells the span a skin bar reaches; 0 without options.
double etv_recubrimiento_lateral(const struct portico *portico, const struct opciones *opciones);
// The half widths of the nodes (m): anchoInf / 200 + extra / 100 at a column or trimmer.
void etv_medios_nudos(const struct etv_tramo_t *etv, double *org, double *ext);
// luz plus both half widths, to the nearest 0.05 m.
double etv_longitud_total(const struct etv_tramo_t *etv);
// Free and total length of the span (cm).
void etv_luces(const struct etv_tramo_t *etv, int *libre, int *total);
// The assembly bar as the label draws it (m, rounded up to 0.05); hooks
// and extensions in cm, half widths in m.  0 without an assembly bar.
double etv_montaje(const struct etv_tramo_t *etv, double *pataIzq, double *pataDer, double *medioOrg,
                   double *medioExt, double *extIzq, double *extDer);
