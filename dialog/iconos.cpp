// iconos.cpp - icon records and their drawing.
#define MODULO_FUENTE "iconos (DIALOGOS)"

#include "iconos.h"

#include "primitiv.h"

#include <cstring>

#include "bucledlg.h"
#include "dxcolor.h"
#include "dxenlace.h"
#include "plat_pantalla.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkstr.h"

// Builds square one-bit icons in memory and draws them in two colours. ico_Crea allocates the
// record and its image block, writes the header through img_Define and copies the packed source
// rows into rows padded to 16 bits; ico_Dibuja hands those rows to the mask drawing, and
// ico_Libera frees all that ico_Crea allocated. For 24 pixels a stored row takes ((24 + 15) / 16)
// * 2 = 4 bytes.
static int32_t bytes_fila(int16_t npix) { return ((npix + 15) / 16) * 2; }

void img_Define(int16_t ancho, int16_t alto, uint8_t *imagen)
{
    ASERTO(ancho > 0);
    ASERTO(alto > 0);
    ASERTO((imagen) != NULL);
    if (imagen == NULL) return;
    // Written byte by byte, low byte first, so the layout does not depend on the processor: 300 is
    // stored as 0x2C, 0x01.
    imagen[0] = static_cast<uint8_t>(ancho & 0xFF);
    imagen[1] = static_cast<uint8_t>((ancho >> 8) & 0xFF);
    imagen[2] = static_cast<uint8_t>(alto & 0xFF);
    imagen[3] = static_cast<uint8_t>((alto >> 8) & 0xFF);
}

int16_t img_Ancho(const uint8_t *imagen) { return static_cast<int16_t>(imagen[0] | (imagen[1] << 8)); }
int16_t img_Alto(const uint8_t *imagen) { return static_cast<int16_t>(imagen[2] | (imagen[3] << 8)); }
// Points into the same block, after the two 16-bit sizes; it must not be freed by itself.
uint8_t *img_Bits(uint8_t *imagen) { return imagen + 4; }

qicon ico_Crea(int16_t id, int16_t npix, const uint8_t *datos)
{
    ASERTO(npix % 8 == 0);
    // A size of 0 passes the assertion but is refused here, so the result can be NULL.
    if (npix <= 0 || npix % 8 != 0) return NULL;
    qicon i = static_cast<qicon>(mem_calloc(1, sizeof(icono_t)));
    i->tipo = cad_duplica("ICONO");
    i->id = id;
    i->npix = npix;
    int32_t fila = bytes_fila(npix);
    int32_t tam = d_TamanyoImagen(0, 0, static_cast<int16_t>(npix - 1), static_cast<int16_t>(npix - 1));
    // The block holds at least the header and the padded rows: 4 + 4 * 24 = 100 bytes for 24
    // pixels.
    if (tam < 4 + fila * npix) tam = 4 + fila * npix;
    i->imagen = static_cast<uint8_t *>(mem_calloc(static_cast<size_t>(tam), 1));
    img_Define(npix, npix, i->imagen);
    if (datos != NULL) {
        // Source rows have no padding: at 24 pixels they are 3 bytes apart and the stored ones 4.
        // The spare byte keeps the zero from mem_calloc, and without datos the icon stays blank.
        int32_t n = (npix + 7) / 8;
        uint8_t *d = img_Bits(i->imagen);
        for (int16_t r = 0; r < npix; r++) memcpy(d + r * fila, datos + r * n, static_cast<size_t>(n));
    }
    return i;
}

void ico_Libera(qicon qicon)
{
    ASERTO((qicon) != NULL);
    if (qicon == NULL) return;
    mem_free(qicon->imagen);
    cad_libera(qicon->tipo);
    mem_free(qicon);
}

void ico_Dibuja(qicon qicon, punto16_t pos, int16_t colorTinta, int16_t colorFondo)
{
    if (qicon != NULL) {
        // Two-colour screens ignore the caller's colours.
        if (d_NCOLORES() == 2) {
            colorTinta = 7;
            colorFondo = 0;
        }
        // The background goes before the ink here, the reverse of this function's own parameters.
        d_DibujaMascara(pos.x, pos.y, qicon->npix, img_Bits(qicon->imagen), colorFondo, colorTinta);
        return;
    }
    // A NULL icon is drawn as a crossed box with sides of 24 pixels in the current colour.
    plat_dc_t *dc = bucle_GetHDC();
    if (dc == NULL) return;
    plat_pluma_t p = *pal_Pluma(dc, 0, gcolor_actual());
    if (!pal_HayCache()) p = plat_pluma(PLAT_PS_SOLID, 1, pal_Color(gcolor_actual()));
    plat_pluma_t antes = plat_dc_pon_pluma(dc, &p);
    plat_dc_mueve_a(dc, pos.x, pos.y, NULL);
    plat_dc_linea_a(dc, pos.x + 24, pos.y);
    plat_dc_linea_a(dc, pos.x + 24, pos.y + 24);
    plat_dc_linea_a(dc, pos.x, pos.y + 24);
    plat_dc_linea_a(dc, pos.x, pos.y);
    // The box ended at its top left corner, so one more line gives the diagonal.
    plat_dc_linea_a(dc, pos.x + 24, pos.y + 24);
    plat_dc_pon_pluma(dc, &antes);
}
