// zonav3d.h - the sixteen screen zones of a drawing area (ZonasV3D).
//
// The drawing area is split along its longer side of the drawing into 16
// columns (or rows); a drawn line is marked with the bit of every zone it
// touches, so a redraw or a pick needs to look only at the elements of the
// zones concerned.  Zone indices run 0..15, -1 before the first zone and 16
// at or after the end of the last.  Pixel coordinates are compared as
// signed 64-bit values: a point left of or above the area (a negative
// pixel) is before zone 0, never after zone 15.
//
// Departure: zones are compared as signed 64-bit values and real pixels are
// clamped before truncation, where unsigned 32-bit comparison put a negative
// pixel after zone 15 (and out-of-range doubles were undefined behaviour).
#pragma once

#include <cstdint>
#include "array.h"
#include "plat_base.h"

#define NUM_ZONAS_V3D 16

class ZonasV3D {
public:
    ZonasV3D();
    void pon_rectangulo(uint32_t left, uint32_t right, uint32_t top, uint32_t bottom);
    void divide(double xmin, double xmax, double ymin, double ymax);
    int zona_de(int64_t v) const;
    static uint16_t bit_de_zona(int i);
    uint16_t bits_punto(int64_t x, int64_t y) const;
    uint16_t bits_segmento(int64_t x1, int64_t x2, int64_t y1, int64_t y2) const;
    // Ends already in pixels (not yet truncated): clamped to the zone range.
    uint16_t bits_segmento_pixels(double x1, double x2, double y1, double y2) const;
    uint16_t bits_segmento_real(double x1, double x2, double y1, double y2) const;   // drawing units
    uint16_t bits_poligono(const array_t *poli2D) const;
    uint16_t bits_lineas(const array_t *origenes2D, const array_t *finales2D) const;

    uint32_t inicio(int i) const { return ini[i]; }
    uint32_t fin(int i) const { return fin_[i]; }
    uint32_t ancho() const { return ancho_; }
    BOOL en_columnas() const { return (BOOL)(columnas != 0); }

private:
    uint32_t ini[NUM_ZONAS_V3D], fin_[NUM_ZONAS_V3D];
    uint32_t ancho_;
    uint32_t left, right, top, bottom;
    int16_t columnas;
};
