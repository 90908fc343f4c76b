// atrib.cpp - graphic and text attributes applied to the active drawing context.
#define MODULO_FUENTE "atrib (DIALOGOS)"

#include "atrib.h"

#include <cstdlib>

#include "bucledlg.h"
#include "dxcolor.h"
#include "fuentes.h"
#include "plat_dibujo.h"
#include "veassert.h"
#include "zonas.h"

namespace {
// Keeps one current graphic record and one current text record, and pushes the whole record out
// after a change. The setters end in gaplica, which derives the raster operation, background and
// pen, or in taplica, which selects the screen font. Both first store what they were given as the
// applied copy, so that copy is up to date even with no drawing context or no fonts yet. guarda
// and repone serve both records through the same ring, and a successful restore is applied again
// at once.
template <typename T> struct pila_t {
    T slots[ATR_PILA];
    int16_t tope, pendientes;
};
}   // namespace

static gattr_t s_g, s_g_apl;
static tattr_t s_t, s_t_apl;
static pila_t<gattr_t> s_pg;
static pila_t<tattr_t> s_pt;

static BOOL en_prueba(void) { return getenv("ENPRUEBA") != NULL; }

// The depth set for the program comes first, then that of the context, and the screen's when there
// is no context.
static int32_t bits_pantalla(plat_dc_t *hdc)
{
    if (d_BitsPixel() != 0) return d_BitsPixel();
    return hdc != NULL ? plat_dc_bits(hdc) : plat_pantalla_bits();
}

// The ring: a save advances the top and overwrites the oldest pending save
// once 25 are pending; a restore takes the top back.
template <typename T> static void guarda(pila_t<T> &p, const T &actual, const char *nombre)
{
    // The top starts at 0 and moves before the write, so the first save lands in slot 1 and the
    // 25th in slot 0. The 26th goes back to slot 1, over the oldest, and the count stays at 25.
    p.tope = static_cast<int16_t>((p.tope + 1) % ATR_PILA);
    p.slots[p.tope] = actual;
    if (p.pendientes < ATR_PILA) p.pendientes++;
    else if (en_prueba()) aviso_interno(nombre, 0, ATR_PILA);
}

template <typename T> static BOOL repone(pila_t<T> &p, T *actual, const char *aviso)
{
    // With nothing saved the current record is left alone, and the FALSO keeps the callers from
    // applying it again.
    if (p.pendientes == 0) {
        if (en_prueba()) aviso_interno(aviso, 0);
        return FALSO;
    }
    *actual = p.slots[p.tope];
    // Adding 24 instead of subtracting 1 keeps the dividend from going negative: from slot 0 it
    // gives 24 % 25 = 24.
    p.tope = static_cast<int16_t>((p.tope + ATR_PILA - 1) % ATR_PILA);
    p.pendientes--;
    return CIERTO;
}

/* ---------------------------------------------------------------- graphic attributes */

static int rop_palette(int16_t modo)
{
    // merge and mask on a palette display depend on where black lies in it
    int16_t negro = d_IndicePaleta(0);
    // Two places of black are handled, 7 with the inverted screen operand and 8 with the plain
    // one. Any other raises an internal error and draws as a plain copy.
    if (negro == 7) return modo == 1 ? PLAT_R2_MERGEPENNOT : PLAT_R2_MASKPENNOT;
    if (negro == 8) return modo == 1 ? PLAT_R2_MERGEPEN : PLAT_R2_MASKPEN;
    ERROR_INTERNO();
    return PLAT_R2_COPYPEN;
}

// Applies any record, not just the current one. s_g is not changed, so after a caller's own record
// greaplica brings the current attributes back.
void gaplica(const gattr_t *a)
{
    ASERTO_PUNTERO(a);
    if (a == NULL) return;
    plat_dc_t *hdc = bucle_GetHDC();
    int32_t bits = bits_pantalla(hdc);
    BOOL punteada = a->linea != 0xFFFF;
    int rop = PLAT_R2_COPYPEN;
    switch (a->modo) {
    case 3: rop = PLAT_R2_XORPEN; break;
    case 1: rop = bits > 8 ? PLAT_R2_MERGEPEN : rop_palette(1); break;
    case 2: rop = bits > 8 ? PLAT_R2_MASKPEN : rop_palette(2); break;
    default: break;
    }
    s_g_apl = *a;
    // The cast folds both range checks into one: -1 becomes 65535 and fails the test. A background
    // out of range draws as 0 and an ink out of range as 7, while the applied copy keeps the value
    // as given.
    int16_t fondo = static_cast<uint16_t>(a->fondo) < PC_NUMCOLORES ? a->fondo : 0;
    // The palette is told the mode even without a context, since this comes before the NULL test.
    if (bits > 8) pal_ModoDibujo(static_cast<int16_t>(bits), fondo, a->modo == 3);
    if (hdc == NULL) return;
    plat_dc_pon_rop2(hdc, rop);
    // With a dashed line the gaps leave what lies underneath, with a solid one the background
    // colour is used.
    plat_dc_pon_modo_fondo(hdc, punteada ? PLAT_TRANSPARENT : PLAT_OPAQUE);
    plat_dc_pon_color_fondo(hdc, pal_Color(fondo));
    int16_t color = static_cast<uint16_t>(a->color) < PC_NUMCOLORES ? a->color : 7;
    // Any mask other than 0xFFFF selects the same dashed pen. The mask itself is not passed on
    // here.
    plat_dc_pon_pluma(hdc, pal_Pluma(hdc, punteada ? 1 : 0, d_IndiceColor(color, 0)));
}

// A mode outside 0..3 raises an internal error and leaves the current record as it was.
void gmodo(int16_t modo)
{
    switch (modo) {
    case 0: gmodo_normal(); break;
    case 1: gmodo_or(); break;
    case 2: gmodo_and(); break;
    case 3: gmodo_xor(); break;
    default: ERROR_INTERNO(); break;
    }
}
static void gpon_modo(int16_t m)
{
    s_g.modo = m;
    gaplica(&s_g);
}
void gmodo_normal(void) { gpon_modo(0); }
void gmodo_or(void) { gpon_modo(1); }
void gmodo_and(void) { gpon_modo(2); }
void gmodo_xor(void) { gpon_modo(3); }
void ggrosor(int16_t grosor) { s_g.grosor = grosor; gaplica(&s_g); }
void gcolor(int16_t color) { s_g.color = color; gaplica(&s_g); }
void gfondo(int16_t color) { s_g.fondo = color; gaplica(&s_g); }
void glinea(uint16_t mascara) { s_g.linea = mascara; gaplica(&s_g); }
// Just the pointer is kept, also in saved records, so the pattern must outlive every record that
// refers to it.
void gtrama(const uint8_t *patron) { s_g.trama = patron; gaplica(&s_g); }
void ginicializa(void)
{
    // The values follow the field order of gattr_t: copy mode, thickness 1, ink 7, background 0,
    // solid line, no pattern. A change of that order must be made here too.
    s_g = gattr_t{0, 1, 7, 0, 0xFFFF, NULL};
    gaplica(&s_g);
}
void greaplica(void) { gaplica(&s_g); }
int16_t gcolor_actual(void) { return s_g.color; }
int16_t gmodo_actual(void) { return s_g.modo; }
int16_t gfondo_actual(void) { return s_g.fondo; }
uint16_t glinea_actual(void) { return s_g.linea; }
const uint8_t *gtrama_actual(void) { return s_g.trama; }
const gattr_t *g_aplicados(void) { return &s_g_apl; }

void gguardar(void) { guarda(s_pg, s_g, "Se ha llamado a gguardar mas de %d veces"); }
void greponer(void)
{
    if (repone(s_pg, &s_g, "Se ha llamado a greponer sin haber llamado a gguardar")) gaplica(&s_g);
}
void gcomprueba(void)
{
    if (s_pg.pendientes > 0 && en_prueba()) aviso_interno("Faltan %d llamadas a greponer", 0, s_pg.pendientes);
}

/* ---------------------------------------------------------------- text attributes */

static int16_t indice_fuente(const tattr_t *a) { return a->fuente0 ? 0 : a->fuente2 ? 2 : 1; }

void taplica(const tattr_t *a)
{
    ASERTO_PUNTERO(a);
    if (a == NULL) return;
    s_t_apl = *a;
    // Before the fonts exist the record is just noted. Afterwards the font alone goes to the
    // context. Ink, background and mode go no further here than the applied copy.
    if (!fnt_Creadas()) return;
    int16_t f = indice_fuente(a);
    // a record that asks no turn keeps the turn the font slot was given
    uint16_t rot = a->rotacion != 0 ? static_cast<uint16_t>(a->rotacion) : fnt_Rotacion(f);
    fnt_PonFuente(bucle_GetHDC(), static_cast<uint16_t>(f), rot);
}

void tcolor(int16_t color) { s_t.tinta = color; taplica(&s_t); }
void tfondo(int16_t color) { s_t.fondo = color; taplica(&s_t); }
void tmodo_normal(void) { s_t.modo = 0; taplica(&s_t); }
void tmodo_xor(void) { s_t.modo = 3; taplica(&s_t); }
void tfuente0(void)
{
    // fuente2 may stay set, because indice_fuente tests fuente0 first. The other two selectors do
    // have to clear fuente0.
    s_t.fuente0 = 1;
    s_t.resaltado = 0;
    taplica(&s_t);
}
void tfuente1(void)
{
    s_t.fuente0 = s_t.fuente2 = 0;
    taplica(&s_t);
}
void tfuente2(void)
{
    s_t.fuente0 = 0;
    s_t.fuente2 = 1;
    s_t.resaltado = 0;
    taplica(&s_t);
}
void tinverso(int16_t valor) { s_t.inverso = valor; taplica(&s_t); }
void tresaltado(int16_t valor)
{
    if (s_t.fuente0 || s_t.fuente2) return;   // only font 1 can be highlighted
    s_t.resaltado = valor;
    taplica(&s_t);
}
void tinicializa(void)
{
    // Starts from an all-zero record, so there is no turn and no emphasis, and then chooses font 2
    // with ink 7.
    s_t = tattr_t{};
    s_t.fuente2 = 1;
    s_t.tinta = 7;
    taplica(&s_t);
}
int16_t tcolor_actual(void) { return s_t.tinta; }
int16_t tfondo_actual(void) { return s_t.fondo; }
int16_t tfuente_actual(void) { return indice_fuente(&s_t); }
const tattr_t *t_aplicados(void) { return &s_t_apl; }
const tattr_t *t_actuales(void) { return &s_t; }

void tguardar(void) { guarda(s_pt, s_t, "Se ha llamado a tguardar mas de %d veces"); }
void treponer(void)
{
    if (repone(s_pt, &s_t, "Se ha llamado a treponer sin haber llamado a tguardar")) taplica(&s_t);
}
void tcomprueba(void)
{
    if (s_pt.pendientes > 0 && en_prueba()) aviso_interno("Faltan %d llamadas a treponer", 0, s_pt.pendientes);
}

/* ---------------------------------------------------------------- tests */

int16_t atr_Pendientes(void) { return static_cast<int16_t>(s_pg.pendientes + s_pt.pendientes); }

// Nothing is applied, so a context keeps its pen and font. The zeroed records also differ from the
// initial ones: a line mask of 0 counts as dashed and the font index is 1, not 2.
void atr_Reinicia(void)
{
    s_g = s_g_apl = gattr_t{};
    s_t = s_t_apl = tattr_t{};
    s_pg = pila_t<gattr_t>{};
    s_pt = pila_t<tattr_t>{};
}
