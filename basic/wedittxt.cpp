// wedittxt.cpp - the progress window of long operations.
//
// The window is an ordinary top-level window of class "wetParent" whose
// children are made on WM_CREATE and laid out again on every WM_SIZE, from
// the row height f (an icon, or a text line with its borders).  Rows are
// packed by a percentage p when the window is shorter than four rows, and
// the incident list only shows when it is not.
//
// Nothing of the window runs by itself: each public call ends by dispatching
// the pending messages (with the owner disabled again first, since any
// dispatched message may have enabled it), and wet_espera runs a loop of its
// own.  A quit request met there is posted again for the program's loop.
//
// Icons are looked up by their resource names; a name nobody registered
// gets the module's own small picture, drawn from the table below, so the
// window always has its icons.  The animation clip is optional: without it
// the program icon stands in its place.
//
// Departure, a fault mended: the window is sized to its lines of text alone;
// a report of one to three lines (the printing's, the small report) made a
// window lower than the two rows its icon, message, bar and Cancel button
// take, which were cut off.  It is never made lower than those two rows.
#define MODULO_FUENTE "wedittxt (BASICOS)"
#include "wedittxt.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "cwincmd.h"
#include "plat_caja.h"
#include "plat_control.h"
#include "plat_dialogo.h"
#include "plat_fuente.h"
#include "plat_icono.h"
#include "plat_pantalla.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"
#include "velktime.h"

#define WET_TEXTO_CANCELAR 1011         // environment catalog: the Cancel caption
#define WET_TEXTO_PREGUNTA 1732         // environment catalog: the cancellation question
#define WET_CANCELAR_DEFECTO "Cancelar"
#define WET_FOTOGRAMA_QUIETO 48         // frame shown while the clip does not play
#define WET_ANCHO_FECHA 100             // pixels of the date and time columns
#define WET_ANCHO_INCIDENCIA 400
#define WET_MIN_INCIDENCIA 200          // narrowest the last column gets on a resize

// The paths are tried in this order and the first clip that opens is used. They name no drive, so
// they are resolved from the root of the current one.
static const char *const s_clips[] = {"\\UTIL\\VELK.AVI", "\\USR\\VELK\\VELK.AVI"};

static plat_brocha_t s_brocha_cara;      // answers of the colour requests; they outlive the call
static plat_brocha_t s_brocha_ventana;

// ---- The module's own icons ----
//
// 16 x 16 pictures, one character a pixel: '.' transparent, the others the
// colours of s_color.  ICON_PROG is drawn at twice the size (32 x 32, the
// size of a system icon).

typedef struct {
    // The name under which s_prepara_iconos registers the picture; the rest of the module asks for
    // the icon by this name.
    const char *nombre;
    // Each character becomes a block of escala x escala pixels, so the finished icon measures 16 *
    // escala on a side.
    int escala;
    // All sixteen rows must be given, since s_dibuja_icono takes the length of each without
    // testing for NULL. A row shorter than sixteen characters is completed with transparent
    // pixels.
    const char *filas[16];
} icono_propio_t;

static const icono_propio_t s_iconos_propios[] = {
    {"ICON_PROG", 2,
     {"................", "...kkkkkkkkkk...", "...kcccccccck...", "...kcbbcbbcck...", "...kcbbcbbcck...",
      "...kcccccccck...", "...kcbbcbbcck...", "...kcbbcbbcck...", "...kcccccccck...", "...kcbbcbbcck...",
      "...kcbbcbbcck...", "...kcccccccck...", "...kccckkcccck..", "...kccckkccck...", "kkkkkkkkkkkkkkkk",
      "................"}},
    {"ICON_ZZPRGS_TRABAJO", 1,
     {"................", "..kkkkkkkkkkkk..", "..kyyyyyyyyyyk..", "...kyyyyyyyyk...", "....kyyyyyyk....",
      ".....kyyyyk.....", "......kyyk......", ".......kk.......", ".......kk.......", "......kwyk......",
      ".....kwwyyk.....", "....kwwyyyyk....", "...kwyyyyyyyk...", "..kyyyyyyyyyyk..", "..kkkkkkkkkkkk..",
      "................"}},
    {"ICON_ZZPRGS_ENTRADA", 1,
     {"................", "................", ".......k........", ".......kk.......", ".......kgk......",
      "kkkkkkkkggk.....", "kggggggggggk....", "kgggggggggggk...", "kgggggggggggk...", "kggggggggggk....",
      "kkkkkkkkggk.....", ".......kgk......", ".......kk.......", ".......k........", "................",
      "................"}},
    {"ICON_ZZPRGS_INFO", 1,
     {"................", ".....bbbbbb.....", "...bbbbbbbbbb...", "..bbbbbwwbbbbb..", "..bbbbbwwbbbbb..",
      ".bbbbbbbbbbbbbb.", ".bbbbbwwwbbbbbb.", ".bbbbbbwwbbbbbb.", ".bbbbbbwwbbbbbb.", ".bbbbbbwwbbbbbb.",
      ".bbbbbbwwbbbbbb.", "..bbbbwwwwbbbb..", "..bbbbbbbbbbbb..", "...bbbbbbbbbb...", ".....bbbbbb.....",
      "................"}},
    {"ICON_ZZPRGS_WARNING", 1,
     {".......kk.......", "......kyyk......", "......kyyk......", ".....kyyyyk.....", ".....kykkyk.....",
      "....kyykkyyk....", "....kyykkyyk....", "...kyyykkyyyk...", "...kyyykkyyyk...", "..kyyyyyyyyyyk..",
      "..kyyyykkyyyyk..", ".kyyyyykkyyyyyk.", ".kyyyyyyyyyyyyk.", "kkkkkkkkkkkkkkkk", "................",
      "................"}},
    {"ICON_ZZPRGS_ERROR", 1,
     {"................", ".....rrrrrr.....", "...rrrrrrrrrr...", "..rrrrrrrrrrrr..", "..rrwwrrrrwwrr..",
      ".rrrrwwrrwwrrrr.", ".rrrrrwwwwrrrrr.", ".rrrrrrwwrrrrrr.", ".rrrrrwwwwrrrrr.", ".rrrrwwrrwwrrrr.",
      "..rrwwrrrrwwrr..", "..rrrrrrrrrrrr..", "...rrrrrrrrrr...", ".....rrrrrr.....", "................",
      "................"}},
};
// Taken from the table, so a picture added there also gets its slot in s_icono_propio and its turn
// in s_prepara_iconos.
#define WET_NUM_ICONOS_PROPIOS (sizeof s_iconos_propios / sizeof s_iconos_propios[0])

// The incident pictures, in the order of WET_ICONO_*.
static const char *const s_iconos_incidencia[] = {"ICON_ZZPRGS_ENTRADA", "ICON_ZZPRGS_INFO",
                                                  "ICON_ZZPRGS_WARNING", "ICON_ZZPRGS_ERROR"};

static plat_icono_t s_icono_propio[WET_NUM_ICONOS_PROPIOS];   // made once, kept for the process

// Maps a picture letter to its colour. A letter outside the list comes out mid grey; '.' never
// arrives here because s_dibuja_icono skips it.
static plat_color_t s_color(char c)
{
    switch (c) {
    case 'k': return PLAT_RGB(0, 0, 0);
    case 'w': return PLAT_RGB(255, 255, 255);
    case 'y': return PLAT_RGB(255, 255, 0);
    case 'g': return PLAT_RGB(0, 160, 0);
    case 'b': return PLAT_RGB(0, 0, 192);
    case 'r': return PLAT_RGB(224, 0, 0);
    case 'c': return PLAT_RGB(192, 192, 192);
    default: return PLAT_RGB(128, 128, 128);
    }
}

// Enlarges the character picture into a colour array and a mask of the same size, both stored row
// by row. For ICON_PROG (escala 2, lado 32) the pixel x = 7, y = 5 reads row 5 / 2 = 2, column 7 /
// 2 = 3, which is 'k'; so element 5 * 32 + 7 = 167 becomes black and opaque.
static plat_icono_t s_dibuja_icono(const icono_propio_t *p)
{
    const int lado = 16 * p->escala;
    std::vector<plat_color_t> colores((size_t)(lado * lado), 0);
    // Mask 1 is transparent and 0 opaque. Everything starts transparent, so the loop needs to
    // touch just the drawn pixels.
    std::vector<uint8_t> mascara((size_t)(lado * lado), 1);
    for (int y = 0; y < lado; y++) {
        const char *fila = p->filas[y / p->escala];
        size_t largo = strlen(fila);
        for (int x = 0; x < lado; x++) {
            size_t i = (size_t)(x / p->escala);
            char c = i < largo ? fila[i] : '.';
            if (c == '.') continue;
            colores[(size_t)(y * lado + x)] = s_color(c);
            mascara[(size_t)(y * lado + x)] = 0;
        }
    }
    return plat_icono_crea(lado, lado, colores.data(), mascara.data());
}

// Every icon name the window uses answers: what the program registered, or
// the module's own picture.
static void s_prepara_iconos(void)
{
    for (size_t i = 0; i < WET_NUM_ICONOS_PROPIOS; i++) {
        // A name that already answers is left alone, which lets an icon registered by the program
        // win over the built-in picture. It also makes the second and later windows skip the names
        // registered for the first.
        if (plat_icono_carga(s_iconos_propios[i].nombre) != NULL) continue;
        // The picture is drawn again when the kept handle no longer names a living icon; otherwise
        // the earlier one is registered again without making another.
        if (s_icono_propio[i] == NULL || !plat_icono_valido(s_icono_propio[i]))
            s_icono_propio[i] = s_dibuja_icono(&s_iconos_propios[i]);
        if (s_icono_propio[i] != NULL) plat_icono_registra(s_iconos_propios[i].nombre, s_icono_propio[i]);
    }
}

// ---- Helpers ----

static std::string s_a_ansi(const char *oem)
{
    // NULL becomes an empty string, so callers may hand over a missing catalog text directly. The
    // conversion goes byte by byte and keeps the length; the cast to unsigned char keeps letters
    // above 127 from arriving as negative values.
    std::string r = oem != NULL ? oem : "";
    for (char &c : r) c = (char)cad_convierte_caracter((unsigned char)c, 1);
    return r;
}

// Copies at most tam - 1 characters and always terminates when tam is not 0: with tam 8,
// "abcdefghij" is stored as its first 7 letters and the terminator. A NULL org gives an empty
// string.
static void s_copia_acotada(char *dest, size_t tam, const char *org)
{
    if (tam == 0) return;
    size_t n = org != NULL ? strnlen(org, tam - 1) : 0;
    if (n > 0) memcpy(dest, org, n);
    dest[n] = '\0';
}

// Floor of x plus the comparison tolerance, as an int.
static int s_redondea_abajo_int(double x)
{
    // The tolerance rescues quotients that fall just short of a whole number: 28.9999999 gives 29,
    // while 28.9 still gives 28.
    double f = floor(x + 0.00005);
    // Written as a negated comparison so that NaN, for which every ordered comparison is false,
    // enters this branch too and comes back as 0. Converting a double outside the range of int
    // would be undefined behaviour, hence the checks before the cast.
    if (!(f <= 2147483647.0)) {
        ASERTO_TEXTO(FALSO, "f <= INT_MAX");
        return f != f ? 0 : 2147483647;
    }
    if (!(f >= -2147483648.0)) {
        ASERTO_TEXTO(FALSO, "f >= INT_MIN");
        // INT_MIN is spelled as a subtraction because 2147483648 does not fit in an int, so its
        // negation would not be an int constant.
        return -2147483647 - 1;
    }
    return (int)f;
}

static const plat_fuente_t *s_fuente_de(plat_hwnd_t hwnd)
{
    // A control that was never given a font answers WM_GETFONT with 0; the platform's control font
    // is measured in its place, so callers get a usable pointer without checking.
    const plat_fuente_t *f = (const plat_fuente_t *)plat_mensaje_envia(hwnd, PLAT_WM_GETFONT, 0, 0);
    return f != NULL ? f : plat_control_fuente();
}

// Negative sizes are raised to 0. s_coloca relies on this in narrow windows: with a client width
// of 150, wi 32 and wc 80, the message line would be 54 - 16 - 64 = -26 pixels wide.
static void s_mueve(plat_hwnd_t hwnd, int32_t x, int32_t y, int32_t ancho, int32_t alto)
{
    BOOL resMoveWindow = plat_ventana_mueve(hwnd, x, y, ancho < 0 ? 0 : ancho, alto < 0 ? 0 : alto, CIERTO);
    ASERTO(resMoveWindow);
}

static void s_trata_mensaje(winEditTxt *w, const plat_msg_t *msg)
{
    // Keyboard navigation between the children is offered the message first. One it has consumed
    // must not be dispatched as well, or the key would act twice. Once w->hwnd is NULL, as during
    // wet_destruye, messages go straight to dispatching.
    if (w->hwnd != NULL && plat_dialogo_mensaje(w->hwnd, msg)) return;
    plat_mensaje_traduce(msg);
    plat_mensaje_despacha(msg);
}

// Dispatches what is waiting, without blocking.  The owner is disabled again
// first: a message dispatched before may have enabled it.
static void s_despacha_pendientes(winEditTxt *w)
{
    // Every caller therefore leaves the owner disabled. Code that wants it enabled again has to do
    // so after this call, as wet_destruye does.
    if (w->hwnd_Parent != NULL) plat_ventana_habilita(w->hwnd_Parent, FALSO);
    plat_msg_t msg;
    while (plat_mensaje_mira(&msg, NULL, 0, 0, PLAT_PM_REMOVE)) {
        if (msg.mensaje == PLAT_WM_QUIT) {
            // The loop must stop right after posting the request again; going on would fetch the
            // same request back and never end.
            plat_mensaje_publica_salida((int)msg.wparam);   // for the program's own loop
            break;
        }
        s_trata_mensaje(w, &msg);
    }
}

// Asks whether to cancel: cancelar 1 for Yes, 0 for No.
static void s_pregunta_cancelar(winEditTxt *w)
{
    // The window is disabled while the question is open so that its Cancel button and close box
    // cannot be used underneath, and enabled again whatever the answer.
    if (w->hwnd != NULL) plat_ventana_habilita(w->hwnd, FALSO);
    plat_pitido(PLAT_PITIDO_PREGUNTA);
    char *pregunta = msg_copia_texto_entorno(WET_TEXTO_PREGUNTA, 0);
    std::string texto = s_a_ansi(pregunta);
    // The catalog text is a copy that belongs to this function; it can be released here because
    // texto already holds its own converted characters.
    if (pregunta != NULL) msg_libera_copia(pregunta);
    int respuesta = plat_caja_mensaje(texto.c_str(), "", PLAT_MB_SINO, PLAT_MB_PREGUNTA);
    // Any answer other than Yes clears the request, so work goes on and a later click asks again.
    w->cancelar = respuesta == PLAT_ID_SI ? 1 : 0;
    if (w->hwnd != NULL) plat_ventana_habilita(w->hwnd, CIERTO);
}

// Sets the control font and both colours on the context that a colour request carries. The setters
// give back the previous colour, and the invalid value signals failure. s_proc adds the brush for
// the area around the text.
static void s_pon_colores(plat_dc_t *dc, int color_texto, int color_fondo)
{
    plat_dc_pon_fuente(dc, plat_control_fuente());
    plat_color_t colorRef = plat_dc_pon_color_texto(dc, plat_color_sistema(color_texto));
    ASERTO_TEXTO(colorRef != PLAT_COLOR_INVALIDO, "colorRef != CLR_INVALID");
    colorRef = plat_dc_pon_color_fondo(dc, plat_color_sistema(color_fondo));
    ASERTO_TEXTO(colorRef != PLAT_COLOR_INVALIDO, "colorRef != CLR_INVALID");
}

// ---- Children and layout ----

static plat_hwnd_t s_crea_hija(winEditTxt *w, uint32_t estilo_ext, const char *clase, const char *texto,
                               uint32_t estilo, int32_t id)
{
    // Children are born with no size; the first WM_SIZE places them through s_coloca. The parent
    // is w->hwnd, so s_proc has to store it before s_crea_hijas runs.
    plat_hwnd_t hwndRet =
        plat_ventana_crea(estilo_ext, clase, texto, PLAT_WS_CHILD | estilo, 0, 0, 0, 0, w->hwnd, id, NULL);
    ASERTO(hwndRet != NULL);
    return hwndRet;
}

// Runs inside WM_CREATE, that is, before plat_ventana_crea has returned to wet_crea. It reads
// con_fecha and con_hora and loads icons by name, so wet_crea must have set the former and
// registered the latter beforehand.
static void s_crea_hijas(winEditTxt *w)
{
    w->hwndTexto = s_crea_hija(w, 0, PLAT_CLASE_ESTATICO, "", (uint32_t)PLAT_WS_VISIBLE | PLAT_SS_LEFTNOWORDWRAP,
                               WET_ID_TEXTO);

    char *cancelar = msg_copia_texto_entorno(WET_TEXTO_CANCELAR, 0);
    std::string rotulo = s_a_ansi(cancelar != NULL && cancelar[0] != '\0' ? cancelar : WET_CANCELAR_DEFECTO);
    if (cancelar != NULL) msg_libera_copia(cancelar);
    // The button starts disabled. wet_cancelado enables it, so it comes alive with the first poll
    // for a cancellation.
    w->hwndCancelar = s_crea_hija(w, 0, PLAT_CLASE_BOTON, rotulo.c_str(),
                                  (uint32_t)PLAT_WS_VISIBLE | PLAT_WS_DISABLED | PLAT_WS_TABSTOP | PLAT_BS_PUSHBUTTON,
                                  WET_ID_CANCELAR);

    w->hwndAnimacion = s_crea_hija(w, 0, PLAT_CLASE_ANIMACION, "", PLAT_ACS_CENTER, WET_ID_ANIMACION);
    w->hwndBarra = s_crea_hija(w, PLAT_WS_EX_STATICEDGE, PLAT_CLASE_BARRA, "", PLAT_PBS_SMOOTH, WET_ID_BARRA);
    w->hwndIncidencias =
        s_crea_hija(w, PLAT_WS_EX_CLIENTEDGE, PLAT_CLASE_LISTA, "",
                    PLAT_LVS_REPORT | PLAT_LVS_NOCOLUMNHEADER | PLAT_LVS_SINGLESEL, WET_ID_INCIDENCIAS);

    // the list owns its image list and frees it when it is destroyed
    plat_imagenes_t *imagenes =
        plat_imagenes_crea(plat_metrica_sistema(PLAT_SM_CXSMICON), plat_metrica_sistema(PLAT_SM_CYSMICON));
    ASERTO(imagenes != NULL);
    if (imagenes != NULL) {
        // The order of insertion gives each picture its index, and that index is the icono
        // argument of wet_anyade_incidencia. Reordering the names changes the picture shown for
        // every kind of incident.
        for (const char *nombre : s_iconos_incidencia) plat_imagenes_anyade_icono(imagenes, plat_icono_carga(nombre));
        plat_lista_pon_imagenes(w->hwndIncidencias, imagenes);
    }
    // Optional columns come first and the text last. wet_anyade_incidencia builds its cells in the
    // same order, and s_coloca finds the text column by counting the optional ones; the three
    // places must change together.
    int columna = 0;
    if (w->con_fecha) plat_lista_inserta_columna(w->hwndIncidencias, columna++, "Fecha", WET_ANCHO_FECHA);
    if (w->con_hora) plat_lista_inserta_columna(w->hwndIncidencias, columna++, "Hora", WET_ANCHO_FECHA);
    plat_lista_inserta_columna(w->hwndIncidencias, columna, "Incidencia", WET_ANCHO_INCIDENCIA);

    BOOL abierta = FALSO;
    for (const char *clip : s_clips) {
        if (plat_animacion_abre(w->hwndAnimacion, clip)) {
            abierta = CIERTO;
            break;
        }
    }
    if (abierta) {
        // First and last frame are the same and it plays once, so the clip stands still until
        // s_tic starts it.
        plat_animacion_reproduce(w->hwndAnimacion, WET_FOTOGRAMA_QUIETO, WET_FOTOGRAMA_QUIETO, 1);
        // A NULL hwndIcono is what tells s_coloca to show the animation control instead of the
        // icon.
        w->hwndIcono = NULL;
    } else {
        w->hwndIcono = s_crea_hija(w, 0, PLAT_CLASE_ESTATICO, "ICON_PROG", PLAT_SS_ICON, WET_ID_ICONO);
    }

    memset(&w->icono_bandeja, 0, sizeof w->icono_bandeja);
    // The tray record is just prepared here. s_a_bandeja adds it when the window is minimised, and
    // wet_pon_texto keeps its tip up to date.
    w->icono_bandeja.hwnd = w->hwnd;
    w->icono_bandeja.id = 0;
    w->icono_bandeja.campos = PLAT_NIF_TIP | PLAT_NIF_ICON | PLAT_NIF_MESSAGE;
    w->icono_bandeja.mensaje = WET_MENSAJE_BANDEJA;
    w->icono_bandeja.icono = plat_icono_carga("ICON_ZZPRGS_TRABAJO");

    plat_temporizador_pon(w->hwnd, WET_TEMPORIZADOR, WET_PERIODO_INICIAL);
    w->periodo = WET_PERIODO_INICIAL;
    w->ticks = 0;
    w->animando = 0;
    // Without a function the first tick marks the work as finished, so
    // wet_pon_funcion_temporizador has to be called before a wait that should last longer.
    w->funcion_temporizador = NULL;
    w->terminado = 0;
}

// The layout's row: the message line with its borders, or the icon when
// taller.
static int32_t s_fila(winEditTxt *w)
{
    plat_metricas_t mt;
    plat_fuente_metricas(s_fuente_de(w->hwndTexto), &mt);
    // With a text line of 16 pixels, borders of 1 and icons of 32, the line needs 18 and the icon
    // decides: f = 32. wet_crea uses the same figure for its minimum height, so both must keep
    // measuring alike.
    int32_t f = mt.alto + mt.interlineado_externo + 2 * plat_metrica_sistema(PLAT_SM_CYBORDER);
    if (plat_metrica_sistema(PLAT_SM_CYICON) > f) f = plat_metrica_sistema(PLAT_SM_CYICON);
    return f;
}

// Places the children in a client area of ancho x alto.
static void s_coloca(winEditTxt *w, int32_t ancho, int32_t alto)
{
    plat_metricas_t mt, mb;
    plat_fuente_metricas(s_fuente_de(w->hwndTexto), &mt);
    plat_fuente_metricas(s_fuente_de(w->hwndCancelar), &mb);
    const int32_t borde_x = plat_metrica_sistema(PLAT_SM_CXBORDER);
    const int32_t t = mt.alto + mt.interlineado_externo;
    // The button width is estimated from the average character: a caption of 8 letters at 7
    // pixels, with borders of 1, gives 58.
    const int32_t wc = plat_ventana_long_texto(w->hwndCancelar) * mb.ancho_medio + 2 * borde_x;
    const int32_t wi = plat_metrica_sistema(PLAT_SM_CXICON);
    const int32_t f = s_fila(w);

    int32_t p, alto_barra;
    if (alto < 4 * f) {
        // p is 0 at a height of two rows and 100 at three. With f = 32, heights of 64, 80 and 96
        // give 0, 50 and 100; between three and four rows it passes 100 and the rows spread
        // further apart. Multiplying before dividing keeps the fraction that integer division
        // would drop.
        p = (alto - 2 * f) * 100 / f;
        plat_ventana_muestra(w->hwndIncidencias, PLAT_SW_HIDE);
        alto_barra = f / 3;
    } else {
        p = 100;
        s_mueve(w->hwndIncidencias, 0, 3 * f, ancho, alto - 3 * f);
        // Index of the text column: 0 without date and time, 1 with one of them, 2 with both.
        int ultima = (w->con_fecha ? 1 : 0) + (w->con_hora ? 1 : 0);
        // What remains for the text after the scroll bar, the borders and the fixed columns. A
        // width of 640 with a scroll bar of 16, borders of 1 and both columns leaves 640 - 16 - 4
        // - 200 = 420; a width of 400 leaves 180, which is raised to 200.
        int32_t resto = ancho - plat_metrica_sistema(PLAT_SM_CXVSCROLL) - 4 * borde_x - WET_ANCHO_FECHA * ultima;
        plat_lista_pon_ancho_columna(w->hwndIncidencias, ultima, resto < WET_MIN_INCIDENCIA ? WET_MIN_INCIDENCIA : resto);
        plat_ventana_muestra(w->hwndIncidencias, PLAT_SW_SHOW);
        alto_barra = f / 2;
    }

    int32_t margen, x, x_cancelar;
    // Below sixteen icon widths the side margins are halved. With wi 32 and wc 80, a width of 400
    // puts the message at 64 and the button at 304, leaving 224 pixels for the text; a width of
    // 640 puts them at 96 and 528, leaving 400.
    if (ancho < 16 * wi) {
        margen = wi / 2;
        x = 2 * wi;
        x_cancelar = ancho - wc - wi / 2;
    } else {
        margen = wi;
        x = 3 * wi;
        x_cancelar = ancho - wi - wc;
    }

    // Each height blends its position in a two-row window (p = 0) with that in a three-row one (p
    // = 100). With f = 32 the icon goes from 16 to 32, the text from 24 to 40 and the bar from 48
    // to 64.
    const int32_t y_icono = f * (100 - p) / 200 + f * p / 100;
    const int32_t y_texto = 3 * f * (100 - p) / 400 + 5 * f * p / 400;
    const int32_t y_barra = 3 * f * (100 - p) / 200 + 2 * f * p / 100;

    s_mueve(w->hwndTexto, x, y_texto, x_cancelar - margen - x, t);
    s_mueve(w->hwndBarra, x, y_barra, x_cancelar - margen - x, alto_barra);
    s_mueve(w->hwndCancelar, x_cancelar, y_icono, wc, f);
    if (w->hwndIcono != NULL) {
        s_mueve(w->hwndIcono, margen, y_icono, wi, f);
        plat_ventana_muestra(w->hwndIcono, PLAT_SW_SHOW);
        plat_ventana_muestra(w->hwndAnimacion, PLAT_SW_HIDE);
    } else {
        s_mueve(w->hwndAnimacion, margen, y_icono, wi, f);
        plat_ventana_muestra(w->hwndAnimacion, PLAT_SW_SHOW);
    }
    // Applied on every layout, so a resize keeps the choice made through wet_muestra_barra.
    plat_ventana_muestra(w->hwndBarra, w->barra_visible == 1 ? PLAT_SW_SHOW : PLAT_SW_HIDE);
}

// Minimised: the window leaves the screen for the tray.
static void s_a_bandeja(winEditTxt *w)
{
    // The tip is taken from the message line before the icon is added, so the tray shows the
    // current text from the start.
    plat_ventana_texto(w->hwndTexto, w->icono_bandeja.tip, sizeof w->icono_bandeja.tip);
    plat_ventana_muestra(w->hwnd, PLAT_SW_MINIMIZE);
    plat_ventana_muestra(w->hwnd, PLAT_SW_HIDE);
    // Adding fails when the icon is already in the tray; in that case its data is refreshed
    // instead.
    if (!plat_bandeja_orden(PLAT_NIM_ADD, &w->icono_bandeja)) plat_bandeja_orden(PLAT_NIM_MODIFY, &w->icono_bandeja);
}

static void s_tic(winEditTxt *w)
{
    // The function's last answer is the one that counts: terminado is rewritten on every tick, and
    // wet_espera leaves its loop when it finds it set.
    if (w->funcion_temporizador != NULL) w->terminado = w->funcion_temporizador(w->progreso, w->dato) ? 1 : 0;
    else w->terminado = 1;
    w->ticks++;
    // Elapsed time is estimated as ticks times the current period, in 64 bits so that a long
    // operation does not overflow the product. The flag animando makes the clip start once, not
    // again on each tick.
    if ((int64_t)w->ticks * w->periodo > WET_ESPERA_ANIMACION && !w->animando) {
        w->animando = 1;
        // From the first frame to the last (-1), repeated without end (-1).
        plat_animacion_reproduce(w->hwndAnimacion, 0, -1, -1);
    }
    s_despacha_pendientes(w);
}

// A click on the clip: stops it at the still frame once the work is long
// enough to animate, starts it before.
static void s_clic_animacion(winEditTxt *w)
{
    if (w->animando) plat_animacion_reproduce(w->hwndAnimacion, WET_FOTOGRAMA_QUIETO, WET_FOTOGRAMA_QUIETO, 1);
    else plat_animacion_reproduce(w->hwndAnimacion, 0, -1, -1);
}

static plat_lresult_t s_proc(plat_hwnd_t hwnd, uint32_t mensaje, plat_wparam_t wparam, plat_lparam_t lparam)
{
    // NULL for messages that arrive before WM_CREATE has stored the pointer or after WM_NCDESTROY
    // has cleared it, which is why the cases below test w before using it.
    winEditTxt *w = (winEditTxt *)plat_ventana_datos(hwnd);
    switch (mensaje) {
    case PLAT_WM_CREATE: {
        const plat_creacion_t *cs = (const plat_creacion_t *)lparam;
        w = cs != NULL ? (winEditTxt *)cs->parametro : NULL;
        // Answering -1 to WM_CREATE makes the creation fail, so no window exists without its
        // winEditTxt.
        if (w == NULL) return -1;
        plat_ventana_pon_datos(hwnd, (intptr_t)w);
        // wet_crea stores the handle too, but not until creation has returned; the children need
        // it now as their parent.
        w->hwnd = hwnd;
        s_crea_hijas(w);
        return 0;
    }
    case PLAT_WM_SIZE:
        if (w == NULL) break;
        if (wparam == PLAT_SIZE_MINIMIZED) s_a_bandeja(w);
        else s_coloca(w, PLAT_PALABRA_BAJA(lparam), PLAT_PALABRA_ALTA(lparam));
        return 0;
    case PLAT_WM_TIMER:
        if (w == NULL || wparam != WET_TEMPORIZADOR) break;
        s_tic(w);
        return 0;
    case PLAT_WM_COMMAND:
        if (w == NULL) break;
        if (PLAT_PALABRA_BAJA(wparam) == WET_ID_CANCELAR && PLAT_PALABRA_ALTA(wparam) == PLAT_BN_CLICKED) {
            // A click just records the request. The question and the destruction are left to
            // wet_cancelado and wet_espera, so the window is not destroyed from inside its own
            // procedure.
            w->cancelar = 1;
            return 0;
        }
        if (PLAT_PALABRA_BAJA(wparam) == WET_ID_ANIMACION && PLAT_PALABRA_ALTA(wparam) == PLAT_STN_CLICKED) {
            s_clic_animacion(w);
            return 0;
        }
        break;
    case PLAT_WM_CLOSE:   // a cancel request; the window stays
        if (w != NULL) w->cancelar = 1;
        // Returning without the default procedure is what keeps the window alive, since that
        // procedure would destroy it on WM_CLOSE.
        return 0;
    case WET_MENSAJE_BANDEJA:
        if (w != NULL && (uint32_t)lparam == PLAT_WM_LBUTTONDBLCLK && plat_ventana_minimizada(hwnd)) wet_restaura(w);
        return 0;
    case PLAT_WM_CTLCOLORBTN:
        s_pon_colores((plat_dc_t *)wparam, PLAT_COLOR_BTNTEXT, PLAT_COLOR_BTNFACE);
        // The brush is built anew at each request, so a change in the system colours shows at the
        // next repaint.
        s_brocha_cara = plat_brocha_solida(plat_color_sistema(PLAT_COLOR_BTNFACE));
        return (plat_lresult_t)&s_brocha_cara;
    case PLAT_WM_CTLCOLORSTATIC:
        s_pon_colores((plat_dc_t *)wparam, PLAT_COLOR_WINDOWTEXT, PLAT_COLOR_BTNFACE);
        s_brocha_cara = plat_brocha_solida(plat_color_sistema(PLAT_COLOR_BTNFACE));
        return (plat_lresult_t)&s_brocha_cara;
    case PLAT_WM_CTLCOLOREDIT:
        s_pon_colores((plat_dc_t *)wparam, PLAT_COLOR_WINDOWTEXT, PLAT_COLOR_WINDOW);
        s_brocha_ventana = plat_brocha_solida(plat_color_sistema(PLAT_COLOR_WINDOW));
        return (plat_lresult_t)&s_brocha_ventana;
    case PLAT_WM_DESTROY:
        plat_temporizador_quita(hwnd, WET_TEMPORIZADOR);
        break;
    case PLAT_WM_NCDESTROY:
        // The winEditTxt is freed by wet_destruye, not here; clearing the pointer keeps late
        // messages from reaching it.
        plat_ventana_pon_datos(hwnd, 0);
        break;
    default:
        break;
    }
    return plat_proc_defecto(hwnd, mensaje, wparam, lparam);
}

// Can be called for every window: a class that is already registered counts as success.
static BOOL s_registra_clase(void)
{
    plat_clase_t clase;
    if (plat_clase_lee(WET_CLASE, &clase)) return CIERTO;
    memset(&clase, 0, sizeof clase);
    // Static because the class record carries its address, which must stay good after this
    // function returns.
    static plat_brocha_t fondo;
    fondo = plat_brocha_solida(plat_color_sistema(PLAT_COLOR_BTNFACE));
    clase.nombre = WET_CLASE;
    clase.estilo = PLAT_CS_HREDRAW | PLAT_CS_VREDRAW;
    clase.proc = s_proc;
    clase.cursor = plat_cursor_sistema(PLAT_IDC_FLECHA);
    clase.fondo = &fondo;
    clase.icono = 0;
    BOOL registrada = plat_clase_registra(&clase);
    ASERTO(registrada);
    return registrada;
}

// ---- Creating and destroying ----

winEditTxt *wet_crea(plat_hwnd_t hWndParent, void *hInst, const char *titulo, int filas, int columnas,
                     BOOL minimizada, BOOL con_fecha, BOOL con_hora)
{
    ASERTO_PUNTERO(titulo);
    if (hInst == NULL && hWndParent == NULL) {
        // windows carry no instance of their own here: the program's, kept at start-up
        hInst = cmd_instancia();
        hWndParent = plat_ventana_activa_actual();
    }

    // Must come before the window is created, because s_crea_hijas loads the icons by name during
    // WM_CREATE.
    s_prepara_iconos();
    // The zeroed block matters: the owner, the progress range and the child handles are valid as
    // "none" until something sets them.
    winEditTxt *w = (winEditTxt *)mem_calloc(1, sizeof(winEditTxt));
    if (w == NULL) return NULL;
    w->hInstancia = hInst;
    w->con_fecha = con_fecha ? 1 : 0;
    w->con_hora = con_hora ? 1 : 0;
    w->cancelar = 0;
    w->barra_visible = 0;
    // Noted before the new window exists, so that wet_destruye can give the activation back to the
    // window that had it.
    w->hwndPrimerPlano = plat_ventana_activa_actual();
    if (!s_registra_clase()) {
        mem_free(w);
        return NULL;
    }

    uint32_t estilo_ext = 0;
    if (hWndParent != NULL) {
        // The window to disable is the owner's most recent popup, which may be a dialog open above
        // it. The new window is still created with hWndParent itself as its owner.
        w->hwnd_Parent = plat_ventana_ultimo_popup(hWndParent);
        ASERTO_TEXTO(w->hwnd_Parent != NULL, "wEditTxt->hwnd_Parent != INVALID_HANDLE_VALUE");
        // An owned window normally gets no taskbar button; with an invisible owner there would be
        // nothing in the taskbar to reach it by, so it asks for its own.
        if (w->hwnd_Parent != NULL && !plat_ventana_visible(w->hwnd_Parent)) estilo_ext |= PLAT_WS_EX_APPWINDOW;
    }
    std::string caption = s_a_ansi(titulo);
    const uint32_t estilo = PLAT_WS_OVERLAPPED | PLAT_WS_CAPTION | PLAT_WS_SYSMENU | PLAT_WS_THICKFRAME |
                            PLAT_WS_MINIMIZEBOX | PLAT_WS_MAXIMIZEBOX | PLAT_WS_CLIPCHILDREN;
    plat_hwnd_t hwnd = plat_ventana_crea(estilo_ext, WET_CLASE, caption.c_str(), estilo, PLAT_CW_DEFECTO,
                                         PLAT_CW_DEFECTO, PLAT_CW_DEFECTO, PLAT_CW_DEFECTO, hWndParent, 0, w);
    ASERTO(hwnd);
    if (hwnd == NULL) {
        mem_free(w);
        return NULL;
    }
    w->hwnd = hwnd;

    // Size from the window's font and frame, centred on the owner, on screen.
    plat_metricas_t m;
    // If no device context can be had, the zeros remain: the width falls to that of the frame
    // alone and the height to the two-row minimum.
    memset(&m, 0, sizeof m);
    plat_dc_t *dc = plat_ventana_dc(hwnd);
    BOOL resGetTextMetrics = dc != NULL;
    ASERTO(resGetTextMetrics);
    if (dc != NULL) {
        plat_dc_metricas(dc, &m);
        plat_ventana_libera_dc(hwnd, dc);
    }
    plat_rect_t rv, rc;
    plat_ventana_rect(hwnd, &rv);
    plat_ventana_rect_cliente(hwnd, &rc);
    int32_t dxW = rv.der - rv.izq, dxC = rc.der - rc.izq;
    int32_t dyW = rv.abj - rv.arr, dyC = rc.abj - rc.arr;
    ASERTO(dxW >= dxC);
    ASERTO(dyW >= dyC);
    const int32_t ancho_pantalla = plat_metrica_sistema(PLAT_SM_CXSCREEN);
    const int32_t alto_pantalla = plat_metrica_sistema(PLAT_SM_CYSCREEN);
    // Uses the widest character, so columnas letters of any kind fit, and adds the frame (outer
    // minus client size) because s_mueve takes the outer size.
    int64_t ancho = (int64_t)columnas * m.ancho_maximo + (dxW - dxC);
    // never below the two rows the icon, the message, the bar and the
    // button take (a report of one or three lines cut them off)
    int64_t alto = std::max<int64_t>((int64_t)filas * (m.alto + m.interlineado_externo), 2 * (int64_t)s_fila(w)) +
                   (dyW - dyC);
    if (ancho > ancho_pantalla) ancho = ancho_pantalla;
    if (alto > alto_pantalla) alto = alto_pantalla;
    if (ancho < 0) ancho = 0;
    if (alto < 0) alto = 0;
    plat_rect_t ref = {0, 0, ancho_pantalla, alto_pantalla};
    if (w->hwnd_Parent != NULL) plat_ventana_rect(w->hwnd_Parent, &ref);
    // Centres on the owner, or on the screen without one. An owner from 900 to 1100 and a window
    // 400 wide give x = 900 + (200 - 400) / 2 = 800; on a screen of 1024 that would end at 1200,
    // so x becomes 624. The size was limited to the screen first, so this correction cannot push
    // the corner below 0.
    int64_t x = ref.izq + ((int64_t)(ref.der - ref.izq) - ancho) / 2;
    int64_t y = ref.arr + ((int64_t)(ref.abj - ref.arr) - alto) / 2;
    if (x + ancho > ancho_pantalla) x = ancho_pantalla - ancho;
    if (y + alto > alto_pantalla) y = alto_pantalla - alto;
    if (x < 0) x = 0;
    if (y < 0) y = 0;
    s_mueve(hwnd, (int32_t)x, (int32_t)y, (int32_t)ancho, (int32_t)alto);

    int modo;
    // With an owner the window is shown active; without one it appears without taking the
    // activation from whatever the user is working in.
    if (minimizada) modo = hWndParent != NULL ? PLAT_SW_SHOWMINIMIZED : PLAT_SW_SHOWMINNOACTIVE;
    else modo = hWndParent != NULL ? PLAT_SW_SHOWNORMAL : PLAT_SW_SHOWNOACTIVATE;
    plat_ventana_muestra(hwnd, modo);
    if (w->hwnd_Parent != NULL) plat_ventana_habilita(w->hwnd_Parent, FALSO);
    if (!minimizada) plat_ventana_pon_foco(hwnd);
    s_despacha_pendientes(w);
    return w;
}

// The parameter hides the type of the same name, hence the "struct" in the declaration below. On
// return the caller's pointer is NULL, and calling again with it does nothing beyond the
// assertion.
void wet_destruye(winEditTxt **winEditTxt)
{
    ASERTO_PUNTERO(winEditTxt);
    if (winEditTxt == NULL) return;
    ASERTO_PUNTERO(*winEditTxt);
    struct winEditTxt *w = *winEditTxt;
    if (w == NULL) return;
    if (w->hwnd != NULL) {
        // The tray icon has to go while the window still exists: afterwards its minimised state
        // can no longer be asked, and the icon would stay behind.
        if (plat_ventana_minimizada(w->hwnd)) plat_bandeja_orden(PLAT_NIM_DELETE, &w->icono_bandeja);
        BOOL resB = plat_ventana_destruye(w->hwnd);
        ASERTO(resB);
    }
    w->hwnd = NULL;
    s_despacha_pendientes(w);
    if (w->hwnd_Parent != NULL) {
        // After the last dispatch on purpose, since s_despacha_pendientes disables the owner. The
        // previously active window is activated after this, when it can take input again if it is
        // the owner.
        plat_ventana_habilita(w->hwnd_Parent, CIERTO);
        w->hwnd_Parent = NULL;
    }
    if (w->hwndPrimerPlano != NULL && plat_ventana_valida(w->hwndPrimerPlano)) plat_ventana_activa(w->hwndPrimerPlano);
    mem_free(w);
    *winEditTxt = NULL;
}

// ---- Texts ----

void wet_pon_titulo(winEditTxt *w, const char *texto)
{
    ASERTO_TEXTO(w != NULL, "(winEditTxt) != NULL");
    if (w == NULL) return;
    std::string ansi = s_a_ansi(texto);
    plat_ventana_pon_texto(w->hwnd, ansi.c_str());
    s_despacha_pendientes(w);
}

void wet_pon_texto(winEditTxt *w, const char *texto)
{
    ASERTO_TEXTO(w != NULL, "(winEditTxt) != NULL");
    if (w == NULL) return;
    std::string ansi = s_a_ansi(texto);
    plat_ventana_pon_texto(w->hwndTexto, ansi.c_str());
    // The tip is kept current even while the window is open, and is cut to the size of its field;
    // the tray itself is told just when the window is minimised.
    s_copia_acotada(w->icono_bandeja.tip, sizeof w->icono_bandeja.tip, ansi.c_str());
    if (w->hwnd != NULL && plat_ventana_minimizada(w->hwnd)) plat_bandeja_orden(PLAT_NIM_MODIFY, &w->icono_bandeja);
    s_despacha_pendientes(w);
}

// Returns a new string that the caller frees with cad_libera, cut to WET_MAX_TEXTO - 1 characters;
// with a NULL w it is a duplicate of the empty string. The text goes back to OEM because the
// functions that take texts here convert from it.
char *wet_texto(winEditTxt *w)
{
    ASERTO_TEXTO(w != NULL, "(winEditTxt) != NULL");
    char texto[WET_MAX_TEXTO];
    texto[0] = '\0';
    if (w != NULL && plat_ventana_texto(w->hwndTexto, texto, sizeof texto) < 0) texto[0] = '\0';
    texto[sizeof texto - 1] = '\0';
    cad_ansi_a_oem(texto);
    return cad_duplica(texto);
}

// ---- Incidents ----

void wet_anyade_incidencia(winEditTxt *w, const char *texto, BOOL con_fecha, BOOL con_hora, int icono)
{
    ASERTO_TEXTO(w != NULL, "(winEditTxt) != NULL");
    if (w == NULL) return;
    char *fecha = NULL, *hora = NULL;
    tiempo_fecha_hora(&fecha, &hora);
    std::string ansi = s_a_ansi(texto);

    plat_hwnd_t lista = w->hwndIncidencias;
    // The count may reach WET_MAX_INCIDENCIAS + 1 before a whole batch of the oldest rows goes.
    // Index 0 is deleted each time because the remaining rows move up.
    if (plat_lista_num_elementos(lista) > WET_MAX_INCIDENCIAS) {
        for (int i = 0; i < WET_INCIDENCIAS_BORRADAS; i++) {
            BOOL borrada = plat_lista_borra_elemento(lista, 0);
            ASERTO(borrada);
        }
    }
    std::vector<std::string> celdas;
    // The window's flag decides whether the column exists, the argument whether this incident
    // fills it. An incident without a date in a window with both columns yields "", the time and
    // the text; dropping the empty cell would shift the text into the wrong column.
    if (w->con_fecha) celdas.push_back(con_fecha == 1 && fecha != NULL ? fecha : "");
    if (w->con_hora) celdas.push_back(con_hora == 1 && hora != NULL ? hora : "");
    celdas.push_back(ansi);
    int fila = plat_lista_inserta_elemento(lista, plat_lista_num_elementos(lista), celdas[0].c_str(), icono);
    if (fila >= 0)
        for (size_t c = 1; c < celdas.size(); c++) plat_lista_pon_texto(lista, fila, (int)c, celdas[c].c_str());
    // A window lower than four rows hides the list, and then there is nothing to scroll into view.
    if (fila >= 0 && plat_ventana_visible(lista)) {
        BOOL visible = plat_lista_asegura_visible(lista, fila);
        ASERTO(visible);
    }
    if (fecha != NULL) cad_libera(fecha);
    if (hora != NULL) cad_libera(hora);
    s_despacha_pendientes(w);
}

void wet_anyade_incidencia_actual(winEditTxt *w, BOOL con_fecha, BOOL con_hora, int icono)
{
    ASERTO_TEXTO(w != NULL, "(winEditTxt) != NULL");
    if (w == NULL) return;
    char *texto = wet_texto(w);
    wet_anyade_incidencia(w, texto, con_fecha, con_hora, icono);
    if (texto != NULL) cad_libera(texto);
}

// ---- Progress bar ----

void wet_muestra_barra(winEditTxt *w, BOOL visible)
{
    ASERTO_TEXTO(w != NULL, "(winEditTxt) != NULL");
    if (w == NULL) return;
    w->barra_visible = visible;
    // Just the value 1 shows the bar, here and in s_coloca; other nonzero values hide it.
    plat_ventana_muestra(w->hwndBarra, visible == 1 ? PLAT_SW_SHOW : PLAT_SW_HIDE);
}

// The control itself works in whole percent from 0 to 100. The limits are stored before
// wet_pon_avance is called because it measures the value against them.
void wet_pon_rango(winEditTxt *w, double min, double max)
{
    ASERTO_TEXTO(w != NULL, "(winEditTxt) != NULL");
    if (w == NULL) return;
    ASERTO(min < max);
    w->min_progreso = min;
    w->max_progreso = max;
    plat_barra_pon_rango(w->hwndBarra, 0, 100);
    wet_pon_avance(w, min);
}

void wet_pon_avance(winEditTxt *w, double valor)
{
    ASERTO_TEXTO(w != NULL, "(winEditTxt) != NULL");
    if (w == NULL) return;
    ASERTO_TEXTO((valor <= w->max_progreso) && (valor >= w->min_progreso),
                 "(valor <= winEditTxt->max_progreso) && (valor >= winEditTxt->min_progreso)");
    double recorrido = w->max_progreso - w->min_progreso;
    // With a range of 200 to 600, the value 300 gives 100 * 100 / 400 = 25. A range of no width,
    // as in a window whose range was never set, gives 0 instead of a division by zero.
    int valor_entero = recorrido > 0 ? s_redondea_abajo_int((valor - w->min_progreso) * 100 / recorrido) : 0;
    ASERTO((valor_entero >= 0) && (valor_entero <= 100));
    if (valor_entero < 0) valor_entero = 0;
    if (valor_entero > 100) valor_entero = 100;
    plat_barra_pon_posicion(w->hwndBarra, valor_entero);
    s_despacha_pendientes(w);
}

// ---- Window state ----

void wet_restaura(winEditTxt *w)
{
    ASERTO_TEXTO(w != NULL, "(winEditTxt) != NULL");
    if (w == NULL) return;
    // The tray icon is removed first, because once the window is shown it no longer counts as
    // minimised and the test would fail.
    if (w->hwnd != NULL && plat_ventana_minimizada(w->hwnd)) plat_bandeja_orden(PLAT_NIM_DELETE, &w->icono_bandeja);
    plat_ventana_muestra(w->hwnd, PLAT_SW_SHOWNORMAL);
    s_despacha_pendientes(w);
}

void wet_pon_temporizador(winEditTxt *w, int32_t milisegundos)
{
    ASERTO_TEXTO(w != NULL, "(winEditTxt) != NULL");
    if (w == NULL) return;
    ASERTO(milisegundos >= 500);
    if (milisegundos < PLAT_TIEMPO_MINIMO) milisegundos = PLAT_TIEMPO_MINIMO;
    plat_temporizador_pon(w->hwnd, WET_TEMPORIZADOR, (uint32_t)milisegundos);
    // s_tic multiplies the ticks by this value, so it must match the period really given to the
    // timer, after the minimum has been applied.
    w->periodo = milisegundos;
}

void wet_pon_funcion_temporizador(winEditTxt *w, struct progreso_t *progreso, wet_funcion_temporizador_t funcion,
                                  void *dato)
{
    ASERTO_TEXTO(w != NULL, "(winEditTxt) != NULL");
    if (w == NULL) return;
    ASERTO_PUNTERO(progreso);
    // The pointers are kept, not what they point to: progreso and dato must stay valid for as long
    // as the timer may call the function.
    w->progreso = progreso;
    w->funcion_temporizador = funcion;
    w->dato = dato;
    // Clears the end of an earlier job; otherwise the next wet_espera would return at once.
    w->terminado = 0;
}

// ---- Cancelling and waiting ----

int16_t wet_cancelado(winEditTxt **winEditTxt)
{
    ASERTO_PUNTERO(winEditTxt);
    if (winEditTxt == NULL) return 0;
    ASERTO_PUNTERO(*winEditTxt);
    struct winEditTxt *w = *winEditTxt;
    if (w == NULL) return 0;
    plat_ventana_habilita(w->hwndCancelar, CIERTO);
    if (w->cancelar == 1) s_pregunta_cancelar(w);
    if (w->cancelar == 1) {
        wet_destruye(winEditTxt);
        return 1;
    }
    s_despacha_pendientes(w);
    return 0;
}

// Blocks until the timer function reports the end, the user confirms a cancellation or the program
// is asked to quit. Returns 1 for the cancellation, with the window destroyed and the pointer
// NULL; in the other cases it returns 0 and the window remains for the caller to destroy.
int16_t wet_espera(winEditTxt **winEditTxt)
{
    ASERTO_PUNTERO(winEditTxt);
    if (winEditTxt == NULL) return 0;
    ASERTO_PUNTERO(*winEditTxt);
    struct winEditTxt *w = *winEditTxt;
    if (w == NULL) return 0;
    plat_msg_t msg;
    while (w->cancelar == 0 && w->terminado == 0) {
        int leido = plat_mensaje_lee(&msg, NULL, 0, 0);
        if (leido == 0) {
            // the program is asked to end: its own loop must see the request too
            plat_mensaje_publica_salida((int)msg.wparam);
            break;
        }
        if (leido < 0) break;   // nothing can ever come
        s_trata_mensaje(w, &msg);
        // A No resets cancelar to 0, so the loop condition holds and the wait goes on.
        if (w->cancelar == 1) s_pregunta_cancelar(w);
    }
    if (w->cancelar == 1) {
        wet_destruye(winEditTxt);
        return 1;
    }
    return 0;
}

plat_hwnd_t wet_ventana(const winEditTxt *w)
{
    ASERTO_TEXTO(w != NULL, "(winEditTxt) != NULL");
    return w != NULL ? w->hwnd : NULL;
}
