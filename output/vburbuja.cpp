// vburbuja.cpp - a text inside a bubble (see vburbuja.h).
#include "vburbuja.h"

#include <cmath>

#include "vfont.h"
#include "vplan.h"
#include "vplan_primitivas.h"

// The frame is sized from the text alone, placed by the justification, then turned by coseno and
// seno about (x, y). A null salida or texto draws nothing.
void vplan_texto_en_burbuja(vplan_salida_t *salida, const char *texto, double x, double y, BYTE justificacion,
                            double alto, double ancho, double coseno, double seno, int16_t letra)
{
    if (salida == NULL || texto == NULL) return;
    double largo = 0;
    vfont_longitud_texto(texto, alto, ancho, letra, &largo);
    // With alto 2, a largo of 2 gives a circle of radius 1.70; a largo of 10 gives radius 1.70,
    // medio 5 and semiAncho 6.70.
    const BOOL circulo = 1.5 * alto > largo;
    const double radio = circulo ? 1.2 * std::sqrt(alto * alto / 4 + largo * largo / 4) : 1.2 * alto / std::sqrt(2.0);
    const double medio = circulo ? 0 : largo / 2;        // from the centre to each half-circle's centre
    const double semiAncho = medio + radio, semiAlto = radio;
    // the frame's centre from the justification's point
    const int j = justificacion >= 1 && justificacion <= 15 ? justificacion : 5;
    // Values run in rows of three from the bottom: 7 gives column 0, row 2, so the centre lies
    // right of and below the point.
    const int columna = (j - 1) % 3, fila = (j - 1) / 3;
    const double du = columna == 0 ? semiAncho : columna == 2 ? -semiAncho : 0;
    const double dv = fila == 0 || fila == 3 ? semiAlto : fila == 2 ? -semiAlto : 0;
    const double cx = x + du * coseno - dv * seno, cy = y + du * seno + dv * coseno;
    if (circulo) {
        vplan_circulo(salida, cx, cy, radio);
    } else {
        const double ax = cx - medio * coseno, ay = cy - medio * seno;   // left half-circle's centre
        const double bx = cx + medio * coseno, by = cy + medio * seno;   // right one's
        const double nx = -radio * seno, ny = radio * coseno;            // up, the radius long
        vplan_linea(salida, ax + nx, ay + ny, bx + nx, by + ny);
        vplan_linea(salida, ax - nx, ay - ny, bx - nx, by - ny);
        // The arcs carry on from the lines' ends, right one upwards and left one downwards, which
        // closes the outline.
        vplan_arco(salida, bx, by, bx - nx, by - ny, bx + nx, by + ny);
        vplan_arco(salida, ax, ay, ax + nx, ay + ny, ax - nx, ay - ny);
    }
    vplan_texto(salida, texto, cx, cy, 5, alto, ancho, coseno, seno, letra);
}
