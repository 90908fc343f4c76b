// tramo.h - the spans of a beam frame: the stored span `tramo`, part of the
// frame record and of its stream, and the working span `struct tr_tramo_t`
// that the detailing passes build a frame from.
//
// The stored span is owned by its frame's array (vig_libera_tramo frees
// what it owns, vigtramo.h); the working span is one allocated record made
// by tr_crea_tramo and freed by tr_libera_tramo, with its name.
//
// Stored span, in the order the stream writes it:
//
//   despOrigen, despExtremo   despl (dl, dt, dz)  origin / end point minus vertex i / i+1
//   tipoViga                  u16   VIG_TNORMAL
//   tipoVigaEx                u16   span kind 0..5 (portdef.h)
//   numNombres, nombre        u16, owned strings (NULL when 0)
//   macizadoOrigen, macizadoExtremo   double >= 0
//   numTaconesPretensados, taconPretensado   u16 (1 on a prestressed span), owned array
//   indSerieViga              u16 < 127
//   indNudoOrg, indNudoExt    u16, USHRT_MAX: none
//   longitudes[2]             double (the first is the deflection span)
//   calculado                 BOOL  areas and deflections up to date
//   flecha, flechaSCU         double, metres
//   area_inf[3], area_sup[3], area_est[3]   area
//   areasEstribos             list of owned areas, sorted along the span
//   es_vuelo                  BOOL
//   datosTNormal.origen, .extremo   seccion
//
// The tr_ family of the working spans is this module's and trgeo.h's; the
// hatching's tr_ (geometry/tramado.h) is another family of the same prefix.
//
// Every length the constructor of the working span stores is rounded to
// PORT_PREC; its checks are assertions (the data come from stored frames or
// from the detailing inputs, never from the user).
#pragma once

#include "array.h"
#include "plat_base.h"
#include "portdef.h"

struct despl_t {
    double dl, dt, dz;
};

struct ala {
    double ancho, alto, enrase_arriba;
    double incr_alto_arriba, incr_alto_abajo;   // always 0
};

struct seccion {
    double ancho, alto;   // web
    struct ala ala_izq, ala_der;
};

// cm2 at a check section (dl_org = dl_ext), cm2/m in a stirrup zone.
struct area {
    double dl_org, dl_ext;   // from the span's origin point
    double val_nec, val_real;
};

struct tacon_pretensado {
    struct despl_t despOrigen, despExtremo;
    uint16_t familia, tipo;
};

struct datos_tnormal {
    struct seccion origen, extremo;
};

struct tramo {
    struct despl_t despOrigen, despExtremo;
    uint16_t tipoViga;
    uint16_t tipoVigaEx;
    uint16_t numNombres;
    char **nombre;
    double macizadoOrigen, macizadoExtremo;
    uint16_t numTaconesPretensados;
    struct tacon_pretensado *taconPretensado;
    uint16_t indSerieViga;
    uint16_t indNudoOrg, indNudoExt;
    double longitudes[2];
    BOOL calculado;
    double flecha, flechaSCU;
    struct area area_inf[3];
    struct area area_sup[3];
    struct area area_est[3];
    array_t *areasEstribos;
    BOOL es_vuelo;
    struct datos_tnormal datosTNormal;
};

struct tr_tramo_t {
    uint16_t indice;
    int32_t tipo;
    char *nombre;
    int32_t seccion;
    double xorg, yorg, zorg, xext, yext, zext;
    double ancho_alma, alto_alma;
    double enrase_arriba_ala, alto_ala;
    double ancho_ala_izqda, ancho_ala_dcha;
    double macizado_org, macizado_ext;
    uint16_t familia_pret, tipo_pret;
    double desc_tacon_pret, alto_tacon_pret, ancho_tacon_pret;
    int16_t serie;
    double longitudes[2];
    double flecha, flechaSCU;
    struct area area_sup[3], area_inf[3], area_est[3];
    BOOL es_vuelo;
};

// --- creation ---------------------------------------------------------------
// A new working span (the checks of the record are assertions).  A NULL or
// blank name gives none; the three area arrays of three are copied; the
// covers are only checked against the section.
struct tr_tramo_t *tr_crea_tramo(uint16_t indice, int32_t tipo, const char *nombre, double xorg, double yorg,
                                 double zorg, double xext, double yext, double zext, double ancho_alma,
                                 double alto_alma, double ancho_ala_izqda, double ancho_ala_dcha, double alto_ala,
                                 double enrase_arriba_ala, double macizado_org, double macizado_ext,
                                 uint16_t familia_pret, uint16_t tipo_pret, double desc_tacon_pret,
                                 double alto_tacon_pret, double ancho_tacon_pret, int16_t serie, double recLat,
                                 double recSup, double recInf, double longitud1, double longitud2, double flecha,
                                 double flechaSCU, const struct area *area_sup, const struct area *area_inf,
                                 const struct area *area_est, BOOL es_vuelo);
void tr_libera_tramo(struct tr_tramo_t *tramo);
// The section kind of the given flanges and web depth.
int32_t tr_tipo_seccion(double ancho_ala_izq, double ancho_ala_der, double alto_ala, double enrase_arriba_ala,
                        double alto_alma);
// Whether spans of the kind admit solid ends (2, 4 and 5).
BOOL vig_es_tipo_tramo_macizable(int32_t tipo);

// --- accessors (optional outputs may be NULL) -------------------------------
uint16_t tr_indice_tramo(const struct tr_tramo_t *tramo);
int32_t tr_tipo_tramo(const struct tr_tramo_t *tramo);
const char *tr_nombre_tramo(const struct tr_tramo_t *tramo);
int16_t tr_serie_tramo(const struct tr_tramo_t *tramo);
BOOL tr_es_vuelo(const struct tr_tramo_t *tramo);
int32_t tr_seccion_tramo(const struct tr_tramo_t *tramo);
void tr_datos_pretensado(const struct tr_tramo_t *tramo, uint16_t *familia, uint16_t *tipo);
double tr_longitud_tramo(const struct tr_tramo_t *tramo);
void tr_vector_tramo(const struct tr_tramo_t *tramo, double *dx, double *dy, double *dz);   // all required
void tr_extremos_tramo(const struct tr_tramo_t *tramo, double *xorg, double *yorg, double *zorg, double *xext,
                       double *yext, double *zext);
// Web and flanges; a collaborating head reports no flanges.
void tr_dimensiones_tramo(const struct tr_tramo_t *tramo, double *ancho_alma, double *alto_alma,
                          double *ancho_ala_izqda, double *ancho_ala_dcha, double *alto_ala,
                          double *enrase_arriba_ala);
// The collaborating head: left and right widths and depth.
void tr_dimensiones_cabeza(const struct tr_tramo_t *tramo, double *ancho_izq, double *ancho_der, double *alto);
void tr_macizados_tramo(const struct tr_tramo_t *tramo, double *macizado_org, double *macizado_ext);
double tr_longitud1_tramo(const struct tr_tramo_t *tramo);
double tr_longitud2_tramo(const struct tr_tramo_t *tramo);
double tr_flechas_tramo(const struct tr_tramo_t *tramo, double *flechaSCU);
// Area ind_area (< 3) of group tipo_area: 0 top, 1 bottom, 2 stirrups.
void tr_area_tramo(const struct tr_tramo_t *tramo, int tipo_area, uint16_t ind_area, struct area *area);
BOOL tr_tramo_con_alas(const struct tr_tramo_t *tramo);
BOOL tr_tramo_con_macizado(const struct tr_tramo_t *tramo);
BOOL tr_armar_alas_tramo(const struct tr_tramo_t *tramo);
