// The undo settings dialog run through the stack's settings command: a new
// number of actions accepted and written, an entry out of range that
// reverts, and a cancelled run that changes nothing.
#include <fstream>
#include <sstream>

#include "dlginfo.h"
#include "entganch.h"
#include "entpant.h"
#include "prueba_dialogo.h"
#include "undoredo.h"

namespace {

static BOOL sin_bloqueo() { return FALSO; }

class DlgUndo : public PruebaDialogo {
protected:
    void SetUp() override
    {
        PruebaDialogo::SetUp();
        res_InicRecursos(ENTORNO_RECURSOS, 1);
        plat_ventana_pon_gancho_bloqueo(sin_bloqueo);
        entg_reinicia();
        entp_registra_ganchos();
        unre_crea();
    }
    void TearDown() override
    {
        unre_libera();
        entg_reinicia();
        PruebaDialogo::TearDown();
    }
    std::string fichero()
    {
        std::ifstream f(unidad.en("usr/VELK/BRALDEN/UNDOREDO.CFG"));
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    // The number field of the file's actions line ("5<TAB>; Numero de
    // acciones..."), the fourth; "" when there is none.
    std::string acciones_grabadas()
    {
        std::istringstream f(fichero());
        std::string linea;
        for (int i = 0; i < 4 && std::getline(f, linea); i++) {
            if (i < 3) continue;
            return linea.substr(0, linea.find('\t'));
        }
        return "";
    }
    // Types into the number field (which has the focus) and ends with `fin`.
    static void teclea(const char *texto, uint16_t fin)
    {
        plat_entrada_pausa(500);
        for (int i = 0; i < 3; i++) plat_entrada_tecla(PLAT_VK_BACK);
        plat_entrada_escribe(texto);
        if (fin == PLAT_VK_RETURN) plat_entrada_tecla_con('A', PLAT_MOD_ALT);   // "_Aceptar"
        else plat_entrada_tecla(fin);
    }
};

TEST_F(DlgUndo, NumeroDeAccionesAceptadoYGrabado)
{
    ASSERT_EQ(unre_pila()->numAcciones, 5);
    teclea("12", PLAT_VK_RETURN);
    unre_opciones();
    EXPECT_EQ(unre_pila()->numAcciones, 12);
    EXPECT_TRUE(unre_pila()->activado);
    EXPECT_EQ(acciones_grabadas(), "12") << fichero();
    EXPECT_EQ(dlg_GetDlogPtr(), nullptr);
}

TEST_F(DlgUndo, UnaEntradaFueraDeRangoVuelveAtras)
{
    teclea("99", PLAT_VK_RETURN);
    unre_opciones();
    EXPECT_EQ(unre_pila()->numAcciones, 5);   // 99 is not 1 to 20: the pending number stays
    EXPECT_EQ(acciones_grabadas(), "5") << fichero();
}

TEST_F(DlgUndo, CancelarNoCambiaNada)
{
    teclea("7", PLAT_VK_ESCAPE);
    unre_opciones();
    EXPECT_EQ(unre_pila()->numAcciones, 5);
    EXPECT_EQ(fichero(), "");                 // the file is written only on acceptance
}

}   // namespace
