// cursores.cpp - cursor kinds and stacks; pointer and keys through the session hooks.
#define MODULO_FUENTE "cursores (DIALOGOS)"

#include "cursores.h"

#include <string>
#include <vector>

#include "bkteclado.h"
#include "bucledlg.h"
#include "plat_cursores.h"
#include "plat_ventana.h"
#include "tableta.h"
#include "veassert.h"
#include "zonas.h"

// Holds the state of the cursor, the pointer and the keyboard in file-wide variables. s_actual is
// the kind in force and s_mostrado the one on show; they differ while a temporary cursor such as
// the wait one is up, and cur_Restaura brings them together again. Pointer and key readings pass
// through a table of optional session functions, which can record them or put others in their
// place. cur_LeePuntero has to be called to refresh what cur_BotonPuntero and cur_PosicionPuntero
// return.
static std::vector<plat_cursor_t> s_cursores;   // by kind, loaded on first use
static int16_t s_actual = 0, s_mostrado = 0;
static BOOL s_cambiado = FALSO;
static std::vector<uint16_t> s_pilaMostrar, s_pilaZona;
static BOOL s_hayPilas = FALSO;
static double s_x = 0, s_y = 0;
// s_boton is what callers see; s_anterior is the last button really read, needed to tell a new
// press from one still held.
static char s_boton = '0', s_anterior = '0';
static cur_sesion_t s_ses = {};

// Packs b into the low and a into the high 16 bits: (100, 50) gives 0x00320064. The masks stop a
// negative coordinate from spilling into the other half.
#define LPARAM_DE(b, a) static_cast<plat_lparam_t>((static_cast<uint32_t>(a) & 0xFFFF) << 16 | (static_cast<uint32_t>(b) & 0xFFFF))

// What each kind is: a system shape, or the suite's file shape by name.
static const struct {
    // Read only when fichero is NULL. The table is indexed by kind, so its order must follow the
    // CUR_ constants.
    int idc;
    const char *fichero;
} s_tipos[CUR_NUM_TIPOS] = {
    {0, "cruz"},    {PLAT_IDC_FLECHA, NULL}, {PLAT_IDC_ESPERA, NULL}, {0, "mano"},    {PLAT_IDC_FLECHA, NULL},
    {0, "lupa"},    {0, "pixel"},            {0, "captura"},          {0, "ajuste"},  {0, "zapata1"},
    {0, "zapata2"}, {0, "zapata3"},          {0, "zapata4"},          {0, "zapata5"}, {0, "zapata6"},
    {0, "zapata7"}, {0, "zapata8"},          {0, "zapata9"},          {0, "regla"},   {PLAT_IDC_NS, NULL},
    {PLAT_IDC_EO, NULL}, {PLAT_IDC_PROHIBIDO, NULL}, {0, "tijeras"}};

plat_cursor_t cur_Handle(int16_t tipo)
{
    if (tipo < 0 || tipo >= CUR_NUM_TIPOS) {
        ERROR_INTERNO();
        return NULL;
    }
    if (static_cast<size_t>(tipo) >= s_cursores.size()) s_cursores.resize(static_cast<size_t>(tipo) + 1, NULL);
    // The reference is taken after the resize, which may move the elements. A handle that could
    // not be loaded stays NULL and is tried again on the next call.
    plat_cursor_t &h = s_cursores[static_cast<size_t>(tipo)];
    if (h == NULL) {
        if (s_tipos[tipo].fichero == NULL) {
            h = plat_cursor_sistema(s_tipos[tipo].idc);
        } else {
            std::string ruta = std::string("\\usr\\VELK\\") + s_tipos[tipo].fichero + ".cur";
            h = plat_cursor_suite(ruta.c_str());
        }
        ASERTO(h != NULL);   // "hcurs != NULL"
    }
    return h;
}

void cur_Aplica(void) { plat_cursor_pon(cur_Handle(s_mostrado)); }

void cur_MuestraCursor(int16_t tipo)
{
    s_mostrado = tipo;
    s_cambiado = CIERTO;
    // The wait cursor is put up directly, as the program may be too busy to handle messages.
    if (tipo == CUR_ESPERA) {
        cur_Aplica();
        return;
    }
    plat_punto_t p;
    plat_cursor_posicion(&p);
    plat_hwnd_t h = plat_ventana_en_punto(p);
    if (h == NULL) return;
    // Repeats what the system does when the mouse moves: ask the window which part lies under the
    // pointer, then send that code with WM_SETCURSOR so that the window sets its cursor at once.
    plat_lresult_t codigo = plat_mensaje_envia(h, PLAT_WM_NCHITTEST, 0, LPARAM_DE(p.x, p.y));
    plat_mensaje_envia(h, PLAT_WM_SETCURSOR, reinterpret_cast<plat_wparam_t>(h),
                       LPARAM_DE(codigo, PLAT_WM_MOUSEMOVE));
}

void cur_PonCursor(int16_t tipo)
{
    // The test is against the kind in force, not the one shown, so asking again for the same kind
    // does not take away a temporary cursor; cur_Restaura does.
    if (tipo == s_actual) return;
    s_actual = tipo;
    cur_MuestraCursor(tipo);
}

void cur_Cruz(void) { cur_PonCursor(CUR_CRUZ); }
void cur_Flecha(void) { cur_PonCursor(CUR_FLECHA); }
void cur_Mano(void) { cur_PonCursor(CUR_MANO); }
void cur_Flecha2(void) { cur_PonCursor(CUR_FLECHA2); }
void cur_Lupa(void) { cur_PonCursor(CUR_LUPA); }
void cur_Pixel(void) { cur_PonCursor(CUR_PIXEL); }
void cur_Captura(void) { cur_PonCursor(CUR_CAPTURA); }
void cur_Ajuste(void) { cur_PonCursor(CUR_AJUSTE); }
void cur_FlechasVerticales(void) { cur_PonCursor(CUR_NS); }
void cur_FlechasHorizontales(void) { cur_PonCursor(CUR_EO); }
void cur_Prohibido(void) { cur_PonCursor(CUR_PROHIBIDO); }
void cur_Tijeras(void) { cur_PonCursor(CUR_TIJERAS); }
void cur_Espera(void) { cur_MuestraCursor(CUR_ESPERA); }
void cur_Restaura(void) { cur_MuestraCursor(s_actual); }
void cur_Restaura2(void) { cur_MuestraCursor(s_actual); }
void cur_MuestraLupa(void) { cur_MuestraCursor(CUR_LUPA); }
void cur_MuestraMano(void) { cur_MuestraCursor(CUR_MANO); }
void cur_MuestraFlecha(void) { cur_MuestraCursor(CUR_FLECHA); }
void cur_MuestraFlecha2(void) { cur_MuestraCursor(CUR_FLECHA2); }
void cur_LimpiaCambio(void) { s_cambiado = FALSO; }
BOOL cur_HaCambiado(void) { return s_cambiado; }
int16_t cur_Actual(void) { return s_actual; }
int16_t cur_Mostrado(void) { return s_mostrado; }
int16_t cur_Apertura(void) { return 8; }
int16_t cur_AperturaReducida(void) { return 5; }

void cur_Guarda(void)
{
    if (!s_hayPilas) {
        ASERTO_TEXTO(s_pilaZona.empty(), "pilaCursoresZonaPantalla == NULL");
        s_hayPilas = CIERTO;
    }
    // Both kinds are pushed together, which keeps the stacks the same length; cur_Repone refuses
    // to pop if they differ.
    s_pilaMostrar.push_back(static_cast<uint16_t>(s_mostrado));
    s_pilaZona.push_back(static_cast<uint16_t>(s_actual));
}

void cur_Repone(void)
{
    ASERTO_TEXTO(s_hayPilas, "(pilaCursoresMostrar) != NULL");
    if (!s_hayPilas) return;
    size_t tam1 = s_pilaMostrar.size(), tam2 = s_pilaZona.size();
    ASERTO(tam1 > 0L);
    ASERTO(tam1 == tam2);
    if (tam1 == 0 || tam1 != tam2) return;
    // Only the variables are restored. The screen changes when cur_Restaura or cur_Aplica is
    // called afterwards.
    s_mostrado = static_cast<int16_t>(s_pilaMostrar.back());
    s_actual = static_cast<int16_t>(s_pilaZona.back());
    s_pilaMostrar.pop_back();
    s_pilaZona.pop_back();
    if (s_pilaMostrar.empty()) s_hayPilas = FALSO;   // the stacks go with their last pair
}

int16_t cur_NivelCursores(void) { return static_cast<int16_t>(s_pilaMostrar.size()); }

void d_PosicionaCursor(int16_t x, int16_t y)
{
    if (td_puntero_raton()) return;
    plat_punto_t p = {x, y};
    plat_hwnd_t principal = bucle_GetVentanaPrincipal();
    // x and y are relative to the main window; if there is none they are used as screen
    // coordinates.
    if (principal != NULL) plat_ventana_cliente_a_pantalla(principal, &p);
    plat_cursor_pon_posicion(p.x, p.y);
}

/* ---------------------------------------------------------------- pointer and keys */

void cur_LeePuntero(void)
{
    char viejo = s_boton;
    int32_t vx = static_cast<int32_t>(s_x), vy = static_cast<int32_t>(s_y);
    char b = td_posicion(&s_x, &s_y);
    // An unchanged button is read as the previous one and so counts as held. Reading '1' twice
    // gives '1' the first time and the no-button value the second.
    if (b == td_boton_sin_cambio()) b = s_anterior;
    if (b == td_boton_siempre() || b != s_anterior) {
        s_anterior = b;
        s_boton = b;
    } else {
        s_boton = td_boton_ninguno();   // the same button still held counts once
    }
    // Positions are compared as whole numbers, so a move from 10.2 to 10.7 alone is not recorded.
    if ((s_boton != viejo || static_cast<int32_t>(s_x) != vx || static_cast<int32_t>(s_y) != vy) &&
        s_ses.GrabaCursorSesion != NULL)
        s_ses.GrabaCursorSesion(s_x, s_y, s_boton);
    // Comes after the recording, so values supplied by the session replace the real ones without
    // being recorded by this call.
    if (s_ses.LeeCursorSesion != NULL) s_ses.LeeCursorSesion(&s_x, &s_y, &s_boton, &s_anterior);
}

char cur_BotonPuntero(void) { return s_boton; }
void cur_PosicionPuntero(double *x, double *y)
{
    if (x != NULL) *x = s_x;
    if (y != NULL) *y = s_y;
}

int cur_LeeTecla(void)
{
    if (s_ses.Reproduciendo != NULL && s_ses.Reproduciendo() && s_ses.LeeTeclaSesion != NULL) return s_ses.LeeTeclaSesion();
    return cur_LeeTeclaTeclado();
}

int cur_LeeTeclaTeclado(void)
{
    int tecla = 0;
    // With no key waiting the result is 0 and nothing blocks.
    if (bk_HayTecla()) {
        tecla = bk_EsperaTecla();
        // The second code is moved up 8 bits to keep it apart from plain keys: 0 followed by 72
        // gives 18432.
        if ((tecla == 0 || tecla == 224) && bk_HayTecla()) tecla = bk_EsperaTecla() << 8;   // extended key
    }
    switch (tecla) {
    case 24:   // Ctrl+X
        if (s_ses.ComienzoSesion != NULL) s_ses.ComienzoSesion();
        return tecla;
    case 6:    // Ctrl+F
        if (s_ses.FinSesion != NULL) s_ses.FinSesion();
        return tecla;
    case 18:   // Ctrl+R
        if (s_ses.ReproducirSesion != NULL) s_ses.ReproducirSesion();
        return tecla;
    case 20:   // Ctrl+T: the next key is dropped and the recording pauses
        bk_EsperaTecla();
        if (s_ses.PausaEnLaGrabacion != NULL) s_ses.PausaEnLaGrabacion();
        return 0;
    default:
        // A poll without a key also gets here, so the function must accept 0.
        if (s_ses.GrabaTeclaSesion != NULL) s_ses.GrabaTeclaSesion(tecla);
        return tecla;
    }
}

void cur_PonSesion(const cur_sesion_t *sesion)
{
    // The table is copied, so the caller's need not outlive the call. NULL detaches every session
    // function.
    if (sesion != NULL) s_ses = *sesion;
    else s_ses = cur_sesion_t{};
}

void cur_Reinicia(void)
{
    // Emptying the list makes cur_Handle fetch each cursor again when it is next needed.
    s_cursores.clear();
    s_actual = s_mostrado = 0;
    s_cambiado = FALSO;
    s_pilaMostrar.clear();
    s_pilaZona.clear();
    s_hayPilas = FALSO;
    s_x = s_y = 0;
    s_boton = s_anterior = '0';
    s_ses = cur_sesion_t{};
}
