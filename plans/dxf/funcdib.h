// funcdib.h - the drawing sink between a DXF drawing's reader and an output
// channel.  During a measuring pass every primitive only widens the extents;
// during the drawing pass it is moved so that the extents' lower-left corner
// is at the origin, scaled, and handed to the channel, and counted.  The
// running offset (a block's insertion point, a polyline's base) is added to
// every point first.  A colour drawn with no pen (pen 0) switches drawing off
// until the next attribute change.  One state for the program (not
// re-entrant); fdib_inicia starts a use.
//
// A point (x, y) reaches the channel as ((x + dx - xmin) * escala,
// (y + dy - ymin) * escala); radii, text heights, widths and lengths are
// multiplied by escala.  Valid extents: both limits of each direction moved
// from their start and different (a lone point, a lone horizontal or
// vertical line, or nothing, has none).
#pragma once

#include <cstdint>

#include "plat_base.h"

struct vplan_salida_t;

void fdib_inicia(void);   // drawing on, scale 1, extents empty; offset, count and mode kept
// fdib_inicia and the box a fit must enter (drawing units of the channel).
void fdib_inicia_ajuste(double ancho, double alto);
// The scale that fits the extents into the box, the box narrowed to the
// drawing's proportions, drawing on; FALSO ("#133#") without valid extents.
BOOL fdib_calcula_escala_ajuste(void);
void fdib_tamanyo_ajustado(double *tamx, double *tamy);
// The extents' width and height; FALSO ("#133#") without valid extents.
BOOL fdib_dimensiones(double *ancho, double *alto);
void fdib_pon_limites(double xmin, double ymin, double xmax, double ymax);
void fdib_limites(double *xmin, double *ymin, double *xmax, double *ymax);   // each may be NULL
void fdib_pon_escala(double escala);
void fdib_pon_dibujar(BYTE dibujar);
uint16_t fdib_modo_medir(uint16_t medir);   // the previous mode
void fdib_desplaza(struct vplan_salida_t *salida, double dx, double dy);
int32_t fdib_num_entidades(void);
int32_t fdib_reinicia_num_entidades(void);   // the count, then 0

// A new plot file /usr/VELK/PLANOS/[dir/]obra/nombre.FPL as the channel, the
// count zeroed; fdib_cierra_plano closes it and gives the count since.
struct vplan_salida_t *fdib_abre_plano(const char *dir, const char *obra, const char *nombre);
int32_t fdib_cierra_plano(struct vplan_salida_t *salida);

// The primitives (DXF drawing units).
void fdib_linea(struct vplan_salida_t *salida, double x1, double y1, double x2, double y2);
void fdib_solido(struct vplan_salida_t *salida, double x1, double y1, double x2, double y2, double x3, double y3,
                 double x4, double y4, int16_t relleno);
void fdib_circulo(struct vplan_salida_t *salida, double x, double y, double r);
void fdib_circulo_relleno(struct vplan_salida_t *salida, double x, double y, double r);
void fdib_arco(struct vplan_salida_t *salida, double xc, double yc, double x1, double y1, double x2, double y2);
void fdib_texto(struct vplan_salida_t *salida, const char *texto, double x, double y, BYTE justificacion,
                double alto, double ancho, double coseno, double seno, double longitud);
void fdib_atributos(struct vplan_salida_t *salida, BYTE clave, BYTE capa, BYTE pluma, BYTE color, BYTE tipoLinea,
                    BYTE ultimo);
void fdib_define_capa(struct vplan_salida_t *salida, BYTE numero, const char *capa, BYTE pluma, BYTE color,
                      BYTE tipoLinea, BYTE ultimo);
