// TRABEX's batch plans ("/IMPRIMIR") on the example job with a floor plan
// whose legend is asked for: each group's floor sheet is preceded in the
// composition list by its legend part (its own plot file "LPGR01<gg>",
// titled after the group's drawing), and the DXF device's files of the
// composed sheets hold the legend's texts (the scale at 1:50, the job's
// steels by name).
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "lumbra.h"
#include "planos.h"
#include "prueba_perifericos.h"
#include "prueba_sesion.h"
#include "prueba_trabex.h"
#include "tipopl.h"
#include "tplcaj.h"
#include "tplopc.h"
#include "planos_en_lote.h"
#include "unidad_trabex.h"
#include "velkspy.h"

namespace {

class TrabexPlanosConLeyenda : public UnidadEjemplo {
protected:
    // One floor plan of groups 1 to 2 on device 2 (the DXF file), legend asked for.
    void escribe_lista()
    {
        plano_t p = {};
        p.tipo = PLANO_PLANTA;
        tpl_plano_por_defecto(&p, 1);
        p.periferico = 2;
        p.dibujar = CIERTO;
        p.con_cuadro = CIERTO;
        p.u.pl_planta.inicial = 1;
        p.u.pl_planta.final = 2;
        p.u.pl_planta.divEscala = 50;
        p.u.pl_planta.numPlanoTipo = 0;
        ASSERT_TRUE(prueba_graba_un_plano(p));
    }
    ResultadoSesion imprime()
    {
        return prueba_planos_en_lote(unidad, "/IMPRIMIR", "headless");
    }
};

TEST_F(TrabexPlanosConLeyenda, CadaPlantaConSuLeyendaEnLaListaYEnLasHojas)
{
    prueba_instala_perifericos(unidad);
    escribe_lista();
    ResultadoSesion r = imprime();
    EXPECT_EQ(r.codigo, 0) << r.ficheros[MENSAJES] << r.ficheros[ERRORES];

    // the composition list: each group's drawing announces two parts, the
    // legend first (multiplicity 1, no data, its rectangle, its title, its
    // plot file in the job's temporary folder, "0"), then the floor
    const std::vector<std::string> l = prueba_lineas(UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST")));
    int leyendas = 0;
    for (size_t i = 0; i < l.size(); i++) {
        if (l[i].rfind("Tit. ", 0) != 0) continue;
        leyendas++;
        const std::string grupo = l[i].find("Gr.1") != std::string::npos ? "01" : "02";
        ASSERT_LT(i + 2, l.size());
        EXPECT_NE(l[i + 1].find("EJEMPLO.TMP"), std::string::npos) << l[i + 1];
        EXPECT_NE(l[i + 1].find("LPGR01" + grupo + ".FPL"), std::string::npos) << l[i + 1];
        EXPECT_EQ(l[i + 2], "0");
        ASSERT_GE(i, 11u);
        EXPECT_EQ(l[i - 11], "1");   // the drawing line
        EXPECT_EQ(l[i - 10], "2");   // its parts: legend and floor
        EXPECT_NE(l[i - 9].find("Gr." + std::to_string(std::stoi(grupo))), std::string::npos) << l[i - 9];
        EXPECT_EQ(l[i], "Tit. " + l[i - 9]);
        EXPECT_EQ(l[i - 7], "1");    // multiplicity
        EXPECT_EQ(l[i - 6], "0");    // no table data
        EXPECT_EQ(l[i - 5], "4");    // the rectangle
    }
    EXPECT_EQ(leyendas, 2);

    // the composition places both groups' drawings (a drawing's parts go
    // together under its first plot file)
    std::vector<lumbra_distribucion_leida_t> leida;
    std::string error;
    ASSERT_TRUE(lumbra_lee_composicion("/usr/VELK/Q8W/DATOS", &leida, &error)) << error;
    ASSERT_EQ(leida.size(), 1u);
    ASSERT_GE(leida[0].hojas.size(), 1u);

    // the printed sheets hold the legends' texts
    const std::filesystem::path cad = unidad.en("CAD/VELK3D/EJEMPLO");
    std::string todo;
    for (size_t n = 1; n <= leida[0].hojas.size(); n++)
        todo += UnidadPrueba::lee(cad / ("FILE" + std::to_string(n) + ".DXF"));
    const std::vector<std::string> dxf = prueba_lineas(todo);
    std::set<std::string> textos;
    for (size_t i = 0; i + 1 < dxf.size(); i += 2)
        if (dxf[i] == "  1" || dxf[i] == "1") textos.insert(dxf[i + 1]);
    EXPECT_EQ(textos.count("Escala: 1:50"), 1u);
    bool acero = false;
    for (const std::string &t : textos) acero = acero || t.rfind("Acero: ", 0) == 0;
    EXPECT_TRUE(acero);
}

}   // namespace
