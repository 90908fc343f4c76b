// dxfentf.h - the records of DXF templates and their file form.
//
// A template drawing's geometry is a run of records, each a tag byte and its
// fields, little-endian:
//
//     'L' line       double x1, y1, x2, y2; int16 pattern             35 bytes
//     'C' circle     double x, y, r, 0, 0, 0; int16 pattern           51
//     'A' arc        double x, y, r, 0, a1, a2; int16 pattern         51
//     'E' ellipse    double x, y, rx, ry, a1, a2; int16 pattern       51
//     'P' polyline   int16 n, int16 pattern, n x (double x, y)        5 + 16n
//     'T' text       double x, y, rotation; int16 n, n chars of text;
//                    int16 m, m chars of style; double height, width   45 + n + m
//     'I' insertion  int16 n, n chars of block name;
//                    double x, y, scale x, scale y, rotation   (reader only)
//     'f' end of a layer's records, 'F' end of the drawing: tag alone
//
// While a layer run is active the writer puts an int16 layer index between
// the tag and the fields (con_capa).  Angles are degrees, counter-clockwise;
// an arc's end angle is stored not below its start.  A pattern 0 means the
// layer's pattern.
//
// Record: dxfe_registro_t holds any kind; its point array grows as needed
// and is freed by dxfe_libera.
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"

typedef struct dxfe_registro_t {
    char tag;
    int16_t capa;          // layer prefix when read or written with one
    double v[6];           // L: x1 y1 x2 y2; C A E: x y rx ry a1 a2;
                           // T: x y rotation height width; I: x y sx sy rotation
    int16_t patron;
    int32_t n;             // P: points
    int32_t capacidad;     // P: points the array holds
    double *ptos;          // P: x0 y0 x1 y1 ...
    char texto[300];       // T: text; I: block name
    char estilo[90];       // T: style
} dxfe_registro_t;

// --- records ---
void dxfe_inicia(dxfe_registro_t *r);
void dxfe_libera(dxfe_registro_t *r);
BOOL dxfe_reserva(dxfe_registro_t *r, int32_t n);   // room for n points
// Reads one record with its tag.  FALSO at the end of the file, on a short
// record or an unknown tag (r->tag then holds the byte read, 0 at the end).
BOOL dxfe_lee(FILE *f, dxfe_registro_t *r, BOOL con_capa);
BOOL dxfe_graba(FILE *f, const dxfe_registro_t *r, BOOL con_capa);
int32_t dxfe_tamanyo(const dxfe_registro_t *r);   // bytes in the file, no prefix

// --- little-endian fields ---
void dxfe_pon16(unsigned char *p, int16_t v);
void dxfe_pon32(unsigned char *p, int32_t v);
void dxfe_pon_doble(unsigned char *p, double v);
int16_t dxfe_toma16(const unsigned char *p);
int32_t dxfe_toma32(const unsigned char *p);
double dxfe_toma_doble(const unsigned char *p);
