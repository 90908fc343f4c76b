// Tests of the edit-in-place box: placement modes and clamping, the field
// widths of the numeric variant, values refused or questioned keeping the
// box open, the decimal mark written and read back, texts that are no
// number, and the anchors of dimension lines.
#include "dlginfo.h"
#include "editvent.h"
#include "escalas.h"
#include "plat_edicion.h"
#include "prueba_dialogo.h"
#include "prueba_dispositivo.h"
#include "prueba_guion.h"

namespace {

class EditaEnSitio : public PruebaDialogo {
protected:
    GuionPrueba guion;
    void SetUp() override
    {
        PruebaDialogo::SetUp();
        res_InicRecursos(ENTORNO_RECURSOS, 1);
        esc_Inicializa();
        guion.instala(principal);
    }
    void TearDown() override
    {
        guion.quita();
        PruebaDialogo::TearDown();
    }
    // The edit box running now, or NULL.
    static qdlog caja()
    {
        qdlog d = dlg_GetDlogPtr();
        return d != nullptr && d->primerItem != nullptr && d->primerItem->tipo == _EditText && d->titulo != nullptr &&
                       strcmp(d->titulo, "~") == 0
                   ? d
                   : nullptr;
    }
    static void escribe(const char *t)
    {
        qdlog d = caja();
        ASSERT_NE(d, nullptr);
        dlg_SetTextoItem(d, d->primerItem, t);
        plat_entrada_tecla(PLAT_VK_RETURN);
    }
};

TEST_F(EditaEnSitio, ModosDeColocacionYRecorte)
{
    rect16_t grande = {0, 0, 1000, 700};
    struct {
        int16_t tipo, px, py, w, h;
        rect16_t zona;
        int16_t left, top;
    } casos[] = {
        {0, 200, 100, 81, 25, grande, 160, 88},
        {2, 200, 100, 81, 25, grande, 119, 75},
        {6, 200, 100, 81, 25, grande, 119, 88},   // right edge on P.x, centred vertically
        {8, 200, 100, 81, 25, grande, 200, 88},   // left edge on P.x
        {3, 200, 100, 81, 25, grande, 200, 100},
        {5, 200, 100, 81, 25, grande, 160, 75},
        {3, 250, 100, 81, 25, {0, 0, 300, 300}, 219, 100},   // pushed back left
        {3, 10, 290, 81, 25, {0, 0, 300, 300}, 10, 275},     // and up
        {1, 0, 5, 81, 25, {20, 20, 300, 300}, 20, 20},       // and right and down
        {3, 10, 10, 81, 25, {0, 0, 50, 300}, -31, 10},       // wider than the zone: right edge wins
    };
    for (auto c : casos) {
        int16_t l, t;
        edv_ColocaEnZona(c.tipo, c.px, c.py, c.w, c.h, 0, 0, &c.zona, &l, &t);
        EXPECT_EQ(l, c.left) << "tipo " << c.tipo;
        EXPECT_EQ(t, c.top) << "tipo " << c.tipo;
    }
    int16_t l, t;
    edv_ColocaEnZona(7, 200, 100, 81, 25, 0, -10, &grande, &l, &t);
    EXPECT_EQ(t, 110);   // a negative dy moves the box down
    std::vector<std::string> r = prueba_informes([&] { edv_ColocaEnZona(9, 0, 0, 1, 1, 0, 0, &grande, &l, &t); });
    EXPECT_EQ(r.size(), 1u);
}

TEST_F(EditaEnSitio, AnchoDelCampoNumerico)
{
    EXPECT_EQ(edv_AnchoCampoValor(0), 10);
    EXPECT_EQ(edv_AnchoCampoValor(1), 10);
    EXPECT_EQ(edv_AnchoCampoValor(2), 10);
    EXPECT_EQ(edv_AnchoCampoValor(3), 11);
    // the field is one cell wider with three decimals than with one
    int anchos[2] = {0, 0};
    for (int k = 0; k < 2; k++) {
        guion.paso([&, k] {
            ASSERT_NE(caja(), nullptr);
            anchos[k] = caja()->primerItem->ritem.right - caja()->primerItem->ritem.left;
            plat_entrada_tecla(PLAT_VK_ESCAPE);
        });
        double v = 0;
        EXPECT_EQ(edv_EditaValor(100, 100, 1.5, k == 0 ? 1 : 3, 0, 10, 0, 10, &v), 0);
    }
    EXPECT_EQ(anchos[1] - anchos[0], d_FONTX());
    int limite = 0;
    // a text field never holds more than the buffer
    guion.paso([&] {
        limite = static_cast<int>(plat_mensaje_envia(caja()->primerItem->hWControl, PLAT_EM_GETLIMITTEXT, 0, 0));
        plat_entrada_tecla(PLAT_VK_ESCAPE);
    });
    char *res = nullptr;
    EXPECT_EQ(edv_EditaTextoSinEstructura(100, 100, "abc", 120, [](const char *) -> int16_t { return 1; },
                                          &res),
              0);
    EXPECT_EQ(limite, 79);
    EXPECT_EQ(res, nullptr);
}

TEST_F(EditaEnSitio, FueraDelRangoLaCajaSigueAbierta)
{
    bool abierta = false, abiertaTrasNo = false;
    guion.paso([] { escribe("20"); });                          // outside the hard range: a message
    guion.paso([] { plat_entrada_tecla(PLAT_VK_RETURN); });     // its OK
    guion.paso([&] {
        abierta = caja() != nullptr;
        escribe("9");                                           // outside the recommended range: a question
    });
    guion.paso([] { plat_entrada_tecla(PLAT_VK_ESCAPE); });     // No
    guion.paso([&] {
        abiertaTrasNo = caja() != nullptr;
        escribe("abc");                                         // no number: refused as well
    });
    guion.paso([] { escribe("7,25"); });
    double v = 0;
    EXPECT_EQ(edv_EditaValor(100, 100, 5, 2, 0, 10, 1, 8, &v), 1);
    EXPECT_TRUE(abierta);
    EXPECT_TRUE(abiertaTrasNo);
    EXPECT_DOUBLE_EQ(v, 7.25);
}

TEST_F(EditaEnSitio, LaMarcaDecimalVaYVuelve)
{
    struct {
        const char *sep;
        const char *inicial;
        const char *escrito;
        double leido;
    } casos[] = {{",", "2,50", "3,75", 3.75}, {".", "2.50", "3.75", 3.75}};
    for (auto c : casos) {
        unidad.pon("VELK_SEP_DECIMAL", c.sep);
        std::string visto;
        guion.paso([&] {
            visto = dlg_GetTextoItem(caja()->primerItem);
            plat_entrada_tecla(PLAT_VK_RETURN);   // the value as written reads back
        });
        double v = 0;
        EXPECT_EQ(edv_EditaValor(100, 100, 2.5, 2, 0, 10, 0, 10, &v), 1) << c.sep;
        EXPECT_EQ(visto, c.inicial);
        EXPECT_DOUBLE_EQ(v, 2.5);
        guion.paso([&] { escribe(c.escrito); });
        EXPECT_EQ(edv_EditaValor(100, 100, 2.5, 2, 0, 10, 0, 10, &v), 1);
        EXPECT_DOUBLE_EQ(v, c.leido);
    }
    double v;
    unidad.pon("VELK_SEP_DECIMAL", ",");
    EXPECT_FALSE(edv_LeeNumero("3.75", &v));   // the other mark is no number
    EXPECT_FALSE(edv_LeeNumero("", &v));
    EXPECT_FALSE(edv_LeeNumero("4 x", &v));
    EXPECT_TRUE(edv_LeeNumero("  -4,5  ", &v));
    EXPECT_DOUBLE_EQ(v, -4.5);
}

static int s_validaciones = 0;
static int16_t solo_largos(const char *t, void *minimo)
{
    s_validaciones++;
    return strlen(t) >= static_cast<size_t>(*static_cast<int *>(minimo)) ? 1 : 0;
}

TEST_F(EditaEnSitio, LaValidacionDecideElFinal)
{
    int minimo = 4;
    s_validaciones = 0;
    guion.paso([] { escribe("ab"); });
    guion.paso([] { escribe("abcd"); });
    char *res = nullptr;
    EXPECT_EQ(edv_EditaTexto(50, 50, "x", 8, solo_largos, &minimo, &res), 1);
    ASSERT_NE(res, nullptr);
    EXPECT_STREQ(res, "abcd");
    EXPECT_EQ(s_validaciones, 2);
    // Escape always ends, without asking
    guion.paso([] { plat_entrada_tecla(PLAT_VK_ESCAPE); });
    EXPECT_EQ(edv_EditaTexto(50, 50, "x", 8, solo_largos, &minimo, &res), 0);
    EXPECT_EQ(res, nullptr);
    EXPECT_EQ(s_validaciones, 2);
}

TEST_F(EditaEnSitio, PuntoDeCotas)
{
    double x1 = 0, y1 = 1, x2 = 4, y2 = 1, x, y;
    int16_t tipo, dx, dy;
    edv_PuntoCota(&x1, &y1, &x2, &y2, 1, 0.5, &x, &y, &tipo, &dx, &dy);
    EXPECT_DOUBLE_EQ(y1, 1.5);
    EXPECT_DOUBLE_EQ(y2, 1.5);
    EXPECT_DOUBLE_EQ(x, 2);
    EXPECT_DOUBLE_EQ(y, 1.55);
    EXPECT_EQ(tipo, 5);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 10);
    x1 = 3, y1 = 0, x2 = 3, y2 = 2;
    edv_PuntoCota(&x1, &y1, &x2, &y2, 0, 0.5, &x, &y, &tipo, &dx, &dy);
    EXPECT_DOUBLE_EQ(x1, 2.5);
    EXPECT_DOUBLE_EQ(x, 2.45);
    EXPECT_DOUBLE_EQ(y, 1);
    EXPECT_EQ(tipo, 6);
    EXPECT_EQ(dx, -10);
    x1 = 0, y1 = 0, x2 = 1, y2 = 1;
    std::vector<std::string> r =
        prueba_informes([&] { edv_PuntoCota(&x1, &y1, &x2, &y2, 0, 0.5, &x, &y, &tipo, &dx, &dy); });
    EXPECT_EQ(r.size(), 1u);   // neither horizontal nor vertical
}

TEST_F(EditaEnSitio, LaCajaQuedaJuntoAlPunto)
{
    // below right of the point (mode 3), then pushed back inside the drawing area
    struct {
        double x, y;
    } puntos[] = {{300, 400}, {1020, 400}};
    for (auto p : puntos) {
        rect16_t r = {};
        guion.paso([&] {
            r = caja()->rect;
            plat_entrada_tecla(PLAT_VK_ESCAPE);
        });
        char *res = nullptr;
        EXPECT_EQ(edv_EditaTextoSinEstructura(p.x, p.y, "abc", 6, [](const char *) -> int16_t { return 1; }, &res), 0);
        double px = p.x, py = p.y;
        esc_PuntoAPixels(&px, &py);
        int16_t izq, der, inf, sup;
        esc_GetVentanaPixels(&izq, &der, &inf, &sup, nullptr);
        int16_t w = static_cast<int16_t>(r.right - r.left);
        if (px + w <= der) EXPECT_EQ(r.left, static_cast<int16_t>(px)) << p.x;
        else {
            // pushed back inside: its right edge at the area's, less the
            // window frame that a dialog keeps inside the work area
            EXPECT_LE(r.right, der) << p.x;
            EXPECT_GE(r.right, der - 8) << p.x;
        }
        EXPECT_EQ(r.top, static_cast<int16_t>(d_YSIZE() - 1 - static_cast<int32_t>(py))) << p.x;
        EXPECT_GT(w, 0);
    }
}

// Recorded calls that start with que.
static int cuenta(const std::string &t, const std::string &que)
{
    int n = 0;
    std::string todo = "\n" + t;
    for (size_t p = todo.find("\n" + que); p != std::string::npos; p = todo.find("\n" + que, p + 1)) n++;
    return n;
}

TEST_F(EditaEnSitio, LaCotaSeResaltaMientrasSeEdita)
{
    DispositivoPrueba disp;
    vplan_salida_t *s = disp.abre();
    std::string durante;
    guion.paso([&] {
        durante = disp.todas();
        escribe("2,5");
    });
    double v = 0;
    edv_cota_valor_t c = {0, 1, 4, 1, 0.5, 1, s, 1.0, 2, 0, 10, 0, 10, &v};
    EXPECT_EQ(edv_EditaValorCota(&c), 1);
    EXPECT_DOUBLE_EQ(v, 2.5);
    EXPECT_DOUBLE_EQ(c.y1, 1.5);   // the line moved above by dist
    std::string todo = disp.todas();
    EXPECT_EQ(cuenta(durante, "xor 1"), 1);
    EXPECT_EQ(cuenta(durante, "xor 0"), 0);
    int lineas = cuenta(durante, "linea ") + cuenta(durante, "poligono ");
    EXPECT_GT(lineas, 0);
    EXPECT_EQ(cuenta(todo, "linea ") + cuenta(todo, "poligono "), 2 * lineas);   // drawn again: removed
    EXPECT_EQ(cuenta(todo, "xor 0"), 1);
    EXPECT_NE(durante.find("color 7"), std::string::npos);
    vplan_destruye_salida(s);
}

}   // namespace
