// prueba_sesion_captura.cpp - TRABEX for the recorded-session tests that
// need a picture of the screen while an operation runs, not only as the
// program ends (the environment writes that one with its run switch).
//
//     VELK_RAIZ=<drive> [VELK_VENTANAS=x11] velk_prueba_sesion_captura JOB [/G:n] ...
//
// The program is TRABEX as its own main starts it (the same libraries,
// the same start-up and registrations, the same clock), with one hook on the environment's
// event pass: at the start of the first pass after the references
// operation has placed and drawn its references, the main window is
// written to PRUEBA_CAPTURA_REFERENCIAS_PNG and its zones to
// PRUEBA_CAPTURA_REFERENCIAS_ZONAS (the forms of the end-of-run picture:
// see ent_captura_final).  A pass that finds the operation ended arms the
// hook again, so a later run of the operation is pictured anew.  Likewise
// the panel operation's dome view, once its domes are drawn, goes to
// PRUEBA_CAPTURA_CASETONES_PNG and PRUEBA_CAPTURA_CASETONES_ZONAS, and the
// column-entry mode's plan, once the column search shows a mark, to
// PRUEBA_CAPTURA_MARCAS_PNG and PRUEBA_CAPTURA_MARCAS_ZONAS, and once a
// column or shear wall is flagged (state 2) to PRUEBA_CAPTURA_MARCADOS_PNG
// and PRUEBA_CAPTURA_MARCADOS_ZONAS, and the floor plan while the envelope
// view shows an alignment to PRUEBA_CAPTURA_ENVOLVENTES_PNG and
// PRUEBA_CAPTURA_ENVOLVENTES_ZONAS.  The
// session goes on as recorded; the end-of-run picture is written as usual
// when its switch is set.  The column reinforcement dialog's floor-row
// sections go to PRUEBA_CAPTURA_SECCIONES_ARMADO at each of its events, and
// the floor-position picker's elevation to PRUEBA_CAPTURA_ALZADO_PLANTAS
// at each of its; the per-floor coefficients, the column vertical loads and
// the floors dialogs one picture a state they show (PRUEBA_CAPTURA_COEFICIENTES,
// PRUEBA_CAPTURA_CARGAS_VERTICALES, PRUEBA_CAPTURA_ALTURAS).
//
// With PRUEBA_CAPTURA_X11 set, on an X11 screen, each pass of the loop
// marks a step; the first time after it that the window system has sent
// the end of an event's handling to the screen (its presented hook), the X
// window is read back from the server and compared with the screen the
// window system holds, nothing painted or exposed for it (see
// prueba_sesion_captura.h for the files).  Inside the composition dialog,
// whose loop is its own, each pointer event of its view marks a step.
//
// With PRUEBA_CAPTURA_GALERIA set, on either window system, the screen is
// pictured each time it has settled on something new, with the texts drawn
// since the last picture and how they stand out from what lies under them
// (the results gallery's pictures, prueba_sesion_captura.h).
#ifdef PRUEBA_CAPTURA_CON_XTST
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <unistd.h>

#include "bucledlg.h"
#include "dlgcomp.h"
#include "denv.h"
#include "denvest.h"
#include "dgcarvpi.h"
#include "dgcfemp.h"
#include "dgedarm_dlg.h"
#include "dgarmpan.h"
#include "dgarmur.h"
#include "dibport.h"
#include "dlgport.h"
#include "itmpant.h"
#include "p_armado.h"
#include "p_barra.h"
#include "p_despba.h"
#include "polig2d.h"
#include "vigdatos.h"
#include "zona2d.h"
#include <cmath>
#include "rectng.h"
#include "dgedpant.h"
#include "dgedsit.h"
#include "dgempmur.h"
#include "dgleypre.h"
#include "dgedpl.h"
#include "dgedpil.h"
#include "dimpanta.h"
#include "dlginfo.h"
#include "empterdg.h"
#include "dxcolor.h"
#include "../columnentry/murosdlg/entpant.h"   // the environment has an entpant.h of its own
#include "listaitm.h"
#include "dialogos.h"
#include "buscapil_marcas.h"
#include "dlginspl.h"
#include "entorno.h"
#include "genusfon.h"
#include "geoobra.h"
#include "obra.h"
#include "escalas.h"
#include "menutext.h"
#include "opp.h"
#include "prueba_pixel_dialogo.h"
#include "plat_dibujo.h"
#include "plat_fuente.h"
#include "plat_png.h"
#include "plat_reloj.h"
#include "plat_unidad.h"
#include "plat_ventana.h"
#include "plat_ventanas.h"
#ifdef PRUEBA_CAPTURA_CON_X11
#include "plat_x11.h"
#endif
#include "plat_proceso.h"
#include "prueba_sesion_captura.h"
#include "refpilbr.h"
#include "servicios.h"
#include "sesion.h"
#include "plat_caja.h"
#include "uni.h"
#include "velkconf.h"
#include "dlgdxf3d.h"
#include "dlgselma.h"
#include "vis3d.h"
#include "winprog.h"

static void termina_ventanas(void) { plat_ventanas_termina(); }

// The end-of-run picture's files moved to the names of this picture.
static void renombra(const char *de, const char *a)
{
    char origen[1024], destino[1024];
    if (plat_ruta_sistema(de, origen, sizeof origen) != 0 || plat_ruta_sistema(a, destino, sizeof destino) != 0) return;
    std::rename(origen, destino);
}

// ---- The X screen checked after every step ----

static int s_pasada = 0;         // passes of the loop
static int s_comprobada = 0;     // the pass last checked
static int s_comprobaciones = 0;
static FILE *s_pasos = NULL;

static void abre_pasos(void)
{
    char ruta[1024];
    if (plat_ruta_sistema(PRUEBA_CAPTURA_X11_PASOS, ruta, sizeof ruta) != 0) return;
    s_pasos = fopen(ruta, "w");
    if (s_pasos == NULL) return;
    plat_rect_t v = {}, c = {};
    plat_ventana_rect(s_WinProg.hWndMain, &v);
    plat_ventana_rect_cierre(s_WinProg.hWndMain, &c);
    fprintf(s_pasos, "ventana %d %d %d %d cierre %d %d %d %d\n", v.izq, v.arr, v.der, v.abj, c.izq, c.arr, c.der,
            c.abj);
}

// ---- The close box clicked as a person does ----
//
// With PRUEBA_CAPTURA_X11 set to "cierre", once the recorded session has
// ended, the pointer is moved onto the main window's close box and the
// first button clicked there through the server's test extension (a second
// connection, as an outside client); when the question box that follows
// has shown, its accept button ("Aceptar" or "S\xED") is clicked the same way.

static int s_cierre = 0;           // 0 nothing done, 1 close box clicked, 2 the box answered
static int s_esperas = 0;          // passes since the last click with nothing come of it
#define CIERRE_REPITE 4            // then the same click again (a click the server lost under load)

#ifdef PRUEBA_CAPTURA_CON_XTST
static Display *s_prueba = NULL;   // the second connection

static void clic_servidor(int32_t x, int32_t y)
{
    if (s_prueba == NULL) s_prueba = XOpenDisplay(NULL);
    if (s_prueba == NULL) return;
    XTestFakeMotionEvent(s_prueba, DefaultScreen(s_prueba), x, y, 0);
    XTestFakeButtonEvent(s_prueba, 1, True, 0);
    XTestFakeButtonEvent(s_prueba, 1, False, 0);
    XFlush(s_prueba);
}
#else
// Built without the test extension nobody can click for the person: the
// run ends at once with a code of its own rather than wait for a click that
// never comes.
static void clic_servidor(int32_t, int32_t)
{
    fprintf(stderr, "prueba_sesion_captura: construida sin la extension de pruebas de X, no puede hacer clic\n");
    _exit(PRUEBA_CAPTURA_SIN_CLIC);
}
#endif

static void cierra_como_persona(void)
{
    if (ses_TipoSesion() == SES_REPRODUCIENDO) return;
    // The person acts on the loop's passes: the program's own timer keeps
    // them coming while nothing else does (a window the server never made
    // active has its timer stopped).
    if (s_WinProg.hWndMain != NULL) plat_temporizador_pon(s_WinProg.hWndMain, WINP_TEMPORIZADOR, 500);
    plat_hwnd_t caja = NULL;   // a visible top-level window besides the main one
    for (plat_hwnd_t h = plat_ventana_primera_hija(NULL); h; h = plat_ventana_siguiente(h))
        if (h != s_WinProg.hWndMain && plat_ventana_visible(h)) caja = h;
    plat_rect_t r;
    if (s_cierre == 0 && caja == NULL && plat_ventana_rect_cierre(s_WinProg.hWndMain, &r)) {
        clic_servidor((r.izq + r.der) / 2, (r.arr + r.abj) / 2);
        if (s_pasos) fprintf(s_pasos, "clic cierre %d %d\n", (r.izq + r.der) / 2, (r.arr + r.abj) / 2);
        s_cierre = 1;
        s_esperas = 0;
    } else if (s_cierre == 1 && caja == NULL) {
        // no question yet: the click again after a while (logged once)
        if (++s_esperas >= CIERRE_REPITE && plat_ventana_rect_cierre(s_WinProg.hWndMain, &r)) {
            clic_servidor((r.izq + r.der) / 2, (r.arr + r.abj) / 2);
            s_esperas = 0;
        }
    } else if (s_cierre == 1 && caja != NULL) {
        plat_hwnd_t b = plat_ventana_hija_por_id(caja, PLAT_ID_SI);
        if (b == NULL) b = plat_ventana_hija_por_id(caja, PLAT_IDOK);
        if (b != NULL && plat_ventana_rect(b, &r)) {
            clic_servidor((r.izq + r.der) / 2, (r.arr + r.abj) / 2);
            char titulo[128] = "";
            plat_ventana_texto(caja, titulo, sizeof titulo);
            if (s_pasos) fprintf(s_pasos, "clic caja %d %d %s\n", (r.izq + r.der) / 2, (r.arr + r.abj) / 2, titulo);
            s_cierre = 2;
            s_esperas = 0;
        }
    } else if (s_cierre == 2 && caja != NULL && ++s_esperas >= CIERRE_REPITE) {
        // the box still up: its button again (logged once)
        plat_hwnd_t b = plat_ventana_hija_por_id(caja, PLAT_ID_SI);
        if (b == NULL) b = plat_ventana_hija_por_id(caja, PLAT_IDOK);
        if (b != NULL && plat_ventana_rect(b, &r)) clic_servidor((r.izq + r.der) / 2, (r.arr + r.abj) / 2);
        s_esperas = 0;
    }
}

static void compara_pantalla(void)
{
    if (plat_entorno(PRUEBA_CAPTURA_X11) != NULL && strcmp(plat_entorno(PRUEBA_CAPTURA_X11), "cierre") == 0)
        cierra_como_persona();
    if (s_comprobada == s_pasada || s_WinProg.hWndMain == NULL) return;
    s_comprobada = s_pasada;
    if (s_pasos == NULL) abre_pasos();
    if (s_pasos == NULL) return;
    plat_imagen_t *sistema = plat_pantalla_imagen_actual();
    if (sistema == NULL) return;
    plat_imagen_t *x = plat_imagen_crea(sistema->ancho, sistema->alto, 32);
    const int n = ++s_comprobaciones;
    long distintos = -1;
    plat_rect_t caja = {0, 0, 0, 0};
#ifdef PRUEBA_CAPTURA_CON_X11
    const BOOL leida = x != NULL && plat_x11_lee_ventana(x->pixeles, x->ancho, x->alto);
#else
    const BOOL leida = FALSO;
#endif
    if (leida) {
        distintos = 0;
        for (int32_t j = 0; j < sistema->alto; j++)
            for (int32_t i = 0; i < sistema->ancho; i++) {
                const plat_color_t s = plat_imagen_color(sistema, i, j) & 0xFFFFFF;
                if (s == (x->pixeles[(size_t)j * (size_t)x->ancho + (size_t)i] & 0xFFFFFF)) continue;
                if (distintos++ == 0) caja = plat_rect(i, j, i + 1, j + 1);
                if (i < caja.izq) caja.izq = i;
                if (i >= caja.der) caja.der = i + 1;
                if (j >= caja.abj) caja.abj = j + 1;
            }
        char nombre[128];
        snprintf(nombre, sizeof nombre, PRUEBA_CAPTURA_X11_PNG, n);
        plat_png_escribe(x, nombre);
        if (distintos > 0) {
            snprintf(nombre, sizeof nombre, PRUEBA_CAPTURA_X11_PNG_SISTEMA, n);
            plat_png_escribe(sistema, nombre);
        }
    }
    // the drawing zone's scale at this step: the pixel of the world origin
    // (rows from the client's bottom) and pixels per metre, the client
    // area's corner on the screen and its height, and the menu shown
    double x0 = 0.0, y0 = 0.0, ppm = 0.0;
    esc_PuntoAPixelsReal(&x0, &y0);
    esc_DatosPantalla(NULL, NULL, NULL, &ppm);
    plat_punto_t cliente = {0, 0};
    plat_rect_t area = {};
    plat_ventana_cliente_a_pantalla(s_WinProg.hWndMain, &cliente);
    plat_ventana_rect_cliente(s_WinProg.hWndMain, &area);
    fprintf(s_pasos, "%d %d %ld %d %d %d %d %.6f %.6f %.6f %d %d %d %d\n", n, s_pasada, distintos, caja.izq, caja.arr,
            caja.der, caja.abj, x0, y0, ppm, cliente.x, cliente.y, area.abj - area.arr, menu_actual());
#if defined(PRUEBA_CAPTURA_CON_XTST) && defined(PRUEBA_CAPTURA_CON_X11)
    // the name the X window carries, as a window manager reads it
    if (s_prueba == NULL) s_prueba = XOpenDisplay(NULL);
    char *nombre_x = NULL;
    if (s_prueba != NULL && XFetchName(s_prueba, (Window)plat_x11_ventana(), &nombre_x) && nombre_x != NULL) {
        fprintf(s_pasos, "titulo %s\n", nombre_x);
        XFree(nombre_x);
    }
#endif
    fflush(s_pasos);
    plat_imagen_libera(x);
    plat_imagen_libera(sistema);
}

// The dome view of the panel operation: its domes are on the screen from
// the second pass that finds it running (the first one draws them).
static void captura_casetones(void)
{
    static int pasadas = 0;
    if (opp_subopcion() != 6) {
        pasadas = 0;
        return;
    }
    if (++pasadas != 2) return;
    ent_captura_final();
    renombra(CONF_CAPTURA_PNG, PRUEBA_CAPTURA_CASETONES_PNG);
    renombra(CONF_CAPTURA_ZONAS, PRUEBA_CAPTURA_CASETONES_ZONAS);
}

// The column search's marks: the first pass that finds them shown with
// some element marked; again after they have gone.
static void captura_marcas(void)
{
    static bool tomada = false;
    bool marcado = false;
    if (buscapil_hay_marcas()) {
        for (uint16_t i = 0; i < vdefObra.numPilares && !marcado; i++) marcado = vdefObra.pilar[i].seleccionado == 1;
        for (uint16_t i = 0; i < obra_num_pantallas(&vdefObra) && !marcado; i++)
            marcado = vdefObra.pantallas->geoUsada[i].marca == 1;
    }
    if (!marcado) {
        tomada = false;
        return;
    }
    if (tomada) return;
    tomada = true;
    ent_captura_final();
    renombra(CONF_CAPTURA_PNG, PRUEBA_CAPTURA_MARCAS_PNG);
    renombra(CONF_CAPTURA_ZONAS, PRUEBA_CAPTURA_MARCAS_ZONAS);
}

// The flags of the column operations (state 2, as the references checks
// leave them): the first pass that finds some column or shear wall
// flagged; again after the flags have gone.
static void captura_marcados(void)
{
    static bool tomada = false;
    bool marcado = false;
    for (uint16_t i = 0; i < vdefObra.numPilares && !marcado; i++) marcado = vdefObra.pilar[i].seleccionado == 2;
    for (uint16_t i = 0; i < obra_num_pantallas(&vdefObra) && !marcado; i++)
        marcado = vdefObra.pantallas->geoUsada[i].marca == 2;
    if (!marcado) {
        tomada = false;
        return;
    }
    if (tomada) return;
    tomada = true;
    ent_captura_final();
    renombra(CONF_CAPTURA_PNG, PRUEBA_CAPTURA_MARCADOS_PNG);
    renombra(CONF_CAPTURA_ZONAS, PRUEBA_CAPTURA_MARCADOS_ZONAS);
}

// The envelope view with an alignment and its stations on show.
static void captura_envolventes(void)
{
    static bool tomada = false;
    const bool vista = (denv_aliviga_mostrada() != NULL || denv_ali_forj_mostrada() != NULL) &&
                       denv_estaciones()->num_estaciones > 0;
    if (!vista) {
        tomada = false;
        return;
    }
    if (tomada) return;
    tomada = true;
    ent_captura_final();
    renombra(CONF_CAPTURA_PNG, PRUEBA_CAPTURA_ENVOLVENTES_PNG);
    renombra(CONF_CAPTURA_ZONAS, PRUEBA_CAPTURA_ENVOLVENTES_ZONAS);
}

// ---- The results gallery ----

struct texto_visto_t {
    std::string linea;   // its record, without the line end
};
static std::vector<texto_visto_t> s_textos;   // drawn since the last picture
static plat_imagen_t *s_ultima_vista = NULL;
static int s_vistas = 0;
static bool s_x11 = false;   // the program runs on an X11 screen

static int aparte(plat_color_t a, plat_color_t b)
{
    int m = 0;
    for (int sh : {0, 8, 16}) m = std::max(m, std::abs((int)((a >> sh) & 0xFF) - (int)((b >> sh) & 0xFF)));
    return m;
}

static std::string limpia(const std::string &t)
{
    std::string r;
    for (char c : t) r += c == '\n' || c == '\r' ? ' ' : c;
    return r;
}

// A text of the window system: the pixels of its box that stand apart from
// what lies under it, the colour most of the box has.
static void texto_sistema(plat_dc_t *dc, const char *texto, int n, const plat_rect_t *caja)
{
    const std::string t = n < 0 ? std::string(texto) : std::string(texto, (size_t)n);
    if (t.find_first_not_of(' ') == std::string::npos) return;
    const plat_imagen_t *img = plat_dc_imagen(dc);
    if (img == NULL) return;
    std::map<uint32_t, int> cuenta;
    for (int32_t y = caja->arr; y < caja->abj; y++)
        for (int32_t x = caja->izq; x < caja->der; x++) cuenta[plat_imagen_color(img, x, y) & 0xFFFFFF]++;
    uint32_t suelo = 0;
    int mas = -1;
    for (auto [c, k] : cuenta)
        if (k > mas) suelo = c, mas = k;
    long tinta = 0;
    for (auto [c, k] : cuenta)
        if (aparte(c, suelo) >= 48) tinta += k;
    char b[96];
    snprintf(b, sizeof b, "texto %ld %d %d %d %d ", tinta, caja->izq, caja->arr, caja->der, caja->abj);
    s_textos.push_back({b + limpia(t)});
}

// A text of a drawing, as the bitmap fonts put it down.
static void texto_plano(const char *texto, BOOL como_caja, int32_t filas, int16_t px, int16_t py)
{
    if (texto == NULL || std::string(texto).find_first_not_of(' ') == std::string::npos) return;
    char b[96];
    snprintf(b, sizeof b, "plano %d %d %d %d ", como_caja ? 1 : 0, (int)filas, px, py);
    s_textos.push_back({b + limpia(texto)});
}

static void galeria_presentado(void)
{
    if (s_WinProg.hWndMain == NULL) return;
    plat_msg_t m;
    // a window still to paint: the screen has not settled (input waiting is
    // what comes after this picture)
    if (plat_mensaje_mira(&m, NULL, PLAT_WM_PAINT, PLAT_WM_PAINT, PLAT_PM_NOREMOVE | PLAT_PM_NOYIELD)) return;
    plat_imagen_t *sistema = plat_pantalla_imagen_actual();
    if (sistema == NULL) return;
    if (s_ultima_vista != NULL && s_ultima_vista->ancho == sistema->ancho && s_ultima_vista->alto == sistema->alto &&
        memcmp(s_ultima_vista->pixeles, sistema->pixeles,
               (size_t)sistema->ancho * (size_t)sistema->alto * sizeof(uint32_t)) == 0) {
        plat_imagen_libera(sistema);
        return;
    }
    long distintos = 0;
    plat_imagen_t *vista = sistema;
#ifdef PRUEBA_CAPTURA_CON_X11
    if (s_x11) {
        plat_imagen_t *x = plat_imagen_crea(sistema->ancho, sistema->alto, 32);
        plat_x11_presenta_ahora();
        if (x != NULL && plat_x11_lee_ventana(x->pixeles, x->ancho, x->alto)) {
            for (int32_t j = 0; j < sistema->alto; j++)
                for (int32_t i = 0; i < sistema->ancho; i++)
                    if ((plat_imagen_color(sistema, i, j) & 0xFFFFFF) !=
                        (x->pixeles[(size_t)j * (size_t)x->ancho + (size_t)i] & 0xFFFFFF))
                        distintos++;
            vista = x;
        } else {
            if (x != NULL) plat_imagen_libera(x);
            distintos = -1;   // the server's window could not be read
        }
    }
#endif
    char nombre[128];
    snprintf(nombre, sizeof nombre, PRUEBA_CAPTURA_GALERIA_PNG, ++s_vistas);
    plat_png_escribe(vista, nombre);
    std::string t = "vista " + std::to_string(s_vistas) + " " + std::to_string(sistema->ancho) + " " +
                    std::to_string(sistema->alto) + " " + std::to_string(distintos) + "\n";
    for (plat_hwnd_t h = plat_ventana_primera_hija(NULL); h; h = plat_ventana_siguiente(h)) {
        if (!plat_ventana_visible(h)) continue;
        plat_rect_t r = {};
        plat_ventana_rect(h, &r);
        char titulo[256] = "";
        plat_ventana_texto(h, titulo, sizeof titulo);
        char b[128];
        snprintf(b, sizeof b, "ventana %d %d %d %d %d ", h == s_WinProg.hWndMain ? 1 : 0, r.izq, r.arr, r.der, r.abj);
        t += b + limpia(titulo) + "\n";
        if (h != s_WinProg.hWndMain) continue;
        plat_rect_t c = {};
        plat_ventana_rect_cliente(h, &c);
        plat_punto_t a = {c.izq, c.arr}, z = {c.der, c.abj};
        plat_ventana_cliente_a_pantalla(h, &a);
        plat_ventana_cliente_a_pantalla(h, &z);
        snprintf(b, sizeof b, "cliente %d %d %d %d\n", a.x, a.y, z.x, z.y);
        t += b;
    }
    for (const texto_visto_t &v : s_textos) t += v.linea + "\n";
    s_textos.clear();
    t += "fin\n";
    char ruta[1024];
    if (plat_ruta_sistema(PRUEBA_CAPTURA_GALERIA_TXT, ruta, sizeof ruta) == 0) {
        if (FILE *o = fopen(ruta, "a")) {
            fputs(t.c_str(), o);
            fclose(o);
        }
    }
    if (vista != sistema) plat_imagen_libera(vista);
    if (s_ultima_vista != NULL) plat_imagen_libera(s_ultima_vista);
    s_ultima_vista = sistema;
}

static void mira_cajas_sistema(void);

// The composition dialog runs its own loop: each pointer event of its view
// is a step, checked once it has gone to the screen.
static void observa_composicion(void) { s_pasada++; }

static void gancho(void **, void **)
{
    s_pasada++;
    mira_cajas_sistema();
    captura_casetones();
    captura_marcas();
    captura_marcados();
    captura_envolventes();
    static bool tomada = false;
    if (!rpb_referencias_iniciadas()) {
        tomada = false;
        return;
    }
    if (tomada) return;
    tomada = true;
    ent_captura_final();
    renombra(CONF_CAPTURA_PNG, PRUEBA_CAPTURA_REFERENCIAS_PNG);
    renombra(CONF_CAPTURA_ZONAS, PRUEBA_CAPTURA_REFERENCIAS_ZONAS);
}

// ---- The column reinforcement dialog's floor-row sections ----

// One user item of a dialog as text: "item <id> <width> <height>", then
// <height> lines of <width> characters over the item less margen pixels on
// each side ('.' the colour of that area's top left pixel, '#' any other).
static void escribe_item(FILE *f, qdlog d, int16_t id, int margen)
{
    qitem it = dlg_GetItem(d, id);
    if (it == NULL || it->tipo != _UserItem || (it->flags & ITEM_OCULTO) != 0) return;
    // the item's rectangle holds its right and bottom pixels
    const int x0 = it->ritem.left + margen, y0 = it->ritem.top + margen, x1 = it->ritem.right - margen,
              y1 = it->ritem.bottom - margen;
    if (x1 < x0 || y1 < y0) return;
    fprintf(f, "item %d %d %d\n", id, x1 - x0 + 1, y1 - y0 + 1);
    const plat_color_t fondo = prueba_pixel_dialogo(d, x0, y0);
    for (int y = y0; y <= y1; y++) {
        for (int x = x0; x <= x1; x++) fputc(prueba_pixel_dialogo(d, x, y) == fondo ? '.' : '#', f);
        fputc('\n', f);
    }
}

// The items of a dialog written over the file's last content.
static void escribe_items(const char *fichero, qdlog d, const int16_t *ids, int n, int margen)
{
    char ruta[1024];
    if (plat_ruta_sistema(fichero, ruta, sizeof ruta) != 0) return;
    FILE *f = fopen(ruta, "w");
    if (f == NULL) return;
    for (int i = 0; i < n; i++) escribe_item(f, d, ids[i], margen);
    fclose(f);
}

static void foto_pesimos(qdlog d);

static int16_t observa_armado(qdlog d, qevt)
{
    if (d == NULL || d->id != DGEDARM_DIALOGO) return 1;
    static const int16_t filas[] = {10, 12, 14, 16, 18, 20, 22, 24};   // the drawings of the eight floor rows
    escribe_items(PRUEBA_CAPTURA_SECCIONES_ARMADO, d, filas, 8, 2);
    foto_pesimos(d);
    return 1;
}

// ---- The floor-position picker's elevation ----

static int16_t observa_alzado(qdlog d, qevt)
{
    if (d == NULL || d->id != DLGINSPL_DIALOGO) return 1;
    static const int16_t alzado[] = {2};
    escribe_items(PRUEBA_CAPTURA_ALZADO_PLANTAS, d, alzado, 1, 3);   // the cleared area inside its frame
    return 1;
}

// ---- The column and floor rows' dialogs, one picture a state ----

static std::map<plat_color_t, char> s_letras;   // colours met, for the whole run

static std::string foto_item(qdlog d, int16_t id)
{
    qitem it = dlg_GetItem(d, id);
    if (it == NULL || (it->flags & ITEM_OCULTO) != 0) return "";
    const int x0 = it->ritem.left + 3, y0 = it->ritem.top + 3, x1 = it->ritem.right - 3, y1 = it->ritem.bottom - 3;
    if (x1 < x0 || y1 < y0) return "";
    std::string t = "item " + std::to_string(id) + " " + std::to_string(x1 - x0 + 1) + " " + std::to_string(y1 - y0 + 1) + "\n";
    const plat_color_t fondo = prueba_pixel_dialogo(d, x0, y0);
    for (int y = y0; y <= y1; y++) {
        for (int x = x0; x <= x1; x++) {
            const plat_color_t c = prueba_pixel_dialogo(d, x, y);
            if (c == fondo) {
                t += '.';
                continue;
            }
            auto i = s_letras.find(c);
            if (i == s_letras.end()) i = s_letras.emplace(c, (char)('a' + s_letras.size() % 26)).first;
            t += i->second;
        }
        t += '\n';
    }
    return t;
}

struct foto_t {
    std::string ultima;
};

// The labels of the dialog's items shown, as the user reads them.
static std::string etiquetas(qdlog d)
{
    std::string t;
    plat_punto_t origen = {0, 0};
    plat_ventana_cliente_a_pantalla(d->hdlg, &origen);
    for (qitem it = d->primerItem; it != NULL; it = it->siguiente) {
        if (it->hWControl == NULL || !plat_ventana_visible(it->hWControl)) continue;
        if (it->tipo > _TextoEstatico && it->tipo != _BotonTecla) continue;
        char w[512] = "";
        plat_ventana_texto(it->hWControl, w, sizeof w);
        std::string limpio;   // '&' marks the next letter; "&&" is one '&'
        for (const char *p = w; *p; p++) {
            if (*p == '&' && p[1] != '\0') p++;
            limpio += *p;
        }
        if (limpio.find_first_not_of(' ') == std::string::npos) continue;
        plat_rect_t r;
        plat_ventana_rect(it->hWControl, &r);
        int32_t ancho = -1, alto = 0;
        const plat_fuente_t *fuente =
            (const plat_fuente_t *)(intptr_t)plat_mensaje_envia(it->hWControl, PLAT_WM_GETFONT, 0, 0);
        plat_dc_t *dc = plat_ventana_dc(it->hWControl);
        if (dc != NULL) {
            const plat_fuente_t *antes = fuente != NULL ? plat_dc_pon_fuente(dc, fuente) : NULL;
            if (!plat_dc_tamanyo_texto(dc, limpio.c_str(), -1, &ancho, &alto)) ancho = -1;
            if (fuente != NULL) plat_dc_pon_fuente(dc, antes);
            plat_ventana_libera_dc(it->hWControl, dc);
        }
        char b[128];
        snprintf(b, sizeof b, "etiqueta %d %d %d %d %d %d %d ", it->id, it->tipo, r.izq - origen.x, r.arr - origen.y,
                 r.der - origen.x, r.abj - origen.y, (int)ancho);
        t += b + limpio + "\n";
    }
    return t;
}

static std::string hex(plat_color_t c)
{
    char b[16];
    snprintf(b, sizeof b, "%06x", (unsigned)(c & 0xFFFFFF));
    return b;
}

// A list item: its lines shown with their cells' texts, and its cells
// window as the screen shows it.
static std::string foto_lista(qdlog d, int16_t id)
{
    qitem it = dlg_GetItem(d, id);
    if (it == NULL || it->tipo != _ListaItem || (it->flags & ITEM_OCULTO) != 0) return "";
    qlista l = li_Lista(it);
    if (l == NULL || l->hceldas == NULL) return "";
    char b[128];
    snprintf(b, sizeof b, "lista %d %d %d %d %d\n", id, l->nlineas, l->lsup, l->nvisibles, l->edlin);
    std::string t = b;
    for (int16_t f = l->lsup; f < l->nlineas && f < l->lsup + l->nvisibles && l->funcDato != NULL; f++) {
        t += "linea " + std::to_string(f);
        for (int16_t c = 0; c < l->ncols; c++) {
            char s[LI_MAX_TEXTO + 1] = "";
            void *dato = l->funcDato(id, f, c);
            if (dato != NULL && l->col[c].aTexto != NULL)
                l->col[c].aTexto(dato, s, l->col[c].formato, (int16_t)l->col[c].ancho);
            t += std::string("\t") + s;
        }
        t += "\n";
    }
    plat_imagen_t *img = plat_ventana_imagen(d->hdlg);
    if (img == NULL) return t;
    plat_rect_t v, c;
    plat_ventana_rect(d->hdlg, &v);
    plat_ventana_rect(l->hceldas, &c);
    const int32_t w = c.der - c.izq, h = c.abj - c.arr;
    std::map<char, plat_color_t> usados;
    std::string filas;
    for (int32_t y = 0; y < h; y++) {
        for (int32_t x = 0; x < w; x++) {
            const plat_color_t col = plat_imagen_color(img, c.izq - v.izq + x, c.arr - v.arr + y) & 0xFFFFFF;
            auto i = s_letras.find(col);
            if (i == s_letras.end()) i = s_letras.emplace(col, (char)('a' + s_letras.size() % 26)).first;
            usados[i->second] = col;
            filas += i->second;
        }
        filas += '\n';
    }
    plat_imagen_libera(img);
    t += "celdas " + std::to_string(w) + " " + std::to_string(h) + "\n" + filas;
    for (auto [letra, col] : usados) t += std::string("color ") + letra + " " + hex(col) + "\n";
    return t;
}

static void anyade(foto_t *f, const char *fichero, const std::string &t)
{
    if (t == f->ultima) return;
    f->ultima = t;
    char ruta[1024];
    if (plat_ruta_sistema(fichero, ruta, sizeof ruta) != 0) return;
    FILE *o = fopen(ruta, "a");
    if (o == NULL) return;
    fputs(t.c_str(), o);
    fclose(o);
}

// The rectangles and the texts of some items of a dialog.
static std::string rects_y_textos(qdlog d, std::initializer_list<int16_t> rects, std::initializer_list<int16_t> textos)
{
    std::string t;
    for (int16_t id : rects) {
        qitem it = dlg_GetItem(d, id);
        if (it == NULL) continue;
        char b[96];
        snprintf(b, sizeof b, "rect %d %d %d %d %d %d\n", id, (it->flags & ITEM_OCULTO) ? 0 : 1, it->ritem.left,
                 it->ritem.top, it->ritem.right, it->ritem.bottom);
        t += b;
    }
    for (int16_t id : textos) {
        qitem it = dlg_GetItem(d, id);
        if (it == NULL) continue;
        // an edit item's window read as it stands: dlg_GetTextoItem would
        // take its text as the item's accepted one, and the dialog would
        // then see no change to accept
        std::string x;
        if (it->tipo == _EditText && it->hWControl != NULL) {
            char w[512] = "";
            plat_ventana_texto(it->hWControl, w, sizeof w);
            dlg_VentanaAEdicion(w);
            x = w;
            while (!x.empty() && x.back() == ' ') x.pop_back();
        } else if (const char *y = dlg_GetTextoItem(it)) {
            x = y;
        }
        t += "texto " + std::to_string(id) + " " + ((it->flags & ITEM_OCULTO) ? "0" : "1") + " " + x + "\n";
    }
    return t;
}

// One picture of a dialog with its labels, its lists and its drawings.
static void foto_completa(foto_t *f, const char *fichero, qdlog d, std::initializer_list<int16_t> rects,
                          std::initializer_list<int16_t> textos, std::initializer_list<int16_t> listas,
                          std::initializer_list<int16_t> dibujos, bool con_colores = false)
{
    std::string t = "captura\n" + rects_y_textos(d, rects, textos);
    t += etiquetas(d);
    for (int16_t id : listas) t += foto_lista(d, id);
    for (int16_t id : dibujos) {
        const std::string item = foto_item(d, id);
        t += item;
        if (!con_colores) continue;
        // the colours of the drawing's letters after it
        std::set<char> usadas;
        for (size_t p = item.find('\n'); p != std::string::npos && p + 1 < item.size(); p++)
            if (item[p] >= 'a' && item[p] <= 'z') usadas.insert(item[p]);
        for (auto [col, letra] : s_letras)
            if (usadas.count(letra)) t += std::string("color ") + letra + " " + hex(col) + "\n";
    }
    anyade(f, fichero, t + "fin\n");
}

// The same with the colours of each drawing's letters after it.
static void foto_con_colores(foto_t *f, const char *fichero, qdlog d, std::initializer_list<int16_t> dibujos)
{
    std::string t = "captura\n" + etiquetas(d);
    for (int16_t id : dibujos) {
        const std::string item = foto_item(d, id);
        t += item;
        std::set<char> usadas;
        for (size_t p = item.find('\n'); p != std::string::npos && p + 1 < item.size(); p++)
            if (item[p] >= 'a' && item[p] <= 'z') usadas.insert(item[p]);
        for (auto [col, letra] : s_letras)
            if (usadas.count(letra)) t += std::string("color ") + letra + " " + hex(col) + "\n";
    }
    anyade(f, fichero, t + "fin\n");
}

static void foto_dialogo(foto_t *f, const char *fichero, qdlog d, std::initializer_list<int16_t> rects,
                         std::initializer_list<int16_t> textos, int16_t dibujo)
{
    anyade(f, fichero, "captura\n" + rects_y_textos(d, rects, textos) + foto_item(d, dibujo) + "fin\n");
}

static int16_t observa_coeficientes(qdlog d, qevt)
{
    static foto_t f;
    if (d != NULL && d->id == DGCFEMP_DIALOGO)
        foto_dialogo(&f, PRUEBA_CAPTURA_COEFICIENTES, d, {0, 2, 6, 8, 44, 60}, {146, 147}, 2);
    return 1;
}

static int16_t observa_cargas_verticales(qdlog d, qevt)
{
    static foto_t f;
    if (d != NULL && d->id == DGCARVPI_DIALOGO) foto_dialogo(&f, PRUEBA_CAPTURA_CARGAS_VERTICALES, d, {4}, {}, 4);
    return 1;
}

static int16_t observa_alturas(qdlog d, qevt)
{
    static foto_t f;
    if (d != NULL && d->id == DGEDPL_DIALOGO) foto_dialogo(&f, PRUEBA_CAPTURA_ALTURAS, d, {}, {}, 2);
    return 1;
}

static int16_t observa_edicion_pilar(qdlog d, qevt)
{
    static foto_t f;
    if (d != NULL && d->id == DGEDPIL_DIALOGO) foto_completa(&f, PRUEBA_CAPTURA_EDICION_PILAR, d, {}, {256}, {}, {17});
    return 1;
}

// ---- The shear-wall dialogs and the worst-case list ----

static int16_t observa_pantalla(qdlog d, qevt)
{
    static foto_t f;
    if (d != NULL && d->id == DGEDPANT_DIALOGO) foto_completa(&f, PRUEBA_CAPTURA_PANTALLA, d, {5, 16}, {7, 9, 14, 15}, {}, {5, 16});
    return 1;
}

static int16_t observa_tipos_pantalla(qdlog d, qevt)
{
    static foto_t f;
    if (d != NULL && d->id == ENTPANT_DIALOGO) foto_completa(&f, PRUEBA_CAPTURA_TIPOS_PANTALLA, d, {2}, {15}, {}, {2});
    return 1;
}

static int16_t observa_espesores_pantalla(qdlog d, qevt)
{
    static foto_t f;
    if (d != NULL && d->id == DIMPANTA_DIALOGO) foto_completa(&f, PRUEBA_CAPTURA_ESPESORES_PANTALLA, d, {1}, {}, {1}, {});
    return 1;
}

static int16_t observa_armado_pantalla(qdlog d, qevt)
{
    static foto_t f;
    if (d != NULL && d->id == DGARMPAN_DIALOGO) foto_completa(&f, PRUEBA_CAPTURA_ARMADO_PANTALLA, d, {7}, {}, {}, {7});
    return 1;
}

static int16_t observa_empujes_muro(qdlog d, qevt)
{
    static foto_t f;
    if (d != NULL && d->id == DGEMPMUR_DIALOGO) foto_con_colores(&f, PRUEBA_CAPTURA_EMPUJES_MURO, d, {3, 4, 5});
    return 1;
}

static int16_t observa_definiciones_empuje(qdlog d, qevt)
{
    static foto_t f;
    if (d != NULL && d->id == EMPTERDG_DIALOGO) foto_con_colores(&f, PRUEBA_CAPTURA_DEFINICIONES_EMPUJE, d, {8, 9});
    return 1;
}

static int16_t observa_situacion_empuje(qdlog d, qevt)
{
    static foto_t f;
    if (d != NULL && d->id == DGEDSIT_DIALOGO) foto_con_colores(&f, PRUEBA_CAPTURA_SITUACION_EMPUJE, d, {2});
    return 1;
}

static int16_t observa_ley_empujes(qdlog d, qevt)
{
    static foto_t f;
    if (d != NULL && d->id == DGLEYPRE_DIALOGO) foto_con_colores(&f, PRUEBA_CAPTURA_LEY_EMPUJES, d, {1, 2, 3});
    return 1;
}

// the worst-case list of the column reinforcement dialog
static void foto_pesimos(qdlog d)
{
    static foto_t f;
    foto_completa(&f, PRUEBA_CAPTURA_PESIMOS, d, {5}, {5}, {5}, {});
}

// ---- The message boxes ----

static std::string una_linea(const char *x)
{
    std::string t;
    for (const char *p = x != NULL ? x : ""; *p; p++) t += *p == '\n' ? std::string("\\n") : *p == '\r' ? std::string() : std::string(1, *p);
    return t;
}

static int16_t observa_caja(qdlog d, qevt)
{
    static foto_t f;
    if (d == NULL) return 1;
    std::string t = "captura\ncaja " + una_linea(d->titulo) + "\n";
    qitem texto = NULL;
    for (qitem it = d->primerItem; it != NULL && texto == NULL; it = it->siguiente)
        if (di_InfoTexto(it) != NULL) texto = it;
    t += "texto " + una_linea(texto != NULL ? di_TextoDeItem(texto) : "") + "\n";
    t += etiquetas(d);
    if (texto != NULL) t += foto_item(d, texto->id);
    anyade(&f, PRUEBA_CAPTURA_CAJAS, t + "fin\n");
    return 1;
}

// The wall reinforcement dialog: its title, the plan of the pieces (item
// 6), the left vertical spacing and the compliance shown, the labels.
static int16_t observa_armado_muro(qdlog d, qevt)
{
    static foto_t f;
    if (d == NULL || d->id != DGARMUR_DIALOGO) return 1;
    std::string t = "captura\ntexto -1 1 " + una_linea(d->titulo) + "\n" + rects_y_textos(d, {6}, {17, 55});
    anyade(&f, PRUEBA_CAPTURA_ARMADO_MURO, t + etiquetas(d) + foto_item(d, 6) + "fin\n");
    return 1;
}

// Where the zone draws the count text of the first bar of the editor's
// schedules, in pixels of the zone's window ("" while nothing is drawn).
static std::string cuenta_editor(qdlog d)
{
    const dlg_portico_t *p = dlgp_de_dialogo(d);
    qitem z = dlg_GetItem(d, DLGP_ZONA);
    if (p == NULL || p->portico == NULL || z == NULL || z->hWControl == NULL || itm_Datos(z) == NULL ||
        !itm_Datos(z)->hayEscala)
        return "";
    armado_portico_t *arm = dibp_armado(p->portico);
    barra_dib_t *ba = NULL;
    for (int32_t i = 0; arm != NULL && i < 3 && ba == NULL; i++)
        if (desp_GetNumBarras(arm_GetDespiece(arm, i)) > 0) ba = desp_GetBarra(arm_GetDespiece(arm, i), 0);
    if (ba == NULL || ba->textos[txt_NUM_BARRAS] == NULL || ba->textos[txt_NUM_BARRAS]->indice == PAL_SIN_INDICE)
        return "";
    const Plg2D *q = Zona2D_GetPoligono(desp_GetZona(ba->despiece), ba->textos[txt_NUM_BARRAS]->indice);
    if (q == NULL) return "";
    double x = 0, y = 0;
    Plg2D_Centro(q, &x, &y);
    itm_AjustaVista(d, z);   // the zone's scale, as its mouse events use it
    esc_PuntoAPixels(&x, &y);
    const double px = x, py = d_YSIZE() - y;
    plat_rect_t r;
    plat_ventana_rect(z->hWControl, &r);
    plat_punto_t o = {0, 0};
    plat_ventana_cliente_a_pantalla(d->hdlg, &o);
    char b[128];
    snprintf(b, sizeof b, "cuenta %ld %ld %d %d %u\n", std::lround(px + o.x - r.izq), std::lround(py + o.y - r.arr),
             (int)(r.der - r.izq), (int)(r.abj - r.arr), (unsigned)ba_GetBarraPort(ba)->numBarrasIguales);
    return b;
}

// The frame editor: its elevation zone (item 0) and its message line.
// Where the labels of the elevation's stirrup zones lie in the zone item:
// "estribo i x y ancho alto", the label's centre in pixels of the item
// (ancho x alto), under the item's view as its drawing sets it.
static std::string rotulos_estribos(qdlog d)
{
    dlg_portico_t *r = dlgp_de_dialogo(d);
    qitem it = dlg_GetItem(d, DLGP_ZONA);
    datosUserItem_t *u = it != NULL ? itm_Datos(it) : NULL;
    estribos_t *e = r != NULL && r->portico != NULL && dlgp_alzado() != NULL ? dibp_estribos(r->portico) : NULL;
    if (u == NULL || !u->hayEscala || e == NULL) return "";
    rect_metros_t vm, an;
    rect_pixels_t vp;
    double asp = 0, esc = 0;
    e0_GetEstado(&vm, &vp, &an, &asp, &esc);
    const int16_t arriba = (int16_t)(it->ritem.top + (u->conBotones ? d_FONTY() + 9 : 0));
    e0_VentanaPixels(it->ritem.left, it->ritem.bottom, it->ritem.right, arriba, u->colorFondo);
    e0_VentanaMetros(u->xmin, u->ymin, u->xmax, u->ymax, u->conMargen);
    std::string t;
    const int ancho = it->ritem.right - it->ritem.left, alto = it->ritem.bottom - it->ritem.top;
    for (uint32_t i = 0; i < est_GetNumEstribos(e); i++) {
        double cx = 0, cy = 0;
        rec_GetCentro(be_GetLimites(est_GetEstribo(e, i), BE_LIMITES_TEXTOS), &cx, &cy);
        e0_PuntoAPixels(&cx, &cy);
        const int x = (int)cx - it->ritem.left, y = (d_YSIZE() - 1 - (int)cy) - it->ritem.top;
        t += "estribo " + std::to_string(i) + " " + std::to_string(x) + " " + std::to_string(y) + " " +
             std::to_string(ancho) + " " + std::to_string(alto) + "\n";
    }
    e0_SetEstado(&vm, &vp, &an, &asp, &esc);
    return t;
}

// The frame editor: its elevation zone (item 0), its message line and the
// stirrup zones' labels.
static int16_t observa_editor_portico(qdlog d, qevt)
{
    static foto_t f, c;
    if (d == NULL || d->id != DLGP_DIALOGO) return 1;
    const std::string t = "captura\n" + rects_y_textos(d, {DLGP_ZONA}, {DLGP_MENSAJE}) + rotulos_estribos(d);
    anyade(&f, PRUEBA_CAPTURA_EDITOR_PORTICO, t + etiquetas(d) + foto_item(d, DLGP_ZONA) + "fin\n");
    const std::string k = cuenta_editor(d);
    if (!k.empty()) anyade(&c, PRUEBA_CAPTURA_EDITOR_CUENTA, k);
    return 1;
}

// The 3D view once drawn: its views and the whole dialog.
static int16_t observa_vista_3d(qdlog d, qevt)
{
    static foto_t f;
    if (d == NULL || d->id != VIS3D_DIALOGO) return 1;
    foto_completa(&f, PRUEBA_CAPTURA_VISTA_3D, d, {1, VIS3D_VISTA_TOTAL, VIS3D_X_Z, VIS3D_Y_Z, VIS3D_X_Y},
                  {VIS3D_PROGRESO}, {},
                  {1, VIS3D_X_Z}, true);
    plat_ventana_guarda_png(d->hdlg, PRUEBA_CAPTURA_VISTA_3D_PNG);
    // the axis arrows beside the small views: a pixel of each shaft, and one
    // of the ground below the start of the shafts
    char ruta[1024];
    if (plat_ruta_sistema(PRUEBA_CAPTURA_EJES_3D, ruta, sizeof ruta) == 0)
        if (FILE *o = fopen(ruta, "w")) {
            for (int16_t id : {VIS3D_VISTA_TOTAL, VIS3D_X_Z, VIS3D_Y_Z, VIS3D_X_Y}) {
                qitem it = dlg_GetItem(d, id);
                if (it == NULL) continue;
                const rect16_t &r = it->ritem;
                fprintf(o, "eje %d %06x %06x %06x\n", id,
                        (unsigned)prueba_pixel_dialogo(d, (r.left + r.right) / 2, r.bottom + 2),
                        (unsigned)prueba_pixel_dialogo(d, r.left - 2, (r.top + r.bottom) / 2),
                        (unsigned)prueba_pixel_dialogo(d, r.left - 6, r.bottom + 6));
            }
            fclose(o);
        }
    return 1;
}

static int16_t observa_caja_3d(qdlog d, qevt)
{
    static foto_t f;
    if (d != NULL && d->id == DLGSELMA_DIALOGO)
        foto_completa(&f, PRUEBA_CAPTURA_CAJA_3D, d, {}, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}, {}, {});
    return 1;
}

static int16_t observa_dxf_3d(qdlog d, qevt)
{
    static foto_t f;
    if (d != NULL && d->id == DLGDXF3D_DIALOGO) foto_completa(&f, PRUEBA_CAPTURA_DXF_3D, d, {}, {4}, {}, {});
    return 1;
}

// The platform's boxes shown since the last look.
static void mira_cajas_sistema(void)
{
    static int vistas = 0;
    const int n = plat_caja_num_mostradas();
    if (n <= vistas) return;
    char ruta[1024];
    if (plat_ruta_sistema(PRUEBA_CAPTURA_CAJAS, ruta, sizeof ruta) != 0) return;
    FILE *o = fopen(ruta, "a");
    if (o == NULL) return;
    for (; vistas < n; vistas++) {
        const plat_caja_registro_t *c = plat_caja_mostrada(vistas);
        if (c == NULL) continue;
        fprintf(o, "sistema %d %d %d %s\ntexto %s\nfin\n", c->botones, c->icono, c->respuesta,
                una_linea(c->titulo).c_str(), una_linea(c->texto).c_str());
    }
    fclose(o);
}

int main(int argc, char **argv)
{
    const char *sistema = plat_ventanas_inicia();
    if (strcmp(sistema, "headless") == 0) plat_reloj_pon_modo(PLAT_RELOJ_VIRTUAL);
    if (strcmp(sistema, "x11") == 0 && plat_entorno_definido(PRUEBA_CAPTURA_X11))
        plat_ventana_pon_gancho_presentado(compara_pantalla);
    s_x11 = strcmp(sistema, "x11") == 0;
    if (plat_entorno_definido(PRUEBA_CAPTURA_GALERIA)) {
        plat_ventana_pon_gancho_presentado(galeria_presentado);
        plat_dc_pon_gancho_texto(texto_sistema);
        gen_PonObservador(texto_plano);
    }
    atexit(termina_ventanas);
    trabex_registra_servicios();
    ent_pon_gancho_evento(gancho);
    dgedarm_pon_observador(observa_armado);
    dlginspl_pon_observador(observa_alzado);
    dgcfemp_pon_observador(observa_coeficientes);
    dgcarvpi_pon_observador(observa_cargas_verticales);
    dgedpl_pon_observador(observa_alturas);
    dgedpil_pon_observador(observa_edicion_pilar);
    dgedpant_pon_observador(observa_pantalla);
    vis3d_pon_observador(observa_vista_3d);
    dlgselma_pon_observador(observa_caja_3d);
    dlgdxf3d_pon_observador(observa_dxf_3d);
    entpant_pon_observador(observa_tipos_pantalla);
    dimpanta_pon_observador(observa_espesores_pantalla);
    dgarmpan_pon_observador(observa_armado_pantalla);
    dgempmur_pon_observador(observa_empujes_muro);
    dgleypre_pon_observador(observa_ley_empujes);
    empterdg_pon_observador(observa_definiciones_empuje);
    dgedsit_pon_observador(observa_situacion_empuje);
    dgarmur_pon_observador(observa_armado_muro);
    dlgp_pon_observador(observa_editor_portico);
    dlgcomp_pon_observador(observa_composicion);
    di_PonObservador(observa_caja, NULL);
    atexit(mira_cajas_sistema);
    return win_main(argc, argv, uni_main);
}
