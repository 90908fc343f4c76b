// refmens.cpp - reference messages.
#define MODULO_FUENTE "refmens (ENTORNO)"
#include "refmens.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "atrib.h"
#include "escalas.h"
#include "primitiv.h"
#include "veassert.h"
#include "zonas.h"

// Draws a framed box of text beside a model point, takes it off by putting back the saved screen,
// and can draw it again later from what the table remembers. Showing a message fills the entry and
// then draws; the saved-screen handle in the entry tells whether its box is on screen, and both
// hiding and erasing go through quita_cajas. The loop event hides the box on one pass and redraws
// it on the next, so the caller's lines must stay valid until rf_borra_todos drops the pointer.
typedef struct {
    float x, y;
    uint8_t dirx, diry;
    const char **mensaje;
    int32_t hand;
} rf_mens_t;

static rf_mens_t RF_MENS[MAX_MENS];
static int16_t RF_MENS_VACIA = 0;   // entries in use
static BOOL s_ocultos = FALSO;
static int16_t s_color = RF_COLOR_DEFECTO;
static int16_t s_cuadrante = -1;

// Signs of the box's offset from the point for each quadrant, with y upwards: 0 is left and below,
// 1 right and below, 2 right and above, 3 left and above.
static const int s_sx[4] = {-1, 1, 1, -1};
static const int s_sy[4] = {-1, -1, 1, 1};

void rf_pon_color(int16_t color) { s_color = color; }
int16_t rf_num_mensajes(void) { return RF_MENS_VACIA; }
BOOL rf_ocultos(void) { return s_ocultos; }
int16_t rf_cuadrante(void) { return s_cuadrante; }

static uint8_t direccion(double p, double q) { return q < p ? 0 : (q == p ? 1 : 2); }

// The box with its frame and its pointed corner; FALSO when the screen could not be saved.
static BOOL dibuja_caja(int16_t indice, int16_t x, int16_t y, int16_t W, int16_t H, int16_t D)
{
    d_ClipPantalla();
    const int16_t ret = d_GuardaFondo(x, y, W, H);
    ASERTO_TEXTO(ret != 0, "ret != 0");
    ASERTO_TEXTO(RF_MENS[indice].hand == 0, "RF_MENS[indice].hand == 0");
    // An entry holds one saved background. If its box is already on screen the new save is
    // released and nothing is drawn, because overwriting the handle would lose the screen needed
    // to remove the first box.
    if (ret == 0 || RF_MENS[indice].hand != 0) {
        if (ret != 0)
            d_LiberaFondo(ret);
        return FALSO;
    }
    RF_MENS[indice].hand = ret;
    const int16_t cw = d_FONTX(), ch = d_FONTY();
    const int16_t fx = static_cast<int16_t>(x + cw), fy = static_cast<int16_t>(y + ch);
    const int16_t fw = static_cast<int16_t>(W - 2 * cw), fh = static_cast<int16_t>(H - 2 * ch);
    gguardar();
    gmodo_normal();
    const int16_t tinta = gcolor_actual();
    d_RellenaRectangulo(s_color, fx, fy, fw, fh);
    d_RectanguloTamanyo(fx, fy, fw, fh);
    d_RectanguloTamanyo(static_cast<int16_t>(fx + cw / 4), static_cast<int16_t>(fy + ch / 4),
                        static_cast<int16_t>(fw - cw / 2), static_cast<int16_t>(fh - ch / 2));
    int16_t cx, cy, dx, dy;
    switch (D) {
    case 0: cx = static_cast<int16_t>(x + W - 1); cy = y; dx = -1; dy = 1; break;
    case 1: cx = x; cy = y; dx = 1; dy = 1; break;
    case 2: cx = x; cy = static_cast<int16_t>(y + H - 1); dx = 1; dy = -1; break;
    default: cx = static_cast<int16_t>(x + W - 1); cy = static_cast<int16_t>(y + H - 1); dx = -1; dy = -1; break;
    }
    // The point (ax, ay) is the frame's corner nearest the box's own corner. With a character 8
    // pixels wide, b1x lies 4 pixels further along the frame; lines fanned from the box corner to
    // both stretches fill the tip with the background colour, and two lines in the saved ink then
    // outline it.
    const int16_t ax = static_cast<int16_t>(cx + cw * dx), ay = static_cast<int16_t>(cy + ch * dy);
    const int16_t b1x = static_cast<int16_t>(ax + (cw / 2) * dx), b2y = static_cast<int16_t>(ay + (ch / 2) * dy);
    gcolor(s_color);
    for (int16_t t = ax; t != b1x; t = static_cast<int16_t>(t + dx))
        d_linea(cx, cy, t, ay);
    for (int16_t t = ay; t != b2y; t = static_cast<int16_t>(t + dy))
        d_linea(cx, cy, ax, t);
    gcolor(tinta);
    d_linea(cx, cy, b1x, ay);
    d_linea(cx, cy, ax, b2y);
    greponer();
    return CIERTO;
}

int16_t rf_muestra_mensaje(const char **mensaje, const punto_t *p, const punto_t *q)
{
    if (d_YSIZE() == 0)
        return 0;
    ASERTO_TEXTO(mensaje != NULL, "mensaje != NULL");
    ASERTO_PUNTERO(p);
    ASERTO_PUNTERO(q);
    if (mensaje == NULL || p == NULL || q == NULL)
        return 0;
    // The text state is saved only after the early returns, so each save meets the treponer at the
    // end, whether or not a box was drawn.
    tguardar();
    tinicializa();
    tfondo(s_color);
    double xp = p->x, yp = p->y, xq = q->x, yq = q->y;
    esc_PuntoAPixelsReal(&xp, &yp);
    esc_PuntoAPixelsReal(&xq, &yq);
    const long ixp = std::lround(xp), iyp = std::lround(yp), ixq = std::lround(xq), iyq = std::lround(yq);
    int16_t indice = -1;
    // Messages are matched by address, not by content, so a redraw from rf_evento finds its entry
    // again and does not store a second one.
    for (int16_t i = 0; i < RF_MENS_VACIA; i++)
        if (RF_MENS[i].mensaje == mensaje)
            indice = i;
    if (indice < 0) {
        indice = 0;
        ASERTO(RF_MENS_VACIA < MAX_MENS);
        RF_MENS[0].x = static_cast<float>(p->x);
        RF_MENS[0].y = static_cast<float>(p->y);
        RF_MENS[0].dirx = direccion(p->x, q->x);
        RF_MENS[0].diry = direccion(p->y, q->y);
        RF_MENS[0].mensaje = mensaje;
        RF_MENS_VACIA = 1;
    }
    int16_t resultado = 0;
    if (ixp > 0 && ixp < d_PANTXSIZE() && iyp > 0 && iyp < d_PANTYSIZE()) {
        int16_t nlineas = 0, largo = 0;
        for (const char **l = mensaje; *l != NULL; l++) {
            nlineas++;
            const int16_t n = static_cast<int16_t>(strlen(*l));
            if (n > largo)
                largo = n;
        }
        // The four extra cells leave one outside the frame and one inside it on each side. Two
        // lines of at most 10 characters in an 8 by 16 font give W = 14 * 8 = 112 and H = 6 * 16 =
        // 96.
        const long W = (largo + 4L) * d_FONTX(), H = (nlineas + 4L) * d_FONTY();
        int D;
        // The preferred quadrant lies opposite q: with q to the right and above, the box goes left
        // and below (0). Two points that round to the same pixel fall through to 3.
        if (ixp < ixq && iyp <= iyq)
            D = 0;
        else if (ixp >= ixq && iyp < iyq)
            D = 1;
        else if (ixp > ixq && iyp >= iyq)
            D = 2;
        else
            D = 3;
        int elegido = -1;
        for (int j = 0; j < 4 && elegido < 0; j++) {
            const int c = (D + j) % 4;
            const long ex = ixp + s_sx[c] * W, ey = iyp + s_sy[c] * H;
            // Testing the far corner is enough, because the near corner is the point itself,
            // already known to be inside the zone.
            if (ex > 0 && ex < d_PANTXSIZE() && ey > 0 && ey < d_PANTYSIZE())
                elegido = c;
        }
        if (elegido >= 0) {
            const int16_t x = static_cast<int16_t>(s_sx[elegido] < 0 ? ixp - W : ixp);
            // Turns the bottom-up y into the top row of the box. With a screen 480 high, iyp = 100
            // and H = 96, a box above the point starts at 480 - 196 = 284 and ends at the point's
            // row, 380.
            const int16_t y = static_cast<int16_t>(d_YSIZE() - (s_sy[elegido] > 0 ? iyp + H : iyp));
            if (dibuja_caja(indice, x, y, static_cast<int16_t>(W), static_cast<int16_t>(H),
                            static_cast<int16_t>(elegido))) {
                tcolor(7);
                int16_t ty = static_cast<int16_t>(y + 2 * d_FONTY());
                for (const char **l = mensaje; *l != NULL; l++) {
                    d_MueveA(static_cast<int16_t>(x + 2 * d_FONTX()), ty);
                    d_Texto(*l);
                    ty = static_cast<int16_t>(ty + d_FONTY());
                }
                s_cuadrante = static_cast<int16_t>(elegido);
                resultado = 1;
            }
        }
    }
    treponer();
    return resultado;
}

// Each try turns the box away from the end farther from its anchor. For p = (0, 0) and q = (8, 0)
// the anchors are x = 4 and x = 2, both away from q, then x = 6, away from p.
int16_t rf_mensaje_en_segmento(const char **mensaje, const punto_t *p, const punto_t *q)
{
    ASERTO_PUNTERO(p);
    ASERTO_PUNTERO(q);
    if (p == NULL || q == NULL)
        return 0;
    for (double t : {0.5, 0.25, 0.75}) {
        const punto_t a = {p->x + t * (q->x - p->x), p->y + t * (q->y - p->y)};
        const punto_t *b = t > 0.5 ? p : q;
        if (rf_muestra_mensaje(mensaje, &a, b))
            return 1;
    }
    return 0;
}

static void quita_cajas(void)
{
    // Goes backwards so that, where boxes overlap, the one drawn last is put back first.
    for (int16_t i = static_cast<int16_t>(RF_MENS_VACIA - 1); i >= 0; i--)
        if (RF_MENS[i].hand != 0) {
            d_RestauraFondo(static_cast<int16_t>(RF_MENS[i].hand));
            RF_MENS[i].hand = 0;
        }
}

void rf_borra_todos(void)
{
    d_ClipPantalla();
    quita_cajas();
    for (int16_t i = 0; i < MAX_MENS; i++)
        RF_MENS[i].mensaje = NULL;
    RF_MENS_VACIA = 0;
    s_ocultos = FALSO;
    s_cuadrante = -1;
}

static double otro(double v, uint8_t dir)
{
    switch (dir) {
    case 0: return v - 10.0;
    case 1: return v;
    case 2: return v + 10.0;
    default: ERROR_INTERNO(); return v;
    }
}

void rf_evento(char tecla)
{
    // Hidden boxes come back whatever the key is, and a '1' arriving on this same pass does not
    // hide them again. Redrawing succeeds because quita_cajas left the handles at 0.
    if (s_ocultos) {
        s_ocultos = FALSO;
        for (int16_t i = 0; i < RF_MENS_VACIA; i++) {
            if (RF_MENS[i].mensaje == NULL)
                continue;
            const punto_t p = {RF_MENS[i].x, RF_MENS[i].y};
            const punto_t q = {otro(p.x, RF_MENS[i].dirx), otro(p.y, RF_MENS[i].diry)};
            rf_muestra_mensaje(RF_MENS[i].mensaje, &p, &q);
        }
    } else if (tecla == '1' && RF_MENS_VACIA > 0 && RF_MENS[0].mensaje != NULL) {
        s_ocultos = CIERTO;
        d_Clip(CLIP_NO, 0, 0, 0, 0);
        quita_cajas();
    }
}
