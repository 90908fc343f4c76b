// Tests of the hollow-core test menu and of the default hollow-core type:
// the choice through the options box and the manufacturers' dialog, a key
// too long for a default key left out with a report, the maintenance
// entry writing the list back, cancelling and abandoning the row.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../../../dialog/tests/prueba_guion.h"
#include "convers.h"
#include "dgfabalv.h"
#include "dialogos.h"
#include "genusfon.h"
#include "obra.h"
#include "obtalvpl.h"
#include "opciones.h"
#include "prueba_biblioteca_alveo.h"
#include "prueba_informes.h"
#include "prueba_pantalla_planta.h"
#include "prueba_planos.h"
#include "prueba_planta.h"
#include "recurgen.h"
#include "textuni.h"
#include "velkmsg.h"

namespace {

class PruebasAlveoplacas : public PruebaPlanta, public BibliotecaAlveo {
protected:
    pantalla_planta_t pantalla_;
    GuionPrueba guion_;

    void SetUp() override
    {
        PruebaPlanta::SetUp();
        prueba_instala_fuentes(unidad.actual());   // the library dialog draws the chosen type's section
        msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
        pantalla_planta_abre(&pantalla_);
        conv_carga_textos();
        res_InicRecursos("/usr/VELK/BRALDEN/UNIDIR", 1);
        vdefObra.normaHorm = NORMA;
        escribe_biblioteca();
    }
    void TearDown() override
    {
        guion_.quita();
        res_ReiniciaModulo();
        conv_libera_textos();
        pantalla_planta_cierra(&pantalla_);
        msg_selecciona_catalogo(NULL, -1);
        gen_Termina();   // the glyph files are on this test's drive
        PruebaPlanta::TearDown();
    }
    // The steps taken while f's dialogs turn.
    template <class F> std::vector<std::string> con_pasos(std::vector<GuionPrueba::paso_t> pasos, F f)
    {
        guion_.instala(bucle_GetHWND());
        for (auto &p : pasos) guion_.paso(std::move(p));
        std::vector<std::string> informes = prueba_informes(f);
        guion_.quita();
        return informes;
    }
    // A step: the entry k (from 0) of the options box that is running.
    static GuionPrueba::paso_t entrada(int16_t k)
    {
        return [k] { GuionPrueba::clic_item(dlg_GetItem(dlg_GetDlogPtr(), k)); };
    }
    static std::string fichero_fabricantes()
    {
        char *b = alveopla_carpeta_biblioteca(NORMA);
        std::string r = sistema((std::string(b) + "\\FABRICAN.FAB").c_str());
        cad_libera(b);
        return r;
    }
};

TEST_F(PruebasAlveoplacas, SeleccionDelTipoPorDefecto)
{
    EXPECT_EQ(opc_op_pruebas_alveoplacas('1', -1, nullptr), -1);   // abandoned
    con_pasos({entrada(1), [] { dgfabalv_pon_camino(3, 1, 0); }, [] { dlg_TerminaDlog(1); }},
              [] { EXPECT_EQ(opc_op_pruebas_alveoplacas('1', 82, nullptr), 0); });
    ASSERT_NE(obtAlv_clave_defecto(), nullptr);
    EXPECT_STREQ(obtAlv_clave_defecto(), "S30");
    // Cancelled: none.
    con_pasos({[] { dlg_TerminaDlog(0); }}, [] { obtAlv_selecciona_clave_defecto(NORMA); });
    EXPECT_EQ(obtAlv_clave_defecto(), nullptr);
    // The options box cancelled ends the row.
    con_pasos({[] { dlg_TerminaDlog(0); }}, [] { EXPECT_EQ(opc_op_pruebas_alveoplacas('1', 82, nullptr), -1); });
}

TEST_F(PruebasAlveoplacas, UnaClaveLargaNoLlegaAClavePorDefecto)
{
    // The list file names a key of 10 characters in place of P25.
    std::ifstream in(fichero_fabricantes(), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    in.close();
    std::string t = ss.str();
    const size_t p = t.find("P25\r\n");
    ASSERT_NE(p, std::string::npos);
    t.replace(p, 3, "CLAVELARGA");
    std::ofstream(fichero_fabricantes(), std::ios::binary) << t;
    static uint32_t s_tipos_norte;
    s_tipos_norte = 99;
    std::vector<std::string> informes = con_pasos(
        {[] {
             s_tipos_norte = arr_GetNumElementos(((const fabricante_t *)arr_GetPuntero(dgfabalv_fabricantes(), 0))->alveoplacas);
             dgfabalv_pon_camino(3, 0, 0);
         },
         [] { dlg_TerminaDlog(1); }},
        [] { obtAlv_selecciona_clave_defecto(NORMA); });
    EXPECT_THAT(informes, testing::Contains(testing::HasSubstr("CLAVELARGA")));
    EXPECT_EQ(s_tipos_norte, 1u);
    EXPECT_STREQ(obtAlv_clave_defecto(), "P20");
}

TEST_F(PruebasAlveoplacas, MantenimientoGrabaLaLista)
{
    setenv("NUEVAS_ALVEOPLACAS", "1", 1);
    // A manufacturer deleted only when it has no types: SUR's type first.
    con_pasos({entrada(0), [] { dgfabalv_pon_camino(3, 1, 0); },
               [] { dgfabalv_item(dlg_GetDlogPtr(), dlg_GetItem(dlg_GetDlogPtr(), 4), nullptr); },
               [] { dlg_TerminaDlog(1); },   // yes to the question
               [] { dlg_TerminaDlog(1); }},
              [] { EXPECT_EQ(opc_op_pruebas_alveoplacas('1', 82, nullptr), 0); });
    unsetenv("NUEVAS_ALVEOPLACAS");
    array_t *fabs = lee_biblioteca();
    ASSERT_EQ(arr_GetNumElementos(fabs), 2u);
    EXPECT_EQ(arr_GetNumElementos(((const fabricante_t *)arr_GetPuntero(fabs, 1))->alveoplacas), 0u);
    alveopla_libera_fabricantes(fabs);
}

// Row 3: the deflection limits in their dialog, written when accepted and
// not when cancelled.
TEST_F(PruebasAlveoplacas, LimitesDeFlechaSeGrabanAlAceptar)
{
    std::filesystem::create_directories(unidad.en("usr/VELK/Q8W"));
    const std::filesystem::path fichero = unidad.en("usr/VELK/Q8W/LIMFLECH.LIM");
    std::filesystem::remove(fichero);
    con_pasos({entrada(2), [] { dlg_TerminaDlog(0); }}, [] { EXPECT_EQ(opc_op_pruebas_alveoplacas('1', 82, nullptr), 0); });
    EXPECT_FALSE(std::filesystem::exists(fichero));
    con_pasos({entrada(2), [] { dlg_TerminaDlog(1); }}, [] { EXPECT_EQ(opc_op_pruebas_alveoplacas('1', 82, nullptr), 0); });
    EXPECT_TRUE(std::filesystem::exists(fichero));
}

// Row 6: the floor's hollow-core bars obtained anew.  A hollow-core panel
// without pieces gets none, and the old alignment that named its group goes.
TEST_F(PruebasAlveoplacas, BarrasDeAlveoplacasDeLaPlanta)
{
    planta();
    panyo_t *pa = panyo_cuadrado(PANYO_ALVEOPLACA, 0, 0, 5, 5);
    grupo_barras_alveoplaca_t *g = prueba_grupo_barras(pa, 1);
    alineacion_alveoplaca_t *a = prueba_alineacion_alveoplaca();
    a->grupos_barras = arr_Crear(0, elem_PUNTERO, 0);
    arr_AnyadirPuntero(a->grupos_barras, g);
    g->alineacion = a;
    arr_AnyadirPuntero(pl_alineaciones_alveoplacas(pl_), a);
    con_pasos({entrada(5)}, [this] { EXPECT_EQ(opc_op_pruebas_alveoplacas('1', 82, pl_), 0); });
    EXPECT_EQ(arr_GetNumElementos(pl_alineaciones_alveoplacas(pl_)), 0u);
    EXPECT_EQ(g->alineacion, nullptr);
}

}   // namespace
