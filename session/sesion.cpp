// sesion.cpp - the session recorder and its replay.
//
// Recording formats each record into a line buffer (the D record of delay
// mode first) and writes it with one call to the tracked stream, whose own
// buffering keeps a record far below a system call; the header is written
// only when the file is made, at the end and at exit.  Replay reads records
// with the text-file readers, one letter ahead: the letter read and not yet
// consumed stays pending (s_codigoSiguiente, with the offset it was read
// at), so that every export takes only the record meant for it and leaves
// the others for their own readers.
//
// A dialog that ends on the press of a key (Enter in the in-place edit box)
// is gone when the release of that key comes: the recorder never writes
// it, but a session that holds it (the session builder of the tests writes
// every key's press and release) stopped there with "#628#", since no loop
// takes a record for a dialog not running.  The pacing call drops a pending
// key release for a dialog not running; every other record waits as before.
//
// A press, a release or a key for a control that is hidden (no user could
// give it; a session recorded on another state of the dialog) did nothing
// and the replay stalled later with the bare "#628#"; here it ends at
// once, exit code 1, with a message naming the dialog and the control.
//
// Module state: one session per program.  s_FSESION is open exactly while
// s_tipoSesion is not SES_NINGUNA.
#define MODULO_FUENTE "sesion (SESIONES)"

#include "sesion.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bkteclado.h"
#include "bucledlg.h"
#include "dialogos.h"
#include "dlgwin95.h"
#include "plat_edicion.h"
#include "plat_reloj.h"
#include "punto.h"
#include "sesnomb.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkstr.h"
#include "velktxt.h"

#define SES_TAM_CABECERA 12
#define SES_SIN_LETRA (-1)
#define SES_SIN_DIALOGO ((int16_t)0x8000)
#define SES_BOTON_NINGUNO '0'   // the cursor reader's "no button"

typedef struct {
    int16_t en_pantalla, xpant, ypant;
    double xmetros, ymetros, xmetros_sin_filtro, ymetros_sin_filtro;
    int zona, menu_act;
} ventanas_t;

static FILE *s_FSESION = NULL;
static int s_tipoSesion = SES_NINGUNA;
static BOOL con_delay = FALSO;
static int s_codigoSiguiente = SES_SIN_LETRA;
static int32_t s_posicionSiguiente = 0;          // offset of the pending letter
static int16_t s_idDialogoSiguiente = SES_SIN_DIALOGO;
static uint64_t s_tiempoUltimo = 0;
static BOOL s_hayLinStat = FALSO;
static int s_linStat = 0;
static BOOL s_hayVentanas = FALSO;
static ventanas_t s_ventanas;
static BOOL s_salidaRegistrada = FALSO;
static int16_t (*s_filasArbol)(struct item_t *) = NULL;

/* ---------------------------------------------------------------- writing records */

typedef struct {
    char b[1024];
    size_t n;
} linea_t;

static void pon(linea_t *l, const char *t, size_t n)
{
    if (l->n + n >= sizeof l->b) n = sizeof l->b - 1 - l->n;   // a record never comes near it
    memcpy(l->b + l->n, t, n);
    l->n += n;
}

static void pon_tab(linea_t *l) { pon(l, "\t", 1); }

static void pon_letra(linea_t *l, char c)
{
    char t[2] = {c, '\t'};
    pon(l, t, 2);
}

static void pon_entero(linea_t *l, long long v)
{
    char t[32];
    auto r = std::to_chars(t, t + sizeof t, v);
    pon(l, t, static_cast<size_t>(r.ptr - t));
    pon_tab(l);
}

// "%lf" from 0.999999 up in magnitude, "%lg" below, in the C form.
static void pon_double(linea_t *l, double v)
{
    char t[400];
    std::to_chars_result r;
    if (std::fabs(v) >= 0.999999) r = std::to_chars(t, t + sizeof t, v, std::chars_format::fixed, 6);
    else r = std::to_chars(t, t + sizeof t, v, std::chars_format::general, 6);
    if (r.ec != std::errc()) {
        pon(l, "0", 1);
    } else {
        pon(l, t, static_cast<size_t>(r.ptr - t));
    }
    pon_tab(l);
}

// Starts a record: its D record first in delay mode, then the letter.
static void empieza(linea_t *l, char letra)
{
    l->n = 0;
    if (con_delay) {
        uint64_t ahora = plat_reloj_ms();
        long long ms = ahora >= s_tiempoUltimo ? static_cast<long long>(ahora - s_tiempoUltimo) : 0;
        if (ms > INT32_MAX) ms = INT32_MAX;
        s_tiempoUltimo = ahora;
        pon(l, "D,", 2);
        char t[32];
        auto r = std::to_chars(t, t + sizeof t, ms);
        pon(l, t, static_cast<size_t>(r.ptr - t));
        pon(l, "\n", 1);
    }
    pon_letra(l, letra);
}

static void termina(linea_t *l)
{
    pon(l, "\n", 1);
    lc_fwrite(l->b, 1, l->n, s_FSESION, MODULO_FUENTE, __LINE__);
}

/* ---------------------------------------------------------------- header and control file */

// Reads the 12-byte header at offset 0; FALSO (after a failed check) when
// it is not "[" ten digits "]".
static BOOL lee_cabecera(FILE *f, int32_t *posicion)
{
    char c[SES_TAM_CABECERA + 1] = {0};
    lc_fseek(f, 0, SEEK_SET);
    if (lc_fread(c, 1, SES_TAM_CABECERA, f, MODULO_FUENTE, __LINE__) != SES_TAM_CABECERA) return FALSO;
    BOOL bien = c[0] == '[' && c[11] == ']';
    for (int i = 1; i <= 10 && bien; i++) bien = c[i] >= '0' && c[i] <= '9';
    ASERTO_TEXTO(bien, "cabecera de sesion [%010ld]");
    if (!bien) return FALSO;
    long v = 0;
    for (int i = 1; i <= 10; i++) v = v * 10 + (c[i] - '0');
    *posicion = v > INT32_MAX ? INT32_MAX : static_cast<int32_t>(v);
    return CIERTO;
}

// Writes the resume offset over bytes 1 to 10.
static void reescribe_cabecera(FILE *f, int32_t posicion)
{
    lc_fseek(f, 0, SEEK_SET);
    char c = 0;
    lc_fread(&c, 1, 1, f, MODULO_FUENTE, __LINE__);
    ASERTO(c == '[');
    lc_fseek(f, 1, SEEK_SET);
    char t[16];
    snprintf(t, sizeof t, "%010ld", static_cast<long>(posicion));
    lc_fwrite(t, 1, 10, f, MODULO_FUENTE, __LINE__);
    fflush(f);
    ASERTO(lc_ftell(f) == 11);
    lc_fseek(f, 11, SEEK_SET);
    c = 0;
    lc_fread(&c, 1, 1, f, MODULO_FUENTE, __LINE__);
    ASERTO(c == ']');
}

static void escribe_control(char modo, char retardo, const char *ruta)
{
    vdir_crea_directorios_de_fichero(SES_FICHERO_CONTROL);
    FILE *f = lc_fopen(SES_FICHERO_CONTROL, "w+b", MODULO_FUENTE, __LINE__);
    char t[SES_MAX_RUTA + 8];
    int n = snprintf(t, sizeof t, "%c%c%s", modo, retardo, ruta);
    if (n < 0) n = 0;
    if (static_cast<size_t>(n) >= sizeof t) n = sizeof t - 1;
    lc_fwrite(t, 1, static_cast<size_t>(n), f, MODULO_FUENTE, __LINE__);
    lc_fclose(f);
}

/* ---------------------------------------------------------------- exit handler */

// The program ends while a session runs: the header keeps the offset at
// which the next program goes on, and the control file stays.  Plain
// stdio here: nothing may end the program again from inside its exit.
static void al_salir(void)
{
    FILE *f = s_FSESION;
    if (f == NULL) return;
    long pos = ftell(f);
    if (s_tipoSesion == SES_REPRODUCIENDO && s_codigoSiguiente != SES_SIN_LETRA) pos = s_posicionSiguiente;
    if (s_tipoSesion == SES_GRABANDO) fwrite("F\n", 1, 2, f);
    fflush(f);
    if (fseek(f, 0, SEEK_SET) == 0 && fgetc(f) == '[' && fseek(f, 1, SEEK_SET) == 0) {
        fprintf(f, "%010ld", pos);
        fflush(f);
    }
    vio_desregistra_fichero(f);
    fclose(f);
    s_FSESION = NULL;
    s_tipoSesion = SES_NINGUNA;
}

static void registra_salida(void)
{
    if (s_salidaRegistrada) return;
    s_salidaRegistrada = std::atexit(al_salir) == 0;
}

static void empieza_estado(int tipo)
{
    s_tipoSesion = tipo;
    s_codigoSiguiente = SES_SIN_LETRA;
    s_idDialogoSiguiente = SES_SIN_DIALOGO;
    registra_salida();
    s_tiempoUltimo = plat_reloj_ms();
    s_hayLinStat = FALSO;
    s_hayVentanas = FALSO;
}

/* ---------------------------------------------------------------- reading records */

static BOOL grabando(void) { return s_tipoSesion == SES_GRABANDO && s_FSESION != NULL; }
static BOOL reproduciendo(void) { return s_tipoSesion == SES_REPRODUCIENDO && s_FSESION != NULL; }

static void lee_letra(void)
{
    if (s_codigoSiguiente != SES_SIN_LETRA) return;
    char c = txt_lee_char(s_FSESION);
    s_posicionSiguiente = lc_ftell(s_FSESION) - 1;
    s_codigoSiguiente = static_cast<unsigned char>(c);
}

// The pending record is consumed: the rest of its line goes.
static void consume(void)
{
    txt_salta_linea(s_FSESION);
    s_codigoSiguiente = SES_SIN_LETRA;
    s_idDialogoSiguiente = SES_SIN_DIALOGO;
}

// A key waiting in the keyboard buffer is taken; Escape ends the program
// (the session goes on at the next start).
static void comprueba_escape(void)
{
    if (!bk_HayTecla()) return;
    if (bk_EsperaTecla() == 27) error_salir(27);
}

// A pending D record is consumed and, in delay mode, waited out on the
// platform clock (a sleep in real time, a jump in virtual time).
static void consume_retardo(void)
{
    lee_letra();
    if (s_codigoSiguiente != 'D') return;
    int32_t ms = txt_lee_long(s_FSESION);
    consume();
    if (!con_delay) return;
    uint64_t hasta = s_tiempoUltimo + static_cast<uint64_t>(ms > 0 ? ms : 0);
    uint64_t ahora = plat_reloj_ms();
    if (ahora < hasta) plat_reloj_duerme(hasta - ahora);
    s_tiempoUltimo = plat_reloj_ms();
}

// The next record's letter after the escape check and one delay; 0 when
// the session ended on its F record or the letter is none of the format.
static int siguiente(BOOL escape)
{
    if (escape) comprueba_escape();
    if (!reproduciendo()) return 0;
    consume_retardo();
    if (!reproduciendo()) return 0;
    lee_letra();
    int c = s_codigoSiguiente;
    if (c == 'F') {
        ses_FinSesion();
        return 0;
    }
    if (c == 0 || strchr("CDELMRSTVt", c) == NULL) {
        ERROR_INTERNO();
        consume();   // the line of the unknown record goes, so the replay moves on
        return 0;
    }
    return c;
}

/* ---------------------------------------------------------------- control paths */

// Control identifiers from the dialog window down to h (h's own last);
// the count, -1 when h is not hdlg nor below it, -2 when deeper than 9.
static int camino(plat_hwnd_t hdlg, plat_hwnd_t h, int32_t ids[SES_MAX_NIVELES])
{
    int32_t inverso[SES_MAX_NIVELES];
    int n = 0;
    while (h != hdlg) {
        if (h == NULL) return -1;
        if (n == SES_MAX_NIVELES) return -2;
        inverso[n++] = plat_ventana_id(h);
        h = plat_ventana_padre(h);
    }
    for (int i = 0; i < n; i++) ids[i] = inverso[n - 1 - i];
    return n;
}

static void pon_camino(linea_t *l, const int32_t *ids, int n)
{
    pon_entero(l, n);
    for (int i = 0; i < n; i++) pon_entero(l, ids[i]);
}

// Reads a control path and follows it from the dialog window; NULL (after
// a failed check) when a step is missing or the path too deep.
static plat_hwnd_t lee_camino(plat_hwnd_t hdlg)
{
    uint32_t n = txt_lee_ulong(s_FSESION);
    ASERTO(n <= SES_MAX_NIVELES);
    plat_hwnd_t h = hdlg;
    BOOL bien = n <= SES_MAX_NIVELES;
    for (uint32_t i = 0; i < n; i++) {
        int32_t id = txt_lee_long(s_FSESION);
        if (!bien) continue;
        plat_hwnd_t hija = plat_ventana_hija_por_id(h, id);
        ASERTO(hija != NULL);
        if (hija == NULL) bien = FALSO;
        else h = hija;
    }
    return bien ? h : NULL;
}

// The item record of a control that is a direct child of the dialog.
static qitem item_de(plat_hwnd_t control)
{
    qitem it = reinterpret_cast<qitem>(plat_ventana_datos(control));
    ASERTO(it != NULL && it->hWControl == control);
    return (it != NULL && it->hWControl == control) ? it : NULL;
}

// Height that stands for a window: for a tree, one visible row.
static int32_t alto_de(qitem it, int32_t alto)
{
    if (it == NULL || it->tipo != _ArbolItem) return alto;
    int16_t filas = s_filasArbol != NULL ? s_filasArbol(it) : 1;
    ASERTO(filas > 0);
    return filas > 0 ? alto / filas : alto;
}

static BOOL es_raton(uint32_t m) { return m >= PLAT_WM_MOUSEMOVE && m <= PLAT_WM_MBUTTONDBLCLK; }
static BOOL es_pulsacion(uint32_t m) { return m > PLAT_WM_MOUSEMOVE && m <= PLAT_WM_MBUTTONDBLCLK; }
// The control, or a window between it and the dialog, is hidden (whether
// the dialog's own window is shown is not asked).
static BOOL oculta_en_dialogo(plat_hwnd_t h, plat_hwnd_t hdlg)
{
    for (; h != NULL && h != hdlg; h = plat_ventana_padre(h))
        if ((plat_ventana_estilo(h) & PLAT_WS_VISIBLE) == 0) return CIERTO;
    return FALSO;
}
static BOOL es_desplazamiento(uint32_t m) { return m == PLAT_WM_HSCROLL || m == PLAT_WM_VSCROLL; }

static BOOL se_graba(const plat_msg_t *m, plat_hwnd_t hdlg)
{
    uint32_t n = m->mensaje;
    if (es_raton(n) || es_desplazamiento(n)) return CIERTO;
    if (n == PLAT_WM_KEYDOWN || n == PLAT_WM_KEYUP || n == PLAT_WM_CLOSE) return CIERTO;
    return n == SES_MSG_POPUP && m->hwnd == hdlg;
}

/* ---------------------------------------------------------------- start and end */

int ses_ComienzoSesion(const char *fichero, ses_datos_pantalla_t ptr_e_GetDatPant)
{
    char nombre[SES_MAX_RUTA + 1];
    BOOL retardo = con_delay;
    BOOL escribir_control = FALSO;
    if (fichero == NULL) {
        snprintf(nombre, sizeof nombre, "%s", SES_NOMBRE_DEFECTO);
        BOOL d = con_delay;
        if (!ses_PideNombreSesion(nombre, &d)) return 0;
        fichero = nombre;
        retardo = d;
        escribir_control = CIERTO;
    }
    // Refused before anything is written: the path must fit the control file.
    ASERTO_TEXTO(strlen(fichero) <= SES_MAX_RUTA, "strlen(fichero) <= 259");
    if (strlen(fichero) > SES_MAX_RUTA) return 0;
    char ruta[SES_MAX_RUTA + 1];
    snprintf(ruta, sizeof ruta, "%s", fichero);

    ses_FinSesion();   // the old session ends before the new control file is written
    con_delay = retardo;
    if (escribir_control) escribe_control('G', con_delay ? 'C' : 'S', ruta);

    FILE *f = NULL;
    BOOL nuevo = CIERTO;
    if (vdir_existe_fichero(ruta)) {
        f = lc_fopen(ruta, "r+b", MODULO_FUENTE, __LINE__);
        int32_t pos = 0;
        BOOL bien = lee_cabecera(f, &pos);
        if (bien && pos != 0) {
            lc_fseek(f, 0, SEEK_END);
            int32_t largo = lc_ftell(f);
            BOOL dentro = pos >= SES_TAM_CABECERA && pos <= largo;
            ASERTO_TEXTO(dentro, "posicion de la sesion dentro del fichero");
            if (dentro) {
                lc_fseek(f, pos, SEEK_SET);   // the records from here replace the final F
                nuevo = FALSO;
            }
        }
        if (nuevo) {
            lc_fclose(f);
            f = NULL;
        }
    }
    if (nuevo) {
        f = lc_fopen(ruta, "w+b", MODULO_FUENTE, __LINE__);
        lc_fwrite("[0000000000]", 1, SES_TAM_CABECERA, f, MODULO_FUENTE, __LINE__);
    }
    s_FSESION = f;
    empieza_estado(SES_GRABANDO);
    if (nuevo) {
        ASERTO_PUNTERO(ptr_e_GetDatPant);
        if (ptr_e_GetDatPant != NULL) ses_GrabaSesionEscalas(ptr_e_GetDatPant);
    }
    return 1;
}

int ses_ReproducirSesion(const char *fichero)
{
    char *elegido = NULL;
    BOOL escribir_control = FALSO;
    if (fichero == NULL) {
        dlgw_filtro_t *filtro = dlgw_crea_filtro("Sesiones (*.log)", "*.log");
        int r = dlgw_selecciona_fichero(bucle_GetVentanaPrincipal(), SES_CARPETA, NULL, &elegido, NULL, filtro, 0,
                                        FALSO, 1, NULL);
        dlgw_libera_filtro(&filtro);
        if (r == 0 || elegido == NULL) return 0;
        fichero = elegido;
        escribir_control = CIERTO;
    }
    ASERTO_TEXTO(strlen(fichero) <= SES_MAX_RUTA, "strlen(fichero) <= 259");
    if (strlen(fichero) > SES_MAX_RUTA) {
        if (elegido != NULL) cad_libera(elegido);
        return 0;
    }
    char ruta[SES_MAX_RUTA + 1];
    snprintf(ruta, sizeof ruta, "%s", fichero);
    if (elegido != NULL) cad_libera(elegido);

    ses_FinSesion();   // the old session ends before the new control file is written
    if (escribir_control) {
        con_delay = CIERTO;
        escribe_control('R', 'C', ruta);
    }
    FILE *f = lc_fopen(ruta, "r+b", MODULO_FUENTE, __LINE__);
    int32_t pos = 0;
    if (!lee_cabecera(f, &pos)) {
        lc_fclose(f);
        return 0;
    }
    lc_fseek(f, 0, SEEK_END);
    int32_t largo = lc_ftell(f);
    if (pos != 0) {
        // An offset outside the records is reported and the replay starts at
        // the first one: no seek leaves the file.
        BOOL dentro = pos >= SES_TAM_CABECERA && pos <= largo - 2;
        ASERTO_TEXTO(dentro, "posicion de la sesion dentro del fichero");
        if (!dentro || pos == largo - 2) pos = SES_TAM_CABECERA;   // only the final F was left
    } else {
        pos = SES_TAM_CABECERA;
    }
    lc_fseek(f, pos, SEEK_SET);
    s_FSESION = f;
    empieza_estado(SES_REPRODUCIENDO);
    return 1;
}

int ses_InicSesiones(ses_datos_pantalla_t ptr_e_GetDatPant)
{
    if (!vdir_existe_fichero(SES_FICHERO_CONTROL)) return 1;
    FILE *f = lc_fopen(SES_FICHERO_CONTROL, "rt", MODULO_FUENTE, __LINE__);
    char modo = txt_lee_char(f);
    char retardo = txt_lee_char(f);
    char ruta[SES_MAX_RUTA + 2];
    if (!txt_lee_linea(f, ruta, sizeof ruta)) ruta[0] = '\0';
    lc_fclose(f);
    ASERTO(retardo == 'C' || retardo == 'S');
    con_delay = retardo == 'C' ? CIERTO : FALSO;
    if (modo == 'G') {
        ses_ComienzoSesion(ruta, ptr_e_GetDatPant);
    } else {
        ASERTO(modo == 'R');
        ses_ReproducirSesion(ruta);
    }
    return 0;
}

int ses_FinSesion(void)
{
    int r = 0;
    if (s_FSESION != NULL) {
        if (s_tipoSesion == SES_GRABANDO) lc_fwrite("F\n", 1, 2, s_FSESION, MODULO_FUENTE, __LINE__);
        reescribe_cabecera(s_FSESION, 0);
        FILE *f = s_FSESION;
        s_FSESION = NULL;
        s_tipoSesion = SES_NINGUNA;
        lc_fclose(f);
        r = vdir_remove(SES_FICHERO_CONTROL);
    }
    s_codigoSiguiente = SES_SIN_LETRA;
    s_idDialogoSiguiente = SES_SIN_DIALOGO;
    return r;
}

void ses_PausaEnLaGrabacion(void) { s_tiempoUltimo = plat_reloj_ms(); }

/* ---------------------------------------------------------------- keys and cursor */

void ses_GrabaTeclaSesion(int tecla)
{
    if (!grabando() || tecla == 0) return;
    linea_t l;
    empieza(&l, 'T');
    pon_entero(&l, tecla);
    termina(&l);
}

int ses_LeeTeclaSesion(int *tecla)
{
    if (!reproduciendo()) return 0;
    int c = siguiente(CIERTO);
    if (!reproduciendo()) return 0;   // the session ended: the keyboard is live again
    int t = 0;
    if (c == 'T') {
        t = txt_lee_int(s_FSESION);
        consume();
    }
    if (tecla != NULL) *tecla = t;
    return 1;
}

void ses_GrabaCursorSesion(double x, double y, char boton)
{
    if (!grabando()) return;
    linea_t l;
    empieza(&l, 'R');
    pon_entero(&l, static_cast<int>(x));   // truncated toward zero
    pon_entero(&l, static_cast<int>(y));
    pon_entero(&l, boton);
    termina(&l);
}

void ses_LeeCursorSesion(double *px, double *py, char *lastT, char *antgT)
{
    if (!reproduciendo()) return;
    if (lastT != NULL) *lastT = SES_BOTON_NINGUNO;
    consume_retardo();
    if (reproduciendo()) {
        lee_letra();
        int c = s_codigoSiguiente;
        if (c == 'F') {
            ses_FinSesion();
        } else if (c == 'R') {
            int x = txt_lee_int(s_FSESION);
            int y = txt_lee_int(s_FSESION);
            int b = txt_lee_int(s_FSESION);
            consume();
            const BOOL quieto = x == SES_PUNTERO_QUIETO && y == SES_PUNTERO_QUIETO;
            if (px != NULL && !quieto) *px = x;
            if (py != NULL && !quieto) *py = y;
            if (lastT != NULL) *lastT = static_cast<char>(b);
        } else if (c == 0 || strchr("CDELMSTVt", c) == NULL) {
            ERROR_INTERNO();
            consume();
        }
    }
    if (antgT != NULL && lastT != NULL) *antgT = *lastT;
}

/* ---------------------------------------------------------------- dialog events */

// A key that types a character (space, digits, letters, the numeric pad,
// punctuation), as opposed to one that moves, confirms or cancels.
static BOOL tecla_de_caracter(uintptr_t vk)
{
    return vk == 0x20 || (vk >= 0x30 && vk <= 0x39) || (vk >= 0x41 && vk <= 0x5A) || (vk >= 0x60 && vk <= 0x6F) ||
           (vk >= 0xBA && vk <= 0xC0) || (vk >= 0xDB && vk <= 0xDF) || vk == 0xE2;
}

// What is typed into a masked field (a password) is never written to the
// session file: its character keys are left out, the keys that move,
// confirm or cancel are kept.
static BOOL es_secreto(const plat_msg_t *m)
{
    if (m->mensaje != PLAT_WM_KEYDOWN && m->mensaje != PLAT_WM_KEYUP) return FALSO;
    if (m->hwnd == NULL || (plat_ventana_estilo(m->hwnd) & PLAT_ES_PASSWORD) == 0) return FALSO;
    return tecla_de_caracter(m->wparam);
}

static void graba_dialogo(qdlog q, const plat_msg_t *msg)
{
    ASERTO_PUNTERO(msg);
    if (msg == NULL || !se_graba(msg, q->hdlg) || es_secreto(msg)) return;
    int32_t ids[SES_MAX_NIVELES], ids_barra[SES_MAX_NIVELES];
    int n = camino(q->hdlg, msg->hwnd, ids);
    ASERTO_TEXTO(n != -1, "la ventana es del dialogo");
    ASERTO_TEXTO(n != -2, "niveles del camino <= 9");
    if (n < 0) return;   // refused before anything is written
    int nb = -1;
    if (es_desplazamiento(msg->mensaje) && msg->lparam != 0) {
        nb = camino(q->hdlg, reinterpret_cast<plat_hwnd_t>(msg->lparam), ids_barra);
        ASERTO_TEXTO(nb != -1, "la barra es del dialogo");
        ASERTO_TEXTO(nb != -2, "niveles del camino <= 9");
        if (nb < 0) return;
    }
    plat_rect_t r;
    BOOL hay = plat_ventana_rect(msg->hwnd, &r);
    ASERTO(hay);
    if (!hay) return;
    int32_t ancho = r.der - r.izq, alto = r.abj - r.arr;
    if (n == 1) alto = alto_de(item_de(msg->hwnd), alto);

    linea_t l;
    empieza(&l, 't');
    pon_entero(&l, q->id);
    pon_camino(&l, ids, n);
    pon_entero(&l, msg->mensaje);
    pon_entero(&l, static_cast<uint32_t>(msg->wparam));
    pon_entero(&l, static_cast<uint32_t>(msg->lparam));   // x and y as the message packs them, 16 bits each
    if (nb >= 0) pon_camino(&l, ids_barra, nb);
    pon_entero(&l, ancho);
    pon_entero(&l, alto);
    termina(&l);
}

// Scales a recorded position to the present size; a recorded size of 0
// keeps the position.
static int32_t escala(int32_t v, int32_t actual, int32_t grabado)
{
    if (grabado == 0) return v;
    return static_cast<int32_t>(static_cast<int64_t>(v) * actual / grabado);
}

static void reproduce_dialogo(qdlog q)
{
    int c = siguiente(CIERTO);
    if (c != 't') return;
    if (s_idDialogoSiguiente == SES_SIN_DIALOGO) s_idDialogoSiguiente = txt_lee_short(s_FSESION);
    if (s_idDialogoSiguiente != q->id) return;   // for another dialog: it stays pending

    plat_hwnd_t destino = lee_camino(q->hdlg);
    uint32_t mensaje = txt_lee_ulong(s_FSESION);
    uint32_t wparam = txt_lee_ulong(s_FSESION);
    uint32_t lparam = txt_lee_ulong(s_FSESION);
    plat_lparam_t lp = static_cast<plat_lparam_t>(static_cast<int32_t>(lparam));
    BOOL bien = destino != NULL;
    if (es_desplazamiento(mensaje) && lparam != 0) {
        plat_hwnd_t barra = lee_camino(q->hdlg);
        if (barra == NULL) bien = FALSO;
        lp = reinterpret_cast<plat_lparam_t>(barra);
    }
    int32_t ancho_g = txt_lee_long(s_FSESION);
    int32_t alto_g = txt_lee_long(s_FSESION);
    consume();
    if (!bien) return;
    // A press, a release or a key that no user could give: the control is
    // hidden, and posted there it did nothing, so the session, out of step
    // with the program, waited for a dialog that never ends.  Said at once,
    // naming the record, and the replay ends as a stalled one does.
    if ((es_pulsacion(mensaje) || mensaje == PLAT_WM_KEYDOWN || mensaje == PLAT_WM_KEYUP) &&
        oculta_en_dialogo(destino, q->hdlg)) {
        const int32_t control = plat_ventana_id(destino);
        ses_FinSesion();
        aviso_interno_y_salir(1, "La sesi\xA2n pulsa el control %ld del di\xA0logo %d, que est\xA0 oculto: se termina",
                              FALSO, static_cast<long>(control), static_cast<int>(q->id));
    }

    qitem it = plat_ventana_padre(destino) == q->hdlg ? item_de(destino) : NULL;
    if (es_raton(mensaje)) {
        int32_t x = static_cast<int16_t>(lparam & 0xFFFF);   // signed, as the message packs them
        int32_t y = static_cast<int16_t>((lparam >> 16) & 0xFFFF);
        plat_rect_t r;
        BOOL hay = plat_ventana_rect(destino, &r);
        ASERTO(hay);
        if (hay) {
            x = escala(x, r.der - r.izq, ancho_g);
            y = escala(y, alto_de(it, r.abj - r.arr), alto_g);
        }
        uint32_t empaquetado = (static_cast<uint32_t>(static_cast<uint16_t>(y)) << 16) | static_cast<uint16_t>(x);
        lp = static_cast<plat_lparam_t>(static_cast<int32_t>(empaquetado));
        plat_punto_t p = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
        BOOL mapeado = plat_ventana_cliente_a_pantalla(destino, &p);
        ASERTO(mapeado);
        if (mapeado) plat_cursor_pon_posicion(p.x, p.y);
        if (it != NULL && it->tipo == _BarraScroll) return;
    }
    BOOL publicado = plat_mensaje_publica(destino, mensaje, wparam, lp);
    ASERTO(publicado);
}

void ses_SesionDialogo(struct dialogo_t *qdlog, const plat_msg_t *msg, int16_t reproducir, int16_t grabar)
{
    if (qdlog == NULL || qdlog->hdlg == NULL) return;
    if (grabar && grabando() && plat_ventana_habilitada(qdlog->hdlg)) graba_dialogo(qdlog, msg);
    else if (reproducir && reproduciendo() && plat_ventana_habilitada(qdlog->hdlg)) reproduce_dialogo(qdlog);
}

/* ---------------------------------------------------------------- status line, menus, read-outs */

void ses_SesionLinStat(int *a)
{
    if (a == NULL) return;
    if (grabando()) {
        if (!s_hayLinStat || *a != s_linStat) {
            linea_t l;
            empieza(&l, 'L');
            pon_entero(&l, *a);
            termina(&l);
        }
        s_hayLinStat = CIERTO;
        s_linStat = *a;
    } else if (reproduciendo()) {
        if (s_hayLinStat) *a = s_linStat;
        if (siguiente(CIERTO) == 'L') {
            s_linStat = txt_lee_int(s_FSESION);
            consume();
            s_hayLinStat = CIERTO;
            *a = s_linStat;
        }
    }
}

void ses_SesionMenu(int *opcion, int16_t *subopcion)
{
    if (opcion == NULL || subopcion == NULL) return;
    if (grabando()) {
        linea_t l;
        empieza(&l, 'M');
        pon_entero(&l, *opcion);
        pon_entero(&l, static_cast<uint16_t>(*subopcion));
        termina(&l);
    } else if (reproduciendo() && siguiente(CIERTO) == 'M') {
        *opcion = txt_lee_int(s_FSESION);
        *subopcion = static_cast<int16_t>(txt_lee_ushort(s_FSESION));
        consume();
    }
}

void ses_SesionVentanas(int16_t *en_pantalla, int16_t *xpant, int16_t *ypant, double *xmetros, double *ymetros,
                        double *xmetros_sin_filtro, double *ymetros_sin_filtro, int *zona, int *menu_act)
{
    if (en_pantalla == NULL || xpant == NULL || ypant == NULL || xmetros == NULL || ymetros == NULL ||
        xmetros_sin_filtro == NULL || ymetros_sin_filtro == NULL || zona == NULL || menu_act == NULL)
        return;
    ventanas_t v = {*en_pantalla, *xpant, *ypant, *xmetros, *ymetros, *xmetros_sin_filtro, *ymetros_sin_filtro,
                    *zona, *menu_act};
    if (grabando()) {
        const ventanas_t &g = s_ventanas;
        if (s_hayVentanas && v.en_pantalla == g.en_pantalla && v.xpant == g.xpant && v.ypant == g.ypant &&
            v.xmetros == g.xmetros && v.ymetros == g.ymetros && v.xmetros_sin_filtro == g.xmetros_sin_filtro &&
            v.ymetros_sin_filtro == g.ymetros_sin_filtro && v.zona == g.zona && v.menu_act == g.menu_act)
            return;
        s_ventanas = v;
        s_hayVentanas = CIERTO;
        linea_t l;
        empieza(&l, 'V');
        pon_entero(&l, v.en_pantalla);
        pon_entero(&l, v.xpant);
        pon_entero(&l, v.ypant);
        pon_double(&l, v.xmetros);
        pon_double(&l, v.ymetros);
        pon_double(&l, v.xmetros_sin_filtro);
        pon_double(&l, v.ymetros_sin_filtro);
        pon_entero(&l, v.zona);
        pon_entero(&l, v.menu_act);
        termina(&l);
        return;
    }
    if (!reproduciendo()) return;
    if (s_hayVentanas) v = s_ventanas;
    if (siguiente(CIERTO) == 'V') {
        FILE *f = s_FSESION;
        v.en_pantalla = txt_lee_short(f);
        v.xpant = txt_lee_short(f);
        v.ypant = txt_lee_short(f);
        v.xmetros = txt_lee_double(f);
        v.ymetros = txt_lee_double(f);
        v.xmetros_sin_filtro = txt_lee_double(f);
        v.ymetros_sin_filtro = txt_lee_double(f);
        v.zona = txt_lee_int(f);
        v.menu_act = txt_lee_int(f);
        consume();
        s_ventanas = v;
        s_hayVentanas = CIERTO;
    }
    if (!s_hayVentanas) return;
    *en_pantalla = v.en_pantalla;
    *xpant = v.xpant;
    *ypant = v.ypant;
    *xmetros = v.xmetros;
    *ymetros = v.ymetros;
    *xmetros_sin_filtro = v.xmetros_sin_filtro;
    *ymetros_sin_filtro = v.ymetros_sin_filtro;
    *zona = v.zona;
    *menu_act = v.menu_act;
}

/* ---------------------------------------------------------------- screen window */

void ses_GrabaSesionEscalas(ses_datos_pantalla_t ptr_e_GetDatPant)
{
    if (!grabando()) return;
    ASERTO_PUNTERO(ptr_e_GetDatPant);
    if (ptr_e_GetDatPant == NULL) return;
    punto_t o = {0, 0};
    double ancho = 0, alto = 0, escala_p = 0;
    ptr_e_GetDatPant(&o, &ancho, &alto, &escala_p);
    linea_t l;
    empieza(&l, 'S');
    pon_double(&l, o.x);
    pon_double(&l, o.y);
    pon_double(&l, ancho);
    pon_double(&l, alto);
    pon_double(&l, escala_p);
    termina(&l);
}

void ses_LeeSesionEscalas(ses_datos_pantalla_t ptr_e_GetDatPant, ses_cambia_ventana_t ptr_e_camb_vent)
{
    if (!reproduciendo()) return;
    ASERTO_PUNTERO(ptr_e_GetDatPant);
    ASERTO_PUNTERO(ptr_e_camb_vent);
    int c = siguiente(CIERTO);
    if (c != 'S' && c != 'E') return;
    FILE *f = s_FSESION;
    punto_t o, e;
    o.x = txt_lee_double(f);
    o.y = txt_lee_double(f);
    double ancho = txt_lee_double(f);
    double alto = txt_lee_double(f);
    if (c == 'S') {
        // The recorded scale and origin hold on a window of another size.
        double escala_g = txt_lee_double(f);
        punto_t po = {0, 0};
        double pancho = 0, palto = 0, pescala = 0;
        if (ptr_e_GetDatPant != NULL) ptr_e_GetDatPant(&po, &pancho, &palto, &pescala);
        if (escala_g != 0.0 && ptr_e_GetDatPant != NULL) ancho = pescala * pancho / escala_g;
    }
    consume();
    e.x = o.x + ancho;
    e.y = o.y + alto;
    if (ptr_e_camb_vent != NULL) ptr_e_camb_vent(&o, &e);
}

/* ---------------------------------------------------------------- main window and pacing */

void ses_SesionCierraMain(plat_hwnd_t hwnd, int16_t reproducir, int16_t grabar)
{
    if (grabar && grabando()) {
        linea_t l;
        empieza(&l, 'C');
        pon_letra(&l, 'C');
        termina(&l);
    } else if (reproducir && reproduciendo() && siguiente(CIERTO) == 'C') {
        char segunda = txt_lee_char(s_FSESION);
        ASERTO(segunda == 'C');
        consume();
        BOOL publicado = plat_mensaje_publica(hwnd, SES_MSG_CIERRA_MAIN, 0, 0);
        ASERTO_TEXTO(publicado, "resB");
    }
}

// A dialog of that id is running (the one in front or one below it).
static BOOL dialogo_abierto(int16_t id)
{
    for (qdlog d = dlg_GetDlogPtr(); d != NULL; d = d->dlgAnterior)
        if (d->id == id) return CIERTO;
    return FALSO;
}

int ses_SiguienteEsDeDialogo(int16_t id)
{
    if (siguiente(FALSO) != 't') return 0;
    if (s_idDialogoSiguiente == SES_SIN_DIALOGO) s_idDialogoSiguiente = txt_lee_short(s_FSESION);
    return s_idDialogoSiguiente == id ? 1 : 0;
}

// A pending key release for a dialog that no longer runs is consumed: the
// press of that key ended the dialog (Enter in an edit box, Escape), its
// release went to a window that is gone, and no loop would ever take the
// record, so the replay would stop there.
static void descarta_suelta_de_cerrado(void)
{
    if (siguiente(FALSO) != 't') return;
    if (s_idDialogoSiguiente == SES_SIN_DIALOGO) s_idDialogoSiguiente = txt_lee_short(s_FSESION);
    if (dialogo_abierto(s_idDialogoSiguiente)) return;
    const int32_t vuelta = lc_ftell(s_FSESION);
    const uint32_t n = txt_lee_ulong(s_FSESION);
    if (n > SES_MAX_NIVELES) {
        lc_fseek(s_FSESION, vuelta, SEEK_SET);
        return;
    }
    for (uint32_t i = 0; i < n; i++) (void)txt_lee_long(s_FSESION);
    const uint32_t mensaje = txt_lee_ulong(s_FSESION);
    if (mensaje == PLAT_WM_KEYUP) consume();
    else lc_fseek(s_FSESION, vuelta, SEEK_SET);
}

void ses_SesionAceleraBucle(plat_hwnd_t hwnd, int32_t *anterior, int32_t *contador)
{
    if (!reproduciendo() || anterior == NULL || contador == NULL) return;
    descarta_suelta_de_cerrado();
    if (!reproduciendo()) return;
    plat_msg_t m;
    if (!plat_mensaje_mira(&m, NULL, 0, 0, PLAT_PM_NOREMOVE | PLAT_PM_NOYIELD))
        plat_mensaje_publica(hwnd, SES_MSG_DESPIERTA, 0, 0);
    int32_t pos = lc_ftell(s_FSESION);
    if (pos == *anterior) {
        if (*contador == SES_VUELTAS_ATASCO - 1) {
            ses_FinSesion();
            aviso_interno_y_salir(1, "#628#", CIERTO);
        }
        (*contador)++;
    } else {
        *contador = 0;
    }
    *anterior = pos;
}

/* ---------------------------------------------------------------- state */

int ses_TipoSesion(void) { return s_FSESION != NULL ? s_tipoSesion : SES_NINGUNA; }
int ses_ConRetardo(void) { return con_delay ? 1 : 0; }

void ses_PonFilasArbol(int16_t (*filas)(struct item_t *)) { s_filasArbol = filas; }

void ses_Reinicia(void)
{
    if (s_FSESION != NULL) lc_fclose(s_FSESION);
    s_FSESION = NULL;
    s_tipoSesion = SES_NINGUNA;
    con_delay = FALSO;
    s_codigoSiguiente = SES_SIN_LETRA;
    s_idDialogoSiguiente = SES_SIN_DIALOGO;
    s_tiempoUltimo = 0;
    s_hayLinStat = s_hayVentanas = FALSO;
    s_linStat = 0;
    s_ventanas = ventanas_t{};
}
