// vigdatos.h - the records of a frame's reinforcement (bars, stirrup sets,
// lattice pieces) and the frame stream stored under the frame keys
// "V%03hu%04hu" of DIBVIGAS.
//
// Records.  A bar, stirrup set or lattice piece is one allocated record in
// its frame's pointer list (portico.h), freed by its vig_libera_*, which
// frees what it owns.  Counts are u16; a count of 0 goes with a NULL array.
// An offset list (desplaz) belongs to a group of n equal bars or lattice
// pieces and holds n - 1 offsets, cumulative from copy to copy; a group of
// one has none.  Points are displacements from the origin point of span
// punto.viga.
//
// Frame stream, version 20 (u16 and u32 little-endian, doubles IEEE 754,
// BOOL one byte 0 or 1, string u16 length and characters, despl 3 doubles,
// pointer list u32 count and the elements, 2D point list u32 count and
// x, y doubles):
//
//   u16 0xFFFF, u16 version, u16 numVigas (1..255)
//   numVigas + 1 vertices (3 doubles)
//   numVigas spans:
//     despOrigen, despExtremo, u16 tipoViga (VIG_TNORMAL), u16 tipoVigaEx,
//     u16 numNombres + strings, double macizadoOrigen, macizadoExtremo,
//     u16 numTaconesPretensados + (despOrigen, despExtremo, u16 familia,
//     u16 tipo) each, u16 indNudoOrg, indNudoExt, double longitudes[0],
//     longitudes[1], BOOL calculado, double flecha, flechaSCU,
//     area_sup[3], area_inf[3], area_est[3] (dl_org, dl_ext, val_nec,
//     val_real), pointer list areasEstribos (4 doubles each),
//     datosTNormal.origen, .extremo (ancho, alto, then ancho, alto,
//     enrase_arriba, incr_alto_arriba, incr_alto_abajo of ala_izq and of
//     ala_der), u16 indSerieViga, BOOL es_vuelo
//   u16 numNudos, nodes: u16 tipoNudo, u16 vertice, double dl, u16 numRefs +
//     strings, then for NUD_PILAR u16 posicion, double dt, BOOL apeado,
//     BOOL existe_arriba, existe_abajo, double angulo, dz_cambio_seccion,
//     u16 numTramos + (u16 tipoPil, pil_RECT: anchox, anchoy; pil_CIRC:
//     diam) each; for NUD_BROCHAL a span as above
//   u16 numVibradores, gaps: u16 viga, double posicion, double diametro
//   pointer list of bars: BOOL calculada, modificada, sin_ajuste,
//     u16 numBarrasIguales, above 1 the offsets (u16 numDespl, despl each),
//     u16 indSerieVigas, tipo, tipo_extendido, capa, BOOL
//     cota_conocida_org, cota_conocida_ext, double xorg, xext,
//     ancl_izq_calc, ancl_der_calc, polyline
//   pointer list of stirrup sets: BOOL sin_solucion, marca, modificado,
//     u16 numEstribosIguales, despl desplEstribosIguales, u16
//     indSerieVigas, tipo, ind_diam, ind_acero, viga, double dl_org, dl_ext,
//     u16 num_cercos, cant_cercos, num_ramas, cant_ramas, u16 numBarras +
//     polylines
//   pointer list of lattice pieces: BOOL marca, modificada, u16
//     numCelosiasIguales, above 1 the offsets, double ancho, alto, u16
//     tipo_celosia, BOOL refuerzo, polyline
//   u16 numSeccionesSobreViga + section marks, u16 numSeccionesDerecha +
//     section marks: u16 viga_sup, double dl_sup, u16 viga_inf, double
//     dl_inf, string texto ("" for none), 2D point list intervalos
//   u16 numNombres + strings, BOOL esCimentacion, u32 posFicheroFlechas
//   polyline: u16 numPuntos, per point u16 viga, despl, u16 ajuste; then
//     u16 indDiam, indAcero, posicion, indSegLong
//
// What older streams (versions 2 to 19) lack, and what the reader puts in
// its place:
//
//   member        field                         from   older streams
//   span          the whole record              5      not readable
//   span          tipoVigaEx                    7      0
//   span          longitudes[0], [1]            8      0.0
//   span          indNudoOrg, indNudoExt        9      USHRT_MAX
//   span          es_vuelo                      17     FALSO
//   bar           sin_ajuste                    6      FALSO
//   bar           xext                          12     one double stands there,
//                 (xorg, xext recomputed from the points, widened by half the
//                 diameter at an end with a hook)
//   point         (an extra 3-double value after despl)  before 10: skipped
//   point         ajuste                        19     0
//   lattice list  pointer list                  18     u16 count
//   lattice       marca, modificada             20     FALSO
//   lattice       refuerzo                      16     FALSO
//   section mark  dl_inf                        11     = dl_sup
//   section mark  viga_inf, texto               13     = viga_sup; NULL
//   section mark  intervalos                    14     empty
//   frame         seccionDerecha                13     must be empty
//   frame         posFicheroFlechas             15     -1, with warning 102
//
// A blank label reads as NULL.  Stream without the marker or below
// version 2: refused.
//
// Departures from the written rules, each for a fault:
// - the reader's checks were assertions after which it read on: every
//   count is checked against the bytes left before anything is allocated,
//   and a stream that breaks a check (bytes missing, a reference to a span
//   or node that does not exist, an offset list that disagrees with its
//   count, a polyline of fewer than 2 points or a long segment past its end,
//   a lattice piece not of 2 points in one span, a heel count other than 1
//   on a prestressed span or above 1 elsewhere, an unknown span, node or
//   column piece kind, a negative size, a BOOL byte other than 0 or 1, a NUL
//   inside a string) is refused whole: FALSO, the record left zeroed, the
//   reason in vig_error_datos_portico;
// - the limits that later code needs are checked on reading too: below 256
//   spans, heel family and type below CHAR_MAX, stirrup counts below
//   CHAR_MAX, stirrup diameter and steel below 16;
// - a stream newer than version 20 stopped the program: it is refused
//   (VIG_ERROR_VERSION_NUEVA) and the caller shows warning 140;
// - an unknown kind or a count without its array on writing wrote the
//   member short and every later byte out of step: the writer refuses the
//   whole frame (one report, nothing appended);
// - warning 102 (a stream below version 15) came once per frame read: it
//   comes once per frame file opened (vig_rearma_aviso_version).
#pragma once

#include <cstdint>

#include "plat_base.h"
#include "tramo.h"

struct portico;
struct idx_datos_t;

#define VIG_VERSION_PORTICO 20
#define VIG_MARCA_PORTICO 0xFFFF

// Offsets of the copies of a group of equal bars or lattice pieces.
struct desplaz {
    uint16_t numDespl;        // >= 1
    struct despl_t *despl;
};

struct punto {
    uint16_t viga;            // span of reference
    struct despl_t despl;     // from that span's origin point
    int32_t ajuste;           // bend adjustment code
};

// A bar's polyline.
struct datos_barra {
    uint16_t numPuntos;       // >= 2
    struct punto *punto;
    uint16_t indSegLong;      // the long segment: points indSegLong, +1
    uint16_t indDiam, indAcero, posicion;
};

struct barra {
    BOOL calculada, modificada, sin_ajuste;
    uint16_t numBarrasIguales;            // >= 1
    struct desplaz *desplBarrasIguales;   // NULL when numBarrasIguales is 1
    uint16_t indSerieVigas;
    int32_t tipo;                         // BARRA_*
    int32_t tipo_extendido;               // vig_PIEL_*, 0
    uint16_t capa;
    BOOL cota_conocida_org, cota_conocida_ext;
    double xorg, xext;
    double ancl_izq_calc, ancl_der_calc;  // >= 0
    struct datos_barra barra;
};

struct estribo {
    BOOL sin_solucion, marca, modificado;
    uint16_t numEstribosIguales;          // >= 1
    struct despl_t desplEstribosIguales;  // spacing of the stirrups
    uint16_t indSerieVigas;
    int32_t tipo;                         // BARRA_ESTR
    uint16_t ind_diam, ind_acero;         // < 16
    uint16_t viga;
    double dl_org, dl_ext;                // dl_ext >= dl_org
    uint16_t num_cercos, cant_cercos, num_ramas, cant_ramas;   // < CHAR_MAX
    uint16_t numBarras;                   // the shapes, 8 points each
    struct datos_barra *barra;
};

struct celosia {
    BOOL marca, modificada;
    uint16_t numCelosiasIguales;          // >= 1
    struct desplaz *desplCelosiasIguales; // NULL when numCelosiasIguales is 1
    double ancho, alto;                   // >= 0
    uint16_t tipo_celosia;
    BOOL refuerzo;
    struct datos_barra barra;             // 2 points in one span
};

// --- streams ----------------------------------------------------------------
// Appends the frame's stream, version 20, to datos; FALSO (one report,
// nothing appended) for a frame it cannot write whole.
BOOL vig_graba_datos_portico(const struct portico *portico, struct idx_datos_t *datos);
// Fills the zeroed frame record from datos; FALSO when the stream is
// refused, with the record zeroed again and the reason kept.
BOOL vig_lee_datos_portico(struct portico *portico, struct idx_datos_t *datos);
// The reason of the last refusal of vig_lee_datos_portico (static text).
#define VIG_ERROR_VERSION_NUEVA "versi\xa2n posterior a la 20"
const char *vig_error_datos_portico(void);
// Warning 102 for old streams is shown again after this (a frame file opened).
void vig_rearma_aviso_version(void);

// --- the records of the lists of a frame -----------------------------------
void vig_libera_datos_barra(struct datos_barra *datos_barra);   // what it owns
void vig_libera_barra(void *barra);
BOOL vig_son_iguales_datos_barra(const struct datos_barra *b1, const struct datos_barra *b2);
BOOL vig_son_iguales_barras(const struct barra *barra1, const struct barra *barra2);
void vig_libera_estribo(void *estribo);
BOOL vig_son_iguales_estribos(const struct estribo *estribo1, const struct estribo *estribo2);
void vig_libera_celosia(void *celosia);
BOOL vig_son_iguales_celosias(const struct celosia *celosia1, const struct celosia *celosia2);
