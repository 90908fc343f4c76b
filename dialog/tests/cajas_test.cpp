// Tests of the message and question boxes driven by scripted keys: Escape
// and Enter answers, the exit rule of error boxes as death tests, the
// test-run log MENSAJES.LST and the button labels by language.
#include <fstream>
#include <functional>
#include <sstream>

#include "ayuda.h"
#include "dlginfo.h"
#include "elcolor.h"
#include "plat_ayuda.h"
#include "velkstr.h"
#include "prueba_dialogo.h"
#include "array.h"
#include "prueba_cajas_boton.h"
#include "prueba_informes.h"

namespace {

static BOOL sin_bloqueo() { return FALSO; }

// The keys that answer the next boxes, one a box, sent at each box's first event.
static std::vector<uint16_t> s_teclas;
static qdlog s_ultima = nullptr;
static int s_llamadas = 0;
static int16_t responde(qdlog d, qevt)
{
    if (++s_llamadas > 20000) dlg_TerminaDlog(99);   // a box nobody answers
    if (d != s_ultima && !s_teclas.empty()) {
        s_ultima = d;
        plat_entrada_tecla(s_teclas.front());
        s_teclas.erase(s_teclas.begin());
    }
    return 1;
}
static void teclas(std::initializer_list<uint16_t> t)
{
    s_teclas.assign(t);
    s_ultima = nullptr;
    s_llamadas = 0;
}

class Cajas : public PruebaDialogo {
protected:
    void SetUp() override
    {
        PruebaDialogo::SetUp();
        plat_ventana_pon_gancho_bloqueo(sin_bloqueo);
        res_InicRecursos(ENTORNO_RECURSOS, 1);
        di_PonObservador(responde, nullptr);
    }
    void TearDown() override
    {
        di_PonObservador(nullptr, nullptr);
        PruebaDialogo::TearDown();
    }
    std::string log_test()
    {
        std::ifstream f(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST"), std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
};

TEST_F(Cajas, RespuestasDeSiNo)
{
    teclas({PLAT_VK_ESCAPE});
    EXPECT_EQ(di_DlogSiNo("¿Seguro?"), 0);
    teclas({PLAT_VK_RETURN});
    EXPECT_EQ(di_DlogSiNo("¿Seguro?"), 1);
    int16_t r = 7;
    teclas({PLAT_VK_ESCAPE});
    EXPECT_EQ(di_DlogSiNoCancelarEntorno(&r, "¿Guardar %s?", "CASA"), 0);
    EXPECT_EQ(r, 7);   // cancelled: the answer is left alone
    teclas({PLAT_VK_RETURN});
    EXPECT_EQ(di_DlogSiNoCancelarEntorno(&r, "¿Guardar?"), 1);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(dlg_GetDlogPtr(), nullptr);
    EXPECT_EQ(atr_Pendientes(), 0);
    // three options: Enter is the cancel button
    const char *o[3] = {"Uno", "Dos", "Tres"};
    teclas({PLAT_VK_RETURN});
    EXPECT_EQ(di_DlogOpciones("Elija", 3, o), 0);
    const int16_t vis[4] = {0, 1, 0, 1};
    const char *o4[4] = {"A", "B", "C", "D"};
    teclas({PLAT_VK_ESCAPE});
    EXPECT_EQ(di_DlogOpcionesVisibles("Elija", 4, o4, vis), 0);
}

// The options box shown: its title and its buttons' texts; answered as
// cajas_boton_responde does.
std::string g_menu;
int16_t mira_menu(qdlog d, qevt e)
{
    g_menu = d->titulo != nullptr ? d->titulo : "";
    for (qitem it = d->primerItem; it != nullptr; it = it->siguiente)
        if (it->text != nullptr) g_menu += "\n" + std::string(it->text);
    return cajas_boton_responde(d, e);
}

// The menu of a submenu receiver: the options box titled as the menu, one
// button a name; the button clicked gives its index from 0, the cancel
// button none (0xFFFFFFFF); a menu without names shows nothing.
TEST_F(Cajas, MenuDeUnSubmenu)
{
    di_PonObservador(mira_menu, nullptr);
    array_t *nombres = arr_Crear(0, elem_CADENA, 0);
    for (const char *n : {"Centrar", "Crear hoja", "Borrar hojas vacias"}) arr_AnyadirCADENA(nombres, n);
    const struct {
        int boton;
        int16_t resultado;
        uint32_t elegida;
    } casos[] = {{1, 1, 1}, {0, 1, 0}, {2, 1, 2}, {3, 0, 0xFFFFFFFFu}};   // button 3: cancel
    for (const auto &c : casos) {
        cajas_mostradas.clear();
        cajas_botones = {c.boton};
        uint32_t elegida = 77;
        EXPECT_EQ(di_MenuOpciones("Hojas", nombres, nullptr, nullptr, &elegida), c.resultado) << c.boton;
        EXPECT_EQ(elegida, c.elegida) << c.boton;
        ASSERT_EQ(cajas_mostradas.size(), 1u);
        for (const char *t : {"Hojas", "Centrar", "Crear hoja", "Borrar hojas vacias"})
            EXPECT_NE(g_menu.find(t), std::string::npos) << t << "\n" << g_menu;
    }
    arr_Destruir(nombres);
    nombres = arr_Crear(0, elem_CADENA, 0);
    cajas_mostradas.clear();
    uint32_t elegida = 77;
    const std::vector<std::string> informes =
        prueba_informes([&] { EXPECT_EQ(di_MenuOpciones("Hojas", nombres, nullptr, nullptr, &elegida), 0); });
    EXPECT_EQ(elegida, 0xFFFFFFFFu);
    EXPECT_TRUE(cajas_mostradas.empty());
    ASSERT_EQ(informes.size(), 1u);
    EXPECT_NE(informes[0].find("numOpcionesMenu > 0"), std::string::npos) << informes[0];
    arr_Destruir(nombres);
    di_PonObservador(responde, nullptr);
}

TEST_F(Cajas, EtiquetasPorIdioma)
{
    EXPECT_STREQ(di_TextoSi(5), "  SI  ");
    EXPECT_STREQ(di_TextoNo(5), "  NON  ");
    EXPECT_STREQ(di_TextoImprimir(5), "STAMPARE");
    EXPECT_STREQ(di_TextoNo(3), "  N\x8EO  ");
    EXPECT_STREQ(di_TextoAceptar(9), "ACEPTAR");   // any other number: the first row
    EXPECT_STREQ(di_TextoIgnorar(2), "IGNORAR");
}

TEST_F(Cajas, RegistroDeUnaPrueba)
{
    EntornoPrueba e("VELKTEST", "1");
    EntornoPrueba p("PARARTEST", nullptr);
    EntornoPrueba s("SESIONES", nullptr);
    EXPECT_EQ(di_DlogInfo("Hay %d vigas", 3), 0);   // not shown: nothing to answer
    EXPECT_NE(log_test().find("MENSAJE:\r\nHay 3 vigas"), std::string::npos) << log_test();
    // a text beyond the buffer is cut, never written past it
    di_DlogInfo("%s", std::string(5000, 'z').c_str());
    std::string l = log_test();
    EXPECT_NE(l.find(std::string(DI_TAM_TEXTO - 1, 'z')), std::string::npos);
    EXPECT_EQ(l.find(std::string(DI_TAM_TEXTO, 'z')), std::string::npos);
    // a question is shown
    teclas({PLAT_VK_RETURN});
    EXPECT_EQ(di_DlogSiNo("¿Sigo?"), 1);
}

using CajasMuerte = Cajas;

TEST_F(CajasMuerte, ErrorConCodigoEnUnaPrueba)
{
    EntornoPrueba e("VELKTEST", "1");
    EntornoPrueba p("PARARTEST", nullptr);
    EntornoPrueba s("SESIONES", nullptr);
    EXPECT_EXIT(di_DlogError("Fallo", 4), ::testing::ExitedWithCode(4), "");
    EXPECT_EQ(di_DlogError("Aviso", 0), 0);
}

TEST_F(CajasMuerte, ErrorIgnorableConCodigo)
{
    // ignore (Escape), then yes to the question: returns 1
    teclas({PLAT_VK_ESCAPE, PLAT_VK_RETURN});
    EXPECT_EQ(di_DlogErrorIgnorar("Fallo %d", 4, 1), 1);
    EXPECT_EQ(di_CodigoPendiente(), 0);
    // ignore, then no: ends with code 4
    EXPECT_EXIT(
        {
            teclas({PLAT_VK_ESCAPE, PLAT_VK_ESCAPE});
            di_DlogErrorIgnorar("Fallo", 4);
        },
        ::testing::ExitedWithCode(4), "");
    // the exit button ends at once
    EXPECT_EXIT(
        {
            teclas({PLAT_VK_RETURN});
            di_DlogErrorIgnorar("Fallo", 4);
        },
        ::testing::ExitedWithCode(4), "");
}

static std::string partido(const std::string &t)
{
    char *p = hlp_PartirTexto(t.c_str());
    std::string r = p;
    cad_libera(p);
    return r;
}

TEST_F(Cajas, TextosDeAyudaPartidos)
{
    // 50 characters whose 30th is the only blank: 29 and 20
    std::string t = std::string(29, 'a') + " " + std::string(20, 'b');
    EXPECT_EQ(partido(t), std::string(29, 'a') + "\n" + std::string(20, 'b'));
    // a ';' stays at the end of its line
    t = std::string(30, 'a') + ";" + std::string(10, 'b');
    EXPECT_EQ(partido(t), std::string(30, 'a') + ";\n" + std::string(10, 'b'));
    // a word longer than the limit with no break is cut at 35
    t = std::string(50, 'x');
    EXPECT_EQ(partido(t), std::string(35, 'x') + "\n" + std::string(15, 'x'));
    int16_t ancho, alto;
    hlp_MedidaTexto("abc\nabcdef", &ancho, &alto);
    EXPECT_EQ(alto, 2);
    EXPECT_EQ(ancho, 7);   // the newline counts on the second line
}

TEST_F(Cajas, RetardoDeLaAyuda)
{
    struct { const char *valor; int32_t retardo; } casos[] = {{nullptr, 1}, {"0", 1}, {"abc", 1}, {"3", 3}};
    for (auto c : casos) {
        EntornoPrueba e("TIEMPO", c.valor);
        hlp_Reinicia();
        EXPECT_EQ(hlp_Retardo(), c.retardo) << (c.valor ? c.valor : "(sin valor)");
    }
    hlp_Reinicia();
}

TEST_F(Cajas, VentanaDeAyudaEnLaPantalla)
{
    // near the right edge the tip ends 10 pixels before it
    hlp_MuestraAyuda(nullptr, static_cast<uint32_t>((100 << 16) | 1010), "una ayuda");
    ASSERT_TRUE(hlp_HayVentanaAyuda());
    plat_rect_t r;
    plat_ventana_rect(hlp_VentanaAyuda(), &r);
    EXPECT_EQ(r.der - 4, plat_pantalla_ancho() - 10);
    hlp_OlvidaCelda();
    EXPECT_FALSE(hlp_HayVentanaAyuda());
    // more lines than the drawing zone holds: the lines that fit, no failed check
    std::string largo;
    for (int i = 0; i < 200; i++) largo += "linea\n";
    auto cajas = prueba_informes([&] { hlp_MuestraAyuda(nullptr, 0, largo.c_str()); });
    EXPECT_TRUE(cajas.empty()) << prueba_cajas();
    EXPECT_TRUE(hlp_HayVentanaAyuda());
    hlp_CierraVentanaAyuda();
}

TEST_F(Cajas, FicherosDeAyuda)
{
    Internacional.idioma = 1;
    char *n = hlp_NombreFichero("C:\\usr\\VELK\\AYUDAPRO");
    EXPECT_STREQ(n, "C:\\usr\\VELK\\AYUDAP00.HLP");
    cad_libera(n);
    plat_ayuda_reinicia();
    bytes("AYUDAP00.HLP", "ayuda");
    EXPECT_EQ(hlp_AyudaFichero(principal, "\\usr\\VELK\\AYUDAPRO", 12), 1);
    ASSERT_EQ(plat_ayuda_num_peticiones(), 1);
    EXPECT_STREQ(plat_ayuda_peticion(0)->fichero, "\\usr\\VELK\\AYUDAP00.HLP");
    EXPECT_EQ(plat_ayuda_peticion(0)->contexto, 12);
    // a missing file is told in a box, not as a failed check
    teclas({PLAT_VK_RETURN});
    EXPECT_EQ(hlp_AyudaFichero(principal, "\\usr\\VELK\\OTRA", 1), 0);
}

TEST_F(Cajas, SelectorDeColor)
{
    // the picker's dialog is not a box: its keys wait in the script until it shows
    plat_entrada_pausa(500);
    plat_entrada_tecla(PLAT_VK_RETURN);
    EXPECT_EQ(dx_EligeColor(16), 16);   // the focus on item 17: accepted at once
    plat_entrada_pausa(500);
    plat_entrada_tecla(PLAT_VK_ESCAPE);
    EXPECT_EQ(dx_EligeColor(4), -1);
    for (int16_t c : {int16_t(-1), int16_t(17)}) {
        auto cajas = prueba_informes([c] { EXPECT_EQ(dx_EligeColor(c), -1); });
        ASSERT_FALSE(cajas.empty());
        EXPECT_THAT(cajas[0], Informe("col >= 0 && col <= 16"));
    }
}

TEST_F(Cajas, TextoFormateadoEnUnItem)
{
    qdlog d = dlg_CreaDlog(0, 0, 0, 0, "Texto", 7, 0);
    qitem u = dlg_NuevoItem(d, nullptr, 0, 8, 8, 200, 40, 1, nullptr, 7, _UserItem, nullptr, nullptr);
    di_TextoEnDlog(d, u, "\x03\x0D%d vigas\n%s", 3, "fin");
    EXPECT_STREQ(di_TextoDeItem(u), "\x03\x0D" "3 vigas\nfin");
    di_TextoEnDlog(d, u, "otra");   // replaced, the old record freed
    EXPECT_STREQ(di_TextoDeItem(u), "otra");
    di_LiberaTextoDlog(u);
    EXPECT_EQ(u->datosExtra, nullptr);
    dlg_LiberaDlog(d);
}

// Input boxes: a script runs at the box's first event, then the box is
// accepted from the keyboard (or left to the script's own keys).
static std::function<void(qdlog)> s_guion;
static bool s_aceptar = true;
static int s_eventos = 0;
static int16_t guion_caja(qdlog d, qevt)
{
    ++s_eventos;
    if (s_eventos == 1 && s_guion) s_guion(d);
    if (s_eventos == 200 && s_aceptar) plat_mensaje_publica(d->hdlg, PLAT_WM_COMMAND, PLAT_IDOK, 0);
    if (s_eventos > 20000) dlg_TerminaDlog(99);
    return 1;
}
static void guion(std::function<void(qdlog)> g, bool aceptar = true)
{
    s_guion = std::move(g);
    s_aceptar = aceptar;
    s_eventos = 0;
    di_PonObservador(guion_caja, nullptr);
}
static void clic(qitem it)
{
    plat_rect_t r;
    plat_ventana_rect(it->hWControl, &r);
    plat_entrada_clic((r.izq + r.der) / 2, (r.arr + r.abj) / 2, 0);
}
static std::vector<std::string> s_validados;
static int16_t validador(qdlog, qitem it, qevt)
{
    s_validados.push_back(dlg_GetTextoItem(it));
    return 1;
}

TEST_F(Cajas, EditValorAlPasoYAlUltimoValorAceptado)
{
    struct {
        const char *escrito;   // nullptr: nothing typed
        double esperado;
    } casos[] = {{nullptr, 0.25}, {"1.2", 0.25}, {"0.73", 0.75}, {"-0.1", 0.25}, {"abc", 0.25}, {"1", 1.0}};
    for (auto c : casos) {
        double v = 0.26;
        std::string inicial;
        guion([&](qdlog d) {
            qitem campo = dlg_GetItem(d, 2);   // icon, text, then the field
            inicial = dlg_GetTextoItem(campo);
            if (c.escrito != nullptr) plat_entrada_escribe(c.escrito);
        });
        EXPECT_EQ(di_DlogEditValor("Valor", "Recubrimiento (%s)", &v, 0.0, 1.0, 0.05, nullptr, "m"), 1)
            << (c.escrito ? c.escrito : "(nada)");
        EXPECT_NEAR(v, c.esperado, 1e-9) << (c.escrito ? c.escrito : "(nada)");
        EXPECT_EQ(inicial, " 0.25");   // width of "-0.05", the larger of "1.05" and "-0.05"
    }
    // cancelled: the value is left alone
    double v = 0.26;
    guion([](qdlog) { plat_entrada_escribe("0.5"); plat_entrada_tecla(PLAT_VK_ESCAPE); }, false);
    EXPECT_EQ(di_DlogEditValor("Valor", "x", &v, 0.0, 1.0, 0.05, nullptr), 0);
    EXPECT_EQ(v, 0.26);
    // the caller's callback runs after the field is rewritten
    s_validados.clear();
    guion([](qdlog) { plat_entrada_escribe("0.42"); });
    EXPECT_EQ(di_DlogEditValor("Valor", "x", &v, 0.0, 1.0, 0.05, validador), 1);
    EXPECT_EQ(s_validados, std::vector<std::string>{"  0.4"});
    EXPECT_NEAR(v, 0.4, 1e-9);
    EXPECT_EQ(dlg_GetDlogPtr(), nullptr);
    EXPECT_EQ(atr_Pendientes(), 0);
}

TEST_F(Cajas, EditValorFueraDeRango)
{
    double v = 2.0;
    auto cajas = prueba_informes([&] { EXPECT_EQ(di_DlogEditValor("Valor", "x", &v, 0.0, 1.0, 0.05, nullptr), 0); });
    ASSERT_FALSE(cajas.empty());
    EXPECT_THAT(cajas[0], Informe("*edit >= valor_min && *edit <= valor_max"));
    EXPECT_EQ(v, 2.0);
}

TEST_F(Cajas, EditTextoCortadoASuLargo)
{
    char buf[16] = "[10]abc";
    s_validados.clear();
    guion([](qdlog) { plat_entrada_escribe("viga"); });
    EXPECT_EQ(di_DlogEditTexto("Nombre", "Nombre de la %s", buf, validador, "planta"), 1);
    EXPECT_STREQ(buf, "viga");
    EXPECT_EQ(s_validados, std::vector<std::string>{"viga"});
    // cut to the length of the text the buffer held on entry, prefix included
    char siete[8] = "[10]abc";
    guion([](qdlog) { plat_entrada_escribe("vigas-largas"); });
    EXPECT_EQ(di_DlogEditTexto("Nombre", "x", siete, nullptr), 1);
    EXPECT_STREQ(siete, "vigas-l");
    // no prefix: the buffer holds only its own text, the rest is cut
    char corto[3] = "ab";
    guion([](qdlog) { plat_entrada_escribe("xyz12"); });
    EXPECT_EQ(di_DlogEditTextoEntorno("Nombre", "x", corto, nullptr), 1);
    EXPECT_STREQ(corto, "xy");
    // cancelled: the buffer is left alone
    char otro[16] = "[10]abc";
    guion([](qdlog) { plat_entrada_escribe("zz"); plat_entrada_tecla(PLAT_VK_ESCAPE); }, false);
    EXPECT_EQ(di_DlogEditTexto("Nombre", nullptr, otro, nullptr), 0);
    EXPECT_STREQ(otro, "[10]abc");
}

// A buffer padded with blanks to its length, the field clicked (the caret
// put where the click falls, past the text) and a word typed: what was
// typed goes in after the text, the blanks do not count against the
// field's width, and the result is cut to the buffer's length as before.
TEST_F(Cajas, EditTextoRellenoDeBlancosTomaLoTecleadoTrasUnClic)
{
    struct Caso {
        const char *inicial;
        const char *tecleado;
        const char *esperado;
    } casos[] = {
        {"                    ", "viga", "viga"},
        {"ab                  ", "viga", "abviga"},
        {"ab        ", "vigas-largas", "abvigas-la"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.inicial);
        char buf[32];
        snprintf(buf, sizeof buf, "%s", c.inicial);
        guion([&](qdlog d) {
            clic(dlg_GetItem(d, 2));
            plat_entrada_escribe(c.tecleado);
        });
        EXPECT_EQ(di_DlogEditTextoEntorno(nullptr, "Texto", buf, nullptr), 1);
        EXPECT_STREQ(buf, c.esperado);
    }
}

TEST_F(Cajas, RadioBotones)
{
    const char *o[3] = {"Zapata", "Losa", "Pilotes"};
    int marcada = 1;
    int16_t alInicio = -1;
    guion([&](qdlog d) {
        alInicio = dlg_RadioMarcado(d, 0);
        clic(dlg_GetItem(d, 4));   // the third option
    });
    EXPECT_EQ(di_DlogRadioBotones("Cimiento", "Tipo de %s", 3, o, &marcada, "cimiento"), 1);
    EXPECT_EQ(alInicio, 3);   // ids: icon 0, text 1, options from 2
    EXPECT_EQ(marcada, 2);
    // cancelled after a change: the mark is left alone
    guion([](qdlog d) { clic(dlg_GetItem(d, 2)); plat_entrada_tecla(PLAT_VK_ESCAPE); }, false);
    EXPECT_EQ(di_DlogRadioBotones("Cimiento", "x", 3, o, &marcada), 0);
    EXPECT_EQ(marcada, 2);
    // shown in a test run: two buttons
    EntornoPrueba e("VELKTEST", "1");
    EntornoPrueba p("PARARTEST", nullptr);
    EntornoPrueba s("SESIONES", nullptr);
    guion([](qdlog d) { clic(dlg_GetItem(d, 2)); });
    EXPECT_EQ(di_DlogRadioBotones("Cimiento", "x", 3, o, &marcada), 1);
    EXPECT_EQ(marcada, 0);
    EXPECT_EQ(log_test().find("MENSAJE:"), std::string::npos);
}

TEST_F(Cajas, LetrasRapidasDeLosBotones)
{
    std::string texto;
    uintptr_t palabra = 0;
    guion([&](qdlog d) {
        qitem b = dlg_GetItem(d, 3);   // icon, text, first button, second button
        texto = b->text;
        palabra = reinterpret_cast<uintptr_t>(b->datos);
        char v[32] = "";
        plat_ventana_texto(b->hWControl, v, sizeof v);
        texto += std::string("|") + v;
        plat_entrada_tecla(PLAT_VK_ESCAPE);
    }, false);
    const char *botones[2] = {"_Repetir", "_Salir"};
    EXPECT_EQ(di_DlogBotones("Caja", 2, "Elija", 2, botones, FALSO), 1);
    EXPECT_EQ(texto, "Salir|&Salir");   // the mark leaves the label and underlines its letter
    EXPECT_EQ(palabra & 0xFF, 31u);      // Alt+S
    EXPECT_EQ((palabra >> 8) & 0x7F, 0u);
}

TEST_F(Cajas, CajaEntornoDejaLosRecursosComoEstaban)
{
    int16_t antes = res_NumRecursos(), indice = res_IndiceActual();
    guion([](qdlog) { plat_entrada_tecla(PLAT_VK_ESCAPE); }, false);
    EXPECT_EQ(di_DlogSiNoEntorno("#2148#"), 0);
    EXPECT_EQ(res_NumRecursos(), antes);   // the set opened to build the box is closed again
    EXPECT_EQ(res_IndiceActual(), indice);
}

}   // namespace
