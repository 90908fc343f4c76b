// plat_dibujo.cpp - images, device contexts and the drawing primitives.
//
// Everything that writes pixels ends in one of two kernels: dib_tramo paints
// a run of one row, cut to each visible rectangle, and the thin-line walker
// visits the pixels of a line inside each visible rectangle.  Because the
// visible rectangles are disjoint, no primitive touches a pixel twice, which
// keeps exclusive-or drawing reversible.
//
// Exactness without overflow: lines are walked by the closed form of the
// Bresenham line (the minor offset of step i is the rounding of
// i * minor / major), so the walk can start directly at the first visible
// step whatever the coordinates are; the start and the ranges are computed
// in 128-bit integers.  Polygons are filled by scan lines whose crossings are
// exact rationals in doubled coordinates (pixel centres are odd, vertices
// even, so no centre ever lies on a vertex row).  Ellipses are filled by rows
// whose half widths are counted from the centre outwards, which makes them
// symmetric by construction.  Only visible rows and columns are ever walked.
#include "plat_dibujo_prv.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <unordered_set>

// Drawing calls take logical coordinates, add the context's origin in 64-bit integers so the sum
// cannot overflow, and turn the pen or brush into a pintura_t of pixel values for the image's
// depth. The visible area is the image cut by the system region and the clip; dib_visibles caches
// it as sorted rectangles, and a setter that changes one of its inputs must clear visibles_al_dia.
// Shapes are broken into row spans for dib_tramo or single points for pinta_punto, while block and
// mask transfers clip and write rows themselves. Painting is reported through dib_toca, and
// plat_dc_toma_tocado hands out the touched rectangle. Contexts own their regions but only point
// at their image.
typedef __int128 int128;

// ---- arithmetic helpers ----

// Quotients are bounded to the 64-bit range; callers only compare them with
// 64-bit limits.
static int64_t acota64(int128 q)
{
    if (q > int128(INT64_MAX)) return INT64_MAX;
    if (q < int128(INT64_MIN)) return INT64_MIN;
    return static_cast<int64_t>(q);
}

// Integer division truncates towards zero, so a negative quotient with a remainder must go down by
// one: -7 / 2 gives -3, and the floor is -4. The divisor must be positive, because only the sign
// of a is looked at.
static int64_t div_piso(int128 a, int128 b)   // floor(a / b), b > 0
{
    int128 q = a / b;
    if ((a % b) != 0 && a < 0) q--;
    return acota64(q);
}

// The mirror of div_piso: truncation is already the ceiling for negative values (-7 / 2 gives -3),
// so only a positive inexact quotient is raised, as 7 / 2 from 3 to 4.
static int64_t div_techo(int128 a, int128 b)  // ceil(a / b), b > 0
{
    int128 q = a / b;
    if ((a % b) != 0 && a > 0) q++;
    return acota64(q);
}

// The bits a pixel value may have at each depth. Operations that complement a value are cut with
// it, otherwise ones would appear above the depth and later comparisons of pixel values would
// fail.
uint32_t dib_mascara(int bits)
{
    switch (bits) {
    case 1: return 0x1;
    case 4: return 0xF;
    case 8: return 0xFF;
    default: return 0xFFFFFF;
    }
}

// The common codes are answered directly; they give the same result as the truth table below. p
// and d must already fit the mask m, because the copy and exclusive-or cases return without
// cutting.
static inline uint32_t aplica_rop2(int rop, uint32_t p, uint32_t d, uint32_t m)
{
    switch (rop) {
    case PLAT_R2_COPYPEN: return p;
    case PLAT_R2_XORPEN: return p ^ d;
    case PLAT_R2_NOP: return d;
    case PLAT_R2_NOT: return ~d & m;
    default: {
        // The code less one is the truth table over (P, D): bit 3 for P=1 D=1,
        // bit 2 for P=1 D=0, bit 1 for P=0 D=1, bit 0 for P=0 D=0.
        unsigned t = static_cast<unsigned>(rop - 1);
        // Each set bit of t adds one of the four minterms. Code 9 gives t = 8, so only p & d is
        // left; code 7 gives t = 6, which is (p & ~d) | (~p & d), the exclusive or.
        uint32_t r = 0;
        if (t & 8) r |= p & d;
        if (t & 4) r |= p & ~d;
        if (t & 2) r |= ~p & d;
        if (t & 1) r |= ~p & ~d;
        return r & m;
    }
    }
}

static inline uint32_t aplica_rop3(int rop, uint32_t p, uint32_t s, uint32_t d, uint32_t m)
{
    switch (rop) {
    case PLAT_ROP_SRCCOPY: return s;
    case PLAT_ROP_SRCINVERT: return s ^ d;
    case PLAT_ROP_SRCAND: return s & d;
    case PLAT_ROP_SRCPAINT: return s | d;
    case PLAT_ROP_PATCOPY: return p;
    case PLAT_ROP_PATINVERT: return p ^ d;
    case PLAT_ROP_DSTINVERT: return ~d & m;
    case PLAT_ROP_NOTSRCCOPY: return ~s & m;
    case PLAT_ROP_BLACKNESS: return 0;
    case PLAT_ROP_WHITENESS: return m;
    default: {
        // Bit k of the code is the result for P = bit 2, S = bit 1, D = bit 0 of k.
        uint32_t r = 0;
        // Adds one minterm for each set bit of the code. For 0xCC bits 2, 3, 6 and 7 are set,
        // which are exactly the positions with S = 1, so the result is s whatever p and d are.
        for (int k = 0; k < 8; k++) {
            if (!((rop >> k) & 1)) continue;
            r |= ((k & 4) ? p : ~p) & ((k & 2) ? s : ~s) & ((k & 1) ? d : ~d);
        }
        return r & m;
    }
    }
}

// The source matters when some pair of table entries that differ only in S (positions k and k + 2)
// differ. For 0xCC the shift gives 0x33 and the test leaves 0x33, so it is used; for 0xF0 it
// leaves 0, so it is not.
static bool rop3_usa_fuente(int rop) { return (((rop >> 2) ^ rop) & 0x33) != 0; }
// The same test for P, whose entries are four positions apart: 0xF0 leaves 0x0F and needs the
// pattern, 0xCC leaves 0 and does not. The block transfer relies on both answers to decide which
// operands must exist.
static bool rop3_usa_patron(int rop) { return (((rop >> 4) ^ rop) & 0x0F) != 0; }

// ---- images ----

plat_imagen_t *plat_imagen_crea(int32_t ancho, int32_t alto, int bits)
{
    // The side limit keeps coordinates within 16 bits, and the area limit is tested apart: 8192 by
    // 8192 is exactly 2^26 pixels and passes, 32767 by 32767 does not. Each pixel takes a full
    // uint32_t whatever the depth.
    if (ancho < 1 || ancho > 32767 || alto < 1 || alto > 32767 || !plat_profundidad_valida(bits)) return nullptr;
    if (int64_t(ancho) * alto > (int64_t(1) << 26)) return nullptr;
    plat_imagen_t *img = static_cast<plat_imagen_t *>(calloc(1, sizeof(plat_imagen_t)));
    if (img == nullptr) return nullptr;
    // calloc leaves each pixel at value 0, so a new image has defined contents before anything is
    // drawn.
    img->pixeles = static_cast<uint32_t *>(calloc(static_cast<size_t>(ancho) * static_cast<size_t>(alto),
                                                  sizeof(uint32_t)));
    if (img->pixeles == nullptr) {
        free(img);
        return nullptr;
    }
    img->ancho = ancho;
    img->alto = alto;
    img->bits = static_cast<int16_t>(bits);
    return img;
}

plat_imagen_t *plat_imagen_crea_compatible(const plat_dc_t *dc, int32_t ancho, int32_t alto)
{
    return plat_imagen_crea(ancho, alto, plat_dc_bits(dc));
}

plat_imagen_t *plat_imagen_crea_mono(int32_t ancho, int32_t alto, const uint8_t *bits, int32_t bytes_fila)
{
    // A row needs the width rounded up to whole bytes: 9 pixels need 2. bytes_fila may be larger
    // when rows are padded. The height is left to plat_imagen_crea, which refuses it before any
    // row is read.
    if (bits == nullptr || ancho < 1 || bytes_fila < (int64_t(ancho) + 7) / 8) return nullptr;
    plat_imagen_t *img = plat_imagen_crea(ancho, alto, 1);
    if (img == nullptr) return nullptr;
    for (int32_t y = 0; y < alto; y++) {
        // Bits are read from the high end: pixel 0 is bit 7 of the first byte and pixel 8 is bit 7
        // of the second.
        const uint8_t *fila = bits + int64_t(y) * bytes_fila;
        for (int32_t x = 0; x < ancho; x++)
            img->pixeles[int64_t(y) * ancho + x] = (fila[x >> 3] >> (7 - (x & 7))) & 1;
    }
    return img;
}

// Frees the image but knows nothing of contexts that still point at it; take it out of them first
// with plat_dc_pon_imagen.
void plat_imagen_libera(plat_imagen_t *img)
{
    if (img == nullptr) return;
    free(img->pixeles);
    free(img);
}

uint32_t plat_imagen_valor(const plat_imagen_t *img, int32_t x, int32_t y)
{
    if (img == nullptr || x < 0 || y < 0 || x >= img->ancho || y >= img->alto) return 0;
    return img->pixeles[int64_t(y) * img->ancho + x];
}

plat_color_t plat_imagen_color(const plat_imagen_t *img, int32_t x, int32_t y)
{
    // Outside the image the answer is PLAT_COLOR_INVALIDO, so a caller can tell it from a real
    // pixel; plat_imagen_valor answers 0 there, which is also a legal value.
    if (img == nullptr || x < 0 || y < 0 || x >= img->ancho || y >= img->alto) return PLAT_COLOR_INVALIDO;
    return plat_valor_a_color(img->bits, img->pixeles[int64_t(y) * img->ancho + x]);
}

void plat_imagen_pon_color(plat_imagen_t *img, int32_t x, int32_t y, plat_color_t c)
{
    if (img == nullptr || x < 0 || y < 0 || x >= img->ancho || y >= img->alto) return;
    img->pixeles[int64_t(y) * img->ancho + x] = plat_color_a_valor(img->bits, c);
}

void plat_imagen_rellena(plat_imagen_t *img, plat_color_t c)
{
    if (img == nullptr) return;
    uint32_t v = plat_color_a_valor(img->bits, c);
    std::fill(img->pixeles, img->pixeles + int64_t(img->ancho) * img->alto, v);
}

// ---- pens and brushes ----

plat_pluma_t plat_pluma(int estilo, int ancho, plat_color_t color)
{
    plat_pluma_t p;
    p.estilo = static_cast<int16_t>(estilo);
    // The width is held in 16 bits, so it is clamped before the cast; without that a large width
    // could turn negative. Zero and negative widths become 1.
    p.ancho = static_cast<int16_t>(std::clamp(ancho, 1, 32767));
    p.color = color;
    return p;
}

plat_brocha_t plat_brocha_solida(plat_color_t color)
{
    plat_brocha_t b;
    memset(&b, 0, sizeof b);
    b.estilo = PLAT_BS_SOLID;
    b.color = color;
    return b;
}

plat_brocha_t plat_brocha_hueca(void)
{
    plat_brocha_t b;
    memset(&b, 0, sizeof b);
    b.estilo = PLAT_BS_HOLLOW;
    return b;
}

plat_brocha_t plat_brocha_trama(const uint8_t trama[8], plat_color_t color)
{
    plat_brocha_t b = plat_brocha_solida(color);
    b.estilo = PLAT_BS_PATTERN;
    // With no pattern given, the rows stay as the zeros left by plat_brocha_solida.
    if (trama != nullptr) memcpy(b.trama, trama, 8);
    return b;
}

// ---- contexts ----

static void valores_por_defecto(plat_dc_t *dc)
{
    // Shared by creation and plat_dc_reinicia. The image, the origin, the system region and the
    // touched rectangle are left alone, so a reset does not detach the context from what it draws
    // on.
    dc->pluma = plat_pluma(PLAT_PS_SOLID, 1, PLAT_RGB(0, 0, 0));
    dc->brocha = plat_brocha_solida(PLAT_RGB(255, 255, 255));
    dc->color_texto = PLAT_RGB(0, 0, 0);
    dc->color_fondo = PLAT_RGB(255, 255, 255);
    dc->modo_fondo = PLAT_OPAQUE;
    dc->rop2 = PLAT_R2_COPYPEN;
    dc->modo_relleno = PLAT_ALTERNATE;
    dc->org_brocha_x = dc->org_brocha_y = 0;
    dc->pos_x = dc->pos_y = 0;
    dc->fase_estilo = 0;
    dc->fuente = nullptr;
    dc->alineacion = 0;
    // The old clip is released here, so dc->clip must hold null or an owned region on entry.
    // Dropping it changes the visible area, hence the cleared cache flag below.
    plat_region_libera(dc->clip);
    dc->clip = nullptr;
    dc->visibles_al_dia = false;
}

plat_dc_t *plat_dc_crea(plat_imagen_t *img)
{
    plat_dc_t *dc = new plat_dc_t;
    dc->imagen = img;
    dc->org_x = dc->org_y = 0;
    // Both region pointers are set before valores_por_defecto runs, because it hands dc->clip to
    // plat_region_libera and an uninitialised pointer would be freed.
    dc->region_sistema = nullptr;
    dc->clip = nullptr;
    dc->caja_visible = plat_rect(0, 0, 0, 0);
    dc->tocado = plat_rect(0, 0, 0, 0);
    dc->hay_tocado = false;
    valores_por_defecto(dc);
    return dc;
}

void plat_dc_libera(plat_dc_t *dc)
{
    if (dc == nullptr) return;
    // The two regions belong to the context and go with it; the image does not and is left to its
    // owner.
    plat_region_libera(dc->region_sistema);
    plat_region_libera(dc->clip);
    delete dc;
}

plat_imagen_t *plat_dc_pon_imagen(plat_dc_t *dc, plat_imagen_t *img)
{
    if (dc == nullptr) return nullptr;
    plat_imagen_t *antes = dc->imagen;
    // Returns the image that was there, so a caller can put it back. The clip and the origin are
    // kept; the visible area depends on the image's size and must be worked out again.
    dc->imagen = img;
    dc->visibles_al_dia = false;
    return antes;
}

plat_imagen_t *plat_dc_imagen(const plat_dc_t *dc)
{
    return dc ? dc->imagen : nullptr;
}

BOOL plat_dc_toma_tocado(plat_dc_t *dc, plat_rect_t *r)
{
    // Reading consumes the record: the flag is cleared even when r is null, and a second call
    // answers FALSO until something is painted again.
    if (dc == nullptr || !dc->hay_tocado) return FALSO;
    if (r) *r = dc->tocado;
    dc->hay_tocado = false;
    return CIERTO;
}

void plat_dc_reinicia(plat_dc_t *dc)
{
    if (dc != nullptr) valores_por_defecto(dc);
}

int plat_dc_bits(const plat_dc_t *dc)
{
    // A context without an image answers with the depth of the screen, so paints and compatible
    // images can be made before an image is attached.
    return (dc != nullptr && dc->imagen != nullptr) ? dc->imagen->bits : plat_pantalla_bits();
}

int plat_dc_capacidad(const plat_dc_t *dc, int indice)
{
    if (dc != nullptr && dc->imagen != nullptr)
        return plat_capacidad(dc->imagen->bits, dc->imagen->ancho, dc->imagen->alto, indice);
    return plat_pantalla_capacidad(indice);
}

void plat_dc_pon_origen(plat_dc_t *dc, int32_t x, int32_t y)
{
    if (dc == nullptr) return;
    dc->org_x = x;
    dc->org_y = y;
    // The clip is kept in logical coordinates and moves with the origin, so the cached device
    // rectangles are stale after this.
    dc->visibles_al_dia = false;
}

void plat_dc_origen(const plat_dc_t *dc, int32_t *x, int32_t *y)
{
    if (x != nullptr) *x = dc ? dc->org_x : 0;
    if (y != nullptr) *y = dc ? dc->org_y : 0;
}

void plat_dc_pon_region_sistema(plat_dc_t *dc, const plat_region_t *region)
{
    if (dc == nullptr) return;
    plat_region_libera(dc->region_sistema);
    // This region is in device coordinates: dib_visibles intersects it without adding the origin,
    // unlike the clip. The context owns the result of plat_region_copia and releases it at the
    // next call or at its end.
    dc->region_sistema = region ? plat_region_copia(region) : nullptr;
    dc->visibles_al_dia = false;
}

// ---- attributes ----

plat_pluma_t plat_dc_pon_pluma(plat_dc_t *dc, const plat_pluma_t *pluma)
{
    if (dc == nullptr) return plat_pluma(PLAT_PS_NULL, 1, 0);
    plat_pluma_t antes = dc->pluma;
    // A null pen changes nothing and just reads the current one. The width is raised to 1 again
    // because the record may have been filled by hand instead of by plat_pluma.
    if (pluma != nullptr) {
        dc->pluma = *pluma;
        if (dc->pluma.ancho < 1) dc->pluma.ancho = 1;
    }
    return antes;
}

plat_pluma_t plat_dc_pluma(const plat_dc_t *dc)
{
    return dc ? dc->pluma : plat_pluma(PLAT_PS_NULL, 1, 0);
}

plat_brocha_t plat_dc_pon_brocha(plat_dc_t *dc, const plat_brocha_t *brocha)
{
    if (dc == nullptr) return plat_brocha_hueca();
    plat_brocha_t antes = dc->brocha;
    if (brocha != nullptr) dc->brocha = *brocha;
    return antes;
}

plat_brocha_t plat_dc_brocha(const plat_dc_t *dc)
{
    return dc ? dc->brocha : plat_brocha_hueca();
}

plat_color_t plat_dc_pon_color_texto(plat_dc_t *dc, plat_color_t c)
{
    if (dc == nullptr) return PLAT_COLOR_INVALIDO;
    plat_color_t antes = dc->color_texto;
    // Only the low 24 bits are kept, so whatever a caller leaves in the top byte does not reach
    // the conversion to pixel values.
    dc->color_texto = c & 0xFFFFFF;
    return antes;
}

plat_color_t plat_dc_color_texto(const plat_dc_t *dc)
{
    return dc ? dc->color_texto : PLAT_COLOR_INVALIDO;
}

plat_color_t plat_dc_pon_color_fondo(plat_dc_t *dc, plat_color_t c)
{
    if (dc == nullptr) return PLAT_COLOR_INVALIDO;
    plat_color_t antes = dc->color_fondo;
    dc->color_fondo = c & 0xFFFFFF;
    return antes;
}

plat_color_t plat_dc_color_fondo(const plat_dc_t *dc)
{
    return dc ? dc->color_fondo : PLAT_COLOR_INVALIDO;
}

int plat_dc_pon_modo_fondo(plat_dc_t *dc, int modo)
{
    // 0 stands for failure here: an unknown mode or a null context changes nothing and returns it.
    if (dc == nullptr || (modo != PLAT_TRANSPARENT && modo != PLAT_OPAQUE)) return 0;
    int antes = dc->modo_fondo;
    dc->modo_fondo = static_cast<int16_t>(modo);
    return antes;
}

int plat_dc_modo_fondo(const plat_dc_t *dc)
{
    return dc ? dc->modo_fondo : 0;
}

int plat_dc_pon_rop2(plat_dc_t *dc, int rop2)
{
    // The range check keeps rop2 less one within the four-bit truth table that aplica_rop2 reads.
    if (dc == nullptr || rop2 < PLAT_R2_BLACK || rop2 > PLAT_R2_WHITE) return 0;
    int antes = dc->rop2;
    dc->rop2 = static_cast<int16_t>(rop2);
    return antes;
}

int plat_dc_rop2(const plat_dc_t *dc)
{
    return dc ? dc->rop2 : 0;
}

int plat_dc_pon_modo_relleno(plat_dc_t *dc, int modo)
{
    if (dc == nullptr || (modo != PLAT_ALTERNATE && modo != PLAT_WINDING)) return 0;
    int antes = dc->modo_relleno;
    dc->modo_relleno = static_cast<int16_t>(modo);
    return antes;
}

int plat_dc_modo_relleno(const plat_dc_t *dc)
{
    return dc ? dc->modo_relleno : 0;
}

void plat_dc_pon_origen_brocha(plat_dc_t *dc, int32_t x, int32_t y)
{
    if (dc == nullptr) return;
    // Pattern brushes take this origin in device coordinates when their paint is built, so it
    // affects the next drawing call and needs no change to the visible cache.
    dc->org_brocha_x = x;
    dc->org_brocha_y = y;
}

// ---- visible area ----

const std::vector<plat_rect_t> &dib_visibles(plat_dc_t *dc)
{
    // The rectangles are rebuilt only after a setter cleared the flag. The reference returned is
    // to the context's own vector, so it must not be held across a change of image, origin, region
    // or clip.
    if (dc->visibles_al_dia) return dc->visibles;
    dc->visibles.clear();
    dc->caja_visible = plat_rect(0, 0, 0, 0);
    if (dc->imagen != nullptr) {
        plat_rect_t todo = plat_rect(0, 0, dc->imagen->ancho, dc->imagen->alto);
        plat_region_t *r = plat_region_crea_rect(&todo);
        if (dc->region_sistema != nullptr) plat_region_interseca(r, dc->region_sistema);
        if (dc->clip != nullptr) {
            // The clip is shifted on a copy, so that dc->clip itself stays in logical coordinates
            // and can be shifted afresh when the origin changes.
            plat_region_t *c = plat_region_copia(dc->clip);
            plat_region_desplaza(c, dc->org_x, dc->org_y);
            plat_region_interseca(r, c);
            plat_region_libera(c);
        }
        int n = plat_region_num_rects(r);
        for (int i = 0; i < n; i++) {
            plat_rect_t e;
            plat_region_rect_n(r, i, &e);
            dc->visibles.push_back(e);
        }
        plat_region_caja(r, &dc->caja_visible);
        plat_region_libera(r);
        // Order by top edge, then left. dib_tramo stops at the first rectangle that starts below
        // its row, so it would miss pixels if this order were lost.
        std::sort(dc->visibles.begin(), dc->visibles.end(), [](const plat_rect_t &a, const plat_rect_t &b) {
            return a.arr != b.arr ? a.arr < b.arr : a.izq < b.izq;
        });
    }
    // Set even when there is no image; the result is then an empty list and an empty box, which
    // makes the drawing loops do nothing.
    dc->visibles_al_dia = true;
    return dc->visibles;
}

// Takes 64-bit device coordinates, so a sum of coordinate and origin beyond 32 bits is compared as
// it is instead of wrapping into the visible area.
static bool visible_disp(plat_dc_t *dc, int64_t x, int64_t y)
{
    const auto &v = dib_visibles(dc);
    for (const plat_rect_t &r : v)
        if (x >= r.izq && x < r.der && y >= r.arr && y < r.abj) return true;
    return false;
}

// ---- paints ----

uint32_t dib_valor(const plat_dc_t *dc, plat_color_t c)
{
    return plat_color_a_valor(plat_dc_bits(dc), c);
}

pintura_t dib_pintura_solida(const plat_dc_t *dc, uint32_t valor, int rop2)
{
    (void)dc;
    pintura_t p;
    // Clearing the record leaves trama false, so v1 alone is used. valor must already fit the
    // depth of the image, because the copy operation stores it uncut.
    memset(&p, 0, sizeof p);
    p.rop2 = rop2;
    p.v1 = valor;
    return p;
}

bool dib_pintura_brocha(const plat_dc_t *dc, const plat_brocha_t *b, int rop2, pintura_t *p)
{
    // For a null or hollow brush *p is left unwritten, so callers must test the result before they
    // use the paint.
    if (b == nullptr || b->estilo == PLAT_BS_HOLLOW) return false;
    *p = dib_pintura_solida(dc, dib_valor(dc, b->color), rop2);
    if (b->estilo == PLAT_BS_PATTERN) {
        // Set bits of the pattern take the brush colour in v1, and clear bits the context's
        // background in v0, or nothing in transparent mode. The colours and phases are captured
        // now; later changes of the context do not reach this paint.
        p->trama = true;
        memcpy(p->bits, b->trama, 8);
        p->v0 = dib_valor(dc, dc->color_fondo);
        p->transparente0 = dc->modo_fondo == PLAT_TRANSPARENT;
        p->fase_x = dc->org_brocha_x;
        p->fase_y = dc->org_brocha_y;
    }
    return true;
}

// The caller guarantees that [a, b) lies in the image's row y; nothing is checked here. x and y
// are device coordinates, and fila points at column 0.
static void pinta_fila(uint32_t *fila, int64_t a, int64_t b, const pintura_t &p, int64_t y, uint32_t m)
{
    if (!p.trama) {
        switch (p.rop2) {
        case PLAT_R2_COPYPEN: std::fill(fila + a, fila + b, p.v1); return;
        case PLAT_R2_XORPEN:
            for (int64_t x = a; x < b; x++) fila[x] ^= p.v1;
            return;
        case PLAT_R2_NOP: return;
        default:
            for (int64_t x = a; x < b; x++) fila[x] = aplica_rop2(p.rop2, p.v1, fila[x], m);
            return;
        }
    }
    // The & 7 also wraps negative differences: with y = 0 and a phase of 3 it picks row 5 (-3 &
    // 7). The pattern thus repeats without a break on both sides of its origin.
    uint8_t bits = p.bits[(y - p.fase_y) & 7];
    for (int64_t x = a; x < b; x++) {
        bool uno = (bits >> (7 - ((x - p.fase_x) & 7))) & 1;
        if (!uno && p.transparente0) continue;
        fila[x] = aplica_rop2(p.rop2, uno ? p.v1 : p.v0, fila[x], m);
    }
}

void dib_tramo(plat_dc_t *dc, const pintura_t &p, int64_t y, int64_t x0, int64_t x1)
{
    if (dc->imagen == nullptr || x0 >= x1) return;
    const auto &v = dib_visibles(dc);
    // This test must come before the row pointer is formed, as y may be far outside the image.
    // Rows within the visible box are rows of the image.
    if (y < dc->caja_visible.arr || y >= dc->caja_visible.abj) return;
    uint32_t *fila = dc->imagen->pixeles + y * dc->imagen->ancho;
    uint32_t m = dib_mascara(dc->imagen->bits);
    for (const plat_rect_t &r : v) {
        if (r.arr > y) break;   // sorted by top edge
        if (y >= r.abj) continue;
        // The span is half open: x1 is not painted, so neighbouring spans that share an end do not
        // overlap. An empty cut is skipped.
        int64_t a = std::max<int64_t>(x0, r.izq), b = std::min<int64_t>(x1, r.der);
        if (a < b) {
            pinta_fila(fila, a, b, p, y, m);
            dib_toca(dc, a, y, b, y + 1);
        }
    }
}

// Does no clipping at all: the point must be known to be visible, as recorre_linea guarantees for
// its callback and visible_disp checks elsewhere.
static void pinta_punto(plat_dc_t *dc, const pintura_t &p, int64_t x, int64_t y)
{
    uint32_t *px = dc->imagen->pixeles + y * dc->imagen->ancho + x;
    uint32_t m = dib_mascara(dc->imagen->bits);
    dib_toca(dc, x, y, x + 1, y + 1);
    if (!p.trama) {
        *px = aplica_rop2(p.rop2, p.v1, *px, m);
        return;
    }
    bool uno = (p.bits[(y - p.fase_y) & 7] >> (7 - ((x - p.fase_x) & 7))) & 1;
    if (!uno && p.transparente0) return;
    *px = aplica_rop2(p.rop2, uno ? p.v1 : p.v0, *px, m);
}

// ---- thin lines ----

// Calls f(i, x, y) for every visible pixel of the line from (x0, y0) to
// (x1, y1), device coordinates, last pixel excluded; i is the step number.
template <typename F>
static void recorre_linea(plat_dc_t *dc, int64_t x0, int64_t y0, int64_t x1, int64_t y1, F f)
{
    if (dc->imagen == nullptr) return;
    int64_t dx = x1 - x0, dy = y1 - y0;
    int64_t adx = std::llabs(dx), ady = std::llabs(dy);
    // The line is walked along its longer axis, called the major one, so each step gives one
    // pixel. Exact diagonals count as x-major.
    bool mayor_x = adx >= ady;
    int64_t amaj = mayor_x ? adx : ady, amin = mayor_x ? ady : adx;
    // With the last pixel excluded, a line that ends where it starts has no pixels. It also keeps
    // the divisions below from a zero divisor.
    if (amaj == 0) return;
    int64_t a0 = mayor_x ? x0 : y0, b0 = mayor_x ? y0 : x0;
    int sa = ((mayor_x ? dx : dy) < 0) ? -1 : 1;
    int sb = ((mayor_x ? dy : dx) < 0) ? -1 : 1;
    const auto &v = dib_visibles(dc);
    for (const plat_rect_t &r : v) {
        int64_t maj_lo = mayor_x ? r.izq : r.arr, maj_hi = (mayor_x ? r.der : r.abj) - 1;
        int64_t min_lo = mayor_x ? r.arr : r.izq, min_hi = (mayor_x ? r.abj : r.der) - 1;
        // Steps whose major coordinate lies in the rectangle.
        int64_t ilo, ihi;
        // Turns the rectangle's range on the major axis into step numbers. For a line running
        // backwards the far edge comes first: from 10 down, columns 3 to 7 are steps 3 to 7
        // because 10 - 7 = 3 and 10 - 3 = 7.
        if (sa > 0) { ilo = maj_lo - a0; ihi = maj_hi - a0; }
        else { ilo = a0 - maj_hi; ihi = a0 - maj_lo; }
        ilo = std::max<int64_t>(ilo, 0);
        // Step amaj would be the end point, so the last step allowed is amaj - 1.
        ihi = std::min<int64_t>(ihi, amaj - 1);
        // Minor offsets allowed, then the steps that give them.
        int64_t olo, ohi;
        if (sb > 0) { olo = min_lo - b0; ohi = min_hi - b0; }
        else { olo = b0 - min_hi; ohi = b0 - min_lo; }
        if (amin == 0) {
            // For a horizontal or vertical line the minor offset stays 0, so the rectangle is met
            // only when 0 lies in its allowed range; the divisions by amin in the other branch
            // would fail.
            if (olo > 0 || ohi < 0) continue;
        } else {
            // off(i) = floor((2 i amin + amaj - 1) / (2 amaj))
            ilo = std::max(ilo, div_techo(int128(2) * amaj * olo - amaj + 1, int128(2) * amin));
            // Both bounds solve off(i) in [olo, ohi] for i. The upper one comes from 2 i amin +
            // amaj - 1 < 2 amaj (ohi + 1), hence the floor; the lower one needs the ceiling. The
            // products are formed in 128 bits.
            ihi = std::min(ihi, div_piso(int128(2) * amaj * (int128(ohi) + 1) - amaj, int128(2) * amin));
        }
        if (ilo > ihi) continue;
        // Enters the line at step ilo with its exact offset and remainder, so the pixels are the
        // same however the area is divided. From (0, 0) to (5, 2) the offsets are 0, 0, 1, 1, 2
        // for steps 0 to 4; (5, 2) itself is left out.
        int128 num = int128(2) * ilo * amin + amaj - 1;
        int64_t off = static_cast<int64_t>(num / (int128(2) * amaj));
        int64_t resto = static_cast<int64_t>(num % (int128(2) * amaj));
        for (int64_t i = ilo; i <= ihi; i++) {
            int64_t a = a0 + sa * i, b = b0 + sb * off;
            if (mayor_x) f(i, a, b);
            else f(i, b, a);
            resto += 2 * amin;
            // One subtraction is enough, because amin is at most amaj and the remainder grows by
            // at most one whole divisor a step.
            if (resto >= 2 * amaj) {
                resto -= 2 * amaj;
                off++;
            }
        }
    }
}

// Whether step k of a styled pen's pattern is drawn.
static bool estilo_pinta(int estilo, uint64_t k)
{
    // Lengths in pixels, drawn and gap in turn starting with drawn. Each table has an even count,
    // so the parity of the index tells a dash from a gap.
    static const int rayas[] = {18, 6}, puntos[] = {3, 3}, raya_punto[] = {9, 6, 3, 6},
                     raya_punto_punto[] = {9, 3, 3, 3, 3, 3}, alterna[] = {1, 1};
    const int *t;
    int n;
    switch (estilo) {
    case PLAT_PS_DASH: t = rayas; n = 2; break;
    case PLAT_PS_DOT: t = puntos; n = 2; break;
    case PLAT_PS_DASHDOT: t = raya_punto; n = 4; break;
    case PLAT_PS_DASHDOTDOT: t = raya_punto_punto; n = 6; break;
    case PLAT_PS_ALTERNATE: t = alterna; n = 2; break;
    default: return true;
    }
    int periodo = 0;
    for (int i = 0; i < n; i++) periodo += t[i];
    // For PLAT_PS_DASH the period is 24: step 20 is past the 18 drawn pixels and falls in the gap,
    // while step 30 reduces to 6 and is drawn.
    int r = static_cast<int>(k % static_cast<uint64_t>(periodo));
    for (int i = 0; i < n; i++) {
        if (r < t[i]) return (i % 2) == 0;
        r -= t[i];
    }
    return true;
}

static bool pluma_con_estilo(const plat_pluma_t &p)
{
    return p.estilo == PLAT_PS_DASH || p.estilo == PLAT_PS_DOT || p.estilo == PLAT_PS_DASHDOT ||
           p.estilo == PLAT_PS_DASHDOTDOT || p.estilo == PLAT_PS_ALTERNATE;
}

static bool pluma_ancha(const plat_pluma_t &p)
{
    // A pen with a dash style counts as thin whatever its width, so wide dashes do not exist here.
    // An inside-frame pen can be wide.
    return p.ancho > 1 && !pluma_con_estilo(p) && p.estilo != PLAT_PS_NULL;
}

// Pixels within half the pen width of the segment (round ends), device
// coordinates, each painted once.
static void linea_ancha(plat_dc_t *dc, const pintura_t &p, int64_t x0, int64_t y0, int64_t x1, int64_t y1,
                        int ancho)
{
    if (dc->imagen == nullptr) return;
    dib_visibles(dc);
    const plat_rect_t &caja = dc->caja_visible;
    double r = ancho / 2.0;
    // A margin of the whole width covers the half width and its rounding; the visible box then
    // bounds the rows, however long the line is.
    int64_t ya = std::min(y0, y1) - ancho, yb = std::max(y0, y1) + ancho;
    ya = std::max<int64_t>(ya, caja.arr);
    yb = std::min<int64_t>(yb, int64_t(caja.abj) - 1);
    double dx = double(x1 - x0), dy = double(y1 - y0), largo = std::sqrt(dx * dx + dy * dy);
    for (int64_t y = ya; y <= yb; y++) {
        // The row's pixels are the union of two end discs and the band between them. That outline
        // is convex, so its cut with a row is a single interval and keeping the least lo and
        // greatest hi is enough to paint each pixel once.
        double lo = INFINITY, hi = -INFINITY;
        auto disco = [&](int64_t cx, int64_t cy) {
            double d = double(y - cy);
            if (std::fabs(d) > r) return;
            double h = std::sqrt(r * r - d * d);
            lo = std::min(lo, double(cx) - h);
            hi = std::max(hi, double(cx) + h);
        };
        disco(x0, y0);
        disco(x1, y1);
        if (largo > 0) {
            // Along the segment t = ((x - x0) ux + (y - y0) uy) in [0, largo];
            // across it d = (-(x - x0) uy + (y - y0) ux) in [-r, r].
            double ux = dx / largo, uy = dy / largo, yy = double(y - y0);
            double blo = -INFINITY, bhi = INFINITY;
            auto limita = [&](double coef, double cte, double min, double max) {
                // min <= coef * u + cte <= max, u = x - x0
                if (std::fabs(coef) < 1e-12) {
                    if (cte < min || cte > max) { blo = INFINITY; bhi = -INFINITY; }
                    return;
                }
                double u1 = (min - cte) / coef, u2 = (max - cte) / coef;
                // A negative coefficient turns the inequality round, so the two limits are put in
                // order before they narrow the interval.
                if (u1 > u2) std::swap(u1, u2);
                blo = std::max(blo, u1);
                bhi = std::min(bhi, u2);
            };
            limita(ux, yy * uy, 0, largo);
            limita(-uy, yy * ux, -r, r);
            if (blo <= bhi) {
                lo = std::min(lo, double(x0) + blo);
                hi = std::max(hi, double(x0) + bhi);
            }
        }
        // No part of the pen meets this row. With width 3 along y = 0 the radius is 1.5, so rows
        // -1, 0 and 1 are painted and row 2 stops here.
        if (lo > hi) continue;
        // The ends are cut to the visible box while still doubles, so the conversion to integers
        // gets values in range. For a width of 3 from x = 0 to 10, row 1 spans -1.118 to 11.118
        // and gives pixels -1 to 11.
        double a = std::max(std::ceil(lo), double(caja.izq)), b = std::min(std::floor(hi), double(caja.der) - 1);
        if (a <= b) dib_tramo(dc, p, y, int64_t(a), int64_t(b) + 1);
    }
}

// Draws a line with the DC's pen, device coordinates; *fase is where the
// dash pattern stands and moves on by the line's length.
static void linea_pluma(plat_dc_t *dc, int64_t x0, int64_t y0, int64_t x1, int64_t y1, uint32_t *fase)
{
    const plat_pluma_t &pl = dc->pluma;
    // The number of pixels of the thin line without its last one, which is also how far a dash
    // pattern advances.
    int64_t pasos = std::max(std::llabs(x1 - x0), std::llabs(y1 - y0));
    if (pl.estilo == PLAT_PS_NULL || dc->imagen == nullptr) {
        *fase += static_cast<uint32_t>(pasos);
        return;
    }
    pintura_t p = dib_pintura_solida(dc, dib_valor(dc, pl.color), dc->rop2);
    if (pluma_ancha(pl)) {
        linea_ancha(dc, p, x0, y0, x1, y1, pl.ancho);
        return;
    }
    if (!pluma_con_estilo(pl)) {
        recorre_linea(dc, x0, y0, x1, y1, [&](int64_t, int64_t x, int64_t y) { pinta_punto(dc, p, x, y); });
        return;
    }
    // The gaps of a dashed line are painted in the background colour with the same raster
    // operation, but only in opaque mode; in transparent mode they are left as they were.
    pintura_t hueco = dib_pintura_solida(dc, dib_valor(dc, dc->color_fondo), dc->rop2);
    bool opaco = dc->modo_fondo == PLAT_OPAQUE;
    uint32_t f0 = *fase;
    recorre_linea(dc, x0, y0, x1, y1, [&](int64_t i, int64_t x, int64_t y) {
        // i counts from the start of the line and not from its first visible pixel, so clipping
        // does not shift the dashes.
        if (estilo_pinta(pl.estilo, uint64_t(f0) + uint64_t(i))) pinta_punto(dc, p, x, y);
        else if (opaco) pinta_punto(dc, hueco, x, y);
    });
    *fase += static_cast<uint32_t>(pasos);
}

// ---- current position and lines ----

void plat_dc_mueve_a(plat_dc_t *dc, int32_t x, int32_t y, plat_punto_t *anterior)
{
    if (dc == nullptr) return;
    if (anterior != nullptr) *anterior = plat_dc_posicion(dc);
    dc->pos_x = x;
    dc->pos_y = y;
    // A move starts the dash pattern afresh; lines that follow one another without a move continue
    // it.
    dc->fase_estilo = 0;
}

plat_punto_t plat_dc_posicion(const plat_dc_t *dc)
{
    plat_punto_t p = {0, 0};
    if (dc != nullptr) {
        p.x = dc->pos_x;
        p.y = dc->pos_y;
    }
    return p;
}

void plat_dc_linea_a(plat_dc_t *dc, int32_t x, int32_t y)
{
    if (dc == nullptr) return;
    // The stored position is logical and the origin is added here for both ends, so a change of
    // origin between two calls moves the start point too. The end pixel is left for the next line,
    // and the position advances even without an image.
    linea_pluma(dc, int64_t(dc->pos_x) + dc->org_x, int64_t(dc->pos_y) + dc->org_y, int64_t(x) + dc->org_x,
                int64_t(y) + dc->org_y, &dc->fase_estilo);
    dc->pos_x = x;
    dc->pos_y = y;
}

static void polilinea_disp(plat_dc_t *dc, const plat_punto_t *p, int n, bool cerrada)
{
    // One phase runs through all the segments, so dashes bend round the corners. Each thin segment
    // leaves its last pixel to the next one, so a shared corner is painted once; an open polyline
    // leaves its final point unpainted.
    uint32_t fase = 0;
    for (int i = 0; i + 1 < n; i++)
        linea_pluma(dc, int64_t(p[i].x) + dc->org_x, int64_t(p[i].y) + dc->org_y, int64_t(p[i + 1].x) + dc->org_x,
                    int64_t(p[i + 1].y) + dc->org_y, &fase);
    if (cerrada && n > 1)
        linea_pluma(dc, int64_t(p[n - 1].x) + dc->org_x, int64_t(p[n - 1].y) + dc->org_y,
                    int64_t(p[0].x) + dc->org_x, int64_t(p[0].y) + dc->org_y, &fase);
}

void plat_dc_polilinea(plat_dc_t *dc, const plat_punto_t *p, int n)
{
    if (dc == nullptr || p == nullptr || n < 2) return;
    polilinea_disp(dc, p, n, false);
}

// ---- polygons ----

struct cruce_t {
    int64_t x;      // first pixel whose centre is right of (or on) the crossing
    int sentido;    // +1 edge going down, -1 going up
};

void dib_poligono_dispositivo(plat_dc_t *dc, const pintura_t &p, const int64_t *xs, const int64_t *ys, int n,
                              int modo)
{
    if (dc->imagen == nullptr || n < 3) return;
    dib_visibles(dc);
    const plat_rect_t &caja = dc->caja_visible;
    int64_t ymin = *std::min_element(ys, ys + n), ymax = *std::max_element(ys, ys + n);
    // A polygon covers the rows whose centres lie between its extremes, so row ymax is not among
    // them: vertices at 0 and 4 give rows 0 to 3. Cutting to the visible box bounds the work for
    // huge shapes.
    int64_t fila0 = std::max<int64_t>(ymin, caja.arr), fila1 = std::min<int64_t>(ymax, caja.abj);  // rows [fila0, fila1)
    if (fila0 >= fila1) return;
    std::vector<cruce_t> cruces;
    cruces.reserve(static_cast<size_t>(n));
    for (int64_t y = fila0; y < fila1; y++) {
        int64_t yc = 2 * y + 1;   // doubled centre row
        cruces.clear();
        for (int i = 0; i < n; i++) {
            int j = (i + 1 == n) ? 0 : i + 1;
            int64_t ya = 2 * ys[i], yb = 2 * ys[j];
            // A horizontal edge cannot cross a row of centres; it would also make the divisor
            // below zero.
            if (ya == yb) continue;
            if (yc < std::min(ya, yb) || yc > std::max(ya, yb)) continue;
            int64_t xa = 2 * xs[i], xb = 2 * xs[j];
            // Crossing xi = xa + (yc - ya)(xb - xa)/(yb - ya); the first pixel
            // x with centre 2x + 1 >= xi is ceil((xi - 1) / 2).
            int128 d = yb - ya, num = int128(yc - ya) * (xb - xa) + int128(xa - 1) * d;
            // div_techo needs a positive divisor, so both signs are turned for edges going up. For
            // the edge (0, 0) to (4, 4), row 1 has yc = 3, num = 24 - 8 = 16 and 2d = 16, so the
            // crossing is at pixel 1.
            if (d < 0) { d = -d; num = -num; }
            cruces.push_back({div_techo(num, 2 * d), yb > ya ? 1 : -1});
        }
        std::sort(cruces.begin(), cruces.end(), [](const cruce_t &a, const cruce_t &b) { return a.x < b.x; });
        if (modo == PLAT_WINDING) {
            int w = 0;
            int64_t inicio = 0;
            // Keeps the running sum of edge directions; a span opens when it leaves 0 and closes
            // when it returns to 0. Overlapping parts wound the same way therefore form one span
            // and are painted once.
            for (const cruce_t &c : cruces) {
                int antes = w;
                w += c.sentido;
                if (antes == 0 && w != 0) inicio = c.x;
                else if (antes != 0 && w == 0) dib_tramo(dc, p, y, inicio, c.x);
            }
        } else {
            // A closed outline crosses a row an even number of times, so the sorted crossings pair
            // up into inside spans. The right crossing is excluded, and polygons sharing an edge
            // do not both paint its pixels.
            for (size_t k = 0; k + 1 < cruces.size(); k += 2) dib_tramo(dc, p, y, cruces[k].x, cruces[k + 1].x);
        }
    }
}

void plat_dc_poligono(plat_dc_t *dc, const plat_punto_t *p, int n)
{
    if (dc == nullptr || p == nullptr || n < 2) return;
    pintura_t pb;
    // The inside is filled first so that the pen is laid over its edge. Two points have no inside
    // and get just the outline.
    if (n >= 3 && dib_pintura_brocha(dc, &dc->brocha, dc->rop2, &pb)) {
        std::vector<int64_t> xs(static_cast<size_t>(n)), ys(static_cast<size_t>(n));
        for (int i = 0; i < n; i++) {
            xs[static_cast<size_t>(i)] = int64_t(p[i].x) + dc->org_x;
            ys[static_cast<size_t>(i)] = int64_t(p[i].y) + dc->org_y;
        }
        dib_poligono_dispositivo(dc, pb, xs.data(), ys.data(), n, dc->modo_relleno);
    }
    polilinea_disp(dc, p, n, true);
}

// ---- rectangles ----

namespace {
// 64-bit sides, because a 32-bit coordinate plus the origin, or a box widened by the pen, may not
// fit in 32 bits.
struct caja_t {
    int64_t izq, arr, der, abj;   // device, right and bottom excluded
};
}   // namespace

static bool caja_vacia(const caja_t &c) { return c.der <= c.izq || c.abj <= c.arr; }

static caja_t caja_disp(const plat_dc_t *dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    // The corners may come in any order; they are sorted on each axis, after which the larger
    // coordinate is the excluded one.
    caja_t c = {int64_t(std::min(x1, x2)) + dc->org_x, int64_t(std::min(y1, y2)) + dc->org_y,
                int64_t(std::max(x1, x2)) + dc->org_x, int64_t(std::max(y1, y2)) + dc->org_y};
    return c;
}

static void rellena_caja(plat_dc_t *dc, const pintura_t &p, const caja_t &c)
{
    if (caja_vacia(c)) return;
    dib_visibles(dc);
    // Only rows in the visible box are visited, so a box with enormous sides costs no more than
    // the visible area.
    int64_t y0 = std::max<int64_t>(c.arr, dc->caja_visible.arr), y1 = std::min<int64_t>(c.abj, dc->caja_visible.abj);
    for (int64_t y = y0; y < y1; y++) dib_tramo(dc, p, y, c.izq, c.der);
}

// Paints the ring between the outer and inner boxes (inner may be empty).
static void rellena_anillo(plat_dc_t *dc, const pintura_t &p, const caja_t &fuera, const caja_t &dentro)
{
    if (caja_vacia(fuera)) return;
    if (caja_vacia(dentro)) {
        rellena_caja(dc, p, fuera);
        return;
    }
    dib_visibles(dc);
    int64_t y0 = std::max<int64_t>(fuera.arr, dc->caja_visible.arr);
    int64_t y1 = std::min<int64_t>(fuera.abj, dc->caja_visible.abj);
    for (int64_t y = y0; y < y1; y++) {
        // Rows that cross the hole give a left and a right piece, and the rest are painted across.
        // The inner box must lie inside the outer one, or the pieces would overlap and
        // exclusive-or painting would cancel itself.
        if (y >= dentro.arr && y < dentro.abj) {
            dib_tramo(dc, p, y, fuera.izq, dentro.izq);
            dib_tramo(dc, p, y, dentro.der, fuera.der);
        } else {
            dib_tramo(dc, p, y, fuera.izq, fuera.der);
        }
    }
}

// Outer and inner edges of a shape's outline for the DC's pen: one pixel
// inside the box for thin pens, centred on that line for wide ones, inside
// the box for a wide inside-frame pen.
static void bordes_pluma(const plat_dc_t *dc, const caja_t &c, caja_t *fuera, caja_t *dentro)
{
    int64_t w = pluma_ancha(dc->pluma) ? dc->pluma.ancho : 1;
    if (w == 1 || dc->pluma.estilo == PLAT_PS_INSIDEFRAME) {
        *fuera = c;
        *dentro = {c.izq + w, c.arr + w, c.der - w, c.abj - w};
    } else {
        // The width is split round the one-pixel line, with the odd pixel to the right and below.
        // For w = 4, a = 1 and b = 2: the left side runs from izq - 1 to izq + 3 and the right one
        // from der - 2 to der + 2, 4 pixels each.
        int64_t a = (w - 1) / 2, b = w / 2;
        *fuera = {c.izq - a, c.arr - a, c.der + b, c.abj + b};
        *dentro = {c.izq + 1 + b, c.arr + 1 + b, c.der - 1 - a, c.abj - 1 - a};
    }
}

void plat_dc_rectangulo(plat_dc_t *dc, int32_t izq, int32_t arr, int32_t der, int32_t abj)
{
    if (dc == nullptr || dc->imagen == nullptr) return;
    caja_t c = caja_disp(dc, izq, arr, der, abj);
    if (caja_vacia(c)) return;
    pintura_t pb;
    bool con_brocha = dib_pintura_brocha(dc, &dc->brocha, dc->rop2, &pb);
    // Without a pen the brush takes the whole box, including the edge that a pen would have
    // covered.
    if (dc->pluma.estilo == PLAT_PS_NULL) {
        if (con_brocha) rellena_caja(dc, pb, c);
        return;
    }
    caja_t fuera, dentro;
    bordes_pluma(dc, c, &fuera, &dentro);
    // The brush stays within the inner box, so brush and pen share no pixel; with exclusive-or
    // operations a shared pixel would show both.
    if (con_brocha) rellena_caja(dc, pb, dentro);
    if (pluma_con_estilo(dc->pluma)) {
        // A styled outline is four lines, so that its dashes run round the box.
        uint32_t fase = 0;
        int64_t l = c.izq, t = c.arr, r = c.der - 1, b = c.abj - 1;
        // A box one pixel wide or high is a single line: four sides would run over the same pixels
        // twice. A box of one pixel has no steps at all and is painted by the last-pixel case
        // below.
        if (r == l || b == t) {
            linea_pluma(dc, l, t, r, b, &fase);
            pintura_t p = dib_pintura_solida(dc, dib_valor(dc, dc->pluma.color), dc->rop2);
            if (visible_disp(dc, r, b)) pinta_punto(dc, p, r, b);   // the line's last pixel
            return;
        }
        // The sides go round clockwise from the top left corner with one phase. Each leaves its
        // end corner to the next, and the last one ends on the first pixel already painted.
        linea_pluma(dc, l, t, r, t, &fase);
        linea_pluma(dc, r, t, r, b, &fase);
        linea_pluma(dc, r, b, l, b, &fase);
        linea_pluma(dc, l, b, l, t, &fase);
        return;
    }
    pintura_t pp = dib_pintura_solida(dc, dib_valor(dc, dc->pluma.color), dc->rop2);
    rellena_anillo(dc, pp, fuera, dentro);
}

// ---- fills ----

void plat_dc_rellena_rect(plat_dc_t *dc, const plat_rect_t *r, const plat_brocha_t *brocha)
{
    if (dc == nullptr || r == nullptr) return;
    pintura_t p;
    // Fills copy the brush whatever raster operation the context has. The rectangle is not put in
    // order as plat_dc_rectangulo does, so one with reversed sides paints nothing.
    if (!dib_pintura_brocha(dc, brocha, PLAT_R2_COPYPEN, &p)) return;
    caja_t c = {int64_t(r->izq) + dc->org_x, int64_t(r->arr) + dc->org_y, int64_t(r->der) + dc->org_x,
                int64_t(r->abj) + dc->org_y};
    rellena_caja(dc, p, c);
}

void plat_dc_rellena_region(plat_dc_t *dc, const plat_region_t *region, const plat_brocha_t *brocha)
{
    if (dc == nullptr || region == nullptr) return;
    int n = plat_region_num_rects(region);
    for (int i = 0; i < n; i++) {
        plat_rect_t r;
        plat_region_rect_n(region, i, &r);
        // The pattern of a brush hangs from the brush origin and not from each rectangle, so it
        // runs unbroken from one piece to the next.
        plat_dc_rellena_rect(dc, &r, brocha);
    }
}

void plat_dc_marco_rect(plat_dc_t *dc, const plat_rect_t *r, const plat_brocha_t *brocha)
{
    if (dc == nullptr || r == nullptr) return;
    pintura_t p;
    if (!dib_pintura_brocha(dc, brocha, PLAT_R2_COPYPEN, &p)) return;
    caja_t c = {int64_t(r->izq) + dc->org_x, int64_t(r->arr) + dc->org_y, int64_t(r->der) + dc->org_x,
                int64_t(r->abj) + dc->org_y};
    // The frame is one pixel thick and drawn inside the rectangle. When the rectangle is 2 pixels
    // or less on a side the inner box is empty and the whole of it is painted.
    rellena_anillo(dc, p, c, {c.izq + 1, c.arr + 1, c.der - 1, c.abj - 1});
}

void plat_dc_invierte_rect(plat_dc_t *dc, const plat_rect_t *r)
{
    if (dc == nullptr || r == nullptr) return;
    // The value 0 plays no part, as this operation uses the destination alone. Each pixel value is
    // complemented within its depth, so a second call restores the image.
    pintura_t p = dib_pintura_solida(dc, 0, PLAT_R2_NOT);
    caja_t c = {int64_t(r->izq) + dc->org_x, int64_t(r->arr) + dc->org_y, int64_t(r->der) + dc->org_x,
                int64_t(r->abj) + dc->org_y};
    rellena_caja(dc, p, c);
}

void plat_dc_rect_foco(plat_dc_t *dc, const plat_rect_t *r)
{
    if (dc == nullptr || r == nullptr || dc->imagen == nullptr) return;
    // Exclusive or with all the bits of the depth inverts the marked pixels, so drawing the same
    // rectangle again removes it. The pattern phase is 0 in device coordinates, independent of the
    // brush origin.
    pintura_t p = dib_pintura_solida(dc, dib_mascara(dc->imagen->bits), PLAT_R2_XORPEN);
    p.trama = true;
    p.transparente0 = true;
    for (int i = 0; i < 8; i++) p.bits[i] = (i % 2 == 0) ? 0xAA : 0x55;   // x + y even
    caja_t c = {int64_t(r->izq) + dc->org_x, int64_t(r->arr) + dc->org_y, int64_t(r->der) + dc->org_x,
                int64_t(r->abj) + dc->org_y};
    rellena_anillo(dc, p, c, {c.izq + 1, c.arr + 1, c.der - 1, c.abj - 1});
}

// ---- ellipses ----

// Row spans of the ellipse inscribed in a box.  Pixel (x, y) is inside when
// its centre is inside the ellipse through the box's edges; the half width is
// counted in whole pixels from the centre, so that both sides match; a row
// that the rule leaves empty keeps its centre pixel(s), so that the ellipse
// touches the top and bottom of its box.
struct elipse_t {
    caja_t c;
    double rx, ry;
};

static bool tramo_elipse(const elipse_t &e, int64_t y, int64_t *xl, int64_t *xr)
{
    if (caja_vacia(e.c) || y < e.c.arr || y >= e.c.abj) return false;
    int64_t w = e.c.der - e.c.izq;
    // Distance from the row's centre to the ellipse's centre. In a 5 by 5 box row 0 has dy = -2,
    // so q = 1 - 0.64 = 0.36 and the half width is 2.5 * 0.6 = 1.5.
    double dy = (double(y - e.c.arr) + 0.5) - e.ry;
    double q = 1.0 - (dy / e.ry) * (dy / e.ry);
    double media = q > 0 ? e.rx * std::sqrt(q) : 0.0;
    if (w % 2 == 1) {
        // An odd width has a centre pixel, and j whole pixels are added on each side. In the 5 by
        // 5 box the half width 1.5 of row 0 gives j = 1, pixels 1 to 3.
        int64_t centro = e.c.izq + w / 2;
        int64_t j = std::min<int64_t>(static_cast<int64_t>(std::floor(media)), w / 2);
        *xl = centro - j;
        *xr = centro + j;
    } else {
        int64_t centro = e.c.izq + w / 2;   // first pixel right of the centre line
        // An even width has its centre line between two pixels, whose centres are 0.5 away; hence
        // the 0.5 taken off. In a 4 by 4 box row 0 has a half width of 1.32, so j = 0 and pixels 1
        // and 2 are kept.
        int64_t j = media >= 0.5 ? static_cast<int64_t>(std::floor(media - 0.5)) : 0;
        j = std::min<int64_t>(j, w / 2 - 1);
        *xl = centro - 1 - j;
        *xr = centro + j;
    }
    return true;
}

static elipse_t elipse_de(const caja_t &c)
{
    elipse_t e;
    e.c = c;
    e.rx = double(c.der - c.izq) / 2.0;
    e.ry = double(c.abj - c.arr) / 2.0;
    return e;
}

// The outline and the inside of an ellipse for the DC's pen, by rows: the
// outline of a thin pen is every pixel with a neighbour (left, right, above
// or below) outside the ellipse; a wide pen's is the ring between the outer
// and the inner ellipse of bordes_pluma.
struct figura_t {
    elipse_t fuera, dentro;
    bool fina;
};

static figura_t figura_de(const plat_dc_t *dc, const caja_t &c)
{
    figura_t f;
    caja_t fuera, dentro;
    bordes_pluma(dc, c, &fuera, &dentro);
    f.fina = !pluma_ancha(dc->pluma);
    // For thin pens the outline comes from the box itself, and dentro is not consulted;
    // fila_figura derives the inside from neighbouring rows.
    f.fuera = elipse_de(f.fina ? c : fuera);
    f.dentro = elipse_de(dentro);
    return f;
}

// Row y: the outline span [*l0, *l1] and the inside [*i0, *i1] (empty when
// i0 > i1); false when the row is outside the shape.
static bool fila_figura(const figura_t &f, int64_t y, int64_t *l0, int64_t *l1, int64_t *i0, int64_t *i1)
{
    if (!tramo_elipse(f.fuera, y, l0, l1)) return false;
    *i0 = 1;
    *i1 = 0;
    if (f.fina) {
        int64_t a0, a1, b0, b1;
        // A pixel is inside when it is not an end of its row and both neighbouring rows cover it.
        // The top and bottom rows lack a neighbour and are all outline. In a 5 by 5 box row 1
        // spans 0 to 4, row 0 spans 1 to 3, so the inside is 1 to 3.
        if (tramo_elipse(f.fuera, y - 1, &a0, &a1) && tramo_elipse(f.fuera, y + 1, &b0, &b1)) {
            *i0 = std::max({*l0 + 1, a0, b0});
            *i1 = std::min({*l1 - 1, a1, b1});
        }
    } else {
        int64_t a0, a1;
        if (tramo_elipse(f.dentro, y, &a0, &a1)) {
            *i0 = a0;
            *i1 = a1;
        }
    }
    return true;
}

void plat_dc_elipse(plat_dc_t *dc, int32_t izq, int32_t arr, int32_t der, int32_t abj)
{
    if (dc == nullptr || dc->imagen == nullptr) return;
    caja_t c = caja_disp(dc, izq, arr, der, abj);
    if (caja_vacia(c)) return;
    // The pen is a solid paint here, so the dash styles draw a continuous outline on ellipses and
    // arcs.
    pintura_t pb, pp = dib_pintura_solida(dc, dib_valor(dc, dc->pluma.color), dc->rop2);
    bool con_brocha = dib_pintura_brocha(dc, &dc->brocha, dc->rop2, &pb);
    bool sin_pluma = dc->pluma.estilo == PLAT_PS_NULL;
    figura_t f = figura_de(dc, c);
    dib_visibles(dc);
    int64_t y0 = std::max<int64_t>(f.fuera.c.arr, dc->caja_visible.arr);
    int64_t y1 = std::min<int64_t>(f.fuera.c.abj, dc->caja_visible.abj);
    for (int64_t y = y0; y < y1; y++) {
        int64_t l0, l1, i0, i1;
        if (!fila_figura(f, y, &l0, &l1, &i0, &i1)) continue;
        if (sin_pluma) {
            if (con_brocha) dib_tramo(dc, pb, y, l0, l1 + 1);
            continue;
        }
        // The row has no inside, so the outline takes all of it in one span; painting it as two
        // pieces would cover some pixels twice.
        if (i0 > i1) {
            dib_tramo(dc, pp, y, l0, l1 + 1);
            continue;
        }
        // Three spans that meet but do not overlap: left outline, inside, right outline. A piece
        // of no width is dropped by dib_tramo.
        dib_tramo(dc, pp, y, l0, i0);
        dib_tramo(dc, pp, y, i1 + 1, l1 + 1);
        if (con_brocha) dib_tramo(dc, pb, y, i0, i1 + 1);
    }
}

// ---- arcs, chords and sectors ----

enum { ARCO = 0, CUERDA = 1, SECTOR = 2 };

// Directions are taken with y upwards, from the ellipse's centre to pixel
// centres, so that counter-clockwise on the screen is the positive sense.
struct barrido_t {
    double cx, cy;          // centre, device coordinates of pixel edges
    double sx, sy, ex, ey;  // start and end directions
    bool completo;          // the whole ellipse
    bool menor_media;       // the sweep is at most half a turn
};

static barrido_t barrido_de(const caja_t &c, int64_t x1, int64_t y1, int64_t x2, int64_t y2)
{
    barrido_t b;
    b.cx = (double(c.izq) + double(c.der)) / 2.0;
    b.cy = (double(c.arr) + double(c.abj)) / 2.0;
    b.sx = double(x1) + 0.5 - b.cx;
    b.sy = b.cy - (double(y1) + 0.5);
    b.ex = double(x2) + 0.5 - b.cx;
    b.ey = b.cy - (double(y2) + 0.5);
    // The cross product is positive when the end lies less than half a turn counter-clockwise from
    // the start. At zero the dot product tells an exact half turn (negative) from equal directions
    // (positive).
    double cruz = b.sx * b.ey - b.sy * b.ex, punto = b.sx * b.ex + b.sy * b.ey;
    bool nulo = (b.sx == 0 && b.sy == 0) || (b.ex == 0 && b.ey == 0);
    // Equal directions, or a point that falls exactly on the centre and so gives no direction,
    // mean the whole ellipse.
    b.completo = nulo || (cruz == 0 && punto > 0);
    b.menor_media = cruz > 0 || (cruz == 0 && punto < 0);
    return b;
}

static bool en_barrido(const barrido_t &b, double px, double py)
{
    if (b.completo) return true;
    double cs = b.sx * py - b.sy * px;   // cross(start, p)
    double ce = px * b.ey - py * b.ex;   // cross(p, end)
    // Up to half a turn a point must be on the inner side of both directions; beyond that it is
    // out only when it fails both. From (1, 0) to (0, 1), the point (1, 1) gives cs = 1 and ce = 1
    // and is in; with the ends exchanged both are -1 and it is out.
    if (b.menor_media) return cs >= 0 && ce >= 0;
    return !(cs < 0 && ce < 0);
}

// Point of the ellipse (pixel-centre radii) in the direction (dx, dy), y up.
static void punto_en_elipse(const caja_t &c, const barrido_t &b, double dx, double dy, int64_t *x, int64_t *y)
{
    // Half a pixel is taken off the radii so that the result falls on the centre of an outer
    // pixel: in a box from 0 to 10, direction (1, 0) gives 5 + 4.5 = 9.5, which is column 9. Boxes
    // one pixel wide get radius 0 and stay at the centre.
    double rx = std::max(double(c.der - c.izq) / 2.0 - 0.5, 0.0), ry = std::max(double(c.abj - c.arr) / 2.0 - 0.5, 0.0);
    double t = 0;
    if ((dx != 0 || dy != 0) && rx > 0 && ry > 0) t = 1.0 / std::sqrt((dx / rx) * (dx / rx) + (dy / ry) * (dy / ry));
    *x = static_cast<int64_t>(std::floor(b.cx + t * dx));
    *y = static_cast<int64_t>(std::floor(b.cy - t * dy));
    *x = std::clamp(*x, c.izq, c.der - 1);
    *y = std::clamp(*y, c.arr, c.abj - 1);
}

static uint64_t clave(int64_t x, int64_t y)
{
    // Packs a pixel into one key, going through 32-bit signed and unsigned types so that the sign
    // bits of y do not spill into x; the loop that paints the sides unpacks it the same way.
    return (uint64_t(uint32_t(int32_t(x))) << 32) | uint32_t(int32_t(y));
}

static void figura_arco(plat_dc_t *dc, int tipo, int32_t izq, int32_t arr, int32_t der, int32_t abj, int32_t x1,
                        int32_t y1, int32_t x2, int32_t y2)
{
    if (dc == nullptr || dc->imagen == nullptr) return;
    caja_t c = caja_disp(dc, izq, arr, der, abj);
    if (caja_vacia(c)) return;
    barrido_t b = barrido_de(c, int64_t(x1) + dc->org_x, int64_t(y1) + dc->org_y, int64_t(x2) + dc->org_x,
                             int64_t(y2) + dc->org_y);
    bool sin_pluma = dc->pluma.estilo == PLAT_PS_NULL;
    pintura_t pb, pp = dib_pintura_solida(dc, dib_valor(dc, dc->pluma.color), dc->rop2);
    // An open arc has no inside, so the brush is not prepared for it and no later branch fills.
    bool con_brocha = tipo != ARCO && dib_pintura_brocha(dc, &dc->brocha, dc->rop2, &pb);
    figura_t f = figura_de(dc, c);
    dib_visibles(dc);

    // Ends of the arc, and the straight sides of a chord or a sector.
    int64_t xs, ys, xe, ye;
    punto_en_elipse(c, b, b.sx, b.sy, &xs, &ys);
    punto_en_elipse(c, b, b.ex, b.ey, &xe, &ye);
    int64_t xc = static_cast<int64_t>(std::floor(b.cx)), yc = static_cast<int64_t>(std::floor(b.cy));
    // Thin sides are collected before anything else is painted. The row loop leaves these pixels
    // out and they are painted at the end, so a pixel shared by two sides, the curve and the fill
    // is painted once.
    std::unordered_set<uint64_t> lados;   // visible pixels of the straight sides (thin pens)
    bool lados_finos = !pluma_ancha(dc->pluma);
    auto lado = [&](int64_t ax, int64_t ay, int64_t bx, int64_t by) {
        if (sin_pluma) return;
        if (!lados_finos) {
            linea_ancha(dc, pp, ax, ay, bx, by, dc->pluma.ancho);
            return;
        }
        recorre_linea(dc, ax, ay, bx, by, [&](int64_t, int64_t x, int64_t y) { lados.insert(clave(x, y)); });
        // recorre_linea leaves out the end point, so it is added here. It needs its own visibility
        // test because the painting loop does none.
        if (visible_disp(dc, bx, by)) lados.insert(clave(bx, by));
    };
    // A full sweep has no ends to join, so a chord or sector is then a plain ellipse without
    // straight sides.
    if (!b.completo) {
        if (tipo == CUERDA) lado(xe, ye, xs, ys);
        if (tipo == SECTOR) {
            lado(xc, yc, xs, ys);
            lado(xe, ye, xc, yc);
        }
    }
    // Inside of a chord: the side of the line from the end to the start where
    // the arc is (the right of the line from start to end, y up).
    double ux = double(xe - xs), uy = -double(ye - ys);
    auto dentro = [&](double px, double py) {
        if (b.completo) return true;
        if (tipo == SECTOR) return en_barrido(b, px, py);
        double qx = (b.cx + px) - (double(xs) + 0.5), qy = (b.cy - py) - (double(ys) + 0.5);
        // Cross product of the chord's direction with the vector from its start to the pixel, both
        // with y upwards; zero or negative means on the chord or to its right. From (1, 0) to (0,
        // 1) that side holds the bulge towards (1, 1).
        return ux * (-qy) - uy * qx <= 0;
    };

    int64_t y0 = std::max<int64_t>(f.fuera.c.arr, dc->caja_visible.arr);
    int64_t yf = std::min<int64_t>(f.fuera.c.abj, dc->caja_visible.abj);
    int64_t xmin = dc->caja_visible.izq, xmax = int64_t(dc->caja_visible.der) - 1;
    for (int64_t y = y0; y < yf; y++) {
        int64_t l0, l1, i0, i1;
        if (!fila_figura(f, y, &l0, &l1, &i0, &i1)) continue;
        double py = b.cy - (double(y) + 0.5);
        // Runs of accepted pixels are painted together.
        int64_t inicio = 0;
        bool abierto = false;
        const pintura_t *actual = nullptr;
        // Ends the current run at x, excluded. A run is a stretch of pixels with the same paint;
        // grouping them saves a search of the visible rectangles for each pixel.
        auto cierra = [&](int64_t x) {
            if (abierto) dib_tramo(dc, *actual, y, inicio, x);
            abierto = false;
        };
        // Only columns of the visible box are tested, as the tests are made pixel by pixel.
        // Columns between separate visible rectangles are still cut by dib_tramo.
        for (int64_t x = std::max(l0, xmin); x <= std::min(l1, xmax); x++) {
            const pintura_t *p = nullptr;
            double px = (double(x) + 0.5) - b.cx;
            bool borde = sin_pluma || i0 > i1 || x < i0 || x > i1;
            // Pixels of the straight sides keep a null paint, which closes the run before them and
            // leaves them for the final loop.
            if (lados.count(clave(x, y)) == 0) {
                if (borde && !sin_pluma) {
                    if (en_barrido(b, px, py)) p = &pp;
                    else if (con_brocha && tipo != ARCO && dentro(px, py)) p = &pb;   // filled past the arc's ends
                } else if (con_brocha && dentro(px, py)) {
                    p = &pb;
                }
            }
            if (p != actual || !abierto) {
                cierra(x);
                if (p != nullptr) {
                    abierto = true;
                    inicio = x;
                }
                actual = p;
            }
        }
        cierra(std::min(l1, xmax) + 1);
    }
    // The set has no order, but its pixels are distinct, so the order does not matter. They were
    // checked as visible when inserted, which pinta_punto requires.
    for (uint64_t k : lados) {
        int64_t x = int32_t(uint32_t(k >> 32)), y = int32_t(uint32_t(k));
        pinta_punto(dc, pp, x, y);
    }
}

void plat_dc_arco(plat_dc_t *dc, int32_t izq, int32_t arr, int32_t der, int32_t abj, int32_t x1, int32_t y1,
                  int32_t x2, int32_t y2)
{
    figura_arco(dc, ARCO, izq, arr, der, abj, x1, y1, x2, y2);
}

void plat_dc_cuerda(plat_dc_t *dc, int32_t izq, int32_t arr, int32_t der, int32_t abj, int32_t x1, int32_t y1,
                    int32_t x2, int32_t y2)
{
    figura_arco(dc, CUERDA, izq, arr, der, abj, x1, y1, x2, y2);
}

void plat_dc_sector(plat_dc_t *dc, int32_t izq, int32_t arr, int32_t der, int32_t abj, int32_t x1, int32_t y1,
                    int32_t x2, int32_t y2)
{
    figura_arco(dc, SECTOR, izq, arr, der, abj, x1, y1, x2, y2);
}

// ---- clip ----

void plat_dc_pon_clip(plat_dc_t *dc, const plat_region_t *region)
{
    if (dc == nullptr) return;
    plat_region_libera(dc->clip);
    // The clip is in logical coordinates and replaces the previous one; null removes it. The
    // system region still limits the drawing.
    dc->clip = region ? plat_region_copia(region) : nullptr;
    dc->visibles_al_dia = false;
}

void plat_dc_clip_rect(plat_dc_t *dc, const plat_rect_t *r)
{
    if (dc == nullptr) return;
    plat_region_libera(dc->clip);
    dc->clip = r ? plat_region_crea_rect(r) : nullptr;
    dc->visibles_al_dia = false;
}

// The clip, or the whole image in logical coordinates when there is none.
static plat_region_t *clip_o_todo(plat_dc_t *dc)
{
    if (dc->clip != nullptr) return dc->clip;
    plat_rect_t todo = plat_rect(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX);
    if (dc->imagen != nullptr) {
        auto logica = [](int64_t v, int32_t o) { return int32_t(std::clamp<int64_t>(v - o, INT32_MIN, INT32_MAX)); };
        todo = plat_rect(logica(0, dc->org_x), logica(0, dc->org_y), logica(dc->imagen->ancho, dc->org_x),
                         logica(dc->imagen->alto, dc->org_y));
    }
    // A null clip means no limit and cannot be cut, so a real region is stored in the context
    // first. It then stays through later changes of image or origin. Callers must clear
    // visibles_al_dia after changing the region returned.
    dc->clip = plat_region_crea_rect(&todo);
    return dc->clip;
}

void plat_dc_interseca_clip(plat_dc_t *dc, const plat_rect_t *r)
{
    if (dc == nullptr || r == nullptr) return;
    plat_region_interseca_rect(clip_o_todo(dc), r);
    dc->visibles_al_dia = false;
}

void plat_dc_excluye_clip(plat_dc_t *dc, const plat_rect_t *r)
{
    if (dc == nullptr || r == nullptr) return;
    // Excluding from a context without a clip leaves one: the whole image less the rectangle.
    plat_region_resta_rect(clip_o_todo(dc), r);
    dc->visibles_al_dia = false;
}

BOOL plat_dc_lee_clip(const plat_dc_t *dc, plat_region_t *dest)
{
    if (dc == nullptr || dc->clip == nullptr) {
        // Having no clip gives an empty region and FALSO; a clip that is itself empty gives
        // CIERTO. The return value is what tells them apart.
        plat_region_vacia(dest);
        return FALSO;
    }
    plat_region_asigna(dest, dc->clip);
    return CIERTO;
}

BOOL plat_dc_clip_es_rect(const plat_dc_t *dc, const plat_rect_t *r)
{
    return dc != nullptr && dc->clip != nullptr ? plat_region_es_rect(dc->clip, r) : FALSO;
}

BOOL plat_dc_caja_clip(plat_dc_t *dc, plat_rect_t *caja)
{
    plat_rect_t c = {0, 0, 0, 0};
    if (dc != nullptr) {
        // The box reflects the whole visible area, with the image and the system region as well as
        // the clip, and is taken back to logical coordinates. The limits keep an extreme origin
        // from wrapping the result.
        dib_visibles(dc);
        if (!plat_rect_vacio(&dc->caja_visible)) {
            auto logica = [](int32_t v, int32_t o) {
                return int32_t(std::clamp<int64_t>(int64_t(v) - o, INT32_MIN, INT32_MAX));
            };
            c = plat_rect(logica(dc->caja_visible.izq, dc->org_x), logica(dc->caja_visible.arr, dc->org_y),
                          logica(dc->caja_visible.der, dc->org_x), logica(dc->caja_visible.abj, dc->org_y));
        }
    }
    if (caja != nullptr) *caja = c;
    return plat_rect_vacio(&c) ? FALSO : CIERTO;
}

BOOL plat_dc_punto_visible(plat_dc_t *dc, int32_t x, int32_t y)
{
    if (dc == nullptr) return FALSO;
    return visible_disp(dc, int64_t(x) + dc->org_x, int64_t(y) + dc->org_y) ? CIERTO : FALSO;
}

BOOL plat_dc_rect_visible(plat_dc_t *dc, const plat_rect_t *r)
{
    if (dc == nullptr || plat_rect_vacio(r)) return FALSO;
    caja_t c = {int64_t(r->izq) + dc->org_x, int64_t(r->arr) + dc->org_y, int64_t(r->der) + dc->org_x,
                int64_t(r->abj) + dc->org_y};
    // Both rectangles exclude their right and bottom sides, so merely touching does not count: a
    // rectangle ending at column 10 does not meet a visible one starting at 10.
    for (const plat_rect_t &v : dib_visibles(dc))
        if (c.izq < v.der && v.izq < c.der && c.arr < v.abj && v.arr < c.abj) return CIERTO;
    return FALSO;
}

// ---- pixels ----

plat_color_t plat_dc_pon_pixel(plat_dc_t *dc, int32_t x, int32_t y, plat_color_t c)
{
    if (dc == nullptr || dc->imagen == nullptr) return PLAT_COLOR_INVALIDO;
    int64_t dx = int64_t(x) + dc->org_x, dy = int64_t(y) + dc->org_y;
    if (!visible_disp(dc, dx, dy)) return PLAT_COLOR_INVALIDO;
    uint32_t v = dib_valor(dc, c);
    // The value is stored directly, without the context's raster operation. The colour returned is
    // converted back from it, so at low depths it can differ from the one asked for.
    dc->imagen->pixeles[dy * dc->imagen->ancho + dx] = v;
    dib_toca(dc, dx, dy, dx + 1, dy + 1);
    return plat_valor_a_color(dc->imagen->bits, v);
}

void plat_dc_pon_pixeles(plat_dc_t *dc, int32_t x, int32_t y, int32_t ancho, int32_t alto, const uint8_t *mascara,
                         int32_t paso, plat_color_t c)
{
    if (dc == nullptr || dc->imagen == nullptr || mascara == nullptr || ancho <= 0 || alto <= 0) return;
    const uint32_t v = dib_valor(dc, c);
    const int64_t x0 = int64_t(x) + dc->org_x, y0 = int64_t(y) + dc->org_y;
    for (const plat_rect_t &r : dib_visibles(dc)) {   // disjoint rectangles within the image
        const int64_t a = std::max<int64_t>(x0, r.izq), b = std::min<int64_t>(x0 + ancho, r.der);
        const int64_t arr = std::max<int64_t>(y0, r.arr), abj = std::min<int64_t>(y0 + alto, r.abj);
        if (a < b) dib_toca(dc, a, arr, b, abj);
        for (int64_t fy = arr; fy < abj; fy++) {
            // The mask has one byte per pixel and paso bytes from one row to the next. Its row and
            // column are counted from the unclipped corner, so clipping the left or top side does
            // not shift the picture.
            const uint8_t *m = mascara + (fy - y0) * int64_t(paso);
            uint32_t *fila = dc->imagen->pixeles + fy * dc->imagen->ancho;
            int64_t fx = a;
            while (fx < b) {
                // eight bytes at a time while they are all clear or all set
                if (fx + 8 <= b) {
                    uint64_t w;
                    // memcpy reads the eight bytes at any alignment, which a cast pointer could
                    // not do.
                    memcpy(&w, m + (fx - x0), 8);
                    if (w == 0) {
                        fx += 8;
                        continue;
                    }
                    if (w == 0x0101010101010101ull) {
                        std::fill(fila + fx, fila + fx + 8, v);
                        fx += 8;
                        continue;
                    }
                    // The bit scan below takes the lowest byte of w for the first pixel, which
                    // holds on little-endian machines; on others the eight bytes are tested
                    // singly.
                    if constexpr (std::endian::native != std::endian::little) {
                        for (int k = 0; k < 8; k++, fx++)
                            if (m[fx - x0] != 0) fila[fx] = v;
                        continue;
                    }
                    // the high bit of every byte that is not zero (the first byte lowest), then those bytes one by one
                    uint64_t puestos = (((w & 0x7F7F7F7F7F7F7F7Full) + 0x7F7F7F7F7F7F7F7Full) | w) & 0x8080808080808080ull;
                    // The flag of byte k is bit 8k + 7, so dividing the position by 8 gives k:
                    // bits 7 and 31 are pixels 0 and 3. Each turn clears the lowest flag, so the
                    // loop runs once per pixel to paint.
                    while (puestos != 0) {
                        fila[fx + __builtin_ctzll(puestos) / 8] = v;
                        puestos &= puestos - 1;
                    }
                    fx += 8;
                    continue;
                }
                if (m[fx - x0] != 0) fila[fx] = v;
                fx++;
            }
        }
    }
}

plat_color_t plat_dc_lee_pixel(plat_dc_t *dc, int32_t x, int32_t y)
{
    if (dc == nullptr || dc->imagen == nullptr) return PLAT_COLOR_INVALIDO;
    int64_t dx = int64_t(x) + dc->org_x, dy = int64_t(y) + dc->org_y;
    // A pixel hidden by the clip or the system region cannot be read, even though the image holds
    // a value for it.
    if (!visible_disp(dc, dx, dy)) return PLAT_COLOR_INVALIDO;
    return plat_valor_a_color(dc->imagen->bits, dc->imagen->pixeles[dy * dc->imagen->ancho + dx]);
}

// ---- block transfers ----

// Source pixel values turned into the destination's depth.
struct conversion_t {
    int de, a;                 // depths
    uint32_t tinta, fondo;     // 1-bit source: values of 0 and 1
    uint32_t fondo_fuente;     // colour source to 1 bit: the source's background value
    uint32_t convierte(uint32_t v) const
    {
        // Equal depths pass the value unchanged, so this test must come first: a 1-bit copy to 1
        // bit ignores both contexts' colours. From 1 bit, 0 takes the destination's text colour
        // and 1 its background; towards 1 bit, the source background gives 1 and everything else
        // 0.
        if (de == a) return v;
        if (de == 1) return v ? fondo : tinta;
        if (a == 1) return v == fondo_fuente ? 1u : 0u;
        return plat_color_a_valor(a, plat_valor_a_color(de, v));
    }
};

// Nearest-pixel mapping of n destination positions onto a source side of m
// pixels starting at s0; mirrored when espejo.
static int64_t fuente_de(int64_t i, int64_t n, int64_t m, int64_t s0, bool espejo)
{
    // Takes the source pixel under the centre of the destination pixel. Doubling 2 pixels to 4
    // gives 0, 0, 1, 1; halving 4 to 2 gives 1 and 3. With equal sides the result is i itself, so
    // plain copies are exact.
    int64_t u = static_cast<int64_t>((int128(2) * i + 1) * m / (int128(2) * n));
    if (espejo) u = m - 1 - u;
    return s0 + u;
}

BOOL plat_dc_copia_escalada(plat_dc_t *dst, int32_t x, int32_t y, int32_t ancho, int32_t alto,
                            const plat_dc_t *src, int32_t xs, int32_t ys, int32_t anchos, int32_t altos, int rop)
{
    if (dst == nullptr || rop < 0 || rop > 255) return FALSO;
    bool usa_s = rop3_usa_fuente(rop), usa_p = rop3_usa_patron(rop);
    // A source is required only when the operation's result depends on it; others may pass null.
    if (usa_s && (src == nullptr || src->imagen == nullptr)) return FALSO;
    pintura_t patron;
    memset(&patron, 0, sizeof patron);
    if (usa_p) {
        // An operation that needs the pattern fails with a hollow brush, as there is no value to
        // use for P.
        if (!dib_pintura_brocha(dst, &dst->brocha, PLAT_R2_COPYPEN, &patron)) return FALSO;
        patron.transparente0 = false;   // block transfers always paint the clear bits
    }
    if (dst->imagen == nullptr || ancho == 0 || alto == 0) return CIERTO;
    if (usa_s && (anchos == 0 || altos == 0)) return CIERTO;

    // Destination block, device coordinates, sides made positive.
    int64_t dx0 = int64_t(x) + dst->org_x, dy0 = int64_t(y) + dst->org_y, w = ancho, h = alto;
    // With a negative width x is the rightmost column: x = 10 and width -4 cover columns 7 to 10,
    // so the start moves by w + 1. The source sides below follow the same rule.
    if (w < 0) { dx0 += w + 1; w = -w; }
    if (h < 0) { dy0 += h + 1; h = -h; }
    int64_t sx0 = 0, sy0 = 0, ws = w, hs = h;
    bool espejo_x = false, espejo_y = false;
    if (usa_s) {
        sx0 = int64_t(xs) + src->org_x;
        sy0 = int64_t(ys) + src->org_y;
        ws = anchos;
        hs = altos;
        // Only opposite signs mirror the picture; when both sides are negative the two reversals
        // cancel. This must be worked out before the signs are removed.
        espejo_x = (ancho < 0) != (anchos < 0);
        espejo_y = (alto < 0) != (altos < 0);
        if (ws < 0) { sx0 += ws + 1; ws = -ws; }
        if (hs < 0) { sy0 += hs + 1; hs = -hs; }
    }

    const plat_imagen_t *si = usa_s ? src->imagen : nullptr;
    plat_imagen_t *di = dst->imagen;
    uint32_t m = dib_mascara(di->bits);
    conversion_t conv = {0, 0, 0, 0, 0};
    if (usa_s) {
        conv.de = si->bits;
        conv.a = di->bits;
        // The colours for a 1-bit source come from the destination context, while the background
        // that maps to 1 in a 1-bit destination comes from the source context.
        conv.tinta = dib_valor(dst, dst->color_texto);
        conv.fondo = dib_valor(dst, dst->color_fondo);
        conv.fondo_fuente = dib_valor(src, src->color_fondo);
    }
    // A copy of the source when it is the destination itself, so that an
    // overlapping move reads the pixels as they were.
    std::vector<uint32_t> copia;
    const uint32_t *spix = si ? si->pixeles : nullptr;
    // The test compares images and not contexts, so two contexts on the same image are covered as
    // well.
    if (si != nullptr && si == di) {
        copia.assign(si->pixeles, si->pixeles + int64_t(si->ancho) * si->alto);
        spix = copia.data();
    }

    const auto &vis = dib_visibles(dst);
    for (const plat_rect_t &r : vis) {
        int64_t xa = std::max<int64_t>(r.izq, dx0), xb = std::min<int64_t>(r.der, dx0 + w);
        int64_t ya = std::max<int64_t>(r.arr, dy0), yb = std::min<int64_t>(r.abj, dy0 + h);
        if (xa >= xb || ya >= yb) continue;
        dib_toca(dst, xa, ya, xb, yb);
        std::vector<int64_t> col;
        if (usa_s) {
            col.resize(static_cast<size_t>(xb - xa));
            // The source column of each destination column is the same in every row, so the
            // division is made once per rectangle.
            for (int64_t xx = xa; xx < xb; xx++)
                col[static_cast<size_t>(xx - xa)] = fuente_de(xx - dx0, w, ws, sx0, espejo_x);
        }
        for (int64_t yy = ya; yy < yb; yy++) {
            uint32_t *fila = di->pixeles + yy * di->ancho;
            const uint32_t *sfila = nullptr;
            if (usa_s) {
                int64_t sy = fuente_de(yy - dy0, h, hs, sy0, espejo_y);
                // Source positions are checked against the image's bounds only; the source's clip
                // and system region are not consulted. Destination pixels whose source falls
                // outside are left as they were.
                if (sy < 0 || sy >= si->alto) continue;
                sfila = spix + sy * si->ancho;
            }
            uint8_t bits_p = patron.bits[(yy - patron.fase_y) & 7];
            for (int64_t xx = xa; xx < xb; xx++) {
                uint32_t s = 0, p = 0;
                if (usa_s) {
                    int64_t sx = col[static_cast<size_t>(xx - xa)];
                    if (sx < 0 || sx >= si->ancho) continue;
                    s = conv.convierte(sfila[sx]);
                }
                if (usa_p)
                    p = !patron.trama ? patron.v1
                        : ((bits_p >> (7 - ((xx - patron.fase_x) & 7))) & 1) ? patron.v1 : patron.v0;
                fila[xx] = aplica_rop3(rop, p, s, fila[xx], m);
            }
        }
    }
    return CIERTO;
}

BOOL plat_dc_copia(plat_dc_t *dst, int32_t x, int32_t y, int32_t ancho, int32_t alto, const plat_dc_t *src,
                   int32_t xs, int32_t ys, int rop)
{
    // The source takes the same size with the same signs, so nothing is scaled or mirrored.
    return plat_dc_copia_escalada(dst, x, y, ancho, alto, src, xs, ys, ancho, alto, rop);
}

BOOL plat_dc_patron(plat_dc_t *dc, int32_t x, int32_t y, int32_t ancho, int32_t alto, int rop)
{
    // There is no source here, so operations that depend on one are refused. Codes out of range go
    // on to plat_dc_copia_escalada, which answers FALSO for them.
    if (rop >= 0 && rop <= 255 && rop3_usa_fuente(rop)) return FALSO;
    return plat_dc_copia_escalada(dc, x, y, ancho, alto, nullptr, 0, 0, ancho, alto, rop);
}
