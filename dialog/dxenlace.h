// dxenlace.h - what the dialog core calls in the layers built after it.
//
// The dialog manager, its loops and its resource reader call into the screen
// layer (metrics and zones, attribute stacks, clipping, cursors), item help,
// lists, pop-ups, menus, scroll texts, trees, the dialog extensions, the
// tablet and the session recorder.  Each of those lives in its own module
// when it is built; until then this module gives the least behaviour that
// keeps dialogs working:
//   - screen metrics: the client size recorded by d_DefineTamanyo, the
//     drawing zone covering it, the font cell of the current screen font
//     (8 x 16 before the fonts exist), 2 or 16 colours by the screen depth;
//   - attribute stacks: the current drawing and text attributes (line
//     pattern, mode, ink, background, text font slot) with a save stack of
//     DX_MAX_PILA levels; the text font choice selects the screen font slot;
//   - d_Clip: the clip of the active drawing context, cut by the update
//     region of the repaint in progress;
//   - pointer: the mouse state (raton.h); the cursor stack only counts;
//   - lists, pop-ups, menus, scroll texts, trees: the records and windows
//     below, through a hook table (dx_enlaces_t) the later modules fill;
//   - session recorder: every hook does nothing while no session is being
//     recorded or replayed (the table ses_ganchos_t, filled by subsystem 4).
// Module state lives for the whole run; dx_Reinicia puts it back to start
// (tests).
#pragma once

#include "plat_base.h"
#include "plat_ventana.h"

struct dialogo_t;
struct item_t;

/* ---------------------------------------------------------------- screen metrics */

int16_t d_XSIZE(void);        // client width of the main window, pixels (0 until recorded)
int16_t d_YSIZE(void);
int16_t d_PANTX(void);        // drawing zone: origin (rows from the bottom) and size
int16_t d_PANTY(void);
int16_t d_PANTXSIZE(void);
int16_t d_PANTYSIZE(void);
int16_t d_FONTX(void);        // character cell of the current screen font
int16_t d_FONTY(void);
int16_t d_NCOLORES(void);     // 2 on a one-bit display, else 16
// Records the client size of the main window; the drawing zone takes it whole.
void d_DefineTamanyo(int16_t xsize, int16_t ysize);
void d_PosicionaCursor(int16_t x, int16_t y);   // the system cursor follows the tablet (mouse: nothing)

/* ---------------------------------------------------------------- clipping */

enum { CLIP_NO = 0, CLIP_OUT = 1 };
// Stores and applies the clip on the active drawing context: CLIP_OUT clips
// to the rectangle (corners included), CLIP_NO to the update region while a
// repaint runs, else the client area.
void d_Clip(int16_t cmd, int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void d_GetClip(int16_t *cmd, int16_t *x1, int16_t *y1, int16_t *x2, int16_t *y2);

/* ---------------------------------------------------------------- attribute stacks */

#define DX_MAX_PILA 64
void ginicializa(void);
void tinicializa(void);
void gguardar(void);
void greponer(void);
void tguardar(void);
void treponer(void);
int16_t dx_NivelPilas(void);          // graphic levels + text levels saved (tests)
void glinea(uint16_t patron);
void gmodo(int16_t modo);             // 0 copy, 3 exclusive or
void gcolor(int16_t color);
void gfondo(int16_t color);
int16_t gcolor_actual(void);
int16_t gfondo_actual(void);
void tfuente(int16_t fuente);         // text font 0 (large), 1, 2: the screen font slot
int16_t tfuente_actual(void);
void ttinta(int16_t color);
void tfondo(int16_t color);
int16_t ttinta_actual(void);
int16_t tfondo_actual(void);

/* ---------------------------------------------------------------- pointer and cursors */

void cur_Guarda(void);
void cur_Repone(void);
int16_t cur_NivelCursores(void);
// The pointer in main-window client pixels, rows from the bottom; CIERTO
// when it is the mouse (FALSO: a tablet point).
BOOL cur_LeePuntero(double *x, double *y);
char cur_BotonPuntero(void);
void cur_LimpiaCambio(void);
BOOL cur_HaCambiado(void);
void cur_Aplica(void);
void td_tableta_a_pantalla(double xt, double yt, int16_t *x, int16_t *y);

/* ---------------------------------------------------------------- items built later */

// A list column as a DIALOGO record stores it.
typedef struct {
    const char *titulo;
    int8_t ancho;
    char tipo;
    BYTE estado;
    const char *formato;
} dx_columna_t;

// The cell state every list record starts with (the list module's record
// begins with these fields).
typedef struct {
    uint16_t ncols, nlineas;      // columns and lines
    uint16_t edlin, edcol;        // current cell
    uint16_t nvisibles;           // whole visible lines
    uint16_t lsup, cizq;          // first visible line and column
} lista_celdas_t;

typedef struct {
    // scroll texts
    void (*st_Libera)(void *st);
    // item help
    void (*hlp_OlvidaCelda)(void);
} dx_enlaces_t;
// Installs a table (NULL entries keep the least behaviour); returns the old one.
dx_enlaces_t dx_PonEnlaces(const dx_enlaces_t *enlaces);
const dx_enlaces_t *dx_Enlaces(void);
// Registers the classes of lists, scroll texts and trees when nobody has.
void dx_RegistraClasesItems(void);

/* ---------------------------------------------------------------- session recorder */

typedef struct {
    void (*LeeSesionEscalas)(void);
    void (*SesionDialogo)(struct dialogo_t *qdlog, const plat_msg_t *msg, BOOL ocioso, BOOL grabar);
    void (*SesionAceleraBucle)(plat_hwnd_t hwnd, int32_t *anterior, int32_t *contador);
    void (*SesionCierraMain)(plat_hwnd_t hwnd, BOOL reproducir, BOOL grabar);
    void (*FinSesion)(void);
} ses_ganchos_t;
void ses_PonGanchos(const ses_ganchos_t *ganchos);   // NULL: no session
void ses_LeeSesionEscalas(void);
void ses_SesionDialogo(struct dialogo_t *qdlog, const plat_msg_t *msg, BOOL ocioso, BOOL grabar);
void ses_SesionAceleraBucle(plat_hwnd_t hwnd, int32_t *anterior, int32_t *contador);
void ses_SesionCierraMain(plat_hwnd_t hwnd, BOOL reproducir, BOOL grabar);
void ses_FinSesion(void);

/* ---------------------------------------------------------------- tests */

void dx_Reinicia(void);
