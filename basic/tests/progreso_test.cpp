// Tests of the progress reports.  Text mode writes to a log in a test drive,
// whose bytes are checked whole (CR LF line feeds, the temporary line blanked
// in place).  Window mode drives a real headless progress window in virtual
// time: the message line and the incident list are read back from the
// window, the Cancel button is clicked through the scripted input, the
// confirmation box is answered from the box queue, and timer callbacks run
// at exact virtual times.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <cstdarg>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "plat_caja.h"
#include "plat_control.h"
#include "plat_entrada.h"
#include "plat_reloj.h"
#include "plat_ventana.h"
#include "progreso.h"
#include "prueba_informes.h"
#include "velkconf.h"
#include "velkio.h"
#include "velkstr.h"
#include "wedittxt.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;

namespace {

const char MOD[] = "prueba (BASICOS)";

// prg_escribe takes its arguments as a va_list.
void escribe(progreso_t *p, BOOL temporal, BOOL completa, const char *formato, ...)
{
    va_list args;
    va_start(args, formato);
    prg_escribe(p, formato, args, temporal, completa, CIERTO);
    // va_end has to run in the same function as va_start, once prg_escribe has finished with the
    // list.
    va_end(args);
}

// Common ground of both fixtures. A derived SetUp must call this one first, so that the
// international settings are read after PruebaVersion has prepared its environment and before a
// report is created.
class Base : public PruebaVersion {
protected:
    void SetUp() override
    {
        PruebaVersion::SetUp();
        conf_lee_internacional(NULL);   // as at a program's start: texts in the settings' language
    }
};

// ---------------------------------------------------------------- text mode

class ModoTexto : public Base {
protected:
    // Opens the log in "w" mode, so each call empties the previous one and a test can create
    // several reports and compare the whole file each time. The tests don't close the file
    // themselves, and they read it through log() after prg_fin.
    progreso_t *crea(const char *titulo)
    {
        FILE *f = lc_fopen("\\PRG.LOG", "w", MOD, __LINE__);
        return prg_crea(NULL, NULL, titulo, 0, 0, FALSO, CIERTO, f, FALSO, FALSO);
    }
    std::string log() const { return UnidadPrueba::lee(unidad.en("PRG.LOG")); }
};

// Runs each sequence of calls on a fresh report and compares every byte of the log. The title "T"
// is written at creation, so each expected text begins with "T\r\n" even when no step follows.
TEST_F(ModoTexto, DisciplinaDeLineas)
{
    struct Caso {
        const char *nombre;
        std::function<void(progreso_t *)> pasos;
        std::string log;
    };
    // Blanking a temporary line is a carriage return, one space for each character shown, and
    // another carriage return. "abc" followed by an incident thus gives "abc\r   \rfin\r\n": the
    // cursor is back at column 0 when "fin" is written.
    const std::vector<Caso> casos = {
        {"solo el titulo", [](progreso_t *) {}, "T\r\n"},
        {"temporal y luego incidencia",
         [](progreso_t *p) {
             prg_mensaje_temporal(p, "abc");
             prg_incidencia(p, 0, 0, 0, "fin");
         },
         "T\r\nabc\r   \rfin\r\n"},
        {"dos incidencias",
         [](progreso_t *p) {
             prg_incidencia(p, 0, 0, 0, "uno");
             prg_incidencia(p, 1, 1, 3, "dos %d", 2);
         },
         "T\r\nuno\r\ndos 2\r\n"},
        {"los mensajes continuan la linea",
         [](progreso_t *p) {
             prg_mensaje(p, "a");
             prg_mensaje(p, "b%d", 1);
             prg_incidencia(p, 0, 0, 0, "c");
         },
         "T\r\nab1c\r\n"},
        {"temporal pendiente al final se borra",
         [](progreso_t *p) { prg_mensaje_temporal(p, "abcd"); },
         "T\r\nabcd\r    \r"},
        {"temporal sobre temporal",
         [](progreso_t *p) {
             prg_mensaje_temporal(p, "ab");
             // Each temporary line is blanked by its own length: two spaces for "ab" when "xyz"
             // arrives, then three for "xyz" when the report ends.
             prg_mensaje_temporal(p, "xyz");
         },
         "T\r\nab\r  \rxyz\r   \r"},
        {"un temporal que sigue a un mensaje borra la linea entera",
         [](progreso_t *p) {
             prg_mensaje(p, "ab");
             // The temporary text joins the open line, so the width to blank is that of both
             // pieces: "ab" plus "cd" makes four spaces, not two.
             prg_mensaje_temporal(p, "cd");
             prg_incidencia(p, 0, 0, 0, "E");
         },
         "T\r\nabcd\r    \rE\r\n"},
        {"la incidencia fija el temporal",
         [](progreso_t *p) {
             prg_mensaje_temporal(p, "ab");
             // Takes the line as it stands for the incident, so the temporary "ab" is closed with
             // a line feed instead of being blanked, and "c" starts on a line of its own.
             prg_anyade_incidencia(p, 0, 0, 0);
             prg_incidencia(p, 0, 0, 0, "c");
         },
         "T\r\nab\r\nc\r\n"},
        {"linea sin terminar al final",
         [](progreso_t *p) { prg_mensaje(p, "a"); },
         "T\r\na"},
        {"titulo y controles de ventana",
         [](progreso_t *p) {
             // In text mode the bar, range, progress, timer and restore calls leave no bytes in
             // the log. Of these six calls the title is the one that writes, as a full line.
             prg_muestra_barra(p, CIERTO);
             prg_pon_rango(p, 0.0, 3.0);
             prg_pon_avance(p, 1.0);
             prg_pon_temporizador(p, 1000);
             prg_restaura(p);
             prg_pon_titulo(p, "otro");
         },
         "T\r\notro\r\n"},
    };
    for (const Caso &c : casos) {
        progreso_t *p = crea("T");
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->modo_texto);
        EXPECT_EQ(p->ventana, nullptr);
        c.pasos(p);
        // The report must end before the log is compared: a temporary line still pending is
        // blanked here, as in "abcd\r    \r". An ordinary open line such as "a" gets no line feed.
        prg_fin(p);
        EXPECT_EQ(log(), c.log) << c.nombre;
    }
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

// Unlike prg_incidencia, which blanks a pending temporary line, the error variant closes it with a
// line feed. "abc" therefore stays readable in the log above "falla 7", and the next message
// begins a new line.
TEST_F(ModoTexto, IncidenciaDeErrorTerminaElTemporalSinBorrarlo)
{
    progreso_t *p = crea("T");
    prg_mensaje_temporal(p, "abc");
    prg_incidencia_error(p, 0, 1, "falla %d", 7);
    prg_mensaje(p, "x");
    prg_fin(p);
    EXPECT_EQ(log(), "T\r\nabc\r\nfalla 7\r\nx");   // the open line stays open
}

TEST_F(ModoTexto, SalidaEstandarConSaltosDeLinea)
{
    // The capture has to start before prg_crea, because the title is written while the report is
    // being created.
    testing::internal::CaptureStdout();
    // With a NULL file the report goes to standard output. Lines then end in a bare "\n" instead
    // of CR LF, while the carriage returns that blank the temporary line are kept.
    progreso_t *p = prg_crea(NULL, NULL, "Proceso", 0, 0, FALSO, CIERTO, NULL, FALSO, FALSO);
    prg_incidencia(p, 0, 0, 1, "linea %s", "uno");
    prg_mensaje_temporal(p, "ab");
    prg_fin(p);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Proceso\nlinea uno\nab\r  \r");
}

// Both calls take the address of the pointer because in window mode a confirmed cancel frees the
// record and sets the pointer to NULL. A text report answers FALSO and leaves the pointer alone,
// so the caller can go on writing.
TEST_F(ModoTexto, CancelarYEsperarNoTerminan)
{
    progreso_t *p = crea("T");
    auto datos = 0;
    // The callback answers CIERTO, which in window mode means that the work is finished and ends
    // the wait. It ignores its data argument.
    prg_pon_funcion_temporizador(p, [](progreso_t *, void *) -> BOOL { return CIERTO; }, &datos);
    progreso_t *antes = p;
    EXPECT_EQ(prg_cancelado(&p), FALSO);
    EXPECT_EQ(prg_espera(&p), FALSO);
    EXPECT_EQ(p, antes);
    prg_incidencia(p, 0, 0, 0, "sigue");
    prg_fin(p);
    EXPECT_EQ(log(), "T\r\nsigue\r\n");
}

TEST_F(ModoTexto, TextoDe1023CaracteresSiYDe1024No)
{
    // The longest text that fits: 1023 characters and the terminating zero fill 1024 bytes. The
    // second half of the test adds a "y" to make 1024 characters, which breaks the condition
    // strlen(buffer) < 1024.
    const std::string t1023(1023, 'x');
    EXPECT_THAT(prueba_informes([&] {
                    progreso_t *p = crea("T");
                    prg_incidencia(p, 0, 0, 0, "%s", t1023.c_str());
                    prg_fin(p);
                }),
                IsEmpty());
    EXPECT_EQ(log(), "T\r\n" + t1023 + "\r\n");

    EXPECT_THAT(prueba_informes([&] {
                    progreso_t *p = crea("T");
                    prg_incidencia(p, 0, 0, 0, "%sy", t1023.c_str());
                    prg_fin(p);
                }),
                ElementsAre(Informe("strlen(buffer) < 1024")));
    EXPECT_EQ(log(), "T\r\n" + t1023 + "\r\n");   // cut to what the buffer holds
}

// A message with no format at all: the NULL format is the point of the call.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-security"
void mensaje_sin_formato(progreso_t *p)
{
    const char *nulo = nullptr;
    prg_mensaje(p, nulo);
}
#pragma GCC diagnostic pop

// Each wrong call must raise a report carrying the text of the failed condition, and the code must
// carry on sensibly afterwards. ElementsAre also fixes the order and the number of the reports.
TEST_F(ModoTexto, ErroresDeLosLlamantes)
{
    const char *nulo = nullptr;
    // Declared outside the lambda because the record created by the wrong call is used by all the
    // checks up to prg_fin.
    progreso_t *p = nullptr;
    EXPECT_THAT(prueba_informes([&] {
                    FILE *f = lc_fopen("\\PRG.LOG", "w", MOD, __LINE__);
                    // The two handles just have to be non-null to break the conditions on the
                    // parent window and the instance, which a text report requires to be zero.
                    p = prg_crea(reinterpret_cast<plat_hwnd_t>(1), reinterpret_cast<void *>(2), "T", 0, 0,
                                 FALSO, CIERTO, f, FALSO, FALSO);
                }),
                ElementsAre(Informe("hWndParent == 0"), Informe("hInst == 0")));
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->modo_texto);   // still a text report after Ignore
    EXPECT_THAT(prueba_informes([&] {
                    prg_mensaje(nullptr, "x");
                    mensaje_sin_formato(p);
                    // What is null here is the address of the caller's pointer, not the report. It
                    // raises the same condition text as prg_mensaje with a null report, hence the
                    // repeated entry in the expected list.
                    prg_cancelado(nullptr);
                    EXPECT_EQ(prg_ventana(p), nullptr);   // a text report has no window
                }),
                ElementsAre(Informe("(progreso) != NULL"), Informe("(formato) != NULL"),
                            Informe("(progreso) != NULL")));
    // A temporary line that is not complete: after Ignore it is still blanked
    // by the next output instead of being left half-written.
    EXPECT_THAT(prueba_informes([&] { escribe(p, CIERTO, FALSO, "tmp"); }), ElementsAre(Informe("!es_temporal")));
    prg_incidencia(p, 0, 0, 0, "fin");
    prg_fin(p);
    // The message without a format left no trace in the log: after the title come just the
    // temporary "tmp", its three blanks and the incident.
    EXPECT_EQ(log(), "T\r\ntmp\r   \rfin\r\n");

    EXPECT_THAT(prueba_informes([&] {
                    testing::internal::CaptureStdout();
                    // A null title is reported and then treated as an empty one, so the output is
                    // a single line feed.
                    progreso_t *q = prg_crea(NULL, NULL, nulo, 0, 0, FALSO, CIERTO, NULL, FALSO, FALSO);
                    prg_fin(q);
                    EXPECT_EQ(testing::internal::GetCapturedStdout(), "\n");
                }),
                ElementsAre(Informe("nombreProceso != NULL")));
}

// ---------------------------------------------------------------- window mode

class ModoVentana : public Base {
protected:
    // The windows are reset after the base is ready and, in TearDown, before the base is taken
    // down, so no window or clock value passes from one test to the next.
    void SetUp() override
    {
        Base::SetUp();
        plat_ventana_reinicia();   // fresh windows, virtual clock at 0
    }
    void TearDown() override
    {
        plat_ventana_reinicia();
        Base::TearDown();
    }

    // Returns the current message line. wet_texto hands over a string that must be released with
    // cad_libera, so it is copied first; a null result counts as an empty line.
    static std::string linea(progreso_t *p)
    {
        char *t = wet_texto(p->ventana);
        std::string s = t ? t : "";
        cad_libera(t);
        return s;
    }
    // The incident rows: the last column's text and the row's icon.
    static std::vector<std::string> incidencias(progreso_t *p)
    {
        std::vector<std::string> filas;
        plat_hwnd_t lista = p->ventana->hwndIncidencias;
        int ultima = plat_lista_num_columnas(lista) - 1;
        for (int i = 0; i < plat_lista_num_elementos(lista); i++) {
            // Larger than the 1023 characters that an incident text can hold, so no row is cut
            // while reading it back.
            char t[1100];
            plat_lista_texto(lista, i, ultima, t, sizeof t);
            filas.push_back(std::string(t) + "/" + std::to_string(plat_lista_imagen(lista, i)));
        }
        return filas;
    }
    // The user presses the Cancel button (taken by the next message dispatch).
    static void pulsa_cancelar(progreso_t *p)
    {
        plat_rect_t r;
        ASSERT_TRUE(plat_ventana_rect(p->ventana->hwndCancelar, &r));
        plat_entrada_clic((r.izq + r.der) / 2, (r.arr + r.abj) / 2, PLAT_BOTON_IZQUIERDO);
    }
};

// The steps run in order on a single report, so each expected line and list depends on all the
// steps before it. Inserting or moving a step changes the results that follow.
TEST_F(ModoVentana, LineaDeMensajeEIncidencias)
{
    progreso_t *p = prg_crea_grande(NULL, NULL, "Trabajo");
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->ventana, nullptr);
    EXPECT_FALSE(p->modo_texto);
    EXPECT_NE(prg_ventana(p), nullptr);
    EXPECT_EQ(prg_ventana(p), wet_ventana(p->ventana));
    EXPECT_EQ(prg_ventana(p), p->ventana->hwnd);
    struct Paso {
        std::function<void()> hace;
        std::string linea;
        std::vector<std::string> incidencias;
    };
    // prg_incidencia adds its text to the open line, records the whole line and closes it: "D"
    // plus "Ee" gives "DEe", and "F" then starts afresh. prg_anyade_incidencia records the line
    // but leaves it open, so "G" gives "FG". An incident with empty text records "FG" unchanged
    // and still closes it, so "H" replaces it.
    const std::vector<Paso> pasos = {
        {[&] { prg_mensaje(p, "A"); }, "A", {}},
        {[&] { prg_mensaje(p, "B%d", 1); }, "AB1", {}},
        {[&] { prg_mensaje_temporal(p, "C"); }, "AB1C", {}},   // the line was still open
        {[&] { prg_mensaje(p, "D"); }, "D", {}},               // after a temporary: a new line
        {[&] { prg_incidencia(p, 0, 0, 1, "E%s", "e"); }, "DEe", {"DEe/1"}},
        {[&] { prg_mensaje(p, "F"); }, "F", {"DEe/1"}},        // the incident keeps its text
        {[&] { prg_anyade_incidencia(p, 0, 0, 3); }, "F", {"DEe/1", "F/3"}},
        {[&] { prg_mensaje(p, "G"); }, "FG", {"DEe/1", "F/3"}},
        {[&] { prg_incidencia(p, 0, 0, 2, "%s", ""); }, "FG", {"DEe/1", "F/3", "FG/2"}},
        {[&] { prg_mensaje_temporal(p, "H"); }, "H", {"DEe/1", "F/3", "FG/2"}},
    };
    for (size_t i = 0; i < pasos.size(); i++) {
        pasos[i].hace();
        EXPECT_EQ(linea(p), pasos[i].linea) << "paso " << i;
        EXPECT_EQ(incidencias(p), pasos[i].incidencias) << "paso " << i;
    }
    prg_fin(p);
    EXPECT_EQ(plat_ventana_num_ventanas(), 0);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

// The last two creation arguments give the list its date and time columns. The first two flags of
// each incident choose which of them that row fills; an unrequested cell stays empty but keeps its
// place, so the text is in column 2 in both rows. The third flag is the icon.
TEST_F(ModoVentana, FechaHoraEIconoDeCadaIncidencia)
{
    progreso_t *p = prg_crea_sin_fichero(NULL, NULL, "Trabajo", 25, 80, FALSO, CIERTO, CIERTO);
    prg_incidencia(p, 1, 0, 2, "con fecha");
    prg_incidencia(p, 0, 1, 0, "con hora");
    plat_hwnd_t lista = p->ventana->hwndIncidencias;
    ASSERT_EQ(plat_lista_num_columnas(lista), 3);
    char c[3][64];
    for (int col = 0; col < 3; col++) plat_lista_texto(lista, 0, col, c[col], sizeof c[col]);
    // The date is checked by its shape and the time just for not being empty, since their values
    // aren't fixed by the test.
    EXPECT_THAT(c[0], MatchesRegex("[0-9][0-9]/[0-9][0-9]/[0-9][0-9]"));
    EXPECT_STREQ(c[1], "");
    EXPECT_STREQ(c[2], "con fecha");
    EXPECT_EQ(plat_lista_imagen(lista, 0), 2);
    for (int col = 0; col < 3; col++) plat_lista_texto(lista, 1, col, c[col], sizeof c[col]);
    EXPECT_STREQ(c[0], "");
    EXPECT_STRNE(c[1], "");
    EXPECT_STREQ(c[2], "con hora");
    EXPECT_EQ(plat_lista_imagen(lista, 1), 0);
    prg_fin(p);
}

// An error must not go unnoticed behind a minimised window, so prg_incidencia_error restores it,
// while an incident with icon 2 does not. The error takes no icon argument, and its row gets icon
// 3.
TEST_F(ModoVentana, IncidenciaDeErrorDevuelveLaVentanaMinimizada)
{
    progreso_t *p = prg_crea_sin_fichero(NULL, NULL, "Trabajo", 25, 80, CIERTO, FALSO, FALSO);
    ASSERT_TRUE(plat_ventana_minimizada(p->ventana->hwnd));
    prg_incidencia(p, 0, 0, 2, "aviso");
    EXPECT_TRUE(plat_ventana_minimizada(p->ventana->hwnd));   // a warning leaves it so
    prg_incidencia_error(p, 0, 1, "Losa %d: sin recubrimiento", 3);
    EXPECT_FALSE(plat_ventana_minimizada(p->ventana->hwnd));
    EXPECT_EQ(linea(p), "Losa 3: sin recubrimiento");
    EXPECT_EQ(incidencias(p), (std::vector<std::string>{"aviso/2", "Losa 3: sin recubrimiento/3"}));
    prg_fin(p);
}

TEST_F(ModoVentana, TituloYBarra)
{
    progreso_t *p = prg_crea_grande(NULL, NULL, "Trabajo");
    plat_hwnd_t barra = p->ventana->hwndBarra;
    // The hexadecimal escape ends at "l" because that is not a hexadecimal digit. A letter from a
    // to f in that place would be read as part of the escape.
    prg_pon_titulo(p, "C\xA0lculo");   // OEM a-acute
    char t[64];
    plat_ventana_texto(p->ventana->hwnd, t, sizeof t);
    EXPECT_STREQ(t, "C\xE1lculo");      // the caption holds it in ANSI

    EXPECT_FALSE(plat_ventana_visible(barra));
    prg_muestra_barra(p, CIERTO);
    EXPECT_TRUE(plat_ventana_visible(barra));
    // posicion is the percentage of the range covered, without decimals: (valor - min) / (max -
    // min) * 100. From 0 to 3, the value 1 gives 33; from -2 to 2, the value 1 is three quarters
    // of the way and gives 75.
    struct Caso {
        double min, max, valor;
        int32_t posicion;
    };
    const Caso casos[] = {
        {0.0, 3.0, 0.0, 0}, {0.0, 3.0, 1.0, 33}, {0.0, 3.0, 3.0, 100}, {10.0, 20.0, 15.0, 50},
        {-2.0, 2.0, 1.0, 75},
    };
    for (const Caso &c : casos) {
        prg_pon_rango(p, c.min, c.max);
        // From the third case on, the bar comes from a position above zero (33, 100, 50), so this
        // shows that setting a range really moves it back.
        EXPECT_EQ(plat_barra_posicion(barra), 0) << c.min;   // the range puts the bar at min
        prg_pon_avance(p, c.valor);
        EXPECT_EQ(plat_barra_posicion(barra), c.posicion) << c.min << " " << c.max << " " << c.valor;
    }
    prg_muestra_barra(p, FALSO);
    EXPECT_FALSE(plat_ventana_visible(barra));
    prg_fin(p);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(ModoVentana, CancelarConElBotonYConfirmacion)
{
    progreso_t *p = prg_crea_grande(NULL, NULL, "Trabajo");
    // Kept apart because the record is freed by the confirmed cancel, and the handle is still
    // needed to check that the window is gone.
    plat_hwnd_t hwnd = p->ventana->hwnd;
    EXPECT_FALSE(plat_ventana_habilitada(p->ventana->hwndCancelar));
    // This first call is also what enables the Cancel button; without it the click queued below
    // would find the button disabled.
    EXPECT_EQ(prg_cancelado(&p), FALSO);                 // nothing asked: no question either
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
    EXPECT_TRUE(plat_ventana_habilitada(p->ventana->hwndCancelar));

    pulsa_cancelar(p);
    // The answer must be in the queue before the confirmation box opens, that is, before the calls
    // that take the click and ask.
    plat_caja_encola_respuesta(PLAT_ID_NO);
    prg_mensaje(p, "paso 1");                            // the click is taken here
    EXPECT_EQ(prg_cancelado(&p), FALSO);                 // No: the work goes on
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(plat_caja_num_mostradas(), 1);
    EXPECT_EQ(plat_caja_mostrada(0)->botones, PLAT_MB_SINO);
    // Answering No leaves the message line open as it was, so this text continues "paso 1". It
    // also clears the request, so the next prg_cancelado does not ask again.
    prg_mensaje(p, " y 2");
    EXPECT_EQ(linea(p), "paso 1 y 2");
    EXPECT_EQ(prg_cancelado(&p), FALSO);                 // no new request: no new question
    EXPECT_EQ(plat_caja_num_mostradas(), 1);

    pulsa_cancelar(p);
    plat_caja_encola_respuesta(PLAT_ID_SI);
    prg_mensaje(p, "paso 3");
    // A confirmed cancel ends the report by itself, so prg_fin must not follow.
    EXPECT_EQ(prg_cancelado(&p), CIERTO);
    EXPECT_EQ(p, nullptr);                               // record freed, window gone
    EXPECT_FALSE(plat_ventana_valida(hwnd));
    EXPECT_EQ(plat_caja_num_mostradas(), 2);
    EXPECT_EQ(plat_ventana_num_ventanas(), 0);
}

// The wait for a locked file: a small window shown minimised, a retry every
// second, the window brought back at the fourth failed retry.
struct Reintentos {
    int exito_en = 0;         // the retry that succeeds (0: none)
    int restaura_en = 4;
    int hechos = 0;
    std::vector<uint64_t> veces;
    BOOL minimizada_al_restaurar = FALSO;
};

// Timer callback that plays one retry: it notes the virtual time, then returns CIERTO to end the
// wait or FALSO to be called again at the next tick.
BOOL reintenta(progreso_t *p, void *dato)
{
    Reintentos *r = static_cast<Reintentos *>(dato);
    r->hechos++;
    r->veces.push_back(plat_reloj_ms());
    // Success is checked before the message is written, so the successful retry leaves the line
    // showing the one before it: with exito_en at 6 the last text is "Intento 5".
    if (r->exito_en != 0 && r->hechos >= r->exito_en) return CIERTO;
    prg_mensaje_temporal(p, "Intento %d", r->hechos);
    if (r->hechos == r->restaura_en) {
        // Read before prg_restaura, which changes it. The comparison with restaura_en is by
        // equality, so the window is restored once and not at each later retry.
        r->minimizada_al_restaurar = plat_ventana_minimizada(p->ventana->hwnd);
        prg_restaura(p);
    }
    return FALSO;
}

// Checks that the callback runs at exact multiples of the period and stops on success. Successes
// at retries 6 and 5 pass through the restore at the fourth; a success at retry 2 comes earlier,
// so that window must still be minimised.
TEST_F(ModoVentana, FuncionDelTemporizadorEnTiempoVirtual)
{
    struct Caso {
        int32_t periodo;
        int exito_en;
    };
    for (const Caso c : {Caso{1000, 6}, Caso{500, 2}, Caso{2500, 5}}) {
        plat_ventana_reinicia();
        progreso_t *p = prg_crea_sin_fichero(NULL, NULL, "Esperando fichero bloqueado", 3, 24, CIERTO, FALSO, FALSO);
        EXPECT_TRUE(plat_ventana_minimizada(p->ventana->hwnd));
        prg_pon_temporizador(p, c.periodo);
        prg_mensaje_temporal(p, "Intentando acceso...");
        Reintentos r;
        r.exito_en = c.exito_en;
        prg_pon_funcion_temporizador(p, reintenta, &r);
        uint64_t t0 = plat_reloj_ms();

        progreso_t *antes = p;
        EXPECT_EQ(prg_espera(&p), FALSO);                 // finished: the report stays
        ASSERT_EQ(p, antes);
        std::vector<uint64_t> esperadas;
        // Retry i is due i whole periods after the wait begins: with a period of 500 and success
        // at the second, the expected times are t0 + 500 and t0 + 1000.
        for (int i = 1; i <= c.exito_en; i++) esperadas.push_back(t0 + static_cast<uint64_t>(i) * c.periodo);
        EXPECT_EQ(r.veces, esperadas) << c.periodo;
        std::string ultimo = c.exito_en > 1 ? "Intento " + std::to_string(c.exito_en - 1) : "Intentando acceso...";
        EXPECT_EQ(linea(p), ultimo);
        if (c.exito_en > r.restaura_en) {
            EXPECT_TRUE(r.minimizada_al_restaurar);
            EXPECT_FALSE(plat_ventana_minimizada(p->ventana->hwnd));
            EXPECT_TRUE(plat_ventana_visible(p->ventana->hwnd));
        } else {
            EXPECT_TRUE(plat_ventana_minimizada(p->ventana->hwnd));
        }
        // r belongs to this turn of the loop and the report holds its address, so the callback is
        // withdrawn before the report is closed.
        prg_pon_funcion_temporizador(p, NULL, NULL);
        prg_fin(p);
        EXPECT_EQ(plat_ventana_num_ventanas(), 0);
        EXPECT_EQ(r.hechos, c.exito_en);                  // no tick after the end
    }
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

// Closing the window during a wait counts as a cancel request and asks for confirmation. Yes ends
// the wait with CIERTO and frees the report; No resumes the wait until the callback finishes.
TEST_F(ModoVentana, EsperaCanceladaConElCierreDeLaVentana)
{
    struct Caso {
        int respuesta;
        BOOL resultado;
    };
    for (const Caso c : {Caso{PLAT_ID_SI, CIERTO}, Caso{PLAT_ID_NO, FALSO}}) {
        plat_ventana_reinicia();
        // The box count is reset for each case, so the check for exactly one box holds in the
        // second case too.
        plat_caja_reinicia();
        progreso_t *p = prg_crea_grande(NULL, NULL, "Trabajo");
        plat_hwnd_t hwnd = p->ventana->hwnd;
        Reintentos r;
        r.exito_en = 5;
        // Beyond the five retries of this test, so the callback does not restore the window here.
        r.restaura_en = 99;
        // No period is set, so the default of one second applies. The pause of 2500 ms puts the
        // close between the second and third ticks, which is why a Yes leaves hechos at 2.
        prg_pon_funcion_temporizador(p, reintenta, &r);
        plat_entrada_pausa(2500);                         // the user closes the window at 2.5 s
        plat_entrada_orden(reinterpret_cast<uintptr_t>(hwnd), PLAT_SC_CLOSE);
        plat_caja_encola_respuesta(c.respuesta);

        EXPECT_EQ(prg_espera(&p), c.resultado);
        EXPECT_EQ(plat_caja_num_mostradas(), 1);
        if (c.resultado) {
            EXPECT_EQ(p, nullptr);
            EXPECT_FALSE(plat_ventana_valida(hwnd));
            EXPECT_EQ(r.hechos, 2);                       // ticks at 1 s and 2 s only
        } else {
            ASSERT_NE(p, nullptr);                        // No: waited on until finished
            EXPECT_EQ(r.hechos, 5);
            prg_pon_funcion_temporizador(p, NULL, NULL);
            prg_fin(p);
        }
        EXPECT_EQ(plat_ventana_num_ventanas(), 0);
    }
}

// A report opened inside another one: the inner window is owned by the
// outer one, which stays disabled until the inner report ends; each keeps
// its own line and incidents.
TEST_F(ModoVentana, InformesAnidados)
{
    progreso_t *fuera = prg_crea_grande(NULL, NULL, "Fuera");
    prg_mensaje(fuera, "fuera");
    plat_hwnd_t hfuera = fuera->ventana->hwnd;
    EXPECT_TRUE(plat_ventana_habilitada(hfuera));

    progreso_t *dentro = prg_crea_pequenyo(hfuera, NULL, "Dentro");
    EXPECT_EQ(plat_ventana_propietario(dentro->ventana->hwnd), hfuera);
    EXPECT_FALSE(plat_ventana_habilitada(hfuera));
    prg_mensaje(dentro, "dentro");
    // The outer report can still be written to while its window is disabled. The text joins its
    // own open line and leaves the inner line untouched.
    prg_incidencia(fuera, 0, 0, 1, " sigue");
    EXPECT_EQ(linea(dentro), "dentro");
    EXPECT_EQ(linea(fuera), "fuera sigue");
    EXPECT_EQ(prg_cancelado(&dentro), FALSO);
    prg_fin(dentro);
    EXPECT_TRUE(plat_ventana_habilitada(hfuera));
    EXPECT_EQ(incidencias(fuera), std::vector<std::string>{"fuera sigue/1"});

    // A whole inner report run from the outer report's timer callback while
    // the outer one waits: the inner calls dispatch messages too.
    struct Estado {
        int ticks = 0;
        std::string linea_interna;
    } e;
    prg_pon_funcion_temporizador(
        fuera,
        [](progreso_t *p, void *dato) -> BOOL {
            Estado *e = static_cast<Estado *>(dato);
            // The first tick returns FALSO and keeps the wait going; the second opens the inner
            // report with ticks at 2, hence the text "x2".
            if (++e->ticks < 2) return FALSO;
            progreso_t *q = prg_crea_pequenyo(p->ventana->hwnd, NULL, "Paso");
            prg_mensaje(q, "x%d", e->ticks);
            prg_mensaje(q, "y");
            // Copied before prg_fin, which destroys the inner window holding the line.
            e->linea_interna = linea(q);
            prg_fin(q);
            return CIERTO;
        },
        &e);
    EXPECT_EQ(prg_espera(&fuera), FALSO);
    // Each entry to the callback adds one, so a count of 2 also shows that the messages dispatched
    // by the inner report did not enter it again.
    EXPECT_EQ(e.ticks, 2);
    EXPECT_EQ(e.linea_interna, "x2y");
    EXPECT_EQ(linea(fuera), "fuera sigue");
    EXPECT_TRUE(plat_ventana_habilitada(hfuera));
    prg_pon_funcion_temporizador(fuera, NULL, NULL);
    prg_fin(fuera);
    EXPECT_EQ(plat_ventana_num_ventanas(), 0);
}

}   // namespace
