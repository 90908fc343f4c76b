// plat_icono.h - icons and image lists.
//
// An icon is a small picture with transparent pixels: a 32-bit colour image
// and, for each pixel, whether it shows.  Programs find their icons by name
// (the names of their resources, such as "ICON_PROG"): whoever reads the
// program's resources registers each icon under its name, and the window
// system hands it out to the static icon control, the tray and the image
// lists.  The system's own icons (application, information, warning, error,
// question) are drawn here, simply.
//
// Handles are never given twice; a destroyed icon's handle is refused.
// Icons made by plat_icono_crea belong to the caller until destroyed; the
// system icons belong to the module.  An image list (plat_imagenes_t) copies
// the icons added to it and belongs to whoever made it, unless it is handed
// to a list view that owns its image lists (plat_control.h).
#pragma once

#include "plat_base.h"
#include "plat_dibujo.h"

typedef struct plat_icono_opaco *plat_icono_t;

// ---- Icons ----
// An icon from ancho x alto colours (0x00RRGGBB, rows from the top) and an
// optional transparency mask (one byte a pixel, nonzero: transparent; NULL:
// every pixel shows).  NULL for a side outside 1..256 or no colours.
plat_icono_t plat_icono_crea(int32_t ancho, int32_t alto, const plat_color_t *colores, const uint8_t *mascara);
void plat_icono_destruye(plat_icono_t icono);     // system icons are not destroyed
BOOL plat_icono_valido(plat_icono_t icono);
BOOL plat_icono_tamanyo(plat_icono_t icono, int32_t *ancho, int32_t *alto);
// Draws the icon with its top-left corner at (x, y), its transparent pixels
// left alone.  FALSO for a dead handle.
BOOL plat_icono_dibuja(plat_dc_t *dc, int32_t x, int32_t y, plat_icono_t icono);
// Colour of a pixel; PLAT_COLOR_INVALIDO where it is transparent or outside.
plat_color_t plat_icono_color(plat_icono_t icono, int32_t x, int32_t y);

// ---- Icons by name ----
// Registers an icon under a name (any case; a second registration of the
// name replaces the first).  The icon stays the caller's.
BOOL plat_icono_registra(const char *nombre, plat_icono_t icono);
// The icon registered under the name; NULL when there is none.
plat_icono_t plat_icono_carga(const char *nombre);
enum {                               // system icons, 32 x 32
    PLAT_IDI_APLICACION = 1,
    PLAT_IDI_INFORMACION,
    PLAT_IDI_AVISO,
    PLAT_IDI_ERROR,
    PLAT_IDI_PREGUNTA
};
plat_icono_t plat_icono_sistema(int idi);        // NULL for an unknown one

// ---- Image lists ----
typedef struct plat_imagenes_t plat_imagenes_t;
// An empty list of pictures of ancho x alto pixels (1..256).
plat_imagenes_t *plat_imagenes_crea(int32_t ancho, int32_t alto);
void plat_imagenes_destruye(plat_imagenes_t *lista);
// Adds a copy of the icon, scaled to the list's size (nearest pixel); its
// index, or -1.
int plat_imagenes_anyade_icono(plat_imagenes_t *lista, plat_icono_t icono);
int plat_imagenes_num(const plat_imagenes_t *lista);
BOOL plat_imagenes_tamanyo(const plat_imagenes_t *lista, int32_t *ancho, int32_t *alto);
// Draws picture i at (x, y); FALSO for an index outside the list.
BOOL plat_imagenes_dibuja(const plat_imagenes_t *lista, int i, plat_dc_t *dc, int32_t x, int32_t y);

// ---- For tests ----
void plat_icono_reinicia(void);   // forgets the names (the icons stay)
