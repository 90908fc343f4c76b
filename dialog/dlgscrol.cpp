// dlgscrol.cpp - listing boxes on scroll-text items.
#define MODULO_FUENTE "dlginfo (DIALOGOS)"

#include "dlgscrol.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "atrib.h"
#include "bucledlg.h"
#include "dlginfo.h"
#include "impresio.h"
#include "recurgen.h"
#include "scrtext.h"
#include "veassert.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "zonas.h"

#define COLOR_TITULO 1
#define COLOR_FONDO 0
#define ICONO_LISTADO 5001
#define COLOR_ICONO 4
#define LOG_TEST "/usr/VELK/BRALDEN/MENSAJES.LST"

static BOOL en_test(void) { return getenv("VELKTEST") != NULL; }
static BOOL con_sesiones(void) { return getenv("SESIONES") != NULL; }

static std::string formatea(const char *formato, BOOL entorno, va_list ap)
{
    if (formato == NULL) return "";
    char *f = entorno ? msg_expande_entorno(formato) : msg_expande(formato);
    char buf[DI_TAM_TEXTO];
    const int n = vsnprintf(buf, sizeof buf, f != NULL ? f : formato, ap);
    if (f != NULL) cad_libera(f);
    if (n < 0) buf[0] = '\0';
    return buf;
}

static std::string expande(const char *t, BOOL entorno)
{
    if (t == NULL) return "";
    char *e = entorno ? msg_expande_entorno(t) : msg_expande(t);
    std::string r = e != NULL ? e : t;
    if (e != NULL) cad_libera(e);
    return r;
}

static dlg_func_t s_observador = NULL;

void di_PonObservadorListado(dlg_func_t func) { s_observador = func; }

// A test run without sessions: the first event presses print.
static int16_t evento_listado(qdlog qdlog, qevt qevt)
{
    if (s_observador != NULL && s_observador(qdlog, qevt) == 0) return 0;
    if (en_test() && !con_sesiones()) {
        dlg_TerminaDlog(1);
        return 0;
    }
    return 1;
}

// Builds, runs and frees one listing box; fichero or lineas gives the text.
static int16_t caja_listado(const char *titulo, const std::string *texto, const char *fichero, const array_t *lineas,
                            const char *nombreFichero, BOOL entorno)
{
    ASERTO_PUNTERO(nombreFichero);
    gguardar();
    tguardar();
    ginicializa();
    tinicializa();
    const std::string t = expande(titulo, entorno);
    qdlog d = dlg_CreaDlog(0, 0, 0, 0, t.empty() ? NULL : t.c_str(), COLOR_TITULO, COLOR_FONDO);
    ASERTO_TEXTO((d) != NULL, "(qdlog) != NULL");
    if (d == NULL) {
        greponer();
        treponer();
        return 1;
    }
    int16_t id = 0, fila = 1, x, y;
    qitem itemTexto = NULL;
    if (texto != NULL) {
        int16_t ref = ICONO_LISTADO;
        res_CeldaAPunto(1, 1, &x, &y);
        dlg_NuevoItem(d, ENTORNO_RECURSOS, id++, x, y, 0, 0, 1, NULL, COLOR_ICONO, _Icono, &ref, NULL);
        size_t filas = 1, ancho = 1, actual = 0;
        for (char c : *texto) {
            if (c == '\n') {
                filas++;
                actual = 0;
            } else if (++actual > ancho) {
                ancho = actual;
            }
        }
        res_CeldaAPunto(1, 6, &x, &y);
        itemTexto = dlg_NuevoItem(d, NULL, id++, x, y, static_cast<int16_t>(x + (ancho + 2) * d_FONTX()),
                                  static_cast<int16_t>(y + filas * d_FONTY()), 1, NULL, 7, _UserItem, NULL, NULL);
        di_TextoEnDlog(d, itemTexto, "%s", texto->c_str());
        fila = static_cast<int16_t>(fila + (filas > 2 ? filas : 2) + 1);
    }
    res_CeldaAPunto(fila, 1, &x, &y);
    qitem st = dlg_NuevoItem(d, NULL, id++, x, y, static_cast<int16_t>(x + DI_COLUMNAS_LISTADO * d_FONTX()),
                             static_cast<int16_t>(y + DI_FILAS_LISTADO * (d_FONTY() + 4)), 1, "", 7, _ScrollText,
                             NULL, NULL);
    if (st != NULL) {
        if (fichero != NULL) {
            st_LeeFichero(d, st, fichero, nombreFichero);
        } else if (lineas != NULL) {
            array_t *copia = arr_Copiar(lineas);
            st_PonTexto(d, st, copia, nombreFichero, FALSO);
            arr_Destruir(copia);
        }
    }
    // the buttons under the listing, which is measured in its own lines
    int16_t x2, y2;
    res_CeldaAPunto(static_cast<int16_t>(fila + 1), 1, &x2, &y2);
    const int32_t celda = y2 > y ? y2 - y : 1;
    const int32_t alto = DI_FILAS_LISTADO * (d_FONTY() + 4);
    fila = static_cast<int16_t>(fila + (alto + celda - 1) / celda + 1);
    const int16_t idioma = res_GetIdiomaDefecto();
    const char *botones[2] = {di_TextoImprimir(idioma), di_TextoContinuar(idioma)};
    int16_t col = 1;
    for (int k = 0; k < 2; k++) {
        res_CeldaAPunto(fila, col, &x, &y);
        qitem b = dlg_NuevoItem(d, NULL, id++, x, y, 0, 0, 1, botones[k], 7, k == 0 ? _BotonOK : _BotonCancel, NULL,
                                NULL);
        if (k == 0) d->itemFoco = b;
        col = static_cast<int16_t>(col + strlen(botones[k]) + 4);
    }
    dlg_SetFuncDlog(d, evento_listado);
    const int16_t r = dlg_EjecutaDlog(d);
    int16_t resultado = 1;
    if (r == 1) {
        resultado = 0;
        if (st != NULL) im_ImprimeItemScroll(st);
    }
    di_LiberaTextoDlog(itemTexto);
    dlg_LiberaDlog(d);
    greponer();
    treponer();
    return resultado;
}

int16_t di_DlogEditScroll(const char *titulo, const char *texto, const char *fichero, const char *nombreFichero, ...)
{
    ASERTO_PUNTERO(fichero);
    va_list ap;
    va_start(ap, nombreFichero);
    const std::string t = formatea(texto, FALSO, ap);
    va_end(ap);
    return caja_listado(titulo, texto != NULL ? &t : NULL, fichero, NULL, nombreFichero, FALSO);
}

int16_t di_DlogEditScrollEntorno(const char *titulo, const char *texto, const char *fichero,
                                 const char *nombreFichero, ...)
{
    ASERTO_PUNTERO(fichero);
    va_list ap;
    va_start(ap, nombreFichero);
    const std::string t = formatea(texto, CIERTO, ap);
    va_end(ap);
    return caja_listado(titulo, texto != NULL ? &t : NULL, fichero, NULL, nombreFichero, CIERTO);
}

int16_t di_DlogEditScrollLineasEntorno(const char *titulo, const char *texto, const array_t *lineas,
                                       const char *nombreFichero, ...)
{
    ASERTO_PUNTERO(lineas);
    va_list ap;
    va_start(ap, nombreFichero);
    const std::string t = formatea(texto, CIERTO, ap);
    va_end(ap);
    return caja_listado(titulo, texto != NULL ? &t : NULL, NULL, lineas, nombreFichero, CIERTO);
}

int16_t di_DlogEditScrollFich(const char *titulo, const char *texto, const char *fichero, const char *nombreFichero,
                              ...)
{
    ASERTO_PUNTERO(fichero);
    va_list ap;
    va_start(ap, nombreFichero);
    const std::string t = formatea(texto, FALSO, ap);
    va_end(ap);
    if (en_test()) {
        FILE *log = lc_fopen(LOG_TEST, "a", MODULO_FUENTE, __LINE__);
        fputs("Texto que se visualiza con di_DlogEditScrollFich\n", log);
        const std::string tit = expande(titulo, FALSO);
        if (!tit.empty()) fprintf(log, "%s\n", tit.c_str());
        FILE *f = fichero != NULL ? lc_fopen_si_existe(fichero, "r") : NULL;
        if (f != NULL) {
            char buf[4096];
            size_t n;
            while ((n = fread(buf, 1, sizeof buf, f)) > 0) fwrite(buf, 1, n, log);
            lc_fclose(f);
        }
        fputs("FIN di_DlogEditScrollFich\n", log);
        lc_fclose(log);
        if (getenv("PARARTEST") == NULL && !con_sesiones()) return 1;
    }
    return caja_listado(titulo, texto != NULL ? &t : NULL, fichero, NULL, nombreFichero, FALSO);
}
