// mmzoom.cpp - the zoom window.
#define MODULO_FUENTE "mmzoom (ENTORNO)"
#include "mmzoom.h"

#include <cmath>

#include "atrib.h"
#include "entestad.h"
#include "escalas.h"
#include "primitiv.h"
#include "sonido.h"
#include "veassert.h"
#include "vikpixel.h"

// A zoom window with two corners it owns, both NULL until one is set. The code tells where it was
// marked: 0 on the map, 1 in the drawing zone, 2 when it was set without marking.
typedef struct {
    punto_t *origen, *esquina;
    int16_t codigo;
} ventana_t;

static ventana_t s_actual = {NULL, NULL, 2};
static ventana_t s_previa = {NULL, NULL, 2};
// The corners exactly as last drawn. The rectangle is drawn in XOR, so erasing it means drawing
// these same corners again.
static punto_t *s_dib_o = NULL, *s_dib_e = NULL;   // rectangle on screen
static punto_t *s_primera = NULL;
static BOOL s_hay_primera = FALSO;
// The pointer position at the last event of a drag, NULL once the pointer has left the zones; it
// tells whether the rubber rectangle needs redrawing.
static punto_t *s_ultima = NULL;
static int16_t vistaAmpliada = 0;
static int16_t vistaAmpliadaAnterior = 0;

static void libera(punto_t **p)
{
    if (*p != NULL) {
        p_libera(*p);
        *p = NULL;
    }
}

static void libera_ventana(ventana_t *v)
{
    libera(&v->origen);
    libera(&v->esquina);
}

BOOL mm_convierte_ventana(const punto_t *a, const punto_t *b, int16_t codigo, punto_t *o, punto_t *e)
{
    // The corners may come in any order: (5, 1) and (2, 4) become (2, 1) and (5, 4). A window no
    // wider or no higher than p_EPS is refused before it is fitted.
    const punto_t mn = {std::fmin(a->x, b->x), std::fmin(a->y, b->y)};
    const punto_t mx = {std::fmax(a->x, b->x), std::fmax(a->y, b->y)};
    if (mx.x - mn.x <= p_EPS || mx.y - mn.y <= p_EPS)
        return FALSO;
    esc_AjustaVentana(&mn, &mx, o, e, codigo == 0 ? 0 : 1);
    // The fitted window must still have a positive size, so callers use o and e only when the
    // result is CIERTO.
    return e->x > o->x && e->y > o->y ? CIERTO : FALSO;
}

// Both zones' drawing clips to its zone; the limits in force before come
// back, so that what the shell paints next (menus, status line) is not cut.
static void dibuja_xor(punto_t *o, punto_t *e)
{
    int16_t cmd, x1, y1, x2, y2;
    d_GetClip(&cmd, &x1, &y1, &x2, &y2);
    d_DibujaEnMapa(vikp_rectangulo_xor, o, e);
    d_DibujaEnPantalla(vikp_rectangulo_xor, o, e);
    d_Clip(cmd, x1, y1, x2, y2);
}

// Erases the rectangle on screen and, with origen, draws the window of the
// two corners; whether a rectangle was drawn.
static BOOL mm_dibuja_ventana(const punto_t *origen, const punto_t *esquina, int16_t codigo)
{
    gguardar();
    ginicializa();
    gcolor(7);
    // The second XOR removes the old rectangle. Its corners are then freed, so a later call cannot
    // draw it back by erasing it twice.
    if (s_dib_o != NULL && s_dib_e != NULL)
        dibuja_xor(s_dib_o, s_dib_e);
    libera(&s_dib_o);
    libera(&s_dib_e);
    BOOL dibujado = FALSO;
    punto_t o, e;
    // The stored corners are the fitted ones, not the two passed in. With missing corners or a
    // window that is too small, the call only erases.
    if (origen != NULL && esquina != NULL && mm_convierte_ventana(origen, esquina, codigo, &o, &e)) {
        s_dib_o = p_crea(o.x, o.y);
        s_dib_e = p_crea(e.x, e.y);
        dibuja_xor(s_dib_o, s_dib_e);
        dibujado = CIERTO;
    }
    greponer();
    return dibujado;
}

static void redibuja_actual(void) { mm_dibuja_ventana(s_actual.origen, s_actual.esquina, s_actual.codigo); }

static void camb_vent(const punto_t *o, const punto_t *e)
{
    esc_CambiaVentanaPantalla(o, e);
    ente_dibuja_zona();
}

static void pon_actual(punto_t *origen, punto_t *esquina, int16_t codigo)
{
    // Takes over both points. The old current window moves to s_previa by copying its pointers, so
    // s_previa must be released first and s_actual is overwritten without being freed.
    libera_ventana(&s_previa);
    s_previa = s_actual;
    s_actual.origen = origen;
    s_actual.esquina = esquina;
    s_actual.codigo = codigo;
    redibuja_actual();
}

void mm_pon_ventana(punto_t *origen, punto_t *esquina)
{
    ASERTO_TEXTO(origen != NULL, "(origen) != NULL");
    ASERTO_TEXTO(esquina != NULL, "(esquina) != NULL");
    // Ownership passes to this function even when a corner is missing, so the one that did arrive
    // is freed.
    if (origen == NULL || esquina == NULL) {
        if (origen != NULL)
            p_libera(origen);
        if (esquina != NULL)
            p_libera(esquina);
        return;
    }
    pon_actual(origen, esquina, 2);
}

void mm_ventana_inicial(void)
{
    vistaAmpliadaAnterior = vistaAmpliada;
    vistaAmpliada = 0;
    punto_t o, e;
    esc_PantallaComoMapa(&o, &e);
    mm_pon_ventana(p_crea(o.x, o.y), p_crea(e.x, e.y));
    ente_cambio_ventana();
}

int16_t mm_ventana_anterior(void)
{
    const int16_t v = vistaAmpliada;
    vistaAmpliada = vistaAmpliadaAnterior;
    vistaAmpliadaAnterior = v;
    if (s_previa.origen == NULL || s_previa.esquina == NULL)
        return 0;
    // Copies are needed because pon_actual frees the points of s_previa before storing the new
    // ones; the code is read beforehand for the same reason. The windows trade places, so a second
    // call returns to the first window.
    punto_t *o = p_copia(s_previa.origen), *e = p_copia(s_previa.esquina);
    const int16_t codigo = s_previa.codigo;
    camb_vent(o, e);
    pon_actual(o, e, codigo);
    ente_cambio_ventana();
    return 1;
}

void mm_ventana_mitad(const punto_t *org, const punto_t *esq)
{
    ASERTO_TEXTO(org != NULL, "(org) != NULL");
    ASERTO_TEXTO(esq != NULL, "(esq) != NULL");
    if (org == NULL || esq == NULL)
        return;
    vistaAmpliadaAnterior = vistaAmpliada;
    vistaAmpliada = 0;
    // Half a side is added all round, which doubles the window about its centre: (0, 0)-(10, 20)
    // becomes (-5, -10)-(15, 30).
    const double hx = (esq->x - org->x) / 2.0, hy = (esq->y - org->y) / 2.0;
    const punto_t a = {org->x - hx, org->y - hy}, b = {esq->x + hx, esq->y + hy};
    // The map takes the doubled window only while the screen window is derived from it; the map's
    // final window is set afterwards. Swapping these steps would derive the screen window from the
    // wrong limits.
    esc_VentanaMapa(&a, &b);
    punto_t o, e;
    esc_PantallaComoMapa(&o, &e);
    mm_pon_ventana(p_crea(o.x, o.y), p_crea(e.x, e.y));
    esc_VentanaMapa(org, esq);
    ente_cambio_ventana();
}

static void termina_arrastre(void)
{
    libera(&s_ultima);
    libera(&s_primera);
    s_hay_primera = FALSO;
}

int mm_evento_zoom(char tecla)
{
    const int16_t z = ente_zona_pulsacion();
    const BOOL modo = ente_modo_zoom();
    const BOOL sobre = z == ENTE_ZONA_MAPA || (z == ENTE_ZONA_DIBUJO && modo);
    const int16_t codigo = z == ENTE_ZONA_MAPA ? 0 : (modo && z == ENTE_ZONA_DIBUJO ? 1 : 2);
    // Results: -1 when the key is -1, 0 while the zoom goes on, 1 when it is cancelled with '2',
    // and 2 when a new window has been taken.
    if (tecla == -1) {
        if (s_hay_primera && sobre)
            redibuja_actual();
        termina_arrastre();
        return -1;
    }
    if (!sobre) {
        // When the pointer leaves the zones the current window replaces the rubber rectangle, once
        // only because s_ultima is then cleared. The first corner is kept, so the drag resumes on
        // return.
        if (s_ultima != NULL) {
            if (s_hay_primera)
                redibuja_actual();
            libera(&s_ultima);
        }
        return 0;
    }
    const punto_t P = ente_punto_pulsacion();
    // Redrawn only when the pointer has moved or has just come back, which avoids erasing and
    // drawing the same rectangle on every event.
    if (s_hay_primera && (s_ultima == NULL || !p_igual(&P, s_ultima)))
        mm_dibuja_ventana(s_primera, &P, codigo);
    if (tecla == '1') {
        sonido_pitido(SONIDO_DEFECTO);
        if (!s_hay_primera) {
            s_primera = p_crea(P.x, P.y);
            s_hay_primera = CIERTO;
            // Both corners are the same point here, so no window results and the call just erases
            // the current rectangle.
            mm_dibuja_ventana(s_primera, &P, codigo);
        } else if (!p_igual(&P, s_primera)) {
            punto_t o, e;
            // A window too small in either direction is not accepted; the drag continues from the
            // same first corner.
            if (mm_convierte_ventana(s_primera, &P, codigo, &o, &e)) {
                // The rectangle must go before the view changes, because its stored corners match
                // the pixels on screen only under the old view.
                mm_dibuja_ventana(NULL, NULL, codigo);   // the rubber rectangle goes
                camb_vent(&o, &e);
                // The same hand-over as in pon_actual, with new points made from the fitted
                // corners because o and e are local.
                libera_ventana(&s_previa);
                s_previa = s_actual;
                s_actual.origen = p_crea(o.x, o.y);
                s_actual.esquina = p_crea(e.x, e.y);
                s_actual.codigo = codigo;
                termina_arrastre();
                redibuja_actual();
                if (modo)
                    ente_zoom_off();
                vistaAmpliadaAnterior = vistaAmpliada;
                vistaAmpliada = 1;
                ente_cambio_ventana();
                return 2;
            }
        }
    } else if (tecla == '2') {
        sonido_pitido(SONIDO_EXCLAMACION);
        if (s_hay_primera)
            redibuja_actual();
        termina_arrastre();
        return 1;
    }
    libera(&s_ultima);
    s_ultima = p_crea(P.x, P.y);
    return 0;
}

void mm_olvida_dibujo(void)
{
    // Frees the corners without erasing anything, so the next drawing will not XOR a rectangle
    // that is no longer on the screen.
    libera(&s_dib_o);
    libera(&s_dib_e);
}

void mm_libera(void)
{
    // Releases both windows, the drawn corners and any drag, and returns the codes and flags to
    // their starting values, so the module can be used again.
    libera_ventana(&s_actual);
    libera_ventana(&s_previa);
    mm_olvida_dibujo();
    termina_arrastre();
    s_actual.codigo = s_previa.codigo = 2;
    vistaAmpliada = vistaAmpliadaAnterior = 0;
}

// ---------------------------------------------------------------- state

void mm_pon_vista_ampliada(int16_t ampliada) { vistaAmpliada = ampliada ? 1 : 0; }

int16_t mm_vista_ampliada(void) { return vistaAmpliada; }

static BOOL copia(const punto_t *a, const punto_t *b, punto_t *o, punto_t *e)
{
    // Copies by value, so the caller never holds the module's points. Either output may be NULL,
    // which makes the call a plain test for existence.
    if (a == NULL || b == NULL)
        return FALSO;
    if (o != NULL)
        *o = *a;
    if (e != NULL)
        *e = *b;
    return CIERTO;
}

BOOL mm_ventana_actual(punto_t *o, punto_t *e) { return copia(s_actual.origen, s_actual.esquina, o, e); }
BOOL mm_ventana_previa(punto_t *o, punto_t *e) { return copia(s_previa.origen, s_previa.esquina, o, e); }
BOOL mm_rectangulo_dibujado(punto_t *o, punto_t *e) { return copia(s_dib_o, s_dib_e, o, e); }

BOOL mm_primera_esquina(punto_t *p)
{
    if (!s_hay_primera || s_primera == NULL)
        return FALSO;
    if (p != NULL)
        *p = *s_primera;
    return CIERTO;
}
