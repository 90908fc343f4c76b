// Tests of numbers in items and of numeric fields: writing and reading
// numbers, filling pop-ups from texts, rounding, the recommended-range
// question, silent reads, range texts in the user's units.
#include <cfloat>
#include <functional>

#include "control.h"
#include "dlgedt.h"
#include "utilbmp.h"
#include "convers.h"
#include "dlginfo.h"
#include "herram.h"
#include "menures.h"
#include "popupitm.h"
#include "prueba_dialogo.h"

namespace {

// The boxes of the engine are answered by key, one key a box, at the box's
// first event; the text of each box shown is kept.
static BOOL sin_bloqueo() { return FALSO; }
static std::vector<uint16_t> s_teclas;
static std::vector<std::string> s_cajas;
static qdlog s_ultima = nullptr;
static int s_llamadas = 0;
static int16_t responde(qdlog d, qevt)
{
    if (++s_llamadas > 20000) dlg_TerminaDlog(99);   // a box nobody answers
    if (d != s_ultima) {
        s_ultima = d;
        const char *t = di_TextoDeItem(dlg_GetItem(d, 1));
        s_cajas.push_back(t != nullptr ? t : "");
        plat_entrada_tecla(s_teclas.empty() ? static_cast<uint16_t>(PLAT_VK_RETURN) : s_teclas.front());
        if (!s_teclas.empty()) s_teclas.erase(s_teclas.begin());
    }
    return 1;
}
static void teclas(std::initializer_list<uint16_t> t)
{
    s_teclas.assign(t);
    s_ultima = nullptr;
    s_llamadas = 0;
}

class Campos : public PruebaDialogo {
protected:
    qdlog d = nullptr;
    qitem e = nullptr;
    void SetUp() override
    {
        PruebaDialogo::SetUp();
        Internacional.sistema_unidades = 1;
        d = dlg_CreaDlog(0, 0, 0, 0, "T", 7, 0);
        e = dlg_NuevoItem(d, nullptr, 1, 8, 8, 0, 0, 1, "[20]", 7, _EditText, nullptr, nullptr);
        plat_ventana_pon_gancho_bloqueo(sin_bloqueo);
        res_InicRecursos(ENTORNO_RECURSOS, 1);
        s_cajas.clear();
        teclas({});
        di_PonObservador(responde, nullptr);
    }
    void TearDown() override
    {
        di_PonObservador(nullptr, nullptr);
        dlg_LiberaDlog(d);
        PruebaDialogo::TearDown();
    }
    void escribe(const char *t) { dlg_SetTextoItem(d, e, t); }
    std::string texto() const { return dlg_GetTextoItem(e); }
};

TEST_F(Campos, NumerosEscritosEnElementos)
{
    struct { double v; uint16_t dec; const char *texto; } casos[] = {
        {2.5, 3, "2.5"}, {2.0, 3, "2"}, {120.0, 0, "120"}, {1e-9, 3, "0"}, {-0.25, 1, "-0.2"},
        {1e300, 2, "1e+300"},    // the fixed text does not fit: %g
        {1.5, 255, "1.5"},       // 255 decimals do not fit either
        {123456.789, 2, "123456.79"},
    };
    for (const auto &c : casos) {
        h_SetValorItem(d, e, c.v, c.dec);
        EXPECT_EQ(texto(), c.texto) << c.v << " " << c.dec;
    }
    h_SetValorItemRango(d, e, 0, 10, 11, 2);
    EXPECT_EQ(texto(), "");
}

TEST_F(Campos, NumerosLeidos)
{
    struct { const char *texto; double min, max; int16_t r; double v; } casos[] = {
        {"12abc", 0, 100, 1, 12}, {"abc", 0, 100, 0, -1}, {"100", 0, 100, 1, 100}, {"100.01", 0, 100, 0, -1},
        {"", 0, 100, 0, -1},
    };
    for (const auto &c : casos) {
        escribe(c.texto);
        double v = -1;
        EXPECT_EQ(h_LeeValorItem(e, c.min, c.max, &v), c.r) << c.texto;
        EXPECT_EQ(v, c.v) << c.texto;
    }
}

TEST_F(Campos, DesplegableLlenadoConTextos)
{
    qitem p = dlg_NuevoItem(d, nullptr, 2, 8, 40, 0, 0, 5, nullptr, 7, _PopUpItem, nullptr, nullptr);
    dlg_SetDatosItem(p, mnu_CreaMenu(1));
    std::string largo(70, 'x');
    const char *textos[2] = {"abc", largo.c_str()};
    h_LlenaPopUp(d, p, textos, 2, 1, 10, 8);
    qmenu m = static_cast<qmenu>(p->datos);
    ASSERT_EQ(m->nitems, 2);
    EXPECT_EQ(strlen(mnu_GetTextoOpcion(m, 0)), 59u);
    EXPECT_EQ(std::string(mnu_GetTextoOpcion(m, 0)), "abc" + std::string(56, ' '));
    EXPECT_EQ(std::string(mnu_GetTextoOpcion(m, 1)), std::string(57, 'x') + "..");
    EXPECT_EQ(m->nmaxitbar, 2);
    EXPECT_EQ(m->seleccionada, 1);
    EXPECT_EQ(m->colores[2], 4);
}

TEST_F(Campos, RedondeoYValorIgual)
{
    double v = 0;
    escribe("12.3456");
    EXPECT_EQ(ctl_LeeValorEdit(d, e, 0, 100, &v, 2), CTL_CAMBIADO);
    EXPECT_DOUBLE_EQ(v, 12.35);
    EXPECT_EQ(texto(), "12.35");
    escribe("12.3500001");
    EXPECT_EQ(ctl_LeeValorEdit(d, e, 0, 100, &v, 2), CTL_SIN_CAMBIO);
    EXPECT_DOUBLE_EQ(v, 12.35);
    escribe("500");
    EXPECT_EQ(ctl_LeeValorEdit(d, e, 0, 100, &v, 2), CTL_INVALIDO);
    EXPECT_EQ(texto(), "12.35");   // the last good value
}

TEST_F(Campos, RangoRecomendado)
{
    double v = 5;
    int16_t cambiado = -1;
    escribe("9");
    teclas({PLAT_VK_ESCAPE});   // no
    ctl_LeeValorRango(d, e, 0, 10, &v, 2, CTL_SIN_UNIDAD, "canto", 1, 8, nullptr, &cambiado, nullptr);
    EXPECT_EQ(v, 5);                // answered no: the previous value
    EXPECT_EQ(cambiado, 0);
    EXPECT_EQ(texto(), "5");
    ASSERT_EQ(s_cajas.size(), 1u);
    EXPECT_NE(s_cajas[0].find("entre 1.00 y 8.00 . "), std::string::npos) << s_cajas[0];
    EXPECT_NE(s_cajas[0].find("Acepta el valor de canto?"), std::string::npos) << s_cajas[0];
    escribe("9");
    teclas({PLAT_VK_RETURN});   // yes
    ctl_LeeValorRango(d, e, 0, 10, &v, 2, CTL_SIN_UNIDAD, "canto", 1, 8, nullptr, &cambiado, nullptr);
    EXPECT_EQ(v, 9);
    EXPECT_EQ(cambiado, 1);
    // silent: result 3, no question; a text that is no number: 2, no message
    int r = -1;
    escribe("9.5");
    ctl_LeeValorRango(d, e, 0, 10, &v, 2, CTL_SIN_UNIDAD, "canto", 1, 8, nullptr, nullptr, &r);
    EXPECT_EQ(r, CTL_NO_RECOMENDADO);
    escribe("abc");
    ctl_LeeValorRango(d, e, 0, 10, &v, 2, CTL_SIN_UNIDAD, "canto", 1, 8, nullptr, nullptr, &r);
    EXPECT_EQ(r, CTL_INVALIDO);
    EXPECT_EQ(s_cajas.size(), 2u);
    // out of the hard range, not silent: the range message, without and with a name
    escribe("20");
    ctl_LeeValorRango(d, e, 0, 10, &v, 2, CTL_SIN_UNIDAD, nullptr, 0, 10, nullptr, &cambiado, nullptr);
    ASSERT_EQ(s_cajas.size(), 3u);
    EXPECT_EQ(s_cajas[2], "El valor debe estar entre 0.00 y 10.00 ");   // the message without a name
    EXPECT_EQ(texto(), "9.5");
    escribe("-1");
    ctl_LeeValorRango(d, e, 0, 10, &v, 2, CTL_SIN_UNIDAD, "canto", 0, 10, nullptr, &cambiado, nullptr);
    ASSERT_EQ(s_cajas.size(), 4u);
    EXPECT_EQ(s_cajas[3], "El valor de canto debe estar entre 0.00 y 10.00 ");
    EXPECT_EQ(dlg_GetDlogPtr(), nullptr);   // every box has gone
}

TEST_F(Campos, TextosDeRangoEnUnidadesDelUsuario)
{
    char t[CTL_MAX_RANGO + 1];
    ctl_TextoRango(t, -DBL_MAX, 100, CTL_SIN_UNIDAD, 0, "m");
    EXPECT_STREQ(t, "hasta 100 m");
    ctl_TextoRango(t, 2, DBL_MAX, CTL_SIN_UNIDAD, 1, "m");
    EXPECT_STREQ(t, "desde 2.0 m");
    // a kind that converts by 100: 1.5 internal units are 150 for the user
    ASSERT_DOUBLE_EQ(conv_convierte(1, 11, 1.5), 150);
    ctl_TextoRango(t, 0, 1.5, 11, 0, "u");
    EXPECT_STREQ(t, "entre 0 y 150 u");
    std::string largo(300, 'u');
    ctl_TextoRango(t, 0, 1.5, 11, 0, largo.c_str());
    EXPECT_EQ(strlen(t), static_cast<size_t>(CTL_MAX_RANGO));
    double v = 0;
    escribe("100");   // typed in user units: 100 is 1 internal unit
    ctl_LeeValorRango(d, e, 0, 1.5, &v, 0, 11, nullptr, 0, 1.5, "u", nullptr, nullptr);
    EXPECT_DOUBLE_EQ(v, 1.0);
    EXPECT_EQ(texto(), "100");
    EXPECT_EQ(ctl_CompruebaValor(0, 1.5, 0, 1.5, 2.0, 11, 0, "x", "u"), 0);
    EXPECT_EQ(ctl_CompruebaValor(0, 1.5, 0, 1.5, 1.0, 11, 0, "x", "u"), 1);
}

// Keys typed into the focus: the field emptied first, then the text, then Tab.
static void teclea_campo(const char *t)
{
    plat_entrada_tecla(PLAT_VK_END);
    for (int k = 0; k < 12; k++) plat_entrada_tecla(PLAT_VK_BACK);
    for (; *t; t++) plat_entrada_tecla(*t == '.' ? static_cast<uint16_t>(PLAT_VK_OEM_PERIOD) : static_cast<uint16_t>(*t));
    plat_entrada_tecla(PLAT_VK_TAB);
}

// The steps of a dialog built inside the call under test: one step at each
// idle turn of its loop (the session recorder's turn) with no key left
// queued, while its title matches; a step queues keys or posts a command.
static std::string s_tituloGuion;
static std::vector<std::function<void(qdlog)>> s_pasos;
static void turno(qdlog d, const plat_msg_t *, BOOL, BOOL)
{
    if (!s_pasos.empty() && plat_entrada_pendientes() == 0 && d != nullptr && d->titulo != nullptr &&
        s_tituloGuion == d->titulo) {
        auto paso = s_pasos.front();
        s_pasos.erase(s_pasos.begin());
        paso(d);
    }
}
static void guion(const char *titulo, std::vector<std::function<void(qdlog)>> pasos)
{
    s_tituloGuion = titulo;
    s_pasos = std::move(pasos);
    ses_ganchos_t h = {};
    h.SesionDialogo = turno;
    ses_PonGanchos(&h);
}
static void acepta(qdlog d) { plat_mensaje_publica(d->hdlg, PLAT_WM_COMMAND, PLAT_IDOK, 0); }
static void cancela(qdlog d) { plat_mensaje_publica(d->hdlg, PLAT_WM_COMMAND, PLAT_IDCANCEL, 0); }

// A box answered with Enter, and the dialog under it cancelled afterwards.
static int16_t responde_y_cancela(qdlog d, qevt)
{
    if (++s_llamadas > 20000) dlg_TerminaDlog(99);
    if (d != s_ultima) {
        s_ultima = d;
        const char *t = di_TextoDeItem(dlg_GetItem(d, 1));
        s_cajas.push_back(t != nullptr ? t : "");
        plat_entrada_tecla(PLAT_VK_RETURN);
        s_pasos.push_back(cancela);   // then the dialog under it is cancelled
    }
    return 1;
}

class DialogoCampos : public Campos {
protected:
    array_t *nombres = nullptr, *valores = nullptr, *decimales = nullptr, *limites = nullptr, *formatos = nullptr;
    void SetUp() override
    {
        Campos::SetUp();
        nombres = arr_Crear(0, elem_CADENA, 0);
        valores = arr_Crear(0, elem_DOUBLE, 0);
        decimales = arr_Crear(0, elem_U_SHORT, 0);
        limites = arr_Crear(0, elem_PUNTO2D, 0);
        formatos = arr_Crear(0, elem_CADENA, 0);
    }
    void TearDown() override
    {
        for (array_t *a : {nombres, valores, decimales, limites, formatos}) arr_Destruir(a);
        Campos::TearDown();
    }
    void campo(const char *nombre, double v, double lo, double hi)
    {
        arr_AnyadirCADENA(nombres, nombre);
        arr_AnyadirDouble(valores, v);
        arr_AnyadirUShort(decimales, 2);
        arr_AnyadirPunto2D(limites, lo, hi);
        arr_AnyadirCADENA(formatos, "[8]");
    }
};

TEST_F(DialogoCampos, AceptarSeParaEnElPrimerCampoMalo)
{
    campo("ancho", 500, 0, 100);
    campo("canto", 700, 0, 100);
    di_PonObservador(responde_y_cancela, nullptr);
    guion("Datos", {acepta});   // refused at the first field
    EXPECT_EQ(ctl_DlogCampos("Datos", nombres, valores, decimales, limites, formatos, 2, nullptr, CIERTO), 0);
    ASSERT_EQ(s_cajas.size(), 1u);   // one message, for the first field only
    EXPECT_NE(s_cajas[0].find("ancho"), std::string::npos) << s_cajas[0];
    EXPECT_EQ(arr_GetDouble(valores, 0), 500);   // cancelled: untouched
    EXPECT_EQ(dlg_GetDlogPtr(), nullptr);
}

TEST_F(DialogoCampos, ValoresTecleadosYAceptados)
{
    campo("ancho", 5, 0, 100);
    campo("canto", 7, 0, 100);
    array_t *unidades = arr_Crear(0, elem_LONG, 0);
    arr_AnyadirLong(unidades, CTL_SIN_UNIDAD);
    arr_AnyadirLong(unidades, CTL_SIN_UNIDAD);
    guion("Datos", {[](qdlog) {
                        teclea_campo("12.3456");   // rounded to 12.35
                        teclea_campo("300");       // out of range: the message, and the field keeps 7
                    },
                    acepta});
    EXPECT_EQ(ctl_DlogCampos("Datos", nombres, valores, decimales, limites, formatos, 2, unidades, FALSO), 1);
    EXPECT_DOUBLE_EQ(arr_GetDouble(valores, 0), 12.35);
    EXPECT_DOUBLE_EQ(arr_GetDouble(valores, 1), 7);
    ASSERT_EQ(s_cajas.size(), 1u);
    EXPECT_NE(s_cajas[0].find("canto"), std::string::npos) << s_cajas[0];
    arr_Destruir(unidades);
}

// A click in a field takes the focus with its text selected, as Tab does:
// what is typed replaces the value ("2" into "5" is 2, not 52 or 25); a
// second click in the field that has the focus places the caret (a "1"
// typed at the end of "2" makes 21).
TEST_F(DialogoCampos, UnClicEnElCampoSeleccionaSuTexto)
{
    campo("ancho", 5, 0, 100);
    campo("canto", 7, 0, 100);
    auto clic = [](qdlog d, int n) {   // on the n-th edit field of the dialog, right of its middle
        int k = 0;
        for (qitem it = d->primerItem; it != nullptr; it = it->siguiente) {
            if (it->tipo != _EditText || k++ != n) continue;
            plat_rect_t r{};
            plat_ventana_rect(it->hWControl, &r);
            plat_entrada_clic(r.der - 3, (r.arr + r.abj) / 2, PLAT_BOTON_IZQUIERDO);
        }
    };
    guion("Datos", {[&](qdlog d) { clic(d, 1); },
                    [](qdlog) { plat_entrada_tecla('2'); },
                    [&](qdlog d) { clic(d, 0); },
                    [](qdlog) { plat_entrada_tecla('3'); },
                    [&](qdlog d) { clic(d, 0); },
                    [](qdlog) { plat_entrada_tecla('1'); },
                    acepta});
    EXPECT_EQ(ctl_DlogCampos("Datos", nombres, valores, decimales, limites, formatos, 2, nullptr, FALSO), 1);
    EXPECT_DOUBLE_EQ(arr_GetDouble(valores, 0), 31);
    EXPECT_DOUBLE_EQ(arr_GetDouble(valores, 1), 2);
    EXPECT_TRUE(s_cajas.empty()) << s_cajas[0];
}

TEST_F(Campos, ValoresDeUnDialogoDeRecursos)
{
    recursos("EDT.r00", "DIALOGO 5\n  TITULO \"Valores\"\n  COLORES 0 7\n"
                        "  ITEM 6 \"[8]\" 1 10 1 0\n  ITEM 6 \"[8]\" 2 10 1 0\n"
                        "  ITEM 0 \"Aceptar\" 6 1 1 0\n  ITEM 1 \"Cancelar\" 6 14 1 0\n"
                        "  ITEM 9 \"\" 3 1 2 4\nFIN\n");
    catalogo("EDT", 1, {});
    double v[2] = {2.5, 4}, mn[2] = {0, 0}, mx[2] = {10, 10};
    int16_t dec[2] = {1, 0};
    // outside [0, 10]: refused with the range, and the field keeps the
    // focus, so that what is typed next goes to it again
    guion("Valores", {[](qdlog) { teclea_campo("11"); }, [](qdlog) { teclea_campo("6"); }, acepta});
    EXPECT_EQ(edt_EditaValores("/usr/VELK/EDT", 5, 0, 2, v, mn, mx, dec, "/usr/VELK/BRALDEN/BTO.MMN", 4, 1, 1), 1);
    EXPECT_DOUBLE_EQ(v[0], 6);
    EXPECT_DOUBLE_EQ(v[1], 4);
    ASSERT_EQ(s_cajas.size(), 1u);
    EXPECT_EQ(s_cajas[0], "El valor debe estar entre 0.0 y 10.0 ");
    // cancelled: nothing copied
    guion("Valores", {[](qdlog) { teclea_campo("3"); }, cancela});
    EXPECT_EQ(edt_EditaValores("/usr/VELK/EDT", 5, 0, 2, v, mn, mx, dec, nullptr, -1, 0, 0), 0);
    EXPECT_DOUBLE_EQ(v[0], 6);
}

}   // namespace
