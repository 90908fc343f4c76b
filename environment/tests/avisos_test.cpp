// The prompt line and its messages, the exit question, the pointer help,
// the about box and the crack-width dialog.
#include "prueba_entorno.h"

#include "acercade.h"
#include "final.h"
#include "herram.h"
#include "undoredo.h"

namespace {

// Starts the shell for each test and checks what a user would see: the message line's text and
// background, the exit question, the help window, the about box and the crack-width dialog.
// Dialogs are driven by observer functions that act on the open dialog, with file-level variables
// carrying the script in and the findings out. Those variables outlive a test, so each test sets
// the ones it relies on before it opens a dialog.
class Avisos : public PruebaEntorno {
protected:
    void SetUp() override
    {
        PruebaEntorno::SetUp();
        arranca();
    }
    // The line's text comes back as an allocated copy that must be freed with cad_libera; a null
    // text reads as an empty string.
    std::string linea()
    {
        char *t = nullptr;
        int16_t f, b;
        lm_GetMensaje(&t, &f, &b);
        std::string r = t != nullptr ? t : "";
        if (t != nullptr) cad_libera(t);
        return r;
    }
    int16_t fondo()
    {
        char *t = nullptr;
        int16_t f = 0, b = 0;
        lm_GetMensaje(&t, &f, &b);
        if (t != nullptr) cad_libera(t);
        return b;
    }
};

// The texts hold %s, %d and %n on purpose: had one been used as a format, the line would differ
// from what was written or the call would read arguments that do not exist.
TEST_F(Avisos, LosTextosSalenComoDatosNoComoFormatos)
{
    mens_escribe_texto("Obra al 100%s de %d.txt");
    EXPECT_EQ(linea(), "Obra al 100%s de %d.txt");
    EXPECT_EQ(fondo(), 15);
    mens_escribe_aviso("50% hecho");
    EXPECT_EQ(linea(), "50% hecho");
    EXPECT_EQ(fondo(), 12);
    mens_registro_t r = {"base %n", "Calculando %s", "3%"};
    mens_escribe_mensaje(&r);
    // The message form joins the record's second and third texts without a gap, and the first one
    // does not appear.
    EXPECT_EQ(linea(), "Calculando %s3%");
    mens_escribe_info(&r);
    std::string l = linea();
    EXPECT_EQ(l.substr(0, 13), "Calculando %s");
    EXPECT_EQ(l.substr(l.size() - 2), "3%");   // right-aligned at the end of the line
    EXPECT_EQ(fondo(), 11);
}

TEST_F(Avisos, ElIndicadorSeGuardaMientrasHayUnMensaje)
{
    mens_escribe_texto("Leyendo");
    mens_pon_textos("Indique el primer punto", "F1 ayuda", 7, 11);
    EXPECT_EQ(linea(), "Leyendo");   // stored, not shown
    met_fin_mensaje();
    std::string l = linea();
    // The prompt has 23 characters and the help text 8, so the two checks cover the start and the
    // end of the line and leave the padding between them free.
    EXPECT_EQ(l.substr(0, 23), "Indique el primer punto");
    EXPECT_EQ(l.substr(l.size() - 8), "F1 ayuda");
    EXPECT_FALSE(lm_HayMensaje());
    mens_pon_textos(nullptr, nullptr, 7, 3);
    EXPECT_EQ(linea(), "  ");
    EXPECT_EQ(fondo(), 3);
    // a value too long to stand at the end goes after one blank
    std::string largo(static_cast<size_t>(lm_Ancho() - 3), 'a');
    // The long text leaves three columns, too few for a blank and five digits: on a line of 80 it
    // takes 77 and the whole comes to 83. The test expects the full text all the same, not a cut
    // one.
    met_info2(largo.c_str(), "12345");
    EXPECT_EQ(linea(), largo + " 12345");
}

// A text named by number reaches the line as the catalog's text, in the
// prompt and in a message alike, and the two texts of the prompt each.
TEST_F(Avisos, LosNumerosDelCatalogoSalenComoSusTextos)
{
    msg_selecciona_catalogo(MSG_CATALOGO_ENTORNO, 1);
    const std::string a = msg_texto_actual(865), b = msg_texto_actual(866);
    // An empty catalog text would make the comparisons below pass without proving anything, so the
    // test stops here.
    ASSERT_FALSE(a.empty());
    mens_pon_textos("#865#", "#866# 2", 7, 11);
    std::string l = linea();
    EXPECT_EQ(l.substr(0, a.size()), a);
    EXPECT_EQ(l.substr(l.size() - b.size() - 2), b + " 2");
    // No "#86" may remain, which shows that both references were replaced and not merely followed
    // by their texts.
    EXPECT_EQ(l.find("#86"), std::string::npos) << l;
    mens_escribe_texto("#865#: hecho");
    EXPECT_EQ(linea(), a + ": hecho");
    met_fin_mensaje();
}

static bool s_con_casilla = false;
static bool s_marca = false;
static uint16_t s_tecla = PLAT_VK_RETURN;
// The observer may be called many times for one dialog, so it remembers the last one and acts
// once: it notes whether there is a check box, flips it if asked, and then sends the closing key.
// The order matters, because the key must find the box already marked.
static int16_t mira_caja(qdlog d, qevt)
{
    static qdlog ultima = nullptr;
    if (d == ultima) return 1;
    ultima = d;
    s_con_casilla = false;
    for (qitem it = d->primerItem; it != nullptr; it = it->siguiente)
        if (it->tipo == _CajaChequeo) {
            s_con_casilla = true;
            if (s_marca) dlg_MarcaItem(it, !dlg_ItemMarcado(it));
        }
    plat_entrada_tecla(s_tecla);
    return 1;
}

TEST_F(Avisos, PreguntaDeSalida)
{
    di_PonObservador(mira_caja, nullptr);
    struct {
        bool con_opcion, marca;
        uint16_t tecla;
        int16_t resultado, opcion;
    } casos[] = {
        {false, false, PLAT_VK_RETURN, 1, 0},
        {false, false, PLAT_VK_ESCAPE, 0, 0},
        {true, true, PLAT_VK_RETURN, 1, 1},
        {true, true, PLAT_VK_ESCAPE, 0, 0},   // cancel leaves it as it was
        {true, false, PLAT_VK_RETURN, 1, 0},
    };
    for (const auto &c : casos) {
        s_marca = c.marca;
        s_tecla = c.tecla;
        int16_t opcion = 0;
        // Passing no option pointer is what asks for a dialog without the check box, which the
        // observer's finding confirms.
        int16_t r = final_confirma(c.con_opcion ? &opcion : nullptr);
        EXPECT_EQ(r, c.resultado);
        EXPECT_EQ(s_con_casilla, c.con_opcion);
        EXPECT_EQ(opcion, c.opcion);
    }
    // a "%" in a caller's text is shown, not formatted
    s_tecla = PLAT_VK_RETURN;
    EXPECT_EQ(final_pregunta(nullptr, "Salir", "Guardar 100%s %n"), 1);
}

// Adds a small menu whose entries give the pointer something to rest on, and a clock moved by
// hand, so that the waits take no real time.
class Ayuda : public Avisos {
protected:
    opcion_menu_t m0[3] = {{200, MENU_TEXTO_FIJO, const_cast<char *>("Con ayuda"), MENU_HABILITADA, nullptr},
                           {201, MENU_TEXTO_FIJO, const_cast<char *>("Otra"), MENU_HABILITADA, nullptr},
                           {-1, MENU_TEXTO_FIJO, nullptr, MENU_FIN, nullptr}};
    void SetUp() override
    {
        Avisos::SetUp();
        const opcion_menu_t *const m[2] = {m0, nullptr};
        ctrlm_pon_menus(m);
    }
    // The pointer stays; the clock moves on and one pass runs.
    void espera(uint64_t ms)
    {
        plat_reloj_avanza(ms);
        // An empty message gives the pass something to handle without moving the pointer, which
        // would disturb the rest time under test.
        plat_mensaje_publica(s_WinProg.hWndMain, PLAT_WM_NULL, 0, 0);
        pasa();
    }
    void sobre_opcion(int i)
    {
        int x, y;
        centro_opcion(0, i, &x, &y);
        mueve(x, y);
    }
};

TEST_F(Ayuda, TrasElTiempoDeReposoUnaSolaVez)
{
    sobre_opcion(0);
    // At 400 ms the help must still be closed; the next wait brings the rest to 1400 ms, past the
    // default second.
    espera(400);
    EXPECT_FALSE(hlp_HayVentanaAyuda());
    espera(1000);
    ASSERT_TRUE(hlp_HayVentanaAyuda());
    plat_hwnd_t v = hlp_VentanaAyuda();
    espera(3000);
    EXPECT_EQ(hlp_VentanaAyuda(), v);   // the same window, not a second one
    sobre_opcion(1);
    EXPECT_FALSE(hlp_HayVentanaAyuda());   // another entry closes it at once
    espera(1200);
    EXPECT_TRUE(hlp_HayVentanaAyuda());
}

// "abc" and "0" fall back to one second, so help is open after 1100 ms. "3" means three seconds:
// closed at 1100 ms, open at 3100 ms.
TEST_F(Ayuda, TiempoQueNoEsUnNumeroEsUnSegundo)
{
    for (const char *t : {"abc", "0", "3"}) {
        // Each round ends with the window open and the pointer on the entry, so the state is
        // cleared and the pointer taken elsewhere before the next value is tried.
        hlp_Reinicia();
        ayu_reinicia();
        hlp_CierraVentanaAyuda();
        EntornoPrueba e("TIEMPO", t);
        mueve(5, 5);
        sobre_opcion(0);
        espera(1100);
        EXPECT_EQ(hlp_HayVentanaAyuda() != FALSO, strcmp(t, "3") != 0) << t;
        espera(2000);
        EXPECT_TRUE(hlp_HayVentanaAyuda()) << t;
    }
}

static int s_vivo = 0;
static void *copiar(void *d, int32_t) { return new int(*static_cast<int *>(d)); }
static void destruir(void *d, int32_t) { delete static_cast<int *>(d); }
static int comparar(void *g, void *d, int32_t) { return *static_cast<int *>(g) == *static_cast<int *>(d); }
// The handler receives a copy made by copiar and owns it, so it takes the value over and then
// deletes it.
static int tratar(void *nuevo, void *, int32_t, void *)
{
    s_vivo = *static_cast<int *>(nuevo);
    delete static_cast<int *>(nuevo);
    return 0;
}

TEST_F(Ayuda, ElementoDeDeshacerConElNombreDelPaso)
{
    lsb_boton_t *b = lsb_boton(25, lsv_barBotones);
    mueve(b->x + 2, b->y + 2);
    const char *extra = "x";
    int linea = 0;
    BOOL en_menu = CIERTO;
    EXPECT_EQ(ayu_ElementoBajoPuntero(&extra, &linea, &en_menu), 25);
    EXPECT_EQ(extra, nullptr);   // nothing to undo: the text alone
    EXPECT_FALSE(en_menu);
    EXPECT_EQ(ayu_texto_elemento(25), 1694);
    unre_crea();
    unre_registra_funciones(copiar, destruir, comparar, tratar, nullptr);
    unre_antes_de_accion(&s_vivo, 1, "Mover pilar");
    // The value changes from 0 to 5 between the two calls, so the recorded step holds a real
    // difference.
    s_vivo = 5;
    unre_despues_de_accion(&s_vivo, 1, "Mover pilar");
    ASSERT_TRUE(unre_posible_UNDO());
    ayu_ElementoBajoPuntero(&extra, &linea, &en_menu);
    // Stops the test on a null name, which the string comparison after it could not take.
    ASSERT_NE(extra, nullptr);
    EXPECT_STREQ(extra, "Mover pilar");
    char *t = hlp_TextoAyuda(1694, CIERTO, extra);
    EXPECT_STREQ(t, "Deshacer Mover pilar");
    cad_libera(t);
    unre_libera();
    // the angle literal has no help (status-line events take the row of the buttons bar)
    lsb_boton_t *l = lsb_boton(7, lsv_barBotones);
    mueve(l->x + 2, l->y + 2);
    EXPECT_EQ(ayu_ElementoBajoPuntero(&extra, &linea, &en_menu), AYU_NINGUNO);
}

static int s_acciones = 0;
static void accion(void) { s_acciones++; }

// With VELKTEST set no box is opened and the action runs directly. The second call has no action
// to run and only has to return.
TEST_F(Avisos, AcercaDeEnUnaPruebaSoloEjecutaLaAccion)
{
    EntornoPrueba e("VELKTEST", "1");
    s_acciones = 0;
    inf_AcercaDe(nullptr, accion);
    EXPECT_EQ(s_acciones, 1);
    inf_AcercaDe("VELKENT ", nullptr);
}

TEST_F(Avisos, AcercaDeConOpcionLaEjecutaYVuelve)
{
    UnidadPrueba::escribe(unidad.en("usr/VELK/version.ins"), "98.1.c\r\n");
    plat_caja_reinicia();
    prueba_entorno::teclas() = {PLAT_VK_RIGHT, PLAT_VK_RETURN};
    s_acciones = 0;
    // The lambda has no captures, as it must convert to a plain function pointer, so the counter
    // has to be static. The separate assignment resets it when the test runs again in the same
    // process.
    static int cajas = 0;
    cajas = 0;
    di_PonObservador([](qdlog d, qevt) -> int16_t {
        static qdlog ultima = nullptr;
        if (d == ultima) return 1;
        ultima = d;
        cajas++;
        // the first box: its second button (the option); the second box: continue
        if (cajas == 1) {
            qitem it = d->primerItem;
            while (it != nullptr && !(it->tipo == _BotonOK || it->tipo == _Boton || it->tipo == _BotonCancel)) it = it->siguiente;
            int n = 0;
            // Because of the short circuit, n++ counts only buttons, so the test holds for the
            // second one, the option. The click lands at the middle of its rectangle.
            for (qitem b = d->primerItem; b != nullptr; b = b->siguiente)
                if ((b->tipo == _BotonOK || b->tipo == _Boton || b->tipo == _BotonCancel) && n++ == 1) {
                    plat_rect_t r;
                    plat_ventana_rect(b->hWControl, &r);
                    plat_entrada_clic((r.izq + r.der) / 2, (r.arr + r.abj) / 2, 0);
                }
        } else {
            plat_entrada_tecla(PLAT_VK_RETURN);
        }
        return 1;
    }, nullptr);
    inf_AcercaDe(nullptr, accion);
    EXPECT_EQ(s_acciones, 1);
    // Two boxes prove the return: one where the option was chosen and one shown again after the
    // action, closed with Return.
    EXPECT_EQ(cajas, 2);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

static double s_limite_escrito = 0;
static std::string s_texto_limite;
static int s_paso_fisura = 0;
// Spreads its work over successive calls: the first types the text, commits it through the field's
// own function and reads back what the field then holds; the second closes the dialog with 1.
static int16_t guion_fisura(qdlog d, qevt)
{
    qitem campo = dlg_GetItem(d, 3);
    switch (s_paso_fisura++) {
    case 0:
        dlg_SetTextoItem(d, campo, s_texto_limite.c_str());
        if (campo->func != nullptr) campo->func(d, campo, nullptr);   // committed
        s_limite_escrito = strtod(dlg_GetTextoItem(campo), nullptr);
        break;
    case 1: dlg_TerminaDlog(1); break;
    default: break;
    }
    return 1;
}

// Only 0.45 is taken. The texts 0.7, 0.005 and "abc" leave the starting 0.3, both in the caller's
// variable and in the field, which shows that the refused text was replaced on screen too.
TEST_F(Avisos, LimiteDeFisuracion)
{
    struct {
        const char *texto;
        double resultado;
    } casos[] = {{"0.7", 0.3}, {"0.005", 0.3}, {"0.45", 0.45}, {"abc", 0.3}};
    for (const auto &c : casos) {
        s_texto_limite = c.texto;
        // The script must start again from its first step for each case, or the text would never
        // be typed.
        s_paso_fisura = 0;
        int16_t hace = 1;
        double limite = 0.3;
        dgfisura_pon_observador(guion_fisura);
        EXPECT_EQ(dgfisura_LimiteFisuracion(&hace, &limite), 1) << c.texto;
        EXPECT_DOUBLE_EQ(limite, c.resultado) << c.texto;
        EXPECT_DOUBLE_EQ(s_limite_escrito, c.resultado) << c.texto;
        EXPECT_EQ(hace, 1);
    }
    dgfisura_pon_observador(nullptr);
}

}   // namespace
