// textofmt.cpp - dialogs at a place; formatted texts written with bounds.
#define MODULO_FUENTE "textofmt (DIALOGOS)"

#include "textofmt.h"

#include <cstdio>

#include "ayuda.h"
#include "bucledlg.h"
#include "primitiv.h"
#include "veassert.h"

// Places a dialog by rewriting its rectangle before a run that does not centre it, and writes
// formatted text through one bounded helper. The two text functions differ only in their static
// buffer, so a second call to the same one overwrites the text of the first.
static char s_buffer[TXF_TAM_BUFFER];
static char s_buffer2[TXF_TAM_BUFFER];

int16_t dlg_EjecutaDlogEnPosicion(qdlog qdlog, int16_t x, int16_t y, BOOL conAyuda, dlg_func_fin_t funcFin)
{
    ASERTO_PUNTERO(qdlog);
    if (qdlog == NULL) return 0;
    rect16_t &r = qdlog->rect;
    // The size is taken before the corner moves; afterwards these differences would be wrong.
    int16_t ancho = static_cast<int16_t>(r.right - r.left), alto = static_cast<int16_t>(r.bottom - r.top);
    r.left = x;
    r.top = y;
    r.right = static_cast<int16_t>(x + ancho);
    r.bottom = static_cast<int16_t>(y + alto);
    qdlog->rectAplicado = r;
    if (conAyuda) return hlp_EjecutaDlogAyudaSinCentrar(qdlog, funcFin);
    return dlg_EjecutaDlogFuncSinCentrar(qdlog, funcFin);
}

static int escribe(char *buffer, const char *formato, va_list ap)
{
    if (formato == NULL) return 0;
    int n = vsnprintf(buffer, TXF_TAM_BUFFER, formato, ap);
    if (n < 0) {
        buffer[0] = '\0';
        n = 0;
    }
    // vsnprintf returns the length the whole text needs, not what it stored: 200 becomes 167 here.
    if (n > TXF_TAM_BUFFER - 1) n = TXF_TAM_BUFFER - 1;   // cut to the buffer
    d_Texto(buffer);
    return n;
}

int d_TextoFormato(const char *formato, ...)
{
    va_list ap;
    va_start(ap, formato);
    int n = escribe(s_buffer, formato, ap);
    va_end(ap);
    return n;
}

int d_TextoFormato2(const char *formato, ...)
{
    va_list ap;
    va_start(ap, formato);
    int n = escribe(s_buffer2, formato, ap);
    va_end(ap);
    return n;
}
