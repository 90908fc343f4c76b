// The composition dialog reached from the drawings row of the floor mode on
// the example job, as a user meets it: a floor plan of groups 1 to 2 on the
// DXF device is added and accepted, the composition dialog opens on its
// sheets, the files button starts the output, "all the sheets" and the file
// series offered are accepted, and the dialog is closed.  Every sheet of the saved composition is then a
// DXF file numbered from 0 in the composition's folder of the device's
// directory, each read back by ezdxf with the sheet's drawing in it.  A second run into the same folder
// asks before the files are replaced: answered no, the series' dialog comes
// back, and cancelled there the files stay as they were.
// The sheet menu's delete of the empty sheets, with none empty, removes no
// sheet; its add puts a sheet in and closing asks whether to save.
// Headless and on X11.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "dlgcomp.h"
#include "dlgficmu.h"
#include "dlgselec.h"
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

class TrabexComposicionDialogo : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    void SetUp() override
    {
        SesionEjemplo::SetUp();
        prueba_instala_perifericos(unidad);
        fs::remove(dat / "LPL.LPL");
    }
    static void teclea(GuionSesion &g, int16_t item, const char *texto)
    {
        g.clic_item(D, item).tecla_item(D, item, PLAT_VK_END);
        for (int i = 0; i < 6; i++) g.tecla_item(D, item, PLAT_VK_BACK);
        g.teclas_item(D, item, texto);
    }
    // The drawings row; a floor plan of groups 1 to 2 on the DXF device
    // (the third) accepted; in the composition the files button, all the
    // sheets, then the dialog closed.  sustituir: the answer to the
    // replace question of a second run (-1: none asked).
    // menu_hojas: -1 the output; else the entry of the sheet menu chosen
    // (1 add a sheet, 2 delete the empty sheets) on the job's list as it is.
    static GuionSesion sesion(int sustituir, int menu_hojas = -1)
    {
        const bool borra_vacias = menu_hojas >= 0;
        GuionSesion g;
        g.registro(en_menu(1)).menu(22, 53);
        if (!borra_vacias) {   // a floor plan added to the job's list; else the list as it is
            g.clic_item(D, DLGSELPL_MAS);
            teclea(g, DLGSELPL_GRUPO_FINAL, "2");
            teclea(g, DLGSELPL_GRUPO_INICIAL, "1");
            g.clic_celdas(D, DLGSELPL_LISTA, 78, 3, 100, 100).clic_celdas(D, DLGSELPL_LISTA, 78, 3, 100, 100);
            g.elige_popup(D, DLGSELPL_POPUP_CELDA, 2);
        }
        g.clic_aceptar(D);
        if (sustituir >= 0) g.clic_aceptar(-1);   // "#1762#": the composition of the first run is kept
        if (borra_vacias) {   // the sheet menu's entry, in its options box
            g.clic_item(DLGCOMP_DIALOGO, DLGCOMP_MENU_HOJAS).clic_item(-1, (int16_t)menu_hojas);
        } else {
            g.clic_item(DLGCOMP_DIALOGO, DLGCOMP_SALIDA_FICHEROS).clic_aceptar(DLGSELEC_DIALOGO);
            g.clic_aceptar(DLGFICMU_DIALOGO);   // the file series as offered: FILE, from 0
            // "#676#": no, and the series' dialog again, cancelled
            if (sustituir == 0) g.clic_cancelar(-1).clic_cancelar(DLGFICMU_DIALOGO);
        }
        g.clic_cancelar(DLGCOMP_DIALOGO);
        if (menu_hojas == 1) g.clic_cancelar(-1);   // "#2565#", save the changes?: no
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        return g;
    }
    // The DXF's modelspace entities on the drawing's layers (every layer
    // but the sheet's own), or -1 when ezdxf cannot read it or its auditor
    // finds errors.
    int entidades_dibujo(const fs::path &f)
    {
        const fs::path salida = unidad.en("entidades.txt");
        const std::string orden =
            "/usr/bin/python3 -c \"import sys, ezdxf; d = ezdxf.readfile(sys.argv[1]); "
            "n = len([e for e in d.modelspace() if e.dxf.layer not in ('0', 'Marcos_de_leyendas')]); "
            "open(sys.argv[2], 'w').write(str(-1 if d.audit().has_errors else n))\" '" +
            f.string() + "' '" + salida.string() + "'";
        if (std::system(orden.c_str()) != 0) return -1;
        return std::atoi(UnidadPrueba::lee(salida).c_str());
    }
};

TEST_P(TrabexComposicionDialogo, LasHojasEnFicherosDxfDesdeElDialogo)
{
    VENTANAS_DE_SESION(GetParam());
    ResultadoSesion r = corre(sesion(-1), GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
    const fs::path cad = unidad.en("CAD/VELK3D/EJEMPLO");
    // every sheet of the composition, numbered from 0 by place
    std::vector<lumbra_distribucion_leida_t> leida;
    std::string error;
    ASSERT_TRUE(lumbra_lee_composicion("/usr/VELK/Q8W/DATOS", &leida, &error)) << error;
    ASSERT_EQ(leida.size(), 1u);
    const size_t hojas = leida[0].hojas.size();
    ASSERT_GE(hojas, 1u);
    for (size_t k = 0; k < hojas; k++) {
        const std::string n = "FILE" + std::to_string(k) + ".DXF";
        SCOPED_TRACE(n);
        ASSERT_TRUE(fs::exists(cad / n)) << r.ficheros[MENSAJES];
        EXPECT_GT(entidades_dibujo(cad / n), 0);
    }
    EXPECT_FALSE(fs::exists(cad / ("FILE" + std::to_string(hojas) + ".DXF")));

    // again: the question, answered no, leaves the files as they were
    const std::string antes = UnidadPrueba::lee(cad / "FILE0.DXF");
    UnidadPrueba::escribe(cad / "FILE0.DXF", antes + "999\nMARCA\n");
    r = corre(sesion(0), GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    EXPECT_EQ(UnidadPrueba::lee(cad / "FILE0.DXF"), antes + "999\nMARCA\n");
}

// The sheet menu reached from the dialog: deleting the empty sheets when none
// is empty removes none, and closing asks nothing (a question left
// unanswered would stall the replay); the saved composition keeps every
// sheet with its drawings.
TEST_P(TrabexComposicionDialogo, BorrarHojasVaciasSinNingunaNoCambiaNada)
{
    VENTANAS_DE_SESION(GetParam());
    ResultadoSesion r = corre(sesion(-1), GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    std::vector<lumbra_distribucion_leida_t> antes, despues;
    std::string error;
    ASSERT_TRUE(lumbra_lee_composicion("/usr/VELK/Q8W/DATOS", &antes, &error)) << error;
    r = corre(sesion(1, 2), GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    ASSERT_TRUE(lumbra_lee_composicion("/usr/VELK/Q8W/DATOS", &despues, &error)) << error;
    ASSERT_EQ(despues.size(), antes.size());
    for (size_t k = 0; k < antes.size(); k++) {
        ASSERT_EQ(despues[k].hojas.size(), antes[k].hojas.size()) << k;
        for (size_t h = 0; h < antes[k].hojas.size(); h++)
            EXPECT_EQ(despues[k].hojas[h].dibujos.size(), antes[k].hojas[h].dibujos.size()) << k << " " << h;
    }
}

// The sheet menu's add: the DXF device's one size holds the title block,
// so a sheet is added with no question; closing then asks whether to save
// (a question not asked would leave the script's answer to stall the
// replay), and answered no the composition keeps its sheets as saved.
TEST_P(TrabexComposicionDialogo, AnyadirHojaPreguntaAlCerrarSiGuardar)
{
    VENTANAS_DE_SESION(GetParam());
    ResultadoSesion r = corre(sesion(-1), GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    std::vector<lumbra_distribucion_leida_t> antes, despues;
    std::string error;
    ASSERT_TRUE(lumbra_lee_composicion("/usr/VELK/Q8W/DATOS", &antes, &error)) << error;
    r = corre(sesion(1, 1), GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    ASSERT_TRUE(lumbra_lee_composicion("/usr/VELK/Q8W/DATOS", &despues, &error)) << error;
    ASSERT_EQ(despues.size(), antes.size());
    for (size_t k = 0; k < antes.size(); k++) EXPECT_EQ(despues[k].hojas.size(), antes[k].hojas.size()) << k;
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexComposicionDialogo, ::testing::Values("headless", "x11"));

}  // namespace
