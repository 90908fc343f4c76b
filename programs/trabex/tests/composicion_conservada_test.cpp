// The compose row of the plans menu on the example job, twice: the first
// run composes a floor plan of group 1 on the DXF device into the job's
// folder, whose composition reads back with the composition's readers; the
// second run of the unchanged job, asked whether to keep the composition,
// keeps it when answered yes (its sheet histories not written again, the
// drawing where it was) and composes afresh when answered no (the
// histories written again).  A damaged composition file does not stop the
// program.  Headless and on X11.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "dlgcomp.h"
#include "dlgselpl.h"
#include "lumbra.h"
#include "plat_entrada.h"
#include "prueba_perifericos.h"
#include "prueba_sesion.h"
#include "prueba_trabex.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "ventanas_sesion.h"

namespace {

namespace fs = std::filesystem;

const int16_t D = DLGSELPL_DIALOGO;
const char *const COMPOSICION = "/usr/VELK/Q8W/DATOS";

class TrabexComposicionConservada : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    void SetUp() override
    {
        SesionEjemplo::SetUp();
        prueba_instala_perifericos(unidad);
        fs::remove(dat / "LPL.LPL");
    }
    static void teclea(GuionSesion &g, int16_t dialogo, int16_t item, const char *texto)
    {
        g.clic_item(dialogo, item).tecla_item(dialogo, item, PLAT_VK_END);
        for (int i = 0; i < 6; i++) g.tecla_item(dialogo, item, PLAT_VK_BACK);
        g.teclas_item(dialogo, item, texto);
    }
    // The plans dialog: a floor plan of group 1 on the DXF device, accepted;
    // the composition dialog closed with nothing changed.
    static GuionSesion compone()
    {
        GuionSesion g;
        g.registro(en_menu(1)).menu(22, 53);
        g.clic_item(D, DLGSELPL_MAS);
        teclea(g, D, DLGSELPL_GRUPO_FINAL, "1");
        teclea(g, D, DLGSELPL_GRUPO_INICIAL, "1");
        g.clic_celdas(D, DLGSELPL_LISTA, 78, 3, 100, 100).clic_celdas(D, DLGSELPL_LISTA, 78, 3, 100, 100);
        g.elige_popup(D, DLGSELPL_POPUP_CELDA, 2);
        g.clic_aceptar(D);
        g.clic_cancelar(DLGCOMP_DIALOGO);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        return g;
    }
    // The list as saved, accepted again; the keep question answered.
    static GuionSesion otra_vez(bool conservar)
    {
        GuionSesion g;
        g.registro(en_menu(1)).menu(22, 53);
        g.clic_aceptar(D);
        if (conservar) g.clic_aceptar(-1);   // keep the previous composition? yes
        else g.clic_cancelar(-1);            // no: composed afresh
        g.clic_cancelar(DLGCOMP_DIALOGO);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        return g;
    }
    // The sheet histories of the composition and when each was written.
    std::map<std::string, fs::file_time_type> historicos() const
    {
        std::map<std::string, fs::file_time_type> h;
        for (const auto &e : fs::directory_iterator(unidad.en("usr/VELK/Q8W/DATOS")))
            if (e.path().extension() == ".his") h[e.path().filename().string()] = fs::last_write_time(e.path());
        return h;
    }
    // The composition as its readers give it: one distribution on the DXF
    // device, one sheet holding the floor plan, whose history is on disk.
    std::vector<lumbra_hoja_leida_t> hojas(const std::map<std::string, fs::file_time_type> &h)
    {
        std::vector<lumbra_distribucion_leida_t> leida;
        std::string error;
        EXPECT_TRUE(lumbra_lee_composicion(COMPOSICION, &leida, &error)) << error;
        if (leida.size() != 1u) {
            ADD_FAILURE() << "distributions: " << leida.size();
            return {};
        }
        EXPECT_EQ(leida[0].periferico, 2);
        EXPECT_EQ(leida[0].hojas.size(), 1u);
        EXPECT_EQ(h.size(), leida[0].hojas.size());
        for (const lumbra_hoja_leida_t &s : leida[0].hojas) {
            EXPECT_EQ(h.count(s.historico), 1u) << s.historico;
            EXPECT_GT(s.ancho, 0.0);
            EXPECT_EQ(s.dibujos.size(), 1u);
            for (const lumbra_dibujo_leido_t &d : s.dibujos) EXPECT_NE(d.fichero.find("PL01GR01.FPL"), std::string::npos) << d.fichero;
        }
        return leida[0].hojas;
    }
};

TEST_P(TrabexComposicionConservada, LaSegundaLlamadaConservaLaComposicionOLaHaceDeNuevo)
{
    VENTANAS_DE_SESION(GetParam());
    ResultadoSesion r = corre(compone(), GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
    const fs::path comp = unidad.en("usr/VELK/Q8W/DATOS");
    for (const char *f : {"LUMBRA.EDI", "FORMATFA.LSO", "CONTORNO.IDX", "CONTORNO.DAT", "DIBUJOS.LST", "PERIFWIN.CFG",
                          "FORMATOS.CFG"})
        EXPECT_TRUE(fs::exists(comp / f)) << f;
    const std::map<std::string, fs::file_time_type> primero = historicos();
    const std::vector<lumbra_hoja_leida_t> antes = hojas(primero);
    ASSERT_EQ(antes.size(), 1u);
    ASSERT_EQ(antes[0].dibujos.size(), 1u);

    // kept: the histories as the first run wrote them, the drawing in place
    r = corre(otra_vez(true), GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    const std::map<std::string, fs::file_time_type> segundo = historicos();
    EXPECT_EQ(segundo, primero);
    const std::vector<lumbra_hoja_leida_t> conservada = hojas(segundo);
    ASSERT_EQ(conservada.size(), 1u);
    ASSERT_EQ(conservada[0].dibujos.size(), 1u);
    EXPECT_EQ(conservada[0].nombre_formato, antes[0].nombre_formato);
    EXPECT_EQ(conservada[0].dibujos[0].fichero, antes[0].dibujos[0].fichero);
    EXPECT_NEAR(conservada[0].dibujos[0].x, antes[0].dibujos[0].x, 1e-9);
    EXPECT_NEAR(conservada[0].dibujos[0].y, antes[0].dibujos[0].y, 1e-9);

    // not kept: composed afresh, every history written again
    r = corre(otra_vez(false), GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    const std::map<std::string, fs::file_time_type> tercero = historicos();
    ASSERT_EQ(hojas(tercero).size(), 1u);
    ASSERT_EQ(tercero.size(), segundo.size());
    for (const auto &[nombre, cuando] : tercero) {
        ASSERT_EQ(segundo.count(nombre), 1u) << nombre;
        EXPECT_GT(cuando, segundo.at(nombre)) << nombre;
    }
}

// A composition file damaged between two runs (a version this program does
// not know): the run that would keep it says so, keeps the damaged file
// aside as LUMBRA.ED~, composes afresh and ends normally; the new
// composition reads back.
TEST_P(TrabexComposicionConservada, UnFicheroDeComposicionDanyadoNoParaElPrograma)
{
    VENTANAS_DE_SESION(GetParam());
    ResultadoSesion r = corre(compone(), GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    const fs::path comp = unidad.en("usr/VELK/Q8W/DATOS");
    const std::string danyado = "65535\t\n2\t\n3\t\n1\t\n";
    UnidadPrueba::escribe(comp / "LUMBRA.EDI", danyado);
    r = corre(otra_vez(true), GetParam(), SESION_CON_LIMITE);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    EXPECT_NE(r.ficheros[MENSAJES].find("LUMBRA.EDI, l"), std::string::npos) << r.ficheros[MENSAJES];
    EXPECT_EQ(UnidadPrueba::lee(comp / "LUMBRA.ED~"), danyado);
    EXPECT_EQ(hojas(historicos()).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexComposicionConservada, ::testing::Values("headless", "x11"));

}   // namespace
