// acercade.cpp - the about box, the pointer help and the crack-width limit.
#define MODULO_FUENTE "acercade (ENTORNO)"
#include "acercade.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ayuda.h"
#include "dialogos.h"
#include "bucledlg.h"
#include "dlginfo.h"
#include "herram.h"
#include "linestat.h"
#include "menutext.h"
#include "plat_reloj.h"
#include "recurgen.h"
#include "undoredo.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "version.h"
#include "zonas.h"

// Frees a string of this module, which may be absent.
static void libera_cadena(char *t)
{
    if (t != NULL) cad_libera(t);
}

/* ---------------------------------------------------------------- about box */

void inf_AcercaDe(const char *programa, inf_accion_t accion)
{
    // With VELKTEST in the environment no dialog opens; the action runs once and the call returns,
    // so an unattended run does not wait for a button.
    if (getenv("VELKTEST") != NULL) {
        if (accion != NULL) accion();
        return;
    }
    const char *t1724 = msg_texto(ENTORNO_RECURSOS, 1724);
    char *version = ver_version_corta();
    std::string texto;
    if (programa != NULL) texto += programa;
    texto += t1724 != NULL ? t1724 : "";
    texto += ": \x03\x05";
    texto += version != NULL ? version : "";
    texto += "\x03\xFF";
    // The string has already copied the version text, so the original can be released before the
    // dialog opens.
    libera_cadena(version);
    int16_t idioma = res_GetIdiomaDefecto();
    const char *botones[2] = {di_TextoContinuar(idioma), "#1001#"};
    while (true) {
        // The text is passed as an argument to "%s", so a percent sign in the program name is not
        // taken as a format directive. The second button is counted only when there is an action
        // for it.
        int16_t r = di_DlogBotones("#999#", 0, "%s", static_cast<int16_t>(accion != NULL ? 2 : 1), botones, CIERTO,
                                   texto.c_str());
        // Result 1 runs the action and shows the box again; another result, or having no action,
        // ends the loop.
        if (accion == NULL || r != 1) break;
        accion();
    }
}

/* ---------------------------------------------------------------- pointer help */

typedef struct {
    uint16_t elemento, texto;
} ayu_par_t;

// Pairs a status-line element with its help text number. Element 0 is a real entry, so absence is
// signalled by a text number of 0, not by the element.
static const ayu_par_t s_textos[] = {
    {0, 625},   {1, 1639},  {8, 970},   {9, 956},   {10, 957},  {11, 958},  {12, 959},  {13, 960},
    {14, 961},  {15, 962},  {16, 1663}, {17, 963},  {18, 964},  {19, 965},  {20, 966},  {21, 967},
    {22, 968},  {23, 969},  {24, 971},  {25, 1694}, {26, 1695},
};

uint16_t ayu_texto_elemento(uint16_t elemento)
{
    for (const ayu_par_t &p : s_textos)
        if (p.elemento == elemento) return p.texto;
    return 0;
}

// The 0x10000 bit keeps the two numberings apart: menu help 12 is stored as 0x1000C and status
// button 12 as 0xC. All bits set means that nothing is under the pointer.
static uint32_t s_ultimo = 0xFFFFFFFFu;   // element (menu: 0x10000 | number), none
static uint64_t s_inicio = 0;             // start of the rest, whole seconds
static BOOL s_mostrada = FALSO;

// Times are cut to whole seconds, so a rest can end up to a second early: from 10.9 s to 12.0 s
// counts as 12 - 10 = 2.
static uint64_t segundos(void) { return plat_reloj_ms() / 1000; }
static void reinicia_reposo(void) { s_inicio = segundos(); }

void ayu_reinicia(void)
{
    s_ultimo = 0xFFFFFFFFu;
    s_inicio = 0;
    s_mostrada = FALSO;
}

uint16_t ayu_ElementoBajoPuntero(const char **extra, int *linea, BOOL *en_menu)
{
    // The outputs get their empty values first, so that every early return leaves them defined;
    // each pointer may be NULL.
    if (extra != NULL) *extra = NULL;
    if (linea != NULL) *linea = -1;
    if (en_menu != NULL) *en_menu = FALSO;
    int zona = menu_zona_pulsacion();
    if (zona == MENU_ZONA_MENU) {
        opcion_menu_t *m = menu_mostrado();
        int i = menu_opcion_en_punto(m, menu_punto_pixels());
        if (m == NULL || i < 0 || i >= MENU_NUMOPS) return AYU_NINGUNO;
        if (linea != NULL) *linea = i;
        if (en_menu != NULL) *en_menu = CIERTO;
        // An option without help has a negative number. It yields AYU_NINGUNO, although linea and
        // en_menu have been filled in by then.
        int16_t n = m[i].num_ayuda >= 0 ? m[i].num_ayuda : -1;
        if (n < 0) return AYU_NINGUNO;
        return static_cast<uint16_t>(n);
    }
    if (zona == MENU_ZONA_ESTADO) {
        int16_t x, y;
        menu_pixels_pulsacion(&x, &y);
        uint16_t id = ls_boton_en_punto(x, y, CIERTO);
        // A button with no entry in s_textos is treated like empty space, so muestra is not asked
        // for text number 0.
        if (id == LSB_SEPARADOR || ayu_texto_elemento(id) == 0) return AYU_NINGUNO;
        if (extra != NULL) {
            // Only the undo and redo buttons carry extra text, and only while the operation is
            // possible.
            if (id == 25 && unre_posible_UNDO()) *extra = unre_texto_UNDO();
            if (id == 26 && unre_posible_REDO()) *extra = unre_texto_REDO();
        }
        return id;
    }
    return AYU_NINGUNO;
}

// Builds the help text, places its window and frees the text afterwards. A menu element is itself
// a help number, while a status element is first translated through s_textos.
static void muestra(uint16_t elemento, BOOL en_menu, const char *extra, int linea)
{
    char *texto = en_menu ? hlp_TextoAyuda(elemento, FALSO, extra)
                          : hlp_TextoAyuda(ayu_texto_elemento(elemento), CIERTO, extra);
    if (texto == NULL) return;
    int16_t desp = d_XSIZE() < 1024 || d_YSIZE() < 768 ? 16 : 24;
    int16_t x, y;
    if (en_menu) {
        int16_t ancho, alto, bx, by;
        hlp_MedidaTexto(texto, &ancho, &alto);
        menu_caja_opcion(menu_mostrado(), linea, &bx, &by, NULL, NULL);
        // Zone rows count from the bottom, so the top of the menu is converted to a window row:
        // with d_YSIZE 768, d_MENUY 18 and d_MENUYSIZE 664 it is 86.
        int16_t arriba = static_cast<int16_t>(d_YSIZE() - (d_MENUY() + d_MENUYSIZE()));
        // The window goes to the left of the menu by its own text width, one character and the
        // margin: 920 - 8 - 20 * 8 - 24 = 728 for 20 characters of 8 pixels.
        x = static_cast<int16_t>(d_MENUX() - d_FONTX() - ancho * d_FONTX() - desp);
        y = static_cast<int16_t>(arriba + by + 3 - desp);
    } else {
        int16_t px, py;
        menu_pixels_pulsacion(&px, &py);
        x = px;
        y = static_cast<int16_t>(d_YSIZE() - py - 1);
    }
    // The row goes in the high word and the column in the low word, so x = 728 and y = 100 give
    // 0x006402D8. The 16-bit casts stop a negative x from spreading its sign into the row.
    hlp_MuestraAyuda(NULL, (static_cast<uint32_t>(static_cast<uint16_t>(y)) << 16) | static_cast<uint16_t>(x), texto);
    s_mostrada = hlp_HayVentanaAyuda();
    libera_cadena(texto);
    reinicia_reposo();
}

// Meant to be called repeatedly: each call compares the element under the pointer with the one
// remembered in s_ultimo, and help appears once the same element has been held for hlp_Retardo
// seconds.
void ayu_AyudaPuntero(int tecla)
{
    const char *extra = NULL;
    int linea = -1;
    BOOL en_menu = FALSO;
    uint16_t e = ayu_ElementoBajoPuntero(&extra, &linea, &en_menu);
    uint32_t elemento = e == AYU_NINGUNO ? 0xFFFFFFFFu : (en_menu ? 0x10000u | e : e);
    // With nothing remembered, the call only records the element and starts its rest; even F1 or
    // Escape has no further effect in this call.
    if (s_ultimo == 0xFFFFFFFFu) {
        s_ultimo = elemento;
        if (elemento != 0xFFFFFFFFu) reinicia_reposo();
        return;
    }
    BOOL f1 = tecla == AYU_TECLA_F1;
    if (tecla == AYU_TECLA_ESCAPE) {
        if (hlp_HayVentanaAyuda()) hlp_CierraVentanaAyuda();
        s_mostrada = FALSO;
        // Restarting the rest keeps the help from coming straight back while the pointer stays on
        // the same element.
        reinicia_reposo();
        return;
    }
    if (elemento == 0xFFFFFFFFu) {
        hlp_CierraVentanaAyuda();
        s_mostrada = FALSO;
        reinicia_reposo();
        s_ultimo = elemento;
        return;
    }
    // A new element closes the old help and starts a new rest. F1 skips this branch, so that with
    // no help window open it can show the new element's help at once.
    if (elemento != s_ultimo && !f1) {
        hlp_CierraVentanaAyuda();
        s_mostrada = FALSO;
        reinicia_reposo();
        s_ultimo = elemento;
        return;
    }
    if (!hlp_HayVentanaAyuda()) {
        if (f1 || segundos() - s_inicio >= static_cast<uint64_t>(hlp_Retardo())) muestra(e, en_menu, extra, linea);
    }
    s_ultimo = elemento;
}

/* ---------------------------------------------------------------- crack-width limit */

static dlg_func_t s_observador_fisura = NULL;
// The function takes effect at the next opening of the dialog; NULL installs none.
void dgfisura_pon_observador(int16_t (*func)(struct dialogo_t *, struct evento_t *)) { s_observador_fisura = func; }

// Working copy edited by the dialog's callbacks; the caller's variables are written only when the
// dialog is accepted.
typedef struct {
    int16_t hace;
    double limite;
} fisura_t;

static fisura_t *datos_de(qdlog d) { return static_cast<fisura_t *>(dlg_GetDatosExtraDlog(d)); }

static int16_t cambia_casilla(qdlog d, qitem it, qevt)
{
    fisura_t *f = datos_de(d);
    if (f == NULL) return 1;
    f->hace = dlg_ItemMarcado(it) ? 1 : 0;
    qitem campo = dlg_GetItem(d, 3);
    // The limit field is visible only while the box is ticked; hiding it leaves limite as it was.
    if (f->hace) dlg_MuestraItem(d, campo);
    else dlg_OcultaItem(d, campo);
    return 1;
}

static int16_t cambia_limite(qdlog d, qitem it, qevt)
{
    fisura_t *f = datos_de(d);
    if (f == NULL) return 1;
    double v = 0;
    if (h_LeeValorItem(it, 0.01, 0.6, &v)) f->limite = v;
    // The field is rewritten in both cases. After a failed read limite still holds the last
    // accepted value, so that value replaces what was typed.
    h_SetValorItem(d, it, f->limite, 2);
    return 1;
}

// Returns 1 with both values updated only when the dialog ends with 1; otherwise returns 0 and
// leaves them untouched.
int16_t dgfisura_LimiteFisuracion(int16_t *haceFisura, double *limFisuracion)
{
    ASERTO(haceFisura != NULL && limFisuracion != NULL);
    if (haceFisura == NULL || limFisuracion == NULL) return 0;
    ASERTO(*limFisuracion > 0. && *limFisuracion <= 0.6);
    fisura_t f = {static_cast<int16_t>(*haceFisura ? 1 : 0), *limFisuracion};
    // The negated test also catches NaN, for which both comparisons are false. An incoming 0.8
    // becomes 0.6.
    if (!(f.limite > 0 && f.limite <= 0.6)) f.limite = 0.6;
    qdlog d = res_LeeDialogo(ENTORNO_RECURSOS, DLG_FISURA, RES_IDIOMA_DEFECTO);
    if (d == NULL) return 0;
    // The dialog holds a pointer to this local variable, so it has to be run and freed before the
    // function returns.
    dlg_SetDatosExtraDlog(d, &f);
    qitem casilla = dlg_GetItem(d, 2);
    dlg_MarcaItem(casilla, f.hace ? CIERTO : FALSO);
    dlg_SetFuncItem(casilla, cambia_casilla);
    qitem campo = dlg_GetItem(d, 3);
    h_SetValorItem(d, campo, f.limite, 2);
    dlg_SetFuncItem(campo, cambia_limite);
    // Sets the initial state by the same rule that cambia_casilla applies on later clicks.
    if (!f.hace) dlg_VisibilidadItem(campo, FALSO);
    qitem texto = dlg_GetItem(d, 5);
    di_TextoEnDlogEntorno(d, texto, "#833#");
    if (s_observador_fisura != NULL) dlg_SetFuncDlog(d, s_observador_fisura);
    dlg_HabilitaItem(texto, FALSO);
    int16_t r = dlg_EjecutaDlog(d);
    // The item's text is released while the dialog still exists, since freeing the dialog first
    // would leave texto dangling.
    di_LiberaTextoDlog(texto);
    dlg_LiberaDlog(d);
    if (r != 1) return 0;
    *haceFisura = f.hace;
    *limFisuracion = f.limite;
    return 1;
}
