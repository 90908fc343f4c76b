// zonas.cpp - screen metrics, zones of the main window and the palette table.
#define MODULO_FUENTE "zonas (DIALOGOS)"

#include "zonas.h"

#include <algorithm>

#include "atrib.h"
#include "bucledlg.h"
#include "dxcolor.h"
#include "fuentes.h"
#include "plat_dibujo.h"
#include "plat_paleta.h"
#include "plat_pantalla.h"
#include "utilbmp.h"
#include "veassert.h"

// Keeps the size, colour depth and zone layout of the main window in static variables that plain
// getters hand out. d_DefineTamanyo has to run before d_DefineZonas, which derives the zones from
// the stored size and from font measurements. d_InicializaPantalla separately fills the depth and
// the palette table that d_IndiceColor needs for exclusive-or drawing. The image functions at the
// end choose files and image numbers from the same size and depth. A change of size does not move
// the zones until d_DefineZonas is called again.
static int16_t s_xsize, s_ysize;
static int16_t s_menux, s_menuy, s_menuxsize, s_menuysize;
static int16_t s_mapax, s_mapay, s_mapaxsize, s_mapaysize;
static int16_t s_panty, s_pantxsize, s_pantysize;
static int16_t s_teclx, s_tecly, s_teclxsize, s_teclysize;
static int16_t s_estx, s_esty, s_estxsize, s_estysize, s_estypulsacion;
static int32_t s_bitCount;
static int16_t s_tabla[PC_NUMCOLORES];
static BOOL s_16sinPaleta;

/* ---------------------------------------------------------------- getters */

int16_t d_XSIZE(void) { return s_xsize; }
int16_t d_YSIZE(void) { return s_ysize; }
// Without created fonts the cell counts as 8 x 16, so layout sums still get non-zero measures.
int16_t d_FONTX(void) { return fnt_Creadas() ? fnt_AnchoCaracter() : 8; }
int16_t d_FONTY(void) { return fnt_Creadas() ? fnt_AltoCaracter() : 16; }
void d_PixelsDeCelda(int16_t fila, int16_t columna, int16_t *x, int16_t *y)
{
    // The test uses the height of the whole screen, not of the client area. With an 8 x 16 font,
    // fila 2 and columna 3 give x = 3 * 8 + 8 = 32 and y = 2 * 28 + 8 = 64; on a small screen they
    // give 30 and 56.
    const BOOL pequenya = plat_metrica_sistema(PLAT_SM_CYSCREEN) < 500;
    if (x != NULL) *x = static_cast<int16_t>(columna * d_FONTX() + (pequenya ? 6 : 8));
    if (y != NULL) *y = static_cast<int16_t>(fila * (d_FONTY() + (pequenya ? 9 : 12)) + (pequenya ? 6 : 8));
}
int16_t d_TAMPANT(void) { return d_ClaseTamanyo(s_xsize, s_ysize); }
int16_t d_NCOLORES(void)
{
    // Before d_InicializaPantalla has run the stored depth is 0, so the display is asked directly.
    int32_t bits = s_bitCount != 0 ? s_bitCount : plat_pantalla_bits();
    return bits <= 1 ? 2 : 16;
}
int16_t d_MENUX(void) { return s_menux; }
int16_t d_MENUY(void) { return s_menuy; }
int16_t d_MENUXSIZE(void) { return s_menuxsize; }
int16_t d_MENUYSIZE(void) { return s_menuysize; }
int16_t d_MAPAX(void) { return s_mapax; }
int16_t d_MAPAY(void) { return s_mapay; }
int16_t d_MAPAXSIZE(void) { return s_mapaxsize; }
int16_t d_MAPAYSIZE(void) { return s_mapaysize; }
int16_t d_PANTX(void) { return 0; }
int16_t d_PANTY(void) { return s_panty; }
int16_t d_PANTXSIZE(void) { return s_pantxsize; }
int16_t d_PANTYSIZE(void) { return s_pantysize; }
int16_t d_TECLX(void) { return s_teclx; }
int16_t d_TECLY(void) { return s_tecly; }
int16_t d_TECLXSIZE(void) { return s_teclxsize; }
int16_t d_TECLYSIZE(void) { return s_teclysize; }
int16_t d_ESTX(void) { return s_estx; }
int16_t d_ESTY(void) { return s_esty; }
int16_t d_ESTXSIZE(void) { return s_estxsize; }
int16_t d_ESTYSIZE(void) { return s_estysize; }
int16_t d_ESTYPULSACION(void) { return s_estypulsacion; }

int16_t d_ClaseTamanyo(int16_t xsize, int16_t ysize)
{
    // Both sides must pass for class 2, while one short side is enough for class 0: 1024 x 768
    // gives 2, 1024 x 600 gives 1 and 640 x 480 gives 0.
    if (xsize > 1000 && ysize > 700) return 2;
    if (xsize <= 700 || ysize <= 500) return 0;
    return 1;
}

/* ---------------------------------------------------------------- layout */

void d_DefineTamanyo(int16_t xsize, int16_t ysize)
{
    s_xsize = xsize;
    s_ysize = ysize;
}

void d_DefineZonas(int16_t completa, d_func_zonas_t funcZonas)
{
    // The font changes below alter the text attributes, so they are saved here and put back by
    // treponer at the end; an early return in between would leave them changed.
    tguardar();
    tinicializa();
    // 1. the menu column, measured in font 2
    tfuente2();
    // d_FONTX measures the font selected at the moment, so tfuente2 has to come first. With
    // 8-pixel characters and a 1024 x 768 client area, w = 96 + 4 + 4 = 104 and s_menux = 920.
    int16_t w = static_cast<int16_t>(12 * d_FONTX() + 4 + (d_TAMPANT() == 2 ? 4 : 2));
    s_menuxsize = w;
    s_menux = static_cast<int16_t>(s_xsize - w);
    // 2. the status line, font 1
    tfuente1();
    int16_t ox = 0, oy = 0, ex = 0, ey = 0;
    if (funcZonas != NULL) funcZonas(&ox, &oy, &ex, &ey);
    s_estxsize = static_cast<int16_t>(ex - ox + 1);
    s_estx = ox;
    s_estysize = static_cast<int16_t>(ey - oy + 1);
    // The callback's rows count from the top and the corners are inclusive, hence the + 1 in the
    // sizes. The bar is placed against the top edge, so only its height matters here, not oy
    // itself.
    s_esty = static_cast<int16_t>(s_ysize - s_estysize);
    s_estypulsacion = static_cast<int16_t>(s_esty + d_FONTY() / 2 + 4);
    // 3. the rest in font 2
    tfuente2();
    if (completa) {
        s_panty = 0;
        s_pantxsize = s_xsize;
        s_pantysize = s_ysize;
        s_mapax = s_mapay = s_mapaxsize = s_mapaysize = 0;
        s_teclx = s_tecly = s_teclxsize = s_teclysize = 0;
        s_menuy = s_menuysize = 0;
    } else {
        int16_t h = d_FONTY();
        s_panty = static_cast<int16_t>(h + 2);
        s_pantxsize = static_cast<int16_t>(s_xsize - (w + 2));
        s_pantysize = static_cast<int16_t>(s_ysize - s_estysize - 2 - h - 2);
        ASERTO_TEXTO(s_pantxsize > 0, "PANTXSIZE > 0");
        s_mapaxsize = w;
        // The map keeps the proportions of the drawing zone: 747 * 104 / 918 is cut to 84. The
        // product is taken in double, and the test avoids a division by zero when the window is
        // too narrow.
        s_mapaysize = s_pantxsize > 0
                          ? static_cast<int16_t>(static_cast<double>(s_pantysize) * s_mapaxsize / s_pantxsize)
                          : 0;
        s_mapax = s_menux;
        s_mapay = static_cast<int16_t>(s_ysize - s_mapaysize);
        s_teclx = s_menux;
        s_tecly = 0;
        s_teclxsize = w;
        s_teclysize = h;
        s_menuy = static_cast<int16_t>(s_tecly + s_teclysize + 2);
        // The menu fills what the map and the read-out leave: 768 - 84 - 2 - 16 - 2 = 664 rows
        // from row 18, ending 2 pixels below the map's origin at 684.
        s_menuysize = static_cast<int16_t>(s_ysize - s_mapaysize - 2 - s_teclysize - 2);
    }
    treponer();
}

/* ---------------------------------------------------------------- display */

int32_t d_BitsPixel(void) { return s_bitCount; }

// Maps each colour to its nearest entry in a temporary 16-entry palette made of the first and last
// eight system colours.
static void crea_tabla(plat_dc_t *hdc)
{
    ASERTO_TEXTO(s_bitCount <= 8, "s_bitCount <= 8");
    if (s_bitCount > 8) return;
    plat_color_t entradas[16];
    // With 8 bits the second half starts at system entry 248, with 4 bits at 8. With 1 bit the
    // result is -6, which the max below raises to 0, so the first eight entries are repeated.
    int ultimas = (1 << s_bitCount) - 8;
    for (int i = 0; i < 8; i++) {
        entradas[i] = plat_paleta_sistema(i);
        entradas[8 + i] = plat_paleta_sistema(std::max(0, ultimas) + i);
    }
    plat_paleta_t *pal = plat_paleta_crea(0x300, entradas, 16);
    ASERTO_TEXTO(pal != NULL, "hPal");
    if (pal == NULL) return;
    plat_paleta_t *vieja = plat_paleta_selecciona(hdc, pal, CIERTO);
    plat_paleta_realiza(hdc);
    for (int16_t c = 0; c < PC_NUMCOLORES; c++)
        s_tabla[c] = static_cast<int16_t>(plat_paleta_mas_cercana(pal, pal_Color(c)));
    // The old palette goes back into the context before the temporary one is freed, because a
    // palette still selected must not be released.
    plat_paleta_selecciona(hdc, vieja, CIERTO);
    plat_paleta_libera(pal);
    s_16sinPaleta = s_bitCount == 4 && plat_dc_capacidad(hdc, PLAT_CAP_SIZEPALETTE) == 0;
}

void d_InicializaPantalla(void)
{
    plat_dc_t *hdc = bucle_GetHDC();
    ASERTO_TEXTO(hdc != NULL, "hdc != 0");
    int bits = hdc != NULL ? plat_dc_capacidad(hdc, PLAT_CAP_BITSPIXEL) : plat_pantalla_bits();
    int planos = hdc != NULL ? plat_dc_capacidad(hdc, PLAT_CAP_PLANES) : 1;
    ASERTO_TEXTO(bits >= 1, "bitsPixel >= 1");
    ASERTO_TEXTO(planos >= 1, "planes >= 1");
    // Depth is bits times planes, so a display with 4 planes of 1 bit counts as 4 bits. The max
    // calls keep the product at 1 or more.
    s_bitCount = std::max(1, bits) * std::max(1, planos);
    // The identity mapping is set first, so the table stays usable if the palette cannot be
    // created.
    for (int16_t c = 0; c < PC_NUMCOLORES; c++) s_tabla[c] = c;
    if (s_bitCount > 8) s_16sinPaleta = FALSO;
    else crea_tabla(hdc);
}

int16_t d_IndicePaleta(int16_t idColor)
{
    // The unsigned cast turns negative indices into large ones, so one comparison rejects both
    // ends of the range.
    return static_cast<uint16_t>(idColor) < PC_NUMCOLORES ? s_tabla[idColor] : 0;
}

int16_t d_IndiceColor(int16_t idColor, int16_t esTexto)
{
    ASERTO_TEXTO(static_cast<uint16_t>(idColor) < 16, "(unsigned short)idColor<16");
    if (static_cast<uint16_t>(idColor) >= 16) return 7;
    BOOL esXor = esTexto ? t_aplicados()->modo == 3 : g_aplicados()->modo == 3;
    // Translation applies only in mode 3 on a display of known depth up to 8 bits; otherwise the
    // index passes through unchanged.
    if (s_bitCount == 0 || s_bitCount > 8 || !esXor) return idColor;
    int16_t fondo = g_aplicados()->fondo;
    if (static_cast<uint16_t>(fondo) >= 16) fondo = 0;
    // Background and colour are combined as palette indices, and the result goes through the table
    // again. With an identity table, background 15 and colour 4 give 11. The mask keeps the
    // subscript within 0..15.
    int16_t r = s_tabla[(s_tabla[fondo] ^ s_tabla[idColor]) & 0x0F];
    ASERTO_TEXTO(static_cast<uint16_t>(r) < 16, "(unsigned short)idColor<16");
    // The three values rotate, 0 to 8, 8 to 7 and 7 to 0. The else chain matters: separate tests
    // would turn the 8 just made from 0 into 7.
    if (s_16sinPaleta) {
        if (r == 0) r = 8;
        else if (r == 7) r = 0;
        else if (r == 8) r = 7;
    }
    return r;
}

/* ---------------------------------------------------------------- images by screen size */

int16_t d_FicheroPorResolucion(int16_t porResolucion)
{
    if (!porResolucion || s_xsize < 800 || s_ysize < 600) return 0;
    // Either side being short lowers the choice: 1024 x 600 takes file 1 and 1024 x 768 takes file
    // 2.
    return s_xsize < 1024 || s_ysize < 768 ? 1 : 2;
}

int16_t h_BotonImagenResolucion(dialogo_t *qdlog, item_t *qitem, const char *fichMMN[3], h_func_boton_t func,
                                int16_t conMarco, int16_t desplMono, int16_t porResolucion, int16_t n)
{
    ASERTO_PUNTERO(fichMMN);
    int16_t f = d_FicheroPorResolucion(porResolucion);
    if (fichMMN != NULL) h_BotonImagen(qdlog, qitem, fichMMN[f], func, conMarco);
    // This comes after h_BotonImagen because h_ImagenResolucion does nothing on an item that has
    // no image yet.
    h_ImagenResolucion(qdlog, qitem, desplMono, n);
    return f;
}

void h_ImagenResolucion(dialogo_t *qdlog, item_t *qitem, int16_t desplMono, int16_t n)
{
    // A desplMono of -1 means no two-colour offset. With an offset of 4, image 2 becomes 6 on a
    // one-bit display.
    if (desplMono != -1 && d_NCOLORES() <= 2) n = static_cast<int16_t>(n + desplMono);
    if (bmc_ImagenDeItem(qitem) != NULL) bmc_ImagenItem(qdlog, qitem, n);
}

void zon_Reinicia(void)
{
    s_xsize = s_ysize = 0;
    s_menux = s_menuy = s_menuxsize = s_menuysize = 0;
    s_mapax = s_mapay = s_mapaxsize = s_mapaysize = 0;
    s_panty = s_pantxsize = s_pantysize = 0;
    s_teclx = s_tecly = s_teclxsize = s_teclysize = 0;
    s_estx = s_esty = s_estxsize = s_estysize = s_estypulsacion = 0;
    s_bitCount = 0;
    for (int16_t c = 0; c < PC_NUMCOLORES; c++) s_tabla[c] = c;
    s_16sinPaleta = FALSO;
}
