// plat_fuente.h - fonts, and text drawn through a device context.
//
// Two kinds of font, used the same way once made:
//  - outline fonts, made from a logical description (face name, height,
//    weight, italic ...) and drawn by FreeType from the DejaVu faces
//    installed on the system (folder /usr/share/fonts/truetype/dejavu, or
//    the folder named by the setting VELK_FUENTES); a face file that cannot
//    be read is named once on the error output with the Debian package
//    that installs it (fonts-dejavu-core or fonts-dejavu-extra);
//  - bitmap fonts, made from a table of glyph bitmaps that the caller has
//    read (the suite's own raster font file is read by the dialog engine and
//    handed over here), one at a time or installed as a family: a family
//    installed under a name (plat_fuente_instala_familia, as a font file
//    was added to the original system) answers plat_fuente_crea for that
//    face name with its member nearest the height asked (the cell height
//    for a positive height, the character height for a negative one; the
//    smaller of two as near; then the width nearest when one is given), and
//    plat_fuente_enumera lists its members in the order they were given.
// plat_fuente_crea* make a font and plat_fuente_libera frees it; a context
// keeps only a pointer to its font, so a font must outlive the contexts it
// is selected into.  plat_fuente_defecto is the module's own and is never
// freed.
//
// Face names asked for, and the faces that answer (any case):
//   "Arial", "Helvetica", "MS Sans Serif", "Microsoft Sans Serif",
//   "MS Shell Dlg", "Tahoma", "Verdana", "Small Fonts", "Segoe UI",
//   "System" (bold unless a weight is given)         -> DejaVu Sans
//   "Arial Narrow"                                    -> DejaVu Sans Condensed
//   "Times New Roman", "Times", "MS Serif", "Roman",
//   "Georgia"                                         -> DejaVu Serif
//   "Courier New", "Courier", "Terminal", "Fixedsys",
//   "Lucida Console", "Modern"                        -> DejaVu Sans Mono
// and each "DejaVu ..." name for itself.  A fixed-pitch request always gets
// DejaVu Sans Mono, so that columns line up; another unknown or empty name
// gets DejaVu Serif for the roman family, DejaVu Sans Mono for the modern
// family and DejaVu Sans otherwise.  Weights of 600 and more take the bold
// face; italic takes the oblique (Sans, Mono) or italic (Serif) face.
//
// Sizes follow the original system: a negative height asks for that
// character (em) height in pixels, a positive one for that cell height
// (ascent + descent, the internal leading included), 0 for a cell of 16.
// A width other than 0 stretches the face to that average character width.
// Metrics always hold alto = ascenso + descenso.
//
// Texts arrive in the ANSI code page (1252) and are drawn through Unicode;
// bitmap fonts take the bytes as their own character codes.  Drawing is
// 1-bit by default (every pixel fully inked or untouched), so that pixel
// results are exact; anti-aliasing is asked for in the description and acts
// on 32-bit images only (other depths ink the pixels covered at least by
// half).  Text ignores the pen raster operation: it always copies.
//
// Text is placed by the context's alignment: the reference point is the
// left, right or centre of the text and its top, baseline or bottom; with
// PLAT_TA_UPDATECP the current position is the reference and is moved past
// the text (left alignment), back before it (right) or left alone (centre).
// In opaque background mode the cell of the text (its width by the font's
// height) is first filled with the background colour.  A rotated font turns
// the whole text about the reference point; extents are always measured
// along the text.  Only single-line layout is offered: line feeds and tabs
// are characters like any other, and '&' has no special meaning.
#pragma once

#include "plat_base.h"
#include "plat_dibujo.h"

typedef struct plat_fuente_t plat_fuente_t;

enum { PLAT_PASO_DEFECTO = 0, PLAT_PASO_FIJO = 1, PLAT_PASO_VARIABLE = 2 };
enum {
    PLAT_FAMILIA_DEFECTO = 0,
    PLAT_FAMILIA_ROMAN = 1,    // with serifs
    PLAT_FAMILIA_SWISS = 2,    // without serifs
    PLAT_FAMILIA_MODERN = 3    // fixed pitch
};
enum { PLAT_PESO_NORMAL = 400, PLAT_PESO_NEGRITA = 700 };

typedef struct {
    int32_t alto;          // pixels: < 0 character height, > 0 cell height, 0 default
    int32_t ancho;         // average character width in pixels, 0 the face's own
    int32_t escape;        // angle of the text, tenths of a degree counter-clockwise
    int16_t peso;          // 0 (normal) or 100..900
    BOOL cursiva, subrayado, tachado;
    int16_t paso;          // PLAT_PASO_*
    int16_t familia;       // PLAT_FAMILIA_*, for unknown faces
    BOOL suavizado;        // anti-aliased drawing
    char cara[32];         // face name, ANSI, NUL-terminated
} plat_fuente_logica_t;

// Glyph table of a bitmap font.  Glyph c (primero <= c <= ultimo) starts at
// bits + (c - primero) * alto * bytes_fila: alto rows from the top, bytes_fila
// bytes a row, most significant bit leftmost, 1 inked.  The table is copied.
typedef struct {
    int32_t alto;          // rows of every glyph, the font's height (1..1024)
    int32_t ascenso;       // rows above the baseline (0..alto)
    int32_t ancho;         // width of every glyph when anchos is NULL
    const uint8_t *anchos; // width of each glyph from primero to ultimo, or NULL
    int32_t bytes_fila;    // 1..128; every width must fit in it
    const uint8_t *bits;
    uint8_t primero, ultimo;
    uint8_t defecto;       // drawn for the codes outside primero..ultimo
    int32_t interlineado_externo;
    int16_t peso;          // described only
    BOOL cursiva;          // described only
    BOOL subrayado, tachado;
    int32_t escape;        // turned to the nearest quarter turn
    char cara[32];
} plat_fuente_mapa_t;

typedef struct {
    int32_t alto, ascenso, descenso;
    int32_t interlineado_interno;   // alto minus the character height
    int32_t interlineado_externo;   // space the face advises between lines
    int32_t ancho_medio, ancho_maximo;
    int16_t peso;
    BOOL cursiva, subrayado, tachado;
    BOOL paso_fijo;
    BOOL de_mapa;                    // a bitmap font
    uint8_t primer_caracter, ultimo_caracter, caracter_defecto;
} plat_metricas_t;

// ---- Making fonts ----
// NULL when the description is NULL or no face file can be read.
plat_fuente_t *plat_fuente_crea(const plat_fuente_logica_t *lf);
// NULL when the table is inconsistent (sizes out of range, a width that
// does not fit, the default character outside the table).
plat_fuente_t *plat_fuente_crea_mapa(const plat_fuente_mapa_t *mapa);
void plat_fuente_libera(plat_fuente_t *f);
// The font of new contexts: "System" with a cell of 16 pixels.  NULL only
// when no face can be read at all.
const plat_fuente_t *plat_fuente_defecto(void);
// The description the font was made from (for a bitmap font: its height,
// name, weight, italic, escapement in whole quarter turns).
void plat_fuente_descripcion(const plat_fuente_t *f, plat_fuente_logica_t *lf);
// The face file an outline font uses ("" for a bitmap font).
const char *plat_fuente_fichero(const plat_fuente_t *f);
void plat_fuente_metricas(const plat_fuente_t *f, plat_metricas_t *m);

// ---- Installed raster families ----
// Installs the members (glyph tables, copied) as the family `familia`, all
// under the name `origen` (the font file they came from; any text that
// names them, case ignored).  Answers the number of members installed: 0
// when a table is inconsistent, n is below 1, a name is empty or longer
// than 31 bytes (familia) or VELK_MAX_PATH - 1 bytes (origen), or `origen`
// is installed already.  A family may come from several origins; fonts made
// from it stay valid after it is removed.
int plat_fuente_instala_familia(const char *origen, const char *familia, const plat_fuente_mapa_t *miembros, int n);
// Removes what was installed under `origen`; FALSO when nothing was.
BOOL plat_fuente_quita_familia(const char *origen);
// The members of a family (case ignored), in the order installed: copies at
// most `max` descriptions into dest (NULL: none), each one that
// plat_fuente_crea turns into that member (its cell height, its face name,
// escapement 0); answers how many members there are.
int plat_fuente_enumera(const char *familia, plat_fuente_logica_t *dest, int max);

// ---- The font and alignment of a context ----
// Selects a font (NULL: the default one); returns the previous one.
const plat_fuente_t *plat_dc_pon_fuente(plat_dc_t *dc, const plat_fuente_t *f);
const plat_fuente_t *plat_dc_fuente(const plat_dc_t *dc);   // never NULL while a default exists

enum {
    PLAT_TA_NOUPDATECP = 0, PLAT_TA_UPDATECP = 1,
    PLAT_TA_LEFT = 0, PLAT_TA_RIGHT = 2, PLAT_TA_CENTER = 6,
    PLAT_TA_TOP = 0, PLAT_TA_BOTTOM = 8, PLAT_TA_BASELINE = 24
};
unsigned plat_dc_pon_alineacion(plat_dc_t *dc, unsigned alineacion);   // returns the previous one
unsigned plat_dc_alineacion(const plat_dc_t *dc);

// ---- Text ----
// Texts are `n` bytes, or up to the terminator when n < 0.
void plat_dc_texto(plat_dc_t *dc, int32_t x, int32_t y, const char *texto, int n);
// Width of the text and height of the font; FALSO (0, 0) without a font.
BOOL plat_dc_tamanyo_texto(const plat_dc_t *dc, const char *texto, int n, int32_t *ancho, int32_t *alto);
void plat_dc_metricas(const plat_dc_t *dc, plat_metricas_t *m);

// Formats of plat_dc_texto_rect (one line always).
enum {
    PLAT_DT_LEFT = 0x0, PLAT_DT_CENTER = 0x1, PLAT_DT_RIGHT = 0x2,
    PLAT_DT_TOP = 0x0, PLAT_DT_VCENTER = 0x4, PLAT_DT_BOTTOM = 0x8,
    PLAT_DT_SINGLELINE = 0x20,    // accepted; layout is always on one line
    PLAT_DT_NOCLIP = 0x100,       // do not cut the text to the rectangle
    PLAT_DT_CALCRECT = 0x400,     // only measure: right and bottom become those of the text
    PLAT_DT_NOPREFIX = 0x800,     // accepted; '&' is never special
    PLAT_DT_END_ELLIPSIS = 0x8000 // a text too wide ends in "..." so that it fits
};
// Draws the text on one line inside the rectangle, placed by the format,
// with the context's colours, background mode and font (the alignment and
// current position are not used).  Returns the font's height, 0 when there
// is nothing to draw with.
int32_t plat_dc_texto_rect(plat_dc_t *dc, const char *texto, int n, plat_rect_t *r, unsigned formato);

// ---- For tests ----
// Called after each text plat_dc_texto or plat_dc_texto_rect has drawn on
// an image, with the text as given and the box of the image's pixels its
// line may have inked (its advance by the font's ascent and descent, cut
// to what the context may draw on; a text wholly outside is not reported).
typedef void (*plat_gancho_texto_t)(plat_dc_t *dc, const char *texto, int n, const plat_rect_t *caja);
// Installs the hook (NULL: none); returns the previous one.
plat_gancho_texto_t plat_dc_pon_gancho_texto(plat_gancho_texto_t gancho);
