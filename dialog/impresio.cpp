// impresio.cpp - print jobs on text files and printers.
#define MODULO_FUENTE "impresio (DIALOGOS)"

#include "impresio.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <string>

#include "bucledlg.h"
#include "cursores.h"
#include "dlgimpr.h"
#include "dlginfo.h"
#include "formlist.h"
#include "velkspy.h"
#include "plat_dibujo.h"
#include "plat_fuente.h"
#include "primitiv.h"
#include "progreso.h"
#include "scrtext.h"
#include "veassert.h"
#include "velkftxt.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "velktime.h"

/* ---------------------------------------------------------------- job state */

static vimpr_salida_t *salida_prn = NULL;
// Once this is FALSO the job prints no more text, and im_FinImpresion returns it as the result.
// Only im_ComienzaImpresion raises it again.
static BOOL s_continuar = FALSO;
// The job's own copy of the page layout. On a printer it holds the computed lines and columns,
// with all margins at 0.
static vimpr_datos_t s_datos;
// Lines reserved on the current page through ima_aimprimir. im_Imprime does not count what it
// prints, so callers must reserve first.
static int32_t s_lineaActual = 0;
// Counts page changes, so it is still 0 while the first page is printed.
static int32_t s_numPaginas = 0;
static BOOL s_margenPendiente = FALSO;   // the first line's left margin is still to print
// Starting or ending a job does not reset the indentation; it lasts until im_PonSangria or
// im_Reinicia changes it.
static int16_t s_anchoSangria = 4, s_nivelSangria = 0;
static BOOL IMA_COMPRIMIDO = FALSO, IMA_NEGRITA = FALSO;
// Copies of the progress messages, ended by a NULL entry; im_FinImpresion frees them.
static char **IMA_MENS = NULL;
static progreso_t *IMA_PROGRESO = NULL;
static char *s_fecha = NULL, *s_hora = NULL;
static BOOL s_errorEscritura = FALSO;     // told once a job
// Borrowed from im_ImprimeCadenas, and set only while it starts a job, so that
// im_ComienzaImpresion can see whether the listing needs compressed type.
static const array_t *CADENAS_VELKLIST = NULL;

// printer only
static plat_fuente_t *s_hFont = NULL;
static const plat_fuente_t *s_fuenteAnterior = NULL;   // selected before the job, put back at its end
// What has been opened at the device and must still be closed.
static BOOL s_cerrarDoc = FALSO, s_cerrarPag = FALSO;
static plat_punto_t s_origen = {0, 0};
static int32_t s_altoLinea = 0;
static int32_t s_x = 0, s_y = 0;                      // current position (device pixels)
static std::string s_tramo;                           // plain characters not drawn yet (ANSI)
static int32_t s_xTramo = 0;

// An output with a file counts as a file even if it has a device too; NULL is neither kind.
static BOOL es_fichero(const vimpr_salida_t *s) { return s != NULL && s->file != NULL; }
static BOOL es_impresora(const vimpr_salida_t *s) { return s != NULL && s->file == NULL && s->hdc != NULL; }

static BOOL hay_trabajo(void)
{
    ASERTO_TEXTO(salida_prn != NULL, "salida_prn != NULL");
    return salida_prn != NULL;
}

/* ---------------------------------------------------------------- file writes */

// A failed write stops the job; the user is told once.
static void falla_escritura(void)
{
    s_continuar = FALSO;
    if (!s_errorEscritura) {
        s_errorEscritura = CIERTO;
        di_DlogErrorEntorno(IM_TEXTO_ERROR_ESCRITURA, 0);
    }
}

static void escribe_fichero(FILE *f, const char *texto, size_t n)
{
    if (n == 0)
        return;
    if (fwrite(texto, 1, n, f) != n || ferror(f))
        falla_escritura();
}

static void vacia_fichero(FILE *f)
{
    // Flushing brings out errors that fwrite could not report while the text was still in the
    // buffer.
    if (fflush(f) != 0 || ferror(f))
        falla_escritura();
}

/* ---------------------------------------------------------------- the printer */

static int32_t ancho_celda(void)
{
    plat_metricas_t m;
    plat_imp_metricas(salida_prn->hdc, &m);
    return m.ancho_medio;
}

static int32_t alto_celda(void)
{
    plat_metricas_t m;
    plat_imp_metricas(salida_prn->hdc, &m);
    return m.alto;
}

// Draws the plain characters gathered so far at the place they started.
static void dibuja_tramo(void)
{
    if (s_tramo.empty())
        return;
    // Without an open page the run is dropped, not kept for the next one.
    if (salida_prn != NULL && salida_prn->hdc != NULL && s_cerrarPag)
        plat_imp_texto(salida_prn->hdc, s_xTramo, s_y, s_tramo.c_str());
    s_tramo.clear();
}

// Courier New, six lines an inch, 10 (or 17 compressed) characters an inch.
static void crea_fuente(void)
{
    if (!es_impresora(salida_prn))
        return;
    // The waiting characters belong to the font selected so far and must be drawn before it
    // changes.
    dibuja_tramo();
    plat_imp_t *hdc = salida_prn->hdc;
    const int ppx = plat_imp_capacidad(hdc, PLAT_CAP_LOGPIXELSX);
    const int ppy = plat_imp_capacidad(hdc, PLAT_CAP_LOGPIXELSY);
    // Columns in 8 inches: 80 / 8 = 10 an inch and 136 / 8 = 17. At 600 dots an inch the height is
    // 100, and the rounded width is (4800 + 40) / 80 = 60, or 35 when compressed.
    const int div = IMA_COMPRIMIDO ? 136 : 80;
    plat_fuente_logica_t lf;
    memset(&lf, 0, sizeof lf);
    lf.alto = ppy / 6;
    lf.ancho = (ppx * 8 + div / 2) / div;
    lf.peso = IMA_NEGRITA ? PLAT_PESO_NEGRITA : PLAT_PESO_NORMAL;
    lf.paso = PLAT_PASO_FIJO;
    lf.familia = PLAT_FAMILIA_MODERN;
    snprintf(lf.cara, sizeof lf.cara, "%s", "Courier New");
    plat_fuente_t *nueva = plat_fuente_crea(&lf);
    if (nueva == NULL)
        return;   // the font selected before stays
    const plat_fuente_t *antes = plat_dc_pon_fuente(plat_imp_dc(hdc), nueva);
    // The old font is freed only after the new one has taken its place in the device. The first
    // time, the font found there is the device's own and is kept for libera_fuente to put back.
    if (s_hFont != NULL)
        plat_fuente_libera(s_hFont);
    else
        s_fuenteAnterior = antes;
    s_hFont = nueva;
}

static void libera_fuente(void)
{
    if (s_hFont == NULL)
        return;
    // The font must be out of the device before it is freed.
    if (salida_prn != NULL && salida_prn->hdc != NULL)
        plat_dc_pon_fuente(plat_imp_dc(salida_prn->hdc), s_fuenteAnterior);
    plat_fuente_libera(s_hFont);
    s_hFont = NULL;
    s_fuenteAnterior = NULL;
}

static void caracter_impresora(unsigned char c)
{
    ASERTO(salida_prn != NULL && salida_prn->hdc != NULL);
    if (salida_prn == NULL || salida_prn->hdc == NULL)
        return;
    // A carriage return changes only the column and a line feed only the row, so a new line needs
    // both. Either one first draws the run, which uses the current s_y.
    if (c == '\r') {
        dibuja_tramo();
        s_x = s_origen.x;
        return;
    }
    if (c == '\n') {
        dibuja_tramo();
        s_y += s_altoLinea;
        return;
    }
    const int32_t w = ancho_celda();
    // In the OEM character set these codes are the box-drawing characters. They are drawn as
    // strokes with the full line height, so they are not added to the text run, and whatever was
    // gathered before them goes out first.
    if (c >= 179 && c <= 218) {
        dibuja_tramo();
        if (s_cerrarPag)
            st_TrazaCaracterCaja(plat_imp_dc(salida_prn->hdc), c, s_x, s_y, w, s_altoLinea,
                                 s_y + alto_celda() / 2);
        s_x += w;
        return;
    }
    char uno[2] = {static_cast<char>(c), '\0'};
    // Converted after the box test, which relies on the OEM code.
    d_OemAAnsi(uno);
    // The run is drawn later, when s_x has moved on, so its starting column is noted with the
    // first character.
    if (s_tramo.empty())
        s_xTramo = s_x;
    s_tramo += uno[0];
    s_x += w;
}

/* ---------------------------------------------------------------- pages */

static void abre_pagina(void)
{
    if (es_fichero(salida_prn)) {
        // In a file the top margin is made of empty lines; a printer page begins at s_origen
        // instead.
        for (int i = 0; i < s_datos.margenSup && s_continuar; i++)
            escribe_fichero(salida_prn->file, "\n", 1);
        return;
    }
    if (!es_impresora(salida_prn) || !s_continuar)
        return;
    plat_imp_t *hdc = salida_prn->hdc;
    // The document is started with its first page, so a job that prints nothing leaves none at the
    // device.
    if (!s_cerrarDoc) {
        char *puerto = NULL;
        vimpr_puerto_actual(NULL, &puerto);   // recorded by the device only
        // Both flags take the same result: a document that could not start stops the job and is
        // not ended later.
        s_continuar = s_cerrarDoc = plat_imp_inicia_documento(hdc, "Documento VELK") > 0 ? CIERTO : FALSO;
        if (puerto != NULL)
            cad_libera(puerto);
        if (!s_continuar)
            return;
    }
    if (s_cerrarPag)
        return;
    s_continuar = s_cerrarPag = plat_imp_inicia_pagina(hdc) ? CIERTO : FALSO;
    if (!s_continuar)
        return;
    // Selected again for each page; then the position goes back to the origin.
    if (s_hFont != NULL)
        plat_dc_pon_fuente(plat_imp_dc(hdc), s_hFont);
    s_x = s_origen.x;
    s_y = s_origen.y;
    s_tramo.clear();
}

static void cierra_pagina(BOOL salto)
{
    if (es_fichero(salida_prn)) {
        // Passes through im_Imprime, so a stopped job writes nothing here. Neither text has a line
        // feed, so no left margin follows.
        im_Imprime("i_CierraPagina", NULL, salto ? "\r\f" : "\r");
        return;
    }
    if (es_impresora(salida_prn) && s_cerrarPag) {
        dibuja_tramo();
        // Cleared before the call, so a page whose end fails is not ended a second time.
        s_cerrarPag = FALSO;
        // a failure before the end of the page stays a failure
        const BOOL bien = plat_imp_termina_pagina(salida_prn->hdc);
        s_continuar = s_continuar && bien;
    }
}

static void cierra_progreso(void)
{
    // May be called more than once: ima_aimprimir closes the window as soon as the job stops, and
    // im_FinImpresion calls this again.
    if (IMA_PROGRESO != NULL) {
        prg_fin(IMA_PROGRESO);
        IMA_PROGRESO = NULL;
    }
}

/* ---------------------------------------------------------------- start and end */

BOOL im_HayTrabajo(void) { return salida_prn != NULL; }

// Lines, columns, origin and line height of the printer page; FALSO when
// nothing fits.
static BOOL calcula_pagina(vimpr_datos_t *d)
{
    int32_t alto = 0;
    // The result depends on the font selected, so it must be worked out again after a change of
    // pitch.
    if (!vimpr_calcula_pagina(salida_prn->hdc, d, &s_origen, &alto))
        return FALSO;
    s_altoLinea = alto;
    return CIERTO;
}

BOOL im_ComienzaImpresion(vimpr_salida_t *salida, vimpr_datos_t *datosImpr, const char *const *valores)
{
    ASERTO_PUNTERO(salida);
    ASERTO_TEXTO(salida_prn == NULL, "salida_prn == NULL");
    // One job at a time: a second start is refused and leaves the running job as it was.
    if (salida == NULL || salida_prn != NULL)
        return FALSO;
    if (datosImpr != NULL)
        ASERTO(salida->file != NULL || salida->hdc != NULL);
    s_continuar = CIERTO;
    s_lineaActual = 0;
    s_numPaginas = 0;
    IMA_COMPRIMIDO = IMA_NEGRITA = FALSO;
    s_errorEscritura = FALSO;
    s_cerrarDoc = s_cerrarPag = FALSO;
    s_tramo.clear();
    // Without a layout a file gets the default one, while a printer starts from zeros and has its
    // page computed below.
    if (datosImpr != NULL) {
        s_datos = *datosImpr;
    } else if (salida->file != NULL) {
        clearerr(salida->file);
        vimpr_datos_defecto(&s_datos);
    } else {
        memset(&s_datos, 0, sizeof s_datos);
    }
    salida_prn = salida;
    if (es_impresora(salida)) {
        crea_fuente();
        // Worked out on a copy, so that the second attempt, in compressed type, starts again from
        // the requested values.
        vimpr_datos_t d = s_datos;
        BOOL bien = calcula_pagina(&d);
        // Only a listing started by im_ImprimeCadenas is known beforehand; other jobs begin in
        // normal type.
        if (bien && CADENAS_VELKLIST != NULL && flist_comprimido(CADENAS_VELKLIST, d.colsLinea)) {
            IMA_COMPRIMIDO = CIERTO;
            crea_fuente();
            d = s_datos;
            bien = calcula_pagina(&d);
        }
        if (!bien) {
            CADENAS_VELKLIST = NULL;
            s_continuar = FALSO;
            // Must come before salida_prn is cleared, because libera_fuente needs the device to
            // put the old font back.
            libera_fuente();
            salida_prn = NULL;
            return FALSO;
        }
        s_datos = d;
        // The computed page already allows for the margins. Leaving them here would subtract them
        // again in ima_aimprimir and im_LineasPagina.
        s_datos.margenSup = s_datos.margenInf = s_datos.margenIzq = s_datos.margenDer = 0;
        // The caller's layout is updated too; im_ImprimeCadenas formats with these lines and
        // columns.
        if (datosImpr != NULL)
            *datosImpr = s_datos;
    } else if (!es_fichero(salida)) {
        // neither a file nor a printer: nothing can be printed
        s_continuar = FALSO;
        salida_prn = NULL;
        return FALSO;
    }
    s_margenPendiente = CIERTO;

    ASERTO_TEXTO(IMA_MENS == NULL, "IMA_MENS == NULL");
    int n = 0;
    if (valores != NULL)
        while (valores[n] != NULL)
            n++;
    // One entry more than the messages: the zeroed last one ends the list for im_FinImpresion.
    // With no messages there is room for the default text and the NULL.
    IMA_MENS = static_cast<char **>(mem_calloc(static_cast<size_t>(n > 0 ? n : 1) + 1, sizeof(char *)));
    if (valores != NULL && n > 0) {
        for (int i = 0; i < n; i++)
            IMA_MENS[i] = cad_duplica(valores[i]);
    } else {
        IMA_MENS[0] = msg_expande_entorno(IM_TEXTO_PROGRESO);
        n = 1;
    }
    // The progress window is made as wide as the longest message.
    int columnas = 1;
    for (int i = 0; i < n; i++)
        columnas = std::max<int>(columnas, static_cast<int>(strlen(IMA_MENS[i])));
    IMA_PROGRESO = prg_crea_sin_fichero(bucle_GetVentanaPrincipal(), NULL, "", n, columnas, FALSO, FALSO, FALSO);
    if (IMA_PROGRESO != NULL)
        for (int i = 0; i < n; i++)
            prg_incidencia(IMA_PROGRESO, FALSO, FALSO, 0, "%s", IMA_MENS[i]);

    ASERTO_TEXTO(s_fecha == NULL && s_hora == NULL, "s_fecha == NULL");
    // Taken once, so im_Fecha and im_Hora give the same values throughout the job.
    tiempo_fecha_hora(&s_fecha, &s_hora);
    cur_Cruz();
    return CIERTO;
}

BOOL im_FinImpresion(vimpr_salida_t *salida)
{
    if (!hay_trabajo())
        return FALSO;
    // A page open at the printer is ended even if the job has stopped.
    if (s_continuar || s_cerrarPag) {
        // The form feed is sent only if lines were reserved on this page, so a file does not end
        // with an empty one.
        cierra_pagina(s_lineaActual != 0 ? CIERTO : FALSO);
        s_lineaActual = 0;
    }
    if (salida != NULL)
        ASERTO_TEXTO(salida == salida_prn, "salida == salida_prn");
    if (es_fichero(salida_prn)) {
        vacia_fichero(salida_prn->file);   // a write the buffer held back may fail now
    } else if (es_impresora(salida_prn)) {
        dibuja_tramo();
        if (s_cerrarDoc) {
            s_cerrarDoc = FALSO;
            const BOOL bien = plat_imp_termina_documento(salida_prn->hdc);
            s_continuar = s_continuar && bien;
        }
    }
    // Needs the device, so it comes before the output may be closed.
    libera_fuente();
    // Passing NULL hands the closing of the output to this function; passing the output leaves it
    // open for the caller.
    if (salida == NULL)
        vimpr_cierra_salida(salida_prn);
    salida_prn = NULL;
    cierra_progreso();
    ASERTO_TEXTO(IMA_MENS != NULL, "IMA_MENS != NULL");
    if (IMA_MENS != NULL) {
        for (char **m = IMA_MENS; *m != NULL; m++)
            cad_libera(*m);
        mem_free(IMA_MENS);
        IMA_MENS = NULL;
    }
    ASERTO_TEXTO(s_fecha != NULL && s_hora != NULL, "s_fecha != NULL");
    if (s_fecha != NULL) cad_libera(s_fecha);
    if (s_hora != NULL) cad_libera(s_hora);
    s_fecha = s_hora = NULL;
    ASERTO_TEXTO(!s_cerrarPag && !s_cerrarDoc, "!s_cerrarPag && !s_cerrarDoc");
    // Includes failures in the last flush, page end or document end, so the result is worth
    // testing even if every earlier call succeeded.
    return s_continuar;
}

/* ---------------------------------------------------------------- text */

BOOL im_Imprime(const char *etiqueta, vimpr_salida_t *salida, const char *formato, ...)
{
    (void)etiqueta;
    if (!hay_trabajo())
        return FALSO;
    ASERTO_PUNTERO(formato);
    // A NULL format counts as too long and is refused with the same test.
    const size_t largo = formato != NULL ? strnlen(formato, IM_MAX_FORMATO) : IM_MAX_FORMATO;
    ASERTO_TEXTO(largo < IM_MAX_FORMATO, "strlen(formato) < 250");
    if (largo >= IM_MAX_FORMATO)
        return FALSO;   // refused: the text could not be bounded
    if (s_margenPendiente) {
        // Cleared before the call, since the margin is printed through im_Imprime and would
        // otherwise call itself without end.
        s_margenPendiente = FALSO;
        ima_InsertaMargenIzquierdo(NULL);
    }
    if (!s_continuar)
        return FALSO;

    // The extra bytes leave room for the carriage return that may be added below.
    char texto[IM_MAX_TEXTO + 3];
    va_list ap;
    va_start(ap, formato);
    vsnprintf(texto, IM_MAX_TEXTO + 1, formato, ap);
    va_end(ap);
    size_t n = strlen(texto);
    // A final line feed gets a carriage return unless the caller names a file as output: "abc\n"
    // becomes "abc\r\n" and n goes from 4 to 5. With salida NULL this also happens in a file job.
    // Line feeds inside the text are left alone.
    if (!es_fichero(salida) && n >= 1 && n <= 248 && texto[n - 1] == '\n' && (n == 1 || texto[n - 2] != '\r')) {
        texto[n - 1] = '\r';
        texto[n] = '\n';
        texto[n + 1] = '\0';
        n++;
    }
    char *exp = msg_expande(texto);
    // If the expansion gives nothing, the formatted text is printed as it is.
    const char *t = exp != NULL ? exp : texto;
    const size_t m = strnlen(t, IM_MAX_TEXTO);   // never more than the bound
    if (es_fichero(salida)) {
        escribe_fichero(salida->file, t, m);
    } else {
        ASERTO(salida == NULL || salida->hdc == salida_prn->hdc);
        if (es_fichero(salida_prn)) {
            escribe_fichero(salida_prn->file, t, m);
        } else {
            for (size_t i = 0; i < m && s_continuar; i++)
                caracter_impresora(static_cast<unsigned char>(t[i]));
        }
    }
    // Looked up before exp is released, because t may point into it.
    const BOOL salto = memchr(t, '\n', m) != NULL;
    if (exp != NULL)
        msg_libera(exp);
    // The margin of the next line is printed as soon as this one ends. It is blanks only, so the
    // nested call goes no deeper.
    if (salto)
        ima_InsertaMargenIzquierdo(salida);
    // The user's cancel is noticed here, after the text has gone out; the following calls refuse.
    if (IMA_PROGRESO != NULL && prg_cancelado(&IMA_PROGRESO))
        s_continuar = FALSO;
    return s_continuar;
}

BOOL ima_InsertaMargenIzquierdo(vimpr_salida_t *salida)
{
    if (!hay_trabajo() || !s_continuar)
        return FALSO;
    // With an indentation of 4, level 2 and a left margin of 5, this gives 4 * 2 + 5 = 13 blanks.
    // On a printer the margin is 0 and only the indentation counts.
    int32_t n = static_cast<int32_t>(s_anchoSangria) * s_nivelSangria + s_datos.margenIzq;
    if (n > 127)
        n = 127;
    if (n <= 0)
        return CIERTO;
    const BOOL comprimido = IMA_COMPRIMIDO;
    // The blanks are printed in normal pitch so that the margin has the same width whatever the
    // text's pitch. The flag has to change before each crea_fuente, which reads it.
    if (comprimido) {
        IMA_COMPRIMIDO = FALSO;
        crea_fuente();
    }
    // An empty string padded to width n gives n blanks.
    const BOOL r = im_Imprime("ima_InsertaMargenIzquierdo", salida, "%*s", static_cast<int>(n), "");
    if (comprimido) {
        IMA_COMPRIMIDO = CIERTO;
        crea_fuente();
    }
    return r;
}

BOOL ima_aimprimir(vimpr_salida_t *salida, int32_t nLineas, int32_t nBloque, im_func_cabecera_t funcCabecera,
                   void *datos, BOOL *saltado, BYTE conservar)
{
    if (!hay_trabajo())
        return FALSO;
    // With this variable set the counts are printed into the listing itself.
    if (getenv("DEBUG_PRINT") != NULL)
        im_Imprime("ima_aimprimir", salida, "%d %d %d/%d ", static_cast<int>(nLineas), static_cast<int>(nBloque),
                   static_cast<int>(s_lineaActual + nLineas), static_cast<int>(s_datos.lineasPag));
    if (s_continuar) {
        const int32_t util = static_cast<int32_t>(s_datos.lineasPag) - s_datos.margenSup - s_datos.margenInf;
        // A block longer than a page would not fit on a new one either, so the job stops instead
        // of changing pages in vain.
        if (nBloque > util)
            s_continuar = FALSO;
        if (saltado != NULL)
            *saltado = FALSO;
        // The first page is opened by the first reservation, not by im_ComienzaImpresion; printer
        // text sent before it would be dropped by dibuja_tramo.
        if (s_numPaginas == 0 && s_lineaActual == 0)
            abre_pagina();
        // nBloque is what must stay together and nLineas what is used now. With 60 usable lines,
        // 58 taken and a block of 3, the end is 61, so the block moves to a new page.
        const int32_t fin = s_lineaActual + nBloque;
        s_lineaActual += nLineas;
        if (s_continuar && fin > util) {
            // Raised before the header runs: with the page number above 0, a reservation made by
            // the header does not open the page again.
            s_numPaginas++;
            cierra_pagina(CIERTO);
            abre_pagina();
            if (saltado != NULL)
                *saltado = CIERTO;
            // conservar says whether the reserved lines are counted on the new page. The count is
            // set before the header is called, so lines the header reserves are added to it.
            s_lineaActual = conservar ? nLineas : 0;
            if (funcCabecera != NULL && s_continuar)
                s_continuar = funcCabecera(datos) ? CIERTO : FALSO;
        }
    }
    // The progress window goes at once, without waiting for im_FinImpresion.
    if (!s_continuar)
        cierra_progreso();
    return s_continuar;
}

BOOL im_LineasBlanco(vimpr_salida_t *salida, int32_t n, im_func_cabecera_t funcCabecera, void *datos,
                     BOOL sinControl)
{
    if (!hay_trabajo() || !s_continuar)
        return FALSO;
    BOOL r = CIERTO;
    for (int32_t i = 0; i < n && r; i++) {
        BOOL saltado = FALSO;
        // Asks for one line but requires two to fit, so a blank line does not end up last on a
        // page.
        if (!sinControl)
            r = ima_aimprimir(salida, 1, 2, funcCabecera, datos, &saltado, CIERTO);
        // The blank lines still to come are dropped as well. With sinControl nothing is reserved,
        // so saltado stays FALSO.
        if (saltado)
            break;   // no blank line at the top of a new page
        r = im_Imprime("im_LineasBlanco", salida, "\r\n");
    }
    return r;
}

BOOL ima_avance(vimpr_salida_t *salida)
{
    if (!hay_trabajo())
        return FALSO;
    if (s_continuar)
        s_continuar = im_Imprime("ima_avance", salida, "\n");
    return s_continuar;
}

/* ---------------------------------------------------------------- indentation, pitch and weight */

void im_PonSangria(int16_t ancho, int16_t nivel)
{
    // Takes effect with the next margin printed, that is, after the next line feed.
    s_anchoSangria = ancho;
    s_nivelSangria = nivel;
}

void im_GetSangria(int16_t *ancho, int16_t *nivel)
{
    if (ancho != NULL) *ancho = s_anchoSangria;
    if (nivel != NULL) *nivel = s_nivelSangria;
}

BOOL im_Comprime(vimpr_salida_t *salida)
{
    (void)salida;
    if (!hay_trabajo() || !s_continuar)
        return FALSO;
    ASERTO(!IMA_COMPRIMIDO);
    // With NOCOMPRESION set the call succeeds but the type stays normal, which is why
    // im_Descomprime accepts a job that is not compressed.
    if (getenv("NOCOMPRESION") == NULL) {
        IMA_COMPRIMIDO = CIERTO;
        crea_fuente();
    }
    return s_continuar;
}

BOOL im_Descomprime(vimpr_salida_t *salida)
{
    (void)salida;
    if (!hay_trabajo() || !s_continuar)
        return FALSO;
    ASERTO(IMA_COMPRIMIDO || getenv("NOCOMPRESION") != NULL);
    IMA_COMPRIMIDO = FALSO;
    if (getenv("NOCOMPRESION") == NULL)
        crea_fuente();
    return CIERTO;
}

BOOL im_ComprimeSiNoCabe(vimpr_salida_t *salida, int16_t ancho)
{
    if (!hay_trabajo() || !s_continuar)
        return FALSO;
    // With 80 columns and margins of 5 and 5 there are 70 free, so a width of 100 asks for
    // compressed type and 70 does not.
    if (static_cast<int32_t>(s_datos.colsLinea) - s_datos.margenIzq - s_datos.margenDer < ancho)
        return im_Comprime(salida);
    return CIERTO;
}

int16_t im_ColumnasMinimas(vimpr_salida_t *salida, int16_t columnas)
{
    // Asked first because im_Comprime asserts that the type is not compressed yet.
    if (im_EsComprimido()) return hay_trabajo() && s_continuar ? 1 : 0;
    return im_ComprimeSiNoCabe(salida, columnas) ? 1 : 0;
}

BOOL im_EsComprimido(void) { return IMA_COMPRIMIDO; }

BOOL im_Negrita(vimpr_salida_t *salida)
{
    (void)salida;
    if (!hay_trabajo() || !s_continuar)
        return FALSO;
    ASERTO(!IMA_NEGRITA);
    // crea_fuente reads the pitch flag too, so bold keeps the current pitch.
    IMA_NEGRITA = CIERTO;
    crea_fuente();
    return CIERTO;
}

BOOL im_FinNegrita(vimpr_salida_t *salida)
{
    (void)salida;
    if (!hay_trabajo() || !s_continuar)
        return FALSO;
    ASERTO(IMA_NEGRITA);
    IMA_NEGRITA = FALSO;
    crea_fuente();
    return CIERTO;
}

/* ---------------------------------------------------------------- job facts */

int32_t im_NumeroPagina(void) { return s_numPaginas; }

int32_t im_LineasPagina(void)
{
    return static_cast<int32_t>(s_datos.lineasPag) - s_datos.margenSup - s_datos.margenInf;
}

const char *im_Fecha(BOOL vacia)
{
    if (vacia) return "";
    ASERTO_TEXTO(s_fecha != NULL, "s_fecha != NULL");
    // The text belongs to the job and is freed by im_FinImpresion; keep a copy if it is needed
    // later.
    return s_fecha != NULL ? s_fecha : "";
}

const char *im_Hora(BOOL vacia)
{
    if (vacia) return "";
    ASERTO_TEXTO(s_hora != NULL, "s_hora != NULL");
    return s_hora != NULL ? s_hora : "";
}

/* ---------------------------------------------------------------- whole listings */

BOOL im_ImprimeCadenas(vimpr_salida_t *salida, vimpr_datos_t *datosImpr, const array_t *cadenas, BOOL conInicio)
{
    ASERTO_PUNTERO(salida);
    ASERTO_PUNTERO(datosImpr);
    ASERTO_PUNTERO(cadenas);
    if (salida == NULL || datosImpr == NULL || cadenas == NULL)
        return FALSO;
    if (conInicio) {
        ASERTO_TEXTO(CADENAS_VELKLIST == NULL, "CADENAS_VELKLIST == NULL");
        CADENAS_VELKLIST = cadenas;
        const BOOL empezado = im_ComienzaImpresion(salida, datosImpr, NULL);
        // Cleared at once whatever the result, so a later job does not decide its pitch from this
        // listing.
        CADENAS_VELKLIST = NULL;
        if (!empezado) {
            // If the start was refused because a job is already running on this same output, it
            // must stay open for that job.
            if (salida_prn != salida)
                vimpr_cierra_salida(salida);   // the output handed in is ours to close
            return FALSO;
        }
    } else if (!hay_trabajo()) {
        return FALSO;
    }
    cur_Espera();
    ASERTO(datosImpr->colsLinea > datosImpr->margenIzq + datosImpr->margenDer);
    ASERTO(datosImpr->lineasPag > datosImpr->margenSup + datosImpr->margenInf);
    // Read after the start, which for a printer has replaced the layout with the computed page.
    const int32_t filas = static_cast<int32_t>(datosImpr->lineasPag) - datosImpr->margenSup - datosImpr->margenInf;
    const int32_t cols = static_cast<int32_t>(datosImpr->colsLinea) - datosImpr->margenIzq - datosImpr->margenDer;
    const BOOL fichero = es_fichero(salida);
    array_t *lineas = arr_Crear(0, elem_CADENA, 0);
    if (filas > 0 && cols > 0)
        flist_formatea(cadenas, lineas, filas, cols, fichero ? FORMLIST_FICHERO : FORMLIST_IMPRESORA, NULL);
    const uint32_t n = arr_GetNumElementos(lineas);
    for (uint32_t i = 0; i < n; i++) {
        const char *l = arr_GetCADENA(lineas, i);
        // Each line is reserved by itself, so page changes fall between lines. After a stop the
        // remaining turns print nothing.
        ima_aimprimir(NULL, 1, 1, NULL, NULL, NULL, CIERTO);
        // The file gets a bare line feed, as im_Imprime adds no carriage return when the output
        // named is a file.
        im_Imprime("Listdo", salida, fichero ? "%s\n" : "%s\r\n", l != NULL ? l : "");
    }
    BOOL r = s_continuar;
    // NULL closes the output: with conInicio the caller gives salida away, and otherwise keeps
    // both the output and the open job.
    if (conInicio)
        r = im_FinImpresion(NULL);
    cur_Restaura();
    arr_Destruir(lineas);
    return r;
}

BOOL im_ImprimeFichero(vimpr_salida_t *salida, vimpr_datos_t *datosImpr, const char *fichero, BOOL conInicio)
{
    ASERTO_PUNTERO(salida);
    ASERTO_PUNTERO(datosImpr);
    ASERTO_PUNTERO(fichero);
    if (salida == NULL || datosImpr == NULL || fichero == NULL)
        return FALSO;
    array_t *lineas = ftxt_lee_lineas(fichero, CIERTO);
    const BOOL r = im_ImprimeCadenas(salida, datosImpr, lineas, conInicio);
    // Released only after printing, because the lines are borrowed until then.
    if (lineas != NULL)
        arr_Destruir(lineas);
    return r;
}

BOOL im_ImprimeScrollText(qitem qitem, vimpr_salida_t *salida, vimpr_datos_t *datosImpr)
{
    ASERTO_PUNTERO(qitem);
    ASERTO_PUNTERO(salida);
    ASERTO_PUNTERO(datosImpr);
    if (qitem == NULL || salida == NULL || datosImpr == NULL)
        return FALSO;
    const array_t *lineas = st_Listado(qitem);
    // Nothing to list counts as success, but the output is still closed, as it would be after
    // printing.
    if (lineas == NULL) {
        vimpr_cierra_salida(salida);
        return CIERTO;
    }
    // The list belongs to the item and is not destroyed here.
    return im_ImprimeCadenas(salida, datosImpr, lineas, CIERTO);
}

BOOL im_ImprimeItemScroll(qitem qitem)
{
    ASERTO_PUNTERO(qitem);
    if (qitem == NULL)
        return FALSO;
    vimpr_datos_t datos;
    vimpr_datos_defecto(&datos);
    char nombre[VELK_MAX_PATH];
    snprintf(nombre, sizeof nombre, "%s", st_NombreFichero(qitem));
    vimpr_salida_t *salida = im_SeleccionaSalida(&datos, FALSO, nombre);
    // Without an output there is nothing to print or close. Otherwise im_ImprimeScrollText takes
    // it over together with the layout in datos.
    if (salida == NULL)
        return FALSO;
    return im_ImprimeScrollText(qitem, salida, &datos);
}

/* ---------------------------------------------------------------- tests */

progreso_t *im_Progreso(void) { return IMA_PROGRESO; }

void im_Reinicia(void)
{
    if (salida_prn != NULL) {
        // Stopped first so that closing writes no page end into a file; a printer page that is
        // open is still ended. The output is passed by name, so it is not closed here.
        s_continuar = FALSO;
        im_FinImpresion(salida_prn);
    }
    salida_prn = NULL;
    cierra_progreso();
    s_anchoSangria = 4;
    s_nivelSangria = 0;
    CADENAS_VELKLIST = NULL;
    s_tramo.clear();
}
