// plat_pantalla.cpp - screen profile, metrics, system colours and palettes.
//
// The profile is module state read once from VELK_PANTALLA at the first
// question.  The nearest-entry search of the 8-bit palette keeps a small
// memo of the colours asked for, since drawing asks for the same few colours
// again and again; the memo is emptied when it grows past its bound.
#include "plat_pantalla.h"

#include <cstdio>
#include <cstdlib>
#include <unordered_map>

#include "plat_proceso.h"

static bool s_leido = false;
static int32_t s_ancho = 1024;
static int32_t s_alto = 768;
static int s_bits = 32;

static bool perfil_valido(int32_t ancho, int32_t alto, int bits)
{
    return ancho >= 1 && ancho <= 32767 && alto >= 1 && alto <= 32767 && plat_profundidad_valida(bits);
}

// Takes the setting on the first question; an invalid setting keeps the
// default profile.
static void lee_perfil(void)
{
    if (s_leido) return;
    s_leido = true;
    const char *v = plat_entorno("VELK_PANTALLA");
    if (v == nullptr) return;
    int ancho = 0, alto = 0, bits = 0;
    char resto = 0;
    if (sscanf(v, "%dx%dx%d%c", &ancho, &alto, &bits, &resto) == 3 && perfil_valido(ancho, alto, bits)) {
        s_ancho = ancho;
        s_alto = alto;
        s_bits = bits;
    }
}

int plat_pantalla_configura(int32_t ancho, int32_t alto, int bits)
{
    lee_perfil();
    if (!perfil_valido(ancho, alto, bits)) return -1;
    s_ancho = ancho;
    s_alto = alto;
    s_bits = bits;
    return 0;
}

int32_t plat_pantalla_ancho(void)
{
    lee_perfil();
    return s_ancho;
}

int32_t plat_pantalla_alto(void)
{
    lee_perfil();
    return s_alto;
}

int plat_pantalla_bits(void)
{
    lee_perfil();
    return s_bits;
}

// ---- metrics ----

int plat_metrica_sistema(int indice)
{
    lee_perfil();
    const int caption = 19;
    switch (indice) {
    case PLAT_SM_CXSCREEN: return s_ancho;
    case PLAT_SM_CYSCREEN: return s_alto;
    case PLAT_SM_CXFULLSCREEN: return s_ancho;
    case PLAT_SM_CYFULLSCREEN: return s_alto > caption ? s_alto - caption : 1;  // no task bar
    case PLAT_SM_CXVSCROLL:
    case PLAT_SM_CYVSCROLL:
    case PLAT_SM_CXHSCROLL:
    case PLAT_SM_CYHSCROLL: return 16;
    case PLAT_SM_CYCAPTION:
    case PLAT_SM_CYMENU: return caption;
    case PLAT_SM_CXBORDER:
    case PLAT_SM_CYBORDER: return 1;
    case PLAT_SM_CXDLGFRAME:
    case PLAT_SM_CYDLGFRAME: return 3;
    case PLAT_SM_CXFRAME:
    case PLAT_SM_CYFRAME: return 4;
    case PLAT_SM_CXEDGE:
    case PLAT_SM_CYEDGE: return 2;
    case PLAT_SM_CXSIZE:
    case PLAT_SM_CYSIZE: return 18;
    case PLAT_SM_CXSMSIZE:
    case PLAT_SM_CYSMSIZE: return 12;
    case PLAT_SM_CXICON:
    case PLAT_SM_CYICON:
    case PLAT_SM_CXCURSOR:
    case PLAT_SM_CYCURSOR: return 32;
    case PLAT_SM_CXSMICON:
    case PLAT_SM_CYSMICON: return 16;
    case PLAT_SM_CXDOUBLECLK:
    case PLAT_SM_CYDOUBLECLK: return 4;
    case PLAT_SM_CMOUSEBUTTONS: return 2;
    case PLAT_SM_MOUSEPRESENT: return 1;
    default: return 0;
    }
}

// ---- system colours ----

static const plat_color_t s_colores_sistema[PLAT_COLOR_NUM] = {
    PLAT_RGB(192, 192, 192),   // scroll bar
    PLAT_RGB(0, 128, 128),     // desktop
    PLAT_RGB(0, 0, 128),       // active caption
    PLAT_RGB(128, 128, 128),   // inactive caption
    PLAT_RGB(192, 192, 192),   // menu
    PLAT_RGB(255, 255, 255),   // window
    PLAT_RGB(0, 0, 0),         // window frame
    PLAT_RGB(0, 0, 0),         // menu text
    PLAT_RGB(0, 0, 0),         // window text
    PLAT_RGB(255, 255, 255),   // caption text
    PLAT_RGB(192, 192, 192),   // active border
    PLAT_RGB(192, 192, 192),   // inactive border
    PLAT_RGB(128, 128, 128),   // application work space
    PLAT_RGB(0, 0, 128),       // highlight
    PLAT_RGB(255, 255, 255),   // highlight text
    PLAT_RGB(192, 192, 192),   // button face
    PLAT_RGB(128, 128, 128),   // button shadow
    PLAT_RGB(128, 128, 128),   // grey text
    PLAT_RGB(0, 0, 0),         // button text
    PLAT_RGB(192, 192, 192),   // inactive caption text
    PLAT_RGB(255, 255, 255),   // button highlight
    PLAT_RGB(0, 0, 0),         // dark 3D shadow
    PLAT_RGB(192, 192, 192),   // 3D light
    PLAT_RGB(0, 0, 0),         // tool tip text
    PLAT_RGB(255, 255, 225),   // tool tip background
};

plat_color_t plat_color_sistema(int indice)
{
    if (indice < 0 || indice >= PLAT_COLOR_NUM) return PLAT_RGB(0, 0, 0);
    return s_colores_sistema[indice];
}

// ---- capabilities ----

int plat_capacidad(int bits, int32_t ancho, int32_t alto, int indice)
{
    switch (indice) {
    case PLAT_CAP_BITSPIXEL: return bits;
    case PLAT_CAP_PLANES: return 1;
    case PLAT_CAP_NUMCOLORS: return bits == 1 ? 2 : bits == 4 ? 16 : bits == 8 ? 20 : -1;
    case PLAT_CAP_SIZEPALETTE: return bits == 8 ? 256 : 0;
    case PLAT_CAP_HORZRES: return ancho;
    case PLAT_CAP_VERTRES: return alto;
    case PLAT_CAP_LOGPIXELSX:
    case PLAT_CAP_LOGPIXELSY: return 96;
    default: return -1;
    }
}

int plat_pantalla_capacidad(int indice)
{
    lee_perfil();
    return plat_capacidad(s_bits, s_ancho, s_alto, indice);
}

// ---- palettes ----

static plat_color_t s_paleta[256];
static bool s_paleta_hecha = false;

// The twenty fixed colours sit at both ends, as on the original system, so
// that the first eight and the last eight entries are the sixteen colours of
// a 16-colour display.
static void construye_paleta(void)
{
    if (s_paleta_hecha) return;
    static const plat_color_t bajos[10] = {
        PLAT_RGB(0, 0, 0),       PLAT_RGB(128, 0, 0),     PLAT_RGB(0, 128, 0),
        PLAT_RGB(128, 128, 0),   PLAT_RGB(0, 0, 128),     PLAT_RGB(128, 0, 128),
        PLAT_RGB(0, 128, 128),   PLAT_RGB(192, 192, 192), PLAT_RGB(192, 220, 192),
        PLAT_RGB(166, 202, 240),
    };
    static const plat_color_t altos[10] = {
        PLAT_RGB(255, 251, 240), PLAT_RGB(160, 160, 164), PLAT_RGB(128, 128, 128),
        PLAT_RGB(255, 0, 0),     PLAT_RGB(0, 255, 0),     PLAT_RGB(255, 255, 0),
        PLAT_RGB(0, 0, 255),     PLAT_RGB(255, 0, 255),   PLAT_RGB(0, 255, 255),
        PLAT_RGB(255, 255, 255),
    };
    for (int i = 0; i < 10; i++) {
        s_paleta[i] = bajos[i];
        s_paleta[246 + i] = altos[i];
    }
    int k = 10;
    for (int r = 0; r < 6; r++)
        for (int g = 0; g < 6; g++)
            for (int b = 0; b < 6; b++)
                s_paleta[k++] = PLAT_RGB(r * 51, g * 51, b * 51);
    for (int i = 0; i < 20; i++) {
        int v = (255 * (i + 1) + 10) / 21;
        s_paleta[k++] = PLAT_RGB(v, v, v);
    }
    s_paleta_hecha = true;
}

plat_color_t plat_paleta_sistema(int i)
{
    construye_paleta();
    return (i >= 0 && i < 256) ? s_paleta[i] : PLAT_RGB(0, 0, 0);
}

static int distancia(plat_color_t a, plat_color_t b)
{
    int dr = PLAT_ROJO(a) - PLAT_ROJO(b), dg = PLAT_VERDE(a) - PLAT_VERDE(b), db = PLAT_AZUL(a) - PLAT_AZUL(b);
    return dr * dr + dg * dg + db * db;
}

// Nearest entry of the 16-colour table (entries 0..7 and 248..255).
static uint32_t mas_cercano_16(plat_color_t c)
{
    construye_paleta();
    int mejor = 0, dmejor = distancia(c, s_paleta[0]);
    for (int i = 1; i < 16 && dmejor > 0; i++) {
        int d = distancia(c, s_paleta[i < 8 ? i : 240 + i]);
        if (d < dmejor) { mejor = i; dmejor = d; }
    }
    return static_cast<uint32_t>(mejor);
}

static uint32_t mas_cercano_256(plat_color_t c)
{
    static std::unordered_map<plat_color_t, uint8_t> s_memo;
    auto it = s_memo.find(c);
    if (it != s_memo.end()) return it->second;
    construye_paleta();
    // Fixed colours first, so that they always win a tie.
    static const int orden_fijos[20] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9,
                                        246, 247, 248, 249, 250, 251, 252, 253, 254, 255};
    int mejor = 0, dmejor = distancia(c, s_paleta[0]);
    for (int k = 1; k < 20 && dmejor > 0; k++) {
        int d = distancia(c, s_paleta[orden_fijos[k]]);
        if (d < dmejor) { mejor = orden_fijos[k]; dmejor = d; }
    }
    for (int i = 10; i < 246 && dmejor > 0; i++) {
        int d = distancia(c, s_paleta[i]);
        if (d < dmejor) { mejor = i; dmejor = d; }
    }
    if (s_memo.size() >= 4096) s_memo.clear();
    s_memo[c] = static_cast<uint8_t>(mejor);
    return static_cast<uint32_t>(mejor);
}

uint32_t plat_color_a_valor(int bits, plat_color_t c)
{
    c &= 0xFFFFFF;
    switch (bits) {
    case 1: return (PLAT_ROJO(c) * 299 + PLAT_VERDE(c) * 587 + PLAT_AZUL(c) * 114) >= 128 * 1000 ? 1u : 0u;
    case 4: return mas_cercano_16(c);
    case 8: return mas_cercano_256(c);
    default: return c;
    }
}

plat_color_t plat_valor_a_color(int bits, uint32_t v)
{
    construye_paleta();
    switch (bits) {
    case 1: return (v & 1) ? PLAT_RGB(255, 255, 255) : PLAT_RGB(0, 0, 0);
    case 4: v &= 0xF; return s_paleta[v < 8 ? v : 240 + v];
    case 8: return s_paleta[v & 0xFF];
    default: return v & 0xFFFFFF;
    }
}

BOOL plat_profundidad_valida(int bits)
{
    return (bits == 32 || bits == 8 || bits == 4 || bits == 1) ? CIERTO : FALSO;
}
