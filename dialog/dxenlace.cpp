// dxenlace.cpp - the least behaviour of the layers the dialog core calls.
#define MODULO_FUENTE "dxenlace (DIALOGOS)"

#include "dxenlace.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "bucledlg.h"
#include "dialogos.h"
#include "dlgevt.h"
#include "dlgwin.h"
#include "fuentes.h"
#include "plat_pantalla.h"
#include "raton.h"
#include "recurgen.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

/* ---------------------------------------------------------------- screen metrics */

static int16_t s_xsize = 0, s_ysize = 0;

int16_t d_XSIZE(void) { return s_xsize; }
int16_t d_YSIZE(void) { return s_ysize; }
int16_t d_PANTX(void) { return 0; }
int16_t d_PANTY(void) { return 0; }
int16_t d_PANTXSIZE(void) { return s_xsize; }
int16_t d_PANTYSIZE(void) { return s_ysize; }
int16_t d_FONTX(void) { return fnt_Creadas() ? fnt_AnchoCaracter() : 8; }
int16_t d_FONTY(void) { return fnt_Creadas() ? fnt_AltoCaracter() : 16; }
int16_t d_NCOLORES(void) { return plat_pantalla_bits() <= 1 ? 2 : 16; }
void d_DefineTamanyo(int16_t xsize, int16_t ysize)
{
    s_xsize = xsize;
    s_ysize = ysize;
}
void d_PosicionaCursor(int16_t, int16_t) {}

/* ---------------------------------------------------------------- clipping */

static int16_t s_clip[5] = {CLIP_NO, 0, 0, 0, 0};

void d_Clip(int16_t cmd, int16_t x1, int16_t y1, int16_t x2, int16_t y2)
{
    if (cmd == CLIP_OUT) {
        if (static_cast<uint16_t>(x2) < static_cast<uint16_t>(x1)) std::swap(x1, x2);
        if (static_cast<uint16_t>(y2) < static_cast<uint16_t>(y1)) std::swap(y1, y2);
    } else {
        ASERTO(cmd == CLIP_OUT || cmd == CLIP_NO);
        if (cmd != CLIP_NO) return;
    }
    s_clip[0] = cmd;
    s_clip[1] = x1;
    s_clip[2] = y1;
    s_clip[3] = x2;
    s_clip[4] = y2;
    plat_dc_t *dc = bucle_GetHDC();
    if (dc == NULL) return;
    plat_region_t *r;
    if (cmd == CLIP_OUT) {
        plat_rect_t rc = {x1, y1, x2 + 1, y2 + 1};
        r = plat_region_crea_rect(&rc);
        if (bucle_HayRgnUpdate()) plat_region_interseca(r, bucle_GetRgnUpdate());
    } else if (bucle_HayRgnUpdate()) {
        r = plat_region_copia(bucle_GetRgnUpdate());
    } else {
        plat_rect_t rc = {0, 0, s_xsize, s_ysize};
        r = plat_region_crea_rect(&rc);
    }
    plat_dc_pon_clip(dc, r);
    plat_region_libera(r);
}

void d_GetClip(int16_t *cmd, int16_t *x1, int16_t *y1, int16_t *x2, int16_t *y2)
{
    if (cmd != NULL) *cmd = s_clip[0];
    if (x1 != NULL) *x1 = s_clip[1];
    if (y1 != NULL) *y1 = s_clip[2];
    if (x2 != NULL) *x2 = s_clip[3];
    if (y2 != NULL) *y2 = s_clip[4];
}

/* ---------------------------------------------------------------- attribute stacks */

namespace {
struct gattr_t {
    uint16_t linea;
    int16_t modo, color, fondo;
};
struct tattr_t {
    int16_t fuente, tinta, fondo;
};
}   // namespace

static gattr_t s_g = {0xFFFF, 0, 7, 0};
static tattr_t s_t = {1, 7, 0};
static gattr_t s_pila_g[DX_MAX_PILA];
static tattr_t s_pila_t[DX_MAX_PILA];
static int16_t s_ng = 0, s_nt = 0;

static void aplica_fuente(void)
{
    if (fnt_Creadas()) fnt_PonFuente(bucle_GetHDC(), static_cast<uint16_t>(s_t.fuente), fnt_Rotacion(s_t.fuente));
}

void ginicializa(void) { s_g = {0xFFFF, 0, 7, 0}; }
void tinicializa(void)
{
    s_t = {1, 7, 0};
    aplica_fuente();
}
void gguardar(void)
{
    ASERTO(s_ng < DX_MAX_PILA);
    if (s_ng < DX_MAX_PILA) s_pila_g[s_ng++] = s_g;
}
void greponer(void)
{
    if (s_ng == 0) {
        if (getenv("ENPRUEBA") != NULL) aviso_interno("greponer sin gguardar", 0);
        return;
    }
    s_g = s_pila_g[--s_ng];
}
void tguardar(void)
{
    ASERTO(s_nt < DX_MAX_PILA);
    if (s_nt < DX_MAX_PILA) s_pila_t[s_nt++] = s_t;
}
void treponer(void)
{
    if (s_nt == 0) {
        if (getenv("ENPRUEBA") != NULL) aviso_interno("treponer sin tguardar", 0);
        return;
    }
    BOOL otra = s_pila_t[s_nt - 1].fuente != s_t.fuente;
    s_t = s_pila_t[--s_nt];
    if (otra) aplica_fuente();
}
int16_t dx_NivelPilas(void) { return static_cast<int16_t>(s_ng + s_nt); }
void glinea(uint16_t patron) { s_g.linea = patron; }
void gmodo(int16_t modo) { s_g.modo = modo; }
void gcolor(int16_t color) { s_g.color = color; }
void gfondo(int16_t color) { s_g.fondo = color; }
int16_t gcolor_actual(void) { return s_g.color; }
int16_t gfondo_actual(void) { return s_g.fondo; }
void tfuente(int16_t fuente)
{
    if (fuente < 0 || fuente > 2) fuente = 1;
    BOOL otra = fuente != s_t.fuente;
    s_t.fuente = fuente;
    if (otra) aplica_fuente();
}
int16_t tfuente_actual(void) { return s_t.fuente; }
void ttinta(int16_t color) { s_t.tinta = color; }
void tfondo(int16_t color) { s_t.fondo = color; }
int16_t ttinta_actual(void) { return s_t.tinta; }
int16_t tfondo_actual(void) { return s_t.fondo; }

/* ---------------------------------------------------------------- pointer and cursors */

static int16_t s_cursores = 0;
static BOOL s_cursor_cambiado = FALSO;

void cur_Guarda(void) { s_cursores++; }
void cur_Repone(void)
{
    if (s_cursores > 0) s_cursores--;
}
int16_t cur_NivelCursores(void) { return s_cursores; }
BOOL cur_LeePuntero(double *x, double *y)
{
    int16_t px, py;
    rat_Posicion(&px, &py);
    *x = px;
    *y = py;
    return CIERTO;
}
char cur_BotonPuntero(void)
{
    int16_t x, y;
    return rat_Posicion(&x, &y);
}
void cur_LimpiaCambio(void) { s_cursor_cambiado = FALSO; }
BOOL cur_HaCambiado(void) { return s_cursor_cambiado; }
void cur_Aplica(void) {}
void td_tableta_a_pantalla(double xt, double yt, int16_t *x, int16_t *y)
{
    *x = static_cast<int16_t>(xt);
    *y = static_cast<int16_t>(yt);
}

/* ---------------------------------------------------------------- items built later: least behaviour */

static void st_libera(void *) {}
static void hlp_olvida(void) {}

static const dx_enlaces_t s_defecto = {st_libera, hlp_olvida};
static dx_enlaces_t s_enlaces = s_defecto;

dx_enlaces_t dx_PonEnlaces(const dx_enlaces_t *e)
{
    dx_enlaces_t antes = s_enlaces;
    s_enlaces = s_defecto;
    if (e != NULL) {
#define TOMA(f) if (e->f != NULL) s_enlaces.f = e->f
        TOMA(st_Libera);
        TOMA(hlp_OlvidaCelda);
#undef TOMA
    }
    return antes;
}

const dx_enlaces_t *dx_Enlaces(void) { return &s_enlaces; }

void dx_RegistraClasesItems(void)
{
    for (const char *n : {"_ScrollText", "_ArbolItem"}) {
        plat_clase_t c;
        if (plat_clase_lee(n, &c)) continue;
        memset(&c, 0, sizeof c);
        c.nombre = n;
        c.proc = plat_proc_defecto;
        plat_clase_registra(&c);
    }
}

/* ---------------------------------------------------------------- session recorder */

static ses_ganchos_t s_ses = {};

void ses_PonGanchos(const ses_ganchos_t *g)
{
    if (g != NULL) s_ses = *g;
    else s_ses = ses_ganchos_t{};
}
void ses_LeeSesionEscalas(void)
{
    if (s_ses.LeeSesionEscalas != NULL) s_ses.LeeSesionEscalas();
}
void ses_SesionDialogo(dialogo_t *qdlog, const plat_msg_t *msg, BOOL ocioso, BOOL grabar)
{
    if (s_ses.SesionDialogo != NULL) s_ses.SesionDialogo(qdlog, msg, ocioso, grabar);
}
void ses_SesionAceleraBucle(plat_hwnd_t hwnd, int32_t *anterior, int32_t *contador)
{
    if (s_ses.SesionAceleraBucle != NULL) s_ses.SesionAceleraBucle(hwnd, anterior, contador);
}
void ses_SesionCierraMain(plat_hwnd_t hwnd, BOOL reproducir, BOOL grabar)
{
    if (s_ses.SesionCierraMain != NULL) s_ses.SesionCierraMain(hwnd, reproducir, grabar);
}
void ses_FinSesion(void)
{
    if (s_ses.FinSesion != NULL) s_ses.FinSesion();
}

/* ---------------------------------------------------------------- tests */

void dx_Reinicia(void)
{
    s_xsize = s_ysize = 0;
    s_clip[0] = CLIP_NO;
    s_g = {0xFFFF, 0, 7, 0};
    s_t = {1, 7, 0};
    s_ng = s_nt = 0;
    s_cursores = 0;
    s_enlaces = s_defecto;
    s_ses = ses_ganchos_t{};
}
