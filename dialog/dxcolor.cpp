// dxcolor.cpp - the palette, the brush and pen caches and the colour set.
#define MODULO_FUENTE "dxcolor (DIALOGOS)"

#include "dxcolor.h"

#include <cstring>
#include <string>

#include "plat_caja.h"
#include "plat_fuente.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkprof.h"
#include "velkspy.h"

col_colores_t col_Colores = {};

static const plat_color_t s_paleta[PC_NUMCOLORES] = {
    0xC0C0C0, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x000000,
    0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};

#define NUM_SLOTS 48
namespace {
struct cache_t {
    plat_brocha_t *brochas[PC_NUMCOLORES];
    plat_pluma_t *plumas[2 * PC_NUMCOLORES];
};
}   // namespace
static cache_t *s_normal = NULL;
static cache_t *s_xor = NULL;
static int16_t s_fondo_xor = 16;
static int16_t s_modo_xor = FALSO;

static plat_color_t rgb(int r, int g, int b)
{
    return (static_cast<plat_color_t>(r) << 16) | (static_cast<plat_color_t>(g) << 8) | static_cast<plat_color_t>(b);
}

plat_color_t pal_Color(int16_t indColor)
{
    ASERTO_TEXTO(static_cast<unsigned int>(indColor) < PC_NUMCOLORES, "(unsigned int)indColor<PC_NUMCOLORES");
    if (static_cast<unsigned int>(indColor) >= PC_NUMCOLORES) return s_paleta[7];
    (void)rgb;
    return s_paleta[indColor];
}

// The colour that shows index ind when drawn by exclusive or over the
// background index, measured on a 5 x 5 picture like hdc.
static plat_color_t color_xor(plat_dc_t *hdc, int16_t ind)
{
    plat_imagen_t *img = hdc != NULL ? plat_imagen_crea_compatible(hdc, 5, 5) : plat_imagen_crea(5, 5, 32);
    ASERTO_TEXTO(img != NULL, "(hBitmap) != NULL");
    if (img == NULL) return s_paleta[ind];
    plat_dc_t *mem = plat_dc_crea(img);
    ASERTO_TEXTO(mem != NULL, "(hdcMem) != NULL");
    plat_color_t r = s_paleta[ind];
    if (mem != NULL) {
        int16_t fondo = s_fondo_xor < PC_NUMCOLORES ? s_fondo_xor : 0;
        plat_pluma_t p1 = plat_pluma(PLAT_PS_SOLID, 1, s_paleta[fondo]);
        plat_dc_pon_pluma(mem, &p1);
        plat_dc_mueve_a(mem, 1, 1, NULL);
        plat_dc_linea_a(mem, 1, 4);
        plat_pluma_t p2 = plat_pluma(PLAT_PS_SOLID, 1, s_paleta[ind]);
        plat_dc_pon_pluma(mem, &p2);
        plat_dc_pon_rop2(mem, PLAT_R2_XORPEN);
        plat_dc_mueve_a(mem, 1, 1, NULL);
        plat_dc_linea_a(mem, 1, 4);
        r = plat_dc_lee_pixel(mem, 1, 2);
        plat_dc_libera(mem);
    }
    plat_imagen_libera(img);
    return r;
}

static cache_t *cache_de(plat_dc_t *hdc, plat_color_t *color, int16_t ind)
{
    if (s_modo_xor) {
        if (s_xor == NULL) s_xor = static_cast<cache_t *>(mem_calloc(1, sizeof(cache_t)));
        *color = color_xor(hdc, ind);
        return s_xor;
    }
    *color = s_paleta[ind];
    return s_normal;
}

const plat_brocha_t *pal_Brocha(plat_dc_t *hdc, int16_t indColor)
{
    static const plat_brocha_t hueca = plat_brocha_hueca();
    ASERTO_TEXTO(static_cast<unsigned int>(indColor) < PC_NUMCOLORES, "(unsigned int)indColor<PC_NUMCOLORES");
    if (static_cast<unsigned int>(indColor) >= PC_NUMCOLORES || s_normal == NULL) return &hueca;
    cache_t *c = s_modo_xor ? (s_xor != NULL ? s_xor : NULL) : s_normal;
    if (c == NULL || c->brochas[indColor] == NULL) {
        plat_color_t col;
        c = cache_de(hdc, &col, indColor);
        if (c->brochas[indColor] == NULL) {
            c->brochas[indColor] = static_cast<plat_brocha_t *>(mem_malloc(sizeof(plat_brocha_t)));
            *c->brochas[indColor] = plat_brocha_solida(col);
        }
    }
    return c->brochas[indColor];
}

const plat_pluma_t *pal_Pluma(plat_dc_t *hdc, int16_t tipoLinea, int16_t indColor)
{
    static const plat_pluma_t negra = plat_pluma(PLAT_PS_SOLID, 1, 0);
    ASERTO_TEXTO(static_cast<unsigned int>(indColor) < PC_NUMCOLORES, "(unsigned int)indColor<PC_NUMCOLORES");
    if (static_cast<unsigned int>(indColor) >= PC_NUMCOLORES || s_normal == NULL) return &negra;
    int tipo = (tipoLinea & 7) != 0 ? 1 : 0;
    int slot = 2 * indColor + tipo;
    cache_t *c = s_modo_xor ? s_xor : s_normal;
    if (c == NULL || c->plumas[slot] == NULL) {
        plat_color_t col;
        c = cache_de(hdc, &col, indColor);
        if (c->plumas[slot] == NULL) {
            c->plumas[slot] = static_cast<plat_pluma_t *>(mem_malloc(sizeof(plat_pluma_t)));
            *c->plumas[slot] = plat_pluma(tipo ? PLAT_PS_DOT : PLAT_PS_SOLID, 1, col);
        }
    }
    return c->plumas[slot];
}

static void libera_cache(cache_t **c)
{
    if (*c == NULL) return;
    for (int i = 0; i < PC_NUMCOLORES; i++) {
        if ((*c)->brochas[i] != NULL) mem_free((*c)->brochas[i]);
        if ((*c)->plumas[2 * i] != NULL) mem_free((*c)->plumas[2 * i]);
        if ((*c)->plumas[2 * i + 1] != NULL) mem_free((*c)->plumas[2 * i + 1]);
    }
    mem_free(*c);
    *c = NULL;
}

void pal_ModoDibujo(int16_t bitCount, int16_t indFondo, BOOL modoXor)
{
    ASERTO_TEXTO(static_cast<unsigned int>(indFondo) < PC_NUMCOLORES, "(unsigned int)indBgCol<PC_NUMCOLORES");
    ASERTO(bitCount >= 16);
    if (static_cast<unsigned int>(indFondo) >= PC_NUMCOLORES || bitCount < 16) return;
    if (modoXor && indFondo != s_fondo_xor) libera_cache(&s_xor);
    s_fondo_xor = indFondo;
    s_modo_xor = modoXor ? CIERTO : FALSO;
}

void pal_CreaCache(void)
{
    if (s_normal == NULL) s_normal = static_cast<cache_t *>(mem_calloc(1, sizeof(cache_t)));
}

void pal_LiberaCaches(plat_dc_t *hdc)
{
    if (hdc != NULL) {
        plat_brocha_t b = plat_brocha_hueca();
        plat_pluma_t p = plat_pluma(PLAT_PS_SOLID, 1, 0);
        plat_dc_pon_brocha(hdc, &b);
        plat_dc_pon_pluma(hdc, &p);
    }
    libera_cache(&s_normal);
    libera_cache(&s_xor);
}

BOOL pal_HayCache(void) { return s_normal != NULL; }
BOOL pal_HayCacheXor(void) { return s_xor != NULL; }

void pal_ReiniciaModulo(void)
{
    pal_LiberaCaches(NULL);
    s_fondo_xor = 16;
    s_modo_xor = FALSO;
    col_Colores = {};
}

/* ---------------------------------------------------------------- the colour set */

void col_LeeColores(BOOL color)
{
    BOOL existe = vdir_existe_fichero(COLORES_INI);
    ASERTO_TEXTO(existe, "vdir_existe_fichero(COLORES_INI)");
    if (!existe) return;
    prof_pon_fichero(COLORES_INI);
    prof_pon_seccion(color ? "Entorno Color" : "Entorno Mono");
    col_colores_t &c = col_Colores;
    struct {
        const char *clave;
        int16_t *valor;
    } claves[23] = {{"bgpant", &c.bgpant},
                    {"bgmapa", &c.bgmapa},
                    {"bglinstat", &c.bglinstat},
                    {"fglinstat", &c.fglinstat},
                    {"fgvarlinstat", &c.fgvarlinstat},
                    {"bgmenu[0]", &c.bgmenu[0]}, {"fgmenu[0]", &c.fgmenu[0]},
                    {"bgmenu[1]", &c.bgmenu[1]}, {"fgmenu[1]", &c.fgmenu[1]},
                    {"bgmenu[2]", &c.bgmenu[2]}, {"fgmenu[2]", &c.fgmenu[2]},
                    {"bgmenu[3]", &c.bgmenu[3]}, {"fgmenu[3]", &c.fgmenu[3]},
                    {"bgmenu[4]", &c.bgmenu[4]}, {"fgmenu[4]", &c.fgmenu[4]},
                    {"bgteclado", &c.bgteclado},
                    {"fgteclado", &c.fgteclado},
                    {"bgdispteclado", &c.bgdispteclado},
                    {"fgdispteclado", &c.fgdispteclado},
                    {"bgmenuicon", &c.bgmenuicon},
                    {"fgmenuicon", &c.fgmenuicon},
                    {"bgseparador", &c.bgseparador},
                    {"fgseparador", &c.fgseparador}};
    std::string malas;
    for (auto &k : claves) {
        int v = prof_lee_int_actual(k.clave, *k.valor);
        if (v < 0 || v >= PC_NUMCOLORES) {
            // an index the palette lacks would reach the brush cache: keep the previous one
            malas += malas.empty() ? k.clave : std::string(", ") + k.clave;
            continue;
        }
        *k.valor = static_cast<int16_t>(v);
    }
    if (!malas.empty())
        aviso_interno("Color fuera de 0..15 en %s del fichero %s: se mantiene el anterior", FALSO, malas.c_str(),
                      COLORES_INI);
}
