// control.cpp - numeric fields read against hard and recommended ranges.
#define MODULO_FUENTE "control (DIALOGOS)"

#include "control.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cstdio>
#include <cstring>

#include "bucledlg.h"
#include "convers.h"
#include "defmath.h"
#include "dlginfo.h"
#include "herram.h"
#include "recurgen.h"
#include "utildlg.h"
#include "veassert.h"
#include "velkconf.h"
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

void ctl_MensajeRango(double inicio, double fin, int tipoUnidad, uint16_t decimales, const char *nombre,
                      const char *unidadTexto)
{
    char rango[CTL_MAX_RANGO + 1];
    ctl_TextoRango(rango, inicio, fin, tipoUnidad, decimales, unidadTexto);
    mensaje_rango(rango, nombre);
}

void ctl_MensajeNoNumero(void) { di_DlogErrorEntorno("#2343#", 0); }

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

/* ---------------------------------------------------------------- dialog of named fields */

namespace {
// The run's data, kept as the dialog's extra data.
typedef struct {
    const array_t *nombreCampos;
    array_t *copia;                 // working copy of the values
    const array_t *numDecimales;
    const array_t *limites;         // x lower, y upper limit
    const array_t *unidades;        // NULL: no units
    uint32_t numCampos;
} campos_t;
}   // namespace

static campos_t *datos_campos(qdlog d) { return static_cast<campos_t *>(dlg_GetDatosExtraDlog(d)); }

static void limites_de(const campos_t *c, uint32_t i, double *lo, double *hi)
{
    arr_GetPunto2D(c->limites, i, lo, hi);
}

static int tipo_de(const campos_t *c, uint32_t i)
{
    return c->unidades != NULL ? static_cast<int>(arr_GetLong(c->unidades, i)) : CTL_SIN_UNIDAD;
}

// The field rule: the working copy of the field read against its limits.
static int16_t regla_campo(qdlog d, qitem it, qevt)
{
    campos_t *c = datos_campos(d);
    if (c == NULL || it == NULL || it->id < 0 || static_cast<uint32_t>(it->id) >= c->numCampos) return 1;
    ASERTO(it->tipo == _EditText);
    uint32_t i = static_cast<uint32_t>(it->id);
    double lo, hi, v = arr_GetDouble(c->copia, i);
    limites_de(c, i, &lo, &hi);
    int16_t cambiado = 0;
    ctl_LeeValorRango(d, it, lo, hi, &v, arr_GetUShort(c->numDecimales, i), tipo_de(c, i),
                      arr_GetCADENA(c->nombreCampos, i), lo, hi, NULL, &cambiado, NULL);
    if (cambiado) arr_SetDouble(c->copia, i, v);
    return 1;
}

// Accept checks every field in order and stops at the first one refused.
static int16_t fin_campos(qdlog d, int16_t resultado)
{
    campos_t *c = datos_campos(d);
    if (resultado != 1 || c == NULL) return 1;
    for (uint32_t i = 0; i < c->numCampos; i++) {
        double lo, hi;
        limites_de(c, i, &lo, &hi);
        if (!ctl_CompruebaValor(lo, hi, lo, hi, arr_GetDouble(c->copia, i), tipo_de(c, i),
                                arr_GetUShort(c->numDecimales, i), arr_GetCADENA(c->nombreCampos, i), NULL))
            return 0;
    }
    return 1;
}

static void mueve(qitem it, int32_t dx)
{
    it->ritem.left = static_cast<int16_t>(it->ritem.left + dx);
    it->ritem.right = static_cast<int16_t>(it->ritem.right + dx);
    if (it->hWControl != NULL) dlg_MueveVentanaItem(it);
}

int16_t ctl_DlogCampos(const char *titulo, const array_t *nombreCampos, array_t *campos, const array_t *numDecimales,
                       const array_t *limites, const array_t *formatoCampos, int16_t numCampos,
                       const array_t *unidades, BOOL conMarco)
{
    ASERTO(numCampos > 0);
    if (numCampos <= 0 || nombreCampos == NULL || campos == NULL || numDecimales == NULL || limites == NULL ||
        formatoCampos == NULL)
        return 0;
    uint32_t n = static_cast<uint32_t>(numCampos);
    ASERTO(arr_GetNumElementos(campos) == n);
    ASERTO(arr_GetNumElementos(nombreCampos) == n);
    ASERTO(arr_GetNumElementos(numDecimales) == n);
    ASERTO(arr_GetNumElementos(limites) == n);
    ASERTO(arr_GetNumElementos(formatoCampos) == n);
    if (unidades != NULL) ASERTO(arr_GetNumElementos(unidades) == n);
    if (arr_GetNumElementos(campos) != n || arr_GetNumElementos(nombreCampos) != n ||
        arr_GetNumElementos(numDecimales) != n || arr_GetNumElementos(limites) != n ||
        arr_GetNumElementos(formatoCampos) != n || (unidades != NULL && arr_GetNumElementos(unidades) != n))
        return 0;

    campos_t c = {nombreCampos, arr_Copiar(campos), numDecimales, limites, unidades, n};
    qdlog d = dlg_CreaDlog(0, 0, 0, 0, titulo, 1, 0);
    ASERTO((d) != NULL);
    if (d == NULL) {
        arr_Destruir(c.copia);
        return 0;
    }
    dlg_SetDatosExtraDlog(d, &c);
    size_t maxNombre = 0, maxPatron = 0;
    int16_t x, y;
    for (uint32_t i = 0; i < n; i++) {
        const char *nombre = arr_GetCADENA(nombreCampos, i), *patron = arr_GetCADENA(formatoCampos, i);
        int16_t fila = static_cast<int16_t>(i + 1), id = static_cast<int16_t>(i);
        res_CeldaAPunto(fila, 1, &x, &y);
        qitem e = dlg_NuevoItem(d, NULL, id, x, y, 0, 0, 1, patron != NULL ? patron : "", 4, _EditText, NULL,
                                regla_campo);
        if (e != NULL) {
            uint16_t dec = arr_GetUShort(numDecimales, i);
            ctl_SetValorUnidades(d, e, arr_GetDouble(campos, i), tipo_de(&c, i), dec);
        }
        dlg_NuevoItem(d, NULL, static_cast<int16_t>(n + i), x, y, 0, 0, 0, nombre != NULL ? nombre : "", 1,
                      _TextoEstatico, NULL, NULL);
        if (unidades != NULL) {
            const char *u = conv_texto_unidad(static_cast<unsigned short>(arr_GetLong(unidades, i)));
            dlg_NuevoItem(d, NULL, static_cast<int16_t>(2 * n + i), x, y, 0, 0, 0, u != NULL ? u : "", 1,
                          _TextoEstatico, NULL, NULL);
        }
        if (nombre != NULL) maxNombre = std::max(maxNombre, strlen(nombre));
        if (patron != NULL) maxPatron = std::max(maxPatron, strlen(patron));
    }
    // fields right of the longest name, their right edges on the widest one's
    int16_t derecha = SHRT_MIN;
    for (uint32_t i = 0; i < n; i++) {
        qitem e = dlg_GetItem(d, static_cast<int16_t>(i));
        dlg_DesplazaItemColumnas(d, e, static_cast<int16_t>(maxNombre + 1));
        derecha = std::max(derecha, e->ritem.right);
    }
    for (uint32_t i = 0; i < n; i++) mueve(dlg_GetItem(d, static_cast<int16_t>(i)), derecha - dlg_GetItem(d, static_cast<int16_t>(i))->ritem.right);
    if (unidades != NULL)
        for (uint32_t i = 0; i < n; i++)
            dlg_DesplazaItemColumnas(d, dlg_GetItem(d, static_cast<int16_t>(2 * n + i)),
                                     static_cast<int16_t>(maxNombre + maxPatron + 4));
    int16_t ultimo = static_cast<int16_t>((unidades != NULL ? 3 : 2) * n - 1), siguiente = static_cast<int16_t>(ultimo + 1);
    if (conMarco) {
        qitem marco = dlg_NuevoItem(d, NULL, siguiente, 0, 0, 1, 1, 1, NULL, 7, _UserItem, NULL, NULL);
        if (marco != NULL) {
            dlg_EnmarcaItems(d, marco, 0, ultimo);
            h_MarcoUserItem(marco, H_MARCO_HUNDIDO, 2);
        }
        siguiente++;
    }
    int16_t top, left, bottom, right;
    dlg_LimitesItems(d, 0, static_cast<int16_t>(siguiente - 1), &top, &left, &bottom, &right, NULL, NULL, NULL, NULL);
    res_CeldaAPunto(static_cast<int16_t>(n + 3), 1, &x, &y);
    qitem ok = dlg_NuevoItem(d, NULL, siguiente, x, y, 0, 0, 1, di_TextoAceptar(Internacional.idioma), 1, _BotonOK,
                             NULL, NULL);
    qitem cancel = dlg_NuevoItem(d, NULL, static_cast<int16_t>(siguiente + 1), x, y, 0, 0, 1,
                                 di_TextoCancelar(Internacional.idioma), 1, _BotonCancel, NULL, NULL);
    if (ok != NULL) mueve(ok, left - ok->ritem.left);
    if (cancel != NULL) mueve(cancel, right - cancel->ritem.right);
    int16_t r = dlg_EjecutaDlogFunc(d, fin_campos);
    if (r == 1)
        for (uint32_t i = 0; i < n; i++) arr_SetDouble(campos, i, arr_GetDouble(c.copia, i));
    dlg_SetDatosExtraDlog(d, NULL);
    dlg_LiberaDlog(d);
    arr_Destruir(c.copia);
    return r == 1 ? 1 : 0;
}
