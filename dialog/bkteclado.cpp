// bkteclado.cpp - the message filter, the keyboard ring buffer and the
// graphic error handlers.
//
// The failed-check report is shown in the engine's exit-or-ignore box; its
// message tokens are expanded here and the expanded report is handed to the
// box as the argument of "%s", not as the box's format, so that a '%' of an
// expression or a catalog text is shown as it stands and never read as a
// conversion without its argument.
#define MODULO_FUENTE "bkteclado (DIALOGOS)"

#include "bkteclado.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "bucledlg.h"
#include "dlginfo.h"
#include "dxenlace.h"
#include "plat_caja.h"
#include "plat_cp.h"
#include "plat_entrada.h"
#include "raton.h"
#include "tableta.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkstr.h"

namespace {
struct entrada_t {
    uint16_t codigo;
    uint8_t scan;
    uint8_t estado;
};
}   // namespace

// EST_ALT is bit 29 of the key message's lParam, the Alt context bit, once estado_de has shifted
// the word down by 24. EST_TECLA is what bk_LeeTecla tests to deliver an entry in two halves.
enum { EST_TECLA = 0x01, EST_MAYUS = 0x02, EST_CONTROL = 0x04, EST_ALT = 0x20 };
// Lies just above the count byte, so every update of the count has to carry the high byte over.
#define CAB_PENDIENTE 0x0100

static uint16_t s_lectura = 0, s_escritura = 0, s_cabecera = 0;
static entrada_t s_buffer[BK_TAM_BUFFER];
// Set by a keypad digit's key-down and cleared by the next key-down, so it covers the character
// message that comes in between.
static int16_t s_teclado_numerico = 0;
static int16_t s_app_activa = CIERTO;
static int16_t s_tableta_actual = FALSO;
// Last mouse position, in main-window client pixels, that took over from the tablet; a move
// message repeating it does not count as movement.
static int32_t s_ultima_pos_raton = 0;
static int16_t s_aviso_en_curso = FALSO;

// Scan codes of the cursor keys, virtual keys 33..46 (0: not stored).
static const uint8_t s_cursores[NUM_CURSORKEYS] = {0x49, 0x51, 0x4F, 0x47, 0x4B, 0x48, 0x4D,
                                                   0x50, 0,    0,    0,    0,    0x52, 0x53};
// PC scan codes (set 1) of the letters A..Z.
static const uint8_t s_scan_letras[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                          49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

// Runs from 0 to 128. The two indices are equal both when the buffer is empty and when it is full,
// so only this count tells the cases apart.
static int cuenta(void) { return s_cabecera & 0xFF; }
// Commits the entry already written at s_escritura. The caller must have checked for room first,
// since nothing here stops the count passing 128.
static void suma(void)
{
    s_cabecera = static_cast<uint16_t>((s_cabecera & 0xFF00) | (cuenta() + 1));
    s_escritura = static_cast<uint16_t>((s_escritura + 1) % BK_TAM_BUFFER);
}

// Takes the top byte of lParam, then replaces its bits 1 and 2 with the present state of Shift and
// Control. An lParam of 0x20000001 with Shift held gives 0x20 | 0x02 = 0x22.
static uint8_t estado_de(plat_lparam_t lparam)
{
    uint8_t e = static_cast<uint8_t>((static_cast<uintptr_t>(lparam) >> 24) & 0xFF);
    e = static_cast<uint8_t>(e & ~(EST_MAYUS | EST_CONTROL));
    if (plat_tecla_estado(PLAT_VK_SHIFT) < 0) e |= EST_MAYUS;
    if (plat_tecla_estado(PLAT_VK_CONTROL) < 0) e |= EST_CONTROL;
    return e;
}

/* ---------------------------------------------------------------- storing keys */

void bk_GuardaTecla(uint16_t tecla, plat_lparam_t lparam)
{
    s_teclado_numerico = 0;
    // Virtual keys 41 to 44 fall in the range but have a 0 in the table, so they are not cursor
    // keys. Up is 38, index 5, scan 0x48.
    BOOL cursor = tecla >= 33 && tecla <= 46 && s_cursores[tecla - 33] != 0;
    BOOL funcion = tecla >= PLAT_VK_F1 && tecla <= PLAT_VK_F1 + 9;
    if (cursor || funcion) {
        // Must come before the write: when the buffer is full, the slot at s_escritura holds the
        // oldest unread key.
        if (cuenta() >= BK_TAM_BUFFER) {
            plat_pitido(PLAT_PITIDO_SIMPLE);
            return;
        }
        entrada_t &e = s_buffer[s_escritura];
        e.estado = static_cast<uint8_t>(estado_de(lparam) | EST_TECLA);
        e.codigo = 0;
        if (funcion) {
            // F1 gives 0x3B and F10 gives 0x44, as these codes are consecutive; F11 and F12 are
            // not taken as function keys.
            e.scan = static_cast<uint8_t>(0x3B + (tecla - PLAT_VK_F1));
        } else {
            unsigned ind = tecla - 33u;
            ASERTO(ind < NUM_CURSORKEYS);
            e.scan = ind < NUM_CURSORKEYS ? s_cursores[ind] : 0;
        }
        suma();
        return;
    }
    // Nothing is stored yet. The digit enters with its character message, and the flag makes
    // bk_AnyadeCaracter give it scan 0.
    if (tecla >= PLAT_VK_NUMPAD0 && tecla <= PLAT_VK_NUMPAD0 + 9) {
        s_teclado_numerico = 1;
        return;
    }
    // For these four keys the virtual key equals the character code (9, 8, 13, 27), so they are
    // stored at key-down. bk_GuardaCaracter drops the matching characters, or each would be stored
    // twice.
    if (tecla == PLAT_VK_TAB || tecla == PLAT_VK_BACK || tecla == PLAT_VK_RETURN || tecla == PLAT_VK_ESCAPE)
        bk_AnyadeCaracter(tecla, lparam);
}

void bk_GuardaCaracter(uint16_t caracter, plat_lparam_t lparam)
{
    if (caracter == 8 || caracter == 9 || caracter == 13 || caracter == 27) return;
    bk_AnyadeCaracter(caracter, lparam);
}

void bk_AnyadeCaracter(uint16_t codigo, plat_lparam_t lparam)
{
    if (cuenta() >= BK_TAM_BUFFER) {
        plat_pitido(PLAT_PITIDO_SIMPLE);
        return;
    }
    entrada_t &e = s_buffer[s_escritura];
    e.scan = s_teclado_numerico ? 0 : PLAT_SCAN_PARAM(lparam);
    e.estado = estado_de(lparam);
    e.codigo = codigo;
    suma();
}

/* ---------------------------------------------------------------- reading keys */

BOOL bk_BufferVacio(void) { return cuenta() == 0; }
int bk_NumTeclas(void) { return cuenta(); }

// Without a record, an extended key takes two calls: Up gives 224 first and stays in the buffer,
// then gives 72 (0x48) and is removed. With a record, one call returns and removes it. An empty
// buffer gives 0 and a zeroed record.
int bk_LeeTecla(bk_registro_t *registro)
{
    if (cuenta() == 0) {
        if (registro != NULL) memset(registro, 0, sizeof *registro);
        return 0;
    }
    entrada_t &e = s_buffer[s_lectura];
    // Only the flag changes here; the entry remains, so bk_BufferVacio still reports a key waiting
    // between the two halves.
    if (registro == NULL && !(s_cabecera & CAB_PENDIENTE) && (e.estado & EST_TECLA)) {
        s_cabecera |= CAB_PENDIENTE;
        return BK_PREFIJO_EXTENDIDA;
    }
    BOOL alt = (e.estado & EST_ALT) != 0;
    // From here on the entry is consumed by this same call, so rewriting its scan in place cannot
    // affect a later read.
    if (e.codigo == 9 && (e.estado & EST_MAYUS)) {
        e.scan = 0x0F;
    } else if (alt) {
        int c = toupper(e.codigo & 0xFF);
        // '1' is 49, so Alt+1 gives 120 and Alt+9 gives 128; Alt+0 follows as 0x81, 129. Letters
        // use their plain scan code, such as 30 for Alt+A.
        if (c >= 'A' && c <= 'Z') e.scan = s_scan_letras[c - 'A'];
        else if (c >= '1' && c <= '9') e.scan = static_cast<uint8_t>(c + 71);
        else if (c == '0') e.scan = 0x81;
    }
    int resultado;
    if (registro != NULL) {
        BYTE byte = static_cast<BYTE>(e.codigo & 0xFF);
        // The prefix was already read without a record, so this read delivers the second half. The
        // flag must be cleared, or the next key would be taken for a second half too.
        if (s_cabecera & CAB_PENDIENTE) {
            s_cabecera &= static_cast<uint16_t>(~CAB_PENDIENTE);
            registro->codigo = alt ? byte : 0;
            registro->caracter = 0;
        } else {
            // The lower 128 characters are the same in both code pages; only the upper half needs
            // converting. Reads without a record return the stored code unconverted.
            BYTE oem = byte < 0x80 ? byte : plat_ansi_a_oem(byte);
            registro->caracter = oem;
            registro->codigo = oem;
        }
        registro->scan = e.scan;
        registro->estado = static_cast<BYTE>(((e.estado & EST_MAYUS) ? 0x03 : 0) | ((e.estado & EST_CONTROL) ? 0x04 : 0) |
                                             (alt ? 0x08 : 0));
        // F1 has code 0 and scan 0x3B, which gives 0x3B00; Enter with scan 0x1C gives 0x1C0D.
        resultado = (registro->scan << 8) | registro->codigo;
    } else if (s_cabecera & CAB_PENDIENTE) {
        s_cabecera &= static_cast<uint16_t>(~CAB_PENDIENTE);
        resultado = e.scan;
    } else {
        resultado = e.codigo;
    }
    s_lectura = static_cast<uint16_t>((s_lectura + 1) % BK_TAM_BUFFER);
    // The count is at least 1 here, so the subtraction cannot borrow from the high byte.
    s_cabecera = static_cast<uint16_t>((s_cabecera & 0xFF00) | (cuenta() - 1));
    return resultado;
}

int bk_LeeTeclaRegistro(bk_registro_t *registro) { return bk_LeeTecla(registro); }

// Blocks until a key can be read, running the message loop meanwhile so that windows keep working.
// Returns 0 when the program is quitting or the message read fails.
int bk_EsperaTecla(void)
{
    while (true) {
        int t = bk_LeeTecla(NULL);
        if (t != 0) return t;
        plat_msg_t m;
        int r = plat_mensaje_lee(&m, NULL, 0, 0);
        if (r <= 0) {
            // The quit message has been consumed by this inner loop, so it is posted again for the
            // loops outside to end as well.
            if (r == 0) plat_mensaje_publica_salida(static_cast<int>(m.wparam));
            return 0;
        }
        if (m.mensaje == PLAT_WM_KEYDOWN || m.mensaje == PLAT_WM_CHAR)
            bk_FiltraMensaje(m.hwnd, m.mensaje, m.wparam, m.lparam, 1);
        // Key-downs must be translated too, since that is what produces the character message.
        // Neither kind is dispatched, as the filter has already put them in the buffer.
        plat_mensaje_traduce(&m);
        if (m.mensaje != PLAT_WM_KEYDOWN && m.mensaje != PLAT_WM_CHAR) plat_mensaje_despacha(&m);
    }
}

BOOL bk_HayTecla(void) { return bk_BufferVacio() ? 0 : 1; }

BYTE bk_CodigoTeclaAlt(int c)
{
    // Keyboard rows padded with '.' to ten places, so each row needs one offset: Q is 0+16=16, A
    // is 10+20=30, Z is 20+24=44, '1' is 30+90=120.
    static const char tabla[] = "QWERTYUIOPASDFGHJKL.ZXCVBNM...1234567890";
    c = toupper(c & 0xFF);
    for (int i = 0; tabla[i] != '\0'; i++) {
        if (tabla[i] != c) continue;
        if (i < 10) return static_cast<BYTE>(i + 16);
        if (i < 20) return static_cast<BYTE>(i + 20);
        if (i < 30) return static_cast<BYTE>(i + 24);
        return static_cast<BYTE>(i + 90);
    }
    return 0;
}

/* ---------------------------------------------------------------- the filter */

BOOL bk_RatonActual(void) { return !s_tableta_actual; }
void bk_PonAplicacionActiva(BOOL activa) { s_app_activa = activa ? CIERTO : FALSO; }

plat_lresult_t bk_FiltraMensaje(plat_hwnd_t hwnd, uint32_t msg, plat_wparam_t wparam, plat_lparam_t lparam,
                                BOOL enDialogo)
{
    if (msg == PLAT_WM_KEYDOWN) bk_GuardaTecla(static_cast<uint16_t>(wparam), lparam);
    else if (msg == PLAT_WM_CHAR) bk_GuardaCaracter(static_cast<uint16_t>(wparam), lparam);
    // Only the main window's message counts. While the application is inactive, tablet and mouse
    // messages skip their branches below, but keys are still stored.
    if (msg == PLAT_WM_ACTIVATEAPP && hwnd == bucle_GetVentanaPrincipal()) s_app_activa = wparam != 0;
    if (msg == PLAT_WT_PACKET && s_app_activa) {
        double x, y;
        char boton;
        BOOL pantalla;
        if (!td_lee_paquete(msg, wparam, lparam, &x, &y, &boton, &pantalla)) return plat_proc_defecto(hwnd, msg, wparam, lparam);
        if (pantalla) {
            // A packet flagged this way hands the pointer back to the mouse and is left to default
            // handling.
            s_tableta_actual = FALSO;
            return plat_proc_defecto(hwnd, msg, wparam, lparam);
        }
        if (!td_tableta_a_real(x, y, NULL, NULL)) return plat_proc_defecto(hwnd, msg, wparam, lparam);
        s_tableta_actual = CIERTO;
        // a move over an area moves the mouse state; a press is read through the pointer
        if (boton == td_boton_ninguno())
            rat_Mensaje(PLAT_WM_MOUSEMOVE, 0,
                        static_cast<plat_lparam_t>((static_cast<uint32_t>(static_cast<int32_t>(y)) << 16) |
                                                   (static_cast<uint32_t>(static_cast<int32_t>(x)) & 0xFFFF)));
        return 0;
    }
    if (msg >= PLAT_WM_MOUSEMOVE && msg <= PLAT_WM_MBUTTONDBLCLK && s_app_activa) {
        // A dialog's messages carry its own client coordinates. They go through screen coordinates
        // to the main window's, so that rat_Mensaje and s_ultima_pos_raton work in one frame.
        if (enDialogo) {
            plat_punto_t p = {PLAT_X_PARAM(lparam), PLAT_Y_PARAM(lparam)};
            BOOL res = plat_ventana_cliente_a_pantalla(hwnd, &p);
            if (bucle_GetVentanaPrincipal() != NULL)
                res = res && plat_ventana_pantalla_a_cliente(bucle_GetVentanaPrincipal(), &p);
            ASERTO(res);
            lparam = PLAT_HAZ_PARAM(p.x, p.y);
        }
        // While the tablet is current, a press or a real move makes the mouse current again and is
        // itself swallowed; the mouse state is fed from the next message on.
        if (s_tableta_actual) {
            BOOL pulsa = msg == PLAT_WM_LBUTTONDOWN || msg == PLAT_WM_RBUTTONDOWN || msg == PLAT_WM_MBUTTONDOWN;
            BOOL mueve = msg == PLAT_WM_MOUSEMOVE && static_cast<int32_t>(lparam) != s_ultima_pos_raton;
            if (pulsa || mueve) {
                s_ultima_pos_raton = static_cast<int32_t>(lparam);
                s_tableta_actual = FALSO;
                return 0;
            }
        }
        rat_Mensaje(msg, wparam, lparam);
        return 0;
    }
    if (msg >= PLAT_WM_KEYDOWN && msg <= PLAT_WM_CHAR) return enDialogo == 1 ? 1 : plat_proc_defecto(hwnd, msg, wparam, lparam);
    return enDialogo == 1 ? 1 : plat_proc_defecto(hwnd, msg, wparam, lparam);
}

void bk_ReiniciaModulo(void)
{
    // A count of 0 makes the old entries unreachable, so the array is not cleared. The error
    // handlers stay installed.
    s_lectura = s_escritura = s_cabecera = 0;
    s_teclado_numerico = 0;
    s_app_activa = CIERTO;
    s_tableta_actual = FALSO;
    s_ultima_pos_raton = 0;
    s_aviso_en_curso = FALSO;
}

/* ---------------------------------------------------------------- graphic error handlers */

static BOOL s_instaladas = FALSO;

void dlg_InstalaFuncionesError(void)
{
    if (s_instaladas) return;
    s_instaladas = CIERTO;
    error_registra_funciones_graficas(dlg_ErrorInternoGrafico, dlg_AvisoGrafico);
}

int dlg_ErrorInternoGrafico(const char *expresion, const char *fichero_fuente, int linea, const char *texto_extra,
                            BOOL entorno)
{
    if (error_en_curso()) return 0;
    // Marked before anything else is done, so that a check failing while the report is built or
    // shown returns at the test above instead of opening another box.
    error_marca_en_curso();
    dx_FinSesion();
    // Logged before the test-run exit below, which would otherwise leave no trace of the failure.
    error_graba_log(expresion, fichero_fuente, linea);
    if (getenv("VELKTEST") != NULL && getenv("PARARTEST") == NULL) error_salir(4);
    // The report with its style codes; its message tokens are expanded here
    // from the catalog the report names and the result is shown as it stands
    // (a '%' of an expression is no conversion).
    char *texto = error_texto(expresion, fichero_fuente, linea, texto_extra, CIERTO);
    char *expandido = texto == NULL ? NULL : entorno ? msg_expande_entorno(texto) : msg_expande(texto);
    // Falls back to the unexpanded report and then to an empty string. It points into one of the
    // two buffers, so both are freed only after the box has closed.
    const char *visto = expandido != NULL ? expandido : texto != NULL ? texto : "";
    // SALIR ends the program with code 4; IGNORAR (after the box's question) comes back
    if (entorno) di_DlogErrorIgnorarEntorno("%s", 4, visto);
    else di_DlogErrorIgnorar("%s", 4, visto);
    if (expandido != NULL) msg_libera(expandido);
    if (texto != NULL) cad_libera(texto);
    error_desmarca_en_curso();
    return 0;
}

BOOL dlg_AvisoGrafico(const char *texto, BOOL entorno, BOOL pregunta, va_list argumentos)
{
    // This flag is separate from the one for failed checks, so a check that fails while a warning
    // is open is still reported.
    if (s_aviso_en_curso) return 1;
    s_aviso_en_curso = CIERTO;
    BOOL r = CIERTO;
    if (pregunta) r = di_DlogSiNoPars(texto, entorno, argumentos) != 0 ? CIERTO : FALSO;
    else di_DlogInfoPars(texto, entorno, argumentos);
    s_aviso_en_curso = FALSO;
    return r;
}
