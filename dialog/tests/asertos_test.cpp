// Tests of the graphic handlers of failed checks and warnings, outside a
// test run: the report comes in the engine's exit-or-ignore box with its
// texts from the catalog the report names, SALIR ends the program with
// code 4, IGNORAR and yes to the box's question go on; warnings come in the
// engine's information box and yes/no question.  The handlers stay
// installed for the whole process, so they have this test program alone.
#include <string>
#include <vector>

#include "dlginfo.h"
#include "veassert.h"
#include "prueba_dialogo.h"

namespace {

struct CajaVista {
    std::string texto;                // the formatted text of the box
    std::vector<std::string> botones; // the labels of its buttons, in order
};

static std::vector<uint16_t> s_teclas;   // one key a box, sent at its first event
static std::vector<CajaVista> s_cajas;
static qdlog s_ultima = nullptr;
static int s_llamadas = 0;
static bool s_asercion_dentro = false;   // a failed check raised while the first box is up

static int16_t responde(qdlog d, qevt)
{
    if (++s_llamadas > 20000) dlg_TerminaDlog(99);   // a box nobody answers
    if (d == s_ultima) return 1;
    s_ultima = d;
    CajaVista c;
    const char *t = di_TextoDeItem(dlg_GetItem(d, 1));
    c.texto = t != nullptr ? t : "";
    for (qitem it = d->primerItem; it != nullptr; it = it->siguiente)
        if (it->tipo == _BotonOK || it->tipo == _BotonCancel || it->tipo == _Boton)
            c.botones.push_back(it->text != nullptr ? it->text : "");
    s_cajas.push_back(c);
    if (s_asercion_dentro && s_cajas.size() == 1) error_aserto("dentro", "asertos (DIALOGOS)", 1);
    if (!s_teclas.empty()) {
        plat_entrada_tecla(s_teclas.front());
        s_teclas.erase(s_teclas.begin());
    }
    return 1;
}

class Asertos : public PruebaDialogo {
protected:
    void SetUp() override
    {
        PruebaDialogo::SetUp();
        unsetenv("VELKTEST");
        unsetenv("PARARTEST");
        unsetenv("SESIONES");
        plat_ventana_pon_gancho_bloqueo([]() -> BOOL { return FALSO; });
        res_InicRecursos(ENTORNO_RECURSOS, 1);
        // the program's own catalog, current: its text 626 differs from ENTORNO's
        std::vector<std::string> textos(700, "");
        textos[626] = "Texto del programa";
        textos[700 - 1] = "Aviso %d del programa";
        catalogo("PROGRAMA", 1, textos);
        msg_selecciona_catalogo("/usr/VELK/PROGRAMA", 1);
        plat_caja_reinicia();
        s_cajas.clear();
        s_ultima = nullptr;
        s_llamadas = 0;
        s_asercion_dentro = false;
        di_PonObservador(responde, nullptr);
        dlg_InstalaFuncionesError();
    }
    void TearDown() override
    {
        di_PonObservador(nullptr, nullptr);
        PruebaDialogo::TearDown();
    }
    static void teclas(std::initializer_list<uint16_t> t) { s_teclas.assign(t); }
    std::string registro() { return UnidadPrueba::lee(unidad.en("usr/VELK/BRALDEN/ERRORES.LST")); }
};

using AsertosMuerte = Asertos;

// The text 626 of each catalog: ENTORNO's (in the OEM code page) and the program's.
const struct {
    BOOL entorno;
    const char *esperado;
} CATALOGOS[] = {
    {CIERTO, "\xA8" "Desea terminar la sesi\xA2n de trabajo?"},
    {FALSO, "Texto del programa"},
};

TEST_F(Asertos, IgnorarYSiALaPreguntaSigueConElTextoDelCatalogoQueDiceElInforme)
{
    for (const auto &c : CATALOGOS) {
        SCOPED_TRACE(c.entorno ? "ENTORNO" : "programa");
        msg_selecciona_catalogo("/usr/VELK/PROGRAMA", 1);   // the box of ENTORNO leaves its set's catalog
        s_cajas.clear();
        s_ultima = nullptr;
        teclas({PLAT_VK_ESCAPE, PLAT_VK_RETURN});   // IGNORAR, then yes
        EXPECT_EQ(error_interno_msg("x % 2 == 1", "asertos (DIALOGOS)", 12, "#626#", c.entorno), 0);
        ASSERT_EQ(s_cajas.size(), 2u);
        const CajaVista &caja = s_cajas[0];
        EXPECT_EQ(caja.botones, (std::vector<std::string>{"SALIR", "IGNORAR"}));
        // the formatted report: its style codes, the expression as it stands, the extra text expanded
        EXPECT_EQ(caja.texto.rfind("\x03\x0F" "ERROR INTERNO DEL PROGRAMA", 0), 0u) << caja.texto;
        EXPECT_NE(caja.texto.find("\x03\x10x % 2 == 1\x03\xFF"), std::string::npos) << caja.texto;
        EXPECT_NE(caja.texto.find("\x03\x10" "asertos (DIALOGOS)\x03\xFF"), std::string::npos);
        EXPECT_NE(caja.texto.find(c.esperado), std::string::npos) << caja.texto;
        EXPECT_EQ(caja.texto.find("#626#"), std::string::npos);
        EXPECT_NE(s_cajas[1].texto.find("a pesar del error"), std::string::npos) << s_cajas[1].texto;
        EXPECT_FALSE(error_en_curso());
        EXPECT_EQ(plat_caja_num_mostradas(), 0);   // no box of the platform
        EXPECT_EQ(dlg_GetDlogPtr(), nullptr);
    }
    // each report was logged once
    std::string r = registro();
    size_t n = 0;
    for (size_t p = r.find("\"x % 2 == 1\" (asertos (DIALOGOS), 12)"); p != std::string::npos;
         p = r.find("\"x % 2 == 1\"", p + 1))
        n++;
    EXPECT_EQ(n, 2u) << r;
}

TEST_F(Asertos, UnaAsercionMientrasSeMuestraOtraNoAbreCaja)
{
    s_asercion_dentro = true;
    teclas({PLAT_VK_ESCAPE, PLAT_VK_RETURN});
    EXPECT_EQ(error_aserto("fuera", "asertos (DIALOGOS)", 3), 0);
    EXPECT_EQ(s_cajas.size(), 2u);   // the report and its question, nothing for "dentro"
    EXPECT_EQ(registro().find("\"dentro\""), std::string::npos);
}

TEST_F(AsertosMuerte, SalirTerminaConCuatroConCadaCatalogo)
{
    for (const auto &c : CATALOGOS) {
        EXPECT_EXIT(
            {
                teclas({PLAT_VK_RETURN});   // SALIR, the first button
                error_interno_msg("a == b", "asertos (DIALOGOS)", 5, "#626#", c.entorno);
                exit(0);
            },
            ::testing::ExitedWithCode(4), "");
        EXPECT_EXIT(
            {
                teclas({PLAT_VK_ESCAPE, PLAT_VK_ESCAPE});   // IGNORAR, then no
                error_interno_msg("a == b", "asertos (DIALOGOS)", 5, "#626#", c.entorno);
                exit(0);
            },
            ::testing::ExitedWithCode(4), "");
    }
}

TEST_F(Asertos, LosAvisosSeMuestranEnLasCajasDelMotor)
{
    // information: the box of the program's catalog, answered 1
    teclas({PLAT_VK_RETURN});
    EXPECT_EQ(aviso_interno("#699#", FALSO, 7), 1);
    ASSERT_EQ(s_cajas.size(), 1u);
    EXPECT_EQ(s_cajas[0].texto, "Aviso 7 del programa");
    EXPECT_EQ(s_cajas[0].botones, (std::vector<std::string>{"CONTINUAR"}));
    // a question from ENTORNO's catalog: yes goes on
    s_cajas.clear();
    s_ultima = nullptr;
    teclas({PLAT_VK_RETURN});
    pregunta_interna_o_salir(9, "#626#", CIERTO);
    ASSERT_EQ(s_cajas.size(), 1u);
    EXPECT_EQ(s_cajas[0].texto, CATALOGOS[0].esperado);
    EXPECT_EQ(s_cajas[0].botones, (std::vector<std::string>{"  SI  ", "  NO  "}));
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(AsertosMuerte, NoALaPreguntaDeUnAvisoTerminaConSuCodigo)
{
    EXPECT_EXIT(
        {
            teclas({PLAT_VK_ESCAPE});
            pregunta_interna_o_salir(9, "#626#", CIERTO);
            exit(0);
        },
        ::testing::ExitedWithCode(9), "");
}

}   // namespace
