// micono.cpp - icon menus and point-text records.
#define MODULO_FUENTE "micono (ENTORNO)"
#include "micono.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "atrib.h"
#include "bucledlg.h"
#include "ctrlmenu.h"
#include "cursores.h"
#include "dxcolor.h"
#include "linestat.h"
#include "menutext.h"
#include "primitiv.h"
#include "punto.h"
#include "veassert.h"
#include "velkstr.h"
#include "zonas.h"

// Frees a point that may be absent.
static void libera_punto(punto_t *p)
{
    // The check lets records free optional members without testing them first; cad_libera gets the
    // same guard below.
    if (p != NULL) p_libera(p);
}

// Frees a string of this module, which may be absent.
static void libera_cadena(char *t)
{
    if (t != NULL) cad_libera(t);
}

// These three variables hold the state shared by micono_ejecuta and micono_evento: the root menu
// in use, the same root while it is off the screen, and a choice not yet collected (-1 none). The
// event side stores the choice, and the next micono_ejecuta returns it and closes the menu.
static micono_t *s_actual = NULL;
static micono_t *s_oculto = NULL;
static int s_pendiente = -1;

// Falls back to 16 pixels when the font reports no height, so the title row always has some room.
static int alto_caracter(void) { return d_FONTY() > 0 ? d_FONTY() : 16; }

/* ---------------------------------------------------------------- records */

micono_t *micono_crea(int dx, int dy, int n, const micono_dibujo_t *dibujos, int seleccion)
{
    if (n <= 0 || dx <= 0 || dy <= 0 || dibujos == NULL) return NULL;
    micono_t *m = static_cast<micono_t *>(calloc(1, sizeof(micono_t)));
    if (m == NULL) return NULL;
    m->submenus = static_cast<micono_t **>(calloc(static_cast<size_t>(n), sizeof(micono_t *)));
    if (m->submenus == NULL) {
        free(m);
        return NULL;
    }
    m->dx = dx;
    m->dy = dy;
    m->niconos = n;
    // Worked sizes: 4 icons give 2 x 2; 5 give c = 2, 3 columns and 2 rows; 7 give 3 x 3, because
    // 2 * 3 is still below 7.
    int c = static_cast<int>(floor(sqrt(static_cast<double>(n))));
    m->columnas = m->filas = c;
    if (c * c < n) m->columnas = c + 1;
    if (c * (c + 1) < n) m->filas = c + 1;
    m->dibujos = dibujos;
    // The selection is 1-based, so n itself is valid; a value out of range becomes 0, no
    // selection.
    m->seleccion = seleccion >= 0 && seleccion <= n ? seleccion : 0;
    // A menu that is its own child has no sub-menu open. The recursive functions stop on this
    // test, so hijo must not be NULL.
    m->hijo = m;
    return m;
}

void micono_libera(micono_t *m)
{
    if (m == NULL) return;
    // A menu in use is closed first, while its records still exist, so that its background goes
    // back and s_actual does not keep a freed pointer.
    if (s_actual == m) micono_cierra_actual();
    // Plain icons have NULL slots, for which the recursive call returns at once.
    for (int i = 0; i < m->niconos; i++) micono_libera(m->submenus[i]);
    free(m->submenus);
    libera_cadena(m->titulo);
    free(m);
}

void micono_pon_submenu(micono_t *m, int icono, micono_t *submenu)
{
    ASERTO(m != NULL && icono >= 1 && icono <= m->niconos);
    if (m == NULL || icono < 1 || icono > m->niconos) return;
    // The slot owns its menu, so the one it held is freed before being replaced. A NULL submenu
    // turns the icon back into a plain one.
    micono_libera(m->submenus[icono - 1]);
    m->submenus[icono - 1] = submenu;
}

void micono_selecciona(micono_t *m, int n)
{
    ASERTO(m != NULL && n >= 0 && n <= m->niconos);
    if (m == NULL || n < 0 || n > m->niconos) return;
    // The chosen sub-menu loses its own selection. Since abre follows selections downwards, the
    // chain then opens as far as this sub-menu and no deeper.
    if (n > 0 && m->submenus[n - 1] != NULL) m->submenus[n - 1]->seleccion = 0;
    m->seleccion = n;
}

int micono_niconos(const micono_t *m)
{
    if (m == NULL) return 0;
    int n = 0;
    // A sub-menu replaces its icon in the count: four icons, one of them with a sub-menu of five
    // plain icons, count 3 + 5 = 8.
    for (int i = 0; i < m->niconos; i++) n += m->submenus[i] != NULL ? micono_niconos(m->submenus[i]) : 1;
    return n;
}

char *micono_pon_titulo(micono_t *m, const char *texto)
{
    if (m == NULL) return NULL;
    // The old title is handed back instead of freed, so ownership passes to the caller, also when
    // texto is NULL and the menu is left without a title.
    char *viejo = m->titulo;
    m->titulo = texto != NULL ? cad_duplica(texto) : NULL;
    return viejo;
}

micono_t *micono_actual(void) { return s_actual; }
BOOL micono_oculto(void) { return s_oculto != NULL; }

/* ---------------------------------------------------------------- pictures */

void micono_recorre_dibujo(micono_dibujo_t dibujo, micono_func_orden_t func, void *dato)
{
    if (dibujo == NULL || func == NULL) return;
    for (int s = 0; dibujo[s] != NULL; s++) {
        const unsigned char *c = reinterpret_cast<const unsigned char *>(dibujo[s]);
        // The length comes from strlen, so a zero byte among the operands would end the string
        // there.
        size_t largo = strlen(dibujo[s]), i = 0;
        while (i < largo) {
            // The sign only marks a disabled icon, so it is removed before decoding: a byte of -65
            // is read as 65, 'A'.
            signed char bruto = static_cast<signed char>(c[i]);
            char codigo = static_cast<char>(bruto < 0 ? -bruto : bruto);
            int n;
            switch (codigo) {
            case 'A': n = 8; break;
            case 'E': case 'L': case 'R': case 'r': n = 4; break;
            case 'C': n = 3; break;
            case 'Q': case 'K': case 'S': n = 1; break;
            case 'T': n = 2; break;
            default:
                ERROR_INTERNO();
                i++;   // the unknown code is skipped
                continue;
            }
            // Each command needs its code byte and n operands inside the string. For 'T' the text
            // may be empty: with exactly three bytes it points to the terminator. Stopping ends
            // this string only, and the next one is still run.
            if (i + 1 + static_cast<size_t>(n) > largo) break;   // operands past the end: stop here
            int op[8];
            for (int k = 0; k < n; k++) {
                unsigned char b = c[i + 1 + k];
                // Positions are sign-extended so that they can lie on either side of the cell's
                // centre, while radii, sizes, angles and colours keep the range 0 to 255. 'L' and
                // 'r' hold two points, so all four of their operands are signed.
                BOOL con_signo = (codigo == 'T') || ((codigo == 'A' || codigo == 'E') && k < 2) ||
                                 (codigo == 'C' && k < 2) || codigo == 'L' || codigo == 'r' ||
                                 (codigo == 'R' && k < 2);
                op[k] = con_signo ? static_cast<signed char>(b) : b;
            }
            if (codigo == 'T') {
                func(codigo, op, n, dibujo[s] + i + 3, dato);
                break;   // the text takes the rest of the string
            }
            func(codigo, op, n, NULL, dato);
            i += 1 + static_cast<size_t>(n);
        }
    }
}

BOOL micono_deshabilitado(const micono_t *m, int icono)
{
    // An icon number outside the menu counts as disabled, so callers need no separate range check.
    if (m == NULL || icono < 1 || icono > m->niconos) return CIERTO;
    micono_dibujo_t d = m->dibujos[icono - 1];
    return d != NULL && d[0] != NULL && static_cast<signed char>(d[0][0]) < 0;
}

// State passed through the void pointer while one cell's picture is drawn: the cell's centre, and
// whether the picture has already saved the graphics and text attributes.
typedef struct {
    int cx, cy;
    BOOL guardado;
} pinta_t;

static void pinta_orden(char codigo, const int *o, int, const char *texto, void *dato)
{
    pinta_t *p = static_cast<pinta_t *>(dato);
    auto X = [&](int v) { return static_cast<int16_t>(p->cx + v); };
    auto Y = [&](int v) { return static_cast<int16_t>(p->cy + v); };
    // The first colour or pattern command saves both attribute sets, once for the whole picture.
    // dibuja_celda looks at guardado afterwards and restores them once, so saves and restores stay
    // paired however many such commands there are.
    if ((codigo == 'Q' || codigo == 'S' || codigo == 'K') && !p->guardado) {
        gguardar();
        tguardar();
        p->guardado = CIERTO;
    }
    switch (codigo) {
    case 'A':
        // Each angle is the sum of two bytes because one byte cannot hold a full turn: 180 + 180
        // gives 360, times 10 is 3600 tenths of a degree.
        d_ArcoElipse(X(o[0]), Y(o[1]), static_cast<int16_t>(o[2]), static_cast<int16_t>(o[3]), (o[4] + o[5]) * 10.0,
                     (o[6] + o[7]) * 10.0);
        break;
    case 'E': d_elipse(X(o[0]), Y(o[1]), static_cast<int16_t>(o[2]), static_cast<int16_t>(o[3])); break;
    case 'C': d_elipse(X(o[0]), Y(o[1]), static_cast<int16_t>(o[2]), static_cast<int16_t>(o[2])); break;
    case 'L': d_linea(X(o[0]), Y(o[1]), X(o[2]), Y(o[3])); break;
    case 'R': d_RectanguloTamanyo(X(o[0]), Y(o[1]), static_cast<int16_t>(o[2]), static_cast<int16_t>(o[3])); break;
    case 'r': d_Rectangulo(X(o[0]), Y(o[1]), X(o[2]), Y(o[3])); break;
    case 'Q': gcolor(static_cast<int16_t>(o[0] & 15)); break;
    case 'K': tcolor(static_cast<int16_t>(o[0] & 15)); break;
    // Multiplying by 257 repeats the byte in both halves of the 16-bit pattern: 0xAA becomes
    // 0xAAAA.
    case 'S': glinea(static_cast<uint16_t>(o[0] * 257)); break;
    case 'T':
        d_MueveA(X(o[0]), Y(o[1]));
        d_Texto(texto);
        break;
    default: break;
    }
}

static void dibuja_celda(const micono_t *m, int icono, BOOL resaltada)
{
    if (icono < 1 || icono > m->niconos || bucle_GetHDC() == NULL) return;
    // Icons are 1-based but rows and columns here are 0-based: with 3 columns, icon 5 falls in row
    // 1, column 1.
    int fila = (icono - 1) / m->columnas, col = (icono - 1) % m->columnas;
    // The cell starts one pixel in and is one pixel smaller than its pitch, so repainting it for a
    // highlight leaves the grid lines untouched.
    int16_t x = static_cast<int16_t>(m->x + col * m->dx + 1), y = static_cast<int16_t>(m->y + fila * m->dy + 1);
    int16_t w = static_cast<int16_t>(m->dx - 1), h = static_cast<int16_t>(m->dy - 1);
    // The highlight swaps ink and background. A disabled icon takes ink 8 in either case.
    int16_t fondo = resaltada ? col_Colores.fgmenuicon : col_Colores.bgmenuicon;
    int16_t tinta = resaltada ? col_Colores.bgmenuicon : col_Colores.fgmenuicon;
    if (micono_deshabilitado(m, icono)) tinta = 8;
    int16_t cmd, x1, y1, x2, y2;
    // The clip in force is kept and put back after the picture, since the cell's own clip would
    // otherwise cut whatever is drawn next.
    d_GetClip(&cmd, &x1, &y1, &x2, &y2);
    gguardar();
    tguardar();
    d_RellenaRectangulo(fondo, x, y, w, h);
    gcolor(tinta);
    tcolor(tinta);
    d_Clip(CLIP_OUT, x, y, static_cast<int16_t>(x + w - 1), static_cast<int16_t>(y + h - 1));
    pinta_t p = {x + w / 2, y + h / 2, FALSO};
    micono_recorre_dibujo(m->dibujos[icono - 1], pinta_orden, &p);
    // The picture's own save is undone first and the cell's save last, the reverse of the order in
    // which they were made.
    if (p.guardado) {
        treponer();
        greponer();
    }
    d_Clip(cmd, x1, y1, x2, y2);
    treponer();
    greponer();
}

/* ---------------------------------------------------------------- placement */

static void mantiene_en_zona(micono_t *m)
{
    int ch = alto_caracter();
    // The zone is measured from the bottom and the menu from the top, so both limits are flipped.
    // With a window height of 600 and a zone starting at 20 and 500 high, T is 80 and B is 579.
    int T = d_YSIZE() - (d_PANTY() + d_PANTYSIZE());
    int B = d_YSIZE() - d_PANTY() - 1;
    int derecha = d_PANTX() + d_PANTXSIZE() - 1;
    int ancho = m->columnas * m->dx, alto = m->filas * m->dy;
    // The right and bottom limits are applied before the left and top ones. A menu too big for the
    // zone therefore keeps its left edge and its title in view and overflows to the right and
    // below.
    if (m->x + ancho + 2 > derecha - 1) m->x = derecha - 1 - 2 - ancho;
    if (m->x < 2) m->x = 2;
    if (m->y + alto + 2 > B) m->y = B - 2 - alto;
    if (m->y - ch - 1 < T) m->y = T + ch + 1;
}

void micono_coloca(micono_t *m, int px, int py)
{
    if (m == NULL) return;
    int tope = d_PANTY() + d_PANTYSIZE() - 1;
    // A pointer above the drawing zone is taken as being on its top row before the flip to rows
    // counted from the top.
    if (py > tope) py = tope;
    int fila = d_YSIZE() - py - 1;
    int ch = alto_caracter();
    int ancho_marco = m->columnas * m->dx + 5;
    // Centres the framed menu on the pointer and puts its title below it. With three columns of 40
    // the framed width is 125, so x = px - 60; with a 16-pixel font and the pointer at row 100, y
    // is 134 and the title starts at 117.
    m->x = px - ancho_marco / 2 + 2;
    m->y = fila + 2 * (ch + 1);
    mantiene_en_zona(m);
}

static void coloca_hijo(const micono_t *padre, micono_t *hijo)
{
    // The child is centred on its parent and one title row lower, so its title starts where the
    // parent's grid begins and the parent's title stays readable, unless the zone limits move the
    // child.
    int cx = padre->x + padre->columnas * padre->dx / 2;
    hijo->x = cx - hijo->columnas * hijo->dx / 2;
    hijo->y = padre->y + alto_caracter() + 1;
    mantiene_en_zona(hijo);
}

/* ---------------------------------------------------------------- open and close */

static void dibuja_menu(micono_t *m)
{
    if (bucle_GetHDC() == NULL) return;
    int ch = alto_caracter();
    int ancho = m->columnas * m->dx, alto = m->filas * m->dy;
    gguardar();
    tguardar();
    gmodo_normal();
    d_RellenaRectangulo(col_Colores.bgmenuicon, static_cast<int16_t>(m->x - 2), static_cast<int16_t>(m->y - ch - 1),
                        static_cast<int16_t>(ancho + 6), static_cast<int16_t>(alto + ch + 5));
    gcolor(col_Colores.fgmenuicon);
    d_Rectangulo(static_cast<int16_t>(m->x - 3), static_cast<int16_t>(m->y - ch - 3), static_cast<int16_t>(m->x + ancho + 3),
                 static_cast<int16_t>(m->y + alto + 3));
    // One more line than there are columns, and likewise than rows below, so that the far edges of
    // the grid are closed.
    for (int c = 0; c <= m->columnas; c++)
        d_linea(static_cast<int16_t>(m->x + c * m->dx), static_cast<int16_t>(m->y), static_cast<int16_t>(m->x + c * m->dx),
                static_cast<int16_t>(m->y + alto));
    for (int f = 0; f <= m->filas; f++)
        d_linea(static_cast<int16_t>(m->x), static_cast<int16_t>(m->y + f * m->dy), static_cast<int16_t>(m->x + ancho),
                static_cast<int16_t>(m->y + f * m->dy));
    if (m->titulo != NULL) {
        int ux = d_FONTX() > 0 ? d_FONTX() : 8;
        // The title is cut to the whole characters that fit the grid, at most 255. With a grid 100
        // wide and 8-pixel characters, 12 fit; they take 96 pixels and start 2 pixels in.
        int cabe = ancho / ux;
        char t[256];
        snprintf(t, sizeof t, "%.*s", cabe < 255 ? cabe : 255, m->titulo);
        int largo = static_cast<int>(strlen(t)) * ux;
        int tx = largo < ancho ? m->x + (ancho - largo) / 2 : m->x;
        tcolor(col_Colores.fgmenuicon);
        d_MueveA(static_cast<int16_t>(tx), static_cast<int16_t>(m->y - ch - 1));
        d_Texto(t);
    }
    // All the cells are drawn unhighlighted, which matches the zero oldfila and oldcolumna of a
    // menu that has just been opened.
    for (int i = 1; i <= m->niconos; i++) dibuja_celda(m, i, FALSO);
    treponer();
    greponer();
}

static void abre(micono_t *m)
{
    // Opening can be repeated: a menu already on screen is not saved or drawn again, and the call
    // only goes on to its open child.
    if (!m->abierto) {
        int ch = alto_caracter();
        int x = m->x - 2, y = m->y - ch - 1;
        int w = m->columnas * m->dx + 6, h = m->filas * m->dy + ch + 5;
        if (x < 0) x = 0;
        if (y < 0) y = 0;
        if (x + w > d_XSIZE()) w = d_XSIZE() - x;
        if (y + h > d_YSIZE()) h = d_YSIZE() - y;
        // The background has to be saved before the menu is drawn over it. The handle is 0 without
        // a device context or when nothing of the box is on screen, and quita then restores
        // nothing.
        m->fondo = bucle_GetHDC() != NULL && w > 0 && h > 0 ? d_GuardaFondo(static_cast<int16_t>(x), static_cast<int16_t>(y),
                                                                           static_cast<int16_t>(w), static_cast<int16_t>(h))
                                                           : 0;
        dibuja_menu(m);
        m->abierto = 1;
        // A remembered selection that has a sub-menu opens it too. The child is placed from its
        // parent's position, so the parent must already have been placed.
        if (m->seleccion > 0 && m->submenus[m->seleccion - 1] != NULL) {
            m->hijo = m->submenus[m->seleccion - 1];
            coloca_hijo(m, m->hijo);
        }
    }
    // The parent is on screen before the child saves its background, so that background includes
    // the parent's pixels.
    if (m->hijo != m) abre(m->hijo);
}

// Takes the menus off the screen; `cerrar` also forgets the open sub-menus.
static void quita(micono_t *m, BOOL cerrar)
{
    if (m->hijo != m) {
        // The deepest menu goes first: its saved background shows its parent, and restoring in the
        // other order would paint part of the parent back.
        quita(m->hijo, cerrar);
        if (cerrar) m->hijo = m;
    }
    if (m->fondo != 0) d_RestauraFondo(m->fondo);
    m->fondo = 0;
    m->oldfila = m->oldcolumna = 0;
    m->abierto = 0;   // a hidden menu is drawn again whole when it comes back
}

void micono_cierra_actual(void)
{
    // The backgrounds go back and the chain is closed before the pointer is dropped. A choice not
    // yet collected is lost.
    if (s_actual != NULL) quita(s_actual, CIERTO);
    s_actual = NULL;
    s_oculto = NULL;
    s_pendiente = -1;
}

/* ---------------------------------------------------------------- picking */

int micono_icono_en(const micono_t *m, int x, int fila)
{
    if (m == NULL) return 0;
    // The far edges are exclusive, so the closing grid lines count as outside and the divisions
    // below stay within the rows and columns.
    if (x < m->x || fila < m->y || x >= m->x + m->columnas * m->dx || fila >= m->y + m->filas * m->dy) return 0;
    // For a grid at (100, 50) with cells of 40 x 30 and 3 columns, pixel (145, 85) gives c = 2 and
    // r = 2, so n = 2 + 3 = 5.
    int r = (fila - m->y) / m->dy + 1, c = (x - m->x) / m->dx + 1;
    int n = c + (r - 1) * m->columnas;
    if (n > m->niconos || micono_deshabilitado(m, n)) return -1;
    return n;
}

static void resalta(micono_t *m, int icono)
{
    int fila = 0, col = 0;
    if (icono > 0) {
        fila = (icono - 1) / m->columnas + 1;
        col = (icono - 1) % m->columnas + 1;
    }
    // Nothing is repainted while the pointer stays in the same cell, which keeps the highlight
    // steady between events.
    if (fila == m->oldfila && col == m->oldcolumna) return;
    if (m->oldfila != 0) {
        ASERTO(m->oldcolumna != 0);
        dibuja_celda(m, (m->oldfila - 1) * m->columnas + m->oldcolumna, FALSO);
    }
    m->oldfila = fila;
    m->oldcolumna = col;
    if (icono > 0) dibuja_celda(m, icono, CIERTO);
}

static int hojas_antes(const micono_t *m, int icono)
{
    // Counts the choices that come before an icon. If icon 2 opens five plain icons and the others
    // are plain, icon 3 has 1 + 5 = 6 before it and its choice is 7.
    int n = 0;
    for (int i = 1; i < icono; i++) n += m->submenus[i - 1] != NULL ? micono_niconos(m->submenus[i - 1]) : 1;
    return n;
}

static BOOL dentro_de(const micono_t *m, int x, int fila)
{
    int ch = alto_caracter();
    // The title row and a margin of two pixels belong to the menu, so a click there neither closes
    // nor hides it.
    return x >= m->x - 2 && x < m->x + m->columnas * m->dx + 2 && fila >= m->y - ch - 1 &&
           fila < m->y + m->filas * m->dy + 2;
}

// The click step on the open chain from m; es_hijo when m is a sub-menu.
// A positive result counts plain icons through the whole tree; 0 is a pick
// outside a sub-menu, which closes it; -1 nothing chosen.
static int pulsacion(micono_t *m, int x, int fila, char *tecla, BOOL es_hijo)
{
    if (m->hijo != m) {
        // The icon that opened the child is found by its slot; its position gives the offset to
        // add to the child's result. The third icon of a sub-menu under icon 2, with icon 1 plain,
        // gives 3 + 1 = 4.
        int icono_hijo = 0;
        for (int i = 1; i <= m->niconos; i++)
            if (m->submenus[i - 1] == m->hijo) icono_hijo = i;
        int r = pulsacion(m->hijo, x, fila, tecla, CIERTO);
        if (r > 0) return r + hojas_antes(m, icono_hijo);
        // A -1 means that the deeper menu has dealt with the event, so this level leaves its
        // highlight and selection alone.
        if (r != 0) return -1;
        quita(m->hijo, CIERTO);   // a pick outside the sub-menu: this level takes it
        m->hijo = m;
    }
    int icono = micono_icono_en(m, x, fila);
    // With the pointer off the grid the highlight returns to the remembered selection; over an
    // empty or disabled cell there is none.
    if (icono == 0 && m->seleccion > 0 && !micono_deshabilitado(m, m->seleccion)) resalta(m, m->seleccion);
    else resalta(m, icono > 0 ? icono : 0);
    if (*tecla != '1') return -1;
    // A click outside makes a sub-menu return 0, so that its parent closes it and tries the same
    // click. The root has no parent and returns -1, leaving the click to micono_evento.
    if (!dentro_de(m, x, fila)) return es_hijo ? 0 : -1;
    if (icono <= 0) return -1;
    if (m->submenus[icono - 1] == NULL) return hojas_antes(m, icono) + 1;
    m->hijo = m->submenus[icono - 1];
    // The selection is kept, so abre opens the same sub-menu when this menu is next opened.
    m->seleccion = icono;
    coloca_hijo(m, m->hijo);
    abre(m->hijo);
    *tecla = '0';
    return -1;
}

static BOOL en_cadena(const micono_t *m, int x, int fila)
{
    if (dentro_de(m, x, fila)) return CIERTO;
    return m->hijo != m && en_cadena(m->hijo, x, fila);
}

int micono_evento(char tecla)
{
    // A hidden menu comes back on the first event that finds the options unlocked. Until then the
    // test below returns 0 and the event goes to the rest of the program.
    if (!ls_opciones_bloqueadas() && s_oculto != NULL) {
        abre(s_oculto);
        s_oculto = NULL;
    }
    if (s_actual == NULL || s_oculto != NULL) return 0;
    int resultado = 0;
    // Only reads the pointer; the arrow cursor is set further down, when the pointer is over the
    // menu.
    menu_lee_pulsacion(1);
    int16_t px, py;
    menu_pixels_pulsacion(&px, &py);
    int fila = d_YSIZE() - py - 1;
    if (menu_zona_pulsacion() == MENU_ZONA_PANTALLA) {
        // While a choice waits to be collected further clicks are not examined, so it cannot be
        // replaced, and events over the menu are not claimed.
        BOOL pendiente_antes = s_pendiente >= 0;
        if (!pendiente_antes) {
            int r = pulsacion(s_actual, px, fila, &tecla, FALSO);
            if (r > 0) s_pendiente = r;
        }
        if (en_cadena(s_actual, px, fila)) {
            cur_MuestraCursor(CUR_FLECHA);
            resultado = pendiente_antes ? 0 : 1;
        } else if (tecla == '1' || tecla == '2') {
            // Hiding keeps the chain of open children, so the same sub-menus return with the root.
            quita(s_actual, FALSO);
            s_oculto = s_actual;
        }
    } else if (tecla == '1' || tecla == '2') {
        quita(s_actual, FALSO);
        s_oculto = s_actual;
    }
    return resultado;
}

int micono_ejecuta(micono_t *m)
{
    if (m == NULL) return -1;
    // Meant to be called repeatedly with the same menu: the first call places and opens it at the
    // pointer, and later ones return -1 until a choice is pending.
    if (m != s_actual) {
        micono_cierra_actual();
        s_actual = m;
        int16_t px, py;
        menu_pixels_pulsacion(&px, &py);
        micono_coloca(m, px, py);
        s_pendiente = -1;
    }
    // A menu hidden by a click outside is left hidden here; micono_evento brings it back.
    if (s_oculto != m) abre(m);
    int r = s_pendiente;
    // Collecting the choice closes the whole chain and clears s_actual, so the next call with this
    // menu starts afresh at the pointer.
    if (r >= 0) {
        quita(m, CIERTO);
        s_actual = NULL;
        s_oculto = NULL;
    }
    s_pendiente = -1;
    return r;
}

void micono_reinicia(void)
{
    // Only the module's state is dropped: no background is restored and no menu is freed.
    s_actual = NULL;
    s_oculto = NULL;
    s_pendiente = -1;
}

/* ---------------------------------------------------------------- point-text records */

ptx_t *ptx_crea(punto_t *punto, int a, int b, double angulo, const char *texto)
{
    ptx_t *p = static_cast<ptx_t *>(calloc(1, sizeof(ptx_t)));
    // On failure the point still belongs to the caller; once the record exists, ptx_libera frees
    // it. The calloc leaves altura, the displacement and the key at zero.
    if (p == NULL) return NULL;
    p->punto = punto;
    p->a = a;
    p->b = b;
    p->angulo = angulo;
    p->texto = texto != NULL ? cad_duplica(texto) : NULL;
    return p;
}

double ptx_angulo(const ptx_t *p) { return p != NULL ? p->angulo : 0; }
const char *ptx_texto(const ptx_t *p) { return p != NULL ? p->texto : NULL; }

void ptx_libera(ptx_t *p)
{
    if (p == NULL) return;
    libera_punto(p->punto);
    libera_cadena(p->texto);
    libera_cadena(p->clave);
    free(p);
}

void ptx_asigna_clave(ptx_t *p, const char *clave, double ox, double oy)
{
    if (p == NULL) return;
    // The previous key is released before it is replaced. A NULL key makes the record a plain text
    // again, though the displacement is still stored.
    libera_cadena(p->clave);
    p->clave = clave != NULL ? cad_duplica(clave) : NULL;
    p->ox = ox;
    p->oy = oy;
}
