// Tests of the calculator dialog run headless: fields entered with the
// keyboard, limits that cannot be left, OK in error, "V", the slider and its
// step, and a repaint that must not type the opening key again.
#include <functional>

#include "calcula.h"
#include "dlgcalc.h"
#include "dlginfo.h"
#include "raton.h"
#include "prueba_dialogo.h"

namespace {

// Steps run one at a time once the input of the previous one has been
// taken and a few events have passed; with none left the run is cancelled.
static std::vector<std::function<void()>> s_pasos;
// Index of the next step to run. Once it reaches the size of s_pasos, the observer closes the
// dialog instead of running a step.
static size_t s_paso = 0;
// Consecutive observer calls that found no input waiting. Pending input sets it back to zero.
static int s_quietos = 0;
// Drives every test from inside the running dialog. A step runs on the fourth quiet call in a row,
// so the keys and clicks queued by the step before have been taken and had their effect. When no
// steps are left it ends the dialog with result 0, so a dialog that failed to accept shows up as a
// wrong result and does not wait forever.
static void observador()
{
    if (plat_entrada_pendientes() != 0) {
        s_quietos = 0;
        return;
    }
    if (++s_quietos < 4) return;
    s_quietos = 0;
    // The index moves on before the step's body runs, so a step that let the observer in again
    // would not be repeated.
    if (s_paso < s_pasos.size()) s_pasos[s_paso++]();
    else dlg_TerminaDlog(0);
}
static BOOL sin_bloqueo() { return FALSO; }

class DlgCalc : public PruebaDialogo {
protected:
    void SetUp() override
    {
        PruebaDialogo::SetUp();
        res_InicRecursos(ENTORNO_RECURSOS, 1);
        plat_ventana_pon_gancho_bloqueo(sin_bloqueo);
        dlgcalc_pon_observador(observador);
        // These statics outlive a test, and the steps hold references to the locals of the test
        // that set them, so nothing may be left over for the next one.
        s_pasos.clear();
        s_paso = 0;
        s_quietos = 0;
        calc_reinicia();
        rat_Inicializa();   // the pointer away from the slider
    }
    void TearDown() override
    {
        dlgcalc_pon_observador(nullptr);
        PruebaDialogo::TearDown();
    }
    // Must be called before dlgcalc_ejecuta, which returns only when the dialog has ended. That is
    // why steps may capture the test's locals by reference.
    void pasos(std::vector<std::function<void()>> p)
    {
        s_pasos = std::move(p);
        s_paso = 0;
    }
    // Looks in the current dialog, so it is for use inside steps, while the dialog is open.
    static qitem item(int16_t id) { return dlg_GetItem(dlg_GetDlogPtr(), id); }
    static void clic_item(int16_t id)
    {
        plat_rect_t r;
        plat_ventana_rect(item(id)->hWControl, &r);
        plat_entrada_clic((r.izq + r.der) / 2, (r.arr + r.abj) / 2, 0);
    }
    // A point of the dialog's client area in screen pixels.
    static plat_punto_t en_pantalla(int x, int y)
    {
        plat_punto_t p = {x, y};
        plat_ventana_cliente_a_pantalla(dlg_GetDlogPtr()->hdlg, &p);
        return p;
    }
    // Field text without its leading padding. A field of blanks gives an empty string; without
    // that check substr would throw on npos. Trailing blanks stay.
    static std::string texto(int16_t i)
    {
        std::string t = dlgcalc_texto_campo(i);
        size_t a = t.find_first_not_of(' ');
        return a == std::string::npos ? "" : t.substr(a);
    }
    // Reads the first n field values, field 0 first. The tests call it after the dialog has ended,
    // and it works after a cancel too.
    std::vector<double> valores(int n)
    {
        std::vector<double> v(n);
        dlgcalc_valores(v.data(), static_cast<int16_t>(n));
        return v;
    }
};

// Entry starts in the highest field: "12" goes to field 1, Enter moves to field 0, which takes
// "7", and Enter there accepts. Hence {7, 12}, the reverse of typing order.
TEST_F(DlgCalc, DosCamposXIntroYIntro)
{
    const double dft[2] = {4, 10};
    const char *textos[2] = {"Coord. Y", "Coord. X"};
    int activo_tras_x = -9;
    pasos({[] { plat_entrada_escribe("12"); plat_entrada_tecla(PLAT_VK_RETURN); },
           [&] { activo_tras_x = dlgcalc_campo_activo(); plat_entrada_escribe("7"); plat_entrada_tecla(PLAT_VK_RETURN); }});
    EXPECT_EQ(dlgcalc_ejecuta(5, 0.5, dft, textos, 2, CIERTO, nullptr, nullptr, nullptr, 0), 1);
    EXPECT_EQ(activo_tras_x, 0);            // X first (field 1), then Y
    EXPECT_EQ(valores(2), (std::vector<double>{7, 12}));
    EXPECT_EQ(atr_Pendientes(), 0);
}

// The "6" typed in field 1 is replaced by "8" on coming back to it. Home accepts from field 1 even
// though the sixth argument is FALSO, where Enter would not finish the dialog.
TEST_F(DlgCalc, FlechasEntreCamposEInicioAcepta)
{
    const double dft[2] = {1, 2};
    const char *textos[2] = {"Y", "X"};
    int tras_arriba = -9, tras_abajo = -9;
    pasos({[] { plat_entrada_escribe("6"); plat_entrada_tecla(PLAT_VK_UP); },
           [&] { tras_arriba = dlgcalc_campo_activo(); plat_entrada_tecla(PLAT_VK_DOWN); },
           [&] { tras_abajo = dlgcalc_campo_activo(); plat_entrada_escribe("8"); plat_entrada_tecla(PLAT_VK_HOME); }});
    EXPECT_EQ(dlgcalc_ejecuta(5, 0.5, dft, textos, 2, FALSO, nullptr, nullptr, nullptr, 0), 1);
    EXPECT_EQ(tras_arriba, 0);              // previous wraps from the highest field to field 0
    EXPECT_EQ(tras_abajo, 1);               // next from field 0 wraps to the last
    EXPECT_EQ(valores(2), (std::vector<double>{1, 8}));   // field 0 kept its default, X retyped
}

TEST_F(DlgCalc, SinTerminarConIntroLaVueltaNoAcepta)
{
    const double dft[1] = {3};
    const char *textos[1] = {""};
    int activo = -9;
    // With a single field, Enter wraps round to the same field. The 8 has been taken by then, so
    // it is still read back after Escape returns 0.
    pasos({[] { plat_entrada_escribe("8"); plat_entrada_tecla(PLAT_VK_RETURN); },
           [&] { activo = dlgcalc_campo_activo(); plat_entrada_tecla(PLAT_VK_ESCAPE); }});
    EXPECT_EQ(dlgcalc_ejecuta(5, 0.5, dft, textos, 1, FALSO, nullptr, nullptr, nullptr, 0), 0);
    EXPECT_EQ(activo, 0);                   // still open on its only field
    EXPECT_EQ(valores(1)[0], 8);
}

TEST_F(DlgCalc, UnValorFueraDeLimitesNoSeDejaAtras)
{
    const double dft[1] = {4}, mn[1] = {0}, mx[1] = {10};
    const char *textos[1] = {"Valor"};
    int pitidos = -1, ultimo = -1;
    std::string mostrado;
    // 20 is above the maximum of 10, so Enter beeps and puts back 4. The second step reads beep
    // and text before typing, since its own Enter closes the dialog.
    pasos({[] { plat_entrada_escribe("20"); plat_entrada_tecla(PLAT_VK_RETURN); },
           [&] {
               pitidos = plat_num_pitidos();
               ultimo = plat_ultimo_pitido();
               mostrado = texto(0);
               plat_entrada_escribe("5");
               plat_entrada_tecla(PLAT_VK_RETURN);
           }});
    EXPECT_EQ(dlgcalc_ejecuta(5, 0.5, dft, textos, 1, CIERTO, nullptr, mn, mx, 0), 1);
    EXPECT_GT(pitidos, 0);
    EXPECT_EQ(ultimo, PLAT_PITIDO_INFORMACION);
    EXPECT_EQ(mostrado, "4");               // the last valid value is back
    EXPECT_EQ(valores(1)[0], 5);
}

TEST_F(DlgCalc, AceptarConErrorPitaYSigueAbierto)
{
    const double dft[1] = {1};
    const char *textos[1] = {"Valor"};
    bool abierto = false;
    std::string mostrado;
    // The division by zero leaves the engine in error, so the first click on item 25 only beeps
    // and restores the field. After "C7" the same click accepts 7.
    pasos({[] { plat_entrada_escribe("8/0="); },
           [] { clic_item(25); },
           [&] {
               abierto = dlg_GetDlogPtr() != nullptr;
               mostrado = texto(0);
               EXPECT_EQ(plat_ultimo_pitido(), PLAT_PITIDO_INFORMACION);
               plat_entrada_escribe("C7");
               clic_item(25);
           }});
    EXPECT_EQ(dlgcalc_ejecuta(5, 0.5, dft, textos, 1, CIERTO, nullptr, nullptr, nullptr, 0), 1);
    EXPECT_TRUE(abierto);
    EXPECT_EQ(mostrado.substr(0, 1), "1");  // restored: the error's value was never taken
    EXPECT_EQ(valores(1)[0], 7);
}

// The key works in lower case, and its beep differs from the one for a refused value. The typed 9
// is dropped and Enter then accepts 4.5.
TEST_F(DlgCalc, VDevuelveElValorPorDefecto)
{
    const double dft[1] = {4.5};
    const char *textos[1] = {"Valor"};
    std::string antes, despues;
    pasos({[] { plat_entrada_escribe("9"); },
           [&] { antes = texto(0); plat_entrada_escribe("v"); },
           [&] {
               despues = texto(0);
               EXPECT_EQ(plat_ultimo_pitido(), PLAT_PITIDO_EXCLAMACION);
               plat_entrada_tecla(PLAT_VK_RETURN);
           }});
    EXPECT_EQ(dlgcalc_ejecuta(5, 0.5, dft, textos, 1, CIERTO, nullptr, nullptr, nullptr, 0), 1);
    EXPECT_EQ(antes, "9");
    EXPECT_EQ(despues, "4.5");
    EXPECT_EQ(valores(1)[0], 4.5);
}

TEST_F(DlgCalc, LaReglaAUnCuartoDaUnCuartoDelRango)
{
    const double dft[1] = {0};
    const char *textos[1] = {"Valor"};
    std::string mostrado, fuera;
    // Hovering only previews the value, and leaving the slider brings the field's own text back.
    // The click in the last step both takes the value and accepts the dialog, with no Enter.
    pasos({[] {
               int16_t izq, der, y;
               dlgcalc_area_regla(&izq, &der, &y);
               plat_punto_t p = en_pantalla(izq + (der - izq) / 4, y);
               plat_entrada_mueve(p.x, p.y);
           },
           [&] {
               mostrado = dlgcalc_texto_campo(0);
               plat_punto_t p = en_pantalla(2, 2);   // off the slider: the engine's text again
               plat_entrada_mueve(p.x, p.y);
           },
           [&] {
               fuera = texto(0);
               int16_t izq, der, y;
               dlgcalc_area_regla(&izq, &der, &y);
               plat_punto_t p = en_pantalla(izq + (der - izq) / 4, y);
               plat_entrada_clic(p.x, p.y, 0);
           }});
    EXPECT_EQ(dlgcalc_ejecuta(10, 0.25, dft, textos, 1, CIERTO, nullptr, nullptr, nullptr, 0), 1);
    // Read raw, without texto(), because the padding is part of the check. The two decimals follow
    // from the 0.25 step.
    EXPECT_EQ(mostrado, "G              2.50");
    EXPECT_EQ(fuera, "0");
    EXPECT_DOUBLE_EQ(valores(1)[0], 2.5);
}

TEST_F(DlgCalc, PasosYDecimalesDeLaRegla)
{
    // Decimals needed to write the step, at most 6, as 1e-9 shows. Zero, negative, infinite and
    // NaN steps give -1.
    struct { double paso; int decimales; } pasos_[] = {
        {0.1, 1}, {0.25, 2}, {0.3, 1}, {1, 0}, {5, 0}, {0.001, 3}, {1e-9, 6},
        {0, -1}, {-0.5, -1}, {HUGE_VAL, -1}, {NAN, -1},
    };
    for (const auto &c : pasos_) EXPECT_EQ(dlgcalc_decimales_paso(c.paso), c.decimales) << c.paso;
    // The value is dx / ancho * regla taken to the nearest multiple of the step. 37 of 200 on a
    // range of 10 is 1.85, which gives 1.9 with step 0.1 and 1.8 (six steps) with step 0.3.
    struct { int32_t dx, ancho; double regla, paso, valor; } valores_[] = {
        {50, 200, 10, 0.25, 2.5}, {200, 200, 10, 0.25, 10}, {400, 200, 10, 0.25, 10},   // never beyond the range
        {37, 200, 10, 0.1, 1.9}, {37, 200, 10, 0.3, 1.8}, {10, 0, 10, 0.25, 0},          // a slider of no width
        {10, 200, 10, 0, 0}, {10, 200, 10, NAN, 0},                                      // refused steps
    };
    for (const auto &c : valores_)
        EXPECT_NEAR(dlgcalc_valor_regla(c.dx, c.ancho, c.regla, c.paso), c.valor, 1e-12) << c.dx << " " << c.paso;
}

// With a step of 0 the click halfway along neither changes the 6 nor closes the dialog, so Enter
// is still needed to accept.
TEST_F(DlgCalc, UnaReglaSinPasoNoDaNada)
{
    const double dft[1] = {6};
    const char *textos[1] = {"Valor"};
    std::string mostrado;
    pasos({[] {
               int16_t izq, der, y;
               dlgcalc_area_regla(&izq, &der, &y);
               plat_punto_t p = en_pantalla(izq + (der - izq) / 2, y);
               plat_entrada_clic(p.x, p.y, 0);
           },
           [&] { mostrado = texto(0); plat_entrada_tecla(PLAT_VK_RETURN); }});
    EXPECT_EQ(dlgcalc_ejecuta(10, 0, dft, textos, 1, CIERTO, nullptr, nullptr, nullptr, 0), 1);
    EXPECT_EQ(mostrado, "6");
    EXPECT_EQ(valores(1)[0], 6);
}

TEST_F(DlgCalc, RepintarNoVuelveATeclearLaTeclaInicial)
{
    const double dft[1] = {0};
    const char *textos[1] = {"Valor"};
    std::string tras_repintar;
    // Two repaints in separate steps, so each has events of its own to be painted in. If painting
    // typed the opening key again, the field would no longer read "3".
    pasos({[] { plat_ventana_invalida(dlg_GetDlogPtr()->hdlg, nullptr, CIERTO); },
           [] { plat_ventana_invalida(dlg_GetDlogPtr()->hdlg, nullptr, CIERTO); },
           [&] { tras_repintar = texto(0); plat_entrada_tecla(PLAT_VK_RETURN); }});
    EXPECT_EQ(dlgcalc_ejecuta(10, 0.25, dft, textos, 1, CIERTO, nullptr, nullptr, nullptr, '3'), 1);
    EXPECT_EQ(tras_repintar, "3");
    EXPECT_EQ(valores(1)[0], 3);
}

}   // namespace
