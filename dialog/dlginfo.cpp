// dlginfo.cpp - message and question boxes, their test-run log and exit rule.
#define MODULO_FUENTE "dlginfo (DIALOGOS)"

#include "dlginfo.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "atrib.h"
#include "bucledlg.h"
#include "primitiv.h"
#include "recurgen.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"
#include "utilbmp.h"
#include "zonas.h"

/* ---------------------------------------------------------------- labels */

static const char *const s_etiquetas[7][7] = {
    // accept, cancel, continue, exit, yes, no, print
    {"ACEPTAR", "CANCELAR", "CONTINUAR", "SALIR", "  SI  ", "  NO  ", "IMPRIMIR"},
    {"ACCEPTER", "TERMINER", "CONTINUER", "SORTIR", "  OUI  ", "  NON  ", "IMPRIMIR"},
    {"ACEITAR", "CANCELAR", "CONTINUAR", "SAIR", "  SIM  ", "  N\x8EO  ", "IMPRIMIR"},
    {"ACCEPTAR", "CANCEL.LAR", "CONTINUAR", "SORTIR", "  SI  ", "  NO  ", "IMPRIMIR"},
    {"ACCETTARE", "CANCELLARE", "SEGUIRE", "USCIRE", "  SI  ", "  NON  ", "STAMPARE"},
    {"ACEITAR", "CANCELAR", "CONTINUAR", "SAIR", "  SIM  ", "  N\x8EO  ", "IMPRIMIR"},
    {NULL, NULL, NULL, NULL, NULL, NULL, NULL}};

static const char *etiqueta(int16_t idioma, int k) { return s_etiquetas[idioma >= 2 && idioma <= 6 ? idioma - 1 : 0][k]; }
const char *di_TextoAceptar(int16_t idioma) { return etiqueta(idioma, 0); }
const char *di_TextoCancelar(int16_t idioma) { return etiqueta(idioma, 1); }
const char *di_TextoContinuar(int16_t idioma) { return etiqueta(idioma, 2); }
const char *di_TextoSalir(int16_t idioma) { return etiqueta(idioma, 3); }
const char *di_TextoIgnorar(int16_t) { return "IGNORAR"; }
const char *di_TextoSi(int16_t idioma) { return etiqueta(idioma, 4); }
const char *di_TextoNo(int16_t idioma) { return etiqueta(idioma, 5); }
const char *di_TextoImprimir(int16_t idioma) { return etiqueta(idioma, 6); }

/* ---------------------------------------------------------------- the box */

static const struct {
    BYTE titulo, fondo;
    int16_t icono;
    BYTE colorIcono;
} s_tipos[5] = {{7, 15, 5003, 9}, {7, 12, 5002, 14}, {7, 14, 5001, 10}, {7, 11, 5001, 4}, {1, 0, 5001, 4}};

static int16_t s_codigoPendiente = 0;
static int16_t s_indice = 0;   // kept by the middle button or option that ended the box

int16_t di_CodigoPendiente(void) { return s_codigoPendiente; }

static dlg_func_t s_observador = NULL;
static dlg_func_dib_t s_observadorDib = NULL;
void di_PonObservador(dlg_func_t func, dlg_func_dib_t dib)
{
    s_observador = func;
    s_observadorDib = dib;
}

static BOOL en_test(void) { return getenv("VELKTEST") != NULL; }
static BOOL se_muestra_en_test(void) { return getenv("PARARTEST") != NULL || getenv("SESIONES") != NULL; }

// The format expanded from its catalog and formatted with bounds.
static std::string formatea(const char *formato, BOOL entorno, va_list ap)
{
    if (formato == NULL) return "";
    char *f = entorno ? msg_expande_entorno(formato) : msg_expande(formato);
    char buf[DI_TAM_TEXTO];
    int n = vsnprintf(buf, sizeof buf, f != NULL ? f : formato, ap);
    if (f != NULL) cad_libera(f);
    if (n < 0) buf[0] = '\0';
    return buf;   // cut at DI_TAM_TEXTO - 1 characters
}

static std::string expande(const char *t, BOOL entorno)
{
    if (t == NULL) return "";
    char *e = entorno ? msg_expande_entorno(t) : msg_expande(t);
    std::string r = e != NULL ? e : t;
    if (e != NULL) cad_libera(e);
    return r;
}

// The lines of the formatted text, colour escapes kept.
static std::vector<std::string> lineas(const std::string &t)
{
    std::vector<std::string> v;
    size_t a = 0;
    for (;;) {
        size_t b = t.find('\n', a);
        v.push_back(t.substr(a, b == std::string::npos ? std::string::npos : b - a));
        if (b == std::string::npos) break;
        a = b + 1;
    }
    return v;
}

static size_t largo_visible(const std::string &l)
{
    size_t n = 0;
    for (size_t i = 0; i < l.size(); i++) {
        if (l[i] == '\x03' && i + 1 < l.size()) {
            i++;
            continue;
        }
        n++;
    }
    return n;
}

// Draws the text item: each line at its row, colour escapes change the ink.
static void dibuja_texto(qdlog, qitem it)
{
    const std::string *t = static_cast<const std::string *>(it->datosExtra);
    if (t == NULL) return;
    std::vector<std::string> ls = lineas(*t);
    int16_t y = it->ritem.top;
    for (const std::string &l : ls) {
        d_MueveA(it->ritem.left, y);
        std::string trozo;
        for (size_t i = 0; i < l.size(); i++) {
            if (l[i] == '\x03' && i + 1 < l.size()) {
                d_Texto(trozo.c_str());
                trozo.clear();
                unsigned char c = static_cast<unsigned char>(l[++i]);
                tcolor(c == 0xFF || c == 0 || c > 16 ? 7 : static_cast<int16_t>(c - 1));
                continue;
            }
            trozo += l[i];
        }
        d_Texto(trozo.c_str());
        tcolor(7);
        y = static_cast<int16_t>(y + d_FONTY());
    }
}

static void pon_texto(qitem qitem, const std::string &t)
{
    di_LiberaTextoDlog(qitem);
    qitem->datosExtra = new std::string(t);
    qitem->datos = reinterpret_cast<void *>(dibuja_texto);
}

void di_TextoEnDlog(qdlog qdlog, qitem qitem, const char *formato, ...)
{
    ASERTO_PUNTERO(qdlog);
    ASERTO_PUNTERO(qitem);
    if (qitem == NULL) return;
    va_list ap;
    va_start(ap, formato);
    std::string t = formatea(formato, FALSO, ap);
    va_end(ap);
    pon_texto(qitem, t);
}

void di_TextoEnDlogEntorno(qdlog qdlog, qitem qitem, const char *formato, ...)
{
    ASERTO_PUNTERO(qdlog);
    ASERTO_PUNTERO(qitem);
    if (qitem == NULL) return;
    va_list ap;
    va_start(ap, formato);
    std::string t = formatea(formato, CIERTO, ap);
    va_end(ap);
    pon_texto(qitem, t);
}

void di_LiberaTextoDlog(qitem qitem)
{
    if (qitem == NULL) return;
    if (qitem->datos == reinterpret_cast<void *>(dibuja_texto)) delete static_cast<std::string *>(qitem->datosExtra);
    qitem->datosExtra = NULL;
}

const char *di_TextoDeItem(qitem qitem)
{
    if (qitem == NULL || qitem->datos != reinterpret_cast<void *>(dibuja_texto) || qitem->datosExtra == NULL) return NULL;
    return static_cast<const std::string *>(qitem->datosExtra)->c_str();
}

static int16_t boton_medio(qdlog, qitem it, qevt)
{
    s_indice = static_cast<int16_t>(reinterpret_cast<intptr_t>(it->datosExtra));
    dlg_TerminaDlog(-1);
    return 0;
}

static int16_t fin_caja(qdlog, int16_t resultado)
{
    if (s_codigoPendiente == 0) return 1;
    int16_t codigo = s_codigoPendiente;
    if (resultado == 1) error_salir(codigo);   // the exit button
    s_codigoPendiente = 0;
    if (!di_DlogSiNoEntorno("#2148#")) error_salir(codigo);
    return 1;
}

typedef struct {
    const char *titulo;
    int16_t tipo;
    std::string texto;
    BOOL conTexto;
    int16_t numBotones;
    const char **botones;
    int16_t numOpciones;
    int16_t tipoCheq;
    const char **opciones;
    void *estados;
    BOOL entorno;
    dlg_func_item_t funcEdit;               // callback of every edit field
    std::vector<std::string> *editados;     // edit fields read back on accept
} caja_t;

static int16_t ejecuta_caja(const caja_t &c)
{
    ASERTO(c.tipo >= 0 && c.tipo <= 4);
    int16_t tipo = c.tipo >= 0 && c.tipo <= 4 ? c.tipo : 0;
    ASERTO(c.numBotones > 0 || c.tipoCheq == _Boton);
    gguardar();
    tguardar();
    ginicializa();
    tinicializa();
    std::string titulo = expande(c.titulo, c.entorno);
    qdlog d = dlg_CreaDlog(0, 0, 0, 0, titulo.empty() ? NULL : titulo.c_str(), s_tipos[tipo].titulo, s_tipos[tipo].fondo);
    ASERTO((d) != NULL);
    if (d == NULL) {
        greponer();
        treponer();
        return 0;
    }
    int16_t id = 0, fila = 1, x, y;
    qitem itemTexto = NULL;
    if (c.conTexto) {
        int16_t ref = s_tipos[tipo].icono;
        res_CeldaAPunto(1, 1, &x, &y);
        dlg_NuevoItem(d, ENTORNO_RECURSOS, id++, x, y, 0, 0, 1, NULL, s_tipos[tipo].colorIcono, _Icono, &ref, NULL);
        std::vector<std::string> ls = lineas(c.texto);
        size_t ancho = 1;
        for (auto &l : ls) ancho = std::max(ancho, largo_visible(l));
        res_CeldaAPunto(1, 6, &x, &y);
        itemTexto = dlg_NuevoItem(d, NULL, id++, x, y, static_cast<int16_t>(x + ancho * d_FONTX()),
                                  static_cast<int16_t>(y + ls.size() * d_FONTY()), 1, NULL, 7, _UserItem,
                                  reinterpret_cast<void *>(dibuja_texto), NULL);
        pon_texto(itemTexto, c.texto);
        fila = static_cast<int16_t>(1 + std::max<size_t>(3, (ls.size() * d_FONTY() + d_FONTY()) / std::max<int16_t>(1, d_FONTY())));
    }
    for (int16_t k = 0; k < c.numOpciones; k++) {
        std::string o = expande(c.opciones[k], c.entorno);
        res_CeldaAPunto(fila++, 1, &x, &y);
        BYTE flags = 1, color = 7;
        if (c.tipoCheq == _CajaChequeo && c.estados != NULL && static_cast<int *>(c.estados)[k]) flags = 3;
        if (c.tipoCheq == _Boton && c.estados != NULL && static_cast<int *>(c.estados)[k] == 0) flags = 0, color = 8;
        if (c.tipoCheq == _RadioBoton && c.estados != NULL && *static_cast<int *>(c.estados) == k) flags = 3;
        dlg_func_item_t f = c.tipoCheq == _Boton ? boton_medio : c.tipoCheq == _EditText ? c.funcEdit : NULL;
        qitem it = dlg_NuevoItem(d, NULL, id++, x, y, 0, 0, flags, o.c_str(), color, static_cast<BYTE>(c.tipoCheq), NULL, f);
        if (it == NULL) continue;
        if (c.tipoCheq == _Boton) it->datosExtra = reinterpret_cast<void *>(static_cast<intptr_t>(c.numBotones + k));
        if (c.tipoCheq == _EditText && k == 0) d->itemFoco = it;   // the first edit field has the focus
    }
    int16_t col = 1;
    fila++;
    for (int16_t k = 0; k < c.numBotones; k++) {
        std::string b = expande(c.botones[k], c.entorno);
        BYTE kind = k == 0 ? _BotonOK : (k == c.numBotones - 1 ? _BotonCancel : _Boton);
        res_CeldaAPunto(fila, col, &x, &y);
        qitem it = dlg_NuevoItem(d, NULL, id++, x, y, 0, 0, 1, b.c_str(), 7, kind, NULL, kind == _Boton ? boton_medio : NULL);
        if (k == 0 && c.tipoCheq != _EditText) d->itemFoco = it;   // the first button has the focus
        if (kind == _Boton) it->datosExtra = reinterpret_cast<void *>(static_cast<intptr_t>(k));
        col = static_cast<int16_t>(col + b.size() + 4);
    }
    s_indice = 0;
    if (s_observador != NULL) dlg_SetFuncDlog(d, s_observador);
    if (s_observadorDib != NULL) dlg_SetFuncDib(d, s_observadorDib);
    int16_t r = dlg_EjecutaDlogFunc(d, fin_caja);
    int16_t resultado = r == 1 ? 0 : r == 0 ? static_cast<int16_t>(c.numBotones - 1) : s_indice;
    if ((r == 1 || r == -1) && c.tipoCheq == _CajaChequeo && c.estados != NULL) {
        for (int16_t k = 0; k < c.numOpciones; k++) {
            qitem it = dlg_GetItem(d, static_cast<int16_t>((c.conTexto ? 2 : 0) + k));
            if (it != NULL) static_cast<int *>(c.estados)[k] = (it->flags & 2) ? 1 : 0;
        }
    }
    int16_t primera = c.conTexto ? 2 : 0;   // id of the first option item
    if ((r == 1 || r == -1) && c.tipoCheq == _RadioBoton && c.estados != NULL && c.numOpciones > 0) {
        int16_t marcado = d->radio[0] != NULL ? static_cast<int16_t>(d->radio[0]->id - primera) : -1;
        if (marcado >= 0 && marcado < c.numOpciones) *static_cast<int *>(c.estados) = marcado;
    }
    if ((r == 1 || r == -1) && c.tipoCheq == _EditText && c.editados != NULL) {
        c.editados->clear();
        for (int16_t k = 0; k < c.numOpciones; k++) {
            qitem it = dlg_GetItem(d, static_cast<int16_t>(primera + k));
            const char *t = it != NULL ? dlg_GetTextoItem(it) : NULL;
            if (it != NULL) c.editados->push_back(t != NULL ? t : "");
        }
        ASERTO(static_cast<int16_t>(c.editados->size()) == c.numOpciones);
    }
    di_LiberaTextoDlog(itemTexto);   // the text record first, then the dialog
    dlg_LiberaDlog(d);
    greponer();
    treponer();
    return resultado;
}

// Boxes with buttons only: logged and answered 0 in a test run when they have one button.
static int16_t caja_botones(const char *titulo, int16_t tipo, const std::string &texto, int16_t numBotones,
                            const char **botones, BOOL entorno)
{
    if (en_test() && numBotones == 1) {
        msg_graba_log_test(texto.c_str());
        if (!se_muestra_en_test()) return 0;
    }
    caja_t c = {titulo, tipo, texto, CIERTO, numBotones, botones, 0, 0, NULL, NULL, entorno, NULL, NULL};
    return ejecuta_caja(c);
}

int16_t di_DlogBotones(const char *titulo, int16_t tipoVentana, const char *texto, int16_t numBotones,
                       const char *textosBotones[], BOOL entorno, ...)
{
    va_list ap;
    va_start(ap, entorno);
    std::string t = formatea(texto, entorno, ap);
    va_end(ap);
    return caja_botones(titulo, tipoVentana, t, numBotones, textosBotones, entorno);
}

int16_t di_DlogGeneral(const char *titulo, int16_t tipoVentana, const char *texto, int16_t numBotones,
                       const char *textosBotones[], int16_t numOpciones, int16_t tipoCheq,
                       const char *textosOpciones[], void *estados, BOOL entorno, ...)
{
    va_list ap;
    va_start(ap, entorno);
    std::string t = formatea(texto, entorno, ap);
    va_end(ap);
    if (tipoCheq == _Boton) ASERTO(numBotones <= 2);
    if (tipoCheq == _CajaChequeo || tipoCheq == _RadioBoton) ASERTO_TEXTO(estados != NULL, "aEstadoCajasChequeo != NULL");
    if (en_test() && !se_muestra_en_test() && numBotones <= 1 && tipoCheq != _Boton && tipoCheq != _ScrollText) {
        if (s_codigoPendiente != 0) error_graba_log(t.c_str(), NULL, 0);
        else msg_graba_log_test(t.c_str());
        return 0;
    }
    caja_t c = {titulo, tipoVentana, t, texto != NULL, numBotones, textosBotones, numOpciones, tipoCheq,
                textosOpciones, tipoCheq == _EditText ? NULL : estados, entorno,
                tipoCheq == _EditText ? reinterpret_cast<dlg_func_item_t>(estados) : NULL, NULL};
    return ejecuta_caja(c);
}

static int16_t info(const char *formato, BOOL entorno, va_list ap)
{
    std::string t = formatea(formato, entorno, ap);
    const char *b[1] = {di_TextoContinuar(res_GetIdiomaDefecto())};
    caja_botones(NULL, 0, t, 1, b, entorno);
    return 0;
}

int16_t di_DlogInfo(const char *formato, ...)
{
    va_list ap;
    va_start(ap, formato);
    info(formato, FALSO, ap);
    va_end(ap);
    return 0;
}

int16_t di_DlogInfoEntorno(const char *formato, ...)
{
    va_list ap;
    va_start(ap, formato);
    info(formato, CIERTO, ap);
    va_end(ap);
    return 0;
}

// One-button error box, or exit-and-ignore with ignorar.
static int16_t error_caja(const char *formato, int16_t codigo, BOOL entorno, BOOL ignorar, va_list ap)
{
    std::string t = formatea(formato, entorno, ap);
    int16_t idioma = res_GetIdiomaDefecto();
    const char *b[2] = {codigo != 0 ? di_TextoSalir(idioma) : di_TextoContinuar(idioma), di_TextoIgnorar(idioma)};
    int16_t antes = s_codigoPendiente;
    s_codigoPendiente = codigo;
    int16_t r = caja_botones(NULL, 1, t, ignorar ? 2 : 1, b, entorno);
    s_codigoPendiente = antes;
    if (codigo != 0 && r == 0) error_salir(codigo);
    return ignorar ? 1 : 0;
}

int16_t di_DlogError(const char *formato, int16_t codigoSalida, ...)
{
    va_list ap;
    va_start(ap, codigoSalida);
    int16_t r = error_caja(formato, codigoSalida, FALSO, FALSO, ap);
    va_end(ap);
    return r;
}

int16_t di_DlogErrorEntorno(const char *formato, int16_t codigoSalida, ...)
{
    va_list ap;
    va_start(ap, codigoSalida);
    int16_t r = error_caja(formato, codigoSalida, CIERTO, FALSO, ap);
    va_end(ap);
    return r;
}

int16_t di_DlogErrorIgnorar(const char *formato, int16_t codigoSalida, ...)
{
    ASERTO_TEXTO(codigoSalida != 0, "salir");
    va_list ap;
    va_start(ap, codigoSalida);
    int16_t r = error_caja(formato, codigoSalida, FALSO, CIERTO, ap);
    va_end(ap);
    return r;
}

int16_t di_DlogErrorIgnorarEntorno(const char *formato, int16_t codigoSalida, ...)
{
    ASERTO_TEXTO(codigoSalida != 0, "salir");
    va_list ap;
    va_start(ap, codigoSalida);
    int16_t r = error_caja(formato, codigoSalida, CIERTO, CIERTO, ap);
    va_end(ap);
    return r;
}

static int16_t si_no(const char *formato, BOOL entorno, int16_t numBotones, va_list ap)
{
    ASERTO(numBotones == 2 || numBotones == 3);
    std::string t = formatea(formato, entorno, ap);
    int16_t idioma = res_GetIdiomaDefecto();
    const char *b[3] = {di_TextoSi(idioma), di_TextoNo(idioma), di_TextoCancelar(idioma)};
    int16_t antes = s_codigoPendiente;
    s_codigoPendiente = 0;   // a question asked from an error box is not under its code
    int16_t r = caja_botones(NULL, 2, t, numBotones, b, entorno);
    s_codigoPendiente = antes;
    return r;
}

int16_t di_DlogSiNo(const char *formato, ...)
{
    va_list ap;
    va_start(ap, formato);
    int16_t r = si_no(formato, FALSO, 2, ap);
    va_end(ap);
    return r == 0 ? 1 : 0;
}

int16_t di_DlogSiNoEntorno(const char *formato, ...)
{
    va_list ap;
    va_start(ap, formato);
    int16_t r = si_no(formato, CIERTO, 2, ap);
    va_end(ap);
    return r == 0 ? 1 : 0;
}

int16_t di_DlogSiNoCancelarEntorno(int16_t *respuesta, const char *formato, ...)
{
    ASERTO(respuesta != NULL);
    va_list ap;
    va_start(ap, formato);
    int16_t r = si_no(formato, CIERTO, 3, ap);
    va_end(ap);
    if (r == 2) return 0;
    if (respuesta != NULL) *respuesta = r == 0 ? 1 : 0;
    return 1;
}

int16_t di_DlogCajaChequeo(const char *texto, const char *etiqueta, int *marcada, ...)
{
    ASERTO_PUNTERO(marcada);
    va_list ap;
    va_start(ap, marcada);
    std::string t = formatea(texto, FALSO, ap);
    va_end(ap);
    if (en_test() && !se_muestra_en_test()) {
        msg_graba_log_test(t.c_str());
        return 1;   // as accepted, the mark unchanged
    }
    int16_t idioma = res_GetIdiomaDefecto();
    const char *b[2] = {di_TextoAceptar(idioma), di_TextoCancelar(idioma)};
    const char *o[1] = {etiqueta};
    int estado[1] = {marcada != NULL && *marcada ? 1 : 0};
    caja_t c = {NULL, 2, t, texto != NULL, 2, b, 1, _CajaChequeo, o, estado, FALSO, NULL, NULL};
    int16_t r = ejecuta_caja(c);
    if (r != 0) return 0;
    if (marcada != NULL) *marcada = estado[0];
    return 1;
}

static int16_t opciones(const char *titulo, int16_t n, const char *textos[], BOOL entorno)
{
    const char *b[1] = {di_TextoCancelar(res_GetIdiomaDefecto())};
    caja_t c = {titulo, 2, "", FALSO, 1, b, n, _Boton, textos, NULL, entorno, NULL, NULL};
    int16_t r = ejecuta_caja(c);
    return r >= 1 ? r : 0;   // option k (from 0) ends the box as button result 1 + k
}

int16_t di_DlogOpciones(const char *titulo, int16_t numOpciones, const char *textos[])
{
    return opciones(titulo, numOpciones, textos, FALSO);
}

int16_t di_DlogOpcionesEntorno(const char *titulo, int16_t numOpciones, const char *textos[])
{
    return opciones(titulo, numOpciones, textos, CIERTO);
}

int16_t di_DlogOpcionesVisibles(const char *titulo, int16_t numOpciones, const char *textos[], const int16_t visibles[])
{
    std::vector<const char *> v;
    std::vector<int16_t> pos;
    for (int16_t k = 0; k < numOpciones; k++)
        if (visibles == NULL || visibles[k]) {
            v.push_back(textos[k]);
            pos.push_back(k);
        }
    ASERTO_TEXTO(!v.empty(), "numopcVisibles > 0");
    if (v.empty()) return 0;
    int16_t r = di_DlogOpciones(titulo, static_cast<int16_t>(v.size()), v.data());
    return r == 0 ? 0 : static_cast<int16_t>(pos[static_cast<size_t>(r - 1)] + 1);
}

/* ---------------------------------------------------------------- input boxes */

// The input boxes follow the rule of di_DlogGeneral in a test run: with two
// buttons they are always shown.
int16_t di_DlogRadioBotones(const char *titulo, const char *texto, int16_t numOpciones, const char *textos[],
                            int *marcada, ...)
{
    ASERTO_TEXTO(marcada != NULL, "aEstadoCajasChequeo != NULL");
    if (marcada == NULL) return 0;
    va_list ap;
    va_start(ap, marcada);
    std::string t = formatea(texto, FALSO, ap);
    va_end(ap);
    int16_t idioma = res_GetIdiomaDefecto();
    const char *b[2] = {di_TextoAceptar(idioma), di_TextoCancelar(idioma)};
    int elegida = *marcada;
    caja_t c = {titulo, 2, t, texto != NULL, 2, b, numOpciones, _RadioBoton, textos, &elegida, FALSO, NULL, NULL};
    if (ejecuta_caja(c) != 0) return 0;
    *marcada = elegida;
    return 1;
}

static int16_t edita_texto(const char *titulo, const char *texto, char *buffer, dlg_func_item_t funcValidar,
                           BOOL entorno, va_list ap)
{
    ASERTO_PUNTERO(buffer);
    if (buffer == NULL) return 0;
    std::string t = formatea(texto, entorno, ap);
    size_t largo = strlen(buffer);   // all the buffer is known to hold
    std::string campo = expande(buffer, entorno);
    int16_t idioma = res_GetIdiomaDefecto();
    const char *b[2] = {di_TextoAceptar(idioma), di_TextoCancelar(idioma)};
    const char *o[1] = {campo.c_str()};
    std::vector<std::string> editados;
    caja_t c = {titulo, 2, t, texto != NULL, 2, b, 1, _EditText, o, NULL, entorno, funcValidar, &editados};
    if (ejecuta_caja(c) != 0 || editados.size() != 1) return 0;
    size_t n = std::min(largo, editados[0].size());   // never past the entry length
    memcpy(buffer, editados[0].data(), n);
    buffer[n] = '\0';
    return 1;
}

int16_t di_DlogEditTexto(const char *titulo, const char *texto, char *buffer, dlg_func_item_t funcValidar, ...)
{
    va_list ap;
    va_start(ap, funcValidar);
    int16_t r = edita_texto(titulo, texto, buffer, funcValidar, FALSO, ap);
    va_end(ap);
    return r;
}

int16_t di_DlogEditTextoEntorno(const char *titulo, const char *texto, char *buffer, dlg_func_item_t funcValidar, ...)
{
    va_list ap;
    va_start(ap, funcValidar);
    int16_t r = edita_texto(titulo, texto, buffer, funcValidar, CIERTO, ap);
    va_end(ap);
    return r;
}

// The numeric field of di_DlogEditValor: its range, step, last accepted value
// and the caller's callback.
static struct {
    double min, max, paso, ultimo;
    int anchoEdit;
    dlg_func_item_t func;
} s_datosEditNum = {0, 0, 0, 0, 0, NULL};

static double a_paso(double v, double paso) { return paso > 0 ? std::floor(v / paso + 0.5) * paso : v; }

// Whenever the field is committed: a text that is no number or lies outside
// the range gives back the last accepted value; the value goes to the step
// and back into the field; then the caller's callback decides.
static int16_t valida_valor(qdlog d, qitem it, qevt e)
{
    const char *t = dlg_GetTextoItem(it);
    char *fin = NULL;
    double v = t != NULL ? strtod(t, &fin) : 0;
    if (t == NULL || fin == t || !std::isfinite(v) || v < s_datosEditNum.min || v > s_datosEditNum.max)
        v = s_datosEditNum.ultimo;
    v = a_paso(v, s_datosEditNum.paso);
    s_datosEditNum.ultimo = v;
    char buf[64];
    snprintf(buf, sizeof buf, "%*g", s_datosEditNum.anchoEdit, v);
    dlg_SetTextoItem(d, it, buf);
    return s_datosEditNum.func != NULL ? s_datosEditNum.func(d, it, e) : 1;
}

int16_t di_DlogEditValor(const char *titulo, const char *texto, double *valor, double min, double max, double paso,
                         dlg_func_item_t func, ...)
{
    ASERTO_PUNTERO(valor);
    if (valor == NULL) return 0;
    double v = a_paso(*valor, paso);
    ASERTO_TEXTO(v >= min && v <= max, "*edit >= valor_min && *edit <= valor_max");
    if (!(v >= min && v <= max)) return 0;
    char a[64], b[64];
    int ancho = std::max(snprintf(a, sizeof a, "%g", max + paso), snprintf(b, sizeof b, "%g", min - paso));
    ASERTO_TEXTO(ancho < 25, "s_datosEditNum.anchoEdit < 25");
    if (ancho >= 25) return 0;
    va_list ap;
    va_start(ap, func);
    std::string t = formatea(texto, FALSO, ap);
    va_end(ap);
    auto antes = s_datosEditNum;   // a box asked from the caller's callback keeps this one's field
    s_datosEditNum = {min, max, paso, v, ancho, func};
    char campo[64];
    snprintf(campo, sizeof campo, "[%d]%*g", ancho, ancho, v);
    int16_t idioma = res_GetIdiomaDefecto();
    const char *botones[2] = {di_TextoAceptar(idioma), di_TextoCancelar(idioma)};
    const char *o[1] = {campo};
    std::vector<std::string> editados;
    caja_t c = {titulo, 2, t, texto != NULL, 2, botones, 1, _EditText, o, NULL, FALSO, valida_valor, &editados};
    int16_t r = ejecuta_caja(c);
    s_datosEditNum = antes;
    if (r != 0 || editados.size() != 1) return 0;
    *valor = strtod(editados[0].c_str(), NULL);
    return 1;
}

/* ---------------------------------------------------------------- image box */

int16_t di_DlogImagen(const char *titulo, const char *fichMMN, int16_t n)
{
    ASERTO_PUNTERO(fichMMN);
    if (fichMMN == NULL) return 0;
    gguardar();
    tguardar();
    ginicializa();
    tinicializa();
    std::string t = expande(titulo, FALSO);
    qdlog d = dlg_CreaDlog(0, 0, 0, 0, t.empty() ? NULL : t.c_str(), 7, 0);
    ASERTO((d) != NULL);
    if (d == NULL) {
        greponer();
        treponer();
        return 0;
    }
    int16_t x, y;
    res_CeldaAPunto(1, 1, &x, &y);
    qitem it = dlg_NuevoItem(d, NULL, 0, x, y, x, y, 0, NULL, 7, _UserItem, NULL, NULL);
    if (it != NULL) ubmp_ImagenItem(d, it, fichMMN, n);
    if (s_observador != NULL) dlg_SetFuncDlog(d, s_observador);
    if (s_observadorDib != NULL) dlg_SetFuncDib(d, s_observadorDib);
    dlg_EjecutaDlog(d);   // Enter and Escape end it
    dlg_LiberaDlog(d);
    greponer();
    treponer();
    return 0;
}
