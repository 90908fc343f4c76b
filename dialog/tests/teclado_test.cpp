// Tests of the message filter and the keyboard buffer: keys typed through
// the window system and read back BIOS-style and character-style, the full
// buffer, the Alt translations, the hot-key codes and the mouse state.
#include "prueba_dialogo.h"
#include "raton.h"

namespace {

class Teclado : public PruebaDialogo {
protected:
    void SetUp() override
    {
        PruebaDialogo::SetUp();
        plat_ventana_pon_foco(principal);
    }
    // Takes every scripted event through the filter, as a dialog loop does.
    void bombea()
    {
        plat_msg_t m;
        while (plat_entrada_pendientes() > 0 || plat_mensaje_num_cola() > 0) {
            if (!plat_mensaje_mira(&m, nullptr, 0, 0, PLAT_PM_REMOVE)) break;
            bk_FiltraMensaje(m.hwnd, m.mensaje, m.wparam, m.lparam, 1);
            plat_mensaje_traduce(&m);
        }
    }
};

TEST_F(Teclado, TablaDeTeclas)
{
    struct {
        const char *caso;
        std::function<void()> teclea;
        std::vector<int> bios;         // (scan << 8) | code of each entry
        std::vector<int> estados;      // the record's shift state of each
    } casos[] = {
        {"letra", [] { plat_entrada_tecla('A'); }, {0x1E00 | 'a'}, {0}},
        {"intro una vez", [] { plat_entrada_tecla(PLAT_VK_RETURN); }, {0x1C00 | 13}, {0}},
        {"5 del teclado numerico", [] { plat_entrada_tecla(PLAT_VK_NUMPAD0 + 5); }, {'5'}, {0}},
        {"5 de la fila", [] { plat_entrada_tecla('5'); }, {0x0600 | '5'}, {0}},
        {"izquierda", [] { plat_entrada_tecla(PLAT_VK_LEFT); }, {0x4B00}, {0}},
        {"F9", [] { plat_entrada_tecla(PLAT_VK_F1 + 8); }, {0x4300}, {0}},
        {"F11 no se guarda", [] { plat_entrada_tecla(PLAT_VK_F1 + 10); }, {}, {}},
        {"Mayus+Tab", [] { plat_entrada_tecla_con(PLAT_VK_TAB, PLAT_MOD_MAYUS); }, {0x0F00 | 9}, {0x03}},
        {"Control+Inicio", [] { plat_entrada_tecla_con(PLAT_VK_HOME, PLAT_MOD_CONTROL); }, {0x4700}, {0x04}},
        {"Alt sola no guarda", [] { plat_entrada_tecla_con('X', PLAT_MOD_ALT); }, {}, {}},
    };
    for (auto &c : casos) {
        bk_ReiniciaModulo();
        c.teclea();
        bombea();
        std::vector<int> bios, estados;
        bk_registro_t r;
        while (!bk_BufferVacio()) {
            bios.push_back(bk_LeeTecla(&r));
            estados.push_back(r.estado);
        }
        EXPECT_EQ(bios, c.bios) << c.caso;
        EXPECT_EQ(estados, c.estados) << c.caso;
    }
}

TEST_F(Teclado, LecturaDeCaracteresDeUnaTeclaExtendida)
{
    plat_entrada_tecla(PLAT_VK_LEFT);
    bombea();
    EXPECT_EQ(bk_HayTecla(), 1);
    EXPECT_EQ(bk_NumTeclas(), 1);   // asking removes nothing
    EXPECT_EQ(bk_LeeTecla(nullptr), 224);
    EXPECT_EQ(bk_NumTeclas(), 1);   // only the second read removes the entry
    EXPECT_EQ(bk_LeeTecla(nullptr), 0x4B);
    EXPECT_EQ(bk_NumTeclas(), 0);
    EXPECT_EQ(bk_HayTecla(), 0);
    plat_entrada_tecla(PLAT_VK_LEFT);
    bombea();
    bk_registro_t r;
    EXPECT_EQ(bk_LeeTecla(&r), 0x4B00);
    EXPECT_EQ(r.caracter, 0);
    EXPECT_EQ(bk_LeeTecla(&r), 0);   // empty: the record is cleared
    EXPECT_EQ(r.scan, 0);
    // bk_EsperaTecla takes the prefix and then the scan code
    plat_entrada_tecla(PLAT_VK_DOWN);
    EXPECT_EQ(bk_EsperaTecla(), 224);
    EXPECT_EQ(bk_EsperaTecla(), 0x50);
}

TEST_F(Teclado, BufferLlenoPitaYPierdeLaTecla)
{
    for (int i = 0; i < 128; i++) bk_AnyadeCaracter('a' + i % 26, plat_lparam_tecla(0x1E, FALSO, FALSO, FALSO, FALSO));
    plat_caja_reinicia();
    bk_AnyadeCaracter('z', 0);
    EXPECT_EQ(plat_num_pitidos(), 1);
    EXPECT_EQ(bk_NumTeclas(), 128);
    EXPECT_EQ(bk_LeeTecla(nullptr), 'a');
    bk_GuardaTecla(PLAT_VK_F1, plat_lparam_tecla(0x3B, FALSO, FALSO, FALSO, FALSO));   // at the wrapped place
    for (int i = 1; i < 128; i++) EXPECT_EQ(bk_LeeTecla(nullptr), 'a' + i % 26);
    EXPECT_EQ(bk_LeeTecla(nullptr), 224);
    EXPECT_EQ(bk_LeeTecla(nullptr), 0x3B);
    EXPECT_TRUE(bk_BufferVacio());
}

TEST_F(Teclado, TraduccionesDeAlt)
{
    plat_lparam_t alt = plat_lparam_tecla(0, FALSO, CIERTO, FALSO, FALSO);
    struct { int c; int bios; } casos[] = {{'a', (30 << 8) | 'a'}, {'Z', (44 << 8) | 'Z'}, {'m', (50 << 8) | 'm'},
                                          {'1', (0x78 << 8) | '1'}, {'9', (0x80 << 8) | '9'}, {'0', (0x81 << 8) | '0'}};
    for (auto c : casos) {
        bk_AnyadeCaracter(static_cast<uint16_t>(c.c), alt);
        bk_registro_t r;
        EXPECT_EQ(bk_LeeTecla(&r), c.bios) << static_cast<char>(c.c);
        EXPECT_EQ(r.estado, 0x08);
    }
    // A character of the ANSI page arrives in the record in the OEM page.
    bk_AnyadeCaracter(0xF1, 0);   // n with tilde
    bk_registro_t r;
    bk_LeeTecla(&r);
    EXPECT_EQ(r.caracter, 0xA4);
}

TEST_F(Teclado, CodigosDeTeclasAlt)
{
    struct { int c; int codigo; } casos[] = {{'q', 16}, {'Q', 16}, {'p', 25}, {'a', 30}, {'l', 38}, {'.', 39},
                                          {'z', 44}, {'m', 50}, {'1', 120}, {'9', 128}, {'0', 129}, {'-', 0}};
    for (auto c : casos) EXPECT_EQ(bk_CodigoTeclaAlt(c.c), c.codigo) << static_cast<char>(c.c);
}

TEST_F(Teclado, EstadoDelRaton)
{
    EXPECT_EQ(rat_Inicializa(), plat_metrica_sistema(PLAT_SM_CMOUSEBUTTONS) > 0 ? plat_metrica_sistema(PLAT_SM_CMOUSEBUTTONS) : 2);
    bk_FiltraMensaje(principal, PLAT_WM_MOUSEMOVE, 0, PLAT_HAZ_PARAM(10, 20), 0);
    bk_FiltraMensaje(principal, PLAT_WM_RBUTTONDOWN, 0, PLAT_HAZ_PARAM(10, 20), 0);
    int16_t x, y;
    EXPECT_EQ(rat_Posicion(&x, &y), '2');
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, d_YSIZE() - 1 - 20);
    bk_FiltraMensaje(principal, PLAT_WM_MOUSEMOVE, 0, PLAT_HAZ_PARAM(11, 20), 0);
    EXPECT_EQ(rat_Posicion(&x, &y), '0');
    // a message of a window inside the main window arrives in main-window pixels
    plat_hwnd_t hija = plat_ventana_crea(0, "STATIC", "", PLAT_WS_CHILD | PLAT_WS_VISIBLE, 100, 50, 20, 20, principal, 5,
                                         nullptr);
    bk_FiltraMensaje(hija, PLAT_WM_LBUTTONDOWN, 0, PLAT_HAZ_PARAM(3, 4), 1);
    EXPECT_EQ(rat_Posicion(&x, &y), '1');
    bk_FiltraMensaje(hija, PLAT_WM_MOUSEMOVE, 0, PLAT_HAZ_PARAM(3, 4), 1);
    rat_Posicion(&x, &y);
    EXPECT_EQ(x, 103);
    EXPECT_EQ(y, d_YSIZE() - 1 - 54);
    // other messages: 1 for dialog loops
    EXPECT_EQ(bk_FiltraMensaje(hija, PLAT_WM_TIMER, 0, 0, 1), 1);
}

}   // namespace
