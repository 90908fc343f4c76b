// Tests of the progress window, driven headless: the window system in
// virtual time, scripted input (clicks, close box, minimise, tray double
// click) and queued answers to the cancellation question.
#include "wedittxt.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "plat_bandeja.h"
#include "plat_caja.h"
#include "plat_control.h"
#include "plat_entrada.h"
#include "plat_fuente.h"
#include "plat_icono.h"
#include "plat_pantalla.h"
#include "plat_png.h"
#include "plat_reloj.h"
#include "plat_ventana.h"
#include "prueba_unidad.h"
#include "velkconf.h"
#include "velkstr.h"

namespace {

// It is global because a window procedure has no fixture to write to, so SetUp empties it before
// each test. The flag is the message's wparam: true for enabled, false for disabled.
std::vector<std::pair<plat_hwnd_t, bool>> g_habilitaciones;   // WM_ENABLE of the owner, in order

// Records and then still hands every message, WM_ENABLE included, to the default procedure, so the
// owner behaves as a plain window.
plat_lresult_t proc_propietario(plat_hwnd_t h, uint32_t m, plat_wparam_t wp, plat_lparam_t lp)
{
    if (m == PLAT_WM_ENABLE) g_habilitaciones.push_back({h, wp != 0});
    return plat_proc_defecto(h, m, wp, lp);
}

// A timer callback that answers "finished" at its n-th call and records,
// at each call, whether the clip was playing.
struct Espera {
    // Counts across waits. A test that waits again with the same Espera sets it back to 0 first.
    int llamadas = 0;
    // Number of the call that answers "finished", counted from 1. A test that expects another end
    // to the wait sets it far out of reach, such as 100.
    int terminar_en = 1;
    // Must be set before the wait starts, as tic asks it for its state at every call.
    plat_hwnd_t animacion = nullptr;
    // Entry i belongs to call i + 1, so reproduciendo[15] is what the sixteenth tick saw.
    std::vector<bool> reproduciendo;
};

// The progress pointer is ignored, so tests may pass any address for it. With terminar_en = 3 the
// answers are FALSO, FALSO, CIERTO, and a wait with a 1000 ms period lasts 3000 ms.
BOOL tic(struct progreso_t *, void *dato)
{
    Espera *e = static_cast<Espera *>(dato);
    e->llamadas++;
    // Zeroed first, so a query that fills nothing in is recorded as not playing.
    plat_animacion_estado_t a{};
    plat_animacion_estado(e->animacion, &a);
    e->reproduciendo.push_back(a.reproduciendo != 0);
    return e->llamadas >= e->terminar_en ? CIERTO : FALSO;
}

// Each test starts at virtual time 0 with an empty message box record and one registered owner
// class. Tests that need an owner call propietario(); the others pass no parent, and with no
// window active the progress window has no owner.
class VentanaProgreso : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat_ventana_reinicia();   // virtual time at 0
        plat_caja_reinicia();
        g_habilitaciones.clear();
        UnidadPrueba::escribe(unidad_.en("usr/VELK/version.ins"), "98.1.a\r\n");
        conf_lee_internacional(NULL);   // texts in the settings' language, as at a program's start
        plat_clase_t c{};
        c.nombre = "PropietarioWet";
        c.proc = proc_propietario;
        ASSERT_TRUE(plat_clase_registra(&c));
    }
    void TearDown() override
    {
        // A window still open is destroyed before the window system is reset, while its handles
        // are still valid. After a confirmed cancellation or an explicit wet_destruye the pointer
        // is already null and there is nothing to do.
        if (w_ != nullptr) wet_destruye(&w_);
        plat_ventana_reinicia();
        plat_caja_reinicia();
    }

    // Creates the owner at (100, 100), 600 by 400, and makes it the active window. The activation
    // matters: wet_crea without a parent takes the active window as owner.
    plat_hwnd_t propietario()
    {
        plat_hwnd_t p = plat_ventana_crea(0, "PropietarioWet", "principal", PLAT_WS_OVERLAPPED | PLAT_WS_VISIBLE, 100,
                                          100, 600, 400, nullptr, 0, nullptr);
        plat_ventana_activa(p);
        return p;
    }

    // Runs whatever is waiting, as any call of the window would.
    static void bombea()
    {
        plat_msg_t m;
        // Removing each message is what ends the loop: a message merely looked at would be found
        // again on every turn.
        while (plat_mensaje_mira(&m, nullptr, 0, 0, PLAT_PM_REMOVE)) {
            plat_mensaje_traduce(&m);
            plat_mensaje_despacha(&m);
        }
    }

    static plat_rect_t rect(plat_hwnd_t h)
    {
        plat_rect_t r{};
        plat_ventana_rect(h, &r);
        return r;
    }
    // Queues a left click at the middle of the window, in screen coordinates. It has no effect
    // until messages are pumped, by bombea() or by a wet_ call.
    static void clic_en(plat_hwnd_t h)
    {
        plat_rect_t r = rect(h);
        plat_entrada_clic((r.izq + r.der) / 2, (r.arr + r.abj) / 2, PLAT_BOTON_IZQUIERDO);
    }
    static std::string texto(plat_hwnd_t h)
    {
        char b[2048];
        plat_ventana_texto(h, b, sizeof b);
        return b;
    }
    static std::string celda(plat_hwnd_t lista, int fila, int columna)
    {
        char b[2048];
        // A cell that does not exist gives a text of its own, so that tests can tell it from a
        // cell that exists and is empty.
        if (plat_lista_texto(lista, fila, columna, b, sizeof b) < 0) return "(ninguna)";
        return b;
    }
    // Colour of a child's pixel in the window's image (client pixels of the child).
    static plat_color_t pixel(const plat_imagen_t *img, plat_hwnd_t ventana, plat_hwnd_t hija, int32_t x, int32_t y)
    {
        plat_rect_t rv = rect(ventana), rh = rect(hija);
        // The image starts at the window's outer corner, so the child's offset is the difference
        // of the two screen rectangles. With the window at x = 100 and the child at x = 130, child
        // pixel 6 is image column 36. The window must not move between taking the picture and
        // sampling it.
        return plat_imagen_color(img, rh.izq - rv.izq + x, rh.arr - rv.arr + y);
    }

    // Files that decide how the window looks, such as the clip, are written here before wet_crea,
    // which chooses between clip and icon when it builds the window.
    UnidadPrueba unidad_;
    // wet_destruye, wet_cancelado and wet_espera take its address, because they can end the window
    // and then leave null here. Tests check it again before using it after such a call.
    winEditTxt *w_ = nullptr;
};

TEST_F(VentanaProgreso, LivesWithItsOwnerDisabledAndGivesEverythingBack)
{
    plat_hwnd_t p = propietario();
    // Counted with the owner already there, so the same number after wet_destruye proves that the
    // window and all its children are gone.
    int antes = plat_ventana_num_ventanas();
    w_ = wet_crea(p, nullptr, "C\xA0lculo", 10, 15, FALSO, CIERTO, CIERTO);   // "Cálculo" in OEM
    ASSERT_NE(w_, nullptr);
    char clase[32];
    plat_ventana_clase(w_->hwnd, clase, sizeof clase);
    EXPECT_STREQ(clase, "wetParent");
    EXPECT_EQ(texto(w_->hwnd), "C\xE1lculo");
    EXPECT_EQ(w_->hwnd_Parent, p);
    EXPECT_EQ(plat_ventana_propietario(w_->hwnd), p);
    EXPECT_FALSE(plat_ventana_habilitada(p));
    EXPECT_EQ(plat_ventana_activa_actual(), w_->hwnd);
    EXPECT_EQ(plat_ventana_foco(), w_->hwnd);

    // rows and columns of the window's font, centred on the owner
    plat_metricas_t m;
    plat_fuente_metricas(plat_fuente_defecto(), &m);
    plat_rect_t cli;
    plat_ventana_rect_cliente(w_->hwnd, &cli);
    // The width counts columns of the font's widest character, 15 of them here, and the height
    // counts lines including the external leading, 10 of them.
    EXPECT_EQ(cli.der, 15 * m.ancho_maximo);
    EXPECT_EQ(cli.abj, 10 * (m.alto + m.interlineado_externo));
    plat_rect_t rp = rect(p), rw = rect(w_->hwnd);
    // One pixel of tolerance, since halving an odd width or height rounds.
    EXPECT_NEAR((rw.izq + rw.der) / 2, (rp.izq + rp.der) / 2, 1);
    EXPECT_NEAR((rw.arr + rw.abj) / 2, (rp.arr + rp.abj) / 2, 1);

    // Cancel starts disabled, with the catalog's caption; no clip: the program icon
    EXPECT_FALSE(plat_ventana_habilitada(w_->hwndCancelar));
    EXPECT_EQ(texto(w_->hwndCancelar), "Cancelar");
    ASSERT_NE(w_->hwndIcono, nullptr);
    EXPECT_TRUE(plat_ventana_visible(w_->hwndIcono));
    EXPECT_FALSE(plat_ventana_visible(w_->hwndAnimacion));
    EXPECT_EQ(plat_estatico_icono(w_->hwndIcono), plat_icono_carga("ICON_PROG"));
    EXPECT_FALSE(plat_ventana_visible(w_->hwndBarra));
    EXPECT_TRUE(plat_ventana_visible(w_->hwndIncidencias));
    // Date, time and text: the last two arguments of wet_crea ask for the first two columns, and
    // the text column is there in any case.
    ASSERT_EQ(plat_lista_num_columnas(w_->hwndIncidencias), 3);
    // Virtual time is still 0, so the first tick is due exactly one period of 1000 ms later.
    EXPECT_EQ(plat_temporizador_vence(w_->hwnd, WET_TEMPORIZADOR), 1000u);
    EXPECT_EQ(w_->periodo, 1000);

    // a message dispatched meanwhile that enables the owner is undone by the next call
    plat_ventana_habilita(p, CIERTO);
    wet_pon_texto(w_, "sigue");
    EXPECT_FALSE(plat_ventana_habilitada(p));

    // Kept aside because wet_destruye clears w_, and the old handle is needed to see that it is no
    // longer valid.
    plat_hwnd_t hwnd = w_->hwnd;
    wet_destruye(&w_);
    EXPECT_EQ(w_, nullptr);
    EXPECT_FALSE(plat_ventana_valida(hwnd));
    EXPECT_EQ(plat_ventana_num_ventanas(), antes);
    EXPECT_TRUE(plat_ventana_habilitada(p));
    EXPECT_EQ(plat_ventana_activa_actual(), p);
    ASSERT_FALSE(g_habilitaciones.empty());
    // Only the last record counts, as the owner was disabled and enabled several times above. It
    // must end enabled.
    EXPECT_TRUE(g_habilitaciones.back().second);
}

// The owner found this way is treated like one passed in: disabled while the window lives and
// enabled again when it goes.
TEST_F(VentanaProgreso, WithoutParentOrInstanceTheActiveWindowIsTheOwner)
{
    plat_hwnd_t p = propietario();
    w_ = wet_crea(nullptr, nullptr, "t", 10, 40, FALSO, FALSO, FALSO);
    ASSERT_NE(w_, nullptr);
    EXPECT_EQ(w_->hwnd_Parent, p);
    EXPECT_FALSE(plat_ventana_habilitada(p));
    wet_destruye(&w_);
    EXPECT_TRUE(plat_ventana_habilitada(p));

    // nothing active: no owner to disable, an own task bar button is not needed either
    plat_ventana_destruye(p);
    // With its only candidate destroyed no window is active, so both the stored parent and the
    // real owner must be null.
    w_ = wet_crea(nullptr, nullptr, "t", 10, 40, FALSO, FALSO, FALSO);
    ASSERT_NE(w_, nullptr);
    EXPECT_EQ(w_->hwnd_Parent, nullptr);
    EXPECT_EQ(plat_ventana_propietario(w_->hwnd), nullptr);
}

TEST_F(VentanaProgreso, TextsAreAnsiInTheWindowAndOemOutside)
{
    w_ = wet_crea(nullptr, nullptr, "t", 10, 40, FALSO, FALSO, FALSO);
    wet_pon_texto(w_, "Secci\xA2n 3");   // "Sección 3" in OEM
    // The same letter has two codes: 0xA2 in the OEM page becomes 0xF3 in the ANSI page on the way
    // in, and wet_texto turns it back on the way out.
    EXPECT_EQ(texto(w_->hwndTexto), "Secci\xF3n 3");
    // The text returned belongs to the caller, who releases it with cad_libera.
    char *t = wet_texto(w_);
    EXPECT_STREQ(t, "Secci\xA2n 3");
    cad_libera(t);
    wet_pon_titulo(w_, "A\xA4o");
    EXPECT_EQ(texto(w_->hwnd), "A\xF1o");

    // the line read back is bounded
    std::string largo(1500, 'x');
    wet_pon_texto(w_, largo.c_str());
    t = wet_texto(w_);
    // 1023 characters and the terminator make 1024 bytes; the remaining 477 of the 1500 are cut
    // off without an error.
    EXPECT_EQ(strlen(t), 1023u);
    cad_libera(t);
}

TEST_F(VentanaProgreso, IncidentsFillTheirColumnsAsAsked)
{
    w_ = wet_crea(nullptr, nullptr, "t", 10, 60, FALSO, CIERTO, CIERTO);
    plat_hwnd_t lista = w_->hwndIncidencias;
    // The 1 and the 0 ask for the date and no time in this row. The time column exists all the
    // same, so its cell is present but empty.
    wet_anyade_incidencia(w_, "Viga \x82" "rronea", 1, 0, WET_ICONO_ERROR);   // "é" in OEM
    wet_pon_texto(w_, "linea actual");
    // Takes its text from the message line set just above, and asks for the time only.
    wet_anyade_incidencia_actual(w_, 0, 1, WET_ICONO_INFO);
    ASSERT_EQ(plat_lista_num_elementos(lista), 2);
    // Only the shape is compared, since the value depends on the clock.
    EXPECT_TRUE(std::regex_match(celda(lista, 0, 0), std::regex("[0-9]{2}/[0-9]{2}/[0-9]{2}")));
    EXPECT_EQ(celda(lista, 0, 1), "");
    EXPECT_EQ(celda(lista, 0, 2), "Viga \xE9rronea");
    EXPECT_EQ(plat_lista_imagen(lista, 0), WET_ICONO_ERROR);
    EXPECT_EQ(celda(lista, 1, 0), "");
    EXPECT_TRUE(std::regex_match(celda(lista, 1, 1), std::regex("[0-9]{2}:[0-9]{2} (AM|PM)")));
    EXPECT_EQ(celda(lista, 1, 2), "linea actual");
    EXPECT_EQ(plat_lista_imagen(lista, 1), WET_ICONO_INFO);

    // without date and time columns the text is the only cell
    winEditTxt *otra = wet_crea(nullptr, nullptr, "t", 10, 60, FALSO, FALSO, FALSO);
    wet_anyade_incidencia(otra, "sola", 1, 1, WET_ICONO_AVISO);
    EXPECT_EQ(plat_lista_num_columnas(otra->hwndIncidencias), 1);
    EXPECT_EQ(celda(otra->hwndIncidencias, 0, 0), "sola");
    EXPECT_EQ(celda(otra->hwndIncidencias, 0, 1), "(ninguna)");
    wet_destruye(&otra);
}

// The list may reach 1101 rows before anything is dropped. Adding to 1100 rows keeps them all; the
// next addition removes rows 0 to 99 and appends one, so 1101 - 100 + 1 = 1002 rows remain, the
// first being "100" and the last at index 1001.
TEST_F(VentanaProgreso, TheListDropsItsOldestHundredPastElevenHundredRows)
{
    w_ = wet_crea(nullptr, nullptr, "t", 10, 40, FALSO, FALSO, FALSO);
    plat_hwnd_t lista = w_->hwndIncidencias;
    for (int i = 0; i < 1100; i++) wet_anyade_incidencia(w_, std::to_string(i).c_str(), 0, 0, 0);
    wet_anyade_incidencia(w_, "1100", 0, 0, 0);
    EXPECT_EQ(plat_lista_num_elementos(lista), 1101);
    EXPECT_EQ(celda(lista, 0, 0), "0");
    wet_anyade_incidencia(w_, "nueva", 0, 0, 0);
    ASSERT_EQ(plat_lista_num_elementos(lista), 1002);
    EXPECT_EQ(celda(lista, 0, 0), "100");
    EXPECT_EQ(celda(lista, 1001, 0), "nueva");
    // the new row is scrolled into view
    int primero = plat_lista_primero_visible(lista);
    EXPECT_LE(primero, 1001);
    // The new row is in view when it lies from the first visible row up to, but not including,
    // that row plus the number of visible ones.
    EXPECT_GT(primero + plat_lista_num_visibles(lista), 1001);
}

TEST_F(VentanaProgreso, BarFollowsTheReportedValues)
{
    w_ = wet_crea(nullptr, nullptr, "t", 10, 40, FALSO, FALSO, FALSO);
    wet_muestra_barra(w_, CIERTO);
    EXPECT_TRUE(plat_ventana_visible(w_->hwndBarra));
    struct {
        double min, max, valor;
        int32_t posicion;
    } casos[] = {
        {0, 3, 1, 33},   {0, 3, 3, 100},     {0, 3, 0, 0},         {10, 20, 15, 50},
        {-5, 5, 5, 100}, {0, 100, 32.99996, 33}, {0, 100, 32.9999, 32},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " " << c.valor);
        wet_pon_rango(w_, c.min, c.max);
        int32_t min = -1, max = -1;
        plat_barra_rango(w_->hwndBarra, &min, &max);
        EXPECT_EQ(min, 0);
        EXPECT_EQ(max, 100);
        EXPECT_EQ(plat_barra_posicion(w_->hwndBarra), 0);   // a new range starts at its minimum
        wet_pon_avance(w_, c.valor);
        EXPECT_EQ(plat_barra_posicion(w_->hwndBarra), c.posicion);
    }
    wet_muestra_barra(w_, FALSO);
    EXPECT_FALSE(plat_ventana_visible(w_->hwndBarra));
    // a layout keeps the bar as it was asked
    plat_rect_t r = rect(w_->hwnd);
    // Widening the window by 40 pixels forces a new layout, which must not show the bar again
    // after it was hidden.
    plat_ventana_mueve(w_->hwnd, r.izq, r.arr, r.der - r.izq + 40, r.abj - r.arr, CIERTO);
    EXPECT_FALSE(plat_ventana_visible(w_->hwndBarra));
}

TEST_F(VentanaProgreso, ValuesOutsideTheRangeAreRefused)
{
    w_ = wet_crea(nullptr, nullptr, "t", 10, 40, FALSO, FALSO, FALSO);
    wet_pon_rango(w_, 0, 10);
    // With no answer queued, a failed check ends the program with code 4. EXPECT_EXIT runs the
    // statement in a child process, so w_ here is untouched by the three calls. They try a value
    // above the maximum, an empty range and too short a period.
    EXPECT_EXIT(wet_pon_avance(w_, 10.5), testing::ExitedWithCode(4), "");
    EXPECT_EXIT(wet_pon_rango(w_, 2, 2), testing::ExitedWithCode(4), "");
    EXPECT_EXIT(wet_pon_temporizador(w_, 499), testing::ExitedWithCode(4), "");

    // let through, the bar stays inside its ends
    for (int i = 0; i < 4; i++) plat_caja_encola_respuesta(PLAT_ID_OMITIR);   // the value and the position
    wet_pon_avance(w_, 12);
    // 12 in 0..10 would be 120 per cent and -3 would be -30, so the position is clamped to 100 and
    // to 0.
    EXPECT_EQ(plat_barra_posicion(w_->hwndBarra), 100);
    wet_pon_avance(w_, -3);
    EXPECT_EQ(plat_barra_posicion(w_->hwndBarra), 0);
    EXPECT_EQ(plat_caja_num_mostradas(), 4);
    // The box quotes the source text of the condition, so renaming a parameter or rewriting that
    // check in wet_pon_avance changes the string expected here.
    EXPECT_NE(std::string(plat_caja_mostrada(0)->texto).find(
                  "(valor <= winEditTxt->max_progreso) && (valor >= winEditTxt->min_progreso)"),
              std::string::npos);
}

// A request and its confirmation are separate steps. A click or the close box only sets cancelar;
// wet_cancelado then asks the question. "No" clears the request and the window goes on, while
// "Yes" destroys the window, clears the caller's pointer and returns 1.
TEST_F(VentanaProgreso, CancelAsksForConfirmation)
{
    plat_hwnd_t p = propietario();
    w_ = wet_crea(p, nullptr, "t", 10, 40, FALSO, FALSO, FALSO);
    // Cancel comes alive at the first poll; a click on it is a request
    EXPECT_EQ(wet_cancelado(&w_), 0);
    EXPECT_TRUE(plat_ventana_habilitada(w_->hwndCancelar));
    clic_en(w_->hwndCancelar);
    // Any text will do: the call is here because it pumps messages, which lets the queued click
    // reach the button. No question is shown yet.
    wet_pon_texto(w_, "trabajando");
    EXPECT_EQ(w_->cancelar, 1);

    plat_caja_encola_respuesta(PLAT_ID_NO);
    EXPECT_EQ(wet_cancelado(&w_), 0);
    ASSERT_NE(w_, nullptr);
    EXPECT_EQ(w_->cancelar, 0);
    ASSERT_EQ(plat_caja_num_mostradas(), 1);
    const plat_caja_registro_t *caja = plat_caja_mostrada(0);
    // The literal is split because D is a hexadecimal digit and would otherwise be read as part of
    // the \xBF escape.
    EXPECT_STREQ(caja->texto, "\xBF" "Desea cancelar el proceso?");
    EXPECT_STREQ(caja->titulo, "");
    EXPECT_EQ(caja->botones, PLAT_MB_SINO);
    EXPECT_EQ(caja->icono, PLAT_MB_PREGUNTA);
    EXPECT_EQ(plat_ultimo_pitido(), PLAT_PITIDO_PREGUNTA);
    EXPECT_TRUE(plat_ventana_habilitada(w_->hwnd));

    // the close box is a request too, and the window stays until confirmed
    plat_entrada_orden((uintptr_t)w_->hwnd, PLAT_SC_CLOSE);
    // Delivers the close order. The window must survive it, as destroying it here would leave the
    // working code with a dead pointer.
    bombea();
    EXPECT_TRUE(plat_ventana_valida(w_->hwnd));
    plat_caja_encola_respuesta(PLAT_ID_SI);
    EXPECT_EQ(wet_cancelado(&w_), 1);
    EXPECT_EQ(w_, nullptr);
    EXPECT_TRUE(plat_ventana_habilitada(p));
}

// Time is virtual, so the waits take no real time and their length can be compared exactly: three
// ticks of 1000 ms are 3000 ms, and two of 2000 ms are 4000 ms.
TEST_F(VentanaProgreso, WaitRunsTheTimerCallbackInVirtualTime)
{
    w_ = wet_crea(nullptr, nullptr, "t", 10, 40, FALSO, FALSO, FALSO);
    int dummy = 0;
    // The window only passes this pointer on to the callback, and tic never looks at it, so the
    // address of an int is enough.
    struct progreso_t *progreso = reinterpret_cast<struct progreso_t *>(&dummy);
    Espera e;
    e.terminar_en = 3;
    e.animacion = w_->hwndAnimacion;
    uint64_t t0 = plat_reloj_ms();
    wet_pon_funcion_temporizador(w_, progreso, tic, &e);
    EXPECT_EQ(wet_espera(&w_), 0);
    ASSERT_NE(w_, nullptr);
    EXPECT_EQ(e.llamadas, 3);
    EXPECT_EQ(plat_reloj_ms() - t0, 3000u);
    EXPECT_EQ(w_->ticks, 3);
    EXPECT_EQ(w_->terminado, 1);

    // a longer period, set for the next wait
    wet_pon_temporizador(w_, 2000);
    e.llamadas = 0;
    e.terminar_en = 2;
    wet_pon_funcion_temporizador(w_, progreso, tic, &e);
    t0 = plat_reloj_ms();
    EXPECT_EQ(wet_espera(&w_), 0);
    EXPECT_EQ(plat_reloj_ms() - t0, 4000u);

    // without a callback the first tick ends the wait
    wet_pon_funcion_temporizador(w_, progreso, nullptr, nullptr);
    EXPECT_EQ(wet_espera(&w_), 0);
    EXPECT_EQ(w_->terminado, 1);
}

// wet_espera returns 0 when the callback finishes the work and 1 when the user confirms the
// cancellation. The answers are queued beforehand because the question appears inside the wait,
// before control returns to the test.
TEST_F(VentanaProgreso, WaitEndsOnAConfirmedCloseAndGoesOnAfterANo)
{
    plat_hwnd_t p = propietario();
    w_ = wet_crea(p, nullptr, "t", 10, 40, FALSO, FALSO, FALSO);
    int dummy = 0;
    Espera e;
    e.terminar_en = 5;
    e.animacion = w_->hwndAnimacion;
    wet_pon_funcion_temporizador(w_, reinterpret_cast<struct progreso_t *>(&dummy), tic, &e);
    // Holds the next scripted input back 1500 ms, so the close order arrives between the first and
    // the second tick. After the "No" the count goes on to 5, showing that the question lost no
    // tick.
    plat_entrada_pausa(1500);
    plat_entrada_orden((uintptr_t)w_->hwnd, PLAT_SC_CLOSE);
    plat_caja_encola_respuesta(PLAT_ID_NO);
    EXPECT_EQ(wet_espera(&w_), 0);   // the callback finished the work
    EXPECT_EQ(e.llamadas, 5);
    EXPECT_EQ(plat_caja_num_mostradas(), 1);

    e.llamadas = 0;
    e.terminar_en = 100;
    wet_pon_funcion_temporizador(w_, reinterpret_cast<struct progreso_t *>(&dummy), tic, &e);
    // The close order now falls between the second and the third tick, so the callback has run
    // exactly twice when the "Yes" ends the wait.
    plat_entrada_pausa(2500);
    plat_entrada_orden((uintptr_t)w_->hwnd, PLAT_SC_CLOSE);
    plat_caja_encola_respuesta(PLAT_ID_SI);
    EXPECT_EQ(wet_espera(&w_), 1);
    EXPECT_EQ(w_, nullptr);
    EXPECT_EQ(e.llamadas, 2);
    EXPECT_TRUE(plat_ventana_habilitada(p));
}

// The window's own pump may be the one that takes the quit message. It has to be put back, with
// its exit code, or the program's main loop would never learn that it must end.
TEST_F(VentanaProgreso, AQuitRequestIsKeptForTheProgramsLoop)
{
    w_ = wet_crea(nullptr, nullptr, "t", 10, 40, FALSO, FALSO, FALSO);
    int dummy = 0;
    Espera e;
    e.terminar_en = 100;
    e.animacion = w_->hwndAnimacion;
    wet_pon_funcion_temporizador(w_, reinterpret_cast<struct progreso_t *>(&dummy), tic, &e);

    plat_mensaje_publica_salida(7);
    wet_pon_texto(w_, "despachando");   // the pump meets it first
    // Returns at once, before any tick. The result is 0, as for finished work, so a caller tells
    // the two apart by terminado.
    EXPECT_EQ(wet_espera(&w_), 0);
    ASSERT_NE(w_, nullptr);
    EXPECT_TRUE(plat_ventana_valida(w_->hwnd));
    EXPECT_EQ(w_->terminado, 0);   // not finished
    EXPECT_EQ(e.llamadas, 0);
    plat_msg_t m;
    // Reading a quit message returns 0, as GetMessage does, and the exit code 7 arrives in wparam.
    EXPECT_EQ(plat_mensaje_lee(&m, nullptr, 0, 0), 0);
    EXPECT_EQ(m.wparam, 7u);
}

TEST_F(VentanaProgreso, ClipStillAtFirstThenPlaysAfterThirtySeconds)
{
    // The file must exist before wet_crea: the window then shows the clip and creates no icon
    // control.
    UnidadPrueba::escribe(unidad_.en("USR/VELK/VELK.AVI"), "RIFF");
    w_ = wet_crea(nullptr, nullptr, "t", 10, 40, FALSO, FALSO, FALSO);
    EXPECT_EQ(w_->hwndIcono, nullptr);
    EXPECT_TRUE(plat_ventana_visible(w_->hwndAnimacion));
    plat_animacion_estado_t a{};
    ASSERT_TRUE(plat_animacion_estado(w_->hwndAnimacion, &a));
    EXPECT_TRUE(a.abierta);
    EXPECT_FALSE(a.reproduciendo);
    EXPECT_EQ(a.fotograma, 48);

    int dummy = 0;
    Espera e;
    // The clip starts once more than 30 seconds have passed: 30 ticks of 1000 ms are not enough
    // and the thirty-first is. Ending at that same tick shows the start without letting the clip
    // run on.
    e.terminar_en = 31;
    e.animacion = w_->hwndAnimacion;
    wet_pon_funcion_temporizador(w_, reinterpret_cast<struct progreso_t *>(&dummy), tic, &e);
    wet_espera(&w_);
    // the tick's callback runs before the clip starts: tick 31 starts it
    for (int i = 0; i < 31; i++) EXPECT_FALSE(e.reproduciendo[(size_t)i]) << i;
    EXPECT_EQ(w_->animando, 1);
    plat_animacion_estado(w_->hwndAnimacion, &a);
    EXPECT_TRUE(a.reproduciendo);
    // From the first frame to the last, repeated without end: -1 has that meaning in both places,
    // as in the Windows animation control.
    EXPECT_EQ(a.desde, 0);
    EXPECT_EQ(a.hasta, -1);
    EXPECT_EQ(a.repeticiones, -1);

    // once running, a click on it stops it at the still frame
    clic_en(w_->hwndAnimacion);
    bombea();
    plat_animacion_estado(w_->hwndAnimacion, &a);
    EXPECT_FALSE(a.reproduciendo);
    EXPECT_EQ(a.fotograma, 48);
    // animando stays at 1 although the clip is stopped: it tells that the start by time has taken
    // place, not that the clip is playing now.
    EXPECT_EQ(w_->animando, 1);
}

// The limit is elapsed time and not a number of ticks: 15 ticks of 2000 ms are exactly 30 seconds,
// which is not yet more than 30, so the sixteenth starts the clip.
TEST_F(VentanaProgreso, WithALongerPeriodTheClipStartsAtTheSixteenthTick)
{
    UnidadPrueba::escribe(unidad_.en("UTIL/VELK.AVI"), "RIFF");
    w_ = wet_crea(nullptr, nullptr, "t", 10, 40, FALSO, FALSO, FALSO);
    plat_animacion_estado_t a{};
    plat_animacion_estado(w_->hwndAnimacion, &a);
    EXPECT_STREQ(a.clip, "\\UTIL\\VELK.AVI");
    wet_pon_temporizador(w_, 2000);

    // before the work is long enough, a click starts the clip
    clic_en(w_->hwndAnimacion);
    bombea();
    plat_animacion_estado(w_->hwndAnimacion, &a);
    EXPECT_TRUE(a.reproduciendo);
    // A start by click leaves animando at 0, so the start by time is still to come.
    EXPECT_EQ(w_->animando, 0);
    // Puts the clip back on its still frame; left playing, it would make the checks after the wait
    // pass for the wrong reason.
    plat_animacion_reproduce(w_->hwndAnimacion, 48, 48, 1);

    int dummy = 0;
    Espera e;
    e.terminar_en = 16;
    e.animacion = w_->hwndAnimacion;
    wet_pon_funcion_temporizador(w_, reinterpret_cast<struct progreso_t *>(&dummy), tic, &e);
    wet_espera(&w_);
    // Index 15 is the sixteenth call. The callback runs before the clip is started in the same
    // tick, so it still sees it stopped.
    EXPECT_FALSE(e.reproduciendo[15]);
    EXPECT_EQ(w_->animando, 1);
    plat_animacion_estado(w_->hwndAnimacion, &a);
    EXPECT_TRUE(a.reproduciendo);
}

// The click must neither start an animation that has no clip nor count as a request to cancel.
TEST_F(VentanaProgreso, WithoutClipAClickOnTheIconDoesNothing)
{
    w_ = wet_crea(nullptr, nullptr, "t", 10, 40, FALSO, FALSO, FALSO);
    clic_en(w_->hwndIcono);
    bombea();
    plat_animacion_estado_t a{};
    plat_animacion_estado(w_->hwndAnimacion, &a);
    EXPECT_FALSE(a.abierta);
    EXPECT_FALSE(a.reproduciendo);
    EXPECT_EQ(w_->cancelar, 0);
}

TEST_F(VentanaProgreso, MinimisedItLivesInTheTray)
{
    w_ = wet_crea(nullptr, nullptr, "t", 10, 40, FALSO, FALSO, FALSO);
    std::string larga(80, 'L');
    wet_pon_texto(w_, larga.c_str());
    EXPECT_EQ(plat_bandeja_num(), 0);

    plat_entrada_orden((uintptr_t)w_->hwnd, PLAT_SC_MINIMIZE);
    bombea();
    EXPECT_FALSE(plat_ventana_visible(w_->hwnd));
    EXPECT_TRUE(plat_ventana_minimizada(w_->hwnd));
    plat_bandeja_t b{};
    ASSERT_TRUE(plat_bandeja_busca(w_->hwnd, 0, &b));
    // The tip holds 63 characters and a terminator, so the 80 letters of the message line are cut.
    EXPECT_EQ(std::string(b.tip), std::string(63, 'L'));
    EXPECT_EQ(b.mensaje, (uint32_t)(PLAT_WM_USUARIO + 1));
    EXPECT_EQ(b.icono, plat_icono_carga("ICON_ZZPRGS_TRABAJO"));
    EXPECT_EQ(b.campos, (uint32_t)(PLAT_NIF_TIP | PLAT_NIF_ICON | PLAT_NIF_MESSAGE));

    // While minimised, the message line is visible only as the icon's tip, so changing the text
    // has to update the tip too.
    wet_pon_texto(w_, "Paso 2 de 9");
    ASSERT_TRUE(plat_bandeja_busca(w_->hwnd, 0, &b));
    EXPECT_STREQ(b.tip, "Paso 2 de 9");

    // a single click does nothing; a double click brings it back
    plat_entrada_bandeja((uintptr_t)w_->hwnd, 0, PLAT_WM_LBUTTONDOWN);
    bombea();
    EXPECT_FALSE(plat_ventana_visible(w_->hwnd));
    plat_entrada_bandeja((uintptr_t)w_->hwnd, 0, PLAT_WM_LBUTTONDBLCLK);
    bombea();
    EXPECT_TRUE(plat_ventana_visible(w_->hwnd));
    EXPECT_FALSE(plat_ventana_minimizada(w_->hwnd));
    EXPECT_EQ(plat_bandeja_num(), 0);
}

// The icon must leave the tray on both ways out, restoring and destroying, or it would stay there
// with no window behind it.
TEST_F(VentanaProgreso, CreatedMinimisedGoesStraightToTheTrayAndLeavesItOnDestruction)
{
    w_ = wet_crea(nullptr, nullptr, "Esperando", 3, 24, CIERTO, FALSO, FALSO);
    EXPECT_FALSE(plat_ventana_visible(w_->hwnd));
    EXPECT_EQ(plat_bandeja_num(), 1);
    wet_restaura(w_);
    EXPECT_TRUE(plat_ventana_visible(w_->hwnd));
    EXPECT_EQ(plat_bandeja_num(), 0);
    plat_entrada_orden((uintptr_t)w_->hwnd, PLAT_SC_MINIMIZE);
    bombea();
    EXPECT_EQ(plat_bandeja_num(), 1);
    wet_destruye(&w_);
    EXPECT_EQ(plat_bandeja_num(), 0);
    // One removal from wet_restaura and one from destroying the window while minimised.
    EXPECT_EQ(plat_bandeja_num_bajas(), 2);
}

// Row height and packing, from the controls' font and the system icon.
struct Filas {
    int32_t f, t, wc;
};
// Works out the expected sizes from the same font and system metrics as the layout, so the tests
// hold for any font. With an icon 32 high, a text line of 16 and borders of 1, a row is max(32, 16
// + 2) = 32.
Filas filas()
{
    plat_metricas_t m;
    plat_fuente_metricas(plat_control_fuente(), &m);
    Filas r;
    r.t = m.alto + m.interlineado_externo;
    r.f = std::max<int32_t>(plat_metrica_sistema(PLAT_SM_CYICON), r.t + 2 * plat_metrica_sistema(PLAT_SM_CYBORDER));
    // Eight is the number of letters in the caption "Cancelar", so another caption would need
    // another count here.
    r.wc = 8 * m.ancho_medio + 2 * plat_metrica_sistema(PLAT_SM_CXBORDER);   // "Cancelar"
    return r;
}

TEST_F(VentanaProgreso, TallWindowShowsTheListBelowThreeRows)
{
    w_ = wet_crea(nullptr, nullptr, "t", 25, 80, FALSO, CIERTO, FALSO);
    wet_muestra_barra(w_, CIERTO);
    plat_rect_t cli;
    plat_ventana_rect_cliente(w_->hwnd, &cli);
    Filas k = filas();
    // The list is shown from four rows of height upwards; the positions below hold only for that
    // layout.
    ASSERT_GE(cli.abj, 4 * k.f);
    const int32_t wi = plat_metrica_sistema(PLAT_SM_CXICON);
    // Gives a control's rectangle in the window's client coordinates: the corner is converted and
    // the size, the same in both systems, is added to it.
    auto en_cliente = [&](plat_hwnd_t h) {
        plat_rect_t r = rect(h);
        plat_punto_t pt = {r.izq, r.arr};
        plat_ventana_pantalla_a_cliente(w_->hwnd, &pt);
        return plat_rect(pt.x, pt.y, pt.x + r.der - r.izq, pt.y + r.abj - r.arr);
    };
    plat_rect_t lista = en_cliente(w_->hwndIncidencias);
    EXPECT_EQ(lista.arr, 3 * k.f);
    EXPECT_EQ(lista.abj, cli.abj);
    EXPECT_EQ(lista.der - lista.izq, cli.der);
    plat_rect_t cancelar = en_cliente(w_->hwndCancelar);
    EXPECT_EQ(cancelar.arr, k.f);
    EXPECT_EQ(cancelar.abj - cancelar.arr, k.f);
    EXPECT_EQ(cancelar.der, cli.der - wi);
    EXPECT_EQ(cancelar.der - cancelar.izq, k.wc);
    plat_rect_t linea = en_cliente(w_->hwndTexto);
    // A quarter of a row below the top of the button: with rows of 32 the button starts at 32 and
    // the line at 40.
    EXPECT_EQ(linea.arr, 5 * k.f / 4);
    EXPECT_EQ(linea.izq, 3 * wi);
    EXPECT_EQ(linea.der, cancelar.izq - wi);
    plat_rect_t barra = en_cliente(w_->hwndBarra);
    EXPECT_EQ(barra.arr, 2 * k.f);
    EXPECT_EQ(barra.abj - barra.arr, k.f / 2);
    plat_rect_t icono = en_cliente(w_->hwndIcono);
    EXPECT_EQ(icono.izq, wi);
    EXPECT_EQ(icono.arr, k.f);
    // the text column takes what the date column leaves
    int32_t esperado = cli.der - plat_metrica_sistema(PLAT_SM_CXVSCROLL) - 4 * plat_metrica_sistema(PLAT_SM_CXBORDER) - 100;
    // Column 1 is the text, since only the date was asked for. It is never narrower than 200: a
    // client width of 500 with a scroll bar of 16 and borders of 1 leaves 500 - 16 - 4 - 100 =
    // 380, but a width of 300 would leave 180 and gives 200.
    EXPECT_EQ(plat_lista_ancho_columna(w_->hwndIncidencias, 1), std::max(esperado, 200));
}

// A report of one line (the printing's) or of three (the small report):
// the window is still two rows high, its icon and Cancel button inside it.
TEST_F(VentanaProgreso, AFewLinesStillHoldTheIconAndTheButton)
{
    const Filas k = filas();
    for (int lineas : {1, 3}) {
        SCOPED_TRACE(lineas);
        w_ = wet_crea(nullptr, nullptr, "t", lineas, 24, FALSO, FALSO, FALSO);
        ASSERT_NE(w_, nullptr);
        plat_rect_t cli;
        plat_ventana_rect_cliente(w_->hwnd, &cli);
        // With rows of 32 and text lines of 16, one line needs 16 and three need 48, so both
        // windows get the minimum of 64.
        EXPECT_EQ(cli.abj, std::max(2 * k.f, lineas * k.t));
        for (plat_hwnd_t h : {w_->hwndCancelar, w_->hwndIcono, w_->hwndTexto}) {
            plat_rect_t r = rect(h);
            plat_punto_t a = {r.izq, r.arr}, b = {r.der, r.abj};
            plat_ventana_pantalla_a_cliente(w_->hwnd, &a);
            plat_ventana_pantalla_a_cliente(w_->hwnd, &b);
            EXPECT_GE(a.y, 0);
            EXPECT_LE(b.y, cli.abj);
        }
        // Clears w_ before the next turn overwrites it; otherwise the first window would stay open
        // with nobody holding it.
        wet_destruye(&w_);
    }
}

TEST_F(VentanaProgreso, ShortWindowHidesTheListAndPacksTheRows)
{
    w_ = wet_crea(nullptr, nullptr, "t", 3, 24, FALSO, FALSO, FALSO);
    wet_muestra_barra(w_, CIERTO);
    plat_rect_t cli;
    plat_ventana_rect_cliente(w_->hwnd, &cli);
    Filas k = filas();
    ASSERT_LT(cli.abj, 4 * k.f);
    EXPECT_FALSE(plat_ventana_visible(w_->hwndIncidencias));
    // Percentage of a third row that the height leaves beyond two: 0 at exactly two rows and 100
    // at three. With rows of 32 and a height of 80 it is (80 - 64) * 100 / 32 = 50.
    const int32_t p = (cli.abj - 2 * k.f) * 100 / k.f;
    auto arriba = [&](plat_hwnd_t h) {
        plat_punto_t pt = {rect(h).izq, rect(h).arr};
        plat_ventana_pantalla_a_cliente(w_->hwnd, &pt);
        return pt;
    };
    // Each position moves from its two-row place to its three-row place as p grows, and at 100
    // equals the tall layout's. With rows of 32 and p = 50 the button is at 8 + 16 = 24, the text
    // at 12 + 20 = 32 and the bar at 24 + 32 = 56. Each term is truncated on its own, so
    // regrouping the divisions can shift a result by a pixel.
    EXPECT_EQ(arriba(w_->hwndCancelar).y, k.f * (100 - p) / 200 + k.f * p / 100);
    EXPECT_EQ(arriba(w_->hwndTexto).y, 3 * k.f * (100 - p) / 400 + 5 * k.f * p / 400);
    EXPECT_EQ(arriba(w_->hwndBarra).y, 3 * k.f * (100 - p) / 200 + 2 * k.f * p / 100);
    EXPECT_EQ(rect(w_->hwndBarra).abj - rect(w_->hwndBarra).arr, k.f / 3);
    // narrowed below 16 icons: margins of half an icon
    const int32_t wi = plat_metrica_sistema(PLAT_SM_CXICON);
    plat_rect_t rv = rect(w_->hwnd);
    // 400 is the outer width. With icons 32 wide the limit is 16 * 32 = 512, so the narrow margins
    // apply: icon at 16, text at 64, and 16 free to the right of the button.
    plat_ventana_mueve(w_->hwnd, rv.izq, rv.arr, 400, rv.abj - rv.arr, CIERTO);
    plat_ventana_rect_cliente(w_->hwnd, &cli);
    ASSERT_LT(cli.der, 16 * wi);
    EXPECT_EQ(arriba(w_->hwndTexto).x, 2 * wi);
    EXPECT_EQ(arriba(w_->hwndCancelar).x, cli.der - k.wc - wi / 2);
    EXPECT_EQ(arriba(w_->hwndIcono).x, wi / 2);
    // the incidents still go to the hidden list
    wet_anyade_incidencia(w_, "oculta", 0, 0, 0);
    EXPECT_EQ(plat_lista_num_elementos(w_->hwndIncidencias), 1);
}

TEST_F(VentanaProgreso, PictureShowsIconBarAndBackground)
{
    w_ = wet_crea(nullptr, nullptr, "t", 10, 40, FALSO, FALSO, FALSO);
    wet_muestra_barra(w_, CIERTO);
    wet_pon_rango(w_, 0, 4);
    wet_pon_avance(w_, 2);
    // The picture belongs to the test, which frees it at the end.
    plat_imagen_t *img = plat_ventana_imagen(w_->hwnd);
    ASSERT_NE(img, nullptr);
    const plat_color_t cara = plat_color_sistema(PLAT_COLOR_BTNFACE);
    const plat_color_t resalte = plat_color_sistema(PLAT_COLOR_HIGHLIGHT);
    plat_rect_t rb = rect(w_->hwndBarra);
    int32_t ancho_barra = rb.der - rb.izq, alto_barra = rb.abj - rb.arr;
    // a quarter of the bar is inside the filled half, three quarters outside
    EXPECT_EQ(pixel(img, w_->hwnd, w_->hwndBarra, ancho_barra / 4, alto_barra / 2), resalte);
    EXPECT_NE(pixel(img, w_->hwnd, w_->hwndBarra, 3 * ancho_barra / 4, alto_barra / 2), resalte);
    // the program icon: its outline at (6, 2), transparent at (1, 1) over the face colour
    EXPECT_EQ(pixel(img, w_->hwnd, w_->hwndIcono, 6, 2), PLAT_RGB(0, 0, 0));
    EXPECT_EQ(pixel(img, w_->hwnd, w_->hwndIcono, 1, 1), cara);
    // window background between the icon and the message line
    plat_rect_t ri = rect(w_->hwndIcono);
    plat_rect_t rv = rect(w_->hwnd);
    EXPECT_EQ(plat_imagen_color(img, ri.der - rv.izq + 2, ri.arr - rv.arr + 1), cara);

    // the same picture through a PNG file
    ASSERT_EQ(plat_ventana_guarda_png(w_->hwnd, "\\PROGRESO.PNG"), 0) << plat_png_error();
    plat_imagen_t *leida = plat_png_lee("\\PROGRESO.PNG");
    ASSERT_NE(leida, nullptr) << plat_png_error();
    // The coordinates still come from the live window, so it has to remain open and in place until
    // the file's picture has been checked.
    EXPECT_EQ(pixel(leida, w_->hwnd, w_->hwndBarra, ancho_barra / 4, alto_barra / 2), resalte);
    EXPECT_EQ(pixel(leida, w_->hwnd, w_->hwndIcono, 6, 2), PLAT_RGB(0, 0, 0));
    plat_imagen_libera(leida);
    plat_imagen_libera(img);
}

TEST_F(VentanaProgreso, IconsTheProgramRegisteredAreUsed)
{
    std::vector<plat_color_t> verde(32 * 32, PLAT_RGB(0, 255, 0));
    plat_icono_t propio = plat_icono_crea(32, 32, verde.data(), nullptr);
    // Registered before wet_crea, because the window loads its icon by name while it is being
    // created.
    plat_icono_registra("ICON_PROG", propio);
    w_ = wet_crea(nullptr, nullptr, "t", 10, 40, FALSO, FALSO, FALSO);
    EXPECT_EQ(plat_estatico_icono(w_->hwndIcono), propio);
    plat_imagenes_t *imagenes = plat_lista_imagenes(w_->hwndIncidencias);
    ASSERT_NE(imagenes, nullptr);
    EXPECT_EQ(plat_imagenes_num(imagenes), 4);
    // The window goes first, since its icon control still shows the handle destroyed next. It also
    // leaves w_ null, so TearDown does not destroy it again.
    wet_destruye(&w_);
    plat_icono_destruye(propio);
}

}  // namespace
