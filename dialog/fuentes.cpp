// fuentes.cpp - the screen fonts: the RORO family, its three slots and the
// installed-family table.
//
// Fonts handed to contexts and controls must outlive them, so every font
// made from a member and an escapement is kept in a pool for the whole run;
// re-creating the slots only picks other fonts of the pool.
#define MODULO_FUENTE "fuentes (DIALOGOS)"

#include "fuentes.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "dxenlace.h"
#include "plat_caja.h"
#include "plat_fichero.h"
#include "plat_unidad.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkmsg.h"
#include "velkstr.h"

namespace {
// The font is borrowed from s_pool, so clearing a slot frees nothing. ancho and alto hold the cell
// measured from "0", and flags survives a rebuild so that each slot keeps its rotation.
struct slot_t {
    const plat_fuente_t *fuente;
    BYTE ancho, alto;
    uint16_t flags;                 // bits 0..1 rotation
    int miembro;                    // index of the member in s_familia
};
// Owns one created font, keyed by member and escapement. Rotations 0 to 3 give escapements 0, 900,
// 1800 and 2700, so three members lead to at most 12 entries.
struct fuente_pool_t {
    int miembro;
    int32_t escape;
    plat_fuente_t *fuente;
};
}   // namespace

static std::vector<plat_fuente_logica_t> s_familia;   // the three members enumerated
static std::vector<fuente_pool_t> s_pool;
static slot_t s_slots[FNT_NUM_SLOTS] = {};
// USHRT_MAX means that no slot is current; the getters compare it with FNT_NUM_SLOTS and then
// answer NULL or 0.
static uint16_t s_indFontAct = USHRT_MAX;
static BOOL s_anyadida = FALSO;
static std::string s_origen;                          // the font file this module installed
static BOOL s_creadas = FALSO;

/* ---------------------------------------------------------------- the font file */

static uint16_t u16(const uint8_t *p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// Reads the whole file first and then walks the members, checking each size before using it. One
// bad member rejects the file, since nothing is installed until the loop has ended.
int fnt_AnyadeRecurso(const char *ruta)
{
    FILE *f = plat_fopen(ruta, "rb", PLAT_SH_DENYNO);
    if (f == NULL) return 0;
    std::vector<uint8_t> d;
    uint8_t buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) d.insert(d.end(), buf, buf + n);
    fclose(f);
    if (d.size() < 10 || memcmp(d.data(), "VELKFON1", 8) != 0) return 0;
    int num = u16(d.data() + 8);
    size_t pos = 10;
    std::vector<plat_fuente_mapa_t> miembros;
    for (int k = 0; k < num; k++) {
        // pos never passes d.size(), because every advance is checked beforehand, so this unsigned
        // subtraction cannot wrap.
        if (d.size() - pos < 26) return 0;
        const uint8_t *h = d.data() + pos;
        plat_fuente_mapa_t m;
        memset(&m, 0, sizeof m);
        memcpy(m.cara, h, 16);
        // The 16 face bytes need not hold a terminator, so the last one is forced to zero.
        m.cara[15] = '\0';
        m.ancho = u16(h + 16);
        m.alto = u16(h + 18);
        m.ascenso = u16(h + 20);
        m.primero = h[22];
        m.ultimo = h[23];
        m.bytes_fila = u16(h + 24);
        pos += 26;
        if (m.ultimo < m.primero || m.alto <= 0 || m.bytes_fila <= 0) return 0;
        // Both end codes count: codes 32 to 255 with 12 rows of 1 byte take 224 * 12 * 1 = 2688
        // bytes. The test above guarantees at least one glyph and positive factors.
        size_t tam = static_cast<size_t>(m.ultimo - m.primero + 1) * static_cast<size_t>(m.alto) *
                     static_cast<size_t>(m.bytes_fila);
        if (d.size() - pos < tam) return 0;   // glyphs cut short: a damaged file
        m.bits = d.data() + pos;
        // codes outside the file's range draw as a space when it has one
        m.defecto = m.primero <= ' ' && ' ' <= m.ultimo ? ' ' : m.primero;
        m.peso = 400;
        pos += tam;
        miembros.push_back(m);
    }
    if (miembros.empty()) return 0;
    return plat_fuente_instala_familia(ruta, miembros[0].cara, miembros.data(), static_cast<int>(miembros.size()));
}

BOOL fnt_QuitaRecurso(const char *ruta) { return plat_fuente_quita_familia(ruta); }

/* ---------------------------------------------------------------- the slots */

int16_t fnt_ClaseTamanyo(int16_t xsize, int16_t ysize)
{
    // Both dimensions must reach a limit: 1280 x 700 is class 1, because its height is under 768.
    if (xsize < 800 || ysize < 600) return 0;
    if (xsize < 1024 || ysize < 768) return 1;
    return 2;
}

// Rows are size classes, columns are slots and values are indices into s_familia: class 1 builds
// slots 0, 1 and 2 from members 0, 1 and 1.
static const int s_tabla[3][3] = {{0, 0, 1}, {0, 1, 1}, {1, 2, 2}};

// Returns the number reported, which may exceed the three members stored, so that the caller can
// tell a family of the wrong size.
static int enumera(void)
{
    plat_fuente_logica_t lf[3];
    int n = plat_fuente_enumera(FNT_FAMILIA, lf, 3);
    s_familia.assign(lf, lf + (n < 3 ? n : 3));
    return n;
}

// Leaves exactly three members in s_familia or ends the program. The font file is installed only
// when the first enumeration finds fewer than three.
static void busca_familia(void)
{
    int numFonts = enumera();
    if (numFonts < 3) {
        ASERTO(numFonts==0);
        char *u = vdir_unidad_programa();
        std::string ruta = std::string(u) + FNT_FICHERO;
        cad_libera(u);
        char sistema[VELK_MAX_PATH * 2];
        if (plat_ruta_sistema(ruta.c_str(), sistema, sizeof sistema) == 0 && fnt_AnyadeRecurso(sistema) > 0) {
            numFonts = enumera();
            s_anyadida = CIERTO;
            // Removal goes by path, so the very string used to install is kept.
            s_origen = sistema;
        }
    }
    ASERTO(numFonts==0 || numFonts==3);
    if (numFonts != 3) fnt_ErrorFatal("#1084#", FNT_FAMILIA);
}

// Gives the pooled font for the pair, creating it on first use. A failed creation is not pooled,
// so a later call tries again.
static const plat_fuente_t *fuente_de(int miembro, int32_t escape)
{
    for (auto &p : s_pool)
        if (p.miembro == miembro && p.escape == escape) return p.fuente;
    plat_fuente_logica_t lf = s_familia[static_cast<size_t>(miembro)];
    lf.escape = escape;
    plat_fuente_t *f = plat_fuente_crea(&lf);
    ASERTO_TEXTO(f != NULL, "hFont");
    if (f != NULL) s_pool.push_back({miembro, escape, f});
    return f;
}

// Builds the three slots for the present window size and selects the current one in the context.
// An empty slot 0 counts as a first build, which clears the rotations and makes slot 2 current; a
// rebuild keeps both. It must therefore run again after a size change.
void fnt_CreaFuentes(plat_dc_t *hdc)
{
    int16_t clase = fnt_ClaseTamanyo(d_XSIZE(), d_YSIZE());
    BOOL primera = s_slots[0].fuente == NULL;
    if (primera) {
        if (s_familia.size() != 3) busca_familia();
        if (s_familia.size() != 3) return;
        for (auto &s : s_slots) s.flags = 0;
    } else {
        fnt_LiberaFuentes(hdc, 0);
    }
    plat_imagen_t *img = NULL;
    plat_dc_t *dc = hdc;
    // Measuring needs a context, so without one a 1 x 1 image lends its own until the end of the
    // call.
    if (dc == NULL) {
        img = plat_imagen_crea(1, 1, 32);
        dc = plat_dc_crea(img);
    }
    for (int i = 0; i < FNT_NUM_SLOTS; i++) {
        slot_t &s = s_slots[i];
        s.miembro = s_tabla[clase][i];
        s.fuente = fuente_de(s.miembro, (s.flags & 3) * 900);
        if (s.fuente == NULL) continue;
        plat_dc_pon_fuente(dc, s.fuente);
        int32_t w = 0, h = 0;
        plat_dc_tamanyo_texto(dc, "0", 1, &w, &h);
        s.ancho = static_cast<BYTE>(w & 0xFF);
        s.alto = static_cast<BYTE>(h & 0xFF);
    }
    s_creadas = CIERTO;
    if (primera) {
        s_indFontAct = 2;
    } else {
        ASERTO(s_indFontAct != USHRT_MAX);
    }
    if (s_indFontAct < FNT_NUM_SLOTS) plat_dc_pon_fuente(dc, s_slots[s_indFontAct].fuente);
    if (img != NULL) {
        plat_dc_libera(dc);
        plat_imagen_libera(img);
    }
}

void fnt_CreaFuentesVentana(plat_hwnd_t hwnd)
{
    ASERTO(hwnd);
    if (hwnd == NULL) return;
    plat_dc_t *dc = plat_ventana_dc(hwnd);
    ASERTO(dc != NULL);
    // A NULL context is still accepted here, as the slots are then measured on a temporary image.
    fnt_CreaFuentes(dc);
    if (dc != NULL) {
        BOOL resReleaseDC = plat_ventana_libera_dc(hwnd, dc);
        ASERTO(resReleaseDC != 0);
    }
}

void fnt_PonFuente(plat_dc_t *hdc, uint16_t indFont, uint16_t rotacion)
{
    // Nothing is selected in hdc on this path; a context that lacks the current font needs
    // fnt_SeleccionaFuente.
    if (indFont == s_indFontAct && indFont < FNT_NUM_SLOTS && (s_slots[indFont].flags & 3) == rotacion) return;
    ASERTO(indFont<3);
    ASERTO(rotacion<=3);
    if (indFont >= 3 || rotacion > 3) return;
    // Set before any rebuild, because fnt_CreaFuentes finishes by selecting the slot at this
    // index.
    s_indFontAct = indFont;
    slot_t &s = s_slots[indFont];
    if ((s.flags & 3) == rotacion) {
        if (hdc != NULL && s.fuente != NULL) plat_dc_pon_fuente(hdc, s.fuente);
        return;
    }
    // Only the two rotation bits change. Rotation 1 makes the rebuild ask for escapement 900,
    // while the other slots find their fonts in the pool again.
    s.flags = static_cast<uint16_t>((s.flags & ~3u) | rotacion);
    fnt_CreaFuentes(hdc);
}

void fnt_SeleccionaFuente(plat_dc_t *hdc)
{
    if (hdc != NULL && s_indFontAct < FNT_NUM_SLOTS && s_slots[s_indFontAct].fuente != NULL)
        plat_dc_pon_fuente(hdc, s_slots[s_indFontAct].fuente);
}

void fnt_EnviaFuente(plat_hwnd_t hwnd)
{
    const plat_fuente_t *f = fnt_FuenteActual();
    if (hwnd != NULL && f != NULL) plat_mensaje_envia(hwnd, PLAT_WM_SETFONT, reinterpret_cast<plat_wparam_t>(f), 0);
}

const plat_fuente_t *fnt_FuenteActual(void) { return s_indFontAct < FNT_NUM_SLOTS ? s_slots[s_indFontAct].fuente : NULL; }
BYTE fnt_AnchoCaracter(void) { return s_indFontAct < FNT_NUM_SLOTS ? s_slots[s_indFontAct].ancho : 0; }
BYTE fnt_AltoCaracter(void) { return s_indFontAct < FNT_NUM_SLOTS ? s_slots[s_indFontAct].alto : 0; }
// Stays CIERTO after fnt_LiberaFuentes without quitarRecurso, even though the slots are empty
// until the next build.
BOOL fnt_Creadas(void) { return s_creadas && s_indFontAct < FNT_NUM_SLOTS; }
int16_t fnt_MiembroSlot(int16_t slot) { return slot >= 0 && slot < 3 ? static_cast<int16_t>(s_slots[slot].miembro) : -1; }
uint16_t fnt_IndiceActual(void) { return s_indFontAct; }
uint16_t fnt_Rotacion(int16_t slot) { return slot >= 0 && slot < 3 ? static_cast<uint16_t>(s_slots[slot].flags & 3) : 0; }
BOOL fnt_FamiliaAnyadida(void) { return s_anyadida; }

// Without quitarRecurso only the slots are emptied, and the pool keeps fonts still held by
// controls valid. The full release happens only if this module installed the family; with one
// found in the system the pool stays.
void fnt_LiberaFuentes(plat_dc_t *hdc, BOOL quitarRecurso)
{
    if (hdc != NULL) plat_dc_pon_fuente(hdc, NULL);
    for (auto &s : s_slots) s.fuente = NULL;
    if (quitarRecurso && s_anyadida) {
        fnt_QuitaRecurso(s_origen.c_str());
        s_anyadida = FALSO;
        for (auto &p : s_pool) plat_fuente_libera(p.fuente);
        s_pool.clear();
        // An empty list makes the next fnt_CreaFuentes look for the family again.
        s_familia.clear();
        s_creadas = FALSO;
        s_indFontAct = USHRT_MAX;
    }
}

// Frees the pool whoever installed the family, and deselects nothing, so no context or control may
// still be using a pooled font.
void fnt_ReiniciaModulo(void)
{
    for (auto &p : s_pool) plat_fuente_libera(p.fuente);
    s_pool.clear();
    s_familia.clear();
    if (s_anyadida) fnt_QuitaRecurso(s_origen.c_str());
    for (auto &s : s_slots) s = slot_t{};
    s_indFontAct = USHRT_MAX;
    s_anyadida = FALSO;
    s_creadas = FALSO;
}

// Message tokens are expanded first and the result serves as the printf format, so the arguments
// must match the expanded text. The program ends even when the expansion gives NULL and no box is
// shown.
void fnt_ErrorFatal(const char *formato, ...)
{
    if (Internacional.idioma <= 0) conf_lee_internacional(&Internacional);
    char *t = msg_expande_entorno(formato);
    if (t != NULL) {
        // The character conversion works on a copy, leaving t untouched for msg_libera.
        char *ansi = cad_duplica(t);
        cad_oem_a_ansi(ansi, 1);
        char texto[2048];
        va_list args;
        va_start(args, formato);
        // Longer messages are cut to 2047 characters plus the terminator.
        vsnprintf(texto, sizeof texto, ansi, args);
        va_end(args);
        plat_caja_mensaje(texto, "", PLAT_MB_OK, PLAT_MB_ERROR);
        cad_libera(ansi);
        msg_libera(t);
    }
    error_salir(1);
}
