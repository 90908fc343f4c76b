// vplhdc.h - the printer channel: a sheet of the composition drawn on a
// printer, cut into tiles of the printable area, each printed on a page.
//
// The channel is a generic device (vplgen.h) of kind SALIDA_HDC whose
// device data is a dgen_t of type "struct datosVplHdc_t *" holding the
// record below.  Sheet coordinates are centimetres, y up.  Offset-free
// coordinates are sheet coordinates minus (desplazamiento_x,
// desplazamiento_y); a page point is an offset-free point minus the tile's
// corner (num_hojax * ancho_hoja, num_hojay * alto_hoja), and goes to the
// printer in tenths of a millimetre from the lower-left corner of the
// printable area, y up (the print job's coordinates, perifimp.h).
//
// Record (datosVplHdc_t, owned by the channel):
//     m_hdc               the printer's context of the print job
//     pluma, tipo_linea   current pen 1..4 and style 0..4 (1 and 0 at first)
//     con_limites         the peripheral's "con_limites" flag
//     zona_imprimible_x/y printable width and height, cm
//     desplazamiento_x/y  offset taken from every sheet point, cm
//     alto_hoja, ancho_hoja  height and width of one tile, cm
//     margen_izq/der/sup/inf the paper's unprintable margins, cm
//     num_hojax, num_hojay   current tile, from 0
//     num_total_hojas     hojasx * hojasy
//     pixels_cm_x/y, pixels_cm  device pixels a centimetre (the larger)
//     ventana_*           the current tile's window, offset-free cm: tile
//                         (i, j) runs from i * ancho_hoja - 0.1 to
//                         (i + 1) * ancho_hoja + 0.1, and so in y
//     fallo               a page of the document was lost
//
// Use: vplhdc_crea_salida (document and first page started), then for each
// row j and, inside, each column i: vplhdc_pon_hoja(i, j), draw the whole
// sheet, vplhdc_fin_hoja; then vplhdc_cierra, which answers whether every
// page was printed.  Lines, circles, ellipses, arcs and polygons outside
// the tile are left out before any device call.
//
// Departures, each a fault mended:
//   - a printer that could not be opened was an assertion and then drawing
//     on no device: vplhdc_crea_salida frees what it made and answers NULL
//     (the job's own message names the printer);
//   - a page that could not be started or written was reported and drawing
//     went on, the print reported as done: the channel keeps a failure
//     flag, which vplhdc_fallo and vplhdc_cierra answer;
//   - polygon points and device points were turned to 16-bit logical
//     units, so on a sheet longer than 3.27 m a point far from the tile
//     wrapped and painted across the wrong page; and polygons and arcs had
//     no visibility test: the units are 32-bit, and polygons and arcs get
//     the box test of lines and circles;
//   - a printable size that is not positive was an assertion: the printer
//     is refused naming it (NULL, nothing printed);
//   - a printer whose top and bottom unprintable margins were both 0 got
//     one column of tiles whatever the sheet's width, so every column past
//     the first was left unprinted and the print reported as done (on the
//     virtual printer, which has no unprintable margins, every sheet wider
//     than the paper): the columns are as many as the width needs;
//   - a plotter text in a style without a proportion table was an
//     assertion: it takes style 0's table.
// A plotter (the device's technology in the printers profile) takes the
// whole sheet on one page, at the sheet's origin, whatever its size; it
// draws circles and ellipses as 72 chords (no fill) and texts character by
// character with the device's font, the accented letters of the plot
// character set (128, 130, 132, 135, 142, 148, 153, 160 to 167, 237, 248,
// 250, 253) made of a base letter and strokes.  A raster printer's texts go
// through the plot-font renderer.  The device's characters take their turn
// clockwise (perifimp.h): the text's counter-clockwise angle a is handed as
// 3600 - a.  A plotter character whose corner lies past the job's 16-bit
// coordinates (a sheet longer than 3.27 m) is left out; its strokes are drawn.
// Line types 5 to 7 print solid: the job's pens have styles 0 to 4 only.
#pragma once

#include <cstdint>

#include "plat_base.h"

struct lista_perifericos_t;
struct vplan_salida_t;
typedef struct plat_imp_t plat_imp_t;

typedef struct datosVplHdc_t {
    plat_imp_t *m_hdc;
    uint8_t pluma;
    uint8_t tipo_linea;
    int16_t con_limites;
    double zona_imprimible_x, zona_imprimible_y;
    double desplazamiento_x, desplazamiento_y;
    double alto_hoja, ancho_hoja;
    double margen_izq, margen_der, margen_sup, margen_inf;
    int32_t num_hojax, num_hojay;
    int32_t num_total_hojas;
    double pixels_cm_y, pixels_cm_x, pixels_cm;
    double ventana_xmin, ventana_ymin, ventana_xmax, ventana_ymax;
    BOOL fallo;
} datosVplHdc_t;

// The type name of the channel's general data.
extern const char *const VPLHDC_TIPO_DATOS;

// Tiles of a sheet of a x b cm with format margins c (left), dd (right),
// e (bottom) and f (top), on the printable area and margins already in d
// (raster: TECHNOLOGY 2).  Sets the offsets, ancho_hoja, alto_hoja and
// num_total_hojas and gives the tile counts; FALSO (nothing set) when the
// printable area or the needed size is not positive.
BOOL vplhdc_prepara_hojas(datosVplHdc_t *d, BOOL raster, double a, double b, double c, double dd, double e, double f,
                          int32_t *hojasx, int32_t *hojasy);

// The channel on printer peripheral indice_perif of the list, a document
// named nombre_listado; sheet a x b cm and the format's margins (left,
// right, bottom, top).  NULL, nothing left open, when the printer cannot be
// opened, has no printable area or the first page cannot be started.
vplan_salida_t *vplhdc_crea_salida(struct lista_perifericos_t *lista, uint16_t indice_perif,
                                   const char *nombre_listado, double ancho, double alto, double margen_izq,
                                   double margen_der, double margen_inf, double margen_sup, int32_t *hojasx,
                                   int32_t *hojasy);
// A text's direction (cos, sin) in tenths of a degree counter-clockwise,
// 0 to 3600 (a direction just below the x axis is 0).
int32_t vplhdc_angulo_texto(double coseno, double seno);
// The upper-left corner of a text of height alto and length longitud drawn
// from (x, y) with justification 1 to 15 in direction (coseno, seno).
void vplhdc_esquina_texto(double x, double y, BYTE justificacion, double alto, double longitud, double coseno,
                          double seno, double *sx, double *sy);

// The record of a printer channel; NULL for another channel.
datosVplHdc_t *vplhdc_datos(const vplan_salida_t *salida);
void vplhdc_pon_hoja(vplan_salida_t *salida, int32_t hoja_x, int32_t hoja_y);
// Ends the current tile; any tile but the last ends its page and starts the next.
void vplhdc_fin_hoja(vplan_salida_t *salida);
// The current tile's window (offset-free cm); NULL pointers are skipped.
void vplhdc_ventana_actual(const vplan_salida_t *salida, double *xmin, double *ymin, double *xmax, double *ymax);
// Whether a page has been lost so far.
BOOL vplhdc_fallo(const vplan_salida_t *salida);
// Ends the open page and the document and closes the channel; CIERTO when
// every page was printed.
BOOL vplhdc_cierra(vplan_salida_t *salida);
