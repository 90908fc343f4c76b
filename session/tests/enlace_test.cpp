// The recorder behind the dialog engine's hooks: keys read by the engine's
// key reader (Ctrl+F ends the session, Ctrl+T pauses it), pointer readings
// of its cursor reader, the screen window recorded at every change, and a
// replay that feeds the readers without the keyboard.
#include "prueba_sesion_fijo.h"

#include "escalas.h"
#include "plat_reloj.h"

namespace {

using Enlace = PruebaSesion;

const char *const SESION = "/usr/VELK/BRALDEN/S1.log";
const char *const REL = "usr/VELK/BRALDEN/S1.log";

TEST_F(Enlace, TeclasDelLectorDelMotorYCtrlF)
{
    escribe("usr/VELK/TEMPORAL/SESION.TXT", std::string("GS") + SESION);
    ASSERT_EQ(ses_InicSesiones(datos_fijos), 0);
    bk_AnyadeCaracter('a', 0);
    EXPECT_EQ(cur_LeeTecla(), 'a');
    bk_AnyadeCaracter(20, 0);   // Ctrl+T: the next key is dropped, nothing recorded
    bk_AnyadeCaracter('z', 0);
    EXPECT_EQ(cur_LeeTecla(), 0);
    bk_AnyadeCaracter('b', 0);
    EXPECT_EQ(cur_LeeTecla(), 'b');
    bk_AnyadeCaracter(6, 0);    // Ctrl+F ends the session and is still a key
    EXPECT_EQ(cur_LeeTecla(), 6);
    EXPECT_EQ(ses_TipoSesion(), SES_NINGUNA);
    EXPECT_FALSE(hay_control());
    EXPECT_EQ(lee(REL), "[0000000000]S\t1.000000\t2.000000\t10.000000\t7.500000\t100.000000\t\n"
                        "T\t97\t\nT\t98\t\nF\n");
}

TEST_F(Enlace, ReproduccionAlimentaLosLectoresSinTeclado)
{
    escribe(REL, "[0000000000]R\t30\t40\t49\t\nT\t66\t\nF\n");
    escribe("usr/VELK/TEMPORAL/SESION.TXT", std::string("RS") + SESION);
    ASSERT_EQ(ses_InicSesiones(datos_fijos), 0);
    bk_AnyadeCaracter('x', 0);   // a live key: taken by the Escape check and dropped
    EXPECT_EQ(cur_LeeTecla(), 0);   // an R is next: no key, and the keyboard is not read
    cur_LeePuntero();
    double x = 0, y = 0;
    cur_PosicionPuntero(&x, &y);
    EXPECT_EQ(x, 30);
    EXPECT_EQ(y, 40);
    EXPECT_EQ(cur_BotonPuntero(), '1');
    EXPECT_EQ(cur_LeeTecla(), 'B');
    EXPECT_EQ(cur_LeeTecla(), 0);   // the F: the session ends
    EXPECT_EQ(ses_TipoSesion(), SES_NINGUNA);
    bk_AnyadeCaracter('y', 0);
    EXPECT_EQ(cur_LeeTecla(), 'y');   // the keyboard is live again
}

TEST_F(Enlace, CambioDeVentanaDePantallaSeGraba)
{
    ses_DesconectaDialogos();
    ses_ConectaDialogos(nullptr, nullptr);   // the engine's own screen scale
    esc_Inicializa();
    escribe("usr/VELK/TEMPORAL/SESION.TXT", std::string("GS") + SESION);
    ASSERT_EQ(ses_InicSesiones(datos_fijos), 0);
    punto_t o = {0, 0}, e = {10.24, 7.68};
    esc_CambiaVentanaPantalla(&o, &e);
    ses_FinSesion();
    std::string s = lee(REL);
    // the fixed window the file starts with, then the engine's own after the change
    EXPECT_EQ(s.rfind("[0000000000]S\t1.000000\t2.000000\t", 0), 0u) << s;
    EXPECT_NE(s.find("\nS\t0\t0\t"), std::string::npos) << s;
}

}  // namespace
