// vplan_plano.h - plot files on channels: replay, copy, extents and text fields.
//
// Plot files are drawn again on other channels (a window, a printer page,
// a limits channel), merged into another plot file, measured and moved.
// Their texts may hold fields filled only when the file is drawn: text
// variables ("@name", looked up by name in a texto_var_t) and bracketed
// fields: "[E<n>M<format>]" prints total n with a floating format, "[<digits>]"
// prints the number plus an increment.
//
// Transformation of a file's coordinates: a point is turned by (cos, sin),
// moved to the centre (xc, yc) and brought towards it by 1 / divEscala
// (mt_gira_traslada_escala); lengths are divided by divEscala; directions
// are added.  The identity is (0, 0), (1, 0), 1.
//
// Records: texto_var_t and totales_t belong to the caller
// (vplan_libera_textos_variables frees a texto_var_t's contents); the
// replay grows a totales_t's array with mem_realloc.  The result of
// vplan_expande_texto is a module buffer that the next expansion overwrites.
//
// Rules: a replay restores the target's layers and colour transformation
// however it ends; an unknown code or a damaged record stops it with a
// report.  Totals met without a totals record are reported and skipped.
// A field's format is used only when it is one floating conversion (f, e,
// g; width and precision at most 40) with plain text around it, else "%g";
// expanded texts hold 511 characters at most.  Variable names are compared
// without regard to case everywhere.
//
// Where this module departs on purpose from the suite's description:
//   - the insertion of a plot file into another channel: described as the
//     file opened "rb", which stops the program when it is not there; here
//     it answers FALSO, so that a drawing whose plot file a user removed is
//     drawn by its caller in outline and the rest of the sheet is kept;
//   - extents points: described as x 1e4 plus 0.5 with the fraction dropped
//     toward zero; here rounded to the nearest unit (halves up, floor(v +
//     0.5)), since the truncation moves every negative point one unit
//     towards 0 and the extents of a drawing would depend on its side of 0.
#pragma once

#include <cstdint>
#include "array.h"
#include "plat_base.h"
#include "velkmath_envolvente.h"
#include "vplan.h"

typedef struct indice_texto_t {
    char *nombre;              // owned, without the "@"
    BOOL por_familia;
    int16_t texto;             // its text when not per family
    int16_t *texto_familia;    // per family 1..numTotalFamilias: [familia - 1]; owned
} indice_texto_t;

typedef struct texto_var_t {
    int16_t numTotalFamilias;
    int16_t numTextos;
    char **texto;              // owned strings
    int16_t numVariables;
    indice_texto_t *indiceTexto;
} texto_var_t;

// Frees a totals record's list and sets its count to 0 (a count without a
// list, or a list without a count, is reported and the record emptied).
struct totales_t;
void vplan_libera_totales(struct totales_t *totales);

typedef struct totales_t {
    uint16_t numTotales;
    double *totales;           // numTotales values (mem_ memory)
} totales_t;

// --- readers of a plot-file channel opened "rb" (bytes read; < 1 on failure) ---
int vplan_lee_codigo(vplan_salida_t *salida, BYTE *codigo, BOOL *error);
int vplan_lee_atributos(vplan_salida_t *salida, BYTE codigo, BYTE *inicial, BYTE *capa, BYTE *pluma,
                        BYTE *color, BYTE *tipo_linea, BYTE *extra);
int vplan_lee_capa(vplan_salida_t *salida, BYTE *capa, char **nombre, BYTE *pluma, BYTE *color,
                   BYTE *tipo_linea, BYTE *extra);
int vplan_lee_linea(vplan_salida_t *salida, double *x1, double *y1, double *x2, double *y2);
int vplan_lee_circulo(vplan_salida_t *salida, double *xc, double *yc, double *r);
int vplan_lee_arco(vplan_salida_t *salida, double *xc, double *yc, double *x1, double *y1, double *x2, double *y2);
int vplan_lee_solido(vplan_salida_t *salida, double *x1, double *y1, double *x2, double *y2, double *x3,
                     double *y3, double *x4, double *y4, BOOL *relleno);
int vplan_lee_vertice(vplan_salida_t *salida, double *x, double *y);
int vplan_lee_texto(vplan_salida_t *salida, char **texto, double *x, double *y, BYTE *justificacion,
                    double *alto, double *ancho, double *coseno, double *seno, double *longitud);
int vplan_lee_texto_con_clave(vplan_salida_t *salida, char **texto, double *x, double *y,
                              BYTE *justificacion, double *alto, double *ancho, double *coseno,
                              double *seno, double *longitud, char **clave, double *dx, double *dy);
int vplan_lee_cadena(vplan_salida_t *salida, char **texto);
int vplan_lee_total(vplan_salida_t *salida, BYTE *indice, double *valor);

// --- replay and copy ---
// Draws the whole file on a screen, panel, printer or limits channel.
// visibles (elem_U_SHORT, may be NULL): the layers besides 0 that are drawn.
// familia1 + familia2 selects the family of text variables (-1: none).
void vplan_dibuja_plano(vplan_salida_t *salida, const char *ruta, double xc, double yc,
                        const array_t *visibles, totales_t *totales, int16_t familia1, int16_t familia2,
                        int32_t incremento, double coseno, double seno, double divEscala,
                        BOOL factor100, const double *no_usado, const texto_var_t *textoVar);
// Appends the source's drawing records, transformed and with its layers
// renumbered after the target's, to an open plot-file channel.
void vplan_copia_plano(vplan_salida_t *salida, const char *ruta, double xc, double yc, double coseno,
                       double seno, double divEscala);
// Draws the plot file on any channel, a plot file included: moved to (x, y),
// turned by (coseno, seno), lengths divided by divEscala, the file's
// coordinates x 100 unless en_unidades.  capas (elem_U_SHORT, may be NULL):
// the layers besides 0 that are drawn.  familia_base + num_familia selects
// the family of the text variables, numero is added to numbered texts, the
// first of num_de_veces (elem_U_SHORT, may be NULL) goes to the text
// expansion as its count; totals add into totales.  On a plot file the
// source's layers are defined again after the target's.  FALSO, with
// nothing drawn and nothing reported, when the file is not there or the
// channel cannot take it; a damaged file is reported and drawn up to the
// damage.
BOOL vplan_inserta_fichero_grafico(vplan_salida_t *salida, const char *fichero, double x, double y,
                                   const array_t *capas, totales_t *totales, int16_t familia_base,
                                   int16_t num_familia, int32_t numero, double coseno, double seno,
                                   double divEscala, BOOL en_unidades, const array_t *num_de_veces,
                                   const texto_var_t *textos);
BOOL vplan_copia_plano_reducido(const char *origen, const char *destino, double divisor);

// --- extents ---
uint16_t vplan_explora_bloque_transformado(vplan_salida_t *salida, uint16_t bloque, int16_t familia,
                                           int32_t valor, const texto_var_t *textoVar,
                                           const totales_t *totales, envolvente_t *pol, int16_t modo,
                                           int32_t incremento, BYTE *capa_mas_alta, double xc, double yc,
                                           double coseno, double seno, double divEscala);
uint16_t vplan_explora_bloque(vplan_salida_t *salida, uint16_t bloque, int16_t familia, int32_t valor,
                              const texto_var_t *textoVar, const totales_t *totales, envolvente_t *pol,
                              int16_t modo, int32_t incremento, BYTE *capa_mas_alta);
void vplan_limites_bloque(vplan_salida_t *salida, uint16_t bloque, int16_t familia, int32_t valor,
                          const texto_var_t *textoVar, const totales_t *totales, double *xmin,
                          double *ymin, double *xmax, double *ymax, int32_t incremento);
uint16_t vplan_limites_plano_transformado(const char *ruta, int16_t familia, int32_t valor,
                                          const texto_var_t *textoVar, const totales_t *totales,
                                          envolvente_t *pol, int16_t modo, int32_t incremento,
                                          BYTE *capa_mas_alta, double xc, double yc, double coseno,
                                          double seno, double divEscala);
uint16_t vplan_limites_plano(const char *ruta, int16_t familia, int32_t valor, const texto_var_t *textoVar,
                             const totales_t *totales, envolvente_t *pol, int16_t modo,
                             int32_t incremento, BYTE *capa_mas_alta);

// --- whole files ---
BOOL vplan_desplaza_bloque(vplan_salida_t *salida, uint16_t bloque, double dx, double dy);
char *vplan_lee_descripcion(const char *ruta, BOOL *error);
BOOL vplan_cambia_descripcion(const char *ruta, const char *texto);
// Writes the title record (the description of a detail or a library folder)
// on a plot-file channel; it must be the file's first record.  Other kinds
// of channel ignore it.
void vplan_graba_descripcion(vplan_salida_t *salida, const char *texto);
BOOL vplan_busca_campos(const char *ruta, int16_t num_conocidos, const char *const *conocidos,
                           int16_t *num_nuevos, char ***nuevos);

// --- text fields ---
const char *vplan_expande_texto(const char *texto, int16_t familia, int32_t no_usado,
                                const texto_var_t *textoVar, const totales_t *totales, int16_t estilo,
                                double alto, double ancho, int32_t incremento, double *longitud);
void vplan_libera_textos_variables(texto_var_t *textoVar);

// --- extents points (the file's coordinates, transformed once each) ---
BOOL vplan_limites_anyade_punto(double x, double y, envolvente_t *pol, int16_t modo, double xc, double yc,
                                double coseno, double seno, double divEscala);
BOOL vplan_limites_anyade_punto_directo(double x, double y, envolvente_t *pol, int16_t modo);
void vplan_limites_linea(double x1, double y1, double x2, double y2, envolvente_t *pol, int16_t modo,
                         double xc, double yc, double coseno, double seno, double divEscala);
void vplan_limites_circulo(double x, double y, double r, envolvente_t *pol, int16_t modo, double xc,
                           double yc, double coseno, double seno, double divEscala);
void vplan_limites_arco(double xc0, double yc0, double x1, double y1, double x2, double y2,
                        envolvente_t *pol, int16_t modo, double xc, double yc, double coseno,
                        double seno, double divEscala);
void vplan_limites_solido(const double *xs, const double *ys, envolvente_t *pol, int16_t modo, double xc,
                          double yc, double coseno, double seno, double divEscala);
void vplan_limites_texto(double x, double y, BYTE justificacion, double alto, double tc, double ts,
                         double longitud, envolvente_t *pol, int16_t modo, double xc, double yc,
                         double coseno, double seno, double divEscala);
