// cap.cpp - picking by a point or a window (cap.h).
#include "cap.h"

#include "atrib.h"
#include "calc2.h"
#include "cursores.h"
#include "defmath.h"
#include "entestad.h"
#include "escalas.h"
#include "primitiv.h"
#include "sonido.h"
#include "zonas.h"

#define PATRON_CRUCE_GRANDE 0xF8F8   // dash of a crossing window on large screens
#define PATRON_CRUCE 0xD739          // and on the others
#define COLOR_VENTANA 13
#define EVENTO_TECLEADO 8            // a point typed in the coordinate line

static int16_t s_estado = CAPTURA_NO_CAPTURA;
static punto_t s_punto;                    // last cursor position (world)
static punto_t s_marca;                    // its screen position, what is drawn
static BOOL s_hayMarca = FALSO;            // s_marca is on screen
static punto_t s_esquina, s_esquinaPant;   // first corner of a window (world, screen)
static BOOL s_hayEsquina = FALSO;
static BOOL s_marcaSinCaja = FALSO;        // how the mark on screen was drawn

/* ---------------------------------------------------------------- the mark */

// Screen positions exist only with a main window laid out.
static BOOL hay_pantalla(void) { return d_XSIZE() > 0; }

static punto_t a_pantalla(const punto_t *p)
{
    if (!hay_pantalla()) return punto_t{0, 0};
    punto_t *q = esc_PuntoAPantalla(p);
    punto_t r = *q;
    p_libera(q);
    return r;
}

// Screen rows count from the bottom; the primitives want them from the top.
static int16_t fila(double y) { return (int16_t)(d_YSIZE() - (int16_t)y - 1); }

void cap_dibuja_marca(BOOL sinCaja)
{
    if (!(s_estado == CAPTURA_PUNTO && !sinCaja)) cur_Pixel();
    if (!hay_pantalla()) return;
    int16_t cmd, x1, y1, x2, y2;
    d_GetClip(&cmd, &x1, &y1, &x2, &y2);
    gguardar();
    gmodo_xor();
    if (d_NCOLORES() > 2) gcolor(COLOR_VENTANA);
    d_ClipPantalla();
    const int16_t mx = (int16_t)s_marca.x, my = fila(s_marca.y);
    if (s_estado == CAPTURA_PUNTO && !sinCaja) {
        const int16_t m = CAP_LADO_CAJA / 2;
        glinea(0xFFFF);
        d_Rectangulo((int16_t)(mx - m), (int16_t)(my - m), (int16_t)(mx + m), (int16_t)(my + m));
    } else if ((s_estado == CAPTURA_DENTRO || s_estado == CAPTURA_CRUCE) && s_hayEsquina) {
        if (s_estado == CAPTURA_DENTRO) glinea(0xFFFF);
        else glinea(d_TAMPANT() == 2 ? PATRON_CRUCE_GRANDE : PATRON_CRUCE);
        d_Rectangulo((int16_t)s_esquinaPant.x, fila(s_esquinaPant.y), mx, my);
    }
    greponer();
    d_Clip(cmd, x1, y1, x2, y2);
}

// The mark as it was drawn is drawn again (erased) and forgotten.
static void borra_marca(void)
{
    if (!s_hayMarca) return;
    cap_dibuja_marca(s_marcaSinCaja);
    s_hayMarca = FALSO;
}

static void pon_marca(BOOL sinCaja)
{
    s_marca = a_pantalla(&s_punto);
    s_marcaSinCaja = sinCaja;
    cap_dibuja_marca(sinCaja);
    s_hayMarca = CIERTO;
}

static void termina(const cap_datos_t *d, int16_t estado)
{
    s_hayEsquina = FALSO;
    if (d->estadoFinal != NULL) *d->estadoFinal = estado;
    s_estado = CAPTURA_NO_CAPTURA;
    cur_Cruz();
}

/* ---------------------------------------------------------------- the event */

// The running operation's event: EVENTO_TECLEADO with the point typed in
// the coordinate line, else the zone of the pointer event.
static int16_t evento_operacion(punto_t *p)
{
    punto_t *t = NULL;
    if (c2_punto_tecleado(&t) && t != NULL) {
        *p = *t;
        p_libera(t);
        return EVENTO_TECLEADO;
    }
    return ente_zona_pulsacion();
}

int cap_captura(const cap_datos_t *d)
{
    if (d == NULL) return 0;
    if (d->opcion == -1) {   // the row is left
        c2_punto_tecleado(NULL);
        borra_marca();
        termina(d, s_estado);
        return -1;
    }

    punto_t p = {0, 0}, lectura = {0, 0};
    int16_t tipo;
    if ((s_estado == CAPTURA_NO_CAPTURA || s_estado == CAPTURA_PUNTO) && !d->leerDeOperacion)
        tipo = ente_zona_pulsacion();
    else
        tipo = evento_operacion(&p);
    if (tipo == ENTE_ZONA_DIBUJO) {
        p = ente_punto_pulsacion();
        lectura = ente_punto_pulsacion_tableta();
    } else if (tipo == EVENTO_TECLEADO) {
        lectura = p;
    } else {
        // Outside the drawing zone: the mark goes; a pending first corner
        // stays, so that the window resumes when the pointer comes back.
        borra_marca();
        s_estado = CAPTURA_NO_CAPTURA;
        return 0;
    }

    if (s_estado == CAPTURA_NO_CAPTURA) s_estado = CAPTURA_PUNTO;

    if (!s_hayMarca || !p_igual(&p, &s_punto)) {
        if (s_hayMarca) borra_marca();
        else if (d->sinCaja) cur_Cruz();
        if (s_hayEsquina) s_estado = p.x > s_esquina.x ? CAPTURA_DENTRO : CAPTURA_CRUCE;
        s_punto = p;
        pon_marca(d->sinCaja);
    }

    if (d->tecla == CAP_TECLA_SELECCION) {
        if (s_estado == CAPTURA_PUNTO) {
            sonido_pitido(0);
            const double lado = hay_pantalla() ? esc_PixelsAMetros(CAP_LADO_CAJA) : 0.0;
            const punto_t caja = {lado, lado};
            const int r = d->funcion != NULL ? d->funcion(CAPTURA_PUNTO, d->arg1, d->arg2, &lectura, &caja) : 0;
            if (d->resultado != NULL) *d->resultado = r;
            borra_marca();
            if (r) {
                termina(d, CAPTURA_PUNTO);
                return 2;
            }
            // Refused: the click becomes the first corner of a window.
            s_estado = CAPTURA_DENTRO;
            s_esquina = s_punto;
            s_esquinaPant = a_pantalla(&s_punto);
            s_hayEsquina = CIERTO;
        } else {
            const int16_t estado = s_estado;
            const int r = d->funcion != NULL ? d->funcion(estado, d->arg1, d->arg2, &s_esquina, &s_punto) : 0;
            if (d->resultado != NULL) *d->resultado = r;
            sonido_pitido(r ? 0 : 2);
            borra_marca();
            termina(d, estado);
            return 2;
        }
    }

    if (d->tecla == CAP_TECLA_ANULAR && tipo == ENTE_ZONA_DIBUJO) {
        borra_marca();
        if (s_estado == CAPTURA_PUNTO) {
            termina(d, CAPTURA_PUNTO);
            return CAP_TECLA_ANULAR;
        }
        s_hayEsquina = FALSO;   // back to point mode, the capture goes on
        s_estado = CAPTURA_PUNTO;
    }
    return 0;
}

/* ---------------------------------------------------------------- state */

int16_t cap_estado(void) { return s_estado; }
BOOL cap_hay_esquina(void) { return s_hayEsquina; }

void cap_reinicia(void)
{
    s_estado = CAPTURA_NO_CAPTURA;
    s_hayMarca = s_hayEsquina = FALSO;
    s_marcaSinCaja = FALSO;
    s_punto = s_marca = s_esquina = s_esquinaPant = punto_t{0, 0};
}

BOOL cap_punto_evento(char *tecla, punto_t *p)
{
    punto_t *t = NULL;
    if (c2_punto_tecleado(&t) && t != NULL) {
        *p = *t;
        p_libera(t);
        *tecla = CAP_TECLA_SELECCION;
        return CIERTO;
    }
    if (ente_zona_pulsacion() != ENTE_ZONA_DIBUJO) return FALSO;
    *p = ente_punto_pulsacion();
    return CIERTO;
}

/* ---------------------------------------------------------------- capture box */

void cap_caja_captura(const punto_t *p, punto_t *c1, punto_t *c2)
{
    const double w = esc_PixelsAMetros(CAP_LADO_CAJA), h = esc_PixelsAMetros(CAP_LADO_CAJA);
    p_asigna(p->x - w / 2.0, p->y - h / 2.0, c1);
    p_asigna(p->x + w / 2.0, p->y + h / 2.0, c2);
}

// v between a and b, in either order, with the comparisons' tolerance.
static BOOL entre(double v, double a, double b)
{
    return (ES_MAYOR_IGUAL(v, a) && ES_MENOR_IGUAL(v, b)) || (ES_MENOR_IGUAL(v, a) && ES_MAYOR_IGUAL(v, b));
}

BOOL cap_punto_en_caja(const punto_t *p, const punto_t *c1, const punto_t *c2)
{
    return entre(p->x, c1->x, c2->x) && entre(p->y, c1->y, c2->y) ? CIERTO : FALSO;
}
