// Tests of the keyboard entry: typed points in the absolute and increment
// modes, a typed value handed out once, keys that open nothing, and a free
// calculation that ends in the status line's display.
#include <functional>

#include "calc2.h"
#include "calcula.h"
#include "dlgcalc.h"
#include "dlginfo.h"
#include "entestad.h"
#include "entganch.h"
#include "escalas.h"
#include "prueba_dialogo.h"
#include "raton.h"

namespace {

static std::vector<std::function<void()>> s_pasos;
static size_t s_paso = 0;
static int s_quietos = 0, s_eventos = 0;
static void observador()
{
    s_eventos++;
    if (plat_entrada_pendientes() != 0) {
        s_quietos = 0;
        return;
    }
    if (++s_quietos < 4) return;
    s_quietos = 0;
    if (s_paso < s_pasos.size()) s_pasos[s_paso++]();
    else dlg_TerminaDlog(0);
}
static BOOL sin_bloqueo() { return FALSO; }

// The shell as the tests set it.
static int16_t s_modo = ENTE_ABSOLUTO;
static punto_t s_origen = {10.456, 4.004};
static std::vector<int16_t> s_apagados;
static std::string s_display;
static int16_t modo() { return s_modo; }
static void apaga(int16_t m) { s_apagados.push_back(m); s_modo = ENTE_ABSOLUTO; }
static void origen(punto_t *p) { *p = s_origen; }
static void display(char, const char *numero, char) { s_display = numero; }

class Calc2 : public PruebaDialogo {
protected:
    void SetUp() override
    {
        PruebaDialogo::SetUp();
        res_InicRecursos(ENTORNO_RECURSOS, 1);
        plat_ventana_pon_gancho_bloqueo(sin_bloqueo);
        dlgcalc_pon_observador(observador);
        rat_Inicializa();
        esc_Inicializa();
        s_pasos.clear();
        s_paso = 0;
        s_quietos = s_eventos = 0;
        s_modo = ENTE_ABSOLUTO;
        s_origen = {10.456, 4.004};
        s_apagados.clear();
        s_display.clear();
        ente_shell_t sh = {};
        sh.modo_coordenadas = modo;
        sh.apaga_modo = apaga;
        sh.punto_origen = origen;
        ente_registra(&sh);
        entg_ganchos_t g = {};
        g.dibuja_display = display;
        entg_registra(&g);
        calc_reinicia();
        c2_punto_tecleado(nullptr);
    }
    void TearDown() override
    {
        dlgcalc_pon_observador(nullptr);
        ente_reinicia();
        entg_reinicia();
        esc_Reinicia();
        PruebaDialogo::TearDown();
    }
    void pasos(std::vector<std::function<void()>> p)
    {
        s_pasos = std::move(p);
        s_paso = 0;
    }
    static std::string texto(int16_t i)
    {
        std::string t = dlgcalc_texto_campo(i);
        size_t a = t.find_first_not_of(' ');
        return a == std::string::npos ? "" : t.substr(a);
    }
};

TEST_F(Calc2, ModoAbsolutoUnTresAbreLasDosCoordenadas)
{
    punto_t *p = nullptr;
    EXPECT_EQ(c2_punto_tecleado(&p), 0);   // declares a point
    std::string etiqueta_x, etiqueta_y, x, y;
    int activo = -1;
    pasos({[&] {
               qdlog d = dlg_GetDlogPtr();
               etiqueta_x = dlg_GetItem(d, 32)->text;
               etiqueta_y = dlg_GetItem(d, 30)->text;
               activo = dlgcalc_campo_activo();
               x = texto(1);
               y = texto(0);
               plat_entrada_tecla(PLAT_VK_RETURN);
           },
           [] { plat_entrada_escribe("5"); plat_entrada_tecla(PLAT_VK_RETURN); }});
    EXPECT_EQ(c2_entrada_teclado('3', 0), 1);
    EXPECT_EQ(etiqueta_x, "Coord. X");
    EXPECT_EQ(etiqueta_y, "Coord. Y");
    EXPECT_EQ(activo, 1);
    EXPECT_EQ(x, "3");                     // the opening key typed into X
    EXPECT_EQ(y, "4");                     // the origin's Y, to two decimals
    ASSERT_EQ(c2_punto_tecleado(&p), 1);
    ASSERT_NE(p, nullptr);
    EXPECT_DOUBLE_EQ(p->x, 3);
    EXPECT_DOUBLE_EQ(p->y, 5);
    p_libera(p);
    p = nullptr;
    EXPECT_EQ(c2_punto_tecleado(&p), 0);   // handed out once
    EXPECT_EQ(p, nullptr);
}

TEST_F(Calc2, IncrementoXDesdeElOrigen)
{
    s_modo = ENTE_INCREMENTO_X;
    s_origen = {10, 4};
    punto_t *p = nullptr;
    EXPECT_EQ(c2_punto_tecleado(&p), 0);
    std::string etiqueta;
    pasos({[&] {
        etiqueta = dlg_GetItem(dlg_GetDlogPtr(), 30)->text;
        plat_entrada_escribe(".5");
        plat_entrada_tecla(PLAT_VK_RETURN);
    }});
    EXPECT_EQ(c2_entrada_teclado('2', 0), 1);
    EXPECT_EQ(etiqueta, "Incr. X");
    ASSERT_EQ(c2_punto_tecleado(&p), 1);
    EXPECT_DOUBLE_EQ(p->x, 12.5);
    EXPECT_DOUBLE_EQ(p->y, 4);
    p_libera(p);
    EXPECT_EQ(s_apagados, (std::vector<int16_t>{ENTE_INCREMENTO_X}));   // the mode is off afterwards
}

TEST_F(Calc2, IncrementosXYYValorTecleado)
{
    s_modo = ENTE_INCREMENTO_XY;
    s_origen = {1, 2};
    punto_t *p = nullptr;
    EXPECT_EQ(c2_punto_tecleado(&p), 0);
    pasos({[] { plat_entrada_escribe("3"); plat_entrada_tecla(PLAT_VK_RETURN); plat_entrada_escribe("4"); plat_entrada_tecla(PLAT_VK_RETURN); }});
    EXPECT_EQ(c2_entrada_teclado(0, 1), 1);   // a click on the keyboard-entry zone
    ASSERT_EQ(c2_punto_tecleado(&p), 1);
    EXPECT_DOUBLE_EQ(p->x, 4);                 // origin + field 1
    EXPECT_DOUBLE_EQ(p->y, 6);
    p_libera(p);
    double v = 0;
    EXPECT_EQ(c2_valor_tecleado(&v), 0);
    pasos({[] { plat_entrada_tecla(PLAT_VK_RETURN); }});
    EXPECT_EQ(c2_entrada_teclado('9', 0), 1);
    EXPECT_EQ(c2_valor_tecleado(&v), 1);
    EXPECT_EQ(v, 9);
    EXPECT_EQ(c2_valor_tecleado(&v), 0);
}

TEST_F(Calc2, TeclasQueNoSonDeLaCalculadoraNoAbrenNada)
{
    for (char k : {'a', 'c', 'v', 'm', 'B', 'X', 'Z', ' ', '!', '\t'}) {
        EXPECT_FALSE(c2_es_tecla(k)) << k;
        EXPECT_EQ(c2_entrada_teclado(k, 0), 0) << k;
    }
    EXPECT_EQ(s_eventos, 0);   // no dialog ran
    for (char k : {'0', '9', '.', '+', '-', '*', '/', '=', 'A', 'C', 'R', '>', '<', 'M', 'S', 'V', '\b'})
        EXPECT_TRUE(c2_es_tecla(k)) << k;
}

TEST_F(Calc2, SinNadaPedidoElValorVaAlDisplay)
{
    c2_reinicia();
    pasos({[] { plat_entrada_escribe("*6"); plat_entrada_tecla(PLAT_VK_RETURN); },
           [] {
               plat_rect_t r;
               plat_ventana_rect(dlg_GetItem(dlg_GetDlogPtr(), 25)->hWControl, &r);
               plat_entrada_clic((r.izq + r.der) / 2, (r.arr + r.abj) / 2, 0);
           }});
    EXPECT_EQ(c2_entrada_teclado('7', 0), 1);
    EXPECT_EQ(calc_valor(), 42);
    EXPECT_EQ(s_display, "      42");
    punto_t *p = nullptr;
    EXPECT_EQ(c2_punto_tecleado(&p), 0);   // nothing handed out
    double v;
    EXPECT_EQ(c2_valor_tecleado(&v), 0);
    EXPECT_EQ(plat_caja_num_mostradas(), 0) << prueba_cajas();
}

}   // namespace
