// Tests of the message and question boxes driven by scripted keys: Escape
// and Enter answers, the exit rule of error boxes as death tests, the
// test-run log MENSAJES.LST and the button labels by language.
#include <fstream>
#include <sstream>

#include "dlginfo.h"
#include "prueba_dialogo.h"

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
        di_PonObservador(responde);
    }
    void TearDown() override
    {
        di_PonObservador(nullptr);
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

}   // namespace
