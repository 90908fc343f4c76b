// linmens.cpp - the message line: kept text, painting, two-part lines.
//
// Fault mended: asking for the kept text of a line never written was an
// assertion (the end of the program) and answered nothing; a caller that
// saves the line around its own messages (the column checks) does so at any
// time, so it gets the empty text and the colours of a first message.
#define MODULO_FUENTE "linmens (DIALOGOS)"

#include "linmens.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "atrib.h"
#include "bucledlg.h"
#include "plat_dibujo.h"
#include "primitiv.h"
#include "textofmt.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkstr.h"
#include "zonas.h"

// Keeps the last message in one heap buffer, with its colours, and paints it in the strip under
// the drawing zone. The writing functions end in muestra, which stores the text and calls
// lm_Dibuja. Two pairs of colours are kept apart: those the setters choose for the next message,
// and those the kept message was painted with. For an aligned pair of texts the split is
// remembered too, so that lm_Redibuja can lay the two out again when the line has another width.
static char *s_pBufMsj = NULL;
static int16_t s_tinta = 7, s_fondo = 0;           // for the next messages
static BOOL s_colores = FALSO;                      // set on first use
static int16_t s_tintaMsj = 7, s_fondoMsj = 0;     // of the kept message
static BOOL s_escrito = FALSO;
static int16_t s_anchoAlin = 0, s_largo1 = 0, s_inicio2 = 0;

// The colour setters call this before they store a colour. Otherwise the first message would run
// it later and put 7 and 0 over the chosen colours.
int16_t lm_Inicializa(void)
{
    if (s_colores) return 1;
    s_tinta = 7;
    s_fondo = 0;
    s_colores = CIERTO;
    return 0;
}

// Copies at most tam - 1 bytes and always ends the copy.
static void copia(char *dest, const char *org, size_t tam)
{
    size_t n = strlen(org);
    // tam must be at least 1, since the subtraction is unsigned. With 161, a text of 200 bytes
    // keeps its first 160.
    if (n > tam - 1) n = tam - 1;
    memcpy(dest, org, n);
    dest[n] = '\0';
}

static void buffer(void)
{
    if (s_pBufMsj == NULL) s_pBufMsj = static_cast<char *>(mem_calloc(LIN_TAM_BUFFER, 1));
}

void lm_Libera(void)
{
    if (s_pBufMsj != NULL) mem_free(s_pBufMsj);
    s_pBufMsj = NULL;
    s_colores = FALSO;
    s_tinta = s_tintaMsj = 7;
    s_fondo = s_fondoMsj = 0;
    s_escrito = FALSO;
    s_anchoAlin = s_largo1 = s_inicio2 = 0;
}

BOOL lm_HayMensaje(void) { return s_escrito; }
void lm_LimpiaMensaje(void) { s_escrito = FALSO; }

int16_t lm_Ancho(void)
{
    int16_t fx = d_FONTX();
    return fx > 0 ? static_cast<int16_t>(d_PANTXSIZE() / fx) : 0;
}

void lm_Dibuja(int16_t tinta, int16_t fondo, const char *texto)
{
    plat_hwnd_t hw;
    plat_dc_t *hdc;
    plat_hwnd_t principal = bucle_GetVentanaPrincipal();
    if (principal == NULL) return;
    bucle_ActivaVentana(principal, NULL, &hw, &hdc);
    tguardar();
    tfuente2();
    int16_t ancho = lm_Ancho();
    int16_t cmd, x1, y1, x2, y2;
    // The caller's clipping is saved here and put back as the last step, because the strip needs a
    // rectangle of its own: 600 rows and a font of 16 give rows 584 to 599.
    d_GetClip(&cmd, &x1, &y1, &x2, &y2);
    int16_t arriba = static_cast<int16_t>(d_YSIZE() - d_FONTY());
    d_Clip(CLIP_OUT, 0, arriba, static_cast<int16_t>(d_PANTXSIZE() - 1), static_cast<int16_t>(d_YSIZE() - 1));
    d_MueveA(0, arriba);
    if (d_NCOLORES() <= 2) {
        tinverso(1);
    } else {
        tcolor(tinta);
        tfondo(fondo);
    }
    d_RellenaRectangulo(d_NCOLORES() <= 2 ? 0 : fondo, 0, arriba, d_PANTXSIZE(), d_FONTY());
    // the text left-aligned and padded to the line, in pieces that fit the
    // formatting buffer however wide the line is
    const char *t = texto != NULL ? texto : "";
    int largo = static_cast<int>(strlen(t));
    // With a width of 300, a text of 320 and pieces of at most 255, this writes 255 and then 45.
    // The last 20 characters are dropped, and the padding below starts at -20 and writes nothing.
    for (int hecho = 0; hecho < largo && hecho < ancho;) {
        int trozo = largo - hecho;
        if (trozo > ancho - hecho) trozo = ancho - hecho;
        if (trozo > TXF_TAM_BUFFER - 1) trozo = TXF_TAM_BUFFER - 1;
        d_TextoFormato("%.*s", trozo, t + hecho);
        hecho += trozo;
    }
    for (int resto = ancho - largo; resto > 0;) {
        int trozo = resto > TXF_TAM_BUFFER - 1 ? TXF_TAM_BUFFER - 1 : resto;
        d_TextoFormato("%-*s", trozo, "");
        resto -= trozo;
    }
    treponer();
    bucle_RestauraVentana(principal, NULL, hw, hdc);
    d_Clip(cmd, x1, y1, x2, y2);
}

static void muestra(const char *texto)
{
    s_escrito = CIERTO;
    lm_Inicializa();
    buffer();
    // Given the kept buffer itself, there is nothing to copy and the message stays in its own
    // colours, whatever has been chosen for the next one.
    if (texto != s_pBufMsj) {
        copia(s_pBufMsj, texto != NULL ? texto : "", LIN_TAM_BUFFER);
        s_tintaMsj = s_tinta;
        s_fondoMsj = s_fondo;
    }
    lm_Dibuja(s_tintaMsj, s_fondoMsj, s_pBufMsj);
    s_anchoAlin = s_largo1 = s_inicio2 = 0;
}

void lm_Mensaje(const char *fmt, ...)
{
    buffer();
    // The kept text is shown as it is, not used as a format, so a percent sign in it does no harm.
    if (fmt == s_pBufMsj || fmt == NULL) {
        muestra(fmt == NULL ? "" : s_pBufMsj);
        return;
    }
    char t[LIN_TAM_BUFFER];
    va_list ap;
    va_start(ap, fmt);
    int n = vsnprintf(t, sizeof t, fmt, ap);   // a longer text is cut at 160 characters
    va_end(ap);
    if (n < 0) t[0] = '\0';
    muestra(t);
}

void lm_MensajeColor(const char *texto, int16_t tinta, int16_t fondo)
{
    lm_ColorTexto(tinta);
    lm_ColorFondo(fondo);
    lm_Mensaje("%s", texto != NULL ? texto : "");
}

void lm_ColorTexto(int16_t color)
{
    lm_Inicializa();
    if (d_NCOLORES() > 2) s_tinta = color;
}

void lm_ColorFondo(int16_t color)
{
    lm_Inicializa();
    if (d_NCOLORES() > 2) s_fondo = color;
}

void lm_Mensaje2(const char *men1, const char *men2, BOOL alinear)
{
    ASERTO(men1 != NULL);
    if (men1 == NULL) return;
    if (men2 == NULL) {
        lm_Mensaje("%s", men1);
        return;
    }
    int16_t w = lm_Ancho();
    int l1 = static_cast<int>(strlen(men1)), l2 = static_cast<int>(strlen(men2));
    int r = w - l1;
    char t[LIN_TAM_BUFFER];
    int n;
    BOOL derecha = alinear && l2 < r;
    // On a line of 80 with a first text of 10, r is 70 and a second text of 5 is padded to end at
    // the edge, starting at 75. The strict comparison leaves at least one blank between them.
    if (derecha) n = snprintf(t, sizeof t, "%s%*s", men1, r, men2);
    else if (alinear) n = snprintf(t, sizeof t, "%s %s", men1, men2);
    else n = snprintf(t, sizeof t, "%s%s", men1, men2);
    if (n >= LIN_TAM_BUFFER) error_interno_msg("strlen(t) < LIN_TAM_BUFFER", MODULO_FUENTE, __LINE__, t, FALSO);
    lm_Mensaje("%s", t);
    // Set after lm_Mensaje, because muestra clears the split.
    if (alinear) {
        s_anchoAlin = w;
        s_largo1 = static_cast<int16_t>(l1);
        s_inicio2 = static_cast<int16_t>(derecha ? w - l2 : l1 + 1);
    }
}

void lm_GetMensaje(char **msj, int16_t *fcol, int16_t *bcol)
{
    ASERTO_TEXTO(msj != NULL && fcol != NULL && bcol != NULL, "msj != NULL && fcolMsj != NULL && bcolMsj != NULL");
    if (msj == NULL || fcol == NULL || bcol == NULL) return;
    ASERTO(*msj == NULL);
    *msj = cad_duplica(s_pBufMsj != NULL ? s_pBufMsj : "");   // a line never written is empty
    *fcol = s_tintaMsj;
    *bcol = s_fondoMsj;
}

void lm_Redibuja(void)
{
    if (s_pBufMsj == NULL) return;
    int16_t tinta = s_tinta, fondo = s_fondo;
    BOOL escrito = s_escrito;
    // The kept colours stand in for the next ones while repainting, since lm_Mensaje2 would store
    // the new ones with the text. They are put back at the end with s_escrito, so a repaint does
    // not count as a new message.
    s_tinta = s_tintaMsj;
    s_fondo = s_fondoMsj;
    if (s_anchoAlin == 0 || s_anchoAlin == lm_Ancho()) {
        int16_t a = s_anchoAlin, l = s_largo1, i = s_inicio2;
        muestra(s_pBufMsj);
        s_anchoAlin = a;
        s_largo1 = l;
        s_inicio2 = i;
    } else {
        char men1[LIN_TAM_BUFFER], men2[LIN_TAM_BUFFER];
        copia(men1, s_pBufMsj, static_cast<size_t>(s_largo1) + 1 <= sizeof men1 ? static_cast<size_t>(s_largo1) + 1 : sizeof men1);
        // The start is held inside the text, which may have been cut shorter than the split
        // recorded.
        size_t ini = static_cast<size_t>(s_inicio2) < strlen(s_pBufMsj) ? static_cast<size_t>(s_inicio2) : strlen(s_pBufMsj);
        copia(men2, s_pBufMsj + ini, sizeof men2);
        lm_Mensaje2(men1, men2, CIERTO);
    }
    s_tinta = tinta;
    s_fondo = fondo;
    s_escrito = escrito;
}
