// control.cpp - numeric fields read against hard and recommended ranges.
#define MODULO_FUENTE "control (DIALOGOS)"

#include "control.h"

#include <cfloat>
#include <cstdio>
#include <cstring>

#include "bucledlg.h"
#include "convers.h"
#include "defmath.h"
#include "dlginfo.h"
#include "herram.h"
#include "veassert.h"
#include "velkmsg.h"

static BOOL sin_inicio(double v) { return v == -DBL_MAX; }
static BOOL sin_fin(double v) { return v == DBL_MAX; }

static double a_usuario(int tipo, double v) { return conv_convierte(1, static_cast<unsigned short>(tipo), v); }
static double a_interno(int tipo, double v) { return conv_convierte(0, static_cast<unsigned short>(tipo), v); }

static BOOL limites_validos(double inicio, double fin, double ir, double fr)
{
    ASERTO(inicio != -DBL_MAX || fin != DBL_MAX);
    ASERTO(inicio < fin);
    ASERTO(ir < fr);
    ASERTO(ir <= fin && ir >= inicio);
    ASERTO(fr <= fin && fr >= inicio);
    return inicio < fin && ir < fr && (inicio != -DBL_MAX || fin != DBL_MAX);
}

/* ---------------------------------------------------------------- texts and messages */

static const char *texto_entorno(uint16_t n) { return msg_texto(MSG_CATALOGO_ENTORNO, n); }

void ctl_TextoRango(char *texto, double inicio, double fin, int tipo, uint16_t decimales, const char *unidadTexto)
{
    const char *u = unidadTexto != NULL ? unidadTexto : conv_texto_unidad(static_cast<unsigned short>(tipo));
    if (u == NULL) u = "";
    int d = decimales;
    double a = sin_inicio(inicio) ? inicio : a_usuario(tipo, inicio);
    double b = sin_fin(fin) ? fin : a_usuario(tipo, fin);
    const char *f;
    if (!sin_inicio(inicio) && !sin_fin(fin)) {
        f = texto_entorno(2200);
        snprintf(texto, CTL_MAX_RANGO + 1, f != NULL ? f : "%.*f .. %.*f %s", d, a, d, b, u);
    } else if (!sin_inicio(inicio)) {
        f = texto_entorno(2202);
        snprintf(texto, CTL_MAX_RANGO + 1, f != NULL ? f : ">= %.*f %s", d, a, u);
    } else {
        f = texto_entorno(2201);
        snprintf(texto, CTL_MAX_RANGO + 1, f != NULL ? f : "<= %.*f %s", d, b, u);
    }
}

// The confirmation of a value outside the recommended range: CIERTO keeps it.
static BOOL pregunta_recomendado(const char *rango, const char *nombre)
{
    if (nombre != NULL) return di_DlogSiNoEntorno("#2198#", rango, nombre) != 0;
    return di_DlogSiNoEntorno("#2334#", rango) != 0;
}

// The message of a value outside the hard range; it never ends the program.
static void mensaje_rango(const char *rango, const char *nombre)
{
    if (nombre != NULL) di_DlogErrorEntorno("#2199#", 0, nombre, rango);
    else di_DlogErrorEntorno("#2335#", 0, rango);
}

/* ---------------------------------------------------------------- reading fields */

int16_t ctl_LeeValorEdit(qdlog qdlog, qitem it, double min, double max, double *valor, uint16_t decimales)
{
    ASERTO_PUNTERO(valor);
    ASERTO_TEXTO(decimales <= 255, "precision >= 0 && precision <= 255");
    if (valor == NULL) return CTL_INVALIDO;
    if (decimales > 255) decimales = 255;
    double v;
    int16_t r = CTL_INVALIDO;
    if (h_LeeValorItem(it, min, max, &v)) {
        v = prec_redondea_decimales(v, static_cast<uint8_t>(decimales));
        if (SON_IGUALES(v, *valor)) {
            r = CTL_SIN_CAMBIO;
        } else {
            *valor = v;
            r = CTL_CAMBIADO;
        }
    }
    h_SetValorItem(qdlog, it, *valor, decimales);
    return r;
}

void ctl_SetValorUnidades(qdlog qdlog, qitem it, double valor, int tipoUnidad, uint16_t decimales)
{
    h_SetValorItem(qdlog, it, a_usuario(tipoUnidad, valor), decimales);
}

void ctl_LeeValorRango(qdlog qdlog, qitem it, double inicio, double fin, double *dato, uint16_t decimales,
                       int tipo, const char *nombre, double ir, double fr, const char *unidadTexto,
                       int16_t *cambiado, int *resultado)
{
    ASERTO_PUNTERO(dato);
    if (dato == NULL) return;
    limites_validos(inicio, fin, ir, fr);
    double guardado = *dato;
    double a = sin_inicio(inicio) ? inicio : a_usuario(tipo, inicio);
    double b = sin_fin(fin) ? fin : a_usuario(tipo, fin);
    double v = a_usuario(tipo, *dato);
    int16_t r = ctl_LeeValorEdit(qdlog, it, a, b, &v, decimales);
    if (r == CTL_CAMBIADO) *dato = a_interno(tipo, v);
    if (resultado != NULL) *resultado = r;
    if (r != CTL_INVALIDO) {
        BOOL otro = inicio != ir || fin != fr;
        if (otro && (*dato < ir || *dato > fr)) {
            if (resultado != NULL) {
                *resultado = CTL_NO_RECOMENDADO;
            } else {
                char rango[CTL_MAX_RANGO + 1];
                ctl_TextoRango(rango, ir, fr, tipo, decimales, unidadTexto);
                if (!pregunta_recomendado(rango, nombre)) {
                    *dato = guardado;
                    if (it != NULL) dlg_SetFoco(qdlog, it, 0);
                    r = CTL_SIN_CAMBIO;
                }
            }
        }
        if (cambiado != NULL) *cambiado = r == CTL_CAMBIADO ? 1 : 0;
    } else {
        if (resultado == NULL) {
            char rango[CTL_MAX_RANGO + 1];
            ctl_TextoRango(rango, inicio, fin, tipo, decimales, unidadTexto);
            mensaje_rango(rango, nombre);
        }
        if (it != NULL) dlg_SetFoco(qdlog, it, 0);
        if (cambiado != NULL) *cambiado = 0;
    }
    ctl_SetValorUnidades(qdlog, it, *dato, tipo, decimales);
}

int16_t ctl_CompruebaValor(double inicio, double fin, double ir, double fr, double valor, int tipo,
                           uint16_t decimales, const char *nombre, const char *unidadTexto)
{
    limites_validos(inicio, fin, ir, fr);
    char rango[CTL_MAX_RANGO + 1];
    if (valor < inicio || valor > fin) {
        ctl_TextoRango(rango, inicio, fin, tipo, decimales, unidadTexto);
        mensaje_rango(rango, nombre);
        return 0;
    }
    if ((inicio != ir || fin != fr) && (valor < ir || valor > fr)) {
        ctl_TextoRango(rango, ir, fr, tipo, decimales, unidadTexto);
        if (!pregunta_recomendado(rango, nombre)) return 0;
    }
    return 1;
}
